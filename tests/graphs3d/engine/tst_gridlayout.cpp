#include <gridlayout_p.h>
#include <labellayout_p.h>
#include <qquickgraphstexturedata_p.h>

#include <QtGui/qguiapplication.h>
#include <QtTest/qtest.h>

#include <cmath>

namespace {

GridAxisLines linear(int segments, int subSegments)
{
    GridAxisLines lines;
    for (int i = 0; i <= segments; ++i)
        lines.main.append(float(i) / float(segments));
    for (int i = 0; i < segments; ++i) {
        for (int j = 1; j < subSegments; ++j)
            lines.sub.append((float(i) + float(j) / float(subSegments)) / float(segments));
    }
    return lines;
}

const float *texel(const QByteArray &texels, int row, int index)
{
    return reinterpret_cast<const float *>(texels.constData())
            + (row * GridLayout::ShaderGridWidth + index) * 4;
}

} // namespace

// The geometry and textures of the grid, and where labels go, without a
// window.
class tst_GridLayout : public QObject
{
    Q_OBJECT

private slots:
    void lineCounts_data();
    void lineCounts();
    void linesLieOnTheBox();
    void polarGridHasCirclesAndSpokes();
    void shaderGridTexels();
    void shaderGridSkipsPositionsOutsideTheAxis();
    void gradientTexture();
    void gradientStopsAtOnePosition();
    void labelsLieOutsideTheBox_data();
    void labelsLieOutsideTheBox();
    void pixelSizedFontsScaleFinitely();
};

void tst_GridLayout::lineCounts_data()
{
    QTest::addColumn<int>("segments");
    QTest::addColumn<int>("subSegments");
    QTest::addColumn<bool>("wallLines");
    QTest::addColumn<int>("main");
    QTest::addColumn<int>("sub");
    // Per axis n + 1 main lines: X and Z on the floor (and a wall), Y on two walls.
    QTest::newRow("5 segments, 1 sub") << 5 << 1 << true << 6 * 2 * 2 + 6 * 2 << 0;
    QTest::newRow("without wall lines") << 5 << 1 << false << 6 + 6 + 6 * 2 << 0;
    QTest::newRow("2 segments of 3") << 2 << 3 << true << 3 * 2 * 2 + 3 * 2 << 4 * 2 * 2 + 4 * 2;
}

void tst_GridLayout::lineCounts()
{
    QFETCH(int, segments);
    QFETCH(int, subSegments);
    QFETCH(bool, wallLines);
    QFETCH(int, main);
    QFETCH(int, sub);
    const std::array<GridAxisLines, 3> axes{ linear(segments, subSegments),
                                             linear(segments, subSegments),
                                             linear(segments, subSegments) };
    GridFrame frame;
    frame.wallLinesForXZ = wallLines;
    QByteArray vertices;
    QCOMPARE(GridLayout::build(frame, axes, GridLayout::Kind::Main, vertices), main);
    QCOMPARE(vertices.size(), main * 6 * qsizetype(sizeof(float)));
    QCOMPARE(GridLayout::build(frame, axes, GridLayout::Kind::Sub, vertices), sub);
}

void tst_GridLayout::linesLieOnTheBox()
{
    const std::array<GridAxisLines, 3> axes{ linear(2, 1), linear(2, 1), linear(2, 1) };
    GridFrame frame;
    frame.scale = QVector3D(1.0f, 0.5f, 2.0f);
    frame.margin = QVector3D(0.1f, 0.1f, 0.1f);
    QByteArray vertices;
    const qsizetype count = GridLayout::build(frame, axes, GridLayout::Kind::Main, vertices);
    const auto *v = reinterpret_cast<const float *>(vertices.constData());
    for (qsizetype i = 0; i < count * 2; ++i) {
        const QVector3D point(v[i * 3], v[i * 3 + 1], v[i * 3 + 2]);
        // Every end point is on the box of scale + margin.
        QVERIFY(qAbs(point.x()) <= 1.1f + 1e-5f);
        QVERIFY(qAbs(point.y()) <= 0.6f + 1e-5f);
        QVERIFY(qAbs(point.z()) <= 2.1f + 1e-5f);
    }
    // The first X line runs across the floor at the axis minimum.
    QVERIFY(qFuzzyCompare(QVector3D(v[0], v[1], v[2]), QVector3D(-1.0f, -0.59f, -2.1f)));
    QVERIFY(qFuzzyCompare(QVector3D(v[3], v[4], v[5]), QVector3D(-1.0f, -0.59f, 2.1f)));
    // Z runs the other way: position 0 is at +scale.
    QCOMPARE(GridLayout::coordinate(2, 0.0f, frame.scale), 2.0f);
    QCOMPARE(GridLayout::coordinate(2, 1.0f, frame.scale), -2.0f);
}

void tst_GridLayout::polarGridHasCirclesAndSpokes()
{
    GridAxisLines z;
    z.main = { 0.0f, 0.5f, 1.0f };
    const std::array<GridAxisLines, 3> axes{ linear(4, 1), GridAxisLines(), z };
    GridFrame frame;
    frame.polar = true;
    QByteArray vertices;
    // 4 spokes (the fifth lies on the first) and 3 circles of 64 segments.
    QCOMPARE(GridLayout::build(frame, axes, GridLayout::Kind::Main, vertices), 4 + 3 * 64);
    const auto *v = reinterpret_cast<const float *>(vertices.constData());
    // The first spoke points at angle -90 degrees: towards -Z.
    QVERIFY(qAbs(v[3]) < 1e-5f);
    QCOMPARE(v[5], -(2.0f + GridLayout::LabelMargin / 2.0f));
    // The outermost circle has the polar radius.
    const float *circle = v + (4 + 2 * 64) * 6;
    QCOMPARE(QVector2D(circle[0], circle[2]).length(), 2.0f);
}

void tst_GridLayout::shaderGridTexels()
{
    GridAxisLines x;
    x.main = { 0.0f, 0.5f, 1.0f };
    x.sub = { 0.25f };
    const std::array<GridAxisLines, 3> axes{ x, GridAxisLines(), GridAxisLines() };
    QByteArray texels;
    GridLayout::fillShaderGrid(axes, QVector3D(1.0f, 1.0f, 1.0f), texels);
    QCOMPARE(texels.size(), 2 * 4096 * 4 * qsizetype(sizeof(float)));
    // Half width 100 / scale texels, falling off from 1 at the centre.
    const int centre = int(4095 * 0.5f);
    QCOMPARE(texel(texels, 0, centre)[0], 1.0f);
    QCOMPARE(texel(texels, 0, centre + 50)[0], 0.5f);
    QCOMPARE(texel(texels, 0, centre + 100)[0], 0.0f);
    QCOMPARE(texel(texels, 0, centre)[1], 0.0f); // not a Y line
    QCOMPARE(texel(texels, 1, int(4095 * 0.25f))[0], 1.0f);
    QCOMPARE(texel(texels, 0, 4095)[0], 1.0f);
}

void tst_GridLayout::shaderGridSkipsPositionsOutsideTheAxis()
{
    GridAxisLines y;
    // A log axis can report a position past its maximum.
    y.main = { 1.47f, -0.2f, std::nanf("") };
    y.sub = { 0.999f };
    const std::array<GridAxisLines, 3> axes{ GridAxisLines(), y, GridAxisLines() };
    QByteArray texels;
    // A tiny scale makes lines wider than a row: they stop at its end.
    GridLayout::fillShaderGrid(axes, QVector3D(1.0f, 0.001f, 1.0f), texels);
    // Nothing in row 0, not even the sub line of row 1 spreading into it.
    for (int i = 0; i < 4096; ++i)
        QCOMPARE(texel(texels, 0, i)[1], 0.0f);
    QCOMPARE(texel(texels, 1, int(4095 * 0.999f))[1], 1.0f);
    QVERIFY(texel(texels, 1, 0)[1] > 0.0f);
}

void tst_GridLayout::gradientTexture()
{
    QLinearGradient gradient;
    gradient.setColorAt(0.0, Qt::red);
    gradient.setColorAt(1.0, Qt::blue);
    bool transparent = true;
    const QByteArray texels = QQuickGraphsTextureData::gradientTexels(gradient, &transparent);
    QCOMPARE(texels.size(), 8192 * 4);
    const auto *t = reinterpret_cast<const uchar *>(texels.constData());
    QCOMPARE(QColor(t[0], t[1], t[2], t[3]), QColor(Qt::red));
    QCOMPARE(QColor(t[8191 * 4], t[8191 * 4 + 1], t[8191 * 4 + 2], t[8191 * 4 + 3]),
             QColor(Qt::blue));
    QVERIFY(!transparent);
}

void tst_GridLayout::gradientStopsAtOnePosition()
{
    // Two stops at 0.5: the later colour is written, nothing is divided by 0.
    QLinearGradient gradient;
    gradient.setStops({ { 0.0, Qt::red },
                        { 0.5, Qt::green },
                        { 0.5, QColor(0, 0, 255, 128) },
                        { 1.0, Qt::blue } });
    bool transparent = false;
    const QByteArray texels = QQuickGraphsTextureData::gradientTexels(gradient, &transparent);
    const auto *t = reinterpret_cast<const uchar *>(texels.constData());
    const int at = 4097; // 4096 + 1 texels come from the first pair
    QCOMPARE(QColor(t[at * 4], t[at * 4 + 1], t[at * 4 + 2], t[at * 4 + 3]),
             QColor(0, 0, 255, 128));
    QVERIFY(transparent);
}

void tst_GridLayout::labelsLieOutsideTheBox_data()
{
    QTest::addColumn<bool>("below");
    QTest::addColumn<bool>("positiveX");
    QTest::addColumn<bool>("positiveZ");
    for (int i = 0; i < 8; ++i) {
        QTest::addRow("below %d, +x %d, +z %d", i & 1, (i >> 1) & 1, (i >> 2) & 1)
                << bool(i & 1) << bool(i & 2) << bool(i & 4);
    }
}

void tst_GridLayout::labelsLieOutsideTheBox()
{
    QFETCH(bool, below);
    QFETCH(bool, positiveX);
    QFETCH(bool, positiveZ);
    LabelLayout::Frame frame;
    frame.scale = QVector3D(1.0f, 1.0f, 0.5f);
    frame.cameraBelow = below;
    frame.facingPositiveX = positiveX;
    frame.facingPositiveZ = positiveZ;
    // A camera that looks along the facing flags, from above or below.
    const QVector3D forward(positiveX ? 1.0f : -1.0f, below ? 0.5f : -0.5f,
                            positiveZ ? 1.0f : -1.0f);
    frame.cameraRotation = QQuaternion::fromDirection(-forward, QVector3D(0, 1, 0));

    const float adjustment = LabelLayout::labelAdjustment(60.0f);
    const LabelLayout::Placement x = LabelLayout::xLabel(frame, 0.3f, 0.0f, adjustment, 0.0f);
    const LabelLayout::Placement z = LabelLayout::zLabel(frame, 0.2f, 0.0f, adjustment, 0.0f);
    // On the edges nearest the camera, beyond the box.
    QVERIFY(qAbs(x.position.z()) > 0.5f);
    QCOMPARE(x.position.z() < 0.0f, positiveZ);
    QVERIFY(qAbs(z.position.x()) > 1.0f);
    QCOMPARE(z.position.x() < 0.0f, positiveX);
    for (const LabelLayout::Placement &label : { x, z }) {
        // Flat labels face the camera's side of the floor and read with their
        // top up on the screen.
        const QVector3D normal = label.rotation.rotatedVector(QVector3D(0, 0, 1));
        const QVector3D top = label.rotation.rotatedVector(QVector3D(0, 1, 0));
        QCOMPARE(normal.y() > 0.0f, !below);
        const QVector3D screenUp = frame.cameraRotation.rotatedVector(QVector3D(0, 1, 0));
        QVERIFY(QVector3D::dotProduct(top, screenUp) >= 0.0f);
    }
    const LabelLayout::Placement y = LabelLayout::yLabel(frame, 0.0f, false, adjustment, 0.0f);
    const QVector3D yNormal = y.rotation.rotatedVector(QVector3D(0, 0, 1));
    // Upright, facing the camera.
    QVERIFY(QVector3D::dotProduct(yNormal, forward) < 0.0f);
    QVERIFY(qAbs(y.rotation.rotatedVector(QVector3D(0, 1, 0)).y() - 1.0f) < 1e-5f);
}

void tst_GridLayout::pixelSizedFontsScaleFinitely()
{
    QFont pixels;
    pixels.setPixelSize(16);
    QCOMPARE(pixels.pointSize(), -1);
    const float size = LabelLayout::pointSizeOf(pixels);
    QCOMPARE(size, 12.0f);
    const QVector3D scale = LabelLayout::labelScale(size, 60.0f, 20.0f);
    QVERIFY(std::isfinite(scale.x()) && scale.x() > 0.0f);
    QCOMPARE(LabelLayout::fontScaleFactor(0.0f), LabelLayout::fontScaleFactor(12.0f));
    QVERIFY(std::isfinite(LabelLayout::labelScale(0.0f, 0.0f, 0.0f).x()));
}

QTEST_MAIN(tst_GridLayout)
#include "tst_gridlayout.moc"
