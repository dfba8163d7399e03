/*
 * Holds the settings of a numeric axis and leaves their layout to a formatter that it owns.
 * Setters that affect labels raise labelsDirty, while the formatter hears of changes through the
 * axis' signals and raises a flag of its own. labels() works lazily: updateLabels() has the
 * formatter recalculate if needed and copies its strings. The grid and position getters read the
 * formatter as it is, so recalculate() has to come first after a change.
 */
#include "qvalue3daxis.h"
#include "qvalue3daxis_p.h"
#include "qvalue3daxisformatter_p.h"

#include <plotarachange_p.h>

#include <QtCore/qdebug.h>

QValue3DAxisPrivate::QValue3DAxisPrivate()
    : QAbstract3DAxisPrivate(QAbstract3DAxis::AxisType::Value)
{ }

QValue3DAxisPrivate::~QValue3DAxisPrivate() = default;

// Recalculation waits for the next updateLabels(), so several changes before a read need one
// layout.
void QValue3DAxisPrivate::markLabelsDirty()
{
    Q_Q(QValue3DAxis);
    labelsDirty = true;
    emit q->labelsChanged();
}

void QValue3DAxisPrivate::setRange(float newMin, float newMax, bool suppressWarnings)
{
    // Compared first, because the base call may already store the new values. The test looks at
    // the range asked for, not at the one the base class settles on.
    const bool dirty = newMin != min || newMax != max;
    QAbstract3DAxisPrivate::setRange(newMin, newMax, suppressWarnings);
    if (dirty)
        markLabelsDirty();
}

void QValue3DAxisPrivate::setMin(float newMin)
{
    const bool dirty = newMin != min;
    QAbstract3DAxisPrivate::setMin(newMin);
    if (dirty)
        markLabelsDirty();
}

void QValue3DAxisPrivate::setMax(float newMax)
{
    const bool dirty = newMax != max;
    QAbstract3DAxisPrivate::setMax(newMax);
    if (dirty)
        markLabelsDirty();
}

void QValue3DAxisPrivate::adoptFormatter(QValue3DAxisFormatter *newFormatter)
{
    Q_Q(QValue3DAxis);
    formatter = newFormatter;
    formatter->setParent(q);
    formatter->setAxis(q);
    // A formatter deleted from outside leaves the axis a linear one: the axis
    // is never without a formatter. (The axis' own destruction drops this
    // connection before its children go.)
    QObject::connect(formatter, &QObject::destroyed, q, [this](QObject *gone) {
        Q_Q(QValue3DAxis);
        if (gone != formatter)
            return;
        adoptFormatter(new QValue3DAxisFormatter);
        markLabelsDirty();
        emit q->formatterChanged(formatter);
        emit q->formatterDirty();
    });
}

bool QValue3DAxisPrivate::allowNegatives() const
{
    return formatter->allowNegatives();
}

bool QValue3DAxisPrivate::allowZero() const
{
    return formatter->allowZero();
}

void QValue3DAxisPrivate::updateLabels()
{
    if (!labelsDirty)
        return;
    labelsDirty = false;
    QValue3DAxisFormatterPrivate *formatterD = QValue3DAxisFormatterPrivate::get(formatter);
    // Does nothing if the formatter is current, for example after recalculate(); its strings are
    // copied all the same.
    formatterD->doRecalculate();
    labels = formatterD->labelStrings;
}

QValue3DAxis::QValue3DAxis(QObject *parent)
    : QAbstract3DAxis(*new QValue3DAxisPrivate, parent)
{
    Q_D(QValue3DAxis);
    // The formatter needs this object as its parent and axis, so it comes after the base
    // constructor. Until here the pointer is null, and allowNegatives() and allowZero() must not
    // be called.
    d->adoptFormatter(new QValue3DAxisFormatter);
}

QValue3DAxis::~QValue3DAxis() = default;

QStringList QValue3DAxis::labels() const
{
    // Reading the labels brings them up to date, as the graph does.
    auto *d = const_cast<QValue3DAxisPrivate *>(d_func());
    d->updateLabels();
    return d->labels;
}

int QValue3DAxis::segmentCount() const
{
    return d_func()->segmentCount;
}

void QValue3DAxis::setSegmentCount(int count)
{
    Q_D(QValue3DAxis);
    if (count <= 0) {
        qWarning() << "Warning: Illegal segment count automatically adjusted to a legal one:"
                   << count << "-> 1";
        // The linear layout divides by the segment count, so it must stay at least 1. The adjusted
        // value is what gets compared: passing 0 to an axis with 1 segment warns but signals
        // nothing.
        count = 1;
    }
    if (!Plotara::assignIfChanged(d->segmentCount, count))
        return;
    d->markLabelsDirty();
    emit segmentCountChanged(count);
}

int QValue3DAxis::subSegmentCount() const
{
    return d_func()->subSegmentCount;
}

void QValue3DAxis::setSubSegmentCount(int count)
{
    Q_D(QValue3DAxis);
    if (count <= 0) {
        qWarning() << "Warning: Illegal subsegment count automatically adjusted to a legal one:"
                   << count << "-> 1";
        count = 1;
    }
    // Sub lines carry no labels, so only the formatter has to react, which it does through the
    // signal.
    if (Plotara::assignIfChanged(d->subSegmentCount, count))
        emit subSegmentCountChanged(count);
}

QString QValue3DAxis::labelFormat() const
{
    return d_func()->labelFormat;
}

void QValue3DAxis::setLabelFormat(const QString &format)
{
    Q_D(QValue3DAxis);
    if (!Plotara::assignIfChanged(d->labelFormat, format))
        return;
    d->markLabelsDirty();
    emit labelFormatChanged(format);
}

QValue3DAxisFormatter *QValue3DAxis::formatter() const
{
    return d_func()->formatter;
}

void QValue3DAxis::setFormatter(QValue3DAxisFormatter *formatter)
{
    Q_D(QValue3DAxis);
    // The axis always owns exactly one formatter, and a formatter serves one
    // axis: taking another axis' formatter would leave that axis with a
    // formatter it no longer owns.
    if (!formatter) {
        qWarning("A value axis needs a formatter; a null formatter is ignored.");
        return;
    }
    if (formatter == d->formatter)
        return;
    if (formatter->axis() && formatter->axis() != this) {
        qWarning("The formatter belongs to another axis and is ignored.");
        return;
    }
    QValue3DAxisFormatter *previous = d->formatter;
    // The new formatter goes in before the old one is deleted; otherwise the destroyed handler
    // would take the deletion for a loss and install a default one.
    d->adoptFormatter(formatter);
    delete previous;
    emit formatterChanged(formatter);
    emit formatterDirty();
}

bool QValue3DAxis::reversed() const
{
    return d_func()->reversed;
}

void QValue3DAxis::setReversed(bool enable)
{
    Q_D(QValue3DAxis);
    // The linear and logarithmic layouts do not read this flag, so no layout becomes stale.
    if (Plotara::assignIfChanged(d->reversed, enable))
        emit reversedChanged(enable);
}

void QValue3DAxis::recalculate()
{
    // Refreshes the formatter's lists only. labelsDirty stays as it is, and if it is raised the
    // next labels() copies the strings.
    QValue3DAxisFormatterPrivate::get(d_func()->formatter)->doRecalculate();
}

int QValue3DAxis::gridSize()
{
    return int(QValue3DAxisFormatterPrivate::get(d_func()->formatter)->gridPositions.size());
}

int QValue3DAxis::subGridSize()
{
    return int(QValue3DAxisFormatterPrivate::get(d_func()->formatter)->subGridPositions.size());
}

float QValue3DAxis::gridPositionAt(int index)
{
    return QValue3DAxisFormatterPrivate::get(d_func()->formatter)->gridPositions.value(index);
}

float QValue3DAxis::subGridPositionAt(int index)
{
    return QValue3DAxisFormatterPrivate::get(d_func()->formatter)->subGridPositions.value(index);
}

float QValue3DAxis::labelPositionAt(int index)
{
    return QValue3DAxisFormatterPrivate::get(d_func()->formatter)->labelPositions.value(index);
}

// Measured against the range of the last recalculation and not clamped to 0 to 1.
float QValue3DAxis::positionAt(float value)
{
    return d_func()->formatter->positionAt(value);
}

QString QValue3DAxis::stringForValue(float value)
{
    Q_D(QValue3DAxis);
    return d->formatter->stringForValue(value, d->labelFormat);
}
