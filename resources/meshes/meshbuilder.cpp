/*
 * Stores convex polygons as indices into a table of merged positions and later flattens them into
 * one interleaved vertex buffer and a triangle index buffer. A position has to be added before a
 * face can name it, because adding a face reads the coordinates to find its normal and winding.
 * Building leaves the stored faces unchanged, so one builder can be built with either shading.
 */
#include "meshbuilder.h"

#include <QtCore/qmath.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <tuple>

namespace {

// Positions closer than this count as one, so rings that close on themselves
// and edges that two parts of a shape share become shared positions.
constexpr double PositionResolution = 1e6;

// Rounds to whole millionths, so that positions compare as exact integers: 0.1f, slightly more
// than 0.1, becomes 100000.
qint64 quantized(float value)
{
    return qRound64(double(value) * PositionResolution);
}

// Trigonometry leaves values like 6e-17 where the exact answer is 0; snap them
// so that bounds and shared edges come out exact.
float snapped(float value)
{
    return std::abs(value) < 1e-6f ? 0.0f : value;
}

struct Vertex
{
    QVector3D position;
    QVector3D normal;
    QVector2D uv;
};
// build copies the vertices as raw bytes with a stride of 32, so padding would end up in the
// buffer.
static_assert(sizeof(Vertex) == 8 * sizeof(float), "vertices are tightly packed floats");

} // namespace

int MeshBuilder::addPosition(const QVector3D &position)
{
    // Snapping also turns -0 into 0, and it comes first so that the stored position and its key
    // agree.
    const QVector3D p(snapped(position.x()), snapped(position.y()), snapped(position.z()));
    const auto key = std::make_tuple(quantized(p.x()), quantized(p.y()), quantized(p.z()));
    // The table's current size is the index a new position is about to get. A known key leaves the
    // map as it is, so the first position at a place wins.
    const auto [it, added] = m_positionIndex.try_emplace(key, int(m_positions.size()));
    if (added)
        m_positions.append(p);
    return it->second;
}

// Newell's method sums one term per edge into a vector that sees the corners run counter-clockwise
// from its tip. For the square (0,0), (1,0), (1,1), (0,1) in the xy plane the third edge adds (1 -
// 0) * (1 + 1) = 2 to z and the others add 0, hence +z. A polygon without area gives a null
// vector.
QVector3D MeshBuilder::newellNormal(const QList<Corner> &corners) const
{
    QVector3D normal;
    for (qsizetype i = 0; i < corners.size(); ++i) {
        const QVector3D a = m_positions.at(corners.at(i).position);
        const QVector3D b = m_positions.at(corners.at((i + 1) % corners.size()).position);
        normal += QVector3D((a.y() - b.y()) * (a.z() + b.z()), (a.z() - b.z()) * (a.x() + b.x()),
                            (a.x() - b.x()) * (a.y() + b.y()));
    }
    return normal.normalized();
}

void MeshBuilder::addFace(QList<Corner> corners, const QVector3D &outward, int smoothingGroup)
{
    Q_ASSERT(corners.size() >= 3);
    QVector3D normal = newellNormal(corners);
    Q_ASSERT(!normal.isNull());
    // Just the sign counts, so outward may have any length and need not be the exact normal.
    // Reversing whole corners keeps texture coordinates with their positions.
    if (QVector3D::dotProduct(normal, outward) < 0.0f) {
        std::reverse(corners.begin(), corners.end());
        normal = -normal;
    }
    m_faces.append({std::move(corners), normal, smoothingGroup});
}

void MeshBuilder::addProjectedFace(const QList<int> &positions, const QVector3D &outward,
                                   int smoothingGroup)
{
    QList<Corner> corners;
    corners.reserve(positions.size());
    for (int position : positions)
        corners.append({position, QVector2D()});
    // The projection depends on the sign of the normal, so it is turned outward here already. The
    // corners keep their order because addFace does its own reversal.
    QVector3D normal = newellNormal(corners);
    if (QVector3D::dotProduct(normal, outward) < 0.0f)
        normal = -normal;
    for (Corner &corner : corners)
        corner.uv = projectedUv(m_positions.at(corner.position), normal);
    addFace(std::move(corners), outward, smoothingGroup);
}

QVector2D MeshBuilder::projectedUv(const QVector3D &position, const QVector3D &normal)
{
    // The texture's u and v axes per main axis of the normal, chosen so that
    // u x v points along the normal: the face shows the texture unmirrored.
    const float ax = std::abs(normal.x());
    const float ay = std::abs(normal.y());
    const float az = std::abs(normal.z());
    QVector3D uAxis;
    QVector3D vAxis;
    if (ax >= ay && ax >= az) {
        uAxis = QVector3D(0, 0, normal.x() > 0 ? -1 : 1);
        vAxis = QVector3D(0, 1, 0);
    } else if (ay >= az) {
        uAxis = QVector3D(1, 0, 0);
        vAxis = QVector3D(0, 0, normal.y() > 0 ? -1 : 1);
    } else {
        uAxis = QVector3D(normal.z() > 0 ? 1 : -1, 0, 0);
        vAxis = QVector3D(0, 1, 0);
    }
    // Maps -1..1 to 0..1: with a normal along +z, the position (-1, 1, 0) gets (0, 1).
    return QVector2D((QVector3D::dotProduct(position, uAxis) + 1.0f) * 0.5f,
                     (QVector3D::dotProduct(position, vAxis) + 1.0f) * 0.5f);
}

float MeshBuilder::cornerAngle(const Face &face, qsizetype corner) const
{
    const qsizetype count = face.corners.size();
    const QVector3D p = m_positions.at(face.corners.at(corner).position);
    const QVector3D previous = m_positions.at(face.corners.at((corner + count - 1) % count).position);
    const QVector3D next = m_positions.at(face.corners.at((corner + 1) % count).position);
    const float cosine = QVector3D::dotProduct((previous - p).normalized(), (next - p).normalized());
    // Rounding can push the cosine of nearly parallel edges just past 1, where acos would return
    // NaN.
    return std::acos(qBound(-1.0f, cosine, 1.0f));
}

QSSGMesh::Mesh MeshBuilder::build(Shading shading, QString *error) const
{
    // Smooth normals: per smoothing group and position, the sum of the normals
    // of the faces meeting there, each weighted by its corner angle (so the
    // result does not depend on how the polygons are split into triangles).
    std::map<std::pair<int, int>, QVector3D> groupNormals;
    if (shading == Shading::Smooth) {
        for (const Face &face : m_faces) {
            for (qsizetype i = 0; i < face.corners.size(); ++i) {
                groupNormals[{face.group, face.corners.at(i).position}]
                        += face.normal * cornerAngle(face, i);
            }
        }
        for (auto &entry : groupNormals)
            entry.second.normalize();
    }

    QList<Vertex> vertices;
    QList<quint16> indices;
    // Texture coordinates are part of the key because a vertex holds a single pair: a position on
    // a seam, with u = 0 and u = 1, becomes two vertices that share one averaged normal.
    std::map<std::tuple<int, int, float, float>, quint16> smoothVertexIndex;
    for (const Face &face : m_faces) {
        // Holds one vertex index per corner, in winding order; a quad 0, 1, 2, 3 then yields the
        // triangles 0, 1, 2 and 0, 2, 3.
        QList<quint16> faceIndices;
        faceIndices.reserve(face.corners.size());
        for (const Corner &corner : face.corners) {
            const QVector3D position = m_positions.at(corner.position);
            if (shading == Shading::Flat) {
                faceIndices.append(quint16(vertices.size()));
                vertices.append({position, face.normal, corner.uv});
                continue;
            }
            const auto key = std::make_tuple(face.group, corner.position, corner.uv.x(),
                                             corner.uv.y());
            const auto [it, added] = smoothVertexIndex.try_emplace(key, quint16(vertices.size()));
            if (added) {
                vertices.append({position, groupNormals.at({face.group, corner.position}),
                                 corner.uv});
            }
            faceIndices.append(it->second);
        }
        // A fan over the convex polygon keeps the corners' winding.
        for (qsizetype i = 1; i + 1 < faceIndices.size(); ++i)
            indices << faceIndices.at(0) << faceIndices.at(i) << faceIndices.at(i + 1);
    }
    // Past 65535 vertices the casts above have wrapped, so the indices are discarded here before
    // they reach a mesh. error must point to a string.
    if (vertices.size() > std::numeric_limits<quint16>::max()) {
        *error = QStringLiteral("too many vertices for 16-bit indices");
        return {};
    }

    QSSGMesh::Mesh::Subset subset;
    subset.bounds.min = QVector3D(std::numeric_limits<float>::max(),
                                  std::numeric_limits<float>::max(),
                                  std::numeric_limits<float>::max());
    // The box starts inside out, so the first vertex sets both ends.
    subset.bounds.max = -subset.bounds.min;
    for (const Vertex &vertex : vertices) {
        for (int axis = 0; axis < 3; ++axis) {
            subset.bounds.min[axis] = std::min(subset.bounds.min[axis], vertex.position[axis]);
            subset.bounds.max[axis] = std::max(subset.bounds.max[axis], vertex.position[axis]);
        }
    }
    subset.count = quint32(indices.size());
    subset.offset = 0;

    using Attribute = QSSGMesh::RuntimeMeshData::Attribute;
    QSSGMesh::RuntimeMeshData data;
    // This constructor copies the bytes, so the data does not depend on the local lists.
    data.m_vertexBuffer = QByteArray(reinterpret_cast<const char *>(vertices.constData()),
                                     vertices.size() * qsizetype(sizeof(Vertex)));
    data.m_indexBuffer = QByteArray(reinterpret_cast<const char *>(indices.constData()),
                                    indices.size() * qsizetype(sizeof(quint16)));
    data.m_subsets = {subset};
    data.m_attributes[0] = {Attribute::IndexSemantic, QSSGMesh::Mesh::ComponentType::UnsignedInt16, 0};
    data.m_attributes[1] = {Attribute::PositionSemantic, QSSGMesh::Mesh::ComponentType::Float32,
                            int(offsetof(Vertex, position))};
    data.m_attributes[2] = {Attribute::NormalSemantic, QSSGMesh::Mesh::ComponentType::Float32,
                            int(offsetof(Vertex, normal))};
    data.m_attributes[3] = {Attribute::TexCoord0Semantic, QSSGMesh::Mesh::ComponentType::Float32,
                            int(offsetof(Vertex, uv))};
    data.m_attributeCount = 4;
    data.m_primitiveType = QSSGMesh::Mesh::DrawMode::Triangles;
    data.m_stride = int(sizeof(Vertex));
    return QSSGMesh::Mesh::fromRuntimeData(data, error);
}
