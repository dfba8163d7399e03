#ifndef SURFACEITEMMODELHANDLER_P_H
#define SURFACEITEMMODELHANDLER_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include "abstractitemmodelhandler_p.h"

#include <qsurfacedataitem.h>

class QItemModelSurfaceDataProxy;

// Resolves the grid of an item-model surface proxy. With model categories
// an edit of model cells is applied at once, point by point.
class Q_PLOTARA_PRIVATE_EXPORT SurfaceItemModelHandler : public AbstractItemModelHandler
{
    Q_OBJECT

public:
    explicit SurfaceItemModelHandler(QItemModelSurfaceDataProxy *proxy, QObject *parent = nullptr);
    ~SurfaceItemModelHandler() override;

public Q_SLOTS:
    void handleDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                           const QList<int> &roles = QList<int>()) override;

protected:
    void resolveModel() override;

private:
    float coordinate(const QModelIndex &index, int role, const RoleRewrite &rewrite) const;
    void resolveModelCategories(QSurfaceDataArray &grid);
    void resolveRoles(QSurfaceDataArray &grid);

    QItemModelSurfaceDataProxy *m_proxy;
    int m_xRole = noRoleIndex;
    int m_yRole = noRoleIndex;
    int m_zRole = noRoleIndex;
    RoleRewrite m_x;
    RoleRewrite m_y;
    RoleRewrite m_z;
};

#endif // SURFACEITEMMODELHANDLER_P_H
