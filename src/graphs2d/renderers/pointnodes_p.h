#ifndef POINTNODES_P_H
#define POINTNODES_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <linepath_p.h>
#include <linestroke_p.h>
#include <plotaraglobal.h>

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
class Q_PLOTARA_PRIVATE_EXPORT LineNode : public QSGGeometryNode
{
public:
    LineNode();

    void setColor(const QColor &color);
    // Strokes path into the node's geometry.
    void setPath(const std::vector<PathPoint> &path, LineStyle style);

private:
    QSGGeometry m_geometry;
    QSGFlatColorMaterial m_material;
};

// A marker as the renderer lays it out: its centre and whether its point is
// selected.
struct MarkerInstance
{
    float x;
    float y;
    bool selected;
};

// The look all default markers of a series share: squares of a side with a
// border inside it, filled in the point colour or the selected colour.
struct MarkerStyle
{
    QColor fill;
    QColor selectedFill;
    QColor border;
    float borderWidth = 0;
    float size = 16;

    friend bool operator==(const MarkerStyle &a, const MarkerStyle &b)
    {
        return a.fill == b.fill && a.selectedFill == b.selectedFill && a.border == b.border
                && a.borderWidth == b.borderWidth && a.size == b.size;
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

    MarkerStyle style;
};

// All default markers of one series in one geometry: a quad per marker whose
// fragments take the border colour within the border width of its edges,
// the pixels a Rectangle with that border would give its border. Later
// markers draw over earlier ones.
class Q_PLOTARA_PRIVATE_EXPORT MarkerNode : public QSGGeometryNode
{
public:
    MarkerNode();

    // The size shapes the markers: set the style first.
    void setStyle(const MarkerStyle &style);
    void setMarkers(const std::vector<MarkerInstance> &markers);
    // Rewrites the selection of the listed markers only.
    void setSelected(const std::vector<MarkerInstance> &markers,
                     const std::vector<qsizetype> &changed);

    static const QSGGeometry::AttributeSet &attributes();

private:
    // The place of a marker in the geometry.
    qsizetype slotOf(qsizetype marker, qsizetype count) const;

    QSGGeometry m_geometry;
    MarkerMaterial m_material;
};

#endif // POINTNODES_P_H
