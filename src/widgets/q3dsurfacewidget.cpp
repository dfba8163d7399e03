/*
 * Presents the surface graph hosted by the base widget as a typed widget interface. Control goes
 * from a setter to the graph, and the news of a change returns through the connections made in the
 * constructor. Setters here therefore emit nothing. Without a graph they do nothing, and getters
 * return null, false or an empty list.
 */
#include "q3dsurfacewidget.h"
#include "graphforward_p.h"

using GraphForward::get;
using GraphForward::set;

Q3DSurfaceWidget::Q3DSurfaceWidget()
    : QAbstract3DGraphWidget(QStringLiteral("Surface3D"))
{
    // Axes and selection change through the graph as well (null axes give
    // way to default ones, taps select).
    if (QQuickGraphsSurface *graph = graphSurface()) {
        using Graph = QQuickGraphsSurface;
        // These link signal to signal, so the widget's signal passes on the graph's argument
        // unchanged.
        connect(graph, &Graph::axisXChanged, this, &Q3DSurfaceWidget::axisXChanged);
        connect(graph, &Graph::axisYChanged, this, &Q3DSurfaceWidget::axisYChanged);
        connect(graph, &Graph::axisZChanged, this, &Q3DSurfaceWidget::axisZChanged);
        connect(graph, &Graph::selectedSeriesChanged, this, &Q3DSurfaceWidget::selectedSeriesChanged);
        // The grid flag follows the same path: setFlipHorizontalGrid() relies on this connection
        // for its notification.
        connect(graph, &Graph::flipHorizontalGridChanged, this,
                &Q3DSurfaceWidget::flipHorizontalGridChanged);
    }
}

Q3DSurfaceWidget::~Q3DSurfaceWidget() = default;

QQuickGraphsSurface *Q3DSurfaceWidget::graphSurface()
{
    // An unchecked cast: the "Surface3D" name given to the base constructor must create a
    // QQuickGraphsSurface. A missing graph stays null.
    return static_cast<QQuickGraphsSurface *>(graphItem());
}

const QQuickGraphsSurface *Q3DSurfaceWidget::graphSurface() const
{
    return static_cast<const QQuickGraphsSurface *>(graphItem());
}

void Q3DSurfaceWidget::addSeries(QSurface3DSeries *series)
{
    set(graphSurface(), &QQuickGraphsSurface::addSeries, series);
}

void Q3DSurfaceWidget::removeSeries(QSurface3DSeries *series)
{
    set(graphSurface(), &QQuickGraphsSurface::removeSeries, series);
}

QList<QSurface3DSeries *> Q3DSurfaceWidget::seriesList() const
{
    // Entries of another series type are skipped, and the order of the rest is kept.
    return GraphForward::seriesOfType<QSurface3DSeries>(graphSurface());
}

QSurface3DSeries *Q3DSurfaceWidget::selectedSeries() const
{
    return get(graphSurface(), &QQuickGraphsSurface::selectedSeries);
}

void Q3DSurfaceWidget::setAxisX(QValue3DAxis *axis)
{
    set(graphSurface(), &QQuickGraphsSurface::setAxisX, axis);
}

QValue3DAxis *Q3DSurfaceWidget::axisX() const
{
    return get(graphSurface(), &QQuickGraphsSurface::axisX);
}

void Q3DSurfaceWidget::setAxisY(QValue3DAxis *axis)
{
    set(graphSurface(), &QQuickGraphsSurface::setAxisY, axis);
}

QValue3DAxis *Q3DSurfaceWidget::axisY() const
{
    return get(graphSurface(), &QQuickGraphsSurface::axisY);
}

void Q3DSurfaceWidget::setAxisZ(QValue3DAxis *axis)
{
    set(graphSurface(), &QQuickGraphsSurface::setAxisZ, axis);
}

QValue3DAxis *Q3DSurfaceWidget::axisZ() const
{
    return get(graphSurface(), &QQuickGraphsSurface::axisZ);
}

void Q3DSurfaceWidget::addAxis(QValue3DAxis *axis)
{
    set(graphSurface(), &QQuickGraphsItem::addAxis, axis);
}

void Q3DSurfaceWidget::releaseAxis(QValue3DAxis *axis)
{
    set(graphSurface(), &QQuickGraphsItem::releaseAxis, axis);
}

QList<QValue3DAxis *> Q3DSurfaceWidget::axes() const
{
    // Only value axes are kept, in a list made anew on each call.
    return GraphForward::axesOfType<QValue3DAxis>(graphSurface());
}

void Q3DSurfaceWidget::setFlipHorizontalGrid(bool flip)
{
    set(graphSurface(), &QQuickGraphsSurface::setFlipHorizontalGrid, flip);
}

bool Q3DSurfaceWidget::flipHorizontalGrid() const
{
    // False without a graph, the same answer as for a grid that is not flipped.
    return get(graphSurface(), &QQuickGraphsSurface::flipHorizontalGrid);
}
