// Selecting bars: by a tap (picking, with a ray cast of our own against the
// instanced bars), by a series' selectedBar and by an axis label; keeping
// the selection valid as the data changes; the highlight of the selected
// bar, row and column; and the floating label of the selected bar.

#include "qquickgraphsbars.h"
#include "qquickgraphsbars_p.h"

#include <qabstract3dseries_p.h>
#include <qbar3dseries_p.h>
#include <qgraphstheme.h>
#include <labellayout_p.h>

#include <QtGui/qquaternion.h>
#include <QtQuick3D/private/qquick3dmodel_p.h>

#include <cmath>
#include <limits>

using BarsChange = QQuickGraphsBarsChange;
using Change = QQuickGraphsItemChange;
using SelectionFlag = QGraphs3D::SelectionFlag;
using Kind = QQuickGraphsBarsPrivate::SelectionKind;

namespace {

// Where a ray from origin along direction enters the box centre +- half,
// as the distance along it; false when it misses or the box lies behind.
bool rayHitsBox(const QVector3D &origin, const QVector3D &direction, const QVector3D &centre,
                const QVector3D &half, float &distance)
{
    // Each axis narrows the stretch of the ray between its two faces, and the box is met when a
    // stretch common to all three is left. Starting at 0 drops what lies behind the origin and
    // gives distance 0 for an origin inside the box. With centre 5, half 1, origin 0 and direction
    // 1, an axis gives 4 to 6.
    float enter = 0.0f;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float low = centre[axis] - half[axis] - origin[axis];
        const float high = centre[axis] + half[axis] - origin[axis];
        const float d = direction[axis];
        // A ray parallel to these faces never crosses them, and a division would blow up. It can
        // meet the box only if the origin already lies between them, that is low <= 0 <= high.
        if (std::abs(d) < 1e-12f) {
            if (low > 0.0f || high < 0.0f)
                return false;
            continue;
        }
        float t0 = low / d;
        float t1 = high / d;
        // Against a negative direction the high face comes first. Low 4 and high 6 with d = -1
        // give -4 and -6; swapped, leave becomes -4, less than enter, so a box behind the origin
        // is a miss.
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave)
            return false;
    }
    distance = enter;
    return true;
}

} // namespace

// Gives the position back unchanged if the series has a bar there now, otherwise the invalid
// position. It looks at the data only, not at the axis ranges or at visibility.
QPoint QQuickGraphsBarsPrivate::adjustSelectionPosition(QPoint position,
                                                        const QBar3DSeries *series) const
{
    const QPoint invalid = QBar3DSeries::invalidSelectionPosition();
    if (!series || !series->dataProxy())
        return invalid;
    if (position == invalid)
        return position;
    const QBarDataArray &array = series->dataArray();
    const int row = position.x();
    const int column = position.y();
    // The row is checked before array.at(row) is read, and the column against the length of that
    // very row, since rows may differ in length.
    if (row < 0 || row >= array.size() || column < 0 || column >= array.at(row).size())
        return invalid;
    return position;
}

// Item goes before Row and Row before Column. With bar (2, 3) selected and all three flags set,
// (2, 3) is Item, (2, 5) Row, (4, 3) Column and (4, 5) None; without the Item flag (2, 3) itself
// counts as Row.
Kind QQuickGraphsBarsPrivate::isSelected(int row, int column, const QBar3DSeries *series) const
{
    // A series other than the selected one takes part only in MultiSeries mode, and then only
    // while some series is selected.
    if (series != selectedSeries
        && !(selectionMode.testFlag(SelectionFlag::MultiSeries) && selectedSeries))
        return Kind::None;
    if (row == selectedBar.x() && column == selectedBar.y()
        && selectionMode.testFlag(SelectionFlag::Item))
        return Kind::Item;
    if (row == selectedBar.x() && selectionMode.testFlag(SelectionFlag::Row))
        return Kind::Row;
    if (column == selectedBar.y() && selectionMode.testFlag(SelectionFlag::Column))
        return Kind::Column;
    return Kind::None;
}

void QQuickGraphsBars::setSelectedBar(QPoint position, QBar3DSeries *series, bool enterSlice)
{
    Q_D(QQuickGraphsBars);
    // A series that is not in this graph counts as none, which makes the position invalid in the
    // next step too.
    if (series && !hasSeries(series))
        series = nullptr;
    position = d->adjustSelectionPosition(position, series);
    const QPoint invalid = QBar3DSeries::invalidSelectionPosition();

    // This stands before the test for an unchanged selection, so that choosing the same bar again
    // can still open or close the slice.
    if (series && d->selectionMode.testFlag(SelectionFlag::Slice)) {
        QCategory3DAxis *rows = d->rowAxis();
        QCategory3DAxis *columns = d->columnAxis();
        const bool outside = rows && columns
                && (position.x() < rows->min() || position.x() > rows->max()
                    || position.y() < columns->min() || position.y() > columns->max());
        // A bar outside the axis ranges closes the slice, and so does a hidden series. A visible
        // series opens it only with enterSlice; without it the slice stays as it is.
        if (outside)
            setSlicingActive(false);
        else if (!(series->isVisible() && !enterSlice))
            setSlicingActive(series->isVisible());
        emitNeedRender();
    }

    // A selection that stays the same raises no flag and emits nothing, so revalidateSelection()
    // costs little while the bar still exists.
    if (position == d->selectedBar && series == d->selectedSeries)
        return;
    const bool seriesChanged = series != d->selectedSeries;
    // Both fields are stored before the series are told and the signal goes out, so a slot that
    // asks the graph finds the new selection.
    d->selectedBar = position;
    d->selectedSeries = series;
    d->barsChanges |= BarsChange::SelectedBar;
    // One series at a time holds a selected bar; the others are set to the invalid position.
    for (QBar3DSeries *other : d->barSeries()) {
        QBar3DSeriesPrivate::get(other)->setSelectedBar(other == series ? position : invalid);
    }
    if (seriesChanged)
        emit selectedSeriesChanged(series);
    // The series may still be set here when only its position failed the check; the reset drops it
    // as well, so that isSelected() finds nothing.
    if (position == invalid)
        d->resetClickedStatus();
    markSeriesVisualsDirty();
}

void QQuickGraphsBars::clearSelection()
{
    setSelectedBar(QBar3DSeries::invalidSelectionPosition(), nullptr, false);
}

void QQuickGraphsBarsPrivate::revalidateSelection()
{
    Q_Q(QQuickGraphsBars);
    // Sends the current selection through the checks again. If bar (4, 1) is selected and the data
    // shrinks to three rows, row 4 no longer exists and the selection is cleared. Passing false
    // keeps this from opening a slice.
    q->setSelectedBar(selectedBar, selectedSeries, false);
}

void QQuickGraphsBarsPrivate::resetClickedStatus()
{
    Q_Q(QQuickGraphsBars);
    selectedSeries = nullptr;
    selectedBar = QBar3DSeries::invalidSelectionPosition();
    selectedBarPosition = QVector3D();
    // The qualified name matters: the plain one would find the bars graph's own clearSelection(),
    // which leads back to setSelectedBar() and not to the core's reset.
    q->QQuickGraphsItem::clearSelection();
    for (SeriesModels &models : seriesModels) {
        for (BarModel &bar : models.bars) {
            if (!bar.instancing)
                continue;
            // Takes off the marks that createBarItemHolders() put on. The holders are edited in
            // place, so the table has to be told with markDataDirty().
            for (BarItemHolder &holder : bar.instancing->holders())
                holder.selectedBar = false;
            bar.instancing->markDataDirty();
        }
    }
    if (itemLabel)
        itemLabel->setVisible(false);
    q->markSeriesVisualsDirty();
}

void QQuickGraphsBars::setSelectionMode(QGraphs3D::SelectionFlags mode)
{
    Q_D(QQuickGraphsBars);
    // Slicing needs exactly one direction. Row with Slice passes; Row, Column and Slice together,
    // or Item with Slice, are refused and the former mode stays.
    if (mode.testFlag(SelectionFlag::Slice)
        && mode.testFlag(SelectionFlag::Row) == mode.testFlag(SelectionFlag::Column)) {
        qWarning("Must specify one of either row or column selection mode"
                 "in conjunction with slicing mode.");
        return;
    }
    const QGraphs3D::SelectionFlags old = d->selectionMode;
    QQuickGraphsItem::setSelectionMode(mode);
    if (old == mode)
        return;
    markSeriesVisualsDirty();
    // The bar is normally the same as before, so this call acts mainly through its slice part: a
    // new mode with Slice opens the view for a bar in range. The visuals are marked dirty above
    // because the call may return early.
    setSelectedBar(d->selectedBar, d->selectedSeries, true);
    // Without the Slice flag setSelectedBar() leaves the slice alone, so leaving the mode has to
    // close it here.
    if (old.testFlag(SelectionFlag::Slice) && !mode.testFlag(SelectionFlag::Slice))
        setSlicingActive(false);
}

// The highlight

void QQuickGraphsBarsPrivate::updateSelectedBar()
{
    // Hidden first and shown again only by showItemLabel(), so no label is left behind when no bar
    // counts as Item any more.
    if (itemLabel)
        itemLabel->setVisible(false);
    if (!selectedSeries) {
        updateSliceState();
        return;
    }
    for (QBar3DSeries *series : barSeries()) {
        auto it = seriesModels.find(series);
        if (it == seriesModels.end() || !series->isVisible())
            continue;
        for (BarModel &bar : it->bars) {
            // An instanced entry stands for a whole table of bars, which is sorted in one go;
            // otherwise each entry is one bar and its own material takes the highlight.
            if (bar.instancing) {
                createBarItemHolders(series, bar);
                continue;
            }
            const Kind kind = isSelected(bar.coordinate.x(), bar.coordinate.y(), series);
            // Bars outside the selection are skipped, not repainted: nothing here gives a formerly
            // highlighted bar its base colour back.
            if (kind == Kind::None)
                continue;
            if (kind == Kind::Item) {
                updateMaterialProperties(bar.model, true, false, it->texture,
                                         series->singleHighlightColor(), false);
                showItemLabel(series, bar.model->position(), bar.heightValue);
            } else {
                updateMaterialProperties(bar.model, false, true, it->texture,
                                         series->multiHighlightColor(), false);
            }
        }
    }
    updateSliceState();
}

// Copies the selected holders of the series' main table into two highlight tables, Item into one,
// Row and Column into the other, and marks the originals. With Item and Row set and a row of five
// bars, one copy goes to the first and four to the second.
void QQuickGraphsBarsPrivate::createBarItemHolders(QBar3DSeries *series, BarModel &bar)
{
    const QGraphsTheme::ColorStyle style = series->colorStyle();
    const bool useGradient = style != QGraphsTheme::ColorStyle::Uniform;
    const bool rangeGradient = style == QGraphsTheme::ColorStyle::RangeGradient;
    const bool visible = series->isVisible()
            && (series == selectedSeries || selectionMode.testFlag(SelectionFlag::MultiSeries));
    QQuick3DTexture *texture = seriesModels.value(series).texture;

    QList<BarItemHolder> selection;
    QList<BarItemHolder> multiSelection;
    bool mainChanged = false;
    const BarItemHolder *selectedHolder = nullptr;
    for (BarItemHolder &holder : bar.instancing->holders()) {
        const Kind kind = isSelected(holder.coordinate.x(), holder.coordinate.y(), series);
        if (kind == Kind::None)
            continue;
        // The loop only sets this mark and never clears it.
        holder.selectedBar = true;
        mainChanged = true;
        BarItemHolder copy = holder;
        // The copy is made after the original was marked, so the mark must come off again.
        // Colouring the copy leaves the original's own colour intact.
        copy.selectedBar = false;
        if (kind == Kind::Item) {
            copy.color = series->singleHighlightColor();
            selection.append(copy);
            // Points into the main table, not into the selection list, which may reallocate and is
            // moved away before the label is placed.
            selectedHolder = &holder;
        } else {
            copy.color = series->multiHighlightColor();
            multiSelection.append(copy);
        }
    }
    if (!selection.isEmpty()) {
        updateItemMaterial(bar.selectedModel, useGradient, rangeGradient, true);
        updateMaterialProperties(bar.selectedModel, true, false, texture, Qt::white, false);
    }
    if (!multiSelection.isEmpty()) {
        updateItemMaterial(bar.multiHighlightModel, useGradient, rangeGradient, true);
        updateMaterialProperties(bar.multiHighlightModel, false, true, texture, Qt::white, false);
    }
    // Emptiness has to be read before the lists are moved below. Empty lists are handed over too,
    // which clears the highlight of an earlier selection.
    bar.selectedModel->setVisible(visible && !selection.isEmpty());
    bar.multiHighlightModel->setVisible(visible && !multiSelection.isEmpty());
    bar.selectionInstancing->setDataArray(std::move(selection));
    bar.multiSelectionInstancing->setDataArray(std::move(multiSelection));
    if (mainChanged)
        bar.instancing->markDataDirty();
    if (selectedHolder && visible)
        showItemLabel(series, selectedHolder->position, selectedHolder->heightValue);
}

void QQuickGraphsBarsPrivate::showItemLabel(QBar3DSeries *series, const QVector3D &barPosition,
                                            float height)
{
    selectedBarPosition = barPosition;
    // The label stands 0.2 beyond the bar's position plus height, above for zero or more and below
    // for a negative height: position 1.5 and height 1.5 give 3.2, position -1 and height -1 give
    // -2.2.
    selectedBarPosition.setY(barPosition.y() + height + (height >= 0.0f ? 0.2f : -0.2f));
    if (itemLabel) {
        itemLabel->setProperty("labelText", series->itemLabel());
        itemLabel->setVisible(theme->labelsVisible() && series->isItemLabelVisible());
    }
    // The core places the label and keeps the place for when the camera
    // moves or the label resizes.
    q_func()->updateItemLabel(selectedBarPosition);
}

// Picking

bool QQuickGraphsBarsPrivate::pickInstance(QPointF point, InstanceHit &hit) const
{
    Q_Q(const QQuickGraphsBars);
    const QVector3D origin = q->mapTo3DScene(QVector3D(float(point.x()), float(point.y()), 0.0f));
    const QVector3D further =
            q->mapTo3DScene(QVector3D(float(point.x()), float(point.y()), 10.0f));
    // Two depths under the same point give the ray. Its unit length makes the distances scene
    // lengths, which doPicking() compares with those of other hits.
    const QVector3D direction = (further - origin).normalized();
    if (direction.isNull())
        return false;
    bool found = false;
    float nearest = std::numeric_limits<float>::max();
    for (auto it = seriesModels.cbegin(); it != seriesModels.cend(); ++it) {
        QBar3DSeries *series = it.key();
        if (!series->isVisible() || it->bars.isEmpty() || !it->bars.constFirst().instancing)
            continue;
        // The table the frame shows: its holders are where the bars stand.
        const QList<BarItemHolder> &holders = it->bars.constFirst().instancing->dataArray();
        for (const BarItemHolder &holder : holders) {
            // A bar of no height cannot be tapped.
            if (holder.heightValue == 0.0f)
                continue;
            // The vertical scale may be negative. A negative half would swap low and high, and the
            // parallel case in rayHitsBox() would then refuse a ray that runs through the bar.
            const QVector3D half(holder.scale.x(), std::abs(holder.scale.y()), holder.scale.z());
            float distance = 0.0f;
            // A turned bar is met in its own frame: the ray turns back.
            const QVector3D &turn = holder.eulerRotation;
            // A half turn about x maps the box onto itself, so such a bar needs no turning of the
            // ray.
            const bool upright = turn.y() == 0.0f && turn.z() == 0.0f
                    && (turn.x() == 0.0f || std::abs(turn.x()) == 180.0f);
            bool met = false;
            if (upright) {
                met = rayHitsBox(origin, direction, holder.position, half, distance);
            } else {
                // The conjugate of a unit quaternion undoes its rotation. The ray is taken
                // relative to the bar's centre, hence the box at the origin; rotation keeps
                // lengths, so the distance still compares with that of upright bars.
                const QQuaternion back = QQuaternion::fromEulerAngles(turn).conjugated();
                met = rayHitsBox(back.rotatedVector(origin - holder.position),
                                 back.rotatedVector(direction), QVector3D(), half, distance);
            }
            if (met && distance < nearest) {
                nearest = distance;
                hit.series = series;
                hit.coordinate = holder.coordinate;
                found = true;
            }
        }
    }
    hit.distance = nearest;
    // The hit belongs to the data as it is now, or to nothing.
    if (found && adjustSelectionPosition(hit.coordinate, hit.series) != hit.coordinate)
        found = false;
    return found;
}

void QQuickGraphsBarsPrivate::selectTapped(QPoint coordinate, QBar3DSeries *series)
{
    Q_Q(QQuickGraphsBars);
    q->setSelectedBar(coordinate, series, false);
    // In a slicing mode the tapped bar's row or column opens in the slice
    // view.
    if (q->checkSliceEnabled() && selectedSeries == series) {
        changes.graph |= QQuickGraphsItemChange::SliceToggle;
        q->emitNeedRender();
    }
}

bool QQuickGraphsBars::doPicking(QPointF point)
{
    Q_D(QQuickGraphsBars);
    if (!QQuickGraphsItem::doPicking(point))
        return false;
    // With selection switched off the tap leaves the present selection untouched.
    if (d->selectionMode == SelectionFlag::None)
        return true;
    const QList<QQuick3DPickResult> results = pickAll(float(point.x()), float(point.y()));
    QQuickGraphsBarsPrivate::InstanceHit instanceHit;
    bool haveInstance = d->instanced() && d->pickInstance(point, instanceHit);
    // The same starting point as the ray in pickInstance(), so that both distances are measured
    // from one place.
    const QVector3D origin = mapTo3DScene(QVector3D(float(point.x()), float(point.y()), 0.0f));

    for (const QQuick3DPickResult &result : results) {
        QQuick3DModel *hit = result.objectHit();
        if (!hit)
            continue;
        // A nearer instanced bar is what the tap meets first.
        if (haveInstance && instanceHit.distance < (result.scenePosition() - origin).length())
            break;
        if (hit == d->background || hit == d->backgroundBB || hit == d->floor)
            continue;
        const QString name = hit->objectName();
        if (name.contains(QLatin1String("BarModel"))) {
            if (d->instanced())
                continue; // the instances are found by the ray cast
            // The name only tells that a bar was hit; comparing the model pointers finds which bar
            // and which series.
            for (auto it = d->seriesModels.cbegin(); it != d->seriesModels.cend(); ++it) {
                for (const auto &bar : it->bars) {
                    if (bar.model == hit) {
                        d->selectTapped(bar.coordinate, it.key());
                        return true;
                    }
                }
            }
            continue;
        }
        if (name.contains(QLatin1String("ElementAxis"))) {
            QPoint position = QBar3DSeries::invalidSelectionPosition();
            QAbstract3DAxis *axis = selectedAxis();
            const int index = selectedLabelIndex();
            if (d->selectionMode.testFlag(SelectionFlag::Column) && axis == d->columnAxis()
                && index >= 0) {
                // The label index counts from the axis minimum: index 2 on an axis starting at 3
                // means column 5. The row of the present selection is kept, or row 0 taken when
                // there is none.
                position = QPoint(qMax(d->selectedBar.x(), 0), int(axis->min()) + index);
            } else if (d->selectionMode.testFlag(SelectionFlag::Row) && axis == d->rowAxis()
                       && index >= 0) {
                position = QPoint(int(axis->min()) + index, qMax(d->selectedBar.y(), 0));
            }
            for (QBar3DSeries *series : d->barSeries()) {
                if (series->isVisible())
                    setSelectedBar(position, series, false);
            }
            return true;
        }
    }
    // Reached when no bar model or axis label in front of the instanced bar took the tap.
    if (haveInstance) {
        d->selectTapped(instanceHit.coordinate, instanceHit.series);
        return true;
    }
    // Nothing but the box or the floor, or nothing at all, under the tap.
    clearSelection();
    return true;
}
