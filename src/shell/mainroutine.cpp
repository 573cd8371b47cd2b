#include "shell/mainroutine.h"

#include "shared/bienvenidaU.h"
#include "shared/data/comunes.h"
#include "shared/startup.h"
#include "shell/windowset.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QWindow>
#include <QProgressBar>
#include <QThread>
#include <QWidget>
#include <vector>

namespace tavrino {

namespace {

// Off unless asked for (QT_LOGGING_RULES="tavrino.start.info=true").
Q_LOGGING_CATEGORY(lcStart, "tavrino.start", QtWarningMsg)

// Deletes the created windows, the last created first, and forgets them.
void DeleteWindows(std::vector<WindowId>& created)
{
    for (auto it = created.rbegin(); it != created.rend(); ++it) DeleteWindow(*it);
    created.clear();
    ForgetWindows();
}

// Lets the window system map the window and paints it, before a phase that processes no events.
// Only the splash exists at this moment, so nothing else can run here.
void ShowAtOnce(QWidget* window)
{
    QElapsedTimer waited;
    waited.start();
    while (window->windowHandle() && !window->windowHandle()->isExposed() && waited.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        QThread::msleep(5);
    }
    window->repaint();
}

}  // namespace

int MainRoutine(const MainRoutineHooks& hooks)
{
    if (hooks.initSharedData)
        hooks.initSharedData();
    else
        InitSharedData();
    // Windows are hidden and shown all the time; only a confirmed quit ends the loop.
    QApplication::setQuitOnLastWindowClosed(false);
    if (StartupFailed) return 1;

    auto* splash = new TBienvenida;
    Bienvenida = splash;
    SetSplash(splash);
    splash->show();
    ShowAtOnce(splash);

    std::vector<WindowId> created;
    StartupHooks startup;
    startup.create = [&created](WindowId id) {
        if (CreateWindow(id)) created.push_back(id);
    };
    startup.progress = [splash](int position) {
        splash->ProgressBar1->setValue(position);
        splash->repaint();
    };
    startup.pause = hooks.pause ? hooks.pause : [] { QThread::msleep(1000); };
    RunStartupSequence(startup);

    int status = 1;
    QWidget* mainWindow = WindowOf(WindowId::form0);
    if (!StartupFailed && mainWindow) {
        mainWindow->show();
        qCInfo(lcStart, "main window shown");
        QApplication::exec();
        // Leaving was confirmed: the shared data goes after the loop has returned.
        FreeSharedData();
        status = 0;
    }
    DeleteWindows(created);
    SetSplash(nullptr);
    Bienvenida = nullptr;
    delete splash;
    return status;
}

}  // namespace tavrino
