/*
 * Hands a surface's vertex and index buffers to Qt Quick 3D. The constructor fixes the attribute
 * layout once, so buffers given later must hold whole SurfaceVertex records and quint32 indices.
 * setMesh replaces both buffers together, as a grid of another size needs; the other two setters
 * each leave one buffer as it was.
 */
#include "surfacegeometry_p.h"
#include "surfacemesh_p.h"

SurfaceGeometry::SurfaceGeometry(PrimitiveType primitive, QQuick3DObject *parent)
    : QQuick3DGeometry(parent)
{
    setPrimitiveType(primitive);
    setStride(int(sizeof(SurfaceVertex)));
    addAttribute(Attribute::PositionSemantic, int(offsetof(SurfaceVertex, position)),
                 Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, int(offsetof(SurfaceVertex, normal)),
                 Attribute::F32Type);
    addAttribute(Attribute::TexCoord0Semantic, int(offsetof(SurfaceVertex, coordinate)),
                 Attribute::F32Type);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
}

void SurfaceGeometry::setMesh(const QByteArray &vertices, const QByteArray &indices,
                              QVector3D boundsMin, QVector3D boundsMax)
{
    setVertexData(vertices);
    setIndexData(indices);
    setBounds(boundsMin, boundsMax);
    ++m_meshUpdates;
    update();
}

void SurfaceGeometry::setTopology(const QByteArray &indices)
{
    setIndexData(indices);
    ++m_meshUpdates;
    update();
}

// The indices stay, so the new vertices must still cover the largest index set before.
void SurfaceGeometry::setVertices(const QByteArray &vertices, QVector3D boundsMin,
                                  QVector3D boundsMax)
{
    setVertexData(vertices);
    setBounds(boundsMin, boundsMax);
    update();
}
