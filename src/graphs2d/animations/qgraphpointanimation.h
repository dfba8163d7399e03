#ifndef QGRAPHPOINTANIMATION_H
#define QGRAPHPOINTANIMATION_H

#include <qxyseriesanimation.h>

class QGraphPointAnimationPrivate;

// Moves the edited point of a series: an added point grows out of its
// neighbour, a replaced one travels from its old place, a removed one
// collapses onto the line between its neighbours. The series' points keep
// their real values all along; only the drawing shows the moving point.
class Q_PLOTARA_EXPORT QGraphPointAnimation : public QXYSeriesAnimation
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GraphPointAnimation)

public:
    explicit QGraphPointAnimation(QObject *parent = nullptr);
    ~QGraphPointAnimation() override;

public Q_SLOTS:
    void beginAnimation() override;
    void finishAnimation() override;
    void valueUpdated(const QVariant &value) override;

protected:
    QVariant interpolated(const QVariant &from, const QVariant &to, qreal progress) const override;

private:
    Q_DECLARE_PRIVATE_D(dptr, QGraphPointAnimation)
    Q_DISABLE_COPY_MOVE(QGraphPointAnimation)
};

#endif // QGRAPHPOINTANIMATION_H
