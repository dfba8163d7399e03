/*
 * Soaks six kinds of 2D graph by building, drawing, editing and destroying them over and over. The
 * name of a kind selects a record that pairs the QML of a view with the functions that work on it,
 * so both tests run the same loop for each kind. One test makes a new view each round and varies
 * how it is torn down; the other keeps a single view and changes its data every frame. Data must
 * be filled in before any edit or live update, because these use fixed positions that exist only
 * after the fill. All views are created in one shared window, and a Soak::Run is told of each step
 * and gives the verdict at the end.
 */
#include "soak.h"

#include <plotaratest.h>

#include <qabstractaxis.h>
#include <qareaseries.h>
#include <qbarseries.h>
#include <qbarset.h>
#include <qgraphstheme.h>
#include <qgraphsview.h>
#include <qlineseries.h>
#include <qpieseries.h>
#include <qpieslice.h>
#include <qscatterseries.h>
#include <qsplineseries.h>
#include <qxyseries.h>

#include <QtCore/qmath.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtTest/qtest.h>

#include <memory>

namespace {

// Points of a wave, as a live signal would deliver them.
QPointF wave(int index, int phase)
{
    return QPointF(index, std::sin((index + phase) * 0.1));
}

// The x values start at first, so waveList(10, 4, 180) gives x 180 to 189 with the curve shifted
// by 4. Data appended to a series can thus start at a chosen x.
QList<QPointF> waveList(int count, int phase, int first = 0)
{
    QList<QPointF> points;
    points.reserve(count);
    for (int i = first; i < first + count; ++i)
        points.append(wave(i, phase));
    return points;
}

// One graph kind as the soak drives it: the QML of a view holding it, and
// what a program does with it once it exists.
struct SoakKind
{
    QByteArray qml;
    // Gives the graph its data.
    void (*fill)(QGraphsView *view);
    // Edits of a shown graph; round varies what is edited.
    void (*edit)(QGraphsView *view, int round);
    // Deletes a part of the graph while the view still uses it (a series,
    // a set, a slice, a boundary series), for the rounds that do.
    void (*deletePart)(QGraphsView *view);
    // One frame's worth of live data.
    void (*live)(QGraphsView *view, int frame);
};

// Finds the series by type at any depth below the view. The result is null when there is none, and
// callers use it unchecked, so the QML of a kind must declare a series of the type its functions
// ask for.
template <typename T>
T *only(QGraphsView *view)
{
    return view->findChild<T *>(QString(), Qt::FindChildrenRecursively);
}

// Line, spline and scatter series: the same edits on each.
template <typename Series>
void fillPoints(QGraphsView *view)
{
    only<Series>(view)->append(waveList(200, 0));
}

// Needs the 200 points of fillPoints, since positions up to 169 are touched. The count goes 200,
// 199 after the remove, 200 after the insert, 180 after the bulk remove and 190 after the append.
template <typename Series>
void editPoints(QGraphsView *view, int round)
{
    Series *series = only<Series>(view);
    series->replace(10, wave(10, round));
    series->remove(5);
    series->insert(3, QPointF(3.5, 0.5));
    series->selectPoint(round % 50);
    series->setColor(round % 2 ? QColor(Qt::red) : QColor(Qt::blue));
    // At this point position and x agree again from 6 on, because the insert made up for the
    // remove, so the points at x 150 to 169 go.
    series->removeMultiple(150, 20);
    series->append(waveList(10, round, 180));
}

template <typename Series>
void deleteSeries(QGraphsView *view)
{
    delete only<Series>(view);
}

template <typename Series>
void slidePoints(QGraphsView *view, int frame)
{
    // A window of 200 points sliding along the signal.
    Series *series = only<Series>(view);
    // Removing one point for each one added keeps the count at 200, so the series itself doesn't
    // grow with the number of frames. After frame 0 it holds x 1 to 200, after frame 1 x 2 to 201.
    series->remove(0);
    series->append(wave(200 + frame, 0));
}

void fillArea(QGraphsView *view)
{
    auto *area = only<QAreaSeries>(view);
    area->upperSeries()->append(waveList(100, 0));
    QList<QPointF> lower = waveList(100, 0);
    // The lower edge is the same wave one unit down, which gives the area a constant height of 1
    // and a lowest value of about -2, inside the axis minimum of -2.5.
    for (QPointF &point : lower)
        point.ry() -= 1;
    area->lowerSeries()->append(lower);
}

void editArea(QGraphsView *view, int round)
{
    auto *area = only<QAreaSeries>(view);
    area->upperSeries()->replace(20, wave(20, round));
    // Only the upper series loses a point, so the next frame draws an area with 99 points above
    // and 100 below.
    area->upperSeries()->remove(50);
    area->setSelected(round % 2);
    area->setBorderWidth(1 + round % 3);
}

// The area and its upper series stay in the view, which then has to draw an area that has lost one
// of its boundaries.
void deleteLowerSeries(QGraphsView *view)
{
    delete only<QAreaSeries>(view)->lowerSeries();
}

void liveArea(QGraphsView *view, int frame)
{
    // Swaps the whole list in one call, unlike the point series, which change one point at each
    // end. The x values stay 0 to 99 and only the phase moves.
    only<QAreaSeries>(view)->upperSeries()->replace(waveList(100, frame));
}

// The set declared in the QML stays at position 0, so these two land at 1 and 2 with the values 2,
// 4, 6, 8 and 3, 4, 5, 8.
void fillBars(QGraphsView *view)
{
    auto *series = only<QBarSeries>(view);
    for (int i = 0; i < 2; ++i) {
        auto *set = new QBarSet(QStringLiteral("set %1").arg(i));
        set->append({ 2.0 + i, 4.0, 6.0 - i, 8.0 });
        series->append(set);
    }
}

void editBars(QGraphsView *view, int round)
{
    auto *series = only<QBarSeries>(view);
    QBarSet *set = series->at(1);
    set->replace(2, round % 9);
    set->selectBar(round % 4);
    series->setBarsType(QBarSeries::BarsType(round % 3));
    // Removing before inserting matters: position 2 is still "set 1" here. After an insert at 0 it
    // would be "set 0", the one just changed and selected. The count ends at three again.
    series->remove(series->at(2));
    auto *added = new QBarSet;
    added->append({ 1.0, 1.0, 1.0, 1.0 });
    series->insert(0, added);
}

void deleteBarSet(QGraphsView *view)
{
    // In a round this is the set that editBars inserted at the front, as deletion comes after the
    // edit.
    delete only<QBarSeries>(view)->at(0);
}

void liveBars(QGraphsView *view, int frame)
{
    const QList<QBarSet *> sets = only<QBarSeries>(view)->barSets();
    for (qsizetype s = 0; s < sets.size(); ++s) {
        // Values run from 1 to 9, below the axis maximum of 10. Adding i and s to the frame gives
        // neighbouring bars different heights.
        for (qsizetype i = 0; i < sets.at(s)->count(); ++i)
            sets.at(s)->replace(i, 5 + 4 * std::sin((frame + i + s) * 0.05));
    }
}

// With the slice declared in the QML at position 0, the pie has seven slices, and "slice 0" to
// "slice 5" take positions 1 to 6 with the values 1 to 6.
void fillPie(QGraphsView *view)
{
    auto *series = only<QPieSeries>(view);
    for (int i = 0; i < 6; ++i)
        series->append(QStringLiteral("slice %1").arg(i), 1 + i);
}

void editPie(QGraphsView *view, int round)
{
    auto *series = only<QPieSeries>(view);
    series->at(2)->setValue(1 + round % 5);
    series->at(3)->setExploded(round % 2);
    series->setLabelsVisible(round % 2);
    // Position 4 is "slice 3" as long as nothing has been inserted before it. With the insert
    // first, it would be "slice 2", whose exploded state was just set.
    series->remove(series->at(4));
    series->insert(1, new QPieSlice(QStringLiteral("inserted"), 2));
    series->setHoleSize(round % 2 ? 0.3 : 0.0);
}

void deleteSlice(QGraphsView *view)
{
    // Position 0 still holds the slice declared in the QML, because editPie inserts at 1. This
    // covers deleting an object that the QML engine created.
    delete only<QPieSeries>(view)->at(0);
}

void livePie(QGraphsView *view, int frame)
{
    const QList<QPieSlice *> slices = only<QPieSeries>(view)->slices();
    // Values stay between 1 and 3, so no slice shrinks to nothing, and the offset of 10 per slice
    // makes the proportions change from frame to frame.
    for (qsizetype i = 0; i < slices.size(); ++i)
        slices.at(i)->setValue(2 + std::sin((frame + 10 * i) * 0.05));
}

// The argument is put into the QML as a type name, so it must be one that the import provides. The
// axes fit x 0 to 199 and a sine between -1 and 1 with a margin.
QByteArray xyViewQml(const char *series)
{
    return QByteArray("import QtQuick\nimport Plotara\n"
                      "GraphsView {\n"
                      "    width: 240; height: 180\n"
                      "    theme: GraphsTheme {}\n"
                      "    axisX: ValueAxis { max: 200 }\n"
                      "    axisY: ValueAxis { min: -1.5; max: 1.5 }\n"
                      "    ")
            + series + " { selectable: true }\n}\n";
}

// Both boundary series are declared empty, so that fillArea finds them and only has to append.
const QByteArray AreaQml = "import QtQuick\nimport Plotara\n"
                           "GraphsView {\n"
                           "    width: 240; height: 180\n"
                           "    theme: GraphsTheme {}\n"
                           "    axisX: ValueAxis { max: 100 }\n"
                           "    axisY: ValueAxis { min: -2.5; max: 1.5 }\n"
                           "    AreaSeries {\n"
                           "        upperSeries: LineSeries {}\n"
                           "        lowerSeries: LineSeries {}\n"
                           "    }\n"
                           "}\n";

// Four categories match the four values that each set gets, here and in the C++ code.
const QByteArray BarsQml = "import QtQuick\nimport Plotara\n"
                           "GraphsView {\n"
                           "    width: 240; height: 180\n"
                           "    theme: GraphsTheme {}\n"
                           "    axisX: BarCategoryAxis { categories: [\"A\", \"B\", \"C\", \"D\"] }\n"
                           "    axisY: ValueAxis { max: 10 }\n"
                           "    BarSeries {\n"
                           "        labelsVisible: true\n"
                           "        BarSet { values: [1, 2, 3, 4] }\n"
                           "    }\n"
                           "}\n";

const QByteArray PieQml = "import QtQuick\nimport Plotara\n"
                          "GraphsView {\n"
                          "    width: 240; height: 180\n"
                          "    theme: GraphsTheme {}\n"
                          "    PieSeries { PieSlice { label: \"first\"; value: 1 } }\n"
                          "}\n";

// Any name not compared here gets the pie record, "pie" included. A new kind therefore needs its
// own branch as well as a row in addKinds, or its row would silently test the pie again.
SoakKind kind(const QByteArray &name)
{
    if (name == "line") {
        return { xyViewQml("LineSeries"), fillPoints<QLineSeries>, editPoints<QLineSeries>,
                 deleteSeries<QLineSeries>, slidePoints<QLineSeries> };
    }
    if (name == "spline") {
        return { xyViewQml("SplineSeries"), fillPoints<QSplineSeries>, editPoints<QSplineSeries>,
                 deleteSeries<QSplineSeries>, slidePoints<QSplineSeries> };
    }
    if (name == "scatter") {
        return { xyViewQml("ScatterSeries"), fillPoints<QScatterSeries>,
                 editPoints<QScatterSeries>, deleteSeries<QScatterSeries>,
                 slidePoints<QScatterSeries> };
    }
    if (name == "area")
        return { AreaQml, fillArea, editArea, deleteLowerSeries, liveArea };
    if (name == "bar")
        return { BarsQml, fillBars, editBars, deleteBarSet, liveBars };
    return { PieQml, fillPie, editPie, deleteSlice, livePie };
}

// How a round lets go of its graph: the whole view at once, a part first
// while the view shows it, or the axes and the theme first.
enum class Teardown { View, PartFirst, AxesAndThemeFirst };

} // namespace

// Graphs built, shown, edited and destroyed many times, and graphs fed live
// data for many frames: nothing crashes and the heap stays where the first
// round left it (LeakSanitizer checks the sanitizer build's run).
class tst_Soak2D : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundsLeaveTheHeapWhereTheFirstLeftIt_data();
    void roundsLeaveTheHeapWhereTheFirstLeftIt();
    void liveUpdatesLeaveTheHeapBounded_data();
    void liveUpdatesLeaveTheHeapBounded();

private:
    void addKinds();

    // Opened once and shared by all rows of both tests, so what one row leaves in the window is
    // still there for the next.
    std::unique_ptr<PlotaraTest::QmlWindow> m_window;
};

void tst_Soak2D::initTestCase()
{
    m_window = std::make_unique<PlotaraTest::QmlWindow>("import QtQuick\nItem {}\n",
                                                        QSize(64, 48));
    // When a check fails here, Qt Test runs none of the test functions, so they can use m_window
    // without testing it.
    QVERIFY2(m_window->rootObject(), qPrintable(m_window->errors()));
    QVERIFY(m_window->waitForExposed());
}

void tst_Soak2D::addKinds()
{
    // The column name and type must match the QFETCH in both tests.
    QTest::addColumn<QByteArray>("kind");
    for (const char *name : { "line", "spline", "scatter", "area", "bar", "pie" })
        QTest::newRow(name) << QByteArray(name);
}

void tst_Soak2D::roundsLeaveTheHeapWhereTheFirstLeftIt_data()
{
    addKinds();
}

void tst_Soak2D::roundsLeaveTheHeapWhereTheFirstLeftIt()
{
    QFETCH(QByteArray, kind);
    // The scope operator is needed because the fetched variable has the same name as the function
    // and hides it.
    const SoakKind soak = ::kind(kind);
    QQuickWindow *window = m_window->view();
    QQmlComponent component(m_window->view()->engine());
    component.setData(soak.qml, QUrl());
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));

    const int rounds = Soak::rounds();
    // Six rounds meet every pairing of the three teardowns with odd and even
    // edits.
    Soak::Run run(kind + " rounds", "rounds", 6, m_window->view());
    for (int round = 0; round < rounds; ++round) {
        // The pointer becomes null when the view is destroyed, so it can't dangle once the view is
        // deleted below.
        QPointer<QGraphsView> view =
                Soak::createItem<QGraphsView>(component, m_window->rootObject());
        QVERIFY(view);
        soak.fill(view);
        // Drawing between the steps means that the edit meets a graph already on screen, not one
        // still waiting for its first frame.
        Soak::renderFrame(window);
        soak.edit(view, round);
        Soak::renderFrame(window);
        // Rounds 0 and 3 delete the whole view, 1 and 4 a part first, 2 and 5 the axes and theme
        // first. Each pair has one even and one odd round.
        switch (Teardown(round % 3)) {
        case Teardown::View:
            break;
        case Teardown::PartFirst:
            soak.deletePart(view);
            Soak::renderFrame(window);
            break;
        case Teardown::AxesAndThemeFirst:
            // A kind without axes is no special case, since deleting a null pointer does nothing.
            delete view->axisX();
            delete view->axisY();
            delete view->theme();
            Soak::renderFrame(window);
            break;
        }
        // The next round's first frame drops the nodes of this view.
        delete view;
        Soak::settle();
        run.passed(round, rounds);
    }
    QString failure;
    QVERIFY2(run.finish(rounds, &failure), qPrintable(failure));
}

void tst_Soak2D::liveUpdatesLeaveTheHeapBounded_data()
{
    addKinds();
}

void tst_Soak2D::liveUpdatesLeaveTheHeapBounded()
{
    QFETCH(QByteArray, kind);
    const SoakKind soak = ::kind(kind);
    QQuickWindow *window = m_window->view();
    QQmlComponent component(m_window->view()->engine());
    component.setData(soak.qml, QUrl());
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    // Declared after the component, so the view is destroyed first and its component outlives it.
    std::unique_ptr<QGraphsView> view(
            Soak::createItem<QGraphsView>(component, m_window->rootObject()));
    QVERIFY(view);
    soak.fill(view.get());

    const int frames = Soak::frames();
    Soak::Run run(kind + " live", "frames", 1, m_window->view());
    for (int frame = 0; frame < frames; ++frame) {
        soak.live(view.get(), frame);
        Soak::renderFrame(window);
        // Settles on frames 0, 100, 200 and so on, while the view stays alive between them.
        if (frame % 100 == 0)
            Soak::settle();
        run.passed(frame, frames);
    }
    QString failure;
    // The verdict is taken with the graph still alive, unlike in the rounds test, where each view
    // is gone by then.
    QVERIFY2(run.finish(frames, &failure), qPrintable(failure));
}

// Supplies main, which creates the application object and runs the private slots. The moc output
// is included after it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(tst_Soak2D)
#include "tst_soak2d.moc"
