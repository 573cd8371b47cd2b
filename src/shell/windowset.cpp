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

// Creates the window in its instance variable (once) and returns it.
template <class T, T** instance>
QWidget* make()
{
    if (!*instance) *instance = new T;
    return *instance;
}

// Deletes the window and clears its instance variable.
template <class T, T** instance>
void release()
{
    T* w = *instance;
    *instance = nullptr;
    delete w;
}

template <class T, T** instance>
constexpr WindowEntry entry(const char* name)
{
    return {name, &make<T, instance>, &release<T, instance>};
}

// One line per window, in WindowId order.
const std::array<WindowEntry, kWindowCount> kWindows{{
    entry<Tform0, &form0>("form0"),
    entry<TForm1, &Form1>("Form1"),
    entry<TForm2, &Form2>("Form2"),
    entry<TForm3, &Form3>("Form3"),
    entry<TForm4, &Form4>("Form4"),
    entry<TForm5, &Form5>("Form5"),
    entry<TForm6, &Form6>("Form6"),
    entry<TForm7, &Form7>("Form7"),
    entry<TForm8, &Form8>("Form8"),
    entry<TFIniPro, &FIniPro>("FIniPro"),
    entry<TCertifica, &Certifica>("Certifica"),
    entry<Tprofe, &profe>("profe"),
    entry<TFormCat, &FormCat>("FormCat"),
    entry<TEstadisticas, &Estadisticas>("Estadisticas"),
    entry<TFormCon, &FormCon>("FormCon"),
    entry<TFlomce, &Flomce>("Flomce"),
    entry<TFormEstGra, &FormEstGra>("FormEstGra"),
}};

QPointer<QWidget>& splash()
{
    static QPointer<QWidget> s;
    return s;
}

std::size_t slot(WindowId id) { return std::size_t(id); }

}  // namespace

const char* WindowName(WindowId id) { return kWindows[slot(id)].name; }

QWidget* CreateWindow(WindowId id)
{
    QWidget* window = kWindows[slot(id)].create();
    SetWindow(id, window);
    return window;
}

void DeleteWindow(WindowId id)
{
    SetWindow(id, nullptr);
    kWindows[slot(id)].release();
}

void SetSplash(QWidget* s) { splash() = s; }

void CloseSplash()
{
    if (splash()) splash()->close();
}

const std::vector<StartupStep>& StartupSequence()
{
    using A = StartupAction;
    using W = WindowId;
    auto create = [](W w) { return StartupStep{A::Create, w, 0}; };
    auto progress = [](int p) { return StartupStep{A::Progress, W::form0, p}; };
    const StartupStep pause{A::Pause, W::form0, 0};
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
}

}  // namespace tavrino
