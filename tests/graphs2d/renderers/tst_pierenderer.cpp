/*
 * Tests the pie renderer against geometry worked out by hand: slices by the colour at an angle and
 * distance from the centre, labels by their text items' place, rotation and text, and cheap
 * repaints by the scene graph nodes that survive them. show() loads the QML and fills in the Graph
 * that each test keeps on its stack, and polar() gives the expected points. What a setter changes
 * shows up only later, so the tests grab the window, wait for frames or polish the view before
 * they look.
 */
#include <plotaratest.h>
#include <shownview.h>

#include <coveragenode_p.h>
#include <pierenderer_p.h>
#include <qgraphstheme.h>
#include <qgraphsview.h>
#include <qpieseries.h>
#include <qpieslice.h>

#include <QtCore/qmath.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickmousearea_p.h>
#include <QtQuick/private/qquicktext_p.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <cmath>
#include <memory>

namespace {

// A 400x300 view: the default pie has its centre at (200, 150) and a radius
// of 0.7 * 0.5 * 300 = 105.
constexpr QSize ViewSize(400, 300);
const QPointF Centre(200, 150);
constexpr qreal Radius = 105;

// The point at an angle clockwise from 12 o'clock and a distance from centre.
QPointF polar(QPointF centre, qreal degrees, qreal distance)
{
    // Zero degrees points up and pixels grow downwards, hence sine for x and minus cosine for y:
    // 90 degrees at distance 105 from Centre gives (305, 150).
    const qreal radians = qDegreesToRadians(degrees);
    return centre + QPointF(distance * std::sin(radians), -distance * std::cos(radians));
}

// Where a probe looks and what it expects there: a theme series colour by
// index, the view's background (-1) or a colour of its own.
struct Probe
{
    qreal angle;
    qreal distance;
    int themeColor;
    // Left invalid by default, which lets themeColor decide. A valid colour wins, and themeColor
    // is then not looked at.
    QColor color = QColor();
};

} // namespace

// Makes the list known to Qt's meta-type system, through which test columns carry their values.
// The macro specialises a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<Probe>)

// The pie renderer by its pixels, its label items and its nodes.
class tst_PieRenderer : public QObject
{
    Q_OBJECT

private slots:
    void slicesFillTheirAngles_data();
    void slicesFillTheirAngles();
    void labelsArePlacedPerPosition_data();
    void labelsArePlacedPerPosition();
    void armIsDrawnInTheLabelColour();
    void labelItemsAreWrittenInThePolishStep();
    void slicesThatLeaveTakeTheirLabels();
    void removedPieStopsDrawing();
    void hiddenPieDrawsNothing();
    void recolouringKeepsTheGeometry();
    void legendAndColourSlotsFollowTheSlices();
    void pieTakesNoPointerInput();

private:
    struct Graph : PlotaraTest::ShownView<PieRenderer>
    {
        // Found by show() and not owned here. It dangles once a test deletes the series.
        QPieSeries *series = nullptr;
    };
    // Shows a view holding the given QML and waits for its first frames.
    static bool show(Graph &graph, const QByteArray &body, const QByteArray &root = {});
};

// A non-empty root replaces the whole GraphsView, and body is then ignored; the imports are added
// in both cases. Returns false if the view could not be shown, so callers wrap it in QVERIFY.
bool tst_PieRenderer::show(Graph &graph, const QByteArray &body, const QByteArray &root)
{
    const QByteArray qml = "import QtQuick\nimport Plotara\n"
            + (root.isEmpty() ? "GraphsView {\n" + body + "\n}\n" : root);
    if (!graph.show(qml, ViewSize))
        return false;
    // Searches the whole object tree and takes the first pie it meets. It is null if the QML has
    // none, and show() still returns true.
    graph.series = graph.window->rootObject()->findChild<QPieSeries *>();
    return true;
}

void tst_PieRenderer::slicesFillTheirAngles_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<QList<Probe>>("probes");

    // Values 1, 1 and 2 of a total of 4 give slices from 0 to 90, 90 to 180 and 180 to 360
    // degrees.
    const QByteArray slices =
            "PieSlice { value: 1 }\nPieSlice { value: 1 }\nPieSlice { value: 2 }\n";
    // Distances 10 and 100 probe near the tip and the rim, and 110 and 125 lie beyond the radius
    // of 105, where the background shows.
    QTest::newRow("pie") << "PieSeries {\n" + slices + "}" << Centre
                         << QList<Probe>{ { 45, 60, 0 }, { 135, 60, 1 }, { 270, 60, 2 },
                                          { 225, 100, 2 }, { 20, 10, 0 }, { 45, 110, -1 },
                                          { 300, 125, -1 } };
    // Hole radius 0.5 * 105.
    QTest::newRow("donut") << "PieSeries { holeSize: 0.5\n" + slices + "}" << Centre
                           << QList<Probe>{ { 45, 30, -1 }, { 270, 48, -1 }, { 45, 80, 0 },
                                            { 270, 60, 2 }, { 135, 100, 1 } };
    // Moved by 0.15 * 105 towards 45 degrees.
    QTest::newRow("exploded")
            << QByteArray("PieSeries {\nPieSlice { value: 1; exploded: true }\n"
                          "PieSlice { value: 1 }\nPieSlice { value: 2 }\n}")
            << Centre
            << QList<Probe>{ { 45, 112, 0 }, { 45, 8, -1 }, { 45, 60, 0 }, { 135, 60, 1 } };
    // A quarter and three quarters: red from 0 to 90 degrees and blue for the rest. The 0 given as
    // theme colour has no effect here.
    QTest::newRow("own colours")
            << QByteArray("PieSeries {\nPieSlice { value: 1; color: \"#ff0000\" }\n"
                          "PieSlice { value: 3; color: \"#0000ff\" }\n}")
            << Centre
            << QList<Probe>{ { 45, 60, 0, QColor(Qt::red) }, { 200, 60, 0, QColor(Qt::blue) } };
    // The probe at 0.5 degrees is only about half a pixel from the 12 o'clock radius, where the
    // slice both starts and ends, so a visible seam there would fail.
    QTest::newRow("one slice is a whole disc")
            << QByteArray("PieSeries { PieSlice { value: 5 } }") << Centre
            << QList<Probe>{ { 0.5, 60, 0 }, { 90, 100, 0 }, { 180, 60, 0 }, { 300, 90, 0 } };
    // Centre (100, 150), radius 0.5 * 0.5 * 300 = 75; half a turn from 90.
    QTest::newRow("placed and half")
            << QByteArray("PieSeries { horizontalPosition: 0.25; size: 0.5; startAngle: 90;"
                          " endAngle: 270\nPieSlice { value: 1 }\nPieSlice { value: 1 }\n}")
            << QPointF(100, 150)
            << QList<Probe>{ { 135, 50, 0 }, { 225, 50, 1 }, { 45, 50, -1 }, { 315, 50, -1 },
                             { 135, 85, -1 } };
}

void tst_PieRenderer::slicesFillTheirAngles()
{
    QFETCH(QByteArray, body);
    QFETCH(QPointF, centre);
    QFETCH(QList<Probe>, probes);

    Graph graph;
    QVERIFY(show(graph, body));
    const QGraphsTheme *theme = graph.view->theme();
    const QList<QColor> colors = theme->seriesColors();
    const QImage image = graph.window->grab();
    // A corner far from the pie first, to show that the background itself is drawn as the theme
    // says.
    PLOTARA_COMPARE_PIXEL(image, QPointF(10, 10), theme->backgroundColor(), 2);
    for (const Probe &probe : probes) {
        // The order matters: an own colour comes first, then the background for a negative index,
        // and only then the lookup, which would be out of range with -1.
        const QColor expected = probe.color.isValid() ? probe.color
                : probe.themeColor < 0                ? theme->backgroundColor()
                                                      : colors.at(probe.themeColor);
        PLOTARA_COMPARE_PIXEL(image, polar(centre, probe.angle, probe.distance), expected, 3);
    }
}

void tst_PieRenderer::labelsArePlacedPerPosition_data()
{
    QTest::addColumn<QByteArray>("position");
    QTest::addColumn<qreal>("startAngle");
    // Per slice: the middle of its angle, the label's rotation and, for
    // inside labels, the label's centre.
    QTest::addColumn<QList<qreal>>("middles");
    QTest::addColumn<QList<qreal>>("rotations");
    // Empty for the outside rows; the test reads it only in its inside branch.
    QTest::addColumn<QList<QPointF>>("centres");

    // Slices of 1 and 3: 0 to 90 and 90 to 360, middles 45 and 225. The
    // narrow slice's label sits on the centroid of its start, the end of its
    // arc and the centre; that point lies outside the wide slice, whose
    // label goes to the middle of the slice instead.
    const QList<qreal> middles{ 45, 225 };
    // Corners (200, 45), (305, 150) and (200, 150) average to (235, 115).
    const QPointF narrow =
            (polar(Centre, 0, Radius) + polar(Centre, 90, Radius) + Centre) / 3;
    // Half the radius along 225 degrees puts the wide slice's label at about (162.9, 187.1).
    const QList<QPointF> inside{ narrow, polar(Centre, 225, Radius / 2) };
    QTest::newRow("outside") << QByteArray("Outside") << 0.0 << middles << QList<qreal>{ 0, 0 }
                             << QList<QPointF>{};
    QTest::newRow("inside horizontal") << QByteArray("InsideHorizontal") << 0.0 << middles
                                       << QList<qreal>{ 0, 0 } << inside;
    // Tangential text is turned by the middle angle itself.
    QTest::newRow("inside tangential") << QByteArray("InsideTangential") << 0.0 << middles
                                       << QList<qreal>{ 45, 225 } << inside;
    // Normal text runs along the radius. It is turned by the middle minus 90 on the right half (45
    // gives -45) and plus 90 on the left (225 gives 315), so that it does not stand on its head.
    QTest::newRow("inside normal") << QByteArray("InsideNormal") << 0.0 << middles
                                   << QList<qreal>{ -45, 315 } << inside;
    // The side of the pie counts from the angle within one turn: 315 is on
    // the left, 495 (135) on the right.
    QTest::newRow("outside past a turn") << QByteArray("Outside") << 270.0
                                         << QList<qreal>{ 315, 495 } << QList<qreal>{ 0, 0 }
                                         << QList<QPointF>{};
    // The side comes from the angle within one turn, but the rotation from the full angle: 315 +
    // 90 on the left and 495 - 90 on the right both give 405, which is not reduced to 45.
    QTest::newRow("normal past a turn")
            << QByteArray("InsideNormal") << 270.0 << QList<qreal>{ 315, 495 }
            << QList<qreal>{ 405, 405 }
            << QList<QPointF>{ (polar(Centre, 270, Radius) + polar(Centre, 0, Radius) + Centre) / 3,
                               polar(Centre, 495, Radius / 2) };
}

void tst_PieRenderer::labelsArePlacedPerPosition()
{
    QFETCH(QByteArray, position);
    QFETCH(qreal, startAngle);
    QFETCH(QList<qreal>, middles);
    QFETCH(QList<qreal>, rotations);
    QFETCH(QList<QPointF>, centres);

    const QByteArray slice = "labelVisible: true; labelPosition: PieSlice.LabelPosition."
            + position;
    Graph graph;
    QVERIFY(show(graph, "PieSeries { startAngle: " + QByteArray::number(startAngle)
                              + "; endAngle: " + QByteArray::number(startAngle + 360)
                              + "\nPieSlice { label: \"one\"; value: 1; " + slice
                              + " }\nPieSlice { label: \"three\"; value: 3; " + slice + " }\n}"));
    const bool outside = position == "Outside";
    for (int i = 0; i < 2; ++i) {
        const QPieSlice *pieSlice = graph.series->at(i);
        QQuickText *label = graph.renderer->labelItem(pieSlice);
        QVERIFY(label);
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), pieSlice->label());
        // The label is a direct child of the view, so its x and y can be compared with points
        // worked out in view pixels.
        QCOMPARE(label->parentItem(), graph.view);
        const qreal middle = middles.at(i);
        // Checks the table against the series' own layout first, so that a wrong angle is not
        // reported as a misplaced label.
        QCOMPARE(pieSlice->startAngle() + pieSlice->angleSpan() / 2, middle);
        const qreal w = label->width();
        const qreal h = label->height();
        QVERIFY(w > 0 && h > 0);
        QPointF expected;
        if (outside) {
            // The arm ends at 1.15 times the radius, 120.75 pixels from the centre. At 45 degrees
            // that is about (285.4, 64.6).
            const QPointF anchor = polar(Centre, middle, Radius * 1.15);
            // The label stands on the arm's end and grows away from the pie: on the left half its
            // right edge is at the anchor, otherwise its left edge. Exactly 180 counts as right.
            const bool left = std::fmod(middle, 360.0) > 180;
            expected = QPointF(anchor.x() - (left ? w : 0), anchor.y() - h);
        } else {
            // An item turns about its centre by default, so x and y are those of the unturned
            // label and the same formula serves each rotation.
            expected = centres.at(i) - QPointF(w / 2, h / 2);
        }
        // The expected place comes from sines and cosines, so a small absolute difference is
        // allowed for rounding.
        QVERIFY2(qAbs(label->x() - expected.x()) < 1e-6 && qAbs(label->y() - expected.y()) < 1e-6,
                 qPrintable(QStringLiteral("slice %1 label at (%2, %3), expected (%4, %5)")
                                    .arg(i).arg(label->x()).arg(label->y())
                                    .arg(expected.x()).arg(expected.y())));
        QCOMPARE(label->rotation(), rotations.at(i));
    }
}

void tst_PieRenderer::armIsDrawnInTheLabelColour()
{
    Graph graph;
    QVERIFY(show(graph, "PieSeries {\n"
                        "PieSlice { label: \"arm\"; value: 1; labelVisible: true;"
                        "           labelColor: \"#ff0000\" }\n"
                        "PieSlice { value: 3 }\n}"));
    const QColor background = graph.view->theme()->backgroundColor();
    QQuickText *label = graph.renderer->labelItem(graph.series->at(0));
    QVERIFY(label);
    QCOMPARE(label->color(), QColor(Qt::red));
    // The arm runs from the pie's edge out along 45 degrees, then to the
    // right under the label. A one-pixel line: the label colour's share,
    // summed over the rows around it, is about one pixel.
    const QPointF anchor = polar(Centre, 45, Radius * 1.15);
    // Measures how much of the line passes through one pixel column. Smoothing may spread a
    // one-pixel line over two rows, say 0.4 and 0.6, and the sum is still about 1, whichever rows
    // it falls on.
    const auto armWeight = [&](const QImage &image, qreal x, qreal y) {
        qreal weight = 0;
        for (int row = -2; row <= 2; ++row) {
            const QColor pixel = PlotaraTest::pixelColor(image, QPointF(x, y + row));
            // The label is pure red with no green, so the missing share of the background's green
            // is the line's coverage: 0 for bare background, 1 for full red. The background needs
            // some green for this.
            weight += qreal(background.green() - pixel.green()) / background.green();
        }
        return weight;
    };
    QImage image = graph.window->grab();
    const qreal middleOfLabel = anchor.x() + label->width() / 2;
    QVERIFY2(qAbs(armWeight(image, middleOfLabel, anchor.y()) - 1) < 0.3,
             qPrintable(QString::number(armWeight(image, middleOfLabel, anchor.y()))));
    // At 113.4 pixels from the centre, between the rim at 105 and the bend at 120.75. A slanted
    // line covers more of a column than a level one, so only a lower bound is checked.
    const QPointF alongRadius = polar(Centre, 45, Radius * 1.08);
    QVERIFY(armWeight(image, alongRadius.x(), alongRadius.y()) > 0.5);
    // Right of the label there is no arm.
    QVERIFY(qAbs(armWeight(image, anchor.x() + label->width() + 6, anchor.y())) < 0.05);

    // Inside labels have no arm.
    graph.series->at(0)->setLabelPosition(QPieSlice::LabelPosition::InsideHorizontal);
    image = graph.window->grab();
    QVERIFY(qAbs(armWeight(image, middleOfLabel, anchor.y())) < 0.05);
}

void tst_PieRenderer::labelItemsAreWrittenInThePolishStep()
{
    Graph graph;
    QVERIFY(show(graph,
                 "PieSeries { PieSlice { label: \"before\"; value: 1; labelVisible: true } }"));
    // From here on the test works without a grab or a frame, so that it can tell the moment of the
    // setter from the moment of the polish.
    QPieSlice *slice = graph.series->at(0);
    QQuickText *label = graph.renderer->labelItem(slice);
    QVERIFY(label);
    const QPointF placed = label->position();

    slice->setLabel(QStringLiteral("a much longer text"));
    slice->setLabelColor(Qt::yellow);
    // Setters only schedule; the item is written when the view polishes, on
    // this thread, before any paint step.
    QCOMPARE(label->text(), QStringLiteral("before"));
    // Shows that the setters asked for a polish; without that request the new text would not reach
    // the item.
    QVERIFY(QQuickItemPrivate::get(graph.view)->polishScheduled);
    // Runs the pending polish at once, without drawing a frame.
    graph.view->ensurePolished();
    QCOMPARE(label->text(), QStringLiteral("a much longer text"));
    QCOMPARE(label->color(), QColor(Qt::yellow));
    // The one slice spans the whole turn: its middle is at 180 degrees, on
    // the right side, so the label keeps its left edge.
    QCOMPARE(label->x(), placed.x());

    // Hiding a label keeps its item: the same pointer is read again after the polish.
    slice->setLabelVisible(false);
    graph.view->ensurePolished();
    QVERIFY(!label->isVisible());
}

void tst_PieRenderer::slicesThatLeaveTakeTheirLabels()
{
    Graph graph;
    QVERIFY(show(graph, "PieSeries {\n"
                        "PieSlice { label: \"a\"; value: 1; labelVisible: true }\n"
                        "PieSlice { label: \"b\"; value: 1; labelVisible: true }\n"
                        "PieSlice { label: \"c\"; value: 1; labelVisible: true }\n}"));
    // Guarded pointers turn null when their item is destroyed, which is how the test sees that a
    // label has gone.
    QPointer<QQuickText> removed = graph.renderer->labelItem(graph.series->at(0));
    QPointer<QQuickText> taken = graph.renderer->labelItem(graph.series->at(1));
    QPointer<QQuickText> kept = graph.renderer->labelItem(graph.series->at(2));
    QVERIFY(removed && taken && kept);

    QVERIFY(graph.series->remove(graph.series->at(0)));
    // Slice "b" has moved up to index 0. take() gives it back alive instead of deleting it, so the
    // test has to own it from here.
    std::unique_ptr<QPieSlice> owned(graph.series->at(0));
    QVERIFY(graph.series->take(owned.get()));
    // The labels are looked at only after new frames, since the renderer needs a chance to drop
    // those whose slices have left.
    QVERIFY(graph.window->waitForFrames(2));
    QVERIFY(!removed);
    QVERIFY(!taken);
    // Slice "c" is now at index 0 and still has its first label item, so labels belong to slices
    // and not to positions.
    QCOMPARE(graph.renderer->labelItem(graph.series->at(0)), kept.data());

    // The series' destruction leaves no label in the view.
    delete graph.series;
    QVERIFY(graph.window->waitForFrames(2));
    QVERIFY(!kept);
    const QImage image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, polar(Centre, 90, 50), graph.view->theme()->backgroundColor(), 2);
}

void tst_PieRenderer::removedPieStopsDrawing()
{
    Graph graph;
    // Size 0.4 means a radius of 0.4 * 0.5 * 300 = 60 around x = 100 and x = 300. The pies do not
    // touch, and probes 25 pixels below the centres are well inside them.
    QVERIFY(show(graph, "PieSeries { horizontalPosition: 0.25; size: 0.4\n"
                        "PieSlice { value: 1; color: \"#ff0000\" } }\n"
                        "PieSeries { horizontalPosition: 0.75; size: 0.4\n"
                        "PieSlice { value: 1; color: \"#0000ff\" } }"));
    // Below the centres, away from the borders that meet there.
    const QPointF left(100, 175);
    const QPointF right(300, 175);
    QImage image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, left, QColor(Qt::red), 2);
    PLOTARA_COMPARE_PIXEL(image, right, QColor(Qt::blue), 2);

    // The cast marks the argument as an index, as a bare 0 could also convert to a null pointer.
    graph.view->removeSeries(qsizetype(0));
    image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, left, graph.view->theme()->backgroundColor(), 2);
    PLOTARA_COMPARE_PIXEL(image, right, QColor(Qt::blue), 2);
}

void tst_PieRenderer::hiddenPieDrawsNothing()
{
    Graph graph;
    QVERIFY(show(graph, "PieSeries { PieSlice { label: \"a\"; value: 1; labelVisible: true;"
                        " color: \"#ff0000\" } }"));
    const QPointF inside = polar(Centre, 90, 60);
    // The same item is checked before, during and after hiding, so hiding the series must not
    // destroy its labels.
    QQuickText *label = graph.renderer->labelItem(graph.series->at(0));
    QVERIFY(label && label->isVisible());

    graph.series->setVisible(false);
    QImage image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, inside, graph.view->theme()->backgroundColor(), 2);
    QVERIFY(!label->isVisible());

    graph.series->setVisible(true);
    image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, inside, QColor(Qt::red), 2);
    QVERIFY(label->isVisible());
}

void tst_PieRenderer::recolouringKeepsTheGeometry()
{
    Graph graph;
    QVERIFY(show(graph, "PieSeries { PieSlice { value: 1; color: \"#ff0000\" }\n"
                        "PieSlice { value: 1 } }"));
    // Walks from the renderer's paint node to its first child, that one's first child, and then to
    // the node with the fill. The cast trusts this order, so changing the renderer's node tree
    // means changing this walk too.
    const auto fillNode = [&] {
        QSGNode *root = QQuickItemPrivate::get(graph.renderer)->paintNode;
        QSGNode *slices = root ? root->firstChild() : nullptr;
        QSGNode *series = slices ? slices->firstChild() : nullptr;
        return series ? static_cast<CoverageNode *>(series->firstChild()) : nullptr;
    };
    CoverageNode *node = fillNode();
    QVERIFY(node);
    // Remembered to tell whether the vertex buffer is allocated anew; a rewrite within the same
    // buffer would not show.
    const void *vertices = node->geometry()->vertexData();

    graph.series->at(0)->setColor(Qt::green);
    const QImage image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, polar(Centre, 90, 60), QColor(Qt::green), 2);
    // The node has to be the same one before the next line may read through the old pointer.
    QCOMPARE(fillNode(), node);
    QCOMPARE(node->geometry()->vertexData(), vertices);
}

void tst_PieRenderer::legendAndColourSlotsFollowTheSlices()
{
    Graph graph;
    QVERIFY(show(graph, "PieSeries {\n"
                        "PieSlice { label: \"own\"; value: 1; color: \"#ff0000\";"
                        "           borderColor: \"#00ff00\" }\n"
                        "PieSlice { label: \"theme\"; value: 1 }\n}"));
    const QGraphsTheme *theme = graph.view->theme();
    const QList<QLegendData> legend = graph.series->legendData();
    QCOMPARE(legend.size(), 2);
    QCOMPARE(legend.at(0).color, QColor(Qt::red));
    QCOMPARE(legend.at(0).borderColor, QColor(Qt::green));
    QCOMPARE(legend.at(0).label, QStringLiteral("own"));
    // Theme colour 1, not 0: the first slice uses up its slot although it has a colour of its own.
    // The count of 2 below says the same.
    QCOMPARE(legend.at(1).color, theme->seriesColors().at(1));
    QCOMPARE(legend.at(1).borderColor, theme->borderColors().at(1));
    QCOMPARE(graph.view->seriesColorCount(), 2);

    // Another slice takes another slot; a mere redraw announces nothing.
    QSignalSpy legendChanged(graph.series, &QAbstractSeries::legendDataChanged);
    // The spy was set up after the first frames, so it counts only what this append causes: one
    // announcement, even over two frames.
    graph.series->append(QStringLiteral("third"), 1);
    QVERIFY(graph.window->waitForFrames(2));
    QCOMPARE(legendChanged.size(), 1);
    QCOMPARE(graph.view->seriesColorCount(), 3);
    // Moves the pie and so redraws it, but leaves colours and labels alone; the count has to stay
    // at 1.
    graph.series->setHorizontalPosition(0.4);
    QVERIFY(graph.window->waitForFrames(2));
    QCOMPARE(legendChanged.size(), 1);
}

void tst_PieRenderer::pieTakesNoPointerInput()
{
    Graph graph;
    // The mouse area is declared first and so lies under the view, with the same size. It receives
    // a press only if the view lets it through, even though the pie is selectable and hoverable.
    QVERIFY(show(graph, {},
                 "Item {\n"
                 "    MouseArea { objectName: \"below\"; anchors.fill: parent }\n"
                 "    GraphsView { objectName: \"view\"; anchors.fill: parent\n"
                 "        PieSeries { selectable: true; hoverable: true\n"
                 "                    PieSlice { value: 1 } }\n"
                 "    }\n"
                 "}\n"));
    auto *below = graph.window->find<QQuickMouseArea>(QStringLiteral("below"));
    QVERIFY(below);
    QSignalSpy hoverEnter(graph.view, &QGraphsView::hoverEnter);
    QSignalSpy hover(graph.view, &QGraphsView::hover);
    // The name pressed stands for both a property getter and a signal in this class, so the
    // overload with the event argument is picked by type.
    QSignalSpy pressed(below, qOverload<QQuickMouseEvent *>(&QQuickMouseArea::pressed));

    // Two different places, so that both entering the pie and moving within it would be noticed.
    PlotaraTest::hover(graph.view, Centre + QPointF(10, 10));
    PlotaraTest::hover(graph.view, Centre + QPointF(20, 10));
    PlotaraTest::mousePress(graph.view, Centre);
    PlotaraTest::mouseRelease(graph.view, Centre);
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(hoverEnter.size(), 0);
    QCOMPARE(hover.size(), 0);
}

QTEST_MAIN(tst_PieRenderer)
#include "tst_pierenderer.moc"
