#ifndef SERIESRENDERER_P_H
#define SERIESRENDERER_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>

#include <QtCore/qlist.h>
#include <QtCore/qpointer.h>
#include <QtQml/qqml.h>
#include <QtQuick/qquickitem.h>

class QAbstractSeries;
class QGraphsView;
class QHoverEvent;
class QMouseEvent;

// What a GraphsView asks of the renderer item that draws one kind of series
// (bars, points, pie slices or areas). The view creates at most one renderer
// per kind, as its child item covering the whole view, and calls:
//  - polishSeries for each of its series of that kind, in series-list order,
//    in its polish step (GUI thread);
//  - updateSeriesNodes likewise in its paint step (render thread, GUI thread
//    blocked), where the renderer may hang nodes under the view's clip node;
//  - the input handlers, which return true when the renderer used the event.
class Q_PLOTARA_PRIVATE_EXPORT SeriesRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit SeriesRenderer(QQuickItem *parent = nullptr);
    ~SeriesRenderer() override;

    // The view this renderer draws for: its parent item.
    QGraphsView *graph() const;

    virtual void polishSeries(QAbstractSeries *series) = 0;
    virtual void updateSeriesNodes(QAbstractSeries *series) = 0;

    // Series of this renderer's kind that left the view since the last paint
    // step; the view hands them over until its paint step has run. Entries
    // are null for series destroyed meanwhile.
    virtual void polishRemovedSeries(const QList<QPointer<QAbstractSeries>> &removed);
    virtual void updateRemovedSeries(const QList<QPointer<QAbstractSeries>> &removed);

    // The series left the view (or is being destroyed, so only its address
    // may be used): drop everything kept about it.
    virtual void forgetSeries(QAbstractSeries *series);

    virtual bool handleMousePress(QMouseEvent *event);
    virtual bool handleMouseMove(QMouseEvent *event);
    virtual bool handleMouseRelease(QMouseEvent *event);
    virtual bool handleHoverMove(QHoverEvent *event);
};

#endif // SERIESRENDERER_P_H
