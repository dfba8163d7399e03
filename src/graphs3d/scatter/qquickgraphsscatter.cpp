// The scatter graph's properties and life cycle, its series, the reactions
// to their data and the fitting of the axes to it. The other roles live
// beside it: _models.cpp (layout, models, instance tables, materials),
// _selection.cpp (selection, picking, the item label).

#include "qquickgraphsscatter.h"
#include "qquickgraphsscatter_p.h"
#include "qscatter3dseries_p.h"
#include "qscatterdataproxy_p.h"

#include <qabstract3daxis_p.h>
#include <plotarachange_p.h>

#include <QtCore/qdebug.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3dnode_p.h>

#include <cmath>

using ScatterChange = QQuickGraphsScatterChange;
using Change = QQuickGraphsItemChange;
using AxisChange = QQuickGraphsAxisChange;
using AxisOrientation = QAbstract3DAxis::AxisOrientation;

QQuickGraphsScatterPrivate::QQuickGraphsScatterPrivate() = default;
QQuickGraphsScatterPrivate::~QQuickGraphsScatterPrivate() = default;

// Compares pointers only and never reads the series, so it may be asked about an object that is
// being destroyed. It is also the test of whether the graph shows a series: null, or a series
// without a model, gives null, since addSeries makes no model for null.
ScatterModel *QQuickGraphsScatterPrivate::modelOf(const QObject *series) const
{
    for (ScatterModel *model : scatterModels) {
        if (model->series == series)
            return model;
    }
    return nullptr;
}

// Returns null for a sender that belongs to no series of this graph, and the data handlers stop on
// that. A static_cast is enough for the proxy's series because the result is handed on only if
// modelOf knows it.
QScatter3DSeries *QQuickGraphsScatterPrivate::seriesOfSender(QObject *sender) const
{
    // A data signal comes from a series' proxy, or from the series itself.
    if (auto *proxy = qobject_cast<QScatterDataProxy *>(sender)) {
        auto *series = static_cast<QScatter3DSeries *>(
                QScatterDataProxyPrivate::get(proxy)->series);
        return modelOf(series) ? series : nullptr;
    }
    auto *series = qobject_cast<QScatter3DSeries *>(sender);
    return modelOf(series) ? series : nullptr;
}

// The model must not be null. It leaves the list before anything is deleted, so no loop over
// scatterModels can meet a dead entry. Removing it again is harmless, which the handler of a
// destroyed series relies on.
void QQuickGraphsScatterPrivate::dropModel(ScatterModel *model)
{
    scatterModels.removeAll(model);
    // The root owns every scene part of the series.
    delete model->root;
    delete model;
}

// A null model stands for no series in particular and raises the data change for the whole graph
// instead.
void QQuickGraphsScatterPrivate::markSeriesDataDirty(ScatterModel *model)
{
    // Queued with the core: the next update places only the queued series.
    if (model)
        q_func()->markSeriesDataChanged(model->series);
    else
        raise(QQuickGraphsItemChange::Data);
}

// Stronger than markSeriesDataDirty: for changes that move or resize the points of all series,
// such as a new axis range or another series in the graph.
void QQuickGraphsScatterPrivate::markAllPositionsDirty()
{
    allPositionsDirty = true;
    raise(QQuickGraphsItemChange::Data);
}

void QQuickGraphsScatterPrivate::raiseScatter(QQuickGraphsScatterChanges change)
{
    // Flags are gathered, not replaced, so several changes before one frame are all kept until the
    // polish or the synchronisation takes them.
    scatterChanges |= change;
    q_func()->emitNeedRender();
}

// Sets the current selection once more, so that setSelectedItem checks the index against the items
// the series has now. An index past the end of a shortened array thereby ends up selecting
// nothing.
void QQuickGraphsScatterPrivate::revalidateSelection()
{
    q_func()->setSelectedItem(selectedItem, selectedSeries);
}

QQuickGraphsScatter::QQuickGraphsScatter(QQuickItem *parent)
    : QQuickGraphsItem(*new QQuickGraphsScatterPrivate, parent)
{
    setGraphType(GraphType::Scatter);
    // Points may be seen from below the box.
    setMinCameraYRotation(-90.0f);
    setAcceptedMouseButtons(Qt::AllButtons);
    setFlag(ItemAcceptsInputMethod);
    clearSelection();
}

// Cuts the connections before the records go, because the lambdas connected in addSeries hold
// pointers to this graph's data and its models. Only the records are deleted here, not their roots
// as in dropModel, and the list is emptied so that the base destructor finds no dangling entries.
QQuickGraphsScatter::~QQuickGraphsScatter()
{
    Q_D(QQuickGraphsScatter);
    for (ScatterModel *model : std::as_const(d->scatterModels)) {
        disconnect(model->series, nullptr, this, nullptr);
        if (QScatterDataProxy *proxy = model->series->dataProxy())
            disconnect(proxy, nullptr, this, nullptr);
        delete model;
    }
    d->scatterModels.clear();
}

void QQuickGraphsScatter::componentComplete()
{
    Q_D(QQuickGraphsScatter);
    QQuickGraphsItem::componentComplete();
    d->itemMaterialComponent = d->component(QUrl(QStringLiteral("qrc:/materials/ScatterMaterial")));
    d->instancingMaterialComponent =
            d->component(QUrl(QStringLiteral("qrc:/materials/ScatterMaterialInstancing")));
    if (d->cameraTarget) {
        connect(d->cameraTarget, &QQuick3DNode::rotationChanged, this,
                &QQuickGraphsScatter::cameraRotationChanged);
    }
    // Asks for a full first pass, now that the material components are there for it.
    d->raise(Change::Data | Change::SeriesVisuals);
}

// Axes

QValue3DAxis *QQuickGraphsScatter::axisX() const
{
    // The core holds axes of the general type. The cast gives null for an empty slot or an axis
    // that is no value axis, here and in the two getters below.
    return qobject_cast<QValue3DAxis *>(QQuickGraphsItem::axisX());
}

void QQuickGraphsScatter::setAxisX(QValue3DAxis *axis)
{
    QQuickGraphsItem::setAxisX(axis);
}

QValue3DAxis *QQuickGraphsScatter::axisY() const
{
    return qobject_cast<QValue3DAxis *>(QQuickGraphsItem::axisY());
}

void QQuickGraphsScatter::setAxisY(QValue3DAxis *axis)
{
    QQuickGraphsItem::setAxisY(axis);
}

QValue3DAxis *QQuickGraphsScatter::axisZ() const
{
    return qobject_cast<QValue3DAxis *>(QQuickGraphsItem::axisZ());
}

void QQuickGraphsScatter::setAxisZ(QValue3DAxis *axis)
{
    QQuickGraphsItem::setAxisZ(axis);
}

void QQuickGraphsScatter::handleAxisXChanged(QAbstract3DAxis *axis)
{
    emit axisXChanged(qobject_cast<QValue3DAxis *>(axis));
}

void QQuickGraphsScatter::handleAxisYChanged(QAbstract3DAxis *axis)
{
    emit axisYChanged(qobject_cast<QValue3DAxis *>(axis));
}

void QQuickGraphsScatter::handleAxisZChanged(QAbstract3DAxis *axis)
{
    emit axisZChanged(qobject_cast<QValue3DAxis *>(axis));
}

// Refits all axes, not just the one that changed, because the padding of one horizontal axis
// depends on the range of the other. An axis whose automatic range was just switched off keeps its
// range, as adjustAxisRanges skips it.
void QQuickGraphsScatter::handleAxisAutoAdjustRangeChangedInOrientation(AxisOrientation orientation,
                                                                        bool autoAdjust)
{
    Q_UNUSED(orientation);
    Q_UNUSED(autoAdjust);
    adjustAxisRanges();
}

// Series

namespace {

qsizetype seriesCount(QQmlListProperty<QScatter3DSeries> *list)
{
    return static_cast<QQuickGraphsScatter *>(list->object)->scatterSeriesList().size();
}

QScatter3DSeries *seriesAt(QQmlListProperty<QScatter3DSeries> *list, qsizetype index)
{
    const QList<QScatter3DSeries *> series =
            static_cast<QQuickGraphsScatter *>(list->object)->scatterSeriesList();
    // An index outside the list gives null instead of an assertion in QList::at.
    return index >= 0 && index < series.size() ? series.at(index) : nullptr;
}

void appendSeries(QQmlListProperty<QScatter3DSeries> *list, QScatter3DSeries *series)
{
    static_cast<QQuickGraphsScatter *>(list->object)->addSeries(series);
}

void clearSeries(QQmlListProperty<QScatter3DSeries> *list)
{
    auto *graph = static_cast<QQuickGraphsScatter *>(list->object);
    // The loop runs over a list built for this call, so removeSeries can change the graph's own
    // list meanwhile.
    for (QScatter3DSeries *series : graph->scatterSeriesList())
        graph->removeSeries(series);
}

} // namespace

QQmlListProperty<QScatter3DSeries> QQuickGraphsScatter::seriesListProperty()
{
    return QQmlListProperty<QScatter3DSeries>(this, this, &appendSeries, &seriesCount, &seriesAt,
                                              &clearSeries);
}

QList<QScatter3DSeries *> QQuickGraphsScatter::scatterSeriesList() const
{
    Q_D(const QQuickGraphsScatter);
    QList<QScatter3DSeries *> result;
    result.reserve(d->seriesList.size());
    for (QAbstract3DSeries *series : d->seriesList) {
        // The type is checked first because the core's list holds series of the general type, and
        // the static_cast checks nothing itself.
        if (series->type() == QAbstract3DSeries::SeriesType::Scatter)
            result.append(static_cast<QScatter3DSeries *>(series));
    }
    return result;
}

void QQuickGraphsScatter::addSeries(QScatter3DSeries *series)
{
    Q_D(QQuickGraphsScatter);
    if (!series)
        return;
    // Asked before the series is handed to the core. A series added twice gets no second model and
    // no second set of connections, and one the core did not take gets none at all.
    const bool known = d->modelOf(series);
    addSeriesInternal(series);
    if (known || !hasSeries(series))
        return;
    auto *model = new ScatterModel;
    model->series = series;
    d->scatterModels.append(model);
    connect(series, &QAbstract3DSeries::meshChanged, this,
            &QQuickGraphsScatter::handleSeriesMeshChanged);
    connect(series, &QAbstract3DSeries::meshSmoothChanged, this,
            &QQuickGraphsScatter::handleMeshSmoothChanged);
    // The lambda keeps the model pointer, so this connection must be cut before the model is
    // deleted. removeSeries and the destructor both do so in that order.
    connect(series, &QAbstract3DSeries::meshRotationChanged, this,
            [d, model] { d->markSeriesDataDirty(model); });
    // Deleted while shown: its scene parts go with it.
    connect(series, &QObject::destroyed, this, [this, series] {
        Q_D(QQuickGraphsScatter);
        // Only the address of the series is used from here on: when destroyed is emitted, the
        // scatter part of the object has already been torn down.
        ScatterModel *model = d->modelOf(series);
        if (!model)
            return;
        // Out of the list first: the series is no scatter series any more,
        // and clearing its selection must not reach it.
        d->scatterModels.removeAll(model);
        // An index left without a series means that the deleted series held the selection.
        if (d->selectedSeries == nullptr && d->selectedItem >= 0)
            setSelectedItem(-1, nullptr);
        d->dropModel(model);
        // Comes after the model is gone, so that the limits are taken from the remaining series
        // only.
        adjustAxisRanges();
    });
    // A new series changes the automatic point size of all.
    d->markAllPositionsDirty();
    if (series->isVisible())
        adjustAxisRanges();
    // A selection made on the series before it was added is taken over now. This has to wait until
    // the model exists, as setSelectedItem selects nothing for a series the graph does not show.
    const qsizetype selected = series->selectedItem();
    if (selected >= 0)
        setSelectedItem(selected, series);
}

// The order matters: the selection is cleared while the series still has its model, then the
// signals are cut, and only then is the model deleted, since a connected lambda points to it. A
// series the graph does not show is ignored.
void QQuickGraphsScatter::removeSeries(QScatter3DSeries *series)
{
    Q_D(QQuickGraphsScatter);
    ScatterModel *model = d->modelOf(series);
    if (!model)
        return;
    const bool wasVisible = series->isVisible();
    removeSeriesInternal(series);
    if (d->selectedSeries == series)
        setSelectedItem(-1, nullptr);
    if (QScatterDataProxy *proxy = series->dataProxy())
        disconnect(proxy, nullptr, this, nullptr);
    disconnect(series, nullptr, this, nullptr);
    d->dropModel(model);
    d->markAllPositionsDirty();
    // The graph keeps the series it was given, as its QObject parent.
    series->setParent(this);
    // A hidden series had no share in the axis limits, so its removal cannot change them.
    if (wasVisible)
        adjustAxisRanges();
}

void QQuickGraphsScatter::handleAxisRangeChangedBySender(QObject *sender)
{
    Q_D(QQuickGraphsScatter);
    QQuickGraphsItem::handleAxisRangeChangedBySender(sender);
    d->markAllPositionsDirty();
    d->revalidateSelection();
}

// Hiding the selected series does not clear the selection: index and series stay as they are, and
// only the visuals are brought up to date.
void QQuickGraphsScatter::handleSeriesVisibilityChangedBySender(QObject *sender)
{
    Q_D(QQuickGraphsScatter);
    QQuickGraphsItem::handleSeriesVisibilityChangedBySender(sender);
    d->markAllPositionsDirty();
    // A hidden series shows no selection.
    if (d->selectedSeries == sender && !d->selectedSeries->isVisible())
        d->raiseScatter(ScatterChange::SelectedItem);
}

// Data

void QQuickGraphsScatter::handleArrayReset()
{
    Q_D(QQuickGraphsScatter);
    QScatter3DSeries *series = d->seriesOfSender(sender());
    if (!series)
        return;
    if (series->isVisible()) {
        adjustAxisRanges();
        d->markSeriesDataDirty(d->modelOf(series));
    }
    // Done for a hidden series too, since it can hold the selection and the new array may be
    // shorter. The label is marked even if the index survives, because the same index can now hold
    // another item.
    d->revalidateSelection();
    QAbstract3DSeriesPrivate::get(series)->markItemLabelDirty();
    d->raiseScatter(ScatterChange::SelectedItem);
}

// Unlike handleItemsInserted, this leaves the selected index alone, so neither argument is needed:
// the ranges are fitted over all items and the series is placed as a whole.
void QQuickGraphsScatter::handleItemsAdded(qsizetype startIndex, qsizetype count)
{
    Q_D(QQuickGraphsScatter);
    Q_UNUSED(startIndex);
    Q_UNUSED(count);
    QScatter3DSeries *series = d->seriesOfSender(sender());
    if (!series || !series->isVisible())
        return;
    adjustAxisRanges();
    d->markSeriesDataDirty(d->modelOf(series));
}

void QQuickGraphsScatter::handleItemsChanged(qsizetype startIndex, qsizetype count)
{
    Q_D(QQuickGraphsScatter);
    QScatter3DSeries *series = d->seriesOfSender(sender());
    if (!series)
        return;
    // Tests for startIndex up to, but not including, startIndex + count. With start 4 and count 3,
    // items 4 to 6 match, while 7 gives 7 - 4 = 3 and does not. This comes before the visibility
    // test so that the label of a hidden series does not go stale.
    if (d->selectedSeries == series && d->selectedItem >= startIndex
        && d->selectedItem - startIndex < count) {
        QAbstract3DSeriesPrivate::get(series)->markItemLabelDirty();
        d->raiseScatter(ScatterChange::SelectedItem);
    }
    if (count <= 0 || !series->isVisible())
        return;
    // Edits come in bursts (one call per item): the ranges are fitted once,
    // before the next frame.
    d->raiseScatter(ScatterChange::AxisRanges);
    d->markSeriesDataDirty(d->modelOf(series));
}

void QQuickGraphsScatter::handleItemsRemoved(qsizetype startIndex, qsizetype count)
{
    Q_D(QQuickGraphsScatter);
    QScatter3DSeries *series = d->seriesOfSender(sender());
    if (!series)
        return;
    if (d->selectedSeries == series && d->selectedItem >= startIndex) {
        // Keeps the selection on the same item. If 3 items are removed from index 2, a selected
        // item 4 was among them (4 - 2 < 3) and the selection is cleared, while item 6 becomes
        // item 3. Items before startIndex keep their index.
        const qsizetype moved =
                d->selectedItem - startIndex < count ? -1 : d->selectedItem - count;
        setSelectedItem(moved, moved < 0 ? nullptr : series);
    }
    if (!series->isVisible())
        return;
    adjustAxisRanges();
    d->markSeriesDataDirty(d->modelOf(series));
}

void QQuickGraphsScatter::handleItemsInserted(qsizetype startIndex, qsizetype count)
{
    Q_D(QQuickGraphsScatter);
    QScatter3DSeries *series = d->seriesOfSender(sender());
    if (!series)
        return;
    // An item at the insertion point moves too: with 2 items inserted at 4, a selected 4 becomes
    // 6. The proxy must already hold the new items by now, or the shifted index could lie past the
    // end and select nothing.
    if (d->selectedSeries == series && d->selectedItem >= startIndex && count > 0)
        setSelectedItem(d->selectedItem + count, series);
    if (!series->isVisible())
        return;
    adjustAxisRanges();
    d->markSeriesDataDirty(d->modelOf(series));
}

void QQuickGraphsScatter::handleSeriesMeshChanged()
{
    Q_D(QQuickGraphsScatter);
    // The models are made anew with the new mesh at the next update.
    for (ScatterModel *model : std::as_const(d->scatterModels))
        model->mesh.clear();
    d->markAllPositionsDirty();
}

void QQuickGraphsScatter::handleMeshSmoothChanged(bool enable)
{
    Q_D(QQuickGraphsScatter);
    Q_UNUSED(enable);
    // Only the sender's model is made anew, by the same means as in handleSeriesMeshChanged; the
    // other series keep theirs.
    if (ScatterModel *model = d->modelOf(sender())) {
        model->mesh.clear();
        d->markSeriesDataDirty(model);
    }
}

void QQuickGraphsScatter::cameraRotationChanged()
{
    // The synchronisation turns camera-facing points to the camera itself
    // (synchData); nothing else follows the camera.
}

void QQuickGraphsScatter::handleOptimizationHintChange(QGraphs3D::OptimizationHint hint)
{
    Q_D(QQuickGraphsScatter);
    Q_UNUSED(hint);
    d->optimizationChanged = true;
}

// Axis fitting

void QQuickGraphsScatter::adjustAxisRanges()
{
    Q_D(QQuickGraphsScatter);
    // Cleared before anything else, so that a direct call also settles a fit still waiting from
    // handleItemsChanged, and updatePolish does not repeat it.
    d->scatterChanges.setFlag(ScatterChange::AxisRanges, false);
    QAbstract3DAxis *axes[3] = { d->axes[0], d->axes[1], d->axes[2] };
    bool adjust[3];
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        adjust[i] = axes[i] && axes[i]->isAutoAdjustRange();
        any = any || adjust[i];
    }
    if (!any)
        return;

    QVector3D min;
    QVector3D max;
    // The vectors start at zero, which must not count as a value: items from 5 to 9 would
    // otherwise give 0 to 9. The first visible series therefore sets the limits and later ones
    // widen them. With no visible series they stay 0, and an automatic y axis gets -1 to 1.
    bool first = true;
    for (ScatterModel *model : std::as_const(d->scatterModels)) {
        QScatter3DSeries *series = model->series;
        QScatterDataProxy *proxy = series->dataProxy();
        if (!series->isVisible() || !proxy)
            continue;
        QVector3D seriesMin;
        QVector3D seriesMax;
        QScatterDataProxyPrivate::get(proxy)->limitValues(seriesMin, seriesMax, axes[0], axes[1],
                                                          axes[2]);
        for (int i = 0; i < 3; ++i) {
            if (first) {
                min[i] = seriesMin[i];
                max[i] = seriesMax[i];
            } else {
                min[i] = qMin(min[i], seriesMin[i]);
                max[i] = qMax(max[i], seriesMax[i]);
            }
        }
        first = false;
    }

    // A degenerate horizontal range is widened by a twentieth of the other
    // horizontal range, or by 1.
    const auto padding = [&](int self, int other) -> float {
        // If all x are 3 and z runs from 0 to 40, the padding is 40 / 20 = 2 and x becomes 1 to 5.
        // When the other axis is automatic too, its new limits are used and not the axis itself,
        // which still has its old range while x is being set.
        if (adjust[other])
            return min[other] == max[other] ? 1.0f : qAbs(max[other] - min[other]) / 20.0f;
        if (axes[other])
            return qAbs(axes[other]->max() - axes[other]->min()) / 20.0f;
        Q_UNUSED(self);
        return 1.0f;
    };
    const auto setRange = [](QAbstract3DAxis *axis, float low, float high) {
        QAbstract3DAxisPrivate::get(axis)->setRange(low, high, true);
    };
    if (adjust[0]) {
        const float pad = min[0] == max[0] ? padding(0, 2) : 0.0f;
        setRange(axes[0], min[0] - pad, max[0] + pad);
    }
    if (adjust[1]) {
        // The vertical axis does not look at the others: if all y are 7, the range becomes 6 to 8.
        // Limits that differ are used as they are, without a margin.
        if (min[1] == max[1])
            setRange(axes[1], min[1] - 1.0f, max[1] + 1.0f);
        else
            setRange(axes[1], min[1], max[1]);
    }
    if (adjust[2]) {
        const float pad = min[2] == max[2] ? padding(2, 0) : 0.0f;
        setRange(axes[2], min[2] - pad, max[2] + pad);
    }
}

// adjustAxisRanges clears the flag itself, so any number of item edits since the last polish costs
// one pass over the items.
void QQuickGraphsScatterPrivate::fitAxisRangesIfNeeded()
{
    if (scatterChanges.testFlag(ScatterChange::AxisRanges))
        q_func()->adjustAxisRanges();
}

// The frame

void QQuickGraphsScatter::updatePolish()
{
    Q_D(QQuickGraphsScatter);
    // Fitted before the synchronisation, so that the ranges it sets are
    // taken up by the same pass.
    d->fitAxisRangesIfNeeded();
    QQuickGraphsItem::updatePolish();
}

void QQuickGraphsScatter::synchData()
{
    Q_D(QQuickGraphsScatter);
    // Returns before any flag is taken, so the changes gathered meanwhile are still there once the
    // graph is visible and its scene built.
    if (!isVisible() || !d->sceneBuilt)
        return;
    // Found anew from zero in each pass, so that it can also shrink when the largest series is
    // hidden or made smaller.
    d->maxItemSize = 0.0f;
    for (ScatterModel *model : std::as_const(d->scatterModels)) {
        if (model->series->isVisible())
            d->maxItemSize = qMax(d->maxItemSize, model->series->itemSize());
    }
    // Points are placed anew when the axes move or turn them, and
    // camera-facing points when the camera turns.
    // (The flags are raised directly: the pass that takes them is running.)
    for (const QQuickGraphsAxisChanges &axis : d->changes.axes) {
        if (axis.testAnyFlags(AxisChange::Range | AxisChange::Reversed | AxisChange::Formatter)) {
            d->changes.graph |= Change::Data;
            d->allPositionsDirty = true;
        }
    }
    const QQuaternion view = d->cameraRotation();
    // pointRotation is the view of the last pass. Without a point mesh a turn of the camera costs
    // nothing here, but the view is stored all the same, so a later pass compares with the latest
    // one.
    if (view != d->pointRotation && d->hasPointMesh()) {
        d->changes.graph |= Change::Data;
        d->cameraTurned = true;
    }
    d->pointRotation = view;
    // The selection is drawn as part of the series visuals. It is passed on before the base call
    // below, which works through the changes.
    if (Plotara::takeFlag(d->scatterChanges, ScatterChange::SelectedItem))
        d->changes.graph |= Change::SeriesVisuals;

    d->updatePointScaleSize();
    QQuickGraphsItem::synchData();
    // A zoom or a new size of the view changes how large the items show.
    for (ScatterModel *model : std::as_const(d->scatterModels))
        d->updateDrawnMesh(*model);
}

void QQuickGraphsScatter::setSelectionMode(QGraphs3D::SelectionFlags mode)
{
    // Compares whole values, so Item combined with another flag is refused as well. The mode and
    // selection in force then stay untouched.
    if (mode != QGraphs3D::SelectionFlag::None && mode != QGraphs3D::SelectionFlag::Item) {
        qWarning("Unsupported selection mode - only none and item selection modes are "
                 "supported.");
        return;
    }
    Q_D(QQuickGraphsScatter);
    QQuickGraphsItem::setSelectionMode(mode);
    // Items drawn one model each are picked by the scene only while a tap
    // may select them.
    const bool pickable = mode != QGraphs3D::SelectionFlag::None;
    for (ScatterModel *model : std::as_const(d->scatterModels)) {
        for (QQuick3DModel *item : std::as_const(model->dataItems))
            item->setPickable(pickable);
    }
    // Without a selection mode no item may remain selected, so the selection goes along with the
    // picking.
    if (!pickable)
        clearSelection();
}
