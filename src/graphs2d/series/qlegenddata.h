#ifndef QLEGENDDATA_H
#define QLEGENDDATA_H

#include <plotaraglobal.h>

#include <QtCore/qlist.h>
#include <QtCore/qobject.h>
#include <QtGui/qcolor.h>
#include <QtQml/qqml.h>

// One entry of a series' legend: the colours a renderer drew it with and
// its label. Renderers write the entries; QML reads them.
struct Q_PLOTARA_EXPORT QLegendData
{
    Q_GADGET
    QML_VALUE_TYPE(legendData)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QColor borderColor MEMBER borderColor)
    Q_PROPERTY(QString label MEMBER label)

public:
    QColor color;
    QColor borderColor;
    QString label;

    friend bool operator==(const QLegendData &a, const QLegendData &b)
    {
        return a.color == b.color && a.borderColor == b.borderColor && a.label == b.label;
    }
    friend bool operator!=(const QLegendData &a, const QLegendData &b) { return !(a == b); }
};

#endif // QLEGENDDATA_H
