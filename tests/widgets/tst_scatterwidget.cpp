/*
 * Checks a scatter graph hosted in a widget, from its drawn pixels and its answer to a click to
 * its axis and series lists. Each test builds a fresh ScatterWidget, so none relies on state left
 * by another. The drawing and click tests first show the widget at 320 x 240, because they address
 * pixels by position; the axis and list tests work without showing it. Signal spies record what
 * the widget announces, and the results are read back from the widget or from the graph inside it.
 */
#include "widgettesting.h"

#include <q3dscatterwidget.h>
#include <qcategory3daxis.h>
#include <qscatterdataproxy.h>

#include <QtWidgets/qapplication.h>

namespace {

// A scatter widget with three red points on the box's diagonal, the middle
// one at the centre of the widget.
struct ScatterWidget
{
    std::unique_ptr<Q3DScatterWidget> widget = std::make_unique<Q3DScatterWidget>();
    QScatter3DSeries *series = nullptr;

    ScatterWidget()
    {
        auto *theme = new QGraphsTheme(widget.get());
        theme->setColorScheme(QGraphsTheme::ColorScheme::Light);
        theme->setLabelsVisible(false);
        widget->addTheme(theme);
        widget->setActiveTheme(theme);
        widget->setMsaaSamples(0);
        widget->setCameraPosition(0.0f, 20.0f, 120.0f);
        series = new QScatter3DSeries;
        series->setBaseColor(QColor(0xff, 0x20, 0x20));
        // The middle item has to cover the pixel that the tests read and click, so much smaller
        // items could make both miss it.
        series->setItemSize(0.3f);
        // The order matters: the click test expects index 1, the item at the origin.
        series->dataProxy()->resetArray({ QScatterDataItem(QVector3D(-1, -1, -1)),
                                          QScatterDataItem(QVector3D(0, 0, 0)),
                                          QScatterDataItem(QVector3D(1, 1, 1)) });
        widget->addSeries(series);
    }
};

} // namespace

// The scatter graph inside a widget: what it draws, what a click selects,
// and its series and value axes.
class tst_ScatterWidget : public QObject
{
    Q_OBJECT

private slots:
    void scatterWidgetShowsThePoint();
    void clickThroughTheWidgetSelectsThePoint();
    void axisSettersGoToTheGraphAndTellItsAxis();
    void axesListHoldsTheValueAxesOnly();
    void seriesListHoldsTheScatterSeries();
};

void tst_ScatterWidget::scatterWidgetShowsThePoint()
{
    ScatterWidget scatter;
    QVERIFY(WidgetTest::show(*scatter.widget, QSize(320, 240)));
    const QImage frame = WidgetTest::grab(*scatter.widget);
    const QColor middle = PlotaraTest::pixelColor(frame, QPointF(160, 120));
    QVERIFY2(WidgetTest::reddish(middle), PlotaraTest::colorName(middle));
    const QColor corner = PlotaraTest::pixelColor(frame, QPointF(3, 3));
    // A pixel near the corner must not be red, so a frame filled with the series colour fails.
    QVERIFY2(!WidgetTest::reddish(corner), PlotaraTest::colorName(corner));
}

void tst_ScatterWidget::clickThroughTheWidgetSelectsThePoint()
{
    ScatterWidget scatter;
    Q3DScatterWidget &widget = *scatter.widget;
    QVERIFY(WidgetTest::show(widget, QSize(320, 240)));
    // Created once the widget is shown, so the count below covers the click alone.
    QSignalSpy selected(&widget, &Q3DScatterWidget::selectedSeriesChanged);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(160, 120));
    // Polled, since the selection need not be in place when mouseClick returns.
    QTRY_COMPARE(scatter.series->selectedItem(), qsizetype(1));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).value<QScatter3DSeries *>(), scatter.series);
    QCOMPARE(widget.selectedSeries(), scatter.series);
}

void tst_ScatterWidget::axisSettersGoToTheGraphAndTellItsAxis()
{
    ScatterWidget scatter;
    Q3DScatterWidget &widget = *scatter.widget;
    QSignalSpy told(&widget, &Q3DScatterWidget::axisYChanged);
    auto *user = new QValue3DAxis;
    widget.setAxisY(user);
    QCOMPARE(widget.axisY(), user);
    QCOMPARE(widget.graphScatter()->axisY(), user);
    // A null axis gives the graph a default one, which the signal carries.
    widget.setAxisY(nullptr);
    QVERIFY(widget.axisY() && widget.axisY() != user);
    // One signal for each call: the first carries user, the second the axis that replaced it.
    QCOMPARE(told.count(), 2);
    QCOMPARE(told.at(0).at(0).value<QValue3DAxis *>(), user);
    QCOMPARE(told.at(1).at(0).value<QValue3DAxis *>(), widget.axisY());

}

void tst_ScatterWidget::axesListHoldsTheValueAxesOnly()
{
    ScatterWidget scatter;
    Q3DScatterWidget &widget = *scatter.widget;
    auto *spare = new QValue3DAxis;
    widget.addAxis(spare);
    QVERIFY(widget.axes().contains(spare));
    // An axis of another kind, given to the graph's own list, is not
    // passed off as a value axis.
    auto *category = new QCategory3DAxis;
    static_cast<QQuickGraphsItem *>(widget.graphScatter())->addAxis(category);
    QCOMPARE(widget.graphScatter()->axes().count(), widget.axes().count() + 1);
    // The two axis classes are not related by inheritance, so the pointers are compared through
    // their common base QObject.
    for (QValue3DAxis *axis : widget.axes())
        QVERIFY(axis != static_cast<QObject *>(category));
    widget.releaseAxis(spare);
    QVERIFY(!widget.axes().contains(spare));
    // Once released, the axis is the test's to delete.
    delete spare;
}

void tst_ScatterWidget::seriesListHoldsTheScatterSeries()
{
    ScatterWidget scatter;
    Q3DScatterWidget &widget = *scatter.widget;
    auto *second = new QScatter3DSeries;
    widget.addSeries(second);
    // The parentheses keep the comma inside the braces from splitting the macro's arguments. The
    // list is compared in order, the constructor's series first.
    QCOMPARE(widget.seriesList(), (QList<QScatter3DSeries *>{ scatter.series, second }));
    widget.removeSeries(second);
    QCOMPARE(widget.seriesList(), QList<QScatter3DSeries *>{ scatter.series });
    delete second;
}

QTEST_MAIN(tst_ScatterWidget)
#include "tst_scatterwidget.moc"
