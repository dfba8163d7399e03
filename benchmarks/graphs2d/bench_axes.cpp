// Frames of a GraphsView's axis drawing: polish, synchronisation, render and
// read-back of the window, for a view with a 2,000-category axis and for a
// view whose theme changes every frame, against a view with two value axes.
//
// Run under Xvfb with OpenGL:
//   QSG_RHI_BACKEND=opengl QSG_RENDER_LOOP=basic xvfb-run -a -s "-screen 0 1920x1080x24" \
//       build/benchmarks/bench_axes

#include <benchmarkrun.h>
#include <graphsviewwindow.h>

#include <qbarcategoryaxis.h>
#include <qgraphstheme.h>
#include <qgraphsview.h>
#include <qvalueaxis.h>

#include <QtCore/qelapsedtimer.h>
#include <QtGui/qguiapplication.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickview.h>

#include <functional>
#include <memory>

// Measures frame and polish times of three windows and prints them, mostly as medians and as
// ratios to a baseline. makeScene() builds a window from a piece of QML, and frame() and polish()
// then run a change closure against it over and over. The closures hold a reference to their scene
// plus a flag that flips on each call, so the scene must outlive them. main() measures the plain
// two-axis view first, because its two medians are the divisors of the later ratios.
extern void qml_register_types_Plotara();

namespace {

constexpr int Runs = 41;

struct Scene
{
    // Owns the window. The view below is a plain pointer that this struct never deletes.
    std::unique_ptr<QQuickView> window;
    QGraphsView *view = nullptr;
};

Scene makeScene(const QByteArray &axes)
{
    Scene scene;
    scene.window = std::make_unique<QQuickView>();
    scene.view = PlotaraBenchmark::loadGraphsView(*scene.window, axes);
    PlotaraBenchmark::showExposed(*scene.window);
    return scene;
}

// One frame: the change, then polish, sync, render and read-back.
double frame(Scene &scene, const std::function<void()> &change)
{
    // The change runs inside the timed block, so its own cost counts towards the frame.
    return PlotaraBenchmark::medianMs(Runs, [&] {
        change();
        const QImage image = scene.window->grabWindow();
        Q_UNUSED(image);
    });
}

// The view's polish step alone (axis layout, labels), without rendering.
double polish(Scene &scene, const std::function<void()> &change)
{
    // No frame is grabbed here, so rendering work left by these changes can fall into the first
    // frame timed afterwards.
    return PlotaraBenchmark::medianMs(Runs, [&] {
        change();
        scene.view->ensurePolished();
    });
}

QByteArray categoryAxis(int count)
{
    // A count of 3 builds '0', '1', '2': only i = 0 goes without the leading comma. A count of 0
    // leaves the list empty.
    QByteArray categories;
    for (int i = 0; i < count; ++i)
        categories += (i ? ", '" : "'") + QByteArray::number(i) + "'";
    return "axisX: BarCategoryAxis { categories: [" + categories + "] }\n"
           "axisY: ValueAxis { max: 10 }";
}

const QByteArray ValueAxes = "axisX: ValueAxis { max: 10 }\naxisY: ValueAxis { max: 10 }";

// A change that moves every label: the left margin by one pixel.
std::function<void()> nudgeMargin(Scene &scene)
{
    // The flag lives in the closure, so calls give 21, 20, 21 and so on, and no two calls in a row
    // set the same margin. Each new closure starts at 21 again.
    return [&scene, toggle = false]() mutable {
        toggle = !toggle;
        scene.view->setMarginLeft(toggle ? 21 : 20);
    };
}

} // namespace

int main(int argc, char **argv)
{
    // Declared before the scenes, so it exists before the first window and is destroyed after the
    // last one.
    QGuiApplication app(argc, argv);
    // The function is not called here. Storing its address in a volatile keeps a reference to the
    // symbol, so the linker has to bring in the code that defines it.
    volatile auto registration = &qml_register_types_Plotara;
    Q_UNUSED(registration);

    std::printf("1280x720 window; median of %d frames; frame = change + polish + render + "
                "read-back\n",
                Runs);

    Scene baseline = makeScene(ValueAxes);
    const double baselineMs = frame(baseline, nudgeMargin(baseline));
    PlotaraBenchmark::report("baseline: two value axes, margin nudged", baselineMs, "ms");
    const double baselinePolishMs = polish(baseline, nudgeMargin(baseline));
    PlotaraBenchmark::report("baseline, polish only", baselinePolishMs, "ms");

    // A single sample, not a median. It also covers building the category text, loading the QML
    // and showing the window.
    QElapsedTimer firstFrame;
    firstFrame.start();
    Scene categories = makeScene(categoryAxis(2000));
    // Shown and exposed, its first frame drawn and read back.
    const QImage first = categories.window->grabWindow();
    Q_UNUSED(first);
    PlotaraBenchmark::report("2,000-category axis: create + first frame",
                             double(firstFrame.nsecsElapsed()) / 1e6, "ms");
    const double categoriesMs = frame(categories, nudgeMargin(categories));
    PlotaraBenchmark::report("2,000-category axis, margin nudged", categoriesMs, "ms");
    PlotaraBenchmark::report("  ratio to baseline", categoriesMs / baselineMs, "x");
    const double categoriesPolishMs = polish(categories, nudgeMargin(categories));
    PlotaraBenchmark::report("2,000-category axis, margin nudged, polish only", categoriesPolishMs,
                             "ms");
    PlotaraBenchmark::report("  ratio to baseline polish", categoriesPolishMs / baselinePolishMs,
                             "x");
    // An empty change gives the cost of redrawing and reading back alone, to set against the
    // nudged frames.
    const double categoriesIdleMs = frame(categories, [] {});
    PlotaraBenchmark::report("2,000-category axis, nothing changed", categoriesIdleMs, "ms");
    PlotaraBenchmark::report("  ratio to baseline", categoriesIdleMs / baselineMs, "x");

    Scene themed = makeScene(ValueAxes);
    // frame() and polish() each store their own copy in a std::function, so both runs start with
    // dark = false and switch to Dark first. The const closure itself could not be called, as its
    // call operator is mutable.
    const auto flipScheme = [&themed, dark = false]() mutable {
        dark = !dark;
        themed.view->theme()->setColorScheme(dark ? QGraphsTheme::ColorScheme::Dark
                                                  : QGraphsTheme::ColorScheme::Light);
    };
    const double themeMs = frame(themed, flipScheme);
    PlotaraBenchmark::report("theme colour scheme flipped every frame", themeMs, "ms");
    PlotaraBenchmark::report("  ratio to baseline", themeMs / baselineMs, "x");
    const double themePolishMs = polish(themed, flipScheme);
    PlotaraBenchmark::report("theme colour scheme flipped, polish only", themePolishMs, "ms");
    PlotaraBenchmark::report("  ratio to baseline polish", themePolishMs / baselinePolishMs, "x");
    // Changes one theme colour instead of the whole scheme, on the same view.
    const double gridColorMs = frame(themed, [&themed, red = false]() mutable {
        red = !red;
        themed.view->theme()->setGridMainColor(red ? Qt::red : Qt::blue);
    });
    PlotaraBenchmark::report("theme grid colour changed every frame", gridColorMs, "ms");
    PlotaraBenchmark::report("  ratio to baseline", gridColorMs / baselineMs, "x");

    // All three scenes are still alive here, so the peak includes them together.
    PlotaraBenchmark::report("peak memory", PlotaraBenchmark::peakMemoryMiB(), "MiB");
    return 0;
}
