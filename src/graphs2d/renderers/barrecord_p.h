#ifndef BARRECORD_P_H
#define BARRECORD_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <QtCore/qrect.h>
#include <QtCore/qstring.h>
#include <QtGui/qcolor.h>

// One bar as the bars renderer laid it out: written by the polish step,
// read by the paint step and by hit testing.
struct BarRecord
{
    // In the view's coordinates; a bar whose value lies below the axis
    // minimum has a negative length.
    QRectF rect;
    // The fill after selection and the series' opacity.
    QColor color;
    QColor borderColor;
    QString label;
    QColor labelColor;
    // The raw value.
    qreal value = 0;
    float borderWidth = 0;
    bool selected = false;

    // Sets what the drawing of the bar depends on; returns whether any of
    // it changed.
    bool setShape(const QRectF &newRect, const QColor &newColor, const QColor &newBorderColor,
                  float newBorderWidth)
    {
        const bool changed = rect != newRect || color != newColor
                || borderColor != newBorderColor || borderWidth != newBorderWidth;
        rect = newRect;
        color = newColor;
        borderColor = newBorderColor;
        borderWidth = newBorderWidth;
        return changed;
    }
};

#endif // BARRECORD_P_H
