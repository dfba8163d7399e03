/*
 * Turns model cells into bars in one of two ways. With model categories, row r and column c of the
 * model become bar (r, c) and the headers become labels; otherwise each model item names its own
 * row and column through roles, and CategoryCells merges items that share a cell. resolveModel()
 * caches the role numbers and rewrites, picks the way, and hands the array to the proxy.
 * handleDataChanged() relies on those cached values to set single bars between resolves.
 */
#include "baritemmodelhandler_p.h"
#include "categorycells_p.h"
#include "qitemmodelbardataproxy_p.h"

#include <qbar3dseries_p.h>

using MultiMatch = QItemModelBarDataProxy::MultiMatchBehavior;

BarItemModelHandler::BarItemModelHandler(QItemModelBarDataProxy *proxy, QObject *parent)
    : AbstractItemModelHandler(parent), m_proxy(proxy)
{ }

BarItemModelHandler::~BarItemModelHandler() = default;

// Uses the roles and rewrites cached by resolveModel(), so it needs a model and an earlier pass
// through there. Without a rotation role the rotation is 0, and text that isn't a number reads as
// 0.
QBarDataItem BarItemModelHandler::readItem(const QModelIndex &index) const
{
    const float value = m_value.number(model->data(index, m_valueRole));
    const float rotation = m_rotationRole == noRoleIndex
            ? 0.0f
            : m_rotation.number(model->data(index, m_rotationRole));
    return QBarDataItem(value, rotation);
}

void BarItemModelHandler::handleDataChanged(const QModelIndex &topLeft,
                                            const QModelIndex &bottomRight,
                                            const QList<int> &roles)
{
    // A full resolve that is still due reads every cell anyway, so single edits are dropped until
    // it has run.
    if (fullReset)
        return;
    const auto *d = QItemModelBarDataProxyPrivate::get(m_proxy);
    // With roles, an edit can move an item to another category or change a merged value, so one
    // cell can't be mapped to one bar and the base schedules a full resolve.
    if (!d->useModelCategories || !model) {
        AbstractItemModelHandler::handleDataChanged(topLeft, bottomRight, roles);
        return;
    }
    // Only cells of the table itself that have their bar already are set
    // here; anything else (a child of a tree model, cells past the bars)
    // is left to a full resolve.
    const QRect cells = topLevelCells(topLeft, bottomRight);
    // Each touched row is checked for width, since rows of the array may differ in length. An edit
    // reaching column 3 needs at least 4 bars in every row it covers; one short row stops the
    // loop, and no bar is set before the whole range has passed.
    bool inRange = !cells.isEmpty() && cells.bottom() < m_proxy->rowCount();
    for (int row = cells.top(); inRange && row <= cells.bottom(); ++row)
        inRange = cells.right() < m_proxy->rowAt(row).size();
    if (!inRange) {
        scheduleFullResolve();
        return;
    }
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        for (int column = cells.left(); column <= cells.right(); ++column)
            m_proxy->setItem(row, column, readItem(model->index(row, column)));
    }
}

void BarItemModelHandler::resolveModel()
{
    auto *d = QItemModelBarDataProxyPrivate::get(m_proxy);
    // Without a series nothing is resolved.
    if (!d->series)
        return;
    // Without a model, or without both a row and a column role when roles are in use, the bars are
    // emptied rather than left stale.
    if (!model || (!d->useModelCategories && (d->rowRole.isEmpty() || d->columnRole.isEmpty()))) {
        m_proxy->resetArray();
        return;
    }
    m_value.set(d->valueRolePattern, d->valueRoleReplace);
    m_rotation.set(d->rotationRolePattern, d->rotationRoleReplace);
    // The fallbacks differ: an unknown or empty value role reads the display text, while an
    // unknown or empty rotation role turns rotation off.
    m_valueRole = roleIndex(d->valueRole, Qt::DisplayRole);
    m_rotationRole = roleIndex(d->rotationRole, noRoleIndex);

    // The rows are refilled where they are when their shape still fits:
    // taken out of the series, filled, and put back before the reset.
    QBar3DSeriesPrivate *series = QBar3DSeriesPrivate::get(static_cast<QBar3DSeries *>(d->series));
    // Moving the array out, instead of copying it, avoids adding a second owner that would make
    // the shared rows detach on the first write.
    QBarDataArray array = std::move(series->dataArray);
    series->dataArray = QBarDataArray();
    QStringList rowLabels;
    QStringList columnLabels;
    if (d->useModelCategories)
        resolveModelCategories(array, rowLabels, columnLabels);
    else
        resolveRoles(array, rowLabels, columnLabels);
    series->dataArray = std::move(array);
    m_proxy->resetArray(series->dataArray, rowLabels, columnLabels);
}

namespace {

// Gives array rows rows of columns items, keeping what fits.
void shape(QBarDataArray &array, qsizetype rows, qsizetype columns)
{
    // Resizing keeps the leading rows and items, and added rows start empty until the loop widens
    // them. Old values that remain are overwritten by both callers, which fill every cell.
    if (array.size() != rows)
        array.resize(rows);
    for (QBarDataRow &row : array) {
        if (row.size() != columns)
            row.resize(columns);
    }
}

} // namespace

void BarItemModelHandler::resolveModelCategories(QBarDataArray &array, QStringList &rowLabels,
                                                 QStringList &columnLabels)
{
    const int rows = model->rowCount();
    const int columns = model->columnCount();
    shape(array, rows, columns);
    rowLabels.reserve(rows);
    columnLabels.reserve(columns);
    for (int r = 0; r < rows; ++r) {
        // The pointer is taken once per row, so the detach check of the shared list isn't repeated
        // for each bar.
        QBarDataItem *out = array[r].data();
        for (int c = 0; c < columns; ++c)
            out[c] = readItem(model->index(r, c));
        rowLabels.append(model->headerData(r, Qt::Vertical).toString());
    }
    for (int c = 0; c < columns; ++c)
        columnLabels.append(model->headerData(c, Qt::Horizontal).toString());
    m_columnCount = columns;
}

void BarItemModelHandler::resolveRoles(QBarDataArray &array, QStringList &rowLabels,
                                       QStringList &columnLabels)
{
    auto *d = QItemModelBarDataProxyPrivate::get(m_proxy);
    RoleRewrite rowName;
    RoleRewrite columnName;
    rowName.set(d->rowRolePattern, d->rowRoleReplace);
    columnName.set(d->columnRolePattern, d->columnRoleReplace);
    const int rowRole = roleIndex(d->rowRole, Qt::DisplayRole);
    const int columnRole = roleIndex(d->columnRole, Qt::DisplayRole);

    using Cells = CategoryCells<2>;
    const MultiMatch behavior = d->multiMatchBehavior;
    // Average has no rule of its own: it gathers sums here and is divided below. Items 2, 4 and 9
    // in one cell give 2 under First, 9 under Last and 15 under Sum, which Average turns into 15 /
    // 3 = 5.
    Cells cells(behavior == MultiMatch::First ? Cells::Rule::First
                        : behavior == MultiMatch::Last ? Cells::Rule::Last
                                                       : Cells::Rule::Sum);
    const int rows = model->rowCount();
    const int columns = model->columnCount();
    // Items are visited row by row, left to right. This order decides which item counts as first
    // or last and how automatic categories are sorted.
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            const QModelIndex index = model->index(i, j);
            const QBarDataItem item = readItem(index);
            cells.add(rowName.text(model->data(index, rowRole)),
                      columnName.text(model->data(index, columnRole)),
                      { item.value(), item.rotation() });
        }
    }
    // The list is written straight to the field without rowCategoriesChanged, because the handler
    // follows that signal and would schedule another resolve.
    if (d->autoRowCategories)
        d->rowCategories = cells.rowNames();
    if (d->autoColumnCategories)
        d->columnCategories = cells.columnNames();
    rowLabels = d->rowCategories;
    columnLabels = d->columnCategories;

    // The category lists fix the grid. Items whose names aren't listed are left out, and a name
    // listed twice shows the same bars twice.
    shape(array, rowLabels.size(), columnLabels.size());
    const bool average = behavior == MultiMatch::Average;
    for (qsizetype i = 0; i < rowLabels.size(); ++i) {
        QBarDataItem *out = array[i].data();
        for (qsizetype j = 0; j < columnLabels.size(); ++j) {
            // Rotation is merged like the value, so rotations 30 and 60 become 90 when summed and
            // 45 when averaged.
            const Cells::Cell cell = cells.cell(rowLabels.at(i), columnLabels.at(j));
            // A cell no item reached is 0 under every behaviour.
            const float divisor = average && cell.count > 0 ? float(cell.count) : 1.0f;
            out[j] = QBarDataItem(cell.values[0] / divisor, cell.values[1] / divisor);
        }
    }
    m_columnCount = columnLabels.size();
}
