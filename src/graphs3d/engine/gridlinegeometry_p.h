#ifndef GRIDLINEGEOMETRY_P_H
#define GRIDLINEGEOMETRY_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>

#include <QtGui/qvector3d.h>
#include <QtQuick3D/qquick3dgeometry.h>

// Line segments, two float3 positions each, as one vertex buffer.
class Q_PLOTARA_PRIVATE_EXPORT GridLineGeometry : public QQuick3DGeometry
{
    Q_OBJECT

public:
    explicit GridLineGeometry(QQuick3DObject *parent = nullptr);

    void setLines(const QByteArray &vertices, QVector3D boundsMin, QVector3D boundsMax);
    qsizetype lineCount() const { return segments; }

private:
    qsizetype segments = 0;
};

#endif // GRIDLINEGEOMETRY_P_H
