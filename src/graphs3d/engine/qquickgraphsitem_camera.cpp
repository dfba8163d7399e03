// The camera and input properties of a 3D graph. The synchronisation
// places the camera (QQuickGraphsItem::updateCamera); the input handler
// turns gestures into these properties.

#include "qquickgraphsitem.h"
#include "qquickgraphsitem_p.h"

#include <qgraphsinputhandler_p.h>

#include <plotarachange_p.h>

using Change = QQuickGraphsItemChange;

// Camera

float QQuickGraphsItem::cameraXRotation() const
{
    return d_func()->camera.xRotation;
}

// The rotation is constrained before it is compared and stored, so the limits held in the camera
// state at the time of the call decide the result: set the limits first, then the rotation.
// CameraMoved is raised only when assignAndRender returns true, so setting the same value again
// does not ask for another camera update.
void QQuickGraphsItem::setCameraXRotation(float rotation)
{
    Q_D(QQuickGraphsItem);
    if (d->assignAndRender(d->camera.xRotation, d->camera.constrainedXRotation(rotation),
                           &QQuickGraphsItem::cameraXRotationChanged))
        d->changes.graph |= Change::CameraMoved;
}

float QQuickGraphsItem::cameraYRotation() const
{
    return d_func()->camera.yRotation;
}

// Works like the X setter but with the constraint for Y. The getter may return something other
// than the value passed in here, since the constrained value is what is stored.
void QQuickGraphsItem::setCameraYRotation(float rotation)
{
    Q_D(QQuickGraphsItem);
    if (d->assignAndRender(d->camera.yRotation, d->camera.constrainedYRotation(rotation),
                           &QQuickGraphsItem::cameraYRotationChanged))
        d->changes.graph |= Change::CameraMoved;
}

float QQuickGraphsItem::minCameraXRotation() const
{
    return d_func()->camera.minXRotation;
}

// Changes the limit alone. The current rotation is not constrained again here and CameraMoved is
// not raised; the new limit counts from the next rotation that is set.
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

// With the camera at 90 and a new maximum of 45, cameraXRotation() still returns 90 after this
// call. The limit is applied when setCameraXRotation next runs.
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

// Like the limits, the flag leaves the stored rotation as it is and matters when a later rotation
// is constrained.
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

// Unlike the rotations, the level is stored as given: this setter does not hold it between
// minCameraZoomLevel and maxCameraZoomLevel, so a caller that wants the limits kept applies them
// first.
void QQuickGraphsItem::setCameraZoomLevel(float level)
{
    Q_D(QQuickGraphsItem);
    if (d->assignAndRender(d->camera.zoomLevel, level, &QQuickGraphsItem::cameraZoomLevelChanged))
        d->changes.graph |= Change::CameraMoved;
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
        d->changes.graph |= Change::CameraMoved;
}

QGraphs3D::CameraPreset QQuickGraphsItem::cameraPreset() const
{
    return d_func()->camera.preset;
}

// Turns a preset into two rotations, writes them straight into the camera state, centres the
// target and moves the camera nodes before it reports the new preset. A preset without rotations
// is stored as NoPreset and leaves the rotations alone, yet the target is still reset and a render
// still requested.
void QQuickGraphsItem::setCameraPreset(QGraphs3D::CameraPreset preset)
{
    Q_D(QQuickGraphsItem);
    const std::optional<QGraphsCameraState::Rotations> rotations =
            QGraphsCameraState::presetRotations(preset);
    if (!rotations)
        preset = QGraphs3D::CameraPreset::NoPreset;
    // The result is kept for later: the preset's signal waits until updateCamera() has run, so its
    // handlers already find the camera in the new place.
    const bool presetChanged = Plotara::assignIfChanged(d->camera.preset, preset);
    if (rotations) {
        // A preset places the camera exactly, outside the rotation limits if
        // it must; the next user rotation brings it back within them.
        const float oldX = d->camera.xRotation;
        const float oldY = d->camera.yRotation;
        // Written past the setters on purpose, as those would constrain the values. What they do
        // besides, raising CameraMoved and emitting the signals, therefore has to follow by hand.
        d->camera.xRotation = rotations->x;
        d->camera.yRotation = rotations->y;
        d->changes.graph |= Change::CameraMoved;
        d->emitCameraRotations(oldX, oldY);
    }
    // Going through the setter means that the target's signal is emitted only if the target was
    // not already at the origin.
    setCameraTargetPosition(QVector3D());
    // The camera nodes move at once, so that positions mapped through the
    // camera right after are the preset's.
    updateCamera();
    if (presetChanged)
        emit cameraPresetChanged(preset);
    emitNeedRender();
}

// Three separate setter calls, so up to three signals are emitted, and a handler of the first one
// still sees the old rotations. The rotations are constrained, the zoom is not.
void QQuickGraphsItem::setCameraPosition(float horizontal, float vertical, float zoom)
{
    setCameraZoomLevel(zoom);
    setCameraXRotation(horizontal);
    setCameraYRotation(vertical);
}

// Passes the mode on as a signal and stores nothing.
void QQuickGraphsItem::handleSelectionModeChange(QGraphs3D::SelectionFlags mode)
{
    emit selectionModeChanged(mode);
}

void QQuickGraphsItem::handleShadowQualityChange(QGraphs3D::ShadowQuality quality)
{
    emit shadowQualityChanged(quality);
}

// The caller stores the new rotations first and hands in the old ones. Each axis is compared on
// its own, so a preset that differs from the current view only in X emits only the X signal.
void QQuickGraphsItemPrivate::emitCameraRotations(float oldX, float oldY)
{
    Q_Q(QQuickGraphsItem);
    if (camera.xRotation != oldX)
        emit q->cameraXRotationChanged(camera.xRotation);
    if (camera.yRotation != oldY)
        emit q->cameraYRotationChanged(camera.yRotation);
}

// Input

bool QQuickGraphsItem::zoomEnabled() const
{
    return d_func()->inputHandler->enabled.zoom;
}

// The enabled flags live in the input handler itself, which must exist before any of these
// properties is read or set. They affect gestures and not the picture, so no change bit is raised
// and no render is requested.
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

// Hides the handler but keeps the object with its enabled flags, so setDefaultInputHandler()
// brings it back with the same settings.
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
