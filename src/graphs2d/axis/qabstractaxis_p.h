#ifndef QABSTRACTAXIS_P_H
#define QABSTRACTAXIS_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qabstractaxis.h>
#include <plotarachange_p.h>

#include <QtCore/private/qobject_p.h>
#include <QtCore/qpointer.h>
#include <QtQml/qqmlcomponent.h>

class Q_PLOTARA_PRIVATE_EXPORT QAbstractAxisPrivate : public QObjectPrivate
{
    Q_DECLARE_PUBLIC(QAbstractAxis)

public:
    QAbstractAxisPrivate();
    ~QAbstractAxisPrivate() override;

    static QAbstractAxisPrivate *get(QAbstractAxis *axis) { return axis->d_func(); }
    static const QAbstractAxisPrivate *get(const QAbstractAxis *axis) { return axis->d_func(); }

    // Range setters behind the QVariant forms of QAbstractAxis.
    virtual void setMin(const QVariant &min) = 0;
    virtual void setMax(const QVariant &max) = 0;
    virtual void setRange(const QVariant &min, const QVariant &max) = 0;
    // The range in the axis' own numbers, used by the concrete axes.
    virtual void setRange(qreal min, qreal max) = 0;

    // Which of update() and the notify signal a setter emits first.
    enum class Announce { UpdateFirst, NotifyFirst };

    // The second half of a setter: update() and the notify signal, which
    // carries the new value when it has a parameter.
    template <typename Axis, typename... Args, typename T>
    static void announce(Axis *axis, void (Axis::*changed)(Args...), const T &value,
                         Announce order)
    {
        if (order == Announce::UpdateFirst)
            emit axis->update();
        if constexpr (sizeof...(Args) == 0) {
            Q_UNUSED(value);
            emit (axis->*changed)();
        } else {
            emit (axis->*changed)(value);
        }
        if (order == Announce::NotifyFirst)
            emit axis->update();
    }

    // A whole setter: store value in field unless equal, then announce.
    template <typename Axis, typename... Args, typename T, typename U>
    static bool assign(Axis *axis, T &field, U &&value, void (Axis::*changed)(Args...),
                       Announce order = Announce::UpdateFirst,
                       Plotara::Compare compare = Plotara::Compare::Exact)
    {
        if (!Plotara::assignIfChanged(field, std::forward<U>(value), compare))
            return false;
        announce(axis, changed, field, order);
        return true;
    }

    Qt::Alignment alignment;
    Qt::Orientation orientation = Qt::Orientation(0);
    bool visible = true;
    bool lineVisible = true;
    bool gridVisible = true;
    bool subGridVisible = true;
    bool labelsVisible = true;
    qreal labelsAngle = 0;
    QPointer<QQmlComponent> labelDelegate;
    bool titleVisible = true;
    QColor titleColor;
    QFont titleFont;
    QString titleText;
};

#endif // QABSTRACTAXIS_P_H
