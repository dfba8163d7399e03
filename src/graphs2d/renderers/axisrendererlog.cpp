// The axis renderer's work for logarithmic axes: their layout, and the
// minor ticks and sub-grid lines that lie at uneven steps.

#include "axisrenderer_p.h"

#include <axislabels_p.h>
#include <axisminorlines_p.h>
#include <axisticker_p.h>
#include <qgraphstheme.h>
#include <qgraphsview.h>
#include <qlogvalueaxis.h>

#include <cmath>

using Side = AxisRenderer::Side;

namespace {

// Labels and main ticks drawn at most, and minor lines.
constexpr qsizetype MaxLabels = 100;
constexpr size_t MaxMinorTicks = 4096;
// Minor ticks need this many pixels each between two powers.
constexpr qreal MinorTickRoom = 3;

} // namespace

void AxisRenderer::layoutLogAxis(Side side, QLogValueAxis *axis, qreal extent,
                                 QGraphsTheme *theme)
{
    SideState &s = state(side);
    // The plot maps natural logarithms; powers of the base are a fixed step
    // apart there. A base below 1 has the powers of its reciprocal.
    const qreal base = axis->base() < 1 ? 1 / axis->base() : axis->base();
    const qreal step = std::log(base);
    const qreal min = std::log(axis->min());
    const qreal max = std::log(axis->max());
    const qreal range = max - min;
    s.values = { max, min, range, true };
    s.interval = step;
    // The first power at or above min (a hair of tolerance keeps min itself).
    const qreal firstPower = std::ceil(min / step - 1e-9);
    s.firstTick = firstPower * step;
    // No even sub-grid: the minor lines are drawn on their own.
    s.subGridScale = 1;
    s.minorGridVisible = s.subGridVisible;
    s.subGridVisible = false;
    s.spacing = range > 0 ? qreal(extent / (range / step)) : 0;
    if (!std::isfinite(s.spacing) || s.spacing < 0)
        s.spacing = 0;
    s.displacement = s.spacing * (-(s.firstTick - min) / step);

    const qreal last = max + step * 1e-9;
    qsizetype count = 0;
    while (count < MaxLabels && s.firstTick + count * step <= last)
        ++count;
    ensureLabelItems(side, count);
    const QRectF plotArea = graph()->plotAreaRect();
    const qreal smallest = std::pow(base, firstPower);
    for (qsizetype i = 0; i < count; ++i) {
        // The power itself, not the exponential of its logarithm.
        const qreal value = std::pow(base, firstPower + qreal(i));
        const qreal position = side == Side::Vertical
                ? plotArea.bottom() - i * s.spacing + s.displacement
                : plotArea.left() + i * s.spacing - s.displacement;
        placeLabel(side, i, position, AxisLabels::logText(value, axis, smallest), theme);
    }
    theme->dirtyBits()->setFlag(side == Side::Vertical ? QGraphsThemeDirtyBit::AxisYLabelColor
                                                       : QGraphsThemeDirtyBit::AxisXLabelColor,
                                false);

    // Minor ticks at equal value steps between neighbouring powers, where
    // there is room for them.
    // (No more of them than could be drawn, and the powers counted in whole
    // steps: far from zero adding 1 to a power may change nothing.)
    const int between = qMin(axis->effectiveSubTickCount(), int(MaxMinorTicks));
    if (between <= 0 || !(s.spacing >= MinorTickRoom * (between + 1)))
        return;
    const qreal lowest = std::floor(min / step);
    const qsizetype powers = qsizetype(qMin(range / step + 2, qreal(MaxMinorTicks)));
    for (qsizetype k = 0; k < powers && (lowest + k) * step <= max; ++k) {
        const qreal power = lowest + k;
        const qreal lower = std::pow(base, power);
        const qreal upper = std::pow(base, power + 1);
        for (int j = 1; j <= between; ++j) {
            const qreal tick = std::log(lower + (upper - lower) * j / (between + 1));
            if (tick < min || tick > max)
                continue;
            if (s.minorTicks.size() >= MaxMinorTicks)
                return;
            s.minorTicks.push_back(tick);
        }
    }
}

void AxisRenderer::updateMinorLines(QGraphsTheme *theme)
{
    const bool any = !state(Side::Vertical).minorTicks.empty()
            || !state(Side::Horizontal).minorTicks.empty();
    if (!any && !m_minorLines)
        return;
    if (!m_minorLines) {
        m_minorLines = new AxisMinorLines(this);
        m_minorLines->setParent(this);
        // Over the grid's background, under the axis lines.
        m_minorLines->setZ(-1);
    }
    m_minorLines->setSize(size());

    const QRectF plot = graph()->plotAreaRect();
    std::vector<QRectF> grid;
    for (Side side : { Side::Vertical, Side::Horizontal }) {
        const SideState &s = state(side);
        const bool vertical = side == Side::Vertical;
        std::vector<QRectF> ticks;
        const bool shown = s.axis && s.axis->isVisible();
        const qreal gridWidth = qMax(theme->gridSubWidth(), qreal(0));
        const qreal tickWidth = qMax(vertical ? theme->axisYSubWidth() : theme->axisXSubWidth(),
                                     qreal(0));
        const AxisTicker *ticker = s.ticker;
        const qreal tickLength = TickLength * ticker->subTickLength();
        for (qreal tick : s.minorTicks) {
            const qreal fraction = (tick - s.values.min) / s.values.range;
            if (vertical) {
                const qreal y = plot.bottom() - fraction * plot.height();
                if (s.minorGridVisible)
                    grid.emplace_back(plot.left(), y - gridWidth / 2, plot.width(), gridWidth);
                if (shown)
                    ticks.emplace_back(plot.left() - tickLength, y - tickWidth / 2, tickLength,
                                       tickWidth);
            } else {
                const qreal x = plot.left() + fraction * plot.width();
                if (s.minorGridVisible)
                    grid.emplace_back(x - gridWidth / 2, plot.top(), gridWidth, plot.height());
                if (shown)
                    ticks.emplace_back(x - tickWidth / 2, plot.bottom(), tickWidth, tickLength);
            }
        }
        m_minorLines->setLines(vertical ? AxisMinorLines::Group::VerticalTicks
                                        : AxisMinorLines::Group::HorizontalTicks,
                               std::move(ticks),
                               vertical ? theme->axisYSubColor() : theme->axisXSubColor());
    }
    m_minorLines->setLines(AxisMinorLines::Group::Grid, std::move(grid), theme->gridSubColor());
}
