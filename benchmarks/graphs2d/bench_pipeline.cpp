// Edits that should take cheap paths through a GraphsView: a colour change,
// a width change and one selection toggle on a 100,000-point scatter and a
// 1,000,000-point line, and a theme change every frame on a view with six
// series. Each edit is timed twice: up to the end of the view's polish step
// (the layout on the GUI thread), and as a whole frame (polish,
// synchronisation, render and read-back of the 1280x720 window).
//
// The program uses the public interface only, so that the same source
// builds against older trees for comparisons in one run.
//
// Run under Xvfb with OpenGL:
//   QSG_RHI_BACKEND=opengl QSG_RENDER_LOOP=basic LIBGL_ALWAYS_SOFTWARE=1 \
//       xvfb-run -a -s "-screen 0 1920x1080x24" build/benchmarks/bench_pipeline [workload]

#include <benchmarkrun.h>
#include <graphsviewwindow.h>

#include <qgraphstheme.h>
#include <qgraphsview.h>
#include <qlineseries.h>
#include <qscatterseries.h>

#include <QtGui/qguiapplication.h>
#include <QtQuick/qquickview.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Frames take milliseconds, polish steps microseconds: the latter get more
// runs for a steady median.
constexpr int FrameRuns = 21;
constexpr int PolishRuns = 401;

QList<QPointF> signal(qsizetype count)
{
    QList<QPointF> points;
    points.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        points.append(QPointF(qreal(i), std::sin(qreal(i) * 0.001) * 100 + qreal(i % 7)));
    return points;
}

QByteArray axes(qsizetype xMax)
{
    return "axisX: ValueAxis { max: " + QByteArray::number(xMax)
            + " }\naxisY: ValueAxis { min: -110; max: 110 }";
}

struct Scene
{
    std::unique_ptr<QQuickView> window = std::make_unique<QQuickView>();
    QGraphsView *view = nullptr;

    explicit Scene(const QByteArray &body)
    {
        view = PlotaraBenchmark::loadGraphsView(*window, body);
        PlotaraBenchmark::showExposed(*window);
        window->grabWindow();
    }
    void frame() const { window->grabWindow(); }
};

// Times edit(step) two ways: up to the end of the polish step, and up to the
// read-back of the frame. The frame after each polish-only run is drawn
// untimed, so that every run starts from a drawn scene.
template <typename Edit>
void measure(const char *name, Scene &scene, Edit edit)
{
    int step = 0;
    const double polish = PlotaraBenchmark::medianMs(PolishRuns, [&] {
        edit(step++);
        scene.view->ensurePolished();
    });
    scene.frame();
    const double frame = PlotaraBenchmark::medianMs(FrameRuns, [&] {
        edit(step++);
        scene.frame();
    });
    PlotaraBenchmark::report(QByteArray(name).append(": edit + polish").constData(), polish, "ms");
    PlotaraBenchmark::report(QByteArray(name).append(": edit + frame").constData(), frame, "ms");
}

// The edits the issue names, on one series of the given kind.
template <typename Series>
void seriesWorkloads(const char *label, qsizetype count)
{
    Scene scene(axes(count));
    Series series;
    series.replace(signal(count));
    if constexpr (std::is_same_v<Series, QLineSeries>)
        series.setWidth(1);
    scene.view->addSeries(&series);
    scene.frame();

    const QColor colors[] = { QColor(Qt::darkRed), QColor(Qt::darkBlue) };
    measure(QByteArray(label).append(" colour change").constData(), scene,
            [&](int step) { series.setColor(colors[step % 2]); });
    if constexpr (std::is_same_v<Series, QLineSeries>) {
        measure(QByteArray(label).append(" width change").constData(), scene,
                [&](int step) { series.setWidth(step % 2 ? 2 : 1); });
    } else {
        // A scatter series draws no line: its width is that of the
        // selection's look, the selected colour.
        const QColor selected[] = { QColor(Qt::yellow), QColor(Qt::cyan) };
        measure(QByteArray(label).append(" selected colour change").constData(), scene,
                [&](int step) { series.setSelectedColor(selected[step % 2]); });
    }
    const qsizetype point = count / 2;
    measure(QByteArray(label).append(" one selection toggle").constData(), scene,
            [&](int) { series.setPointSelected(point, !series.isPointSelected(point)); });
    scene.view->removeSeries(&series);
}

// Six series (two lines, two scatters, two more lines) of 10,000 points,
// the theme switched between two built-in themes every frame.
void themeWorkload()
{
    constexpr qsizetype Count = 10000;
    Scene scene(axes(Count) + "\ntheme: GraphsTheme { }");
    std::vector<std::unique_ptr<QXYSeries>> series;
    for (int i = 0; i < 6; ++i) {
        QXYSeries *s = i % 3 == 1 ? static_cast<QXYSeries *>(new QScatterSeries)
                                  : static_cast<QXYSeries *>(new QLineSeries);
        QList<QPointF> points = signal(Count);
        for (QPointF &p : points)
            p.ry() += 10 * (i - 3);
        s->replace(points);
        series.emplace_back(s);
        scene.view->addSeries(s);
    }
    scene.frame();
    QGraphsTheme *theme = scene.view->theme();
    measure("six series theme change", scene, [&](int step) {
        theme->setTheme(step % 2 ? QGraphsTheme::Theme::OrangeSeries
                                 : QGraphsTheme::Theme::BlueSeries);
    });
    for (const auto &s : series)
        scene.view->removeSeries(s.get());
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const char *only = argc > 1 ? argv[1] : nullptr;
    const auto wanted = [only](const char *name) { return !only || std::strcmp(only, name) == 0; };
    if (wanted("scatter"))
        seriesWorkloads<QScatterSeries>("scatter 100,000", 100000);
    if (wanted("line"))
        seriesWorkloads<QLineSeries>("line 1,000,000", 1000000);
    if (wanted("theme"))
        themeWorkload();
    return 0;
}
