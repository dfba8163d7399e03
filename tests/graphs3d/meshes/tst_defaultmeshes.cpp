/*
 * Loads the default meshes from the resource tree and checks them against values worked out from
 * geometry, then renders some of them. loadMesh() unpacks vertex and index data into plain lists,
 * and the tests for extents, normals and hull run over the same rows from meshTable(). Vertices
 * are matched by rounded position through keyOf(), not by index, because corners with different
 * normals are stored as separate vertices. The rendering test uses the meshes by their resource
 * path in a Quick 3D scene and compares single pixels.
 */
#include <plotaratest.h>

#include <QtCore/qfile.h>
#include <QtGui/qvector2d.h>
#include <QtGui/qvector3d.h>
#include <QtQuick3DUtils/private/qssgmesh_p.h>
#include <QtTest/qtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

// The default meshes as the graphs load them from the resource tree: shape,
// winding, normals per shading, open or closed foot, and how they render.
extern void qml_register_types_Plotara();

namespace {

// Flat means that the corners of a triangle carry its own normal. Smooth means that neighbouring
// triangles agree on the normals along their common edge, except where a flat cap begins.
enum class Shading { Flat, Smooth };
// Closed: watertight. OpenFoot: only the bottom face at y = -1 is missing.
// Sheet: flat faces only (points, the graph box).
enum class Hull { Closed, OpenFoot, Sheet };

// A mesh unpacked for the checks. An error that is not empty means the other fields may be unset
// or incomplete, so the tests look at it first.
struct LoadedMesh
{
    QList<QVector3D> positions;
    QList<QVector3D> normals;
    QList<QVector2D> uvs;
    QList<quint32> indices;
    QSSGMesh::Mesh::SubsetBounds bounds;
    qsizetype subsetCount = 0;
    QString error;
};

// Picks one attribute out of interleaved vertex data. With a stride of 32 and an offset of 12, the
// value of vertex 2 starts at byte 2 * 32 + 12 = 76. T must consist of exactly the given number of
// floats. An attribute that is absent or has another format gives an empty list, which the size
// checks in meshLoadsWithItsExtents() then report.
template <typename T>
QList<T> readAttribute(const QSSGMesh::Mesh::VertexBuffer &buffer, const QByteArray &name,
                       quint32 components)
{
    QList<T> values;
    for (const QSSGMesh::Mesh::VertexBufferEntry &entry : buffer.entries) {
        if (entry.name != name || entry.componentType != QSSGMesh::Mesh::ComponentType::Float32
            || entry.componentCount != components) {
            continue;
        }
        const qsizetype count = buffer.data.size() / buffer.stride;
        for (qsizetype i = 0; i < count; ++i) {
            T value;
            // Copied bytewise, since the byte array does not promise the alignment that reading
            // through a T pointer would need.
            std::memcpy(&value, buffer.data.constData() + i * buffer.stride + entry.offset,
                        sizeof(float) * components);
            values.append(value);
        }
    }
    return values;
}

LoadedMesh loadMesh(const QString &name)
{
    LoadedMesh result;
    QFile file(QStringLiteral(":/defaultMeshes/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("not in the resource tree");
        return result;
    }
    const QSSGMesh::Mesh mesh = QSSGMesh::Mesh::loadMesh(&file);
    // Other draw modes are refused because the checks read the indices in groups of three.
    if (!mesh.isValid() || mesh.drawMode() != QSSGMesh::Mesh::DrawMode::Triangles) {
        result.error = QStringLiteral("not a triangle mesh");
        return result;
    }
    const QSSGMesh::Mesh::VertexBuffer vertices = mesh.vertexBuffer();
    result.positions = readAttribute<QVector3D>(vertices, "attr_pos", 3);
    result.normals = readAttribute<QVector3D>(vertices, "attr_norm", 3);
    result.uvs = readAttribute<QVector2D>(vertices, "attr_uv0", 2);
    const QSSGMesh::Mesh::IndexBuffer indexBuffer = mesh.indexBuffer();
    // Indices are stored with 16 or 32 bits; both are widened to 32 so that the tests need only
    // one form. The divisors 2 and 4 turn bytes into index counts.
    if (indexBuffer.componentType == QSSGMesh::Mesh::ComponentType::UnsignedInt16) {
        const auto *data = reinterpret_cast<const quint16 *>(indexBuffer.data.constData());
        for (qsizetype i = 0; i < indexBuffer.data.size() / 2; ++i)
            result.indices.append(data[i]);
    } else {
        const auto *data = reinterpret_cast<const quint32 *>(indexBuffer.data.constData());
        for (qsizetype i = 0; i < indexBuffer.data.size() / 4; ++i)
            result.indices.append(data[i]);
    }
    const QVector<QSSGMesh::Mesh::Subset> subsets = mesh.subsets();
    result.subsetCount = subsets.size();
    result.bounds = subsets.first().bounds;
    // The tests walk the whole index list, so the first subset has to span all of it for their
    // results to hold for what it draws.
    if (subsets.first().count != quint32(result.indices.size()))
        result.error = QStringLiteral("the subset does not cover every index");
    return result;
}

using PositionKey = std::tuple<qint64, qint64, qint64>;

// Rounds to steps of 1/10000, so that vertices at one place compare equal despite small float
// differences, and the key can be ordered in a map. A coordinate of 0.5 becomes 5000 and the foot
// at -1 becomes -10000.
PositionKey keyOf(const QVector3D &p)
{
    return {qRound64(p.x() * 1e4), qRound64(p.y() * 1e4), qRound64(p.z() * 1e4)};
}

// The direction follows from the index order: (0,0,0), (1,0,0), (0,1,0) gives (0,0,1), the side
// from which the corners run counter-clockwise. A triangle without area gives the null vector,
// which normalsFollowShading() rejects.
QVector3D faceNormal(const LoadedMesh &mesh, qsizetype triangle)
{
    const QVector3D a = mesh.positions.at(mesh.indices.at(3 * triangle));
    const QVector3D b = mesh.positions.at(mesh.indices.at(3 * triangle + 1));
    const QVector3D c = mesh.positions.at(mesh.indices.at(3 * triangle + 2));
    return QVector3D::crossProduct(b - a, c - a).normalized();
}

// Area of a regular polygon inscribed in a circle.
double polygonArea(int sides, double radius)
{
    // Adds up one triangle per side, each of area r * r / 2 * sin(2 pi / sides). Four sides at
    // radius 1 give 2, and 32 sides give about 3.1214, a little less than pi.
    return sides / 2.0 * radius * radius * std::sin(2.0 * M_PI / sides);
}

bool sameDirection(const QVector3D &a, const QVector3D &b)
{
    // Expects unit vectors; the limit on the cosine allows an angle of about 0.8 degrees. A null
    // vector has a product of 0 and so matches nothing.
    return QVector3D::dotProduct(a, b) > 0.9999f;
}

} // namespace

class tst_DefaultMeshes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test pairs a test with the slot of the same name plus _data. Three tests forward to one
    // table and fetch only the columns they need, so a new mesh is added in one place.
    void meshLoadsWithItsExtents_data() { meshTable(); }
    void meshLoadsWithItsExtents();
    void normalsFollowShading_data() { meshTable(); }
    void normalsFollowShading();
    void hullIsClosedExceptTheFoot_data() { meshTable(); }
    void hullIsClosedExceptTheFoot();
    void sheetsFaceTheirFront_data();
    void sheetsFaceTheirFront();
    void meshRendersItsShape_data();
    void meshRendersItsShape();

private:
    static void meshTable();
};

void tst_DefaultMeshes::initTestCase()
{
    // The meshes live in the library's resources, registered when it loads.
    volatile auto registration = &qml_register_types_Plotara;
    Q_UNUSED(registration);
}

void tst_DefaultMeshes::meshTable()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Shading>("shading");
    QTest::addColumn<Hull>("hull");
    QTest::addColumn<QVector3D>("minimum");
    QTest::addColumn<QVector3D>("maximum");
    // Signed volume about (0, -1, 0): the solid's volume for closed and
    // open-footed shapes, negative for faces that look inwards.
    QTest::addColumn<double>("volume");

    const QVector3D unitMin(-1, -1, -1);
    const QVector3D unitMax(1, 1, 1);
    // The chamfers of the bevelled bar (b wide, from c = 1 - b) cut prisms
    // off the four vertical and four top edges and all but a sixth of the
    // b-cubes at the top corners.
    const double b = 0.1;
    const double c = 1.0 - b;
    // The vertical chamfers run from y = -1 to c, a length of 1.9, and the top ones from -c to c,
    // a length of 1.8. With a cross-section of 0.005 this takes off 0.038, 0.036 and about 0.0033,
    // leaving about 7.9227 of the full 8.
    const double bevel = 8.0 - 4 * (b * b / 2) * (1 + c) - 4 * (b * b / 2) * (2 * c)
            - 4 * (5.0 / 6.0) * b * b * b;
    // All these shapes are 2 high and stand in the box from -1 to 1. The pyramid has a third of
    // the box, 8 / 3; the 32-sided cylinder has 2 * 3.1214, about 6.243, and the cone a third of
    // that.
    const struct
    {
        const char *base;
        double volume;
    } bars[] = {{"barMesh", 8.0},
                {"bevelBarMesh", bevel},
                {"pyramidMesh", 8.0 / 3.0},
                {"coneMesh", 2.0 * polygonArea(32, 1.0) / 3.0},
                {"cylinderMesh", 2.0 * polygonArea(32, 1.0)}};
    for (const auto &bar : bars) {
        // The suffixes combine two choices, so each shape gives four rows. "SmoothFull" contains
        // "Smooth" and ends in "Full" and is therefore both smooth and closed. The expected volume
        // is the same with and without the foot.
        for (const char *suffix : {"", "Smooth", "Full", "SmoothFull"}) {
            const QString name = QString::fromLatin1(bar.base) + QString::fromLatin1(suffix);
            const bool smooth = name.contains(QStringLiteral("Smooth"));
            const bool full = name.endsWith(QStringLiteral("Full"));
            QTest::newRow(qPrintable(name))
                    << name << (smooth ? Shading::Smooth : Shading::Flat)
                    << (full ? Hull::Closed : Hull::OpenFoot) << unitMin << unitMax << bar.volume;
        }
    }

    // The faceted sphere: a stack of 24-sided frusta between 13 latitudes.
    double sphere = 0.0;
    // Ring 0 starts at the pole with radius 0, where the frustum formula becomes that of a
    // pyramid. The radii are sines and the heights differences of cosines of steps of 15 degrees.
    for (int ring = 0; ring < 12; ++ring) {
        const double a1 = polygonArea(24, std::sin(M_PI * ring / 12));
        const double a2 = polygonArea(24, std::sin(M_PI * (ring + 1) / 12));
        const double height = std::cos(M_PI * ring / 12) - std::cos(M_PI * (ring + 1) / 12);
        sphere += height / 3.0 * (a1 + a2 + std::sqrt(a1 * a2));
    }
    // A regular tetrahedron in the unit sphere with one corner at the top has its other three at y
    // = -1/3, on a circle of radius sqrt(1 - 1/9) = sqrt(8) / 3, about 0.943. One of them points
    // along +z, so the other two lie at z = -side / 2 and x = +-side * sqrt(3) / 2.
    const float side = float(std::sqrt(8.0) / 3.0);
    const QVector3D tetraMin(-side * float(std::sqrt(0.75)), -1.0f / 3.0f, -side / 2.0f);
    const QVector3D tetraMax(side * float(std::sqrt(0.75)), 1.0f, side);
    // The edge is sqrt(8 / 3), about 1.633, and the volume edge^3 / (6 sqrt(2)) comes to about
    // 0.513.
    const double tetra = std::pow(std::sqrt(8.0 / 3.0), 3) / (6.0 * std::sqrt(2.0));
    // A 16-sided shaft of radius 0.15 up to y = 0.2 under a head of radius 0.4.
    const double arrow = polygonArea(16, 0.15) * 1.2 + polygonArea(16, 0.4) * 0.8 / 3.0;
    for (Shading shading : {Shading::Flat, Shading::Smooth}) {
        const QString suffix = shading == Shading::Smooth ? QStringLiteral("Smooth") : QString();
        QTest::newRow(qPrintable(QStringLiteral("sphereMesh") + suffix))
                << QStringLiteral("sphereMesh") + suffix << shading << Hull::Closed << unitMin
                << unitMax << sphere;
        QTest::newRow(qPrintable(QStringLiteral("minimalMesh") + suffix))
                << QStringLiteral("minimalMesh") + suffix << shading << Hull::Closed << tetraMin
                << tetraMax << tetra;
        QTest::newRow(qPrintable(QStringLiteral("arrowMesh") + suffix))
                << QStringLiteral("arrowMesh") + suffix << shading << Hull::Closed
                << QVector3D(-0.4f, -1, -0.4f) << QVector3D(0.4f, 1, 0.4f) << arrow;
    }

    // An icosahedron with vertices at the poles and two rings of five at
    // y = +-r / sqrt(5), of radius 2 r / sqrt(5), a vertex of the upper ring
    // and one of the lower on the x axis; r makes its mean outline (a
    // quarter of its surface) the unit circle's area.
    const double edge = 4.0 / std::sqrt(10.0 + 2.0 * std::sqrt(5.0));
    // With edge the edge length at circumradius 1, about 1.0515, r comes to about 1.1456. The
    // poles therefore reach beyond the unit box that most other solids here fill.
    const double r = std::sqrt(4.0 * M_PI / (5.0 * std::sqrt(3.0) * edge * edge));
    const float ringRadius = float(2.0 * r / std::sqrt(5.0));
    // The corners of a ring are 72 degrees apart, starting on the x axis, so the widest z is at 72
    // degrees, which is 0.4 pi.
    const float ringZ = ringRadius * float(std::sin(0.4 * M_PI));
    QTest::newRow("lowSphereMesh")
            << QStringLiteral("lowSphereMesh") << Shading::Smooth << Hull::Closed
            << QVector3D(-ringRadius, float(-r), -ringZ) << QVector3D(ringRadius, float(r), ringZ)
            << 5.0 * (3.0 + std::sqrt(5.0)) / 12.0 * std::pow(edge * r, 3);

    // The sheet lies in the plane z = 0, which also contains the reference point (0, -1, 0), so
    // its signed volume is 0.
    QTest::newRow("octagonMesh") << QStringLiteral("octagonMesh") << Shading::Flat << Hull::Sheet
                                 << QVector3D(-1, -1, 0) << QVector3D(1, 1, 0) << 0.0;
    QTest::newRow("planeMesh") << QStringLiteral("planeMesh") << Shading::Flat << Hull::Sheet
                               << QVector3D(-1, -1, 0) << QVector3D(1, 1, 0) << 0.0;
    // Each wall has area 4, is 1 away from the reference point and faces it, so it adds -4/3. The
    // floor contains the reference point and adds nothing, hence the same -8/3 for the mesh
    // without a floor.
    QTest::newRow("backgroundMesh") << QStringLiteral("backgroundMesh") << Shading::Flat
                                    << Hull::Sheet << unitMin << unitMax << -8.0 / 3.0;
    QTest::newRow("backgroundNoFloorMesh")
            << QStringLiteral("backgroundNoFloorMesh") << Shading::Flat << Hull::Sheet << unitMin
            << unitMax << -8.0 / 3.0;
}

void tst_DefaultMeshes::meshLoadsWithItsExtents()
{
    QFETCH(QString, name);
    QFETCH(QVector3D, minimum);
    QFETCH(QVector3D, maximum);

    const LoadedMesh mesh = loadMesh(name);
    QVERIFY2(mesh.error.isEmpty(), qPrintable(mesh.error));
    QCOMPARE(mesh.subsetCount, 1);
    QVERIFY(!mesh.positions.isEmpty());
    // One index addresses position, normal and texture coordinate together, so the three lists
    // must have equal length.
    QCOMPARE(mesh.normals.size(), mesh.positions.size());
    QCOMPARE(mesh.uvs.size(), mesh.positions.size());
    QVERIFY(!mesh.indices.isEmpty());
    QCOMPARE(mesh.indices.size() % 3, 0);
    for (quint32 index : mesh.indices)
        QVERIFY(index < quint32(mesh.positions.size()));

    QVector3D low = mesh.positions.first();
    QVector3D high = low;
    for (const QVector3D &p : mesh.positions) {
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], p[axis]);
            high[axis] = std::max(high[axis], p[axis]);
        }
    }
    // Two separate checks per axis: the bounds stored with the subset must match its vertices, and
    // the vertices must match the table. The second allows 1e-4, as the table holds computed
    // values.
    for (int axis = 0; axis < 3; ++axis) {
        QCOMPARE(mesh.bounds.min[axis], low[axis]);
        QCOMPARE(mesh.bounds.max[axis], high[axis]);
        QVERIFY2(std::abs(low[axis] - minimum[axis]) < 1e-4f, qPrintable(QString::number(low[axis])));
        QVERIFY2(std::abs(high[axis] - maximum[axis]) < 1e-4f, qPrintable(QString::number(high[axis])));
    }
    for (const QVector2D &uv : mesh.uvs) {
        QVERIFY(uv.x() >= 0.0f && uv.x() <= 1.0f);
        QVERIFY(uv.y() >= 0.0f && uv.y() <= 1.0f);
    }
}

void tst_DefaultMeshes::normalsFollowShading()
{
    QFETCH(QString, name);
    QFETCH(Shading, shading);

    const LoadedMesh mesh = loadMesh(name);
    QVERIFY2(mesh.error.isEmpty(), qPrintable(mesh.error));
    for (const QVector3D &normal : mesh.normals)
        QVERIFY(std::abs(normal.length() - 1.0f) < 1e-4f);

    const qsizetype triangles = mesh.indices.size() / 3;
    // Every corner's normal lies on the front side of its triangle, the side
    // from which its corners run counter-clockwise; flat normals are the
    // triangle's own.
    for (qsizetype t = 0; t < triangles; ++t) {
        const QVector3D face = faceNormal(mesh, t);
        // A triangle without area has no direction, and the comparisons below would mean nothing
        // for it.
        QVERIFY(!face.isNull());
        for (int corner = 0; corner < 3; ++corner) {
            const QVector3D normal = mesh.normals.at(mesh.indices.at(3 * t + corner));
            if (shading == Shading::Flat)
                QVERIFY2(sameDirection(normal, face), qPrintable(QString::number(t)));
            else
                QVERIFY(QVector3D::dotProduct(normal, face) > 0.0f);
        }
    }
    if (shading == Shading::Flat)
        return;

    // Smooth shading: where two triangles of different planes share an edge,
    // both give its ends the same normals, except at the rim of a flat cap.
    auto isFlatCap = [&](qsizetype t) {
        // A cap is a triangle that faces straight up or down and whose three corner normals all
        // equal its own. The second condition matters: a level triangle with blended normals
        // belongs to the smooth surface and earns no exception.
        const QVector3D face = faceNormal(mesh, t);
        if (std::abs(std::abs(face.y()) - 1.0f) > 1e-4f)
            return false;
        for (int corner = 0; corner < 3; ++corner) {
            if (!sameDirection(mesh.normals.at(mesh.indices.at(3 * t + corner)), face))
                return false;
        }
        return true;
    };
    // Collects the triangles on each edge regardless of direction. The ends are sorted, so that an
    // edge run from a to b by one triangle and from b to a by its neighbour falls under the same
    // key.
    std::map<std::pair<PositionKey, PositionKey>, QList<qsizetype>> edges;
    for (qsizetype t = 0; t < triangles; ++t) {
        for (int corner = 0; corner < 3; ++corner) {
            PositionKey a = keyOf(mesh.positions.at(mesh.indices.at(3 * t + corner)));
            PositionKey b = keyOf(mesh.positions.at(mesh.indices.at(3 * t + (corner + 1) % 3)));
            if (b < a)
                std::swap(a, b);
            edges[{a, b}].append(t);
        }
    }
    int smoothEdges = 0;
    for (const auto &[edge, uses] : edges) {
        // Edges with a single triangle border an open foot and have no neighbour to agree with.
        if (uses.size() != 2)
            continue;
        const qsizetype t1 = uses.at(0);
        const qsizetype t2 = uses.at(1);
        // Triangles in one plane, such as the two halves of a square side, form no crease, so they
        // say nothing about smoothing.
        if (sameDirection(faceNormal(mesh, t1), faceNormal(mesh, t2)))
            continue;
        // The normal a triangle gives the corner at a position.
        auto normalAt = [&](qsizetype t, const PositionKey &where) {
            for (int corner = 0; corner < 3; ++corner) {
                const quint32 index = mesh.indices.at(3 * t + corner);
                if (keyOf(mesh.positions.at(index)) == where)
                    return mesh.normals.at(index);
            }
            // Not reached for the two triangles of the edge, since both have corners at its ends.
            // The null vector would match no normal.
            return QVector3D();
        };
        const bool shared = sameDirection(normalAt(t1, edge.first), normalAt(t2, edge.first))
                && sameDirection(normalAt(t1, edge.second), normalAt(t2, edge.second));
        if (shared)
            ++smoothEdges;
        else
            QVERIFY2(isFlatCap(t1) || isFlatCap(t2), "a crease away from a flat cap");
    }
    // Guards against a pass without evidence: at least one edge between different planes must
    // really be smoothed.
    QVERIFY(smoothEdges > 0);
}

void tst_DefaultMeshes::hullIsClosedExceptTheFoot()
{
    QFETCH(QString, name);
    QFETCH(Hull, hull);
    QFETCH(double, volume);

    const LoadedMesh mesh = loadMesh(name);
    QVERIFY2(mesh.error.isEmpty(), qPrintable(mesh.error));

    // Each directed edge once: neighbouring triangles wind the same way.
    std::map<std::pair<PositionKey, PositionKey>, int> directedEdges;
    // The point lies in the plane of the foot, so triangles of the foot add nothing to the volume.
    // A bar therefore measures 8 whether its foot is there or missing.
    const QVector3D reference(0, -1, 0);
    double signedVolume = 0.0;
    for (qsizetype t = 0; t < mesh.indices.size() / 3; ++t) {
        QVector3D corners[3];
        for (int corner = 0; corner < 3; ++corner)
            corners[corner] = mesh.positions.at(mesh.indices.at(3 * t + corner));
        for (int corner = 0; corner < 3; ++corner)
            ++directedEdges[{keyOf(corners[corner]), keyOf(corners[(corner + 1) % 3])}];
        // Each triangle spans a tetrahedron with the reference point; the triple product divided
        // by 6 is its volume, positive if the triangle faces away from the point. Over a closed
        // surface the sum is the volume enclosed.
        signedVolume += QVector3D::dotProduct(corners[0] - reference,
                                              QVector3D::crossProduct(corners[1] - reference,
                                                                      corners[2] - reference))
                / 6.0;
    }
    int borderEdges = 0;
    for (const auto &[edge, count] : directedEdges) {
        // A count of 2 would mean that a triangle is doubled or that two neighbours wind in
        // opposite ways.
        QCOMPARE(count, 1);
        // If the edge also runs the other way, a neighbour closes it. Otherwise it lies on a
        // border.
        if (directedEdges.count({edge.second, edge.first}))
            continue;
        ++borderEdges;
        if (hull == Hull::OpenFoot) {
            // The only opening is the outline of the foot.
            QCOMPARE(std::get<1>(edge.first), qint64(-1e4));
            QCOMPARE(std::get<1>(edge.second), qint64(-1e4));
        }
    }
    // Sheets must have a border as well as open feet, but where it runs is only checked for the
    // feet.
    if (hull == Hull::Closed)
        QCOMPARE(borderEdges, 0);
    else
        QVERIFY(borderEdges > 0);
    // The tolerance is relative, about 0.0008 for a volume of 8. The added 1e-6 is for the flat
    // sheets, whose expected volume of 0 would otherwise allow no rounding at all.
    QVERIFY2(std::abs(signedVolume - volume) <= 1e-4 * std::abs(volume) + 1e-6,
             qPrintable(QString::number(signedVolume)));
}

void tst_DefaultMeshes::sheetsFaceTheirFront_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<QVector3D>>("normals");
    const QVector3D towardsViewer(0, 0, 1);
    QTest::newRow("octagon") << QStringLiteral("octagonMesh") << QList<QVector3D>{towardsViewer};
    QTest::newRow("plane") << QStringLiteral("planeMesh") << QList<QVector3D>{towardsViewer};
    // Floor and the walls at x = -1 and z = 1, seen from inside the box.
    QTest::newRow("background")
            << QStringLiteral("backgroundMesh")
            << QList<QVector3D>{{0, 1, 0}, {1, 0, 0}, {0, 0, -1}};
    QTest::newRow("background without floor")
            << QStringLiteral("backgroundNoFloorMesh") << QList<QVector3D>{{1, 0, 0}, {0, 0, -1}};
}

void tst_DefaultMeshes::sheetsFaceTheirFront()
{
    QFETCH(QString, name);
    QFETCH(QList<QVector3D>, normals);

    const LoadedMesh mesh = loadMesh(name);
    QVERIFY2(mesh.error.isEmpty(), qPrintable(mesh.error));
    // Marks the expected directions that were found. The loop rejects directions not in the list,
    // and the final check rejects a list entry without any vertex, such as a missing wall.
    QList<bool> seen(normals.size(), false);
    for (qsizetype i = 0; i < mesh.positions.size(); ++i) {
        const qsizetype which = std::find_if(normals.cbegin(), normals.cend(),
                                             [&](const QVector3D &n) {
                                                 return sameDirection(n, mesh.normals.at(i));
                                             })
                - normals.cbegin();
        // Has to come before the list is indexed: without a match, which equals the size of the
        // list.
        QVERIFY2(which < normals.size(), "an unexpected face direction");
        seen[which] = true;
        // Each face lies on the side of the box its normal looks away from.
        const QVector3D n = normals.at(which);
        const float offset = QVector3D::dotProduct(mesh.positions.at(i), n);
        // A sheet facing the viewer lies at z = 0. The box faces are 1 behind the centre against
        // their normal: the floor at y = -1 with normal (0, 1, 0) gives -1, and so does the wall
        // at z = 1 with normal (0, 0, -1).
        QVERIFY(std::abs(offset - (n.z() > 0.5f ? 0.0f : -1.0f)) < 1e-5f);
    }
    QVERIFY(!seen.contains(false));
}

void tst_DefaultMeshes::meshRendersItsShape_data()
{
    // A mesh scaled by 100 seen along the y axis by an orthographic camera
    // with the light at its back: points in mesh units (x and z) that show
    // the lit red material, or the green clear colour.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fromBelow");
    QTest::addColumn<QList<QPointF>>("lit");
    QTest::addColumn<QList<QPointF>>("clear");
    // Flat faces facing the light are lit evenly; smooth ones darken
    // towards the silhouette (the last lit point).
    QTest::addColumn<bool>("smooth");

    QTest::newRow("bar top fills -1..1")
            << QStringLiteral("barMesh") << false
            << QList<QPointF>{{0, 0}, {0.95, 0.95}, {-0.95, 0.5}}
            << QList<QPointF>{{1.05, 0}, {0, -1.05}, {1.05, 1.05}} << false;
    // Seen through the missing foot, the remaining faces turn their backs to the camera and are
    // culled, so the clear colour shows even in the middle. The other rows with an open foot rely
    // on the same effect.
    QTest::newRow("bar open at the foot")
            << QStringLiteral("barMesh") << true << QList<QPointF>{}
            << QList<QPointF>{{0, 0}, {0.5, -0.5}} << false;
    QTest::newRow("full bar closed at the foot")
            << QStringLiteral("barMeshFull") << true << QList<QPointF>{{0, 0}, {0.9, -0.9}}
            << QList<QPointF>{{1.05, 0}} << false;
    QTest::newRow("bevel bar open at the foot")
            << QStringLiteral("bevelBarMesh") << true << QList<QPointF>{}
            << QList<QPointF>{{0, 0}} << false;
    // The chamfer of a corner runs along x + z = 1.9. The point (0.8, 0.8) with a sum of 1.6 is
    // still on the foot, while (0.97, 0.97) with 1.94 is already outside.
    QTest::newRow("full bevel bar with cut corners")
            << QStringLiteral("bevelBarMeshFull") << true << QList<QPointF>{{0, 0}, {0.8, 0.8}}
            << QList<QPointF>{{0.97, 0.97}} << false;
    QTest::newRow("cone open at the foot")
            << QStringLiteral("coneMeshSmooth") << true << QList<QPointF>{}
            << QList<QPointF>{{0, 0}} << false;
    // The round foot is told from a square one by distance: (0.6, 0.6) is about 0.85 from the
    // centre and inside, (0.75, 0.75) about 1.06 and outside.
    QTest::newRow("full cone round foot")
            << QStringLiteral("coneMeshFull") << true << QList<QPointF>{{0, 0}, {0.6, 0.6}}
            << QList<QPointF>{{0.75, 0.75}} << false;
    QTest::newRow("smooth full cylinder keeps a flat foot")
            << QStringLiteral("cylinderMeshSmoothFull") << true
            << QList<QPointF>{{0, 0}, {0.6, -0.6}} << QList<QPointF>{{0.75, 0.75}} << false;
    QTest::newRow("pyramid open at the foot")
            << QStringLiteral("pyramidMesh") << true << QList<QPointF>{}
            << QList<QPointF>{{0, 0}} << false;
    // At x = 0.8 the surface leans about 53 degrees away from the light, so it must be clearly
    // darker than the centre.
    QTest::newRow("smooth sphere")
            << QStringLiteral("sphereMeshSmooth") << false << QList<QPointF>{{0, 0}, {0.8, 0}}
            << QList<QPointF>{{0.8, 0.8}} << true;
}

void tst_DefaultMeshes::meshRendersItsShape()
{
    QFETCH(QString, name);
    QFETCH(bool, fromBelow);
    QFETCH(QList<QPointF>, lit);
    QFETCH(QList<QPointF>, clear);
    QFETCH(bool, smooth);

    // The light is a child of the camera and shares its direction, so the view from below is lit
    // like the one from above. The orthographic camera shows one unit as one pixel, which makes
    // the scale of 100 the number of pixels per mesh unit.
    const QByteArray qml = "import QtQuick\n"
                           "import QtQuick3D\n"
                           "View3D {\n"
                           "    environment: SceneEnvironment {\n"
                           "        backgroundMode: SceneEnvironment.Color\n"
                           "        clearColor: \"#00ff00\"\n"
                           "    }\n"
                           "    OrthographicCamera {\n"
                           "        position: Qt.vector3d(0, " + QByteArray(fromBelow ? "-500" : "500")
            + ", 0)\n"
              "        eulerRotation.x: " + QByteArray(fromBelow ? "90" : "-90") + "\n"
              "        DirectionalLight {}\n"
              "    }\n"
              "    Model {\n"
              "        source: \"qrc:/defaultMeshes/" + name.toLatin1() + "\"\n"
              "        scale: Qt.vector3d(100, 100, 100)\n"
              "        materials: DefaultMaterial { diffuseColor: \"#ff0000\" }\n"
              "    }\n"
              "}\n";
    PlotaraTest::QmlWindow window(qml, QSize(300, 300));
    QVERIFY2(window.errors().isEmpty(), qPrintable(window.errors()));
    QVERIFY(window.waitForExposed());
    const QImage image = window.grab();

    const QPointF centre(150, 150);
    // Turns mesh units into window positions: (0.95, 0.95) becomes (245, 245). Downwards in the
    // image is +z from above but -z from below, which makes no difference for the symmetric shapes
    // tested from there.
    auto at = [&](const QPointF &p) { return centre + p * 100.0; };
    for (const QPointF &p : clear)
        PLOTARA_COMPARE_PIXEL(image, at(p), QColor(0, 255, 0), 2);
    // Rows for an open foot have no lit points, and first() below needs at least one.
    if (lit.isEmpty())
        return;
    // The first lit point is the centre in every row that has any, and serves as the reference for
    // the others. Its brightness depends on lighting and tone, so only a range is required.
    const QColor brightest = PlotaraTest::pixelColor(image, at(lit.first()));
    QVERIFY2(brightest.red() > 200 && brightest.green() < 30 && brightest.blue() < 30,
             PlotaraTest::colorName(brightest).constData());
    for (const QPointF &p : lit.mid(1)) {
        const QColor colour = PlotaraTest::pixelColor(image, at(p));
        QVERIFY2(colour.green() < 30 && colour.blue() < 30, PlotaraTest::colorName(colour).constData());
        // Smooth shapes must fall below 80 percent of the reference, for example below 192 if the
        // centre has 240. Flat ones must match it within 3, as the light meets the whole face at
        // one angle.
        if (smooth)
            QVERIFY2(colour.red() < brightest.red() * 0.8, PlotaraTest::colorName(colour).constData());
        else
            PLOTARA_COMPARE_PIXEL(image, at(p), brightest, 3);
    }
}

QTEST_MAIN(tst_DefaultMeshes)
#include "tst_defaultmeshes.moc"
