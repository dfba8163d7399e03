/*
 * Offers the view state of a 3D graph to C++ and QML as properties, each writable one with a
 * setter and a change signal. The values live in Q3DScenePrivate, through which the graph item
 * also sets what is read-only here. A change that takes effect ends in needRender(), which the
 * graph item turns into a request for a new frame. QML can use a scene but not create one.
 */
#ifndef Q3DSCENE_H
#define Q3DSCENE_H

#include <plotaraglobal.h>

#include <QtCore/qobject.h>
#include <QtCore/qpoint.h>
#include <QtCore/qrect.h>
#include <QtQml/qqml.h>

class Q3DScenePrivate;

// The view geometry of a 3D graph: its viewport, the two sub-viewports of
// the main and slice views, and the position queries made on it.
class Q_PLOTARA_EXPORT Q3DScene : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Scene3D)
    QML_UNCREATABLE("")

    Q_PROPERTY(QRect viewport READ viewport NOTIFY viewportChanged)
    Q_PROPERTY(QRect primarySubViewport READ primarySubViewport WRITE setPrimarySubViewport NOTIFY primarySubViewportChanged)
    Q_PROPERTY(QRect secondarySubViewport READ secondarySubViewport WRITE setSecondarySubViewport NOTIFY secondarySubViewportChanged)
    Q_PROPERTY(QPoint selectionQueryPosition READ selectionQueryPosition WRITE setSelectionQueryPosition NOTIFY selectionQueryPositionChanged)
    Q_PROPERTY(bool secondarySubviewOnTop READ isSecondarySubviewOnTop WRITE setSecondarySubviewOnTop NOTIFY secondarySubviewOnTopChanged)
    Q_PROPERTY(bool slicingActive READ isSlicingActive WRITE setSlicingActive NOTIFY slicingActiveChanged)
    Q_PROPERTY(float devicePixelRatio READ devicePixelRatio WRITE setDevicePixelRatio NOTIFY devicePixelRatioChanged)
    Q_PROPERTY(QPoint graphPositionQuery READ graphPositionQuery WRITE setGraphPositionQuery NOTIFY graphPositionQueryChanged)
    Q_PROPERTY(QPoint invalidSelectionPoint READ invalidSelectionPoint CONSTANT)

public:
    explicit Q3DScene(QObject *parent = nullptr);
    ~Q3DScene() override;

    // Has no setter here: the graph item derives it from its own geometry, and a sub-viewport that
    // reaches beyond it enlarges it.
    QRect viewport() const;

    QRect primarySubViewport() const;
    // A null rectangle restores the default, a fifth of the viewport's width and height.
    void setPrimarySubViewport(QRect primarySubViewport);
    Q_INVOKABLE bool isPointInPrimarySubView(QPoint point);

    QRect secondarySubViewport() const;
    void setSecondarySubViewport(QRect secondarySubViewport);
    Q_INVOKABLE bool isPointInSecondarySubView(QPoint point);

    QPoint selectionQueryPosition() const;
    void setSelectionQueryPosition(QPoint point);
    // The start value of both position queries, (-1, -1), which lies outside a viewport that
    // begins at the origin.
    static QPoint invalidSelectionPoint();

    bool isSecondarySubviewOnTop() const;
    void setSecondarySubviewOnTop(bool isSecondaryOnTop);

    bool isSlicingActive() const;
    void setSlicingActive(bool isSlicing);

    float devicePixelRatio() const;
    void setDevicePixelRatio(float pixelRatio);

    QPoint graphPositionQuery() const;
    void setGraphPositionQuery(QPoint point);

Q_SIGNALS:
    // Also emitted when a sub-viewport enlarges the viewport, and then before the sub-viewport's
    // own signal.
    void viewportChanged(QRect viewport);
    void primarySubViewportChanged(QRect subViewport);
    void secondarySubViewportChanged(QRect subViewport);
    void secondarySubviewOnTopChanged(bool isSecondaryOnTop);
    void slicingActiveChanged(bool isSlicingActive);
    void devicePixelRatioChanged(float pixelRatio);
    void selectionQueryPositionChanged(QPoint position);
    void graphPositionQueryChanged(QPoint position);
    // Carries no detail of what changed; that is kept in the change flags of the private object.
    void needRender();

private:
    Q_DECLARE_PRIVATE(Q3DScene)
    Q_DISABLE_COPY_MOVE(Q3DScene)
};

#endif // Q3DSCENE_H
