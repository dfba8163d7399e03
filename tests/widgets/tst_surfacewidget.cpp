/*
 * Checks a surface graph hosted in a widget: its pixels, selection by click, the layout while a
 * slice is open, and the state that widget and graph share. Each test builds its own
 * SurfaceWidget. Tests that read pixels or click show the widget first and use positions that fit
 * the size they gave it. The slicing test goes furthest: a click opens the slice, a resize lays
 * out both views again, and a grabbed frame shows that both were drawn.
 */
#include "widgettesting.h"

#include <q3dsurfacewidget.h>
#include <qsurfacedataproxy.h>

#include <QtQuick3D/private/qquick3dviewport_p.h>
#include <QtWidgets/qapplication.h>

namespace {

// A surface widget with a red 3 x 3 surface whose middle point rises, seen
// from above, so that the surface covers the widget's middle.
struct SurfaceWidget
{
    std::unique_ptr<Q3DSurfaceWidget> widget = std::make_unique<Q3DSurfaceWidget>();
    QSurface3DSeries *series = nullptr;

    SurfaceWidget()
    {
        auto *theme = new QGraphsTheme(widget.get());
        theme->setColorScheme(QGraphsTheme::ColorScheme::Light);
        theme->setLabelsVisible(false);
        widget->addTheme(theme);
        widget->setActiveTheme(theme);
        widget->setMsaaSamples(0);
        widget->setCameraPosition(0.0f, 60.0f, 120.0f);
        series = new QSurface3DSeries;
        series->setBaseColor(QColor(0xff, 0x20, 0x20));
        series->setDrawMode(QSurface3DSeries::DrawFlag::DrawSurface);
        QSurfaceDataArray rows;
        // Builds one row for each z with x rising along it. The row for z = 1 is (0, 0, 1), (1, 1,
        // 1), (2, 0, 1); the other two rows are flat at height 0.
        for (int z = 0; z < 3; ++z) {
            QSurfaceDataRow row;
            for (int x = 0; x < 3; ++x)
                row.append(QSurfaceDataItem(QVector3D(x, x == 1 && z == 1 ? 1 : 0, z)));
            rows.append(row);
        }
        series->dataProxy()->resetArray(rows);
        widget->addSeries(series);
    }
};

} // namespace

// The surface graph inside a widget: what it draws, what a click selects,
// its series, value axes and grid flip.
class tst_SurfaceWidget : public QObject
{
    Q_OBJECT

private slots:
    void surfaceWidgetShowsTheSurface();
    void clickThroughTheWidgetSelectsAPoint();
    void clickInASlicingModeOpensTheSliceAndResizeKeepsItsLayout();
    void flipHorizontalGridGoesToTheGraphAndIsTold();
    void axesAndSeriesListsAreTheGraphs();
};

void tst_SurfaceWidget::surfaceWidgetShowsTheSurface()
{
    SurfaceWidget surface;
    QVERIFY(WidgetTest::show(*surface.widget, QSize(320, 240)));
    const QImage frame = WidgetTest::grab(*surface.widget);
    const QColor middle = PlotaraTest::pixelColor(frame, QPointF(160, 120));
    QVERIFY2(WidgetTest::reddish(middle), PlotaraTest::colorName(middle));
    const QColor corner = PlotaraTest::pixelColor(frame, QPointF(3, 3));
    QVERIFY2(!WidgetTest::reddish(corner), PlotaraTest::colorName(corner));
}

void tst_SurfaceWidget::clickThroughTheWidgetSelectsAPoint()
{
    SurfaceWidget surface;
    Q3DSurfaceWidget &widget = *surface.widget;
    QVERIFY(WidgetTest::show(widget, QSize(320, 240)));
    QSignalSpy selected(&widget, &Q3DSurfaceWidget::selectedSeriesChanged);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(160, 120));
    // Any valid point will do: which grid point lies nearest to the click depends on the camera,
    // so no index is fixed here.
    QTRY_VERIFY(surface.series->selectedPoint() != QSurface3DSeries::invalidSelectionPosition());
    QCOMPARE(selected.count(), 1);
    QCOMPARE(widget.selectedSeries(), surface.series);
}

void tst_SurfaceWidget::clickInASlicingModeOpensTheSliceAndResizeKeepsItsLayout()
{
    SurfaceWidget surface;
    Q3DSurfaceWidget &widget = *surface.widget;
    // Slice is combined with a row selection, so the click below both selects and opens the slice
    // view.
    widget.setSelectionMode(QGraphs3D::SelectionFlag::ItemAndRow | QGraphs3D::SelectionFlag::Slice);
    QVERIFY(WidgetTest::show(widget, QSize(400, 300)));
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(200, 150));
    QTRY_VERIFY(widget.scene()->isSlicingActive());
    QQuickGraphsSurface *graph = widget.graphSurface();
    // With the slice open the graph shrinks to a fifth of the widget in each direction: 400 / 5 =
    // 80 and 300 / 5 = 60.
    QTRY_COMPARE(QRectF(graph->position(), graph->size()), QRectF(0, 0, 80, 60));
    // The slice view is the graph's sibling in the widget's scene.
    QQuick3DViewport *slice = nullptr;
    // The graph is excluded by identity, as the type test alone could match it too. If several
    // viewports matched, the last would be kept.
    for (QQuickItem *item : graph->parentItem()->childItems()) {
        if (item != graph && qobject_cast<QQuick3DViewport *>(item))
            slice = static_cast<QQuick3DViewport *>(item);
    }
    QVERIFY(slice);
    QTRY_VERIFY(slice->isVisible());

    widget.resize(500, 400);
    // The same fifth at the new size: 500 / 5 = 100 and 400 / 5 = 80. These are plain compares, so
    // the layout has to be up to date as soon as resize returns.
    QCOMPARE(QRectF(graph->position(), graph->size()), QRectF(0, 0, 100, 80));
    QCOMPARE(QRectF(slice->position(), slice->size()), QRectF(0, 0, 500, 400));
    // Both draw at the new size: the graph, red, in its corner, and the
    // slice's grid and profile, dark lines, outside it.
    const QImage frame = WidgetTest::grab(widget);
    // The grab is in device pixels: at a ratio of 2 it measures 1000 x 800.
    QCOMPARE(frame.size(), QSize(500, 400) * widget.devicePixelRatio());
    QVERIFY(WidgetTest::reddish(PlotaraTest::pixelColor(frame, QPointF(50, 50))));
    int lines = 0;
    // Starts at y = 80, just below the small graph, and takes every second pixel both ways: 160
    // rows of 250 make 40000 samples, of which more than 200 must be dark. The value of a colour
    // is its largest channel, so the full series red, at 255, does not count as dark.
    for (int y = 80; y < 400; y += 2) {
        for (int x = 0; x < 500; x += 2)
            lines += PlotaraTest::pixelColor(frame, QPointF(x, y)).value() < 160 ? 1 : 0;
    }
    QVERIFY2(lines > 200, QByteArray::number(lines));
}

void tst_SurfaceWidget::flipHorizontalGridGoesToTheGraphAndIsTold()
{
    SurfaceWidget surface;
    Q3DSurfaceWidget &widget = *surface.widget;
    QSignalSpy told(&widget, &Q3DSurfaceWidget::flipHorizontalGridChanged);
    widget.setFlipHorizontalGrid(true);
    QVERIFY(widget.graphSurface()->flipHorizontalGrid());
    QVERIFY(widget.flipHorizontalGrid());
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.at(0).at(0).toBool(), true);
}

void tst_SurfaceWidget::axesAndSeriesListsAreTheGraphs()
{
    SurfaceWidget surface;
    Q3DSurfaceWidget &widget = *surface.widget;
    auto *user = new QValue3DAxis;
    widget.setAxisX(user);
    QCOMPARE(widget.graphSurface()->axisX(), user);
    QVERIFY(widget.axes().contains(user));
    // Equal counts mean that the widget's list leaves out none of the graph's axes.
    QCOMPARE(widget.axes().count(), widget.graphSurface()->axes().count());
    QCOMPARE(widget.seriesList(), QList<QSurface3DSeries *>{ surface.series });
    widget.removeSeries(surface.series);
    QVERIFY(widget.seriesList().isEmpty());
    // Deleted only after its removal, so the widget no longer lists it when the fixture goes. The
    // fixture's pointer dangles from here on, so this must stay its last use.
    delete surface.series;
}

QTEST_MAIN(tst_SurfaceWidget)
#include "tst_surfacewidget.moc"
