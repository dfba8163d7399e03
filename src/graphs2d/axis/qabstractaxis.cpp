/*
 * Holds the display settings common to the axes and passes range requests on to the private
 * object. Most setters hand assign() the field, the new value and the change signal, so the rule
 * for storing and announcing lives in one place. The private object comes from the derived class
 * through the constructor, and that is how a generic setMin(), setMax() or setRange() reaches the
 * code of a particular axis.
 */
#include "qabstractaxis.h"
#include "qabstractaxis_p.h"

using Announce = QAbstractAxisPrivate::Announce;

QAbstractAxisPrivate::QAbstractAxisPrivate() = default;
QAbstractAxisPrivate::~QAbstractAxisPrivate() = default;

// QObject takes over dd and deletes it, so a derived class must pass a private object made with
// new and not keep ownership.
QAbstractAxis::QAbstractAxis(QAbstractAxisPrivate &dd, QObject *parent)
    : QObject(dd, parent)
{
}

QAbstractAxis::~QAbstractAxis() = default;

bool QAbstractAxis::isVisible() const
{
    return d_func()->visible;
}

void QAbstractAxis::setVisible(bool visible)
{
    Q_D(QAbstractAxis);
    d->assign(this, d->visible, visible, &QAbstractAxis::visibleChanged);
}

// Goes through setVisible(), as hide() does, so a change made either way is announced by the same
// visibleChanged signal.
void QAbstractAxis::show()
{
    setVisible(true);
}

void QAbstractAxis::hide()
{
    setVisible(false);
}

bool QAbstractAxis::isLineVisible() const
{
    return d_func()->lineVisible;
}

void QAbstractAxis::setLineVisible(bool visible)
{
    Q_D(QAbstractAxis);
    d->assign(this, d->lineVisible, visible, &QAbstractAxis::lineVisibleChanged);
}

bool QAbstractAxis::labelsVisible() const
{
    return d_func()->labelsVisible;
}

void QAbstractAxis::setLabelsVisible(bool visible)
{
    Q_D(QAbstractAxis);
    d->assign(this, d->labelsVisible, visible, &QAbstractAxis::labelsVisibleChanged);
}

qreal QAbstractAxis::labelsAngle() const
{
    return d_func()->labelsAngle;
}

// The angle is passed on as given: 450 is not reduced to 90 here.
void QAbstractAxis::setLabelsAngle(qreal angle)
{
    Q_D(QAbstractAxis);
    d->assign(this, d->labelsAngle, angle, &QAbstractAxis::labelsAngleChanged);
}

QQmlComponent *QAbstractAxis::labelDelegate() const
{
    return d_func()->labelDelegate;
}

// The one setter here that chooses an Announce value; the others leave that argument out. Keep it
// when changing this call, since it affects how the change is announced.
void QAbstractAxis::setLabelDelegate(QQmlComponent *newLabelDelegate)
{
    Q_D(QAbstractAxis);
    d->assign(this, d->labelDelegate, newLabelDelegate, &QAbstractAxis::labelDelegateChanged,
              Announce::NotifyFirst);
}

bool QAbstractAxis::isGridVisible() const
{
    return d_func()->gridVisible;
}

void QAbstractAxis::setGridVisible(bool visible)
{
    Q_D(QAbstractAxis);
    d->assign(this, d->gridVisible, visible, &QAbstractAxis::gridVisibleChanged);
}

bool QAbstractAxis::isSubGridVisible() const
{
    return d_func()->subGridVisible;
}

void QAbstractAxis::setSubGridVisible(bool visible)
{
    Q_D(QAbstractAxis);
    d->assign(this, d->subGridVisible, visible, &QAbstractAxis::subGridVisibleChanged);
}

QString QAbstractAxis::titleText() const
{
    return d_func()->titleText;
}

void QAbstractAxis::setTitleText(const QString &title)
{
    Q_D(QAbstractAxis);
    d->assign(this, d->titleText, title, &QAbstractAxis::titleTextChanged);
}

QColor QAbstractAxis::titleColor() const
{
    return d_func()->titleColor;
}

void QAbstractAxis::setTitleColor(const QColor &color)
{
    Q_D(QAbstractAxis);
    d->assign(this, d->titleColor, color, &QAbstractAxis::titleColorChanged);
}

bool QAbstractAxis::isTitleVisible() const
{
    return d_func()->titleVisible;
}

void QAbstractAxis::setTitleVisible(bool visible)
{
    Q_D(QAbstractAxis);
    d->assign(this, d->titleVisible, visible, &QAbstractAxis::titleVisibleChanged);
}

QFont QAbstractAxis::titleFont() const
{
    return d_func()->titleFont;
}

void QAbstractAxis::setTitleFont(const QFont &font)
{
    Q_D(QAbstractAxis);
    d->assign(this, d->titleFont, font, &QAbstractAxis::titleFontChanged);
}

Qt::Orientation QAbstractAxis::orientation() const
{
    return d_func()->orientation;
}

// Written straight to the field, without assign() and without a signal, so nothing is notified of
// a new orientation from here.
void QAbstractAxis::setOrientation(Qt::Orientation orientation)
{
    d_func()->orientation = orientation;
}

Qt::Alignment QAbstractAxis::alignment() const
{
    return d_func()->alignment;
}

// The bound stays a QVariant at this level, because only the particular axis knows which type it
// needs.
void QAbstractAxis::setMin(const QVariant &min)
{
    d_func()->setMin(min);
}

void QAbstractAxis::setMax(const QVariant &max)
{
    d_func()->setMax(max);
}

// Both ends travel in one call, so they can be handled as a pair. Going from 0..10 to 20..30 by
// way of setMin(20) would first set a minimum above the old maximum of 10.
void QAbstractAxis::setRange(const QVariant &min, const QVariant &max)
{
    d_func()->setRange(min, max);
}
