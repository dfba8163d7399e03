#include "qgraphsview.h"
#include "qgraphsview_p.h"

#include <qabstractaxis.h>
#include <qabstractseries.h>
#include <qbarseries.h>
#include <qgraphstheme.h>
#include <qpieseries.h>
#include <arearenderer_p.h>
#include <axisrenderer_p.h>
#include <barsrenderer_p.h>
#include <parallelchunks_p.h>
#include <pierenderer_p.h>
#include <pointrenderer_p.h>
#include <qgraphstooltip.h>
#include <qgraphstooltip_p.h>
#include <qlegend.h>
#include <qlegend_p.h>
#include <seriespalette_p.h>
#include <seriesrenderer_p.h>

#include <QtCore/qdebug.h>
#include <QtCore/qtimer.h>
#include <QtGui/qevent.h>
#include <QtQuick/private/qquickrectangle_p.h>
#include <QtQuick/qsgnode.h>

using Plotara::Compare;

QGraphsViewPrivate::QGraphsViewPrivate()
    : defaultTheme(std::make_unique<QGraphsTheme>())
{
}

QGraphsViewPrivate::~QGraphsViewPrivate() = default;

QGraphsViewPrivate::RendererKind QGraphsViewPrivate::rendererKind(QAbstractSeries::SeriesType type)
{
    switch (type) {
    case QAbstractSeries::SeriesType::Bar:
        return RendererKind::Bars;
    case QAbstractSeries::SeriesType::Pie:
        return RendererKind::Pie;
    case QAbstractSeries::SeriesType::Area:
        return RendererKind::Area;
    case QAbstractSeries::SeriesType::Line:
    case QAbstractSeries::SeriesType::Scatter:
    case QAbstractSeries::SeriesType::Spline:
        break;
    }
    return RendererKind::Point;
}

void QGraphsViewPrivate::schedulePolishAndUpdate()
{
    Q_Q(QGraphsView);
    if (destroying)
        return;
    q->polish();
    q->update();
}

void QGraphsViewPrivate::seriesChanged(QAbstractSeries *series)
{
    Q_UNUSED(series);
    schedulePolishAndUpdate();
}

void QGraphsViewPrivate::raise(Changes change)
{
    const bool idle = !changes;
    changes |= change;
    if (idle)
        schedulePolishAndUpdate();
}

void QGraphsViewPrivate::updateBackground()
{
    Q_Q(QGraphsView);
    if (theme && theme->isBackgroundVisible()) {
        if (!backgroundRectangle) {
            backgroundRectangle = new QQuickRectangle(q);
            backgroundRectangle->setZ(-2);
        }
        backgroundRectangle->setColor(theme->backgroundColor());
        backgroundRectangle->setSize(q->size());
        backgroundRectangle->setVisible(true);
    } else if (backgroundRectangle) {
        backgroundRectangle->setVisible(false);
        backgroundRectangle->deleteLater();
        backgroundRectangle = nullptr;
    }
}

void QGraphsViewPrivate::completeUndeclared()
{
    Q_Q(QGraphsView);
    // A view made in C++ is complete from the start (no classBegin); while
    // QML creates one, its own completion takes the default theme.
    if (!theme && q->isComponentComplete()) {
        useTheme(nullptr);
        emit q->themeChanged();
    }
    // By index: a completing series announces what it took.
    for (qsizetype i = 0; i < seriesList.size(); ++i) {
        if (QAbstractSeries *series = seriesList.at(i).series)
            QAbstractSeriesPrivate::get(series)->completeIfUndeclared();
    }
}

void QGraphsViewPrivate::layOutPlot()
{
    Q_Q(QGraphsView);
    using Side = AxisRenderer::Side;
    // Without axes the numbers of a side that never had an axis apply.
    layout.horizontal =
            axisRenderer ? axisRenderer->axisValues(Side::Horizontal) : PlotAxisValues();
    layout.vertical = axisRenderer ? axisRenderer->axisValues(Side::Vertical) : PlotAxisValues();
    layout.plot = q->plotAreaRect();
    layout.mapping = PlotMapping::make(layout.plot, layout.horizontal, layout.vertical);
}

void QGraphsViewPrivate::standByForPasses(Changes changes) const
{
    // A sleeping thread takes longer to wake than a pass over a long line
    // on the cores: the workers wake while the axes are laid out.
    constexpr qint64 StandBy = 1000 * 1000;
    const bool mappingMayMove = changes & (Change::Axes | Change::Size);
    for (const SeriesEntry &entry : seriesList) {
        if (entry.kind == RendererKind::Point && entry.series
            && PointRenderer::layoutReducesInParallel(entry.series, mappingMayMove)) {
            Plotara::ParallelChunks::standBy(StandBy);
            return;
        }
    }
}

int QGraphsViewPrivate::colorSlotCount(const QAbstractSeries *series)
{
    if (auto *bars = qobject_cast<const QBarSeries *>(series))
        return int(bars->count());
    if (auto *pie = qobject_cast<const QPieSeries *>(series))
        return int(pie->count());
    return 1;
}

void QGraphsViewPrivate::storeLegend(const SeriesEntry &entry)
{
    QAbstractSeries *series = entry.series;
    const std::optional<QList<QLegendData>> legend =
            SeriesPalette::legendOf(series, theme, entry.colorSlot);
    // Only a change is announced.
    if (!legend || *legend == series->legendData())
        return;
    if (legend->isEmpty())
        series->clearLegendData();
    else
        series->storeLegendData(*legend);
}

void QGraphsViewPrivate::assignColorSlots()
{
    // Slots go to the series in list order, so that colours do not depend
    // on when a series first has something to draw. A series keeps its
    // slots; bar and pie series share one base each, whose end rises with
    // the sets or slices they show.
    for (SeriesEntry &entry : seriesList) {
        QAbstractSeries *series = entry.series;
        if (!series)
            continue;
        if (entry.kind == RendererKind::Bars || entry.kind == RendererKind::Pie) {
            const int count = colorSlotCount(series);
            int &base = entry.kind == RendererKind::Bars ? barColorBase : pieColorBase;
            if (base < 0 && count > 0)
                base = seriesColorCount;
            entry.colorSlot = qMax(base, 0);
            if (base >= 0)
                seriesColorCount = qMax(seriesColorCount, base + count);
            continue;
        }
        if (entry.colorSlot >= 0)
            continue;
        auto known = colorSlots.constFind(series);
        if (known == colorSlots.cend()) {
            known = colorSlots.insert(series, seriesColorCount++);
            QObject::connect(series, &QObject::destroyed, &slotWatcher,
                             [this, series] { colorSlots.remove(series); });
        }
        entry.colorSlot = *known;
    }
}

namespace {

// The renderer class of each kind of series, made as a child item of the
// view (a renderer class adds its case: "return new PointRenderer(view);").
// A kind without a renderer class gets none: its series stay in the list
// and take part in everything but drawing and input.
SeriesRenderer *createSeriesRenderer(QGraphsViewPrivate::RendererKind kind, QGraphsView *view)
{
    switch (kind) {
    case QGraphsViewPrivate::RendererKind::Bars:
        return new BarsRenderer(view);
    case QGraphsViewPrivate::RendererKind::Point:
        return new PointRenderer(view);
    case QGraphsViewPrivate::RendererKind::Pie:
        return new PieRenderer(view);
    case QGraphsViewPrivate::RendererKind::Area:
        return new AreaRenderer(view);
    }
    return nullptr;
}

} // namespace

void QGraphsViewPrivate::ensureSeriesRenderer(QAbstractSeries::SeriesType type)
{
    Q_Q(QGraphsView);
    const RendererKind kind = rendererKind(type);
    SeriesRenderer *&renderer = renderers[size_t(kind)];
    if (renderer)
        return;
    renderer = createSeriesRenderer(kind, q);
    if (!renderer)
        return;
    // A renderer made after the view has its geometry starts at full size.
    renderer->setSize(q->size());
    // Bars lie under the other series, whenever their renderer came.
    if (kind == RendererKind::Bars) {
        const QList<QQuickItem *> children = q->childItems();
        for (QQuickItem *child : children) {
            if (child != renderer && qobject_cast<SeriesRenderer *>(child)) {
                renderer->stackBefore(child);
                break;
            }
        }
    }
}

void QGraphsViewPrivate::resizeRenderers()
{
    Q_Q(QGraphsView);
    if (axisRenderer)
        axisRenderer->setSize(q->size());
    for (SeriesRenderer *renderer : renderers) {
        if (renderer)
            renderer->setSize(q->size());
    }
}

qsizetype QGraphsViewPrivate::indexOfSeries(const QObject *series) const
{
    for (qsizetype i = 0; i < seriesList.size(); ++i) {
        if (seriesList.at(i).series.data() == series)
            return i;
    }
    return -1;
}

void QGraphsViewPrivate::connectSeries(QAbstractSeries *series)
{
    Q_Q(QGraphsView);
    QObject::connect(series, &QAbstractSeries::update, q, [this] { schedulePolishAndUpdate(); });
    QObject::connect(series, &QAbstractSeries::hoverEnter, q,
                     [this, series](const QString &name, QPointF position, QPointF value) {
                         handleHoverEnter(series, name, position, value);
                     });
    QObject::connect(series, &QAbstractSeries::hoverExit, q,
                     [this, series](const QString &name, QPointF position) {
                         handleHoverExit(series, name, position);
                     });
    QObject::connect(series, &QAbstractSeries::hover, q, &QGraphsView::hover);
}

void QGraphsViewPrivate::takeSeries(QAbstractSeries *series)
{
    Q_Q(QGraphsView);
    bool wasBarSeries = false;
    bool wasHovering = false;
    QPointF hoverPosition;
    for (qsizetype i = seriesList.size() - 1; i >= 0; --i) {
        const SeriesEntry &entry = seriesList.at(i);
        if (entry.series.data() != series)
            continue;
        wasBarSeries = entry.kind == RendererKind::Bars;
        wasHovering = wasHovering || entry.hovering;
        hoverPosition = entry.hoverPosition;
        seriesList.removeAt(i);
    }
    QObject::disconnect(series, nullptr, q, nullptr);
    // Only the address may be used: the series may be inside its destructor.
    QAbstractSeriesPrivate::get(series)->observer = nullptr;
    for (SeriesRenderer *renderer : renderers) {
        if (renderer)
            renderer->forgetSeries(series);
    }
    series->setGraph(nullptr);
    if (wasBarSeries)
        removedBarSeries.append(series);
    // A series that leaves while hovered ends its part of the view's hover.
    if (wasHovering && --hoverCount == 0 && !destroying)
        emit q->hoverExit(series->name(), hoverPosition);
}

void QGraphsViewPrivate::handleHoverEnter(QAbstractSeries *series, const QString &name,
                                          QPointF position, QPointF value)
{
    Q_Q(QGraphsView);
    const qsizetype index = indexOfSeries(series);
    if (index < 0 || seriesList.at(index).hovering)
        return;
    SeriesEntry &entry = seriesList[index];
    entry.hovering = true;
    entry.hoverPosition = position;
    if (hoverCount == 0)
        emit q->hoverEnter(name, position, value);
    ++hoverCount;
}

void QGraphsViewPrivate::handleHoverExit(QAbstractSeries *series, const QString &name,
                                         QPointF position)
{
    Q_Q(QGraphsView);
    const qsizetype index = indexOfSeries(series);
    if (index < 0 || !seriesList.at(index).hovering)
        return;
    seriesList[index].hovering = false;
    if (--hoverCount == 0)
        emit q->hoverExit(name, position);
}

void QGraphsViewPrivate::attachAxis(QAbstractAxis *axis)
{
    Q_Q(QGraphsView);
    if (attachedAxes.contains(axis))
        return;
    if (!axisRenderer) {
        axisRenderer = new AxisRenderer(q);
        axisRenderer->setZ(-1);
        // Made after the view may have its geometry: full size from the start.
        axisRenderer->setSize(q->size());
    }
    attachedAxes.append(axis);
    schedulePolishAndUpdate();
    QObject::connect(axis, &QAbstractAxis::update, q, [this] {
        changes |= Change::Axes;
        schedulePolishAndUpdate();
    });
    QObject::connect(axis, &QObject::destroyed, q, [this, axis] { forgetAxis(axis); });
}

void QGraphsViewPrivate::detachAxis(QAbstractAxis *axis)
{
    Q_Q(QGraphsView);
    if (!attachedAxes.removeOne(axis))
        return;
    QObject::disconnect(axis, nullptr, q, nullptr);
    schedulePolishAndUpdate();
}

void QGraphsViewPrivate::setAxis(QAbstractAxis *&slot, QAbstractAxis *other, QAbstractAxis *axis,
                                 Qt::Orientation orientation)
{
    Q_Q(QGraphsView);
    QAbstractAxis *previous = slot;
    // An axis set as both axisX and axisY stays attached for the other one.
    if (previous && previous != other)
        detachAxis(previous);
    slot = axis;
    if (axis) {
        axis->setOrientation(orientation);
        attachAxis(axis);
    }
    q->update();
}

void QGraphsViewPrivate::forgetAxis(QAbstractAxis *axis)
{
    // Only the address is compared: the axis is being destroyed.
    Q_Q(QGraphsView);
    attachedAxes.removeAll(axis);
    if (axisX == axis) {
        axisX = nullptr;
        emit q->axisXChanged();
    }
    if (axisY == axis) {
        axisY = nullptr;
        emit q->axisYChanged();
    }
    schedulePolishAndUpdate();
}

void QGraphsViewPrivate::useTheme(QGraphsTheme *newTheme)
{
    Q_Q(QGraphsView);
    if (theme)
        QObject::disconnect(theme, nullptr, q, nullptr);
    if (newTheme) {
        theme = newTheme;
        // A user theme that goes away leaves the default theme in its place.
        QObject::connect(newTheme, &QObject::destroyed, q, [this] {
            if (theme)
                return;
            useTheme(nullptr);
            emit q_func()->themeChanged();
            schedulePolishAndUpdate();
        });
    } else {
        theme = defaultTheme.get();
        defaultTheme->resetColorTheme();
    }
    QObject::connect(theme, &QGraphsTheme::update, q, [this] { raise(Change::Theme); });
    raise(Change::Theme);
}

QList<QObject *> QGraphsViewPrivate::seriesObjects() const
{
    QList<QObject *> objects;
    objects.reserve(seriesList.size());
    for (const SeriesEntry &entry : seriesList)
        objects.append(entry.series.data());
    return objects;
}

void QGraphsViewPrivate::rebuildSeriesList(const QList<QObject *> &objects)
{
    Q_Q(QGraphsView);
    const QList<QObject *> current = seriesObjects();
    for (QObject *series : current)
        q->removeSeries(series);
    for (QObject *series : objects)
        q->addSeries(series);
}

void QGraphsViewPrivate::offerToPointRenderer(QMouseEvent *event,
                                              bool (SeriesRenderer::*handler)(QMouseEvent *))
{
    // Drags and releases concern points only.
    SeriesRenderer *points = seriesRenderer(RendererKind::Point);
    if (points && (points->*handler)(event))
        schedulePolishAndUpdate();
    else
        event->ignore();
}

void QGraphsViewPrivate::updateTouchAcceptance()
{
    // Touches are taken only for zoom and pan; otherwise they reach the
    // view as the mouse events Qt Quick makes of them.
    q_func()->setAcceptTouchEvents(navigator->isEnabled());
}

void QGraphsViewPrivate::deliverTouchAsMouse(QTouchEvent *event)
{
    Q_Q(QGraphsView);
    // One finger presses, drags and releases as the mouse does.
    for (const QEventPoint &point : event->points()) {
        const bool tracked = point.id() == touchMousePoint;
        QEvent::Type type = QEvent::None;
        if (point.state() == QEventPoint::Pressed && touchMousePoint < 0) {
            touchMousePoint = point.id();
            type = QEvent::MouseButtonPress;
        } else if (tracked && point.state() == QEventPoint::Updated) {
            type = QEvent::MouseMove;
        } else if (tracked && point.state() == QEventPoint::Released) {
            touchMousePoint = -1;
            type = QEvent::MouseButtonRelease;
        }
        if (type == QEvent::None)
            continue;
        const Qt::MouseButtons buttons =
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent mouse(type, point.position(), point.scenePosition(), point.globalPosition(),
                          Qt::LeftButton, buttons, event->modifiers(), event->pointingDevice());
        mouse.setAccepted(true);
        switch (type) {
        case QEvent::MouseButtonPress:
            q->mousePressEvent(&mouse);
            if (!mouse.isAccepted())
                touchMousePoint = -1;
            break;
        case QEvent::MouseMove:
            q->mouseMoveEvent(&mouse);
            break;
        default:
            q->mouseReleaseEvent(&mouse);
            break;
        }
        event->setAccepted(touchMousePoint >= 0 || type == QEvent::MouseButtonRelease);
        return;
    }
    event->setAccepted(touchMousePoint >= 0);
}

qreal QGraphsViewPrivate::axisBandWidth() const
{
    return axisRenderer ? AxisRenderer::AxisBandWidth : 0;
}

qreal QGraphsViewPrivate::axisBandHeight() const
{
    return axisRenderer ? AxisRenderer::AxisBandHeight : 0;
}

void QGraphsViewPrivate::setMargin(qreal &field, qreal value, void (QGraphsView::*changed)())
{
    Q_Q(QGraphsView);
    if (!Plotara::assignIfChanged(field, value, Compare::Fuzzy))
        return;
    resizeRenderers();
    schedulePolishAndUpdate();
    emit (q->*changed)();
}

template <typename T>
bool QGraphsViewPrivate::assign(T &field, const T &value, void (QGraphsView::*changed)(),
                                Compare compare)
{
    Q_Q(QGraphsView);
    if (!Plotara::assignIfChanged(field, value, compare))
        return false;
    emit (q->*changed)();
    schedulePolishAndUpdate();
    return true;
}

QGraphsView::QGraphsView(QQuickItem *parent)
    : QGraphsView(*new QGraphsViewPrivate, parent)
{
}

QGraphsView::QGraphsView(QGraphsViewPrivate &dd, QQuickItem *parent)
    : QQuickItem(dd, parent)
{
    setFlag(QQuickItem::ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setClip(true);
    d_func()->navigator = std::make_unique<ViewNavigator>(this);
    d_func()->toolTip = new QGraphsToolTip(this);
}

QGraphsView::~QGraphsView()
{
    Q_D(QGraphsView);
    d->destroying = true;
    const QList<QGraphsViewPrivate::SeriesEntry> entries = d->seriesList;
    for (const QGraphsViewPrivate::SeriesEntry &entry : entries) {
        if (entry.series)
            d->takeSeries(entry.series);
    }
    for (QAbstractAxis *axis : std::as_const(d->attachedAxes))
        QObject::disconnect(axis, nullptr, this, nullptr);
    d->attachedAxes.clear();
    if (d->theme)
        QObject::disconnect(d->theme, nullptr, this, nullptr);
}

QGraphsTheme *QGraphsView::theme() const
{
    return d_func()->theme;
}

void QGraphsView::setTheme(QGraphsTheme *newTheme)
{
    Q_D(QGraphsView);
    if (d->theme == newTheme)
        return;
    d->useTheme(newTheme);
    emit themeChanged();
    d->schedulePolishAndUpdate();
}

QQmlListProperty<QObject> QGraphsView::seriesList()
{
    using List = QQmlListProperty<QObject>;
    const auto append = [](List *list, QObject *series) {
        auto *view = static_cast<QGraphsView *>(list->object);
        // A legend declared inside the view lists its series, placed at its
        // plot area.
        if (auto *legend = qobject_cast<QLegend *>(series)) {
            legend->setParentItem(view);
            if (!legend->view())
                legend->setView(view);
            return;
        }
        view->addSeries(series);
    };
    const auto count = [](List *list) -> qsizetype {
        return QGraphsViewPrivate::get(static_cast<QGraphsView *>(list->object))->seriesList.size();
    };
    const auto at = [](List *list, qsizetype index) -> QObject * {
        const auto objects =
                QGraphsViewPrivate::get(static_cast<QGraphsView *>(list->object))->seriesObjects();
        return objects.value(index);
    };
    const auto clear = [](List *list) {
        QGraphsViewPrivate::get(static_cast<QGraphsView *>(list->object))->rebuildSeriesList({});
    };
    const auto replace = [](List *list, qsizetype index, QObject *series) {
        auto *d = QGraphsViewPrivate::get(static_cast<QGraphsView *>(list->object));
        QList<QObject *> objects = d->seriesObjects();
        if (index < 0 || index >= objects.size())
            return;
        objects[index] = series;
        d->rebuildSeriesList(objects);
    };
    const auto removeLast = [](List *list) {
        auto *d = QGraphsViewPrivate::get(static_cast<QGraphsView *>(list->object));
        QList<QObject *> objects = d->seriesObjects();
        if (objects.isEmpty())
            return;
        objects.removeLast();
        d->rebuildSeriesList(objects);
    };
    return List(this, nullptr, append, count, at, clear, replace, removeLast);
}

void QGraphsView::addSeries(QObject *series)
{
    insertSeries(d_func()->seriesList.size(), series);
}

void QGraphsView::insertSeries(qsizetype index, QObject *object)
{
    Q_D(QGraphsView);
    auto *series = qobject_cast<QAbstractSeries *>(object);
    if (!series)
        return;
    // QML may pass any number.
    index = qBound(qsizetype(0), index, d->seriesList.size());
    // A series shows in one view only.
    if (QGraphsView *previous = series->graph(); previous && previous != this)
        previous->removeSeries(series);

    series->setGraph(this);
    d->ensureSeriesRenderer(series->type());
    const qsizetype position = d->indexOfSeries(series);
    if (position >= 0) {
        if (position != index) {
            const QGraphsViewPrivate::SeriesEntry entry = d->seriesList.takeAt(position);
            d->seriesList.insert(position < index ? index - 1 : index, entry);
        }
    } else {
        d->seriesList.insert(index, { series, QGraphsViewPrivate::rendererKind(series->type()) });
        d->connectSeries(series);
        // The view watches the series and lays all of it out first.
        QAbstractSeriesPrivate *seriesPrivate = QAbstractSeriesPrivate::get(series);
        seriesPrivate->observer = d;
        seriesPrivate->raise(Plotara::SeriesChange::All);
    }
    d->schedulePolishAndUpdate();
}

void QGraphsView::removeSeries(QObject *series)
{
    Q_D(QGraphsView);
    const qsizetype index = d->indexOfSeries(series);
    if (!series || index < 0)
        return;
    // The series may be inside its own destructor: use what the entry knows.
    d->takeSeries(d->seriesList.at(index).series.data());
    d->schedulePolishAndUpdate();
}

void QGraphsView::removeSeries(qsizetype index)
{
    Q_D(QGraphsView);
    if (index < 0 || index >= d->seriesList.size())
        return;
    removeSeries(d->seriesList.at(index).series.data());
}

bool QGraphsView::hasSeries(QObject *series)
{
    return series && d_func()->indexOfSeries(series) >= 0;
}

qreal QGraphsView::marginTop() const
{
    return d_func()->marginTop;
}

void QGraphsView::setMarginTop(qreal newMarginTop)
{
    Q_D(QGraphsView);
    d->setMargin(d->marginTop, newMarginTop, &QGraphsView::marginTopChanged);
}

qreal QGraphsView::marginBottom() const
{
    return d_func()->marginBottom;
}

void QGraphsView::setMarginBottom(qreal newMarginBottom)
{
    Q_D(QGraphsView);
    d->setMargin(d->marginBottom, newMarginBottom, &QGraphsView::marginBottomChanged);
}

qreal QGraphsView::marginLeft() const
{
    return d_func()->marginLeft;
}

void QGraphsView::setMarginLeft(qreal newMarginLeft)
{
    Q_D(QGraphsView);
    d->setMargin(d->marginLeft, newMarginLeft, &QGraphsView::marginLeftChanged);
}

qreal QGraphsView::marginRight() const
{
    return d_func()->marginRight;
}

void QGraphsView::setMarginRight(qreal newMarginRight)
{
    Q_D(QGraphsView);
    d->setMargin(d->marginRight, newMarginRight, &QGraphsView::marginRightChanged);
}

qreal QGraphsView::axisXSmoothing() const
{
    return d_func()->axisXSmoothing;
}

void QGraphsView::setAxisXSmoothing(qreal smoothing)
{
    Q_D(QGraphsView);
    d->assign(d->axisXSmoothing, smoothing, &QGraphsView::axisXSmoothingChanged);
}

qreal QGraphsView::axisYSmoothing() const
{
    return d_func()->axisYSmoothing;
}

void QGraphsView::setAxisYSmoothing(qreal smoothing)
{
    Q_D(QGraphsView);
    d->assign(d->axisYSmoothing, smoothing, &QGraphsView::axisYSmoothingChanged);
}

qreal QGraphsView::gridSmoothing() const
{
    return d_func()->gridSmoothing;
}

void QGraphsView::setGridSmoothing(qreal smoothing)
{
    Q_D(QGraphsView);
    d->assign(d->gridSmoothing, smoothing, &QGraphsView::gridSmoothingChanged);
}

bool QGraphsView::isShadowEnabled() const
{
    return d_func()->shadowEnabled;
}

void QGraphsView::setShadowEnabled(bool newShadowEnabled)
{
    Q_D(QGraphsView);
    d->assign(d->shadowEnabled, newShadowEnabled, &QGraphsView::shadowEnabledChanged,
              Compare::Exact);
}

QColor QGraphsView::shadowColor() const
{
    return d_func()->shadowColor;
}

void QGraphsView::setShadowColor(const QColor &newShadowColor)
{
    Q_D(QGraphsView);
    d->assign(d->shadowColor, newShadowColor, &QGraphsView::shadowColorChanged, Compare::Exact);
}

qreal QGraphsView::shadowBarWidth() const
{
    return d_func()->shadowBarWidth;
}

void QGraphsView::setShadowBarWidth(qreal newShadowBarWidth)
{
    Q_D(QGraphsView);
    d->assign(d->shadowBarWidth, newShadowBarWidth, &QGraphsView::shadowBarWidthChanged);
}

qreal QGraphsView::shadowXOffset() const
{
    return d_func()->shadowXOffset;
}

void QGraphsView::setShadowXOffset(qreal newShadowXOffset)
{
    Q_D(QGraphsView);
    d->assign(d->shadowXOffset, newShadowXOffset, &QGraphsView::shadowXOffsetChanged);
}

qreal QGraphsView::shadowYOffset() const
{
    return d_func()->shadowYOffset;
}

void QGraphsView::setShadowYOffset(qreal newShadowYOffset)
{
    Q_D(QGraphsView);
    d->assign(d->shadowYOffset, newShadowYOffset, &QGraphsView::shadowYOffsetChanged);
}

qreal QGraphsView::shadowSmoothing() const
{
    return d_func()->shadowSmoothing;
}

void QGraphsView::setShadowSmoothing(qreal smoothing)
{
    Q_D(QGraphsView);
    d->assign(d->shadowSmoothing, smoothing, &QGraphsView::shadowSmoothingChanged);
}

QAbstractAxis *QGraphsView::axisX() const
{
    return d_func()->axisX;
}

void QGraphsView::setAxisX(QAbstractAxis *axis)
{
    Q_D(QGraphsView);
    const bool changed = d->axisX != axis;
    d->setAxis(d->axisX, d->axisY, axis, Qt::Horizontal);
    if (changed)
        emit axisXChanged();
}

QAbstractAxis *QGraphsView::axisY() const
{
    return d_func()->axisY;
}

void QGraphsView::setAxisY(QAbstractAxis *axis)
{
    Q_D(QGraphsView);
    const bool changed = d->axisY != axis;
    d->setAxis(d->axisY, d->axisX, axis, Qt::Vertical);
    if (changed)
        emit axisYChanged();
}

Qt::Orientation QGraphsView::orientation() const
{
    return d_func()->orientation;
}

void QGraphsView::setOrientation(Qt::Orientation newOrientation)
{
    Q_D(QGraphsView);
    // The axes change sides, which takes a new layout, not only a repaint.
    d->assign(d->orientation, newOrientation, &QGraphsView::orientationChanged, Compare::Exact);
}

QGraphsView::Axes QGraphsView::zoomAxes() const
{
    return d_func()->zoomAxes;
}

void QGraphsView::setZoomAxes(Axes axes)
{
    Q_D(QGraphsView);
    if (d->zoomAxes == axes)
        return;
    d->zoomAxes = axes;
    d->navigator->setZoomAxes(axes);
    d->updateTouchAcceptance();
    emit zoomAxesChanged();
}

QGraphsView::Axes QGraphsView::panAxes() const
{
    return d_func()->panAxes;
}

void QGraphsView::setPanAxes(Axes axes)
{
    Q_D(QGraphsView);
    if (d->panAxes == axes)
        return;
    d->panAxes = axes;
    d->navigator->setPanAxes(axes);
    d->updateTouchAcceptance();
    emit panAxesChanged();
}

qreal QGraphsView::zoomFactor() const
{
    return d_func()->zoomFactor;
}

void QGraphsView::setZoomFactor(qreal factor)
{
    Q_D(QGraphsView);
    if (!std::isfinite(factor) || !(factor > 1)) {
        qWarning() << "Attempting to set invalid zoom factor:" << factor;
        return;
    }
    if (!Plotara::assignIfChanged(d->zoomFactor, factor, Compare::Fuzzy))
        return;
    d->navigator->setZoomFactor(factor);
    emit zoomFactorChanged();
}

QGraphsToolTip *QGraphsView::toolTip() const
{
    return d_func()->toolTip;
}

QRectF QGraphsView::plotAreaRect() const
{
    Q_D(const QGraphsView);
    const qreal left = d->marginLeft + d->axisBandWidth();
    const qreal top = d->marginTop;
    return QRectF(left, top, width() - left - d->marginRight,
                  height() - d->marginTop - d->marginBottom - d->axisBandHeight());
}

int QGraphsView::seriesColorCount() const
{
    return d_func()->seriesColorCount;
}

void QGraphsView::raiseSeriesColorCount(int total)
{
    Q_D(QGraphsView);
    d->seriesColorCount = qMax(d->seriesColorCount, total);
}

void QGraphsView::componentComplete()
{
    Q_D(QGraphsView);
    if (!d->theme) {
        d->useTheme(nullptr);
        emit themeChanged();
    }
    QQuickItem::componentComplete();
    ensurePolished();
}

void QGraphsView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    Q_D(QGraphsView);
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        d->changes |= QGraphsViewPrivate::Change::Size;
    d->resizeRenderers();
    ensurePolished();
}

void QGraphsView::updatePolish()
{
    Q_D(QGraphsView);
    // What QML's completion gives a declared view and its series, a view
    // and series made in C++ take at their first polish.
    d->completeUndeclared();
    const QGraphsViewPrivate::Changes changes = std::exchange(d->changes, {});
    d->standByForPasses(changes);
    // The axes are laid out at every polish: the axis renderer compares what
    // it sets. (Leaving them out after series edits alone saves little of
    // the polish, and with software OpenGL the frame after a colour change
    // then renders markedly slower.)
    if (AxisRenderer *axes = d->axisRenderer) {
        axes->polishAxes();
        // The shader items are completed once, a turn of the event loop later.
        if (!axes->shaderItemsCompleted())
            QTimer::singleShot(0, Qt::PreciseTimer, axes, &AxisRenderer::completeShaderItems);
    }
    // The background follows the theme and the size only.
    if (changes & (QGraphsViewPrivate::Change::Theme | QGraphsViewPrivate::Change::Size))
        d->updateBackground();

    // What every renderer reads: the plot area, the mapping and the colour
    // slots, laid out once here.
    const PlotMapping previousMapping = d->layout.mapping;
    d->layOutPlot();
    if (d->layout.plot != previousMapping.plot)
        emit plotAreaChanged();
    d->assignColorSlots();
    Plotara::SeriesChanges viewChanges;
    if (d->layout.mapping != previousMapping)
        viewChanges |= Plotara::SeriesChange::Mapping;
    if (changes.testFlag(QGraphsViewPrivate::Change::Theme))
        viewChanges |= Plotara::SeriesChange::Style;
    // Without a theme nothing is laid out, and the changes wait for it.
    for (const QGraphsViewPrivate::SeriesEntry &entry : std::as_const(d->seriesList)) {
        SeriesRenderer *renderer = d->seriesRenderer(entry.kind);
        if (!renderer || !entry.series || !d->theme)
            continue;
        QAbstractSeriesPrivate *series = QAbstractSeriesPrivate::get(entry.series);
        const SeriesPolish polish{ series->takeChanges() | viewChanges, entry.colorSlot };
        // What the renderer could not lay out yet stays for the next polish.
        series->changes |= renderer->polishSeries(entry.series, polish);
        if (polish.changes)
            d->storeLegend(entry);
    }
    if (SeriesRenderer *bars = d->seriesRenderer(QGraphsViewPrivate::RendererKind::Bars))
        bars->polishRemovedSeries(d->removedBarSeries);
    QGraphsToolTipPrivate::get(d->toolTip)->viewLaidOut();
    // Legends read the legend entries and the plot area just laid out.
    for (const QPointer<QLegend> &legend : std::as_const(d->legends)) {
        if (legend)
            QLegendPrivate::get(legend)->viewLaidOut();
    }
}

QSGNode *QGraphsView::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    Q_D(QGraphsView);
    Q_UNUSED(data);
    auto *clipNode = static_cast<QSGClipNode *>(oldNode);
    if (!clipNode) {
        clipNode = new QSGClipNode;
        clipNode->setIsRectangular(true);
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 4);
        clipNode->setGeometry(geometry);
        clipNode->setFlag(QSGNode::OwnsGeometry);
    }
    d->clipNode = clipNode;
    const QRectF clip = plotAreaRect();
    if (clipNode->clipRect() != clip) {
        clipNode->setClipRect(clip);
        QSGGeometry::updateRectGeometry(clipNode->geometry(), clip);
        clipNode->markDirty(QSGNode::DirtyGeometry);
    }

    // The renderers draw in their own paint steps; removed bar series have
    // been dropped by the bars renderer's polish.
    d->removedBarSeries.clear();
    return clipNode;
}

namespace {

// The renderers that take presses and hover, in the order they are offered.
constexpr QGraphsViewPrivate::RendererKind PointerRenderers[] = {
    QGraphsViewPrivate::RendererKind::Bars,
    QGraphsViewPrivate::RendererKind::Point,
    QGraphsViewPrivate::RendererKind::Area,
};

} // namespace

void QGraphsView::mousePressEvent(QMouseEvent *event)
{
    Q_D(QGraphsView);
    // A press with Shift starts a rubber band wherever it lands.
    ViewNavigator *navigator = d->navigator.get();
    if (navigator->startsBand(event) && navigator->press(event))
        return;
    // Every renderer sees the press, also after one has used it.
    bool used = false;
    for (QGraphsViewPrivate::RendererKind kind : PointerRenderers) {
        if (SeriesRenderer *renderer = d->seriesRenderer(kind))
            used = renderer->handleMousePress(event) || used;
    }
    if (used)
        d->schedulePolishAndUpdate();
    else if (!navigator->press(event))
        event->ignore();
}

void QGraphsView::mouseMoveEvent(QMouseEvent *event)
{
    Q_D(QGraphsView);
    if (d->navigator->isDragging())
        d->navigator->move(event);
    else
        d->offerToPointRenderer(event, &SeriesRenderer::handleMouseMove);
}

void QGraphsView::mouseReleaseEvent(QMouseEvent *event)
{
    Q_D(QGraphsView);
    if (d->navigator->isDragging())
        d->navigator->release(event);
    else
        d->offerToPointRenderer(event, &SeriesRenderer::handleMouseRelease);
}

void QGraphsView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!d_func()->navigator->doubleClick(event))
        event->ignore();
}

void QGraphsView::mouseUngrabEvent()
{
    // A drag that loses the pointer ends where it is.
    d_func()->navigator->cancel();
}

void QGraphsView::wheelEvent(QWheelEvent *event)
{
    if (!d_func()->navigator->wheel(event))
        event->ignore();
}

void QGraphsView::touchEvent(QTouchEvent *event)
{
    Q_D(QGraphsView);
    if (d->navigator->touch(event)) {
        // A pinch ends what one finger began.
        if (d->touchMousePoint >= 0) {
            d->touchMousePoint = -1;
            d->navigator->cancel();
        }
        return;
    }
    d->deliverTouchAsMouse(event);
}

// The first position of the pointer over the view is a hover enter: it is
// offered like every later move, so a series under it is hovered at once.
void QGraphsView::hoverEnterEvent(QHoverEvent *event)
{
    hoverMoveEvent(event);
}

// A pointer that leaves the view hovers nothing any more: the renderers see
// it as a move to a point outside every series, so hovered series exit.
void QGraphsView::hoverLeaveEvent(QHoverEvent *event)
{
    QPointF position = event->position();
    if (contains(position))
        position = QPointF(-1, -1);
    QHoverEvent outside(QEvent::HoverMove, position, event->globalPosition(), event->oldPosF(),
                        event->modifiers(), event->pointingDevice());
    hoverMoveEvent(&outside);
    event->setAccepted(outside.isAccepted());
}

void QGraphsView::hoverMoveEvent(QHoverEvent *event)
{
    Q_D(QGraphsView);
    const QPointF position = event->position();
    if (contains(position))
        QGraphsToolTipPrivate::get(d->toolTip)->pointerMoved(position);
    else
        QGraphsToolTipPrivate::get(d->toolTip)->pointerLeft();
    bool used = false;
    for (QGraphsViewPrivate::RendererKind kind : PointerRenderers) {
        if (SeriesRenderer *renderer = d->seriesRenderer(kind))
            used = renderer->handleHoverMove(event) || used;
    }
    if (!used)
        event->ignore();
}
