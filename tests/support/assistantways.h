#pragma once
// The assistant's ways to its section buttons, as the user takes them: a stage, its tour of
// three texts, then the arrow whose helicopter brings the buttons in.
#include "controls.h"
#include "shell/asistente.h"

#include <QList>
#include <QStringList>
#include <QTimer>

namespace tavrino::test {

struct AssistantWay {
    const char* arrow;
    bool eso;
    QStringList buttons;
};

inline const QList<AssistantWay>& AssistantWays()
{
    static const QList<AssistantWay> ways = {
        {"Image2", true, {"BGarantia", "BDejar", "BotDiversi"}},
        {"Image3", true, {"BtGM", "Biti", "CatTit"}},
        {"Image4", true, {"BcBachi", "BotProfe"}},
        {"Image6", false, {"BotFP", "BotFP2"}},
        {"Image7", false, {"BFpTitGsAsis", "BiCar", "CatTitB", "BitiB"}},
        {"Image8", false, {"BConsejoAsis", "BotProfeB"}},
    };
    return ways;
}

// The way to a section button; nullptr for a name that no arrow leads to.
inline const AssistantWay* AssistantWayTo(const QString& button)
{
    for (const AssistantWay& way : AssistantWays())
        if (way.buttons.contains(button)) return &way;
    return nullptr;
}

// Slides the chosen stage's yellow panel in and plays its three texts to their end: the
// stage's three arrows show.
inline void RunAssistantTour(TForm5* assistant, bool eso)
{
    QTimer* slide = control<QTimer>(assistant, "TimerComienzo");
    for (int i = 0; i < 200 && slide->isActive(); ++i) assistant->TimerComienzoTimer();
    QTimer* texts = control<QTimer>(assistant, eso ? "TimerMueTexFleESO" : "TimerMueTexFleBACHI");
    for (int i = 0; i < 2000 && texts->isActive(); ++i)
        eso ? assistant->TimerMueTexFleESOTimer() : assistant->TimerMueTexFleBACHITimer();
}

// Clicks an arrow and flies its helicopter to the end; false when the arrow does not show.
inline bool FlyAssistantArrow(TForm5* assistant, const char* arrow, bool eso)
{
    if (!Press(assistant, arrow)) return false;
    QTimer* flight = control<QTimer>(assistant, eso ? "TimerVuela" : "TimerVuela2");
    for (int i = 0; i < 100 && flight->isActive(); ++i)
        eso ? assistant->TimerVuelaTimer() : assistant->TimerVuela2Timer();
    return true;
}

// On the shown assistant, brings a section button in the way the user does (its stage, the
// tour, the arrow); true when the button then shows.
inline bool RevealAssistantButton(TForm5* assistant, const QString& button)
{
    QWidget* b = control(assistant, qPrintable(button));
    if (b->isVisible()) return true;
    const AssistantWay* way = AssistantWayTo(button);
    if (!way) return false;
    if (!control(assistant, way->eso ? "PanelEso" : "PanelBachi")->isVisible() &&
        !Press(assistant, way->eso ? "BotEso" : "BotBachi"))
        return false;
    RunAssistantTour(assistant, way->eso);
    return FlyAssistantArrow(assistant, way->arrow, way->eso) && b->isVisible();
}

}  // namespace tavrino::test
