#ifndef POINTRENDERER_P_H
#define POINTRENDERER_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotrootnode_p.h>
#include <pointnodes_p.h>
#include <seriesrecords_p.h>
#include <seriesrenderer_p.h>
#include <plotmapping_p.h>
#include <qxyseries_p.h>

#include <QtCore/qhash.h>
#include <QtCore/qlist.h>
#include <QtCore/qpointer.h>
#include <QtCore/qrect.h>
#include <QtQml/qqml.h>

#include <memory>
#include <vector>

class LinePath;
class MarkerNode;
class QSGClipNode;
class QSGNode;
class QXYSeries;

// Draws the line, spline and scatter series of a GraphsView and turns
// pointer input over them into selection, point dragging and the series'
// hover signals. The view's polish step lays each series out here (on the
// GUI thread): its line is reduced to what its pixels need, its markers are
// placed, and delegate marker items are created and updated. The paint step
// then only writes what changed into scene-graph nodes: per series one
// stroke node inside the plot area and, for the default markers, one node
// with all of them.
class Q_PLOTARA_PRIVATE_EXPORT PointRenderer : public SeriesRenderer
{
    Q_OBJECT
    QML_ELEMENT

public:
    // The side of the default marker, and the smallest side of the square
    // around a point that a press or hover must hit.
    static constexpr qreal MarkerSize = 16;

    explicit PointRenderer(QQuickItem *parent = nullptr);
    ~PointRenderer() override;

    Plotara::SeriesChanges polishSeries(QAbstractSeries *series,
                                        const SeriesPolish &polish) override;
    void forgetSeries(QAbstractSeries *series) override;

    bool handleMousePress(QMouseEvent *event) override;
    bool handleMouseMove(QMouseEvent *event) override;
    bool handleMouseRelease(QMouseEvent *event) override;
    bool handleHoverMove(QHoverEvent *event) override;

    // Whether laying out series with the changes it has pending rebuilds a
    // path on the chunk workers: a long line whose points all changed, or
    // whose points changed at all while the mapping may move.
    static bool layoutReducesInParallel(const QAbstractSeries *series, bool mappingMayMove);

    // How data values map to the plot area now (from the view's margins and
    // the axes' ranges of the last layout).
    PlotMapping currentMapping() const;

    // What the renderer keeps about a series, for inspection.
    bool hasRecord(const QXYSeries *series) const;
    int colorIndex(const QXYSeries *series) const;
    QList<QQuickItem *> markerItems(const QXYSeries *series) const;
    // The rectangle around each drawn point that a press must hit.
    QList<QRectF> hitRects(const QXYSeries *series) const;
    const LinePath *linePath(const QXYSeries *series) const;

    // Whether lines are drawn through the reduced path (the default) or
    // through every point; both draw the same pixels.
    void setReducesPaths(bool reduces);
    // When opaque lines are stroked by pixel columns where they can be (by
    // default for paths with more points than the plot has columns), or
    // always as triangles; both draw the same pixels.
    void setStrokesByColumn(LineNode::ByColumn when);
    // Whether default markers that later opaque markers hide entirely are
    // left out of the geometry (the default); both draw the same pixels.
    void setLeavesOutHiddenMarkers(bool leavesOut);
    // The default markers of the series in its node's geometry.
    qsizetype drawnMarkerCount(const QXYSeries *series) const;
    // The series' nodes, null where it has none; for tests.
    const LineNode *lineNode(const QXYSeries *series) const;
    const MarkerNode *markerNode(const QXYSeries *series) const;

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    struct SeriesRecord;

    SeriesRecord *findRecord(const QXYSeries *series) const;
    SeriesRecord &createRecord(QXYSeries *series);
    void retire(SeriesRecord &record);
    void hideDrawing(SeriesRecord &record);

    void layoutLine(SeriesRecord &record, const QList<QPointF> &points,
                    const PlotMapping &mapping, const QXYSeriesPrivate::PointChanges &changes);
    // What of a delegate marker item to write.
    enum class MarkerField : quint8 {
        Selected = 1 << 0,
        Colors = 1 << 1,
        Values = 1 << 2,
        Position = 1 << 3,
        All = 0xf,
    };
    Q_DECLARE_FLAGS(MarkerFields, MarkerField)
    friend constexpr MarkerFields operator|(MarkerField a, MarkerField b)
    {
        return MarkerFields(a) | b;
    }

    // Places every marker (what says what else changed).
    void layoutMarkers(SeriesRecord &record, const QList<QPointF> &points,
                       const PlotMapping &mapping, Plotara::SeriesChanges what);
    void layoutDefaultMarkers(SeriesRecord &record, const QList<QPointF> &points,
                              const PlotMapping &mapping);
    void layoutMarkerItems(SeriesRecord &record, const QList<QPointF> &points,
                           const PlotMapping &mapping, Plotara::SeriesChanges what);
    void writeMarkerItem(SeriesRecord &record, qsizetype i, MarkerFields fields,
                         QPointF value = QPointF(), QPointF pixel = QPointF());
    // Markers that stay in place: a new look, or a new selection of the
    // listed points.
    void restyleMarkers(SeriesRecord &record, Plotara::SeriesChanges what,
                        const QXYSeriesPrivate::SelectionChanges &selection);
    void restyleDefaultMarkers(SeriesRecord &record);
    void reselectDefaultMarkers(SeriesRecord &record,
                                const QXYSeriesPrivate::SelectionChanges &selection);
    void deleteMarkerItems(SeriesRecord &record);

    // Calls hit(index, rectangle) for each point's hit rectangle, in point
    // order, with the series' points as they are now.
    template <typename Hit>
    void forEachHitRect(const SeriesRecord &record, const PlotMapping &mapping,
                        const QList<QPointF> &points, Hit hit) const;
    // The series' points as drawn now (with animated points in place).
    const QList<QPointF> &drawnPoints(const SeriesRecord &record) const;

    void hoverScatter(SeriesRecord &record, QPointF position, const PlotMapping &mapping,
                      HoverSignals &hovers) const;
    bool hoverLine(SeriesRecord &record, QPointF position, const PlotMapping &mapping,
                   HoverSignals &hovers) const;

    SeriesRecords<SeriesRecord> m_records;
    // Nodes of series that went away, deleted in the next paint step.
    RetiredNodes m_retiredNodes;
    mutable QList<QPointF> m_scratch;
    bool m_reducesPaths = true;
    LineNode::ByColumn m_strokesByColumn = LineNode::ByColumn::DensePaths;
    bool m_leavesOutHiddenMarkers = true;

    // The point that a press hit, and the value it had then (or that a drag
    // gave it), so that a series changed meanwhile is noticed.
    struct Press
    {
        QPointer<QXYSeries> series;
        // The series' identity, compared without a cast while it is being
        // destroyed.
        const QAbstractSeries *key = nullptr;
        qsizetype index = -1;
        QPointF value;
        QPoint position;
        bool pressed = false;
        bool dragged = false;
    };
    Press m_press;
};

#endif // POINTRENDERER_P_H
