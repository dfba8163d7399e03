#ifndef LINESTROKE_P_H
#define LINESTROKE_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <linepath_p.h>
#include <plotmapping_p.h>
#include <plotaraglobal.h>

#include <QtCore/qlist.h>
#include <QtCore/qpoint.h>
#include <QtQuick/qsggeometry.h>

#include <cmath>
#include <vector>

// How a path is stroked: half the line width, the cap style of both ends;
// joins are bevelled.
struct LineStyle
{
    float halfWidth = 1;
    Qt::PenCapStyle cap = Qt::SquareCap;

    // A line of width 0 is drawn one pixel wide.
    static LineStyle of(qreal width, Qt::PenCapStyle cap)
    {
        return { width > 0 ? float(width) / 2 : 0.5f, cap };
    }
    friend bool operator==(const LineStyle &a, const LineStyle &b)
    {
        return a.halfWidth == b.halfWidth && a.cap == b.cap;
    }
};

// Turns a path into the triangles of its stroke: a quad per segment, a
// bevel triangle on the outer side of each join and the caps at both ends.
// The vertex count is known before writing, so the caller allocates once.
namespace LineStroke {

Q_PLOTARA_PRIVATE_EXPORT qsizetype vertexCount(const std::vector<PathPoint> &path,
                                               LineStyle style);
// Writes vertexCount(path, style) vertices; returns the number written.
Q_PLOTARA_PRIVATE_EXPORT qsizetype write(const std::vector<PathPoint> &path, LineStyle style,
                                         QSGGeometry::Point2D *out);

namespace Detail {

// Segments shorter than this have no direction and are skipped.
constexpr float MinSegmentLength = 1e-4f;

struct Vec
{
    float x;
    float y;
};

inline Vec operator+(Vec a, Vec b) { return { a.x + b.x, a.y + b.y }; }
inline Vec operator-(Vec a, Vec b) { return { a.x - b.x, a.y - b.y }; }
inline Vec operator*(Vec a, float s) { return { a.x * s, a.y * s }; }
inline float dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }

inline void put(QSGGeometry::Point2D *&out, Vec v)
{
    out->x = v.x;
    out->y = v.y;
    ++out;
}

// Calls segment(from, to, direction) for each segment long enough to have a
// direction, in order.
template <typename Segment>
void forEachSegment(const std::vector<PathPoint> &path, Segment segment)
{
    if (path.empty())
        return;
    Vec from{ path.front().x, path.front().y };
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec to{ path[i].x, path[i].y };
        const Vec d = to - from;
        const float length = std::sqrt(dot(d, d));
        if (length < MinSegmentLength)
            continue;
        segment(from, to, d * (1 / length));
        from = to;
    }
}

// Writes the triangles of half a circle around centre, bulging towards
// direction; returns the vertices written (at most 3 * 64).
Q_PLOTARA_PRIVATE_EXPORT int writeRoundCap(QSGGeometry::Point2D *out, Vec centre, Vec direction,
                                           float halfWidth);

} // namespace Detail

// Whether forEachPrimitive can start at point index of path: the three
// segments before and at it are long enough that the stroke up to it ends
// there whatever the points before.
inline bool canSplitAt(const std::vector<PathPoint> &path, size_t index)
{
    using namespace Detail;
    if (index < 3 || index >= path.size())
        return false;
    for (size_t i = index - 2; i <= index; ++i) {
        const Vec d{ path[i].x - path[i - 1].x, path[i].y - path[i - 1].y };
        if (!(std::sqrt(dot(d, d)) >= 2 * MinSegmentLength))
            return false;
    }
    return true;
}

// Calls primitive(vertices, count) with the triangles that write() writes,
// in its order: a cap's or a bevel's triangle (count 3) or a segment's quad
// as its two triangles (count 6: a+n, a-n, b+n, then a-n, b-n, b+n). With
// begin and end, only those of the segments that end at the points
// [begin, end) (begin 0, or one where canSplitAt); the ranges of a split
// together give the very triangles of the whole path.
template <typename Primitive>
void forEachPrimitive(const std::vector<PathPoint> &path, LineStyle style, Primitive primitive,
                      size_t begin = 0, size_t end = size_t(-1))
{
    using namespace Detail;
    end = qMin(end, path.size());
    if (begin >= end)
        return;
    const float h = style.halfWidth;
    const bool square = style.cap == Qt::SquareCap;
    const auto roundCap = [&](Vec centre, Vec direction) {
        QSGGeometry::Point2D cap[3 * 64];
        const int count = writeRoundCap(cap, centre, direction, h);
        for (int t = 0; t < count; t += 3)
            primitive(cap + t, 3);
    };
    const auto pointAt = [&path](size_t i) { return Vec{ path[i].x, path[i].y }; };
    // A segment's quad is written once the next segment shows whether it is
    // the last (a square cap lengthens the first and the last).
    bool pending = false;
    bool joined = false;
    bool first = begin == 0;
    Vec a{ 0, 0 };
    Vec b{ 0, 0 };
    Vec n{ 0, 0 };
    Vec direction{ 0, 0 };
    Vec from = pointAt(begin);
    size_t i = begin + 1;
    if (begin > 0) {
        // The segment before, as the whole path has it.
        const Vec before = pointAt(begin - 2);
        const Vec d = pointAt(begin - 1) - before;
        const Vec unit = d * (1 / std::sqrt(dot(d, d)));
        n = Vec{ -unit.y * h, unit.x * h };
        joined = true;
        from = pointAt(begin - 1);
        i = begin;
    }
    QSGGeometry::Point2D corners[6];
    const auto quad = [&](bool last) {
        const Vec end = last && square ? b + direction * h : b;
        QSGGeometry::Point2D *out = corners;
        put(out, a + n);
        put(out, a - n);
        put(out, end + n);
        put(out, a - n);
        put(out, end - n);
        put(out, end + n);
        primitive(static_cast<const QSGGeometry::Point2D *>(corners), 6);
    };
    for (; i < end; ++i) {
        const Vec to = pointAt(i);
        const Vec delta = to - from;
        const float length = std::sqrt(dot(delta, delta));
        if (length < MinSegmentLength)
            continue;
        const Vec d = delta * (1 / length);
        const Vec normal{ -d.y * h, d.x * h };
        if (pending)
            quad(false);
        if (joined) {
            // Bevel the outer side of the turn from the previous segment.
            const float side = dot(d, n) > 0 ? -1.0f : 1.0f;
            QSGGeometry::Point2D *out = corners;
            put(out, from);
            put(out, from + n * side);
            put(out, from + normal * side);
            primitive(static_cast<const QSGGeometry::Point2D *>(corners), 3);
        } else if (style.cap == Qt::RoundCap) {
            roundCap(from, d * -1);
        }
        a = first && square ? from - d * h : from;
        b = to;
        n = normal;
        direction = d;
        first = false;
        pending = true;
        joined = true;
        from = to;
    }
    if (pending) {
        // A range that ends before the path does leaves its last segment
        // unfinished only for the whole path's end.
        const bool last = end == path.size();
        quad(last);
        if (last && style.cap == Qt::RoundCap)
            roundCap(b, direction);
    }
}

} // namespace LineStroke

// Flattens the cubic segments of a spline into a polyline in pixels, finely
// enough that it strays less than a quarter pixel from the curve. Segment k
// runs from points[k] to points[k + 1] with the control points 2k and
// 2k + 1; a segment without control points is straight. Segments whose
// control polygon lies wholly outside the plot area (widened by guard) are
// drawn as their chord, which lies outside as well.
Q_PLOTARA_PRIVATE_EXPORT void flattenSpline(const QList<QPointF> &points,
                                            const QList<QPointF> &controls,
                                            const PlotMapping &mapping, float guard,
                                            std::vector<QPointF> &out);

#endif // LINESTROKE_P_H
