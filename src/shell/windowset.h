#pragma once
// The windows that live for the whole run and the order in which start-up creates them. The
// created windows are recorded in navigation/navigation.h, where every window reaches the
// others by their WindowId.
//
// A window joins the program through its line in the table of windowset.cpp:
//     entry<WindowId::Form1>("Form1"),
#include "navigation/navigation.h"

#include <functional>
#include <vector>

class QWidget;

namespace tavrino {

// The instance name ("form0", "Form1", ..., "FormEstGra").
const char* WindowName(WindowId id);

// Creates the window (once), records it and returns it.
QWidget* CreateWindow(WindowId id);
// Deletes a window CreateWindow made and forgets it (after the loop).
void DeleteWindow(WindowId id);

// Connects the windows that follow each other's signals (the degrees window follows the
// region map), once both are recorded; connecting again changes nothing.
void ConnectWindows();

// The start-up splash, closed by the main window when it first shows.
void SetSplash(QWidget* splash);
QWidget* Splash();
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
// Runs StartupSequence through the hooks, in order, then ConnectWindows.
void RunStartupSequence(const StartupHooks& hooks);

}  // namespace tavrino
