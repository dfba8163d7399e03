#include "qquickgraphsitem.h"
#include "qquickgraphsitem_p.h"
#include "q3dscene.h"
#include "q3dscene_p.h"
#include "gridlinegeometry_p.h"

#include <qgraphsinputhandler_p.h>

#include <plotarachange_p.h>
#include <qabstract3daxis_p.h>
#include <qabstract3dseries.h>
#include <qabstract3dseries_p.h>
#include <qcategory3daxis.h>
#include <qgraphstheme.h>
#include <qvalue3daxis.h>

#include <QtCore/qdebug.h>
#include <QtCore/qthread.h>
#include <QtGui/qfontmetrics.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuick3D/private/qquick3dcustommaterial_p.h>
#include <QtQuick3D/private/qquick3ddirectionallight_p.h>
#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3dorthographiccamera_p.h>
#include <QtQuick3D/private/qquick3dperspectivecamera_p.h>
#include <QtQuick3D/private/qquick3drepeater_p.h>
#include <QtQuick3D/private/qquick3dsceneenvironment_p.h>
#include <QtQuick3D/qquick3dtexturedata.h>

#include <cmath>

using AxisOrientation = QAbstract3DAxis::AxisOrientation;
using Change = QQuickGraphsItemChange;
using SeriesOverride = QAbstract3DSeriesThemeOverride;

QQuickGraphsItem::QQuickGraphsItem(QQuickItem *parent)
    : QQuickGraphsItem(*new QQuickGraphsItemPrivate, parent)
{ }

QQuickGraphsItem::QQuickGraphsItem(QQuickGraphsItemPrivate &dd, QQuickItem *parent)
    : QQuick3DViewport(parent)
    , graphsD(&dd)
{
    Q_D(QQuickGraphsItem);
    d->q_ptr = this;
    d->scene = new Q3DScene(this);
    connect(d->scene, &Q3DScene::needRender, this, &QQuickGraphsItem::emitNeedRender);
    connect(d->scene, &Q3DScene::graphPositionQueryChanged, this, [this](QPoint position) {
        Q_D(QQuickGraphsItem);
        const QVector3D queried = graphPositionAt(position);
        if (Plotara::assignIfChanged(d->queriedGraphPosition, queried))
            emit queriedGraphPositionChanged(queried);
    });
    setTheme(d->ensureDefaultTheme());
    for (AxisOrientation orientation :
         { AxisOrientation::X, AxisOrientation::Y, AxisOrientation::Z })
        d->setAxis(orientation, nullptr);

    QQuick3DSceneEnvironment *sceneEnvironment = environment();
    sceneEnvironment->setBackgroundMode(QQuick3DSceneEnvironment::Color);
    sceneEnvironment->setClearColor(Qt::transparent);
    setFlag(ItemHasContents);
    setRenderMode(QQuick3DViewport::Offscreen);
    d->applySamples(4);
    setAcceptTouchEvents(true);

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
    // Children (axes, themes, series) outlive this destructor; none of their
    // signals may reach the graph from here on.
    for (QAbstract3DAxis *axis : std::as_const(d->attachedAxes))
        disconnect(axis, nullptr, this, nullptr);
    for (QGraphsTheme *theme : std::as_const(d->themes))
        disconnect(theme, nullptr, this, nullptr);
    for (QAbstract3DSeries *series : std::as_const(d->seriesList))
        disconnect(series, nullptr, this, nullptr);
    disconnect(d->scene, nullptr, this, nullptr);
    for (const QMetaObject::Connection &connection : d->windowConnections)
        disconnect(connection);
    for (QQuick3DRepeater *repeater : d->repeaters) {
        if (repeater)
            repeater->setModel(0);
    }
}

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

void QQuickGraphsItem::updatePolish()
{
    Q_D(QQuickGraphsItem);
    QQuick3DViewport::updatePolish();
    // The scene is brought up to date here, on the GUI thread, before the
    // window synchronises it: label texts and material properties drive QML
    // bindings and Quick items, which must not run on the render thread.
    d->buildScene();
    d->ensureBackgroundMaterial();
    if (d->shaderGridEnabled)
        d->ensureShaderGridTexture();
    d->updateLabelCounts();
    d->synchronizing = true;
    synchData();
    // Labels that changed on the way (an automatic range, say) get their
    // instances and then their texts and places in this same frame.
    if (d->updateLabelCounts())
        synchData();
    d->synchronizing = false;
}

void QQuickGraphsItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuick3DViewport::itemChange(change, value);
    // The viewport does not announce window changes of subclasses in Qt 6.4.
    if (change == ItemSceneChange)
        handleWindowChanged();
    updateWindowParameters();
}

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
    d->windowConnections[1] = connect(current, &QObject::destroyed, this, [this] {
        Q_D(QQuickGraphsItem);
        for (const QMetaObject::Connection &connection : d->windowConnections)
            disconnect(connection);
        d->window = nullptr;
    });
    const int windowSamples = qMax(0, current->format().samples());
    if (d->renderingMode == QGraphs3D::RenderingMode::DirectToBackground) {
        setAntialiasing(windowSamples > 0);
        if (std::exchange(d->windowSamples, windowSamples) != windowSamples)
            emit msaaSamplesChanged(windowSamples);
    } else {
        d->windowSamples = windowSamples;
    }
    updateWindowParameters();
    emitNeedRender();
}

void QQuickGraphsItem::updateWindowParameters()
{
    Q_D(QQuickGraphsItem);
    QMutexLocker locker(&d->mutex);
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
    const QSize windowSize = indirect ? size().toSize() : current->size();
    if (sceneD->windowSize != windowSize) {
        sceneD->setWindowSize(windowSize);
        current->update();
    }
    if (indirect) {
        sceneD->setViewport(QRect(0, 0, int(width()), int(height())));
    } else {
        const QPointF topLeft = mapToScene(QPointF(0.0, 0.0));
        sceneD->setViewport(QRect(topLeft.toPoint(), size().toSize()));
    }
}

Q3DScene *QQuickGraphsItem::scene() const
{
    return d_func()->scene;
}

QQuick3DNode *QQuickGraphsItem::rootNode() const
{
    return QQuick3DViewport::scene();
}

// Themes

QGraphsTheme *QQuickGraphsItem::theme() const
{
    return d_func()->theme;
}

void QQuickGraphsItem::setTheme(QGraphsTheme *theme)
{
    Q_D(QQuickGraphsItem);
    // Without a theme the graph shows its default one, so that no step ever
    // meets a null theme.
    if (!theme)
        theme = d->ensureDefaultTheme();
    if (theme == d->theme)
        return;
    d->disconnectTheme();
    addTheme(theme);
    d->connectTheme(theme);
    d->theme = theme;
    d->themeChanges = QQuickGraphsItemPrivate::AppliedThemeValues;
    d->applyThemeToSeries(d->componentCompleted);
    markSeriesVisualsDirty();
    emit themeChanged(theme);
    emit activeThemeChanged(theme);
}

void QQuickGraphsItem::addTheme(QGraphsTheme *theme)
{
    Q_D(QQuickGraphsItem);
    // A theme may be shared with other graphs; the graph owns only the
    // default theme it made itself, and never takes another over.
    if (!theme || d->themes.contains(theme))
        return;
    d->themes.append(theme);
    // A theme deleted behind the graph's back leaves the list, and the
    // active one gives way to the default theme.
    connect(theme, &QObject::destroyed, this, [this, theme] {
        Q_D(QQuickGraphsItem);
        d->themes.removeAll(theme);
        if (!d->theme)
            setTheme(nullptr);
    });
}

void QQuickGraphsItem::releaseTheme(QGraphsTheme *theme)
{
    Q_D(QQuickGraphsItem);
    if (!theme || !d->themes.contains(theme))
        return;
    const bool wasActive = theme == d->theme;
    if (wasActive)
        d->disconnectTheme();
    disconnect(theme, &QObject::destroyed, this, nullptr);
    d->themes.removeAll(theme);
    // The caller takes over a theme the graph owned.
    if (theme->parent() == this)
        theme->setParent(nullptr);
    if (theme == d->defaultTheme)
        d->defaultTheme = nullptr;
    if (wasActive) {
        d->theme = nullptr;
        setTheme(nullptr);
    }
}

QList<QGraphsTheme *> QQuickGraphsItem::themes() const
{
    return d_func()->themes;
}

// Properties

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
    d->changes.set(Change::OptimizationHint);
    handleOptimizationHintChange(hint);
    emit optimizationHintChanged(hint);
    emitNeedRender();
}

QLocale QQuickGraphsItem::locale() const
{
    return d_func()->locale;
}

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

// Axes

void QQuickGraphsItem::setAxisX(QAbstract3DAxis *axis)
{
    d_func()->setAxis(AxisOrientation::X, axis);
}

QAbstract3DAxis *QQuickGraphsItem::axisX() const
{
    return d_func()->axes[0];
}

void QQuickGraphsItem::setAxisY(QAbstract3DAxis *axis)
{
    d_func()->setAxis(AxisOrientation::Y, axis);
}

QAbstract3DAxis *QQuickGraphsItem::axisY() const
{
    return d_func()->axes[1];
}

void QQuickGraphsItem::setAxisZ(QAbstract3DAxis *axis)
{
    d_func()->setAxis(AxisOrientation::Z, axis);
}

QAbstract3DAxis *QQuickGraphsItem::axisZ() const
{
    return d_func()->axes[2];
}

void QQuickGraphsItem::addAxis(QAbstract3DAxis *axis)
{
    Q_D(QQuickGraphsItem);
    if (!axis)
        return;
    if (axis->parent() != this)
        axis->setParent(this);
    if (!d->attachedAxes.contains(axis))
        d->attachedAxes.append(axis);
}

void QQuickGraphsItem::releaseAxis(QAbstract3DAxis *axis)
{
    Q_D(QQuickGraphsItem);
    if (!axis || !d->attachedAxes.contains(axis))
        return;
    QAbstract3DAxisPrivate::get(axis)->isDefaultAxis = false;
    disconnect(axis, nullptr, this, nullptr);
    d->attachedAxes.removeAll(axis);
    axis->setParent(nullptr);
    // The slot the axis leaves gets a default axis: a graph always has three.
    const int index = d->axisIndexOf(axis);
    if (index >= 0) {
        d->axes[index] = nullptr;
        d->setAxis(axis->orientation(), nullptr);
    }
}

QList<QAbstract3DAxis *> QQuickGraphsItem::axes() const
{
    return d_func()->attachedAxes;
}

QAbstract3DAxis *QQuickGraphsItem::createDefaultAxis(AxisOrientation orientation)
{
    Q_UNUSED(orientation);
    return createDefaultValueAxis();
}

QAbstract3DAxis *QQuickGraphsItem::createDefaultValueAxis()
{
    auto *axis = new QValue3DAxis;
    QAbstract3DAxisPrivate::get(axis)->isDefaultAxis = true;
    return axis;
}

QAbstract3DAxis *QQuickGraphsItem::createDefaultCategoryAxis()
{
    auto *axis = new QCategory3DAxis;
    QAbstract3DAxisPrivate::get(axis)->isDefaultAxis = true;
    return axis;
}

// Series

QList<QAbstract3DSeries *> QQuickGraphsItem::seriesList() const
{
    return d_func()->seriesList;
}

void QQuickGraphsItem::addSeriesInternal(QAbstract3DSeries *series)
{
    insertSeries(d_func()->seriesList.size(), series);
}

void QQuickGraphsItem::insertSeries(qsizetype index, QAbstract3DSeries *series)
{
    Q_D(QQuickGraphsItem);
    if (!series)
        return;
    QAbstract3DSeriesPrivate *seriesD = QAbstract3DSeriesPrivate::get(series);
    index = qBound<qsizetype>(0, index, d->seriesList.size());
    if (d->seriesList.contains(series)) {
        // Inserting a series the graph has moves it.
        const qsizetype oldIndex = d->seriesList.indexOf(series);
        if (oldIndex < index)
            --index;
        d->seriesList.move(oldIndex, index);
    } else {
        // A series shows in one graph at a time.
        if (seriesD->graph && seriesD->graph != this)
            seriesD->graph->removeSeriesInternal(series);
        d->seriesList.insert(index, series);
        seriesD->setGraph(this);
        connect(series, &QAbstract3DSeries::visibilityChanged, this,
                [this, series] { handleSeriesVisibilityChangedBySender(series); });
        connect(series, &QObject::destroyed, this, [this, series] {
            Q_D(QQuickGraphsItem);
            if (d->seriesList.removeAll(series) > 0) {
                markSeriesVisualsDirty();
                markDataDirty();
            }
        });
        seriesD->resetToTheme(*d->theme, index, false);
    }
    markSeriesVisualsDirty();
    markDataDirty();
}

void QQuickGraphsItem::removeSeriesInternal(QAbstract3DSeries *series)
{
    Q_D(QQuickGraphsItem);
    if (!series || !d->seriesList.contains(series))
        return;
    disconnect(series, nullptr, this, nullptr);
    d->seriesList.removeAll(series);
    QAbstract3DSeriesPrivate::get(series)->setGraph(nullptr);
    markSeriesVisualsDirty();
    markDataDirty();
}

bool QQuickGraphsItem::hasSeries(QAbstract3DSeries *series) const
{
    return d_func()->seriesList.contains(series);
}

void QQuickGraphsItem::markDataDirty()
{
    d_func()->dataDirty = true;
    emitNeedRender();
}

void QQuickGraphsItem::markSeriesVisualsDirty()
{
    d_func()->seriesVisualsDirty = true;
    emitNeedRender();
}

void QQuickGraphsItem::markSeriesItemLabelsDirty()
{
    for (QAbstract3DSeries *series : std::as_const(d_func()->seriesList))
        QAbstract3DSeriesPrivate::get(series)->markItemLabelDirty();
}

void QQuickGraphsItem::emitNeedRender()
{
    Q_D(QQuickGraphsItem);
    // The synchronisation runs in the polish step. A change made while it
    // runs is taken up by the next one.
    if (d->componentCompleted) {
        if (d->synchronizing)
            QMetaObject::invokeMethod(this, &QQuickItem::polish, Qt::QueuedConnection);
        else
            polish();
    }
    if (d->renderPending)
        return;
    d->renderPending = true;
    emit needRender();
}

// Axis and series handlers

void QQuickGraphsItem::handleAxisTitleChangedBySender(QObject *sender)
{
    d_func()->raiseAxisChange(sender, Change::AxisXTitle, "handleAxisTitleChangedBySender");
}

void QQuickGraphsItem::handleAxisLabelsChangedBySender(QObject *sender)
{
    d_func()->raiseAxisChange(sender, Change::AxisXLabels, "handleAxisLabelsChangedBySender");
}

void QQuickGraphsItem::handleAxisRangeChangedBySender(QObject *sender)
{
    d_func()->raiseAxisChange(sender, Change::AxisXRange, "handleAxisRangeChangedBySender");
}

void QQuickGraphsItem::handleAxisSegmentCountChangedBySender(QObject *sender)
{
    d_func()->raiseAxisChange(sender, Change::AxisXSegmentCount,
                              "handleAxisSegmentCountChangedBySender");
}

void QQuickGraphsItem::handleAxisSubSegmentCountChangedBySender(QObject *sender)
{
    d_func()->raiseAxisChange(sender, Change::AxisXSubSegmentCount,
                              "handleAxisSubSegmentCountChangedBySender");
}

void QQuickGraphsItem::handleAxisAutoAdjustRangeChangedInOrientation(AxisOrientation orientation,
                                                                     bool autoAdjust)
{
    // The graphs fit automatic ranges to their data.
    Q_UNUSED(orientation);
    Q_UNUSED(autoAdjust);
}

void QQuickGraphsItem::handleAxisLabelFormatChangedBySender(QObject *sender)
{
    d_func()->raiseAxisChange(sender, Change::AxisXLabelFormat,
                              "handleAxisLabelFormatChangedBySender");
}

void QQuickGraphsItem::handleAxisReversedChangedBySender(QObject *sender)
{
    d_func()->raiseAxisChange(sender, Change::AxisXReversed, "handleAxisReversedChangedBySender");
}

void QQuickGraphsItem::handleAxisFormatterDirtyBySender(QObject *sender)
{
    d_func()->raiseAxisChange(sender, Change::AxisXFormatter, "handleAxisFormatterDirtyBySender");
}

void QQuickGraphsItem::handleAxisLabelAutoRotationChangedBySender(QObject *sender)
{
    d_func()->raiseAxisChange(sender, Change::AxisXLabelAutoRotation,
                              "handleAxisLabelAutoRotationChangedBySender");
}

void QQuickGraphsItem::handleAxisTitleVisibilityChangedBySender(QObject *sender)
{
    d_func()->raiseAxisChange(sender, Change::AxisXTitleVisibility,
                              "handleAxisTitleVisibilityChangedBySender");
}

void QQuickGraphsItem::handleAxisLabelVisibilityChangedBySender(QObject *sender)
{
    d_func()->raiseAxisChange(sender, Change::AxisXLabelVisibility,
                              "handleAxisLabelVisibilityChangedBySender");
}

void QQuickGraphsItem::handleAxisTitleFixedChangedBySender(QObject *sender)
{
    d_func()->raiseAxisChange(sender, Change::AxisXTitleFixed,
                              "handleAxisTitleFixedChangedBySender");
}

void QQuickGraphsItem::handleAxisTitleOffsetChangedBySender(QObject *sender)
{
    d_func()->raiseAxisChange(sender, Change::AxisXTitleOffset,
                              "handleAxisTitleOffsetChangedBySender");
}

void QQuickGraphsItem::handleSeriesVisibilityChangedBySender(QObject *sender)
{
    auto *series = qobject_cast<QAbstract3DSeries *>(sender);
    if (!series || !hasSeries(series))
        return;
    QAbstract3DSeriesPrivate::get(series)->changes |= QAbstract3DSeriesChange::Visibility;
    markSeriesVisualsDirty();
    markDataDirty();
    adjustAxisRanges();
    emitNeedRender();
}

void QQuickGraphsItem::adjustAxisRanges() { }

void QQuickGraphsItem::handleOptimizationHintChange(QGraphs3D::OptimizationHint hint)
{
    Q_UNUSED(hint);
}

void QQuickGraphsItem::handleThemeTypeChange() { }

// Camera

float QQuickGraphsItem::cameraXRotation() const
{
    return d_func()->camera.xRotation;
}

void QQuickGraphsItem::setCameraXRotation(float rotation)
{
    Q_D(QQuickGraphsItem);
    if (d->assignAndRender(d->camera.xRotation, d->camera.constrainedXRotation(rotation),
                           &QQuickGraphsItem::cameraXRotationChanged))
        d->cameraMoved = true;
}

float QQuickGraphsItem::cameraYRotation() const
{
    return d_func()->camera.yRotation;
}

void QQuickGraphsItem::setCameraYRotation(float rotation)
{
    Q_D(QQuickGraphsItem);
    if (d->assignAndRender(d->camera.yRotation, d->camera.constrainedYRotation(rotation),
                           &QQuickGraphsItem::cameraYRotationChanged))
        d->cameraMoved = true;
}

float QQuickGraphsItem::minCameraXRotation() const
{
    return d_func()->camera.minXRotation;
}

void QQuickGraphsItem::setMinCameraXRotation(float rotation)
{
    Q_D(QQuickGraphsItem);
    d->assignAndRender(d->camera.minXRotation, rotation,
                       &QQuickGraphsItem::minCameraXRotationChanged);
}

float QQuickGraphsItem::maxCameraXRotation() const
{
    return d_func()->camera.maxXRotation;
}

void QQuickGraphsItem::setMaxCameraXRotation(float rotation)
{
    Q_D(QQuickGraphsItem);
    d->assignAndRender(d->camera.maxXRotation, rotation,
                       &QQuickGraphsItem::maxCameraXRotationChanged);
}

float QQuickGraphsItem::minCameraYRotation() const
{
    return d_func()->camera.minYRotation;
}

void QQuickGraphsItem::setMinCameraYRotation(float rotation)
{
    Q_D(QQuickGraphsItem);
    d->assignAndRender(d->camera.minYRotation, rotation,
                       &QQuickGraphsItem::minCameraYRotationChanged);
}

float QQuickGraphsItem::maxCameraYRotation() const
{
    return d_func()->camera.maxYRotation;
}

void QQuickGraphsItem::setMaxCameraYRotation(float rotation)
{
    Q_D(QQuickGraphsItem);
    d->assignAndRender(d->camera.maxYRotation, rotation,
                       &QQuickGraphsItem::maxCameraYRotationChanged);
}

bool QQuickGraphsItem::wrapCameraXRotation() const
{
    return d_func()->camera.wrapXRotation;
}

void QQuickGraphsItem::setWrapCameraXRotation(bool wrap)
{
    Q_D(QQuickGraphsItem);
    d->assignAndRender(d->camera.wrapXRotation, wrap,
                       &QQuickGraphsItem::wrapCameraXRotationChanged);
}

bool QQuickGraphsItem::wrapCameraYRotation() const
{
    return d_func()->camera.wrapYRotation;
}

void QQuickGraphsItem::setWrapCameraYRotation(bool wrap)
{
    Q_D(QQuickGraphsItem);
    d->assignAndRender(d->camera.wrapYRotation, wrap,
                       &QQuickGraphsItem::wrapCameraYRotationChanged);
}

float QQuickGraphsItem::cameraZoomLevel() const
{
    return d_func()->camera.zoomLevel;
}

void QQuickGraphsItem::setCameraZoomLevel(float level)
{
    Q_D(QQuickGraphsItem);
    if (d->assignAndRender(d->camera.zoomLevel, level, &QQuickGraphsItem::cameraZoomLevelChanged))
        d->cameraMoved = true;
}

float QQuickGraphsItem::minCameraZoomLevel() const
{
    return d_func()->camera.minZoomLevel;
}

void QQuickGraphsItem::setMinCameraZoomLevel(float level)
{
    Q_D(QQuickGraphsItem);
    d->assignAndRender(d->camera.minZoomLevel, level, &QQuickGraphsItem::minCameraZoomLevelChanged);
}

float QQuickGraphsItem::maxCameraZoomLevel() const
{
    return d_func()->camera.maxZoomLevel;
}

void QQuickGraphsItem::setMaxCameraZoomLevel(float level)
{
    Q_D(QQuickGraphsItem);
    d->assignAndRender(d->camera.maxZoomLevel, level, &QQuickGraphsItem::maxCameraZoomLevelChanged);
}

QVector3D QQuickGraphsItem::cameraTargetPosition() const
{
    return d_func()->camera.targetPosition;
}

void QQuickGraphsItem::setCameraTargetPosition(const QVector3D &target)
{
    Q_D(QQuickGraphsItem);
    if (d->assignAndRender(d->camera.targetPosition, target,
                           &QQuickGraphsItem::cameraTargetPositionChanged))
        d->cameraMoved = true;
}

QGraphs3D::CameraPreset QQuickGraphsItem::cameraPreset() const
{
    return d_func()->camera.preset;
}

void QQuickGraphsItem::setCameraPreset(QGraphs3D::CameraPreset preset)
{
    Q_D(QQuickGraphsItem);
    const std::optional<QGraphsCameraState::Rotations> rotations =
            QGraphsCameraState::presetRotations(preset);
    if (!rotations)
        preset = QGraphs3D::CameraPreset::NoPreset;
    const bool presetChanged = Plotara::assignIfChanged(d->camera.preset, preset);
    if (rotations) {
        // A preset places the camera exactly, outside the rotation limits if
        // it must; the next user rotation brings it back within them.
        const float oldX = d->camera.xRotation;
        const float oldY = d->camera.yRotation;
        d->camera.xRotation = rotations->x;
        d->camera.yRotation = rotations->y;
        d->cameraMoved = true;
        d->emitCameraRotations(oldX, oldY);
    }
    setCameraTargetPosition(QVector3D());
    if (presetChanged)
        emit cameraPresetChanged(preset);
    emitNeedRender();
}

void QQuickGraphsItem::setCameraPosition(float horizontal, float vertical, float zoom)
{
    setCameraZoomLevel(zoom);
    setCameraXRotation(horizontal);
    setCameraYRotation(vertical);
}

// Synchronisation

void QQuickGraphsItem::synchData()
{
    Q_D(QQuickGraphsItem);
    if (!isVisible() || !d->sceneBuilt)
        return;
    d->renderPending = false;
    QQuickGraphsItemChanges &changes = d->changes;
    bool layoutChanged = false;

    if (changes.take(Change::SelectionMode))
        updateSelectionMode(d->selectionMode);

    // Each of these is taken, none skipped by short-circuiting.
    const bool aspect = changes.take(Change::AspectRatio);
    const bool horizontalAspect = changes.take(Change::HorizontalAspectRatio);
    const bool polar = changes.take(Change::Polar);
    const bool margin = changes.take(Change::Margin);
    if (aspect || horizontalAspect || polar || margin) {
        calculateSceneScalingFactors();
        layoutChanged = true;
    }

    bool titlesChanged = std::exchange(d->titlesDirty, false);
    for (int i = 0; i < 3; ++i) {
        QAbstract3DAxis *axis = d->axes[i];
        auto *valueAxis = qobject_cast<QValue3DAxis *>(axis);
        const bool formatter = changes.take(Change::AxisXFormatter, i);
        const bool segments = changes.take(Change::AxisXSegmentCount, i);
        const bool subSegments = changes.take(Change::AxisXSubSegmentCount, i);
        if ((formatter || segments || subSegments) && valueAxis) {
            valueAxis->recalculate();
            layoutChanged = true;
        }
        const bool labels = changes.take(Change::AxisXLabels, i);
        if ((labels || formatter || d->labelCountChanged[i]) && d->repeaters[i]) {
            handleLabelCountChanged(d->repeaters[i], d->axisLabelColor(i));
            d->labelCountChanged[i] = false;
            layoutChanged = true;
        }
        if (changes.take(Change::AxisXLabelVisibility, i) && d->repeaters[i] && axis)
            d->repeaters[i]->setVisible(axis->labelsVisible() && d->theme->labelsVisible());
        const bool title = changes.take(Change::AxisXTitle, i);
        const bool titleVisibility = changes.take(Change::AxisXTitleVisibility, i);
        titlesChanged = titlesChanged || title || titleVisibility;
    }

    if (changes.take(Change::ShadowQuality))
        updateShadowQuality(d->shadowQuality);

    if (changes.take(Change::AxisXRange, 0)) {
        calculateSceneScalingFactors();
        layoutChanged = true;
    }
    if (changes.take(Change::AxisXRange, 1)) {
        updateAxisRange(d->axes[1]->min(), d->axes[1]->max());
        calculateSceneScalingFactors();
        layoutChanged = true;
    }
    if (changes.take(Change::AxisXRange, 2)) {
        calculateSceneScalingFactors();
        layoutChanged = true;
    }

    changes.take(Change::AxisXReversed, 0);
    changes.take(Change::AxisXReversed, 2);
    if (changes.take(Change::AxisXReversed, 1)) {
        if (auto *valueAxis = qobject_cast<QValue3DAxis *>(d->axes[1]))
            updateAxisReversed(valueAxis->reversed());
    }

    for (int i = 0; i < 3; ++i) {
        const bool rotation = changes.take(Change::AxisXLabelAutoRotation, i);
        const bool fixed = changes.take(Change::AxisXTitleFixed, i);
        const bool offset = changes.take(Change::AxisXTitleOffset, i);
        if (rotation || fixed || offset)
            layoutChanged = true;
    }
    for (int i = 0; i < 3; ++i)
        changes.take(Change::AxisXReplaced, i);
    changes.take(Change::OptimizationHint);

    updateCamera();
    d->updateCameraSide(layoutChanged);
    // Labels that lean towards the camera follow every camera move, and so
    // do labels that turn to stay readable from a camera level with them.
    for (QAbstract3DAxis *axis : d->axes) {
        if (axis && axis->labelAutoRotation() > 0.0f && d->cameraMoved)
            layoutChanged = true;
    }
    d->cameraMoved = false;
    const QQuaternion view = d->cameraTarget->rotation();
    if (view != d->labelView) {
        if (LabelLayout::turnsWithView(view) || LabelLayout::turnsWithView(d->labelView))
            layoutChanged = true;
        d->labelView = view;
    }

    // The label font changes the layout, so theme values come before it.
    d->applyThemeValues(layoutChanged);

    if (layoutChanged) {
        if (d->shaderGridEnabled)
            updateShaderGrid();
        else
            updateGrid();
        updateLabels();
        titlesChanged = true;
    }
    if (titlesChanged)
        updateTitleLabels();

    if (changes.take(Change::RadialLabelOffset))
        updateRadialLabelOffset();

    d->updateBackgroundTransform();

    if (changes.take(Change::OrthoProjection)) {
        setCamera(d->orthoProjection ? static_cast<QQuick3DCamera *>(d->orthoCamera)
                                     : d->perspectiveCamera);
    }

    d->updateLights();

    if (std::exchange(d->seriesVisualsDirty, false)) {
        if (d->shaderGridEnabled)
            updateShaderGrid();
        else
            updateGrid();
        updateLabels();
        updateGraph();
    }
    if (d->gridUpdateNeeded) {
        if (d->shaderGridEnabled)
            updateShaderGrid();
        else
            updateGrid();
    }
    if (std::exchange(d->dataDirty, false))
        updateGraph();
    if (d->sliceToggleRequested)
        updateSliceGraph();

    if (d->measureFps && d->window) {
        QMetaObject::invokeMethod(this, &QQuickItem::polish, Qt::QueuedConnection);
        QMetaObject::invokeMethod(d->window, &QQuickWindow::update, Qt::QueuedConnection);
    }
}

void QQuickGraphsItem::updateCamera()
{
    Q_D(QQuickGraphsItem);
    if (!d->cameraTarget)
        return;
    const QGraphsCameraState &camera = d->camera;
    d->cameraTarget->setPosition(camera.targetPosition);
    d->cameraTarget->setEulerRotation(QVector3D(-camera.yRotation, -camera.xRotation, 0.0f));
    d->perspectiveCamera->setZ(camera.perspectiveDistance());
    if (d->orthoProjection) {
        const float zoom = QGraphsCameraState::usableZoom(camera.zoomLevel);
        const float magnification = float(qMin(width(), height() * 1.6)) / 640.0f * zoom;
        // Before the item has a size there is nothing to magnify.
        if (magnification > 0.0f) {
            d->orthoCamera->setHorizontalMagnification(magnification);
            d->orthoCamera->setVerticalMagnification(magnification);
        }
    }
}

void QQuickGraphsItem::updateGrid()
{
    Q_D(QQuickGraphsItem);
    if (!d->gridMainGeometry)
        return;
    if (d->backgroundMaterial)
        d->backgroundMaterial->setProperty("scale", d->scaleWithBackground);
    for (int i = 0; i < 3; ++i)
        d->collectGridLines(i);
    const GridFrame frame = d->gridFrame();
    const QVector3D extent = frame.scale + frame.margin
            + QVector3D(GridLayout::LabelMargin, GridLayout::LabelMargin, GridLayout::LabelMargin);
    const QVector3D bounds = frame.polar
            ? QVector3D(frame.polarRadius + GridLayout::LabelMargin, extent.y(),
                        frame.polarRadius + GridLayout::LabelMargin)
            : extent;
    GridLayout::build(frame, d->gridLines, GridLayout::Kind::Main, d->mainVertices);
    GridLayout::build(frame, d->gridLines, GridLayout::Kind::Sub, d->subVertices);
    d->gridMainGeometry->setLines(d->mainVertices, -bounds, bounds);
    d->gridSubGeometry->setLines(d->subVertices, -bounds, bounds);
    d->gridUpdateNeeded = false;
}

void QQuickGraphsItem::updateShaderGrid()
{
    Q_D(QQuickGraphsItem);
    d->ensureShaderGridTexture();
    if (!d->backgroundMaterial || !d->gridTextureData)
        return;
    for (int i = 0; i < 3; ++i) {
        d->collectGridLines(i);
        GridAxisLines &lines = d->gridLines[i];
        if (lines.sceneCoordinates) {
            // The shader places category lines by index.
            const qsizetype count = lines.main.size();
            for (qsizetype j = 0; j < count; ++j)
                lines.main[j] = float(j) / float(count);
            lines.sceneCoordinates = false;
        }
    }
    GridLayout::fillShaderGrid(d->gridLines, d->scaleWithBackground, d->gridTexels);
    d->gridTextureData->setTextureData(d->gridTexels);
    QQuick3DCustomMaterial *material = d->backgroundMaterial;
    material->setProperty("scale", d->scaleWithBackground);
    material->setProperty("polar", d->polar);
    material->setProperty("xCategory",
                          d->axes[0] && d->axes[0]->type() == QAbstract3DAxis::AxisType::Category);
    material->setProperty("zCategory",
                          d->axes[2] && d->axes[2]->type() == QAbstract3DAxis::AxisType::Category);
    material->setProperty("margin", d->backgroundScaleMargin);
    d->gridUpdateNeeded = false;
}

void QQuickGraphsItem::updateLabels()
{
    Q_D(QQuickGraphsItem);
    const LabelLayout::Frame frame = d->labelFrame();
    const QFont font = d->theme->labelFont();
    const float pointSize = LabelLayout::pointSizeOf(font);
    const QFontMetrics metrics(font);
    static const QString names[] = { QStringLiteral("ElementAxisXLabel"),
                                     QStringLiteral("ElementAxisYLabel"),
                                     QStringLiteral("ElementAxisZLabel") };

    for (int i = 0; i < 3; ++i) {
        QQuick3DRepeater *repeater = d->repeaters[i];
        QAbstract3DAxis *axis = d->axes[i];
        if (!repeater || !axis)
            continue;
        const QStringList labels = axis->labels();
        int widest = 0;
        for (const QString &label : labels)
            widest = qMax(widest, metrics.horizontalAdvance(label));
        const float width = LabelLayout::textureExtent(pointSize / 2.0f + float(widest));
        const float height =
                LabelLayout::textureExtent(pointSize / 2.0f + float(metrics.height()));
        const QVector3D scale = LabelLayout::labelScale(pointSize, width, height);
        const float adjustment = LabelLayout::labelAdjustment(width);
        // The #Rectangle the labels show on is 100 units wide.
        d->labelExtent[i] = 100.0f * scale.x();
        auto *valueAxis = qobject_cast<QValue3DAxis *>(axis);
        const qsizetype count = labels.size();
        const int instances = int(qMin<qsizetype>(repeater->count(), i == 1 ? 2 * count : count));
        const float autoRotation = axis->labelAutoRotation();

        QVector3D categoryPosition;
        for (int k = 0; k < instances; ++k) {
            auto *node = qobject_cast<QQuick3DNode *>(repeater->objectAt(k));
            if (!node)
                continue;
            const int index = int(k % count);
            node->setObjectName(names[i]);
            node->setProperty("labelText", labels.at(index));
            node->setProperty("labelWidth", width);
            node->setProperty("labelHeight", height);
            node->setScale(scale);

            const float p = valueAxis ? valueAxis->labelPositionAt(index) : 0.0f;
            float coordinate = 0.0f;
            if (valueAxis) {
                // Beside their grid lines, Y labels included.
                coordinate = GridLayout::coordinate(i, p, d->scaleWithBackground);
            } else {
                categoryPosition = calculateCategoryLabelPosition(axis, categoryPosition, index);
                coordinate = categoryPosition[i];
            }
            LabelLayout::Placement placement;
            if (i == 0)
                placement = LabelLayout::xLabel(frame, coordinate, p, adjustment, autoRotation);
            else if (i == 1)
                placement = LabelLayout::yLabel(frame, coordinate, k >= count, adjustment,
                                                autoRotation);
            else
                placement = LabelLayout::zLabel(frame, coordinate, p, adjustment, autoRotation);
            node->setPosition(placement.position);
            node->setRotation(placement.rotation);
            // Around a polar graph the last X label lies on the first.
            node->setVisible(!(d->polar && i == 0 && index == count - 1));
        }
    }
}

void QQuickGraphsItem::updateTitleLabels()
{
    Q_D(QQuickGraphsItem);
    const LabelLayout::Frame frame = d->labelFrame();
    const QFont axisFonts[] = { d->theme->axisXLabelFont(), d->theme->axisYLabelFont(),
                                d->theme->axisZLabelFont() };
    for (int i = 0; i < 3; ++i) {
        QQuick3DNode *title = d->titles[i];
        QAbstract3DAxis *axis = d->axes[i];
        if (!title || !axis)
            continue;
        const bool visible = axis->isTitleVisible() && d->theme->labelsVisible();
        title->setVisible(visible);
        if (!visible)
            continue;
        const QFont font = axisFonts[i] != QFont() ? axisFonts[i] : d->theme->labelFont();
        const float pointSize = LabelLayout::pointSizeOf(font);
        const QFontMetrics metrics(font);
        const float width = LabelLayout::textureExtent(
                pointSize / 2.0f + float(metrics.horizontalAdvance(axis->title())));
        const float height =
                LabelLayout::textureExtent(pointSize / 2.0f + float(metrics.height()));
        const QVector3D scale = LabelLayout::labelScale(pointSize, width, height);
        title->setProperty("labelText", axis->title());
        title->setProperty("labelFont", font);
        title->setProperty("labelWidth", width);
        title->setProperty("labelHeight", height);
        title->setProperty("labelTextColor", d->axisLabelColor(i));
        title->setProperty("backgroundColor", d->theme->labelBackgroundColor());
        title->setProperty("backgroundEnabled", d->theme->isLabelBackgroundVisible());
        title->setProperty("borderEnabled", d->theme->isLabelBorderVisible());
        title->setScale(scale);
        const float titleHeight = 100.0f * scale.y();
        const auto place = i == 0 ? &LabelLayout::xTitle
                                  : (i == 1 ? &LabelLayout::yTitle : &LabelLayout::zTitle);
        const LabelLayout::Placement placement =
                place(frame, axis->titleOffset(), d->labelExtent[i], titleHeight,
                      axis->isTitleFixed(), axis->labelAutoRotation());
        title->setPosition(placement.position);
        title->setRotation(placement.rotation);
    }
}

void QQuickGraphsItem::updateRadialLabelOffset()
{
    Q_D(QQuickGraphsItem);
    // The radial labels and their title move out with the offset.
    if (!d->polar)
        return;
    updateLabels();
    updateTitleLabels();
}

void QQuickGraphsItem::handleLabelCountChanged(QQuick3DRepeater *repeater, QColor axisLabelColor)
{
    Q_D(QQuickGraphsItem);
    if (!repeater)
        return;
    const QColor background = d->theme->labelBackgroundColor();
    const bool backgroundVisible = d->theme->isLabelBackgroundVisible();
    const bool border = d->theme->isLabelBorderVisible();
    const QFont font = d->theme->labelFont();
    for (int i = 0; i < repeater->count(); ++i) {
        QQuick3DObject *label = repeater->objectAt(i);
        if (!label)
            continue;
        label->setProperty("backgroundColor", background);
        label->setProperty("backgroundEnabled", backgroundVisible);
        label->setProperty("borderEnabled", border);
        label->setProperty("labelTextColor", axisLabelColor);
        label->setProperty("labelFont", font);
    }
}

// Base reactions the graphs extend

void QQuickGraphsItem::updateSelectionMode(QGraphs3D::SelectionFlags mode)
{
    Q_UNUSED(mode);
}

void QQuickGraphsItem::handleSelectionModeChange(QGraphs3D::SelectionFlags mode)
{
    emit selectionModeChanged(mode);
}

void QQuickGraphsItem::handleShadowQualityChange(QGraphs3D::ShadowQuality quality)
{
    emit shadowQualityChanged(quality);
}

void QQuickGraphsItem::handleSelectedElementChange(QGraphs3D::ElementType type)
{
    Q_D(QQuickGraphsItem);
    d->selectedElement = type;
    emit selectedElementChanged(type);
}

void QQuickGraphsItem::calculateSceneScalingFactors() { }

QVector3D QQuickGraphsItem::calculateCategoryLabelPosition(QAbstract3DAxis *axis,
                                                           QVector3D labelPosition, int index)
{
    Q_UNUSED(axis);
    Q_UNUSED(index);
    return labelPosition;
}

float QQuickGraphsItem::calculateCategoryGridLinePosition(QAbstract3DAxis *axis, int index)
{
    Q_UNUSED(axis);
    Q_UNUSED(index);
    return 0.0f;
}

void QQuickGraphsItem::updateShadowQuality(QGraphs3D::ShadowQuality quality)
{
    Q_D(QQuickGraphsItem);
    if (!d->light)
        return;
    using Quality = QGraphs3D::ShadowQuality;
    if (quality == Quality::None) {
        d->light->setCastsShadow(false);
        d->light->setShadowFactor(0.0f);
        return;
    }
    d->light->setCastsShadow(true);
    d->light->setShadowFactor(25.0f);
    const bool soft = quality == Quality::SoftLow || quality == Quality::SoftMedium
            || quality == Quality::SoftHigh;
    QQuick3DAbstractLight::QSSGShadowMapQuality mapQuality =
            QQuick3DAbstractLight::QSSGShadowMapQuality::ShadowMapQualityVeryHigh;
    if (quality == Quality::Low || quality == Quality::SoftLow)
        mapQuality = QQuick3DAbstractLight::QSSGShadowMapQuality::ShadowMapQualityMedium;
    else if (quality == Quality::Medium || quality == Quality::SoftMedium)
        mapQuality = QQuick3DAbstractLight::QSSGShadowMapQuality::ShadowMapQualityHigh;
    d->light->setShadowMapQuality(mapQuality);
    d->light->setShadowFilter(soft ? 10.0f : 2.0f);
}

void QQuickGraphsItem::updateGraph() { }

void QQuickGraphsItem::updateSliceGraph()
{
    // Without a slice view there is nothing to open or close.
    d_func()->sliceToggleRequested = false;
}

void QQuickGraphsItem::updateAxisRange(float min, float max)
{
    Q_UNUSED(min);
    Q_UNUSED(max);
}

void QQuickGraphsItem::updateAxisReversed(bool enable)
{
    Q_UNUSED(enable);
}

void QQuickGraphsItem::updateSingleHighlightColor() { }

void QQuickGraphsItem::updateLightStrength() { }

void QQuickGraphsItem::startRecordingRemovesAndInserts() { }

void QQuickGraphsItem::clearSelection() { }

// Picking

QVector3D QQuickGraphsItem::graphPositionAt(QPoint point)
{
    const QQuick3DPickResult result = pick(float(point.x()), float(point.y()));
    return result.objectHit() ? result.scenePosition() : QVector3D();
}

bool QQuickGraphsItem::doPicking(QPointF point)
{
    Q_D(QQuickGraphsItem);
    static const char *const names[] = { "ElementAxisXLabel", "ElementAxisYLabel",
                                         "ElementAxisZLabel" };
    static constexpr QGraphs3D::ElementType types[] = { QGraphs3D::ElementType::AxisXLabel,
                                                        QGraphs3D::ElementType::AxisYLabel,
                                                        QGraphs3D::ElementType::AxisZLabel };
    const QList<QQuick3DPickResult> results = pickAll(float(point.x()), float(point.y()));
    for (const QQuick3DPickResult &result : results) {
        QQuick3DModel *hit = result.objectHit();
        if (!hit)
            continue;
        for (int i = 0; i < 3; ++i) {
            if (!hit->objectName().contains(QLatin1String(names[i])))
                continue;
            // The Y repeater holds every label twice; no index is stored.
            if (i != 1 && d->repeaters[i]) {
                for (int k = 0; k < d->repeaters[i]->count(); ++k) {
                    if (d->repeaters[i]->objectAt(k) == hit) {
                        d->selectedLabelIndex = k;
                        break;
                    }
                }
            }
            handleSelectedElementChange(types[i]);
            return true;
        }
    }
    return true;
}

int QQuickGraphsItem::selectedLabelIndex() const
{
    Q_D(const QQuickGraphsItem);
    const QAbstract3DAxis *axis = selectedAxis();
    if (!axis)
        return d->selectedLabelIndex;
    return d->selectedLabelIndex < axis->labels().size() ? d->selectedLabelIndex : -1;
}

QAbstract3DAxis *QQuickGraphsItem::selectedAxis() const
{
    Q_D(const QQuickGraphsItem);
    switch (d->selectedElement) {
    case QGraphs3D::ElementType::AxisXLabel:
        return d->axes[0];
    case QGraphs3D::ElementType::AxisYLabel:
        return d->axes[1];
    case QGraphs3D::ElementType::AxisZLabel:
        return d->axes[2];
    default:
        return nullptr;
    }
}

bool QQuickGraphsItem::isSlicingActive() const
{
    return d_func()->scene->isSlicingActive();
}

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
    if (Plotara::assignIfChanged(d->horizontalFlipFactor, factor)) {
        d->gridUpdateNeeded = true;
        emitNeedRender();
    }
}

QQuick3DDirectionalLight *QQuickGraphsItem::light() const
{
    return d_func()->light;
}

// Properties of the graph

QGraphs3D::SelectionFlags QQuickGraphsItem::selectionMode() const
{
    return d_func()->selectionMode;
}

void QQuickGraphsItem::setSelectionMode(QGraphs3D::SelectionFlags mode)
{
    Q_D(QQuickGraphsItem);
    if (!Plotara::assignIfChanged(d->selectionMode, mode))
        return;
    d->changes.set(Change::SelectionMode);
    handleSelectionModeChange(mode);
    emitNeedRender();
}

QGraphs3D::ShadowQuality QQuickGraphsItem::shadowQuality() const
{
    return d_func()->shadowQuality;
}

void QQuickGraphsItem::setShadowQuality(QGraphs3D::ShadowQuality quality)
{
    Q_D(QQuickGraphsItem);
    // An orthographic camera shows no shadows.
    if (d->orthoProjection || !Plotara::assignIfChanged(d->shadowQuality, quality))
        return;
    d->changes.set(Change::ShadowQuality);
    handleShadowQualityChange(quality);
    emitNeedRender();
}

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
            if (windowSamples != d->samples)
                emit msaaSamplesChanged(windowSamples);
        }
    }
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

void QQuickGraphsItem::setOrthoProjection(bool enable)
{
    Q_D(QQuickGraphsItem);
    if (!Plotara::assignIfChanged(d->orthoProjection, enable))
        return;
    d->changes.set(Change::OrthoProjection);
    d->cameraMoved = true;
    emit orthoProjectionChanged(enable);
    if (enable && d->shadowQuality != QGraphs3D::ShadowQuality::None) {
        d->shadowQuality = QGraphs3D::ShadowQuality::None;
        d->changes.set(Change::ShadowQuality);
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
    if (!d->assignAndRender(d->aspectRatio, ratio, &QQuickGraphsItem::aspectRatioChanged))
        return;
    d->changes.set(Change::AspectRatio);
    markDataDirty();
}

bool QQuickGraphsItem::isPolar() const
{
    return d_func()->polar;
}

void QQuickGraphsItem::setPolar(bool enable)
{
    Q_D(QQuickGraphsItem);
    if (!Plotara::assignIfChanged(d->polar, enable))
        return;
    markDataDirty();
    d->changes.set(Change::Polar);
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
        d->changes.set(Change::RadialLabelOffset);
}

qreal QQuickGraphsItem::horizontalAspectRatio() const
{
    return d_func()->horizontalAspectRatio;
}

void QQuickGraphsItem::setHorizontalAspectRatio(qreal ratio)
{
    Q_D(QQuickGraphsItem);
    if (!d->assignAndRender(d->horizontalAspectRatio, ratio,
                            &QQuickGraphsItem::horizontalAspectRatioChanged)) {
        return;
    }
    d->changes.set(Change::HorizontalAspectRatio);
    markDataDirty();
}

QVector3D QQuickGraphsItem::queriedGraphPosition() const
{
    return d_func()->queriedGraphPosition;
}

qreal QQuickGraphsItem::margin() const
{
    return d_func()->margin;
}

void QQuickGraphsItem::setMargin(qreal margin)
{
    Q_D(QQuickGraphsItem);
    if (d->assignAndRender(d->margin, margin, &QQuickGraphsItem::marginChanged))
        d->changes.set(Change::Margin);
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
    d->lightColorDirty = true;
    emit lightColorChanged();
    emitNeedRender();
}

namespace {

// Light values: fuzzy-equal values are ignored, values outside 0..max
// (NaN among them) refused.
bool acceptLightValue(float &field, float value, float max, const char *warning)
{
    if (qAbs(field - value) * 100000.0f <= qMin(qAbs(field), qAbs(value)))
        return false;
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

void QQuickGraphsItem::setAmbientLightStrength(float strength)
{
    Q_D(QQuickGraphsItem);
    if (!acceptLightValue(d->ambientLightStrength, strength, 1.0f,
                          "Invalid value. Valid range for ambientLightStrength is between 0.0f "
                          "and 1.0f")) {
        return;
    }
    d->ambientDirty = true;
    emit ambientLightStrengthChanged();
    emitNeedRender();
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
    d->lightStrengthDirty = true;
    emit lightStrengthChanged();
    emitNeedRender();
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
    d->shadowStrengthDirty = true;
    emit shadowStrengthChanged();
    emitNeedRender();
}

bool QQuickGraphsItem::isShaderGridEnabled() const
{
    return d_func()->shaderGridEnabled;
}

void QQuickGraphsItem::setShaderGridEnabled(bool enable)
{
    Q_D(QQuickGraphsItem);
    d->gridModeToggled = true;
    if (!Plotara::assignIfChanged(d->shaderGridEnabled, enable)) {
        emitNeedRender();
        return;
    }
    d->gridUpdateNeeded = true;
    emit shaderGridEnabledChanged();
    emitNeedRender();
}

// Input

bool QQuickGraphsItem::zoomEnabled() const
{
    return d_func()->inputHandler->enabled.zoom;
}

void QQuickGraphsItem::setZoomEnabled(bool enable)
{
    Q_D(QQuickGraphsItem);
    if (Plotara::assignIfChanged(d->inputHandler->enabled.zoom, enable))
        emit zoomEnabledChanged(enable);
}

bool QQuickGraphsItem::zoomAtTargetEnabled() const
{
    return d_func()->inputHandler->enabled.zoomAtTarget;
}

void QQuickGraphsItem::setZoomAtTargetEnabled(bool enable)
{
    Q_D(QQuickGraphsItem);
    if (Plotara::assignIfChanged(d->inputHandler->enabled.zoomAtTarget, enable))
        emit zoomAtTargetEnabledChanged(enable);
}

bool QQuickGraphsItem::rotationEnabled() const
{
    return d_func()->inputHandler->enabled.rotation;
}

void QQuickGraphsItem::setRotationEnabled(bool enable)
{
    Q_D(QQuickGraphsItem);
    if (Plotara::assignIfChanged(d->inputHandler->enabled.rotation, enable))
        emit rotationEnabledChanged(enable);
}

bool QQuickGraphsItem::selectionEnabled() const
{
    return d_func()->inputHandler->enabled.selection;
}

void QQuickGraphsItem::setSelectionEnabled(bool enable)
{
    Q_D(QQuickGraphsItem);
    if (Plotara::assignIfChanged(d->inputHandler->enabled.selection, enable))
        emit selectionEnabledChanged(enable);
}

void QQuickGraphsItem::setDefaultInputHandler()
{
    d_func()->inputHandler->setVisible(true);
}

void QQuickGraphsItem::unsetDefaultInputHandler()
{
    d_func()->inputHandler->setVisible(false);
}

void QQuickGraphsItem::unsetDefaultTapHandler()
{
    d_func()->inputHandler->unsetTapHandler();
}

void QQuickGraphsItem::unsetDefaultDragHandler()
{
    d_func()->inputHandler->unsetDragHandler();
}

void QQuickGraphsItem::unsetDefaultWheelHandler()
{
    d_func()->inputHandler->unsetWheelHandler();
}

void QQuickGraphsItem::unsetDefaultPinchHandler()
{
    d_func()->inputHandler->unsetPinchHandler();
}

void QQuickGraphsItem::setDragButton(Qt::MouseButtons button)
{
    d_func()->inputHandler->setDragButton(button);
}
