#ifndef MESHBUILDER_H
#define MESHBUILDER_H

#include <QtCore/qlist.h>
#include <QtCore/qstring.h>
#include <QtGui/qvector2d.h>
#include <QtGui/qvector3d.h>
#include <QtQuick3DUtils/private/qssgmesh_p.h>

#include <map>
#include <tuple>

// Collects the faces of a shape and turns them into a Quick 3D mesh.
//
// A shape is a set of convex polygons over shared positions. Each face names
// the direction its front side looks to; the builder orders its corners
// counter-clockwise as seen from there, so front faces wind the way Quick 3D
// culls. Faces belong to smoothing groups: a smooth-shaded mesh averages the
// normals of the faces of one group that meet at a position (weighted by the
// corner angles), a flat-shaded mesh gives every face its own normal.
class MeshBuilder
{
public:
    enum class Shading { Flat, Smooth };

    struct Corner
    {
        int position;
        QVector2D uv;
    };

    // Returns the index of the position, shared with every earlier position
    // at the same place.
    int addPosition(const QVector3D &position);

    // Adds a convex polygon whose front side looks towards outward.
    void addFace(QList<Corner> corners, const QVector3D &outward, int smoothingGroup = 0);
    // The same with texture coordinates projected along the face's main axis
    // (a box projection that shows a texture unmirrored from the front).
    void addProjectedFace(const QList<int> &positions, const QVector3D &outward,
                          int smoothingGroup = 0);

    QVector3D position(int index) const { return m_positions.at(index); }

    // Vertices of float3 position, float3 normal and float2 texture
    // coordinates, 16-bit triangle indices, one subset with the bounds.
    QSSGMesh::Mesh build(Shading shading, QString *error) const;

private:
    struct Face
    {
        QList<Corner> corners;
        QVector3D normal;
        int group;
    };

    static QVector2D projectedUv(const QVector3D &position, const QVector3D &normal);
    QVector3D newellNormal(const QList<Corner> &corners) const;
    float cornerAngle(const Face &face, qsizetype corner) const;

    QList<QVector3D> m_positions;
    std::map<std::tuple<qint64, qint64, qint64>, int> m_positionIndex;
    QList<Face> m_faces;
};

#endif // MESHBUILDER_H
