/*
 * Keeps the table as a list of rows that may differ in length, with a column count taken from the
 * longest row passed to setRows. Cell access by row and column goes through data and setData, so
 * the same index checks serve QML and views. Structural changes sit between the begin and end
 * calls that attached views and proxies rely on.
 */
#include "gallerytablemodel.h"

void GalleryTableModel::setColumnNames(const QStringList &names)
{
    if (names == m_columnNames)
        return;
    m_columnNames = names;
    // The last section is kept at 0 or more, as an empty list of names would otherwise give -1.
    emit headerDataChanged(Qt::Horizontal, 0, qMax(int(names.size()) - 1, 0));
    emit columnNamesChanged();
}

QVariantList GalleryTableModel::rows() const
{
    QVariantList rows;
    for (const QVariantList &row : m_rows)
        rows.append(QVariant(row));
    return rows;
}

void GalleryTableModel::setRows(const QVariantList &rows)
{
    beginResetModel();
    m_rows.clear();
    m_columns = 0;
    for (const QVariant &row : rows) {
        m_rows.append(row.toList());
        // Rows of 2, 4 and 3 cells make a table of 4 columns; the short ones read as empty at the
        // end.
        m_columns = qMax(m_columns, int(m_rows.last().size()));
    }
    endResetModel();
    emit rowsChanged();
}

QVariant GalleryTableModel::cell(int row, int column) const
{
    // Outside the table index() returns an invalid index, which data answers with an empty
    // QVariant.
    return data(index(row, column));
}

void GalleryTableModel::setCell(int row, int column, const QVariant &value)
{
    setData(index(row, column), value);
}

void GalleryTableModel::appendRow(const QVariantList &cells)
{
    const int row = int(m_rows.size());
    beginInsertRows(QModelIndex(), row, row);
    m_rows.append(cells);
    endInsertRows();
}

void GalleryTableModel::removeFirstRow()
{
    if (m_rows.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, 0);
    m_rows.removeFirst();
    endRemoveRows();
}

int GalleryTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int GalleryTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant GalleryTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)
        || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return QVariant();
    }
    // value() rather than at(), because the row may be shorter than the column count.
    return m_rows.at(index.row()).value(index.column());
}

bool GalleryTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::EditRole)
        return false;
    QVariantList &row = m_rows[index.row()];
    // Writing column 3 of a row with 2 cells grows it to 4 and leaves cell 2 an empty QVariant.
    if (row.size() <= index.column())
        row.resize(index.column() + 1);
    row[index.column()] = value;
    // Both roles are named because data returns the same value for either.
    emit dataChanged(index, index, { Qt::DisplayRole, Qt::EditRole });
    return true;
}

QVariant GalleryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return m_columnNames.value(section);
    return section + 1;
}

Qt::ItemFlags GalleryTableModel::flags(const QModelIndex &index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}
