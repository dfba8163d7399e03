// Frames of a Bars3D graph against the floor a Quick 3D scene sets: a plain
// View3D with the same camera showing 40,000 instanced cubes.
// - 200 x 200 instanced bars (optimizationHint Default) and 100 x 100 bars
//   of one model each (Legacy): the array reset and the first frame, one
//   setItem and the next frame, one selection toggle and the next frame,
//   and 60 frames of a camera orbit; the instanced bars also as the floor
//   draws its cubes, without shadows and with flat bars, and with one of
//   the two defaults each (what the shadows and the bevels cost);
// - the floor: its first frame and its orbit frames.
// The first frames are measured in a process of their own each, as a
// program starts; the other figures are medians. "--case HINT SIZE LOOK"
// (LOOK one of default, plain, noshadows, flat) measures one graph alone,
// to profile it.
//
//   cmake --build build --target bench_bars3d
//   QSG_RHI_BACKEND=opengl QSG_RENDER_LOOP=basic LIBGL_ALWAYS_SOFTWARE=1 \
//       xvfb-run -a -s "-screen 0 1920x1080x24" build/benchmarks/bench_bars3d

#include <benchmarkrun.h>

#include <qbar3dseries.h>
#include <qbardataproxy.h>
#include <qquickgraphsbars.h>

#include <QtCore/qelapsedtimer.h>
#include <QtCore/qprocess.h>
#include <QtGui/qguiapplication.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickview.h>
#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/qquick3dinstancing.h>

#include <cmath>
#include <memory>

extern void qml_register_types_Plotara();

namespace {

constexpr float CameraX = 30.0f;
constexpr float CameraY = 30.0f;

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
    PlotaraBenchmark::showExposed(*window);
    return window;
}

// One frame: polish, synchronisation, render and read-back.
void frame(QQuickView &window)
{
    const QImage image = window.grabWindow();
    Q_UNUSED(image);
}

// How the bars look: "default", the graph's defaults (medium shadows,
// bevelled bars); "plain", without shadows and with flat bars (the Bar
// mesh), as the floor draws its cubes; "noshadows" and "flat", one of the
// two.
bool withoutShadows(const char *look)
{
    return qstrcmp(look, "plain") == 0 || qstrcmp(look, "noshadows") == 0;
}

bool withFlatBars(const char *look)
{
    return qstrcmp(look, "plain") == 0 || qstrcmp(look, "flat") == 0;
}

QByteArray barsDocument(const char *hint, const char *look)
{
    return QByteArray("import QtQuick\nimport Plotara\n"
                      "Bars3D {\n"
                      "    msaaSamples: 0\n"
                      "    cameraXRotation: 30; cameraYRotation: 30\n"
                      "    theme: GraphsTheme { labelsVisible: false }\n")
            + (withoutShadows(look) ? "    shadowQuality: Graphs3D.ShadowQuality.None\n" : "")
            + "    optimizationHint: Graphs3D.OptimizationHint." + hint + "\n    Bar3DSeries {"
            + (withFlatBars(look) ? " mesh: Abstract3DSeries.Mesh.Bar" : "") + " }\n}\n";
}

QBarDataArray bars(int size)
{
    QBarDataArray array(size, QBarDataRow(size));
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c)
            array[r][c] = QBarDataItem(2.0f + std::sin(r * 0.1f) + std::cos(c * 0.13f));
    }
    return array;
}

// The floor: cubes laid out as the bars of a 200 x 200 graph stand (0.01
// wide at 0.02 apart in a box 4 wide; #Cube is 100 across), in one instance
// table.
class Cubes : public QQuick3DInstancing
{
public:
    QByteArray getInstanceBuffer(int *instanceCount) override
    {
        if (m_buffer.isEmpty()) {
            const int size = 200;
            m_buffer.resize(size * size * qsizetype(sizeof(InstanceTableEntry)));
            auto *entries = reinterpret_cast<InstanceTableEntry *>(m_buffer.data());
            for (int r = 0; r < size; ++r) {
                for (int c = 0; c < size; ++c) {
                    const float h = (2.0f + std::sin(r * 0.1f) + std::cos(c * 0.13f)) / 4.0f;
                    const QVector3D position((c + 0.5f) / size * 4.0f - 2.0f, h - 1.0f,
                                             2.0f - (r + 0.5f) / size * 4.0f);
                    entries[r * size + c] = calculateTableEntry(
                            position, QVector3D(0.0001f, h * 0.02f, 0.0001f), QVector3D(),
                            QColor(0x40, 0x80, 0xff));
                }
            }
        }
        if (instanceCount)
            *instanceCount = 200 * 200;
        return m_buffer;
    }

private:
    QByteArray m_buffer;
};

const QByteArray floorDocument =
        "import QtQuick\nimport QtQuick3D\n"
        "View3D {\n"
        "    environment: SceneEnvironment { backgroundMode: SceneEnvironment.Color\n"
        "                                    clearColor: \"white\" }\n"
        "    Node { id: target; objectName: \"target\"; eulerRotation: Qt.vector3d(-30, -30, 0)\n"
        "        PerspectiveCamera { id: camera; z: 7.2; fieldOfView: 45; clipNear: 0.1\n"
        "            DirectionalLight {} }\n"
        "    }\n"
        "    camera: camera\n"
        "    Model { objectName: \"cubes\"; source: \"#Cube\"\n"
        "            materials: PrincipledMaterial { baseColor: \"white\" } }\n"
        "}\n";

// Child processes: the first frame of a fresh program.
int firstBarsFrame(const char *hint, int size, const char *look)
{
    auto window = show(barsDocument(hint, look));
    auto *graph = qobject_cast<QQuickGraphsBars *>(window->rootObject());
    frame(*window);
    const QBarDataArray data = bars(size);
    QElapsedTimer timer;
    timer.start();
    graph->barSeriesList().constFirst()->dataProxy()->resetArray(data);
    frame(*window);
    std::printf("%f %f\n", double(timer.nsecsElapsed()) / 1e6, PlotaraBenchmark::peakMemoryMiB());
    return 0;
}

int firstFloorFrame()
{
    auto window = show(floorDocument);
    frame(*window);
    auto *model = window->rootObject()->findChild<QQuick3DModel *>(QStringLiteral("cubes"));
    QElapsedTimer timer;
    timer.start();
    model->setInstancing(new Cubes);
    frame(*window);
    std::printf("%f %f\n", double(timer.nsecsElapsed()) / 1e6, PlotaraBenchmark::peakMemoryMiB());
    return 0;
}

// Runs this program as a child for one first frame; returns (ms, MiB).
QPair<double, double> child(const QStringList &arguments)
{
    QList<double> times;
    double memory = 0.0;
    for (int i = 0; i < 3; ++i) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(), arguments);
        process.waitForFinished(120000);
        const QList<QByteArray> figures = process.readAllStandardOutput().trimmed().split(' ');
        if (figures.size() != 2)
            qFatal("The child run failed: %s", process.readAllStandardError().constData());
        times.append(figures.at(0).toDouble());
        memory = figures.at(1).toDouble();
    }
    std::sort(times.begin(), times.end());
    return { times.at(1), memory };
}

double orbitMs(QQuickView &window, const std::function<void(float)> &turn)
{
    return PlotaraBenchmark::medianMs(60, [&, angle = 0.0f]() mutable {
        angle += 6.0f;
        turn(angle);
        frame(window);
    });
}

struct BarsFigures
{
    double first = 0.0;
    double memory = 0.0;
    double setItem = 0.0;
    double selection = 0.0;
    double orbit = 0.0;
};

BarsFigures measureBars(const char *hint, int size, const char *look)
{
    BarsFigures figures;
    const QPair<double, double> first =
            child({ QStringLiteral("--first"), QLatin1String(hint), QString::number(size),
                    QLatin1String(look) });
    figures.first = first.first;
    figures.memory = first.second;

    auto window = show(barsDocument(hint, look));
    auto *graph = qobject_cast<QQuickGraphsBars *>(window->rootObject());
    QBar3DSeries *series = graph->barSeriesList().constFirst();
    series->dataProxy()->resetArray(bars(size));
    frame(*window);
    int edit = 0;
    figures.setItem = PlotaraBenchmark::medianMs(20, [&] {
        ++edit;
        series->dataProxy()->setItem(edit % size, (edit * 7) % size,
                                     QBarDataItem(1.0f + float(edit % 3)));
        frame(*window);
    });
    bool on = false;
    figures.selection = PlotaraBenchmark::medianMs(20, [&] {
        on = !on;
        series->setSelectedBar(on ? QPoint(size / 2, size / 3)
                                  : QBar3DSeries::invalidSelectionPosition());
        frame(*window);
    });
    figures.orbit = orbitMs(*window, [graph](float angle) {
        graph->setCameraXRotation(CameraX + angle);
    });
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    volatile auto registration = &qml_register_types_Plotara;
    Q_UNUSED(registration);
    if (argc == 5 && qstrcmp(argv[1], "--first") == 0)
        return firstBarsFrame(argv[2], QByteArray(argv[3]).toInt(), argv[4]);
    if (argc == 2 && qstrcmp(argv[1], "--floor") == 0)
        return firstFloorFrame();

    using PlotaraBenchmark::report;
    std::printf("1280x720 window; frame = polish + synchronisation + render + read-back\n");
    // A figure and, with a floor measured (above 0), its ratio to it.
    const auto reportBars = [](const QByteArray &name, const BarsFigures &f, double floorFirst,
                               double floorOrbit) {
        const auto figure = [&name](const char *what, double ms, double floor,
                                    const char *floorName) {
            report(name + ": " + what, ms, "ms");
            if (floor > 0.0)
                report(name + ":   / " + floorName, ms / floor, "x");
        };
        figure("reset + first frame", f.first, floorFirst, "floor first frame");
        figure("setItem + next frame (median of 20)", f.setItem, floorOrbit, "floor orbit frame");
        figure("selection toggle + next frame (median of 20)", f.selection, floorOrbit,
               "floor orbit frame");
        figure("orbit frame (median of 60)", f.orbit, floorOrbit, "floor orbit frame");
        report(name + ": peak memory", f.memory, "MiB");
    };
    if (argc == 5 && qstrcmp(argv[1], "--case") == 0) {
        const int size = QByteArray(argv[3]).toInt();
        reportBars(QByteArray(argv[2]) + ' ' + argv[3] + ' ' + argv[4],
                   measureBars(argv[2], size, argv[4]), 0.0, 0.0);
        return 0;
    }

    const QPair<double, double> floorFirst = child({ QStringLiteral("--floor") });
    double floorOrbit = 0.0;
    {
        auto window = show(floorDocument);
        auto *model = window->rootObject()->findChild<QQuick3DModel *>(QStringLiteral("cubes"));
        model->setInstancing(new Cubes);
        frame(*window);
        auto *target = window->rootObject()->findChild<QQuick3DNode *>(QStringLiteral("target"));
        floorOrbit = orbitMs(*window, [target](float angle) {
            target->setEulerRotation(QVector3D(-CameraY, -(CameraX + angle), 0.0f));
        });
    }
    report("floor: View3D, 40,000 instanced cubes, first frame", floorFirst.first, "ms");
    report("floor: orbit frame (median of 60)", floorOrbit, "ms");
    report("floor: peak memory", floorFirst.second, "MiB");

    const struct { const char *hint; int size; const char *look; const char *name; } runs[] = {
        { "Default", 200, "default", "instanced 200x200" },
        { "Default", 200, "plain", "instanced 200x200, no shadows, flat bars" },
        { "Default", 200, "noshadows", "instanced 200x200, no shadows, bevelled bars" },
        { "Default", 200, "flat", "instanced 200x200, medium shadows, flat bars" },
        { "Legacy", 100, "default", "one model per bar 100x100" },
    };
    for (const auto &run : runs) {
        reportBars(run.name, measureBars(run.hint, run.size, run.look), floorFirst.first,
                   floorOrbit);
    }
    return 0;
}
