#ifndef QITEMMODELSCATTERDATAPROXY_P_H
#define QITEMMODELSCATTERDATAPROXY_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qitemmodelscatterdataproxy.h>
#include <qscatterdataproxy_p.h>

#include "scatteritemmodelhandler_p.h"

#include <memory>

class Q_PLOTARA_PRIVATE_EXPORT QItemModelScatterDataProxyPrivate : public QScatterDataProxyPrivate
{
    Q_DECLARE_PUBLIC(QItemModelScatterDataProxy)

public:
    QItemModelScatterDataProxyPrivate();
    ~QItemModelScatterDataProxyPrivate() override;

    static QItemModelScatterDataProxyPrivate *get(QItemModelScatterDataProxy *proxy)
    {
        return proxy->d_func();
    }

    // Makes the handler and connects the mapping signals to it.
    void wire(QAbstractItemModel *itemModel);

    std::unique_ptr<ScatterItemModelHandler> handler;
    QString xPosRole;
    QString yPosRole;
    QString zPosRole;
    QString rotationRole;
    QRegularExpression xPosRolePattern;
    QRegularExpression yPosRolePattern;
    QRegularExpression zPosRolePattern;
    QRegularExpression rotationRolePattern;
    QString xPosRoleReplace;
    QString yPosRoleReplace;
    QString zPosRoleReplace;
    QString rotationRoleReplace;
};

#endif // QITEMMODELSCATTERDATAPROXY_P_H
