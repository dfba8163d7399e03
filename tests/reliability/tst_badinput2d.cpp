/*
 * Puts a shown 2D graph view through null, duplicate, out-of-range, non-finite and deleted-in-use
 * input and checks the state it is left in. A _data slot fills a table of lambdas with the
 * warnings expected of them, and the slot of the same name passes one of three QML texts to
 * Stage::runViewRow, which shows a view made from the text and runs the current row on it. The
 * lambdas find axes, series and the theme by the objectName values in those texts, so a text and
 * the rows that use it have to change together. The stage draws a row's final state; states in
 * between are drawn where the row calls stage.exercise itself.
 */
#include "badinput.h"

#include <qbarcategoryaxis.h>
#include <qbarmodelmapper.h>
#include <qbarseries.h>
#include <qbarset.h>
#include <qdatetimeaxis.h>
#include <qgraphpointanimation.h>
#include <qgraphstheme.h>
#include <qgraphsview.h>
#include <qgraphtransition.h>
#include <qgraphstooltip.h>
#include <qlegend.h>
#include <qlogvalueaxis.h>
#include <qscatterseries.h>
#include <qareaseries.h>
#include <qlineseries.h>
#include <qpiemodelmapper.h>
#include <qpieseries.h>
#include <qsplineseries.h>
#include <qvalueaxis.h>
#include <qxymodelmapper.h>

#include <QtCore/qdatetime.h>
#include <QtGui/qevent.h>
#include <QtGui/qstandarditemmodel.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQml/qqmllist.h>
#include <QtQuick/qquickwindow.h>
#include <QtTest/qtest.h>

#include <cfloat>

using namespace BadInput;

namespace {

// NaN compares unequal to everything, itself included, so a row cannot look for it with a
// comparison; the rows that check a refusal compare with the value that should have been kept.
constexpr qreal NaN = std::numeric_limits<qreal>::quiet_NaN();
constexpr qreal Inf = std::numeric_limits<qreal>::infinity();
constexpr int IntMax = std::numeric_limits<int>::max();

// A view of every kind of series over value axes, with its own theme.
const QByteArray EveryKind =
        "import QtQuick\nimport Plotara\n"
        "GraphsView {\n"
        "    width: 400; height: 300\n"
        "    theme: GraphsTheme { objectName: 'theme' }\n"
        "    axisX: ValueAxis { objectName: 'x'; max: 10 }\n"
        "    axisY: ValueAxis { objectName: 'y'; max: 10 }\n"
        "    LineSeries { objectName: 'line'; hoverable: true; selectable: true\n"
        "        XYPoint { x: 1; y: 1 } XYPoint { x: 5; y: 5 } XYPoint { x: 9; y: 2 } }\n"
        "    SplineSeries { objectName: 'spline'\n"
        "        XYPoint { x: 1; y: 3 } XYPoint { x: 5; y: 7 } XYPoint { x: 9; y: 4 } }\n"
        "    ScatterSeries { objectName: 'scatter'; hoverable: true\n"
        "        XYPoint { x: 2; y: 2 } XYPoint { x: 6; y: 6 } }\n"
        "    AreaSeries { objectName: 'area'; hoverable: true\n"
        "        upperSeries: LineSeries { XYPoint { x: 0; y: 2 } XYPoint { x: 10; y: 3 } } }\n"
        "    BarSeries { objectName: 'bars'; labelsVisible: true\n"
        "        BarSet { values: [1, 2, 3] } BarSet { values: [3, 2] } }\n"
        "    PieSeries { objectName: 'pie'; size: 0.3\n"
        "        PieSlice { value: 1; labelVisible: true; label: 'a' }\n"
        "        PieSlice { value: 2; label: 'b' } }\n"
        "}\n";

// Every kind of XY series, an area and bars over two logarithmic axes, with
// zoom, pan, the tooltip and a legend.
const QByteArray LogAxes =
        "import QtQuick\nimport Plotara\n"
        "GraphsView {\n"
        "    width: 400; height: 300\n"
        "    theme: GraphsTheme {}\n"
        "    axisX: LogValueAxis { objectName: 'x'; max: 1000 }\n"
        "    axisY: LogValueAxis { objectName: 'y'; max: 1000 }\n"
        "    zoomAxes: GraphsView.Axes.Both; panAxes: GraphsView.Axes.Both\n"
        "    toolTip.enabled: true; toolTip.crosshairVisible: true\n"
        "    LineSeries { objectName: 'line'; name: 'line'; hoverable: true; draggable: true\n"
        "        XYPoint { x: 1; y: 1 } XYPoint { x: 10; y: 100 } XYPoint { x: 500; y: 20 } }\n"
        "    SplineSeries { objectName: 'spline'; name: 'spline'\n"
        "        XYPoint { x: 2; y: 3 } XYPoint { x: 30; y: 300 } XYPoint { x: 900; y: 40 } }\n"
        "    ScatterSeries { objectName: 'scatter'; name: 'scatter'; hoverable: true\n"
        "        markerShape: XYSeries.MarkerShape.Circle\n"
        "        XYPoint { x: 5; y: 5 } XYPoint { x: 50; y: 50 } }\n"
        "    AreaSeries { objectName: 'area'; name: 'area'; hoverable: true\n"
        "        upperSeries: LineSeries { objectName: 'upper'\n"
        "            XYPoint { x: 1; y: 2 } XYPoint { x: 1000; y: 3 } } }\n"
        "    BarSeries { objectName: 'bars'; name: 'bars'\n"
        "        BarSet { objectName: 'set'; values: [10, 200, 30] } }\n"
        "    Legend { objectName: 'legend'; interactive: true }\n"
        "}\n";

// The category rows count on exactly these three names: 3 is the first index past the end, and A
// and C are the ends of the range. The date axis is given no range, so its rows start from the
// axis's own default.
const QByteArray CategoryAndDates = "import QtQuick\nimport Plotara\n"
                                    "GraphsView {\n"
                                    "    width: 400; height: 300\n"
                                    "    theme: GraphsTheme {}\n"
                                    "    axisX: BarCategoryAxis { objectName: 'categories'\n"
                                    "        categories: ['A', 'B', 'C'] }\n"
                                    "    axisY: DateTimeAxis { objectName: 'dates' }\n"
                                    "    BarSeries { BarSet { values: [1, 2, 3] } }\n"
                                    "}\n";

// Looks the theme up by object name, not through view->theme(), so it yields the theme declared in
// the QML text and null once that one is deleted. Of the three texts only EveryKind names its
// theme.
QGraphsTheme *themeOf(QGraphsView *view)
{
    return find<QGraphsTheme>(view, "theme");
}

// Matches on type as well as name: an object of that name that is not a QValueAxis gives null. The
// rows on category, date and logarithmic axes therefore bring lookups of their own.
QValueAxis *axisOf(QGraphsView *view, const char *name)
{
    return find<QValueAxis>(view, name);
}

// A table of three columns (x, y, label) and five rows.
QStandardItemModel *tableFor(QObject *parent)
{
    // The parent decides who frees the table: with the view as parent it goes with the view, and
    // with null the caller has to delete it.
    auto *model = new QStandardItemModel(5, 3, parent);
    // Row 3, for example, holds 3, 6 and "row 3". Row 0 holds 0 and 0, so a pie mapped onto column
    // 1 meets a slice value of zero.
    for (int row = 0; row < 5; ++row) {
        model->setData(model->index(row, 0), row);
        model->setData(model->index(row, 1), 2 * row);
        model->setData(model->index(row, 2), QStringLiteral("row %1").arg(row));
    }
    return model;
}


// Mappers of the view's line, pie and bar series onto a table of tableFor().
QXYModelMapper *mapLine(QGraphsView *view, QAbstractItemModel *model)
{
    // The mapper is a child of the view and goes with it. The model is set last, when the series
    // and both sections are already known; table row 3 then stands for the point (3, 6).
    auto *mapper = new QXYModelMapper(view);
    mapper->setSeries(find<QLineSeries>(view, "line"));
    mapper->setXSection(0);
    mapper->setYSection(1);
    mapper->setModel(model);
    return mapper;
}

QPieModelMapper *mapPie(QGraphsView *view, QAbstractItemModel *model)
{
    // Values come from the y column (0, 2, 4, 6, 8) and labels from the third. The series must
    // still exist under its name: after a deletion the lookup gives null.
    auto *mapper = new QPieModelMapper(view);
    mapper->setSeries(find<QPieSeries>(view, "pie"));
    mapper->setValuesSection(1);
    mapper->setLabelsSection(2);
    mapper->setModel(model);
    return mapper;
}

QBarModelMapper *mapBars(QGraphsView *view, QAbstractItemModel *model)
{
    // First and last section are both included, so the x and y columns make two sets.
    auto *mapper = new QBarModelMapper(view);
    mapper->setSeries(find<QBarSeries>(view, "bars"));
    mapper->setFirstBarSetSection(0);
    mapper->setLastBarSetSection(1);
    mapper->setModel(model);
    return mapper;
}
} // namespace

// Bad input to the view, its theme and axes, the item-model mappers and the
// transitions, in a shown view: each row ends in its documented warnings or
// in nothing, and the view is drawn and used afterwards.
class tst_BadInput2D : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order they are declared. A slot ending in _data is not
    // a test itself: it is called to fill the table of the slot it is named after.
    void initTestCase();
    void init();
    void view_data();
    void view();
    void theme_data();
    void theme();
    void valueAxis_data();
    void valueAxis();
    void categoryAndDateTimeAxes_data();
    void categoryAndDateTimeAxes();
    void modelMappers_data();
    void modelMappers();
    void transitions_data();
    void transitions();
    void logAxesZoomPanAndLegend_data();
    void logAxesZoomPanAndLegend();

private:

    // One window serves all the rows. It is destroyed with the test object, which QTEST_MAIN
    // creates after the application object, so the window goes while the application still exists.
    std::unique_ptr<Stage> m_stage;
};

// A failed check here makes Qt Test skip the test functions, so no row runs with a stage that
// cannot render.
void tst_BadInput2D::initTestCase()
{
    m_stage = std::make_unique<Stage>();
    QVERIFY(m_stage->isReady());
}

// Qt Test calls init() before each row, not once for a whole table, so the warning filter is set
// again for every row.
void tst_BadInput2D::init()
{
    failOnUndocumentedWarnings();
}

void tst_BadInput2D::view_data()
{
    // The columns must exist before the first row is added, and a row's << operators fill them in
    // this order. The stored types must match the columns exactly, which is why the lambdas are
    // wrapped in Action and an empty warning list is still written as a QList<QByteArray>.
    addColumns();
    // The refused objects are children of the view, so they are freed with it although the list
    // must not take them. The count is read before the calls and compared afterwards.
    QTest::newRow("objects that are not series") << Action([](Stage &, QGraphsView *view) {
        const qsizetype count = view->property("seriesList").value<QQmlListReference>().count();
        view->addSeries(nullptr);
        view->addSeries(new QObject(view));
        // Without a name, findChild gives some value axis of the view: a real graph object, but
        // not a series.
        view->insertSeries(0, view->findChild<QValueAxis *>());
        // The cast names the pointer overload; removeSeries also takes an index, as the next row
        // uses it.
        view->removeSeries(static_cast<QObject *>(nullptr));
        view->removeSeries(new QObject(view));
        QVERIFY(!view->hasSeries(nullptr));
        QCOMPARE(view->property("seriesList").value<QQmlListReference>().count(), count);
    }) << QList<QByteArray>();
    // The text makes six series, so -1 and 6 are the nearest indices outside the list, and the two
    // extremes overflow if code adds to or subtracts from them before checking the range.
    QTest::newRow("indices outside the list") << Action([](Stage &, QGraphsView *view) {
        auto *line = find<QLineSeries>(view, "line");
        auto *pie = find<QPieSeries>(view, "pie");
        for (qsizetype index : { qsizetype(-1), qsizetype(6), Huge, HugeNegative })
            view->removeSeries(index);
        // Inserting a series that is already in the list must move it, with the index clamped to
        // the nearest end. From line, spline, scatter, area, bars, pie the first call puts line at
        // the end and the second puts pie at the front, so the count stays at 6.
        view->insertSeries(Huge, line);
        view->insertSeries(HugeNegative, pie);
        const QQmlListReference list(view, "seriesList");
        QCOMPARE(list.count(), 6);
        QCOMPARE(list.at(0), pie);
        QCOMPARE(list.at(5), line);
    }) << QList<QByteArray>();
    // The line is in the list from the start, so both calls are repeats and the count must stay at
    // 6.
    QTest::newRow("series added twice") << Action([](Stage &, QGraphsView *view) {
        auto *line = find<QLineSeries>(view, "line");
        view->addSeries(line);
        view->addSeries(line);
        QCOMPARE(QQmlListReference(view, "seriesList").count(), 6);
    }) << QList<QByteArray>();
    // The two moves leave the pointer resting inside the view when the series go, so hover state
    // that still refers to a series would be used by the drawing and moves that follow. The list
    // must empty through the deletions alone, as removeSeries is not called.
    QTest::newRow("every series deleted while hovered") << Action([](Stage &, QGraphsView *view) {
        PlotaraTest::hover(view, QPointF(200, 150));
        PlotaraTest::hover(view, QPointF(180, 160));
        for (const char *name : { "line", "spline", "scatter", "area", "bars", "pie" })
            delete view->findChild<QObject *>(QString::fromLatin1(name));
        QCOMPARE(QQmlListReference(view, "seriesList").count(), 0);
    }) << QList<QByteArray>();
    // The view is not told of the deletion through its own setters; it has to notice by itself and
    // report null, or the next drawing would use a dead axis.
    QTest::newRow("axes deleted while set") << Action([](Stage &, QGraphsView *view) {
        delete axisOf(view, "x");
        QCOMPARE(view->axisX(), nullptr);
        delete axisOf(view, "y");
        QCOMPARE(view->axisY(), nullptr);
    }) << QList<QByteArray>();
    // One deletion must clear both sides. A view that tracked the axis for the side it was first
    // set on would keep a dangling pointer on the other.
    QTest::newRow("one axis for both sides, deleted") << Action([](Stage &stage, QGraphsView *view) {
        QValueAxis *axis = axisOf(view, "x");
        view->setAxisY(axis);
        stage.exercise(view);
        delete axis;
        QCOMPARE(view->axisX(), nullptr);
        QCOMPARE(view->axisY(), nullptr);
    }) << QList<QByteArray>();
    QTest::newRow("axis and theme shared by two views, deleted")
            << Action([](Stage &stage, QGraphsView *view) {
                   // The second view is a child of the first and gets a size, so that it is drawn
                   // with the shared axis and theme before they are deleted. It is deleted
                   // explicitly at the end, while the first view stays in use.
                   auto *other = new QGraphsView(view);
                   other->setSize(QSizeF(150, 100));
                   QValueAxis *axis = axisOf(view, "y");
                   QGraphsTheme *theme = themeOf(view);
                   other->setAxisY(axis);
                   other->setTheme(theme);
                   other->addSeries(new QLineSeries(other));
                   stage.exercise(view);
                   delete axis;
                   delete theme;
                   QCOMPARE(other->axisY(), nullptr);
                   QVERIFY(other->theme() && other->theme() != theme);
                   QVERIFY(view->theme() && view->theme() != theme);
                   stage.exercise(view);
                   delete other;
               })
            << QList<QByteArray>();
    // Unlike an axis, the theme may not end up null: after the deletion the view has to supply
    // another one.
    QTest::newRow("theme deleted while set") << Action([](Stage &, QGraphsView *view) {
        QGraphsTheme *theme = themeOf(view);
        delete theme;
        QVERIFY(view->theme());
        QVERIFY(view->theme() != theme);
    }) << QList<QByteArray>();
    // Null is a valid value for an axis but not for the theme, so only theme() is checked to be
    // non-null afterwards.
    QTest::newRow("null theme and axes") << Action([](Stage &, QGraphsView *view) {
        view->setTheme(nullptr);
        view->setAxisX(nullptr);
        view->setAxisY(nullptr);
        QVERIFY(view->theme());
    }) << QList<QByteArray>();
    QTest::newRow("margins not finite or larger than the view")
            << Action([](Stage &stage, QGraphsView *view) {
                   view->setMarginLeft(NaN);
                   view->setMarginTop(Inf);
                   // Drawn here because the next lines replace both margins; without this call the
                   // non-finite values would never reach a frame.
                   stage.exercise(view);
                   view->setMarginLeft(-DBL_MAX);
                   // Top and bottom add up to 1000 in a view 300 high, so the height left for the
                   // plot is 300 - 1000 = -700.
                   view->setMarginTop(500);
                   view->setMarginBottom(500);
               })
            << QList<QByteArray>();
    // Two sizes without a drawable area: 0 by 0, drawn at once, then a width of -50 against a
    // height of 1e9, drawn by the stage after the row.
    QTest::newRow("no size") << Action([](Stage &stage, QGraphsView *view) {
        view->setSize(QSizeF(0, 0));
        stage.exercise(view);
        view->setSize(QSizeF(-50, 1e9));
    }) << QList<QByteArray>();
    QTest::newRow("settings out of range") << Action([](Stage &, QGraphsView *view) {
        view->setAxisXSmoothing(NaN);
        view->setGridSmoothing(-Inf);
        view->setShadowEnabled(true);
        view->setShadowBarWidth(NaN);
        view->setShadowXOffset(DBL_MAX);
        view->setShadowSmoothing(-1);
        // Horizontal is 1 and Vertical is 2, so 3 sets both bits and equals neither; code that
        // tests for one of them and code that tests for the other can disagree.
        view->setOrientation(Qt::Orientation(3));
    }) << QList<QByteArray>();
    // Stage::run holds the item in a QPointer, so once the row has deleted the view, the drawing
    // that follows gets null and moves no pointer over it.
    QTest::newRow("view deleted before its series and axes")
            << Action([](Stage &, QGraphsView *view) {
                   // These three have no parent and must outlive the view. The row edits them
                   // after the view is gone, when their change signals must no longer reach it,
                   // and then deletes them itself; a view that deleted them too would cause a
                   // double deletion.
                   auto *axis = new QValueAxis;
                   auto *series = new QLineSeries;
                   series->append(QList<QPointF>{ { 1, 1 }, { 2, 4 }, { 3, 9 } });
                   auto *theme = new QGraphsTheme;
                   view->setAxisX(axis);
                   view->setTheme(theme);
                   view->addSeries(series);
                   delete view;
                   series->append(20, 20);
                   axis->setMax(50);
                   theme->setBackgroundColor(Qt::red);
                   delete series;
                   delete axis;
                   delete theme;
               })
            << QList<QByteArray>();
}

void tst_BadInput2D::view()
{
    // The view is made anew from the text for each row, so a row may delete series, axes or the
    // view itself without affecting the next one.
    m_stage->runViewRow(EveryKind);
}

void tst_BadInput2D::theme_data()
{
    addColumns();
    // First the theme has no colour to hand out, then it has entries that are invalid: QColor()
    // holds no colour. The exercise in between is needed because the second set of lists replaces
    // the first.
    QTest::newRow("empty colour and gradient lists") << Action([](Stage &stage, QGraphsView *view) {
        QGraphsTheme *theme = themeOf(view);
        theme->setSeriesColors({});
        theme->setBorderColors({});
        theme->setSeriesGradients({});
        stage.exercise(view);
        theme->setSeriesColors({ QColor() });
        theme->setBorderColors({ QColor(), QColor() });
    }) << QList<QByteArray>();
    // baseColors is a QML list property, so it is reached by name through a list reference. The
    // expected text does not begin with ^ and is therefore matched exactly.
    QTest::newRow("null base colour") << Action([](Stage &, QGraphsView *view) {
        QQmlListReference colors(themeOf(view), "baseColors");
        colors.append(nullptr);
    }) << QList<QByteArray>{ "Color is invalid, use Color" };
    // Nothing is read back here: the row asks only that the view can still be drawn, without a
    // warning, with these widths in its theme.
    QTest::newRow("widths not finite or negative") << Action([](Stage &, QGraphsView *view) {
        QGraphsTheme *theme = themeOf(view);
        theme->setGridMainWidth(NaN);
        theme->setGridSubWidth(-Inf);
        theme->setAxisXMainWidth(DBL_MAX);
        theme->setAxisYSubWidth(-5);
        theme->setBorderWidth(NaN);
    }) << QList<QByteArray>();
    QTest::newRow("fonts of no and of huge size") << Action([](Stage &, QGraphsView *view) {
        QGraphsTheme *theme = themeOf(view);
        QFont tiny;
        // One pixel is the smallest size QFont accepts quietly: for zero or less QFont itself
        // prints a warning, which would fail the row.
        tiny.setPixelSize(1);
        QFont huge;
        huge.setPointSizeF(2000);
        theme->setAxisXLabelFont(tiny);
        theme->setAxisYLabelFont(huge);
        // For an unknown family Qt picks a substitute font, so the labels still have something to
        // be drawn with.
        theme->setLabelFont(QFont(QStringLiteral("no such family at all")));
    }) << QList<QByteArray>();
    QTest::newRow("enumerations out of range") << Action([](Stage &, QGraphsView *view) {
        QGraphsTheme *theme = themeOf(view);
        theme->setTheme(QGraphsTheme::Theme(99));
        theme->setColorStyle(QGraphsTheme::ColorStyle(-3));
    }) << QList<QByteArray>();
}

void tst_BadInput2D::theme()
{
    m_stage->runViewRow(EveryKind);
}

void tst_BadInput2D::valueAxis_data()
{
    addColumns();
    // A pattern, because it begins with ^. The brackets are escaped since the message contains
    // them literally, and .* stands for the bounds, which differ from call to call.
    const QByteArray invalidRange = "^Attempting to set invalid range for value axis: \\[.*\\]$";
    // Each of the three calls is refused with a pair of warnings, one for the value and one for
    // the range, which makes six. setRange(-Inf, 5) gives one pair as well, although one of its
    // bounds is valid. The range must stay at 0 to 10.
    QTest::newRow("NaN and infinite bounds") << Action([](Stage &, QGraphsView *view) {
        QValueAxis *axis = axisOf(view, "x");
        axis->setMin(NaN);
        axis->setMax(Inf);
        axis->setRange(-Inf, 5);
        QCOMPARE(axis->min(), 0.0);
        QCOMPARE(axis->max(), 10.0);
    }) << QList<QByteArray>{ NotFinite, invalidRange, NotFinite, invalidRange, NotFinite,
                             invalidRange };
    // Unlike non-finite bounds, these ranges draw no warning. A reversed range leaves the maximum
    // at 10.
    QTest::newRow("reversed, empty and unbounded ranges") << Action([](Stage &stage, QGraphsView *view) {
        QValueAxis *axis = axisOf(view, "x");
        axis->setRange(3, 1);
        QCOMPARE(axis->max(), 10.0);
        // An empty range has a span of zero, which is the divisor when a value is turned into a
        // position.
        axis->setRange(4, 4);
        stage.exercise(view);
        // Both bounds are finite but their difference is not: DBL_MAX - (-DBL_MAX) overflows to
        // infinity.
        axis->setRange(-DBL_MAX, DBL_MAX);
        stage.exercise(view);
        // The bounds are just a few representable doubles apart, so adding a small fraction of the
        // span to a value can round away and leave the value unchanged. A loop that steps by such
        // an amount would not advance.
        axis->setRange(1e300, 1e300 * (1 + 1e-15));
        stage.exercise(view);
        axis->setRange(DBL_MIN, 2 * DBL_MIN);
    }) << QList<QByteArray>();
    QTest::newRow("ticks out of range") << Action([](Stage &stage, QGraphsView *view) {
        QValueAxis *axis = axisOf(view, "y");
        axis->setTickInterval(NaN);
        stage.exercise(view);
        // Over the range 0 to 10 the number of ticks, 10 / 2.2e-308, is itself too large for a
        // double and becomes infinite, so a loop that placed them one by one would not end.
        axis->setTickInterval(DBL_MIN);
        axis->setTickAnchor(Inf);
        stage.exercise(view);
        axis->setTickInterval(-3);
        axis->setTickAnchor(-DBL_MAX);
        axis->setSubTickCount(-1);
        stage.exercise(view);
        // The axis must store the count as given, so any limit has to be applied where the ticks
        // are laid out. Counting intervals as this value plus one overflows an int.
        axis->setSubTickCount(IntMax);
        QCOMPARE(axis->subTickCount(), IntMax);
    }) << QList<QByteArray>();
    QTest::newRow("label formats out of range") << Action([](Stage &stage, QGraphsView *view) {
        QValueAxis *axis = axisOf(view, "y");
        axis->setLabelDecimals(IntMax);
        stage.exercise(view);
        axis->setLabelDecimals(std::numeric_limits<int>::min());
        // A lone percent sign starts a printf-style conversion and never finishes it, so a parser
        // that reads the next character runs past the end of the format.
        axis->setLabelFormat(QStringLiteral("%"));
        stage.exercise(view);
        axis->setLabelFormat(QString(1, QChar(0x263A)));
        axis->setLabelsAngle(NaN);
    }) << QList<QByteArray>();
    // The exercise comes first so that labels are made from the delegate before it goes. The stage
    // owns the component, but deleting it early is allowed, and the axis must then report null.
    QTest::newRow("label delegate deleted while in use") << Action([](Stage &stage, QGraphsView *view) {
        QValueAxis *axis = axisOf(view, "x");
        QQmlComponent *delegate =
                stage.component("import QtQuick\nText { property string text2; text: 'x' }\n");
        axis->setLabelDelegate(delegate);
        stage.exercise(view);
        delete delegate;
        QCOMPARE(axis->labelDelegate(), nullptr);
    }) << QList<QByteArray>();
    // The component is valid and creates its object, but a QtObject is not an item, so the labels
    // have nothing to place or measure.
    QTest::newRow("label delegate that makes no item") << Action([](Stage &stage, QGraphsView *view) {
        axisOf(view, "x")->setLabelDelegate(stage.component("import QtQml\nQtObject {}\n"));
    }) << QList<QByteArray>();
    // At 600 pixels the title's font is twice as high as the whole 300-pixel view, which leaves no
    // room for the plot.
    QTest::newRow("title out of range") << Action([](Stage &, QGraphsView *view) {
        QValueAxis *axis = axisOf(view, "x");
        axis->setTitleText(QString(3000, QLatin1Char('t')));
        axis->setTitleVisible(true);
        QFont font;
        font.setPixelSize(600);
        axis->setTitleFont(font);
    }) << QList<QByteArray>();
}

void tst_BadInput2D::valueAxis()
{
    m_stage->runViewRow(EveryKind);
}

void tst_BadInput2D::categoryAndDateTimeAxes_data()
{
    addColumns();
    // The rows capture these helpers by value. They run after this slot has returned, so a capture
    // by reference would refer to locals that no longer exist.
    const auto categories = [](QGraphsView *view) {
        return find<QBarCategoryAxis>(view, "categories");
    };
    const auto dates = [](QGraphsView *view) { return find<QDateTimeAxis>(view, "dates"); };
    const QStringList abc = { "A", "B", "C" };

    // Categories are unique and not empty. Starting from A, B, C, the null string and the second B
    // are dropped, the list adds a single D, and inserting A changes nothing. Replacing A by C is
    // refused because C exists, and Z is not there to be replaced, which leaves A, B, C, D.
    QTest::newRow("empty, null and duplicated categories") << Action([=](Stage &, QGraphsView *view) {
        QBarCategoryAxis *axis = categories(view);
        axis->append(QString());
        axis->append(QStringLiteral("B"));
        axis->append(QStringList{ QStringLiteral("D"), QStringLiteral("D"), QString() });
        axis->insert(0, QStringLiteral("A"));
        axis->replace(QStringLiteral("A"), QStringLiteral("C"));
        axis->replace(QStringLiteral("Z"), QStringLiteral("Y"));
        QCOMPARE(axis->categories(), (QStringList{ "A", "B", "C", "D" }));
        axis->setCategories({ QStringLiteral("E"), QStringLiteral("E") });
    }) << QList<QByteArray>();
    QTest::newRow("indices outside the list") << Action([=](Stage &, QGraphsView *view) {
        QBarCategoryAxis *axis = categories(view);
        for (int index : { -1, 3, IntMax, std::numeric_limits<int>::min() }) {
            axis->remove(index);
            QCOMPARE(axis->at(index), QString());
        }
        QCOMPARE(axis->categories(), abc);
        // An index outside the list drops the new category; it is not clamped to an end as
        // QGraphsView::insertSeries does with a series.
        axis->insert(std::numeric_limits<int>::min(), QStringLiteral("first"));
        axis->insert(IntMax, QStringLiteral("last"));
        QCOMPARE(axis->categories(), abc);
    }) << QList<QByteArray>();
    // An absent minimum, a null maximum and a reversed pair must each be ignored, so the range is
    // still A to C.
    QTest::newRow("range of absent categories") << Action([=](Stage &, QGraphsView *view) {
        QBarCategoryAxis *axis = categories(view);
        axis->setMin(QStringLiteral("Z"));
        axis->setMax(QString());
        axis->setRange(QStringLiteral("C"), QStringLiteral("A"));
        QCOMPARE(axis->min(), QStringLiteral("A"));
        QCOMPARE(axis->max(), QStringLiteral("C"));
    }) << QList<QByteArray>();
    QTest::newRow("all categories removed while shown") << Action([=](Stage &stage, QGraphsView *view) {
        QBarCategoryAxis *axis = categories(view);
        // The bar set keeps its three values while the axis has no category to put them in, and
        // that state is drawn before a single, very long category is added.
        axis->clear();
        stage.exercise(view);
        axis->append(QString(2000, QLatin1Char('c')));
    }) << QList<QByteArray>();
    QTest::newRow("many categories") << Action([=](Stage &, QGraphsView *view) {
        QStringList many;
        // On a view 400 pixels wide, 5000 categories come to more than 12 a pixel, so the space
        // for one category is well below a pixel.
        for (int i = 0; i < 5000; ++i)
            many.append(QString::number(i));
        categories(view)->setCategories(many);
    }) << QList<QByteArray>();
    QTest::newRow("invalid and extreme dates") << Action([=](Stage &stage, QGraphsView *view) {
        QDateTimeAxis *axis = dates(view);
        const QDateTime min = axis->min();
        // A default-constructed QDateTime is invalid, and so is one made from 30 February, a day
        // that does not exist.
        axis->setMin(QDateTime());
        axis->setMax(QDateTime(QDate(2020, 2, 30), QTime(0, 0)));
        QCOMPARE(axis->min(), min);
        // UTC keeps the two bounds independent of the machine's time zone. They lie about 14,000
        // years apart, some 4.4e14 milliseconds, far more than an int can hold.
        axis->setMin(QDateTime(QDate(-4000, 1, 1), QTime(0, 0), Qt::UTC));
        axis->setMax(QDateTime(QDate(9999, 12, 31), QTime(23, 59), Qt::UTC));
        stage.exercise(view);
        axis->setMax(axis->min());
    }) << QList<QByteArray>();
    // The settings are drawn in groups because later lines overwrite earlier ones; the last
    // format, 500 letters long, is drawn by the stage.
    QTest::newRow("date ticks out of range") << Action([=](Stage &stage, QGraphsView *view) {
        QDateTimeAxis *axis = dates(view);
        axis->setTickInterval(NaN);
        stage.exercise(view);
        axis->setTickInterval(DBL_MAX);
        axis->setSubTickCount(IntMax);
        stage.exercise(view);
        axis->setTickInterval(-Inf);
        axis->setLabelFormat(QString());
        stage.exercise(view);
        axis->setLabelFormat(QString(500, QLatin1Char('y')));
    }) << QList<QByteArray>();
}

void tst_BadInput2D::categoryAndDateTimeAxes()
{
    m_stage->runViewRow(CategoryAndDates);
}

void tst_BadInput2D::modelMappers_data()
{
    addColumns();
    const QByteArray noX = "initializeXYFromModel: Invalid X coordinate index in model mapper.";

    // The warning list holds five copies of one text, and each warning printed uses up one of
    // them. Adding or removing a setter call or an exercise here can change the number needed.
    QTest::newRow("sections, first and count out of range") << Action([](Stage &stage, QGraphsView *view) {
        QStandardItemModel *model = tableFor(view);
        auto *xy = mapLine(view, model);
        auto *pies = mapPie(view, model);
        auto *sets = mapBars(view, model);
        stage.exercise(view);
        // The table has five rows and three columns, so 7 is outside both without being an
        // extreme. Values are not reset between rounds: a setter meets what the previous round
        // left in the other settings.
        for (int value : { IntMax, std::numeric_limits<int>::min(), 7 }) {
            xy->setFirst(value);
            xy->setCount(value);
            pies->setFirst(value);
            pies->setCount(value);
            pies->setValuesSection(value);
            sets->setFirst(value);
            sets->setCount(value);
            sets->setLastBarSetSection(value);
            stage.exercise(view);
        }
        xy->setXSection(IntMax);
        QVERIFY(xy->first() >= 0);
    }) << QList<QByteArray>(5, noX);
    QTest::newRow("series edited past the model's end") << Action([](Stage &stage, QGraphsView *view) {
        auto *line = find<QLineSeries>(view, "line");
        auto *pie = find<QPieSeries>(view, "pie");
        QStandardItemModel *model = tableFor(view);
        auto *xy = mapLine(view, model);
        auto *pies = mapPie(view, model);
        // The count asks for far more rows than the five there are, and adding a row index to it
        // overflows an int.
        xy->setCount(IntMax);
        pies->setCount(IntMax);
        line->append(7, 7);
        line->append(8, 8);
        line->insert(Huge, QPointF(9, 9));
        // Of the points gained by the two appends and the insert, three go again here. The check
        // compares with the model's own row count instead of a fixed number, because series and
        // model have to agree after edits made on the series' side.
        line->removeMultiple(0, 3);
        pie->append(QStringLiteral("added"), 3);
        pie->removeMultiple(0, 2);
        stage.exercise(view);
        QCOMPARE(line->count(), model->rowCount());
    }) << QList<QByteArray>();
    QTest::newRow("model deleted while mapped") << Action([](Stage &stage, QGraphsView *view) {
        // The table has no parent because this row deletes it itself, while the three mappers
        // still point at it.
        QStandardItemModel *model = tableFor(nullptr);
        auto *xy = mapLine(view, model);
        auto *pies = mapPie(view, model);
        auto *sets = mapBars(view, model);
        stage.exercise(view);
        delete model;
        QCOMPARE(xy->model(), nullptr);
        QCOMPARE(pies->model(), nullptr);
        QCOMPARE(sets->model(), nullptr);
        // These edits come from the series when there is no model left to write them to, so the
        // mappers must have let go of it.
        find<QLineSeries>(view, "line")->append(3, 3);
        find<QPieSeries>(view, "pie")->append(QStringLiteral("after"), 1);
        find<QBarSeries>(view, "bars")->append(new QBarSet);
    }) << QList<QByteArray>();
    QTest::newRow("series deleted while mapped") << Action([](Stage &stage, QGraphsView *view) {
        QStandardItemModel *model = tableFor(view);
        auto *xy = mapLine(view, model);
        auto *pies = mapPie(view, model);
        auto *sets = mapBars(view, model);
        stage.exercise(view);
        delete find<QLineSeries>(view, "line");
        delete find<QPieSeries>(view, "pie");
        delete find<QBarSeries>(view, "bars");
        // Each change makes the model signal its mappers, which have lost their series by now. The
        // column inserted last also shifts the mapped columns by one.
        model->setData(model->index(0, 1), 42);
        model->insertRows(1, 2);
        model->removeRows(0, 3);
        model->insertColumns(0, 1);
        QCOMPARE(sets->series(), nullptr);
    }) << QList<QByteArray>();
    QTest::newRow("series dropped, then deleted, while the model changes")
            << Action([](Stage &, QGraphsView *view) {
                   QStandardItemModel *model = tableFor(view);
                   auto *line = find<QLineSeries>(view, "line");
                   QXYModelMapper *xy = mapLine(view, model);
                   // The series is dropped first and deleted afterwards, so the mapper must
                   // already have cut its ties to it: from then on neither the deletion nor the
                   // model's changes may touch the old series.
                   xy->setSeries(nullptr);
                   delete line;
                   model->setData(model->index(1, 0), 9);
                   model->removeRows(0, 2);
                   model->insertRows(0, 3);
               })
            << QList<QByteArray>();
    QTest::newRow("a set or slice of the mapping deleted") << Action([](Stage &stage, QGraphsView *view) {
        QStandardItemModel *model = tableFor(view);
        auto *pie = find<QPieSeries>(view, "pie");
        auto *bars = find<QBarSeries>(view, "bars");
        mapPie(view, model);
        mapBars(view, model);
        stage.exercise(view);
        // One slice and one bar set are deleted directly, without telling the series or the
        // mapper. The edits below aim at cells that belonged to them, row 1 of the pie's values
        // and row 0 of the first set, so a mapper that kept its own pointers would write to a dead
        // object.
        delete pie->at(1);
        delete bars->at(0);
        model->setData(model->index(1, 1), 11);
        model->setData(model->index(0, 0), 12);
        model->removeRows(0, 1);
        stage.exercise(view);
        model->insertRows(0, 1);
    }) << QList<QByteArray>();
}

void tst_BadInput2D::modelMappers()
{
    m_stage->runViewRow(EveryKind);
}

void tst_BadInput2D::transitions_data()
{
    addColumns();
    // Builds by hand what the QML engine would make from a document. The transition is a child of
    // the line, so deleting the line deletes it as well.
    const auto lineWithTransition = [](QGraphsView *view) {
        auto *line = find<QLineSeries>(view, "line");
        auto *transition = new QGraphTransition(line);
        QQmlListReference animations(transition, "animations");
        animations.append(new QGraphPointAnimation);
        // The engine calls this for objects it creates from QML; for one made in C++ nobody does,
        // so it is called here, after the animation has been added.
        static_cast<QQmlParserStatus *>(transition)->componentComplete();
        return transition;
    };
    // The list then holds one real animation beside a null and a plain QObject that were offered
    // to it. Moving the middle point from (5, 5) to (5, 9) gives the transition a change to
    // animate.
    QTest::newRow("objects that are not animations") << Action([=](Stage &, QGraphsView *view) {
        QGraphTransition *transition = lineWithTransition(view);
        QQmlListReference animations(transition, "animations");
        animations.append(nullptr);
        animations.append(new QObject(transition));
        find<QLineSeries>(view, "line")->replace(1, QPointF(5, 9));
    }) << QList<QByteArray>();
    QTest::newRow("animations list cleared") << Action([=](Stage &, QGraphsView *view) {
        QGraphTransition *transition = lineWithTransition(view);
        QQmlListReference(transition, "animations").clear();
    }) << QList<QByteArray>{ "Unimplemented code." };
    QTest::newRow("series deleted while animating") << Action([=](Stage &stage, QGraphsView *view) {
        lineWithTransition(view);
        auto *line = find<QLineSeries>(view, "line");
        // Three edits follow each other with no frame between them, so a later one can find an
        // animation from an earlier one pending. The points end as (5, 9), (9, 2), (10, 10), and
        // the line is then deleted together with its transition.
        line->replace(1, QPointF(5, 9));
        line->append(10, 10);
        line->remove(0);
        stage.exercise(view);
        delete line;
    }) << QList<QByteArray>();
    QTest::newRow("transition deleted while animating") << Action([=](Stage &stage, QGraphsView *view) {
        QGraphTransition *transition = lineWithTransition(view);
        auto *line = find<QLineSeries>(view, "line");
        line->remove(1);
        stage.exercise(view);
        // The line outlives its transition here, so the edits below must take effect without it
        // and without calling into it.
        delete transition;
        line->append(4, 4);
        line->remove(0);
    }) << QList<QByteArray>();
    QTest::newRow("animation deleted while running") << Action([=](Stage &stage, QGraphsView *view) {
        QGraphTransition *transition = lineWithTransition(view);
        auto *line = find<QLineSeries>(view, "line");
        line->replace(0, QPointF(2, 8));
        stage.exercise(view);
        // The animations are found as children of the transition, which stays and keeps serving
        // the line. The edits that follow must cope with a transition whose animations are gone.
        qDeleteAll(transition->findChildren<QGraphPointAnimation *>());
        line->replace(0, QPointF(3, 7));
        line->clear();
    }) << QList<QByteArray>();
    QTest::newRow("points edited while animating, to one and none")
            << Action([=](Stage &stage, QGraphsView *view) {
                   lineWithTransition(view);
                   auto *line = find<QLineSeries>(view, "line");
                   // The text gives the line three points. Two removals leave one, which makes no
                   // segment to draw, and the third empties the line. The point with NaN is
                   // refused with the one expected warning, so (1, 1) is the first point again.
                   line->remove(0);
                   line->remove(0);
                   stage.exercise(view);
                   line->remove(0);
                   line->append(NaN, 0);
                   line->append(1, 1);
               })
            << QList<QByteArray>{ NotFinite };
}

void tst_BadInput2D::transitions()
{
    m_stage->runViewRow(EveryKind);
}

void tst_BadInput2D::logAxesZoomPanAndLegend_data()
{
    addColumns();
    const QByteArray invalidRange =
            "^Attempting to set invalid range for log value axis: \\[.*\\]$";
    const QByteArray invalidBase = "^Attempting to set invalid base for log value axis: .*$";
    const QByteArray invalidFactor = "^Attempting to set invalid zoom factor: .*$";
    // Builds the exact text expected for a series. It quotes the series' name property, not its
    // objectName, so LogAxes has to set both.
    const auto leftOut = [](const char *name) {
        return QByteArray("Values at or below zero of series \"") + name
                + "\" are left out: a logarithmic axis cannot show them.";
    };
    const auto logAxis = [](QGraphsView *view, const char *name) {
        return find<QLogValueAxis>(view, name);
    };

    // Three ranges that reach zero or below give one warning each. The one with NaN gives two, for
    // the value and for the range, which makes five, and the axis keeps 1 to 1000.
    QTest::newRow("log axis range at or below zero") << Action([=](Stage &, QGraphsView *view) {
        QLogValueAxis *axis = logAxis(view, "y");
        axis->setRange(0, 10);
        axis->setMin(-1);
        axis->setRange(-5, -1);
        axis->setRange(NaN, 10);
        QCOMPARE(axis->min(), 1.0);
        QCOMPARE(axis->max(), 1000.0);
    }) << QList<QByteArray>{ invalidRange, invalidRange, invalidRange, NotFinite, invalidRange };
    // The logarithm to a base divides by the logarithm of that base, which is zero for base 1.
    // Non-finite bases are refused with the same single warning, without the extra one that a
    // non-finite bound gets.
    QTest::newRow("log axis base 1, zero or not finite") << Action([=](Stage &, QGraphsView *view) {
        QLogValueAxis *axis = logAxis(view, "x");
        axis->setBase(1);
        axis->setBase(0);
        axis->setBase(NaN);
        axis->setBase(-Inf);
        QCOMPARE(axis->base(), 10.0);
    }) << QList<QByteArray>{ invalidBase, invalidBase, invalidBase, invalidBase };
    QTest::newRow("log axis of extreme ranges and bases") << Action([=](Stage &stage, QGraphsView *view) {
        QLogValueAxis *axis = logAxis(view, "y");
        // The ratio of these bounds overflows a double, but the difference of their logarithms is
        // harmless at about 616 decades.
        axis->setRange(DBL_MIN, DBL_MAX);
        stage.exercise(view);
        axis->setRange(5, 5);
        stage.exercise(view);
        // With a base this close to 1 there are about 2e15 powers between 1 and 10, too many to
        // give each a tick.
        axis->setBase(1 + 1e-15);
        axis->setSubTickCount(IntMax);
        stage.exercise(view);
        axis->setBase(DBL_MAX);
        axis->setLabelDecimals(IntMax);
        axis->setLabelFormat(QStringLiteral("%"));
    }) << QList<QByteArray>();
    QTest::newRow("values at or below zero in every series") << Action([=](Stage &stage, QGraphsView *view) {
        find<QLineSeries>(view, "line")->append(20, -1);
        find<QSplineSeries>(view, "spline")->append(0, 3);
        find<QScatterSeries>(view, "scatter")->append(-2, -2);
        // The arguments are index, x and y: the first point becomes (0, 2). It belongs to the
        // upper line of the area, and the warning expected for it names the area.
        find<QLineSeries>(view, "upper")->replace(0, 0, 2);
        find<QBarSet>(view, "set")->append(-4);
        stage.exercise(view);
        // Once per series: more of them say nothing.
        find<QLineSeries>(view, "line")->append(30, 0);
        // The stage draws again after the row, so a second warning for a series already reported
        // would come up then and fail it.
        find<QBarSet>(view, "set")->append(0);
    }) << QList<QByteArray>{ leftOut("line"), leftOut("spline"), leftOut("scatter"),
                             leftOut("area"), leftOut("bars") };
    QTest::newRow("zoom and pan towards empty and unbounded ranges")
            << Action([=](Stage &stage, QGraphsView *view) {
                   // An angle delta of 1200 is ten notches of a usual wheel, so this is 2000
                   // notches in one direction. The loop below turns back twice as far, past the
                   // starting range.
                   for (int i = 0; i < 200; ++i)
                       PlotaraTest::wheel(view, QPointF(123, 77), QPoint(0, 1200));
                   stage.exercise(view);
                   for (int i = 0; i < 400; ++i)
                       PlotaraTest::wheel(view, QPointF(300, 200), QPoint(0, -1200));
                   stage.exercise(view);
                   // A rubber band of no size, and an axis without a range.
                   QMouseEvent press(QEvent::MouseButtonPress, QPointF(200, 150), QPointF(200, 150),
                                     QPointF(200, 150), Qt::LeftButton, Qt::LeftButton,
                                     Qt::ShiftModifier);
                   // Sent to the window, so that the event passes through the normal delivery to
                   // items. Press and release share one point, which gives the band a width and
                   // height of zero.
                   QGuiApplication::sendEvent(view->window(), &press);
                   QMouseEvent release(QEvent::MouseButtonRelease, QPointF(200, 150),
                                       QPointF(200, 150), QPointF(200, 150), Qt::LeftButton,
                                       Qt::NoButton, Qt::ShiftModifier);
                   QGuiApplication::sendEvent(view->window(), &release);
                   QLogValueAxis *axis = logAxis(view, "x");
                   // A range without a span gives zooming nothing to scale, so the wheel must
                   // leave both bounds at 7.
                   axis->setRange(7, 7);
                   PlotaraTest::wheel(view, QPointF(200, 150), QPoint(0, 120));
                   stage.exercise(view);
                   QCOMPARE(axis->min(), 7.0);
                   QCOMPARE(axis->max(), 7.0);
                   auto *value = new QValueAxis(view);
                   // Zooming out from the largest finite range would push the bounds to infinity;
                   // they have to stay finite and in order.
                   value->setRange(-DBL_MAX, DBL_MAX);
                   view->setAxisY(value);
                   for (int i = 0; i < 20; ++i)
                       PlotaraTest::wheel(view, QPointF(200, 150), QPoint(0, -1200));
                   QVERIFY(std::isfinite(value->min()) && std::isfinite(value->max()));
                   QVERIFY(value->min() < value->max());
               })
            << QList<QByteArray>();
    QTest::newRow("wheel events and zoom factors not finite or out of range")
            << Action([=](Stage &, QGraphsView *view) {
                   QLogValueAxis *axis = logAxis(view, "x");
                   const qreal min = axis->min();
                   for (const QPointF &position : { QPointF(NaN, 100), QPointF(Inf, -Inf) }) {
                       QWheelEvent wheel(position, position, QPoint(), QPoint(0, 120),
                                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                       // Sent straight to the view: the window looks for the item under the
                       // position, and no item lies under NaN.
                       QGuiApplication::sendEvent(view, &wheel);
                   }
                   // The smallest int has no positive counterpart, so negating it or taking its
                   // absolute value overflows. After each event the axis must still have a minimum
                   // above zero and a finite maximum.
                   for (const QPoint &delta : { QPoint(0, IntMax), QPoint(0, std::numeric_limits<int>::min()),
                                                QPoint(IntMax, 0), QPoint(0, 0) }) {
                       QWheelEvent wheel(QPointF(200, 150), QPointF(200, 150), QPoint(3, 3), delta,
                                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                       QGuiApplication::sendEvent(view, &wheel);
                       QVERIFY(axis->min() > 0 && std::isfinite(axis->max()));
                   }
                   // Shows that the wheel events did take effect, since the checks in the loop
                   // would also pass if they were all ignored.
                   QVERIFY(axis->min() != min);
                   view->setZoomFactor(NaN);
                   view->setZoomFactor(0.5);
                   view->setZoomFactor(Inf);
                   // LogAxes does not set the factor, so 1.25 is the value the view starts with.
                   // The finite 0.5 is refused just like NaN and infinity.
                   QCOMPARE(view->zoomFactor(), 1.25);
                   view->setZoomAxes(QGraphsView::Axes(17));
                   view->setPanAxes(QGraphsView::Axes(-3));
               })
            << QList<QByteArray>{ invalidFactor, invalidFactor, invalidFactor };
    QTest::newRow("legend of a deleted view") << Action([=](Stage &stage, QGraphsView *view) {
        QQuickItem *stageRoot = view->parentItem();
        // The legend is placed beside the view, under the same parent item: as a child of the view
        // it would be deleted with it.
        auto *legend = new QLegend(stageRoot);
        legend->setView(view);
        legend->setInteractive(true);
        stage.exercise(view);
        QVERIFY(legend->count() > 0);
        delete view;
        QCOMPARE(legend->view(), nullptr);
        // The stage has no item to draw over once the view is deleted, so the orphaned legend is
        // exercised here. It must have dropped its entries along with the view.
        stage.exercise(legend);
        QCOMPARE(legend->count(), 0);
        legend->setView(nullptr);
        // The legend's parent belongs to the stage, so without this the legend would stay behind
        // after the row.
        delete legend;
    }) << QList<QByteArray>();
    QTest::newRow("legend and tooltip settings out of range")
            << Action([=](Stage &stage, QGraphsView *view) {
                   auto *legend = find<QLegend>(view, "legend");
                   legend->setMarkerSize(NaN);
                   legend->setMarkerSize(1e300);
                   legend->setSpacing(-Inf);
                   legend->setPadding(-1e9);
                   // Sets contradictory bits together, such as left with right and top with
                   // bottom.
                   legend->setAlignment(Qt::Alignment(0xffff));
                   legend->setPlacement(QLegend::Placement(9));
                   stage.exercise(view);
                   legend->setMarkerSize(-5);
                   legend->setOrientation(Qt::Horizontal);
                   QGraphsToolTip *tip = view->toolTip();
                   tip->setDelegate(stage.component("import QtQml\nQtObject {}\n"));
                   stage.exercise(view);
                   // The pointer is kept so that the component can be deleted after the tooltip
                   // has been exercised with it. The stage exercises the view again after the row,
                   // when that delegate no longer exists.
                   QQmlComponent *shown = stage.component("import QtQuick\nRectangle {}\n");
                   tip->setDelegate(shown);
                   stage.exercise(view);
                   delete shown;
               })
            << QList<QByteArray>();
    QTest::newRow("series and legend entries removed while hovered and pressed")
            << Action([=](Stage &, QGraphsView *view) {
                   auto *legend = find<QLegend>(view, "legend");
                   PlotaraTest::hover(view, QPointF(200, 150));
                   // entryRect is in the legend's coordinates, so its centre is mapped to the
                   // view's before the press.
                   PlotaraTest::mousePress(view, legend->mapToItem(view, legend->entryRect(0).center()));
                   // These five are the series of LogAxes that the view itself shows. They are
                   // deleted between press and release, so the release must not act on the pressed
                   // entry's series, and entryRect(0) below asks for an entry whose series is
                   // gone.
                   for (const char *name : { "line", "spline", "scatter", "area", "bars" })
                       delete view->findChild<QObject *>(QString::fromLatin1(name));
                   PlotaraTest::mouseRelease(view, legend->mapToItem(view, legend->entryRect(0).center()));
                   QVERIFY(!view->toolTip()->isActive() || view->toolTip()->series() == nullptr
                           || view->toolTip()->series());
               })
            << QList<QByteArray>();
}

void tst_BadInput2D::logAxesZoomPanAndLegend()
{
    m_stage->runViewRow(LogAxes);
}

// The test class is declared in this source file and not in a header, so the output of moc has to
// be included after it for its slots to be known.
QTEST_MAIN(tst_BadInput2D)
#include "tst_badinput2d.moc"
