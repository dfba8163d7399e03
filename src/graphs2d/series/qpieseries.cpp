/*
 * Keeps an ordered list of slices and divides the pie's angle among them by value. Slices join
 * through canAdmit() and admit() and leave through release(), which keep the slice's series
 * pointer and its signal connection in step. When the list, a slice's value or the angle range
 * changes, recalculate() renews the sum and writes each slice its share. The series owns its
 * slices as their QObject parent, and take() is the way to get one out alive. The QJSValue forms
 * at the end sort out their arguments and call the typed forms.
 */
#include "qpieseries.h"
#include "qpieseries_p.h"

#include <qpieslice_p.h>

#include <plotarajsarguments_p.h>

#include <QtCore/qset.h>

using Plotara::Compare;

QPieSeriesPrivate::QPieSeriesPrivate() = default;
QPieSeriesPrivate::~QPieSeriesPrivate() = default;

// Whole lists are checked before the first slice is admitted, so a refused call leaves the series
// as it was. The local set catches repeats within the list: { a, a } fails although a has no
// series yet.
bool QPieSeriesPrivate::canAdmit(const QList<QPieSlice *> &candidates) const
{
    QSet<const QPieSlice *> seen;
    seen.reserve(candidates.size());
    for (const QPieSlice *slice : candidates) {
        if (!slice || QPieSlicePrivate::get(slice)->series || seen.contains(slice))
            return false;
        seen.insert(slice);
    }
    return true;
}

void QPieSeriesPrivate::admit(QPieSlice *slice)
{
    Q_Q(QPieSeries);
    slice->setParent(q);
    QPieSlicePrivate::get(slice)->series = q;
    QObject::connect(slice, &QPieSlice::sliceChanged, q, &QPieSeries::handleSliceChange);
}

// Leaves the QObject parent in place; take() resets it, the other callers delete the slice.
// Clearing the series pointer keeps the slice's destructor from calling forgetSlice().
void QPieSeriesPrivate::release(QPieSlice *slice)
{
    Q_Q(QPieSeries);
    QPieSlicePrivate::get(slice)->series = nullptr;
    QObject::disconnect(slice, nullptr, q, nullptr);
}

// Slices of 1 and 3 over 0 to 360 degrees get shares 0.25 and 0.75: the first starts at 0 and
// spans 90, the second starts at 90 and spans 270. An end angle below the start gives negative
// spans.
void QPieSeriesPrivate::recalculate()
{
    Q_Q(QPieSeries);
    qreal total = 0;
    for (const QPieSlice *slice : std::as_const(slices))
        total += QPieSlicePrivate::get(slice)->value;
    if (Plotara::assignIfChanged(sum, total, Compare::Fuzzy))
        emit q->sumChanged();

    // With nothing to share, every slice is empty rather than keeping the
    // angles of an earlier sum.
    const qreal span = endAngle - startAngle;
    qreal angle = startAngle;
    for (QPieSlice *slice : std::as_const(slices)) {
        QPieSlicePrivate *d = QPieSlicePrivate::get(slice);
        const qreal percentage = total != 0 ? d->value / total : 0;
        const qreal angleSpan = span * percentage;
        d->setShare(percentage, angle, angleSpan);
        angle += angleSpan;
    }
    emit q->update();
}

// Called from the slice's destructor, so the slice must not be deleted here. Receivers of
// removed() get the pointer while that destructor is still running.
void QPieSeriesPrivate::forgetSlice(QPieSlice *slice)
{
    Q_Q(QPieSeries);
    if (!slices.removeOne(slice))
        return;
    release(slice);
    recalculate();
    emit q->removed({ slice });
    emit q->countChanged();
}

// The finite check comes before the clamp, so infinity is refused, while 1.4 is stored as 1. The
// redraw is left to the caller, which may have a second field to adjust first.
bool QPieSeriesPrivate::assignFraction(qreal &field, qreal value, void (QPieSeries::*changed)())
{
    Q_Q(QPieSeries);
    if (!isFiniteOrWarn(QPointF(value, 0)))
        return false;
    if (!Plotara::assignIfChanged(field, qBound(qreal(0), value, qreal(1)), Compare::Fuzzy))
        return false;
    emit (q->*changed)();
    return true;
}

// Angles are neither clamped nor wrapped: -90 and 720 are stored as given. Shares are recomputed
// before the notify signal, so its receivers read matching angles.
bool QPieSeriesPrivate::assignAngle(qreal &field, qreal value, void (QPieSeries::*changed)())
{
    Q_Q(QPieSeries);
    if (!isFiniteOrWarn(QPointF(value, 0)))
        return false;
    if (!Plotara::assignIfChanged(field, value, Compare::Fuzzy))
        return false;
    recalculate();
    emit (q->*changed)();
    emit q->update();
    return true;
}

QPieSeries::QPieSeries(QObject *parent)
    : QAbstractSeries(*new QPieSeriesPrivate, parent)
{
}

QPieSeries::~QPieSeries()
{
    Q_D(QPieSeries);
    // The slices go with the series as its children; they must not call
    // back into it on their way out.
    for (QPieSlice *slice : std::as_const(d->slices))
        d->release(slice);
    d->slices.clear();
}

QAbstractSeries::SeriesType QPieSeries::type() const
{
    return SeriesType::Pie;
}

qreal QPieSeries::horizontalPosition() const
{
    return d_func()->horizontalPosition;
}

void QPieSeries::setHorizontalPosition(qreal position)
{
    Q_D(QPieSeries);
    if (d->assignFraction(d->horizontalPosition, position, &QPieSeries::horizontalPositionChanged))
        emit update();
}

qreal QPieSeries::verticalPosition() const
{
    return d_func()->verticalPosition;
}

void QPieSeries::setVerticalPosition(qreal position)
{
    Q_D(QPieSeries);
    if (d->assignFraction(d->verticalPosition, position, &QPieSeries::verticalPositionChanged))
        emit update();
}

qreal QPieSeries::size() const
{
    return d_func()->size;
}

void QPieSeries::setSize(qreal size)
{
    Q_D(QPieSeries);
    if (!d->isFiniteOrWarn(QPointF(size, 0)))
        return;
    size = qBound(qreal(0), size, qreal(1));
    bool changed = false;
    // The hole shrinks first, so it is not larger than the pie when either signal goes out. With
    // size 0.7 and hole 0.5, setting 0.3 brings both to 0.3.
    if (size < d->holeSize) {
        d->holeSize = size;
        emit holeSizeChanged();
        changed = true;
    }
    // assignFraction() stands on the left so that a changed hole cannot short-circuit the call and
    // leave the size unset.
    changed = d->assignFraction(d->size, size, &QPieSeries::sizeChanged) || changed;
    if (changed)
        emit update();
}

qreal QPieSeries::holeSize() const
{
    return d_func()->holeSize;
}

void QPieSeries::setHoleSize(qreal holeSize)
{
    Q_D(QPieSeries);
    if (!d->assignFraction(d->holeSize, holeSize, &QPieSeries::holeSizeChanged))
        return;
    // A hole that outgrows the pie pulls the size up: with size 0.7, a hole of 0.9 makes both 0.9.
    if (d->size < d->holeSize) {
        d->size = d->holeSize;
        emit sizeChanged();
    }
    emit update();
}

qreal QPieSeries::startAngle() const
{
    return d_func()->startAngle;
}

void QPieSeries::setStartAngle(qreal startAngle)
{
    Q_D(QPieSeries);
    d->assignAngle(d->startAngle, startAngle, &QPieSeries::startAngleChanged);
}

qreal QPieSeries::endAngle() const
{
    return d_func()->endAngle;
}

void QPieSeries::setEndAngle(qreal endAngle)
{
    Q_D(QPieSeries);
    d->assignAngle(d->endAngle, endAngle, &QPieSeries::endAngleChanged);
}

bool QPieSeries::append(QPieSlice *slice)
{
    return append(QList<QPieSlice *>{ slice });
}

bool QPieSeries::append(const QList<QPieSlice *> &slices)
{
    Q_D(QPieSeries);
    if (slices.isEmpty() || !d->canAdmit(slices))
        return false;
    for (QPieSlice *slice : slices) {
        d->admit(slice);
        d->slices.append(slice);
    }
    d->recalculate();
    emit added(slices);
    emit countChanged();
    return true;
}

bool QPieSeries::insert(qsizetype index, QPieSlice *slice)
{
    Q_D(QPieSeries);
    if (index < 0 || index > d->slices.size() || !d->canAdmit({ slice }))
        return false;
    d->admit(slice);
    d->slices.insert(index, slice);
    d->recalculate();
    emit added({ slice });
    emit countChanged();
    return true;
}

bool QPieSeries::remove(QPieSlice *slice)
{
    // take() clears the slice's series pointer and emits removed() first, so the slice is still
    // alive for that signal and its destructor finds no series to report to.
    if (!take(slice))
        return false;
    delete slice;
    return true;
}

void QPieSeries::clear()
{
    Q_D(QPieSeries);
    if (d->slices.isEmpty())
        return;
    // The list is emptied before any signal, so handlers find an empty series; the slices
    // themselves are deleted after the signals are emitted.
    const QList<QPieSlice *> all = std::exchange(d->slices, {});
    for (QPieSlice *slice : all)
        d->release(slice);
    d->recalculate();
    emit removed(all);
    emit countChanged();
    qDeleteAll(all);
}

QPieSlice *QPieSeries::append(const QString &label, qreal value)
{
    // Checked before the slice is made, since the slice would ignore such a value and join with
    // its default one.
    if (!QAbstractSeriesPrivate::isFiniteOrWarn(QPointF(value, 0)))
        return nullptr;
    auto *slice = new QPieSlice(label, value, this);
    append(slice);
    return slice;
}

QPieSlice *QPieSeries::at(qsizetype index) const
{
    return d_func()->slices.value(index);
}

QPieSlice *QPieSeries::find(const QString &label) const
{
    for (QPieSlice *slice : d_func()->slices) {
        if (slice->label() == label)
            return slice;
    }
    return nullptr;
}

bool QPieSeries::replace(qsizetype index, QPieSlice *slice)
{
    Q_D(QPieSeries);
    // A negative index means the first slice here, while insert() and remove() refuse it. In an
    // empty series index 0 is still out of range.
    index = qMax(index, qsizetype(0));
    if (!d->canAdmit({ slice }) || index >= d->slices.size())
        return false;
    QPieSlice *old = d->slices.at(index);
    d->release(old);
    emit removed({ old });
    delete old;
    d->admit(slice);
    d->slices[index] = slice;
    d->recalculate();
    emit replaced({ slice });
    return true;
}

void QPieSeries::removeMultiple(qsizetype index, int count)
{
    Q_D(QPieSeries);
    // Written so that no sum of a huge index and count can overflow.
    if (index < 0 || count <= 0 || index > d->slices.size() || count > d->slices.size() - index)
        return;
    QList<QPieSlice *> taken;
    taken.reserve(count);
    for (int i = 0; i < count; ++i) {
        QPieSlice *slice = d->slices.takeAt(index);
        d->release(slice);
        taken.append(slice);
        d->recalculate();
    }
    emit removed(taken);
    qDeleteAll(taken);
    emit countChanged();
}

bool QPieSeries::remove(qsizetype index)
{
    Q_D(QPieSeries);
    if (index < 0 || index >= d->slices.size())
        return false;
    return remove(d->slices.at(index));
}

bool QPieSeries::replace(QPieSlice *oldSlice, QPieSlice *newSlice)
{
    Q_D(QPieSeries);
    if (!oldSlice || oldSlice == newSlice)
        return false;
    const qsizetype index = d->slices.indexOf(oldSlice);
    // The index form would turn -1 into 0 and replace the first slice, so a slice that is not in
    // the list must stop here.
    if (index < 0)
        return false;
    return replace(index, newSlice);
}

bool QPieSeries::replace(const QList<QPieSlice *> &slices)
{
    Q_D(QPieSeries);
    // Slices already in this series are refused too, so the new list cannot share a slice with the
    // old one that is deleted below.
    if (!d->canAdmit(slices))
        return false;
    const QList<QPieSlice *> old = std::exchange(d->slices, {});
    for (QPieSlice *slice : old)
        d->release(slice);
    emit removed(old);
    qDeleteAll(old);
    for (QPieSlice *slice : slices)
        d->admit(slice);
    d->slices = slices;
    d->recalculate();
    emit replaced(slices);
    return true;
}

bool QPieSeries::take(QPieSlice *slice)
{
    Q_D(QPieSeries);
    if (!slice || !d->slices.removeOne(slice))
        return false;
    d->release(slice);
    // Whoever takes the slice owns it from now on.
    slice->setParent(nullptr);
    d->recalculate();
    emit removed({ slice });
    emit countChanged();
    return true;
}

QPieSeries &QPieSeries::operator<<(QPieSlice *slice)
{
    append(slice);
    return *this;
}

QList<QPieSlice *> QPieSeries::slices() const
{
    return d_func()->slices;
}

qsizetype QPieSeries::count() const
{
    return d_func()->slices.size();
}

bool QPieSeries::isEmpty() const
{
    return d_func()->slices.isEmpty();
}

qreal QPieSeries::sum() const
{
    return d_func()->sum;
}

// Acts on the present slices only; the choice is not stored, so slices added later keep their own
// setting.
void QPieSeries::setLabelsVisible(bool visible)
{
    for (QPieSlice *slice : d_func()->slices)
        slice->setLabelVisible(visible);
}

void QPieSeries::setLabelsPosition(QPieSlice::LabelPosition position)
{
    for (QPieSlice *slice : d_func()->slices)
        slice->setLabelPosition(position);
}

void QPieSeries::handleSliceChange()
{
    d_func()->recalculate();
}

void QPieSeries::componentComplete()
{
    // Picks up slices declared as children in QML. Those already appended in code are children
    // too, but canAdmit() turns them away, so none is listed twice.
    const QObjectList children = this->children();
    for (QObject *child : children) {
        if (auto *slice = qobject_cast<QPieSlice *>(child))
            append(slice);
    }
    QAbstractSeries::componentComplete();
}

bool QPieSeries::append(const QJSValue &sliceOrSlices)
{
    return Plotara::callWithObjectOrList<QPieSlice>(this, sliceOrSlices, &QPieSeries::append,
                                                    &QPieSeries::append);
}

bool QPieSeries::remove(const QJSValue &sliceOrIndex)
{
    return Plotara::callWithIndexOrObject<QPieSlice>(this, sliceOrIndex, &QPieSeries::remove,
                                                     &QPieSeries::remove);
}

bool QPieSeries::replace(const QJSValue &indexOrSlice, const QJSValue &slice)
{
    auto *newSlice = Plotara::objectArgument<QPieSlice>(slice);
    // An index is tried first; only when the argument is none is it read as the slice to replace.
    if (const std::optional<qsizetype> index = Plotara::indexArgument(indexOrSlice))
        return replace(*index, newSlice);
    return replace(Plotara::objectArgument<QPieSlice>(indexOrSlice), newSlice);
}
