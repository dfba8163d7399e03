/*
 * Declares what the 2D axes have in common: a QObject whose state sits in a QAbstractAxisPrivate,
 * plus change signals for whoever draws the axis. A concrete axis hands its own private object to
 * the protected constructor, so base and derived class share a single d pointer. The QVariant
 * range setters lead to virtual functions of that private object, which lets a caller set a range
 * without knowing the axis type. Such a caller can ask type() when it does need to tell the axes
 * apart.
 */
#ifndef QABSTRACTAXIS_H
#define QABSTRACTAXIS_H

#include <plotaraglobal.h>

#include <QtCore/qobject.h>
#include <QtCore/qvariant.h>
#include <QtGui/qcolor.h>
#include <QtGui/qfont.h>
#include <QtQml/qqml.h>
#include <QtQml/qqmlcomponent.h>

class QAbstractAxisPrivate;

// The base of the 2D axes: visibility of the axis parts, labels and title.
// Axes draw nothing themselves; a GraphsView reads them at each polish and
// redraws when they emit update().
class Q_PLOTARA_EXPORT QAbstractAxis : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
    QML_NAMED_ELEMENT(AbstractAxis)
    QML_UNCREATABLE("")

    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool lineVisible READ isLineVisible WRITE setLineVisible NOTIFY lineVisibleChanged)
    Q_PROPERTY(bool labelsVisible READ labelsVisible WRITE setLabelsVisible NOTIFY labelsVisibleChanged)
    Q_PROPERTY(qreal labelsAngle READ labelsAngle WRITE setLabelsAngle NOTIFY labelsAngleChanged)
    Q_PROPERTY(QQmlComponent *labelDelegate READ labelDelegate WRITE setLabelDelegate NOTIFY labelDelegateChanged)
    Q_PROPERTY(bool gridVisible READ isGridVisible WRITE setGridVisible NOTIFY gridVisibleChanged)
    Q_PROPERTY(bool subGridVisible READ isSubGridVisible WRITE setSubGridVisible NOTIFY subGridVisibleChanged)
    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText NOTIFY titleTextChanged)
    Q_PROPERTY(QColor titleColor READ titleColor WRITE setTitleColor NOTIFY titleColorChanged)
    Q_PROPERTY(bool titleVisible READ isTitleVisible WRITE setTitleVisible NOTIFY titleVisibleChanged)
    Q_PROPERTY(QFont titleFont READ titleFont WRITE setTitleFont NOTIFY titleFontChanged)
    Q_PROPERTY(Qt::Orientation orientation READ orientation CONSTANT)
    Q_PROPERTY(Qt::Alignment alignment READ alignment CONSTANT)

public:
    // RegisterEnumClassesUnscoped is "false", so QML has to name the enum as well, as in
    // AbstractAxis.AxisType.Log.
    enum class AxisType {
        Value,
        BarCategory,
        DateTime,
        Log,
    };
    Q_ENUM(AxisType)

    ~QAbstractAxis() override;

    virtual AxisType type() const = 0;

    bool isVisible() const;
    void setVisible(bool visible = true);
    void show();
    void hide();

    bool isLineVisible() const;
    void setLineVisible(bool visible = true);

    bool labelsVisible() const;
    void setLabelsVisible(bool visible = true);
    qreal labelsAngle() const;
    void setLabelsAngle(qreal angle);
    QQmlComponent *labelDelegate() const;
    // The private class keeps the component in a QPointer: the axis does not own it, and the
    // stored pointer turns null when the component is destroyed.
    void setLabelDelegate(QQmlComponent *newLabelDelegate);

    bool isGridVisible() const;
    void setGridVisible(bool visible = true);
    bool isSubGridVisible() const;
    void setSubGridVisible(bool visible = true);

    QString titleText() const;
    void setTitleText(const QString &title);
    QColor titleColor() const;
    void setTitleColor(const QColor &color);
    bool isTitleVisible() const;
    void setTitleVisible(bool visible = true);
    QFont titleFont() const;
    void setTitleFont(const QFont &font);

    // Starts as Qt::Orientation(0), which is neither horizontal nor vertical, and stays so until
    // setOrientation() is called.
    Qt::Orientation orientation() const;
    // Set by the view when the axis becomes its axisX or axisY.
    void setOrientation(Qt::Orientation orientation);
    Qt::Alignment alignment() const;

    // Range setters for any axis type; each concrete axis converts the values
    // to its own kind and ignores values that do not convert.
    void setMin(const QVariant &min);
    void setMax(const QVariant &max);
    void setRange(const QVariant &min, const QVariant &max);

Q_SIGNALS:
    void visibleChanged(bool visible);
    void lineVisibleChanged(bool visible);
    void labelsVisibleChanged(bool visible);
    void labelsAngleChanged(qreal angle);
    void labelDelegateChanged();
    void gridVisibleChanged(bool visible);
    void subGridVisibleChanged(bool visible);
    void titleTextChanged(const QString &title);
    void titleColorChanged(const QColor &color);
    void titleVisibleChanged(bool visible);
    void titleFontChanged(const QFont &font);
    // Says nothing about what changed, so a receiver has to read the axis again. It can also
    // arrive when nothing did: QLogValueAxis::setRange() emits it for a refused range too.
    void update();
    // The range in the axis' own numbers, such as -0.5 to 2.5 for three categories or milliseconds
    // since the epoch for dates.
    void rangeChanged(qreal min, qreal max);

protected:
    // dd must come from new, because QObject takes it over as its d pointer and deletes it.
    QAbstractAxis(QAbstractAxisPrivate &dd, QObject *parent = nullptr);

private:
    Q_DECLARE_PRIVATE(QAbstractAxis)
    Q_DISABLE_COPY_MOVE(QAbstractAxis)
};

#endif // QABSTRACTAXIS_H
