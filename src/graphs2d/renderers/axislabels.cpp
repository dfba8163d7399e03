/*
 * Turns axis values into label text. textOnAxis picks the formatting by axis type: it passes
 * numbers to valueText or logText and handles dates and categories itself. The number functions
 * take the axis's decimals unless these are negative, in which case they choose a count
 * themselves.
 */
#include "axislabels_p.h"

#include <qbarcategoryaxis.h>
#include <qdatetimeaxis.h>
#include <qlogvalueaxis.h>
#include <qvalueaxis.h>

#include <QtCore/qdatetime.h>

#include <cmath>

namespace {

// No double has more digits after the point; Qt's conversion aborts on
// counts near INT_MAX and allocates one byte per digit below that.
constexpr int MaxDecimals = 1074;

// Only the first character counts, so "f2" gives 'f'.
char formatOf(const QString &labelFormat, char fallback)
{
    if (labelFormat.isEmpty())
        return fallback;
    const char16_t first = labelFormat.at(0).unicode();
    return first <= 0xFF ? char(first) : '\0';
}

} // namespace

namespace AxisLabels {

QString valueText(qreal value, const QString &labelFormat, int labelDecimals, qreal range)
{
    int decimals = qMin(labelDecimals, MaxDecimals);
    if (decimals < 0) {
        // An infinite range needs none, one too small for its reciprocal the
        // most there are.
        const double needed = range > 0 ? std::ceil(std::log10(10.0 / range)) : 0.0;
        // A range of 5 gives log10(2) = 0.3 and so 1 decimal, 0.02 gives 2.7 and so 3, and 100
        // gives -1 and so none. The limit is applied before the cast because infinity has no int
        // value.
        decimals = needed > 0 ? int(qMin(needed, double(MaxDecimals))) : 0;
    }
    return QString::number(value, formatOf(labelFormat, 'f'), decimals);
}

QString logText(qreal value, const QLogValueAxis *axis, qreal smallest)
{
    const char format = formatOf(axis->labelFormat(), 'g');
    int decimals = qMin(axis->labelDecimals(), MaxDecimals);
    if (decimals < 0) {
        switch (format) {
        case 'f':
        case 'F': {
            // As many as the smallest label needs.
            const double needed = smallest > 0 ? std::ceil(-std::log10(smallest) - 1e-9) : 0.0;
            // A smallest label of 0.05 gives 1.3 and so 2 decimals. The 1e-9 keeps a rounding
            // error for 0.01 from turning 2 into 3.
            decimals = needed > 0 ? int(qMin(needed, double(MaxDecimals))) : 0;
            break;
        }
        case 'e':
        case 'E':
            decimals = 0;
            break;
        default:
            decimals = 6;
            break;
        }
    }
    return QString::number(value, format, decimals);
}

QString textOnAxis(const QAbstractAxis *axis, qreal value, const PlotAxisValues &values, int extra)
{
    if (!axis)
        return QString::number(value, 'g', 6);
    switch (axis->type()) {
    case QAbstractAxis::AxisType::Value: {
        const auto *valueAxis = static_cast<const QValueAxis *>(axis);
        // The automatic digits of a range extra powers of ten smaller.
        const int decimals = valueAxis->labelDecimals();
        // With extra 2, a range of 10 counts as 0.1, which raises the automatic decimals from 0 to
        // 2.
        return valueText(value, valueAxis->labelFormat(), decimals,
                         decimals < 0 ? values.range / std::pow(10.0, extra) : values.range);
    }
    case QAbstractAxis::AxisType::Log: {
        const auto *log = static_cast<const QLogValueAxis *>(axis);
        // Extra digits have no effect here: the decimals are either set or, for the default 'g',
        // fixed at 6.
        if (log->labelDecimals() >= 0 || log->labelFormat().isEmpty())
            return logText(value, log, value);
        return logText(value, log, value / std::pow(10.0, extra));
    }
    case QAbstractAxis::AxisType::DateTime: {
        const auto *dates = static_cast<const QDateTimeAxis *>(axis);
        // Keeps NaN, infinity and values beyond qint64 away from the cast, whose result would be
        // undefined.
        if (!std::isfinite(value) || std::abs(value) > 1e16)
            return QString();
        return QDateTime::fromMSecsSinceEpoch(qint64(value)).toString(dates->labelFormat());
    }
    case QAbstractAxis::AxisType::BarCategory: {
        const auto *categories = static_cast<const QBarCategoryAxis *>(axis);
        const double index = std::floor(value);
        // A category reaches from its index up to the next, so 2.7 belongs to index 2. The negated
        // test also catches NaN.
        if (!(index >= 0) || index >= double(categories->count()))
            return QString();
        return categories->at(int(index));
    }
    }
    return QString();
}

} // namespace AxisLabels
