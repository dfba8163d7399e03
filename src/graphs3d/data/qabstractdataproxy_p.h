#ifndef QABSTRACTDATAPROXY_P_H
#define QABSTRACTDATAPROXY_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qabstractdataproxy.h>

#include <QtCore/private/qobject_p.h>

class QAbstract3DAxis;

class Q_PLOTARA_PRIVATE_EXPORT QAbstractDataProxyPrivate : public QObjectPrivate
{
    Q_DECLARE_PUBLIC(QAbstractDataProxy)

public:
    explicit QAbstractDataProxyPrivate(QAbstractDataProxy::DataType type);
    ~QAbstractDataProxyPrivate() override;

    static QAbstractDataProxyPrivate *get(QAbstractDataProxy *proxy) { return proxy->d_func(); }

    // Whether an axis takes value as the low end of its range: a value axis
    // whose formatter refuses negatives (or zero) does not; other axes do.
    static bool axisAcceptsMinimum(const QAbstract3DAxis *axis, float value);

    // The series, with the warning when there is none.
    QAbstract3DSeries *seriesOrWarn() const;
    // Whether count entries from start lie within size (no overflow for
    // huge values, nothing negative).
    static bool fitsIn(qsizetype start, qsizetype count, qsizetype size)
    {
        return start >= 0 && count >= 0 && start <= size && count <= size - start;
    }

    // Attaches the proxy to the series that owns it from now on.
    virtual void setSeries(QAbstract3DSeries *series);

    const QAbstractDataProxy::DataType type;
    QAbstract3DSeries *series = nullptr;
};

#endif // QABSTRACTDATAPROXY_P_H
