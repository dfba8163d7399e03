/*
 * Keeps the grid's look as plain values and passes them to the scene graph node in the paint step.
 * The setters go through assign, which stores a changed value and asks for a repaint, so several
 * setters called before one frame cost a single paint. The paint step creates the node once,
 * reuses it afterwards and leaves it to the node to find out what has to be rewritten.
 */
#include "axisgrid_p.h"

#include <plotarachange_p.h>

AxisGrid::AxisGrid(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag Qt Quick does not call updatePaintNode, and the item would stay invisible.
    setFlag(ItemHasContents);
}

AxisGrid::~AxisGrid() = default;

template <typename T, typename U>
void AxisGrid::assign(T &field, const U &value)
{
    if (Plotara::assignIfChanged(field, T(value), Plotara::Compare::Fuzzy))
        update();
}

void AxisGrid::setOrigo(int origo)
{
    assign(m_look.origo, origo);
}

void AxisGrid::setGridVisibility(QVector4D visibility)
{
    assign(m_look.visibility, visibility);
}

void AxisGrid::setGridWidth(qreal width)
{
    assign(m_look.gridWidth, width);
}

void AxisGrid::setGridHeight(qreal height)
{
    assign(m_look.gridHeight, height);
}

void AxisGrid::setGridMovement(QPointF movement)
{
    assign(m_look.movement, movement);
}

void AxisGrid::setSubGridColor(const QColor &color)
{
    assign(m_look.subColor, color);
}

void AxisGrid::setGridColor(const QColor &color)
{
    assign(m_look.color, color);
}

void AxisGrid::setPlotAreaBackgroundColor(const QColor &color)
{
    assign(m_look.background, color);
}

void AxisGrid::setSubGridLineWidth(qreal width)
{
    assign(m_look.subLineWidth, width);
}

void AxisGrid::setGridLineWidth(qreal width)
{
    assign(m_look.lineWidth, width);
}

void AxisGrid::setSmoothing(qreal smoothing)
{
    assign(m_look.smoothing, smoothing);
}

void AxisGrid::setVerticalSubGridScale(qreal scale)
{
    assign(m_look.verticalSubScale, scale);
}

void AxisGrid::setHorizontalSubGridScale(qreal scale)
{
    assign(m_look.horizontalSubScale, scale);
}

void AxisGrid::setDrawsInParts(bool inParts)
{
    assign(m_drawsInParts, inParts);
}

GridParts AxisGrid::drawnParts() const
{
    return m_drawnParts;
}

QSGNode *AxisGrid::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    Q_UNUSED(data);
    auto *node = static_cast<AxisGridNode *>(oldNode);
    if (!node)
        node = new AxisGridNode;
    GridLook look = m_look;
    // The size is taken from the item at paint time; no setter stores it in m_look.
    look.size = size();
    node->update(look, m_drawsInParts);
    // Copied while the GUI thread waits for the paint step, so drawnParts can be read later
    // without touching the node.
    m_drawnParts = node->parts();
    return node;
}
