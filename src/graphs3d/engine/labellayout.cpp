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

float floorOf(const LabelLayout::Frame &frame)
{
    const float extent = extentOf(frame).y();
    return frame.cameraBelow ? extent : -extent;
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

LabelLayout::Placement LabelLayout::xLabel(const Frame &frame, float x, float p, float adjustment,
                                           float autoRotation)
{
    const QVector3D up = upOf(frame);
    if (frame.polar) {
        const float theta = qDegreesToRadians(p * 360.0f);
        const float radius = 1.1f * (frame.scale.x() + frame.polarRadius * LabelMargin);
        const QVector3D outward(std::sin(theta), 0.0f, -std::cos(theta));
        return { QVector3D(radius * outward.x(), floorOf(frame), radius * outward.z()),
                 leaning(readable(outward, up, frame), frame, autoRotation) };
    }
    const float toCamera = towardsCameraZ(frame);
    const float z = toCamera * (extentOf(frame).z() + adjustment + LabelMargin);
    return { QVector3D(x, floorOf(frame), z),
             leaning(readable(zAxis, up, frame), frame, autoRotation) };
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
        return { position, leaning(upright(toCameraX * xAxis), frame, autoRotation) };
    }
    // On the back wall across Z.
    const QVector3D position(toCameraX * (extent.x() + adjustment + LabelMargin), y,
                             -toCameraZ * extent.z());
    return { position, leaning(upright(toCameraZ * zAxis), frame, autoRotation) };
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
    const float toCamera = towardsCameraX(frame);
    const QQuaternion rotation = leaning(readable(xAxis, up, frame), frame, autoRotation);
    if (frame.polar)
        return { QVector3D(radialLabelX(frame), floorOf(frame), -frame.polarRadius * p), rotation };
    const float x = toCamera * (extentOf(frame).x() + adjustment + LabelMargin);
    return { QVector3D(x, floorOf(frame), z), rotation };
}

LabelLayout::Placement LabelLayout::xTitle(const Frame &frame, float offset, float labelExtent,
                                           float titleHeight, bool fixed, float autoRotation)
{
    const QVector3D up = upOf(frame);
    const float toCamera = towardsCameraZ(frame);
    const QQuaternion rotation =
            titleRotation(readable(xAxis, up, frame), frame, fixed, autoRotation);
    if (frame.polar) {
        const float radius = 1.1f * (frame.scale.x() + frame.polarRadius * LabelMargin);
        return { QVector3D(0.0f, floorOf(frame), radius + labelExtent + 2.0f * LabelMargin),
                 rotation };
    }
    const float distance = titleDistance(extentOf(frame).z(), labelExtent, titleHeight);
    return { QVector3D(offset * frame.scale.x(), floorOf(frame), toCamera * distance), rotation };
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
    return { QVector3D(-toCameraX * extent.x(), offset * frame.scale.y(), toCameraZ * distance),
             rotation };
}

LabelLayout::Placement LabelLayout::zTitle(const Frame &frame, float offset, float labelExtent,
                                           float titleHeight, bool fixed, float autoRotation)
{
    const QVector3D up = upOf(frame);
    const float toCamera = towardsCameraX(frame);
    const QQuaternion rotation =
            titleRotation(readable(zAxis, up, frame), frame, fixed, autoRotation);
    float x = toCamera * titleDistance(extentOf(frame).x(), labelExtent, titleHeight);
    if (frame.polar)
        x = radialLabelX(frame) + toCamera * 2.5f * LabelMargin;
    // Z runs from +scale at the minimum to -scale at the maximum.
    return { QVector3D(x, floorOf(frame), -offset * frame.scale.z()), rotation };
}
