#ifndef TESTGRAPH_H
#define TESTGRAPH_H

#include <qquickgraphsitem.h>

#include <QtCore/qbytearraylist.h>
#include <QtQml/qqml.h>

class QQuick3DModel;

// A 3D graph for tests of the graph core: a box scaled by aspect ratio and
// margin, and one small cube as its data. It records the calls the core
// makes into the overridable steps.
class TestGraph : public QQuickGraphsItem
{
    Q_OBJECT

public:
    explicit TestGraph(QQuickItem *parent = nullptr);

    // The calls made since the last clear, in order.
    QByteArrayList calls;
    // Category label and grid line positions asked for, one per label or
    // line (counted, not recorded: there may be hundreds a frame).
    int categoryLabelPositions = 0;
    int categoryGridLinePositions = 0;
    // Heap allocations counted while the synchronisation runs, when a
    // program counts them (see allocationCounter).
    static inline qint64 (*allocationCounter)() = nullptr;
    qint64 lastSyncAllocations = 0;
    // Time the graph's polish step (its synchronisation and the scene
    // objects made for it) took, summed since the last reset.
    qint64 polishNanoseconds = 0;

    QQuick3DModel *dataModel() const { return data; }
    using QQuickGraphsItem::synchData;
    using QQuickGraphsItem::updateGrid;
    using QQuickGraphsItem::updateLabels;
    using QQuickGraphsItem::setGraphType;
    using QQuickGraphsItem::createSliceView;
    using QQuickGraphsItem::updateSliceGrid;
    using QQuickGraphsItem::updateSliceLabels;
    using QQuickGraphsItem::sliceView;
    using QQuickGraphsItem::itemLabel;
    using QQuickGraphsItem::updateItemLabel;
    using QQuickGraphsItem::graphPosToAbsolute;

protected:
    void componentComplete() override;
    void updatePolish() override;
    void synchData() override;
    void updateSelectionMode(QGraphs3D::SelectionFlags mode) override;
    void calculateSceneScalingFactors() override;
    void updateShadowQuality(QGraphs3D::ShadowQuality quality) override;
    void updateAxisRange(float min, float max) override;
    void updateAxisReversed(bool enable) override;
    void updateLightStrength() override;
    void updateSingleHighlightColor() override;
    void handleLabelCountChanged(QQuick3DRepeater *repeater, QColor axisLabelColor) override;
    void updateGraph() override;
    QVector3D calculateCategoryLabelPosition(QAbstract3DAxis *axis, QVector3D labelPosition,
                                             int index) override;
    float calculateCategoryGridLinePosition(QAbstract3DAxis *axis, int index) override;

private:
    QQuick3DModel *data = nullptr;
};

// Registers TestGraph as PlotaraTest.TestGraph3D.
void registerTestGraph();

#endif // TESTGRAPH_H
