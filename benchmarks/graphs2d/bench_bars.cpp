// Frames of a GraphsView drawing one bar series of 10 sets x 1,000
// categories (workload W4 of the peer comparison): the first frame of a new
// view, and the frame after one value changes, with and without value
// labels, against an empty view of the same size as the baseline.
//
// Run under Xvfb with OpenGL:
//   QSG_RHI_BACKEND=opengl LIBGL_ALWAYS_SOFTWARE=1 QSG_RENDER_LOOP=basic \
//       xvfb-run -a -s "-screen 0 1920x1080x24" build/benchmarks/bench_bars [row]

#include <benchmarkrun.h>
#include <graphsviewwindow.h>

#include <qbarseries.h>
#include <qbarset.h>
#include <qgraphsview.h>

#include <QtCore/qelapsedtimer.h>
#include <QtGui/qguiapplication.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickview.h>

#include <cmath>
#include <memory>

extern void qml_register_types_Plotara();

namespace {

constexpr int Sets = 10;
constexpr int Categories = 1000;
constexpr int Runs = 21;
constexpr int FirstFrameRuns = 11;

struct Scene
{
    std::unique_ptr<QQuickView> window;
    QGraphsView *view = nullptr;
    QBarSeries *series = nullptr;
};

struct Options
{
    QBarSeries::BarsType type = QBarSeries::BarsType::Stacked;
    bool labels = false;
    bool bars = true;
};

// The data of the peer workloads: y = sin(i * 0.001) * 100 + (i % 7).
qreal valueAt(int set, int category)
{
    const int i = set * Categories + category;
    return std::sin(i * 0.001) * 100 + (i % 7);
}

Scene makeScene(const Options &options)
{
    Scene scene;
    scene.window = std::make_unique<QQuickView>();
    scene.view = PlotaraBenchmark::loadGraphsView(
            *scene.window, "axisX: ValueAxis { max: 1000 }\naxisY: ValueAxis { max: 1200 }");
    if (options.bars) {
        scene.series = new QBarSeries(scene.view);
        scene.series->setBarsType(options.type);
        scene.series->setLabelsVisible(options.labels);
        scene.series->setLabelsPrecision(1);
        QList<QBarSet *> sets;
        for (int s = 0; s < Sets; ++s) {
            auto *set = new QBarSet(QStringLiteral("Set %1").arg(s));
            QList<qreal> values(Categories);
            for (int c = 0; c < Categories; ++c)
                values[c] = valueAt(s, c);
            set->append(values);
            sets.append(set);
        }
        scene.series->append(sets);
        scene.view->addSeries(scene.series);
    }
    PlotaraBenchmark::showExposed(*scene.window);
    return scene;
}

// Creating the view with its data, then polish, sync, render and read-back
// of its first frame; median over fresh views.
double firstFrame(const Options &options)
{
    return PlotaraBenchmark::medianMs(FirstFrameRuns, [&] {
        Scene scene = makeScene(options);
        const QImage image = scene.window->grabWindow();
        Q_UNUSED(image);
    });
}

// One value of the middle set changes, then step runs: the next frame, or
// the view's polish step alone (layout and labels, no rendering).
double valueChange(const Options &options, bool polishOnly)
{
    Scene scene = makeScene(options);
    scene.window->grabWindow();
    QBarSet *set = scene.series ? scene.series->at(Sets / 2) : nullptr;
    int frame = 0;
    return PlotaraBenchmark::medianMs(Runs, [&] {
        ++frame;
        if (set)
            set->replace(Categories / 2, valueAt(Sets / 2, Categories / 2) + (frame % 2) * 10);
        else
            scene.view->update();
        if (polishOnly)
            scene.view->ensurePolished();
        else
            scene.window->grabWindow();
    });
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    volatile auto registration = &qml_register_types_Plotara;
    Q_UNUSED(registration);

    std::printf("1280x720 window, %d sets x %d categories; medians of %d fresh views (first "
                "frame) and %d frames (value change)\n",
                Sets, Categories, FirstFrameRuns, Runs);

    Options empty;
    empty.bars = false;
    const double baseline = firstFrame(empty);
    PlotaraBenchmark::report("baseline: view with two value axes, no series: first frame",
                             baseline, "ms");
    const double baselineFrame = valueChange(empty, false);
    PlotaraBenchmark::report("baseline: next frame", baselineFrame, "ms");

    struct Row
    {
        const char *name;
        Options options;
    };
    const Row rows[] = {
        { "stacked", { QBarSeries::BarsType::Stacked, false } },
        { "stacked, labels", { QBarSeries::BarsType::Stacked, true } },
        { "grouped", { QBarSeries::BarsType::Groups, false } },
        { "grouped, labels", { QBarSeries::BarsType::Groups, true } },
        { "percent", { QBarSeries::BarsType::StackedPercent, false } },
    };
    // An argument picks the rows whose name it equals.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    for (const Row &row : rows) {
        if (!only.isEmpty() && only != QLatin1String(row.name))
            continue;
        const double first = firstFrame(row.options);
        std::printf("%s\n", row.name);
        PlotaraBenchmark::report("  first frame", first, "ms");
        PlotaraBenchmark::report("    ratio to baseline", first / baseline, "x");
        const double change = valueChange(row.options, false);
        PlotaraBenchmark::report("  one value changed, next frame", change, "ms");
        PlotaraBenchmark::report("    ratio to baseline", change / baselineFrame, "x");
        PlotaraBenchmark::report("  one value changed, polish only",
                                 valueChange(row.options, true), "ms");
    }
    PlotaraBenchmark::report("peak memory", PlotaraBenchmark::peakMemoryMiB(), "MiB");
    return 0;
}
