#ifndef QSPLINECONTROLANIMATION_H
#define QSPLINECONTROLANIMATION_H

#include <qxyseriesanimation.h>

#include <QtCore/qlist.h>
#include <QtCore/qpoint.h>

class QSplineControlAnimationPrivate;

// Moves the Bezier control points of a spline series from where they were
// before an edit to where the edited points put them, in step with the
// point animation. In the transition of any other series it does nothing.
class Q_PLOTARA_EXPORT QSplineControlAnimation : public QXYSeriesAnimation
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SplineControlAnimation)

public:
    explicit QSplineControlAnimation(QObject *parent = nullptr);
    ~QSplineControlAnimation() override;

    QList<QPointF> controlPointsFrom() const;
    void setControlPointsFrom(const QList<QPointF> &points);
    QList<QPointF> controlPointsTo() const;
    void setControlPointsTo(const QList<QPointF> &points);

public Q_SLOTS:
    void beginAnimation() override;
    void finishAnimation() override;
    void valueUpdated(const QVariant &value) override;

protected:
    QVariant interpolated(const QVariant &from, const QVariant &to, qreal progress) const override;

private:
    Q_DECLARE_PRIVATE_D(dptr, QSplineControlAnimation)
    Q_DISABLE_COPY_MOVE(QSplineControlAnimation)
};

#endif // QSPLINECONTROLANIMATION_H
