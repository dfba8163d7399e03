/*
 * Holds the description of the edit an animation plays and finds the series it plays in.
 * QGraphTransitionPrivate::pointEdited() fills in the values before it calls beginAnimation(),
 * where the derived classes read them. The setters are plain stores without signals.
 */
#include "qxyseriesanimation.h"
#include "qxyseriesanimation_p.h"

#include <qxyseries.h>

QXYSeriesAnimationPrivate::QXYSeriesAnimationPrivate() = default;
QXYSeriesAnimationPrivate::~QXYSeriesAnimationPrivate() = default;

QXYSeriesAnimation::QXYSeriesAnimation(QXYSeriesAnimationPrivate &dd, QObject *parent)
    : QGraphAnimation(dd, parent)
{
}

QXYSeriesAnimation::~QXYSeriesAnimation() = default;

QGraphTransition::TransitionType QXYSeriesAnimation::transitionType() const
{
    return d_func()->transitionType;
}

void QXYSeriesAnimation::setTransitionType(QGraphTransition::TransitionType type)
{
    d_func()->transitionType = type;
}

qsizetype QXYSeriesAnimation::activeIndex() const
{
    return d_func()->activeIndex;
}

// An edit sets this and editIndex to the same index; they are separate so that a running animation
// can keep its own point.
void QXYSeriesAnimation::setActiveIndex(qsizetype index)
{
    d_func()->activeIndex = index;
}

qsizetype QXYSeriesAnimation::editIndex() const
{
    return d_func()->editIndex;
}

void QXYSeriesAnimation::setEditIndex(qsizetype index)
{
    d_func()->editIndex = index;
}

QPointF QXYSeriesAnimation::previousValue() const
{
    return d_func()->previousValue;
}

void QXYSeriesAnimation::setPreviousValue(QPointF value)
{
    d_func()->previousValue = value;
}

// Looked up on every call, so it follows a change of parent. The depth is fixed: an animation
// inside a further nested group gets null.
QXYSeries *QXYSeriesAnimation::series() const
{
    // Animation -> its transition's group -> the transition -> the series.
    const QObject *group = parent();
    const QObject *transition = group ? group->parent() : nullptr;
    return transition ? qobject_cast<QXYSeries *>(transition->parent()) : nullptr;
}
