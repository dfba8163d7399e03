/*
 * Edits the grid stored in the proxy's series and works out the value ranges the axes can be
 * fitted to. The proxy keeps no points itself: without a series, edits do nothing and the counts
 * are 0. An edit checks its indices and row lengths before it writes, so a refused one leaves the
 * grid untouched. An accepted edit changes the grid first, then emits the series' dataArrayChanged
 * where the array was altered, then the proxy's own signal, and last the counts where they may
 * differ, so slots see the finished grid.
 */
#include "qsurfacedataproxy.h"
#include "qsurfacedataproxy_p.h"
#include "qsurface3dseries_p.h"

#include <QtCore/qdebug.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Gives itemAt() something to refer to when there is no such item. It sits at (0, 0, 0), so a
// caller cannot tell it from a real point at the origin.
const QSurfaceDataItem &defaultItem()
{
    static const QSurfaceDataItem item;
    return item;
}

// The column count rows must have to join the grid: -1 while it is empty.
qsizetype joiningColumns(const QSurfaceDataArray &grid)
{
    // A count of 0 differs from -1: a grid whose first row is empty takes only empty rows, while
    // an empty grid takes its column count from the rows that join.
    return grid.isEmpty() ? -1 : grid.constFirst().size();
}

// The low and high ends of one coordinate, from the first and the last
// lines (rows or columns) that hold a usable value.
struct Ends
{
    // low and high mean something only once their flag is set; until then the 0 is a filler.
    float low = 0.0f;
    float high = 0.0f;
    bool hasLow = false;
    bool hasHigh = false;
    // One end stands in for a missing other. With heights -5 and -2 on an axis that accepts
    // neither as its minimum, high is -2 and low is unset, so both ends become -2. With neither
    // end set the result is 0.
    float lowOr() const { return hasLow ? low : (hasHigh ? high : 0.0f); }
    float highOr() const { return hasHigh ? high : (hasLow ? low : 0.0f); }
};

// Rejects NaN and infinities, and values the axis cannot start at. For x and z the same test also
// guards the high end, so those two have either both ends or neither.
bool usable(float value, const QAbstract3DAxis *axis)
{
    return std::isfinite(value) && QAbstractDataProxyPrivate::axisAcceptsMinimum(axis, value);
}

// lines lines of count values each; value(line, k) reads one. The low end
// comes from the first line with a usable value, the high end from the
// last.
template <typename Read>
Ends endsOver(qsizetype lines, qsizetype count, const QAbstract3DAxis *axis, Read value)
{
    // The flag is tested between lines only, so the line that gives the first usable value is
    // still read to its end for its smallest one. With lines {NaN, NaN}, {1, 0.5} and {4, 4.5} the
    // low end is 0.5 and the high end 4.5. On a sorted grid with usable outer lines just those two
    // are read.
    Ends ends;
    for (qsizetype line = 0; line < lines && !ends.hasLow; ++line) {
        for (qsizetype k = 0; k < count; ++k) {
            const float v = value(line, k);
            if (usable(v, axis) && (!ends.hasLow || v < ends.low)) {
                ends.low = v;
                ends.hasLow = true;
            }
        }
    }
    for (qsizetype line = lines - 1; line >= 0 && !ends.hasHigh; --line) {
        for (qsizetype k = 0; k < count; ++k) {
            const float v = value(line, k);
            if (usable(v, axis) && (!ends.hasHigh || v > ends.high)) {
                ends.high = v;
                ends.hasHigh = true;
            }
        }
    }
    return ends;
}

} // namespace

QSurfaceDataProxyPrivate::QSurfaceDataProxyPrivate()
    : QAbstractDataProxyPrivate(QAbstractDataProxy::DataType::Surface)
{ }

QSurfaceDataProxyPrivate::~QSurfaceDataProxyPrivate() = default;

void QSurfaceDataProxyPrivate::setSeries(QAbstract3DSeries *newSeries)
{
    Q_Q(QSurfaceDataProxy);
    // Compared before the base call, which takes over the new series; afterwards the two would
    // look the same.
    const bool changed = newSeries != series;
    QAbstractDataProxyPrivate::setSeries(newSeries);
    if (changed)
        emit q->seriesChanged(static_cast<QSurface3DSeries *>(newSeries));
}

QSurface3DSeriesPrivate *QSurfaceDataProxyPrivate::seriesData() const
{
    QAbstract3DSeries *target = seriesOrWarn();
    return target ? QSurface3DSeriesPrivate::get(static_cast<QSurface3DSeries *>(target)) : nullptr;
}

// A negative columns takes the length from the first row, and an empty array fits. One row of the
// wrong length refuses the whole batch: with columns 4, rows of 4, 3 and 4 are all dropped with a
// warning.
bool QSurfaceDataProxyPrivate::rowsFit(const QSurfaceDataArray &rows, qsizetype columns)
{
    if (rows.isEmpty())
        return true;
    const qsizetype length = columns < 0 ? rows.constFirst().size() : columns;
    const bool fit = std::all_of(rows.cbegin(), rows.cend(),
                                 [length](const QSurfaceDataRow &row) { return row.size() == length; });
    if (!fit)
        qWarning("Ignored surface data rows whose length differs from the column count.");
    return fit;
}

// Returns the lowest corner and the highest corner of the data. Heights come in no order, so y
// reads every point; x and z rely on the grid being sorted and look only as far in from its edges
// as they need.
QPair<QVector3D, QVector3D> QSurfaceDataProxyPrivate::limitValues(const QAbstract3DAxis *axisX,
                                                                  const QAbstract3DAxis *axisY,
                                                                  const QAbstract3DAxis *axisZ) const
{
    const QSurfaceDataArray empty;
    // Both branches are const lvalues of one type, so the reference binds to the series' grid
    // without copying it; empty has to outlive that reference.
    const QSurfaceDataArray &grid =
            series ? static_cast<QSurface3DSeries *>(series)->dataArray() : empty;
    // With no points the range is a single value: 0, or 1 for an x or z axis that does not accept
    // 0 as its minimum.
    if (grid.isEmpty() || grid.constFirst().isEmpty()) {
        const float x = axisAcceptsMinimum(axisX, 0.0f) ? 0.0f : 1.0f;
        const float z = axisAcceptsMinimum(axisZ, 0.0f) ? 0.0f : 1.0f;
        return { QVector3D(x, 0.0f, z), QVector3D(x, 0.0f, z) };
    }
    const qsizetype rows = grid.size();
    // Rows are as long as the first; a row cleared by the series is
    // shorter, and nothing is read past its end.
    const qsizetype columns = grid.constFirst().size();
    const auto at = [&grid](qsizetype row, qsizetype column) -> const QSurfaceDataItem * {
        const QSurfaceDataRow &line = grid.at(row);
        return column < line.size() ? &line.at(column) : nullptr;
    };

    Ends y;
    for (qsizetype i = 0; i < rows; ++i) {
        const QSurfaceDataRow &row = grid.at(i);
        for (qsizetype j = 0, n = std::min(columns, row.size()); j < n; ++j) {
            const float v = row.at(j).y();
            if (!std::isfinite(v))
                continue;
            // Only the low end must suit the axis; the high end needs just a finite value. Heights
            // -3, 2 and 8 on an axis that takes only positive minimums give 2 to 8.
            if ((!y.hasLow || v < y.low) && axisAcceptsMinimum(axisY, v)) {
                y.low = v;
                y.hasLow = true;
            }
            if (!y.hasHigh || v > y.high) {
                y.high = v;
                y.hasHigh = true;
            }
        }
    }
    // A missing item reads as NaN, which usable() rejects, so a cleared row is passed over.
    Ends z = endsOver(rows, columns, axisZ, [&at](qsizetype row, qsizetype column) {
        const QSurfaceDataItem *item = at(row, column);
        return item ? item->z() : qQNaN();
    });
    // Lines are columns here, so the arguments of the reader are swapped compared with z.
    Ends x = endsOver(columns, rows, axisX, [&at](qsizetype column, qsizetype row) {
        const QSurfaceDataItem *item = at(row, column);
        return item ? item->x() : qQNaN();
    });
    // x falling along the rows (or z down the columns) has its low end in
    // the last line and its high end in the first.
    for (Ends *ends : { &x, &z }) {
        // For x falling from 9 to 1 the first column gives low 9 and the last gives high 1;
        // swapped, the range is 1 to 9.
        if (ends->hasLow && ends->hasHigh && ends->low > ends->high)
            std::swap(ends->low, ends->high);
    }
    return { QVector3D(x.lowOr(), y.lowOr(), z.lowOr()),
             QVector3D(x.highOr(), y.highOr(), z.highOr()) };
}

void QSurfaceDataProxyPrivate::resetArray(QSurfaceDataArray &&newArray)
{
    Q_Q(QSurfaceDataProxy);
    QSurface3DSeriesPrivate *s = seriesData();
    if (!s)
        return;
    // An array that shares the stored storage needs no check or copy, yet the reset below is still
    // announced, so the graph takes the data again.
    if (!s->dataArray.isSharedWith(newArray)) {
        if (!rowsFit(newArray, -1))
            return;
        s->dataArray = std::move(newArray);
        emit s->q_func()->dataArrayChanged(&s->dataArray);
    }
    emit q->arrayReset();
    emit q->rowCountChanged(q->rowCount());
    emit q->columnCountChanged(q->columnCount());
}

// Uses series unchecked: callers must have a non-null seriesData() first, as the edits below do.
void QSurfaceDataProxyPrivate::emitArrayChanged()
{
    auto *target = static_cast<QSurface3DSeries *>(series);
    emit target->dataArrayChanged(&target->dataArray());
}

QSurfaceDataProxy::QSurfaceDataProxy(QObject *parent)
    : QSurfaceDataProxy(*new QSurfaceDataProxyPrivate, parent)
{ }

QSurfaceDataProxy::QSurfaceDataProxy(QSurfaceDataProxyPrivate &d, QObject *parent)
    : QAbstractDataProxy(d, parent)
{ }

QSurfaceDataProxy::~QSurfaceDataProxy() = default;

QSurface3DSeries *QSurfaceDataProxy::series() const
{
    Q_D(const QSurfaceDataProxy);
    return static_cast<QSurface3DSeries *>(d->seriesOrWarn());
}

qsizetype QSurfaceDataProxy::rowCount() const
{
    Q_D(const QSurfaceDataProxy);
    return d->series ? static_cast<QSurface3DSeries *>(d->series)->dataArray().size() : 0;
}

// The first row stands for the whole grid, so clearing row 0 makes this 0 whatever the other rows
// hold.
qsizetype QSurfaceDataProxy::columnCount() const
{
    Q_D(const QSurfaceDataProxy);
    if (!d->series)
        return 0;
    const QSurfaceDataArray &grid = static_cast<QSurface3DSeries *>(d->series)->dataArray();
    return grid.isEmpty() ? 0 : grid.constFirst().size();
}

// The result refers into the grid, so it must not be kept across an edit. The column is checked
// against the row's own length, which is 0 for a cleared row.
const QSurfaceDataItem &QSurfaceDataProxy::itemAt(qsizetype rowIndex, qsizetype columnIndex) const
{
    QSurface3DSeriesPrivate *s = d_func()->seriesData();
    if (!s || rowIndex < 0 || rowIndex >= s->dataArray.size())
        return defaultItem();
    const QSurfaceDataRow &row = s->dataArray.at(rowIndex);
    if (columnIndex < 0 || columnIndex >= row.size())
        return defaultItem();
    return row.at(columnIndex);
}

// Here x is the row and y the column: (2, 5) reads row 2, column 5.
const QSurfaceDataItem &QSurfaceDataProxy::itemAt(QPoint position) const
{
    return itemAt(position.x(), position.y());
}

void QSurfaceDataProxy::resetArray()
{
    d_func()->resetArray(QSurfaceDataArray());
}

void QSurfaceDataProxy::resetArray(QSurfaceDataArray newArray)
{
    d_func()->resetArray(std::move(newArray));
}

// Wrapped as a one-row array so that the checks of setRows() hold for it too.
void QSurfaceDataProxy::setRow(qsizetype rowIndex, QSurfaceDataRow row)
{
    QSurfaceDataArray rows;
    rows.append(std::move(row));
    setRows(rowIndex, std::move(rows));
}

void QSurfaceDataProxy::setRows(qsizetype rowIndex, QSurfaceDataArray rows)
{
    Q_D(QSurfaceDataProxy);
    QSurface3DSeriesPrivate *s = d->seriesData();
    if (!s || rows.isEmpty()
        || !QSurfaceDataProxyPrivate::fitsIn(rowIndex, rows.size(), s->dataArray.size())) {
        return;
    }
    // All rows are checked before the first is stored, so a bad one cannot leave the grid half
    // replaced.
    if (!QSurfaceDataProxyPrivate::rowsFit(rows, columnCount()))
        return;
    bool changed = false;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QSurfaceDataRow &stored = s->dataArray[rowIndex + i];
        // A row that already shares its storage with the stored one is left alone. If all do,
        // dataArrayChanged is skipped but rowsChanged still goes out.
        if (!stored.isSharedWith(rows.at(i))) {
            stored = std::move(rows[i]);
            changed = true;
        }
    }
    if (changed)
        d->emitArrayChanged();
    // Only the elements were moved from, so rows still has its size.
    emit rowsChanged(rowIndex, rows.size());
}

void QSurfaceDataProxy::setItem(qsizetype rowIndex, qsizetype columnIndex, QSurfaceDataItem item)
{
    Q_D(QSurfaceDataProxy);
    QSurface3DSeriesPrivate *s = d->seriesData();
    if (!s || rowIndex < 0 || rowIndex >= s->dataArray.size())
        return;
    if (columnIndex < 0 || columnIndex >= s->dataArray.at(rowIndex).size())
        return;
    s->dataArray[rowIndex][columnIndex] = item;
    d->emitArrayChanged();
    emit itemChanged(rowIndex, columnIndex);
}

void QSurfaceDataProxy::setItem(QPoint position, QSurfaceDataItem item)
{
    setItem(position.x(), position.y(), item);
}

qsizetype QSurfaceDataProxy::addRow(QSurfaceDataRow row)
{
    QSurfaceDataArray rows;
    rows.append(std::move(row));
    return addRows(std::move(rows));
}

// Returns the index of the first new row, or -1 when refused. Adding 2 rows to a grid of 5 returns
// 5, emits rowsAdded(5, 2) and leaves 7 rows.
qsizetype QSurfaceDataProxy::addRows(QSurfaceDataArray rows)
{
    Q_D(QSurfaceDataProxy);
    QSurface3DSeriesPrivate *s = d->seriesData();
    if (!s || !QSurfaceDataProxyPrivate::rowsFit(rows, joiningColumns(s->dataArray)))
        return -1;
    // Both numbers are taken before the append, which grows the grid and moves rows away.
    const qsizetype index = s->dataArray.size();
    const qsizetype count = rows.size();
    s->dataArray.append(std::move(rows));
    d->emitArrayChanged();
    emit rowsAdded(index, count);
    emit rowCountChanged(rowCount());
    return index;
}

void QSurfaceDataProxy::insertRow(qsizetype rowIndex, QSurfaceDataRow row)
{
    QSurfaceDataArray rows;
    rows.append(std::move(row));
    insertRows(rowIndex, std::move(rows));
}

void QSurfaceDataProxy::insertRows(qsizetype rowIndex, QSurfaceDataArray rows)
{
    Q_D(QSurfaceDataProxy);
    QSurface3DSeriesPrivate *s = d->seriesData();
    // An index equal to the row count is allowed and appends.
    if (!s || rowIndex < 0 || rowIndex > s->dataArray.size())
        return;
    if (!QSurfaceDataProxyPrivate::rowsFit(rows, joiningColumns(s->dataArray)))
        return;
    const qsizetype count = rows.size();
    // Opens the gap with empty rows in one shift, then moves the new rows in. Inserting D and E at
    // 1 into A, B, C gives A, two empty rows, B, C, and then A, D, E, B, C.
    s->dataArray.insert(rowIndex, count, QSurfaceDataRow());
    for (qsizetype i = 0; i < count; ++i)
        s->dataArray[rowIndex + i] = std::move(rows[i]);
    d->emitArrayChanged();
    emit rowsInserted(rowIndex, count);
    emit rowCountChanged(rowCount());
}

void QSurfaceDataProxy::removeRows(qsizetype rowIndex, qsizetype removeCount)
{
    Q_D(QSurfaceDataProxy);
    QSurface3DSeriesPrivate *s = d->seriesData();
    if (!s || removeCount <= 0 || rowIndex < 0 || rowIndex >= s->dataArray.size())
        return;
    // The count is cut to the rows that remain: asking for 10 from row 3 of 5 takes out 2.
    s->dataArray.remove(rowIndex, std::min(removeCount, s->dataArray.size() - rowIndex));
    d->emitArrayChanged();
    emit rowsRemoved(rowIndex, removeCount);
    emit rowCountChanged(rowCount());
}
