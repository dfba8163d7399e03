/*
 * Reads and writes the look of the built-in markers that a series keeps in its marker field. A
 * setter first brings its input into range or rejects it, then hands it to assignMarker, which
 * stores it, emits the property's signal and asks for a redraw. The flag raised at the end tells
 * the two groups apart: shape and size raise Shape, border width and colour raise Style.
 */
#include "qxyseries.h"
#include "qxyseries_p.h"

#include <plotarafinite_p.h>

namespace {

// The setter pattern of the marker properties: store when different,
// announce, ask for a redraw, then raise the change.
template <typename T>
void assignMarker(QXYSeries *series, T &field, const T &value, void (QXYSeries::*changed)(),
                  Plotara::SeriesChanges change,
                  Plotara::Compare compare = Plotara::Compare::Exact)
{
    // An equal value ends here, so a binding that writes the same value again causes neither a
    // signal nor a redraw.
    if (!Plotara::assignIfChanged(field, value, compare))
        return;
    // The field already holds the new value, so a handler that reads the property back sees it.
    emit (series->*changed)();
    emit series->update();
    QXYSeriesPrivate::get(series)->raise(change);
}

} // namespace

QXYSeries::MarkerShape QXYSeries::markerShape() const
{
    return d_func()->marker.shape;
}

void QXYSeries::setMarkerShape(MarkerShape shape)
{
    // A value outside the enumeration draws the default.
    if (shape < MarkerShape::Default || shape > MarkerShape::Plus)
        shape = MarkerShape::Default;
    assignMarker(this, d_func()->marker.shape, shape, &QXYSeries::markerShapeChanged,
                 Plotara::SeriesChange::Shape);
}

qreal QXYSeries::markerSize() const
{
    return d_func()->marker.size;
}

void QXYSeries::setMarkerSize(qreal size)
{
    // Must precede qMax below, because qMax(NaN, 0) compares false and would hand back the NaN to
    // be stored.
    if (!Plotara::isFiniteOrWarn(size))
        return;
    // The markers move: their places are their top left corners.
    assignMarker(this, d_func()->marker.size, qMax(size, qreal(0)), &QXYSeries::markerSizeChanged,
                 Plotara::SeriesChange::Shape, Plotara::Compare::Fuzzy);
}

qreal QXYSeries::markerBorderWidth() const
{
    return d_func()->marker.borderWidth;
}

void QXYSeries::setMarkerBorderWidth(qreal width)
{
    if (!Plotara::isFiniteOrWarn(width))
        return;
    // All negative widths are stored as -1, so going from -1 to -3 counts as no change and emits
    // nothing.
    assignMarker(this, d_func()->marker.borderWidth, width < 0 ? qreal(-1) : width,
                 &QXYSeries::markerBorderWidthChanged, Plotara::SeriesChange::Style,
                 Plotara::Compare::Fuzzy);
}

QColor QXYSeries::markerBorderColor() const
{
    return d_func()->marker.borderColor;
}

void QXYSeries::setMarkerBorderColor(const QColor &color)
{
    assignMarker(this, d_func()->marker.borderColor, color, &QXYSeries::markerBorderColorChanged,
                 Plotara::SeriesChange::Style);
}
