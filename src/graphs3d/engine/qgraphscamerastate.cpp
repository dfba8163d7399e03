#include "qgraphscamerastate_p.h"

#include <QtCore/qglobal.h>

#include <cmath>
#include <iterator>

using CameraPreset = QGraphs3D::CameraPreset;

float QGraphsCameraState::wrapped(float v, float min, float max)
{
    if (v > max) {
        v = v - max + min;
        if (v > max)
            v = min;
    }
    if (v < min) {
        v = v - min + max;
        if (v < min)
            v = max;
    }
    return v;
}

float QGraphsCameraState::constrained(float v, float min, float max, bool wrap)
{
    if (wrap)
        return wrapped(v, min, max);
    // Not qBound: a minimum above the maximum is the user's to set, and the
    // maximum wins then.
    return qMin(qMax(v, min), max);
}

float QGraphsCameraState::constrainedXRotation(float v) const
{
    return constrained(v, minXRotation, maxXRotation, wrapXRotation);
}

float QGraphsCameraState::constrainedYRotation(float v) const
{
    return constrained(v, minYRotation, maxYRotation, wrapYRotation);
}

std::optional<QGraphsCameraState::Rotations>
QGraphsCameraState::presetRotations(CameraPreset preset)
{
    // Indexed by preset - 1.
    static constexpr Rotations table[] = {
        { 0.0f, 0.0f }, // FrontLow
        { 0.0f, 22.5f }, // Front
        { 0.0f, 45.0f }, // FrontHigh
        { 90.0f, 0.0f }, // LeftLow
        { 90.0f, 22.5f }, // Left
        { 90.0f, 45.0f }, // LeftHigh
        { -90.0f, 0.0f }, // RightLow
        { -90.0f, 22.5f }, // Right
        { -90.0f, 45.0f }, // RightHigh
        { 180.0f, 0.0f }, // BehindLow
        { 180.0f, 22.5f }, // Behind
        { 180.0f, 45.0f }, // BehindHigh
        { 45.0f, 22.5f }, // IsometricLeft
        { 45.0f, 45.0f }, // IsometricLeftHigh
        { -45.0f, 22.5f }, // IsometricRight
        { -45.0f, 45.0f }, // IsometricRightHigh
        { 0.0f, 90.0f }, // DirectlyAbove
        { -45.0f, 90.0f }, // DirectlyAboveCW45
        { 45.0f, 90.0f }, // DirectlyAboveCCW45
        { 0.0f, -45.0f }, // FrontBelow
        { 90.0f, -45.0f }, // LeftBelow
        { -90.0f, -45.0f }, // RightBelow
        { 180.0f, -45.0f }, // BehindBelow
        { 0.0f, -90.0f }, // DirectlyBelow
    };
    const int index = int(preset) - 1;
    if (index < 0 || index >= int(std::size(table)))
        return std::nullopt;
    return table[index];
}

float QGraphsCameraState::usableZoom(float zoom)
{
    return zoom > 0.0f && std::isfinite(zoom) ? zoom : 1.0f;
}

int QGraphsCameraState::wholeZoom(float zoom)
{
    // Truncated towards zero; NaN and levels beyond any sensible zoom are
    // brought into the int range first.
    if (std::isnan(zoom))
        return 0;
    constexpr float limit = 1.0e9f;
    return int(qBound(-limit, zoom, limit));
}

int QGraphsCameraState::wheelZoom(float zoom, float minZoom, float maxZoom, int angleDelta)
{
    const int z = wholeZoom(zoom);
    const int divisor = z >= 101 ? 12 : (z >= 51 ? 60 : 120);
    const int next = z + angleDelta / divisor;
    return qMax(wholeZoom(minZoom), qMin(next, wholeZoom(maxZoom)));
}

int QGraphsCameraState::pinchZoom(float zoom, float minZoom, float maxZoom, double pinchDelta)
{
    const int z = wholeZoom(zoom);
    // The step grows with the zoom level; below level 1 it stays 1, so a
    // zero or negative level neither stalls nor takes the root of a negative.
    const double root = std::pow(double(qMax(z, 1)), 0.25);
    const int next = int(double(z) + (pinchDelta > 0.0 ? root : -root));
    return qMax(wholeZoom(minZoom), qMin(next, wholeZoom(maxZoom)));
}

float QGraphsCameraState::wheelTargetAmount(float oldZoom, float newZoom)
{
    // A zoom limit of zero or less can bring the new level to zero.
    if (!(newZoom > 0.0f))
        return 0.0f;
    return 1.0f - oldZoom / newZoom;
}

QVector3D QGraphsCameraState::normalised(QVector3D v)
{
    const float length = v.length();
    if (qAbs(length - 1.0f) <= 0.00001f)
        return v;
    if (length <= 0.00001f)
        return QVector3D();
    return v / length;
}

QVector3D QGraphsCameraState::steppedTarget(QVector3D current, QVector3D goal, float factor,
                                            float amount)
{
    const QVector3D diff = goal - current;
    const QVector3D step = factor * normalised(diff) + amount * diff;
    return step.length() > diff.length() ? current + diff : current + step;
}
