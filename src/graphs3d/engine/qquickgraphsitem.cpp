// The 3D graph item's properties and life cycle: construction, completion,
// the window it draws in, its properties and the change bookkeeping that
// records them for the synchronisation. The other roles live beside it:
// qquickgraphsitem_camera.cpp (camera and input properties), _models.cpp
// (axes, themes, series), _scene.cpp (building the scene), _sync.cpp (the
// synchronisation) and _picking.cpp.

#include "qquickgraphsitem.h"
#include "qquickgraphsitem_p.h"
#include "q3dscene.h"
#include "q3dscene_p.h"

#include <qgraphsinputhandler_p.h>

#include <plotarachange_p.h>
#include <qabstract3dseries.h>
#include <qcustom3ditem.h>
#include <qgraphstheme.h>
#include <qvalue3daxis.h>

#include <QtQuick/qquickwindow.h>
#include <QtQuick3D/private/qquick3dobject_p.h>
#include <QtQuick3D/private/qquick3drepeater_p.h>
#include <QtQuick3D/private/qquick3dscenemanager_p.h>
#include <QtQuick3D/private/qquick3dsceneenvironment_p.h>

using AxisOrientation = QAbstract3DAxis::AxisOrientation;
using Change = QQuickGraphsItemChange;

QQuickGraphsItemPrivate::QQuickGraphsItemPrivate() = default;
QQuickGraphsItemPrivate::~QQuickGraphsItemPrivate() = default;

QQuickGraphsItem::QQuickGraphsItem(QQuickItem *parent)
    : QQuickGraphsItem(*new QQuickGraphsItemPrivate, parent)
{ }

// Derived graphs pass in their own private object here. Its q_ptr is set first, because the
// helpers called further down reach the graph through it.
QQuickGraphsItem::QQuickGraphsItem(QQuickGraphsItemPrivate &dd, QQuickItem *parent)
    : QQuick3DViewport(parent)
    , graphsD(&dd)
{
    Q_D(QQuickGraphsItem);
    d->q_ptr = this;
    d->scene = new Q3DScene(this);
    connect(d->scene, &Q3DScene::needRender, this, &QQuickGraphsItem::emitNeedRender);
    // A position query is answered at once, while the setter of the scene is still running. The
    // result is announced only when it differs from the last one, so two positions with the same
    // result give one signal.
    connect(d->scene, &Q3DScene::graphPositionQueryChanged, this, [this](QPoint position) {
        Q_D(QQuickGraphsItem);
        const QVector3D queried = graphPositionAt(position);
        if (Plotara::assignIfChanged(d->queriedGraphPosition, queried))
            emit queriedGraphPositionChanged(queried);
    });
    connect(d->scene, &Q3DScene::primarySubViewportChanged, this,
            &QQuickGraphsItem::handlePrimarySubViewportChanged);
    connect(d->scene, &Q3DScene::secondarySubViewportChanged, this,
            &QQuickGraphsItem::handleSecondarySubViewportChanged);
    connect(d->scene, &Q3DScene::secondarySubviewOnTopChanged, this,
            &QQuickGraphsItem::handleSecondarySubviewOnTopChanged);
    // The connection above reports later changes only, so the start value is copied by hand.
    d->secondarySubviewOnTop = d->scene->isSecondarySubviewOnTop();
    setTheme(d->ensureDefaultTheme());
    for (AxisOrientation orientation :
         { AxisOrientation::X, AxisOrientation::Y, AxisOrientation::Z })
        d->setAxis(orientation, nullptr);

    // The clear colour is transparent so that whatever lies behind the item shows through where
    // the graph draws nothing.
    QQuick3DSceneEnvironment *sceneEnvironment = environment();
    sceneEnvironment->setBackgroundMode(QQuick3DSceneEnvironment::Color);
    sceneEnvironment->setClearColor(Qt::transparent);
    setFlag(ItemHasContents);
    setRenderMode(QQuick3DViewport::Offscreen);
    // Calls the helper directly, as setMsaaSamples() refuses to work outside the Indirect mode and
    // skips a count that is already stored, while the environment must be set up here in any case.
    d->applySamples(4);
    setAcceptTouchEvents(true);

    // A graph made with new in C++ is complete from the start and is never
    // told (QML calls componentComplete() on the graphs it makes): once the
    // derived graph is constructed, it completes itself when it has a window.
    QMetaObject::invokeMethod(this, &QQuickGraphsItem::completeMadeInCode, Qt::QueuedConnection);

    // The handler gets the current size and then follows each side of the item. Its gesture
    // signals are not connected until componentComplete(), when the scene they act on has been
    // built.
    d->inputHandler = new QGraphsInputHandler(this);
    d->inputHandler->setSize(size());
    connect(this, &QQuickItem::widthChanged, d->inputHandler,
            [this] { d_func()->inputHandler->setWidth(width()); });
    connect(this, &QQuickItem::heightChanged, d->inputHandler,
            [this] { d_func()->inputHandler->setHeight(height()); });
}

QQuickGraphsItem::~QQuickGraphsItem()
{
    Q_D(QQuickGraphsItem);
    // Axes, themes and series, children of the graph or not, outlive this
    // destructor; none of their signals may reach the graph from here on.
    for (QAbstract3DAxis *axis : std::as_const(d->attachedAxes))
        disconnect(axis, nullptr, this, nullptr);
    for (QGraphsTheme *theme : std::as_const(d->themes))
        disconnect(theme, nullptr, this, nullptr);
    for (QAbstract3DSeries *series : std::as_const(d->seriesList))
        disconnect(series, nullptr, this, nullptr);
    // The scene is a child of the graph and is deleted by QObject only after this destructor has
    // run, so it too could still emit into a half-destroyed graph.
    disconnect(d->scene, nullptr, this, nullptr);
    for (QCustom3DItem *item : std::as_const(d->customItems))
        disconnect(item, nullptr, this, nullptr);
    for (QQuickGraphsVolume &record : d->volumes)
        d->deleteVolumeRecord(record);
    d->volumes.clear();
    for (const QMetaObject::Connection &connection : d->windowConnections)
        disconnect(connection);
    // The slice view goes with the graph, before the scene it shows.
    disconnect(d->sliceParentWidth);
    // Both size connections of the slice view are cut before the view is deleted, and the record
    // is reset so that no pointer to it remains.
    disconnect(d->sliceParentHeight);
    delete d->slice.view;
    d->slice = {};
    // A model of 0 makes a repeater drop the objects it has created. Entries can be null and are
    // skipped.
    for (QQuick3DRepeater *repeater : d->repeaters) {
        if (repeater)
            repeater->setModel(0);
    }
}

// Reached from QML or from completeMadeInCode(). It must run once per graph, as a second run would
// connect each gesture twice. The flag is set before the last call, since emitNeedRender()
// schedules a polish only for a completed graph.
void QQuickGraphsItem::componentComplete()
{
    Q_D(QQuickGraphsItem);
    QQuick3DViewport::componentComplete();
    d->componentCompleted = true;
    d->buildScene();

    QGraphsInputHandler *handler = d->inputHandler;
    connect(handler, &QGraphsInputHandler::tapped, this, &QQuickGraphsItem::tapped);
    connect(handler, &QGraphsInputHandler::doubleTapped, this, &QQuickGraphsItem::doubleTapped);
    connect(handler, &QGraphsInputHandler::longPressed, this, &QQuickGraphsItem::longPressed);
    connect(handler, &QGraphsInputHandler::dragged, this, &QQuickGraphsItem::dragged);
    connect(handler, &QGraphsInputHandler::wheel, this, &QQuickGraphsItem::wheel);
    connect(handler, &QGraphsInputHandler::pinch, this, &QQuickGraphsItem::pinch);
    emitNeedRender();
}

// Runs queued from the constructor and again when the item enters a window, so it must bear
// repeated calls. Without a window it does nothing and leaves the work to the later call.
void QQuickGraphsItem::completeMadeInCode()
{
    QQuickWindow *current = window();
    if (!current)
        return;
    // Made with a parent item in a window, the viewport had its window
    // before it listened for it: its scene is told now.
    QQuick3DSceneManager *manager = QQuick3DObjectPrivate::get(rootNode())->sceneManager;
    if (manager && manager->window() != current)
        manager->setWindow(current);
    // isComponentComplete() is false while QML is still creating the item, and QML then makes the
    // call itself. The graph's own flag keeps a second call out.
    if (!d_func()->componentCompleted && isComponentComplete())
        componentComplete();
}

// Each polish step calls buildScene(), as componentComplete() has done before, so that function
// has to cope with a scene that is already built.
void QQuickGraphsItem::updatePolish()
{
    Q_D(QQuickGraphsItem);
    QQuick3DViewport::updatePolish();
    // The scene is brought up to date here, on the GUI thread, before the
    // window synchronises it: label texts and material properties drive QML
    // bindings and Quick items, which must not run on the render thread.
    d->buildScene();
    d->ensureBackgroundMaterial();
    // While this is set, emitNeedRender() queues its polish request instead of making it at once,
    // so a change made by synchData() gets a polish step of its own after this one.
    d->synchronizing = true;
    synchData();
    d->synchronizing = false;
}

// The window is dealt with first, since the parameters below are read from it. They are updated
// for other kinds of change as well: a new device pixel ratio, for example, also arrives here.
void QQuickGraphsItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuick3DViewport::itemChange(change, value);
    // The viewport does not announce window changes of subclasses in Qt 6.4.
    if (change == ItemSceneChange) {
        handleWindowChanged();
        if (value.window)
            completeMadeInCode();
    }
    updateWindowParameters();
}

// The scene's viewport is derived from the item's size and position, so it is computed anew before
// the frame is requested.
void QQuickGraphsItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuick3DViewport::geometryChange(newGeometry, oldGeometry);
    updateWindowParameters();
    emitNeedRender();
}

void QQuickGraphsItem::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMove(event->position().toPoint());
    QQuick3DViewport::mouseMoveEvent(event);
}

// Moves the graph's connections from the old window to the new one. The old ones are cut even when
// there is no new window, or needRender() would go on updating a window the graph has left.
void QQuickGraphsItem::handleWindowChanged()
{
    Q_D(QQuickGraphsItem);
    QQuickWindow *current = window();
    if (current == d->window)
        return;
    for (const QMetaObject::Connection &connection : d->windowConnections)
        disconnect(connection);
    d->window = current;
    if (!current)
        return;
    d->windowConnections[0] =
            connect(this, &QQuickGraphsItem::needRender, current, &QQuickWindow::update);
    // The signal comes from the QObject destructor, when the window part of the object is already
    // gone. The slot therefore only cuts the connections and forgets the pointer.
    d->windowConnections[1] = connect(current, &QObject::destroyed, this, [this] {
        Q_D(QQuickGraphsItem);
        for (const QMetaObject::Connection &connection : d->windowConnections)
            disconnect(connection);
        d->window = nullptr;
    });
    // A surface format without a set sample count reports -1, which becomes 0 here.
    const int windowSamples = qMax(0, current->format().samples());
    if (d->renderingMode == QGraphs3D::RenderingMode::DirectToBackground) {
        setAntialiasing(windowSamples > 0);
        // Stores the new count and compares the old one in a single step. A move from a window
        // with 4 samples to another with 4 emits nothing.
        if (std::exchange(d->windowSamples, windowSamples) != windowSamples)
            emit msaaSamplesChanged(windowSamples);
    } else {
        // In the Indirect mode msaaSamples() reports the graph's own count, so the window's count
        // is only remembered and nothing is announced.
        d->windowSamples = windowSamples;
    }
    updateWindowParameters();
    emitNeedRender();
}

// Brings pixel ratio, window size and viewport of the scene in line with the window. It is called
// after changes of window, geometry and rendering mode, and compares before it sets, so that an
// unchanged value requests no frame.
void QQuickGraphsItem::updateWindowParameters()
{
    Q_D(QQuickGraphsItem);
    QQuickWindow *current = window();
    if (!current)
        return;
    Q3DScenePrivate *sceneD = Q3DScenePrivate::get(d->scene);
    const float ratio = float(current->effectiveDevicePixelRatio());
    if (d->scene->devicePixelRatio() != ratio) {
        d->scene->setDevicePixelRatio(ratio);
        current->update();
    }
    const bool indirect = d->renderingMode == QGraphs3D::RenderingMode::Indirect;
    // In the Indirect mode the graph draws into a surface of its own, so the item's size stands in
    // for the window's.
    const QSize windowSize = indirect ? size().toSize() : current->size();
    if (sceneD->windowSize != windowSize) {
        sceneD->setWindowSize(windowSize);
        current->update();
    }
    // An item of 400 x 300 at (50, 20) in the window gets the viewport (0, 0, 400, 300) in the
    // Indirect mode and (50, 20, 400, 300) otherwise. While the item has no width or height, the
    // scene refuses the rectangle and keeps its last viewport.
    if (indirect) {
        sceneD->setViewport(QRect(0, 0, int(width()), int(height())));
    } else {
        const QPointF topLeft = mapToScene(QPointF(0.0, 0.0));
        sceneD->setViewport(QRect(topLeft.toPoint(), size().toSize()));
    }
}

// Change bookkeeping

void QQuickGraphsItemPrivate::raise(QQuickGraphsItemChanges change)
{
    // Flags are added to those already waiting, so several changes before the next synchronisation
    // are handled together.
    changes.graph |= change;
    q_func()->emitNeedRender();
}

void QQuickGraphsItemPrivate::raiseTheme(QGraphsThemeDirtyBitField values)
{
    // Theme values have a bit field of their own, apart from the graph's changes.
    themeChanges |= values;
    q_func()->emitNeedRender();
}

void QQuickGraphsItem::markDataDirty()
{
    d_func()->raise(Change::Data);
}

void QQuickGraphsItem::markSeriesVisualsDirty()
{
    d_func()->raise(Change::SeriesVisuals);
}

// Before completion no polish is requested; the flags wait, and componentComplete() ends with a
// call to this method.
void QQuickGraphsItem::emitNeedRender()
{
    Q_D(QQuickGraphsItem);
    // The synchronisation runs in the polish step. A change made while it
    // runs is taken up by the next one.
    if (d->componentCompleted) {
        // A polish requested from within the polish step is deferred to the event loop, so that it
        // starts a new step rather than falling into the running one.
        if (d->synchronizing)
            QMetaObject::invokeMethod(this, &QQuickItem::polish, Qt::QueuedConnection);
        else
            polish();
    }
    // Only the first request emits the signal until the pending mark is cleared. The polish
    // request stands before this test on purpose: changes made before completion may have set the
    // mark already, and the first polish must still be scheduled.
    if (d->renderPending)
        return;
    d->renderPending = true;
    emit needRender();
}

// Properties

Q3DScene *QQuickGraphsItem::scene() const
{
    return d_func()->scene;
}

// The class has a scene() of its own that returns the Q3DScene, so the viewport's root node has to
// be fetched with a qualified call.
QQuick3DNode *QQuickGraphsItem::rootNode() const
{
    return QQuick3DViewport::scene();
}

QGraphs3D::OptimizationHint QQuickGraphsItem::optimizationHint() const
{
    return d_func()->optimizationHint;
}

void QQuickGraphsItem::setOptimizationHint(QGraphs3D::OptimizationHint hint)
{
    Q_D(QQuickGraphsItem);
    if (!Plotara::assignIfChanged(d->optimizationHint, hint))
        return;
    markDataDirty();
    handleOptimizationHintChange(hint);
    emit optimizationHintChanged(hint);
}

QLocale QQuickGraphsItem::locale() const
{
    return d_func()->locale;
}

// Only value axes have a formatter that takes a locale; other attached axes fail the cast and are
// left alone.
void QQuickGraphsItem::setLocale(const QLocale &locale)
{
    Q_D(QQuickGraphsItem);
    if (!Plotara::assignIfChanged(d->locale, locale))
        return;
    for (QAbstract3DAxis *axis : std::as_const(d->attachedAxes)) {
        if (auto *valueAxis = qobject_cast<QValue3DAxis *>(axis))
            valueAxis->formatter()->setLocale(locale);
    }
    emit localeChanged(locale);
}

// Ignores the hint: setOptimizationHint() has already marked the data dirty before it calls this.
void QQuickGraphsItem::handleOptimizationHintChange(QGraphs3D::OptimizationHint hint)
{
    Q_UNUSED(hint);
}

bool QQuickGraphsItem::isSlicingActive() const
{
    return d_func()->scene->isSlicingActive();
}

// The scene holds the state. It ignores an equal value and otherwise asks for a frame through its
// needRender() signal, so nothing is raised here.
void QQuickGraphsItem::setSlicingActive(bool isSlicing)
{
    d_func()->scene->setSlicingActive(isSlicing);
}

int QQuickGraphsItem::horizontalFlipFactor() const
{
    return d_func()->horizontalFlipFactor;
}

void QQuickGraphsItem::setHorizontalFlipFactor(int factor)
{
    Q_D(QQuickGraphsItem);
    if (Plotara::assignIfChanged(d->horizontalFlipFactor, factor))
        d->raise(Change::Grid);
}

QQuick3DDirectionalLight *QQuickGraphsItem::light() const
{
    return d_func()->light;
}

QGraphs3D::SelectionFlags QQuickGraphsItem::selectionMode() const
{
    return d_func()->selectionMode;
}

QQuickGraphsItem::GraphType QQuickGraphsItem::graphType() const
{
    return d_func()->graphType;
}

// Does not compare with the stored type: the grid is flagged on each call, even for the same type.
void QQuickGraphsItem::setGraphType(GraphType type)
{
    Q_D(QQuickGraphsItem);
    d->graphType = type;
    // Bars stand on the floor; their walls show only the Y lines.
    d->wallLinesForXZ = type != GraphType::Bars;
    d->raise(Change::Grid);
}

void QQuickGraphsItem::setSelectionMode(QGraphs3D::SelectionFlags mode)
{
    Q_D(QQuickGraphsItem);
    if (!Plotara::assignIfChanged(d->selectionMode, mode))
        return;
    // The new mode is already stored when the handler runs, so the handler can read it through
    // selectionMode().
    handleSelectionModeChange(mode);
    d->raise(Change::SelectionMode);
}

QGraphs3D::ShadowQuality QQuickGraphsItem::shadowQuality() const
{
    return d_func()->shadowQuality;
}

// The projection is tested first, so under an orthographic camera the requested quality is dropped
// and not kept for later.
void QQuickGraphsItem::setShadowQuality(QGraphs3D::ShadowQuality quality)
{
    Q_D(QQuickGraphsItem);
    // An orthographic camera shows no shadows.
    if (d->orthoProjection || !Plotara::assignIfChanged(d->shadowQuality, quality))
        return;
    handleShadowQualityChange(quality);
    d->raise(Change::ShadowQuality);
}

// Two counts are kept: the one set on the graph, used in the Indirect mode, and the one the
// window's surface format gives.
int QQuickGraphsItem::msaaSamples() const
{
    Q_D(const QQuickGraphsItem);
    return d->renderingMode == QGraphs3D::RenderingMode::Indirect ? d->samples : d->windowSamples;
}

void QQuickGraphsItem::setMsaaSamples(int samples)
{
    Q_D(QQuickGraphsItem);
    if (d->renderingMode != QGraphs3D::RenderingMode::Indirect) {
        qWarning("Multisampling cannot be adjusted in this render mode");
        return;
    }
    if (samples == d->samples)
        return;
    const int previous = d->samples;
    // The count in use can differ from the one asked for. With 4 in use, a request for 3 falls
    // back to 4 and emits nothing, whereas a request for 2 is applied and announced.
    if (d->applySamples(samples) != previous)
        emit msaaSamplesChanged(d->samples);
    update();
}

QGraphs3D::RenderingMode QQuickGraphsItem::renderingMode() const
{
    return d_func()->renderingMode;
}

void QQuickGraphsItem::setRenderingMode(QGraphs3D::RenderingMode mode)
{
    Q_D(QQuickGraphsItem);
    if (mode == d->renderingMode)
        return;
    // The mode is stored before the rest, because msaaSamples() and updateWindowParameters()
    // choose their values by it.
    const QGraphs3D::RenderingMode previous = std::exchange(d->renderingMode, mode);
    setFlag(ItemHasContents);
    if (mode == QGraphs3D::RenderingMode::Indirect) {
        update();
        setRenderMode(QQuick3DViewport::Offscreen);
    } else {
        update();
        setRenderMode(QQuick3DViewport::Underlay);
        if (previous == QGraphs3D::RenderingMode::Indirect && window()) {
            const int windowSamples = qMax(0, window()->format().samples());
            setAntialiasing(windowSamples > 0);
            d->windowSamples = windowSamples;
            // Leaving the Indirect mode makes msaaSamples() report the window's count instead of
            // the graph's. With 4 set on the graph and 0 in the window the visible value drops to
            // 0, which has to be announced; equal counts need no signal.
            if (windowSamples != d->samples)
                emit msaaSamplesChanged(windowSamples);
        }
    }
    // Window size and viewport are measured differently in the two modes, so they are updated
    // before the new mode is announced.
    updateWindowParameters();
    emit renderingModeChanged(mode);
}

bool QQuickGraphsItem::measureFps() const
{
    return d_func()->measureFps;
}

void QQuickGraphsItem::setMeasureFps(bool enable)
{
    Q_D(QQuickGraphsItem);
    if (!Plotara::assignIfChanged(d->measureFps, enable))
        return;
    // Cuts the earlier connection whether measuring starts or stops. After a stop currentFps()
    // keeps the last measured value.
    disconnect(d->fpsConnection);
    if (enable) {
        QQuick3DRenderStats *stats = renderStats();
        d->fpsConnection = connect(stats, &QQuick3DRenderStats::fpsChanged, this, [this, stats] {
            Q_D(QQuickGraphsItem);
            if (Plotara::assignIfChanged(d->currentFps, stats->fps()))
                emit currentFpsChanged(d->currentFps);
        });
        emitNeedRender();
    }
    emit measureFpsChanged(enable);
}

int QQuickGraphsItem::currentFps() const
{
    return d_func()->currentFps;
}

bool QQuickGraphsItem::isOrthoProjection() const
{
    return d_func()->orthoProjection;
}

// Writes the flags directly instead of calling raise(), so that one request for a frame at the end
// covers all of them.
void QQuickGraphsItem::setOrthoProjection(bool enable)
{
    Q_D(QQuickGraphsItem);
    if (!Plotara::assignIfChanged(d->orthoProjection, enable))
        return;
    // Volumes march their rays for the projection in use.
    d->changes.graph |= Change::OrthoProjection | Change::CameraMoved
            | Change::CustomItemProperties;
    emit orthoProjectionChanged(enable);
    // setShadowQuality() refuses to act under an orthographic camera, so the quality is cleared by
    // hand with the same steps. It is not restored on the way back to perspective; the caller has
    // to set it again.
    if (enable && d->shadowQuality != QGraphs3D::ShadowQuality::None) {
        d->shadowQuality = QGraphs3D::ShadowQuality::None;
        d->changes.graph |= Change::ShadowQuality;
        handleShadowQualityChange(d->shadowQuality);
    }
    emitNeedRender();
}

QGraphs3D::ElementType QQuickGraphsItem::selectedElement() const
{
    return d_func()->selectedElement;
}

qreal QQuickGraphsItem::aspectRatio() const
{
    return d_func()->aspectRatio;
}

void QQuickGraphsItem::setAspectRatio(qreal ratio)
{
    Q_D(QQuickGraphsItem);
    if (d->assignAndRender(d->aspectRatio, ratio, &QQuickGraphsItem::aspectRatioChanged))
        d->raise(Change::SceneScaling | Change::Data);
}

bool QQuickGraphsItem::isPolar() const
{
    return d_func()->polar;
}

// With bars the value is still stored and announced; the warning is the only difference.
void QQuickGraphsItem::setPolar(bool enable)
{
    Q_D(QQuickGraphsItem);
    if (!Plotara::assignIfChanged(d->polar, enable))
        return;
    if (d->graphType == GraphType::Bars)
        qWarning("Polar type with bars is not supported.");
    d->changes.graph |= Change::SceneScaling | Change::Data;
    emit polarChanged(enable);
    emitNeedRender();
}

float QQuickGraphsItem::radialLabelOffset() const
{
    return d_func()->radialLabelOffset;
}

void QQuickGraphsItem::setRadialLabelOffset(float offset)
{
    Q_D(QQuickGraphsItem);
    if (d->assignAndRender(d->radialLabelOffset, offset,
                           &QQuickGraphsItem::radialLabelOffsetChanged))
        d->raise(Change::RadialLabelOffset);
}

qreal QQuickGraphsItem::horizontalAspectRatio() const
{
    return d_func()->horizontalAspectRatio;
}

void QQuickGraphsItem::setHorizontalAspectRatio(qreal ratio)
{
    Q_D(QQuickGraphsItem);
    if (d->assignAndRender(d->horizontalAspectRatio, ratio,
                           &QQuickGraphsItem::horizontalAspectRatioChanged))
        d->raise(Change::SceneScaling | Change::Data);
}

QVector3D QQuickGraphsItem::queriedGraphPosition() const
{
    return d_func()->queriedGraphPosition;
}

qreal QQuickGraphsItem::margin() const
{
    return d_func()->margin;
}

// Flags the scaling alone, while the two aspect ratios flag the data too.
void QQuickGraphsItem::setMargin(qreal margin)
{
    Q_D(QQuickGraphsItem);
    if (d->assignAndRender(d->margin, margin, &QQuickGraphsItem::marginChanged))
        d->raise(Change::SceneScaling);
}

QColor QQuickGraphsItem::lightColor() const
{
    return d_func()->lightColor;
}

void QQuickGraphsItem::setLightColor(const QColor &color)
{
    Q_D(QQuickGraphsItem);
    if (!Plotara::assignIfChanged(d->lightColor, color))
        return;
    emit lightColorChanged();
    d->raise(Change::LightColor);
}

namespace {

// Light values: fuzzy-equal values are ignored, values outside 0..max
// (NaN among them) refused.
bool acceptLightValue(float &field, float value, float max, const char *warning)
{
    // The difference must exceed a hundred-thousandth of the smaller magnitude. From 0.5 to
    // 0.500001 is ignored, as about 0.1 is below 0.5. If one side is 0 the limit is 0, so a step
    // from 0 to 0.25 counts as a change.
    if (qAbs(field - value) * 100000.0f <= qMin(qAbs(field), qAbs(value)))
        return false;
    // Written as a negated range test because each comparison with NaN is false: NaN fails the
    // range and is refused, where a test for being below 0 or above max would let it through.
    if (!(value >= 0.0f && value <= max)) {
        qWarning("%s", warning);
        return false;
    }
    field = value;
    return true;
}

} // namespace

float QQuickGraphsItem::ambientLightStrength() const
{
    return d_func()->ambientLightStrength;
}

// A refused or equal value returns early, leaving the field, the signal and the flags untouched.
// The setters for light and shadow strength work the same way with limits of 10 and 100.
void QQuickGraphsItem::setAmbientLightStrength(float strength)
{
    Q_D(QQuickGraphsItem);
    if (!acceptLightValue(d->ambientLightStrength, strength, 1.0f,
                          "Invalid value. Valid range for ambientLightStrength is between 0.0f "
                          "and 1.0f")) {
        return;
    }
    emit ambientLightStrengthChanged();
    d->raise(Change::AmbientLight);
}

float QQuickGraphsItem::lightStrength() const
{
    return d_func()->lightStrength;
}

void QQuickGraphsItem::setLightStrength(float strength)
{
    Q_D(QQuickGraphsItem);
    if (!acceptLightValue(d->lightStrength, strength, 10.0f,
                          "Invalid value. Valid range for lightStrength is between 0.0f and "
                          "10.0f")) {
        return;
    }
    emit lightStrengthChanged();
    d->raise(Change::LightStrength);
}

float QQuickGraphsItem::shadowStrength() const
{
    return d_func()->shadowStrength;
}

void QQuickGraphsItem::setShadowStrength(float strength)
{
    Q_D(QQuickGraphsItem);
    if (!acceptLightValue(d->shadowStrength, strength, 100.0f,
                          "Invalid value. Valid range for shadowStrength is between 0.0f and "
                          "100.0f")) {
        return;
    }
    emit shadowStrengthChanged();
    d->raise(Change::ShadowStrength);
}

bool QQuickGraphsItem::isShaderGridEnabled() const
{
    return d_func()->shaderGridEnabled;
}

void QQuickGraphsItem::setShaderGridEnabled(bool enable)
{
    Q_D(QQuickGraphsItem);
    // Also the same mode again: the grid's theme values and the grid are
    // applied anew. The width too, as the shader grid limits it and the line
    // grid does not.
    using ThemeValue = QGraphsThemeDirtyBit;
    // Both bit fields are written directly, so a single request for a frame at the end serves them
    // together.
    d->themeChanges |= ThemeValue::GridVisible | ThemeValue::GridMainColor
            | ThemeValue::GridSubColor | ThemeValue::GridMainWidth;
    d->changes.graph |= Change::Grid;
    // Only the signal depends on a real change; the flags above are set in either case.
    if (Plotara::assignIfChanged(d->shaderGridEnabled, enable))
        emit shaderGridEnabledChanged();
    emitNeedRender();
}

// Applies a sample count to the item and to its scene environment, and returns the count really in
// use, which setMsaaSamples() compares with the previous one.
int QQuickGraphsItemPrivate::applySamples(int count)
{
    Q_Q(QQuickGraphsItem);
    using Mode = QQuick3DSceneEnvironment::QQuick3DEnvironmentAAModeValues;
    using Quality = QQuick3DSceneEnvironment::QQuick3DEnvironmentAAQualityValues;
    Quality quality = Quality::High;
    switch (count) {
    case 0:
        break;
    case 2:
        quality = Quality::Medium;
        break;
    case 4:
        quality = Quality::High;
        break;
    case 8:
        quality = Quality::VeryHigh;
        break;
    // Counts other than 0, 2, 4 and 8 end here: 3 or 16 becomes 4, and the quality keeps its start
    // value High, the same as for 4.
    default:
        qWarning("Invalid multisampling sample number, using 4x instead");
        count = 4;
        break;
    }
    samples = count;
    q->setAntialiasing(count > 0);
    QQuick3DSceneEnvironment *environment = q->environment();
    environment->setAntialiasingMode(count > 0 ? Mode::MSAA : Mode::NoAA);
    // With a count of 0 antialiasing is off, so the quality is left as it was.
    if (count > 0)
        environment->setAntialiasingQuality(quality);
    return count;
}
