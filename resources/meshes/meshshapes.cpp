/*
 * Builds each shape by adding positions to a fresh MeshBuilder and joining them into convex faces,
 * each with a rough outward direction from which the builder settles the winding. Round shapes
 * start from rings of position indices, which bands, fans and caps then connect. Because the
 * builder merges equal positions, parts that meet at an edge refer to the same indices, and the
 * smoothing group decides whether shading runs across that edge. The builder is returned by value,
 * and shading is chosen later, when it is built.
 */
#include "meshshapes.h"

#include <QtCore/qmath.h>

#include <array>
#include <cmath>

namespace MeshShapes {

namespace {

// Round shapes keep their flat caps apart from their curved sides when smooth.
enum SmoothingGroup { Sides = 1, TopCap, BottomCap, Underside, Head };

// More segments bring the outline closer to a circle at the price of more vertices, which must
// stay within the 16-bit limit of MeshBuilder::build.
constexpr int RoundSegments = 32;
constexpr int SphereSegments = 24;
constexpr int SphereRings = 12;
constexpr int ArrowSegments = 16;
// Chamfer width of the bevelled box, in mesh units (a tenth of its half size).
constexpr float BevelSize = 0.1f;

const QVector3D Up(0, 1, 0);
const QVector3D Down(0, -1, 0);

// Starts at +x and turns towards +z: segment 3 of 12 is 90 degrees, on the +z axis. Segments past
// the full turn wrap round, and doubling both counts reaches the middle of a segment.
QVector3D onCircle(int segment, int segments, float radius, float y)
{
    const double angle = 2.0 * M_PI * segment / segments;
    return QVector3D(float(radius * std::cos(angle)), y, float(radius * std::sin(angle)));
}

// The mean of the corners serves as an outward direction where the origin lies behind the face.
// The list must not be empty, as its size is the divisor.
QVector3D centroid(const MeshBuilder &builder, const QList<int> &positions)
{
    QVector3D sum;
    for (int position : positions)
        sum += builder.position(position);
    return sum / float(positions.size());
}

// A ring of positions around the y axis; the last entry closes on the first.
QList<int> addRing(MeshBuilder &builder, int segments, float radius, float y)
{
    // The extra step lands on the first position again and addPosition returns its index, so 32
    // segments give 33 entries. Callers can read entry i + 1 without wrapping, and u can run on to
    // 1 at the seam.
    QList<int> ring;
    for (int i = 0; i <= segments; ++i)
        ring.append(builder.addPosition(onCircle(i, segments, radius, y)));
    return ring;
}

// A disc capping a ring, facing outward.
void addCap(MeshBuilder &builder, const QList<int> &ring, const QVector3D &outward, int group)
{
    // The closing entry is left out because it would repeat the first corner: 33 entries make a
    // polygon of 32 corners.
    builder.addProjectedFace(ring.mid(0, ring.size() - 1), outward, group);
}

// The band between two rings, u around the axis and v from v0 to v1.
void addBand(MeshBuilder &builder, const QList<int> &lower, const QList<int> &upper, float v0,
             float v1, int group)
{
    // Both rings must have the same number of segments, as entry i of one is joined to entry i of
    // the other.
    const int segments = int(lower.size()) - 1;
    for (int i = 0; i < segments; ++i) {
        const float u0 = float(i) / segments;
        const float u1 = float(i + 1) / segments;
        // Points horizontally through the middle of the segment: for the first of 32 this is step
        // 1 of 64, or 5.625 degrees. That suits upright and sloping bands, but for a flat one it
        // would be perpendicular to the normal and could not settle the winding.
        const QVector3D outward = onCircle(2 * i + 1, 2 * segments, 1.0f, 0.0f);
        builder.addFace({{lower.at(i), {u0, v0}},
                         {lower.at(i + 1), {u1, v0}},
                         {upper.at(i + 1), {u1, v1}},
                         {upper.at(i), {u0, v1}}},
                        outward, group);
    }
}

// Triangles from a ring to a point on the axis (cone sides, sphere caps). Each
// faces away from the origin, which lies inside every shape that has a fan.
void addFan(MeshBuilder &builder, const QList<int> &ring, int apex, float v0, float v1, int group)
{
    const int segments = int(ring.size()) - 1;
    for (int i = 0; i < segments; ++i) {
        const QList<int> face = {ring.at(i), ring.at(i + 1), apex};
        // The apex gets the u in the middle of its segment, so smooth shading makes one apex
        // vertex per triangle, with a common normal but different texture coordinates.
        builder.addFace({{ring.at(i), {float(i) / segments, v0}},
                         {ring.at(i + 1), {float(i + 1) / segments, v0}},
                         {apex, {(i + 0.5f) / segments, v1}}},
                        centroid(builder, face), group);
    }
}

} // namespace

// The faces share the default smoothing group, so a smooth corner averages the sides that meet
// there: three equal right angles give a normal along the diagonal. Without the bottom, a foot
// corner averages two.
MeshBuilder box(Bottom bottom)
{
    MeshBuilder builder;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            if (axis == 1 && side < 0 && bottom == Bottom::Open)
                continue;
            QList<int> face;
            // The pairs go round the square. A crosswise order would make the outline intersect
            // itself, and its area, and with it the normal, would cancel out.
            for (const auto &[a, b] : {std::pair(-1, -1), {1, -1}, {1, 1}, {-1, 1}}) {
                QVector3D corner;
                corner[axis] = side;
                corner[(axis + 1) % 3] = float(a);
                corner[(axis + 2) % 3] = float(b);
                face.append(builder.addPosition(corner));
            }
            QVector3D outward;
            outward[axis] = side;
            builder.addProjectedFace(face, outward);
        }
    }
    return builder;
}

MeshBuilder bevelBox(Bottom bottom)
{
    MeshBuilder builder;
    // With a bevel of 0.1 the flat parts end at 0.9.
    const float c = 1.0f - BevelSize;
    QList<int> foot;
    QList<int> top;
    // The four sides in turn: d points out of a side, t along it towards the
    // next side, so the corners collected below go round the box in order.
    const std::array<std::pair<int, int>, 4> sides = {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    // Turning d by a quarter gives t, which is the d of the next side: +x is followed by +z, then
    // -x and -z.
    for (const auto &[dx, dz] : sides) {
        const QVector3D d(float(dx), 0, float(dz));
        const QVector3D t(float(-dz), 0, float(dx));
        // u along d, v along t.
        auto at = [&](float u, float y, float v) {
            // Neighbouring sides name the same corner in their own terms and get one index: (0.9,
            // 0.9, 1) is at(c, c, 1) from the +x side and at(1, c, -c) from the +z side.
            return builder.addPosition(d * u + t * v + QVector3D(0, y, 0));
        };
        // The side reaches down to y = -1, as the foot has no chamfer.
        builder.addProjectedFace({at(1, c, -c), at(1, c, c), at(1, -1, c), at(1, -1, -c)}, d);
        builder.addProjectedFace({at(c, 1, -c), at(c, 1, c), at(1, c, c), at(1, c, -c)}, d + Up);
        builder.addProjectedFace({at(1, c, c), at(c, c, 1), at(c, -1, 1), at(1, -1, c)}, d + t);
        // The small triangle closes the gap where the two top chamfers and the vertical one meet.
        builder.addProjectedFace({at(c, 1, c), at(1, c, c), at(c, c, 1)}, d + t + Up);
        // Two foot corners per side make an octagon, while one top corner per side is enough for
        // the square, since at(c, 1, c) is the next side's at(c, 1, -c).
        foot << at(1, -1, -c) << at(1, -1, c);
        top << at(c, 1, -c);
    }
    builder.addProjectedFace(top, Up);
    if (bottom == Bottom::Closed)
        builder.addProjectedFace(foot, Down);
    return builder;
}

MeshBuilder pyramid(Bottom bottom)
{
    MeshBuilder builder;
    const int apex = builder.addPosition(Up);
    QList<int> base;
    for (const auto &[x, z] : {std::pair(1, 1), {1, -1}, {-1, -1}, {-1, 1}})
        base.append(builder.addPosition(QVector3D(float(x), -1, float(z))));
    // The modulo joins the last base corner to the first, as this list, unlike a ring, has no
    // closing entry.
    for (qsizetype i = 0; i < base.size(); ++i) {
        const QList<int> face = {base.at(i), base.at((i + 1) % base.size()), apex};
        builder.addProjectedFace(face, centroid(builder, face));
    }
    if (bottom == Bottom::Closed)
        builder.addProjectedFace(base, Down);
    return builder;
}

MeshBuilder cone(Bottom bottom)
{
    MeshBuilder builder;
    // The sides and the cap use the same ring but different groups, so the rim stays a hard edge
    // under smooth shading.
    const QList<int> base = addRing(builder, RoundSegments, 1.0f, -1.0f);
    addFan(builder, base, builder.addPosition(Up), 0.0f, 1.0f, Sides);
    if (bottom == Bottom::Closed)
        addCap(builder, base, Down, BottomCap);
    return builder;
}

MeshBuilder cylinder(Bottom bottom)
{
    MeshBuilder builder;
    const QList<int> foot = addRing(builder, RoundSegments, 1.0f, -1.0f);
    const QList<int> top = addRing(builder, RoundSegments, 1.0f, 1.0f);
    addBand(builder, foot, top, 0.0f, 1.0f, Sides);
    addCap(builder, top, Up, TopCap);
    if (bottom == Bottom::Closed)
        addCap(builder, foot, Down, BottomCap);
    return builder;
}

MeshBuilder sphere()
{
    MeshBuilder builder;
    QList<QList<int>> rings;
    // The poles are left out because a ring of radius 0 would merge into one position; fans close
    // the two ends. The angle counts from the north pole, so ring 6 of 12 is the equator.
    for (int ring = 1; ring < SphereRings; ++ring) {
        const double latitude = M_PI * ring / SphereRings;
        rings.append(addRing(builder, SphereSegments, float(std::sin(latitude)),
                             float(std::cos(latitude))));
    }
    // Rings run from the top down; v is 1 at the north pole.
    for (qsizetype ring = 0; ring + 1 < rings.size(); ++ring) {
        // The later ring is the lower one. The first band runs from v = 1 - 2/12 up to 1 - 1/12,
        // where the fan at the top takes over.
        addBand(builder, rings.at(ring + 1), rings.at(ring), 1.0f - float(ring + 2) / SphereRings,
                1.0f - float(ring + 1) / SphereRings, Sides);
    }
    addFan(builder, rings.first(), builder.addPosition(Up), 1.0f - 1.0f / SphereRings, 1.0f,
           Sides);
    addFan(builder, rings.last(), builder.addPosition(Down), 1.0f / SphereRings, 0.0f, Sides);
    return builder;
}

MeshBuilder icosphere(int subdivisions, float radius)
{
    // An icosahedron with a vertex at each pole and two rings of five
    // between them, its triangles split into four subdivisions times with
    // the new corners pushed out onto the sphere.
    const float ringY = 1.0f / std::sqrt(5.0f);
    // Height and radius put the rings on the unit sphere: 1/5 + 4/5 = 1.
    const float ringRadius = 2.0f * ringY;
    QList<std::array<QVector3D, 3>> triangles;
    // The upper ring takes the even steps of ten and the lower ring the odd ones, 36 degrees
    // apart. For i = 4 the next corners are steps 10 and 11, which addPosition later merges with
    // steps 0 and 1.
    for (int i = 0; i < 5; ++i) {
        const QVector3D upper = onCircle(2 * i, 10, ringRadius, ringY);
        const QVector3D nextUpper = onCircle(2 * i + 2, 10, ringRadius, ringY);
        const QVector3D lower = onCircle(2 * i + 1, 10, ringRadius, -ringY);
        const QVector3D nextLower = onCircle(2 * i + 3, 10, ringRadius, -ringY);
        triangles.append({Up, upper, nextUpper});
        triangles.append({upper, lower, nextUpper});
        triangles.append({lower, nextLower, nextUpper});
        triangles.append({Down, lower, nextLower});
    }
    for (int step = 0; step < subdivisions; ++step) {
        QList<std::array<QVector3D, 3>> finer;
        for (const auto &[a, b, c] : std::as_const(triangles)) {
            // Two triangles that share an edge compute the same midpoint, so the finer mesh stays
            // closed.
            const QVector3D ab = (a + b).normalized();
            const QVector3D bc = (b + c).normalized();
            const QVector3D ca = (c + a).normalized();
            finer.append({a, ab, ca});
            finer.append({ab, b, bc});
            finer.append({ca, bc, c});
            finer.append({ab, bc, ca});
        }
        triangles = finer;
    }
    // One texture coordinate per position (a latitude and longitude map),
    // so that smooth shading shares every vertex.
    const auto uvOf = [](const QVector3D &p) {
        const double u = 0.5 + std::atan2(double(p.z()), double(p.x())) / (2.0 * M_PI);
        const double v = 0.5 + std::asin(qBound(-1.0, double(p.y()), 1.0)) / M_PI;
        return QVector2D(float(qBound(0.0, u, 1.0)), float(qBound(0.0, v, 1.0)));
    };
    MeshBuilder builder;
    for (const auto &[a, b, c] : std::as_const(triangles)) {
        QList<MeshBuilder::Corner> corners;
        // uvOf takes the unit position, as its asin needs y within -1..1; the radius applies just
        // to the stored position.
        for (const QVector3D &p : {a, b, c})
            corners.append({builder.addPosition(p * radius), uvOf(p)});
        builder.addFace(corners, (a + b + c).normalized(), Sides);
    }
    return builder;
}

MeshBuilder tetrahedron()
{
    MeshBuilder builder;
    const int apex = builder.addPosition(Up);
    // Puts the base corners on the unit sphere: 8/9 + 1/9 = 1.
    const float radius = float(std::sqrt(8.0) / 3.0);
    QList<int> base;
    for (int i = 0; i < 3; ++i) {
        // Corners at 90, 210 and 330 degrees: one points along +z.
        base.append(builder.addPosition(onCircle(4 * i + 3, 12, radius, -1.0f / 3.0f)));
    }
    for (int i = 0; i < 3; ++i) {
        const QList<int> face = {base.at(i), base.at((i + 1) % 3), apex};
        builder.addProjectedFace(face, centroid(builder, face));
    }
    builder.addProjectedFace(base, Down);
    return builder;
}

MeshBuilder arrow()
{
    constexpr float ShaftRadius = 0.15f;
    constexpr float HeadRadius = 0.4f;
    constexpr float HeadBase = 0.2f;
    MeshBuilder builder;
    const QList<int> foot = addRing(builder, ArrowSegments, ShaftRadius, -1.0f);
    const QList<int> neck = addRing(builder, ArrowSegments, ShaftRadius, HeadBase);
    const QList<int> head = addRing(builder, ArrowSegments, HeadRadius, HeadBase);
    // v follows the height from y = -1 to 1, so the shaft ends at (0.2 + 1) / 2 = 0.6 and the head
    // goes on from there.
    const float neckV = (HeadBase + 1.0f) / 2.0f;
    addBand(builder, foot, neck, 0.0f, neckV, Sides);
    addCap(builder, foot, Down, BottomCap);
    // The ring between neck and head is not convex as a whole, so it is laid out as one quad per
    // segment.
    for (int i = 0; i < ArrowSegments; ++i) {
        builder.addProjectedFace({neck.at(i), neck.at(i + 1), head.at(i + 1), head.at(i)}, Down,
                                 Underside);
    }
    addFan(builder, head, builder.addPosition(Up), neckV, 1.0f, Head);
    return builder;
}

MeshBuilder octagon()
{
    MeshBuilder builder;
    QList<int> corners;
    for (int i = 0; i < 8; ++i) {
        const QVector3D p = onCircle(i, 8, 1.0f, 0.0f);
        // onCircle works in the xz plane, so its z becomes y here.
        corners.append(builder.addPosition(QVector3D(p.x(), p.z(), 0.0f)));
    }
    builder.addProjectedFace(corners, QVector3D(0, 0, 1));
    return builder;
}

MeshBuilder plane()
{
    MeshBuilder builder;
    builder.addProjectedFace({builder.addPosition({-1, -1, 0}), builder.addPosition({1, -1, 0}),
                              builder.addPosition({1, 1, 0}), builder.addPosition({-1, 1, 0})},
                             QVector3D(0, 0, 1));
    return builder;
}

// The outward directions point into the box. Corners on common edges are shared positions, with or
// without the floor.
MeshBuilder background(bool withFloor)
{
    MeshBuilder builder;
    auto corner = [&](float x, float y, float z) { return builder.addPosition({x, y, z}); };
    if (withFloor) {
        builder.addProjectedFace({corner(-1, -1, -1), corner(1, -1, -1), corner(1, -1, 1),
                                  corner(-1, -1, 1)},
                                 Up);
    }
    builder.addProjectedFace({corner(-1, -1, -1), corner(-1, 1, -1), corner(-1, 1, 1),
                              corner(-1, -1, 1)},
                             QVector3D(1, 0, 0));
    builder.addProjectedFace({corner(-1, -1, 1), corner(1, -1, 1), corner(1, 1, 1),
                              corner(-1, 1, 1)},
                             QVector3D(0, 0, -1));
    return builder;
}

} // namespace MeshShapes
