#ifndef QGRAPHTRANSITION_P_H
#define QGRAPHTRANSITION_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qgraphtransition.h>
#include <qxyseries_p.h>

#include <QtCore/private/qobject_p.h>
#include <QtCore/qlist.h>
#include <QtCore/qpointer.h>

class QAbstractAnimation;
class QParallelAnimationGroup;
class QXYSeries;
class QXYSeriesAnimation;

class Q_PLOTARA_PRIVATE_EXPORT QGraphTransitionPrivate : public QObjectPrivate,
                                                         public QXYSeriesTransition
{
    Q_DECLARE_PUBLIC(QGraphTransition)

public:
    QGraphTransitionPrivate();
    ~QGraphTransitionPrivate() override;

    static QGraphTransitionPrivate *get(QGraphTransition *transition)
    {
        return transition->d_func();
    }

    // The series the transition is declared in, if it is an XY series.
    QXYSeries *series() const;
    // The animations that take part in edits: point and spline control
    // animations, in the order they were appended.
    QList<QXYSeriesAnimation *> seriesAnimations() const;

    void finishAll() override;
    void seriesCompleted() override;
    void pointEdited(Edit edit, qsizetype index, QPointF previous) override;

    QList<QPointer<QAbstractAnimation>> animations;
    QParallelAnimationGroup *group = nullptr;
};

#endif // QGRAPHTRANSITION_P_H
