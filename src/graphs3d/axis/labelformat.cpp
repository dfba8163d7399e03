/*
 * Splits a label format once into prefix, conversion and suffix, then writes numbers into labels
 * from the stored parts. parse() picks the type and has printfConversionOf() rebuild the
 * conversion; format() and formatC() later choose the argument by that type. The two must agree,
 * because asprintf reads its argument on the strength of the conversion text alone. Values for
 * integer conversions pass through toSigned() or toUnsigned(), which saturate instead of
 * overflowing.
 */
#include "labelformat_p.h"

#include <QtCore/qregularexpression.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace Plotara {

namespace {

constexpr char SignedConversions[] = "dic";
constexpr char UnsignedConversions[] = "ouxX";

bool isOneOf(char c, const char *set)
{
    // strchr also finds the terminating null of set, so a null character has to be turned away
    // first.
    return c != '\0' && std::strchr(set, c) != nullptr;
}

// Reads the digits at text[i...] into a number clamped to limit.
int readNumber(const QString &text, qsizetype &i, int limit)
{
    int number = 0;
    // Clamping at each digit keeps the product small however long the run is: "1234" with limit
    // 512 goes 1, 12, 123, 512. The loop still consumes the remaining digits, so i ends behind the
    // number.
    for (; i < text.size() && text.at(i).isDigit(); ++i)
        number = qMin(limit, number * 10 + text.at(i).digitValue());
    return number;
}

// The conversion rebuilt from flags, width and precision, keeping only what
// is defined for the conversion letter; length modifiers are ours.
QByteArray printfConversionOf(const QString &modifiers, char conversion)
{
    // 'c' is listed among the signed conversions but takes an int and few modifiers, so it is kept
    // apart from d and i here.
    const bool isChar = conversion == 'c';
    const bool isSigned = isOneOf(conversion, SignedConversions) && !isChar;
    const bool isUnsigned = isOneOf(conversion, UnsignedConversions);

    bool minus = false, plus = false, space = false, hash = false, zero = false;
    qsizetype i = 0;
    for (; i < modifiers.size(); ++i) {
        const QChar c = modifiers.at(i);
        if (c == u'-')
            minus = true;
        else if (c == u'+')
            plus = true;
        else if (c == u'#')
            hash = true;
        else if (c == u'0')
            zero = true;
        else if (c.isSpace())
            space = true;
        else
            break;
    }
    // Flags come first, so a leading 0 has already been taken as a flag. "-05ll" with d gives
    // minus, zero and width 5, and ends as "%-5lld".
    const int width = readNumber(modifiers, i, LabelFormat::MaxWidth);
    int precision = -1;
    if (i < modifiers.size() && modifiers.at(i) == u'.') {
        ++i;
        precision = readNumber(modifiers, i, LabelFormat::MaxPrecision);
    }
    // What follows (length modifiers, stray characters) is dropped.

    QByteArray printfConversion("%");
    if (minus)
        printfConversion += '-';
    if (plus && !isChar && !isUnsigned)
        printfConversion += '+';
    if (space && !plus && !isChar && !isUnsigned)
        printfConversion += ' ';
    // "#" is defined for o, x, X and the floating-point conversions only.
    if (hash && !isChar && !isSigned && conversion != 'u')
        printfConversion += '#';
    if (zero && !minus && !isChar)
        printfConversion += '0';
    if (width > 0)
        printfConversion += QByteArray::number(width);
    // A "." without digits counts as precision 0, because readNumber() then returns 0; -1 means
    // there was no "." at all.
    if (precision >= 0 && !isChar)
        printfConversion += '.' + QByteArray::number(precision);
    // Matches the qlonglong and qulonglong arguments in formatC(). Changing one side without the
    // other makes asprintf read an argument of the wrong size.
    if ((isSigned || isUnsigned))
        printfConversion += "ll";
    printfConversion += conversion;
    return printfConversion;
}

} // namespace

LabelFormat LabelFormat::parse(const QString &format)
{
    static const QRegularExpression formatPattern(
            QStringLiteral("^([^%]*)%([\\-\\+#\\s\\d\\.lhjztL]*)([dicuoxfegXFEG])(.*)$"));
    static const QRegularExpression precisionPattern(QStringLiteral("\\.(\\d+)"));

    LabelFormat parsed;
    parsed.text = format;
    const QRegularExpressionMatch match = formatPattern.match(format);
    // Without a match the type stays None and the text is the label. That includes formats with a
    // "%%" ahead of the conversion, as the prefix pattern admits no percent sign.
    if (!match.hasMatch())
        return parsed;

    const QString modifiers = match.captured(2);
    const QString letter = match.captured(3);
    parsed.prefix = match.captured(1);
    parsed.suffix = match.captured(4);
    // The suffix never passes through asprintf, so the escape is resolved here; the prefix cannot
    // contain one.
    parsed.printfSuffix = QString(parsed.suffix).replace(QStringLiteral("%%"), QStringLiteral("%"));
    parsed.conversion = letter.isEmpty() ? 'g' : letter.at(0).toLatin1();
    if (!modifiers.isEmpty()) {
        const QRegularExpressionMatch digits = precisionPattern.match(modifiers);
        if (digits.hasMatch()) {
            qsizetype i = digits.capturedStart(1);
            parsed.precision = readNumber(modifiers, i, MaxPrecision);
        }
    }
    if (isOneOf(parsed.conversion, SignedConversions))
        parsed.type = Type::Signed;
    else if (isOneOf(parsed.conversion, UnsignedConversions))
        parsed.type = Type::Unsigned;
    else
        parsed.type = Type::Float;
    parsed.printfConversion = printfConversionOf(modifiers, parsed.conversion);
    return parsed;
}

qint64 LabelFormat::toSigned(double value)
{
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value))
        return 0;
    // 2^63 is exactly representable; everything at or above it saturates.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit)
        return std::numeric_limits<qint64>::max();
    if (value <= -limit)
        return std::numeric_limits<qint64>::min();
    // The cast drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    return qint64(value);
}

quint64 LabelFormat::toUnsigned(double value)
{
    // Negative values end at 0 rather than wrapping to huge numbers.
    if (std::isnan(value) || value <= 0.0)
        return 0;
    constexpr double limit = 18446744073709551616.0; // 2^64
    if (value >= limit)
        return std::numeric_limits<quint64>::max();
    return quint64(value);
}

QString LabelFormat::formatC(double value) const
{
    const char *conversionText = printfConversion.constData();
    QString number;
    switch (type) {
    case Type::Signed:
        if (conversion == 'c') {
            // The character conversion takes an int.
            const qint64 code = toSigned(value);
            // Bounded before narrowing: 2^32 + 65 cast straight to int would typically come out as
            // 65 and print "A".
            number = QString::asprintf(conversionText,
                                       int(qBound(qint64(std::numeric_limits<int>::min()), code,
                                                  qint64(std::numeric_limits<int>::max()))));
        } else {
            number = QString::asprintf(conversionText, qlonglong(toSigned(value)));
        }
        break;
    case Type::Unsigned:
        number = QString::asprintf(conversionText, qulonglong(toUnsigned(value)));
        break;
    case Type::Float:
        number = QString::asprintf(conversionText, value);
        break;
    case Type::None:
        return text;
    }
    return prefix + number + printfSuffix;
}

QString LabelFormat::format(double value, bool cLocale, const QLocale &locale) const
{
    if (type == Type::None)
        return text;
    if (cLocale)
        return formatC(value);
    if (type == Type::Float)
        return prefix + locale.toString(value, conversion, precision) + suffix;
    // Integer conversions, x and o included, come out as decimal digits here, without the
    // fraction.
    return prefix + locale.toString(toSigned(value)) + suffix;
}

} // namespace Plotara
