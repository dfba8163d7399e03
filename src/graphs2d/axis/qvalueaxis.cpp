/*
 * Keeps the range, label and tick settings of a numeric axis. The public range setters all end in
 * the private setRange(qreal, qreal), which checks a range before it is stored, while the QVariant
 * setters of the private class reach the axis through the NumericAxisRange helpers. Label and tick
 * setters write their fields through the shared assign() and announce() helpers, which are given
 * the matching change signal.
 */
#include "qvalueaxis.h"
#include "qvalueaxis_p.h"

#include <numericaxisrange_p.h>
#include <plotarafinite_p.h>

#include <QtCore/qdebug.h>

#include <cmath>

using Plotara::isFiniteOrWarn;

void QValueAxisPrivate::setMin(const QVariant &min)
{
    NumericAxisRange::setFromVariant<QValueAxis>(q_func(), &QValueAxis::setMin, min);
}

void QValueAxisPrivate::setMax(const QVariant &max)
{
    NumericAxisRange::setFromVariant<QValueAxis>(q_func(), &QValueAxis::setMax, max);
}

void QValueAxisPrivate::setRange(const QVariant &min, const QVariant &max)
{
    NumericAxisRange::setRangeFromVariants(q_func(), min, max);
}

void QValueAxisPrivate::setRange(qreal newMin, qreal newMax)
{
    Q_Q(QValueAxis);
    // An inverted range is dropped without a warning, while equal ends pass. A NaN compares false
    // here, so it goes on to the finite test below.
    if (newMin > newMax)
        return;
    // The maximum is not tested once the minimum has failed.
    if (!isFiniteOrWarn(newMin) || !isFiniteOrWarn(newMax)) {
        qWarning() << "Attempting to set invalid range for value axis: [" << newMin << " - "
                   << newMax << "]";
        return;
    }

    // From here on both ends are finite and newMin <= newMax.
    NumericAxisRange::store(q, min, max, newMin, newMax);
}

QValueAxis::QValueAxis(QObject *parent)
    : QAbstractAxis(*new QValueAxisPrivate, parent)
{
}

QValueAxis::~QValueAxis() = default;

QAbstractAxis::AxisType QValueAxis::type() const
{
    return AxisType::Value;
}

qreal QValueAxis::min() const
{
    return d_func()->min;
}

void QValueAxis::setMin(qreal min)
{
    // A minimum above the current maximum takes the maximum along, so the range is never inverted:
    // on 0 to 10, setMin(15) asks for 15 to 15.
    setRange(min, qMax(d_func()->max, min));
}

qreal QValueAxis::max() const
{
    return d_func()->max;
}

void QValueAxis::setMax(qreal max)
{
    // The mirror case of setMin(): on 0 to 10, setMax(-5) asks for -5 to -5.
    setRange(qMin(d_func()->min, max), max);
}

void QValueAxis::setRange(qreal min, qreal max)
{
    d_func()->setRange(min, max);
    emit update();
}

QString QValueAxis::labelFormat() const
{
    return d_func()->labelFormat;
}

void QValueAxis::setLabelFormat(const QString &format)
{
    Q_D(QValueAxis);
    // Stored and announced on every call.
    d->labelFormat = format;
    d->announce(this, &QValueAxis::labelFormatChanged, d->labelFormat,
                QAbstractAxisPrivate::Announce::UpdateFirst);
}

int QValueAxis::labelDecimals() const
{
    return d_func()->labelDecimals;
}

void QValueAxis::setLabelDecimals(int decimals)
{
    Q_D(QValueAxis);
    d->assign(this, d->labelDecimals, decimals, &QValueAxis::labelDecimalsChanged);
}

int QValueAxis::subTickCount() const
{
    return d_func()->subTickCount;
}

void QValueAxis::setSubTickCount(int count)
{
    Q_D(QValueAxis);
    // A negative count leaves the old one in place; zero is accepted.
    if (count < 0)
        return;
    d->assign(this, d->subTickCount, count, &QValueAxis::subTickCountChanged);
}

qreal QValueAxis::tickAnchor() const
{
    return d_func()->tickAnchor;
}

void QValueAxis::setTickAnchor(qreal anchor)
{
    Q_D(QValueAxis);
    d->assign(this, d->tickAnchor, anchor, &QValueAxis::tickAnchorChanged);
}

qreal QValueAxis::tickInterval() const
{
    return d_func()->tickInterval;
}

void QValueAxis::setTickInterval(qreal interval)
{
    Q_D(QValueAxis);
    d->assign(this, d->tickInterval, interval, &QValueAxis::tickIntervalChanged);
}
