/*
 * Keeps a line's width and cap style in the private object's stroke: getters read its fields,
 * while setters hand the series to the stroke's own setters.
 */
#include "qlineseries.h"
#include "qlineseries_p.h"

QLineSeriesPrivate::QLineSeriesPrivate() = default;
QLineSeriesPrivate::~QLineSeriesPrivate() = default;

QLineSeries::QLineSeries(QObject *parent)
    : QLineSeries(*new QLineSeriesPrivate, parent)
{
}

QLineSeries::QLineSeries(QLineSeriesPrivate &dd, QObject *parent)
    : QXYSeries(dd, parent)
{
}

QLineSeries::~QLineSeries() = default;

QAbstractSeries::SeriesType QLineSeries::type() const
{
    return SeriesType::Line;
}

qreal QLineSeries::width() const
{
    return d_func()->lineStroke.width;
}

void QLineSeries::setWidth(qreal newWidth)
{
    d_func()->lineStroke.setWidth(this, newWidth);
}

Qt::PenCapStyle QLineSeries::capStyle() const
{
    return d_func()->lineStroke.capStyle;
}

void QLineSeries::setCapStyle(Qt::PenCapStyle newCapStyle)
{
    // Bits outside the cap mask mean the value is no cap style. Qt::FlatCap is 0 and passes; a
    // join style such as 0x40 becomes SquareCap.
    if ((newCapStyle & ~Qt::MPenCapStyle) != 0)
        newCapStyle = Qt::SquareCap;
    d_func()->lineStroke.setCapStyle(this, newCapStyle);
}
