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

#include <functional>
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
// Calls primitive(vertices, count) with the triangles that write() writes,
// in its order: a cap's or a bevel's triangle (count 3) or a segment's quad
// as its two triangles (count 6: a+n, a-n, b+n, then a-n, b-n, b+n).
Q_PLOTARA_PRIVATE_EXPORT void forEachPrimitive(
        const std::vector<PathPoint> &path, LineStyle style,
        const std::function<void(const QSGGeometry::Point2D *, int)> &primitive);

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
