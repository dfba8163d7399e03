/*
 * Turns each pie series into slice layouts and label items, then into scene-graph nodes.
 * polishSeries compares the series, theme and view size with the stored layout and gathers, per
 * slice, flags for what differs; updatePaintNode later rewrites just the flagged nodes and clears
 * the flags. Layouts and nodes are paired by position alone, so a change in the list of slices or
 * series, or in a pie's visibility, must set restructured before the next paint. Labels are items
 * handled outside the paint step. Angles are degrees clockwise from 12 o'clock, with negative
 * spans running the other way.
 */
#include "pierenderer_p.h"

#include <seriespalette_p.h>

#include <coveragenode_p.h>
#include <plotarachange_p.h>
#include <qgraphstheme.h>
#include <qgraphsview.h>
#include <qpieseries.h>
#include <qpieseries_p.h>
#include <qpieslice.h>
#include <qpieslice_p.h>

#include <QtCore/qmath.h>
#include <QtQuick/private/qquicktext_p.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuick/qsgnode.h>

#include <algorithm>
#include <cmath>

using Change = PieRenderer::Change;
using Changes = PieRenderer::Changes;
using Plotara::assignIfChanged;

namespace {

// The unit vector at an angle in degrees, clockwise from 12 o'clock.
QPointF radial(qreal degrees)
{
    // The y axis points down, hence the minus before the cosine: 0 gives (0, -1), straight up, and
    // 90 gives (1, 0), to the right.
    const qreal radians = qDegreesToRadians(degrees);
    return { std::sin(radians), -std::cos(radians) };
}

// The angle in [0, 360): which side of the pie a label is on.
qreal normalizedAngle(qreal degrees)
{
    // fmod keeps the sign of its first argument, so -90 stays -90 and needs a whole turn added to
    // become 270.
    const qreal angle = std::fmod(degrees, qreal(360));
    return angle < 0 ? angle + 360 : angle;
}

// Chords of an arc of this radius stray at most a tenth of a pixel from it.
// Whether a point, relative to the slice's centre, lies within the slice's
// part of the ring.
bool insideSlice(QPointF point, qreal startAngle, qreal span, qreal outerRadius,
                 qreal innerRadius)
{
    const qreal distance = std::hypot(point.x(), point.y());
    if (distance < innerRadius || distance > outerRadius)
        return false;
    // A whole turn has no sides to test against, so the ring test above settles it.
    if (std::abs(span) >= 360)
        return true;
    // The arguments of atan2 are swapped and y negated to undo radial(), giving an angle from 12
    // o'clock rather than from the x axis.
    const qreal angle = qRadiansToDegrees(std::atan2(point.x(), -point.y()));
    // A negative span is measured from its far end. With start 30 and span -60, from is -30; a
    // point at -10 lies 20 degrees on, within the 60.
    const qreal from = span >= 0 ? startAngle : startAngle + span;
    return normalizedAngle(angle - from) <= std::abs(span);
}

// How many chords a full circle of this radius is split into. The middle of a chord lies radius *
// (1 - cos(step / 2)) inside the arc; setting that to the tolerance and solving for step gives the
// angle per chord. Radius 100 gives a step of about 0.0895 radians, hence 71 chords.
int segmentsPerTurn(qreal radius)
{
    constexpr qreal Tolerance = 0.1;
    // Below a radius of 0.05 the argument of acos would drop under -1 and give NaN, and a radius
    // of 0 would divide by zero. Such radii take the minimum count.
    if (radius <= Tolerance)
        return 16;
    const qreal step = 2 * std::acos(1 - Tolerance / radius);
    // The upper bound limits the geometry of huge pies; past a radius of roughly 10500 the chords
    // may stray further than the tolerance.
    return qBound(16, int(std::ceil(2 * M_PI / step)), 720);
}

// The part of a full circle's chords that falls to this span, rounded up: 90 degrees at radius 100
// takes 18 of 71. An empty span still gets one segment, which keeps the division by segments in
// writeArc valid.
int arcSegments(qreal span, qreal radius)
{
    return qMax(1, int(std::ceil(std::abs(span) / 360 * segmentsPerTurn(radius))));
}

// The rows of an arc around centre: one per segment end.
void writeArc(CoverageWriter &writer, QPointF centre, qreal start, qreal span, int segments,
              const BandProfile &profile)
{
    writer.beginBand();
    for (int i = 0; i <= segments; ++i)
        writer.row(centre, radial(start + span * i / segments), profile);
}

// Labels and their arms: the arm is as wide as a default path stroke.
constexpr qreal ArmWidth = 1;

} // namespace

// Pies are not confined to the plot area: their root clips nothing.
class PieRenderer::RootNode : public QSGNode
{
public:
    struct SliceNodes
    {
        CoverageNode *fill;
        CoverageNode *border;
        CoverageNode *arm;
    };
    // The nodes of one pie. Its slices and arms hang from separate group nodes because they belong
    // to different layers; nodes[i] belongs to the slice layout of the same index.
    struct SeriesNodes
    {
        QSGNode *slices;
        QSGNode *arms;
        std::vector<SliceNodes> nodes;
    };

    RootNode()
    {
        // Arms lie above every slice of every pie.
        appendChildNode(sliceLayer);
        // Children are drawn in the order they are appended, so the arm layer must come second.
        appendChildNode(armLayer);
    }

    void addSeries()
    {
        SeriesNodes added{ new QSGNode, new QSGNode, {} };
        sliceLayer->appendChildNode(added.slices);
        armLayer->appendChildNode(added.arms);
        series.push_back(std::move(added));
    }

    void removeLastSeries()
    {
        // Deleting a group detaches it from its layer and deletes the fill, border or arm nodes
        // below it, since a scene-graph node owns its children by default. The pointers in nodes
        // then simply go with the entry.
        delete series.back().slices;
        delete series.back().arms;
        series.pop_back();
    }

    // Adds or drops nodes at the end until there are count of them. Surviving nodes keep geometry
    // and colours that may belong to another slice, so the caller has to mark all slices as
    // changed.
    static void resizeSlices(SeriesNodes &nodes, size_t count)
    {
        while (nodes.nodes.size() > count) {
            const SliceNodes &last = nodes.nodes.back();
            delete last.fill;
            delete last.border;
            delete last.arm;
            nodes.nodes.pop_back();
        }
        while (nodes.nodes.size() < count) {
            SliceNodes added{ new CoverageNode, new CoverageNode, new CoverageNode };
            // Each slice's border is drawn over its own fill, and the next
            // slice over both.
            nodes.slices->appendChildNode(added.fill);
            nodes.slices->appendChildNode(added.border);
            nodes.arms->appendChildNode(added.arm);
            nodes.nodes.push_back(added);
        }
    }

    QSGNode *sliceLayer = new QSGNode;
    QSGNode *armLayer = new QSGNode;
    std::vector<SeriesNodes> series;
};

PieRenderer::PieRenderer(QQuickItem *parent)
    : SeriesRenderer(parent)
{
}

PieRenderer::~PieRenderer() = default;

PieRenderer::SeriesLayout &PieRenderer::layoutOf(QPieSeries *series)
{
    return m_series.ensure(series);
}

// Layouts are found again by slice pointer, not by index, so a slice that moved in the list keeps
// its label item. When the list is the same as before, nothing is touched and no repaint is
// caused.
void PieRenderer::matchSlices(SeriesLayout &layout, const QList<QPieSlice *> &slices)
{
    const auto sameSlice = [](const SliceLayout &entry, const QPieSlice *slice) {
        return entry.slice == slice;
    };
    if (std::equal(layout.slices.begin(), layout.slices.end(), slices.begin(), slices.end(),
                   sameSlice)) {
        return;
    }
    std::vector<SliceLayout> previous = std::move(layout.slices);
    layout.slices.clear();
    layout.slices.resize(size_t(slices.size()));
    for (qsizetype i = 0; i < slices.size(); ++i) {
        SliceLayout &entry = layout.slices[size_t(i)];
        const QPieSlice *slice = slices.at(i);
        const auto isSlice = [slice](const SliceLayout &old) { return old.slice == slice; };
        const auto kept = std::find_if(previous.begin(), previous.end(), isSlice);
        if (kept != previous.end()) {
            entry = std::move(*kept);
            // The old entry must let go of the label, or the clean-up loop below would delete an
            // item that is still in use. Clearing the slice keeps the entry from being matched a
            // second time.
            kept->slice = nullptr;
            kept->label = nullptr;
        }
        entry.slice = slices.at(i);
        // The node at this index may have drawn another slice until now, so nothing of it can be
        // reused.
        entry.changes = Change::All;
    }
    // Labels of slices that left the series leave the view.
    for (SliceLayout &old : previous)
        delete old.label.data();
    layout.restructured = true;
}

Plotara::SeriesChanges PieRenderer::polishSeries(QAbstractSeries *abstractSeries,
                                                 const SeriesPolish &polish)
{
    auto *series = qobject_cast<QPieSeries *>(abstractSeries);
    QGraphsView *view = graph();
    QGraphsTheme *theme = view ? view->theme() : nullptr;
    // Colours and the default border width come from the theme; without one the layout is left as
    // it was.
    if (!series || !theme)
        return {};
    const QPieSeriesPrivate *d = QPieSeriesPrivate::get(series);
    const QList<QPieSlice *> &slices = d->slices;

    m_colorIndex = polish.colorSlot;

    SeriesLayout &layout = layoutOf(series);
    // Done before the visibility test, so labels of removed slices are deleted even while the pie
    // is hidden.
    matchSlices(layout, slices);
    // A hidden pie keeps its layout but has no nodes and shows no labels.
    if (assignIfChanged(layout.shown, series->isVisible())) {
        layout.restructured = true;
        update();
    }
    if (!layout.shown) {
        for (SliceLayout &entry : layout.slices) {
            if (entry.label)
                entry.label->setVisible(false);
        }
        return {};
    }

    // The position is a fraction of the view and the size a fraction of its shorter side. In a 400
    // x 300 view, a size of 0.7 gives an outer radius of 105, and a hole of 0.5 an inner one of
    // 52.5.
    const QPointF centre(width() * d->horizontalPosition, height() * d->verticalPosition);
    const qreal outerRadius = d->size * 0.5 * qMin(width(), height());
    const qreal innerRadius = outerRadius * d->holeSize;
    // One device pixel in item units: 0.5 at a pixel ratio of 2. Without a window the ratio is
    // taken as 1.
    const qreal fringe = 1 / (window() ? window()->effectiveDevicePixelRatio() : qreal(1));
    bool reshaped = assignIfChanged(layout.outerRadius, outerRadius);
    // The assignment stands before the || on purpose: the other way round, a change already found
    // would skip it and leave an old value in the layout. The same holds for moved below.
    reshaped = assignIfChanged(layout.innerRadius, innerRadius) || reshaped;
    reshaped = assignIfChanged(layout.fringe, fringe) || reshaped;

    const QList<QColor> fillColors = theme->seriesColors();
    const QList<QColor> borderColors = theme->borderColors();
    const qreal themeBorderWidth = theme->borderWidth();
    bool changed = layout.restructured;

    for (qsizetype i = 0; i < slices.size(); ++i) {
        SliceLayout &entry = layout.slices[size_t(i)];
        const QPieSlicePrivate *slice = QPieSlicePrivate::get(slices.at(i));
        // A span beyond a whole turn draws the whole turn.
        const qreal span = qBound(qreal(-360), slice->angleSpan, qreal(360));
        // An exploded slice moves along its own middle direction by a part of the outer radius: 15
        // units for a radius of 100 and a factor of 0.15.
        const qreal middle = slice->startAngle + span / 2;
        const QPointF explosion = slice->exploded
                ? radial(middle) * (outerRadius * slice->explodeDistanceFactor)
                : QPointF();

        // New radii or a new fringe affect the geometry of every slice, even of those that did not
        // move.
        Changes changes = reshaped ? Changes(Change::Shape | Change::Arm) : Changes();
        bool moved = assignIfChanged(entry.centre, centre + explosion);
        moved = assignIfChanged(entry.startAngle, slice->startAngle) || moved;
        moved = assignIfChanged(entry.angleSpan, span) || moved;
        if (moved)
            changes |= Change::Shape | Change::Arm;
        // A slice width of zero or less stands for the theme's width.
        const qreal borderWidth = slice->borderWidth > 0 ? slice->borderWidth : themeBorderWidth;
        if (assignIfChanged(entry.borderWidth, borderWidth))
            changes |= Change::Shape;
        const SeriesPalette::FillColors colors =
                SeriesPalette::sliceColors(slices.at(i), fillColors, borderColors, i);
        if (assignIfChanged(entry.fillColor, colors.fill))
            changes |= Change::FillColor;
        if (assignIfChanged(entry.borderColor, colors.border))
            changes |= Change::BorderColor;
        // Needs the centre and angles stored above, and adds its own flags straight to
        // entry.changes, so it has to run before those are tested below.
        placeLabel(entry, slices.at(i), outerRadius, innerRadius);

        // Flags are added, not replaced: several polishes may pass before a paint, and what an
        // earlier one found must still be drawn.
        entry.changes |= changes;
        changed = changed || entry.changes != Changes();
    }

    if (changed)
        update();
    return {};
}

void PieRenderer::placeLabel(SliceLayout &entry, const QPieSlice *slice, qreal outerRadius,
                             qreal innerRadius)
{
    const QPieSlicePrivate *d = QPieSlicePrivate::get(slice);
    const bool outside = d->labelPosition == QPieSlice::LabelPosition::Outside;
    // Settled before the early return below, so that hiding the label also takes its arm away.
    if (assignIfChanged(entry.armVisible, d->labelVisible && outside))
        entry.changes |= Change::Arm;
    if (!d->labelVisible) {
        if (entry.label)
            entry.label->setVisible(false);
        return;
    }

    // The label is a visual child of the view but owned by the renderer as a QObject. It is made
    // once and afterwards just hidden and shown.
    if (!entry.label) {
        entry.label = new QQuickText(graph());
        entry.label->setParent(this);
    }
    QQuickText *label = entry.label;
    const QColor color = d->labelColor.isValid() ? d->labelColor : QColor(Qt::white);
    label->setText(d->label);
    label->setFont(d->labelFont);
    label->setColor(color);
    label->setVisible(true);
    if (assignIfChanged(entry.armColor, color))
        entry.changes |= Change::ArmColor;

    // The size follows from the text and font, so it may be read only after both are set.
    const qreal w = label->width();
    const qreal h = label->height();
    const qreal middle = entry.startAngle + entry.angleSpan / 2;
    // Slices whose middle lies beyond 180 degrees are on the left; exactly 180 counts as right.
    const bool leftHalf = normalizedAngle(middle) > 180;
    if (outside) {
        // The label sits on a horizontal stroke pointing away from the pie.
        const QPointF anchor =
                entry.centre + radial(middle) * (outerRadius * (1 + d->labelArmLengthFactor));
        label->setPosition(QPointF(anchor.x() - (leftHalf ? w : 0), anchor.y() - h));
        label->setRotation(0);
        const std::array<QPointF, 3> arm{ entry.centre + radial(middle) * outerRadius, anchor,
                                          anchor + QPointF(leftHalf ? -w : w, 0) };
        if (assignIfChanged(entry.arm, arm))
            entry.changes |= Change::Arm;
        return;
    }

    // Inside: centred on the corners where the path starts, where its outer
    // arc ends and where its first line ends. For a wide slice that point
    // may lie in the hole or in another slice; the label then goes to the
    // middle of the slice instead.
    const qreal end = entry.startAngle + entry.angleSpan;
    // For a quarter from 0 to 90 with radius 100 and no hole, the corners average to (33, -33),
    // inside the slice. For a span of 270 they average to (-33, -33), at 315 degrees and so
    // outside it; the label then goes to 135 degrees at radius 50.
    QPointF centroid = (radial(entry.startAngle) * outerRadius + radial(end) * outerRadius
                        + radial(end) * innerRadius)
            / 3;
    if (!insideSlice(centroid, entry.startAngle, entry.angleSpan, outerRadius, innerRadius))
        centroid = radial(middle) * ((outerRadius + innerRadius) / 2);
    // An item turns about its centre by default, so the rotation set below leaves the label
    // centred on this point.
    label->setPosition(entry.centre + centroid - QPointF(w / 2, h / 2));
    switch (d->labelPosition) {
    case QPieSlice::LabelPosition::InsideTangential:
        label->setRotation(middle);
        break;
    case QPieSlice::LabelPosition::InsideNormal:
        // The text runs along the radius, turned by half a turn on the left so that it is never
        // upside down: a middle of 90 gives 0, and 270 gives 360, both upright.
        label->setRotation(leftHalf ? middle + 90 : middle - 90);
        break;
    case QPieSlice::LabelPosition::InsideHorizontal:
    case QPieSlice::LabelPosition::Outside:
        label->setRotation(0);
        break;
    }
}

void PieRenderer::forgetSeries(QAbstractSeries *series)
{
    // A series that was never polished has no record, and nothing to release.
    SeriesLayout *layout = m_series.find(series);
    if (!layout)
        return;
    // Labels must go first, as the layouts that point to them are lost with the record.
    for (SliceLayout &slice : layout->slices)
        delete slice.label.data();
    // The node groups go by position: the later series take new ones.
    const qsizetype position = m_series.erase(series);
    // Erasing the second of four series moves the last two down by one; the paint step drops the
    // last node group and redraws these two into the groups they now meet.
    for (size_t later = size_t(position); later < m_series.size(); ++later)
        m_series[later].restructured = true;
    update();
}

// Null for a slice whose label was never shown; a label hidden since then is still returned.
QQuickText *PieRenderer::labelItem(const QPieSlice *slice) const
{
    for (const auto &layout : m_series) {
        for (const SliceLayout &entry : layout->slices) {
            if (entry.slice == slice)
                return entry.label;
        }
    }
    return nullptr;
}

void PieRenderer::writeFill(CoverageNode *node, const SeriesLayout &series,
                            const SliceLayout &slice)
{
    // An arc has one row more than it has segments, so a quarter at radius 100 needs 19 rows. The
    // space is reserved before the writer starts on the node.
    const int rows = arcSegments(slice.angleSpan, series.outerRadius) + 1;
    node->reserve(CoverageWriter::vertexCost(rows), CoverageWriter::indexCost(rows));
    CoverageWriter writer(node);
    writeArc(writer, slice.centre, slice.startAngle, slice.angleSpan, rows - 1,
             BandProfile::span(series.outerRadius, series.innerRadius, series.fringe));
    writer.finish();
}

void PieRenderer::writeBorder(CoverageNode *node, const SeriesLayout &series,
                              const SliceLayout &slice)
{
    const qreal width = slice.borderWidth;
    // Also true for NaN. The node stays in the tree with empty geometry, which clears a border
    // drawn earlier and keeps the nodes paired with the slices.
    if (!(width > 0)) {
        node->reserve(0, 0);
        CoverageWriter(node).finish();
        return;
    }
    const qreal outer = series.outerRadius;
    const qreal inner = series.innerRadius;
    const int outerSegments = arcSegments(slice.angleSpan, outer);
    const int innerSegments = inner > 0 ? arcSegments(slice.angleSpan, inner) : 0;
    // The last term is two straight sides of two rows each. Rows are not joined between bands, so
    // steps are counted apart: a quarter with radii 100 and 50 has 19 + 14 + 4 = 37 rows but 18 +
    // 13 + 2 = 33 steps.
    const int rows = outerSegments + 1 + (inner > 0 ? innerSegments + 1 : 0) + 2 * 2;
    const int steps = outerSegments + innerSegments + 2;
    node->reserve(CoverageWriter::vertexCost(rows), steps * CoverageWriter::IndicesPerStep);

    const BandProfile stroke = BandProfile::stroke(width, series.fringe);
    CoverageWriter writer(node);
    writeArc(writer, slice.centre, slice.startAngle, slice.angleSpan, outerSegments,
             stroke.shifted(outer, 0));
    // Without a hole there is no inner arc, and the two sides meet at the slice's centre.
    if (inner > 0) {
        writeArc(writer, slice.centre, slice.startAngle, slice.angleSpan, innerSegments,
                 stroke.shifted(inner, 0));
    }
    // The two straight sides, reaching over the arcs' strokes at the corners.
    for (const qreal angle : { slice.startAngle, slice.startAngle + slice.angleSpan }) {
        const QPointF out = radial(angle);
        writer.segment(slice.centre + out * inner, slice.centre + out * outer, stroke, width / 2);
    }
    writer.finish();
}

void PieRenderer::writeArm(CoverageNode *node, const SeriesLayout &series, const SliceLayout &slice)
{
    // As for a border without width, the node is emptied rather than removed.
    if (!slice.armVisible) {
        node->reserve(0, 0);
        CoverageWriter(node).finish();
        return;
    }
    // Two segments of two rows and one step each: from the pie's edge to the anchor, then along
    // the label.
    node->reserve(CoverageWriter::vertexCost(4), 2 * CoverageWriter::IndicesPerStep);
    const BandProfile stroke = BandProfile::stroke(ArmWidth, series.fringe);
    CoverageWriter writer(node);
    writer.segment(slice.arm[0], slice.arm[1], stroke, ArmWidth / 2);
    writer.segment(slice.arm[1], slice.arm[2], stroke, ArmWidth / 2);
    writer.finish();
}

// Qt calls this while the GUI thread is blocked, so the layouts can be read and their flags
// cleared without locking. The scene graph owns the returned root.
QSGNode *PieRenderer::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    Q_UNUSED(data);
    auto *root = static_cast<RootNode *>(oldNode);
    // A new root has no groups, so the loop below adds one for each series and thereby redraws
    // everything.
    if (!root)
        root = new RootNode;
    while (root->series.size() > m_series.size())
        root->removeLastSeries();

    for (size_t i = 0; i < m_series.size(); ++i) {
        SeriesLayout &layout = m_series[i];
        // The loop adds at most one group per pass, so a missing group is always the next one to
        // append.
        if (i == root->series.size()) {
            root->addSeries();
            layout.restructured = true;
        }
        RootNode::SeriesNodes &nodes = root->series[i];
        if (layout.restructured) {
            // A hidden pie gets no slice nodes. Its group stays, so that the groups of later
            // series keep their positions.
            RootNode::resizeSlices(nodes, layout.shown ? layout.slices.size() : 0);
            for (SliceLayout &slice : layout.slices)
                slice.changes = Change::All;
            layout.restructured = false;
        }
        // Runs over the nodes, not the layouts: a hidden pie has none, and its slices keep their
        // flags until it is shown.
        for (size_t j = 0; j < nodes.nodes.size(); ++j) {
            SliceLayout &slice = layout.slices[j];
            const RootNode::SliceNodes &sliceNodes = nodes.nodes[j];
            if (slice.changes & Change::Shape) {
                writeFill(sliceNodes.fill, layout, slice);
                writeBorder(sliceNodes.border, layout, slice);
            }
            if (slice.changes & Change::FillColor)
                sliceNodes.fill->setColor(slice.fillColor);
            if (slice.changes & Change::BorderColor)
                sliceNodes.border->setColor(slice.borderColor);
            if (slice.changes & Change::Arm)
                writeArm(sliceNodes.arm, layout, slice);
            if (slice.changes & Change::ArmColor)
                sliceNodes.arm->setColor(slice.armColor);
            slice.changes = {};
        }
    }
    return root;
}
