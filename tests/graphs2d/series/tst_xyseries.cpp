/*
 * Checks a chart's XY series as a plain data object, without drawing it. The data-driven tests
 * fill a fresh series, attach a recorder after that set-up so that only the edit under test is
 * logged, run the edit, then compare both the resulting state and the exact order of the signals.
 * The edits travel as functions in the rows of the data tables, so one body serves many
 * operations. Later tests tie the series to a view, destroy either side of that tie, and declare
 * the same series in QML. The QML part depends on the type registration done once before the first
 * test.
 */
#include <plotaratest.h>

#include <qgraphsview.h>
#include <qxypoint.h>
#include <qxyseries.h>
#include <qxyseries_p.h>

#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQml/qqmllist.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <functional>
#include <limits>
#include <memory>

using Names = QList<QByteArray>;
using Indexes = QList<qsizetype>;

// The smallest concrete XY series: the base does all the work.
class TestSeries : public QXYSeries
{
    Q_OBJECT

public:
    // QXYSeriesPrivate must be a complete type for this new, which is why the private header is
    // included.
    explicit TestSeries(QObject *parent = nullptr)
        : QXYSeries(*new QXYSeriesPrivate, parent)
    {
    }
    SeriesType type() const override { return SeriesType::Line; }
};

using SeriesEdit = std::function<void(QXYSeries &)>;
// Lets a data row carry an edit as a column, since addColumn() and QFETCH work through the
// meta-type system. The macro specialises a Qt template, so it has to stay outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(SeriesEdit)

namespace {

// Must equal the warning character for character, because ignoreMessage() given a plain string
// compares the whole text.
const char *const NonFinite = "Ignored NaN, Inf, or -Inf value.";
constexpr qreal Inf = std::numeric_limits<qreal>::infinity();
const qreal NaN = std::numeric_limits<qreal>::quiet_NaN();

// Points (0, 0), (1, 10), (2, 20), ...
QList<QPointF> line(int count)
{
    // A longer line extends a shorter one with the same points, so rows can name a result by its
    // count: line(3) with (3, 30) appended is line(4), and line(3) without its last point is
    // line(2).
    QList<QPointF> points;
    for (int i = 0; i < count; ++i)
        points.append(QPointF(i, i * 10));
    return points;
}

} // namespace

// The series base and the XY series as data objects: setters, the value
// rule, point edits and the selection that follows them.
class tst_XYSeries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Qt Test calls the slot with the _data suffix first, then runs the slot of the same name once
    // for each row. Renaming one of a pair means renaming both.
    void baseSettersAnnounceUpdateFirst_data();
    void baseSettersAnnounceUpdateFirst();
    void valuesMultiplierIsClamped_data();
    void valuesMultiplierIsClamped();
    void xySettersAnnounceThemselves();
    void legendDataStoreAlwaysAnnounces();

    void nonFiniteValuesAreRefused_data();
    void nonFiniteValuesAreRefused();
    void insertClampsItsIndex();
    void editsAnnounceWhatChanged_data();
    void editsAnnounceWhatChanged();
    void lookupsByValueUseTheFirstMatch();
    void badIndicesChangeNothing();

    void selectionFollowsEditsAndOperations_data();
    void selectionFollowsEditsAndOperations();

    void viewHandshakeSetsAndClearsTheGraph();
    void destroyedSeriesLeavesTheView();
    void destroyedViewLeavesTheSeries();

    void qmlDeclaresSeriesWithPoints();
    void xySeriesIsNotCreatable();
};

void tst_XYSeries::initTestCase()
{
    // Qt Test runs initTestCase() before the other tests, so the type is known by the time the
    // inline QML imports PlotaraTest. The module name and version here must agree with that
    // import.
    qmlRegisterType<TestSeries>("PlotaraTest", 1, 0, "TestSeries");
}

// The value column is a QVariant so that strings, booleans and numbers can share one test body.
// Each value has to differ from the property's default, or the first set would change nothing and
// announce nothing.
void tst_XYSeries::baseSettersAnnounceUpdateFirst_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("signal");

    QTest::newRow("name")
            << QByteArray("name") << QVariant(QStringLiteral("s")) << QByteArray("nameChanged");
    QTest::newRow("visible")
            << QByteArray("visible") << QVariant(false) << QByteArray("visibleChanged");
    QTest::newRow("selectable") << QByteArray("selectable") << QVariant(true)
                                << QByteArray("selectableChanged");
    QTest::newRow("hoverable") << QByteArray("hoverable") << QVariant(true)
                               << QByteArray("hoverableChanged");
    QTest::newRow("opacity")
            << QByteArray("opacity") << QVariant(0.5) << QByteArray("opacityChanged");
    // The body reads the property back and expects 3.0 unchanged, unlike valuesMultiplier, which
    // is held between 0 and 1.
    QTest::newRow("opacity is not clamped") << QByteArray("opacity") << QVariant(3.0)
                                            << QByteArray("opacityChanged");
    QTest::newRow("valuesMultiplier") << QByteArray("valuesMultiplier") << QVariant(0.25)
                                      << QByteArray("valuesMultiplierChanged");
}

void tst_XYSeries::baseSettersAnnounceUpdateFirst()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, signal);

    TestSeries series;
    PlotaraTest::SignalRecorder recorder(&series);
    // setProperty() returns false for a name that is not a declared property, so a misspelt row
    // fails here instead of creating a dynamic property.
    QVERIFY(series.setProperty(property, value));
    QCOMPARE(series.property(property), value);
    // The comparison is of the whole log, so an additional signal or the reverse order fails as
    // well.
    QCOMPARE(recorder.names(), (Names{ "update", signal }));
    recorder.clear();
    // Setting the value it already has must be silent.
    series.setProperty(property, value);
    QVERIFY(recorder.names().isEmpty());
}

void tst_XYSeries::valuesMultiplierIsClamped_data()
{
    QTest::addColumn<qreal>("value");
    QTest::addColumn<qreal>("stored");
    QTest::newRow("above") << 2.0 << 1.0;
    QTest::newRow("below") << -1.0 << 0.0;
    QTest::newRow("inside") << 0.5 << 0.5;
}

void tst_XYSeries::valuesMultiplierIsClamped()
{
    QFETCH(qreal, value);
    QFETCH(qreal, stored);

    TestSeries series;
    // Starts from a value that no row ends on (1, 0 or 0.5), so each row has to cause a real
    // change. Otherwise a row whose result equalled the starting value would pass even if the
    // setter did nothing.
    series.setValuesMultiplier(0.75);
    series.setValuesMultiplier(value);
    QCOMPARE(series.valuesMultiplier(), stored);
    PlotaraTest::SignalRecorder recorder(&series);
    // Sets the clamped value, not the requested one: after 2.0 was stored as 1.0, setting 1.0 is
    // no change and stays silent.
    series.setValuesMultiplier(stored);
    QVERIFY(recorder.names().isEmpty());
}

// Unlike the base setters, the colours and draggable emit only their own signal. The point
// delegate also emits update, but after its own signal, the reverse of the base order.
void tst_XYSeries::xySettersAnnounceThemselves()
{
    TestSeries series;
    QCOMPARE(series.color(), QColor(Qt::transparent));
    QCOMPARE(series.selectedColor(), QColor(Qt::transparent));
    PlotaraTest::SignalRecorder recorder(&series);

    series.setColor(Qt::red);
    series.setSelectedColor(Qt::blue);
    series.setDraggable(true);
    QCOMPARE(recorder.names(),
             (Names{ "colorChanged", "selectedColorChanged", "draggableChanged" }));

    recorder.clear();
    QQmlEngine engine;
    QQmlComponent delegate(&engine);
    series.setPointDelegate(&delegate);
    QCOMPARE(recorder.names(), (Names{ "pointDelegateChanged", "update" }));

    recorder.clear();
    series.setColor(Qt::red);
    series.setPointDelegate(&delegate);
    series.setDraggable(true);
    QVERIFY(recorder.names().isEmpty());
}

// Storing does not compare with the old entries, so the same list stored twice announces twice.
// Clearing announces only when there was something to clear: the count goes 0, 2, 3.
void tst_XYSeries::legendDataStoreAlwaysAnnounces()
{
    TestSeries series;
    QSignalSpy changed(&series, &QAbstractSeries::legendDataChanged);
    series.clearLegendData();
    QCOMPARE(changed.count(), 0);

    // The first field is what QML reads as color and the last what it reads as label.
    const QList<QLegendData> entries{ { Qt::red, Qt::black, QStringLiteral("a") } };
    series.storeLegendData(entries);
    series.storeLegendData(entries);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(series.legendData(), entries);

    series.clearLegendData();
    QCOMPARE(changed.count(), 3);
    QVERIFY(series.legendData().isEmpty());
}

void tst_XYSeries::nonFiniteValuesAreRefused_data()
{
    QTest::addColumn<SeriesEdit>("edit");
    QTest::addColumn<int>("warnings");

    QTest::newRow("append NaN x") << SeriesEdit([](QXYSeries &s) { s.append(NaN, 1); }) << 1;
    QTest::newRow("append Inf y")
            << SeriesEdit([](QXYSeries &s) { s.append(QPointF(1, Inf)); }) << 1;
    // Both points are bad and each is refused on its own, hence two warnings from one call.
    QTest::newRow("append list, each point")
            << SeriesEdit([](QXYSeries &s) { s.append({ QPointF(NaN, 0), QPointF(0, -Inf) }); })
            << 2;
    QTest::newRow("insert") << SeriesEdit([](QXYSeries &s) { s.insert(1, QPointF(-Inf, 0)); }) << 1;
    QTest::newRow("replace index") << SeriesEdit([](QXYSeries &s) { s.replace(1, NaN, NaN); }) << 1;
    // The old point (1, 10) is present in line(3), so the refusal comes from the new value and not
    // from a failed lookup.
    QTest::newRow("replace point")
            << SeriesEdit([](QXYSeries &s) { s.replace(QPointF(1, 10), QPointF(Inf, 0)); }) << 1;
    // One bad point refuses the whole list: (0, 0) is valid, yet the old three points stay and
    // pointsReplaced is not emitted.
    QTest::newRow("replace list")
            << SeriesEdit([](QXYSeries &s) {
                   s.replace(QList<QPointF>{ QPointF(0, 0), QPointF(NaN, 1) });
               })
            << 1;
}

void tst_XYSeries::nonFiniteValuesAreRefused()
{
    QFETCH(SeriesEdit, edit);
    QFETCH(int, warnings);

    TestSeries series;
    series.append(line(3));
    PlotaraTest::SignalRecorder recorder(&series);
    // Each call expects one message and has to come before the edit. An expected message that
    // never arrives fails the test, so too few warnings are caught.
    for (int i = 0; i < warnings; ++i)
        QTest::ignoreMessage(QtWarningMsg, NonFinite);
    edit(series);
    QCOMPARE(series.points(), line(3));
    QVERIFY(recorder.names().isEmpty());
}

void tst_XYSeries::insertClampsItsIndex()
{
    TestSeries series;
    series.append(line(3));
    QSignalSpy added(&series, &QXYSeries::pointAdded);
    series.insert(-5, QPointF(-1, -1));
    QCOMPARE(series.at(0), QPointF(-1, -1));
    // The count is 4 after the first insert, so the requested index 14 is lowered to 4, which
    // appends.
    series.insert(series.count() + 10, QPointF(9, 9));
    QCOMPARE(series.at(4), QPointF(9, 9));
    // The signal carries the clamped index, 0 for the requested -5, so a listener can use it
    // directly with at().
    QCOMPARE(added.at(0).at(0).value<qsizetype>(), 0);
    QCOMPARE(added.at(1).at(0).value<qsizetype>(), 4);
}

// The rows edit line(3) with nothing selected, so no selection signals are expected here; those
// belong to the selection table further down.
void tst_XYSeries::editsAnnounceWhatChanged_data()
{
    QTest::addColumn<SeriesEdit>("edit");
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<Names>("emitted");

    QTest::newRow("append") << SeriesEdit([](QXYSeries &s) { s.append(3, 30); }) << line(4)
                            << Names{ "pointAdded" };
    // A list is appended point by point, with one pointAdded for each, whereas replacing by a list
    // below gives a single pointsReplaced.
    QTest::newRow("append list")
            << SeriesEdit([](QXYSeries &s) {
                   s << QList<QPointF>{ QPointF(3, 30), QPointF(4, 40) };
               })
            << line(5) << Names{ "pointAdded", "pointAdded" };
    // The four numbers are the old x and y followed by the new x and y.
    QTest::newRow("replace by value")
            << SeriesEdit([](QXYSeries &s) { s.replace(1, 10, 1, 11); })
            << QList<QPointF>{ { 0, 0 }, { 1, 11 }, { 2, 20 } } << Names{ "pointReplaced" };
    QTest::newRow("replace list")
            << SeriesEdit([](QXYSeries &s) { s.replace(line(5)); }) << line(5)
            << Names{ "pointsReplaced" };
    QTest::newRow("remove by value") << SeriesEdit([](QXYSeries &s) { s.remove(2, 20); }) << line(2)
                                     << Names{ "pointRemoved" };
    QTest::newRow("remove absent value") << SeriesEdit([](QXYSeries &s) { s.remove(5, 5); })
                                         << line(3) << Names{};
    // The arguments are a first index and a count: 1 and 2 remove the points 1 and 2 and leave (0,
    // 0).
    QTest::newRow("removeMultiple") << SeriesEdit([](QXYSeries &s) { s.removeMultiple(1, 2); })
                                    << line(1) << Names{ "pointsRemoved" };
    QTest::newRow("removeMultiple of none")
            << SeriesEdit([](QXYSeries &s) { s.removeMultiple(1, 0); }) << line(3) << Names{};
    QTest::newRow("clear") << SeriesEdit([](QXYSeries &s) { s.clear(); }) << QList<QPointF>()
                           << Names{ "pointsRemoved" };
    // take() reports through its result whether the point was found and emits nothing. A failing
    // QVERIFY returns from the lambda only; the failure is still recorded while the test body goes
    // on to its comparisons.
    QTest::newRow("take is silent")
            << SeriesEdit([](QXYSeries &s) { QVERIFY(s.take(QPointF(1, 10))); })
            << QList<QPointF>{ { 0, 0 }, { 2, 20 } } << Names{};
}

void tst_XYSeries::editsAnnounceWhatChanged()
{
    QFETCH(SeriesEdit, edit);
    QFETCH(QList<QPointF>, points);
    QFETCH(Names, emitted);

    TestSeries series;
    series.append(line(3));
    PlotaraTest::SignalRecorder recorder(&series);
    edit(series);
    QCOMPARE(series.points(), points);
    QCOMPARE(recorder.names(), emitted);
}

void tst_XYSeries::lookupsByValueUseTheFirstMatch()
{
    TestSeries series;
    series.append({ QPointF(1, 1), QPointF(2, 2), QPointF(1, 1) });
    QCOMPARE(series.find(QPointF(1, 1)), 0);
    // The lookup tolerates tiny differences, here 1e-13 in y, as the == of QPointF does.
    QCOMPARE(series.find(QPointF(1, 1.0000000000001)), 0);
    QCOMPARE(series.find(QPointF(3, 3)), -1);
    // Only the first of the two equal points goes, so the other (1, 1) stays behind (2, 2).
    series.remove(QPointF(1, 1));
    QCOMPARE(series.points(), (QList<QPointF>{ QPointF(2, 2), QPointF(1, 1) }));
    QVERIFY(!series.take(QPointF(7, 7)));

    TestSeries empty;
    PlotaraTest::SignalRecorder recorder(&empty);
    empty.clear();
    QVERIFY(recorder.names().isEmpty());
}

void tst_XYSeries::badIndicesChangeNothing()
{
    TestSeries series;
    series.append(line(3));
    // Selected before the recorder exists, so this selection is not logged and the log must stay
    // empty to the end.
    series.selectPoint(2);
    PlotaraTest::SignalRecorder recorder(&series);
    series.replace(3, QPointF(1, 1));
    series.replace(-1, 1, 1);
    series.remove(qsizetype(3));
    series.remove(qsizetype(-1));
    // The range starts at a valid index but covers 2 and 3, and the last index is 2. It is refused
    // as a whole, not shortened to the point that exists.
    series.removeMultiple(2, 2);
    series.removeMultiple(-1, 2);
    series.selectPoint(3);
    series.deselectPoint(-1);
    QCOMPARE(series.points(), line(3));
    QCOMPARE(series.selectedPoints(), Indexes{ 2 });
    QVERIFY(recorder.names().isEmpty());
    // An index out of range yields (0, 0), which here equals the real first point, so callers
    // cannot detect a bad index from the result.
    QCOMPARE(series.at(3), QPointF());
    QCOMPARE(series.at(-1), QPointF());
}

// The rows start from line(6), so the valid indices are 0 to 5. The selection is a list of indices
// that must keep naming the same points when points before them come or go, and it is announced
// only if the list changes.
void tst_XYSeries::selectionFollowsEditsAndOperations_data()
{
    QTest::addColumn<Indexes>("selected");
    QTest::addColumn<SeriesEdit>("edit");
    QTest::addColumn<Indexes>("expected");
    QTest::addColumn<Names>("emitted");

    // update() comes from inside selectedPointsChanged() (the series' own
    // connection, made before the recorder's), so it is logged first.
    const Names moved{ "update", "selectedPointsChanged" };
    // Removes the points 2 and 3. The selected 3 is dropped and the selected 5 moves down by two,
    // so the 3 in the result is the former 5.
    QTest::newRow("removeMultiple drops and lowers")
            << Indexes{ 0, 3, 5 } << SeriesEdit([](QXYSeries &s) { s.removeMultiple(2, 2); })
            << Indexes{ 0, 3 } << Names{ "pointsRemoved" } + moved;
    QTest::newRow("removeMultiple before nothing selected")
            << Indexes{ 0, 1 } << SeriesEdit([](QXYSeries &s) { s.removeMultiple(2, 2); })
            << Indexes{ 0, 1 } << Names{ "pointsRemoved" };
    // Inserting exactly at a selected index pushes that point back, so the selection moves from 2
    // to 3.
    QTest::newRow("insert raises") << Indexes{ 2 }
                                   << SeriesEdit([](QXYSeries &s) { s.insert(2, QPointF(9, 9)); })
                                   << Indexes{ 3 } << Names{ "pointAdded" } + moved;
    QTest::newRow("insert after the selection")
            << Indexes{ 1 } << SeriesEdit([](QXYSeries &s) { s.insert(2, QPointF(9, 9)); })
            << Indexes{ 1 } << Names{ "pointAdded" };
    QTest::newRow("remove renumbers later points")
            << Indexes{ 4 } << SeriesEdit([](QXYSeries &s) { s.remove(qsizetype(1)); })
            << Indexes{ 3 } << Names{ "pointRemoved" } + moved;
    QTest::newRow("remove drops the removed point")
            << Indexes{ 1, 5 } << SeriesEdit([](QXYSeries &s) { s.remove(qsizetype(5)); })
            << Indexes{ 1 } << Names{ "pointRemoved" } + moved;
    QTest::newRow("remove after the selection")
            << Indexes{ 0 } << SeriesEdit([](QXYSeries &s) { s.remove(qsizetype(1)); })
            << Indexes{ 0 } << Names{ "pointRemoved" };
    // The new list ends at index 2: 1 still exists and stays selected, 4 does not and is dropped.
    QTest::newRow("replace list drops indices past its end")
            << Indexes{ 1, 4 } << SeriesEdit([](QXYSeries &s) { s.replace(line(3)); })
            << Indexes{ 1 } << Names{ "pointsReplaced" } + moved;
    QTest::newRow("replace list keeps what still exists")
            << Indexes{ 1, 4 } << SeriesEdit([](QXYSeries &s) { s.replace(line(8)); })
            << Indexes{ 1, 4 } << Names{ "pointsReplaced" };
    // Point 2 becomes (5, 5) and stays selected, because the selection holds indices and not
    // values.
    QTest::newRow("replace one point") << Indexes{ 2 }
                                       << SeriesEdit([](QXYSeries &s) { s.replace(2, 5, 5); })
                                       << Indexes{ 2 } << Names{ "pointReplaced" };
    // The selection moves from 3 to 2 without any signal, so code that keeps its own copy of the
    // selection has to read it again after take().
    QTest::newRow("take renumbers silently")
            << Indexes{ 3 } << SeriesEdit([](QXYSeries &s) { s.take(QPointF(1, 10)); })
            << Indexes{ 2 } << Names{};
    QTest::newRow("clear") << Indexes{ 0, 5 } << SeriesEdit([](QXYSeries &s) { s.clear(); })
                           << Indexes{} << Names{ "pointsRemoved" } + moved;

    // Selection operations announce at most once, whatever they do.
    QTest::newRow("toggle twice")
            << Indexes{} << SeriesEdit([](QXYSeries &s) { s.toggleSelection({ 2, 2 }); })
            << Indexes{} << moved;
    // Each listed index flips on its own: 1 leaves and 3 joins. In the row above, 2 joins and
    // leaves again, which is announced although the selection ends as it began.
    QTest::newRow("toggle")
            << Indexes{ 1 } << SeriesEdit([](QXYSeries &s) { s.toggleSelection({ 1, 3 }); })
            << Indexes{ 3 } << moved;
    // 6 is one past the last index and -1 lies before the first; both are ignored.
    QTest::newRow("toggle outside")
            << Indexes{} << SeriesEdit([](QXYSeries &s) { s.toggleSelection({ 6, -1 }); })
            << Indexes{} << Names{};
    // The result is in ascending order even though 2 was selected beforehand.
    QTest::newRow("select all")
            << Indexes{ 2 } << SeriesEdit([](QXYSeries &s) { s.selectAllPoints(); })
            << Indexes{ 0, 1, 2, 3, 4, 5 } << moved;
    QTest::newRow("deselect all")
            << Indexes{ 2, 4 } << SeriesEdit([](QXYSeries &s) { s.deselectAllPoints(); })
            << Indexes{} << moved;
    QTest::newRow("deselect all of none")
            << Indexes{} << SeriesEdit([](QXYSeries &s) { s.deselectAllPoints(); }) << Indexes{}
            << Names{};
    // 1 is already selected and 9 does not exist, so only 2 joins, with one announcement for the
    // call.
    QTest::newRow("select points")
            << Indexes{ 1 } << SeriesEdit([](QXYSeries &s) { s.selectPoints({ 1, 2, 9 }); })
            << Indexes{ 1, 2 } << moved;
    QTest::newRow("select selected")
            << Indexes{ 1 } << SeriesEdit([](QXYSeries &s) { s.selectPoint(1); }) << Indexes{ 1 }
            << Names{};
    QTest::newRow("deselect points")
            << Indexes{ 1, 2 } << SeriesEdit([](QXYSeries &s) { s.deselectPoints({ 2, 3 }); })
            << Indexes{ 1 } << moved;
    QTest::newRow("set selected")
            << Indexes{} << SeriesEdit([](QXYSeries &s) { s.setPointSelected(5, true); })
            << Indexes{ 5 } << moved;
}

void tst_XYSeries::selectionFollowsEditsAndOperations()
{
    QFETCH(Indexes, selected);
    QFETCH(SeriesEdit, edit);
    QFETCH(Indexes, expected);
    QFETCH(Names, emitted);

    TestSeries series;
    series.append(line(6));
    // Has to come after the append, since indices without a point are ignored, and before the
    // recorder, so that the log holds only what the edit emits.
    series.selectPoints(selected);
    PlotaraTest::SignalRecorder recorder(&series);
    edit(series);
    QCOMPARE(series.selectedPoints(), expected);
    QCOMPARE(recorder.names(), emitted);
    // The lookup for a single point must agree with the list.
    for (qsizetype index : expected)
        QVERIFY(series.isPointSelected(index));
}

// Membership is kept on both sides, as graph() in the series and as the list in the view, so each
// step checks both.
void tst_XYSeries::viewHandshakeSetsAndClearsTheGraph()
{
    QGraphsView view;
    TestSeries series;
    view.addSeries(&series);
    QCOMPARE(series.graph(), &view);
    QVERIFY(view.hasSeries(&series));

    view.removeSeries(&series);
    QCOMPARE(series.graph(), nullptr);
    QVERIFY(!view.hasSeries(&series));

    // Adding to a second view takes the series out of the first.
    QGraphsView other;
    view.addSeries(&series);
    // At the end of the test this view is destroyed first while it still holds the series, so the
    // clean-up relies on a view letting go of its series.
    other.addSeries(&series);
    QCOMPARE(series.graph(), &other);
    QVERIFY(!view.hasSeries(&series));
    QVERIFY(other.hasSeries(&series));
}

void tst_XYSeries::destroyedSeriesLeavesTheView()
{
    QGraphsView view;
    auto *series = new TestSeries;
    view.addSeries(series);
    // Turns null when the series is deleted, so the last check passes a null pointer to
    // hasSeries(), which must answer false.
    QPointer<TestSeries> watch(series);
    delete series;
    QVERIFY(!watch);
    // Counts the view's own list through its QML property, which would reveal a dangling entry
    // left behind.
    QCOMPARE(QQmlListReference(&view, "seriesList").count(), 0);
    QVERIFY(!view.hasSeries(watch));
}

// The series lives on the stack and outlives the view, so the view must neither delete it nor stay
// registered as its graph.
void tst_XYSeries::destroyedViewLeavesTheSeries()
{
    TestSeries series;
    {
        QGraphsView view;
        view.addSeries(&series);
    }
    QCOMPARE(series.graph(), nullptr);
    // Nothing refers to the destroyed view any more.
    series.setName(QStringLiteral("still fine"));
    series.append(1, 1);
}

void tst_XYSeries::qmlDeclaresSeriesWithPoints()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\n"
                      "import Plotara\n"
                      "import PlotaraTest\n"
                      "GraphsView {\n"
                      "  axisX: ValueAxis { max: 4 }\n"
                      "  axisY: ValueAxis { max: 40 }\n"
                      "  TestSeries {\n"
                      "    objectName: 'series'; name: 'First'; color: 'red'\n"
                      "    selectable: true\n"
                      "    XYPoint { x: 1; y: 10 }\n"
                      "    XYPoint { x: 2; y: 25 }\n"
                      "    XYPoint { x: 3; y: 5 }\n"
                      "    Component.onCompleted: selectPoint(1)\n"
                      "  }\n"
                      "  property int seriesCount: seriesList.length\n"
                      "  function secondPoint() { return seriesList[0].at(1) }\n"
                      "  property int selectedCount: seriesList[0].selectedPoints.length\n"
                      "}\n",
                      QUrl(QStringLiteral("inline.qml")));
    // The caller owns what create() returns. Declared after the engine, the root is destroyed
    // before it.
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *view = qobject_cast<QGraphsView *>(root.get());
    QVERIFY(view);
    auto *series = root->findChild<TestSeries *>(QStringLiteral("series"));
    QVERIFY(series);
    QCOMPARE(series->graph(), view);
    QVERIFY(series->hasLoaded());
    QCOMPARE(series->name(), QStringLiteral("First"));
    QCOMPARE(series->color(), QColor(Qt::red));
    QCOMPARE(series->points(), (QList<QPointF>{ { 1, 10 }, { 2, 25 }, { 3, 5 } }));
    // Component.onCompleted selected point 1, and selecting an index without a point does nothing.
    // This therefore also shows that the XYPoint children had joined the series before that
    // handler ran.
    QCOMPARE(series->selectedPoints(), Indexes{ 1 });
    QCOMPARE(root->property("seriesCount").toInt(), 1);
    QVariant second;
    // A QML function without a declared return type hands back a QVariant, so the return argument
    // must be one too.
    QVERIFY(QMetaObject::invokeMethod(root.get(), "secondPoint", Q_RETURN_ARG(QVariant, second)));
    QCOMPARE(second.toPointF(), QPointF(2, 25));
    QCOMPARE(root->property("selectedCount").toInt(), 1);
    // ValueAxis is declared the same way twice; the orientation follows from the property it is
    // assigned to.
    QCOMPARE(view->axisX()->orientation(), Qt::Horizontal);
    QCOMPARE(view->axisY()->orientation(), Qt::Vertical);

    series->storeLegendData({ { Qt::red, Qt::black, QStringLiteral("First") } });
    QQmlComponent reader(&engine);
    reader.setData("import QtQuick\nQtObject { property var series; "
                   "property string label: series.legendData[0].label; "
                   "property color color: series.legendData[0].color }\n",
                   QUrl(QStringLiteral("reader.qml")));
    QVERIFY2(reader.isReady(), qPrintable(reader.errorString()));
    // The label and color bindings are evaluated during creation and read series.legendData[0], so
    // the series must be set as an initial property and its legend data stored beforehand.
    std::unique_ptr<QObject> legend(reader.createWithInitialProperties(
            { { QStringLiteral("series"), QVariant::fromValue<QObject *>(series) } }));
    QVERIFY2(legend, qPrintable(reader.errorString()));
    QCOMPARE(legend->property("label").toString(), QStringLiteral("First"));
    QCOMPARE(legend->property("color").value<QColor>(), QColor(Qt::red));
}

// The type can be named in QML but not instantiated: create() returns null and the reason is found
// in the component's error text.
void tst_XYSeries::xySeriesIsNotCreatable()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import Plotara\nXYSeries {}\n", QUrl(QStringLiteral("inline.qml")));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY(!object);
    const QString errors = component.errorString();
    QVERIFY2(errors.contains(QStringLiteral("XYSeries is an abstract base class.")),
             qPrintable(errors));
}

// Supplies main() with the application object that the views and QML need. The moc include after
// it is required because classes with Q_OBJECT are defined in this source file and not in a
// header.
QTEST_MAIN(tst_XYSeries)
#include "tst_xyseries.moc"
