// Where the bars of a bars graph stand: the footprint and spacing of a bar,
// the rows and columns the axes cover, the box they fill, the heights of
// bar values above the floor, and the axis ranges fitted to the data.

#include "qquickgraphsbars.h"
#include "qquickgraphsbars_p.h"

#include <qabstract3daxis_p.h>
#include <qbardataproxy_p.h>
#include <qcategory3daxis_p.h>

#include <QtCore/qmath.h>

#include <algorithm>
#include <cmath>

namespace {

// The smallest distance between bars, in bar half-widths: spacing that
// would leave none (or less) keeps the bars apart by this much.
constexpr double MinimumSpacing = 0.01;

// Meant for divisors and scales: zero, negative, infinite and NaN values are all turned away.
bool usable(float value)
{
    return std::isfinite(value) && value > 0.0f;
}

} // namespace

// BarsLayout

void BarsLayout::updateSpecs()
{
    // The half-width of a bar is fixed at 1 and the depth follows from the ratio, so a ratio of 2
    // gives 0.5. The fallback to 1 keeps the division below from failing.
    const float ratio = usable(thicknessRatio) ? thicknessRatio : 1.0f;
    barThickness = QSizeF(1.0, 1.0 / double(ratio));
    const double width = spacing.width();
    const double height = spacing.height();
    // This is the distance from one bar's centre to the next, bar included. With ratio 2 and
    // spacing 1 x 1, the depth is 2 * 0.5 * 2 = 2 when relative and 2 * 0.5 + 2 * 1 = 3 when
    // absolute; the width is 4 in both cases.
    QSizeF computed;
    if (spacingRelative)
        computed = QSizeF(2.0 * (width + 1.0), 2.0 * barThickness.height() * (height + 1.0));
    else
        computed = QSizeF(2.0 + 2.0 * width, 2.0 * barThickness.height() + 2.0 * height);
    // The finite test is needed because std::max() returns its first argument when that is NaN. A
    // relative spacing of -1 gives 0 here, which is raised to 0.01.
    const auto atLeast = [](double value) {
        return std::isfinite(value) ? std::max(value, MinimumSpacing) : MinimumSpacing;
    };
    cachedSpacing = QSizeF(atLeast(computed.width()), atLeast(computed.height()));
    calculateScaling();
}

// Both ends of a range are included, so 0 to 4 is five rows, and a range turned round still counts
// as one. Returns true only if the number of rows or columns changed.
bool BarsLayout::updateRange(float rowMin, float rowMax, float columnMin, float columnMax)
{
    minRow = int(rowMin);
    maxRow = int(rowMax);
    minColumn = int(columnMin);
    maxColumn = int(columnMax);
    const int rows = std::max(maxRow - minRow + 1, 1);
    const int columns = std::max(maxColumn - minColumn + 1, 1);
    visibleRows = rows;
    visibleColumns = columns;
    // Moving the range from 0-4 to 5-9 ends here: the new minRow is already stored, but the scale
    // depends on the counts alone and stays valid.
    if (rows == cachedRows && columns == cachedColumns)
        return false;
    cachedRows = rows;
    cachedColumns = columns;
    // 2 * sqrt(min(c / r, r / c) * c * r), that is twice the smaller count.
    maxSceneSize = 2.0f * float(std::min(rows, columns));
    calculateScaling();
    return true;
}

// Fits the grid into the scene. With 5 columns, 3 rows and a spacing of 4 x 4, rowWidth is 10 and
// columnDepth 6, both half extents; maxSceneSize is 6 and the factor min(50 / 6, 30 / 6) = 5. The
// grid then reaches 2 to each side in x and 1.2 in z.
void BarsLayout::calculateScaling()
{
    // Before the axes have given rows and columns there is nothing to fit.
    if (cachedRows <= 0 || cachedColumns <= 0)
        return;
    const float sw = float(cachedSpacing.width());
    const float sh = float(cachedSpacing.height());
    rowWidth = sw * float(cachedColumns) * 0.5f;
    columnDepth = sh * float(cachedRows) * 0.5f;
    maxDimension = std::max(rowWidth, columnDepth);
    const float factor = std::min(float(cachedColumns) * maxDimension / maxSceneSize,
                                  float(cachedRows) * maxDimension / maxSceneSize);
    // An unusable factor leaves the earlier scales in place, which keeps the divisions below away
    // from zero.
    if (!usable(factor))
        return;
    scaleFactor = factor;
    xScaleFactor = rowWidth / scaleFactor;
    zScaleFactor = columnDepth / scaleFactor;
    // The scale of one bar before the series share it: a factor of 5 and a margin of 0.2 give 0.2
    // * 0.8 = 0.16.
    xScale = (1.0f / scaleFactor) * (1.0f - float(seriesMargin.width()));
    zScale = (float(barThickness.height()) / scaleFactor) * (1.0f - float(seriesMargin.height()));
}

// Finds where the floor lies in a box from -1 to 1. For a range of -10 to 30 and floor 0, 30 of 40
// units lie above it, a share of 0.75; backgroundAdjustment becomes 0.5 and the floor is drawn at
// its negative, y = -0.5.
void BarsLayout::calculateHeightAdjustment(float min, float max, float floorLevel,
                                           bool isReversed)
{
    reversed = isReversed;
    actualFloorLevel = std::max(min, std::min(max, floorLevel));
    // Negative means below the floor, not below zero: a range of 5 to 20 with the floor at 10
    // counts as well.
    hasNegativeValues = min < actualFloorLevel;
    float adjustment = 0.0f;
    if (max < actualFloorLevel) {
        heightNormalizer = std::abs(min) - std::abs(max);
        adjustment = std::abs(max) - std::abs(min);
    } else {
        heightNormalizer = max - min;
        adjustment = std::abs(max - actualFloorLevel);
    }
    // A floor at either end of the range counts too, so a range of 0 to 10 with floor 0 gives
    // true: the bars can stand on one side only.
    noZeroInRange = max <= actualFloorLevel || min >= actualFloorLevel;
    const float share = heightNormalizer != 0.0f ? adjustment / heightNormalizer : 0.0f;
    backgroundAdjustment = (std::clamp(share, 0.0f, 1.0f) - 0.5f) * 2.0f;
    if (reversed)
        backgroundAdjustment = -backgroundAdjustment;
}

float BarsLayout::barHeight(float position) const
{
    float p = position;
    if (!noZeroInRange) {
        p -= zeroPosition;
    } else if (hasNegativeValues) {
        p -= 1.0f;
        if (p > 0.0f)
            p = 0.0f;
    } else if (p < 0.0f) {
        p = 0.0f;
    }
    return reversed ? -p : p;
}

// Shares the width of one bar among the visible series and centres the group. Two series without
// margin get a step of 0.5 and start at -0.25; a margin of 0.2 draws the start in to -0.2. No
// visible series counts as one, so nothing is divided by zero.
void BarsSeriesLayout::update(int visibleSeries, bool uniform, float margin)
{
    const int n = std::max(visibleSeries, 1);
    step = 1.0f / float(n);
    scaleX = 1.0f / float(n);
    scaleZ = uniform ? 1.0f / float(n) : 1.0f;
    start = (step * (1.0f - margin)) * (float(n - 1) * -0.5f);
}

// The graph

void QQuickGraphsBars::calculateSceneScalingFactors()
{
    Q_D(QQuickGraphsBars);
    d->layout.calculateScaling();
    // Only width and depth come from the layout; the height stays 1, as bar heights are already
    // measured on the axis.
    const QVector3D scale(d->layout.xScaleFactor, 1.0f, d->layout.zScaleFactor);
    d->scale = scale;
    d->scaleWithBackground = scale;
    d->backgroundScaleMargin = QVector3D();
}

// Columns run from the left edge towards larger x, rows from the front edge towards smaller z.
// With spacing 4, rowWidth 10 and factor 5, column 0 is at (2 - 10) / 5 = -1.6. Labels on either
// axis are put at floor height.
QVector3D QQuickGraphsBars::calculateCategoryLabelPosition(QAbstract3DAxis *axis,
                                                           QVector3D labelPosition, int index)
{
    Q_D(QQuickGraphsBars);
    const BarsLayout &layout = d->layout;
    QVector3D position = labelPosition;
    if (axis == d->columnAxis()) {
        position.setX((float(layout.cachedSpacing.width()) * (float(index) + 0.5f)
                       - layout.rowWidth)
                      / layout.scaleFactor);
    } else if (axis == d->rowAxis()) {
        position.setZ((layout.columnDepth
                       - float(layout.cachedSpacing.height()) * (float(index) + 0.5f))
                      / layout.scaleFactor);
    }
    position.setY(-layout.backgroundAdjustment);
    return position;
}

// Lines have no half-cell offset: in a grid from -2 to 2 with five columns, index 0 gives -2 and
// index 5 gives 2. Another axis gets the floor height.
float QQuickGraphsBars::calculateCategoryGridLinePosition(QAbstract3DAxis *axis, int index)
{
    Q_D(QQuickGraphsBars);
    const BarsLayout &layout = d->layout;
    if (axis == d->rowAxis()) {
        return layout.zScaleFactor
                - float(layout.cachedSpacing.height()) / layout.scaleFactor * float(index);
    }
    if (axis == d->columnAxis()) {
        return float(layout.cachedSpacing.width()) / layout.scaleFactor * float(index)
                - layout.xScaleFactor;
    }
    return -layout.backgroundAdjustment;
}

void QQuickGraphsBars::updateAxisRange(float min, float max)
{
    Q_D(QQuickGraphsBars);
    QQuickGraphsItem::updateAxisRange(min, max);
    d->calculateHeightAdjustment();
}

// Reversing changes the sign of the bar heights, so the bars have to be placed again, not just the
// floor.
void QQuickGraphsBars::updateAxisReversed(bool enable)
{
    Q_D(QQuickGraphsBars);
    QQuickGraphsItem::updateAxisReversed(enable);
    d->calculateHeightAdjustment();
    markDataDirty();
}

// Passes the level as it was set, not the clamped one, so a floor held back by a narrow range
// returns to its level when the range widens.
void QQuickGraphsBarsPrivate::calculateHeightAdjustment()
{
    QValue3DAxis *axis = valueAxis();
    if (!axis)
        return;
    layout.calculateHeightAdjustment(axis->min(), axis->max(), floorLevel, axis->reversed());
}

void QQuickGraphsBarsPrivate::updateParameters()
{
    QCategory3DAxis *rows = rowAxis();
    QCategory3DAxis *columns = columnAxis();
    if (!rows || !columns)
        return;
    if (layout.updateRange(rows->min(), rows->max(), columns->min(), columns->max()))
        barsChanges |= BarsChange::SelectedBar;
    q_func()->calculateSceneScalingFactors();
    // Set even when the counts are the same, since a moved range shows other rows and columns.
    changes.graph |= Change::Grid;
    q_func()->markDataDirty();
}

// The automatic labels of the row (column) axis: the primary series' row
// (column) labels of the rows (columns) the axis range shows.
static QStringList labelsInRange(const QStringList &labels, const QAbstract3DAxis *axis)
{
    // An axis from 2 to 5 over four labels yields labels 2 and 3; a range wholly past the labels
    // yields none.
    const qsizetype first = std::max<qsizetype>(qsizetype(axis->min()), 0);
    const qsizetype last = qsizetype(axis->max());
    if (first >= labels.size() || last < first)
        return {};
    return labels.mid(first, std::min(last, labels.size() - 1) - first + 1);
}

// Without a primary series the automatic labels are cleared. The layout is brought up to date in
// either case.
void QQuickGraphsBarsPrivate::refreshRowLabels()
{
    QCategory3DAxis *axis = rowAxis();
    if (!axis)
        return;
    QCategory3DAxisPrivate::get(axis)->setDataLabels(
            primarySeries ? labelsInRange(primarySeries->rowLabels(), axis) : QStringList());
    updateParameters();
}

void QQuickGraphsBarsPrivate::refreshColumnLabels()
{
    QCategory3DAxis *axis = columnAxis();
    if (!axis)
        return;
    QCategory3DAxisPrivate::get(axis)->setDataLabels(
            primarySeries ? labelsInRange(primarySeries->columnLabels(), axis) : QStringList());
    updateParameters();
}

int QQuickGraphsBarsPrivate::visibleSeriesCount() const
{
    int count = 0;
    for (QBar3DSeries *series : barSeries())
        count += series->isVisible() ? 1 : 0;
    return count;
}

void QQuickGraphsBars::adjustAxisRanges()
{
    Q_D(QQuickGraphsBars);
    QCategory3DAxis *rowAxis = d->rowAxis();
    QCategory3DAxis *columnAxis = d->columnAxis();
    QValue3DAxis *valueAxis = d->valueAxis();
    const bool adjustRows = rowAxis && rowAxis->isAutoAdjustRange();
    const bool adjustColumns = columnAxis && columnAxis->isAutoAdjustRange();
    // The category axes are needed here because their ranges limit which values are searched.
    const bool adjustValues =
            rowAxis && columnAxis && valueAxis && valueAxis->isAutoAdjustRange();
    if (!adjustRows && !adjustColumns && !adjustValues)
        return;

    const QList<QBar3DSeries *> series = d->barSeries();
    if (adjustRows) {
        // Holds the last row index, not a count. It starts at 0, so a graph without data still
        // gets one row.
        qsizetype rows = 0;
        for (QBar3DSeries *s : series) {
            if (s->isVisible() && s->dataProxy())
                rows = std::max(rows, s->dataProxy()->rowCount() - 1);
        }
        QAbstract3DAxisPrivate::get(rowAxis)->setRange(0.0f, float(rows), true);
    }
    if (adjustColumns) {
        qsizetype columns = 0;
        for (QBar3DSeries *s : series) {
            if (!s->isVisible())
                continue;
            // Rows may differ in length; the longest one decides.
            for (const QBarDataRow &row : s->dataArray())
                columns = std::max(columns, row.size() - 1);
        }
        QAbstract3DAxisPrivate::get(columnAxis)->setRange(0.0f, float(columns), true);
    }
    if (adjustValues) {
        // Starting from 0 keeps zero in the range: values from 5 to 20 give 0 to 20, and -8 to -3
        // give -8 to 0.
        float min = 0.0f;
        float max = 0.0f;
        // Read only after the rows and columns have been fitted above, so the limits cover the
        // bars that will be shown.
        const qsizetype firstRow = qsizetype(rowAxis->min());
        const qsizetype lastRow = qsizetype(rowAxis->max());
        const qsizetype firstColumn = qsizetype(columnAxis->min());
        const qsizetype lastColumn = qsizetype(columnAxis->max());
        for (QBar3DSeries *s : series) {
            if (!s->isVisible() || !s->dataProxy())
                continue;
            const QPair<float, float> limits =
                    QBarDataProxyPrivate::get(s->dataProxy())
                            ->limitValues(firstRow, lastRow, firstColumn, lastColumn);
            min = std::min(min, limits.first);
            max = std::max(max, limits.second);
        }
        max = std::max(max, 0.0f);
        if (min > 0.0f)
            min = 0.0f;
        // With no data or only zeros the range would have no length.
        if (min == 0.0f && max == 0.0f)
            max = 1.0f;
        QAbstract3DAxisPrivate::get(valueAxis)->setRange(min, max, true);
    }
}
