#pragma once
// Pictures of windows for looking at them: saved only when TAVRINO_SHOTS names a folder.
#include "controls.h"
#include "frame/frame.h"

#include <QCoreApplication>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace tavrino::test {

// Saves the client area of w as <TAVRINO_SHOTS>/<name>.png as it stands.
inline void saveClientShot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("TAVRINO_SHOTS");
    if (dir.isEmpty())
        return;
    QCoreApplication::processEvents();
    FrameClient(w)->grab().save(dir + "/" + name + ".png");
}

// The same once its sliding panel has stopped (at most steps ticks of TimerSlide).
template <class Form>
void saveShot(Form* w, const QString& name, int steps = 100)
{
    if (qEnvironmentVariable("TAVRINO_SHOTS").isEmpty())
        return;
    for (int i = 0; i < steps && control<QTimer>(w, "TimerSlide")->isActive(); ++i)
        w->TimerSlideTimer();
    saveClientShot(w, name);
}

}  // namespace tavrino::test
