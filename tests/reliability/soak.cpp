#include "soak.h"

#include <plotaratest.h>

#include <QtCore/qcoreapplication.h>
#include <QtCore/qcoreevent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickview.h>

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
// What the second half may add: allocator noise and a few bytes a step
// (the QML engine's bookkeeping). A leaked QObject costs more than 100 bytes.
constexpr qint64 HalfSlack = 32 * 1024;
constexpr qint64 BytesPerStep = 64;

double mebibytes(qint64 bytes)
{
    return double(bytes) / 1048576.0;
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

void Run::passed(int step, int steps)
{
    if (step == m_cycle - 1)
        m_first = sample();
    if (step == qMax(m_cycle - 1, steps / 2)) {
        m_half = sample();
        m_halfStep = step;
    }
}

bool Run::finish(int steps, QString *failure)
{
    const qint64 elapsed = m_timer.elapsed();
    const Sample last = sample();
    const qint64 sinceFirst = last.heapBytes - m_first.heapBytes;
    const qint64 sinceHalf = last.heapBytes - m_half.heapBytes;
    const int halfSteps = qMax(1, steps - 1 - m_halfStep);
    std::printf("soak %s: %d %s in %lld ms; heap %.2f MiB after the first %d, %.2f at the end "
                "(%+lld bytes; %+.1f a step over the second half); resident %.1f -> %.1f MiB\n",
                m_name.constData(), steps, m_unit, qlonglong(elapsed), mebibytes(m_first.heapBytes),
                m_cycle, mebibytes(last.heapBytes), qlonglong(sinceFirst),
                double(sinceHalf) / halfSteps, m_first.residentKiB / 1024.0,
                last.residentKiB / 1024.0);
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
    if (sinceHalf > HalfSlack + BytesPerStep * halfSteps) {
        *failure = QStringLiteral("The heap grew by %1 bytes over the last %2 %3")
                           .arg(sinceHalf)
                           .arg(halfSteps)
                           .arg(QLatin1String(m_unit));
        return false;
    }
    return true;
}

} // namespace Soak
