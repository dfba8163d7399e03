#ifndef AREARENDERER_P_H
#define AREARENDERER_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <seriesrecords_p.h>
#include <seriesrenderer_p.h>
#include <linepath_p.h>
#include <linestroke_p.h>
#include <plotmapping_p.h>

#include <QtCore/qflags.h>
#include <QtCore/qpointer.h>
#include <QtGui/qcolor.h>
#include <QtQml/qqml.h>
#include <QtQuick/qsggeometry.h>

#include <memory>
#include <vector>

class QAreaSeries;
class QSGGeometryNode;
class QSGClipNode;
class QXYSeries;

// Draws the area series of a GraphsView and turns presses and hover over
// them into selection and the series' hover signals. The polish step lays
// each area out: the closed outline from its upper series to its lower
// series (or to y = 0) and the triangles that fill it; the paint step copies
// them into two nodes per area, a fill and a border, inside the plot area.
class Q_PLOTARA_PRIVATE_EXPORT AreaRenderer : public SeriesRenderer
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AreaRenderer(QQuickItem *parent = nullptr);
    ~AreaRenderer() override;

    Plotara::SeriesChanges polishSeries(QAbstractSeries *series,
                                        const SeriesPolish &polish) override;
    void forgetSeries(QAbstractSeries *series) override;

    bool handleMousePress(QMouseEvent *event) override;
    bool handleHoverMove(QHoverEvent *event) override;

    // Whether a position of the view lies inside the area, by the straight
    // chords between the boundary points at whole pixels.
    bool contains(const QAreaSeries *series, QPoint position) const;
    // The triangles that fill an area as last laid out, three points each.
    const std::vector<QSGGeometry::Point2D> *fillTriangles(const QAreaSeries *series) const;
    // The nodes of an area's fill and border in the paint node, null where
    // it has none yet; for tests.
    const QSGGeometryNode *fillNode(const QAreaSeries *series) const;
    const QSGGeometryNode *borderNode(const QAreaSeries *series) const;

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    enum class Dirty : quint8 {
        Fill = 1 << 0,
        Border = 1 << 1,
        FillColor = 1 << 2,
        BorderColor = 1 << 3,
        All = 0xf,
    };
    Q_DECLARE_FLAGS(DirtyFlags, Dirty)
    friend constexpr DirtyFlags operator|(Dirty a, Dirty b) { return DirtyFlags(a) | b; }

    class RootNode;
    struct Record;

    Record *findRecord(const QAreaSeries *series) const;
    // Whether the series has boundaries to draw: an upper series of two
    // points or more and no lower series or one of two points or more.
    static bool isDrawable(const QAreaSeries *series);
    void layoutArea(Record &record, const PlotMapping &mapping);

    SeriesRecords<Record> m_records;
};

#endif // AREARENDERER_P_H
