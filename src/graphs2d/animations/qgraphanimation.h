#ifndef QGRAPHANIMATION_H
#define QGRAPHANIMATION_H

#include <plotaraglobal.h>

#include <QtCore/qvariantanimation.h>
#include <QtQml/qqml.h>

#include <memory>

class QGraphAnimationPrivate;

// The base of the animations of a graph transition: a variant animation
// that knows whether it is playing and how it starts, writes and finishes.
class Q_PLOTARA_EXPORT QGraphAnimation : public QVariantAnimation
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

    Q_PROPERTY(AnimationState animating READ animating WRITE setAnimating NOTIFY animatingChanged)

public:
    enum class AnimationState {
        Playing,
        Stopped,
    };
    Q_ENUM(AnimationState)

    ~QGraphAnimation() override;

    AnimationState animating() const;
    void setAnimating(AnimationState newAnimating);

public Q_SLOTS:
    virtual void setStartAndEndValues(const QVariant &start, const QVariant &end);
    virtual void beginAnimation() = 0;
    virtual void finishAnimation() = 0;
    virtual void valueUpdated(const QVariant &value) = 0;

Q_SIGNALS:
    void animatingChanged();

protected:
    QGraphAnimation(QGraphAnimationPrivate &dd, QObject *parent);

    std::unique_ptr<QGraphAnimationPrivate> dptr;

private:
    Q_DECLARE_PRIVATE_D(dptr, QGraphAnimation)
    Q_DISABLE_COPY_MOVE(QGraphAnimation)
};

#endif // QGRAPHANIMATION_H
