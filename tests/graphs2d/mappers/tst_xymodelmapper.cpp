/*
 * Checks a QXYModelMapper between a table and a line or scatter series, with the edit coming from
 * either end. A fixture fills the series from the table; data rows then name a mapped range, an
 * edit as a lambda and the expected points. Table edits are also held to the exact sequence of
 * signals the series emits, which tells a small update from a full rebuild. The remaining tests
 * cover date cells, warnings, the values the setters store, models that refuse rows and the loss
 * of the model or the series.
 */
#include "mappertable.h"

#include <plotaratest.h>

#include <qlineseries.h>
#include <qscatterseries.h>
#include <qxymodelmapper.h>

#include <QtCore/qdatetime.h>
#include <QtCore/qstringlistmodel.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <functional>
#include <memory>

using Points = QList<QPointF>;
using Names = QList<QByteArray>;
using Items = QList<MapperTable::Item>;
using TableEdit = std::function<void(MapperTable &, QXYSeries &)>;
using SeriesEdit = std::function<void(QXYSeries &)>;
// Lets QTest carry the lambdas as data columns, so that one test function can run many different
// edits.
Q_DECLARE_METATYPE(TableEdit)
Q_DECLARE_METATYPE(SeriesEdit)

namespace {

using MapperTest::Orientations;
using MapperTest::rowName;

// Items of (x, y), x in section 0 and y in section 1.
Items xyItems(const Points &points)
{
    Items items;
    for (QPointF point : points)
        items.append({ point.x(), point.y() });
    return items;
}

// Reads the table back the way xyItems() filled it. Cells are converted to numbers, so their
// stored type does not matter to the comparison.
Points pointsOf(const MapperTable &table)
{
    Points points;
    for (const MapperTable::Item &item : table.items({ 0, 1 }))
        points.append(QPointF(item.at(0).toReal(), item.at(1).toReal()));
    return points;
}

// A line series mapped over a table with x in section 0 and y in section 1.
struct Mapping
{
    // The model is set last on purpose. With a filled model in place, setting the x section before
    // the y section would build the series with one section missing, which makes the mapper print
    // a warning.
    Mapping(Qt::Orientation orientation, const Points &points, int first = 0, int count = -1)
        : table(orientation, xyItems(points))
    {
        mapper.setOrientation(orientation);
        mapper.setXSection(0);
        mapper.setYSection(1);
        mapper.setFirst(first);
        mapper.setCount(count);
        mapper.setSeries(&series);
        mapper.setModel(&table.model);
    }

    // Declared so that the mapper is destroyed first, while its series and the table's model still
    // exist.
    MapperTable table;
    QLineSeries series;
    QXYModelMapper mapper;
};

// Each y is ten times its x, so swapped sections and shifted rows both give points that do not
// compare equal.
const Points Four{ { 1, 10 }, { 2, 20 }, { 3, 30 }, { 4, 40 } };

} // namespace

// The XY mapper over a QStandardItemModel: what the model puts into the
// series, what series edits write back, and the mapper's property rules.
class tst_XYModelMapper : public QObject
{
    Q_OBJECT

private slots:
    void modelFillsTheMappedRange_data();
    void modelFillsTheMappedRange();
    void modelEditsReachTheSeries_data();
    void modelEditsReachTheSeries();
    void seriesEditsReachTheModel_data();
    void seriesEditsReachTheModel();
    void datesAreMilliseconds_data();
    void datesAreMilliseconds();
    void missingSectionsWarnOnce_data();
    void missingSectionsWarnOnce();
    void everyAssignmentRebuildsAndAnnounces();
    void nullModelAndSeriesAreIgnored();
    void movedRowsRebuildTheSeries();
    void pointsAddedToAFixedModelOverwriteNothing();
    void destroyedModelLeavesTheMapperIdle();
    void destroyedSeriesLeavesTheMapperIdle();
};

void tst_XYModelMapper::modelFillsTheMappedRange_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<Points>("expected");

    const Points three{ { 1, 10 }, { 2, 20 }, { 3, 30 } };
    for (Qt::Orientation orientation : Orientations) {
        // Opens a data row with the orientation; the caller streams the other columns in the order
        // of the addColumn() calls.
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow(rowName(orientation, name)) << orientation;
        };
        row("all") << 0 << -1 << three;
        row("count 2") << 0 << 2 << three.mid(0, 2);
        row("first 1") << 1 << -1 << three.mid(1);
        // A count larger than the table is no error: from first = 1 there are two of the three
        // rows left, and they become two points.
        row("count past the end") << 1 << 5 << three.mid(1);
        row("first past the end") << 3 << -1 << Points();
    }
}

void tst_XYModelMapper::modelFillsTheMappedRange()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(Points, expected);

    // A range that starts past the model's end has no cells for x.
    if (first >= 3) {
        // Has to come before the fixture, whose constructor already fills the series. The test
        // also fails if the announced warning does not appear. The limit of 3 is the number of
        // rows in the table below.
        QTest::ignoreMessage(QtWarningMsg,
                             "initializeXYFromModel: Invalid X coordinate index in model mapper.");
    }
    Mapping mapping(orientation, { { 1, 10 }, { 2, 20 }, { 3, 30 } }, first, count);
    QCOMPARE(mapping.series.points(), expected);
}

// Each row gives a table edit, the points it must lead to and the exact signals the series may
// emit on the way, in order. An empty list of signals means that the series must not be touched at
// all.
void tst_XYModelMapper::modelEditsReachTheSeries_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<Points>("initial");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<TableEdit>("edit");
    QTest::addColumn<Points>("expected");
    QTest::addColumn<Names>("seriesSignals");

    // A rebuild of four rows: one signal for emptying the series, then one for each point read
    // back.
    const Names rebuilt{ "pointsRemoved", "pointAdded", "pointAdded", "pointAdded", "pointAdded" };
    for (Qt::Orientation orientation : Orientations) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow(rowName(orientation, name)) << orientation;
        };
        // Position 2, section 1 is the y of the third point. The point is replaced as a whole,
        // with x read again as 3.
        row("one cell replaces one point")
                << Four << 0 << -1 << TableEdit([](MapperTable &t, QXYSeries &) { t.set(2, 1, 99); })
                << Points{ { 1, 10 }, { 2, 20 }, { 3, 99 }, { 4, 40 } } << Names{ "pointReplaced" };
        // Section 2 is the spare one that the test function adds behind x and y.
        row("a cell outside the mapped sections changes nothing")
                << Four << 0 << -1 << TableEdit([](MapperTable &t, QXYSeries &) { t.set(2, 2, 99); }) << Four
                << Names();
        // With a count of 2 the mapped positions are 0 and 1, and the edit is at 3.
        row("a cell past count changes nothing")
                << Four << 0 << 2 << TableEdit([](MapperTable &t, QXYSeries &) { t.set(3, 1, 99); })
                << Four.mid(0, 2) << Names();
        // The series lost its last point without a signal: the model's last
        // mapped row has no point to replace.
        row("a cell past the series' end replaces nothing")
                << Four << 0 << -1 << TableEdit([](MapperTable &t, QXYSeries &s) {
                       // take() removes the point at index 3 without a signal, so neither the
                       // mapper nor the recorder hears of it.
                       s.take(s.at(3));
                       t.set(3, 1, 99);
                   })
                << Four.mid(0, 3) << Names();
        row("an inserted row inserts one point")
                << Four << 0 << -1 << TableEdit([](MapperTable &t, QXYSeries &) { t.insert(1, { 5, 50 }); })
                << Points{ { 1, 10 }, { 5, 50 }, { 2, 20 }, { 3, 30 }, { 4, 40 } }
                << Names{ "pointAdded" };
        // Count 3 maps x = 1, 2, 3. The new point goes in first and the series briefly holds four;
        // then the last one, (3, 30), is dropped. The order of the two signals is part of the
        // expectation.
        row("an insert into a full count drops the last point")
                << Four << 0 << 3 << TableEdit([](MapperTable &t, QXYSeries &) { t.insert(1, { 5, 50 }); })
                << Points{ { 1, 10 }, { 5, 50 }, { 2, 20 } }
                << Names{ "pointAdded", "pointRemoved" };
        // The range starts at 1 and holds x = 2, 3, 4. The new row takes position 0 and pushes (1,
        // 10) to position 1, so that old row enters the range at its front; the inserted (5, 50)
        // never reaches the series.
        row("an insert before first moves the range")
                << Four << 1 << -1 << TableEdit([](MapperTable &t, QXYSeries &) { t.insert(0, { 5, 50 }); })
                << Four << Names{ "pointAdded" };
        row("a removed row removes its point")
                << Four << 0 << -1 << TableEdit([](MapperTable &t, QXYSeries &) { t.remove(1); })
                << Points{ { 1, 10 }, { 3, 30 }, { 4, 40 } } << Names{ "pointRemoved" };
        // Positions 0 and 1 hold x = 1 and 2. Removing the first leaves one point, and (3, 30)
        // moves up into the range to fill it again.
        row("a removal under a count refills from below")
                << Four << 0 << 2 << TableEdit([](MapperTable &t, QXYSeries &) { t.remove(0); })
                << Points{ { 2, 20 }, { 3, 30 } } << Names{ "pointRemoved", "pointAdded" };
        // With equal points the removal must take the one at the position.
        row("duplicates are removed by position")
                << Points{ { 1, 1 }, { 5, 5 }, { 1, 1 } } << 0 << -1
                << TableEdit([](MapperTable &t, QXYSeries &) { t.remove(2); })
                << Points{ { 1, 1 }, { 5, 5 } } << Names{ "pointRemoved" };
        // After the insert the series is (1, 1), (9, 9), (5, 5), (1, 1). The surplus point is at
        // index 3, but it equals the one at index 0, so it too must be dropped by index.
        row("duplicates leave a full count by position")
                << Points{ { 1, 1 }, { 5, 5 }, { 1, 1 } } << 0 << 3
                << TableEdit([](MapperTable &t, QXYSeries &) { t.insert(1, { 9, 9 }); })
                << Points{ { 1, 1 }, { 9, 9 }, { 5, 5 } } << Names{ "pointAdded", "pointRemoved" };
        // The section numbers stay while the cells shift: x now reads the empty new section as 0,
        // and y reads what used to be x.
        row("a section inserted before x rebuilds")
                << Four << 0 << -1 << TableEdit([](MapperTable &t, QXYSeries &) { t.insertSections(0, 1); })
                << Points{ { 0, 1 }, { 0, 2 }, { 0, 3 }, { 0, 4 } } << rebuilt;
        // The new section goes in at 2, behind both mapped ones, so no mapped cell moves.
        row("a section inserted after y changes nothing")
                << Four << 0 << -1 << TableEdit([](MapperTable &t, QXYSeries &) { t.insertSections(2, 1); })
                << Four << Names();
        // Clearing leaves no rows to read back, so the rebuild ends after the removal.
        row("a reset rebuilds")
                << Four << 0 << -1
                << TableEdit([](MapperTable &t, QXYSeries &) { t.model.clear(); })
                << Points() << Names{ "pointsRemoved" };
        // Items of a QStandardItemModel can have rows and columns of their own. The model reports
        // those with a valid parent index, and they must not be counted as positions of the table.
        row("rows under an item are not positions")
                << Four << 0 << -1 << TableEdit([](MapperTable &t, QXYSeries &) {
                       t.model.item(0, 0)->appendRow(new QStandardItem(QStringLiteral("child")));
                       t.model.item(0, 0)->appendColumn({ new QStandardItem });
                   })
                << Four << Names();
    }
    // Sorting the rows gives the model a new layout.
    QTest::newRow("vertical: sorting rebuilds")
            << Qt::Vertical << Four << 0 << -1
            << TableEdit([](MapperTable &t, QXYSeries &) { t.model.sort(0, Qt::DescendingOrder); })
            << Points{ { 4, 40 }, { 3, 30 }, { 2, 20 }, { 1, 10 } } << rebuilt;
}

void tst_XYModelMapper::modelEditsReachTheSeries()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(Points, initial);
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(TableEdit, edit);
    QFETCH(Points, expected);
    QFETCH(Names, seriesSignals);

    Mapping mapping(orientation, initial, first, count);
    // A third section that the mapping does not use.
    mapping.table.insertSections(2, 1);
    PlotaraTest::SignalRecorder recorder(&mapping.series);
    edit(mapping.table, mapping.series);
    QCOMPARE(mapping.series.points(), expected);
    QCOMPARE(recorder.names(), seriesSignals);
}

// Each row edits the series over a table of three items. The same step must show up at first +
// index in the table, and a count other than -1 must follow the number of points.
void tst_XYModelMapper::seriesEditsReachTheModel_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<SeriesEdit>("edit");
    QTest::addColumn<Points>("expectedModel");
    QTest::addColumn<int>("expectedCount");

    const Points three{ { 1, 10 }, { 2, 20 }, { 3, 30 } };
    for (Qt::Orientation orientation : Orientations) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow(rowName(orientation, name)) << orientation;
        };
        row("append inserts a row") << 0 << -1
                << SeriesEdit([](QXYSeries &s) { s.append(4, 40); })
                << three + Points{ { 4, 40 } } << -1;
        // The count goes from 3 to 4; left at 3, it would exclude the point just appended.
        row("append grows count") << 0 << 3
                << SeriesEdit([](QXYSeries &s) { s.append(4, 40); })
                << three + Points{ { 4, 40 } } << 4;
        // Index 0 of a range that starts at 1 is row 1, so (1, 10) stays in front of the new row.
        row("insert lands at first + index") << 1 << -1
                << SeriesEdit([](QXYSeries &s) { s.insert(0, { 9, 90 }); })
                << Points{ { 1, 10 }, { 9, 90 }, { 2, 20 }, { 3, 30 } } << -1;
        // Index 1 with first = 1 is row 2, the one that held (3, 30).
        row("replace writes both cells") << 1 << -1
                << SeriesEdit([](QXYSeries &s) { s.replace(1, 7, 70); })
                << Points{ { 1, 10 }, { 2, 20 }, { 7, 70 } } << -1;
        row("remove takes the row out") << 0 << 3
                << SeriesEdit([](QXYSeries &s) { s.remove(0); })
                << three.mid(1) << 2;
        // Points 0 and 1 are rows 1 and 2. Row 0 is outside the range and survives.
        row("removeMultiple takes the rows out") << 1 << -1
                << SeriesEdit([](QXYSeries &s) { s.removeMultiple(0, 2); })
                << three.mid(0, 1) << -1;
        // A fixed count ends at 0, which maps nothing. It must not turn into -1, which would map
        // every row.
        row("clear empties count") << 0 << 3
                << SeriesEdit([](QXYSeries &s) { s.clear(); }) << Points() << 0;
    }
}

void tst_XYModelMapper::seriesEditsReachTheModel()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(SeriesEdit, edit);
    QFETCH(Points, expectedModel);
    QFETCH(int, expectedCount);

    Mapping mapping(orientation, { { 1, 10 }, { 2, 20 }, { 3, 30 } }, first, count);
    const Points before = mapping.series.points();
    // The count is adjusted without countChanged, so this spy has to stay at zero even in the rows
    // where expectedCount differs from count.
    QSignalSpy countSpy(&mapping.mapper, &QXYModelMapper::countChanged);
    PlotaraTest::SignalRecorder recorder(&mapping.series);
    edit(mapping.series);
    const Names edited = recorder.names();

    QCOMPARE(pointsOf(mapping.table), expectedModel);
    QCOMPARE(mapping.mapper.count(), expectedCount);
    QCOMPARE(countSpy.count(), 0);
    // The write into the model did not come back into the series.
    QCOMPARE(recorder.names(), edited);
    // Reads the expected table through the range in force after the edit, so first and the new
    // count are checked against the series as well.
    QCOMPARE(mapping.series.points(),
             expectedModel.mid(first, expectedCount == -1 ? -1 : expectedCount));
    // Makes sure that the edit did change the series and the comparisons above did not merely see
    // the starting state.
    QVERIFY(mapping.series.points() != before);
}

// Gives a date or date-time cell, the x it must turn into and what the cell must hold once the
// point has been moved to 9 July, 18:15. A date cell keeps the day and loses the time; a date-time
// cell keeps both.
void tst_XYModelMapper::datesAreMilliseconds_data()
{
    QTest::addColumn<QVariant>("cell");
    QTest::addColumn<qreal>("x");
    QTest::addColumn<QVariant>("written");

    const QDateTime noon(QDate(2024, 3, 5), QTime(12, 30));
    const QDateTime later(QDate(2024, 7, 9), QTime(18, 15));
    // A date has no time of its own and stands for the start of its day in local time.
    QTest::newRow("date") << QVariant(QDate(2024, 3, 5))
                          << qreal(QDate(2024, 3, 5).startOfDay().toMSecsSinceEpoch())
                          << QVariant(QDate(2024, 7, 9));
    QTest::newRow("date-time") << QVariant(noon) << qreal(noon.toMSecsSinceEpoch())
                               << QVariant(later);
}

void tst_XYModelMapper::datesAreMilliseconds()
{
    QFETCH(QVariant, cell);
    QFETCH(qreal, x);
    QFETCH(QVariant, written);

    for (Qt::Orientation orientation : Orientations) {
        Mapping mapping(orientation, { { 0, 1 } });
        // The table starts with a plain 0 as x, and the cell is then given the date, so the
        // conversion is reached through a cell edit.
        mapping.table.set(0, 0, cell);
        QCOMPARE(mapping.series.at(0), QPointF(x, 1));

        // A point moved to a later time writes the cell's own kind of value.
        const QDateTime later(QDate(2024, 7, 9), QTime(18, 15));
        mapping.series.replace(0, qreal(later.toMSecsSinceEpoch()), 2);
        // The cell has to remain a date or a date-time; the bare number of milliseconds would be
        // the wrong type.
        QCOMPARE(mapping.table.at(0, 0).typeId(), written.typeId());
        QCOMPARE(mapping.table.at(0, 0), written);
        QCOMPARE(mapping.table.at(0, 1).toReal(), 2.0);
    }
}

// The model has two columns, so both -1 and 4 name no section for x. The last row lacks both
// sections, but an empty model has nothing to read and must stay silent.
void tst_XYModelMapper::missingSectionsWarnOnce_data()
{
    QTest::addColumn<int>("xSection");
    QTest::addColumn<int>("ySection");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QByteArray>("warning");

    QTest::newRow("no x") << -1 << 1 << 3
                          << QByteArray("initializeXYFromModel: Invalid X coordinate index in model mapper.");
    QTest::newRow("x past the model") << 4 << 1 << 3
                          << QByteArray("initializeXYFromModel: Invalid X coordinate index in model mapper.");
    QTest::newRow("no y") << 0 << -1 << 3
                          << QByteArray("initializeXYFromModel: Invalid Y coordinate index in model mapper.");
    QTest::newRow("empty model") << -1 << -1 << 0 << QByteArray();
}

void tst_XYModelMapper::missingSectionsWarnOnce()
{
    QFETCH(int, xSection);
    QFETCH(int, ySection);
    QFETCH(int, rows);
    QFETCH(QByteArray, warning);

    QStandardItemModel model(rows, 2);
    QLineSeries series;
    QXYModelMapper mapper;
    mapper.setXSection(xSection);
    mapper.setYSection(ySection);
    mapper.setSeries(&series);
    // Together these two calls prove exactly one warning: the first expects the message and uses
    // up one occurrence, and the second fails the test on any other. Both must be in place before
    // setModel(), which triggers the fill.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    mapper.setModel(&model);
    QCOMPARE(series.count(), 0);
}

// A setter does its full work even when the value is unchanged or out of range: the property's
// signal is emitted once per call, and the stored value is brought into range. An unchanged
// section still empties the series and reads it again.
void tst_XYModelMapper::everyAssignmentRebuildsAndAnnounces()
{
    Mapping mapping(Qt::Vertical, Four);
    QXYModelMapper &mapper = mapping.mapper;
    PlotaraTest::SignalRecorder mapperSignals(&mapper);
    PlotaraTest::SignalRecorder seriesSignals(&mapping.series);

    mapper.setXSection(mapper.xSection());
    QCOMPARE(mapperSignals.names(), Names{ "xSectionChanged" });
    // The first signal is enough to show the rebuild, and value() returns an empty name when
    // nothing was recorded.
    QCOMPARE(seriesSignals.names().value(0), QByteArray("pointsRemoved"));
    QCOMPARE(mapping.series.points(), Four);

    // Negative numbers end at the lowest meaningful value: -1 for the count and for a section, 0
    // for first.
    mapper.setCount(-5);
    QCOMPARE(mapper.count(), -1);
    mapper.setFirst(-3);
    QCOMPARE(mapper.first(), 0);
    QTest::ignoreMessage(QtWarningMsg,
                         "initializeXYFromModel: Invalid Y coordinate index in model mapper.");
    // Stored as -1, so y has no cells: the mapper warns and leaves the series empty until the
    // section is set again.
    mapper.setYSection(-7);
    QCOMPARE(mapper.ySection(), -1);
    QCOMPARE(mapping.series.count(), 0);
    mapper.setYSection(1);
    mapper.setOrientation(Qt::Vertical);
    QCOMPARE(mapping.series.points(), Four);
    // Six setter calls, six signals in the same order; the y section appears twice because it was
    // lost and then restored.
    QCOMPARE(mapperSignals.names(),
             (Names{ "xSectionChanged", "countChanged", "firstChanged", "ySectionChanged",
                     "ySectionChanged", "orientationChanged" }));
}

// Null replaces neither the model nor the series and emits no change signal. It does have one
// effect: after setSeries(nullptr) the mapper stops listening to the series, while model edits
// still go through to it.
void tst_XYModelMapper::nullModelAndSeriesAreIgnored()
{
    Mapping mapping(Qt::Vertical, Four);
    QSignalSpy modelSpy(&mapping.mapper, &QXYModelMapper::modelChanged);
    QSignalSpy seriesSpy(&mapping.mapper, &QXYModelMapper::seriesChanged);
    mapping.mapper.setModel(nullptr);
    mapping.mapper.setSeries(nullptr);
    QCOMPARE(mapping.mapper.model(), &mapping.table.model);
    QCOMPARE(mapping.mapper.series(), &mapping.series);
    QCOMPARE(modelSpy.count() + seriesSpy.count(), 0);

    // The series is no longer heard, but the model still reaches it.
    mapping.series.append(5, 50);
    // The appended point has made no row, so the table still has its four items.
    QCOMPARE(mapping.table.size(), 4);
    mapping.table.set(0, 1, 11);
    QCOMPARE(mapping.series.at(0), QPointF(1, 11));
}

// Uses QStringListModel because it implements moveRows(). It has a single column, so x and y both
// read section 0 and each point has equal coordinates.
void tst_XYModelMapper::movedRowsRebuildTheSeries()
{
    QStringListModel model({ QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") });
    QScatterSeries series;
    QXYModelMapper mapper;
    mapper.setXSection(0);
    mapper.setYSection(0);
    mapper.setSeries(&series);
    mapper.setModel(&model);
    // The destination is the row in front of which the moved one is placed, counted before the
    // move; 3 is therefore the end, and 1, 2, 3 becomes 2, 3, 1.
    QVERIFY(model.moveRows(QModelIndex(), 0, 1, QModelIndex(), 3));
    QCOMPARE(series.points(), (Points{ { 2, 2 }, { 3, 3 }, { 1, 1 } }));
}

// When the model refuses a new row, the mapper must not write the point's values anyway, or they
// would land in the row that already has that position.
void tst_XYModelMapper::pointsAddedToAFixedModelOverwriteNothing()
{
    // A table of fixed size: it refuses new rows but takes new values.
    class FixedModel : public QStandardItemModel
    {
    public:
        using QStandardItemModel::QStandardItemModel;
        // Blocks insertRows() alone. The appendRow() calls below do not go through it, so the
        // model can still be filled.
        bool insertRows(int, int, const QModelIndex & = QModelIndex()) override { return false; }
    };
    FixedModel model;
    for (QPointF point : Four)
        model.appendRow({ new QStandardItem(QString::number(point.x())),
                          new QStandardItem(QString::number(point.y())) });
    QLineSeries series;
    QXYModelMapper mapper;
    mapper.setXSection(0);
    mapper.setYSection(1);
    mapper.setSeries(&series);
    mapper.setModel(&model);

    // Row 1 must keep (2, 20). Writing 9 and 90 there after the refused insert would overwrite it.
    series.insert(1, { 9, 90 });
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.index(1, 0).data().toReal(), 2.0);
    QCOMPARE(model.index(1, 1).data().toReal(), 20.0);
}

// The table is destroyed in the inner block while the series and the mapper remain. The points
// stay, and neither a setter nor a series edit may reach for the lost model: 4 + 1 - 1 = 4 points.
void tst_XYModelMapper::destroyedModelLeavesTheMapperIdle()
{
    QLineSeries series;
    QXYModelMapper mapper;
    {
        MapperTable table(Qt::Vertical, xyItems(Four));
        mapper.setXSection(0);
        mapper.setYSection(1);
        mapper.setSeries(&series);
        mapper.setModel(&table.model);
    }
    QCOMPARE(mapper.model(), nullptr);
    QCOMPARE(series.points(), Four);
    mapper.setFirst(2);
    series.append(5, 50);
    series.remove(0);
    QCOMPARE(series.count(), 4);
}

void tst_XYModelMapper::destroyedSeriesLeavesTheMapperIdle()
{
    MapperTable table(Qt::Vertical, xyItems(Four));
    QXYModelMapper mapper;
    mapper.setXSection(0);
    mapper.setYSection(1);
    // Here the model comes before the series, the reverse of the fixture, so setSeries() is what
    // fills each series.
    mapper.setModel(&table.model);
    {
        QLineSeries series;
        mapper.setSeries(&series);
    }
    QCOMPARE(mapper.series(), nullptr);
    // A series no longer heard must not be touched after it is gone either.
    auto later = std::make_unique<QLineSeries>();
    // Setting null afterwards ends the listening but does not clear the mapper's series, so its
    // destruction has to be noticed by other means than the edit signals.
    mapper.setSeries(later.get());
    mapper.setSeries(nullptr);
    later.reset();
    // Each of these would reach into the series if the mapper still held it. The table itself goes
    // on as usual: 4 + 1 - 2 = 3 items.
    table.set(0, 1, 99);
    table.insert(0, { 7, 70 });
    table.remove(0, 2);
    mapper.setCount(2);
    QCOMPARE(table.size(), 3);
}

// Supplies main() and runs the private slots as tests, each *_data() slot providing the rows for
// the slot it is named after.
QTEST_MAIN(tst_XYModelMapper)
#include "tst_xymodelmapper.moc"
