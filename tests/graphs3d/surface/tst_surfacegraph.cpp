/*
 * Checks the surface graph in a real window, from the QML that sets it up down to single vertices,
 * selection state and rendered pixels. A test builds its QML with document(), opens it with
 * show(), feeds the series through its data proxy, waits for frames and then looks at the graph's
 * private records or at a grabbed image. The waits matter: meshes, visibility and pointers are
 * read only after frames have passed, while selected points and fitted axis ranges are mostly read
 * straight after the call. The window and the pointers into it are shared members that show()
 * fills and cleanup() drops, so one test leaves nothing behind for the next.
 */
#include <plotaratest.h>

#include <qheightmapsurfacedataproxy.h>
#include <qquickgraphssurface.h>
#include <qquickgraphssurface_p.h>
#include <qsurface3dseries.h>
#include <qsurfacedataproxy.h>
#include <qvalue3daxis.h>
#include <surfacegeometry_p.h>
#include <surfaceselectioninstancing_p.h>

#include <QtCore/qtemporarydir.h>
#include <QtQuick3D/private/qquick3dcustommaterial_p.h>
#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3drepeater_p.h>
#include <QtQuick3D/qquick3dtexturedata.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <functional>
#include <limits>
#include <memory>

using Height = std::function<float(int row, int column)>;
using DrawFlag = QSurface3DSeries::DrawFlag;
using SelectionFlag = QGraphs3D::SelectionFlag;

namespace {

// rows x columns items at x = column, z = row, y = height(row, column).
QSurfaceDataArray grid(int rows, int columns, const Height &height)
{
    // Rows are the outer list and columns the inner one, so an item is reached as
    // array[row][column]. With Slope, grid(3, 4, Slope) holds the item (2, 5, 1) at row 1, column
    // 2, because 1 + 2 * 2 is 5.
    QSurfaceDataArray array;
    array.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        QSurfaceDataRow row;
        row.reserve(columns);
        for (int j = 0; j < columns; ++j)
            row.append(QSurfaceDataItem(float(j), height(i, j), float(i)));
        array.append(row);
    }
    return array;
}

const Height Flat = [](int, int) { return 0.0f; };
// The steps differ by direction, 1 a row and 2 a column, so a mesh with rows and columns swapped
// gets other heights. The largest height of a grid is (rows - 1) + 2 * (columns - 1), which is 10
// for 3 rows of 5.
const Height Slope = [](int row, int column) { return float(row + 2 * column); };

QList<quint32> indicesOf(const QByteArray &bytes)
{
    // The pointer looks into the buffer of bytes and is valid only as long as that is; the
    // returned list holds copies of the values.
    const auto *begin = reinterpret_cast<const quint32 *>(bytes.constData());
    // The byte count is divided down to whole indices, so 136 bytes give 34 indices.
    return QList<quint32>(begin, begin + bytes.size() / qsizetype(sizeof(quint32)));
}

// Lines of defaults whose property the given text does not set.
QByteArray defaults(const QByteArray &given, const QList<QByteArray> &lines)
{
    // QML refuses a property that is set twice in one object, so a default may be written only
    // when the caller's text leaves that property out.
    QByteArray result;
    for (const QByteArray &line : lines) {
        // The key is the line up to and including its colon, such as "drawMode:". It is looked for
        // as plain text anywhere in given, so the same name inside a nested object also suppresses
        // the default.
        if (!given.contains(line.left(line.indexOf(':') + 1)))
            result += "    " + line + "\n";
    }
    return result;
}

// A Surface3D on a black box with no grid and no labels, lit by ambient
// light alone (a surface shows three quarters of its colour), seen from
// straight above through an orthographic camera, with one red surface,
// unless series (properties of the series) or extra (of the graph) say
// otherwise.
QByteArray document(const QByteArray &series, const QByteArray &extra = QByteArray())
{
    // The caller's text follows the defaults inside the same braces, so it may hold child objects
    // such as an axis or a data proxy as well as properties. The object name 'series' is what
    // show() looks the series up by.
    return "import QtQuick\nimport Plotara\n"
           "Surface3D {\n"
           "    width: 400; height: 400\n"
           "    msaaSamples: 0\n"
           "    shadowQuality: Graphs3D.ShadowQuality.None\n"
           "    ambientLightStrength: 1; lightStrength: 0\n"
           + defaults(extra, { "orthoProjection: true",
                               "cameraPreset: Graphs3D.CameraPreset.DirectlyAbove" })
           + "    theme: GraphsTheme { backgroundColor: 'black'; plotAreaBackgroundColor: 'black'\n"
             "                         gridVisible: false; labelsVisible: false }\n"
           + extra + "\n"
           "    Surface3DSeries {\n"
           "        objectName: 'series'\n"
           + defaults(series, { "colorStyle: GraphsTheme.ColorStyle.Uniform",
                                "baseColor: '#ff0000'",
                                "drawMode: Surface3DSeries.DrawFlag.DrawSurface" })
           + series + "\n"
           "    }\n"
           "}\n";
}

// Whether a colour is mostly the given primary (0 red, 1 green, 2 blue).
bool dominated(const QColor &color, int channel)
{
    // The order of the array sets the meaning of channel: 0 red, 1 green, 2 blue.
    const int values[] = { color.red(), color.green(), color.blue() };
    for (int i = 0; i < 3; ++i) {
        // Each other channel may reach half the primary at most: (200, 100, 0) still counts as
        // red, (200, 101, 0) does not.
        if (i != channel && values[i] * 2 > values[channel])
            return false;
    }
    // Black passes the loop, since 0 is not above 0; the lower limit is what rejects it and other
    // dark pixels.
    return values[channel] > 60;
}

} // namespace

// The surface graph in a window: its mesh, built once per grid size and
// kept through changes of values, its vertices, the fitting of its
// axes, its selection set through series and by taps, and what it draws.
class tst_SurfaceGraph : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void meshIsBuiltOncePerGridSize();
    void verticesHoldTheSampledPositions();
    void normalsFaceUpWhicheverWayTheGridRuns_data();
    void normalsFaceUpWhicheverWayTheGridRuns();
    void meshStopsAtItsLimit();
    void fallingXFlipsTheTextureCoordinates();
    void axesFitTheData_data();
    void axesFitTheData();
    void emptiedSeriesDrawsNothing();
    void polarSurfaceLiesOnTheDisc();

    void selectedPointIsColumnAndRow();
    void selectingInOneSeriesDeselectsTheOthers();
    void selectionModesNeedSliceWithRowOrColumn_data();
    void selectionModesNeedSliceWithRowOrColumn();
    void selectionFollowsRowEdits();
    void selectionThroughTheSeriesPlacesThePointer();
    void removedSeriesTakesItsSelectionAndModels();

    void flatSurfaceShowsItsColourAtTheCentre_data();
    void flatSurfaceShowsItsColourAtTheCentre();
    void wireframeTogglesTheLines();
    void rangeGradientColoursLowAndHighPartsDifferently();
    void heightMapGivesTheSurfaceItsImageHeights();
    void textureColoursTheSurface();
    void flippedGridPutsTheLabelsOnTop();

    void tapSelectsTheNearestVertex();
    void tapRightAfterADataChangeSelectsInTheNextFrame();
    void tapBesideTheSurfaceClearsTheSelection();
    void tapOnASeriesBeingRemovedIsAMiss();
    void rowSliceShowsTheProfile();
    void sliceWalksTheLineInAxisOrder_data();
    void sliceWalksTheLineInAxisOrder();

private:
    // Returns false when the QML gives no surface graph, the window is not exposed or the frames
    // do not come. Callers wrap it in QVERIFY, because the members below are usable only after it
    // has succeeded.
    bool show(const QByteArray &qml, int frames = 3);
    // Needs a window, so it may be called only after show().
    QImage grab() { return m_window->grab(); }
    // Gives null when the graph has no record at that index, which is how a test can ask whether a
    // series has one. The record stays owned by the graph's private object, so the pointer must
    // not be used once its series has left the graph.
    SurfaceModel *model(int index = 0) const
    {
        return index < int(m_d->models.size()) ? m_d->models.at(index).get() : nullptr;
    }
    // Where the graph draws the vertex of data position (x, y, z).
    QPointF project(QVector3D value) const;

    // The only owner among these members. The three pointers below refer to objects that live in
    // the window and are worthless once it is gone.
    std::unique_ptr<PlotaraTest::QmlWindow> m_window;
    QQuickGraphsSurface *m_graph = nullptr;
    QQuickGraphsSurfacePrivate *m_d = nullptr;
    QSurface3DSeries *m_series = nullptr;
};

// Replaces the window of an earlier call and points the members at the new graph, its private
// object and its series.
bool tst_SurfaceGraph::show(const QByteArray &qml, int frames)
{
    // The size matches the width and height in document(), so item coordinates run from 0 to 400
    // and (200, 200) is the centre that the pixel tests sample.
    m_window = std::make_unique<PlotaraTest::QmlWindow>(qml, QSize(400, 400));
    // The cast gives null both when there is no root object and when the root is of another type;
    // the window's messages are then printed, as a bare false would not tell why.
    m_graph = qobject_cast<QQuickGraphsSurface *>(m_window->rootObject());
    if (!m_graph) {
        qWarning().noquote() << m_window->errors();
        return false;
    }
    m_d = QQuickGraphsSurfacePrivate::get(m_graph);
    m_series = m_window->find<QSurface3DSeries>(QStringLiteral("series"));
    // The order counts: frames are waited for only once the window is exposed, and a failure of
    // the first wait skips the second.
    return m_window->waitForExposed() && m_window->waitForFrames(frames);
}

// Qt Test calls this slot after each test function and, for tests with data, after each row, also
// when the test has failed. A failed show() can leave the window without a view, hence both
// checks.
void tst_SurfaceGraph::cleanup()
{
    if (m_window && m_window->view())
        m_window->view()->hide();
    m_window.reset();
    // These point into the window just destroyed; cleared, they cannot be mistaken for objects of
    // the next test.
    m_graph = nullptr;
    m_d = nullptr;
    m_series = nullptr;
}

// Goes from data to scene coordinates with the graph's mapping, then from the scene to the item's
// own coordinates through the camera, and drops the depth. The result holds for the current ranges
// and camera only, so callers wait for frames first and compute it again after a change.
QPointF tst_SurfaceGraph::project(QVector3D value) const
{
    const QVector3D p = m_d->mapping().map(value);
    const QVector3D screen = m_graph->mapFrom3DScene(p);
    return QPointF(screen.x(), screen.y());
}

// Uses the geometry's update counter to tell a rebuilt topology from rewritten vertices: resets
// and edits at the same grid size must leave the counter alone, another size must raise it by one.
void tst_SurfaceGraph::meshIsBuiltOncePerGridSize()
{
    QVERIFY(show(document("")));
    QSurfaceDataProxy *proxy = m_series->dataProxy();
    proxy->resetArray(grid(3, 4, Slope));
    QVERIFY(m_window->waitForFrames(2));
    SurfaceModel *record = model();
    QVERIFY(record);
    // The count is compared exactly, so the frames before the data arrived must not have built a
    // mesh either.
    QCOMPARE(record->geometry->meshUpdates(), 1);
    QByteArray expected;
    // The column count comes first here, while grid() takes rows first: 3 rows of 4 columns become
    // (4, 3).
    SurfaceMesh::triangles(4, 3, expected);
    const QByteArray triangles = record->geometry->indexData();
    QCOMPARE(triangles, expected);
    // The line mesh is made only while wireframe alone is drawn.
    QVERIFY(record->gridGeometry->indexData().isEmpty());
    m_series->setDrawMode(DrawFlag::DrawWireframe);
    QVERIFY(m_window->waitForFrames(2));
    const QByteArray lines = record->gridGeometry->indexData();
    // Each of the 3 rows has 3 segments along it and each of the 2 gaps between rows has 4 across
    // it: 9 + 8 = 17 segments of two indices, 34 in all. Diagonals would make the number larger.
    QCOMPARE(indicesOf(lines).size(), qsizetype(2 * (3 * 3 + 2 * 4)));
    const QByteArray vertices = record->geometry->vertexData();
    // Lines and triangles use the same vertices, so the lines cannot drift off the surface when
    // values change.
    QCOMPARE(record->gridGeometry->vertexData(), vertices);

    // New values: the topology stays as it is, the vertices change.
    for (int i = 0; i < 5; ++i)
        proxy->setItem(1, 2, QSurfaceDataItem(2.0f, 10.0f + float(i), 1.0f));
    // The five edits above fall between two waits, and the item moves from height 5 to 14 at last.
    QVERIFY(m_window->waitForFrames(2));
    QCOMPARE(record->geometry->meshUpdates(), 1);
    QCOMPARE(record->geometry->indexData(), triangles);
    QCOMPARE(record->gridGeometry->indexData(), lines);
    // Guards the checks around it: without changed vertices, an unchanged topology would prove
    // nothing.
    QVERIFY(record->geometry->vertexData() != vertices);
    QCOMPARE(record->gridGeometry->vertexData(), record->geometry->vertexData());
    // A whole new array of the same 3 by 4 size counts as new values too, not as a new mesh.
    proxy->resetArray(grid(3, 4, Flat));
    QVERIFY(m_window->waitForFrames(2));
    QCOMPARE(record->geometry->meshUpdates(), 1);
    m_series->setDrawMode(DrawFlag::DrawSurface);
    QVERIFY(m_window->waitForFrames(2));
    // Leaving wireframe mode must give up both the indices and the vertices of the line mesh, not
    // merely hide it.
    QVERIFY(record->gridGeometry->indexData().isEmpty());
    QVERIFY(record->gridGeometry->vertexData().isEmpty());

    // Another size: a new topology; x falling instead of rising keeps it.
    proxy->resetArray(grid(5, 4, Flat));
    QVERIFY(m_window->waitForFrames(2));
    QCOMPARE(record->geometry->meshUpdates(), 2);
    SurfaceMesh::triangles(4, 5, expected);
    QCOMPARE(record->geometry->indexData(), expected);
    // x now runs from 10 down to 7 along a row. The size is still 5 by 4, so the index data has to
    // stay byte for byte the same, and the direction must be dealt with elsewhere.
    QSurfaceDataArray falling = grid(5, 4, Flat);
    for (QSurfaceDataRow &row : falling) {
        for (QSurfaceDataItem &item : row)
            item.setX(10.0f - item.x());
    }
    proxy->resetArray(falling);
    QVERIFY(m_window->waitForFrames(2));
    QCOMPARE(record->geometry->meshUpdates(), 2);
    QCOMPARE(record->geometry->indexData(), expected);
}

// Ranges smaller than the data show how a vertex is chosen: items within the ranges keep their own
// position, the others collapse onto the nearest item that is inside.
void tst_SurfaceGraph::verticesHoldTheSampledPositions()
{
    QVERIFY(show(document("")));
    // The grid below spans x 0 to 4 and z 0 to 3, so these ranges cut off a column on either side
    // and the last row.
    m_graph->axisX()->setRange(1.0f, 3.0f);
    m_graph->axisZ()->setRange(0.0f, 2.0f);
    m_series->dataProxy()->resetArray(grid(4, 5, Slope));
    QVERIFY(m_window->waitForFrames(2));
    SurfaceModel *record = model();
    // Columns 1 to 3 and rows 0 to 2 lie in the ranges.
    QCOMPARE(record->sampleSpace, QRect(1, 0, 3, 3));
    // A vertex per item of the grid, at its grid index; the one picking
    // searches is the one drawn.
    const QByteArray data = record->geometry->vertexData();
    // The buffer holds the full 4 by 5 grid, not just the 3 by 3 sampled part. This keeps a
    // vertex's index tied to its place in the data.
    QCOMPARE(data.size(), qsizetype(20 * sizeof(SurfaceVertex)));
    QCOMPARE(record->vertices, data);
    const auto *vertices = reinterpret_cast<const SurfaceVertex *>(data.constData());
    const SurfaceMapping mapping = m_d->mapping();
    for (int i = 0; i < 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            // Vertices lie row after row, 5 to a row: row 1, column 2 is index 7 and carries the
            // data position (2, 5, 1).
            const SurfaceVertex &vertex = vertices[i * 5 + j];
            QCOMPARE(vertex.position,
                     mapping.map(QVector3D(float(j), float(i + 2 * j), float(i))));
            QCOMPARE(vertex.coordinate, QVector2D(float(j), float(i)));
        }
    }
    // Outside the sample space the nearest sampled vertex: column 0 repeats
    // column 1, column 4 column 3, row 3 row 2.
    for (int i = 0; i < 4; ++i) {
        // Row 3 lies at z = 3, beyond the range, and so is compared with row 2; the other rows are
        // compared with themselves.
        const int row = qMin(i, 2);
        QCOMPARE(vertices[i * 5].position, vertices[row * 5 + 1].position);
        QCOMPARE(vertices[i * 5 + 4].position, vertices[row * 5 + 3].position);
        QCOMPARE(vertices[i * 5 + 2].position, vertices[row * 5 + 2].position);
    }
    // The normals: y = z + 2x rises to +x and +z (to -z in the scene): the
    // normal leans back against both and up.
    const QVector3D a = vertices[1].position;
    // Index 1 is the first sampled vertex (row 0, column 1), index 2 its neighbour in the next
    // column and index 6 the one in the next row.
    const QVector3D across = vertices[2].position - a;
    const QVector3D along = vertices[6].position - a;
    // The order of the operands decides the side the normal points to. With across along +x and
    // along towards -z, the product points up; swapped, it would point down.
    const QVector3D expected = QVector3D::crossProduct(across, along).normalized();
    QVERIFY(expected.y() > 0.0f);
    QVERIFY((vertices[1].normal - expected).length() < 1e-5f);
    QVERIFY(vertices[1].normal.x() < 0.0f && vertices[1].normal.z() > 0.0f);
    // The corners of the range lie on the box.
    const QVector3D scale = m_d->scaleWithBackground;
    // The lowest x of the range maps to the box's negative x side, while in the next check the
    // highest z maps to its negative z side: the scene's z runs against the data's.
    QCOMPARE(vertices[1].position.x(), -scale.x());
    QCOMPARE(vertices[2 * 5 + 3].position.z(), -scale.z());
    // The material is told the size of the whole grid, columns first, and not that of the sampled
    // part.
    QCOMPARE(record->customMaterial->property("vertCount").value<QVector2D>(), QVector2D(5, 4));
}

void tst_SurfaceGraph::normalsFaceUpWhicheverWayTheGridRuns_data()
{
    // Turning one direction round mirrors the grid and with it the winding of its triangles;
    // turning both restores it. The rows therefore cover the single flips as well as the double
    // one, and the polar layout apart.
    QTest::addColumn<bool>("fallingX");
    QTest::addColumn<bool>("fallingZ");
    QTest::addColumn<bool>("polar");
    QTest::newRow("x and z rising") << false << false << false;
    QTest::newRow("x falling") << true << false << false;
    QTest::newRow("z falling") << false << true << false;
    QTest::newRow("x and z falling") << true << true << false;
    QTest::newRow("polar") << false << false << true;
    QTest::newRow("polar, x falling") << true << false << true;
}

// A flat grid's normals point straight up, whichever way its x and z run.
void tst_SurfaceGraph::normalsFaceUpWhicheverWayTheGridRuns()
{
    QFETCH(bool, fallingX);
    QFETCH(bool, fallingZ);
    QFETCH(bool, polar);
    QVERIFY(show(document("", polar ? "polar: true" : "")));
    QSurfaceDataArray array = grid(4, 5, Flat);
    for (QSurfaceDataRow &row : array) {
        for (QSurfaceDataItem &item : row) {
            // Subtracting from the largest value mirrors the grid within the same extent: x 0 to 4
            // becomes 4 to 0.
            if (fallingX)
                item.setX(4.0f - item.x());
            if (fallingZ)
                item.setZ(3.0f - item.z());
            // Away from the centre, where a polar grid's row 0 meets.
            item.setZ(item.z() + 1.0f);
        }
    }
    // z covers 1 to 4 after the shift, in either direction.
    m_series->dataProxy()->resetArray(array);
    QVERIFY(m_window->waitForFrames(2));
    SurfaceModel *record = model();
    // Checked before the loop, which reads 20 vertices through a raw pointer and would run past a
    // shorter buffer.
    QCOMPARE(record->vertices.size(), qsizetype(20 * sizeof(SurfaceVertex)));
    for (int k = 0; k < 20; ++k) {
        const QVector3D normal = record->vertexData()[k].normal;
        // The message names the vertex as well as its normal; from k, the row is k / 5 and the
        // column k % 5.
        QVERIFY2((normal - QVector3D(0, 1, 0)).length() < 1e-5f,
                 qPrintable(QStringLiteral("%1: %2 %3 %4")
                                    .arg(k)
                                    .arg(normal.x())
                                    .arg(normal.y())
                                    .arg(normal.z())));
    }
}

void tst_SurfaceGraph::meshStopsAtItsLimit()
{
    QVERIFY(show(document("")));
    // Only the columns exceed the limit: 5000 are cut to 4096, while the 10 rows must come through
    // unchanged.
    m_series->dataProxy()->resetArray(grid(10, 5000, Flat));
    QVERIFY(m_window->waitForFrames(2));
    SurfaceModel *record = model();
    QCOMPARE(record->columnCount, qsizetype(4096));
    QCOMPARE(record->rowCount, qsizetype(10));
    // The sample space has to be cut as well, or it would name columns that have no vertex.
    QCOMPARE(record->sampleSpace.width(), 4096);
    // The buffer is sized by the limited counts, 4096 * 10 vertices rather than 5000 * 10.
    QCOMPARE(record->geometry->vertexData().size(), qsizetype(4096 * 10 * sizeof(SurfaceVertex)));
}

void tst_SurfaceGraph::fallingXFlipsTheTextureCoordinates()
{
    QVERIFY(show(document("")));
    // After the loop x runs 2, 1, 0 along a row while z still rises, so one flag must be set and
    // the other must not.
    QSurfaceDataArray falling = grid(3, 3, Slope);
    for (QSurfaceDataRow &row : falling) {
        for (QSurfaceDataItem &item : row)
            item.setX(2.0f - item.x());
    }
    m_series->dataProxy()->resetArray(falling);
    QVERIFY(m_window->waitForFrames(2));
    SurfaceModel *record = model();
    QVERIFY(!record->ascendingX);
    QVERIFY(record->ascendingZ);
    // Both flags are checked, since a flip applied to the wrong direction, or to both, would also
    // change the picture.
    QCOMPARE(record->customMaterial->property("flipU").toBool(), true);
    QCOMPARE(record->customMaterial->property("flipV").toBool(), false);
    // The vertices carry their grid coordinates; the shader turns them.
    const auto *vertices =
            reinterpret_cast<const SurfaceVertex *>(record->geometry->vertexData().constData());
    QCOMPARE(vertices[0].coordinate, QVector2D(0.0f, 0.0f));
    QCOMPARE(vertices[1].coordinate, QVector2D(1.0f, 0.0f));
    // Row 2, column 2 of a 3 by 3 grid is index 2 * 3 + 2 = 8.
    QCOMPARE(vertices[8].coordinate, QVector2D(2.0f, 2.0f));
    // Grid column 0 holds the largest x, so its vertex lies at x = 2. Only the x component is
    // compared, so the zeros given for y and z do not matter.
    QCOMPARE(vertices[0].position.x(), m_d->mapping().map(QVector3D(2, 0, 0)).x());
}

void tst_SurfaceGraph::axesFitTheData_data()
{
    QTest::addColumn<QSurfaceDataArray>("array");
    // Six numbers to a row: minimum and maximum of x, then of y, then of z.
    QTest::addColumn<QList<float>>("expected");
    QTest::newRow("the grid's extent") << grid(3, 5, Slope)
                                       << QList<float>{ 0, 4, 0, 10, 0, 2 };
    // x all at 5: widened by a twentieth of z's span.
    QSurfaceDataArray column;
    // z spans 0 to 10, and a twentieth of that is 0.5, which turns the single x of 5 into 4.5 to
    // 5.5.
    for (int i = 0; i <= 10; ++i)
        column.append({ QSurfaceDataItem(5.0f, float(i), float(i)),
                        QSurfaceDataItem(5.0f, float(i), float(i)) });
    QTest::newRow("one x") << column << QList<float>{ 4.5f, 5.5f, 0, 10, 0, 10 };
    QTest::newRow("one height: widened by 1") << grid(3, 3, [](int, int) { return 7.0f; })
                                              << QList<float>{ 0, 2, 6, 8, 0, 2 };
    // With no extent in any direction there is no other span to scale by, so each axis gets 1 on
    // either side of its value.
    QTest::newRow("a single point") << QSurfaceDataArray{ { QSurfaceDataItem(1, 2, 3) } }
                                    << QList<float>{ 0, 2, 1, 3, 2, 4 };
    // Falling along a row or down a column: the same extent.
    QSurfaceDataArray falling = grid(3, 5, Slope);
    for (QSurfaceDataRow &row : falling) {
        for (QSurfaceDataItem &item : row) {
            // x 0 to 4 turns into 14 down to 10, and z 0 to 2 into 0 down to -2. The heights stay
            // in place, so the y range is still 0 to 10.
            item.setX(14.0f - item.x());
            item.setZ(-item.z());
        }
    }
    QTest::newRow("x and z falling") << falling << QList<float>{ 10, 14, 0, 10, -2, 0 };
}

void tst_SurfaceGraph::axesFitTheData()
{
    QFETCH(QSurfaceDataArray, array);
    QFETCH(QList<float>, expected);
    QVERIFY(show(document("")));
    m_series->dataProxy()->resetArray(array);
    // No frame is waited for: the ranges must be right as soon as they are read after the reset.
    const QValue3DAxis *axes[] = { m_graph->axisX(), m_graph->axisY(), m_graph->axisZ() };
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(axes[i]->min(), expected.at(2 * i));
        QCOMPARE(axes[i]->max(), expected.at(2 * i + 1));
    }

    // A second series widens the ranges; hidden, it does not count.
    auto *other = new QSurface3DSeries;
    m_graph->addSeries(other);
    other->dataProxy()->resetArray(grid(2, 2, [](int, int) { return 100.0f; }));
    QCOMPARE(m_graph->axisY()->max(), 100.0f);
    // Element 3 of expected is the y maximum, so hiding the series has to bring back the range of
    // the first series alone.
    other->setVisible(false);
    QCOMPARE(m_graph->axisY()->max(), expected.at(3));
    // Many edits in one turn fit the axes once they are done.
    other->setVisible(true);
    // The last edit writes 200 + 49 = 249 and the other three items stay at 100. A maximum from
    // any earlier edit would show as a smaller number.
    for (int i = 0; i < 50; ++i)
        other->dataProxy()->setItem(0, 0, QSurfaceDataItem(0, 200.0f + float(i), 0));
    QVERIFY(m_window->waitForFrames(1));
    QCOMPARE(m_graph->axisY()->max(), 249.0f);
}

void tst_SurfaceGraph::emptiedSeriesDrawsNothing()
{
    QVERIFY(show(document("")));
    m_series->dataProxy()->resetArray(grid(4, 4, Flat));
    QVERIFY(m_window->waitForFrames(2));
    // Shown to be visible and red first, so that the opposite checks after the reset cannot pass
    // by accident.
    QVERIFY(model()->model->visible());
    const QPointF centre(200, 200);
    QVERIFY(dominated(PlotaraTest::pixelColor(grab(), centre), 0));
    m_series->dataProxy()->resetArray();
    QVERIFY(m_window->waitForFrames(2));
    // The record of an emptied series is still there, as the series is still in the graph; only
    // its model is hidden.
    QVERIFY(!model()->model->visible());
    QVERIFY(!dominated(PlotaraTest::pixelColor(grab(), centre), 0));
}

// In polar mode x becomes the angle and z the distance from the centre. The explicit ranges make
// both fractions easy to follow: 8 steps round the circle and 4 steps outwards.
void tst_SurfaceGraph::polarSurfaceLiesOnTheDisc()
{
    QVERIFY(show(document("", "polar: true")));
    m_series->dataProxy()->resetArray(grid(5, 9, Slope));
    m_graph->axisX()->setRange(0.0f, 8.0f);
    m_graph->axisZ()->setRange(0.0f, 4.0f);
    QVERIFY(m_window->waitForFrames(2));
    const QByteArray data = model()->vertices;
    QCOMPARE(data.size(), qsizetype(45 * sizeof(SurfaceVertex)));
    const auto *vertices = reinterpret_cast<const SurfaceVertex *>(data.constData());
    const float radius = m_d->scaleWithBackground.z();
    for (int k = 0; k < 45; ++k) {
        const SurfaceVertex &vertex = vertices[k];
        // Column j at angle j / 8 of the circle, row i at radius i / 4.
        const float expected = radius * vertex.coordinate.y() / 4.0f;
        const float actual = QVector2D(vertex.position.x(), vertex.position.z()).length();
        QVERIFY2(qAbs(actual - expected) < 1e-4f, qPrintable(QString::number(actual)));
    }
    // Column 2 is a quarter round: on +x.
    const QVector3D quarter = vertices[4 * 9 + 2].position;
    QVERIFY(qAbs(quarter.z()) < 1e-4f && quarter.x() > 0.0f);
}

void tst_SurfaceGraph::selectedPointIsColumnAndRow()
{
    QVERIFY(show(document("")));
    // Ten rows but only three columns, so a point read the wrong way round is found out: (2, 5) is
    // valid only as column 2, row 5.
    m_series->dataProxy()->resetArray(grid(10, 3, Slope));
    QSignalSpy changed(m_series, &QSurface3DSeries::selectedPointChanged);
    m_series->setSelectedPoint(QPoint(2, 5));
    QCOMPARE(m_series->selectedPoint(), QPoint(2, 5));
    QCOMPARE(m_graph->selectedSeries(), m_series);
    QCOMPARE(changed.count(), 1);
    // Column 5 does not exist: nothing is selected.
    m_series->setSelectedPoint(QPoint(5, 2));
    QCOMPARE(m_series->selectedPoint(), QPoint(-1, -1));
    QCOMPARE(m_graph->selectedSeries(), nullptr);
    // This series is merely a child object of the graph. It was never added with addSeries() and
    // given no data, so it must not become the selected one.
    m_graph->setSelectedPoint(QPoint(1, 1), new QSurface3DSeries(m_graph), false);
    QCOMPARE(m_graph->selectedSeries(), nullptr);
    // Row 9 is the last valid one, which checks the upper bound from the inside.
    m_series->setSelectedPoint(QPoint(0, 9));
    m_graph->clearSelection();
    QCOMPARE(m_series->selectedPoint(), QPoint(-1, -1));
}

void tst_SurfaceGraph::selectingInOneSeriesDeselectsTheOthers()
{
    QVERIFY(show(document("")));
    m_series->dataProxy()->resetArray(grid(3, 3, Slope));
    auto *other = new QSurface3DSeries;
    m_graph->addSeries(other);
    other->dataProxy()->resetArray(grid(3, 3, Flat));
    m_series->setSelectedPoint(QPoint(1, 1));
    // The spies are made after the first selection, so they count only what the switch to the
    // other series causes.
    QSignalSpy firstChanged(m_series, &QSurface3DSeries::selectedPointChanged);
    QSignalSpy graphChanged(m_graph, &QQuickGraphsSurface::selectedSeriesChanged);
    other->setSelectedPoint(QPoint(2, 0));
    QCOMPARE(m_series->selectedPoint(), QPoint(-1, -1));
    QCOMPARE(firstChanged.count(), 1);
    QCOMPARE(other->selectedPoint(), QPoint(2, 0));
    // The switch is announced once, with the new series; a signal for an interim state without a
    // selected series would make this 2.
    QCOMPARE(graphChanged.count(), 1);
    QCOMPARE(graphChanged.first().first().value<QSurface3DSeries *>(), other);
    // Another point of the same series: no new selected series.
    other->setSelectedPoint(QPoint(1, 0));
    // The count still includes the switch above, so 1 means that no further signal came.
    QCOMPARE(graphChanged.count(), 1);
}

void tst_SurfaceGraph::selectionModesNeedSliceWithRowOrColumn_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("warning");
    // ignoreMessage() compares the whole text, so these strings must match the graph's output
    // character for character.
    const QByteArray unsupported = "Unsupported selection mode.";
    const QByteArray oneOf = "Must specify one of either row or column selection modein "
                             "conjunction with slicing mode.";
    QTest::newRow("row") << int(SelectionFlag::Row) << unsupported;
    QTest::newRow("item and column") << int(SelectionFlag::ItemAndColumn) << unsupported;
    QTest::newRow("slice alone") << int(SelectionFlag::Slice) << oneOf;
    QTest::newRow("slice, row and column")
            << int(SelectionFlag::Slice | SelectionFlag::RowAndColumn) << oneOf;
    QTest::newRow("row with slice") << int(SelectionFlag::Slice | SelectionFlag::ItemAndRow)
                                    << QByteArray();
    QTest::newRow("none") << int(SelectionFlag::None) << QByteArray();
    QTest::newRow("item of every series") << int(SelectionFlag::Item | SelectionFlag::MultiSeries)
                                          << QByteArray();
}

void tst_SurfaceGraph::selectionModesNeedSliceWithRowOrColumn()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, warning);
    QVERIFY(show(document("")));
    // The data column holds plain integers, which are turned back into flags here.
    const auto flags = QGraphs3D::SelectionFlags::fromInt(mode);
    // This does more than silence the output: Qt Test fails the test if the announced message
    // never arrives. It must be set up before the call that warns.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
    m_graph->setSelectionMode(flags);
    // A refused mode leaves the graph with Item, not with part of the flags that were asked for.
    QCOMPARE(m_graph->selectionMode(),
             warning.isEmpty() ? flags : QGraphs3D::SelectionFlags(SelectionFlag::Item));
}

// The selection belongs to the item and not to the row number: rows inserted or removed before it
// shift the point, later ones do not, and removing its own row clears it.
void tst_SurfaceGraph::selectionFollowsRowEdits()
{
    QVERIFY(show(document("")));
    QSurfaceDataProxy *proxy = m_series->dataProxy();
    proxy->resetArray(grid(6, 3, Slope));
    m_series->setSelectedPoint(QPoint(1, 3));
    // Two rows go in before row 3, which makes it row 5. The next insertion, at row 7, lies behind
    // it and changes nothing.
    proxy->insertRows(1, grid(2, 3, Flat));
    QCOMPARE(m_series->selectedPoint(), QPoint(1, 5));
    proxy->insertRows(7, grid(1, 3, Flat));
    QCOMPARE(m_series->selectedPoint(), QPoint(1, 5));
    // Rows 0 and 1 go, and row 5 becomes row 3 again.
    proxy->removeRows(0, 2);
    QCOMPARE(m_series->selectedPoint(), QPoint(1, 3));
    // Removes rows 2, 3 and 4, the selected row 3 among them.
    proxy->removeRows(2, 3);
    QCOMPARE(m_series->selectedPoint(), QPoint(-1, -1));
    // A reset that no longer holds the point drops it.
    m_series->setSelectedPoint(QPoint(2, 2));
    proxy->resetArray(grid(2, 2, Flat));
    QCOMPARE(m_series->selectedPoint(), QPoint(-1, -1));
}

void tst_SurfaceGraph::selectionThroughTheSeriesPlacesThePointer()
{
    QVERIFY(show(document("")));
    m_series->dataProxy()->resetArray(grid(5, 5, Slope));
    QVERIFY(m_window->waitForFrames(2));
    // Without a selection the pointer has no positions, so the one found below comes from the
    // selection.
    QVERIFY(m_d->pointer->positions().isEmpty());
    m_series->setSelectedPoint(QPoint(3, 1));
    QVERIFY(m_window->waitForFrames(2));
    // Column 3, row 1 has the height 1 + 2 * 3 = 7. Selected points are (column, row), while the
    // mapped value is (x, height, z).
    QCOMPARE(m_d->pointer->positions(), QList<QVector3D>{ m_d->mapping().map(QVector3D(3, 7, 1)) });
    QVERIFY(m_d->itemLabel->isVisible());
    QCOMPARE(m_d->itemLabel->property("labelText").toString(), m_series->itemLabel());
    QVERIFY(!m_series->itemLabel().isEmpty());
    // With MultiSeries every series shows its point where the selection is.
    auto *other = new QSurface3DSeries;
    m_graph->addSeries(other);
    other->dataProxy()->resetArray(grid(5, 5, Flat));
    m_graph->setSelectionMode(SelectionFlag::Item | SelectionFlag::MultiSeries);
    QVERIFY(m_window->waitForFrames(2));
    QCOMPARE(m_d->pointer->positions().size(), qsizetype(2));
    // The second series marks the same column and row at its own height, 0 instead of 7.
    QVERIFY(m_d->pointer->positions().contains(m_d->mapping().map(QVector3D(3, 0, 1))));
    m_graph->clearSelection();
    QVERIFY(m_window->waitForFrames(2));
    QVERIFY(m_d->pointer->positions().isEmpty());
    QVERIFY(!m_d->itemLabel->isVisible());
}

void tst_SurfaceGraph::removedSeriesTakesItsSelectionAndModels()
{
    QVERIFY(show(document("")));
    m_series->dataProxy()->resetArray(grid(3, 3, Slope));
    QVERIFY(m_window->waitForFrames(2));
    // QPointer turns null when its object is destroyed, which lets the test watch the deletion
    // without touching freed memory.
    QPointer<QQuick3DModel> surface = model()->model;
    QPointer<QQuick3DModel> wireframe = model()->gridModel;
    m_series->setSelectedPoint(QPoint(1, 1));
    QSignalSpy selected(m_graph, &QQuickGraphsSurface::selectedSeriesChanged);
    m_graph->removeSeries(m_series);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(m_graph->selectedSeries(), nullptr);
    QVERIFY(m_d->models.empty());
    // The removed series remains a child of the graph and is not deleted, so m_series stays valid
    // and can be added again below.
    QCOMPARE(m_series->parent(), m_graph);
    // Polled, because the models may be destroyed in a later turn of the event loop than the
    // record that held them.
    QTRY_VERIFY(surface.isNull() && wireframe.isNull());
    // Back in the graph, it shows again.
    m_graph->addSeries(m_series);
    QVERIFY(m_window->waitForFrames(2));
    QVERIFY(model() && model()->model->visible());
    // Deleted behind the graph's back: its record goes with it.
    delete m_series;
    // Cleared at once, so nothing later in the test can reach the deleted series. The record must
    // already be gone, with no frame in between.
    m_series = nullptr;
    QVERIFY(m_d->models.empty());
    // Frames drawn after the deletion would bring out any use of the deleted series while
    // rendering.
    QVERIFY(m_window->waitForFrames(2));
}

void tst_SurfaceGraph::flatSurfaceShowsItsColourAtTheCentre_data()
{
    QTest::addColumn<QByteArray>("style");
    QTest::addColumn<int>("channel");
    QTest::newRow("uniform") << QByteArray() << 0;
    // A surface with no height at all takes the gradient's middle colour.
    QTest::newRow("object gradient")
            << QByteArray("colorStyle: GraphsTheme.ColorStyle.ObjectGradient\n"
                          "baseGradient: Gradient { GradientStop { position: 0.4; color: 'red' }\n"
                          "    GradientStop { position: 0.45; color: 'lime' }\n"
                          "    GradientStop { position: 0.55; color: 'lime' }\n"
                          "    GradientStop { position: 0.6; color: 'blue' } }")
            << 1;
}

void tst_SurfaceGraph::flatSurfaceShowsItsColourAtTheCentre()
{
    QFETCH(QByteArray, style);
    QFETCH(int, channel);
    QVERIFY(show(document(style)));
    const QImage before = grab();
    // The empty graph must not show the colour already, or the check after the reset would prove
    // nothing.
    QVERIFY(!dominated(PlotaraTest::pixelColor(before, QPointF(200, 200)), channel));
    m_series->dataProxy()->resetArray(grid(5, 5, Flat));
    QVERIFY(m_window->waitForFrames(2));
    const QImage image = grab();
    const QColor centre = PlotaraTest::pixelColor(image, QPointF(200, 200));
    QVERIFY2(dominated(centre, channel), PlotaraTest::colorName(centre).constData());
    // The surface covers the box's floor and nothing beyond it.
    QVERIFY(PlotaraTest::coverage(image, QRectF(150, 150, 100, 100), centre, 8) > 99.0);
    QVERIFY(!dominated(PlotaraTest::pixelColor(image, QPointF(5, 5)), channel));
}

void tst_SurfaceGraph::wireframeTogglesTheLines()
{
    QVERIFY(show(document("wireframeColor: 'white'")));
    m_series->dataProxy()->resetArray(grid(9, 9, Flat));
    QVERIFY(m_window->waitForFrames(2));
    // A square round the centre, kept away from the surface's edges.
    const QRectF inside(120, 120, 160, 160);
    // The tolerance of 40 lets in lines that are not pure white on the screen.
    const auto whitePixels = [&](const QImage &image) {
        return PlotaraTest::coverage(image, inside, Qt::white, 40);
    };
    const QImage plain = grab();
    QCOMPARE(whitePixels(plain), 0.0);
    m_series->setDrawMode(DrawFlag::DrawSurfaceAndWireframe);
    QVERIFY(m_window->waitForFrames(2));
    const QImage lined = grab();
    // The lines are thin, so a small share of white is enough; what counts is the difference from
    // the exact 0 of the plain surface.
    QVERIFY2(whitePixels(lined) > 2.0, qPrintable(QString::number(whitePixels(lined))));
    // The lines alone: no surface colour left between them.
    m_series->setDrawMode(DrawFlag::DrawWireframe);
    QVERIFY(m_window->waitForFrames(2));
    const QImage wire = grab();
    QVERIFY(whitePixels(wire) > 2.0);
    // The colour to look for is sampled from the plain image, as it depends on the lighting and is
    // not exactly the base colour.
    QCOMPARE(PlotaraTest::coverage(wire, inside, PlotaraTest::pixelColor(plain, QPointF(200, 200)),
                                   20),
             0.0);
    m_series->setDrawMode(DrawFlag::DrawSurface);
    QVERIFY(m_window->waitForFrames(2));
    // Going through both wireframe modes and back must restore the first picture, with no line or
    // lost surface left over.
    QCOMPARE(PlotaraTest::differingPixels(grab(), plain, 2), 0);
}

void tst_SurfaceGraph::rangeGradientColoursLowAndHighPartsDifferently()
{
    // Seen from the front: the left half low, the right half high.
    QVERIFY(show(document("colorStyle: GraphsTheme.ColorStyle.RangeGradient\n"
                          "baseGradient: Gradient { GradientStop { position: 0; color: 'lime' }\n"
                          "    GradientStop { position: 1; color: 'red' } }",
                          "cameraPreset: Graphs3D.CameraPreset.Front\n"
                          "axisY: Value3DAxis { min: 0; max: 10 }")));
    // The y axis is fixed at 0 to 10, so heights 1 and 9 stand at 0.1 and 0.9 of the range: nearly
    // lime and nearly red.
    m_series->dataProxy()->resetArray(
            grid(4, 10, [](int, int column) { return column < 5 ? 1.0f : 9.0f; }));
    QVERIFY(m_window->waitForFrames(2));
    const QImage image = grab();
    // Columns 2 and 7 are well away from the step between columns 4 and 5, where the colours
    // blend.
    const QPointF low = project(QVector3D(2, 1, 0));
    const QPointF high = project(QVector3D(7, 9, 0));
    // Just above the front edge: the top of each half.
    const QColor lowColor = PlotaraTest::pixelColor(image, low + QPointF(0, -3));
    const QColor highColor = PlotaraTest::pixelColor(image, high + QPointF(0, -3));
    QVERIFY2(dominated(lowColor, 1), PlotaraTest::colorName(lowColor).constData());
    QVERIFY2(dominated(highColor, 0), PlotaraTest::colorName(highColor).constData());
}

void tst_SurfaceGraph::heightMapGivesTheSurfaceItsImageHeights()
{
    // A map dark on the left and bright on the right, coloured by height
    // and seen from above: low (green) on the left, high (red) on the right.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("map.png"));
    QImage map(20, 8, QImage::Format_Grayscale8);
    for (int x = 0; x < map.width(); ++x) {
        for (int y = 0; y < map.height(); ++y)
            map.setPixel(x, y, x < 10 ? qRgb(25, 25, 25) : qRgb(230, 230, 230));
    }
    // A failed save stops the test here, rather than as a puzzling timeout in the wait for the
    // rows.
    QVERIFY(map.save(file));
    QVERIFY(show(document("colorStyle: GraphsTheme.ColorStyle.RangeGradient\n"
                          "baseGradient: Gradient { GradientStop { position: 0; color: 'lime' }\n"
                          "    GradientStop { position: 1; color: 'red' } }\n"
                          "HeightMapSurfaceDataProxy { heightMapFile: '"
                                  + file.toUtf8() + "' }",
                          "axisY: Value3DAxis { min: 0; max: 255 }")));
    // Polled, so the test does not depend on when the proxy reads the file. Eight rows are the
    // eight lines of the map.
    QTRY_COMPARE(m_series->dataProxy()->rowCount(), qsizetype(8));
    QVERIFY(m_window->waitForFrames(2));
    // The grid's rows are the map's lines, bottom first; its heights the
    // grey values.
    const QSurfaceDataArray &array = m_series->dataArray();
    QCOMPARE(array.first().first().y(), 25.0f);
    // Pixel column 15 lies in the bright half, which starts at 10, so its grey value of 230 comes
    // back as the height.
    QCOMPARE(array.last().at(15).y(), 230.0f);
    const QImage image = grab();
    // On the fixed axis of 0 to 255, height 25 stands at about a tenth and 230 at about nine
    // tenths, close to the two ends of the gradient. The x values 2.5 and 7.5 have to fall in the
    // dark and the bright half.
    const QColor low = PlotaraTest::pixelColor(image, project(QVector3D(2.5f, 25, 5)));
    const QColor high = PlotaraTest::pixelColor(image, project(QVector3D(7.5f, 230, 5)));
    QVERIFY2(dominated(low, 1), PlotaraTest::colorName(low).constData());
    QVERIFY2(dominated(high, 0), PlotaraTest::colorName(high).constData());
}

void tst_SurfaceGraph::textureColoursTheSurface()
{
    QVERIFY(show(document("")));
    m_series->dataProxy()->resetArray(grid(5, 5, Flat));
    QImage image(8, 8, QImage::Format_RGB32);
    // Blue is neither the series' base colour nor the background, so it can only come from the
    // texture.
    image.fill(QColor(0, 0, 255));
    m_series->setTexture(image);
    QVERIFY(m_window->waitForFrames(2));
    QVERIFY(dominated(PlotaraTest::pixelColor(grab(), QPointF(200, 200)), 2));
    // A null image takes the texture away, and the uniform red of the series has to return.
    m_series->setTexture(QImage());
    QVERIFY(m_window->waitForFrames(2));
    QVERIFY(dominated(PlotaraTest::pixelColor(grab(), QPointF(200, 200)), 0));
}

void tst_SurfaceGraph::flippedGridPutsTheLabelsOnTop()
{
    // The camera looks from the side in perspective here; both settings replace defaults of
    // document().
    QVERIFY(show(document("", "cameraPreset: Graphs3D.CameraPreset.IsometricLeft\n"
                              "orthoProjection: false")));
    m_series->dataProxy()->resetArray(grid(3, 3, Slope));
    QVERIFY(m_window->waitForFrames(2));
    // Looks the label up again at each call, as a new layout may replace the node. A missing node
    // gives 0, which fails the checks for below and above zero alike.
    const auto xLabelHeight = [this] {
        auto *node = qobject_cast<QQuick3DNode *>(m_d->repeaters[0]->objectAt(0));
        return node ? node->y() : 0.0f;
    };
    QVERIFY(xLabelHeight() < 0.0f);
    QSignalSpy flipped(m_graph, &QQuickGraphsSurface::flipHorizontalGridChanged);
    m_graph->setFlipHorizontalGrid(true);
    // The signal must come from the setter itself, before a frame is drawn; the labels are looked
    // at only after the wait.
    QCOMPARE(flipped.count(), 1);
    QVERIFY(m_window->waitForFrames(2));
    QVERIFY(xLabelHeight() > 0.0f);
    QCOMPARE(m_graph->horizontalFlipFactor(), -1);
    // Labels laid out again (a new range) stay on top.
    m_graph->axisX()->setRange(0.0f, 5.0f);
    QVERIFY(m_window->waitForFrames(2));
    QVERIFY(xLabelHeight() > 0.0f);
    m_graph->setFlipHorizontalGrid(false);
    QVERIFY(m_window->waitForFrames(2));
    QVERIFY(xLabelHeight() < 0.0f);
}

void tst_SurfaceGraph::tapSelectsTheNearestVertex()
{
    QVERIFY(show(document("")));
    m_series->dataProxy()->resetArray(grid(5, 5, Slope));
    QVERIFY(m_window->waitForFrames(2));
    QSignalSpy changed(m_series, &QSurface3DSeries::selectedPointChanged);
    // A little off the vertex of column 3, row 1, nearer it than any other.
    const QPointF vertex = project(QVector3D(3, 7, 1));
    const QPointF next = project(QVector3D(4, 9, 1));
    // 0.3 of the way to the next column is still under the halfway point, so column 3 must win. An
    // exact hit would not show that the nearest vertex is looked for.
    PlotaraTest::mouseClick(m_graph, vertex + (next - vertex) * 0.3);
    QVERIFY(m_window->waitForFrames(1));
    QCOMPARE(m_series->selectedPoint(), QPoint(3, 1));
    // One tap makes one change, with no cleared state announced in between.
    QCOMPARE(changed.count(), 1);
    QVERIFY(m_window->waitForFrames(2));
    // The pointer stands on the vertex itself and not where the tap landed.
    QCOMPARE(m_d->pointer->positions(), QList<QVector3D>{ m_d->mapping().map(QVector3D(3, 7, 1)) });
}

void tst_SurfaceGraph::tapRightAfterADataChangeSelectsInTheNextFrame()
{
    // A fixed y axis keeps the height range out of play, so only the z values differ between the
    // old and the new data.
    QVERIFY(show(document("", "axisY: Value3DAxis { min: 0; max: 20 }")));
    m_series->dataProxy()->resetArray(grid(5, 5, Slope));
    QVERIFY(m_window->waitForFrames(2));
    // The surface is moved one row towards the back; the tap lands where
    // row 2 now lies and row 1 lay before.
    QSurfaceDataArray moved = grid(5, 5, Slope);
    for (QSurfaceDataRow &row : moved) {
        for (QSurfaceDataItem &item : row)
            item.setZ(item.z() + 1.0f);
    }
    // The range is widened and drawn before the data changes. The target then stays at the same
    // pixel through the reset.
    m_graph->axisZ()->setRange(0.0f, 5.0f);
    QVERIFY(m_window->waitForFrames(2));
    // Seen from straight above, the height does not move the point, so 0 will do for y. At z = 2
    // lies row 2 of the old array but row 1 of the new one, so an answer from the old vertices
    // would be (2, 2).
    const QPointF target = project(QVector3D(2, 0, 2));
    m_series->dataProxy()->resetArray(moved);
    PlotaraTest::mouseClick(m_graph, target);
    // The click may let the render loop run a frame first; either way the
    // tap is never answered against the old rows.
    QVERIFY2(m_series->selectedPoint() == QPoint(-1, -1) || m_series->selectedPoint() == QPoint(2, 1),
             qPrintable(QStringLiteral("selected (%1, %2)").arg(m_series->selectedPoint().x()).arg(m_series->selectedPoint().y())));
    QVERIFY(m_window->waitForFrames(2));
    // Once frames have passed, the waiting tap must have been answered from the new vertices.
    QCOMPARE(m_series->selectedPoint(), QPoint(2, 1));
}

void tst_SurfaceGraph::tapBesideTheSurfaceClearsTheSelection()
{
    QVERIFY(show(document("")));
    // The data covers x 0 to 4 only, so half of the axis is left empty for the tap at x = 7.
    m_graph->axisX()->setRange(0.0f, 8.0f);
    m_series->dataProxy()->resetArray(grid(5, 5, Slope));
    QVERIFY(m_window->waitForFrames(2));
    // Something has to be selected first, or the cleared point below would prove nothing.
    m_series->setSelectedPoint(QPoint(1, 1));
    // The right half of the box holds no surface.
    PlotaraTest::mouseClick(m_graph, project(QVector3D(7, 0, 2)));
    QVERIFY(m_window->waitForFrames(1));
    QCOMPARE(m_series->selectedPoint(), QPoint(-1, -1));
    // With no selection mode a tap selects nothing.
    m_graph->setSelectionMode(SelectionFlag::None);
    // This tap lands on the surface, so only the mode keeps it from selecting.
    PlotaraTest::mouseClick(m_graph, project(QVector3D(2, 4, 2)));
    QVERIFY(m_window->waitForFrames(1));
    QCOMPARE(m_series->selectedPoint(), QPoint(-1, -1));
}

void tst_SurfaceGraph::tapOnASeriesBeingRemovedIsAMiss()
{
    QVERIFY(show(document("")));
    m_series->dataProxy()->resetArray(grid(5, 5, Slope));
    QVERIFY(m_window->waitForFrames(2));
    const QPointF target = project(QVector3D(2, 4, 2));
    // The tap waits for the new data, and the series is gone by then.
    m_series->dataProxy()->setItem(0, 0, QSurfaceDataItem(0, 1, 0));
    PlotaraTest::mouseClick(m_graph, target);
    m_graph->removeSeries(m_series);
    QVERIFY(m_window->waitForFrames(2));
    // The series can still be read, as removal leaves it alive; the late answer must not have
    // written a point into it.
    QCOMPARE(m_series->selectedPoint(), QPoint(-1, -1));
    QCOMPARE(m_graph->selectedSeries(), nullptr);
}

// A tap with a row slicing mode opens the slice view at the next frame: the
// tapped row's heights as a band 0.05 high, coloured by the box's height
// through the series' gradient, from lime at the floor to blue at the top.
void tst_SurfaceGraph::rowSliceShowsTheProfile()
{
    QVERIFY(show(document("baseGradient: Gradient { GradientStop { position: 0; color: 'lime' }\n"
                          "                         GradientStop { position: 1; color: 'blue' } }",
                          "selectionMode: Graphs3D.SelectionFlag.ItemAndRow"
                          " | Graphs3D.SelectionFlag.Slice\n"
                          "axisY: Value3DAxis { min: 0; max: 4 }")));
    // Heights rise along each row.
    m_series->dataProxy()->resetArray(grid(5, 5, [](int, int column) { return float(column); }));
    QVERIFY(m_window->waitForFrames(2));
    // Pixels leaning to one primary (the slice view's light pales them).
    const auto coloured = [this](int channel) {
        const QImage image = grab();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                const int values[] = { c.red(), c.green(), c.blue() };
                // The two other channels are found by counting on modulo 3: for green (1) they are
                // blue (2) and red (0).
                const int others = qMax(values[(channel + 1) % 3], values[(channel + 2) % 3]);
                count += values[channel] - others > 40 ? 1 : 0;
            }
        }
        return count;
    };
    // The surface itself is uniform red, so green and blue pixels can only come from the slice's
    // band.
    QCOMPARE(coloured(1), 0);
    QCOMPARE(coloured(2), 0);

    PlotaraTest::mouseClick(m_graph, project(QVector3D(2, 2, 2)));
    QVERIFY(m_window->waitForFrames(3));
    QCOMPARE(m_series->selectedPoint(), QPoint(2, 2));
    // The view may not exist before a slice is first opened, hence the null check ahead of the
    // visibility.
    QVERIFY(m_d->slice.view && m_d->slice.view->isVisible());

    // Lower edge then upper edge, left to right, 0.05 apart.
    SurfaceModel *record = model();
    QVERIFY(record && record->sliceGeometry);
    const QByteArray vertexData = record->sliceGeometry->vertexData();
    // Two edges of five vertices each.
    QCOMPARE(vertexData.size(), 10 * qsizetype(sizeof(SurfaceVertex)));
    const auto *vertices = reinterpret_cast<const SurfaceVertex *>(vertexData.constData());
    for (int k = 0; k < 5; ++k) {
        // Height and x both equal the column in this data. The cartesian mapping gives the centre
        // line, and half of 0.05 either way gives the edges, flattened to z = 0.
        const QVector3D n = m_d->mapping().mapCartesian(QVector3D(float(k), float(k), 2.0f));
        QCOMPARE(vertices[k].position, QVector3D(n.x(), n.y() - 0.025f, 0.0f));
        QCOMPARE(vertices[5 + k].position, QVector3D(n.x(), n.y() + 0.025f, 0.0f));
    }
    // Five columns leave four gaps, each filled by two triangles: 4 * 6 = 24 indices.
    QCOMPARE(indicesOf(record->sliceGeometry->indexData()).size(), 4 * 6);
    // The band shows both ends of the gradient, and the item label of the
    // selected point stands above it.
    QTRY_VERIFY(coloured(1) > 10 && coloured(2) > 10);
    QVERIFY(m_d->slice.itemLabel && m_d->slice.itemLabel->visible());
    QCOMPARE(m_d->slice.itemLabel->property("labelText").toString(), m_series->itemLabel());
    // vertices[2] is on the lower edge, so 0.025 leads back to the item's height and another 0.05
    // lifts the label above it. At z = 0.1 it stands in front of the band.
    QCOMPARE(m_d->slice.itemLabel->position(),
             QVector3D(vertices[2].position.x(), vertices[2].position.y() + 0.025f + 0.05f, 0.1f));
}

void tst_SurfaceGraph::sliceWalksTheLineInAxisOrder_data()
{
    QTest::addColumn<bool>("column");
    QTest::addColumn<bool>("fallingX");
    QTest::addColumn<bool>("fallingZ");
    QTest::newRow("row, x rising") << false << false << false;
    QTest::newRow("row, x falling: right to left") << false << true << false;
    QTest::newRow("column, z rising") << true << false << false;
    QTest::newRow("column, z falling: bottom to top") << true << false << true;
    // x falls here, but a column is walked along z. The order must therefore stay as it is, and
    // only the position of the column changes.
    QTest::newRow("column, x falling") << true << true << false;
}

// The slice view shows the selected row (or column) with its vertices in
// the order of the X (or Z) axis, whichever way the data runs: a selection
// set through the series opens it as a tap does.
void tst_SurfaceGraph::sliceWalksTheLineInAxisOrder()
{
    QFETCH(bool, column);
    QFETCH(bool, fallingX);
    QFETCH(bool, fallingZ);
    const QByteArray mode = column ? "ItemAndColumn" : "ItemAndRow";
    QVERIFY(show(document("", "selectionMode: Graphs3D.SelectionFlag." + mode
                                      + " | Graphs3D.SelectionFlag.Slice\n"
                                        "axisY: Value3DAxis { min: 0; max: 50 }")));
    // 4 rows of 5 items, every height its own: 10 a row and 1 a column.
    const int rows = 4;
    const int columns = 5;
    // Row and column can be read off a height: 23 is row 2, column 3. A vertex taken from the
    // wrong item is caught by its y alone, and the largest value, 34, fits the axis of 0 to 50.
    QSurfaceDataArray array = grid(rows, columns, [](int row, int c) { return float(10 * row + c); });
    for (QSurfaceDataRow &line : array) {
        for (QSurfaceDataItem &item : line) {
            if (fallingX)
                item.setX(float(columns - 1) - item.x());
            if (fallingZ)
                item.setZ(float(rows - 1) - item.z());
        }
    }
    m_series->dataProxy()->resetArray(array);
    QVERIFY(m_window->waitForFrames(2));
    // Either state is fine before a selection: the view has not been made, or it is hidden.
    QVERIFY(!m_d->slice.view || !m_d->slice.view->isVisible());

    // Column 3, row 2. The two differ, and neither is in the middle of its line, so swapped or
    // mirrored lookups give another item.
    const QPoint selected(3, 2);
    m_series->setSelectedPoint(selected);
    QVERIFY(m_window->waitForFrames(3));
    QCOMPARE(m_series->selectedPoint(), selected);
    QVERIFY(m_d->slice.view && m_d->slice.view->isVisible());

    SurfaceModel *record = model();
    QVERIFY(record && record->sliceGeometry);
    // A column runs through the rows and so has as many vertices as there are rows, 4, while a row
    // has 5.
    const int n = column ? rows : columns;
    const QByteArray vertexData = record->sliceGeometry->vertexData();
    QCOMPARE(vertexData.size(), 2 * n * qsizetype(sizeof(SurfaceVertex)));
    const auto *vertices = reinterpret_cast<const SurfaceVertex *>(vertexData.constData());
    // Lower than any position, so the first vertex passes the comparison too.
    float previous = -std::numeric_limits<float>::infinity();
    for (int k = 0; k < n; ++k) {
        // The k-th item along the line in the axis' order.
        const bool falling = column ? fallingZ : fallingX;
        // Falling data is read from its end: with 4 rows, k = 0 takes row 3, which then has the
        // lowest z.
        const int index = falling ? n - 1 - k : k;
        const QSurfaceDataItem &item = column ? array.at(index).at(selected.x())
                                              : array.at(selected.y()).at(index);
        const QVector3D p = m_d->mapping().mapCartesian(item.position());
        // The scene's z runs against the data's, so the sign is turned for a column; otherwise it
        // would be drawn from right to left.
        const float across = column ? -p.z() : p.x();
        QCOMPARE(vertices[k].position, QVector3D(across, p.y() - 0.025f, 0.0f));
        QCOMPARE(vertices[n + k].position, QVector3D(across, p.y() + 0.025f, 0.0f));
        // Left to right across the view.
        QVERIFY(across > previous);
        previous = across;
    }
    // The selection pointer of the slice sits on the selected item.
    const QSurfaceDataItem &item = array.at(selected.y()).at(selected.x());
    const QVector3D p = m_d->mapping().mapCartesian(item.position());
    // The pointer uses the item's own height, the middle of the band and not one of its edges, in
    // the same flat plane z = 0.
    QCOMPARE(m_d->slicePointer->positions(),
             QList<QVector3D>{ QVector3D(column ? -p.z() : p.x(), p.y(), 0.0f) });
}

// Supplies main() with a GUI application and runs the test slots. The moc output is included after
// it because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(tst_SurfaceGraph)
#include "tst_surfacegraph.moc"
