#ifndef SCATTERITEMMODELHANDLER_P_H
#define SCATTERITEMMODELHANDLER_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include "abstractitemmodelhandler_p.h"

#include <qscatterdataitem.h>

class QItemModelScatterDataProxy;

// Resolves the items of an item-model scatter proxy. In a one-column model
// edits, insertions and removals of top-level rows are applied at once.
class Q_PLOTARA_PRIVATE_EXPORT ScatterItemModelHandler : public AbstractItemModelHandler
{
    Q_OBJECT

public:
    explicit ScatterItemModelHandler(QItemModelScatterDataProxy *proxy, QObject *parent = nullptr);
    ~ScatterItemModelHandler() override;

    // The rotation a model value stands for: a quaternion, or text of four
    // numbers "scalar,x,y,z", or "@angle,x,y,z" for an angle in degrees
    // about an axis; anything else is no rotation.
    static QQuaternion toQuaternion(const QVariant &value);

public Q_SLOTS:
    void handleDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                           const QList<int> &roles = QList<int>()) override;
    void handleRowsInserted(const QModelIndex &parent, int start, int end) override;
    void handleRowsRemoved(const QModelIndex &parent, int start, int end) override;

protected:
    void resolveModel() override;

private:
    void readMapping();
    QScatterDataItem readItem(const QModelIndex &index) const;
    QScatterDataArray readRows(int first, int last) const;
    // Whether a change of rows under parent may be applied at once.
    bool appliesAtOnce(const QModelIndex &parent) const;

    QItemModelScatterDataProxy *m_proxy;
    int m_xRole = noRoleIndex;
    int m_yRole = noRoleIndex;
    int m_zRole = noRoleIndex;
    int m_rotationRole = noRoleIndex;
    RoleRewrite m_x;
    RoleRewrite m_y;
    RoleRewrite m_z;
    RoleRewrite m_rotation;
};

#endif // SCATTERITEMMODELHANDLER_P_H
