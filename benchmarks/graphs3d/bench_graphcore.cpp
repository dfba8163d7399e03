// Frames of the 3D graph core (the test graph: a box, its grid, labels and
// titles, one small cube of data):
// - 1,000 idle frames, against frames of an empty Quick 3D viewport, with
//   the heap allocations of the graph's synchronisation;
// - a 360-frame camera orbit with 20 labels on each axis, against the same
//   orbit with 2 labels on each axis, with the allocations of the graph's
//   synchronisation and the time of its polish step in those frames;
// - the first frame and peak memory of a graph with a 500-label category
//   axis, against one with 5 (each measured in a process of its own), with
//   the time of the graph's polish step in that frame.
// With --custom-items, instead:
// - a 360-frame camera orbit of the graph with 500 textured custom items and
//   100 custom labels (half of them facing the camera), against the same
//   orbit of the bare graph box;
// - 360 frames of a 128 x 128 x 128 8-bit volume with one Z slice rewritten
//   each frame, against 360 idle frames of the bare graph box.
//
// Whole frames are mostly rendering (software OpenGL here), which other
// work on the machine slows; the polish step (the synchronisation and the
// label instances it makes) is the graph's own part of them.
//
//   cmake --build build --target bench_graphcore
//   QSG_RHI_BACKEND=opengl QSG_RENDER_LOOP=basic LIBGL_ALWAYS_SOFTWARE=1 \
//       xvfb-run -a -s "-screen 0 1920x1080x24" build/benchmarks/bench_graphcore
//   (the same with --custom-items for the custom item workloads)

#include <benchmarkrun.h>
#include <allocationcounter.h>
#include <testgraph.h>

#include <qcategory3daxis.h>
#include <qcustom3ditem.h>
#include <qcustom3dlabel.h>
#include <qcustom3dvolume.h>
#include <qvalue3daxis.h>

#include <QtCore/qelapsedtimer.h>
#include <QtCore/qprocess.h>
#include <QtGui/qguiapplication.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickview.h>

#include <functional>
#include <tuple>
#include <memory>
#include <utility>

extern void qml_register_types_Plotara();

namespace {

std::unique_ptr<QQuickView> show(const QByteArray &qml)
{
    auto window = std::make_unique<QQuickView>();
    window->setResizeMode(QQuickView::SizeRootObjectToView);
    window->resize(1280, 720);
    QQmlComponent component(window->engine());
    component.setData(qml, QUrl(QStringLiteral("bench.qml")));
    QObject *root = component.create();
    if (!root)
        qFatal("%s", qPrintable(component.errorString()));
    window->setContent(component.url(), &component, root);
    window->show();
    // Grabbing a window that is not exposed yet renders offscreen, where Qt
    // 6.4 cannot make the labels' textures.
    QElapsedTimer waited;
    waited.start();
    while (!window->isExposed() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return window;
}

const QByteArray graphDocument = "import QtQuick\nimport Plotara\nimport PlotaraTest\n"
                                 "TestGraph3D { cameraXRotation: 30; cameraYRotation: 20 }\n";

// One frame: polish, synchronisation, render and read-back.
void frame(QQuickView &window)
{
    const QImage image = window.grabWindow();
    Q_UNUSED(image);
}

double millisecondsPerFrame(QQuickView &window, int frames, const std::function<void(int)> &change)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < frames; ++i) {
        change(i);
        frame(window);
    }
    return double(timer.nsecsElapsed()) / 1e6 / frames;
}

// The child process: first frame and peak memory of a category axis.
int measureCategories(int count)
{
    auto window = show(graphDocument);
    auto *graph = qobject_cast<TestGraph *>(window->rootObject());
    QStringList labels;
    for (int i = 0; i < count; ++i)
        labels.append(QStringLiteral("category %1").arg(i));
    QElapsedTimer timer;
    timer.start();
    auto *axis = new QCategory3DAxis;
    axis->setLabels(labels);
    graph->polishNanoseconds = 0;
    graph->setAxisX(axis);
    frame(*window);
    std::printf("%f %f %f\n", double(timer.nsecsElapsed()) / 1e6, PlotaraBenchmark::peakMemoryMiB(),
                double(graph->polishNanoseconds) / 1e6);
    return 0;
}

// The custom item workloads, each against the bare graph box in the same run.
int measureCustomItems()
{
    using PlotaraBenchmark::report;
    std::printf("1280x720 window; frame = polish + synchronisation + render + read-back\n");
    auto window = show(graphDocument);
    auto *graph = qobject_cast<TestGraph *>(window->rootObject());
    for (int i = 0; i < 3; ++i)
        frame(*window);
    const auto orbit = [&] {
        frame(*window);
        graph->polishNanoseconds = 0;
        return millisecondsPerFrame(*window, 360,
                                    [&](int i) { graph->setCameraXRotation(float(i)); });
    };
    const double bareMs = orbit();
    const double barePolishMs = double(graph->polishNanoseconds) / 1e6 / 360.0;
    const double bareIdleMs = millisecondsPerFrame(*window, 360, [](int) {});

    // 500 textured items on a grid through the box, 100 labels above them.
    for (int i = 0; i < 500; ++i) {
        QImage texture(16, 16, QImage::Format_ARGB32);
        texture.fill(QColor::fromHsv(i * 7 % 360, 200, 230));
        auto *item = new QCustom3DItem(QStringLiteral(":/defaultMeshes/barMeshFull"),
                                       QVector3D(float(i % 10), float(i / 10 % 10),
                                                 float(i / 100) * 2.0f),
                                       QVector3D(0.03f, 0.03f, 0.03f), QQuaternion(), texture);
        graph->addCustomItem(item);
    }
    for (int i = 0; i < 100; ++i) {
        auto *label = new QCustom3DLabel(QStringLiteral("label %1").arg(i),
                                         QFont(QStringLiteral("Arial"), 16),
                                         QVector3D(float(i % 10), 10.0f, float(i / 10)),
                                         QVector3D(1, 1, 1), QQuaternion());
        label->setFacingCamera(i % 2 == 0);
        graph->addCustomItem(label);
    }
    frame(*window);
    const double itemsMs = orbit();
    const double itemsPolishMs = double(graph->polishNanoseconds) / 1e6 / 360.0;
    report("baseline: bare graph box, 360-frame camera orbit", bareMs, "ms/frame");
    report("500 textured items + 100 labels, 360-frame camera orbit", itemsMs, "ms/frame");
    report("  ratio to the bare box", itemsMs / bareMs, "x");
    report("baseline: bare graph box, graph's polish per orbit frame", barePolishMs, "ms/frame");
    report("500 items + 100 labels, graph's polish per orbit frame", itemsPolishMs, "ms/frame");
    report("  ratio to the bare box", itemsPolishMs / barePolishMs, "x");
    graph->removeCustomItems();

    // A 128^3 8-bit volume; each frame rewrites one Z slice.
    constexpr int side = 128;
    auto *volume = new QCustom3DVolume;
    volume->setTextureFormat(QImage::Format_Indexed8);
    QList<QRgb> colors(256);
    for (int i = 0; i < 256; ++i)
        colors[i] = qRgba(i, 255 - i, 128, i);
    volume->setColorTable(colors);
    volume->setTextureDimensions(side, side, side);
    volume->setTextureData(new QList<uchar>(side * side * side, 40));
    volume->setPosition(QVector3D(5, 5, 5));
    volume->setScaling(QVector3D(1.5f, 1.5f, 0.8f));
    volume->setUseHighDefShader(false);
    graph->addCustomItem(volume);
    frame(*window);
    const double volumeIdleMs = millisecondsPerFrame(*window, 360, [](int) {});
    const double volumeOrbitMs = orbit();
    QByteArray slice(side * side, '\0');
    graph->polishNanoseconds = 0;
    const double volumeMs = millisecondsPerFrame(*window, 360, [&](int i) {
        slice.fill(char(i % 256));
        volume->setSubTextureData(Qt::ZAxis, i % side,
                                  reinterpret_cast<const uchar *>(slice.constData()));
    });
    const double volumePolishMs = double(graph->polishNanoseconds) / 1e6 / 360.0;
    report("baseline: bare graph box, 360 idle frames", bareIdleMs, "ms/frame");
    report("128^3 8-bit volume, one Z slice rewritten per frame", volumeMs, "ms/frame");
    report("  ratio to the bare box", volumeMs / bareIdleMs, "x");
    report("128^3 8-bit volume, idle frames", volumeIdleMs, "ms/frame");
    report("128^3 8-bit volume, 360-frame camera orbit (drawn anew, no upload)", volumeOrbitMs,
           "ms/frame");
    report("  rewritten frames' ratio to orbit frames (the upload's share)",
           volumeMs / volumeOrbitMs, "x");
    report("  graph's polish per frame (repacking and handing over the texels)", volumePolishMs,
           "ms/frame");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    volatile auto registration = &qml_register_types_Plotara;
    Q_UNUSED(registration);
    registerTestGraph();
    TestGraph::allocationCounter = &AllocationCounter::count;

    if (argc == 3 && qstrcmp(argv[1], "--categories") == 0)
        return measureCategories(QByteArray(argv[2]).toInt());
    if (argc == 2 && qstrcmp(argv[1], "--custom-items") == 0)
        return measureCustomItems();

    using PlotaraBenchmark::report;
    std::printf("1280x720 window; frame = polish + synchronisation + render + read-back\n");

    {
        auto empty = show("import QtQuick\nimport QtQuick3D\n"
                          "View3D { PerspectiveCamera { z: 7.2 } }\n");
        frame(*empty);
        const double emptyMs = millisecondsPerFrame(*empty, 1000, [](int) {});
        report("baseline: empty View3D, 1,000 frames", emptyMs, "ms/frame");

        auto window = show(graphDocument);
        auto *graph = qobject_cast<TestGraph *>(window->rootObject());
        for (int i = 0; i < 3; ++i)
            frame(*window);
        // What the graph's own synchronisation does in those frames.
        const auto takeSyncs = [graph] {
            const auto syncs = graph->calls.count("synchData");
            graph->calls.clear();
            return syncs;
        };
        const auto takeAllocations = [graph] {
            return std::exchange(graph->lastSyncAllocations, 0);
        };
        takeSyncs();
        takeAllocations();
        qint64 syncAllocations = 0;
        const double idleMs = millisecondsPerFrame(
                *window, 1000, [&](int) { syncAllocations += takeAllocations(); });
        syncAllocations += takeAllocations();
        const qsizetype idleSyncs = takeSyncs();
        report("graph, 1,000 idle frames", idleMs, "ms/frame");
        report("  ratio to empty View3D", idleMs / emptyMs, "x");
        report("  synchronisations run in the 1,000 frames", double(idleSyncs), "");
        report("  heap allocations in them", double(syncAllocations), "");

        qint64 orbitAllocations = 0;
        const auto orbit = [&](int segments) {
            for (QAbstract3DAxis *axis : { graph->axisX(), graph->axisY(), graph->axisZ() })
                static_cast<QValue3DAxis *>(axis)->setSegmentCount(segments);
            frame(*window);
            takeAllocations();
            orbitAllocations = 0;
            graph->polishNanoseconds = 0;
            return millisecondsPerFrame(*window, 360, [&](int i) {
                orbitAllocations += takeAllocations();
                graph->setCameraXRotation(float(i));
            });
        };
        const double fewLabelsMs = orbit(1);
        const double fewLabelsPolishMs = double(graph->polishNanoseconds) / 1e6 / 360.0;
        const double orbitMs = orbit(19);
        const double orbitPolishMs = double(graph->polishNanoseconds) / 1e6 / 360.0;
        report("baseline: graph with 3 x 2 labels, 360-frame camera orbit", fewLabelsMs,
               "ms/frame");
        report("graph with 3 x 20 labels, 360-frame camera orbit", orbitMs, "ms/frame");
        report("  ratio to 3 x 2 labels", orbitMs / fewLabelsMs, "x");
        report("  ratio to idle frames", orbitMs / idleMs, "x");
        report("  heap allocations per orbit frame's synchronisation",
               double(orbitAllocations + takeAllocations()) / 360.0, "");
        report("baseline: graph's polish per orbit frame, 3 x 2 labels", fewLabelsPolishMs,
               "ms/frame");
        report("graph's polish per orbit frame, 3 x 20 labels", orbitPolishMs, "ms/frame");
        report("  ratio to 3 x 2 labels", orbitPolishMs / fewLabelsPolishMs, "x");
    }

    const auto child = [&](int count) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(),
                      { QStringLiteral("--categories"), QString::number(count) });
        process.waitForFinished(120000);
        const QList<QByteArray> figures = process.readAllStandardOutput().trimmed().split(' ');
        return std::tuple(figures.value(0).toDouble(), figures.value(1).toDouble(),
                          figures.value(2).toDouble());
    };
    const auto [fewMs, fewMiB, fewPolishMs] = child(5);
    const auto [manyMs, manyMiB, manyPolishMs] = child(500);
    report("baseline: 5-label category axis, first frame", fewMs, "ms");
    report("500-label category axis, first frame", manyMs, "ms");
    report("  ratio to 5 labels", manyMs / fewMs, "x");
    report("baseline: 5-label category axis, peak memory", fewMiB, "MiB");
    report("500-label category axis, peak memory", manyMiB, "MiB");
    report("  ratio to 5 labels", manyMiB / fewMiB, "x");
    report("baseline: 5-label category axis, graph's polish of the first frame", fewPolishMs,
           "ms");
    report("500-label category axis, graph's polish of the first frame", manyPolishMs, "ms");
    report("  ratio to 5 labels", manyPolishMs / fewPolishMs, "x");
    return 0;
}
