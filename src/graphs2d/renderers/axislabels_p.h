#ifndef AXISLABELS_P_H
#define AXISLABELS_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>
#include <plotmapping_p.h>

#include <QtCore/qstring.h>

class QAbstractAxis;
class QLogValueAxis;

// How the 2D axes write values: the rules of their labels, also used where
// a value is shown beside the axes (the hover tooltip).
namespace AxisLabels {

// A value axis' label: labelFormat's first character picks the notation
// ('f' when there is none), labelDecimals the digits after the point, or
// enough of them for the range when it is negative.
Q_PLOTARA_PRIVATE_EXPORT QString valueText(qreal value, const QString &labelFormat,
                                           int labelDecimals, qreal range);
// A logarithmic axis' label; smallest is the smallest value labelled, which
// decides the automatic digits of the 'f' notation.
Q_PLOTARA_PRIVATE_EXPORT QString logText(qreal value, const QLogValueAxis *axis, qreal smallest);
// A value of the axis as its labels write it, with extra more digits where
// the axis chooses them itself (a value between two ticks needs more than
// the ticks); values is the axis as the plot maps it. Category axes name
// the category nearest to the value.
Q_PLOTARA_PRIVATE_EXPORT QString textOnAxis(const QAbstractAxis *axis, qreal value,
                                            const PlotAxisValues &values, int extra);

} // namespace AxisLabels

#endif // AXISLABELS_P_H
