#ifndef QXYPOINT_H
#define QXYPOINT_H

#include <plotaraglobal.h>

#include <QtCore/qobject.h>
#include <QtCore/qpoint.h>
#include <QtQml/qqml.h>

// A point declared inside an XY series in QML. The series takes its x and y
// when it completes; the object itself is a QPointF as well.
class Q_PLOTARA_EXPORT QXYPoint : public QObject, public QPointF
{
    Q_OBJECT
    QML_NAMED_ELEMENT(XYPoint)
    Q_PROPERTY(qreal x READ x WRITE setX)
    Q_PROPERTY(qreal y READ y WRITE setY)

public:
    explicit QXYPoint(QObject *parent = nullptr);
    ~QXYPoint() override;

private:
    Q_DISABLE_COPY_MOVE(QXYPoint)
};

#endif // QXYPOINT_H
