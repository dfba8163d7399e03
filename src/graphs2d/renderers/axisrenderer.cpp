/*
 * Places both axes of a 2D graph: labels, ticks, axis lines, grid, their shadows and the titles.
 * polishAxes() starts a layout; it creates the shader items the first time and then gives each
 * side, left and bottom, its axis. The layout for that axis' type turns the value range into
 * spacing, displacement and sub-grid scale in the side's SideState and places the labels. The
 * update methods afterwards read that state, so they must run once both sides are laid out, and
 * the shadows after the main items whose properties they copy.
 */
#include "axisrenderer_p.h"

#include <axisgrid_p.h>
#include <axislabels_p.h>
#include <axisline_p.h>
#include <axisticker_p.h>
#include <qbarcategoryaxis.h>
#include <qdatetimeaxis.h>
#include <qlogvalueaxis.h>
#include <qgraphstheme.h>
#include <qgraphsview.h>
#include <qgraphsview_p.h>
#include <qvalueaxis.h>

#include <QtQml/qqmlcomponent.h>
#include <QtQuick/private/qquicktext_p.h>

#include <cmath>

using Side = AxisRenderer::Side;

namespace {

constexpr Side Sides[] = { Side::Vertical, Side::Horizontal };

// Grid lines and ticks are drawn only when the spacing between them is a
// real, positive number of pixels.
qreal drawableSpacing(qreal extent, qreal steps)
{
    // Floating-point division by zero yields infinity or NaN, and the test below turns both into
    // 0, as it does a negative extent. 500 pixels over 10 steps give 50.
    const qreal spacing = extent / steps;
    return steps > 0 && std::isfinite(spacing) && spacing > 0 ? spacing : 0;
}

// The part of a tick interval between two sub ticks: 4 sub ticks cut the interval into 5 pieces,
// so 0.2. Without sub ticks it is 1.0, which updateTickersAndLines() takes as the sign to hide
// them.
qreal subGridScaleOf(int subTickCount)
{
    return subTickCount < 1 ? 1.0 : 1.0 / (qreal(subTickCount) + 1);
}

template <typename Item>
Item *makeShaderItem(AxisRenderer *owner, qreal z)
{
    auto *item = new Item(owner);
    item->setParent(owner);
    item->setZ(z);
    return item;
}

// Text alignments as the label items take them.
constexpr int AlignRight = QQuickText::AlignRight;
constexpr int AlignHCenter = QQuickText::AlignHCenter;
constexpr int AlignBottom = QQuickText::AlignBottom;
constexpr int AlignVCenter = QQuickText::AlignVCenter;

} // namespace

AxisRenderer::AxisRenderer(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(QQuickItem::ItemHasContents);
}

AxisRenderer::~AxisRenderer() = default;

QGraphsView *AxisRenderer::graph() const
{
    // Null when the parent item is not a graphs view. polishAxes() stops in that case, and the
    // layout and update methods it leads to use the result unchecked.
    return qobject_cast<QGraphsView *>(parentItem());
}

AxisRenderer::AxisValues AxisRenderer::axisValues(Side side) const
{
    // The range as of the last layout; a change to the axis shows here after the next
    // polishAxes().
    return state(side).values;
}

QAbstractAxis *AxisRenderer::axis(Side side) const
{
    return state(side).axis;
}

qreal AxisRenderer::tickSpacing(Side side) const
{
    return state(side).spacing;
}

QList<QQuickItem *> AxisRenderer::labelItems(Side side) const
{
    return state(side).labels;
}

QQuickText *AxisRenderer::titleItem(Side side) const
{
    return state(side).title;
}

AxisTicker *AxisRenderer::ticker(Side side) const
{
    return state(side).ticker;
}

AxisTicker *AxisRenderer::shadowTicker(Side side) const
{
    return state(side).shadowTicker;
}

AxisLine *AxisRenderer::line(Side side) const
{
    return state(side).line;
}

AxisLine *AxisRenderer::shadowLine(Side side) const
{
    return state(side).shadowLine;
}

// Rounds the range up to one leading digit and takes a tenth of that, which makes roughly 5 to 10
// steps. A range of 250 gives exponent 3, digits 2.5 rounded up to 3 and a step of 30, so a little
// over 8 steps. Ranges too small for this get the fixed smallest step.
qreal AxisRenderer::autoTickInterval(qreal range)
{
    constexpr qreal Smallest = 0.0001;
    // No logarithm of a range that has none.
    if (!(range > 0) || !std::isfinite(range))
        return Smallest;
    // With the exponent rounded up, digits lies above 1 and at most at 10: an exact power such as
    // 100 gives exponent 2, digits 10 and a step of 10.
    const int exponent = int(std::ceil(std::log10(range)));
    const qreal digits = range * std::pow(10.0, 1 - exponent);
    // The tiny allowance keeps a rounding error from adding a whole step.
    const qreal interval = std::ceil(digits - 1e-9) * std::pow(10.0, exponent - 2);
    // Keeps the result above zero, because the callers divide by it.
    return qMax(interval, Smallest);
}

void AxisRenderer::polishAxes()
{
    QGraphsView *view = graph();
    if (!view)
        return;
    // m_grid stands for the whole set: the shader items are made together once, and the layout
    // below uses them without null checks.
    if (!m_grid)
        createShaderItems();
    if (QGraphsTheme *theme = view->theme())
        layoutAxes(theme);
}

void AxisRenderer::createShaderItems()
{
    SideState &vertical = state(Side::Vertical);
    SideState &horizontal = state(Side::Horizontal);

    // Higher z lies in front: the grid and the lines at -1, the tickers behind them at -2, the
    // shadows at -3 behind both.
    m_grid = makeShaderItem<AxisGrid>(this, -1);
    vertical.line = makeShaderItem<AxisLine>(this, -1);
    vertical.ticker = makeShaderItem<AxisTicker>(this, -2);
    vertical.ticker->setSubTickLength(0.5);
    horizontal.line = makeShaderItem<AxisLine>(this, -1);
    horizontal.line->setIsHorizontal(true);
    horizontal.ticker = makeShaderItem<AxisTicker>(this, -2);
    horizontal.ticker->setIsHorizontal(true);
    horizontal.ticker->setSubTickLength(0.2);

    m_shadowGrid = makeShaderItem<AxisGrid>(this, -3);
    vertical.shadowLine = makeShaderItem<AxisLine>(this, -3);
    vertical.shadowTicker = makeShaderItem<AxisTicker>(this, -3);
    // Set once here, since updateShadowTickersAndLines() does not copy the sub tick length.
    vertical.shadowTicker->setSubTickLength(vertical.ticker->subTickLength());
    horizontal.shadowLine = makeShaderItem<AxisLine>(this, -3);
    horizontal.shadowLine->setIsHorizontal(true);
    horizontal.shadowTicker = makeShaderItem<AxisTicker>(this, -3);
    horizontal.shadowTicker->setIsHorizontal(true);
    horizontal.shadowTicker->setSubTickLength(horizontal.ticker->subTickLength());

    // Comes last because an AxisLine picks its shader by orientation, so the horizontal lines must
    // have been told theirs before loading.
    for (AxisShaderItem *item : shaderItems())
        item->loadShaders();
}

std::array<AxisShaderItem *, 8> AxisRenderer::shaderItems() const
{
    const SideState &vertical = state(Side::Vertical);
    const SideState &horizontal = state(Side::Horizontal);
    // The callers treat all entries alike, so their order is free. The eight are a line, a ticker
    // and the shadow of each for both sides; the two grids are not among them.
    return { vertical.line, vertical.ticker, horizontal.line, horizontal.ticker,
             vertical.shadowLine, vertical.shadowTicker, horizontal.shadowLine,
             horizontal.shadowTicker };
}

void AxisRenderer::completeShaderItems()
{
    // Shader effects load their shaders once complete and in a window.
    if (m_shaderItemsCompleted || !m_grid || !window())
        return;
    for (AxisShaderItem *item : shaderItems())
        item->complete();
    m_shaderItemsCompleted = true;
}

void AxisRenderer::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange && value.window)
        completeShaderItems();
}

void AxisRenderer::layoutAxes(QGraphsTheme *theme)
{
    QGraphsView *view = graph();
    QAbstractAxis *verticalCandidate = nullptr;
    QAbstractAxis *horizontalCandidate = nullptr;
    // The last axis attached with an orientation wins. An orientation without an axis leaves null,
    // which the layout takes as a side to hide.
    for (QAbstractAxis *attached : QGraphsViewPrivate::get(view)->attachedAxes) {
        if (attached->orientation() == Qt::Vertical)
            verticalCandidate = attached;
        else
            horizontalCandidate = attached;
    }
    // A horizontal graph shows its X axis along the left side.
    const bool vertical = view->orientation() != Qt::Horizontal;
    // From here on a side is a place on screen, left or bottom, and not an axis orientation: in a
    // horizontal graph the left side holds the axis whose orientation is Qt::Horizontal.
    state(Side::Vertical).axis = vertical ? verticalCandidate : horizontalCandidate;
    state(Side::Horizontal).axis = vertical ? horizontalCandidate : verticalCandidate;

    // The sides have swapped axes, so their label items may come from the other axis' delegate;
    // they are dropped and ensureLabelItems() makes new ones. deleteLater() waits for the event
    // loop, hence they are hidden first.
    if (vertical != m_wasVertical) {
        for (SideState &side : m_sides) {
            for (QQuickItem *label : std::as_const(side.labels)) {
                label->setVisible(false);
                label->deleteLater();
            }
            side.labels.clear();
        }
        m_wasVertical = vertical;
    }

    const QRectF plotArea = view->plotAreaRect();
    for (SideState &side : m_sides) {
        // A side without an axis keeps its old flags; updateGrids() tests for the axis too before
        // it shows lines.
        if (side.axis) {
            side.gridVisible = side.axis->isGridVisible();
            side.subGridVisible = side.axis->isSubGridVisible();
        }
    }
    // The left band is 20 pixels narrower than the room kept for the axis, which leaves a gap
    // between the labels and the plot area.
    state(Side::Vertical).labelBand = QRectF(view->marginLeft(), view->marginTop(),
                                             AxisBandWidth - 20, plotArea.height());
    state(Side::Horizontal).labelBand = QRectF(view->marginLeft() + AxisBandWidth,
                                               view->marginTop() + plotArea.height(),
                                               plotArea.width(), AxisBandHeight);
    for (Side side : Sides)
        layoutSide(side, theme);

    updateTickersAndLines(theme);
    updateShadowTickersAndLines();
    updateGrids(theme);
    updateMinorLines(theme);
    updateTitles(theme);
}

void AxisRenderer::layoutSide(Side side, QGraphsTheme *theme)
{
    SideState &s = state(side);
    // Cleared ahead of the early return, so a side that has lost its axis keeps no minor ticks
    // from an earlier layout.
    s.minorTicks.clear();
    if (!s.axis) {
        hideLabelsFrom(side, 0);
        return;
    }
    const QGraphsView *view = graph();
    // The pixels that the whole range of the axis covers. The other side's band is taken off
    // whether or not that side has an axis. In a very small view the result can be negative, which
    // drawableSpacing() turns into no spacing.
    const qreal extent = side == Side::Vertical
            ? height() - view->marginTop() - view->marginBottom() - AxisBandHeight
            : width() - view->marginLeft() - view->marginRight() - AxisBandWidth;
    // The static_casts rely on type() naming the real class of the axis. A type without a case
    // would leave the numbers of the previous layout in the side.
    switch (s.axis->type()) {
    case QAbstractAxis::AxisType::Value:
        layoutValueAxis(side, static_cast<QValueAxis *>(s.axis.data()), extent, theme);
        break;
    case QAbstractAxis::AxisType::BarCategory:
        layoutCategoryAxis(side, static_cast<QBarCategoryAxis *>(s.axis.data()), extent, theme);
        break;
    case QAbstractAxis::AxisType::DateTime:
        layoutDateTimeAxis(side, static_cast<QDateTimeAxis *>(s.axis.data()), extent, theme);
        break;
    case QAbstractAxis::AxisType::Log:
        layoutLogAxis(side, static_cast<QLogValueAxis *>(s.axis.data()), extent, theme);
        break;
    }
}

void AxisRenderer::layoutValueAxis(Side side, QValueAxis *axis, qreal extent,
                                   QGraphsTheme *theme)
{
    SideState &s = state(side);
    const qreal min = axis->min();
    const qreal max = axis->max();
    const qreal range = max - min;
    s.values = { max, min, range };
    // Positive either way, as the divisions below require: the automatic interval has a lower
    // bound above zero.
    s.interval = axis->tickInterval() > 0 ? axis->tickInterval() : autoTickInterval(range);
    // The first tick is the one of anchor + k * interval at or above min.
    const qreal anchor = std::isfinite(axis->tickAnchor()) ? axis->tickAnchor() : 0;
    // Rounds up to a whole number of intervals from the anchor. With anchor 0, interval 5 and min
    // 3, 0.6 becomes 1 and the first tick is 5; min -7 gives -1.4, then -1 and a first tick at -5.
    s.firstTick = anchor + std::ceil((min - anchor) / s.interval) * s.interval;
    // A rounding error in the quotient can push ceil() one step too far. This takes the extra step
    // back, so that no tick is lost at the start of the axis.
    if (s.firstTick >= min + s.interval)
        s.firstTick -= s.interval;
    s.subGridScale = subGridScaleOf(axis->subTickCount());
    s.spacing = drawableSpacing(extent, range / s.interval);
    // Zero or negative: the pixels from the start of the axis to the first tick, with the sign
    // turned. For min 3, first tick 5, interval 5 and a spacing of 50 it is -20. Ticker, grid and
    // labels all use this number; a change of its sign has to reach all three.
    s.displacement = s.spacing * (-(s.firstTick - min) / s.interval);

    constexpr qsizetype MaxLabels = 100;
    // A hair of tolerance keeps the last tick when sums round up past max.
    const qreal last = max + s.interval * 1e-9;
    qsizetype count = 0;
    // Each tick is worked out from the first one instead of being added up, so errors do not pile
    // up. The limit of 100 bounds the loop and the number of label items when the interval is tiny
    // against the range.
    while (count < MaxLabels && s.firstTick + count * s.interval <= last)
        ++count;
    ensureLabelItems(side, count);
    const QRectF plotArea = graph()->plotAreaRect();
    for (qsizetype i = 0; i < count; ++i) {
        qreal value = s.firstTick + i * s.interval;
        if (std::abs(value) < s.interval * 1e-9)
            value = 0; // no "-0"
        // Screen y grows downwards, so values climb by subtraction from the bottom edge. The
        // negative displacement is therefore added on the left side and subtracted on the bottom
        // one: -20 moves the labels 20 pixels up or to the right.
        const qreal position = side == Side::Vertical
                ? plotArea.bottom() - i * s.spacing + s.displacement
                : plotArea.left() + i * s.spacing - s.displacement;
        placeLabel(side, i, position,
                   AxisLabels::valueText(value, axis->labelFormat(), axis->labelDecimals(), range),
                   theme);
    }
}

void AxisRenderer::layoutCategoryAxis(Side side, QBarCategoryAxis *axis, qreal extent,
                                      QGraphsTheme *theme)
{
    SideState &s = state(side);
    const qsizetype count = axis->count();
    // Categories take up the values 0 to count, each one unit wide. With no categories the spacing
    // becomes 0 and no ticks or lines are drawn.
    s.values = { qreal(count), 0, qreal(count) };
    s.interval = 1;
    s.firstTick = 0;
    s.displacement = 0;
    // Puts one sub line halfway through each category.
    s.subGridScale = 0.5;
    s.spacing = drawableSpacing(extent, qreal(count));

    // Items are made even while the labels are hidden, so that at(i) below is valid for every
    // category.
    ensureLabelItems(side, count);
    const bool shown = axis->isVisible() && axis->labelsVisible();
    const QRectF band = s.labelBand;
    const QStringList categories = axis->categories();
    for (qsizetype i = 0; i < count; ++i) {
        QQuickItem *label = s.labels.at(i);
        if (!shown) {
            label->setVisible(false);
            continue;
        }
        // Every category has a slot of equal size, the first one at the
        // left or at the top.
        const qreal slot = qreal(i) / count;
        // With 4 categories in a band 400 wide, the third has slot 0.5, so it starts 200 from the
        // left and is 100 wide. On the left side the slots divide the height instead, and each
        // label has the full width of the band.
        if (side == Side::Horizontal) {
            label->setPosition(QPointF(band.x() + slot * band.width(), band.y()));
            label->setWidth(band.width() / count);
        } else {
            label->setPosition(QPointF(band.x(), band.y() + slot * band.height()));
            label->setWidth(band.width());
        }
        label->setRotation(axis->labelsAngle());
        setLabelText(label, categories.at(i), side, AlignHCenter, AlignVCenter, theme,
                     side == Side::Horizontal ? band.height() : band.height() / count);
        label->setVisible(true);
    }
}

void AxisRenderer::layoutDateTimeAxis(Side side, QDateTimeAxis *axis, qreal extent,
                                      QGraphsTheme *theme)
{
    SideState &s = state(side);
    // Milliseconds as floating-point numbers, which hold present-day dates exactly.
    const qreal max = qreal(axis->max().toMSecsSinceEpoch());
    const qreal min = qreal(axis->min().toMSecsSinceEpoch());
    const qreal range = std::abs(max - min);
    s.values = { max, min, range };
    // Here tickInterval is a number of intervals, at most 100, and not a distance as on a value
    // axis. Zero or less leaves the choice to autoTickInterval().
    qreal intervals = qBound(qreal(0), axis->tickInterval(), qreal(100));
    if (intervals > 0) {
        s.interval = range / intervals;
    } else {
        s.interval = autoTickInterval(range);
        intervals = range / s.interval;
    }
    // For this axis type firstTick holds the number of intervals, not the value of a tick. It is
    // at least 1, so the division for step below is never by zero. Automatic intervals can make it
    // fractional: a range of 250 ms has steps of 30 ms, so 8.33 intervals and 9 labels.
    s.firstTick = qBound(qreal(1), intervals, qreal(100));
    s.subGridScale = subGridScaleOf(axis->subTickCount());
    s.displacement = 0;
    const qreal steps = qFuzzyIsNull(s.interval) ? intervals : range / s.interval;
    // A moment is not a range: no lines for min = max.
    s.spacing = range > 0 ? drawableSpacing(extent, steps) : 0;

    // One label more than intervals, to cover both ends: 4 intervals over a day give labels at 0,
    // 6, 12, 18 and 24 hours. When min equals max there is a single label at the start of the
    // axis.
    const qsizetype count = s.spacing > 0 ? qsizetype(s.firstTick + 1) : 1;
    ensureLabelItems(side, count);
    const QRectF plotArea = graph()->plotAreaRect();
    const QDateTime first = axis->min();
    // Signed, unlike range: with max before min the labels run back in time from min.
    const qreal step = (max - min) / s.firstTick;
    const QString format = axis->labelFormat();
    for (qsizetype i = 0; i < count; ++i) {
        const qreal position = side == Side::Vertical ? plotArea.bottom() - i * s.spacing
                                                      : plotArea.left() + i * s.spacing;
        // Adding to the axis' own min keeps its time zone in the text. The offset is cut to whole
        // milliseconds for each label, so the loss does not add up.
        const QString text = first.addMSecs(qint64(i * step)).toString(format);
        placeLabel(side, i, position, text, theme);
    }
}

void AxisRenderer::placeLabel(Side side, qsizetype index, qreal position, const QString &text,
                              QGraphsTheme *theme)
{
    const SideState &s = state(side);
    QQuickItem *label = s.labels.at(index);
    const QRectF band = s.labelBand;
    const qreal start = side == Side::Vertical ? band.top() : band.left();
    const qreal end = side == Side::Vertical ? band.bottom() : band.right();
    // Labels on the very edge of the band still show.
    constexpr qreal Tolerance = 0.01;
    if (!s.axis->isVisible() || !s.axis->labelsVisible() || position + Tolerance < start
        || position - Tolerance > end) {
        // Hidden and not removed, because the item at an index belongs to the tick of that index
        // and serves again when the tick returns to the band.
        label->setVisible(false);
        return;
    }
    if (side == Side::Vertical) {
        const QFont font = theme->axisYLabelFont();
        // pixelSize() is -1 for a font set in points; its point size then takes the place of the
        // pixel size in the offset below.
        const qreal fontSize = font.pixelSize() >= 0 ? font.pixelSize() : font.pointSizeF();
        label->setPosition(QPointF(band.x(), position - fontSize));
        label->setWidth(band.width());
        setLabelText(label, text, side, AlignRight, AlignBottom, theme);
    } else {
        // A box 20 wide centred on the tick: a tick at 150 gets 140 to 160.
        label->setPosition(QPointF(position - 10, band.y()));
        label->setWidth(20);
        setLabelText(label, text, side, AlignHCenter, AlignBottom, theme, band.height());
    }
    label->setRotation(s.axis->labelsAngle());
    label->setVisible(true);
}

void AxisRenderer::hideLabelsFrom(Side side, qsizetype first)
{
    // With first at or past the number of items nothing happens; 0 hides them all.
    const QList<QQuickItem *> &labels = state(side).labels;
    for (qsizetype i = first; i < labels.size(); ++i)
        labels.at(i)->setVisible(false);
}

void AxisRenderer::ensureLabelItems(Side side, qsizetype count)
{
    SideState &s = state(side);
    QQmlComponent *delegate = s.axis ? s.axis->labelDelegate() : nullptr;
    // Existing items are reused, and the delegate is asked just for the ones still lacking. If it
    // fails or makes something other than a QQuickItem, a plain QQuickText steps in, so the list
    // reaches count in any case and callers can index it freely.
    while (s.labels.size() < count) {
        QQuickItem *label = nullptr;
        if (delegate) {
            QObject *object = delegate->create(delegate->creationContext());
            label = qobject_cast<QQuickItem *>(object);
            if (!label)
                delete object;
        }
        if (!label)
            label = new QQuickText;
        // Two parents with two tasks: the QObject parent deletes the item along with the renderer,
        // the visual parent puts it on screen.
        label->setParent(this);
        label->setParentItem(this);
        s.labels.append(label);
    }
    // Surplus items wait hidden for later layouts.
    hideLabelsFrom(side, count);
}

void AxisRenderer::setLabelText(QQuickItem *item, const QString &text, Side side,
                                int horizontalAlignment, int verticalAlignment,
                                QGraphsTheme *theme, qreal height)
{
    // A delegate whose root is itself a Text item passes this cast too, and then takes the theme's
    // font and colour like a built-in label.
    auto *label = qobject_cast<QQuickText *>(item);
    if (!label) {
        // A delegate gets its text if it has a place for it.
        if (item->metaObject()->indexOfProperty("text") >= 0)
            item->setProperty("text", text);
        // A negative height leaves the delegate's own height alone.
        if (height >= 0)
            item->setHeight(height);
        return;
    }
    // The font first, so that the height below fits it.
    const bool horizontal = side == Side::Horizontal;
    label->setFont(horizontal ? theme->axisXLabelFont() : theme->axisYLabelFont());
    label->setColor(horizontal ? theme->axisXLabelColor() : theme->axisYLabelColor());
    label->setText(text);
    // Set once: every change of a text's height lays it out again.
    label->setHeight(height >= 0 ? height : label->contentHeight());
    label->setHAlign(QQuickText::HAlignment(horizontalAlignment));
    label->setVAlign(QQuickText::VAlignment(verticalAlignment));
}

void AxisRenderer::updateTickersAndLines(QGraphsTheme *theme)
{
    const QGraphsView *view = graph();
    // Ticks start half a grid line before the plot area, as the grid does.
    const qreal g = qreal(float(theme->gridMainWidth()) * 0.5f);
    const qreal plotWidth = width() - view->marginLeft() - view->marginRight() - AxisBandWidth;
    const qreal plotHeight = height() - view->marginTop() - view->marginBottom() - AxisBandHeight;

    // How the theme and the view style each side's ticks and line.
    struct Look
    {
        QColor main;
        QColor sub;
        qreal mainWidth;
        qreal subWidth;
        qreal smoothing;
    };

    for (Side side : Sides) {
        const SideState &s = state(side);
        AxisTicker *ticker = s.ticker;
        AxisLine *line = s.line;
        if (!s.axis) {
            ticker->setVisible(false);
            line->setVisible(false);
            continue;
        }
        const bool vertical = side == Side::Vertical;
        // The theme's Y style belongs to the left side and its X style to the bottom, whichever
        // axis is shown there. setLabelText() and updateTitles() split them in the same way.
        const Look look = vertical
                ? Look{ theme->axisYMainColor(), theme->axisYSubColor(), theme->axisYMainWidth(),
                        theme->axisYSubWidth(), view->axisYSmoothing() }
                : Look{ theme->axisXMainColor(), theme->axisXSubColor(), theme->axisXMainWidth(),
                        theme->axisXSubWidth(), view->axisXSmoothing() };

        ticker->setSubTickColor(look.sub);
        ticker->setTickColor(look.main);
        ticker->setTickLineWidth(look.mainWidth);
        ticker->setSubTickLineWidth(look.subWidth);
        ticker->setSmoothing(look.smoothing);
        ticker->setDisplacement(s.displacement);
        // The left ticker ends at the left edge of the plot area and the bottom one starts at its
        // lower edge. Along the axis both reach half a grid line past either end.
        const QRectF tickerRect = vertical
                ? QRectF(view->marginLeft() + AxisBandWidth - TickLength, view->marginTop() - g,
                         TickLength, plotHeight + 2 * g)
                : QRectF(view->marginLeft() + AxisBandWidth - g,
                         height() - view->marginBottom() - AxisBandHeight, plotWidth + 2 * g,
                         TickLength);
        ticker->setPosition(tickerRect.topLeft());
        ticker->setSize(tickerRect.size());
        ticker->setSpacing(s.spacing);
        // A scale of 1.0 means no sub ticks. A category axis, with its fixed 0.5, therefore has
        // them at all times.
        ticker->setSubTicksVisible(!qFuzzyCompare(s.subGridScale, 1.0));
        ticker->setSubTickScale(s.subGridScale);
        ticker->setVisible(s.axis->isVisible() && s.spacing > 0);

        // The line runs along the plot-area edge of the ticker.
        line->setColor(look.main);
        line->setLineWidth(look.mainWidth);
        line->setSmoothing(look.smoothing);
        // Read back from the line, so its width and smoothing must be set before this. A width of
        // 2 with a smoothing of 1 makes the item 3 wide, 1.5 on either side of the plot area's
        // edge.
        const qreal lineSize = qreal(float(line->lineWidth() + line->smoothing()));
        const QRectF lineRect = vertical
                ? QRectF(tickerRect.right() - lineSize / 2, tickerRect.top(), lineSize,
                         tickerRect.height())
                : QRectF(tickerRect.left(), tickerRect.top() - lineSize / 2, tickerRect.width(),
                         lineSize);
        line->setPosition(lineRect.topLeft());
        line->setSize(lineRect.size());
        line->setVisible(s.axis->isLineVisible());
    }
}

void AxisRenderer::updateShadowTickersAndLines()
{
    const QGraphsView *view = graph();
    const QColor color = view->shadowColor();
    const qreal barWidth = view->shadowBarWidth();
    for (Side side : Sides) {
        const SideState &s = state(side);
        AxisTicker *shadowTicker = s.shadowTicker;
        AxisLine *shadowLine = s.shadowLine;
        if (!view->isShadowEnabled() || !s.axis) {
            shadowTicker->setVisible(false);
            shadowLine->setVisible(false);
            continue;
        }
        // The shadow sits half its extra width across the axis, beside the
        // main item, plus the offsets.
        const QPointF shift = side == Side::Vertical
                ? QPointF(view->shadowXOffset(), view->shadowYOffset() + barWidth / 2)
                : QPointF(view->shadowXOffset() - barWidth / 2, view->shadowYOffset());

        const AxisTicker *ticker = s.ticker;
        shadowTicker->setSubTickColor(color);
        shadowTicker->setTickColor(color);
        // Added to the width of the main item and not used in its place: a tick 2 wide with a bar
        // width of 4 has a shadow 6 wide.
        shadowTicker->setTickLineWidth(ticker->tickLineWidth() + barWidth);
        shadowTicker->setSubTickLineWidth(ticker->subTickLineWidth() + barWidth);
        shadowTicker->setSmoothing(ticker->smoothing() + view->shadowSmoothing());
        shadowTicker->setDisplacement(ticker->displacement());
        shadowTicker->setSpacing(ticker->spacing());
        shadowTicker->setSubTicksVisible(ticker->subTicksVisible());
        shadowTicker->setSubTickScale(ticker->subTickScale());
        shadowTicker->setPosition(ticker->position() + shift);
        shadowTicker->setSize(ticker->size());
        shadowTicker->setVisible(ticker->isVisible());

        const AxisLine *line = s.line;
        shadowLine->setColor(color);
        shadowLine->setLineWidth(line->lineWidth() + barWidth);
        shadowLine->setSmoothing(line->smoothing() + view->shadowSmoothing());
        shadowLine->setPosition(line->position() + shift);
        shadowLine->setSize(line->size());
        shadowLine->setVisible(line->isVisible());
    }
}

void AxisRenderer::updateGrids(QGraphsTheme *theme)
{
    const QGraphsView *view = graph();
    const QRectF plotArea = view->plotAreaRect();
    const SideState &vertical = state(Side::Vertical);
    const SideState &horizontal = state(Side::Horizontal);
    const qreal g = qreal(float(theme->gridMainWidth()) * 0.5f);

    m_grid->setGridColor(theme->gridMainColor());
    m_grid->setSubGridColor(theme->gridSubColor());
    m_grid->setSubGridLineWidth(theme->gridSubWidth());
    m_grid->setGridLineWidth(theme->gridMainWidth());
    m_grid->setSmoothing(view->gridSmoothing() + 0.05);
    m_grid->setPlotAreaBackgroundColor(theme->plotAreaBackgroundColor());
    m_grid->setGridMovement(QPointF(horizontal.displacement, vertical.displacement));
    m_grid->setPosition(QPointF(view->marginLeft() + AxisBandWidth - g, view->marginTop() - g));
    // Larger than the plot area by half a main grid line on each side, which gives a line on the
    // very edge room for its full thickness: a width of 2 adds 1 pixel all round.
    m_grid->setSize(QSizeF(plotArea.width() + 2 * g, plotArea.height() + 2 * g));
    // The distance between lines, not their thickness: ticks of the bottom side space the upright
    // lines, those of the left side the level ones.
    m_grid->setGridWidth(horizontal.spacing);
    m_grid->setGridHeight(vertical.spacing);
    // A side without an axis, or whose ticks cannot be spaced, has no lines.
    const auto lines = [](const SideState &s, bool flag) {
        return s.axis && s.spacing > 0 && flag ? 1.0f : 0.0f;
    };
    // The order is fixed: main lines of the bottom side, main lines of the left side, then the
    // sub-grid lines of each in the same order.
    m_grid->setGridVisibility(QVector4D(lines(horizontal, horizontal.gridVisible),
                                        lines(vertical, vertical.gridVisible),
                                        lines(horizontal, horizontal.subGridVisible),
                                        lines(vertical, vertical.subGridVisible)));
    m_grid->setVerticalSubGridScale(vertical.subGridScale);
    m_grid->setHorizontalSubGridScale(horizontal.subGridScale);
    // Always shown: it paints the plot-area background, lines or not.
    m_grid->setVisible(true);

    if (!view->isShadowEnabled()) {
        // The shadow grid's other properties may go stale while it is hidden; a layout with
        // shadows enabled sets them again below.
        m_shadowGrid->setVisible(false);
        return;
    }
    const qreal barWidth = view->shadowBarWidth();
    m_shadowGrid->setGridColor(view->shadowColor());
    m_shadowGrid->setSubGridColor(view->shadowColor());
    m_shadowGrid->setSubGridLineWidth(m_grid->subGridLineWidth() + barWidth);
    m_shadowGrid->setGridLineWidth(m_grid->gridLineWidth() + barWidth);
    m_shadowGrid->setSmoothing(m_grid->smoothing() + view->shadowSmoothing());
    m_shadowGrid->setGridMovement(m_grid->gridMovement());
    m_shadowGrid->setSize(m_grid->size());
    m_shadowGrid->setGridWidth(m_grid->gridWidth());
    m_shadowGrid->setGridHeight(m_grid->gridHeight());
    m_shadowGrid->setGridVisibility(m_grid->gridVisibility());
    m_shadowGrid->setVerticalSubGridScale(m_grid->verticalSubGridScale());
    m_shadowGrid->setHorizontalSubGridScale(m_grid->horizontalSubGridScale());
    m_shadowGrid->setPosition(m_grid->position()
                              + QPointF(view->shadowXOffset() - barWidth / 2,
                                        view->shadowYOffset() + barWidth / 2));
    m_shadowGrid->setVisible(true);
}

void AxisRenderer::updateTitles(QGraphsTheme *theme)
{
    const QGraphsView *view = graph();
    for (Side side : Sides) {
        SideState &s = state(side);
        const bool horizontal = side == Side::Horizontal;
        // Made at the first layout, even if the title is hidden, and then kept. The alignment
        // depends on the side alone, so it is set just this once.
        if (!s.title) {
            s.title = new QQuickText(this);
            s.title->setParent(this);
            s.title->setHAlign(QQuickText::AlignHCenter);
            s.title->setVAlign(horizontal ? QQuickText::AlignBottom : QQuickText::AlignVCenter);
        }
        QQuickText *title = s.title;
        if (!s.axis || !s.axis->isTitleVisible()) {
            title->setVisible(false);
            continue;
        }
        // Without a colour of its own the title takes the side's label colour.
        const QColor color = s.axis->titleColor();
        title->setColor(color.isValid() ? color
                                        : horizontal ? theme->axisXLabelColor()
                                                     : theme->axisYLabelColor());
        // Font and text come before the position, which is worked out from the size they give the
        // title.
        title->setFont(s.axis->titleFont());
        title->setText(s.axis->titleText());
        const QRectF band = s.labelBand;
        if (horizontal) {
            title->setPosition(QPointF(band.x() + (band.width() - title->contentWidth()) / 2,
                                       band.y() + band.height()));
        } else {
            // Turned about its centre, which lies in the middle of the left
            // margin, so the title stays clear of the labels.
            const qreal centreX = qMax(view->marginLeft(), title->height()) / 2;
            // The position is that of the box before it is turned. With a margin of 40 and a title
            // 100 by 20, centreX is 20 and x is -30; turned, the title covers 10 to 30. If the
            // margin is narrower than the title is high, qMax() keeps its outer edge at 0 instead
            // of letting it leave the view.
            title->setPosition(QPointF(centreX - title->width() / 2,
                                       band.y() + (band.height() - title->contentHeight()) / 2));
            title->setRotation(-90);
        }
        title->setVisible(true);
    }
}
