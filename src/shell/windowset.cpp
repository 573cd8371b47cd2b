/*
 * Keeps one table of the program's windows, indexed by WindowId, in which each line pairs an
 * instance name with a function that creates the window and one that deletes it; WindowName,
 * CreateWindow and DeleteWindow only look up that line. Created windows are recorded with
 * SetWindow, so a second creation returns the recorded window. StartupSequence mixes creation
 * steps with splash progress and pauses, and RunStartupSequence feeds them to the caller's hooks
 * before connecting the windows. The splash is held in a QPointer, so it reads as null once
 * deleted.
 */
#include "shell/windowset.h"

#include "degrees/MapaEstrellas.h"
#include "degrees/est_grados.h"
#include "degrees/grados.h"
#include "degrees/pasarelaFP.h"
#include "dialogs/aviso.h"
#include "guidance/formconsejo.h"
#include "guidance/formlomce.h"
#include "guidance/itinerarios.h"
#include "guidance/profeU.h"
#include "shell/asistente.h"
#include "shell/principal.h"
#include "vocational/catU.h"
#include "vocational/certifiU.h"
#include "vocational/estadistica.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"

#include <QPointer>
#include <QWidget>
#include <array>

namespace tavrino {

namespace {

struct WindowEntry {
    const char* name;
    QWidget* (*create)();
    void (*release)();
};

// Creates and records the window (once) and returns it.
template <WindowId id>
QWidget* make()
{
    // A window already recorded is returned as it is, so repeated calls never make a second
    // instance; WindowClass<id> gives the type built for each id.
    if (!WindowOf(id)) SetWindow(id, new WindowClass<id>);
    return WindowOf(id);
}

// Forgets the window and deletes it.
template <WindowId id>
void release()
{
    // The record is cleared before the delete, so code run during destruction finds no window
    // recorded under this id.
    QWidget* w = WindowOf(id);
    SetWindow(id, nullptr);
    delete w;
}

// The yes/no dialog is the one form4() keeps, made at start-up when nothing asked before.
template <>
QWidget* make<WindowId::Form4>()
{
    // Records the object that form4() returns instead of allocating a new one.
    if (!WindowOf(WindowId::Form4)) SetWindow(WindowId::Form4, &form4());
    return WindowOf(WindowId::Form4);
}

template <WindowId id>
constexpr WindowEntry entry(const char* name)
{
    return {name, &make<id>, &release<id>};
}

// One line per window, in WindowId order.
const std::array<WindowEntry, kWindowCount> kWindows{{
    entry<WindowId::form0>("form0"),
    entry<WindowId::Form1>("Form1"),
    entry<WindowId::Form2>("Form2"),
    entry<WindowId::Form3>("Form3"),
    entry<WindowId::Form4>("Form4"),
    entry<WindowId::Form5>("Form5"),
    entry<WindowId::Form6>("Form6"),
    entry<WindowId::Form7>("Form7"),
    entry<WindowId::Form8>("Form8"),
    entry<WindowId::FIniPro>("FIniPro"),
    entry<WindowId::Certifica>("Certifica"),
    entry<WindowId::profe>("profe"),
    entry<WindowId::FormCat>("FormCat"),
    entry<WindowId::Estadisticas>("Estadisticas"),
    entry<WindowId::FormCon>("FormCon"),
    entry<WindowId::Flomce>("Flomce"),
    entry<WindowId::FormEstGra>("FormEstGra"),
}};

QPointer<QWidget>& splash()
{
    static QPointer<QWidget> s;
    return s;
}

// The enum value is the table index, so kWindows must list the ids in WindowId order, or names and
// functions would belong to other windows.
std::size_t slot(WindowId id) { return std::size_t(id); }

}  // namespace

const char* WindowName(WindowId id) { return kWindows[slot(id)].name; }

QWidget* CreateWindow(WindowId id) { return kWindows[slot(id)].create(); }

void DeleteWindow(WindowId id) { kWindows[slot(id)].release(); }

void ConnectWindows()
{
    // Connects only when both windows have been recorded.
    TForm1* degrees = Window<WindowId::Form1>();
    TForm7* map = Window<WindowId::Form7>();
    if (degrees && map) degrees->FollowRegionMap(map);
}

void SetSplash(QWidget* s) { splash() = s; }

QWidget* Splash() { return splash(); }

void CloseSplash()
{
    // Closes only a splash that is still alive, because the QPointer reads null once the splash is
    // deleted.
    if (splash()) splash()->close();
}

const std::vector<StartupStep>& StartupSequence()
{
    using A = StartupAction;
    using W = WindowId;
    // Progress and Pause steps carry form0 only to fill the field, and Create steps carry progress
    // 0.
    auto create = [](W w) { return StartupStep{A::Create, w, 0}; };
    auto progress = [](int p) { return StartupStep{A::Progress, W::form0, p}; };
    const StartupStep pause{A::Pause, W::form0, 0};
    // Built once on the first call. The main window comes first, and each progress value follows
    // the windows it accounts for.
    static const std::vector<StartupStep> steps{
        create(W::form0), progress(10), pause,
        create(W::Form6), create(W::Estadisticas), create(W::FormEstGra), create(W::Form7), progress(20),
        create(W::Form1), create(W::Form8), progress(30),
        create(W::FormCon), create(W::Form2), progress(40),
        create(W::Form5), progress(50),
        create(W::Form3), progress(60),
        create(W::Form4), pause, progress(70),
        create(W::FIniPro), progress(80),
        create(W::Certifica), progress(90),
        create(W::profe), progress(100),
        create(W::FormCat), create(W::Flomce), pause,
    };
    return steps;
}

void RunStartupSequence(const StartupHooks& hooks)
{
    for (const StartupStep& s : StartupSequence()) {
        switch (s.action) {
        case StartupAction::Create: hooks.create(s.window); break;
        case StartupAction::Progress: hooks.progress(s.progress); break;
        case StartupAction::Pause: hooks.pause(); break;
        }
    }
    // Runs after every hook has been called, so both the degrees window and the map have been
    // offered for creation.
    ConnectWindows();
}

}  // namespace tavrino
