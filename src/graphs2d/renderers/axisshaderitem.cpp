/*
 * Connects a shader effect made from C++ to its shader pair and keeps the size uniform current:
 * completion asks the derived item for its shader name, and every geometry change refreshes the
 * resolution.
 */
#include "axisshaderitem_p.h"

AxisShaderItem::AxisShaderItem(QQuickItem *parent)
    : QQuickShaderEffect(parent)
{
}

AxisShaderItem::~AxisShaderItem() = default;

void AxisShaderItem::setSmoothing(qreal smoothing)
{
    assign(m_smoothing, smoothing, &AxisShaderItem::smoothingChanged);
}

void AxisShaderItem::loadShaders()
{
    const QString name = QStringLiteral("qrc:/shaders/") + shaderName();
    setFragmentShader(QUrl(name + QStringLiteral(".frag.qsb")));
    setVertexShader(QUrl(name + QStringLiteral(".vert.qsb")));
}

void AxisShaderItem::complete()
{
    componentComplete();
}

void AxisShaderItem::componentComplete()
{
    // The name comes from a virtual method, which the base constructor could not reach in the
    // derived item.
    loadShaders();
    QQuickShaderEffect::componentComplete();
}

void AxisShaderItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    m_iResolution = QVector3D(float(newGeometry.width()), float(newGeometry.height()), 1.0f);
    emit iResolutionChanged();
    QQuickShaderEffect::geometryChange(newGeometry, oldGeometry);
}
