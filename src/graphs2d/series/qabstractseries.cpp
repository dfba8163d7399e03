/*
 * Holds what the 2D series share and carries each change to the view. The base property setters
 * store through assign(), which emits update() and the property's signal and then raises change
 * flags; the observer is called only when no flags were pending. A bare update() raises flags as
 * well, through a connection made in the constructor. Completion sets loaded, whether the QML
 * engine or the view starts it.
 */
#include "qabstractseries.h"
#include "qabstractseries_p.h"

#include <qgraphsview.h>

QAbstractSeriesObserver::~QAbstractSeriesObserver() = default;

QAbstractSeriesPrivate::QAbstractSeriesPrivate() = default;
QAbstractSeriesPrivate::~QAbstractSeriesPrivate() = default;

bool QAbstractSeriesPrivate::isFiniteOrWarn(QPointF point)
{
    // Both coordinates must be finite: (1, Inf) is refused whole. The caller gets false and is
    // expected to keep its old value.
    if (isFinite(point.x(), point.y()))
        return true;
    qWarning("Ignored NaN, Inf, or -Inf value.");
    return false;
}

void QAbstractSeriesPrivate::completeUndeclared()
{
    // The call is virtual, so a concrete series' override runs. An override has to call the base
    // version: until that sets loaded, completeIfUndeclared() comes here again each time.
    Q_Q(QAbstractSeries);
    // The completion QML would run, through the parser-status interface
    // (the override is protected).
    static_cast<QQmlParserStatus *>(q)->componentComplete();
}

QAbstractSeries::QAbstractSeries(QAbstractSeriesPrivate &dd, QObject *parent)
    : QObject(dd, parent)
{
    // Setters that announce themselves with update() alone raise what it
    // stands for.
    connect(this, &QAbstractSeries::update, this, [this] {
        // Connected before outside code can connect to update(), so this runs ahead of later
        // slots, which find the flags already raised.
        Q_D(QAbstractSeries);
        d->raise(d->changesOfUpdate());
    });
}

QAbstractSeries::~QAbstractSeries()
{
    Q_D(QAbstractSeries);
    // The pointer is guarded, so a view destroyed earlier reads as null. The derived part of the
    // series is already gone here, so removeSeries() must not call type(), which is pure in this
    // class.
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
    d->assign(this, d->name, name, Plotara::SeriesChange::Shape,
              &QAbstractSeries::nameChanged);
}

bool QAbstractSeries::isVisible() const
{
    return d_func()->visible;
}

void QAbstractSeries::setVisible(bool visible)
{
    Q_D(QAbstractSeries);
    d->assign(this, d->visible, visible, Plotara::SeriesChange::Shape,
              &QAbstractSeries::visibleChanged);
}

void QAbstractSeries::show()
{
    // Goes through the setter, so showing a visible series emits nothing.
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
    d->assign(this, d->selectable, selectable, Plotara::SeriesChange::Shape,
              &QAbstractSeries::selectableChanged);
}

bool QAbstractSeries::isHoverable() const
{
    return d_func()->hoverable;
}

void QAbstractSeries::setHoverable(bool hoverable)
{
    Q_D(QAbstractSeries);
    d->assign(this, d->hoverable, hoverable, Plotara::SeriesChange::Shape,
              &QAbstractSeries::hoverableChanged);
}

qreal QAbstractSeries::opacity() const
{
    return d_func()->opacity;
}

void QAbstractSeries::setOpacity(qreal opacity)
{
    Q_D(QAbstractSeries);
    d->assign(this, d->opacity, opacity, Plotara::SeriesChange::Style,
              &QAbstractSeries::opacityChanged);
}

qreal QAbstractSeries::valuesMultiplier() const
{
    return d_func()->valuesMultiplier;
}

void QAbstractSeries::setValuesMultiplier(qreal valuesMultiplier)
{
    Q_D(QAbstractSeries);
    // Bounded before the comparison: 1.5 is stored as 1, and a following 2 is also bounded to 1,
    // so it counts as no change and stays silent.
    d->assign(this, d->valuesMultiplier, qBound(qreal(0), valuesMultiplier, qreal(1)),
              Plotara::SeriesChange::Points, &QAbstractSeries::valuesMultiplierChanged);
}

QGraphsView *QAbstractSeries::graph() const
{
    return d_func()->graph;
}

void QAbstractSeries::setGraph(QGraphsView *graph)
{
    Q_D(QAbstractSeries);
    // The view watches its series and makes their renderers itself.
    d->graph = graph;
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
    // No change flag is raised: the renderers write these entries, and a flag would request
    // another redraw.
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
    // Of the list's operations only append is given, so QML can add objects but cannot count, read
    // or clear them.
    return QQmlListProperty<QObject>(this, nullptr, keepNothing, nullptr, nullptr, nullptr);
}

void QAbstractSeries::classBegin()
{
    // Keeps completeIfUndeclared() from completing the series while the engine is still setting
    // its properties.
    d_func()->declared = true;
}

void QAbstractSeries::componentComplete()
{
    d_func()->loaded = true;
}
