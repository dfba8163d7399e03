#ifndef QGRAPHTRANSITION_H
#define QGRAPHTRANSITION_H

#include <plotaraglobal.h>

#include <QtCore/qobject.h>
#include <QtQml/qqml.h>
#include <QtQml/qqmllist.h>
#include <QtQml/qqmlparserstatus.h>

class QGraphTransitionPrivate;

// Animates the point edits of the line or spline series it is declared in:
// an appended, replaced or removed point glides to its new place. Its
// animations run side by side.
class Q_PLOTARA_EXPORT QGraphTransition : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(GraphTransition)
    Q_CLASSINFO("DefaultProperty", "animations")
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

    Q_PROPERTY(QQmlListProperty<QObject> animations READ animations CONSTANT)

public:
    enum class TransitionType {
        PointAdded,
        PointReplaced,
        PointRemoved,
    };
    Q_ENUM(TransitionType)

    explicit QGraphTransition(QObject *parent = nullptr);
    ~QGraphTransition() override;

    // Appending only: an appended object is taken as an animation.
    QQmlListProperty<QObject> animations();

protected:
    void classBegin() override;
    void componentComplete() override;

private:
    Q_DECLARE_PRIVATE(QGraphTransition)
    Q_DISABLE_COPY_MOVE(QGraphTransition)
};

#endif // QGRAPHTRANSITION_H
