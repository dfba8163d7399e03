// Frames of line and scatter series in a 1280x720 GraphsView: a frame is a
// change of the data, then polish, synchronisation, render and read-back of
// the window (grabWindow), as in the peer measurements. Data as there:
// x = i, y = sin(i * 0.001) * 100 + (i % 7), line width 1.
//
// Run under Xvfb with OpenGL:
//   QSG_RHI_BACKEND=opengl QSG_RENDER_LOOP=basic xvfb-run -a -s "-screen 0 1920x1080x24" \
//       build/benchmarks/bench_points

#include <benchmarkrun.h>
#include <graphsviewwindow.h>

#include <axisgrid_p.h>
#include <axisrenderer_p.h>
#include <columnstroke_p.h>
#include <linepath_p.h>
#include <linestroke_p.h>
#include <parallelchunks_p.h>
#include <pointnodes_p.h>
#include <pointrenderer_p.h>
#include <qgraphsview.h>
#include <qgraphsview_p.h>
#include <qlineseries.h>
#include <qscatterseries.h>
#include <qvalueaxis.h>

#include <QtCore/qelapsedtimer.h>
#include <QtGui/qguiapplication.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/private/qquickpath_p.h>
#include <QtQuickShapes/private/qquickshape_p.h>
#include <QtQuick/qquickview.h>

#include <cmath>
#include <functional>
#include <memory>

// Times single frames of a graphs view under different loads and prints medians or ratios. main
// first measures the frame of an empty view and hands that figure to the line, stream and scatter
// workloads, which divide their own times by it. A workload builds its own window with makeScene,
// changes the data and calls frame(), which returns once the picture has been read back, so a
// timer around it covers the whole path from data to pixels. Arguments name the workloads to run;
// without arguments the default set runs, and the stroke and pass comparisons have to be asked for
// by name.
extern void qml_register_types_Plotara();

namespace {

// Odd, so that sorted samples have one in the middle. The streaming workload takes three times as
// many.
constexpr int Runs = 21;

// The values depend on the index alone, so separate calls join without a gap: signal(0, 100000)
// ends at x = 99,999 and signal(100000, 1000) carries on from there. Before the offset y stays
// between -100 and 106. The offset moves y and leaves x as it is, and a count of 0 gives an empty
// list.
QList<QPointF> signal(qsizetype from, qsizetype count, qreal offset = 0)
{
    QList<QPointF> points;
    points.reserve(count);
    for (qsizetype i = from; i < from + count; ++i)
        points.append(QPointF(qreal(i), std::sin(qreal(i) * 0.001) * 100 + qreal(i % 7) + offset));
    return points;
}

// Owns the window; view and axisX are plain pointers into what that window shows and must not be
// used once it is reset.
struct Scene
{
    std::unique_ptr<QQuickView> window;
    QGraphsView *view = nullptr;
    QValueAxis *axisX = nullptr;

    // grabWindow() is synchronous, which lets callers stop their timer right after it without
    // waiting for a swap.
    QImage frame() const { return window->grabWindow(); }
    // The cast is unchecked, so it relies on the Point kind being served by a PointRenderer.
    PointRenderer *renderer() const
    {
        return static_cast<PointRenderer *>(QGraphsViewPrivate::get(view)->seriesRenderer(
                QGraphsViewPrivate::RendererKind::Point));
    }
};

// The order matters: the content is loaded, the window is shown, and one frame is drawn and thrown
// away. That first frame carries one-time set-up costs which would otherwise land in the first
// sample of a workload.
Scene makeScene(const QByteArray &body)
{
    Scene scene;
    scene.window = std::make_unique<QQuickView>();
    scene.view = PlotaraBenchmark::loadGraphsView(*scene.window, body);
    // Null when the view has no value axis for x, as with the empty body main uses for its bare
    // view. Workloads that move the axis therefore build their scene with axes().
    scene.axisX = qobject_cast<QValueAxis *>(scene.view->axisX());
    PlotaraBenchmark::showExposed(*scene.window);
    scene.frame();
    return scene;
}

// The format 'f' with 0 decimals writes plain digits, 1000000 and not 1e+06, and rounds xMax to a
// whole number. The fixed y range leaves room around the signal, so y is not rescaled between
// frames.
QByteArray axes(qreal xMax)
{
    return "axisX: ValueAxis { max: " + QByteArray::number(xMax, 'f', 0)
            + " }\naxisY: ValueAxis { min: -110; max: 110 }";
}

// Median of fresh first frames: a new series with the points is added to
// the shown view and drawn; the series is removed again afterwards.
template <typename Series>
double firstFrame(Scene &scene, const QList<QPointF> &points, int runs,
                  const std::function<void(Series *)> &setUp = {})
{
    // One sample per run. The caller must ask for at least one run, as the median below reads an
    // element of this list.
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        auto series = std::make_unique<Series>();
        // Runs before the timer starts, so what the set-up costs is not part of the figure.
        if (setUp)
            setUp(series.get());
        QElapsedTimer timer;
        timer.start();
        // The points go in before the series joins the view, so the view meets a filled series and
        // draws it whole in a single frame.
        series->replace(points);
        scene.view->addSeries(series.get());
        scene.frame();
        times.append(double(timer.nsecsElapsed()) / 1e6);
        // The series has to leave the view before the unique_ptr destroys it at the end of the
        // run. The untimed frame after it lets the scene drop what it held for the series, so the
        // next run starts from an empty view again.
        scene.view->removeSeries(series.get());
        scene.frame();
    }
    std::sort(times.begin(), times.end());
    // The middle sample, index 3 of 7. With an even number of runs this is the upper of the two
    // middle ones, not their mean.
    return times.at(times.size() / 2);
}

void lineWorkloads(qsizetype count, double baselineMs)
{
    const QByteArray label = QByteArray::number(count);
    Scene scene = makeScene(axes(qreal(count)));
    const QList<QPointF> points = signal(0, count);
    const double first = firstFrame<QLineSeries>(scene, points, 7, [](QLineSeries *line) {
        line->setWidth(1);
    });
    PlotaraBenchmark::report(QByteArray("line " + label + ": data + first frame").constData(),
                             first, "ms");

    QLineSeries line;
    line.setWidth(1);
    line.replace(points);
    scene.view->addSeries(&line);
    scene.frame();
    const QList<QPointF> shifted = signal(0, count, 5);
    // The toggle lives inside the mutable lambda and flips on each call: shifted first, then
    // points, and so on. Two calls in a row thus never set the same values, and all y change while
    // x stays.
    const double replaced = PlotaraBenchmark::medianMs(Runs, [&, toggle = false]() mutable {
        toggle = !toggle;
        line.replace(toggle ? shifted : points);
        scene.frame();
    });
    PlotaraBenchmark::report(QByteArray("line " + label + ": replace all + next frame").constData(),
                             replaced, "ms");
    PlotaraBenchmark::report("  ratio to empty-view frame", replaced / baselineMs, "x");

    // Appending into a fixed range: the path extends from its last column.
    line.replace(points);
    // Makes room for all 300 appends beforehand: with 100,000 points the axis ends at 400,000 and
    // the last appended x is 399,999. The frame that follows absorbs the change of range, so the
    // timed loop holds appends alone.
    scene.axisX->setMax(qreal(count + 300 * 1000));
    scene.frame();
    QElapsedTimer timer;
    timer.start();
    for (int frame = 0; frame < 300; ++frame) {
        // Frame 0 adds x = count to count + 999, frame 1 the next 1,000. Making the points is part
        // of the measured time.
        line.append(signal(count + frame * 1000, 1000));
        scene.frame();
    }
    // A mean, since the series grows during the loop and the frames are not repeats of one
    // another.
    const double appended = double(timer.nsecsElapsed()) / 1e6 / 300;
    PlotaraBenchmark::report(QByteArray("line " + label + ": append 1,000 per frame, mean of 300")
                                     .constData(),
                             appended, "ms");
    PlotaraBenchmark::report("  ratio to empty-view frame", appended / baselineMs, "x");
    // The series is on the stack and is destroyed before the scene, so it is taken out of the view
    // first.
    scene.view->removeSeries(&line);
}

// The streaming window of the peers: 100,000 points, 1,000 in and 1,000 out
// per frame, the x axis following the window.
void streamingWorkload(double baselineMs, bool followAxis)
{
    // The number of points held at any frame; removing and appending the same 1,000 keeps it
    // constant.
    constexpr qsizetype Window = 100000;
    Scene scene = makeScene(axes(qreal(Window)));
    QLineSeries line;
    line.setWidth(1);
    line.replace(signal(0, Window));
    scene.view->addSeries(&line);
    scene.frame();
    qsizetype next = Window;
    const double ms = PlotaraBenchmark::medianMs(Runs * 3, [&] {
        // After the first call the series holds x = 1,000 to 100,999, next is 101,000 and a
        // following axis spans 1,000 to 101,000.
        line.removeMultiple(0, 1000);
        line.append(signal(next, 1000));
        next += 1000;
        // With a fixed axis the range stays at 0 to 100,000, so the appended points lie beyond its
        // right end while the left part empties.
        if (followAxis)
            scene.axisX->setRange(qreal(next - Window), qreal(next));
        scene.frame();
    });
    PlotaraBenchmark::report(followAxis ? "stream 100,000: 1,000 in and out, axis follows"
                                        : "stream 100,000: 1,000 in and out, axis fixed",
                             ms, "ms");
    PlotaraBenchmark::report("  ratio to empty-view frame", ms / baselineMs, "x");
}

// The line as one shape path with a line element per segment, as a
// QQuickShape draws it: what the renderer's own node replaces.
double shapePathFrame(qsizetype count)
{
    QQuickView window;
    window.resize(1280, 720);
    auto *root = new QQuickItem;
    // An empty URL and no component: the root item made here is the content, and the window takes
    // it over.
    window.setContent(QUrl(), nullptr, root);
    PlotaraBenchmark::showExposed(window);
    // An untimed frame of the empty window, so that its set-up does not count towards the shape.
    window.grabWindow();
    const QList<QPointF> points = signal(0, count);
    QList<double> times;
    // A single pass, so the result is one sample and not a median. Making all path elements is
    // part of it.
    for (int run = 0; run < 1; ++run) {
        QElapsedTimer timer;
        timer.start();
        auto *shape = new QQuickShape(root);
        shape->setSize(QSizeF(1280, 720));
        auto *path = new QQuickShapePath(shape);
        path->setStrokeWidth(1);
        path->setFillColor(Qt::transparent);
        path->setStrokeColor(Qt::darkGreen);
        // Maps the data to pixels by hand: x runs from 80 towards 1260, and y = 0 lies at 340 with
        // 3 pixels per unit, so y = 100 comes to 40 and y = -100 to 640. The first point is the
        // start of the path, which is why the loop begins at 1. At least one point is needed.
        path->setStartX(80 + 1180 * points.at(0).x() / count);
        path->setStartY(340 - points.at(0).y() * 3);
        // The list property is filled through its own append function, the way the QML engine adds
        // child elements.
        auto elements = path->pathElements();
        for (qsizetype i = 1; i < points.size(); ++i) {
            auto *segment = new QQuickPathLine(path);
            segment->setX(80 + 1180 * points.at(i).x() / count);
            segment->setY(340 - points.at(i).y() * 3);
            elements.append(&elements, segment);
        }
        auto data = shape->data();
        data.append(&data, path);
        window.grabWindow();
        times.append(double(timer.nsecsElapsed()) / 1e6);
        // Takes the path and its segments along, as they are children of the shape. It comes after
        // the time was read, so the deletion is not counted.
        delete shape;
    }
    return times.at(0);
}

void scatterWorkloads(double baselineMs)
{
    constexpr qsizetype Count = 10000;
    // The Rectangle component is declared as a property of the view, so one scene serves both
    // kinds of marker and the C++ side can fetch it by name below.
    Scene scene = makeScene(axes(qreal(Count)) + "\nproperty Component rectangle: Component {"
                            " Rectangle { property bool pointSelected; property color pointColor;"
                            " property color pointBorderColor; property color pointSelectedColor;"
                            " property real pointBorderWidth;"
                            " color: pointSelected ? pointSelectedColor : pointColor;"
                            " border.color: pointBorderColor; border.width: pointBorderWidth;"
                            " width: 16; height: 16 } }");
    const QList<QPointF> points = signal(0, Count);
    const double first = firstFrame<QScatterSeries>(scene, points, 7);
    PlotaraBenchmark::report("scatter 10,000, default markers: data + first frame", first, "ms");

    // One point's selection toggled, then the next frame.
    const auto toggleFrame = [&scene, &points](QQmlComponent *delegate) {
        // A fresh series per call, so no selection or delegate is carried over from the other kind
        // of marker. It must be removed from the view before the lambda returns.
        QScatterSeries scatter;
        scatter.setPointDelegate(delegate);
        scatter.replace(points);
        scene.view->addSeries(&scatter);
        // Draws all markers once, so the samples hold the toggle and not their creation.
        scene.frame();
        const double ms = PlotaraBenchmark::medianMs(Runs, [&] {
            // Negates the state the series reports, so each call is a real change whatever the
            // state was before.
            scatter.setPointSelected(5000, !scatter.isPointSelected(5000));
            scene.frame();
        });
        scene.view->removeSeries(&scatter);
        return ms;
    };
    const double toggle = toggleFrame(nullptr);
    PlotaraBenchmark::report("scatter 10,000: one selection toggle + next frame", toggle, "ms");
    PlotaraBenchmark::report("  ratio to empty-view frame", toggle / baselineMs, "x");

    // The same markers as Rectangle items, one per point.
    auto *rectangle = scene.view->property("rectangle").value<QQmlComponent *>();
    // Three runs in place of seven; the median is then the sample at index 1.
    const double firstItems = firstFrame<QScatterSeries>(
            scene, points, 3, [rectangle](QScatterSeries *s) { s->setPointDelegate(rectangle); });
    PlotaraBenchmark::report("scatter 10,000, Rectangle delegate: data + first frame", firstItems,
                             "ms");
    // Below 1 the default markers are the quicker ones.
    PlotaraBenchmark::report("  ratio of default markers to Rectangle items", first / firstItems,
                             "x");
    const double toggleItems = toggleFrame(rectangle);
    PlotaraBenchmark::report("scatter 10,000, Rectangle delegate: one selection toggle", toggleItems,
                             "ms");
    PlotaraBenchmark::report("  ratio of default markers to Rectangle items", toggle / toggleItems,
                             "x");
}

// What Qt and llvmpipe charge for a frame before anything is drawn: a
// window with nothing in it, cleared, rendered and read back.
double blankWindowFrame(QSize size)
{
    QQuickWindow window;
    window.resize(size);
    PlotaraBenchmark::showExposed(window);
    return PlotaraBenchmark::medianMs(Runs, [&] {
        const QImage image = window.grabWindow();
        Q_UNUSED(image);
    });
}

// The empty view's frame with the grid shader run over the bands along the
// lines only (the cells between them flat) and over the whole plot area,
// in alternating blocks of frames in one scene.
void gridWorkload()
{
    Scene scene = makeScene(axes(100000));
    const AxisRenderer *axes = QGraphsViewPrivate::get(scene.view)->axisRenderer;
    const auto framesWith = [&](bool inParts) {
        axes->grid()->setDrawsInParts(inParts);
        axes->shadowGrid()->setDrawsInParts(inParts);
        // The first frame after the switch is left out of the samples, as it has to rebuild what
        // the switch changed.
        scene.frame();
        return PlotaraBenchmark::medianMs(Runs, [&] {
            // Nothing in this scene changes by itself, so the repaint is requested by hand.
            scene.view->update();
            scene.frame();
        });
    };
    QList<double> inParts;
    QList<double> whole;
    // Alternating the two ways spreads a slow drift of the machine over both, where two long runs
    // would charge it to one of them.
    for (int block = 0; block < 5; ++block) {
        inParts.append(framesWith(true));
        whole.append(framesWith(false));
    }
    std::sort(inParts.begin(), inParts.end());
    std::sort(whole.begin(), whole.end());
    // Index 2 is the middle of the five sorted block medians; it has to follow the number of
    // blocks.
    PlotaraBenchmark::report("empty view, two axes: grid shader over the bands only",
                             inParts.at(2), "ms");
    PlotaraBenchmark::report("empty view, two axes: grid shader over the whole plot area",
                             whole.at(2), "ms");
    PlotaraBenchmark::report("  ratio bands only / whole area", inParts.at(2) / whole.at(2), "x");
}

// The line workloads of the peer comparison (replace all y of 100,000 and
// of 1,000,000 points + next frame; the 100,000-point window streamed with
// the axis following) with the stroke by pixel columns and as triangles, in
// alternating blocks of frames in one scene; with the triangles each stroke
// has.
void strokeWorkloads()
{
    // The count 0 stands for the streaming case, which takes its sizes from Window and Step
    // instead.
    for (const qsizetype count : { qsizetype(100000), qsizetype(1000000), qsizetype(0) }) {
        const bool streaming = count == 0;
        constexpr qsizetype Window = 100000;
        constexpr qsizetype Step = 1000;
        Scene scene = makeScene(axes(qreal(streaming ? Window : count)));
        // Streaming reads its points from this list, made beforehand so that computing them is not
        // timed. Its 300 steps must cover all changes: ten calls of framesWith, at one change plus
        // Runs samples each, come to 220. Past the end mid() returns fewer points and the window
        // would shrink, so more blocks or runs need a longer list.
        const QList<QPointF> all = signal(0, streaming ? Window + 300 * Step : count);
        const QList<QPointF> shifted = signal(0, count, 5);
        QLineSeries line;
        line.setWidth(1);
        line.replace(streaming ? all.mid(0, Window) : all);
        scene.view->addSeries(&line);
        scene.frame();
        int frame = 0;
        // The frame counter runs on through all blocks, so the data keeps changing across a switch
        // of stroke. At frame 1 the stream drops its first 1,000 points, appends those from index
        // 100,000 and shows 1,000 to 101,000; otherwise odd frames set the shifted values and even
        // ones the plain values.
        const auto change = [&] {
            ++frame;
            if (!streaming) {
                line.replace(frame % 2 ? shifted : all);
                return;
            }
            line.removeMultiple(0, Step);
            line.append(all.mid(Window + (frame - 1) * Step, Step));
            scene.axisX->setRange(qreal(frame * Step), qreal(frame * Step + Window));
        };
        qsizetype triangles[2] = {};
        const auto framesWith = [&](LineNode::ByColumn when, qsizetype &drawn) {
            // The switch comes with a change of data and an untimed frame, so the samples begin
            // with the new stroke already in place.
            scene.renderer()->setStrokesByColumn(when);
            change();
            scene.frame();
            const double median = PlotaraBenchmark::medianMs(Runs, [&] {
                change();
                scene.frame();
            });
            // The triangles drawn in the last frame.
            const LineNode *node = scene.renderer()->lineNode(&line);
            // Both ways are brought to triangles: a rectangle counts as two, so 500 rectangles and
            // 20 kept triangles give 1,020, while the plain stroke has three vertices to a
            // triangle. The style passed here has to match the width set on the series.
            drawn = node->strokedByColumn()
                    ? 2 * node->columnRectangleCount() + node->keptTriangleCount()
                    : LineStroke::vertexCount(scene.renderer()->linePath(&line)->points(),
                                              LineStyle::of(1, Qt::SquareCap)) / 3;
            return median;
        };
        QList<double> columns;
        QList<double> whole;
        for (int block = 0; block < 5; ++block) {
            columns.append(framesWith(LineNode::ByColumn::DensePaths, triangles[0]));
            whole.append(framesWith(LineNode::ByColumn::Never, triangles[1]));
        }
        std::sort(columns.begin(), columns.end());
        std::sort(whole.begin(), whole.end());
        const QByteArray name = streaming ? QByteArray("stream, 100,000-point window, axis following")
                                          : "line, " + QByteArray::number(count) + " points, replace all y";
        PlotaraBenchmark::report((name + ": stroke by pixel columns where they pay").constData(),
                                 columns.at(2), "ms");
        PlotaraBenchmark::report((name + ": stroke as triangles").constData(), whole.at(2), "ms");
        PlotaraBenchmark::report("  ratio columns / triangles", columns.at(2) / whole.at(2), "x");
        PlotaraBenchmark::report("  triangles so", double(triangles[0]), "");
        PlotaraBenchmark::report("  triangles of the stroke", double(triangles[1]), "");
        // The rectangles' measuring alone, on the CPU, for the last path.
        const std::vector<PathPoint> path = scene.renderer()->linePath(&line)->points();
        DeviceRaster raster;
        // The plot area widened to whole pixels, then by 2 more on each side.
        raster.clip = scene.renderer()->currentMapping().plot.toAlignedRect().adjusted(-2, -2, 2, 2);
        std::vector<QSGGeometry::Point2D> vertices;
        ColumnStroke stroke;
        PlotaraBenchmark::report("  measuring the rectangles (CPU)", PlotaraBenchmark::medianMs(51, [&] {
                                     stroke.write(path, LineStyle::of(1, Qt::SquareCap), raster,
                                                  vertices);
                                 }), "ms");
        PlotaraBenchmark::report("  triangles by columns",
                                 double(2 * stroke.rectangleCount() + stroke.keptTriangleCount()),
                                 "");
        PlotaraBenchmark::report("  writing the triangles (CPU)", PlotaraBenchmark::medianMs(51, [&] {
                                     // The vector is sized first because write() gets a bare
                                     // pointer and cannot grow it. After the first run the
                                     // capacity is there and the resize costs little.
                                     vertices.resize(size_t(LineStroke::vertexCount(
                                             path, LineStyle::of(1, Qt::SquareCap))));
                                     LineStroke::write(path, LineStyle::of(1, Qt::SquareCap),
                                                       vertices.data());
                                 }), "ms");
        scene.view->removeSeries(&line);
    }
}

// The CPU passes of the line workloads on their own, outside any frame:
// the reduction of the path (rebuilt afresh, as a following axis or new
// values need) and the measuring of the stroke by pixel columns, each on the
// cores as a frame runs them and, for the reduction, on one thread.
void passesWorkloads()
{
    for (const qsizetype count : { qsizetype(100000), qsizetype(1000000) }) {
        Scene scene = makeScene(axes(qreal(count)));
        const QList<QPointF> points = signal(0, count);
        QLineSeries line;
        line.setWidth(1);
        line.replace(points);
        scene.view->addSeries(&line);
        scene.frame();
        // Taken after a frame, when the renderer has laid out the plot, so the passes work with
        // the mapping a real frame uses.
        const PlotMapping mapping = scene.renderer()->currentMapping();
        const float guard = LinePath::guardOf(0.5f);
        const QByteArray name = "line, " + QByteArray::number(count) + " points";
        LinePath path;
        PlotaraBenchmark::report((name + ": path reduced on the cores").constData(),
                                 PlotaraBenchmark::medianMs(101, [&] {
                                     path.rebuild(points.constData(), count, mapping, guard);
                                 }), "ms");
        PlotaraBenchmark::report((name + ": path reduced on the cores, workers standing by").constData(),
                                 PlotaraBenchmark::medianMs(101, [&] {
                                     // Called within the timed body, so its own cost is part of
                                     // the figure.
                                     Plotara::ParallelChunks::standBy(1000 * 1000);
                                     path.rebuild(points.constData(), count, mapping, guard);
                                 }), "ms");
        LinePath single;
        const QPointF *data = points.constData();
        // Below the size a pass splits into chunks, one call per 8,192 points.
        PlotaraBenchmark::report((name + ": path reduced on one thread").constData(),
                                 PlotaraBenchmark::medianMs(21, [&] {
                                     // 100,000 points make 13 calls: twelve of 8,192 and a last
                                     // one of 1,696, which qMin cuts to what is left.
                                     for (qsizetype from = 0; from < count; from += 8192) {
                                         single.rebuild(data + from, qMin(qsizetype(8192), count - from),
                                                        mapping, guard);
                                     }
                                 }), "ms");
        // Counted from path, which was given the whole series at once, and not from single, which
        // got it piece by piece.
        PlotaraBenchmark::report("  points in the path", double(path.points().size()), "");
        DeviceRaster raster;
        raster.clip = mapping.plot.toAlignedRect().adjusted(-2, -2, 2, 2);
        std::vector<QSGGeometry::Point2D> vertices;
        ColumnStroke stroke;
        PlotaraBenchmark::report((name + ": stroke measured by columns, workers standing by").constData(),
                                 PlotaraBenchmark::medianMs(101, [&] {
                                     Plotara::ParallelChunks::standBy(1000 * 1000);
                                     stroke.write(path.points(), LineStyle::of(1, Qt::SquareCap),
                                                  raster, vertices);
                                 }), "ms");
        PlotaraBenchmark::report((name + ": stroke measured by columns").constData(),
                                 PlotaraBenchmark::medianMs(101, [&] {
                                     stroke.write(path.points(), LineStyle::of(1, Qt::SquareCap),
                                                  raster, vertices);
                                 }), "ms");
        scene.view->removeSeries(&line);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Taking the address into a volatile keeps a reference to the registration function, so the
    // linker cannot drop it, and the QML types with it, from a static library.
    volatile auto registration = &qml_register_types_Plotara;
    Q_UNUSED(registration);

    std::printf("1280x720 window; medians; frame = data change + polish + render + read-back\n");
    const bool only = argc > 1;
    // True for any name when there are no arguments; otherwise the name must equal one of them
    // exactly. An unknown argument therefore selects nothing, though the two empty-view figures
    // and the peak memory are still printed.
    const auto wanted = [&](const char *name) {
        return !only || std::find_if(argv + 1, argv + argc, [name](const char *a) {
                            return qstrcmp(a, name) == 0;
                        }) != argv + argc;
    };

    Scene empty = makeScene(axes(100000));
    const double baselineMs = PlotaraBenchmark::medianMs(Runs, [&] {
        empty.view->update();
        empty.frame();
    });
    PlotaraBenchmark::report("baseline: empty view with two value axes, one frame", baselineMs, "ms");
    // Closes this window before the next one opens, so two scenes do not share the machine. The
    // view pointer in empty is dead from here on.
    empty.window.reset();
    Scene bare = makeScene(QByteArray());
    const double bareMs = PlotaraBenchmark::medianMs(Runs, [&] {
        bare.view->update();
        bare.frame();
    });
    PlotaraBenchmark::report("empty view without axes, one frame", bareMs, "ms");
    bare.window.reset();

    if (wanted("grid")) {
        // The sizes have 921,600, 230,400 and 2,304 pixels, which tells the cost per pixel from
        // the fixed cost of a frame.
        for (const QSize size : { QSize(1280, 720), QSize(640, 360), QSize(64, 36) }) {
            const QByteArray label = "reference: blank QQuickWindow "
                    + QByteArray::number(size.width()) + "x" + QByteArray::number(size.height())
                    + ", one frame read back";
            PlotaraBenchmark::report(label.constData(), blankWindowFrame(size), "ms");
        }
        gridWorkload();
    }
    // Asks for an argument as well, since wanted() alone is true when none is given.
    if (only && wanted("stroke"))
        strokeWorkloads();
    if (only && wanted("passes"))
        passesWorkloads();
    if (wanted("lines")) {
        lineWorkloads(100000, baselineMs);
        lineWorkloads(1000000, baselineMs);
    }
    if (wanted("stream")) {
        streamingWorkload(baselineMs, true);
        streamingWorkload(baselineMs, false);
    }
    if (wanted("scatter"))
        scatterWorkloads(baselineMs);
    if (wanted("shape")) {
        for (qsizetype count : { 1000, 10000 }) {
            const double shape = shapePathFrame(count);
            const QByteArray label = "reference: QQuickShape, one PathLine per segment, "
                    + QByteArray::number(count) + " points, first frame";
            PlotaraBenchmark::report(label.constData(), shape, "ms");
        }
    }
    // Comes last because it is a peak of the whole process, and so depends on which workloads ran.
    PlotaraBenchmark::report("peak memory", PlotaraBenchmark::peakMemoryMiB(), "MiB");
    return 0;
}
