#ifndef SURFACEMESH_P_H
#define SURFACEMESH_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>
#include <qsurfacedataitem.h>

#include <QtCore/qbytearray.h>
#include <QtCore/qlist.h>
#include <QtCore/qpoint.h>
#include <QtCore/qrect.h>
#include <QtGui/qvector2d.h>
#include <QtGui/qvector3d.h>

class QValue3DAxis;

// The vertex of every surface geometry, as the shaders read it: a position,
// its normal and the grid coordinate (x the column, y the row) it was made
// from.
struct SurfaceVertex
{
    QVector3D position;
    QVector3D normal;
    QVector2D coordinate;
};
static_assert(sizeof(SurfaceVertex) == 32, "the surface geometries' stride");
Q_DECLARE_TYPEINFO(SurfaceVertex, Q_PRIMITIVE_TYPE);

// Where the data of a surface goes in the scene: each axis' position of a
// value, scaled into the box (or onto the polar disc).
class Q_PLOTARA_PRIVATE_EXPORT SurfaceMapping
{
public:
    SurfaceMapping(const QValue3DAxis *x, const QValue3DAxis *y, const QValue3DAxis *z,
                   QVector3D scale, bool polar);

    // The normalised vertex of a data position.
    QVector3D map(QVector3D value) const { return polar ? mapPolar(value) : mapCartesian(value); }
    QVector3D mapCartesian(QVector3D value) const
    {
        return QVector3D(2.0f * axes[0].position(value.x()) * scale.x() - scale.x(),
                         2.0f * axes[1].position(value.y()) * scale.y() - scale.y(),
                         scale.z() - 2.0f * axes[2].position(value.z()) * scale.z());
    }
    QVector3D mapPolar(QVector3D value) const;

private:
    // One axis' position of a value: the linear formatter inline, any other
    // formatter through its own positionAt.
    struct Axis
    {
        const QValue3DAxis *axis = nullptr;
        bool linear = true;
        float min = 0.0f;
        float inverseRange = 1.0f;
        float position(float value) const;
    };
    Axis axes[3];
    QVector3D scale;
    bool polar = false;
};

// The topology and the sampling of a surface grid: which part of the grid
// the axes show, the triangles and lines that connect its vertices, and the
// reduced copy of it that picking tests.
namespace SurfaceMesh {

// The most rows and columns a mesh has; the grid beyond is not drawn.
constexpr qsizetype MaxGridSize = 4096;

// Two triangles per cell of a columns x rows grid, as 32-bit indices: with
// a = r * columns + c and b = a + columns, (a + 1, b, a) and (b + 1, b, a + 1).
Q_PLOTARA_PRIVATE_EXPORT void triangles(qsizetype columns, qsizetype rows, QByteArray &indices);
// The wireframe: a line between neighbouring vertices of each row y..endY
// over columns x..endX, and between each vertex and the one below it for
// rows y..endY - 1; endX and endY are clamped to the grid.
Q_PLOTARA_PRIVATE_EXPORT void gridLines(qsizetype columns, qsizetype rows, qsizetype x, qsizetype y,
                                        qsizetype endX, qsizetype endY, QByteArray &indices);

enum class Bound { Low, High };
// The index of values 0..count - 1 (ascending or descending, value(i)
// reads one) where a range bound limit falls: an index holding the limit,
// else the first index inside the range. -1 when no value lies inside.
template <typename Value>
qsizetype boundIndex(qsizetype count, float limit, Bound bound, bool ascending, Value value);

// The part of the grid the axes show: columns (left..right) and rows
// (top..bottom) whose x and z lie within the X and Z ranges, at most
// MaxGridSize of each. A null rectangle for a grid with fewer than two rows
// or columns, an empty one (right < left) when no part is in range. Also
// tells whether x grows along row 0 and z down column 0.
Q_PLOTARA_PRIVATE_EXPORT QRect sampleSpace(const QSurfaceDataArray &array, float minX, float maxX,
                                           float minZ, float maxZ, bool *ascendingX,
                                           bool *ascendingZ);

// The item at a grid coordinate; a default item where a row is shorter
// than the column count (a row the series cleared).
inline const QSurfaceDataItem &itemAt(const QSurfaceDataArray &array, qsizetype row,
                                      qsizetype column)
{
    static const QSurfaceDataItem none;
    if (row < 0 || row >= array.size())
        return none;
    const QSurfaceDataRow &line = array.at(row);
    return column >= 0 && column < line.size() ? line.at(column) : none;
}

// The reduced surface that taps are tested against: every step-th row and
// column of the sampled vertices, the last ones always.
struct PickMesh
{
    QList<QVector3D> positions;
    QList<quint32> indices;
    QVector3D boundsMin;
    QVector3D boundsMax;
    void clear()
    {
        positions.clear();
        indices.clear();
    }
};

// The sampling step for a sample space of width x height vertices:
// floor(log10(max(width * height - 1000, 1))), at least 1.
Q_PLOTARA_PRIVATE_EXPORT int pickStep(qsizetype width, qsizetype height);
// Builds mesh from the vertices of a grid of columns a row (row after row)
// that lie in its sample space.
Q_PLOTARA_PRIVATE_EXPORT void buildPickMesh(const SurfaceVertex *vertices, qsizetype columns,
                                            const QRect &space, PickMesh &mesh);

// The nearest point where a ray from origin along direction meets the
// mesh, at a distance above 0, and whose position lies inside limits on
// every axis (|x| < limits.x() and so on). False when there is none.
Q_PLOTARA_PRIVATE_EXPORT bool intersect(const PickMesh &mesh, QVector3D origin,
                                        QVector3D direction, QVector3D limits, float *distance,
                                        QVector3D *hit);

// The grid coordinate of the vertex in the sample space nearest to
// position (the first of equally near ones, row after row), of a grid of
// columns a row; (-1, -1) when there is none.
Q_PLOTARA_PRIVATE_EXPORT QPoint nearestVertex(const SurfaceVertex *vertices, qsizetype columns,
                                              const QRect &space, QVector3D position);

// The grid coordinate of the item of array nearest to data position (x, z),
// on a grid assumed evenly spaced: (-1, -1) when the position lies outside
// the grid or the grid has no spacing (fewer than two rows or columns, or
// all items at one x or z).
Q_PLOTARA_PRIVATE_EXPORT QPoint coordinateAt(const QSurfaceDataArray &array, float x, float z);

template <typename Value>
qsizetype boundIndex(qsizetype count, float limit, Bound bound, bool ascending, Value value)
{
    if (count <= 0)
        return -1;
    // The first index whose value lies past the limit in the data's order
    // (ascending: above it, descending: below it), with equal values
    // counted before for a high bound on ascending data (and a low bound on
    // descending data) and after otherwise.
    const bool lowOfOrder = (bound == Bound::Low) == ascending;
    qsizetype first = 0;
    qsizetype last = count;
    while (first < last) {
        const qsizetype middle = first + (last - first) / 2;
        const float v = value(middle);
        const bool before = ascending ? (lowOfOrder ? v < limit : v <= limit)
                                      : (lowOfOrder ? v > limit : v >= limit);
        if (before)
            first = middle + 1;
        else
            last = middle;
    }
    // lowOfOrder: the first index not before the limit; otherwise the last
    // index not past it.
    const qsizetype index = lowOfOrder ? first : first - 1;
    if (index < 0 || index >= count)
        return -1;
    const float v = value(index);
    if (bound == Bound::Low ? !(v >= limit) : !(v <= limit))
        return -1;
    return index;
}

} // namespace SurfaceMesh

#endif // SURFACEMESH_P_H
