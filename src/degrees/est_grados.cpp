/*
 * The university statistics window shows one of four views: an introduction, an enrolment bar
 * chart, a performance bar chart, or the graduate employment table with its explanation. The
 * buttons set the EnrolmentShown, PerformanceShown and EmploymentShown flags, fill ChartRows and
 * the margins, and ask chart1 to repaint. FormPaint then numbers the rows and draws each one
 * through DrawStatBar, which places it with PlaceStatBar. The employment view reads the data files
 * into EmploymentLines and the grid reja, and a single event filter handles the link labels, the
 * column hints and resetting the underline. Leaving the window shows Form1 and resets to the
 * introduction.
 */
#include "degrees/est_grados.h"

#include "frame/frame.h"
#include "navigation/navigation.h"
#include "shared/colours.h"
#include "shared/data/programsettings.h"
#include "shared/data/lists.h"
#include "shared/data/report.h"
#include "shared/data/uitexts.h"
#include "shared/desktop.h"
#include "shared/fittext.h"
#include "shared/imagelists.h"
#include "shared/qtext.h"
#include "widgets/paintbox.h"
#include "widgets/panel.h"
#include "widgets/richmemo.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QToolTip>

#include <cmath>

namespace tavrino {

namespace {

constexpr const char* kCourse = "2023-2024";
constexpr const char* kStatWebFolder = "/materiales/est/";
constexpr const char* kSummaryDocument = "/materiales/est/Universidad_Datosycifras.pdf";
constexpr const char* kMinistryHost = "https://www.universidades.gob.es";
constexpr const char* kMinistryStatistics = "/servicios-al-ciudadano/estadisticas/ultimas.html";

// Chart geometry.
constexpr int kLabelRight = 340;
// Bars start 10 pixels right of the edge that every label is right-aligned to.
constexpr int kBarStart = kLabelRight + 10;
constexpr int kRowHeight = 35;
constexpr int kBarHeight = 20;
constexpr int kConnector = 15;
constexpr int kValueBox = 60;

constexpr std::uint32_t kHeadingColour = kNavy;
constexpr std::uint32_t kValueColour = kRed;
constexpr std::uint32_t kBarColour = kGreen;
constexpr std::uint32_t kValueBoxColour = kYellow;

// Interface texts are UTF-8, while data-file lines go through fromLatin1 as Latin-1.
QString ui(int n) { return QString::fromUtf8(UIText(n)); }

QString fromLatin1(std::string_view s) { return QString::fromStdString(Latin1ToUtf8(s)); }

// The name of the official statistics page that LabelWeb2 opens.
constexpr int kStatisticsPageText = 815;

// text in label, cut with an ellipsis and whole in the tool tip when it does not fit.
void setFittedText(QLabel* label, const QString& text)
{
    // The text is cut to the label's content width. The tool tip holds the whole text only when
    // something was actually cut.
    const QString shown = QFontMetrics(label->font())
                              .elidedText(text, Qt::ElideRight, label->contentsRect().width());
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
}

// Statistics files are found under the data folder's pdf/est subfolder.
std::string statFile(const char* name) { return DataDir + "pdf/est/" + name; }

}  // namespace

// ---- Chart geometry ---------------------------------------------------------------------

StatBarPlace PlaceStatBar(int row, double value, int labelWidth, int topMargin, int leftMargin)
{
    StatBarPlace p;
    // Row 1 sits at topMargin and each later row is 35 pixels lower. The bar gets two pixels per
    // rounded unit of value. For row 3, value 42.6, label width 100, top margin 10 and left margin
    // 20: y = 10 + 70 = 80, barEnd = 20 + 86 + 340 = 446, and labelX = 240.
    p.y = topMargin + (row - 1) * kRowHeight;
    p.barEnd = leftMargin + 2 * int(std::nearbyint(value)) + kLabelRight;
    p.labelX = kLabelRight - labelWidth;
    return p;
}

// ---- Employment table -------------------------------------------------------------------

QString EmploymentColumnHint(int column)
{
    static const char* const kHints[] = {
        "108 titulaciones analizadas",
        "Grados ordenados por la media de las 3 columnas",
        "(0) Número de egresados por titulación",
        "(1) el porcentaje de los que han encontrado trabajo",
        "(2) si el trabajo encontrado tiene relación con los estudios cursados (en %)",
        "(3) los ingresos percibidos",
    };
    // Any column outside 0..5, including -1 for no cell, gives an empty hint.
    if (column < 0 || column > 5)
        return {};
    return QString::fromUtf8(kHints[column]);
}

// ---- The window -------------------------------------------------------------------------

TFormEstGra::TFormEstGra(QWidget* parent) : QWidget(parent)
{
    setupUi(this);

    connect(ButtonRetroEsta, &QPushButton::clicked, this, &TFormEstGra::ButtonRetroEstaClick);
    connect(ButtonMatricula, &QPushButton::clicked, this, &TFormEstGra::ButtonMatriculaClick);
    connect(ButtonDific, &QPushButton::clicked, this, &TFormEstGra::ButtonDificClick);
    connect(ButtonTrabajo, &QPushButton::clicked, this, &TFormEstGra::ButtonTrabajoClick);
    connect(ButtonMas0, &QPushButton::clicked, this, &TFormEstGra::ButtonMas0Click);
    connect(ButtonMas1, &QPushButton::clicked, this, &TFormEstGra::ButtonMas1Click);
    connect(ButtonMas2, &QPushButton::clicked, this, &TFormEstGra::ButtonMas2Click);
    connect(ButtonMas3, &QPushButton::clicked, this, &TFormEstGra::ButtonMas3Click);
    connect(ButtonMas21, &QPushButton::clicked, this, &TFormEstGra::ButtonMas21Click);
    connect(ButtonMas22, &QPushButton::clicked, this, &TFormEstGra::ButtonMas22Click);
    connect(ButtonMas31, &QPushButton::clicked, this, &TFormEstGra::ButtonMas31Click);
    connect(ButtonMas32, &QPushButton::clicked, this, &TFormEstGra::ButtonMas32Click);
    connect(chart1, &PaintBox::paint, this, &TFormEstGra::FormPaint);

    // The labels act as links, the panel clears underlines when the mouse leaves it, and the
    // grid's viewport supplies column hints. All of these go through eventFilter.
    for (QLabel* l : {LabelWeb, LabelWeb2})
        l->installEventFilter(this);
    PanelEst1->installEventFilter(this);
    // Mouse tracking sends move events with no button held, which the column hints and the
    // underline reset both need.
    reja->viewport()->setMouseTracking(true);
    reja->viewport()->installEventFilter(this);
    FormCreate();
    QWidget* client = FrameClient(this);
    client->setMouseTracking(true);
    client->installEventFilter(this);
}

TFormEstGra::~TFormEstGra() = default;

void TFormEstGra::FormCreate()
{
    ApplyWindowFrame(this, WindowKind::TFormEstGra);
    PanelEst1->move(96, 72);
    PanelEst1->show();
    // The window and its frame client both get the background colour; autofill is needed for the
    // palette colour to be painted.
    for (QWidget* w : {static_cast<QWidget*>(this), FrameClient(this)}) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, toQColor(ColourBackground));
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
    QPalette chartPalette = chart1->palette();
    chartPalette.setColor(QPalette::Window, toQColor(ColourListBack));
    chart1->setPalette(chartPalette);
    chart1->setAutoFillBackground(true);
    chart1->setFont(QFont(QString::fromStdString(FontMain), 10));

    ButtonRetroEsta->setText(ui(82));
    ButtonTrabajo->setText(ui(404));
    ButtonMatricula->setText(ui(406));
    ButtonDific->setText(ui(651));
    LabelWeb->setText(ui(173));
    LabelWeb->setToolTip(ui(174));
    setFittedText(LabelWeb2, ui(kStatisticsPageText));
    ButtonMas0->setText(QStringLiteral("Universidades"));
    ButtonMas1->setText(ui(603));
    ButtonMas2->setText(ui(604));
    ButtonMas3->setText(ui(605));
    ButtonMas21->setText(ui(407));
    ButtonMas22->setText(ui(346));
    ButtonMas31->setText(QStringLiteral("Bajar tabla Excel"));
    ButtonMas32->setText(QStringLiteral("Estudio completo"));
    auto sized = [](QWidget* w, int points, bool bold) {
        QFont f = w->font();
        f.setPointSize(points);
        f.setBold(bold);
        w->setFont(f);
    };
    sized(LabelEst1, 12, true);
    sized(LabelInser, 11, true);
    sized(LabelInser2, 11, true);
    showIntroduction();
}

void TFormEstGra::showIntroduction()
{
    // All three flags are cleared and ChartRows is emptied, so the chart paints nothing and the
    // buttons for more information are hidden.
    EnrolmentShown = PerformanceShown = EmploymentShown = 0;
    LabelEst1->setText(ui(408));
    LabelEst2->setText("\n" + ui(409) + ". " + ui(175) + " " + kCourse);
    ChartRows.clear();
    showChartButtons(false, false, false);
    PanelInser->hide();
    chart1->update();
}

void TFormEstGra::showChartButtons(bool enrolment, bool performance, bool employment)
{
    for (QPushButton* b : {ButtonMas0, ButtonMas1, ButtonMas2, ButtonMas3})
        b->setVisible(enrolment);
    for (QPushButton* b : {ButtonMas21, ButtonMas22})
        b->setVisible(performance);
    for (QPushButton* b : {ButtonMas31, ButtonMas32})
        b->setVisible(employment);
}

void TFormEstGra::ButtonMatriculaClick()
{
    PanelInser->hide();
    EnrolmentShown = 1;
    PerformanceShown = 0;
    EmploymentShown = 0;
    LabelEst1->setText(ui(418) + "   " + kCourse);
    LabelEst2->setText(ui(419) + " " + ui(517) + "\n" + ui(420) + " " + "75%");
    showChartButtons(true, false, false);
    // The enrolment chart uses margins of 10 and 20, while the performance chart uses 10 and 0.
    TopMargin = 10;
    LeftMargin = 20;
    ChartRows = EnrolmentChartRows();
    chart1->update();
}

void TFormEstGra::ButtonDificClick()
{
    PanelInser->hide();
    EnrolmentShown = 0;
    PerformanceShown = 1;
    EmploymentShown = 0;
    LabelEst1->setText(ui(422) + " 2021-22");
    LabelEst2->setText(ui(423) + "\n" + ui(424) + "\n" + ui(425) + " " + "77,40%");
    showChartButtons(false, true, false);
    TopMargin = 10;
    LeftMargin = 0;
    ChartRows = PerformanceChartRows();
    chart1->update();
}

std::vector<StatBar> TFormEstGra::rowsToPaint() const
{
    // The employment view clears both chart flags, so the chart under the table paints nothing
    // even if ChartRows still holds rows.
    if (!EnrolmentShown && !PerformanceShown)
        return {};
    return ChartRows;
}

void TFormEstGra::FormPaint(QPainter& canvas)
{
    // StatChartRow is reset on each paint and counts from 1, giving DrawStatBar the row number
    // that PlaceStatBar expects.
    canvas.fillRect(chart1->rect(), PanelEst1->colour());
    StatChartRow = 0;
    for (const StatBar& bar : rowsToPaint()) {
        ++StatChartRow;
        DrawStatBar(canvas, bar);
    }
}

void TFormEstGra::DrawStatBar(QPainter& canvas, const StatBar& bar)
{
    const QFontMetrics fm(canvas.font());
    const QString label = qtext(bar.label);
    const StatBarPlace at =
        PlaceStatBar(StatChartRow, bar.value, fm.horizontalAdvance(label), TopMargin, LeftMargin);
    auto textAt = [&](int x, int y, const QString& s) {
        canvas.drawText(QRect(x, y, fm.horizontalAdvance(s) + 4, fm.height()),
                        Qt::AlignLeft | Qt::AlignTop, s);
    };
    // Heading rows show only their label in the heading colour, with no icon, bar or value.
    if (bar.position == kStatHeading) {
        canvas.setPen(toQColor(kHeadingColour));
        textAt(at.labelX, at.y + 2, label);
        return;
    }
    // The branch icon is drawn 42 pixels left of the label and 10 pixels above its row.
    canvas.drawPixmap(at.labelX - 42, at.y - 10, BranchIcons().pixmap(StatBranchIcon(bar.position)));
    canvas.setPen(toQColor(kBlack));
    textAt(at.labelX, at.y + 2, label);
    // Rectangles cover [x1, x2) x [y1, y2) with their outline.
    canvas.setBrush(toQColor(kBarColour));
    // QRect corners are inclusive, hence the minus one. With barEnd 446 the bar covers x 350 to
    // 445, 96 pixels wide and 20 tall. The connector runs to 461, and the 60-pixel value box spans
    // 461 to 520.
    canvas.drawRect(QRect(QPoint(kBarStart, at.y), QPoint(at.barEnd - 1, at.y + kBarHeight - 1)));
    const int mid = at.y + kBarHeight / 2;
    canvas.drawLine(at.barEnd, mid, at.barEnd + kConnector, mid);
    canvas.setBrush(toQColor(kValueBoxColour));
    canvas.drawRect(QRect(QPoint(at.barEnd + kConnector, at.y),
                          QPoint(at.barEnd + kConnector + kValueBox - 1, at.y + kBarHeight - 1)));
    canvas.setPen(toQColor(kValueColour));
    // The value text starts 18 pixels past the bar end, 3 pixels inside the value box.
    textAt(at.barEnd + 18, at.y + 2, qtext(bar.text));
}

void TFormEstGra::ButtonTrabajoClick()
{
    // The chart flags are cleared first, so the repaint empties the chart before the table panel
    // is raised above it.
    EnrolmentShown = 0;
    PerformanceShown = 0;
    chart1->update();
    PanelInser->show();
    PanelInser->raise();
    showChartButtons(false, false, true);
    LabelInser->setText(QStringLiteral("Explicaciones de la Tabla"));

    const std::string path = statFile("insercion");
    std::string message;
    // The fuzz target requires a refused read to leave the count at 0, so after the message the
    // grid comes out empty.
    if (!ReadEmploymentLines(path, EmploymentLines, EmploymentCount, message))
        desktop().showMessage(QString::fromStdString(message));
    LabelInser2->setText(QStringLiteral("Tabla - Datos: 2023"));
    fillExplanation();
    fillEmploymentGrid();
}

void TFormEstGra::fillExplanation()
{
    RichSalidas->show();
    RichSalidas->clear();
    RichSalidas->setFont(QFont(QString::fromStdString(FontGrid), 11));
    RichSalidas->setTextColour(toQColor(kBlack));
    const std::string path = statFile("resins");
    std::vector<std::string> raw;
    std::string message;
    // Any status other than Read shows its message and leaves the explanation cleared.
    if (readTextFile(path, raw, message) != TextFileStatus::Read) {
        desktop().showMessage(QString::fromStdString(message));
        return;
    }
    for (const std::string& l : raw)
        RichSalidas->addLine(fromLatin1(l));
    // The first line is made red and bold. Its length is measured after the Latin-1 conversion, in
    // Qt's units.
    if (!raw.empty()) {
        TextAttributes a = RichSalidas->textAttributes(0);
        a.colour = toQColor(kValueColour);
        a.bold = true;
        RichSalidas->setTextAttributes(0, int(fromLatin1(raw.front()).size()), a);
    }
    // The caret is put at the start before emphasising and again afterwards.
    RichSalidas->setCaretPos(0);
    RichSalidas->emphasiseEvery(QStringLiteral("Explicaciones"), toQColor(kValueColour));
    RichSalidas->setCaretPos(0);
}

void TFormEstGra::fillEmploymentGrid()
{
    // Each column's pixel width, in grid order. Column 1 holds the degree names.
    static constexpr int kWidths[kEmploymentColumns] = {40, 265, 60, 40, 40, 60};
    reja->clearContents();
    reja->setColumnCount(kEmploymentColumns);
    for (int c = 0; c < kEmploymentColumns; ++c)
        reja->setColumnWidth(c, kWidths[c]);
    reja->setRowCount(EmploymentCount);
    // Narrow columns: right-aligned figures lose their leading blanks rather than end in "...".
    reja->setTextElideMode(Qt::ElideNone);
    // Names too long for their column end in an ellipsis; the whole name is the row's tip.
    ElideColumn(reja, 1);
    const QColor fixed = palette().color(QPalette::Button);
    for (int i = 1; i <= EmploymentCount; ++i) {
        const auto cells = EmploymentCells(EmploymentLines[std::size_t(i)], i);
        for (int c = 0; c < kEmploymentColumns; ++c) {
            auto* item = new QTableWidgetItem(qtext(cells[std::size_t(c)]));
            if (i == 1) {
                QFont f = reja->font();
                f.setBold(true);
                item->setFont(f);
                item->setTextAlignment(Qt::AlignCenter);
            } else if (c != 1) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            if (i == 1 || c == 0)
                item->setBackground(fixed);
            reja->setItem(i - 1, c, item);
        }
    }
    // Resetting the last cell means the first move over the new grid counts as a change of cell.
    LastHintCell = {-1, -1};
}

void TFormEstGra::rejaMouseMove(const QPoint& pos)
{
    const QModelIndex index = reja->indexAt(pos);
    // Off any cell the position becomes (-1, -1), which has an empty hint.
    const QPoint cell = index.isValid() ? QPoint(index.column(), index.row()) : QPoint(-1, -1);
    reja->setToolTip(QString());
    reja->setToolTip(EmploymentColumnHint(cell.x()));
    // When the pointer enters another cell, the tip on show is hidden so that the next tool-tip
    // event shows the new column's hint.
    if (cell != LastHintCell) {
        QToolTip::hideText();
        LastHintCell = cell;
    }
}

void TFormEstGra::openStatDocument(const char* file)
{
    // The path names the file under the data folder's pdf/est subfolder, and the web statistics
    // folder is passed along with it.
    openDocumentOrWeb(QString::fromStdString(statFile(file)), QString::fromLatin1(kStatWebFolder));
}

void TFormEstGra::ButtonMas0Click() { openStatDocument("Matricula.pdf"); }
void TFormEstGra::ButtonMas1Click() { openStatDocument("PreciosMatricula.pdf"); }
void TFormEstGra::ButtonMas2Click() { openStatDocument("NotaMedia.pdf"); }
void TFormEstGra::ButtonMas3Click() { openStatDocument("Movilidad.pdf"); }
void TFormEstGra::ButtonMas21Click() { openStatDocument("Tasa_Rendimiento.pdf"); }
void TFormEstGra::ButtonMas22Click() { openStatDocument("Becas.pdf"); }
void TFormEstGra::ButtonMas31Click() { openStatDocument("Grados.xlsx"); }
void TFormEstGra::ButtonMas32Click() { openStatDocument("CompletoInsercion.pdf"); }

void TFormEstGra::LabelWebClick()
{
    desktop().openUrl(publisherUrl(QString::fromLatin1(kSummaryDocument)));
}

void TFormEstGra::LabelWeb2Click()
{
    desktop().openUrl(QUrl(QString::fromLatin1(kMinistryHost) + kMinistryStatistics));
}

namespace {

void setUnderline(QLabel* label, bool on)
{
    QFont f = label->font();
    // The font is set only when the underline actually changes, so repeated moves do not reset it
    // each time.
    if (f.underline() == on)
        return;
    f.setUnderline(on);
    label->setFont(f);
}

}  // namespace

void TFormEstGra::LabelWebMouseMove(QLabel* label) { setUnderline(label, true); }

void TFormEstGra::FormMouseMove()
{
    setUnderline(LabelWeb, false);
    setUnderline(LabelWeb2, false);
}

void TFormEstGra::PanelEst1MouseLeave() { FormMouseMove(); }

void TFormEstGra::leaveWindow()
{
    // The window gives way to Form1, and the introduction is restored for the next visit.
    ShowInstead(this, WindowOf(WindowId::Form1));
    // The next visit starts on the introduction, not on a chart or table without its buttons.
    showIntroduction();
}

void TFormEstGra::ButtonRetroEstaClick() { leaveWindow(); }

void TFormEstGra::FormClose() { leaveWindow(); }

void TFormEstGra::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

bool TFormEstGra::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == LabelWeb || watched == LabelWeb2) {
        auto* label = static_cast<QLabel*>(watched);
        // Entering or moving over a link underlines it and leaving removes the underline. A
        // left-button release counts as a click only when it falls inside the label.
        if (type == QEvent::Enter) {
            LabelWebMouseMove(label);
        } else if (type == QEvent::MouseMove) {
            // Taken here, so the window below does not take the underline away again.
            LabelWebMouseMove(label);
            return true;
        } else if (type == QEvent::Leave) {
            setUnderline(label, false);
        } else if (type == QEvent::MouseButtonRelease
                   && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
                   && label->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            // LabelWeb opens the summary document on the publisher's site, and LabelWeb2 opens the
            // ministry's statistics page.
            if (label == LabelWeb)
                LabelWebClick();
            else
                LabelWeb2Click();
            return true;
        }
    } else if (watched == PanelEst1) {
        if (type == QEvent::Leave)
            PanelEst1MouseLeave();
    } else if (watched == reja->viewport()) {
        if (type == QEvent::MouseMove) {
            rejaMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
        } else if (type == QEvent::ToolTip) {
            // The hint is worked out again at the help position and then shown or hidden by hand.
            // Returning true stops the default tool-tip handling.
            auto* help = static_cast<QHelpEvent*>(event);
            rejaMouseMove(help->pos());
            const QString hint = reja->toolTip();
            if (hint.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), hint, reja->viewport());
            return true;
        }
    } else if (watched == FrameClient(this) && type == QEvent::MouseMove) {
        FormMouseMove();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tavrino
