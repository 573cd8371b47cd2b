#pragma once
#include "shared/data/tables.h"
// The windows of the run by their instance names, how the main menu and the assistant open a
// section, and the one back rule every section follows. Sections and the shell both include
// this; the shell's window set creates the windows and records them here.
#include <QString>
#include <QWidget>

namespace tavrino {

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

// The created window, or nullptr when it is not created yet.
QWidget* WindowOf(WindowId id);
// Records a created window (the window set does; tests install their own windows here).
void SetWindow(WindowId id, QWidget* window);
// Forgets every recorded window without deleting it (tests).
void ForgetWindows();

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

// Readies w through its typed call how when w is a section window of kind T; a window of
// another kind (a stand-in) is left as it is.
template <class T, class... Args>
void OpenAs(QWidget* w, void (T::*how)(Args...), Args... args)
{
    if (auto* section = qobject_cast<T*>(w)) (section->*how)(args...);
}

}  // namespace tavrino
