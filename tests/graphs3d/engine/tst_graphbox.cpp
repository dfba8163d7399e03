#include <plotaratest.h>
#include <graphfixture.h>
#include <testgraph.h>

#include <qgraphstheme.h>
#include <qquickgraphsitem_p.h>
#include <qvalue3daxis.h>
#include <gridlayout_p.h>
#include <labellayout_p.h>

#include <QtCore/qresource.h>
#include <QtQml/qqmlcontext.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick3D/private/qquick3dcustommaterial_p.h>
#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3dprincipledmaterial_p.h>
#include <QtQuick3D/private/qquick3dtexture_p.h>
#include <QtQuick3D/private/qquick3drepeater_p.h>
#include <QtQuick3D/qquick3dgeometry.h>
#include <QtQuick3D/qquick3d.h>
#include <QtTest/qtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A saturated box colour, told apart from the grid and the window at once
// however the box is lit.
const QColor boxColor(0x2040ff);

QByteArray graphDocument(const QByteArray &properties, int samples = 0)
{
    return "import QtQuick\n"
           "import Plotara\n"
           "import PlotaraTest\n"
           "TestGraph3D {\n"
           "    anchors.fill: parent\n"
           "    msaaSamples: " + QByteArray::number(samples) + "\n"
           "    cameraXRotation: 30\n"
           "    cameraYRotation: 30\n"
           "    cameraZoomLevel: 160\n"
           "    theme: GraphsTheme {\n"
           "        colorScheme: GraphsTheme.ColorScheme.Light\n"
           "        labelsVisible: false\n"
           "        gridMainWidth: 0.25\n"
           "        plotAreaBackgroundColor: \"#2040ff\"\n"
           "    }\n"
           + properties + "}\n";
}

// How strongly a pixel shows the box colour rather than a grey grid line.
double boxness(const QColor &pixel)
{
    return pixel.blueF() - qMax(pixel.redF(), pixel.greenF());
}

bool isBoxColoured(const QColor &pixel)
{
    return pixel.blue() > 2 * pixel.red() && pixel.blue() > 2 * pixel.green();
}

// How much of a grid line a pixel shows: 1 in the line's colour, 0 in the
// box's colour (lit as it is beside the line), in between at its edges.
double lineShare(const QColor &pixel, const QColor &line, const QColor &box)
{
    const auto distance = [](const QColor &a, const QColor &b) {
        return std::hypot(a.redF() - b.redF(), a.greenF() - b.greenF(), a.blueF() - b.blueF());
    };
    const double full = distance(line, box);
    return full > 0.0 ? qBound(0.0, 1.0 - distance(pixel, line) / full, 1.0) : 0.0;
}

// A grid line crossed by the screen segment between two pixels: its width in
// pixels (the sum of the line's share along the segment) and where its
// middle lies, as a fraction of the segment.
struct Crossing
{
    double width = 0.0;
    double middle = 0.0;
};

Crossing crossLine(const QImage &image, QPointF from, QPointF to, const QColor &line)
{
    const double length = QLineF(from, to).length();
    const int steps = qMax(1, int(length * 4.0));
    const QColor box = PlotaraTest::pixelColor(image, from);
    Crossing crossing;
    double weighted = 0.0;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / double(steps);
        const double share =
                lineShare(PlotaraTest::pixelColor(image, from + (to - from) * t), line, box);
        crossing.width += share * length / double(steps);
        weighted += share * t;
    }
    crossing.middle = crossing.width > 0.0 ? weighted * length / double(steps) / crossing.width
                                           : -1.0;
    return crossing;
}

} // namespace

// The graph box as it is drawn: its background in both grid modes, the
// shader grid against the line grid, and labels seen from a level camera.
class tst_GraphBox : public QObject, protected GraphFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void boxShowsItsBackground_data();
    void boxShowsItsBackground();
    void shaderLinesMatchTheLineGrid_data();
    void shaderLinesMatchTheLineGrid();
    void wallLinesAreUnbroken();
    void graphMadeInCodeGetsTheThemeValues();
    void shaderGridLimitsTheWidth_data();
    void shaderGridLimitsTheWidth();
    void labelsFaceALevelCamera();
    void labelsTurnJustFarEnough_data();
    void labelsTurnJustFarEnough();
    void yLabelsBesideTheirLines();
    void polarLabelsClearTheFloorAndEachOther_data();
    void polarLabelsClearTheFloorAndEachOther();
    void labelTexturesHaveThePixelsOfTheWindow();

private:
    bool show(const QByteArray &document, QSize size = QSize(480, 400));
    QVector3D extent() const { return d->scaleWithBackground + d->backgroundScaleMargin; }
    QPointF pixelOf(QVector3D position) const
    {
        return graph->mapFrom3DScene(position).toPointF();
    }

};

void tst_GraphBox::initTestCase()
{
    // The surface format Quick 3D applications ask for (the gallery does).
    QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat());
    registerTestGraph();
    // The build generates the mesh; without it the box draws nothing.
    QVERIFY2(QResource(QStringLiteral(":/defaultMeshes/backgroundMesh")).isValid(),
             "The background mesh is not in the resource tree.");
}

void tst_GraphBox::cleanup()
{
    closeGraph();
}

bool tst_GraphBox::show(const QByteArray &document, QSize size)
{
    return showGraph(document, size, 3);
}

void tst_GraphBox::boxShowsItsBackground_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<bool>("gridVisible");
    QTest::newRow("line grid") << QByteArray() << true;
    QTest::newRow("shader grid") << QByteArray("shaderGridEnabled: true\n") << true;
    QTest::newRow("shader grid hidden") << QByteArray("shaderGridEnabled: true\n") << false;
}

void tst_GraphBox::boxShowsItsBackground()
{
    QFETCH(QByteArray, properties);
    QFETCH(bool, gridVisible);
    // Multisampled, as graphs draw by default.
    QVERIFY(show(graphDocument(properties, 4)));
    graph->theme()->setGridVisible(gridVisible);
    QVERIFY(window->waitForFrames(2));
    const QImage image = window->grab();
    const QVector3D e = extent();
    auto *xAxis = qobject_cast<QValue3DAxis *>(graph->axisX());
    const float between = GridLayout::coordinate(0, 0.1f, d->scaleWithBackground);
    const float onLine = GridLayout::coordinate(0, xAxis->gridPositionAt(2), d->scaleWithBackground);
    // The floor between lines, the back wall across Z halfway up, and, with
    // the grid hidden, the floor where a line would be: all the box's colour.
    QList<QVector3D> points{ QVector3D(between, -e.y(), 0.0f),
                             QVector3D(between, 0.1f, -e.z()) };
    if (!gridVisible)
        points.append(QVector3D(onLine, -e.y(), 0.0f));
    for (const QVector3D &point : std::as_const(points)) {
        const QColor pixel = PlotaraTest::pixelColor(image, pixelOf(point));
        QVERIFY2(isBoxColoured(pixel), PlotaraTest::colorName(pixel).constData());
    }

    // Without its background the box shows the window through it.
    graph->theme()->setPlotAreaBackgroundVisible(false);
    QVERIFY(window->waitForFrames(2));
    PLOTARA_COMPARE_PIXEL(window->grab(), pixelOf(points.first()),
                          graph->theme()->backgroundColor(), 3);
}

void tst_GraphBox::shaderLinesMatchTheLineGrid_data()
{
    QTest::addColumn<bool>("polar");
    QTest::newRow("cartesian") << false;
    QTest::newRow("polar") << true;
}

void tst_GraphBox::shaderLinesMatchTheLineGrid()
{
    QFETCH(bool, polar);
    QVERIFY(show(graphDocument(polar ? "polar: true\n" : "")));
    const QColor gridColor = graph->theme()->gridMainColor();
    const QVector3D e = extent();
    const float floorY = -e.y() + 0.01f;
    // Across X lines along X (cartesian), or across the circles along Z
    // (polar), on the floor, on rows along the line: a line a pixel wide
    // falls between the samples of one row where it steps, so widths and
    // middles are averaged over the rows.
    struct Across
    {
        QVector3D from;
        QVector3D to;
        QVector3D along;
    };
    QList<Across> segments;
    constexpr float reach = 0.08f;
    if (polar) {
        auto *zAxis = qobject_cast<QValue3DAxis *>(graph->axisZ());
        for (int i = 1; i < zAxis->gridSize(); ++i) {
            const float r = d->polarRadius * zAxis->gridPositionAt(i);
            segments.append({ QVector3D(0.0f, floorY, r - reach), QVector3D(0.0f, floorY, r + reach),
                              QVector3D(0.01f, 0.0f, 0.0f) });
        }
    } else {
        auto *xAxis = qobject_cast<QValue3DAxis *>(graph->axisX());
        for (int i = 1; i + 1 < xAxis->gridSize(); ++i) {
            const float x = GridLayout::coordinate(0, xAxis->gridPositionAt(i),
                                                   d->scaleWithBackground);
            segments.append({ QVector3D(x - reach, floorY, 0.3f),
                              QVector3D(x + reach, floorY, 0.3f), QVector3D(0.0f, 0.0f, 0.015f) });
        }
    }
    // The default axes' six grid positions: the inner four X lines, or
    // the five circles outside the centre.
    QCOMPARE(segments.size(), polar ? 5 : 4);
    const QImage lines = window->grab();
    graph->setShaderGridEnabled(true);
    QVERIFY(window->waitForFrames(3));
    const QImage shaded = window->grab();
    QVERIFY(!d->gridMain->visible());

    constexpr int rows = 15;
    for (const Across &across : std::as_const(segments)) {
        Crossing line;
        Crossing shader;
        for (int row = -rows / 2; row <= rows / 2; ++row) {
            const QVector3D shift = across.along * float(row);
            const QPointF a = pixelOf(across.from + shift);
            const QPointF b = pixelOf(across.to + shift);
            const double rowLength = QLineF(a, b).length();
            const Crossing lineRow = crossLine(lines, a, b, gridColor);
            const Crossing shaderRow = crossLine(shaded, a, b, gridColor);
            line.width += lineRow.width / rows;
            line.middle += lineRow.middle * rowLength * lineRow.width / rows;
            shader.width += shaderRow.width / rows;
            shader.middle += shaderRow.middle * rowLength * shaderRow.width / rows;
        }
        line.middle /= qMax(line.width, 1e-9);
        shader.middle /= qMax(shader.width, 1e-9);
        const QPointF at = pixelOf(across.from);
        const QByteArray where = QByteArray::number(at.x()) + ", " + QByteArray::number(at.y())
                + ": line grid " + QByteArray::number(line.width) + " px at "
                + QByteArray::number(line.middle) + ", shader " + QByteArray::number(shader.width)
                + " px at " + QByteArray::number(shader.middle);
        QVERIFY2(line.width > 0.5, where.constData());
        // The same place, within a pixel, and about the same width: at least
        // half a pixel, at most a pixel and a half wider.
        QVERIFY2(qAbs(shader.middle - line.middle) <= 1.0, where.constData());
        QVERIFY2(shader.width >= 0.5 && shader.width <= line.width + 1.5, where.constData());
    }
}

void tst_GraphBox::wallLinesAreUnbroken()
{
    // The Y lines lie 0.005 in front of the two back walls, where their depth
    // is hardest to tell from the walls' own.
    QVERIFY(show(graphDocument(QByteArray(), 4)));
    graph->dataModel()->setVisible(false);
    graph->setCameraPosition(35.0f, 20.0f, 100.0f);
    QVERIFY(window->waitForFrames(2));
    const QImage image = window->grab();
    const QColor gridColor = graph->theme()->gridMainColor();
    const QVector3D e = extent();
    const float xWall = d->facingPositiveX ? e.x() - 0.005f : -e.x() + 0.005f;
    const float zWall = d->facingPositiveZ ? e.z() - 0.005f : -e.z() + 0.005f;
    auto *yAxis = qobject_cast<QValue3DAxis *>(graph->axisY());
    for (int i = 1; i + 1 < yAxis->gridSize(); ++i) {
        const float y = GridLayout::coordinate(1, yAxis->gridPositionAt(i), d->scaleWithBackground);
        for (int wall = 0; wall < 2; ++wall) {
            int shown = 0;
            constexpr int samples = 60;
            for (int k = 0; k < samples; ++k) {
                const float t = -0.9f + 1.8f * float(k) / float(samples - 1);
                const QVector3D point = wall == 0 ? QVector3D(xWall, y, t * e.z())
                                                  : QVector3D(t * e.x(), y, zWall);
                const QPointF pixel = pixelOf(point);
                // The wall beside the line, halfway to the next one above or
                // below, and beside any line crossing it there.
                const QVector3D along = wall == 0 ? QVector3D(0.0f, 0.0f, 0.06f)
                                                  : QVector3D(0.06f, 0.0f, 0.0f);
                QColor wallColor;
                for (float dy : { 0.2f, -0.2f }) {
                    for (float side : { 0.0f, 1.0f, -1.0f }) {
                        const QColor candidate = PlotaraTest::pixelColor(
                                image, pixelOf(point + QVector3D(0.0f, dy, 0.0f) + side * along));
                        if (!wallColor.isValid() || boxness(candidate) > boxness(wallColor))
                            wallColor = candidate;
                    }
                }
                // The line's share of the pixels across it: about 1 for a
                // line a pixel wide, split between rows where it steps.
                double share = 0.0;
                for (int dy = -2; dy <= 2; ++dy) {
                    share += lineShare(PlotaraTest::pixelColor(image, pixel + QPointF(0, dy)),
                                       gridColor, wallColor);
                }
                shown += share >= 0.4 ? 1 : 0;
            }
            // A few points at a slant fall between the rows a line steps
            // through; a line broken by the wall misses many more.
            QVERIFY2(shown >= samples * 9 / 10,
                     qPrintable(QStringLiteral("line %1 on wall %2 shows at %3 of %4 points")
                                        .arg(i)
                                        .arg(wall)
                                        .arg(shown)
                                        .arg(samples)));
        }
    }
}

void tst_GraphBox::graphMadeInCodeGetsTheThemeValues()
{
    // A graph made in C++ has no QML engine of the window's: it makes its
    // own for its components when it completes, and its background material
    // gets the theme values set before.
    window = std::make_unique<PlotaraTest::QmlWindow>("import QtQuick\nItem {}\n",
                                                      QSize(320, 240));
    QVERIFY(window->rootObject());
    auto *late = new TestGraph;
    late->setParent(window->rootObject());
    QGraphsTheme *theme = late->theme();
    theme->setGridMainWidth(0.6);
    theme->setPlotAreaBackgroundColor(QColor(0x208040));
    late->setParentItem(window->rootObject());
    late->setSize(QSizeF(320, 240));
    QVERIFY(window->waitForExposed());
    QVERIFY(window->waitForFrames(2));
    QQuickGraphsItemPrivate *lateD = QQuickGraphsItemPrivate::get(late);
    QVERIFY(late->calls.contains("synchData"));
    QVERIFY(lateD->backgroundMaterial);
    QVERIFY(qmlEngine(late) != window->view()->engine());
    QCOMPARE(lateD->backgroundMaterial->property("gridWidth").toFloat(), 0.6f);
    QCOMPARE(lateD->backgroundMaterial->property("baseColor").value<QColor>(), QColor(0x208040));
}

void tst_GraphBox::shaderGridLimitsTheWidth_data()
{
    QTest::addColumn<bool>("widthFirst");
    QTest::addColumn<double>("width");
    QTest::addColumn<float>("applied");
    QTest::addColumn<QByteArray>("warning");
    const QByteArray tooWide("Invalid value for shader grid. Valid range for grid width is "
                             "between 0.0 and 1.0. Value exceeds 1.0. Set it to 1.0");
    const QByteArray negative("Invalid value for shader grid. Valid range for grid width is "
                              "between 0.0 and 1.0. Value is smaller than 0.0. Set it to 0.0");
    QTest::newRow("too wide, then shader grid") << true << 1.5 << 1.0f << tooWide;
    QTest::newRow("shader grid, then too wide") << false << 1.5 << 1.0f << tooWide;
    QTest::newRow("negative, then shader grid") << true << -0.5 << 0.0f << negative;
}

void tst_GraphBox::shaderGridLimitsTheWidth()
{
    QFETCH(bool, widthFirst);
    QFETCH(double, width);
    QFETCH(float, applied);
    QFETCH(QByteArray, warning);
    QVERIFY(show(graphDocument(QByteArray())));
    QVERIFY(d->backgroundMaterial);
    // A width the line grid takes as it is (its lines are a pixel wide
    // whatever the width), set before or after the shader grid is turned on.
    if (widthFirst) {
        graph->theme()->setGridMainWidth(width);
        QVERIFY(window->waitForFrames(2));
    }
    graph->setShaderGridEnabled(true);
    if (!widthFirst)
        graph->theme()->setGridMainWidth(width);
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    QVERIFY(window->waitForFrames(2));
    QCOMPARE(d->backgroundMaterial->property("gridWidth").toFloat(), applied);
}

void tst_GraphBox::labelsFaceALevelCamera()
{
    QByteArray document = graphDocument("orthoProjection: true\n");
    document.replace("labelsVisible: false", "labelsVisible: true");
    document.replace("cameraXRotation: 30", "cameraXRotation: 0");
    document.replace("cameraYRotation: 30", "cameraYRotation: 0");
    document.replace("cameraZoomLevel: 160", "cameraZoomLevel: 100");
    QVERIFY(show(document));
    graph->axisX()->setTitle(QStringLiteral("Width"));
    graph->axisX()->setTitleVisible(true);
    QVERIFY(window->waitForFrames(2));

    const QVector3D towardsCamera(0.0f, 0.0f, 1.0f);
    const float steepest = std::sin(qDegreesToRadians(LabelLayout::MinViewAngle)) - 1e-4f;
    const double boxBottom = pixelOf(QVector3D(0.0f, -extent().y(), extent().z())).y();
    // A label at each end of the default axis's five segments.
    QQuick3DRepeater *xLabels = d->repeaters[0];
    QCOMPARE(xLabels->count(), 6);
    double lowestLabel = 0.0;
    for (int i = 0; i < xLabels->count(); ++i) {
        auto *label = qobject_cast<QQuick3DNode *>(xLabels->objectAt(i));
        const QVector3D normal = label->rotation().rotatedVector(QVector3D(0.0f, 0.0f, 1.0f));
        // Turned up from the floor far enough to read, and hanging below it.
        QVERIFY(QVector3D::dotProduct(normal, towardsCamera) >= steepest);
        const double y = pixelOf(label->position()).y();
        QVERIFY2(y > boxBottom, qPrintable(QStringLiteral("%1 above %2").arg(y).arg(boxBottom)));
        lowestLabel = qMax(lowestLabel, y);
    }
    // The title below the labels.
    QQuick3DNode *title = d->titles[0];
    QVERIFY(title->visible());
    QVERIFY(pixelOf(title->position()).y() > lowestLabel);

    // Seen from above, the labels lie flat again.
    graph->setCameraYRotation(60.0f);
    QVERIFY(window->waitForFrames(2));
    auto *first = qobject_cast<QQuick3DNode *>(xLabels->objectAt(0));
    const QVector3D normal = first->rotation().rotatedVector(QVector3D(0.0f, 0.0f, 1.0f));
    QVERIFY(qAbs(normal.y() - 1.0f) < 1e-4f);
}

void tst_GraphBox::labelsTurnJustFarEnough_data()
{
    QTest::addColumn<float>("elevation");
    QTest::addColumn<float>("turn");
    QTest::addColumn<bool>("polar");
    QTest::newRow("level") << 0.0f << 0.0f << false;
    QTest::newRow("10 degrees up") << 10.0f << 0.0f << false;
    QTest::newRow("25 degrees up") << 25.0f << 0.0f << false;
    QTest::newRow("29.9 degrees up") << 29.9f << 0.0f << false;
    // Level cameras from which the floor's face rounds to one seen from
    // below.
    QTest::newRow("level, turned") << 0.0f << 120.0f << false;
    QTest::newRow("level, turned, polar") << 0.0f << 120.0f << true;
}

void tst_GraphBox::labelsTurnJustFarEnough()
{
    QFETCH(float, elevation);
    QFETCH(float, turn);
    QFETCH(bool, polar);
    // Floor labels seen at a shallow angle turn up towards the camera until
    // they meet the line of sight at the least angle, no further: the turn
    // grows smoothly as the camera comes down, without a jump where it
    // starts, and never shows a label from behind.
    QByteArray document = graphDocument(polar ? "orthoProjection: true\npolar: true\n"
                                              : "orthoProjection: true\n");
    document.replace("labelsVisible: false", "labelsVisible: true");
    document.replace("cameraXRotation: 30", "cameraXRotation: " + QByteArray::number(turn));
    document.replace("cameraYRotation: 30", "cameraYRotation: " + QByteArray::number(elevation));
    QVERIFY(show(document));
    const QVector3D towardsCamera =
            d->cameraTarget->rotation().rotatedVector(QVector3D(0.0f, 0.0f, 1.0f));
    const float least = std::sin(qDegreesToRadians(LabelLayout::MinViewAngle));
    QQuick3DRepeater *xLabels = d->repeaters[0];
    QCOMPARE(xLabels->count(), 6);
    for (int i = 0; i < xLabels->count(); ++i) {
        auto *label = qobject_cast<QQuick3DNode *>(xLabels->objectAt(i));
        const QVector3D normal = label->rotation().rotatedVector(QVector3D(0.0f, 0.0f, 1.0f));
        QCOMPARE_LE(qAbs(QVector3D::dotProduct(normal, towardsCamera) - least), 1e-3f);
    }
    // Labels on the walls and the radial ones face the camera as well.
    for (QQuick3DRepeater *labels : { d->repeaters[1], d->repeaters[2] }) {
        for (int i = 0; i < labels->count(); ++i) {
            auto *label = qobject_cast<QQuick3DNode *>(labels->objectAt(i));
            const QVector3D normal =
                    label->rotation().rotatedVector(QVector3D(0.0f, 0.0f, 1.0f));
            QCOMPARE_GE(QVector3D::dotProduct(normal, towardsCamera), least - 1e-3f);
        }
    }
}

void tst_GraphBox::yLabelsBesideTheirLines()
{
    // A wide margin between the axis range and the box's faces.
    QByteArray document = graphDocument("margin: 0.4\n");
    document.replace("labelsVisible: false", "labelsVisible: true");
    QVERIFY(show(document));
    // The heights of the grid's lines that are not on the floor: the Y lines.
    const QByteArray vertices = d->gridMain->geometry()->vertexData();
    const auto *xyz = reinterpret_cast<const float *>(vertices.constData());
    const qsizetype count = vertices.size() / qsizetype(3 * sizeof(float));
    const float floorY = -extent().y() + 0.01f;
    QList<float> heights;
    for (qsizetype v = 0; v + 1 < count; v += 2) {
        const float y = xyz[3 * v + 1];
        if (qAbs(y - floorY) > 1e-4f && qAbs(xyz[3 * (v + 1) + 1] - y) < 1e-6f)
            heights.append(y);
    }
    // The default axis's six Y lines, on each of the two back walls.
    QCOMPARE(heights.size(), 12);
    QQuick3DRepeater *yLabels = d->repeaters[1];
    QCOMPARE(yLabels->count(), 2 * graph->axisY()->labels().size());
    for (int i = 0; i < yLabels->count(); ++i) {
        const float y = qobject_cast<QQuick3DNode *>(yLabels->objectAt(i))->y();
        const bool besideALine = std::any_of(heights.cbegin(), heights.cend(),
                                             [y](float h) { return qAbs(h - y) < 1e-3f; });
        QVERIFY2(besideALine, qPrintable(QString::number(y)));
    }
}

void tst_GraphBox::polarLabelsClearTheFloorAndEachOther_data()
{
    QTest::addColumn<float>("cameraXRotation");
    QTest::newRow("front") << 30.0f;
    QTest::newRow("behind") << 210.0f;
}

void tst_GraphBox::polarLabelsClearTheFloorAndEachOther()
{
    QFETCH(float, cameraXRotation);
    QByteArray document = graphDocument("polar: true\n");
    document.replace("labelsVisible: false", "labelsVisible: true");
    QVERIFY(show(document));
    // Wide radial labels in a large font, and titles on the angular and
    // radial axes.
    QFont font = graph->theme()->labelFont();
    font.setPointSize(30);
    graph->theme()->setLabelFont(font);
    auto *zAxis = qobject_cast<QValue3DAxis *>(graph->axisZ());
    zAxis->setRange(0.0f, 100000.0f);
    for (QAbstract3DAxis *axis : { graph->axisX(), graph->axisZ() }) {
        axis->setTitle(QStringLiteral("Title"));
        axis->setTitleVisible(true);
    }
    graph->setCameraXRotation(cameraXRotation);
    QVERIFY(window->waitForFrames(2));

    // Round the circle, inside the box: on the floor they would fight it
    // for depth. They lie above the grid lines, 0.01 above the floor.
    const float floorY = -extent().y();
    QQuick3DRepeater *angular = d->repeaters[0];
    QCOMPARE(angular->count(), 6);
    for (int i = 0; i < angular->count(); ++i) {
        auto *label = qobject_cast<QQuick3DNode *>(angular->objectAt(i));
        if (label->visible())
            QVERIFY2(label->y() - floorY > 0.015f, qPrintable(QStringLiteral("%1 %2 %3 %4").arg(label->y()).arg(floorY).arg(label->x()).arg(label->z())));
    }

    // The radial title lies beyond the radial labels, clear of the widest.
    QQuick3DRepeater *radial = d->repeaters[2];
    QCOMPARE(radial->count(), 6);
    auto *radialLabel = qobject_cast<QQuick3DNode *>(radial->objectAt(0));
    QQuick3DNode *zTitle = d->titles[2];
    QVERIFY(zTitle->visible());
    const float labelHalf = 50.0f * radialLabel->scale().x();
    const float titleHalf = 50.0f * zTitle->scale().y();
    QVERIFY2(qAbs(zTitle->x() - radialLabel->x()) >= labelHalf + titleHalf,
             qPrintable(QStringLiteral("title at %1, labels at %2 reaching %3")
                                .arg(zTitle->x())
                                .arg(radialLabel->x())
                                .arg(labelHalf)));

    // Both titles lie on the camera's side of the box.
    const QVector3D towardsCamera =
            d->cameraTarget->rotation().rotatedVector(QVector3D(0.0f, 0.0f, 1.0f));
    for (QQuick3DNode *title : { d->titles[0], zTitle }) {
        QVERIFY2(QVector3D::dotProduct(title->position(), towardsCamera) > 0.0f,
                 qPrintable(title->objectName()));
    }
}

void tst_GraphBox::labelTexturesHaveThePixelsOfTheWindow()
{
    // Run also with QT_SCALE_FACTOR=2 (tst_graphbox_hidpi): the label
    // textures have two pixels a unit there, as sharp as the window's text.
    QVERIFY(show(graphDocument("")));
    graph->theme()->setLabelsVisible(true);
    auto *title = new QValue3DAxis;
    title->setTitle(QStringLiteral("Distance"));
    title->setTitleVisible(true);
    graph->setAxisX(title);
    QVERIFY(window->waitForFrames(3));
    const qreal ratio = window->view()->effectiveDevicePixelRatio();
    QCOMPARE(ratio, qEnvironmentVariableIntValue("QT_SCALE_FACTOR") == 2 ? 2.0 : 1.0);
    const auto textureItem = [](QQuick3DObject *label) -> QQuickItem * {
        auto *model = qobject_cast<QQuick3DModel *>(label);
        auto materials = model->materials();
        auto *material =
                qobject_cast<QQuick3DPrincipledMaterial *>(materials.at(&materials, 0));
        return material && material->baseColorMap() ? material->baseColorMap()->sourceItem()
                                                    : nullptr;
    };
    QList<QQuick3DObject *> labels{ d->repeaters[0]->objectAt(0), d->titles[0] };
    for (QQuick3DObject *label : labels) {
        QQuickItem *item = textureItem(label);
        QVERIFY(item);
        const qreal width = label->property("labelWidth").toReal();
        QVERIFY(width > 1.0);
        QCOMPARE(item->width(), std::ceil(width * ratio));
        QCOMPARE(item->height(), std::ceil(label->property("labelHeight").toReal() * ratio));
    }
}

QTEST_MAIN(tst_GraphBox)
#include "tst_graphbox.moc"
