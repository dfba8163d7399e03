#ifndef QGRAPHSINPUTHANDLER_P_H
#define QGRAPHSINPUTHANDLER_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>
#include <qquickgraphsitem.h>

#include <QtCore/qpoint.h>
#include <QtGui/qeventpoint.h>
#include <QtGui/qpointingdevice.h>
#include <QtGui/qvector2d.h>
#include <QtQuick/qquickitem.h>

class QQuickDragHandler;
class QQuickPinchHandler;
class QQuickTapHandler;
class QQuickWheelHandler;

// The invisible item over a 3D graph that turns taps, drags, wheel turns and
// pinches into selection, rotation and zoom of its graph.
class Q_PLOTARA_PRIVATE_EXPORT QGraphsInputHandler : public QQuickItem
{
    Q_OBJECT

public:
    explicit QGraphsInputHandler(QQuickGraphsItem *graph);
    ~QGraphsInputHandler() override;

    // Which reactions are on.
    struct Enabled
    {
        bool zoom = true;
        bool zoomAtTarget = true;
        bool rotation = true;
        bool selection = true;
    };
    Enabled enabled;

    // Each stops one gesture's default reaction; its signal still fires.
    void unsetTapHandler();
    void unsetDragHandler();
    void unsetWheelHandler();
    void unsetPinchHandler();
    void setDragButton(Qt::MouseButtons button);

    // The default reactions, also for synthetic gestures.
    void onTapped(QPointF position);
    void onTranslationChanged(QVector2D delta);
    void onWheel(QPointF position, int angleDelta);
    void onPinch(double scaleDelta, QPointF centroid);

Q_SIGNALS:
    void tapped(QEventPoint eventPoint, Qt::MouseButton button);
    void doubleTapped(QEventPoint eventPoint, Qt::MouseButton button);
    void longPressed();
    void dragged(QVector2D delta);
    void wheel(QQuickWheelEvent *event);
    void pinch(double delta);

private:
    void onGrabChanged(QPointingDevice::GrabTransition transition, QEventPoint point);
    bool centroidHasLeftButton() const;
    // Moves the camera target towards goal after a zoom to a position.
    void zoomTowards(QVector3D goal, float factor, float amount);

    QQuickGraphsItem *graph;
    QQuickTapHandler *tapHandler;
    QQuickDragHandler *dragHandler;
    QQuickPinchHandler *pinchHandler;
    QQuickWheelHandler *wheelHandler;
    QMetaObject::Connection tapReaction;
    QMetaObject::Connection dragReaction;
    QMetaObject::Connection wheelReaction;
    QMetaObject::Connection pinchReaction;

    double pinchAccumulated = 0.0;
    // Where the current gesture began; each handler keeps its own.
    QPoint pressPoint;
    QVector2D previousTranslation;
    qreal previousScale = 1.0;
};

#endif // QGRAPHSINPUTHANDLER_P_H
