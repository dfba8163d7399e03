/*
 * Moves a spline's control points from one list to another while its data points are animated
 * separately. The transition sets both lists before beginAnimation(), which evens out their
 * lengths and makes them the start and end values. On each step of the clock interpolated() builds
 * a whole list between them, and valueUpdated() puts it into the spline and asks for a redraw.
 */
#include "qsplinecontrolanimation.h"

#include <qsplineseries.h>
#include <qsplineseries_p.h>
#include <qxyseriesanimation_p.h>

#include <QtCore/qeasingcurve.h>

class QSplineControlAnimationPrivate : public QXYSeriesAnimationPrivate
{
public:
    // Padded by beginAnimation() when shorter than controlPointsTo, so it may not stay as it was
    // set.
    QList<QPointF> controlPointsFrom;
    QList<QPointF> controlPointsTo;
};

QSplineControlAnimation::QSplineControlAnimation(QObject *parent)
    : QXYSeriesAnimation(*new QSplineControlAnimationPrivate, parent)
{
    setDuration(800);
    setEasingCurve(QEasingCurve::OutCubic);
}

QSplineControlAnimation::~QSplineControlAnimation() = default;

QList<QPointF> QSplineControlAnimation::controlPointsFrom() const
{
    return d_func()->controlPointsFrom;
}

void QSplineControlAnimation::setControlPointsFrom(const QList<QPointF> &points)
{
    d_func()->controlPointsFrom = points;
}

QList<QPointF> QSplineControlAnimation::controlPointsTo() const
{
    return d_func()->controlPointsTo;
}

void QSplineControlAnimation::setControlPointsTo(const QList<QPointF> &points)
{
    d_func()->controlPointsTo = points;
}

// Does nothing for a series that is not a spline or has fewer than two points. The count check
// also guarantees a valid index for the padding below.
void QSplineControlAnimation::beginAnimation()
{
    Q_D(QSplineControlAnimation);
    auto *spline = qobject_cast<QSplineSeries *>(series());
    if (!spline || spline->count() < 2)
        return;
    if (animating() == AnimationState::Playing)
        finishAnimation();
    // Set before the values, since setting them can emit valueChanged and valueUpdated() drops
    // whatever arrives while stopped.
    setAnimating(AnimationState::Playing);
    // New control points start from a data point near them.
    const QList<QPointF> &points = QXYSeriesPrivate::get(spline)->points;
    // Half the list's size picks the data point, capped at the last one. With 4 old control
    // points, 6 new ones and 4 data points, sizes 4 and 5 both give index 2, so both added entries
    // start at points.at(2).
    while (d->controlPointsFrom.size() < d->controlPointsTo.size()) {
        const qsizetype index = qMin(d->controlPointsFrom.size() / 2, points.size() - 1);
        d->controlPointsFrom.append(points.at(index));
    }
    setStartAndEndValues(QVariant::fromValue(d->controlPointsFrom),
                         QVariant::fromValue(d->controlPointsTo));
}

void QSplineControlAnimation::finishAnimation()
{
    QXYSeries *target = series();
    if (!target || animating() == AnimationState::Stopped)
        return;
    // The state changes before stop(), so a finished signal raised by stopping comes back here and
    // returns at the check above.
    setAnimating(AnimationState::Stopped);
    stop();
    emit target->update();
}

void QSplineControlAnimation::valueUpdated(const QVariant &value)
{
    auto *spline = qobject_cast<QSplineSeries *>(series());
    if (!spline || animating() != AnimationState::Playing)
        return;
    // The list takes the animation's values as they are, in its length.
    QSplineSeriesPrivate::get(spline)->setAnimatedControlPoints(value.value<QList<QPointF>>());
    emit spline->update();
}

// Needed because Qt has no built-in interpolation for lists of points. The result has the length
// of the end list at any progress, so surplus start points are dropped at once. For x from 10 to
// 20, progress 0.25 gives 0.75 * 10 + 0.25 * 20 = 12.5.
QVariant QSplineControlAnimation::interpolated(const QVariant &from, const QVariant &to,
                                               qreal progress) const
{
    const QList<QPointF> start = from.value<QList<QPointF>>();
    const QList<QPointF> end = to.value<QList<QPointF>>();
    QList<QPointF> points;
    points.reserve(end.size());
    for (qsizetype i = 0; i < end.size(); ++i) {
        // An entry without a start uses its end for both, and so stands still.
        const QPointF a = i < start.size() ? start.at(i) : end.at(i);
        const QPointF b = end.at(i);
        points.append(QPointF((1 - progress) * a.x() + progress * b.x(),
                              (1 - progress) * a.y() + progress * b.y()));
    }
    return QVariant::fromValue(points);
}
