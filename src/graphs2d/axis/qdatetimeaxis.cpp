/*
 * Stores the ends of a time axis as milliseconds since the epoch and converts to QDateTime at the
 * public interface. Valid input of either kind ends in setRange(qreal, qreal), which compares,
 * stores and reports the range but leaves update() to its callers. Label format and tick settings
 * go through assign() instead, which stays silent when the value is unchanged and otherwise emits
 * the notify signal before update().
 */
#include "qdatetimeaxis.h"
#include "qdatetimeaxis_p.h"

using Announce = QAbstractAxisPrivate::Announce;

// These midnights are in local time, so min is 0 only where the zone matched UTC then; one hour
// ahead of UTC it is -3600000.
QDateTimeAxisPrivate::QDateTimeAxisPrivate()
    : min(qreal(QDateTime(QDate(1970, 1, 1), QTime(0, 0)).toMSecsSinceEpoch())),
      max(qreal(QDateTime(QDate(1980, 1, 1), QTime(0, 0)).toMSecsSinceEpoch()))
{
}

QDateTime QDateTimeAxisPrivate::toDateTime(qreal msecs)
{
    // Fractions of a millisecond are cut toward zero.
    return QDateTime::fromMSecsSinceEpoch(qint64(msecs));
}

bool QDateTimeAxisPrivate::toValidDateTime(const QVariant &value, QDateTime *dateTime)
{
    // Both tests are needed: a string passes canConvert() by its type alone, and only isValid()
    // shows whether it parsed. The output is overwritten even when the result is false.
    if (!value.canConvert<QDateTime>())
        return false;
    *dateTime = value.toDateTime();
    return dateTime->isValid();
}

void QDateTimeAxisPrivate::setMin(const QVariant &min)
{
    QDateTime dateTime;
    // Goes through the public setter so that it emits the same signals as a QDateTime passed
    // directly.
    if (toValidDateTime(min, &dateTime))
        q_func()->setMin(dateTime);
}

void QDateTimeAxisPrivate::setMax(const QVariant &max)
{
    QDateTime dateTime;
    if (toValidDateTime(max, &dateTime))
        q_func()->setMax(dateTime);
}

void QDateTimeAxisPrivate::setRange(const QVariant &min, const QVariant &max)
{
    QDateTime minDateTime;
    QDateTime maxDateTime;
    // One bad end rejects the pair, so a range is never half applied.
    if (!toValidDateTime(min, &minDateTime) || !toValidDateTime(max, &maxDateTime))
        return;
    setRange(qreal(minDateTime.toMSecsSinceEpoch()), qreal(maxDateTime.toMSecsSinceEpoch()));
    emit q_func()->update();
}

void QDateTimeAxisPrivate::setRange(qreal newMin, qreal newMax)
{
    Q_Q(QDateTimeAxis);
    bool changed = false;
    if (min != newMin) {
        min = newMin;
        changed = true;
        emit q->minChanged(toDateTime(min));
    }
    if (max != newMax) {
        max = newMax;
        changed = true;
        emit q->maxChanged(toDateTime(max));
    }
    if (changed)
        emit q->QAbstractAxis::rangeChanged(min, max);
}

QDateTimeAxis::QDateTimeAxis(QObject *parent)
    : QAbstractAxis(*new QDateTimeAxisPrivate, parent)
{
}

QDateTimeAxis::~QDateTimeAxis() = default;

QAbstractAxis::AxisType QDateTimeAxis::type() const
{
    return AxisType::DateTime;
}

QDateTime QDateTimeAxis::min() const
{
    return QDateTimeAxisPrivate::toDateTime(d_func()->min);
}

void QDateTimeAxis::setMin(const QDateTime &min)
{
    Q_D(QDateTimeAxis);
    // An invalid moment is dropped without any signal, and the old minimum stays.
    if (!min.isValid())
        return;
    d->setRange(qreal(min.toMSecsSinceEpoch()), d->max);
    emit minChanged(QDateTimeAxisPrivate::toDateTime(d->min));
    emit update();
}

QDateTime QDateTimeAxis::max() const
{
    return QDateTimeAxisPrivate::toDateTime(d_func()->max);
}

void QDateTimeAxis::setMax(const QDateTime &max)
{
    Q_D(QDateTimeAxis);
    if (!max.isValid())
        return;
    d->setRange(d->min, qreal(max.toMSecsSinceEpoch()));
    emit maxChanged(QDateTimeAxisPrivate::toDateTime(d->max));
    emit update();
}

QString QDateTimeAxis::labelFormat() const
{
    return d_func()->labelFormat;
}

void QDateTimeAxis::setLabelFormat(const QString &format)
{
    Q_D(QDateTimeAxis);
    d->assign(this, d->labelFormat, format, &QDateTimeAxis::labelFormatChanged,
              Announce::NotifyFirst);
}

qreal QDateTimeAxis::tickInterval() const
{
    return d_func()->tickInterval;
}

void QDateTimeAxis::setTickInterval(qreal newTickInterval)
{
    Q_D(QDateTimeAxis);
    // A negative interval is stored as 0. The fuzzy comparison keeps differences of rounding size
    // from causing a redraw.
    d->assign(this, d->tickInterval, qMax(newTickInterval, qreal(0)),
              &QDateTimeAxis::tickIntervalChanged, Announce::NotifyFirst,
              Plotara::Compare::Fuzzy);
}

int QDateTimeAxis::subTickCount() const
{
    return d_func()->subTickCount;
}

void QDateTimeAxis::setSubTickCount(int newSubTickCount)
{
    Q_D(QDateTimeAxis);
    // Negative counts become 0; -1 has no special meaning here, unlike in QLogValueAxis.
    d->assign(this, d->subTickCount, qMax(newSubTickCount, 0), &QDateTimeAxis::subTickCountChanged,
              Announce::NotifyFirst);
}
