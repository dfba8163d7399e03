// The slice view of a bars graph: the selected row or column laid flat in
// a second view beside the graph, with the selected bar highlighted and its
// label above it. The core opens and closes the view and draws its grid and
// labels; the bars fill it, and follow the selection mode.

#include "qquickgraphsbars.h"
#include "qquickgraphsbars_p.h"

#include <qbar3dseries.h>
#include <qgraphstheme.h>
#include <labellayout_p.h>
#include <qquickgraphstexturedata_p.h>

#include <QtGui/qfontmetrics.h>
#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3dnode_p.h>
#include <QtQuick3D/private/qquick3dviewport_p.h>

using Change = QQuickGraphsItemChange;
using SelectionFlag = QGraphs3D::SelectionFlag;
using Kind = QQuickGraphsBarsPrivate::SelectionKind;

namespace {

const QString SliceModelName = QStringLiteral("SliceBarModel");

} // namespace

// Makes the two models, two instancing tables and two textures that draw one series in the slice.
// fillSlice() calls it for each series on every fill, so it does nothing when the series already
// has an entry, or while there is no slice view to put the models in.
void QQuickGraphsBarsPrivate::createSliceModels(QBar3DSeries *series)
{
    Q_Q(QQuickGraphsBars);
    QQuick3DViewport *view = q->sliceView();
    if (!view || sliceModels.contains(series))
        return;
    QQuick3DNode *root = view->scene();
    SliceModels models;
    // The tables are the graph's, deleted with the series' slice models.
    models.barsTable = new BarInstancing;
    models.barsTable->setParent(q);
    models.selectedTable = new BarInstancing;
    models.selectedTable->setParent(q);
    // Bars and highlighted bar are separate models because each has its own material and texture.
    // fillSlice() splits the row or column between them.
    models.bars = createDataItem(root, series);
    models.selected = createDataItem(root, series);
    for (QQuick3DModel *model : { models.bars, models.selected }) {
        model->setObjectName(SliceModelName);
        // Left out of picking, and hidden until fillSlice() has bars to put in them.
        model->setPickable(false);
        model->setVisible(false);
    }
    models.bars->setInstancing(models.barsTable);
    models.selected->setInstancing(models.selectedTable);
    // The texture data stays in the entry, so fillSlice() can rewrite the gradients without making
    // new textures.
    models.texture = createTexture(models.textureData, root);
    models.highlightTexture = createTexture(models.highlightTextureData, root);
    sliceModels.insert(series, models);
}

// Frees what createSliceModels() made for the series and forgets the entry; a series without one
// is ignored. The next fillSlice() makes them anew.
void QQuickGraphsBarsPrivate::removeSliceModels(QBar3DSeries *series)
{
    auto it = sliceModels.find(series);
    if (it == sliceModels.end())
        return;
    // The models go first, since they refer to the tables and textures deleted after them.
    delete it->bars;
    delete it->selected;
    delete it->barsTable;
    delete it->selectedTable;
    delete it->texture;
    delete it->highlightTexture;
    sliceModels.erase(it);
}

void QQuickGraphsBarsPrivate::removeAllSliceModels()
{
    // Works on a copy of the keys, because removeSliceModels() erases from sliceModels during the
    // loop.
    const QList<QBar3DSeries *> all = sliceModels.keys();
    for (QBar3DSeries *series : all)
        removeSliceModels(series);
}

// The bars of the sliced row (or column) of series as they stand in the
// graph, moved into the slice's plane: a row keeps its x, a column shows
// its z across, each series a little beside the last.
QList<BarItemHolder> QQuickGraphsBarsPrivate::slicedBars(QBar3DSeries *series) const
{
    QList<BarItemHolder> bars;
    const auto it = seriesModels.constFind(series);
    // The empty case must leave here: constFirst() below needs at least one bar.
    if (it == seriesModels.cend() || it->bars.isEmpty())
        return bars;
    const bool row = selectionMode.testFlag(SelectionFlag::Row);
    // The x of a coordinate is the row and y the column. With selectedBar (2, 5), a row slice
    // keeps (2, 0), (2, 1) and so on, and a column slice keeps (0, 5), (1, 5) and so on.
    const auto sliced = [this, row](const QPoint &coordinate) {
        return row ? coordinate.x() == selectedBar.x() : coordinate.y() == selectedBar.y();
    };
    const int visualIndex = it->bars.constFirst().visualIndex;
    const auto intoPlane = [row, visualIndex](BarItemHolder &holder) {
        // Has to read z before it is zeroed below. In a column slice a bar at z 0.5 in a series
        // with visualIndex 2 lands at x 0.5 - 0.2 = 0.3.
        if (!row)
            holder.position.setX(holder.position.z() + float(visualIndex) * -0.1f);
        holder.position.setZ(0.0f);
        // The graph's own selection mark is dropped; fillSlice() decides again which bar is
        // highlighted.
        holder.selectedBar = false;
    };
    // With instancing the bars are the entries of a shared table, otherwise each has a model of
    // its own whose transform is read below.
    if (const BarInstancing *table = it->bars.constFirst().instancing) {
        for (const BarItemHolder &holder : table->dataArray()) {
            if (!sliced(holder.coordinate))
                continue;
            // Appended first and moved afterwards, so the change is made to the copy and the
            // graph's table keeps its positions.
            bars.append(holder);
            intoPlane(bars.last());
        }
        return bars;
    }
    for (const BarModel &bar : it->bars) {
        if (!sliced(bar.coordinate))
            continue;
        BarItemHolder holder;
        holder.position = bar.model->position();
        holder.eulerRotation = bar.model->eulerRotation();
        holder.scale = bar.model->scale();
        holder.coordinate = bar.coordinate;
        holder.heightValue = bar.heightValue;
        intoPlane(holder);
        bars.append(holder);
    }
    return bars;
}

// Rebuilds the content of the slice for every series from the present selection. It runs when the
// view has just opened and again whenever the selection changes while it is open.
void QQuickGraphsBarsPrivate::fillSlice()
{
    Q_Q(QQuickGraphsBars);
    bool labelShown = false;
    for (QBar3DSeries *series : barSeries()) {
        // The models are made as the open view first needs them.
        createSliceModels(series);
        // There is still no entry when the slice view does not exist.
        auto it = sliceModels.find(series);
        if (it == sliceModels.end())
            continue;
        // The selected series, and with MultiSeries every series, shows its
        // bars of the row or column.
        const bool visible = series->isVisible() && selectedSeries
                && (series == selectedSeries || selectionMode.testFlag(SelectionFlag::MultiSeries));
        // For a series that is not shown both lists stay empty, and handing them over below clears
        // the bars of an earlier fill.
        QList<BarItemHolder> bars;
        QList<BarItemHolder> selected;
        const QGraphsTheme::ColorStyle style = series->colorStyle();
        const bool useGradient = style != QGraphsTheme::ColorStyle::Uniform;
        if (visible) {
            for (BarItemHolder &holder : slicedBars(series)) {
                // Only the selected bar itself counts as highlighted. The other bars of the
                // selected row or column are drawn plain, or the whole slice would be highlighted.
                if (isSelected(holder.coordinate.x(), holder.coordinate.y(), series)
                    == Kind::Item) {
                    holder.color = series->singleHighlightColor();
                    selected.append(holder);
                } else {
                    // With a gradient the colour comes from the texture, so the instance colour is
                    // plain white.
                    holder.color = useGradient ? QColor(Qt::white)
                                               : barColor(series, holder.coordinate.x());
                    bars.append(holder);
                }
            }
        }
        const bool rangeGradient = style == QGraphsTheme::ColorStyle::RangeGradient;
        if (useGradient) {
            it->textureData->createGradient(series->baseGradient());
            it->highlightTextureData->createGradient(series->singleHighlightGradient());
        }
        const bool transparent = useGradient
                ? it->textureData->hasTransparency()
                : (!bars.isEmpty() && bars.constFirst().color.alpha() < 255);
        it->bars->setVisible(visible && !bars.isEmpty());
        it->selected->setVisible(visible && !selected.isEmpty());
        if (!bars.isEmpty()) {
            updateItemMaterial(it->bars, useGradient, rangeGradient, true);
            updateMaterialProperties(it->bars, false, false, it->texture, Qt::white,
                                     transparent);
        }
        if (!selected.isEmpty()) {
            updateItemMaterial(it->selected, useGradient, rangeGradient, true);
            updateMaterialProperties(it->selected, true, false, it->texture, Qt::white, false,
                                     it->highlightTexture);
        }
        it->barsTable->setTransparency(transparent);
        // The lists are moved only now, because the visibility, material and transparency steps
        // above still read them.
        it->barsTable->setDataArray(std::move(bars));
        it->selectedTable->setDataArray(std::move(selected));
        // The label belongs to the selected bar, so it is placed only when that bar is really
        // drawn in this fill. Otherwise it is hidden after the loop, which also removes one left
        // from an earlier selection.
        if (series == selectedSeries && it->selected->visible()) {
            q->updateSliceItemLabel(series->itemLabel(), selectedBarPosition);
            labelShown = true;
        }
    }
    if (!labelShown) {
        if (QQuick3DNode *label = q->sliceItemLabel())
            label->setVisible(false);
    }
}

// Brings the slice in line with a changed selection. An open view is refilled at once, while
// opening and closing are only flagged in changes.graph, for updateSliceGraph() to carry out and
// clear.
void QQuickGraphsBarsPrivate::updateSliceState()
{
    Q_Q(QQuickGraphsBars);
    if (!q->checkSliceEnabled())
        return;
    q->createSliceView();
    QQuick3DViewport *view = q->sliceView();
    if (!view)
        return;
    // A selection counts only if its series is visible and a bar is set, so hiding the selected
    // series closes an open slice.
    const bool selection = selectedSeries && selectedSeries->isVisible()
            && selectedBar != QBar3DSeries::invalidSelectionPosition();
    if (view->isVisible()) {
        // Open: it shows the selection, or closes without one.
        if (selection)
            fillSlice();
        else
            changes.graph |= Change::SliceToggle;
    } else if (selection && q->isSlicingActive()) {
        // A selection made to be sliced opens it.
        changes.graph |= Change::SliceToggle;
    }
}

void QQuickGraphsBars::createSliceView()
{
    // The flat bars are seen in perspective.
    setSliceOrthoCamera(false);
    QQuickGraphsItem::createSliceView();
}

// Carries out a flagged toggle through the base class, then matches the bars to the result: filled
// in an open view, deleted with a closed one.
void QQuickGraphsBars::updateSliceGraph()
{
    Q_D(QQuickGraphsBars);
    // The core opens or closes the view when asked to; the bars follow.
    QQuickGraphsItem::updateSliceGraph();
    // Lowered before the early returns, so a request that has been handled does not toggle the
    // view again in a later pass.
    d->changes.graph &= ~QQuickGraphsItemChanges(Change::SliceToggle);
    QQuick3DViewport *view = sliceView();
    if (!view)
        return;
    if (!view->isVisible()) {
        // A closed view keeps no models; createSliceModels() makes them again at the next opening.
        d->removeAllSliceModels();
        if (QQuick3DNode *label = sliceItemLabel())
            label->setVisible(false);
        return;
    }
    d->fillSlice();
}

void QQuickGraphsBars::updateSliceItemLabel(const QString &label, const QVector3D &position)
{
    Q_D(QQuickGraphsBars);
    // The base goes first, so the size, place and rotation set below are the ones that remain.
    QQuickGraphsItem::updateSliceItemLabel(label, position);
    QQuick3DNode *itemLabel = sliceItemLabel();
    if (!itemLabel)
        return;
    const QFont font = d->theme->labelFont();
    // Padding and distance both grow with the font. If pointSizeOf() gives 20, e is 14: the label
    // is 14 wider and higher than its text and sits 0.06 * 14 = 0.84 from the given position.
    const float e = LabelLayout::pointSizeOf(font) * 0.7f;
    const QFontMetrics metrics(font);
    itemLabel->setProperty("labelWidth", e + float(metrics.horizontalAdvance(label)));
    itemLabel->setProperty("labelHeight", e + float(metrics.height()));
    // Above the bar in the slice's plane, read upwards.
    QVector3D at = position;
    if (d->selectionMode.testFlag(SelectionFlag::Column))
        at.setX(position.z());
    const QValue3DAxis *axis = d->valueAxis();
    // On a reversed value axis the offset points down instead of up. Without an axis it points up.
    at.setY(at.y() + (axis && axis->reversed() ? -0.06f : 0.06f) * e);
    // The bars lie at z 0, so this keeps the label out of their plane.
    at.setZ(0.1f);
    itemLabel->setPosition(at);
    itemLabel->setProperty("labelText", label);
    itemLabel->setEulerRotation(QVector3D(0.0f, 0.0f, 90.0f));
    itemLabel->setVisible(d->theme->labelsVisible());
}

// Applies a new mode to the slice: the view is toggled only when its present state disagrees with
// what the mode asks for.
void QQuickGraphsBars::updateSelectionMode(QGraphs3D::SelectionFlags mode)
{
    Q_D(QQuickGraphsBars);
    QQuickGraphsItem::updateSelectionMode(mode);
    const bool slicing = checkSliceEnabled();
    // The view has to exist before the test below, or a mode that turns slicing on could not flag
    // the opening.
    if (slicing)
        createSliceView();
    if (QQuick3DViewport *view = sliceView()) {
        // The slice should be open when a series is selected and the mode has Slice. Dropping
        // Slice while it is open flags a close, adding it with a series selected flags an opening,
        // and an open view that should stay open gets no flag.
        const bool refill = d->selectedSeries && mode.testFlag(SelectionFlag::Slice);
        if (view->isVisible() && !refill)
            d->changes.graph |= Change::SliceToggle;
        else if (!view->isVisible() && refill)
            d->changes.graph |= Change::SliceToggle;
        // Without Item in the mode no single bar is picked out, so there is nothing to label.
        if (!mode.testFlag(SelectionFlag::Item)) {
            if (QQuick3DNode *label = sliceItemLabel())
                label->setVisible(false);
        }
    }
    // The highlight follows in this pass: setSelectionMode marked the
    // series visuals.
    if (d->itemLabel)
        d->itemLabel->setVisible(false);
}
