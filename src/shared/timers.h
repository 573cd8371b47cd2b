#pragma once
// The windows' timers: owned by the window, named as in the form (tests find them by name),
// with their interval set, and stopped until the window starts them.
#include <QObject>
#include <QTimer>

namespace tavrino {

inline QTimer* MakeTimer(QObject* owner, const char* name, int ms)
{
    auto* t = new QTimer(owner);
    t->setObjectName(QLatin1String(name));
    t->setInterval(ms);
    return t;
}

// The same, with tick called on owner at every timeout.
template <class Owner, class Window>
QTimer* MakeTimer(Owner* owner, const char* name, int ms, void (Window::*tick)())
{
    Window* window = owner;
    QTimer* t = MakeTimer(static_cast<QObject*>(window), name, ms);
    QObject::connect(t, &QTimer::timeout, window, tick);
    return t;
}

}  // namespace tavrino
