/*
 * Checks QAreaSeries through its properties and signals. A data-driven test sets one property by
 * name for each row, while the others attach line or spline series as boundaries and then edit,
 * replace or destroy them. A SignalRecorder gives the names of the emitted signals in order, and a
 * QSignalSpy counts a single signal. Each test builds its own area, so the tests share no state
 * and can run in any order.
 */
#include <plotaratest.h>

#include <qareaseries.h>
#include <qlineseries.h>
#include <qsplineseries.h>

#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <limits>
#include <memory>

using Names = QList<QByteArray>;

// The area series as a data object: what its setters announce and how it
// follows its boundary series.
class tst_AreaSeries : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the function with the _data suffix first, then calls the plain one once for
    // each row it added.
    void settersAnnounceThenRedraw_data();
    void settersAnnounceThenRedraw();
    void borderWidthRefusesNonFiniteValues();
    void boundaryEditsRedrawTheArea();
    void destroyedBoundaryEmptiesItsSlot();
    void oneSeriesMayBoundBothSides();
};

void tst_AreaSeries::settersAnnounceThenRedraw_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("signal");

    // The value in each row must differ from what a new series holds, or the first write would be
    // silent and the row would fail.
    QTest::newRow("color") << QByteArray("color") << QVariant(QColor(Qt::red))
                           << QByteArray("colorChanged");
    QTest::newRow("selected color") << QByteArray("selectedColor") << QVariant(QColor(Qt::red))
                                    << QByteArray("selectedColorChanged");
    QTest::newRow("border color") << QByteArray("borderColor") << QVariant(QColor(Qt::red))
                                  << QByteArray("borderColorChanged");
    QTest::newRow("selected border color")
            << QByteArray("selectedBorderColor") << QVariant(QColor(Qt::red))
            << QByteArray("selectedBorderColorChanged");
    QTest::newRow("border width") << QByteArray("borderWidth") << QVariant(2.5)
                                  << QByteArray("borderWidthChanged");
    QTest::newRow("selected") << QByteArray("selected") << QVariant(true)
                              << QByteArray("selectedChanged");
}

void tst_AreaSeries::settersAnnounceThenRedraw()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, signal);

    QAreaSeries series;
    PlotaraTest::SignalRecorder recorder(&series);
    // setProperty returns false for a name that is not a declared property, so a misspelt row
    // fails here.
    QVERIFY(series.setProperty(property, value));
    QCOMPARE(series.property(property), value);
    QCOMPARE(recorder.names(), (Names{ signal, "update" }));
    recorder.clear();
    // Writing the value already held must emit nothing, not even update.
    series.setProperty(property, value);
    QVERIFY(recorder.names().isEmpty());
}

void tst_AreaSeries::borderWidthRefusesNonFiniteValues()
{
    QAreaSeries series;
    QCOMPARE(series.borderWidth(), -1.0);
    PlotaraTest::SignalRecorder recorder(&series);
    // This has to come before the call that warns. The test also fails if the expected warning
    // does not arrive.
    QTest::ignoreMessage(QtWarningMsg, "Ignored NaN, Inf, or -Inf value.");
    series.setBorderWidth(std::numeric_limits<qreal>::quiet_NaN());
    QCOMPARE(series.borderWidth(), -1.0);
    QVERIFY(recorder.names().isEmpty());
}

void tst_AreaSeries::boundaryEditsRedrawTheArea()
{
    QAreaSeries area;
    QLineSeries upper;
    QSplineSeries lower;
    PlotaraTest::SignalRecorder recorder(&area);
    area.setUpperSeries(&upper);
    area.setLowerSeries(&lower);
    QCOMPARE(recorder.names(), (Names{ "upperSeriesChanged", "update", "lowerSeriesChanged",
                                       "update" }));

    QSignalSpy updates(&area, &QAbstractSeries::update);
    upper.append(0, 1);
    upper.append(QList<QPointF>{ { 1, 2 }, { 2, 3 } });
    upper.replace(0, 0, 5);
    upper.remove(1);
    lower.append(0, 0);
    lower.removeMultiple(0, 1);
    upper.replace(QList<QPointF>{ { 0, 1 } });
    // Seven calls give eight updates, so the count is not one per call; the list append alone adds
    // two points.
    QCOMPARE(updates.size(), 8);

    // A boundary that is replaced no longer redraws the area.
    area.setUpperSeries(nullptr);
    // Boundary setters emit update themselves, so the count restarts after the call and covers the
    // appends alone.
    updates.clear();
    upper.append(5, 5);
    QCOMPARE(updates.size(), 0);
    lower.append(5, 5);
    QCOMPARE(updates.size(), 1);
}

void tst_AreaSeries::destroyedBoundaryEmptiesItsSlot()
{
    QAreaSeries area;
    auto upper = std::make_unique<QLineSeries>();
    auto lower = std::make_unique<QLineSeries>();
    area.setUpperSeries(upper.get());
    area.setLowerSeries(lower.get());
    // The spies start after both setters, so they count what the destruction causes and nothing
    // earlier.
    QSignalSpy upperChanged(&area, &QAreaSeries::upperSeriesChanged);
    QSignalSpy lowerChanged(&area, &QAreaSeries::lowerSeriesChanged);

    upper.reset();
    QCOMPARE(area.upperSeries(), nullptr);
    QCOMPARE(area.lowerSeries(), lower.get());
    QCOMPARE(upperChanged.size(), 1);
    QCOMPARE(lowerChanged.size(), 0);

    // The area going first leaves the boundary untouched.
    auto other = std::make_unique<QAreaSeries>();
    other->setUpperSeries(lower.get());
    // The line series outlives this area, so the append that follows would reach a dead object if
    // a connection to it remained.
    other.reset();
    lower->append(1, 1);
}

void tst_AreaSeries::oneSeriesMayBoundBothSides()
{
    QAreaSeries area;
    QLineSeries line;
    area.setUpperSeries(&line);
    area.setLowerSeries(&line);
    QSignalSpy updates(&area, &QAbstractSeries::update);
    line.append(1, 1);
    // Heard once, not once per side.
    QCOMPARE(updates.size(), 1);

    // Clearing one side must not cut the link that the other side still needs: the line remains
    // the upper boundary and brings one update.
    area.setLowerSeries(nullptr);
    updates.clear();
    line.append(2, 2);
    QCOMPARE(updates.size(), 1);
}

QTEST_MAIN(tst_AreaSeries)
#include "tst_areaseries.moc"
