// Frames of a Surface3D graph against the floor a Quick 3D scene sets: a
// plain View3D with the same camera drawing the same 1000 x 1000 grid mesh
// (one million vertices, two million triangles) from a geometry of its own.
// - the array reset and the first frame at 1000 x 1000 and 2000 x 2000;
// - new heights for the whole 1000 x 1000 grid and the next frame;
// - 1,000 setItem calls in one turn and the next frame;
// - one row replaced per frame, for 300 frames;
// - 60 frames of a camera orbit;
// - a 2048 x 2048 height map: the image set and the first frame;
// - the floor: its first frame, new heights and the next frame, and its
//   orbit frames.
// The first frames are measured in a process of their own each, as a
// program starts (the median of three); the other figures are medians.
// With --orbits only the orbit frames are measured, the floor's and the
// graph's in each draw mode (a quick look at what drawing costs).
//
//   cmake --build build --target bench_surface3d
//   QSG_RHI_BACKEND=opengl QSG_RENDER_LOOP=basic LIBGL_ALWAYS_SOFTWARE=1 \
//       xvfb-run -a -s "-screen 0 1920x1080x24" build/benchmarks/bench_surface3d

#include <scene3dbench.h>

#include <qheightmapsurfacedataproxy.h>
#include <qquickgraphssurface.h>
#include <qsurface3dseries.h>
#include <qsurfacedataproxy.h>

#include <QtCore/qelapsedtimer.h>
#include <QtCore/qprocess.h>
#include <QtGui/qguiapplication.h>
#include <QtGui/qimage.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickview.h>
#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/qquick3dgeometry.h>

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

// Times a Surface3D graph and, as a yardstick, a plain View3D with a hand-built mesh, and reports
// milliseconds, MiB and ratios between the two. Without arguments main measures the floor first,
// because later figures are divided by its results, and then the graph. First frames run through
// child(), whose switches main recognises at its top; each such run hands its time back with
// printChildFigures. The other figures come from windows that have already drawn a frame with
// their data. The full grids and the height map take their values from height(), so both scenes
// draw the same shape.
extern void qml_register_types_Plotara();

namespace {

using PlotaraBenchmark::frame;
using PlotaraBenchmark::orbitMs;

std::unique_ptr<QQuickView> show(const QByteArray &qml)
{
    return PlotaraBenchmark::showDocument(qml);
}

// The pair holds the child's milliseconds first and its peak memory in MiB second; main relies on
// that order.
QPair<double, double> child(const QStringList &arguments)
{
    return PlotaraBenchmark::childFigures(arguments, 300000);
}

// Both angles repeat what the two QML documents set (30 and 30), so an orbit starts from the view
// already on screen. Change them together with the documents.
constexpr float CameraX = 30.0f;
constexpr float CameraY = 30.0f;
constexpr int Size = 1000;

// A product of a sine and a cosine, so it stays within -1..1; the y axis, the mesh bounds and the
// 16-bit height map all depend on that range. The phase slides the pattern: phase 40 at row 50,
// column 0 equals phase 0 at row 10, column 40.
float height(int row, int column, int phase)
{
    return std::sin((column + phase) * 0.02f) * std::cos((row - phase) * 0.015f);
}

// x is the column and z the row, so a row made for one index needs a new z before it can stand at
// another.
QSurfaceDataRow surfaceRow(int row, int columns, int phase)
{
    QSurfaceDataRow items(columns);
    for (int c = 0; c < columns; ++c)
        items[c] = QSurfaceDataItem(float(c), height(row, c, phase), float(row));
    return items;
}

QSurfaceDataArray surface(int size, int phase)
{
    QSurfaceDataArray array;
    array.reserve(size);
    for (int r = 0; r < size; ++r)
        array.append(surfaceRow(r, size, phase));
    return array;
}

// The series starts empty, which lets callers draw a frame before the data arrives. The y range is
// fixed to that of height().
const QByteArray SurfaceDocument =
        "import QtQuick\nimport Plotara\n"
        "Surface3D {\n"
        "    msaaSamples: 0\n"
        "    cameraXRotation: 30; cameraYRotation: 30\n"
        "    theme: GraphsTheme { labelsVisible: false }\n"
        "    axisY: Value3DAxis { min: -1; max: 1 }\n"
        "    Surface3DSeries {}\n"
        "}\n";

QSurface3DSeries *seriesOf(QQuickView &window)
{
    return window.rootObject()->findChild<QSurface3DSeries *>();
}

// The floor's mesh: the grid of a 1000 x 1000 surface in the box (4 wide,
// heights within +-1), positions and normals, two triangles a cell.
class GridMesh : public QQuick3DGeometry
{
public:
    // The indices depend only on the grid size, so they are built once here; new heights replace
    // the vertex data alone.
    GridMesh()
    {
        // 999 x 999 cells of 6 indices, 4 bytes each: 23,952,024 bytes. The buffer may start
        // uninitialised because the loop writes six indices for every cell.
        QByteArray indices(qsizetype(Size - 1) * (Size - 1) * 6 * qsizetype(sizeof(quint32)),
                           Qt::Uninitialized);
        auto *index = reinterpret_cast<quint32 *>(indices.data());
        for (quint32 r = 0; r + 1 < Size; ++r) {
            for (quint32 c = 0; c + 1 < Size; ++c) {
                // a is the cell's corner in row r and b the one below it in the next row. For the
                // first cell a = 0 and b = 1000, giving triangles (1, 1000, 0) and (1001, 1000,
                // 1), which share the edge 1-1000. As z falls with the row, both wind
                // counter-clockwise seen from above, in agreement with the upward normals.
                const quint32 a = r * Size + c;
                const quint32 b = a + Size;
                *index++ = a + 1;
                *index++ = b;
                *index++ = a;
                *index++ = b + 1;
                *index++ = b;
                *index++ = a + 1;
            }
        }
        setIndexData(indices);
        // A vertex is six floats, position then normal: 24 bytes, with the normal 12 bytes in.
        // setHeights must write in this layout.
        setStride(6 * sizeof(float));
        setPrimitiveType(PrimitiveType::Triangles);
        addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
        addAttribute(Attribute::NormalSemantic, 3 * sizeof(float), Attribute::F32Type);
        addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
        // Holds for every phase, since only y changes and height() stays within -1..1; setHeights
        // therefore leaves the bounds alone.
        setBounds(QVector3D(-2, -1, -2), QVector3D(2, 1, 2));
        setHeights(0);
    }

    // Fills a new buffer with the whole grid: row 0 lies at z = 2 and row 999 at z = -2, column 0
    // at x = -2 and column 999 at x = 2. The normals point straight up whatever the slope.
    void setHeights(int phase)
    {
        QByteArray vertices(qsizetype(Size) * Size * 6 * qsizetype(sizeof(float)),
                            Qt::Uninitialized);
        auto *v = reinterpret_cast<float *>(vertices.data());
        for (int r = 0; r < Size; ++r) {
            for (int c = 0; c < Size; ++c) {
                *v++ = float(c) / (Size - 1) * 4.0f - 2.0f;
                *v++ = height(r, c, phase);
                *v++ = 2.0f - float(r) / (Size - 1) * 4.0f;
                *v++ = 0.0f;
                *v++ = 1.0f;
                *v++ = 0.0f;
            }
        }
        // Replacing the data does not by itself schedule a redraw; update() does.
        setVertexData(vertices);
        update();
    }
};

// The camera hangs 7.2 units from the node "target", so turning that node swings the camera and
// its light around the origin. The model has no geometry until C++ sets one, and the object names
// are what the findChild calls look up.
const QByteArray FloorDocument =
        "import QtQuick\nimport QtQuick3D\n"
        "View3D {\n"
        "    environment: SceneEnvironment { backgroundMode: SceneEnvironment.Color\n"
        "                                    clearColor: \"white\" }\n"
        "    Node { id: target; objectName: \"target\"; eulerRotation: Qt.vector3d(-30, -30, 0)\n"
        "        PerspectiveCamera { id: camera; z: 7.2; fieldOfView: 45; clipNear: 0.1\n"
        "            DirectionalLight {} }\n"
        "    }\n"
        "    camera: camera\n"
        "    Model { objectName: \"grid\"; scale: Qt.vector3d(0.5, 0.5, 0.5)\n"
        "            materials: PrincipledMaterial { baseColor: \"steelblue\"; cullMode: Material.NoCulling } }\n"
        "}\n";

QQuick3DModel *floorModel(QQuickView &window)
{
    return window.rootObject()->findChild<QQuick3DModel *>(QStringLiteral("grid"));
}

// Child processes: the first frame of a fresh program.
int firstSurfaceFrame(int size)
{
    auto window = show(SurfaceDocument);
    // An empty frame before the timer starts keeps the setup of window and scene out of the
    // figure.
    frame(*window);
    // Built before the timer starts, so computing the heights is not counted.
    const QSurfaceDataArray data = surface(size, 0);
    QElapsedTimer timer;
    timer.start();
    seriesOf(*window)->dataProxy()->resetArray(data);
    frame(*window);
    PlotaraBenchmark::printChildFigures(double(timer.nsecsElapsed()) / 1e6);
    return 0;
}

int firstHeightMapFrame()
{
    auto window = show(SurfaceDocument);
    frame(*window);
    // Heights of -1..1 become grey values of 0..65534: -1 gives 0, 0 gives 32767 and 1 gives
    // 65534, so nothing overflows 16 bits.
    QImage image(2048, 2048, QImage::Format_Grayscale16);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<quint16 *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = quint16((height(y, x, 0) + 1.0f) * 32767.0f);
    }
    QSurface3DSeries *series = seriesOf(*window);
    // The image is ready by now; creating the proxy, waiting for the map to resolve and drawing
    // the frame all count.
    QElapsedTimer timer;
    timer.start();
    auto *proxy = new QHeightMapSurfaceDataProxy;
    proxy->setHeightMap(image);
    series->setDataProxy(proxy);
    // The map resolves in the event loop, then the frame shows it.
    while (series->dataArray().size() != image.height())
        QCoreApplication::processEvents();
    frame(*window);
    PlotaraBenchmark::printChildFigures(double(timer.nsecsElapsed()) / 1e6);
    return 0;
}

int firstFloorFrame()
{
    auto window = show(FloorDocument);
    frame(*window);
    QElapsedTimer timer;
    // Started before the mesh is constructed, so filling its index and vertex buffers is part of
    // the floor's first frame.
    timer.start();
    floorModel(*window)->setGeometry(new GridMesh);
    frame(*window);
    PlotaraBenchmark::printChildFigures(double(timer.nsecsElapsed()) / 1e6);
    return 0;
}

struct FloorFigures
{
    // Milliseconds and peak MiB from the child process; the fields below are milliseconds measured
    // in this one.
    QPair<double, double> first;
    double reheight = 0.0;
    double orbit = 0.0;
};

FloorFigures measureFloor()
{
    FloorFigures figures;
    figures.first = child({ QStringLiteral("--floor") });
    auto window = show(FloorDocument);
    auto *mesh = new GridMesh;
    floorModel(*window)->setGeometry(mesh);
    // Draws the new mesh once, so that its first frame stays out of the medians below.
    frame(*window);
    int phase = 0;
    figures.reheight = PlotaraBenchmark::medianMs(10, [&] {
        // Evaluates as ((++phase) % 2) * 40, giving 40, 0, 40 and so on. The mesh starts at phase
        // 0, so every turn really changes the heights.
        mesh->setHeights(++phase % 2 * 40);
        frame(*window);
    });
    auto *target = window->rootObject()->findChild<QQuick3DNode *>(QStringLiteral("target"));
    figures.orbit = orbitMs(*window, [target](float angle) {
        // The angle is added to the starting view: at 0 this is (-30, -30, 0), the rotation in
        // FloorDocument.
        target->setEulerRotation(QVector3D(-CameraY, -(CameraX + angle), 0.0f));
    });
    return figures;
}

struct SurfaceFigures
{
    double reheight = 0.0;
    double setItems = 0.0;
    double rowPerFrame = 0.0;
    double orbit = 0.0;
};

SurfaceFigures measureSurface()
{
    SurfaceFigures figures;
    auto window = show(SurfaceDocument);
    auto *graph = qobject_cast<QQuickGraphsSurface *>(window->rootObject());
    QSurfaceDataProxy *proxy = seriesOf(*window)->dataProxy();
    // Two sets of heights made beforehand: the figure is the graph's work.
    const QSurfaceDataArray heights[2] = { surface(Size, 0), surface(Size, 40) };
    proxy->resetArray(heights[0]);
    frame(*window);
    int turn = 0;
    figures.reheight = PlotaraBenchmark::medianMs(10, [&] {
        // Index 1 comes first, as heights[0] is already on screen; each turn thus swaps in the
        // other set.
        proxy->resetArray(heights[++turn % 2]);
        frame(*window);
    });
    figures.setItems = PlotaraBenchmark::medianMs(10, [&] {
        ++turn;
        for (int i = 0; i < 1000; ++i) {
            // 37 and 101 share no factor with 1000, so the 1,000 calls touch every row once and
            // every column once, the most scattered case. With turn = 11 the first items are (11,
            // 33) and (48, 134). The turn shifts the pattern from frame to frame.
            const int row = (i * 37 + turn) % Size;
            const int column = (i * 101 + turn * 3) % Size;
            proxy->setItem(row, column, QSurfaceDataItem(float(column), float(i % 7) * 0.1f,
                                                         float(row)));
        }
        frame(*window);
    });
    // Ten rows of different phases, prepared ahead so that their sines are not computed during the
    // timed frames.
    QList<QSurfaceDataRow> rows;
    for (int i = 0; i < 10; ++i)
        rows.append(surfaceRow(i, Size, i * 5));
    int frameIndex = 0;
    figures.rowPerFrame = PlotaraBenchmark::medianMs(300, [&] {
        const int row = frameIndex % Size;
        // A copy, so the prepared rows stay as they are. Frame 13 takes prepared row 3, whose z is
        // 3, and must set z to 13 before it replaces row 13.
        QSurfaceDataRow replacement = rows.at(frameIndex % rows.size());
        for (QSurfaceDataItem &item : replacement)
            item.setZ(float(row));
        ++frameIndex;
        proxy->setRow(row, replacement);
        frame(*window);
    });
    figures.orbit = orbitMs(*window, [graph](float angle) {
        graph->setCameraXRotation(CameraX + angle);
    });
    return figures;
}

// The orbit frame of the floor and of the 1000 x 1000 graph in each draw
// mode, in one process.
int orbits()
{
    using PlotaraBenchmark::report;
    double floor = 0.0;
    {
        // The inner scope closes the floor's window before a graph's window opens, so the two
        // never exist together.
        auto window = show(FloorDocument);
        floorModel(*window)->setGeometry(new GridMesh);
        frame(*window);
        auto *target = window->rootObject()->findChild<QQuick3DNode *>(QStringLiteral("target"));
        floor = orbitMs(*window, [target](float angle) {
            target->setEulerRotation(QVector3D(-CameraY, -(CameraX + angle), 0.0f));
        });
    }
    report("floor: orbit frame (median of 60)", floor, "ms");
    using DrawFlag = QSurface3DSeries::DrawFlag;
    const std::pair<const char *, DrawFlag> modes[] = {
        { "1000x1000 surface and wireframe: orbit frame", DrawFlag::DrawSurfaceAndWireframe },
        { "1000x1000 surface: orbit frame", DrawFlag::DrawSurface },
        { "1000x1000 wireframe: orbit frame", DrawFlag::DrawWireframe },
    };
    for (const auto &[name, mode] : modes) {
        // Each mode gets a new window and series, so nothing carries over from the mode before.
        auto window = show(SurfaceDocument);
        auto *graph = qobject_cast<QQuickGraphsSurface *>(window->rootObject());
        seriesOf(*window)->setDrawMode(mode);
        seriesOf(*window)->dataProxy()->resetArray(surface(Size, 0));
        frame(*window);
        const double ms = orbitMs(*window, [graph](float angle) {
            graph->setCameraXRotation(CameraX + angle);
        });
        report(name, ms, "ms");
        report("  / floor orbit frame", ms / floor, "x");
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Reading the address through a volatile keeps a reference to the registration function, which
    // a linker could otherwise drop from a static library; the documents' "import Plotara" needs
    // it. The function is not called here.
    volatile auto registration = &qml_register_types_Plotara;
    Q_UNUSED(registration);
    // The switches must be tested before the full run, or a child would start the whole benchmark
    // itself. Arguments that match none of them fall through to it.
    if (argc == 3 && qstrcmp(argv[1], "--first") == 0)
        return firstSurfaceFrame(QByteArray(argv[2]).toInt());
    if (argc == 2 && qstrcmp(argv[1], "--heightmap") == 0)
        return firstHeightMapFrame();
    if (argc == 2 && qstrcmp(argv[1], "--floor") == 0)
        return firstFloorFrame();
    if (argc == 2 && qstrcmp(argv[1], "--orbits") == 0)
        return orbits();

    using PlotaraBenchmark::report;
    std::printf("1280x720 window; frame = polish + synchronisation + render + read-back\n");

    // Must come first: its figures are the divisors of the ratios below.
    const FloorFigures floor = measureFloor();
    report("floor: View3D, 1000x1000 grid mesh, first frame", floor.first.first, "ms");
    report("floor: new heights + next frame (median of 10)", floor.reheight, "ms");
    report("floor: orbit frame (median of 60)", floor.orbit, "ms");
    report("floor: peak memory", floor.first.second, "MiB");

    const QPair<double, double> first = child({ QStringLiteral("--first"), QStringLiteral("1000") });
    report("1000x1000: reset + first frame", first.first, "ms");
    report("1000x1000:   / floor first frame", first.first / floor.first.first, "x");
    report("1000x1000: peak memory", first.second, "MiB");
    report("1000x1000:   / floor peak memory", first.second / floor.first.second, "x");
    // Four million points set against the floor's one million, so this ratio includes the larger
    // grid.
    const QPair<double, double> big = child({ QStringLiteral("--first"), QStringLiteral("2000") });
    report("2000x2000: reset + first frame", big.first, "ms");
    report("2000x2000:   / floor first frame", big.first / floor.first.first, "x");
    report("2000x2000: peak memory", big.second, "MiB");

    const SurfaceFigures f = measureSurface();
    report("1000x1000: new heights (resetArray) + next frame (median of 10)", f.reheight, "ms");
    report("1000x1000:   / floor new heights + next frame", f.reheight / floor.reheight, "x");
    report("1000x1000: 1,000 setItem in one turn + next frame (median of 10)", f.setItems, "ms");
    // The floor has no partial update of its own, so single items and rows are compared with its
    // orbit frame, which redraws an unchanged mesh.
    report("1000x1000:   / floor orbit frame", f.setItems / floor.orbit, "x");
    report("1000x1000: one row replaced + frame (median of 300)", f.rowPerFrame, "ms");
    report("1000x1000:   / floor orbit frame", f.rowPerFrame / floor.orbit, "x");
    report("1000x1000: orbit frame (median of 60)", f.orbit, "ms");
    report("1000x1000:   / floor orbit frame", f.orbit / floor.orbit, "x");

    // 2048 x 2048 is 4,194,304 points, again divided by the first frame of the one-million-vertex
    // floor.
    const QPair<double, double> map = child({ QStringLiteral("--heightmap") });
    report("2048x2048 height map: set + first frame", map.first, "ms");
    report("2048x2048 height map:   / floor first frame", map.first / floor.first.first, "x");
    report("2048x2048 height map: peak memory", map.second, "MiB");
    return 0;
}
