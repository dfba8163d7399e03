#ifndef POINTNODES_P_H
#define POINTNODES_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <columnstroke_p.h>
#include <linepath_p.h>
#include <linestroke_p.h>
#include <plotaraglobal.h>
#include <qxyseries.h>

#include <QtGui/qcolor.h>
#include <QtQuick/qsgflatcolormaterial.h>
#include <QtQuick/qsggeometry.h>
#include <QtQuick/qsgmaterial.h>
#include <QtQuick/qsgnode.h>

#include <vector>

// The scene-graph nodes of the point renderer. They hold geometry and
// colours only; the renderer hands them what to draw.

// Vertex storage that grows and shrinks in steps, so that a path whose
// length changes a little from frame to frame does not reallocate every
// frame. Unused vertices at the end stay degenerate (they draw nothing).
class Q_PLOTARA_PRIVATE_EXPORT GrowingGeometry
{
public:
    // Makes room for count vertices (and indexCount indices when the
    // geometry is indexed); returns whether the storage was reallocated.
    static bool reserve(QSGGeometry *geometry, qsizetype count, qsizetype indexCount = 0);
};

// The stroke of one line or spline series, in one colour.
//
// The stroke is written in the render step (preprocess), which sees how the
// node is drawn: while it is drawn opaque (an opaque colour, no opacity
// below 1), only into its window, with one sample per pixel, under a clip,
// and on whole device pixels at a whole scale, it is written as rectangles
// of whole pixels (ColumnStroke), which draw the very pixels of the
// triangles of the stroke; otherwise as those triangles.
class Q_PLOTARA_PRIVATE_EXPORT LineNode : public QSGGeometryNode
{
public:
    LineNode();

    void setColor(const QColor &color);
    // Strokes path into the node's geometry (a copy is kept: the render
    // step may run while the next layout is made).
    void setPath(const std::vector<PathPoint> &path, LineStyle style);
    // When the stroke may be written by pixel columns (never by default;
    // both draw the same pixels): for paths with more points than the clip
    // has pixel columns, where it needs fewer triangles (unless the last
    // such stroke kept most of its triangles: then the next 32 paths are
    // triangles), or for any path.
    // The caller knows whether the window draws one sample per pixel.
    enum class ByColumn : quint8 { Never, DensePaths, Always };
    void setStrokesByColumn(ByColumn when);
    // Device pixels per item unit in the node's window.
    void setDevicePixelRatio(qreal ratio);

    // Whether the geometry as last written holds the stroke by columns, and
    // its rectangles and the triangles it kept; for tests.
    bool strokedByColumn() const { return m_written.byColumn; }
    qsizetype columnRectangleCount() const { return m_columns.rectangleCount(); }
    qsizetype keptTriangleCount() const { return m_columns.keptTriangleCount(); }

    void preprocess() override;

private:
    struct Written
    {
        bool byColumn = false;
        DeviceRaster raster;

        friend bool operator==(const Written &a, const Written &b)
        {
            return a.byColumn == b.byColumn
                    && (!a.byColumn
                        || (a.raster.scale == b.raster.scale && a.raster.dx == b.raster.dx
                            && a.raster.dy == b.raster.dy && a.raster.clip == b.raster.clip));
        }
    };
    Written writingNow() const;
    void write(const Written &how);

    QSGGeometry m_geometry;
    QSGFlatColorMaterial m_material;
    std::vector<PathPoint> m_path;
    LineStyle m_style;
    ColumnStroke m_columns;
    std::vector<QSGGeometry::Point2D> m_vertices;
    Written m_written;
    qreal m_devicePixelRatio = 1;
    ByColumn m_byColumn = ByColumn::Never;
    // How long the chunk workers stand by for the stroke after a new path.
    static constexpr qint64 StandBy = 500 * 1000;
    // Paths still to be written as triangles before columns are tried again.
    static constexpr int ColumnsPause = 32;
    int m_columnsPaused = 0;
    bool m_stale = true;
};

// A marker as the renderer lays it out: its centre and whether its point is
// selected.
struct MarkerInstance
{
    float x;
    float y;
    bool selected;
};

// The built-in marker shapes, as the marker shader numbers them.
enum class MarkerShapeKind : quint8 { Square, Circle, Diamond, Triangle, Cross, Plus };

// The shader's number of a series' marker shape (Default is the square).
inline MarkerShapeKind markerShapeKindOf(QXYSeries::MarkerShape shape)
{
    switch (shape) {
    case QXYSeries::MarkerShape::Circle:
        return MarkerShapeKind::Circle;
    case QXYSeries::MarkerShape::Diamond:
        return MarkerShapeKind::Diamond;
    case QXYSeries::MarkerShape::Triangle:
        return MarkerShapeKind::Triangle;
    case QXYSeries::MarkerShape::Cross:
        return MarkerShapeKind::Cross;
    case QXYSeries::MarkerShape::Plus:
        return MarkerShapeKind::Plus;
    case QXYSeries::MarkerShape::Default:
    case QXYSeries::MarkerShape::Square:
        break;
    }
    return MarkerShapeKind::Square;
}

// The look all default markers of a series share: shapes that fill a square
// of a side, with a border inside their outline, filled in the point colour
// or the selected colour. Squares cover whole pixels as a Rectangle does;
// the other shapes are smoothed over a pixel at their outline.
struct MarkerStyle
{
    QColor fill;
    QColor selectedFill;
    QColor border;
    float borderWidth = 0;
    float size = 16;
    MarkerShapeKind shape = MarkerShapeKind::Square;

    // A style with the border as a Rectangle draws it: a whole number of
    // pixels, none below one pixel or in a transparent colour, at most half
    // the side. (A NaN or infinite width converts to no border or the most.)
    static MarkerStyle of(const QColor &fill, const QColor &selectedFill, const QColor &border,
                          qreal borderWidth, qreal size, MarkerShapeKind shape)
    {
        const int width = border.alpha() != 0 && borderWidth > 0
                ? qRound(qMin(borderWidth, size))
                : 0;
        return { fill, selectedFill, border, float(qBound(0, width, int(size / 2))),
                 float(size), shape };
    }

    // How far the quad of a marker reaches past its square: the smoothed
    // outline of a shape other than the square takes half a pixel more.
    float padding() const { return shape == MarkerShapeKind::Square ? 0.0f : 0.5f; }

    friend bool operator==(const MarkerStyle &a, const MarkerStyle &b)
    {
        return a.fill == b.fill && a.selectedFill == b.selectedFill && a.border == b.border
                && a.borderWidth == b.borderWidth && a.size == b.size && a.shape == b.shape;
    }
    friend bool operator!=(const MarkerStyle &a, const MarkerStyle &b) { return !(a == b); }
};

class Q_PLOTARA_PRIVATE_EXPORT MarkerMaterial : public QSGMaterial
{
public:
    MarkerMaterial();

    QSGMaterialType *type() const override;
    QSGMaterialShader *createShader(QSGRendererInterface::RenderMode renderMode) const override;
    int compare(const QSGMaterial *other) const override;
    // Whether every colour it draws is opaque; otherwise it blends.
    bool isOpaque() const;
    // Whether the pixels it covers wholly take an opaque colour (for shapes
    // with a smoothed outline, their inner pixels).
    bool coversOpaquely() const;

    MarkerStyle style;
};

// All default markers of one series in one geometry: a quad per marker whose
// fragments take the border colour within the border width of its edges,
// the pixels a Rectangle with that border would give its border (or of the
// outline of its shape). Later markers draw over earlier ones; markers at
// positions that are not finite are left out.
//
// The geometry is written in the render step (preprocess), which sees how
// the node is drawn: opaque markers of a node drawn opaque go in reverse
// order (the opaque pass keeps what a node drew first), others in their
// own order. While the node is drawn only into its window (no layer or
// effect source above it), with no opacity below 1 and on whole device
// pixels at a whole scale, the markers that later opaque ones hide entirely
// are left out: they draw no pixel. (Shapes other than the square blend at
// their outline; their opaque inner pixels hide what lies below.)
class Q_PLOTARA_PRIVATE_EXPORT MarkerNode : public QSGGeometryNode
{
public:
    MarkerNode();

    // The size shapes the markers: set the style first.
    void setStyle(const MarkerStyle &style);
    const MarkerStyle &style() const { return m_material.style; }
    void setMarkers(const std::vector<MarkerInstance> &markers);
    // Rewrites the selection of the listed markers only.
    void setSelected(const std::vector<MarkerInstance> &markers,
                     const std::vector<qsizetype> &changed);
    // Device pixels per item unit in the node's window.
    void setDevicePixelRatio(qreal ratio);
    // Whether hidden markers are left out (the default); both draw the
    // same pixels.
    void setLeavesOutHidden(bool leavesOut);
    // The markers in the geometry as last written.
    qsizetype drawnCount() const { return m_drawnCount; }
    // How many markers the node has written into its geometry since it was
    // made, for telling a partial rewrite from a whole one.
    quint64 writtenCount() const { return m_writtenCount; }

    void preprocess() override;

    static const QSGGeometry::AttributeSet &attributes();

private:
    // How the geometry holds the markers.
    struct Layout
    {
        bool reversed = false;
        // Device pixels per unit of a whole-pixel raster that hidden markers
        // are left out for; 0 when none are.
        int occlusionScale = 0;

        friend bool operator==(const Layout &a, const Layout &b)
        {
            return a.reversed == b.reversed && a.occlusionScale == b.occlusionScale;
        }
        friend bool operator!=(const Layout &a, const Layout &b) { return !(a == b); }
    };

    // The layout for how the node is drawn now, from its ancestors.
    Layout layoutNow() const;
    void write(Layout layout);
    void writeSelection(qsizetype marker);

    // 16-bit indices while they reach every vertex, 32-bit ones beyond; the
    // node draws with one of them, the other holds nothing.
    QSGGeometry m_shortGeometry;
    QSGGeometry m_longGeometry;
    MarkerMaterial m_material;
    // The node's own copy: the render step may run while the next layout is
    // made.
    std::vector<MarkerInstance> m_markers;
    // The slot of each marker in the geometry, -1 when left out.
    std::vector<qint32> m_slots;
    std::vector<quint8> m_visible;
    Layout m_layout;
    qsizetype m_drawnCount = 0;
    quint64 m_writtenCount = 0;
    qreal m_devicePixelRatio = 1;
    bool m_leavesOutHidden = true;
    // The markers or their look changed since the geometry was written.
    bool m_stale = true;
};

#endif // POINTNODES_P_H
