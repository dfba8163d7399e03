/*
 * Lays out the grid of a 3D graph in two independent forms: line segments for one kind of line,
 * and texels holding line intensity for a shader. For segments, the buffer is first sized from the
 * line count, then filled by a cursor that walks through it. The count and the drawing loops must
 * therefore agree for box and polar grids alike. The texel form works on the normalised positions
 * directly and shares no state with the segments.
 */
#include "gridlayout_p.h"

#include <QtCore/qmath.h>

#include <cmath>
#include <cstring>

namespace {

// A cursor into the vertex buffer that moves on six floats with each line. It checks no bounds, so
// the buffer must be sized beforehand.
struct Writer
{
    float *out;
    void line(QVector3D from, QVector3D to)
    {
        *out++ = from.x();
        *out++ = from.y();
        *out++ = from.z();
        *out++ = to.x();
        *out++ = to.y();
        *out++ = to.z();
    }
};

const QList<float> &linesOf(const GridAxisLines &axis, GridLayout::Kind kind)
{
    return kind == GridLayout::Kind::Main ? axis.main : axis.sub;
}

float sceneCoordinate(const GridAxisLines &axis, int index, float value, QVector3D scale)
{
    return axis.sceneCoordinates ? value : GridLayout::coordinate(index, value, scale);
}

// The X lines of a polar grid are spokes; the last main one lies on the first.
qsizetype spokeCount(const GridAxisLines &x, GridLayout::Kind kind)
{
    // An empty main list must give 0 spokes, not -1, which would spoil the total that sizes the
    // buffer.
    const qsizetype count = linesOf(x, kind).size();
    return kind == GridLayout::Kind::Main ? qMax<qsizetype>(0, count - 1) : count;
}

} // namespace

// With a scale of 2, position 0.25 lands at -1 on X or Y, but at +1 on Z, which runs the other
// way.
float GridLayout::coordinate(int axis, float p, QVector3D scale)
{
    if (axis == 2)
        return scale.z() - 2.0f * scale.z() * p;
    return scale[axis] * (2.0f * p - 1.0f);
}

// Must match the loops in build() line for line. A box with 5 X, 3 Y and 4 Z lines and wall lines
// has (5 + 4) * 2 + 2 * 3 = 24 segments; the same main lists on a polar grid give 4 + 4 * 64 + 6 =
// 266.
qsizetype GridLayout::lineCount(const GridFrame &frame, const std::array<GridAxisLines, 3> &axes,
                                Kind kind)
{
    const qsizetype x = linesOf(axes[0], kind).size();
    const qsizetype y = linesOf(axes[1], kind).size();
    const qsizetype z = linesOf(axes[2], kind).size();
    if (frame.polar)
        return spokeCount(axes[0], kind) + z * CircleSegments + 2 * y;
    const qsizetype walls = frame.wallLinesForXZ ? 2 : 1;
    return (x + z) * walls + 2 * y;
}

qsizetype GridLayout::build(const GridFrame &frame, const std::array<GridAxisLines, 3> &axes,
                            Kind kind, QByteArray &vertices)
{
    const qsizetype count = lineCount(frame, axes, kind);
    vertices.resize(count * 6 * qsizetype(sizeof(float)));
    Writer write{ reinterpret_cast<float *>(vertices.data()) };

    const QVector3D s = frame.scale;
    const QVector3D extent = s + frame.margin;
    // The floor is the face away from the camera (the opposite face with a
    // flip factor of -1), lifted a little inside.
    const float floorSide = (frame.cameraBelow ? 1.0f : -1.0f) * float(frame.horizontalFlipFactor);
    const float floorY = floorSide * (extent.y() - 0.01f);
    // The back walls, and the wall lines just in front of them.
    const float xWall = frame.facingPositiveX ? extent.x() - 0.005f : -extent.x() + 0.005f;
    const float zWall = frame.facingPositiveZ ? extent.z() - 0.005f : -extent.z() + 0.005f;

    const QList<float> &xs = linesOf(axes[0], kind);
    const QList<float> &ys = linesOf(axes[1], kind);
    const QList<float> &zs = linesOf(axes[2], kind);

    if (frame.polar) {
        // The same count as in lineCount(), so the closing main line at the end of the list isn't
        // drawn.
        const qsizetype spokes = spokeCount(axes[0], kind);
        const float spokeLength = frame.polarRadius + LabelMargin / 2.0f;
        for (qsizetype i = 0; i < spokes; ++i) {
            // The quarter turn back puts position 0 on the -Z side; 0.25 then points along +X.
            const float angle = qDegreesToRadians(xs.at(i) * 360.0f - 90.0f);
            write.line(QVector3D(0.0f, floorY, 0.0f),
                       QVector3D(spokeLength * std::cos(angle), floorY,
                                 spokeLength * std::sin(angle)));
        }
        constexpr float step = 2.0f * float(M_PI) / float(CircleSegments);
        // Radii are fractions of the polar radius: 0.5 with a radius of 2 gives a circle of radius
        // 1. A radius of 0 still writes its 64 segments, as they are counted.
        for (float r : zs) {
            const float radius = frame.polarRadius * r;
            for (int j = 0; j < CircleSegments; ++j) {
                const float a = step * float(j);
                const float b = step * float(j + 1);
                write.line(QVector3D(radius * std::cos(a), floorY, radius * std::sin(a)),
                           QVector3D(radius * std::cos(b), floorY, radius * std::sin(b)));
            }
        }
    } else {
        for (float value : xs) {
            const float x = sceneCoordinate(axes[0], 0, value, s);
            write.line(QVector3D(x, floorY, -extent.z()), QVector3D(x, floorY, extent.z()));
            if (frame.wallLinesForXZ)
                write.line(QVector3D(x, -extent.y(), zWall), QVector3D(x, extent.y(), zWall));
        }
        for (float value : zs) {
            const float z = sceneCoordinate(axes[2], 2, value, s);
            write.line(QVector3D(-extent.x(), floorY, z), QVector3D(extent.x(), floorY, z));
            if (frame.wallLinesForXZ)
                write.line(QVector3D(xWall, -extent.y(), z), QVector3D(xWall, extent.y(), z));
        }
    }
    // Shared by both layouts: each Y line is drawn once on either back wall, hence the 2 * y in
    // lineCount().
    for (float value : ys) {
        const float y = sceneCoordinate(axes[1], 1, value, s);
        write.line(QVector3D(xWall, y, -extent.z()), QVector3D(xWall, y, extent.z()));
        write.line(QVector3D(-extent.x(), y, zWall), QVector3D(extent.x(), y, zWall));
    }
    return count;
}

void GridLayout::fillShaderGrid(const std::array<GridAxisLines, 3> &axes, QVector3D scale,
                                QByteArray &texels)
{
    constexpr int channels = 4;
    texels.resize(2 * ShaderGridWidth * channels * qsizetype(sizeof(float)));
    auto *out = reinterpret_cast<float *>(texels.data());
    // Needed because resize() keeps old texels and leaves new ones uninitialised, while the loop
    // below only ever raises values.
    std::memset(out, 0, size_t(texels.size()));

    for (int axis = 0; axis < 3; ++axis) {
        // Lines are wider in texels where the box is smaller; at least one
        // texel, at most a row.
        const float axisScale = scale[axis];
        // A scale of 2 gives 50 texels to either side of a line; a scale of 0 takes the full row
        // instead of dividing by zero.
        const float widthInTexels = axisScale > 0.0f ? 100.0f / axisScale : float(ShaderGridWidth);
        const int halfWidth = int(qBound(1.0f, widthInTexels, float(ShaderGridWidth)));
        for (int row = 0; row < 2; ++row) {
            const QList<float> &positions = row == 0 ? axes[axis].main : axes[axis].sub;
            float *rowStart = out + row * ShaderGridWidth * channels;
            for (float p : positions) {
                // Written as a negation so that NaN is skipped too, before it could reach the cast
                // to int.
                if (!(p >= 0.0f && p <= 1.0f))
                    continue;
                // Position 1 falls on the last texel, 4095, and 0.5 on 2047, as the fraction is
                // dropped.
                const int centre = int(float(ShaderGridWidth - 1) * p);
                for (int j = 0; j < halfWidth; ++j) {
                    // Fades linearly from 1 at the centre: with a half width of 50, it is 0.5 at
                    // 25 texels away and 0.02 at 49.
                    const float intensity = float(halfWidth - j) / float(halfWidth);
                    for (int texel : { centre + j, centre - j }) {
                        if (texel < 0 || texel >= ShaderGridWidth)
                            continue;
                        float &value = rowStart[texel * channels + axis];
                        // Where lines overlap the stronger one wins, so their order doesn't matter
                        // and visiting the centre twice does no harm.
                        value = qMax(value, intensity);
                    }
                }
            }
        }
    }
}
