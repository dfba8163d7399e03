/*
 * Checks how a graph's camera keeps its limits, applies presets and turns wheel and pinch input
 * into zoom levels. Rotations and presets go through the properties of a QQuickGraphsItem, while
 * the zoom and target arithmetic is called directly as static functions of QGraphsCameraState,
 * with limits and deltas passed in. A new graph is made for each data row, so no camera state
 * carries over. Within a test the order counts: limits and wrapping are applied when a rotation is
 * set, and a preset can leave a rotation outside them.
 */
#include <qgraphscamerastate_p.h>
#include <qquickgraphsitem.h>

#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <cmath>

using CameraPreset = QGraphs3D::CameraPreset;
using State = QGraphsCameraState;

// The camera state of a 3D graph: rotation limits, presets and the zoom
// arithmetic of the gestures.
class tst_Camera : public QObject
{
    Q_OBJECT

private slots:
    void rotationsWrapOrClamp_data();
    void rotationsWrapOrClamp();
    void presets_data();
    void presets();
    void invalidPresetKeepsRotations();
    void presetBeyondLimitsIsClampedByTheNextRotation();
    void wheelSteps_data();
    void wheelSteps();
    void pinchSteps_data();
    void pinchSteps();
    void zoomAtOrBelowZeroStaysFinite_data();
    void zoomAtOrBelowZeroStaysFinite();
    void targetStepsNeverOvershoot();
    void setCameraPositionSetsAllThree();
};

void tst_Camera::rotationsWrapOrClamp_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<float>("rotation");
    QTest::addColumn<float>("expected");
    QTest::newRow("x 190 wraps") << false << true << 190.0f << -170.0f;
    QTest::newRow("x -200 wraps") << false << true << -200.0f << 160.0f;
    // Wrapping makes up for one full turn only. 1000 - 360 is 640, still above 180, so the result
    // is the minimum, where a modulo would have given -80.
    QTest::newRow("x far beyond goes to min") << false << true << 1000.0f << -180.0f;
    QTest::newRow("x clamped") << false << false << 190.0f << 180.0f;
    QTest::newRow("y 100 clamped") << true << false << 100.0f << 90.0f;
    QTest::newRow("y -10 clamped") << true << false << -10.0f << 0.0f;
    // The vertical range runs from 0 to 90, so its span is 90 and not a full turn: 100 - 90 gives
    // 10.
    QTest::newRow("y 100 wraps") << true << true << 100.0f << 10.0f;
}

void tst_Camera::rotationsWrapOrClamp()
{
    QFETCH(bool, vertical);
    QFETCH(bool, wrap);
    QFETCH(float, rotation);
    QFETCH(float, expected);
    QQuickGraphsItem graph;
    if (vertical) {
        // Wrapping has to be chosen first, as the setter on the next line decides at once whether
        // to wrap or to clamp.
        graph.setWrapCameraYRotation(wrap);
        graph.setCameraYRotation(rotation);
        QCOMPARE(graph.cameraYRotation(), expected);
    } else {
        graph.setWrapCameraXRotation(wrap);
        graph.setCameraXRotation(rotation);
        QCOMPARE(graph.cameraXRotation(), expected);
    }
}

void tst_Camera::presets_data()
{
    QTest::addColumn<CameraPreset>("preset");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    // The rows ending in Below use -45 or -90 although setCameraYRotation clamps at 0 by default,
    // so presets have to store their angles without that limit.
    const struct
    {
        CameraPreset preset;
        float x;
        float y;
    } table[] = {
        { CameraPreset::FrontLow, 0, 0 },
        { CameraPreset::Front, 0, 22.5f },
        { CameraPreset::FrontHigh, 0, 45 },
        { CameraPreset::LeftLow, 90, 0 },
        { CameraPreset::Left, 90, 22.5f },
        { CameraPreset::LeftHigh, 90, 45 },
        { CameraPreset::RightLow, -90, 0 },
        { CameraPreset::Right, -90, 22.5f },
        { CameraPreset::RightHigh, -90, 45 },
        { CameraPreset::BehindLow, 180, 0 },
        { CameraPreset::Behind, 180, 22.5f },
        { CameraPreset::BehindHigh, 180, 45 },
        { CameraPreset::IsometricLeft, 45, 22.5f },
        { CameraPreset::IsometricLeftHigh, 45, 45 },
        { CameraPreset::IsometricRight, -45, 22.5f },
        { CameraPreset::IsometricRightHigh, -45, 45 },
        { CameraPreset::DirectlyAbove, 0, 90 },
        { CameraPreset::DirectlyAboveCW45, -45, 90 },
        { CameraPreset::DirectlyAboveCCW45, 45, 90 },
        { CameraPreset::FrontBelow, 0, -45 },
        { CameraPreset::LeftBelow, 90, -45 },
        { CameraPreset::RightBelow, -90, -45 },
        { CameraPreset::BehindBelow, 180, -45 },
        { CameraPreset::DirectlyBelow, 0, -90 },
    };
    // Row names are taken from the enum's meta-object, so a failure names the preset and the table
    // need not repeat it as text.
    const QMetaEnum presets = QMetaEnum::fromType<CameraPreset>();
    for (const auto &row : table)
        QTest::newRow(presets.valueToKey(int(row.preset))) << row.preset << row.x << row.y;
}

void tst_Camera::presets()
{
    QFETCH(CameraPreset, preset);
    QFETCH(float, x);
    QFETCH(float, y);
    QQuickGraphsItem graph;
    // Starting values that appear in no row, so a preset that failed to set an angle or to reset
    // the target would be noticed, even one whose angles are 0.
    graph.setCameraXRotation(12.0f);
    graph.setCameraYRotation(34.0f);
    graph.setCameraTargetPosition(QVector3D(1, 2, 3));
    QSignalSpy presetChanged(&graph, &QQuickGraphsItem::cameraPresetChanged);
    graph.setCameraPreset(preset);
    QCOMPARE(graph.cameraPreset(), preset);
    // One signal in all, although the preset changes two rotations and the target as well.
    QCOMPARE(presetChanged.size(), 1);
    QCOMPARE(graph.cameraXRotation(), x);
    QCOMPARE(graph.cameraYRotation(), y);
    QCOMPARE(graph.cameraTargetPosition(), QVector3D());
}

void tst_Camera::invalidPresetKeepsRotations()
{
    QQuickGraphsItem graph;
    graph.setCameraPreset(CameraPreset::Left);
    QSignalSpy presetChanged(&graph, &QQuickGraphsItem::cameraPresetChanged);
    // An unknown value turns into NoPreset, which is a change from Left and so emits one signal.
    // The camera stays where Left put it, at 90 and 22.5.
    graph.setCameraPreset(CameraPreset(99));
    QCOMPARE(graph.cameraPreset(), CameraPreset::NoPreset);
    QCOMPARE(presetChanged.size(), 1);
    QCOMPARE(graph.cameraXRotation(), 90.0f);
    QCOMPARE(graph.cameraYRotation(), 22.5f);
}

void tst_Camera::presetBeyondLimitsIsClampedByTheNextRotation()
{
    QQuickGraphsItem graph;
    QSignalSpy yChanged(&graph, &QQuickGraphsItem::cameraYRotationChanged);
    graph.setCameraPreset(CameraPreset::DirectlyBelow);
    QCOMPARE(graph.cameraYRotation(), -90.0f);
    QCOMPARE(yChanged.size(), 1);
    // Asks for -90 + 5 = -85. The preset was allowed to go below the minimum of 0, but an ordinary
    // rotation is not, so the camera jumps to 0 instead of moving by 5 degrees.
    graph.setCameraYRotation(graph.cameraYRotation() + 5.0f);
    QCOMPARE(graph.cameraYRotation(), 0.0f);
}

// A delta of 120 is one notch of a common mouse wheel. The step grows with the zoom level: 1 at
// 40, 2 at 60 and 100, 10 at 300.
void tst_Camera::wheelSteps_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("expected");
    QTest::newRow("100 in") << 100.0f << 120 << 102;
    QTest::newRow("40 in") << 40.0f << 120 << 41;
    QTest::newRow("499 in stops at the maximum") << 499.0f << 120 << 500;
    QTest::newRow("300 out") << 300.0f << -120 << 290;
    QTest::newRow("60 out") << 60.0f << -120 << 58;
    QTest::newRow("10 out stops at the minimum") << 10.0f << -120 << 10;
    // The fraction is dropped before the step is chosen: 100.9 counts as 100 and moves by 2 to
    // 102, without reaching the larger steps of higher levels.
    QTest::newRow("fraction truncated") << 100.9f << 120 << 102;
}

void tst_Camera::wheelSteps()
{
    QFETCH(float, zoom);
    QFETCH(int, delta);
    QFETCH(int, expected);
    QCOMPARE(State::wheelZoom(zoom, 10.0f, 500.0f, delta), expected);
}

// The fourth root of 81 is 3 and that of 16 is 2, so 81 goes to 84 or 78 and 16 goes to 14. The
// delta gives only the direction here: -0.2 moves the level by one root, just as -0.1 does.
void tst_Camera::pinchSteps_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<double>("delta");
    QTest::addColumn<int>("expected");
    // The step is the fourth root of the zoom level.
    QTest::newRow("81 out") << 81.0f << 0.1 << 84;
    QTest::newRow("81 in") << 81.0f << -0.1 << 78;
    QTest::newRow("16 in") << 16.0f << -0.2 << 14;
    QTest::newRow("499 stops at the maximum") << 499.0f << 0.5 << 500;
}

void tst_Camera::pinchSteps()
{
    QFETCH(float, zoom);
    QFETCH(double, delta);
    QFETCH(int, expected);
    QCOMPARE(State::pinchZoom(zoom, 10.0f, 500.0f, delta), expected);
}

void tst_Camera::zoomAtOrBelowZeroStaysFinite_data()
{
    QTest::addColumn<float>("zoom");
    QTest::newRow("zero") << 0.0f;
    QTest::newRow("negative") << -50.0f;
    QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN();
}

void tst_Camera::zoomAtOrBelowZeroStaysFinite()
{
    QFETCH(float, zoom);
    QQuickGraphsItem graph;
    // Lowers the minimum to 0, so that a level of zero lies within the limits.
    graph.setMinCameraZoomLevel(0.0f);
    graph.setCameraZoomLevel(zoom);
    // The stored level is what was set.
    QVERIFY(graph.cameraZoomLevel() == zoom
            || (std::isnan(zoom) && std::isnan(graph.cameraZoomLevel())));

    State state;
    state.zoomLevel = zoom;
    // A level of 0 or NaN must not spread into the camera's distance as an infinity or a NaN.
    QVERIFY(std::isfinite(state.perspectiveDistance()));
    // Ten notches out at once, enough to reach the minimum from every row, including NaN.
    const int wheelOut = State::wheelZoom(zoom, 0.0f, 500.0f, -1200);
    QCOMPARE(wheelOut, 0);
    QCOMPARE(State::wheelTargetAmount(zoom, float(wheelOut)), 0.0f);
    // Converting NaN to an int is undefined in C++, so it has to be caught before the result
    // becomes a whole number. Which level comes out is left open, as long as it is within the
    // limits.
    const int pinched = State::pinchZoom(zoom, 0.0f, 500.0f, 0.5);
    QVERIFY(pinched >= 0 && pinched <= 500);
    const QVector3D target = State::steppedTarget(QVector3D(), QVector3D(1, 1, 1), 0.2f,
                                                  State::wheelTargetAmount(zoom, 0.0f));
    QVERIFY(std::isfinite(target.x()) && std::isfinite(target.y()) && std::isfinite(target.z()));
}

void tst_Camera::targetStepsNeverOvershoot()
{
    const QVector3D goal(1.0f, 0.0f, 0.0f);
    QCOMPARE(State::steppedTarget(QVector3D(), goal, 0.2f, 0.0f), QVector3D(0.2f, 0, 0));
    QCOMPARE(State::steppedTarget(QVector3D(), goal, 0.0f, 0.5f), QVector3D(0.5f, 0, 0));
    // The two amounts together make 1.8, more than the distance of 1 to the goal, so the step ends
    // exactly on the goal.
    QCOMPARE(State::steppedTarget(QVector3D(), goal, 0.9f, 0.9f), goal);
    // A vector this short has no usable direction and becomes zero instead of being scaled up. The
    // next one has length 5, which gives 3 / 5 and 4 / 5.
    QCOMPARE(State::normalised(QVector3D(0, 0, 0.000001f)), QVector3D());
    QCOMPARE(State::normalised(QVector3D(0, 3, 4)), QVector3D(0, 0.6f, 0.8f));
}

void tst_Camera::setCameraPositionSetsAllThree()
{
    QQuickGraphsItem graph;
    graph.setCameraPosition(200.0f, 45.0f, 150.0f);
    QCOMPARE(graph.cameraZoomLevel(), 150.0f);
    // The position passes through the same rules as a single rotation: 200 - 360 is -160, which
    // also shows that horizontal wrapping is on by default.
    QCOMPARE(graph.cameraXRotation(), -160.0f);
    QCOMPARE(graph.cameraYRotation(), 45.0f);
}

QTEST_MAIN(tst_Camera)
#include "tst_camera.moc"
