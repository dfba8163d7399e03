/*
 * Edits and reads the bar rows, which live in the series and not in the proxy. Without a series,
 * reads give empty results and edits do nothing. The edits share one order: check the indexes,
 * change the rows, bring the row labels into step, then emit, so that a slot of the row signals
 * finds rows and labels already matching. The single-row and unlabelled overloads forward to the
 * ones that take labels. Edits that can change the number of rows also announce the counts
 * afterwards.
 */
#include "qbardataproxy.h"
#include "qbardataproxy_p.h"
#include "qbar3dseries_p.h"

#include <QtCore/qdebug.h>

#include <algorithm>

namespace {

// The row and item getters return references, so their fallbacks need objects that outlive the
// call; these statics are shared by all proxies and stay empty.
const QBarDataRow &emptyRow()
{
    static const QBarDataRow row;
    return row;
}

const QBarDataItem &defaultItem()
{
    static const QBarDataItem item;
    return item;
}


} // namespace

QBarDataProxyPrivate::QBarDataProxyPrivate()
    : QAbstractDataProxyPrivate(QAbstractDataProxy::DataType::Bar)
{ }

QBarDataProxyPrivate::~QBarDataProxyPrivate() = default;

void QBarDataProxyPrivate::setSeries(QAbstract3DSeries *newSeries)
{
    Q_Q(QBarDataProxy);
    // Compared before the base class stores the new pointer, and emitted after, so that slots
    // already see the new series.
    const bool changed = newSeries != series;
    QAbstractDataProxyPrivate::setSeries(newSeries);
    if (changed)
        emit q->seriesChanged(static_cast<QBar3DSeries *>(newSeries));
}

// The entry point of the edits to the rows and labels; null when the proxy is in no series, which
// callers have to check.
QBar3DSeriesPrivate *QBarDataProxyPrivate::seriesData() const
{
    QAbstract3DSeries *target = seriesOrWarn();
    return target ? QBar3DSeriesPrivate::get(static_cast<QBar3DSeries *>(target)) : nullptr;
}

// Finds the lowest and highest value in a window of rows and columns, both ends included. The
// bounds start at 0, so the range always contains 0: values 3 and 5 give (0, 5), and -2 and 4 give
// (-2, 4).
QPair<float, float> QBarDataProxyPrivate::limitValues(qsizetype startRow, qsizetype endRow,
                                                      qsizetype startColumn,
                                                      qsizetype endColumn) const
{
    float min = 0.0f;
    float max = 0.0f;
    if (!series)
        return { min, max };
    const QBarDataArray &array = static_cast<QBar3DSeries *>(series)->dataArray();
    // Clamps the window to the array. For an empty array the last row is -1 and the loop does not
    // run.
    const qsizetype lastRow = std::min(endRow, array.size() - 1);
    for (qsizetype i = std::max<qsizetype>(startRow, 0); i <= lastRow; ++i) {
        const QBarDataRow &row = array.at(i);
        // Rows may differ in length, so the last column is worked out for each one.
        const qsizetype lastColumn = std::min(endColumn, row.size() - 1);
        for (qsizetype j = std::max<qsizetype>(startColumn, 0); j <= lastColumn; ++j) {
            const float value = row.at(j).value();
            // NaN compares false both ways and never becomes a bound.
            if (value < min)
                min = value;
            if (value > max)
                max = value;
        }
    }
    return { min, max };
}

// Replaces labels and rows together. The label setters emit while the old rows are still stored,
// so a slot on them must not expect the new rows; arrayReset comes once everything is in place.
void QBarDataProxyPrivate::resetArray(QBarDataArray &&newArray, const QStringList &rowLabels,
                                      const QStringList &columnLabels, CountSignals counts)
{
    Q_Q(QBarDataProxy);
    QBar3DSeriesPrivate *s = seriesData();
    if (!s)
        return;
    QBar3DSeries *target = s->q_func();
    target->setRowLabels(rowLabels);
    target->setColumnLabels(columnLabels);
    s->dataArray = std::move(newArray);
    emit q->arrayReset();
    // WhenNotEmpty stays silent on the counts if either is 0, which also happens when rows exist
    // but the first one is empty.
    if (counts == CountSignals::Always || (q->rowCount() && q->colCount()))
        emitCountsChanged();
}

// Sends the present counts without comparing them to earlier ones, so a slot can be called with a
// number it already has.
void QBarDataProxyPrivate::emitCountsChanged()
{
    Q_Q(QBarDataProxy);
    emit q->rowCountChanged(q->rowCount());
    emit q->colCountChanged(q->colCount());
}

QBarDataProxy::QBarDataProxy(QObject *parent)
    : QBarDataProxy(*new QBarDataProxyPrivate, parent)
{ }

QBarDataProxy::QBarDataProxy(QBarDataProxyPrivate &d, QObject *parent)
    : QAbstractDataProxy(d, parent)
{ }

QBarDataProxy::~QBarDataProxy() = default;

QBar3DSeries *QBarDataProxy::series() const
{
    Q_D(const QBarDataProxy);
    return static_cast<QBar3DSeries *>(d->seriesOrWarn());
}

qsizetype QBarDataProxy::rowCount() const
{
    Q_D(const QBarDataProxy);
    return d->series ? static_cast<QBar3DSeries *>(d->series)->dataArray().size() : 0;
}

// The first row stands for all: with rows of 2 and 5 bars this is 2. Code that walks the bars has
// to use each row's own size.
qsizetype QBarDataProxy::colCount() const
{
    Q_D(const QBarDataProxy);
    if (!d->series)
        return 0;
    const QBarDataArray &array = static_cast<QBar3DSeries *>(d->series)->dataArray();
    return array.isEmpty() ? 0 : array.constFirst().size();
}

// The reference points into the series' array, so it must not be kept across an edit of the rows.
// An index out of range gives the shared empty row.
const QBarDataRow &QBarDataProxy::rowAt(qsizetype rowIndex) const
{
    QBar3DSeriesPrivate *s = d_func()->seriesData();
    if (!s || rowIndex < 0 || rowIndex >= s->dataArray.size())
        return emptyRow();
    return s->dataArray.at(rowIndex);
}

// A row out of range comes back empty from rowAt(), so the column check covers it too and the
// result is an item with value 0 and rotation 0.
const QBarDataItem &QBarDataProxy::itemAt(qsizetype rowIndex, qsizetype columnIndex) const
{
    const QBarDataRow &row = rowAt(rowIndex);
    if (columnIndex < 0 || columnIndex >= row.size())
        return defaultItem();
    return row.at(columnIndex);
}

const QBarDataItem &QBarDataProxy::itemAt(QPoint position) const
{
    return itemAt(position.x(), position.y());
}

using CountSignals = QBarDataProxyPrivate::CountSignals;

void QBarDataProxy::resetArray()
{
    // Also announced as a reset, so that whoever holds a selection or a
    // copy of the old rows drops it.
    d_func()->resetArray(QBarDataArray(), {}, {}, CountSignals::Always);
}

// Passes empty lists, so the labels of the old rows go away with them.
void QBarDataProxy::resetArray(QBarDataArray newArray)
{
    d_func()->resetArray(std::move(newArray), {}, {}, CountSignals::WhenNotEmpty);
}

void QBarDataProxy::resetArray(QBarDataArray newArray, QStringList rowLabels,
                               QStringList columnLabels)
{
    d_func()->resetArray(std::move(newArray), rowLabels, columnLabels, CountSignals::Always);
}

// The empty string counts as a label given, so a label the row had is erased.
void QBarDataProxy::setRow(qsizetype rowIndex, QBarDataRow row)
{
    setRow(rowIndex, std::move(row), QString());
}

void QBarDataProxy::setRow(qsizetype rowIndex, QBarDataRow row, QString label)
{
    QBar3DSeriesPrivate *s = d_func()->seriesData();
    if (!s || rowIndex < 0 || rowIndex >= s->dataArray.size())
        return;
    s->dataArray[rowIndex] = std::move(row);
    // The labels follow the stored row; false means replace, as no row has moved.
    s->q_func()->fixRowLabels(rowIndex, 1, QStringList{ label }, false);
    emit rowsChanged(rowIndex, 1);
}

void QBarDataProxy::setRows(qsizetype rowIndex, QBarDataArray rows)
{
    setRows(rowIndex, std::move(rows), QStringList());
}

void QBarDataProxy::setRows(qsizetype rowIndex, QBarDataArray rows, QStringList labels)
{
    QBar3DSeriesPrivate *s = d_func()->seriesData();
    // All or nothing: if fitsIn() refuses the range, no row is changed.
    if (!s || !QAbstractDataProxyPrivate::fitsIn(rowIndex, rows.size(), s->dataArray.size()))
        return;
    const qsizetype count = rows.size();
    // The non-const access detaches a list still shared with the caller, so the moves empty this
    // copy and not the caller's rows.
    for (qsizetype i = 0; i < count; ++i)
        s->dataArray[rowIndex + i] = std::move(rows[i]);
    s->q_func()->fixRowLabels(rowIndex, count, labels, false);
    emit rowsChanged(rowIndex, count);
}

void QBarDataProxy::setItem(qsizetype rowIndex, qsizetype columnIndex, QBarDataItem item)
{
    QBar3DSeriesPrivate *s = d_func()->seriesData();
    if (!s || rowIndex < 0 || rowIndex >= s->dataArray.size())
        return;
    // A new item must replace an existing one; this does not lengthen a row.
    if (columnIndex < 0 || columnIndex >= s->dataArray.at(rowIndex).size())
        return;
    s->dataArray[rowIndex][columnIndex] = item;
    emit itemChanged(rowIndex, columnIndex);
}

void QBarDataProxy::setItem(QPoint position, QBarDataItem item)
{
    setItem(position.x(), position.y(), item);
}

qsizetype QBarDataProxy::addRow(QBarDataRow row)
{
    return addRow(std::move(row), QString());
}

qsizetype QBarDataProxy::addRow(QBarDataRow row, QString label)
{
    QBarDataArray rows;
    rows.append(std::move(row));
    return addRows(std::move(rows), QStringList{ label });
}

qsizetype QBarDataProxy::addRows(QBarDataArray rows)
{
    return addRows(std::move(rows), QStringList());
}

// Returns the index of the first new row, or -1 without a series. With 4 rows stored, adding 2
// returns 4.
qsizetype QBarDataProxy::addRows(QBarDataArray rows, QStringList labels)
{
    Q_D(QBarDataProxy);
    QBar3DSeriesPrivate *s = d->seriesData();
    if (!s)
        return -1;
    // Index and count are read first, since the append changes the one and moves from the other.
    const qsizetype index = s->dataArray.size();
    const qsizetype count = rows.size();
    s->dataArray.append(std::move(rows));
    // Must come after the append, because fixRowLabels() measures against the rows now stored. As
    // false is passed, a label already kept for a new index is replaced and not pushed along.
    s->q_func()->fixRowLabels(index, count, labels, false);
    emit rowsAdded(index, count);
    d->emitCountsChanged();
    return index;
}

void QBarDataProxy::insertRow(qsizetype rowIndex, QBarDataRow row)
{
    insertRow(rowIndex, std::move(row), QString());
}

void QBarDataProxy::insertRow(qsizetype rowIndex, QBarDataRow row, QString label)
{
    QBarDataArray rows;
    rows.append(std::move(row));
    insertRows(rowIndex, std::move(rows), QStringList{ label });
}

void QBarDataProxy::insertRows(qsizetype rowIndex, QBarDataArray rows)
{
    insertRows(rowIndex, std::move(rows), QStringList());
}

void QBarDataProxy::insertRows(qsizetype rowIndex, QBarDataArray rows, QStringList labels)
{
    Q_D(QBarDataProxy);
    QBar3DSeriesPrivate *s = d->seriesData();
    // An index equal to the row count is allowed and inserts at the end.
    if (!s || rowIndex < 0 || rowIndex > s->dataArray.size())
        return;
    const qsizetype count = rows.size();
    // Opens the whole gap at once with empty rows, so the later rows shift a single time, then
    // fills it.
    s->dataArray.insert(rowIndex, count, QBarDataRow());
    for (qsizetype i = 0; i < count; ++i)
        s->dataArray[rowIndex + i] = std::move(rows[i]);
    s->q_func()->fixRowLabels(rowIndex, count, labels, true);
    emit rowsInserted(rowIndex, count);
    d->emitCountsChanged();
}

// Removes up to removeCount rows. With removeLabels false the labels keep their places, and so
// come to stand for the rows that moved up.
void QBarDataProxy::removeRows(qsizetype rowIndex, qsizetype removeCount, bool removeLabels)
{
    Q_D(QBarDataProxy);
    QBar3DSeriesPrivate *s = d->seriesData();
    if (!s || removeCount <= 0 || rowIndex < 0 || rowIndex >= s->dataArray.size())
        return;
    // Cut to the rows there are: with 5 rows, removing 4 from index 3 takes 2.
    const qsizetype removed = std::min(removeCount, s->dataArray.size() - rowIndex);
    s->dataArray.remove(rowIndex, removed);
    bool labelsRemoved = false;
    if (removeLabels && rowIndex < s->rowLabels.size()) {
        // The label list may end earlier than the rows, so it has its own limit: with 4 labels in
        // that case only 1 goes.
        s->rowLabels.remove(rowIndex, std::min(removed, s->rowLabels.size() - rowIndex));
        labelsRemoved = true;
    }
    emit rowsRemoved(rowIndex, removeCount);
    d->emitCountsChanged();
    // The labels were edited directly, without a setter, so their signal is sent here, after those
    // for the rows and counts.
    if (labelsRemoved)
        emit s->q_func()->rowLabelsChanged();
}
