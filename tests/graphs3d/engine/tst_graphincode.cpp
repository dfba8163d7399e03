#include <plotaratest.h>
#include <testgraph.h>

#include <qgraphstheme.h>
#include <qquickgraphsitem_p.h>
#include <qquickgraphsscatter.h>
#include <qscatter3dseries.h>
#include <qscatterdataproxy.h>
#include <qvalue3daxis.h>

#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuick3D/qquick3d.h>
#include <QtTest/qtest.h>

#include <functional>
#include <memory>

namespace {

// The colours the box is drawn in: a saturated background and white grid
// lines, told apart at once however they are lit.
const QColor boxColor(0x2040ff);
const QColor lineColor(Qt::white);

bool isBoxColoured(const QColor &pixel)
{
    return pixel.blue() > 2 * pixel.red() && pixel.blue() > 2 * pixel.green();
}

bool isLineColoured(const QColor &pixel)
{
    return pixel.red() > 170 && pixel.green() > 170 && pixel.blue() > 170;
}

// The colour data is drawn in, told apart from the box and the lines.
bool isDataColoured(const QColor &pixel)
{
    return pixel.red() > 2 * pixel.green() && pixel.red() > 2 * pixel.blue();
}

// A scatter graph on axes of 0 to 10 with one red point at (8, 5, 5): in
// the box, 0.6 of the way from the centre to the right wall. A cube of a
// box, to be seen whole from where the test looks.
QQuickGraphsItem *scatterWithOnePoint(QQuickItem *parent)
{
    auto *graph = new QQuickGraphsScatter(parent);
    graph->setAspectRatio(1.0);
    for (int i = 0; i < 3; ++i) {
        auto *axis = new QValue3DAxis;
        axis->setRange(0.0f, 10.0f);
        if (i == 0)
            graph->setAxisX(axis);
        else if (i == 1)
            graph->setAxisY(axis);
        else
            graph->setAxisZ(axis);
    }
    auto *series = new QScatter3DSeries;
    series->setBaseColor(QColor(255, 0, 0));
    series->setItemSize(0.3f);
    series->dataProxy()->addItem(QScatterDataItem(QVector3D(8.0f, 5.0f, 5.0f)));
    graph->addSeries(series);
    return graph;
}

} // namespace

// A graph made with new in C++ under a plain window, with no QML engine
// anywhere: it builds its scene and draws like a declared one.
class tst_GraphInCode : public QObject
{
    Q_OBJECT

public:
    // The graphs made in code; each graph kind adds its own row.
    using Maker = std::function<QQuickGraphsItem *(QQuickItem *parent)>;

private slots:
    void initTestCase();
    void graphDrawsItsBoxAndGrid_data();
    void graphDrawsItsBoxAndGrid();
};

Q_DECLARE_METATYPE(tst_GraphInCode::Maker)

void tst_GraphInCode::initTestCase()
{
    QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat());
}

void tst_GraphInCode::graphDrawsItsBoxAndGrid_data()
{
    QTest::addColumn<Maker>("make");
    // Where in the box the graph draws data in red, as a fraction of its
    // half extents from the centre; (0, 0, 0) with no data.
    QTest::addColumn<QVector3D>("dataInBox");
    QTest::newRow("graph core") << Maker([](QQuickItem *parent) -> QQuickGraphsItem * {
        return new TestGraph(parent);
    }) << QVector3D();
    QTest::newRow("graph core, put into the window later")
            << Maker([](QQuickItem *parent) -> QQuickGraphsItem * {
                   auto *graph = new TestGraph;
                   graph->setParentItem(parent);
                   return graph;
               }) << QVector3D();
    QTest::newRow("scatter") << Maker(&scatterWithOnePoint) << QVector3D(0.6f, 0.0f, 0.0f);
    QTest::newRow("scatter, put into the window later")
            << Maker([](QQuickItem *parent) -> QQuickGraphsItem * {
                   QQuickGraphsItem *graph = scatterWithOnePoint(nullptr);
                   graph->setParentItem(parent);
                   return graph;
               }) << QVector3D(0.6f, 0.0f, 0.0f);
}

void tst_GraphInCode::graphDrawsItsBoxAndGrid()
{
    QFETCH(Maker, make);
    QFETCH(QVector3D, dataInBox);
    auto window = std::make_unique<QQuickWindow>();
    window->resize(480, 400);
    QQuickGraphsItem *graph = make(window->contentItem());
    graph->setSize(QSizeF(480, 400));
    graph->setMsaaSamples(0);
    graph->setCameraPosition(30.0f, 30.0f, 140.0f);
    QGraphsTheme *theme = graph->theme();
    theme->setColorScheme(QGraphsTheme::ColorScheme::Light);
    theme->setLabelsVisible(false);
    theme->setPlotAreaBackgroundColor(boxColor);
    theme->setGridMainColor(lineColor);
    theme->setGridSubColor(lineColor);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(PlotaraTest::hasHardwareRenderer(window.get()));
    // It completed and built its scene on its own.
    QQuickGraphsItemPrivate *d = QQuickGraphsItemPrivate::get(graph);
    QTRY_VERIFY(d->sceneBuilt && d->backgroundMaterial);
    QVERIFY(qmlEngine(graph));

    // Down the floor's middle, from its front edge to its back: box-coloured
    // floor and white lines across it.
    const QVector3D extent = d->scaleWithBackground + d->backgroundScaleMargin;
    const auto scan = [&] {
        const QImage image = window->grabWindow();
        int box = 0;
        int lines = 0;
        for (int i = 1; i < 60; ++i) {
            const float z = -extent.z() + 2.0f * extent.z() * float(i) / 60.0f;
            const QPointF point =
                    graph->mapFrom3DScene(QVector3D(0.05f, -extent.y(), z)).toPointF();
            const QColor pixel = PlotaraTest::pixelColor(image, point);
            box += isBoxColoured(pixel) ? 1 : 0;
            lines += isLineColoured(pixel) ? 1 : 0;
        }
        return box > 30 && lines >= 3;
    };

    QTRY_VERIFY_WITH_TIMEOUT(scan(), 10000);
    if (!dataInBox.isNull()) {
        const QPointF point =
                graph->mapFrom3DScene(dataInBox * d->scaleWithBackground).toPointF();
        const QColor pixel = PlotaraTest::pixelColor(window->grabWindow(), point);
        QVERIFY2(isDataColoured(pixel), PlotaraTest::colorName(pixel).constData());
    }
    delete graph;
}

QTEST_MAIN(tst_GraphInCode)
#include "tst_graphincode.moc"
