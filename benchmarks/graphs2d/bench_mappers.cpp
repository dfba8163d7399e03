// Item-model mappers: what one cell edited per frame costs a 10,000-point
// line fed through an XYModelMapper, against the same edit made on the
// series itself, and what a full refill of the series would cost instead;
// and what 1,000 rows appended one by one to a 20-column model cost a bar
// series of 20 sets fed through a BarModelMapper.
//
// Run under Xvfb with OpenGL:
//   QSG_RHI_BACKEND=opengl QSG_RENDER_LOOP=basic xvfb-run -a -s "-screen 0 1920x1080x24" \
//       build/benchmarks/bench_mappers

#include <benchmarkrun.h>

#include <qbarmodelmapper.h>
#include <qbarseries.h>
#include <qbarset.h>
#include <qgraphsview.h>
#include <qlineseries.h>
#include <qxymodelmapper.h>

#include <QtGui/qguiapplication.h>
#include <QtGui/qstandarditemmodel.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickview.h>

#include <QtCore/qelapsedtimer.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

extern void qml_register_types_Plotara();

namespace {

constexpr int Runs = 41;
constexpr int Points = 10000;

// A 1280x720 view with a line over x 0 ... Points and y -1.5 ... 1.5.
struct LineScene
{
    LineScene()
    {
        window = std::make_unique<QQuickView>();
        window->setResizeMode(QQuickView::SizeRootObjectToView);
        window->resize(1280, 720);
        QQmlComponent component(window->engine());
        component.setData("import QtQuick\nimport Plotara\nGraphsView {\n"
                          "axisX: ValueAxis { max: " + QByteArray::number(Points) + " }\n"
                          "axisY: ValueAxis { min: -1.5; max: 1.5 }\n"
                          "LineSeries { objectName: \"line\" }\n}\n",
                          QUrl(QStringLiteral("bench.qml")));
        QObject *root = component.create();
        if (!root)
            qFatal("%s", qPrintable(component.errorString()));
        window->setContent(component.url(), &component, root);
        series = root->findChild<QLineSeries *>(QStringLiteral("line"));
        window->show();
    }

    std::unique_ptr<QQuickView> window;
    QLineSeries *series = nullptr;
};

qreal wave(int i, int frame)
{
    return std::sin(i * 0.01 + frame * 0.1);
}

// x in column 0, y in column 1.
void fillModel(QStandardItemModel &model)
{
    model.setRowCount(Points);
    model.setColumnCount(2);
    for (int i = 0; i < Points; ++i) {
        model.setData(model.index(i, 0), double(i));
        model.setData(model.index(i, 1), wave(i, 0));
    }
}

double frames(LineScene &scene, const std::function<void(int)> &change)
{
    int frame = 0;
    return PlotaraBenchmark::medianMs(Runs, [&] {
        change(++frame);
        const QImage image = scene.window->grabWindow();
        Q_UNUSED(image);
    });
}

// Microseconds per edit without rendering, from batches of edits.
double editsOnly(const std::function<void(int)> &change, int batch = 1000)
{
    int frame = 0;
    return PlotaraBenchmark::medianMs(Runs, [&] {
               for (int i = 0; i < batch; ++i)
                   change(++frame);
           })
            * 1000.0 / batch;
}

// The row a frame edits: spread over the line.
int rowOf(int frame)
{
    return (frame * 7919) % Points;
}

constexpr int BarSets = 20;
constexpr int BarRows = 1000;
constexpr int BarRuns = 5;

QList<QStandardItem *> barRow(int row)
{
    QList<QStandardItem *> items;
    for (int set = 0; set < BarSets; ++set) {
        items.append(new QStandardItem);
        items.last()->setData(double((row * 31 + set * 7) % 100), Qt::EditRole);
    }
    return items;
}

// Milliseconds of appending BarRows rows, median of BarRuns runs, each on a
// model of BarRows rows (and a series of BarSets sets) made anew.
double appendedRows(const std::function<void(QStandardItemModel &, QBarSeries &, int)> &append,
                    bool mapped, const std::function<void(QBarModelMapper &)> &perRow = {})
{
    QList<double> times;
    for (int run = 0; run < BarRuns; ++run) {
        QStandardItemModel model;
        for (int row = 0; row < BarRows; ++row)
            model.appendRow(barRow(row));
        QBarSeries series;
        QBarModelMapper mapper;
        if (mapped) {
            mapper.setFirstBarSetSection(0);
            mapper.setLastBarSetSection(BarSets - 1);
            mapper.setSeries(&series);
            mapper.setModel(&model);
        } else {
            for (int set = 0; set < BarSets; ++set) {
                auto *barSet = new QBarSet;
                for (int row = 0; row < BarRows; ++row)
                    barSet->append(model.item(row, set)->data(Qt::EditRole).toDouble());
                series.append(barSet);
            }
        }
        QElapsedTimer timer;
        timer.start();
        for (int row = BarRows; row < 2 * BarRows; ++row) {
            append(model, series, row);
            if (perRow)
                perRow(mapper);
        }
        times.append(double(timer.nsecsElapsed()) / 1e6);
        if (series.count() != BarSets || series.at(0)->count() != 2 * BarRows)
            qFatal("the bar series did not follow the model");
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    volatile auto registration = &qml_register_types_Plotara;
    Q_UNUSED(registration);

    std::printf("1280x720 window, %d-point line; median of %d frames; frame = edit + polish + "
                "render + read-back\n",
                Points, Runs);

    // Baseline: the series edited directly, one point per frame.
    LineScene direct;
    for (int i = 0; i < Points; ++i)
        direct.series->append(i, wave(i, 0));
    const auto replacePoint = [&direct](int frame) {
        const int row = rowOf(frame);
        direct.series->replace(row, row, wave(row, frame));
    };
    const double directMs = frames(direct, replacePoint);
    PlotaraBenchmark::report("baseline: series.replace of one point per frame", directMs, "ms");
    const double directEditUs = editsOnly(replacePoint);
    PlotaraBenchmark::report("baseline, edit only", directEditUs, "us");

    // The same edit arriving as one model cell through the mapper.
    LineScene mapped;
    QStandardItemModel model;
    fillModel(model);
    QXYModelMapper mapper;
    mapper.setXSection(0);
    mapper.setYSection(1);
    mapper.setSeries(mapped.series);
    mapper.setModel(&model);
    const auto editCell = [&model](int frame) {
        const int row = rowOf(frame);
        model.setData(model.index(row, 1), wave(row, frame));
    };
    const double cellMs = frames(mapped, editCell);
    PlotaraBenchmark::report("mapped: one model cell per frame", cellMs, "ms");
    PlotaraBenchmark::report("  ratio to baseline", cellMs / directMs, "x");
    const double cellEditUs = editsOnly(editCell);
    PlotaraBenchmark::report("mapped, edit only (setData to point replaced)", cellEditUs,
                             "us");
    PlotaraBenchmark::report("  ratio to baseline edit", cellEditUs / directEditUs, "x");

    // A series edit written into the model, which must not come back.
    const auto editPoint = [&mapped](int frame) {
        const int row = rowOf(frame);
        mapped.series->replace(row, row, wave(row, frame));
    };
    const double writeBackUs = editsOnly(editPoint);
    PlotaraBenchmark::report("mapped, series.replace written into the model, edit only",
                             writeBackUs, "us");
    PlotaraBenchmark::report("  ratio to baseline edit", writeBackUs / directEditUs, "x");

    // What the edit would cost if it refilled the series from the model.
    const auto refill = [&mapper, &editCell](int frame) {
        editCell(frame);
        mapper.setFirst(0);
    };
    const double refillMs = frames(mapped, refill);
    PlotaraBenchmark::report("full refill of the series per frame", refillMs, "ms");
    PlotaraBenchmark::report("  ratio to baseline", refillMs / directMs, "x");
    const double refillEditUs = editsOnly(refill, 5);
    PlotaraBenchmark::report("full refill, edit only", refillEditUs, "us");
    PlotaraBenchmark::report("  ratio to baseline edit", refillEditUs / directEditUs, "x");

    std::printf("\nBar series of %d sets over a %d x %d model; %d rows appended one by one; "
                "median of %d runs\n",
                BarSets, BarRows, BarSets, BarRows, BarRuns);
    // Baseline: the model and the sets each given the new row directly.
    const double directBarsMs = appendedRows(
            [](QStandardItemModel &model, QBarSeries &series, int row) {
                const QList<QStandardItem *> items = barRow(row);
                for (int set = 0; set < BarSets; ++set)
                    series.at(set)->append(items.at(set)->data(Qt::EditRole).toDouble());
                model.appendRow(items);
            },
            false);
    PlotaraBenchmark::report("baseline: row appended to the model and to each set", directBarsMs,
                             "ms");
    const auto appendRow = [](QStandardItemModel &model, QBarSeries &, int row) {
        model.appendRow(barRow(row));
    };
    const double mappedBarsMs = appendedRows(appendRow, true);
    PlotaraBenchmark::report("mapped: row appended to the model", mappedBarsMs, "ms");
    PlotaraBenchmark::report("  ratio to baseline", mappedBarsMs / directBarsMs, "x");
    // A refill replaces every set; the old ones go when deferred deletions
    // run, as the event loop would run them between rows.
    const double refilledBarsMs = appendedRows(appendRow, true, [](QBarModelMapper &mapper) {
        mapper.setFirst(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    PlotaraBenchmark::report("refill of every set after each appended row", refilledBarsMs, "ms");
    PlotaraBenchmark::report("  ratio to baseline", refilledBarsMs / directBarsMs, "x");

    PlotaraBenchmark::report("peak memory", PlotaraBenchmark::peakMemoryMiB(), "MiB");
    return 0;
}
