/*
 * Keeps a bar series and a block of an item model in step, in both directions. A section between
 * firstBarSetSection and lastBarSetSection stands for one bar set, its header for the label and
 * its cells, counted from first, for the values. Model changes are applied to the sets in place or
 * by rebuild(), which reads everything afresh; changes to the series or its sets are written back
 * to the model. The list sets ties the two sides together by index, and handlers on the series
 * side return early while applyingToSeries is set, so the mapper's own edits do not echo.
 */
#include "qbarmodelmapper.h"
#include "qbarmodelmapper_p.h"

#include <qbarseries.h>
#include <qbarset.h>

#include <QtCore/qscopedvaluerollback.h>

using Null = QModelMapperPrivate::Null;

QBarModelMapperPrivate::QBarModelMapperPrivate() = default;
QBarModelMapperPrivate::~QBarModelMapperPrivate() = default;

qreal QBarModelMapperPrivate::valueAt(int section, qsizetype item) const
{
    // toReal() gives 0 for data that cannot be converted to a number, so such a cell becomes a bar
    // of value 0.
    return barCell(section, item).data(Qt::DisplayRole).toReal();
}

QString QBarModelMapperPrivate::headerLabel(int section) const
{
    return model->headerData(section, headerOrientation(), Qt::DisplayRole).toString();
}

int QBarModelMapperPrivate::sectionOfSet(QBarSet *set) const
{
    // Null is sorted out before the search because sets holds guarded pointers: the entry of a
    // deleted set reads as null and would match. Otherwise the index gives the section, so with
    // firstBarSetSection 2 the set at index 1 belongs to section 3.
    const qsizetype index = set ? sets.indexOf(set) : -1;
    return index < 0 ? -1 : firstBarSetSection + int(index);
}

void QBarModelMapperPrivate::listenToSet(QBarSet *set)
{
    Q_Q(QBarModelMapper);
    QObject::connect(set, &QBarSet::valuesAdded, q, &QBarModelMapper::onValuesAdded);
    // The lambda captures the set, so it does not depend on sender(). Passing q as context ties
    // the connection to the mapper and lets the disconnect calls that name q remove it.
    QObject::connect(set, &QBarSet::valuesRemoved, q, [this, set](qsizetype index, qsizetype removed) {
        valuesRemoved(set, index, removed);
    });
    QObject::connect(set, &QBarSet::valueChanged, q, &QBarModelMapper::onBarValueChanged);
    QObject::connect(set, &QBarSet::labelChanged, q, &QBarModelMapper::onBarLabelChanged);
}

void QBarModelMapperPrivate::listenToSeries(bool listen)
{
    Q_Q(QBarModelMapper);
    if (!series)
        return;
    if (!listen) {
        // Removes the lambda connections too, since q is their context object.
        QObject::disconnect(series, nullptr, q, nullptr);
        for (QBarSet *set : std::as_const(sets)) {
            if (set)
                QObject::disconnect(set, nullptr, q, nullptr);
        }
        return;
    }
    QObject::connect(series, &QBarSeries::barsetsAdded, q,
                     [this](const QList<QBarSet *> &added) { setsAdded(added); });
    QObject::connect(series, &QBarSeries::barsetsRemoved, q,
                     [this](const QList<QBarSet *> &removed) { setsRemoved(removed); });
    // Entries left behind would stand for sections of a series that no longer exists.
    QObject::connect(series, &QObject::destroyed, q, [this] { sets.clear(); });
    for (QBarSet *set : std::as_const(sets)) {
        if (set)
            listenToSet(set);
    }
}

void QBarModelMapperPrivate::retireSets()
{
    Q_Q(QBarModelMapper);
    // Walks the series' own list rather than sets, so sets the mapper has not tracked yet, such as
    // those just reported to setsAdded(), are retired as well.
    const QList<QBarSet *> current = series->barSets();
    QList<QBarSet *> owned;
    for (QBarSet *set : current) {
        QObject::disconnect(set, nullptr, q, nullptr);
        // Held by the mapper until deleted, so the series only lets it go.
        if (set->parent() == series) {
            set->setParent(q);
            owned.append(set);
        }
    }
    series->clear();
    sets.clear();
    // Deletion waits for the event loop because a set may still be in use further up the call
    // stack. Sets with a parent other than the series are not deleted here.
    for (QBarSet *set : std::as_const(owned))
        set->deleteLater();
}

void QBarModelMapperPrivate::rebuild()
{
    if (!isActive())
        return;
    // Clearing and refilling the series must not count as user edits: without the guard,
    // setsRemoved() would take sections out of the model and setsAdded() would start another
    // rebuild.
    QScopedValueRollback guard(applyingToSeries, true);
    retireSets();
    QList<QBarSet *> created;
    // The counter is wider than int so that stepping past a lastBarSetSection at the top of the
    // int range cannot overflow. The loop stops at the first section without a valid first cell:
    // sections 1 to 5 on a model that ends at section 3 give three sets.
    for (qint64 section = firstBarSetSection; section <= lastBarSetSection; ++section) {
        if (!barCell(int(section), 0).isValid())
            break;
        auto *set = new QBarSet(headerLabel(int(section)));
        QList<qreal> values;
        // The number of values follows from where barCell() stops returning valid cells.
        for (qsizetype item = 0; barCell(int(section), item).isValid(); ++item)
            values.append(valueAt(int(section), item));
        set->append(values);
        listenToSet(set);
        created.append(set);
    }
    if (created.isEmpty())
        return;
    series->append(created);
    // Same order as in the series, so index k means section firstBarSetSection + k in both lists.
    // cellsChanged() and headerChanged() look sets up in the series and rely on this.
    for (QBarSet *set : std::as_const(created))
        sets.append(set);
}

void QBarModelMapperPrivate::cellsChanged(const QModelIndex &topLeft,
                                          const QModelIndex &bottomRight)
{
    // Only the overlap of the changed block with the mapped sections is visited: with sections 1
    // to 3 mapped and a change over 0 to 2, sections 1 and 2 remain, which are sets 0 and 1.
    const int firstSection = qMax(sectionOf(topLeft), firstBarSetSection);
    const int lastSection = qMin(sectionOf(bottomRight), lastBarSetSection);
    for (int section = firstSection; section <= lastSection; ++section) {
        QBarSet *set = series->at(section - firstBarSetSection);
        if (!set)
            continue;
        for (int position = positionOf(topLeft); position <= positionOf(bottomRight);
             ++position) {
            if (!isMappedPosition(position))
                continue;
            // A set shorter than the mapping has no value to replace there.
            const qsizetype item = position - first;
            if (item < set->count() && barCell(section, item).isValid())
                set->replace(item, valueAt(section, item));
        }
    }
}

void QBarModelMapperPrivate::headerChanged(Qt::Orientation changed, int firstSection,
                                           int lastSection)
{
    // Headers that run along the mapping's orientation do not name sets.
    if (changed == orientation)
        return;
    for (int section = qMax(firstSection, firstBarSetSection);
         section <= qMin(lastSection, lastBarSetSection); ++section) {
        if (QBarSet *set = series->at(section - firstBarSetSection))
            set->setLabel(headerLabel(section));
    }
}

void QBarModelMapperPrivate::positionsInserted(int start, int end)
{
    // Without sets there is nothing to insert into: the first values in the
    // mapped range bring the sets.
    if (itemCount() == 0 && std::none_of(sets.cbegin(), sets.cend(),
                                         [](const QPointer<QBarSet> &set) { return set; })) {
        rebuild();
        return;
    }
    insertItems(start, end);
}

void QBarModelMapperPrivate::positionsRemoved(int start, int end)
{
    removeItems(start, end);
    // Sets left without values go, as a fresh fill would have none.
    if (itemCount() == 0)
        rebuild();
}

qsizetype QBarModelMapperPrivate::itemCount() const
{
    // The first set still alive answers for all, which holds as long as the sets are kept equally
    // long.
    for (QBarSet *set : sets) {
        if (set)
            return set->count();
    }
    return 0;
}

bool QBarModelMapperPrivate::insertItem(qsizetype item)
{
    bool inserted = false;
    for (qsizetype k = 0; k < sets.size(); ++k) {
        QBarSet *set = sets.at(k);
        const int section = firstBarSetSection + int(k);
        if (!set || !barCell(section, item).isValid())
            continue;
        // A set shorter than item takes the value at its end, since an index beyond count() would
        // be out of range: item 5 goes to index 3 of a set with three values.
        set->insert(qMin(item, set->count()), valueAt(section, item));
        inserted = true;
    }
    return inserted;
}

void QBarModelMapperPrivate::removeItem(qsizetype item)
{
    for (QBarSet *set : std::as_const(sets)) {
        if (set && item < set->count())
            set->remove(item);
    }
}

void QBarModelMapperPrivate::setsAdded(const QList<QBarSet *> &added)
{
    // The test of applyingToSeries keeps the append in rebuild() from coming back here.
    if (applyingToSeries || !isActive() || added.isEmpty())
        return;
    // Only the first set is looked up; the others are taken to follow it directly in the series.
    const qsizetype at = series->barSets().indexOf(added.constFirst());
    if (at < 0)
        return;
    {
        QScopedValueRollback guard(applyingToModel, true);
        qsizetype longest = 0;
        for (const QBarSet *set : added)
            longest = qMax(longest, set->count());
        // A count of -1 sets no limit, so only a fixed count has to grow to make room for the
        // longest added set.
        if (count != -1 && count < longest)
            count = int(longest);
        // The mapped range grows with the series, so that the rebuild at the end reads the added
        // sets back as well.
        lastBarSetSection += int(added.size());
        const int size = modelSize();
        // Adds the positions the longest set lacks. With first 1, size 4 and five values, three
        // positions are there and two are inserted at 4. A model that ends before first works too:
        // first 6, size 4 and two values give -2 available, so four are inserted and the size
        // becomes 8.
        if (qint64(size) - first < longest)
            insertPositions(size, int(longest - (qint64(size) - first)));
        const int firstSection = firstBarSetSection + int(at);
        // Sections from this point on move back, matching the place of the added sets in the
        // series: sets added at index 1 with firstBarSetSection 1 start at section 2.
        insertSections(firstSection, int(added.size()));
        for (qsizetype k = 0; k < added.size(); ++k) {
            const QBarSet *set = added.at(k);
            const int section = firstSection + int(k);
            model->setHeaderData(section, headerOrientation(), set->label(), Qt::EditRole);
            for (qsizetype item = 0; item < set->count(); ++item)
                writeCell(barCell(section, item), set->at(item));
        }
    }
    // The series' sets are replaced by sets read from the model; the added
    // ones are deleted only after this signal has reached everyone.
    rebuild();
}

void QBarModelMapperPrivate::setsRemoved(const QList<QBarSet *> &removed)
{
    if (applyingToSeries || !isActive() || removed.isEmpty())
        return;
    // sets still lists the removed ones at this point, so their old index gives the sections to
    // take out. As in setsAdded(), they are taken to be neighbours.
    const qsizetype at = sets.indexOf(removed.constFirst());
    if (at < 0)
        return;
    QScopedValueRollback guard(applyingToModel, true);
    lastBarSetSection -= int(removed.size());
    // The length is capped so that the removal stays within the list.
    sets.remove(at, qMin(removed.size(), sets.size() - at));
    removeSections(firstBarSetSection + int(at), int(removed.size()));
}

void QBarModelMapperPrivate::valuesAdded(QBarSet *set, qsizetype index, qsizetype added)
{
    // A null set gives -1 as well, so a failed cast of the sender ends here.
    const int section = sectionOfSet(set);
    if (applyingToSeries || !isActive() || section < 0)
        return;
    QScopedValueRollback modelGuard(applyingToModel, true);
    growCount(added);
    // Without the new positions the cells hold other values, which must not be overwritten.
    if (!insertPositions(first + int(index), int(added)))
        return;
    for (qsizetype item = index; item < index + added; ++item)
        writeCell(barCell(section, item), set->at(item));
    // The other sets take the new cells of their sections, so that every
    // set still holds one value per mapped position.
    QScopedValueRollback seriesGuard(applyingToSeries, true);
    // An insert that is announced would reach onValuesAdded() for the other set; with
    // applyingToSeries set it is ignored there instead of inserting the same positions into the
    // model again.
    for (qsizetype k = 0; k < sets.size(); ++k) {
        QBarSet *other = sets.at(k);
        if (!other || other == set)
            continue;
        for (qsizetype item = index; item < index + added; ++item) {
            const int otherSection = firstBarSetSection + int(k);
            if (barCell(otherSection, item).isValid())
                other->insert(qMin(item, other->count()), valueAt(otherSection, item));
        }
    }
}

void QBarModelMapperPrivate::valuesRemoved(QBarSet *set, qsizetype index, qsizetype removed)
{
    if (applyingToSeries || !isActive() || sectionOfSet(set) < 0)
        return;
    QScopedValueRollback modelGuard(applyingToModel, true);
    shrinkCount(removed);
    // Values are counted from first: with first 2, removing two values at index 3 takes out
    // positions 5 and 6.
    removePositions(first + int(index), int(removed));
    // The other sets lose the values of the removed positions.
    QScopedValueRollback seriesGuard(applyingToSeries, true);
    for (QBarSet *other : std::as_const(sets)) {
        if (other && other != set)
            other->remove(index, removed);
    }
}

void QBarModelMapperPrivate::writeLabel(QBarSet *set)
{
    // Covers both a null set and one that is not mapped, so callers need not test for either.
    const int section = sectionOfSet(set);
    if (section < 0)
        return;
    QScopedValueRollback guard(applyingToModel, true);
    model->setHeaderData(section, headerOrientation(), set->label(), Qt::EditRole);
}

QBarModelMapper::QBarModelMapper(QObject *parent)
    : QObject(*new QBarModelMapperPrivate, parent)
{
}

QBarModelMapper::~QBarModelMapper() = default;

QBarSeries *QBarModelMapper::series() const
{
    return d_func()->series;
}

void QBarModelMapper::setSeries(QBarSeries *series)
{
    Q_D(QBarModelMapper);
    d->assignSeries(d->series, series, &QBarModelMapper::seriesChanged, Null::Taken);
}

QAbstractItemModel *QBarModelMapper::model() const
{
    return d_func()->model;
}

void QBarModelMapper::setModel(QAbstractItemModel *model)
{
    Q_D(QBarModelMapper);
    d->assignModel(model, &QBarModelMapper::modelChanged, Null::Taken);
}

int QBarModelMapper::firstBarSetSection() const
{
    return d_func()->firstBarSetSection;
}

void QBarModelMapper::setFirstBarSetSection(int section)
{
    Q_D(QBarModelMapper);
    d->assignAndRebuild(d->firstBarSetSection, d->noneIfNegative(section),
                        &QBarModelMapper::firstBarSetSectionChanged);
}

int QBarModelMapper::lastBarSetSection() const
{
    return d_func()->lastBarSetSection;
}

void QBarModelMapper::setLastBarSetSection(int section)
{
    Q_D(QBarModelMapper);
    d->assignAndRebuild(d->lastBarSetSection, d->noneIfNegative(section),
                        &QBarModelMapper::lastBarSetSectionChanged);
}

int QBarModelMapper::first() const
{
    return d_func()->first;
}

void QBarModelMapper::setFirst(int first)
{
    Q_D(QBarModelMapper);
    d->assignAndRebuild(d->first, d->clampFirst(first), &QBarModelMapper::firstChanged);
}

int QBarModelMapper::count() const
{
    return d_func()->count;
}

void QBarModelMapper::setCount(int count)
{
    Q_D(QBarModelMapper);
    d->assignAndRebuild(d->count, d->noneIfNegative(count), &QBarModelMapper::countChanged);
}

Qt::Orientation QBarModelMapper::orientation() const
{
    return d_func()->orientation;
}

void QBarModelMapper::setOrientation(Qt::Orientation orientation)
{
    Q_D(QBarModelMapper);
    d->assignAndRebuild(d->orientation, orientation, &QBarModelMapper::orientationChanged);
}

void QBarModelMapper::onValuesAdded(qsizetype index, qsizetype count)
{
    Q_D(QBarModelMapper);
    // sender() is only set during a signal delivery. On a direct call the cast gives null, which
    // valuesAdded() turns away.
    if (!d->applyingToSeries)
        d->valuesAdded(qobject_cast<QBarSet *>(sender()), index, count);
}

void QBarModelMapper::onBarLabelChanged()
{
    Q_D(QBarModelMapper);
    if (!d->applyingToSeries && d->isActive())
        d->writeLabel(qobject_cast<QBarSet *>(sender()));
}

void QBarModelMapper::onBarValueChanged(qsizetype index)
{
    Q_D(QBarModelMapper);
    auto *set = qobject_cast<QBarSet *>(sender());
    // The null test belongs here because set is dereferenced in the call itself, whereas
    // onBarLabelChanged() can leave it to writeLabel().
    if (set && !d->applyingToSeries && d->isActive())
        d->writeCell(d->barCell(d->sectionOfSet(set), index), set->at(index));
}
