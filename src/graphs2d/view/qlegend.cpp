/*
 * Builds a legend from the series list of a graphs view, drawing a swatch per entry in the scene
 * graph with a text item beside it, and turns clicks on entries into a signal and, if interactive,
 * a visibility toggle. Setters and view changes only schedule a polish. The polish gathers the
 * entries afresh, lays them out, positions the legend and then asks for a repaint. The paint step
 * walks the same entry list in lockstep with its node tree, one child per entry, so a change in
 * the number or make-up of entries has to set nodesStale first. The legend also registers itself
 * in the view's private legend list and must leave it when it changes view or dies.
 */
#include "qlegend.h"
#include "qlegend_p.h"

#include <qabstractseries.h>
#include <qgraphstheme.h>
#include <qgraphsview.h>
#include <qgraphsview_p.h>
#include <qpieseries.h>
#include <qpieslice.h>
#include <qxyseries.h>
#include <qxyseries_p.h>
#include <seriespalette_p.h>

#include <QtGui/qevent.h>
#include <QtQuick/private/qquickrectangle_p.h>
#include <QtQuick/private/qquicktext_p.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuick/qsgnode.h>
#include <QtQuick/qsgrectanglenode.h>

#include <cmath>

namespace {

// The nodes of one entry: its swatch under an opacity node that fades the
// entries of hidden series.
struct EntryNodes
{
    QSGOpacityNode *opacity = nullptr;
    // Null for an entry without a line, as the marker is for one without a marker.
    QSGRectangleNode *stroke = nullptr;
    MarkerNode *marker = nullptr;
};

// Finds an entry's parts again from the tree instead of storing pointers to them. Whatever child
// is not a MarkerNode is cast to a rectangle node unchecked, so a third kind of child would need
// its own test here.
EntryNodes nodesOf(QSGNode *node)
{
    EntryNodes nodes;
    nodes.opacity = static_cast<QSGOpacityNode *>(node);
    for (QSGNode *child = node->firstChild(); child; child = child->nextSibling()) {
        if (auto *marker = dynamic_cast<MarkerNode *>(child))
            nodes.marker = marker;
        else
            nodes.stroke = static_cast<QSGRectangleNode *>(child);
    }
    return nodes;
}

} // namespace

// An unchanged value stops here, with neither signal nor layout. Handlers of the signal already
// see the new value, and the layout reads it later, in the polish.
template <typename T>
void QLegendPrivate::assign(T &field, const T &value, void (QLegend::*changed)(),
                            Plotara::Compare compare)
{
    Q_Q(QLegend);
    if (!Plotara::assignIfChanged(field, value, compare))
        return;
    emit (q->*changed)();
    relayout();
}

// polish() only schedules, so several property changes in a row end in a single updatePolish.
void QLegendPrivate::relayout()
{
    Q_Q(QLegend);
    q->polish();
}

void QLegendPrivate::viewLaidOut()
{
    relayout();
}

// Rebuilds the whole list from the view's series, in their order. Without a view or a theme the
// list ends up empty. Geometry is not filled in here; layOutEntries must follow.
void QLegendPrivate::collectEntries()
{
    const qsizetype before = entries.size();
    // The old list is kept until the end, where it decides whether the scene graph nodes still
    // fit.
    QList<Entry> previous = std::exchange(entries, {});
    QGraphsView *graph = view;
    QGraphsTheme *theme = graph ? graph->theme() : nullptr;
    if (theme) {
        for (const QGraphsViewPrivate::SeriesEntry &seriesEntry :
             QGraphsViewPrivate::get(graph)->seriesList) {
            QAbstractSeries *series = seriesEntry.series;
            if (!series)
                continue;
            // A local copy: the labels replaced below do not reach the series' stored legend.
            QList<QLegendData> legend = series->legendData();
            // A line, spline or scatter series hidden before it was ever
            // drawn has no legend entry yet; it gets one, so that it can be
            // shown again.
            if (legend.isEmpty() && !series->isVisible()) {
                if (auto *xy = qobject_cast<QXYSeries *>(series); xy && xy->count() > 0)
                    legend.append({ xy->color(), xy->color(), xy->name() });
            }
            // A hidden series keeps the entries it was last drawn with;
            // names edited since are read from the series.
            if (!series->isVisible()) {
                if (qobject_cast<QXYSeries *>(series) && legend.size() == 1)
                    legend[0].label = series->name();
                if (auto *pie = qobject_cast<QPieSeries *>(series)) {
                    const QList<QPieSlice *> slices = pie->slices();
                    // Slices may have come or gone since the series was last drawn, so both
                    // lengths bound the loop: with three stored entries and two slices, the third
                    // entry keeps its old label.
                    for (qsizetype i = 0; i < legend.size() && i < slices.size(); ++i)
                        legend[i].label = slices.at(i)->label();
                }
            }
            for (qsizetype i = 0; i < legend.size(); ++i) {
                Entry entry;
                entry.series = series;
                // The position within the series' own legend, not within entries: for a pie listed
                // after one line series, entries 1 to 3 have index 0 to 2. The clicked signal
                // passes this number on.
                entry.index = int(i);
                entry.label = legend.at(i).label;
                entry.hidden = !series->isVisible();
                // These series are drawn from the palette and their own marker and stroke
                // settings, the others from the colours in their legend data. A series without a
                // colour slot yet has -1, which is read as slot 0.
                if (auto *xy = qobject_cast<QXYSeries *>(series)) {
                    // As the series is drawn: its colours at its slot, its
                    // markers and its line.
                    const SeriesPalette::XYColors colors =
                            SeriesPalette::xyColors(xy, theme, qMax(seriesEntry.colorSlot, 0));
                    const QXYSeriesMarker &marker = QXYSeriesPrivate::get(xy)->marker;
                    const bool line = xy->type() != QAbstractSeries::SeriesType::Scatter;
                    entry.hasMarker = marker.drawsFor(xy->type());
                    entry.hasStroke = line;
                    entry.strokeColor = colors.color;
                    if (const QXYSeriesStroke *stroke = QXYSeriesPrivate::get(xy)->stroke())
                        entry.strokeWidth = qBound(1.0, stroke->width, markerSize / 3);
                    // Zero alpha means that no border colour was set, and the palette's applies.
                    const QColor border = marker.borderColor.alpha() != 0 ? marker.borderColor
                                                                          : colors.border;
                    // A negative width means unset; zero is a real value and gives a marker
                    // without a border.
                    const qreal borderWidth =
                            marker.borderWidth < 0 ? colors.borderWidth : marker.borderWidth;
                    // A marker on a line takes part of the swatch.
                    const qreal size = line ? std::round(markerSize * 0.75) : markerSize;
                    // The border is held to a quarter of the marker so that some fill stays
                    // visible. With a markerSize of 12, a marker on a line is 9 across with a
                    // border of at most 2.25, and a scatter marker 12 with at most 3.
                    entry.marker = MarkerStyle::of(colors.color, colors.color, border,
                                                   qMin(borderWidth, size / 4), size,
                                                   markerShapeKindOf(marker.drawnShape()));
                } else {
                    const QColor fill = legend.at(i).color;
                    const QColor border = legend.at(i).borderColor;
                    entry.marker = MarkerStyle::of(fill, fill, border, 1, markerSize,
                                                   MarkerShapeKind::Square);
                }
                entries.append(entry);
            }
        }
    }
    // The nodes are kept while every entry keeps the parts it has.
    if (previous.size() != entries.size()) {
        // Comparing sizes first also keeps the index into previous valid in the loop below.
        nodesStale = true;
    } else {
        for (qsizetype i = 0; i < entries.size(); ++i) {
            // Colours, sizes and positions are written to the nodes on each paint, so only a part
            // that appears or disappears calls for new nodes. The flag is never cleared here,
            // since an earlier request may still await its paint.
            if (previous.at(i).hasMarker != entries.at(i).hasMarker
                || previous.at(i).hasStroke != entries.at(i).hasStroke) {
                nodesStale = true;
            }
        }
    }
    // Sent once the new list is complete, so handlers can read series and labels; the rectangles
    // are laid out only after this.
    if (before != entries.size())
        emit q_func()->countChanged();
}

// The pool of text items grows but never shrinks. Going from five entries to three hides the last
// two items, which are used again when the list grows.
void QLegendPrivate::ensureTextItems(qsizetype count)
{
    Q_Q(QLegend);
    while (texts.size() < count) {
        auto *text = new QQuickText(q);
        text->setParent(q);
        texts.append(text);
    }
    for (qsizetype i = count; i < texts.size(); ++i)
        texts.at(i)->setVisible(false);
}

// Places entries in one column or one row, then sizes the legend around them. With markerSize 12,
// padding 5, spacing 4 and two vertical entries whose text is 40 by 16, each entry is 58 by 16,
// the first swatch sits at (5, 7), the second entry starts at y 25, and the implicit size is 68 by
// 46.
void QLegendPrivate::layOutEntries()
{
    Q_Q(QLegend);
    QGraphsTheme *theme = view ? view->theme() : nullptr;
    ensureTextItems(entries.size());
    const QFont labelFont = q->font();
    // Zero alpha stands for unset: the theme's label colour is used then, or black without a
    // theme.
    const QColor color = textColor.alpha() != 0 ? textColor
            : theme                            ? theme->labelTextColor()
                                               : QColor(Qt::black);
    const qreal gap = markerSize / 2;
    qreal x = padding;
    qreal y = padding;
    qreal width = 0;
    qreal height = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        Entry &entry = entries[i];
        QQuickText *text = texts.at(i);
        text->setFont(labelFont);
        text->setColor(color);
        text->setText(entry.label);
        // Read after the font and the text are set, as both determine the implicit size.
        const qreal textWidth = text->implicitWidth();
        const qreal textHeight = text->implicitHeight();
        const qreal entryHeight = qMax(markerSize, textHeight);
        const qreal entryWidth = markerSize + gap + textWidth;
        // This rectangle is also the click target. It spans swatch, gap and text but not the
        // spacing, so a click between two entries hits neither.
        entry.rect = QRectF(x, y, entryWidth, entryHeight);
        entry.swatch = QRectF(x, y + (entryHeight - markerSize) / 2, markerSize, markerSize);
        text->setPosition(QPointF(x + markerSize + gap, y + (entryHeight - textHeight) / 2));
        text->setOpacity(entry.hidden ? HiddenOpacity : 1.0);
        text->setVisible(true);
        if (orientation == Qt::Vertical) {
            width = qMax(width, entryWidth);
            height = y + entryHeight - padding;
            y += entryHeight + spacing;
        } else {
            height = qMax(height, entryHeight);
            width = x + entryWidth - padding;
            x += entryWidth + spacing;
        }
    }
    const bool empty = entries.isEmpty();
    // An empty legend drops its padding too and takes no room.
    q->setImplicitSize(empty ? 0 : width + 2 * padding, empty ? 0 : height + 2 * padding);

    // The background, in the theme's label colours unless set.
    const bool filled = backgroundColor.alpha() != 0
            || (theme && theme->isLabelBackgroundVisible());
    const bool bordered = borderColor.alpha() != 0 || (theme && theme->isLabelBorderVisible());
    if (!empty && (filled || bordered)) {
        if (!background) {
            background = new QQuickRectangle(q);
            background->setParent(q);
            // A child with negative z is drawn beneath its parent's own content; at zero the
            // rectangle would cover the swatches.
            background->setZ(-1);
        }
        // With no colour of its own, the legend counts as filled only through a theme, so theme is
        // not null where it is read here. The same holds for bordered below.
        const QColor fill = backgroundColor.alpha() != 0 ? backgroundColor
                : filled ? theme->labelBackgroundColor()
                         : QColor(Qt::transparent);
        background->setColor(fill);
        background->border()->setColor(borderColor.alpha() != 0 ? borderColor
                                               : bordered ? theme->gridMainColor()
                                                          : QColor(Qt::transparent));
        background->border()->setWidth(bordered ? 1 : 0);
        background->setRadius(3);
        // Read after setImplicitSize, which resizes a legend that has no explicit size.
        background->setSize(q->size());
        background->setVisible(true);
    } else if (background) {
        background->setVisible(false);
    }
}

// Moves the legend only when it is a direct child of its view, because the plot area is in the
// view's coordinates and a position is in the parent's. Otherwise, or with placement None, the
// position is left alone. Runs after the layout, as it needs the final size.
void QLegendPrivate::place()
{
    Q_Q(QLegend);
    QGraphsView *graph = view;
    if (!graph || placement == QLegend::Placement::None || q->parentItem() != graph)
        return;
    const QRectF plot = graph->plotAreaRect();
    const QGraphsViewPrivate *v = QGraphsViewPrivate::get(graph);
    const qreal w = q->width();
    const qreal h = q->height();
    const qreal inset = PlacementInset;
    // Along an edge: at its start, centre or end as the alignment says.
    const auto alongX = [&] {
        // Without a left or centre flag the legend goes to the right, and alongY falls back to the
        // top, so an alignment with no flags means the top right corner.
        if (alignment & Qt::AlignLeft)
            return plot.left() + inset;
        if (alignment & Qt::AlignHCenter)
            return plot.center().x() - w / 2;
        return plot.right() - w - inset;
    };
    const auto alongY = [&] {
        if (alignment & Qt::AlignBottom)
            return plot.bottom() - h - inset;
        if (alignment & Qt::AlignVCenter)
            return plot.center().y() - h / 2;
        return plot.top() + inset;
    };
    QPointF position(alongX(), alongY());
    if (placement == QLegend::Placement::Outside) {
        // Outside replaces one coordinate and keeps the other from the alignment. Horizontal flags
        // are tested first: right with bottom sits beside the plot, level with its lower end,
        // while a centre flag alone ends up above the plot.
        if (alignment & Qt::AlignRight) {
            position.setX(plot.right() + inset);
        } else if (alignment & Qt::AlignLeft) {
            // The axis band lies between plot and legend. With the plot's left at 100, a band of
            // 40, an inset of 10 and a legend 30 wide, x is 20.
            position.setX(plot.left() - v->axisBandWidth() - inset - w);
        } else if (alignment & Qt::AlignBottom) {
            position.setY(plot.bottom() + v->axisBandHeight() + inset);
        } else {
            position.setY(plot.top() - inset - h);
        }
    }
    q->setPosition(position);
}

QLegend::QLegend(QQuickItem *parent)
    : QQuickItem(*new QLegendPrivate, parent)
{
    // Without this flag the scene graph would not call updatePaintNode.
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
}

QLegend::~QLegend()
{
    Q_D(QLegend);
    if (d->view)
        QGraphsViewPrivate::get(d->view)->legends.removeAll(this);
}

QGraphsView *QLegend::view() const
{
    return d_func()->view;
}

// Leaves the old view completely before joining the new one. Null is accepted and leaves the
// legend empty after the next polish.
void QLegend::setView(QGraphsView *view)
{
    Q_D(QLegend);
    if (d->view == view)
        return;
    if (d->view) {
        QGraphsViewPrivate::get(d->view)->legends.removeAll(this);
        // Otherwise the old view's destruction would later reset the pointer to the new view.
        disconnect(d->view, nullptr, this, nullptr);
    }
    d->view = view;
    if (view) {
        QGraphsViewPrivate::get(view)->legends.append(this);
        // A view that goes away leaves the legend empty.
        connect(view, &QObject::destroyed, this, [this] {
            Q_D(QLegend);
            // destroyed is emitted from the QObject destructor, when the QGraphsView part is
            // already gone, so the pointer is dropped without touching the view's legend list.
            d->view = nullptr;
            d->relayout();
            emit viewChanged();
        });
        // A placed legend depends on the plot area, which moves with the view's size.
        connect(view, &QQuickItem::widthChanged, this, [d] { d->relayout(); });
        connect(view, &QQuickItem::heightChanged, this, [d] { d->relayout(); });
    }
    emit viewChanged();
    d->relayout();
}

Qt::Orientation QLegend::orientation() const
{
    return d_func()->orientation;
}

void QLegend::setOrientation(Qt::Orientation orientation)
{
    Q_D(QLegend);
    d->assign(d->orientation, orientation, &QLegend::orientationChanged);
}

QLegend::Placement QLegend::placement() const
{
    return d_func()->placement;
}

void QLegend::setPlacement(Placement placement)
{
    Q_D(QLegend);
    d->assign(d->placement, placement, &QLegend::placementChanged);
}

Qt::Alignment QLegend::alignment() const
{
    return d_func()->alignment;
}

void QLegend::setAlignment(Qt::Alignment alignment)
{
    Q_D(QLegend);
    d->assign(d->alignment, alignment, &QLegend::alignmentChanged);
}

bool QLegend::isInteractive() const
{
    return d_func()->interactive;
}

void QLegend::setInteractive(bool interactive)
{
    Q_D(QLegend);
    d->assign(d->interactive, interactive, &QLegend::interactiveChanged);
}

qreal QLegend::markerSize() const
{
    return d_func()->markerSize;
}

void QLegend::setMarkerSize(qreal size)
{
    Q_D(QLegend);
    // No swatch beyond what a marker may be, none below nothing.
    if (!std::isfinite(size))
        return;
    // The value is clamped before the comparison, so setting 300 when the size is already 256
    // emits nothing.
    d->assign(d->markerSize, qBound(qreal(0), size, qreal(256)), &QLegend::markerSizeChanged,
              Plotara::Compare::Fuzzy);
}

qreal QLegend::spacing() const
{
    return d_func()->spacing;
}

void QLegend::setSpacing(qreal spacing)
{
    Q_D(QLegend);
    // A NaN would spread through the position of each later entry into the implicit size. Negative
    // spacing is let through and draws the entries together.
    if (!std::isfinite(spacing))
        return;
    d->assign(d->spacing, spacing, &QLegend::spacingChanged, Plotara::Compare::Fuzzy);
}

qreal QLegend::padding() const
{
    return d_func()->padding;
}

void QLegend::setPadding(qreal padding)
{
    Q_D(QLegend);
    if (!std::isfinite(padding))
        return;
    d->assign(d->padding, padding, &QLegend::paddingChanged, Plotara::Compare::Fuzzy);
}

// Follows the theme's label font until setFont is called; without a view or theme it is the stored
// font.
QFont QLegend::font() const
{
    Q_D(const QLegend);
    if (d->fontSet || !d->view || !d->view->theme())
        return d->font;
    return d->view->theme()->labelFont();
}

void QLegend::setFont(const QFont &font)
{
    Q_D(QLegend);
    // Testing fontSet as well lets a first call with a font equal to the stored default count, so
    // that the legend stops following the theme.
    if (d->fontSet && d->font == font)
        return;
    d->font = font;
    d->fontSet = true;
    emit fontChanged();
    d->relayout();
}

void QLegend::resetFont()
{
    Q_D(QLegend);
    if (!d->fontSet)
        return;
    d->fontSet = false;
    d->font = QFont();
    emit fontChanged();
    d->relayout();
}

QColor QLegend::textColor() const
{
    return d_func()->textColor;
}

void QLegend::setTextColor(const QColor &color)
{
    Q_D(QLegend);
    d->assign(d->textColor, color, &QLegend::textColorChanged);
}

QColor QLegend::backgroundColor() const
{
    return d_func()->backgroundColor;
}

// A colour with zero alpha reads as unset during layout, so passing a transparent one brings back
// the theme's background rather than removing it.
void QLegend::setBackgroundColor(const QColor &color)
{
    Q_D(QLegend);
    d->assign(d->backgroundColor, color, &QLegend::backgroundColorChanged);
}

QColor QLegend::borderColor() const
{
    return d_func()->borderColor;
}

void QLegend::setBorderColor(const QColor &color)
{
    Q_D(QLegend);
    d->assign(d->borderColor, color, &QLegend::borderColorChanged);
}

// Reflects the last polish; series added to the view since then are not counted yet.
int QLegend::count() const
{
    return int(d_func()->entries.size());
}

// An index out of range gives null here, an empty string from labelAt and an empty rectangle from
// entryRect.
QAbstractSeries *QLegend::seriesAt(int entry) const
{
    Q_D(const QLegend);
    return entry >= 0 && entry < d->entries.size() ? d->entries.at(entry).series.data() : nullptr;
}

QString QLegend::labelAt(int entry) const
{
    Q_D(const QLegend);
    return entry >= 0 && entry < d->entries.size() ? d->entries.at(entry).label : QString();
}

QRectF QLegend::entryRect(int entry) const
{
    Q_D(const QLegend);
    return entry >= 0 && entry < d->entries.size() ? d->entries.at(entry).rect : QRectF();
}

// Takes a position in the legend's coordinates and gives -1 for padding and gaps. Where negative
// spacing makes entries overlap, the earlier one wins.
int QLegend::entryAt(QPointF position) const
{
    Q_D(const QLegend);
    for (qsizetype i = 0; i < d->entries.size(); ++i) {
        if (d->entries.at(i).rect.contains(position))
            return int(i);
    }
    return -1;
}

// The order matters: the layout needs the entries, and the placement needs the size that the
// layout sets.
void QLegend::updatePolish()
{
    Q_D(QLegend);
    d->collectEntries();
    d->layOutEntries();
    d->place();
    update();
}

void QLegend::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    Q_D(QLegend);
    // Whether place() may move the legend depends on its parent.
    if (change == ItemParentHasChanged)
        d->relayout();
    // Rectangle nodes are created by the window, so another scene needs new ones.
    if (change == ItemSceneChange)
        d->nodesStale = true;
}

QSGNode *QLegend::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    Q_D(QLegend);
    QSGNode *root = oldNode;
    if (!root) {
        root = new QSGNode;
        // A fresh root has no children, while the walk below expects one per entry.
        d->nodesStale = true;
    }
    if (std::exchange(d->nodesStale, false)) {
        while (QSGNode *child = root->firstChild()) {
            root->removeChildNode(child);
            delete child;
        }
        for (const QLegendPrivate::Entry &entry : std::as_const(d->entries)) {
            auto *opacity = new QSGOpacityNode;
            // The stroke goes in before the marker, so that the marker is painted over the line.
            if (entry.hasStroke) {
                QSGRectangleNode *stroke = window()->createRectangleNode();
                opacity->appendChildNode(stroke);
            }
            if (entry.hasMarker)
                opacity->appendChildNode(new MarkerNode);
            root->appendChildNode(opacity);
        }
    }
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Entries and child nodes are stepped through together, which holds only because a changed
    // entry count has marked the nodes stale.
    QSGNode *node = root->firstChild();
    for (const QLegendPrivate::Entry &entry : std::as_const(d->entries)) {
        const EntryNodes nodes = nodesOf(node);
        nodes.opacity->setOpacity(entry.hidden ? QLegendPrivate::HiddenOpacity : 1.0);
        const QRectF swatch = entry.swatch;
        if (nodes.stroke) {
            const qreal width = entry.strokeWidth;
            // Centred on the swatch, with its top edge rounded to a whole coordinate: a centre at
            // 13 and a width of 3 give 11.5, hence 12.
            const QRectF stroke(swatch.left(), std::round(swatch.center().y() - width / 2),
                                swatch.width(), width);
            if (nodes.stroke->rect() != stroke)
                nodes.stroke->setRect(stroke);
            if (nodes.stroke->color() != entry.strokeColor)
                nodes.stroke->setColor(entry.strokeColor);
        }
        if (nodes.marker) {
            const float size = entry.marker.size;
            const QPointF centre = swatch.center();
            nodes.marker->setDevicePixelRatio(ratio);
            nodes.marker->setStyle(entry.marker);
            // Markers are placed by their top left corner, rounded likewise: a centre at 11 and a
            // size of 9 give 6.5, hence 7.
            nodes.marker->setMarkers({ { float(std::round(centre.x() - size / 2)),
                                         float(std::round(centre.y() - size / 2)), false } });
        }
        node = node->nextSibling();
    }
    return root;
}

// An accepted press makes the legend the mouse grabber, which is what brings the matching release
// to it.
void QLegend::mousePressEvent(QMouseEvent *event)
{
    Q_D(QLegend);
    // Presses beside the entries reach what lies below.
    d->pressedEntry = entryAt(event->position());
    if (d->pressedEntry < 0)
        event->ignore();
}

void QLegend::mouseReleaseEvent(QMouseEvent *event)
{
    Q_D(QLegend);
    const int pressed = std::exchange(d->pressedEntry, -1);
    // A click counts only if the release lands on the entry that was pressed. The match also
    // proves the index valid should the list have shrunk in between.
    if (pressed < 0 || entryAt(event->position()) != pressed)
        return;
    // A copy, because handlers run by setVisible could lead to changes in the list before the
    // signal is sent.
    const QLegendPrivate::Entry entry = d->entries.at(pressed);
    QPointer<QAbstractSeries> series = entry.series;
    if (!series)
        return;
    if (d->interactive)
        series->setVisible(!series->isVisible());
    // Checked again, as a handler of the visibility change may have deleted the series. The signal
    // is sent for a legend that is not interactive too.
    if (series)
        emit clicked(series, entry.index);
}
