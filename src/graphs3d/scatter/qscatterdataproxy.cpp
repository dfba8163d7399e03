/*
 * Edits the item array of the series and tells listeners what changed; the proxy stores no items
 * itself. An edit fetches the series' private data, checks its indices, changes the array and only
 * then emits, so handlers read the new state. Item edits emit dataArrayChanged from the series
 * first, then the proxy's own signal with start and count, and last itemCountChanged where items
 * were added, inserted or removed. The file also works out the value ranges of the items for the
 * axes.
 */
#include "qscatterdataproxy.h"
#include "qscatterdataproxy_p.h"
#include "qscatter3dseries_p.h"

#include <QtCore/qdebug.h>

#include <algorithm>
#include <cmath>

namespace {

// itemAt() returns a reference, so its fallback has to outlive the call; one static item serves
// all failed reads.
const QScatterDataItem &defaultItem()
{
    static const QScatterDataItem item;
    return item;
}


// The running range of one coordinate.
struct Bounds
{
    float min = 0.0f;
    float max = 0.0f;
    bool hasMin = false;
    bool hasMax = false;

    void take(float value, const QAbstract3DAxis *axis)
    {
        if (!hasMax || value > max) {
            max = value;
            hasMax = true;
        }
        // Only the minimum is subject to the axis; the maximum above takes any value. If the axis
        // refuses -2 and accepts 3, the values -2 and 3 give the range 3 to 3.
        if ((!hasMin || value < min) && QAbstractDataProxyPrivate::axisAcceptsMinimum(axis, value)) {
            min = value;
            hasMin = true;
        }
    }
    // With no accepted minimum the range shrinks to the maximum, and with no value at all to 0.
    float low() const { return hasMin ? min : (hasMax ? max : 0.0f); }
    float high() const { return hasMax ? max : 0.0f; }
};

} // namespace

QScatterDataProxyPrivate::QScatterDataProxyPrivate()
    : QAbstractDataProxyPrivate(QAbstractDataProxy::DataType::Scatter)
{ }

QScatterDataProxyPrivate::~QScatterDataProxyPrivate() = default;

void QScatterDataProxyPrivate::setSeries(QAbstract3DSeries *newSeries)
{
    Q_Q(QScatterDataProxy);
    // Compared before the base call, which is given the new series to store.
    const bool changed = newSeries != series;
    QAbstractDataProxyPrivate::setSeries(newSeries);
    if (changed)
        emit q->seriesChanged(static_cast<QScatter3DSeries *>(newSeries));
}

QScatter3DSeriesPrivate *QScatterDataProxyPrivate::seriesData() const
{
    QAbstract3DSeries *target = seriesOrWarn();
    return target ? QScatter3DSeriesPrivate::get(static_cast<QScatter3DSeries *>(target)) : nullptr;
}

// Returns false and leaves min and max untouched without a series or items. If items exist but
// none has a finite x, it returns true with all limits 0.
bool QScatterDataProxyPrivate::limitValues(QVector3D &min, QVector3D &max,
                                           const QAbstract3DAxis *axisX,
                                           const QAbstract3DAxis *axisY,
                                           const QAbstract3DAxis *axisZ) const
{
    if (!series)
        return false;
    const QScatterDataArray &array = static_cast<QScatter3DSeries *>(series)->dataArray();
    if (array.isEmpty())
        return false;
    Bounds x, y, z;
    for (const QScatterDataItem &item : array) {
        // A coordinate that is not finite ends the item's contribution, but those before it still
        // count: (1, NaN, 5) widens x by 1 and leaves y and z alone.
        if (!std::isfinite(item.x()))
            continue;
        x.take(item.x(), axisX);
        if (!std::isfinite(item.y()))
            continue;
        y.take(item.y(), axisY);
        if (!std::isfinite(item.z()))
            continue;
        z.take(item.z(), axisZ);
    }
    min = QVector3D(x.low(), y.low(), z.low());
    max = QVector3D(x.high(), y.high(), z.high());
    return true;
}

// Uses series without a null check, so callers must have got a non-null seriesData() first.
void QScatterDataProxyPrivate::emitArrayChanged()
{
    auto *target = static_cast<QScatter3DSeries *>(series);
    emit target->dataArrayChanged(&target->dataArray());
}

QScatterDataProxy::QScatterDataProxy(QObject *parent)
    : QScatterDataProxy(*new QScatterDataProxyPrivate, parent)
{ }

QScatterDataProxy::QScatterDataProxy(QScatterDataProxyPrivate &d, QObject *parent)
    : QAbstractDataProxy(d, parent)
{ }

QScatterDataProxy::~QScatterDataProxy() = default;

QScatter3DSeries *QScatterDataProxy::series() const
{
    Q_D(const QScatterDataProxy);
    return static_cast<QScatter3DSeries *>(d->seriesOrWarn());
}

qsizetype QScatterDataProxy::itemCount() const
{
    // Reads series directly rather than through seriesOrWarn(), as a count of 0 is a normal answer
    // for a proxy without a series.
    Q_D(const QScatterDataProxy);
    return d->series ? static_cast<QScatter3DSeries *>(d->series)->dataArray().size() : 0;
}

const QScatterDataItem &QScatterDataProxy::itemAt(qsizetype index) const
{
    QScatter3DSeriesPrivate *s = d_func()->seriesData();
    if (!s || index < 0 || index >= s->dataArray.size())
        return defaultItem();
    return s->dataArray.at(index);
}

void QScatterDataProxy::resetArray()
{
    QScatter3DSeriesPrivate *s = d_func()->seriesData();
    if (!s)
        return;
    s->q_func()->clearArray();
    emit arrayReset();
    emit itemCountChanged(itemCount());
}

void QScatterDataProxy::resetArray(QScatterDataArray newArray)
{
    QScatter3DSeriesPrivate *s = d_func()->seriesData();
    if (!s)
        return;
    // Passing the series' own array back skips the assignment, yet arrayReset below still goes out
    // and makes the graph take the data again.
    if (!s->dataArray.isSharedWith(newArray)) {
        s->dataArray = std::move(newArray);
        emit s->q_func()->dataArrayChanged(&s->dataArray);
    }
    emit arrayReset();
    emit itemCountChanged(itemCount());
}

void QScatterDataProxy::setItem(qsizetype index, QScatterDataItem item)
{
    Q_D(QScatterDataProxy);
    QScatter3DSeriesPrivate *s = d->seriesData();
    if (!s || index < 0 || index >= s->dataArray.size())
        return;
    s->dataArray[index] = item;
    d->emitArrayChanged();
    emit itemsChanged(index, 1);
}

void QScatterDataProxy::setItems(qsizetype index, QScatterDataArray items)
{
    Q_D(QScatterDataProxy);
    QScatter3DSeriesPrivate *s = d->seriesData();
    // The copy below does not grow the array, so the whole run has to fit: 3 items at index 2 need
    // a size of at least 5.
    if (!s || !QAbstractDataProxyPrivate::fitsIn(index, items.size(), s->dataArray.size()))
        return;
    std::copy(items.cbegin(), items.cend(), s->dataArray.begin() + index);
    d->emitArrayChanged();
    emit itemsChanged(index, items.size());
}

qsizetype QScatterDataProxy::addItem(QScatterDataItem item)
{
    Q_D(QScatterDataProxy);
    QScatter3DSeriesPrivate *s = d->seriesData();
    if (!s)
        return -1;
    // Taken before the append, when the old size is the index of the new item: with 4 items
    // present it is 4.
    const qsizetype index = s->dataArray.size();
    s->dataArray.append(item);
    d->emitArrayChanged();
    emit itemsAdded(index, 1);
    emit itemCountChanged(itemCount());
    return index;
}

qsizetype QScatterDataProxy::addItems(QScatterDataArray items)
{
    Q_D(QScatterDataProxy);
    QScatter3DSeriesPrivate *s = d->seriesData();
    if (!s)
        return 0;
    const qsizetype index = s->dataArray.size();
    s->dataArray.append(items);
    d->emitArrayChanged();
    emit itemsAdded(index, items.size());
    emit itemCountChanged(itemCount());
    return index;
}

void QScatterDataProxy::insertItem(qsizetype index, QScatterDataItem item)
{
    insertItems(index, QScatterDataArray{ item });
}

void QScatterDataProxy::insertItems(qsizetype index, QScatterDataArray items)
{
    Q_D(QScatterDataProxy);
    QScatter3DSeriesPrivate *s = d->seriesData();
    if (!s || index < 0 || index > s->dataArray.size())
        return;
    if (index == s->dataArray.size()) {
        s->dataArray.append(items);
    } else {
        // Opens the gap in one step and then overwrites the default items in it: two items put at
        // index 1 of A, B, C first give A, two defaults, B, C.
        s->dataArray.insert(index, items.size(), QScatterDataItem());
        std::copy(items.cbegin(), items.cend(), s->dataArray.begin() + index);
    }
    d->emitArrayChanged();
    emit itemsInserted(index, items.size());
    emit itemCountChanged(itemCount());
}

void QScatterDataProxy::removeItems(qsizetype index, qsizetype removeCount)
{
    Q_D(QScatterDataProxy);
    QScatter3DSeriesPrivate *s = d->seriesData();
    if (!s || removeCount <= 0 || index < 0 || index >= s->dataArray.size())
        return;
    // Cuts the count to what the array holds from index on: with 5 items, index 3 and a count of 4
    // remove two.
    s->dataArray.remove(index, std::min(removeCount, s->dataArray.size() - index));
    d->emitArrayChanged();
    emit itemsRemoved(index, removeCount);
    emit itemCountChanged(itemCount());
}
