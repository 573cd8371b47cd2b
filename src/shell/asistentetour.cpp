// The assistant's tour: the welcome text on the start screen, a stage's yellow panel sliding
// in with its three texts beside their blinking arrows, and the helicopter an arrow sends
// towards the buttons of its branch of studies.
#include "shell/asistente.h"

#include "widgets/imagebox.h"
#include "widgets/panel.h"

#include <QLabel>
#include <QTimer>
#include <array>
#include <cstdlib>
#include <vector>

namespace tavrino {

namespace {

// ScrollTourText moves a text only once ScrollCounter is above 5, so a new text stands still for
// five ticks and starts moving on the sixth.
constexpr int kTextPause = 5;   // ticks a stage text stands before it scrolls
constexpr int kBlinkTicks = 3;  // ticks between two blinks of an arrow
// fly stops once FlyCount is above 25, so the helicopter moves 26 times: with dx 4 that is 104
// pixels to the right.
constexpr int kFlightTicks = 25;

// A label sized to its text (a text that scrolls through a yellow panel).
void setSizedText(QLabel* label, const QString& text)
{
    // An unchanged text keeps its size; an empty text is set and resized on every call.
    if (label->text() == text && !text.isEmpty()) return;
    label->setText(text);
    label->adjustSize();
}

}  // namespace

// ---- Welcome text -------------------------------------------------------------------------------

void TForm5::TimerMueTexBotBACHITimer()
{
    // Only the welcome phase scrolls the start text; in any other phase this timer stops itself
    // and TourPhase goes back to 0.
    if (TourPhase == kWelcomePhase) {
        setSizedText(Textoinicio, TourTexts[kWelcomeText]);
        ScrollStartText();
        return;
    }
    TimerMueTexBotBACHI->stop();
    TourPhase = 0;
}

void TForm5::ScrollStartText()
{
    Textoinicio->move(Textoinicio->x(), Textoinicio->y() - ScrollStep);
    const int top = Textoinicio->y();
    // The text returns to TextRestartTop once all of it has gone above the top edge: with a height
    // of 40, a y of -40 restarts it, but a y of -39 does not.
    if (top <= 0 && std::abs(top) >= Textoinicio->height()) Textoinicio->move(Textoinicio->x(), TextRestartTop);
}

// ---- Choosing a stage ---------------------------------------------------------------------------

void TForm5::chooseStage(Panel* stage, Panel* other, Panel* yellow, std::uint8_t& pending,
                         std::uint8_t& otherPending)
{
    stage->show();
    other->hide();
    PInicio->hide();
    // Every tour timer stops first, so a tour still running on either stage ends before this one
    // begins.
    StopTourTimers();
    FirstActivation = 0;
    pending = 1;
    otherPending = 0;  // the other stage is hidden: its tour no longer waits
    yellow->show();
    TimerComienzo->start();
}

void TForm5::L41Click() { chooseStage(PanelEso, PanelBachi, Panel1, EsoTourPending, BachiTourPending); }
void TForm5::Lb1Click() { chooseStage(PanelBachi, PanelEso, Panel5, BachiTourPending, EsoTourPending); }
// The tiled pictures choose the same stages as their labels.
void TForm5::TiledBitmap2Click() { L41Click(); }
void TForm5::TiledBitmap1Click() { Lb1Click(); }

void TForm5::TimerComienzoTimer()
{
    struct Stage {
        std::uint8_t& pending;
        Panel* picture;
        Panel* yellow;
        QLabel* text;
        QTimer* textTimer;
    };
    // pending is a reference to the form's flag, so clearing s.pending ends the wait of that
    // stage's tour; chooseStage leaves only the chosen stage pending.
    const Stage stages[] = {
        {EsoTourPending, p4, Panel1, texto4, TimerMueTexFleESO},
        {BachiTourPending, Pb, Panel5, TextoBa, TimerMueTexFleBACHI},
    };
    for (const Stage& s : stages) {
        if (!s.pending) continue;
        s.picture->show();
        // Each tick slides the yellow panel left by 2 * ScrollStep until it is left of
        // PanelStartLeft; only then does the text timer start at phase 1.
        if (s.yellow->x() >= PanelStartLeft) {
            s.yellow->move(s.yellow->x() - 2 * ScrollStep, s.yellow->y());
            continue;
        }
        TimerComienzo->stop();
        // The tour starts from its first text, also after an interrupted one.
        ScrollCounter = 0;
        s.text->move(s.text->x(), TextRestartTop);
        s.text->show();
        s.textTimer->start();
        TourPhase = 1;
        s.pending = 0;
    }
}

// ---- Stage texts --------------------------------------------------------------------------------

void TForm5::TimerMueTexFleESOTimer()
{
    // A limit of 4 runs the ESO texts from TourTexts[1]; the 14 of the Bachillerato call marks the
    // second set, which starts at TourTexts[10] and uses indexes shifted by 9.
    stageTextTick(TimerMueTexFleESO, texto4, Panel1, {LabelT1, LabelT2, LabelT3}, {Image4, Image3, Image2}, 4);
}

void TForm5::TimerMueTexFleBACHITimer()
{
    stageTextTick(TimerMueTexFleBACHI, TextoBa, Panel5, {LabelT5, LabelT6, LabelT7}, {Image8, Image7, Image6}, 14);
}

void TForm5::stageTextTick(QTimer* timer, QLabel* text, Panel* yellow, const std::array<QLabel*, 3>& labels,
                           const std::array<ImageBox*, 3>& arrows, int limit)
{
    // Phases 1 to 3 are the three texts. Any other phase, such as 4 after the third text has
    // scrolled out, stops this timer and hides the yellow panel.
    if (TourPhase < 1 || TourPhase > 3) {
        timer->stop();
        TourPhase = 0;
        yellow->hide();
        return;
    }
    const std::size_t i = std::size_t(TourPhase - 1);
    // The first text is set here because ScrollTourText changes the text only after the phase has
    // advanced.
    if (TourPhase == 1) setSizedText(text, TourTexts[limit > 10 ? 10 : 1]);
    ScrollTourText(text, arrows[i], limit);
    // Each tick the yellow panel moves to the position of the label of the current text.
    yellow->move(labels[i]->pos());
    labels[i]->show();
}

void TForm5::ScrollTourText(QLabel* text, ImageBox* arrow, int limit)
{
    ++ScrollCounter;
    if (ScrollCounter > kTextPause) text->move(text->x(), text->y() - ScrollStep);
    // Every third tick toggles the arrow, which makes it blink while its text is shown.
    if (ScrollCounter % kBlinkTicks == 0) arrow->setVisible(arrow->isHidden());
    // Until the text's top passes above 0 the phase stays the same; after that the arrow stays
    // visible, and the next text starts from TextRestartTop with a new pause.
    if (text->y() >= 0) return;
    arrow->show();
    ScrollCounter = 0;
    text->move(text->x(), TextRestartTop);
    ++TourPhase;
    int offset = 0;
    // For Bachillerato (limit 14), phase 2 gives TourTexts[11] and phase 3 gives TourTexts[12],
    // with 4 as the highest phase that still sets a text.
    if (limit > 10) {
        offset = 9;
        limit -= 10;
    }
    const int index = TourPhase + offset;
    // The text changes only when the index lies inside TourTexts and the phase has not passed the
    // limit; otherwise the old text stays.
    if (TourPhase <= limit && index >= 1 && index < int(TourTexts.size())) setSizedText(text, TourTexts[std::size_t(index)]);
}

// ---- Arrows and the helicopter ------------------------------------------------------------------

void TForm5::arrowClick(int step, int dx, int dy, ImageBox* heli, QPoint start, bool eso)
{
    // This also stops TimerComienzo and the text timers, so the sliding panel and the scrolling
    // texts freeze where they are.
    StopTourTimers();
    TourStep = step;
    FlyDX = dx;
    FlyDY = dy;
    // Each flight tick moves the helicopter by FlyDX and FlyDY from this starting point.
    heli->move(start);
    // The stopped texts leave their yellow panel. Every arrow shows, each with its text: the
    // labels the tour had not reached yet show as well.
    (eso ? Panel1 : Panel5)->hide();
    for (QLabel* l : eso ? std::array<QLabel*, 3>{LabelT1, LabelT2, LabelT3}
                         : std::array<QLabel*, 3>{LabelT5, LabelT6, LabelT7})
        l->show();
    (eso ? TimerVuela : TimerVuela2)->start();
    if (eso)
        ShowEsoArrows();
    else
        ShowBachiArrows();
}

// The ESO arrows are steps 2 to 4 and fly he from p4's right edge; the Bachillerato arrows, steps
// 6 to 8, fly HeB beside their own arrow.
void TForm5::Image2Click() { arrowClick(2, 4, 0, he, {p4->width(), p4->y()}, true); }
void TForm5::Image3Click() { arrowClick(3, 4, 0, he, {p4->width(), p4->y() + p4->height() / 2}, true); }
void TForm5::Image4Click() { arrowClick(4, 4, 2, he, {p4->width(), p4->y() + p4->height() - 25}, true); }
void TForm5::Image6Click() { arrowClick(6, 4, 0, HeB, {Pb->width(), Image6->y() + 10}, false); }
void TForm5::Image7Click() { arrowClick(7, 4, 2, HeB, {Pb->width(), Image7->y()}, false); }
void TForm5::Image8Click() { arrowClick(8, 4, 2, HeB, {Pb->width(), Image8->y()}, false); }

void TForm5::fly(QTimer* timer, ImageBox* heli)
{
    ++FlyCount;
    heli->show();
    heli->move(heli->x() + FlyDX, heli->y() + FlyDY);
    // FlyCount goes back to 0 only after a flight ends, so the next flight again lasts 26 ticks.
    if (FlyCount > kFlightTicks) {
        timer->stop();
        ShowTourStep();
        FlyCount = 0;
    }
}

void TForm5::TimerVuelaTimer() { fly(TimerVuela, he); }
void TForm5::TimerVuela2Timer() { fly(TimerVuela2, HeB); }

void TForm5::ShowTourStep()
{
    std::vector<QPushButton*> buttons;
    // The TourStep that arrowClick stored chooses the buttons of the branch; any other step shows
    // nothing.
    switch (TourStep) {
    case 2: buttons = {BGarantia, BDejar, BotDiversi}; break;
    case 3: buttons = {BtGM, Biti, CatTit}; break;
    case 4: buttons = {BcBachi, BotProfe}; break;
    case 6: buttons = {BotFP, BotFP2}; break;
    case 7: buttons = {BFpTitGsAsis, BiCar, CatTitB, BitiB}; break;
    case 8: buttons = {BConsejoAsis, BotProfeB}; break;
    default: break;
    }
    for (QPushButton* b : buttons) b->show();
}

void TForm5::StopTourTimers()
{
    for (QTimer* t : {TimerVuela, TimerVuela2, TimerMueTexFleESO, TimerMueTexFleBACHI, TimerMueTexBotBACHI, TimerComienzo})
        t->stop();
}

void TForm5::ShowEsoArrows()
{
    for (ImageBox* i : {Image2, Image3, Image4}) i->show();
}

void TForm5::ShowBachiArrows()
{
    for (ImageBox* i : {Image6, Image7, Image8}) i->show();
}

}  // namespace tavrino
