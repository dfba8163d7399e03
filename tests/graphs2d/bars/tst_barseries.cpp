/*
 * Checks bar sets and bar series by editing them through their public calls, then comparing the
 * contents, the owners and the exact order of the signals sent. A recorder or spy is attached
 * after the setup, so that it sees just the edits under test. Many series tests start from a small
 * fixture that keeps guarded pointers to its sets; such a pointer turns null when the series
 * deletes the set, which is how ownership is observed. Table rows carry their edit as a function
 * object, so one test body serves many cases. The last two tests build the series from QML text.
 */
#include <plotaratest.h>
#include "barstest.h"

#include <qbarseries.h>
#include <qbarseries_p.h>
#include <qbarset.h>
#include <qbarset_p.h>

#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <functional>
#include <limits>
#include <algorithm>
#include <memory>

using Names = QList<QByteArray>;
using Indexes = QList<qsizetype>;
using Values = QList<qreal>;

using SetEdit = std::function<void(QBarSet &)>;
// Makes the function type known to the meta-type system, so that a test table can store an edit
// and QFETCH can read it back.
Q_DECLARE_METATYPE(SetEdit)

namespace {

const char *const NonFinite = "Ignored NaN, Inf, or -Inf value.";
constexpr qreal Inf = std::numeric_limits<qreal>::infinity();
const qreal NaN = std::numeric_limits<qreal>::quiet_NaN();

// Reads the private list directly, so the comparison does not lean on the public accessors. The
// result is a copy and stays as it was when the set is edited later.
Values valuesOf(const QBarSet &set)
{
    return QBarSetPrivate::get(&set)->values;
}

// A series holding count sets, appended.
struct Filled
{
    QBarSeries series;
    // Guarded pointers: one that reads null proves that its set was deleted, where a plain pointer
    // would dangle. Indexes here keep the original order, even after the series has been
    // rearranged.
    QList<QPointer<QBarSet>> sets;

    // Set number i is labelled "set i" and holds the single value i, so Filled(2) gives the values
    // {0} and {1}. The sets are created without a parent and rely on the series to adopt them in
    // append; the tests never delete them on teardown.
    explicit Filled(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto *set = new QBarSet(QStringLiteral("set %1").arg(i));
            set->append(i);
            series.append(set);
            sets.append(set);
        }
    }
};

} // namespace

// Bar sets and bar series as data objects: value and selection edits of a
// set, the series' list operations and who owns the sets, the setters and
// what QML sees.
class tst_BarSeries : public QObject
{
    Q_OBJECT

private slots:
    void setEditsAnnounceWhatChanged_data();
    void setEditsAnnounceWhatChanged();
    void nonFiniteValuesAreRefused_data();
    void nonFiniteValuesAreRefused();
    void valuesFromPoints_data();
    void valuesFromPoints();
    void valuesFromPointsRefuseHugeIndices();
    void setSettersAnnounceUpdateFirst();

    void appendTakesOwnership();
    void refusedListOperationsEmitNothing_data();
    void refusedListOperationsEmitNothing();
    void insertedSetsAreOwnedLikeAppendedOnes();
    void removeDeletesAndTakeHandsBack();
    void removeMultipleNeedsTheWholeRange();
    void clearDeletesEverySet();
    void replaceSwapsOwnership();
    void replaceListKeepsSetsInBothLists();
    void aSetDeletedElsewhereLeavesTheSeries();
    void setChangesReachTheSeries();
    void seriesSettersAnnounceThenUpdate();
    void barWidthIsClampedAndAlwaysAnnounced();
    void selectAllReachesEverySet();

    void qmlDeclaredSetsAreAppended();
    void qmlEnumsAreScopedOnly();
};

// Each row gives the values and selection to start from, the edit, and then the values, selection
// and signal names expected after it. The names are listed in the order of emission, repeats
// included, so a reordered or doubled signal fails the row.
void tst_BarSeries::setEditsAnnounceWhatChanged_data()
{
    QTest::addColumn<Values>("initial");
    QTest::addColumn<Indexes>("selected");
    QTest::addColumn<SetEdit>("edit");
    QTest::addColumn<Values>("values");
    QTest::addColumn<Indexes>("selectedAfter");
    QTest::addColumn<Names>("signalNames");

    const Values five{ 0, 10, 20, 30, 40 };
    QTest::newRow("append") << Values{ 1 } << Indexes{} << SetEdit([](QBarSet &s) { s.append(2); })
                            << Values{ 1, 2 } << Indexes{}
                            << Names{ "valueAdded", "valuesAdded", "countChanged", "update" };
    QTest::newRow("append list skips non-finite")
            << Values{} << Indexes{}
            << SetEdit([](QBarSet &s) {
                   // The message is registered inside the edit because, in this table, no other
                   // row warns. The NaN is skipped and its neighbours 1 and 3 are still appended,
                   // with one set of signals for the whole list.
                   QTest::ignoreMessage(QtWarningMsg, NonFinite);
                   s.append(Values{ 1, NaN, 3 });
               })
            << Values{ 1, 3 } << Indexes{} << Names{ "valueAdded", "valuesAdded", "countChanged", "update" };
    // Selected indexes follow their values: the new value goes in at 2, so the selected 1 stays
    // and the selected 3 becomes 4.
    QTest::newRow("insert raises the selection")
            << five << Indexes{ 1, 3 } << SetEdit([](QBarSet &s) { s.insert(2, 15); })
            << Values{ 0, 10, 15, 20, 30, 40 } << Indexes{ 1, 4 }
            << Names{ "valueAdded", "update", "valuesAdded", "countChanged", "selectedBarsChanged" };
    // With nothing selected there is no selection to shift, and the row expects neither
    // selectedBarsChanged nor update, unlike the row above.
    QTest::newRow("insert without selection")
            << five << Indexes{} << SetEdit([](QBarSet &s) { s.insert(0, -1); })
            << Values{ -1, 0, 10, 20, 30, 40 } << Indexes{} << Names{ "valueAdded", "valuesAdded", "countChanged" };
    // Index 9 in a list of one value lands at the end, but the signals are those of an insert,
    // without the update that append sends.
    QTest::newRow("insert past the end appends")
            << Values{ 1 } << Indexes{} << SetEdit([](QBarSet &s) { s.insert(9, 2); })
            << Values{ 1, 2 } << Indexes{} << Names{ "valueAdded", "valuesAdded", "countChanged" };
    // Values 10 and 20 go, at indexes 1 and 2. The selected 1 vanishes with its value, and the
    // selected 4 drops by two to 2, still pointing at 40.
    QTest::newRow("remove rebuilds the selection")
            << five << Indexes{ 1, 4 } << SetEdit([](QBarSet &s) { s.remove(1, 2); })
            << Values{ 0, 30, 40 } << Indexes{ 2 }
            << Names{ "valueRemoved", "selectedBarsChanged", "valuesRemoved", "countChanged", "update" };
    // Ten values are asked for from index 3, but just 30 and 40 are there. They go with a single
    // valueRemoved for the whole run, not one per value.
    QTest::newRow("remove cuts the count")
            << five << Indexes{} << SetEdit([](QBarSet &s) { s.remove(3, 10); })
            << Values{ 0, 10, 20 } << Indexes{} << Names{ "valueRemoved", "valuesRemoved", "countChanged", "update" };
    QTest::newRow("remove outside") << Values{ 1, 2, 3 } << Indexes{}
                                    << SetEdit([](QBarSet &s) { s.remove(5); })
                                    << Values{ 1, 2, 3 } << Indexes{} << Names{};
    QTest::newRow("replace") << Values{ 1, 2 } << Indexes{}
                             << SetEdit([](QBarSet &s) { s.replace(1, 7); }) << Values{ 1, 7 }
                             << Indexes{} << Names{ "valueChanged", "update" };
    QTest::newRow("replace outside") << Values{ 1, 2 } << Indexes{}
                                     << SetEdit([](QBarSet &s) { s.replace(2, 7); })
                                     << Values{ 1, 2 } << Indexes{} << Names{};
    QTest::newRow("clear") << Values{ 1, 2 } << Indexes{ 0 }
                           << SetEdit([](QBarSet &s) { s.clear(); }) << Values{} << Indexes{}
                           << Names{ "valueRemoved", "selectedBarsChanged", "valuesRemoved",
                                     "countChanged", "update" };
    // An equal length means that each value is replaced on its own, giving valueChanged and update
    // twice. One more update and a single valuesChanged close the call, six names in all.
    QTest::newRow("values, same length, replaced in place")
            << Values{ 1, 2 } << Indexes{}
            << SetEdit([](QBarSet &s) { s.setValues({ 5, 6 }); }) << Values{ 5, 6 } << Indexes{}
            << Names{ "valueChanged", "update", "valueChanged", "update", "update",
                      "valuesChanged" };
    // A different length empties the set first, one value at a time: two removals of four signals
    // each, then four for the append, then update and valuesChanged, fourteen in all. Listeners
    // therefore see an empty set in between.
    QTest::newRow("values, new length, removed and appended")
            << Values{ 1, 2 } << Indexes{}
            << SetEdit([](QBarSet &s) { s.setValues({ 5 }); }) << Values{ 5 } << Indexes{}
            << Names{ "valueRemoved", "valuesRemoved", "countChanged", "update", "valueRemoved",
                      "valuesRemoved", "countChanged", "update", "valueAdded", "valuesAdded",
                      "countChanged", "update", "update", "valuesChanged" };
    // Index 10 does not exist, so nothing is selected and the selection signal stays silent; the
    // update is sent all the same.
    QTest::newRow("select outside") << Values{ 1, 2, 3 } << Indexes{}
                                    << SetEdit([](QBarSet &s) { s.selectBar(10); })
                                    << Values{ 1, 2, 3 } << Indexes{} << Names{ "update" };
    // The repeated 2 counts once and the selection comes back in ascending order, {0, 2}, whatever
    // order the call named.
    QTest::newRow("select twice announces once")
            << Values{ 1, 2, 3 } << Indexes{}
            << SetEdit([](QBarSet &s) { s.selectBars({ 2, 2, 0 }); }) << Values{ 1, 2, 3 }
            << Indexes{ 0, 2 } << Names{ "selectedBarsChanged", "update" };
    // Toggles apply one by one: 2 goes on, then off again, and 1 goes off. The selection ends
    // empty where it held 1, so it is announced, once.
    QTest::newRow("toggle twice is a change")
            << Values{ 1, 2, 3 } << Indexes{ 1 }
            << SetEdit([](QBarSet &s) { s.toggleSelection({ 2, 2, 1 }); }) << Values{ 1, 2, 3 }
            << Indexes{} << Names{ "selectedBarsChanged", "update" };
    QTest::newRow("deselect all") << Values{ 1, 2, 3 } << Indexes{ 0, 2 }
                                  << SetEdit([](QBarSet &s) { s.deselectAllBars(); })
                                  << Values{ 1, 2, 3 } << Indexes{}
                                  << Names{ "selectedBarsChanged", "update" };
    QTest::newRow("select all, nothing new")
            << Values{ 1, 2 } << Indexes{ 0, 1 } << SetEdit([](QBarSet &s) { s.selectAllBars(); })
            << Values{ 1, 2 } << Indexes{ 0, 1 } << Names{ "update" };
}

void tst_BarSeries::setEditsAnnounceWhatChanged()
{
    QFETCH(Values, initial);
    QFETCH(Indexes, selected);
    QFETCH(SetEdit, edit);

    QBarSet set;
    set.append(initial);
    set.selectBars(selected);
    QSignalSpy selectionSpy(&set, &QBarSet::selectedBarsChanged);
    // Attached after the values and selection are in place; any earlier and the signals of the
    // setup would be recorded in front of those of the edit.
    PlotaraTest::SignalRecorder recorder(&set);
    edit(set);

    QFETCH(Values, values);
    QFETCH(Indexes, selectedAfter);
    COMPARE_LIST(valuesOf(set), values);
    COMPARE_LIST(set.selectedBars(), selectedAfter);
    QTEST(recorder.names(), "signalNames");
    // The notification carries the selection as it now is.
    if (!selectionSpy.isEmpty())
        COMPARE_LIST(selectionSpy.last().at(0).value<Indexes>(), set.selectedBars());
}

// Each row feeds in one non-finite number. What remains of {1, 2} depends on the path the edit
// takes, so the expected values differ between the rows.
void tst_BarSeries::nonFiniteValuesAreRefused_data()
{
    QTest::addColumn<SetEdit>("edit");
    QTest::addColumn<Values>("values");
    QTest::newRow("append NaN") << SetEdit([](QBarSet &s) { s.append(NaN); }) << Values{ 1, 2 };
    QTest::newRow("append Inf") << SetEdit([](QBarSet &s) { s.append(Inf); }) << Values{ 1, 2 };
    QTest::newRow("insert -Inf") << SetEdit([](QBarSet &s) { s.insert(0, -Inf); })
                                 << Values{ 1, 2 };
    QTest::newRow("replace NaN") << SetEdit([](QBarSet &s) { s.replace(0, NaN); })
                                 << Values{ 1, 2 };
    // Replacing in place writes the 5 and refuses the NaN, so the old 2 survives at index 1.
    QTest::newRow("values, same length") << SetEdit([](QBarSet &s) { s.setValues({ 5, NaN }); })
                                         << Values{ 5, 2 };
    // The length differs, so the old values are removed before the new one is tried. The Inf is
    // then refused and the set is left empty.
    QTest::newRow("values, new length") << SetEdit([](QBarSet &s) { s.setValues({ Inf }); })
                                        << Values{};
    QTest::newRow("point with a NaN y") << SetEdit([](QBarSet &s) {
        s.setValues({ QPointF(0, 1), QPointF(1, NaN) });
    }) << Values{ 1 };
    // A point without a usable x has no index and is dropped. The other two put 3 at index 2 and 4
    // at index 0, with a zero between them.
    QTest::newRow("point with a NaN x") << SetEdit([](QBarSet &s) {
        s.setValues({ QPointF(NaN, 1), QPointF(2, 3), QPointF(0, 4) });
    }) << Values{ 4, 0, 3 };
}

void tst_BarSeries::nonFiniteValuesAreRefused()
{
    QFETCH(SetEdit, edit);
    QBarSet set;
    set.append(Values{ 1, 2 });
    QTest::ignoreMessage(QtWarningMsg, NonFinite);
    edit(set);
    QFETCH(Values, values);
    COMPARE_LIST(valuesOf(set), values);
}

// A point's x is the index and its y the value, so the order of the points matters just when two
// share an x.
void tst_BarSeries::valuesFromPoints_data()
{
    QTest::addColumn<Values>("initial");
    QTest::addColumn<QVariantList>("points");
    QTest::addColumn<Values>("values");

    QTest::newRow("sparse points fill with zeros")
            << Values{} << QVariantList{ QPointF(2, 5), QPointF(0, 1) } << Values{ 1, 0, 5 };
    QTest::newRow("negative x is skipped")
            << Values{} << QVariantList{ QPointF(-1, 9), QPointF(1, 4) } << Values{ 0, 4 };
    QTest::newRow("a later point at the same x wins")
            << Values{} << QVariantList{ QPointF(0, 1), QPointF(0, 2) } << Values{ 2 };
    // As many points as values: written in place, and the values past the old
    // count are kept.
    QTest::newRow("same length keeps values past the old count")
            << Values{ 7, 8 } << QVariantList{ QPointF(0, 1), QPointF(3, 5) }
            << Values{ 1, 0, 0, 5 };
    // Three points meet three values, so the lengths agree, but the largest x is 1. The list ends
    // there and the old 9 is cut off.
    QTest::newRow("same length drops values past the largest x")
            << Values{ 7, 8, 9 } << QVariantList{ QPointF(0, 1), QPointF(0, 2), QPointF(1, 3) }
            << Values{ 2, 3 };
}

void tst_BarSeries::valuesFromPoints()
{
    QFETCH(Values, initial);
    QFETCH(QVariantList, points);
    QBarSet set;
    set.append(initial);
    QSignalSpy changed(&set, &QBarSet::valuesChanged);
    set.setValues(points);
    QFETCH(Values, values);
    COMPARE_LIST(valuesOf(set), values);
    // One announcement per call, whether the points were written in place or the set was rebuilt.
    QCOMPARE(changed.size(), 1);
}

// The list must reach up to the largest x, so a single point at 1e9 would ask for about a billion
// values. The limit keeps one stray point from using up the memory.
void tst_BarSeries::valuesFromPointsRefuseHugeIndices()
{
    QBarSet set;
    QTest::ignoreMessage(QtWarningMsg, "Ignored bar set points with an x above 1048575.");
    // 1e9 and 1 << 21, which is 2097152, both lie above the limit and are dropped. The point at x
    // 1 is still taken and gives {0, 3}.
    set.setValues({ QPointF(1, 3), QPointF(1e9, 1), QPointF(qreal(1 << 21), 2) });
    COMPARE_LIST(valuesOf(set), (Values{ 0, 3 }));
    // The largest index that is taken.
    set.setValues({ QPointF(QBarSetPrivate::MaxPointIndex, 1) });
    // Indexes start at 0, so the list is one longer than the largest index.
    QCOMPARE(set.count(), QBarSetPrivate::MaxPointIndex + 1);
    QCOMPARE(set.at(QBarSetPrivate::MaxPointIndex), 1.0);
}

// A set sends update before the signal of the changed property, the reverse of the series setters.
// The second, equal label adds nothing to the record, and the selected color sends updatedBars as
// well. The border widths -5 and 0 make one announcement between them.
void tst_BarSeries::setSettersAnnounceUpdateFirst()
{
    QBarSet set(QStringLiteral("first"));
    QCOMPARE(set.label(), QStringLiteral("first"));
    PlotaraTest::SignalRecorder recorder(&set);
    set.setLabel(QStringLiteral("second"));
    set.setLabel(QStringLiteral("second"));
    set.setColor(Qt::red);
    set.setBorderColor(Qt::green);
    set.setLabelColor(Qt::blue);
    set.setSelectedColor(Qt::yellow);
    set.setBorderWidth(-5);
    set.setBorderWidth(0);
    QCOMPARE(recorder.names(),
             (Names{ "update", "labelChanged", "update", "colorChanged", "update",
                     "borderColorChanged", "update", "labelColorChanged", "update", "updatedBars",
                     "selectedColorChanged", "update", "borderWidthChanged" }));
    // Once set, the border width no longer follows the theme.
    QCOMPARE(set.borderWidth(), 0.0);
}

void tst_BarSeries::appendTakesOwnership()
{
    QBarSeries series;
    auto *set = new QBarSet;
    PlotaraTest::SignalRecorder recorder(&series);
    QSignalSpy added(&series, &QBarSeries::barsetsAdded);
    QVERIFY(series.append(set));
    QCOMPARE(set->parent(), &series);
    QCOMPARE(series.count(), 1);
    QCOMPARE(series.barSets(), QList<QBarSet *>{ set });
    QCOMPARE(recorder.names(), (Names{ "restructuredBars", "barsetsAdded", "countChanged", "barSetsChanged", "update" }));
    QCOMPARE(added.at(0).at(0).value<QList<QBarSet *>>(), QList<QBarSet *>{ set });

    auto *first = new QBarSet;
    auto *second = new QBarSet;
    recorder.clear();
    QVERIFY(series.append(QList<QBarSet *>{ first, second }));
    // The list form repeats restructuredBars, three times for two sets, but sends barsetsAdded and
    // the signals after it once for the whole list.
    QCOMPARE(recorder.names(), (Names{ "restructuredBars", "restructuredBars", "restructuredBars",
                                       "barsetsAdded", "countChanged", "barSetsChanged", "update" }));
    QCOMPARE(second->parent(), &series);
    QCOMPARE(series.find(second), 2);
    QCOMPARE(series.at(2), second);
    QCOMPARE(series.at(3), nullptr);
    // A lookup that fails gives -1 from find and null from at, so callers have to check before
    // they use the result.
    QCOMPARE(series.find(nullptr), -1);
}

// Each operation returns true if it took effect, and the test expects false. Where a call's own
// result is not used, the lambda works it out from the state of the series.
void tst_BarSeries::refusedListOperationsEmitNothing_data()
{
    QTest::addColumn<std::function<bool(Filled &)>>("operation");
    using Op = std::function<bool(Filled &)>;
    QTest::newRow("append null") << Op([](Filled &f) { return f.series.append(static_cast<QBarSet *>(nullptr)); });
    QTest::newRow("append a member") << Op([](Filled &f) { return f.series.append(f.sets.at(0).data()); });
    // The new set gets the series as parent up front. The refused call does not take it in, so
    // this parent is what deletes it at the end of the test.
    QTest::newRow("append a list naming a set twice") << Op([](Filled &f) {
        auto *set = new QBarSet(&f.series);
        return f.series.append(QList<QBarSet *>{ set, set });
    });
    QTest::newRow("append a list with a member") << Op([](Filled &f) {
        return f.series.append(QList<QBarSet *>{ new QBarSet(&f.series), f.sets.at(1) });
    });
    QTest::newRow("insert a member") << Op([](Filled &f) { return f.series.insert(0, f.sets.at(1)); });
    // The stranger lives on the stack, so a series that deleted it by mistake would corrupt the
    // test, not just fail it.
    QTest::newRow("remove a stranger") << Op([](Filled &f) {
        QBarSet stranger;
        return f.series.remove(&stranger);
    });
    QTest::newRow("remove past the end") << Op([](Filled &f) { return f.series.remove(qsizetype(2)); });
    QTest::newRow("take a stranger") << Op([](Filled &f) {
        QBarSet stranger;
        return f.series.take(&stranger);
    });
    // The cast is needed because a plain 0 could also be read as a null pointer and fit the
    // overload that takes a set.
    QTest::newRow("replace with a member") << Op([](Filled &f) {
        f.series.replace(qsizetype(0), f.sets.at(1).data());
        return f.series.at(0) != f.sets.at(0);
    });
    QTest::newRow("replace by pointer with a member") << Op([](Filled &f) {
        return f.series.replace(f.sets.at(0), f.sets.at(1));
    });
    QTest::newRow("replace a set with itself") << Op([](Filled &f) {
        return f.series.replace(f.sets.at(0), f.sets.at(0));
    });
    QTest::newRow("replace past the end") << Op([](Filled &f) {
        f.series.replace(2, new QBarSet(&f.series));
        return f.series.count() != 2;
    });
    // Members may appear in a replacement list, so it is the null that gets the whole list
    // refused. Set 0 stays, and set 1, which the list leaves out, is not deleted.
    QTest::newRow("replace the list with a null") << Op([](Filled &f) {
        return f.series.replace(QList<QBarSet *>{ f.sets.at(0), nullptr });
    });
}

void tst_BarSeries::refusedListOperationsEmitNothing()
{
    QFETCH(std::function<bool(Filled &)>, operation);
    Filled filled(2);
    PlotaraTest::SignalRecorder recorder(&filled.series);
    QVERIFY(!operation(filled));
    QCOMPARE(recorder.names(), Names{});
    // Besides the silence, the same two sets must still be there in the same order. This also
    // catches an operation that changes the list and still returns false.
    QCOMPARE(filled.series.barSets(), (QList<QBarSet *>{ filled.sets.at(0), filled.sets.at(1) }));
}

void tst_BarSeries::insertedSetsAreOwnedLikeAppendedOnes()
{
    Filled filled(2);
    auto *inserted = new QBarSet;
    PlotaraTest::SignalRecorder recorder(&filled.series);
    QVERIFY(filled.series.insert(1, inserted));
    QCOMPARE(recorder.names(), (Names{ "restructuredBars", "barsetsAdded", "countChanged", "barSetsChanged", "update" }));
    QCOMPARE(inserted->parent(), &filled.series);
    QCOMPARE(filled.series.at(1), inserted);
    // Out-of-range indices land at the ends.
    auto *last = new QBarSet;
    // Index 99 is cut to the end of the list. Three sets are there by now, so the new one lands at
    // 3.
    QVERIFY(filled.series.insert(99, last));
    QCOMPARE(filled.series.at(3), last);
    // Its value changes reach the view like an appended set's.
    QSignalSpy updates(&filled.series, &QAbstractSeries::update);
    inserted->setLabel(QStringLiteral("x"));
    QCOMPARE(updates.size(), 1);

    // Removing it deletes it: the series owns it.
    QPointer<QBarSet> watch(inserted);
    QVERIFY(filled.series.remove(inserted));
    QVERIFY(!watch);
}

void tst_BarSeries::removeDeletesAndTakeHandsBack()
{
    Filled filled(3);
    PlotaraTest::SignalRecorder recorder(&filled.series);
    QVERIFY(filled.series.remove(filled.sets.at(0).data()));
    QVERIFY(!filled.sets.at(0));
    QCOMPARE(recorder.names(), (Names{ "restructuredBars", "barsetsRemoved", "countChanged", "barSetsChanged", "update" }));

    recorder.clear();
    // Keeps a plain pointer to the second set. The first is already deleted, but the fixture's own
    // list does not shrink, so its index is still 1.
    QBarSet *taken = filled.sets.at(1);
    QVERIFY(filled.series.take(taken));
    // After take the set has no parent, so nothing else would delete it; the smart pointer takes
    // over at once, before a failing check can leave the function.
    std::unique_ptr<QBarSet> held(taken);
    QCOMPARE(recorder.names(), (Names{ "restructuredBars", "barsetsRemoved", "countChanged", "barSetsChanged", "update" }));
    // The caller holds it now: no parent, and no relay of its changes.
    QCOMPARE(taken->parent(), nullptr);
    QSignalSpy updates(&filled.series, &QAbstractSeries::update);
    taken->append(4);
    taken->setLabel(QStringLiteral("gone"));
    QCOMPARE(updates.size(), 0);

    // Just the third set is left, now at index 0. The cast keeps the 0 from being read as a null
    // pointer.
    QVERIFY(filled.series.remove(qsizetype(0)));
    QVERIFY(!filled.sets.at(2));
    QCOMPARE(filled.series.count(), 0);
}

void tst_BarSeries::removeMultipleNeedsTheWholeRange()
{
    Filled filled(3);
    // Three sets are there, so two from index 2 would need an index 3. The call then does nothing
    // at all, where remove on a bar set would cut the count to fit. A negative start or count is
    // refused as well.
    filled.series.removeMultiple(2, 2);
    filled.series.removeMultiple(-1, 1);
    filled.series.removeMultiple(0, -1);
    QCOMPARE(filled.series.count(), 3);
    filled.series.removeMultiple(1, 2);
    QCOMPARE(filled.series.barSets(), QList<QBarSet *>{ filled.sets.at(0) });
    QVERIFY(!filled.sets.at(1) && !filled.sets.at(2));
}

void tst_BarSeries::clearDeletesEverySet()
{
    Filled filled(2);
    PlotaraTest::SignalRecorder recorder(&filled.series);
    QSignalSpy removed(&filled.series, &QBarSeries::barsetsRemoved);
    filled.series.clear();
    QCOMPARE(recorder.names(), (Names{ "restructuredBars", "restructuredBars", "barsetsRemoved",
                                       "countChanged", "barSetsChanged", "update" }));
    // The signal's list still holds two pointers, but the sets behind them are gone by now, so the
    // size is compared and nothing is dereferenced.
    QCOMPARE(removed.at(0).at(0).value<QList<QBarSet *>>().size(), 2);
    QVERIFY(!filled.sets.at(0) && !filled.sets.at(1));
    recorder.clear();
    filled.series.clear();
    QCOMPARE(recorder.names(), Names{});

    // A set that was given to another parent after it joined is not ours.
    QObject other;
    auto *adopted = new QBarSet;
    filled.series.append(adopted);
    adopted->setParent(&other);
    QPointer<QBarSet> watch(adopted);
    filled.series.clear();
    QVERIFY(watch);
    QCOMPARE(adopted->parent(), &other);
}

void tst_BarSeries::replaceSwapsOwnership()
{
    Filled filled(2);
    auto *replacement = new QBarSet;
    PlotaraTest::SignalRecorder recorder(&filled.series);
    QSignalSpy replaced(&filled.series, &QBarSeries::barsetsReplaced);
    // A negative index is taken as 0, while an index past the end is refused. The old set at that
    // place is deleted.
    filled.series.replace(-3, replacement);
    QCOMPARE(filled.series.at(0), replacement);
    QVERIFY(!filled.sets.at(0));
    QCOMPARE(replacement->parent(), &filled.series);
    QCOMPARE(replaced.at(0).at(0).value<QList<QBarSet *>>(), QList<QBarSet *>{ replacement });
    // One set takes the place of another, so the number of sets is unchanged and countChanged is
    // absent.
    QCOMPARE(recorder.names(),
             (Names{ "restructuredBars", "restructuredBars", "barsetsReplaced", "barSetsChanged",
                     "update" }));
    // Attached like an appended set: its values reach the series.
    QSignalSpy valueChanged(&filled.series, &QBarSeries::setValueChanged);
    // The replacement starts empty, so it needs a value before there is one to replace. The append
    // is not a value change; only the replace counts.
    replacement->append(1);
    replacement->replace(0, 2);
    QCOMPARE(valueChanged.size(), 1);

    auto *second = new QBarSet;
    QVERIFY(filled.series.replace(filled.sets.at(1), second));
    QVERIFY(!filled.sets.at(1));
    QCOMPARE(filled.series.barSets(), (QList<QBarSet *>{ replacement, second }));
}

void tst_BarSeries::replaceListKeepsSetsInBothLists()
{
    Filled filled(3);
    auto *fresh = new QBarSet;
    PlotaraTest::SignalRecorder recorder(&filled.series);
    // Set 2 appears in the old and the new list, so it has to survive and move to index 0, while
    // sets 0 and 1 are deleted. The count falls from 3 to 2, hence the countChanged below.
    QVERIFY(filled.series.replace(QList<QBarSet *>{ filled.sets.at(2), fresh }));
    QCOMPARE(filled.series.barSets(), (QList<QBarSet *>{ filled.sets.at(2), fresh }));
    QVERIFY(!filled.sets.at(0) && !filled.sets.at(1));
    QVERIFY(filled.sets.at(2));
    QCOMPARE(fresh->parent(), &filled.series);
    QCOMPARE(recorder.names(), (Names{ "restructuredBars", "restructuredBars", "restructuredBars",
                                       "barsetsReplaced", "countChanged", "barSetsChanged", "update" }));
    // The kept set is connected once, the new one too.
    QSignalSpy updates(&filled.series, &QAbstractSeries::update);
    filled.sets.at(2)->setLabel(QStringLiteral("kept"));
    fresh->setLabel(QStringLiteral("fresh"));
    // One label change in each set gives two updates. A kept set that was connected a second time
    // would push the count higher.
    QCOMPARE(updates.size(), 2);
    QVERIFY(!filled.series.replace(QList<QBarSet *>{ fresh, fresh }));
}

void tst_BarSeries::aSetDeletedElsewhereLeavesTheSeries()
{
    Filled filled(2);
    QSignalSpy count(&filled.series, &QBarSeries::countChanged);
    // Deleting a member directly has to take it out of the list, or the series would keep a
    // dangling pointer. The second set moves up to index 0.
    delete filled.sets.at(0).data();
    QCOMPARE(filled.series.count(), 1);
    QCOMPARE(filled.series.at(0), filled.sets.at(1));
    QCOMPARE(count.size(), 1);
}

// Edits to a member set come out of the series as its own signals. Adding, changing or removing a
// value gives the matching setValue signal and two updates, selecting a bar gives updatedBars and
// an update, and a new color gives an update alone.
void tst_BarSeries::setChangesReachTheSeries()
{
    Filled filled(1);
    QBarSet *set = filled.sets.at(0);
    PlotaraTest::SignalRecorder recorder(&filled.series);
    QSignalSpy valueAdded(&filled.series, &QBarSeries::setValueAdded);
    set->append(5);
    set->replace(0, 3);
    set->remove(1);
    set->selectBar(0);
    set->setColor(Qt::red);
    QCOMPARE(recorder.names(),
             (Names{ "setValueAdded", "update", "update", "setValueChanged", "update", "update",
                     "setValueRemoved", "update", "update", "updatedBars", "update", "update" }));
    // The set already held one value, so the 5 goes in at index 1. The last argument names the
    // set, since one signal serves all members.
    QCOMPARE(valueAdded.at(0).at(0).value<qsizetype>(), 1);
    QCOMPARE(valueAdded.at(0).at(1).value<qsizetype>(), 1);
    QCOMPARE(valueAdded.at(0).at(2).value<QBarSet *>(), set);
}

// The series sends the property's own signal first and update after it. Colors and precision are
// set twice with equal values to show that a repeat is silent.
void tst_BarSeries::seriesSettersAnnounceThenUpdate()
{
    QBarSeries series;
    QCOMPARE(series.type(), QAbstractSeries::SeriesType::Bar);
    PlotaraTest::SignalRecorder recorder(&series);
    series.setSeriesColors({ Qt::red });
    series.setSeriesColors({ Qt::red });
    series.setBorderColors({ Qt::blue });
    series.setBarsType(QBarSeries::BarsType::Stacked);
    series.setLabelsVisible(true);
    series.setLabelsFormat(QStringLiteral("@value"));
    series.setLabelsPosition(QBarSeries::LabelsPosition::OutsideEnd);
    series.setLabelsMargin(2);
    series.setLabelsAngle(45);
    series.setLabelsPrecision(2);
    series.setLabelsPrecision(2);
    QQmlEngine engine;
    QQmlComponent delegate(&engine);
    series.setBarDelegate(&delegate);
    QCOMPARE(recorder.names(),
             (Names{ "seriesColorsChanged", "update", "borderColorsChanged", "update",
                     "barsTypeChanged", "update", "labelsVisibleChanged", "update",
                     "labelsFormatChanged", "update", "labelsPositionChanged", "update",
                     "labelsMarginChanged", "update", "labelsAngleChanged", "update",
                     "labelsPrecisionChanged", "update", "barDelegateChanged", "update" }));
    QSignalSpy angle(&series, &QBarSeries::labelsAngleChanged);
    series.setLabelsAngle(90);
    QCOMPARE(angle.at(0).at(0).toReal(), 90.0);
}

void tst_BarSeries::barWidthIsClampedAndAlwaysAnnounced()
{
    QBarSeries series;
    QCOMPARE(series.barWidth(), 0.5);
    PlotaraTest::SignalRecorder recorder(&series);
    // The width is held between 0 and 1, so 2 becomes 1. Asking for 2 again is announced although
    // the width does not move, but without an update, as there is nothing to redraw.
    series.setBarWidth(2);
    QCOMPARE(series.barWidth(), 1.0);
    QCOMPARE(recorder.names(), (Names{ "update", "barWidthChanged" }));
    recorder.clear();
    series.setBarWidth(2);
    QCOMPARE(recorder.names(), Names{ "barWidthChanged" });
    recorder.clear();
    // A width equal to the one held passes silently, so both recorded signals belong to the -1,
    // which is cut to 0.
    series.setBarWidth(1);
    series.setBarWidth(-1);
    QCOMPARE(series.barWidth(), 0.0);
    QCOMPARE(recorder.names(), (Names{ "update", "barWidthChanged" }));
}

void tst_BarSeries::selectAllReachesEverySet()
{
    Filled filled(2);
    // A second value makes the two sets differ in length, so the test shows that each set selects
    // its own full range.
    filled.sets.at(1)->append(3);
    filled.series.selectAll();
    COMPARE_LIST(filled.sets.at(0)->selectedBars(), (Indexes{ 0 }));
    COMPARE_LIST(filled.sets.at(1)->selectedBars(), (Indexes{ 0, 1 }));
    filled.series.deselectAll();
    COMPARE_LIST(filled.sets.at(1)->selectedBars(), (Indexes{}));
}

void tst_BarSeries::qmlDeclaredSetsAreAppended()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The declared sets become members in the order written. The edit function joins its calls
    // with &&, so the first one that fails ends the chain and makes the result false.
    component.setData("import QtQuick\nimport Plotara\n"
                      "BarSeries {\n"
                      "    id: series\n"
                      "    property int seen: barSets.length\n"
                      "    BarSet { label: 'a'; values: [1, 2, 3] }\n"
                      "    BarSet { label: 'b'; values: [Qt.point(1, 4)] }\n"
                      "    function make(label) {\n"
                      "        return Qt.createQmlObject('import Plotara; BarSet {}', series)\n"
                      "    }\n"
                      "    function edit() {\n"
                      "        var set = make()\n"
                      "        set.append([5, 6])\n"
                      "        set.append(7)\n"
                      "        return append(set) && insert(0, make()) && remove(at(1))\n"
                      "            && remove(0) && !append(set) && set.count === 3\n"
                      "    }\n"
                      "}\n",
                      QUrl(QStringLiteral("inline.qml")));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *series = qobject_cast<QBarSeries *>(object.get());
    QVERIFY(series);
    QCOMPARE(series->count(), 2);
    QCOMPARE(series->at(0)->label(), QStringLiteral("a"));
    COMPARE_LIST(valuesOf(*series->at(0)), (Values{ 1, 2, 3 }));
    COMPARE_LIST(valuesOf(*series->at(1)), (Values{ 0, 4 }));
    QCOMPARE(series->at(1)->parent(), series);
    // Bindings on the list follow it.
    QCOMPARE(object->property("seen").toInt(), 2);

    QVariant edited;
    // The new set is appended, giving a, b, set. Another goes in front, then at(1), which is a, is
    // removed, and then index 0. That leaves b and the set with 5, 6 and 7. Appending the same set
    // again has to fail.
    QVERIFY(QMetaObject::invokeMethod(series, "edit", Q_RETURN_ARG(QVariant, edited)));
    QVERIFY(edited.toBool());
    QCOMPARE(series->count(), 2);
    QCOMPARE(series->at(0)->label(), QStringLiteral("b"));
    COMPARE_LIST(valuesOf(*series->at(1)), (Values{ 5, 6, 7 }));
    // The length went from 2 up to 4 and back during the edits, and the binding ends on the final
    // value.
    QCOMPARE(object->property("seen").toInt(), 2);
}

void tst_BarSeries::qmlEnumsAreScopedOnly()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Plotara\n"
                      "BarSeries {\n"
                      "    barsType: BarSeries.BarsType.StackedPercent\n"
                      "    labelsPosition: BarSeries.LabelsPosition.InsideBase\n"
                      "    property var unscoped: BarSeries.Stacked\n"
                      "}\n",
                      QUrl(QStringLiteral("inline.qml")));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *series = qobject_cast<QBarSeries *>(object.get());
    QCOMPARE(series->barsType(), QBarSeries::BarsType::StackedPercent);
    QCOMPARE(series->labelsPosition(), QBarSeries::LabelsPosition::InsideBase);
    // The enum value is reachable through its enum's name alone. The short form is undefined in
    // QML, which C++ reads as an invalid QVariant.
    QVERIFY(!object->property("unscoped").isValid());
}

// Provides main, which creates the application object and runs the test slots. The moc output is
// included after it because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(tst_BarSeries)
#include "tst_barseries.moc"
