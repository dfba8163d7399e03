#include "axisgrid_p.h"

AxisGrid::AxisGrid(QQuickItem *parent)
    : AxisShaderItem(parent)
{
}

AxisGrid::~AxisGrid() = default;

QString AxisGrid::shaderName() const
{
    return QStringLiteral("gridshader");
}

void AxisGrid::setOrigo(int origo)
{
    assign(m_origo, origo, &AxisGrid::origoChanged);
}

void AxisGrid::setGridVisibility(QVector4D visibility)
{
    assign(m_gridVisibility, visibility, &AxisGrid::gridVisibilityChanged);
}

void AxisGrid::setGridWidth(qreal width)
{
    assign(m_gridWidth, width, &AxisGrid::gridWidthChanged);
}

void AxisGrid::setGridHeight(qreal height)
{
    assign(m_gridHeight, height, &AxisGrid::gridHeightChanged);
}

void AxisGrid::setGridMovement(QPointF movement)
{
    assign(m_gridMovement, movement, &AxisGrid::gridMovementChanged);
}

void AxisGrid::setSubGridColor(const QColor &color)
{
    assign(m_subGridColor, color, &AxisGrid::subGridColorChanged);
}

void AxisGrid::setGridColor(const QColor &color)
{
    assign(m_gridColor, color, &AxisGrid::gridColorChanged);
}

void AxisGrid::setPlotAreaBackgroundColor(const QColor &color)
{
    assign(m_plotAreaBackgroundColor, color, &AxisGrid::plotAreaBackgroundColorChanged);
}

void AxisGrid::setSubGridLineWidth(qreal width)
{
    assign(m_subGridLineWidth, width, &AxisGrid::subGridLineWidthChanged);
}

void AxisGrid::setGridLineWidth(qreal width)
{
    assign(m_gridLineWidth, width, &AxisGrid::gridLineWidthChanged);
}

void AxisGrid::setVerticalSubGridScale(qreal scale)
{
    assign(m_verticalSubGridScale, scale, &AxisGrid::verticalSubGridScaleChanged);
}

void AxisGrid::setHorizontalSubGridScale(qreal scale)
{
    assign(m_horizontalSubGridScale, scale, &AxisGrid::horizontalSubGridScaleChanged);
}
