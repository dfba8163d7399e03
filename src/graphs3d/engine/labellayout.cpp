#include "labellayout_p.h"

#include <QtCore/qmath.h>

#include <cmath>

namespace {

const QVector3D xAxis(1.0f, 0.0f, 0.0f);
const QVector3D yAxis(0.0f, 1.0f, 0.0f);
const QVector3D zAxis(0.0f, 0.0f, 1.0f);

// A label plane that faces along normal and reads along line, in the
// direction that puts the top of the text up on the screen (so that it is
// never upside down as seen from the camera).
QQuaternion readable(QVector3D line, QVector3D normal, const LabelLayout::Frame &frame)
{
    const QVector3D screenUp = frame.cameraRotation.rotatedVector(QVector3D(0.0f, 1.0f, 0.0f));
    QVector3D top = QVector3D::crossProduct(normal, line);
    if (QVector3D::dotProduct(top, screenUp) < 0.0f) {
        line = -line;
        top = -top;
    }
    return QQuaternion::fromAxes(line, top, normal);
}

// An upright label plane facing along a horizontal normal.
QQuaternion upright(QVector3D normal)
{
    return QQuaternion::fromAxes(QVector3D::crossProduct(yAxis, normal), yAxis, normal);
}

// Signs towards the camera along X and Z, and the floor's normal.
float towardsCameraX(const LabelLayout::Frame &frame)
{
    return frame.facingPositiveX ? -1.0f : 1.0f;
}

float towardsCameraZ(const LabelLayout::Frame &frame)
{
    return frame.facingPositiveZ ? -1.0f : 1.0f;
}

QVector3D upOf(const LabelLayout::Frame &frame)
{
    return frame.cameraBelow ? -yAxis : yAxis;
}

QVector3D extentOf(const LabelLayout::Frame &frame)
{
    return frame.scale + frame.margin;
}

// Which side of the box the horizontal grid is on: -1 below, 1 above.
float floorSideOf(const LabelLayout::Frame &frame)
{
    return (frame.cameraBelow ? 1.0f : -1.0f) * float(frame.horizontalFlipFactor);
}

// The height of labels and titles lying on the floor. Around a polar grid
// they lie inside the box, on the floor itself, and would fight it for
// depth; they are lifted towards the inside, above the grid lines.
float labelFloorOf(const LabelLayout::Frame &frame)
{
    const float side = floorSideOf(frame);
    const float floor = side * extentOf(frame).y();
    if (!frame.polar)
        return floor;
    return floor - side * LabelLayout::FloorLift;
}

} // namespace

float LabelLayout::fontScaleFactor(float pointSize)
{
    // P / (P * 500000) + 0.00007 is the same for every size but 0, where it
    // would divide 0 by 0.
    Q_UNUSED(pointSize);
    return 1.0f / 500000.0f + 0.00007f;
}

float LabelLayout::pointSizeOf(const QFont &font)
{
    if (font.pointSizeF() > 0.0)
        return float(font.pointSizeF());
    if (font.pixelSize() > 0)
        return float(font.pixelSize()) * 0.75f;
    return 12.0f;
}

QVector3D LabelLayout::labelScale(float pointSize, float width, float height)
{
    const float k = fontScaleFactor(pointSize) * pointSize;
    return QVector3D(height > 0.0f ? k * width / height : 0.0f, k, 0.00001f);
}

float LabelLayout::labelAdjustment(float width)
{
    return width / 2.0f
            * (4.23579e-10f * width * width - 2.43761e-13f * width * width * width + 0.00414881f);
}

// How far from the centre a title lies beyond a box face at extent: past the
// labels, with a label margin on either side of them.
static float titleDistance(float extent, float labelExtent, float titleHeight)
{
    return extent + 2.0f * LabelLayout::LabelMargin + labelExtent + titleHeight / 2.0f;
}

QQuaternion LabelLayout::titleRotation(QQuaternion base, const Frame &frame, bool fixed,
                                       float autoRotation)
{
    return fixed ? base : leaning(base, frame, autoRotation);
}

QQuaternion LabelLayout::leaning(QQuaternion base, const Frame &frame, float autoRotation)
{
    if (autoRotation <= 0.0f)
        return base;
    return QQuaternion::slerp(base, frame.cameraRotation,
                              qBound(0.0f, autoRotation, 90.0f) / 90.0f);
}

bool LabelLayout::turnsWithView(const QQuaternion &cameraRotation)
{
    // Labels and titles face along one of the three axes (up or down for
    // those on the floor, across X or Z for those on the walls).
    const QVector3D towardsCamera = cameraRotation.rotatedVector(zAxis);
    const float minimum = std::sin(qDegreesToRadians(MinViewAngle));
    return std::abs(towardsCamera.x()) < minimum || std::abs(towardsCamera.y()) < minimum
            || std::abs(towardsCamera.z()) < minimum;
}

LabelLayout::Placement LabelLayout::inView(QVector3D position, QQuaternion rotation,
                                           QVector3D anchor, const Frame &frame)
{
    // The camera looks along -Z of its rotation; the label's face is its +Z.
    const QVector3D towardsCamera = frame.cameraRotation.rotatedVector(zAxis);
    const QVector3D normal = rotation.rotatedVector(zAxis);
    const float facing = QVector3D::dotProduct(normal, towardsCamera);
    const float minimum = std::sin(qDegreesToRadians(MinViewAngle));
    QVector3D across = towardsCamera - facing * normal;
    if (std::abs(facing) >= minimum || across.lengthSquared() < 1e-12f)
        return { position, rotation };
    // Turn the face towards the camera about the axis across both, just far
    // enough, and swing the label with it about the edge it stands out from:
    // labels and titles beyond a floor edge seen from the floor's height hang
    // below it, one row beyond the other, instead of lying behind one
    // another. A face seen barely from behind (a level camera, give or take
    // rounding) turns towards the camera too: from behind it would not show.
    across.normalize();
    // The face meets the line of sight at asin(facing); it turns by what that
    // angle lacks of the least one, so that the turn grows smoothly from
    // nothing as the camera comes down.
    const float lacking = std::asin(minimum) - std::asin(qBound(-1.0f, facing, 1.0f));
    const QVector3D turned = normal * std::cos(lacking) + across * std::sin(lacking);
    const QQuaternion turn = QQuaternion::rotationTo(normal, turned);
    return { anchor + turn.rotatedVector(position - anchor), turn * rotation };
}

LabelLayout::Placement LabelLayout::xLabel(const Frame &frame, float x, float p, float adjustment,
                                           float autoRotation)
{
    const QVector3D up = upOf(frame);
    const float floor = labelFloorOf(frame);
    if (frame.polar) {
        const float theta = qDegreesToRadians(p * 360.0f);
        const float radius = 1.1f * (frame.scale.x() + frame.polarRadius * LabelMargin);
        const QVector3D outward(std::sin(theta), 0.0f, -std::cos(theta));
        return inView(QVector3D(radius * outward.x(), floor, radius * outward.z()),
                      leaning(readable(outward, up, frame), frame, autoRotation),
                      frame.polarRadius * outward + floor * yAxis, frame);
    }
    const float toCamera = towardsCameraZ(frame);
    const float edge = toCamera * extentOf(frame).z();
    const float z = toCamera * (extentOf(frame).z() + adjustment + LabelMargin);
    return inView(QVector3D(x, floor, z), leaning(readable(zAxis, up, frame), frame, autoRotation),
                  QVector3D(x, floor, edge), frame);
}

LabelLayout::Placement LabelLayout::yLabel(const Frame &frame, float y, bool secondSet,
                                           float adjustment, float autoRotation)
{
    const QVector3D extent = extentOf(frame);
    const float toCameraX = towardsCameraX(frame);
    const float toCameraZ = towardsCameraZ(frame);
    if (!secondSet) {
        // On the back wall across X, beyond the box edge nearest the camera.
        const QVector3D position(-toCameraX * extent.x(), y,
                                 toCameraZ * (extent.z() + adjustment + LabelMargin));
        return inView(position, leaning(upright(toCameraX * xAxis), frame, autoRotation),
                      QVector3D(position.x(), y, toCameraZ * extent.z()), frame);
    }
    // On the back wall across Z.
    const QVector3D position(toCameraX * (extent.x() + adjustment + LabelMargin), y,
                             -toCameraZ * extent.z());
    return inView(position, leaning(upright(toCameraZ * zAxis), frame, autoRotation),
                  QVector3D(toCameraX * extent.x(), y, position.z()), frame);
}

float LabelLayout::radialLabelX(const Frame &frame)
{
    return towardsCameraX(frame)
            * (2.0f * LabelMargin
               + (frame.scale.x() + frame.margin.x()) * (frame.radialLabelOffset + 0.05f));
}

LabelLayout::Placement LabelLayout::zLabel(const Frame &frame, float z, float p, float adjustment,
                                           float autoRotation)
{
    const QVector3D up = upOf(frame);
    const float floor = labelFloorOf(frame);
    const float toCamera = towardsCameraX(frame);
    const QQuaternion rotation = leaning(readable(xAxis, up, frame), frame, autoRotation);
    const float edge = toCamera * extentOf(frame).x();
    if (frame.polar) {
        const float radialZ = -frame.polarRadius * p;
        return inView(QVector3D(radialLabelX(frame), floor, radialZ), rotation,
                      QVector3D(edge, floor, radialZ), frame);
    }
    const float x = toCamera * (extentOf(frame).x() + adjustment + LabelMargin);
    return inView(QVector3D(x, floor, z), rotation, QVector3D(edge, floor, z), frame);
}

LabelLayout::Placement LabelLayout::xTitle(const Frame &frame, float offset, float labelExtent,
                                           float titleHeight, bool fixed, float autoRotation)
{
    const QVector3D up = upOf(frame);
    const float floor = labelFloorOf(frame);
    const float toCamera = towardsCameraZ(frame);
    const QQuaternion rotation =
            titleRotation(readable(xAxis, up, frame), frame, fixed, autoRotation);
    if (frame.polar) {
        // Beyond the labels round the circle, on the camera's side.
        const float radius = 1.1f * (frame.scale.x() + frame.polarRadius * LabelMargin);
        return inView(QVector3D(0.0f, floor,
                                toCamera * (radius + labelExtent + 2.0f * LabelMargin)),
                      rotation, QVector3D(0.0f, floor, toCamera * frame.polarRadius), frame);
    }
    const float x = offset * frame.scale.x();
    const float distance = titleDistance(extentOf(frame).z(), labelExtent, titleHeight);
    return inView(QVector3D(x, floor, toCamera * distance), rotation,
                  QVector3D(x, floor, toCamera * extentOf(frame).z()), frame);
}

LabelLayout::Placement LabelLayout::yTitle(const Frame &frame, float offset, float labelExtent,
                                           float titleHeight, bool fixed, float autoRotation)
{
    const float toCameraX = towardsCameraX(frame);
    const float toCameraZ = towardsCameraZ(frame);
    // Beside the first set of Y labels, reading upwards.
    const QVector3D normal = toCameraX * xAxis;
    const QQuaternion base =
            QQuaternion::fromAxes(yAxis, QVector3D::crossProduct(normal, yAxis), normal);
    const QQuaternion rotation = titleRotation(base, frame, fixed, autoRotation);
    const QVector3D extent = extentOf(frame);
    const float distance = titleDistance(extent.z(), labelExtent, titleHeight);
    const float y = offset * frame.scale.y();
    return inView(QVector3D(-toCameraX * extent.x(), y, toCameraZ * distance), rotation,
                  QVector3D(-toCameraX * extent.x(), y, toCameraZ * extent.z()), frame);
}

LabelLayout::Placement LabelLayout::zTitle(const Frame &frame, float offset, float labelExtent,
                                           float titleHeight, bool fixed, float autoRotation)
{
    const QVector3D up = upOf(frame);
    const float floor = labelFloorOf(frame);
    const float toCamera = towardsCameraX(frame);
    const QQuaternion rotation =
            titleRotation(readable(zAxis, up, frame), frame, fixed, autoRotation);
    float x = toCamera * titleDistance(extentOf(frame).x(), labelExtent, titleHeight);
    if (frame.polar) {
        // Beyond the radial labels: 2.5 label margins from their middle, or
        // clear of them where they reach further.
        const float clear = labelExtent / 2.0f + LabelMargin + titleHeight / 2.0f;
        x = radialLabelX(frame) + toCamera * qMax(2.5f * LabelMargin, clear);
    }
    // Z runs from +scale at the minimum to -scale at the maximum.
    const float z = -offset * frame.scale.z();
    return inView(QVector3D(x, floor, z), rotation,
                  QVector3D(toCamera * extentOf(frame).x(), floor, z), frame);
}
