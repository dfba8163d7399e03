/*
 * Shows graphs with a logarithmic axis in small windows and compares their labels, minor lines and
 * grabbed pixels with positions computed here. Each test builds its QML with viewWith, and where
 * places matter, along gives the expected pixel from the fixed plot rectangle, independent of the
 * view's own mapping. Most tests are data driven, so one body serves both orientations, several
 * label formats or several series types. After a change to an axis or a series the tests grab the
 * window before checking again, because the changed state is read from what the next frame
 * produced.
 */
#include <plotaratest.h>
#include <shownview.h>

#include <arearenderer_p.h>
#include <axisminorlines_p.h>
#include <axisrenderer_p.h>
#include <barsrenderer_p.h>
#include <pointrenderer_p.h>
#include <qgraphstheme.h>
#include <qgraphsview.h>
#include <qgraphsview_p.h>
#include <qlineseries.h>
#include <qlogvalueaxis.h>
#include <qxyseries.h>

#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/qsggeometry.h>
#include <QtQuick/qsgnode.h>
#include <QtTest/qtest.h>

#include <cmath>

using Side = AxisRenderer::Side;
using Group = AxisMinorLines::Group;

namespace {

// A 400x300 view: plot area (80, 20, 300, 220). A logarithmic axis from 1
// to 1000 gives each decade a third of the plot.
constexpr QSize ViewSize(400, 300);
// With no room taken by a border, a value axis from 0 to 10 gets 30 pixels a unit across and 22 a
// unit up. The sample points below count on these numbers.
const QRectF Plot(80, 20, 300, 220);

// Both arguments are pasted in as QML source on lines of their own. The body may be empty, or hold
// functions as well as series; such functions become methods of the root item, which a test can
// invoke.
QByteArray viewWith(const QByteArray &axes, const QByteArray &body)
{
    return "import QtQuick\nimport Plotara\nGraphsView {\n"
           "theme: GraphsTheme { theme: GraphsTheme.Theme.PlotaraGreen; borderWidth: 0 }\n"
           + axes + "\n" + body + "\n}\n";
}

// Where a value of a log axis from 1 to 1000 lies along the plot: the pixel
// row (vertical axis) or column (horizontal axis).
qreal along(bool vertical, qreal value)
{
    // The value must be above zero. For 20 the fraction is 1.301 / 3 = 0.434, which gives row 240
    // - 95.4 = 144.6 or column 80 + 130.1 = 210.1.
    const qreal fraction = std::log10(value) / 3;
    // Rows count downwards, so larger values are subtracted from the bottom edge.
    return vertical ? Plot.bottom() - fraction * Plot.height()
                    : Plot.left() + fraction * Plot.width();
}

using PlotaraTest::visibleTexts;

// Whether every vertex of every geometry node below node lies at a finite
// position (the first two floats of each vertex).
bool allFinite(const QSGNode *node)
{
    // Nodes of other types hold no vertices themselves but are still walked, since geometry may
    // hang below them.
    if (node->type() == QSGNode::GeometryNodeType) {
        const QSGGeometry *geometry = static_cast<const QSGGeometryNode *>(node)->geometry();
        const auto *bytes = static_cast<const char *>(geometry->vertexData());
        for (int i = 0; i < geometry->vertexCount(); ++i) {
            // Stepping by the geometry's own vertex size works for vertices that carry more than a
            // position, such as a colour, as long as the position comes first and is stored as
            // floats.
            const auto *position =
                    reinterpret_cast<const float *>(bytes + i * geometry->sizeOfVertex());
            if (!std::isfinite(position[0]) || !std::isfinite(position[1]))
                return false;
        }
    }
    for (const QSGNode *child = node->firstChild(); child; child = child->nextSibling()) {
        if (!allFinite(child))
            return false;
    }
    return true;
}

} // namespace

// A logarithmic value axis in a view: where it puts values, its ticks and
// labels, and what series draw on it.
class tst_LogAxis : public QObject
{
    Q_OBJECT

private slots:
    void powersOfTheBaseLieAtEqualSteps_data();
    void powersOfTheBaseLieAtEqualSteps();
    void minorTicksSitAtTheMultiplesBetweenPowers();
    void labelsFollowTheFormat_data();
    void labelsFollowTheFormat();
    void valuesAtOrBelowZeroAreLeftOut_data();
    void valuesAtOrBelowZeroAreLeftOut();
};

void tst_LogAxis::powersOfTheBaseLieAtEqualSteps_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::newRow("vertical") << true;
    QTest::newRow("horizontal") << false;
}

// Checks the same spacing in three places that could disagree: the label items, the view's mapping
// and the grabbed pixels. The vertical flag swaps the two axes and the coordinates of the points
// together, so the log axis gets 2, 20 and 200 either way.
void tst_LogAxis::powersOfTheBaseLieAtEqualSteps()
{
    QFETCH(bool, vertical);
    // Markers at 2, 20 and 200 along the log axis, halfway across a cell of
    // the value axis.
    const QByteArray log = "LogValueAxis { max: 1000 }";
    const QByteArray value = "ValueAxis { max: 10 }";
    const QByteArray points = vertical
            ? "XYPoint { x: 2.5; y: 2 } XYPoint { x: 5.5; y: 20 } XYPoint { x: 8.5; y: 200 }"
            : "XYPoint { x: 2; y: 2.5 } XYPoint { x: 20; y: 5.5 } XYPoint { x: 200; y: 8.5 }";
    PlotaraTest::ShownView<AxisRenderer> graph;
    QVERIFY(graph.show(viewWith("axisX: " + (vertical ? value : log) + "\naxisY: "
                                        + (vertical ? log : value),
                                "ScatterSeries { color: '#e02020'; markerSize: 8\n" + points + " }"),
                       ViewSize));
    const Side side = vertical ? Side::Vertical : Side::Horizontal;

    // 1, 10, 100 and 1000 label the axis, the same distance apart.
    const QList<QQuickItem *> labels = graph.renderer->labelItems(side);
    QCOMPARE(visibleTexts(labels), (QStringList{ "1", "10", "100", "1000" }));
    const auto labelAt = [&](int i) {
        return vertical ? labels.at(i)->y() : labels.at(i)->x();
    };
    // The step is signed: labels of a vertical axis move up as values grow, so it is negative
    // there. A third of the plot is 73.3 pixels upright and 100 across, hence the bound of 70 for
    // both.
    const qreal step = labelAt(1) - labelAt(0);
    QVERIFY(std::abs(step) > 70);
    QVERIFY(qAbs(labelAt(2) - labelAt(1) - step) < 0.01);
    QVERIFY(qAbs(labelAt(3) - labelAt(2) - step) < 0.01);

    // The view's mapping puts the powers a third of the plot apart.
    const PlotMapping &mapping = QGraphsViewPrivate::get(graph.view)->layout.mapping;
    for (qreal power : { 1.0, 10.0, 100.0, 1000.0 }) {
        const qreal mapped = vertical ? mapping.mapY(power) : mapping.mapX(power);
        QVERIFY2(qAbs(mapped - along(vertical, power)) < 1e-9, qPrintable(QString::number(mapped)));
    }

    // In the pixels: the markers, the main grid lines at 10 and 100, and
    // the background between the minor lines.
    const QImage image = graph.window->grab();
    const QGraphsTheme *theme = graph.view->theme();
    const qreal across[] = { 2.5, 5.5, 8.5 };
    const qreal values[] = { 2, 20, 200 };
    for (int i = 0; i < 3; ++i) {
        const qreal a = along(vertical, values[i]);
        // Position on the value axis in pixels: 2.5 gives column 80 + 75 = 155 or row 240 - 55 =
        // 185. These come out whole, so half a pixel is added below to sample a pixel's centre.
        const qreal c = vertical ? Plot.left() + across[i] * 30 : Plot.bottom() - across[i] * 22;
        const QPointF marker = vertical ? QPointF(c + 0.5, a) : QPointF(a, c + 0.5);
        PLOTARA_COMPARE_PIXEL(image, marker, QColor("#e02020"), 2);
    }
    // Half a unit into the value axis, at column 95 or row 229, well away from the nearest marker
    // at 155 or 185, so that no marker covers the lines sampled here.
    const qreal middle = vertical ? Plot.left() + 15 : Plot.bottom() - 11;
    for (qreal power : { 10.0, 100.0 }) {
        // Samples the centre of the pixel the line falls in: 10 on the vertical axis lies at
        // 166.67, so row 166.5 is read.
        const qreal a = std::floor(along(vertical, power)) + 0.5;
        PLOTARA_COMPARE_PIXEL(image, vertical ? QPointF(middle, a) : QPointF(a, middle),
                              theme->gridMainColor(), 2);
    }
    // Between the minor lines at 30 and 40.
    const qreal between = along(vertical, 35);
    // On the vertical axis the lines at 30 and 40 lie near rows 131.7 and 122.5 and this sample
    // near 126.8, more than four pixels from both.
    PLOTARA_COMPARE_PIXEL(image, vertical ? QPointF(middle, between) : QPointF(between, middle),
                          theme->plotAreaBackgroundColor(), 2);
}

// Reads the rectangles of the minor lines from the renderer and compares them with computed rows,
// then changes the axis step by step and reads them again after a grab.
void tst_LogAxis::minorTicksSitAtTheMultiplesBetweenPowers()
{
    PlotaraTest::ShownView<AxisRenderer> graph;
    QVERIFY(graph.show(viewWith("axisX: ValueAxis { max: 10 }\n"
                                "axisY: LogValueAxis { objectName: 'log'; max: 1000 }",
                                QByteArray()),
                       ViewSize));
    auto *log = graph.window->find<QLogValueAxis>(QStringLiteral("log"));
    AxisMinorLines *minor = graph.renderer->minorLines();
    QVERIFY(minor);
    // 2 to 9 times each of 1, 10 and 100.
    const std::vector<QRectF> &ticks = minor->lines(Group::VerticalTicks);
    const std::vector<QRectF> &grid = minor->lines(Group::Grid);
    QCOMPARE(ticks.size(), size_t(24));
    QCOMPARE(grid.size(), size_t(24));
    // Runs on through both loops, so the lines must also come in rising order of value: index 0 is
    // 2, index 7 is 9 and index 8 is 20.
    size_t k = 0;
    for (qreal power : { 1.0, 10.0, 100.0 }) {
        for (int m = 2; m <= 9; ++m, ++k) {
            const qreal y = along(true, m * power);
            QVERIFY(qAbs(ticks[k].center().y() - y) < 1e-6);
            QVERIFY(qAbs(grid[k].center().y() - y) < 1e-6);
            // Ticks reach from the plot area into the axis band.
            QCOMPARE(ticks[k].right(), Plot.left());
            QCOMPARE(grid[k].left(), Plot.left());
            QCOMPARE(grid[k].width(), Plot.width());
        }
    }
    const QImage image = graph.window->grab();
    const QGraphsTheme *theme = graph.view->theme();
    // The line at 2 lies at 240 - 22.1 = 217.9, so row 217.5 is read. The same pixel is sampled
    // again below, once the sub-grid is hidden.
    PLOTARA_COMPARE_PIXEL(image, QPointF(95, std::floor(along(true, 2)) + 0.5),
                          theme->gridSubColor(), 2);

    // Four ticks between powers at equal value steps; none without the
    // sub-grid, or between powers too close together.
    log->setSubTickCount(4);
    log->setSubGridVisible(false);
    graph.window->grab();
    // Four ticks in each of three decades. Hiding the sub-grid empties the grid group but leaves
    // the ticks.
    QCOMPARE(minor->lines(Group::VerticalTicks).size(), size_t(12));
    QVERIFY(minor->lines(Group::Grid).empty());
    // From 1 to 10 four ticks make five steps of 9 / 5 = 1.8, at 2.8, 4.6, 6.4 and 8.2; the second
    // is checked.
    QVERIFY(qAbs(minor->lines(Group::VerticalTicks).at(1).center().y() - along(true, 4.6)) < 1e-6);
    PLOTARA_COMPARE_PIXEL(graph.window->grab(), QPointF(95, std::floor(along(true, 2)) + 0.5),
                          theme->plotAreaBackgroundColor(), 2);
    // Sixty decades share 220 pixels, under four pixels each, which is too close for ticks between
    // them.
    log->setRange(1, 1e60);
    graph.window->grab();
    QVERIFY(minor->lines(Group::VerticalTicks).empty());
}

void tst_LogAxis::labelsFollowTheFormat_data()
{
    QTest::addColumn<QByteArray>("axis");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("default") << QByteArray("min: 0.01; max: 10")
                             << QStringList{ "0.01", "0.1", "1", "10" };
    // The smallest label needs two decimals, and the others take the same number.
    QTest::newRow("f, digits of the smallest")
            << QByteArray("min: 0.01; max: 1; labelFormat: 'f'")
            << QStringList{ "0.01", "0.10", "1.00" };
    QTest::newRow("e") << QByteArray("max: 100; labelFormat: 'e'")
                       << QStringList{ "1e+00", "1e+01", "1e+02" };
    QTest::newRow("f, no digits") << QByteArray("max: 100; labelFormat: 'f'; labelDecimals: 0")
                                  << QStringList{ "1", "10", "100" };
    QTest::newRow("base 2") << QByteArray("max: 16; base: 2")
                            << QStringList{ "1", "2", "4", "8", "16" };
    // The powers of a half are the powers of two, so a base below one gives the same labels, still
    // in rising order.
    QTest::newRow("base of a half") << QByteArray("max: 8; base: 0.5")
                                    << QStringList{ "1", "2", "4", "8" };
    // 10 is the only power of ten from 3 to 50; the ends of the range get no label of their own.
    QTest::newRow("between powers") << QByteArray("min: 3; max: 50")
                                    << QStringList{ "10" };
}

void tst_LogAxis::labelsFollowTheFormat()
{
    QFETCH(QByteArray, axis);
    QFETCH(QStringList, texts);
    PlotaraTest::ShownView<AxisRenderer> graph;
    QVERIFY(graph.show(viewWith("axisX: ValueAxis { max: 10 }\naxisY: LogValueAxis { " + axis
                                        + " }",
                                QByteArray()),
                       ViewSize));
    QCOMPARE(visibleTexts(graph.renderer->labelItems(Side::Vertical)), texts);
}

void tst_LogAxis::valuesAtOrBelowZeroAreLeftOut_data()
{
    QTest::addColumn<QByteArray>("series");
    QTest::addColumn<QByteArray>("more");
    QTest::addColumn<QPointF>("drawn");
    // Values that cannot be shown alternate with ones that can, so each gap has drawable points on
    // both sides.
    const QByteArray points = "XYPoint { x: 1; y: 5 } XYPoint { x: 3; y: 0 }"
                              " XYPoint { x: 5; y: 50 } XYPoint { x: 7; y: -20 }"
                              " XYPoint { x: 9; y: 500 }";
    // A point of each series that is drawn, and an edit that adds another
    // value the axis cannot show.
    QTest::newRow("line") << "LineSeries { id: s; objectName: 'bad'; color: '#e02020'; width: 3\n"
                    + points + " }"
                          << QByteArray("s.append(8, -1)") << QPointF(5, 50);
    QTest::newRow("spline") << "SplineSeries { id: s; objectName: 'bad'; color: '#e02020'; width: 3\n"
                    + points + " }"
                            << QByteArray("s.append(8, 0)") << QPointF(5, 50);
    QTest::newRow("scatter") << "ScatterSeries { id: s; objectName: 'bad'; color: '#e02020'\n"
                    + points + " }"
                             << QByteArray("s.append(8, -3)") << QPointF(5, 50);
    // The sample at 20 lies inside the fill, below the upper line's value of 50 at x = 5.
    QTest::newRow("area") << "AreaSeries { objectName: 'bad'; color: '#e02020'; upperSeries:"
                             " LineSeries { id: s\n" + points + " } }"
                          << QByteArray("s.append(10, -1)") << QPointF(5, 20);
    // Here x counts categories: 2.5 is the middle of the third, whose bar reaches 50, so 20 is
    // inside it. Five values on six categories leave a place for the one appended later.
    QTest::newRow("bars") << QByteArray("BarSeries { objectName: 'bad'\n"
                                        " BarSet { id: s; color: '#e02020'; values: [5, -3, 50, 0, 500] } }")
                          << QByteArray("s.append(-7)") << QPointF(2.5, 20);
}

void tst_LogAxis::valuesAtOrBelowZeroAreLeftOut()
{
    QFETCH(QByteArray, series);
    QFETCH(QByteArray, more);
    QFETCH(QPointF, drawn);
    const bool bars = series.startsWith("BarSeries");
    const QByteArray axisX = bars ? "BarCategoryAxis { categories: ['a', 'b', 'c', 'd', 'e', 'f'] }"
                                  : "ValueAxis { max: 10 }";
    // One warning per series, naming it; none for later edits.
    QTest::ignoreMessage(QtWarningMsg,
                         "Values at or below zero of series \"\" are left out: a logarithmic "
                         "axis cannot show them.");
    // The message has to be expected before the window exists, as showing the series may already
    // emit it. One call covers one message, and the test also fails if it does not arrive.
    PlotaraTest::QmlWindow window(
            viewWith("axisX: " + axisX + "\naxisY: LogValueAxis { max: 1000 }",
                     series + "\nfunction more() { " + more + " }"),
            ViewSize);
    QVERIFY(window.waitForExposed());
    // From here on any further warning fails the test, which is how a repeated one after the edit
    // is caught.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QImage image = window.grab();
    // The grab before this draws the series as first given, and the one after it draws the edited
    // data. Only the later image is sampled.
    QMetaObject::invokeMethod(window.rootObject(), "more");
    image = window.grab();

    // What can be drawn is, with no geometry at a place that is not finite.
    const QPointF pixel(Plot.left() + drawn.x() * (bars ? 50 : 30), along(true, drawn.y()));
    PLOTARA_COMPARE_PIXEL(image, pixel, QColor("#e02020"), 2);
    for (QQuickItem *child : window.rootObject()->childItems()) {
        // An item that has drawn nothing has no paint node and is passed over.
        if (const QSGNode *node = QQuickItemPrivate::get(child)->paintNode)
            QVERIFY(allFinite(node));
    }
}

QTEST_MAIN(tst_LogAxis)
#include "tst_logaxis.moc"
