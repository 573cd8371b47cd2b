#include "shared/slidepanel.h"

#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace tavrino {

void SlidePanel(QTimer* timer, SlideState& state, QWidget* panel, int mode)
{
    if (!panel)
        return;
    if (mode == 0) {
        panel->hide();
        return;
    }
    // A slide under way keeps its target: the panel's height is only part of the way there.
    if (!(timer && timer->isActive()))
        state.SlideTarget = panel->height();
    state.SlideStep = 10;
    state.SlideHeight = 0;
    panel->resize(panel->width(), 0);
    panel->show();
    if (timer)
        timer->start();
}

void SlideTimerTick(QTimer* timer, SlideState& state, QWidget* panel)
{
    if (!panel)
        return;
    // The last step stops at the target: the panel ends where it stands when it does not slide.
    panel->resize(panel->width(), std::min(state.SlideHeight, state.SlideTarget));
    if (state.SlideHeight < state.SlideTarget) {
        state.SlideHeight += state.SlideStep;
    } else {
        if (timer)
            timer->stop();
        state.SlideHeight = 0;
    }
}

}  // namespace tavrino
