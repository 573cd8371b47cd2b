#pragma once
#include "shared/data/tables.h"
// The windows of the run by their instance names, how the main menu and the assistant open a
// section, and the one back rule every section follows. Sections and the shell both include
// this; the shell's window set creates the windows and records them here, and every window
// reaches another one through this registry.
#include <QString>
#include <QWidget>

namespace tavrino {

class Tform0;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TFIniPro;
class TCertifica;
class Tprofe;
class TFormCat;
class TEstadisticas;
class TFormCon;
class TFlomce;
class TFormEstGra;

// Every window of the run, by its instance name.
enum class WindowId {
    form0,
    Form1,
    Form2,
    Form3,
    Form4,
    Form5,
    Form6,
    Form7,
    Form8,
    FIniPro,
    Certifica,
    profe,
    FormCat,
    Estadisticas,
    FormCon,
    Flomce,
    FormEstGra,
};
inline constexpr int kWindowCount = int(WindowId::FormEstGra) + 1;

// The class of each window.
template <WindowId id> struct WindowClassOf;
template <> struct WindowClassOf<WindowId::form0> { using type = Tform0; };
template <> struct WindowClassOf<WindowId::Form1> { using type = TForm1; };
template <> struct WindowClassOf<WindowId::Form2> { using type = TForm2; };
template <> struct WindowClassOf<WindowId::Form3> { using type = TForm3; };
template <> struct WindowClassOf<WindowId::Form4> { using type = TForm4; };
template <> struct WindowClassOf<WindowId::Form5> { using type = TForm5; };
template <> struct WindowClassOf<WindowId::Form6> { using type = TForm6; };
template <> struct WindowClassOf<WindowId::Form7> { using type = TForm7; };
template <> struct WindowClassOf<WindowId::Form8> { using type = TForm8; };
template <> struct WindowClassOf<WindowId::FIniPro> { using type = TFIniPro; };
template <> struct WindowClassOf<WindowId::Certifica> { using type = TCertifica; };
template <> struct WindowClassOf<WindowId::profe> { using type = Tprofe; };
template <> struct WindowClassOf<WindowId::FormCat> { using type = TFormCat; };
template <> struct WindowClassOf<WindowId::Estadisticas> { using type = TEstadisticas; };
template <> struct WindowClassOf<WindowId::FormCon> { using type = TFormCon; };
template <> struct WindowClassOf<WindowId::Flomce> { using type = TFlomce; };
template <> struct WindowClassOf<WindowId::FormEstGra> { using type = TFormEstGra; };
template <WindowId id>
using WindowClass = typename WindowClassOf<id>::type;

// The created window, or nullptr when it is not created yet.
QWidget* WindowOf(WindowId id);
// Records a created window (the window set does; tests install their own windows here).
void SetWindow(WindowId id, QWidget* window);
// Records a test's stand-in for a window: a plain widget that typed calls pass over quietly.
void SetStandIn(WindowId id, QWidget* standIn);
// Forgets every recorded window without deleting it (tests).
void ForgetWindows();

// A recorded window that is not of the class its id or a typed call names: a programming
// error. A debug build stops on it; a release build warns, and the typed call does nothing.
bool IsStandIn(const QWidget* w);
void WrongWindowClass(const QWidget* w, const char* expected);

// The created window as its own class; nullptr when it is not created yet (or, in a release
// build, when a window of another class was recorded in its place). Callers handle nullptr.
template <WindowId id>
WindowClass<id>* Window()
{
    QWidget* w = WindowOf(id);
    auto* typed = qobject_cast<WindowClass<id>*>(w);
    if (w && !typed && !IsStandIn(w)) WrongWindowClass(w, WindowClass<id>::staticMetaObject.className());
    return typed;
}

// The text shown when a way leads to a window that is not there.
QString SectionNotAvailableText();
// Shows that message (through the desktop seam).
void ShowSectionNotAvailable();
// The window of a section that is being opened; nullptr after showing that message when it is
// not there.
QWidget* SectionOrNotAvailable(WindowId id);

// Shows target in front and hides from (which may be nullptr).
void ShowInstead(QWidget* from, QWidget* target);

// The back rule of every section's back control, after the section has stopped its own
// animations and hidden its inner panels: the section hides and the assistant comes to the
// front when AssistantActive is set, otherwise the main window.
void ReturnFromSection(QWidget* section);

// The main menu's entries, as MenuChoice holds them; 10 is not used.
enum class MenuEntry : int {
    Degrees = 1,
    Catalogue = 2,
    Itineraries = 3,
    HigherLevel = 4,
    IntermediateLevel = 5,
    BasicLevel = 6,
    Professions = 7,
    Counselling = 8,
    Questionnaires = 9,
    Assistant = 11,
};

// Who opens a section whose opening differs between the main menu and the assistant.
enum class Opener { MainMenu, Assistant };

// Readies w through its typed call how when w is a section window of class T. A test's
// stand-in is left as it is; a window of another class is a programming error (see
// WrongWindowClass): in a release build nothing is called.
template <class T, class... Args>
void OpenAs(QWidget* w, void (T::*how)(Args...), Args... args)
{
    if (auto* section = qobject_cast<T*>(w))
        (section->*how)(args...);
    else if (w && !IsStandIn(w))
        WrongWindowClass(w, T::staticMetaObject.className());
}

}  // namespace tavrino
