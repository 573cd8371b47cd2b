#pragma once
// The whole window set over the sample data, and the questionnaires of the guidance windows
// answered through it as a user answers them: for tests that look at what answers bring up.
#include "controls.h"
#include "recordingdesktop.h"

#include "dialogs/aviso.h"
#include "guidance/formconsejo.h"
#include "guidance/itinerarios.h"
#include "guidance/profeU.h"
#include "shell/principal.h"
#include "shell/windowset.h"
#include "widgets/bitbutton.h"
#include "widgets/checklistbox.h"
#include "widgets/gradientbutton.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTableWidget>
#include <QtTest>

#include <functional>

namespace tavrino::test {

// Every window created as start-up creates them, without its pauses.
inline void StartWindowSet()
{
    StartupHooks hooks;
    hooks.create = [](WindowId w) { CreateWindow(w); };
    hooks.progress = [](int) {};
    hooks.pause = [] {};
    RunStartupSequence(hooks);
}

inline void HideEveryWindow()
{
    for (int id = 0; id < kWindowCount; ++id)
        if (QWidget* w = WindowOf(WindowId(id)))
            w->hide();
}

// Every window hidden and deleted, last created first.
inline void EndWindowSet()
{
    HideEveryWindow();
    for (int id = kWindowCount - 1; id >= 0; --id)
        DeleteWindow(WindowId(id));
    ForgetWindows();
}

// The main menu's door and zoom played to their end, tick by tick; the last tick opens the section.
inline void FinishMenuTransition()
{
    while (control<QTimer>(Window<WindowId::form0>(), "TimerPuerta")->isActive())
        Window<WindowId::form0>()->TimerPuertaTimer();
    while (control<QTimer>(Window<WindowId::form0>(), "TimerZoom")->isActive())
        Window<WindowId::form0>()->TimerZoomTimer();
}

// A click on a main-menu entry, its transition played to the end; false, and nothing done, when
// the entry does not show or cannot be clicked.
inline bool OpenFromMenu(QLabel* entry)
{
    if (!Press(entry))
        return false;
    FinishMenuTransition();
    return true;
}

inline bool OpenFromMenu(const char* label)
{
    return OpenFromMenu(control<QLabel>(Window<WindowId::form0>(), label));
}

// The answer to the name dialog: name typed, then confirmed.
inline std::function<int(QDialog&)> TypedName(const QString& name)
{
    return typeAndAnswer(name, int(kModalYes));
}

// The itineraries window's complete (or screening) questionnaire opened from its menu and
// answered row by row, rows getting different answers so that the categories rank apart.
// False when a control the way needs was not there to click.
inline bool AnswerItineraries(TForm2* w, bool screening)
{
    if (!Press(w, "botCuestio") || !Press(w, screening ? "BotCuestio3" : "BotCuestio1"))
        return false;
    auto* grid = control<QTableWidget>(w, "Gcuestio");
    if (!grid->isVisible())
        return false;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (const QTableWidgetItem* cell = grid->item(r, 1)) {
            grid->scrollToItem(cell);
            for (int k = 0; k <= r % 3; ++k)
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                  grid->visualItemRect(cell).center());
        }
    return true;
}

// The professions questionnaire from its first statement to its results: two statements
// answered Yes, the rest No, the first short statement of each page marked. step is called at
// each page of short statements.
inline bool AnswerProfessions(Tprofe* w, const std::function<void(int page)>& step = {})
{
    w->OpenForQuestionnaire();
    QCoreApplication::processEvents();
    auto* BotNo = control<QPushButton>(w, "BotNo");
    auto* BotImp = control<QPushButton>(w, "BotImp");
    auto* ListSel = control<QListWidget>(w, "ListSel");
    if (!Press(w, "BotSi"))  // the introduction
        return false;
    for (int k = 0; k < 300 && BotNo->isVisible(); ++k)
        if (!Press(k < 2 ? control<QPushButton>(w, "BotSi") : BotNo))
            return false;
    for (int page = 1; page <= 20 && !BotImp->isVisible(); ++page) {
        PressRow(ListSel, 0);
        if (step)
            step(page);
        if (!Press(w, "BotFraSig"))
            return false;
    }
    return BotImp->isVisible();
}

// The counselling window's two check lists answered (three items each) and their mean shown.
// step is called with each list's results.
inline bool AnswerCounsel(TFormCon* w, const std::function<void(QListWidget*)>& step = {})
{
    for (auto [menu, list] : {std::pair{"Menucua", "ListCua"}, std::pair{"MenuGus", "Listint"}}) {
        if (!Press(w, menu))
            return false;
        for (int row : {0, 2, 4})
            if (!PressRow(control<QListWidget>(w, list), row))
                return false;
        if (!Press(w, "VerResul"))
            return false;
        if (step)
            step(control<QListWidget>(w, list));
        if (!Press(w, "acabarCua"))
            return false;
    }
    return Press(w, "MenuMedia");
}

}  // namespace tavrino::test
