/*
 * Wraps a single QColor in a QObject, so that QML can create it as Color, bind to it and follow
 * its changes.
 */
#ifndef QQUICKGRAPHSCOLOR_H
#define QQUICKGRAPHSCOLOR_H

#include <plotaraglobal.h>

#include <QtCore/qobject.h>
#include <QtGui/qcolor.h>
#include <QtQml/qqml.h>

// Declared only by name, which keeps Qt's private headers out of this one.
class QQuickGraphsColorPrivate;

// One entry of a theme's baseColors list in QML.
class Q_PLOTARA_EXPORT QQuickGraphsColor : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Color)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit QQuickGraphsColor(QObject *parent = nullptr);
    ~QQuickGraphsColor() override;

    QColor color() const;
    void setColor(const QColor &color);

Q_SIGNALS:
    void colorChanged(const QColor &color);

private:
    Q_DECLARE_PRIVATE(QQuickGraphsColor)
    Q_DISABLE_COPY_MOVE(QQuickGraphsColor)
};

#endif // QQUICKGRAPHSCOLOR_H
