/*
 * Tests the value, category and date-time axes as plain objects, without drawing a graph. Most
 * cases follow one pattern: construct an axis, attach a signal recorder or spy, call a setter,
 * then compare both the resulting state and the exact sequence of signals. Recorders are attached
 * after any preparation and cleared between steps, so that a comparison covers one action. The
 * data tables carry axis factories and edit functions, which lets one test body serve many setters
 * and list edits. The last test creates the same axes from QML.
 */
#include <plotaratest.h>

#include <qbarcategoryaxis.h>
#include <qbarcategoryaxis_p.h>
#include <qdatetimeaxis.h>
#include <qvalueaxis.h>

#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <functional>
#include <limits>
#include <memory>

using Names = QList<QByteArray>;
using AxisFactory = std::function<QAbstractAxis *()>;
using CategoryEdit = std::function<void(QBarCategoryAxis &)>;
// Test columns store their values as variants, so these function types need to be known as
// metatypes before addColumn() and QFETCH use them.
Q_DECLARE_METATYPE(AxisFactory)
Q_DECLARE_METATYPE(CategoryEdit)

namespace {

// ignoreMessage() matches the complete text, so a change in the axis' wording has to be repeated
// here.
const char *const NonFinite = "Ignored NaN, Inf, or -Inf value.";

// The numeric range a category axis keeps beside its min and max names.
QPair<qreal, qreal> numericRange(QBarCategoryAxis &axis)
{
    // The cast is valid because the parameter is a category axis, whose private object is of the
    // derived type.
    const auto *d = static_cast<const QBarCategoryAxisPrivate *>(QAbstractAxisPrivate::get(&axis));
    return { d->rangeMin, d->rangeMax };
}

} // namespace

// The 2D axes as data objects: setters, their signals and the range rules.
class tst_Axes : public QObject
{
    Q_OBJECT

private slots:
    void settersAnnounceInOrder_data();
    void settersAnnounceInOrder();
    void labelDelegateAnnouncesBeforeUpdate();
    void orientationIsSetSilently();

    void valueAxisDefaults();
    void valueAxisMinAndMaxKeepTheRangeOrdered();
    void valueAxisRefusesReversedRangeSilently();
    void valueAxisRefusesNonFiniteBounds_data();
    void valueAxisRefusesNonFiniteBounds();
    void valueAxisVariantSettersConvertOrIgnore();
    void valueAxisIgnoresNegativeSubTickCount();

    void categoryEdits_data();
    void categoryEdits();
    void categoryAppendOfAPresentNameEmitsNothing();
    void categoryAppendAnnouncesRangeThenList();
    void categoryRangeFollowsNamesInTheList();
    void categoryAtOutsideTheListIsEmpty();
    void categoriesSetAsAWholeReplaceTheList();

    void dateTimeAxisDefaults();
    void dateTimeMinAndMaxAnnounceTwiceOnChange();
    void dateTimeIgnoresInvalidMoments();
    void dateTimeTickSettingsClampNegatives();
    void dateTimeVariantRange();

    void qmlDeclaresAxes();
};

void tst_Axes::settersAnnounceInOrder_data()
{
    QTest::addColumn<AxisFactory>("make");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<Names>("expected");
    QTest::addColumn<bool>("sameValueAnnouncesAgain");

    // Each factory returns a new axis owned by the caller, so a row starts from default values and
    // is not affected by an earlier one.
    const AxisFactory value = [] { return new QValueAxis; };
    const AxisFactory dateTime = [] { return new QDateTimeAxis; };
    // The two orders found in the tables: update before the property's own signal, or after it. A
    // slot connected to the property signal sees a different moment in each case.
    const auto updateFirst = [](const QByteArray &signal) { return Names{ "update", signal }; };
    const auto notifyFirst = [](const QByteArray &signal) { return Names{ signal, "update" }; };

    // Every value in this table must differ from the axis' default, or the first assignment would
    // be silent. The boolean properties start as true, hence the false here.
    QTest::newRow("visible") << value << QByteArray("visible") << QVariant(false)
                             << updateFirst("visibleChanged") << false;
    QTest::newRow("lineVisible") << value << QByteArray("lineVisible") << QVariant(false)
                                 << updateFirst("lineVisibleChanged") << false;
    QTest::newRow("labelsVisible") << value << QByteArray("labelsVisible") << QVariant(false)
                                   << updateFirst("labelsVisibleChanged") << false;
    QTest::newRow("labelsAngle") << value << QByteArray("labelsAngle") << QVariant(45.0)
                                 << updateFirst("labelsAngleChanged") << false;
    QTest::newRow("gridVisible") << value << QByteArray("gridVisible") << QVariant(false)
                                 << updateFirst("gridVisibleChanged") << false;
    QTest::newRow("subGridVisible") << value << QByteArray("subGridVisible") << QVariant(false)
                                    << updateFirst("subGridVisibleChanged") << false;
    QTest::newRow("titleText") << value << QByteArray("titleText") << QVariant(QStringLiteral("t"))
                               << updateFirst("titleTextChanged") << false;
    QTest::newRow("titleColor") << value << QByteArray("titleColor") << QVariant(QColor(Qt::red))
                                << updateFirst("titleColorChanged") << false;
    QTest::newRow("titleVisible") << value << QByteArray("titleVisible") << QVariant(false)
                                  << updateFirst("titleVisibleChanged") << false;
    QTest::newRow("titleFont") << value << QByteArray("titleFont")
                               << QVariant(QFont(QStringLiteral("Serif"), 20))
                               << updateFirst("titleFontChanged") << false;

    // The value axis announces its label format even when it is assigned the same text again. This
    // is the one row with true in the last column.
    QTest::newRow("value labelFormat") << value << QByteArray("labelFormat")
                                       << QVariant(QStringLiteral("e"))
                                       << updateFirst("labelFormatChanged") << true;
    QTest::newRow("value labelDecimals") << value << QByteArray("labelDecimals") << QVariant(2)
                                         << updateFirst("labelDecimalsChanged") << false;
    QTest::newRow("value subTickCount") << value << QByteArray("subTickCount") << QVariant(4)
                                        << updateFirst("subTickCountChanged") << false;
    QTest::newRow("value tickAnchor") << value << QByteArray("tickAnchor") << QVariant(0.5)
                                      << updateFirst("tickAnchorChanged") << false;
    QTest::newRow("value tickInterval") << value << QByteArray("tickInterval") << QVariant(2.0)
                                        << updateFirst("tickIntervalChanged") << false;

    // The date-time axis emits its own signal first and update afterwards, the reverse of the
    // value axis. Its label format also stays silent when set to the same text.
    QTest::newRow("date-time labelFormat") << dateTime << QByteArray("labelFormat")
                                           << QVariant(QStringLiteral("yyyy"))
                                           << notifyFirst("labelFormatChanged") << false;
    QTest::newRow("date-time tickInterval") << dateTime << QByteArray("tickInterval")
                                            << QVariant(4.0) << notifyFirst("tickIntervalChanged")
                                            << false;
    QTest::newRow("date-time subTickCount") << dateTime << QByteArray("subTickCount")
                                            << QVariant(3) << notifyFirst("subTickCountChanged")
                                            << false;
}

void tst_Axes::settersAnnounceInOrder()
{
    QFETCH(AxisFactory, make);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(Names, expected);
    QFETCH(bool, sameValueAnnouncesAgain);

    // The factory's result is owned here and deleted after the recorder, which is declared later
    // and refers to it.
    std::unique_ptr<QAbstractAxis> axis(make());
    PlotaraTest::SignalRecorder recorder(axis.get());
    // setProperty() returns false for a name that is no declared property, so a misspelled row
    // fails here rather than creating a dynamic property unnoticed.
    QVERIFY(axis->setProperty(property, value));
    QCOMPARE(axis->property(property), value);
    QCOMPARE(recorder.names(), expected);

    recorder.clear();
    axis->setProperty(property, value);
    // The second assignment repeats the current value. Unless the row says otherwise, the setter
    // has to return without emitting anything.
    QCOMPARE(recorder.names(), sameValueAnnouncesAgain ? expected : Names());
}

void tst_Axes::labelDelegateAnnouncesBeforeUpdate()
{
    QQmlEngine engine;
    QQmlComponent delegate(&engine);
    QValueAxis axis;
    PlotaraTest::SignalRecorder recorder(&axis);
    axis.setLabelDelegate(&delegate);
    QCOMPARE(axis.labelDelegate(), &delegate);
    // Unlike the other properties common to the axes, which the table lists as update first, the
    // delegate's own signal comes before update.
    QCOMPARE(recorder.names(), (Names{ "labelDelegateChanged", "update" }));
    recorder.clear();
    axis.setLabelDelegate(&delegate);
    QVERIFY(recorder.names().isEmpty());
}

void tst_Axes::orientationIsSetSilently()
{
    QValueAxis axis;
    // The initial value 0 is neither Qt::Horizontal (1) nor Qt::Vertical (2), so it can be told
    // apart from an orientation that was set.
    QCOMPARE(int(axis.orientation()), 0);
    PlotaraTest::SignalRecorder recorder(&axis);
    axis.setOrientation(Qt::Vertical);
    QCOMPARE(axis.orientation(), Qt::Vertical);
    QVERIFY(recorder.names().isEmpty());
    // Setting the orientation does not derive an alignment from it; the flags stay empty.
    QCOMPARE(axis.alignment(), Qt::Alignment());
}

void tst_Axes::valueAxisDefaults()
{
    QValueAxis axis;
    QCOMPARE(axis.type(), QAbstractAxis::AxisType::Value);
    QCOMPARE(axis.min(), 0.0);
    QCOMPARE(axis.max(), 10.0);
    // The values chosen in settersAnnounceInOrder_data() depend on these defaults. If one of them
    // became 2 decimals or 4 sub-ticks, for example, that row would see no signals.
    QCOMPARE(axis.labelDecimals(), -1);
    QCOMPARE(axis.subTickCount(), 0);
    QCOMPARE(axis.tickInterval(), 0.0);
    QCOMPARE(axis.tickAnchor(), 0.0);
    QVERIFY(axis.labelFormat().isEmpty());
    QVERIFY(axis.isVisible() && axis.isLineVisible() && axis.isGridVisible()
            && axis.isSubGridVisible() && axis.labelsVisible() && axis.isTitleVisible());
    // The title colour starts as an invalid QColor, which is distinct from black and can be
    // recognised as not set.
    QVERIFY(!axis.titleColor().isValid());
}

void tst_Axes::valueAxisMinAndMaxKeepTheRangeOrdered()
{
    QValueAxis axis;
    // The value axis declares a rangeChanged signal of its own beside the one in the base class.
    // Two spies keep them apart, as the recorder logs both under the same name.
    QSignalSpy range(&axis, &QValueAxis::rangeChanged);
    QSignalSpy baseRange(&axis, &QAbstractAxis::rangeChanged);
    PlotaraTest::SignalRecorder recorder(&axis);

    // The new minimum lies below the maximum of 10, so the maximum stays and emits nothing.
    axis.setMin(5);
    QCOMPARE(axis.min(), 5.0);
    QCOMPARE(axis.max(), 10.0);
    QCOMPARE(recorder.names(), (Names{ "minChanged", "rangeChanged", "update" }));
    // takeFirst() removes the entry, leaving the spy without this emission for later reads.
    QCOMPARE(range.takeFirst(), (QVariantList{ 5.0, 10.0 }));

    recorder.clear();
    // A minimum of 20 exceeds the maximum of 10 and pulls it along, giving the range 20 to 20
    // rather than a reversed one.
    axis.setMin(20);
    QCOMPARE(axis.min(), 20.0);
    QCOMPARE(axis.max(), 20.0);
    QCOMPARE(recorder.names(), (Names{ "minChanged", "maxChanged", "rangeChanged", "update" }));

    recorder.clear();
    // The same rule in the other direction: the minimum is drawn down to -1. minChanged still
    // comes before maxChanged, although the maximum was the one being set.
    axis.setMax(-1);
    QCOMPARE(axis.min(), -1.0);
    QCOMPARE(axis.max(), -1.0);
    QCOMPARE(recorder.names(), (Names{ "minChanged", "maxChanged", "rangeChanged", "update" }));

    // The value axis announces its range through its own signal only.
    QCOMPARE(baseRange.count(), 0);
}

void tst_Axes::valueAxisRefusesReversedRangeSilently()
{
    QValueAxis axis;
    PlotaraTest::SignalRecorder recorder(&axis);
    // A reversed range is neither swapped nor clamped. Both bounds keep their values, yet update
    // is still emitted.
    axis.setRange(3, 1);
    QCOMPARE(axis.min(), 0.0);
    QCOMPARE(axis.max(), 10.0);
    QCOMPARE(recorder.names(), Names{ "update" });

    recorder.clear();
    // The range is already 0 to 10, so no bound changes, and again update is the sole signal. A
    // listener cannot tell this from the refused range.
    axis.setRange(0, 10);
    QCOMPARE(recorder.names(), Names{ "update" });
}

void tst_Axes::valueAxisRefusesNonFiniteBounds_data()
{
    QTest::addColumn<qreal>("min");
    QTest::addColumn<qreal>("max");
    // How often the general non-finite warning is expected, in addition to the one that names the
    // range.
    QTest::addColumn<int>("nonFiniteWarnings");
    QTest::addColumn<QByteArray>("rangeText");

    const qreal inf = std::numeric_limits<qreal>::infinity();
    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    // The text is compared literally, including the double spaces around the dash.
    QTest::newRow("infinite max") << 0.0 << inf << 1 << QByteArray("[ 0  -  inf ]");
    // Here one warning is expected for a NaN minimum paired with an ordinary maximum.
    QTest::newRow("NaN min, max untested") << nan << 5.0 << 1 << QByteArray("[ nan  -  5 ]");
    QTest::newRow("-inf min") << -inf << 5.0 << 1 << QByteArray("[ -inf  -  5 ]");
}

void tst_Axes::valueAxisRefusesNonFiniteBounds()
{
    QFETCH(qreal, min);
    QFETCH(qreal, max);
    QFETCH(int, nonFiniteWarnings);
    QFETCH(QByteArray, rangeText);

    QValueAxis axis;
    PlotaraTest::SignalRecorder recorder(&axis);
    // Each call covers a single message, so the loop registers as many as the row expects. An
    // expected warning that does not come fails the test.
    for (int i = 0; i < nonFiniteWarnings; ++i)
        QTest::ignoreMessage(QtWarningMsg, NonFinite);
    QTest::ignoreMessage(QtWarningMsg,
                         "Attempting to set invalid range for value axis: " + rangeText);
    axis.setRange(min, max);
    QCOMPARE(axis.min(), 0.0);
    QCOMPARE(axis.max(), 10.0);
    // The refusal leaves both bounds alone but still emits update, as with a reversed range.
    QCOMPARE(recorder.names(), Names{ "update" });
}

void tst_Axes::valueAxisVariantSettersConvertOrIgnore()
{
    QValueAxis axis;
    // Going through the base class selects the setters that take a QVariant instead of the value
    // axis' own numeric ones.
    QAbstractAxis &base = axis;
    base.setMin(QVariant(QStringLiteral("not a number")));
    QCOMPARE(axis.min(), 0.0);
    // Text that reads as a number is converted; "not a number" above was dropped without changing
    // the minimum.
    base.setMax(QVariant(QStringLiteral("4.5")));
    QCOMPARE(axis.max(), 4.5);
    // One bound that cannot be converted discards the whole call: the minimum stays at 0 although
    // 1 was valid.
    base.setRange(QVariant(1), QVariant(QStringLiteral("x")));
    QCOMPARE(axis.min(), 0.0);
    base.setRange(QVariant(1), QVariant(3));
    QCOMPARE(axis.min(), 1.0);
    QCOMPARE(axis.max(), 3.0);
}

void tst_Axes::valueAxisIgnoresNegativeSubTickCount()
{
    QValueAxis axis;
    axis.setSubTickCount(3);
    PlotaraTest::SignalRecorder recorder(&axis);
    axis.setSubTickCount(-1);
    // The negative count is ignored and 3 is kept, whereas the date-time axis turns negative
    // settings into 0.
    QCOMPARE(axis.subTickCount(), 3);
    QVERIFY(recorder.names().isEmpty());
}

void tst_Axes::categoryEdits_data()
{
    QTest::addColumn<QStringList>("initial");
    QTest::addColumn<CategoryEdit>("edit");
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    // A category at index i occupies i - 0.5 to i + 0.5. The range runs from the lower edge of the
    // min name to the upper edge of the max name, so A to C at indices 0 to 2 gives -0.5 to 2.5.
    QTest::addColumn<qreal>("rangeMin");
    QTest::addColumn<qreal>("rangeMax");

    const QStringList abc{ "A", "B", "C" };
    // The list is captured by value because the edit runs after this function has returned.
    QTest::newRow("append to empty")
            << QStringList() << CategoryEdit([abc](QBarCategoryAxis &a) { a.append(abc); }) << abc
            << "A" << "C" << -0.5 << 2.5;
    // Of the four names only "D" is taken, and just once: the null string, the present "A" and the
    // second "D" are passed over.
    QTest::newRow("append skips null and duplicates")
            << abc
            << CategoryEdit([](QBarCategoryAxis &a) { a.append({ "D", QString(), "A", "D" }); })
            << QStringList{ "A", "B", "C", "D" } << "A" << "D" << -0.5 << 3.5;
    // The old min was the first name, so the min name follows the new first entry. "C" stays the
    // max but moves to index 3, which puts its upper edge at 3.5.
    QTest::newRow("insert at 0 moves both bounds")
            << abc << CategoryEdit([](QBarCategoryAxis &a) { a.insert(0, "Z"); })
            << QStringList{ "Z", "A", "B", "C" } << "Z" << "C" << -0.5 << 3.5;
    // Neither end name changes here, yet "C" now sits at index 3, so the numeric maximum has to be
    // recalculated.
    QTest::newRow("insert inside keeps the names, moves the max")
            << abc << CategoryEdit([](QBarCategoryAxis &a) { a.insert(1, "X"); })
            << QStringList{ "A", "X", "B", "C" } << "A" << "C" << -0.5 << 3.5;
    // An index equal to the count is valid for an insert and extends the range when the max was
    // the last name.
    QTest::newRow("insert at the end")
            << abc << CategoryEdit([](QBarCategoryAxis &a) { a.insert(3, "D"); })
            << QStringList{ "A", "B", "C", "D" } << "A" << "D" << -0.5 << 3.5;
    // A single category is both ends at once, with a range one unit wide around index 0.
    QTest::newRow("insert into empty")
            << QStringList() << CategoryEdit([](QBarCategoryAxis &a) { a.insert(0, "A"); })
            << QStringList{ "A" } << "A" << "A" << -0.5 << 0.5;
    // An index beyond the end is refused, not clamped to the end.
    QTest::newRow("insert at a bad index")
            << abc << CategoryEdit([](QBarCategoryAxis &a) { a.insert(7, "D"); }) << abc << "A"
            << "C" << -0.5 << 2.5;
    // The max passes to the name before it: "B" at index 1 gives an upper edge of 1.5.
    QTest::newRow("remove the max")
            << abc << CategoryEdit([](QBarCategoryAxis &a) { a.remove(QStringLiteral("C")); })
            << QStringList{ "A", "B" } << "A" << "B" << -0.5 << 1.5;
    // The min passes to the next name, which moves down to index 0, so the lower edge remains -0.5
    // and the upper one shrinks.
    QTest::newRow("remove the min")
            << abc << CategoryEdit([](QBarCategoryAxis &a) { a.remove(QStringLiteral("A")); })
            << QStringList{ "B", "C" } << "B" << "C" << -0.5 << 1.5;
    QTest::newRow("remove inside")
            << abc << CategoryEdit([](QBarCategoryAxis &a) { a.remove(QStringLiteral("B")); })
            << QStringList{ "A", "C" } << "A" << "C" << -0.5 << 1.5;
    QTest::newRow("remove by index")
            << abc << CategoryEdit([](QBarCategoryAxis &a) { a.remove(0); })
            << QStringList{ "B", "C" } << "B" << "C" << -0.5 << 1.5;
    // The count itself is not a valid index for a removal, although it is one for an insert.
    QTest::newRow("remove a bad index")
            << abc << CategoryEdit([](QBarCategoryAxis &a) { a.remove(3); }) << abc << "A" << "C"
            << -0.5 << 2.5;
    // An empty axis has empty end names and the range 0 to 0, not half a unit around an index.
    QTest::newRow("remove the only one")
            << QStringList{ "A" }
            << CategoryEdit([](QBarCategoryAxis &a) { a.remove(QStringLiteral("A")); })
            << QStringList() << QString() << QString() << 0.0 << 0.0;
    // With the range narrowed to "B" alone, removing "B" leaves no end to fall back on. The range
    // then opens to the whole remaining list.
    QTest::newRow("remove the category that is both ends")
            << abc
            << CategoryEdit([](QBarCategoryAxis &a) {
                   a.setRange(QStringLiteral("B"), QStringLiteral("B"));
                   a.remove(QStringLiteral("B"));
               })
            << QStringList{ "A", "C" } << "A" << "C" << -0.5 << 1.5;
    // The end name follows the replacement. Positions do not change, so neither does the numeric
    // range.
    QTest::newRow("replace the min")
            << abc
            << CategoryEdit([](QBarCategoryAxis &a) {
                   a.replace(QStringLiteral("A"), QStringLiteral("Q"));
               })
            << QStringList{ "Q", "B", "C" } << "Q" << "C" << -0.5 << 2.5;
    QTest::newRow("replace the only one")
            << QStringList{ "A" }
            << CategoryEdit([](QBarCategoryAxis &a) {
                   a.replace(QStringLiteral("A"), QStringLiteral("Q"));
               })
            << QStringList{ "Q" } << "Q" << "Q" << -0.5 << 0.5;
    // Names are unique within an axis, so a replacement that would duplicate one is refused and
    // "A" stays.
    QTest::newRow("replace with a present name")
            << abc
            << CategoryEdit([](QBarCategoryAxis &a) {
                   a.replace(QStringLiteral("A"), QStringLiteral("B"));
               })
            << abc << "A" << "C" << -0.5 << 2.5;
    QTest::newRow("clear") << abc << CategoryEdit([](QBarCategoryAxis &a) { a.clear(); })
                           << QStringList() << QString() << QString() << 0.0 << 0.0;
    // Both ends on "B", index 1, select just that category: 0.5 to 1.5.
    QTest::newRow("set min and max")
            << abc
            << CategoryEdit([](QBarCategoryAxis &a) {
                   a.setMin(QStringLiteral("B"));
                   a.setMax(QStringLiteral("B"));
               })
            << abc << "B" << "B" << 0.5 << 1.5;
    QTest::newRow("max not in the list")
            << abc << CategoryEdit([](QBarCategoryAxis &a) { a.setMax(QStringLiteral("Z")); })
            << abc << "A" << "C" << -0.5 << 2.5;
    // "C" is at index 2 and "A" at index 0, so this range is reversed in list order. It is refused
    // as a whole.
    QTest::newRow("max before min")
            << abc
            << CategoryEdit([](QBarCategoryAxis &a) {
                   a.setRange(QStringLiteral("C"), QStringLiteral("A"));
               })
            << abc << "A" << "C" << -0.5 << 2.5;
    QTest::newRow("variant setters")
            << abc
            << CategoryEdit([](QBarCategoryAxis &a) {
                   // The cast reaches the QVariant overload of the base class. "B" and "C" at
                   // indices 1 and 2 give 0.5 to 2.5.
                   static_cast<QAbstractAxis &>(a).setRange(QVariant(QStringLiteral("B")),
                                                            QVariant(QStringLiteral("C")));
               })
            << abc << "B" << "C" << 0.5 << 2.5;
}

void tst_Axes::categoryEdits()
{
    QFETCH(QStringList, initial);
    QFETCH(CategoryEdit, edit);
    QFETCH(QStringList, categories);
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(qreal, rangeMin);
    QFETCH(qreal, rangeMax);

    QBarCategoryAxis axis;
    // The edit is applied to an axis that already has its names and full range. For the rows with
    // an empty list the axis stays as constructed.
    axis.append(initial);
    edit(axis);
    QCOMPARE(axis.categories(), categories);
    QCOMPARE(axis.count(), categories.size());
    QCOMPARE(axis.min(), min);
    QCOMPARE(axis.max(), max);
    // The pairs are compared exactly, which works because multiples of one half have an exact
    // binary representation.
    QCOMPARE(numericRange(axis), qMakePair(rangeMin, rangeMax));
}

void tst_Axes::categoryAppendOfAPresentNameEmitsNothing()
{
    QBarCategoryAxis axis;
    axis.append(QStringList{ "A", "B", "C" });
    PlotaraTest::SignalRecorder recorder(&axis);
    // Four calls that find nothing to do: a name already present, a null name, and a removal and a
    // replacement of a name that is not in the list. None of them may emit even an update.
    axis.append(QStringLiteral("B"));
    axis.append(QString());
    axis.remove(QStringLiteral("Z"));
    axis.replace(QStringLiteral("Z"), QStringLiteral("Y"));
    QVERIFY2(recorder.names().isEmpty(), recorder.names().join(' ').constData());
}

void tst_Axes::categoryAppendAnnouncesRangeThenList()
{
    QBarCategoryAxis axis;
    QSignalSpy baseRange(&axis, &QAbstractAxis::rangeChanged);
    PlotaraTest::SignalRecorder recorder(&axis);
    axis.append(QStringList{ "A", "B", "C" });
    // update() is emitted from inside categoriesChanged() (the axis' own
    // connection, made before the recorder's), so it is logged first.
    QCOMPARE(recorder.names(), (Names{ "minChanged", "maxChanged", "categoryRangeChanged",
                                       "rangeChanged", "update", "categoriesChanged",
                                       "countChanged" }));
    // The base signal carries the numeric range, whereas categoryRangeChanged carries the names.
    QCOMPARE(baseRange.takeFirst(), (QVariantList{ -0.5, 2.5 }));
}

void tst_Axes::categoryRangeFollowsNamesInTheList()
{
    QBarCategoryAxis axis;
    axis.append(QStringList{ "A", "B", "C" });
    // The spies are created after the append, so its signals are not counted below.
    QSignalSpy baseRange(&axis, &QAbstractAxis::rangeChanged);
    QSignalSpy categoryRange(&axis, &QBarCategoryAxis::categoryRangeChanged);

    // A name that stays but moves still moves the numeric range.
    axis.insert(1, QStringLiteral("X"));
    // The ends are still called "A" and "C", so the signal with the names stays silent while the
    // numeric one reports the shift of "C" to index 3.
    QCOMPARE(categoryRange.count(), 0);
    QCOMPARE(baseRange.takeFirst(), (QVariantList{ -0.5, 3.5 }));

    axis.setMin(QStringLiteral("B"));
    QCOMPARE(categoryRange.takeFirst(), (QVariantList{ QStringLiteral("B"), QStringLiteral("C") }));
    // After the insert "B" is at index 2, hence the lower edge of 1.5.
    QCOMPARE(baseRange.takeFirst(), (QVariantList{ 1.5, 3.5 }));
}

void tst_Axes::categoryAtOutsideTheListIsEmpty()
{
    QBarCategoryAxis axis;
    axis.append(QStringList{ "A", "B" });
    QCOMPARE(axis.at(1), QStringLiteral("B"));
    // Index 2 equals the count and is already outside; like a negative index it yields an empty
    // string instead of an assertion.
    QVERIFY(axis.at(2).isEmpty());
    QVERIFY(axis.at(-1).isEmpty());
}

void tst_Axes::categoriesSetAsAWholeReplaceTheList()
{
    QBarCategoryAxis axis;
    axis.setCategories({ "A", "B", "C" });
    QCOMPARE(axis.min(), QStringLiteral("A"));
    QCOMPARE(axis.max(), QStringLiteral("C"));

    // A new list starts the range afresh.
    axis.setMin(QStringLiteral("B"));
    // The min was moved to "B" just before, so ending up with "X" shows that the earlier selection
    // is not carried over to the new list.
    axis.setCategories({ "X", "Y" });
    QCOMPARE(axis.categories(), (QStringList{ "X", "Y" }));
    QCOMPARE(axis.min(), QStringLiteral("X"));
    QCOMPARE(axis.max(), QStringLiteral("Y"));
    QCOMPARE(numericRange(axis), qMakePair(-0.5, 1.5));

    // Emptying a filled axis is announced like clear(), so views redraw.
    PlotaraTest::SignalRecorder recorder(&axis);
    axis.setCategories({});
    QVERIFY(axis.categories().isEmpty());
    // The min has to be a null string here, which is stricter than an empty one.
    QVERIFY(axis.min().isNull());
    QVERIFY(recorder.names().contains("categoriesChanged"));
    QVERIFY(recorder.names().contains("update"));
    QVERIFY(recorder.names().contains("countChanged"));

    recorder.clear();
    // The axis is already empty, so a second empty list changes nothing and must not cause a
    // redraw.
    axis.setCategories({});
    QVERIFY(recorder.names().isEmpty());
}

void tst_Axes::dateTimeAxisDefaults()
{
    QDateTimeAxis axis;
    QCOMPARE(axis.type(), QAbstractAxis::AxisType::DateTime);
    // The defaults are midnight in local time, so their milliseconds since the epoch depend on the
    // machine's time zone. The expected values are built in local time as well.
    QCOMPARE(axis.min(), QDateTime(QDate(1970, 1, 1), QTime(0, 0)));
    QCOMPARE(axis.max(), QDateTime(QDate(1980, 1, 1), QTime(0, 0)));
    QCOMPARE(axis.min().timeSpec(), Qt::LocalTime);
    QCOMPARE(axis.labelFormat(), QStringLiteral("dd-MMMM-yy"));
    QCOMPARE(axis.tickInterval(), 0.0);
    QCOMPARE(axis.subTickCount(), 0);
}

void tst_Axes::dateTimeMinAndMaxAnnounceTwiceOnChange()
{
    QDateTimeAxis axis;
    QSignalSpy baseRange(&axis, &QAbstractAxis::rangeChanged);
    PlotaraTest::SignalRecorder recorder(&axis);
    const QDateTime moment(QDate(1975, 6, 1), QTime(12, 0));
    axis.setMin(moment);
    QCOMPARE(axis.min(), moment);
    // minChanged is emitted on both sides of rangeChanged. Listeners therefore run twice for one
    // change.
    QCOMPARE(recorder.names(), (Names{ "minChanged", "rangeChanged", "minChanged", "update" }));
    // The base range is expressed in milliseconds since the epoch, converted to a real number.
    QCOMPARE(baseRange.takeFirst().at(0).toReal(), qreal(moment.toMSecsSinceEpoch()));

    recorder.clear();
    axis.setMin(moment);
    // Setting the same moment again still emits minChanged once, followed by update; rangeChanged
    // and the first minChanged belong to an actual change.
    QCOMPARE(recorder.names(), (Names{ "minChanged", "update" }));

    recorder.clear();
    const QDateTime later(QDate(1990, 1, 1), QTime(0, 0));
    axis.setMax(later);
    QCOMPARE(axis.max(), later);
    // The maximum follows the same pattern with its own signal.
    QCOMPARE(recorder.names(), (Names{ "maxChanged", "rangeChanged", "maxChanged", "update" }));
}

void tst_Axes::dateTimeIgnoresInvalidMoments()
{
    QDateTimeAxis axis;
    PlotaraTest::SignalRecorder recorder(&axis);
    axis.setMin(QDateTime());
    axis.setMax(QDateTime());
    static_cast<QAbstractAxis &>(axis).setMin(QVariant(QStringLiteral("no date")));
    static_cast<QAbstractAxis &>(axis).setRange(QVariant(QDateTime()), QVariant(QDateTime()));
    // Invalid moments are dropped before anything is emitted, whichever setter they come through.
    // This differs from the value axis, where a refused range still causes an update.
    QVERIFY(recorder.names().isEmpty());
    QCOMPARE(axis.min(), QDateTime(QDate(1970, 1, 1), QTime(0, 0)));
}

void tst_Axes::dateTimeTickSettingsClampNegatives()
{
    QDateTimeAxis axis;
    axis.setTickInterval(2);
    // A valid interval is set first, so the 0 shows that the negative value was clamped and not
    // merely ignored, which would have left 2.
    axis.setTickInterval(-3);
    QCOMPARE(axis.tickInterval(), 0.0);
    axis.setSubTickCount(-2);
    QCOMPARE(axis.subTickCount(), 0);
}

void tst_Axes::dateTimeVariantRange()
{
    QDateTimeAxis axis;
    const QDateTime from(QDate(2000, 1, 1), QTime(0, 0));
    const QDateTime to(QDate(2001, 1, 1), QTime(0, 0));
    PlotaraTest::SignalRecorder recorder(&axis);
    static_cast<QAbstractAxis &>(axis).setRange(QVariant(from), QVariant(to));
    QCOMPARE(axis.min(), from);
    QCOMPARE(axis.max(), to);
    // Setting both ends together emits each signal once, without the repeated minChanged and
    // maxChanged of the single setters.
    QCOMPARE(recorder.names(), (Names{ "minChanged", "maxChanged", "rangeChanged", "update" }));
}

void tst_Axes::qmlDeclaresAxes()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // Adjacent literals are joined without a line break where "\n" is absent, so the semicolons at
    // those places are needed to separate the QML properties.
    component.setData("import QtQuick\n"
                      "import Plotara\n"
                      "Item {\n"
                      "  property ValueAxis value: ValueAxis { min: 2; max: 8; tickInterval: 2;"
                      "    labelFormat: 'e'; titleText: 'Value' }\n"
                      "  property BarCategoryAxis category: BarCategoryAxis {"
                      "    categories: ['A', 'B', 'C'] }\n"
                      "  property DateTimeAxis dateTime: DateTimeAxis {"
                      "    min: new Date(2020, 0, 1); labelFormat: 'yyyy' }\n"
                      "  property int categoryCount: category.count\n"
                      "}\n",
                      QUrl(QStringLiteral("inline.qml")));
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));

    // value<>() gives null when the property holds another type, so the check below covers
    // creation and type together.
    auto *value = root->property("value").value<QValueAxis *>();
    QVERIFY(value);
    QCOMPARE(value->min(), 2.0);
    QCOMPARE(value->max(), 8.0);
    QCOMPARE(value->tickInterval(), 2.0);
    QCOMPARE(value->labelFormat(), QStringLiteral("e"));
    QCOMPARE(value->titleText(), QStringLiteral("Value"));

    auto *category = root->property("category").value<QBarCategoryAxis *>();
    QVERIFY(category);
    QCOMPARE(category->categories(), (QStringList{ "A", "B", "C" }));
    // The count is read through a QML binding, which shows that the property can be used from a
    // document and not just from C++.
    QCOMPARE(root->property("categoryCount").toInt(), 3);

    auto *dateTime = root->property("dateTime").value<QDateTimeAxis *>();
    QVERIFY(dateTime);
    // Months count from 0 in JavaScript and from 1 in QDate, so new Date(2020, 0, 1) is 1 January
    // on both sides.
    QCOMPARE(dateTime->min().date(), QDate(2020, 1, 1));
    QCOMPARE(dateTime->labelFormat(), QStringLiteral("yyyy"));

    QQmlComponent abstract(&engine);
    abstract.setData("import Plotara\nAbstractAxis {}\n", QUrl(QStringLiteral("inline.qml")));
    std::unique_ptr<QObject> refused(abstract.create());
    // The common base type can be named in QML but not instantiated, so create() returns null.
    QVERIFY(!refused);
}

QTEST_MAIN(tst_Axes)
#include "tst_axes.moc"
