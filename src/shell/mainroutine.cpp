#include "shell/mainroutine.h"

#include "dialogs/bienvenidaU.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/startup.h"
#include "shell/windowset.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QWindow>
#include <QProgressBar>
#include <QThread>
#include <QWidget>
#include <deque>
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

// The splash's three pauses, overlapped with the window creation that follows each of them.
// The splash looks as a blocking pause would make it look: the progress given after a pause
// shows when that pause has ended (a second after the previous one, counted from the moment
// the splash is on screen), and the main window comes after the third pause. The windows are
// created meanwhile, so the pauses wait only for the time the creation has not filled.
class SplashSchedule {
public:
    SplashSchedule(std::function<void(int)> show, std::function<void(int)> wait,
                   std::function<long long()> clock, int pauseMs)
        : show_(std::move(show)), wait_(std::move(wait)), clock_(std::move(clock)),
          pauseMs_(pauseMs), start_(clock_())
    {
    }

    void progress(int position)
    {
        if (queue_.empty() && elapsed() >= due_)
            show_(position);
        else
            queue_.push_back({due_, position});
    }

    void pause()
    {
        due_ += pauseMs_;
        showDue();
    }

    // Between two windows: shows what has become due, without waiting.
    void showDue()
    {
        while (!queue_.empty() && elapsed() >= queue_.front().due) {
            show_(queue_.front().position);
            queue_.pop_front();
        }
    }

    // Waits for the remaining pauses, showing each progress at its time.
    void finish()
    {
        while (!queue_.empty()) {
            waitUntil(queue_.front().due);
            showDue();
        }
        waitUntil(due_);
    }

private:
    struct Pending {
        long long due;
        int position;
    };
    long long elapsed() const { return clock_() - start_; }
    void waitUntil(long long due)
    {
        const long long remaining = due - elapsed();
        if (remaining > 0) wait_(int(remaining));
    }

    std::function<void(int)> show_;
    std::function<void(int)> wait_;
    std::function<long long()> clock_;
    int pauseMs_;
    long long start_;
    long long due_ = 0;
    std::deque<Pending> queue_;
};

long long monotonicMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock.elapsed();
}

}  // namespace

int PauseMilliseconds()
{
    // Benchmarks measure the start-up work alone; nothing else reads this variable.
    static const bool benchmark = qEnvironmentVariableIntValue("TAVRINO_BENCH_NO_PAUSES") == 1;
    return benchmark ? 0 : 1000;
}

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
    SetSplash(splash);
    splash->show();
    ShowAtOnce(splash);

    SplashSchedule schedule(
        [splash](int position) { splash->ShowProgress(position); },
        hooks.wait ? hooks.wait : [](int ms) { QThread::msleep(ms); },
        hooks.clock ? hooks.clock : monotonicMs, PauseMilliseconds());
    std::vector<WindowId> created;
    StartupHooks startup;
    startup.create = [&created, &schedule](WindowId id) {
        CreateWindow(id);
        created.push_back(id);
        schedule.showDue();
    };
    startup.progress = [&schedule](int position) { schedule.progress(position); };
    startup.pause = [&schedule] { schedule.pause(); };
    RunStartupSequence(startup);
    schedule.finish();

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
    delete splash;
    return status;
}

}  // namespace tavrino
