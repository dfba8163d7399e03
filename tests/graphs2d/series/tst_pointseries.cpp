/*
 * Checks line, spline and scatter series built directly in C++, plus one spline declared in QML.
 * Most tests set a property or edit the points, then read back the value, the signals sent or the
 * spline's control points. Control points are checked in three ways: against hand-worked values
 * for short inputs, against the smoothness conditions in verifySmooth for a long curve, and
 * against a fresh computeControlPoints call after edits.
 */
#include <plotaratest.h>

#include <qlineseries.h>
#include <qscatterseries.h>
#include <qsplineseries.h>
#include <qsplineseries_p.h>

#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <memory>

using Names = QList<QByteArray>;

namespace {

// The curve's first and second derivatives of neighbouring segments meet at
// every inner point, and the second derivative vanishes at both ends.
void verifySmooth(const QList<QPointF> &points, const QList<QPointF> &controls)
{
    // Segment k runs from point k to point k + 1 and owns controls 2k and 2k + 1, so 40 points
    // need 78 controls. This check comes first because the indexing below relies on that layout.
    QCOMPARE(controls.size(), 2 * (points.size() - 1));
    const auto near = [](QPointF a, QPointF b) { return QLineF(a, b).length() < 1e-9; };
    for (qsizetype k = 1; k + 1 < points.size(); ++k) {
        const QPointF p = points.at(k);
        const QPointF before = controls.at(2 * k - 1);
        const QPointF after = controls.at(2 * k);
        // Equal handles on both sides of p give equal first derivatives, since a cubic's end slope
        // is three times its handle.
        QVERIFY(near(p - before, after - p));
        // The second derivative at the end of a cubic segment is six times this sum. The factor is
        // the same on both sides and is left out.
        const QPointF bendBefore = p - 2 * before + controls.at(2 * k - 2);
        const QPointF bendAfter = p - 2 * after + controls.at(2 * k + 1);
        QVERIFY(near(bendBefore, bendAfter));
    }
    const qsizetype n = points.size() - 1;
    // At the ends there is no neighbour to match, so the bend itself must be zero.
    QVERIFY(near(points.at(0) - 2 * controls.at(0) + controls.at(1), QPointF()));
    QVERIFY(near(points.at(n) - 2 * controls.at(2 * n - 1) + controls.at(2 * n - 2), QPointF()));
}

} // namespace

// Line, spline and scatter series as data objects.
class tst_PointSeries : public QObject
{
    Q_OBJECT

private slots:
    void typesAndDefaults();
    // Qt Test finds this slot by its _data suffix and runs it to fill the rows for
    // widthIsNeverNegative.
    void widthIsNeverNegative_data();
    void widthIsNeverNegative();
    void lineCapStyleRefusesUnknownBits();
    void splineControlPointsOfFewPoints();
    void splineControlPointsOfACurve();
    void splineControlPointsFollowEveryEdit();
    void declaredSeriesTakeTheirPoints();
};

void tst_PointSeries::typesAndDefaults()
{
    QLineSeries line;
    QSplineSeries spline;
    QScatterSeries scatter;
    QCOMPARE(line.type(), QAbstractSeries::SeriesType::Line);
    QCOMPARE(spline.type(), QAbstractSeries::SeriesType::Spline);
    QCOMPARE(scatter.type(), QAbstractSeries::SeriesType::Scatter);
    QCOMPARE(line.width(), 2.0);
    QCOMPARE(spline.width(), 1.0);
    QCOMPARE(line.capStyle(), Qt::SquareCap);
    QCOMPARE(spline.capStyle(), Qt::SquareCap);
    QVERIFY(spline.getControlPoints().isEmpty());
}

void tst_PointSeries::widthIsNeverNegative_data()
{
    QTest::addColumn<bool>("spline");
    QTest::newRow("line") << false;
    QTest::newRow("spline") << true;
}

void tst_PointSeries::widthIsNeverNegative()
{
    QFETCH(bool, spline);
    std::unique_ptr<QXYSeries> series;
    if (spline)
        series = std::make_unique<QSplineSeries>();
    else
        series = std::make_unique<QLineSeries>();
    PlotaraTest::SignalRecorder recorder(series.get());
    // Setting the width by name through the meta-object lets one body serve both classes from a
    // base pointer.
    series->setProperty("width", -3.0);
    QCOMPARE(series->property("width").toReal(), 0.0);
    QCOMPARE(recorder.names(), (Names{ "widthChanged", "update" }));
    recorder.clear();
    // The width is already 0, so -1 clamps to the same value and sends nothing. Then 4.0 is a real
    // change, while 4.0 + 1e-14 is a different double but close enough to count as equal. Three
    // calls therefore leave a single pair of signals.
    series->setProperty("width", -1.0);
    series->setProperty("width", 4.0);
    series->setProperty("width", 4.0 + 1e-14);
    QCOMPARE(recorder.names(), (Names{ "widthChanged", "update" }));
    QCOMPARE(series->property("width").toReal(), 4.0);
}

void tst_PointSeries::lineCapStyleRefusesUnknownBits()
{
    // RoundCap is 0x20, so this value is 0x120, with a bit outside the 0x30 mask of the cap
    // styles.
    const auto odd = Qt::PenCapStyle(Qt::RoundCap | 0x100);
    QLineSeries line;
    QSignalSpy lineChanged(&line, &QLineSeries::capStyleChanged);
    line.setCapStyle(Qt::RoundCap);
    line.setCapStyle(odd);
    QCOMPARE(line.capStyle(), Qt::SquareCap);
    // One signal is for square to round, the other for round back to square. Ignoring the odd
    // value would have left RoundCap and a single signal.
    QCOMPARE(lineChanged.size(), 2);

    // A spline keeps a cap style unknown to the renderer; only bits that the
    // enumeration cannot hold give the default.
    QSplineSeries spline;
    spline.setCapStyle(Qt::MPenCapStyle);
    QCOMPARE(spline.capStyle(), Qt::MPenCapStyle);
    spline.setCapStyle(odd);
    QCOMPARE(spline.capStyle(), Qt::SquareCap);
}

void tst_PointSeries::splineControlPointsOfFewPoints()
{
    QSplineSeries spline;
    spline.append(2, 3);
    // A lone point has no segment, yet gives two controls, both equal to the point.
    QCOMPARE(spline.getControlPoints(), (QList<QPointF>{ { 2, 3 }, { 2, 3 } }));
    // Two points: a straight segment in thirds.
    spline.append(5, 9);
    QCOMPARE(spline.getControlPoints(), (QList<QPointF>{ { 3, 5 }, { 4, 7 } }));
}

void tst_PointSeries::splineControlPointsOfACurve()
{
    QSplineSeries spline;
    spline.append({ { 0, 0 }, { 1, 1 }, { 2, 0 } });
    QCOMPARE(spline.getControlPoints(),
             (QList<QPointF>{ { 1.0 / 3, 0.5 }, { 2.0 / 3, 1 }, { 4.0 / 3, 1 }, { 5.0 / 3, 0.5 } }));

    QList<QPointF> points;
    // The x steps repeat as 0.6, 0.6, 0.3, so x keeps rising but is unevenly spaced.
    for (int i = 0; i < 40; ++i)
        points.append(QPointF(i * 0.5 + (i % 3) * 0.1, std::sin(i * 0.4) * 10));
    spline.replace(points);
    verifySmooth(points, spline.getControlPoints());
}

void tst_PointSeries::splineControlPointsFollowEveryEdit()
{
    QSplineSeries spline;
    spline.append({ { 0, 0 }, { 1, 3 }, { 2, 1 }, { 3, 4 }, { 4, 2 } });
    // A failed comparison returns from the lambda alone; the test is marked as failed but the
    // later edits still run.
    const auto check = [&spline] {
        QCOMPARE(spline.getControlPoints(),
                 QSplineSeriesPrivate::computeControlPoints(spline.points()));
    };
    check();
    // The number of points stays at five here, so stale controls would have the right count and
    // only their values would give them away.
    spline.replace(1, QPointF(1, -2));
    check();
    // Leaves (0, 0), (3, 4) and (4, 2), so the expected list shrinks from eight controls to four.
    spline.removeMultiple(1, 2);
    check();
    spline.replace(QList<QPointF>{ { 0, 1 }, { 1, 0 }, { 2, 1 }, { 3, 0 }, { 4, 1 }, { 5, 0 } });
    check();
    spline.insert(2, QPointF(1.5, 7));
    check();
    QVERIFY(spline.take(QPointF(1.5, 7)));
    check();
    spline.clear();
    QVERIFY(spline.getControlPoints().isEmpty());
}

void tst_PointSeries::declaredSeriesTakeTheirPoints()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Plotara\n"
                      "SplineSeries { width: 3; capStyle: Qt.RoundCap\n"
                      " XYPoint { x: 0; y: 0 } XYPoint { x: 1; y: 1 } XYPoint { x: 2; y: 0 } }",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    auto *spline = qobject_cast<QSplineSeries *>(object.get());
    // The cast of a null object is null too, so a document that fails to compile ends here with
    // the component's error text.
    QVERIFY2(spline, qPrintable(component.errorString()));
    QVERIFY(spline->hasLoaded());
    QCOMPARE(spline->width(), 3.0);
    QCOMPARE(spline->capStyle(), Qt::RoundCap);
    QCOMPARE(spline->count(), 3);
    // Three declared points make two segments with two controls each.
    QCOMPARE(spline->getControlPoints().size(), 4);
}

QTEST_MAIN(tst_PointSeries)

#include "tst_pointseries.moc"
