/*
 * Checks QPieSeries and QPieSlice by editing small series and comparing the shares, the signal
 * order and the lifetime of the slices. Most tests fill a series with a few values, attach
 * recorders once the setup is done, make an edit and then read the state back. A changed value
 * flows from the slice to its series, which works out the sum and hands new percentages and angles
 * to the slices. QPointer shows whether a slice was deleted, and the last test builds the same
 * objects from QML.
 */
#include <plotaratest.h>

#include <qpieseries.h>
#include <qpieslice.h>

#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <functional>
#include <limits>
#include <memory>

using Names = QList<QByteArray>;
using Values = QList<qreal>;
using SeriesEdit = std::function<void(QPieSeries &)>;
// Makes the function type known to the meta-type system, so that a data table can hold edits in a
// column.
Q_DECLARE_METATYPE(SeriesEdit)

namespace {

// ignoreMessage compares a plain string exactly, so this must match the warning word for word.
const char *const NonFinite = "Ignored NaN, Inf, or -Inf value.";

// A series holding one slice per value, labelled "0", "1", ...
void fill(QPieSeries &series, const Values &values)
{
    // Labels count from 0 on each call, so filling a series twice would repeat them.
    for (qsizetype i = 0; i < values.size(); ++i)
        series.append(QString::number(i), values.at(i));
}

// Reads the values in slice order, so one comparison covers both content and position.
Values valuesOf(const QPieSeries &series)
{
    Values values;
    for (const QPieSlice *slice : series.slices())
        values.append(slice->value());
    return values;
}

} // namespace

// Pie series and slices as data objects: how the series shares its angle
// among the slices, which slices it admits, and who owns them.
class tst_PieSeries : public QObject
{
    Q_OBJECT

private slots:
    void slicesShareTheAngle_data();
    void slicesShareTheAngle();
    void valueKeepsItsMagnitude();
    void nonFiniteNumbersAreRefused_data();
    void nonFiniteNumbersAreRefused();
    void sizeAndHoleSizePushEachOther_data();
    void sizeAndHoleSizePushEachOther();
    void changesThatOnlyRedrawEmitUpdate_data();
    void changesThatOnlyRedrawEmitUpdate();
    void sliceChangesRecalculate();
    void appendAnnouncesAfterTheShares();
    void admissionRefusesTakenAndRepeatedSlices_data();
    void admissionRefusesTakenAndRepeatedSlices();
    void removeMultipleKeepsToTheList_data();
    void removeMultipleKeepsToTheList();
    void removeAndClearDeleteTheSlices();
    void takeHandsTheSliceOver();
    void replaceSwapsSlicesInPlace();
    void deletedSliceLeavesTheSeries();
    void deletedSeriesLeavesNoSliceBehind();
    void qmlSlicesJoinAtCompletion();
};

void tst_PieSeries::slicesShareTheAngle_data()
{
    // Percentages are fractions of 1. A span is that fraction of endAngle minus startAngle, and
    // each slice starts where the one before it ends.
    QTest::addColumn<Values>("values");
    QTest::addColumn<qreal>("startAngle");
    QTest::addColumn<qreal>("endAngle");
    QTest::addColumn<Values>("percentages");
    QTest::addColumn<Values>("startAngles");
    QTest::addColumn<Values>("spans");

    // The sum is 4, so the slices get 1/4, 1/4 and 2/4 of 360 degrees: 90, 90 and 180.
    QTest::newRow("whole turn") << Values{ 1, 1, 2 } << 0.0 << 360.0
                                << Values{ 0.25, 0.25, 0.5 } << Values{ 0, 90, 180 }
                                << Values{ 90, 90, 180 };
    QTest::newRow("half turn") << Values{ 3, 3 } << 90.0 << 270.0 << Values{ 0.5, 0.5 }
                               << Values{ 90, 180 } << Values{ 90, 90 };
    // An end below the start gives negative spans: 0.25 of -180 is -45, so the second slice starts
    // at -45 and covers the other -135.
    QTest::newRow("counter-clockwise") << Values{ 1, 3 } << 0.0 << -180.0 << Values{ 0.25, 0.75 }
                                       << Values{ 0, -45 } << Values{ -45, -135 };
    // A slice of value 0 has no span, so its neighbour starts at the same angle and takes the
    // whole turn.
    QTest::newRow("zero slice") << Values{ 0, 2 } << 0.0 << 360.0 << Values{ 0, 1 }
                                << Values{ 0, 0 } << Values{ 0, 360 };
    // Nothing to share: every slice is empty, none keeps an old span.
    QTest::newRow("zero sum") << Values{ 0, 0 } << 30.0 << 360.0 << Values{ 0, 0 }
                              << Values{ 30, 30 } << Values{ 0, 0 };
}

void tst_PieSeries::slicesShareTheAngle()
{
    QFETCH(Values, values);
    QFETCH(qreal, startAngle);
    QFETCH(qreal, endAngle);
    QFETCH(Values, percentages);
    QFETCH(Values, startAngles);
    QFETCH(Values, spans);

    QPieSeries series;
    // Start from a share that the case must overwrite.
    fill(series, Values(values.size(), 1));
    series.setStartAngle(startAngle);
    series.setEndAngle(endAngle);
    // Values go in one at a time, so the series passes through mixed sets on the way: the zero sum
    // row goes from 1, 1 through 0, 1 to 0, 0. The checks come after the last one.
    for (qsizetype i = 0; i < values.size(); ++i)
        series.at(i)->setValue(values.at(i));

    qreal sum = 0;
    for (qreal value : values)
        sum += value;
    QCOMPARE(series.sum(), sum);
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QPieSlice *slice = series.at(i);
        QCOMPARE(slice->percentage(), percentages.at(i));
        QCOMPARE(slice->startAngle(), startAngles.at(i));
        QCOMPARE(slice->angleSpan(), spans.at(i));
    }
}

// The sign is dropped on the way in, both by the setter and by the constructor, so a slice never
// reports a negative value here.
void tst_PieSeries::valueKeepsItsMagnitude()
{
    QPieSlice slice;
    PlotaraTest::SignalRecorder recorder(&slice);
    slice.setValue(-5);
    QCOMPARE(slice.value(), 5.0);
    // The slice emits sliceChanged ahead of valueChanged, which fixes the order in which listeners
    // hear of the edit.
    QCOMPARE(recorder.names(), (Names{ "sliceChanged", "valueChanged" }));
    recorder.clear();
    // The stored value is already 5, the magnitude of -5, so this counts as no change.
    slice.setValue(5);
    QVERIFY(recorder.names().isEmpty());

    const QPieSlice labelled(QStringLiteral("A"), -2.5);
    QCOMPARE(labelled.label(), QStringLiteral("A"));
    QCOMPARE(labelled.value(), 2.5);
}

void tst_PieSeries::nonFiniteNumbersAreRefused_data()
{
    QTest::addColumn<QByteArray>("property");
    constexpr qreal Inf = std::numeric_limits<qreal>::infinity();
    const qreal NaN = std::numeric_limits<qreal>::quiet_NaN();
    QTest::addColumn<qreal>("value");
    // Tells the test whether the property belongs to the first slice or to the series.
    QTest::addColumn<bool>("onSlice");
    QTest::newRow("slice value NaN") << QByteArray("value") << NaN << true;
    // Negative infinity must be refused as well; taking its magnitude would still leave infinity.
    QTest::newRow("slice value Inf") << QByteArray("value") << -Inf << true;
    QTest::newRow("explode distance") << QByteArray("explodeDistanceFactor") << NaN << true;
    QTest::newRow("arm length") << QByteArray("labelArmLengthFactor") << Inf << true;
    QTest::newRow("border width") << QByteArray("borderWidth") << NaN << true;
    QTest::newRow("start angle") << QByteArray("startAngle") << NaN << false;
    QTest::newRow("end angle") << QByteArray("endAngle") << Inf << false;
    QTest::newRow("size") << QByteArray("size") << NaN << false;
    QTest::newRow("hole size") << QByteArray("holeSize") << NaN << false;
    QTest::newRow("position") << QByteArray("horizontalPosition") << NaN << false;
}

void tst_PieSeries::nonFiniteNumbersAreRefused()
{
    QFETCH(QByteArray, property);
    QFETCH(qreal, value);
    QFETCH(bool, onSlice);

    QPieSeries series;
    fill(series, { 1, 3 });
    // The cast gives both branches a common type, since a slice pointer and a series pointer do
    // not convert to each other.
    QObject *target = onSlice ? static_cast<QObject *>(series.at(0)) : &series;
    // The old value is read rather than written out, so the same check serves properties with
    // different defaults.
    const QVariant before = target->property(property);
    PlotaraTest::SignalRecorder seriesRecorder(&series);
    PlotaraTest::SignalRecorder sliceRecorder(series.at(0));

    QTest::ignoreMessage(QtWarningMsg, NonFinite);
    target->setProperty(property, value);
    QCOMPARE(target->property(property), before);
    QVERIFY(seriesRecorder.names().isEmpty());
    QVERIFY(sliceRecorder.names().isEmpty());

    // Each ignoreMessage call covers one warning, so the append needs its own.
    QTest::ignoreMessage(QtWarningMsg, NonFinite);
    // The same number is refused as a new slice too: append returns null and the count stays at 2.
    QCOMPARE(series.append(QStringLiteral("NaN"), value), nullptr);
    QCOMPARE(series.count(), 2);
}

void tst_PieSeries::sizeAndHoleSizePushEachOther_data()
{
    // The hole may not be larger than the pie, and both stay within 0 to 1. A write that would
    // break this moves the other value along.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<qreal>("value");
    QTest::addColumn<qreal>("size");
    QTest::addColumn<qreal>("holeSize");
    QTest::addColumn<Names>("announced");

    // Starting from size 0.7, hole size 0.5.
    QTest::newRow("size below hole") << QByteArray("size") << 0.2 << 0.2 << 0.2
                                     << Names{ "holeSizeChanged", "sizeChanged", "update" };
    // The hole at 0.9 would exceed the size of 0.7, so the size rises to 0.9. Both changes are
    // announced, the hole first, before a single update.
    QTest::newRow("hole above size") << QByteArray("holeSize") << 0.9 << 0.9 << 0.9
                                     << Names{ "holeSizeChanged", "sizeChanged", "update" };
    // 3.0 is cut to 1.0. The hole of 0.5 still fits, so it stays and is not announced.
    QTest::newRow("size clamped") << QByteArray("size") << 3.0 << 1.0 << 0.5
                                  << Names{ "sizeChanged", "update" };
    // -1.0 is raised to 0.0, and a smaller hole never needs a new size.
    QTest::newRow("hole clamped") << QByteArray("holeSize") << -1.0 << 0.7 << 0.0
                                  << Names{ "holeSizeChanged", "update" };
    QTest::newRow("same size") << QByteArray("size") << 0.7 << 0.7 << 0.5 << Names{};
}

void tst_PieSeries::sizeAndHoleSizePushEachOther()
{
    QFETCH(QByteArray, property);
    QFETCH(qreal, value);
    QFETCH(qreal, size);
    QFETCH(qreal, holeSize);
    QFETCH(Names, announced);

    QPieSeries series;
    // The hole is set before the recorder exists, so its signals stay out of the list. The size is
    // left at the default that the rows build on.
    series.setHoleSize(0.5);
    PlotaraTest::SignalRecorder recorder(&series);
    series.setProperty(property, value);
    QCOMPARE(series.size(), size);
    QCOMPARE(series.holeSize(), holeSize);
    QCOMPARE(recorder.names(), announced);
}

void tst_PieSeries::changesThatOnlyRedrawEmitUpdate_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("signal");

    // The values differ from the slice's defaults, because a write without a change would emit
    // nothing.
    QTest::newRow("label") << QByteArray("label") << QVariant(QStringLiteral("New"))
                           << QByteArray("labelChanged");
    QTest::newRow("label visible") << QByteArray("labelVisible") << QVariant(true)
                                   << QByteArray("labelVisibleChanged");
    // QVariant has no constructor for a scoped enum, so fromValue wraps it.
    QTest::newRow("label position")
            << QByteArray("labelPosition")
            << QVariant::fromValue(QPieSlice::LabelPosition::InsideNormal)
            << QByteArray("labelPositionChanged");
    QTest::newRow("label colour") << QByteArray("labelColor") << QVariant(QColor(Qt::red))
                                  << QByteArray("labelColorChanged");
    QTest::newRow("arm length") << QByteArray("labelArmLengthFactor") << QVariant(0.3)
                                << QByteArray("labelArmLengthFactorChanged");
    QTest::newRow("colour") << QByteArray("color") << QVariant(QColor(Qt::blue))
                            << QByteArray("colorChanged");
    QTest::newRow("border colour") << QByteArray("borderColor") << QVariant(QColor(Qt::blue))
                                   << QByteArray("borderColorChanged");
    QTest::newRow("border width") << QByteArray("borderWidth") << QVariant(3.0)
                                  << QByteArray("borderWidthChanged");
}

void tst_PieSeries::changesThatOnlyRedrawEmitUpdate()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, signal);

    QPieSeries series;
    fill(series, { 1, 2 });
    QPieSlice *slice = series.at(1);
    PlotaraTest::SignalRecorder seriesRecorder(&series);
    PlotaraTest::SignalRecorder sliceRecorder(slice);

    QVERIFY(slice->setProperty(property, value));
    QCOMPARE(slice->property(property), value);
    // The property's own signal comes alone: unlike a new value, these changes do not emit
    // sliceChanged.
    QCOMPARE(sliceRecorder.names(), Names{ signal });
    // The view redraws; the shares stay as they are.
    QCOMPARE(seriesRecorder.names(), Names{ "update" });

    sliceRecorder.clear();
    seriesRecorder.clear();
    // A repeated write is silent on the slice and on the series, so it costs no redraw.
    slice->setProperty(property, value);
    QVERIFY(sliceRecorder.names().isEmpty());
    QVERIFY(seriesRecorder.names().isEmpty());
}

void tst_PieSeries::sliceChangesRecalculate()
{
    QPieSeries series;
    fill(series, { 1, 1 });
    QPieSlice *first = series.at(0);
    QPieSlice *second = series.at(1);
    PlotaraTest::SignalRecorder recorder(&series);
    PlotaraTest::SignalRecorder secondRecorder(second);

    // The sum goes from 2 to 4. The untouched second slice falls from 0.5 to 0.25, its start moves
    // from 180 to 270 and its span shrinks from 180 to 90, so it emits all three signals.
    first->setValue(3);
    QCOMPARE(series.sum(), 4.0);
    QCOMPARE(recorder.names(), (Names{ "sumChanged", "update" }));
    QCOMPARE(secondRecorder.names(), (Names{ "percentageChanged", "startAngleChanged",
                                             "angleSpanChanged" }));
    QCOMPARE(second->startAngle(), 270.0);

    recorder.clear();
    // Exploding a slice moves it without touching the sum, so each of the two setters brings one
    // update and no sumChanged.
    first->setExploded(true);
    first->setExplodeDistanceFactor(0.3);
    QCOMPARE(recorder.names(), (Names{ "update", "update" }));
    recorder.clear();
    first->setExploded(true);
    QVERIFY(recorder.names().isEmpty());
}

void tst_PieSeries::appendAnnouncesAfterTheShares()
{
    QPieSeries series;
    fill(series, { 1 });
    PlotaraTest::SignalRecorder recorder(&series);
    auto *slice = new QPieSlice(QStringLiteral("B"), 3);
    QSignalSpy added(&series, &QPieSeries::added);

    QVERIFY(series.append(slice));
    // The sum and the shares are settled before added is emitted, so a handler can already read
    // the final percentage. countChanged comes last.
    QCOMPARE(recorder.names(), (Names{ "sumChanged", "update", "added", "countChanged" }));
    // The signal carries a list even when a single slice joins.
    QCOMPARE(added.at(0).at(0).value<QList<QPieSlice *>>(), QList<QPieSlice *>{ slice });
    QCOMPARE(slice->series(), &series);
    // The series becomes the parent and so owns the slice, which is why the test does not delete
    // it.
    QCOMPARE(slice->parent(), &series);
    // 3 out of a sum of 1 + 3 is 0.75.
    QCOMPARE(slice->percentage(), 0.75);

    auto *inserted = new QPieSlice(QStringLiteral("I"), 4);
    // With two slices the valid positions are 0 to 2, so 3 and -1 are refused. A refused slice is
    // left as it was and can be offered again.
    QVERIFY(!series.insert(3, inserted));
    QVERIFY(!series.insert(-1, inserted));
    QVERIFY(series.insert(0, inserted));
    QCOMPARE(valuesOf(series), (Values{ 4, 1, 3 }));
    QCOMPARE(series.find(QStringLiteral("B")), slice);
    QCOMPARE(series.find(QStringLiteral("none")), nullptr);
    // Three slices are held now, so index 3 is just past the end. Lookups outside the range give
    // null.
    QCOMPARE(series.at(3), nullptr);
    QCOMPARE(series.at(-1), nullptr);
}

void tst_PieSeries::admissionRefusesTakenAndRepeatedSlices_data()
{
    // Each row is an edit that must be refused. It runs on a series holding the values 1 and 2,
    // and the test then checks that nothing has changed.
    QTest::addColumn<SeriesEdit>("edit");

    QTest::newRow("null") << SeriesEdit([](QPieSeries &s) { QVERIFY(!s.append(nullptr)); });
    QTest::newRow("empty list") << SeriesEdit([](QPieSeries &s) {
        QVERIFY(!s.append(QList<QPieSlice *>{}));
    });
    QTest::newRow("already in this series") << SeriesEdit([](QPieSeries &s) {
        QVERIFY(!s.append(s.at(0)));
    });
    QTest::newRow("same slice twice") << SeriesEdit([](QPieSeries &s) {
        // The series is given as parent although it refuses the slice, so the slice is still freed
        // along with it.
        auto *slice = new QPieSlice(QStringLiteral("twice"), 1, &s);
        QVERIFY(!s.append(QList<QPieSlice *>{ slice, slice }));
    });
    // A list is admitted as a whole or not at all: one slice owned elsewhere keeps the fresh one
    // out too.
    QTest::newRow("list with a slice of another series") << SeriesEdit([](QPieSeries &s) {
        auto *other = new QPieSeries(&s);
        QPieSlice *foreign = other->append(QStringLiteral("foreign"), 1);
        auto *fresh = new QPieSlice(QStringLiteral("fresh"), 1, &s);
        QVERIFY(!s.append(QList<QPieSlice *>{ fresh, foreign }));
        QCOMPARE(foreign->series(), other);
        // Being a child object is not membership: the slice has the series as parent, yet it
        // reports no series.
        QCOMPARE(fresh->series(), nullptr);
    });
    QTest::newRow("insert existing") << SeriesEdit([](QPieSeries &s) {
        QVERIFY(!s.insert(0, s.at(1)));
    });
    QTest::newRow("replace by itself") << SeriesEdit([](QPieSeries &s) {
        // The cast picks the index overload, since a literal 0 could also be read as a null
        // pointer.
        QVERIFY(!s.replace(qsizetype(0), s.at(0)));
        QVERIFY(!s.replace(s.at(0), s.at(0)));
        QVERIFY(!s.replace(s.at(0), nullptr));
    });
    // The list is refused before the present slices are dropped, so a bad list does not empty the
    // series.
    QTest::newRow("replace all with a repeat") << SeriesEdit([](QPieSeries &s) {
        auto *slice = new QPieSlice(QStringLiteral("twice"), 1, &s);
        QVERIFY(!s.replace(QList<QPieSlice *>{ slice, slice }));
    });
}

void tst_PieSeries::admissionRefusesTakenAndRepeatedSlices()
{
    QFETCH(SeriesEdit, edit);
    QPieSeries series;
    fill(series, { 1, 2 });
    const QList<QPieSlice *> before = series.slices();
    PlotaraTest::SignalRecorder recorder(&series);

    // A QVERIFY that fails inside the edit returns from the lambda alone, so the checks below
    // still run.
    edit(series);
    // Compares the pointers, so a slice swapped for an equal one would be noticed.
    QCOMPARE(series.slices(), before);
    QCOMPARE(series.sum(), 3.0);
    QVERIFY(recorder.names().isEmpty());
}

void tst_PieSeries::removeMultipleKeepsToTheList_data()
{
    QTest::addColumn<qsizetype>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<Values>("remaining");

    // Three slices are present: index 1 with count 2 ends exactly at 3 and is accepted.
    QTest::newRow("last two") << qsizetype(1) << 2 << Values{ 1 };
    // Index 2 with count 2 would end at 4, past the three slices. The call does nothing rather
    // than removing the one slice that is in range.
    QTest::newRow("past the end") << qsizetype(2) << 2 << Values{ 1, 2, 3 };
    QTest::newRow("negative index") << qsizetype(-1) << 1 << Values{ 1, 2, 3 };
    QTest::newRow("negative count") << qsizetype(0) << -1 << Values{ 1, 2, 3 };
    QTest::newRow("none") << qsizetype(0) << 0 << Values{ 1, 2, 3 };
}

void tst_PieSeries::removeMultipleKeepsToTheList()
{
    QFETCH(qsizetype, index);
    QFETCH(int, count);
    QFETCH(Values, remaining);

    QPieSeries series;
    fill(series, { 1, 2, 3 });
    // A QPointer turns null when its object is deleted, so these show which slices are gone.
    QList<QPointer<QPieSlice>> slices;
    for (QPieSlice *slice : series.slices())
        slices.append(slice);
    QSignalSpy removed(&series, &QPieSeries::removed);
    QSignalSpy counted(&series, &QPieSeries::countChanged);

    series.removeMultiple(index, count);
    QCOMPARE(valuesOf(series), remaining);
    const bool changed = remaining.size() != 3;
    // A range of two slices is announced once, and a refused or empty range not at all.
    QCOMPARE(removed.size(), changed ? 1 : 0);
    QCOMPARE(counted.size(), changed ? 1 : 0);
    if (changed) {
        // The slices in the recorded list are already deleted, so its size may be read but its
        // pointers must not be followed.
        QCOMPARE(removed.at(0).at(0).value<QList<QPieSlice *>>().size(), 2);
        // No event loop has run since the call, so the slices were deleted during it and not
        // later.
        QVERIFY(!slices.at(1) && !slices.at(2));
        QCOMPARE(series.at(0)->percentage(), 1.0);
    }
}

void tst_PieSeries::removeAndClearDeleteTheSlices()
{
    QPieSeries series;
    fill(series, { 1, 2, 3 });
    QPointer<QPieSlice> first = series.at(0);
    QPointer<QPieSlice> last = series.at(2);
    PlotaraTest::SignalRecorder recorder(&series);

    QVERIFY(series.remove(first.data()));
    QVERIFY(!first);
    // As with append, the sum and shares are settled before the list change is announced.
    QCOMPARE(recorder.names(), (Names{ "sumChanged", "update", "removed", "countChanged" }));
    // The slice of value 2 moves up to the front and takes over the start angle.
    QCOMPARE(series.at(0)->startAngle(), 0.0);
    // Two slices are left, so index 2 is out of range, while index 1 is the former last one.
    QVERIFY(!series.remove(qsizetype(2)));
    QVERIFY(series.remove(qsizetype(1)));
    QVERIFY(!last);

    recorder.clear();
    QSignalSpy removed(&series, &QPieSeries::removed);
    series.clear();
    QVERIFY(series.isEmpty());
    QCOMPARE(series.sum(), 0.0);
    QCOMPARE(recorder.names(), (Names{ "sumChanged", "update", "removed", "countChanged" }));
    QCOMPARE(removed.at(0).at(0).value<QList<QPieSlice *>>().size(), 1);
    recorder.clear();
    // Clearing an empty series changes nothing and so emits nothing.
    series.clear();
    QVERIFY(recorder.names().isEmpty());
}

void tst_PieSeries::takeHandsTheSliceOver()
{
    QPieSeries series;
    fill(series, { 1, 3 });
    // Until take succeeds, the series and this pointer both own the slice.
    std::unique_ptr<QPieSlice> taken(series.at(1));
    QVERIFY(series.take(taken.get()));
    QCOMPARE(taken->series(), nullptr);
    // With no parent left, the unique_ptr is the sole owner.
    QCOMPARE(taken->parent(), nullptr);
    QCOMPARE(series.count(), 1);
    QCOMPARE(series.sum(), 1.0);
    // The slice is no longer a member, so a second take is refused.
    QVERIFY(!series.take(taken.get()));

    // No longer connected: its changes leave the series alone.
    PlotaraTest::SignalRecorder recorder(&series);
    taken->setValue(10);
    taken->setColor(Qt::red);
    QVERIFY(recorder.names().isEmpty());

    // And it may join another series.
    QPieSeries other;
    // release gives up ownership here, and the new series takes it over.
    QVERIFY(other.append(taken.release()));
}

void tst_PieSeries::replaceSwapsSlicesInPlace()
{
    QPieSeries series;
    fill(series, { 1, 2, 3 });
    QPointer<QPieSlice> old = series.at(0);
    auto *replacement = new QPieSlice(QStringLiteral("R"), 5);
    PlotaraTest::SignalRecorder recorder(&series);

    // A negative index counts as the first.
    QVERIFY(series.replace(-4, replacement));
    QVERIFY(!old);
    QCOMPARE(series.at(0), replacement);
    // Here removed comes before the new sum, unlike in a plain removal. The number of slices stays
    // the same, so countChanged is absent.
    QCOMPARE(recorder.names(), (Names{ "removed", "sumChanged", "update", "replaced" }));
    // An index past the end is refused, though a negative one is not. The unused slice gets the
    // series as parent so that it is still freed.
    QVERIFY(!series.replace(3, new QPieSlice(&series)));

    auto *byPointer = new QPieSlice(QStringLiteral("P"), 2);
    QVERIFY(series.replace(series.at(2), byPointer));
    QCOMPARE(valuesOf(series), (Values{ 5, 2, 2 }));

    // Watches a slice that the earlier replacements left alone, to see that replacing the whole
    // list deletes it.
    QPointer<QPieSlice> kept = series.at(1);
    const QList<QPieSlice *> fresh{ new QPieSlice(QStringLiteral("X"), 1),
                                    new QPieSlice(QStringLiteral("Y"), 1) };
    QVERIFY(series.replace(fresh));
    QVERIFY(!kept);
    QCOMPARE(series.slices(), fresh);
    // Two equal slices share 360 degrees, so the second starts at 180.
    QCOMPARE(series.at(1)->startAngle(), 180.0);
}

void tst_PieSeries::deletedSliceLeavesTheSeries()
{
    QPieSeries series;
    fill(series, { 1, 1, 2 });
    QSignalSpy counted(&series, &QPieSeries::countChanged);
    // The slice is deleted behind the series' back. The series must drop it and share again: the
    // sum falls from 4 to 2 and each remaining slice gets 0.5.
    delete series.at(2);
    QCOMPARE(series.count(), 2);
    QCOMPARE(series.sum(), 2.0);
    QCOMPARE(series.at(1)->percentage(), 0.5);
    QCOMPARE(counted.size(), 1);
}

void tst_PieSeries::deletedSeriesLeavesNoSliceBehind()
{
    auto series = std::make_unique<QPieSeries>();
    fill(*series, { 1, 2 });
    QPointer<QPieSlice> slice = series->at(0);
    // The slices are owned by the series, so they go with it.
    series.reset();
    QVERIFY(!slice);
}

void tst_PieSeries::qmlSlicesJoinAtCompletion()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The handler adds up the list lengths but takes the label of the first entry alone, which
    // lets the test tell one signal per slice from one signal for both.
    component.setData("import QtQuick\nimport Plotara\n"
                      "PieSeries {\n"
                      "    property int addedCount: 0\n"
                      "    property string addedLabels\n"
                      "    onAdded: (slices) => { addedCount += slices.length;"
                      "                           addedLabels += slices[0].label }\n"
                      "    PieSlice { label: \"A\"; value: 1;"
                      "               labelPosition: PieSlice.LabelPosition.InsideTangential }\n"
                      "    PieSlice { label: \"B\"; value: 3 }\n"
                      "}\n",
                      QUrl());
    // The caller owns the created object. It is declared after the engine, so it is destroyed
    // before it.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *series = qobject_cast<QPieSeries *>(object.get());
    QVERIFY(series);
    QVERIFY(series->hasLoaded());
    QCOMPARE(series->count(), 2);
    // Shows that the enum value named in QML reached the slice.
    QCOMPARE(series->at(0)->labelPosition(), QPieSlice::LabelPosition::InsideTangential);
    // The first slice holds 1 of 4, a quarter turn, so the second starts at 90.
    QCOMPARE(series->at(1)->startAngle(), 90.0);
    QCOMPARE(series->property("addedCount").toInt(), 2);
    // A single signal with both slices would also count 2 but would leave just "A", so "AB" means
    // one signal for each slice, in declaration order.
    QCOMPARE(series->property("addedLabels").toString(), QStringLiteral("AB"));
}

QTEST_MAIN(tst_PieSeries)
#include "tst_pieseries.moc"
