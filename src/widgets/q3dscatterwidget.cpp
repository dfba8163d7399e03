/*
 * Presents the scatter graph hosted by the base widget as a typed widget interface. Setters only
 * pass their value to the graph, and the change signals come back from the graph through the
 * connections made in the constructor. Without a graph no connection is made, setters do nothing,
 * and getters return null or empty lists.
 */
#include "q3dscatterwidget.h"
#include "graphforward_p.h"

using GraphForward::get;
using GraphForward::set;

Q3DScatterWidget::Q3DScatterWidget()
    : QAbstract3DGraphWidget(QStringLiteral("Scatter3D"))
{
    // Axes and selection change through the graph as well (null axes give
    // way to default ones, taps select).
    if (QQuickGraphsScatter *graph = graphScatter()) {
        using Graph = QQuickGraphsScatter;
        // The axis setters below emit nothing themselves; emitting there as well would announce
        // one change twice.
        connect(graph, &Graph::axisXChanged, this, &Q3DScatterWidget::axisXChanged);
        connect(graph, &Graph::axisYChanged, this, &Q3DScatterWidget::axisYChanged);
        connect(graph, &Graph::axisZChanged, this, &Q3DScatterWidget::axisZChanged);
        connect(graph, &Graph::selectedSeriesChanged, this, &Q3DScatterWidget::selectedSeriesChanged);
    }
}

Q3DScatterWidget::~Q3DScatterWidget() = default;

QQuickGraphsScatter *Q3DScatterWidget::graphScatter()
{
    // An unchecked cast: it holds because the constructor asked the base for "Scatter3D". A
    // missing graph stays null.
    return static_cast<QQuickGraphsScatter *>(graphItem());
}

const QQuickGraphsScatter *Q3DScatterWidget::graphScatter() const
{
    return static_cast<const QQuickGraphsScatter *>(graphItem());
}

void Q3DScatterWidget::addSeries(QScatter3DSeries *series)
{
    set(graphScatter(), &QQuickGraphsScatter::addSeries, series);
}

void Q3DScatterWidget::removeSeries(QScatter3DSeries *series)
{
    set(graphScatter(), &QQuickGraphsScatter::removeSeries, series);
}

QList<QScatter3DSeries *> Q3DScatterWidget::seriesList() const
{
    // Entries that are not scatter series are left out, so an index in this list need not match
    // the graph's own list.
    return GraphForward::seriesOfType<QScatter3DSeries>(graphScatter());
}

QScatter3DSeries *Q3DScatterWidget::selectedSeries() const
{
    return get(graphScatter(), &QQuickGraphsScatter::selectedSeries);
}

void Q3DScatterWidget::setAxisX(QValue3DAxis *axis)
{
    set(graphScatter(), &QQuickGraphsScatter::setAxisX, axis);
}

QValue3DAxis *Q3DScatterWidget::axisX() const
{
    return get(graphScatter(), &QQuickGraphsScatter::axisX);
}

void Q3DScatterWidget::setAxisY(QValue3DAxis *axis)
{
    set(graphScatter(), &QQuickGraphsScatter::setAxisY, axis);
}

QValue3DAxis *Q3DScatterWidget::axisY() const
{
    return get(graphScatter(), &QQuickGraphsScatter::axisY);
}

void Q3DScatterWidget::setAxisZ(QValue3DAxis *axis)
{
    set(graphScatter(), &QQuickGraphsScatter::setAxisZ, axis);
}

QValue3DAxis *Q3DScatterWidget::axisZ() const
{
    return get(graphScatter(), &QQuickGraphsScatter::axisZ);
}

void Q3DScatterWidget::addAxis(QValue3DAxis *axis)
{
    set(graphScatter(), &QQuickGraphsItem::addAxis, axis);
}

void Q3DScatterWidget::releaseAxis(QValue3DAxis *axis)
{
    set(graphScatter(), &QQuickGraphsItem::releaseAxis, axis);
}

QList<QValue3DAxis *> Q3DScatterWidget::axes() const
{
    // Only value axes are kept; the list is a new one on each call.
    return GraphForward::axesOfType<QValue3DAxis>(graphScatter());
}
