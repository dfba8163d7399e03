#include "soak3d.h"

#include <plotaratest.h>

#include <qgraphstheme.h>
#include <qquickgraphsscatter.h>
#include <qscatter3dseries.h>
#include <qscatterdataproxy.h>
#include <qvalue3daxis.h>

#include <QtCore/qmath.h>
#include <QtTest/qtest.h>

#include <memory>

namespace {

const QByteArray ScatterQml = "import QtQuick\nimport Plotara\n"
                              "Scatter3D {\n"
                              "    width: 240; height: 180\n"
                              "    msaaSamples: 0\n"
                              "    theme: GraphsTheme {}\n"
                              "    axisX: Value3DAxis {}\n"
                              "    axisY: Value3DAxis {}\n"
                              "    Scatter3DSeries { objectName: \"points\"; itemLabelFormat: \"@xLabel\" }\n"
                              "    Scatter3DSeries { objectName: \"more\"; mesh: Abstract3DSeries.Mesh.Cube }\n"
                              "}\n";

QScatterDataItem spiral(int index, int phase)
{
    const float angle = (index + phase) * 0.05f;
    return QScatterDataItem(std::cos(angle) * index, std::sin(index * 0.1f), std::sin(angle) * index);
}

QScatterDataArray spiralArray(int count, int phase, int first = 0)
{
    QScatterDataArray items;
    items.reserve(count);
    for (int i = first; i < first + count; ++i)
        items.append(spiral(i, phase));
    return items;
}

QScatter3DSeries *seriesNamed(QQuickGraphsScatter *graph, const char *name)
{
    return graph->findChild<QScatter3DSeries *>(QLatin1String(name));
}

void fill(QQuickGraphsScatter *graph)
{
    seriesNamed(graph, "points")->dataProxy()->resetArray(spiralArray(300, 0));
    seriesNamed(graph, "more")->dataProxy()->addItems(spiralArray(40, 7));
}

// The edits of a shown graph; round varies them, so that both ways of
// drawing, the gradients and the camera-facing points all come round.
void edit(QQuickGraphsScatter *graph, int round)
{
    QScatter3DSeries *series = seriesNamed(graph, "points");
    QScatterDataProxy *proxy = series->dataProxy();
    graph->setOptimizationHint(round % 2 ? QGraphs3D::OptimizationHint::Legacy
                                         : QGraphs3D::OptimizationHint::Default);
    proxy->setItem(10, spiral(10, round));
    proxy->removeItems(0, 5);
    proxy->insertItems(3, spiralArray(4, round));
    series->setSelectedItem(round % 200);
    series->setColorStyle(QGraphsTheme::ColorStyle(round % 3));
    series->setMesh(round % 4 == 3 ? QAbstract3DSeries::Mesh::Point
                                   : QAbstract3DSeries::Mesh::Sphere);
    series->setItemSize(round % 5 ? 0.0f : 0.1f);
    graph->setCameraXRotation(float(round % 360));
    proxy->removeItems(250, 20);
    proxy->addItems(spiralArray(10, round, 280));
}

} // namespace

// Scatter graphs built, shown, edited and destroyed many times, and one fed
// live data for many frames: nothing crashes and the heap stays where the
// first round left it (LeakSanitizer checks the sanitizer build's run).
class tst_SoakScatter3D : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundsLeaveTheHeapWhereTheFirstLeftIt();
    void liveUpdatesLeaveTheHeapBounded_data();
    void liveUpdatesLeaveTheHeapBounded();

private:
    std::unique_ptr<PlotaraTest::QmlWindow> m_window;
};

void tst_SoakScatter3D::initTestCase()
{
    QString failure;
    m_window = Soak::showEmptyWindow(QSize(64, 48), &failure);
    QVERIFY2(m_window, qPrintable(failure));
}

void tst_SoakScatter3D::roundsLeaveTheHeapWhereTheFirstLeftIt()
{
    QString failure;
    const auto component = Soak::graphComponent(*m_window, ScatterQml, &failure);
    QVERIFY2(component, qPrintable(failure));

    // A 3D graph builds a whole scene a round: a tenth of the 2D rounds.
    const int rounds = qMax(12, Soak::rounds() / 10);
    // Each round makes a View3D, which costs Qt some 130 bytes the window
    // keeps: the rounds may grow the heap by what plain View3D rounds do,
    // measured first in this process, and by no more than the bound beyond
    // it. Rasterised on one thread, their figures vary by a few bytes a
    // round over stretches of a dozen rounds.
    const double viewGrowth = Soak::viewGrowthPerStep(m_window->view(), 200);
    // Twelve rounds meet every pairing of the three teardowns with the
    // edits of four rounds.
    Soak::Run run("scatter3d rounds", "rounds", 12, m_window->view());
    // On a loaded machine a run has read 16 bytes a round above the plain
    // rounds (threaded loop, beside a sanitizer build), where others read 0
    // to 5; 8 bytes more leave that room, while one 16-byte malloc a round
    // still fails (it read 28 above them under either loop).
    constexpr double LoadedMachineMargin = 8.0;
    run.allowGrowthPerStep(viewGrowth + LoadedMachineMargin, 12);
    Soak::RoundSteps<QQuickGraphsScatter> steps;
    steps.fill = [](QQuickGraphsScatter *graph, int) { fill(graph); };
    steps.edit = edit;
    steps.series = [](QQuickGraphsScatter *graph) { return seriesNamed(graph, "points"); };
    steps.axes = [](QQuickGraphsScatter *graph) {
        return QObjectList{ graph->axisX(), graph->axisY() };
    };
    // Qt 6.4 frees Quick 3D's material data on the GUI thread when a
    // viewport goes.
    steps.hiddenBeforeDeletion = true;
    QVERIFY2(Soak::runRounds(*component, m_window->rootObject(), run, rounds, steps, &failure),
             qPrintable(failure));
}

void tst_SoakScatter3D::liveUpdatesLeaveTheHeapBounded_data()
{
    QTest::addColumn<QGraphs3D::OptimizationHint>("hint");
    QTest::newRow("instanced") << QGraphs3D::OptimizationHint::Default;
    QTest::newRow("one model each") << QGraphs3D::OptimizationHint::Legacy;
}

void tst_SoakScatter3D::liveUpdatesLeaveTheHeapBounded()
{
    QFETCH(QGraphs3D::OptimizationHint, hint);
    QQuickWindow *window = m_window->view();
    QString failure;
    const auto component = Soak::graphComponent(*m_window, ScatterQml, &failure);
    QVERIFY2(component, qPrintable(failure));
    std::unique_ptr<QQuickGraphsScatter> graph(
            Soak::createItem<QQuickGraphsScatter>(*component, m_window->rootObject()));
    QVERIFY(graph);
    graph->setOptimizationHint(hint);
    fill(graph.get());
    QScatter3DSeries *series = seriesNamed(graph.get(), "points");
    series->setSelectedItem(5);

    // A frame of a 3D graph whose axes follow the data re-lays its labels:
    // a fifth of the 2D frames.
    const int frames = qMax(20, Soak::frames() / 5);
    // The camera turns in 36 steps of 10 degrees: the heap is judged from
    // the end of the second turn, once the label and pipeline caches have
    // seen every angle.
    constexpr int Cycle = 72;
    Soak::Run run(QByteArray("scatter3d live ") + QTest::currentDataTag(), "frames", Cycle,
                  m_window->view());
    const auto step = [&](int frame) {
        // A window of 300 points sliding along the spiral, one point moved
        // and the camera turning.
        QScatterDataProxy *proxy = series->dataProxy();
        proxy->removeItems(0, 1);
        proxy->addItem(spiral(300 + frame, 0));
        proxy->setItem(frame % 299, spiral(frame % 299, frame));
        graph->setCameraXRotation(float(frame % 36 * 10));
    };
    QVERIFY2(Soak::runFrames(window, run, frames, step, &failure), qPrintable(failure));
    graph->setVisible(false);
    Soak::renderFrame(window);
}

QTEST_MAIN(tst_SoakScatter3D)
#include "tst_soakscatter3d.moc"
