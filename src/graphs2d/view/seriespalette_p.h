#ifndef SERIESPALETTE_P_H
#define SERIESPALETTE_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>
#include <qlegenddata.h>

#include <QtCore/qlist.h>
#include <QtGui/qcolor.h>

#include <optional>

class QAbstractSeries;
class QAreaSeries;
class QBarSet;
class QGraphsTheme;
class QPieSlice;
class QXYSeries;

// The colours that a series takes from its own properties and from the
// theme at its colour slot, as the view and its renderers use them: one
// rule for drawing and for the legend.
namespace SeriesPalette {

// The list's entry for a slot, fallback for an empty list.
inline QColor slotColor(const QList<QColor> &colors, qsizetype slot, const QColor &fallback)
{
    return colors.isEmpty() ? fallback : colors.at(slot % colors.size());
}

// A colour property wins unless it is fully transparent.
inline QColor ownOr(const QColor &own, const QList<QColor> &colors, qsizetype slot,
                    const QColor &fallback)
{
    return own.alpha() != 0 ? own : slotColor(colors, slot, fallback);
}

// A line, spline or scatter series: its line and marker colours.
struct XYColors
{
    QColor color;
    QColor border;
    QColor selected;
    qreal borderWidth = 0;
};
Q_PLOTARA_PRIVATE_EXPORT XYColors xyColors(const QXYSeries *series, const QGraphsTheme *theme,
                                           int slot);

// An area: its fill and border, lighter while it is selected.
struct FillColors
{
    QColor fill;
    QColor border;
};
Q_PLOTARA_PRIVATE_EXPORT FillColors areaColors(const QAreaSeries *area, const QGraphsTheme *theme,
                                               int slot);
// Set k of a bar series (counting sets with values) and slice i of a pie.
Q_PLOTARA_PRIVATE_EXPORT FillColors barSetColors(const QBarSet *set,
                                                 const QList<QColor> &seriesColors,
                                                 const QList<QColor> &borderColors, int slot);
Q_PLOTARA_PRIVATE_EXPORT FillColors sliceColors(const QPieSlice *slice,
                                                const QList<QColor> &seriesColors,
                                                const QList<QColor> &borderColors,
                                                qsizetype index);

// The legend entries of a series in the view now; nothing when the series
// keeps the entries it has (a line that has nothing to draw, a hidden pie).
Q_PLOTARA_PRIVATE_EXPORT std::optional<QList<QLegendData>>
legendOf(const QAbstractSeries *series, const QGraphsTheme *theme, int slot);

} // namespace SeriesPalette

#endif // SERIESPALETTE_P_H
