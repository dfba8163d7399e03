/*
 * Stores an axis's range, title and display settings, and signals when they change. Public setters
 * delegate range changes to the private object, which refuses non-finite bounds, applies the
 * axis's limits on negatives and zero, and moves the opposite bound when the new one would cross
 * it. Both bounds are written before the first signal, so handlers read a matching pair. The
 * public range setters then switch automatic adjustment off, while calls made directly on the
 * private object leave that flag alone. The other setters store a value and signal only on a
 * change.
 */
#include "qabstract3daxis.h"
#include "qabstract3daxis_p.h"

#include <plotarachange_p.h>

#include <QtCore/qdebug.h>

using AxisOrientation = QAbstract3DAxis::AxisOrientation;

// The type is fixed at construction and has no setter, which is what lets the public property be
// CONSTANT.
QAbstract3DAxisPrivate::QAbstract3DAxisPrivate(QAbstract3DAxis::AxisType type)
    : type(type)
{ }

QAbstract3DAxisPrivate::~QAbstract3DAxisPrivate() = default;

void QAbstract3DAxisPrivate::setOrientation(AxisOrientation newOrientation)
{
    Q_Q(QAbstract3DAxis);
    // The first real orientation sticks: later calls, and calls with None, change nothing and emit
    // nothing.
    if (orientation != AxisOrientation::None || newOrientation == AxisOrientation::None)
        return;
    orientation = newOrientation;
    emit q->orientationChanged(orientation);
}

namespace {

// A NaN or infinite bound has no place on an axis: the range stays.
bool refuseNonFinite(float requestedMin, float requestedMax, float min, float max,
                     bool suppressWarnings)
{
    // setMin() and setMax() pass the current value of the other bound, so the test and the warning
    // work on a whole range in each case.
    if (qIsFinite(requestedMin) && qIsFinite(requestedMax))
        return false;
    if (!suppressWarnings) {
        qWarning() << "Warning: Tried to set invalid range for axis. Range automatically adjusted "
                      "to a valid one:"
                   << requestedMin << "-" << requestedMax << "-->" << min << "-" << max;
    }
    // Suppressing warnings silences the message only; the range is refused all the same.
    return true;
}

} // namespace

// Settles min first and then fits max to it, so min wins a conflict. With equal bounds disallowed,
// setRange(5, 3) ends as 5 to 6 and setRange(5, 5) does too.
void QAbstract3DAxisPrivate::setRange(float newMin, float newMax, bool suppressWarnings)
{
    Q_Q(QAbstract3DAxis);
    if (refuseNonFinite(newMin, newMax, min, max, suppressWarnings))
        return;
    bool adjusted = false;
    if (!allowNegatives()) {
        if (allowZero()) {
            if (newMin < 0.0f) {
                newMin = 0.0f;
                adjusted = true;
            }
            if (newMax < 0.0f) {
                newMax = 0.0f;
                adjusted = true;
            }
        } else {
            // Where zero is not allowed either, both bounds fall back to 1. setRange(-2, 0) thus
            // becomes 1 to 1, and the checks on max below widen it to 1 to 2 unless equal bounds
            // are allowed.
            if (newMin <= 0.0f) {
                newMin = 1.0f;
                adjusted = true;
            }
            if (newMax <= 0.0f) {
                newMax = 1.0f;
                adjusted = true;
            }
        }
    }

    const float requestedMin = newMin;
    const float requestedMax = newMax;
    // Compared before min is overwritten, since the signals at the end depend on it.
    const bool minChanged = min != newMin;
    min = newMin;

    bool maxChanged = false;
    // Tested against the new min: an unchanged max can still be invalid. On a range of 0 to 10,
    // setRange(10, 10) has to move max to 11 if equal bounds are disallowed.
    const bool maxStays = max == newMax && min <= max && (min != max || allowMinMaxSame());
    if (maxStays) {
        // Neither bound differs, so setting the same range again emits nothing.
        if (!minChanged)
            return;
    } else {
        if (min > newMax) {
            newMax = min + 1.0f;
            adjusted = true;
        } else if (min == newMax && !allowMinMaxSame()) {
            newMax = min + 1.0f;
            adjusted = true;
        }
        maxChanged = max != newMax;
        max = newMax;
    }

    if (adjusted && !suppressWarnings) {
        qWarning() << "Warning: Tried to set invalid range for axis. Range automatically adjusted "
                      "to a valid one:"
                   << requestedMin << "-" << requestedMax << "-->" << min << "-" << max;
    }
    // Listeners hear of the pair first and then of the bounds that changed, after both members
    // have their final values.
    emit q->rangeChanged(min, max);
    if (minChanged)
        emit q->minChanged(min);
    if (maxChanged)
        emit q->maxChanged(max);
}

// Gives the new minimum priority: with a range of 0 to 10, setMin(12) results in 12 to 13. Unlike
// setRange(), it has no way to suppress its warnings.
void QAbstract3DAxisPrivate::setMin(float value)
{
    Q_Q(QAbstract3DAxis);
    if (refuseNonFinite(value, max, min, max, false))
        return;
    if (!allowNegatives()) {
        if (allowZero()) {
            if (value < 0.0f) {
                value = 0.0f;
                qWarning() << "Warning: Tried to set negative minimum for an axis that only"
                              "supports positive values and zero:"
                           << value;
            }
        } else if (value <= 0.0f) {
            value = 1.0f;
            qWarning() << "Warning: Tried to set negative or zero minimum for an axis that only"
                          "supports positive values:"
                       << value;
        }
    }

    // Compared after the corrections above, so a negative value on an axis already starting at 0
    // warns but emits nothing.
    if (min == value)
        return;

    // The new minimum fits under the current maximum, so max and its signal are left out.
    if (value <= max && (allowMinMaxSame() || value != max)) {
        min = value;
        emit q->rangeChanged(min, max);
        emit q->minChanged(min);
        return;
    }

    const float oldMax = max;
    max = value + 1.0f;
    qWarning() << "Warning: Tried to set minimum to equal or larger than maximum for value axis. "
                  "Maximum automatically adjusted to a valid one:"
               << oldMax << "-->" << max;
    // max was raised above first and min follows before any signal, so no handler sees min above
    // the old max.
    min = value;
    emit q->rangeChanged(min, max);
    emit q->minChanged(min);
    emit q->maxChanged(max);
}

// Mirrors setMin() with the new maximum taking priority: with a range of 5 to 10, setMax(3)
// results in 2 to 3.
void QAbstract3DAxisPrivate::setMax(float value)
{
    Q_Q(QAbstract3DAxis);
    if (refuseNonFinite(min, value, min, max, false))
        return;
    if (!allowNegatives()) {
        if (allowZero()) {
            if (value < 0.0f) {
                value = 0.0f;
                qWarning() << "Warning: Tried to set negative maximum for an axis that only"
                              "supports positive values and zero:"
                           << value;
            }
        } else if (value <= 0.0f) {
            value = 1.0f;
            qWarning() << "Warning: Tried to set negative or zero maximum for an axis that only"
                          "supports positive values:"
                       << value;
        }
    }

    if (max == value)
        return;

    if (value >= min && (allowMinMaxSame() || value != min)) {
        max = value;
        emit q->rangeChanged(min, max);
        emit q->maxChanged(max);
        return;
    }

    const float oldMin = min;
    float newMin = value - 1.0f;
    // One unit below a small maximum can be negative. setMax(0.5) on a range starting at 2 first
    // gives -0.5, which becomes 0 where zero is allowed and 0.25 where it is not.
    if (!allowNegatives() && newMin < 0.0f)
        newMin = allowZero() ? 0.0f : value / 2.0f;
    // Returns before either bound is written, so the old range stays and no signal goes out.
    if (!allowMinMaxSame() && value == 0.0f) {
        qWarning("Unable to set maximum value to zero.");
        return;
    }
    qWarning() << "Warning: Tried to set maximum to equal or smaller than minimum for value axis. "
                  "Minimum automatically adjusted to a valid one:"
               << oldMin << "-->" << newMin;
    min = newMin;
    max = value;
    emit q->rangeChanged(min, max);
    // The bound that was asked for is signalled before the one that had to follow, the reverse of
    // the order in setMin().
    emit q->maxChanged(max);
    emit q->minChanged(min);
}

// Subclasses hand in their own private object. QObject keeps it as its d-pointer and deletes it,
// so it must be allocated with new and not freed elsewhere.
QAbstract3DAxis::QAbstract3DAxis(QAbstract3DAxisPrivate &dd, QObject *parent)
    : QObject(dd, parent)
{ }

QAbstract3DAxis::~QAbstract3DAxis() = default;

QString QAbstract3DAxis::title() const
{
    return d_func()->title;
}

void QAbstract3DAxis::setTitle(const QString &title)
{
    Q_D(QAbstract3DAxis);
    // Emits only when the assignment reports a change, which keeps two-way bindings from looping.
    if (Plotara::assignIfChanged(d->title, title))
        emit titleChanged(d->title);
}

QStringList QAbstract3DAxis::labels() const
{
    return d_func()->labels;
}

void QAbstract3DAxis::setLabels(const QStringList &labels)
{
    // Only category axes take labels; a value axis makes its own.
    Q_UNUSED(labels);
}

QAbstract3DAxis::AxisOrientation QAbstract3DAxis::orientation() const
{
    return d_func()->orientation;
}

QAbstract3DAxis::AxisType QAbstract3DAxis::type() const
{
    return d_func()->type;
}

float QAbstract3DAxis::min() const
{
    return d_func()->min;
}

void QAbstract3DAxis::setMin(float min)
{
    d_func()->setMin(min);
    // Runs even if the value was refused or equal to the old one: choosing a bound by hand ends
    // automatic adjustment. It comes after the range signals, so their handlers may still read the
    // flag as true.
    setAutoAdjustRange(false);
}

float QAbstract3DAxis::max() const
{
    return d_func()->max;
}

void QAbstract3DAxis::setMax(float max)
{
    d_func()->setMax(max);
    setAutoAdjustRange(false);
}

void QAbstract3DAxis::setRange(float min, float max)
{
    // Passes false so that a range corrected on behalf of the caller is reported.
    d_func()->setRange(min, max, false);
    setAutoAdjustRange(false);
}

bool QAbstract3DAxis::isAutoAdjustRange() const
{
    return d_func()->autoAdjustRange;
}

void QAbstract3DAxis::setAutoAdjustRange(bool autoAdjust)
{
    Q_D(QAbstract3DAxis);
    if (Plotara::assignIfChanged(d->autoAdjustRange, autoAdjust))
        emit autoAdjustRangeChanged(autoAdjust);
}

float QAbstract3DAxis::labelAutoRotation() const
{
    return d_func()->labelAutoRotation;
}

void QAbstract3DAxis::setLabelAutoRotation(float angle)
{
    Q_D(QAbstract3DAxis);
    // Clamped before the comparison: 120 is stored as 90, and repeating it emits nothing. The
    // signal therefore carries the stored angle, not the argument.
    if (Plotara::assignIfChanged(d->labelAutoRotation, qBound(0.0f, angle, 90.0f)))
        emit labelAutoRotationChanged(d->labelAutoRotation);
}

bool QAbstract3DAxis::isTitleVisible() const
{
    return d_func()->titleVisible;
}

void QAbstract3DAxis::setTitleVisible(bool visible)
{
    Q_D(QAbstract3DAxis);
    if (Plotara::assignIfChanged(d->titleVisible, visible))
        emit titleVisibilityChanged(visible);
}

bool QAbstract3DAxis::labelsVisible() const
{
    return d_func()->labelsVisible;
}

void QAbstract3DAxis::setLabelsVisible(bool visible)
{
    Q_D(QAbstract3DAxis);
    if (Plotara::assignIfChanged(d->labelsVisible, visible))
        emit labelVisibilityChanged(visible);
}

bool QAbstract3DAxis::isTitleFixed() const
{
    return d_func()->titleFixed;
}

void QAbstract3DAxis::setTitleFixed(bool fixed)
{
    Q_D(QAbstract3DAxis);
    if (Plotara::assignIfChanged(d->titleFixed, fixed))
        emit titleFixedChanged(fixed);
}

float QAbstract3DAxis::titleOffset() const
{
    return d_func()->titleOffset;
}

// Refuses values out of range instead of clamping them as the label rotation does: 1.5 leaves the
// old offset in place.
void QAbstract3DAxis::setTitleOffset(float offset)
{
    Q_D(QAbstract3DAxis);
    if (!(offset >= -1.0f && offset <= 1.0f)) { // NaN among the refused
        qWarning("Invalid value. Valid range for title offset is between -1.0f and 1.0f");
        return;
    }
    if (Plotara::assignIfChanged(d->titleOffset, offset))
        emit titleOffsetChanged(offset);
}
