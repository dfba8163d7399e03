#ifndef BENCHMARKRUN_H
#define BENCHMARKRUN_H

// Small helpers for the benchmark programs: a repeatable timer that reports
// the median of several runs, the process's peak memory, and showing a
// window until it is exposed.

#include <QtCore/qcoreapplication.h>
#include <QtCore/qelapsedtimer.h>
#include <QtCore/qfile.h>
#include <QtCore/qlist.h>
#include <QtCore/qstring.h>
#include <QtCore/qtextstream.h>
#include <QtGui/qwindow.h>

#include <algorithm>
#include <cstdio>

namespace PlotaraBenchmark {

// Milliseconds of each call of work, median over runs (after one warm-up).
template <typename Work>
double medianMs(int runs, Work &&work)
{
    work();
    QList<double> times;
    times.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// Peak resident set of this process, in MiB (Linux).
inline double peakMemoryMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0.0;
}

// Shows the window and waits until it is exposed; exits when it is not
// within five seconds. Frames are to be read back from an exposed window
// only: grabbing one that is not on screen renders through a new offscreen
// context every time.
inline void showExposed(QWindow &window)
{
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!window.isExposed() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!window.isExposed())
        qFatal("The window was not exposed");
}

// One result line: workload name and figure, aligned for reading.
inline void report(const char *workload, double value, const char *unit)
{
    std::printf("%-60s %12.3f %s\n", workload, value, unit);
    std::fflush(stdout);
}

} // namespace PlotaraBenchmark

#endif // BENCHMARKRUN_H
