#ifndef QITEMMODELBARDATAPROXY_P_H
#define QITEMMODELBARDATAPROXY_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qitemmodelbardataproxy.h>
#include <qbardataproxy_p.h>

#include "baritemmodelhandler_p.h"

#include <memory>

class Q_PLOTARA_PRIVATE_EXPORT QItemModelBarDataProxyPrivate : public QBarDataProxyPrivate
{
    Q_DECLARE_PUBLIC(QItemModelBarDataProxy)

public:
    QItemModelBarDataProxyPrivate();
    ~QItemModelBarDataProxyPrivate() override;

    static QItemModelBarDataProxyPrivate *get(QItemModelBarDataProxy *proxy)
    {
        return proxy->d_func();
    }

    // Makes the handler and connects the mapping signals to it.
    void wire(QAbstractItemModel *itemModel);

    std::unique_ptr<BarItemModelHandler> handler;
    QString rowRole;
    QString columnRole;
    QString valueRole;
    QString rotationRole;
    QStringList rowCategories;
    QStringList columnCategories;
    bool useModelCategories = false;
    bool autoRowCategories = true;
    bool autoColumnCategories = true;
    QRegularExpression rowRolePattern;
    QRegularExpression columnRolePattern;
    QRegularExpression valueRolePattern;
    QRegularExpression rotationRolePattern;
    QString rowRoleReplace;
    QString columnRoleReplace;
    QString valueRoleReplace;
    QString rotationRoleReplace;
    QItemModelBarDataProxy::MultiMatchBehavior multiMatchBehavior =
            QItemModelBarDataProxy::MultiMatchBehavior::Last;
};

#endif // QITEMMODELBARDATAPROXY_P_H
