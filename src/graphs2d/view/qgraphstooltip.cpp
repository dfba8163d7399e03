/*
 * Finds the data point nearest to the pointer and shows a label or a delegate's item beside it,
 * with an optional crosshair. Each pointer move is remembered and checked, then findNearest picks
 * a point and show stores its values, makes the items if needed, places them and emits the
 * signals. A new layout of the view or enabling the tooltip runs the same path again with the
 * remembered position. Items are made on first use and only hidden between showings. The code that
 * places them relies on the view having a theme, which is checked before a point is shown.
 */
#include "qgraphstooltip.h"
#include "qgraphstooltip_p.h"

#include <axislabels_p.h>
#include <qgraphstheme.h>
#include <qgraphsview.h>
#include <qgraphsview_p.h>
#include <qlegend.h>
#include <qxyseries.h>
#include <qxyseries_p.h>
#include <seriespalette_p.h>

#include <QtQml/qqmlcontext.h>
#include <QtQuick/private/qquickrectangle_p.h>
#include <QtQuick/private/qquicktext_p.h>

#include <algorithm>
#include <cmath>

namespace {

// Above the series and the legend.
constexpr qreal ToolTipZ = 60;
// Between the point and the tooltip, and around the default label's text.
constexpr qreal Offset = 12;
constexpr qreal Padding = 4;

} // namespace

// Searches the visible XY series for the point with the smallest pixel distance to position, which
// is in the view's coordinates. Returns nothing if no point can be placed. One best result is
// carried through all the series, so a near point in an early series shortens the search in later
// ones.
std::optional<QGraphsToolTipPrivate::Nearest> QGraphsToolTipPrivate::findNearest(QPointF position)
{
    const QGraphsViewPrivate *v = QGraphsViewPrivate::get(view);
    const PlotMapping &mapping = v->layout.mapping;
    std::optional<Nearest> best;
    // What is kept of series that went away goes.
    if (orders.size() > v->seriesList.size())
        orders.removeIf([](const auto &order) { return !order.value().series; });
    const auto consider = [&](QXYSeries *xy, const QList<QPointF> &points, qsizetype i) {
        const QPointF pixel = mapping.map(points.at(i));
        const double dx = pixel.x() - position.x();
        const double dy = pixel.y() - position.y();
        const double distance = std::sqrt(dx * dx + dy * dy);
        // Points the axes cannot place (NaN) never come nearer.
        if (!(distance < (best ? best->distance : std::numeric_limits<double>::infinity())))
            return;
        // Only a strictly smaller distance gets here, so of two equally near points the one
        // considered first stays.
        best = Nearest{ xy, i, points.at(i), pixel, distance };
    };
    for (const QGraphsViewPrivate::SeriesEntry &entry : v->seriesList) {
        auto *xy = qobject_cast<QXYSeries *>(entry.series.data());
        if (!xy || !xy->isVisible())
            continue;
        // These are the series' real points, so a running point animation does not affect what the
        // tooltip reports.
        const QList<QPointF> &points = QXYSeriesPrivate::get(xy)->points;
        if (points.isEmpty())
            continue;
        Order &order = orders[xy];
        const quint64 revision = QXYSeriesPrivate::get(xy)->revision;
        // The check for order walks the whole list, so its result is kept until the series'
        // revision changes. Pointer moves in between go straight to the binary search.
        if (order.series != xy || order.revision != revision) {
            order.series = xy;
            order.sorted = std::is_sorted(points.cbegin(), points.cend(),
                                          [](QPointF a, QPointF b) { return a.x() < b.x(); });
            order.revision = revision;
        }
        // Without ascending x, or with ax at 0, the column gives no bound to stop at, so every
        // point is measured.
        if (!order.sorted || mapping.ax == 0) {
            for (qsizetype i = 0; i < points.size(); ++i)
                consider(xy, points, i);
            continue;
        }
        // Points in order of x: outwards from the pointer's column, until
        // the column alone lies farther than the nearest point found.
        const double x = mapping.unmapX(position.x());
        // The first point whose x is not less than the pointer's. With x values 1, 3, 5, 8 and the
        // pointer at 4, start is 2: the first loop visits 5 and 8, the second 3 and 1. Past the
        // last point start equals the size and only the second loop runs.
        const qsizetype start = std::lower_bound(points.cbegin(), points.cend(), x,
                                                 [](QPointF p, double v) { return p.x() < v; })
                - points.cbegin();
        // The distance in x alone is never more than the full distance. With a best of 10 pixels,
        // a column 10 or more away cannot hold a nearer point, nor can those beyond it. Until a
        // best exists, nothing is cut off.
        const auto farther = [&](qsizetype i) {
            const double dx = std::abs(mapping.mapX(points.at(i).x()) - position.x());
            return best && dx >= best->distance;
        };
        for (qsizetype i = start; i < points.size() && !farther(i); ++i)
            consider(xy, points, i);
        for (qsizetype i = start - 1; i >= 0 && !farther(i); --i)
            consider(xy, points, i);
    }
    return best;
}

void QGraphsToolTipPrivate::pointerMoved(QPointF position)
{
    // Stored before the checks, even while disabled, so that setEnabled can show the tooltip
    // without waiting for another move.
    pointer = position;
    if (!enabled || !view->theme() || !view->plotAreaRect().contains(position)
        || overLegend(position)) {
        hide();
        return;
    }
    if (const std::optional<Nearest> nearest = findNearest(position))
        show(*nearest);
    else
        hide();
}

bool QGraphsToolTipPrivate::overLegend(QPointF position) const
{
    // A legend over the plot area is for its own clicks.
    for (const QPointer<QLegend> &legend : QGraphsViewPrivate::get(view)->legends) {
        // contains() expects the legend's own coordinates, hence the mapping from the view.
        if (legend && legend->isVisible()
            && legend->contains(legend->mapFromItem(view, position))) {
            return true;
        }
    }
    return false;
}

void QGraphsToolTipPrivate::pointerLeft()
{
    // Forgetting the position keeps a later setEnabled from showing a tooltip for a pointer that
    // is gone.
    pointer.reset();
    hide();
}

void QGraphsToolTipPrivate::viewLaidOut()
{
    // Data, axes or size changed under a tooltip that is shown.
    if (active && pointer)
        pointerMoved(*pointer);
}

// Stores everything about the point before the items are touched and the signals emitted, so
// handlers read a consistent state.
void QGraphsToolTipPrivate::show(const Nearest &nearest)
{
    Q_Q(QGraphsToolTip);
    const QGraphsViewPrivate *v = QGraphsViewPrivate::get(view);
    // The values as the axes write them, with two digits more than their
    // labels where the axes choose the digits.
    const bool xAlongBottom = view->orientation() != Qt::Horizontal;
    // In a horizontal view the axes trade places, so the x values are written with the vertical
    // axis' data.
    const PlotAxisValues &xValues = xAlongBottom ? v->layout.horizontal : v->layout.vertical;
    const PlotAxisValues &yValues = xAlongBottom ? v->layout.vertical : v->layout.horizontal;
    labelX = AxisLabels::textOnAxis(view->axisX(), nearest.value.x(), xValues, 2);
    labelY = AxisLabels::textOnAxis(view->axisY(), nearest.value.y(), yValues, 2);
    const QString name = nearest.series->name();
    const QString values = labelX + QStringLiteral(", ") + labelY;
    // A series named A with the labels 3 and 7 gives "A", a line break and "3, 7"; an unnamed
    // series gives just "3, 7".
    const QString newText = name.isEmpty() ? values : name + u'\n' + values;
    int slot = 0;
    for (const QGraphsViewPrivate::SeriesEntry &entry : v->seriesList) {
        // A negative slot counts as slot 0.
        if (entry.series == nearest.series)
            slot = qMax(entry.colorSlot, 0);
    }
    seriesColor = SeriesPalette::xyColors(nearest.series, view->theme(), slot).color;

    // Compared before the fields are overwritten below; pointer moves that stay nearest to the
    // same point then emit no pointChanged.
    const bool changed = series != nearest.series || value != nearest.value
            || pixel != nearest.pixel || text != newText;
    series = nearest.series;
    value = nearest.value;
    pixel = nearest.pixel;
    text = newText;
    // Has to run before placeItems, which uses the two crosshair lines without checking them.
    ensureItems();
    placeItems();
    if (!active) {
        active = true;
        emit q->activeChanged();
    }
    if (changed)
        emit q->pointChanged();
}

// Can be called repeatedly: activeChanged is emitted only when the tooltip was active. The items
// and the last point's data stay.
void QGraphsToolTipPrivate::hide()
{
    Q_Q(QGraphsToolTip);
    if (item)
        item->setVisible(false);
    // Both lines are made together in ensureItems, so one check covers the two.
    if (vertical) {
        vertical->setVisible(false);
        horizontal->setVisible(false);
    }
    if (active) {
        active = false;
        emit q->activeChanged();
    }
}

// Makes whichever items do not exist yet. A set label marks the item as the default look; an item
// without a label came from the delegate.
void QGraphsToolTipPrivate::ensureItems()
{
    QQmlComponent *component = delegate;
    if (component && component != failedDelegate && (!item || label)) {
        // A delegate replaces the default look.
        deleteItems();
        // Creating in the component's own context lets its bindings see the names in scope where
        // it was declared.
        QObject *object = component->create(component->creationContext());
        auto *made = qobject_cast<QQuickItem *>(object);
        if (made) {
            // The parent item places it in the view's scene, while the QObject parent ties its
            // lifetime to the view.
            made->setParentItem(view);
            made->setParent(view);
            made->setZ(ToolTipZ);
            item = made;
        } else {
            delete object;
            // Remembered so that a component that yields no item is not tried again on every
            // pointer move; the default look below takes its place.
            failedDelegate = component;
        }
    }
    if (!item && (!component || component == failedDelegate)) {
        auto *background = new QQuickRectangle(view);
        background->setParent(view);
        background->setZ(ToolTipZ);
        label = new QQuickText(background);
        label->setParent(background);
        label->setPosition(QPointF(Padding, Padding));
        item = background;
    }
    // The lines do not depend on the delegate, so they are made once and survive deleteItems. They
    // lie just below the tooltip.
    if (!vertical) {
        vertical = new QQuickRectangle(view);
        vertical->setParent(view);
        horizontal = new QQuickRectangle(view);
        horizontal->setParent(view);
        vertical->setZ(ToolTipZ - 1);
        horizontal->setZ(ToolTipZ - 1);
    }
}

void QGraphsToolTipPrivate::deleteItems()
{
    if (item) {
        // Hidden at once because deleteLater only takes effect when control returns to the event
        // loop. The label is a child of the default background and goes with it.
        item->setVisible(false);
        item->deleteLater();
    }
    item = nullptr;
    label = nullptr;
}

void QGraphsToolTipPrivate::placeItems()
{
    QGraphsTheme *theme = view->theme();
    QQuickItem *shown = item;
    if (!shown)
        return;
    if (label) {
        // The default look: the theme's label.
        auto *background = static_cast<QQuickRectangle *>(shown);
        label->setFont(theme->labelFont());
        label->setColor(theme->labelTextColor());
        label->setText(text);
        background->setColor(theme->isLabelBackgroundVisible() ? theme->labelBackgroundColor()
                                                               : QColor(Qt::transparent));
        background->border()->setColor(theme->gridMainColor());
        background->border()->setWidth(theme->isLabelBorderVisible() ? 1 : 0);
        background->setRadius(3);
        // Read after font and text are set, since both decide the implicit size. A text of 60 by
        // 16 gives a background of 68 by 24.
        background->setSize(QSizeF(label->implicitWidth() + 2 * Padding,
                                   label->implicitHeight() + 2 * Padding));
    } else {
        // A delegate takes what it declares.
        const auto set = [shown](const char *name, const QVariant &v) {
            // setProperty with an undeclared name would add a dynamic property to the item, so
            // undeclared names are skipped.
            if (shown->metaObject()->indexOfProperty(name) >= 0)
                shown->setProperty(name, v);
        };
        set("text", text);
        set("seriesName", series ? series->name() : QString());
        set("seriesColor", seriesColor);
        set("pointValueX", value.x());
        set("pointValueY", value.y());
        set("pointLabelX", labelX);
        set("pointLabelY", labelY);
    }
    // Above and right of the point, turned inwards at the view's edges.
    const qreal w = shown->width();
    const qreal h = shown->height();
    // The size is read after the content is set, as the content may change it. For a point at
    // (100, 50) and an 80 by 30 item this gives (112, 8). In a view 180 wide, 112 + 80 is too far
    // right and x becomes 8; for a point at y 30, y would be -12 and becomes 42.
    qreal x = pixel.x() + Offset;
    qreal y = pixel.y() - Offset - h;
    if (x + w > view->width())
        x = pixel.x() - Offset - w;
    if (y < 0)
        y = pixel.y() + Offset;
    shown->setPosition(QPointF(x, y));
    shown->setVisible(true);

    const QRectF plot = view->plotAreaRect();
    const QColor lineColor = theme->labelTextColor();
    vertical->setColor(lineColor);
    horizontal->setColor(lineColor);
    // Rounding down puts the one pixel wide line on a whole coordinate: 10.7 becomes 10.
    vertical->setPosition(QPointF(std::floor(pixel.x()), plot.top()));
    vertical->setSize(QSizeF(1, plot.height()));
    horizontal->setPosition(QPointF(plot.left(), std::floor(pixel.y())));
    horizontal->setSize(QSizeF(plot.width(), 1));
    vertical->setVisible(crosshairVisible);
    horizontal->setVisible(crosshairVisible);
}

QGraphsToolTip::QGraphsToolTip(QGraphsView *view)
    : QObject(*new QGraphsToolTipPrivate, view)
{
    d_func()->view = view;
}

QGraphsToolTip::~QGraphsToolTip() = default;

bool QGraphsToolTip::isEnabled() const
{
    return d_func()->enabled;
}

// Enabling shows the tooltip at once if the pointer is known to be over the view; disabling hides
// it but keeps the position.
void QGraphsToolTip::setEnabled(bool enabled)
{
    Q_D(QGraphsToolTip);
    if (d->enabled == enabled)
        return;
    d->enabled = enabled;
    emit enabledChanged();
    if (!enabled)
        d->hide();
    else if (d->pointer)
        d->pointerMoved(*d->pointer);
}

bool QGraphsToolTip::isCrosshairVisible() const
{
    return d_func()->crosshairVisible;
}

void QGraphsToolTip::setCrosshairVisible(bool visible)
{
    Q_D(QGraphsToolTip);
    if (d->crosshairVisible == visible)
        return;
    d->crosshairVisible = visible;
    emit crosshairVisibleChanged();
    // An active tooltip already has its items and its point, so placing them again is enough to
    // switch the lines.
    if (d->active)
        d->placeItems();
}

QQmlComponent *QGraphsToolTip::delegate() const
{
    return d_func()->delegate;
}

void QGraphsToolTip::setDelegate(QQmlComponent *delegate)
{
    Q_D(QGraphsToolTip);
    if (d->delegate == delegate)
        return;
    d->delegate = delegate;
    // The next showing makes the new look.
    d->deleteItems();
    // Cleared so that a component that failed before gets another try when it is set again.
    d->failedDelegate = nullptr;
    emit delegateChanged();
    // A tooltip on screen is rebuilt right away from the stored point, without a new search.
    if (d->active) {
        d->ensureItems();
        d->placeItems();
    }
}

bool QGraphsToolTip::isActive() const
{
    return d_func()->active;
}

// Hiding does not reset the series, value, position or text, so they describe the last point
// shown; isActive tells whether it is on screen now.
QAbstractSeries *QGraphsToolTip::series() const
{
    return d_func()->series;
}

QPointF QGraphsToolTip::value() const
{
    return d_func()->value;
}

QPointF QGraphsToolTip::position() const
{
    return d_func()->pixel;
}

QString QGraphsToolTip::text() const
{
    return d_func()->text;
}
