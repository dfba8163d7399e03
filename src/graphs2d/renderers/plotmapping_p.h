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

#include <cmath>

// The numbers of an axis that the plot maps: for a value axis its max, min
// and max - min; for a category axis the category count, 0 and the count;
// for a date-time axis max and min in milliseconds and their distance; for
// a logarithmic axis the natural logarithms of its max and min and their
// distance (log is set). A side that never had an axis keeps max 20, min 0,
// range 0.
struct PlotAxisValues
{
    qreal max = 20;
    qreal min = 0;
    qreal range = 0;
    // The axis maps the logarithm of a value: values at or below zero have
    // no place on it.
    bool log = false;

    // A value as the axis maps it.
    qreal transform(qreal value) const { return log ? std::log(value) : value; }
    qreal untransform(qreal value) const { return log ? std::exp(value) : value; }
};

// How data values map to pixels of a view's plot area: px = ax * x + bx and
// py = ay * y + by, where a logarithmic axis maps ln(x) or ln(y) instead.
// The minimum of each axis lies on the left or bottom edge of the plot area,
// the maximum on the right or top edge. An axis without a range (max equal
// to min) maps one data unit to 100 plot widths or heights. A value at or
// below zero on a logarithmic axis maps to no finite pixel.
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
    bool logX = false;
    bool logY = false;
    // The pixel row of the vertical axis' value 0, or of its minimum on a
    // logarithmic axis: where areas and bars rise from.
    double baseY = 0;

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
        m.baseY = m.by;
        return m;
    }
    static PlotMapping make(const QRectF &plot, const PlotAxisValues &x, const PlotAxisValues &y)
    {
        PlotMapping m = make(plot, x.min, x.max, x.range, y.min, y.max, y.range);
        m.logX = x.log;
        m.logY = y.log;
        m.baseY = y.log ? m.ay * y.min + m.by : m.by;
        return m;
    }

    static double scaleOf(double min, double max, double range)
    {
        const double k = range > 0 ? 1 / range : NoRangeScale;
        return max < min ? -k : k;
    }

    double mapX(double x) const { return ax * (logX ? std::log(x) : x) + bx; }
    double mapY(double y) const { return ay * (logY ? std::log(y) : y) + by; }
    QPointF map(QPointF p) const { return QPointF(mapX(p.x()), mapY(p.y())); }
    // The data value at a pixel; an axis that maps everything to one pixel
    // (a plot without width or height) gives its minimum.
    double unmapX(double px) const
    {
        const double t = ax != 0 ? (px - bx) / ax : -bx;
        return logX ? std::exp(t) : t;
    }
    double unmapY(double py) const
    {
        const double t = ay != 0 ? (py - by) / ay : -by;
        return logY ? std::exp(t) : t;
    }
    QPointF unmap(QPointF p) const { return QPointF(unmapX(p.x()), unmapY(p.y())); }
    bool hasLog() const { return logX || logY; }
    // Whether a point has a place on the axes: on a logarithmic axis its
    // value must lie above zero.
    bool canMap(QPointF p) const { return (!logX || p.x() > 0) && (!logY || p.y() > 0); }

    friend bool operator==(const PlotMapping &a, const PlotMapping &b)
    {
        return a.plot == b.plot && a.ax == b.ax && a.bx == b.bx && a.ay == b.ay && a.by == b.by
                && a.logX == b.logX && a.logY == b.logY && a.baseY == b.baseY;
    }
    friend bool operator!=(const PlotMapping &a, const PlotMapping &b) { return !(a == b); }
};

#endif // PLOTMAPPING_P_H
