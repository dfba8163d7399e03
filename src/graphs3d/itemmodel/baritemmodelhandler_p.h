#ifndef BARITEMMODELHANDLER_P_H
#define BARITEMMODELHANDLER_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include "abstractitemmodelhandler_p.h"

#include <qbardataitem.h>

class QItemModelBarDataProxy;

// Resolves the bars of an item-model bar proxy. With model categories an
// edit of model cells is applied at once, bar by bar.
class Q_PLOTARA_PRIVATE_EXPORT BarItemModelHandler : public AbstractItemModelHandler
{
    Q_OBJECT

public:
    explicit BarItemModelHandler(QItemModelBarDataProxy *proxy, QObject *parent = nullptr);
    ~BarItemModelHandler() override;

public Q_SLOTS:
    void handleDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                           const QList<int> &roles = QList<int>()) override;

protected:
    void resolveModel() override;

private:
    QBarDataItem readItem(const QModelIndex &index) const;
    void resolveModelCategories(QBarDataArray &array, QStringList &rowLabels,
                                QStringList &columnLabels);
    void resolveRoles(QBarDataArray &array, QStringList &rowLabels, QStringList &columnLabels);

    QItemModelBarDataProxy *m_proxy;
    qsizetype m_columnCount = 0;
    int m_valueRole = noRoleIndex;
    int m_rotationRole = noRoleIndex;
    RoleRewrite m_value;
    RoleRewrite m_rotation;
};

#endif // BARITEMMODELHANDLER_P_H
