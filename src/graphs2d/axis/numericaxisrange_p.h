#ifndef NUMERICAXISRANGE_P_H
#define NUMERICAXISRANGE_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <QtCore/qglobal.h>
#include <QtCore/qvariant.h>

// What the axes of a numeric range (value and logarithmic axes) share: the
// QVariant forms of their setters and the storing of a checked range.
namespace NumericAxisRange {

// setMin and setMax from a QVariant: what does not convert does nothing.
template <typename Axis>
void setFromVariant(Axis *axis, void (Axis::*setter)(qreal), const QVariant &value)
{
    bool ok = false;
    const qreal converted = value.toReal(&ok);
    if (ok)
        (axis->*setter)(converted);
}

// setRange from two QVariants: both must convert.
template <typename Axis>
void setRangeFromVariants(Axis *axis, const QVariant &min, const QVariant &max)
{
    bool minOk = false;
    bool maxOk = false;
    const qreal minValue = min.toReal(&minOk);
    const qreal maxValue = max.toReal(&maxOk);
    if (minOk && maxOk)
        axis->setRange(minValue, maxValue);
}

// Stores a range already checked: minChanged for a new min, then maxChanged
// for a new max, then rangeChanged when either changed.
template <typename Axis>
void store(Axis *axis, qreal &min, qreal &max, qreal newMin, qreal newMax)
{
    bool changed = false;
    if (min != newMin) {
        min = newMin;
        changed = true;
        emit axis->minChanged(min);
    }
    if (max != newMax) {
        max = newMax;
        changed = true;
        emit axis->maxChanged(max);
    }
    if (changed)
        emit axis->rangeChanged(min, max);
}

} // namespace NumericAxisRange

#endif // NUMERICAXISRANGE_P_H
