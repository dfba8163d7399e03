// The item-model proxies under a stream of model edits, each figure against
// the same edits of the same model with no proxy listening:
// - every cell of a 200x200 table edited one at a time, with a bar and a
//   surface proxy that take the table as their grid (each edit reaches one
//   bar or point at once), and with a bar proxy in role mode, where all the
//   edits of one turn coalesce into one resolve;
// - 100,000 rows appended one at a time to a one-column model under a
//   scatter proxy, whose cost per row must not grow with the model: the
//   cost of the 5,000 rows up to 10,000 and up to 100,000, median of five
//   rounds each on a new model.
//
//   cmake --build build --target bench_itemmodelproxies && build/benchmarks/bench_itemmodelproxies

#include <benchmarkrun.h>

#include <qbar3dseries.h>
#include <qitemmodelbardataproxy.h>
#include <qitemmodelscatterdataproxy.h>
#include <qitemmodelsurfacedataproxy.h>
#include <qscatter3dseries.h>
#include <qsurface3dseries.h>

#include <QtCore/qelapsedtimer.h>
#include <QtGui/qguiapplication.h>
#include <QtGui/qstandarditemmodel.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int Side = 200;
constexpr int Rows = 100000;
constexpr int Window = 5000;
constexpr int AppendRounds = 5;

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

std::unique_ptr<QStandardItemModel> table()
{
    auto model = std::make_unique<QStandardItemModel>(Side, Side);
    model->setItemRoleNames({ { Qt::DisplayRole, "value" }, { Qt::UserRole, "row" },
                              { Qt::UserRole + 1, "column" } });
    for (int r = 0; r < Side; ++r) {
        for (int c = 0; c < Side; ++c) {
            const QModelIndex index = model->index(r, c);
            model->setData(index, r + c);
            model->setData(index, QString::number(r), Qt::UserRole);
            model->setData(index, QString::number(c), Qt::UserRole + 1);
        }
    }
    return model;
}

// Edits every cell once, with a value of its own for each round so that
// every edit changes the cell.
double editEveryCell(QStandardItemModel &model, bool settleAfter)
{
    int round = 0;
    return PlotaraBenchmark::medianMs(5, [&] {
        ++round;
        for (int r = 0; r < Side; ++r) {
            for (int c = 0; c < Side; ++c)
                model.setData(model.index(r, c), r * Side + c + round);
        }
        if (settleAfter)
            settle();
    });
}

QStandardItem *point(int i)
{
    auto *item = new QStandardItem;
    item->setData(i, Qt::UserRole);
    item->setData(i % 97, Qt::UserRole + 1);
    item->setData(i % 89, Qt::UserRole + 2);
    return item;
}

// Appends Rows rows one at a time; the microseconds per row of the Window
// rows that end at 10,000 and at 100,000.
std::pair<double, double> appendRows(QStandardItemModel &model)
{
    double at10k = 0.0;
    double atEnd = 0.0;
    QElapsedTimer timer;
    for (int i = 0; i < Rows; ++i) {
        if (i + Window == 10000 || i + Window == Rows)
            timer.start();
        model.appendRow(point(i));
        if (i == 0)
            settle(); // the first row of an empty proxy resolves in full
        if (i + 1 == 10000)
            at10k = double(timer.nsecsElapsed()) / 1e3 / Window;
        if (i + 1 == Rows)
            atEnd = double(timer.nsecsElapsed()) / 1e3 / Window;
    }
    return { at10k, atEnd };
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

std::unique_ptr<QStandardItemModel> pointList()
{
    auto model = std::make_unique<QStandardItemModel>(0, 1);
    model->setItemRoleNames({ { Qt::UserRole, "x" }, { Qt::UserRole + 1, "y" },
                              { Qt::UserRole + 2, "z" } });
    return model;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    using PlotaraBenchmark::report;

    {
        auto model = table();
        const double baseline = editEveryCell(*model, false);
        report("baseline: 40,000 cell edits, no proxy", baseline, "ms");

        {
            auto *proxy = new QItemModelBarDataProxy(model.get(), QStringLiteral("value"));
            QBar3DSeries series(proxy);
            settle();
            const double bars = editEveryCell(*model, false);
            report("bar proxy, model categories", bars, "ms");
            report("  ratio to baseline", bars / baseline, "x");
        }
        {
            auto *proxy = new QItemModelSurfaceDataProxy(model.get(), QStringLiteral("value"));
            QSurface3DSeries series(proxy);
            settle();
            const double surface = editEveryCell(*model, false);
            report("surface proxy, model categories", surface, "ms");
            report("  ratio to baseline", surface / baseline, "x");
        }
        {
            const double baselineSettled = editEveryCell(*model, true);
            report("baseline: 40,000 cell edits, then the event loop", baselineSettled, "ms");
            auto *proxy = new QItemModelBarDataProxy(model.get(), QStringLiteral("row"),
                                                     QStringLiteral("column"),
                                                     QStringLiteral("value"));
            QBar3DSeries series(proxy);
            settle();
            const double roles = editEveryCell(*model, true);
            report("bar proxy, roles: edits of one turn, one resolve", roles, "ms");
            report("  ratio to baseline", roles / baselineSettled, "x");
        }
    }

    {
        // Rounds with and without a proxy in turn, each on a new model.
        QList<double> baseline10k, baselineEnd, proxy10k, proxyEnd;
        for (int round = 0; round < AppendRounds; ++round) {
            auto model = pointList();
            const auto [plain10k, plainEnd] = appendRows(*model);
            baseline10k.append(plain10k);
            baselineEnd.append(plainEnd);

            auto listened = pointList();
            auto *proxy = new QItemModelScatterDataProxy(listened.get(), QStringLiteral("x"),
                                                         QStringLiteral("y"), QStringLiteral("z"));
            QScatter3DSeries series(proxy);
            settle();
            const auto [with10k, withEnd] = appendRows(*listened);
            if (series.dataArray().size() != Rows)
                qFatal("The scatter proxy holds %lld items", qlonglong(series.dataArray().size()));
            proxy10k.append(with10k);
            proxyEnd.append(withEnd);
        }
        const double b10k = median(baseline10k), bEnd = median(baselineEnd);
        const double p10k = median(proxy10k), pEnd = median(proxyEnd);
        report("baseline: append a row at 10,000 rows, no proxy", b10k, "us/row");
        report("baseline: append a row at 100,000 rows, no proxy", bEnd, "us/row");
        report("scatter proxy: append a row at 10,000 rows", p10k, "us/row");
        report("scatter proxy: append a row at 100,000 rows", pEnd, "us/row");
        report("  ratio 100,000 / 10,000 (flat is 1)", pEnd / p10k, "x");
        report("  baseline ratio 100,000 / 10,000", bEnd / b10k, "x");
        report("  ratio to baseline at 10,000", p10k / b10k, "x");
        report("  ratio to baseline at 100,000", pEnd / bEnd, "x");
    }
    report("peak memory", PlotaraBenchmark::peakMemoryMiB(), "MiB");
    return 0;
}
