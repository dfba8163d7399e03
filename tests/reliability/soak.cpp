#include "soak.h"

#include <plotaratest.h>

#include <QtCore/qcoreapplication.h>
#include <QtCore/qcoreevent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickview.h>

#include <algorithm>
#include <cstdio>

namespace Soak {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool UnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool UnderAddressSanitizer = true;
#else
constexpr bool UnderAddressSanitizer = false;
#endif
#else
constexpr bool UnderAddressSanitizer = false;
#endif

int countFromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

} // namespace

int rounds()
{
    return countFromEnvironment("PLOTARA_SOAK_ROUNDS", UnderAddressSanitizer ? 100 : 1000);
}

int frames()
{
    return countFromEnvironment("PLOTARA_SOAK_FRAMES", UnderAddressSanitizer ? 300 : 2000);
}

bool heapIsMeasured()
{
    return !UnderAddressSanitizer && PlotaraTest::heapBytesInUse() > 0;
}

void renderFrame(QQuickWindow *window)
{
    // The render loops answer an update request at once: the basic loop
    // polishes, synchronises and renders on this thread, the threaded loop
    // polishes and synchronises here while the render thread waits.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window, &request);
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

// What the heap may gain after the first cycle: caches that later steps
// fill (the OpenGL driver's shader variants among them).
constexpr qint64 FirstCycleBound = 1024 * 1024;
// Stretches the second half is cut into, and the fewest steps a stretch
// needs for its growth a step to rise above allocator noise (a few hundred
// bytes either way).
constexpr int HalfStretches = 8;
constexpr int StretchSteps = 32;

double mebibytes(qint64 bytes)
{
    return double(bytes) / 1048576.0;
}

// How much the heap grows a step over points taken in order: the median of
// the growth a step between successive points. A leak grows the heap in
// every stretch, so the median shows it; a cache that fills once grows one
// stretch only, and allocator noise, unlike a leak, does not grow with the
// length of a stretch. 0 with fewer than two points.
double medianGrowthPerStep(const QList<HeapPoint> &points)
{
    QList<double> rates;
    for (qsizetype i = 1; i < points.size(); ++i) {
        const int steps = points.at(i).step - points.at(i - 1).step;
        if (steps > 0)
            rates.append(double(points.at(i).bytes - points.at(i - 1).bytes) / steps);
    }
    if (rates.isEmpty())
        return 0.0;
    std::sort(rates.begin(), rates.end());
    const qsizetype middle = rates.size() / 2;
    return rates.size() % 2 ? rates.at(middle) : (rates.at(middle - 1) + rates.at(middle)) / 2.0;
}

} // namespace

Run::Run(const QByteArray &name, const char *unit, int cycle, QQuickView *view)
    : m_name(name), m_unit(unit), m_cycle(cycle), m_view(view)
{
    m_timer.start();
}

Sample Run::sample() const
{
    m_view->engine()->collectGarbage();
    settle();
    // A grab renders a frame and returns once the render loop is done with
    // it (under the threaded loop too), so that no frame in flight holds
    // memory while the heap is read.
    m_view->grabWindow();
    settle();
    return { PlotaraTest::heapBytesInUse(), PlotaraTest::residentKiB() };
}

// The step of the index-th point of the second half (0 to HalfStretches):
// from the middle of the run, or the end of the first cycle when that is
// later, to the last step.
int Run::halfPoint(int index, int steps) const
{
    const int first = qMax(m_cycle - 1, steps / 2);
    const int last = steps - 1;
    return first + int(qint64(last - first) * index / HalfStretches);
}

void Run::passed(int step, int steps)
{
    const bool first = step == m_cycle - 1;
    bool half = false;
    while (m_nextHalfPoint <= HalfStretches && halfPoint(m_nextHalfPoint, steps) <= step) {
        half = half || halfPoint(m_nextHalfPoint, steps) == step;
        ++m_nextHalfPoint;
    }
    if (!first && !half && step != steps - 1)
        return;
    const Sample now = sample();
    if (first)
        m_first = now;
    if (half)
        m_half.append({ step, now.heapBytes });
    m_last = now;
}

bool Run::finish(int steps, QString *failure)
{
    const qint64 elapsed = m_timer.elapsed();
    const qint64 sinceFirst = m_last.heapBytes - m_first.heapBytes;
    const double growth = medianGrowthPerStep(m_half);
    const bool judgesGrowth = m_half.size() > 1
            && m_half.last().step - m_half.first().step >= HalfStretches * StretchSteps;
    std::printf("soak %s: %d %s in %lld ms; heap %.2f MiB after the first %d, %.2f at the end "
                "(%+lld bytes; %+.1f a step over the second half%s); resident %.1f -> %.1f MiB\n",
                m_name.constData(), steps, m_unit, qlonglong(elapsed), mebibytes(m_first.heapBytes),
                m_cycle, mebibytes(m_last.heapBytes), qlonglong(sinceFirst), growth,
                judgesGrowth ? "" : ", too few to judge", m_first.residentKiB / 1024.0,
                m_last.residentKiB / 1024.0);
    std::fflush(stdout);
    if (!heapIsMeasured() || steps < m_cycle)
        return true;
    if (sinceFirst > FirstCycleBound) {
        *failure = QStringLiteral("The heap grew by %1 bytes after the first %2 of %3 %4")
                           .arg(sinceFirst)
                           .arg(m_cycle)
                           .arg(steps)
                           .arg(QLatin1String(m_unit));
        return false;
    }
    if (judgesGrowth && growth > GrowthPerStepBound) {
        *failure = QStringLiteral("The heap grew by %1 bytes a step over the second half of %2 %3")
                           .arg(growth, 0, 'f', 1)
                           .arg(steps)
                           .arg(QLatin1String(m_unit));
        return false;
    }
    return true;
}

} // namespace Soak
