#ifndef QXYSERIESMARKER_P_H
#define QXYSERIESMARKER_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qxyseries.h>

#include <QtGui/qcolor.h>

// How the built-in markers of an XY series look: their shape, size and
// border (see the properties of QXYSeries).
struct QXYSeriesMarker
{
    static constexpr qreal DefaultSize = 16;

    QXYSeries::MarkerShape shape = QXYSeries::MarkerShape::Default;
    qreal size = DefaultSize;
    qreal borderWidth = -1;
    QColor borderColor = QColor(Qt::transparent);

    // Whether a series of the type draws built-in markers (with no
    // pointDelegate): scatter series always, others with a shape of their
    // own.
    bool drawsFor(QAbstractSeries::SeriesType type) const
    {
        return shape != QXYSeries::MarkerShape::Default
                || type == QAbstractSeries::SeriesType::Scatter;
    }
    // The shape drawn: Default is the square.
    QXYSeries::MarkerShape drawnShape() const
    {
        return shape == QXYSeries::MarkerShape::Default ? QXYSeries::MarkerShape::Square : shape;
    }
};

#endif // QXYSERIESMARKER_P_H
