/*
 * Tests the built-in marker shapes by showing small QML views, grabbing their window and comparing
 * single pixels with expected colours, and by asking the point renderer for its marker node, drawn
 * marker count and hit rectangles. viewWith() fixes the axes and the theme, so that pixelOf() can
 * turn a data point into the place to probe, and the tests add pixel offsets to that. After a
 * property change a test grabs the window before it asks the renderer, so that the answers belong
 * to a frame drawn with the change.
 */
#include <plotaratest.h>
#include <shownview.h>

#include <pointnodes_p.h>
#include <pointrenderer_p.h>
#include <qgraphstheme.h>
#include <qgraphsview.h>
#include <qlineseries.h>
#include <qscatterseries.h>
#include <qvalueaxis.h>
#include <qxyseries.h>

#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <cmath>

namespace {

// A 400x300 view with both axes 0..10: plot area (80, 20, 300, 220), so a
// data unit is 30 pixels across and 22 pixels up. Points at half units lie
// in the middle of a grid cell.
constexpr QSize ViewSize(400, 300);
// Pixels grow downwards and data upwards, hence the subtraction for y: (2.5, 3.5) gives (155,
// 163). Whole results like this are the corner between four pixels, so probes add half a pixel to
// land in the middle of one.
QPointF pixelOf(QPointF value)
{
    return QPointF(80 + 30 * value.x(), 240 - 22 * value.y());
}

// Red is 208 here and 16 in Border, far more than the pixel checks' tolerance of 2, so one cannot
// pass for the other.
const QColor Fill("#d03020");
const QColor Border("#102060");

// The body lands inside the GraphsView braces, so the series in it belong to that view. The
// theme's border width of 0 matters: a marker that sets no width of its own takes the theme's, and
// fill colour is then expected right up to the outline.
QByteArray viewWith(const QByteArray &body)
{
    return "import QtQuick\nimport Plotara\nGraphsView {\n"
           "axisX: ValueAxis { max: 10 }\naxisY: ValueAxis { max: 10 }\n"
           "theme: GraphsTheme { theme: GraphsTheme.Theme.PlotaraGreen; borderWidth: 0 }\n"
           + body + "\n}\n";
}

using Offsets = QList<QPoint>;

} // namespace

// The built-in marker shapes of line, spline and scatter series: drawn in
// the default markers' one node, at their size, with their border.
class tst_MarkerShapes : public QObject
{
    Q_OBJECT

private slots:
    void propertiesStoreAndAnnounce();
    // QTest runs the _data slot first and then the slot of the same name once per row, so the two
    // names have to stay in step.
    void everyShapeCoversItsOutline_data();
    void everyShapeCoversItsOutline();
    void borderLiesInsideTheOutline();
    void lineSeriesDrawMarkersOnceGivenAShape();
    void sizeSetsTheMarkerAndItsHitSquare();
    void shapeChangesKeepTheMarkerNode();
    void pointDelegateOverridesTheShape();
    void markersOutsideThePlotAreaAreLeftOut();
    void hiddenShapesLeftOutDrawTheSamePixels_data();
    void hiddenShapesLeftOutDrawTheSamePixels();

private:
    using Graph = PlotaraTest::ShownView<PointRenderer>;
};

// Works on a bare series without a view or renderer, so it sees just what the setters store and
// announce.
void tst_MarkerShapes::propertiesStoreAndAnnounce()
{
    QScatterSeries series;
    QCOMPARE(series.markerShape(), QXYSeries::MarkerShape::Default);
    QCOMPARE(series.markerSize(), 16.0);
    QCOMPARE(series.markerBorderWidth(), -1.0);
    QCOMPARE(series.markerBorderColor(), QColor(Qt::transparent));

    PlotaraTest::SignalRecorder recorder(&series);
    series.setMarkerShape(QXYSeries::MarkerShape::Plus);
    series.setMarkerShape(QXYSeries::MarkerShape::Plus);
    // Two equal calls give one pair of signals: setting the value already held is silent. The list
    // also fixes the order, the property's own signal before update.
    QCOMPARE(recorder.names(), (QList<QByteArray>{ "markerShapeChanged", "update" }));
    recorder.clear();

    // Out of the enumeration: the default; negative sizes and widths: none
    // and the theme's.
    series.setMarkerShape(QXYSeries::MarkerShape(42));
    QCOMPARE(series.markerShape(), QXYSeries::MarkerShape::Default);
    series.setMarkerSize(-4);
    QCOMPARE(series.markerSize(), 0.0);
    // Moves the width away from its default first; otherwise the -1 read after the next call could
    // simply be the initial value.
    series.setMarkerBorderWidth(3);
    series.setMarkerBorderWidth(-7);
    QCOMPARE(series.markerBorderWidth(), -1.0);
    // Has to come before the call that warns. QTest also fails the test if the announced message
    // does not arrive, so this checks the warning as well.
    QTest::ignoreMessage(QtWarningMsg, "Ignored NaN, Inf, or -Inf value.");
    series.setMarkerSize(qQNaN());
    QCOMPARE(series.markerSize(), 0.0);
    QTest::ignoreMessage(QtWarningMsg, "Ignored NaN, Inf, or -Inf value.");
    // Infinity is refused like NaN: the -1 stored earlier stays.
    series.setMarkerBorderWidth(qInf());
    QCOMPARE(series.markerBorderWidth(), -1.0);
}

void tst_MarkerShapes::everyShapeCoversItsOutline_data()
{
    // Offsets in pixels from the pixel at the marker's centre, for a marker
    // of size 20 (a half side of 10): pixels well inside the outline take
    // the fill, pixels in the marker's square but well outside the outline
    // the plot area's background.
    QTest::addColumn<QByteArray>("shape");
    QTest::addColumn<Offsets>("inside");
    QTest::addColumn<Offsets>("outside");
    // A probe lies in the middle of its pixel, so offset (8, 8) is (8.5, 8.5) from the point. That
    // is a distance of 12.0, outside the radius of 10, while (6, 0) is about 6.5 away and inside.
    QTest::newRow("circle") << QByteArray("Circle")
                            << Offsets{ { 0, 0 }, { 6, 0 }, { 0, -7 }, { -5, 4 } }
                            << Offsets{ { 8, 8 }, { -9, -9 }, { 8, -9 }, { -9, 8 } };
    // The square covers offsets -10 to 9, because the point lies on a pixel corner. So 9 and -10
    // are the last filled pixels, and 10 and -11 the first empty ones.
    QTest::newRow("square") << QByteArray("Square")
                            << Offsets{ { 0, 0 }, { 9, 9 }, { -10, -10 }, { 9, -10 } }
                            << Offsets{ { 10, 0 }, { 10, 8 }, { -11, 0 }, { -11, -8 } };
    // A pixel is inside while the x and y distances add up to less than 10: (3, 3) gives 3.5 + 3.5
    // = 7, and (6, -7) gives 6.5 + 6.5 = 13.
    QTest::newRow("diamond") << QByteArray("Diamond")
                             << Offsets{ { 0, 0 }, { 7, 0 }, { 0, -7 }, { 3, 3 } }
                             << Offsets{ { 7, 7 }, { -7, -7 }, { 6, -7 }, { -7, 6 } };
    // Apex at the top centre, base along the bottom edge.
    QTest::newRow("triangle") << QByteArray("Triangle")
                              << Offsets{ { 0, 0 }, { 0, -5 }, { -7, 8 }, { 7, 8 } }
                              << Offsets{ { -7, -7 }, { 7, -3 }, { -8, -2 }, { 8, -8 } };
    // The arms run along the diagonals and the middles of the sides stay empty. The plus below is
    // probed the other way round, so mixing up the two shapes fails both rows.
    QTest::newRow("cross") << QByteArray("Cross")
                           << Offsets{ { 0, 0 }, { 6, 6 }, { -6, 6 }, { -7, -7 } }
                           << Offsets{ { 0, -7 }, { 7, 0 }, { 0, 8 }, { -8, 0 } };
    QTest::newRow("plus") << QByteArray("Plus")
                          << Offsets{ { 0, 0 }, { 8, 0 }, { 0, -9 }, { -9, 1 } }
                          << Offsets{ { 6, 6 }, { -6, -6 }, { 6, -7 }, { -7, 6 } };
}

void tst_MarkerShapes::everyShapeCoversItsOutline()
{
    QFETCH(QByteArray, shape);
    QFETCH(Offsets, inside);
    QFETCH(Offsets, outside);
    Graph graph;
    QVERIFY(graph.show(viewWith("ScatterSeries { objectName: 'scatter'; color: '" + Fill.name().toLatin1()
                                + "'; markerSize: 20; markerShape: XYSeries.MarkerShape." + shape
                                + "\n XYPoint { x: 2.5; y: 3.5 } XYPoint { x: 6.5; y: 7.5 } }"),
                       ViewSize));
    // The probes outside a shape still lie within the plot area, which has a background colour of
    // its own in the theme.
    const QColor background = graph.view->theme()->plotAreaBackgroundColor();
    const QImage image = graph.window->grab();
    // Two points, at pixels (155, 163) and (275, 75), show that the outline is repeated around
    // each point and not just drawn once.
    for (const QPointF value : { QPointF(2.5, 3.5), QPointF(6.5, 7.5) }) {
        // The marker's square starts 10 pixels before the point, so the
        // point's own pixel is the one right of and below its centre.
        const QPointF centre = pixelOf(value) + QPointF(0.5, 0.5);
        for (const QPoint &offset : inside)
            PLOTARA_COMPARE_PIXEL(image, centre + offset, Fill, 2);
        for (const QPoint &offset : outside)
            PLOTARA_COMPARE_PIXEL(image, centre + offset, background, 2);
    }
}

void tst_MarkerShapes::borderLiesInsideTheOutline()
{
    Graph graph;
    QVERIFY(graph.show(viewWith("ScatterSeries { objectName: 'scatter'; color: '" + Fill.name().toLatin1()
                                + "'; markerSize: 20; markerBorderWidth: 3; markerBorderColor: '"
                                + Border.name().toLatin1() + "'; markerShape: XYSeries.MarkerShape.Circle"
                                + "\n XYPoint { x: 2.5; y: 3.5 } }"),
                       ViewSize));
    const QImage image = graph.window->grab();
    const QPointF centre = pixelOf(QPointF(2.5, 3.5)) + QPointF(0.5, 0.5);
    // Radius 10, border from 7 to 10 along every direction.
    for (const QPoint &direction : { QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1) }) {
        // With the half pixel added, offset 4 is 4.5 or 3.5 pixels from the point, inside the
        // border's inner edge at 7. Offset 8 is 8.5 or 7.5 away, between 7 and 10.
        PLOTARA_COMPARE_PIXEL(image, centre + direction * 4, Fill, 2);
        PLOTARA_COMPARE_PIXEL(image, centre + direction * 8, Border, 2);
    }
    // The theme's border colour and width where the series sets none.
    auto *scatter = graph.window->find<QScatterSeries>(QStringLiteral("scatter"));
    graph.view->theme()->setBorderColors({ QColor("#20a020") });
    graph.view->theme()->setBorderWidth(3);
    // Transparent and -1 are the values that mean "not set", so the renderer falls back to the
    // theme's first border colour and its width of 3.
    scatter->setMarkerBorderColor(Qt::transparent);
    scatter->setMarkerBorderWidth(-1);
    const QImage themed = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(themed, centre + QPoint(8, 0), QColor("#20a020"), 2);
    PLOTARA_COMPARE_PIXEL(themed, centre + QPoint(4, 0), Fill, 2);
}

// Takes the series from no marker to a square and back, so the marker node has to appear and then
// go away again.
void tst_MarkerShapes::lineSeriesDrawMarkersOnceGivenAShape()
{
    Graph graph;
    QVERIFY(graph.show(viewWith("LineSeries { objectName: 'line'; color: '" + Fill.name().toLatin1()
                                + "'; width: 1; markerSize: 12"
                                + "\n XYPoint { x: 1.5; y: 2.5 } XYPoint { x: 8.5; y: 2.5 } }"),
                       ViewSize));
    auto *line = graph.window->find<QLineSeries>(QStringLiteral("line"));
    const QColor background = graph.view->theme()->plotAreaBackgroundColor();
    const QPointF start = pixelOf(QPointF(1.5, 2.5)) + QPointF(0.5, 0.5);
    // No markers by default: beside the one-pixel line, the background.
    QImage image = graph.window->grab();
    // Asked after the grab, when the first frame has been drawn; a node missing before that would
    // prove nothing.
    QVERIFY(!graph.renderer->markerNode(line));
    PLOTARA_COMPARE_PIXEL(image, start + QPoint(0, 4), background, 2);

    line->setMarkerShape(QXYSeries::MarkerShape::Square);
    image = graph.window->grab();
    QVERIFY(graph.renderer->markerNode(line));
    QCOMPARE(graph.renderer->drawnMarkerCount(line), 2);
    // Size 12 reaches 6 pixels from the point: offset 4 lies 4.5 below it, inside, and offset 7
    // lies 7.5 below it, outside. The one-pixel line reaches neither, so the fill found here is
    // the marker's.
    PLOTARA_COMPARE_PIXEL(image, start + QPoint(0, 4), Fill, 2);
    PLOTARA_COMPARE_PIXEL(image, start + QPoint(0, 7), background, 2);
    // The lower left corner pixel of the second marker: its point is at (335, 185), and the probe
    // at (329.5, 190.5) is half a pixel inside both edges.
    PLOTARA_COMPARE_PIXEL(image, pixelOf(QPointF(8.5, 2.5)) + QPointF(-5.5, 5.5), Fill, 2);
    // The hit square is at least the default marker's.
    QCOMPARE(graph.renderer->hitRects(line).at(0).size(), QSizeF(16, 16));

    line->setMarkerShape(QXYSeries::MarkerShape::Default);
    image = graph.window->grab();
    QVERIFY(!graph.renderer->markerNode(line));
    PLOTARA_COMPARE_PIXEL(image, start + QPoint(0, 4), background, 2);
}

void tst_MarkerShapes::sizeSetsTheMarkerAndItsHitSquare()
{
    Graph graph;
    QVERIFY(graph.show(viewWith("ScatterSeries { objectName: 'scatter'; color: '" + Fill.name().toLatin1()
                                + "'\n XYPoint { x: 2.5; y: 3.5 } }"),
                       ViewSize));
    auto *scatter = graph.window->find<QScatterSeries>(QStringLiteral("scatter"));
    const QColor background = graph.view->theme()->plotAreaBackgroundColor();
    // Kept without the half pixel, since the hit rectangles below are centred on the exact point
    // (155, 163).
    const QPointF point = pixelOf(QPointF(2.5, 3.5));
    const QPointF centre = point + QPointF(0.5, 0.5);
    // The default: the 16-pixel square.
    QImage image = graph.window->grab();
    // Half of 16 is 8, so offset 7 (7.5 away) is the last filled pixel and offset 8 the first
    // empty one.
    PLOTARA_COMPARE_PIXEL(image, centre + QPoint(7, 7), Fill, 2);
    PLOTARA_COMPARE_PIXEL(image, centre + QPoint(8, 0), background, 2);

    scatter->setMarkerSize(4);
    image = graph.window->grab();
    // Size 4 fills offsets -2 to 1 only, so 2 and -3 are already background.
    PLOTARA_COMPARE_PIXEL(image, centre + QPoint(1, 1), Fill, 2);
    PLOTARA_COMPARE_PIXEL(image, centre + QPoint(2, 0), background, 2);
    PLOTARA_COMPARE_PIXEL(image, centre + QPoint(0, -3), background, 2);
    // Small markers are still hit within the default square.
    QCOMPARE(graph.renderer->hitRects(scatter).at(0), QRectF(point - QPointF(8, 8), QSizeF(16, 16)));

    scatter->setMarkerSize(30);
    image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, centre + QPoint(0, 14), Fill, 2);
    PLOTARA_COMPARE_PIXEL(image, centre + QPoint(0, 15), background, 2);
    // Above 16 pixels the hit square follows the marker: size 30 reaches 15 to each side, from
    // (140, 148) to (170, 178).
    QCOMPARE(graph.renderer->hitRects(scatter).at(0), QRectF(point - QPointF(15, 15), QSizeF(30, 30)));
}

void tst_MarkerShapes::shapeChangesKeepTheMarkerNode()
{
    Graph graph;
    QVERIFY(graph.show(viewWith("ScatterSeries { objectName: 'scatter'; color: '" + Fill.name().toLatin1()
                                + "'\n XYPoint { x: 2.5; y: 3.5 } XYPoint { x: 5.5; y: 5.5 } }"),
                       ViewSize));
    auto *scatter = graph.window->find<QScatterSeries>(QStringLiteral("scatter"));
    // Kept only to compare addresses later: a shape or colour change should restyle this node, not
    // replace it.
    const MarkerNode *node = graph.renderer->markerNode(scatter);
    QVERIFY(node);
    const QPointF centre = pixelOf(QPointF(2.5, 3.5)) + QPointF(0.5, 0.5);
    const QColor background = graph.view->theme()->plotAreaBackgroundColor();
    // Square corners go when the shape becomes a circle, in the same node.
    PLOTARA_COMPARE_PIXEL(graph.window->grab(), centre + QPoint(7, 7), Fill, 2);
    scatter->setMarkerShape(QXYSeries::MarkerShape::Circle);
    const QImage image = graph.window->grab();
    // Offset (6, 6) is 9.2 pixels from the point, beyond the circle's radius of 8 but well inside
    // the former square.
    PLOTARA_COMPARE_PIXEL(image, centre + QPoint(6, 6), background, 2);
    PLOTARA_COMPARE_PIXEL(image, centre, Fill, 2);
    // Has to pass before the next line reads through the old pointer, which would dangle if the
    // node had been replaced.
    QCOMPARE(graph.renderer->markerNode(scatter), node);
    QCOMPARE(node->style().shape, MarkerShapeKind::Circle);
    // Only the node's identity is checked here. The border width is still the theme's 0, so there
    // is no border to see.
    scatter->setMarkerBorderColor(QColor("#00ff00"));
    graph.window->grab();
    QCOMPARE(graph.renderer->markerNode(scatter), node);
}

void tst_MarkerShapes::pointDelegateOverridesTheShape()
{
    Graph graph;
    // The delegate is 20 pixels wide and the circle 8, so a pixel at offset (9, 9) belongs to the
    // one and not to the other.
    QVERIFY(graph.show(viewWith("ScatterSeries { objectName: 'scatter'; color: '" + Fill.name().toLatin1()
                                + "'; markerShape: XYSeries.MarkerShape.Circle; markerSize: 8\n"
                                  " pointDelegate: Component { Rectangle { width: 20; height: 20;"
                                  " color: '#20c020' } }\n XYPoint { x: 2.5; y: 3.5 } }"),
                       ViewSize));
    auto *scatter = graph.window->find<QScatterSeries>(QStringLiteral("scatter"));
    const QPointF centre = pixelOf(QPointF(2.5, 3.5)) + QPointF(0.5, 0.5);
    const QColor background = graph.view->theme()->plotAreaBackgroundColor();
    // The delegate's square, with no circle drawn over it.
    QImage image = graph.window->grab();
    QCOMPARE(graph.renderer->drawnMarkerCount(scatter), 0);
    PLOTARA_COMPARE_PIXEL(image, centre, QColor("#20c020"), 2);
    PLOTARA_COMPARE_PIXEL(image, centre + QPoint(9, 9), QColor("#20c020"), 2);
    // Without it, the circle of size 8.
    scatter->setPointDelegate(nullptr);
    // Clearing the delegate hands the point back to the marker node, and the drawn count goes from
    // 0 to 1.
    image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, centre, Fill, 2);
    PLOTARA_COMPARE_PIXEL(image, centre + QPoint(9, 9), background, 2);
    QCOMPARE(graph.renderer->drawnMarkerCount(scatter), 1);
}

void tst_MarkerShapes::markersOutsideThePlotAreaAreLeftOut()
{
    // Points beyond the axes' ranges (as zooming in leaves them) draw no
    // marker over the axes and margins; a point on the edge still does.
    Graph graph;
    QVERIFY(graph.show(viewWith("ScatterSeries { objectName: 'scatter'; color: '" + Fill.name().toLatin1()
                                + "'\n XYPoint { x: -1.5; y: 5.5 } XYPoint { x: 5.5; y: 10.6 }"
                                  " XYPoint { x: 10; y: 5.5 } XYPoint { x: 5.5; y: 5.5 } }"),
                       ViewSize));
    auto *scatter = graph.window->find<QScatterSeries>(QStringLiteral("scatter"));
    const QImage image = graph.window->grab();
    // The two points out of range fall at (35, 119) and (245, 6.8), outside the plot area, so the
    // view's own background is expected there.
    const QColor background = graph.view->theme()->backgroundColor();
    PLOTARA_COMPARE_PIXEL(image, pixelOf(QPointF(-1.5, 5.5)) + QPointF(0.5, 0.5), background, 2);
    PLOTARA_COMPARE_PIXEL(image, pixelOf(QPointF(5.5, 10.6)) + QPointF(0.5, 0.5), background, 2);
    // The point sits on the plot area's right edge at x = 380 and the probe at 384.5. The half of
    // the marker beyond the edge is drawn too, not clipped.
    PLOTARA_COMPARE_PIXEL(image, pixelOf(QPointF(10, 5.5)) + QPointF(4.5, 0.5), Fill, 2);
    PLOTARA_COMPARE_PIXEL(image, pixelOf(QPointF(5.5, 5.5)) + QPointF(0.5, 0.5), Fill, 2);
    QCOMPARE(graph.renderer->drawnMarkerCount(scatter), 2);
    // Back in range, they show.
    static_cast<QValueAxis *>(graph.view->axisX())->setMin(-2);
    // The x axis now starts at -2, which brings in the point at -1.5. The one at y = 10.6 is still
    // beyond its axis, hence 3 and not 4.
    graph.window->grab();
    QCOMPARE(graph.renderer->drawnMarkerCount(scatter), 3);
}

void tst_MarkerShapes::hiddenShapesLeftOutDrawTheSamePixels_data()
{
    QTest::addColumn<QByteArray>("shape");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("border");
    for (const char *shape : { "Circle", "Diamond", "Triangle", "Cross", "Plus" })
        QTest::newRow(shape) << QByteArray(shape) << 12 << 0;
    QTest::newRow("circle, bordered") << QByteArray("Circle") << 12 << 2;
    // This row checks equal pixels only; at size 4 the test does not ask that markers be left out.
    QTest::newRow("small circle") << QByteArray("Circle") << 4 << 0;
    QTest::newRow("large diamond") << QByteArray("Diamond") << 40 << 3;
}

// Draws one crowded scene twice, with the renderer's leaving out of hidden markers on and then
// off. The pictures must match exactly, while the drawn count shows that something was saved.
void tst_MarkerShapes::hiddenShapesLeftOutDrawTheSamePixels()
{
    QFETCH(QByteArray, shape);
    QFETCH(int, size);
    QFETCH(int, border);
    Graph graph;
    QVERIFY(graph.show(viewWith("ScatterSeries { objectName: 'scatter'; color: '" + Fill.name().toLatin1()
                                + "'; markerBorderColor: '" + Border.name().toLatin1()
                                + "'; markerBorderWidth: " + QByteArray::number(border)
                                + "; markerSize: " + QByteArray::number(size)
                                + "; markerShape: XYSeries.MarkerShape." + shape + " }"),
                       ViewSize));
    auto *scatter = graph.window->find<QScatterSeries>(QStringLiteral("scatter"));
    // Many markers at fractions of a pixel in a small part of the plot, the
    // later ones over the earlier.
    QList<QPointF> points;
    // A fixed seed gives the same points on each run, so a failure can be repeated.
    quint32 state = 12345;
    const auto random = [&state] {
        // Unsigned arithmetic wraps at 32 bits, which is well defined. Dropping the low 8 bits
        // leaves 24, and dividing by 2 to the power of 24 gives a value from 0 to just below 1.
        state = state * 1664525u + 1013904223u;
        return qreal(state >> 8) / qreal(1 << 24);
    };
    // These 600 points share an area of 60 by 44 pixels, so markers of size 12 lie many layers
    // deep.
    for (int i = 0; i < 600; ++i)
        points.append(QPointF(3 + 2 * random(), 3 + 2 * random()));
    // A dense line of them too, as long series give.
    for (int i = 0; i < 600; ++i)
        points.append(QPointF(1 + i * 0.013, 7 + 0.3 * std::sin(i * 0.05)));
    scatter->replace(points);
    const QImage culled = graph.window->grab();
    // Read before the switch below, because the next frame changes the count. For the larger
    // circles and diamonds it has to stay under 960, four fifths of the 1200 points.
    const qsizetype drawn = graph.renderer->drawnMarkerCount(scatter);
    graph.renderer->setLeavesOutHiddenMarkers(false);
    const QImage all = graph.window->grab();
    QCOMPARE(graph.renderer->drawnMarkerCount(scatter), points.size());
    QCOMPARE(PlotaraTest::differingPixels(culled, all), 0);
    // The shapes with room inside them hide what lies below.
    if (size > 10 && (shape == "Circle" || shape == "Diamond"))
        QVERIFY2(drawn < points.size() * 4 / 5, qPrintable(QString::number(drawn)));
}

// Runs the private slots as tests. The class is declared with Q_OBJECT in a source file, so the
// moc file has to be included after it.
QTEST_MAIN(tst_MarkerShapes)
#include "tst_markershapes.moc"
