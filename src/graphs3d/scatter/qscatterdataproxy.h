#ifndef QSCATTERDATAPROXY_H
#define QSCATTERDATAPROXY_H

#include <qabstractdataproxy.h>
#include <qscatterdataitem.h>

class QScatter3DSeries;
class QScatterDataProxyPrivate;

// Edits the items of the scatter series it belongs to and announces each
// edit. The items live in the series.
//
// Indices are checked: an index outside the array, a negative start or
// count, changes nothing, and reading outside it gives a default item.
class Q_PLOTARA_EXPORT QScatterDataProxy : public QAbstractDataProxy
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScatterDataProxy)
    QML_UNCREATABLE("")
    QML_ADDED_IN_VERSION(6, 6)

    Q_PROPERTY(qsizetype itemCount READ itemCount NOTIFY itemCountChanged)
    Q_PROPERTY(QScatter3DSeries *series READ series NOTIFY seriesChanged)

public:
    explicit QScatterDataProxy(QObject *parent = nullptr);
    ~QScatterDataProxy() override;

    QScatter3DSeries *series() const;
    qsizetype itemCount() const;
    const QScatterDataItem &itemAt(qsizetype index) const;

    void resetArray();
    void resetArray(QScatterDataArray newArray);

    void setItem(qsizetype index, QScatterDataItem item);
    void setItems(qsizetype index, QScatterDataArray items);

    // Return the index of the (first) new item: -1 (addItem) or 0 (addItems)
    // when there is no series.
    qsizetype addItem(QScatterDataItem item);
    qsizetype addItems(QScatterDataArray items);

    void insertItem(qsizetype index, QScatterDataItem item);
    void insertItems(qsizetype index, QScatterDataArray items);

    void removeItems(qsizetype index, qsizetype removeCount);

Q_SIGNALS:
    void arrayReset();
    void itemsAdded(qsizetype startIndex, qsizetype count);
    void itemsChanged(qsizetype startIndex, qsizetype count);
    void itemsRemoved(qsizetype startIndex, qsizetype count);
    void itemsInserted(qsizetype startIndex, qsizetype count);
    void itemCountChanged(qsizetype count);
    void seriesChanged(QScatter3DSeries *series);

protected:
    QScatterDataProxy(QScatterDataProxyPrivate &d, QObject *parent = nullptr);

private:
    Q_DECLARE_PRIVATE(QScatterDataProxy)
    Q_DISABLE_COPY_MOVE(QScatterDataProxy)
};

#endif // QSCATTERDATAPROXY_H
