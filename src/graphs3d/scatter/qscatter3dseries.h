/*
 * Declares the public side of a scatter series, whose state sits in the private class. Proxy,
 * selection, size and array are properties, so QML can bind to them and follow their notify
 * signals.
 */
#ifndef QSCATTER3DSERIES_H
#define QSCATTER3DSERIES_H

#include <qabstract3dseries.h>
#include <qscatterdataproxy.h>

class QScatter3DSeriesPrivate;

// A series of scatter items with their size and the selected item.
class Q_PLOTARA_EXPORT QScatter3DSeries : public QAbstract3DSeries
{
    Q_OBJECT
    QML_NAMED_ELEMENT(QScatter3DSeries)
    QML_UNCREATABLE("Trying to create uncreatable: QScatter3DSeries, use Scatter3DSeries instead.")
    QML_ADDED_IN_VERSION(6, 6)

    Q_PROPERTY(QScatterDataProxy *dataProxy READ dataProxy WRITE setDataProxy NOTIFY dataProxyChanged)
    Q_PROPERTY(qsizetype selectedItem READ selectedItem WRITE setSelectedItem NOTIFY selectedItemChanged)
    Q_PROPERTY(float itemSize READ itemSize WRITE setItemSize NOTIFY itemSizeChanged)
    Q_PROPERTY(QScatterDataArray dataArray READ dataArray WRITE setDataArray NOTIFY dataArrayChanged)

public:
    explicit QScatter3DSeries(QObject *parent = nullptr);
    // A null proxy is replaced by a newly created one.
    explicit QScatter3DSeries(QScatterDataProxy *dataProxy, QObject *parent = nullptr);
    ~QScatter3DSeries() override;

    QScatterDataProxy *dataProxy() const;
    void setDataProxy(QScatterDataProxy *proxy);

    qsizetype selectedItem() const;
    // Within a scatter graph, an index outside the array becomes -1, and selecting an item here
    // deselects those of the graph's other series.
    void setSelectedItem(qsizetype index);
    static qsizetype invalidSelectionIndex();

    float itemSize() const;
    void setItemSize(float size);

    // The items as they are; the graph reads them without a copy.
    const QScatterDataArray &dataArray() const;
    void setDataArray(const QScatterDataArray &newDataArray);
    // Emits nothing itself; the proxy's resetArray() calls it and then announces the reset.
    void clearArray();

Q_SIGNALS:
    void dataProxyChanged(QScatterDataProxy *proxy);
    void selectedItemChanged(qsizetype index);
    void itemSizeChanged(float size);
    // Carries a pointer to the series' own array, not to a copy. The proxy emits it too after
    // editing items.
    void dataArrayChanged(const QScatterDataArray *array);

private:
    Q_DECLARE_PRIVATE(QScatter3DSeries)
    Q_DISABLE_COPY_MOVE(QScatter3DSeries)
};

#endif // QSCATTER3DSERIES_H
