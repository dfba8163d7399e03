/*
 * Keeps one color in QObject's own private object and announces a change only when the new color
 * differs from the stored one.
 */
#include "qquickgraphscolor.h"

#include <QtCore/private/qobject_p.h>

class QQuickGraphsColorPrivate : public QObjectPrivate
{
public:
    // An invalid QColor until setColor() first stores one.
    QColor color;
};

QQuickGraphsColor::QQuickGraphsColor(QObject *parent)
    : QObject(*new QQuickGraphsColorPrivate, parent)
{
}

QQuickGraphsColor::~QQuickGraphsColor() = default;

QColor QQuickGraphsColor::color() const
{
    Q_D(const QQuickGraphsColor);
    return d->color;
}

void QQuickGraphsColor::setColor(const QColor &color)
{
    Q_D(QQuickGraphsColor);
    if (d->color == color)
        return;
    // Stored before the signal, so a handler that calls color() reads the new value.
    d->color = color;
    emit colorChanged(color);
}
