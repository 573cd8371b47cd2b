#pragma once
// The program's main routine: shared data, splash, the windows in their order, event loop.
#include <functional>
#include <string>

namespace tavrino {

struct MainRoutineHooks {
    // Prepares the shared data; by default InitSharedData on the program's folder.
    std::function<void()> initSharedData;
    // Waits ms milliseconds without processing events; by default a sleep. The splash's
    // pauses wait only for what the window creation has not already filled.
    std::function<void(int ms)> wait;
    // Milliseconds on a monotonic clock; by default the process's own.
    std::function<long long()> clock;
};

// The length of each start-up pause: 1000 ms, or 0 when the environment variable
// TAVRINO_BENCH_NO_PAUSES is 1 (set by bench/run only).
int PauseMilliseconds();

// Runs the program and returns its exit status: non-zero when the start failed, 0 when the
// user left the program. The windows it created are deleted before it returns.
int MainRoutine(const MainRoutineHooks& hooks = {});

}  // namespace tavrino
