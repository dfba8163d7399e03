// The surface graph's share of the synchronisation: before the base's pass
// the axes are fitted and every model the axes or the box changed is marked
// for an update; the base's pass updates the data (updateGraph) between the
// axes and the grid; after it the selection, the flipped grid, the series'
// textures, the grid on top and a deferred tap.

#include "qquickgraphssurface.h"
#include "qquickgraphssurface_p.h"

#include <qgraphstheme.h>

#include <QtQuick3D/private/qquick3dcustommaterial_p.h>
#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3dviewport_p.h>

using Change = QQuickGraphsItemChange;
using AxisChange = QQuickGraphsAxisChange;
using SurfaceChange = QQuickGraphsSurfaceChange;

void QQuickGraphsSurface::synchData()
{
    Q_D(QQuickGraphsSurface);
    if (!isVisible() || !d->sceneBuilt)
        return;
    const bool flip = d->surfaceChanges.testFlag(SurfaceChange::FlipGrid);
    if (flip)
        setHorizontalFlipFactor(d->flipHorizontalGrid ? -1 : 1);

    // Fits the axes once for all the edits since the last frame; the range
    // changes it makes are taken up by this pass.
    if (d->axisRangesDirty)
        adjustAxisRanges();
    // Positions depend on the axes' ranges and formatters and on the box:
    // every model is updated when they change.
    constexpr QQuickGraphsAxisChanges positionChanges = AxisChange::Range | AxisChange::Formatter;
    bool positionsMoved = d->changes.graph.testAnyFlags(Change::SceneScaling);
    bool rangeChanged = false;
    for (int i = 0; i < 3; ++i) {
        if (d->changes.axes[i].testAnyFlags(positionChanges))
            positionsMoved = true;
        if (i != 1 && d->changes.axes[i].testFlag(AxisChange::Range))
            rangeChanged = true;
    }
    // The base's data flag without a changed series (aspect ratios, polar,
    // series added or removed) updates every model too.
    if (d->changes.graph.testFlag(Change::Data) && d->changedSeries.isEmpty())
        positionsMoved = true;
    if (positionsMoved) {
        for (const std::unique_ptr<SurfaceModel> &model : d->models)
            model->dataStale = true;
        d->changes.graph |= Change::Data;
    }
    // The selected point may have left the X or Z range.
    if (rangeChanged && d->selectedSeries)
        setSelectedPoint(d->selectedPoint, d->selectedSeries, false);
    // A selection made to be sliced without a tap (set through the series)
    // opens the slice view in this pass.
    if (d->selectedSeries && isSlicingActive() && checkSliceEnabled()) {
        if (!sliceView())
            createSliceView();
        QQuick3DViewport *view = sliceView();
        if (view && !view->isVisible() && !d->changes.graph.testFlag(Change::SliceToggle))
            d->requestSliceToggle();
    }

    QQuickGraphsItem::synchData();

    if (Plotara::takeFlag(d->surfaceChanges, SurfaceChange::SelectedPoint)
        && selectionMode().testFlag(QGraphs3D::SelectionFlag::Item)) {
        d->updateSelectedPoint();
    }
    if (Plotara::takeFlag(d->surfaceChanges, SurfaceChange::FlipGrid)) {
        // The X and Z labels and titles move to the edge the horizontal
        // grid is drawn on.
        updateLabels();
        updateTitleLabels();
    }
    if (Plotara::takeFlag(d->surfaceChanges, SurfaceChange::SurfaceTexture)) {
        for (QSurface3DSeries *series : std::as_const(d->texturedSeries)) {
            if (SurfaceModel *model = d->modelOf(series))
                d->updateMaterial(*model);
        }
    }
    d->updateTopGrid();

    if (d->deferredPick) {
        d->deferredPick = false;
        d->runningDeferredPick = true;
        doPicking(d->pendingPick);
        d->runningDeferredPick = false;
    }
}

void QQuickGraphsSurface::updateGraph()
{
    Q_D(QQuickGraphsSurface);
    const bool data = d->updatingGraph.testFlag(Change::Data);
    const bool visuals = d->updatingGraph.testFlag(Change::SeriesVisuals);

    // Visibility, draw mode and colours of every model.
    for (const std::unique_ptr<SurfaceModel> &model : d->models) {
        QSurface3DSeries *series = model->series;
        if (!series)
            continue;
        if (series->isVisible() || !d->seriesVisibilityChanged) {
            d->applyVisibility(*model);
            if (visuals)
                d->updateMaterial(*model);
            continue;
        }
        // Hidden since the last frame: a selection on it goes.
        d->applyVisibility(*model);
        if (series == d->selectedSeries)
            clearSelection();
    }
    d->seriesVisibilityChanged = false;

    // The data of each series that changed, and of every series when the
    // axes or the box moved them all.
    if (data || visuals) {
        for (const std::unique_ptr<SurfaceModel> &model : d->models) {
            if (model->dataStale && model->series && model->series->isVisible())
                d->updateModel(*model);
        }
    }

    // The slice view, once slicing is asked for.
    if ((data || visuals) && checkSliceEnabled()) {
        if (!sliceView())
            createSliceView();
        QQuick3DViewport *view = sliceView();
        if (view && view->isVisible()) {
            if (!d->selectedSeries)
                d->requestSliceToggle();
            updateSliceGraph();
        }
    }

    if (selectionMode().testFlag(QGraphs3D::SelectionFlag::Item))
        d->updateSelectedPoint();
}

// With the shader grid the horizontal grid is drawn by the box's material;
// flipped, a thin copy of the box's floor at the top draws it there.
void QQuickGraphsSurfacePrivate::updateTopGrid()
{
    if (!shaderGridEnabled) {
        if (topGrid)
            topGrid->setVisible(false);
        return;
    }
    if (!topGrid) {
        QQuick3DNode *root = q_func()->rootNode();
        topGridOuter = new QQuick3DNode;
        topGridOuter->setParent(root);
        topGridOuter->setParentItem(root);
        topGridInner = new QQuick3DNode;
        topGridInner->setParent(topGridOuter);
        topGridInner->setParentItem(topGridOuter);
        topGrid = new QQuick3DModel;
        topGrid->setParent(topGridInner);
        topGrid->setParentItem(topGridInner);
        topGrid->setObjectName(QStringLiteral("Top Grid"));
        topGrid->setSource(QUrl(QStringLiteral(":/defaultMeshes/barMeshFull")));
        topGrid->setPickable(false);
        topGrid->setCastsShadows(false);
    }
    const QVector3D extent = scaleWithBackground + backgroundScaleMargin;
    topGridOuter->setScale(QVector3D(extent.x(), qMin(extent.x(), extent.z()) * 0.002f,
                                     extent.z()));
    topGridOuter->setPosition(QVector3D(0.0f, extent.y(), 0.0f));
    topGrid->setVisible(flipHorizontalGrid);
    QQmlListProperty<QQuick3DMaterial> materials = topGrid->materials();
    if (materials.count(&materials) == 0 && backgroundMaterial)
        materials.append(&materials, backgroundMaterial);
    if (backgroundMaterial)
        backgroundMaterial->setProperty("gridOnTop", flipHorizontalGrid);
}
