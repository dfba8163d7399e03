/*
 * Hands packed line segments to Qt Quick 3D as a vertex buffer of bare positions.
 */
#include "gridlinegeometry_p.h"

GridLineGeometry::GridLineGeometry(QQuick3DObject *parent)
    : QQuick3DGeometry(parent)
{
    setPrimitiveType(PrimitiveType::Lines);
    setStride(3 * sizeof(float));
    addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
}

void GridLineGeometry::setLines(const QByteArray &vertices, QVector3D boundsMin,
                                QVector3D boundsMax)
{
    // A segment takes 24 bytes, so 240 bytes count as 10.
    segments = vertices.size() / qsizetype(6 * sizeof(float));
    setVertexData(vertices);
    setBounds(boundsMin, boundsMax);
    update();
}
