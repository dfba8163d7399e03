#ifndef LABELFORMAT_P_H
#define LABELFORMAT_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>

#include <QtCore/qbytearray.h>
#include <QtCore/qlocale.h>
#include <QtCore/qstring.h>

namespace Plotara {

// The printf-like format of numeric 3D labels: text, one conversion, text.
//
// Only the conversion itself is ever handed to the formatter, rebuilt from the
// parts we understand (flags, width, precision, the conversion letter) with a
// length modifier of our own and exactly one argument of the matching type.
// Prefix and suffix are plain text, so conversions a user writes there, or
// length modifiers in the conversion, can neither read missing arguments nor
// write memory.
struct Q_PLOTARA_PRIVATE_EXPORT LabelFormat
{
    enum class Type : quint8 {
        None = 0, // no conversion: the format is the label
        Signed = 1, // d, i, c
        Unsigned = 2, // o, u, x, X
        Float = 3, // e, f, g, E, F, G
    };

    // Largest field width and precision passed on; longer ones are clamped.
    static constexpr int MaxWidth = 512;
    static constexpr int MaxPrecision = 100;

    static LabelFormat parse(const QString &format);

    // The label of value. Under the C locale the conversion follows printf
    // (always with the C locale's digits, whatever the process locale is);
    // under another locale flags and widths are ignored and the locale writes
    // the number.
    QString format(double value, bool cLocale, const QLocale &locale) const;
    QString formatC(double value) const;

    // The nearest 64-bit integer, NaN giving 0: what integer conversions show
    // for fractions and for values beyond the integer range.
    static qint64 toSigned(double value);
    static quint64 toUnsigned(double value);

    Type type = Type::None;
    QString text; // the whole format
    QString prefix;
    QString suffix;
    QString printfSuffix; // the suffix with "%%" read as a percent sign, as printf does
    int precision = 6; // for the locale: the digits after "." in the conversion
    char conversion = 'g';
    QByteArray printfConversion; // the conversion as handed on, e.g. "%+08.3f" or "%5lld"
};

} // namespace Plotara

#endif // LABELFORMAT_P_H
