/*
 * Checks the base graph widget, mostly through a bars widget, against the graph item it hosts.
 * Calls and events go in at the widget, and the tests look at the item, the scene, the grabbed
 * pixels and the signals that come back out; some tests go the other way and act on the item to
 * see its signals arrive at the widget. Where rendering matters the widget is shown and frames are
 * awaited before pixels are read. One group uses a type name that gives no graph and expects quiet
 * defaults. Functions ending in _data supply the rows for the test of the same name.
 */
#include "widgettesting.h"

#include <q3dscene.h>
#include <q3dscene_p.h>
#include <qabstract3dgraphwidget.h>
#include <qcustom3ditem.h>

#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3dtexture_p.h>
#include <qquickgraphsbars.h>

#include <QtCore/qelapsedtimer.h>
#include <QtGui/qevent.h>
#include <QtGui/qpointingdevice.h>
#include <QtQuick/qquickitemgrabresult.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qmainwindow.h>

#include <algorithm>
#include <functional>

using WidgetTest::BarsWidget;
using Preset = QGraphs3D::CameraPreset;

namespace {

// A widget asked to host a QML type of any name.
class NamedGraphWidget : public QAbstract3DGraphWidget
{
public:
    // The using declaration below makes graphItem() callable from the test, which needs it to see
    // that no graph was made.
    explicit NamedGraphWidget(const QString &name) : QAbstract3DGraphWidget(name) { }
    using QAbstract3DGraphWidget::graphItem;
};

// Returns the graph as its base type, so the tests work on what the graph kinds have in common.
QQuickGraphsItem *graphOf(Q3DBarsWidget &widget)
{
    return widget.graphBars();
}

// Counts the events of one type that reach an object.
class EventCounter : public QObject
{
public:
    // Watches the target through an event filter, which sees events before the target handles
    // them.
    EventCounter(QObject *target, QEvent::Type type) : m_type(type)
    {
        target->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            ++count;
        // False lets the event travel on, so counting does not change what the target does.
        return false;
    }

private:
    QEvent::Type m_type;
};

// The textures of the graph's scene that show a Quick item: its labels.
QList<QQuick3DTexture *> itemTextures(QQuickGraphsItem *graph)
{
    // The search goes through the whole tree below the root node. Textures without a source item
    // are then dropped, as they show no label.
    QList<QQuick3DTexture *> textures = graph->rootNode()->findChildren<QQuick3DTexture *>();
    textures.removeIf([](QQuick3DTexture *texture) { return !texture->sourceItem(); });
    return textures;
}

using GraphAction = std::function<void(QQuickGraphsItem *)>;

} // namespace

// Needed for the std::function column of the signal table, and at global scope as the macro
// demands.
Q_DECLARE_METATYPE(GraphAction)

// What the widget adds to the graph it hosts: the graph made from its name,
// the forwarded signals and the widget's own rules for the camera target,
// frame rate, images, sizes and events.
class tst_GraphWidget : public QObject
{
    Q_OBJECT

private slots:
    // Creation.
    void graphThatCannotBeMadeIsReportedAndEveryCallIsSafe_data();
    void graphThatCannotBeMadeIsReportedAndEveryCallIsSafe();

    // Forwarding.
    void graphSignalsReachTheWidget_data();
    void graphSignalsReachTheWidget();
    void settersTellThePassedValueEveryTime();
    void cameraTargetIsClampedAndEndsAPreset_data();
    void cameraTargetIsClampedAndEndsAPreset();
    void wrappingTheXRotationLeavesTheRotation();
    void fpsReachesTheWidgetOnlyWhileMeasured();

    void customItemsGoToTheGraphAndAClickSelectsOne();

    // Drawing.
    void renderToImageGrabsAtTheGivenOrTheWidgetsSize_data();
    void renderToImageGrabsAtTheGivenOrTheWidgetsSize();
    void resizeGivesTheSceneTheWidgetsSize();
    void graphInsideAMainWindowDraws();
    void shownGraphMeasuresItsFramesPerSecond();
    void graphMovedToAnotherWindowDrawsThere_data();
    void graphMovedToAnotherWindowDrawsThere();

    // Input.
    void wheelZoomsAndIsPassedOnAsAWheelEvent_data();
    void wheelZoomsAndIsPassedOnAsAWheelEvent();
    void mouseMoveIsPassedOnOnce();
    void rightDragRotatesTheCamera();
    void eventsOnlyTheQuickWidgetForwardsReachItsScene_data();
    void eventsOnlyTheQuickWidgetForwardsReachItsScene();
};

// The second column is a regular expression. The first row allows other text before the engine's
// own error message; the second is anchored at both ends. Item is a valid QML type, so that row
// gets past loading and fails on the kind of object.
void tst_GraphWidget::graphThatCannotBeMadeIsReportedAndEveryCallIsSafe_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("warning");
    QTest::newRow("unknown type") << "NoSuchGraph3D"
                                  << "^QAbstract3DGraphWidget: cannot create the graph "
                                     "NoSuchGraph3D: .*NoSuchGraph3D is not a type";
    QTest::newRow("not a graph") << "Item"
                                 << "^QAbstract3DGraphWidget: Item is not a 3D graph$";
}

void tst_GraphWidget::graphThatCannotBeMadeIsReportedAndEveryCallIsSafe()
{
    QFETCH(QString, name);
    QFETCH(QString, warning);
    // Must come before the constructor, which prints the warning. A message announced here that
    // does not appear fails the test.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    NamedGraphWidget widget(name);
    QCOMPARE(widget.graphItem(), nullptr);
    QCOMPARE(widget.rootObject(), nullptr);

    // Attached after construction, the recorder hears just the calls that follow. Its empty list
    // below shows that setters without a graph emit nothing, even those that otherwise signal on
    // every call.
    PlotaraTest::SignalRecorder recorder(&widget);
    // The widget is the theme's parent and deletes it, whether or not addTheme takes it.
    auto *theme = new QGraphsTheme(&widget);
    widget.addTheme(theme);
    widget.setActiveTheme(theme);
    widget.setSelectionMode(QGraphs3D::SelectionFlag::Row);
    widget.setShadowQuality(QGraphs3D::ShadowQuality::High);
    widget.setMeasureFps(true);
    widget.setCameraTargetPosition(QVector3D(0.5f, 0.5f, 0.5f));
    widget.setCameraZoomLevel(200.0f);
    widget.setCameraPosition(10.0f, 20.0f);
    widget.doPicking(QPoint(10, 10));
    widget.clearSelection();
    widget.unsetDefaultInputHandler();
    QCOMPARE(recorder.names(), QList<QByteArray>());

    // Without a graph, getters answer with null, an empty list or -1, and the locale is the C
    // locale.
    QCOMPARE(widget.activeTheme(), nullptr);
    QCOMPARE(widget.themes(), QList<QGraphsTheme *>());
    QCOMPARE(widget.scene(), nullptr);
    QCOMPARE(widget.selectedLabelIndex(), -1);
    QCOMPARE(widget.currentFps(), -1);
    QCOMPARE(widget.locale(), QLocale::c());
    QVERIFY(!widget.hasSeries(nullptr));
    QCOMPARE(widget.renderToImage(), QSharedPointer<QQuickItemGrabResult>());
    // With no graph to take it over, the item stays the test's and can live on the stack.
    QCustom3DItem item;
    QCOMPARE(widget.addCustomItem(&item), qsizetype(-1));
    QCOMPARE(widget.customItems(), QList<QCustom3DItem *>());
    QCOMPARE(widget.selectedCustomItemIndex(), qsizetype(-1));
    QCOMPARE(widget.selectedCustomItem(), nullptr);

    // Shown, resized and given input, the empty widget stays quiet.
    widget.resize(200, 150);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.resize(240, 180);
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), QPointF(20, 20),
                     widget.mapToGlobal(QPointF(20, 20)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
    QWheelEvent turn(QPointF(20, 20), widget.mapToGlobal(QPointF(20, 20)), QPoint(),
                     QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &turn);
    // From the showing on, just these two names are counted; other signals of a shown widget would
    // not fail the test.
    QCOMPARE(recorder.names().count("mouseMove"), 0);
    QCOMPARE(recorder.names().count("wheel"), 0);
}

// A row pairs an action on the graph with the one signal the widget must then emit. Each value has
// to differ from what a fresh graph holds, because a setter that signals only on change would
// otherwise stay silent.
void tst_GraphWidget::graphSignalsReachTheWidget_data()
{
    QTest::addColumn<GraphAction>("action");
    QTest::addColumn<QByteArray>("signal");
    // The signal name serves as row name and expected value, so the two cannot drift apart.
    const auto row = [](const char *signal, GraphAction action) {
        QTest::newRow(signal) << action << QByteArray(signal);
    };
    row("zoomEnabledChanged", [](QQuickGraphsItem *g) { g->setZoomEnabled(false); });
    row("zoomAtTargetEnabledChanged", [](QQuickGraphsItem *g) { g->setZoomAtTargetEnabled(false); });
    row("rotationEnabledChanged", [](QQuickGraphsItem *g) { g->setRotationEnabled(false); });
    row("selectionEnabledChanged", [](QQuickGraphsItem *g) { g->setSelectionEnabled(false); });
    row("msaaSamplesChanged", [](QQuickGraphsItem *g) { g->setMsaaSamples(2); });
    row("ambientLightStrengthChanged", [](QQuickGraphsItem *g) { g->setAmbientLightStrength(0.5f); });
    row("lightStrengthChanged", [](QQuickGraphsItem *g) { g->setLightStrength(3.0f); });
    row("shadowStrengthChanged", [](QQuickGraphsItem *g) { g->setShadowStrength(50.0f); });
    row("lightColorChanged", [](QQuickGraphsItem *g) { g->setLightColor(Qt::yellow); });
    row("shaderGridEnabledChanged", [](QQuickGraphsItem *g) { g->setShaderGridEnabled(true); });
    // Emitted by hand, which tests the forwarding alone, without a click on a label.
    row("selectedElementChanged", [](QQuickGraphsItem *g) {
        emit g->selectedElementChanged(QGraphs3D::ElementType::AxisXLabel);
    });
    // The query point is the middle of the graph, (160, 120) at the size the test shows. The
    // answer need not be there when the call returns, which is one reason the test polls.
    row("queriedGraphPositionChanged", [](QQuickGraphsItem *g) {
        g->scene()->setGraphPositionQuery(QPoint(int(g->width() / 2), int(g->height() / 2)));
    });
    row("measureFpsChanged", [](QQuickGraphsItem *g) { g->setMeasureFps(true); });
    row("orthoProjectionChanged", [](QQuickGraphsItem *g) { g->setOrthoProjection(true); });
    row("aspectRatioChanged", [](QQuickGraphsItem *g) { g->setAspectRatio(3.0); });
    row("optimizationHintChanged", [](QQuickGraphsItem *g) {
        g->setOptimizationHint(QGraphs3D::OptimizationHint::Legacy);
    });
    row("radialLabelOffsetChanged", [](QQuickGraphsItem *g) { g->setRadialLabelOffset(0.5f); });
    row("horizontalAspectRatioChanged", [](QQuickGraphsItem *g) { g->setHorizontalAspectRatio(1.5); });
    row("localeChanged", [](QQuickGraphsItem *g) { g->setLocale(QLocale(QLocale::Finnish)); });
    row("marginChanged", [](QQuickGraphsItem *g) { g->setMargin(0.5); });
    row("cameraPresetChanged", [](QQuickGraphsItem *g) { g->setCameraPreset(Preset::Behind); });
    row("cameraXRotationChanged", [](QQuickGraphsItem *g) { g->setCameraXRotation(45.0f); });
    row("cameraYRotationChanged", [](QQuickGraphsItem *g) { g->setCameraYRotation(45.0f); });
    row("cameraZoomLevelChanged", [](QQuickGraphsItem *g) { g->setCameraZoomLevel(150.0f); });
    row("minCameraZoomLevelChanged", [](QQuickGraphsItem *g) { g->setMinCameraZoomLevel(20.0f); });
    row("maxCameraZoomLevelChanged", [](QQuickGraphsItem *g) { g->setMaxCameraZoomLevel(400.0f); });
    row("wrapCameraXRotationChanged", [](QQuickGraphsItem *g) { g->setWrapCameraXRotation(false); });
    row("wrapCameraYRotationChanged", [](QQuickGraphsItem *g) { g->setWrapCameraYRotation(true); });
    row("minCameraXRotationChanged", [](QQuickGraphsItem *g) { g->setMinCameraXRotation(-90.0f); });
    row("maxCameraXRotationChanged", [](QQuickGraphsItem *g) { g->setMaxCameraXRotation(90.0f); });
    row("minCameraYRotationChanged", [](QQuickGraphsItem *g) { g->setMinCameraYRotation(10.0f); });
    row("maxCameraYRotationChanged", [](QQuickGraphsItem *g) { g->setMaxCameraYRotation(80.0f); });
    row("cameraTargetPositionChanged", [](QQuickGraphsItem *g) {
        g->setCameraTargetPosition(QVector3D(0.5f, 0.0f, 0.0f));
    });
}

void tst_GraphWidget::graphSignalsReachTheWidget()
{
    QFETCH(GraphAction, action);
    QFETCH(QByteArray, signal);
    BarsWidget bars;
    QVERIFY(WidgetTest::show(*bars.widget, QSize(320, 240)));
    // Attached after the widget is shown, so signals from the first frames are not counted.
    PlotaraTest::SignalRecorder recorder(bars.widget.get());
    action(graphOf(*bars.widget));
    // Polls until the count is exactly one. A signal sent twice in a row goes past one and fails
    // at the timeout.
    QTRY_COMPARE(recorder.names().count(signal), 1);
}

// These three setters signal on each call, even when the value stays the same, unlike the camera
// target setter, which signals changes.
void tst_GraphWidget::settersTellThePassedValueEveryTime()
{
    BarsWidget bars;
    Q3DBarsWidget &widget = *bars.widget;
    QSignalSpy themes(&widget, &QAbstract3DGraphWidget::activeThemeChanged);
    QSignalSpy modes(&widget, &QAbstract3DGraphWidget::selectionModeChanged);
    QSignalSpy shadows(&widget, &QAbstract3DGraphWidget::shadowQualityChanged);
    auto *theme = new QGraphsTheme(&widget);
    widget.addTheme(theme);
    // Built as the flags type, so that it compares directly with the signal argument and the
    // getter.
    const auto mode = QGraphs3D::SelectionFlags(QGraphs3D::SelectionFlag::ItemAndRow);
    for (int i = 0; i < 2; ++i) {
        widget.setActiveTheme(theme);
        widget.setSelectionMode(mode);
        widget.setShadowQuality(QGraphs3D::ShadowQuality::SoftHigh);
    }
    // Two calls, two signals: this also shows that addTheme emitted no activeThemeChanged.
    QCOMPARE(themes.count(), 2);
    QCOMPARE(themes.at(1).at(0).value<QGraphsTheme *>(), theme);
    QCOMPARE(modes.count(), 2);
    QCOMPARE(modes.at(1).at(0).value<QGraphs3D::SelectionFlags>(), mode);
    QCOMPARE(shadows.count(), 2);
    QCOMPARE(shadows.at(1).at(0).value<QGraphs3D::ShadowQuality>(),
             QGraphs3D::ShadowQuality::SoftHigh);
    QCOMPARE(widget.activeTheme(), theme);
    // The theme was added once and activated twice, yet it is listed a single time.
    QCOMPARE(widget.themes().count(theme), 1);
    QCOMPARE(graphOf(widget)->selectionMode(), mode);
    QCOMPARE(widget.shadowQuality(), QGraphs3D::ShadowQuality::SoftHigh);
}

// Each component is limited to -1 to 1: (2, -3, 0.5) becomes (1, -1, 0.5). In the last row the
// target equals the one the preset already has, so the preset stays.
void tst_GraphWidget::cameraTargetIsClampedAndEndsAPreset_data()
{
    QTest::addColumn<Preset>("preset");
    QTest::addColumn<QVector3D>("target");
    QTest::addColumn<QVector3D>("expected");
    QTest::addColumn<Preset>("presetAfter");
    QTest::newRow("outside, clamped; preset ends")
            << Preset::FrontHigh << QVector3D(2, -3, 0.5f) << QVector3D(1, -1, 0.5f)
            << Preset::NoPreset;
    QTest::newRow("inside, no preset")
            << Preset::NoPreset << QVector3D(0.25f, -0.5f, 1) << QVector3D(0.25f, -0.5f, 1)
            << Preset::NoPreset;
    QTest::newRow("the preset's own target: nothing changes")
            << Preset::Left << QVector3D(0, 0, 0) << QVector3D(0, 0, 0) << Preset::Left;
}

void tst_GraphWidget::cameraTargetIsClampedAndEndsAPreset()
{
    QFETCH(Preset, preset);
    QFETCH(QVector3D, target);
    QFETCH(QVector3D, expected);
    QFETCH(Preset, presetAfter);
    BarsWidget bars;
    Q3DBarsWidget &widget = *bars.widget;
    widget.setCameraPreset(preset);
    // Created after the preset is set, so a target change made by the preset would not count.
    QSignalSpy targets(&widget, &QAbstract3DGraphWidget::cameraTargetPositionChanged);
    widget.setCameraTargetPosition(target);
    QCOMPARE(widget.cameraTargetPosition(), expected);
    QCOMPARE(widget.cameraPreset(), presetAfter);
    // A default vector is (0, 0, 0), the target the widget starts from. Rows that expect it see no
    // change and so no signal.
    QCOMPARE(targets.count(), expected == QVector3D() ? 0 : 1);
    // The same target again changes nothing.
    widget.setCameraTargetPosition(target);
    // The comparison has to use the clamped target. Comparing the raw (2, -3, 0.5) with the stored
    // (1, -1, 0.5) would signal a second time.
    QCOMPARE(targets.count(), expected == QVector3D() ? 0 : 1);
}

void tst_GraphWidget::wrappingTheXRotationLeavesTheRotation()
{
    BarsWidget bars;
    Q3DBarsWidget &widget = *bars.widget;
    // Wrapping is turned off first, so that turning it on later is a real change made while a
    // rotation is set.
    widget.setWrapCameraXRotation(false);
    widget.setCameraXRotation(170.0f);
    widget.setWrapCameraXRotation(true);
    QVERIFY(graphOf(widget)->wrapCameraXRotation());
    QCOMPARE(widget.cameraXRotation(), 170.0f);
    // Wrapping applies from the next rotation on.
    widget.setCameraXRotation(190.0f);
    // 190 lies 10 beyond the upper end of 180 and comes round to 190 - 360 = -170.
    QCOMPARE(widget.cameraXRotation(), -170.0f);
}

// The graph's signal is emitted by hand with a different number each time, so the test needs no
// drawing and can tell which emission got through.
void tst_GraphWidget::fpsReachesTheWidgetOnlyWhileMeasured()
{
    BarsWidget bars;
    Q3DBarsWidget &widget = *bars.widget;
    QQuickGraphsItem *graph = graphOf(widget);
    QSignalSpy fps(&widget, &QAbstract3DGraphWidget::currentFpsChanged);
    emit graph->currentFpsChanged(11);
    QCOMPARE(fps.count(), 0);
    // Turned on twice, passed on once.
    widget.setMeasureFps(true);
    // A second connection to the graph would deliver 12 twice and make the count below 2.
    widget.setMeasureFps(true);
    QVERIFY(graph->measureFps());
    emit graph->currentFpsChanged(12);
    QCOMPARE(fps.count(), 1);
    QCOMPARE(fps.at(0).at(0).toInt(), 12);
    widget.setMeasureFps(false);
    QVERIFY(!graph->measureFps());
    emit graph->currentFpsChanged(13);
    // Still one: turning the measurement off must cut the forwarding as well as the graph's own
    // measuring.
    QCOMPARE(fps.count(), 1);
}

void tst_GraphWidget::customItemsGoToTheGraphAndAClickSelectsOne()
{
    BarsWidget bars;
    Q3DBarsWidget &widget = *bars.widget;
    QQuickGraphsItem *graph = graphOf(widget);
    // A small box at the middle of the graph box, inside the bar.
    auto *item = new QCustom3DItem(QStringLiteral(":/defaultMeshes/barMeshFull"),
                                   QVector3D(0.0f, 0.0f, 0.0f), QVector3D(0.1f, 0.1f, 0.1f),
                                   QQuaternion(), QImage());
    // Absolute positions are in the coordinates of the graph box, so the item does not depend on
    // the axis ranges.
    item->setPositionAbsolute(true);
    auto *spare = new QCustom3DItem;
    // The result is the item's index in the list, here 0 and then 1.
    QCOMPARE(widget.addCustomItem(item), qsizetype(0));
    QCOMPARE(widget.addCustomItem(spare), qsizetype(1));
    QCOMPARE(widget.customItems(), graph->customItems());
    QCOMPARE(widget.customItems().count(), 2);
    // Releasing hands the item back without deleting it, so the test deletes it. Deleting it while
    // the graph still listed it would leave a dangling pointer there.
    widget.releaseCustomItem(spare);
    QCOMPARE(widget.customItems(), QList<QCustom3DItem *>{ item });
    delete spare;

    QVERIFY(WidgetTest::show(widget, QSize(320, 240), 3));
    QSignalSpy elements(&widget, &QAbstract3DGraphWidget::selectedElementChanged);
    // Clicked once the renderer's scene holds the item.
    const auto itemUnderTheMiddle = [graph] {
        // (160, 120) is the middle of the 320 x 240 widget. All hits along the ray are needed,
        // because the item sits inside the bar and the bar's surface is hit as well.
        const QList<QQuick3DPickResult> hits = graph->pickAll(160, 120);
        return std::any_of(hits.cbegin(), hits.cend(), [](const QQuick3DPickResult &hit) {
            return hit.objectHit() && hit.objectHit()->objectName() == QLatin1String("CustomItem");
        });
    };
    QTRY_VERIFY(itemUnderTheMiddle());
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(160, 120));
    // The element is read after polling, since picking may finish later than the click.
    QTRY_COMPARE(widget.selectedElement(), QGraphs3D::ElementType::CustomItem);
    // The first signal must already name the custom item, so the selection does not pass through
    // another element on its way.
    QCOMPARE(elements.first().at(0).value<QGraphs3D::ElementType>(),
             QGraphs3D::ElementType::CustomItem);
    QCOMPARE(widget.selectedCustomItemIndex(), qsizetype(0));
    QCOMPARE(widget.selectedCustomItem(), item);
    // Nothing else is selected with it.
    QCOMPARE(bars.series->selectedBar(), QBar3DSeries::invalidSelectionPosition());

    // Found by the position it was created with. The selection goes with the item, and the local
    // pointer is not used after this.
    widget.removeCustomItemAt(QVector3D(0.0f, 0.0f, 0.0f));
    QVERIFY(widget.customItems().isEmpty());
    QCOMPARE(widget.selectedCustomItemIndex(), qsizetype(-1));
    QCOMPARE(widget.selectedCustomItem(), nullptr);
}

// A size without area in either direction falls back to the widget's size. QSize() is (-1, -1), so
// the default row and the negative row take the same way.
void tst_GraphWidget::renderToImageGrabsAtTheGivenOrTheWidgetsSize_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected");
    const QSize widgetSize(320, 240);
    QTest::newRow("default") << QSize() << widgetSize;
    QTest::newRow("no width") << QSize(0, 100) << widgetSize;
    QTest::newRow("no height") << QSize(100, 0) << widgetSize;
    QTest::newRow("negative") << QSize(-4, -4) << widgetSize;
    QTest::newRow("given") << QSize(160, 100) << QSize(160, 100);
}

void tst_GraphWidget::renderToImageGrabsAtTheGivenOrTheWidgetsSize()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);
    BarsWidget bars;
    QVERIFY(WidgetTest::show(*bars.widget, QSize(320, 240)));
    const QSharedPointer<QQuickItemGrabResult> result = bars.widget->renderToImage(requested);
    QVERIFY(result);
    // The grab finishes later, in the event loop. The spy is connected before control returns
    // there, so the ready signal cannot be missed.
    QSignalSpy ready(result.data(), &QQuickItemGrabResult::ready);
    QVERIFY(ready.wait());
    const QImage image = result->image();
    // Compared as plain pixels, without the device pixel ratio that the widget grabs in other
    // tests are multiplied by.
    QCOMPARE(image.size(), expected);
    QVERIFY2(WidgetTest::reddish(image.pixelColor(image.width() / 2, image.height() / 2)),
             PlotaraTest::colorName(image.pixelColor(image.width() / 2, image.height() / 2)));
    // The corner shows that the image holds a bar on a background and is not filled with red.
    QVERIFY(!WidgetTest::reddish(image.pixelColor(2, 2)));
}

void tst_GraphWidget::resizeGivesTheSceneTheWidgetsSize()
{
    BarsWidget bars;
    Q3DBarsWidget &widget = *bars.widget;
    QVERIFY(WidgetTest::show(widget, QSize(300, 200)));
    widget.resize(420, 260);
    Q3DScene *scene = widget.scene();
    // The viewport, the scene's window size and the item's size are read straight after the
    // resize, with no event loop between. They must therefore be updated within the resize itself,
    // or picking would use old coordinates.
    QCOMPARE(scene->viewport(), QRect(0, 0, 420, 260));
    QCOMPARE(Q3DScenePrivate::get(scene)->windowSize, QSize(420, 260));
    QCOMPARE(graphOf(widget)->size(), QSizeF(420, 260));
    const QImage frame = WidgetTest::grab(widget);
    QCOMPARE(frame.size(), QSize(420, 260) * widget.devicePixelRatio());
    QVERIFY(WidgetTest::reddish(PlotaraTest::pixelColor(frame, QPointF(210, 130))));
}

// Covers a widget that gets its window by being placed in one, instead of being a window itself.
void tst_GraphWidget::graphInsideAMainWindowDraws()
{
    // The widget is made without a parent and placed in a window before it
    // is shown, as widget programs do.
    BarsWidget bars;
    QMainWindow window;
    // The main window takes ownership of its central widget. release() gives up the helper's
    // pointer, or the widget would be deleted twice.
    window.setCentralWidget(bars.widget.release());
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *widget = static_cast<Q3DBarsWidget *>(window.centralWidget());
    // An exposed main window does not yet mean that the graph inside it has drawn, so frames are
    // awaited separately.
    QVERIFY(WidgetTest::waitForFrames(*widget, 2));
    QVERIFY(PlotaraTest::hasHardwareRenderer(widget->quickWindow()));
    const QImage frame = widget->grabFramebuffer();
    // The main window's layout decides the widget's size, so the middle is computed from the
    // actual size.
    const QPointF middle(widget->width() / 2.0, widget->height() / 2.0);
    QVERIFY2(WidgetTest::reddish(PlotaraTest::pixelColor(frame, middle)),
             PlotaraTest::colorName(PlotaraTest::pixelColor(frame, middle)));
}

void tst_GraphWidget::shownGraphMeasuresItsFramesPerSecond()
{
    BarsWidget bars;
    Q3DBarsWidget &widget = *bars.widget;
    QVERIFY(WidgetTest::show(widget, QSize(200, 160)));
    // -1 stands for no measurement yet.
    QCOMPARE(widget.currentFps(), -1);
    QSignalSpy fps(&widget, &QAbstract3DGraphWidget::currentFpsChanged);
    widget.setMeasureFps(true);
    // Nothing else changes: measuring keeps the graph drawing.
    QTRY_VERIFY_WITH_TIMEOUT(widget.currentFps() > 0, 5000);
    QVERIFY(!fps.isEmpty());
    // The getter and the last signal must agree. Both are read without running events in between,
    // so no newer value can slip in.
    QCOMPARE(fps.last().at(0).toInt(), widget.currentFps());

    // Off, the widget no longer follows, however long the graph draws.
    widget.setMeasureFps(false);
    // Cleared after the switch-off, so just signals that come later count.
    fps.clear();
    QElapsedTimer drawing;
    drawing.start();
    // Each pass changes the zoom and waits for a frame, which keeps the graph drawing for 1.5
    // seconds. The loop ends by time, not by a number of frames.
    for (float zoom = 101.0f; drawing.elapsed() < 1500; zoom += 1.0f) {
        widget.setCameraZoomLevel(zoom);
        QVERIFY(WidgetTest::waitForFrames(widget));
    }
    QCOMPARE(fps.size(), 0);
}

void tst_GraphWidget::graphMovedToAnotherWindowDrawsThere_data()
{
    QTest::addColumn<bool>("fromTopLevel");
    QTest::newRow("from a window of its own") << true;
    QTest::newRow("from another window") << false;
}

void tst_GraphWidget::graphMovedToAnotherWindowDrawsThere()
{
    // Moved to another top-level window, the widget draws with that
    // window's graphics resources: the graph, and its label textures made
    // anew from their items.
    QFETCH(bool, fromTopLevel);
    BarsWidget bars;
    Q3DBarsWidget *widget = bars.widget.get();
    // Stays hidden and unused in the row that starts from a window of its own.
    QWidget first;
    if (fromTopLevel) {
        QVERIFY(WidgetTest::show(*widget, QSize(240, 200)));
    } else {
        widget->setParent(&first);
        // Releasing comes after setParent, so the widget has an owner at each moment.
        bars.widget.release(); // the window owns it now
        widget->setGeometry(0, 0, 240, 200);
        first.resize(240, 200);
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        QVERIFY(WidgetTest::waitForFrames(*widget, 2));
    }
    const QList<QQuick3DTexture *> labelTextures = itemTextures(widget->graphBars());
    // An empty list would make the comparison after the move pass without showing anything.
    QVERIFY(!labelTextures.isEmpty());

    QWidget second;
    second.resize(300, 240);
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    // Changing the parent hides a widget, which is why show() is called again below. The new
    // parent also becomes the owner.
    widget->setParent(&second);
    // In the row that started inside another window the pointer was released already; a second
    // release just returns null.
    bars.widget.release();
    widget->setGeometry(20, 10, 240, 200);
    widget->show();
    QVERIFY(WidgetTest::waitForFrames(*widget, 3));
    const QImage frame = WidgetTest::grab(*widget);
    // The grab is of the widget alone, so its offset (20, 10) in the window plays no part.
    QCOMPARE(frame.size(), QSize(240, 200) * widget->devicePixelRatio());
    const QPointF middle(widget->width() / 2.0, widget->height() / 2.0);
    QVERIFY2(WidgetTest::reddish(PlotaraTest::pixelColor(frame, middle)),
             PlotaraTest::colorName(PlotaraTest::pixelColor(frame, middle)));
    // The label textures draw their items again.
    QCOMPARE(itemTextures(widget->graphBars()), labelTextures);
    // The graph still follows its changes in the new window.
    bars.series->setBaseColor(QColor(0x20, 0x20, 0xff));
    // Polls with a new grab each time, as the colour change needs another frame. Half of full blue
    // is enough, which leaves room for the lighting.
    QTRY_VERIFY(PlotaraTest::pixelColor(WidgetTest::grab(*widget), middle).blue() > 0x80);
}

// 120 units of angle change the zoom by 2 at this level: 100 + 2 = 102, and -240 gives 100 - 4 =
// 96. The second row also shows that the inverted flag is passed on without turning the direction
// round.
void tst_GraphWidget::wheelZoomsAndIsPassedOnAsAWheelEvent_data()
{
    QTest::addColumn<QPoint>("angleDelta");
    QTest::addColumn<QPoint>("pixelDelta");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<float>("zoom");
    QTest::newRow("in") << QPoint(0, 120) << QPoint() << Qt::KeyboardModifiers() << false << 102.0f;
    QTest::newRow("out, shift, inverted")
            << QPoint(0, -240) << QPoint(0, -12) << Qt::KeyboardModifiers(Qt::ShiftModifier)
            << true << 96.0f;
}

void tst_GraphWidget::wheelZoomsAndIsPassedOnAsAWheelEvent()
{
    QFETCH(QPoint, angleDelta);
    QFETCH(QPoint, pixelDelta);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, inverted);
    QFETCH(float, zoom);
    BarsWidget bars;
    Q3DBarsWidget &widget = *bars.widget;
    // A known starting level, from which the expected zoom of the rows is reckoned.
    widget.setCameraZoomLevel(100.0f);
    QVERIFY(WidgetTest::show(widget, QSize(320, 240)));

    // What a receiver sees of the event while it is delivered.
    int received = 0;
    QPointF position, globalPosition;
    QPoint angle, pixels;
    Qt::KeyboardModifiers receivedModifiers;
    bool receivedInverted = false;
    Qt::MouseEventSource source = Qt::MouseEventNotSynthesized;
    // The event is valid during the signal alone, so the lambda copies the values out instead of
    // keeping the pointer.
    connect(&widget, &QAbstract3DGraphWidget::wheel, this, [&](QWheelEvent *event) {
        ++received;
        position = event->position();
        globalPosition = event->globalPosition();
        angle = event->angleDelta();
        pixels = event->pixelDelta();
        receivedModifiers = event->modifiers();
        receivedInverted = event->inverted();
        source = event->source();
    });
    const QPointF at(100, 80);
    QWheelEvent turn(at, widget.mapToGlobal(at), pixelDelta, angleDelta, Qt::NoButton, modifiers,
                     Qt::NoScrollPhase, inverted);
    QApplication::sendEvent(&widget, &turn);
    QCOMPARE(received, 1);
    QCOMPARE(position, at);
    // The event that is passed on carries the widget position as its global position too, not the
    // screen position from mapToGlobal.
    QCOMPARE(globalPosition, at);
    QCOMPARE(angle, angleDelta);
    QCOMPARE(pixels, pixelDelta);
    QCOMPARE(receivedModifiers, modifiers);
    QCOMPARE(receivedInverted, inverted);
    // The variable started as not synthesized, so this value can come only from the event
    // received.
    QCOMPARE(source, Qt::MouseEventSynthesizedBySystem);
    QCOMPARE(widget.cameraZoomLevel(), zoom);
}

// Guards against one move being reported twice, once for each way an event could take through the
// widget and its Quick scene.
void tst_GraphWidget::mouseMoveIsPassedOnOnce()
{
    BarsWidget bars;
    Q3DBarsWidget &widget = *bars.widget;
    QVERIFY(WidgetTest::show(widget, QSize(320, 240)));
    QSignalSpy moves(&widget, &QAbstract3DGraphWidget::mouseMove);
    const QPointF at(40.6, 70.2);
    QMouseEvent move(QEvent::MouseMove, at, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
    QCOMPARE(moves.count(), 1);
    // Positions are rounded, not cut off: (40.6, 70.2) becomes (41, 70), where truncation would
    // give (40, 70).
    QCOMPARE(moves.at(0).at(0).toPoint(), QPoint(41, 70));
}

void tst_GraphWidget::rightDragRotatesTheCamera()
{
    BarsWidget bars;
    Q3DBarsWidget &widget = *bars.widget;
    QVERIFY(WidgetTest::show(widget, QSize(320, 240)));
    QSignalSpy drags(&widget, &QAbstract3DGraphWidget::dragged);
    // The comparison at the end is relative to this value, so the starting rotation does not
    // matter.
    const float rotation = widget.cameraXRotation();
    QPoint at(100, 100);
    QTest::mousePress(&widget, Qt::RightButton, {}, at);
    for (int i = 0; i < 10; ++i) {
        at += QPoint(10, 0);
        // A move has no button of its own; the held right button goes into the buttons argument,
        // which marks the move as a drag.
        QMouseEvent move(QEvent::MouseMove, at, at, widget.mapToGlobal(at), Qt::NoButton,
                         Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &move);
    }
    QTest::mouseRelease(&widget, Qt::RightButton, {}, at);
    QVERIFY(!drags.isEmpty());
    // Ten steps of 10 pixels move the pointer 100 to the right. The bound of 5 asks for a clear
    // turn in the positive direction without fixing the exact speed.
    QVERIFY2(widget.cameraXRotation() > rotation + 5.0f, QByteArray::number(widget.cameraXRotation()));
}

void tst_GraphWidget::eventsOnlyTheQuickWidgetForwardsReachItsScene_data()
{
    QTest::addColumn<QEvent::Type>("type");
    QTest::newRow("shortcut override") << QEvent::ShortcutOverride;
    QTest::newRow("focus about to change") << QEvent::FocusAboutToChange;
    QTest::newRow("enter") << QEvent::Enter;
}

void tst_GraphWidget::eventsOnlyTheQuickWidgetForwardsReachItsScene()
{
    QFETCH(QEvent::Type, type);
    BarsWidget bars;
    Q3DBarsWidget &widget = *bars.widget;
    QVERIFY(WidgetTest::show(widget, QSize(320, 240)));
    // The filter sits on the widget's internal Quick window, so it counts what arrives there and
    // not what the widget itself receives.
    EventCounter counter(widget.quickWindow(), type);
    std::unique_ptr<QEvent> event;
    // The event object must be of the class that belongs to its type, since handlers cast by type.
    // A new row needs its own case unless it is an enter event.
    switch (type) {
    case QEvent::ShortcutOverride:
        event = std::make_unique<QKeyEvent>(type, Qt::Key_A, Qt::NoModifier);
        break;
    case QEvent::FocusAboutToChange:
        event = std::make_unique<QFocusEvent>(type);
        break;
    default:
        event = std::make_unique<QEnterEvent>(QPointF(10, 10), QPointF(10, 10),
                                              widget.mapToGlobal(QPointF(10, 10)));
        break;
    }
    QApplication::sendEvent(&widget, event.get());
    // Exactly one: the event is neither dropped on the way nor forwarded a second time.
    QCOMPARE(counter.count, 1);
}

// The moc output is included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_GraphWidget)
#include "tst_graphwidget.moc"
