/*
 * Drives a bars widget as a program would, with real windows, clicks and setter calls, and
 * compares what the widget reports with what the graph item behind graphBars() holds. Test
 * functions build their own BarsWidget, so no state passes from one to the next. The pixel, click,
 * slice and touch tests show the widget first, because they depend on a drawn scene; the setter,
 * axis and list tests work on a widget that was not shown. Functions ending in _data fill the
 * table from which Qt Test runs the function of the same name once per row.
 */
#include "widgettesting.h"

#include <qabstract3daxis_p.h>
#include <qcategory3daxis.h>
#include <qquickgraphsitem_p.h>
#include <qquickgraphsbars.h>
#include <qvalue3daxis.h>

#include <QtGui/qpointingdevice.h>
#include <QtQuick3D/private/qquick3dviewport_p.h>
#include <QtWidgets/qapplication.h>

#include <functional>

using WidgetTest::BarsWidget;

namespace {

// Sets a property of the bars widget, for the table of setters.
using BarsSetter = std::function<void(Q3DBarsWidget &)>;
// Reads the value that the setter's signal and the graph should hold.
using BarsCheck = std::function<bool(Q3DBarsWidget &, const QVariant &signalled)>;

// The slice view of a graph, made and reached as the graph kinds do.
struct SliceAccess : QQuickGraphsItem
{
    // Naming the member through SliceAccess satisfies protected access, while the pointer it
    // yields has the type of the class that declares the member. It can therefore be applied to a
    // graph that is not a SliceAccess, with no cast of the object.
    static void create(QQuickGraphsItem *graph) { (graph->*&SliceAccess::createSliceView)(); }
    static QQuick3DViewport *view(QQuickGraphsItem *graph)
    {
        return (graph->*&SliceAccess::sliceView)();
    }
};

} // namespace

// The test table stores its cells as metatypes, so addColumn and QFETCH need these declarations.
// They have to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(BarsSetter)
Q_DECLARE_METATYPE(BarsCheck)

// The bars graph inside a widget: what it draws, what a click or a touch on
// it selects, and the bars' own properties, series and axes.
class tst_BarsWidget : public QObject
{
    Q_OBJECT

private slots:
    void barsWidgetShowsTheBar();
    void clickThroughTheWidgetSelectsTheBar();
    void resizeWithTheSliceShownKeepsTheGraphInItsCorner();
    void touchGoesToTheGraphAndIsLeftForMouseSynthesis_data();
    void touchGoesToTheGraphAndIsLeftForMouseSynthesis();
    void barSettersTellThePassedValueEveryTime_data();
    void barSettersTellThePassedValueEveryTime();
    void axisSettersTellTheGraphsAxis_data();
    void axisSettersTellTheGraphsAxis();
    void seriesAndAxesListsAreTheGraphs();
};

void tst_BarsWidget::barsWidgetShowsTheBar()
{
    BarsWidget bars;
    QVERIFY(WidgetTest::show(*bars.widget, QSize(320, 240)));
    const QImage frame = WidgetTest::grab(*bars.widget);
    // The grab is in device pixels: at a ratio of 2 it measures 640 x 480. pixelColor takes widget
    // coordinates, so the points below hold at other ratios too.
    QCOMPARE(frame.size(), QSize(320, 240) * bars.widget->devicePixelRatio());
    const QColor middle = PlotaraTest::pixelColor(frame, QPointF(160, 120));
    QVERIFY2(WidgetTest::reddish(middle), PlotaraTest::colorName(middle));
    const QColor corner = PlotaraTest::pixelColor(frame, QPointF(3, 3));
    QVERIFY2(!WidgetTest::reddish(corner), PlotaraTest::colorName(corner));
    // The bar, not a red screen: it covers part of the widget only.
    int red = 0;
    // Sampling one pixel in four both ways is enough for a share. At 320 x 240 and ratio 1 that
    // makes 80 * 60 = 4800 samples, so the red count must lie between 241 and 2399.
    for (int y = 0; y < frame.height(); y += 4) {
        for (int x = 0; x < frame.width(); x += 4)
            red += WidgetTest::reddish(frame.pixelColor(x, y)) ? 1 : 0;
    }
    const int samples = (frame.width() / 4) * (frame.height() / 4);
    QVERIFY2(red > samples / 20 && red < samples / 2, QByteArray::number(red));
}

void tst_BarsWidget::clickThroughTheWidgetSelectsTheBar()
{
    BarsWidget bars;
    Q3DBarsWidget &widget = *bars.widget;
    QVERIFY(WidgetTest::show(widget, QSize(320, 240)));
    // Both spies exist before the click, so the counts below cover everything the click causes.
    QSignalSpy tapped(&widget, &QAbstract3DGraphWidget::tapped);
    QSignalSpy selected(&widget, &Q3DBarsWidget::selectedSeriesChanged);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(160, 120));
    // The selection may arrive after the click returns, so this polls while events run. The plain
    // comparisons after it rely on that wait.
    QTRY_COMPARE(bars.series->selectedBar(), QPoint(0, 0));
    QCOMPARE(tapped.count(), 1);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).value<QBar3DSeries *>(), bars.series);
    QCOMPARE(widget.selectedSeries(), bars.series);
    // The selected bar is drawn in the highlight colour.
    QTRY_VERIFY(WidgetTest::greenish(
            PlotaraTest::pixelColor(WidgetTest::grab(widget), QPointF(160, 120))));
}

// The graph shares the widget with the slice view here: the slice fills the widget and the graph
// shrinks to a fifth of it in each direction, at the top left.
void tst_BarsWidget::resizeWithTheSliceShownKeepsTheGraphInItsCorner()
{
    BarsWidget bars;
    Q3DBarsWidget &widget = *bars.widget;
    widget.setSelectionMode(QGraphs3D::SelectionFlag::ItemAndRow | QGraphs3D::SelectionFlag::Slice);
    QVERIFY(WidgetTest::show(widget, QSize(400, 300)));
    // The slice view opened as a graph kind opens it.
    QQuickGraphsBars *graph = widget.graphBars();
    SliceAccess::create(graph);
    QQuick3DViewport *slice = SliceAccess::view(graph);
    QVERIFY(slice);
    // Raising the change only records it; the requested update and the polling below let the graph
    // act on it and show the slice.
    QQuickGraphsItemPrivate::get(graph)->raise(QQuickGraphsItemChange::SliceToggle);
    graph->update();
    QTRY_VERIFY(slice->isVisible());
    QVERIFY(widget.scene()->isSlicingActive());
    // A fifth of 400 x 300 is 80 x 60.
    QCOMPARE(QRectF(graph->position(), graph->size()), QRectF(0, 0, 80, 60));

    widget.resize(500, 400);
    // A fifth of 500 x 400 is 100 x 80. Nothing waits between the resize and this check, so the
    // new geometry has to be in place when resize() returns.
    QCOMPARE(QRectF(graph->position(), graph->size()), QRectF(0, 0, 100, 80));
    QCOMPARE(QRectF(slice->position(), slice->size()), QRectF(0, 0, 500, 400));
    QVERIFY(slice->isVisible());
}

void tst_BarsWidget::touchGoesToTheGraphAndIsLeftForMouseSynthesis_data()
{
    QTest::addColumn<QEvent::Type>("type");
    QTest::addColumn<QEventPoint::State>("state");
    // The point state matches the event type. A cancelled touch has no point state of its own, so
    // that row uses Released.
    QTest::newRow("begin") << QEvent::TouchBegin << QEventPoint::Pressed;
    QTest::newRow("update") << QEvent::TouchUpdate << QEventPoint::Updated;
    QTest::newRow("end") << QEvent::TouchEnd << QEventPoint::Released;
    QTest::newRow("cancel") << QEvent::TouchCancel << QEventPoint::Released;
}

void tst_BarsWidget::touchGoesToTheGraphAndIsLeftForMouseSynthesis()
{
    QFETCH(QEvent::Type, type);
    QFETCH(QEventPoint::State, state);
    BarsWidget bars;
    Q3DBarsWidget &widget = *bars.widget;
    QVERIFY(WidgetTest::show(widget, QSize(320, 240)));
    // The event keeps a plain pointer to the device. Declared first, the device is destroyed after
    // the event.
    std::unique_ptr<QPointingDevice> touchscreen(QTest::createTouchDevice());
    const QPointF at(160, 120);
    QTouchEvent touch(type, touchscreen.get(), Qt::NoModifier,
                      { QEventPoint(1, state, at, widget.mapToGlobal(at)) });
    // Reported handled, yet not taken: Qt turns touches nobody takes into
    // mouse events, which the graph's scene answers. (The widget's own
    // handler, without the application's bookkeeping of touch sequences.)
    QObject *receiver = &widget;
    // event() is public in QObject but protected in QWidget, hence the call through the base
    // pointer.
    QVERIFY(receiver->event(&touch));
    QVERIFY(!touch.isAccepted());
    // The touch itself must select nothing, or a click synthesized from it would act on the bar a
    // second time.
    QCOMPARE(bars.series->selectedBar(), QBar3DSeries::invalidSelectionPosition());
}

// A row holds a signal signature, a setter call and a check. The check reads both the signal's
// argument and the graph's own value, so a widget that signals without passing the value on fails
// too. A new row needs the normalized signature, without spaces or parameter names.
void tst_BarsWidget::barSettersTellThePassedValueEveryTime_data()
{
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<BarsSetter>("setter");
    QTest::addColumn<BarsCheck>("check");
    QTest::newRow("multiSeriesUniform")
            << QByteArray("multiSeriesUniformChanged(bool)")
            << BarsSetter([](Q3DBarsWidget &w) { w.setMultiSeriesUniform(true); })
            << BarsCheck([](Q3DBarsWidget &w, const QVariant &v) {
                   return v.toBool() && w.graphBars()->isMultiSeriesUniform();
               });
    QTest::newRow("barThickness")
            << QByteArray("barThicknessChanged(float)")
            << BarsSetter([](Q3DBarsWidget &w) { w.setBarThickness(0.5f); })
            << BarsCheck([](Q3DBarsWidget &w, const QVariant &v) {
                   // 0.5 is exact in binary, so a plain float comparison is enough.
                   return v.toFloat() == 0.5f && w.graphBars()->barThickness() == 0.5f;
               });
    QTest::newRow("barSpacing")
            << QByteArray("barSpacingChanged(QSizeF)")
            << BarsSetter([](Q3DBarsWidget &w) { w.setBarSpacing(QSizeF(0.5, 0.25)); })
            << BarsCheck([](Q3DBarsWidget &w, const QVariant &v) {
                   return v.toSizeF() == QSizeF(0.5, 0.25)
                           && w.graphBars()->barSpacing() == QSizeF(0.5, 0.25);
               });
    QTest::newRow("barSpacingRelative")
            << QByteArray("barSpacingRelativeChanged(bool)")
            << BarsSetter([](Q3DBarsWidget &w) { w.setBarSpacingRelative(false); })
            << BarsCheck([](Q3DBarsWidget &w, const QVariant &v) {
                   return !v.toBool() && !w.graphBars()->isBarSpacingRelative();
               });
    QTest::newRow("barSeriesMargin")
            << QByteArray("barSeriesMarginChanged(QSizeF)")
            << BarsSetter([](Q3DBarsWidget &w) { w.setBarSeriesMargin(QSizeF(0.1, 0.2)); })
            << BarsCheck([](Q3DBarsWidget &w, const QVariant &v) {
                   // 0.1 and 0.2 have no exact binary form, but QSizeF compares with a small
                   // tolerance.
                   return v.toSizeF() == QSizeF(0.1, 0.2)
                           && w.graphBars()->barSeriesMargin() == QSizeF(0.1, 0.2);
               });
    QTest::newRow("floorLevel")
            << QByteArray("floorLevelChanged(float)")
            << BarsSetter([](Q3DBarsWidget &w) { w.setFloorLevel(0.25f); })
            << BarsCheck([](Q3DBarsWidget &w, const QVariant &v) {
                   return v.toFloat() == 0.25f && w.graphBars()->floorLevel() == 0.25f;
               });
    // The series does not exist while the table is filled, so the setter and the check look it up
    // in the widget they are given. value(0) yields null on an empty list.
    QTest::newRow("primarySeries")
            << QByteArray("primarySeriesChanged(QBar3DSeries*)")
            << BarsSetter([](Q3DBarsWidget &w) { w.setPrimarySeries(w.seriesList().value(0)); })
            << BarsCheck([](Q3DBarsWidget &w, const QVariant &v) {
                   return v.value<QBar3DSeries *>() == w.seriesList().value(0)
                           && w.graphBars()->primarySeries() == w.seriesList().value(0);
               });
}

void tst_BarsWidget::barSettersTellThePassedValueEveryTime()
{
    QFETCH(QByteArray, signal);
    QFETCH(BarsSetter, setter);
    QFETCH(BarsCheck, check);
    BarsWidget bars;
    Q3DBarsWidget &widget = *bars.widget;
    // The string form of a signal, as SIGNAL() writes it.
    QSignalSpy spy(&widget, QByteArray("2" + signal).constData());
    // A misspelt signature leaves the spy invalid; without this check it would show up only as a
    // wrong count.
    QVERIFY(spy.isValid());
    // The same value twice: told both times.
    setter(widget);
    setter(widget);
    QCOMPARE(spy.count(), 2);
    // The second signal is examined, the one sent when the value was already set.
    QVERIFY(check(widget, spy.at(1).at(0)));
}

void tst_BarsWidget::axisSettersTellTheGraphsAxis_data()
{
    // The numbers select a case in the setAxis lambda of the test.
    QTest::addColumn<int>("slot");
    QTest::newRow("row axis") << 0;
    QTest::newRow("column axis") << 1;
    QTest::newRow("value axis") << 2;
}

void tst_BarsWidget::axisSettersTellTheGraphsAxis()
{
    QFETCH(int, slot);
    BarsWidget bars;
    Q3DBarsWidget &widget = *bars.widget;
    QQuickGraphsBars *graph = widget.graphBars();
    // One list collects from three signals, so a setter that emitted another axis's signal as well
    // would add an entry and fail the comparison at the end.
    QList<QAbstract3DAxis *> told;
    connect(&widget, &Q3DBarsWidget::rowAxisChanged, this, [&](QCategory3DAxis *a) { told << a; });
    connect(&widget, &Q3DBarsWidget::columnAxisChanged, this, [&](QCategory3DAxis *a) { told << a; });
    connect(&widget, &Q3DBarsWidget::valueAxisChanged, this, [&](QValue3DAxis *a) { told << a; });
    // Sets a new axis, or null, and returns what the graph then holds. The casts give the three
    // branches one return type, which the lambda needs.
    const auto setAxis = [&](bool user) {
        switch (slot) {
        case 0:
            widget.setRowAxis(user ? new QCategory3DAxis : nullptr);
            return static_cast<QAbstract3DAxis *>(graph->rowAxis());
        case 1:
            widget.setColumnAxis(user ? new QCategory3DAxis : nullptr);
            return static_cast<QAbstract3DAxis *>(graph->columnAxis());
        default:
            widget.setValueAxis(user ? new QValue3DAxis : nullptr);
            return static_cast<QAbstract3DAxis *>(graph->valueAxis());
        }
    };
    QAbstract3DAxis *user = setAxis(true);
    QVERIFY(user && !QAbstract3DAxisPrivate::get(user)->isDefaultAxis);
    // Null does not leave the slot empty: the graph puts a default axis there, and that axis is
    // what the signal must carry.
    QAbstract3DAxis *fallback = setAxis(false);
    QVERIFY(fallback && fallback != user && QAbstract3DAxisPrivate::get(fallback)->isDefaultAxis);
    // The extra parentheses keep the macro from splitting the list at its comma.
    QCOMPARE(told, (QList<QAbstract3DAxis *>{ user, fallback }));
    QVERIFY(widget.axes().contains(fallback));
}

void tst_BarsWidget::seriesAndAxesListsAreTheGraphs()
{
    BarsWidget bars;
    Q3DBarsWidget &widget = *bars.widget;
    QBar3DSeries *first = bars.series;
    auto *second = new QBar3DSeries;
    // Index 0 puts the new series in front of the one BarsWidget made, which tells insertion from
    // appending.
    widget.insertSeries(0, second);
    QCOMPARE(widget.seriesList(), (QList<QBar3DSeries *>{ second, first }));
    QVERIFY(widget.hasSeries(second));
    widget.removeSeries(second);
    QCOMPARE(widget.seriesList(), QList<QBar3DSeries *>{ first });
    QVERIFY(!widget.hasSeries(second));
    // A removed series is the test's to delete again.
    delete second;

    QCOMPARE(widget.axes(), widget.graphBars()->axes());
    auto *spare = new QValue3DAxis;
    widget.addAxis(spare);
    QVERIFY(widget.axes().contains(spare));
    // The graph item, not the widget, becomes the parent. Releasing the axis clears the parent, so
    // the test deletes it.
    QCOMPARE(spare->parent(), widget.graphBars());
    widget.releaseAxis(spare);
    QVERIFY(!widget.axes().contains(spare));
    QCOMPARE(spare->parent(), nullptr);
    delete spare;
}

// The test class with Q_OBJECT is defined in a source file, so the moc output has to be included
// at its end.
QTEST_MAIN(tst_BarsWidget)
#include "tst_barswidget.moc"
