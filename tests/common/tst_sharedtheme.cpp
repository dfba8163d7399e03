/*
 * Renders two graphs that share one theme object, changes that theme from C++ and checks the
 * pixels of both graphs. Each table row names the two graph kinds and the kind of change;
 * sharedThemeDocument() turns the kinds into a QML document, which a test window loads and draws.
 * The test grabs the window once before the change as a baseline and once after further frames, so
 * a difference can only come from the theme. Both orders of a mixed pair are covered, as the graph
 * that comes first may differ in how it takes up the change.
 */
#include <plotaratest.h>
#include <testgraph.h>

#include <qgraphstheme.h>

#include <QtCore/qmetaobject.h>
#include <QtQuick/qquickitem.h>
#include <QtTest/qtest.h>

#include <memory>

namespace {

// Side of each square graph in pixels. It is also the x offset of the second graph, since the row
// has no spacing, and the rectangles examined below rely on that.
constexpr int GraphSize = 400;

// Two graphs side by side, each a GraphsView ("2D") or a 3D graph ("3D"),
// sharing one theme with large axis labels.
QByteArray sharedThemeDocument(const QByteArray &kinds)
{
    QByteArray graphs;
    // One character stands for one graph, from left to right: "23" yields a GraphsView followed by
    // a TestGraph3D. Any character other than '2' yields the 3D kind.
    for (const char kind : kinds) {
        if (kind == '2') {
            graphs += "GraphsView {\n"
                      "    width: " + QByteArray::number(GraphSize) + "; height: width\n"
                      "    theme: shared\n"
                      "    axisX: ValueAxis { max: 4; tickInterval: 1 }\n"
                      "    axisY: ValueAxis { max: 4; tickInterval: 1 }\n"
                      "}\n";
        } else {
            graphs += "TestGraph3D {\n"
                      "    width: " + QByteArray::number(GraphSize) + "; height: width\n"
                      "    theme: shared\n"
                      "    msaaSamples: 0\n"
                      "    cameraXRotation: 30\n"
                      "    cameraYRotation: 30\n"
                      "    cameraZoomLevel: 150\n"
                      "}\n";
        }
    }
    // The id lets both graphs bind to the same theme instance, while the objectName is what the
    // test looks it up by from C++. The large fonts give the labels enough pixels to measure.
    return "import QtQuick\n"
           "import Plotara\n"
           "import PlotaraTest\n"
           "Item {\n"
           "    GraphsTheme {\n"
           "        id: shared\n"
           "        objectName: \"shared\"\n"
           "        colorScheme: GraphsTheme.ColorScheme.Light\n"
           "        labelFont.pointSize: 28\n"
           "        axisXLabelFont.pointSize: 28\n"
           "    }\n"
           "    Row {\n"
           + graphs + "    }\n}\n";
}

} // namespace

// One theme shown by several graphs, 2D and 3D: every change reaches all of
// them, whichever synchronises first.
class tst_SharedTheme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void changeReachesEveryGraph_data();
    void changeReachesEveryGraph();
};

void tst_SharedTheme::initTestCase()
{
    // The QML documents use TestGraph3D, so its registration has to come before the first window
    // is loaded.
    registerTestGraph();
}

void tst_SharedTheme::changeReachesEveryGraph_data()
{
    QTest::addColumn<QByteArray>("kinds");
    QTest::addColumn<QByteArray>("change");
    const QByteArray pairs[] = { "22", "33", "23", "32" };
    const QByteArray names[] = { "two 2D views", "two 3D graphs", "2D, then 3D", "3D, then 2D" };
    // Four pairs times two changes give eight rows. The strings "labelColor" and "scheme" select
    // the branch in the test body.
    for (int i = 0; i < 4; ++i) {
        QTest::addRow("%s, axis X label colour", names[i].constData()) << pairs[i]
                                                                     << QByteArray("labelColor");
        QTest::addRow("%s, colour scheme", names[i].constData()) << pairs[i]
                                                               << QByteArray("scheme");
    }
}

void tst_SharedTheme::changeReachesEveryGraph()
{
    QFETCH(QByteArray, kinds);
    QFETCH(QByteArray, change);
    auto window = std::make_unique<PlotaraTest::QmlWindow>(sharedThemeDocument(kinds),
                                                           QSize(2 * GraphSize, GraphSize));
    QVERIFY2(window->rootObject(), qPrintable(window->errors()));
    QVERIFY(window->waitForExposed());
    // Drawing first lets both graphs take up the initial theme, so that the later change has to
    // travel through an update rather than the first setup.
    QVERIFY(window->waitForFrames(3));
    auto *theme = window->find<QGraphsTheme>(QStringLiteral("shared"));
    QVERIFY(theme);

    // A label colour that nothing else on screen has, and the dark scheme's
    // background, which the graphs show in their corners.
    const QColor red(Qt::red);
    const QRectF graphs[] = { QRectF(0, 0, GraphSize, GraphSize),
                              QRectF(GraphSize, 0, GraphSize, GraphSize) };
    // Neither graph may contain red yet; otherwise red found after the change would prove nothing.
    QImage image = window->grab();
    for (const QRectF &graph : graphs)
        QCOMPARE(PlotaraTest::coverage(image, graph, red, 40), 0.0);

    if (change == "labelColor")
        theme->setAxisXLabelColor(red);
    else
        theme->setColorScheme(QGraphsTheme::ColorScheme::Dark);
    // The setter only changes the theme object. The graphs need new frames before a grab can show
    // the result.
    QVERIFY(window->waitForFrames(3));
    image = window->grab();
    for (const QRectF &graph : graphs) {
        if (change == "labelColor") {
            // The glyphs' strokes, several pixels wide at this size.
            const double shown = PlotaraTest::coverage(image, graph, red, 40);
            // A small positive threshold is used because text covers little of a graph, and a few
            // stray pixels should not pass for labels.
            QVERIFY2(shown > 0.05, qPrintable(QStringLiteral("%1% red in the graph at x = %2")
                                                      .arg(shown)
                                                      .arg(graph.x())));
        } else {
            // The sampled points are (4, 4) for the first graph and (404, 4) for the second, just
            // inside each corner.
            PLOTARA_COMPARE_PIXEL(image, graph.topLeft() + QPointF(4, 4), QColor(0x262626), 3);
        }
    }
}

QTEST_MAIN(tst_SharedTheme)
#include "tst_sharedtheme.moc"
