// The surface graph's properties and life cycle: its axes and series, the
// reactions to their data, the fitting of the axes and the scale of the
// box. The other roles live beside it: qquickgraphssurface_models.cpp (the
// scene a series shows in), _sync.cpp (the synchronisation) and
// _selection.cpp (selection and picking).

#include "qquickgraphssurface.h"
#include "qquickgraphssurface_p.h"
#include "qsurface3dseries_p.h"
#include "qsurfacedataproxy_p.h"

#include <plotarachange_p.h>
#include <qabstract3daxis_p.h>

#include <QtCore/qdebug.h>

#include <cmath>
#include <limits>

using SelectionFlag = QGraphs3D::SelectionFlag;
using AxisOrientation = QAbstract3DAxis::AxisOrientation;

QQuickGraphsSurfacePrivate::QQuickGraphsSurfacePrivate() = default;
QQuickGraphsSurfacePrivate::~QQuickGraphsSurfacePrivate() = default;

QQuickGraphsSurface::QQuickGraphsSurface(QQuickItem *parent)
    : QQuickGraphsItem(*new QQuickGraphsSurfacePrivate, parent)
{
    setGraphType(GraphType::Surface);
    Q_D(QQuickGraphsSurface);
    d->axisFitTimer.setSingleShot(true);
    d->axisFitTimer.setInterval(0);
    // adjustAxisRanges() clears the flag, so a fit already made earlier in the turn isn't repeated
    // here.
    connect(&d->axisFitTimer, &QTimer::timeout, this, [this] {
        if (d_func()->axisRangesDirty)
            adjustAxisRanges();
    });
}

// The axes are value axes; the graph's signals carry them as such.
void QQuickGraphsSurface::handleAxisXChanged(QAbstract3DAxis *axis)
{
    // The cast gives null for a null axis or one that isn't a value axis, and the signal then
    // carries null.
    emit axisXChanged(qobject_cast<QValue3DAxis *>(axis));
}

void QQuickGraphsSurface::handleAxisYChanged(QAbstract3DAxis *axis)
{
    emit axisYChanged(qobject_cast<QValue3DAxis *>(axis));
}

void QQuickGraphsSurface::handleAxisZChanged(QAbstract3DAxis *axis)
{
    emit axisZChanged(qobject_cast<QValue3DAxis *>(axis));
}

QQuickGraphsSurface::~QQuickGraphsSurface()
{
    Q_D(QQuickGraphsSurface);
    // Series outlive the graph's records; none of their signals may reach it.
    for (const std::unique_ptr<SurfaceModel> &model : d->models) {
        // The series is null in a record whose series is being destroyed; see the lambda in
        // addSeries(). Disconnecting with this as the receiver also drops that lambda, because the
        // graph is its context object.
        if (model->series) {
            disconnect(model->series, nullptr, this, nullptr);
            if (QAbstractDataProxy *proxy = model->series->dataProxy())
                disconnect(proxy, nullptr, this, nullptr);
        }
    }
}

void QQuickGraphsSurface::componentComplete()
{
    Q_D(QQuickGraphsSurface);
    QQuickGraphsItem::componentComplete();
    // addSeries() builds no model before the component is complete, so series declared in QML get
    // theirs here. The modelOf() check keeps a series from getting two.
    for (QSurface3DSeries *series : d->surfaceSeries()) {
        if (!d->modelOf(series))
            d->addModel(series);
    }
    d->createSelectionPointer();
}

// Axes

QValue3DAxis *QQuickGraphsSurface::axisX() const
{
    return qobject_cast<QValue3DAxis *>(QQuickGraphsItem::axisX());
}

void QQuickGraphsSurface::setAxisX(QValue3DAxis *axis)
{
    QQuickGraphsItem::setAxisX(axis);
}

QValue3DAxis *QQuickGraphsSurface::axisY() const
{
    return qobject_cast<QValue3DAxis *>(QQuickGraphsItem::axisY());
}

void QQuickGraphsSurface::setAxisY(QValue3DAxis *axis)
{
    QQuickGraphsItem::setAxisY(axis);
}

QValue3DAxis *QQuickGraphsSurface::axisZ() const
{
    return qobject_cast<QValue3DAxis *>(QQuickGraphsItem::axisZ());
}

void QQuickGraphsSurface::setAxisZ(QValue3DAxis *axis)
{
    QQuickGraphsItem::setAxisZ(axis);
}

QValue3DAxis *QQuickGraphsSurfacePrivate::valueAxis(int index) const
{
    // Indexes 0, 1 and 2 are X, Y and Z. The result is null when the slot is empty or holds
    // another kind of axis, so callers that use the axis must check it.
    return qobject_cast<QValue3DAxis *>(axes[index].data());
}

SurfaceMapping QQuickGraphsSurfacePrivate::mapping() const
{
    // Built anew on each call from the current axes, scale and polar setting, so a result kept
    // across a change of these can be out of date.
    return SurfaceMapping(valueAxis(0), valueAxis(1), valueAxis(2), scaleWithBackground, polar);
}

void QQuickGraphsSurface::handleAxisAutoAdjustRangeChangedInOrientation(AxisOrientation orientation,
                                                                        bool autoAdjust)
{
    Q_UNUSED(orientation);
    Q_UNUSED(autoAdjust);
    // Refits the three axes together whichever one changed, because the widening of X depends on Z
    // and the other way round.
    adjustAxisRanges();
}

// Fits the automatic axes to the visible series: the smallest range that
// holds every series' data, widened where all data lies at one value.
void QQuickGraphsSurface::adjustAxisRanges()
{
    Q_D(QQuickGraphsSurface);
    // The pending fit is dropped before the early returns below, so the timer doesn't fire for
    // work this call has covered.
    d->axisRangesDirty = false;
    d->axisFitTimer.stop();
    QValue3DAxis *axes[] = { d->valueAxis(0), d->valueAxis(1), d->valueAxis(2) };
    bool automatic[3];
    // A missing axis counts as not automatic, which is why the fit() calls further down need no
    // null check.
    for (int i = 0; i < 3; ++i)
        automatic[i] = axes[i] && axes[i]->isAutoAdjustRange();
    // With no automatic axis the series' data isn't scanned at all.
    if (!automatic[0] && !automatic[1] && !automatic[2])
        return;

    QVector3D min;
    QVector3D max;
    bool found = false;
    for (QSurface3DSeries *series : d->surfaceSeries()) {
        if (!series->isVisible() || !series->dataProxy())
            continue;
        const auto limits = QSurfaceDataProxyPrivate::get(series->dataProxy())
                                    ->limitValues(axes[0], axes[1], axes[2]);
        // The first visible series seeds the range. Starting from the zero vectors instead would
        // pull 0 into it: data from 5 to 9 would give 0 to 9.
        if (!found) {
            min = limits.first;
            max = limits.second;
            found = true;
            continue;
        }
        for (int i = 0; i < 3; ++i) {
            min[i] = qMin(min[i], limits.first[i]);
            max[i] = qMax(max[i], limits.second[i]);
        }
    }
    // With no visible series that has a proxy, the axes keep the ranges they have.
    if (!found)
        return;

    // X and Z widen by a twentieth of the other's span where all their data
    // lies at one value (by 1 when the other has no span either).
    const auto widening = [&](int other) {
        // An automatic axis is judged by its data here, since it may not have been fitted yet: Z
        // is fitted after X. Example: X data all at 3 beside Z data from 0 to 40 widens X by 40 /
        // 20 = 2, to 1 to 5.
        if (automatic[other])
            return min[other] == max[other] ? 1.0f : qAbs(max[other] - min[other]) / 20.0f;
        // An axis with a range set by hand gives the span it shows, and a missing axis gives 1.
        return axes[other] ? qAbs(axes[other]->max() - axes[other]->min()) / 20.0f : 1.0f;
    };
    const auto fit = [](QValue3DAxis *axis, float low, float high) {
        QAbstract3DAxisPrivate::get(axis)->setRange(low, high, true);
    };
    if (automatic[0]) {
        const float adjustment = min.x() == max.x() ? widening(2) : 0.0f;
        fit(axes[0], min.x() - adjustment, max.x() + adjustment);
    }
    if (automatic[1]) {
        // Y doesn't look at the other axes: data all at 4 gives 3 to 5.
        if (min.y() == max.y())
            fit(axes[1], min.y() - 1.0f, max.y() + 1.0f);
        else
            fit(axes[1], min.y(), max.y());
    }
    if (automatic[2]) {
        const float adjustment = min.z() == max.z() ? widening(0) : 0.0f;
        fit(axes[2], min.z() - adjustment, max.z() + adjustment);
    }
}

void QQuickGraphsSurfacePrivate::adjustAxisRangesLater()
{
    // A fit is already pending and will read the data as it is then, so later edits in the same
    // turn add nothing.
    if (axisRangesDirty)
        return;
    // The flag must be set for the timer's handler to fit anything; adjustAxisRanges() clears it
    // again.
    axisRangesDirty = true;
    // Fitted at the end of this turn of the event loop, or before the next
    // synchronisation if that comes first. One timer serves every turn: a
    // data change each frame posts nothing new.
    axisFitTimer.start();
    q_func()->emitNeedRender();
}

// The box: as wide and deep as the axes' spans, or as the horizontal
// aspect ratio asks, as high as the aspect ratio allows.
void QQuickGraphsSurface::calculateSceneScalingFactors()
{
    Q_D(QQuickGraphsSurface);
    // A negative margin stands for the default of 0.1.
    const float margin = d->margin < 0.0 ? 0.1f : float(d->margin);
    float horizontalMargin = margin;
    if (d->polar) {
        // Room for the radial labels around the disc.
        horizontalMargin = qMax(margin, 2.0f * GridLayout::LabelMargin);
    }
    // A polar graph ignores the horizontal aspect ratio, since its disc must be as wide as it is
    // deep.
    const double horizontalRatio = d->polar ? 1.0 : d->horizontalAspectRatio;
    float xRange = 1.0f;
    float zRange = 1.0f;
    // A ratio of about zero means that the axes' spans set the proportions. Spans of 20 in X and
    // 10 in Z with an aspect ratio of 2 give a box scale of (2, 1, 1).
    if (qAbs(horizontalRatio) <= 0.00001) {
        QAbstract3DAxis *x = d->axes[0];
        QAbstract3DAxis *z = d->axes[2];
        xRange = x ? x->max() - x->min() : 1.0f;
        zRange = z ? z->max() - z->min() : 1.0f;
    } else {
        xRange = float(horizontalRatio);
        zRange = 1.0f;
    }
    float yScale = 1.0f;
    float base = float(d->aspectRatio);
    // The horizontal scale is capped at 2; beyond that the height shrinks instead. An aspect ratio
    // of 4 gives base 2 and height 0.5, which is still 4 to 1.
    if (d->aspectRatio > 2.0) {
        yScale = float(2.0 / d->aspectRatio);
        base = 2.0f;
    }
    // In polar mode both ranges are 1, so the width and depth computed below come out equal to
    // base, the radius stored here.
    if (d->polar)
        d->polarRadius = base;
    const float biggest = qMax(xRange, zRange);
    // A box of no width (a range or ratio that is not a number, or none)
    // stays the box the base draws.
    const bool usable = std::isfinite(base) && std::isfinite(biggest) && biggest > 0.0f
            && base > 0.0f && std::isfinite(yScale);
    const QVector3D scale = usable ? QVector3D(xRange * base / biggest, yScale,
                                               zRange * base / biggest)
                                   : QVector3D(1.0f, 1.0f, 1.0f);
    // mapping() reads scaleWithBackground, so data is placed with the new scale from the next
    // mapping on.
    d->scaleWithBackground = scale;
    d->scale = scale;
    d->backgroundScaleMargin = QVector3D(horizontalMargin, margin, horizontalMargin);
}

// Series

QList<QSurface3DSeries *> QQuickGraphsSurfacePrivate::surfaceSeries() const
{
    // Collects the surface series in list order into a new list, so a caller may add or remove
    // series while it walks the result. Series of other types are skipped.
    QList<QSurface3DSeries *> result;
    result.reserve(seriesList.size());
    for (QAbstract3DSeries *series : seriesList) {
        if (auto *surface = qobject_cast<QSurface3DSeries *>(series))
            result.append(surface);
    }
    return result;
}

SurfaceModel *QQuickGraphsSurfacePrivate::modelOf(const QSurface3DSeries *series) const
{
    // Compares pointers without touching the series, so it can be called with a series that is
    // being destroyed. Null means there is no record, as before the component is complete.
    for (const std::unique_ptr<SurfaceModel> &model : models) {
        if (model->series == series)
            return model.get();
    }
    return nullptr;
}

QSurface3DSeries *QQuickGraphsSurfacePrivate::seriesOfSender(QObject *sender) const
{
    // The data handlers serve signals from proxies, so the sender is traced to its series. A proxy
    // without a series, or a series this graph doesn't hold, gives null and the handler ignores
    // the signal.
    Q_Q(const QQuickGraphsSurface);
    QSurface3DSeries *series = qobject_cast<QSurface3DSeries *>(sender);
    if (auto *proxy = qobject_cast<QSurfaceDataProxy *>(sender))
        series = static_cast<QSurface3DSeries *>(QSurfaceDataProxyPrivate::get(proxy)->series);
    return series && q->hasSeries(series) ? series : nullptr;
}

// Marks the series' data as changed and brings the automatic axes up to date. With adjustRanges
// the fit happens at once; without it, edits made in one turn share a single later fit.
void QQuickGraphsSurfacePrivate::queueSeries(QSurface3DSeries *series, bool adjustRanges)
{
    Q_Q(QQuickGraphsSurface);
    q->markSeriesDataChanged(series);
    if (SurfaceModel *model = modelOf(series))
        model->dataStale = true;
    // A hidden series takes no part in the fit, so its edits can't move the axes.
    if (series->isVisible()) {
        if (adjustRanges)
            q->adjustAxisRanges();
        else
            adjustAxisRangesLater();
    }
}

QQmlListProperty<QSurface3DSeries> QQuickGraphsSurface::seriesList()
{
    // QQmlListProperty takes plain function pointers, so these lambdas capture nothing and reach
    // the graph through list->object.
    const auto append = [](QQmlListProperty<QSurface3DSeries> *list, QSurface3DSeries *series) {
        static_cast<QQuickGraphsSurface *>(list->object)->addSeries(series);
    };
    const auto count = [](QQmlListProperty<QSurface3DSeries> *list) -> qsizetype {
        auto *graph = static_cast<QQuickGraphsSurface *>(list->object);
        return QQuickGraphsSurfacePrivate::get(graph)->surfaceSeries().size();
    };
    const auto at = [](QQmlListProperty<QSurface3DSeries> *list,
                       qsizetype index) -> QSurface3DSeries * {
        auto *graph = static_cast<QQuickGraphsSurface *>(list->object);
        // Uses the same filtered list as count, so the indexes QML sees agree with the size it was
        // told.
        const QList<QSurface3DSeries *> series = QQuickGraphsSurfacePrivate::get(graph)->surfaceSeries();
        return index >= 0 && index < series.size() ? series.at(index) : nullptr;
    };
    const auto clear = [](QQmlListProperty<QSurface3DSeries> *list) {
        auto *graph = static_cast<QQuickGraphsSurface *>(list->object);
        // The loop walks its own copy of the list, since removeSeries() changes the graph's list
        // on the way.
        for (QSurface3DSeries *series : QQuickGraphsSurfacePrivate::get(graph)->surfaceSeries())
            graph->removeSeries(series);
    };
    return QQmlListProperty<QSurface3DSeries>(this, nullptr, append, count, at, clear);
}

void QQuickGraphsSurface::addSeries(QSurface3DSeries *series)
{
    Q_D(QQuickGraphsSurface);
    if (!series)
        return;
    // Asked before insertSeries(), after which the series would be known in any case. Adding a
    // known series again must stop below, or its signals would be connected twice and its handlers
    // run twice.
    const bool known = hasSeries(series);
    insertSeries(d->seriesList.size(), series);
    if (known)
        return;
    connect(series, &QSurface3DSeries::flatShadingEnabledChanged, this,
            &QQuickGraphsSurface::handleFlatShadingEnabledChanged);
    connect(series, &QSurface3DSeries::wireframeColorChanged, this,
            &QQuickGraphsSurface::handleWireframeColorChanged);
    // A series deleted behind the graph's back leaves its record.
    connect(series, &QObject::destroyed, this, [this, series] {
        // By the time destroyed is emitted, the series part of the object is gone; the pointer may
        // be compared but not used. The record's pointer is therefore cleared before removeModel()
        // gets the record.
        Q_D(QQuickGraphsSurface);
        d->texturedSeries.removeAll(series);
        if (SurfaceModel *model = d->modelOf(series)) {
            model->series = nullptr;
            d->removeModel(model);
        }
    });
    // A series that arrives with a selected point makes it the graph's selection.
    if (series->selectedPoint() != invalidSelectionPosition())
        setSelectedPoint(series->selectedPoint(), series, false);
    if (!series->texture().isNull())
        updateSurfaceTexture(series);
    // Before completion this is left to componentComplete(), which builds the missing models.
    if (d->componentCompleted && !d->modelOf(series))
        d->addModel(series);
    d->queueSeries(series, true);
}

void QQuickGraphsSurface::removeSeries(QSurface3DSeries *series)
{
    Q_D(QQuickGraphsSurface);
    // A null series or one that belongs elsewhere is left untouched, its parent included.
    if (!series || !hasSeries(series))
        return;
    const bool wasVisible = series->isVisible();
    if (QAbstractDataProxy *proxy = series->dataProxy())
        disconnect(proxy, nullptr, this, nullptr);
    removeSeriesInternal(series);
    d->texturedSeries.removeAll(series);
    // Clears the selection so that the graph doesn't go on pointing at a series it no longer
    // holds.
    if (series == d->selectedSeries)
        setSelectedPoint(invalidSelectionPosition(), nullptr, false);
    // A hidden series wasn't counted in the axis ranges, so its removal needs no new fit.
    if (wasVisible)
        adjustAxisRanges();
    // The graph keeps the series it was given; the caller may take it.
    series->setParent(this);
    if (SurfaceModel *model = d->modelOf(series))
        d->removeModel(model);
}

QSurface3DSeries *QQuickGraphsSurface::selectedSeries() const
{
    return d_func()->selectedSeries;
}

QPoint QQuickGraphsSurface::invalidSelectionPosition()
{
    return QPoint(-1, -1);
}

bool QQuickGraphsSurface::flipHorizontalGrid() const
{
    return d_func()->flipHorizontalGrid;
}

void QQuickGraphsSurface::setFlipHorizontalGrid(bool flip)
{
    Q_D(QQuickGraphsSurface);
    if (!Plotara::assignIfChanged(d->flipHorizontalGrid, flip))
        return;
    // The setter just records what changed and asks for a render. The flag is added with |= so
    // that other changes still waiting are kept.
    d->surfaceChanges |= QQuickGraphsSurfaceChange::FlipGrid;
    emit flipHorizontalGridChanged(flip);
    emitNeedRender();
}

bool QQuickGraphsSurface::isFlatShadingSupported() const
{
    return d_func()->flatShadingSupported;
}

void QQuickGraphsSurface::handleFlatShadingSupportedChange(bool supported)
{
    Q_D(QQuickGraphsSurface);
    if (!Plotara::assignIfChanged(d->flatShadingSupported, supported))
        return;
    // The graph emits the signal on behalf of its series, whose flat shading support follows the
    // graph's.
    for (QSurface3DSeries *series : d->surfaceSeries())
        emit series->flatShadingSupportedChanged(supported);
}

void QQuickGraphsSurface::updateSurfaceTexture(QSurface3DSeries *series)
{
    Q_D(QQuickGraphsSurface);
    if (!series)
        return;
    // A series is listed once however often its texture changes, and stays listed until it is
    // removed or destroyed.
    if (!d->texturedSeries.contains(series))
        d->texturedSeries.append(series);
    if (SurfaceModel *model = d->modelOf(series))
        model->textureDirty = true;
    d->surfaceChanges |= QQuickGraphsSurfaceChange::SurfaceTexture;
    emitNeedRender();
}

void QQuickGraphsSurface::handleThemeTypeChange()
{
    // The series took the theme's colours; their materials follow with the
    // series visuals the base marked.
    markSeriesVisualsDirty();
}

void QQuickGraphsSurface::handleSeriesVisibilityChangedBySender(QObject *sender)
{
    Q_D(QQuickGraphsSurface);
    QQuickGraphsItem::handleSeriesVisibilityChangedBySender(sender);
    d->seriesVisibilityChanged = true;
    // Hands the current selection in again with the same values, after the base has dealt with the
    // new visibility, so that it is judged anew.
    setSelectedPoint(d->selectedPoint, d->selectedSeries, false);
}

// Data handlers

void QQuickGraphsSurface::handleArrayReset()
{
    Q_D(QQuickGraphsSurface);
    // sender() is valid only while a signal is being delivered, so these handlers can't be called
    // directly.
    QSurface3DSeries *series = d->seriesOfSender(sender());
    if (!series)
        return;
    d->queueSeries(series, true);
    // The grid may no longer hold the selected point.
    setSelectedPoint(d->selectedPoint, d->selectedSeries, false);
    QSurface3DSeriesPrivate::get(series)->markItemLabelDirty();
    emitNeedRender();
}

void QQuickGraphsSurface::handleRowsAdded(qsizetype startIndex, qsizetype count)
{
    Q_D(QQuickGraphsSurface);
    Q_UNUSED(startIndex);
    Q_UNUSED(count);
    // The selection stays as it is here; inserted and removed rows are what shift the selected
    // row.
    if (QSurface3DSeries *series = d->seriesOfSender(sender()))
        d->queueSeries(series, true);
}

void QQuickGraphsSurface::handleRowsInserted(qsizetype startIndex, qsizetype count)
{
    Q_D(QQuickGraphsSurface);
    QSurface3DSeries *series = d->seriesOfSender(sender());
    if (!series)
        return;
    // The selected point moves down with its row.
    if (series == d->selectedSeries && d->selectedPoint.y() >= startIndex) {
        // Inserting 2 rows at row 1 moves a selection on row 3 to row 5; inserting at row 4 leaves
        // it. The sum is made in qsizetype because it may not fit the int of a QPoint, in which
        // case the selection is cleared.
        const qsizetype row = d->selectedPoint.y() + count;
        setSelectedPoint(row <= std::numeric_limits<int>::max()
                                 ? QPoint(d->selectedPoint.x(), int(row))
                                 : invalidSelectionPosition(),
                         series, false);
    }
    d->queueSeries(series, true);
}

void QQuickGraphsSurface::handleRowsRemoved(qsizetype startIndex, qsizetype count)
{
    Q_D(QQuickGraphsSurface);
    QSurface3DSeries *series = d->seriesOfSender(sender());
    if (!series)
        return;
    // A graph without a selection has row -1, which lies before a valid start index, so nothing is
    // moved.
    if (series == d->selectedSeries && d->selectedPoint.y() >= startIndex) {
        // A removed row takes the selection with it; rows below move up.
        const qsizetype row = d->selectedPoint.y();
        // The test subtracts instead of adding startIndex and count, which could overflow. With
        // row 7 selected, removing 3 rows from row 5 clears the selection (7 - 5 = 2, less than
        // 3); removing 3 from row 2 moves it to row 4.
        const bool removed = count > 0 && row - startIndex < count;
        setSelectedPoint(removed ? invalidSelectionPosition()
                                 : QPoint(d->selectedPoint.x(), int(row - qMax<qsizetype>(count, 0))),
                         series, false);
    }
    d->queueSeries(series, true);
}

void QQuickGraphsSurface::handleRowsChanged(qsizetype startIndex, qsizetype count)
{
    Q_D(QQuickGraphsSurface);
    QSurface3DSeries *series = d->seriesOfSender(sender());
    if (!series)
        return;
    // Edited rows keep their places, so the selection stays and just its label may need new text.
    const qsizetype row = d->selectedPoint.y();
    if (series == d->selectedSeries && row >= startIndex && row - startIndex < count)
        QSurface3DSeriesPrivate::get(series)->markItemLabelDirty();
    // An empty change leaves the data as it was, so nothing is marked stale and no fit is
    // scheduled.
    if (count > 0)
        d->queueSeries(series, false);
    emitNeedRender();
}

void QQuickGraphsSurface::handleItemChanged(qsizetype rowIndex, qsizetype columnIndex)
{
    Q_D(QQuickGraphsSurface);
    QSurface3DSeries *series = d->seriesOfSender(sender());
    if (!series)
        return;
    // A selected point holds the column in x and the row in y, the reverse of this handler's
    // argument order.
    if (series == d->selectedSeries && d->selectedPoint == QPoint(int(columnIndex), int(rowIndex)))
        QSurface3DSeriesPrivate::get(series)->markItemLabelDirty();
    // The fit is deferred: a loop that sets a thousand items in one turn scans the data once for
    // the axes, not a thousand times.
    d->queueSeries(series, false);
    emitNeedRender();
}

void QQuickGraphsSurface::handleFlatShadingEnabledChanged()
{
    // The material follows with the series visuals the series marked.
    markSeriesVisualsDirty();
}

void QQuickGraphsSurface::handleWireframeColorChanged()
{
    // The grid's data and the axis ranges don't depend on the colour, so neither is marked for an
    // update.
    markSeriesVisualsDirty();
}
