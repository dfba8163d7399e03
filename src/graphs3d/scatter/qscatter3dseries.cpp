/*
 * Keeps the items, item size and selection of a scatter series and wires the series to its graph.
 * The array lives in the private class, where the proxy edits it in place; the proxy's signals
 * then reach the graph over the connections made in connectGraphAndProxy(). A selection goes the
 * other way: the public setter hands it to a scatter graph, which calls the private setter back to
 * store and announce it.
 */
#include "qscatter3dseries.h"
#include "qscatter3dseries_p.h"
#include "qscatterdataproxy_p.h"

#include <qquickgraphsscatter.h>

QScatter3DSeriesPrivate::QScatter3DSeriesPrivate()
    : QAbstract3DSeriesPrivate(QAbstract3DSeries::SeriesType::Scatter)
{
    itemLabelFormat = QStringLiteral("@xLabel, @yLabel, @zLabel");
    mesh = QAbstract3DSeries::Mesh::Sphere;
}

QScatter3DSeriesPrivate::~QScatter3DSeriesPrivate() = default;

// The graph member still names the old graph here, so this has to run before that member is
// replaced. A null newGraph only disconnects.
void QScatter3DSeriesPrivate::connectGraphAndProxy(QQuickGraphsItem *newGraph)
{
    Q_Q(QScatter3DSeries);
    auto *proxy = static_cast<QScatterDataProxy *>(dataProxy);
    if (graph) {
        // Drops every connection from the proxy to the old graph, lambdas included, because they
        // were made with the graph as their context. Left in place, they would keep the old graph
        // following the edits, or deliver each edit twice after connecting to the same graph
        // again.
        if (proxy)
            QObject::disconnect(proxy, nullptr, graph, nullptr);
        QObject::disconnect(q, &QScatter3DSeries::dataProxyChanged, graph, nullptr);
    }
    if (!newGraph || !proxy)
        return;
    // A scatter graph follows each kind of edit; any other graph only takes
    // the data again.
    if (auto *scatter = qobject_cast<QQuickGraphsScatter *>(newGraph)) {
        QObject::connect(proxy, &QScatterDataProxy::arrayReset, scatter,
                         &QQuickGraphsScatter::handleArrayReset);
        QObject::connect(proxy, &QScatterDataProxy::itemsAdded, scatter,
                         &QQuickGraphsScatter::handleItemsAdded);
        QObject::connect(proxy, &QScatterDataProxy::itemsChanged, scatter,
                         &QQuickGraphsScatter::handleItemsChanged);
        QObject::connect(proxy, &QScatterDataProxy::itemsRemoved, scatter,
                         &QQuickGraphsScatter::handleItemsRemoved);
        QObject::connect(proxy, &QScatterDataProxy::itemsInserted, scatter,
                         &QQuickGraphsScatter::handleItemsInserted);
        QObject::connect(q, &QScatter3DSeries::dataProxyChanged, scatter,
                         &QQuickGraphsScatter::handleArrayReset);
        return;
    }
    // The lambda holds a bare pointer. Passing newGraph as the context below ends these
    // connections when the graph is destroyed.
    const auto dirty = [newGraph] { newGraph->markDataDirty(); };
    QObject::connect(proxy, &QScatterDataProxy::arrayReset, newGraph, dirty);
    QObject::connect(proxy, &QScatterDataProxy::itemsAdded, newGraph, dirty);
    QObject::connect(proxy, &QScatterDataProxy::itemsChanged, newGraph, dirty);
    QObject::connect(proxy, &QScatterDataProxy::itemsRemoved, newGraph, dirty);
    QObject::connect(proxy, &QScatterDataProxy::itemsInserted, newGraph, dirty);
    QObject::connect(q, &QScatter3DSeries::dataProxyChanged, newGraph, dirty);
}

void QScatter3DSeriesPrivate::composeItemLabel()
{
    // Replacing or clearing the array leaves selectedItem as it was, so the index is tested
    // against the current size: index 5 with 3 items left gives an empty label.
    if (selectedItem < 0 || selectedItem >= dataArray.size()) {
        itemLabel.clear();
        return;
    }
    itemLabel = composePositionLabel(dataArray.at(selectedItem).position());
}

void QScatter3DSeriesPrivate::setSelectedItem(qsizetype index)
{
    Q_Q(QScatter3DSeries);
    // The index is not range-checked here. Returning on an unchanged index also ends the loop when
    // a handler of selectedItemChanged sets the same index again.
    if (index == selectedItem)
        return;
    markItemLabelDirty();
    selectedItem = index;
    emit q->selectedItemChanged(index);
}

QScatter3DSeries::QScatter3DSeries(QObject *parent)
    : QScatter3DSeries(nullptr, parent)
{ }

QScatter3DSeries::QScatter3DSeries(QScatterDataProxy *dataProxy, QObject *parent)
    : QAbstract3DSeries(*new QScatter3DSeriesPrivate, parent)
{
    d_func()->setDataProxy(dataProxy ? dataProxy : new QScatterDataProxy);
}

QScatter3DSeries::~QScatter3DSeries()
{
    clearArray();
}

QScatterDataProxy *QScatter3DSeries::dataProxy() const
{
    return static_cast<QScatterDataProxy *>(d_func()->dataProxy);
}

void QScatter3DSeries::setDataProxy(QScatterDataProxy *proxy)
{
    Q_D(QScatter3DSeries);
    QAbstractDataProxy *before = d->dataProxy;
    d->setDataProxy(proxy);
    if (d->dataProxy != before)
        emit dataProxyChanged(proxy);
}

qsizetype QScatter3DSeries::selectedItem() const
{
    return d_func()->selectedItem;
}

void QScatter3DSeries::setSelectedItem(qsizetype index)
{
    // The scatter graph decides what a series in it selects; until a series
    // is shown, it keeps the index as given.
    Q_D(QScatter3DSeries);
    if (auto *scatter = qobject_cast<QQuickGraphsScatter *>(d->graph.data()))
        scatter->setSelectedItem(index, this);
    else
        d->setSelectedItem(index);
}

qsizetype QScatter3DSeries::invalidSelectionIndex()
{
    return -1;
}

float QScatter3DSeries::itemSize() const
{
    return d_func()->itemSize;
}

void QScatter3DSeries::setItemSize(float size)
{
    Q_D(QScatter3DSeries);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too;
    // size < 0 || size > 1 would let it through.
    if (!(size >= 0.0f && size <= 1.0f)) {
        qWarning("Invalid size. Valid range for itemSize is 0.0f...1.0f");
        return;
    }
    if (!Plotara::assignIfChanged(d->itemSize, size))
        return;
    if (d->graph)
        d->graph->markSeriesVisualsDirty();
    emit itemSizeChanged(size);
}

const QScatterDataArray &QScatter3DSeries::dataArray() const
{
    return d_func()->dataArray;
}

void QScatter3DSeries::setDataArray(const QScatterDataArray &newDataArray)
{
    Q_D(QScatter3DSeries);
    // Tests for shared storage, not equal contents: handing back the list from dataArray() does
    // nothing, while a separately built list with the same items is stored and announced.
    if (d->dataArray.isSharedWith(newDataArray))
        return;
    d->dataArray = newDataArray;
    emit dataArrayChanged(&d->dataArray);
}

void QScatter3DSeries::clearArray()
{
    d_func()->dataArray.clear();
}
