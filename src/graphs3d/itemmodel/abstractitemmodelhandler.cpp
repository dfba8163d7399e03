/*
 * Watches an item model and folds bursts of changes into one rebuild. The model's change signals
 * end in scheduleFullResolve() unless a subclass overrides the slot, while a new model or mapping
 * starts the same zero-delay timer directly. When it fires, handlePendingResolve() calls the
 * subclass's resolveModel(). The timer's active state is what marks a resolve as scheduled;
 * fullReset tells subclasses that the coming one covers a model change. Destruction of the model
 * skips the timer and resolves at once.
 */
#include "abstractitemmodelhandler_p.h"

#include <QtCore/qdebug.h>

#include <algorithm>

AbstractItemModelHandler::AbstractItemModelHandler(QObject *parent)
    : QObject(parent)
{
    // A zero interval fires once control is back in the event loop, so all calls made before that
    // share one resolve.
    resolveTimer.setSingleShot(true);
    connect(&resolveTimer, &QTimer::timeout, this, &AbstractItemModelHandler::handlePendingResolve);
}

AbstractItemModelHandler::~AbstractItemModelHandler() = default;

void AbstractItemModelHandler::setItemModel(QAbstractItemModel *itemModel)
{
    // Setting the same model again neither reconnects nor resolves, so no slot is connected twice.
    if (itemModel == model)
        return;
    // Drops every connection from the old model to this handler, destroyed included, so its later
    // death can't empty the new model's data.
    if (model)
        disconnect(model, nullptr, this, nullptr);
    model = itemModel;
    if (model) {
        connect(model, &QAbstractItemModel::columnsInserted, this,
                &AbstractItemModelHandler::handleColumnsInserted);
        connect(model, &QAbstractItemModel::columnsMoved, this,
                &AbstractItemModelHandler::handleColumnsMoved);
        connect(model, &QAbstractItemModel::columnsRemoved, this,
                &AbstractItemModelHandler::handleColumnsRemoved);
        connect(model, &QAbstractItemModel::dataChanged, this,
                &AbstractItemModelHandler::handleDataChanged);
        connect(model, &QAbstractItemModel::layoutChanged, this,
                &AbstractItemModelHandler::handleLayoutChanged);
        connect(model, &QAbstractItemModel::modelReset, this,
                &AbstractItemModelHandler::handleModelReset);
        connect(model, &QAbstractItemModel::rowsInserted, this,
                &AbstractItemModelHandler::handleRowsInserted);
        connect(model, &QAbstractItemModel::rowsMoved, this,
                &AbstractItemModelHandler::handleRowsMoved);
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                &AbstractItemModelHandler::handleRowsRemoved);
        connect(model, &QObject::destroyed, this, &AbstractItemModelHandler::handleModelDestroyed);
    }
    // Only the timer is started and fullReset stays as it was. Listeners of itemModelChanged run
    // before the new data is built.
    if (!resolveTimer.isActive())
        resolveTimer.start(0);
    emit itemModelChanged(model);
}

QAbstractItemModel *AbstractItemModelHandler::itemModel() const
{
    return model;
}

int AbstractItemModelHandler::roleIndex(const QString &role, int fallback) const
{
    if (!model || role.isEmpty())
        return fallback;
    // Role names are stored as bytes, so characters outside Latin-1 don't survive this conversion.
    const QByteArray name = role.toLatin1();
    const QHash<int, QByteArray> roles = model->roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return fallback;
}

void AbstractItemModelHandler::scheduleFullResolve()
{
    // A pending timer already leads to a resolve, so neither it nor fullReset is touched again.
    if (resolveTimer.isActive())
        return;
    fullReset = true;
    resolveTimer.start(0);
}

QRect AbstractItemModelHandler::topLevelCells(const QModelIndex &topLeft,
                                              const QModelIndex &bottomRight)
{
    if (!topLeft.isValid() || !bottomRight.isValid() || topLeft.parent().isValid()
        || bottomRight.parent().isValid()) {
        return QRect();
    }
    // Both corners are inclusive and may come in either order: (row 4, column 1) and (row 2,
    // column 3) give left 1, top 2, right 3, bottom 4.
    return QRect(QPoint(std::min(topLeft.column(), bottomRight.column()),
                        std::min(topLeft.row(), bottomRight.row())),
                 QPoint(std::max(topLeft.column(), bottomRight.column()),
                        std::max(topLeft.row(), bottomRight.row())));
}

void AbstractItemModelHandler::handleColumnsInserted(const QModelIndex &, int, int)
{
    scheduleFullResolve();
}

void AbstractItemModelHandler::handleColumnsMoved(const QModelIndex &, int, int,
                                                  const QModelIndex &, int)
{
    scheduleFullResolve();
}

void AbstractItemModelHandler::handleColumnsRemoved(const QModelIndex &, int, int)
{
    scheduleFullResolve();
}

// The base ignores which cells and roles were edited; BarItemModelHandler overrides this to set
// single bars.
void AbstractItemModelHandler::handleDataChanged(const QModelIndex &, const QModelIndex &,
                                                 const QList<int> &)
{
    scheduleFullResolve();
}

void AbstractItemModelHandler::handleLayoutChanged(const QList<QPersistentModelIndex> &,
                                                   QAbstractItemModel::LayoutChangeHint)
{
    scheduleFullResolve();
}

void AbstractItemModelHandler::handleModelReset()
{
    scheduleFullResolve();
}

void AbstractItemModelHandler::handleRowsInserted(const QModelIndex &, int, int)
{
    scheduleFullResolve();
}

void AbstractItemModelHandler::handleRowsMoved(const QModelIndex &, int, int, const QModelIndex &,
                                               int)
{
    scheduleFullResolve();
}

void AbstractItemModelHandler::handleRowsRemoved(const QModelIndex &, int, int)
{
    scheduleFullResolve();
}

// Leaves fullReset alone, because the model itself hasn't changed.
void AbstractItemModelHandler::handleMappingChanged()
{
    if (!resolveTimer.isActive())
        resolveTimer.start(0);
}

void AbstractItemModelHandler::handlePendingResolve()
{
    // The flag is cleared only after the resolve, so a slot called while resolveModel() runs still
    // finds it set if it was set before.
    resolveModel();
    fullReset = false;
}

void AbstractItemModelHandler::handleModelDestroyed()
{
    // The data goes with the model, at once, and nothing stays scheduled.
    model = nullptr;
    resolveTimer.stop();
    handlePendingResolve();
    emit itemModelChanged(nullptr);
}

bool Plotara::acceptsPattern(const QRegularExpression &pattern)
{
    // An empty pattern is valid and passes, which lets a caller switch a rewrite off again.
    if (pattern.isValid())
        return true;
    qWarning().noquote() << "Ignored an invalid regular expression:" << pattern.pattern()
                         << QStringLiteral("(%1)").arg(pattern.errorString());
    return false;
}
