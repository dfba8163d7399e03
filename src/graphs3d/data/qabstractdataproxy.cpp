/*
 * Ties a data proxy to the series that owns it and offers its subclasses shared checks. The series
 * calls setSeries() when it takes the proxy over; until then seriesOrWarn() warns and returns
 * null, so callers have to test the result.
 */
#include "qabstractdataproxy.h"
#include "qabstractdataproxy_p.h"
#include "qabstract3dseries.h"

#include <qvalue3daxis.h>
#include <qvalue3daxisformatter.h>

QAbstractDataProxyPrivate::QAbstractDataProxyPrivate(QAbstractDataProxy::DataType type)
    : type(type)
{ }

QAbstractDataProxyPrivate::~QAbstractDataProxyPrivate() = default;

void QAbstractDataProxyPrivate::setSeries(QAbstract3DSeries *newSeries)
{
    Q_Q(QAbstractDataProxy);
    series = newSeries;
    // As the QObject parent, the series deletes the proxy along with itself.
    q->setParent(newSeries);
}

QAbstract3DSeries *QAbstractDataProxyPrivate::seriesOrWarn() const
{
    if (!series)
        qWarning("Series needs to be created to access data members");
    return series;
}

bool QAbstractDataProxyPrivate::axisAcceptsMinimum(const QAbstract3DAxis *axis, float value)
{
    // Positive values pass without asking the formatter. With one that refuses zero and negatives,
    // 0.5 is accepted while 0 and -1 are not.
    if (value > 0.0f)
        return true;
    const auto *valueAxis = qobject_cast<const QValue3DAxis *>(axis);
    const QValue3DAxisFormatter *formatter = valueAxis ? valueAxis->formatter() : nullptr;
    if (!formatter)
        return true;
    return value == 0.0f ? formatter->allowZero() : formatter->allowNegatives();
}

QAbstractDataProxy::QAbstractDataProxy(QAbstractDataProxyPrivate &dd, QObject *parent)
    : QObject(dd, parent)
{ }

QAbstractDataProxy::~QAbstractDataProxy() = default;

QAbstractDataProxy::DataType QAbstractDataProxy::type() const
{
    return d_func()->type;
}
