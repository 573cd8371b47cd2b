/*
 * Implements the clock, the memory reading and the timed event dispatch that probe.h declares.
 * notify() wraps every event: at the outermost depth it adds the dispatch time to busyNs and keeps
 * the longest in longestNs, records the watched window's first expose as mappedNs, and notes each
 * top-level window that received a paint. When an outermost event that painted ends after the
 * watched window was mapped and painted, it sets paintedNs and queues onFirstPaint. mark() clears
 * the per-step counters before each timed interaction.
 */
#include "probe.h"

#include <QEvent>
#include <QFile>
#include <QWindow>
#include <cstdio>
#include <ctime>

namespace bench {

long long nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

long long peakRssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

ProbeApplication::ProbeApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    spawnNs = qEnvironmentVariable("TAVRINO_BENCH_SPAWN_NS").toLongLong();
}

void ProbeApplication::mark()
{
    paintsSinceMark = 0;
    painted_.clear();
    busyNs = 0;
    longestNs = 0;
}

bool ProbeApplication::paintedSinceMark(QWidget* window) const
{
    return window && painted_.contains(window->window());
}

bool ProbeApplication::notify(QObject* receiver, QEvent* event)
{
    // Only events at baseDepth are timed, so nested dispatches count once, inside their outer
    // event.
    const bool outer = depth_ == baseDepth;
    const long long start = outer ? nowNs() : 0;
    if (outer) paintInThisEvent_ = false;
    QWidget* target = watched ? watched() : nullptr;
    if (event->type() == QEvent::Expose && !mappedNs && target && receiver == target->windowHandle() &&
        target->windowHandle()->isExposed())
        mappedNs = nowNs();
    if (event->type() == QEvent::Paint && receiver->isWidgetType()) {
        paintInThisEvent_ = true;
        ++paintsSinceMark;
        const QWidget* top = static_cast<QWidget*>(receiver)->window();
        if (!painted_.contains(top)) painted_.append(top);
    }
    ++depth_;
    const bool result = QApplication::notify(receiver, event);
    --depth_;
    if (outer) {
        const long long end = nowNs();
        busyNs += end - start;
        if (end - start > longestNs) longestNs = end - start;
        // The !paintedNs test makes this fire once; the queued call runs onFirstPaint after
        // notify() returns.
        if (paintInThisEvent_ && mappedNs && !paintedNs && target && paintedSinceMark(target)) {
            paintedNs = end;
            if (onFirstPaint) QMetaObject::invokeMethod(this, onFirstPaint, Qt::QueuedConnection);
        }
    }
    return result;
}

void report(const std::string& key, double value)
{
    std::printf("%s %.3f\n", key.c_str(), value);
    std::fflush(stdout);
}

}  // namespace bench
