#ifndef VIEWNAVIGATOR_P_H
#define VIEWNAVIGATOR_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>
#include <qgraphsview.h>

#include <QtCore/qlist.h>
#include <QtCore/qpointer.h>
#include <QtCore/qrect.h>

#include <optional>

class QAbstractAxis;
class QMouseEvent;
class QQuickRectangle;
class QTouchEvent;
class QWheelEvent;

// Zoom and pan of a GraphsView: turns wheel turns, drags, rubber bands
// (drags with Shift held), two-finger pinches and double-clicks into new
// ranges of the view's axes, which it sets through the axes' own setters
// (so bindings and other views that share an axis follow). Value,
// logarithmic and date-time axes take part; a logarithmic axis zooms and
// pans by ratios. No range goes below the smallest finite non-empty one an
// axis can hold: a step that would leave the range as it is.
class Q_PLOTARA_PRIVATE_EXPORT ViewNavigator
{
public:
    using Axes = QGraphsView::Axes;

    explicit ViewNavigator(QGraphsView *view);
    ~ViewNavigator();

    void setZoomAxes(Axes axes) { m_zoomAxes = axes; }
    void setPanAxes(Axes axes) { m_panAxes = axes; }
    void setZoomFactor(qreal factor) { m_zoomFactor = factor; }
    bool isEnabled() const { return m_zoomAxes != Axes::None || m_panAxes != Axes::None; }

    // A press that starts a pan or a rubber band; the renderers had their
    // turn first (except with Shift, where the band comes first).
    bool startsBand(const QMouseEvent *event) const;
    bool press(QMouseEvent *event);
    // Whether a drag or a rubber band is under way.
    bool isDragging() const { return m_drag != Drag::None; }
    bool move(QMouseEvent *event);
    bool release(QMouseEvent *event);
    // Ends a drag or rubber band without zooming.
    void cancel();
    // Back to the ranges before the last zoom or pan.
    bool doubleClick(QMouseEvent *event);
    bool wheel(QWheelEvent *event);
    // Two touch points pinch and pan; returns false for other touches.
    bool touch(QTouchEvent *event);

    // Zooms the enabled axes around a point of the view: factor above 1
    // shows less, below 1 more. Returns whether a range changed.
    bool zoom(qreal factor, QPointF center);
    // Moves the enabled axes' ranges as a drag by delta pixels does.
    bool pan(QPointF delta);
    // Zooms to the part of the plot area inside rect (view coordinates).
    bool zoomTo(const QRectF &rect);
    bool restorePrevious();

    // The rubber band's rectangle while one is drawn.
    QRectF bandRect() const;
    qsizetype historySize() const { return m_history.size(); }

private:
    enum class Drag { None, Pan, Band };

    // An axis as the navigator moves it: a range in the numbers the plot
    // maps (logarithms for a logarithmic axis), along one side of the plot.
    struct Span
    {
        QAbstractAxis *axis = nullptr;
        bool horizontal = true;
        bool log = false;
        double min = 0;
        double max = 0;
    };
    // The range an axis had, for going back.
    struct Saved
    {
        QPointer<QAbstractAxis> axis;
        double min = 0;
        double max = 0;
    };

    std::optional<Span> spanOf(QAbstractAxis *axis) const;
    QList<Span> spans(Axes axes) const;
    // The mapped number at a pixel coordinate along the span's side.
    double valueAt(const Span &span, QPointF position) const;
    // Pixels per mapped unit along the span's side.
    double pixelsPerUnit(const Span &span) const;
    bool apply(const Span &span, double min, double max);
    void remember(bool wheel);
    void showBand(bool shown);

    QGraphsView *m_view;
    Axes m_zoomAxes = Axes::None;
    Axes m_panAxes = Axes::None;
    qreal m_zoomFactor = 1.25;
    QList<QList<Saved>> m_history;
    bool m_lastWasWheel = false;

    Drag m_drag = Drag::None;
    QPointF m_pressPosition;
    QPointF m_lastPosition;
    bool m_moved = false;
    QQuickRectangle *m_band = nullptr;

    // The pinch under way: the two touch points' distance and centre.
    bool m_pinching = false;
    qreal m_pinchDistance = 0;
    QPointF m_pinchCenter;
};

#endif // VIEWNAVIGATOR_P_H
