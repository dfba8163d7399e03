#include "qabstractseries.h"
#include "qabstractseries_p.h"

#include <qgraphsview.h>
#include <qgraphsview_p.h>
#include <seriesrenderer_p.h>

QAbstractSeriesPrivate::QAbstractSeriesPrivate() = default;
QAbstractSeriesPrivate::~QAbstractSeriesPrivate() = default;

void QAbstractSeriesPrivate::requestRedraw() const
{
    if (graph)
        QGraphsViewPrivate::get(graph)->schedulePolishAndUpdate();
}

bool QAbstractSeriesPrivate::isFiniteOrWarn(QPointF point)
{
    if (isFinite(point.x(), point.y()))
        return true;
    qWarning("Ignored NaN, Inf, or -Inf value.");
    return false;
}

QAbstractSeries::QAbstractSeries(QAbstractSeriesPrivate &dd, QObject *parent)
    : QObject(dd, parent)
{
}

QAbstractSeries::~QAbstractSeries()
{
    Q_D(QAbstractSeries);
    if (d->graph)
        d->graph->removeSeries(this);
}

QString QAbstractSeries::name() const
{
    return d_func()->name;
}

void QAbstractSeries::setName(const QString &name)
{
    Q_D(QAbstractSeries);
    d->assign(this, d->name, name, &QAbstractSeries::nameChanged);
}

bool QAbstractSeries::isVisible() const
{
    return d_func()->visible;
}

void QAbstractSeries::setVisible(bool visible)
{
    Q_D(QAbstractSeries);
    d->assign(this, d->visible, visible, &QAbstractSeries::visibleChanged);
}

void QAbstractSeries::show()
{
    setVisible(true);
}

void QAbstractSeries::hide()
{
    setVisible(false);
}

bool QAbstractSeries::isSelectable() const
{
    return d_func()->selectable;
}

void QAbstractSeries::setSelectable(bool selectable)
{
    Q_D(QAbstractSeries);
    d->assign(this, d->selectable, selectable, &QAbstractSeries::selectableChanged);
}

bool QAbstractSeries::isHoverable() const
{
    return d_func()->hoverable;
}

void QAbstractSeries::setHoverable(bool hoverable)
{
    Q_D(QAbstractSeries);
    d->assign(this, d->hoverable, hoverable, &QAbstractSeries::hoverableChanged);
}

qreal QAbstractSeries::opacity() const
{
    return d_func()->opacity;
}

void QAbstractSeries::setOpacity(qreal opacity)
{
    Q_D(QAbstractSeries);
    d->assign(this, d->opacity, opacity, &QAbstractSeries::opacityChanged);
}

qreal QAbstractSeries::valuesMultiplier() const
{
    return d_func()->valuesMultiplier;
}

void QAbstractSeries::setValuesMultiplier(qreal valuesMultiplier)
{
    Q_D(QAbstractSeries);
    d->assign(this, d->valuesMultiplier, qBound(qreal(0), valuesMultiplier, qreal(1)),
              &QAbstractSeries::valuesMultiplierChanged);
}

QGraphsView *QAbstractSeries::graph() const
{
    return d_func()->graph;
}

void QAbstractSeries::setGraph(QGraphsView *graph)
{
    Q_D(QAbstractSeries);
    QGraphsView *previous = d->graph;
    d->graph = graph;
    // The renderers of the view it leaves drop what they keep about it.
    if (previous && previous != graph) {
        for (SeriesRenderer *renderer : QGraphsViewPrivate::get(previous)->renderers) {
            if (renderer)
                renderer->forgetSeries(this);
        }
    }
    if (graph)
        QGraphsViewPrivate::get(graph)->ensureSeriesRenderer(type());
}

bool QAbstractSeries::hasLoaded() const
{
    return d_func()->loaded;
}

QList<QLegendData> QAbstractSeries::legendData() const
{
    return d_func()->legendData;
}

void QAbstractSeries::storeLegendData(const QList<QLegendData> &legendData)
{
    Q_D(QAbstractSeries);
    d->legendData = legendData;
    emit legendDataChanged();
}

void QAbstractSeries::clearLegendData()
{
    Q_D(QAbstractSeries);
    if (d->legendData.isEmpty())
        return;
    d->legendData.clear();
    emit legendDataChanged();
}

QQmlListProperty<QObject> QAbstractSeries::seriesChildren()
{
    // Objects declared inside a series become its QObject children; the
    // concrete series pick theirs up when they complete. The list keeps
    // nothing.
    const auto keepNothing = [](QQmlListProperty<QObject> *, QObject *) {};
    return QQmlListProperty<QObject>(this, nullptr, keepNothing, nullptr, nullptr, nullptr);
}

void QAbstractSeries::classBegin()
{
}

void QAbstractSeries::componentComplete()
{
    d_func()->loaded = true;
}
