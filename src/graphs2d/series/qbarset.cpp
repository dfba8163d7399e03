/*
 * Holds the values of one bar set, its label, colors and border, and the indices of its selected
 * bars. New values are checked for being finite before they are stored, and inserting or removing
 * values renumbers the selection so that it stays with the same bars. setValues() takes either
 * points or plain numbers and feeds them through the same append, replace and remove calls as
 * single edits. Selection calls change indices through setSelected(), which is silent, or clear
 * them at once, and end in one finishSelection() that notifies.
 */
#include "qbarset.h"
#include "qbarset_p.h"

#include <qabstractseries_p.h>

#include <QtCore/qpoint.h>

#include <algorithm>

namespace {

// A set's values follow the value rule of the 2D series.
bool isFiniteOrWarn(qreal value)
{
    // The value is passed as the y of a point whose x is 0, so only the value itself can fail the
    // check.
    return QAbstractSeriesPrivate::isFiniteOrWarn(QPointF(0, value));
}

} // namespace

QBarSetPrivate::QBarSetPrivate() = default;
QBarSetPrivate::~QBarSetPrivate() = default;

// Here update() goes out before the notification, and only if the color differs from the stored
// one.
void QBarSetPrivate::assignColor(QColor &field, const QColor &color,
                                 void (QBarSet::*changed)(QColor))
{
    Q_Q(QBarSet);
    if (!Plotara::assignIfChanged(field, color))
        return;
    emit q->update();
    emit (q->*changed)(color);
}

// Returns whether the selection really changed and sends no signal, so callers can work through
// many indices and notify once. Invalid indices and requests that match the present state return
// false.
bool QBarSetPrivate::setSelected(qsizetype index, bool selected)
{
    if (!isValidIndex(index))
        return false;
    if (!selected)
        return selectedBars.remove(index);
    if (selectedBars.contains(index))
        return false;
    selectedBars.insert(index);
    return true;
}

// Must run once after a batch of setSelected() calls. The redraw is requested in any case,
// selectedBarsChanged() only after a real change.
void QBarSetPrivate::finishSelection(bool changed)
{
    Q_Q(QBarSet);
    if (changed)
        emit q->selectedBarsChanged(q->selectedBars());
    emit q->update();
}

// In replace mode an index past the present end falls back to appending, which lets a new list
// outgrow the old one. The finite check comes first so that the result tells whether the value was
// written.
bool QBarSetPrivate::writeValue(qsizetype index, qreal value, bool replace)
{
    Q_Q(QBarSet);
    if (!isFiniteOrWarn(value))
        return false;
    if (replace && isValidIndex(index))
        q->replace(index, value);
    else
        q->append(value);
    return true;
}

// The points (0, 5) and (3, 7) give the values 5, 0, 0, 7. If two values were stored and replace
// is set, the first two are overwritten and the other two appended.
bool QBarSetPrivate::setValuesFromPoints(const QVariantList &points, bool replace)
{
    Q_Q(QBarSet);
    // One value per index from 0 to the largest x; indices without a point
    // hold 0, and a later point at the same x wins.
    QList<qreal> gathered;
    bool beyondLimit = false;
    for (const QVariant &entry : points) {
        if (!entry.canConvert<QPointF>())
            continue;
        const QPointF point = entry.toPointF();
        if (!QAbstractSeriesPrivate::isFiniteOrWarn(point) || point.x() < 0)
            continue;
        // Tested before the conversion below, since a double too large for the integer type has no
        // defined result and a huge index would force a huge list. The flag limits the warning to
        // one per call.
        if (point.x() >= qreal(MaxPointIndex + 1)) {
            beyondLimit = true;
            continue;
        }
        // The conversion cuts off the fraction, so an x of 2.7 lands at index 2.
        const auto index = qsizetype(point.x());
        if (index >= gathered.size())
            gathered.resize(index + 1, 0.0);
        gathered[index] = point.y();
    }
    if (beyondLimit)
        qWarning("Ignored bar set points with an x above %lld.", qlonglong(MaxPointIndex));

    bool written = false;
    // The write stands to the left of the || so that it runs for every index, even after an
    // earlier one has succeeded.
    for (qsizetype i = 0; i < gathered.size(); ++i)
        written = writeValue(i, gathered.at(i), replace) || written;
    // Values past the largest x are not part of the new list.
    if (values.size() > gathered.size()) {
        // Needed when points share an x: three points at x 0, 1 and 1 replacing three values
        // gather only two, and the third old value is removed here.
        q->remove(gathered.size(), values.size() - gathered.size());
        written = true;
    }
    return written;
}

bool QBarSetPrivate::setValuesFromNumbers(const QVariantList &numbers, bool replace)
{
    bool written = false;
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        bool ok = false;
        const qreal value = numbers.at(i).toDouble(&ok);
        // An entry that is not a number is passed over. When appending, the later values move up;
        // when replacing, the old value at that index stays.
        if (ok)
            written = writeValue(i, value, replace) || written;
    }
    return written;
}

QBarSet::QBarSet(QObject *parent)
    : QBarSet(QString(), parent)
{
}

QBarSet::QBarSet(const QString &label, QObject *parent)
    : QObject(*new QBarSetPrivate, parent)
{
    // Written straight to the field, so construction sends no labelChanged().
    d_func()->label = label;
}

QBarSet::~QBarSet() = default;

QString QBarSet::label() const
{
    return d_func()->label;
}

void QBarSet::setLabel(const QString &label)
{
    Q_D(QBarSet);
    if (!Plotara::assignIfChanged(d->label, label))
        return;
    emit update();
    emit labelChanged();
}

QColor QBarSet::color() const
{
    return d_func()->color;
}

void QBarSet::setColor(const QColor &color)
{
    Q_D(QBarSet);
    d->assignColor(d->color, color, &QBarSet::colorChanged);
}

QColor QBarSet::selectedColor() const
{
    return d_func()->selectedColor;
}

// Does not use assignColor() because it also sends updatedBars(), which the series relays.
void QBarSet::setSelectedColor(const QColor &color)
{
    Q_D(QBarSet);
    if (!Plotara::assignIfChanged(d->selectedColor, color))
        return;
    emit update();
    emit updatedBars();
    emit selectedColorChanged(color);
}

QColor QBarSet::borderColor() const
{
    return d_func()->borderColor;
}

void QBarSet::setBorderColor(const QColor &color)
{
    Q_D(QBarSet);
    d->assignColor(d->borderColor, color, &QBarSet::borderColorChanged);
}

QColor QBarSet::labelColor() const
{
    return d_func()->labelColor;
}

void QBarSet::setLabelColor(const QColor &color)
{
    Q_D(QBarSet);
    d->assignColor(d->labelColor, color, &QBarSet::labelColorChanged);
}

qreal QBarSet::borderWidth() const
{
    return d_func()->borderWidth;
}

void QBarSet::setBorderWidth(qreal width)
{
    Q_D(QBarSet);
    // Negative widths become 0 before the comparison, so asking for -2 while 0 is stored sends
    // nothing. The signal carries the stored width, not the requested one.
    if (!Plotara::assignIfChanged(d->borderWidth, qMax(width, qreal(0)), Plotara::Compare::Fuzzy))
        return;
    emit update();
    emit borderWidthChanged(d->borderWidth);
}

QVariantList QBarSet::values() const
{
    Q_D(const QBarSet);
    QVariantList list;
    list.reserve(d->values.size());
    for (qreal value : d->values)
        list.append(value);
    return list;
}

void QBarSet::setValues(const QVariantList &values)
{
    Q_D(QBarSet);
    const bool lengthDiffers = values.size() != d->values.size();
    if (lengthDiffers) {
        // Removal runs from the end, so the remaining indices stay valid and each value is
        // reported by its own signals.
        for (qsizetype i = d->values.size() - 1; i >= 0; --i)
            remove(i);
    }
    // With an unchanged length the values are replaced in place.
    const bool written = !values.isEmpty() && values.first().canConvert<QPointF>()
            ? d->setValuesFromPoints(values, !lengthDiffers)
            : d->setValuesFromNumbers(values, !lengthDiffers);
    emit update();
    if (lengthDiffers || written)
        emit valuesChanged();
}

void QBarSet::append(qreal value)
{
    Q_D(QBarSet);
    if (!isFiniteOrWarn(value))
        return;
    d->values.append(value);
    const qsizetype index = d->values.size() - 1;
    emit valueAdded(index, 1);
    emit valuesAdded(index, 1);
    emit countChanged();
    emit update();
}

// Values that are not finite are dropped one by one and the rest are kept. The signals report only
// what was stored: of three values with one NaN in the middle, they give a count of 2.
void QBarSet::append(const QList<qreal> &values)
{
    Q_D(QBarSet);
    const qsizetype first = d->values.size();
    d->values.reserve(first + values.size());
    for (qreal value : values) {
        if (isFiniteOrWarn(value))
            d->values.append(value);
    }
    const qsizetype stored = d->values.size() - first;
    emit valueAdded(first, stored);
    emit valuesAdded(first, stored);
    if (stored > 0)
        emit countChanged();
    emit update();
}

void QBarSet::insert(qsizetype index, qreal value)
{
    Q_D(QBarSet);
    if (!isFiniteOrWarn(value))
        return;
    // An index outside the list is clamped to its start or end.
    index = qBound(qsizetype(0), index, d->values.size());
    d->values.insert(index, value);
    emit valueAdded(index, 1);
    bool selectionMoved = false;
    if (!d->selectedBars.isEmpty()) {
        // A new set is built because raising an index in place could collide with one not yet
        // visited. Inserting at 2 turns the selection {1, 2, 4} into {1, 3, 5}.
        QSet<qsizetype> raised;
        raised.reserve(d->selectedBars.size());
        for (qsizetype selected : std::as_const(d->selectedBars)) {
            selectionMoved |= selected >= index;
            raised.insert(selected >= index ? selected + 1 : selected);
        }
        d->selectedBars = std::move(raised);
        emit update();
    }
    emit valuesAdded(index, 1);
    emit countChanged();
    if (selectionMoved)
        emit selectedBarsChanged(selectedBars());
}

void QBarSet::remove(qsizetype index, qsizetype count)
{
    Q_D(QBarSet);
    if (index < 0 || index >= d->values.size() || count < 1)
        return;
    // Limits the count to the values that exist from index on, which also keeps index + count
    // below from overflowing.
    count = qMin(count, d->values.size() - index);
    d->values.remove(index, count);
    bool selectionChanged = false;
    if (!d->selectedBars.isEmpty()) {
        // Selected bars before the range stay, those inside it are dropped and those after it move
        // down. Removing two values at 1 turns {0, 2, 4} into {0, 2}: 2 is dropped and 4 becomes
        // 2.
        QSet<qsizetype> kept;
        kept.reserve(d->selectedBars.size());
        for (qsizetype selected : std::as_const(d->selectedBars)) {
            if (selected < index) {
                kept.insert(selected);
            } else {
                selectionChanged = true;
                if (selected >= index + count)
                    kept.insert(selected - count);
            }
        }
        d->selectedBars = std::move(kept);
    }
    emit valueRemoved(index, count);
    if (selectionChanged)
        emit selectedBarsChanged(selectedBars());
    emit valuesRemoved(index, count);
    emit countChanged();
    emit update();
}

// The selection is left alone, since no index moves.
void QBarSet::replace(qsizetype index, qreal value)
{
    Q_D(QBarSet);
    if (!d->isValidIndex(index) || !isFiniteOrWarn(value))
        return;
    d->values[index] = value;
    emit valueChanged(index);
    emit update();
}

// An invalid index gives 0, which looks the same as a stored 0; compare with count() to tell them
// apart.
qreal QBarSet::at(qsizetype index) const
{
    Q_D(const QBarSet);
    return d->isValidIndex(index) ? d->values.at(index) : 0.0;
}

qsizetype QBarSet::count() const
{
    return d_func()->values.size();
}

qreal QBarSet::sum() const
{
    Q_D(const QBarSet);
    qreal total = 0;
    for (qreal value : d->values)
        total += value;
    return total;
}

// On an empty set remove() returns at once, so no signal is sent.
void QBarSet::clear()
{
    remove(0, count());
}

bool QBarSet::isBarSelected(qsizetype index) const
{
    return d_func()->selectedBars.contains(index);
}

void QBarSet::selectBar(qsizetype index)
{
    setBarSelected(index, true);
}

void QBarSet::deselectBar(qsizetype index)
{
    setBarSelected(index, false);
}

void QBarSet::setBarSelected(qsizetype index, bool selected)
{
    Q_D(QBarSet);
    d->finishSelection(d->setSelected(index, selected));
}

void QBarSet::selectAllBars()
{
    Q_D(QBarSet);
    bool changed = false;
    // The |= operator does not short-circuit, so setSelected() runs for every index.
    for (qsizetype index = 0; index < d->values.size(); ++index)
        changed |= d->setSelected(index, true);
    d->finishSelection(changed);
}

void QBarSet::deselectAllBars()
{
    Q_D(QBarSet);
    // Noted before clearing, because afterwards there is nothing left to tell whether a selection
    // existed.
    const bool changed = !d->selectedBars.isEmpty();
    d->selectedBars.clear();
    d->finishSelection(changed);
}

void QBarSet::selectBars(const QList<qsizetype> &indexes)
{
    Q_D(QBarSet);
    bool changed = false;
    for (qsizetype index : indexes)
        changed |= d->setSelected(index, true);
    d->finishSelection(changed);
}

void QBarSet::deselectBars(const QList<qsizetype> &indexes)
{
    Q_D(QBarSet);
    bool changed = false;
    for (qsizetype index : indexes)
        changed |= d->setSelected(index, false);
    d->finishSelection(changed);
}

// An index listed twice is toggled twice and ends as it began, but it still counts as a change.
void QBarSet::toggleSelection(const QList<qsizetype> &indexes)
{
    Q_D(QBarSet);
    bool changed = false;
    for (qsizetype index : indexes)
        changed |= d->setSelected(index, !d->selectedBars.contains(index));
    d->finishSelection(changed);
}

QList<qsizetype> QBarSet::selectedBars() const
{
    Q_D(const QBarSet);
    QList<qsizetype> indexes(d->selectedBars.cbegin(), d->selectedBars.cend());
    // A QSet has no defined order, so sorting gives callers and selectedBarsChanged() a stable
    // ascending list.
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

QBarSet &QBarSet::operator<<(qreal value)
{
    append(value);
    return *this;
}

// Returns a copy, so a value cannot be assigned through the brackets; invalid indices give 0 as in
// at().
qreal QBarSet::operator[](qsizetype index) const
{
    return at(index);
}
