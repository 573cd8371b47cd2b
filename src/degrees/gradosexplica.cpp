// The explanation panel of the degrees window: a diagram of university studies whose white
// covers are wiped away one step at a time while a sentence grows under it.
#include "degrees/gradosexplica.h"

#include "shared/colours.h"
#include "shared/data/programsettings.h"
#include "shared/data/uitexts.h"
#include "shared/drawing.h"
#include "widgets/bitbutton.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace tavrino {

namespace {

// The width the sentence is laid out in; the label uncovers it from the left as it grows.
constexpr int kSentenceWidth = 602;
// The arrows between the steps: an orange fill with a navy outline.
constexpr std::uint32_t kArrowFill = 0xE0A040;

// Paints its text word-wrapped into the fixed kSentenceWidth rather than into its own width, and
// clips to its own rect, so the wrapping never changes while the label is narrower: widening the
// label only uncovers lines that are already laid out, from the left.
class SentenceLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setClipRect(rect());
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRect(0, 0, kSentenceWidth, height()),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text());
    }
};

enum class Arrow { Right, Down };

// A blue arrow filling a box of the given size.
QPixmap arrowPicture(QSize size, Arrow direction)
{
    // The pixmap starts transparent so only the arrow shape covers what lies under the image box.
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    QPainterPath path;
    if (direction == Arrow::Right) {
        // The head is at most 90% of the height and half the width. For example, a 40×20 box gives
        // head = min(18, 20) = 18, so the shaft, from 30% to 70% of the height, runs to x = 22 and
        // the point sits at the middle of the right edge.
        const qreal head = std::min(h * 0.9, w * 0.5);
        path.moveTo(0, h * 0.3);
        path.lineTo(w - head, h * 0.3);
        path.lineTo(w - head, 0);
        path.lineTo(w, h / 2);
        path.lineTo(w - head, h);
        path.lineTo(w - head, h * 0.7);
        path.lineTo(0, h * 0.7);
    } else {
        // The same shape turned downwards: the head is limited by the width and half the height,
        // and the point is at the middle of the bottom edge.
        const qreal head = std::min(w * 0.9, h * 0.5);
        path.moveTo(w * 0.3, 0);
        path.lineTo(w * 0.3, h - head);
        path.lineTo(0, h - head);
        path.lineTo(w / 2, h);
        path.lineTo(w, h - head);
        path.lineTo(w * 0.7, h - head);
        path.lineTo(w * 0.7, 0);
    }
    path.closeSubpath();
    p.setPen(QPen(toQColor(kNavy), 1));
    p.setBrush(toQColor(kArrowFill));
    p.drawPath(path);
    return pm;
}

// One row per value of ExplanationStep; TimergradoTimer reads the row of the current step on every
// tick.
struct ExplanationStepRow {
    std::array<int, 2> clear;  // covers whose width the step sets to 0 first (0 = none)
    // False: the sentence is set on the step's first tick and the wipe stops there, so the cover
    // moves by one tick's worth only. True: the wipe goes on until the cover's width is 0, and
    // only then does the sentence appear.
    bool waits;
    int panel;                    // cover wiped (0 = none)
    std::array<int, 2> sentence;  // texts of the sentence (0 = none)
};

// Rows 0 to 2 change the sentence while cover 1 barely moves, and row 3 then wipes it fully. Row 4
// also clears covers 1 and 2. Row 9 only clears cover 7 and ends the sequence before any panel is
// used, so its panel 0, the null slot of PanelMueve, is never touched.
constexpr std::array<ExplanationStepRow, 10> kExplanationSteps{{
    {{0, 0}, false, 1, {539, 0}},
    {{0, 0}, false, 1, {540, 0}},
    {{0, 0}, false, 1, {541, 542}},
    {{0, 0}, true, 1, {543, 0}},
    {{1, 2}, true, 3, {544, 0}},
    {{3, 0}, true, 4, {545, 0}},
    {{4, 0}, true, 5, {546, 0}},
    {{5, 0}, true, 6, {547, 0}},
    {{6, 0}, true, 7, {548, 549}},
    {{7, 0}, false, 0, {0, 0}},
}};

// A 0 leaves that text out; with both given, they are joined by one space. For example, (541, 542)
// gives text 541, a space, then text 542.
QString joinedTexts(int a, int b)
{
    QString s = a ? QString(UIText(a)) : QString();
    if (b)
        s += QStringLiteral(" ") + UIText(b);
    return s;
}

}  // namespace

DegreesExplanation::DegreesExplanation(QWidget* window) : QObject(window)
{
    PanelGradosT = new Panel(window);
    Ui::PanelGradosT::setupUi(PanelGradosT);
    PanelGradosT->hide();
    // Slot 0 is null so the cover numbers in kExplanationSteps, 1 to 7, index this array directly.
    PanelMueve = {nullptr,
                  PanelMueve1,
                  panelmueve2,
                  Panelmueve3,
                  Panelmueve4,
                  Panelmueve5,
                  Panelmueve6,
                  Panelmueve7};
    // Keeps each cover's designed geometry so open() can put back covers that an earlier visit
    // wiped to zero width.
    for (std::size_t c = 1; c < PanelMueve.size(); ++c)
        coverDesign_[c] = PanelMueve[c]->geometry();
    LabelGTexto = new SentenceLabel(PanelGradosT);
    LabelGTexto->setObjectName(QStringLiteral("LabelGTexto"));
    LabelGTexto->setTextFormat(Qt::PlainText);
    // The label starts 0 wide, so no sentence shows until Timerfrase widens it.
    LabelGTexto->setGeometry(22, 390, 0, 110);
    for (ImageBox* arrow : {ImageG2, ImageG3, ImageG4, ImageG6, ImageG7, ImageG8})
        arrow->setPicture(arrowPicture(arrow->size(), Arrow::Right));
    ImageG5->setPicture(arrowPicture(ImageG5->size(), Arrow::Down));
    BotAvanza->setIcon(QIcon(arrowPicture(QSize(36, 24), Arrow::Right)));
    BotAvanza->setIconSize(QSize(36, 24));
    Timergrado = new QTimer(this);
    Timergrado->setObjectName(QStringLiteral("Timergrado"));
    // Both timers tick every 10 ms. The wipe moves a cover 1 px per tick (3 px on step 7) and the
    // sentence grows 2 px per tick.
    Timergrado->setInterval(10);
    Timerfrase = new QTimer(this);
    Timerfrase->setObjectName(QStringLiteral("Timerfrase"));
    Timerfrase->setInterval(10);

    connect(Timergrado, &QTimer::timeout, this, &DegreesExplanation::TimergradoTimer);
    connect(Timerfrase, &QTimer::timeout, this, &DegreesExplanation::TimerfraseTimer);
    connect(BotAvanza, &QPushButton::clicked, this, &DegreesExplanation::BotAvanzaClick);
    connect(BotAcabarG, &QPushButton::clicked, this, &DegreesExplanation::BotAcabarGClick);
}

// Called from every open(), so captions, colours and fonts are set again on each visit.
void DegreesExplanation::setExplanationCaptions()
{
    const struct {
        QLabel* label;
        int a, b;
    } captions[] = {
        {LabelG0, 502, 0},  {LabelG1, 522, 0},
        {LabelG2, 670, 664}, {LabelG3, 667, 665},
        {LabelG8, 551, 0},  {LabelG11, 668, 664},
        {LabelG12, 669, 665}, {LabelG5, 550, 0},
        {LabelG10, 550, 0}, {LabelGT, 671, 0},
        {LabelG9, 485, 0},  {LabelG4, 552, 0},
        {LabelG7, 666, 665}, {LabelG6, 466, 0},
    };
    // Plain text, so any markup characters in the texts are shown as they are.
    for (const auto& c : captions) {
        c.label->setTextFormat(Qt::PlainText);
        c.label->setText(joinedTexts(c.a, c.b));
    }
    BotAcabarG->setText(UIText(222));

    // The diagram on white, its covers white and flat; titles larger.
    for (Panel* p : PanelMueve)
        if (p) {
            // White covers on the white PanelGrado hide the parts of the diagram under them until
            // they are wiped.
            p->setColour(toQColor(kWhite));
            p->setFrameShape(QFrame::NoFrame);
        }
    PanelGrado->setColour(toQColor(kWhite));
    auto setSize = [](QLabel* l, int size, bool bold) {
        QFont f = l->font();
        f.setPointSize(size);
        f.setBold(bold);
        l->setFont(f);
    };
    setSize(LabelG0, 16, true);
    for (QLabel* l : {LabelG1, LabelG8, LabelG5,
                      LabelG10, LabelGT})
        setSize(l, 14, true);
    setSize(LabelG4, 9, true);
    setSize(LabelGTexto, 14, true);
    SetTextColour(LabelGTexto, kMaroon);
}

void DegreesExplanation::open()
{
    // Fills the whole parent window, whatever its current size.
    PanelGradosT->setGeometry(PanelGradosT->parentWidget()->rect());
    PanelGradosT->show();
    PanelGradosT->raise();
    ImageGrados->setGeometry(PanelGradosT->rect());
    // The background gradient is painted anew at the image box's current size on each open.
    QPixmap background(ImageGrados->size());
    {
        QPainter p(&background);
        DrawVerticalGradient(p, background.rect(), kWhite, ColourGradient);
    }
    ImageGrados->setPicture(background);

    // Re-enabled here because the last step disables it.
    BotAvanza->setEnabled(true);
    setExplanationCaptions();
    // Every visit follows the sequence from the start: the wiped covers come back.
    for (std::size_t c = 1; c < PanelMueve.size(); ++c)
        PanelMueve[c]->setGeometry(coverDesign_[c]);
    // The first Timergrado tick runs step 0, which does not wait, so it sets the sentence again,
    // narrows the label back to 0 and starts it growing, even if the last visit left the label
    // fully widened.
    ExplanationStep = 0;
    LabelGTexto->setText(UIText(539));
    Timergrado->start();
}

void DegreesExplanation::stopTimers()
{
    Timergrado->stop();
    Timerfrase->stop();
}

void DegreesExplanation::TimergradoTimer()
{
    if (ExplanationStep < 0 || ExplanationStep > 9)
        return;
    const ExplanationStepRow& step = kExplanationSteps[std::size_t(ExplanationStep)];
    // Clearing a cover sets only its width to 0; its position stays where the wipe left it.
    for (int c : step.clear)
        if (c)
            PanelMueve[std::size_t(c)]->resize(0, PanelMueve[std::size_t(c)]->height());
    // At the last step the button is disabled and the timer stops after the clears; no sentence is
    // set.
    if (ExplanationStep == 9) {
        BotAvanza->setEnabled(false);
        Timergrado->stop();
        return;
    }
    RevealExplanationStep(step.waits, PanelMueve[std::size_t(step.panel)],
                          joinedTexts(step.sentence[0], step.sentence[1]));
}

void DegreesExplanation::RevealExplanationStep(bool waits, Panel* panel, const QString& sentence)
{
    // Once the sentence is started, Timergrado stops, so the cover moves only on this tick until
    // BotAvanza restarts the timer for the next step.
    if (!waits || panel->width() == 0) {
        Timergrado->stop();
        LabelGTexto->setText(sentence);
        LabelGTexto->resize(0, LabelGTexto->height());
        Timerfrase->start();
    }
    // Step 7 wipes 3 px per tick instead of 1. For example, a 300-px cover takes 100 ticks rather
    // than 300.
    const int s = ExplanationStep == 7 ? 3 : 1;
    // Moving right by the same amount it shrinks keeps the cover's right edge fixed, so the
    // diagram is uncovered from the left. The width is floored at 0.
    panel->move(panel->x() + s, panel->y());
    panel->resize(std::max(panel->width() - s, 0), panel->height());
}

void DegreesExplanation::TimerfraseTimer()
{
    LabelGTexto->resize(LabelGTexto->width() + 2, LabelGTexto->height());
    // Starting from 0 and growing by 2, the width passes 600 at 602, which is exactly
    // kSentenceWidth, so the whole laid-out sentence is then visible.
    if (LabelGTexto->width() > 600)
        Timerfrase->stop();
}

// Only the button limits the step: it is disabled at step 9, and TimergradoTimer ignores any step
// outside 0 to 9.
void DegreesExplanation::BotAvanzaClick()
{
    Timergrado->start();
    ++ExplanationStep;
}

// Both timers stop, so a half-wiped cover stays as it is until open() restores every cover.
void DegreesExplanation::BotAcabarGClick()
{
    Timergrado->stop();
    Timerfrase->stop();
    PanelGradosT->hide();
    BotAvanza->setEnabled(true);
}

}  // namespace tavrino
