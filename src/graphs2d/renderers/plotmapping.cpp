/*
 * Combines a view's margins, axis bands and axis values into the linear data-to-pixel mapping for
 * a given size.
 */
#include "plotmapping_p.h"

#include <axisrenderer_p.h>
#include <qgraphsview.h>
#include <qgraphsview_p.h>

PlotMapping PlotMapping::ofView(const QGraphsView *view, QSizeF size)
{
    using Side = AxisRenderer::Side;
    // The default mapping has zero factors and offsets, so every finite point lands on pixel (0,
    // 0).
    if (!view)
        return {};
    const AxisRenderer *axes = QGraphsViewPrivate::get(view)->axisRenderer;
    // Without axes the numbers of a side that never had an axis apply.
    const AxisRenderer::AxisValues x = axes ? axes->axisValues(Side::Horizontal)
                                            : AxisRenderer::AxisValues();
    const AxisRenderer::AxisValues y = axes ? axes->axisValues(Side::Vertical)
                                            : AxisRenderer::AxisValues();
    const qreal bandWidth = axes ? AxisRenderer::AxisBandWidth : 0;
    const qreal bandHeight = axes ? AxisRenderer::AxisBandHeight : 0;
    // The bands take room only at the left and bottom, so the right edge stays at size.width() -
    // marginRight.
    const QRectF plot(view->marginLeft() + bandWidth, view->marginTop(),
                      size.width() - view->marginLeft() - view->marginRight() - bandWidth,
                      size.height() - view->marginTop() - view->marginBottom() - bandHeight);
    // This overload leaves logX and logY false, with baseY at value 0.
    return make(plot, x.min, x.max, x.range, y.min, y.max, y.range);
}
