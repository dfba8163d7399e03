/*
 * Stores one slice's look and value and tells its series about changes. A change of look emits its
 * signal and asks the series for a redraw. A change of value or explosion emits sliceChanged(), on
 * which the series recomputes the pie and writes the percentage and angles back through
 * setShare(). Outside a series the setters still store and notify, but there is nothing to redraw
 * and the share is not recomputed.
 */
#include "qpieslice.h"
#include "qpieslice_p.h"

#include <qabstractseries_p.h>
#include <qpieseries.h>
#include <qpieseries_p.h>

#include <cmath>

using Plotara::Compare;

namespace {

bool isFiniteOrWarn(qreal value)
{
    return QAbstractSeriesPrivate::isFiniteOrWarn(QPointF(value, 0));
}

} // namespace

QPieSlicePrivate::QPieSlicePrivate() = default;
QPieSlicePrivate::~QPieSlicePrivate() = default;

template <typename T>
bool QPieSlicePrivate::assignLook(T &field, const T &value, void (QPieSlice::*changed)(),
                                  Compare compare)
{
    Q_Q(QPieSlice);
    if (!Plotara::assignIfChanged(field, value, compare))
        return false;
    emit (q->*changed)();
    requestRedraw();
    return true;
}

// sliceChanged() goes first so that the series has new shares in place before receivers of the
// property's own signal read them.
template <typename T>
bool QPieSlicePrivate::assignLayout(T &field, const T &value, void (QPieSlice::*changed)(),
                                    Compare compare)
{
    Q_Q(QPieSlice);
    if (!Plotara::assignIfChanged(field, value, compare))
        return false;
    emit q->sliceChanged();
    emit (q->*changed)();
    return true;
}

void QPieSlicePrivate::requestRedraw() const
{
    if (series)
        emit series->update();
}

// Must not emit sliceChanged(), which would make the series recalculate from inside its own
// recalculation. Each signal stands for its own field: when values 1 and 3 over a full circle
// become 1 and 1, the first slice goes from 0.25 to 0.5 and from 90 to 180 degrees, but its start
// stays the same and is not announced.
void QPieSlicePrivate::setShare(qreal newPercentage, qreal newStartAngle, qreal newAngleSpan)
{
    Q_Q(QPieSlice);
    if (Plotara::assignIfChanged(percentage, newPercentage, Compare::Fuzzy))
        emit q->percentageChanged();
    if (Plotara::assignIfChanged(startAngle, newStartAngle, Compare::Fuzzy))
        emit q->startAngleChanged();
    if (Plotara::assignIfChanged(angleSpan, newAngleSpan, Compare::Fuzzy))
        emit q->angleSpanChanged();
}

QPieSlice::QPieSlice(QObject *parent)
    : QObject(*new QPieSlicePrivate, parent)
{
}

QPieSlice::QPieSlice(const QString &label, qreal value, QObject *parent)
    : QPieSlice(parent)
{
    setLabel(label);
    setValue(value);
}

QPieSlice::~QPieSlice()
{
    Q_D(QPieSlice);
    // The pointer is null when the series released the slice before deleting it. Otherwise the
    // slice has to leave the list here, or the list would keep a dangling pointer.
    if (d->series)
        QPieSeriesPrivate::get(d->series)->forgetSlice(this);
}

QString QPieSlice::label() const
{
    return d_func()->label;
}

void QPieSlice::setLabel(const QString &label)
{
    Q_D(QPieSlice);
    d->assignLook(d->label, label, &QPieSlice::labelChanged);
}

bool QPieSlice::isLabelVisible() const
{
    return d_func()->labelVisible;
}

void QPieSlice::setLabelVisible(bool visible)
{
    Q_D(QPieSlice);
    d->assignLook(d->labelVisible, visible, &QPieSlice::labelVisibleChanged);
}

QPieSlice::LabelPosition QPieSlice::labelPosition() const
{
    return d_func()->labelPosition;
}

void QPieSlice::setLabelPosition(LabelPosition position)
{
    Q_D(QPieSlice);
    d->assignLook(d->labelPosition, position, &QPieSlice::labelPositionChanged);
}

QColor QPieSlice::labelColor() const
{
    return d_func()->labelColor;
}

void QPieSlice::setLabelColor(const QColor &color)
{
    Q_D(QPieSlice);
    d->assignLook(d->labelColor, color, &QPieSlice::labelColorChanged);
}

QFont QPieSlice::labelFont() const
{
    return d_func()->labelFont;
}

void QPieSlice::setLabelFont(const QFont &font)
{
    Q_D(QPieSlice);
    // Announced on every call, also for an equal font.
    d->labelFont = font;
    emit labelFontChanged();
    d->requestRedraw();
}

qreal QPieSlice::labelArmLengthFactor() const
{
    return d_func()->labelArmLengthFactor;
}

void QPieSlice::setLabelArmLengthFactor(qreal factor)
{
    Q_D(QPieSlice);
    if (isFiniteOrWarn(factor)) {
        d->assignLook(d->labelArmLengthFactor, factor, &QPieSlice::labelArmLengthFactorChanged,
                      Compare::Fuzzy);
    }
}

QColor QPieSlice::color() const
{
    return d_func()->color;
}

void QPieSlice::setColor(const QColor &color)
{
    Q_D(QPieSlice);
    d->assignLook(d->color, color, &QPieSlice::colorChanged);
}

QColor QPieSlice::borderColor() const
{
    return d_func()->borderColor;
}

void QPieSlice::setBorderColor(const QColor &color)
{
    Q_D(QPieSlice);
    d->assignLook(d->borderColor, color, &QPieSlice::borderColorChanged);
}

qreal QPieSlice::borderWidth() const
{
    return d_func()->borderWidth;
}

void QPieSlice::setBorderWidth(qreal width)
{
    Q_D(QPieSlice);
    if (isFiniteOrWarn(width))
        d->assignLook(d->borderWidth, width, &QPieSlice::borderWidthChanged);
}

qreal QPieSlice::value() const
{
    return d_func()->value;
}

void QPieSlice::setValue(qreal value)
{
    Q_D(QPieSlice);
    // The sign is dropped, so -30 is stored as 30 and slices of opposite sign cannot cancel each
    // other out in the series' sum.
    if (isFiniteOrWarn(value))
        d->assignLayout(d->value, qAbs(value), &QPieSlice::valueChanged, Compare::Fuzzy);
}

bool QPieSlice::isExploded() const
{
    return d_func()->exploded;
}

void QPieSlice::setExploded(bool exploded)
{
    Q_D(QPieSlice);
    // Handled as a layout change although the shares stay equal; the redraw comes from the series'
    // recalculation.
    d->assignLayout(d->exploded, exploded, &QPieSlice::explodedChanged);
}

qreal QPieSlice::explodeDistanceFactor() const
{
    return d_func()->explodeDistanceFactor;
}

void QPieSlice::setExplodeDistanceFactor(qreal factor)
{
    Q_D(QPieSlice);
    if (isFiniteOrWarn(factor)) {
        d->assignLayout(d->explodeDistanceFactor, factor,
                        &QPieSlice::explodeDistanceFactorChanged, Compare::Fuzzy);
    }
}

// A fraction, not a number out of 100: a value of 1 in a sum of 4 gives 0.25. The last share is
// kept after the slice leaves a series.
qreal QPieSlice::percentage() const
{
    return d_func()->percentage;
}

qreal QPieSlice::startAngle() const
{
    return d_func()->startAngle;
}

qreal QPieSlice::angleSpan() const
{
    return d_func()->angleSpan;
}

// Set by admit() and cleared by release(), so a slice that merely has the series as its QObject
// parent still returns null here.
QPieSeries *QPieSlice::series() const
{
    return d_func()->series;
}
