/*
 * Checks that a bar series and a table model stay in step through QBarModelMapper, in both
 * directions and, for most cases, in both orientations. Each test builds a Mapping, which fills a
 * table and connects it to a series through a mapper, then makes an edit on one side and reads
 * both sides back as plain lists of numbers and labels. Sets are followed through guarded
 * pointers, so a test can tell a set updated in place from one that was replaced. Replaced sets
 * are deleted later through the event queue, so tests flush those deletions before they check that
 * a set is gone.
 */
#include "mappertable.h"

#include <plotaratest.h>

#include <qbarmodelmapper.h>
#include <qbarmodelmapper_p.h>
#include <qbarseries.h>
#include <qbarset.h>

#include <QtCore/qcoreapplication.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <functional>
#include <memory>

using Values = QList<qreal>;
using SetValues = QList<Values>;
using Labels = QStringList;
using Items = QList<MapperTable::Item>;
using Sets = QList<QBarSet *>;
using Watched = QList<QPointer<QBarSet>>;
using TableEdit = std::function<void(MapperTable &)>;
using SeriesEdit = std::function<void(QBarSeries &)>;
// QtTest stores data columns through the meta-type system, and the edits of the data-driven tests
// travel as such columns.
Q_DECLARE_METATYPE(TableEdit)
Q_DECLARE_METATYPE(SeriesEdit)

using MapperTest::Orientations;
using MapperTest::rowName;

namespace {

// The table's items hold one value per set: item i is value i of every
// set, section s the set of that section.
Items itemsOf(const SetValues &sets)
{
    // Transposes the sets: { 1, 2 } and { 10, 20 } become the items { 1, 10 } and { 2, 20 }. The
    // first set decides the number of items; a shorter set is filled up with 0, and no sets at all
    // give no items.
    Items items;
    for (qsizetype i = 0; i < sets.value(0).size(); ++i) {
        MapperTable::Item item;
        for (const Values &set : sets)
            item.append(set.value(i));
        items.append(item);
    }
    return items;
}

SetValues valuesOf(const QBarSeries &series)
{
    // The const_cast is there to call barSets() on a const series; the sets are only read.
    SetValues values;
    for (const QBarSet *set : const_cast<QBarSeries &>(series).barSets()) {
        Values setValues;
        for (qsizetype i = 0; i < set->count(); ++i)
            setValues.append(set->at(i));
        values.append(setValues);
    }
    return values;
}

Labels labelsOf(const QBarSeries &series)
{
    Labels labels;
    for (const QBarSet *set : const_cast<QBarSeries &>(series).barSets())
        labels.append(set->label());
    return labels;
}

// Each section's cells as numbers, and the headers of the sections.
SetValues valuesOf(const MapperTable &table)
{
    // Starts with one empty list per section, so a table that has sections but no positions gives
    // empty lists and not an empty result. A cell without data reads as 0.
    SetValues values(table.sections());
    for (int position = 0; position < table.size(); ++position) {
        for (int section = 0; section < table.sections(); ++section)
            values[section].append(table.at(position, section).toReal());
    }
    return values;
}

Labels headersOf(const MapperTable &table)
{
    // A section that was never given a header reads as the model's default, its number counted
    // from 1.
    Labels labels;
    for (int section = 0; section < table.sections(); ++section)
        labels.append(table.header(section).toString());
    return labels;
}

Watched watch(const Sets &sets)
{
    // A guarded pointer turns null when its set is deleted, so an old set cannot be mistaken for a
    // new one that happens to get the same address.
    return Watched(sets.cbegin(), sets.cend());
}

// Three sections of four values, headed "s0", "s1", "s2".
const SetValues Three{ { 1, 2, 3, 4 }, { 10, 20, 30, 40 }, { 100, 200, 300, 400 } };

// A bar series mapped over a table, sets from the given sections.
struct Mapping
{
    // The defaults map sections 0 to 2 over all positions, since a count of -1 sets no limit.
    // Headers and range are in place before the model is set last, so the series is already filled
    // when the constructor returns.
    Mapping(Qt::Orientation orientation, const SetValues &values, int firstSet = 0,
            int lastSet = 2, int first = 0, int count = -1)
        : table(orientation, itemsOf(values))
    {
        for (int section = 0; section < table.sections(); ++section)
            table.setHeader(section, QStringLiteral("s%1").arg(section));
        mapper.setOrientation(orientation);
        mapper.setFirstBarSetSection(firstSet);
        mapper.setLastBarSetSection(lastSet);
        mapper.setFirst(first);
        mapper.setCount(count);
        mapper.setSeries(&series);
        mapper.setModel(&table.model);
    }

    // The order of the members matters: the table is built first, and the mapper, declared last,
    // is destroyed first, while its series and model still exist.
    MapperTable table;
    QBarSeries series;
    QBarModelMapper mapper;
};

// Deferred deletions wait for the event loop, which does not run inside a test function. This
// delivers them at once, for all objects, so the guarded pointers of replaced sets turn null.
void dropRetiredSets()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The bar mapper over a QStandardItemModel: sets read from sections, values
// from positions, edits both ways, and how sets are replaced.
class tst_BarModelMapper : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs a slot ending in _data first to get the rows for the test of the same name. The
    // tests without one loop over the orientations themselves or settle for one.
    void modelFillsTheMappedRange_data();
    void modelFillsTheMappedRange();
    void modelEditsReachTheSets_data();
    void modelEditsReachTheSets();
    void seriesEditsReachTheModel_data();
    void seriesEditsReachTheModel();
    void addedSetsAreReplacedBySetsFromTheModel();
    void rebuildOutlivesTheEmittingSet();
    void everyAssignmentCreatesNewSets();
    void nullModelAndSeriesAreTaken();
    void destroyedModelLeavesTheMapperIdle();
    void destroyedSeriesLeavesTheMapperIdle();
};

void tst_BarModelMapper::modelFillsTheMappedRange_data()
{
    // Values are streamed into a row in the order in which the columns are added here.
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("firstSet");
    QTest::addColumn<int>("lastSet");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<SetValues>("expected");
    QTest::addColumn<Labels>("labels");

    for (Qt::Orientation orientation : Orientations) {
        // Starts a row with its orientation already filled in and returns it, so the caller
        // streams from the second column on.
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow(rowName(orientation, name)) << orientation;
        };
        row("all") << 0 << 2 << 0 << -1 << Three << Labels{ "s0", "s1", "s2" };
        row("sections 1 to 2") << 1 << 2 << 0 << -1 << Three.mid(1) << Labels{ "s1", "s2" };
        // The range may reach past the model: of sections 2 to 7 only section 2 exists, which
        // gives one set.
        row("sections past the model") << 2 << 7 << 0 << -1 << Three.mid(2) << Labels{ "s2" };
        row("first 1, count 2") << 0 << 1 << 1 << 2
                                << SetValues{ { 2, 3 }, { 20, 30 } } << Labels{ "s0", "s1" };
        row("no sections") << -1 << -1 << 0 << -1 << SetValues() << Labels();
        // The table has positions 0 to 3, so starting at 4 leaves nothing to read. The result is
        // no sets at all, not three empty ones.
        row("first past the end") << 0 << 2 << 4 << -1 << SetValues() << Labels();
    }
}

void tst_BarModelMapper::modelFillsTheMappedRange()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, firstSet);
    QFETCH(int, lastSet);
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(SetValues, expected);
    QFETCH(Labels, labels);

    Mapping mapping(orientation, Three, firstSet, lastSet, first, count);
    QCOMPARE(valuesOf(mapping.series), expected);
    QCOMPARE(labelsOf(mapping.series), labels);
}

void tst_BarModelMapper::modelEditsReachTheSets_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<SetValues>("initial");
    QTest::addColumn<int>("count");
    QTest::addColumn<TableEdit>("edit");
    QTest::addColumn<SetValues>("expected");
    QTest::addColumn<Labels>("labels");
    // Whether the sets are the ones from before the edit.
    QTest::addColumn<bool>("kept");

    const Labels labels{ "s0", "s1", "s2" };
    for (Qt::Orientation orientation : Orientations) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow(rowName(orientation, name)) << orientation;
        };
        // Position 2 of section 1 is the third value of the second set, so 30 becomes 99.
        row("a cell replaces one value")
                << Three << -1 << TableEdit([](MapperTable &t) { t.set(2, 1, 99); })
                << SetValues{ { 1, 2, 3, 4 }, { 10, 20, 99, 40 }, { 100, 200, 300, 400 } }
                << labels << true;
        row("a header relabels its set")
                << Three << -1 << TableEdit([](MapperTable &t) { t.setHeader(1, QStringLiteral("b")); })
                << Three << Labels{ "s0", "b", "s2" } << true;
        row("an inserted position inserts a value into every set")
                << Three << -1 << TableEdit([](MapperTable &t) { t.insert(1, { 5, 50, 500 }); })
                << SetValues{ { 1, 5, 2, 3, 4 }, { 10, 50, 20, 30, 40 },
                              { 100, 500, 200, 300, 400 } }
                << labels << true;
        // With a count of 2 the first set shows 1 and 2. Inserting 5 in front makes it 5 and 1,
        // and the 2 moves out of the range.
        row("an insert into a full count drops the last values")
                << Three << 2 << TableEdit([](MapperTable &t) { t.insert(0, { 5, 50, 500 }); })
                << SetValues{ { 5, 1 }, { 50, 10 }, { 500, 100 } } << labels << true;
        row("a removed position removes its values")
                << Three << -1 << TableEdit([](MapperTable &t) { t.remove(1); })
                << SetValues{ { 1, 3, 4 }, { 10, 30, 40 }, { 100, 300, 400 } } << labels << true;
        // The first set shows 1 and 2 under a count of 2; once the 1 is removed, the 3 moves up
        // into the range.
        row("a removal under a count refills from below")
                << Three << 2 << TableEdit([](MapperTable &t) { t.remove(0); })
                << SetValues{ { 2, 3 }, { 20, 30 }, { 200, 300 } } << labels << true;
        // The first set holds 7 twice. Removing position 2 has to leave 7, 8; a search by value
        // would find the first 7 and leave 8, 7.
        row("equal values are removed by position")
                << SetValues{ { 7, 8, 7 }, { 1, 2, 3 }, { 4, 5, 6 } } << -1
                << TableEdit([](MapperTable &t) { t.remove(2); })
                << SetValues{ { 7, 8 }, { 1, 2 }, { 4, 5 } } << labels << true;
        row("the last positions take the sets along")
                << Three << -1 << TableEdit([](MapperTable &t) { t.remove(0, 4); })
                << SetValues() << Labels() << false;
        // The mapped range stays at sections 0 to 2 while the old sections move up by one. The
        // empty new section becomes the first set, with zeros and the default header "1", and the
        // old "s2" falls out of the range.
        row("a section inserted before the sets rebuilds")
                << Three << -1 << TableEdit([](MapperTable &t) { t.insertSections(0, 1); })
                << SetValues{ { 0, 0, 0, 0 }, { 1, 2, 3, 4 }, { 10, 20, 30, 40 } }
                << Labels{ "1", "s0", "s1" } << false;
        row("a reset rebuilds")
                << Three << -1 << TableEdit([](MapperTable &t) { t.model.clear(); })
                << SetValues() << Labels() << false;
    }
    // Only vertical, because the model sorts rows: in the other orientation that would reorder the
    // sections instead of the values. The column headers stay where they are, so the labels do not
    // change.
    QTest::newRow("vertical: sorting rebuilds")
            << Qt::Vertical << Three << -1
            << TableEdit([](MapperTable &t) { t.model.sort(0, Qt::DescendingOrder); })
            << SetValues{ { 4, 3, 2, 1 }, { 40, 30, 20, 10 }, { 400, 300, 200, 100 } }
            << labels << false;
}

void tst_BarModelMapper::modelEditsReachTheSets()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(SetValues, initial);
    QFETCH(int, count);
    QFETCH(TableEdit, edit);
    QFETCH(SetValues, expected);
    QFETCH(Labels, labels);
    QFETCH(bool, kept);

    Mapping mapping(orientation, initial, 0, 2, 0, count);
    const Watched before = watch(mapping.series.barSets());
    edit(mapping.table);
    // Must come before the comparisons, so that replaced sets read as null in the list taken
    // before the edit.
    dropRetiredSets();

    QCOMPARE(valuesOf(mapping.series), expected);
    QCOMPARE(labelsOf(mapping.series), labels);
    const Watched after = watch(mapping.series.barSets());
    QCOMPARE(after == before, kept);
    if (!kept)
        QVERIFY(std::none_of(before.cbegin(), before.cend(), [](const auto &set) { return set; }));
    // The mapper's own list has to name the same sets in the same order as the series.
    QCOMPARE(QBarModelMapperPrivate::get(&mapping.mapper)->sets, after);
}

void tst_BarModelMapper::seriesEditsReachTheModel_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("count");
    QTest::addColumn<SeriesEdit>("edit");
    QTest::addColumn<SetValues>("expectedModel");
    QTest::addColumn<Labels>("headers");
    QTest::addColumn<int>("expectedCount");

    const Labels headers{ "s0", "s1", "s2" };
    for (Qt::Orientation orientation : Orientations) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow(rowName(orientation, name)) << orientation;
        };
        // The index within the set is the position and the set's index is the section, so this
        // writes to position 2 of section 1.
        row("a replaced value is written") << -1
                << SeriesEdit([](QBarSeries &s) { s.at(1)->replace(2, 77); })
                << SetValues{ { 1, 2, 3, 4 }, { 10, 20, 77, 40 }, { 100, 200, 300, 400 } }
                << headers << -1;
        row("a label is written to the header") << -1
                << SeriesEdit([](QBarSeries &s) { s.at(2)->setLabel(QStringLiteral("c")); })
                << Three << Labels{ "s0", "s1", "c" } << -1;
        // The new position's other cells are empty: the other sets read 0.
        row("an appended value inserts a position") << 4
                << SeriesEdit([](QBarSeries &s) { s.at(0)->append(5); })
                << SetValues{ { 1, 2, 3, 4, 5 }, { 10, 20, 30, 40, 0 }, { 100, 200, 300, 400, 0 } }
                << headers << 5;
        // A position is shared by all sets: removing two values from the second set also takes 2
        // and 3 from the first and 200 and 300 from the third.
        row("a removed value removes its position") << -1
                << SeriesEdit([](QBarSeries &s) { s.at(1)->remove(1, 2); })
                << SetValues{ { 1, 4 }, { 10, 40 }, { 100, 400 } } << headers << -1;
        row("a removed set removes its section") << -1
                << SeriesEdit([](QBarSeries &s) { s.remove(s.at(0)); })
                << Three.mid(1) << Labels{ "s1", "s2" } << -1;
    }
}

void tst_BarModelMapper::seriesEditsReachTheModel()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, count);
    QFETCH(SeriesEdit, edit);
    QFETCH(SetValues, expectedModel);
    QFETCH(Labels, headers);
    QFETCH(int, expectedCount);

    Mapping mapping(orientation, Three, 0, 2, 0, count);
    // Created after the mapping is set up, so it records only what the edit causes.
    QSignalSpy countSpy(&mapping.mapper, &QBarModelMapper::countChanged);
    edit(mapping.series);
    // The sets that stay are the ones the edit left: nothing came back.
    const Watched edited = watch(mapping.series.barSets());
    dropRetiredSets();

    QCOMPARE(valuesOf(mapping.table), expectedModel);
    QCOMPARE(headersOf(mapping.table), headers);
    QCOMPARE(mapping.mapper.count(), expectedCount);
    // The count stays silent even where it changes, as in the appended value row, where it goes
    // from 4 to 5.
    QCOMPARE(countSpy.count(), 0);
    QCOMPARE(valuesOf(mapping.series), expectedModel);
    QCOMPARE(labelsOf(mapping.series), headers);
    QCOMPARE(watch(mapping.series.barSets()), edited);
    QCOMPARE(QBarModelMapperPrivate::get(&mapping.mapper)->sets, edited);
}

void tst_BarModelMapper::addedSetsAreReplacedBySetsFromTheModel()
{
    for (Qt::Orientation orientation : Orientations) {
        // The count of 3 is below the four positions and the five values of the added set, so its
        // growth to 5 shows.
        Mapping mapping(orientation, Three, 0, 2, 0, 3);
        auto *added = new QBarSet(QStringLiteral("new"));
        added->append({ 7, 8, 9, 6, 5 });
        QPointer<QBarSet> guard(added);
        // Whoever hears of the added set after the mapper still finds it.
        bool seenAlive = false;
        // Slots run in the order they were connected, and the mapper connected in the constructor,
        // so this one runs after the mapper has handled the new set.
        connect(&mapping.series, &QBarSeries::barsetsAdded, this,
                [&](const Sets &sets) { seenAlive = guard && sets.value(0) == guard.data(); });
        QVERIFY(mapping.series.insert(1, added));
        QVERIFY(seenAlive);
        dropRetiredSets();
        QVERIFY(!guard);

        // The model grew a section at 1 and positions for the longest set;
        // count follows it, and the sets are new ones read from the model.
        QCOMPARE(valuesOf(mapping.table),
                 (SetValues{ { 1, 2, 3, 4, 0 }, { 7, 8, 9, 6, 5 }, { 10, 20, 30, 40, 0 },
                             { 100, 200, 300, 400, 0 } }));
        QCOMPARE(headersOf(mapping.table), (Labels{ "s0", "new", "s1", "s2" }));
        QCOMPARE(mapping.mapper.count(), 5);
        QCOMPARE(mapping.mapper.lastBarSetSection(), 3);
        QCOMPARE(valuesOf(mapping.series), valuesOf(mapping.table));
        QCOMPARE(labelsOf(mapping.series), headersOf(mapping.table));
    }
}

void tst_BarModelMapper::rebuildOutlivesTheEmittingSet()
{
    Mapping mapping(Qt::Vertical, Three);
    QPointer<QBarSet> emitting = mapping.series.at(0);
    // A handler after the mapper's refills the series while the set is
    // still announcing its change; the handlers after it still see the set.
    bool aliveAfterRefill = false;
    connect(emitting, &QBarSet::valueChanged, this, [&] { mapping.mapper.setFirst(0); });
    connect(emitting, &QBarSet::valueChanged, this,
            [&] { aliveAfterRefill = emitting && emitting->at(0) == 9; });
    // The mapper writes the 9 to the model first, then the refill reads it back into new sets, and
    // the last handler still reads 9 from the old set.
    emitting->replace(0, 9);

    QVERIFY(aliveAfterRefill);
    // The old set has left the series but still exists until the deferred deletion is delivered.
    QVERIFY(!mapping.series.barSets().contains(emitting.data()));
    QCOMPARE(valuesOf(mapping.series).value(0), (Values{ 9, 2, 3, 4 }));
    dropRetiredSets();
    QVERIFY(!emitting);
}

void tst_BarModelMapper::everyAssignmentCreatesNewSets()
{
    Mapping mapping(Qt::Horizontal, Three);
    const Watched before = watch(mapping.series.barSets());
    QSignalSpy spy(&mapping.mapper, &QBarModelMapper::lastBarSetSectionChanged);
    // The last section is already 2; assigning the same value still emits the signal and rebuilds
    // the sets.
    mapping.mapper.setLastBarSetSection(2);
    dropRetiredSets();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(valuesOf(mapping.series), Three);
    QVERIFY(std::none_of(before.cbegin(), before.cend(), [](const auto &set) { return set; }));

    // Negative sections are stored as -1, which means no section, and the series is emptied.
    mapping.mapper.setFirstBarSetSection(-3);
    QCOMPARE(mapping.mapper.firstBarSetSection(), -1);
    QCOMPARE(mapping.series.count(), 0);
}

void tst_BarModelMapper::nullModelAndSeriesAreTaken()
{
    Mapping mapping(Qt::Vertical, Three);
    QSignalSpy modelSpy(&mapping.mapper, &QBarModelMapper::modelChanged);
    mapping.mapper.setModel(nullptr);
    QCOMPARE(modelSpy.count(), 1);
    QCOMPARE(mapping.mapper.model(), nullptr);
    // Without a model the series keeps its sets, and its edits go nowhere.
    QCOMPARE(valuesOf(mapping.series), Three);
    mapping.series.at(0)->replace(0, 9);
    QCOMPARE(mapping.table.at(0, 0).toReal(), 1.0);

    // Setting the model again refills the series, so the 9 written while there was no model is
    // gone.
    mapping.mapper.setModel(&mapping.table.model);
    QSignalSpy seriesSpy(&mapping.mapper, &QBarModelMapper::seriesChanged);
    mapping.mapper.setSeries(nullptr);
    QCOMPARE(seriesSpy.count(), 1);
    QCOMPARE(mapping.mapper.series(), nullptr);
    // With the series detached, neither side follows the other: the cell keeps its 2 and the set
    // keeps its 400.
    mapping.series.at(0)->replace(1, 9);
    mapping.table.set(3, 2, 7);
    QCOMPARE(mapping.table.at(1, 0).toReal(), 2.0);
    QCOMPARE(mapping.series.at(2)->at(3), 400.0);
}

void tst_BarModelMapper::destroyedModelLeavesTheMapperIdle()
{
    // Declared outside the block so that both outlive the table, whose model is destroyed at its
    // end.
    QBarSeries series;
    QBarModelMapper mapper;
    {
        Mapping mapping(Qt::Vertical, Three);
        mapper.setFirstBarSetSection(0);
        mapper.setLastBarSetSection(2);
        mapper.setSeries(&series);
        mapper.setModel(&mapping.table.model);
    }
    QCOMPARE(mapper.model(), nullptr);
    QCOMPARE(valuesOf(series), Three);
    // The mapper has to ignore all of this. The series keeps exactly what is done to it: three
    // sets, one removed and one added.
    mapper.setCount(1);
    series.at(0)->append(5);
    series.remove(series.at(1));
    series.append(new QBarSet);
    QCOMPARE(series.count(), 3);
}

void tst_BarModelMapper::destroyedSeriesLeavesTheMapperIdle()
{
    Mapping mapping(Qt::Vertical, Three);
    {
        // Takes the place of the mapping's own series and is destroyed before the mapper.
        QBarSeries series;
        mapping.mapper.setSeries(&series);
        QCOMPARE(series.count(), 3);
    }
    dropRetiredSets();
    QCOMPARE(mapping.mapper.series(), nullptr);
    QVERIFY(QBarModelMapperPrivate::get(&mapping.mapper)->sets.isEmpty());
    // Model edits and a range change must not reach for the destroyed series. The table still
    // changes as usual: four positions, one inserted and two removed leave three.
    mapping.table.set(0, 0, 5);
    mapping.table.setHeader(0, QStringLiteral("x"));
    mapping.table.insert(0, { 6, 60, 600 });
    mapping.table.remove(0, 2);
    mapping.mapper.setCount(2);
    QCOMPARE(mapping.table.size(), 3);
}

// The test class is declared in a source file, so its moc output is included below, after the
// declaration.
QTEST_MAIN(tst_BarModelMapper)
#include "tst_barmodelmapper.moc"
