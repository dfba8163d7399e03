/*
 * Draws custom items, labels and volumes in a real graph window and checks them by node state and
 * by the colour of grabbed pixels. A test loads a QML document, adds items through the graph,
 * waits for frames so that the changes reach the scene, then maps scene positions to pixels and
 * samples them. The fixture's window, graph and private object are shared by the helpers and set
 * anew for each test that shows a graph. Other tests cover which items the graph owns, what a
 * click selects, and how the slice view and item label follow the graph's size and camera.
 */
#include <graphfixture.h>
#include <plotaratest.h>
#include <testgraph.h>

#include <qcustom3ditem.h>
#include <qcustom3dlabel.h>
#include <qcustom3dvolume.h>
#include <qgraphstheme.h>
#include <qquickgraphsitem_p.h>
#include <qvalue3daxis.h>
#include <gridlinegeometry_p.h>

#include <QtCore/qtemporarydir.h>
#include <QtQuick3D/private/qquick3dcustommaterial_p.h>
#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3drepeater_p.h>
#include <QtQuick3D/qquick3d.h>
#include <QtTest/qtest.h>

#include <functional>

namespace {

// The extra properties are placed inside the TestGraph3D element, after the theme. Labels are off
// and the plot area is a neutral gray, so neither passes for the strong colours that the tests
// look for.
QByteArray graphDocument(const QByteArray &properties = QByteArray(), int cameraX = 20,
                         int cameraY = 20)
{
    return "import QtQuick\n"
           "import Plotara\n"
           "import PlotaraTest\n"
           "TestGraph3D {\n"
           "    anchors.fill: parent\n"
           "    msaaSamples: 0\n"
           "    cameraXRotation: " + QByteArray::number(cameraX) + "\n"
           "    cameraYRotation: " + QByteArray::number(cameraY) + "\n"
           "    theme: GraphsTheme {\n"
           "        colorScheme: GraphsTheme.ColorScheme.Light\n"
           "        labelsVisible: false\n"
           "        plotAreaBackgroundColor: \"#404040\"\n"
           "    }\n"
           + properties + "}\n";
}

QImage solidImage(QColor color)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// A volume of side texels of one colour.
QCustom3DVolume *solidVolume(QRgb color, int side = 8)
{
    // Has no parent; the tests hand it to addCustomItem, which makes the graph its owner.
    auto *volume = new QCustom3DVolume;
    auto *data = new QList<uchar>;
    data->reserve(side * side * side * 4);
    for (int i = 0; i < side * side * side; ++i) {
        const auto *bytes = reinterpret_cast<const uchar *>(&color);
        for (int b = 0; b < 4; ++b)
            data->append(bytes[b]);
    }
    volume->setTextureDimensions(side, side, side);
    volume->setTextureData(data);
    return volume;
}

// True if the channel is at least twice each other channel plus 20. Red 200 passes beside 90, as 2
// * 90 + 20 = 200, but not beside 95, which asks for 210. The ratio leaves room for shading, while
// a gray such as 64, 64, 64 fails for every channel.
bool dominates(const QColor &pixel, int channel)
{
    const int values[] = { pixel.red(), pixel.green(), pixel.blue() };
    for (int i = 0; i < 3; ++i) {
        if (i != channel && values[channel] < 2 * values[i] + 20)
            return false;
    }
    return true;
}

} // namespace

// Custom items drawn in a graph: their nodes and pixels, the list the graph
// keeps, volumes, picking and the slice view.
class tst_CustomItemsGraph : public QObject, protected GraphFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void texturedItemShowsItsTextureWithinTheAxisRanges();
    void labelsShowTheirTextTurnedToTheCamera_data();
    void labelsShowTheirTextTurnedToTheCamera();
    void solidVolumeShowsItsColourAndASlicePlaneOnlyItsPlane();
    void volumeLeavingTheBoxIsCutAtItsWall();
    void invalidVolumesStayHiddenUntilValid_data();
    void invalidVolumesStayHiddenUntilValid();
    void unreadableFilesDrawNothing_data();
    void unreadableFilesDrawNothing();
    void listKeepsOnlyTheGraphsOwnItems();
    void tapSelectsACustomItemThenAnAxisLabel();
    void sliceViewTakesTheParentAndShrinksTheGraph();
    void sliceViewWithoutParentGoesWithTheGraph();
    void itemLabelFollowsThePointAndShrinksWithTheSliceView();

private:
    bool show(const QByteArray &document = graphDocument(), QSize size = QSize(480, 400))
    {
        return showGraph(document, size, 3);
    }
    QQuick3DNode *nodeOf(QCustom3DItem *item) const
    {
        // An item without a record gives a default one, so ask after the item has been added, and
        // keep the node if it is still needed once the item is taken out.
        return d->customNodes.value(item).node;
    }
    QPointF pixelOf(QVector3D scenePosition) const
    {
        // The mapped z is dropped here; it holds the distance from the camera, which the item
        // label test uses for its scale.
        return graph->mapFrom3DScene(scenePosition).toPointF();
    }
    // The node's position is relative to its parent, so this holds as long as the parents add no
    // transform of their own.
    QPointF pixelOfItem(QCustom3DItem *item) const { return pixelOf(nodeOf(item)->position()); }
};

void tst_CustomItemsGraph::initTestCase()
{
    // A default surface format applies only to windows created later, so it is set before the
    // first graph is shown.
    QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat());
    registerTestGraph();
}

void tst_CustomItemsGraph::cleanup()
{
    // Qt Test runs this after every test function and data row, also after a failed check, so no
    // window is carried into the next one.
    closeGraph();
}

void tst_CustomItemsGraph::texturedItemShowsItsTextureWithinTheAxisRanges()
{
    QVERIFY(show());
    auto *item = new QCustom3DItem(QStringLiteral(":/defaultMeshes/barMeshFull"),
                                   QVector3D(2.0f, 8.0f, 8.0f), QVector3D(0.15f, 0.15f, 0.15f),
                                   QQuaternion(), solidImage(QColor(255, 0, 0)));
    // The return value is the item's index in the graph's list.
    QCOMPARE(graph->addCustomItem(item), 0);
    QCOMPARE(item->parent(), graph);
    // The node is brought up to date while frames are drawn, so its position and the pixels are
    // read only after waiting.
    QVERIFY(window->waitForFrames(3));
    QImage image = window->grab();
    QColor pixel = PlotaraTest::pixelColor(image, pixelOfItem(item));
    QVERIFY2(dominates(pixel, 0), PlotaraTest::colorName(pixel).constData());

    // Outside the X range it is hidden; back inside it shows again.
    const QPointF before = pixelOfItem(item);
    // The item stands at x = 2, so a range that ends at 1.5 leaves it out. Its pixel was noted
    // beforehand, to look at the same spot once it is hidden.
    graph->axisX()->setRange(0.0f, 1.5f);
    QVERIFY(window->waitForFrames(3));
    QVERIFY(!nodeOf(item)->visible());
    pixel = PlotaraTest::pixelColor(window->grab(), before);
    QVERIFY2(!dominates(pixel, 0), PlotaraTest::colorName(pixel).constData());
    // Now x = 2 is the middle of the axis, so the item must not only reappear but also move to the
    // place that the new range gives it.
    graph->axisX()->setRange(0.0f, 4.0f);
    QVERIFY(window->waitForFrames(3));
    QVERIFY(nodeOf(item)->visible());
    QCOMPARE(nodeOf(item)->position().x(), graph->graphPosToAbsolute(item->position()).x());
    pixel = PlotaraTest::pixelColor(window->grab(), pixelOfItem(item));
    QVERIFY2(dominates(pixel, 0), PlotaraTest::colorName(pixel).constData());
}

void tst_CustomItemsGraph::labelsShowTheirTextTurnedToTheCamera_data()
{
    QTest::addColumn<bool>("facingCamera");
    QTest::addColumn<float>("cameraX");
    QTest::addColumn<bool>("seen");
    QTest::newRow("facing, from the front") << true << 0.0f << true;
    QTest::newRow("facing, from the side") << true << 90.0f << true;
    QTest::newRow("fixed, from the front") << false << 0.0f << true;
    // Seen from 90 degrees, a label that does not turn shows just its edge.
    QTest::newRow("fixed, from the side, edge on") << false << 90.0f << false;
}

void tst_CustomItemsGraph::labelsShowTheirTextTurnedToTheCamera()
{
    QFETCH(bool, facingCamera);
    QFETCH(float, cameraX);
    QFETCH(bool, seen);
    QVERIFY(show());
    auto *label = new QCustom3DLabel(QStringLiteral("MMMMMMMM"), QFont(QStringLiteral("Arial"), 30),
                                     QVector3D(5.0f, 8.0f, 5.0f), QVector3D(1, 1, 1), QQuaternion());
    label->setBackgroundColor(QColor(0, 200, 0));
    label->setTextColor(Qt::white);
    label->setFacingCamera(facingCamera);
    graph->addCustomItem(label);
    // A level camera leaves only the turn about the vertical axis, so the expected rotation needs
    // no tilt.
    graph->setCameraYRotation(0.0f);
    graph->setCameraXRotation(cameraX);
    QVERIFY(window->waitForFrames(3));
    QQuick3DNode *node = nodeOf(label);
    // The label undoes the camera's turn: at 90 degrees its node is rotated by -90.
    if (facingCamera)
        QVERIFY(qFuzzyCompare(node->rotation(), QQuaternion::fromEulerAngles(0.0f, -cameraX, 0.0f)));

    // Sample across the label as the camera would see it face on.
    const QQuaternion faceOn = QQuaternion::fromEulerAngles(0.0f, -cameraX, 0.0f);
    // Half the label's width in the scene, taking the model as 100 units wide like the built-in
    // rectangle of Qt Quick 3D. A scale of 0.02 would give 1.
    const float halfWidth = node->scale().x() * 50.0f;
    const QImage image = window->grab();
    int background = 0;
    int text = 0;
    // Seventeen samples from -0.8 to 0.8 of the half width, which stay clear of the label's ends.
    for (int i = -8; i <= 8; ++i) {
        // The offsets follow the face-on direction even for a fixed label. From the side they
        // therefore leave its plane, and nearly all the samples miss it.
        const QVector3D offset = faceOn.rotatedVector(QVector3D(halfWidth * float(i) / 10.0f,
                                                                0.0f, 0.0f));
        const QColor pixel = PlotaraTest::pixelColor(image, pixelOf(node->position() + offset));
        if (dominates(pixel, 1))
            ++background;
        else if (pixel.red() > 200 && pixel.green() > 200 && pixel.blue() > 200)
            ++text;
    }
    if (seen) {
        // The limits are low because how many samples hit a letter and how many the background
        // depends on the font that is found.
        QVERIFY2(background >= 4, QByteArray::number(background).constData());
        QVERIFY2(text >= 1, QByteArray::number(text).constData());
    } else {
        // A sample or two at the middle may still touch the edge.
        QVERIFY2(background <= 2, QByteArray::number(background).constData());
    }
}

void tst_CustomItemsGraph::solidVolumeShowsItsColourAndASlicePlaneOnlyItsPlane()
{
    QVERIFY(show(graphDocument({}, 15, 10)));
    // Opaque, so the rays show the volume's own colour and nothing of what lies behind it.
    QCustom3DVolume *volume = solidVolume(qRgba(255, 0, 255, 255));
    volume->setPosition(QVector3D(2.5f, 5.0f, 5.0f));
    volume->setScaling(QVector3D(0.3f, 0.3f, 0.3f));
    graph->addCustomItem(volume);
    QVERIFY(window->waitForFrames(3));
    const QVector3D centre = nodeOf(volume)->position();
    const QColor magenta(255, 0, 255);
    // On the front face, left of the middle: inside the whole volume, away
    // from the X plane through its middle.
    const QVector3D aside = centre + QVector3D(-0.2f, 0.0f, 0.3f);
    QImage image = window->grab();
    PLOTARA_COMPARE_PIXEL(image, pixelOf(centre), magenta, 3);
    PLOTARA_COMPARE_PIXEL(image, pixelOf(aside), magenta, 3);

    volume->setDrawSlices(true);
    // Slice 4 along X is drawn, and -1 leaves the other two axes without a plane.
    volume->setSliceIndices(4, -1, -1);
    QVERIFY(window->waitForFrames(3));
    image = window->grab();
    // The volume reaches 0.3 to either side of its centre, so each of its 8 slices is 0.6 / 8 =
    // 0.075 thick. Slice 4 begins at the centre and has its middle at 0.0375.
    PLOTARA_COMPARE_PIXEL(image, pixelOf(centre + QVector3D(0.0375f, 0.0f, 0.0f)), magenta, 3);
    const QColor beside = PlotaraTest::pixelColor(image, pixelOf(aside));
    // The same spot was magenta while the whole volume was drawn, so now it must show something
    // clearly different.
    QVERIFY2(!PlotaraTest::colorsMatch(beside, magenta, 40),
             PlotaraTest::colorName(beside).constData());
}

void tst_CustomItemsGraph::volumeLeavingTheBoxIsCutAtItsWall()
{
    QVERIFY(show());
    QCustom3DVolume *volume = solidVolume(qRgba(0, 0, 255, 255), 4);
    // X from 7 to 11 of a 0..10 axis: a quarter past the wall.
    volume->setPosition(QVector3D(9.0f, 5.0f, 5.0f));
    volume->setScaling(QVector3D(4.0f, 2.0f, 2.0f));
    // With this the scaling counts in axis units, which makes the volume 4 units wide on the X
    // axis.
    volume->setScalingAbsolute(false);
    graph->addCustomItem(volume);
    QVERIFY(window->waitForFrames(3));
    const QQuickGraphsVolume record = d->volumes.value(volume);
    QVERIFY(record.material);
    // The bounds run from -1 to 1 across the volume. The wall at 10 lies three quarters of the way
    // from 7 to 11, and -1 + 2 * 0.75 = 0.5. The lower bound stays at -1 since nothing is cut
    // there.
    QCOMPARE(record.material->property("maxBounds").value<QVector3D>().x(), 0.5f);
    QCOMPARE(record.material->property("minBounds").value<QVector3D>().x(), -1.0f);
    // The unit cube scaled to half of three quarters of the data width.
    const float fullWidth = 4.0f * 2.0f * d->scaleWithBackground.x() / 10.0f;
    // The cube spans -1 to 1, hence the half: its scale is half the width that is left. fullWidth
    // is 4 of 10 axis units of a box that is twice scaleWithBackground.x wide.
    QVERIFY(qFuzzyCompare(record.model->scale().x(), 0.75f * fullWidth / 2.0f));
    // Centre plus half width is the right face, which has to lie exactly on the wall. The model is
    // moved as well as shrunk.
    QVERIFY(qFuzzyCompare(record.model->position().x() + record.model->scale().x(),
                          d->scaleWithBackground.x()));
}

// Each row spoils a valid volume in one way. An empty warning means that the test announces no
// message for that row.
void tst_CustomItemsGraph::invalidVolumesStayHiddenUntilValid_data()
{
    QTest::addColumn<std::function<void(QCustom3DVolume *)>>("spoil");
    QTest::addColumn<QByteArray>("warning");
    using Spoil = std::function<void(QCustom3DVolume *)>;
    QTest::newRow("no data") << Spoil([](QCustom3DVolume *v) { v->setTextureData(nullptr); })
                             << QByteArray();
    QTest::newRow("no depth") << Spoil([](QCustom3DVolume *v) { v->setTextureDepth(0); })
                              << QByteArray();
    // 8 x 8 x 9 texels need 2304 bytes, but the list made for 8 x 8 x 8 has 2048.
    QTest::newRow("too few texels")
            << Spoil([](QCustom3DVolume *v) { v->setTextureDimensions(8, 8, 9); }) << QByteArray();
    QTest::newRow("wider than any texture") << Spoil([](QCustom3DVolume *v) {
        // The list is replaced too, so there are enough bytes and the width is the only thing
        // wrong.
        v->setTextureDimensions(70000, 1, 1);
        v->setTextureData(new QList<uchar>(70000 * 4, 0xff));
    }) << QByteArray("^A volume of 70000 x 1 x 1 texels does not fit in the largest texture");
}

void tst_CustomItemsGraph::invalidVolumesStayHiddenUntilValid()
{
    QFETCH(std::function<void(QCustom3DVolume *)>, spoil);
    QFETCH(QByteArray, warning);
    QVERIFY(show());
    QCustom3DVolume *volume = solidVolume(qRgba(0, 0, 255, 255));
    volume->setPosition(QVector3D(2.5f, 5.0f, 5.0f));
    // Spoiled before it is added, so the graph's first look at the volume finds it invalid.
    spoil(volume);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QString::fromLatin1(warning)));
    graph->addCustomItem(volume);
    QVERIFY(window->waitForFrames(3));
    // The graph still keeps a record of a volume that it cannot draw, so the volume can appear
    // later without being added again.
    QVERIFY(d->volumes.contains(volume));
    QVERIFY(!nodeOf(volume)->visible());

    // Valid texels show it.
    auto *data = new QList<uchar>(8 * 8 * 8 * 4, 0xff);
    // Restores every dimension and the data, whichever of them the row had spoiled. Both calls
    // come before the next frame.
    volume->setTextureDimensions(8, 8, 8);
    volume->setTextureData(data);
    QVERIFY(window->waitForFrames(3));
    QVERIFY(nodeOf(volume)->visible());
}

void tst_CustomItemsGraph::unreadableFilesDrawNothing_data()
{
    QTest::addColumn<bool>("mesh");
    QTest::newRow("mesh") << true;
    QTest::newRow("texture") << false;
}

void tst_CustomItemsGraph::unreadableFilesDrawNothing()
{
    QFETCH(bool, mesh);
    QVERIFY(show());
    QTemporaryDir dir;
    // The directory is new and empty, so the path is certain not to exist.
    const QString missing = dir.filePath(QStringLiteral("missing.file"));
    auto *item = new QCustom3DItem;
    // In the texture row the mesh can be read, so the texture alone keeps the item hidden.
    item->setMeshFile(mesh ? missing : QStringLiteral(":/defaultMeshes/barMeshFull"));
    if (!mesh)
        item->setTextureFile(missing);
    item->setPosition(QVector3D(5, 5, 5));
    // Announced before the item is added, because from then on the graph may try to read the file.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable((mesh ? QStringLiteral("Custom item mesh file cannot be read: ")
                                          : QStringLiteral("Custom item texture file cannot be read: "))
                                    + missing));
    graph->addCustomItem(item);
    QVERIFY(window->waitForFrames(3));
    QVERIFY(!nodeOf(item)->visible());
    // A readable file draws it.
    if (mesh)
        item->setMeshFile(QStringLiteral(":/defaultMeshes/barMeshFull"));
    else
        item->setTextureImage(solidImage(Qt::red));
    // Replacing the unreadable source is enough; the item is not added a second time.
    QVERIFY(window->waitForFrames(3));
    QVERIFY(nodeOf(item)->visible());
}

void tst_CustomItemsGraph::listKeepsOnlyTheGraphsOwnItems()
{
    QVERIFY(show());
    // Having the graph as parent does not put an item in the list, so adding it still yields index
    // 0.
    auto *item = new QCustom3DItem(graph);
    auto *other = new QCustom3DLabel;
    // The guarded pointer turns null if its object is deleted, which shows below that the graph
    // did not delete an item it does not hold.
    QPointer<QCustom3DItem> foreign = new QCustom3DItem;
    QCOMPARE(graph->addCustomItem(item), 0);
    QCOMPARE(graph->addCustomItem(other), 1);
    // An item already in the list keeps its place, and its index is returned again.
    QCOMPARE(graph->addCustomItem(item), 0);
    QCOMPARE(graph->addCustomItem(nullptr), -1);
    QCOMPARE(graph->customItems().size(), 2);
    QVERIFY(window->waitForFrames(2));

    // Null and items of no graph or of another are left alone.
    graph->removeCustomItem(nullptr);
    graph->removeCustomItem(foreign);
    graph->releaseCustomItem(foreign);
    QVERIFY(foreign);
    QCOMPARE(graph->customItems().size(), 2);

    // Released: the caller's again, still alive; removed: deleted, its node
    // hidden at once.
    QQuick3DNode *otherNode = nodeOf(other);
    // The node was fetched first, since the graph may drop its record of the item here.
    graph->releaseCustomItem(other);
    QVERIFY(!other->parent());
    QVERIFY(!otherNode->visible());
    QCOMPARE(graph->customItems(), QList<QCustom3DItem *>{ item });
    QPointer<QCustom3DItem> removed = item;
    QQuick3DNode *itemNode = nodeOf(item);
    // The item was never moved from the origin, so no item stands at this position and nothing is
    // removed.
    graph->removeCustomItemAt(QVector3D(1, 1, 1));
    QVERIFY(removed);
    // A default vector is the origin, where the item stands.
    graph->removeCustomItemAt(QVector3D());
    // The guarded pointer is null right after the call, with no return to the event loop between,
    // so the deletion is immediate.
    QVERIFY(!removed);
    QVERIFY(!itemNode->visible());
    QVERIFY(graph->customItems().isEmpty());
    // Neither of these two has a parent, so the test itself deletes them.
    delete other;
    delete foreign;
}

void tst_CustomItemsGraph::tapSelectsACustomItemThenAnAxisLabel()
{
    QVERIFY(show(graphDocument({}, 30, 30)));
    // The document switches labels off, but the second half of this test has to click one.
    graph->theme()->setLabelsVisible(true);
    auto *first = new QCustom3DItem(QStringLiteral(":/defaultMeshes/barMeshFull"),
                                    QVector3D(2, 5, 2), QVector3D(0.1f, 0.1f, 0.1f),
                                    QQuaternion(), QImage());
    auto *second = new QCustom3DItem(QStringLiteral(":/defaultMeshes/barMeshFull"),
                                     QVector3D(8, 5, 8), QVector3D(0.1f, 0.1f, 0.1f),
                                     QQuaternion(), QImage());
    graph->addCustomItem(first);
    graph->addCustomItem(second);
    QVERIFY(window->waitForFrames(3));
    QCOMPARE(graph->selectedCustomItemIndex(), -1);

    PlotaraTest::mouseClick(graph, pixelOfItem(second));
    QCOMPARE(graph->selectedElement(), QGraphs3D::ElementType::CustomItem);
    // Indices follow the order of adding, so the second item has index 1.
    QCOMPARE(graph->selectedCustomItemIndex(), 1);
    QCOMPARE(graph->selectedCustomItem(), second);
    QVERIFY(!graph->selectedAxis());

    QQuick3DRepeater *xLabels = d->repeaters[0];
    // Label 3 is used below, so there must be at least four.
    QVERIFY(xLabels && xLabels->count() > 3);
    auto *label = qobject_cast<QQuick3DNode *>(xLabels->objectAt(3));
    // The label is a child of other nodes, so its scene position is needed rather than the
    // position within its parent.
    PlotaraTest::mouseClick(graph, pixelOf(label->scenePosition()));
    QCOMPARE(graph->selectedElement(), QGraphs3D::ElementType::AxisXLabel);
    QCOMPARE(graph->selectedAxis(), graph->axisX());
    QCOMPARE(graph->selectedLabelIndex(), 3);

    // Fewer labels than the index: no label index.
    qobject_cast<QValue3DAxis *>(graph->axisX())->setSegmentCount(2);
    QCOMPARE(graph->selectedLabelIndex(), -1);
    // Fewer items than the index: no item.
    graph->removeCustomItem(first);
    QCOMPARE(graph->selectedCustomItemIndex(), -1);
    QVERIFY(!graph->selectedCustomItem());
}

void tst_CustomItemsGraph::sliceViewTakesTheParentAndShrinksTheGraph()
{
    // The graph needs a parent item of its own here, because the slice view is placed in that
    // parent and both are sized by it.
    const QByteArray document = "import QtQuick\nimport Plotara\nimport PlotaraTest\n"
                                "Item {\n"
                                "    TestGraph3D {\n"
                                "        objectName: 'graph'\n"
                                "        anchors.fill: parent\n"
                                "        msaaSamples: 0\n"
                                "        selectionMode: Graphs3D.SelectionFlag.Slice"
                                " | Graphs3D.SelectionFlag.Row\n"
                                "    }\n"
                                "}\n";
    // Fills the fixture's own members, so the helpers and cleanup work as they do after show.
    window = std::make_unique<PlotaraTest::QmlWindow>(document, QSize(1001, 500));
    graph = window->find<TestGraph>(QStringLiteral("graph"));
    QVERIFY(graph);
    d = QQuickGraphsItemPrivate::get(graph);
    QVERIFY(window->waitForExposed() && window->waitForFrames(2));
    graph->createSliceView();
    QQuick3DViewport *slice = graph->sliceView();
    QVERIFY(slice);
    QCOMPARE(slice->parentItem(), window->rootObject());
    // Creating the view does not show it; that takes the toggle below and a frame.
    QVERIFY(!slice->isVisible());

    d->raise(QQuickGraphsItemChange::SliceToggle);
    QVERIFY(window->waitForFrames(2));
    QVERIFY(graph->isSlicingActive());
    // The graph shrinks to a fifth of the parent in each direction. 1001 / 5 is 200.2, and the
    // result is the whole number 200.
    QCOMPARE(QRectF(graph->position(), graph->size()), QRectF(0, 0, 200, 100));
    QCOMPARE(QRectF(slice->position(), slice->size()), QRectF(0, 0, 1001, 500));
    QVERIFY(slice->isVisible());
    QVERIFY(d->slice.gridGeometry->lineCount() > 0);
    QVERIFY(d->slice.horizontalLabels->count() > 0);

    // The parent grows: the corner and the slice view grow with it.
    window->view()->resize(1200, 600);
    // The window is resized asynchronously, so the size is polled. 1200 / 5 = 240 and 600 / 5 =
    // 120.
    QTRY_COMPARE(graph->size(), QSizeF(240, 120));
    QCOMPARE(slice->size(), QSizeF(1200, 600));

    // A tap closes it at the next frame; the graph takes the whole parent.
    PlotaraTest::mouseClick(graph, QPointF(100, 50));
    QVERIFY(window->waitForFrames(2));
    QVERIFY(!graph->isSlicingActive());
    QVERIFY(!slice->isVisible());
    QCOMPARE(QRectF(graph->position(), graph->size()), QRectF(0, 0, 1200, 600));
}

void tst_CustomItemsGraph::sliceViewWithoutParentGoesWithTheGraph()
{
    // Created without a parent item or window, so there is nothing for the slice view to be placed
    // in.
    auto *lone = new TestGraph;
    lone->setSelectionMode(QGraphs3D::SelectionFlag::Slice | QGraphs3D::SelectionFlag::Column);
    lone->createSliceView();
    QPointer<QQuick3DViewport> slice = lone->sliceView();
    QVERIFY(slice);
    QVERIFY(!slice->parentItem());
    delete lone;
    // With no parent item to delete the view, it has to go along with the graph.
    QVERIFY(!slice);
}

void tst_CustomItemsGraph::itemLabelFollowsThePointAndShrinksWithTheSliceView()
{
    QVERIFY(show(graphDocument("selectionMode: Graphs3D.SelectionFlag.Slice"
                               " | Graphs3D.SelectionFlag.Row\n")));
    graph->theme()->setLabelFont(QFont(QStringLiteral("Arial"), 20));
    QQuickItem *label = graph->itemLabel();
    QVERIFY(label);
    label->setProperty("labelText", QStringLiteral("3.5"));
    label->setVisible(true);
    const QVector3D point(0.5f, 0.2f, 0.1f);
    graph->updateItemLabel(point);
    // Scaling a QQuickItem works about its centre by default, so x + width / 2 is the middle at
    // any scale. The y is the unscaled top edge and is not compared.
    const auto centreOf = [label] {
        return QPointF(label->x() + label->width() / 2.0, label->y());
    };
    // The label shrinks with distance: for the font size of 20 the factor is (650 - 200) * 0.01 =
    // 4.5, divided by the point's depth. It is a function because the depth changes whenever the
    // camera turns.
    const auto expectedScale = [this, point] {
        return (650.0 - 10.0 * 20.0) * 0.01 / graph->mapFrom3DScene(point).z();
    };
    // The tolerance is relative, one part in ten thousand, because the scale itself may be small.
    const auto near = [](double a, double b) { return qAbs(a - b) < 1e-4 * qAbs(b); };
    // Holds directly after updateItemLabel, before any frame is drawn.
    QVERIFY(near(label->scale(), expectedScale()));
    QCOMPARE(centreOf().x(), pixelOf(point).x());

    // The camera turns: the label moves with the point.
    graph->setCameraXRotation(-60.0f);
    QVERIFY(window->waitForFrames(2));
    // Half a pixel is allowed here.
    QVERIFY(qAbs(centreOf().x() - pixelOf(point).x()) < 0.5);
    QVERIFY(near(label->scale(), expectedScale()));

    graph->createSliceView();
    d->raise(QQuickGraphsItemChange::SliceToggle);
    QVERIFY(window->waitForFrames(2));
    QVERIFY(graph->sliceView()->isVisible());
    // The label is reduced by the same fifth as the graph. The expected scale is worked out again,
    // with the point's depth in the small graph.
    QVERIFY(near(label->scale(), 0.2 * expectedScale()));
}

// Unlike a main without GUI, this one creates the application object that windows need.
QTEST_MAIN(tst_CustomItemsGraph)
#include "tst_customitemsgraph.moc"
