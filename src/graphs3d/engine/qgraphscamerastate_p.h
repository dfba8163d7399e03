#ifndef QGRAPHSCAMERASTATE_P_H
#define QGRAPHSCAMERASTATE_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>
#include <qgraphs3d.h>

#include <QtGui/qvector3d.h>

#include <optional>

// The camera of a 3D graph as the user steers it: rotations about the
// target, the zoom level and their limits, with the arithmetic of presets and
// zoom gestures. Rotations are in degrees, the zoom level is a percentage.
struct Q_PLOTARA_PRIVATE_EXPORT QGraphsCameraState
{
    struct Rotations
    {
        float x;
        float y;
    };

    // Rotation v kept within min..max: wrapped around when wrap, else clamped.
    static float constrained(float v, float min, float max, bool wrap);
    static float wrapped(float v, float min, float max);
    float constrainedXRotation(float v) const;
    float constrainedYRotation(float v) const;

    // The rotations a preset stands for; none for NoPreset and values
    // outside the enumeration.
    static std::optional<Rotations> presetRotations(QGraphs3D::CameraPreset preset);

    // The zoom level the camera maths uses: the stored level when it is a
    // positive number, else 1, so that no level divides by zero.
    static float usableZoom(float zoom);
    float perspectiveDistance() const { return 720.0f / usableZoom(zoomLevel); }

    // A zoom level or limit as a whole percentage, as the gestures count.
    static int wholeZoom(float zoom);
    // The zoom level after a wheel turn of angleDelta (eighths of a degree).
    static int wheelZoom(float zoom, float minZoom, float maxZoom, int angleDelta);
    // The zoom level after a pinch that scaled by pinchDelta + 1 in total.
    static int pinchZoom(float zoom, float minZoom, float maxZoom, double pinchDelta);
    // How far a wheel zoom from oldZoom to newZoom moves the target towards
    // the point under the pointer.
    static float wheelTargetAmount(float oldZoom, float newZoom);

    // v scaled to length 1; left alone when its length already is within
    // 0.00001 of 1, and zero when it is shorter than that.
    static QVector3D normalised(QVector3D v);
    // The camera target moved from current towards goal by factor along the
    // direction plus amount times the distance, never past goal.
    static QVector3D steppedTarget(QVector3D current, QVector3D goal, float factor, float amount);

    float xRotation = 0.0f;
    float yRotation = 0.0f;
    float minXRotation = -180.0f;
    float maxXRotation = 180.0f;
    float minYRotation = 0.0f;
    float maxYRotation = 90.0f;
    bool wrapXRotation = true;
    bool wrapYRotation = false;
    float zoomLevel = 100.0f;
    float minZoomLevel = 10.0f;
    float maxZoomLevel = 500.0f;
    QVector3D targetPosition;
    QGraphs3D::CameraPreset preset = QGraphs3D::CameraPreset::NoPreset;
};

#endif // QGRAPHSCAMERASTATE_P_H
