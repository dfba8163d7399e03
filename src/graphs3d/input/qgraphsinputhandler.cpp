/*
 * Turns taps, drags, pinches and wheel turns on a graph into picking, camera rotation and zoom.
 * The constructor attaches one pointer handler per gesture and makes two sorts of connection: some
 * pass the gesture on as this item's own signals, others are stored reactions that act on the
 * graph. The unset methods cut just the stored reactions, so the signals still reach other
 * listeners. The tap, rotation and zoom reactions check the flags in enabled first, while grab
 * changes keep the press position that a left-button drag selects with.
 */
#include "qgraphsinputhandler_p.h"

#include <qgraphscamerastate_p.h>
#include <qquickgraphsitem_p.h>

#include <QtQuick/private/qquickdraghandler_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickpinchhandler_p.h>
#include <QtQuick/private/qquicktaphandler_p.h>
#include <QtQuick/private/qquickwheelhandler_p.h>

#include <cmath>

using State = QGraphsCameraState;

namespace {

// Pointer handlers made in C++ join their item's handler list here; QML
// does it when it adds them to the item's data.
template <typename Handler> Handler *attach(QQuickItem *item)
{
    // The item is the handler's parent and deletes it. The item's extra data is allocated on
    // demand, so that is tested before the list is read, and a handler already listed is not added
    // twice.
    auto *handler = new Handler(item);
    QQuickItemPrivate *itemD = QQuickItemPrivate::get(item);
    if (!itemD->extra.isAllocated() || !itemD->extra->pointerHandlers.contains(handler))
        itemD->addPointerHandler(handler);
    return handler;
}

// Qt Quick's wheel event class is not exported: its members cannot be
// called from here (nor its type checked, as sanitizer builds do), but it is
// a QObject whose properties carry the event.
const QObject *asObject(const QQuickWheelEvent *event)
{
    // The cast leaves the address as it is, which works because QObject is the event's first base
    // class.
    return reinterpret_cast<const QObject *>(event);
}

QPoint rounded(QPointF point)
{
    return point.toPoint();
}

} // namespace

QGraphsInputHandler::QGraphsInputHandler(QQuickGraphsItem *graph)
    : QQuickItem(graph)
    , graph(graph)
    , tapHandler(attach<QQuickTapHandler>(this))
    , dragHandler(attach<QQuickDragHandler>(this))
    , pinchHandler(attach<QQuickPinchHandler>(this))
    , wheelHandler(attach<QQuickWheelHandler>(this))
{
    // The handlers steer the camera, not this item.
    dragHandler->setTarget(nullptr);
    pinchHandler->setTarget(nullptr);
    wheelHandler->setTarget(nullptr);
    dragHandler->setAcceptedButtons(Qt::RightButton);
    wheelHandler->setAcceptedDevices(QInputDevice::DeviceType::Mouse
                                     | QInputDevice::DeviceType::TouchPad);

    connect(tapHandler, &QQuickTapHandler::tapped, this, &QGraphsInputHandler::tapped);
    connect(tapHandler, &QQuickTapHandler::doubleTapped, this, &QGraphsInputHandler::doubleTapped);
    connect(tapHandler, &QQuickTapHandler::longPressed, this, &QGraphsInputHandler::longPressed);
    connect(wheelHandler, &QQuickWheelHandler::wheel, this, &QGraphsInputHandler::wheel);

    // Qt 6.4's drag and pinch handlers report totals; the steps are the
    // change since the previous report, counted from the gesture's start.
    connect(dragHandler, &QQuickPointerHandler::activeChanged, this,
            [this] { previousTranslation = QVector2D(); });
    // Totals of 4 and then 10 are sent as steps of 4 and 6. Without the reset on activeChanged,
    // the first step of the next drag would subtract the old total.
    connect(dragHandler, &QQuickDragHandler::translationChanged, this, [this] {
        const QVector2D total = dragHandler->activeTranslation();
        const QVector2D delta = total - previousTranslation;
        previousTranslation = total;
        emit dragged(delta);
    });
    connect(pinchHandler, &QQuickPointerHandler::activeChanged, this,
            [this] { previousScale = 1.0; });
    connect(pinchHandler, &QQuickPinchHandler::updated, this, [this] {
        const qreal total = pinchHandler->activeScale();
        // Steps are ratios, so totals of 1.2 and then 1.5 give 1.2 and 1.25. A previous total of
        // zero counts as no change, which avoids the division.
        const qreal delta = previousScale != 0.0 ? total / previousScale : 1.0;
        previousScale = total;
        emit pinch(delta);
    });

    tapReaction = connect(tapHandler, &QQuickTapHandler::tapped, this,
                          [this](QEventPoint point) { onTapped(point.position()); });
    dragReaction = connect(this, &QGraphsInputHandler::dragged, this,
                           &QGraphsInputHandler::onTranslationChanged);
    wheelReaction = connect(wheelHandler, &QQuickWheelHandler::wheel, this,
                            [this](QQuickWheelEvent *event) {
                                const QObject *wheelEvent = asObject(event);
                                onWheel(QPointF(wheelEvent->property("x").toReal(),
                                                wheelEvent->property("y").toReal()),
                                        wheelEvent->property("angleDelta").toPoint().y());
                            });
    // The signal carries just the scale step, so the centre of the pinch is read from the handler
    // during delivery.
    pinchReaction = connect(this, &QGraphsInputHandler::pinch, this, [this](double delta) {
        onPinch(delta, pinchHandler->centroid().position());
    });

    connect(dragHandler, &QQuickPointerHandler::grabChanged, this,
            &QGraphsInputHandler::onGrabChanged);
    connect(pinchHandler, &QQuickPointerHandler::grabChanged, this,
            &QGraphsInputHandler::onGrabChanged);
}

QGraphsInputHandler::~QGraphsInputHandler() = default;

void QGraphsInputHandler::unsetTapHandler()
{
    disconnect(tapReaction);
}

void QGraphsInputHandler::unsetDragHandler()
{
    disconnect(dragReaction);
}

void QGraphsInputHandler::unsetWheelHandler()
{
    disconnect(wheelReaction);
}

void QGraphsInputHandler::unsetPinchHandler()
{
    disconnect(pinchReaction);
}

void QGraphsInputHandler::setDragButton(Qt::MouseButtons button)
{
    // The right button stays accepted whatever is passed, so rotation remains available. Adding
    // the left button enables the drag that selects.
    dragHandler->setAcceptedButtons(Qt::RightButton | button);
}

bool QGraphsInputHandler::centroidHasLeftButton() const
{
    return dragHandler->centroid().pressedButtons().testFlag(Qt::LeftButton);
}

void QGraphsInputHandler::onTapped(QPointF position)
{
    if (!enabled.selection)
        return;
    if (graph->isSlicingActive()) {
        // A tap while the slice view shows closes it at the next frame.
        QQuickGraphsItemPrivate::get(graph)->raise(QQuickGraphsItemChange::SliceToggle);
        graph->update();
        return;
    }
    graph->doPicking(position);
}

void QGraphsInputHandler::onTranslationChanged(QVector2D delta)
{
    if (!enabled.rotation || centroidHasLeftButton())
        return;
    // Ten units of drag turn the camera by one, so a step of 50 adds 5 to the rotation.
    graph->setCameraXRotation(graph->cameraXRotation() + delta.x() / 10.0f);
    graph->setCameraYRotation(graph->cameraYRotation() + delta.y() / 10.0f);
}

void QGraphsInputHandler::onGrabChanged(QPointingDevice::GrabTransition transition,
                                        QEventPoint point)
{
    switch (transition) {
    case QPointingDevice::GrabPassive:
        // Kept for the exclusive grab, which comes once the pointer has already moved away from
        // where it was pressed.
        pressPoint = rounded(point.position());
        break;
    case QPointingDevice::GrabExclusive:
        // A drag with the left button (see setDragButton) selects where it
        // started instead of rotating.
        if (centroidHasLeftButton())
            graph->doPicking(pressPoint);
        break;
    case QPointingDevice::UngrabExclusive:
    case QPointingDevice::UngrabPassive:
        // Event positions are local to this item and reach the graph unconverted, so the item has
        // to sit at the graph's origin, unscaled and unrotated.
        setPosition(QPointF(0.0, 0.0));
        setScale(1.0);
        setRotation(0.0);
        emit graph->selectedElementChanged(QGraphs3D::ElementType::None);
        pressPoint = QPoint();
        break;
    default:
        break;
    }
}

// Moves the camera target and leaves the zoom level alone; both callers set the level first. They
// pass a factor of zero when the goal is the picked point, and 0.1 or 0.2 when it is the origin.
void QGraphsInputHandler::zoomTowards(QVector3D goal, float factor, float amount)
{
    graph->setCameraTargetPosition(
            State::steppedTarget(graph->cameraTargetPosition(), goal, factor, amount));
}

void QGraphsInputHandler::onWheel(QPointF position, int angleDelta)
{
    if (!enabled.zoom || graph->isSlicingActive())
        return;
    const float oldZoom = graph->cameraZoomLevel();
    const int newZoom = State::wheelZoom(oldZoom, graph->minCameraZoomLevel(),
                                         graph->maxCameraZoomLevel(), angleDelta);
    if (!enabled.zoomAtTarget) {
        graph->setCameraZoomLevel(newZoom);
        graph->update();
        return;
    }
    // Looked up before the new level is set, so that the point belongs to the view the user was
    // pointing at.
    const QVector3D picked = graph->graphPositionAt(QPoint(int(position.x()), int(position.y())));
    const float previous = float(State::wholeZoom(oldZoom));
    graph->setCameraZoomLevel(newZoom);
    const bool outside =
            qAbs(picked.x()) > 2.0f || qAbs(picked.y()) > 2.0f || qAbs(picked.z()) > 2.0f;
    // The target heads for the origin when the picked point has a coordinate beyond 2 in either
    // direction, or when zooming out to 175 or less. Going from 180 to 170 takes this branch with
    // factor 0.2 wherever the cursor is, while 180 to 190 over (1, 0, 0) moves towards that point.
    if (outside || (newZoom <= 175 && previous > float(newZoom))) {
        const float factor = previous > float(newZoom) ? 0.2f : 0.1f;
        zoomTowards(QVector3D(), factor, State::wheelTargetAmount(previous, float(newZoom)));
    } else {
        zoomTowards(picked, 0.0f, State::wheelTargetAmount(previous, float(newZoom)));
    }
    graph->update();
}

void QGraphsInputHandler::onPinch(double scaleDelta, QPointF centroid)
{
    if (!enabled.zoom)
        return;
    // With nothing accumulated, a scale step of 1.05 gives 0.05 and one of 0.95 gives -0.05. The
    // sign helps choose the goal and factor below, and d is also the amount passed to zoomTowards.
    const double d = pinchAccumulated + scaleDelta - 1.0;
    pinchAccumulated = 0.0;
    const int newZoom = State::pinchZoom(graph->cameraZoomLevel(), graph->minCameraZoomLevel(),
                                         graph->maxCameraZoomLevel(), d);
    if (!enabled.zoomAtTarget) {
        graph->setCameraZoomLevel(newZoom);
        return;
    }
    const QVector3D picked = graph->graphPositionAt(rounded(centroid));
    graph->setCameraZoomLevel(newZoom);
    const bool outside =
            qAbs(picked.x()) > 2.0f || qAbs(picked.y()) > 2.0f || qAbs(picked.z()) > 2.0f;
    // As newZoom is an int, below 176 is the same limit as 175 or less in onWheel.
    if (outside || (d > 0.0 && newZoom < 176))
        zoomTowards(QVector3D(), d > 0.0 ? 0.2f : 0.1f, float(d));
    else
        zoomTowards(picked, 0.0f, float(d));
}
