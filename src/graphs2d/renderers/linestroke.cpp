#include "linestroke_p.h"

#include <QtCore/qmath.h>

#include <algorithm>
#include <cmath>

using namespace LineStroke::Detail;

namespace {

// Slices of half a circle for a round cap: about one per pixel of arc.
int roundCapSlices(float halfWidth)
{
    return qBound(4, int(std::ceil(float(M_PI) * halfWidth)), 64);
}

qsizetype capVertices(LineStyle style)
{
    return style.cap == Qt::RoundCap ? 2 * 3 * roundCapSlices(style.halfWidth) : 0;
}

} // namespace

int LineStroke::Detail::writeRoundCap(QSGGeometry::Point2D *out, Vec centre, Vec direction,
                                      float halfWidth)
{
    // Half a circle around centre, bulging towards direction, from one side
    // of the line to the other.
    const int slices = roundCapSlices(halfWidth);
    const float start = std::atan2(direction.y, direction.x) - float(M_PI) / 2;
    Vec previous = centre + Vec{ std::cos(start), std::sin(start) } * halfWidth;
    for (int i = 1; i <= slices; ++i) {
        const float angle = start + float(M_PI) * float(i) / float(slices);
        const Vec next = centre + Vec{ std::cos(angle), std::sin(angle) } * halfWidth;
        put(out, centre);
        put(out, previous);
        put(out, next);
        previous = next;
    }
    return 3 * slices;
}

qsizetype LineStroke::vertexCount(const std::vector<PathPoint> &path, LineStyle style)
{
    qsizetype segments = 0;
    forEachSegment(path, [&segments](Vec, Vec, Vec) { ++segments; });
    if (segments == 0)
        return 0;
    return 6 * segments + 3 * (segments - 1) + capVertices(style);
}

qsizetype LineStroke::write(const std::vector<PathPoint> &path, LineStyle style,
                            QSGGeometry::Point2D *out)
{
    QSGGeometry::Point2D *const begin = out;
    forEachPrimitive(path, style, [&out](const QSGGeometry::Point2D *vertices, int count) {
        out = std::copy(vertices, vertices + count, out);
    });
    return out - begin;
}

namespace {

inline QPointF bezier(QPointF p0, QPointF c1, QPointF c2, QPointF p3, double t)
{
    const double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p3;
}

// Pieces that keep a flattened cubic within tolerance of the curve: the
// deviation of n equal pieces is at most 3/4 of the control polygon's
// largest second difference divided by n squared.
int piecesOf(QPointF p0, QPointF c1, QPointF c2, QPointF p3, double tolerance)
{
    const QPointF d1 = p0 - 2 * c1 + c2;
    const QPointF d2 = c1 - 2 * c2 + p3;
    const double dd = std::sqrt(qMax(QPointF::dotProduct(d1, d1), QPointF::dotProduct(d2, d2)));
    // Bounded before the conversion: points mapped through a range of no
    // width or far outside give NaN or infinite deviations (NaN: one piece).
    const double pieces = std::ceil(std::sqrt(0.75 * dd / tolerance));
    return pieces > 1 ? int(qMin(pieces, 256.0)) : 1;
}

} // namespace

void flattenSpline(const QList<QPointF> &points, const QList<QPointF> &controls,
                   const PlotMapping &mapping, float guard, std::vector<QPointF> &out)
{
    constexpr double Tolerance = 0.25;
    out.clear();
    if (points.isEmpty())
        return;
    const QRectF area = mapping.plot.adjusted(-guard, -guard, guard, guard);
    QPointF p0 = mapping.map(points.at(0));
    out.push_back(p0);
    for (qsizetype k = 0; k + 1 < points.size(); ++k) {
        const QPointF p3 = mapping.map(points.at(k + 1));
        QPointF c1;
        QPointF c2;
        if (2 * k + 1 < controls.size()) {
            c1 = mapping.map(controls.at(2 * k));
            c2 = mapping.map(controls.at(2 * k + 1));
        } else {
            c1 = p0 + (p3 - p0) / 3;
            c2 = p0 + 2 * (p3 - p0) / 3;
        }
        const auto allBelow = [](double a, double b, double c, double d, double limit) {
            return a < limit && b < limit && c < limit && d < limit;
        };
        const bool outside = allBelow(p0.x(), c1.x(), c2.x(), p3.x(), area.left())
                || allBelow(-p0.x(), -c1.x(), -c2.x(), -p3.x(), -area.right())
                || allBelow(p0.y(), c1.y(), c2.y(), p3.y(), area.top())
                || allBelow(-p0.y(), -c1.y(), -c2.y(), -p3.y(), -area.bottom());
        if (!outside) {
            const int pieces = piecesOf(p0, c1, c2, p3, Tolerance);
            for (int i = 1; i < pieces; ++i)
                out.push_back(bezier(p0, c1, c2, p3, double(i) / pieces));
        }
        out.push_back(p3);
        p0 = p3;
    }
}
