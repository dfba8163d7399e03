#ifndef COLUMNSTROKE_P_H
#define COLUMNSTROKE_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <linepath_p.h>
#include <linestroke_p.h>
#include <plotaraglobal.h>

#include <QtCore/qrect.h>
#include <QtQuick/qsggeometry.h>

#include <vector>

// How item coordinates land on device pixels: device = scale * item +
// offset, with whole pixels drawn at whole coordinates; clip is the device
// rectangle outside of which nothing is drawn.
struct DeviceRaster
{
    double scale = 1;
    double dx = 0;
    double dy = 0;
    QRect clip;
};

// The stroke of a path as rectangles of whole device pixels: the same pixels
// as the triangles of LineStroke, in one colour without blending and without
// antialiasing, drawn with one sample per pixel. A pixel is drawn where its
// centre lies inside one of the stroke's triangles, so each triangle (or a
// segment's quad) is intersected with the pixel columns it crosses, giving
// the rows whose centres lie inside it. Centres closer to an edge than the
// rasterizer's rounding could move it (a fraction of a pixel) are not
// decided here: the triangles around them are written as they are and the
// rasterizer decides them as it does for the whole stroke. The rows of each
// column are merged, and equal runs in neighbouring columns make one
// rectangle. A line a pixel wide thus needs about one rectangle per pixel
// column instead of three triangles per point of its path.
class Q_PLOTARA_PRIVATE_EXPORT ColumnStroke
{
public:
    // Writes the triangles of the stroke of path into out (replacing what it
    // held).
    void write(const std::vector<PathPoint> &path, LineStyle style, const DeviceRaster &raster,
               std::vector<QSGGeometry::Point2D> &out);

    // Whether the stroke of a path of count points is measured on the chunk
    // workers.
    static bool measuresInParallel(size_t count) { return count >= 2 * MinimumChunk; }

    // How the last write went: rectangles written, triangles kept as they
    // were.
    qsizetype rectangleCount() const { return m_rectangles; }
    qsizetype keptTriangleCount() const { return m_keptTriangles; }

private:
    // Paths of fewer points than this are measured on one thread. A chunk
    // of 512 path points takes about 0.1 ms: a streamed window's
    // 9,800-point path goes in 15 chunks rather than 9 of 0.2 ms each.
    static constexpr size_t MinimumChunk = 512;

    // Rows top..bottom (inclusive) of one device column.
    struct Span
    {
        qint32 column;
        qint32 top;
        qint32 bottom;
    };
    // Rows of a column whose centres lie near an edge of a primitive (an
    // index into its part's doubtful primitives).
    struct Doubt
    {
        Span rows;
        qsizetype primitive;
    };
    // A rectangle still growing to the right.
    struct Run
    {
        qint32 top;
        qint32 bottom;
        qint32 firstColumn;
    };
    // One triangle, or a quad as its two triangles.
    struct Primitive
    {
        QSGGeometry::Point2D vertices[6];
        int count;
    };
    // What one chunk of the path gives, on cache lines of its own: chunks
    // on other threads grow their neighbours' vectors.
    struct alignas(64) Part
    {
        std::vector<Span> spans;
        std::vector<Doubt> doubts;
        std::vector<Primitive> doubtful;
        std::vector<quint8> kept;
    };

    // Adds the rows of span to spans, joining them to rows just added in
    // the same column where they meet.
    static void addSpan(std::vector<Span> &spans, Span span);
    // Adds the spans of the rows whose centres lie certainly inside the
    // convex polygon of count device vertices, and the doubts about those
    // near its edges.
    static void addPolygon(const double (*vertices)[2], int count, qsizetype primitive,
                           const QRect &clip, Part &part);
    static void addPrimitive(const QSGGeometry::Point2D *vertices, int count,
                             const DeviceRaster &raster, Part &part);
    // Sorts the spans of all parts by column and merges each column's rows.
    void mergeColumns(const QRect &clip);
    bool covered(const Span &rows, const QRect &clip) const;
    void writeRectangles(const DeviceRaster &raster, std::vector<QSGGeometry::Point2D> &out);

    std::vector<Part> m_parts;
    std::vector<size_t> m_splits;
    std::vector<Span> m_sorted;
    std::vector<qint32> m_columnStarts;
    // Each column's merged rows, top to bottom, from m_mergedStarts[column].
    std::vector<Span> m_merged;
    std::vector<qint32> m_mergedStarts;
    std::vector<Run> m_runs;
    std::vector<Run> m_nextRuns;
    qsizetype m_rectangles = 0;
    qsizetype m_keptTriangles = 0;
};

#endif // COLUMNSTROKE_P_H
