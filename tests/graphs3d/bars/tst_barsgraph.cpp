/*
 * Tests the bars graph in a real window: a test builds QML with document(), hands it to show()
 * with the data, waits for frames, and then checks the layout and models inside the graph or the
 * pixels of a grabbed frame. barTop(), onScreen() and inSlice() turn a data position into a window
 * position, so colour checks and taps aim at the same bar. They read the graph, series and private
 * object that show() stores and cleanup() clears. Tables with the two optimization hints repeat a
 * test for both ways of drawing. Tests about selection rules alone use a bare graph without a
 * window.
 */
#include <plotaratest.h>

#include <q3dscene.h>
#include <qbar3dseries.h>
#include <qbar3dseries_p.h>
#include <qbardataproxy.h>
#include <qcategory3daxis.h>
#include <qgraphstheme.h>
#include <qquickgraphsbars.h>
#include <qquickgraphsbars_p.h>
#include <qvalue3daxis.h>

#include <QtQuick/qquickwindow.h>
#include <QtQuick3D/private/qquick3dcustommaterial_p.h>
#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3dprincipledmaterial_p.h>
#include <QtQuick3D/private/qquick3drepeater_p.h>
#include <QtQuick3D/private/qquick3dshaderutils_p.h>
#include <QtQuick3D/private/qquick3dtexture_p.h>
#include <QtQuick3D/private/qquick3dviewport_p.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <cmath>
#include <memory>

using Hint = QGraphs3D::OptimizationHint;
using Flag = QGraphs3D::SelectionFlag;
using BarsPrivate = QQuickGraphsBarsPrivate;

namespace {

// Strong colours told apart at once however they are lit: the series red,
// the floor blue, the highlights green and yellow.
bool reddish(const QColor &c) { return c.red() > 2 * c.green() && c.red() > 2 * c.blue(); }
bool bluish(const QColor &c) { return c.blue() > 2 * c.red() && c.blue() > 2 * c.green(); }
bool greenish(const QColor &c) { return c.green() > 2 * c.red() && c.green() > 2 * c.blue(); }
bool yellowish(const QColor &c)
{
    // Red and green must both stand out from blue and lie within 60 of each other. The series
    // colour #ff2020 fails, since its green of 32 is not more than twice its blue of 32.
    return c.red() > 2 * c.blue() && c.green() > 2 * c.blue() && qAbs(c.red() - c.green()) < 60;
}

// The slice view lights its bars face on, from where it looks: a highlight
// whitens them, and their colour is the channel that stands out.
bool leansRed(const QColor &c) { return c.red() > c.green() + 60 && c.red() > c.blue() + 60; }
bool leansGreen(const QColor &c)
{
    // A fixed lead replaces the ratio used by greenish(): a whitened green such as (150, 230, 150)
    // is not twice its red, but leads it by 80.
    return c.green() > c.red() + 60 && c.green() > c.blue() + 60;
}

QByteArray document(Hint hint, const QByteArray &extra = QByteArray())
{
    // The view is fixed for the pixel checks: from the front and 60 degrees up, so the top faces
    // show, and without labels that could cover a sampled point. The extra text lands inside
    // Bars3D after the series, so it can set properties of the graph or add a second series.
    return "Bars3D {\n"
           "    anchors.fill: parent\n"
           "    msaaSamples: 0\n"
           "    optimizationHint: "
            + QByteArray(hint == Hint::Legacy ? "Graphs3D.OptimizationHint.Legacy"
                                              : "Graphs3D.OptimizationHint.Default")
            + "\n"
              "    cameraXRotation: 0\n"
              "    cameraYRotation: 60\n"
              "    cameraZoomLevel: 120\n"
              "    theme: GraphsTheme {\n"
              "        colorScheme: GraphsTheme.ColorScheme.Light\n"
              "        labelsVisible: false\n"
              "        plotAreaBackgroundColor: \"#2040ff\"\n"
              "    }\n"
              "    Bar3DSeries {\n"
              "        baseColor: \"#ff2020\"\n"
              "        singleHighlightColor: \"#20ff20\"\n"
              "        multiHighlightColor: \"#ffff20\"\n"
              "    }\n"
            + extra + "}\n";
}

QBarDataArray grid(int rows, int columns, float value)
{
    // With one value everywhere the fitted value axis ends at that value, so all the bars reach
    // full height.
    return QBarDataArray(rows, QBarDataRow(columns, QBarDataItem(value)));
}

} // namespace

// The bars graph as it is drawn and used: where its bars stand, what the
// frame shows of them in both ways of drawing, what a tap selects, and how
// the selection follows the data.
class tst_BarsGraph : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test and every row of its table. bothHintsDrawABarAlike() also calls it by
    // hand between its two windows.
    void cleanup();

    // Layout.
    void fourByFourLayoutMatchesItsArithmetic_data();
    void fourByFourLayoutMatchesItsArithmetic();
    void raggedRowsStandAtTheirStoredColumns_data();
    void raggedRowsStandAtTheirStoredColumns();
    void secondSeriesStandsBesideTheFirst();
    void axisRangesAfterTheFirstRowShowTheirRowsFirst();
    void thicknessAndSpacingOfZeroOrLessKeepBarsFinite_data();
    void thicknessAndSpacingOfZeroOrLessKeepBarsFinite();
    void valueAxisFitsTheData_data();
    void valueAxisFitsTheData();
    void barBelowTheFloorHangsFromIt();
    void meshFileFollowsMeshSmoothAndBackground_data();
    void meshFileFollowsMeshSmoothAndBackground();
    void barsTurnByItemAndMeshRotation_data();
    void barsTurnByItemAndMeshRotation();
    void themeChangeInTheFrameOfABarSpecChangeIsKept();

    // Drawing.
    void barShowsSeriesColourAndEmptyCellTheFloor_data();
    void barShowsSeriesColourAndEmptyCellTheFloor();
    void bothHintsDrawABarAlike();
    void graphMadeInCodeDrawsItsBars_data();
    void graphMadeInCodeDrawsItsBars();
    void highlightColoursShowTheSelection_data();
    void highlightColoursShowTheSelection();
    void materialsAndTexturesAreReused_data();
    void materialsAndTexturesAreReused();

    // Selection.
    void clickAtBarSelectsIt_data();
    void clickAtBarSelectsIt();
    void clickOnEmptyFloorClearsTheSelection();
    void removedAndInsertedRowsMoveTheSelection_data();
    void removedAndInsertedRowsMoveTheSelection();
    void selectionOutsideTheDataIsRefused();
    void resetArrayDropsTheSelection();
    void slicingNeedsOneOfRowAndColumn();
    void sliceViewShowsTheSelectedRowOrColumn_data();
    void sliceViewShowsTheSelectedRowOrColumn();
    void tapOpensTheTappedBarsRowInTheSliceAndAnotherClosesIt_data();
    void tapOpensTheTappedBarsRowInTheSliceAndAnotherClosesIt();
    void sliceViewFollowsTheThemeAndItsScheme();
    void polarIsRefusedWithAWarning();

private:
    // Gives false when the QML holds no graph or the window does not get its frames, so calls
    // stand inside QVERIFY. The slice tests count on the default width of 480.
    bool show(const QByteArray &qml, const QBarDataArray &data, QSize size = QSize(480, 360));
    // The scene position at the middle of a bar's top face.
    QVector3D barTop(int row, int column) const;
    // The result is in window coordinates, the same as the pixels of a grabbed frame.
    QPointF onScreen(const QVector3D &position) const;
    QColor pixelAt(const QImage &image, const QVector3D &position) const;
    // Where a bar's middle shows in the open slice view.
    QPointF inSlice(int row, int column, bool rowSlice) const;

    // Owns the window and, through it, what the pointers below refer to when show() has set them.
    // They hold from show() until cleanup().
    std::unique_ptr<PlotaraTest::QmlWindow> m_window;
    QQuickGraphsBars *m_graph = nullptr;
    QBar3DSeries *m_series = nullptr;
    BarsPrivate *m_d = nullptr;
};

bool tst_BarsGraph::show(const QByteArray &qml, const QBarDataArray &data, QSize size)
{
    // An earlier window still held here is destroyed after the new one has been made, so a test
    // that shows two must call cleanup() between them.
    m_window = std::make_unique<PlotaraTest::QmlWindow>(
            "import QtQuick\nimport Plotara\nItem {\n" + qml + "}\n", size);
    QQuickItem *root = m_window->rootObject();
    // Searched for at any depth, because a test may wrap the graph in further items.
    m_graph = root ? root->findChild<QQuickGraphsBars *>() : nullptr;
    if (!m_graph) {
        qWarning().noquote() << m_window->errors();
        return false;
    }
    m_d = BarsPrivate::get(m_graph);
    // The first series in the document; null if there is none. Tests with a second series look
    // that one up by name.
    m_series = m_graph->barSeriesList().value(0);
    if (m_series && !data.isEmpty())
        m_series->dataProxy()->resetArray(data);
    // The tests read the layout and models straight after this call, and those are brought up to
    // date while frames are made.
    return m_window->waitForExposed() && m_window->waitForFrames(3);
}

void tst_BarsGraph::cleanup()
{
    // Tests on a bare graph open no window, so there may be nothing to hide.
    if (m_window && m_window->view())
        m_window->view()->hide();
    m_window.reset();
    // These pointed into the window just destroyed and must not outlive it.
    m_graph = nullptr;
    m_series = nullptr;
    m_d = nullptr;
}

QVector3D tst_BarsGraph::barTop(int row, int column) const
{
    const BarsLayout &layout = m_d->layout;
    // The height as a share of the axis maximum: 1.5 on an axis from 0 to 3 gives 0.5. This holds
    // for an axis that starts at 0, as it does in the tests that come through here.
    const float h = float(m_series->dataArray().at(row).at(column).value())
            / m_graph->valueAxis()->max();
    // The layout counts cells from the first row and column shown, so the start of the axis ranges
    // is taken off the data position. The series position is that of the first series.
    QVector3D position = layout.barPosition(row - layout.minRow, column - layout.minColumn,
                                            m_d->seriesLayout.position(0, 0.0f), h);
    // The layout gives the middle of the bar, and h is half its extent in the scene. A full bar
    // has its middle at about 0 and its top at about 1.
    position.setY(position.y() + h);
    return position;
}

QPointF tst_BarsGraph::onScreen(const QVector3D &position) const
{
    // The graph maps a scene position to a point in its own item; the second step moves on to the
    // window. Taps go back with mapFromScene(), as they are aimed in the item's coordinates.
    const QVector3D screen = m_graph->mapFrom3DScene(position);
    return m_graph->mapToScene(QPointF(screen.x(), screen.y()));
}

QColor tst_BarsGraph::pixelAt(const QImage &image, const QVector3D &position) const
{
    return PlotaraTest::pixelColor(image, onScreen(position));
}

QPointF tst_BarsGraph::inSlice(int row, int column, bool rowSlice) const
{
    QVector3D middle = barTop(row, column);
    // The same share of the axis as in barTop(), taken off again to come back from the top face to
    // the middle of the bar.
    const float h = float(m_series->dataArray().at(row).at(column).value())
            / m_graph->valueAxis()->max();
    middle.setY(middle.y() - h);
    // A row keeps its x; a column shows its z across.
    if (!rowSlice)
        middle.setX(middle.z());
    // The sliced bars stand side by side in one plane, so their depth in the graph no longer
    // counts.
    middle.setZ(0.0f);
    // The slice has its own viewport with its own camera, so the graph's mapping would give wrong
    // points. The view may be null until a slice has been opened.
    QQuick3DViewport *view = m_d->slice.view;
    const QVector3D screen = view->mapFrom3DScene(middle);
    return view->mapToScene(QPointF(screen.x(), screen.y()));
}

// Layout

void tst_BarsGraph::fourByFourLayoutMatchesItsArithmetic_data()
{
    // Other tables call this function to run their tests in both ways of drawing as well.
    QTest::addColumn<Hint>("hint");
    QTest::newRow("instanced") << Hint::Default;
    QTest::newRow("one model per bar") << Hint::Legacy;
}

void tst_BarsGraph::fourByFourLayoutMatchesItsArithmetic()
{
    QFETCH(Hint, hint);
    QVERIFY(show(document(hint), grid(4, 4, 5.0f)));
    const BarsLayout &layout = m_d->layout;
    // Four cells of 4 units make 16, and rowWidth and columnDepth are half of that, 8. Divided by
    // the scale factor 4, the floor reaches 2 scene units to each side of the middle and one cell
    // is 1 unit wide.
    QCOMPARE(layout.cachedSpacing, QSizeF(4.0, 4.0));
    QCOMPARE(layout.rowWidth, 8.0f);
    QCOMPARE(layout.columnDepth, 8.0f);
    QCOMPARE(layout.maxSceneSize, 8.0f);
    QCOMPARE(layout.scaleFactor, 4.0f);
    QCOMPARE(layout.xScaleFactor, 2.0f);
    QCOMPARE(layout.zScaleFactor, 2.0f);
    QCOMPARE(layout.xScale, 0.25f);
    QCOMPARE(layout.zScale, 0.25f);
    // A single series stands in the middle of its cell.
    QCOMPARE(m_d->seriesLayout.position(0, 0.0f), 0.5f);
    QCOMPARE(m_d->scaleWithBackground, QVector3D(2.0f, 1.0f, 2.0f));

    // The bar at row 0, column 0 and the one at row 3, column 2, as drawn.
    const auto &bars = m_d->seriesModels.value(m_series).bars;
    QVector3D first;
    QVector3D other;
    QVector3D scale;
    if (hint == Hint::Legacy) {
        // Here every bar has its own model, stored row by row, so row 3, column 2 is entry 3 * 4 +
        // 2 = 14.
        QCOMPARE(bars.size(), 16);
        first = bars.at(0).model->position();
        other = bars.at(3 * 4 + 2).model->position();
        scale = bars.at(0).model->scale();
    } else {
        // In this way of drawing one entry stands for the whole series, and its instancing table
        // holds the bars in the same row by row order.
        const QList<BarItemHolder> &holders = bars.at(0).instancing->dataArray();
        QCOMPARE(holders.size(), 16);
        QCOMPARE(holders.at(14).coordinate, QPoint(3, 2));
        first = holders.at(0).position;
        other = holders.at(14).position;
        scale = holders.at(0).scale;
    }
    // Value 5 of 0..5 is the full height: the bar fills the box from the
    // floor at -1 up.
    QCOMPARE(first, QVector3D(-1.5f, 1.0f - 1.0f + 0.015f, 1.5f));
    QCOMPARE(other, QVector3D(0.5f, 0.015f, -1.5f));
    // Scales are half sizes: 0.25 makes a bar 0.5 wide in a cell of 1, and 1.0 makes it 2 high.
    QCOMPARE(scale, QVector3D(0.25f, 1.0f, 0.25f));
}

void tst_BarsGraph::raggedRowsStandAtTheirStoredColumns_data()
{
    fourByFourLayoutMatchesItsArithmetic_data();
}

void tst_BarsGraph::raggedRowsStandAtTheirStoredColumns()
{
    QFETCH(Hint, hint);
    // Rows of one, three and two bars, so that a position counted on from the row before would
    // come out wrong.
    QBarDataArray data = { QBarDataRow(1, QBarDataItem(1.0f)), QBarDataRow(3, QBarDataItem(2.0f)),
                           QBarDataRow(2, QBarDataItem(3.0f)) };
    QVERIFY(show(document(hint), data));
    QList<QPoint> coordinates;
    QList<float> xs;
    for (const auto &bar : m_d->seriesModels.value(m_series).bars) {
        // The instancing object is set when one entry draws many bars and null when the entry is a
        // single bar. Both cases fill the same two lists.
        if (bar.instancing) {
            for (const BarItemHolder &holder : bar.instancing->dataArray()) {
                coordinates.append(holder.coordinate);
                xs.append(holder.position.x());
            }
        } else {
            coordinates.append(bar.coordinate);
            xs.append(bar.model->position().x());
        }
    }
    // Row first, then column: 1 + 3 + 2 = 6 bars. Entries 0, 1 and 4 are at column 0, entries 2
    // and 5 at column 1, and entry 3 alone at column 2.
    const QList<QPoint> expected = { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 1, 2 }, { 2, 0 }, { 2, 1 } };
    QCOMPARE(coordinates, expected);
    // The columns of every row line up whatever the length of the rows
    // before it.
    QCOMPARE(xs.at(0), xs.at(1));
    // Column 1 of row 1 and of row 2.
    QCOMPARE(xs.at(2), xs.at(5));
    QVERIFY(xs.at(3) > xs.at(2));
}

void tst_BarsGraph::secondSeriesStandsBesideTheFirst()
{
    QVERIFY(show(document(Hint::Default,
                          "    barSeriesMargin: Qt.size(0.2, 0)\n"
                          "    Bar3DSeries { objectName: 'second' }\n"),
                 grid(4, 4, 5.0f)));
    // show() fills the first series alone, so the second is found by name and given its data here.
    auto *second = m_graph->findChild<QBar3DSeries *>(QStringLiteral("second"));
    QVERIFY(second);
    second->dataProxy()->resetArray(grid(4, 4, 5.0f));
    // The first series moves aside when the second one joins it, so both are read after new
    // frames.
    QVERIFY(m_window->waitForFrames(2));
    const BarItemHolder a = m_d->seriesModels.value(m_series).bars.at(0).instancing->dataArray().at(0);
    const BarItemHolder b = m_d->seriesModels.value(second).bars.at(0).instancing->dataArray().at(0);
    const BarsLayout &layout = m_d->layout;
    // Half a column spacing less the margin to the right, in scene units.
    const float step = float(layout.cachedSpacing.width()) / layout.scaleFactor;
    // Two series are half a cell apart, and the margin of 0.2 narrows that to 0.5 * 0.8 = 0.4 of a
    // step. With four columns the step is 1 scene unit.
    QCOMPARE(b.position.x() - a.position.x(), 0.5f * (1.0f - 0.2f) * step);
    QCOMPARE(a.position.z(), b.position.z());
    // Sharing the cell halves the width of a bar, while its depth stays whole.
    QCOMPARE(a.scale.x(), layout.xScale * 0.5f);
    QCOMPARE(a.scale.z(), layout.zScale);
    // With uniform series the depth shrinks by the same share as the width.
    m_graph->setMultiSeriesUniform(true);
    QVERIFY(m_window->waitForFrames(2));
    QCOMPARE(m_d->seriesModels.value(m_series).bars.at(0).instancing->dataArray().at(0).scale.z(),
             layout.zScale * 0.5f);
}

void tst_BarsGraph::axisRangesAfterTheFirstRowShowTheirRowsFirst()
{
    QVERIFY(show(document(Hint::Legacy,
                          "    rowAxis: Category3DAxis { min: 1; max: 2 }\n"
                          "    columnAxis: Category3DAxis { min: 1; max: 5 }\n"),
                 grid(3, 3, 2.0f)));
    const auto &bars = m_d->seriesModels.value(m_series).bars;
    // Rows 1 and 2, columns 1 and 2: the data has no column past 2.
    QCOMPARE(bars.size(), 4);
    // The coordinate is the position in the data, not the place in the shown range, which would be
    // 0, 0 here.
    QCOMPARE(bars.at(0).coordinate, QPoint(1, 1));
    QCOMPARE(bars.at(3).coordinate, QPoint(2, 2));
    // Row 1, column 1 stands first: the axes begin there.
    const BarsLayout &layout = m_d->layout;
    // The layout counts from the axis minimum, so data row 1, column 1 is asked for as cell 0, 0
    // in the comparison below.
    QCOMPARE(layout.minRow, 1);
    QCOMPARE(bars.at(0).model->position(),
             layout.barPosition(0, 0, 0.5f, bars.at(0).heightValue));
    // A tap or a selection reads the data position.
    m_series->setSelectedBar(QPoint(2, 1));
    // The selection keeps data positions too; shifted by the axis start it would read 1, 0.
    QCOMPARE(m_series->selectedBar(), QPoint(2, 1));
}

void tst_BarsGraph::thicknessAndSpacingOfZeroOrLessKeepBarsFinite_data()
{
    // Thickness, spacing and the relative flag are varied together, because the bar sizes and the
    // scale factors are worked out from all three.
    QTest::addColumn<float>("thickness");
    QTest::addColumn<QSizeF>("spacing");
    QTest::addColumn<bool>("relative");
    QTest::newRow("thickness 0") << 0.0f << QSizeF(1, 1) << true;
    QTest::newRow("thickness -1") << -1.0f << QSizeF(1, 1) << true;
    QTest::newRow("relative spacing -1") << 1.0f << QSizeF(-1, -1) << true;
    QTest::newRow("absolute spacing -1") << 1.0f << QSizeF(-1, -1) << false;
    QTest::newRow("absolute spacing -5") << 0.5f << QSizeF(-5, -5) << false;
    // A NaN fails every comparison, so a check such as "less than or equal to 0" would let it
    // through.
    QTest::newRow("not finite") << float(qQNaN()) << QSizeF(qInf(), qQNaN()) << false;
}

void tst_BarsGraph::thicknessAndSpacingOfZeroOrLessKeepBarsFinite()
{
    QFETCH(float, thickness);
    QFETCH(QSizeF, spacing);
    QFETCH(bool, relative);
    QVERIFY(show(document(Hint::Default), grid(3, 3, 2.0f)));
    // Set on a graph already shown, so the values take the path of a running update and not that
    // of the first layout.
    m_graph->setBarThickness(thickness);
    m_graph->setBarSpacing(spacing);
    m_graph->setBarSpacingRelative(relative);
    QVERIFY(m_window->waitForFrames(2));
    const BarsLayout &layout = m_d->layout;
    // Scene sizes are divided by the scale factor, so a zero there would make the positions
    // infinite or NaN. That is why these must be above zero and not just finite.
    for (float value : { layout.scaleFactor, layout.xScaleFactor, layout.zScaleFactor,
                         layout.xScale, layout.zScale })
        QVERIFY2(std::isfinite(value) && value > 0.0f, QByteArray::number(value));
    for (const BarItemHolder &holder :
         m_d->seriesModels.value(m_series).bars.at(0).instancing->dataArray()) {
        // Positions lie on both sides of the middle and may be negative, so being finite is all
        // that is asked.
        QVERIFY(std::isfinite(holder.position.x()) && std::isfinite(holder.position.z()));
        QVERIFY(std::isfinite(holder.scale.x()) && std::isfinite(holder.scale.z()));
    }
}

void tst_BarsGraph::valueAxisFitsTheData_data()
{
    QTest::addColumn<QBarDataArray>("data");
    QTest::addColumn<float>("min");
    QTest::addColumn<float>("max");
    QTest::newRow("all positive") << QBarDataArray{ { QBarDataItem(2), QBarDataItem(7) } }
                                  << 0.0f << 7.0f;
    // A range from 0 to 0 would leave nothing to divide a height by, so the maximum becomes 1.
    QTest::newRow("all zero") << QBarDataArray{ { QBarDataItem(0), QBarDataItem(0) } } << 0.0f
                              << 1.0f;
    QTest::newRow("both signs") << QBarDataArray{ { QBarDataItem(-3), QBarDataItem(4) } }
                                << -3.0f << 4.0f;
    // The maximum is 0 and not -1: the range has to include the floor from which the bars hang.
    QTest::newRow("all negative") << QBarDataArray{ { QBarDataItem(-3), QBarDataItem(-1) } }
                                  << -3.0f << 0.0f;
}

void tst_BarsGraph::valueAxisFitsTheData()
{
    QFETCH(QBarDataArray, data);
    QFETCH(float, min);
    QFETCH(float, max);
    QVERIFY(show(document(Hint::Default), data));
    QCOMPARE(m_graph->valueAxis()->min(), min);
    QCOMPARE(m_graph->valueAxis()->max(), max);
    // Categories count from 0, so one row gives a maximum of 0 and two columns give 1.
    QCOMPARE(m_graph->rowAxis()->max(), float(data.size() - 1));
    QCOMPARE(m_graph->columnAxis()->max(), float(data.at(0).size() - 1));
}

void tst_BarsGraph::barBelowTheFloorHangsFromIt()
{
    // A range of equal size on both sides puts zero halfway up the box, with one bar hanging below
    // it and one standing on it.
    QVERIFY(show(document(Hint::Legacy, "    valueAxis: Value3DAxis { min: -10; max: 10 }\n"),
                 { { QBarDataItem(-5), QBarDataItem(5) } }));
    const BarsLayout &layout = m_d->layout;
    QCOMPARE(layout.backgroundAdjustment, 0.0f);
    QCOMPARE(layout.noZeroInRange, false);
    const auto &bars = m_d->seriesModels.value(m_series).bars;
    QVERIFY(bars.at(0).heightValue < 0.0f);
    // The bar below zero uses the same mesh turned over about the x axis, so that its top face
    // points down.
    QCOMPARE(bars.at(0).model->eulerRotation().x(), -180.0f);
    // The small offset is taken off here, where a standing bar has it added, so the bar keeps
    // clear of the floor on its own side.
    QCOMPARE(bars.at(0).model->position().y(), bars.at(0).heightValue - 0.015f);
    // A graph with bars both ways can be seen from below.
    QCOMPARE(m_graph->minCameraYRotation(), -90.0f);
}

void tst_BarsGraph::meshFileFollowsMeshSmoothAndBackground_data()
{
    QTest::addColumn<QAbstract3DSeries::Mesh>("mesh");
    QTest::addColumn<bool>("smooth");
    QTest::addColumn<bool>("background");
    QTest::addColumn<QString>("file");
    using Mesh = QAbstract3DSeries::Mesh;
    // With the plot area behind it a bar uses the plain mesh, whose open bottom the floor hides.
    QTest::newRow("bevel") << Mesh::BevelBar << false << true << "defaultMeshes/bevelBarMesh";
    QTest::newRow("bar smooth, no background")
            << Mesh::Bar << true << false << "defaultMeshes/barMeshSmoothFull";
    // "Full" is not added for the sphere, even without the background.
    QTest::newRow("sphere, no background")
            << Mesh::Sphere << false << false << "defaultMeshes/sphereMesh";
    QTest::newRow("cone smooth") << Mesh::Cone << true << true << "defaultMeshes/coneMeshSmooth";
}

void tst_BarsGraph::meshFileFollowsMeshSmoothAndBackground()
{
    QFETCH(QAbstract3DSeries::Mesh, mesh);
    QFETCH(bool, smooth);
    QFETCH(bool, background);
    QFETCH(QString, file);
    QVERIFY(show(document(Hint::Legacy), grid(2, 2, 1.0f)));
    m_series->setMesh(mesh);
    m_series->setMeshSmooth(smooth);
    m_graph->theme()->setPlotAreaBackgroundVisible(background);
    // The three changes are picked up when the next frames are made, not inside the setters.
    QVERIFY(m_window->waitForFrames(2));
    // The first check covers the choice of the name, the second that the model in the scene really
    // got it.
    QCOMPARE(m_d->meshFileName(m_series), file);
    QCOMPARE(m_d->seriesModels.value(m_series).bars.at(0).model->source(), QUrl(file));
}

void tst_BarsGraph::barsTurnByItemAndMeshRotation_data()
{
    fourByFourLayoutMatchesItsArithmetic_data();
}

void tst_BarsGraph::barsTurnByItemAndMeshRotation()
{
    QFETCH(Hint, hint);
    QBarDataArray data = grid(3, 3, 2.0f);
    // The second argument turns this one bar by 30 degrees.
    data[1][1] = QBarDataItem(2.0f, 30.0f);
    QVERIFY(show(document(hint), data));
    m_series->setMeshAngle(45.0f);
    QVERIFY(m_window->waitForFrames(2));
    const auto turnOf = [this, hint](int row, int column) {
        const auto &bars = m_d->seriesModels.value(m_series).bars;
        // Three columns in a row, so the bar at row 1, column 1 is entry 4.
        if (hint == Hint::Legacy)
            return bars.at(row * 3 + column).model->rotation();
        // The instancing table holds Euler angles where a model holds a quaternion, so they are
        // converted to compare both ways alike.
        return QQuaternion::fromEulerAngles(
                bars.at(0).instancing->dataArray().at(row * 3 + column).eulerRotation);
    };
    const auto about = [](float angle) {
        return QQuaternion::fromAxisAndAngle(0.0f, 1.0f, 0.0f, angle);
    };
    // The same turn, to within float rounding (q and -q turn alike).
    const auto same = [](const QQuaternion &a, const QQuaternion &b) {
        // The dot product of two unit quaternions is the cosine of half the angle between the
        // turns. A limit of 0.99999 lets through a difference of about half a degree, and the
        // absolute value makes q and -q equal.
        return std::abs(QQuaternion::dotProduct(a.normalized(), b.normalized())) > 0.99999f;
    };
    // The series' mesh rotation turns every bar, the item's own rotation
    // adds to it, in both ways of drawing.
    QVERIFY(same(turnOf(0, 0), about(45.0f)));
    // The 45 of the mesh and the 30 of the item add up, as both turn about the vertical axis.
    QVERIFY(same(turnOf(1, 1), about(75.0f)));
    // A turned bar is still met by a tap at its top.
    PlotaraTest::mouseClick(m_graph, m_graph->mapFromScene(onScreen(barTop(1, 1))));
    // The tap need not be worked out by the time mouseClick() returns, so the check is repeated
    // until it holds or times out.
    QTRY_COMPARE(m_series->selectedBar(), QPoint(1, 1));
    // Without a mesh rotation the bars stand as their items turn them.
    m_series->setMeshAngle(0.0f);
    QVERIFY(m_window->waitForFrames(2));
    QVERIFY(same(turnOf(0, 0), QQuaternion()));
    QVERIFY(same(turnOf(1, 1), about(30.0f)));
}

void tst_BarsGraph::themeChangeInTheFrameOfABarSpecChangeIsKept()
{
    QVERIFY(show(document(Hint::Legacy), grid(2, 2, 1.0f)));
    // A new thickness lays the bars out anew; the theme change of the same
    // frame still reaches them: without the plot area they close their
    // bottoms.
    m_graph->setBarThickness(0.5f);
    // No frame may be waited for between the two changes: the test is about both arriving in the
    // same update.
    m_graph->theme()->setPlotAreaBackgroundVisible(false);
    QVERIFY(m_window->waitForFrames(2));
    QCOMPARE(m_d->seriesModels.value(m_series).bars.at(0).model->source(),
             QUrl(QStringLiteral("defaultMeshes/bevelBarMeshFull")));
}

// Drawing

void tst_BarsGraph::barShowsSeriesColourAndEmptyCellTheFloor_data()
{
    fourByFourLayoutMatchesItsArithmetic_data();
}

void tst_BarsGraph::barShowsSeriesColourAndEmptyCellTheFloor()
{
    QFETCH(Hint, hint);
    QBarDataArray data = grid(2, 2, 3.0f);
    // With a value of 0 barTop() adds no height, so the point sampled for this cell lies at floor
    // level.
    data[1][1] = QBarDataItem(0.0f);
    QVERIFY(show(document(hint), data));
    const QImage image = m_window->grab();
    const QColor bar = pixelAt(image, barTop(0, 0));
    QVERIFY2(reddish(bar), PlotaraTest::colorName(bar));
    // A second bar in the other row, to show that its row is drawn as well and not just the
    // corner.
    const QColor other = pixelAt(image, barTop(1, 0));
    QVERIFY2(reddish(other), PlotaraTest::colorName(other));
    // The empty cell: its bar has no height, the floor shows through.
    const QColor empty = pixelAt(image, barTop(1, 1));
    QVERIFY2(bluish(empty), PlotaraTest::colorName(empty));
}

void tst_BarsGraph::bothHintsDrawABarAlike()
{
    QColor colours[2];
    for (Hint hint : { Hint::Default, Hint::Legacy }) {
        QVERIFY(show(document(hint), grid(2, 2, 3.0f)));
        // The hint serves as the index, which needs the two values to be 0 and 1.
        colours[int(hint)] = pixelAt(m_window->grab(), barTop(0, 1));
        // Closes the first window before the next one opens and clears the pointers into it.
        cleanup();
    }
    // The two ways shade with different materials, so the colours may differ a little.
    QVERIFY2(PlotaraTest::colorsMatch(colours[0], colours[1], 6),
             PlotaraTest::colorName(colours[0]) + " / " + PlotaraTest::colorName(colours[1]));
}

void tst_BarsGraph::graphMadeInCodeDrawsItsBars_data()
{
    fourByFourLayoutMatchesItsArithmetic_data();
}

void tst_BarsGraph::graphMadeInCodeDrawsItsBars()
{
    QFETCH(Hint, hint);
    // No QML anywhere: a plain window, the graph and its series made with
    // new.
    auto window = std::make_unique<QQuickWindow>();
    window->resize(480, 360);
    // The parent item places the graph in the window; there is no QML root to anchor to, so the
    // size is set by hand.
    auto *graph = new QQuickGraphsBars(window->contentItem());
    graph->setSize(QSizeF(480, 360));
    graph->setMsaaSamples(0);
    graph->setOptimizationHint(hint);
    // The same view and colours as document() sets up, so the colour helpers apply here too.
    graph->setCameraPosition(0.0f, 60.0f, 120.0f);
    graph->theme()->setColorScheme(QGraphsTheme::ColorScheme::Light);
    graph->theme()->setLabelsVisible(false);
    // Made from a plain number the colour is opaque; the constructor ignores the missing alpha
    // part.
    graph->theme()->setPlotAreaBackgroundColor(QColor(0x2040ff));
    auto *series = new QBar3DSeries;
    series->setBaseColor(QColor(0xff2020));
    QBarDataArray data = grid(2, 2, 3.0f);
    data[1][1] = QBarDataItem(0.0f);
    series->dataProxy()->resetArray(data);
    graph->addSeries(series);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(PlotaraTest::hasHardwareRenderer(window.get()));
    // barTop() and pixelAt() read these members, which show() would set in the other tests.
    m_graph = graph;
    m_series = series;
    m_d = BarsPrivate::get(graph);
    // The models come into being as the window makes its frames, and barTop() needs the layout
    // worked out with them.
    QTRY_VERIFY(m_d->seriesModels.contains(series));
    // There is no QmlWindow to wait for frames with, so the frame is grabbed again and again until
    // the bar and the floor both show, for at most ten seconds. Asking for both keeps a blank or
    // half drawn frame from passing.
    const auto drawn = [&] {
        const QImage image = window->grabWindow();
        return reddish(pixelAt(image, barTop(0, 0))) && bluish(pixelAt(image, barTop(1, 1)));
    };
    QTRY_VERIFY_WITH_TIMEOUT(drawn(), 10000);
    // Cleared before the graph goes, so the members do not dangle until cleanup().
    m_graph = nullptr;
    m_series = nullptr;
    m_d = nullptr;
    // Deleted while its window still exists. The graph leaves its parent as it goes, so the window
    // does not delete it a second time.
    delete graph;
}

void tst_BarsGraph::highlightColoursShowTheSelection_data()
{
    fourByFourLayoutMatchesItsArithmetic_data();
}

void tst_BarsGraph::highlightColoursShowTheSelection()
{
    QFETCH(Hint, hint);
    QVERIFY(show(document(hint, "    selectionMode: Graphs3D.SelectionFlag.ItemAndRow\n"),
                 grid(3, 3, 3.0f)));
    m_series->setSelectedBar(QPoint(1, 1));
    QCOMPARE(m_series->selectedBar(), QPoint(1, 1));
    // The position was set on the series; the graph has to learn from it which series is selected.
    QCOMPARE(m_graph->selectedSeries(), m_series);
    const QImage image = m_window->grab();
    const QColor item = pixelAt(image, barTop(1, 1));
    QVERIFY2(greenish(item), PlotaraTest::colorName(item));
    // The rest of row 1 takes the highlight for several bars, while the selected bar keeps the one
    // for a single bar. Rows 0 and 2 must stay in the series colour.
    for (int column : { 0, 2 }) {
        const QColor row = pixelAt(image, barTop(1, column));
        QVERIFY2(yellowish(row), PlotaraTest::colorName(row));
    }
    for (int r : { 0, 2 }) {
        const QColor plain = pixelAt(image, barTop(r, 1));
        QVERIFY2(reddish(plain), PlotaraTest::colorName(plain));
    }
    // With labels shown, the item label shows the value above the bar.
    m_graph->theme()->setLabelsVisible(true);
    QVERIFY(m_window->waitForFrames(2));
    // The label item is tested for null first, as it may not exist before a label has been shown.
    QVERIFY(m_d->itemLabel && m_d->itemLabel->isVisible());
    QCOMPARE(m_d->itemLabel->property("labelText").toString(), QStringLiteral("3.00"));
    const QPointF labelCentre = m_d->itemLabel->mapToScene(
            QPointF(m_d->itemLabel->width() / 2, m_d->itemLabel->height() / 2));
    // Window y grows downwards, so a smaller y means above the bar.
    QVERIFY(labelCentre.y() < onScreen(barTop(1, 1)).y());
    QVERIFY(qAbs(labelCentre.x() - onScreen(barTop(1, 1)).x()) < 10);

    m_graph->clearSelection();
    const QImage cleared = m_window->grab();
    const QColor back = pixelAt(cleared, barTop(1, 1));
    QVERIFY2(reddish(back), PlotaraTest::colorName(back));
    // Labels are still switched on in the theme; the label goes because nothing is selected.
    QVERIFY(!m_d->itemLabel->isVisible());
}

void tst_BarsGraph::materialsAndTexturesAreReused_data()
{
    fourByFourLayoutMatchesItsArithmetic_data();
}

void tst_BarsGraph::materialsAndTexturesAreReused()
{
    QFETCH(Hint, hint);
    QVERIFY(show(document(hint), grid(3, 3, 3.0f)));
    // Gives the material when the model has exactly one, otherwise null, so a second one piling up
    // on the list fails the checks below. A list property is read through its function pointers,
    // which take the property itself as argument.
    const auto firstMaterial = [this] {
        QQuick3DModel *model = m_d->seriesModels.value(m_series).bars.at(0).model;
        QQmlListProperty<QQuick3DMaterial> materials = model->materials();
        return materials.count(&materials) == 1 ? materials.at(&materials, 0) : nullptr;
    };
    // Held in a QPointer so that its deletion can be seen at the end of the test.
    QPointer<QQuick3DMaterial> material = firstMaterial();
    QVERIFY(material);
    QQuick3DTexture *texture = m_d->seriesModels.value(m_series).texture;
    QVERIFY(texture);

    // Colours, a gradient, new values and a selection: the same material
    // takes them all, and the series keeps its texture.
    m_series->setBaseColor(Qt::darkRed);
    QVERIFY(m_window->waitForFrames(2));
    QLinearGradient gradient;
    gradient.setColorAt(0.0, Qt::red);
    gradient.setColorAt(1.0, Qt::blue);
    m_series->setBaseGradient(gradient);
    // The colour style decides whether the gradient is used; setting the gradient alone would
    // leave the plain colour in force. The material's property reads 1 for it below.
    m_series->setColorStyle(QGraphsTheme::ColorStyle::ObjectGradient);
    QVERIFY(m_window->waitForFrames(2));
    m_series->dataProxy()->setItem(0, 0, QBarDataItem(1.0f));
    m_series->setSelectedBar(QPoint(1, 1));
    QVERIFY(m_window->waitForFrames(2));
    // The same address after all these changes means that the material was updated in place and
    // not made anew.
    QCOMPARE(firstMaterial(), material.data());
    QCOMPARE(material->property("colorStyle").toInt(), 1);
    QCOMPARE(m_d->seriesModels.value(m_series).texture, texture);
    // The material takes the texture wrapped in an input object, so the input has to be unwrapped
    // to see that it still leads to the texture of the series.
    auto *input = qobject_cast<QQuick3DShaderUtilsTextureInput *>(
            material->property("custex").value<QObject *>());
    QVERIFY(input);
    QCOMPARE(input->texture(), texture);

    // Another way of drawing replaces the material, and the old one goes.
    m_graph->setOptimizationHint(hint == Hint::Legacy ? Hint::Default : Hint::Legacy);
    QVERIFY(m_window->waitForFrames(2));
    // Null here means that the old material was deleted, not merely taken off the model.
    QVERIFY(!material);
    QVERIFY(firstMaterial());
}

// Selection

void tst_BarsGraph::clickAtBarSelectsIt_data()
{
    fourByFourLayoutMatchesItsArithmetic_data();
}

void tst_BarsGraph::clickAtBarSelectsIt()
{
    QFETCH(Hint, hint);
    QBarDataArray data = grid(3, 4, 2.0f);
    // This bar is the tallest and sets the axis maximum to 3, so in barTop() it has height 1 and
    // the others 2 / 3.
    data[1][2] = QBarDataItem(3.0f);
    QVERIFY(show(document(hint), data));
    QSignalSpy selected(m_series, &QBar3DSeries::selectedBarChanged);
    // barTop() gives a scene position, onScreen() moves it to the window and mapFromScene() back
    // into the graph's item, where the click is aimed.
    PlotaraTest::mouseClick(m_graph, m_graph->mapFromScene(onScreen(barTop(1, 2))));
    QTRY_COMPARE(m_series->selectedBar(), QPoint(1, 2));
    QCOMPARE(m_graph->selectedSeries(), m_series);
    // One tap must give one signal, without the selection being cleared in between.
    QCOMPARE(selected.count(), 1);
    PlotaraTest::mouseClick(m_graph, m_graph->mapFromScene(onScreen(barTop(2, 0))));
    QTRY_COMPARE(m_series->selectedBar(), QPoint(2, 0));
}

void tst_BarsGraph::clickOnEmptyFloorClearsTheSelection()
{
    QBarDataArray data = grid(2, 2, 3.0f);
    // A bar without height leaves its cell as bare floor, so a tap there meets no bar.
    data[1][1] = QBarDataItem(0.0f);
    QVERIFY(show(document(Hint::Default), data));
    m_series->setSelectedBar(QPoint(0, 1));
    QVERIFY(m_window->waitForFrames(2));
    // Made after the bar was selected, so the clearing is the one change it counts.
    QSignalSpy cleared(m_graph, &QQuickGraphsBars::selectedSeriesChanged);
    PlotaraTest::mouseClick(m_graph, m_graph->mapFromScene(onScreen(barTop(1, 1))));
    QTRY_COMPARE(m_series->selectedBar(), QBar3DSeries::invalidSelectionPosition());
    QCOMPARE(m_graph->selectedSeries(), nullptr);
    QCOMPARE(cleared.count(), 1);
}

void tst_BarsGraph::removedAndInsertedRowsMoveTheSelection_data()
{
    // All rows start from five rows of data with the bar at row 3, column 2 selected.
    QTest::addColumn<bool>("insert");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<QPoint>("expected");
    // Two rows in front of it go, so row 3 becomes row 1; the column stays.
    QTest::newRow("rows before it removed") << false << 0 << 2 << QPoint(1, 2);
    // Rows 2 to 4 go, and the selected row 3 is among them, so the selection ends instead of
    // passing to another row.
    QTest::newRow("its row removed") << false << 2 << 3 << QPoint(-1, -1);
    // The count reaches far past the last row; rows 1 to 4 are what is really removed.
    QTest::newRow("more removed than there are") << false << 1 << 100 << QPoint(-1, -1);
    QTest::newRow("rows after it removed") << false << 4 << 1 << QPoint(3, 2);
    // Two new rows at 1 push row 3 to 5, which is valid since there are now seven rows.
    QTest::newRow("rows inserted before it") << true << 1 << 2 << QPoint(5, 2);
    QTest::newRow("rows inserted after it") << true << 4 << 1 << QPoint(3, 2);
}

void tst_BarsGraph::removedAndInsertedRowsMoveTheSelection()
{
    QFETCH(bool, insert);
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(QPoint, expected);
    // No window needed: the selection is the graph's bookkeeping.
    QQuickGraphsBars graph;
    auto *series = new QBar3DSeries;
    graph.addSeries(series);
    series->dataProxy()->resetArray(grid(5, 4, 1.0f));
    series->setSelectedBar(QPoint(3, 2));
    QCOMPARE(series->selectedBar(), QPoint(3, 2));
    if (insert)
        series->dataProxy()->insertRows(start, grid(count, 4, 2.0f));
    else
        series->dataProxy()->removeRows(start, count);
    // Checked without running the event loop: the selection must have moved by the time the edit
    // returns.
    QCOMPARE(series->selectedBar(), expected);
    // When the selected bar is gone, the graph must not keep its series selected either.
    QCOMPARE(graph.selectedSeries(), expected.x() < 0 ? nullptr : series);
}

void tst_BarsGraph::selectionOutsideTheDataIsRefused()
{
    QQuickGraphsBars graph;
    auto *series = new QBar3DSeries;
    graph.addSeries(series);
    // The first two rows are empty and the third has five bars, so the column has to be checked
    // against its own row. The column count, taken from row 0, would be 0 and refuse everything.
    series->dataProxy()->resetArray({ {}, {}, QBarDataRow(5, QBarDataItem(1)) });
    series->setSelectedBar(QPoint(2, 5));
    QCOMPARE(series->selectedBar(), QPoint(-1, -1));
    // Column 4 is the last of the five.
    series->setSelectedBar(QPoint(2, 4));
    QCOMPARE(series->selectedBar(), QPoint(2, 4));
    // A series of another graph selects nothing here.
    QBar3DSeries stranger;
    // The call does more than refuse: it also clears the selection held until then, as the two
    // checks below show.
    graph.setSelectedBar(QPoint(0, 0), &stranger, false);
    QCOMPARE(graph.selectedSeries(), nullptr);
    QCOMPARE(series->selectedBar(), QPoint(-1, -1));
}

void tst_BarsGraph::resetArrayDropsTheSelection()
{
    QQuickGraphsBars graph;
    auto *series = new QBar3DSeries;
    graph.addSeries(series);
    series->dataProxy()->resetArray(grid(3, 3, 1.0f));
    series->setSelectedBar(QPoint(2, 2));
    // No rows are left, so no position could stay valid, and both the series and the graph must
    // let go of it.
    series->dataProxy()->resetArray();
    QCOMPARE(series->selectedBar(), QPoint(-1, -1));
    QCOMPARE(graph.selectedSeries(), nullptr);
}

void tst_BarsGraph::slicingNeedsOneOfRowAndColumn()
{
    QQuickGraphsBars graph;
    const QGraphs3D::SelectionFlags before = graph.selectionMode();
    // The message is compared as a whole, so this text has to match the graph's letter for letter.
    QTest::ignoreMessage(QtWarningMsg,
                         "Must specify one of either row or column selection modein conjunction "
                         "with slicing mode.");
    // Row and column together leave open which way to cut, so the mode is refused and the old one
    // stays.
    graph.setSelectionMode(Flag::Slice | Flag::Row | Flag::Column);
    QCOMPARE(graph.selectionMode(), before);
    QTest::ignoreMessage(QtWarningMsg,
                         "Must specify one of either row or column selection modein conjunction "
                         "with slicing mode.");
    // With neither row nor column there is nothing to slice along.
    graph.setSelectionMode(Flag::Slice | Flag::Item);
    QCOMPARE(graph.selectionMode(), before);
    graph.setSelectionMode(Flag::Slice | Flag::ItemAndRow);
    QCOMPARE(graph.selectionMode(), Flag::Slice | Flag::ItemAndRow);
}

void tst_BarsGraph::sliceViewShowsTheSelectedRowOrColumn_data()
{
    QTest::addColumn<Hint>("hint");
    QTest::addColumn<bool>("rowSlice");
    QTest::newRow("instanced, row") << Hint::Default << true;
    QTest::newRow("instanced, column") << Hint::Default << false;
    QTest::newRow("one model per bar, row") << Hint::Legacy << true;
    QTest::newRow("one model per bar, column") << Hint::Legacy << false;
}

void tst_BarsGraph::sliceViewShowsTheSelectedRowOrColumn()
{
    QFETCH(Hint, hint);
    QFETCH(bool, rowSlice);
    const QByteArray mode = rowSlice ? "Graphs3D.SelectionFlag.ItemAndRow"
                                     : "Graphs3D.SelectionFlag.ItemAndColumn";
    // The mode combines slicing with one direction, which is what the graph asks for before it
    // opens a slice.
    QVERIFY(show(document(hint, "    selectionMode: Graphs3D.SelectionFlag.Slice | " + mode
                                        + "\n"),
                 grid(3, 3, 3.0f)));
    // Row 1 holds a short bar at column 0; column 1 a short one at row 0.
    m_series->dataProxy()->setItem(1, 0, QBarDataItem(1.5f));
    m_series->dataProxy()->setItem(0, 1, QBarDataItem(1.5f));
    m_series->setSelectedBar(QPoint(1, 1));
    QTRY_VERIFY(m_d->slice.view && m_d->slice.view->isVisible());
    QVERIFY(m_graph->isSlicingActive());
    // The graph shrinks into the corner.
    QTRY_COMPARE(m_graph->width(), qreal(int(0.2 * 480)));
    QVERIFY(m_window->waitForFrames(2));

    const QImage image = m_window->grab();
    // The selected bar in the single highlight colour, the others of its
    // row (column) in the series colour.
    const QColor selected = PlotaraTest::pixelColor(image, inSlice(1, 1, rowSlice));
    QVERIFY2(leansGreen(selected), PlotaraTest::colorName(selected));
    for (int other : { 0, 2 }) {
        // The others are columns 0 and 2 of row 1, or rows 0 and 2 of column 1. The short bar is
        // among them; its middle is still found because inSlice() takes the height from the data.
        const int row = rowSlice ? 1 : other;
        const int column = rowSlice ? other : 1;
        const QColor bar = PlotaraTest::pixelColor(image, inSlice(row, column, rowSlice));
        QVERIFY2(leansRed(bar), PlotaraTest::colorName(bar));
    }
    // Only the sliced bars stand there: above the short one is the view's
    // background, where a bar of another row (column) would show.
    const QPointF shortBar = rowSlice ? inSlice(1, 0, true) : inSlice(0, 1, false);
    const QPointF fullBar = inSlice(1, 1, rowSlice);
    // Mirrors the middle of the short bar at the middle of the full one. With the floor at -1, the
    // short bar of half height has its middle at -0.5 and its top at 0, and the full bar has its
    // middle at 0 and its top at 1. The point thus lies at 0.5, above the short bar but where a
    // full bar behind it would show.
    const QPointF above(shortBar.x(), fullBar.y() - (shortBar.y() - fullBar.y()));
    const QColor empty = PlotaraTest::pixelColor(image, above);
    QVERIFY2(!leansRed(empty) && !leansGreen(empty), PlotaraTest::colorName(empty));

    // The selected bar's label shows in the slice with the labels.
    m_graph->theme()->setLabelsVisible(true);
    QVERIFY(m_window->waitForFrames(2));
    // The slice has a label node of its own, separate from the label over the graph's bars.
    QQuick3DNode *label = m_d->slice.itemLabel;
    QVERIFY(label && label->visible());
    QCOMPARE(label->property("labelText").toString(), QStringLiteral("3.00"));

    // Clearing the selection closes the view; the graph fills its parent.
    m_graph->clearSelection();
    // The view is hidden and kept, so the pointer can still be read here.
    QTRY_VERIFY(!m_d->slice.view->isVisible());
    QCOMPARE(m_graph->width(), qreal(480));
    QVERIFY(!m_graph->isSlicingActive());
}

void tst_BarsGraph::tapOpensTheTappedBarsRowInTheSliceAndAnotherClosesIt_data()
{
    fourByFourLayoutMatchesItsArithmetic_data();
}

void tst_BarsGraph::tapOpensTheTappedBarsRowInTheSliceAndAnotherClosesIt()
{
    QFETCH(Hint, hint);
    QVERIFY(show(document(hint, "    selectionMode: Graphs3D.SelectionFlag.Slice | "
                                "Graphs3D.SelectionFlag.ItemAndRow\n"),
                 grid(3, 3, 3.0f)));
    // Nothing is selected beforehand, so this one tap both selects the bar and opens the slice.
    PlotaraTest::mouseClick(m_graph, m_graph->mapFromScene(onScreen(barTop(2, 0))));
    QTRY_VERIFY(m_d->slice.view && m_d->slice.view->isVisible());
    QCOMPARE(m_series->selectedBar(), QPoint(2, 0));
    QVERIFY(m_window->waitForFrames(2));
    const QImage image = m_window->grab();
    const QColor tapped = PlotaraTest::pixelColor(image, inSlice(2, 0, true));
    QVERIFY2(leansGreen(tapped), PlotaraTest::colorName(tapped));
    // Column 2 is not next to the tapped column 0 but at the far end, which shows that the row is
    // there to its end.
    const QColor neighbour = PlotaraTest::pixelColor(image, inSlice(2, 2, true));
    QVERIFY2(leansRed(neighbour), PlotaraTest::colorName(neighbour));

    // A tap on the graph in its corner closes the view, keeping the
    // selection.
    PlotaraTest::mouseClick(m_graph, QPointF(m_graph->width() / 2, m_graph->height() / 2));
    // The point tapped was the middle of the shrunken graph, so its size had to be read while the
    // slice was open.
    QTRY_VERIFY(!m_d->slice.view->isVisible());
    QTRY_COMPARE(m_graph->width(), qreal(480));
    // The view can thus be closed with a bar still selected, unlike with clearSelection(), which
    // closes it by ending the selection.
    QCOMPARE(m_series->selectedBar(), QPoint(2, 0));
}

void tst_BarsGraph::sliceViewFollowsTheThemeAndItsScheme()
{
    // Behind the graph's parent a colour no theme has, which shows wherever
    // the slice view would be see-through.
    const QColor behind(0xa0, 0x20, 0xa0);
    // The graph's parent is the inner Item, which paints nothing; the coloured Rectangle lies
    // behind that.
    QVERIFY(show("Rectangle {\n    anchors.fill: parent\n    color: \"" + behind.name().toLatin1()
                         + "\"\nItem {\n    anchors.fill: parent\n"
                 + document(Hint::Default,
                            "    selectionMode: Graphs3D.SelectionFlag.Slice | "
                            "Graphs3D.SelectionFlag.ItemAndRow\n"
                            "    columnAxis: Category3DAxis { labels: [\"a\", \"b\", \"c\"] }\n")
                 + "}\n}\n",
                 grid(3, 3, 3.0f)));
    QGraphsTheme *theme = m_graph->theme();
    m_series->setSelectedBar(QPoint(1, 1));
    QTRY_VERIFY(m_d->slice.view && m_d->slice.view->isVisible());
    QTRY_COMPARE(m_graph->width(), qreal(int(0.2 * 480)));
    QVERIFY(m_window->waitForFrames(2));

    // Beside the sliced bars, right of the graph's corner, and below it.
    const QPointF besideTheBars[] = { QPointF(470, 10), QPointF(470, 350), QPointF(10, 350) };
    // Taken from the shrunken size, so it must follow the wait for the width above.
    const QPointF inTheCorner(m_graph->width() / 2, m_graph->height() / 2);
    // A failing check inside the lambda returns from the lambda and not from the test, so the
    // callers ask currentTestFailed() before they go on.
    const auto checkSliceBackground = [&](const QColor &expected) {
        const QImage image = m_window->grab();
        for (const QPointF &point : besideTheBars)
            PLOTARA_COMPARE_PIXEL(image, point, expected, 3);
        // Above it the sliced bars show, and the graph in its corner.
        const QColor selected = PlotaraTest::pixelColor(image, inSlice(1, 1, true));
        QVERIFY2(leansGreen(selected), PlotaraTest::colorName(selected));
        // The graph must still be drawn in its corner and not be covered by the slice's
        // background.
        const QColor corner = PlotaraTest::pixelColor(image, inTheCorner);
        QVERIFY2(!PlotaraTest::colorsMatch(corner, expected, 3), PlotaraTest::colorName(corner));
    };
    checkSliceBackground(theme->backgroundColor());
    if (QTest::currentTestFailed())
        return;

    // The scheme switches while the slice is open: the background, the grid
    // and the labels of the slice view follow.
    const QColor lightBackground = theme->backgroundColor();
    const QColor lightGrid = theme->gridMainColor();
    const QColor lightLabels = theme->axisXLabelColor();
    theme->setColorScheme(QGraphsTheme::ColorScheme::Dark);
    QVERIFY(theme->backgroundColor() != lightBackground);
    QVERIFY(theme->gridMainColor() != lightGrid);
    QVERIFY(theme->axisXLabelColor() != lightLabels);
    QVERIFY(m_window->waitForFrames(2));
    checkSliceBackground(theme->backgroundColor());
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_d->slice.gridMaterial->baseColor(), theme->gridMainColor());
    QQuick3DRepeater *horizontal = m_d->slice.horizontalLabels;
    // Without labels the loop below would pass without having checked anything.
    QVERIFY(horizontal->count() > 0);
    for (int i = 0; i < horizontal->count(); ++i) {
        // A row slice shows the columns along the bottom, so these labels follow the colour of the
        // x axis, and the ones up the side that of the y axis.
        QCOMPARE(horizontal->objectAt(i)->property("labelTextColor").value<QColor>(),
                 theme->axisXLabelColor());
    }
    QQuick3DRepeater *vertical = m_d->slice.verticalLabels;
    QVERIFY(vertical->count() > 0);
    QCOMPARE(vertical->objectAt(0)->property("labelTextColor").value<QColor>(),
             theme->axisYLabelColor());

    // One theme colour alone reaches the slice view too.
    theme->setGridMainColor(QColor(0x10, 0xc0, 0x40));
    // These two colours are set directly, without a change of scheme, so the slice cannot rely on
    // the scheme's signal alone.
    theme->setAxisYLabelColor(QColor(0xc0, 0x40, 0x10));
    QVERIFY(m_window->waitForFrames(2));
    QCOMPARE(m_d->slice.gridMaterial->baseColor(), QColor(0x10, 0xc0, 0x40));
    QCOMPARE(vertical->objectAt(0)->property("labelTextColor").value<QColor>(),
             QColor(0xc0, 0x40, 0x10));

    // Without the theme's background the slice view is see-through, like
    // the graph.
    theme->setBackgroundVisible(false);
    QVERIFY(m_window->waitForFrames(2));
    const QImage image = m_window->grab();
    for (const QPointF &point : besideTheBars)
        PLOTARA_COMPARE_PIXEL(image, point, behind, 3);

    // With the slice view beneath the graph its background stays beneath it.
    theme->setBackgroundVisible(true);
    // Moves the slice view under the graph while it is open, so the order has to change at once
    // and not at the next opening.
    m_graph->scene()->setSecondarySubviewOnTop(false);
    QVERIFY(m_window->waitForFrames(2));
    // Items with a negative z are drawn beneath their siblings at 0, and the view takes its
    // background down with it.
    QCOMPARE(m_d->slice.view->z(), -1.0);
    checkSliceBackground(theme->backgroundColor());
}

void tst_BarsGraph::polarIsRefusedWithAWarning()
{
    QQuickGraphsBars graph;
    QTest::ignoreMessage(QtWarningMsg, "Polar type with bars is not supported.");
    graph.setPolar(true);
    // The warning is all that happens: the property keeps the value it was given.
    QVERIFY(graph.isPolar());
}

// Provides the GUI application that the windows above need. The moc output follows because the
// test class is defined in this source.
QTEST_MAIN(tst_BarsGraph)
#include "tst_barsgraph.moc"
