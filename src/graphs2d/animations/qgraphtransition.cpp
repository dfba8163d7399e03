/*
 * Turns a point edit of an XY series into a run of the animations appended to the transition. The
 * transition registers with its parent series, which then reports edits through pointEdited().
 * That method hands the edit to the point and spline control animations, lets them set up their
 * start and end, and starts the group, whose clock drives them all. The append function fills both
 * the list, used to find animations, and the group, used to run them.
 */
#include "qgraphtransition.h"
#include "qgraphtransition_p.h"

#include <qgraphpointanimation.h>
#include <qsplinecontrolanimation.h>
#include <qsplineseries.h>
#include <qsplineseries_p.h>
#include <qxyseries.h>

#include <QtCore/qparallelanimationgroup.h>

QGraphTransitionPrivate::QGraphTransitionPrivate() = default;
QGraphTransitionPrivate::~QGraphTransitionPrivate() = default;

QXYSeries *QGraphTransitionPrivate::series() const
{
    return qobject_cast<QXYSeries *>(q_func()->parent());
}

// A destroyed animation leaves a null QPointer, which fails both casts and is skipped. Other kinds
// of animation still run in the group but receive no edit data.
QList<QXYSeriesAnimation *> QGraphTransitionPrivate::seriesAnimations() const
{
    QList<QXYSeriesAnimation *> found;
    for (const QPointer<QAbstractAnimation> &animation : animations) {
        if (qobject_cast<QGraphPointAnimation *>(animation)
            || qobject_cast<QSplineControlAnimation *>(animation)) {
            found.append(static_cast<QXYSeriesAnimation *>(animation.data()));
        }
    }
    return found;
}

// Stopping the group midway stops the clocks without a finished signal, so the animations still
// count as playing. The loop ends each of them explicitly, which also clears what they show in the
// series.
void QGraphTransitionPrivate::finishAll()
{
    // Called before every edit of the series: cheap when nothing plays.
    group->stop();
    for (const QPointer<QAbstractAnimation> &animation : std::as_const(animations)) {
        auto *playing = qobject_cast<QXYSeriesAnimation *>(animation);
        if (playing && playing->animating() == QGraphAnimation::AnimationState::Playing)
            playing->finishAnimation();
    }
}

// Gives the control animations the spline's present control points as both start and end, so there
// is no movement between them. A later edit replaces both lists.
void QGraphTransitionPrivate::seriesCompleted()
{
    auto *spline = qobject_cast<QSplineSeries *>(series());
    if (!spline)
        return;
    const QList<QPointF> controls = spline->getControlPoints();
    for (QXYSeriesAnimation *animation : seriesAnimations()) {
        if (auto *control = qobject_cast<QSplineControlAnimation *>(animation)) {
            control->setControlPointsFrom(controls);
            control->setControlPointsTo(controls);
        }
    }
}

// Called with the series' points already edited; previous is the old value of a replaced or
// removed point. Edits of a series that has not loaded yet are not animated.
void QGraphTransitionPrivate::pointEdited(Edit edit, qsizetype index, QPointF previous)
{
    QXYSeries *target = series();
    if (!target || !target->hasLoaded())
        return;
    if (group->state() != QAbstractAnimation::Stopped)
        group->stop();

    // The cast needs Edit and TransitionType to number their values alike; a change to one enum
    // must be made in the other.
    const auto type = QGraphTransition::TransitionType(int(edit));
    auto *spline = qobject_cast<QSplineSeries *>(target);
    const QList<QXYSeriesAnimation *> edited = seriesAnimations();
    for (QXYSeriesAnimation *animation : edited) {
        // A cut-short animation puts its point at its end under its own edit.
        if (animation->animating() == QGraphAnimation::AnimationState::Playing)
            animation->finishAnimation();
        animation->setTransitionType(type);
        animation->setEditIndex(index);
        animation->setActiveIndex(index);
        animation->setPreviousValue(previous);
        auto *control = qobject_cast<QSplineControlAnimation *>(animation);
        if (control && spline) {
            QSplineSeriesPrivate *d = QSplineSeriesPrivate::get(spline);
            // The start is read before updateControlPoints() and the end after it. Read in another
            // order, both lists would be the same and the curve would jump.
            control->setControlPointsFrom(d->currentControlPoints());
            d->updateControlPoints();
            control->setControlPointsTo(d->currentControlPoints());
        }
    }
    // A second loop, so that every animation has its edit data before the first one begins.
    // beginAnimation() only prepares; the clocks start with the group.
    for (QXYSeriesAnimation *animation : edited)
        animation->beginAnimation();
    // The group is kept when it stops because the next edit starts it again.
    group->start(QAbstractAnimation::KeepWhenStopped);
}

QGraphTransition::QGraphTransition(QObject *parent)
    : QObject(*new QGraphTransitionPrivate, parent)
{
    Q_D(QGraphTransition);
    // The group must be a child of the transition: QXYSeriesAnimation::series() climbs through it
    // to find the series.
    d->group = new QParallelAnimationGroup(this);
    // Made in C++ inside its series: no QML completion will link it, so it
    // links now. (QML creates objects without a parent and links them at
    // completion.)
    if (QXYSeries *series = d->series())
        QXYSeriesPrivate::get(series)->setTransition(this, d);
}

QGraphTransition::~QGraphTransition() = default;

QQmlListProperty<QObject> QGraphTransition::animations()
{
    using List = QQmlListProperty<QObject>;
    // The function captures nothing, as the list property takes plain function pointers, so it
    // finds its transition through list->object. Objects that are not animations are silently
    // ignored.
    const auto append = [](List *list, QObject *object) {
        auto *animation = qobject_cast<QAbstractAnimation *>(object);
        if (!animation)
            return;
        QGraphTransitionPrivate *d = QGraphTransitionPrivate::get(
                static_cast<QGraphTransition *>(list->object));
        d->animations.append(animation);
        // The group becomes the animation's parent and owner.
        d->group->addAnimation(animation);
    };
    const auto clear = [](List *) { qWarning("Unimplemented code."); };
    return List(this, nullptr, append, nullptr, nullptr, clear);
}

// Nothing to prepare; QQmlParserStatus requires the override.
void QGraphTransition::classBegin()
{
}

void QGraphTransition::componentComplete()
{
    Q_D(QGraphTransition);
    if (QXYSeries *series = d->series())
        QXYSeriesPrivate::get(series)->setTransition(this, d);
}
