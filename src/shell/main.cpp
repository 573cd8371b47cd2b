/*
 * Starts the Qt application, sets the application names and the desktop window, lets SIGTERM end
 * the program through a pipe read in the event loop, and then returns the status of
 * tavrino::MainRoutine as the process exit status.
 */
#include "dialogs/aviso.h"
#include "shared/desktop.h"
#include "shared/startup.h"
#include "shell/mainroutine.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int gTermPipe[2] = {-1, -1};

// A signal handler may call write but no Qt code, so it only puts one byte into the pipe; the
// notifier on the read end then calls LeaveProgram from inside the event loop.
void onTerminate(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(gTermPipe[1], &c, 1);
}

// SIGTERM (the session ending, a service manager) leaves the program as a confirmed quit
// does, with status 0.
void leaveOnTerminate(QApplication& app)
{
    // If the pipe cannot be made, no handler is installed and SIGTERM keeps its default action.
    if (::pipe2(gTermPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(gTermPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char c;
        // The read end is non-blocking, so this loop drains every queued byte and stops when the
        // pipe is empty; several signals that arrive together lead to one call to LeaveProgram.
        while (::read(gTermPipe[0], &c, 1) > 0) {
        }
        tavrino::LeaveProgram();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tavrino::SetApplicationNames();
    tavrino::setDesktop(nullptr);
    leaveOnTerminate(app);
    return tavrino::MainRoutine();
}
