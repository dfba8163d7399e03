/*
 * Supplies what the renderers have in common: access to the parent view's layout, handlers that do
 * nothing unless overridden, and a one-time warning.
 */
#include "seriesrenderer_p.h"

#include <qgraphsview.h>
#include <qgraphsview_p.h>

#include <QtCore/qdebug.h>

#include <utility>

SeriesRenderer::SeriesRenderer(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag Qt Quick never calls updatePaintNode, so nothing would be drawn.
    setFlag(QQuickItem::ItemHasContents);
}

SeriesRenderer::~SeriesRenderer() = default;

QGraphsView *SeriesRenderer::graph() const
{
    // Null without a parent or when it is another kind of item, so callers must check.
    return qobject_cast<QGraphsView *>(parentItem());
}

const PlotLayout &SeriesRenderer::layout() const
{
    // Static because a reference to it is returned when there is no view.
    static const PlotLayout none;
    const QGraphsView *view = graph();
    return view ? QGraphsViewPrivate::get(view)->layout : none;
}

void SeriesRenderer::polishRemovedSeries(const QList<QPointer<QAbstractSeries>> &removed)
{
    Q_UNUSED(removed);
}

void SeriesRenderer::forgetSeries(QAbstractSeries *series)
{
    Q_UNUSED(series);
}

bool SeriesRenderer::handleMousePress(QMouseEvent *event)
{
    Q_UNUSED(event);
    return false;
}

bool SeriesRenderer::handleMouseMove(QMouseEvent *event)
{
    Q_UNUSED(event);
    return false;
}

bool SeriesRenderer::handleMouseRelease(QMouseEvent *event)
{
    Q_UNUSED(event);
    return false;
}

bool SeriesRenderer::handleHoverMove(QHoverEvent *event)
{
    Q_UNUSED(event);
    return false;
}

void SeriesRenderer::warnUnmappable(const QAbstractSeries *series, bool &warned)
{
    // Sets the flag and tests its old value: false goes on to warn, true returns.
    if (std::exchange(warned, true))
        return;
    // noquote keeps QDebug from quoting the string and escaping the quotes around the name.
    qWarning().noquote() << QStringLiteral(
            "Values at or below zero of series \"%1\" are left out: a logarithmic axis cannot "
            "show them.").arg(series->name());
}
