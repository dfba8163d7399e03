// Selection on a surface graph: one grid point of one series, set through
// the series or found by a tap (a ray cast against a reduced copy of each
// surface, then the nearest sampled vertex), drawn as a small sphere with
// the floating item label beside it.

#include "qquickgraphssurface.h"
#include "qquickgraphssurface_p.h"
#include "qsurface3dseries_p.h"
#include "surfaceselectioninstancing_p.h"

#include <QtCore/qdebug.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick3D/private/qquick3dviewport_p.h>

#include <cmath>
#include <limits>

using SelectionFlag = QGraphs3D::SelectionFlag;
using SurfaceChange = QQuickGraphsSurfaceChange;

// The checks run in a fixed order: the series and its proxy, then the grid bounds, then the slice
// view, and only then the comparison with the stored selection. The point is a grid position with
// the column in x and the row in y. An unusable series or point is not an error; it turns into
// "nothing selected".
void QQuickGraphsSurface::setSelectedPoint(const QPoint &position, QSurface3DSeries *series,
                                           bool enterSlice)
{
    Q_D(QQuickGraphsSurface);
    QPoint point = position;
    if (series && !hasSeries(series))
        series = nullptr;
    const QSurfaceDataProxy *proxy = series ? series->dataProxy() : nullptr;
    if (!proxy) {
        series = nullptr;
        point = invalidSelectionPosition();
    }
    // The proxy is non-null once the first test passes, because a missing proxy has already made
    // the point invalid. With 4 rows and 6 columns, (5, 3) is kept and (6, 3) is dropped.
    if (point != invalidSelectionPosition()
        && !(point.y() >= 0 && point.y() < proxy->rowCount() && point.x() >= 0
             && point.x() < proxy->columnCount())) {
        point = invalidSelectionPosition();
    }
    // No point, no selected series.
    if (point == invalidSelectionPosition())
        series = nullptr;

    const QGraphs3D::SelectionFlags mode = selectionMode();
    // This comes before the test for an unchanged selection, so selecting the same point again can
    // still open or close the slice view. setSelectionMode relies on that when it passes the
    // current point back in.
    if (mode.testFlag(SelectionFlag::Slice)) {
        bool inRange = false;
        if (series && point != invalidSelectionPosition() && series->isVisible()) {
            const QSurfaceDataItem &item =
                    SurfaceMesh::itemAt(series->dataArray(), point.y(), point.x());
            const QAbstract3DAxis *x = d->axes[0];
            const QAbstract3DAxis *z = d->axes[2];
            // Being on the grid is not enough for a slice: the item's data x and z must also lie
            // within the axis ranges, both ends included. The height is not tested.
            inRange = x && z && item.x() >= x->min() && item.x() <= x->max()
                    && item.z() >= z->min() && item.z() <= z->max();
        }
        if (!inRange)
            setSlicingActive(false);
        else if (enterSlice)
            setSlicingActive(true);
        emitNeedRender();
    }

    if (point == d->selectedPoint && series == d->selectedSeries)
        return;
    // Compared before the members are overwritten, since afterwards the old series is gone and the
    // signal could not tell a new series from a new point.
    const bool seriesChanged = series != d->selectedSeries;
    d->surfaceChanges |= SurfaceChange::SelectedPoint;
    d->selectedPoint = point;
    d->selectedSeries = series;
    d->storeSelection(series, point);
    if (seriesChanged)
        emit selectedSeriesChanged(series);
    emitNeedRender();
}

// Every series of the graph learns what it has selected: the selected one
// its point, the others nothing.
void QQuickGraphsSurfacePrivate::storeSelection(QSurface3DSeries *series, const QPoint &position)
{
    for (QSurface3DSeries *other : surfaceSeries()) {
        if (other != series)
            QSurface3DSeriesPrivate::get(other)->setSelectedPoint(
                    QQuickGraphsSurface::invalidSelectionPosition());
    }
    for (const std::unique_ptr<SurfaceModel> &model : models) {
        // The null test matters when nothing is selected: a record without a series would
        // otherwise equal the null argument and count as picked.
        model->picked = model->series && model->series == series;
        if (!model->picked)
            continue;
        // A point set through the series has its vertex found here, as a
        // tap finds it.
        const QRect &space = model->sampleSpace;
        // The size test ties the position to the sampled vertices: a 6 by 4 grid needs exactly 24
        // of them. While the buffer is empty or has another size, the position has no vertex to
        // refer to.
        model->hasSelectedVertex = space.isValid() && space.contains(position)
                && model->vertices.size()
                        == model->columnCount * model->rowCount * qsizetype(sizeof(SurfaceVertex));
        // Otherwise the old coordinate stays in place, so it means something only while
        // hasSelectedVertex is true.
        if (model->hasSelectedVertex)
            model->selectedCoordinate = position;
    }
    if (series)
        QSurface3DSeriesPrivate::get(series)->setSelectedPoint(position);
}

void QQuickGraphsSurface::clearSelection()
{
    Q_D(QQuickGraphsSurface);
    setSelectedPoint(invalidSelectionPosition(), nullptr, false);
    // Done by hand because setSelectedPoint returns early when nothing was selected, and then
    // storeSelection never resets the flags. pickAt can get here in that state, having just marked
    // a model as picked.
    for (const std::unique_ptr<SurfaceModel> &model : d->models) {
        model->picked = false;
        model->hasSelectedVertex = false;
    }
}

// A rejected mode returns before the base class is told, so the previous mode and the selection
// stay as they were.
void QQuickGraphsSurface::setSelectionMode(QGraphs3D::SelectionFlags mode)
{
    Q_D(QQuickGraphsSurface);
    const bool slice = mode.testFlag(SelectionFlag::Slice);
    const bool row = mode.testFlag(SelectionFlag::Row);
    const bool column = mode.testFlag(SelectionFlag::Column);
    if ((row || column) && !slice) {
        qWarning("Unsupported selection mode.");
        return;
    }
    // Equality covers both bad cases, neither flag and both flags. Slice with Row passes, while
    // Slice with Row and Column is refused.
    if (slice && row == column) {
        qWarning("Must specify one of either row or column selection modein conjunction with "
                 "slicing mode.");
        return;
    }
    // Read before the base call, which replaces the mode; the slice view is closed below only if
    // this older value had Slice.
    const QGraphs3D::SelectionFlags previous = selectionMode();
    QQuickGraphsItem::setSelectionMode(mode);
    if (mode == previous)
        return;
    // The selection itself does not change here. The call is made for its slice branch, which
    // opens the view for a point in range and closes it for any other.
    setSelectedPoint(d->selectedPoint, d->selectedSeries, true);
    // setSelectedPoint leaves the slice view alone when the mode lacks Slice, so leaving slicing
    // has to close it here.
    if (!mode.testAnyFlags(SelectionFlag::Row | SelectionFlag::Column | SelectionFlag::Slice)
        && previous.testFlag(SelectionFlag::Slice)) {
        setSlicingActive(false);
    }
}

void QQuickGraphsSurface::updateSelectionMode(QGraphs3D::SelectionFlags mode)
{
    Q_D(QQuickGraphsSurface);
    QQuickGraphsItem::updateSelectionMode(mode);
    // The pointer and the label are drawn anew for the mode, later in this
    // synchronisation.
    if (d->itemLabel)
        d->itemLabel->setVisible(false);
    d->surfaceChanges |= SurfaceChange::SelectedPoint;
    if (d->pointer && !selectionMode().testFlag(SelectionFlag::Item))
        d->pointer->resetPositions();
    // The slice view follows the mode: refilled while it stays, closed or
    // opened by the next synchronisation otherwise.
    const bool active = checkSliceEnabled() && d->selectedSeries
            && d->selectedPoint != invalidSelectionPosition();
    QQuick3DViewport *view = sliceView();
    // Four cases: a visible view with a valid selection is refilled in place, a visible one
    // without is toggled shut, a hidden one with a valid selection is toggled open, and a hidden
    // one without is left alone.
    if (view && view->isVisible()) {
        if (active)
            updateSliceGraph();
        else
            d->requestSliceToggle();
    } else if (active) {
        d->requestSliceToggle();
    }
    markSeriesVisualsDirty();
    if (QQuick3DNode *sliceLabel = sliceItemLabel())
        sliceLabel->setVisible(false);
}

// The pointer on the selected point, and with MultiSeries on the nearest
// point of every other visible series; the item label beside it.
void QQuickGraphsSurfacePrivate::updateSelectedPoint()
{
    Q_Q(QQuickGraphsSurface);
    if (!pointer)
        return;
    // The positions are rebuilt from nothing on each call, so every early exit below simply leaves
    // a series without a pointer.
    pointer->resetPositions();
    QQuick3DViewport *slice = q->sliceView();
    const bool sliced = slice && slice->isVisible() && slicePointer;
    if (slicePointer)
        slicePointer->resetPositions();
    const QGraphs3D::SelectionFlags mode = q->selectionMode();
    SurfaceModel *selected = selectedSeries ? modelOf(selectedSeries) : nullptr;
    const bool hasPoint = selected && selectedPoint != QQuickGraphsSurface::invalidSelectionPosition();
    // The data position of the selection, where the other series are met.
    QVector3D where;
    if (hasPoint)
        where = SurfaceMesh::itemAt(selectedSeries->dataArray(), selectedPoint.y(), selectedPoint.x())
                        .position();
    const SurfaceMapping mapping = this->mapping();
    bool labelShown = false;
    for (const std::unique_ptr<SurfaceModel> &model : models) {
        QSurface3DSeries *series = model->series;
        if (!hasPoint || !series || !series->isVisible())
            continue;
        const bool isSelected = model.get() == selected;
        if (!isSelected && !mode.testFlag(SelectionFlag::MultiSeries))
            continue;
        // Other series may have grids of their own, so the selected row and column mean nothing to
        // them. They are looked up by the data x and z of the selection; a negative column means
        // no point was found.
        const QPoint coordinate = isSelected
                ? selectedPoint
                : SurfaceMesh::coordinateAt(series->dataArray(), where.x(), where.z());
        // A point outside the axes' ranges is not drawn, nor its pointer.
        if (coordinate.x() < 0 || !model->sampleSpace.isValid()
            || !model->sampleSpace.contains(coordinate)) {
            continue;
        }
        // Without Item the loop never reaches the label code, so labelShown stays false and both
        // labels end up hidden.
        if (!mode.testFlag(SelectionFlag::Item))
            continue;
        const QVector3D position = mapping.map(
                SurfaceMesh::itemAt(series->dataArray(), coordinate.y(), coordinate.x()).position());
        pointer->addPosition(position);
        // On the profile: across the view, in its plane.
        QVector3D onSlice = mapping.mapCartesian(
                SurfaceMesh::itemAt(series->dataArray(), coordinate.y(), coordinate.x()).position());
        // A column runs along z, so its profile is turned to lie across the view, as
        // updateSliceGraph does: (0.2, 0.5, -0.4) becomes (0.4, 0.5, 0). The two must agree or the
        // pointer leaves the band.
        if (mode.testFlag(SelectionFlag::Column))
            onSlice.setX(-onSlice.z());
        onSlice.setZ(0.0f);
        if (sliced)
            slicePointer->addPosition(onSlice);
        if (isSelected && itemLabel) {
            itemLabel->setProperty("labelText", series->itemLabel());
            q->updateItemLabel(position);
            labelShown = series->isItemLabelVisible();
            if (sliced)
                q->updateSliceItemLabel(series->itemLabel(), onSlice);
        }
    }
    if (itemLabel)
        itemLabel->setVisible(labelShown);
    if (QQuick3DNode *sliceLabel = q->sliceItemLabel())
        sliceLabel->setVisible(labelShown && sliced);
}

void QQuickGraphsSurfacePrivate::requestSliceToggle()
{
    // Both are needed: the raised change brings the request to the next synchronisation, and
    // updateSliceGraph calls the base update only while the latch is set.
    sliceLatch = true;
    raise(QQuickGraphsItemChange::SliceToggle);
}

// Picking

bool QQuickGraphsSurfacePrivate::pickIsStale() const
{
    // Pending work on the whole graph counts whichever series it concerns; the loop below
    // disregards hidden series, which a tap cannot hit.
    if (!changedSeries.isEmpty() || changes.graph.testFlag(QQuickGraphsItemChange::Data))
        return true;
    for (const std::unique_ptr<SurfaceModel> &model : models) {
        if (model->dataStale && model->series && model->series->isVisible())
            return true;
    }
    return false;
}

// Meshes are built on demand when a tap is picked, so data that changes many times between taps
// costs one build. It must run before pickAt, which reads the meshes as they are.
void QQuickGraphsSurfacePrivate::updatePickMeshes()
{
    for (const std::unique_ptr<SurfaceModel> &model : models) {
        if (!model->pickMeshDirty)
            continue;
        const QRect &space = model->sampleSpace;
        if (space.isValid() && !model->vertices.isEmpty())
            SurfaceMesh::buildPickMesh(model->vertexData(), model->columnCount, space,
                                       model->pickMesh);
        else
            model->pickMesh.clear();
        // Cleared for an emptied mesh too, as that is the correct result until the model is marked
        // dirty again.
        model->pickMeshDirty = false;
    }
}

bool QQuickGraphsSurface::doPicking(QPointF point)
{
    Q_D(QQuickGraphsSurface);
    // A tap on data the scene does not show yet is picked once it does.
    if (!d->runningDeferredPick && d->pickIsStale()) {
        d->deferredPick = true;
        d->pendingPick = point;
        emitNeedRender();
        return false;
    }
    if (!QQuickGraphsItem::doPicking(point))
        return false;
    d->sliceLatch = true;
    // With selection off, the tap still counts as handled but the current selection is not
    // touched.
    if (selectionMode() == QGraphs3D::SelectionFlags(SelectionFlag::None))
        return true;
    if (!sliceView() && selectionMode().testFlag(SelectionFlag::Slice))
        createSliceView();
    d->updatePickMeshes();
    // A miss has already cleared the selection inside pickAt. True is returned below in either
    // case, so the result says that the tap was processed, not that it hit something.
    if (d->pickAt(point)) {
        // The tapped point opens the slice view, or shows in it.
        setSlicingActive(false);
        if (checkSliceEnabled())
            d->requestSliceToggle();
    }
    return true;
}

// Returns true only when a sampled vertex was found and given to its series. A miss clears the
// selection, but a point that is not finite returns before that and leaves it alone.
bool QQuickGraphsSurfacePrivate::pickAt(QPointF point)
{
    Q_Q(QQuickGraphsSurface);
    if (!(std::isfinite(point.x()) && std::isfinite(point.y())))
        return false;
    // The tap is mapped at depth 0 and at depth 1, and the line through both results is the ray
    // that is tested against the surfaces.
    const QVector3D near = q->mapTo3DScene(QVector3D(float(point.x()), float(point.y()), 0.0f));
    const QVector3D far = q->mapTo3DScene(QVector3D(float(point.x()), float(point.y()), 1.0f));
    const QVector3D direction = (far - near).normalized();
    // Parts of a surface beyond the box are not drawn, and not hit.
    const QVector3D limits = scaleWithBackground * 1.0001f + QVector3D(1e-5f, 1e-5f, 1e-5f);

    SurfaceModel *hitModel = nullptr;
    QVector3D hit;
    float nearest = std::numeric_limits<float>::infinity();
    // Normalising a zero-length vector gives a null one, so if both depths map to the same place
    // there is no ray and the tap counts as a miss.
    if (!direction.isNull()) {
        for (const std::unique_ptr<SurfaceModel> &model : models) {
            if (!model->series || !model->series->isVisible())
                continue;
            float distance = 0.0f;
            QVector3D at;
            // The closest hit wins, and on equal distances the earlier model stays. The limits are
            // slightly larger than the box, 2.00021 for a scale of 2, so rounding does not lose
            // hits on its very edge.
            if (SurfaceMesh::intersect(model->pickMesh, near, direction, limits, &distance, &at)
                && distance < nearest) {
                nearest = distance;
                hit = at;
                hitModel = model.get();
            }
        }
    }
    if (!hitModel) {
        q->clearSelection();
        return false;
    }
    for (const std::unique_ptr<SurfaceModel> &model : models) {
        model->picked = model.get() == hitModel;
        model->hasSelectedVertex = false;
    }
    // Series without sampled vertices are passed over.
    const QPoint coordinate = hitModel->vertices.isEmpty()
            ? QPoint(-1, -1)
            : SurfaceMesh::nearestVertex(hitModel->vertexData(), hitModel->columnCount,
                                         hitModel->sampleSpace, hit);
    if (coordinate.x() < 0) {
        q->clearSelection();
        return false;
    }
    // The record is completed before the series is told, so whatever reacts to the new point
    // already finds the vertex in place.
    hitModel->selectedCoordinate = coordinate;
    hitModel->hasSelectedVertex = true;
    hitModel->series->setSelectedPoint(coordinate);
    return true;
}
