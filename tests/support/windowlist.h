#pragma once
// The program's windows as a test over the whole window set meets them.
#include "navigation/navigation.h"
#include "shell/windowset.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <initializer_list>

namespace tavrino::test {

// The recorded window of that instance name ("form0", "Form1", ...); nullptr when there is none.
inline QWidget* WindowNamed(const QString& name)
{
    for (int i = 0; i < kWindowCount; ++i)
        if (name == QLatin1String(WindowName(WindowId(i))))
            return WindowOf(WindowId(i));
    return nullptr;
}

// The names of the windows on screen, the windows in aside (pop-ups over a section) left out.
inline QStringList VisibleWindows(std::initializer_list<WindowId> aside)
{
    QStringList shown;
    for (int i = 0; i < kWindowCount; ++i) {
        const auto id = WindowId(i);
        if (std::find(aside.begin(), aside.end(), id) != aside.end())
            continue;
        if (QWidget* w = WindowOf(id); w && w->isVisible())
            shown << QLatin1String(WindowName(id));
    }
    return shown;
}

}  // namespace tavrino::test
