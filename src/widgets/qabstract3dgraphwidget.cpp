/*
 * Hosts one 3D graph item in a QQuickWidget and gives widget code access to it. The constructor
 * builds a small QML document around the graph's type name, keeps the created item and links its
 * signals to the widget's own. After that, properties and operations go to the item through
 * null-checked helpers, and changes come back as signals. Touch, mouse move, resize and window
 * change events get extra handling, because the graph needs more than QQuickWidget gives it. If
 * creation fails, the widget stays usable but empty: calls do nothing and getters return
 * fallbacks.
 */
#include "qabstract3dgraphwidget.h"
#include "qabstract3dgraphwidget_p.h"
#include "graphforward_p.h"

#include <q3dscene.h>
#include <q3dscene_p.h>
#include <qcustom3ditem.h>
#include <qgraphstheme.h>
#include <qquickgraphsitem.h>
#include <qquickgraphsitem_p.h>

#include <QtCore/qdebug.h>
#include <QtGui/qevent.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitemgrabresult.h>

using GraphForward::call;
using GraphForward::get;
using GraphForward::set;

namespace {

// The scene: one graph that fills the widget.
constexpr auto graphDocument = R"(
import QtQuick;
import Plotara;

%1
{
anchors.fill: parent;
}
    )";

// The graph's handlers of pointer events and its slice view layout are
// protected. A pointer to them, taken in a class derived from the graph,
// calls them on any graph (the override of its own class).
struct GraphAccess : QQuickGraphsItem
{
    // The event is passed on as it is, so what the graph does to its accepted flag is visible to
    // the caller.
    static void mouseMove(QQuickGraphsItem *graph, QMouseEvent *event)
    {
        (graph->*&GraphAccess::mouseMoveEvent)(event);
    }
    static void touch(QQuickGraphsItem *graph, QTouchEvent *event)
    {
        (graph->*&GraphAccess::touchEvent)(event);
    }
    static QQuick3DViewport *slice(QQuickGraphsItem *graph)
    {
        // The result may be null, which resizeEvent() checks before using it.
        return (graph->*&GraphAccess::sliceView)();
    }
    static void minimize(QQuickGraphsItem *graph)
    {
        (graph->*&GraphAccess::minimizeMainGraph)();
    }
    static void layOutSubViews(QQuickGraphsItem *graph)
    {
        (graph->*&GraphAccess::updateSubViews)();
    }
};

// Qt Quick's wheel event class is not exported: its members cannot be
// called from here (nor its type checked, as sanitizer builds do), but it is
// a QObject whose properties carry the event.
const QObject *asObject(const QQuickWheelEvent *event)
{
    // A reinterpret_cast adjusts no address: this relies on the QObject part of the event starting
    // at the event's own address. The result is only used to read properties by name.
    return reinterpret_cast<const QObject *>(event);
}

} // namespace

// The derived class passes the QML type name of its graph, such as "Bars3D", and later casts
// graphItem() to the matching C++ class, so the two must agree.
QAbstract3DGraphWidget::QAbstract3DGraphWidget(const QString &graphName)
    : QQuickWidget(nullptr)
    , graphD(std::make_unique<QAbstract3DGraphWidgetPrivate>())
{
    Q_D(QAbstract3DGraphWidget);
    // In this mode the view resizes the root item to the widget, which resizeEvent() counts on.
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    // Touches reach the graph first (see event()).
    setAttribute(Qt::WA_AcceptTouchEvents);

    // The widget is the component's parent, so the component lives until the widget goes, also
    // when creation fails.
    auto *component = new QQmlComponent(engine(), this);
    // The type name replaces %1 in the document; for "Bars3D" the root object becomes Bars3D {
    // anchors.fill: parent; }. The URL is empty because the text comes from memory.
    component->setData(QString::fromLatin1(graphDocument).arg(graphName).toUtf8(), QUrl());
    // create() is skipped when the document did not compile, for instance because the type name is
    // unknown; the null then leads to the second warning below.
    QObject *created = component->isError() ? nullptr : component->create();
    // The cast gives null both for a missing object and for one of another type, so one test
    // covers both failures.
    d->graph = qobject_cast<QQuickGraphsItem *>(created);
    if (!d->graph) {
        if (created) {
            qWarning().nospace().noquote() << "QAbstract3DGraphWidget: " << graphName
                                           << " is not a 3D graph";
            // Nothing owns the object yet, as setContent() has not been called, so it is deleted
            // here.
            delete created;
        } else {
            qWarning().nospace().noquote() << "QAbstract3DGraphWidget: cannot create the graph "
                                           << graphName << ": " << component->errorString().trimmed();
        }
        // Leaves before the connections, which need a sender. The graph stays null, and the rest
        // of the class tests for that.
        return;
    }
    // From here on the graph is the root object of the view and is drawn and resized with it.
    setContent(component->url(), component, d->graph);

    QQuickGraphsItem *graph = d->graph;
    using Item = QQuickGraphsItem;
    using Widget = QAbstract3DGraphWidget;
    // Signal-to-signal links, in place from the start, so setters for these properties need not
    // emit. The active theme, selection mode and shadow quality are not among them: their setters
    // emit the signals themselves.
    connect(graph, &Item::selectedElementChanged, this, &Widget::selectedElementChanged);
    connect(graph, &Item::msaaSamplesChanged, this, &Widget::msaaSamplesChanged);
    connect(graph, &Item::tapped, this, &Widget::tapped);
    connect(graph, &Item::doubleTapped, this, &Widget::doubleTapped);
    connect(graph, &Item::longPressed, this, &Widget::longPressed);
    connect(graph, &Item::dragged, this, &Widget::dragged);
    // The one link in this group to a slot: the graph reports a QQuickWheelEvent, while the
    // widget's signal carries a QWheelEvent, so onWheel() converts it.
    connect(graph, &Item::wheel, this, &Widget::onWheel);
    connect(graph, &Item::pinch, this, &Widget::pinch);
    connect(graph, &Item::mouseMove, this, &Widget::mouseMove);
    connect(graph, &Item::zoomEnabledChanged, this, &Widget::zoomEnabledChanged);
    connect(graph, &Item::zoomAtTargetEnabledChanged, this, &Widget::zoomAtTargetEnabledChanged);
    connect(graph, &Item::rotationEnabledChanged, this, &Widget::rotationEnabledChanged);
    connect(graph, &Item::selectionEnabledChanged, this, &Widget::selectionEnabledChanged);
    connect(graph, &Item::queriedGraphPositionChanged, this, &Widget::queriedGraphPositionChanged);
    connect(graph, &Item::ambientLightStrengthChanged, this, &Widget::ambientLightStrengthChanged);
    connect(graph, &Item::lightStrengthChanged, this, &Widget::lightStrengthChanged);
    connect(graph, &Item::shadowStrengthChanged, this, &Widget::shadowStrengthChanged);
    connect(graph, &Item::lightColorChanged, this, &Widget::lightColorChanged);
    connect(graph, &Item::shaderGridEnabledChanged, this, &Widget::shaderGridEnabledChanged);

    // The notify signals that no setter of the widget raises: the graph's
    // own, so that changes made by input or by the graph reach the widget's
    // users as well.
    connect(graph, &Item::measureFpsChanged, this, &Widget::measureFpsChanged);
    // The setters for the properties from here on stay silent and leave the notification to these
    // links.
    connect(graph, &Item::orthoProjectionChanged, this, &Widget::orthoProjectionChanged);
    connect(graph, &Item::aspectRatioChanged, this, &Widget::aspectRatioChanged);
    connect(graph, &Item::optimizationHintChanged, this, &Widget::optimizationHintChanged);
    connect(graph, &Item::polarChanged, this, &Widget::polarChanged);
    connect(graph, &Item::radialLabelOffsetChanged, this, &Widget::radialLabelOffsetChanged);
    connect(graph, &Item::horizontalAspectRatioChanged, this, &Widget::horizontalAspectRatioChanged);
    connect(graph, &Item::localeChanged, this, &Widget::localeChanged);
    connect(graph, &Item::marginChanged, this, &Widget::marginChanged);
    connect(graph, &Item::cameraPresetChanged, this, &Widget::cameraPresetChanged);
    connect(graph, &Item::cameraXRotationChanged, this, &Widget::cameraXRotationChanged);
    connect(graph, &Item::cameraYRotationChanged, this, &Widget::cameraYRotationChanged);
    connect(graph, &Item::cameraZoomLevelChanged, this, &Widget::cameraZoomLevelChanged);
    connect(graph, &Item::minCameraZoomLevelChanged, this, &Widget::minCameraZoomLevelChanged);
    connect(graph, &Item::maxCameraZoomLevelChanged, this, &Widget::maxCameraZoomLevelChanged);
    connect(graph, &Item::wrapCameraXRotationChanged, this, &Widget::wrapCameraXRotationChanged);
    connect(graph, &Item::wrapCameraYRotationChanged, this, &Widget::wrapCameraYRotationChanged);
    connect(graph, &Item::minCameraXRotationChanged, this, &Widget::minCameraXRotationChanged);
    connect(graph, &Item::maxCameraXRotationChanged, this, &Widget::maxCameraXRotationChanged);
    connect(graph, &Item::minCameraYRotationChanged, this, &Widget::minCameraYRotationChanged);
    connect(graph, &Item::maxCameraYRotationChanged, this, &Widget::maxCameraYRotationChanged);
    connect(graph, &Item::cameraTargetPositionChanged, this, &Widget::cameraTargetPositionChanged);
}

QAbstract3DGraphWidget::~QAbstract3DGraphWidget()
{
    Q_D(QAbstract3DGraphWidget);
    // The graph goes before the QQuickWidget base and its window.
    delete d->graph.data();
}

// Null when creation failed. The derived classes build their typed accessors on this function.
QQuickGraphsItem *QAbstract3DGraphWidget::graphItem() const
{
    return graphD->graph.data();
}

void QAbstract3DGraphWidget::onWheel(QQuickWheelEvent *event)
{
    // One event per emission, on the stack: receivers see it while the
    // signal is delivered.
    const QObject *quickEvent = asObject(event);
    // The properties are looked up by name at run time, so a misspelt name would not fail to
    // compile; it would quietly read as zero.
    const QPointF position(quickEvent->property("x").toReal(), quickEvent->property("y").toReal());
    // May be null; the constructor call below then falls back to the primary pointing device.
    const auto *device = quickEvent->property("device").value<const QPointingDevice *>();
    // Buttons and modifiers arrive as plain integers and are turned back into flags; both deltas
    // keep the values Qt Quick reported.
    QWheelEvent wheelEvent(position, position, quickEvent->property("pixelDelta").toPoint(),
                           quickEvent->property("angleDelta").toPoint(),
                           Qt::MouseButtons(quickEvent->property("buttons").toInt()),
                           Qt::KeyboardModifiers(quickEvent->property("modifiers").toInt()),
                           quickEvent->property("phase").value<Qt::ScrollPhase>(),
                           quickEvent->property("inverted").toBool(),
                           Qt::MouseEventSynthesizedBySystem,
                           device ? device : QPointingDevice::primaryPointingDevice());
    // A receiver must not keep the pointer or take it over a queued connection, because the event
    // ends with this function.
    emit wheel(&wheelEvent);
}

// Themes.

void QAbstract3DGraphWidget::addTheme(QGraphsTheme *theme)
{
    set(graphItem(), &QQuickGraphsItem::addTheme, theme);
}

void QAbstract3DGraphWidget::releaseTheme(QGraphsTheme *theme)
{
    set(graphItem(), &QQuickGraphsItem::releaseTheme, theme);
}

QGraphsTheme *QAbstract3DGraphWidget::activeTheme() const
{
    // Null without a graph.
    return get(graphItem(), &QQuickGraphsItem::theme);
}

void QAbstract3DGraphWidget::setActiveTheme(QGraphsTheme *activeTheme)
{
    // Emits on each call that reaches a graph, even when the theme was already active.
    if (set(graphItem(), &QQuickGraphsItem::setTheme, activeTheme))
        emit activeThemeChanged(activeTheme);
}

QList<QGraphsTheme *> QAbstract3DGraphWidget::themes() const
{
    return get(graphItem(), &QQuickGraphsItem::themes);
}

// Selection and shadows.

QGraphs3D::SelectionFlags QAbstract3DGraphWidget::selectionMode() const
{
    // Without a graph this is an empty set of flags.
    return get(graphItem(), &QQuickGraphsItem::selectionMode);
}

void QAbstract3DGraphWidget::setSelectionMode(const QGraphs3D::SelectionFlags &selectionMode)
{
    // The argument itself is signalled, with no comparison to the former mode.
    if (set(graphItem(), &QQuickGraphsItem::setSelectionMode, selectionMode))
        emit selectionModeChanged(selectionMode);
}

QGraphs3D::ShadowQuality QAbstract3DGraphWidget::shadowQuality() const
{
    // The fallback is named, as a default-made enum value is simply zero, whichever enumerator
    // that is.
    return get(graphItem(), &QQuickGraphsItem::shadowQuality, QGraphs3D::ShadowQuality::None);
}

void QAbstract3DGraphWidget::setShadowQuality(const QGraphs3D::ShadowQuality &shadowQuality)
{
    if (set(graphItem(), &QQuickGraphsItem::setShadowQuality, shadowQuality))
        emit shadowQualityChanged(shadowQuality);
}

Q3DScene *QAbstract3DGraphWidget::scene() const
{
    return get(graphItem(), &QQuickGraphsItem::scene);
}

void QAbstract3DGraphWidget::clearSelection()
{
    call(graphItem(), &QQuickGraphsItem::clearSelection);
}

bool QAbstract3DGraphWidget::hasSeries(QAbstract3DSeries *series) const
{
    const QQuickGraphsItem *graph = graphItem();
    // The test of graph comes first, so a missing graph answers false without a call.
    return graph && graph->hasSeries(series);
}

// Custom items.

qsizetype QAbstract3DGraphWidget::addCustomItem(QCustom3DItem *item)
{
    QQuickGraphsItem *graph = graphItem();
    // The set() helper only takes functions that return nothing, so the index is fetched with a
    // direct call; -1 means that no graph took the item.
    return graph ? graph->addCustomItem(item) : -1;
}

void QAbstract3DGraphWidget::removeCustomItems()
{
    call(graphItem(), &QQuickGraphsItem::removeCustomItems);
}

void QAbstract3DGraphWidget::removeCustomItem(QCustom3DItem *item)
{
    set(graphItem(), &QQuickGraphsItem::removeCustomItem, item);
}

void QAbstract3DGraphWidget::removeCustomItemAt(const QVector3D &position)
{
    set(graphItem(), &QQuickGraphsItem::removeCustomItemAt, position);
}

void QAbstract3DGraphWidget::releaseCustomItem(QCustom3DItem *item)
{
    set(graphItem(), &QQuickGraphsItem::releaseCustomItem, item);
}

QList<QCustom3DItem *> QAbstract3DGraphWidget::customItems() const
{
    // An empty list without a graph.
    return get(graphItem(), &QQuickGraphsItem::customItems);
}

int QAbstract3DGraphWidget::selectedLabelIndex() const
{
    // The fallback is -1 because the default, 0, could be taken for the first label.
    return get(graphItem(), &QQuickGraphsItem::selectedLabelIndex, -1);
}

QAbstract3DAxis *QAbstract3DGraphWidget::selectedAxis() const
{
    return get(graphItem(), &QQuickGraphsItem::selectedAxis);
}

qsizetype QAbstract3DGraphWidget::selectedCustomItemIndex() const
{
    // The fallback is spelled as qsizetype because the helper deduces one type from both the
    // getter and the fallback; a plain -1 is an int and would not match where the two types
    // differ.
    return get(graphItem(), &QQuickGraphsItem::selectedCustomItemIndex, qsizetype(-1));
}

QCustom3DItem *QAbstract3DGraphWidget::selectedCustomItem() const
{
    return get(graphItem(), &QQuickGraphsItem::selectedCustomItem);
}

QGraphs3D::ElementType QAbstract3DGraphWidget::selectedElement() const
{
    // Without a graph nothing can be selected, so the answer is None.
    return get(graphItem(), &QQuickGraphsItem::selectedElement, QGraphs3D::ElementType::None);
}

void QAbstract3DGraphWidget::doPicking(QPoint point)
{
    // The integer point is widened to the floating-point type the graph takes. Its coordinates
    // need no mapping, as the graph fills the widget.
    if (QQuickGraphsItem *graph = graphItem())
        graph->doPicking(QPointF(point));
}

// Input.

void QAbstract3DGraphWidget::setDefaultInputHandler()
{
    // The call() helper is for operations with no argument; its result, false without a graph, is
    // not needed here.
    call(graphItem(), &QQuickGraphsItem::setDefaultInputHandler);
}

void QAbstract3DGraphWidget::unsetDefaultInputHandler()
{
    call(graphItem(), &QQuickGraphsItem::unsetDefaultInputHandler);
}

void QAbstract3DGraphWidget::unsetDefaultTapHandler()
{
    call(graphItem(), &QQuickGraphsItem::unsetDefaultTapHandler);
}

void QAbstract3DGraphWidget::unsetDefaultDragHandler()
{
    call(graphItem(), &QQuickGraphsItem::unsetDefaultDragHandler);
}

void QAbstract3DGraphWidget::unsetDefaultWheelHandler()
{
    call(graphItem(), &QQuickGraphsItem::unsetDefaultWheelHandler);
}

void QAbstract3DGraphWidget::unsetDefaultPinchHandler()
{
    call(graphItem(), &QQuickGraphsItem::unsetDefaultPinchHandler);
}

void QAbstract3DGraphWidget::setDragButton(Qt::MouseButtons button)
{
    set(graphItem(), &QQuickGraphsItem::setDragButton, button);
}

// Frames per second.

bool QAbstract3DGraphWidget::measureFps() const
{
    return get(graphItem(), &QQuickGraphsItem::measureFps);
}

void QAbstract3DGraphWidget::setMeasureFps(bool enable)
{
    Q_D(QAbstract3DGraphWidget);
    // Without a graph there is no sender to connect to, so the function ends before it touches the
    // stored connection.
    if (!set(graphItem(), &QQuickGraphsItem::setMeasureFps, enable))
        return;
    // One connection at most, however often measuring is turned on.
    disconnect(d->fpsConnection);
    if (enable) {
        // The handle is kept so that the next call can drop this link. Calling with true, true and
        // then false connects, replaces the link and finally leaves none; without the drop, the
        // second call would make each new rate arrive twice.
        d->fpsConnection = connect(d->graph, &QQuickGraphsItem::currentFpsChanged, this,
                                   &QAbstract3DGraphWidget::currentFpsChanged);
    }
}

int QAbstract3DGraphWidget::currentFps() const
{
    // Returns -1 without a graph, which differs from a measured rate of 0.
    return get(graphItem(), &QQuickGraphsItem::currentFps, -1);
}

// Projection, proportions and locale.

bool QAbstract3DGraphWidget::isOrthoProjection() const
{
    // False without a graph, like the other flags read with no explicit fallback.
    return get(graphItem(), &QQuickGraphsItem::isOrthoProjection);
}

void QAbstract3DGraphWidget::setOrthoProjection(bool enable)
{
    set(graphItem(), &QQuickGraphsItem::setOrthoProjection, enable);
}

double QAbstract3DGraphWidget::aspectRatio() const
{
    // Without a graph this is 0, so a caller that divides by the ratio has to check for it.
    return get(graphItem(), &QQuickGraphsItem::aspectRatio);
}

void QAbstract3DGraphWidget::setAspectRatio(double ratio)
{
    set(graphItem(), &QQuickGraphsItem::setAspectRatio, ratio);
}

QGraphs3D::OptimizationHint QAbstract3DGraphWidget::optimizationHint() const
{
    // The fallback names the enumerator, so it does not depend on the numeric values of the hints.
    return get(graphItem(), &QQuickGraphsItem::optimizationHint,
               QGraphs3D::OptimizationHint::Default);
}

void QAbstract3DGraphWidget::setOptimizationHint(QGraphs3D::OptimizationHint hint)
{
    set(graphItem(), &QQuickGraphsItem::setOptimizationHint, hint);
}

bool QAbstract3DGraphWidget::isPolar() const
{
    return get(graphItem(), &QQuickGraphsItem::isPolar);
}

void QAbstract3DGraphWidget::setPolar(bool enable)
{
    set(graphItem(), &QQuickGraphsItem::setPolar, enable);
}

float QAbstract3DGraphWidget::radialLabelOffset() const
{
    return get(graphItem(), &QQuickGraphsItem::radialLabelOffset);
}

void QAbstract3DGraphWidget::setRadialLabelOffset(float offset)
{
    set(graphItem(), &QQuickGraphsItem::setRadialLabelOffset, offset);
}

double QAbstract3DGraphWidget::horizontalAspectRatio() const
{
    return get(graphItem(), &QQuickGraphsItem::horizontalAspectRatio);
}

void QAbstract3DGraphWidget::setHorizontalAspectRatio(double ratio)
{
    set(graphItem(), &QQuickGraphsItem::setHorizontalAspectRatio, ratio);
}

QLocale QAbstract3DGraphWidget::locale() const
{
    // The C locale is the fallback, since a default-made QLocale would be the program's default
    // locale and vary with its settings.
    return get(graphItem(), &QQuickGraphsItem::locale, QLocale::c());
}

void QAbstract3DGraphWidget::setLocale(const QLocale &locale)
{
    set(graphItem(), &QQuickGraphsItem::setLocale, locale);
}

QVector3D QAbstract3DGraphWidget::queriedGraphPosition() const
{
    // A null vector without a graph, which cannot be told from a real position at the origin.
    return get(graphItem(), &QQuickGraphsItem::queriedGraphPosition);
}

double QAbstract3DGraphWidget::margin() const
{
    return get(graphItem(), &QQuickGraphsItem::margin);
}

void QAbstract3DGraphWidget::setMargin(double margin)
{
    set(graphItem(), &QQuickGraphsItem::setMargin, margin);
}

// Camera.

QGraphs3D::CameraPreset QAbstract3DGraphWidget::cameraPreset() const
{
    // NoPreset without a graph; setCameraTargetPosition() also puts the graph into this state.
    return get(graphItem(), &QQuickGraphsItem::cameraPreset, QGraphs3D::CameraPreset::NoPreset);
}

void QAbstract3DGraphWidget::setCameraPreset(QGraphs3D::CameraPreset preset)
{
    set(graphItem(), &QQuickGraphsItem::setCameraPreset, preset);
}

float QAbstract3DGraphWidget::cameraXRotation() const
{
    return get(graphItem(), &QQuickGraphsItem::cameraXRotation);
}

void QAbstract3DGraphWidget::setCameraXRotation(float rotation)
{
    set(graphItem(), &QQuickGraphsItem::setCameraXRotation, rotation);
}

float QAbstract3DGraphWidget::cameraYRotation() const
{
    return get(graphItem(), &QQuickGraphsItem::cameraYRotation);
}

void QAbstract3DGraphWidget::setCameraYRotation(float rotation)
{
    set(graphItem(), &QQuickGraphsItem::setCameraYRotation, rotation);
}

float QAbstract3DGraphWidget::cameraZoomLevel() const
{
    return get(graphItem(), &QQuickGraphsItem::cameraZoomLevel);
}

void QAbstract3DGraphWidget::setCameraZoomLevel(float level)
{
    // A true result proves that the graph exists, so it can be used without another test. update()
    // only schedules a redraw and does not draw at once.
    if (set(graphItem(), &QQuickGraphsItem::setCameraZoomLevel, level))
        graphItem()->update();
}

float QAbstract3DGraphWidget::minCameraZoomLevel() const
{
    // The limits are read from the graph and are not applied in this class; without a graph both
    // are 0.
    return get(graphItem(), &QQuickGraphsItem::minCameraZoomLevel);
}

void QAbstract3DGraphWidget::setMinCameraZoomLevel(float level)
{
    set(graphItem(), &QQuickGraphsItem::setMinCameraZoomLevel, level);
}

float QAbstract3DGraphWidget::maxCameraZoomLevel() const
{
    return get(graphItem(), &QQuickGraphsItem::maxCameraZoomLevel);
}

void QAbstract3DGraphWidget::setMaxCameraZoomLevel(float level)
{
    set(graphItem(), &QQuickGraphsItem::setMaxCameraZoomLevel, level);
}

bool QAbstract3DGraphWidget::wrapCameraXRotation() const
{
    return get(graphItem(), &QQuickGraphsItem::wrapCameraXRotation);
}

void QAbstract3DGraphWidget::setWrapCameraXRotation(bool wrap)
{
    set(graphItem(), &QQuickGraphsItem::setWrapCameraXRotation, wrap);
}

bool QAbstract3DGraphWidget::wrapCameraYRotation() const
{
    return get(graphItem(), &QQuickGraphsItem::wrapCameraYRotation);
}

void QAbstract3DGraphWidget::setWrapCameraYRotation(bool wrap)
{
    set(graphItem(), &QQuickGraphsItem::setWrapCameraYRotation, wrap);
}

float QAbstract3DGraphWidget::minCameraXRotation() const
{
    return get(graphItem(), &QQuickGraphsItem::minCameraXRotation);
}

void QAbstract3DGraphWidget::setMinCameraXRotation(float rotation)
{
    set(graphItem(), &QQuickGraphsItem::setMinCameraXRotation, rotation);
}

float QAbstract3DGraphWidget::maxCameraXRotation() const
{
    return get(graphItem(), &QQuickGraphsItem::maxCameraXRotation);
}

void QAbstract3DGraphWidget::setMaxCameraXRotation(float rotation)
{
    set(graphItem(), &QQuickGraphsItem::setMaxCameraXRotation, rotation);
}

float QAbstract3DGraphWidget::minCameraYRotation() const
{
    return get(graphItem(), &QQuickGraphsItem::minCameraYRotation);
}

void QAbstract3DGraphWidget::setMinCameraYRotation(float rotation)
{
    set(graphItem(), &QQuickGraphsItem::setMinCameraYRotation, rotation);
}

float QAbstract3DGraphWidget::maxCameraYRotation() const
{
    return get(graphItem(), &QQuickGraphsItem::maxCameraYRotation);
}

void QAbstract3DGraphWidget::setMaxCameraYRotation(float rotation)
{
    set(graphItem(), &QQuickGraphsItem::setMaxCameraYRotation, rotation);
}

QVector3D QAbstract3DGraphWidget::cameraTargetPosition() const
{
    return get(graphItem(), &QQuickGraphsItem::cameraTargetPosition);
}

void QAbstract3DGraphWidget::setCameraTargetPosition(const QVector3D &target)
{
    QQuickGraphsItem *graph = graphItem();
    if (!graph)
        return;
    // Each coordinate is held to the range -1 to 1 on its own: a target of (1.5, -0.2, -3) becomes
    // (1, -0.2, -1).
    const QVector3D clamped(qBound(-1.0f, target.x(), 1.0f), qBound(-1.0f, target.y(), 1.0f),
                            qBound(-1.0f, target.z(), 1.0f));
    // The comparison uses the clamped value. With the target at (1, 0, 0), a request for (2, 0, 0)
    // clamps to the same point and ends here, so an active preset is kept.
    if (clamped == graph->cameraTargetPosition())
        return;
    // A new target leaves the preset, so any active one is cleared. This comes before the target
    // is written, so the target has the last word whatever clearing the preset does.
    if (graph->cameraPreset() != QGraphs3D::CameraPreset::NoPreset)
        graph->setCameraPreset(QGraphs3D::CameraPreset::NoPreset);
    graph->setCameraTargetPosition(clamped);
}

void QAbstract3DGraphWidget::setCameraPosition(float horizontal, float vertical, float zoom)
{
    // Three values go in one call, which the single-argument helper cannot pass on.
    if (QQuickGraphsItem *graph = graphItem())
        graph->setCameraPosition(horizontal, vertical, zoom);
}

// Multisampling, input flags and light.

int QAbstract3DGraphWidget::msaaSamples() const
{
    // Returns 0 without a graph.
    return get(graphItem(), &QQuickGraphsItem::msaaSamples);
}

void QAbstract3DGraphWidget::setMsaaSamples(int samples)
{
    set(graphItem(), &QQuickGraphsItem::setMsaaSamples, samples);
}

bool QAbstract3DGraphWidget::rotationEnabled() const
{
    return get(graphItem(), &QQuickGraphsItem::rotationEnabled);
}

void QAbstract3DGraphWidget::setRotationEnabled(bool enable)
{
    set(graphItem(), &QQuickGraphsItem::setRotationEnabled, enable);
}

bool QAbstract3DGraphWidget::zoomAtTargetEnabled() const
{
    return get(graphItem(), &QQuickGraphsItem::zoomAtTargetEnabled);
}

void QAbstract3DGraphWidget::setZoomAtTargetEnabled(bool enable)
{
    set(graphItem(), &QQuickGraphsItem::setZoomAtTargetEnabled, enable);
}

bool QAbstract3DGraphWidget::selectionEnabled() const
{
    return get(graphItem(), &QQuickGraphsItem::selectionEnabled);
}

void QAbstract3DGraphWidget::setSelectionEnabled(bool enable)
{
    set(graphItem(), &QQuickGraphsItem::setSelectionEnabled, enable);
}

bool QAbstract3DGraphWidget::zoomEnabled() const
{
    return get(graphItem(), &QQuickGraphsItem::zoomEnabled);
}

void QAbstract3DGraphWidget::setZoomEnabled(bool enable)
{
    set(graphItem(), &QQuickGraphsItem::setZoomEnabled, enable);
}

QColor QAbstract3DGraphWidget::lightColor() const
{
    // Without a graph this is a default QColor, for which isValid() is false.
    return get(graphItem(), &QQuickGraphsItem::lightColor);
}

void QAbstract3DGraphWidget::setLightColor(const QColor &color)
{
    set(graphItem(), &QQuickGraphsItem::setLightColor, color);
}

float QAbstract3DGraphWidget::ambientLightStrength() const
{
    return get(graphItem(), &QQuickGraphsItem::ambientLightStrength);
}

void QAbstract3DGraphWidget::setAmbientLightStrength(float strength)
{
    set(graphItem(), &QQuickGraphsItem::setAmbientLightStrength, strength);
}

float QAbstract3DGraphWidget::lightStrength() const
{
    return get(graphItem(), &QQuickGraphsItem::lightStrength);
}

void QAbstract3DGraphWidget::setLightStrength(float strength)
{
    set(graphItem(), &QQuickGraphsItem::setLightStrength, strength);
}

float QAbstract3DGraphWidget::shadowStrength() const
{
    return get(graphItem(), &QQuickGraphsItem::shadowStrength);
}

void QAbstract3DGraphWidget::setShadowStrength(float strength)
{
    set(graphItem(), &QQuickGraphsItem::setShadowStrength, strength);
}

bool QAbstract3DGraphWidget::shaderGridEnabled() const
{
    // The graph's getter has an "is" prefix that the widget's own name lacks.
    return get(graphItem(), &QQuickGraphsItem::isShaderGridEnabled);
}

void QAbstract3DGraphWidget::setShaderGridEnabled(bool enable)
{
    set(graphItem(), &QQuickGraphsItem::setShaderGridEnabled, enable);
}

QSharedPointer<QQuickItemGrabResult> QAbstract3DGraphWidget::renderToImage(const QSize &imageSize)
{
    QQuickGraphsItem *graph = graphItem();
    // A caller has to test the result for null before connecting to it.
    if (!graph)
        return {};
    // A size counts as empty when its width or height is zero or less, so both QSize() and (200,
    // 0) give an image of the widget's size. The grab is asynchronous: the image can be read once
    // the result emits ready().
    return graph->grabToImage(imageSize.isEmpty() ? size() : imageSize);
}

// Events.

bool QAbstract3DGraphWidget::event(QEvent *event)
{
    // Touches and the two window change events get special treatment; the rest goes to the
    // QQuickWidget.
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // The graph leaves touches it does not take unaccepted, and Qt then
        // makes mouse events of them, which reach the graph's scene below.
        if (QQuickGraphsItem *graph = graphItem())
            GraphAccess::touch(graph, static_cast<QTouchEvent *>(event));
        // The base is not called, so it does not deliver the same touch to the scene again.
        // Whether the touch was taken is told by the event's accepted flag, not by this return
        // value.
        return true;
    case QEvent::WindowAboutToChangeInternal:
        // Moving to another top-level window: the QQuickWidget releases its
        // scene graph while the old window's graphics resources exist, and
        // takes the new window's when it next draws. The label textures'
        // item layers hold the old resources for good in Qt Quick 3D 6.4:
        // they go first, and are made anew once the window has changed.
        if (QQuickGraphsItem *graph = graphItem())
            QQuickGraphsItemPrivate::get(graph)->detachItemTextures();
        // This must follow the detaching above, because the base releases the scene graph here.
        return QQuickWidget::event(event);
    case QEvent::WindowChangeInternal:
        // The QQuickWidget would answer by making its offscreen window anew
        // under the hosted scene, which Qt Quick 3D 6.4 does not survive (its
        // item textures keep the old window); the scene stays in its window.
        if (QQuickGraphsItem *graph = graphItem())
            QQuickGraphsItemPrivate::get(graph)->attachItemTextures();
        // Calls QWidget directly and so passes over QQuickWidget's own handler; calling
        // QQuickWidget::event() here would rebuild the offscreen window.
        return QWidget::event(event);
    default:
        return QQuickWidget::event(event);
    }
}

void QAbstract3DGraphWidget::resizeEvent(QResizeEvent *event)
{
    // The base goes first: it gives the graph its new size, which the steps below start from.
    QQuickWidget::resizeEvent(event);
    QQuickGraphsItem *graph = graphItem();
    if (!graph)
        return;
    Q3DScenePrivate *sceneD = Q3DScenePrivate::get(graph->scene());
    // The scene is told the widget's size in the widget's own units, the same for the window and
    // the viewport.
    sceneD->setWindowSize(size());
    // The viewport starts at the top left corner and covers the whole widget; a widget of 640 by
    // 480 gives (0, 0, 640, 480).
    sceneD->setViewport(QRect(0, 0, width(), height()));
    // The base has made the graph as large as the widget; with the slice
    // view shown it goes back to its corner, and both views take their
    // places for the new size.
    QQuick3DViewport *sliceView = GraphAccess::slice(graph);
    // With no slice view, or a hidden one, the main graph keeps the full size the base gave it.
    if (sliceView && sliceView->isVisible())
        GraphAccess::minimize(graph);
    // Runs with or without a slice view, and after the main graph has been made small, so that the
    // layout sees its final state.
    GraphAccess::layOutSubViews(graph);
}

void QAbstract3DGraphWidget::mouseMoveEvent(QMouseEvent *event)
{
    // The base passes the move to the scene. A Qt Quick item gets mouse move events there only
    // while it holds the mouse grab, so the graph's handler is also called directly.
    QQuickWidget::mouseMoveEvent(event);
    // The graph fills the widget: widget coordinates are the graph's.
    if (QQuickGraphsItem *graph = graphItem())
        GraphAccess::mouseMove(graph, event);
}
