/*
 * Backs the line item of an axis: each setter hands its new value and change signal to assign(),
 * and the orientation decides which of two shaders shaderName() names.
 */
#include "axisline_p.h"

AxisLine::AxisLine(QQuickItem *parent)
    : AxisShaderItem(parent)
{
}

AxisLine::~AxisLine() = default;

QString AxisLine::shaderName() const
{
    return m_isHorizontal ? QStringLiteral("lineshaderhorizontal")
                          : QStringLiteral("lineshadervertical");
}

void AxisLine::setColor(const QColor &color)
{
    assign(m_color, color, &AxisLine::colorChanged);
}

void AxisLine::setLineWidth(qreal width)
{
    assign(m_lineWidth, width, &AxisLine::lineWidthChanged);
}

void AxisLine::setIsHorizontal(bool horizontal)
{
    assign(m_isHorizontal, horizontal, &AxisLine::isHorizontalChanged);
}
