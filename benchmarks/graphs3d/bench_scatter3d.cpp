// The scatter graph against a plain Quick 3D scene, in one run:
// - floor: a View3D with 100,000 instances of the sphere the graph draws for
//   the cloud, at its size on screen the low-detail one (one principled
//   material, one directional light, no box, grid or labels), and the same
//   with the full sphere mesh;
// - 100,000 instanced points: the first frame (the window made, filled,
//   shown and read back) and 60 orbit frames (a camera step, render, read
//   back), with the graph's defaults (4 samples of multisampling among
//   them), without multisampling as the floor draws, and with shadows;
// - 1,000 setItem calls in one turn of the event loop, then the next frame;
// - 10,000 points with one model each: the first frame and orbit frames.
// Each figure is the median of its repetitions; a frame is read back with
// grabWindow.
//
//   cmake --build build --target bench_scatter3d
//   QSG_RHI_BACKEND=opengl QSG_RENDER_LOOP=basic LIBGL_ALWAYS_SOFTWARE=1 \
//       xvfb-run -a -s "-screen 0 1920x1080x24" build/benchmarks/bench_scatter3d

#include <benchmarkrun.h>

#include <qquickgraphsscatter.h>
#include <qquickgraphsscatter_p.h>
#include <qscatter3dseries.h>
#include <qscatterdataproxy.h>

#include <QtCore/qelapsedtimer.h>
#include <QtCore/qrandom.h>
#include <QtGui/qguiapplication.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQml/qqmlproperty.h>
#include <QtQuick/qquickview.h>
#include <QtQuick3D/qquick3d.h>
#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/qquick3dinstancing.h>

#include <memory>

namespace {

constexpr int CloudSize = 100000;
constexpr int OrbitFrames = 60;

// Data positions in 0..10 on each axis, the same in every workload.
QList<QVector3D> cloud(int count)
{
    QRandomGenerator random(7);
    QList<QVector3D> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        points.append(QVector3D(float(random.bounded(10.0)), float(random.bounded(10.0)),
                                float(random.bounded(10.0))));
    }
    return points;
}

// The floor's instances: the cloud in the box the graph would put it in
// (x and z -2..2, y -1..1), at the graph's automatic size for 100,000.
class FloorInstancing : public QQuick3DInstancing
{
    Q_OBJECT
    Q_PROPERTY(int count READ count WRITE setCount)

public:
    int count() const { return m_count; }
    void setCount(int count)
    {
        m_count = count;
        markDirty();
    }

protected:
    QByteArray getInstanceBuffer(int *instanceCount) override
    {
        const QList<QVector3D> points = cloud(m_count);
        QByteArray buffer;
        buffer.resize(qsizetype(m_count) * qsizetype(sizeof(InstanceTableEntry)));
        auto *entries = reinterpret_cast<InstanceTableEntry *>(buffer.data());
        const float s = 0.01f;
        for (int i = 0; i < m_count; ++i) {
            const QVector3D p = points.at(i) / 10.0f;
            entries[i] = calculateTableEntry(
                    QVector3D(p.x() * 4.0f - 2.0f, p.y() * 2.0f - 1.0f, 2.0f - 4.0f * p.z()),
                    QVector3D(s, s, s), QVector3D(), Qt::white);
        }
        if (instanceCount)
            *instanceCount = m_count;
        return buffer;
    }

private:
    int m_count = 0;
};

std::unique_ptr<QQuickView> makeView(const QByteArray &qml)
{
    auto view = std::make_unique<QQuickView>();
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(1280, 720);
    QQmlComponent component(view->engine());
    component.setData(qml, QUrl(QStringLiteral("bench.qml")));
    QObject *root = component.create();
    if (!root)
        qFatal("%s", qPrintable(component.errorString()));
    view->setContent(component.url(), &component, root);
    return view;
}

void frame(QQuickView &view)
{
    const QImage image = view.grabWindow();
    Q_UNUSED(image);
}

QByteArray floorQml(const char *mesh)
{
    return QByteArray("import QtQuick\nimport QtQuick3D\nimport Bench\n"
                      "View3D {\n"
                      "    environment: SceneEnvironment {\n"
                      "        backgroundMode: SceneEnvironment.Color; clearColor: \"black\" }\n"
                      "    Node { id: orbit; objectName: \"orbit\"\n"
                      "        eulerRotation: Qt.vector3d(-20, -30, 0)\n"
                      "        PerspectiveCamera { z: 7.2; clipNear: 0.1\n"
                      "            DirectionalLight {} } }\n"
                      "    Model {\n"
                      "        source: \"qrc:/defaultMeshes/")
            + mesh
            + "\"\n"
              "        instancing: FloorInstancing { count: 100000 }\n"
              "        materials: PrincipledMaterial { baseColor: \"#d04020\" }\n"
              "    }\n"
              "}\n";
}

// The graph with its defaults (4 samples of multisampling among them),
// or without multisampling, as the floor draws.
enum class Msaa { Default, Off };

QByteArray scatterQml(const char *hint, const char *shadows, Msaa msaa = Msaa::Default)
{
    return QByteArray("import QtQuick\nimport Plotara\n"
                      "Scatter3D {\n"
                      "    cameraXRotation: 30; cameraYRotation: 20\n")
            + (msaa == Msaa::Off ? "    msaaSamples: 0\n" : "")
            + "    optimizationHint: Graphs3D.OptimizationHint." + hint
            + "\n    shadowQuality: Graphs3D.ShadowQuality." + shadows
            + "\n    Scatter3DSeries { baseColor: \"#d04020\" }\n}\n";
}

QScatter3DSeries *seriesOf(QQuickView &view)
{
    return view.rootObject()->findChild<QScatter3DSeries *>();
}

void fill(QQuickView &view, int count)
{
    QScatterDataArray items;
    items.reserve(count);
    for (const QVector3D &p : cloud(count))
        items.append(QScatterDataItem(p));
    seriesOf(view)->dataProxy()->resetArray(std::move(items));
}

// From nothing to the first frame read back.
template <typename Fill>
double firstFrameMs(const QByteArray &qml, Fill &&fillView)
{
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QQuickView> view = makeView(qml);
    fillView(*view);
    PlotaraBenchmark::showExposed(*view);
    frame(*view);
    return double(timer.nsecsElapsed()) / 1e6;
}

template <typename Step>
double orbitMs(QQuickView &view, Step &&step)
{
    frame(view);
    QElapsedTimer timer;
    QList<double> times;
    for (int i = 0; i < OrbitFrames; ++i) {
        timer.start();
        step(i);
        frame(view);
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// A line on stderr as each stage ends: a run on a loaded machine takes
// many minutes.
void progress(const char *stage)
{
    std::fprintf(stderr, "done: %s\n", stage);
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat(0));
    qmlRegisterType<FloorInstancing>("Bench", 1, 0, "FloorInstancing");
    using PlotaraBenchmark::report;
    constexpr int Rounds = 3;

    // The floor draws the sphere the graph draws for the cloud: at its size
    // on screen, the low-detail one. The full sphere is measured beside it.
    const char *const FloorMesh = "lowSphereMesh";
    const char *const FullSphere = "sphereMesh";
    const auto floorOrbitMs = [](const char *mesh) {
        std::unique_ptr<QQuickView> floor = makeView(floorQml(mesh));
        PlotaraBenchmark::showExposed(*floor);
        QObject *orbitNode = floor->rootObject()->findChild<QObject *>(QStringLiteral("orbit"));
        return orbitMs(*floor, [orbitNode](int i) {
            orbitNode->setProperty("eulerRotation",
                                   QVector3D(-20.0f, -30.0f + 3.0f * (i + 1), 0.0f));
        });
    };
    // One scene of each kind first: shaders are compiled once per process.
    firstFrameMs(floorQml(FloorMesh), [](QQuickView &) { });
    firstFrameMs(scatterQml("Default", "None"), [](QQuickView &view) { fill(view, 100); });
    firstFrameMs(scatterQml("Legacy", "None"), [](QQuickView &view) { fill(view, 100); });

    QList<double> floorFirst, fullFloorFirst, scatterFirst, noMsaaFirst, scatterShadowFirst,
            legacyFirst;
    for (int round = 0; round < Rounds; ++round) {
        floorFirst.append(firstFrameMs(floorQml(FloorMesh), [](QQuickView &) { }));
        fullFloorFirst.append(firstFrameMs(floorQml(FullSphere), [](QQuickView &) { }));
        scatterFirst.append(firstFrameMs(scatterQml("Default", "None"),
                                         [](QQuickView &view) { fill(view, CloudSize); }));
        noMsaaFirst.append(firstFrameMs(scatterQml("Default", "None", Msaa::Off),
                                        [](QQuickView &view) { fill(view, CloudSize); }));
        scatterShadowFirst.append(firstFrameMs(scatterQml("Default", "Medium"),
                                               [](QQuickView &view) { fill(view, CloudSize); }));
        legacyFirst.append(firstFrameMs(scatterQml("Legacy", "None"),
                                        [](QQuickView &view) { fill(view, 10000); }));
        progress("a round of first frames");
    }

    const double floorOrbit = floorOrbitMs(FloorMesh);
    const double fullFloorOrbit = floorOrbitMs(FullSphere);
    progress("floor orbits");

    const auto scatterOrbit = [](QQuickView &view) {
        auto *graph = static_cast<QQuickGraphsScatter *>(view.rootObject());
        return orbitMs(view, [graph](int i) { graph->setCameraXRotation(30.0f + 3.0f * (i + 1)); });
    };
    std::unique_ptr<QQuickView> scatter = makeView(scatterQml("Default", "None"));
    fill(*scatter, CloudSize);
    PlotaraBenchmark::showExposed(*scatter);
    const double instancedOrbit = scatterOrbit(*scatter);
    const QString drawnMesh = QQuickGraphsScatterPrivate::get(
                                      static_cast<QQuickGraphsScatter *>(scatter->rootObject()))
                                      ->scatterModels.first()
                                      ->instancingRootItem->source()
                                      .toString();

    // 1,000 edits in one turn, then the next frame.
    QScatterDataProxy *proxy = seriesOf(*scatter)->dataProxy();
    QRandomGenerator random(11);
    const double setItems = PlotaraBenchmark::medianMs(Rounds, [&] {
        for (int i = 0; i < 1000; ++i) {
            proxy->setItem(random.bounded(CloudSize),
                           QScatterDataItem(QVector3D(float(random.bounded(10.0)),
                                                      float(random.bounded(10.0)),
                                                      float(random.bounded(10.0)))));
        }
        frame(*scatter);
    });
    scatter.reset();
    progress("instanced orbit and setItem");

    std::unique_ptr<QQuickView> noMsaa = makeView(scatterQml("Default", "None", Msaa::Off));
    fill(*noMsaa, CloudSize);
    PlotaraBenchmark::showExposed(*noMsaa);
    const double noMsaaOrbit = scatterOrbit(*noMsaa);
    noMsaa.reset();

    std::unique_ptr<QQuickView> shadowed = makeView(scatterQml("Default", "Medium"));
    fill(*shadowed, CloudSize);
    PlotaraBenchmark::showExposed(*shadowed);
    const double shadowOrbit = scatterOrbit(*shadowed);
    shadowed.reset();
    progress("shadowed orbit");

    std::unique_ptr<QQuickView> legacy = makeView(scatterQml("Legacy", "None"));
    fill(*legacy, 10000);
    PlotaraBenchmark::showExposed(*legacy);
    const double legacyOrbit = scatterOrbit(*legacy);
    legacy.reset();

    const double floorFirstMs = median(floorFirst);
    const auto row = [&](const char *name, double ms, double floorMs) {
        std::printf("%-62s %10.1f ms %8.2f x floor\n", name, ms, ms / floorMs);
    };
    row("floor: View3D, 100,000 instanced low-detail spheres, first frame", floorFirstMs,
        floorFirstMs);
    row("floor: orbit frame (median of 60)", floorOrbit, floorOrbit);
    row("View3D, 100,000 instanced full spheres, first frame", median(fullFloorFirst),
        floorFirstMs);
    row("View3D, 100,000 instanced full spheres, orbit frame", fullFloorOrbit, floorOrbit);
    row("Scatter3D 100,000 instanced, no shadows, first frame", median(scatterFirst), floorFirstMs);
    row("Scatter3D 100,000 instanced, no shadows, orbit frame", instancedOrbit, floorOrbit);
    row("Scatter3D 100,000 instanced, no multisampling, first frame", median(noMsaaFirst),
        floorFirstMs);
    row("Scatter3D 100,000 instanced, no multisampling, orbit frame", noMsaaOrbit, floorOrbit);
    row("Scatter3D 100,000 instanced, default shadows, first frame", median(scatterShadowFirst),
        floorFirstMs);
    row("Scatter3D 100,000 instanced, default shadows, orbit frame", shadowOrbit, floorOrbit);
    row("1,000 setItem in one turn + next frame (100,000 instanced)", setItems, floorOrbit);
    row("Scatter3D 10,000 one model each, no shadows, first frame", median(legacyFirst),
        floorFirstMs);
    row("Scatter3D 10,000 one model each, no shadows, orbit frame", legacyOrbit, floorOrbit);
    std::printf("the graph drew the cloud with %s\n", qPrintable(drawnMesh));
    report("peak memory", PlotaraBenchmark::peakMemoryMiB(), "MiB");
    return 0;
}

#include "bench_scatter3d.moc"
