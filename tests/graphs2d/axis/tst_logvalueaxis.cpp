/*
 * Checks how a logarithmic axis takes or refuses a range, a base and a sub tick count, and which
 * signals and warnings go with that. Each test builds its own axis, so no state passes between
 * tests. A function ending in _data fills a table, and Qt Test runs its namesake once per row. The
 * last test builds the axis from QML text instead of calling setters.
 */
#include <plotaratest.h>

#include <qlogvalueaxis.h>

#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <limits>
#include <memory>

namespace {

constexpr qreal NaN = std::numeric_limits<qreal>::quiet_NaN();
constexpr qreal Inf = std::numeric_limits<qreal>::infinity();

} // namespace

// The logarithmic value axis as a model: its range, base and label settings.
class tst_LogValueAxis : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void rangeKeepsBothBoundsAboveZero_data();
    void rangeKeepsBothBoundsAboveZero();
    void minAndMaxPushEachOther();
    void baseMustHavePowers_data();
    void baseMustHavePowers();
    void automaticSubTicksFollowTheBase_data();
    void automaticSubTicksFollowTheBase();
    void declaredInQml();
};

// A subTickCount of -1 stands for automatic, so the effective count follows the base: base 10
// gives 8, one for each of 2 to 9 between 1 and 10.
void tst_LogValueAxis::defaults()
{
    QLogValueAxis axis;
    QCOMPARE(axis.type(), QAbstractAxis::AxisType::Log);
    QCOMPARE(axis.min(), 1.0);
    QCOMPARE(axis.max(), 10.0);
    QCOMPARE(axis.base(), 10.0);
    QCOMPARE(axis.labelFormat(), QString());
    QCOMPARE(axis.labelDecimals(), -1);
    QCOMPARE(axis.subTickCount(), -1);
    QCOMPARE(axis.effectiveSubTickCount(), 8);
}

void tst_LogValueAxis::rangeKeepsBothBoundsAboveZero_data()
{
    QTest::addColumn<qreal>("min");
    QTest::addColumn<qreal>("max");
    QTest::addColumn<QList<QByteArray>>("warnings");
    // A leading ^ tells the test function to match the text as a regular expression; without it
    // the text is compared as it stands.
    const QByteArray invalid = "^Attempting to set invalid range for log value axis: \\[.*\\]$";
    const QByteArray notFinite = "Ignored NaN, Inf, or -Inf value.";
    QTest::newRow("zero") << 0.0 << 100.0 << QList<QByteArray>{ invalid };
    QTest::newRow("negative") << -5.0 << 100.0 << QList<QByteArray>{ invalid };
    QTest::newRow("NaN") << NaN << 100.0 << QList<QByteArray>{ notFinite, invalid };
    QTest::newRow("infinite max") << 2.0 << Inf << QList<QByteArray>{ notFinite, invalid };
    // Reversed ranges are ignored without a word, as on a value axis.
    QTest::newRow("reversed") << 100.0 << 2.0 << QList<QByteArray>();
}

void tst_LogValueAxis::rangeKeepsBothBoundsAboveZero()
{
    QFETCH(qreal, min);
    QFETCH(qreal, max);
    QFETCH(QList<QByteArray>, warnings);
    QLogValueAxis axis;
    QSignalSpy ranges(&axis, &QLogValueAxis::rangeChanged);
    QSignalSpy updates(&axis, &QAbstractAxis::update);
    // Qt Test fails a test when a message registered here does not arrive, so the warnings are
    // required, not merely silenced.
    for (const QByteArray &warning : warnings) {
        if (warning.startsWith('^'))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QString::fromLatin1(warning)));
        else
            QTest::ignoreMessage(QtWarningMsg, warning.constData());
    }
    axis.setRange(min, max);
    QCOMPARE(axis.min(), 1.0);
    QCOMPARE(axis.max(), 10.0);
    QCOMPARE(ranges.count(), 0);
    // A refused range still asks for one update, though the bounds stay put and rangeChanged is
    // silent.
    QCOMPARE(updates.count(), 1);

    axis.setRange(0.001, 1e6);
    QCOMPARE(axis.min(), 0.001);
    QCOMPARE(axis.max(), 1e6);
    QCOMPARE(ranges.count(), 1);
    QCOMPARE(ranges.at(0).at(0).toReal(), 0.001);
}

void tst_LogValueAxis::minAndMaxPushEachOther()
{
    QLogValueAxis axis;
    QSignalSpy mins(&axis, &QLogValueAxis::minChanged);
    QSignalSpy maxes(&axis, &QLogValueAxis::maxChanged);
    // The maximum starts at 10, so a minimum of 50 pulls it up to 50; a maximum of 2 then pulls
    // the minimum down to 2. Both calls move both bounds, hence two signals in each spy.
    axis.setMin(50);
    QCOMPARE(axis.min(), 50.0);
    QCOMPARE(axis.max(), 50.0);
    axis.setMax(2);
    QCOMPARE(axis.min(), 2.0);
    QCOMPARE(axis.max(), 2.0);
    QCOMPARE(mins.count(), 2);
    QCOMPARE(maxes.count(), 2);
    // QVariant forms convert first; what does not convert does nothing.
    static_cast<QAbstractAxis &>(axis).setRange(QVariant(3), QVariant(QStringLiteral("300")));
    QCOMPARE(axis.max(), 300.0);
    static_cast<QAbstractAxis &>(axis).setMin(QVariant(QStringLiteral("many")));
    QCOMPARE(axis.min(), 3.0);
}

// A base has to be finite, above zero and other than 1, because the powers of 1 are all 1 and span
// no scale.
void tst_LogValueAxis::baseMustHavePowers_data()
{
    QTest::addColumn<qreal>("base");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("2") << 2.0 << true;
    QTest::newRow("e") << 2.718281828 << true;
    QTest::newRow("a half") << 0.5 << true;
    QTest::newRow("1") << 1.0 << false;
    QTest::newRow("0") << 0.0 << false;
    QTest::newRow("negative") << -10.0 << false;
    QTest::newRow("NaN") << NaN << false;
    QTest::newRow("infinite") << Inf << false;
}

void tst_LogValueAxis::baseMustHavePowers()
{
    QFETCH(qreal, base);
    QFETCH(bool, accepted);
    QLogValueAxis axis;
    QSignalSpy changes(&axis, &QLogValueAxis::baseChanged);
    if (!accepted) {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                     "^Attempting to set invalid base for log value axis: .*$")));
    }
    axis.setBase(base);
    QCOMPARE(axis.base(), accepted ? base : 10.0);
    // The accepted bases all differ from the default 10, so each of them is a real change and is
    // announced once.
    QCOMPARE(changes.count(), accepted ? 1 : 0);
}

// The automatic counts equal the base minus 2 with the fraction dropped: 3 gives 1 and 2.718 gives
// 0. A base of 0.1 counts like its reciprocal 10. A count of 4 set by hand wins over the base.
void tst_LogValueAxis::automaticSubTicksFollowTheBase_data()
{
    QTest::addColumn<qreal>("base");
    QTest::addColumn<int>("subTickCount");
    QTest::addColumn<int>("effective");
    QTest::newRow("10") << 10.0 << -1 << 8;
    QTest::newRow("a tenth") << 0.1 << -1 << 8;
    QTest::newRow("3") << 3.0 << -1 << 1;
    QTest::newRow("2") << 2.0 << -1 << 0;
    QTest::newRow("e") << 2.718281828 << -1 << 0;
    QTest::newRow("set") << 10.0 << 4 << 4;
    QTest::newRow("below -1") << 10.0 << -9 << 8;
}

void tst_LogValueAxis::automaticSubTicksFollowTheBase()
{
    QFETCH(qreal, base);
    QFETCH(int, subTickCount);
    QFETCH(int, effective);
    QLogValueAxis axis;
    axis.setBase(base);
    axis.setSubTickCount(subTickCount);
    // Anything below -1 is stored as -1, so -9 means automatic too.
    QCOMPARE(axis.subTickCount(), qMax(subTickCount, -1));
    QCOMPARE(axis.effectiveSubTickCount(), effective);
}

void tst_LogValueAxis::declaredInQml()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // Starting from 1 to 10, neither bound given here crosses the other, so the result does not
    // depend on which is assigned first.
    component.setData("import Plotara\nLogValueAxis { min: 0.01; max: 1e4; base: 2;"
                      " labelFormat: 'e'; labelDecimals: 1; subTickCount: 3 }\n",
                      QUrl(QStringLiteral("inline.qml")));
    std::unique_ptr<QObject> object(component.create());
    auto *axis = qobject_cast<QLogValueAxis *>(object.get());
    QVERIFY2(axis, qPrintable(component.errorString()));
    QCOMPARE(axis->min(), 0.01);
    QCOMPARE(axis->max(), 1e4);
    QCOMPARE(axis->base(), 2.0);
    QCOMPARE(axis->labelFormat(), QStringLiteral("e"));
    QCOMPARE(axis->labelDecimals(), 1);
    QCOMPARE(axis->subTickCount(), 3);
}

QTEST_MAIN(tst_LogValueAxis)
#include "tst_logvalueaxis.moc"
