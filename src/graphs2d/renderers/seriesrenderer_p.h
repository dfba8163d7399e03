#ifndef SERIESRENDERER_P_H
#define SERIESRENDERER_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>
#include <plotmapping_p.h>
#include <qabstractseries_p.h>

#include <QtCore/qlist.h>
#include <QtCore/qpointer.h>
#include <QtQml/qqml.h>
#include <QtQuick/qquickitem.h>

class QAbstractSeries;
class QGraphsView;
class QHoverEvent;
class QMouseEvent;

// What the view lays out once per polish for all of its renderers, which
// only read it: the plot area and the mapping from data to pixels.
struct PlotLayout
{
    QRectF plot;
    // The horizontal and the vertical axis as the axis renderer laid them
    // out (bars read their value axis here).
    PlotAxisValues horizontal;
    PlotAxisValues vertical;
    PlotMapping mapping;
};

// What the view hands a renderer with each series in its polish step.
struct SeriesPolish
{
    // What changed since the series was last laid out, with what the view
    // adds: Mapping when the plot moved, Style when the theme changed.
    Plotara::SeriesChanges changes;
    // The first of the theme's series colours that the series takes.
    int colorSlot = 0;
};

// What a GraphsView asks of the renderer item that draws one kind of series
// (bars, points, pie slices or areas). The view creates at most one renderer
// per kind, as its child item covering the whole view, and calls:
//  - polishSeries for each of its series of that kind, in series-list order,
//    in its polish step (GUI thread), with what changed in the series and
//    its colour slot; the plot area and the mapping from data to pixels are
//    the view's layout(), computed once per polish. The renderer returns the
//    changes it could not lay out yet, which the view keeps for later;
//  - forgetSeries when a series leaves the view or is destroyed;
//  - the input handlers, which return true when the renderer used the event.
// Each renderer writes its nodes in its own paint step (updatePaintNode,
// render thread, GUI thread blocked), under a PlotRootNode, from what its
// polish left; it never reads a series there.
class Q_PLOTARA_PRIVATE_EXPORT SeriesRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit SeriesRenderer(QQuickItem *parent = nullptr);
    ~SeriesRenderer() override;

    // The view this renderer draws for: its parent item.
    QGraphsView *graph() const;

    // The view's layout of its last polish.
    const PlotLayout &layout() const;

    virtual Plotara::SeriesChanges polishSeries(QAbstractSeries *series,
                                                const SeriesPolish &polish) = 0;

    // Series of this renderer's kind that left the view since the last paint
    // step; the view hands them over until its paint step has run. Entries
    // are null for series destroyed meanwhile.
    virtual void polishRemovedSeries(const QList<QPointer<QAbstractSeries>> &removed);

    // The series left the view (or is being destroyed, so only its address
    // may be used): drop everything kept about it.
    virtual void forgetSeries(QAbstractSeries *series);

    virtual bool handleMousePress(QMouseEvent *event);
    virtual bool handleMouseMove(QMouseEvent *event);
    virtual bool handleMouseRelease(QMouseEvent *event);
    virtual bool handleHoverMove(QHoverEvent *event);

    // Warns that a logarithmic axis leaves out some values of the series;
    // once per series, as warned (which the renderer keeps) says.
    static void warnUnmappable(const QAbstractSeries *series, bool &warned);
};

#endif // SERIESRENDERER_P_H
