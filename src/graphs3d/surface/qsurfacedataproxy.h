#ifndef QSURFACEDATAPROXY_H
#define QSURFACEDATAPROXY_H

#include <qabstractdataproxy.h>
#include <qsurfacedataitem.h>

#include <QtCore/qpoint.h>

class QSurface3DSeries;
class QSurfaceDataProxyPrivate;

// Edits the grid of the surface series it belongs to and announces each
// edit. The grid lives in the series.
//
// The grid stays regular: rows whose length differs from the column count
// are refused with a warning. Indices are checked: an index outside the
// grid, a negative start or count, changes nothing, and reading outside it
// gives a default item.
class Q_PLOTARA_EXPORT QSurfaceDataProxy : public QAbstractDataProxy
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SurfaceDataProxy)
    QML_UNCREATABLE("")
    QML_ADDED_IN_VERSION(6, 6)

    Q_PROPERTY(qsizetype rowCount READ rowCount NOTIFY rowCountChanged)
    Q_PROPERTY(qsizetype columnCount READ columnCount NOTIFY columnCountChanged)
    Q_PROPERTY(QSurface3DSeries *series READ series NOTIFY seriesChanged)

public:
    explicit QSurfaceDataProxy(QObject *parent = nullptr);
    ~QSurfaceDataProxy() override;

    QSurface3DSeries *series() const;
    qsizetype rowCount() const;
    qsizetype columnCount() const;

    const QSurfaceDataItem &itemAt(qsizetype rowIndex, qsizetype columnIndex) const;
    // x is the row, y the column.
    const QSurfaceDataItem &itemAt(QPoint position) const;

    void resetArray();
    void resetArray(QSurfaceDataArray newArray);

    void setRow(qsizetype rowIndex, QSurfaceDataRow row);
    void setRows(qsizetype rowIndex, QSurfaceDataArray rows);

    void setItem(qsizetype rowIndex, qsizetype columnIndex, QSurfaceDataItem item);
    // x is the row, y the column.
    void setItem(QPoint position, QSurfaceDataItem item);

    // Return the index of the (first) new row, -1 when nothing was added.
    qsizetype addRow(QSurfaceDataRow row);
    qsizetype addRows(QSurfaceDataArray rows);

    void insertRow(qsizetype rowIndex, QSurfaceDataRow row);
    void insertRows(qsizetype rowIndex, QSurfaceDataArray rows);

    void removeRows(qsizetype rowIndex, qsizetype removeCount);

Q_SIGNALS:
    void arrayReset();
    void rowsAdded(qsizetype startIndex, qsizetype count);
    void rowsChanged(qsizetype startIndex, qsizetype count);
    void rowsRemoved(qsizetype startIndex, qsizetype count);
    void rowsInserted(qsizetype startIndex, qsizetype count);
    void itemChanged(qsizetype rowIndex, qsizetype columnIndex);
    void rowCountChanged(qsizetype count);
    void columnCountChanged(qsizetype count);
    void seriesChanged(QSurface3DSeries *series);

protected:
    QSurfaceDataProxy(QSurfaceDataProxyPrivate &d, QObject *parent = nullptr);

private:
    Q_DECLARE_PRIVATE(QSurfaceDataProxy)
    Q_DISABLE_COPY_MOVE(QSurfaceDataProxy)
};

#endif // QSURFACEDATAPROXY_H
