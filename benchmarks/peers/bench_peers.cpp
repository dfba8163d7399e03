// Plotara's side of the comparison with other plotting libraries: one
// workload per process, as the runner (run_peers) starts it, in a 1280x720
// GraphsView with two value axes. A frame is "update the data, render, read
// the pixels back into memory" (polish, synchronisation, render and
// grabWindow of the exposed window). Data: x = i,
// y = sin(i * 0.001) * 100 + (i % 7); line width 1; nothing antialiased.
//
//   bench_peers <workload>
//
// Workloads: line (1,000,000 points: first frame, then replace all y +
// next frame), line100k (the same with 100,000 points), stream (a
// 100,000-point window, 300 frames of 1,000 points in and 1,000 out, the x
// axis following), scatter (100,000 default markers: first frame, then
// replace all y + next frame), scatter-dots (the same with a 4x4 round
// Rectangle as point delegate), bars (10 sets x 1,000 categories: values in
// and first frame, then the same again once the bars' shaders have been
// used, and frames that only draw the bars again), empty and empty-axes
// (frames of a view without series, without and with axes).
//
// Output, one line each: "RESULT <name> <value>", names first_ms, next_ms,
// frame_ms, values_ms (the data in, of a first frame), the bars'
// again_values_ms, again_first_ms and redraw_ms, and peak_mib
// (the whole process's peak resident memory); with PLOTARA_BENCH_PHASES set,
// the phases of the frames after the first (phase_*) and of the first
// frames of the line, scatter and bars workloads (first_phase_*).

#include <benchmarkrun.h>
#include <graphsviewwindow.h>

#include <qbarseries.h>
#include <qbarset.h>
#include <qgraphsview.h>
#include <qlineseries.h>
#include <qscatterseries.h>
#include <qvalueaxis.h>

#include <QtCore/qelapsedtimer.h>
#include <QtGui/qguiapplication.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickview.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

extern void qml_register_types_Plotara();

namespace {

constexpr int NextFrames = 21;

qreal valueAt(qsizetype i, qreal offset = 0)
{
    return std::sin(qreal(i) * 0.001) * 100 + qreal(i % 7) + offset;
}

QList<QPointF> signal(qsizetype from, qsizetype count, qreal offset = 0)
{
    QList<QPointF> points;
    points.reserve(count);
    for (qsizetype i = from; i < from + count; ++i)
        points.append(QPointF(qreal(i), valueAt(i, offset)));
    return points;
}

void result(const char *name, double value)
{
    std::printf("RESULT %s %.3f\n", name, value);
    std::fflush(stdout);
}

double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Where the time of the frames goes: the window's signals split each frame
// into polish (up to the synchronisation), synchronisation (the paint
// steps of the items), recording of the render commands, and the rest:
// executing them (llvmpipe rasterizes then) and reading the pixels back.
struct Phases
{
    static constexpr int Count = 4;
    QElapsedTimer clock;
    qint64 marks[Count + 1] = {};
    QList<double> times[Count];

    void attach(QQuickWindow *window)
    {
        clock.start();
        const auto mark = [this](int at) { return [this, at] { marks[at] = clock.nsecsElapsed(); }; };
        QObject::connect(window, &QQuickWindow::beforeSynchronizing, window, mark(1),
                         Qt::DirectConnection);
        QObject::connect(window, &QQuickWindow::beforeRendering, window, mark(2),
                         Qt::DirectConnection);
        QObject::connect(window, &QQuickWindow::afterRendering, window, mark(3),
                         Qt::DirectConnection);
    }
    void begin() { marks[0] = clock.nsecsElapsed(); }
    void end()
    {
        marks[Count] = clock.nsecsElapsed();
        for (int i = 0; i < Count; ++i)
            times[i].append(double(marks[i + 1] - marks[i]) / 1e6);
    }
    // Reports the medians of the frames so far (first: a first frame's,
    // named so; or nothing, with print false) and starts anew.
    void report(bool first = false, bool print = true)
    {
        const char *names[Count] = { "phase_polish_ms", "phase_sync_ms", "phase_record_ms",
                                     "phase_execute_readback_ms" };
        for (int i = 0; i < Count; ++i) {
            std::sort(times[i].begin(), times[i].end());
            if (print && !times[i].isEmpty()) {
                result(first ? (QByteArray("first_") + names[i]).constData() : names[i],
                       times[i].at(times[i].size() / 2));
            }
            times[i].clear();
        }
    }
};

struct Scene
{
    std::unique_ptr<QQuickView> window;
    QGraphsView *view = nullptr;
    std::unique_ptr<Phases> phases;

    Scene() = default;
    Scene(Scene &&) = default;
    ~Scene()
    {
        if (phases)
            phases->report();
    }

    // One frame, read back into memory.
    void frame() const
    {
        if (phases)
            phases->begin();
        const QImage image = window->grabWindow();
        if (image.isNull())
            qFatal("No frame was read back");
        if (phases)
            phases->end();
    }
    QValueAxis *axisX() const { return qobject_cast<QValueAxis *>(view->axisX()); }
};

// A shown, exposed 1280x720 view with the given QML inside its GraphsView,
// after its first (empty) frame: the window and its context are ready.
Scene makeScene(const QByteArray &body)
{
    Scene scene;
    scene.window = std::make_unique<QQuickView>();
    scene.view = PlotaraBenchmark::loadGraphsView(*scene.window, body);
    PlotaraBenchmark::showExposed(*scene.window);
    if (scene.window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        qFatal("The scene graph fell back to software rendering");
    scene.frame();
    if (qEnvironmentVariableIsSet("PLOTARA_BENCH_PHASES")) {
        scene.phases = std::make_unique<Phases>();
        scene.phases->attach(scene.window.get());
    }
    return scene;
}

QByteArray valueAxes(qreal xMax, qreal yMin = -110, qreal yMax = 110)
{
    return "axisX: ValueAxis { max: " + QByteArray::number(xMax, 'f', 0)
            + " }\naxisY: ValueAxis { min: " + QByteArray::number(yMin, 'f', 0)
            + "; max: " + QByteArray::number(yMax, 'f', 0) + " }";
}

// Median of frames, each one change and a frame read back.
double nextFrames(const Scene &scene, const std::function<void(int)> &change)
{
    int frame = 0;
    return PlotaraBenchmark::medianMs(NextFrames, [&] {
        change(++frame);
        scene.frame();
    });
}

void lineWorkload(qsizetype Count)
{
    const Scene scene = makeScene(valueAxes(Count));
    const QList<QPointF> points = signal(0, Count);
    const QList<QPointF> shifted = signal(0, Count, 5);
    QLineSeries line;
    line.setWidth(1);
    QElapsedTimer timer;
    timer.start();
    line.replace(points);
    result("values_ms", elapsedMs(timer));
    scene.view->addSeries(&line);
    scene.frame();
    result("first_ms", elapsedMs(timer));
    if (scene.phases)
        scene.phases->report(true);
    result("next_ms", nextFrames(scene, [&](int frame) {
               line.replace(frame % 2 ? shifted : points);
           }));
    scene.view->removeSeries(&line);
}

void streamWorkload()
{
    constexpr qsizetype Window = 100000;
    constexpr qsizetype Step = 1000;
    constexpr int Frames = 300;
    const Scene scene = makeScene(valueAxes(Window));
    // All data is in memory before the first frame.
    const QList<QPointF> all = signal(0, Window + Frames * Step);
    QLineSeries line;
    line.setWidth(1);
    line.replace(all.mid(0, Window));
    scene.view->addSeries(&line);
    scene.frame();
    QValueAxis *axisX = scene.axisX();
    QElapsedTimer timer;
    timer.start();
    for (int frame = 1; frame <= Frames; ++frame) {
        line.removeMultiple(0, Step);
        line.append(all.mid(Window + (frame - 1) * Step, Step));
        axisX->setRange(qreal(frame * Step), qreal(frame * Step + Window));
        scene.frame();
    }
    result("frame_ms", elapsedMs(timer) / Frames);
    scene.view->removeSeries(&line);
}

// The delegate of the "dots" scatter: a 4x4 circle in the series' colour.
const QByteArray DotDelegate = "\nproperty Component dot: Component { Rectangle {"
                               " property color pointColor; color: pointColor;"
                               " width: 4; height: 4; radius: 2; antialiasing: false } }";

void scatterWorkload(bool dots)
{
    constexpr qsizetype Count = 100000;
    const Scene scene = makeScene(valueAxes(Count) + (dots ? DotDelegate : QByteArray()));
    const QList<QPointF> points = signal(0, Count);
    const QList<QPointF> shifted = signal(0, Count, 5);
    QScatterSeries scatter;
    if (dots)
        scatter.setPointDelegate(scene.view->property("dot").value<QQmlComponent *>());
    QElapsedTimer timer;
    timer.start();
    scatter.replace(points);
    result("values_ms", elapsedMs(timer));
    scene.view->addSeries(&scatter);
    scene.frame();
    result("first_ms", elapsedMs(timer));
    if (scene.phases)
        scene.phases->report(true);
    result("next_ms", nextFrames(scene, [&](int frame) {
               scatter.replace(frame % 2 ? shifted : points);
           }));
    scene.view->removeSeries(&scatter);
}

void barsWorkload()
{
    constexpr int Sets = 10;
    constexpr int Categories = 1000;
    const Scene scene = makeScene(valueAxes(Categories, 0, 1200));
    QList<QList<qreal>> values(Sets);
    for (int s = 0; s < Sets; ++s) {
        values[s].resize(Categories);
        for (int c = 0; c < Categories; ++c)
            values[s][c] = valueAt(s * Categories + c);
    }
    // Values in, then the first frame; timed again with a second series once
    // the first is gone, when the bars' shaders have been used, and as a
    // frame that only draws the bars again.
    const auto firstFrame = [&](const char *valuesName, const char *frameName) {
        QBarSeries series;
        series.setBarsType(QBarSeries::BarsType::Stacked);
        QElapsedTimer timer;
        timer.start();
        QList<QBarSet *> sets;
        for (int s = 0; s < Sets; ++s) {
            auto *set = new QBarSet(QStringLiteral("Set %1").arg(s));
            set->append(values.at(s));
            sets.append(set);
        }
        series.append(sets);
        result(valuesName, elapsedMs(timer));
        scene.view->addSeries(&series);
        scene.frame();
        result(frameName, elapsedMs(timer));
        const bool again = !qstrcmp(frameName, "again_first_ms");
        // The phases of the first frame, then those of the frames drawn again.
        if (scene.phases)
            scene.phases->report(!again, !again);
        if (again) {
            result("redraw_ms", nextFrames(scene, [&](int) { scene.view->update(); }));
            if (scene.phases)
                scene.phases->report();
        }
        scene.view->removeSeries(&series);
        scene.frame();
        if (scene.phases)
            scene.phases->report(false, false);
    };
    firstFrame("values_ms", "first_ms");
    firstFrame("again_values_ms", "again_first_ms");
}

void emptyWorkload(bool axes)
{
    const Scene scene = makeScene(axes ? valueAxes(100000) : QByteArray());
    result("frame_ms", nextFrames(scene, [&](int) { scene.view->update(); }));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    volatile auto registration = &qml_register_types_Plotara;
    Q_UNUSED(registration);

    const QByteArray workload = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (workload == "line")
        lineWorkload(1000000);
    else if (workload == "line100k")
        lineWorkload(100000);
    else if (workload == "stream")
        streamWorkload();
    else if (workload == "scatter")
        scatterWorkload(false);
    else if (workload == "scatter-dots")
        scatterWorkload(true);
    else if (workload == "bars")
        barsWorkload();
    else if (workload == "empty")
        emptyWorkload(false);
    else if (workload == "empty-axes")
        emptyWorkload(true);
    else {
        std::fprintf(stderr, "usage: bench_peers line|line100k|stream|scatter|scatter-dots|bars|empty|"
                             "empty-axes\n");
        return 2;
    }
    result("peak_mib", PlotaraBenchmark::peakMemoryMiB());
    return 0;
}
