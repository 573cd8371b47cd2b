/*
 * Shows statistics in one of two panels. In PanelEst1 it draws a horizontal bar chart, either of
 * the number of centres per title or of the employment figure per professional family. In
 * PanelEst2 it shows fixed texts with two document links. Creation reads the title and family
 * names, and each OpenFor method fills ChartMode, the headings, BarLabels and BarValues before
 * openChart sets the scroll range and starts Timer1. ScrollBar1Change works out where the selected
 * item's bar lies, paintChart draws the visible bars through DrawBar, and each Timer1 tick
 * lengthens the selected bar, which drawGrowingBar paints over its slot.
 */
#include "vocational/estadistica.h"

#include "frame/frame.h"
#include "navigation/navigation.h"
#include "shared/colours.h"
#include "shared/data/codes.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/lists.h"
#include "shared/data/report.h"
#include "shared/data/uitexts.h"
#include "shared/desktop.h"
#include "shared/imagelists.h"
#include "shared/qtext.h"
#include "shared/timers.h"
#include "widgets/imagebox.h"
#include "widgets/paintbox.h"
#include "widgets/panel.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace tavrino {

namespace {

// Colours given to toQColor: heading labels, other labels, bar fill and value box fill.
constexpr std::uint32_t kHeadingText = 0x0000FF;
constexpr std::uint32_t kLabelText = 0x800000;
constexpr std::uint32_t kBarFill = 0x008000;
constexpr std::uint32_t kValueFill = 0x00FFFF;
// The families chart always has this many items, whatever the families file holds.
constexpr int kFamilies = 26;
// Folder passed to openDocumentOrWeb together with each local PDF.
const char* const kWebFolder = "/materiales/est/";

std::string item(const StatLineTable& t, int i)
{
    // An index outside 1..kStatCapacity gives an empty string, so a title beyond the table shows
    // no name.
    return i >= 1 && i <= kStatCapacity ? t[std::size_t(i)] : std::string();
}

// A small document with a red band, beside the document links.
QPixmap documentIcon()
{
    // A 20 by 24 transparent image holding a page outline with a folded corner.
    QPixmap pm(20, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({QPoint(1, 1), QPoint(13, 1), QPoint(18, 6), QPoint(18, 22),
                            QPoint(1, 22)}));
    p.drawPolyline(QPolygon({QPoint(13, 1), QPoint(13, 6), QPoint(18, 6)}));
    p.fillRect(QRect(3, 12, 14, 7), QColor(200, 30, 30));
    return pm;
}

void setUnderline(QLabel* label, bool on)
{
    QFont f = label->font();
    f.setUnderline(on);
    label->setFont(f);
}

void setPointSize(QWidget* w, int size)
{
    QFont f = w->font();
    f.setPointSize(size);
    w->setFont(f);
}

// Text whose top is at y (the canvas places text by its top).
void textOut(QPainter& p, int x, int y, const QString& text)
{
    // drawText places text by its baseline, so adding the font's ascent puts the top of the text
    // at y.
    p.drawText(x, y + p.fontMetrics().ascent(), text);
}

// A filled rectangle from (x1, y1) to (x2, y2), the right and bottom edges excluded.
void rectangle(QPainter& p, int x1, int y1, int x2, int y2)
{
    // The x ends may come in either order, but y2 must be below y1. For example, (10, 5, 20, 15)
    // gives the rectangle from (10, 5) to (19, 14).
    p.drawRect(QRect(QPoint(std::min(x1, x2), y1), QPoint(std::max(x1, x2) - 1, y2 - 1)));
}

}  // namespace

// ---- Creation ------------------------------------------------------------------------------------

TEstadisticas::TEstadisticas(QWidget* parent) : QWidget(parent)
{
    setupUi(this);
    // Every 200 ms a tick lengthens the selected bar.
    Timer1 = MakeTimer(this, "Timer1", 200, &TEstadisticas::Timer1Timer);

    // Moving the scroll bar recomputes the selected slot and repaints; chart1's paint signal draws
    // the chart.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TEstadisticas::ScrollBar1Change);
    connect(ButtonRetroEsta, &QPushButton::clicked, this, &TEstadisticas::ButtonRetroEstaClick);
    connect(chart1, &PaintBox::paint, this, &TEstadisticas::paintChart);
    // The filter gives the wheel over the chart, the link underline on hover and the link clicks.
    for (QWidget* w : {static_cast<QWidget*>(PanelEst1), static_cast<QWidget*>(PanelEst2),
                       static_cast<QWidget*>(LabelInfo1), static_cast<QWidget*>(LabelInfo2)})
        w->installEventFilter(this);

    FormCreate();
}

TEstadisticas::~TEstadisticas()
{
}

void TEstadisticas::FormCreate()
{
    ApplyWindowFrame(this, WindowKind::TEstadisticas);
    setWindowTitle(UIText(338));
    PanelEst1->move(96, 72);
    PanelEst2->move(72, 72);

    SetBackgroundColour(this, ColourListBack);
    // The frame's client area, when it is a separate widget, takes the same background.
    if (QWidget* client = FrameClient(this); client != this)
        SetBackgroundColour(client, ColourListBack);
    SetBackgroundColour(chart1, ColourBackground);
    // DrawBar measures the label widths with this font in order to align them right.
    QFont canvas(QString::fromStdString(FontMain), 10);
    chart1->setFont(canvas);
    ButtonRetroEsta->setText(UIText(82));
    ButtonRetroEsta->setCursor(Qt::PointingHandCursor);

    setPointSize(LabelEst1, 14);
    setPointSize(LabelEstadis, 14);
    SetTextColour(LabelEst1, ColourMenuText);
    SetTextColour(LabelEstadis, ColourMenuText);
    // The links start underlined; a move over PanelEst2 removes the underline and a move over a
    // link restores it.
    for (QLabel* l : {LabelInfo1, LabelInfo2}) {
        setUnderline(l, true);
        l->setCursor(Qt::PointingHandCursor);
    }
    Image2->setPicture(documentIcon());
    Image3->setPicture(documentIcon());

    // A start that already failed ends the program: nothing more is read (and reported).
    if (!StartupFailed) {
        // Checks in order for a missing file, unusable content, or more lines than kStatCapacity;
        // each case shows one message and sets StartupFailed.
        auto required = [](const std::string& path, const StatReadResult& r) {
            if (!r.opened) {
                ShowDataMessage(MissingFileMessage(path));
                StartupFailed = 1;
            } else if (!r.unusable.empty()) {
                ShowDataMessage(r.unusable);
                StartupFailed = 1;
            } else if (r.overflowLine > 0) {
                ShowDataMessage(dataErrorMessage(path, r.overflowLine, tooManyLines(kStatCapacity)));
                StartupFailed = 1;
            }
        };
        const std::string titles = DataDir + LanguageFolder + "fp";
        // Fills each title's name, the group it belongs to, and the number of titles.
        required(titles, ReadStatTitles(titles, StatTitles, StatTitleGroup, StatTitleCount));
        const std::string families = DataDir + LanguageFolder + "familias";
        required(families, ReadStatLines(families, StatFamilyLines, StatFamilyLineCount));
    }
    // Set even when reading was skipped.
    StatFamilyCount = kFamilies;
}

// ---- The two charts ------------------------------------------------------------------------------

void TEstadisticas::OpenForTitleCentres()
{
    // A title past the charted lines opens the chart on title 2; the higher-level window's
    // selection stays as its user left it.
    const int chosen = SelectedHigherTitle > StatTitleCount ? 2 : SelectedHigherTitle;
    // The titles chart is drawn from kTitlesOrigin; the text panel is hidden.
    ChartMode = ChartKind::Titles;
    ChartOrigin = kTitlesOrigin;
    PanelEst1->show();
    PanelEst2->hide();
    LabelEst1->setText(UIText(228));
    LabelEst2->setText(QString(UIText(325)) + ": " + qtext(item(StatTitles, chosen)));
    StatSelected = chosen;
    // For example, SelectedHigherTitle 40 with 35 titles charted selects title 2. The bar labels
    // are copied from the titles so that DrawBar reads BarLabels in either mode.
    CountTitleCentres(BarValues);
    BarLabels = StatTitles;
    ChartItemCount = StatTitleCount;
    openChart();
}

void TEstadisticas::OpenForFamilyEmployment()
{
    // The families chart is drawn from kFamiliesOrigin.
    ChartMode = ChartKind::Families;
    ChartOrigin = kFamiliesOrigin;
    PanelEst1->show();
    PanelEst2->hide();
    LabelEst1->setText(UIText(231));
    const auto familyName = [this](int f) {
        // The name is utf8Mid of the family's line from position 2, at most ListWidth long; a
        // negative ListWidth is clamped to 0.
        return std::string(utf8Mid(item(StatFamilyLines, f), 2, std::size_t(std::max(0, ListWidth))));
    };
    LabelEst2->setText(QString(UIText(583)) + ": " + qtext(TrimTrailingBlanks(familyName(StatsFamily))));
    StatSelected = StatsFamily;

    // The statistics file is read each time the chart opens.
    const std::string path = DataDir + "fami_estad.txt";
    // Because the file is read on every opening, changes to it show the next time the chart opens.
    const StatReadResult read = ReadStatLines(path, FamilyStatLines, FamilyStatLineCount);
    const bool opened = read.opened && read.unusable.empty();
    // With a count of 0, every family reads an empty line, so every value shows "----"; one
    // message is shown.
    if (!opened) {
        FamilyStatLineCount = 0;
        ShowDataMessage(read.opened ? read.unusable : MissingFileMessage(path));
    }
    std::string badLines;
    for (int f = 1; f <= StatFamilyCount; ++f) {
        const auto i = std::size_t(f);
        BarLabels[i] = familyName(f);
        const std::string line = f <= FamilyStatLineCount ? FamilyStatLines[i] : std::string();
        // The value is taken from the first 5 characters of the family's line, with control
        // characters removed; a value that does not parse gives a bar of 0 and the text "----".
        FamilyValueTexts[i] = std::string(TrimControls(utf8Left(line, 5)));
        std::int32_t value = 0;
        FamilyValueMissing[i] = !ParseFamilyValue(FamilyValueTexts[i], value);
        BarValues[i] = FamilyValueMissing[i] ? 0 : value;
        // Failed families are listed only when the file was read; for example, families 3 and 7
        // give "3, 7", and the message uses the plural word.
        if (FamilyValueMissing[i] && opened)
            badLines += (badLines.empty() ? "" : ", ") + std::to_string(f);
    }
    if (!badLines.empty())
        ShowDataMessage("problema decimales (" + path + ", " +
                        (badLines.find(',') == std::string::npos ? "línea " : "líneas ") +
                        badLines + ")");
    ChartItemCount = StatFamilyCount;
    openChart();
}

void TEstadisticas::openChart()
{
    // Signals are blocked so that setting the range and position does not run ScrollBar1Change
    // before the animation state is reset; it is then called once, explicitly.
    const int maximum = ChartScrollMaximum(ChartItemCount);
    {
        const QSignalBlocker quiet(ScrollBar1);
        ScrollBar1->setRange(1, maximum);
        ScrollBar1->setValue(ChartScrollPosition(StatSelected, maximum));
    }
    // Growth starts again from zero, and with Animated false the growing bar is not drawn until
    // the first tick.
    Animated = false;
    Growth = 0;
    ScrollBar1Change();
    Timer1->start();
}

void TEstadisticas::ScrollBar1Change()
{
    // Set here, so the wheel scrolls only once a chart has opened.
    WheelEnabled = 1;
    const int first = ScrollBar1->value();
    // SelectedSlot is the selection's 1-based place among the visible bars, or 0 when it is
    // scrolled out of view; for example, first 5 and selection 7 give slot 3.
    SelectedSlot = StatSelected >= first && StatSelected < first + kBarsVisible &&
                           StatSelected <= ChartItemCount
                       ? StatSelected - first + 1
                       : 0;
    const bool known = StatSelected >= 1 && StatSelected <= kStatCapacity;
    SelectedValue = known ? BarValues[std::size_t(StatSelected)] : 0;
    // In the titles chart this is the title's group; in the families chart it is the family
    // itself.
    SelectedExtra = !known ? 0
                    : ChartMode == ChartKind::Titles ? StatTitleGroup[std::size_t(StatSelected)]
                                                     : StatSelected;
    // The slot is at least 1, so a selection scrolled out of view still gets a bar end for Timer1
    // to grow towards.
    SelectedBar = PlaceBar(ChartMode, ChartOrigin, std::max(SelectedSlot, 1), SelectedValue);
    chart1->update();
}

QString TEstadisticas::ValueText(int i, bool growing) const
{
    if (i < 1 || i > kStatCapacity)
        return {};
    const auto k = std::size_t(i);
    // A title with no centres shows "----" on its static bar, but the growing bar shows 0.
    if (ChartMode == ChartKind::Titles)
        return BarValues[k] == 0 && !growing ? QStringLiteral("----") : QString::number(BarValues[k]);
    if (FamilyValueMissing[k])
        return QStringLiteral("----");
    return qtext(FamilyValueTexts[k]) + "%";
}

void TEstadisticas::paintChart(QPainter& p)
{
    // Filled with PanelEst1's colour; with no items nothing else is drawn.
    p.fillRect(chart1->rect(), PanelEst1->colour());
    if (ChartItemCount <= 0)
        return;
    const int first = ScrollBar1->value();
    // Draws up to kBarsVisible bars from the scroll position, stopping at the item count or at the
    // table capacity.
    for (int n = 1; n <= kBarsVisible; ++n) {
        const int i = first + n - 1;
        if (i > ChartItemCount || i > kStatCapacity)
            break;
        DrawBar(p, n, i);
    }
    // While the animation runs, the growing bar is drawn over the selection's static bar.
    if (Animated && SelectedSlot > 0)
        drawGrowingBar(p);
}

void TEstadisticas::DrawBar(QPainter& p, int slot, int i)
{
    const auto k = std::size_t(i);
    const QString label = qtext(BarLabels[k]);
    const BarPlace bar = PlaceBar(ChartMode, ChartOrigin, slot, BarValues[k]);
    // The label ends at ChartOrigin: x is the origin minus the text width.
    const int x = ChartOrigin - p.fontMetrics().horizontalAdvance(label);
    std::uint32_t colour = kLabelText;
    // Every family gets its icon, while in the titles chart only labels starting with '-' do;
    // those are headings, drawn in the heading colour with their group's icon, 33 pixels left of
    // the label and 10 pixels above the bar.
    if (ChartMode == ChartKind::Families) {
        MainIcons().draw(p, x - 33, bar.top - 10, FamilyIconIndex(i));
    } else if (label.startsWith('-')) {
        colour = kHeadingText;
        MainIcons().draw(p, x - 33, bar.top - 10, FamilyIconIndex(StatTitleGroup[k]));
    }
    p.setPen(toQColor(colour));
    textOut(p, x, bar.top + 2, label);

    p.setPen(Qt::black);
    p.setBrush(toQColor(kBarFill));
    // Bar from ChartOrigin + kBarGap to bar.end, a line from the bar's middle, then the value box
    // kValueBoxWidth wide.
    rectangle(p, ChartOrigin + kBarGap, bar.top, bar.end, bar.bottom);
    const int middle = bar.top + kBarHeight / 2;
    p.drawLine(bar.end, middle, bar.end + kLinkLength, middle);
    p.setBrush(toQColor(kValueFill));
    rectangle(p, bar.end + kLinkLength, bar.top, bar.end + kLinkLength + kValueBoxWidth,
              bar.bottom);
    p.setPen(toQColor(colour));
    // The value text starts 21 pixels past the bar's end for titles and 18 for families.
    const int textX = bar.end + (ChartMode == ChartKind::Titles ? 21 : 18);
    textOut(p, textX, bar.top + 2, ValueText(i, false));
}

void TEstadisticas::drawGrowingBar(QPainter& p)
{
    // The slot's top is kBarPitch times SelectedSlot.
    const int top = kBarPitch * SelectedSlot;
    const int bottom = top + kBarHeight;
    const QColor back = toQColor(ColourBackground);
    // First the slot is wiped with the background colour up to the final value box, so the static
    // bar does not show through.
    p.setPen(back);
    p.setBrush(back);
    rectangle(p, ChartOrigin + kBarGap, top, SelectedBar.end + kLinkLength + kValueBoxWidth, bottom);
    const int x = AnimatedEnd;
    p.setPen(Qt::black);
    p.setBrush(toQColor(kBarFill));
    rectangle(p, ChartOrigin + kBarGap, top, x, bottom);
    p.drawLine(x, top + kBarHeight / 2, x + kLinkLength, top + kBarHeight / 2);
    p.setBrush(toQColor(kValueFill));
    rectangle(p, x + kLinkLength, top, x + kLinkLength + kValueBoxWidth, bottom);
    // The same leading '-' test as in DrawBar picks the heading colour.
    const bool heading = ChartMode == ChartKind::Titles &&
                         item(BarLabels, StatSelected).rfind('-', 0) == 0;
    p.setPen(toQColor(heading ? kHeadingText : kLabelText));
    textOut(p, x + (ChartMode == ChartKind::Titles ? 21 : 18), top + 2,
            ValueText(StatSelected, true));
}

void TEstadisticas::Timer1Timer()
{
    // Each tick adds GrowthStep; once the end passes the final end by more than 20 pixels it snaps
    // back to the final end and the timer stops. For example, with a final end of 300, x = 321
    // becomes 300.
    Growth += GrowthStep(ChartOrigin, SelectedBar.end);
    int x = ChartOrigin + kBarGap + Growth;
    if (x > SelectedBar.end + 20) {
        x = SelectedBar.end;
        Timer1->stop();
    }
    AnimatedEnd = x;
    Animated = true;
    chart1->update();
}

void TEstadisticas::FormMouseWheel(int delta)
{
    if (!WheelEnabled)
        return;
    // Smooth-scrolling devices send deltas below a notch: they add up to whole items.
    WheelRemainder += delta;
    // One notch is 120; for example, three deltas of 40 make one item. Division truncates towards
    // zero, so -150 gives -1 item and keeps -30. A positive delta lowers the scroll value.
    const int items = WheelRemainder / 120;
    WheelRemainder -= items * 120;
    if (items != 0)
        ScrollBar1->setValue(ScrollBar1->value() - items);
}

// ---- Titles and jobs -----------------------------------------------------------------------------

void TEstadisticas::OpenForTitlesAndEmployment()
{
    // Shows the text panel with its two links instead of the chart.
    PanelEst2->show();
    PanelEst1->hide();
    LabelEst1->setText(QString());
    LabelEstadis->setText(QString(UIText(232)) + " - 2020");
    for (QLabel* l : {LabelInfo1, LabelInfo2}) {
        l->setText(QString(UIText(43)) + " - PDF");
        l->adjustSize();
    }
    Image2->move(LabelInfo2->x() - 25, LabelInfo2->y());
    QFont f(QString::fromStdString(FontMain), 12);
    L1->setFont(f);
    L2->setFont(f);
    // Indents of 8, 12 and 13 spaces.
    const QString b8(8, ' '), b12(12, ' '), b13(13, ' ');
    L1->clear();
    L1->addItem(QString());
    L1->addItem(b13 + UIText(233));
    L1->addItem(QString());
    // L1 holds five texts and L2 four, and both end with text 235.
    for (int n = 613; n <= 617; ++n)
        L1->addItem(b8 + UIText(n));
    L1->addItem(b12 + UIText(235));
    L2->clear();
    L2->addItem(QString());
    L2->addItem(b13 + UIText(234));
    L2->addItem(QString());
    for (int n = 618; n <= 621; ++n)
        L2->addItem(b8 + UIText(n));
    L2->addItem(b12 + UIText(235));
    L2->addItem(QString());
}

void TEstadisticas::LabelInfo1Click()
{
    // The local PDF under DataDir's pdf/est folder, given with kWebFolder.
    openDocumentOrWeb(qtext(DataDir + "pdf/est/" + "SeguimientoTitulados_FP.pdf"), kWebFolder);
}

void TEstadisticas::LabelInfo2Click()
{
    openDocumentOrWeb(qtext(DataDir + "pdf/est/" + "InsercionLaboralTitulados_FP.pdf"), kWebFolder);
}

void TEstadisticas::LabelInfo1MouseMove() { setUnderline(LabelInfo1, true); }
void TEstadisticas::LabelInfo2MouseMove() { setUnderline(LabelInfo2, true); }

void TEstadisticas::PanelEst2MouseMove()
{
    // A move over the panel itself clears both underlines; moves over the links are consumed by
    // the filter and never reach it.
    setUnderline(LabelInfo1, false);
    setUnderline(LabelInfo2, false);
}

// ---- Back ----------------------------------------------------------------------------------------

void TEstadisticas::ButtonRetroEstaClick()
{
    // The animation stops before another window, Form8's, is shown in this one's place.
    Timer1->stop();
    ShowInstead(this, WindowOf(WindowId::Form8));
}

bool TEstadisticas::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Wheel:
        // The wheel over the chart is consumed so that it scrolls the bars only through
        // FormMouseWheel.
        if (watched == PanelEst1) {
            FormMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
            return true;
        }
        break;
    case QEvent::MouseMove:
        // A move over a link stays there; the panel sees only moves over itself.
        if (watched == LabelInfo1) {
            LabelInfo1MouseMove();
            return true;
        }
        if (watched == LabelInfo2) {
            LabelInfo2MouseMove();
            return true;
        }
        if (watched == PanelEst2)
            PanelEst2MouseMove();
        break;
    case QEvent::MouseButtonRelease: {
        const auto* e = static_cast<QMouseEvent*>(event);
        auto* w = qobject_cast<QWidget*>(watched);
        // A release counts as a click only with the left button and only inside the label, so a
        // press that is dragged off the label does nothing.
        if (e->button() == Qt::LeftButton && w && w->rect().contains(e->position().toPoint())) {
            if (watched == LabelInfo1)
                LabelInfo1Click();
            else if (watched == LabelInfo2)
                LabelInfo2Click();
        }
        break;
    }
    default:
        break;
    }
    // Events not consumed above go on to their widget as usual.
    return QWidget::eventFilter(watched, event);
}

}  // namespace tavrino
