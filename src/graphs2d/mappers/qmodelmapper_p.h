#ifndef QMODELMAPPER_P_H
#define QMODELMAPPER_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>

#include <QtCore/private/qobject_p.h>
#include <QtCore/qabstractitemmodel.h>
#include <QtCore/qpointer.h>
#include <limits>

// What the three item-model mappers share: the model and how items lie in it
// (orientation, first, count), the two guards against feedback, the model's
// signals and the partial insert and remove of items that follow the model's
// position changes. Each mapper adds its series and says what an item is.
//
// An item (a point, a slice, the values of all bar sets at one index) is one
// position of the model: a row when the mapper is vertical, a column when it
// is horizontal. The sections (columns or rows) say which cell of an item
// holds what.
class Q_PLOTARA_PRIVATE_EXPORT QModelMapperPrivate : public QObjectPrivate
{
public:
    QModelMapperPrivate();
    ~QModelMapperPrivate() override;

    // Stores the model and follows its signals, or stops following the old
    // one first. Does not rebuild.
    void listenToModel(QAbstractItemModel *newModel);
    // The property rules: first is never negative; count and the sections
    // take -1 for any negative value.
    static int clampFirst(int value) { return qMax(value, 0); }
    static int noneIfNegative(int value) { return value < 0 ? -1 : value; }
    // Stores a property, rebuilds and emits: every assignment does all three,
    // also for the value already stored.
    template <typename Mapper, typename T>
    void assignAndRebuild(T &field, T value, void (Mapper::*changed)())
    {
        field = value;
        rebuild();
        emit (static_cast<Mapper *>(q_ptr)->*changed)();
    }

    // setModel and setSeries: stop listening to the old object, store the
    // new one, rebuild, listen to it and emit. The XY and pie mappers ignore
    // a null model or series (the old series is kept, but no longer heard);
    // the bar mapper takes it.
    enum class Null { Ignored, Taken };
    template <typename Mapper>
    void assignModel(QAbstractItemModel *newModel, void (Mapper::*changed)(), Null null)
    {
        if (!newModel && null == Null::Ignored)
            return;
        listenToModel(newModel);
        rebuild();
        emit (static_cast<Mapper *>(q_ptr)->*changed)();
    }
    template <typename Mapper, typename Series>
    void assignSeries(QPointer<Series> &field, Series *newSeries, void (Mapper::*changed)(),
                      Null null)
    {
        listenToSeries(false);
        if (!newSeries && null == Null::Ignored)
            return;
        field = newSeries;
        rebuild();
        listenToSeries(true);
        emit (static_cast<Mapper *>(q_ptr)->*changed)();
    }

    bool isActive() const { return model && hasSeries(); }
    // Positions of the model (rows or columns of the root).
    int modelSize() const;
    // The cell at a position and section, invalid outside the model.
    QModelIndex cellAt(qint64 position, int section) const;
    // The cell of item i in a section: invalid for a negative i or when i
    // lies past count.
    QModelIndex itemCell(qint64 item, int section) const
    {
        if (item < 0 || (count != -1 && item >= count))
            return QModelIndex();
        return cellAt(qint64(first) + item, section);
    }
    // The section and the position of a cell.
    int sectionOf(const QModelIndex &cell) const
    {
        return orientation == Qt::Vertical ? cell.column() : cell.row();
    }
    int positionOf(const QModelIndex &cell) const
    {
        return orientation == Qt::Vertical ? cell.row() : cell.column();
    }
    // Whether a position holds a mapped item (at or after first, before
    // first + count).
    bool isMappedPosition(int position) const
    {
        return position >= first && (count == -1 || qint64(position) < qint64(first) + count);
    }
    // Structure edits of the model in positions; true when the model did it.
    bool insertPositions(int at, int number);
    bool removePositions(int at, int number);
    void insertSections(int at, int number);
    void removeSections(int at, int number);
    // Writes a cell (EditRole) with the model's signals ignored; nothing for
    // an invalid cell.
    void writeCell(const QModelIndex &cell, const QVariant &value);
    // count follows items added to or taken from the series (-1 stays -1).
    void growCount(qsizetype number)
    {
        if (count != -1)
            count = int(qMin<qint64>(qint64(count) + number, std::numeric_limits<int>::max()));
    }
    void shrinkCount(qsizetype number)
    {
        if (count != -1)
            count = int(qMax<qint64>(qint64(count) - number, -1));
    }

    QPointer<QAbstractItemModel> model;
    int first = 0;
    int count = -1;
    Qt::Orientation orientation = Qt::Vertical;
    // Set while the mapper changes the series: the series handlers ignore
    // what the series announces.
    bool applyingToSeries = false;
    // Set while the mapper writes the model: the model handlers ignore what
    // the model announces.
    bool applyingToModel = false;

protected:
    virtual bool hasSeries() const = 0;
    // Starts or stops hearing the series' edits (nothing without a series).
    virtual void listenToSeries(bool listen) = 0;
    // Fills the series from the model anew.
    virtual void rebuild() = 0;
    // The model's cells in a rectangle of the root changed.
    virtual void cellsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight) = 0;
    virtual void headerChanged(Qt::Orientation, int, int) { }
    // Whether sections inserted or removed from start on move the mapped
    // sections.
    virtual bool sectionsMoveFrom(int start) const = 0;

    // Positions were inserted or removed: by default the items follow
    // partially (see below).
    virtual void positionsInserted(int start, int end) { insertItems(start, end); }
    virtual void positionsRemoved(int start, int end) { removeItems(start, end); }

    // Items of the series as the partial insert and remove see them.
    virtual qsizetype itemCount() const = 0;
    // Whether the cells of item i are all valid.
    virtual bool hasItemCells(qsizetype item) const = 0;
    // Inserts item i, read from its cells, into the series at index i; false
    // when the series refused it.
    virtual bool insertItem(qsizetype item) = 0;
    // Takes item i out of the series, by its index.
    virtual void removeItem(qsizetype item) = 0;

    // Positions start ... end were inserted into the model: the items that
    // now lie in the mapped positions are inserted, and with a count the
    // items pushed past it leave the end of the series.
    void insertItems(int start, int end);
    // Positions start ... end left the model: their items leave the series,
    // and with a count the series is filled up again from the positions that
    // move into the mapped range.
    void removeItems(int start, int end);

private:
    // Rows (Qt::Vertical) or columns of a parent were inserted or removed.
    void structureChanged(const QModelIndex &parent, Qt::Orientation changed, bool inserted,
                          int start, int end);
    void modelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void modelHeaderDataChanged(Qt::Orientation changed, int firstSection, int lastSection);
    void modelRebuild();
};

#endif // QMODELMAPPER_P_H
