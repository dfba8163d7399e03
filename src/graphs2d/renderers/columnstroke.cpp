#include "columnstroke_p.h"

#include <parallelchunks_p.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Centres this close to an edge (in device pixels) are left to the
// rasterizer: far more than it moves an edge by rounding vertices to its
// sub-pixel grid and by the vertex transform's float arithmetic.
constexpr double Margin = 1.0 / 128;

// Edge lengths below this give no reliable normal.
constexpr double MinEdge = 1e-7;

// floor() and ceil() of a value held where converting it to a row or column
// stays defined, without a call into the maths library.
qint32 floorIndex(double value)
{
    const double held = qBound(-1.0e9, value, 1.0e9);
    const auto truncated = qint32(held);
    return truncated - qint32(held < double(truncated));
}
qint32 ceilIndex(double value)
{
    return -floorIndex(-value);
}

} // namespace

void ColumnStroke::addSpan(std::vector<Span> &spans, Span span)
{
    // The primitives of a path come in its order, and those around a point
    // share its columns: rows that meet or overlap rows of the same column
    // just added join them, as merging the columns would join them.
    constexpr size_t LookBack = 4;
    const size_t size = spans.size();
    for (size_t back = 1; back <= qMin(size, LookBack); ++back) {
        Span &other = spans[size - back];
        if (other.column == span.column && span.top <= other.bottom + 1
            && other.top <= span.bottom + 1) {
            other.top = qMin(other.top, span.top);
            other.bottom = qMax(other.bottom, span.bottom);
            return;
        }
    }
    spans.push_back(span);
}

void ColumnStroke::addPolygon(const double (*v)[2], int count, qsizetype primitive,
                              const QRect &clip, Part &part)
{
    const auto doubt = [&](qint32 column, qint32 top, qint32 bottom) {
        part.doubts.push_back({ { column, top, bottom }, primitive });
    };
    // What cannot be measured here (not a number, or far enough out that
    // the arithmetic below loses its pixels) is left to the rasterizer.
    constexpr double Far = 1e7;
    bool measurable = true;
    for (int k = 0; k < count; ++k)
        measurable &= std::abs(v[k][0]) < Far && std::abs(v[k][1]) < Far;
    if (!measurable) {
        doubt(clip.left() - 1, clip.top(), clip.bottom());
        return;
    }
    double left = v[0][0];
    double right = left;
    double high = v[0][1];
    double low = high;
    for (int k = 1; k < count; ++k) {
        left = qMin(left, v[k][0]);
        right = qMax(right, v[k][0]);
        high = qMin(high, v[k][1]);
        low = qMax(low, v[k][1]);
    }
    // Most joins' bevels hold no pixel centre at all.
    const qint32 firstColumn = qMax(clip.left(), ceilIndex(left - 0.5 - Margin));
    const qint32 lastColumn = qMin(clip.right(), floorIndex(right - 0.5 + Margin));
    if (firstColumn > lastColumn
        || qMax(clip.top(), ceilIndex(high - 0.5 - Margin))
                > qMin(clip.bottom(), floorIndex(low - 0.5 + Margin))) {
        return;
    }
    double area = 0;
    for (int k = 0; k < count; ++k) {
        const double *p = v[k];
        const double *q = v[k + 1 < count ? k + 1 : 0];
        area += p[0] * q[1] - q[0] * p[1];
    }
    if (area == 0) {
        doubt(clip.left() - 1, clip.top(), clip.bottom());
        return;
    }
    const double sign = area > 0 ? 1 : -1;
    // Each edge as a*x + b*y + c, the distance from it, positive inside;
    // with b != 0 solved for y: y = (d - a*x - c) / b at distance d. Edges
    // are sorted by what they bound (the rows above, the rows below, or
    // whole columns), each kind keeping the order of the polygon's edges.
    struct Edge
    {
        double a;
        double inverseB;
        double c;
    };
    Edge tops[4];
    Edge bottoms[4];
    Edge walls[4];
    int topCount = 0;
    int bottomCount = 0;
    int wallCount = 0;
    for (int k = 0; k < count; ++k) {
        const double *p = v[k];
        const double *q = v[k + 1 < count ? k + 1 : 0];
        const double ex = q[0] - p[0];
        const double ey = q[1] - p[1];
        const double length = std::sqrt(ex * ex + ey * ey);
        if (!(length > MinEdge)) {
            doubt(clip.left() - 1, clip.top(), clip.bottom());
            return;
        }
        const double s = sign / length;
        const double b = ex * s;
        const Edge edge = { -ey * s, 0, (ey * p[0] - ex * p[1]) * s };
        if (b > 1e-12)
            tops[topCount++] = { edge.a, 1 / b, edge.c };
        else if (b < -1e-12)
            bottoms[bottomCount++] = { edge.a, 1 / b, edge.c };
        else
            walls[wallCount++] = edge;
    }
    constexpr double Unbounded = 1e12;
    for (qint32 column = firstColumn; column <= lastColumn; ++column) {
        const double x = column + 0.5;
        // The rows of centres certainly inside, and of those not certainly
        // outside.
        double insideTop = -Unbounded;
        double insideBottom = Unbounded;
        double nearTop = -Unbounded;
        double nearBottom = Unbounded;
        for (int k = 0; k < topCount; ++k) {
            const double g = tops[k].a * x + tops[k].c;
            insideTop = qMax(insideTop, (Margin - g) * tops[k].inverseB);
            nearTop = qMax(nearTop, (-Margin - g) * tops[k].inverseB);
        }
        for (int k = 0; k < bottomCount; ++k) {
            const double g = bottoms[k].a * x + bottoms[k].c;
            insideBottom = qMin(insideBottom, (Margin - g) * bottoms[k].inverseB);
            nearBottom = qMin(nearBottom, (-Margin - g) * bottoms[k].inverseB);
        }
        for (int k = 0; k < wallCount; ++k) {
            const double g = walls[k].a * x + walls[k].c;
            if (g < Margin)
                insideTop = Unbounded;
            if (g <= -Margin)
                nearTop = Unbounded;
        }
        const qint32 nearFirst = qMax(clip.top(), floorIndex(nearTop - 0.5) + 1);
        const qint32 nearLast = qMin(clip.bottom(), ceilIndex(nearBottom - 0.5) - 1);
        if (nearFirst > nearLast)
            continue;
        const qint32 top = qMax(nearFirst, ceilIndex(insideTop - 0.5));
        const qint32 bottom = qMin(nearLast, floorIndex(insideBottom - 0.5));
        if (top > bottom) {
            doubt(column, nearFirst, nearLast);
            continue;
        }
        addSpan(part.spans, { column, top, bottom });
        if (nearFirst < top)
            doubt(column, nearFirst, top - 1);
        if (bottom < nearLast)
            doubt(column, bottom + 1, nearLast);
    }
}

void ColumnStroke::addPrimitive(const QSGGeometry::Point2D *t, int count,
                                const DeviceRaster &raster, Part &part)
{
    // A triangle with two equal corners covers no pixel; for the rasterizer
    // neither.
    const auto same = [](const QSGGeometry::Point2D &p, const QSGGeometry::Point2D &q) {
        return p.x == q.x && p.y == q.y;
    };
    if (count == 3 && (same(t[0], t[1]) || same(t[1], t[2]) || same(t[0], t[2])))
        return;
    const auto device = [&raster](const QSGGeometry::Point2D &p, double *d) {
        d[0] = raster.scale * double(p.x) + raster.dx;
        d[1] = raster.scale * double(p.y) + raster.dy;
    };
    double polygon[4][2];
    const size_t doubts = part.doubts.size();
    const auto index = qsizetype(part.doubtful.size());
    if (count == 6) {
        // The quad a+n, b+n, b-n, a-n around its two triangles.
        device(t[0], polygon[0]);
        device(t[2], polygon[1]);
        device(t[4], polygon[2]);
        device(t[1], polygon[3]);
        addPolygon(polygon, 4, index, raster.clip, part);
    } else {
        for (int k = 0; k < 3; ++k)
            device(t[k], polygon[k]);
        addPolygon(polygon, 3, index, raster.clip, part);
    }
    if (part.doubts.size() > doubts) {
        Primitive primitive;
        std::copy(t, t + count, primitive.vertices);
        primitive.count = count;
        part.doubtful.push_back(primitive);
    }
}

void ColumnStroke::write(const std::vector<PathPoint> &path, LineStyle style,
                         const DeviceRaster &raster, std::vector<QSGGeometry::Point2D> &out)
{
    out.clear();
    m_keptTriangles = 0;
    m_rectangles = 0;
    const QRect &clip = raster.clip;
    if (path.size() < 2 || clip.isEmpty())
        return;

    // Chunks of the path that start where its stroke can be split.
    const int chunks = Plotara::chunkCountFor(qsizetype(path.size()), qsizetype(MinimumChunk));
    m_splits.assign(1, 0);
    for (int chunk = 1; chunk < chunks; ++chunk) {
        size_t split = qMax(path.size() * size_t(chunk) / size_t(chunks), m_splits.back() + 1);
        while (split < path.size() && !LineStroke::canSplitAt(path, split))
            ++split;
        if (split < path.size())
            m_splits.push_back(split);
    }
    m_splits.push_back(path.size());
    m_parts.resize(m_splits.size() - 1);
    Plotara::forEachChunk(int(m_parts.size()), [&](int chunk) {
        Part &part = m_parts[size_t(chunk)];
        part.spans.clear();
        part.doubts.clear();
        part.doubtful.clear();
        LineStroke::forEachPrimitive(
                path, style,
                [&](const QSGGeometry::Point2D *t, int count) {
                    addPrimitive(t, count, raster, part);
                },
                m_splits[size_t(chunk)], m_splits[size_t(chunk) + 1]);
    });
    mergeColumns(clip);

    // Centres near an edge that no certain row covers are the rasterizer's
    // to decide: such primitives are written as they are. The merged rows
    // are only read from here on, so the parts' doubts are weighed on the
    // cores too.
    Plotara::forEachChunk(int(m_parts.size()), [&](int chunk) {
        Part &part = m_parts[size_t(chunk)];
        // Grown with room to spare: the parts' sizes vary from path to path.
        if (part.doubtful.size() > part.kept.capacity())
            part.kept.reserve(part.doubtful.size() * 2);
        part.kept.assign(part.doubtful.size(), 0);
        for (const Doubt &doubt : part.doubts) {
            if (!part.kept[size_t(doubt.primitive)] && !covered(doubt.rows, clip))
                part.kept[size_t(doubt.primitive)] = 1;
        }
    });
    for (Part &part : m_parts) {
        for (size_t i = 0; i < part.doubtful.size(); ++i) {
            if (!part.kept[i])
                continue;
            const Primitive &primitive = part.doubtful[i];
            out.insert(out.end(), primitive.vertices, primitive.vertices + primitive.count);
            m_keptTriangles += primitive.count / 3;
        }
    }
    writeRectangles(raster, out);
}

void ColumnStroke::mergeColumns(const QRect &clip)
{
    const auto columns = size_t(clip.width());
    // Sorted by column (the spans arrive nearly in order, but not quite).
    m_columnStarts.assign(columns + 1, 0);
    size_t total = 0;
    for (const Part &part : m_parts) {
        total += part.spans.size();
        for (const Span &span : part.spans)
            ++m_columnStarts[size_t(span.column - clip.left()) + 1];
    }
    for (size_t i = 1; i <= columns; ++i)
        m_columnStarts[i] += m_columnStarts[i - 1];
    m_sorted.resize(total);
    for (const Part &part : m_parts) {
        for (const Span &span : part.spans)
            m_sorted[size_t(m_columnStarts[size_t(span.column - clip.left())]++)] = span;
    }
    for (size_t i = columns; i > 0; --i)
        m_columnStarts[i] = m_columnStarts[i - 1];
    m_columnStarts[0] = 0;

    m_merged.clear();
    m_mergedStarts.resize(columns + 1);
    for (size_t i = 0; i < columns; ++i) {
        m_mergedStarts[i] = qint32(m_merged.size());
        const auto first = m_sorted.begin() + m_columnStarts[i];
        const auto last = m_sorted.begin() + m_columnStarts[i + 1];
        if (last - first > 1)
            std::sort(first, last, [](const Span &x, const Span &y) { return x.top < y.top; });
        const size_t columnStart = m_merged.size();
        for (auto span = first; span != last; ++span) {
            if (m_merged.size() > columnStart && span->top <= m_merged.back().bottom + 1)
                m_merged.back().bottom = qMax(m_merged.back().bottom, span->bottom);
            else
                m_merged.push_back(*span);
        }
    }
    m_mergedStarts[columns] = qint32(m_merged.size());
}

bool ColumnStroke::covered(const Span &rows, const QRect &clip) const
{
    // A doubt about a whole primitive names the column left of the clip.
    if (rows.column < clip.left())
        return false;
    const auto column = size_t(rows.column - clip.left());
    for (qint32 i = m_mergedStarts[column]; i < m_mergedStarts[column + 1]; ++i) {
        const Span &merged = m_merged[size_t(i)];
        if (merged.top > rows.top)
            break;
        if (rows.bottom <= merged.bottom)
            return true;
    }
    return false;
}

void ColumnStroke::writeRectangles(const DeviceRaster &raster,
                                   std::vector<QSGGeometry::Point2D> &out)
{
    const QRect &clip = raster.clip;
    const qint32 columns = clip.width();
    const auto itemX = [&](qint32 x) { return float((double(x) - raster.dx) / raster.scale); };
    const auto itemY = [&](qint32 y) { return float((double(y) - raster.dy) / raster.scale); };
    const auto rectangle = [&](qint32 firstColumn, qint32 lastColumn, qint32 top, qint32 bottom) {
        const float x0 = itemX(firstColumn);
        const float x1 = itemX(lastColumn + 1);
        const float y0 = itemY(top);
        const float y1 = itemY(bottom + 1);
        const QSGGeometry::Point2D corners[6] = { { x0, y0 }, { x1, y0 }, { x0, y1 },
                                                  { x1, y0 }, { x1, y1 }, { x0, y1 } };
        out.insert(out.end(), std::begin(corners), std::end(corners));
        ++m_rectangles;
    };

    // Runs with the very same rows in the next column go on; the others end.
    m_runs.clear();
    for (qint32 i = 0; i <= columns; ++i) {
        const qint32 column = clip.left() + i;
        const Span *first = m_merged.data() + (i < columns ? m_mergedStarts[size_t(i)] : 0);
        const Span *last = m_merged.data() + (i < columns ? m_mergedStarts[size_t(i) + 1] : 0);
        m_nextRuns.clear();
        size_t r = 0;
        for (const Span *rows = first; rows != last; ++rows) {
            while (r < m_runs.size() && m_runs[r].top < rows->top) {
                rectangle(m_runs[r].firstColumn, column - 1, m_runs[r].top, m_runs[r].bottom);
                ++r;
            }
            if (r < m_runs.size() && m_runs[r].top == rows->top
                && m_runs[r].bottom == rows->bottom) {
                m_nextRuns.push_back(m_runs[r]);
                ++r;
            } else {
                m_nextRuns.push_back({ rows->top, rows->bottom, column });
            }
        }
        for (; r < m_runs.size(); ++r)
            rectangle(m_runs[r].firstColumn, column - 1, m_runs[r].top, m_runs[r].bottom);
        std::swap(m_runs, m_nextRuns);
    }
}
