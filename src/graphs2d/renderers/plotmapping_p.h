#ifndef PLOTMAPPING_P_H
#define PLOTMAPPING_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>

#include <QtCore/qpoint.h>
#include <QtCore/qrect.h>

// The numbers of an axis that the plot maps: for a value axis its max, min
// and max - min; for a category axis the category count, 0 and the count;
// for a date-time axis max and min in milliseconds and their distance. A
// side that never had an axis keeps max 20, min 0, range 0.
struct PlotAxisValues
{
    qreal max = 20;
    qreal min = 0;
    qreal range = 0;
};

// How data values map to pixels of a view's plot area: px = ax * x + bx and
// py = ay * y + by. The minimum of each axis lies on the left or bottom edge
// of the plot area, the maximum on the right or top edge. An axis without a
// range (max equal to min) maps one data unit to 100 plot widths or heights.
struct PlotMapping
{
    QRectF plot;
    // Scale factors: 1 / (max - min), or 100 for an axis without a range,
    // negative when the maximum lies below the minimum.
    double kx = 100;
    double ky = 100;
    double ax = 0;
    double bx = 0;
    double ay = 0;
    double by = 0;

    static constexpr double NoRangeScale = 100;

    static PlotMapping make(const QRectF &plot, double xMin, double xMax, double xRange,
                            double yMin, double yMax, double yRange)
    {
        PlotMapping m;
        m.plot = plot;
        m.kx = scaleOf(xMin, xMax, xRange);
        m.ky = scaleOf(yMin, yMax, yRange);
        m.ax = plot.width() * m.kx;
        m.bx = plot.left() - m.ax * xMin;
        m.ay = -plot.height() * m.ky;
        m.by = plot.top() + plot.height() - m.ay * yMin;
        return m;
    }
    static PlotMapping make(const QRectF &plot, const PlotAxisValues &x, const PlotAxisValues &y)
    {
        return make(plot, x.min, x.max, x.range, y.min, y.max, y.range);
    }

    static double scaleOf(double min, double max, double range)
    {
        const double k = range > 0 ? 1 / range : NoRangeScale;
        return max < min ? -k : k;
    }

    double mapX(double x) const { return ax * x + bx; }
    double mapY(double y) const { return ay * y + by; }
    QPointF map(QPointF p) const { return QPointF(mapX(p.x()), mapY(p.y())); }
    // The data value at a pixel; an axis that maps everything to one pixel
    // (a plot without width or height) gives its minimum.
    double unmapX(double px) const { return ax != 0 ? (px - bx) / ax : -bx; }
    double unmapY(double py) const { return ay != 0 ? (py - by) / ay : -by; }

    friend bool operator==(const PlotMapping &a, const PlotMapping &b)
    {
        return a.plot == b.plot && a.ax == b.ax && a.bx == b.bx && a.ay == b.ay && a.by == b.by;
    }
    friend bool operator!=(const PlotMapping &a, const PlotMapping &b) { return !(a == b); }
};

#endif // PLOTMAPPING_P_H
