#include "qsplineseries.h"
#include "qsplineseries_p.h"

#include <vector>

QSplineSeriesPrivate::QSplineSeriesPrivate() = default;
QSplineSeriesPrivate::~QSplineSeriesPrivate() = default;

QList<QPointF> QSplineSeriesPrivate::computeControlPoints(const QList<QPointF> &points)
{
    const qsizetype n = points.size() - 1; // segments
    if (n < 0)
        return {};
    if (n == 0)
        return { points.at(0), points.at(0) };
    if (n == 1) {
        // A straight segment: the control points split it in thirds.
        const QPointF first = (2 * points.at(0) + points.at(1)) / 3;
        return { first, 2 * first - points.at(0) };
    }

    // The first control points solve a tridiagonal system (the curve's
    // first and second derivatives match at every inner point, and the
    // second derivative is zero at both ends), x and y alike.
    const auto count = size_t(n);
    std::vector<QPointF> rhs(count);
    rhs[0] = points.at(0) + 2 * points.at(1);
    for (size_t i = 1; i + 1 < count; ++i)
        rhs[i] = 4 * points.at(i) + 2 * points.at(i + 1);
    rhs[count - 1] = (8 * points.at(n - 1) + points.at(n)) / 2.0;

    std::vector<QPointF> first(count);
    std::vector<qreal> scratch(count);
    qreal b = 2.0;
    first[0] = rhs[0] / b;
    for (size_t i = 1; i < count; ++i) {
        scratch[i] = 1 / b;
        b = (i + 1 < count ? 4.0 : 3.5) - scratch[i];
        first[i] = (rhs[i] - first[i - 1]) / b;
    }
    for (size_t i = 1; i < count; ++i)
        first[count - i - 1] -= scratch[count - i] * first[count - i];

    QList<QPointF> controls;
    controls.reserve(2 * n);
    for (size_t k = 0; k < count; ++k) {
        controls.append(first[k]);
        controls.append(k + 1 < count ? 2 * points.at(k + 1) - first[k + 1]
                                      : (points.at(n) + first[count - 1]) / 2);
    }
    return controls;
}

void QSplineSeriesPrivate::updateControlPoints()
{
    controlPoints = computeControlPoints(points);
    ++controlPointsRevision;
    controlPointsStale = false;
}

QSplineSeries::QSplineSeries(QObject *parent)
    : QSplineSeries(*new QSplineSeriesPrivate, parent)
{
}

QSplineSeries::QSplineSeries(QSplineSeriesPrivate &dd, QObject *parent)
    : QXYSeries(dd, parent)
{
}

QSplineSeries::~QSplineSeries() = default;

QAbstractSeries::SeriesType QSplineSeries::type() const
{
    return SeriesType::Spline;
}

qreal QSplineSeries::width() const
{
    return d_func()->lineStroke.width;
}

void QSplineSeries::setWidth(qreal newWidth)
{
    d_func()->lineStroke.setWidth(this, newWidth);
}

Qt::PenCapStyle QSplineSeries::capStyle() const
{
    return d_func()->lineStroke.capStyle;
}

void QSplineSeries::setCapStyle(Qt::PenCapStyle newCapStyle)
{
    // Values the renderer does not know are kept as given, but a
    // Qt::PenCapStyle cannot hold bits past its own (6-bit) range without
    // undefined behaviour: such a value becomes the default cap.
    if ((newCapStyle & ~0x3f) != 0)
        newCapStyle = Qt::SquareCap;
    d_func()->lineStroke.setCapStyle(this, newCapStyle);
}

QList<QPointF> &QSplineSeries::getControlPoints()
{
    Q_D(QSplineSeries);
    if (d->controlPointsStale)
        d->updateControlPoints();
    return d->controlPoints;
}
