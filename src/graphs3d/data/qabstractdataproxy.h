#ifndef QABSTRACTDATAPROXY_H
#define QABSTRACTDATAPROXY_H

#include <plotaraglobal.h>

#include <QtCore/qobject.h>
#include <QtQml/qqml.h>

class QAbstract3DSeries;
class QAbstractDataProxyPrivate;

// The base of the data proxies through which a 3D series receives its data.
// A proxy belongs to one series, which owns it.
class Q_PLOTARA_EXPORT QAbstractDataProxy : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AbstractDataProxy)
    QML_UNCREATABLE("")
    QML_ADDED_IN_VERSION(6, 6)
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

    Q_PROPERTY(DataType type READ type CONSTANT)

public:
    enum class DataType {
        None = 0,
        Bar = 1,
        Scatter = 2,
        Surface = 3,
    };
    Q_ENUM(DataType)

    ~QAbstractDataProxy() override;

    DataType type() const;

protected:
    QAbstractDataProxy(QAbstractDataProxyPrivate &dd, QObject *parent);

private:
    Q_DECLARE_PRIVATE(QAbstractDataProxy)
    Q_DISABLE_COPY_MOVE(QAbstractDataProxy)
};

#endif // QABSTRACTDATAPROXY_H
