#pragma once
// A panel that opens by growing from height 0, 10 pixels every tick of its window's 30 ms
// timer. Each window that slides panels keeps its own SlideState and timer.
//
//     SlidePanel(TimerSlide, slide, PanelSel, 0);   // hide before refilling
//     SlidePanel(TimerSlide, slide, PanelSel, 1);   // show and slide open
//     // TimerSlide's timeout: SlideTimerTick(TimerSlide, slide, PanelSel);
class QTimer;
class QWidget;

namespace tavrino {

struct SlideState {
    int SlideTarget = 0;
    int SlideHeight = 0;
    int SlideStep = 0;
};

// Mode 0 hides panel; mode 1 shows it at height 0 and starts timer, which grows it to the
// height it had (the height it was sliding to, when a slide is under way).
void SlidePanel(QTimer* timer, SlideState& state, QWidget* panel, int mode);
// One tick: the panel takes SlideHeight (at most the target); below the target the height
// grows by SlideStep, otherwise the timer stops and SlideHeight returns to 0.
void SlideTimerTick(QTimer* timer, SlideState& state, QWidget* panel);

}  // namespace tavrino
