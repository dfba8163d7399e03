/*
 * Holds the range, base, label and tick settings of a logarithmic axis and keeps them within what
 * a logarithm allows. The qreal range setters meet in the private setRange(), which checks the
 * bounds before NumericAxisRange::store() takes them. Bad ranges and bases are refused and the old
 * values stay, whereas decimals and tick counts are clamped.
 */
#include "qlogvalueaxis.h"
#include "qlogvalueaxis_p.h"

#include <numericaxisrange_p.h>
#include <plotarafinite_p.h>

#include <QtCore/qdebug.h>

#include <cmath>

using Plotara::isFiniteOrWarn;

namespace {

void warnInvalidRange(qreal min, qreal max)
{
    qWarning() << "Attempting to set invalid range for log value axis: [" << min << " - " << max
               << "]";
}

} // namespace

void QLogValueAxisPrivate::setMin(const QVariant &min)
{
    NumericAxisRange::setFromVariant<QLogValueAxis>(q_func(), &QLogValueAxis::setMin, min);
}

void QLogValueAxisPrivate::setMax(const QVariant &max)
{
    NumericAxisRange::setFromVariant<QLogValueAxis>(q_func(), &QLogValueAxis::setMax, max);
}

void QLogValueAxisPrivate::setRange(const QVariant &min, const QVariant &max)
{
    NumericAxisRange::setRangeFromVariants(q_func(), min, max);
}

void QLogValueAxisPrivate::setRange(qreal newMin, qreal newMax)
{
    Q_Q(QLogValueAxis);
    // A reversed range is dropped without a warning. NaN makes this comparison false and so
    // reaches the finite test below.
    if (newMin > newMax)
        return;
    // The maximum is not tested once the minimum has failed.
    if (!isFiniteOrWarn(newMin) || !isFiniteOrWarn(newMax)) {
        warnInvalidRange(newMin, newMax);
        return;
    }
    // Zero and below have no logarithm.
    if (!(newMin > 0)) {
        warnInvalidRange(newMin, newMax);
        return;
    }

    // Both bounds are finite here and 0 < newMin <= newMax, so the maximum needs no sign test of
    // its own. Equal bounds are allowed.
    NumericAxisRange::store(q, min, max, newMin, newMax);
}

QLogValueAxis::QLogValueAxis(QObject *parent)
    : QAbstractAxis(*new QLogValueAxisPrivate, parent)
{
}

QLogValueAxis::~QLogValueAxis() = default;

QAbstractAxis::AxisType QLogValueAxis::type() const
{
    return AxisType::Log;
}

qreal QLogValueAxis::min() const
{
    return d_func()->min;
}

void QLogValueAxis::setMin(qreal min)
{
    // A minimum above the maximum pushes it along: with 1 to 10, setMin(100) gives 100 to 100.
    setRange(min, qMax(d_func()->max, min));
}

qreal QLogValueAxis::max() const
{
    return d_func()->max;
}

void QLogValueAxis::setMax(qreal max)
{
    // The minimum is pulled down if needed, so setMax(-1) asks for -1 to -1, which is refused with
    // a warning.
    setRange(qMin(d_func()->min, max), max);
}

void QLogValueAxis::setRange(qreal min, qreal max)
{
    d_func()->setRange(min, max);
    // Emitted even if the range was refused or unchanged.
    emit update();
}

qreal QLogValueAxis::base() const
{
    return d_func()->base;
}

void QLogValueAxis::setBase(qreal base)
{
    Q_D(QLogValueAxis);
    // No powers to tick at: a base of 1, at or below zero, or not finite.
    if (!std::isfinite(base) || !(base > 0) || base == 1) {
        qWarning() << "Attempting to set invalid base for log value axis:" << base;
        return;
    }
    d->assign(this, d->base, base, &QLogValueAxis::baseChanged);
}

QString QLogValueAxis::labelFormat() const
{
    return d_func()->labelFormat;
}

void QLogValueAxis::setLabelFormat(const QString &format)
{
    Q_D(QLogValueAxis);
    d->assign(this, d->labelFormat, format, &QLogValueAxis::labelFormatChanged);
}

int QLogValueAxis::labelDecimals() const
{
    return d_func()->labelDecimals;
}

void QLogValueAxis::setLabelDecimals(int decimals)
{
    Q_D(QLogValueAxis);
    // Anything below -1 becomes -1, the automatic choice.
    d->assign(this, d->labelDecimals, qMax(decimals, -1), &QLogValueAxis::labelDecimalsChanged);
}

int QLogValueAxis::subTickCount() const
{
    return d_func()->subTickCount;
}

void QLogValueAxis::setSubTickCount(int count)
{
    Q_D(QLogValueAxis);
    // 0 asks for no minor ticks, while -1 leaves the number to effectiveSubTickCount().
    d->assign(this, d->subTickCount, qMax(count, -1), &QLogValueAxis::subTickCountChanged);
}

int QLogValueAxis::effectiveSubTickCount() const
{
    Q_D(const QLogValueAxis);
    if (d->subTickCount >= 0)
        return d->subTickCount;
    // 2 to base - 1 times each power, for a whole base.
    const qreal base = d->base < 1 ? 1 / d->base : d->base;
    const qreal whole = std::round(base);
    // The tolerance absorbs rounding in the reciprocal. Bases 10 and 0.1 both give 8 ticks and
    // base 3 gives 1, while 2, 2.5 and anything that rounds above 1000 give none.
    return std::abs(base - whole) < 1e-9 && whole >= 3 && whole <= 1000 ? int(whole) - 2 : 0;
}
