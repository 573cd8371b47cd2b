#pragma once
// The program's main routine: shared data, splash, the windows in their order, event loop.
#include <functional>
#include <string>

namespace tavrino {

struct MainRoutineHooks {
    // Prepares the shared data; by default InitSharedData on the program's folder.
    std::function<void()> initSharedData;
    // The blocking one-second pause while the windows are created; by default a sleep.
    std::function<void()> pause;
};

// Runs the program and returns its exit status: non-zero when the start failed, 0 when the
// user left the program. The windows it created are deleted before it returns.
int MainRoutine(const MainRoutineHooks& hooks = {});

}  // namespace tavrino
