/*
 * Turns mouse, wheel and touch input on a graphs view into new axis ranges, and keeps the earlier
 * ranges for going back. Each gesture reads the axes as spans, linear ranges in which a
 * logarithmic axis is held as logarithms, computes new ends and hands them to apply, which checks
 * them and sets the axis. Ranges are saved before a gesture changes them, so remember has to run
 * before zoom, pan or zoomTo. A mouse drag runs press, move, release and is either a pan or a
 * rubber band, as m_drag tells; a pinch ends it.
 */
#include "viewnavigator_p.h"

#include <qdatetimeaxis.h>
#include <qgraphstheme.h>
#include <qgraphsview_p.h>
#include <qlogvalueaxis.h>
#include <qvalueaxis.h>

#include <QtCore/qdatetime.h>
#include <QtGui/qevent.h>
#include <QtGui/qguiapplication.h>
#include <QtGui/qstylehints.h>
#include <QtQuick/private/qquickrectangle_p.h>

#include <cfloat>
#include <cmath>

namespace {

// Wheel turns beyond this many notches in one event count as this many.
constexpr double MaxWheelSteps = 10;
// A rubber band narrower than this zooms nothing along that side.
constexpr qreal MinBandExtent = 3;
// Ranges kept for going back.
constexpr qsizetype MaxHistory = 100;
// The largest time a date-time axis holds, in milliseconds from the epoch.
constexpr double MaxMSecs = 8.64e15;

// Axes::None matches neither side.
bool includes(QGraphsView::Axes axes, bool x)
{
    return axes == QGraphsView::Axes::Both
            || axes == (x ? QGraphsView::Axes::X : QGraphsView::Axes::Y);
}

} // namespace

ViewNavigator::ViewNavigator(QGraphsView *view)
    : m_view(view)
{
}

ViewNavigator::~ViewNavigator() = default;

// Gives no span for a null axis or a bar category axis, so callers skip both alike. Log ends
// become natural logarithms, which lets zoom and pan use the same linear arithmetic: halving 1 to
// 10000 about 100 gives 10 to 1000.
std::optional<ViewNavigator::Span> ViewNavigator::spanOf(QAbstractAxis *axis) const
{
    if (!axis)
        return std::nullopt;
    Span span;
    span.axis = axis;
    // The X axis runs along the bottom unless the view is turned.
    const bool isX = axis == m_view->axisX();
    span.horizontal = isX == (m_view->orientation() != Qt::Horizontal);
    switch (axis->type()) {
    case QAbstractAxis::AxisType::Value: {
        const auto *value = static_cast<const QValueAxis *>(axis);
        span.min = value->min();
        span.max = value->max();
        break;
    }
    case QAbstractAxis::AxisType::Log: {
        const auto *log = static_cast<const QLogValueAxis *>(axis);
        span.log = true;
        span.min = std::log(log->min());
        span.max = std::log(log->max());
        break;
    }
    case QAbstractAxis::AxisType::DateTime: {
        const auto *dates = static_cast<const QDateTimeAxis *>(axis);
        span.min = double(dates->min().toMSecsSinceEpoch());
        span.max = double(dates->max().toMSecsSinceEpoch());
        break;
    }
    case QAbstractAxis::AxisType::BarCategory:
        // Categories stay where they are.
        return std::nullopt;
    }
    return span;
}

QList<ViewNavigator::Span> ViewNavigator::spans(Axes axes) const
{
    QList<Span> result;
    for (bool x : { true, false }) {
        if (!includes(axes, x))
            continue;
        QAbstractAxis *axis = x ? m_view->axisX() : m_view->axisY();
        // One axis set as both moves once.
        if (!x && axis == m_view->axisX() && includes(axes, true))
            continue;
        if (const std::optional<Span> span = spanOf(axis))
            result.append(*span);
    }
    return result;
}

// With a plot side of zero length this is 0, and the infinite shift that pan derives from it is
// refused by apply.
double ViewNavigator::pixelsPerUnit(const Span &span) const
{
    const QRectF plot = m_view->plotAreaRect();
    return (span.horizontal ? plot.width() : plot.height()) / (span.max - span.min);
}

// Vertical spans count from the bottom, since y grows downwards: in a plot from y 20 to 220 with
// range 0 to 40, y 170 gives 0.25 * 40 = 10. Positions outside the plot are not clamped and give
// values beyond the range.
double ViewNavigator::valueAt(const Span &span, QPointF position) const
{
    const QRectF plot = m_view->plotAreaRect();
    const double along = span.horizontal ? (position.x() - plot.left()) / plot.width()
                                         : (plot.bottom() - position.y()) / plot.height();
    return span.min + along * (span.max - span.min);
}

// Takes the ends in span units, so logarithms for a log axis. False means that the axis was left
// untouched; callers rely on this to decide whether a step belongs in the history.
bool ViewNavigator::apply(const Span &span, double min, double max)
{
    // Only a finite range that still holds distinct values.
    if (!std::isfinite(min) || !std::isfinite(max) || !(min < max))
        return false;
    switch (span.axis->type()) {
    case QAbstractAxis::AxisType::Value: {
        const double size = qMax(std::abs(min), std::abs(max));
        // The width must exceed 16 rounding steps relative to the larger end, or ticks and
        // positions would collapse: near 1e6 that is about 3.6e-9. The width can overflow even
        // when both ends are finite, as from -1e308 to 1e308. The negated comparisons also reject
        // NaN.
        if (!std::isfinite(max - min) || !(max - min > size * 16 * DBL_EPSILON)
            || !(max - min > DBL_MIN)) {
            return false;
        }
        static_cast<QValueAxis *>(span.axis)->setRange(min, max);
        return true;
    }
    case QAbstractAxis::AxisType::Log: {
        const double low = std::exp(min);
        const double high = std::exp(max);
        const double size = qMax(std::abs(min), std::abs(max));
        // Both ends are checked after exp(), which can underflow or overflow. The size counts as
        // at least 1 because logarithms near 0 stand for values near 1, whose own precision sets
        // the limit.
        if (!(low >= DBL_MIN) || !std::isfinite(high) || !(high > low)
            || !(max - min > qMax(size, 1.0) * 16 * DBL_EPSILON)) {
            return false;
        }
        static_cast<QLogValueAxis *>(span.axis)->setRange(low, high);
        return true;
    }
    case QAbstractAxis::AxisType::DateTime: {
        // Whole milliseconds, within what a date-time holds.
        min = std::round(min);
        max = std::round(max);
        // Tested after rounding: 1000.2 to 1000.4 becomes an empty range and is refused. The limit
        // lies below 2^53, so each whole millisecond is exact in a double.
        if (!(max - min >= 1) || std::abs(min) > MaxMSecs || std::abs(max) > MaxMSecs)
            return false;
        span.axis->setRange(QVariant(QDateTime::fromMSecsSinceEpoch(qint64(min))),
                            QVariant(QDateTime::fromMSecsSinceEpoch(qint64(max))));
        return true;
    }
    case QAbstractAxis::AxisType::BarCategory:
        break;
    }
    return false;
}

// Saves both axes whatever the gesture is about to change, in span units so that apply can take
// them back. Five wheel events in a row leave one entry, holding the ranges before the first.
void ViewNavigator::remember(bool wheel)
{
    // A run of wheel turns is one step back.
    const bool continues = wheel && m_lastWasWheel;
    m_lastWasWheel = wheel;
    if (continues)
        return;
    QList<Saved> saved;
    for (const Span &span : spans(Axes::Both))
        saved.append({ span.axis, span.min, span.max });
    if (saved.isEmpty())
        return;
    if (m_history.size() >= MaxHistory)
        m_history.removeFirst();
    m_history.append(saved);
}

// A factor above 1 narrows the range. With 0 to 10, factor 2 and the centre at 4, the ends become
// 4 - 4 / 2 = 2 and 4 + 6 / 2 = 7.
bool ViewNavigator::zoom(qreal factor, QPointF center)
{
    if (!std::isfinite(factor) || !(factor > 0) || factor == 1)
        return false;
    bool changed = false;
    for (const Span &span : spans(m_zoomAxes)) {
        // The value under the centre stays there.
        const double at = valueAt(span, center);
        changed = apply(span, at - (at - span.min) / factor, at + (span.max - at) / factor)
                || changed;
    }
    return changed;
}

bool ViewNavigator::pan(QPointF delta)
{
    if (!std::isfinite(delta.x()) || !std::isfinite(delta.y()))
        return false;
    bool changed = false;
    for (const Span &span : spans(m_panAxes)) {
        // What lay under the pointer moves with it.
        const double pixels = span.horizontal ? -delta.x() : delta.y();
        if (pixels == 0)
            continue;
        const double shift = pixels / pixelsPerUnit(span);
        changed = apply(span, span.min + shift, span.max + shift) || changed;
    }
    return changed;
}

// Each side is judged alone, so a wide, flat band can zoom the horizontal axis and leave the
// vertical one as it is.
bool ViewNavigator::zoomTo(const QRectF &rect)
{
    const QRectF band = rect.normalized().intersected(m_view->plotAreaRect());
    bool changed = false;
    for (const Span &span : spans(m_zoomAxes)) {
        if ((span.horizontal ? band.width() : band.height()) < MinBandExtent)
            continue;
        // The minimum is at the left or at the bottom, so the corners are chosen to keep from
        // below to.
        const double from = valueAt(span, span.horizontal ? band.topLeft() : band.bottomLeft());
        const double to = valueAt(span, span.horizontal ? band.bottomRight() : band.topLeft());
        changed = apply(span, from, to) || changed;
    }
    return changed;
}

// Drops entries until one can be applied to at least one axis. Clearing the wheel flag makes the
// next wheel turn save a new step instead of joining the run before.
bool ViewNavigator::restorePrevious()
{
    m_lastWasWheel = false;
    while (!m_history.isEmpty()) {
        const QList<Saved> saved = m_history.takeLast();
        bool restored = false;
        for (const Saved &range : saved) {
            if (const std::optional<Span> span = spanOf(range.axis))
                restored = apply(*span, range.min, range.max) || restored;
        }
        // Ranges of axes that went away are skipped.
        if (restored)
            return true;
    }
    return false;
}

bool ViewNavigator::startsBand(const QMouseEvent *event) const
{
    return m_zoomAxes != Axes::None && event->modifiers().testFlag(Qt::ShiftModifier)
            && m_view->plotAreaRect().contains(event->position());
}

// Shift selects the band if some axis zooms; otherwise the press starts a pan if some axis pans.
// Nothing moves yet, and a false return leaves the press to the caller.
bool ViewNavigator::press(QMouseEvent *event)
{
    const bool band = startsBand(event);
    if (!band && (m_panAxes == Axes::None || !m_view->plotAreaRect().contains(event->position())))
        return false;
    m_drag = band ? Drag::Band : Drag::Pan;
    m_pressPosition = m_lastPosition = event->position();
    m_moved = false;
    return true;
}

bool ViewNavigator::move(QMouseEvent *event)
{
    if (m_drag == Drag::None)
        return false;
    const QPointF position = event->position();
    if (!m_moved) {
        // A press that stays within the drag distance is a click.
        const qreal distance = (position - m_pressPosition).manhattanLength();
        if (distance < QGuiApplication::styleHints()->startDragDistance())
            return true;
        m_moved = true;
        if (m_drag == Drag::Pan)
            remember(false);
    }
    if (m_drag == Drag::Pan) {
        // The last position is still the press position on the first step past the threshold, so
        // the distance held back until then is panned as well.
        pan(position - m_lastPosition);
    } else {
        // bandRect reads m_lastPosition and m_moved, so both must be up to date before the band is
        // shown.
        m_lastPosition = position;
        showBand(true);
    }
    m_lastPosition = position;
    return true;
}

bool ViewNavigator::release(QMouseEvent *event)
{
    if (m_drag == Drag::None)
        return false;
    const Drag drag = std::exchange(m_drag, Drag::None);
    if (drag == Drag::Band) {
        showBand(false);
        if (m_moved) {
            const QRectF band = QRectF(m_pressPosition, event->position()).normalized();
            // Remembered only when something changes.
            const QList<QList<Saved>> before = m_history;
            // This saves the current ranges, so it must precede zoomTo. Putting back the whole
            // copy on failure also recovers an oldest entry dropped at the history limit.
            remember(false);
            if (!zoomTo(band))
                m_history = before;
        }
    }
    return true;
}

// Ends the drag without undoing it: ranges already panned stay.
void ViewNavigator::cancel()
{
    m_drag = Drag::None;
    showBand(false);
}

// The event counts as handled even when the history is empty.
bool ViewNavigator::doubleClick(QMouseEvent *event)
{
    if (!isEnabled() || !m_view->plotAreaRect().contains(event->position()))
        return false;
    restorePrevious();
    return true;
}

bool ViewNavigator::wheel(QWheelEvent *event)
{
    if (m_zoomAxes == Axes::None || !m_view->plotAreaRect().contains(event->position()))
        return false;
    const QPoint angle = event->angleDelta();
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    // A notch is 120 eighths of a degree; turning away zooms in.
    const double steps = qBound(-MaxWheelSteps, double(delta) / 120.0, MaxWheelSteps);
    if (steps == 0)
        return true;
    const QList<QList<Saved>> before = m_history;
    const bool wasWheel = m_lastWasWheel;
    remember(true);
    // The factor is raised to the number of notches: with a zoom factor of 1.25, two notches give
    // 1.5625 and one notch back gives 0.8. Fractions of a notch from fine-grained wheels work too.
    if (!zoom(std::pow(m_zoomFactor, steps), event->position())) {
        m_history = before;
        m_lastWasWheel = wasWheel;
    }
    return true;
}

bool ViewNavigator::touch(QTouchEvent *event)
{
    const QList<QEventPoint> &points = event->points();
    const bool two = points.size() >= 2 && event->type() != QEvent::TouchEnd
            && event->type() != QEvent::TouchCancel;
    // Fewer than two points, or an end or cancel, finishes the pinch; the event is claimed only if
    // one was running.
    if (!two) {
        const bool was = std::exchange(m_pinching, false);
        return was;
    }
    const QPointF a = points.at(0).position();
    const QPointF b = points.at(1).position();
    const qreal distance = QLineF(a, b).length();
    const QPointF center = (a + b) / 2;
    if (!m_pinching) {
        if (!m_view->plotAreaRect().contains(center))
            return false;
        m_pinching = true;
        // The pinch takes over from a drag begun by the first finger, and its starting ranges are
        // saved once for the whole gesture.
        m_drag = Drag::None;
        remember(false);
    } else {
        // Panning first brings the content under the new centre, and the zoom then holds it there.
        // Each event applies only the change since the last: from 100 to 120 pixels apart gives a
        // factor of 1.2.
        pan(center - m_pinchCenter);
        if (m_pinchDistance > 0 && distance > 0)
            zoom(distance / m_pinchDistance, center);
    }
    m_pinchDistance = distance;
    m_pinchCenter = center;
    // The view keeps the two points for the rest of the pinch.
    for (const QEventPoint &point : points)
        const_cast<QEventPoint &>(point).setAccepted(true);
    event->setAccepted(true);
    return true;
}

QRectF ViewNavigator::bandRect() const
{
    if (m_drag != Drag::Band || !m_moved)
        return QRectF();
    QRectF band = QRectF(m_pressPosition, m_lastPosition).normalized();
    const QRectF plot = m_view->plotAreaRect();
    band = band.intersected(plot);
    // A side that does not zoom takes the whole plot.
    if (!includes(m_zoomAxes, true) || !includes(m_zoomAxes, false)) {
        // In a turned view X runs vertically, so zooming X alone keeps the band's top and height
        // and stretches it across the full width.
        const bool xAlongBottom = m_view->orientation() != Qt::Horizontal;
        const bool horizontalZooms = includes(m_zoomAxes, xAlongBottom);
        if (horizontalZooms)
            band = QRectF(band.left(), plot.top(), band.width(), plot.height());
        else
            band = QRectF(plot.left(), band.top(), plot.width(), band.height());
    }
    return band;
}

void ViewNavigator::showBand(bool shown)
{
    if (!shown) {
        if (m_band)
            m_band->setVisible(false);
        return;
    }
    // Created on first use as a child of the view, which owns it, then hidden and shown again for
    // later bands.
    if (!m_band) {
        m_band = new QQuickRectangle(m_view);
        m_band->setParent(m_view);
        m_band->setZ(100);
        m_band->border()->setWidth(1);
    }
    const QColor color = m_view->theme() ? m_view->theme()->singleHighlightColor()
                                         : QColor(Qt::darkGray);
    QColor fill = color;
    fill.setAlphaF(0.25f);
    m_band->setColor(fill);
    m_band->border()->setColor(color);
    const QRectF band = bandRect();
    m_band->setPosition(band.topLeft());
    m_band->setSize(band.size());
    m_band->setVisible(true);
}
