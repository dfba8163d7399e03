/*
 * Turns the values of bar series into rectangles and shows them as scene graph geometry, delegate
 * items and text labels. In polishSeries(), layoutBars() has to run first, because
 * updateDelegates() and updateLabels() read the bar records it fills. updatePaintNode() later
 * writes the changed records into the series' node, guided by the drawn flag and the dirty range
 * that the polish left in the state. Press and hover handling test the same records through the
 * hit list. Items of a series that goes away are dropped in polishRemovedSeries(), while its node
 * waits for the next paint step.
 */
#include "barsrenderer_p.h"

#include <plotrootnode_p.h>
#include <seriespalette_p.h>

#include <axisrenderer_p.h>
#include <qbarseries.h>
#include <qbarseries_p.h>
#include <qbarset.h>
#include <qbarset_p.h>
#include <qgraphstheme.h>
#include <qgraphsview.h>
#include <qgraphsview_p.h>

#include <QtGui/qevent.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQuick/private/qquicktext_p.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuick/qsgnode.h>

#include <algorithm>
#include <cmath>

namespace {

// Values this close to 0 get no label.
constexpr qreal HiddenLabelValue = 1e-5;

// Scales the colour's own alpha instead of replacing it: a fill of alpha 0.5 in a series of
// opacity 0.5 ends at about 0.25.
QColor withOpacity(QColor color, qreal opacity)
{
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

// No double has more digits after the point; Qt's conversion aborts on
// precisions near INT_MAX and allocates one byte per digit below that.
constexpr int MaxLabelPrecision = 1074;

// Every "@value" in the format is replaced, so 2.5 with precision 1 and the format "@value kg"
// gives "2.5 kg". A format without the placeholder gives each bar the same text.
QString labelText(qreal value, const QString &format, int precision)
{
    const QString number = QString::number(value, 'f', qMin(precision, MaxLabelPrecision));
    if (format.isEmpty())
        return number;
    QString text = format;
    text.replace(QStringLiteral("@value"), number);
    return text;
}

// Where a label of size w x h sits on bar r.
QPointF labelPosition(const QRectF &r, qreal w, qreal h, QBarSeries::LabelsPosition position,
                      bool vertical)
{
    // The positions below move a label along the bar only and keep it centred across it. A label
    // 30 wide on a vertical bar at x = 100 and 20 wide starts at 100 + 10 - 15 = 95.
    const qreal centreX = r.x() + r.width() / 2 - w / 2;
    const qreal centreY = r.y() + r.height() / 2 - h / 2;
    switch (position) {
    case QBarSeries::LabelsPosition::Center:
        break;
    case QBarSeries::LabelsPosition::InsideEnd:
        return vertical ? QPointF(centreX, r.y()) : QPointF(r.x() + r.width() - w, centreY);
    case QBarSeries::LabelsPosition::InsideBase:
        return vertical ? QPointF(centreX, r.y() + r.height() - h) : QPointF(r.x(), centreY);
    case QBarSeries::LabelsPosition::OutsideEnd:
        return vertical ? QPointF(centreX, r.y() - h) : QPointF(r.x() + r.width(), centreY);
    }
    return QPointF(centreX, centreY);
}

// The delegate properties an item type declares, looked up once per type.
struct DelegateProperties
{
    const QMetaObject *meta = nullptr;
    int color = -1;
    int borderColor = -1;
    int borderWidth = -1;
    int selected = -1;
    int value = -1;
    int label = -1;

    // The caller's cache holds one type at a time: a run of items of one type costs a single set
    // of name lookups, and an item of another type overwrites the entry. The result refers to the
    // cache itself, so it changes with the next call.
    static const DelegateProperties &of(const QObject *item, DelegateProperties &cache)
    {
        const QMetaObject *meta = item->metaObject();
        if (cache.meta != meta) {
            cache.meta = meta;
            cache.color = meta->indexOfProperty("barColor");
            cache.borderColor = meta->indexOfProperty("barBorderColor");
            cache.borderWidth = meta->indexOfProperty("barBorderWidth");
            cache.selected = meta->indexOfProperty("barSelected");
            cache.value = meta->indexOfProperty("barValue");
            cache.label = meta->indexOfProperty("barLabel");
        }
        return cache;
    }
};

void writeProperty(QObject *item, const QMetaObject *meta, int index, const QVariant &value)
{
    // indexOfProperty() gives -1 for a name the type does not declare; skipping it lets a delegate
    // declare only the properties it uses.
    if (index >= 0)
        meta->property(index).write(item, value);
}

} // namespace

BarsRenderer::BarsRenderer(QQuickItem *parent)
    : SeriesRenderer(parent)
{
}

BarsRenderer::~BarsRenderer() = default;

BarsRenderer::SeriesState *BarsRenderer::findState(const QAbstractSeries *series) const
{
    SeriesState *state = m_states.find(series);
    return state && state->series ? state : nullptr;
}

bool BarsRenderer::takesInput(const SeriesState &state) const
{
    // A state can outlast its series' stay in this view until it is cleaned up; the comparison
    // keeps such leftover bars from answering.
    return state.series && state.series->graph() == graph();
}

Plotara::SeriesChanges BarsRenderer::polishSeries(QAbstractSeries *abstractSeries,
                                                  const SeriesPolish &polish)
{
    auto *series = qobject_cast<QBarSeries *>(abstractSeries);
    QGraphsView *view = graph();
    // Without a bar series, a view or a theme nothing is touched, and the records of an earlier
    // polish stay as they were.
    if (!series || !view)
        return {};
    QGraphsTheme *theme = view->theme();
    if (!theme)
        return {};
    // A record left by a destroyed series at the same address goes first.
    if (!findState(series) && m_states.find(series))
        retireState(*m_states.find(series));
    SeriesState &state = m_states.ensure(series);
    const QList<QBarSet *> &sets = QBarSeriesPrivate::get(series)->sets;

    // With no sets there is nothing to lay out, so the items, hits and records of an earlier
    // polish are withdrawn here. Clearing drawn makes the next paint step drop the node.
    if (sets.isEmpty()) {
        dropDelegates(state);
        dropLabels(state);
        state.hits.clear();
        if (!state.bars.isEmpty()) {
            state.bars.clear();
            state.dirtyAll = true;
        }
        state.drawn = false;
        update();
        return {};
    }

    // All bar series of a view take their colours from one base.
    m_colorBase = polish.colorSlot;

    if (!series->barDelegate())
        dropDelegates(state);
    layoutBars(state, series, theme);
    updateDelegates(state, series);
    updateLabels(state, series);
    // Surplus items can be trimmed only once the layout has settled the bar count: with 5 items
    // and 3 bars the last two go.
    dropDelegates(state, state.bars.size());
    // With a delegate the items show the bars, so the series gets no geometry node of its own.
    state.drawn = !series->barDelegate() && series->isVisible() && !state.bars.isEmpty();
    update();
    return {};
}

// Writes one record per value, set after set, so the bars of a set are contiguous and firstBar +
// category finds a bar again. Hit testing relies on this order.
void BarsRenderer::layoutBars(SeriesState &state, QBarSeries *series, QGraphsTheme *theme)
{
    QGraphsView *view = graph();
    const QBarSeriesPrivate *d = QBarSeriesPrivate::get(series);
    const QRectF plot = layout().plot;
    const bool vertical = view->orientation() == Qt::Vertical;
    // From here on positions are computed along the categories and along the values; the
    // orientation only decides which side of the plot each one uses.
    const float categoryExtent = float(vertical ? plot.width() : plot.height());
    const float valueExtent = float(vertical ? plot.height() : plot.width());

    // The category count is the longest set's; sets without values take
    // neither a place in the groups nor a colour.
    qsizetype categories = 0;
    qsizetype barCount = 0;
    int drawnSets = 0;
    for (const QBarSet *set : d->sets) {
        const qsizetype count = set->count();
        categories = qMax(categories, count);
        barCount += count;
        drawnSets += count > 0 ? 1 : 0;
    }

    const bool stacked = d->barsType != QBarSeries::BarsType::Groups;
    const bool percent = d->barsType == QBarSeries::BarsType::StackedPercent;
    // Example for groups: 300 pixels, 3 categories and 2 drawn sets give a slot of 300 / 6 - 2 =
    // 48 pixels, and a barWidth of 0.5 makes each bar 24 thick. Stacked bars share one slot per
    // category, here 100 pixels.
    const float slot = stacked ? categoryExtent / float(categories)
                               : categoryExtent / float(drawnSets * categories) - BarGap;
    const float thickness = float(d->barWidth) * slot;
    // Space the bars leave free in their slots is split between both sides of the group: in the
    // example 2 * (48 - 24) / 2 = 24 pixels come before the first bar.
    const float leadIn = float(stacked ? 1 : drawnSets) * (slot - thickness) / 2;

    // The value axis: the vertical side for vertical bars, the horizontal
    // side for horizontal ones.
    const PlotAxisValues &axis = vertical ? layout().vertical : layout().horizontal;
    const qreal span = axis.max - axis.min;
    // An axis without extent would make the division yield infinity, so a fixed factor stands in.
    const float scale = span > 0 ? float(1 / span) : 100.0f;
    const qreal multiplier = series->valuesMultiplier();

    // Pixels stacked so far in each category. A logarithmic axis sums the values themselves
    // instead, because the logarithm of a sum is not the sum of the logarithms.
    m_accumulated.fill(0.0f, categories);
    // On a logarithmic axis bars run between the logarithms of the values
    // at their ends: from the axis minimum, or from the top of the stack.
    std::vector<qreal> stackedValues(axis.log ? size_t(categories) : 0, 0.0);
    // The axis bounds are natural logarithms here. On an axis from 1 to 100 they are 0 and about
    // 4.61, so a value of 10 (about 2.30) lies halfway along. Ends at or below zero have no
    // logarithm and map to the start of the axis.
    const auto logPixels = [&](qreal end) {
        return end > 0 ? float((std::log(end) - axis.min) * valueExtent * scale) : 0.0f;
    };
    // A share needs the total of its category over all sets, so the totals are summed in a pass of
    // their own before any bar is placed.
    if (percent) {
        m_totals.fill(0.0f, categories);
        for (const QBarSet *set : d->sets) {
            const QList<qreal> &values = QBarSetPrivate::get(set)->values;
            for (qsizetype c = 0; c < values.size(); ++c)
                m_totals[c] += float(values.at(c));
        }
    }

    // After a change of the count a record may stand for another bar than before, so a range of
    // changed bars would not be enough.
    if (state.bars.size() != barCount) {
        state.bars.resize(barCount);
        state.dirtyAll = true;
    }
    state.hits.clear();
    // A hidden series, or one that is neither selectable nor hoverable, leaves the hit list empty,
    // and pointer events then find no bars in it.
    const bool hitTested = (series->isSelectable() || series->isHoverable()) && series->isVisible();
    // Colours set on the series replace the theme's list as a whole, not entry by entry.
    const QList<QColor> fills = d->seriesColors.isEmpty() ? theme->seriesColors() : d->seriesColors;
    const QList<QColor> borders =
            d->borderColors.isEmpty() ? theme->borderColors() : d->borderColors;
    const qreal opacity = series->opacity();
    // On a display with device pixel ratio 2 this is 0.5. The value shapes the edge of every bar,
    // so a change, such as a move to another screen, makes all of them dirty.
    const float edge = window() ? float(1 / window()->effectiveDevicePixelRatio()) : 1.0f;
    if (edge != state.edge) {
        state.edge = edge;
        state.dirtyAll = true;
    }

    qsizetype bar = 0;
    float groupOffset = 0;
    int k = 0;
    for (QBarSet *set : d->sets) {
        const QBarSetPrivate *s = QBarSetPrivate::get(set);
        if (s->values.isEmpty())
            continue;
        if (hitTested)
            state.hits.append({ set, bar, s->values.size() });

        const int slotIndex = m_colorBase + k;
        const auto [fill, border] = SeriesPalette::barSetColors(set, fills, borders, slotIndex);
        // A width of -1 stands for "not set" and takes the theme's. A width of 0 does not compare
        // equal to it and is kept.
        const float borderWidth = qFuzzyCompare(s->borderWidth, qreal(-1))
                ? float(theme->borderWidth())
                : float(s->borderWidth);
        // A fully transparent colour counts as not set.
        const QColor selected =
                s->selectedColor.alpha() != 0 ? s->selectedColor : theme->singleHighlightColor();
        const QColor drawnFill = withOpacity(fill, opacity);
        const QColor drawnBorder = withOpacity(border, opacity);

        for (qsizetype c = 0; c < s->values.size(); ++c, ++bar) {
            const qreal value = s->values.at(c);
            // With an axis from 0 to 50, a multiplier of 1 and 200 pixels of extent, a value of 20
            // becomes 20 * 200 / 50 = 80 pixels. As a percentage of a total of 50 it is first
            // turned into 40. A total of 0 skips that division.
            float m = float((value - axis.min) * multiplier);
            if (percent && m_totals.at(c) != 0)
                m = 100 / m_totals.at(c) * m;
            float length = m * valueExtent * scale;
            // In the example above, the third category's bar of the second set starts at 2 / 3 *
            // 300 + 24 + 26 = 250 pixels, 26 being one bar and one gap.
            const float along = float(c) / float(categories) * categoryExtent + leadIn
                    + (stacked ? 0.0f : groupOffset);
            float stack = stacked ? m_accumulated.at(c) : 0.0f;
            if (axis.log) {
                qreal v = value * multiplier;
                if (percent && m_totals.at(c) != 0)
                    v = 100 / qreal(m_totals.at(c)) * v;
                const qreal below = stacked ? stackedValues[size_t(c)] : 0.0;
                // A value at or below zero has no bar there.
                if (!(v > 0) || !(below + v > 0)) {
                    warnUnmappable(series, state.warnedUnmappable);
                    v = 0;
                }
                // The length is the distance between two mapped ends: on an axis from 1 to 100, a
                // 10 stacked on a 10 runs from 50 % to about 65 % of the extent. A value left out
                // adds nothing, so the next set starts at the same height.
                stack = logPixels(below);
                length = v > 0 ? logPixels(below + v) - stack : 0.0f;
                if (stacked)
                    stackedValues[size_t(c)] = below + v;
            }
            // Item coordinates grow downwards, so vertical bars are measured back from the lower
            // edge: in a plot 200 high at y = 0, a length of 80 on a stack of 40 puts the top at
            // 80.
            const QRectF rect = vertical
                    ? QRectF(plot.left() + along, plot.top() + valueExtent - length - stack,
                             thickness, length)
                    : QRectF(plot.left() + stack, plot.top() + along, length, thickness);
            if (stacked && !axis.log)
                m_accumulated[c] += length;

            const bool isSelected = !s->selectedBars.isEmpty() && s->selectedBars.contains(c);
            BarRecord &record = state.bars[bar];
            if (record.setShape(rect, isSelected ? selected : drawnFill, drawnBorder, borderWidth))
                state.markDirty(bar);
            // These fields feed the labels and delegates, which are refreshed later in the same
            // polish, so a change in them does not mark the bar for the paint step.
            record.label = s->label;
            record.labelColor = s->labelColor;
            record.value = value;
            record.selected = isSelected;
        }
        if (!stacked)
            groupOffset += BarGap + thickness;
        ++k;
    }
}

// Creates the items that are missing and refreshes every existing one from its record. An item
// destroyed elsewhere leaves a null entry, which is refilled in place so that item i keeps
// belonging to bar i.
void BarsRenderer::updateDelegates(SeriesState &state, QBarSeries *series)
{
    QQmlComponent *delegate = series->barDelegate();
    if (!delegate)
        return;
    // The failure belongs to one component; another one is given its own try.
    if (state.failedDelegate && state.failedDelegate != delegate)
        state.failedDelegate = nullptr;

    DelegateProperties cache;
    const bool visible = series->isVisible();
    for (qsizetype i = 0; i < state.bars.size(); ++i) {
        if (i >= state.delegates.size() || !state.delegates.at(i)) {
            if (state.failedDelegate)
                break;
            QObject *object = delegate->create(delegate->creationContext());
            auto *item = qobject_cast<QQuickItem *>(object);
            if (!item) {
                // Asked once: a component that makes no item will not.
                delete object;
                state.failedDelegate = delegate;
                break;
            }
            // The QObject parent owns the item, the parent item makes it appear in the scene;
            // neither call implies the other.
            item->setParent(this);
            item->setParentItem(this);
            if (i < state.delegates.size())
                state.delegates[i] = item;
            else
                state.delegates.append(item);
        }
        QQuickItem *item = state.delegates.at(i);
        const BarRecord &bar = state.bars.at(i);
        item->setPosition(bar.rect.topLeft());
        item->setSize(bar.rect.size());
        item->setVisible(visible);
        const DelegateProperties &properties = DelegateProperties::of(item, cache);
        writeProperty(item, properties.meta, properties.color, bar.color);
        writeProperty(item, properties.meta, properties.borderColor, bar.borderColor);
        writeProperty(item, properties.meta, properties.borderWidth, qreal(bar.borderWidth));
        writeProperty(item, properties.meta, properties.selected, bar.selected);
        writeProperty(item, properties.meta, properties.value, bar.value);
        writeProperty(item, properties.meta, properties.label, bar.label);
    }
}

void BarsRenderer::updateLabels(SeriesState &state, QBarSeries *series)
{
    const QBarSeriesPrivate *d = QBarSeriesPrivate::get(series);
    // Labels that are switched off are hidden, not deleted, so their texts can be used again
    // later.
    if (d->barDelegate || !d->labelsVisible || !series->isVisible()) {
        for (QQuickText *label : std::as_const(state.labels))
            label->setVisible(false);
        return;
    }
    // Has to be compared before the next lines overwrite the remembered format and precision.
    const bool textsStale =
            state.labelFormat != d->labelsFormat || state.labelPrecision != d->labelsPrecision;
    state.labelFormat = d->labelsFormat;
    state.labelPrecision = d->labelsPrecision;
    const bool vertical = graph()->orientation() == Qt::Vertical;
    const qreal margin = d->labelsMargin;

    for (qsizetype i = 0; i < state.bars.size(); ++i) {
        if (i >= state.labels.size()) {
            auto *label = new QQuickText(this);
            label->setHAlign(QQuickText::AlignHCenter);
            label->setVAlign(QQuickText::AlignVCenter);
            state.labels.append(label);
            // NaN is unequal to every number, so a new label always gets its text on the first
            // pass that shows it.
            state.labelValues.append(qQNaN());
        }
        QQuickText *label = state.labels.at(i);
        const BarRecord &bar = state.bars.at(i);
        if (std::abs(bar.value) <= HiddenLabelValue) {
            label->setVisible(false);
            continue;
        }
        if (textsStale || state.labelValues.at(i) != bar.value) {
            label->setText(labelText(bar.value, d->labelsFormat, d->labelsPrecision));
            state.labelValues[i] = bar.value;
        }
        // The content size follows the text, so it is read after setText(). The margin counts on
        // both sides: content 30 wide with a margin of 5 gives 40.
        const qreal w = qreal(float(label->contentWidth() + 2 * margin));
        const qreal h = qreal(float(label->contentHeight() + 2 * margin));
        label->setSize(QSizeF(w, h));
        label->setPosition(labelPosition(bar.rect, w, h, d->labelsPosition, vertical));
        // A fully transparent label colour counts as not set and gives white.
        label->setColor(bar.labelColor.alpha() != 0 ? bar.labelColor : QColor(Qt::white));
        label->setRotation(d->labelsAngle);
        label->setVisible(true);
    }
    dropLabels(state, state.bars.size());
}

void BarsRenderer::dropDelegates(SeriesState &state, qsizetype keep)
{
    // Entries are taken from the end, so the remaining ones keep their bar index. deleteLater()
    // lets a handler of the item that is still running return first.
    while (state.delegates.size() > keep) {
        if (QQuickItem *item = state.delegates.takeLast())
            item->deleteLater();
    }
}

void BarsRenderer::dropLabels(SeriesState &state, qsizetype keep)
{
    while (state.labels.size() > keep) {
        state.labels.takeLast()->deleteLater();
        // Both lists share one index and have to shrink together.
        state.labelValues.removeLast();
    }
}

void BarsRenderer::polishRemovedSeries(const QList<QPointer<QAbstractSeries>> &removed)
{
    // This pass empties the states of series that have gone; the erasing pass after it accepts
    // only states that are already empty, so the order matters.
    for (const auto &state : m_states) {
        if (!isGone(*state, removed))
            continue;
        dropDelegates(*state);
        dropLabels(*state);
        state->hits.clear();
        state->drawn = false;
        state->hovering = false;
    }
    // A state goes once its items have gone; its node follows in the next
    // paint step.
    m_states.eraseIf([this](SeriesState &state) {
        if (!isRetired(state))
            return false;
        retireState(state);
        return true;
    });
}

void BarsRenderer::retireState(SeriesState &state)
{
    // The state gives up its pointer along with the node, so it can be erased right afterwards;
    // update() requests the paint step that deletes the node.
    m_retiredNodes.add(std::exchange(state.node, nullptr));
    update();
}

// A destroyed series is gone whether or not it is listed; a live one must both be listed and no
// longer belong to this view.
bool BarsRenderer::isGone(const SeriesState &state,
                          const QList<QPointer<QAbstractSeries>> &removed) const
{
    // A series removed and added back before the paint step stays.
    return !state.series
            || (state.series->graph() != graph()
                && removed.contains(QPointer<QAbstractSeries>(state.series.data())));
}

// The node is not looked at: it may still be set, and the caller has to pass it to retireState()
// before erasing the state.
bool BarsRenderer::isRetired(const SeriesState &state) const
{
    return !state.drawn && state.labels.isEmpty() && state.delegates.isEmpty()
            && (!state.series || state.series->graph() != graph());
}

// Qt Quick calls this on the render thread while the GUI thread is blocked, so the states can be
// read without a lock.
QSGNode *BarsRenderer::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    Q_UNUSED(data);
    bool newSceneGraph = false;
    PlotRootNode *root = PlotRootNode::from(oldNode, &newSceneGraph);
    m_retiredNodes.drop(newSceneGraph);
    // With a new scene graph the remembered pointers are forgotten without being dropped, and the
    // loop below makes new nodes for the drawn series.
    if (newSceneGraph) {
        for (const auto &state : m_states)
            state->node = nullptr;
    }
    root->setPlot(layout().plot);

    // One node per drawn series, in the order of the states.
    QSGNode *previous = nullptr;
    for (const auto &pointer : m_states) {
        SeriesState &state = *pointer;
        // An undrawn series gives up its node and leaves previous alone, so the next node is
        // placed behind the last drawn one.
        if (!state.drawn) {
            PlotRootNode::drop(std::exchange(state.node, nullptr));
            state.dirtyAll = true;
            continue;
        }
        if (!state.node) {
            state.node = new BarsNode;
            PlotRootNode::place(root->clip(), state.node, previous);
            state.dirtyAll = true;
        }
        // Marking bars 7 and 3 leaves the range 3 to 7, and the bars between are rewritten with
        // them. The reset below makes first greater than last, which stands for no change and lets
        // the next markDirty() set both ends.
        if (state.dirtyAll)
            state.node->update(state.bars, state.edge, 0, state.bars.size() - 1);
        else if (state.dirtyFirst <= state.dirtyLast)
            state.node->update(state.bars, state.edge, state.dirtyFirst, state.dirtyLast);
        state.dirtyAll = false;
        state.dirtyFirst = std::numeric_limits<qsizetype>::max();
        state.dirtyLast = -1;
        previous = state.node;
    }
    return root;
}

bool BarsRenderer::handleMousePress(QMouseEvent *event)
{
    // Hits are tested at the position rounded to whole pixels.
    const QPointF position = event->position().toPoint();
    // Toggling may run user code that changes the series: collect the hits
    // first, then toggle.
    QList<std::pair<QPointer<QBarSet>, qsizetype>> toggled;
    for (const auto &state : m_states) {
        if (!takesInput(*state) || !state->series->isSelectable())
            continue;
        for (const HitRecord &hit : std::as_const(state->hits)) {
            for (qsizetype j = 0; j < hit.barCount; ++j) {
                if (state->bars.at(hit.firstBar + j).rect.contains(position))
                    toggled.append({ hit.set, j });
            }
        }
    }
    for (const auto &[set, index] : std::as_const(toggled)) {
        // An earlier toggle may have led to the deletion of this set, which leaves its guarded
        // pointer null.
        if (set)
            set->toggleSelection({ index });
    }
    return !toggled.isEmpty();
}

bool BarsRenderer::handleHoverMove(QHoverEvent *event)
{
    const QPointF exact = event->position();
    const QPointF position = exact.toPoint();
    HoverSignals hovers;
    bool used = false;
    for (const auto &state : m_states) {
        if (!takesInput(*state))
            continue;
        bool hit = false;
        for (const HitRecord &record : std::as_const(state->hits)) {
            if (!record.set)
                continue;
            for (qsizetype j = 0; j < record.barCount; ++j) {
                if (state->bars.at(record.firstBar + j).rect.contains(position)) {
                    // The reported point carries the bar's index within its set as x and its value
                    // as y.
                    hovers.hit(*state, QPointF(qreal(j), record.set->at(j)));
                    hit = true;
                }
            }
        }
        // The order of the operands matters: miss() runs only for a series without a hit, but for
        // each of those even when used is already true, as used comes last.
        used = (hit || hovers.miss(*state)) || used;
    }
    // Signals go out after the loop, so their handlers cannot change the states while these are
    // being walked. They carry the unrounded position.
    hovers.emitAll(exact);
    return used;
}

QList<BarRecord> BarsRenderer::barRecords(const QBarSeries *series) const
{
    const SeriesState *state = findState(series);
    return state ? state->bars : QList<BarRecord>();
}

QList<QQuickText *> BarsRenderer::labelItems(const QBarSeries *series) const
{
    const SeriesState *state = findState(series);
    return state ? state->labels : QList<QQuickText *>();
}

QList<QQuickItem *> BarsRenderer::delegateItems(const QBarSeries *series) const
{
    QList<QQuickItem *> items;
    if (const SeriesState *state = findState(series)) {
        // Null entries are kept, so positions in the result still match bar indices.
        for (const QPointer<QQuickItem> &item : state->delegates)
            items.append(item.data());
    }
    return items;
}

// Null until a paint step has made the node, and again once one has dropped it.
const BarsNode *BarsRenderer::seriesNode(const QBarSeries *series) const
{
    const SeriesState *state = findState(series);
    return state ? state->node : nullptr;
}
