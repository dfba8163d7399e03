/*
 * These tests put area series into a real 400x300 view and judge the area renderer by the pixels
 * of grabbed images, by its hit test and by the signals that mouse input causes. Each test writes
 * its series as QML text, which the show helper wraps in a view with fixed axes and loads.
 * Expected places are given in axis values and turned into pixels by one shared mapping, so
 * layout, axes and mapping must change together. Edits are made on the live series and checked in
 * a fresh grab, since an image taken earlier does not follow them.
 */
#include <plotaratest.h>
#include <shownview.h>

#include <arearenderer_p.h>
#include <qareaseries.h>
#include <qgraphstheme.h>
#include <qgraphsview.h>
#include <qlineseries.h>

#include <QtQuick/qsgnode.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <memory>

namespace {

// A 400x300 view with axes has the plot area (80, 20, 300, 220); with x on
// 0 ... 2 and y on 0 ... 4 a value (x, y) lies at (80 + 150 x, 240 - 55 y).
constexpr QSize ViewSize(400, 300);
// The rectangle spans the axes exactly: value (0, 0) maps to its bottom left corner (80, 240) and
// value (2, 4) to its top right corner (380, 20).
const QRectF PlotArea(80, 20, 300, 220);

// Pixel y grows downwards, so the value is subtracted: (1, 3) gives 80 + 150 = 230 and 240 - 165 =
// 75. Values outside the axes are mapped too, which the clipping probes rely on.
QPointF pixelOf(qreal x, qreal y)
{
    return QPointF(80 + 150 * x, 240 - 55 * y);
}

// Writes one QML XYPoint per line, in list order, which is also the order of the outline. The
// trailing newline lets a caller append the closing brace directly; an empty list gives empty
// text.
QByteArray points(const QList<QPointF> &values)
{
    QByteArray text;
    for (QPointF value : values) {
        text += "XYPoint { x: " + QByteArray::number(value.x()) + "; y: "
                + QByteArray::number(value.y()) + " }\n";
    }
    return text;
}

// A view without grid lines over the axes above, holding body.
QByteArray viewWith(const QByteArray &body)
{
    // Only the upper ends of the axes are set; the lower ends have to be 0 for the pixel mapping
    // to hold. Grid lines are off because many probes sit on round values such as x = 1, where a
    // line could cover the colour being tested.
    return "import QtQuick\nimport Plotara\n"
           "GraphsView {\n"
           "    axisX: ValueAxis { max: 2; gridVisible: false; subGridVisible: false }\n"
           "    axisY: ValueAxis { max: 4; gridVisible: false; subGridVisible: false }\n"
           + body + "\n}\n";
}

// Where a probe looks, in values, and whether it expects the area's fill.
struct Probe
{
    QPointF value;
    bool filled;
};

// The chords rise by 2 per unit of x up to (1, 3) and then fall by 1 per unit, so the bound is 2
// at x = 0.5 and 2.5 at x = 1.5. Most expected results here follow from these slopes.
const QList<QPointF> Hill{ { 0, 1 }, { 1, 3 }, { 2, 2 } };

} // namespace

// Lets a list of probes be a test data column. The macro has to stand outside any namespace and
// after the element type is complete.
Q_DECLARE_METATYPE(QList<Probe>)

// The area renderer by its pixels and by the input it takes.
class tst_AreaRenderer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: the one ending in _data runs first and supplies the rows,
    // then its partner runs once per row. Renaming one without the other breaks the pair.
    void areaFillsBetweenItsBounds_data();
    void areaFillsBetweenItsBounds();
    void selectedAreaIsLighter();
    void insideFollowsTheChords_data();
    void insideFollowsTheChords();
    void pressTogglesSelection();
    void hoverEntersOnceAndExitsOnce();
    void boundaryEditsAreDrawn();
    void editsKeepTheAreaNodes_data();
    void editsKeepTheAreaNodes();
    void areaWithoutBoundsDrawsNothing();
    void removedAreaStopsDrawing();
    void hiddenAreaIsNeitherDrawnNorHit();
    void legendAndColourSlot();

private:
    // The area pointer is only borrowed: the series belongs to the loaded view, and tests that
    // delete it must not use the pointer afterwards.
    struct Graph : PlotaraTest::ShownView<AreaRenderer>
    {
        QAreaSeries *area = nullptr;
        // Slot 0 of the theme is the colour of the first series, and only while that series has no
        // colour of its own and is not selected.
        QColor fill() const { return view->theme()->seriesColors().at(0); }
        QColor background() const { return view->theme()->plotAreaBackgroundColor(); }
    };
    static bool show(Graph &graph, const QByteArray &body);
};

// Returns false instead of verifying here, because a failed QVERIFY leaves only the function it
// stands in; the caller's QVERIFY then ends the test itself.
bool tst_AreaRenderer::show(Graph &graph, const QByteArray &body)
{
    if (!graph.show(viewWith(body), ViewSize))
        return false;
    // With several areas in the body this is just the first one found; tests with two areas fetch
    // the whole list instead.
    graph.area = graph.view->findChild<QAreaSeries *>();
    return graph.area;
}

// Probes keep clear of the bounds so that smoothed edges do not matter. In the folded row the
// chords cross x = 1 at 3.25, 3.0 and 2.67. Counting from above, 3.12 lies past one crossing and
// is filled, 2.9 past two and is empty, and 2.5 past three and is filled again.
void tst_AreaRenderer::areaFillsBetweenItsBounds_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QList<Probe>>("probes");

    // Down to y = 0 below the three points.
    QTest::newRow("to zero")
            << "AreaSeries { upperSeries: LineSeries {\n" + points(Hill) + "} }"
            << QList<Probe>{ { { 0.5, 1 }, true }, { { 0.5, 2.5 }, false },
                             { { 1.9, 0.2 }, true }, { { 1.9, 2.6 }, false },
                             { { 1, 2.8 }, true }, { { 1, 3.3 }, false } };
    // At x = 1.5 the lower line is at 1.25 and the upper one at 2.5, so 2.2 is filled while 1.0
    // and 2.8 are not.
    QTest::newRow("between lines")
            << "AreaSeries {\n"
               "upperSeries: LineSeries {\n" + points(Hill) + "}\n"
               "lowerSeries: LineSeries {\n" + points({ { 0, 0.5 }, { 2, 1.5 } }) + "} }"
            << QList<Probe>{ { { 0.5, 1.5 }, true }, { { 0.5, 0.3 }, false },
                             { { 1.5, 1.0 }, false }, { { 1.5, 2.2 }, true },
                             { { 1.5, 2.8 }, false } };
    // Bounds that cross: both lobes are filled.
    QTest::newRow("crossing")
            << "AreaSeries {\n"
               "upperSeries: LineSeries {\n" + points({ { 0, 3 }, { 2, 1 } }) + "}\n"
               "lowerSeries: LineSeries {\n" + points({ { 0, 1 }, { 2, 3 } }) + "} }"
            << QList<Probe>{ { { 0.3, 2 }, true }, { { 1.7, 2 }, true }, { { 1, 3.5 }, false },
                             { { 1, 0.5 }, false }, { { 0.1, 3.6 }, false } };
    // Going back in x: filled by the even-odd rule of the closed outline.
    QTest::newRow("folded")
            << "AreaSeries { upperSeries: LineSeries {\n"
               + points({ { 0, 2 }, { 1.5, 3 }, { 0.5, 3.5 }, { 2, 2 } }) + "} }"
            << QList<Probe>{ { { 0.2, 1 }, true },    { { 1.8, 1 }, true },
                             { { 1, 2.5 }, true },    { { 1, 2.9 }, false },
                             { { 1, 3.12 }, true },   { { 0.9, 3.6 }, false },
                             { { 0.3, 3.5 }, false } };
    // The probes at x = 1 lie 0.3 below and 0.4 above the given point, so the row does not depend
    // on the exact shape of the curve.
    QTest::newRow("spline")
            << "AreaSeries { upperSeries: SplineSeries {\n" + points(Hill) + "} }"
            << QList<Probe>{ { { 1, 2.7 }, true }, { { 1, 3.4 }, false }, { { 0.5, 1 }, true } };
    // Nothing leaves the plot area: beside it the view's background shows.
    QTest::newRow("clipped")
            << QByteArray("AreaSeries { upperSeries: LineSeries {\n"
                          "XYPoint { x: -1; y: 6 }\nXYPoint { x: 3; y: 6 } } }")
            << QList<Probe>{ { { 1, 3.9 }, true },     { { 1, 4.2 }, false },
                             { { -0.45, 2.25 }, false }, { { 1, -0.9 }, false },
                             { { 2.1, 2 }, false } };
}

void tst_AreaRenderer::areaFillsBetweenItsBounds()
{
    QFETCH(QByteArray, body);
    QFETCH(QList<Probe>, probes);

    Graph graph;
    QVERIFY(show(graph, body));
    const QImage image = graph.window->grab();
    for (const Probe &probe : probes) {
        const QPointF pixel = pixelOf(probe.value.x(), probe.value.y());
        // The colour expected where nothing is filled depends on the side of the plot area's edge.
        // Value (1, 4.2) is pixel (230, 9), above the top edge at 20, so the view's background is
        // expected, although the series' bound at y = 6 reaches higher.
        const QColor unfilled = PlotArea.contains(pixel) ? graph.background()
                                                         : graph.view->theme()->backgroundColor();
        PLOTARA_COMPARE_PIXEL(image, pixel, probe.filled ? graph.fill() : unfilled, 3);
    }
}

void tst_AreaRenderer::selectedAreaIsLighter()
{
    Graph graph;
    QVERIFY(show(graph, "AreaSeries { selected: true; upperSeries: LineSeries {\n" + points(Hill)
                                + "} }"));
    QImage image = graph.window->grab();
    // Without a selected colour of its own, a selected area shows its normal fill made lighter by
    // the factor 150.
    PLOTARA_COMPARE_PIXEL(image, pixelOf(1, 1), graph.fill().lighter(150), 3);

    graph.area->setSelectedColor(Qt::red);
    image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, pixelOf(1, 1), QColor(Qt::red), 3);
    // The selected colour stays red here, so a blue pixel shows that it counts only while the area
    // is selected.
    graph.area->setSelected(false);
    graph.area->setColor(Qt::blue);
    image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, pixelOf(1, 1), QColor(Qt::blue), 3);
}

void tst_AreaRenderer::insideFollowsTheChords_data()
{
    QTest::addColumn<bool>("withLower");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("inside");

    // Upper points at (80, 185), (230, 75), (380, 130); the zero line at y 240.
    QTest::newRow("under the first chord") << false << QPoint(150, 200) << true;
    // At x = 150 the first chord is at 185 - 110 * 70 / 150, about 133.7. Position 120 is above it
    // and 200 in the previous row is below it, though both lie under the highest point at 75.
    QTest::newRow("above the first chord") << false << QPoint(150, 120) << false;
    QTest::newRow("on a point") << false << QPoint(230, 75) << true;
    QTest::newRow("on the zero line") << false << QPoint(300, 240) << true;
    QTest::newRow("below the zero line") << false << QPoint(300, 245) << false;
    // The last point is at x = 380; the area ends there and is not extended towards the edge of
    // the view.
    QTest::newRow("right of the last point") << false << QPoint(385, 200) << false;
    // A lower line from (80, 212) to (380, 157) (values 0.5 and 1.5).
    QTest::newRow("between the lines") << true << QPoint(230, 150) << true;
    // Halfway along, the lower line is at y = 185, so 200 is outside here although it would be
    // inside an area that goes down to zero.
    QTest::newRow("under the lower line") << true << QPoint(230, 200) << false;
    // Value 0.5 maps to 240 - 27.5 = 212.5, so the whole-number position 212 lies half a pixel on
    // the filled side, at the area's left end.
    QTest::newRow("on the lower line") << true << QPoint(80, 212) << true;
}

void tst_AreaRenderer::insideFollowsTheChords()
{
    QFETCH(bool, withLower);
    QFETCH(QPoint, position);
    QFETCH(bool, inside);

    const QByteArray lower = withLower
            ? "lowerSeries: LineSeries {\n" + points({ { 0, 0.5 }, { 2, 1.5 } }) + "}\n"
            : QByteArray();
    Graph graph;
    QVERIFY(show(graph, "AreaSeries {\nupperSeries: LineSeries {\n" + points(Hill) + "}\n"
                                + lower + "}"));
    // The hit test takes pixel positions in the view, not axis values, and is asked directly,
    // without any mouse event.
    QCOMPARE(graph.renderer->contains(graph.area, position), inside);
}

void tst_AreaRenderer::pressTogglesSelection()
{
    Graph graph;
    QVERIFY(show(graph, "AreaSeries { selectable: true\n"
                        "upperSeries: LineSeries {\n" + points(Hill) + "}\n"
                        "lowerSeries: LineSeries {\n" + points({ { 0, 0.5 }, { 2, 1.5 } })
                                + "} }"));
    // The spy counts both directions of the toggle, so its size tells a press that was ignored
    // from one that switched the state twice.
    QSignalSpy selected(graph.area, &QAreaSeries::selectedChanged);

    PlotaraTest::mouseClick(graph.view, pixelOf(1, 2));
    QVERIFY(graph.area->isSelected());
    QImage image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, pixelOf(1, 2), graph.fill().lighter(150), 3);

    // Above the upper line and below the lower one nothing happens.
    PlotaraTest::mouseClick(graph.view, pixelOf(1, 3.5));
    // At x = 1 the bounds are 1 and 3, so these two presses miss on either side. The count must
    // stay at the one change from the first press.
    PlotaraTest::mouseClick(graph.view, pixelOf(1, 0.3));
    QCOMPARE(selected.size(), 1);

    // A second press anywhere in the area clears the selection; it need not hit the same place. At
    // x = 1.5 the value 2 lies between 1.25 and 2.5.
    PlotaraTest::mouseClick(graph.view, pixelOf(1.5, 2));
    QVERIFY(!graph.area->isSelected());
    image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, pixelOf(1, 2), graph.fill(), 3);

    // A series that is not selectable ignores presses.
    graph.area->setSelectable(false);
    PlotaraTest::mouseClick(graph.view, pixelOf(1, 2));
    // Two changes came from selecting and clearing; a third would mean that the last press got
    // through.
    QCOMPARE(selected.size(), 2);
}

void tst_AreaRenderer::hoverEntersOnceAndExitsOnce()
{
    Graph graph;
    QVERIFY(show(graph, "AreaSeries { name: \"hill\"; hoverable: true\n"
                        "upperSeries: LineSeries {\n" + points(Hill) + "} }"));
    QSignalSpy enter(graph.area, &QAbstractSeries::hoverEnter);
    QSignalSpy hover(graph.area, &QAbstractSeries::hover);
    QSignalSpy exit(graph.area, &QAbstractSeries::hoverExit);
    QSignalSpy viewEnter(graph.view, &QGraphsView::hoverEnter);

    // The pointer enters the view away from the area first.
    PlotaraTest::hover(graph.view, pixelOf(1.2, 3.8));
    PlotaraTest::hover(graph.view, pixelOf(0.5, 1));
    PlotaraTest::hover(graph.view, pixelOf(1, 1));
    QCOMPARE(enter.size(), 1);
    // The move that enters the area also counts as a hover, so two moves inside give one enter and
    // two hovers.
    QCOMPARE(hover.size(), 2);
    QCOMPARE(exit.size(), 0);
    QCOMPARE(viewEnter.size(), 1);
    QCOMPARE(enter.at(0).at(0).toString(), QStringLiteral("hill"));
    QCOMPARE(enter.at(0).at(1).toPointF(), pixelOf(0.5, 1));
    // The third argument is the position in axis values. It is computed back from pixels, hence a
    // small tolerance instead of an exact comparison.
    const QPointF value = hover.at(1).at(2).toPointF();
    QVERIFY(qAbs(value.x() - 1) < 1e-9 && qAbs(value.y() - 1) < 1e-9);

    PlotaraTest::hover(graph.view, pixelOf(1, 3.6));
    PlotaraTest::hover(graph.view, pixelOf(1.2, 3.7));
    QCOMPARE(exit.size(), 1);
    // The exit carries the first position outside the area, not the last one inside. The further
    // move outside adds neither an exit nor a hover.
    QCOMPARE(exit.at(0).at(1).toPointF(), pixelOf(1, 3.6));
    QCOMPARE(hover.size(), 2);
}

void tst_AreaRenderer::boundaryEditsAreDrawn()
{
    Graph graph;
    QVERIFY(show(graph, "AreaSeries { upperSeries: LineSeries {\n" + points(Hill) + "} }"));
    QImage image = graph.window->grab();
    // This place is above the peak of 3 and must start out empty, or the check after the edit
    // would prove nothing.
    PLOTARA_COMPARE_PIXEL(image, pixelOf(1, 3.3), graph.background(), 3);

    // The boundary is not in the view: the area still follows its edits.
    graph.area->upperSeries()->replace(1, 1, 3.8);
    image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, pixelOf(1, 3.3), graph.fill(), 3);
}

void tst_AreaRenderer::editsKeepTheAreaNodes_data()
{
    QTest::addColumn<QByteArray>("edit");
    QTest::newRow("colour") << QByteArray("colour");
    QTest::newRow("border width") << QByteArray("border width");
    QTest::newRow("boundary point") << QByteArray("boundary point");
}

// Edits rewrite the fill and border nodes an area has.
void tst_AreaRenderer::editsKeepTheAreaNodes()
{
    QFETCH(QByteArray, edit);
    Graph graph;
    QVERIFY(show(graph, "AreaSeries { upperSeries: LineSeries {\n" + points(Hill) + "} }"));
    // The addresses are kept only to be compared after the edit: equal addresses mean that the
    // nodes were reused. Both must exist first, since two null pointers would compare equal as
    // well.
    const QSGGeometryNode *fill = graph.renderer->fillNode(graph.area);
    const QSGGeometryNode *border = graph.renderer->borderNode(graph.area);
    QVERIFY(fill);
    QVERIFY(border);

    QPointF probe = pixelOf(1, 1);
    QColor expected = graph.fill();
    // Each edit also picks a pixel that changes with it, so the test shows that the edit was drawn
    // and not merely that the nodes stayed. Any other row name falls through to the boundary edit.
    if (edit == "colour") {
        expected = QColor(0x20, 0x40, 0xd0);
        graph.area->setColor(expected);
    } else if (edit == "border width") {
        // The border straddles the outline: 12 pixels reach 5 below it.
        graph.area->setBorderWidth(12);
        // Half of the 12 pixels lies on each side of the outline, so 5 below the peak at (230, 75)
        // is still border. With a thin border the fill would show there.
        probe = pixelOf(1, 3) + QPointF(0, 5);
        expected = graph.view->theme()->borderColors().at(0);
    } else {
        graph.area->upperSeries()->replace(1, 1, 3.8);
        probe = pixelOf(1, 3.3);
    }
    // The grab renders a frame with the edit in it, so the nodes have to be compared after it, not
    // before.
    const QImage image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, probe, expected, 3);
    QCOMPARE(graph.renderer->fillNode(graph.area), fill);
    QCOMPARE(graph.renderer->borderNode(graph.area), border);
}

void tst_AreaRenderer::areaWithoutBoundsDrawsNothing()
{
    Graph graph;
    QVERIFY(show(graph, "AreaSeries { upperSeries: LineSeries {\n" + points(Hill) + "} }"));
    QImage image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, pixelOf(1, 1), graph.fill(), 3);

    // One point is not enough: the area goes, and presses miss it.
    QXYSeries *upper = graph.area->upperSeries();
    // Removes two points from index 1 on, which leaves only (0, 1). The position tested below lies
    // straight under that point, where a one-point area would be most likely to be hit.
    upper->removeMultiple(1, 2);
    image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, pixelOf(1, 1), graph.background(), 3);
    QVERIFY(!graph.renderer->contains(graph.area, pixelOf(0, 0.5).toPoint()));

    // Two points are enough again: the chord from (0, 1) to (2, 3) is at 2 for x = 1, above the
    // probe at 1.
    upper->append(2, 3);
    image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, pixelOf(1, 1), graph.fill(), 3);

    // A destroyed boundary leaves an area without bounds.
    delete upper;
    // The area must drop its reference when the boundary is destroyed; a stale pointer would be
    // read in the next frame.
    QCOMPARE(graph.area->upperSeries(), nullptr);
    image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, pixelOf(1, 1), graph.background(), 3);
}

void tst_AreaRenderer::removedAreaStopsDrawing()
{
    Graph graph;
    QVERIFY(show(graph, "AreaSeries { upperSeries: LineSeries {\n" + points(Hill) + "} }\n"
                        "AreaSeries { color: \"#ff0000\"; upperSeries: LineSeries {\n"
                                + points({ { 0, 4 }, { 2, 4 } }) + "}\n"
                        "lowerSeries: LineSeries {\n" + points({ { 0, 3.5 }, { 2, 3.5 } })
                                + "} }"));
    // The checks rely on the list following the order of declaration: index 0 is the hill, index 1
    // the red band from 3.5 to 4. The two do not overlap, so each probe sees one area only.
    const QList<QAreaSeries *> areas = graph.view->findChildren<QAreaSeries *>();
    QCOMPARE(areas.size(), 2);
    QImage image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, pixelOf(1, 1), graph.fill(), 3);
    PLOTARA_COMPARE_PIXEL(image, pixelOf(1, 3.75), QColor(Qt::red), 3);

    // Taking out one area must leave the other one drawn, which the red probe confirms.
    graph.view->removeSeries(areas.at(0));
    image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, pixelOf(1, 1), graph.background(), 3);
    PLOTARA_COMPARE_PIXEL(image, pixelOf(1, 3.75), QColor(Qt::red), 3);

    // This area is destroyed without being removed from the view first, so the drawing has to cope
    // with a series that vanishes by itself.
    delete areas.at(1);
    image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, pixelOf(1, 3.75), graph.background(), 3);
}

void tst_AreaRenderer::hiddenAreaIsNeitherDrawnNorHit()
{
    Graph graph;
    QVERIFY(show(graph, "AreaSeries { selectable: true; visible: false\n"
                        "upperSeries: LineSeries {\n" + points(Hill) + "} }"));
    QImage image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, pixelOf(1, 1), graph.background(), 3);
    PlotaraTest::mouseClick(graph.view, pixelOf(1, 1));
    // The area is selectable, so only its being hidden can have kept the press from selecting it.
    QVERIFY(!graph.area->isSelected());

    graph.area->setVisible(true);
    image = graph.window->grab();
    // The plain fill, not the lighter one, also shows that the earlier press left nothing behind
    // that appears with the area.
    PLOTARA_COMPARE_PIXEL(image, pixelOf(1, 1), graph.fill(), 3);
}

void tst_AreaRenderer::legendAndColourSlot()
{
    Graph graph;
    QVERIFY(show(graph, "AreaSeries { name: \"one\"; upperSeries: LineSeries {\n" + points(Hill)
                                + "} }\n"
                        "AreaSeries { name: \"two\"; borderColor: \"#00ff00\"\n"
                        "upperSeries: LineSeries {\n" + points(Hill) + "} }"));
    const QList<QAreaSeries *> areas = graph.view->findChildren<QAreaSeries *>();
    const QGraphsTheme *theme = graph.view->theme();
    // Each area takes one colour slot, however many boundary lines it has; otherwise the second
    // area would not get the theme's colour at index 1.
    QCOMPARE(graph.view->seriesColorCount(), 2);
    const QList<QLegendData> first = areas.at(0)->legendData();
    QCOMPARE(first.size(), 1);
    QCOMPARE(first.at(0).color, theme->seriesColors().at(0));
    QCOMPARE(first.at(0).borderColor, theme->borderColors().at(0));
    QCOMPARE(first.at(0).label, QStringLiteral("one"));
    const QList<QLegendData> second = areas.at(1)->legendData();
    QCOMPARE(second.at(0).color, theme->seriesColors().at(1));
    // The series' own border colour wins over the theme's, while its fill still comes from the
    // theme. Qt::green is the same colour as #00ff00.
    QCOMPARE(second.at(0).borderColor, QColor(Qt::green));
}

// The test class with its Q_OBJECT macro is declared in this source file, so the generated moc
// code has to be included here, after the class.
QTEST_MAIN(tst_AreaRenderer)
#include "tst_arearenderer.moc"
