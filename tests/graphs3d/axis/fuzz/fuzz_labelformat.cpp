// libFuzzer entry for the label format: the input's first eight bytes are
// the value, one byte picks the locale, the rest is the format as UTF-8.

#include <labelformat_p.h>

#include <QtCore/qstring.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 9)
        return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const uint8_t localeChoice = data[8];
    const QString format =
            QString::fromUtf8(reinterpret_cast<const char *>(data + 9), qsizetype(size - 9));

    static const QLocale locales[] = { QLocale::c(), QLocale(QLocale::German),
                                       QLocale(QLocale::Arabic, QLocale::Egypt) };
    const QLocale &locale = locales[localeChoice % 3];
    const Plotara::LabelFormat parsed = Plotara::LabelFormat::parse(format);
    const QString label = parsed.format(value, localeChoice % 3 == 0, locale);

    // The result is the prefix, one number and the suffix.
    if (parsed.type == Plotara::LabelFormat::Type::None) {
        if (label != format)
            std::abort();
    } else if (!label.startsWith(parsed.prefix)) {
        std::abort();
    }
    return 0;
}
