#include "soak.h"

#include <plotaratest.h>

#include <QtCore/qcoreapplication.h>
#include <QtCore/qcoreevent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickview.h>
#include <QtQuick/qsgflatcolormaterial.h>
#include <QtQuick/qsggeometry.h>
#include <QtQuick/qsgnode.h>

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

// Fills the scene graph's pool of batch buffers once. The renderer keeps the
// vertex, index and uniform buffers of the batches it no longer draws and
// hands them to later batches, growing one only when a later batch needs
// more than it holds. Frames that differ in how many batches they draw and
// how large (the pie rounds' do) grow the pooled buffers a little at a time
// over hundreds of rounds, and more slowly still on a loaded machine, as
// successive batches land on buffers that have not yet held as much. Frames
// of more and larger batches than a soak frame draws, changed on each frame
// as live data is, leave the pool holding buffers none of those needs to
// grow.
class BatchPoolWarmer : public QQuickItem
{
public:
    // A soak frame draws at most 10 batches, of at most 36 KB of vertices,
    // 8 KB of indices and 1,120 bytes of uniforms (a batch whose elements
    // are drawn one by one holds a block for each). These give 132 KB, 66 KB
    // and 1,280 bytes (80 each).
    static constexpr int Batches = 16;
    static constexpr int ElementsPerBatch = 16;
    // Past the renderer's threshold for merging elements (1,024 vertices),
    // so that the elements of a batch keep their own draws and uniforms.
    static constexpr int VerticesPerElement = 1032;
    // Buffers changed on a few frames in a row become dynamic ones.
    static constexpr int Frames = 10;

    explicit BatchPoolWarmer(QQuickItem *parent) : QQuickItem(parent)
    {
        setFlag(ItemHasContents);
    }

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override
    {
        QSGNode *root = oldNode;
        if (!root) {
            root = new QSGNode;
            for (int batch = 0; batch < Batches; ++batch) {
                for (int element = 0; element < ElementsPerBatch; ++element)
                    root->appendChildNode(newElement(QColor(batch, 0, 0)));
            }
        }
        // Degenerate triangles: new vertex data to upload, no pixels.
        for (QSGNode *child = root->firstChild(); child; child = child->nextSibling()) {
            auto *node = static_cast<QSGGeometryNode *>(child);
            QSGGeometry::Point2D *vertices = node->geometry()->vertexDataAsPoint2D();
            for (int i = 0; i < VerticesPerElement; ++i)
                vertices[i].set(float(m_frame), 0);
            node->markDirty(QSGNode::DirtyGeometry);
        }
        ++m_frame;
        return root;
    }

private:
    // Elements of one colour share a batch.
    static QSGGeometryNode *newElement(const QColor &color)
    {
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(),
                                         VerticesPerElement, VerticesPerElement,
                                         QSGGeometry::UnsignedIntType);
        quint32 *indices = geometry->indexDataAsUInt();
        for (int i = 0; i < VerticesPerElement; ++i)
            indices[i] = quint32(i);
        auto *material = new QSGFlatColorMaterial;
        material->setColor(color);
        auto *node = new QSGGeometryNode;
        node->setGeometry(geometry);
        node->setMaterial(material);
        node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
        return node;
    }

    int m_frame = 0;
};

void warmBatchPool(QQuickView *view)
{
    auto *warmer = new BatchPoolWarmer(view->contentItem());
    for (int frame = 0; frame < BatchPoolWarmer::Frames; ++frame) {
        warmer->update();
        renderFrame(view);
    }
    // The next frame drops its nodes and pools their batches.
    delete warmer;
    renderFrame(view);
    settle();
}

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
    : m_name(name), m_unit(unit), m_cycle(cycle), m_view(view), m_shortestStretch(StretchSteps)
{
    m_timer.start();
    warmBatchPool(view);
}

void Run::allowGrowthPerStep(double bytes, int shortestStretch)
{
    m_allowedGrowth = bytes;
    m_shortestStretch = shortestStretch;
}

double Run::growthPerStep() const
{
    return medianGrowthPerStep(m_half);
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
            && m_half.last().step - m_half.first().step >= HalfStretches * m_shortestStretch;
    const QByteArray allowed = m_allowedGrowth != 0.0
            ? QByteArray(", ") + QByteArray::number(m_allowedGrowth, 'f', 1) + " allowed"
            : QByteArray();
    std::printf("soak %s: %d %s in %lld ms; heap %.2f MiB after the first %d, %.2f at the end "
                "(%+lld bytes; %+.1f a step over the second half%s%s); resident %.1f -> %.1f "
                "MiB\n",
                m_name.constData(), steps, m_unit, qlonglong(elapsed), mebibytes(m_first.heapBytes),
                m_cycle, mebibytes(m_last.heapBytes), qlonglong(sinceFirst), growth,
                allowed.constData(), judgesGrowth ? "" : ", too few to judge",
                m_first.residentKiB / 1024.0, m_last.residentKiB / 1024.0);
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
    if (judgesGrowth && growth > GrowthPerStepBound + m_allowedGrowth) {
        *failure = QStringLiteral("The heap grew by %1 bytes a step over the second half of %2 %3")
                           .arg(growth, 0, 'f', 1)
                           .arg(steps)
                           .arg(QLatin1String(m_unit));
        return false;
    }
    return true;
}

double viewGrowthPerStep(QQuickView *view, int rounds)
{
    if (!heapIsMeasured())
        return 0.0;
    QQmlComponent component(view->engine());
    component.setData("import QtQuick\nimport QtQuick3D\n"
                      "View3D {\n"
                      "    width: 240; height: 180\n"
                      "    PerspectiveCamera { z: 300 }\n"
                      "    DirectionalLight {}\n"
                      "    Model { source: \"#Sphere\"; materials: PrincipledMaterial {} }\n"
                      "}\n",
                      QUrl());
    if (!component.isReady()) {
        qWarning() << component.errorString();
        return 0.0;
    }
    constexpr int Cycle = 12;
    Run run("plain View3D rounds", "rounds", Cycle, view);
    for (int round = 0; round < rounds; ++round) {
        QQuickItem *item = createItem<QQuickItem>(component, view->contentItem());
        renderFrame(view);
        if (item)
            item->setVisible(false);
        renderFrame(view);
        delete item;
        settle();
        run.passed(round, rounds);
    }
    // The figures are printed; this cost is what they are for.
    QString ignored;
    run.finish(rounds, &ignored);
    return run.growthPerStep();
}

} // namespace Soak
