/*
 * Checks a QPieModelMapper in both directions: an edit of the table has to change the slices, and
 * an edit of the slices has to change the table. A fixture builds the table, the series and the
 * mapper and lets the mapper fill the series; each data row then supplies a starting range, an
 * edit as a lambda and the expected result. Besides values and labels, the tests follow the
 * identity of the slice objects and the mapper's own private list of them, since a slice may be
 * kept, replaced or deleted while the values look right. The last tests take away the model or the
 * series while the mapper lives on.
 */
#include "mappertable.h"
#include "objectcensus.h"

#include <plotaratest.h>

#include <qpiemodelmapper.h>
#include <qpiemodelmapper_p.h>
#include <qpieseries.h>
#include <qpieslice.h>

#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <functional>
#include <memory>

using Items = QList<MapperTable::Item>;
using Slices = QList<QPieSlice *>;
using Watched = QList<QPointer<QPieSlice>>;
using TableEdit = std::function<void(MapperTable &, QPieSeries &)>;
using SeriesEdit = std::function<void(QPieSeries &)>;
// The edits are columns of the data tables, and QTest stores columns as metatypes.
Q_DECLARE_METATYPE(TableEdit)
Q_DECLARE_METATYPE(SeriesEdit)

using MapperTest::Orientations;
using MapperTest::rowName;

namespace {

// (value, label) of every slice.
Items itemsOf(const QPieSeries &series)
{
    Items items;
    for (const QPieSlice *slice : series.slices())
        items.append({ slice->value(), slice->label() });
    return items;
}

// (value, label) of every item of the table, as numbers and strings.
Items itemsOf(const MapperTable &table)
{
    // Numbers and strings are forced here so that a comparison does not depend on the type a cell
    // happens to hold, such as the int 7 against the qreal 7.0.
    Items items;
    for (const MapperTable::Item &item : table.items({ 0, 1 }))
        items.append({ item.at(0).toReal(), item.at(1).toString() });
    return items;
}

// Builds expected or initial data in the section order of the fixture: the value is cell 0 and the
// label cell 1, as a QString so that it equals what itemsOf() returns.
Items pieItems(const QList<std::pair<qreal, const char *>> &slices)
{
    Items items;
    for (const auto &[value, label] : slices)
        items.append({ value, QString::fromLatin1(label) });
    return items;
}

// Takes guarded pointers to the slices. An entry turns null when its slice is deleted, so a list
// taken before an edit can be asked afterwards which slices survived.
Watched watch(const Slices &slices)
{
    return Watched(slices.cbegin(), slices.cend());
}

// A pie series mapped over a table with the values in section 0 and the
// labels in section 1.
struct Mapping
{
    // Goes through the setters with the model last. Until then there is nothing to read, so the
    // series is filled with the sections, the range and the orientation already in place. A count
    // of -1 maps everything from first to the end.
    Mapping(Qt::Orientation orientation, const Items &items, int first = 0, int count = -1)
        : table(orientation, items)
    {
        mapper.setOrientation(orientation);
        mapper.setValuesSection(0);
        mapper.setLabelsSection(1);
        mapper.setFirst(first);
        mapper.setCount(count);
        mapper.setSeries(&series);
        mapper.setModel(&table.model);
    }

    // The mapper's private record of the slices it maps, by reference: it follows every later
    // edit, so a test that needs the earlier state has to copy it.
    const Watched &mapped()
    {
        return QPieModelMapperPrivate::get(&mapper)->slices;
    }

    // Members are destroyed in reverse order, so the mapper goes before the series and the table
    // it is connected to.
    MapperTable table;
    QPieSeries series;
    QPieModelMapper mapper;
};

// Values and labels are all different, so a shifted or swapped slice shows up in a comparison.
const Items Four = pieItems({ { 1, "a" }, { 2, "b" }, { 3, "c" }, { 4, "d" } });

} // namespace

// The pie mapper over a QStandardItemModel: slices read from the model,
// model edits that change, add or remove slices, and slice edits written
// back.
class tst_PieModelMapper : public QObject
{
    Q_OBJECT

private slots:
    void modelFillsTheMappedRange_data();
    void modelFillsTheMappedRange();
    void modelEditsReachTheSlices_data();
    void modelEditsReachTheSlices();
    void seriesEditsReachTheModel_data();
    void seriesEditsReachTheModel();
    void refusedInsertLeavesNoSliceBehind();
    void everyAssignmentCreatesNewSlices();
    void destroyedModelLeavesTheMapperIdle();
    void destroyedSeriesLeavesTheMapperIdle();
};

void tst_PieModelMapper::modelFillsTheMappedRange_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<Items>("expected");

    for (Qt::Orientation orientation : Orientations) {
        // Starts a row with its orientation and returns it, so that each case streams the
        // remaining columns in the order in which they were added.
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow(rowName(orientation, name)) << orientation;
        };
        row("all") << 0 << -1 << Four;
        row("count 2") << 0 << 2 << Four.mid(0, 2);
        row("first 1, count 2") << 1 << 2 << Four.mid(1, 2);
        // With four items the positions are 0 to 3, so first = 4 leaves no item to map and the pie
        // stays empty.
        row("first past the end") << 4 << -1 << Items();
    }
}

void tst_PieModelMapper::modelFillsTheMappedRange()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(Items, expected);

    Mapping mapping(orientation, Four, first, count);
    QCOMPARE(itemsOf(mapping.series), expected);
    // The private list must have one entry per slice, including none for an empty range.
    QCOMPARE(mapping.mapped().size(), expected.size());
}

// Each row gives the slices expected after a table edit and, in the last column, where each of
// them came from: entry i is the old index of the slice now at i, or -1 for a slice that did not
// exist before.
void tst_PieModelMapper::modelEditsReachTheSlices_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<Items>("initial");
    QTest::addColumn<int>("count");
    QTest::addColumn<TableEdit>("edit");
    QTest::addColumn<Items>("expected");
    // Which of the slices from before the edit are still there, in order.
    QTest::addColumn<QList<int>>("kept");

    // The first two slices are equal in value and label, so the identity of the survivors alone
    // tells which one was removed.
    const Items twins = pieItems({ { 1, "x" }, { 1, "x" }, { 2, "y" } });
    for (Qt::Orientation orientation : Orientations) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow(rowName(orientation, name)) << orientation;
        };
        // The arguments of set() are position, section and value: position 1, section 0 turns b
        // from 2 into 7. The slice is changed in place, so all four objects stay.
        row("a value cell sets the slice's value")
                << Four << -1 << TableEdit([](MapperTable &t, QPieSeries &) { t.set(1, 0, 7); })
                << pieItems({ { 1, "a" }, { 7, "b" }, { 3, "c" }, { 4, "d" } })
                << QList<int>{ 0, 1, 2, 3 };
        row("a label cell sets the slice's label")
                << Four << -1
                << TableEdit([](MapperTable &t, QPieSeries &) { t.set(3, 1, QStringLiteral("z")); })
                << pieItems({ { 1, "a" }, { 2, "b" }, { 3, "c" }, { 4, "z" } })
                << QList<int>{ 0, 1, 2, 3 };
        // A count of 2 maps positions 0 and 1; the edit is at position 3.
        row("a cell past count changes nothing")
                << Four << 2 << TableEdit([](MapperTable &t, QPieSeries &) { t.set(3, 0, 9); })
                << Four.mid(0, 2) << QList<int>{ 0, 1 };
        // Slices behind the new one move up by one, yet stay the same objects: old 2 and 3 are now
        // at 3 and 4.
        row("an inserted row inserts one slice")
                << Four << -1
                << TableEdit([](MapperTable &t, QPieSeries &) { t.insert(2, { 5, QStringLiteral("e") }); })
                << pieItems({ { 1, "a" }, { 2, "b" }, { 5, "e" }, { 3, "c" }, { 4, "d" } })
                << QList<int>{ 0, 1, -1, 2, 3 };
        // Count 3 maps a, b, c. The new e at 0 pushes c to position 3, out of the range, so e, a,
        // b remain.
        row("an insert into a full count drops the last slice")
                << Four << 3
                << TableEdit([](MapperTable &t, QPieSeries &) { t.insert(0, { 5, QStringLiteral("e") }); })
                << pieItems({ { 5, "e" }, { 1, "a" }, { 2, "b" } }) << QList<int>{ -1, 0, 1 };
        // Count 3 maps a, b, c. Without b the range has room for position 2 again, and d, unmapped
        // until now, gets a new slice.
        row("a removal under a count refills from below")
                << Four << 3 << TableEdit([](MapperTable &t, QPieSeries &) { t.remove(1); })
                << pieItems({ { 1, "a" }, { 3, "c" }, { 4, "d" } }) << QList<int>{ 0, 2, -1 };
        row("twins are removed by position")
                << twins << -1 << TableEdit([](MapperTable &t, QPieSeries &) { t.remove(1); })
                << pieItems({ { 1, "x" }, { 2, "y" } }) << QList<int>{ 0, 2 };
        // The mapper keeps its section numbers while the cells move: section 0 is now the empty
        // new one and reads as 0, and section 1 holds the old values, which become the labels "1"
        // to "4".
        row("a section inserted before the values rebuilds")
                << Four << -1
                << TableEdit([](MapperTable &t, QPieSeries &) { t.insertSections(0, 1); })
                << pieItems({ { 0, "1" }, { 0, "2" }, { 0, "3" }, { 0, "4" } })
                << QList<int>{ -1, -1, -1, -1 };
        row("a reset rebuilds")
                << Four << -1 << TableEdit([](MapperTable &t, QPieSeries &) { t.model.clear(); })
                << Items() << QList<int>();
    }
    // The model's sort() reorders rows, and rows are the items in the vertical orientation, so
    // there is no horizontal counterpart. The slices are built anew even though their contents
    // merely change places.
    QTest::newRow("vertical: sorting rebuilds")
            << Qt::Vertical << Four << -1
            << TableEdit([](MapperTable &t, QPieSeries &) { t.model.sort(0, Qt::DescendingOrder); })
            << pieItems({ { 4, "d" }, { 3, "c" }, { 2, "b" }, { 1, "a" } })
            << QList<int>{ -1, -1, -1, -1 };
}

void tst_PieModelMapper::modelEditsReachTheSlices()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(Items, initial);
    QFETCH(int, count);
    QFETCH(TableEdit, edit);
    QFETCH(Items, expected);
    QFETCH(QList<int>, kept);

    Mapping mapping(orientation, initial, 0, count);
    // Deleted slices read as null, so a new slice at a reused address is
    // not taken for an old one.
    const Watched before = watch(mapping.series.slices());
    edit(mapping.table, mapping.series);

    QCOMPARE(itemsOf(mapping.series), expected);
    const Slices after = mapping.series.slices();
    // Has to pass before the loop, which reads the slices at every index of kept.
    QCOMPARE(after.size(), kept.size());
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (kept.at(i) >= 0)
            QCOMPARE(after.at(i), before.at(kept.at(i)).data());
        else
            QVERIFY(!before.contains(after.at(i)));
        // The mapper's list must agree with the series in order as well. value() gives null for an
        // index past the end, so a list that is too short fails the comparison instead of
        // asserting.
        QCOMPARE(mapping.mapped().value(i), after.at(i));
    }
    QCOMPARE(mapping.mapped().size(), after.size());
}

// Each row edits the series over a table of three items and gives the items expected in the table,
// along with the mapper's count. A count of -1 stays as it is; a fixed count follows the number of
// slices.
void tst_PieModelMapper::seriesEditsReachTheModel_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<SeriesEdit>("edit");
    QTest::addColumn<Items>("expectedModel");
    QTest::addColumn<int>("expectedCount");

    const Items three = Four.mid(0, 3);
    for (Qt::Orientation orientation : Orientations) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow(rowName(orientation, name)) << orientation;
        };
        row("append inserts a row") << 0 << -1
                << SeriesEdit([](QPieSeries &s) { s.append(QStringLiteral("e"), 5); })
                << three + pieItems({ { 5, "e" } }) << -1;
        // The mapped range is b, c, starting at 1. Slice index 0 therefore means row 1, and the
        // count goes from 2 to 3 so that c stays in the range.
        row("insert lands at first + index and grows count") << 1 << 2
                << SeriesEdit([](QPieSeries &s) { s.insert(0, new QPieSlice(QStringLiteral("e"), 5)); })
                << pieItems({ { 1, "a" }, { 5, "e" }, { 2, "b" }, { 3, "c" } }) << 3;
        // Slice 1 of a range that starts at 1 is row 2, so c takes the value.
        row("a slice's value is written") << 1 << -1
                << SeriesEdit([](QPieSeries &s) { s.at(1)->setValue(8); })
                << pieItems({ { 1, "a" }, { 2, "b" }, { 8, "c" } }) << -1;
        row("a slice's label is written") << 0 << -1
                << SeriesEdit([](QPieSeries &s) { s.at(0)->setLabel(QStringLiteral("q")); })
                << pieItems({ { 1, "q" }, { 2, "b" }, { 3, "c" } }) << -1;
        row("remove takes the row out") << 0 << 3
                << SeriesEdit([](QPieSeries &s) { s.remove(s.at(1)); })
                << pieItems({ { 1, "a" }, { 3, "c" } }) << 2;
        // The slice is deleted directly, without a call to the series, and its row must go all the
        // same.
        row("a deleted slice takes its row") << 0 << -1
                << SeriesEdit([](QPieSeries &s) { delete s.at(2); })
                << three.mid(0, 2) << -1;
        // The old slice is announced as removed, the new one as replacing
        // it: the row stays and takes the new slice's cells.
        row("replace rewrites the row") << 0 << -1
                << SeriesEdit([](QPieSeries &s) { s.replace(1, new QPieSlice(QStringLiteral("r"), 6)); })
                << pieItems({ { 1, "a" }, { 6, "r" }, { 3, "c" } }) << -1;
        // Rows 1 and 2 are mapped and go; row 0 lies before first and stays.
        row("clear takes every mapped row") << 1 << -1
                << SeriesEdit([](QPieSeries &s) { s.clear(); }) << three.mid(0, 1) << -1;
    }
}

void tst_PieModelMapper::seriesEditsReachTheModel()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(SeriesEdit, edit);
    QFETCH(Items, expectedModel);
    QFETCH(int, expectedCount);

    Mapping mapping(orientation, Four.mid(0, 3), first, count);
    // Created after the fixture's own setCount(). The count adapts to the slices without
    // announcing it, so the spy must stay empty even where count() returns a new number.
    QSignalSpy countSpy(&mapping.mapper, &QPieModelMapper::countChanged);
    edit(mapping.series);
    const Slices edited = mapping.series.slices();

    QCOMPARE(itemsOf(mapping.table), expectedModel);
    QCOMPARE(mapping.mapper.count(), expectedCount);
    QCOMPARE(countSpy.count(), 0);
    // The model's answer did not come back: the slices are the ones edited.
    QCOMPARE(mapping.series.slices(), edited);
    // The mapped part of the table must equal the series; a length of -1 makes mid() run to the
    // end.
    QCOMPARE(itemsOf(mapping.series),
             expectedModel.mid(first, expectedCount == -1 ? -1 : expectedCount));
    QCOMPARE(mapping.mapped(), watch(edited));
}

// A model insert that the series cannot follow must neither leak the slice made for it nor enter
// it in the mapper's list.
void tst_PieModelMapper::refusedInsertLeavesNoSliceBehind()
{
    Mapping mapping(Qt::Vertical, Four.mid(0, 3));
    // Unheard, the series loses a slice the model keeps; a row appended to
    // the model then asks for a slice past the series' end.
    mapping.mapper.setSeries(nullptr);
    // The plain literal 0 would be ambiguous here, since it also converts to the null pointer for
    // the overload that takes a slice.
    mapping.series.remove(qsizetype(0));
    const Watched mapped = mapping.mapped();
    // Set up after the first fill, as the two slices still in the series are not to be reported:
    // the expected list is empty. The insert at 3 then meets a series of two slices.
    ObjectCensus census;
    mapping.table.insert(3, { 5, QStringLiteral("e") });

    QCOMPARE(mapping.series.count(), 2);
    QCOMPARE(mapping.mapped(), mapped);
    QCOMPARE(census.living<QPieSlice>(), Slices());
}

// Setting a property to the value it already has still emits its signal and replaces every slice.
// A negative section is stored as -1, which maps no values and empties the pie.
void tst_PieModelMapper::everyAssignmentCreatesNewSlices()
{
    Mapping mapping(Qt::Horizontal, Four);
    const Watched before = watch(mapping.series.slices());
    QSignalSpy spy(&mapping.mapper, &QPieModelMapper::labelsSectionChanged);
    mapping.mapper.setLabelsSection(1);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(itemsOf(mapping.series), Four);
    for (QPieSlice *slice : mapping.series.slices())
        QVERIFY(!before.contains(slice));

    mapping.mapper.setValuesSection(-4);
    QCOMPARE(mapping.mapper.valuesSection(), -1);
    QCOMPARE(mapping.series.count(), 0);
}

// The table dies at the end of the inner block, before the series and the mapper. The slices stay,
// and later changes to either object find no model to read or write: four slices, one appended and
// one removed make four.
void tst_PieModelMapper::destroyedModelLeavesTheMapperIdle()
{
    QPieSeries series;
    QPieModelMapper mapper;
    {
        MapperTable table(Qt::Vertical, Four);
        mapper.setValuesSection(0);
        mapper.setLabelsSection(1);
        mapper.setSeries(&series);
        mapper.setModel(&table.model);
    }
    QCOMPARE(mapper.model(), nullptr);
    QCOMPARE(itemsOf(series), Four);
    mapper.setFirst(1);
    series.at(0)->setValue(9);
    series.append(QStringLiteral("e"), 5);
    series.remove(qsizetype(0));
    QCOMPARE(series.count(), 4);
}

// The fixture's series is replaced by one that dies in the inner block. The mapper must forget it
// along with its slices, so that the table edits that follow touch nothing gone. They still work
// on the table: 4 + 1 - 2 = 3 items.
void tst_PieModelMapper::destroyedSeriesLeavesTheMapperIdle()
{
    Mapping mapping(Qt::Vertical, Four);
    {
        QPieSeries series;
        mapping.mapper.setSeries(&series);
        QCOMPARE(series.count(), 4);
    }
    QCOMPARE(mapping.mapper.series(), nullptr);
    QVERIFY(mapping.mapped().isEmpty());
    mapping.table.set(0, 0, 5);
    mapping.table.insert(0, { 6, QStringLiteral("f") });
    mapping.table.remove(0, 2);
    mapping.mapper.setCount(2);
    QCOMPARE(mapping.table.size(), 3);
}

// The class with Q_OBJECT is defined in a source file, so the moc output has to be included below
// it.
QTEST_MAIN(tst_PieModelMapper)
#include "tst_piemodelmapper.moc"
