#include "soak3d.h"

#include <plotaratest.h>

#include <qgraphstheme.h>
#include <qheightmapsurfacedataproxy.h>
#include <qquickgraphssurface.h>
#include <qsurface3dseries.h>
#include <qsurfacedataproxy.h>
#include <qvalue3daxis.h>

#include <QtCore/qmath.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtTest/qtest.h>

#include <memory>

namespace {

constexpr int Rows = 40;
constexpr int Columns = 40;

QSurfaceDataRow waveRow(int row, int phase)
{
    QSurfaceDataRow items;
    items.reserve(Columns);
    for (int j = 0; j < Columns; ++j) {
        items.append(QSurfaceDataItem(float(j), std::sin((j + row + phase) * 0.2f),
                                      float(row)));
    }
    return items;
}

QSurfaceDataArray waves(int phase)
{
    QSurfaceDataArray array;
    array.reserve(Rows);
    for (int i = 0; i < Rows; ++i)
        array.append(waveRow(i, phase));
    return array;
}

const QByteArray SurfaceQml = "import QtQuick\nimport Plotara\n"
                              "Surface3D {\n"
                              "    width: 240; height: 180\n"
                              "    msaaSamples: 0\n"
                              "    shadowQuality: Graphs3D.ShadowQuality.None\n"
                              "    theme: GraphsTheme {}\n"
                              "    axisX: Value3DAxis {}\n"
                              "    axisY: Value3DAxis { min: -1.5; max: 1.5 }\n"
                              "    axisZ: Value3DAxis {}\n"
                              "    Surface3DSeries {}\n"
                              "}\n";

QSurface3DSeries *seriesOf(QQuickGraphsSurface *graph)
{
    return graph->findChild<QSurface3DSeries *>();
}

// Edits of a shown surface: values, rows, selection and drawing; round
// varies them.
void edit(QQuickGraphsSurface *graph, int round)
{
    QSurface3DSeries *series = seriesOf(graph);
    QSurfaceDataProxy *proxy = series->dataProxy();
    proxy->setItem(round % Rows, round % Columns, QSurfaceDataItem(float(round % Columns), 1.2f,
                                                                   float(round % Rows)));
    proxy->setRow(3, waveRow(3, round));
    proxy->insertRow(5, waveRow(5, round));
    proxy->removeRows(0, 1);
    series->setSelectedPoint(QPoint(round % Columns, round % (Rows - 1)));
    series->setDrawMode(round % 2 ? QSurface3DSeries::DrawFlag::DrawSurface
                                  : QSurface3DSeries::DrawFlag::DrawSurfaceAndWireframe);
    series->setFlatShadingEnabled(round % 2);
    series->setColorStyle(QGraphsTheme::ColorStyle(round % 3));
    graph->setFlipHorizontalGrid(round % 2);
    if (round % 4 == 1) {
        QImage texture(4, 4, QImage::Format_RGB32);
        texture.fill(QColor(round % 256, 80, 160));
        series->setTexture(texture);
    } else if (round % 4 == 3) {
        series->setTexture(QImage());
    } else if (round % 4 == 2) {
        // A height map in place of the grid, resolved in this round.
        auto *map = new QHeightMapSurfaceDataProxy;
        QImage image(16, 12, QImage::Format_Grayscale8);
        image.fill(round % 256);
        map->setHeightMap(image);
        series->setDataProxy(map);
        Soak::settle();
    }
}

} // namespace

// Surface graphs built, shown, edited and destroyed many times, and a
// surface fed a new row every frame: nothing crashes and the heap stays
// where the first rounds left it (LeakSanitizer checks the sanitizer
// build's run).
class tst_SoakSurface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundsLeaveTheHeapWhereTheFirstLeftIt();
    void liveUpdatesLeaveTheHeapBounded();

private:
    std::unique_ptr<PlotaraTest::QmlWindow> m_window;
};

void tst_SoakSurface::initTestCase()
{
    QString failure;
    m_window = Soak::showEmptyWindow(QSize(64, 48), &failure);
    QVERIFY2(m_window, qPrintable(failure));
}

void tst_SoakSurface::roundsLeaveTheHeapWhereTheFirstLeftIt()
{
    QString failure;
    const auto component = Soak::graphComponent(*m_window, SurfaceQml, &failure);
    QVERIFY2(component, qPrintable(failure));

    // Twelve rounds meet every pairing of the teardowns with the edits' odd
    // and even rounds and their four texture and height-map steps, and the
    // heap differs by up to 90 KB from one of them to the next: where the
    // heap is measured, the count is one whose second half falls into eight
    // stretches of whole cycles (2 + 192 k rounds), so that every point of
    // it is taken after the same step of the cycle.
    constexpr int Cycle = 12;
    const int rounds = Soak::heapIsMeasured()
            ? 2 + 16 * Cycle * qMax(1, qRound((Soak::rounds() - 2) / (16.0 * Cycle)))
            : Soak::rounds();
    // Each round makes a View3D, which costs Qt some 130 bytes the window
    // keeps: the rounds may grow the heap by what plain View3D rounds do,
    // measured first in this process, and by no more than the bound beyond
    // it.
    const double viewGrowth = Soak::viewGrowthPerStep(m_window->view(), 200);
    Soak::Run run("surface rounds", "rounds", Cycle, m_window->view());
    run.allowGrowthPerStep(viewGrowth, Cycle);
    Soak::RoundSteps<QQuickGraphsSurface> steps;
    steps.fill = [](QQuickGraphsSurface *graph, int round) {
        seriesOf(graph)->dataProxy()->resetArray(waves(round));
    };
    steps.edit = [](QQuickGraphsSurface *graph, int round) {
        edit(graph, round);
        // A tap on the surface's middle, picked with the edited data.
        graph->doPicking(QPointF(graph->width() / 2, graph->height() / 2));
    };
    steps.series = [](QQuickGraphsSurface *graph) { return seriesOf(graph); };
    steps.axes = [](QQuickGraphsSurface *graph) {
        return QObjectList{ graph->axisX(), graph->axisY() };
    };
    QVERIFY2(Soak::runRounds(*component, m_window->rootObject(), run, rounds, steps, &failure),
             qPrintable(failure));
}

void tst_SoakSurface::liveUpdatesLeaveTheHeapBounded()
{
    QString failure;
    const auto component = Soak::graphComponent(*m_window, SurfaceQml, &failure);
    QVERIFY2(component, qPrintable(failure));
    std::unique_ptr<QQuickGraphsSurface> graph(
            Soak::createItem<QQuickGraphsSurface>(*component, m_window->rootObject()));
    QVERIFY(graph);
    QSurface3DSeries *series = seriesOf(graph.get());
    series->dataProxy()->resetArray(waves(0));

    // Every row is replaced in turn with one of ten phases of the wave, and
    // every tenth frame selects a point of another row and column: after
    // 400 frames every state (heights, selected point, item label text) has
    // been drawn once, and what the frames allocate from then on is what
    // they hold.
    constexpr int SelectionEvery = 10;
    constexpr int Cycle = SelectionEvery * Rows;
    Soak::Run run("surface live", "frames", Cycle, m_window->view());
    const auto step = [series](int frame) {
        const int row = frame % Rows;
        series->dataProxy()->setRow(row, waveRow(row, frame / Rows % SelectionEvery));
        if (frame % SelectionEvery == 0) {
            const int step = frame / SelectionEvery % Rows;
            series->setSelectedPoint(QPoint(step % Columns, step * 7 % Rows));
        }
    };
    QVERIFY2(Soak::runFrames(m_window->view(), run, Soak::frames(), step, &failure),
             qPrintable(failure));
}

QTEST_MAIN(tst_SoakSurface)
#include "tst_soaksurface.moc"
