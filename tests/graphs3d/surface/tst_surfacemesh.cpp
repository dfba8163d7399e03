/*
 * Feeds SurfaceMesh functions with generated grids and compares the index buffers, rectangles and
 * grid points they return with literals. The input comes from two builders: one makes data arrays
 * for the functions that look up axis values, the other makes flat vertex lists for those that
 * work on drawn geometry. Both run row by row, with x following the column and z the row, so an
 * expected position can be read straight as a place in the grid. No slot depends on state left by
 * another.
 */
#include <surfacemesh_p.h>

#include <QtTest/qtest.h>

#include <limits>

namespace {

// Reads the raw index buffer as 32-bit numbers and copies them, so the list outlives the bytes.
// The integer division drops a tail shorter than four bytes, and an empty buffer gives an empty
// list.
QList<quint32> indicesOf(const QByteArray &bytes)
{
    const auto *begin = reinterpret_cast<const quint32 *>(bytes.constData());
    return QList<quint32>(begin, begin + bytes.size() / qsizetype(sizeof(quint32)));
}

// rows x columns items at x = x0 + j * dx, z = z0 + i * dz, y = i + j.
QSurfaceDataArray grid(int rows, int columns, float x0 = 0.0f, float dx = 1.0f, float z0 = 0.0f,
                       float dz = 1.0f)
{
    // A negative dx or dz makes the values fall along that direction, and a dx of zero puts every
    // column at one x. With x0 = 10 and dx = -1, five columns lie at 10, 9, 8, 7 and 6.
    QSurfaceDataArray array;
    for (int i = 0; i < rows; ++i) {
        QSurfaceDataRow row;
        for (int j = 0; j < columns; ++j)
            row.append(QSurfaceDataItem(x0 + float(j) * dx, float(i + j), z0 + float(i) * dz));
        array.append(row);
    }
    return array;
}

// Builds a row-major list: vertex i * columns + j stands at x = j, z = i on the plane y = 0.
// Callers must hand the same column count on to SurfaceMesh, since the bare pointer they pass
// carries no row length.
QList<SurfaceVertex> verticesOf(int rows, int columns)
{
    QList<SurfaceVertex> vertices;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j)
            vertices.append({ QVector3D(float(j), 0.0f, float(i)), QVector3D(0.0f, 1.0f, 0.0f),
                              QVector2D(float(j), float(i)) });
    }
    return vertices;
}

} // namespace

// The topology and sampling of surface grids, without a window: the
// triangles and wireframe of small grids, the part of a grid the axes show,
// the reduced mesh that taps are tested against and the search for the
// nearest vertex or grid point.
class tst_SurfaceMesh : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds a slot's table by the _data suffix and runs the plain slot once for each row
    // of it, so the two names of a pair have to change together.
    void trianglesOfSmallGrids_data();
    void trianglesOfSmallGrids();
    void wireframeOfSmallGrids_data();
    void wireframeOfSmallGrids();
    void boundsOfAnAxisRange_data();
    void boundsOfAnAxisRange();
    void sampleSpaceOfAxisRanges_data();
    void sampleSpaceOfAxisRanges();
    void sampleSpaceStopsAtTheMeshLimit();
    void pickStepGrowsWithTheSampleSpace_data();
    void pickStepGrowsWithTheSampleSpace();
    void pickMeshKeepsEveryStepthLineAndTheLast();
    void rayMeetsTheNearestFaceInsideTheLimits();
    void nearestVertexIsTheFirstOfEquallyNearOnes();
    void gridCoordinateOfADataPosition_data();
    void gridCoordinateOfADataPosition();
};

void tst_SurfaceMesh::trianglesOfSmallGrids_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<quint32>>("expected");
    // A cell whose first corner is a gives { a + 1, a + columns, a } and { a + columns + 1, a +
    // columns, a + 1 }, two triangles sharing the diagonal from a + 1 to a + columns. Here the
    // cell at a = 1 gives 2, 4, 1 and 5, 4, 2. The comparison is exact, so another order of cells
    // or corners fails even if it covers the same faces.
    QTest::newRow("3 x 3: 8 triangles")
            << 3 << 3
            << QList<quint32>{ 1, 3, 0, 4, 3, 1, 2, 4, 1, 5, 4, 2,
                               4, 6, 3, 7, 6, 4, 5, 7, 4, 8, 7, 5 };
    QTest::newRow("2 x 2: one cell") << 2 << 2 << QList<quint32>{ 1, 2, 0, 3, 2, 1 };
    QTest::newRow("4 columns, 2 rows")
            << 4 << 2
            << QList<quint32>{ 1, 4, 0, 5, 4, 1, 2, 5, 1, 6, 5, 2, 3, 6, 2, 7, 6, 3 };
    QTest::newRow("one row: none") << 5 << 1 << QList<quint32>();
    QTest::newRow("one column: none") << 1 << 5 << QList<quint32>();
    QTest::newRow("empty") << 0 << 0 << QList<quint32>();
}

void tst_SurfaceMesh::trianglesOfSmallGrids()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QList<quint32>, expected);
    // The buffer starts filled, so the function has to replace the content and not append to it.
    // The grids without a cell check that it is cleared as well.
    QByteArray indices("stale bytes of an earlier grid");
    SurfaceMesh::triangles(columns, rows, indices);
    QCOMPARE(indicesOf(indices), expected);
}

void tst_SurfaceMesh::wireframeOfSmallGrids_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    // First column, first row, column count and row count, in the order the test hands them to
    // gridLines.
    QTest::addColumn<QList<int>>("area");
    QTest::addColumn<QList<quint32>>("expected");
    // Across each row, then down between rows.
    QTest::newRow("3 x 3: 12 lines")
            << 3 << 3 << QList<int>{ 0, 0, 3, 3 }
            << QList<quint32>{ 0, 1, 1, 2, 3, 4, 4, 5, 6, 7, 7, 8,
                               0, 3, 1, 4, 2, 5, 3, 6, 4, 7, 5, 8 };
    QTest::newRow("2 x 2: a square") << 2 << 2 << QList<int>{ 0, 0, 2, 2 }
                                     << QList<quint32>{ 0, 1, 2, 3, 0, 2, 1, 3 };
    // Indices count in the whole grid, not in the area: column 1 of row 1 is 1 * 4 + 1 = 5, and
    // the vertex below it is 5 + 4 = 9.
    QTest::newRow("part of a 4 x 3 grid")
            << 4 << 3 << QList<int>{ 1, 1, 2, 2 }
            << QList<quint32>{ 5, 6, 9, 10, 5, 9, 6, 10 };
    QTest::newRow("one row: lines across only") << 3 << 1 << QList<int>{ 0, 0, 3, 1 }
                                                << QList<quint32>{ 0, 1, 1, 2 };
    QTest::newRow("one column: lines down only") << 1 << 3 << QList<int>{ 0, 0, 1, 3 }
                                                 << QList<quint32>{ 0, 1, 1, 2 };
}

void tst_SurfaceMesh::wireframeOfSmallGrids()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QList<int>, area);
    QFETCH(QList<quint32>, expected);
    QByteArray indices;
    SurfaceMesh::gridLines(columns, rows, area.at(0), area.at(1), area.at(2), area.at(3), indices);
    QCOMPARE(indicesOf(indices), expected);
}

void tst_SurfaceMesh::boundsOfAnAxisRange_data()
{
    QTest::addColumn<QList<float>>("values");
    QTest::addColumn<float>("limit");
    QTest::addColumn<bool>("low");
    QTest::addColumn<int>("expected");
    // Low asks for the smallest value not below the limit, High for the largest not above it,
    // whichever way the values run. The row names speak of index order, so "next" in one list is
    // "before" in the other. A limit equal to a value includes it, and -1 means that no value
    // qualifies.
    const QList<float> up{ 0, 1, 2, 3, 4 };
    const QList<float> down{ 4, 3, 2, 1, 0 };
    QTest::newRow("ascending, low on a value") << up << 2.0f << true << 2;
    QTest::newRow("ascending, low between values: the next") << up << 1.5f << true << 2;
    QTest::newRow("ascending, high between values: the one before") << up << 2.5f << false << 2;
    QTest::newRow("ascending, low below all") << up << -3.0f << true << 0;
    QTest::newRow("ascending, high above all") << up << 9.0f << false << 4;
    QTest::newRow("ascending, low above all: none") << up << 5.0f << true << -1;
    QTest::newRow("ascending, high below all: none") << up << -1.0f << false << -1;
    QTest::newRow("descending, low between values: the one before")
            << down << 1.5f << true << 2;
    QTest::newRow("descending, high between values: the next") << down << 2.5f << false << 2;
    QTest::newRow("descending, low on a value") << down << 1.0f << true << 3;
    QTest::newRow("descending, high above all") << down << 9.0f << false << 0;
    QTest::newRow("descending, low above all: none") << down << 5.0f << true << -1;
    QTest::newRow("empty") << QList<float>() << 0.0f << true << -1;
}

void tst_SurfaceMesh::boundsOfAnAxisRange()
{
    QFETCH(QList<float>, values);
    QFETCH(float, limit);
    QFETCH(bool, low);
    QFETCH(int, expected);
    // The direction comes from the two ends alone. The size is tested first because first() and
    // last() must not be called on an empty list.
    const bool ascending = values.size() < 2 || values.first() < values.last();
    // The search reads values by index through the callback; at() needs an index inside the list,
    // so it may ask only for 0 to size - 1.
    const qsizetype index = SurfaceMesh::boundIndex(
            values.size(), limit, low ? SurfaceMesh::Bound::Low : SurfaceMesh::Bound::High,
            ascending, [&values](qsizetype i) { return values.at(i); });
    QCOMPARE(index, qsizetype(expected));
}

void tst_SurfaceMesh::sampleSpaceOfAxisRanges_data()
{
    QTest::addColumn<QSurfaceDataArray>("array");
    // Lowest and highest x, then lowest and highest z. In the expected rectangles x counts columns
    // and y counts rows.
    QTest::addColumn<QList<float>>("ranges");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<bool>("ascendingX");
    QTest::addColumn<bool>("ascendingZ");
    // A QRect made from two points includes both corners, so this one is -1 - 0 + 1 = 0 wide and
    // high. It equals a default QRect().
    const QRect empty(QPoint(0, 0), QPoint(-1, -1));
    QTest::newRow("whole grid in range") << grid(4, 5) << QList<float>{ 0, 4, 0, 3 }
                                         << QRect(0, 0, 5, 4) << true << true;
    // Columns 1 to 3 have x within 0.5 to 3 and rows 1 and 2 have z within 1 to 2.5.
    QTest::newRow("axes narrower than the grid") << grid(4, 5) << QList<float>{ 0.5, 3, 1, 2.5 }
                                                 << QRect(QPoint(1, 1), QPoint(3, 2)) << true
                                                 << true;
    // x runs 10, 9, 8, 7, 6, so the range 7 to 9 holds columns 1 to 3. The high limit sets the
    // left edge here and the low limit the right one.
    QTest::newRow("x falling along the rows")
            << grid(4, 5, 10.0f, -1.0f) << QList<float>{ 7, 9, 0, 3 }
            << QRect(QPoint(1, 0), QPoint(3, 3)) << false << true;
    QTest::newRow("z falling down the columns")
            << grid(4, 5, 0.0f, 1.0f, 3.0f, -1.0f) << QList<float>{ 0, 4, 1, 3 }
            << QRect(QPoint(0, 0), QPoint(4, 2)) << true << false;
    QTest::newRow("axes beside the grid") << grid(4, 5) << QList<float>{ 10, 20, 0, 3 } << empty
                                          << true << true;
    // The first column at or above 1.2 is 2 and the last at or below 1.8 is 1, so the bounds cross
    // and nothing is left.
    QTest::newRow("axes between two columns") << grid(4, 5) << QList<float>{ 1.2, 1.8, 0, 3 }
                                              << empty << true << true;
    // Every point of this grid and the next is in range, yet the result is empty: a single line of
    // points has no cells.
    QTest::newRow("one row") << grid(1, 5) << QList<float>{ 0, 4, 0, 3 } << QRect() << true << true;
    QTest::newRow("one column") << grid(4, 1) << QList<float>{ 0, 4, 0, 3 } << QRect() << true
                                << true;
    QTest::newRow("no rows") << QSurfaceDataArray() << QList<float>{ 0, 4, 0, 3 } << QRect()
                             << true << true;
}

void tst_SurfaceMesh::sampleSpaceOfAxisRanges()
{
    QFETCH(QSurfaceDataArray, array);
    QFETCH(QList<float>, ranges);
    QFETCH(QRect, expected);
    QFETCH(bool, ascendingX);
    QFETCH(bool, ascendingZ);
    // Both flags start as true, so the rows that expect false show that sampleSpace writes them.
    bool upX = true;
    bool upZ = true;
    const QRect space = SurfaceMesh::sampleSpace(array, ranges.at(0), ranges.at(1), ranges.at(2),
                                                 ranges.at(3), &upX, &upZ);
    QCOMPARE(space, expected);
    QCOMPARE(upX, ascendingX);
    QCOMPARE(upZ, ascendingZ);
}

void tst_SurfaceMesh::sampleSpaceStopsAtTheMeshLimit()
{
    // Columns beyond the mesh's limit are not drawn, and not sampled.
    const QSurfaceDataArray wide = grid(10, 5000);
    // All 5000 columns have x within 0 to 10000, so the axis range cannot be what narrows the
    // width.
    bool upX = true;
    bool upZ = true;
    const QRect space = SurfaceMesh::sampleSpace(wide, 0.0f, 10000.0f, 0.0f, 9.0f, &upX, &upZ);
    QCOMPARE(space, QRect(0, 0, int(SurfaceMesh::MaxGridSize), 10));
}

void tst_SurfaceMesh::pickStepGrowsWithTheSampleSpace_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("step");
    // The rows with a height of 1 pin the switches from both sides: 1099 points give 1 and 1100
    // give 2, 1999 give 2 and 2000 give 3. The square grids check one size each.
    QTest::newRow("tiny") << 2 << 2 << 1;
    QTest::newRow("1,099 points") << 1099 << 1 << 1;
    QTest::newRow("1,100 points") << 1100 << 1 << 2;
    QTest::newRow("1,999 points") << 1999 << 1 << 2;
    QTest::newRow("2,000 points") << 2000 << 1 << 3;
    QTest::newRow("10,999 points") << 10999 << 1 << 3;
    QTest::newRow("200 x 200") << 200 << 200 << 4;
    QTest::newRow("1000 x 1000") << 1000 << 1000 << 5;
    QTest::newRow("4096 x 4096") << 4096 << 4096 << 7;
}

void tst_SurfaceMesh::pickStepGrowsWithTheSampleSpace()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, step);
    QCOMPARE(SurfaceMesh::pickStep(width, height), step);
}

void tst_SurfaceMesh::pickMeshKeepsEveryStepthLineAndTheLast()
{
    // 200 x 200 keeps every fourth row and column: 0, 4, ..., 196, and 199.
    SurfaceMesh::PickMesh mesh;
    const QList<SurfaceVertex> vertices = verticesOf(200, 200);
    SurfaceMesh::buildPickMesh(vertices.constData(), 200, QRect(0, 0, 200, 200), mesh);
    // 0 to 196 in steps of 4 makes 50 lines, and 199 is the 51st. Position 50 therefore ends the
    // first kept row and 51 starts the next, at z = 4. The 50 x 50 cells take two triangles, or
    // six indices, each.
    QCOMPARE(mesh.positions.size(), qsizetype(51 * 51));
    QCOMPARE(mesh.positions.at(1), QVector3D(4, 0, 0));
    QCOMPARE(mesh.positions.at(49), QVector3D(196, 0, 0));
    QCOMPARE(mesh.positions.at(50), QVector3D(199, 0, 0));
    QCOMPARE(mesh.positions.at(51), QVector3D(0, 0, 4));
    QCOMPARE(mesh.positions.last(), QVector3D(199, 0, 199));
    QCOMPARE(mesh.indices.size(), qsizetype(50 * 50 * 6));
    QCOMPARE(mesh.boundsMin, QVector3D(0, 0, 0));
    QCOMPARE(mesh.boundsMax, QVector3D(199, 0, 199));

    // A sample space inside the grid: its vertices only.
    SurfaceMesh::buildPickMesh(vertices.constData(), 200, QRect(10, 20, 3, 2), mesh);
    // Six points give a step of 1, so no vertex is skipped. The mesh still held the large grid, so
    // this also checks that a build replaces positions, indices and bounds.
    QCOMPARE(mesh.positions, QList<QVector3D>({ { 10, 0, 20 }, { 11, 0, 20 }, { 12, 0, 20 },
                                                { 10, 0, 21 }, { 11, 0, 21 }, { 12, 0, 21 } }));
    QCOMPARE(mesh.indices.size(), qsizetype(2 * 6));
    QCOMPARE(mesh.boundsMin, QVector3D(10, 0, 20));
    QCOMPARE(mesh.boundsMax, QVector3D(12, 0, 21));

    // A sample space of one column, or reaching past the rows' end, makes no
    // mesh.
    SurfaceMesh::buildPickMesh(vertices.constData(), 200, QRect(5, 5, 1, 10), mesh);
    QVERIFY(mesh.positions.isEmpty() && mesh.indices.isEmpty());
    // Columns end at 199, while 150 + 51 - 1 = 200. The call passes no row count, so keeping the
    // rectangle within the rows is up to the caller.
    SurfaceMesh::buildPickMesh(vertices.constData(), 200, QRect(150, 0, 51, 3), mesh);
    QVERIFY(mesh.positions.isEmpty() && mesh.indices.isEmpty());
}

void tst_SurfaceMesh::rayMeetsTheNearestFaceInsideTheLimits()
{
    // Two flat 3 x 3 meshes, one at y = 0 and one at y = 1, seen from above.
    SurfaceMesh::PickMesh lower;
    const QList<SurfaceVertex> vertices = verticesOf(3, 3);
    SurfaceMesh::buildPickMesh(vertices.constData(), 3, QRect(0, 0, 3, 3), lower);
    SurfaceMesh::PickMesh upper = lower;
    // Writing through the reference detaches the copied list, so the lower mesh stays at y = 0.
    // The bounds are stored apart from the positions and have to be moved with them.
    for (QVector3D &p : upper.positions)
        p.setY(1.0f);
    upper.boundsMin.setY(1.0f);
    upper.boundsMax.setY(1.0f);
    const QVector3D down(0.0f, -1.0f, 0.0f);
    const QVector3D limits(10.0f, 10.0f, 10.0f);
    float distance = 0.0f;
    QVector3D hit;
    // The ray meets the centre of a cell, a point on the diagonal whichever way the cell is split,
    // so a hit on a shared edge has to count. From y = 5 down to y = 1 the distance is 4.
    QVERIFY(SurfaceMesh::intersect(upper, QVector3D(0.5f, 5.0f, 1.5f), down, limits, &distance,
                                   &hit));
    QCOMPARE(distance, 4.0f);
    QCOMPARE(hit, QVector3D(0.5f, 1.0f, 1.5f));
    QVERIFY(SurfaceMesh::intersect(lower, QVector3D(0.5f, 5.0f, 1.5f), down, limits, &distance,
                                   &hit));
    QCOMPARE(distance, 5.0f);
    // Beside the mesh, behind the origin, and outside the limits: no hit.
    QVERIFY(!SurfaceMesh::intersect(lower, QVector3D(2.5f, 5.0f, 1.5f), down, limits, &distance,
                                    &hit));
    // From y = -5 a ray going down moves away from the mesh at y = 0.
    QVERIFY(!SurfaceMesh::intersect(lower, QVector3D(0.5f, -5.0f, 1.5f), down, limits, &distance,
                                    &hit));
    // The face at y = 1 lies beyond the y limit of 0.5.
    QVERIFY(!SurfaceMesh::intersect(upper, QVector3D(0.5f, 5.0f, 1.5f), down,
                                    QVector3D(10.0f, 0.5f, 10.0f), &distance, &hit));
    QVERIFY(!SurfaceMesh::intersect(SurfaceMesh::PickMesh(), QVector3D(0.5f, 5.0f, 1.5f), down,
                                    limits, &distance, &hit));
}

void tst_SurfaceMesh::nearestVertexIsTheFirstOfEquallyNearOnes()
{
    const QList<SurfaceVertex> vertices = verticesOf(3, 3);
    const QRect all(0, 0, 3, 3);
    // The result is column, then row, counted in the whole grid even when a smaller sample space
    // is searched.
    QCOMPARE(SurfaceMesh::nearestVertex(vertices.constData(), 3, all, QVector3D(1.9f, 0.0f, 1.1f)),
             QPoint(2, 1));
    // Halfway between (0, 0) and (1, 0): the first.
    QCOMPARE(SurfaceMesh::nearestVertex(vertices.constData(), 3, all, QVector3D(0.5f, 0.0f, 0.0f)),
             QPoint(0, 0));
    // Only the sample space is searched.
    QCOMPARE(SurfaceMesh::nearestVertex(vertices.constData(), 3, QRect(1, 1, 2, 2),
                                        QVector3D(0.0f, 0.0f, 0.0f)),
             QPoint(1, 1));
    // No vertices and an empty sample space both give (-1, -1), which callers must test for before
    // using the result as an index.
    QCOMPARE(SurfaceMesh::nearestVertex(nullptr, 3, all, QVector3D()), QPoint(-1, -1));
    QCOMPARE(SurfaceMesh::nearestVertex(vertices.constData(), 3, QRect(), QVector3D()),
             QPoint(-1, -1));
}

void tst_SurfaceMesh::gridCoordinateOfADataPosition_data()
{
    QTest::addColumn<QSurfaceDataArray>("array");
    // Holds the data x and z, the latter in the point's y; expected holds column and row.
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("on a point") << grid(3, 4) << QPointF(2, 1) << QPoint(2, 1);
    // Each direction rounds by itself: 2.6 goes up to column 3 and 0.4 down to row 0.
    QTest::newRow("nearer the next point") << grid(3, 4) << QPointF(2.6, 0.4) << QPoint(3, 0);
    QTest::newRow("descending x") << grid(3, 4, 3.0f, -1.0f) << QPointF(2.9, 2) << QPoint(0, 2);
    QTest::newRow("outside") << grid(3, 4) << QPointF(4.5, 1) << QPoint(-1, -1);
    QTest::newRow("one column") << grid(3, 1) << QPointF(0, 1) << QPoint(-1, -1);
    QTest::newRow("one row") << grid(1, 4) << QPointF(1, 0) << QPoint(-1, -1);
    // With no spacing between columns, x cannot tell one from another.
    QTest::newRow("every column at one x") << grid(3, 4, 1.0f, 0.0f) << QPointF(1, 1)
                                           << QPoint(-1, -1);
    // Comparisons with NaN are false, so a check that only rejects values below or above the range
    // would let it through.
    QTest::newRow("not a number")
            << grid(3, 4) << QPointF(std::numeric_limits<double>::quiet_NaN(), 1) << QPoint(-1, -1);
}

void tst_SurfaceMesh::gridCoordinateOfADataPosition()
{
    QFETCH(QSurfaceDataArray, array);
    QFETCH(QPointF, position);
    QFETCH(QPoint, expected);
    QCOMPARE(SurfaceMesh::coordinateAt(array, float(position.x()), float(position.y())), expected);
}

// Runs the slots without creating an application object. As the class is declared in a .cpp file,
// its moc output has to be included after it.
QTEST_APPLESS_MAIN(tst_SurfaceMesh)
#include "tst_surfacemesh.moc"
