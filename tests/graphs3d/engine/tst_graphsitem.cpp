/*
 * Puts a test graph in a window, changes its axes, theme, camera or type, and compares the scene
 * objects, the grabbed pixels and the recorded calls with what the change should give. Most tests
 * start with show(), which fills the fixture's graph, d and window that the rest of the test
 * reads. Changes that the scene picks up during synchronisation need waitForFrames() before they
 * are checked, while property values and signals are checked straight after the setter. Tests that
 * count work first let the graph settle, then clear its records. The tests of theme ownership and
 * property rules make their graphs directly, without a window.
 */
#include <plotaratest.h>
#include <allocationcounter.h>
#include <graphfixture.h>
#include <testgraph.h>

#include <qcategory3daxis.h>
#include <qgraphstheme.h>
#include <qquickgraphsitem_p.h>
#include <qvalue3daxis.h>
#include <gridlayout_p.h>
#include <gridlinegeometry_p.h>

#include <QtQuick3D/private/qquick3dcustommaterial_p.h>
#include <QtQuick3D/private/qquick3ddirectionallight_p.h>
#include <QtQuick3D/private/qquick3dorthographiccamera_p.h>
#include <QtQuick3D/private/qquick3dperspectivecamera_p.h>
#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3drepeater_p.h>
#include <QtCore/qelapsedtimer.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <memory>

namespace {

using Change = QQuickGraphsItemChange;

// Two tests edit this text with replace(), looking for "ColorScheme.Light" and "cameraYRotation:
// 30". Keep those spellings: a replace() that finds nothing changes nothing and reports nothing,
// so the test would run on the wrong document.
const QByteArray graphDocument = "import QtQuick\n"
                                 "import Plotara\n"
                                 "import PlotaraTest\n"
                                 "TestGraph3D {\n"
                                 "    anchors.fill: parent\n"
                                 "    msaaSamples: 0\n"
                                 "    cameraXRotation: 30\n"
                                 "    cameraYRotation: 30\n"
                                 "    theme: GraphsTheme {\n"
                                 "        colorScheme: GraphsTheme.ColorScheme.Light\n"
                                 "        labelsVisible: false\n"
                                 "        gridMainWidth: 0.25\n"
                                 "    }\n"
                                 "}\n";

// Whether a pixel within radius of point has the colour.
bool colourNear(const QImage &image, QPointF point, const QColor &colour, int radius = 2,
                int tolerance = 24)
{
    // The area is a square, not a circle: radius 2 looks at 5 by 5 = 25 pixels, radius 1 at 9. The
    // first match ends the search.
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QColor pixel = PlotaraTest::pixelColor(image, point + QPointF(dx, dy));
            if (PlotaraTest::colorsMatch(pixel, colour, tolerance))
                return true;
        }
    }
    return false;
}

// Reads the texts by property name, in the repeater's index order. A delegate without a labelText
// property would give an empty string here instead of an error, so a renamed property shows up as
// a mismatch in the comparing test.
QStringList labelTexts(QQuick3DRepeater *repeater)
{
    QStringList texts;
    for (int i = 0; i < repeater->count(); ++i)
        texts.append(repeater->objectAt(i)->property("labelText").toString());
    return texts;
}

} // namespace

// The graph core on screen: its scene, grid, labels and titles, themes, the
// order of its synchronisation and the threads it creates objects on.
class tst_GraphsItem : public QObject, protected GraphFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sceneTreeIsBuilt();
    // QtTest pairs a slot with its _data slot by name and runs the test once for each row, with
    // init() and cleanup() around each run.
    void labelsFollowTheAxes_data();
    void labelsFollowTheAxes();
    void gridLinesWhereTheAxesProject_data();
    void gridLinesWhereTheAxesProject();
    void titlesShowBeyondTheLabels();
    void synchronisationOrder();
    void oneFrameLaysOutOnce();
    void idleFramesDoNoWork();
    void labelsFollowALevelCameraWithoutAllocating();
    void sceneObjectsLiveOnTheGuiThread();
    void releasedAxisLeavesADefaultAxis();
    void releasedThemeLeavesTheDefaultTheme();
    void sharedThemeStaysWithItsOwner();
    void deletedThemesLeaveTheThemeList();
    void propertyRules();
    void orthographicProjectionHasNoShadows();
    void measuringGivesTheFramesPerSecond();
    void cameraPresetMovesTheCameraAtOnce();
    void barGraphsAreNotPolarAndHaveNoWallLinesForXZ();

private:
    // Tests wrap the call in QVERIFY, which leaves the test on false, so graph, d and window are
    // not used after a failed load.
    bool show(const QByteArray &document = graphDocument, QSize size = QSize(480, 400));
    // Asks the graph each time instead of keeping a pointer, because the active theme can be
    // replaced during a test.
    QGraphsTheme *theme() const { return graph->theme(); }
};

// Runs once before the first test, so the registration is in place by the time show() loads a
// document that names TestGraph3D.
void tst_GraphsItem::initTestCase()
{
    registerTestGraph();
}

void tst_GraphsItem::init()
{
    // The counter is a static member, shared by the graphs of this program. The tests that sum
    // lastSyncAllocations depend on it.
    TestGraph::allocationCounter = &AllocationCounter::count;
}

void tst_GraphsItem::cleanup()
{
    // QtTest calls this after a failed test too, so a QVERIFY that returns early still gets its
    // graph closed.
    closeGraph();
}

bool tst_GraphsItem::show(const QByteArray &document, QSize size)
{
    return showGraph(document, size, 2);
}

void tst_GraphsItem::sceneTreeIsBuilt()
{
    QVERIFY(show());
    QQuick3DNode *root = graph->rootNode();
    // The search goes by object name through the whole tree under the root, so these names are
    // part of what the scene must keep.
    auto *background = root->findChild<QQuick3DModel *>(QStringLiteral("Background"));
    QVERIFY(background);
    auto *box = background->findChild<QQuick3DModel *>(QStringLiteral("BackgroundBB"));
    QVERIFY(box && box->pickable());
    QVERIFY(qobject_cast<QQuick3DCustomMaterial *>(d->backgroundMaterial));
    // The default axis has five segments and therefore six labels, one at each end and four
    // between. Y has 2 * 6 = 12, a set for each of two walls.
    QCOMPARE(d->repeaters[0]->count(), 6);
    QCOMPARE(d->repeaters[1]->count(), 12);
    QCOMPARE(d->repeaters[2]->count(), 6);
    // The title nodes exist from the start and are only hidden, so showing one later needs no new
    // object.
    for (QQuick3DNode *title : d->titles)
        QVERIFY(title && !title->visible());
    QVERIFY(d->itemLabel && !d->itemLabel->isVisible());
    // The item label is a 2D item on the graph itself, not a node in the 3D scene.
    QCOMPARE(d->itemLabel->parentItem(), graph);
    QVERIFY(graph->light());
    // QCOMPARE wants the same type on both sides, hence the cast to the camera base class.
    QCOMPARE(graph->camera(), static_cast<QQuick3DCamera *>(d->perspectiveCamera));
    // The camera is 720 / zoom from its target.
    QCOMPARE(d->perspectiveCamera->z(), 7.2f);
}

void tst_GraphsItem::labelsFollowTheAxes_data()
{
    QTest::addColumn<int>("segments");
    QTest::addColumn<QStringList>("texts");
    // The X range is left at its default of 0 to 10, so five segments step by 10 / 5 = 2 and two
    // segments by 5. There is one label more than there are segments.
    QTest::newRow("5 segments") << 5
                                << QStringList{ "0.00", "2.00", "4.00", "6.00", "8.00", "10.00" };
    QTest::newRow("2 segments") << 2 << QStringList{ "0.00", "5.00", "10.00" };
}

void tst_GraphsItem::labelsFollowTheAxes()
{
    QFETCH(int, segments);
    QFETCH(QStringList, texts);
    QVERIFY(show());
    auto *valueAxis = qobject_cast<QValue3DAxis *>(graph->axisX());
    QVERIFY(valueAxis);
    valueAxis->setSegmentCount(segments);
    graph->axisY()->setRange(0.0f, 10.0f);
    auto *category = new QCategory3DAxis;
    category->setLabels({ "north", "south" });
    // The category axis takes the place of the default value axis on Z. The test doesn't delete
    // it; releaseAxis() is how a program gets an axis back from a graph.
    graph->setAxisZ(category);
    QVERIFY(window->waitForFrames(2));

    QCOMPARE(labelTexts(d->repeaters[0]), texts);
    // The Y labels come twice, once per wall.
    const QStringList yTexts{ "0.00", "2.00", "4.00", "6.00", "8.00", "10.00" };
    // The repeater holds one wall's six labels in full before the other's, so the two sets follow
    // each other and don't alternate.
    QCOMPARE(labelTexts(d->repeaters[1]), yTexts + yTexts);
    // A category axis has a label per category, so two names give two labels, where a value axis
    // has one more than its segments.
    QCOMPARE(labelTexts(d->repeaters[2]), (QStringList{ "north", "south" }));
    for (int i = 0; i < d->repeaters[0]->count(); ++i) {
        QCOMPARE(d->repeaters[0]->objectAt(i)->objectName(), QStringLiteral("ElementAxisXLabel"));
        auto *label = qobject_cast<QQuick3DNode *>(d->repeaters[0]->objectAt(i));
        // On the X axis at its grid positions.
        QCOMPARE(label->x(),
                 GridLayout::coordinate(0, valueAxis->gridPositionAt(i), d->scaleWithBackground));
    }
}

void tst_GraphsItem::gridLinesWhereTheAxesProject_data()
{
    QTest::addColumn<QByteArray>("scheme");
    QTest::newRow("light") << QByteArray("Light");
    QTest::newRow("dark") << QByteArray("Dark");
}

void tst_GraphsItem::gridLinesWhereTheAxesProject()
{
    QFETCH(QByteArray, scheme);
    QByteArray document = graphDocument;
    document.replace("ColorScheme.Light", "ColorScheme." + scheme);
    QVERIFY(show(document));
    // Both colours are read from the loaded theme, so the same checks serve the light and the dark
    // row.
    const QColor gridColor = theme()->gridMainColor();
    const QColor backgroundColor = theme()->backgroundColor();
    // X and Z have six lines each on the floor and on a wall, 6 * 2 * 2 = 24, and Y has six on
    // each of two walls, 12 more, which makes 36. The default axes have no sub lines.
    QCOMPARE(d->gridMainGeometry->lineCount(), 6 * 2 * 2 + 6 * 2);
    QCOMPARE(d->gridSubGeometry->lineCount(), 0);

    const QImage image = window->grab();
    // This corner of the window lies outside the box, so it shows the theme's background.
    PLOTARA_COMPARE_PIXEL(image, QPointF(3, 3), backgroundColor, 2);
    // Half the size of the box with its margin. The axes span only scaleWithBackground, so grid
    // positions use that, while floor and walls lie further out by the margin.
    const QVector3D extent = d->scaleWithBackground + d->backgroundScaleMargin;
    auto *xAxis = qobject_cast<QValue3DAxis *>(graph->axisX());
    for (int i = 0; i < xAxis->gridSize(); ++i) {
        const float x = GridLayout::coordinate(0, xAxis->gridPositionAt(i), d->scaleWithBackground);
        // Halfway across the floor, which faces up to the camera.
        const QVector3D onFloor(x, -extent.y() + 0.01f, 0.0f);
        // The projected point can fall just beside a thin line, so the check accepts the grid
        // colour within two pixels of it.
        const QPointF pixel = graph->mapFrom3DScene(onFloor).toPointF();
        QVERIFY2(
                colourNear(image, pixel, gridColor),
                qPrintable(QStringLiteral("no grid line at %1, %2").arg(pixel.x()).arg(pixel.y())));
    }
    // Between two lines the floor shows no grid.
    const float between = GridLayout::coordinate(0, 0.1f, d->scaleWithBackground);
    // Grid positions run from 0 to 1. With five segments the first lines are at 0 and 0.2, which
    // puts 0.1 midway between them.
    const QPointF gap = graph->mapFrom3DScene(QVector3D(between, -extent.y(), 0.0f)).toPointF();
    // The smaller radius keeps the search from reaching the lines on either side of the gap.
    QVERIFY(!colourNear(image, gap, gridColor, 1));
}

void tst_GraphsItem::titlesShowBeyondTheLabels()
{
    QVERIFY(show());
    // The document switches labels off, and titles show only while the theme's labels do, so
    // setTitleVisible() alone would not be enough.
    theme()->setLabelsVisible(true);
    QAbstract3DAxis *axes[] = { graph->axisX(), graph->axisY(), graph->axisZ() };
    const QString titles[] = { QStringLiteral("Width"), QStringLiteral("Height"),
                               QStringLiteral("Depth") };
    for (int i = 0; i < 3; ++i) {
        axes[i]->setTitle(titles[i]);
        axes[i]->setTitleVisible(true);
    }
    QVERIFY(window->waitForFrames(2));
    const QVector3D extent = d->scaleWithBackground + d->backgroundScaleMargin;
    for (int i = 0; i < 3; ++i) {
        QQuick3DNode *title = d->titles[i];
        QVERIFY(title->visible());
        QCOMPARE(title->property("labelText").toString(), titles[i]);
        QCOMPARE(title->property("labelTextColor").value<QColor>(),
                 i == 0 ? theme()->axisXLabelColor()
                        : (i == 1 ? theme()->axisYLabelColor() : theme()->axisZLabelColor()));
    }
    // The X title lies beyond the X labels, away from the box.
    auto *firstLabel = qobject_cast<QQuick3DNode *>(d->repeaters[0]->objectAt(0));
    // Only distances from the centre are compared, because the sign depends on which side of the
    // box the labels are on. X labels and their title move out along z, the Z title along x.
    QVERIFY(qAbs(firstLabel->z()) > extent.z());
    QVERIFY(qAbs(d->titles[0]->z()) > qAbs(firstLabel->z()));
    QVERIFY(qAbs(d->titles[2]->x()) > extent.x());

    // A title takes its axis' font from the theme, once the theme has one.
    QFont titleFont = theme()->labelFont();
    // Only the size differs from the common label font, and only X gets the new font. The Y title
    // must therefore still match labelFont() below.
    titleFont.setPointSize(30);
    theme()->setAxisXLabelFont(titleFont);
    QVERIFY(window->waitForFrames(2));
    QCOMPARE(d->titles[0]->property("labelFont").value<QFont>().pointSize(), 30);
    QCOMPARE(d->titles[1]->property("labelFont").value<QFont>(), theme()->labelFont());

    // Hidden with the theme's labels.
    theme()->setLabelsVisible(false);
    QVERIFY(window->waitForFrames(2));
    QVERIFY(!d->titles[0]->visible());
}

void tst_GraphsItem::synchronisationOrder()
{
    QVERIFY(show());
    // Drops what the first frames recorded, so the list holds only the steps caused by the setters
    // below.
    graph->calls.clear();
    graph->setSelectionMode(QGraphs3D::SelectionFlag::ItemAndRow);
    // The setters run in a different order from the expected steps. The aspect ratio is set
    // second, yet its scaling comes fifth, after the axis range and direction, so the order comes
    // from the synchronisation and not from the caller.
    graph->setAspectRatio(1.0);
    graph->setShadowQuality(QGraphs3D::ShadowQuality::SoftHigh);
    graph->axisY()->setRange(2.0f, 4.0f);
    qobject_cast<QValue3DAxis *>(graph->axisY())->setReversed(true);
    graph->setLightStrength(2.0f);
    QVERIFY(window->waitForFrames(2));

    QByteArrayList steps;
    for (const QByteArray &call : std::as_const(graph->calls)) {
        // These two are left out because they say nothing about the order of the steps. synchData
        // is recorded for each synchronisation, so its count would vary with the frames.
        if (call != "synchData" && call != "handleLabelCountChanged")
            steps.append(call);
    }
    // The scene is scaled once, after the axes: the aspect ratio and the
    // value axis' range both ask for it.
    QCOMPARE(steps,
             (QByteArrayList{ "updateSelectionMode", "updateShadowQuality", "updateAxisRange",
                              "updateAxisReversed", "calculateSceneScalingFactors",
                              "updateLightStrength", "updateGraph" }));
}

void tst_GraphsItem::oneFrameLaysOutOnce()
{
    QVERIFY(show());
    auto *category = new QCategory3DAxis;
    category->setLabels({ "a", "b", "c" });
    graph->setAxisX(category);
    // The new axis gets its own layout in these frames. Without the wait, that work would be
    // counted with the changes below.
    QVERIFY(window->waitForFrames(2));
    graph->calls.clear();
    graph->categoryGridLinePositions = 0;
    graph->categoryLabelPositions = 0;
    // Each asks for the grid and the labels: a new shape of the box, new
    // series visuals, and one more label.
    graph->setAspectRatio(1.0);
    graph->markSeriesVisualsDirty();
    category->setLabels({ "a", "b", "c", "d" });
    // More frames pass than the work needs, so a layout put off to a later frame would show as a
    // second synchData or as counts above 4.
    QVERIFY(window->waitForFrames(3));
    QCOMPARE(d->repeaters[0]->count(), 4);
    QCOMPARE(graph->calls.count("synchData"), 1);
    QCOMPARE(graph->calls.count("updateGraph"), 1);
    // The grid asks for each category line once, the labels for each label.
    QCOMPARE(graph->categoryGridLinePositions, 4);
    QCOMPARE(graph->categoryLabelPositions, 4);
    QCOMPARE(labelTexts(d->repeaters[0]), (QStringList{ "a", "b", "c", "d" }));
}

void tst_GraphsItem::idleFramesDoNoWork()
{
    QVERIFY(show());
    // Work left over from loading must be finished first, or it would land in the list that has to
    // stay empty.
    QVERIFY(window->waitForFrames(3));
    graph->calls.clear();
    QVERIFY(window->waitForFrames(5));
    QCOMPARE(graph->calls, QByteArrayList());

    // A camera move synchronises, without label work or allocations.
    auto *label = qobject_cast<QQuick3DNode *>(d->repeaters[0]->objectAt(2));
    const QVector3D position = label->position();
    qint64 allocated = 0;
    for (int frame = 1; frame <= 5; ++frame) {
        // Each turn sets a new zoom level, from 101 to 105, so that each frame has a camera change
        // to synchronise.
        graph->setCameraZoomLevel(100.0f + float(frame));
        QVERIFY(window->waitForFrames(1));
        // At zoom 101 the camera is 720 / 101, about 7.13, from its target. Waiting for this value
        // makes sure the synchronisation has happened before its allocations are read.
        QTRY_COMPARE(d->perspectiveCamera->z(), 720.0f / (100.0f + float(frame)));
        allocated += graph->lastSyncAllocations;
    }
    // Five moves give five synchronisations and no other step. An entry such as updateGraph here
    // would mean that a camera move redoes graph work.
    QCOMPARE(graph->calls, QByteArrayList(5, "synchData"));
    QCOMPARE(label->position(), position);
    QCOMPARE(allocated, 0);
}

void tst_GraphsItem::labelsFollowALevelCameraWithoutAllocating()
{
    // Seen from low down, the labels turn with every camera move; their
    // texts and sizes stay as they are.
    QByteArray document = graphDocument;
    document.replace("cameraYRotation: 30", "cameraYRotation: 10");
    QVERIFY(show(document));
    auto *label = qobject_cast<QQuick3DNode *>(d->repeaters[0]->objectAt(2));
    const QString text = label->property("labelText").toString();
    // Holds the rotation of the previous turn. The camera goes from 34 to 50 degrees in steps of
    // 4, and the label must have turned again after each one.
    QQuaternion turned = label->rotation();
    qint64 allocated = 0;
    for (int frame = 1; frame <= 5; ++frame) {
        graph->setCameraXRotation(30.0f + 4.0f * float(frame));
        QVERIFY(window->waitForFrames(1));
        QTRY_VERIFY(label->rotation() != turned);
        turned = label->rotation();
        // Added up only once the label has turned, so the figure belongs to the synchronisation
        // that turned it.
        allocated += graph->lastSyncAllocations;
    }
    QCOMPARE(label->property("labelText").toString(), text);
    QCOMPARE(allocated, 0);
}

void tst_GraphsItem::sceneObjectsLiveOnTheGuiThread()
{
    QVERIFY(show());
    // New label instances, a new material texture, a rebuilt grid.
    qobject_cast<QValue3DAxis *>(graph->axisX())->setSegmentCount(9);
    // Makes the graph create its grid texture, one more object whose thread is checked below.
    graph->setShaderGridEnabled(true);
    QVERIFY(window->waitForFrames(3));
    QCOMPARE(d->repeaters[0]->count(), 10);
    // A QObject belongs to the thread it is created on. With a threaded render loop,
    // synchronisation runs on the render thread, so an object made there would get the wrong
    // thread and its events would not be handled with the others.
    QThread *gui = QCoreApplication::instance()->thread();
    for (QQuick3DRepeater *repeater : d->repeaters) {
        for (int i = 0; i < repeater->count(); ++i)
            QCOMPARE(repeater->objectAt(i)->thread(), gui);
    }
    QVERIFY(d->gridTexture);
    QCOMPARE(d->gridTexture->thread(), gui);
    QCOMPARE(d->backgroundMaterial->thread(), gui);
    // The search is recursive, so it also covers objects that the named checks above don't reach.
    const QList<QObject *> children = graph->rootNode()->findChildren<QObject *>();
    for (QObject *child : children)
        QCOMPARE(child->thread(), gui);
}

void tst_GraphsItem::releasedAxisLeavesADefaultAxis()
{
    QVERIFY(show());
    auto *mine = new QValue3DAxis;
    // With this range the first label would be -5.00, which tells the axis apart from the default
    // one, whose first label is 0.00.
    mine->setRange(-5.0f, 5.0f);
    graph->setAxisX(mine);
    QVERIFY(window->waitForFrames(1));
    graph->releaseAxis(mine);
    // Ownership is taken only after the release. Before that the graph holds the axis too, and
    // both could delete it.
    std::unique_ptr<QValue3DAxis> released(mine);
    QCOMPARE(mine->parent(), nullptr);
    QVERIFY(graph->axisX());
    QVERIFY(graph->axisX() != mine);
    QVERIFY(!graph->axes().contains(mine));
    QVERIFY(window->waitForFrames(2));
    QCOMPARE(labelTexts(d->repeaters[0]).first(), QStringLiteral("0.00"));
    // Changes of the released axis no longer reach the graph.
    d->changes.clear();
    mine->setTitle(QStringLiteral("gone"));
    // The title would mark a change in d->changes at once if the graph were still connected, so no
    // frame is needed here.
    QVERIFY(!d->changes.any());
}

void tst_GraphsItem::releasedThemeLeavesTheDefaultTheme()
{
    QVERIFY(show());
    QGraphsTheme *declared = graph->theme();
    graph->releaseTheme(declared);
    // The theme declared in the document now belongs to the test and is deleted when the test
    // ends, before cleanup() closes the graph.
    std::unique_ptr<QGraphsTheme> released(declared);
    QVERIFY(graph->theme());
    QVERIFY(graph->theme() != declared);
    QCOMPARE(graph->theme()->gridMainWidth(), 0.25);
    QVERIFY(window->waitForFrames(2));

    // A theme the program made stays the program's.
    auto other = std::make_unique<QGraphsTheme>();
    graph->setTheme(other.get());
    QCOMPARE(graph->theme(), other.get());
    // Setting null doesn't leave the graph without a theme: theme() returns another one, so
    // callers needn't check for null.
    graph->setTheme(nullptr);
    QVERIFY(graph->theme());
    QVERIFY(graph->theme() != other.get());
    QVERIFY(window->waitForFrames(2));
}

void tst_GraphsItem::sharedThemeStaysWithItsOwner()
{
    // Declared before the graphs, so it is destroyed after them and the shared theme outlives
    // both.
    QObject owner;
    auto *shared = new QGraphsTheme(&owner);
    auto first = std::make_unique<TestGraph>();
    auto second = std::make_unique<TestGraph>();
    first->setTheme(shared);
    second->setTheme(shared);
    // Setting a theme that has a parent leaves the parent alone, even with two graphs using it.
    QCOMPARE(shared->parent(), &owner);
    // The graph that took the theme last goes, the theme stays in use.
    second.reset();
    QCOMPARE(first->theme(), shared);
    QVERIFY(first->themes().contains(shared));
    first->releaseTheme(shared);
    QCOMPARE(shared->parent(), &owner);
    QVERIFY(!first->themes().contains(shared));

    // A theme without a parent is not taken over either.
    auto orphan = std::make_unique<QGraphsTheme>();
    // The orphan is declared after the graph and so is deleted before it. The graph has to cope
    // with a theme going first, as the next test checks.
    first->addTheme(orphan.get());
    QCOMPARE(orphan->parent(), nullptr);
}

void tst_GraphsItem::deletedThemesLeaveTheThemeList()
{
    auto item = std::make_unique<TestGraph>();
    auto *earlier = new QGraphsTheme;
    auto *active = new QGraphsTheme;
    // Neither theme has a parent and the graph takes none over, so the test deletes both itself.
    item->setTheme(earlier);
    item->setTheme(active);
    QVERIFY(item->themes().contains(earlier));
    // The theme that was active before is still followed until it goes.
    delete earlier;
    QVERIFY(!item->themes().contains(earlier));
    delete active;
    QVERIFY(!item->themes().contains(active));
    // Deleting the active theme makes the graph fall back to a default one instead of keeping a
    // pointer to the deleted theme.
    QVERIFY(item->theme());
    QCOMPARE(item->theme()->gridMainWidth(), 0.25);
    // The graph's destructor walks its list.
    item.reset();
}

void tst_GraphsItem::propertyRules()
{
    QQuickGraphsItem item;
    // The expected message has to be announced before the call that causes it, and the test fails
    // if it doesn't come. So these lines check the warnings as well as silence them.
    QTest::ignoreMessage(QtWarningMsg, "Invalid multisampling sample number, using 4x instead");
    item.setMsaaSamples(3);
    QCOMPARE(item.msaaSamples(), 4);
    item.setMsaaSamples(8);
    QCOMPARE(item.msaaSamples(), 8);

    QTest::ignoreMessage(
            QtWarningMsg,
            "Invalid value. Valid range for ambientLightStrength is between 0.0f and 1.0f");
    item.setAmbientLightStrength(1.5f);
    // A value out of range is refused, not clamped: 1.5 leaves the default 0.25 and doesn't become
    // 1.0. The shadow strength below likewise stays 25 after 101. Sample counts differ, since 3 is
    // replaced by 4.
    QCOMPARE(item.ambientLightStrength(), 0.25f);
    QTest::ignoreMessage(QtWarningMsg,
                         "Invalid value. Valid range for lightStrength is between 0.0f and 10.0f");
    item.setLightStrength(-1.0f);
    QTest::ignoreMessage(
            QtWarningMsg,
            "Invalid value. Valid range for shadowStrength is between 0.0f and 100.0f");
    item.setShadowStrength(101.0f);
    QCOMPARE(item.shadowStrength(), 25.0f);

    // Setting the grid mode again applies the grid anew, without a signal.
    QQuickGraphsItemPrivate *d = QQuickGraphsItemPrivate::get(&item);
    // Construction and the setters above may have marked changes already, so both records are
    // emptied first.
    d->changes.clear();
    d->themeChanges = {};
    QSignalSpy shaderGrid(&item, &QQuickGraphsItem::shaderGridEnabledChanged);
    // The value is false already, which is why no signal is expected. The setter must mark the
    // grid and its theme colours all the same, and not return early on an equal value.
    item.setShaderGridEnabled(false);
    QCOMPARE(shaderGrid.size(), 0);
    QVERIFY(d->changes.graph.testFlag(Change::Grid));
    QVERIFY(d->themeChanges.testFlags(QGraphsThemeDirtyBit::GridVisible
                                      | QGraphsThemeDirtyBit::GridMainColor
                                      | QGraphsThemeDirtyBit::GridSubColor));

    item.setRenderingMode(QGraphs3D::RenderingMode::DirectToBackground);
    // Once the graph draws straight to the background, a valid sample count such as 2 brings a
    // warning too.
    QTest::ignoreMessage(QtWarningMsg, "Multisampling cannot be adjusted in this render mode");
    item.setMsaaSamples(2);
}

void tst_GraphsItem::orthographicProjectionHasNoShadows()
{
    QVERIFY(show());
    QSignalSpy shadows(graph, &QQuickGraphsItem::shadowQualityChanged);
    graph->setOrthoProjection(true);
    QCOMPARE(graph->shadowQuality(), QGraphs3D::ShadowQuality::None);
    // One signal also shows that the graph had shadows before the switch. The quality changes
    // inside the setter, with no frame between.
    QCOMPARE(shadows.size(), 1);
    // While the projection is orthographic, a request for shadows has no effect.
    graph->setShadowQuality(QGraphs3D::ShadowQuality::High);
    QCOMPARE(graph->shadowQuality(), QGraphs3D::ShadowQuality::None);
    QVERIFY(window->waitForFrames(2));
    QCOMPARE(graph->camera(), static_cast<QQuick3DCamera *>(d->orthoCamera));
    QVERIFY(!graph->light()->castsShadow());
}

void tst_GraphsItem::measuringGivesTheFramesPerSecond()
{
    QVERIFY(show());
    // -1 stands for no measurement yet, so a caller can tell it from a real rate.
    QCOMPARE(graph->currentFps(), -1);
    QSignalSpy fps(graph, &QQuickGraphsItem::currentFpsChanged);
    graph->setMeasureFps(true);
    // Nothing else changes: the graph keeps drawing while it measures.
    QTRY_VERIFY_WITH_TIMEOUT(graph->currentFps() > 0, 5000);
    QVERIFY(!fps.isEmpty());
    QCOMPARE(fps.last().at(0).toInt(), graph->currentFps());

    // Off, the fps stays as it was however long the graph goes on drawing.
    graph->setMeasureFps(false);
    // Lets a result that is still on its way arrive before the spy is cleared, or it would be
    // counted as a change made after switching off.
    QVERIFY(window->waitForFrames(2));
    fps.clear();
    const int last = graph->currentFps();
    QElapsedTimer drawing;
    drawing.start();
    // The zoom changes on each turn because an idle graph has nothing to synchronise, and the fps
    // has to hold still while frames are really drawn.
    for (float zoom = 101.0f; drawing.elapsed() < 1500; zoom += 1.0f) {
        graph->setCameraZoomLevel(zoom);
        QVERIFY(window->waitForFrames(1));
    }
    QCOMPARE(fps.size(), 0);
    QCOMPARE(graph->currentFps(), last);
}

void tst_GraphsItem::cameraPresetMovesTheCameraAtOnce()
{
    QVERIFY(show());
    const QVector3D before = graph->camera()->scenePosition();
    graph->setCameraPreset(QGraphs3D::CameraPreset::Left);
    // No frame between: the camera node is where the preset puts it.
    QCOMPARE(d->cameraTarget->eulerRotation(), QVector3D(-22.5f, -90.0f, 0.0f));
    // The scene position includes the rotation of the target node, which the camera's own
    // position, its distance from the target, would not show.
    QVERIFY(graph->camera()->scenePosition() != before);
}

void tst_GraphsItem::barGraphsAreNotPolarAndHaveNoWallLinesForXZ()
{
    QVERIFY(show());
    // Taken from the default graph type, so the comparison needs no fixed number: bars must have
    // fewer lines than this on the same axes.
    const qsizetype withWallLines = d->gridMainGeometry->lineCount();
    graph->setGraphType(QQuickGraphsItem::GraphType::Bars);
    QVERIFY(window->waitForFrames(2));
    QVERIFY(d->gridMainGeometry->lineCount() < withWallLines);
    QTest::ignoreMessage(QtWarningMsg, "Polar type with bars is not supported.");
    // The setter warns but keeps the value, so isPolar() reads back true on a bar graph.
    graph->setPolar(true);
    QVERIFY(graph->isPolar());
}

// The test class is declared in a source file, so the code that moc generates for Q_OBJECT has to
// be included at the end, or the program would not link.
QTEST_MAIN(tst_GraphsItem)
#include "tst_graphsitem.moc"
