/*
 * Keeps an ordered list of bar sets with the layout and label settings of their bars, and passes
 * changes inside a set on as signals of the series. A set that joins is put in the list, wired up
 * by attach() and parented by adopt(); one that leaves goes through release(), and dispose() then
 * deletes it if the series owned it. The QObject parent is the only record of that ownership. List
 * edits check their input first, change the list, and then send the specific signal, the property
 * notifications and update(). The JavaScript forms at the end only sort out their arguments and
 * call the typed forms.
 */
#include "qbarseries.h"
#include "qbarseries_p.h"

#include <qbarset.h>

#include <plotarajsarguments_p.h>

#include <QtCore/qset.h>

QBarSeriesPrivate::QBarSeriesPrivate() = default;
QBarSeriesPrivate::~QBarSeriesPrivate() = default;

// The set has to be in the list before this call, because restructuredBars() goes out at the end
// and a receiver may read the list at once. The value relays add the set to the index, since an
// index alone does not tell the receiver whose bar it is. The series is the context of the
// lambdas, so they are disconnected when it is destroyed.
void QBarSeriesPrivate::attach(QBarSet *set)
{
    Q_Q(QBarSeries);
    QObject::connect(set, &QBarSet::updatedBars, q, &QBarSeries::updatedBars);
    QObject::connect(set, &QBarSet::valueChanged, q, [q, set](qsizetype index) {
        emit q->setValueChanged(index, set);
        emit q->update();
    });
    QObject::connect(set, &QBarSet::valueAdded, q, [q, set](qsizetype index, qsizetype count) {
        emit q->setValueAdded(index, count, set);
        emit q->update();
    });
    QObject::connect(set, &QBarSet::valueRemoved, q, [q, set](qsizetype index, qsizetype count) {
        emit q->setValueRemoved(index, count, set);
        emit q->update();
    });
    QObject::connect(set, &QBarSet::selectedBarsChanged, q, &QBarSeries::updatedBars);
    // A set can be deleted from outside while it is listed; without this hook the list would keep
    // a dangling pointer.
    QObject::connect(set, &QObject::destroyed, q, [this, set] { forgetSet(set); });
    emit q->restructuredBars();
}

void QBarSeriesPrivate::detach(QBarSet *set)
{
    Q_Q(QBarSeries);
    // The null signal and null slot match every connection from this set to the series, so the
    // update() relay from adopt() and the destroyed() hook go too. Connections from the set to
    // other objects stay.
    QObject::disconnect(set, nullptr, q, nullptr);
    emit q->restructuredBars();
}

// Separate from attach(), so that appending a list can wire up the whole batch before it changes
// any parent. It runs once per joining: a second connect would relay each update() twice.
void QBarSeriesPrivate::adopt(QBarSet *set)
{
    Q_Q(QBarSeries);
    set->setParent(q);
    QObject::connect(set, &QBarSet::update, q, &QAbstractSeries::update);
}

bool QBarSeriesPrivate::release(QBarSet *set)
{
    Q_Q(QBarSeries);
    detach(set);
    // Read before the parent is cleared, because clearing it erases the ownership mark that the
    // caller needs for dispose().
    const bool owned = set->parent() == q;
    if (owned)
        set->setParent(nullptr);
    return owned;
}

void QBarSeriesPrivate::dispose(QBarSet *set, bool owned)
{
    // A set that was given another parent after it joined belongs there.
    if (owned)
        delete set;
}

void QBarSeriesPrivate::forgetSet(const QBarSet *set)
{
    // Only the address is compared: the set is being destroyed.
    Q_Q(QBarSeries);
    const qsizetype index = sets.indexOf(set);
    if (index < 0)
        return;
    // The list shrinks before the signals go out, so a receiver that reads barSets() or count() no
    // longer finds the dying set. Unlike remove(), this path does not send barsetsRemoved().
    sets.removeAt(index);
    emit q->restructuredBars();
    emit q->countChanged();
    emit q->barSetsChanged();
    emit q->update();
}

// Callers run this before they touch the list, so one bad entry rejects the whole call and leaves
// the series as it was. For example {a, b, a} fails at its third entry, while an empty list
// passes.
bool QBarSeriesPrivate::acceptsSets(const QList<QBarSet *> &candidates, bool allowMembers) const
{
    QSet<QBarSet *> seen;
    seen.reserve(candidates.size());
    for (QBarSet *set : candidates) {
        if (!set || seen.contains(set) || (!allowMembers && sets.contains(set)))
            return false;
        seen.insert(set);
    }
    return true;
}

QBarSeries::QBarSeries(QObject *parent)
    : QAbstractSeries(*new QBarSeriesPrivate, parent)
{
}

// Disconnecting first keeps a set's destroyed() signal from reaching forgetSet() while the series
// is torn down. Clearing the list only drops pointers and deletes nothing.
QBarSeries::~QBarSeries()
{
    Q_D(QBarSeries);
    // The sets that are our children go with us; the others only leave.
    for (QBarSet *set : std::as_const(d->sets))
        disconnect(set, nullptr, this, nullptr);
    d->sets.clear();
}

QAbstractSeries::SeriesType QBarSeries::type() const
{
    return SeriesType::Bar;
}

QList<QColor> QBarSeries::seriesColors() const
{
    return d_func()->seriesColors;
}

void QBarSeries::setSeriesColors(const QList<QColor> &colors)
{
    Q_D(QBarSeries);
    d->assign(d->seriesColors, colors, &QBarSeries::seriesColorsChanged);
}

QList<QColor> QBarSeries::borderColors() const
{
    return d_func()->borderColors;
}

void QBarSeries::setBorderColors(const QList<QColor> &colors)
{
    Q_D(QBarSeries);
    d->assign(d->borderColors, colors, &QBarSeries::borderColorsChanged);
}

QBarSeries::BarsType QBarSeries::barsType() const
{
    return d_func()->barsType;
}

void QBarSeries::setBarsType(BarsType type)
{
    Q_D(QBarSeries);
    d->assign(d->barsType, type, &QBarSeries::barsTypeChanged);
}

qreal QBarSeries::barWidth() const
{
    return d_func()->barWidth;
}

void QBarSeries::setBarWidth(qreal width)
{
    Q_D(QBarSeries);
    // This test is exact and uses the unclamped request. With 1 stored, a request for 1.5 passes
    // it, clamps to 1 and stores nothing, so barWidthChanged() is sent without update(). With 0.5
    // stored, the same request stores 1 and sends both.
    if (width == d->barWidth)
        return;
    // The notification follows every differing request, also one that
    // clamps to the stored value.
    if (Plotara::assignIfChanged(d->barWidth, qBound(qreal(0), width, qreal(1)),
                                 Plotara::Compare::Fuzzy)) {
        emit update();
    }
    emit barWidthChanged();
}

bool QBarSeries::labelsVisible() const
{
    return d_func()->labelsVisible;
}

void QBarSeries::setLabelsVisible(bool visible)
{
    Q_D(QBarSeries);
    d->assign(d->labelsVisible, visible, &QBarSeries::labelsVisibleChanged);
}

QString QBarSeries::labelsFormat() const
{
    return d_func()->labelsFormat;
}

void QBarSeries::setLabelsFormat(const QString &format)
{
    Q_D(QBarSeries);
    d->assign(d->labelsFormat, format, &QBarSeries::labelsFormatChanged);
}

QBarSeries::LabelsPosition QBarSeries::labelsPosition() const
{
    return d_func()->labelsPosition;
}

void QBarSeries::setLabelsPosition(LabelsPosition position)
{
    Q_D(QBarSeries);
    d->assign(d->labelsPosition, position, &QBarSeries::labelsPositionChanged);
}

qreal QBarSeries::labelsMargin() const
{
    return d_func()->labelsMargin;
}

void QBarSeries::setLabelsMargin(qreal margin)
{
    Q_D(QBarSeries);
    d->assign(d->labelsMargin, margin, &QBarSeries::labelsMarginChanged);
}

qreal QBarSeries::labelsAngle() const
{
    return d_func()->labelsAngle;
}

// The angle is stored as given, without wrapping it into a range.
void QBarSeries::setLabelsAngle(qreal angle)
{
    Q_D(QBarSeries);
    d->assign(d->labelsAngle, angle, &QBarSeries::labelsAngleChanged);
}

int QBarSeries::labelsPrecision() const
{
    return d_func()->labelsPrecision;
}

void QBarSeries::setLabelsPrecision(int precision)
{
    Q_D(QBarSeries);
    d->assign(d->labelsPrecision, precision, &QBarSeries::labelsPrecisionChanged);
}

// The field is a QPointer, so this returns null once the component has been destroyed elsewhere.
QQmlComponent *QBarSeries::barDelegate() const
{
    return d_func()->barDelegate;
}

void QBarSeries::setBarDelegate(QQmlComponent *delegate)
{
    Q_D(QBarSeries);
    d->assign(d->barDelegate, delegate, &QBarSeries::barDelegateChanged);
}

QList<QBarSet *> QBarSeries::barSets() const
{
    return d_func()->sets;
}

bool QBarSeries::append(QBarSet *set)
{
    Q_D(QBarSeries);
    if (!set || d->sets.contains(set))
        return false;
    d->sets.append(set);
    d->attach(set);
    d->adopt(set);
    emit barsetsAdded({ set });
    emit countChanged();
    emit barSetsChanged();
    emit update();
    return true;
}

bool QBarSeries::take(QBarSet *set)
{
    Q_D(QBarSeries);
    // The set leaves the list before release(), whose restructuredBars() would otherwise show it
    // as still present. A set with a parent other than the series keeps that parent.
    if (!d->sets.removeOne(set))
        return false;
    // The caller holds the set from now on.
    d->release(set);
    emit barsetsRemoved({ set });
    emit countChanged();
    emit barSetsChanged();
    emit update();
    return true;
}

qsizetype QBarSeries::count() const
{
    return d_func()->sets.size();
}

bool QBarSeries::append(const QList<QBarSet *> &sets)
{
    Q_D(QBarSeries);
    if (!d->acceptsSets(sets, false))
        return false;
    for (QBarSet *set : sets) {
        d->sets.append(set);
        d->attach(set);
    }
    // attach() has sent this signal once per set, while later sets of the batch were still missing
    // from the list. This one reports the finished list.
    emit restructuredBars();
    for (QBarSet *set : sets)
        d->adopt(set);
    emit barsetsAdded(sets);
    emit countChanged();
    emit barSetsChanged();
    emit update();
    return true;
}

bool QBarSeries::remove(QBarSet *set)
{
    Q_D(QBarSeries);
    if (!d->sets.removeOne(set))
        return false;
    const bool owned = d->release(set);
    emit barsetsRemoved({ set });
    emit countChanged();
    emit barSetsChanged();
    emit update();
    // Deletion comes last, so that directly connected receivers of barsetsRemoved() can still use
    // the pointer.
    d->dispose(set, owned);
    return true;
}

bool QBarSeries::insert(qsizetype index, QBarSet *set)
{
    Q_D(QBarSeries);
    if (!set || d->sets.contains(set))
        return false;
    // An index outside the list is clamped: with three sets, -4 inserts at the front and 10 at the
    // end.
    d->sets.insert(qBound(qsizetype(0), index, d->sets.size()), set);
    d->attach(set);
    // Owned like an appended set, so that removing it may delete it.
    d->adopt(set);
    emit barsetsAdded({ set });
    emit countChanged();
    emit barSetsChanged();
    emit update();
    return true;
}

void QBarSeries::clear()
{
    Q_D(QBarSeries);
    if (d->sets.isEmpty())
        return;
    // The list is emptied in one step, so receivers of the signals below see a count of 0 from the
    // first one on.
    const QList<QBarSet *> removed = std::exchange(d->sets, {});
    // Ownership is noted per set because release() clears the parent, while deletion has to wait
    // until barsetsRemoved() has been sent.
    QList<bool> owned;
    owned.reserve(removed.size());
    for (QBarSet *set : removed)
        owned.append(d->release(set));
    emit barsetsRemoved(removed);
    emit countChanged();
    emit barSetsChanged();
    for (qsizetype i = 0; i < removed.size(); ++i)
        d->dispose(removed.at(i), owned.at(i));
    emit update();
}

// A negative index means the first set; an index past the last one, a null set or a set that is
// already listed changes nothing. The new set takes over the old slot, so the other sets keep
// their positions and countChanged() is not sent.
void QBarSeries::replace(qsizetype index, QBarSet *set)
{
    Q_D(QBarSeries);
    index = qMax(index, qsizetype(0));
    if (!set || index >= d->sets.size() || d->sets.contains(set))
        return;
    QBarSet *old = d->sets.at(index);
    const bool owned = d->release(old);
    d->sets[index] = set;
    d->attach(set);
    d->adopt(set);
    // The old set may be gone after this, and barsetsReplaced() names only the new one.
    d->dispose(old, owned);
    emit barsetsReplaced({ set });
    emit barSetsChanged();
    emit update();
}

// Returns null for an index outside the list.
QBarSet *QBarSeries::at(qsizetype index)
{
    return d_func()->sets.value(index);
}

// Returns -1 for a set that is not in the list.
int QBarSeries::find(QBarSet *set) const
{
    return int(d_func()->sets.indexOf(set));
}

// The range must fit completely, otherwise nothing is removed: with five sets, index 3 and count 3
// fail because only two sets are left from there.
void QBarSeries::removeMultiple(qsizetype index, qsizetype count)
{
    Q_D(QBarSeries);
    // Written so that no sum of a huge index and count can overflow.
    if (index < 0 || count < 0 || index > d->sets.size() || count > d->sets.size() - index)
        return;
    // The index stays the same because the following sets move down by one after each removal. The
    // signals of remove() are sent for each set.
    for (qsizetype i = 0; i < count; ++i)
        remove(d->sets.at(index));
}

bool QBarSeries::remove(qsizetype index)
{
    Q_D(QBarSeries);
    if (index < 0 || index >= d->sets.size())
        return false;
    return remove(d->sets.at(index));
}

bool QBarSeries::replace(QBarSet *oldValue, QBarSet *newValue)
{
    Q_D(QBarSeries);
    if (!oldValue || !newValue || oldValue == newValue || d->sets.contains(newValue))
        return false;
    const qsizetype index = d->sets.indexOf(oldValue);
    if (index < 0)
        return false;
    replace(index, newValue);
    return true;
}

// Going from {a, b} to {b, c} releases a and deletes it if owned, leaves b with its connections
// untouched, and attaches and adopts c. The count stays 2, so countChanged() is not sent. An empty
// list is accepted and empties the series.
bool QBarSeries::replace(const QList<QBarSet *> &sets)
{
    Q_D(QBarSeries);
    if (!d->acceptsSets(sets, true))
        return false;
    const qsizetype previousCount = d->sets.size();
    // A set in both lists stays; the others leave and go away.
    const QList<QBarSet *> previous = std::exchange(d->sets, sets);
    for (QBarSet *set : previous) {
        if (sets.contains(set))
            continue;
        d->dispose(set, d->release(set));
    }
    for (QBarSet *set : sets) {
        if (previous.contains(set))
            continue;
        d->attach(set);
        d->adopt(set);
    }
    emit barsetsReplaced(sets);
    if (sets.size() != previousCount)
        emit countChanged();
    emit barSetsChanged();
    emit update();
    return true;
}

void QBarSeries::selectAll()
{
    Q_D(QBarSeries);
    // The loop runs over a copy, so a slot that adds or removes sets in response to a selection
    // signal does not change the list being iterated.
    const QList<QBarSet *> sets = d->sets;
    for (QBarSet *set : sets)
        set->selectAllBars();
}

void QBarSeries::deselectAll()
{
    Q_D(QBarSeries);
    const QList<QBarSet *> sets = d->sets;
    for (QBarSet *set : sets)
        set->deselectAllBars();
}

void QBarSeries::componentComplete()
{
    // Sets declared in QML are the series' BarSet children, in order.
    const QObjectList declared = children();
    // append() refuses sets that are already listed, so a child that was added before completion
    // does not appear twice.
    for (QObject *child : declared) {
        if (auto *set = qobject_cast<QBarSet *>(child))
            append(set);
    }
    QAbstractSeries::componentComplete();
}

bool QBarSeries::append(const QJSValue &setOrSets)
{
    // The same name is passed twice on purpose: the parameter types of the helper select a
    // different overload for each argument.
    return Plotara::callWithObjectOrList<QBarSet>(this, setOrSets, &QBarSeries::append,
                                                  &QBarSeries::append);
}

bool QBarSeries::remove(const QJSValue &setOrIndex)
{
    return Plotara::callWithIndexOrObject<QBarSet>(this, setOrIndex, &QBarSeries::remove,
                                                   &QBarSeries::remove);
}

bool QBarSeries::replace(const QJSValue &indexOrSet, const QJSValue &set)
{
    auto *newSet = Plotara::objectArgument<QBarSet>(set);
    if (const std::optional<qsizetype> index = Plotara::indexArgument(indexOrSet)) {
        replace(*index, newSet);
        // The index form returns nothing, so success is read back from the list, with the same
        // clamping of negative indices. The result is also true if the set was already at that
        // index.
        return newSet && at(qMax(*index, qsizetype(0))) == newSet;
    }
    return replace(Plotara::objectArgument<QBarSet>(indexOrSet), newSet);
}
