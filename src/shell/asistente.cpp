/*
 * Builds and runs the assistant window TForm5. The constructor creates its stopped timers,
 * connects buttons, arrow pictures and clickable panels to handlers, then FormCreate paints the
 * generated pictures, colours and centres the stage panels, and sets the captions. Each time the
 * program shows the window, FormActivate refills the tour texts and tool tips; while
 * FirstActivation is set it also shows the start screen and starts the welcome timer. Section
 * choices go through sectionToOpen, which stops the tour only when the section exists, before
 * handing over with ShowInstead. The two list panels are filled in place from interface texts and
 * information-line sections.
 */
#include "shell/asistente.h"

#include "degrees/grados.h"
#include "frame/frame.h"
#include "guidance/itinerarios.h"
#include "guidance/profeU.h"
#include "navigation/navigation.h"
#include "shared/colours.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/drawing.h"
#include "shared/pictures.h"
#include "shared/tooltip.h"
#include "shared/timers.h"
#include "shell/windowset.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace tavrino {

namespace {

// Colour of the tour labels, the yellow panels, the start panels and the prompts ($BBGGRR).
constexpr std::uint32_t AssistantLabelColour = 0x9DFFFF;

// Interface text number n, read as UTF-8.
QString T(int n) { return QString::fromUtf8(UIText(n)); }

// Texts joined by line breaks.
QString lines(std::initializer_list<QString> parts) { return QStringList(parts).join(QLatin1Char('\n')); }

// UIText(from) .. UIText(to), one a line.
QString lineRange(int from, int to)
{
    // Inclusive at both ends: 494..497 gives four lines; from greater than to gives an empty
    // string.
    QStringList l;
    for (int n = from; n <= to; ++n) l << T(n);
    return l.join(QLatin1Char('\n'));
}

// Goes through PlainToolTip so that a data text containing '<' is shown literally, not as markup.
void setHint(QWidget* w, const QString& text) { w->setToolTip(PlainToolTip(text)); }

// The arrow beside each text of the tour: an orange arrow pointing right.
QPixmap arrowPicture()
{
    // A transparent 31×31 picture: the shaft spans x 2..15 over rows 10..21, and the head runs
    // from x 15 to a tip at (29, 15.5), the vertical centre.
    QPixmap pic(31, 31);
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(2, 10);
    arrow.lineTo(15, 10);
    arrow.lineTo(15, 2);
    arrow.lineTo(29, 15.5);
    arrow.lineTo(15, 29);
    arrow.lineTo(15, 21);
    arrow.lineTo(2, 21);
    arrow.closeSubpath();
    // A vertical gradient, light orange at the top to dark orange at the bottom, under a dark
    // brown outline.
    QLinearGradient fill(0, 0, 0, 31);
    fill.setColorAt(0, QColor(0xFF, 0xC0, 0x40));
    fill.setColorAt(1, QColor(0xE0, 0x60, 0x10));
    p.setBrush(fill);
    p.setPen(QPen(QColor(0x80, 0x30, 0x00), 1.5));
    p.drawPath(arrow);
    return pic;
}

// A stage's picture: the tile's ground across the whole panel and the tile's card once, whole,
// centred in the room left of the tour labels (the first freeWidth pixels), so that neither a
// label nor the panel's edge cuts it. card receives where the card stands in the picture (empty
// when the tile has none).
QPixmap stagePicture(QSize size, int freeWidth, QRect* card)
{
    // With no tile the picture stays black and card stays empty.
    QPixmap pic(size);
    pic.fill(Qt::black);
    *card = QRect();
    if (MenuTileBitmap.isNull())
        return pic;
    // RGB32 gives opaque pixels whose channels can be compared directly against the ground column.
    const QImage tile = MenuTileBitmap.convertToFormat(QImage::Format_RGB32);
    QPainter canvas(&pic);
    // The ground changes from top to bottom only: its first column, repeated across.
    const QImage ground = tile.copy(0, 0, 1, tile.height());
    for (int y = 0; y < size.height(); y += tile.height())
        canvas.drawImage(QRect(0, y, size.width(), tile.height()), ground);
    // The card, its shadow included: whatever differs from the ground.
    const auto differs = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) > 6 || std::abs(qGreen(a) - qGreen(b)) > 6 ||
               std::abs(qBlue(a) - qBlue(b)) > 6;
    };
    QRect drawn;
    // Starts at x 1 because column 0 is the reference. drawn grows to the bounding box of every
    // differing pixel.
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 1; x < tile.width(); ++x)
            if (differs(tile.pixel(x, y), tile.pixel(0, y)))
                drawn |= QRect(x, y, 1, 1);
    if (drawn.isEmpty())
        return pic;
    *card = QRect(QPoint(std::max(0, (freeWidth - drawn.width()) / 2), drawn.y()), drawn.size());
    canvas.drawImage(card->topLeft(), tile.copy(drawn));
    return pic;
}

// Left edge of the card drawn in a tile picture: the first bright pixel of the row at y.
int cardLeft(const QImage& tile, int y)
{
    // Out-of-range rows, and rows with no pixel brighter than 240 in grey, give 0.
    if (y < 0 || y >= tile.height())
        return 0;
    for (int x = 0; x < tile.width(); ++x)
        if (qGray(tile.pixel(x, y)) > 240)
            return x;
    return 0;
}

// The start screen's picture: the tile repeated every period pixels (narrowed to that period),
// so that each stage tile, period apart from the next, lies on a whole card. first is the
// first stage tile's place in the picture.
QPixmap stageCardsPicture(QSize size, QPoint first, int period)
{
    QPixmap pic(size);
    pic.fill(Qt::black);
    if (MenuTileBitmap.isNull() || period < 1)
        return pic;
    // Only the width changes: the tile is squeezed or stretched to exactly one period.
    const QImage tile = MenuTileBitmap.scaled(period, MenuTileBitmap.height(), Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation);
    // Shifts the tiling so that the card's left edge in the scaled tile falls at first.x. Example:
    // first.x 250, cardLeft 20, period 100 gives 230 % 100 = 30, so origin becomes -70 and tiles
    // start at -70, 30, 130, 230, with the card at 250. The result always lies in (-period, 0], so
    // the left edge is covered.
    int origin = (first.x() - cardLeft(tile, first.y())) % period;
    if (origin > 0)
        origin -= period;
    QPainter canvas(&pic);
    for (int y = 0; y < size.height(); y += tile.height())
        for (int x = origin; x < size.width(); x += period)
            canvas.drawImage(x, y, tile);
    return pic;
}

// Lines of InfoLines whose section code is code, each from its third character, at most
// ListWidth - 2 characters, without the padding blanks.
QStringList infoSection(const char* code)
{
    QStringList out;
    // Index 0 is not used. The count is limited by both InfoLineCount and the vector's last index,
    // so neither can lead to a read past the end.
    const int count = std::min<int>(InfoLineCount, int(InfoLines.size()) - 1);
    for (int i = 1; i <= count; ++i) {
        const std::string_view v = InfoLines[std::size_t(i)].view();
        // The section code is the first two characters. Shorter lines cannot carry one and are
        // skipped.
        if (v.size() < 2 || v.substr(0, 2) != code) continue;
        // Trimmed to ListWidth - 2 characters, e.g. 58 when ListWidth is 60.
        QString line = QString::fromUtf8(v.data() + 2, qsizetype(v.size() - 2)).left(ListWidth - 2);
        while (line.endsWith(QLatin1Char(' '))) line.chop(1);
        out << line;
    }
    return out;
}

}  // namespace

TForm5::TForm5(QWidget* parent) : QWidget(parent)
{
    setupUi(this);

    // Each timer is created stopped, with its interval set and its tick method connected.
    TimerComienzo = MakeTimer(this, "TimerComienzo", 50, &TForm5::TimerComienzoTimer);
    TimerMueTexFleESO = MakeTimer(this, "TimerMueTexFleESO", 100, &TForm5::TimerMueTexFleESOTimer);
    TimerMueTexFleBACHI = MakeTimer(this, "TimerMueTexFleBACHI", 100, &TForm5::TimerMueTexFleBACHITimer);
    TimerMueTexBotBACHI = MakeTimer(this, "TimerMueTexBotBACHI", 70, &TForm5::TimerMueTexBotBACHITimer);
    TimerVuela = MakeTimer(this, "TimerVuela", 100, &TForm5::TimerVuelaTimer);
    TimerVuela2 = MakeTimer(this, "TimerVuela2", 100, &TForm5::TimerVuela2Timer);

    // Some handlers serve two buttons (BotProfe and BotProfeB, CatTit and CatTitB, Biti and
    // BitiB), one in each stage.
    const std::pair<QPushButton*, void (TForm5::*)()> clicks[] = {
        {BotEso, &TForm5::TiledBitmap2Click},
        {BotBachi, &TForm5::TiledBitmap1Click},
        {BotRetroAsis, &TForm5::BotRetroAsisClick},
        {BGarantia, &TForm5::BGarantiaClick},
        {BDejar, &TForm5::BDejarClick},
        {BotProfe, &TForm5::BotProfeClick},
        {BotProfeB, &TForm5::BotProfeClick},
        {CatTit, &TForm5::CatTitClick},
        {CatTitB, &TForm5::CatTitClick},
        {BtGM, &TForm5::BtGMClick},
        {BcBachi, &TForm5::BcBachiClick},
        {Biti, &TForm5::BitiClick},
        {BitiB, &TForm5::BitiClick},
        {BiCar, &TForm5::BiCarClick},
        {BFpTitGsAsis, &TForm5::BFpTitGsAsisClick},
        {BConsejoAsis, &TForm5::BConsejoAsisClick},
        {BotDiversi, &TForm5::BotDiversiClick},
        {BotFP, &TForm5::BotFPClick},
        {BotFP2, &TForm5::BotFP2Click},
        {BotCerrar, &TForm5::BotCerrarClick},
        {BotCerrar2, &TForm5::BotCerrar2Click},
    };
    for (const auto& [button, handler] : clicks) connect(button, &QPushButton::clicked, this, handler);

    const std::pair<ImageBox*, void (TForm5::*)()> arrows[] = {
        {Image2, &TForm5::Image2Click}, {Image3, &TForm5::Image3Click}, {Image4, &TForm5::Image4Click},
        {Image6, &TForm5::Image6Click}, {Image7, &TForm5::Image7Click}, {Image8, &TForm5::Image8Click},
    };
    for (const auto& [image, handler] : arrows) connect(image, &ImageBox::clicked, this, handler);
    // These widgets have no clicked signal. eventFilter turns a left-button release on them into
    // the matching click handler.
    for (QWidget* w : {static_cast<QWidget*>(Panel2), static_cast<QWidget*>(Panel3),
                       static_cast<QWidget*>(L41), static_cast<QWidget*>(Lb1)})
        w->installEventFilter(this);

    // Runs last, because it uses the widgets from setupUi and the timers created above.
    FormCreate();
}

TForm5::~TForm5()
{
}

void TForm5::FormCreate()
{
    ApplyWindowFrame(this, WindowKind::TForm5);
    SetBackgroundColour(this, ColourBackground);

    he->setPicture(QPixmap::fromImage(HelicopterBitmap));
    HeB->setPicture(QPixmap::fromImage(HelicopterBitmap));
    // first is Panel2's place inside TiledBitmap8, and the period is the horizontal distance from
    // Panel2 to Panel3. This lines a card up under each stage tile. A period below 1 leaves the
    // picture black.
    TiledBitmap8->setPicture(stageCardsPicture(TiledBitmap8->size(), Panel2->pos() - TiledBitmap8->pos(),
                                               Panel3->x() - Panel2->x()));
    // Each stage picture shows its card beside the tour labels, and the prompt under the card.
    struct StagePicture {
        ImageBox* picture;
        QLabel* firstLabel;
        QRect card;
    };
    // Each picture's free room ends at its first tour label: freeWidth is that label's x minus the
    // picture's x.
    StagePicture stagePictures[] = {{TiledBitmap2, LabelT1, {}}, {TiledBitmap1, LabelT5, {}}};
    for (StagePicture& s : stagePictures) {
        s.picture->setPicture(stagePicture(s.picture->size(), s.firstLabel->x() - s.picture->x(), &s.card));
        // Moved from picture coordinates into the coordinates of the picture's parent, where
        // placeUnder positions the prompts.
        s.card.translate(s.picture->pos());
    }
    const QPixmap arrow = arrowPicture();
    for (ImageBox* image : {Image2, Image3, Image4, Image6, Image7, Image8}) image->setPicture(arrow);

    for (Panel* p : {PanelBachi, PInicio, PanelEso}) SetBackgroundColour(p, ColourBackground);
    for (QWidget* w : std::initializer_list<QWidget*>{LabelT1, LabelT2, LabelT3, LabelT5, LabelT6, LabelT7, Panel1,
                                                      Panel5, Panel9, Panel2, Panel3, LabelCentro, LabelCentroB})
        SetBackgroundColour(w, AssistantLabelColour);

    // Centred in the window; the stage panels 30 pixels above the middle.
    auto centre = [](QWidget* w, int raise) {
        // Example: WindowWidth 1330 and a panel 600 wide give x 365. raise lifts the panel above
        // the vertical middle.
        w->move((WindowWidth - w->width()) / 2, (WindowHeight - w->height()) / 2 - raise);
    };
    centre(PInicio, 0);
    centre(PanelEso, 30);
    centre(PanelBachi, 30);

    PanelStartLeft = Panel1->x();
    ScrollStep = 2;
    TextRestartTop = Panel1->height();
    TourPhase = 1;
    FirstActivation = 1;
    TourStep = 0;
    ScrollCounter = 0;
    EsoTourPending = 0;
    BachiTourPending = 0;
    FlyCount = FlyDX = FlyDY = 0;

    // Captions come before placeUnder, because the prompts' heights are computed from their text.
    setCaptions();
    const std::pair<QLabel*, QRect> prompts[] = {{LabelCentro, stagePictures[0].card},
                                                 {LabelCentroB, stagePictures[1].card}};
    for (const auto& [prompt, card] : prompts)
        placeUnder(prompt, card);
}

// The prompt centred under the card of its stage picture, as wide as the design gives it room.
void TForm5::placeUnder(QLabel* prompt, const QRect& card)
{
    // An empty card (no tile, or nothing differing from the ground) leaves the prompt at its
    // design place.
    if (card.isEmpty())
        return;
    constexpr int kPromptWidth = 202;
    constexpr int kGap = 12;
    // The width is capped at twice the card's centre x, so a card near the left edge cannot push
    // the prompt past x 0. A centre at 80 gives width 160 and left edge 0.
    const int width = std::min(kPromptWidth, 2 * card.center().x());
    prompt->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The prompt's top is kGap below the card's bottom row; the height is whatever the wrapped
    // text needs at that width.
    prompt->setGeometry(std::max(0, card.center().x() - width / 2), card.bottom() + kGap, width,
                        prompt->heightForWidth(width));
}

void TForm5::setCaptions()
{
    BConsejoAsis->setText(T(52));
    BotCerrar->setText(T(13));
    BotCerrar2->setText(T(13));
    Biti->setText(T(21));
    BitiB->setText(T(21));
    BcBachi->setText(T(600));
    BDejar->setText(T(587) + QLatin1Char(' ') + T(588));
    BGarantia->setText(T(263));
    BtGM->setText(T(113));
    BFpTitGsAsis->setText(T(47));
    BotDiversi->setText(T(555));
    BiCar->setText(T(46));
    for (QPushButton* b : {BotProfe, BotProfeB}) {
        b->setText(T(623));
        setHint(b, T(641));
    }
    for (QPushButton* b : {CatTit, CatTitB}) {
        b->setText(T(103));
        setHint(b, T(224));
    }
    BotFP->setText(QStringLiteral("de FP_GS a ") + T(46));
    setHint(BotFP, T(320));
    BotFP2->setText(QStringLiteral("de FP_GM a FP_GS"));
    setWindowTitle(T(338));

    BotEso->setText(T(12));
    BotBachi->setText(T(33));
    BotRetroAsis->setText(T(82));
    L41->setText(T(601));
    Lb1->setText(T(602));
    for (QLabel* l : {LabelCentro, LabelCentroB}) {
        l->setText(T(840));
        // Each label's height is fitted to its wrapped text at its current width.
        l->resize(l->width(), l->heightForWidth(l->width()));
    }

    // A caption longer than its button (long words of some languages) widens the button
    // towards the edge of its stage.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        const int needed = b->fontMetrics().horizontalAdvance(b->text()) + 12;
        if (needed > b->width() && b->parentWidget())
            b->resize(std::min(needed, b->parentWidget()->width() - b->x()), b->height());
    }

    // Built from captions set above, so it must stay after them.
    setHint(Image2, lines({BDejar->text(), T(263), T(555)}));
    setHint(Image3, lines({T(21), T(113), CatTit->text()}));
    setHint(Image7, lines({BiCar->text(), BFpTitGsAsis->text(), BitiB->text(), CatTitB->text()}));
    setHint(Image8, BConsejoAsis->text());
}

// ---- Activation ---------------------------------------------------------------------------------

void TForm5::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system (such as a restore). Only shows made by
    // the program re-run FormActivate.
    if (!event->spontaneous()) FormActivate();
}

void TForm5::FormActivate()
{
    // Indices 4, 5, 7 and 13 and above are not filled here.
    TourTexts[kWelcomeText] = lines({T(457), QString(), T(458), T(459), T(460), QString(), T(461), T(462), T(463), T(464), T(465)});
    TourTexts[1] = lines({T(498), T(499)});
    TourTexts[2] = T(492);
    TourTexts[3] = lines({T(485), T(486)});
    TourTexts[6] = lineRange(494, 497);
    TourTexts[8] = lineRange(504, 508);
    TourTexts[9] = lines({T(509), T(510)});
    // The second stage's first two texts repeat the first stage's, so LabelT5 and LabelT6 read the
    // same as LabelT1 and LabelT2.
    TourTexts[10] = TourTexts[1];
    TourTexts[11] = TourTexts[2];
    TourTexts[12] = T(484);

    LabelT1->setText(TourTexts[1]);
    LabelT2->setText(TourTexts[2]);
    LabelT3->setText(TourTexts[3]);
    LabelT5->setText(TourTexts[10]);
    LabelT6->setText(TourTexts[11]);
    LabelT7->setText(TourTexts[12]);
    setHint(Image4, lineRange(466, 471));
    setHint(BtGM, TourTexts[6]);
    setHint(Biti, TourTexts[8]);
    setHint(BitiB, TourTexts[8]);
    setHint(BcBachi, TourTexts[9]);
    setHint(Image6, TourTexts[12]);
    setHint(BConsejoAsis, T(557));
    setHint(BFpTitGsAsis, lineRange(472, 475));
    setHint(BiCar, lineRange(476, 479));

    // The list panels start closed each time the window opens.
    PanelFP2->hide();
    PanelDiversifi->hide();

    // Only while FirstActivation is set does the start screen appear and the welcome start
    // scrolling; otherwise the tour state stays as it was left.
    if (FirstActivation) {
        PInicio->show();
        TourStep = kStartScreenStep;
        TourPhase = kWelcomePhase;
        TimerMueTexBotBACHI->start();
    }
}

// ---- Choices ------------------------------------------------------------------------------------

// A choice whose section this build does not have shows the not-available message and the
// assistant stays as it is; otherwise the tour stops and the section's window is returned.
QWidget* TForm5::sectionToOpen(WindowId id)
{
    QWidget* w = SectionOrNotAvailable(id);
    // A missing section leaves the tour timers running, so the assistant carries on unchanged.
    if (w) StopTourTimers();
    return w;
}

void TForm5::BGarantiaClick()
{
    QWidget* w = sectionToOpen(WindowId::FIniPro);
    if (!w) return;
    // The browse flags are set before OpenAs, ahead of the window switch.
    BrowseByTitle = 1;
    BrowseByPlace = 0;
    OpenAs(w, &TFIniPro::OpenForTitles);
    ShowInstead(this, w);
}

void TForm5::BDejarClick()
{
    QWidget* w = sectionToOpen(WindowId::Certifica);
    if (!w) return;
    ShowInstead(this, w);
}

void TForm5::BtGMClick()
{
    QWidget* w = sectionToOpen(WindowId::Form3);
    if (!w) return;
    // The Medio flags are set before the window is opened for titles.
    MedioQuestionnaireMode = 0;
    MedioFromAssistant = 1;
    OpenAs(w, &TForm3::OpenForTitles, Opener::Assistant);
    ShowInstead(this, w);
}

void TForm5::BcBachiClick()
{
    QWidget* w = sectionToOpen(WindowId::Form2);
    if (!w) return;
    OpenAs(w, &TForm2::OpenForQuestionnaires, Opener::Assistant);
    ShowInstead(this, w);
}

void TForm5::BitiClick()
{
    QWidget* w = sectionToOpen(WindowId::Form2);
    if (!w) return;
    // Here the window is shown before it is opened for itineraries.
    ShowInstead(this, w);
    OpenAs(w, &TForm2::OpenForItineraries);
}

void TForm5::CatTitClick()
{
    QWidget* w = sectionToOpen(WindowId::FormCat);
    if (!w) return;
    ShowInstead(this, w);
}

void TForm5::BotProfeClick()
{
    QWidget* w = sectionToOpen(WindowId::profe);
    if (!w) return;
    OpenAs(w, &Tprofe::OpenForQuestionnaire);
    ShowInstead(this, w);
}

void TForm5::BiCarClick()
{
    QWidget* w = sectionToOpen(WindowId::Form1);
    if (!w) return;
    OpenAs(w, &TForm1::OpenForInformation);
    ShowInstead(this, w);
}

void TForm5::BFpTitGsAsisClick()
{
    QWidget* w = sectionToOpen(WindowId::Form8);
    if (!w) return;
    OpenAs(w, &TForm8::OpenForTitles, Opener::Assistant);
    ShowInstead(this, w);
}

void TForm5::BConsejoAsisClick()
{
    QWidget* w = sectionToOpen(WindowId::FormCon);
    if (!w) return;
    ShowInstead(this, w);
}

// The assistant has no close box; a close that the window system asks for (a key) leaves it as
// its back button does, so that the main window is never lost.
void TForm5::closeEvent(QCloseEvent* event)
{
    // When start-up failed, or when the window is already hidden, the close is accepted, so
    // shutting down is not held back.
    if (StartupFailed || isHidden()) {
        event->accept();
        return;
    }
    event->ignore();
    BotRetroAsisClick();
}

void TForm5::BotRetroAsisClick()
{
    // The assistant is marked inactive and its timers stopped before the main window takes its
    // place.
    AssistantActive = 0;
    StopTourTimers();
    ShowInstead(this, WindowOf(WindowId::form0));
}

// ---- List panels --------------------------------------------------------------------------------

void TForm5::fillList(Panel* panel, QListWidget* list, const QStringList& items)
{
    // The panel is raised above the stage widgets before its list is replaced.
    panel->show();
    panel->raise();
    list->clear();
    list->addItems(items);
}

void TForm5::BotDiversiClick()
{
    // Section code " 5" starts with a blank, because codes are always two characters.
    const QStringList collected = infoSection(" 5");
    PanelDiversifi->setGeometry(410, 0, 280, 200);
    BotCerrar->move(208, 174);
    // The list fills the whole panel, so the close button is raised after it to stay visible above
    // the list.
    ListBox1->setGeometry(PanelDiversifi->rect());
    BotCerrar->raise();
    fillList(PanelDiversifi, ListBox1, collected);
}

void TForm5::BotFPClick()
{
    const QStringList collected{T(711), T(712), T(713), T(714), T(715)};
    PanelFP2->setGeometry(360, 0, PanelFP2->width(), 190);
    ListFP2->setGeometry(PanelFP2->rect());
    // The close button sits 6 pixels from the panel's right edge and 4 from its bottom. Example:
    // panel 300×190 and button 75×25 give (219, 161).
    BotCerrar2->move(PanelFP2->width() - BotCerrar2->width() - 6, PanelFP2->height() - BotCerrar2->height() - 4);
    fillList(PanelFP2, ListFP2, collected);
}

void TForm5::BotFP2Click()
{
    // The empty entry leaves a blank row between the introductory lines and T(483), which is
    // followed by the lines of section "17".
    QStringList collected{T(480), T(481), T(482), QString(), T(483)};
    collected << infoSection("17");
    PanelFP2->setGeometry(400, 0, PanelFP2->width(), 240);
    ListFP2->setGeometry(PanelFP2->rect());
    BotCerrar2->move(PanelFP2->width() - BotCerrar2->width() - 6, PanelFP2->height() - BotCerrar2->height() - 4);
    fillList(PanelFP2, ListFP2, collected);
}

void TForm5::BotCerrarClick() { PanelDiversifi->hide(); }
void TForm5::BotCerrar2Click() { PanelFP2->hide(); }

// ---- Pointer ------------------------------------------------------------------------------------

bool TForm5::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* w = static_cast<QWidget*>(watched);
        auto* e = static_cast<QMouseEvent*>(event);
        // A release counts as a click only with the left button and inside the widget, so dragging
        // out before releasing cancels, as on a button. A handled click is consumed; every other
        // event goes to the default filter.
        if (e->button() == Qt::LeftButton && w->rect().contains(e->position().toPoint())) {
            if (w == Panel2) TiledBitmap2Click();
            else if (w == Panel3) TiledBitmap1Click();
            else if (w == L41) L41Click();
            else if (w == Lb1) Lb1Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tavrino
