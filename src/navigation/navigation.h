#pragma once
// How the main menu and the assistant open a section.
#include <QWidget>

namespace tavrino {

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
