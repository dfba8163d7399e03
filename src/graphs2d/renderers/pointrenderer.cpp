/*
 * Lays out line, spline and scatter series in pixels, paints them through scene graph nodes and
 * answers mouse and hover events on them. Each series has a SeriesRecord that carries its state
 * between these steps. polishSeries() turns changed points, mapping, style and selection into a
 * path and markers and raises dirty flags; updatePaintNode() later takes those flags and passes on
 * what they name to the nodes. The event handlers test the pointer against the same points and
 * mapping that the layout uses. Nodes of a forgotten series are set aside in m_retiredNodes until
 * the next paint step.
 */
#include "pointrenderer_p.h"

#include <plotrootnode_p.h>

#include <seriespalette_p.h>

#include <axisrenderer_p.h>
#include <linepath_p.h>
#include <linestroke_p.h>
#include <pointnodes_p.h>
#include <qgraphstheme.h>
#include <qgraphsview.h>
#include <qgraphsview_p.h>
#include <qsplineseries.h>
#include <qsplineseries_p.h>
#include <qxyseries.h>
#include <qxyseries_p.h>

#include <QtCore/qmath.h>
#include <QtCore/qmetaobject.h>
#include <QtGui/qevent.h>
#include <QtQml/private/qqmlcomponent_p.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlcontext.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuick/qsgnode.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

// What the paint step still has to pass on to the nodes of a record. All is the union of the five
// bits (1 + 2 + 4 + 8 + 16 = 31 = 0x1f), so a new flag has to be added to it as well.
enum class Dirty : quint32 {
    Path = 1 << 0,
    LineColor = 1 << 1,
    Markers = 1 << 2,
    MarkerSelection = 1 << 3,
    MarkerStyle = 1 << 4,
    All = 0x1f,
};
Q_DECLARE_FLAGS(DirtyFlags, Dirty)

// How the points of a series are marked.
enum class MarkerKind {
    None,
    // The default markers, all drawn in one node of the renderer.
    Default,
    // An item per point, made from the series' pointDelegate.
    Delegate,
};

// The properties a marker item may declare, in the order of Property.
constexpr const char *MarkerPropertyNames[] = {
    "pointSelected", "pointColor",  "pointBorderColor", "pointBorderWidth",
    "pointSelectedColor", "pointValueX", "pointValueY",
};
// Unscoped, so that a value can index MarkerPropertyNames and SeriesRecord::markerProperties
// directly. A new entry needs its name at the same place in that array and a larger PropertyCount.
enum Property { Selected, Color, BorderColor, BorderWidth, SelectedColor, ValueX, ValueY };
// Bounds both the name lookup in layoutMarkerItems() and the array of indices in the record.
constexpr int PropertyCount = 7;

// Larger markers are drawn at this size: a quad far beyond any screen only
// costs fragments.
constexpr qreal MaxMarkerSize = 4096;

} // namespace

Q_DECLARE_OPERATORS_FOR_FLAGS(DirtyFlags)

struct PointRenderer::SeriesRecord : SeriesRecordBase<QXYSeries>
{
    QAbstractSeries::SeriesType type = QAbstractSeries::SeriesType::Line;
    // The palette slot used by the last layout. It starts at -1, so the first real slot counts as
    // a style change and the colors get fetched.
    int colorIndex = -1;
    // Whether the series draws (it is visible and has points).
    bool shown = false;

    // What the marker lists below were built for. layoutMarkers() compares this and
    // markerComponent with the series and starts over when either differs.
    MarkerKind markerKind = MarkerKind::None;
    QPointer<QQmlComponent> markerComponent;
    // The component made something that is not an item: no more tries
    // until the component changes.
    bool markerFailed = false;
    // One item per point, at the index of the point. There are fewer items than points once the
    // component has failed, and an entry turns null when its item is destroyed elsewhere.
    QList<QPointer<QQuickItem>> markerItems;
    // Parallel to markerItems: where each item was last placed, for hit tests. The rectangle is
    // empty for a value the axes cannot place.
    QList<QRectF> markerRects;
    // Indices of the marker properties in the delegate's items, -1 where
    // they declare none.
    int markerProperties[PropertyCount] = {};
    // Cleared when the component changes, since another component may declare its properties at
    // other indices.
    bool markerPropertiesKnown = false;

    // Refreshed by polishSeries() on a style change, before the line and the markers are laid out
    // from it.
    SeriesPalette::XYColors colors;
    // The color the line node is to show, kept apart from colors so that a style change which
    // leaves it alone raises no LineColor.
    QColor lineColor;
    LineStyle lineStyle;
    LinePath path;
    // Whether the last layout drew animated points. The first layout after an animation still
    // replaces a path made from those, so it cannot rely on the change report either.
    bool pathAnimated = false;
    // The points a logarithmic axis can place, when it cannot place them
    // all, and whether the series has been warned about the others.
    QList<QPointF> mappablePoints;
    bool warnedUnmappable = false;
    // A spline's curve in pixels, with what it was flattened for.
    std::vector<QPointF> flattened;
    PlotMapping flattenedMapping;
    quint64 flattenedControls = 0;
    // Whether the points are sorted by x, as of a revision of the points.
    quint64 sortedRevision = ~quint64(0);
    // Lets hoverLine() narrow its search by bisection; valid while sortedRevision equals the
    // revision of the points.
    bool sorted = false;
    MarkerStyle markerStyle;
    // Default markers, one per point even for points outside the plot, so that an index means the
    // same here as in the series.
    std::vector<MarkerInstance> markers;
    // Indices whose selected state changed since the last paint step, which clears the list. An
    // index flipped twice in between is listed twice.
    std::vector<qsizetype> changedSelection;

    // Raised by the layout, consumed by the paint step.
    DirtyFlags dirty = Dirty::All;
    // Both nodes are created and dropped in the paint step. Outside of it they are just handed
    // over by retire() or asked for their state.
    LineNode *lineNode = nullptr;
    MarkerNode *markerNode = nullptr;
};

PointRenderer::PointRenderer(QQuickItem *parent)
    : SeriesRenderer(parent)
{
}

// Defined here because destroying the records needs the complete SeriesRecord, which the header
// cannot offer.
PointRenderer::~PointRenderer() = default;

PointRenderer::SeriesRecord *PointRenderer::findRecord(const QXYSeries *series) const
{
    return m_records.find(series);
}

// A new record has to take over the current reduction setting, since setReducesPaths() reaches
// just the records that exist when it is called.
PointRenderer::SeriesRecord &PointRenderer::createRecord(QXYSeries *series)
{
    SeriesRecord &record = m_records.ensure(series);
    record.type = series->type();
    record.path.setReduced(m_reducesPaths);
    return record;
}

// Scene graph nodes must not be deleted from the GUI thread, so they wait in m_retiredNodes for
// updatePaintNode(). The pointers are nulled at once, and the record can then be erased.
void PointRenderer::retire(SeriesRecord &record)
{
    m_retiredNodes.add(std::exchange(record.lineNode, nullptr));
    m_retiredNodes.add(std::exchange(record.markerNode, nullptr));
}

// The items and nodes have to be given up before erase() destroys the record that lists them. A
// press on the series is dropped too, so that no later move or release acts on it.
void PointRenderer::forgetSeries(QAbstractSeries *series)
{
    if (SeriesRecord *record = m_records.find(series)) {
        deleteMarkerItems(*record);
        retire(*record);
        m_records.erase(series);
    }
    if (m_press.key == series)
        m_press = Press();
    update();
}

// The setting is read in the paint step alone, so a repaint is enough and no layout has to run
// again.
void PointRenderer::setLeavesOutHiddenMarkers(bool leavesOut)
{
    if (m_leavesOutHiddenMarkers == leavesOut)
        return;
    m_leavesOutHiddenMarkers = leavesOut;
    update();
}

// Reports what the node drew, so the count is 0 until a paint step has made the node.
qsizetype PointRenderer::drawnMarkerCount(const QXYSeries *series) const
{
    const SeriesRecord *record = findRecord(series);
    return record && record->markerNode ? record->markerNode->drawnCount() : 0;
}

const LineNode *PointRenderer::lineNode(const QXYSeries *series) const
{
    const SeriesRecord *record = findRecord(series);
    return record ? record->lineNode : nullptr;
}

const MarkerNode *PointRenderer::markerNode(const QXYSeries *series) const
{
    const SeriesRecord *record = findRecord(series);
    return record ? record->markerNode : nullptr;
}

// Takes effect in the paint step, and there just for windows with a single sample per pixel; with
// more samples the line nodes are told Never.
void PointRenderer::setStrokesByColumn(LineNode::ByColumn when)
{
    if (m_strokesByColumn == when)
        return;
    m_strokesByColumn = when;
    update();
}

// Existing records are switched here; later ones pick up m_reducesPaths in createRecord().
void PointRenderer::setReducesPaths(bool reduces)
{
    m_reducesPaths = reduces;
    for (const std::unique_ptr<SeriesRecord> &record : m_records)
        record->path.setReduced(reduces);
}

PlotMapping PointRenderer::currentMapping() const
{
    return layout().mapping;
}

// Returns the series' own points, or during an animation a copy in m_scratch. That copy is shared
// by all records: the next call for an animated series overwrites it, so use the reference before
// asking for another series.
const QList<QPointF> &PointRenderer::drawnPoints(const SeriesRecord &record) const
{
    const QXYSeriesPrivate *d = QXYSeriesPrivate::get(record.series);
    if (!d->hasAnimatedPoints())
        return d->points;
    d->drawnPoints(m_scratch);
    return m_scratch;
}

// Brings the record of one series up to date and returns the changes still to be dealt with: those
// passed in when no layout is possible yet, none once the series is laid out, hidden or empty. The
// markers come before the line, and both just raise dirty flags for the paint step.
Plotara::SeriesChanges PointRenderer::polishSeries(QAbstractSeries *abstractSeries,
                                                  const SeriesPolish &polish)
{
    using Plotara::SeriesChange;
    auto *series = qobject_cast<QXYSeries *>(abstractSeries);
    QGraphsView *view = graph();
    if (!series || !view || !view->theme())
        return polish.changes;
    QXYSeriesPrivate *d = QXYSeriesPrivate::get(series);
    SeriesRecord *record = findRecord(series);
    // An emptied series draws nothing; one that never had points gets no
    // record yet.
    if (d->drawnPointCount() == 0) {
        // Without a record nothing was ever drawn, so there is nothing to hide.
        if (record)
            hideDrawing(*record);
        // The report can be dropped: the series counts as not shown now, and its next layout reads
        // the selected points afresh.
        d->takeSelectionChanges();
        return {};
    }
    // Laid out once the renderer has a size.
    if (width() <= 0 || height() <= 0)
        return polish.changes;
    // From here on the series is laid out (or hidden, which drops its path):
    // what changed since the last layout is taken along.
    const QXYSeriesPrivate::PointChanges changes = d->takePointChanges();
    const QXYSeriesPrivate::SelectionChanges selection = d->takeSelectionChanges();
    if (!record)
        record = &createRecord(series);
    Plotara::SeriesChanges what = polish.changes;
    // The slot can change without a change of the series itself, so it is compared here and turned
    // into a style change.
    if (std::exchange(record->colorIndex, polish.colorSlot) != polish.colorSlot)
        what |= SeriesChange::Style;
    if (!series->isVisible()) {
        hideDrawing(*record);
        return {};
    }
    // A series shown again is laid out whole.
    if (!std::exchange(record->shown, true))
        what = SeriesChange::All;

    // A reference into the current layout, used for markers and line alike so that both land on
    // the same pixels.
    const PlotMapping &mapping = layout().mapping;
    if (what & SeriesChange::Style)
        record->colors = SeriesPalette::xyColors(series, view->theme(), record->colorIndex);
    // May refer to m_scratch, so nothing below may call drawnPoints() again; the layout methods
    // get the points as an argument instead.
    const QList<QPointF> &points = drawnPoints(*record);
    // Points that stay where they were keep their markers: a new look or
    // a new selection rewrites only what it changes.
    if (what & (SeriesChange::Points | SeriesChange::Mapping | SeriesChange::Shape))
        layoutMarkers(*record, points, mapping, what);
    else
        restyleMarkers(*record, what, selection);
    if (record->type != QAbstractSeries::SeriesType::Scatter) {
        // A logarithmic axis has no place for values at or below zero: the
        // line runs through the points it can place.
        // (A spline's curves are cut where they leave what the axis shows.)
        const bool line = record->type == QAbstractSeries::SeriesType::Line;
        // With the points (1, 5), (2, 0), (3, 4) and a logarithmic y axis, the path gets (1, 5)
        // and (3, 4) and joins them directly. The scan is skipped on linear axes.
        if (line && mapping.hasLog()
            && !std::all_of(points.cbegin(), points.cend(),
                            [&](QPointF p) { return mapping.canMap(p); })) {
            QList<QPointF> &mappable = record->mappablePoints;
            mappable.clear();
            std::copy_if(points.cbegin(), points.cend(), std::back_inserter(mappable),
                         [&](QPointF p) { return mapping.canMap(p); });
            warnUnmappable(series, record->warnedUnmappable);
            // The change report counts positions in the series' full list, which do not fit the
            // filtered one, so an empty report goes along.
            layoutLine(*record, mappable, mapping, {});
        } else {
            layoutLine(*record, points, mapping, changes);
        }
    }
    // Markers of such points are left out where they are laid out.
    if (mapping.hasLog() && !record->warnedUnmappable
        && !std::all_of(points.cbegin(), points.cend(),
                        [&](QPointF p) { return mapping.canMap(p); })) {
        warnUnmappable(series, record->warnedUnmappable);
    }
    update();
    return {};
}

// Empties the drawing but keeps the record and the marker items, which are reused when the series
// returns. Clearing shown makes the next polish of a visible series treat everything as changed. A
// second call does nothing.
void PointRenderer::hideDrawing(SeriesRecord &record)
{
    if (!record.shown)
        return;
    record.shown = false;
    record.path.clear();
    record.flattened.clear();
    record.markers.clear();
    for (const QPointer<QQuickItem> &item : std::as_const(record.markerItems)) {
        if (item)
            item->setVisible(false);
    }
    record.dirty |= Dirty::Path | Dirty::Markers;
    update();
}

// Tells ahead of the layout whether it would rebuild the path of a line in parallel. It peeks at
// the pending point changes without taking them, so polishSeries() still finds them.
bool PointRenderer::layoutReducesInParallel(const QAbstractSeries *series, bool mappingMayMove)
{
    const auto *line = qobject_cast<const QXYSeries *>(series);
    if (!line || series->type() != QAbstractSeries::SeriesType::Line)
        return false;
    const auto *d = QXYSeriesPrivate::get(line);
    if (!LinePath::rebuildsInParallel(d->points.size()))
        return false;
    // Points kept at the front let the path be updated where the mapping
    // stays.
    return mappingMayMove
            || (d->changes.testFlag(Plotara::SeriesChange::Points)
                && d->pendingPointChanges().unchangedPrefix == 0);
}

// Does the least work that brings the path up to date: nothing if points, mapping and width are
// the same, an update where the front of the points was kept, else a rebuild. Splines have no
// partial update and are flattened again. The points passed in may be a filtered or animated copy,
// in which case the change report must not be relied on.
void PointRenderer::layoutLine(SeriesRecord &record, const QList<QPointF> &points,
                               const PlotMapping &mapping,
                               const QXYSeriesPrivate::PointChanges &changes)
{
    const QXYSeriesPrivate *d = QXYSeriesPrivate::get(record.series);
    const QXYSeriesStroke *stroke = d->stroke();
    // A cap style the stroke does not know (a spline keeps any value) leaves
    // the one drawn so far.
    const Qt::PenCapStyle cap = stroke->capStyle;
    const bool knownCap = cap == Qt::FlatCap || cap == Qt::SquareCap || cap == Qt::RoundCap;
    const LineStyle style = LineStyle::of(stroke->width, knownCap ? cap : record.lineStyle.cap);
    // Grows with the line width, so a wider stroke can make an existing path unfit; matches() is
    // therefore asked about the guard as well as the mapping.
    const float guard = LinePath::guardOf(style.halfWidth);
    if (record.lineColor != record.colors.color) {
        record.lineColor = record.colors.color;
        record.dirty |= Dirty::LineColor;
    }
    // Has to be compared before the new style overwrites the old one in the next line.
    const bool restyled = !(record.lineStyle == style);
    record.lineStyle = style;
    // Animated points are drawn from a copy of the points, which the
    // change report does not describe.
    const bool animated = d->hasAnimatedPoints() || record.pathAnimated;
    // Set after animated has read the old value; the other way round, the layout that follows an
    // animation would be missed.
    record.pathAnimated = d->hasAnimatedPoints();
    // True when the report covers the whole list. With 1000 points and one appended, the prefix is
    // 1000 but the size 1001, so the points do not count as kept.
    const bool pointsKept = !animated && changes.removedFromFront == 0
            && changes.unchangedPrefix == points.size();

    if (record.type == QAbstractSeries::SeriesType::Spline) {
        // The cast relies on record.type, which createRecord() took from the series.
        auto *spline = static_cast<QSplineSeries *>(record.series.data());
        const QList<QPointF> &controls = spline->getControlPoints();
        const quint64 revision = QSplineSeriesPrivate::get(spline)->controlPointsRevision;
        // The control points can change while the points stay, hence their own revision. An empty
        // curve is flattened again as well, which covers a spline that hideDrawing() has cleared.
        if (pointsKept && !restyled && record.flattenedMapping == mapping
            && record.flattenedControls == revision && !record.flattened.empty()) {
            return;
        }
        flattenSpline(points, controls, mapping, guard, record.flattened);
        // Curves through values a logarithmic axis cannot place are left
        // out; chords join what is left.
        if (mapping.hasLog()) {
            std::vector<QPointF> &pixels = record.flattened;
            pixels.erase(std::remove_if(pixels.begin(), pixels.end(),
                                        [](QPointF p) {
                                            return !std::isfinite(p.x()) || !std::isfinite(p.y());
                                        }),
                         pixels.end());
        }
        // Remembers what the curve was made for, so that the next layout can tell whether to keep
        // it.
        record.flattenedMapping = mapping;
        record.flattenedControls = revision;
        record.path.rebuildFromPixels(record.flattened, mapping.plot, guard);
        record.dirty |= Dirty::Path;
        return;
    }

    if (record.path.matches(mapping, guard)) {
        if (pointsKept) {
            // The path itself still fits, but the node gets the line style together with the path,
            // so Path has to be raised for a new width or cap.
            if (restyled)
                record.dirty |= Dirty::Path;
            return;
        }
        // update() may decline, in which case the code falls through to the full rebuild below.
        if (!animated
            && record.path.update(points.constData(), points.size(), changes.removedFromFront,
                                  changes.unchangedPrefix)) {
            record.dirty |= Dirty::Path;
            return;
        }
    }
    record.path.rebuild(points.constData(), points.size(), mapping, guard);
    record.dirty |= Dirty::Path;
}

// Chooses how the points are marked and lays the markers out. A pointDelegate takes precedence
// over the built-in marker, and a series whose marker does not draw for its type gets none.
void PointRenderer::layoutMarkers(SeriesRecord &record, const QList<QPointF> &points,
                                  const PlotMapping &mapping, Plotara::SeriesChanges what)
{
    QQmlComponent *delegate = record.series->pointDelegate();
    const QXYSeriesMarker &marker = QXYSeriesPrivate::get(record.series)->marker;
    const MarkerKind kind = delegate ? MarkerKind::Delegate
            : marker.drawsFor(record.type) ? MarkerKind::Default
                                           : MarkerKind::None;
    // Nothing of the old markers fits another kind or component, so the items go, the property
    // indices are looked up anew and a component that failed gets no say over its successor.
    if (kind != record.markerKind || delegate != record.markerComponent) {
        deleteMarkerItems(record);
        record.markerKind = kind;
        record.markerComponent = delegate;
        record.markerFailed = false;
        record.markerPropertiesKnown = false;
        record.markers.clear();
        record.dirty |= Dirty::Markers;
        // The caller's changes describe the old markers; new ones need everything.
        what = Plotara::SeriesChange::All;
    }
    switch (kind) {
    case MarkerKind::Default:
        layoutDefaultMarkers(record, points, mapping);
        break;
    case MarkerKind::Delegate:
        layoutMarkerItems(record, points, mapping, what);
        break;
    case MarkerKind::None:
        break;
    }
}

// The cheap counterpart of layoutMarkers(), for changes that leave points, mapping and shape
// alone. It moves no marker: default markers get a new style or selection flags, items just the
// properties concerned.
void PointRenderer::restyleMarkers(SeriesRecord &record, Plotara::SeriesChanges what,
                                   const QXYSeriesPrivate::SelectionChanges &selection)
{
    using Plotara::SeriesChange;
    switch (record.markerKind) {
    case MarkerKind::Default:
        if (what & SeriesChange::Style)
            restyleDefaultMarkers(record);
        if (what & SeriesChange::Selection)
            reselectDefaultMarkers(record, selection);
        break;
    case MarkerKind::Delegate: {
        MarkerFields fields;
        if (what & SeriesChange::Style)
            fields |= MarkerField::Colors;
        if (what & SeriesChange::Selection) {
            // The listed points alone take their new state.
            if (!selection.all && fields == MarkerFields()) {
                // Selecting one point among thousands writes to one item this way. When the colors
                // change too, each item is visited anyway and the selection goes along in the loop
                // below.
                for (qsizetype i : selection.indexes)
                    writeMarkerItem(record, i, MarkerField::Selected);
                break;
            }
            fields |= MarkerField::Selected;
        }
        // Neither Values nor Position is among the fields here, so the value and pixel left at
        // their defaults are not read.
        for (qsizetype i = 0; i < record.markerItems.size(); ++i)
            writeMarkerItem(record, i, fields);
        break;
    }
    case MarkerKind::None:
        break;
    }
}

// Brings the selected flags in line with the series and notes the indices that really changed, so
// the paint step can rewrite those markers alone. Indices beyond the markers are skipped.
void PointRenderer::reselectDefaultMarkers(SeriesRecord &record,
                                           const QXYSeriesPrivate::SelectionChanges &selection)
{
    const QXYSeriesPrivate *d = QXYSeriesPrivate::get(record.series);
    std::vector<MarkerInstance> &markers = record.markers;
    const auto reselect = [&](qsizetype i) {
        if (i < 0 || i >= qsizetype(markers.size()))
            return;
        MarkerInstance &marker = markers[size_t(i)];
        const bool selected = d->selectedPoints.contains(i);
        if (marker.selected == selected)
            return;
        marker.selected = selected;
        record.changedSelection.push_back(i);
    };
    if (selection.all) {
        for (qsizetype i = 0; i < qsizetype(markers.size()); ++i)
            reselect(i);
    } else {
        for (qsizetype i : selection.indexes)
            reselect(i);
    }
    // The list may also hold indices from an earlier call that has not been painted yet; they
    // raise the flag again, which does no harm.
    if (!record.changedSelection.empty())
        record.dirty |= Dirty::MarkerSelection;
}

// Works out one style shared by all default markers of the series and raises MarkerStyle just when
// it differs from the last one. The places of the markers are not touched.
void PointRenderer::restyleDefaultMarkers(SeriesRecord &record)
{
    const SeriesPalette::XYColors &colors = record.colors;
    const QXYSeriesMarker &marker = QXYSeriesPrivate::get(record.series)->marker;
    // A fully transparent border color stands for none set, and the palette's border is used.
    const QColor borderColor = marker.borderColor.alpha() != 0 ? marker.borderColor : colors.border;
    // A negative width means the palette's; 0 is kept as 0. So -1 gives colors.borderWidth, while
    // 0 asks for a border without width.
    const qreal borderWidth = marker.borderWidth < 0 ? colors.borderWidth : marker.borderWidth;
    const MarkerStyle style = MarkerStyle::of(colors.color, colors.selected, borderColor,
                                              borderWidth, qMin(marker.size, MaxMarkerSize),
                                              markerShapeKindOf(marker.drawnShape()));
    if (style != record.markerStyle) {
        record.markerStyle = style;
        record.dirty |= Dirty::MarkerStyle;
    }
}

// Places a marker for each point and finds out on the way how much has to be passed to the node:
// all markers if one moved or their number changed, the selection alone if just flags differ, or
// nothing.
void PointRenderer::layoutDefaultMarkers(SeriesRecord &record, const QList<QPointF> &points,
                                         const PlotMapping &mapping)
{
    // Has to come first, since the places computed below depend on the size in markerStyle.
    restyleDefaultMarkers(record);

    const QXYSeriesPrivate *d = QXYSeriesPrivate::get(record.series);
    const bool anySelected = !d->selectedPoints.isEmpty();
    const qsizetype count = points.size();
    std::vector<MarkerInstance> &markers = record.markers;
    // After a resize the old and new entries no longer describe the same points, so everything
    // counts as moved.
    bool moved = qsizetype(markers.size()) != count;
    if (moved)
        markers.resize(size_t(count));
    const qreal Half = qreal(record.markerStyle.size) / 2;
    // Markers of points outside the plot area (zoomed or panned away, or
    // with no place on a logarithmic axis) are left out; their place is
    // infinite, which compares equal from one layout to the next.
    const QRectF shown = mapping.plot.adjusted(-0.5, -0.5, 0.5, 0.5);
    // NaN would not do here: it differs from itself, and each layout would then report a move.
    constexpr float Outside = std::numeric_limits<float>::infinity();
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF p = points.at(i);
        const double px = mapping.mapX(p.x());
        const double py = mapping.mapY(p.y());
        // The centre decides, with half a pixel to spare: if the plot starts at x = 50, a centre
        // at 49.6 is kept and one at 49.4 is left out. A NaN from the mapping fails the
        // comparisons and ends up outside too.
        const bool inside = px >= shown.left() && px <= shown.right() && py >= shown.top()
                && py <= shown.bottom();
        // The stored place is the top left corner: a marker of size 10 centred on x = 100 gets 95.
        const MarkerInstance placed{ inside ? float(px - Half) : Outside,
                                     inside ? float(py - Half) : Outside,
                                     anySelected && d->selectedPoints.contains(i) };
        MarkerInstance &marker = markers[size_t(i)];
        // Once a marker has moved, all are passed on anyway and the comparison stops. Indices
        // noted before that are not needed then, as Markers takes precedence over MarkerSelection
        // in the paint step.
        if (!moved) {
            if (marker.x != placed.x || marker.y != placed.y)
                moved = true;
            else if (marker.selected != placed.selected)
                record.changedSelection.push_back(i);
        }
        marker = placed;
    }
    if (moved)
        record.dirty |= Dirty::Markers;
    else if (!record.changedSelection.empty())
        record.dirty |= Dirty::MarkerSelection;
}

namespace {

// Makes one item from the delegate, or returns null if that fails or the result is no item.
// Creation is split in two, so the item already has its parent when the component completes it.
QQuickItem *createMarkerItem(QQmlComponent *component, QQuickItem *parent)
{
    // The context in which the component was declared lets the delegate see the ids and properties
    // around it; the engine's root context is the fallback.
    QQmlContext *context = component->creationContext();
    if (!context) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        QQmlEngine *engine = component->engine();
#else
        QQmlEngine *engine = QQmlComponentPrivate::get(component)->engine;
#endif
        context = engine ? engine->rootContext() : nullptr;
    }
    if (!context)
        return nullptr;
    QObject *object = component->beginCreate(context);
    if (!object)
        return nullptr;
    auto *item = qobject_cast<QQuickItem *>(object);
    if (item) {
        // The visual parent puts the item into the scene, the QObject parent owns it. Both are
        // needed.
        item->setParentItem(parent);
        item->setParent(parent);
    }
    // Has to follow beginCreate() even if the object turned out to be no item, so the object is
    // deleted after this call and not before.
    component->completeCreate();
    // What is not an item cannot mark a point.
    if (!item)
        delete object;
    return item;
}

} // namespace

// Keeps one item per point, reusing those that exist. Surplus items are removed from the end and
// missing ones appended, then each gets the properties it needs. If the component fails, the
// points left over have no item.
void PointRenderer::layoutMarkerItems(SeriesRecord &record, const QList<QPointF> &points,
                                      const PlotMapping &mapping, Plotara::SeriesChanges what)
{
    const qsizetype count = points.size();
    QList<QPointer<QQuickItem>> &items = record.markerItems;
    // Items below this index existed before. With 3 items and 5 points it is 3: items 0 to 2 get
    // the changed fields, items 3 and 4 get all of them.
    const qsizetype made = qMin(items.size(), count);
    // Hidden at once, because deleteLater() leaves them in the scene until the event loop runs.
    while (items.size() > count) {
        if (QQuickItem *item = items.takeLast()) {
            item->setVisible(false);
            item->deleteLater();
        }
    }
    while (items.size() < count && !record.markerFailed) {
        QQuickItem *item = createMarkerItem(record.markerComponent, this);
        if (!item) {
            record.markerFailed = true;
            break;
        }
        items.append(item);
    }
    // Looked up by name once for the component, since doing it for each write to each item would
    // be costly.
    if (!record.markerPropertiesKnown && !items.isEmpty() && items.first()) {
        // All items of one component declare the same properties.
        const QMetaObject *meta = items.first()->metaObject();
        for (int i = 0; i < PropertyCount; ++i)
            record.markerProperties[i] = meta->indexOfProperty(MarkerPropertyNames[i]);
        record.markerPropertiesKnown = true;
    }

    // Items made now take everything; the others what changed.
    MarkerFields fields = MarkerField::Values | MarkerField::Position;
    if (what & (Plotara::SeriesChange::Style | Plotara::SeriesChange::Shape))
        fields |= MarkerField::Colors;
    if (what & (Plotara::SeriesChange::Selection | Plotara::SeriesChange::Shape
                | Plotara::SeriesChange::Points))
        fields |= MarkerField::Selected;
    // writeMarkerItem() assigns to markerRects by index, so the list must have its full length
    // before the loop.
    record.markerRects.resize(items.size());
    // Runs over the items and not the points, of which there may be more after a failure.
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QPointF value = points.at(i);
        writeMarkerItem(record, i, i < made ? fields : MarkerFields(MarkerField::All), value,
                        mapping.map(value));
    }
}

// Writes the named groups of properties to the item of point i. The value matters for Values and
// the pixel for Position; other calls may leave them out. An index without a living item is
// ignored.
void PointRenderer::writeMarkerItem(SeriesRecord &record, qsizetype i, MarkerFields fields,
                                    QPointF value, QPointF pixel)
{
    QQuickItem *item = record.markerItems.value(i);
    if (!item)
        return;
    // Delegates need not declare these properties: one that was not found has index -1 and is
    // passed over.
    const auto set = [&](Property property, const QVariant &v) {
        const int index = record.markerProperties[property];
        if (index >= 0)
            item->metaObject()->property(index).write(item, v);
    };
    if (fields & MarkerField::Selected)
        set(Selected, QXYSeriesPrivate::get(record.series)->selectedPoints.contains(i));
    if (fields & MarkerField::Colors) {
        const SeriesPalette::XYColors &colors = record.colors;
        set(Color, colors.color);
        set(BorderColor, colors.border);
        set(BorderWidth, colors.borderWidth);
        set(SelectedColor, colors.selected);
    }
    if (fields & MarkerField::Values) {
        set(ValueX, value.x());
        set(ValueY, value.y());
    }
    if (fields & MarkerField::Position) {
        // A value that the axes cannot place (at or below zero on a
        // logarithmic axis) has no marker.
        if (!std::isfinite(pixel.x()) || !std::isfinite(pixel.y())) {
            // The empty rectangle keeps the hidden item from being hit. A later layout that can
            // place the value shows the item again.
            item->setVisible(false);
            record.markerRects[i] = QRectF();
            return;
        }
        // Centres the item: at 10 by 20 on the pixel (100, 50) it goes to (95, 40). This comes
        // after the other properties, since bindings in the delegate may make its size depend on
        // them.
        item->setPosition(QPointF(pixel.x() - item->width() / 2, pixel.y() - item->height() / 2));
        item->setVisible(true);
        record.markerRects[i] = QRectF(item->position(), item->size());
    }
}

// Hides the items at once and leaves their deletion to the event loop. The rectangles go with
// them, as the two lists share their indices.
void PointRenderer::deleteMarkerItems(SeriesRecord &record)
{
    for (const QPointer<QQuickItem> &item : std::as_const(record.markerItems)) {
        if (item) {
            item->setVisible(false);
            item->deleteLater();
        }
    }
    record.markerItems.clear();
    record.markerRects.clear();
}

bool PointRenderer::hasRecord(const QXYSeries *series) const
{
    return findRecord(series) != nullptr;
}

int PointRenderer::colorIndex(const QXYSeries *series) const
{
    const SeriesRecord *record = findRecord(series);
    return record ? record->colorIndex : -1;
}

// Entries can be null where an item was destroyed elsewhere.
QList<QQuickItem *> PointRenderer::markerItems(const QXYSeries *series) const
{
    QList<QQuickItem *> items;
    if (const SeriesRecord *record = findRecord(series)) {
        for (const QPointer<QQuickItem> &item : record->markerItems)
            items.append(item);
    }
    return items;
}

// Lists the rectangles that presses and hovers are tested against, computed by the same helper, in
// the order of the points.
QList<QRectF> PointRenderer::hitRects(const QXYSeries *series) const
{
    QList<QRectF> rects;
    const SeriesRecord *record = findRecord(series);
    if (!record || !record->series)
        return rects;
    forEachHitRect(*record, currentMapping(), drawnPoints(*record),
                   [&rects](qsizetype, const QRectF &rect) { rects.append(rect); });
    return rects;
}

// Points into the record, so the result must not be kept beyond forgetSeries().
const LinePath *PointRenderer::linePath(const QXYSeries *series) const
{
    const SeriesRecord *record = findRecord(series);
    return record ? &record->path : nullptr;
}

// Calls hit with the index and the pixel rectangle of each point, in ascending order. Presses,
// releases and scatter hovers share it, so they agree on where a point can be hit.
template <typename Hit>
void PointRenderer::forEachHitRect(const SeriesRecord &record, const PlotMapping &mapping,
                                   const QList<QPointF> &points, Hit hit) const
{
    // At least the default marker's square, around a larger built-in
    // marker its own.
    qreal side = MarkerSize;
    // Without markers the line itself is the target, so a stroke wider than MarkerSize widens the
    // squares to its own width.
    if (const QXYSeriesStroke *stroke = QXYSeriesPrivate::get(record.series)->stroke();
        stroke && record.markerKind == MarkerKind::None) {
        side = qMax(MarkerSize, stroke->width);
    } else if (record.markerKind == MarkerKind::Default) {
        side = qMax(MarkerSize, qreal(record.markerStyle.size));
    }
    const bool items = record.markerKind == MarkerKind::Delegate;
    for (qsizetype i = 0; i < points.size(); ++i) {
        // A point whose item is missing or was destroyed falls through to the square below and can
        // still be hit.
        if (items && i < record.markerRects.size() && record.markerItems.value(i)) {
            hit(i, record.markerRects.at(i));
            continue;
        }
        const QPointF p = mapping.map(points.at(i));
        hit(i, QRectF(p.x() - side / 2, p.y() - side / 2, side, side));
    }
}

// Remembers the point under the pointer in m_press for the move and release handlers. The search
// does not stop at the first hit, so among overlapping series the later record wins.
bool PointRenderer::handleMousePress(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    const PlotMapping mapping = currentMapping();
    bool hit = false;
    for (const std::unique_ptr<SeriesRecord> &record : m_records) {
        QXYSeries *series = record->series;
        if (!series || !record->shown || (!series->isSelectable() && !series->isDraggable()))
            continue;
        // The last rectangle that contains the press wins.
        forEachHitRect(*record, mapping, drawnPoints(*record),
                       [&](qsizetype index, const QRectF &rect) {
                           if (!rect.contains(position))
                               return;
                           // Keeps the point's value from the series besides its index; the later
                           // handlers compare it to notice that the point was edited or the index
                           // now means another one. The press starts as not dragged.
                           m_press = { series, series, index, series->at(index), position, true,
                                       false };
                           hit = true;
                       });
    }
    return hit;
}

// Drags the pressed point. Each move is measured from the previous one: the distance is added to
// the last value, then position and value in m_press advance. Returns whether the point was moved.
bool PointRenderer::handleMouseMove(QMouseEvent *event)
{
    QXYSeries *series = m_press.series;
    if (!m_press.pressed || !series || !series->isDraggable())
        return false;
    // The point must still be the one pressed: an edit meanwhile ends the drag.
    if (m_press.index >= series->count() || series->at(m_press.index) != m_press.value) {
        m_press = Press();
        return false;
    }
    const PlotMapping mapping = currentMapping();
    const qreal plotWidth = mapping.plot.width();
    const qreal plotHeight = mapping.plot.height();
    if (!(plotWidth > 0) || !(plotHeight > 0))
        return false;
    const QPoint position = event->position().toPoint();
    // A move within the pressed pixel moves nothing.
    if (position == m_press.position)
        return false;
    // The distances are fractions of the plot. The one for y is subtracted the other way round,
    // because pixels count downwards and values upwards.
    const float dx = float(position.x() - m_press.position.x()) / float(plotWidth);
    const float dy = float(m_press.position.y() - position.y()) / float(plotHeight);
    // kx and ky turn a fraction back into values: 40 pixels to the right in a plot 400 wide give
    // dx = 0.1, and with kx = 0.1 the value grows by 1.
    QPointF moved(m_press.value.x() + dx / mapping.kx, m_press.value.y() + dy / mapping.ky);
    // On a logarithmic axis the point follows the pointer in pixels.
    if (mapping.hasLog()) {
        // Adding a fixed value per pixel would be wrong on such an axis. With 100 pixels to a
        // decade, a drag over 100 pixels takes 10 to 100. An axis that is linear keeps the result
        // from above.
        const QPointF pixel = mapping.map(m_press.value) + QPointF(position - m_press.position);
        const QPointF unmapped = mapping.unmap(pixel);
        moved = QPointF(mapping.logX ? unmapped.x() : moved.x(),
                        mapping.logY ? unmapped.y() : moved.y());
        // Leaves m_press as it was, so the next move is measured from the last place that worked.
        if (!QAbstractSeriesPrivate::isFinite(moved.x(), moved.y()))
            return false;
    }
    // The press has to carry the new value, or the next move would find it different from the
    // series and end the drag. It is set before replace(), so it is already right when the series
    // changes.
    m_press.position = position;
    m_press.dragged = true;
    m_press.value = moved;
    series->replace(m_press.index, moved);
    return true;
}

// Toggles the selection of the pressed point if the pointer was released on it without a drag.
// Returns whether it did so.
bool PointRenderer::handleMouseRelease(QMouseEvent *event)
{
    // Ends the press first, whichever way the method returns, so no stale press is left behind.
    const Press press = std::exchange(m_press, Press());
    QXYSeries *series = press.series;
    if (press.dragged || !press.pressed || !series || !series->isSelectable())
        return false;
    SeriesRecord *record = findRecord(series);
    if (!record || press.index >= series->count() || series->at(press.index) != press.value)
        return false;
    // The rectangle is computed anew with the current mapping, so the point counts where it is now
    // and not where it was pressed.
    const QPoint position = event->position().toPoint();
    bool inside = false;
    forEachHitRect(*record, currentMapping(), drawnPoints(*record),
                   [&](qsizetype index, const QRectF &rect) {
                       if (index == press.index)
                           inside = rect.contains(position);
                   });
    if (!inside)
        return false;
    series->setPointSelected(press.index, !series->isPointSelected(press.index));
    return true;
}

// Reports a hit for each point under the pointer, so overlapping markers give several. A miss is
// noted just when there was none.
void PointRenderer::hoverScatter(SeriesRecord &record, QPointF position,
                                 const PlotMapping &mapping, HoverSignals &hovers) const
{
    const QPoint rounded = position.toPoint();
    const QList<QPointF> &points = drawnPoints(record);
    bool hit = false;
    forEachHitRect(record, mapping, points, [&](qsizetype index, const QRectF &rect) {
        if (!rect.contains(rounded))
            return;
        hovers.hit(record, points.at(index));
        hit = true;
    });
    if (!hit)
        hovers.miss(record);
}

// Finds the segments of a line or spline within half the hit width of the pointer and reports the
// value at the pointer's projection onto each. Splines are tested along the straight joins of
// their points. Returns whether the event was used.
bool PointRenderer::hoverLine(SeriesRecord &record, QPointF position, const PlotMapping &mapping,
                              HoverSignals &hovers) const
{
    const QList<QPointF> &points = drawnPoints(record);
    if (points.size() < 2)
        return false;
    // Thin lines are widened to MarkerSize for this test, as they would be hard to point at
    // otherwise.
    const qreal half = qMax(MarkerSize, QXYSeriesPrivate::get(record.series)->stroke()->width) / 2;

    // Points sorted by x: only segments reaching the pointer's column can be
    // hit. A segment is hit within half the hit width of it, along and
    // across, so no farther than that times the square root of 2 in x.
    qsizetype first = 0;
    qsizetype last = points.size() - 1;
    const QXYSeriesPrivate *d = QXYSeriesPrivate::get(record.series);
    // Hover events come often and checking the order visits the whole list, so the answer is kept
    // until the revision of the points changes.
    if (record.sortedRevision != d->revision) {
        record.sorted = std::is_sorted(points.cbegin(), points.cend(), [](QPointF a, QPointF b) {
            return a.x() < b.x();
        });
        record.sortedRevision = d->revision;
    }
    if (record.sorted && mapping.ax != 0) {
        // The extra pixel is slack for rounding. With half = 5 the reach is about 8.07 pixels to
        // either side.
        const qreal reach = half * M_SQRT2 + 1;
        qreal low = mapping.unmapX(position.x() - reach);
        qreal high = mapping.unmapX(position.x() + reach);
        // On an axis that runs from right to left, the left pixel has the larger value.
        if (low > high)
            std::swap(low, high);
        const auto lower = std::lower_bound(points.cbegin(), points.cend(), low,
                                            [](QPointF p, qreal x) { return p.x() < x; });
        const auto upper = std::upper_bound(points.cbegin(), points.cend(), high,
                                            [](qreal x, QPointF p) { return x < p.x(); });
        // One point more on the left, since a segment may begin before low and still reach into
        // the range. For x = 0, 10, 20, 30, 40 with low = 12 and high = 18, first is 1 and last is
        // 2, and just the segment from 10 to 20 is tested.
        first = qMax(qsizetype(0), qsizetype(lower - points.cbegin()) - 1);
        last = qMin(points.size() - 1, qsizetype(upper - points.cbegin()));
    }

    bool hit = false;
    for (qsizetype i = first; i < last; ++i) {
        // The pointer's projection onto the segment, as a fraction of it.
        const QPointF start = mapping.map(points.at(i));
        const QPointF end = mapping.map(points.at(i + 1));
        const qreal dx = end.x() - start.x();
        const qreal dy = end.y() - start.y();
        const qreal lengthSquared = dx * dx + dy * dy;
        // Two points on the same pixel have no direction, and the divisions below would be by
        // zero.
        if (lengthSquared == 0)
            continue;
        const qreal length = std::sqrt(lengthSquared);
        // The distance from the endless line through both points, by the cross product. From (0,
        // 0) to (10, 0) with the pointer at (4, 3) it is |10 * (0 - 3)| / 10 = 3.
        const qreal across = std::abs(dx * (start.y() - position.y())
                                      - dy * (start.x() - position.x())) / length;
        // Written as a negation so that NaN is skipped as well, which comes out when an end has no
        // finite place on a logarithmic axis.
        if (!(across < half))
            continue;
        // 0 at the start and 1 at the end; in the example above (4 * 10 + 3 * 0) / 100 = 0.4.
        const qreal along = ((position.x() - start.x()) * dx + (position.y() - start.y()) * dy)
                / lengthSquared;
        // Half the hit width as a fraction of the segment: with half = 5 and a length of 10 it is
        // 0.5, so the segment can be hit from -0.5 to 1.5. Beyond its ends the reported value is
        // extrapolated.
        const qreal tolerance = half / length;
        if (along < -tolerance || along > 1 + tolerance)
            continue;
        // Along the segment as drawn: on a logarithmic axis that is not a
        // straight line in values.
        hovers.hit(record, mapping.hasLog()
                           ? mapping.unmap(start + along * (end - start))
                           : (1 - along) * points.at(i) + along * points.at(i + 1));
        hit = true;
    }
    // The miss is noted just when no segment was hit, and its result then decides whether the
    // event was used.
    return hit || hovers.miss(record);
}

// Tests the pointer against each hoverable series and gathers hits and misses in one HoverSignals,
// which is worked off at the end.
bool PointRenderer::handleHoverMove(QHoverEvent *event)
{
    const QPointF position = event->position();
    const PlotMapping mapping = currentMapping();
    HoverSignals hovers;
    // Set by lines alone; hovering a scatter series does not count as using the event. The call
    // comes before the old value in the expression, so a line that was hit does not keep later
    // ones from being tested.
    bool used = false;
    for (const std::unique_ptr<SeriesRecord> &record : m_records) {
        QXYSeries *series = record->series;
        if (!series || !series->isHoverable())
            continue;
        if (!record->shown) {
            // A hidden series cannot be under the pointer, so a hover that was on it has to end.
            hovers.miss(*record);
            continue;
        }
        if (record->type == QAbstractSeries::SeriesType::Scatter)
            hoverScatter(*record, position, mapping, hovers);
        else
            used = hoverLine(*record, position, mapping, hovers) || used;
    }
    // Comes after the loop over m_records, so whatever the signals set off cannot change the
    // records while they are being iterated.
    hovers.emitAll(position);
    return used;
}

// Qt Quick calls this on the render thread while the GUI thread is blocked, so the records can be
// read without a lock and nodes may be created and deleted. It takes each record's dirty flags,
// makes or drops nodes as the record demands and passes on what changed.
QSGNode *PointRenderer::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    Q_UNUSED(data);
    bool newSceneGraph = false;
    PlotRootNode *root = PlotRootNode::from(oldNode, &newSceneGraph);
    // The nodes set aside by retire() since the last paint step are given up here, before any new
    // ones are placed.
    m_retiredNodes.drop(newSceneGraph);
    if (newSceneGraph) {
        // The nodes in the records belonged to the previous scene graph. Their pointers are
        // cleared rather than dropped, and All has everything passed on anew.
        for (const std::unique_ptr<SeriesRecord> &record : m_records) {
            record->lineNode = nullptr;
            record->markerNode = nullptr;
            record->dirty = Dirty::All;
        }
    }
    root->setPlot(layout().plot);
    QSGClipNode *clip = root->clip();

    const qreal devicePixelRatio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Hidden markers are found at pixel centres: with several samples per
    // pixel every marker is drawn.
    const bool singleSampled = !window() || window()->format().samples() <= 1;
    // Nodes keep the order of the records: lines inside the clip node, the
    // markers after it, above every line.
    QSGNode *previousLine = nullptr;
    // The first marker node goes right behind the clip node, and each further one behind the last,
    // so markers lie above the lines and are not clipped with them.
    QSGNode *previousMarkers = clip;
    for (const std::unique_ptr<SeriesRecord> &recordPointer : m_records) {
        SeriesRecord &record = *recordPointer;
        // Taken for hidden series too. Nothing is lost by that, since a node made later gets its
        // full content when it is created.
        const DirtyFlags dirty = std::exchange(record.dirty, DirtyFlags());
        const bool drawsLine = record.shown && record.type != QAbstractSeries::SeriesType::Scatter;
        if (drawsLine && !record.lineNode) {
            // A new node knows nothing yet, so it gets color and path whatever the flags say.
            record.lineNode = new LineNode;
            PlotRootNode::place(clip, record.lineNode, previousLine);
            record.lineNode->setColor(record.lineColor);
            record.lineNode->setPath(record.path.points(), record.lineStyle);
        } else if (drawsLine) {
            if (dirty.testFlag(Dirty::LineColor))
                record.lineNode->setColor(record.lineColor);
            if (dirty.testFlag(Dirty::Path))
                record.lineNode->setPath(record.path.points(), record.lineStyle);
        } else {
            PlotRootNode::drop(std::exchange(record.lineNode, nullptr));
        }
        if (record.lineNode) {
            record.lineNode->setDevicePixelRatio(devicePixelRatio);
            // Set at each paint step, because the window and its sample count can change without a
            // layout.
            record.lineNode->setStrokesByColumn(singleSampled ? m_strokesByColumn
                                                              : LineNode::ByColumn::Never);
            previousLine = record.lineNode;
        }

        const bool drawsMarkers = record.shown && record.markerKind == MarkerKind::Default;
        if (drawsMarkers) {
            // A new node needs style and markers even if no flag is raised, for instance after its
            // predecessor was dropped.
            const bool created = !record.markerNode;
            if (created) {
                record.markerNode = new MarkerNode;
                root->insertChildNodeAfter(record.markerNode, previousMarkers);
            }
            MarkerNode *node = record.markerNode;
            node->setDevicePixelRatio(devicePixelRatio);
            node->setLeavesOutHidden(m_leavesOutHiddenMarkers && singleSampled);
            if (created || dirty.testFlag(Dirty::MarkerStyle))
                node->setStyle(record.markerStyle);
            // Passing on the whole list covers the selected flags as well, so MarkerSelection
            // matters just when no marker has moved.
            if (created || dirty.testFlag(Dirty::Markers))
                node->setMarkers(record.markers);
            else if (dirty.testFlag(Dirty::MarkerSelection))
                node->setSelected(record.markers, record.changedSelection);
        } else {
            PlotRootNode::drop(std::exchange(record.markerNode, nullptr));
        }
        // Cleared whichever branch ran, since a full update has covered these indices too and they
        // must not reach the next paint step.
        record.changedSelection.clear();
        if (record.markerNode)
            previousMarkers = record.markerNode;
    }
    return root;
}
