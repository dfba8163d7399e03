/*
 * Checks how a scene lays out its viewport and two sub-viewports, decides which sub-view owns a
 * point, and hands changed values to another scene. Each test builds its own scenes, so no state
 * passes between tests. Values go in through the public setters or through the private object,
 * which also exposes the change flags and the dirty state. Results are read back from getters,
 * signal spies and those flags.
 */
#include <q3dscene.h>
#include <q3dscene_p.h>

#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

using Change = Q3DSceneChange;

// Viewports, sub-viewports and their synchronisation.
class tst_Q3DScene : public QObject
{
    Q_OBJECT

private slots:
    void initialState();
    void defaultSubViewportsFollowTheViewport();
    void invalidSubViewportIsRefused();
    void subViewportGrowsTheViewport();
    // Qt Test pairs this slot with pointTests by its _data suffix and runs that test once per row.
    void pointTests_data();
    void pointTests();
    void syncCopiesFlaggedValues();
};

void tst_Q3DScene::initialState()
{
    Q3DScene scene;
    Q3DScenePrivate *d = Q3DScenePrivate::get(&scene);
    QCOMPARE(scene.selectionQueryPosition(), QPoint(-1, -1));
    QCOMPARE(scene.graphPositionQuery(), QPoint(-1, -1));
    QCOMPARE(scene.invalidSelectionPoint(), QPoint(-1, -1));
    QVERIFY(scene.isSecondarySubviewOnTop());
    QCOMPARE(scene.devicePixelRatio(), 1.0f);
    QVERIFY(d->sceneDirty);
    // Bits 0 to 5 and bit 8 start set, bits 6 and 7 clear, so a new scene already has changes to
    // pass on.
    QCOMPARE(d->changes.toInt(), 0b100111111);
}

void tst_Q3DScene::defaultSubViewportsFollowTheViewport()
{
    Q3DScene scene;
    Q3DScenePrivate *d = Q3DScenePrivate::get(&scene);
    QSignalSpy viewportChanged(&scene, &Q3DScene::viewportChanged);
    d->setViewport(QRect(0, 0, 503, 301));
    QCOMPARE(viewportChanged.size(), 1);
    // The default is a fifth of each side, rounded down: 503 / 5 gives 100 and 301 / 5 gives 60.
    QCOMPARE(scene.primarySubViewport(), QRect(0, 0, 100, 60));
    QVERIFY(scene.secondarySubViewport().isNull());

    scene.setSlicingActive(true);
    QCOMPARE(scene.primarySubViewport(), QRect(0, 0, 100, 60));
    // Slicing gives the secondary view the whole viewport, while the primary keeps its fifth.
    QCOMPARE(scene.secondarySubViewport(), QRect(0, 0, 503, 301));

    // An inverted viewport is ignored.
    d->setViewport(QRect(QPoint(10, 10), QPoint(5, 5)));
    QCOMPARE(scene.viewport(), QRect(0, 0, 503, 301));
}

void tst_Q3DScene::invalidSubViewportIsRefused()
{
    Q3DScene scene;
    Q3DScenePrivate::get(&scene)->setViewport(QRect(0, 0, 200, 200));
    scene.setPrimarySubViewport(QRect(0, 0, 50, 50));
    QSignalSpy changed(&scene, &Q3DScene::primarySubViewportChanged);
    // Must come before the call that warns; the test also fails if this message never arrives.
    QTest::ignoreMessage(QtWarningMsg, "Viewport is invalid.");
    // Corners in the wrong order give a width of 10 - 40 + 1 = -29, which is invalid but not null.
    scene.setPrimarySubViewport(QRect(QPoint(40, 40), QPoint(10, 10)));
    QCOMPARE(scene.primarySubViewport(), QRect(0, 0, 50, 50));
    QCOMPARE(changed.size(), 0);

    // The null rectangle goes back to the default.
    scene.setPrimarySubViewport(QRect());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(scene.primarySubViewport(), QRect(0, 0, 40, 40));
}

void tst_Q3DScene::subViewportGrowsTheViewport()
{
    Q3DScene scene;
    Q3DScenePrivate *d = Q3DScenePrivate::get(&scene);
    d->setViewport(QRect(10, 20, 100, 100));
    QSignalSpy needRender(&scene, &Q3DScene::needRender);
    scene.setSecondarySubViewport(QRect(50, 60, 200, 100));
    // Sub-viewports are relative to the viewport's origin, so the size becomes 50 + 200 by 60 +
    // 100 and the origin stays at 10,20.
    QCOMPARE(scene.viewport(), QRect(10, 20, 250, 160));
    QVERIFY(d->changes.testFlag(Change::SecondarySubViewport));
    QCOMPARE(needRender.size(), 1);
}

void tst_Q3DScene::pointTests_data()
{
    QTest::addColumn<bool>("secondaryOnTop");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("inPrimary");
    QTest::addColumn<bool>("inSecondary");
    // Primary 0,0 100x100; secondary 50,50 100x100.
    QTest::newRow("primary only") << true << QPoint(10, 10) << true << false;
    QTest::newRow("overlap, secondary on top") << true << QPoint(75, 75) << false << true;
    QTest::newRow("overlap, primary on top") << false << QPoint(75, 75) << true << false;
    // QRect(0, 0, 100, 100) ends at pixel 99, yet x = 100 still counts as inside.
    QTest::newRow("edge + 1 is inside") << true << QPoint(100, 10) << true << false;
    QTest::newRow("outside both") << true << QPoint(170, 10) << false << false;
}

void tst_Q3DScene::pointTests()
{
    QFETCH(bool, secondaryOnTop);
    QFETCH(QPoint, point);
    QFETCH(bool, inPrimary);
    QFETCH(bool, inSecondary);
    Q3DScene scene;
    Q3DScenePrivate::get(&scene)->setViewport(QRect(0, 0, 300, 300));
    scene.setPrimarySubViewport(QRect(0, 0, 100, 100));
    scene.setSecondarySubViewport(QRect(50, 50, 100, 100));
    scene.setSecondarySubviewOnTop(secondaryOnTop);
    QCOMPARE(scene.isPointInPrimarySubView(point), inPrimary);
    QCOMPARE(scene.isPointInSecondarySubView(point), inSecondary);
}

void tst_Q3DScene::syncCopiesFlaggedValues()
{
    Q3DScene source;
    Q3DScene target;
    Q3DScenePrivate *from = Q3DScenePrivate::get(&source);
    Q3DScenePrivate *to = Q3DScenePrivate::get(&target);
    // New scenes start with flags set; clearing them leaves only what the setters below flag.
    from->changes = {};
    to->changes = {};
    from->setWindowSize(QSize(640, 480));
    from->setViewport(QRect(0, 0, 640, 480));
    source.setSlicingActive(true);
    source.setGraphPositionQuery(QPoint(3, 4));
    // Not flagged on the source: not copied.
    from->devicePixelRatio = 2.0f;

    from->sync(*to);
    QCOMPARE(to->windowSize, QSize(640, 480));
    QCOMPARE(target.viewport(), QRect(0, 0, 640, 480));
    QVERIFY(target.isSlicingActive());
    QCOMPARE(target.graphPositionQuery(), QPoint(3, 4));
    QCOMPARE(target.devicePixelRatio(), 1.0f);
    // Syncing consumes the flags on both sides, so an unchanged scene has nothing left to copy.
    QCOMPARE(from->changes.toInt(), 0);
    QCOMPARE(to->changes.toInt(), 0);
    QVERIFY(!from->sceneDirty && !to->sceneDirty);
}

QTEST_APPLESS_MAIN(tst_Q3DScene)
#include "tst_q3dscene.moc"
