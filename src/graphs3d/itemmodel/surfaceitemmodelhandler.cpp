/*
 * Fills the grid of a surface series from an item model, in one of two ways. With model
 * categories, each cell of the table becomes the grid point at the same row and column, and
 * headers stand in for missing x and z roles. With roles, items are first collected by row and
 * column name, then laid out in the order of the category lists. resolveModel() stores the roles
 * and rewrites before either fill, and handleDataChanged() uses them again to update single points
 * of a table grid.
 */
#include "surfaceitemmodelhandler_p.h"
#include "categorycells_p.h"
#include "qitemmodelsurfacedataproxy_p.h"

#include <qsurface3dseries_p.h>

using MultiMatch = QItemModelSurfaceDataProxy::MultiMatchBehavior;

namespace {

// Gives grid rows rows of columns items, keeping what fits.
void shape(QSurfaceDataArray &grid, qsizetype rows, qsizetype columns)
{
    // Resizing only on a mismatch keeps the storage of a grid that fits. Old points stay in it, so
    // callers must write every cell.
    if (grid.size() != rows)
        grid.resize(rows);
    // Rows just added by the resize are empty and get their columns here.
    for (QSurfaceDataRow &row : grid) {
        if (row.size() != columns)
            row.resize(columns);
    }
}

// A header read as a number, or the section itself when it is none.
float headerValue(const QAbstractItemModel &model, int section, Qt::Orientation orientation)
{
    // A header "2.5" gives 2.5, while "Q1" on section 3 gives 3.
    bool ok = false;
    const float value = model.headerData(section, orientation).toString().toFloat(&ok);
    return ok ? value : float(section);
}

} // namespace

SurfaceItemModelHandler::SurfaceItemModelHandler(QItemModelSurfaceDataProxy *proxy, QObject *parent)
    : AbstractItemModelHandler(parent), m_proxy(proxy)
{ }

SurfaceItemModelHandler::~SurfaceItemModelHandler() = default;

// Does not check the role, so callers must deal with noRoleIndex first.
float SurfaceItemModelHandler::coordinate(const QModelIndex &index, int role,
                                          const RoleRewrite &rewrite) const
{
    return rewrite.number(model->data(index, role));
}

void SurfaceItemModelHandler::handleDataChanged(const QModelIndex &topLeft,
                                                const QModelIndex &bottomRight,
                                                const QList<int> &roles)
{
    if (fullReset)
        return;
    const auto *d = QItemModelSurfaceDataProxyPrivate::get(m_proxy);
    // In a mapping by roles, an edit can change an item's row or column name and so move it to
    // another cell, which setting a single point cannot express.
    if (!d->useModelCategories || !model) {
        AbstractItemModelHandler::handleDataChanged(topLeft, bottomRight, roles);
        return;
    }
    // Only cells of the table itself that have their point already are set
    // here; anything else is left to a full resolve.
    const QRect cells = topLevelCells(topLeft, bottomRight);
    // Both bounds are inclusive: a grid of 4 rows and 3 columns takes changes up to row 3 and
    // column 2.
    if (cells.isEmpty() || cells.bottom() >= m_proxy->rowCount()
        || cells.right() >= m_proxy->columnCount()) {
        scheduleFullResolve();
        return;
    }
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        for (int column = cells.left(); column <= cells.right(); ++column) {
            const QModelIndex index = model->index(row, column);
            // All three coordinates are worked out from this reference before setItem() replaces
            // the point.
            const QSurfaceDataItem &current = m_proxy->itemAt(row, column);
            // Without a role, x came from the header, which a change of cell data does not alter,
            // so the current value is kept. The same holds for z.
            const float x = m_xRole == noRoleIndex ? current.x() : coordinate(index, m_xRole, m_x);
            const float y = m_yRole == noRoleIndex ? current.y() : coordinate(index, m_yRole, m_y);
            const float z = m_zRole == noRoleIndex ? current.z() : coordinate(index, m_zRole, m_z);
            m_proxy->setItem(row, column, QSurfaceDataItem(x, y, z));
        }
    }
}

void SurfaceItemModelHandler::resolveModel()
{
    auto *d = QItemModelSurfaceDataProxyPrivate::get(m_proxy);
    // Without a series there is no array to fill, so the mapping is not read either.
    if (!d->series)
        return;
    // Roles can place items only when both names are available; one empty role is enough to clear
    // the grid.
    if (!model || (!d->useModelCategories && (d->rowRole.isEmpty() || d->columnRole.isEmpty()))) {
        m_proxy->resetArray();
        return;
    }
    m_x.set(d->xPosRolePattern, d->xPosRoleReplace);
    m_y.set(d->yPosRolePattern, d->yPosRoleReplace);
    m_z.set(d->zPosRolePattern, d->zPosRoleReplace);
    // x and z keep noRoleIndex as a sign that the chosen fill must find another source, while y
    // falls back to the display role directly.
    m_xRole = roleIndex(d->xPosRole, noRoleIndex);
    m_yRole = roleIndex(d->yPosRole, Qt::DisplayRole);
    m_zRole = roleIndex(d->zPosRole, noRoleIndex);

    // The grid is refilled where it is when its shape still fits.
    QSurface3DSeriesPrivate *series =
            QSurface3DSeriesPrivate::get(static_cast<QSurface3DSeries *>(d->series));
    // From here until resetArray() the series holds an empty array, and this function owns the
    // grid.
    QSurfaceDataArray grid = std::move(series->dataArray);
    series->dataArray = QSurfaceDataArray();
    if (d->useModelCategories)
        resolveModelCategories(grid);
    else
        resolveRoles(grid);
    m_proxy->resetArray(std::move(grid));
}

// For column headers "10", "20", "30" and row headers "a", "b", cell (1, 2) gets x = 30 from its
// header and z = 1 from its section number.
void SurfaceItemModelHandler::resolveModelCategories(QSurfaceDataArray &grid)
{
    const int rows = model->rowCount();
    const int columns = model->columnCount();
    shape(grid, rows, columns);
    QList<float> columnHeaders;
    // Read once for all rows, as a column header is the same in each of them.
    if (m_xRole == noRoleIndex) {
        columnHeaders.reserve(columns);
        for (int j = 0; j < columns; ++j)
            columnHeaders.append(headerValue(*model, j, Qt::Horizontal));
    }
    for (int i = 0; i < rows; ++i) {
        // The 0 is never used: with a z role, each cell reads its own z below.
        const float rowHeader = m_zRole == noRoleIndex ? headerValue(*model, i, Qt::Vertical) : 0.0f;
        QSurfaceDataItem *out = grid[i].data();
        for (int j = 0; j < columns; ++j) {
            const QModelIndex index = model->index(i, j);
            const float x = m_xRole == noRoleIndex ? columnHeaders.at(j)
                                                   : coordinate(index, m_xRole, m_x);
            const float z = m_zRole == noRoleIndex ? rowHeader : coordinate(index, m_zRole, m_z);
            out[j] = QSurfaceDataItem(x, coordinate(index, m_yRole, m_y), z);
        }
    }
}

// Works in two passes, because the size of the grid is known only after all names have been
// collected. Items that share a cell are merged during the first pass, and sums are turned into
// averages in the second.
void SurfaceItemModelHandler::resolveRoles(QSurfaceDataArray &grid)
{
    auto *d = QItemModelSurfaceDataProxyPrivate::get(m_proxy);
    RoleRewrite rowName;
    RoleRewrite columnName;
    rowName.set(d->rowRolePattern, d->rowRoleReplace);
    columnName.set(d->columnRolePattern, d->columnRoleReplace);
    const int rowRole = roleIndex(d->rowRole, Qt::DisplayRole);
    const int columnRole = roleIndex(d->columnRole, Qt::DisplayRole);
    // Without x and z roles the row and column roles place the points.
    const int xRole = m_xRole == noRoleIndex ? columnRole : m_xRole;
    // Only the role is borrowed: the value still goes through the z rewrite, not through the one
    // for row names.
    const int zRole = m_zRole == noRoleIndex ? rowRole : m_zRole;

    using Cells = CategoryCells<3>;
    const MultiMatch behavior = d->multiMatchBehavior;
    // Average and CumulativeY both collect plain sums here and differ only in the division further
    // down.
    Cells cells(behavior == MultiMatch::First ? Cells::Rule::First
                        : behavior == MultiMatch::Last ? Cells::Rule::Last
                                                       : Cells::Rule::Sum);
    const int rows = model->rowCount();
    const int columns = model->columnCount();
    // The scan order decides which item counts as first or last in a shared cell.
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            const QModelIndex index = model->index(i, j);
            cells.add(rowName.text(model->data(index, rowRole)),
                      columnName.text(model->data(index, columnRole)),
                      { coordinate(index, xRole, m_x), coordinate(index, m_yRole, m_y),
                        coordinate(index, zRole, m_z) });
        }
    }
    // Must happen before the grid is shaped, since the lists give its size and order.
    if (d->autoRowCategories)
        d->rowCategories = cells.rowNames();
    if (d->autoColumnCategories)
        d->columnCategories = cells.columnNames();
    const QStringList &rowCategories = d->rowCategories;
    const QStringList &columnCategories = d->columnCategories;

    shape(grid, rowCategories.size(), columnCategories.size());
    // Walks the lists rather than the collected cells, so items under unlisted names drop out and
    // each listed pair gets a point.
    for (qsizetype i = 0; i < rowCategories.size(); ++i) {
        QSurfaceDataItem *out = grid[i].data();
        for (qsizetype k = 0; k < columnCategories.size(); ++k) {
            const Cells::Cell cell = cells.cell(rowCategories.at(i), columnCategories.at(k));
            QVector3D position(cell.values[0], cell.values[1], cell.values[2]);
            // Averages divide by the count; a cell no item reached stays
            // (0, 0, 0).
            if (cell.count > 0 && behavior == MultiMatch::Average) {
                // Sums of (4, 6, 8) from two items become (2, 3, 4). The check on the count also
                // keeps an empty cell from dividing by zero.
                position /= float(cell.count);
            } else if (cell.count > 0 && behavior == MultiMatch::CumulativeY) {
                // y is left as the sum: (4, 6, 8) from two items becomes (2, 6, 4).
                position.setX(position.x() / float(cell.count));
                position.setZ(position.z() / float(cell.count));
            }
            // Written for empty cells too, or a reused grid would still show its old point there.
            out[k] = QSurfaceDataItem(position);
        }
    }
}
