/*
 * Runs the bar, scatter and surface item-model proxies from QML, first for the data they produce
 * and then for what ends up on screen. The data test works on one scene that initTestCase() loads
 * from a file and finds its series by object name. The drawing test instead assembles a small QML
 * document per graph type, shows it in a window and counts red pixels, once with a filled model
 * and once with an empty one. In both, settle() has to run before deferred results are read or
 * drawn.
 */
#include "itemmodeltesting.h"

#include <qbar3dseries.h>
#include <qitemmodelbardataproxy.h>
#include <qitemmodelscatterdataproxy.h>
#include <qitemmodelsurfacedataproxy.h>
#include <qscatter3dseries.h>
#include <qsurface3dseries.h>

#include <plotaratest.h>

#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtTest/qtest.h>

#include <memory>

extern void qml_register_types_Plotara();

// The item-model proxies declared in QML over a ListModel: the arrays they
// resolve, and the ListModel's edits reaching them.
class tst_QmlItemModelProxies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void proxiesResolveAListModel();
    void graphsFedByAListModelDraw_data();
    void graphsFedByAListModelDraw();

private:
    // Searches the whole tree under the root by object name and type. It returns null if either
    // does not match, so callers check the result before use.
    template <typename T>
    T *find(const char *name) const
    {
        return m_root->findChild<T *>(QLatin1String(name));
    }

    // Declared before m_root so that it is destroyed after it: members go in reverse order, and
    // the QML objects must not outlive their engine.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;
};

void tst_QmlItemModelProxies::initTestCase()
{
    // The function is not called here. Storing its address in a volatile keeps the compiler from
    // dropping the reference, so the library stays linked in and its QML types are available.
    volatile auto registration = &qml_register_types_Plotara;
    Q_UNUSED(registration);
    m_engine = std::make_unique<QQmlEngine>();
    QQmlComponent component(m_engine.get(),
                            QUrl::fromLocalFile(QStringLiteral(PLOTARA_TEST_DATA_DIR
                                                               "/itemmodelproxies.qml")));
    // create() returns null if the document has errors, and the caller owns what it returns. A
    // failure here makes Qt Test skip the test functions, so they can rely on m_root.
    m_root.reset(component.create());
    QVERIFY2(m_root, qPrintable(component.errorString()));
}

void tst_QmlItemModelProxies::proxiesResolveAListModel()
{
    auto *bars = find<QBar3DSeries>("bars");
    auto *points = find<QScatter3DSeries>("points");
    auto *surface = find<QSurface3DSeries>("surface");
    QVERIFY(bars && points && surface);
    // A proxy nested in a series in QML must have become that series' data proxy; the casts also
    // check its concrete type.
    QVERIFY(qobject_cast<QItemModelBarDataProxy *>(bars->dataProxy()));
    QVERIFY(qobject_cast<QItemModelScatterDataProxy *>(points->dataProxy()));
    QVERIFY(qobject_cast<QItemModelSurfaceDataProxy *>(surface->dataProxy()));
    ItemModelTesting::settle();

    // Bars: months gathered by year, shops as columns, amounts summed.
    QCOMPARE(bars->rowLabels(), (QStringList{ "2024", "2025" }));
    QCOMPARE(bars->columnLabels(), (QStringList{ "north", "south" }));
    QCOMPARE(bars->dataArray().at(0).at(0).value(), 7.0f);
    QCOMPARE(bars->dataArray().at(1).at(1).value(), 5.0f);
    // No element belongs to 2025 and "north", and a bar without a match has the value 0.
    QCOMPARE(bars->dataArray().at(1).at(0).value(), 0.0f);

    // Scatter: one item per element, with its rotation text read.
    QCOMPARE(points->dataArray().size(), 3);
    QCOMPARE(points->dataArray().at(1).position(), QVector3D(2, 20, 200));
    QCOMPARE(points->dataArray().at(0).rotation(), QQuaternion::fromAxisAndAngle(0, 1, 0, 90));
    QCOMPARE(points->dataArray().at(2).rotation(), QQuaternion());

    // Surface: a shop per row, a month per column.
    QCOMPARE(surface->dataProxy()->rowCount(), 2);
    QCOMPARE(surface->dataProxy()->columnCount(), 3);
    QCOMPARE(surface->dataProxy()->itemAt(1, 2).position(), QVector3D(3, 30, 300));
    // This shop has no entry for the first month, so the point stays at the origin.
    QCOMPARE(surface->dataProxy()->itemAt(1, 0).position(), QVector3D());

    // Edits of the ListModel: the one-column scatter takes them at once, the
    // others resolve on the next turn.
    QMetaObject::invokeMethod(m_root.get(), "addSale");
    // Both calls run directly, as caller and scene share a thread, so the model is fully edited
    // when the checks below start.
    QMetaObject::invokeMethod(m_root.get(), "moveFirst");
    QCOMPARE(points->dataArray().size(), 4);
    QCOMPARE(points->dataArray().at(0).x(), 9.0f);
    // Still the old sum: the bars gather several elements into one value and wait for the next
    // turn, when it grows from 5 to 11.
    QCOMPARE(bars->dataArray().at(1).at(1).value(), 5.0f);
    ItemModelTesting::settle();
    QCOMPARE(bars->dataArray().at(1).at(1).value(), 11.0f);
    QCOMPARE(surface->dataProxy()->columnCount(), 4);
    // The element now at the front of the model supplies the first point of the grid, and with it
    // the column count goes from 3 to 4.
    QCOMPARE(surface->dataProxy()->itemAt(0, 0).x(), 9.0f);
}

namespace {

// A graph whose one series, in pure red, is fed by an item-model proxy over
// a ListModel of four elements, or of none.
QByteArray graphQml(const char *graph, const char *series, bool filled)
{
    // The names r and c form a full grid of two by two, which the bars and the surface need; the
    // scatter reads only x, y and z.
    const QByteArray elements = filled
            ? "        ListElement { r: 0; c: 0; x: 1; y: 2; z: 1 }\n"
              "        ListElement { r: 0; c: 1; x: 2; y: 3; z: 1 }\n"
              "        ListElement { r: 1; c: 0; x: 1; y: 3; z: 2 }\n"
              "        ListElement { r: 1; c: 1; x: 2; y: 2; z: 2 }\n"
            : "";
    // The series text must close its own braces, as the tail closes just the graph and the Item,
    // and it must refer to the model by the id "cells". Multisampling and shadows are off to keep
    // blended edges and shaded areas out of the pixel count.
    return QByteArray("import QtQuick\nimport Plotara\n"
                      "Item {\n"
                      "    width: 400; height: 400\n"
                      "    ListModel {\n"
                      "        id: cells\n")
            + elements + "    }\n    " + graph
            + " {\n"
              "    anchors.fill: parent\n"
              "    msaaSamples: 0\n"
              "    shadowQuality: Graphs3D.ShadowQuality.None\n"
              "    theme: GraphsTheme { colorScheme: GraphsTheme.ColorScheme.Dark }\n"
              "    " + series + "\n    }\n}\n";
}

int redPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Red must be over 90 and more than three times each other channel. A shaded (100, 20,
            // 20) counts, while a grey or white (200, 200, 200) from grid or labels does not.
            if (pixel.red() > 90 && pixel.red() > 3 * pixel.green() && pixel.red() > 3 * pixel.blue())
                ++count;
        }
    }
    return count;
}

// Returns -1 when the scene does not load or show. Both expectations of the test, over 500 and
// exactly 0, reject that value, so a broken scene cannot pass for an empty graph.
int drawnRedPixels(const QByteArray &qml)
{
    PlotaraTest::QmlWindow window(qml, QSize(400, 400));
    if (!window.rootObject()) {
        qWarning().noquote() << window.errors();
        return -1;
    }
    if (!window.waitForExposed())
        return -1;
    // The proxy has to resolve its model before the frames are awaited, or the picture could still
    // show a graph without data.
    ItemModelTesting::settle();
    if (!window.waitForFrames(3))
        return -1;
    return redPixels(window.grab());
}

} // namespace

void tst_QmlItemModelProxies::graphsFedByAListModelDraw_data()
{
    QTest::addColumn<QByteArray>("graph");
    QTest::addColumn<QByteArray>("series");
    QTest::newRow("bars") << QByteArray("Bars3D")
                          << QByteArray("Bar3DSeries { baseColor: \"#ff0000\"\n"
                                        "        ItemModelBarDataProxy { itemModel: cells; "
                                        "rowRole: \"r\"; columnRole: \"c\"; valueRole: \"y\" } }");
    QTest::newRow("scatter") << QByteArray("Scatter3D")
                             << QByteArray("Scatter3DSeries { baseColor: \"#ff0000\"; itemSize: 0.3\n"
                                           "        ItemModelScatterDataProxy { itemModel: cells; "
                                           "xPosRole: \"x\"; yPosRole: \"y\"; zPosRole: \"z\" } }");
    // The surface takes all five roles: r and c choose the cell, x, y and z place its point.
    QTest::newRow("surface") << QByteArray("Surface3D")
                             << QByteArray("Surface3DSeries { baseColor: \"#ff0000\"\n"
                                           "        ItemModelSurfaceDataProxy { itemModel: cells; "
                                           "rowRole: \"r\"; columnRole: \"c\"; xPosRole: \"x\"; "
                                           "yPosRole: \"y\"; zPosRole: \"z\" } }");
}

// Each graph loads from QML with its proxy over a ListModel and draws the
// model's items in the series colour; over an empty model it draws none.
void tst_QmlItemModelProxies::graphsFedByAListModelDraw()
{
    QFETCH(QByteArray, graph);
    QFETCH(QByteArray, series);
    const int drawn = drawnRedPixels(graphQml(graph.constData(), series.constData(), true));
    // The window has 400 x 400 logical pixels; the threshold keeps a few stray pixels from passing
    // as a drawn series.
    QVERIFY2(drawn > 500, qPrintable(QString::number(drawn)));
    // The same graph over the empty model is the counter-check: it proves that the red came from
    // the items and not from axes, grid or theme.
    QCOMPARE(drawnRedPixels(graphQml(graph.constData(), series.constData(), false)), 0);
}

QTEST_MAIN(tst_QmlItemModelProxies)

#include "tst_qmlitemmodelproxies.moc"
