#include "qgraphpointanimation.h"

#include <qxyseries.h>
#include <qxyseries_p.h>
#include <qxyseriesanimation_p.h>

#include <QtCore/qeasingcurve.h>

class QGraphPointAnimationPrivate : public QXYSeriesAnimationPrivate
{
public:
    // The series whose drawing shows the moving point; kept so that the
    // point is taken away again even after the animation left the series.
    QPointer<QXYSeries> shownIn;
};

namespace {

using TransitionType = QGraphTransition::TransitionType;

// Where an edited point starts and ends, from the series' points after the
// edit. False when the edit's index does not fit them.
bool pathOf(TransitionType type, const QList<QPointF> &points, qsizetype index,
            QPointF previous, QPointF &start, QPointF &end)
{
    const qsizetype count = points.size();
    switch (type) {
    case TransitionType::PointReplaced:
        if (index < 0 || index >= count)
            return false;
        start = previous;
        end = points.at(index);
        return true;
    case TransitionType::PointRemoved:
        // The removed point collapses onto the line between its former
        // neighbours, which now sit at index - 1 and index.
        if (index < 0 || index > count)
            return false;
        start = previous;
        if (index == 0)
            end = points.at(0);
        else if (index == count)
            end = points.at(count - 1);
        else
            end = (points.at(index - 1) + points.at(index)) * 0.5;
        return true;
    case TransitionType::PointAdded:
        // A new point grows out of the point before it (the next one for a
        // new first point).
        if (index < 0 || index >= count)
            return false;
        start = points.at(index > 0 ? index - 1 : 1);
        end = points.at(index);
        return true;
    }
    return false;
}

} // namespace

QGraphPointAnimation::QGraphPointAnimation(QObject *parent)
    : QXYSeriesAnimation(*new QGraphPointAnimationPrivate, parent)
{
    setDuration(800);
    setEasingCurve(QEasingCurve::OutCubic);
}

QGraphPointAnimation::~QGraphPointAnimation()
{
    Q_D(QGraphPointAnimation);
    if (d->shownIn)
        QXYSeriesPrivate::get(d->shownIn)->clearAnimatedPoint(this);
}

void QGraphPointAnimation::beginAnimation()
{
    Q_D(QGraphPointAnimation);
    QXYSeries *target = series();
    if (!target || target->count() < 2)
        return;
    if (animating() == AnimationState::Playing) {
        finishAnimation();
        setActiveIndex(editIndex());
    }
    QXYSeriesPrivate *series = QXYSeriesPrivate::get(target);
    QPointF start;
    QPointF end;
    if (!pathOf(transitionType(), series->points, editIndex(), previousValue(), start, end))
        return;
    setAnimating(AnimationState::Playing);
    // The drawing shows the start at once, before the first frame.
    d->shownIn = target;
    series->setAnimatedPoint({ this, activeIndex(), start,
                               transitionType() == TransitionType::PointRemoved });
    setStartAndEndValues(start, end);
}

void QGraphPointAnimation::finishAnimation()
{
    Q_D(QGraphPointAnimation);
    QXYSeries *target = series();
    if (!target || animating() == AnimationState::Stopped)
        return;
    setAnimating(AnimationState::Stopped);
    stop();
    // The real point shows again, and a removed one is gone.
    if (d->shownIn)
        QXYSeriesPrivate::get(d->shownIn)->clearAnimatedPoint(this);
    d->shownIn = nullptr;
    emit target->update();
}

void QGraphPointAnimation::valueUpdated(const QVariant &value)
{
    Q_D(QGraphPointAnimation);
    if (animating() != AnimationState::Playing || !d->shownIn)
        return;
    QXYSeriesPrivate::get(d->shownIn)->setAnimatedPoint(
            { this, activeIndex(), value.toPointF(),
              transitionType() == TransitionType::PointRemoved });
    emit d->shownIn->update();
}

QVariant QGraphPointAnimation::interpolated(const QVariant &from, const QVariant &to,
                                            qreal progress) const
{
    const QPointF a = from.toPointF();
    const QPointF b = to.toPointF();
    return QPointF((1 - progress) * a.x() + progress * b.x(),
                   (1 - progress) * a.y() + progress * b.y());
}
