/*
 * Shows an education pathway diagram that is revealed one step at a time. The step buttons move
 * DiagramStep between 0 and LastDiagramStep; each step writes its explanation, info section 50 +
 * step, into ListExplica, and TimerPar blinks that step's widgets, named in DiagramStepElements.
 * At the last step every named shape, arrow button, image and label is shown, and the arrows get
 * tooltips. Each arrow button is matched by object name in kPathwayArrows to an info section or to
 * one or two subject sections, which appear in ListBit on PanelEx, moved by SlidePanel and
 * TimerSlide. keepCaptionsClear shortens the stage lines and moves the evaluation captions so that
 * nothing is drawn over text.
 */
#include "guidance/formlomce.h"

#include "frame/frame.h"
#include "navigation/navigation.h"
#include "shared/colours.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/drawing.h"
#include "shared/markedlines.h"
#include "shared/tooltip.h"
#include "shared/timers.h"
#include "widgets/bitbutton.h"
#include "widgets/imagebox.h"
#include "widgets/paintbox.h"
#include "widgets/panel.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QShowEvent>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace tavrino {

namespace {

// The lines that join stages, and the pale ground of the evaluation captions.
constexpr std::uint32_t kStageLineColour = 0x2060C0;
// The ground colour is painted behind LabelEva1 and LabelEva2; keepCaptionsClear relies on it
// covering the lines.
constexpr std::uint32_t kEvaluationGround = 0xE8FCFF;

// A PathwayList holds the subjects flag, a section code and a second code; a second code of 0
// means there is no second section.
constexpr PathwayList info(int c) { return {false, c, 0}; }
constexpr PathwayList subjects(int c1, int c2 = 0) { return {true, c1, c2}; }

}  // namespace

// Entry i names the button stored in Arrows[i + 1], whose tooltip is ButtonHints[i + 1]. For
// example, "BitESO3" opens subject sections 3 and 30. Two buttons may share a section, such as
// BitBas1 and BitBas2 with info 8.
const std::array<PathwayArrow, 40> kPathwayArrows{{
    {"BitESO1", subjects(1)},      {"BitESO2", subjects(2)},      {"BitESO3", subjects(3, 30)},
    {"BitESO4", subjects(15, 10)}, {"BitMej1", info(5)},          {"BitMej2", info(6)},
    {"BitBas1", info(8)},          {"BitBas2", info(8)},          {"BitBas3", info(9)},
    {"BitBas4", info(10)},         {"BitBas5", info(11)},         {"BitFleESO1", info(12)},
    {"BitFleESO2", info(13)},      {"BitFleDejar", info(14)},     {"BitGM1", info(15)},
    {"BitGM2", info(16)},          {"BitFleFP", info(18)},        {"BitFleGM", info(18)},
    {"BitEva1", info(19)},         {"BitEva2", info(20)},         {"BitFleSel", info(21)},
    {"BitSal1", subjects(14, 10)}, {"BitCie1", subjects(14, 10)}, {"BitSoc1", subjects(13, 10)},
    {"BitArt1", subjects(11, 10)}, {"BitIng1", subjects(14, 10)}, {"BitHu1", subjects(12, 10)},
    {"BitArt2", subjects(21, 20)}, {"BitHu2", subjects(22, 20)},  {"BitSoc2", subjects(23, 20)},
    {"BitIng2", subjects(24, 20)}, {"BitSal2", subjects(24, 20)}, {"BitCie2", subjects(24, 20)},
    {"BitGS", info(34)},           {"BitArt3", info(41)},         {"BitHu3", info(42)},
    {"BitSoc3", info(43)},         {"BitIng3", info(44)},         {"BitSal3", info(45)},
    {"BitCie3", info(46)},
}};

// Rows 0 and 9 are empty, so those steps blink nothing; any step outside 0..9 gets the static
// empty list, which stays valid for the caller.
const std::vector<const char*>& DiagramStepElements(int step)
{
    static const std::array<std::vector<const char*>, 10> rows{{
        {},
        {"BitESO1", "BitESO2", "LabelMej1"},
        {"BitMej1", "BitMej2", "LabelMej1", "LabelMej2", "BitFleESO2"},
        {"BitBas1", "BitBas2", "BitBas3", "BitBas4", "BitBas5", "LabelFPB1", "LabelFPB2", "Shape7"},
        {"BitESO3"},
        {"BitEva1", "BitFleESO1", "ImageMuro1", "LabelEva1"},
        {"Shape1", "Shape3", "Shape5", "Shape9"},
        {"Shape2", "Shape4", "Shape6", "Shape7"},
        {"LabelEva2", "ImageMuro2", "BitFleSel", "BitFleIz", "BitEva2"},
        {},
    }};
    static const std::vector<const char*> none;
    return step >= 0 && step < int(rows.size()) ? rows[std::size_t(step)] : none;
}

namespace {

// Used for the captions that come straight from UIText.
QString T(int n) { return QString::fromUtf8(UIText(n)); }

// Characters 4 to 63 of "informa_l" line n (counted from 1), without surrounding blanks.
QString infoCaption(int n)
{
    // A line number outside both InfoLineCount and the table yields an empty caption.
    if (n < 1 || n > InfoLineCount || n >= int(InfoLines.size())) return {};
    const QString line = QString::fromUtf8(InfoLines[std::size_t(n)].view());
    return line.mid(3, ListWidth).trimmed();
}

// The lines of table (count lines) whose section code is code (right-aligned in two
// characters), each from its third character, at most ListWidth characters.
QStringList section(const InfoLineTable& table, int count, int code)
{
    // The code is padded to two characters, so code 5 gives " 5" and code 50 gives "50"; a line "
    // 5..." then matches code 5, but "50..." does not.
    const QByteArray key = QByteArray::number(code).rightJustified(2, ' ');
    QStringList out;
    // Never reads past the table, whatever count says.
    count = std::min<int>(count, int(table.size()) - 1);
    for (int i = 1; i <= count; ++i) {
        const std::string_view v = table[std::size_t(i)].view();
        if (v.size() < 2 || v[0] != key[0] || v[1] != key[1]) continue;
        // The text after the two-character code is cut to ListWidth characters, and its trailing
        // blanks are then removed.
        QString line = QString::fromUtf8(v.data() + 2, qsizetype(v.size() - 2)).left(ListWidth);
        while (line.endsWith(QLatin1Char(' '))) line.chop(1);
        out << line;
    }
    return out;
}

// Scrolling to the top makes a new text always start at its first line.
void fillList(QListWidget* list, const QStringList& lines)
{
    list->clear();
    list->addItems(lines);
    list->scrollToTop();
}

// A pathway arrow: an arrow pointing up (or right), filled with a vertical gradient.
QIcon arrowIcon(QColor top, QColor bottom, int angle)
{
    // The arrow is drawn around the centre of a 28×28 picture and rotated by angle, so 0 points
    // up, 90 right and -90 left; the gradient turns with it and runs from tip to tail.
    QPixmap pic(28, 28);
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(14, 14);
    p.rotate(angle);
    QPainterPath arrow;
    arrow.moveTo(0, -13);
    arrow.lineTo(12, 0);
    arrow.lineTo(5, 0);
    arrow.lineTo(5, 13);
    arrow.lineTo(-5, 13);
    arrow.lineTo(-5, 0);
    arrow.lineTo(-12, 0);
    arrow.closeSubpath();
    QLinearGradient fill(0, -13, 0, 13);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setBrush(fill);
    p.setPen(QPen(bottom.darker(160), 1.2));
    p.drawPath(arrow);
    return QIcon(pic);
}

// The evaluation bars: a brick wall.
QPixmap wallPicture(QSize size)
{
    // Mortar-coloured ground with 7 px rows of 22 px bricks, inset by 1 px on each side; odd rows
    // start half a brick to the left, so the joints alternate.
    QPixmap pic(size);
    pic.fill(QColor(0xB0, 0xA8, 0x98));
    QPainter p(&pic);
    const int rowH = 7;
    const int brickW = 22;
    for (int row = 0, y = 0; y < size.height(); ++row, y += rowH) {
        for (int x = (row % 2) ? -brickW / 2 : 0; x < size.width(); x += brickW) {
            const QRect brick(x + 1, y + 1, brickW - 2, rowH - 2);
            QLinearGradient g(brick.topLeft(), brick.bottomLeft());
            g.setColorAt(0, QColor(0xD8, 0x70, 0x48));
            g.setColorAt(1, QColor(0xA0, 0x40, 0x28));
            p.fillRect(brick, g);
        }
    }
    return pic;
}

}  // namespace

TFlomce::TFlomce(QWidget* parent) : QWidget(parent)
{
    setupUi(this);
    // Slot 0 is null so that PaintBoxN sits at index N.
    PaintBoxes = {nullptr,    PaintBox1,  PaintBox2,  PaintBox3,  PaintBox4,  PaintBox5,
                  PaintBox6,  PaintBox7,  PaintBox8,  PaintBox9,  PaintBox10, PaintBox11,
                  PaintBox12, PaintBox13, PaintBox14, PaintBox15, PaintBox16};
    // Arrows[i + 1] is looked up by the name in kPathwayArrows[i], so the list order fixes each
    // button's index.
    for (std::size_t i = 0; i < kPathwayArrows.size(); ++i)
        Arrows[i + 1] = findChild<BitButton*>(QLatin1String(kPathwayArrows[i].name));

    // TimerPar blinks the current step's widgets every 500 ms and Timerfle blinks the prompt every
    // 300 ms, and both start here; TimerSlide ticks every 30 ms for the panel slide.
    TimerPar = MakeTimer(this, "TimerPar", 500, &TFlomce::TimerParTimer);
    Timerfle = MakeTimer(this, "Timerfle", 300, &TFlomce::TimerfleTimer);
    TimerSlide = MakeTimer(this, "TimerSlide", 30, &TFlomce::TimerSlideTimer);
    TimerPar->start();
    Timerfle->start();

    connect(BitFleIz, &QPushButton::clicked, this, &TFlomce::BitFleIzClick);
    connect(BitFleDe, &QPushButton::clicked, this, &TFlomce::BitFleDeClick);
    connect(BitRetro, &QPushButton::clicked, this, &TFlomce::BitRetroClick);
    connect(BotCerrar, &QPushButton::clicked, this, &TFlomce::BotCerrarClick);
    // Every arrow button goes to the same handler, which tells them apart by object name.
    for (std::size_t n = 1; n < Arrows.size(); ++n) {
        BitButton* arrow = Arrows[n];
        connect(arrow, &QPushButton::clicked, this, [this, arrow] { BitFleESO1Click(arrow); });
    }
    for (std::size_t n = 1; n < PaintBoxes.size(); ++n) {
        PaintBox* box = PaintBoxes[n];
        // Each paint box paints a white-to-green gradient over its whole rect.
        connect(box, &PaintBox::paint, box, [box](QPainter& canvas) {
            DrawVerticalGradient(canvas, box->rect(), kWhite, kGreen);
            canvas.setBrush(Qt::NoBrush);
        });
    }
    // The explanation lists: a text whose first two characters are blanks is red; a text that
    // starts with "-" gets the bullet icon at (left + 2, top) and its text from the second
    // character at (left + 20, top); any other text is written whole at (left, top).
    for (QListWidget* list : {ListExplica, ListBit}) {
        list->setItemDelegate(new BulletLineDelegate({.detailColour = kRed,
                                                      .bulletLeft = 2,
                                                      .bulletTextLeft = 20,
                                                      .plainTextLeft = 0,
                                                      .itemChars = ListWidth,
                                                      .rightInset = 1,
                                                      .rowHeight = list == ListExplica ? 20 : 18},
                                                     list));
    }

    // FormCreate runs only after the arrows, timers and delegates exist, since it draws their
    // icons and fills the lists.
    FormCreate();
}

TFlomce::~TFlomce()
{
}

// Finds a widget by object name, or returns null when no child has that name.
QWidget* TFlomce::component(const char* name) const { return findChild<QWidget*>(QLatin1String(name)); }

void TFlomce::FormCreate()
{
    ApplyWindowFrame(this, WindowKind::TFlomce);
    // The explanation panel is fixed at one position and raised above the diagram.
    PanelEx->move(192, 216);
    PanelEx->raise();
    SetBackgroundColour(PanelEx, kLightYellow);
    DiagramStep = 0;
    // 9 is the last row of DiagramStepElements, the step at which the whole diagram shows.
    LastDiagramStep = 9;
    BlinkCount = 0;
    // The back-step button starts disabled, since step 0 has nothing before it.
    BitFleIz->setEnabled(false);

    LabelLOMCE->setFont([f = LabelLOMCE->font()]() mutable {
        f.setPointSize(12);
        return f;
    }());
    // LabelLOMCE2 takes LabelLOMCE's font after it has been set to 12 points.
    LabelLOMCE2->setFont(LabelLOMCE->font());
    SetTextColour(LabelLOMCE, kMaroon);
    QFont prompt = LabelFle->font();
    prompt.setPointSize(10);
    LabelFle->setFont(prompt);
    SetTextColour(LabelFle, kMaroon);
    for (QLabel* l : findChildren<QLabel*>()) l->setTextFormat(Qt::PlainText);

    // The order matters: the pictures come first, and the captions must hold their texts before
    // keepCaptionsClear measures them; ExplainStep(50) is step 0's text.
    drawPictures();
    setCaptions();
    keepCaptionsClear();
    ExplainStep(50);
}

void TFlomce::drawPictures()
{
    const QColor infoTop(0xFF, 0xC8, 0x50), infoBottom(0xE0, 0x60, 0x10);
    const QColor subjectTop(0x80, 0xC8, 0xFF), subjectBottom(0x10, 0x50, 0xC0);
    for (std::size_t n = 1; n < Arrows.size(); ++n) {
        const PathwayArrow& a = kPathwayArrows[n - 1];
        // Among the pathway arrows, only BitBas2 points right; subject arrows are blue and info
        // arrows are orange.
        const bool right = QLatin1String(a.name) == QLatin1String("BitBas2");
        Arrows[n]->setIcon(a.list.subjects ? arrowIcon(subjectTop, subjectBottom, 0)
                                           : arrowIcon(infoTop, infoBottom, right ? 90 : 0));
        // The caption text is cleared so that only the icon shows.
        Arrows[n]->setText(QString());
    }
    const QColor stepTop(0xB0, 0xF0, 0xA0), stepBottom(0x20, 0x90, 0x20);
    // The step arrows point left and right; the back button points left.
    BitFleIz->setIcon(arrowIcon(stepTop, stepBottom, -90));
    BitFleDe->setIcon(arrowIcon(stepTop, stepBottom, 90));
    BitRetro->setIcon(arrowIcon(infoTop, infoBottom, -90));
    for (ImageBox* wall : {ImageMuro1, ImageMuro2}) wall->setPicture(wallPicture(wall->size()));
    // The lines that join stages.
    for (QFrame* line : findChildren<QFrame*>(QRegularExpression(QStringLiteral("^Shape\\d$")))) {
        line->setFrameShape(QFrame::NoFrame);
        SetBackgroundColour(line, kStageLineColour);
    }
}

void TFlomce::setCaptions()
{
    LabelLOMCE->setText(infoCaption(42));
    LabelFle->setText(infoCaption(43));
    // These two texts are kept for later use by ExplainStep and ShowSubjectList.
    ContinueText = infoCaption(44);
    SubjectListTitle = infoCaption(45);
    Label30->setText(infoCaption(46));
    LabelBach2->setText(infoCaption(47));
    LabelBach3->setText(UIText(86));
    LabelBach4->setText(UIText(98));
    LabelEva1->setText(infoCaption(48));
    LabelEva2->setText(infoCaption(48));
    LabelLOMCE2->setText(infoCaption(49));
    LabelMej1->setText(infoCaption(51));
    LabelMej2->setText(infoCaption(52));
    LabelFPB1->setText(infoCaption(53));
    LabelFPB2->setText(infoCaption(53));
    for (int n = 1; n <= 40; ++n) ButtonHints[std::size_t(n)] = infoCaption(n);

    LabelIti1->setText(T(92));
    LabelBach1->setText(T(92));
    LabelIti2->setText(T(97));
    LabelIti3->setText(T(100));
    LabelIti4->setText(T(104));
    LabelIti5->setText(T(105));
    LabelIti6->setText(T(99));
    LabelFPGS->setText(T(47));
    LabelFPGM->setText(T(113));
    Label29->setText(T(88));
    for (QLabel* l : {Label8, Label9, Label10}) l->setText(T(2));
    BitRetro->setText(T(82));
    BotCerrar->setText(T(13));
    setWindowTitle(LabelLOMCE->text());
    // The evaluation captions sit on their walls on a pale ground, as wide as their text.
    for (QLabel* l : {LabelEva1, LabelEva2}) {
        SetBackgroundColour(l, kEvaluationGround);
        l->setContentsMargins(4, 0, 4, 0);
        // The width comes from sizeHint after the margins have been set, so the ground hugs the
        // text plus 4 px on each side.
        l->resize(l->sizeHint().width(), l->height());
    }
}

// Where a label's text is drawn, in its parent's coordinates.
QRect TFlomce::captionRect(const QLabel* label)
{
    // Uses the label's contents rect, alignment and wrap, so the result is the area the text
    // covers rather than the whole label, moved into the parent's coordinates.
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    return label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text()).translated(label->pos());
}

// Once the whole diagram shows, no line or arrow is drawn over a caption: the lines that join
// stages begin below (or end above) the names they would cross, and the evaluation captions,
// whose pale ground covers the lines, move along their walls off the arrows.
void TFlomce::keepCaptionsClear()
{
    // Only direct children of Paneliti are compared, so labels and lines inside nested widgets are
    // not considered.
    const QList<QLabel*> labels = Paneliti->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    static const QRegularExpression shapeName(QStringLiteral("^Shape\\d$"));
    for (QFrame* line : Paneliti->findChildren<QFrame*>(shapeName, Qt::FindDirectChildrenOnly)) {
        const QRect g = line->geometry();
        int top = g.top(), bottom = g.bottom();
        for (const QLabel* l : labels) {
            // Labels that fill their own background, and empty labels, are skipped.
            if (l->autoFillBackground() || l->text().isEmpty()) continue;
            const QRect text = captionRect(l);
            if (!text.intersects(g)) continue;
            // Text above the line's centre pushes the line's top to 4 px below the text; otherwise
            // the text pulls the line's bottom to 4 px above it. For example, a line spanning y
            // 100..200 crossed by text spanning 90..110 starts at 114.
            if (text.center().y() < g.center().y())
                top = std::max(top, text.bottom() + 4);
            else
                bottom = std::min(bottom, text.top() - 4);
        }
        // The line keeps at least 1 px of height.
        line->setGeometry(g.left(), top, g.width(), std::max(1, bottom - top + 1));
    }
    constexpr int kSpace = 4;
    const std::pair<QLabel*, QWidget*> walls[] = {{LabelEva1, ImageMuro1},
                                                  {LabelEva2, ImageMuro2}};
    for (const auto& [label, wall] : walls) {
        const QRect g = label->geometry();
        // The stretches of the wall that no arrow at the caption's height covers.
        std::vector<std::pair<int, int>> free{{wall->x(), wall->geometry().right() + 1}};
        for (std::size_t n = 1; n < Arrows.size(); ++n) {
            const QRect a = Arrows[n]->geometry();
            // Only arrows that overlap the caption's rows cut the wall.
            if (a.top() > g.bottom() || a.bottom() < g.top()) continue;
            std::vector<std::pair<int, int>> rest;
            for (const auto& [from, to] : free) {
                // An arrow splits a stretch into the part before it and the part after it; for
                // example, a wall 0..300 with an arrow at 100..127 leaves {0, 100} and {128, 300}.
                if (a.left() > from) rest.push_back({from, std::min(to, a.left())});
                if (a.right() + 1 < to) rest.push_back({std::max(from, a.right() + 1), to});
            }
            free = rest;
        }
        // The place nearest to the design's where the caption fits with room on either side.
        int best = g.x(), shift = INT_MAX;
        for (const auto& [from, to] : free) {
            // lo and hi bound the caption's x so that it keeps 4 px of room on each side within
            // the stretch.
            const int lo = from + kSpace, hi = to - kSpace - g.width();
            if (hi < lo) continue;
            // Clamping gives the nearest position in this stretch; the stretch with the smallest
            // shift wins.
            const int x = std::clamp(g.x(), lo, hi);
            if (std::abs(x - g.x()) < shift) {
                shift = std::abs(x - g.x());
                best = x;
            }
        }
        // If no stretch fits the caption, best stays at g.x() and the caption does not move.
        label->move(best, g.y());
    }
}

// ---- Steps --------------------------------------------------------------------------------------

void TFlomce::ExplainStep(int code)
{
    QStringList lines = section(InfoLines, InfoLineCount, code);
    // A blank line follows the text, and then, except at the last step, the continue prompt
    // indented by seven blanks.
    lines << QString();
    if (DiagramStep != LastDiagramStep) lines << QString(7, QLatin1Char(' ')) + ContinueText;
    fillList(ListExplica, lines);
}

void TFlomce::ShowDiagramStep(int step)
{
    // Steps 0..8 use sections 50..58.
    if (step >= 0 && step <= 8) ExplainStep(50 + step);
    if (step == 9) {
        ExplainStep(59);
        for (QWidget* w : findChildren<QWidget*>()) {
            const bool shape = w->objectName().startsWith(QLatin1String("Shape"));
            const auto* meta = w->metaObject();
            // Comparing metaObjects matches only the exact classes, not subclasses; widgets
            // without an object name stay as they are.
            if (shape || meta == &BitButton::staticMetaObject || meta == &ImageBox::staticMetaObject ||
                meta == &QLabel::staticMetaObject)
                if (!w->objectName().isEmpty()) w->setVisible(true);
        }
        // The arrows take hints 1..40; the step buttons and the back button 41..43 (empty).
        for (std::size_t n = 1; n < Arrows.size(); ++n) Arrows[n]->setToolTip(PlainToolTip(ButtonHints[n]));
        BitFleDe->setToolTip(ButtonHints[41]);
        BitFleIz->setToolTip(ButtonHints[42]);
        BitRetro->setToolTip(ButtonHints[43]);
    }
    // Each step restarts the blink count and the blink timer.
    BlinkCount = 0;
    TimerPar->start();
}

// Forward is disabled at the last step and back at step 0.
void TFlomce::enableStepButtons()
{
    BitFleIz->setEnabled(DiagramStep != 0);
    BitFleDe->setEnabled(DiagramStep != LastDiagramStep);
}

void TFlomce::BitFleDeClick()
{
    if (DiagramStep < LastDiagramStep) ++DiagramStep;
    // Once the student has moved forward, the prompt stops blinking and stays shown.
    Timerfle->stop();
    LabelFle->setVisible(true);
    enableStepButtons();
    ShowDiagramStep(DiagramStep);
}

void TFlomce::BitFleIzClick()
{
    // The step never goes below 0, so extra clicks only refresh step 0.
    if (DiagramStep > 0) --DiagramStep;
    enableStepButtons();
    ShowDiagramStep(DiagramStep);
}

// Each tick flips the visibility of the step's widgets. On the tick when BlinkCount is 5, the
// sixth, about 3 s in, all of them except LabelEva1 are shown and the timer stops; LabelEva1 keeps
// the state of its last flip. Names with no matching widget are skipped.
void TFlomce::TimerParTimer()
{
    const auto& row = DiagramStepElements(DiagramStep);
    for (const char* name : row)
        if (QWidget* w = component(name)) w->setVisible(w->isHidden());
    if (BlinkCount > 4) {
        for (const char* name : row)
            if (QWidget* w = component(name); w && QLatin1String(name) != QLatin1String("LabelEva1"))
                w->setVisible(true);
        TimerPar->stop();
    }
    ++BlinkCount;
}

// After 21 ticks, about 6.3 s at 300 ms, the prompt stays visible.
void TFlomce::TimerfleTimer()
{
    ++PromptBlinkCount;
    LabelFle->setVisible(LabelFle->isHidden());
    if (PromptBlinkCount >= 21) {
        Timerfle->stop();
        LabelFle->setVisible(true);
    }
}

// ---- Pathway panels -----------------------------------------------------------------------------

void TFlomce::ShowInfoList(int code) { fillList(ListBit, section(InfoLines, InfoLineCount, code)); }

// The title line comes first, with one leading blank, then the first section; a second section
// follows after a blank line only when its code is not 0.
void TFlomce::ShowSubjectList(int code, int secondCode)
{
    QStringList lines{QLatin1Char(' ') + SubjectListTitle};
    lines << section(SubjectInfoLines, SubjectInfoLineCount, code);
    if (secondCode != 0) {
        lines << QString();
        lines << section(SubjectInfoLines, SubjectInfoLineCount, secondCode);
    }
    fillList(ListBit, lines);
}

void TFlomce::BitFleESO1Click(QWidget* arrow)
{
    // The panel is sent to 0 before its content changes and to 1 afterwards; a button name missing
    // from kPathwayArrows returns after the first call.
    SlidePanel(TimerSlide, Slide, PanelEx, 0);
    ListBit->setVisible(true);
    // grid gives way to ListBit while an arrow's list shows.
    grid->setVisible(false);
    const QString name = arrow ? arrow->objectName() : QString();
    const auto it = std::find_if(kPathwayArrows.begin(), kPathwayArrows.end(),
                                 [&](const PathwayArrow& a) { return name == QLatin1String(a.name); });
    if (it == kPathwayArrows.end()) return;
    if (it->list.subjects)
        ShowSubjectList(it->list.code, it->list.secondCode);
    else
        ShowInfoList(it->list.code);
    SlidePanel(TimerSlide, Slide, PanelEx, 1);
}

// Each tick is handed to SlideTimerTick with the same timer, state and panel that SlidePanel used.
void TFlomce::TimerSlideTimer() { SlideTimerTick(TimerSlide, Slide, PanelEx); }

// Jumps to the full diagram without changing DiagramStep, so the step buttons keep their state.
void TFlomce::BotCerrarClick()
{
    PanelEx->hide();
    TimerPar->stop();
    ShowDiagramStep(LastDiagramStep);
}

// ---- Opening and leaving ------------------------------------------------------------------------

void TFlomce::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only a show made by the program resets the explanation to step 0.
    if (!event->spontaneous()) FormActivate();
}

void TFlomce::FormActivate() { ExplainStep(50); }

// Goes to the Form2 window when it exists; otherwise it leaves the section.
void TFlomce::BitRetroClick()
{
    if (QWidget* form2 = WindowOf(WindowId::Form2))
        ShowInstead(this, form2);
    else
        ReturnFromSection(this);
}

// The close is accepted only after a failed startup or while the window is hidden; in every other
// case it acts as the back button.
void TFlomce::closeEvent(QCloseEvent* event)
{
    if (StartupFailed || isHidden()) {
        event->accept();
        return;
    }
    event->ignore();
    BitRetroClick();
}

}  // namespace tavrino
