#ifndef QXYSERIESANIMATION_P_H
#define QXYSERIESANIMATION_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qxyseriesanimation.h>
#include <qgraphanimation_p.h>

#include <QtCore/qpoint.h>

class Q_PLOTARA_PRIVATE_EXPORT QXYSeriesAnimationPrivate : public QGraphAnimationPrivate
{
    Q_DECLARE_PUBLIC(QXYSeriesAnimation)

public:
    QXYSeriesAnimationPrivate();
    ~QXYSeriesAnimationPrivate() override;

    QGraphTransition::TransitionType transitionType = QGraphTransition::TransitionType::PointAdded;
    qsizetype activeIndex = 0;
    qsizetype editIndex = 0;
    QPointF previousValue;
};

#endif // QXYSERIESANIMATION_P_H
