/*
 * Carries changes of an item model into a mapped series and gives the mappers the helpers to edit
 * that model. Signals connected in listenToModel end in the virtual hooks: inserted or removed
 * positions move single items, while shifted sections, moves, sorting and resets rebuild the
 * series. Two flags keep the directions apart: applyingToModel silences the handlers here,
 * applyingToSeries those of the series.
 */
#include "qmodelmapper_p.h"

#include <QtCore/qscopedvaluerollback.h>

#include <limits>

QModelMapperPrivate::QModelMapperPrivate() = default;
QModelMapperPrivate::~QModelMapperPrivate() = default;

// The mapper is the receiver of every connection, so one disconnect drops them together and
// setting the same model again does not double them.
void QModelMapperPrivate::listenToModel(QAbstractItemModel *newModel)
{
    QObject *q = q_ptr;
    if (model)
        QObject::disconnect(model, nullptr, q, nullptr);
    model = newModel;
    if (!newModel)
        return;
    using Model = QAbstractItemModel;
    QObject::connect(newModel, &Model::dataChanged, q,
                     [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                         modelDataChanged(topLeft, bottomRight);
                     });
    QObject::connect(newModel, &Model::headerDataChanged, q,
                     [this](Qt::Orientation changed, int firstSection, int lastSection) {
                         modelHeaderDataChanged(changed, firstSection, lastSection);
                     });
    const auto follow = [this, newModel, q](auto signal, Qt::Orientation changed, bool inserted) {
        QObject::connect(newModel, signal, q,
                         [this, changed, inserted](const QModelIndex &parent, int start, int end) {
                             structureChanged(parent, changed, inserted, start, end);
                         });
    };
    follow(&Model::rowsInserted, Qt::Vertical, true);
    follow(&Model::rowsRemoved, Qt::Vertical, false);
    follow(&Model::columnsInserted, Qt::Horizontal, true);
    follow(&Model::columnsRemoved, Qt::Horizontal, false);
    // Moves, a new layout (sorting) and a reset can put any item anywhere.
    const auto rebuildAll = [this] { modelRebuild(); };
    QObject::connect(newModel, &Model::modelReset, q, rebuildAll);
    QObject::connect(newModel, &Model::layoutChanged, q, rebuildAll);
    QObject::connect(newModel, &Model::rowsMoved, q, rebuildAll);
    QObject::connect(newModel, &Model::columnsMoved, q, rebuildAll);
}

int QModelMapperPrivate::modelSize() const
{
    if (!model)
        return 0;
    return orientation == Qt::Vertical ? model->rowCount() : model->columnCount();
}

// The position is 64 bits wide because first plus an item index can pass the int range; such a
// position gives an invalid cell, not a wrapped number.
QModelIndex QModelMapperPrivate::cellAt(qint64 position, int section) const
{
    if (!model || position < 0 || position > std::numeric_limits<int>::max() || section < 0)
        return QModelIndex();
    return orientation == Qt::Vertical ? model->index(int(position), section)
                                       : model->index(section, int(position));
}

// The caller must have a model and hold applyingToModel, or the new positions would come back as
// new items of the series.
bool QModelMapperPrivate::insertPositions(int at, int number)
{
    return orientation == Qt::Vertical ? model->insertRows(at, number)
                                       : model->insertColumns(at, number);
}

bool QModelMapperPrivate::removePositions(int at, int number)
{
    return orientation == Qt::Vertical ? model->removeRows(at, number)
                                       : model->removeColumns(at, number);
}

void QModelMapperPrivate::writeCell(const QModelIndex &cell, const QVariant &value)
{
    if (!cell.isValid())
        return;
    // The rollback restores the former value, not false, so a caller that holds the flag for a
    // longer edit still holds it after this write.
    QScopedValueRollback guard(applyingToModel, true);
    model->setData(cell, value, Qt::EditRole);
}

void QModelMapperPrivate::insertSections(int at, int number)
{
    if (orientation == Qt::Vertical)
        model->insertColumns(at, number);
    else
        model->insertRows(at, number);
}

void QModelMapperPrivate::removeSections(int at, int number)
{
    if (orientation == Qt::Vertical)
        model->removeColumns(at, number);
    else
        model->removeRows(at, number);
}

void QModelMapperPrivate::structureChanged(const QModelIndex &parent, Qt::Orientation changed,
                                           bool inserted, int start, int end)
{
    // Only the root's rows and columns are mapped; a tree's children are not.
    if (applyingToModel || !isActive() || parent.isValid())
        return;
    // Rows are positions of a vertical mapper and sections of a horizontal
    // one, columns the other way round.
    if (changed == orientation) {
        if (inserted)
            positionsInserted(start, end);
        else
            positionsRemoved(start, end);
    } else if (sectionsMoveFrom(start)) {
        // With bar sets in sections 1 to 3, an insert at 2 rebuilds; one at 4 moves no mapped
        // cell.
        rebuild();
    }
}

void QModelMapperPrivate::modelDataChanged(const QModelIndex &topLeft,
                                           const QModelIndex &bottomRight)
{
    if (applyingToModel || !isActive() || !topLeft.isValid() || !bottomRight.isValid()
        || topLeft.parent().isValid()) {
        return;
    }
    // New values make the series side emit its change signals; the flag keeps its handlers from
    // writing them back into the model.
    QScopedValueRollback guard(applyingToSeries, true);
    cellsChanged(topLeft, bottomRight);
}

void QModelMapperPrivate::modelHeaderDataChanged(Qt::Orientation changed, int firstSection,
                                                 int lastSection)
{
    if (applyingToModel || !isActive())
        return;
    QScopedValueRollback guard(applyingToSeries, true);
    headerChanged(changed, firstSection, lastSection);
}

void QModelMapperPrivate::modelRebuild()
{
    if (!applyingToModel)
        rebuild();
}

// The model already holds the new positions. With first 2, count 3 and two rows inserted at 3,
// from is 3 and last is 4: items 1 and 2 are inserted, the series grows from 3 to 5, and items 4
// and 3 leave again.
void QModelMapperPrivate::insertItems(int start, int end)
{
    if (count != -1 && qint64(start) >= qint64(first) + count)
        return;
    QScopedValueRollback guard(applyingToSeries, true);
    qint64 inserted = qint64(end) - start + 1;
    if (count != -1)
        inserted = qMin<qint64>(inserted, count);
    // An insert ahead of first also shifts the range: one row inserted at 0 with first 2 makes the
    // row now at 2 the new item 0.
    const qint64 from = qMax(start, first);
    const qint64 last = qMin<qint64>(from + inserted - 1, modelSize() - 1);
    for (qint64 position = from; position <= last; ++position) {
        const qsizetype item = position - first;
        if (hasItemCells(item))
            insertItem(item);
    }
    if (count == -1)
        return;
    // Items pushed past count leave from the end, by position.
    for (qsizetype items = itemCount(); items > count; --items)
        removeItem(items - 1);
}

// The positions are already gone, so the items are found by arithmetic. With first 2, count 3 and
// row 3 removed from eight rows, item 1 leaves and two remain; room is 7 - 2 - 2 = 3, added is
// min(3, 1) = 1, and item 2 is read from position 4.
void QModelMapperPrivate::removeItems(int start, int end)
{
    if (count != -1 && qint64(start) >= qint64(first) + count)
        return;
    QScopedValueRollback guard(applyingToSeries, true);
    const qsizetype items = itemCount();
    const qint64 removed = qMin<qint64>(qint64(end) - start + 1, items);
    const qint64 from = qMax(start, first);
    const qint64 last = qMin<qint64>(from + removed - 1, qint64(first) + items - 1);
    // Backwards, so that the indices of the items still to be removed do not shift.
    for (qint64 position = last; position >= from; --position)
        removeItem(position - first);
    if (count == -1)
        return;
    // Positions that moved into the mapped range fill the series up again.
    const qsizetype remaining = itemCount();
    // Negative when the model now ends before the mapped range does; the loop then adds nothing.
    const qint64 room = qint64(modelSize()) - first - remaining;
    const qint64 added = qMin<qint64>(room, count - remaining);
    for (qsizetype item = remaining; item < remaining + added; ++item) {
        if (hasItemCells(item))
            insertItem(item);
    }
}
