/*
 * Runs data-driven tests that hand XY, area, bar and pie series bad numbers, indices, pointers and
 * deletions. Each _data function pairs a lambda that does the damage with the list of warnings it
 * should cause, and the test function of the same name passes a QML source to the shared stage.
 * The QML gives its objects an objectName, which the small lookup helpers and the lambdas use to
 * reach them. The lambdas check what is left in the object, and many call stage.exercise() between
 * two changes so that the state in between is used too.
 */
#include "badinput.h"

#include <qareaseries.h>
#include <qbarseries.h>
#include <qbarset.h>
#include <qgraphsview.h>
#include <qlineseries.h>
#include <qpieseries.h>
#include <qpieslice.h>
#include <qscatterseries.h>
#include <qsplineseries.h>
#include <qvalueaxis.h>
#include <qxyseries.h>

#include <QtQml/qqmlcomponent.h>
#include <QtTest/qtest.h>

#include <cfloat>

using namespace BadInput;

namespace {

// NaN compares unequal even to itself, so rows check that an old value was kept or that a range
// test holds, and do not compare with NaN.
constexpr qreal NaN = std::numeric_limits<qreal>::quiet_NaN();
constexpr qreal Inf = std::numeric_limits<qreal>::infinity();

// The same points that xyView() declares in QML. Rows compare the series with this list to show
// that nothing changed, so the two must be edited together.
const QList<QPointF> FourPoints = { { 1, 1 }, { 3, 5 }, { 6, 2 }, { 9, 8 } };

// The kind is pasted in as the QML type name, so it must name a type that takes XYPoint children
// and the selectable, hoverable and draggable properties. Both axes end at 10, which pixelOf()
// relies on.
QByteArray xyView(const QByteArray &kind)
{
    return "import QtQuick\nimport Plotara\n"
           "GraphsView {\n"
           "    width: 400; height: 300\n"
           "    theme: GraphsTheme {}\n"
           "    axisX: ValueAxis { objectName: 'x'; max: 10 }\n"
           "    axisY: ValueAxis { objectName: 'y'; max: 10 }\n"
           "    " + kind + " {\n"
           "        objectName: 'series'; selectable: true; hoverable: true; draggable: true\n"
           "        XYPoint { x: 1; y: 1 } XYPoint { x: 3; y: 5 }\n"
           "        XYPoint { x: 6; y: 2 } XYPoint { x: 9; y: 8 }\n"
           "    }\n"
           "}\n";
}

// Each boundary has points at x 0, 5 and 10, with the upper one above the lower one throughout. At
// x 5 the filled band runs from 3 to 9, which is why rows aim the pointer at (5, 5) and (5, 6).
const QByteArray AreaView = "import QtQuick\nimport Plotara\n"
                            "GraphsView {\n"
                            "    width: 400; height: 300\n"
                            "    theme: GraphsTheme {}\n"
                            "    axisX: ValueAxis { max: 10 }\n"
                            "    axisY: ValueAxis { max: 10 }\n"
                            "    AreaSeries {\n"
                            "        objectName: 'area'; selectable: true; hoverable: true\n"
                            "        upperSeries: LineSeries { objectName: 'upper'\n"
                            "            XYPoint { x: 0; y: 6 } XYPoint { x: 5; y: 9 }\n"
                            "            XYPoint { x: 10; y: 7 } }\n"
                            "        lowerSeries: LineSeries { objectName: 'lower'\n"
                            "            XYPoint { x: 0; y: 1 } XYPoint { x: 5; y: 3 }\n"
                            "            XYPoint { x: 10; y: 2 } }\n"
                            "    }\n"
                            "}\n";

// Two sets of three values each: 2 is the first index past the sets of the series, and 3 the first
// past the values of a set. Rows use these as near misses.
const QByteArray BarView = "import QtQuick\nimport Plotara\n"
                           "GraphsView {\n"
                           "    width: 400; height: 300\n"
                           "    theme: GraphsTheme {}\n"
                           "    axisX: BarCategoryAxis { categories: ['A', 'B', 'C'] }\n"
                           "    axisY: ValueAxis { max: 10 }\n"
                           "    BarSeries {\n"
                           "        objectName: 'series'; selectable: true; hoverable: true\n"
                           "        labelsVisible: true\n"
                           "        BarSet { objectName: 'first'; values: [1, 2, 3] }\n"
                           "        BarSet { objectName: 'second'; values: [4, 5, 6] }\n"
                           "    }\n"
                           "}\n";

// The values 1, 2 and 3 add up to 6, and rows compute sums from them. Only the first slice has an
// objectName; the others are reached by index. Each slice has a different label or explode
// setting, so the row changes meet all three layouts.
const QByteArray PieView = "import QtQuick\nimport Plotara\n"
                           "GraphsView {\n"
                           "    width: 400; height: 300\n"
                           "    theme: GraphsTheme {}\n"
                           "    PieSeries {\n"
                           "        objectName: 'series'\n"
                           "        PieSlice { objectName: 'first'; label: 'one'; value: 1\n"
                           "                   labelVisible: true }\n"
                           "        PieSlice { label: 'two'; value: 2; labelVisible: true\n"
                           "                   exploded: true }\n"
                           "        PieSlice { label: 'three'; value: 3; labelVisible: true\n"
                           "                   labelPosition: PieSlice.LabelPosition.InsideNormal }\n"
                           "    }\n"
                           "}\n";

// Looks for the base class, so that the same row can run on line, spline and scatter series.
QXYSeries *xyOf(QGraphsView *view)
{
    return find<QXYSeries>(view, "series");
}

QBarSeries *barsOf(QGraphsView *view)
{
    return find<QBarSeries>(view, "series");
}

QPieSeries *pieOf(QGraphsView *view)
{
    return find<QPieSeries>(view, "series");
}

// The area goes by its own name, "area", and its boundaries are named "upper" and "lower".
QAreaSeries *areaOf(QGraphsView *view)
{
    return find<QAreaSeries>(view, "area");
}

// Reads the set through count() and at(), so that a whole set can be compared with a plain list in
// one check.
QList<qreal> valuesOf(const QBarSet *set)
{
    QList<qreal> values;
    for (qsizetype i = 0; i < set->count(); ++i)
        values.append(set->at(i));
    return values;
}

// A press on a point (in value coordinates) of the view's value axes.
QPointF pixelOf(QGraphsView *view, QPointF value)
{
    // Assumes that both axes run from 0 to 10, so it does not fit a view whose ranges a row has
    // changed, or the category axis of BarView. Pixel y grows downwards, so y is measured up from
    // the bottom edge: (5, 5) gives the centre of the plot area and (0, 0) its bottom left corner.
    const QRectF area = view->plotAreaRect();
    return QPointF(area.left() + value.x() / 10 * area.width(),
                   area.bottom() - value.y() / 10 * area.height());
}

} // namespace

// Bad input to every 2D series, its sets and slices, in a shown view: each
// row ends in its documented warnings or in nothing, and the view is drawn
// and used afterwards.
class tst_BadSeries2D : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once before the first test, and init() before every data row.
    void initTestCase();
    void init();
    // Qt Test pairs a test with its rows by name: the slot with the _data suffix runs first and
    // fills the table for the slot without it.
    void xySeries_data();
    void xySeries();
    void areaSeries_data();
    void areaSeries();
    void barSet_data();
    void barSet();
    void barSeries_data();
    void barSeries();
    void pieSeries_data();
    void pieSeries();
    void pieSlice_data();
    void pieSlice();

private:

    // Shared by all rows. It is created in initTestCase(), when the application object already
    // exists, and goes away with the test object.
    std::unique_ptr<Stage> m_stage;
};

void tst_BadSeries2D::initTestCase()
{
    m_stage = std::make_unique<Stage>();
    // A failed check in initTestCase() makes Qt Test skip the test functions, so no row runs on a
    // stage that is not ready.
    QVERIFY(m_stage->isReady());
}

void tst_BadSeries2D::init()
{
    // Called here and not in initTestCase(), so that it is applied again for each data row.
    failOnUndocumentedWarnings();
}

void tst_BadSeries2D::xySeries_data()
{
    // Cells are streamed in column order, so this column must be added before the shared ones:
    // kind, then action, then warnings.
    QTest::addColumn<QByteArray>("kind");
    addColumns();

    // The rows are held in a list first, because each of them is added once for every kind of
    // series at the end of the function.
    struct Row
    {
        const char *name;
        Action action;
        QList<QByteArray> warnings;
    };
    const QList<Row> rows = {
        { "NaN and infinite values", [](Stage &stage, QGraphsView *view) {
              QXYSeries *series = xyOf(view);
              // Six calls with a coordinate that is not finite, in x, in y or in both. Each must
              // be refused with one warning, hence the six entries below.
              series->append(NaN, 1);
              series->append(QPointF(1, -Inf));
              series->insert(1, QPointF(Inf, 0));
              series->replace(1, NaN, NaN);
              series->replace(QPointF(3, 5), QPointF(3, Inf));
              // A replacement list with a single bad point is refused as a whole: the finite (0,
              // 0) is not taken over either, and the old four points stay.
              series->replace(QList<QPointF>{ { 0, 0 }, { NaN, 1 } });
              QCOMPARE(series->points(), FourPoints);
          }, { NotFinite, NotFinite, NotFinite, NotFinite, NotFinite, NotFinite } },
        { "list with a NaN", [](Stage &stage, QGraphsView *view) {
              QXYSeries *series = xyOf(view);
              // Appending a list drops only the bad point, unlike replacing with one. Two of the
              // three points are added, so the count goes from 4 to 6 and (9.8, 3) ends up at
              // index 5, with one warning.
              series->append(QList<QPointF>{ { 9.5, 1 }, { NaN, 2 }, { 9.8, 3 } });
              QCOMPARE(series->count(), 6);
              QCOMPARE(series->at(5), QPointF(9.8, 3));
          }, { NotFinite } },
        { "indices outside the list", [](Stage &stage, QGraphsView *view) {
              QXYSeries *series = xyOf(view);
              // With four points, -1 and 4 are the nearest misses on either side. Reading there
              // gives a default point, and writing or removing there does nothing.
              for (qsizetype index : { qsizetype(-1), qsizetype(4), Huge, HugeNegative }) {
                  series->replace(index, QPointF(5, 5));
                  series->remove(index);
                  QCOMPARE(series->at(index), QPointF());
              }
              // A range that does not fit is ignored and not cut to size: (2, 5) would need the
              // indices 2 to 6, but the list ends at 3, so the points at 2 and 3 stay as well.
              series->removeMultiple(-1, 2);
              series->removeMultiple(2, 5);
              series->removeMultiple(Huge, 2);
              series->removeMultiple(1, Huge);
              series->removeMultiple(HugeNegative, Huge);
              series->removeMultiple(0, HugeNegative);
              QCOMPARE(series->points(), FourPoints);
              // Insertion does clamp its index. The negative one lands at the front and the huge
              // one at the end, which is index 5 once both points are in.
              series->insert(HugeNegative, QPointF(0, 0));
              series->insert(Huge, QPointF(10, 10));
              QCOMPARE(series->at(0), QPointF(0, 0));
              QCOMPARE(series->at(5), QPointF(10, 10));
          }, {} },
        { "selection outside the list", [](Stage &stage, QGraphsView *view) {
              QXYSeries *series = xyOf(view);
              series->selectPoint(-1);
              series->selectPoint(Huge);
              series->setPointSelected(HugeNegative, true);
              series->selectPoints({ -1, 4, Huge, HugeNegative });
              // Index 2 is toggled twice and so ends up unselected, and -7 is ignored. If
              // duplicates were merged first, point 2 would stay selected and the check below
              // would fail.
              series->toggleSelection({ 2, 2, -7 });
              series->deselectPoints({ Huge });
              QVERIFY(series->selectedPoints().isEmpty());
              QVERIFY(!series->isPointSelected(Huge));
          }, {} },
        { "empty lists", [](Stage &stage, QGraphsView *view) {
              QXYSeries *series = xyOf(view);
              series->append(QList<QPointF>());
              series->selectPoints({});
              series->toggleSelection({});
              QCOMPARE(series->points(), FourPoints);
              // The last point is selected before the list is emptied, so that the selection has
              // an index that must go away together with its point.
              series->selectPoint(3);
              series->replace(QList<QPointF>());
              QCOMPARE(series->count(), 0);
              QVERIFY(series->selectedPoints().isEmpty());
          }, {} },
        { "duplicated points", [](Stage &stage, QGraphsView *view) {
              QXYSeries *series = xyOf(view);
              // With 500 equal points, find() must give the first index. Removing and taking by
              // value each drop a single match, not all of them: 500 - 2 = 498.
              series->replace(QList<QPointF>(500, QPointF(5, 5)));
              QCOMPARE(series->find(QPointF(5, 5)), 0);
              series->remove(QPointF(5, 5));
              QVERIFY(series->take(QPointF(5, 5)));
              QCOMPARE(series->count(), 498);
          }, {} },
        { "huge finite values", [](Stage &stage, QGraphsView *view) {
              QXYSeries *series = xyOf(view);
              // These values are finite, so they are accepted without a warning and the count
              // becomes 4 + 3 = 7. The distance between -DBL_MAX and DBL_MAX overflows to
              // infinity, though, so any span computed from them does too.
              series->append(DBL_MAX, -DBL_MAX);
              series->append(-DBL_MAX, DBL_MAX);
              series->append(DBL_MIN, DBL_MAX);
              QCOMPARE(series->count(), 7);
          }, {} },
        { "one point", [](Stage &stage, QGraphsView *view) {
              QXYSeries *series = xyOf(view);
              // A single point leaves no segment to draw between two points.
              series->replace(QList<QPointF>{ { 5, 5 } });
              QCOMPARE(series->count(), 1);
          }, {} },
        { "axes with a zero, reversed or unbounded range", [](Stage &stage, QGraphsView *view) {
              auto *x = find<QValueAxis>(view, "x");
              auto *y = find<QValueAxis>(view, "y");
              // The new minimum lies above the maximum of 10. The maximum must follow it to 20,
              // which leaves a range of zero length.
              x->setMin(20);
              QCOMPARE(x->max(), 20.0);
              // Both ends are finite, but maximum minus minimum overflows to infinity.
              y->setRange(-DBL_MAX, DBL_MAX);
          }, {} },
        { "stroke, opacity and multiplier not finite", [](Stage &stage, QGraphsView *view) {
              QXYSeries *series = xyOf(view);
              // Set by name through the meta-object, since the pointer is a QXYSeries for all
              // three kinds. On a type without such a property, setProperty() just adds a dynamic
              // one.
              series->setProperty("width", NaN);
              series->setProperty("width", -Inf);
              // 0x38 is none of the named Qt::PenCapStyle values.
              series->setProperty("capStyle", QVariant::fromValue(Qt::PenCapStyle(0x38)));
              series->setOpacity(NaN);
              series->setValuesMultiplier(NaN);
              // Every ordered comparison with NaN is false, so this fails for a stored NaN as well
              // as for a value outside 0 to 1.
              QVERIFY(series->valuesMultiplier() >= 0 && series->valuesMultiplier() <= 1);
          }, {} },
        { "point delegate deleted while in use", [](Stage &stage, QGraphsView *view) {
              QXYSeries *series = xyOf(view);
              QQmlComponent *delegate = stage.component(
                      "import QtQuick\nRectangle { width: 8; height: 8; color: 'red' }\n");
              series->setPointDelegate(delegate);
              // Exercised with the delegate set, so that it has been in use by the time it is
              // deleted. The series must then report null and not keep the old pointer.
              stage.exercise(view);
              delete delegate;
              QCOMPARE(series->pointDelegate(), nullptr);
          }, {} },
        { "point delegate that makes no item", [](Stage &stage, QGraphsView *view) {
              QXYSeries *series = xyOf(view);
              // QtObject is not an Item, so the component creates an object that cannot be placed
              // in the scene.
              series->setPointDelegate(
                      stage.component("import QtQml\nQtObject {}\n"));
          }, {} },
        { "series deleted while hovered", [](Stage &stage, QGraphsView *view) {
              QXYSeries *series = xyOf(view);
              // Hovers a point first and then (4.5, 3.5), the middle of the straight segment from
              // (3, 5) to (6, 2), so that both a point and a line have been under the pointer
              // before the series goes.
              PlotaraTest::hover(view, pixelOf(view, QPointF(3, 5)));
              PlotaraTest::hover(view, pixelOf(view, QPointF(4.5, 3.5)));
              delete series;
              QVERIFY(!view->hasSeries(series));
          }, {} },
        { "series deleted while dragged", [](Stage &stage, QGraphsView *view) {
              QXYSeries *series = xyOf(view);
              // The press lands on the second point and the move starts the drag. The later move
              // and the release reach the view when the series is already gone.
              PlotaraTest::mousePress(view, pixelOf(view, QPointF(3, 5)));
              PlotaraTest::mouseMove(view, pixelOf(view, QPointF(3.5, 6)));
              delete series;
              PlotaraTest::mouseMove(view, pixelOf(view, QPointF(4, 7)));
              PlotaraTest::mouseRelease(view, pixelOf(view, QPointF(4, 7)));
          }, {} },
        { "points removed while dragged", [](Stage &stage, QGraphsView *view) {
              QXYSeries *series = xyOf(view);
              PlotaraTest::mousePress(view, pixelOf(view, QPointF(9, 8)));
              PlotaraTest::mouseMove(view, pixelOf(view, QPointF(8.5, 7)));
              // The dragged point is the last one, at index 3. Clearing the list makes that index
              // invalid in mid-drag, and the remaining moves must not bring a point back.
              series->clear();
              PlotaraTest::mouseMove(view, pixelOf(view, QPointF(8, 6)));
              PlotaraTest::mouseRelease(view, pixelOf(view, QPointF(8, 6)));
              QCOMPARE(series->count(), 0);
          }, {} },
        { "series moved to another view and deleted", [](Stage &stage, QGraphsView *view) {
              QXYSeries *series = xyOf(view);
              auto *other = new QGraphsView(view);
              other->setSize(QSizeF(200, 150));
              // Adding the series to a second view must also take it out of the first. The first
              // view is then exercised without it before the series and the second view are
              // deleted.
              other->addSeries(series);
              QVERIFY(!view->hasSeries(series));
              stage.exercise(view);
              delete series;
              QVERIFY(!other->hasSeries(series));
              delete other;
          }, {} },
    };
    // The kind is put in front of the row name, as in "LineSeries: one point", to keep names
    // distinct when the same rows are added for each kind.
    for (const char *kind : { "LineSeries", "SplineSeries", "ScatterSeries" }) {
        for (const Row &row : rows) {
            QTest::addRow("%s: %s", kind, row.name)
                    << QByteArray(kind) << row.action << row.warnings;
        }
    }
}

void tst_BadSeries2D::xySeries()
{
    // Only the kind is needed here, to build the QML source. The action and the warnings are not
    // passed on as arguments.
    QFETCH(QByteArray, kind);
    m_stage->runViewRow(xyView(kind));
}

void tst_BadSeries2D::areaSeries_data()
{
    addColumns();

    // A test data cell must have exactly the type of its column, so the lambda is wrapped in
    // Action before it is streamed. The empty list after it means that no warning is expected.
    QTest::newRow("no upper series") << Action([](Stage &stage, QGraphsView *view) {
        areaOf(view)->setUpperSeries(nullptr);
        QCOMPARE(areaOf(view)->upperSeries(), nullptr);
    }) << QList<QByteArray>();
    QTest::newRow("upper series as lower series") << Action([](Stage &stage, QGraphsView *view) {
        QAreaSeries *area = areaOf(view);
        // Both boundaries are now the same series, so the area has no height anywhere.
        area->setLowerSeries(area->upperSeries());
    }) << QList<QByteArray>();
    QTest::newRow("upper series deleted while set") << Action([](Stage &stage, QGraphsView *view) {
        QAreaSeries *area = areaOf(view);
        // (5, 5) lies inside the band from 3 to 9, so the pointer rests on the area when its upper
        // boundary is deleted.
        PlotaraTest::hover(view, pixelOf(view, QPointF(5, 5)));
        delete area->upperSeries();
        QCOMPARE(area->upperSeries(), nullptr);
    }) << QList<QByteArray>();
    QTest::newRow("lower series deleted while set") << Action([](Stage &stage, QGraphsView *view) {
        QAreaSeries *area = areaOf(view);
        delete area->lowerSeries();
        QCOMPARE(area->lowerSeries(), nullptr);
    }) << QList<QByteArray>();
    QTest::newRow("boundaries emptied or of one point") << Action([](Stage &stage, QGraphsView *view) {
        QAreaSeries *area = areaOf(view);
        // An empty upper boundary is exercised against three lower points first. Then both are cut
        // to one point: (5, 5) above, and (0, 1) below after the points at 1 and 2 are removed.
        area->upperSeries()->clear();
        stage.exercise(view);
        area->upperSeries()->append(5, 5);
        area->lowerSeries()->removeMultiple(1, 2);
    }) << QList<QByteArray>();
    QTest::newRow("scatter series as boundary") << Action([](Stage &stage, QGraphsView *view) {
        // The scatter points run from x 1 to 9 and the lower boundary from 0 to 10, so the two
        // differ in both point count and extent.
        auto *scatter = new QScatterSeries(view);
        scatter->append(FourPoints);
        areaOf(view)->setUpperSeries(scatter);
    }) << QList<QByteArray>();
    QTest::newRow("boundary also in the view") << Action([](Stage &stage, QGraphsView *view) {
        // The boundary is now used by the area and by the view at once. Deleting it must clear the
        // pointer in the area, even though the view also knew the series.
        QXYSeries *upper = areaOf(view)->upperSeries();
        view->addSeries(upper);
        stage.exercise(view);
        delete upper;
        QCOMPARE(areaOf(view)->upperSeries(), nullptr);
    }) << QList<QByteArray>();
    QTest::newRow("boundary shared by two areas") << Action([](Stage &stage, QGraphsView *view) {
        QAreaSeries *area = areaOf(view);
        auto *second = new QAreaSeries(view);
        // Both areas point to the same boundary. It is deleted by way of the first area, and the
        // second must notice as well.
        second->setUpperSeries(area->upperSeries());
        view->addSeries(second);
        stage.exercise(view);
        delete area->upperSeries();
        QCOMPARE(second->upperSeries(), nullptr);
    }) << QList<QByteArray>();
    QTest::newRow("border width not finite") << Action([](Stage &stage, QGraphsView *view) {
        // Each refused width gives its own warning, hence two in the list.
        areaOf(view)->setBorderWidth(NaN);
        stage.exercise(view);
        areaOf(view)->setBorderWidth(Inf);
    }) << QList<QByteArray>{ NotFinite, NotFinite };
    QTest::newRow("area deleted while hovered and selected") << Action([](Stage &stage, QGraphsView *view) {
        QAreaSeries *area = areaOf(view);
        // The click and the hover both fall inside the band at x 5, so the area has been clicked
        // and is under the pointer when it is deleted.
        PlotaraTest::mouseClick(view, pixelOf(view, QPointF(5, 5)));
        PlotaraTest::hover(view, pixelOf(view, QPointF(5, 6)));
        delete area;
        QVERIFY(view->findChild<QAreaSeries *>() == nullptr);
    }) << QList<QByteArray>();
}

void tst_BadSeries2D::areaSeries()
{
    m_stage->runViewRow(AreaView);
}

void tst_BadSeries2D::barSet_data()
{
    addColumns();

    // The actions run after this function has returned, so the rows capture this helper and the
    // list below by copy. A capture by reference would dangle.
    const auto first = [](QGraphsView *view) { return find<QBarSet>(view, "first"); };
    const QList<qreal> values = { 1, 2, 3 };

    QTest::newRow("NaN and infinite values") << Action([=](Stage &stage, QGraphsView *view) {
        QBarSet *set = first(view);
        // One bad value through each way of adding or replacing, the stream operator included. All
        // five are refused with one warning each, and the set keeps 1, 2, 3.
        set->append(NaN);
        set->append(QList<qreal>{ Inf });
        set->insert(0, -Inf);
        set->replace(1, NaN);
        *set << NaN;
        QCOMPARE(valuesOf(set), values);
    }) << QList<QByteArray>{ NotFinite, NotFinite, NotFinite, NotFinite, NotFinite };
    QTest::newRow("indices outside the set") << Action([=](Stage &stage, QGraphsView *view) {
        QBarSet *set = first(view);
        for (qsizetype index : { qsizetype(-1), qsizetype(3), Huge, HugeNegative }) {
            set->replace(index, 9);
            set->remove(index, 1);
            QCOMPARE(set->at(index), 0.0);
        }
        // A count of zero or less removes nothing.
        set->remove(0, 0);
        set->remove(0, HugeNegative);
        QCOMPARE(valuesOf(set), values);
        // Here a count that is too large is cut to the end of the set, unlike removeMultiple() of
        // the XY series: the values at 1 and 2 go and only the first one stays.
        set->remove(1, Huge);
        QCOMPARE(valuesOf(set), QList<qreal>{ 1 });
        // Insertion clamps to the two ends, so 0 goes before the remaining 1 and 4 after it.
        set->insert(HugeNegative, 0);
        set->insert(Huge, 4);
        QCOMPARE(valuesOf(set), (QList<qreal>{ 0, 1, 4 }));
    }) << QList<QByteArray>();
    QTest::newRow("selection outside the set") << Action([=](Stage &stage, QGraphsView *view) {
        QBarSet *set = first(view);
        set->selectBar(-1);
        set->selectBar(Huge);
        set->setBarSelected(HugeNegative, true);
        set->selectBars({ -1, 3, Huge });
        // Toggling bar 1 twice cancels out and -1 is ignored, so the selection must stay empty.
        set->toggleSelection({ 1, 1, -1 });
        set->deselectBars({ Huge });
        QVERIFY(set->selectedBars().isEmpty());
    }) << QList<QByteArray>();
    QTest::newRow("values that are not numbers") << Action([=](Stage &stage, QGraphsView *view) {
        QBarSet *set = first(view);
        // None of the entries converts to a number, so the old values stay, without a warning. A
        // list that is empty from the start does clear the set, as a later row shows.
        set->setValues({ QStringLiteral("many"), QVariant(), QVariantMap() });
        QCOMPARE(valuesOf(set), values);
    }) << QList<QByteArray>();
    QTest::newRow("values as points far out or not finite") << Action([=](Stage &stage, QGraphsView *view) {
        QBarSet *set = first(view);
        // For a point, x is the index and y the value. The negative x is skipped silently, the NaN
        // and the huge x with one warning each. (2, 7) then puts 7 at index 2, and the gap before
        // it is filled with zeros: 0, 0, 7.
        set->setValues({ QPointF(-1, 5), QPointF(NaN, 1), QPointF(1e300, 1), QPointF(2, 7) });
        QCOMPARE(valuesOf(set), (QList<qreal>{ 0, 0, 7 }));
    }) << QList<QByteArray>{ NotFinite, "Ignored bar set points with an x above 1048575." };
    QTest::newRow("empty and duplicated lists") << Action([=](Stage &stage, QGraphsView *view) {
        QBarSet *set = first(view);
        set->append(QList<qreal>());
        set->selectBars({});
        QCOMPARE(valuesOf(set), values);
        set->setValues({});
        QCOMPARE(set->count(), 0);
        // Far more values than the three categories on the axis.
        set->append(QList<qreal>(200, 2.0));
        QCOMPARE(set->count(), 200);
    }) << QList<QByteArray>();
    QTest::newRow("border width not finite") << Action([=](Stage &stage, QGraphsView *view) {
        // Unlike the border width of an area, this one is expected to cause no warning.
        first(view)->setBorderWidth(NaN);
        stage.exercise(view);
        first(view)->setBorderWidth(-Inf);
    }) << QList<QByteArray>();
    QTest::newRow("set deleted while hovered and selected") << Action([=](Stage &stage, QGraphsView *view) {
        QBarSet *set = first(view);
        set->selectAllBars();
        // Given directly in view pixels, because pixelOf() works only for two value axes.
        PlotaraTest::hover(view, QPointF(120, 250));
        delete set;
        QCOMPARE(barsOf(view)->count(), 1);
    }) << QList<QByteArray>();
    QTest::newRow("set in two series, deleted") << Action([=](Stage &stage, QGraphsView *view) {
        QBarSet *set = first(view);
        auto *other = new QBarSeries(view);
        // A bar set may belong to two series at once, so this succeeds. Deleting the set must then
        // remove it from both: the new series ends up empty and the old one keeps its second set.
        QVERIFY(other->append(set));
        view->addSeries(other);
        stage.exercise(view);
        delete set;
        QCOMPARE(other->count(), 0);
        QCOMPARE(barsOf(view)->count(), 1);
    }) << QList<QByteArray>();
    QTest::newRow("longer sets than the first, stacked") << Action([=](Stage &stage, QGraphsView *view) {
        QBarSeries *series = barsOf(view);
        // Forty values against three in the other sets. The empty set then goes in front, so the
        // first set of the series has no values at all while every bars type is tried.
        auto *longer = new QBarSet;
        longer->append(QList<qreal>(40, 1.0));
        series->append(longer);
        auto *empty = new QBarSet;
        series->insert(0, empty);
        for (auto type : { QBarSeries::BarsType::Stacked, QBarSeries::BarsType::StackedPercent,
                           QBarSeries::BarsType::Groups }) {
            series->setBarsType(type);
            stage.exercise(view);
        }
    }) << QList<QByteArray>();
}

void tst_BadSeries2D::barSet()
{
    m_stage->runViewRow(BarView);
}

void tst_BadSeries2D::barSeries_data()
{
    addColumns();

    QTest::newRow("null, present and duplicated sets") << Action([](Stage &stage, QGraphsView *view) {
        QBarSeries *series = barsOf(view);
        QBarSet *first = series->at(0);
        // Given the view as parent, so that it is deleted with the view although the series
        // refuses it every time.
        auto *fresh = new QBarSet(view);
        // The cast picks the overload for a single set; a bare nullptr does not say which one is
        // meant.
        QVERIFY(!series->append(static_cast<QBarSet *>(nullptr)));
        QVERIFY(!series->append(first));
        // A list with a duplicate or a null is refused as a whole. Not even one copy of the fresh
        // set gets in, so the count below is still 2.
        QVERIFY(!series->append(QList<QBarSet *>{ fresh, fresh }));
        QVERIFY(!series->append(QList<QBarSet *>{ fresh, nullptr }));
        QVERIFY(!series->insert(0, nullptr));
        QVERIFY(!series->insert(0, first));
        QVERIFY(!series->remove(static_cast<QBarSet *>(nullptr)));
        QVERIFY(!series->remove(fresh));
        QVERIFY(!series->take(nullptr));
        QVERIFY(!series->replace(first, first));
        QVERIFY(!series->replace(nullptr, fresh));
        QVERIFY(!series->replace(QList<QBarSet *>{ fresh, fresh }));
        QVERIFY(!series->replace(QList<QBarSet *>{ nullptr }));
        // The explicit qsizetype matters: a literal 0 is also a null pointer constant and could
        // mean the overload that takes the old set.
        series->replace(qsizetype(0), static_cast<QBarSet *>(nullptr));
        QCOMPARE(series->count(), 2);
        QCOMPARE(series->at(0), first);
        QCOMPARE(series->find(nullptr), -1);
    }) << QList<QByteArray>();
    QTest::newRow("indices outside the list") << Action([](Stage &stage, QGraphsView *view) {
        QBarSeries *series = barsOf(view);
        const QList<QBarSet *> sets = series->barSets();
        for (qsizetype index : { qsizetype(-1), qsizetype(2), Huge, HugeNegative }) {
            QVERIFY(!series->remove(index));
            QCOMPARE(series->at(index), nullptr);
        }
        // Index 2 is one past the end. Replacing there must not act as an append.
        series->replace(2, new QBarSet(view));
        series->replace(Huge, new QBarSet(view));
        series->removeMultiple(-1, 1);
        series->removeMultiple(0, -1);
        series->removeMultiple(Huge, 1);
        // The range starts at a valid index but runs past the end, and nothing is removed, not
        // even the set at 1.
        series->removeMultiple(1, Huge);
        series->removeMultiple(HugeNegative, Huge);
        QCOMPARE(series->barSets(), sets);
        // Insertion clamps its index, so one new set goes to the front and one to the end. The
        // count becomes 4 and the former first set moves to index 1.
        QVERIFY(series->insert(HugeNegative, new QBarSet));
        QVERIFY(series->insert(Huge, new QBarSet));
        QCOMPARE(series->count(), 4);
        QCOMPARE(series->at(1), sets.at(0));
    }) << QList<QByteArray>();
    QTest::newRow("settings out of range") << Action([](Stage &stage, QGraphsView *view) {
        QBarSeries *series = barsOf(view);
        series->setBarWidth(NaN);
        series->setLabelsMargin(NaN);
        series->setLabelsAngle(Inf);
        series->setLabelsPrecision(-5);
        // Without this step the negative precision would be overwritten below before the view had
        // been exercised with it.
        stage.exercise(view);
        series->setLabelsPrecision(std::numeric_limits<int>::max());
        // Repeats the value marker and adds text that looks like other placeholders, plus a lone @
        // at the end.
        series->setLabelsFormat(QStringLiteral("@value @value %1 %n @"));
        stage.exercise(view);
        series->setBarsType(QBarSeries::BarsType(99));
        series->setLabelsPosition(QBarSeries::LabelsPosition(99));
        // This fails for NaN too, since comparisons with NaN are false.
        QVERIFY(series->barWidth() >= 0 && series->barWidth() <= 1);
    }) << QList<QByteArray>();
    QTest::newRow("empty colour lists") << Action([](Stage &stage, QGraphsView *view) {
        QBarSeries *series = barsOf(view);
        // A list with one invalid colour, unlike the truly empty list on the next line.
        series->setSeriesColors({ QColor() });
        series->setBorderColors({});
    }) << QList<QByteArray>();
    QTest::newRow("bar delegate deleted while in use") << Action([](Stage &stage, QGraphsView *view) {
        QBarSeries *series = barsOf(view);
        QQmlComponent *delegate = stage.component(
                "import QtQuick\nRectangle { property color barColor; color: barColor }\n");
        series->setBarDelegate(delegate);
        stage.exercise(view);
        delete delegate;
        QCOMPARE(series->barDelegate(), nullptr);
    }) << QList<QByteArray>();
    QTest::newRow("bar delegate that makes no item") << Action([](Stage &stage, QGraphsView *view) {
        barsOf(view)->setBarDelegate(
                stage.component("import QtQml\nQtObject {}\n"));
    }) << QList<QByteArray>();
    QTest::newRow("series deleted while hovered") << Action([](Stage &stage, QGraphsView *view) {
        QBarSeries *series = barsOf(view);
        PlotaraTest::hover(view, QPointF(130, 250));
        PlotaraTest::mouseClick(view, QPointF(130, 250));
        delete series;
        QVERIFY(!view->hasSeries(series));
    }) << QList<QByteArray>();
    QTest::newRow("series cleared, then its sets deleted") << Action([](Stage &stage, QGraphsView *view) {
        QBarSeries *series = barsOf(view);
        QBarSet *kept = series->at(1);
        // Taking the set leaves it alive and in the hands of this row, so clear() does not touch
        // it and it is deleted by hand below.
        QVERIFY(series->take(kept));
        series->clear();
        stage.exercise(view);
        delete kept;
        QCOMPARE(series->count(), 0);
    }) << QList<QByteArray>();
}

void tst_BadSeries2D::barSeries()
{
    m_stage->runViewRow(BarView);
}

void tst_BadSeries2D::pieSeries_data()
{
    addColumns();

    QTest::newRow("null, present and duplicated slices") << Action([](Stage &stage, QGraphsView *view) {
        QPieSeries *series = pieOf(view);
        QPieSlice *first = series->at(0);
        auto *fresh = new QPieSlice(QStringLiteral("fresh"), 1, view);
        QVERIFY(!series->append(static_cast<QPieSlice *>(nullptr)));
        QVERIFY(!series->append(first));
        // An empty list counts as a failure here, because nothing was added.
        QVERIFY(!series->append(QList<QPieSlice *>()));
        QVERIFY(!series->append(QList<QPieSlice *>{ fresh, fresh }));
        QVERIFY(!series->append(QList<QPieSlice *>{ fresh, nullptr }));
        QVERIFY(!series->insert(0, nullptr));
        QVERIFY(!series->insert(0, first));
        QVERIFY(!series->remove(static_cast<QPieSlice *>(nullptr)));
        QVERIFY(!series->remove(fresh));
        QVERIFY(!series->take(nullptr));
        QVERIFY(!series->take(fresh));
        QVERIFY(!series->replace(first, first));
        QVERIFY(!series->replace(nullptr, fresh));
        QVERIFY(!series->replace(qsizetype(0), static_cast<QPieSlice *>(nullptr)));
        QVERIFY(!series->replace(QList<QPieSlice *>{ fresh, fresh }));
        QCOMPARE(series->count(), 3);
        QCOMPARE(series->at(0), first);
    }) << QList<QByteArray>();
    QTest::newRow("slice of another series") << Action([](Stage &stage, QGraphsView *view) {
        auto *other = new QPieSeries(view);
        // A slice belongs to one series at a time, unlike a bar set. Each attempt to add, replace
        // or remove it through the other series must fail and leave its owner as it was.
        QPieSlice *foreign = other->append(QStringLiteral("foreign"), 4);
        QPieSeries *series = pieOf(view);
        QVERIFY(!series->append(foreign));
        QVERIFY(!series->insert(1, foreign));
        QVERIFY(!series->replace(1, foreign));
        QVERIFY(!series->remove(foreign));
        QVERIFY(!series->take(foreign));
        QCOMPARE(foreign->series(), other);
        QCOMPARE(series->count(), 3);
    }) << QList<QByteArray>();
    QTest::newRow("indices outside the list") << Action([](Stage &stage, QGraphsView *view) {
        QPieSeries *series = pieOf(view);
        const QList<QPieSlice *> slices = series->slices();
        for (qsizetype index : { qsizetype(-1), qsizetype(3), Huge, HugeNegative }) {
            QVERIFY(!series->remove(index));
            QCOMPARE(series->at(index), nullptr);
            // Index 3 equals the count and would be a valid place to append, so 4 is used instead.
            // Indices are refused here, not clamped as in a bar series. The view is the parent of
            // each refused slice and deletes it.
            QVERIFY(!series->insert(index == 3 ? 4 : index, new QPieSlice(view)));
        }
        QVERIFY(!series->replace(3, new QPieSlice(view)));
        QVERIFY(!series->replace(Huge, new QPieSlice(view)));
        series->removeMultiple(-1, 1);
        series->removeMultiple(0, -1);
        series->removeMultiple(Huge, 1);
        series->removeMultiple(1, std::numeric_limits<int>::max());
        series->removeMultiple(HugeNegative, 1);
        QCOMPARE(series->slices(), slices);
    }) << QList<QByteArray>();
    QTest::newRow("NaN and infinite values") << Action([](Stage &stage, QGraphsView *view) {
        QPieSeries *series = pieOf(view);
        // Appending by label and value gives back the new slice, or null if the value is refused.
        QCOMPARE(series->append(QStringLiteral("nan"), NaN), nullptr);
        series->setSize(NaN);
        series->setHoleSize(Inf);
        series->setHorizontalPosition(NaN);
        series->setVerticalPosition(-Inf);
        series->setStartAngle(NaN);
        series->setEndAngle(Inf);
        QCOMPARE(series->count(), 3);
        // PieView sets neither size nor angles, so these are the values from before the bad calls.
        // The seven warnings are one for the append and one for each of the six setters.
        QCOMPARE(series->size(), 0.7);
        QCOMPARE(series->endAngle(), 360.0);
    }) << QList<QByteArray>(7, NotFinite);
    QTest::newRow("huge and zero sums") << Action([](Stage &stage, QGraphsView *view) {
        QPieSeries *series = pieOf(view);
        // With all values at 0 the share of a slice would be 0 / 0, so this state is exercised on
        // its own first.
        for (QPieSlice *slice : series->slices())
            slice->setValue(0);
        QCOMPARE(series->sum(), 0.0);
        stage.exercise(view);
        // Two slices of DBL_MAX are each finite, but their sum overflows to infinity. The angles
        // set below have the same problem in their difference.
        series->at(0)->setValue(DBL_MAX);
        series->at(1)->setValue(DBL_MAX);
        stage.exercise(view);
        series->setStartAngle(-DBL_MAX);
        series->setEndAngle(DBL_MAX);
    }) << QList<QByteArray>();
    QTest::newRow("slice deleted while shown") << Action([](Stage &stage, QGraphsView *view) {
        QPieSeries *series = pieOf(view);
        // The slice with value 2 goes, which leaves 1 + 3 = 4. The series must notice the deletion
        // and update both its count and its sum.
        delete series->at(1);
        QCOMPARE(series->count(), 2);
        QCOMPARE(series->sum(), 4.0);
    }) << QList<QByteArray>();
    QTest::newRow("slices taken, edited and deleted") << Action([](Stage &stage, QGraphsView *view) {
        QPieSeries *series = pieOf(view);
        QPieSlice *slice = series->at(0);
        // The slice is now owned by this row. It is edited while it belongs to no series, and the
        // view is exercised before and after that.
        QVERIFY(series->take(slice));
        stage.exercise(view);
        slice->setLabel(QStringLiteral("taken"));
        slice->setLabelVisible(false);
        slice->setValue(5);
        stage.exercise(view);
        delete slice;
        QCOMPARE(series->count(), 2);
    }) << QList<QByteArray>();
    QTest::newRow("series deleted while shown") << Action([](Stage &stage, QGraphsView *view) {
        delete pieOf(view);
        // Searches the whole object tree under the view, so a slice that outlived its series there
        // would be found.
        QVERIFY(view->findChildren<QPieSlice *>().isEmpty());
    }) << QList<QByteArray>();
    QTest::newRow("view deleted before its series") << Action([](Stage &stage, QGraphsView *view) {
        // The series has no parent and must outlive the view it is added to. The slice is edited
        // and another one appended after the view is gone, and the row then deletes the series
        // itself.
        auto *series = new QPieSeries;
        QPieSlice *slice = series->append(QStringLiteral("outlives"), 2);
        slice->setLabelVisible(true);
        view->addSeries(series);
        stage.exercise(view);
        delete view;
        slice->setLabel(QStringLiteral("still here"));
        slice->setLabelVisible(false);
        series->append(QStringLiteral("after"), 1);
        delete series;
    }) << QList<QByteArray>();
}

void tst_BadSeries2D::pieSeries()
{
    m_stage->runViewRow(PieView);
}

void tst_BadSeries2D::pieSlice_data()
{
    addColumns();

    // Copied into the actions below, which run after this function has returned.
    const auto first = [](QGraphsView *view) { return find<QPieSlice>(view, "first"); };
    QTest::newRow("NaN and infinite values") << Action([=](Stage &stage, QGraphsView *view) {
        QPieSlice *slice = first(view);
        // Four setters, four warnings. Value and border width must still be 1 afterwards.
        slice->setValue(NaN);
        slice->setExplodeDistanceFactor(Inf);
        slice->setLabelArmLengthFactor(NaN);
        slice->setBorderWidth(-Inf);
        QCOMPARE(slice->value(), 1.0);
        QCOMPARE(slice->borderWidth(), 1.0);
    }) << QList<QByteArray>(4, NotFinite);
    QTest::newRow("settings out of range") << Action([=](Stage &stage, QGraphsView *view) {
        QPieSlice *slice = first(view);
        // A negative value is stored as its magnitude, so -5 becomes 5.
        slice->setValue(-5);
        QCOMPARE(slice->value(), 5.0);
        slice->setExploded(true);
        slice->setExplodeDistanceFactor(-DBL_MAX);
        slice->setLabelArmLengthFactor(DBL_MAX);
        slice->setBorderWidth(-3);
        // Uses the extreme factors and the negative border width before the label position is
        // changed as well.
        stage.exercise(view);
        slice->setLabelPosition(QPieSlice::LabelPosition(99));
    }) << QList<QByteArray>();
    QTest::newRow("empty and huge label") << Action([=](Stage &stage, QGraphsView *view) {
        QPieSlice *slice = first(view);
        slice->setLabel(QString());
        stage.exercise(view);
        // Far wider than the 400 pixels of the view, whereas the label before it took no room at
        // all.
        slice->setLabel(QString(5000, QLatin1Char('w')));
    }) << QList<QByteArray>();
}

void tst_BadSeries2D::pieSlice()
{
    m_stage->runViewRow(PieView);
}

// The test class is defined in a .cpp file, so the moc file has to be included at the end, after
// the class definition.
QTEST_MAIN(tst_BadSeries2D)
#include "tst_badseries2d.moc"
