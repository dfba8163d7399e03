/*
 * Exercises how point edits on line, spline and scatter series are animated by a transition
 * declared in QML. create() builds a series with its transition and starting points, a test edits
 * the series, and advance() then places the animation group at a chosen time. What is drawn at
 * that moment is read through drawn() and compared with an interpolated position, while the
 * series' public points must already hold the final values. Setting the time directly makes the
 * results independent of the machine's speed.
 */
#include <qgraphpointanimation.h>
#include <qgraphtransition.h>
#include <qgraphtransition_p.h>
#include <qlineseries.h>
#include <qscatterseries.h>
#include <qsplinecontrolanimation.h>
#include <qsplineseries.h>
#include <qsplineseries_p.h>
#include <qxyseries_p.h>

#include <QtCore/qeasingcurve.h>
#include <QtCore/qparallelanimationgroup.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQml/qqmllist.h>
#include <QtTest/qtest.h>

#include <memory>

namespace {

using Points = QList<QPointF>;

// Half way through the 800 ms: an ease-out cubic has covered 7/8.
constexpr int Halfway = 400;
const qreal HalfwayProgress = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(0.5);

// Linear interpolation, with t = 0 giving from and t = 1 giving to. Between (3, 1) and (4, 4) at
// 0.875 the result is (3.875, 3.625).
QPointF between(QPointF from, QPointF to, qreal t)
{
    return (1 - t) * from + t * to;
}

// Returns the points as they are shown at this moment, which during an animation differ from
// series->points() in position and, after a removal, also in number.
Points drawn(QXYSeries *series)
{
    Points points;
    QXYSeriesPrivate::get(series)->drawnPoints(points);
    return points;
}

} // namespace

// Transitions of line and spline series, driven through the animations'
// current time (no event loop runs, so nothing else moves them).
class tst_Transitions : public QObject
{
    Q_OBJECT

private slots:
    void appendedPointGrowsOutOfThePreviousLast();
    void replacedPointTravelsFromItsOldPlace();
    void removedPointCollapsesOntoItsNeighbours_data();
    void removedPointCollapsesOntoItsNeighbours();
    void editWhileAnimatingFinishesTheRunningAnimation();
    void clearDuringARemovalLeavesNoGhost();
    void onlyTheSecondPointIsAnimated();
    void scatterSeriesNeverAnimate();
    void splineControlPointsMoveInStep();
    void destroyedTransitionTakesItsPointAway();
    void clearingTheAnimationListWarns();

private:
    std::unique_ptr<QObject> create(const QByteArray &series, const QByteArray &animations,
                                    const QByteArray &points);
    // Finds the transition among the children of the series and returns null if there is none.
    // advance() dereferences the result, so it may only be used while the transition exists.
    QGraphTransition *transition(QObject *series) const
    {
        return series->findChild<QGraphTransition *>();
    }
    void advance(QObject *series, int ms) const
    {
        // The time is absolute within the run, not a step: calling with 200 and then 400 reaches
        // 25% and 50% of 800 ms. Easing is applied on top of that.
        QGraphTransitionPrivate::get(transition(series))->group->setCurrentTime(ms);
    }

    // Shared by the tests of this class. Objects made by create() are locals of the test functions
    // and so are gone before the engine is.
    QQmlEngine m_engine;
};

std::unique_ptr<QObject> tst_Transitions::create(const QByteArray &series,
                                                 const QByteArray &animations,
                                                 const QByteArray &points)
{
    QQmlComponent component(&m_engine);
    // The points are placed inside the series next to the transition, so the document itself
    // determines the starting state. Passing an empty string for them gives an empty series.
    component.setData("import QtQuick\nimport Plotara\n" + series + " {\n GraphTransition { "
                              + animations + " }\n" + points + "\n}\n",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        qWarning().noquote() << component.errorString();
    // Null after a failed load, with the reason written as a warning; a caller's cast of the null
    // pointer then gives null as well.
    return object;
}

// A zigzag: neighbouring points differ in y, so a point moving towards a neighbour is visible in
// both coordinates.
const QByteArray FourPoints =
        "XYPoint { x: 0; y: 0 } XYPoint { x: 1; y: 1 } XYPoint { x: 2; y: 0 } XYPoint { x: 3; y: 1 }";

void tst_Transitions::appendedPointGrowsOutOfThePreviousLast()
{
    auto object = create("LineSeries", "GraphPointAnimation {}", FourPoints);
    auto *line = qobject_cast<QLineSeries *>(object.get());
    QVERIFY(line);
    line->append(4, 4);
    advance(line, Halfway);
    QCOMPARE(drawn(line).at(4), between(QPointF(3, 1), QPointF(4, 4), HalfwayProgress));
    // The series' own points are real all along.
    QCOMPARE(line->count(), 5);
    // Only the drawn position lags behind; a reader of the series gets the appended value at once.
    QCOMPARE(line->at(4), QPointF(4, 4));
    advance(line, 800);
    QCOMPARE(drawn(line), line->points());
    auto *animation = line->findChild<QGraphPointAnimation *>();
    QCOMPARE(animation->animating(), QGraphAnimation::AnimationState::Stopped);
}

void tst_Transitions::replacedPointTravelsFromItsOldPlace()
{
    auto object = create("LineSeries", "GraphPointAnimation {}", FourPoints);
    auto *line = qobject_cast<QLineSeries *>(object.get());
    line->replace(2, QPointF(2, 5));
    advance(line, 200);
    // A quarter of the time gives 1 - 0.75³ = 0.578125 of the way, so y stands near 2.89 on its
    // way from 0 to 5. A second sample at half time shows that the curve is followed, not just its
    // middle.
    const qreal early = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(0.25);
    QCOMPARE(drawn(line).at(2), between(QPointF(2, 0), QPointF(2, 5), early));
    advance(line, Halfway);
    QCOMPARE(drawn(line).at(2), between(QPointF(2, 0), QPointF(2, 5), HalfwayProgress));
    QCOMPARE(line->at(2), QPointF(2, 5));
}

void tst_Transitions::removedPointCollapsesOntoItsNeighbours_data()
{
    QTest::addColumn<qsizetype>("index");
    QTest::addColumn<QPointF>("end");
    // The neighbours of point 1 are (0, 0) and (2, 0), whose middle is (1, 0). An end point has
    // just one neighbour and moves onto it.
    QTest::newRow("inner: the middle of its neighbours") << qsizetype(1) << QPointF(1, 0);
    QTest::newRow("first: onto the next") << qsizetype(0) << QPointF(1, 1);
    QTest::newRow("last: onto the previous") << qsizetype(3) << QPointF(2, 0);
}

void tst_Transitions::removedPointCollapsesOntoItsNeighbours()
{
    QFETCH(qsizetype, index);
    QFETCH(QPointF, end);
    auto object = create("LineSeries", "GraphPointAnimation {}", FourPoints);
    auto *line = qobject_cast<QLineSeries *>(object.get());
    // The position has to be read before the removal, since afterwards the index refers to the
    // next point or to none.
    const QPointF removed = line->at(index);
    line->remove(index);
    QCOMPARE(line->count(), 3);
    advance(line, Halfway);
    // Drawn: the removed point is still there, on its way.
    const Points shown = drawn(line);
    // The series reports three points while four are drawn. For index 1, half time puts the
    // leaving point at (1, 0.125), between (1, 1) and (1, 0).
    QCOMPARE(shown.size(), 4);
    QCOMPARE(shown.at(index), between(removed, end, HalfwayProgress));
    advance(line, 800);
    QCOMPARE(drawn(line), line->points());
    QCOMPARE(line->count(), 3);
}

void tst_Transitions::editWhileAnimatingFinishesTheRunningAnimation()
{
    auto object = create("LineSeries", "GraphPointAnimation {}", FourPoints);
    auto *line = qobject_cast<QLineSeries *>(object.get());
    line->replace(1, QPointF(1, 6));
    advance(line, Halfway);
    line->append(4, 2);
    // The replaced point sits at its end; the new one starts its own run.
    Points shown = drawn(line);
    QCOMPARE(shown.at(1), QPointF(1, 6));
    // At the start of its run the new point coincides with the previous last one, (3, 1). The time
    // set for the first edit must not carry over to it.
    QCOMPARE(shown.at(4), QPointF(3, 1));
    advance(line, Halfway);
    shown = drawn(line);
    QCOMPARE(shown.at(1), QPointF(1, 6));
    QCOMPARE(shown.at(4), between(QPointF(3, 1), QPointF(4, 2), HalfwayProgress));
}

void tst_Transitions::clearDuringARemovalLeavesNoGhost()
{
    auto object = create("LineSeries", "GraphPointAnimation {}", FourPoints);
    auto *line = qobject_cast<QLineSeries *>(object.get());
    line->remove(2);
    advance(line, Halfway);
    // The leaving point exists only in the drawn list by now, so clearing the series has to drop
    // it there too and stop the animation.
    line->clear();
    QCOMPARE(line->count(), 0);
    QVERIFY(drawn(line).isEmpty());
    auto *animation = line->findChild<QGraphPointAnimation *>();
    QCOMPARE(animation->animating(), QGraphAnimation::AnimationState::Stopped);
    // Time going on writes nothing.
    advance(line, 700);
    QVERIFY(drawn(line).isEmpty());
    line->append(1, 1);
    // The first point of an empty series is shown in place immediately, so no time needs to be
    // advanced here.
    QCOMPARE(drawn(line), (Points{ { 1, 1 } }));
}

void tst_Transitions::onlyTheSecondPointIsAnimated()
{
    auto object = create("LineSeries", "GraphPointAnimation {}", QByteArray());
    auto *line = qobject_cast<QLineSeries *>(object.get());
    auto *animation = line->findChild<QGraphPointAnimation *>();
    // With no earlier point to grow from, the first append leaves the animation stopped. The
    // second one has a start, and reaches (3.75, 4.75) at half time.
    line->append(2, 3);
    QCOMPARE(animation->animating(), QGraphAnimation::AnimationState::Stopped);
    QCOMPARE(drawn(line), (Points{ { 2, 3 } }));
    line->append(4, 5);
    QCOMPARE(animation->animating(), QGraphAnimation::AnimationState::Playing);
    advance(line, Halfway);
    QCOMPARE(drawn(line).at(1), between(QPointF(2, 3), QPointF(4, 5), HalfwayProgress));
}

void tst_Transitions::scatterSeriesNeverAnimate()
{
    auto object = create("ScatterSeries", "GraphPointAnimation {}", FourPoints);
    auto *scatter = qobject_cast<QScatterSeries *>(object.get());
    auto *animation = scatter->findChild<QGraphPointAnimation *>();
    scatter->replace(1, QPointF(1, 5));
    scatter->append(5, 5);
    // The transition is present and holds an animation, yet neither a replace nor an append starts
    // it for this series type.
    QCOMPARE(animation->animating(), QGraphAnimation::AnimationState::Stopped);
    QCOMPARE(drawn(scatter), scatter->points());
}

void tst_Transitions::splineControlPointsMoveInStep()
{
    auto object = create("SplineSeries", "GraphPointAnimation {} SplineControlAnimation {}",
                         FourPoints);
    auto *spline = qobject_cast<QSplineSeries *>(object.get());
    // Taken before the append, because these positions are where the running animation starts
    // from.
    const Points before = spline->getControlPoints();
    spline->append(4, 4);
    // Computed from the final points, since getControlPoints() returns intermediate positions
    // while the animation runs.
    const Points after = QSplineSeriesPrivate::computeControlPoints(spline->points());
    advance(spline, Halfway);
    const Points controls = spline->getControlPoints();
    QCOMPARE(controls.size(), after.size());
    // The old control points move to the new ones; the new segment's start
    // from the data point they belong to.
    for (qsizetype i = 0; i < after.size(); ++i) {
        // Two control points share a data point through the integer division: indices 6 and 7 both
        // start from point 3, which is (3, 1).
        const QPointF from = i < before.size() ? before.at(i) : spline->at(i / 2);
        QCOMPARE(controls.at(i), between(from, after.at(i), HalfwayProgress));
    }
    advance(spline, 800);
    QCOMPARE(spline->getControlPoints(), after);
}

void tst_Transitions::destroyedTransitionTakesItsPointAway()
{
    auto object = create("LineSeries", "GraphPointAnimation {}", FourPoints);
    auto *line = qobject_cast<QLineSeries *>(object.get());
    line->remove(1);
    advance(line, Halfway);
    QCOMPARE(drawn(line).size(), 4);
    // Deleted in the middle of a removal, so its cleanup has to take the leaving point out of the
    // drawn list. From here on advance() must not be called, as there is no transition left to
    // find.
    delete transition(line);
    QCOMPARE(drawn(line), line->points());
    // Edits go on without it.
    line->append(9, 9);
    QCOMPARE(drawn(line), line->points());
}

void tst_Transitions::clearingTheAnimationListWarns()
{
    auto object = create("LineSeries", "GraphPointAnimation {}", FourPoints);
    QQmlListReference animations(transition(object.get()), "animations");
    QVERIFY(animations.isValid());
    QVERIFY(animations.canAppend());
    // The expected warning must be announced before the call that emits it; Qt Test also fails the
    // test if it never arrives.
    QTest::ignoreMessage(QtWarningMsg, "Unimplemented code.");
    animations.clear();
    // Still animating its edits.
    auto *line = qobject_cast<QLineSeries *>(object.get());
    // An edit that starts the animation shows that the list still holds it after the clear() call.
    line->replace(0, QPointF(0, 3));
    QCOMPARE(line->findChild<QGraphPointAnimation *>()->animating(),
             QGraphAnimation::AnimationState::Playing);
}

QTEST_MAIN(tst_Transitions)

#include "tst_transitions.moc"
