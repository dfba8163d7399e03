/*
 * Turns a grid of data items into scene positions, index lists and answers to picks.
 * SurfaceMapping places single values, while sampleSpace finds the rectangle of the grid in range,
 * in the inclusive column and row form that buildPickMesh and nearestVertex take. A pick tests a
 * ray with intersect against the reduced mesh, and its hit point can then go to nearestVertex,
 * which reads the full vertices. Vertices are addressed as row * columns + column, so the columns
 * passed must be the vertex array's real row length.
 */
#include "surfacemesh_p.h"

#include <qvalue3daxis.h>
#include <qvalue3daxisformatter.h>

#include <QtCore/qmath.h>

#include <cmath>
#include <limits>

// Keeps the axis pointers without owning them and copies the minimum and range, so the mapping has
// to be built anew when a range changes. A range of 10 to 20 gives min 10 and inverseRange 0.1.
SurfaceMapping::SurfaceMapping(const QValue3DAxis *x, const QValue3DAxis *y,
                               const QValue3DAxis *z, QVector3D scale, bool polar)
    : scale(scale), polar(polar)
{
    const QValue3DAxis *sources[] = { x, y, z };
    for (int i = 0; i < 3; ++i) {
        Axis &axis = axes[i];
        axis.axis = sources[i];
        if (!axis.axis) {
            // Without an axis a value is its own position.
            axis.min = 0.0f;
            axis.inverseRange = 1.0f;
            continue;
        }
        // The meta-objects are compared for identity: a subclass with its own meta-object goes
        // through positionAt, as it may place values differently.
        auto *formatter = axis.axis->formatter();
        // The linear formatter's position is (value - min) / (max - min);
        // computed here without a call per value.
        axis.linear = !formatter
                || formatter->metaObject() == &QValue3DAxisFormatter::staticMetaObject;
        axis.min = axis.axis->min();
        const float range = axis.axis->max() - axis.axis->min();
        // An axis whose minimum equals its maximum would divide by zero; with 1 the minimum still
        // maps to position 0.
        axis.inverseRange = range != 0.0f ? 1.0f / range : 1.0f;
    }
}

float SurfaceMapping::Axis::position(float value) const
{
    // Nothing is clamped: on a range of 10 to 20 the value 25 gives 1.5, which lies outside the
    // box.
    if (linear || !axis)
        return (value - min) * inverseRange;
    return const_cast<QValue3DAxis *>(axis)->positionAt(value);
}

// The x axis becomes a full turn and the z axis the radius. Angle 0 points to -z and a quarter
// turn to +x: positions 0.25 and 0.5 with scale.z() 2 land at x = 1, z = 0. Both coordinates use
// scale.z(), which keeps the disc round.
QVector3D SurfaceMapping::mapPolar(QVector3D value) const
{
    const float angle = axes[0].position(value.x()) * 2.0f * float(M_PI);
    const float radius = axes[2].position(value.z()) * scale.z();
    return QVector3D(radius * std::sin(angle),
                     2.0f * axes[1].position(value.y()) * scale.y() - scale.y(),
                     -radius * std::cos(angle));
}

namespace SurfaceMesh {

// Both triangles of a cell wind the same way and share the edge from a + 1 to b. A grid of 3
// columns and 2 rows gives 12 indices, starting (1, 3, 0), (4, 3, 1).
void triangles(qsizetype columns, qsizetype rows, QByteArray &indices)
{
    // With fewer than two rows or columns there is no cell: the buffer is emptied and the loops
    // write nothing.
    const qsizetype cells = columns > 1 && rows > 1 ? (columns - 1) * (rows - 1) : 0;
    indices.resize(cells * 6 * qsizetype(sizeof(quint32)));
    auto *out = reinterpret_cast<quint32 *>(indices.data());
    for (qsizetype r = 0; r + 1 < rows; ++r) {
        for (qsizetype c = 0; c + 1 < columns; ++c) {
            const auto a = quint32(r * columns + c);
            const auto b = quint32(a + columns);
            *out++ = a + 1;
            *out++ = b;
            *out++ = a;
            *out++ = b + 1;
            *out++ = b;
            *out++ = a + 1;
        }
    }
}

void gridLines(qsizetype columns, qsizetype rows, qsizetype x, qsizetype y, qsizetype endX,
               qsizetype endY, QByteArray &indices)
{
    endX = qMin(endX, columns - 1);
    endY = qMin(endY, rows - 1);
    x = qMax<qsizetype>(x, 0);
    y = qMax<qsizetype>(y, 0);
    // The counts must match what the loops below write, as the buffer is sized from them and
    // filled through a raw pointer. A whole grid of 3 columns and 2 rows has 4 lines across and 3
    // down, so 14 indices.
    const qsizetype across = endX > x && endY >= y ? (endY - y + 1) * (endX - x) : 0;
    const qsizetype down = endY > y && endX >= x ? (endY - y) * (endX - x + 1) : 0;
    indices.resize((across + down) * 2 * qsizetype(sizeof(quint32)));
    auto *out = reinterpret_cast<quint32 *>(indices.data());
    for (qsizetype row = y; row <= endY && across > 0; ++row) {
        for (qsizetype column = x; column < endX; ++column) {
            *out++ = quint32(row * columns + column);
            *out++ = quint32(row * columns + column + 1);
        }
    }
    for (qsizetype row = y; row < endY && down > 0; ++row) {
        for (qsizetype column = x; column <= endX; ++column) {
            *out++ = quint32(row * columns + column);
            *out++ = quint32((row + 1) * columns + column);
        }
    }
}

// Reads x from row 0 and z from column 0 alone, so it relies on the other rows and columns
// repeating those values. Both must run in one direction, since boundIndex searches by halving.
QRect sampleSpace(const QSurfaceDataArray &array, float minX, float maxX, float minZ, float maxZ,
                  bool *ascendingX, bool *ascendingZ)
{
    const qsizetype rows = qMin(array.size(), MaxGridSize);
    const qsizetype columns = rows > 0 ? qMin(array.constFirst().size(), MaxGridSize) : 0;
    // The two direction flags are left unwritten here, so the caller has to look at the rectangle
    // before using them.
    if (rows < 2 || columns < 2)
        return QRect();
    const QSurfaceDataRow &first = array.constFirst();
    const bool xUp = first.constFirst().x() < first.at(columns - 1).x();
    const bool zUp = itemAt(array, 0, 0).z() < itemAt(array, rows - 1, 0).z();
    *ascendingX = xUp;
    *ascendingZ = zUp;

    const auto x = [&first](qsizetype i) { return first.at(i).x(); };
    const auto z = [&array](qsizetype i) { return itemAt(array, i, 0).z(); };
    // For x values 0, 10, 20, 30 and a range of 5 to 25 the low bound gives index 1 and the high
    // bound index 2. In descending order, 30 to 0, they give 2 and 1, hence the exchange below.
    const qsizetype xLow = boundIndex(columns, minX, Bound::Low, xUp, x);
    const qsizetype xHigh = boundIndex(columns, maxX, Bound::High, xUp, x);
    const qsizetype zLow = boundIndex(rows, minZ, Bound::Low, zUp, z);
    const qsizetype zHigh = boundIndex(rows, maxZ, Bound::High, zUp, z);
    if (xLow < 0 || xHigh < 0 || zLow < 0 || zHigh < 0)
        return QRect(QPoint(0, 0), QPoint(-1, -1));
    // With descending data the maximum comes first.
    const auto left = int(xUp ? xLow : xHigh);
    const auto right = int(xUp ? xHigh : xLow);
    const auto top = int(zUp ? zLow : zHigh);
    const auto bottom = int(zUp ? zHigh : zLow);
    // A range that falls between two neighbours crosses the bounds: values 0 and 10 with a range
    // of 3 to 7 give low 1 and high 0.
    if (right < left || bottom < top)
        return QRect(QPoint(0, 0), QPoint(-1, -1));
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Grows slowly with the grid: 100 x 100 vertices leave 9000 after the subtraction, and a logarithm
// of 3.95 gives step 3. The inner qMax keeps the logarithm's argument positive for small grids.
int pickStep(qsizetype width, qsizetype height)
{
    const double points = double(width) * double(height) - 1000.0;
    const int step = int(std::floor(std::log10(qMax(points, 1.0))));
    return qMax(step, 1);
}

void buildPickMesh(const SurfaceVertex *vertices, qsizetype columns, const QRect &space,
                   PickMesh &mesh)
{
    // Cleared before the checks, so refused input leaves a mesh without indices, which intersect
    // reports as a miss. The bottom of space is not checked against the data: vertices must hold
    // at least space.bottom() + 1 rows.
    mesh.clear();
    const qsizetype width = space.width();
    const qsizetype height = space.height();
    if (!vertices || !space.isValid() || width < 2 || height < 2 || space.left() < 0
        || space.top() < 0 || space.right() >= columns) {
        return;
    }
    const int step = pickStep(width, height);
    // The rows and columns kept: every step-th, and the last.
    const auto kept = [step](qsizetype first, qsizetype count) {
        QList<qsizetype> lines;
        lines.reserve(count / step + 2);
        // Stops before the last line, which is appended once afterwards. From first 10, count 8
        // and step 3 come 10, 13, 16 and then 17, so the reduced mesh reaches the edge of the
        // sample space.
        for (qsizetype i = 0; i < count - 1; i += step)
            lines.append(first + i);
        lines.append(first + count - 1);
        return lines;
    };
    const QList<qsizetype> rows = kept(space.top(), height);
    const QList<qsizetype> keptColumns = kept(space.left(), width);
    mesh.positions.reserve(rows.size() * keptColumns.size());
    bool first = true;
    for (qsizetype row : rows) {
        for (qsizetype column : keptColumns) {
            const QVector3D p = vertices[row * columns + column].position;
            mesh.positions.append(p);
            // The first vertex starts the bounds, because clear() keeps those of the previous
            // build.
            if (first) {
                mesh.boundsMin = mesh.boundsMax = p;
                first = false;
            }
            mesh.boundsMin = QVector3D(qMin(mesh.boundsMin.x(), p.x()),
                                       qMin(mesh.boundsMin.y(), p.y()),
                                       qMin(mesh.boundsMin.z(), p.z()));
            mesh.boundsMax = QVector3D(qMax(mesh.boundsMax.x(), p.x()),
                                       qMax(mesh.boundsMax.y(), p.y()),
                                       qMax(mesh.boundsMax.z(), p.z()));
        }
    }
    QByteArray indices;
    // These indices refer to mesh.positions, so the counts are those of the kept lines and not of
    // the full grid.
    triangles(keptColumns.size(), rows.size(), indices);
    const auto *begin = reinterpret_cast<const quint32 *>(indices.constData());
    mesh.indices = QList<quint32>(begin, begin + indices.size() / qsizetype(sizeof(quint32)));
}

namespace {

// Where a ray meets a triangle (Moeller and Trumbore), at a distance above
// epsilon; false when it misses or runs along it.
bool rayTriangle(QVector3D origin, QVector3D direction, QVector3D a, QVector3D b, QVector3D c,
                 float *distance)
{
    constexpr float epsilon = 1e-7f;
    const QVector3D edge1 = b - a;
    const QVector3D edge2 = c - a;
    const QVector3D p = QVector3D::crossProduct(direction, edge2);
    const float determinant = QVector3D::dotProduct(edge1, p);
    // The determinant nears zero for a ray parallel to the triangle and for a triangle without
    // area. Taking its absolute value lets both faces be hit.
    if (std::abs(determinant) < epsilon)
        return false;
    const float inverse = 1.0f / determinant;
    const QVector3D s = origin - a;
    const float u = QVector3D::dotProduct(s, p) * inverse;
    if (u < 0.0f || u > 1.0f)
        return false;
    const QVector3D q = QVector3D::crossProduct(s, edge1);
    const float v = QVector3D::dotProduct(direction, q) * inverse;
    if (v < 0.0f || u + v > 1.0f)
        return false;
    // t counts lengths of direction, so it is a true distance only when direction has length 1.
    // The negated test below also turns away NaN.
    const float t = QVector3D::dotProduct(edge2, q) * inverse;
    if (!(t > epsilon))
        return false;
    *distance = t;
    return true;
}

// Whether a ray meets a box, slab by slab.
bool rayBox(QVector3D origin, QVector3D direction, QVector3D low, QVector3D high)
{
    float near = -std::numeric_limits<float>::infinity();
    float far = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        // Dividing by a component near zero is avoided: a ray parallel to this slab can meet the
        // box only if its origin already lies between the two planes.
        if (std::abs(direction[i]) < 1e-12f) {
            if (origin[i] < low[i] || origin[i] > high[i])
                return false;
            continue;
        }
        // From origin 5 along -1, a slab of -1 to 1 gives 6 and 4, swapped to enter at 4 and leave
        // at 6.
        float t0 = (low[i] - origin[i]) / direction[i];
        float t1 = (high[i] - origin[i]) / direction[i];
        if (t0 > t1)
            std::swap(t0, t1);
        near = qMax(near, t0);
        far = qMin(far, t1);
        if (near > far)
            return false;
    }
    // A box wholly behind the origin has a negative far; an origin inside the box passes.
    return far >= 0.0f;
}

} // namespace

bool intersect(const PickMesh &mesh, QVector3D origin, QVector3D direction, QVector3D limits,
               float *distance, QVector3D *hit)
{
    // The box test spares the loop over all triangles. Its small margin gives a perfectly flat
    // mesh some thickness, so that rounding does not lose a hit.
    if (mesh.indices.isEmpty()
        || !rayBox(origin, direction, mesh.boundsMin - QVector3D(1e-4f, 1e-4f, 1e-4f),
                   mesh.boundsMax + QVector3D(1e-4f, 1e-4f, 1e-4f))) {
        return false;
    }
    bool found = false;
    float best = std::numeric_limits<float>::infinity();
    QVector3D bestPoint;
    const QVector3D *positions = mesh.positions.constData();
    const quint32 *index = mesh.indices.constData();
    const quint32 *end = index + mesh.indices.size();
    for (; index + 2 < end; index += 3) {
        float t = 0.0f;
        if (!rayTriangle(origin, direction, positions[index[0]], positions[index[1]],
                         positions[index[2]], &t)
            || t >= best) {
            continue;
        }
        // Parts of the mesh outside the box are cut off when drawn.
        const QVector3D point = origin + t * direction;
        // Checked before best is updated, so a near hit that is cut off does not hide a farther
        // one that is visible.
        if (std::abs(point.x()) >= limits.x() || std::abs(point.y()) >= limits.y()
            || std::abs(point.z()) >= limits.z()) {
            continue;
        }
        best = t;
        bestPoint = point;
        found = true;
    }
    if (found) {
        *distance = best;
        *hit = bestPoint;
    }
    return found;
}

QPoint nearestVertex(const SurfaceVertex *vertices, qsizetype columns, const QRect &space,
                     QVector3D position)
{
    QPoint nearest(-1, -1);
    if (!vertices || !space.isValid() || space.left() < 0 || space.top() < 0
        || space.right() >= columns) {
        return nearest;
    }
    float best = std::numeric_limits<float>::infinity();
    for (int row = space.top(); row <= space.bottom(); ++row) {
        const SurfaceVertex *line = vertices + row * columns;
        for (int column = space.left(); column <= space.right(); ++column) {
            // Squared lengths order the vertices just as lengths do. A vertex whose distance is
            // NaN or infinite fails the comparison below and is never chosen.
            const float distance = (line[column].position - position).lengthSquared();
            if (distance < best) {
                best = distance;
                nearest = QPoint(column, row);
            }
        }
    }
    return nearest;
}

// Works from the corner items alone, without a search. The result has the column in x and the row
// in y, the reverse of the QPoint that QSurfaceDataProxy takes.
QPoint coordinateAt(const QSurfaceDataArray &array, float x, float z)
{
    const qsizetype rows = array.size();
    const qsizetype columns = rows > 0 ? array.constFirst().size() : 0;
    if (rows < 2 || columns < 2)
        return QPoint(-1, -1);
    // An index along count evenly spaced values from first to last.
    const auto indexOf = [](float value, float first, float last, qsizetype count) -> int {
        const float low = qMin(first, last);
        const float high = qMax(first, last);
        const float step = (high - low) / float(count - 1);
        // Written as negations so that NaN is refused too, before the conversion to an integer.
        if (!(step > 0.0f) || !std::isfinite(step) || !(value >= low && value <= high))
            return -1;
        // Half a step is added to round to the nearest index: over 0 to 30 with 4 values, 14 gives
        // 1 and 16 gives 2. The qMin holds rounding at the upper end within the grid, and
        // descending data is counted from the other end, so 14 then gives 2.
        const qsizetype i = qMin(qsizetype((value - low + step / 2.0f) / step), count - 1);
        return int(first < last ? i : count - 1 - i);
    };
    const int column = indexOf(x, itemAt(array, 0, 0).x(), itemAt(array, 0, columns - 1).x(),
                               columns);
    const int row = indexOf(z, itemAt(array, 0, 0).z(), itemAt(array, rows - 1, 0).z(), rows);
    if (column < 0 || row < 0)
        return QPoint(-1, -1);
    return QPoint(column, row);
}

} // namespace SurfaceMesh
