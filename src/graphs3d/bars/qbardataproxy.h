#ifndef QBARDATAPROXY_H
#define QBARDATAPROXY_H

#include <qabstractdataproxy.h>
#include <qbardataitem.h>

#include <QtCore/qpoint.h>
#include <QtCore/qstringlist.h>

class QBar3DSeries;
class QBarDataProxyPrivate;

// Edits the bar data of the series it belongs to and announces each edit.
// The data lives in the series; the proxy holds none of its own.
//
// Indices are checked: a row or column outside the array, a negative start
// or count, changes nothing, and reading outside it gives an empty row or a
// default item.
class Q_PLOTARA_EXPORT QBarDataProxy : public QAbstractDataProxy
{
    Q_OBJECT
    QML_NAMED_ELEMENT(BarDataProxy)
    QML_UNCREATABLE("")
    QML_ADDED_IN_VERSION(6, 6)

    Q_PROPERTY(qsizetype rowCount READ rowCount NOTIFY rowCountChanged)
    Q_PROPERTY(qsizetype colCount READ colCount NOTIFY colCountChanged)
    Q_PROPERTY(QBar3DSeries *series READ series NOTIFY seriesChanged)

public:
    explicit QBarDataProxy(QObject *parent = nullptr);
    ~QBarDataProxy() override;

    QBar3DSeries *series() const;
    qsizetype rowCount() const;
    qsizetype colCount() const;

    // Empty rows for a row index outside the array, a default item outside it.
    const QBarDataRow &rowAt(qsizetype rowIndex) const;
    const QBarDataItem &itemAt(qsizetype rowIndex, qsizetype columnIndex) const;
    const QBarDataItem &itemAt(QPoint position) const;

    void resetArray();
    void resetArray(QBarDataArray newArray);
    void resetArray(QBarDataArray newArray, QStringList rowLabels, QStringList columnLabels);

    void setRow(qsizetype rowIndex, QBarDataRow row);
    void setRow(qsizetype rowIndex, QBarDataRow row, QString label);
    void setRows(qsizetype rowIndex, QBarDataArray rows);
    void setRows(qsizetype rowIndex, QBarDataArray rows, QStringList labels);

    void setItem(qsizetype rowIndex, qsizetype columnIndex, QBarDataItem item);
    void setItem(QPoint position, QBarDataItem item);

    // Return the index of the (first) new row, -1 when nothing was added.
    qsizetype addRow(QBarDataRow row);
    qsizetype addRow(QBarDataRow row, QString label);
    qsizetype addRows(QBarDataArray rows);
    qsizetype addRows(QBarDataArray rows, QStringList labels);

    void insertRow(qsizetype rowIndex, QBarDataRow row);
    void insertRow(qsizetype rowIndex, QBarDataRow row, QString label);
    void insertRows(qsizetype rowIndex, QBarDataArray rows);
    void insertRows(qsizetype rowIndex, QBarDataArray rows, QStringList labels);

    void removeRows(qsizetype rowIndex, qsizetype removeCount, bool removeLabels = true);

Q_SIGNALS:
    void arrayReset();
    void rowsAdded(qsizetype startIndex, qsizetype count);
    void rowsChanged(qsizetype startIndex, qsizetype count);
    void rowsRemoved(qsizetype startIndex, qsizetype count);
    void rowsInserted(qsizetype startIndex, qsizetype count);
    void itemChanged(qsizetype rowIndex, qsizetype columnIndex);
    void rowCountChanged(qsizetype count);
    void colCountChanged(qsizetype count);
    void seriesChanged(QBar3DSeries *series);

protected:
    QBarDataProxy(QBarDataProxyPrivate &d, QObject *parent = nullptr);

private:
    Q_DECLARE_PRIVATE(QBarDataProxy)
    Q_DISABLE_COPY_MOVE(QBarDataProxy)
};

#endif // QBARDATAPROXY_H
