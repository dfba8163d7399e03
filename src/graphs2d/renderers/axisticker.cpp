/*
 * Holds the uniform values of one axis's ticks and picks the shader pair for their direction. Each
 * setter goes through the base's assign, which stores a value and emits its signal only when it
 * differs, so a layout may set everything again at no cost. The direction is no uniform here: it
 * decides the shader name, so changing it reloads the shaders.
 */
#include "axisticker_p.h"

AxisTicker::AxisTicker(QQuickItem *parent)
    : AxisShaderItem(parent)
{
}

AxisTicker::~AxisTicker() = default;

QString AxisTicker::shaderName() const
{
    return m_isHorizontal ? QStringLiteral("tickershaderhorizontal")
                          : QStringLiteral("tickershader");
}

void AxisTicker::setOrigo(int origo)
{
    assign(m_origo, origo, &AxisTicker::origoChanged);
}

void AxisTicker::setSubTicksVisible(bool visible)
{
    assign(m_subTicksVisible, visible, &AxisTicker::subTicksVisibleChanged);
}

void AxisTicker::setSpacing(qreal spacing)
{
    assign(m_spacing, spacing, &AxisTicker::spacingChanged);
}

void AxisTicker::setDisplacement(qreal displacement)
{
    assign(m_displacement, displacement, &AxisTicker::displacementChanged);
}

void AxisTicker::setSubTickColor(const QColor &color)
{
    assign(m_subTickColor, color, &AxisTicker::subTickColorChanged);
}

void AxisTicker::setTickColor(const QColor &color)
{
    assign(m_tickColor, color, &AxisTicker::tickColorChanged);
}

void AxisTicker::setSubTickLineWidth(qreal width)
{
    assign(m_subTickLineWidth, width, &AxisTicker::subTickLineWidthChanged);
}

void AxisTicker::setTickLineWidth(qreal width)
{
    assign(m_tickLineWidth, width, &AxisTicker::tickLineWidthChanged);
}

void AxisTicker::setSubTickScale(qreal scale)
{
    assign(m_subTickScale, scale, &AxisTicker::subTickScaleChanged);
}

void AxisTicker::setSubTickLength(qreal length)
{
    assign(m_subTickLength, length, &AxisTicker::subTickLengthChanged);
}

void AxisTicker::setIsHorizontal(bool horizontal)
{
    // The new direction has to be stored before the reload, because loadShaders() asks
    // shaderName(), which reads this field. An unchanged value returns early and spares the
    // reload.
    if (!Plotara::assignIfChanged(m_isHorizontal, horizontal))
        return;
    loadShaders();
    emit isHorizontalChanged();
}
