#pragma once
// What the floor program and the benchmark driver both measure, the same way: the moments a
// watched top-level window is first mapped and first painted, counted from the launcher's
// clock, busy time of the event loop, and peak resident memory.
#include <QApplication>
#include <QWidget>
#include <functional>
#include <string>

namespace bench {

// CLOCK_MONOTONIC in nanoseconds: the launcher passes its own reading in TAVRINO_BENCH_SPAWN_NS.
long long nowNs();
// Peak resident memory of this process in kilobytes (VmHWM).
long long peakRssKb();

// Replaces QApplication so that every event is timed from outside the program's own code.
class ProbeApplication : public QApplication {
public:
    ProbeApplication(int& argc, char** argv);

    // The window whose first map and first paint end the start-up measurement.
    std::function<QWidget*()> watched;
    // Called once, from the event loop, after the watched window's first paint.
    std::function<void()> onFirstPaint;

    long long spawnNs = 0;   // when the launcher started the process
    long long mainNs = 0;    // when main() began
    long long mappedNs = 0;  // first expose of the watched window
    long long paintedNs = 0; // end of the event that first painted it

    // Paints seen since the last mark, and for which top-level windows.
    long long paintsSinceMark = 0;
    void mark();
    bool paintedSinceMark(QWidget* window) const;

    // Wall time inside outermost events since the last mark, and the longest one.
    long long busyNs = 0;
    long long longestNs = 0;

    // Events nested this deep count as outermost (the driver runs its own loops from an event).
    int baseDepth = 0;

    bool notify(QObject* receiver, QEvent* event) override;

private:
    int depth_ = 0;
    bool paintInThisEvent_ = false;
    QList<const QWidget*> painted_;
};

// Prints one "key value" line on standard output for the launcher.
void report(const std::string& key, double value);

}  // namespace bench
