/*
 * Maps pie slices to model cells in both directions. From the model, rebuild, cellsChanged,
 * insertItem and removeItem create, update or drop slices while applyingToSeries is set. From the
 * series, slicesAdded and slicesRemoved insert or remove model positions, and the two slice slots
 * write single cells, with applyingToModel set. The list of slices mirrors the order of the series
 * and is kept up by hand on both paths, because the series' own signals are ignored while the
 * mapper edits it.
 */
#include "qpiemodelmapper.h"
#include "qpiemodelmapper_p.h"

#include <qpieseries.h>
#include <qpieslice.h>

#include <QtCore/qscopedvaluerollback.h>

using Null = QModelMapperPrivate::Null;

QPieModelMapperPrivate::QPieModelMapperPrivate() = default;
QPieModelMapperPrivate::~QPieModelMapperPrivate() = default;

// The slice has no parent: the caller owns it until the series accepts it. Text that is no number
// gives the value 0.
QPieSlice *QPieModelMapperPrivate::createSlice(qsizetype item) const
{
    auto *slice = new QPieSlice;
    slice->setLabel(labelCell(item).data(Qt::DisplayRole).toString());
    slice->setValue(valueCell(item).data(Qt::DisplayRole).toDouble());
    return slice;
}

void QPieModelMapperPrivate::listenToSlice(QPieSlice *slice)
{
    Q_Q(QPieModelMapper);
    QObject::connect(slice, &QPieSlice::labelChanged, q, &QPieModelMapper::onSliceLabelChanged);
    QObject::connect(slice, &QPieSlice::valueChanged, q, &QPieModelMapper::onSliceValueChanged);
}

qsizetype QPieModelMapperPrivate::indexInSeries(QPieSlice *slice) const
{
    return slice && series ? series->slices().indexOf(slice) : -1;
}

void QPieModelMapperPrivate::listenToSeries(bool listen)
{
    Q_Q(QPieModelMapper);
    if (!series)
        return;
    if (!listen) {
        QObject::disconnect(series, nullptr, q, nullptr);
        // Slices are senders of their own, so dropping the series' connections alone would leave
        // their edits arriving.
        for (QPieSlice *slice : std::as_const(slices)) {
            if (slice)
                QObject::disconnect(slice, nullptr, q, nullptr);
        }
        return;
    }
    QObject::connect(series, &QPieSeries::added, q,
                     [this](const QList<QPieSlice *> &added) { slicesAdded(added); });
    QObject::connect(series, &QPieSeries::removed, q,
                     [this](const QList<QPieSlice *> &removed) { slicesRemoved(removed); });
    // Replacing takes the old slices out first (announced as removed); the
    // new ones then take their places in the model as added slices would.
    QObject::connect(series, &QPieSeries::replaced, q,
                     [this](const QList<QPieSlice *> &added) { slicesAdded(added); });
    // The pointer to the series turns null by itself; the list does not, and would keep entries of
    // a series that is gone.
    QObject::connect(series, &QObject::destroyed, q, [this] { slices.clear(); });
    for (QPieSlice *slice : std::as_const(slices)) {
        if (slice)
            listenToSlice(slice);
    }
}

// Without a model or a series nothing is touched, so the series keeps its slices when the model
// goes away. Otherwise it is emptied first and stays empty if item 0 has no cells.
void QPieModelMapperPrivate::rebuild()
{
    if (!isActive())
        return;
    QScopedValueRollback guard(applyingToSeries, true);
    series->clear();
    slices.clear();
    QList<QPieSlice *> created;
    // Stops at the first item without valid cells, which is the end of the model or of count.
    for (qsizetype item = 0; hasItemCells(item); ++item) {
        QPieSlice *slice = createSlice(item);
        listenToSlice(slice);
        created.append(slice);
    }
    if (created.isEmpty())
        return;
    if (!series->append(created)) {
        // A refused list still belongs to the mapper; deleting the slices also ends their
        // connections.
        qDeleteAll(created);
        return;
    }
    for (QPieSlice *slice : std::as_const(created))
        slices.append(slice);
}

// Only the part of the rectangle that meets a mapped section matters. With values in section 1 and
// labels in 3, a change of sections 0 to 1 sets values and leaves labels alone. A section of -1 is
// never met.
void QPieModelMapperPrivate::cellsChanged(const QModelIndex &topLeft,
                                          const QModelIndex &bottomRight)
{
    const int firstSection = sectionOf(topLeft);
    const int lastSection = sectionOf(bottomRight);
    const bool values = valuesSection >= firstSection && valuesSection <= lastSection;
    const bool labels = labelsSection >= firstSection && labelsSection <= lastSection;
    if (!values && !labels)
        return;
    for (int position = positionOf(topLeft); position <= positionOf(bottomRight); ++position) {
        if (!isMappedPosition(position))
            continue;
        const qsizetype item = position - first;
        QPieSlice *slice = series->at(item);
        if (!slice || !hasItemCells(item))
            continue;
        if (values)
            slice->setValue(valueCell(item).data(Qt::DisplayRole).toReal());
        if (labels)
            slice->setLabel(labelCell(item).data(Qt::DisplayRole).toString());
    }
}

qsizetype QPieModelMapperPrivate::itemCount() const
{
    return series->count();
}

// Runs with applyingToSeries set by insertItems or removeItems, so slicesAdded ignores the insert
// and the list has to be updated here.
bool QPieModelMapperPrivate::insertItem(qsizetype item)
{
    QPieSlice *slice = createSlice(item);
    // A slice the series does not take goes at once, not into the list.
    if (!series->insert(item, slice)) {
        delete slice;
        return false;
    }
    listenToSlice(slice);
    slices.insert(qBound(qsizetype(0), item, slices.size()), slice);
    return true;
}

// The slice leaves the list first, while its pointer is still good, whatever the series then does
// with it.
void QPieModelMapperPrivate::removeItem(qsizetype item)
{
    QPieSlice *slice = series->at(item);
    if (!slice)
        return;
    slices.removeOne(slice);
    series->remove(slice);
}

// Takes the added slices as one run that starts at the index of the first. The flag is held
// throughout, or the inserted positions would be mapped a second time as new slices.
void QPieModelMapperPrivate::slicesAdded(const QList<QPieSlice *> &added)
{
    if (applyingToSeries || !isActive() || added.isEmpty())
        return;
    const qsizetype at = indexInSeries(added.constFirst());
    if (at < 0)
        return;
    QScopedValueRollback guard(applyingToModel, true);
    // Comes before the writes because itemCell refuses items at or past count: with count 3 and
    // two slices appended, items 3 and 4 have cells only once count is 5.
    growCount(added.size());
    for (qsizetype k = 0; k < added.size(); ++k) {
        slices.insert(qBound(qsizetype(0), at + k, slices.size()), added.at(k));
        listenToSlice(added.at(k));
    }
    // Without new positions the writes below would land in cells that belong to other items.
    if (!insertPositions(first + int(at), int(added.size())))
        return;
    for (qsizetype k = 0; k < added.size(); ++k) {
        QPieSlice *slice = added.at(k);
        writeCell(valueCell(at + k), slice->value());
        writeCell(labelCell(at + k), slice->label());
    }
}

void QPieModelMapperPrivate::slicesRemoved(const QList<QPieSlice *> &removed)
{
    if (applyingToSeries || !isActive() || removed.isEmpty())
        return;
    // Looked up in the mapper's own list, which still holds slices the series has given up. With
    // first 2 and slices 1 and 2 removed, at is 1 and positions 3 and 4 leave the model.
    const qsizetype at = slices.indexOf(removed.constFirst());
    if (at < 0)
        return;
    QScopedValueRollback guard(applyingToModel, true);
    shrinkCount(removed.size());
    slices.remove(at, qMin(removed.size(), slices.size() - at));
    removePositions(first + int(at), int(removed.size()));
}

QPieModelMapper::QPieModelMapper(QObject *parent)
    : QObject(*new QPieModelMapperPrivate, parent)
{
}

QPieModelMapper::~QPieModelMapper() = default;

QPieSeries *QPieModelMapper::series() const
{
    return d_func()->series;
}

// Series and model can be set in either order: rebuild does nothing until both are present, so the
// later call fills the series.
void QPieModelMapper::setSeries(QPieSeries *series)
{
    Q_D(QPieModelMapper);
    d->assignSeries(d->series, series, &QPieModelMapper::seriesChanged, Null::Ignored);
}

QAbstractItemModel *QPieModelMapper::model() const
{
    return d_func()->model;
}

void QPieModelMapper::setModel(QAbstractItemModel *model)
{
    Q_D(QPieModelMapper);
    d->assignModel(model, &QPieModelMapper::modelChanged, Null::Ignored);
}

int QPieModelMapper::valuesSection() const
{
    return d_func()->valuesSection;
}

void QPieModelMapper::setValuesSection(int section)
{
    Q_D(QPieModelMapper);
    d->assignAndRebuild(d->valuesSection, d->noneIfNegative(section),
                        &QPieModelMapper::valuesSectionChanged);
}

int QPieModelMapper::labelsSection() const
{
    return d_func()->labelsSection;
}

void QPieModelMapper::setLabelsSection(int section)
{
    Q_D(QPieModelMapper);
    d->assignAndRebuild(d->labelsSection, d->noneIfNegative(section),
                        &QPieModelMapper::labelsSectionChanged);
}

int QPieModelMapper::first() const
{
    return d_func()->first;
}

void QPieModelMapper::setFirst(int first)
{
    Q_D(QPieModelMapper);
    d->assignAndRebuild(d->first, d->clampFirst(first), &QPieModelMapper::firstChanged);
}

int QPieModelMapper::count() const
{
    return d_func()->count;
}

// With first 2, a count of 4 maps positions 2 to 5, and 0 maps none.
void QPieModelMapper::setCount(int count)
{
    Q_D(QPieModelMapper);
    d->assignAndRebuild(d->count, d->noneIfNegative(count), &QPieModelMapper::countChanged);
}

Qt::Orientation QPieModelMapper::orientation() const
{
    return d_func()->orientation;
}

// The model's connections need no renewal, since the handlers compare each change with the
// orientation at the time it arrives.
void QPieModelMapper::setOrientation(Qt::Orientation orientation)
{
    Q_D(QPieModelMapper);
    d->assignAndRebuild(d->orientation, orientation, &QPieModelMapper::orientationChanged);
}

// Works only as the target of a signal: called directly, sender() is null and nothing is written.
// The index is looked up at each change because inserts and removals shift it; a slice outside the
// series gives -1, hence an invalid cell that writeCell skips.
void QPieModelMapper::onSliceLabelChanged()
{
    Q_D(QPieModelMapper);
    auto *slice = qobject_cast<QPieSlice *>(sender());
    if (slice && !d->applyingToSeries && d->isActive())
        d->writeCell(d->labelCell(d->indexInSeries(slice)), slice->label());
}

void QPieModelMapper::onSliceValueChanged()
{
    Q_D(QPieModelMapper);
    auto *slice = qobject_cast<QPieSlice *>(sender());
    // While the model is filling the slice, applyingToSeries is set and the value is not sent back
    // to the cell it came from.
    if (slice && !d->applyingToSeries && d->isActive())
        d->writeCell(d->valueCell(d->indexInSeries(slice)), slice->value());
}
