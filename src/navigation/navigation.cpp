#include "navigation/navigation.h"

#include "shared/data/handover.h"
#include "shared/desktop.h"

#include <QPointer>
#include <array>

namespace tavrino {

namespace {

std::array<QPointer<QWidget>, kWindowCount>& windows()
{
    static std::array<QPointer<QWidget>, kWindowCount> w;
    return w;
}

}  // namespace

QWidget* WindowOf(WindowId id) { return windows()[std::size_t(id)].data(); }

void SetWindow(WindowId id, QWidget* window) { windows()[std::size_t(id)] = window; }

void ForgetWindows()
{
    for (auto& w : windows()) w = nullptr;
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
    if (from && from != target) from->hide();
}

void ReturnFromSection(QWidget* section)
{
    QWidget* target = AssistantActive ? WindowOf(WindowId::Form5) : nullptr;
    if (!target) target = WindowOf(WindowId::form0);
    ShowInstead(section, target);
}

}  // namespace tavrino
