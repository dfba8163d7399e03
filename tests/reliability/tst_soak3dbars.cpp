#include "soak3d.h"

#include <plotaratest.h>

#include <qbar3dseries.h>
#include <qbardataproxy.h>
#include <qgraphstheme.h>
#include <qquickgraphsbars.h>

#include <QtTest/qtest.h>

#include <cmath>
#include <memory>

namespace {

QByteArray barsQml(const char *hint)
{
    return QByteArray("import QtQuick\nimport Plotara\n"
                      "Bars3D {\n"
                      "    width: 200; height: 150\n"
                      "    msaaSamples: 0\n"
                      "    selectionMode: Graphs3D.SelectionFlag.ItemAndRow\n"
                      "    optimizationHint: Graphs3D.OptimizationHint.")
            + hint
            + "\n"
              "    theme: GraphsTheme {}\n"
              "    rowAxis: Category3DAxis {}\n"
              "    valueAxis: Value3DAxis {}\n"
              "    Bar3DSeries { name: \"first\" }\n"
              "    Bar3DSeries { name: \"second\"; mesh: Abstract3DSeries.Mesh.Cylinder }\n"
              "}\n";
}

QBarDataArray wave(int rows, int columns, int phase)
{
    QBarDataArray array(rows, QBarDataRow(columns));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            array[r][c] = QBarDataItem(2.0f + std::sin(float(r + c + phase) * 0.3f));
    }
    return array;
}

void fill(QQuickGraphsBars *graph)
{
    const QList<QBar3DSeries *> series = graph->barSeriesList();
    for (qsizetype i = 0; i < series.size(); ++i)
        series.at(i)->dataProxy()->resetArray(wave(8, 8, int(i)));
}

// What a program does with a shown graph; round varies it. With slicing,
// every other round selects to slice: the slice view opens on the selected
// row.
void edit(QQuickGraphsBars *graph, int round, bool slicing)
{
    QBar3DSeries *series = graph->barSeriesList().constFirst();
    QBarDataProxy *proxy = series->dataProxy();
    proxy->setItem(round % 8, (round / 8) % 8, QBarDataItem(float(round % 5)));
    proxy->addRow(QBarDataRow(8, QBarDataItem(1.0f)), QStringLiteral("added"));
    proxy->removeRows(0, 1);
    graph->setSelectionMode(slicing && round % 2 ? QGraphs3D::SelectionFlag::Slice
                                            | QGraphs3D::SelectionFlag::ItemAndRow
                                      : QGraphs3D::SelectionFlag::ItemAndRow);
    series->setSelectedBar(QPoint(round % 7, round % 8));
    series->setColorStyle(round % 2 ? QGraphsTheme::ColorStyle::RangeGradient
                                    : QGraphsTheme::ColorStyle::Uniform);
    series->setRowColors(round % 3 ? QList<QColor>() : QList<QColor>{ Qt::red, Qt::blue });
    graph->setBarThickness(round % 2 ? 0.5f : 1.0f);
    graph->setFloorLevel(float(round % 3));
}

} // namespace

// Bars graphs built, shown, edited and destroyed many times, and fed live
// data for many frames, in both ways of drawing: nothing crashes and the
// heap stays where the first round left it (LeakSanitizer checks the
// sanitizer build's run). The rounds run with and without slicing; Qt
// Quick 3D and the OpenGL driver keep a few hundred bytes of some of the
// views a round makes (see tests/reliability/CMakeLists.txt), and the
// instanced rounds without slicing, which make none of those, are held to a
// growth a round below one leaked allocation.
class tst_Soak3DBars : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundsLeaveTheHeapWhereTheFirstLeftIt_data();
    void roundsLeaveTheHeapWhereTheFirstLeftIt();
    void liveUpdatesLeaveTheHeapBounded_data();
    void liveUpdatesLeaveTheHeapBounded();

private:
    static void addHints();

    std::unique_ptr<PlotaraTest::QmlWindow> m_window;
};

void tst_Soak3DBars::initTestCase()
{
    QString failure;
    m_window = Soak::showEmptyWindow(QSize(200, 150), &failure);
    QVERIFY2(m_window, qPrintable(failure));
}

void tst_Soak3DBars::addHints()
{
    QTest::addColumn<QByteArray>("hint");
    QTest::newRow("instanced") << QByteArray("Default");
    QTest::newRow("one model per bar") << QByteArray("Legacy");
}

void tst_Soak3DBars::roundsLeaveTheHeapWhereTheFirstLeftIt_data()
{
    QTest::addColumn<QByteArray>("hint");
    QTest::addColumn<bool>("slicing");
    QTest::newRow("instanced") << QByteArray("Default") << false;
    QTest::newRow("one model per bar") << QByteArray("Legacy") << false;
    QTest::newRow("instanced, slicing") << QByteArray("Default") << true;
    QTest::newRow("one model per bar, slicing") << QByteArray("Legacy") << true;
}

void tst_Soak3DBars::roundsLeaveTheHeapWhereTheFirstLeftIt()
{
    QFETCH(QByteArray, hint);
    QFETCH(bool, slicing);
    QString failure;
    const auto component = Soak::graphComponent(*m_window, barsQml(hint.constData()), &failure);
    QVERIFY2(component, qPrintable(failure));
    const int rounds = Soak::rounds();
    // Six rounds meet every pairing of the three teardowns with odd and even
    // edits.
    Soak::Run run("bars3d " + hint + (slicing ? " slicing" : "") + " rounds", "rounds", 6,
                  m_window->view());
    Soak::RoundSteps<QQuickGraphsBars> steps;
    steps.fill = [](QQuickGraphsBars *graph, int) { fill(graph); };
    steps.edit = [slicing](QQuickGraphsBars *graph, int round) { edit(graph, round, slicing); };
    steps.series = [](QQuickGraphsBars *graph) { return graph->barSeriesList().constFirst(); };
    steps.axes = [](QQuickGraphsBars *graph) {
        return QObjectList{ graph->rowAxis(), graph->valueAxis() };
    };
    QVERIFY2(Soak::runRounds(*component, m_window->rootObject(), run, rounds, steps, &failure),
             qPrintable(failure));
}

void tst_Soak3DBars::liveUpdatesLeaveTheHeapBounded_data()
{
    addHints();
}

void tst_Soak3DBars::liveUpdatesLeaveTheHeapBounded()
{
    QFETCH(QByteArray, hint);
    QString failure;
    const auto component = Soak::graphComponent(*m_window, barsQml(hint.constData()), &failure);
    QVERIFY2(component, qPrintable(failure));
    std::unique_ptr<QQuickGraphsBars> graph(
            Soak::createItem<QQuickGraphsBars>(*component, m_window->rootObject()));
    QVERIFY(graph);
    fill(graph.get());
    QBar3DSeries *series = graph->barSeriesList().constFirst();
    const int frames = Soak::frames();
    // The camera turns in 36 steps of 10 degrees and the edits go through
    // the 8 rows: after 72 frames every state has been drawn once, and
    // what the frames allocate from then on is what they hold.
    constexpr int Cycle = 72;
    Soak::Run run("bars3d " + hint + " live", "frames", Cycle, m_window->view());
    const auto step = [&](int frame) {
        series->dataProxy()->setRow(frame % 8, wave(1, 8, frame).constFirst());
        series->setSelectedBar(QPoint(frame % 8, 0));
        graph->setCameraXRotation(float(frame % 36 * 10));
    };
    QVERIFY2(Soak::runFrames(m_window->view(), run, frames, step, &failure),
             qPrintable(failure));
}

QTEST_MAIN(tst_Soak3DBars)
#include "tst_soak3dbars.moc"
