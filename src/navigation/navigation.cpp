#include "navigation/navigation.h"

#include "shared/data/handover.h"
#include "shared/desktop.h"

#include <QPointer>
#include <array>

namespace tavrino {

namespace {

struct Recorded {
    QPointer<QWidget> window;
    bool standIn = false;
};

// Created on first use and shared by every call, so recording and lookup always see the same
// slots.
std::array<Recorded, kWindowCount>& windows()
{
    static std::array<Recorded, kWindowCount> w;
    return w;
}

}  // namespace

QWidget* WindowOf(WindowId id) { return windows()[std::size_t(id)].window.data(); }

void SetWindow(WindowId id, QWidget* window) { windows()[std::size_t(id)] = {window, false}; }

void SetStandIn(WindowId id, QWidget* standIn) { windows()[std::size_t(id)] = {standIn, true}; }

void ForgetWindows()
{
    for (auto& w : windows()) w = {};
}

bool IsStandIn(const QWidget* w)
{
    for (const Recorded& r : windows())
        if (r.standIn && r.window == w) return true;
    return false;
}

// A debug build aborts here; a release build only warns, and the typed caller then gets nullptr or
// skips its call.
void WrongWindowClass(const QWidget* w, const char* expected)
{
#ifndef QT_NO_DEBUG
    qFatal("Window %s is a %s, not a %s", qPrintable(w->objectName()), w->metaObject()->className(), expected);
#else
    qWarning("Window %s is a %s, not a %s: the call is not made", qPrintable(w->objectName()),
             w->metaObject()->className(), expected);
#endif
}

QString SectionNotAvailableText()
{
    return QStringLiteral("Esta sección todavía no está disponible.");
}

void ShowSectionNotAvailable() { desktop().showMessage(SectionNotAvailableText()); }

QWidget* SectionOrNotAvailable(WindowId id)
{
    QWidget* w = WindowOf(id);
    if (!w) ShowSectionNotAvailable();
    return w;
}

void ShowInstead(QWidget* from, QWidget* target)
{
    if (target) {
        target->show();
        target->raise();
        target->activateWindow();
    }
    // When from and target are the same window it stays shown rather than being shown and then
    // hidden.
    if (from && from != target) from->hide();
}

void ReturnFromSection(QWidget* section)
{
    // If the assistant window is missing, this falls back to the main window; if neither exists,
    // the section is only hidden.
    QWidget* target = AssistantActive ? WindowOf(WindowId::Form5) : nullptr;
    if (!target) target = WindowOf(WindowId::form0);
    ShowInstead(section, target);
}

}  // namespace tavrino
