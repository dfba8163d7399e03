#ifndef LINEPATH_P_H
#define LINEPATH_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotmapping_p.h>
#include <plotaraglobal.h>

#include <QtCore/qlist.h>
#include <QtCore/qpoint.h>

#include <cmath>
#include <limits>
#include <vector>

// A point of a path as drawn: its pixel, the pixel column it falls in and
// the index of the point it came from.
struct PathPoint
{
    float x;
    float y;
    qint32 column;
    qsizetype source;
};

// The polyline that draws a series through its points, in pixels, reduced
// so that it draws the same pixels with far fewer segments: consecutive
// points that fall into one pixel column become at most ten (the first,
// the lowest, the highest and the last, each with its neighbours in the
// column, in their order). The path between them stays inside the column,
// so its stroke covers the column from the lowest to the highest point as
// before, and the joins and caps at the kept points are built from the same
// segments as without reduction. A stroke wider than a pixel reaches into
// the neighbouring columns, where the shape of the path inside a column
// matters: its columns are narrower (up to eight per pixel for wide lines).
// Points far enough left or right of the plot area count as one column on
// each side: the segments between them cannot reach the plot area.
//
// The path is kept from one layout to the next: appended points extend it
// from the last column on, and points removed at the front take away its
// first columns.
class Q_PLOTARA_PRIVATE_EXPORT LinePath
{
public:
    // The guard of a stroke: its half width plus this.
    static constexpr float GuardMargin = 2;
    static float guardOf(float halfWidth) { return halfWidth + GuardMargin; }

    // Builds the path of count points afresh. guard (guardOf the stroke's
    // half width) is how far past the plot area's left and right edges a
    // point still gets a column of its own; a stroke wider than a pixel
    // makes the columns narrower.
    void rebuild(const QPointF *points, qsizetype count, const PlotMapping &mapping, float guard);
    // Brings the path up to date after the points changed: the first
    // removedFromFront points went away, then unchangedPrefix points stayed
    // as they were. Returns false, leaving the path as it was, when the
    // change needs a rebuild.
    bool update(const QPointF *points, qsizetype count, qsizetype removedFromFront,
                qsizetype unchangedPrefix);
    // Builds the path through points already in pixels (a flattened curve);
    // such a path is never updated.
    void rebuildFromPixels(const std::vector<QPointF> &pixels, const QRectF &plot, float guard);

    void clear();
    // Whether rebuilding the path of count points runs on the chunk workers.
    static bool rebuildsInParallel(qsizetype count) { return count >= 2 * MinimumChunk; }
    // Without reduction the path holds every point (and is rebuilt on every
    // change); it draws the same pixels, only slower.
    void setReduced(bool reduced) { m_reduced = reduced; m_valid = false; }
    bool matches(const PlotMapping &mapping, float guard) const
    {
        return m_valid && m_mapping == mapping && m_guard == guard;
    }
    const std::vector<PathPoint> &points() const { return m_points; }
    qsizetype sourceCount() const { return m_sourceCount; }

private:
    // Points below this many are reduced on one thread.
    static constexpr qsizetype MinimumChunk = 1 << 14;
    static constexpr qint32 LeftOutside = std::numeric_limits<qint32>::min();
    static constexpr qint32 RightOutside = std::numeric_limits<qint32>::max();

    qint32 columnOf(float px) const
    {
        // A NaN (a point mapped through a range of no width) lies outside.
        if (!(px >= m_left))
            return LeftOutside;
        if (px > m_right)
            return RightOutside;
        // floor() without a call into the maths library, of a column held
        // where converting it stays defined (a plot of infinite guard).
        const float column = qBound(-1.0e9f, px * m_columnsPerPixel, 1.0e9f);
        const auto truncated = qint32(column);
        return truncated - qint32(column < float(truncated));
    }

    // Appends the reduced columns of points [from, to); pixelAt(i) gives the
    // pixel of point i.
    template <typename PixelAt>
    void appendColumns(PixelAt pixelAt, qsizetype from, qsizetype to,
                       std::vector<PathPoint> &out) const;
    qint32 columnOfPoint(QPointF point) const { return columnOf(float(m_mapping.mapX(point.x()))); }
    void appendMapped(const QPointF *points, qsizetype from, qsizetype to,
                      std::vector<PathPoint> &out) const;
    // The same, split over threads when there are many points.
    void appendMappedInParallel(const QPointF *points, qsizetype from, qsizetype to,
                                std::vector<PathPoint> &out) const;
    // Takes away the first count source points; false when the path must be
    // rebuilt instead.
    bool dropFront(const QPointF *points, qsizetype count);
    void setBounds(const QRectF &plot, float guard);

    std::vector<PathPoint> m_points;
    // The points one chunk of a rebuild reduces to, on a cache line of its
    // own: chunks on other threads grow their neighbours' vectors.
    struct alignas(64) Part
    {
        std::vector<PathPoint> points;
    };
    // Storage that rebuilds and updates reuse.
    struct Scratch
    {
        std::vector<qsizetype> starts;
        std::vector<Part> parts;
        std::vector<PathPoint> head;
    };
    mutable Scratch m_scratch;
    PlotMapping m_mapping;
    float m_guard = 0;
    float m_left = 0;
    float m_right = 0;
    float m_columnsPerPixel = 1;
    qsizetype m_sourceCount = 0;
    bool m_valid = false;
    bool m_reduced = true;
};

#endif // LINEPATH_P_H
