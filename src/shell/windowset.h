#pragma once
// The windows that live for the whole run, the order in which start-up creates them, and the
// navigation between them: opening a section and the one back rule every section follows.
//
// A window joins the program through its line in the table of windowset.cpp:
//     entry<TForm1, &Form1>("Form1"),
// where Form1 is the instance variable its own header declares (extern TForm1* Form1;).
// Until then it is not created, and a menu entry that leads to it says that the section is not
// available yet.
#include <QString>
#include <functional>
#include <vector>

class QObject;
class QWidget;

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

// The instance name ("form0", "Form1", ..., "FormEstGra").
const char* WindowName(WindowId id);

// The created window, or nullptr when it is not part of this build or not created yet.
QWidget* WindowOf(WindowId id);
// Records a created window (the factories do; tests install their own windows here).
void SetWindow(WindowId id, QWidget* window);
// Forgets every recorded window without deleting it (tests).
void ForgetWindows();

// Creates a window: nullptr when this build has no factory for it.
using WindowFactory = QWidget* (*)();
WindowFactory FactoryOf(WindowId id);
// Creates the window through its factory and records it; false when there is no factory.
bool CreateWindow(WindowId id);
// Deletes a window its factory created and clears its instance variable (after the loop).
void DeleteWindow(WindowId id);

// The start-up splash, closed by the main window when it first shows.
void SetSplash(QWidget* splash);
void CloseSplash();

// ---- Start-up order ---------------------------------------------------------------------------

enum class StartupAction { Create, Progress, Pause };
struct StartupStep {
    StartupAction action;
    WindowId window;  // Create
    int progress;     // Progress: the splash's progress bar position
};
// The creation of the windows with the splash's progress and the three one-second pauses.
const std::vector<StartupStep>& StartupSequence();

struct StartupHooks {
    std::function<void(WindowId)> create;
    std::function<void(int)> progress;
    std::function<void()> pause;
};
// Runs StartupSequence through the hooks, in order.
void RunStartupSequence(const StartupHooks& hooks);

// ---- Navigation -------------------------------------------------------------------------------

// The text shown when a menu entry leads to a window this build does not have yet.
QString SectionNotAvailableText();
// Shows that message (through the desktop seam).
void ShowSectionNotAvailable();
// The window of a section that is being opened; nullptr after showing that message when this
// build does not have it.
QWidget* SectionOrNotAvailable(WindowId id);

// Shows target in front and hides from (which may be nullptr).
void ShowInstead(QWidget* from, QWidget* target);

// The back rule of every section's back control, after the section has stopped its own
// animations and hidden its inner panels: the section hides and the assistant comes to the
// front when AssistantActive is set, otherwise the main window.
void ReturnFromSection(QWidget* section);

}  // namespace tavrino
