// Frames of the 2D features beyond the basics, each against its named
// baseline in the same run, in a 1280x720 GraphsView: a frame is a change,
// then polish, synchronisation, render and read-back of the window
// (grabWindow). Data as in the other 2D benchmarks: x = i,
// y = sin(i * 0.001) * 100 + (i % 7), line width 1.
//
//  - zoom: wheel steps (in and out by turns, around a point of the plot) and
//    drag-pan steps on a 1,000,000-point line, against the plain frame that
//    replaces all its y values;
//  - markers: 100,000 scatter points as circles of size 4 against the same
//    points as default markers, first frame and next frame (all y
//    replaced); squares of size 4 and circles of size 16 beside them.
//
// Run under Xvfb with OpenGL:
//   QSG_RHI_BACKEND=opengl LIBGL_ALWAYS_SOFTWARE=1 QSG_RENDER_LOOP=basic \
//       xvfb-run -a -s "-screen 0 1920x1080x24" build/benchmarks/bench_features [zoom|markers]

#include <benchmarkrun.h>
#include <graphsviewwindow.h>

#include <qgraphsview.h>
#include <qlineseries.h>
#include <qscatterseries.h>
#include <qvalueaxis.h>

#include <QtCore/qelapsedtimer.h>
#include <QtGui/qevent.h>
#include <QtGui/qguiapplication.h>
#include <QtQuick/qquickview.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

extern void qml_register_types_Plotara();

namespace {

constexpr int Rounds = 7;
constexpr int FramesPerRound = 9;

QList<QPointF> signal(qsizetype count, qreal offset = 0)
{
    QList<QPointF> points;
    points.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        points.append(QPointF(qreal(i), std::sin(qreal(i) * 0.001) * 100 + qreal(i % 7) + offset));
    return points;
}

QByteArray axes(qreal xMax)
{
    return "axisX: ValueAxis { max: " + QByteArray::number(xMax, 'f', 0)
            + " }\naxisY: ValueAxis { min: -110; max: 110 }\n";
}

double median(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// Runs the workloads by turns, a block of frames each per round, and
// returns the median frame of each: the machine's noise falls on all alike.
QList<double> interleaved(const QList<std::function<void()>> &workloads)
{
    QList<QList<double>> times(workloads.size());
    for (int round = 0; round < Rounds; ++round) {
        for (qsizetype w = 0; w < workloads.size(); ++w) {
            // The first frame of a block settles what the other left.
            workloads.at(w)();
            for (int frame = 0; frame < FramesPerRound; ++frame) {
                QElapsedTimer timer;
                timer.start();
                workloads.at(w)();
                times[w].append(double(timer.nsecsElapsed()) / 1e6);
            }
        }
    }
    QList<double> medians;
    for (const QList<double> &t : times)
        medians.append(median(t));
    return medians;
}

void sendWheel(QQuickView &window, QPointF position, int delta)
{
    QWheelEvent event(position, window.mapToGlobal(position), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(&window, &event);
}

void sendMouse(QQuickView &window, QEvent::Type type, QPointF position, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, position, position, window.mapToGlobal(position), Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QGuiApplication::sendEvent(&window, &event);
}

void zoomWorkloads()
{
    constexpr qsizetype Count = 1000000;
    QQuickView window;
    QGraphsView *view = PlotaraBenchmark::loadGraphsView(
            window, axes(qreal(Count)) + "zoomAxes: GraphsView.Axes.Both\n"
                                         "panAxes: GraphsView.Axes.Both\n");
    PlotaraBenchmark::showExposed(window);
    QLineSeries line;
    line.setWidth(1);
    const QList<QPointF> points = signal(Count);
    const QList<QPointF> shifted = signal(Count, 5);
    line.replace(points);
    view->addSeries(&line);
    window.grabWindow();

    auto *axisX = static_cast<QValueAxis *>(view->axisX());
    auto *axisY = static_cast<QValueAxis *>(view->axisY());
    const auto resetRanges = [&] {
        axisX->setRange(0, qreal(Count));
        axisY->setRange(-110, 110);
    };
    bool toggle = false;
    const auto replaceFrame = [&] {
        resetRanges();
        toggle = !toggle;
        line.replace(toggle ? shifted : points);
        window.grabWindow();
    };
    // In and out by turns around a point left of the middle: the range
    // keeps to a fifth of the line and its whole.
    int zoomStep = 0;
    const auto zoomFrame = [&] {
        if (zoomStep == 0)
            resetRanges();
        sendWheel(window, QPointF(500, 300), zoomStep < 7 ? 120 : -120);
        zoomStep = (zoomStep + 1) % 14;
        window.grabWindow();
    };
    // A drag across the plot, 20 pixels a frame, there and back.
    int panStep = 0;
    const auto panFrame = [&] {
        if (panStep == 0) {
            resetRanges();
            sendMouse(window, QEvent::MouseButtonPress, QPointF(640, 360), Qt::LeftButton);
            sendMouse(window, QEvent::MouseMove, QPointF(660, 360), Qt::LeftButton);
        }
        const int along = panStep < 10 ? panStep : 20 - panStep;
        sendMouse(window, QEvent::MouseMove, QPointF(660 + 20 * along, 360 + 4 * along),
                  Qt::LeftButton);
        panStep = (panStep + 1) % 20;
        window.grabWindow();
    };
    const QList<double> ms = interleaved({ replaceFrame, zoomFrame, panFrame });
    sendMouse(window, QEvent::MouseButtonRelease, QPointF(660, 360), Qt::NoButton);
    PlotaraBenchmark::report("line 1,000,000: replace all y + next frame (baseline)", ms.at(0), "ms");
    PlotaraBenchmark::report("line 1,000,000: wheel zoom step + next frame", ms.at(1), "ms");
    PlotaraBenchmark::report("  ratio to the replace frame", ms.at(1) / ms.at(0), "x");
    PlotaraBenchmark::report("line 1,000,000: drag pan step + next frame", ms.at(2), "ms");
    PlotaraBenchmark::report("  ratio to the replace frame", ms.at(2) / ms.at(0), "x");
    view->removeSeries(&line);
}

void markerWorkloads()
{
    constexpr qsizetype Count = 100000;
    QQuickView window;
    QGraphsView *view = PlotaraBenchmark::loadGraphsView(window, axes(qreal(Count)));
    PlotaraBenchmark::showExposed(window);
    window.grabWindow();
    const QList<QPointF> points = signal(Count);
    const QList<QPointF> shifted = signal(Count, 5);

    // The default markers first: the others' baseline.
    struct Look
    {
        const char *name;
        QXYSeries::MarkerShape shape;
        qreal size;
    };
    const Look looks[] = {
        { "default markers (16 px squares)", QXYSeries::MarkerShape::Default, 16 },
        { "circles of size 4", QXYSeries::MarkerShape::Circle, 4 },
        { "squares of size 4", QXYSeries::MarkerShape::Square, 4 },
        { "circles of size 16", QXYSeries::MarkerShape::Circle, 16 },
    };
    const auto style = [](QScatterSeries *series, const Look &look) {
        series->setMarkerShape(look.shape);
        series->setMarkerSize(look.size);
        series->setMarkerBorderWidth(look.shape == QXYSeries::MarkerShape::Default ? -1 : 0);
    };
    // A new series of the points, added and drawn, then removed again (the
    // removal's frame is timed too, alike for all).
    QList<std::function<void()>> firstFrames;
    for (const Look &look : looks) {
        firstFrames.append([&, look] {
            QScatterSeries series;
            style(&series, look);
            series.replace(points);
            view->addSeries(&series);
            window.grabWindow();
            view->removeSeries(&series);
        });
    }
    // One series in the view at a time, all its y values replaced.
    std::vector<std::unique_ptr<QScatterSeries>> shown;
    for (const Look &look : looks) {
        shown.push_back(std::make_unique<QScatterSeries>());
        style(shown.back().get(), look);
    }
    bool toggle = false;
    QList<std::function<void()>> nextFrames;
    for (size_t k = 0; k < shown.size(); ++k) {
        nextFrames.append([&, k] {
            QScatterSeries *series = shown[k].get();
            if (!view->hasSeries(series)) {
                for (const auto &other : shown)
                    view->removeSeries(other.get());
                series->replace(points);
                view->addSeries(series);
                window.grabWindow();
            }
            toggle = !toggle;
            series->replace(toggle ? shifted : points);
            window.grabWindow();
        });
    }
    const QList<double> first = interleaved(firstFrames);
    const QList<double> next = interleaved(nextFrames);
    for (size_t k = 0; k < std::size(looks); ++k) {
        const QByteArray name = QByteArray("scatter 100,000, ") + looks[k].name;
        PlotaraBenchmark::report((name + ": data + first frame").constData(), first.at(k), "ms");
        if (k > 0)
            PlotaraBenchmark::report("  ratio to default markers", first.at(k) / first.at(0), "x");
        PlotaraBenchmark::report((name + ": replace all y + next frame").constData(), next.at(k),
                                 "ms");
        if (k > 0)
            PlotaraBenchmark::report("  ratio to default markers", next.at(k) / next.at(0), "x");
    }
    for (const auto &series : shown)
        view->removeSeries(series.get());
}

} // namespace

int main(int argc, char **argv)
{
    volatile auto registration = &qml_register_types_Plotara;
    Q_UNUSED(registration);
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    const auto wanted = [&](const char *name) {
        return arguments.isEmpty() || arguments.contains(QLatin1String(name));
    };
    if (wanted("zoom"))
        zoomWorkloads();
    if (wanted("markers"))
        markerWorkloads();
    PlotaraBenchmark::report("peak memory", PlotaraBenchmark::peakMemoryMiB(), "MiB");
    return 0;
}
