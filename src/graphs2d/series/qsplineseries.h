#ifndef QSPLINESERIES_H
#define QSPLINESERIES_H

#include <qxyseries.h>

#include <QtCore/qlist.h>
#include <QtCore/qpoint.h>

class QSplineSeriesPrivate;

// A series drawn as a smooth curve through its points: one cubic Bezier
// segment from each point to the next, with control points that keep the
// curve's slope and bend continuous.
class Q_PLOTARA_EXPORT QSplineSeries : public QXYSeries
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SplineSeries)

    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(Qt::PenCapStyle capStyle READ capStyle WRITE setCapStyle NOTIFY capStyleChanged)

public:
    explicit QSplineSeries(QObject *parent = nullptr);
    ~QSplineSeries() override;

    SeriesType type() const override;

    qreal width() const;
    // A negative width becomes 0.
    void setWidth(qreal newWidth);
    Qt::PenCapStyle capStyle() const;
    void setCapStyle(Qt::PenCapStyle newCapStyle);

    // Two control points per segment, in data coordinates: entries 2k and
    // 2k + 1 are the first and second control points of the segment from
    // point k to point k + 1. The list follows the points; while a spline
    // control animation runs it holds the animation's values.
    QList<QPointF> &getControlPoints();

Q_SIGNALS:
    void widthChanged();
    void capStyleChanged();

protected:
    QSplineSeries(QSplineSeriesPrivate &dd, QObject *parent = nullptr);

private:
    Q_DECLARE_PRIVATE(QSplineSeries)
    Q_DISABLE_COPY_MOVE(QSplineSeries)
};

#endif // QSPLINESERIES_H
