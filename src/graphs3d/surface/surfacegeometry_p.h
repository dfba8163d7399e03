#ifndef SURFACEGEOMETRY_P_H
#define SURFACEGEOMETRY_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>

#include <QtGui/qvector3d.h>
#include <QtQuick3D/qquick3dgeometry.h>

// A surface's mesh: vertices in the SurfaceVertex layout (position, normal
// and grid coordinate, read by the shaders) and 32-bit indices, drawn as
// triangles or as lines. The indices (the topology) and the vertices are
// given apart: new values replace the vertices only.
class Q_PLOTARA_PRIVATE_EXPORT SurfaceGeometry : public QQuick3DGeometry
{
    Q_OBJECT

public:
    explicit SurfaceGeometry(PrimitiveType primitive, QQuick3DObject *parent = nullptr);

    void setMesh(const QByteArray &vertices, const QByteArray &indices, QVector3D boundsMin,
                 QVector3D boundsMax);
    void setTopology(const QByteArray &indices);
    void setVertices(const QByteArray &vertices, QVector3D boundsMin, QVector3D boundsMax);
    // How many times the topology was given (a test sees whether a change
    // rebuilt it).
    int meshUpdates() const { return m_meshUpdates; }

private:
    int m_meshUpdates = 0;
};

#endif // SURFACEGEOMETRY_P_H
