#include "qabstractdataproxy.h"
#include "qabstractdataproxy_p.h"
#include "qabstract3dseries.h"

QAbstractDataProxyPrivate::QAbstractDataProxyPrivate(QAbstractDataProxy::DataType type)
    : type(type)
{ }

QAbstractDataProxyPrivate::~QAbstractDataProxyPrivate() = default;

void QAbstractDataProxyPrivate::setSeries(QAbstract3DSeries *newSeries)
{
    Q_Q(QAbstractDataProxy);
    series = newSeries;
    q->setParent(newSeries);
}

QAbstractDataProxy::QAbstractDataProxy(QAbstractDataProxyPrivate &dd, QObject *parent)
    : QObject(dd, parent)
{ }

QAbstractDataProxy::~QAbstractDataProxy() = default;

QAbstractDataProxy::DataType QAbstractDataProxy::type() const
{
    return d_func()->type;
}
