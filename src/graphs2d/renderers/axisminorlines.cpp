/*
 * Draws three groups of plain rectangles, each in one colour, through the Qt Quick scene graph.
 * setLines() stores a group's rectangles and colour, marks the group dirty and asks for an update;
 * updatePaintNode() later copies just the dirty groups into their child nodes. Groups and child
 * nodes are matched by position alone, so both must keep the same order and number.
 */
#include "axisminorlines_p.h"

#include <pointnodes_p.h>

#include <QtQuick/qsgflatcolormaterial.h>
#include <QtQuick/qsgnode.h>

#include <algorithm>

namespace {

// A group's node: its rectangles as triangles in one colour.
class LinesNode : public QSGGeometryNode
{
public:
    LinesNode()
        : m_geometry(QSGGeometry::defaultAttributes_Point2D(), 0)
    {
        m_geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        setGeometry(&m_geometry);
        // Drawn on its own: merged nodes whose geometry grows from nothing
        // are not picked up again by the batching of Qt 6.4.
        m_material.setFlag(QSGMaterial::RequiresFullMatrix);
        setMaterial(&m_material);
    }

    void set(const std::vector<QRectF> &rects, const QColor &color)
    {
        if (m_material.color() != color) {
            m_material.setColor(color);
            markDirty(DirtyMaterial);
        }
        // Two triangles of three vertices for each rectangle: 10 rectangles need 60 vertices.
        const qsizetype count = qsizetype(rects.size()) * 6;
        GrowingGeometry::reserve(&m_geometry, count);
        // Fetched after the reserve, since growing the storage can move the vertices.
        QSGGeometry::Point2D *vertex = m_geometry.vertexDataAsPoint2D();
        for (const QRectF &rect : rects) {
            const float l = float(rect.left());
            const float t = float(rect.top());
            const float r = float(rect.right());
            const float b = float(rect.bottom());
            *vertex++ = { l, t };
            *vertex++ = { r, t };
            *vertex++ = { l, b };
            *vertex++ = { r, t };
            *vertex++ = { r, b };
            *vertex++ = { l, b };
        }
        // What the storage holds beyond the lines draws nothing.
        std::fill(vertex, m_geometry.vertexDataAsPoint2D() + m_geometry.vertexCount(),
                  QSGGeometry::Point2D{ 0, 0 });
        markDirty(DirtyGeometry);
    }

private:
    QSGGeometry m_geometry;
    QSGFlatColorMaterial m_material;
};

} // namespace

AxisMinorLines::AxisMinorLines(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

AxisMinorLines::~AxisMinorLines() = default;

void AxisMinorLines::setLines(Group group, std::vector<QRectF> rects, const QColor &color)
{
    Lines &lines = m_groups[size_t(group)];
    // Unchanged lines end here, so a layout that repeats them causes no repaint.
    if (lines.rects == rects && lines.color == color)
        return;
    lines.rects = std::move(rects);
    lines.color = color;
    lines.dirty = true;
    update();
}

QSGNode *AxisMinorLines::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    QSGNode *root = oldNode;
    // Without an old node the children start empty, so every group is marked dirty and filled
    // below, even if setLines() has not been called since.
    if (!root) {
        root = new QSGNode;
        for (Lines &lines : m_groups) {
            root->appendChildNode(new LinesNode);
            lines.dirty = true;
        }
    }
    QSGNode *child = root->firstChild();
    for (Lines &lines : m_groups) {
        if (std::exchange(lines.dirty, false))
            static_cast<LinesNode *>(child)->set(lines.rects, lines.color);
        child = child->nextSibling();
    }
    return root;
}
