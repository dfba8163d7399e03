/*
 * Tests the Scatter3D graph from its axis ranges to its pixels, partly on graphs without a window
 * and partly through ShownScatter. There show() loads the QML text of graphDocument() and waits
 * for frames; a test then adds series and waits again or grabs an image, because the models behind
 * the points are brought up to date with the frames. The screen position of a point is predicted
 * by expectedScenePosition() from the fixed 0 to 10 axes, and both clicks and pixel checks rely on
 * it. Many tests run once per optimization hint: Default keeps the points in one instancing table,
 * Legacy gives each its own model, and the ScatterModel reached through the private class shows
 * which was built.
 */
#include <plotaratest.h>

#include <qcustom3ditem.h>
#include <qquickgraphsscatter.h>
#include <qquickgraphsscatter_p.h>
#include <qlogvalue3daxisformatter.h>
#include <qscatter3dseries.h>
#include <qscatterdataproxy.h>
#include <qvalue3daxis.h>
#include <qgraphstheme.h>

#include <QtQuick3D/private/qquick3dcustommaterial_p.h>
#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <cmath>
#include <limits>
#include <memory>

using Hint = QGraphs3D::OptimizationHint;

// Lets whole arrays be cells of the table for the automatic ranges.
Q_DECLARE_METATYPE(QScatterDataArray)

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

QScatterDataArray items(std::initializer_list<QVector3D> positions)
{
    QScatterDataArray array;
    for (const QVector3D &position : positions)
        array.append(QScatterDataItem(position));
    return array;
}

// The series has no parent yet. The fixed item size keeps the points equally large whatever their
// number; a test of the automatic size sets it back to 0.
QScatter3DSeries *seriesWith(const QScatterDataArray &array, const QColor &color)
{
    auto *series = new QScatter3DSeries;
    series->dataProxy()->resetArray(array);
    series->setBaseColor(color);
    series->setItemSize(0.3f);
    return series;
}

// A Scatter3D of fixed axes 0..10 on all three, looked at from the front
// and a little above, with labels and shadows off.
QByteArray graphDocument(Hint hint)
{
    // With autoAdjustRange off, adding a series leaves the axes at 0 to 10, which
    // expectedScenePosition() depends on. The QByteArray around the hint is needed too: it makes
    // the plus signs join strings, where two literals could not be added.
    return "import QtQuick\n"
           "import Plotara\n"
           "Scatter3D {\n"
           "    anchors.fill: parent\n"
           "    msaaSamples: 0\n"
           "    shadowQuality: Graphs3D.ShadowQuality.None\n"
           "    optimizationHint: "
            + QByteArray(hint == Hint::Default ? "Graphs3D.OptimizationHint.Default"
                                                : "Graphs3D.OptimizationHint.Legacy")
            + "\n"
              "    cameraXRotation: 0\n"
              "    cameraYRotation: 20\n"
              "    cameraZoomLevel: 120\n"
              "    axisX: Value3DAxis { min: 0; max: 10; autoAdjustRange: false }\n"
              "    axisY: Value3DAxis { min: 0; max: 10; autoAdjustRange: false }\n"
              "    axisZ: Value3DAxis { min: 0; max: 10; autoAdjustRange: false }\n"
              "    theme: GraphsTheme {\n"
              "        colorScheme: GraphsTheme.ColorScheme.Light\n"
              "        labelsVisible: true\n"
              "        gridVisible: false\n"
              "        plotAreaBackgroundColor: \"#808080\"\n"
              "    }\n"
              "}\n";
}

// Where the graph puts a data position of the 0..10 axes: the box spans
// x and z from -2 to 2 (aspect ratio 2, equal horizontal ranges) and y from
// -1 to 1, z running towards the viewer as values fall.
QVector3D expectedScenePosition(const QVector3D &value)
{
    // The middle (5, 5, 5) lands on the scene's origin, and (2, 7, 5) becomes (0.2, 0.7, 0.5) and
    // then (-1.2, 0.4, 0). A z value of 0 gives scene z 2, the side nearest to the viewer.
    const QVector3D p = value / 10.0f;
    return QVector3D(p.x() * 4.0f - 2.0f, p.y() * 2.0f - 1.0f, -4.0f * p.z() + 2.0f);
}

// Whether a lit pixel shows the hue of a saturated colour: its strongest
// channel is that colour's, well ahead of the others.
bool showsHue(const QColor &pixel, const QColor &hue)
{
    const float channels[3] = { float(pixel.redF()), float(pixel.greenF()), float(pixel.blueF()) };
    const float wanted[3] = { float(hue.redF()), float(hue.greenF()), float(hue.blueF()) };
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Only pairs of a channel the hue has and one it lacks are compared. For red, a shaded
            // pixel (0.6, 0.2, 0.3) passes, as 0.6 is at least 0.45 and 0.55, while a grey of 0.5
            // fails against 0.75. A hue without such a pair, such as white or grey, accepts any
            // pixel, so callers have to pass a saturated one.
            if (wanted[i] > 0.5f && wanted[j] < 0.5f && channels[i] < channels[j] + 0.25f)
                return false;
        }
    }
    return true;
}

// Holds the window and the graph in it for one test. The other methods use the graph pointer
// without a check, so show() must have returned true before they are called.
class ShownScatter
{
public:
    bool show(Hint hint, QSize size = QSize(400, 400))
    {
        window = std::make_unique<PlotaraTest::QmlWindow>(graphDocument(hint), size);
        // The cast gives null when the document did not load or its root is another type; the QML
        // errors are then printed, since the failing QVERIFY alone would not tell the cause.
        graph = qobject_cast<QQuickGraphsScatter *>(window->rootObject());
        if (!graph) {
            qWarning().noquote() << window->errors();
            return false;
        }
        // Frames are waited for only once the window is exposed; a window that is not exposed may
        // not render, and the wait would be in vain.
        return window->waitForExposed() && window->waitForFrames(2);
    }
    ~ShownScatter()
    {
        // The destructor body runs before the members go, so the view is hidden while the window
        // still exists. The checks cover a test that ended before a window was made.
        if (window && window->view())
            window->view()->hide();
    }
    QPointF screenPosition(const QVector3D &value) const
    {
        // The mapped point carries a depth as its third component, which is dropped here. The
        // result holds only while the axes run from 0 to 10; after a test changes a range it no
        // longer matches the drawn point.
        return graph->mapFrom3DScene(expectedScenePosition(value)).toPointF();
    }
    QQuickGraphsScatterPrivate *d() const { return QQuickGraphsScatterPrivate::get(graph); }
    QQuickItem *itemLabel() const { return d()->itemLabel; }

    // The window owns the loaded document, and graph points at its root item, so graph must not be
    // used once the window is gone.
    std::unique_ptr<PlotaraTest::QmlWindow> window;
    QQuickGraphsScatter *graph = nullptr;
};

} // namespace

class tst_ScatterGraph : public QObject
{
    Q_OBJECT

private slots:
    void pointSizeFollowsTheItemCount_data();
    void pointSizeFollowsTheItemCount();
    void itemSizeSetsTheScaleOfEveryItem_data();
    void itemSizeSetsTheScaleOfEveryItem();
    void automaticRangesFitTheData_data();
    void automaticRangesFitTheData();
    void unsupportedSelectionModeIsRefused();

    void pointsShowTheirSeriesColourAtTheirCentres_data();
    void pointsShowTheirSeriesColourAtTheirCentres();
    void rangeGradientColoursLowAndHighPointsApart_data();
    void rangeGradientColoursLowAndHighPointsApart();
    void pointsOutsideTheRangesAreHidden_data();
    void pointsOutsideTheRangesAreHidden();
    void clickSelectsThePointUnderIt_data();
    void clickSelectsThePointUnderIt();
    void clickOnACustomItemSelectsNoPoint_data();
    void clickOnACustomItemSelectsNoPoint();
    void removingItemsMovesTheSelection_data();
    void removingItemsMovesTheSelection();
    void deletingTheSelectedSeriesClearsTheSelection();
    void setItemMovesThePointAtTheNextFrame_data();
    void setItemMovesThePointAtTheNextFrame();
    void cameraTurnRebuildsOnlyCameraFacingTables();
    void switchingHintsReplacesMaterialsOfTheOtherKind();
    void spheresAFewPixelsAcrossDrawTheLowDetailSphere_data();
    void spheresAFewPixelsAcrossDrawTheLowDetailSphere();
};

void tst_ScatterGraph::pointSizeFollowsTheItemCount_data()
{
    // The expected sizes follow 2 / sqrt(count), held between 0.01 and 0.1. For 2 500 items that
    // is 2 / 50 = 0.04. For 100 it would be 0.2 and is cut to 0.1, and for 1 000 000 it would be
    // 0.002 and is raised to 0.01. A count of 0 gives the upper bound.
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<float>("size");
    QTest::newRow("none") << qsizetype(0) << 0.1f;
    QTest::newRow("100 (clamped high)") << qsizetype(100) << 0.1f;
    QTest::newRow("400") << qsizetype(400) << 0.1f;
    QTest::newRow("10 000") << qsizetype(10000) << 0.02f;
    QTest::newRow("40 000") << qsizetype(40000) << 0.01f;
    QTest::newRow("1 000 000 (clamped low)") << qsizetype(1000000) << 0.01f;
    QTest::newRow("2 500") << qsizetype(2500) << 0.04f;
}

void tst_ScatterGraph::pointSizeFollowsTheItemCount()
{
    QFETCH(qsizetype, count);
    QFETCH(float, size);
    QVERIFY(qFuzzyCompare(ScatterLayout::pointScaleSize(count), size));
}

void tst_ScatterGraph::itemSizeSetsTheScaleOfEveryItem_data()
{
    QTest::addColumn<Hint>("hint");
    QTest::addColumn<float>("itemSize");
    QTest::addColumn<int>("count");
    QTest::addColumn<float>("scale");
    // A set item size is divided by three to give the scale, 0.3 to 0.1, whatever the count. Size
    // 0 means automatic, and the scale is then that of pointScaleSize(): 0.02 for 10 000 items and
    // 0.04 for 2 500.
    QTest::newRow("instanced, size 0.3") << Hint::Default << 0.3f << 10 << 0.1f;
    QTest::newRow("instanced, automatic, 10 000 items") << Hint::Default << 0.0f << 10000 << 0.02f;
    QTest::newRow("one model each, size 0.3") << Hint::Legacy << 0.3f << 10 << 0.1f;
    QTest::newRow("one model each, automatic, 2 500 items") << Hint::Legacy << 0.0f << 2500 << 0.04f;
}

void tst_ScatterGraph::itemSizeSetsTheScaleOfEveryItem()
{
    QFETCH(Hint, hint);
    QFETCH(float, itemSize);
    QFETCH(int, count);
    QFETCH(float, scale);
    ShownScatter shown;
    QVERIFY(shown.show(hint, QSize(200, 200)));
    QScatterDataArray array;
    // The positions repeat after 100 items, with x and y from 0 to 9, so even 10 000 items stay
    // inside the axes. An item outside would be hidden, and in the instancing table that means a
    // scale of zero.
    for (int i = 0; i < count; ++i)
        array.append(QScatterDataItem(QVector3D(i % 10, (i / 10) % 10, 5.0f)));
    auto *series = seriesWith(array, Qt::red);
    series->setItemSize(itemSize);
    shown.graph->addSeries(series);
    // The table or the models are filled while frames are made, so reading them directly after
    // addSeries() would be too early.
    QVERIFY(shown.window->waitForFrames(2));

    ScatterModel *model = shown.d()->modelOf(series);
    QVERIFY(model);
    QList<QVector3D> scales;
    // Both ways of drawing are reduced to one list of scales. The sizes are compared first, since
    // a loop over an empty list would pass without checking anything.
    if (hint == Hint::Default) {
        QVERIFY(model->instancing);
        QCOMPARE(model->instancing->dataArray().size(), count);
        for (const DataItemHolder &holder : model->instancing->dataArray())
            scales.append(holder.scale);
    } else {
        QCOMPARE(model->dataItems.size(), count);
        for (QQuick3DModel *item : model->dataItems)
            scales.append(item->scale());
    }
    for (const QVector3D &s : scales)
        QVERIFY2(qFuzzyCompare(s, QVector3D(scale, scale, scale)), qPrintable(QString::number(s.x())));
}

void tst_ScatterGraph::automaticRangesFitTheData_data()
{
    QTest::addColumn<QScatterDataArray>("first");
    QTest::addColumn<QScatterDataArray>("second");
    QTest::addColumn<bool>("logY");
    QTest::addColumn<QVector2D>("x");
    QTest::addColumn<QVector2D>("y");
    QTest::addColumn<QVector2D>("z");

    QTest::newRow("spread") << items({ { 1, 2, 3 }, { 4, 6, 9 } }) << QScatterDataArray() << false
                            << QVector2D(1, 4) << QVector2D(2, 6) << QVector2D(3, 9);
    // The x values have no spread, so the range is widened by the span of z: 10 / 20 = 0.5 on
    // either side of 2, giving 1.5 to 2.5.
    QTest::newRow("one x: padded by a twentieth of z")
            << items({ { 2, 0, 0 }, { 2, 1, 10 } }) << QScatterDataArray() << false
            << QVector2D(1.5f, 2.5f) << QVector2D(0, 1) << QVector2D(0, 10);
    // Neither horizontal axis has a spread to lend the other, so both are widened by 1: x to 1 and
    // 3, z to 4 and 6.
    QTest::newRow("one x and one z: padded by 1")
            << items({ { 2, 0, 5 }, { 2, 1, 5 } }) << QScatterDataArray() << false
            << QVector2D(1, 3) << QVector2D(0, 1) << QVector2D(4, 6);
    // The y axis does not borrow from the others: although x spans 4 and z spans 8, y 3 is widened
    // by a plain 1 to 2 and 4.
    QTest::newRow("one y: padded by 1")
            << items({ { 0, 3, 0 }, { 4, 3, 8 } }) << QScatterDataArray() << false
            << QVector2D(0, 4) << QVector2D(2, 4) << QVector2D(0, 8);
    QTest::newRow("NaN first item seeds nothing")
            << items({ { NaN, NaN, NaN }, { 1, 1, 1 }, { 3, 5, 7 } }) << QScatterDataArray()
            << false << QVector2D(1, 3) << QVector2D(1, 5) << QVector2D(1, 7);
    // The y values 0 and -5 have no logarithm and are left out, so y runs from 10 to 100. Their
    // items still count for x and z, which start at 0.
    QTest::newRow("log y: zero and below never the minimum")
            << items({ { 0, 0, 0 }, { 1, -5, 1 }, { 2, 10, 2 }, { 3, 100, 3 } })
            << QScatterDataArray() << true << QVector2D(0, 3) << QVector2D(10, 100)
            << QVector2D(0, 3);
    // Each end can come from either series: x takes -2 from the second and 1 from the first, y
    // takes 0 from the first and 4 from the second.
    QTest::newRow("two series: the union")
            << items({ { 0, 0, 0 }, { 1, 1, 1 } }) << items({ { -2, 4, 0.5f }, { 0.5f, 0.5f, 9 } })
            << false << QVector2D(-2, 1) << QVector2D(0, 4) << QVector2D(0, 9);
}

void tst_ScatterGraph::automaticRangesFitTheData()
{
    QFETCH(QScatterDataArray, first);
    QFETCH(QScatterDataArray, second);
    QFETCH(bool, logY);
    QFETCH(QVector2D, x);
    QFETCH(QVector2D, y);
    QFETCH(QVector2D, z);

    // This graph is in no window and renders no frame, so the ranges have to be right as soon as
    // the series are added.
    QQuickGraphsScatter graph;
    // The logarithmic axis goes in before the series, so the first fit of the data already uses
    // it.
    if (logY) {
        auto *axis = new QValue3DAxis;
        axis->setFormatter(new QLogValue3DAxisFormatter);
        graph.setAxisY(axis);
    }
    graph.addSeries(seriesWith(first, Qt::red));
    if (!second.isEmpty())
        graph.addSeries(seriesWith(second, Qt::blue));
    // A hidden series counts for nothing.
    auto *hidden = seriesWith(items({ { -100, -100, -100 }, { 100, 100, 100 } }), Qt::green);
    hidden->setVisible(false);
    graph.addSeries(hidden);

    const auto range = [](QValue3DAxis *axis) { return QVector2D(axis->min(), axis->max()); };
    QCOMPARE(range(graph.axisX()), x);
    QCOMPARE(range(graph.axisY()), y);
    QCOMPARE(range(graph.axisZ()), z);
}

void tst_ScatterGraph::unsupportedSelectionModeIsRefused()
{
    QQuickGraphsScatter graph;
    QTest::ignoreMessage(QtWarningMsg, "Unsupported selection mode - only none and item "
                                       "selection modes are supported.");
    graph.setSelectionMode(QGraphs3D::SelectionFlag::ItemAndRow);
    // The refused mode leaves Item in place, instead of being cut down to None or taken in part.
    QCOMPARE(graph.selectionMode(), QGraphs3D::SelectionFlags(QGraphs3D::SelectionFlag::Item));
    // None is one of the two supported modes, so this call is expected to take effect.
    graph.setSelectionMode(QGraphs3D::SelectionFlag::None);
    QCOMPARE(graph.selectionMode(), QGraphs3D::SelectionFlags(QGraphs3D::SelectionFlag::None));
}

void tst_ScatterGraph::pointsShowTheirSeriesColourAtTheirCentres_data()
{
    QTest::addColumn<Hint>("hint");
    // One row for each way of drawing. The data functions of several other tests call this one, so
    // a row added here runs in all of them.
    QTest::newRow("instanced") << Hint::Default;
    QTest::newRow("one model each") << Hint::Legacy;
}

void tst_ScatterGraph::pointsShowTheirSeriesColourAtTheirCentres()
{
    QFETCH(Hint, hint);
    ShownScatter shown;
    QVERIFY(shown.show(hint));
    // All three lie in the same depth plane with x values 3 apart, so none covers another at an
    // item size of 0.3.
    const QVector3D redPoint(2, 7, 5), greenPoint(5, 3, 5), bluePoint(8, 7, 5);
    shown.graph->addSeries(seriesWith(items({ redPoint }), QColor(255, 0, 0)));
    shown.graph->addSeries(seriesWith(items({ greenPoint }), QColor(0, 255, 0)));
    shown.graph->addSeries(seriesWith(items({ bluePoint }), QColor(0, 0, 255)));
    const QImage image = shown.window->grab();
    QVERIFY(!image.isNull());
    const std::pair<QVector3D, QColor> expected[] = { { redPoint, QColor(255, 0, 0) },
                                                      { greenPoint, QColor(0, 255, 0) },
                                                      { bluePoint, QColor(0, 0, 255) } };
    for (const auto &[point, color] : expected) {
        const QColor pixel = PlotaraTest::pixelColor(image, shown.screenPosition(point));
        // The hue is compared and not the exact colour, because lighting makes the point darker or
        // lighter than its series colour.
        QVERIFY2(showsHue(pixel, color),
                 PlotaraTest::colorName(pixel) + " where " + PlotaraTest::colorName(color)
                         + " was expected");
    }
    // Between the points lies the grey box.
    const QPointF between = (shown.screenPosition(redPoint) + shown.screenPosition(bluePoint)) / 2;
    const QColor background = PlotaraTest::pixelColor(image, between);
    // Light changes the brightness of the grey but keeps its red and blue close together, while a
    // red or blue point would drive them far apart.
    QVERIFY2(qAbs(background.red() - background.blue()) < 30, PlotaraTest::colorName(background));
}

void tst_ScatterGraph::rangeGradientColoursLowAndHighPointsApart_data()
{
    pointsShowTheirSeriesColourAtTheirCentres_data();
}

void tst_ScatterGraph::rangeGradientColoursLowAndHighPointsApart()
{
    QFETCH(Hint, hint);
    ShownScatter shown;
    QVERIFY(shown.show(hint));
    const QVector3D low(3, 1, 5), high(7, 9, 5);
    // The base colour is white, so a clear lead of blue or red in the pixels can only come from
    // the gradient.
    auto *series = seriesWith(items({ low, high }), Qt::white);
    QLinearGradient gradient;
    // The gradient runs over the y axis from bottom to top. At y 1 the low point is a tenth of the
    // way up and mostly blue; at y 9 the high one is nine tenths up and mostly red.
    gradient.setColorAt(0.0, QColor(0, 0, 255));
    gradient.setColorAt(1.0, QColor(255, 0, 0));
    series->setBaseGradient(gradient);
    series->setColorStyle(QGraphsTheme::ColorStyle::RangeGradient);
    shown.graph->addSeries(series);
    const QImage image = shown.window->grab();
    const QColor lowPixel = PlotaraTest::pixelColor(image, shown.screenPosition(low));
    const QColor highPixel = PlotaraTest::pixelColor(image, shown.screenPosition(high));
    // A lead of 60 out of 255 leaves room for lighting, and still fails if both points get the
    // same colour from the middle of the gradient.
    QVERIFY2(lowPixel.blue() > lowPixel.red() + 60, PlotaraTest::colorName(lowPixel));
    QVERIFY2(highPixel.red() > highPixel.blue() + 60, PlotaraTest::colorName(highPixel));
}

void tst_ScatterGraph::pointsOutsideTheRangesAreHidden_data()
{
    pointsShowTheirSeriesColourAtTheirCentres_data();
}

void tst_ScatterGraph::pointsOutsideTheRangesAreHidden()
{
    QFETCH(Hint, hint);
    ShownScatter shown;
    QVERIFY(shown.show(hint));
    // One point on the X maximum, one just beyond it.
    const QVector3D onBound(10, 5, 5), beyond(10.5f, 5, 5);
    auto *series = seriesWith(items({ onBound, beyond }), QColor(255, 0, 0));
    shown.graph->addSeries(series);
    QImage image = shown.window->grab();
    QVERIFY(showsHue(PlotaraTest::pixelColor(image, shown.screenPosition(onBound)), Qt::red));
    const ScatterModel *model = shown.d()->modelOf(series);
    if (hint == Hint::Default) {
        // A hidden item keeps its place in the table, so that table index and item index stay the
        // same. Besides the flag it gets a scale of zero, which leaves nothing of it to draw.
        QCOMPARE(model->instancing->dataArray().at(0).hide, false);
        QCOMPARE(model->instancing->dataArray().at(1).hide, true);
        QCOMPARE(model->instancing->dataArray().at(1).scale, QVector3D());
    } else {
        // Here each item has a model of its own, so hiding it is a matter of that model's
        // visibility.
        QVERIFY(model->dataItems.at(0)->visible());
        QVERIFY(!model->dataItems.at(1)->visible());
    }
    // Moving it inside shows it.
    shown.graph->axisX()->setMax(11.0f);
    QVERIFY(shown.window->waitForFrames(2));
    if (hint == Hint::Default)
        QCOMPARE(model->instancing->dataArray().at(1).hide, false);
    else
        QVERIFY(model->dataItems.at(1)->visible());
}

void tst_ScatterGraph::clickSelectsThePointUnderIt_data()
{
    pointsShowTheirSeriesColourAtTheirCentres_data();
}

void tst_ScatterGraph::clickSelectsThePointUnderIt()
{
    QFETCH(Hint, hint);
    ShownScatter shown;
    QVERIFY(shown.show(hint));
    // Index 0 in both series: a selection told apart by index alone would
    // not move from one to the other.
    auto *first = seriesWith(items({ { 2, 5, 5 }, { 5, 5, 5 } }), QColor(255, 0, 0));
    auto *second = seriesWith(items({ { 8, 5, 5 } }), QColor(0, 0, 255));
    first->setItemLabelFormat(QStringLiteral("@xLabel|@yLabel"));
    // Green is neither series' colour, so seeing it at the clicked point proves the highlight.
    first->setSingleHighlightColor(QColor(0, 255, 0));
    shown.graph->addSeries(first);
    shown.graph->addSeries(second);
    QVERIFY(shown.window->waitForFrames(2));
    // The spy starts after the series are added, so it counts what the clicks cause.
    QSignalSpy seriesSpy(shown.graph, &QQuickGraphsScatter::selectedSeriesChanged);

    PlotaraTest::mouseClick(shown.graph, shown.screenPosition({ 5, 5, 5 }));
    QVERIFY(shown.window->waitForFrames(2));
    QCOMPARE(shown.graph->selectedSeries(), first);
    QCOMPARE(first->selectedItem(), 1);
    QCOMPARE(second->selectedItem(), -1);
    // The click sets both a series and an item, but the selected series changes once and must be
    // announced once.
    QCOMPARE(seriesSpy.count(), 1);
    // The label may become visible a little later than the selection, so this check is retried for
    // a while instead of being made once.
    QTRY_VERIFY(shown.itemLabel()->isVisible());
    QCOMPARE(shown.itemLabel()->property("labelText").toString(), QStringLiteral("5.00|5.00"));
    // The label floats over the point.
    const QPointF labelCentre = shown.itemLabel()->mapToItem(
            shown.graph, QPointF(shown.itemLabel()->width() / 2, shown.itemLabel()->height()));
    QVERIFY(qAbs(labelCentre.x() - shown.screenPosition({ 5, 5, 5 }).x()) < 20.0);
    // Screen y grows downwards, so a smaller value means that the bottom of the label is above the
    // point.
    QVERIFY(labelCentre.y() < shown.screenPosition({ 5, 5, 5 }).y());
    // The selected point shows the highlight colour, the other its own.
    const QImage selected = shown.window->grab();
    const QColor pixel = PlotaraTest::pixelColor(selected, shown.screenPosition({ 5, 5, 5 }));
    QVERIFY2(showsHue(pixel, QColor(0, 255, 0)), PlotaraTest::colorName(pixel));
    QVERIFY(showsHue(PlotaraTest::pixelColor(selected, shown.screenPosition({ 2, 5, 5 })),
                     QColor(255, 0, 0)));

    PlotaraTest::mouseClick(shown.graph, shown.screenPosition({ 2, 5, 5 }));
    QVERIFY(shown.window->waitForFrames(2));
    // This click stays in the same series, so only the index moves, from 1 to 0.
    QCOMPARE(first->selectedItem(), 0);

    PlotaraTest::mouseClick(shown.graph, shown.screenPosition({ 8, 5, 5 }));
    QVERIFY(shown.window->waitForFrames(2));
    QCOMPARE(shown.graph->selectedSeries(), second);
    QCOMPARE(second->selectedItem(), 0);
    // A graph has one selected item at a time: selecting in the second series has to reset the
    // index of the first to -1.
    QCOMPARE(first->selectedItem(), -1);

    // Nothing under the pointer clears the selection and the label.
    PlotaraTest::mouseClick(shown.graph, QPointF(5, 5));
    QVERIFY(shown.window->waitForFrames(2));
    QCOMPARE(shown.graph->selectedSeries(), nullptr);
    QCOMPARE(second->selectedItem(), -1);
    QVERIFY(!shown.itemLabel()->isVisible());
}

void tst_ScatterGraph::clickOnACustomItemSelectsNoPoint_data()
{
    pointsShowTheirSeriesColourAtTheirCentres_data();
}

void tst_ScatterGraph::clickOnACustomItemSelectsNoPoint()
{
    QFETCH(Hint, hint);
    ShownScatter shown;
    QVERIFY(shown.show(hint));
    const QVector3D point(5, 5, 5);
    auto *series = seriesWith(items({ point }), QColor(255, 0, 0));
    shown.graph->addSeries(series);
    // A flat box between the camera and the point.
    auto *item = new QCustom3DItem(QStringLiteral(":/defaultMeshes/barMeshFull"),
                                   QVector3D(5.0f, 5.7f, 2.0f), QVector3D(0.5f, 0.5f, 0.05f),
                                   QQuaternion(), QImage());
    shown.graph->addCustomItem(item);
    QVERIFY(shown.window->waitForFrames(2));

    PlotaraTest::mouseClick(shown.graph, shown.screenPosition(point));
    QVERIFY(shown.window->waitForFrames(2));
    QCOMPARE(shown.graph->selectedCustomItem(), item);
    // The custom item takes the click for itself. The point behind it must not be selected as
    // well, so series, index and label all stay empty.
    QCOMPARE(shown.graph->selectedSeries(), nullptr);
    QCOMPARE(series->selectedItem(), -1);
    QVERIFY(!shown.itemLabel()->isVisible());

    // Without it, the same click selects the point.
    shown.graph->removeCustomItems();
    QVERIFY(shown.window->waitForFrames(2));
    PlotaraTest::mouseClick(shown.graph, shown.screenPosition(point));
    QVERIFY(shown.window->waitForFrames(2));
    QCOMPARE(shown.graph->selectedSeries(), series);
    QCOMPARE(series->selectedItem(), 0);
}

void tst_ScatterGraph::removingItemsMovesTheSelection_data()
{
    QTest::addColumn<Hint>("hint");
    QTest::addColumn<qsizetype>("start");
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<qsizetype>("selected");
    // Item 7 of ten is selected each time. Removing items 0 to 4 moves it to 7 - 5 = 2, removing 5
    // to 9 takes it away and gives -1, and removing 8 and 9 leaves it at 7.
    QTest::newRow("instanced, before it") << Hint::Default << qsizetype(0) << qsizetype(5)
                                          << qsizetype(2);
    QTest::newRow("instanced, it") << Hint::Default << qsizetype(5) << qsizetype(5) << qsizetype(-1);
    QTest::newRow("instanced, after it") << Hint::Default << qsizetype(8) << qsizetype(2)
                                         << qsizetype(7);
    QTest::newRow("one model each, before it") << Hint::Legacy << qsizetype(0) << qsizetype(5)
                                               << qsizetype(2);
    QTest::newRow("one model each, it") << Hint::Legacy << qsizetype(5) << qsizetype(5)
                                        << qsizetype(-1);
}

void tst_ScatterGraph::removingItemsMovesTheSelection()
{
    QFETCH(Hint, hint);
    QFETCH(qsizetype, start);
    QFETCH(qsizetype, count);
    QFETCH(qsizetype, selected);
    ShownScatter shown;
    QVERIFY(shown.show(hint, QSize(200, 200)));
    QScatterDataArray array;
    for (int i = 0; i < 10; ++i)
        array.append(QScatterDataItem(QVector3D(i, i, i)));
    auto *series = seriesWith(array, Qt::red);
    shown.graph->addSeries(series);
    series->setSelectedItem(7);
    QVERIFY(shown.window->waitForFrames(2));
    QCOMPARE(shown.graph->selectedSeries(), series);
    QVERIFY(shown.itemLabel()->isVisible());

    series->dataProxy()->removeItems(start, count);
    // The index is corrected during the removal itself, with no frame in between. Otherwise it
    // would for a time point at another item or past the end.
    QCOMPARE(series->selectedItem(), selected);
    QCOMPARE(shown.graph->selectedSeries(), selected < 0 ? nullptr : series);
    QVERIFY(shown.window->waitForFrames(2));
    // The label, unlike the index, is checked after new frames have been made.
    QCOMPARE(shown.itemLabel()->isVisible(), selected >= 0);
    if (selected >= 0) {
        // The label has to describe the same item as before under its new index. In the row that
        // removes the first five, index 2 now holds the item made as (7, 7, 7), and the text is
        // "7.00, 7.00, 7.00".
        const QVector3D position = series->dataArray().at(selected).position();
        QCOMPARE(shown.itemLabel()->property("labelText").toString(),
                 QStringLiteral("%1, %1, %1").arg(position.x(), 0, 'f', 2));
    }
}

void tst_ScatterGraph::deletingTheSelectedSeriesClearsTheSelection()
{
    QQuickGraphsScatter graph;
    auto *kept = seriesWith(items({ { 1, 1, 1 }, { 2, 2, 2 } }), Qt::red);
    auto *deleted = seriesWith(items({ { 3, 3, 3 }, { 4, 4, 4 } }), Qt::blue);
    graph.addSeries(kept);
    graph.addSeries(deleted);
    deleted->setSelectedItem(1);
    QCOMPARE(graph.selectedSeries(), deleted);
    QSignalSpy seriesSpy(&graph, &QQuickGraphsScatter::selectedSeriesChanged);

    // The series is deleted while the graph still has it, without removeSeries() first. The graph
    // must drop its pointers to it during the deletion.
    delete deleted;
    QCOMPARE(graph.selectedSeries(), nullptr);
    QCOMPARE(seriesSpy.count(), 1);
    // The signal has to carry null and not the series being destroyed, which a receiver could no
    // longer use.
    QCOMPARE(seriesSpy.at(0).at(0).value<QScatter3DSeries *>(), nullptr);
    QCOMPARE(kept->selectedItem(), -1);
    QCOMPARE(graph.scatterSeriesList(), QList<QScatter3DSeries *>{ kept });
    // The ranges fit what is left.
    QCOMPARE(graph.axisX()->max(), 2.0f);
    // The graph goes on selecting in the series it kept.
    kept->setSelectedItem(0);
    QCOMPARE(graph.selectedSeries(), kept);
    QCOMPARE(kept->selectedItem(), 0);
}

void tst_ScatterGraph::setItemMovesThePointAtTheNextFrame_data()
{
    pointsShowTheirSeriesColourAtTheirCentres_data();
}

void tst_ScatterGraph::setItemMovesThePointAtTheNextFrame()
{
    QFETCH(Hint, hint);
    ShownScatter shown;
    QVERIFY(shown.show(hint));
    const QVector3D from(2, 5, 5), to(8, 5, 5);
    auto *series = seriesWith(items({ from }), QColor(255, 0, 0));
    shown.graph->addSeries(series);
    QImage image = shown.window->grab();
    QVERIFY(showsHue(PlotaraTest::pixelColor(image, shown.screenPosition(from)), Qt::red));
    // The target has to be free of red beforehand, or finding red there after the move would prove
    // nothing.
    QVERIFY(!showsHue(PlotaraTest::pixelColor(image, shown.screenPosition(to)), Qt::red));
    series->dataProxy()->setItem(0, QScatterDataItem(to));
    // No waitForFrames() comes before this grab, so the change has to be in the very next image.
    // The old place is checked too, since a point drawn twice would pass a check of the new place
    // alone.
    image = shown.window->grab();
    QVERIFY(!showsHue(PlotaraTest::pixelColor(image, shown.screenPosition(from)), Qt::red));
    QVERIFY(showsHue(PlotaraTest::pixelColor(image, shown.screenPosition(to)), Qt::red));
}

void tst_ScatterGraph::cameraTurnRebuildsOnlyCameraFacingTables()
{
    ShownScatter shown;
    QVERIFY(shown.show(Hint::Default, QSize(200, 200)));
    auto *spheres = seriesWith(items({ { 2, 5, 5 }, { 3, 5, 5 } }), Qt::red);
    auto *points = seriesWith(items({ { 7, 5, 5 }, { 8, 5, 5 } }), Qt::blue);
    // This mesh is turned towards the camera, so its rotations depend on the camera angle; a
    // sphere's do not.
    points->setMesh(QAbstract3DSeries::Mesh::Point);
    shown.graph->addSeries(spheres);
    shown.graph->addSeries(points);
    QVERIFY(shown.window->waitForFrames(2));
    ScatterModel *sphereModel = shown.d()->modelOf(spheres);
    ScatterModel *pointModel = shown.d()->modelOf(points);
    // The counters are read once the first frames are done, so the comparisons below cover just
    // the turn of the camera.
    const int spherePasses = sphereModel->positionPasses;
    const int pointPasses = pointModel->positionPasses;
    const QQuaternion before = pointModel->instancing->dataArray().at(0).rotation;

    shown.graph->setCameraXRotation(60.0f);
    QVERIFY(shown.window->waitForFrames(2));
    // Exactly one more pass is expected for one turn, although at least two frames are waited for.
    // More would mean that the table is rebuilt with each frame.
    QCOMPARE(pointModel->positionPasses, pointPasses + 1);
    QCOMPARE(sphereModel->positionPasses, spherePasses);
    const QQuaternion after = pointModel->instancing->dataArray().at(0).rotation;
    QVERIFY(!qFuzzyCompare(before, after));
    // The points face the camera.
    QVERIFY(qFuzzyCompare(after, QQuaternion::fromEulerAngles(-20.0f, -60.0f, 0.0f)));

    // Without camera-facing points, a turn leaves every table alone.
    shown.graph->removeSeries(points);
    // A removed series no longer belongs to the graph, so the test has to delete it.
    delete points;
    QVERIFY(shown.window->waitForFrames(2));
    const int passes = sphereModel->positionPasses;
    shown.graph->setCameraXRotation(-30.0f);
    QVERIFY(shown.window->waitForFrames(2));
    QCOMPARE(sphereModel->positionPasses, passes);
}

void tst_ScatterGraph::switchingHintsReplacesMaterialsOfTheOtherKind()
{
    ShownScatter shown;
    QVERIFY(shown.show(Hint::Default, QSize(200, 200)));
    auto *series = seriesWith(items({ { 2, 5, 5 }, { 3, 5, 5 } }), Qt::red);
    shown.graph->addSeries(series);
    QVERIFY(shown.window->waitForFrames(2));
    ScatterModel *model = shown.d()->modelOf(series);
    // A QPointer becomes null when its object is destroyed, so it can show below that the material
    // was really deleted and not just taken out of use.
    QPointer<QQuick3DCustomMaterial> instancing = model->instancingMaterial;
    QVERIFY(instancing);
    QCOMPARE(instancing->objectName(), QStringLiteral("ScatterMaterialInstancing"));
    QQmlListProperty<QQuick3DMaterial> rootMaterials = model->instancingRootItem->materials();
    // There must be exactly one material. A leftover from the other way of drawing would stay in
    // the list as a second one.
    QCOMPARE(rootMaterials.count(&rootMaterials), 1);

    // The hint is changed while the series is in the graph, so its existing model has to be
    // converted: the table and its material go, and each of the two items gets its own model and
    // material.
    shown.graph->setOptimizationHint(Hint::Legacy);
    QVERIFY(shown.window->waitForFrames(2));
    QVERIFY(!instancing);
    QVERIFY(!model->instancing);
    QCOMPARE(model->dataItems.size(), 2);
    for (QQuick3DModel *item : model->dataItems) {
        QQmlListProperty<QQuick3DMaterial> materials = item->materials();
        QCOMPARE(materials.count(&materials), 1);
        QCOMPARE(materials.at(&materials, 0)->objectName(), QStringLiteral("ScatterMaterial"));
    }

    shown.graph->setOptimizationHint(Hint::Default);
    QVERIFY(shown.window->waitForFrames(2));
    // On the way back the single models must be gone, or the points would be drawn twice, once by
    // them and once from the table.
    QVERIFY(model->dataItems.isEmpty());
    QVERIFY(model->instancingMaterial);
    QCOMPARE(model->instancingMaterial->objectName(), QStringLiteral("ScatterMaterialInstancing"));
}

void tst_ScatterGraph::spheresAFewPixelsAcrossDrawTheLowDetailSphere_data()
{
    QTest::addColumn<Hint>("hint");
    QTest::addColumn<QAbstract3DSeries::Mesh>("mesh");
    QTest::addColumn<bool>("smooth");
    QTest::addColumn<float>("itemSize");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QString>("file");
    using Mesh = QAbstract3DSeries::Mesh;
    const QString low = QStringLiteral("qrc:/defaultMeshes/lowSphereMesh");
    const QString sphere = QStringLiteral("qrc:/defaultMeshes/sphereMesh");
    // In the 400 x 400 window at zoom 120 an item of size 0.04 is some 4.5
    // pixels across where the box comes nearest to the camera.
    for (Hint hint : { Hint::Default, Hint::Legacy }) {
        const QByteArray way = hint == Hint::Default ? "instanced: " : "one model each: ";
        QTest::newRow(way + "small sphere") << hint << Mesh::Sphere << false << 0.04f << 120.0f
                                            << low;
        // Smooth shading has no small mesh of its own in these rows: smooth and flat spheres use
        // the same low detail file.
        QTest::newRow(way + "small smooth sphere")
                << hint << Mesh::Sphere << true << 0.04f << 120.0f << low;
        QTest::newRow(way + "large sphere") << hint << Mesh::Sphere << false << 0.3f << 120.0f
                                            << sphere;
        // The same item covers more pixels at zoom 200 than at 120, and the full sphere is
        // expected again. The choice therefore depends on the size on screen and not on the item
        // size alone.
        QTest::newRow(way + "small sphere zoomed in")
                << hint << Mesh::Sphere << false << 0.04f << 200.0f << sphere;
        // The low detail mesh stands in for spheres alone; a cube keeps its mesh however small it
        // gets.
        QTest::newRow(way + "small cube") << hint << Mesh::Cube << false << 0.04f << 120.0f
                                          << "qrc:/defaultMeshes/barMeshFull";
    }
}

void tst_ScatterGraph::spheresAFewPixelsAcrossDrawTheLowDetailSphere()
{
    QFETCH(Hint, hint);
    QFETCH(QAbstract3DSeries::Mesh, mesh);
    QFETCH(bool, smooth);
    QFETCH(float, itemSize);
    QFETCH(float, zoom);
    QFETCH(QString, file);
    ShownScatter shown;
    QVERIFY(shown.show(hint));
    const QVector3D point(5, 5, 5);
    auto *series = seriesWith(items({ point, { 2, 5, 5 } }), QColor(255, 0, 0));
    series->setMesh(mesh);
    series->setMeshSmooth(smooth);
    series->setItemSize(itemSize);
    // The second item is selected, not the one in the middle, so the pixel checked at the end has
    // the series colour and not the highlight.
    series->setSelectedItem(1);
    shown.graph->addSeries(series);
    // The camera moves after the items are made: the mesh follows it.
    QVERIFY(shown.window->waitForFrames(2));
    shown.graph->setCameraZoomLevel(zoom);
    QVERIFY(shown.window->waitForFrames(2));
    ScatterModel *model = shown.d()->modelOf(series);
    if (hint == Hint::Default) {
        // All items in the table share one mesh, so a single source tells what they are drawn
        // with.
        QCOMPARE(model->instancingRootItem->source().toString(), file);
        // The selected item is drawn in the series' own mesh.
        QCOMPARE(model->selectionIndicator->source(), model->mesh);
    } else {
        QCOMPARE(model->dataItems.size(), 2);
        // Going through the list as const keeps the loop from detaching it, which would copy the
        // list if it were shared.
        for (QQuick3DModel *item : std::as_const(model->dataItems))
            QCOMPARE(item->source().toString(), file);
    }
    const QImage image = shown.window->grab();
    // Some 4.5 pixels are enough to cover the predicted centre, so this also shows that the small
    // mesh sits in the right place and is coloured like the large one.
    const QColor pixel = PlotaraTest::pixelColor(image, shown.screenPosition(point));
    QVERIFY2(showsHue(pixel, QColor(255, 0, 0)), PlotaraTest::colorName(pixel));
}

QTEST_MAIN(tst_ScatterGraph)
#include "tst_scattergraph.moc"
