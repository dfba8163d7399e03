/*
 * Turns the cells of an item model into scatter items, each with a position and an optional
 * rotation. A full resolve reads the mapping, then makes one item per top-level cell, row by row.
 * Edits, insertions and removals take a shorter path in a one-column list, where the row number is
 * also the item index; other changes go to the base class. The short path reuses the roles and
 * rewrites stored by the last full resolve, so it depends on one having run.
 */
#include "scatteritemmodelhandler_p.h"
#include "qitemmodelscatterdataproxy_p.h"

#include <qscatter3dseries_p.h>

ScatterItemModelHandler::ScatterItemModelHandler(QItemModelScatterDataProxy *proxy, QObject *parent)
    : AbstractItemModelHandler(parent), m_proxy(proxy)
{ }

ScatterItemModelHandler::~ScatterItemModelHandler() = default;

// Any failure returns QQuaternion(), the identity, so a bad value leaves the item unrotated.
// "@90,0,1,0" becomes 90 degrees about the y axis; "1,0,0" has three parts and gives the identity.
QQuaternion ScatterItemModelHandler::toQuaternion(const QVariant &value)
{
    // Taken by exact type first, so a stored quaternion never goes through text.
    if (value.metaType() == QMetaType::fromType<QQuaternion>())
        return value.value<QQuaternion>();
    if (!value.canConvert<QString>())
        return QQuaternion();
    QString text = value.toString();
    const bool axisAndAngle = text.startsWith(QLatin1Char('@'));
    if (axisAndAngle)
        text.remove(0, 1);
    // Empty parts are kept: "1,,0,0" still has four and is refused below, when the empty one fails
    // to parse.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return QQuaternion();
    float numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts.at(i).toFloat(&ok);
        if (!ok)
            return QQuaternion();
    }
    if (axisAndAngle) {
        // The angle comes first in the text but second in this call.
        return QQuaternion::fromAxisAndAngle(QVector3D(numbers[1], numbers[2], numbers[3]),
                                             numbers[0]);
    }
    return QQuaternion(numbers[0], numbers[1], numbers[2], numbers[3]);
}

// Looks the role names up once per resolve, so that readItem() works with plain numbers for each
// cell.
void ScatterItemModelHandler::readMapping()
{
    const auto *d = QItemModelScatterDataProxyPrivate::get(m_proxy);
    m_x.set(d->xPosRolePattern, d->xPosRoleReplace);
    m_y.set(d->yPosRolePattern, d->yPosRoleReplace);
    m_z.set(d->zPosRolePattern, d->zPosRoleReplace);
    m_rotation.set(d->rotationRolePattern, d->rotationRoleReplace);
    m_xRole = roleIndex(d->xPosRole, noRoleIndex);
    m_yRole = roleIndex(d->yPosRole, noRoleIndex);
    m_zRole = roleIndex(d->zPosRole, noRoleIndex);
    m_rotationRole = roleIndex(d->rotationRole, noRoleIndex);
}

QScatterDataItem ScatterItemModelHandler::readItem(const QModelIndex &index) const
{
    // A coordinate without a role is 0 rather than an error.
    const auto coordinate = [&](int role, const RoleRewrite &rewrite) {
        return role == noRoleIndex ? 0.0f : rewrite.number(model->data(index, role));
    };
    QScatterDataItem item(coordinate(m_xRole, m_x), coordinate(m_yRole, m_y),
                          coordinate(m_zRole, m_z));
    if (m_rotationRole != noRoleIndex) {
        const QVariant data = model->data(index, m_rotationRole);
        // Converted to text only when a rotation pattern is in use; otherwise the raw value is
        // passed on, which keeps a stored quaternion intact.
        item.setRotation(toQuaternion(m_rotation.inUse ? QVariant(m_rotation.text(data)) : data));
    }
    return item;
}

// Both ends are included: rows 2 to 4 give three items, all read from column 0.
QScatterDataArray ScatterItemModelHandler::readRows(int first, int last) const
{
    QScatterDataArray items;
    items.reserve(last - first + 1);
    for (int row = first; row <= last; ++row)
        items.append(readItem(model->index(row, 0)));
    return items;
}

bool ScatterItemModelHandler::appliesAtOnce(const QModelIndex &parent) const
{
    // Only rows of the model's own list, in a list of one column; rows of a
    // tree model's children are no items.
    return model && !parent.isValid() && model->columnCount() < 2
            && QItemModelScatterDataProxyPrivate::get(m_proxy)->series;
}

void ScatterItemModelHandler::handleDataChanged(const QModelIndex &topLeft,
                                                const QModelIndex &bottomRight,
                                                const QList<int> &roles)
{
    if (fullReset)
        return;
    const QRect cells = topLevelCells(topLeft, bottomRight);
    // The last changed row must already have an item: with five items, row 4 is set here and row 5
    // goes to the base class.
    if (cells.isEmpty() || !appliesAtOnce(QModelIndex())
        || cells.bottom() >= m_proxy->itemCount()) {
        AbstractItemModelHandler::handleDataChanged(topLeft, bottomRight, roles);
        return;
    }
    m_proxy->setItems(cells.top(), readRows(cells.top(), cells.bottom()));
}

void ScatterItemModelHandler::handleRowsInserted(const QModelIndex &parent, int start, int end)
{
    if (fullReset)
        return;
    // An empty proxy is left to the base class, as the roles may not have been read yet. A start
    // equal to the item count is accepted and appends.
    if (!appliesAtOnce(parent) || m_proxy->itemCount() == 0 || start < 0 || end < start
        || start > m_proxy->itemCount()) {
        AbstractItemModelHandler::handleRowsInserted(parent, start, end);
        return;
    }
    m_proxy->insertItems(start, readRows(start, end));
}

void ScatterItemModelHandler::handleRowsRemoved(const QModelIndex &parent, int start, int end)
{
    if (fullReset)
        return;
    if (!appliesAtOnce(parent) || start < 0 || end < start || end >= m_proxy->itemCount()) {
        AbstractItemModelHandler::handleRowsRemoved(parent, start, end);
        return;
    }
    // Needs only the indexes, since the rows have already left the model: 2 to 4 removes three
    // items from 2 on.
    m_proxy->removeItems(start, end - start + 1);
}

void ScatterItemModelHandler::resolveModel()
{
    auto *d = QItemModelScatterDataProxyPrivate::get(m_proxy);
    if (!d->series)
        return;
    if (!model) {
        m_proxy->resetArray(QScatterDataArray());
        return;
    }
    readMapping();
    const int columns = model->columnCount();
    const int rows = model->rowCount();
    // The items are refilled where they are when their count still fits.
    QScatter3DSeriesPrivate *series =
            QScatter3DSeriesPrivate::get(static_cast<QScatter3DSeries *>(d->series));
    // The array is moved out for reuse, and the series holds an empty one until resetArray() below
    // hands the filled one back.
    QScatterDataArray items = std::move(series->dataArray);
    series->dataArray = QScatterDataArray();
    // Widened before multiplying: 50,000 rows by 50,000 columns exceed the range of int.
    const qsizetype count = qsizetype(rows) * columns;
    if (items.size() != count)
        items.resize(count);
    // Taken after the resize, which may move the storage.
    QScatterDataItem *out = items.data();
    // With three columns, cell (2, 1) becomes item 7. Every slot gets a new item, so no rotation
    // from the earlier contents survives.
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j)
            *out++ = readItem(model->index(i, j));
    }
    m_proxy->resetArray(std::move(items));
}
