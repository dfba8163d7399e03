/*
 * Checks that a label format splits into a prefix, at most one number conversion and a suffix, and
 * that a value comes out as expected between them. Each test parses the format into a LabelFormat
 * and then calls its format() with the value, a flag saying whether the locale is the C one, and
 * the locale itself. The table tests compare whole labels for the C locale and for German. The
 * last test builds random formats from a fixed seed and checks only the shape and length of the
 * result.
 */
#include <labelformat_p.h>

#include <QtCore/qrandom.h>
#include <QtTest/qtest.h>

#include <cmath>
#include <limits>

using Plotara::LabelFormat;

// The printf-like format of numeric 3D labels.
class tst_LabelFormat : public QObject
{
    Q_OBJECT

private slots:
    void formatsUnderTheCLocale_data();
    void formatsUnderTheCLocale();
    void formatsUnderAnotherLocale_data();
    void formatsUnderAnotherLocale();
    void userLengthModifiersAreReplaced_data();
    void userLengthModifiersAreReplaced();
    void randomFormatsStayWithinTheirParts();
};

// Integer conversions truncate toward zero, so 7.9 gives 7 and -7.9 gives -7. Only the first
// conversion takes the value, and later ones stay in the label as text.
void tst_LabelFormat::formatsUnderTheCLocale_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two decimals") << "%.2f" << 3.14159 << "3.14";
    QTest::newRow("integer with unit") << "%d m" << 7.9 << "7 m";
    QTest::newRow("negative integer truncates") << "%d" << -7.9 << "-7";
    QTest::newRow("no conversion") << "plain text" << 5.0 << "plain text";
    // The width of 8 counts the sign and the point: "-002.500" is eight characters, with the zeros
    // placed after the sign.
    QTest::newRow("flags and width") << "%+08.3f" << -2.5 << "-002.500";
    QTest::newRow("left aligned") << "[%-6.1f]" << 2.0 << "[2.0   ]";
    QTest::newRow("hexadecimal") << "%x" << 255.0 << "ff";
    QTest::newRow("alternate octal") << "%#o" << 8.0 << "010";
    QTest::newRow("exponent") << "%.2e" << 12345.0 << "1.23e+04";
    QTest::newRow("upper case") << "%G" << 0.00001 << "1E-05";
    QTest::newRow("character") << "%c" << 65.0 << "A";
    QTest::newRow("percent sign in suffix") << "%.1f%%" << 50.0 << "50.0%";
    QTest::newRow("string conversion stays text") << "%.1f %s" << 2.5 << "2.5 %s";
    QTest::newRow("write conversion stays text") << "%.0f %n" << 1.0 << "1 %n";
    QTest::newRow("second conversion stays text") << "%d of %d" << 3.0 << "3 of %d";
    QTest::newRow("nan as float") << "%.1f" << nan << "nan";
    QTest::newRow("infinity as float") << "%e" << inf << "inf";
    // NaN and infinities have no integer value, and casting them or an out-of-range double is
    // undefined in C++. The expected results are fixed instead: NaN gives 0 and the rest saturate
    // at the 64-bit limits.
    QTest::newRow("nan as integer") << "%d" << nan << "0";
    QTest::newRow("infinity as integer") << "%d" << inf << "9223372036854775807";
    QTest::newRow("minus infinity as integer") << "%i" << -inf << "-9223372036854775808";
    QTest::newRow("huge as integer") << "%d" << 1e30 << "9223372036854775807";
    // Unsigned conversions saturate at both ends: -5 gives 0 instead of wrapping round, and 1e30
    // gives 2^64 - 1.
    QTest::newRow("negative as unsigned") << "%u" << -5.0 << "0";
    QTest::newRow("huge as unsigned") << "%u" << 1e30 << "18446744073709551615";
    // 5e12 does not fit in 32 bits, so this row fails if the value passes through a plain int.
    QTest::newRow("large as 64-bit") << "%d" << 5e12 << "5000000000000";
}

void tst_LabelFormat::formatsUnderTheCLocale()
{
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(QString, expected);
    // The flag must agree with the locale passed beside it; true goes with QLocale::c().
    QCOMPARE(LabelFormat::parse(format).format(value, true, QLocale::c()), expected);
}

void tst_LabelFormat::formatsUnderAnotherLocale_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // Flags and widths are the C formatter's; the locale writes the number.
    QTest::newRow("decimals") << "%+08.2f km" << 1234.5 << "1.234,50 km";
    // The value is still truncated to 1234 before the locale adds its group separator. The suffix
    // has a non-ASCII letter and must come through unchanged.
    QTest::newRow("integer") << "%5d Stück" << 1234.9 << "1.234 Stück";
    // A format without a precision gets six decimals, as in printf.
    QTest::newRow("default precision") << "%f" << 0.5 << "0,500000";
    QTest::newRow("no conversion") << "Text" << 1.0 << "Text";
}

void tst_LabelFormat::formatsUnderAnotherLocale()
{
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(QString, expected);
    const QLocale german(QLocale::German, QLocale::Germany);
    QCOMPARE(LabelFormat::parse(format).format(value, false, german), expected);
}

// The printfConversion column pins the rebuilt conversion itself, because a wrong length modifier
// could still print the right text on some platforms. Integer conversions take "ll" whatever the
// user wrote, and floating-point ones take no modifier.
void tst_LabelFormat::userLengthModifiersAreReplaced_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("printfConversion");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // A "hh" would cut 300 to a char and "L" would read a long double.
    QTest::newRow("char length") << "%hhd" << QByteArray("%lld") << 300.0 << "300";
    QTest::newRow("long long") << "%lld" << QByteArray("%lld") << 42.0 << "42";
    QTest::newRow("long double") << "%.1Lf" << QByteArray("%.1f") << 2.75 << "2.8";
    QTest::newRow("size") << "%zx" << QByteArray("%llx") << 4096.0 << "1000";
    // Flags undefined for a conversion are dropped.
    QTest::newRow("alternate decimal") << "%#d" << QByteArray("%lld") << 5.0 << "5";
    QTest::newRow("zero-padded character") << "%05c" << QByteArray("%5c") << 66.0 << "    B";
    QTest::newRow("character precision") << "%.3c" << QByteArray("%c") << 67.0 << "C";
    // The width 99999 is cut to 512, so the label is 511 spaces and the digit.
    QTest::newRow("clamped width")
            << "%99999d" << QByteArray("%512lld") << 1.0 << QString(511, u' ') + u'1';
}

void tst_LabelFormat::userLengthModifiersAreReplaced()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, printfConversion);
    QFETCH(double, value);
    QFETCH(QString, expected);
    const LabelFormat parsed = LabelFormat::parse(format);
    QCOMPARE(parsed.printfConversion, printfConversion);
    QCOMPARE(parsed.format(value, true, QLocale::c()), expected);
}

// Formats assembled from printf's own vocabulary and stray characters: every
// result is the prefix, one formatted number within the width and precision
// limits, and the suffix. Built with AddressSanitizer and UBSan
// (PLOTARA_SANITIZE) this also shows that no format reads or writes memory it
// should not; tests/graphs3d/axis/fuzz has the libFuzzer harness.
void tst_LabelFormat::randomFormatsStayWithinTheirParts()
{
    // Besides valid parts, the list has conversions that must not take the value, such as "s" and
    // "n", and a width too large for a 32-bit int.
    static const char *const pieces[] = {
        "%",  "%%",    "-", "+",  " ", "#",  "0", "1", "9", "42", "999999999999",
        ".",  ".5",    "l", "ll", "h", "hh", "j", "z", "t", "L",  "q",
        "d",  "i",     "c", "u",  "o", "x",  "X", "f", "F", "e",  "E",
        "g",  "G",     "a", "s",  "n", "p",  "*", "$", "m", "°C", "\t",
        "\n", "text ",
    };
    // 9.3e18 lies just above 2^63 and 1.9e19 just above 2^64, so they hit the signed and unsigned
    // limits. 5e-324 is the smallest positive double.
    const double values[] = {
        0.0,
        -0.0,
        1.5,
        -7.25,
        1e300,
        -1e300,
        5e-324,
        9.3e18,
        -9.3e18,
        1.9e19,
        std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
    };
    // The C locale must stay first, since the loop derives the C locale flag from index 0.
    const QLocale locales[] = { QLocale::c(), QLocale(QLocale::German),
                                QLocale(QLocale::Arabic, QLocale::Egypt) };

    // The fixed seed repeats the same formats on every run, so a failure can be reproduced.
    QRandomGenerator random(20240611);
    for (int round = 0; round < 20000; ++round) {
        QString format;
        // The upper bound is exclusive, so a format has one to eight pieces.
        const int count = random.bounded(1, 9);
        for (int i = 0; i < count; ++i)
            format += QString::fromUtf8(pieces[random.bounded(int(std::size(pieces)))]);
        const LabelFormat parsed = LabelFormat::parse(format);
        const double value = values[random.bounded(int(std::size(values)))];
        const int localeIndex = random.bounded(int(std::size(locales)));
        const bool cLocale = localeIndex == 0;
        const QString label = parsed.format(value, cLocale, locales[localeIndex]);

        if (parsed.type == LabelFormat::Type::None) {
            QCOMPARE(label, format);
            continue;
        }
        // The two paths end differently: the C locale label ends with printfSuffix, the others
        // with suffix.
        const QString suffix = cLocale ? parsed.printfSuffix : parsed.suffix;
        QVERIFY2(label.startsWith(parsed.prefix) && label.endsWith(suffix),
                 qPrintable(format + QStringLiteral(" -> ") + label));
        // The widest number: 309 digits of 1e300-ish values, sign, point,
        // the precision and the field width.
        const qsizetype number = label.size() - parsed.prefix.size() - suffix.size();
        // A negative length would mean that prefix and suffix overlap in the label, which the
        // startsWith and endsWith checks alone let through.
        QVERIFY2(number >= 0 && number <= LabelFormat::MaxWidth + LabelFormat::MaxPrecision + 320,
                 qPrintable(format));
    }
}

// No application object is created, as parsing and formatting strings need none.
QTEST_APPLESS_MAIN(tst_LabelFormat)
#include "tst_labelformat.moc"
