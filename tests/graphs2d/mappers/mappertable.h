#ifndef MAPPERTABLE_H
#define MAPPERTABLE_H

#include <QtCore/qlist.h>
#include <QtCore/qvariant.h>
#include <QtGui/qstandarditemmodel.h>

namespace MapperTest {

inline const Qt::Orientation Orientations[] = { Qt::Vertical, Qt::Horizontal };

// "vertical: name" or "horizontal: name", for data rows run in both
// orientations.
inline QByteArray rowName(Qt::Orientation orientation, const char *name)
{
    return QByteArray(orientation == Qt::Vertical ? "vertical: " : "horizontal: ") + name;
}

} // namespace MapperTest

// A QStandardItemModel seen the way a mapper of a given orientation sees it:
// items along positions (rows when vertical, columns when horizontal), each
// item's cells along sections. Tests write the same scenario once and run it
// in both orientations.
class MapperTable
{
public:
    using Item = QVariantList;

    MapperTable(Qt::Orientation orientation, const QList<Item> &items)
        : orientation(orientation)
    {
        for (qsizetype i = 0; i < items.size(); ++i)
            insert(int(i), items.at(i));
    }

    int size() const
    {
        return orientation == Qt::Vertical ? model.rowCount() : model.columnCount();
    }
    int sections() const
    {
        return orientation == Qt::Vertical ? model.columnCount() : model.rowCount();
    }
    QModelIndex cell(int position, int section) const
    {
        return orientation == Qt::Vertical ? model.index(position, section)
                                           : model.index(section, position);
    }
    QVariant at(int position, int section) const { return cell(position, section).data(); }
    void set(int position, int section, const QVariant &value)
    {
        model.setData(cell(position, section), value);
    }
    // Inserts an item with its cells at a position in one step, as a model
    // that inserts filled rows does; the sections grow as needed.
    void insert(int position, const Item &cells)
    {
        QList<QStandardItem *> row;
        for (const QVariant &value : cells) {
            row.append(new QStandardItem);
            row.last()->setData(value, Qt::EditRole);
        }
        if (orientation == Qt::Vertical)
            model.insertRow(position, row);
        else
            model.insertColumn(position, row);
    }
    void remove(int position, int number = 1)
    {
        if (orientation == Qt::Vertical)
            model.removeRows(position, number);
        else
            model.removeColumns(position, number);
    }
    void insertSections(int at, int number)
    {
        if (orientation == Qt::Vertical)
            model.insertColumns(at, number);
        else
            model.insertRows(at, number);
    }
    // The header of a section (the other orientation's header).
    Qt::Orientation headerOrientation() const
    {
        return orientation == Qt::Vertical ? Qt::Horizontal : Qt::Vertical;
    }
    QVariant header(int section) const
    {
        return model.headerData(section, headerOrientation());
    }
    void setHeader(int section, const QVariant &value)
    {
        model.setHeaderData(section, headerOrientation(), value);
    }
    // Every item with the cells of the given sections.
    QList<Item> items(const QList<int> &sectionList) const
    {
        QList<Item> all;
        for (int position = 0; position < size(); ++position) {
            Item item;
            for (int section : sectionList)
                item.append(at(position, section));
            all.append(item);
        }
        return all;
    }

    const Qt::Orientation orientation;
    QStandardItemModel model;
};

#endif // MAPPERTABLE_H
