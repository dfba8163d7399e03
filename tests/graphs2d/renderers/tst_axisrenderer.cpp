/*
 * Shows a small QML graph in a real window for each test and checks the axis renderer in two ways:
 * by the state of its label, tick, line, grid and title items, and by the colours of single pixels
 * in a grabbed frame. Each test builds its own graph, so no state passes from one to the next. The
 * expected positions all derive from one fixed plot area, with x growing to the right and y
 * growing downwards. A test that changes a property and then reads items directly first waits for
 * frames, while one that grabs the window right after a change expects the grab to show it.
 */
#include <plotaratest.h>
#include <shownview.h>

#include <axisgrid_p.h>
#include <axisline_p.h>
#include <axisrenderer_p.h>
#include <axisticker_p.h>
#include <qbarcategoryaxis.h>
#include <qdatetimeaxis.h>
#include <qgraphstheme.h>
#include <qgraphsview.h>
#include <qvalueaxis.h>

#include <QtQuick/private/qquicktext_p.h>
#include <QtTest/qtest.h>

#include <cmath>
#include <memory>

using Side = AxisRenderer::Side;

namespace {

// A 400x300 view: plot area (80, 20, 300, 220) once it has axes.
constexpr QSize ViewSize(400, 300);
// The right edge is at x = 380 and the bottom at y = 240. Ten intervals are therefore 30 px wide
// horizontally and 22 px high vertically, the steps that most pixel positions below are built
// from.
const QRectF PlotArea(80, 20, 300, 220);

// The body goes straight into the root object, so it may hold any properties of the view,
// separated by newlines or semicolons. It needs no trailing newline, as one is added before the
// closing brace.
QByteArray viewWith(const QByteArray &body)
{
    return "import QtQuick\nimport Plotara\nGraphsView {\n" + body + "\n}\n";
}

using PlotaraTest::visibleTexts;

} // namespace

// The axis renderer of a GraphsView, by its items and by the pixels it draws.
class tst_AxisRenderer : public QObject
{
    Q_OBJECT

private slots:
    void valueAxesDrawBackgroundPlotAreaAndGrid();
    void valueLabelsShowEveryTick();
    void darkSchemeRecoloursEverything();
    void defaultThemeChangesRedraw();
    void dateTimeLabelsUseTheAxisFormat();
    void categoryLabelsShareTheBand();
    // Qt Test calls the slot with the _data suffix first and then runs the slot of the same name
    // once for each row, so the two names must stay in step.
    void tickLayout_data();
    void tickLayout();
    void degenerateRangesDrawNoLines_data();
    void degenerateRangesDrawNoLines();
    void orientationFlipRebuildsLabelsAndSwapsSides();
    void shadowCopiesSitBesideTheMainItems();
    void labelDelegatesMakeTheLabels();
    void labelItemsArePooled();
    void titlesSitInTheMargins();
    void autoTickInterval_data();
    void autoTickInterval();
    void gridInPartsDrawsTheSamePixels_data();
    void gridInPartsDrawsTheSamePixels();

private:
    using Graph = PlotaraTest::ShownView<AxisRenderer>;
    // Shows the view and waits for its first frame; fails the test if the
    // window cannot render.
    static bool show(Graph &graph, const QByteArray &body);
};

// Hands the result back instead of checking it here, so that the QVERIFY around each call leaves
// the test function itself on failure.
bool tst_AxisRenderer::show(Graph &graph, const QByteArray &body)
{
    return graph.show(viewWith(body), ViewSize);
}

void tst_AxisRenderer::valueAxesDrawBackgroundPlotAreaAndGrid()
{
    Graph graph;
    QVERIFY(show(graph, "axisX: ValueAxis { max: 10 }\naxisY: ValueAxis { max: 10 }"));
    // Checked first because every coordinate below assumes this rectangle; another layout would
    // otherwise show up as a string of puzzling colour mismatches.
    QCOMPARE(graph.view->plotAreaRect(), PlotArea);
    const QGraphsTheme *theme = graph.view->theme();
    // Sample points end in .5 where the exact pixel matters, since that is a pixel's centre. Here
    // (95.5, 120.5) lies between the grid lines at x = 80 and 110 and between those at y = 108 and
    // 130.
    const QImage image = graph.window->grab();

    // Outside the plot area: the theme background.
    PLOTARA_COMPARE_PIXEL(image, QPointF(10, 10), theme->backgroundColor(), 2);
    PLOTARA_COMPARE_PIXEL(image, QPointF(390, 150), theme->backgroundColor(), 2);
    // Between grid lines: the plot-area colour.
    PLOTARA_COMPARE_PIXEL(image, QPointF(95.5, 120.5), theme->plotAreaBackgroundColor(), 2);
    PLOTARA_COMPARE_PIXEL(image, QPointF(365.5, 30.5), theme->plotAreaBackgroundColor(), 2);
    // Grid line k of each axis, 2 px wide, centred on the plot-area edge plus
    // k tenths of its size: two pixel columns (rows) per line.
    for (int k = 0; k <= 10; ++k) {
        // For k = 3 the line is centred on x = 170, so it fills the pixels centred on 169.5 and
        // 170.5.
        const qreal x = PlotArea.left() + k * 30;
        PLOTARA_COMPARE_PIXEL(image, QPointF(x - 0.5, 120.5), theme->gridMainColor(), 3);
        PLOTARA_COMPARE_PIXEL(image, QPointF(x + 0.5, 120.5), theme->gridMainColor(), 3);
        // Values grow upwards while y grows downwards, so the steps are subtracted: k = 4 gives
        // 240 - 88 = 152. Sampling at x = 95.5 keeps clear of the vertical lines.
        const qreal y = PlotArea.bottom() - k * 22;
        PLOTARA_COMPARE_PIXEL(image, QPointF(95.5, y - 0.5), theme->gridMainColor(), 3);
        PLOTARA_COMPARE_PIXEL(image, QPointF(95.5, y + 0.5), theme->gridMainColor(), 3);
    }
    // Crisp: the pixels beside a line keep the plot-area colour.
    PLOTARA_COMPARE_PIXEL(image, QPointF(108.5, 120.5), theme->plotAreaBackgroundColor(), 3);
    PLOTARA_COMPARE_PIXEL(image, QPointF(111.5, 120.5), theme->plotAreaBackgroundColor(), 3);
    // Ticks outside the plot area, on both axes.
    PLOTARA_COMPARE_PIXEL(image, QPointF(70.5, 151.5), theme->axisYMainColor(), 3);
    // The tick for 4 is centred on y = 152 and the next one on y = 130, so the background must
    // show between them at the same x.
    PLOTARA_COMPARE_PIXEL(image, QPointF(70.5, 140.5), theme->backgroundColor(), 3);
    // The first tick after the left edge is centred on x = 110 and the next on x = 140; the sample
    // at 120.5 falls between the two.
    PLOTARA_COMPARE_PIXEL(image, QPointF(109.5, 250.5), theme->axisXMainColor(), 3);
    PLOTARA_COMPARE_PIXEL(image, QPointF(120.5, 250.5), theme->backgroundColor(), 3);
}

void tst_AxisRenderer::valueLabelsShowEveryTick()
{
    Graph graph;
    QVERIFY(show(graph, "axisX: ValueAxis { max: 10 }\naxisY: ValueAxis { max: 10 }"));
    // The axes set no tick interval, so a range of 10 gives an interval of 1: ten intervals and
    // eleven labels, as both ends have one.
    const QStringList expected{ "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10" };
    const QList<QQuickItem *> vertical = graph.renderer->labelItems(Side::Vertical);
    const QList<QQuickItem *> horizontal = graph.renderer->labelItems(Side::Horizontal);
    QCOMPARE(visibleTexts(vertical), expected);
    QCOMPARE(visibleTexts(horizontal), expected);

    const QImage image = graph.window->grab();
    const QColor labelColor = graph.view->theme()->axisYLabelColor();
    for (int i = 0; i < 11; ++i) {
        // Vertical labels end at the band's right edge, centred near their tick.
        auto *label = qobject_cast<QQuickText *>(vertical.at(i));
        QVERIFY(label);
        // The labels span x = 20 to 60. That leaves 20 px on their left for a title and 20 px on
        // their right for the ticks, before the plot area starts at 80.
        QCOMPARE(label->x(), 20.0);
        QCOMPARE(label->width(), 40.0);
        const qreal tick = PlotArea.bottom() - i * 22;
        // The tick must cross the label, but the centre may be off by less than half the label's
        // height, which leaves room for rounding and font metrics.
        QVERIFY2(qAbs(label->y() + label->height() / 2 - tick) < label->height() / 2,
                 qPrintable(QString::number(label->y())));
        // Horizontal labels are centred on their tick, in the band below.
        QCOMPARE(horizontal.at(i)->x() + 10, PlotArea.left() + i * 30);
        // The item starts right at the plot area's edge, 10 px to the left of its tick.
        QCOMPARE(horizontal.at(i)->y(), PlotArea.bottom());
        // The text reaches the pixels.
        const QRectF textRect(label->x() + label->width() - label->contentWidth(), label->y(),
                              label->contentWidth(), label->height());
        // The rectangle covers just the right-aligned text, not the whole 40 px item. Glyph edges
        // blend with the background, so the tolerance is wide and any share of matching pixels is
        // enough.
        QVERIFY2(PlotaraTest::coverage(image, textRect, labelColor, 60) > 0,
                 qPrintable(label->text()));
    }
}

void tst_AxisRenderer::darkSchemeRecoloursEverything()
{
    Graph graph;
    QVERIFY(show(graph, "axisX: ValueAxis { max: 10 }\naxisY: ValueAxis { max: 10 }"));
    QGraphsTheme *theme = graph.view->theme();
    // The scheme changes after the first frame, so this tests an update of existing items and not
    // their first setup.
    theme->setColorScheme(QGraphsTheme::ColorScheme::Dark);
    const QImage image = graph.window->grab();
    // The expected colours are written out instead of read from the theme: comparing with the
    // theme would also pass if the scheme had left its colours alone. QColor takes a plain RGB
    // number as opaque.
    PLOTARA_COMPARE_PIXEL(image, QPointF(10, 10), QColor(0x262626), 2);
    PLOTARA_COMPARE_PIXEL(image, QPointF(95.5, 120.5), QColor(0x1F1F1F), 2);
    PLOTARA_COMPARE_PIXEL(image, QPointF(109.5, 120.5), QColor(0xAEABAB), 3);
    PLOTARA_COMPARE_PIXEL(image, QPointF(70.5, 151.5), QColor(0xAEABAB), 3);
    auto *label = qobject_cast<QQuickText *>(graph.renderer->labelItems(Side::Vertical).at(5));
    QCOMPARE(label->color(), QColor(0xAEAEAE));
}

void tst_AxisRenderer::defaultThemeChangesRedraw()
{
    Graph graph;
    QVERIFY(show(graph, "axisX: ValueAxis { max: 10 }\naxisY: ValueAxis { max: 10 }"));
    // No theme is set in the QML, so this is the one the view supplies by itself; changes to it
    // must reach the drawn grid too.
    graph.view->theme()->setGridMainColor(QColor(0xFF0000));
    graph.view->theme()->setPlotAreaBackgroundColor(QColor(0x0000FF));
    const QImage image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, QPointF(109.5, 120.5), QColor(0xFF0000), 3);
    PLOTARA_COMPARE_PIXEL(image, QPointF(95.5, 120.5), QColor(0x0000FF), 2);
}

void tst_AxisRenderer::dateTimeLabelsUseTheAxisFormat()
{
    Graph graph;
    // JavaScript months count from 0, so the range is 1 to 11 January. On this axis tickInterval
    // is the number of intervals, not their length: 10 days in 5 intervals put a label on every
    // second day.
    QVERIFY(show(graph, "axisX: DateTimeAxis {\n"
                        "    min: new Date(2020, 0, 1); max: new Date(2020, 0, 11)\n"
                        "    labelFormat: 'dd.MM.'; tickInterval: 5 }\n"
                        "axisY: ValueAxis { max: 10 }"));
    const QList<QQuickItem *> labels = graph.renderer->labelItems(Side::Horizontal);
    QCOMPARE(visibleTexts(labels),
             (QStringList{ "01.01.", "03.01.", "05.01.", "07.01.", "09.01.", "11.01." }));
    // Five intervals over 300 px are 60 px each, and the sixth label stands at the right edge.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(labels.at(i)->x() + 10, PlotArea.left() + i * 60);

    // Five intervals: grid lines every fifth of the width.
    const QImage image = graph.window->grab();
    const QGraphsTheme *theme = graph.view->theme();
    PLOTARA_COMPARE_PIXEL(image, QPointF(139.5, 120.5), theme->gridMainColor(), 3);
    // With ten intervals a line would be here, at x = 110; with five the first inner line is at
    // 140.
    PLOTARA_COMPARE_PIXEL(image, QPointF(109.5, 120.5), theme->plotAreaBackgroundColor(), 3);
    auto *first = qobject_cast<QQuickText *>(labels.first());
    // The text may be wider than the 20 px the item is centred by, so the rectangle is measured
    // out from the centre to both sides.
    const QRectF textRect(first->x() + 10 - first->contentWidth() / 2, first->y(),
                          first->contentWidth(), first->height());
    QVERIFY(PlotaraTest::coverage(image, textRect, theme->axisXLabelColor(), 60) > 0);
}

void tst_AxisRenderer::categoryLabelsShareTheBand()
{
    Graph graph;
    QVERIFY(show(graph, "axisX: BarCategoryAxis { categories: ['Jan', 'Feb', 'Mar'] }\n"
                        "axisY: ValueAxis { max: 10 }"));
    const QList<QQuickItem *> labels = graph.renderer->labelItems(Side::Horizontal);
    QCOMPARE(visibleTexts(labels), (QStringList{ "Jan", "Feb", "Mar" }));
    for (int i = 0; i < 3; ++i) {
        // Three categories share 300 px, so each label item fills a 100 px slot. Its x is the left
        // edge of the slot, not a position on a tick as with value axes.
        QCOMPARE(labels.at(i)->x(), PlotArea.left() + i * 100);
        QCOMPARE(labels.at(i)->width(), 100.0);
        QCOMPARE(labels.at(i)->height(), 40.0);
    }
    const AxisRenderer::AxisValues values = graph.renderer->axisValues(Side::Horizontal);
    // A category axis runs from 0 to the number of categories, each one unit wide, so the range
    // equals the count.
    QCOMPARE(values.max, 3.0);
    QCOMPARE(values.min, 0.0);
    QCOMPARE(values.range, 3.0);
    // Grid lines bound the categories; sub-grid lines mark their middles.
    // A sub-grid line is 1 px wide, centred on the boundary of two pixels.
    const QImage image = graph.window->grab();
    const QGraphsTheme *theme = graph.view->theme();
    // The boundary between the first two categories is at x = 80 + 100 = 180.
    PLOTARA_COMPARE_PIXEL(image, QPointF(179.5, 120.5), theme->gridMainColor(), 3);
    const QColor plotArea = theme->plotAreaBackgroundColor();
    const QColor sub = theme->gridSubColor();
    // The middle of the first category is x = 130. A 1 px line there reaches from 129.5 to 130.5
    // and covers half of each of the two pixels, so both should show an even mix of line and
    // background.
    const QColor halfway = QColor::fromRgbF((plotArea.redF() + sub.redF()) / 2,
                                            (plotArea.greenF() + sub.greenF()) / 2,
                                            (plotArea.blueF() + sub.blueF()) / 2);
    PLOTARA_COMPARE_PIXEL(image, QPointF(129.5, 120.5), halfway, 12);
    PLOTARA_COMPARE_PIXEL(image, QPointF(130.5, 120.5), halfway, 12);
    // One pixel further out the line no longer reaches, which rules out a wider, fainter line.
    PLOTARA_COMPARE_PIXEL(image, QPointF(128.5, 120.5), plotArea, 3);
}

void tst_AxisRenderer::tickLayout_data()
{
    QTest::addColumn<QByteArray>("axisY");
    QTest::addColumn<QStringList>("labels");
    // Spacing is the distance between main ticks in pixels. Displacement is the offset of the
    // first tick from the bottom edge, negative when it lies higher. The sub-grid scale is the
    // sub-tick distance as a fraction of the spacing, 1 when there are no sub ticks.
    QTest::addColumn<qreal>("spacing");
    QTest::addColumn<qreal>("displacement");
    QTest::addColumn<bool>("subTicks");
    QTest::addColumn<qreal>("subGridScale");

    QTest::newRow("default 0 to 10")
            << QByteArray("ValueAxis { max: 10 }")
            << QStringList{ "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10" } << 22.0
            << 0.0 << false << 1.0;
    // One unit is 220 / 4 = 55 px high, so an anchor of 0.5 moves the first tick up by 27.5 px.
    // The ticks go on to 3.5; the next, 4.5, would be past the maximum.
    QTest::newRow("anchor half a tick up")
            << QByteArray("ValueAxis { max: 4; tickInterval: 1; tickAnchor: 0.5;"
                          " labelDecimals: 1 }")
            << QStringList{ "0.5", "1.5", "2.5", "3.5" } << 55.0 << -27.5 << false << 1.0;
    // Four sub ticks cut each interval into five parts, hence 1 / 5 = 0.2.
    QTest::newRow("four sub ticks")
            << QByteArray("ValueAxis { max: 10; subTickCount: 4 }")
            << QStringList{ "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10" } << 22.0
            << 0.0 << true << 0.2;
    QTest::newRow("automatic interval 100")
            << QByteArray("ValueAxis { max: 1000 }")
            << QStringList{ "0",   "100", "200", "300", "400", "500",
                            "600", "700", "800", "900", "1000" }
            << 22.0 << 0.0 << false << 1.0;
    // The range starts at 1, not 0: two intervals of 110 px, with the first label showing the
    // minimum.
    QTest::newRow("exponent format")
            << QByteArray("ValueAxis { min: 1; max: 3; tickInterval: 1; labelFormat: 'e'; "
                          "labelDecimals: 2 }")
            << QStringList{ "1.00e+00", "2.00e+00", "3.00e+00" } << 110.0 << 0.0 << false << 1.0;
    // No decimals are set here; the labels still need two of them to tell 0.25 from its
    // neighbours.
    QTest::newRow("decimals for a small range")
            << QByteArray("ValueAxis { max: 0.5; tickInterval: 0.25 }")
            << QStringList{ "0.00", "0.25", "0.50" } << 110.0 << 0.0 << false << 1.0;
}

void tst_AxisRenderer::tickLayout()
{
    QFETCH(QByteArray, axisY);
    QFETCH(QStringList, labels);
    QFETCH(qreal, spacing);
    QFETCH(qreal, displacement);
    QFETCH(bool, subTicks);
    QFETCH(qreal, subGridScale);

    Graph graph;
    QVERIFY(show(graph, "axisX: ValueAxis { max: 10 }\naxisY: " + axisY));
    QCOMPARE(visibleTexts(graph.renderer->labelItems(Side::Vertical)), labels);
    QCOMPARE(graph.renderer->tickSpacing(Side::Vertical), spacing);
    // Ticks and grid are separate items with their own copies of the layout. They must agree in
    // spacing, displacement and sub-tick scale, or the ticks would not meet their grid lines.
    const AxisTicker *ticker = graph.renderer->ticker(Side::Vertical);
    QCOMPARE(ticker->spacing(), spacing);
    QCOMPARE(ticker->displacement(), displacement);
    QCOMPARE(ticker->subTicksVisible(), subTicks);
    QCOMPARE(ticker->subTickScale(), subGridScale);
    QCOMPARE(graph.renderer->grid()->verticalSubGridScale(), subGridScale);
    QCOMPARE(graph.renderer->grid()->gridHeight(), spacing);
    QCOMPARE(graph.renderer->grid()->gridMovement().y(), displacement);

    // The first tick and its grid line lie displacement above the bottom;
    // the pixel row below that height is inside the 2 px line.
    const QImage image = graph.window->grab();
    // With the half-tick anchor this is 240 - 27.5 = 212.5. The line then spans 211.5 to 213.5 and
    // fully covers the pixel row from 212 to 213. Without displacement it is 240, and the row from
    // 240 to 241 is covered.
    const qreal firstTick = PlotArea.bottom() + displacement;
    PLOTARA_COMPARE_PIXEL(image, QPointF(95.5, firstTick), graph.view->theme()->gridMainColor(), 3);
    PLOTARA_COMPARE_PIXEL(image, QPointF(70.5, firstTick), graph.view->theme()->axisYMainColor(),
                          3);
}

void tst_AxisRenderer::degenerateRangesDrawNoLines_data()
{
    QTest::addColumn<QByteArray>("axisX");
    // Each row leaves the horizontal axis with a range of zero, by equal limits or by having no
    // categories.
    QTest::newRow("value axis min = max") << QByteArray("ValueAxis { min: 5; max: 5 }");
    QTest::newRow("empty category axis") << QByteArray("BarCategoryAxis {}");
    QTest::newRow("date-time axis min = max")
            << QByteArray("DateTimeAxis { min: new Date(2020, 0, 1); max: new Date(2020, 0, 1);"
                          " tickInterval: 4 }");
}

void tst_AxisRenderer::degenerateRangesDrawNoLines()
{
    QFETCH(QByteArray, axisX);

    Graph graph;
    QVERIFY(show(graph, "axisX: " + axisX + "\naxisY: ValueAxis { max: 10 }"));
    const AxisTicker *ticker = graph.renderer->ticker(Side::Horizontal);
    const AxisGrid *grid = graph.renderer->grid();
    // There is no distance to divide, so the spacing is 0 and both the ticker and this axis' grid
    // lines are switched off.
    QCOMPARE(graph.renderer->tickSpacing(Side::Horizontal), 0.0);
    QVERIFY(!ticker->isVisible());
    QCOMPARE(grid->gridVisibility().x(), 0.0f);
    QCOMPARE(grid->gridVisibility().z(), 0.0f);
    // The vertical axis keeps its range, so its lines must stay on; one degenerate axis may not
    // hide the whole grid.
    QCOMPARE(grid->gridVisibility().y(), 1.0f);
    // Dividing by a range of zero gives infinity or NaN, which would carry on into item positions,
    // so even the hidden items must hold finite numbers.
    QVERIFY(std::isfinite(ticker->displacement()));
    QVERIFY(std::isfinite(grid->gridMovement().x()));
    for (QQuickItem *label : graph.renderer->labelItems(Side::Horizontal)) {
        QVERIFY(std::isfinite(label->x()));
        QVERIFY(std::isfinite(label->y()));
    }

    // Only the vertical axis' horizontal lines cross the plot area: nothing
    // between two of them.
    const QImage image = graph.window->grab();
    const QGraphsTheme *theme = graph.view->theme();
    // The rows from 133 to 149 lie between the horizontal lines at y = 130 and 152, and the
    // columns keep 5 px away from the plot area's edges. A vertical line anywhere inside would
    // cross this strip.
    QCOMPARE(PlotaraTest::coverage(image, QRectF(85, 133, 290, 16), theme->gridMainColor(), 30),
             0.0);
    PLOTARA_COMPARE_PIXEL(image, QPointF(200.5, 151.5), theme->gridMainColor(), 3);
}

void tst_AxisRenderer::orientationFlipRebuildsLabelsAndSwapsSides()
{
    Graph graph;
    QVERIFY(show(graph, "axisX: BarCategoryAxis { categories: ['A', 'B'] }\n"
                        "axisY: ValueAxis { max: 10 }"));
    // Kept to show that the flip makes new items for the new axis. The old items may be gone by
    // then, so the pointers are only compared, never followed.
    const QList<QQuickItem *> before = graph.renderer->labelItems(Side::Vertical);
    QCOMPARE(graph.renderer->axis(Side::Horizontal), graph.view->axisX());

    graph.view->setOrientation(Qt::Horizontal);
    // Item state is read directly below, not from a grabbed image, so frames have to pass first
    // for the new layout to be in place.
    QVERIFY(graph.window->waitForFrames(2));
    QCOMPARE(graph.renderer->axis(Side::Vertical), graph.view->axisX());
    QCOMPARE(graph.renderer->axis(Side::Horizontal), graph.view->axisY());
    const QList<QQuickItem *> after = graph.renderer->labelItems(Side::Vertical);
    QCOMPARE(visibleTexts(after), (QStringList{ "A", "B" }));
    for (QQuickItem *label : after)
        QVERIFY(!before.contains(label));
    // The first category at the top of the left side.
    QVERIFY(after.at(0)->y() < after.at(1)->y());
    // The value axis has moved to the bottom and brings its eleven labels along.
    QCOMPARE(visibleTexts(graph.renderer->labelItems(Side::Horizontal)).size(), 11);
}

void tst_AxisRenderer::shadowCopiesSitBesideTheMainItems()
{
    Graph graph;
    QVERIFY(show(graph, "axisX: ValueAxis { max: 10 }\naxisY: ValueAxis { max: 10 }\n"
                        "shadowEnabled: true; shadowColor: '#ff0000'"));
    const AxisGrid *grid = graph.renderer->grid();
    const AxisGrid *shadow = graph.renderer->shadowGrid();
    QVERIFY(shadow->isVisible());
    // The QML sets only the shadow's colour, so the offset of (-1, 1), the 2 px of extra width and
    // the 4 of extra smoothing are what the view uses by default.
    QCOMPARE(shadow->position(), grid->position() + QPointF(-1, 1));
    QCOMPARE(shadow->gridLineWidth(), grid->gridLineWidth() + 2);
    QCOMPARE(shadow->subGridLineWidth(), grid->subGridLineWidth() + 2);
    QCOMPARE(shadow->smoothing(), grid->smoothing() + 4);
    QCOMPARE(shadow->gridColor(), QColor(Qt::red));
    // The shadow copy adds lines only, with no second fill of the plot area.
    QCOMPARE(shadow->plotAreaBackgroundColor().alpha(), 0);

    for (Side side : { Side::Vertical, Side::Horizontal }) {
        const AxisTicker *ticker = graph.renderer->ticker(side);
        const AxisTicker *shadowTicker = graph.renderer->shadowTicker(side);
        // Tickers and axis lines move only along their own axis: the vertical ones take the y part
        // of the offset and the horizontal ones the x part. The grid takes both.
        const QPointF shift = side == Side::Vertical ? QPointF(0, 1) : QPointF(-1, 0);
        QVERIFY(shadowTicker->isVisible());
        QCOMPARE(shadowTicker->position(), ticker->position() + shift);
        QCOMPARE(shadowTicker->tickLineWidth(), ticker->tickLineWidth() + 2);
        QCOMPARE(shadowTicker->subTickLength(), ticker->subTickLength());
        const AxisLine *line = graph.renderer->line(side);
        const AxisLine *shadowLine = graph.renderer->shadowLine(side);
        QCOMPARE(shadowLine->position(), line->position() + shift);
        QCOMPARE(shadowLine->lineWidth(), line->lineWidth() + 2);
    }

    // The shadow of the bottom grid line lies 1 px lower and is 2 px wider:
    // the pixel row under the axis line shows it; the lines stay on top.
    const QImage image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, QPointF(109.5, 120.5), graph.view->theme()->gridMainColor(), 3);
    // The bottom grid line covers y = 239 to 241. Its shadow is centred on 241 and 4 px wide, so
    // it reaches from 239 to 243 and shows in the row from 241 to 242. Smoothing softens the
    // colour, hence the wide tolerance.
    QVERIFY(PlotaraTest::coverage(image, QRectF(81, 241, 290, 1), QColor(Qt::red), 120) > 50);

    graph.view->setShadowEnabled(false);
    QVERIFY(graph.window->waitForFrames(2));
    // The shadow items are hidden and not destroyed, so the pointer taken before the change is
    // still good.
    QVERIFY(!shadow->isVisible());
    QVERIFY(!graph.renderer->shadowTicker(Side::Vertical)->isVisible());
}

void tst_AxisRenderer::labelDelegatesMakeTheLabels()
{
    Graph graph;
    // The first delegate is an item with a text property for the renderer to fill. The second
    // makes a plain QtObject, which is no visual item and cannot serve as a label.
    QVERIFY(show(graph, "axisX: ValueAxis { max: 2; tickInterval: 1\n"
                        "    labelDelegate: Component { Rectangle { objectName: 'delegate'\n"
                        "        property string text; width: 10; height: 10 } } }\n"
                        "axisY: ValueAxis { max: 2; tickInterval: 1\n"
                        "    labelDelegate: Component { QtObject {} } }"));
    const QList<QQuickItem *> horizontal = graph.renderer->labelItems(Side::Horizontal);
    QCOMPARE(horizontal.size(), 3);
    for (QQuickItem *label : horizontal)
        QCOMPARE(label->objectName(), QStringLiteral("delegate"));
    // The labels have one decimal with this range of 2, where the range of 10 in the other tests
    // gives none.
    QCOMPARE(visibleTexts(horizontal), (QStringList{ "0.0", "1.0", "2.0" }));
    // A delegate that makes no item falls back to a text label.
    const QList<QQuickItem *> vertical = graph.renderer->labelItems(Side::Vertical);
    QCOMPARE(vertical.size(), 3);
    for (QQuickItem *label : vertical)
        QVERIFY(qobject_cast<QQuickText *>(label));
    QCOMPARE(visibleTexts(vertical), (QStringList{ "0.0", "1.0", "2.0" }));
}

void tst_AxisRenderer::labelItemsArePooled()
{
    Graph graph;
    QVERIFY(show(graph, "axisX: ValueAxis { max: 10 }\naxisY: ValueAxis { max: 10 }"));
    const QList<QQuickItem *> before = graph.renderer->labelItems(Side::Vertical);
    auto *axisY = static_cast<QValueAxis *>(graph.view->axisY());

    axisY->setTickInterval(1);
    axisY->setMax(4);
    QVERIFY(graph.window->waitForFrames(2));
    const QList<QQuickItem *> fewer = graph.renderer->labelItems(Side::Vertical);
    // The list keeps all eleven items in the same order although only five ticks are left; the six
    // spare ones are hidden, which is why the visible texts are checked separately.
    QCOMPARE(fewer, before);
    QCOMPARE(visibleTexts(fewer), (QStringList{ "0.0", "1.0", "2.0", "3.0", "4.0" }));

    axisY->setLabelsVisible(false);
    QVERIFY(graph.window->waitForFrames(2));
    QVERIFY(visibleTexts(graph.renderer->labelItems(Side::Vertical)).isEmpty());
    // Even with no labels shown the items stay in the pool, so showing them again needs no new
    // ones.
    QCOMPARE(graph.renderer->labelItems(Side::Vertical), before);
}

void tst_AxisRenderer::titlesSitInTheMargins()
{
    Graph graph;
    // Only the vertical title sets a colour, so the horizontal one must fall back to the theme's
    // label colour.
    QVERIFY(show(graph, "axisX: ValueAxis { max: 10; titleText: 'Time' }\n"
                        "axisY: ValueAxis { max: 10; titleText: 'Height'; titleColor: 'red' }"));
    QQuickText *horizontal = graph.renderer->titleItem(Side::Horizontal);
    QQuickText *vertical = graph.renderer->titleItem(Side::Vertical);
    QVERIFY(horizontal && horizontal->isVisible());
    QVERIFY(vertical && vertical->isVisible());
    QCOMPARE(horizontal->text(), QStringLiteral("Time"));
    QCOMPARE(horizontal->color(), graph.view->theme()->axisXLabelColor());
    // The 40 px label band lies between the plot area and the title, which puts the title at y =
    // 280.
    QCOMPARE(horizontal->y(), PlotArea.bottom() + 40);
    QCOMPARE(horizontal->x() + horizontal->contentWidth() / 2, PlotArea.center().x());
    // Turning by -90 degrees makes the text read upwards. An item turns about its centre by
    // default, so x plus half the unrotated width is still the centre on screen.
    QCOMPARE(vertical->rotation(), -90.0);
    QCOMPARE(vertical->color(), QColor(Qt::red));
    // Turned about its centre, in the middle of the left margin.
    QCOMPARE(vertical->x() + vertical->width() / 2, 10.0);
    QCOMPARE(vertical->y() + vertical->height() / 2, PlotArea.center().y());

    const QImage image = graph.window->grab();
    // This strip is the left margin beside the plot area, and it ends where the labels start at x
    // = 20.
    QVERIFY(PlotaraTest::coverage(image, QRectF(0, 20, 20, 220), QColor(Qt::red), 60) > 0);

    graph.view->axisY()->setTitleVisible(false);
    QVERIFY(graph.window->waitForFrames(2));
    QVERIFY(!vertical->isVisible());
}

// The expected interval is a tenth of the range, rounded to one significant digit: 7 gives 0.7,
// and 25 gives 2.5, which rounds up to 3.
void tst_AxisRenderer::autoTickInterval_data()
{
    QTest::addColumn<qreal>("range");
    QTest::addColumn<qreal>("interval");
    QTest::newRow("10") << 10.0 << 1.0;
    QTest::newRow("100") << 100.0 << 10.0;
    QTest::newRow("7") << 7.0 << 0.7;
    QTest::newRow("25") << 25.0 << 3.0;
    QTest::newRow("0.5") << 0.5 << 0.05;
    QTest::newRow("1000") << 1000.0 << 100.0;
    // Ranges of zero or less give a small positive interval, so a caller can divide by the result.
    QTest::newRow("zero") << 0.0 << 0.0001;
    QTest::newRow("negative") << -5.0 << 0.0001;
}

void tst_AxisRenderer::autoTickInterval()
{
    QFETCH(qreal, range);
    QFETCH(qreal, interval);
    QCOMPARE(AxisRenderer::autoTickInterval(range), interval);
}

void tst_AxisRenderer::gridInPartsDrawsTheSamePixels_data()
{
    QTest::addColumn<QByteArray>("body");
    // Whether the grid is expected to be split into cells and bands, or to stay in one piece.
    QTest::addColumn<bool>("split");
    const QByteArray axes = "axisX: ValueAxis { max: 10 }\naxisY: ValueAxis { max: 10 }\n";
    QTest::newRow("default theme") << axes << true;
    // The limits are no multiples of the interval, so the ticks miss the plot area's edges and the
    // outer cells are cut off.
    QTest::newRow("panned range, dark")
            << QByteArray("axisX: ValueAxis { min: 0.37; max: 9.1 }\n"
                          "axisY: ValueAxis { min: -2.6; max: 7.3 }\n"
                          "theme: GraphsTheme { colorScheme: GraphsTheme.ColorScheme.Dark }")
            << true;
    // Parts that overlapped would blend twice over a translucent fill and show as darker or
    // lighter seams. The colour is in #AARRGGBB form, so its alpha is 0x80. A 3 px line centred on
    // a pixel boundary also half covers the pixels at its sides.
    QTest::newRow("translucent plot area, smoothed, shadow")
            << axes + "gridSmoothing: 1.5; shadowEnabled: true; shadowColor: '#ff0000'\n"
                      "theme: GraphsTheme { plotAreaBackgroundColor: '#8040a0ff';"
                      " gridMainWidth: 3 }"
            << true;
    // Here the plot area's own edges fall inside pixels, so the parts have to meet at fractional
    // positions.
    QTest::newRow("fractional margins")
            << axes + "marginLeft: 20.3; marginTop: 17.71; marginRight: 9.13" << true;
    // Twenty sub ticks cut 30 px into 21 steps of about 1.4 px, and 22 px into steps of about 1
    // px. No clear background is left between the lines, so no cells are expected.
    QTest::newRow("lines too dense for cells")
            << QByteArray("axisX: ValueAxis { max: 10; subTickCount: 20 }\n"
                          "axisY: ValueAxis { max: 10; subTickCount: 20 }")
            << false;
}

void tst_AxisRenderer::gridInPartsDrawsTheSamePixels()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, split);

    Graph graph;
    QVERIFY(show(graph, body));
    AxisGrid *grid = graph.renderer->grid();
    AxisGrid *shadow = graph.renderer->shadowGrid();
    // A copy, because the cells are needed at the end of the test, after the grid has been
    // switched to drawing in one piece.
    const GridParts parts = grid->drawnParts();
    QCOMPARE(parts.cells.empty(), !split);
    const QImage inParts = graph.window->grab();

    grid->setDrawsInParts(false);
    // The shadow is a grid of its own with its own switch; leaving it on would compare a mixture
    // in the row that shows a shadow.
    shadow->setDrawsInParts(false);
    QVERIFY(graph.window->waitForFrames(2));
    // Proves that the switch took effect: one band and no cells. Without this the comparison could
    // pass by comparing the same drawing with itself.
    QVERIFY(grid->drawnParts().cells.empty());
    QCOMPARE(grid->drawnParts().bands.size(), size_t(1));
    const QImage whole = graph.window->grab();
    // The loops below use the size of one image to index both.
    QCOMPARE(inParts.size(), whole.size());

    // The smoothed edges of the lines may round to the next step of a
    // channel (llvmpipe interpolates the fragment coordinate over other
    // triangles), and so may blending onto a translucent background;
    // nothing more.
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            const QColor a = inParts.pixelColor(x, y);
            const QColor b = whole.pixelColor(x, y);
            if (a == b)
                continue;
            // Stops at the first pixel that is more than one step off, and reports its place and
            // both colours with alpha.
            if (!PlotaraTest::colorsMatch(a, b, 1))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2: %3 against %4")
                                         .arg(x).arg(y).arg(a.name(QColor::HexArgb),
                                                            b.name(QColor::HexArgb))));
        }
    }
    // The cells of an opaque background come out exactly (where the axis
    // lines along the plot area's edges leave them uncovered).
    if (grid->plotAreaBackgroundColor().alpha() == 255) {
        const QRectF inside = graph.view->plotAreaRect().adjusted(3, 3, -3, -3);
        for (const QRectF &cell : parts.cells) {
            // Cells are in the grid's own coordinates, so they are moved by its position into the
            // view's. Taking 1 px off each side leaves out the smoothed line edges.
            const QRectF inView =
                    cell.translated(grid->position()).adjusted(1, 1, -1, -1).intersected(inside);
            // Narrow cells can vanish in this trimming: one less than 2 px wide has nothing left
            // to check.
            if (inView.isEmpty())
                continue;
            // With a tolerance of 0, all of the pixels must have exactly the background colour.
            QCOMPARE(PlotaraTest::coverage(inParts, inView, grid->plotAreaBackgroundColor(), 0),
                     100.0);
        }
    }
}

// These tests open windows, so they need the main function that sets up a GUI application. The moc
// output is included below because the class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_MAIN(tst_AxisRenderer)
#include "tst_axisrenderer.moc"
