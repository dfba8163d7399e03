/*
 * Sets ranges, counts, formatters and labels on 3D axes and reads back what the axes made of them:
 * adjusted limits, warnings, signals, grid positions and label texts. Most tests use an axis on
 * its own; the locale test and the category label test attach axes to a QQuickGraphsItem, because
 * the graph changes their behaviour. Expected warnings are registered before the call that logs
 * them, and a registered warning that never arrives fails the test. Grid tests configure the axis
 * first, then read its labels, then the positions held by its formatter.
 */
#include <plotaratest.h>

#include <qcategory3daxis.h>
#include <qcategory3daxis_p.h>
#include <qlogvalue3daxisformatter.h>
#include <qquickgraphsitem.h>
#include <qvalue3daxis.h>
#include <qvalue3daxisformatter.h>

#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <memory>

namespace {

// A linear formatter for axes that take zero but no negative values.
class NonNegativeFormatter : public QValue3DAxisFormatter
{
public:
    // Zero stays allowed, so a minimum of -2 becomes 0 here, where a log axis would move it to 1.
    NonNegativeFormatter() { setAllowNegatives(false); }
};

// Log and NonNegative are value axes with another formatter; only Category is a different axis
// class.
enum class AxisKind { Value, Category, Log, NonNegative };

// The formatter is installed before the caller sets a range, so that its rules on zero and
// negative values already apply to that range. The new formatter is handed to the axis and is not
// deleted here.
std::unique_ptr<QAbstract3DAxis> makeAxis(AxisKind kind)
{
    if (kind == AxisKind::Category)
        return std::make_unique<QCategory3DAxis>();
    auto axis = std::make_unique<QValue3DAxis>();
    if (kind == AxisKind::Log)
        axis->setFormatter(new QLogValue3DAxisFormatter);
    else if (kind == AxisKind::NonNegative)
        axis->setFormatter(new NonNegativeFormatter);
    return axis;
}

// Rounds to four decimals so that the lists can be compared with short literals: 0.150515 becomes
// 1505 / 10000, which is the same float as 0.1505f. Use it on computed positions only, as it hides
// differences below 0.00005.
QList<float> rounded(const QList<float> &positions)
{
    QList<float> result;
    for (float position : positions)
        result.append(std::round(position * 10000.0f) / 10000.0f);
    return result;
}

} // namespace

// The macro has to stand outside any namespace. It lets the enum be used as a test data column.
Q_DECLARE_METATYPE(AxisKind)

// Ranges, grid positions and labels of the 3D axes and their formatters.
class tst_QValue3DAxis : public QObject
{
    Q_OBJECT

private slots:
    void rangeRulesAdjustAndWarn_data();
    void rangeRulesAdjustAndWarn();
    void rangeSignalsInOrder();
    void illegalCountsAreAdjusted_data();
    void illegalCountsAreAdjusted();
    void refusedValuesKeepTheOldOne();
    void linearGrid_data();
    void linearGrid();
    void logGrid_data();
    void logGrid();
    void logRangeAtZeroHasNoGrid();
    void positionAccessorsCheckBounds();
    void formatterOfAnotherAxisIsRefused();
    void labelsFollowTheGraphLocale();
    void categoryLabelsOfAGraphAxis();
    void dataLabelsYieldToExplicitLabels();
};

// Rows start from the range 10 to 20 that the test sets first. "range" uses both numbers, while
// "min" and "max" use the first and leave the second unused.
void tst_QValue3DAxis::rangeRulesAdjustAndWarn_data()
{
    QTest::addColumn<AxisKind>("kind");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<float>("first");
    QTest::addColumn<float>("second");
    QTest::addColumn<float>("expectedMin");
    QTest::addColumn<float>("expectedMax");
    QTest::addColumn<QStringList>("warnings");

    // The expected text must match the whole message, including the numbers. The pair before the
    // arrow is the range after the formatter or axis type has moved illegal limits, not the range
    // the caller passed.
    const QString invalidRange = QStringLiteral(
            "Warning: Tried to set invalid range for axis. Range automatically adjusted to a "
            "valid one: ");
    // A value axis needs a maximum above its minimum, so the minimum is kept and the maximum
    // becomes 5 + 1 = 6.
    QTest::newRow("equal range on value axis")
            << AxisKind::Value << "range" << 5.0f << 5.0f << 5.0f << 6.0f
            << QStringList{ invalidRange + "5 - 5 --> 5 - 6" };
    // Equal limits are legal on a category axis, where they show a single category, so no warning
    // is expected.
    QTest::newRow("equal range on category axis")
            << AxisKind::Category << "range" << 5.0f << 5.0f << 5.0f << 5.0f << QStringList();
    // Both limits are raised to 0. The warning still comes, although 0 - 0 needs no further change
    // on this axis.
    QTest::newRow("negative range on category axis")
            << AxisKind::Category << "range" << -3.0f << -1.0f << 0.0f << 0.0f
            << QStringList{ invalidRange + "0 - 0 --> 0 - 0" };
    // Two steps follow each other: both limits become 1, the replacement for values without a
    // logarithm, and then the equal pair is widened to 1 - 2.
    QTest::newRow("negative range on log axis")
            << AxisKind::Log << "range" << -3.0f << -1.0f << 1.0f << 2.0f
            << QStringList{ invalidRange + "1 - 1 --> 1 - 2" };
    // Reversed limits are not swapped. The minimum of 8 wins and the maximum becomes 9.
    QTest::newRow("reversed range") << AxisKind::Value << "range" << 8.0f << 2.0f << 8.0f << 9.0f
                                    << QStringList{ invalidRange + "8 - 2 --> 8 - 9" };
    // The limit being set wins and the other one moves: the maximum 5 is below the minimum 10, so
    // the minimum becomes 5 - 1 = 4.
    QTest::newRow("max below min")
            << AxisKind::Value << "max" << 5.0f << 0.0f << 4.0f << 5.0f
            << QStringList{
                   "Warning: Tried to set maximum to equal or smaller than minimum for value axis. "
                   "Minimum automatically adjusted to a valid one: 10 --> 4"
               };
    // The mirror case: the minimum 30 passes the maximum 20, which moves to 30 + 1 = 31.
    QTest::newRow("min above max")
            << AxisKind::Value << "min" << 30.0f << 0.0f << 30.0f << 31.0f
            << QStringList{
                   "Warning: Tried to set minimum to equal or larger than maximum for value axis. "
                   "Maximum automatically adjusted to a valid one: 20 --> 31"
               };
    QTest::newRow("zero min on log axis")
            << AxisKind::Log << "min" << 0.0f << 0.0f << 1.0f << 20.0f
            << QStringList{
                   "Warning: Tried to set negative or zero minimum for an axis that onlysupports "
                   "positive values: 1"
               };
    // The maximum -4 is first replaced by 1. That is below the minimum of 10, which then moves to
    // 1 - 1 = 0, hence two warnings.
    QTest::newRow("negative max on log axis")
            << AxisKind::Log << "max" << -4.0f << 0.0f << 0.0f << 1.0f
            << QStringList{
                   "Warning: Tried to set negative or zero maximum for an axis that onlysupports "
                   "positive values: 1",
                   "Warning: Tried to set maximum to equal or smaller than minimum for "
                   "value axis. Minimum automatically adjusted to a valid one: 10 --> 0"
               };
    QTest::newRow("negative min on non-negative axis")
            << AxisKind::NonNegative << "min" << -2.0f << 0.0f << 0.0f << 20.0f
            << QStringList{
                   "Warning: Tried to set negative minimum for an axis that onlysupports positive "
                   "values and zero: 0"
               };
    // The maximum -2 becomes 0, but the minimum would then have to be negative, which this
    // formatter forbids. The call is refused and the range stays 10 to 20.
    QTest::newRow("negative max on non-negative axis")
            << AxisKind::NonNegative << "max" << -2.0f << 0.0f << 10.0f << 20.0f
            << QStringList{ "Warning: Tried to set negative maximum for an axis that onlysupports "
                            "positive values and zero: 0",
                            "Unable to set maximum value to zero." };
}

void tst_QValue3DAxis::rangeRulesAdjustAndWarn()
{
    QFETCH(AxisKind, kind);
    QFETCH(QString, operation);
    QFETCH(float, first);
    QFETCH(float, second);
    QFETCH(float, expectedMin);
    QFETCH(float, expectedMax);
    QFETCH(QStringList, warnings);

    auto axis = makeAxis(kind);
    // The old limits 10 and 20 appear in the expected warnings, so changing them here means
    // changing the rows too.
    axis->setRange(10.0f, 20.0f);
    for (const QString &warning : std::as_const(warnings))
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    if (operation == u"range")
        axis->setRange(first, second);
    else if (operation == u"min")
        axis->setMin(first);
    else
        axis->setMax(first);
    QCOMPARE(axis->min(), expectedMin);
    QCOMPARE(axis->max(), expectedMax);
    // Explicit limits switch automatic adjustment off, and it must stay off when a later call is
    // adjusted or refused.
    QVERIFY(!axis->isAutoAdjustRange());
}

void tst_QValue3DAxis::rangeSignalsInOrder()
{
    QValue3DAxis axis;
    PlotaraTest::SignalRecorder recorder(&axis);
    axis.setRange(2.0f, 8.0f);
    // The order is part of the check: the range signal comes before the signals for each limit,
    // and the automatic adjustment flag changes last. That flag is on by default, which is why it
    // is reported here.
    QCOMPARE(recorder.names(),
             (QList<QByteArray>{ "rangeChanged", "minChanged", "maxChanged", "labelsChanged",
                                 "autoAdjustRangeChanged" }));
    recorder.clear();
    // Setting the same range again must emit nothing; otherwise bindings and handlers would run
    // for no change.
    axis.setRange(2.0f, 8.0f);
    QVERIFY(recorder.names().isEmpty());
}

void tst_QValue3DAxis::illegalCountsAreAdjusted_data()
{
    QTest::addColumn<bool>("sub");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("warning");
    QTest::newRow("segments 0") << false << 0
                                << "Warning: Illegal segment count automatically adjusted to a "
                                   "legal one: 0 -> 1";
    QTest::newRow("sub-segments -2") << true << -2
                                     << "Warning: Illegal subsegment count automatically "
                                        "adjusted to a legal one: -2 -> 1";
}

void tst_QValue3DAxis::illegalCountsAreAdjusted()
{
    QFETCH(bool, sub);
    QFETCH(int, count);
    QFETCH(QString, warning);
    QValue3DAxis axis;
    // Both counts start at 3, so the final 1 can only come from the adjustment and not from an old
    // value.
    axis.setSegmentCount(3);
    axis.setSubSegmentCount(3);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    if (sub)
        axis.setSubSegmentCount(count);
    else
        axis.setSegmentCount(count);
    QCOMPARE(sub ? axis.subSegmentCount() : axis.segmentCount(), 1);
}

// Illegal values are handled in two ways here: the title offset, the null formatter and the
// logarithm base keep the old value, while the rotation is clamped.
void tst_QValue3DAxis::refusedValuesKeepTheOldOne()
{
    QValue3DAxis axis;
    QTest::ignoreMessage(QtWarningMsg,
                         "Invalid value. Valid range for title offset is between -1.0f and 1.0f");
    axis.setTitleOffset(1.5f);
    QCOMPARE(axis.titleOffset(), 0.0f);

    // 120 degrees is cut to the limit of 90, and no warning is expected for it.
    axis.setLabelAutoRotation(120.0f);
    QCOMPARE(axis.labelAutoRotation(), 90.0f);

    QValue3DAxisFormatter *formatter = axis.formatter();
    QTest::ignoreMessage(QtWarningMsg,
                         "A value axis needs a formatter; a null formatter is ignored.");
    axis.setFormatter(nullptr);
    QCOMPARE(axis.formatter(), formatter);

    QLogValue3DAxisFormatter log;
    // Base 1 has a logarithm of 0, which cannot be divided by, and a negative base has no real
    // logarithm. Base 0 is not listed, because logGrid uses it for even spacing.
    for (double base : { -2.0, 1.0 }) {
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Warning: The logarithm base must be "
                                                       "greater than 0 and not equal to 1, "
                                                       "attempted: %1")
                                                .arg(base)));
        log.setBase(base);
        QCOMPARE(log.base(), 10.0);
    }
}

// The rows rely on the default range of 0 to 10 and on the default format with two decimals.
// Sub-grid lines lie strictly inside a segment, so n sub-segments give n - 1 lines: two segments
// of two give 0.25 and 0.75, but not 0.5 again.
void tst_QValue3DAxis::linearGrid_data()
{
    QTest::addColumn<int>("segments");
    QTest::addColumn<int>("subSegments");
    QTest::addColumn<QList<float>>("grid");
    QTest::addColumn<QList<float>>("subGrid");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("5 segments") << 5 << 1 << QList<float>{ 0, 0.2f, 0.4f, 0.6f, 0.8f, 1 }
                                << QList<float>{}
                                << QStringList{ "0.00", "2.00", "4.00", "6.00", "8.00", "10.00" };
    QTest::newRow("2 segments of 2")
            << 2 << 2 << QList<float>{ 0, 0.5f, 1 } << QList<float>{ 0.25f, 0.75f }
            << QStringList{ "0.00", "5.00", "10.00" };
    QTest::newRow("1 segment of 4")
            << 1 << 4 << QList<float>{ 0, 1 } << QList<float>{ 0.25f, 0.5f, 0.75f }
            << QStringList{ "0.00", "10.00" };
}

void tst_QValue3DAxis::linearGrid()
{
    QFETCH(int, segments);
    QFETCH(int, subSegments);
    QFETCH(QList<float>, grid);
    QFETCH(QList<float>, subGrid);
    QFETCH(QStringList, labels);

    QValue3DAxis axis;
    axis.setSegmentCount(segments);
    axis.setSubSegmentCount(subSegments);
    // The labels are read before the positions, which come straight from the formatter; this test
    // makes no recalculate() call of its own.
    QCOMPARE(axis.labels(), labels);
    QCOMPARE(rounded(axis.formatter()->gridPositions()), grid);
    // Each label sits on its grid line, so the two lists must be equal without rounding.
    QCOMPARE(axis.formatter()->labelPositions(), axis.formatter()->gridPositions());
    QCOMPARE(rounded(axis.formatter()->subGridPositions()), subGrid);
    // There is one more line than there are segments, as both ends are counted.
    QCOMPARE(axis.gridSize(), int(grid.size()));
}

// A position is log(value / min) / log(max / min). In base 10 each interval between grid lines has
// 8 sub lines, for the multiples 2 to 9, so the two decades from 10 to 1000 give 16.
void tst_QValue3DAxis::logGrid_data()
{
    QTest::addColumn<double>("base");
    QTest::addColumn<float>("min");
    QTest::addColumn<float>("max");
    QTest::addColumn<bool>("edgeLabels");
    QTest::addColumn<QList<float>>("grid");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("subLines");

    const QList<float> decades{ 0, 0.5f, 1 };
    QTest::newRow("10..1000") << 10.0 << 10.0f << 1000.0f << true << decades
                              << QStringList{ "10", "100", "1000" } << 16;
    // A base below 1 counts the same powers downwards.
    QTest::newRow("10..1000 base 0.1") << 0.1 << 10.0f << 1000.0f << true << decades
                                       << QStringList{ "10", "100", "1000" } << 16;
    // Limits that are not powers of the base get lines of their own. 10 sits at log10(10 / 5) /
    // log10(500 / 5) = 0.3010 / 2 = 0.1505, and the three intervals give 24 sub lines.
    QTest::newRow("5..500") << 10.0 << 5.0f << 500.0f << true
                            << QList<float>{ 0, 0.1505f, 0.6505f, 1 }
                            << QStringList{ "5", "10", "100", "500" } << 24;
    // Hidden edge labels become empty strings and are not removed, so labels and grid lines still
    // match by index.
    QTest::newRow("5..500 without edges")
            << 10.0 << 5.0f << 500.0f << false << QList<float>{ 0, 0.1505f, 0.6505f, 1 }
            << QStringList{ "", "10", "100", "" } << 24;
    QTest::newRow("1..1e6") << 10.0 << 1.0f << 1e6f << true
                            << QList<float>{ 0, 0.1667f, 0.3333f, 0.5f, 0.6667f, 0.8333f, 1 }
                            << QStringList{ "1", "10", "100", "1000", "10000", "100000", "1000000" }
                            << 48;
    // No whole multiple lies between one power of 2 and the next, so there are no sub lines.
    QTest::newRow("2..16 base 2") << 2.0 << 2.0f << 16.0f << true
                                  << QList<float>{ 0, 0.3333f, 0.6667f, 1 }
                                  << QStringList{ "2", "4", "8", "16" } << 0;
    // Base 0 takes the number of lines from the segment count: three equal steps, each multiplying
    // the value by 10, the cube root of 1000.
    QTest::newRow("even spacing, base 0")
            << 0.0 << 1.0f << 1000.0f << true << QList<float>{ 0, 0.3333f, 0.6667f, 1 }
            << QStringList{ "1", "10", "100", "1000" } << 0;
}

void tst_QValue3DAxis::logGrid()
{
    QFETCH(double, base);
    QFETCH(float, min);
    QFETCH(float, max);
    QFETCH(bool, edgeLabels);
    QFETCH(QList<float>, grid);
    QFETCH(QStringList, labels);
    QFETCH(int, subLines);

    QValue3DAxis axis;
    auto *formatter = new QLogValue3DAxisFormatter;
    axis.setFormatter(formatter);
    formatter->setBase(base);
    formatter->setShowEdgeLabels(edgeLabels);
    // Only the base 0 row depends on this count. With other bases the powers inside the range
    // decide, so 1..1e6 has six segments despite the 3.
    axis.setSegmentCount(3);
    axis.setLabelFormat(QStringLiteral("%.0f"));
    axis.setRange(min, max);

    QCOMPARE(axis.labels(), labels);
    QCOMPARE(rounded(formatter->gridPositions()), grid);
    QCOMPARE(formatter->subGridPositions().size(), subLines);
    // A sub line outside 0 to 1 would be drawn beyond the ends of the axis.
    for (float position : formatter->subGridPositions())
        QVERIFY(position >= 0.0f && position <= 1.0f);
    // Of the rows with sub lines, only the two from 10 to 1000 have three grid lines, so the check
    // below can rely on the first decade starting at 10.
    if (subLines > 0 && grid.size() == 3) {
        // Base 10: the sub lines of the first decade sit at 20, 30, ... 90.
        QVERIFY(qAbs(formatter->subGridPositions().first() - axis.positionAt(20.0f)) < 1e-6f);
        // Index 7 is the last of the eight lines in the first decade; index 8 would already belong
        // to the second.
        QVERIFY(qAbs(formatter->subGridPositions().at(7) - axis.positionAt(90.0f)) < 1e-6f);
    }
}

void tst_QValue3DAxis::logRangeAtZeroHasNoGrid()
{
    // Moving the maximum to 1 leaves a minimum of 0, which has no logarithm.
    QValue3DAxis axis;
    auto *formatter = new QLogValue3DAxisFormatter;
    axis.setFormatter(formatter);
    axis.setRange(1.0f, 100.0f);
    // Labels must exist first, or the empty lists below would prove nothing about clearing an old
    // grid.
    QVERIFY(!axis.labels().isEmpty());
    // A pattern is enough here, since rangeRulesAdjustAndWarn already checks full messages of this
    // kind.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Minimum automatically adjusted"));
    axis.setMax(1.0f);
    QCOMPARE(axis.min(), 0.0f);
    QVERIFY(axis.labels().isEmpty());
    QCOMPARE(axis.gridSize(), 0);
    QCOMPARE(axis.subGridSize(), 0);
    QVERIFY(formatter->labelPositions().isEmpty());
}

// The default axis has five segments and so six lines, with valid indexes from 0 to 5. An index
// outside the list gives 0, which is also a legal position, so callers have to check the size to
// tell them apart.
void tst_QValue3DAxis::positionAccessorsCheckBounds()
{
    QValue3DAxis axis;
    axis.recalculate();
    QCOMPARE(axis.gridSize(), 6);
    QCOMPARE(axis.gridPositionAt(5), 1.0f);
    QCOMPARE(axis.gridPositionAt(6), 0.0f);
    QCOMPARE(axis.gridPositionAt(-1), 0.0f);
    // The default axis has no sub lines, so even index 0 is out of range.
    QCOMPARE(axis.subGridPositionAt(0), 0.0f);
    QCOMPARE(axis.labelPositionAt(100), 0.0f);
}

void tst_QValue3DAxis::formatterOfAnotherAxisIsRefused()
{
    QValue3DAxis first;
    QValue3DAxis second;
    QValue3DAxisFormatter *formatter = first.formatter();
    QTest::ignoreMessage(QtWarningMsg, "The formatter belongs to another axis and is ignored.");
    // A formatter serves one axis at a time. The refused call must leave both sides as they were:
    // the first axis keeps its formatter, and the second keeps its own.
    second.setFormatter(formatter);
    QCOMPARE(first.formatter(), formatter);
    QCOMPARE(formatter->axis(), &first);
    QVERIFY(second.formatter() != formatter);
}

void tst_QValue3DAxis::labelsFollowTheGraphLocale()
{
    QQuickGraphsItem graph;
    auto *axis = new QValue3DAxis;
    graph.setAxisY(axis);
    axis->setRange(0.0f, 1.0f);
    axis->setSegmentCount(2);
    QCOMPARE(axis->labels(), (QStringList{ "0.00", "0.50", "1.00" }));

    // The spy is created after the range and segment count are set, so it sees only what the
    // locale change causes. The number of signals is left open.
    QSignalSpy formatterDirty(axis, &QValue3DAxis::formatterDirty);
    graph.setLocale(QLocale(QLocale::German));
    QVERIFY(formatterDirty.size() > 0);
    QCOMPARE(axis->labels(), (QStringList{ "0,00", "0,50", "1,00" }));
}

// The graph gives its axes a role: the X axis holds the row labels and the Z axis the column
// labels, and each has its own change signal.
void tst_QValue3DAxis::categoryLabelsOfAGraphAxis()
{
    QQuickGraphsItem graph;
    auto *rows = new QCategory3DAxis;
    auto *columns = new QCategory3DAxis;
    graph.setAxisX(rows);
    graph.setAxisZ(columns);
    rows->setLabels({ "a", "b" });
    columns->setLabels({ "c" });

    QSignalSpy rowLabels(rows, &QCategory3DAxis::rowLabelsChanged);
    QSignalSpy labels(rows, &QAbstract3DAxis::labelsChanged);
    // On a graph axis an empty list drops the explicit labels. The row signal fires, but labels()
    // still returns the old texts and labelsChanged stays silent.
    rows->setLabels({});
    QCOMPARE(rowLabels.size(), 1);
    QCOMPARE(labels.size(), 0);
    QCOMPARE(rows->labels(), (QStringList{ "a", "b" }));

    QSignalSpy columnLabels(columns, &QCategory3DAxis::columnLabelsChanged);
    columns->setLabels({});
    QCOMPARE(columnLabels.size(), 1);
    QCOMPARE(columns->labels(), QStringList{ "c" });

    // Off a graph an empty list is just a list.
    QCategory3DAxis loose;
    loose.setLabels({ "x" });
    loose.setLabels({});
    QVERIFY(loose.labels().isEmpty());
}

void tst_QValue3DAxis::dataLabelsYieldToExplicitLabels()
{
    QCategory3DAxis axis;
    // Data labels have no public setter in use here, so the test reaches them through the private
    // class.
    QCategory3DAxisPrivate *d = QCategory3DAxisPrivate::get(&axis);
    d->setDataLabels({ "row 1", "row 2" });
    QCOMPARE(axis.labels(), (QStringList{ "row 1", "row 2" }));
    axis.setLabels({ "mine" });
    // Once explicit labels are set, later data labels must not replace them, or new data would
    // overwrite the caller's texts.
    d->setDataLabels({ "row 3" });
    QCOMPARE(axis.labels(), QStringList{ "mine" });
}

// Unlike the label format test, this one creates an application object, which the Qt Quick graph
// items need.
QTEST_MAIN(tst_QValue3DAxis)
#include "tst_qvalue3daxis.moc"
