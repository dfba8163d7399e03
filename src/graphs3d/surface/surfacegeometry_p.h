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

// A surface's mesh: vertices in the SurfaceVertex layout (position and
// texture coordinate read by the shaders) and 32-bit indices, drawn as
// triangles or as lines.
class Q_PLOTARA_PRIVATE_EXPORT SurfaceGeometry : public QQuick3DGeometry
{
    Q_OBJECT

public:
    explicit SurfaceGeometry(PrimitiveType primitive, QQuick3DObject *parent = nullptr);

    void setMesh(const QByteArray &vertices, const QByteArray &indices, QVector3D boundsMin,
                 QVector3D boundsMax);
    // The same vertices and indices again, e.g. after the bounds changed.
    void setBoundsOnly(QVector3D boundsMin, QVector3D boundsMax);
    // How many times the mesh was given (a test sees whether a change
    // rebuilt it).
    int meshUpdates() const { return m_meshUpdates; }

private:
    int m_meshUpdates = 0;
};

#endif // SURFACEGEOMETRY_P_H
