#ifndef PIERENDERER_P_H
#define PIERENDERER_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <seriesrecords_p.h>
#include <seriesrenderer_p.h>

#include <QtCore/qflags.h>
#include <QtCore/qpointer.h>
#include <QtGui/qcolor.h>
#include <QtQml/qqml.h>

#include <array>
#include <vector>

class CoverageNode;
class QPieSeries;
class QPieSlice;
class QQuickText;

// Draws the pie series of a GraphsView. The polish step lays every slice
// out (centre, radii, angles, colours, arm) and places its label item; the
// paint step turns those layouts into antialiased scene-graph geometry, one
// node each for a slice's fill, its border and its label arm. The renderer
// covers the whole view: the pie is placed relative to the view, not to the
// plot area.
class Q_PLOTARA_PRIVATE_EXPORT PieRenderer : public SeriesRenderer
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    // What of a slice's nodes needs redrawing since the last paint step.
    enum class Change : quint8 {
        Shape = 1 << 0,
        FillColor = 1 << 1,
        BorderColor = 1 << 2,
        Arm = 1 << 3,
        ArmColor = 1 << 4,
        All = 0x1f,
    };
    Q_DECLARE_FLAGS(Changes, Change)

    explicit PieRenderer(QQuickItem *parent = nullptr);
    ~PieRenderer() override;

    Plotara::SeriesChanges polishSeries(QAbstractSeries *series,
                                        const SeriesPolish &polish) override;
    // The nodes are the renderer's own and are updated in its paint step.
    void forgetSeries(QAbstractSeries *series) override;

    // The label item of a slice, made at the first polish that shows it.
    QQuickText *labelItem(const QPieSlice *slice) const;

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    struct SliceLayout
    {
        QPointer<QPieSlice> slice;
        QPointer<QQuickText> label;
        // The pie's centre moved by the slice's explosion.
        QPointF centre;
        qreal startAngle = 0;
        qreal angleSpan = 0;
        qreal borderWidth = 0;
        QColor fillColor;
        QColor borderColor;
        QColor armColor;
        bool armVisible = false;
        // From the pie's edge outwards, then along the label.
        std::array<QPointF, 3> arm;
        Changes changes = Change::All;
    };

    struct SeriesLayout : SeriesRecordBase<QPieSeries>
    {
        qreal outerRadius = 0;
        qreal innerRadius = 0;
        // Width of the antialiased edges: one device pixel.
        qreal fringe = 1;
        std::vector<SliceLayout> slices;
        // Slices came, went or moved, or the pie was shown or hidden: the
        // paint step rebuilds the nodes.
        bool restructured = true;
        bool shown = true;
    };

    class RootNode;

    SeriesLayout &layoutOf(QPieSeries *series);
    // Brings the slice layouts in line with the series' slices, keeping
    // each slice's label item.
    void matchSlices(SeriesLayout &layout, const QList<QPieSlice *> &slices);
    void placeLabel(SliceLayout &layout, const QPieSlice *slice, qreal outerRadius,
                    qreal innerRadius);

    static void writeFill(CoverageNode *node, const SeriesLayout &series,
                          const SliceLayout &slice);
    static void writeBorder(CoverageNode *node, const SeriesLayout &series,
                            const SliceLayout &slice);
    static void writeArm(CoverageNode *node, const SeriesLayout &series,
                         const SliceLayout &slice);

    SeriesRecords<SeriesLayout> m_series;
    // The first series colour slot of the pies; slices take the theme's
    // colours from its start.
    int m_colorIndex = -1;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(PieRenderer::Changes)

#endif // PIERENDERER_P_H
