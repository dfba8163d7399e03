/*
 * Presents the bars graph hosted by the base widget as a typed widget interface. Calls go through
 * the null-checked GraphForward helpers, so without a graph setters do nothing and getters return
 * default values. Most change signals are emitted here by the setters, after the graph has taken
 * the value; the selected series is the exception and is relayed from the graph.
 */
#include "q3dbarswidget.h"
#include "graphforward_p.h"

using GraphForward::get;
using GraphForward::set;

Q3DBarsWidget::Q3DBarsWidget()
    : QAbstract3DGraphWidget(QStringLiteral("Bars3D"))
{
    // Selection changes come from taps as well as from calls.
    if (QQuickGraphsBars *graph = graphBars()) {
        // No setter here changes the selected series, so the graph's signal is the source of this
        // one.
        connect(graph, &QQuickGraphsBars::selectedSeriesChanged, this,
                &Q3DBarsWidget::selectedSeriesChanged);
    }
}

Q3DBarsWidget::~Q3DBarsWidget() = default;

QQuickGraphsBars *Q3DBarsWidget::graphBars()
{
    // The cast makes no check at run time: it relies on the "Bars3D" name given to the base
    // constructor creating a QQuickGraphsBars. The base itself only checks for a QQuickGraphsItem.
    // Null stays null.
    return static_cast<QQuickGraphsBars *>(graphItem());
}

const QQuickGraphsBars *Q3DBarsWidget::graphBars() const
{
    return static_cast<const QQuickGraphsBars *>(graphItem());
}

// Series.

void Q3DBarsWidget::setPrimarySeries(QBar3DSeries *series)
{
    // The signal carries the argument, not a value read back from the graph, and setting the same
    // series twice emits twice.
    if (set(graphBars(), &QQuickGraphsBars::setPrimarySeries, series))
        emit primarySeriesChanged(series);
}

QBar3DSeries *Q3DBarsWidget::primarySeries() const
{
    return get(graphBars(), &QQuickGraphsBars::primarySeries);
}

void Q3DBarsWidget::addSeries(QBar3DSeries *series)
{
    set(graphBars(), &QQuickGraphsBars::addSeries, series);
}

void Q3DBarsWidget::removeSeries(QBar3DSeries *series)
{
    set(graphBars(), &QQuickGraphsBars::removeSeries, series);
}

void Q3DBarsWidget::insertSeries(int index, QBar3DSeries *series)
{
    // The set() helper passes on a single argument, so this call with two makes its own null
    // check.
    if (QQuickGraphsBars *graph = graphBars())
        graph->insertSeries(index, series);
}

QList<QBar3DSeries *> Q3DBarsWidget::seriesList() const
{
    // The graph keeps its series as QAbstract3DSeries pointers; the helper builds a new list on
    // each call, so changing that list leaves the graph alone.
    return GraphForward::seriesOfType<QBar3DSeries>(graphBars());
}

QBar3DSeries *Q3DBarsWidget::selectedSeries() const
{
    return get(graphBars(), &QQuickGraphsBars::selectedSeries);
}

// Bar proportions and floor; each setter tells its change every time.

void Q3DBarsWidget::setMultiSeriesUniform(bool uniform)
{
    if (set(graphBars(), &QQuickGraphsBars::setMultiSeriesUniform, uniform))
        emit multiSeriesUniformChanged(uniform);
}

bool Q3DBarsWidget::isMultiSeriesUniform() const
{
    return get(graphBars(), &QQuickGraphsBars::isMultiSeriesUniform);
}

void Q3DBarsWidget::setBarThickness(float thicknessRatio)
{
    // The ratio is signalled as it was passed in, whatever the graph makes of it.
    if (set(graphBars(), &QQuickGraphsBars::setBarThickness, thicknessRatio))
        emit barThicknessChanged(thicknessRatio);
}

float Q3DBarsWidget::barThickness() const
{
    return get(graphBars(), &QQuickGraphsBars::barThickness);
}

void Q3DBarsWidget::setBarSpacing(QSizeF spacing)
{
    if (set(graphBars(), &QQuickGraphsBars::setBarSpacing, spacing))
        emit barSpacingChanged(spacing);
}

QSizeF Q3DBarsWidget::barSpacing() const
{
    return get(graphBars(), &QQuickGraphsBars::barSpacing);
}

void Q3DBarsWidget::setBarSpacingRelative(bool relative)
{
    if (set(graphBars(), &QQuickGraphsBars::setBarSpacingRelative, relative))
        emit barSpacingRelativeChanged(relative);
}

bool Q3DBarsWidget::isBarSpacingRelative() const
{
    return get(graphBars(), &QQuickGraphsBars::isBarSpacingRelative);
}

void Q3DBarsWidget::setBarSeriesMargin(QSizeF margin)
{
    if (set(graphBars(), &QQuickGraphsBars::setBarSeriesMargin, margin))
        emit barSeriesMarginChanged(margin);
}

QSizeF Q3DBarsWidget::barSeriesMargin() const
{
    return get(graphBars(), &QQuickGraphsBars::barSeriesMargin);
}

void Q3DBarsWidget::setFloorLevel(float level)
{
    if (set(graphBars(), &QQuickGraphsBars::setFloorLevel, level))
        emit floorLevelChanged(level);
}

float Q3DBarsWidget::floorLevel() const
{
    return get(graphBars(), &QQuickGraphsBars::floorLevel);
}

// Axes.

void Q3DBarsWidget::setRowAxis(QCategory3DAxis *axis)
{
    // Here the signal's value is read back through rowAxis(), since after a null argument the
    // graph holds a different axis from the one passed.
    if (set(graphBars(), &QQuickGraphsBars::setRowAxis, axis))
        emit rowAxisChanged(rowAxis());
}

QCategory3DAxis *Q3DBarsWidget::rowAxis() const
{
    return get(graphBars(), &QQuickGraphsBars::rowAxis);
}

void Q3DBarsWidget::setColumnAxis(QCategory3DAxis *axis)
{
    if (set(graphBars(), &QQuickGraphsBars::setColumnAxis, axis))
        emit columnAxisChanged(columnAxis());
}

QCategory3DAxis *Q3DBarsWidget::columnAxis() const
{
    return get(graphBars(), &QQuickGraphsBars::columnAxis);
}

void Q3DBarsWidget::setValueAxis(QValue3DAxis *axis)
{
    if (set(graphBars(), &QQuickGraphsBars::setValueAxis, axis))
        emit valueAxisChanged(valueAxis());
}

QValue3DAxis *Q3DBarsWidget::valueAxis() const
{
    return get(graphBars(), &QQuickGraphsBars::valueAxis);
}

void Q3DBarsWidget::addAxis(QAbstract3DAxis *axis)
{
    set(graphBars(), &QQuickGraphsItem::addAxis, axis);
}

void Q3DBarsWidget::releaseAxis(QAbstract3DAxis *axis)
{
    set(graphBars(), &QQuickGraphsItem::releaseAxis, axis);
}

QList<QAbstract3DAxis *> Q3DBarsWidget::axes() const
{
    // No filter by type as in seriesList(): the graph's list is returned whole, or an empty one
    // without a graph.
    return get(graphBars(), &QQuickGraphsItem::axes);
}
