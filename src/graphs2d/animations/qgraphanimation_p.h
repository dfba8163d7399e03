#ifndef QGRAPHANIMATION_P_H
#define QGRAPHANIMATION_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qgraphanimation.h>

// Qt's private animation classes are not exported, so the state of the
// graph animations lives in a hierarchy of its own beside them.
class Q_PLOTARA_PRIVATE_EXPORT QGraphAnimationPrivate
{
    Q_DECLARE_PUBLIC(QGraphAnimation)

public:
    QGraphAnimationPrivate();
    virtual ~QGraphAnimationPrivate();

    QGraphAnimation *q_ptr = nullptr;
    QGraphAnimation::AnimationState animating = QGraphAnimation::AnimationState::Stopped;
};

#endif // QGRAPHANIMATION_P_H
