#ifndef QITEMMODELSURFACEDATAPROXY_P_H
#define QITEMMODELSURFACEDATAPROXY_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qitemmodelsurfacedataproxy.h>
#include <qsurfacedataproxy_p.h>

#include "surfaceitemmodelhandler_p.h"

#include <memory>

class Q_PLOTARA_PRIVATE_EXPORT QItemModelSurfaceDataProxyPrivate : public QSurfaceDataProxyPrivate
{
    Q_DECLARE_PUBLIC(QItemModelSurfaceDataProxy)

public:
    QItemModelSurfaceDataProxyPrivate();
    ~QItemModelSurfaceDataProxyPrivate() override;

    static QItemModelSurfaceDataProxyPrivate *get(QItemModelSurfaceDataProxy *proxy)
    {
        return proxy->d_func();
    }

    // Makes the handler and connects the mapping signals to it.
    void wire(QAbstractItemModel *itemModel);

    std::unique_ptr<SurfaceItemModelHandler> handler;
    QString rowRole;
    QString columnRole;
    QString xPosRole;
    QString yPosRole;
    QString zPosRole;
    QStringList rowCategories;
    QStringList columnCategories;
    bool useModelCategories = false;
    bool autoRowCategories = true;
    bool autoColumnCategories = true;
    QRegularExpression rowRolePattern;
    QRegularExpression columnRolePattern;
    QRegularExpression xPosRolePattern;
    QRegularExpression yPosRolePattern;
    QRegularExpression zPosRolePattern;
    QString rowRoleReplace;
    QString columnRoleReplace;
    QString xPosRoleReplace;
    QString yPosRoleReplace;
    QString zPosRoleReplace;
    QItemModelSurfaceDataProxy::MultiMatchBehavior multiMatchBehavior =
            QItemModelSurfaceDataProxy::MultiMatchBehavior::Last;
};

#endif // QITEMMODELSURFACEDATAPROXY_P_H
