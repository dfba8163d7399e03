#ifndef GALLERYTABLEMODEL_H
#define GALLERYTABLEMODEL_H

#include <QtCore/qabstractitemmodel.h>
#include <QtCore/qlist.h>
#include <QtCore/qstringlist.h>
#include <QtCore/qvariant.h>

// A small editable table for the gallery's pages: QML fills it with rows,
// names its columns and edits it cell by cell or row by row, as a program's
// own model would be edited.
class GalleryTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList columnNames READ columnNames WRITE setColumnNames NOTIFY columnNamesChanged)
    Q_PROPERTY(QVariantList rows READ rows WRITE setRows NOTIFY rowsChanged)

public:
    using QAbstractTableModel::QAbstractTableModel;

    QStringList columnNames() const { return m_columnNames; }
    void setColumnNames(const QStringList &names);
    QVariantList rows() const;
    void setRows(const QVariantList &rows);

    Q_INVOKABLE QVariant cell(int row, int column) const;
    Q_INVOKABLE void setCell(int row, int column, const QVariant &value);
    Q_INVOKABLE void appendRow(const QVariantList &cells);
    Q_INVOKABLE void removeFirstRow();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void columnNamesChanged();
    void rowsChanged();

private:
    QStringList m_columnNames;
    QList<QVariantList> m_rows;
    int m_columns = 0;
};

#endif // GALLERYTABLEMODEL_H
