#ifndef QXYSERIESANIMATION_H
#define QXYSERIESANIMATION_H

#include <qgraphanimation.h>
#include <qgraphtransition.h>

class QXYSeries;
class QXYSeriesAnimationPrivate;

// The base of the animations that write into an XY series: which edit they
// play, at which point, and the series they belong to (the parent of their
// transition).
class Q_PLOTARA_EXPORT QXYSeriesAnimation : public QGraphAnimation
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    ~QXYSeriesAnimation() override;

    QGraphTransition::TransitionType transitionType() const;
    void setTransitionType(QGraphTransition::TransitionType type);
    // The point the running animation writes.
    qsizetype activeIndex() const;
    void setActiveIndex(qsizetype index);
    // The point of the newest edit.
    qsizetype editIndex() const;
    void setEditIndex(qsizetype index);
    // The edited point's value before a replacement or removal.
    QPointF previousValue() const;
    void setPreviousValue(QPointF value);

    // The series of the transition this animation belongs to, or null.
    QXYSeries *series() const;

public Q_SLOTS:
    void valueUpdated(const QVariant &value) override = 0;

protected:
    QXYSeriesAnimation(QXYSeriesAnimationPrivate &dd, QObject *parent);

private:
    Q_DECLARE_PRIVATE_D(dptr, QXYSeriesAnimation)
    Q_DISABLE_COPY_MOVE(QXYSeriesAnimation)
};

#endif // QXYSERIESANIMATION_H
