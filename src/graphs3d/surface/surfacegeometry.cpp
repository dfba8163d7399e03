#include "surfacegeometry_p.h"
#include "surfacemesh_p.h"

SurfaceGeometry::SurfaceGeometry(PrimitiveType primitive, QQuick3DObject *parent)
    : QQuick3DGeometry(parent)
{
    setPrimitiveType(primitive);
    setStride(int(sizeof(SurfaceVertex)));
    addAttribute(Attribute::PositionSemantic, int(offsetof(SurfaceVertex, position)),
                 Attribute::F32Type);
    addAttribute(Attribute::TexCoord0Semantic, int(offsetof(SurfaceVertex, uv)),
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

void SurfaceGeometry::setBoundsOnly(QVector3D boundsMin, QVector3D boundsMax)
{
    if (boundsMin == this->boundsMin() && boundsMax == this->boundsMax())
        return;
    setBounds(boundsMin, boundsMax);
    update();
}
