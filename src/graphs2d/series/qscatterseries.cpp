/*
 * Sets up a series that reports its type as Scatter and leaves points, selection and editing to
 * QXYSeries; the public constructor passes a new private object to the protected one.
 */
#include "qscatterseries.h"
#include "qscatterseries_p.h"

QScatterSeriesPrivate::QScatterSeriesPrivate() = default;
QScatterSeriesPrivate::~QScatterSeriesPrivate() = default;

QScatterSeries::QScatterSeries(QObject *parent)
    : QScatterSeries(*new QScatterSeriesPrivate, parent)
{
}

QScatterSeries::QScatterSeries(QScatterSeriesPrivate &dd, QObject *parent)
    : QXYSeries(dd, parent)
{
}

QScatterSeries::~QScatterSeries() = default;

QAbstractSeries::SeriesType QScatterSeries::type() const
{
    return SeriesType::Scatter;
}
