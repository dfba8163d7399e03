// The bars graph's properties and life cycle, its series and the reactions
// to their data. The other roles live beside it: _layout.cpp (where bars
// stand, axis ranges), _models.cpp (models, instance tables, materials,
// the floor), _selection.cpp (selection, picking, highlight, item label).

#include "qquickgraphsbars.h"
#include "qquickgraphsbars_p.h"

#include <qabstract3daxis_p.h>
#include <qbar3dseries_p.h>
#include <qbardataproxy.h>
#include <qcategory3daxis_p.h>
#include <qgraphstheme.h>
#include <plotarachange_p.h>

#include <QtCore/qdebug.h>
#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3dnode_p.h>

using BarsChange = QQuickGraphsBarsChange;
using Change = QQuickGraphsItemChange;
using AxisOrientation = QAbstract3DAxis::AxisOrientation;

namespace {

// The series a data signal is about: its sender is a proxy or a series.
QBar3DSeries *seriesOf(QObject *sender)
{
    // A proxy without a series, a sender of another type and no sender at all each give null,
    // which the data handlers test before going on.
    if (auto *proxy = qobject_cast<QBarDataProxy *>(sender))
        return proxy->series();
    return qobject_cast<QBar3DSeries *>(sender);
}

} // namespace

QQuickGraphsBarsPrivate::QQuickGraphsBarsPrivate() = default;
QQuickGraphsBarsPrivate::~QQuickGraphsBarsPrivate() = default;

QList<QBar3DSeries *> QQuickGraphsBarsPrivate::barSeries() const
{
    // Returns a list of its own, so a caller may add or remove series while walking through it.
    // Positions count bar series only and can differ from those in seriesList.
    QList<QBar3DSeries *> result;
    result.reserve(seriesList.size());
    for (QAbstract3DSeries *series : seriesList) {
        // The type check is what makes the static_cast below valid.
        if (series->type() == QAbstract3DSeries::SeriesType::Bar)
            result.append(static_cast<QBar3DSeries *>(series));
    }
    return result;
}

void QQuickGraphsBarsPrivate::takeDataChange(QBar3DSeries *series)
{
    // Shared ending of the handlers for added, removed and inserted rows and for single items.
    // Handlers that must also check the selection again, for a reset or changed rows, have their
    // own.
    Q_Q(QQuickGraphsBars);
    // A hidden series' data neither fits the axes nor shows.
    if (series->isVisible()) {
        // The axes are fitted to the new data before the series is marked as changed.
        q->adjustAxisRanges();
        q->markSeriesDataChanged(series);
    }
    // Outside the visibility test, so a hidden series asks for a render as well.
    q->emitNeedRender();
}

void QQuickGraphsBarsPrivate::raiseBars(QQuickGraphsBarsChanges change)
{
    // Flags are added to those already raised, so several changes made before the next
    // synchronisation are all kept.
    barsChanges |= change;
    q_func()->emitNeedRender();
}

QQuickGraphsBars::QQuickGraphsBars(QQuickItem *parent)
    : QQuickGraphsItem(*new QQuickGraphsBarsPrivate, parent)
{
    // Bars draw no X and Z lines on the walls and refuse polar mode with a
    // warning (the value is kept all the same).
    setGraphType(GraphType::Bars);
    // The core made value axes before this graph could say which it wants:
    // rows and columns are categories.
    setAxisX(nullptr);
    setAxisZ(nullptr);
    // The Y axis is not replaced here as X and Z are, so its handler is called by hand to work out
    // the height adjustment for the axis the core made.
    handleAxisYChanged(axisY());
    setAcceptedMouseButtons(Qt::AllButtons);
    setFlag(ItemAcceptsInputMethod);
}

QQuickGraphsBars::~QQuickGraphsBars()
{
    Q_D(QQuickGraphsBars);
    // Each series and its proxy are cut off before the models go, so none of their signals,
    // including the destroyed handler from addSeries, can run code on a graph that is being torn
    // down.
    for (QBar3DSeries *series : d->barSeries()) {
        disconnect(series, nullptr, this, nullptr);
        if (series->dataProxy())
            disconnect(series->dataProxy(), nullptr, this, nullptr);
    }
    d->removeBarModels();
    d->removeAllSliceModels();
}

QAbstract3DAxis *QQuickGraphsBars::createDefaultAxis(AxisOrientation orientation)
{
    // The kind of axis matters later: the handlers for X and Z connect the label signals only when
    // the axis is a category axis.
    if (orientation == AxisOrientation::Y)
        return createDefaultValueAxis();
    return createDefaultCategoryAxis();
}

void QQuickGraphsBars::componentComplete()
{
    Q_D(QQuickGraphsBars);
    // The base class goes first; the steps below use its root node, background and camera target.
    QQuickGraphsItem::componentComplete();
    if (d->background)
        d->background->setSource(QUrl(QStringLiteral(":/defaultMeshes/backgroundNoFloorMesh")));
    QQuick3DNode *root = rootNode();
    d->floorNode = new QQuick3DNode;
    // Each node is attached twice: setParent gives it an owner that deletes it, setParentItem puts
    // it into the 3D scene. With only the first it would not be drawn.
    d->floorNode->setParent(root);
    d->floorNode->setParentItem(root);
    // Sits between the floor's position node and its model, so a rotation set here turns the model
    // and leaves floorNode as it is.
    d->floorRotation = new QQuick3DNode;
    d->floorRotation->setParent(d->floorNode);
    d->floorRotation->setParentItem(d->floorNode);
    d->floor = new QQuick3DModel;
    d->floor->setParent(d->floorRotation);
    d->floor->setParentItem(d->floorRotation);
    d->floor->setObjectName(QStringLiteral("Floor Background"));
    d->floor->setSource(QUrl(QStringLiteral(":/defaultMeshes/barMeshFull")));
    // Keeps the floor out of pick results, so that a click cannot hit it in place of a bar.
    d->floor->setPickable(false);
    if (d->cameraTarget) {
        connect(d->cameraTarget, &QQuick3DNode::rotationChanged, this,
                &QQuickGraphsBars::handleCameraRotationChanged);
    }
    // Comes last, when the floor's nodes exist, so the first synchronisation has them to work
    // with.
    markDataDirty();
}

// Axes

QCategory3DAxis *QQuickGraphsBars::rowAxis() const
{
    return d_func()->rowAxis();
}

void QQuickGraphsBars::setRowAxis(QCategory3DAxis *axis)
{
    // Rows lie along Z, columns along X and values along Y. The setters only pass the axis on; the
    // signals for the row, column and value axis are sent by the handleAxis functions below.
    setAxisZ(axis);
}

QValue3DAxis *QQuickGraphsBars::valueAxis() const
{
    return d_func()->valueAxis();
}

void QQuickGraphsBars::setValueAxis(QValue3DAxis *axis)
{
    setAxisY(axis);
}

QCategory3DAxis *QQuickGraphsBars::columnAxis() const
{
    return d_func()->columnAxis();
}

void QQuickGraphsBars::setColumnAxis(QCategory3DAxis *axis)
{
    setAxisX(axis);
}

void QQuickGraphsBars::handleAxisXChanged(QAbstract3DAxis *axis)
{
    Q_D(QQuickGraphsBars);
    // The cast fails for null and for any other kind of axis; then nothing is connected and
    // columnAxisChanged carries null.
    if (auto *category = qobject_cast<QCategory3DAxis *>(axis)) {
        // An axis whose labels are cleared takes them from the data again
        // (a range change does too: handleAxisRangeChangedBySender).
        connect(category, &QCategory3DAxis::rowLabelsChanged, this,
                &QQuickGraphsBars::handleDataColumnLabelsChanged);
        // Both label signals lead to the same handler, so it does not matter which of the two the
        // axis sends.
        connect(category, &QCategory3DAxis::columnLabelsChanged, this,
                &QQuickGraphsBars::handleDataColumnLabelsChanged);
    }
    // Refreshed before the signal, so a listener to columnAxisChanged meets the axis after its
    // labels were looked at.
    d->refreshColumnLabels();
    emit columnAxisChanged(qobject_cast<QCategory3DAxis *>(axis));
}

void QQuickGraphsBars::handleAxisRangeChangedBySender(QObject *sender)
{
    Q_D(QQuickGraphsBars);
    // A category axis' range chooses the rows or columns shown and their
    // labels.
    if (sender && sender == d->columnAxis())
        d->refreshColumnLabels();
    else if (sender && sender == d->rowAxis())
        d->refreshRowLabels();
    // The labels are refreshed before the base class handles the range. The sender tests above
    // also ask for a non-null sender, since null would otherwise match an axis that is not set.
    QQuickGraphsItem::handleAxisRangeChangedBySender(sender);
    markDataDirty();
    // A new range can leave the selected row or column outside what is shown, so the selection is
    // checked once the range has been handled.
    d->revalidateSelection();
}

void QQuickGraphsBars::handleAxisYChanged(QAbstract3DAxis *axis)
{
    Q_D(QQuickGraphsBars);
    // Bar heights depend on the value axis, so the adjustment is worked out before the data is
    // marked for rebuilding.
    d->calculateHeightAdjustment();
    markDataDirty();
    emit valueAxisChanged(qobject_cast<QValue3DAxis *>(axis));
}

void QQuickGraphsBars::handleAxisZChanged(QAbstract3DAxis *axis)
{
    Q_D(QQuickGraphsBars);
    // Mirrors handleAxisXChanged for rows: both label signals lead to the row labels, and another
    // kind of axis is announced as null.
    if (auto *category = qobject_cast<QCategory3DAxis *>(axis)) {
        connect(category, &QCategory3DAxis::rowLabelsChanged, this,
                &QQuickGraphsBars::handleDataRowLabelsChanged);
        connect(category, &QCategory3DAxis::columnLabelsChanged, this,
                &QQuickGraphsBars::handleDataRowLabelsChanged);
    }
    d->refreshRowLabels();
    emit rowAxisChanged(qobject_cast<QCategory3DAxis *>(axis));
}

void QQuickGraphsBars::handleAxisAutoAdjustRangeChangedInOrientation(AxisOrientation orientation,
                                                                     bool autoAdjust)
{
    Q_UNUSED(orientation);
    Q_UNUSED(autoAdjust);
    // Fits the axes whichever one was switched and in whichever direction, so neither argument is
    // needed.
    adjustAxisRanges();
}

// Properties

bool QQuickGraphsBars::isMultiSeriesUniform() const
{
    return d_func()->multiSeriesUniform;
}

void QQuickGraphsBars::setMultiSeriesUniform(bool uniform)
{
    Q_D(QQuickGraphsBars);
    // The field, the new value, the change flag and the signal go to assignBars in one call. All
    // setters in this section work this way, so a new property needs its own field, flag and
    // signal but no further code here.
    d->assignBars(d->multiSeriesUniform, uniform, BarsChange::MultiSeriesUniform, &QQuickGraphsBars::multiSeriesUniformChanged);
}

float QQuickGraphsBars::barThickness() const
{
    return d_func()->layout.thicknessRatio;
}

void QQuickGraphsBars::setBarThickness(float thicknessRatio)
{
    Q_D(QQuickGraphsBars);
    d->assignBars(d->layout.thicknessRatio, thicknessRatio, BarsChange::BarSpecs, &QQuickGraphsBars::barThicknessChanged);
}

QSizeF QQuickGraphsBars::barSpacing() const
{
    return d_func()->layout.spacing;
}

void QQuickGraphsBars::setBarSpacing(QSizeF spacing)
{
    Q_D(QQuickGraphsBars);
    d->assignBars(d->layout.spacing, spacing, BarsChange::BarSpecs, &QQuickGraphsBars::barSpacingChanged);
}

bool QQuickGraphsBars::isBarSpacingRelative() const
{
    return d_func()->layout.spacingRelative;
}

void QQuickGraphsBars::setBarSpacingRelative(bool relative)
{
    Q_D(QQuickGraphsBars);
    d->assignBars(d->layout.spacingRelative, relative, BarsChange::BarSpecs, &QQuickGraphsBars::barSpacingRelativeChanged);
}

QSizeF QQuickGraphsBars::barSeriesMargin() const
{
    return d_func()->layout.seriesMargin;
}

void QQuickGraphsBars::setBarSeriesMargin(QSizeF margin)
{
    Q_D(QQuickGraphsBars);
    // The margin raises a flag of its own, while thickness, spacing and the relative switch share
    // BarSpecs.
    d->assignBars(d->layout.seriesMargin, margin, BarsChange::SeriesMargin, &QQuickGraphsBars::barSeriesMarginChanged);
}

float QQuickGraphsBars::floorLevel() const
{
    return d_func()->floorLevel;
}

void QQuickGraphsBars::setFloorLevel(float level)
{
    Q_D(QQuickGraphsBars);
    // The bars stand anew on the new floor.
    if (d->assignBars(d->floorLevel, level, BarsChange::FloorLevel,
                      &QQuickGraphsBars::floorLevelChanged))
        markDataDirty();
}

// Series

QQmlListProperty<QBar3DSeries> QQuickGraphsBars::seriesListQml()
{
    // The second argument is the data pointer, which the four functions cast back to the graph. It
    // has to be the graph itself, not null.
    return QQmlListProperty<QBar3DSeries>(this, this, &QQuickGraphsBars::appendSeriesFunc,
                                          &QQuickGraphsBars::countSeriesFunc,
                                          &QQuickGraphsBars::atSeriesFunc,
                                          &QQuickGraphsBars::clearSeriesFunc);
}

void QQuickGraphsBars::appendSeriesFunc(QQmlListProperty<QBar3DSeries> *list,
                                        QBar3DSeries *series)
{
    // Null and series already in the graph are ignored by addSeries.
    static_cast<QQuickGraphsBars *>(list->data)->addSeries(series);
}

qsizetype QQuickGraphsBars::countSeriesFunc(QQmlListProperty<QBar3DSeries> *list)
{
    return static_cast<QQuickGraphsBars *>(list->data)->barSeriesList().size();
}

QBar3DSeries *QQuickGraphsBars::atSeriesFunc(QQmlListProperty<QBar3DSeries> *list,
                                             qsizetype index)
{
    const QList<QBar3DSeries *> series = static_cast<QQuickGraphsBars *>(list->data)->barSeriesList();
    // The index counts bar series only. With two of them, 0 and 1 are valid, while -1 and 2 give
    // null.
    return index >= 0 && index < series.size() ? series.at(index) : nullptr;
}

void QQuickGraphsBars::clearSeriesFunc(QQmlListProperty<QBar3DSeries> *list)
{
    auto *graph = static_cast<QQuickGraphsBars *>(list->data);
    // Walks through a separate list, because removeSeries shortens the graph's own list on each
    // pass.
    for (QBar3DSeries *series : graph->barSeriesList())
        graph->removeSeries(series);
}

QList<QBar3DSeries *> QQuickGraphsBars::barSeriesList() const
{
    return d_func()->barSeries();
}

void QQuickGraphsBars::insertSeries(int index, QBar3DSeries *series)
{
    Q_D(QQuickGraphsBars);
    if (!series)
        return;
    // The base class returns no result, so the size before and after tells whether the series was
    // taken. If it did not grow, the primary series and the selection stay untouched.
    const qsizetype before = d->seriesList.size();
    QQuickGraphsItem::insertSeries(index, series);
    if (d->seriesList.size() == before)
        return;
    // The first series to arrive becomes primary, and the row and column labels are refreshed for
    // it.
    const bool becamePrimary = !d->primarySeries;
    if (becamePrimary) {
        d->primarySeries = series;
        d->refreshRowLabels();
        d->refreshColumnLabels();
    }
    // A bar selected on the series before it joined the graph becomes the graph's selection.
    if (series->selectedBar() != QBar3DSeries::invalidSelectionPosition())
        setSelectedBar(series->selectedBar(), series, false);
    // Sent last, when the labels and the selection are already in place for the listener.
    if (becamePrimary)
        emit primarySeriesChanged(series);
}

void QQuickGraphsBars::addSeries(QBar3DSeries *series)
{
    Q_D(QQuickGraphsBars);
    // The test for a series already present also keeps the connections below from being made
    // twice, which would run their handlers twice per signal.
    if (!series || d->seriesList.contains(series))
        return;
    insertSeries(int(d->seriesList.size()), series);
    // connectSeries: the mesh the graph draws, the series' label and colour
    // signals.
    d->meshType = series->mesh();
    // Like the mesh, this is one value for the whole graph: the series added last sets it, and
    // later whichever series signals a change.
    d->meshSmooth = series->isMeshSmooth();
    connect(series, &QAbstract3DSeries::meshChanged, this,
            &QQuickGraphsBars::handleSeriesMeshChanged);
    connect(series, &QAbstract3DSeries::meshSmoothChanged, this,
            &QQuickGraphsBars::handleMeshSmoothChanged);
    // A series deleted while shown takes its models and its selection.
    connect(series, &QObject::destroyed, this, [this, series] {
        // When destroyed is emitted, the parts of the object above QObject are already gone. The
        // pointer may still identify the series' models, but no series method may be called on it.
        Q_D(QQuickGraphsBars);
        d->removeSeriesModels(series);
        // A selected bar without a selected series is what remains when the series that held the
        // selection is deleted.
        if (d->selectedSeries == nullptr && d->selectedBar != QBar3DSeries::invalidSelectionPosition())
            d->resetClickedStatus();
        // If the deleted series was the primary one, the first remaining bar series takes over.
        if (!d->primarySeries) {
            const QList<QBar3DSeries *> remaining = d->barSeries();
            setPrimarySeries(remaining.isEmpty() ? nullptr : remaining.constFirst());
        }
        adjustAxisRanges();
    });
    adjustAxisRanges();
}

void QQuickGraphsBars::removeSeries(QBar3DSeries *series)
{
    Q_D(QQuickGraphsBars);
    if (!series || !d->seriesList.contains(series))
        return;
    // Read before the series is taken out and used afterwards: removing a hidden series leaves the
    // axis ranges as they are.
    const bool wasVisible = series->isVisible();
    // The proxy sends its own signals, so it is disconnected here separately from the series.
    if (QBarDataProxy *proxy = series->dataProxy())
        disconnect(proxy, nullptr, this, nullptr);
    removeSeriesInternal(series);
    // Clears the graph's selection if it was on this series, so that it does not point to a series
    // the graph no longer has.
    if (d->selectedSeries == series)
        setSelectedBar(QBar3DSeries::invalidSelectionPosition(), nullptr, false);
    if (wasVisible)
        adjustAxisRanges();
    d->removeSeriesModels(series);
    // Read after the removal, so the departing series is not among the candidates. When no other
    // series remains, the primary series becomes null and the signal says so.
    if (d->primarySeries == series) {
        const QList<QBar3DSeries *> remaining = d->barSeries();
        d->primarySeries = remaining.isEmpty() ? nullptr : remaining.constFirst();
        d->refreshRowLabels();
        d->refreshColumnLabels();
        emit primarySeriesChanged(d->primarySeries);
    }
    // The series stays a child of the graph until its owner takes it.
    series->setParent(this);
}

QBar3DSeries *QQuickGraphsBars::selectedSeries() const
{
    return d_func()->selectedSeries;
}

QBar3DSeries *QQuickGraphsBars::primarySeries() const
{
    return d_func()->primarySeries;
}

void QQuickGraphsBars::setPrimarySeries(QBar3DSeries *series)
{
    Q_D(QQuickGraphsBars);
    // In an empty graph addSeries already makes the series primary and sends the signal. The
    // comparison below then finds nothing to change, so the signal goes out once.
    if (series && !d->seriesList.contains(series))
        addSeries(series);
    if (!series) {
        // Null does not mean no primary series but the default one, the first in the graph. The
        // result is null only when the graph has no bar series.
        const QList<QBar3DSeries *> all = d->barSeries();
        series = all.isEmpty() ? nullptr : all.constFirst();
    }
    if (d->primarySeries == series)
        return;
    d->primarySeries = series;
    d->refreshRowLabels();
    d->refreshColumnLabels();
    emit primarySeriesChanged(series);
}

// Data

void QQuickGraphsBars::handleArrayReset()
{
    Q_D(QQuickGraphsBars);
    QBar3DSeries *series = seriesOf(sender());
    // Signals from a series that this graph does not hold are dropped. Every data handler below
    // starts with the same test.
    if (!series || !hasSeries(series))
        return;
    if (series->isVisible()) {
        adjustAxisRanges();
        // A reset can change the number of rows and columns, so all data is marked, where the row
        // and item handlers mark just their own series.
        markDataDirty();
        QAbstract3DSeriesPrivate::get(series)->markItemLabelDirty();
    }
    // The old rows are gone: a selection among them is checked anew.
    d->revalidateSelection();
    QAbstract3DSeriesPrivate::get(series)->markItemLabelDirty();
    emitNeedRender();
}

void QQuickGraphsBars::handleRowsAdded(qsizetype startIndex, qsizetype count)
{
    Q_D(QQuickGraphsBars);
    // Added rows follow the existing ones, so no earlier index moves: a selection in row 2 stays
    // in row 2, and the arguments are not needed.
    Q_UNUSED(startIndex);
    Q_UNUSED(count);
    QBar3DSeries *series = seriesOf(sender());
    if (!series || !hasSeries(series))
        return;
    d->takeDataChange(series);
}

void QQuickGraphsBars::handleRowsRemoved(qsizetype startIndex, qsizetype count)
{
    Q_D(QQuickGraphsBars);
    QBar3DSeries *series = seriesOf(sender());
    if (!series || !hasSeries(series))
        return;
    // Rows before startIndex keep their index, so a selection there stays. With rows 2 to 4
    // removed (start 2, count 3), a selection in row 1 is left alone, one in row 4 is cleared and
    // one in row 6 moves to row 3.
    if (series == d->selectedSeries && d->selectedBar.x() >= startIndex) {
        // The requested count may reach past the rows there were.
        QPoint moved = d->selectedBar;
        if (qsizetype(moved.x()) < startIndex + count)
            moved = QBar3DSeries::invalidSelectionPosition();
        else
            moved.setX(moved.x() - int(count));
        setSelectedBar(moved, series, false);
    }
    d->takeDataChange(series);
}

void QQuickGraphsBars::handleRowsInserted(qsizetype startIndex, qsizetype count)
{
    Q_D(QQuickGraphsBars);
    QBar3DSeries *series = seriesOf(sender());
    if (!series || !hasSeries(series))
        return;
    // The row at startIndex is itself pushed back, hence the comparison includes it. With three
    // rows inserted at 2, a selection in row 2 moves to row 5, while one in row 1 stays.
    if (series == d->selectedSeries && d->selectedBar.x() >= startIndex) {
        QPoint moved = d->selectedBar;
        moved.setX(moved.x() + int(count));
        // The index is moved before the data change is taken, so the selection stays on the same
        // item rather than on the row that took its place.
        setSelectedBar(moved, series, false);
    }
    d->takeDataChange(series);
}

void QQuickGraphsBars::handleRowsChanged(qsizetype startIndex, qsizetype count)
{
    Q_D(QQuickGraphsBars);
    QBar3DSeries *series = seriesOf(sender());
    if (!series || !hasSeries(series))
        return;
    // The changed rows run from startIndex up to but not including startIndex + count: start 2 and
    // count 3 cover rows 2, 3 and 4. The item label is marked only if the selected bar lies in one
    // of them.
    const qsizetype selectedRow = d->selectedBar.x();
    if (series == d->selectedSeries && selectedRow >= startIndex
        && selectedRow < startIndex + count)
        QAbstract3DSeriesPrivate::get(series)->markItemLabelDirty();
    if (series->isVisible()) {
        adjustAxisRanges();
        markSeriesDataChanged(series);
    }
    // A replacement row can have fewer columns than the old one, so the selected column may no
    // longer exist.
    d->revalidateSelection();
    emitNeedRender();
}

void QQuickGraphsBars::handleItemChanged(qsizetype rowIndex, qsizetype columnIndex)
{
    Q_D(QQuickGraphsBars);
    QBar3DSeries *series = seriesOf(sender());
    if (!series || !hasSeries(series))
        return;
    // In a bar position x is the row and y the column. The label needs new text only if this very
    // item is selected.
    if (series == d->selectedSeries && d->selectedBar == QPoint(int(rowIndex), int(columnIndex)))
        QAbstract3DSeriesPrivate::get(series)->markItemLabelDirty();
    d->takeDataChange(series);
}

void QQuickGraphsBars::handleDataRowLabelsChanged()
{
    Q_D(QQuickGraphsBars);
    d->refreshRowLabels();
}

void QQuickGraphsBars::handleDataColumnLabelsChanged()
{
    Q_D(QQuickGraphsBars);
    d->refreshColumnLabels();
}

void QQuickGraphsBars::handleRowColorsChanged()
{
    // Colours affect neither positions nor ranges, so only the visuals are marked and the axes are
    // not fitted again.
    markSeriesVisualsDirty();
}

void QQuickGraphsBars::handleSeriesMeshChanged(QAbstract3DSeries::Mesh mesh)
{
    // The sender is not looked at: the latest change from any connected series decides the mesh
    // for the whole graph.
    d_func()->meshType = mesh;
}

void QQuickGraphsBars::handleMeshSmoothChanged(bool enable)
{
    d_func()->meshSmooth = enable;
}

void QQuickGraphsBars::handleCameraRotationChanged()
{
    // The labels follow the camera in the synchronisation it asks for.
    emitNeedRender();
}

void QQuickGraphsBars::handleSeriesVisibilityChangedBySender(QObject *sender)
{
    Q_D(QQuickGraphsBars);
    QQuickGraphsItem::handleSeriesVisibilityChangedBySender(sender);
    // Hiding a series can take the selected bar out of view, so the selection is checked after the
    // base class has handled the change.
    d->revalidateSelection();
}

void QQuickGraphsBars::handleLabelCountChanged(QQuick3DRepeater *repeater, QColor axisLabelColor)
{
    QQuickGraphsItem::handleLabelCountChanged(repeater, axisLabelColor);
}
