/*
 * Works out the colours of line, scatter, area, bar and pie series and turns them into legend
 * entries. A colour set on the series, set or slice comes first; otherwise the palette entry at a
 * slot is used, wrapping round when the palette is shorter. legendOf picks a builder by class, and
 * the builders get their colours from the functions above them, apart from a scatter series, which
 * reports its own colour. An absent result differs from an empty list: the first leaves a series'
 * existing entries alone, the second says it has none.
 */
#include "seriespalette_p.h"

#include <qareaseries.h>
#include <qareaseries_p.h>
#include <qbarseries.h>
#include <qbarseries_p.h>
#include <qbarset.h>
#include <qbarset_p.h>
#include <qgraphstheme.h>
#include <qpieseries.h>
#include <qpieseries_p.h>
#include <qpieslice.h>
#include <qpieslice_p.h>
#include <qxyseries.h>
#include <qxyseries_p.h>

namespace SeriesPalette {

// The slot wraps: slot 5 in a palette of three colours takes entry 2. The main colour has to be
// resolved first, because it is the border's fallback when the theme has no border colours.
XYColors xyColors(const QXYSeries *series, const QGraphsTheme *theme, int slot)
{
    XYColors colors;
    colors.color = ownOr(series->color(), theme->seriesColors(), slot, QColor(Qt::black));
    colors.border = slotColor(theme->borderColors(), slot, colors.color);
    colors.selected = series->selectedColor().alpha() != 0 ? series->selectedColor()
                                                            : theme->singleHighlightColor();
    colors.borderWidth = theme->borderWidth();
    return colors;
}

FillColors areaColors(const QAreaSeries *area, const QGraphsTheme *theme, int slot)
{
    const QAreaSeriesPrivate *d = QAreaSeriesPrivate::get(area);
    FillColors colors{ ownOr(d->color, theme->seriesColors(), slot, QColor(Qt::transparent)),
                       ownOr(d->borderColor, theme->borderColors(), slot,
                             QColor(Qt::transparent)) };
    // Selection changes each colour separately: a set selection colour replaces it, otherwise the
    // resolved colour is lightened, so (100, 60, 20) becomes about (150, 90, 30). lighter() keeps
    // the alpha, so a transparent colour stays transparent.
    if (d->selected) {
        colors.fill = d->selectedColor.alpha() != 0 ? d->selectedColor : colors.fill.lighter(150);
        colors.border = d->selectedBorderColor.alpha() != 0 ? d->selectedBorderColor
                                                            : colors.border.lighter(150);
    }
    return colors;
}

// Takes the palettes as lists rather than a theme, so that a caller can pass the series' own lists
// in place of the theme's, as barLegend does.
FillColors barSetColors(const QBarSet *set, const QList<QColor> &seriesColors,
                        const QList<QColor> &borderColors, int slot)
{
    const QBarSetPrivate *s = QBarSetPrivate::get(set);
    return { ownOr(s->color, seriesColors, slot, QColor(Qt::black)),
             ownOr(s->borderColor, borderColors, slot, QColor(Qt::black)) };
}

FillColors sliceColors(const QPieSlice *slice, const QList<QColor> &seriesColors,
                       const QList<QColor> &borderColors, qsizetype index)
{
    // A slice's colours count as its own once they are valid, even when
    // transparent.
    const QPieSlicePrivate *d = QPieSlicePrivate::get(slice);
    return { d->color.isValid() ? d->color : slotColor(seriesColors, index, Qt::transparent),
             d->borderColor.isValid() ? d->borderColor
                                      : slotColor(borderColors, index, Qt::transparent) };
}

namespace {

std::optional<QList<QLegendData>> xyLegend(const QXYSeries *series, const QGraphsTheme *theme,
                                           int slot)
{
    // A series shows its entry once it draws.
    if (!series->isVisible()
        || QXYSeriesPrivate::get(series)->drawnPointCount() == 0) {
        return std::nullopt;
    }
    // A scatter series names its own colour, transparent when the theme's
    // is in use; a line names the colour it is stroked with.
    const QColor color = series->type() == QAbstractSeries::SeriesType::Scatter
            ? series->color()
            : xyColors(series, theme, slot).color;
    return QList<QLegendData>{ { color, color, series->name() } };
}

std::optional<QList<QLegendData>> areaLegend(const QAreaSeries *area, const QGraphsTheme *theme,
                                             int slot)
{
    const QXYSeries *upper = area->upperSeries();
    const QXYSeries *lower = area->lowerSeries();
    // An area needs two points on its upper line, and on its lower line too if it has one.
    // Visibility is not tested, so a hidden area still gives its entry.
    if (!upper || upper->count() < 2 || (lower && lower->count() < 2))
        return std::nullopt;
    const FillColors colors = areaColors(area, theme, slot);
    return QList<QLegendData>{ { colors.fill, colors.border, area->name() } };
}

// Returns a plain list, so a series without any filled set yields an empty list, not an absent
// result.
QList<QLegendData> barLegend(const QBarSeries *series, const QGraphsTheme *theme, int slot)
{
    // One entry per set with values, without the series' opacity.
    const QBarSeriesPrivate *d = QBarSeriesPrivate::get(series);
    const QList<QColor> &fills = d->seriesColors.isEmpty() ? theme->seriesColors()
                                                           : d->seriesColors;
    const QList<QColor> &borders = d->borderColors.isEmpty() ? theme->borderColors()
                                                             : d->borderColors;
    QList<QLegendData> legend;
    int k = 0;
    for (const QBarSet *set : d->sets) {
        if (set->count() == 0)
            continue;
        // k advances only for sets with values. With slot 2 and a second set of three that is
        // empty, the first set takes slot 2 and the third takes slot 3.
        const FillColors colors = barSetColors(set, fills, borders, slot + k++);
        legend.append({ colors.fill, colors.border, set->label() });
    }
    return legend;
}

// Slices are coloured by their position in the pie, not by the view's slot; with five theme
// colours the sixth slice uses the first again.
std::optional<QList<QLegendData>> pieLegend(const QPieSeries *series, const QGraphsTheme *theme)
{
    if (!series->isVisible())
        return std::nullopt;
    const QList<QColor> fills = theme->seriesColors();
    const QList<QColor> borders = theme->borderColors();
    const QList<QPieSlice *> slices = series->slices();
    QList<QLegendData> legend;
    legend.reserve(slices.size());
    for (qsizetype i = 0; i < slices.size(); ++i) {
        const FillColors colors = sliceColors(slices.at(i), fills, borders, i);
        legend.append({ colors.fill, colors.border, slices.at(i)->label() });
    }
    return legend;
}

} // namespace

// The theme must not be null, and the slot must not be negative, since the remainder that indexes
// the palette would be negative too. A null series fails every cast and gives no result.
std::optional<QList<QLegendData>> legendOf(const QAbstractSeries *series,
                                           const QGraphsTheme *theme, int slot)
{
    // By class, not by type(): what reports a type need not be of its class.
    if (auto *xy = qobject_cast<const QXYSeries *>(series))
        return xyLegend(xy, theme, slot);
    if (auto *area = qobject_cast<const QAreaSeries *>(series))
        return areaLegend(area, theme, slot);
    if (auto *bars = qobject_cast<const QBarSeries *>(series))
        return barLegend(bars, theme, slot);
    if (auto *pie = qobject_cast<const QPieSeries *>(series))
        return pieLegend(pie, theme);
    return std::nullopt;
}

} // namespace SeriesPalette
