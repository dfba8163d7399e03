#ifndef QSPLINESERIES_P_H
#define QSPLINESERIES_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qsplineseries.h>
#include <qxyseries_p.h>

class Q_PLOTARA_PRIVATE_EXPORT QSplineSeriesPrivate : public QXYSeriesPrivate
{
    Q_DECLARE_PUBLIC(QSplineSeries)

public:
    QSplineSeriesPrivate();
    ~QSplineSeriesPrivate() override;

    static QSplineSeriesPrivate *get(QSplineSeries *series) { return series->d_func(); }

    bool animatesEdits() const override { return true; }
    const QXYSeriesStroke *stroke() const override { return &lineStroke; }
    // The control points are computed again when next asked for.
    void pointsChanged() override { controlPointsStale = true; }

    // The control points of a curve through points: two per segment; [P0, P0]
    // for a single point, none for no point.
    static QList<QPointF> computeControlPoints(const QList<QPointF> &points);
    // Computes the control points from the series' points now.
    void updateControlPoints();
    // The list as it stands, without bringing it up to date: what was last
    // drawn or written by an animation.
    const QList<QPointF> &currentControlPoints() const { return controlPoints; }
    // What a spline control animation writes.
    void setAnimatedControlPoints(const QList<QPointF> &points)
    {
        controlPoints = points;
        ++controlPointsRevision;
        raise(Plotara::SeriesChange::Points);
    }

    QXYSeriesStroke lineStroke = { 1.0, Qt::SquareCap };
    QList<QPointF> controlPoints;
    // Counts the changes of the control points.
    quint64 controlPointsRevision = 0;
    bool controlPointsStale = false;
};

#endif // QSPLINESERIES_P_H
