#ifndef ABSTRACTITEMMODELHANDLER_P_H
#define ABSTRACTITEMMODELHANDLER_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>

#include <QtCore/qabstractitemmodel.h>
#include <QtCore/qobject.h>
#include <QtCore/qpointer.h>
#include <QtCore/qrect.h>
#include <QtCore/qregularexpression.h>
#include <QtCore/qtimer.h>

// What the three item-model proxies share: it watches a model and turns
// every change of the model or of the proxy's mapping within one
// event-loop turn into one resolve on the next turn. Each proxy's handler
// says what a resolve is, and may apply some changes at once instead.
//
// The model is held weakly: once it is destroyed the proxy's data is
// emptied and the handler waits for a new model.
class Q_PLOTARA_PRIVATE_EXPORT AbstractItemModelHandler : public QObject
{
    Q_OBJECT

public:
    static constexpr int noRoleIndex = -1;

    explicit AbstractItemModelHandler(QObject *parent = nullptr);
    ~AbstractItemModelHandler() override;

    virtual void setItemModel(QAbstractItemModel *itemModel);
    virtual QAbstractItemModel *itemModel() const;

    // Whether a full resolve is due (true until the first one ran).
    bool isFullResetPending() const { return fullReset; }
    // Whether a resolve is scheduled.
    bool isResolvePending() const { return resolveTimer.isActive(); }

    // The role of the model named role, or fallback when the model has none
    // of that name.
    int roleIndex(const QString &role, int fallback) const;

public Q_SLOTS:
    virtual void handleColumnsInserted(const QModelIndex &parent, int start, int end);
    virtual void handleColumnsMoved(const QModelIndex &sourceParent, int sourceStart, int sourceEnd,
                                    const QModelIndex &destinationParent, int destinationColumn);
    virtual void handleColumnsRemoved(const QModelIndex &parent, int start, int end);
    virtual void handleDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                   const QList<int> &roles = QList<int>());
    virtual void handleLayoutChanged(const QList<QPersistentModelIndex> &parents = {},
                                     QAbstractItemModel::LayoutChangeHint hint =
                                             QAbstractItemModel::NoLayoutChangeHint);
    virtual void handleModelReset();
    virtual void handleRowsInserted(const QModelIndex &parent, int start, int end);
    virtual void handleRowsMoved(const QModelIndex &sourceParent, int sourceStart, int sourceEnd,
                                 const QModelIndex &destinationParent, int destinationRow);
    virtual void handleRowsRemoved(const QModelIndex &parent, int start, int end);
    virtual void handleMappingChanged();
    virtual void handlePendingResolve();

Q_SIGNALS:
    void itemModelChanged(const QAbstractItemModel *itemModel);

protected:
    // Builds the proxy's data from the model (empties it without a model).
    virtual void resolveModel() = 0;
    // The base reaction to a model change: a full resolve on the next turn.
    void scheduleFullResolve();
    // The cells between two indexes of the model's own table (rows in y,
    // columns in x); an empty rectangle when either index is invalid or a
    // child of another index.
    static QRect topLevelCells(const QModelIndex &topLeft, const QModelIndex &bottomRight);

    QPointer<QAbstractItemModel> model;
    QTimer resolveTimer;
    bool fullReset = true;

private:
    void handleModelDestroyed();
};

// How a role's text is rewritten before it is read: every match of the
// pattern replaced by the replacement text (which may refer to captures).
// An empty or invalid pattern rewrites nothing, and values are then read
// from the model's data directly.
struct RoleRewrite
{
    QRegularExpression pattern;
    QString replace;
    bool inUse = false;

    void set(const QRegularExpression &newPattern, const QString &newReplace)
    {
        pattern = newPattern;
        replace = newReplace;
        inUse = isUsable(newPattern);
    }
    static bool isUsable(const QRegularExpression &pattern)
    {
        return pattern.isValid() && !pattern.pattern().isEmpty();
    }
    QString text(const QVariant &data) const
    {
        QString value = data.toString();
        if (inUse)
            value.replace(pattern, replace);
        return value;
    }
    float number(const QVariant &data) const
    {
        return inUse ? text(data).toFloat() : data.toFloat();
    }
};

namespace Plotara {

// Whether a pattern can be stored in a proxy: an invalid one is refused
// with a warning.
Q_PLOTARA_PRIVATE_EXPORT bool acceptsPattern(const QRegularExpression &pattern);

} // namespace Plotara

#endif // ABSTRACTITEMMODELHANDLER_P_H
