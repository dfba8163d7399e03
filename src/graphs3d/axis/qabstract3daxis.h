/*
 * Declares the public face of a 3D axis, with its state held in a private object reached through
 * d_func(). Each writable property pairs a setter with a change signal, so QML bindings can follow
 * it, while orientation and type can only be read here. Setting min, max or the whole range also
 * clears autoAdjustRange. Instances come from subclasses, since the constructor is protected.
 */
#ifndef QABSTRACT3DAXIS_H
#define QABSTRACT3DAXIS_H

#include <plotaraglobal.h>

#include <QtCore/qobject.h>
#include <QtCore/qstringlist.h>
#include <QtQml/qqml.h>

// Declared by name only, so code including this header does not depend on the private layout.
class QAbstract3DAxisPrivate;

// One axis of a 3D graph: a title, labels, a range and how labels and title
// are shown. The graph gives the axis its orientation when it attaches it.
class Q_PLOTARA_EXPORT QAbstract3DAxis : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Abstract3DAxis)
    QML_UNCREATABLE("")
    QML_ADDED_IN_VERSION(6, 6)
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QStringList labels READ labels WRITE setLabels NOTIFY labelsChanged)
    Q_PROPERTY(AxisOrientation orientation READ orientation NOTIFY orientationChanged)
    Q_PROPERTY(AxisType type READ type CONSTANT)
    Q_PROPERTY(float min READ min WRITE setMin NOTIFY minChanged)
    Q_PROPERTY(float max READ max WRITE setMax NOTIFY maxChanged)
    Q_PROPERTY(bool autoAdjustRange READ isAutoAdjustRange WRITE setAutoAdjustRange NOTIFY autoAdjustRangeChanged)
    Q_PROPERTY(float labelAutoRotation READ labelAutoRotation WRITE setLabelAutoRotation NOTIFY labelAutoRotationChanged)
    Q_PROPERTY(bool titleVisible READ isTitleVisible WRITE setTitleVisible NOTIFY titleVisibilityChanged)
    Q_PROPERTY(bool labelsVisible READ labelsVisible WRITE setLabelsVisible NOTIFY labelVisibilityChanged)
    Q_PROPERTY(bool titleFixed READ isTitleFixed WRITE setTitleFixed NOTIFY titleFixedChanged)
    Q_PROPERTY(float titleOffset READ titleOffset WRITE setTitleOffset NOTIFY titleOffsetChanged)

public:
    enum class AxisOrientation {
        // The state before an orientation is assigned; once it is left, it does not return.
        None = 0,
        X = 1,
        Y = 2,
        Z = 3,
    };
    Q_ENUM(AxisOrientation)

    enum class AxisType {
        None = 0,
        Category = 1,
        Value = 2,
    };
    Q_ENUM(AxisType)

    ~QAbstract3DAxis() override;

    QString title() const;
    void setTitle(const QString &title);

    virtual QStringList labels() const;
    // The base version ignores its argument, so a subclass that accepts labels must override it
    // and emit labelsChanged() itself.
    virtual void setLabels(const QStringList &labels);

    AxisOrientation orientation() const;
    AxisType type() const;

    float min() const;
    void setMin(float min);
    float max() const;
    void setMax(float max);
    // Moves both bounds in one step. Going from 0 to 10 to 20 to 30 with setMin(20) first would
    // pass through 20 to 21, with a warning and extra signals.
    Q_INVOKABLE void setRange(float min, float max);

    bool isAutoAdjustRange() const;
    void setAutoAdjustRange(bool autoAdjust);

    float labelAutoRotation() const;
    void setLabelAutoRotation(float angle);

    bool isTitleVisible() const;
    void setTitleVisible(bool visible);

    bool labelsVisible() const;
    void setLabelsVisible(bool visible);

    bool isTitleFixed() const;
    void setTitleFixed(bool fixed);

    float titleOffset() const;
    void setTitleOffset(float offset);

Q_SIGNALS:
    void titleChanged(const QString &newTitle);
    void labelsChanged();
    void orientationChanged(QAbstract3DAxis::AxisOrientation orientation);
    void minChanged(float value);
    void maxChanged(float value);
    void rangeChanged(float min, float max);
    void autoAdjustRangeChanged(bool autoAdjust);
    void labelAutoRotationChanged(float angle);
    // Named differently from the titleVisible property, so QML handlers are written
    // onTitleVisibilityChanged; labelsVisible has the same twist.
    void titleVisibilityChanged(bool visible);
    void labelVisibilityChanged(bool visible);
    void titleFixedChanged(bool fixed);
    void titleOffsetChanged(float offset);

protected:
    QAbstract3DAxis(QAbstract3DAxisPrivate &dd, QObject *parent);

private:
    Q_DECLARE_PRIVATE(QAbstract3DAxis)
    Q_DISABLE_COPY_MOVE(QAbstract3DAxis)
};

#endif // QABSTRACT3DAXIS_H
