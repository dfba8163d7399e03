/*
 * Ties Qt's variant animation to the slots of the derived classes: each new value goes to
 * valueUpdated() and the natural end to finishAnimation(). The playing state is a separate flag
 * that the derived classes set themselves.
 */
#include "qgraphanimation.h"
#include "qgraphanimation_p.h"

QGraphAnimationPrivate::QGraphAnimationPrivate() = default;
QGraphAnimationPrivate::~QGraphAnimationPrivate() = default;

QGraphAnimation::QGraphAnimation(QGraphAnimationPrivate &dd, QObject *parent)
    : QVariantAnimation(parent)
    , dptr(&dd)
{
    // dptr now owns dd, so dd must come from new.
    dd.q_ptr = this;
    connect(this, &QVariantAnimation::valueChanged, this, &QGraphAnimation::valueUpdated);
    connect(this, &QAbstractAnimation::finished, this, &QGraphAnimation::finishAnimation);
}

QGraphAnimation::~QGraphAnimation()
{
    // The slots are gone with the derived classes.
    disconnect(this, nullptr, this, nullptr);
    // Stopping can still emit signals, and the connected slots are pure virtual at this level.
    stop();
}

QGraphAnimation::AnimationState QGraphAnimation::animating() const
{
    return d_func()->animating;
}

// Sets the flag only; it neither starts nor stops the animation's clock.
void QGraphAnimation::setAnimating(AnimationState newAnimating)
{
    Q_D(QGraphAnimation);
    if (d->animating == newAnimating)
        return;
    d->animating = newAnimating;
    emit animatingChanged();
}

void QGraphAnimation::setStartAndEndValues(const QVariant &start, const QVariant &end)
{
    setStartValue(start);
    setEndValue(end);
}
