#ifndef QQUICKGRAPHSSCATTER_H
#define QQUICKGRAPHSSCATTER_H

#include <qquickgraphsitem.h>
#include <qscatter3dseries.h>
#include <qvalue3daxis.h>

#include <QtQml/qqmllist.h>

class QQuickGraphsScatterPrivate;

// The 3D scatter graph: one small model per item of each scatter series, or
// one instanced model per series, inside the box of three value axes.
class Q_PLOTARA_EXPORT QQuickGraphsScatter : public QQuickGraphsItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Scatter3D)
    Q_CLASSINFO("DefaultProperty", "seriesList")

    Q_PROPERTY(QValue3DAxis *axisX READ axisX WRITE setAxisX NOTIFY axisXChanged)
    Q_PROPERTY(QValue3DAxis *axisY READ axisY WRITE setAxisY NOTIFY axisYChanged)
    Q_PROPERTY(QValue3DAxis *axisZ READ axisZ WRITE setAxisZ NOTIFY axisZChanged)
    Q_PROPERTY(QScatter3DSeries *selectedSeries READ selectedSeries NOTIFY selectedSeriesChanged)
    Q_PROPERTY(QQmlListProperty<QScatter3DSeries> seriesList READ seriesListProperty CONSTANT)

public:
    explicit QQuickGraphsScatter(QQuickItem *parent = nullptr);
    ~QQuickGraphsScatter() override;

    QValue3DAxis *axisX() const;
    void setAxisX(QValue3DAxis *axis);
    QValue3DAxis *axisY() const;
    void setAxisY(QValue3DAxis *axis);
    QValue3DAxis *axisZ() const;
    void setAxisZ(QValue3DAxis *axis);

    QQmlListProperty<QScatter3DSeries> seriesListProperty();
    // The scatter series of the graph, in the order they were added.
    QList<QScatter3DSeries *> scatterSeriesList() const;

    Q_INVOKABLE void addSeries(QScatter3DSeries *series);
    Q_INVOKABLE void removeSeries(QScatter3DSeries *series);
    Q_INVOKABLE void clearSelection() override;

    QScatter3DSeries *selectedSeries() const;
    // Selects item index of series, or nothing for (-1, null). A series
    // the graph does not show, or an index outside the series' items,
    // selects nothing.
    void setSelectedItem(qsizetype index, QScatter3DSeries *series);

    void setSelectionMode(QGraphs3D::SelectionFlags mode) override;
    Q_INVOKABLE bool doPicking(QPointF point) override;

public Q_SLOTS:
    void handleArrayReset();
    void handleItemsAdded(qsizetype startIndex, qsizetype count);
    void handleItemsChanged(qsizetype startIndex, qsizetype count);
    void handleItemsRemoved(qsizetype startIndex, qsizetype count);
    void handleItemsInserted(qsizetype startIndex, qsizetype count);
    void handleSeriesMeshChanged();
    void handleMeshSmoothChanged(bool enable);
    void cameraRotationChanged();
    // The core calls these for every new axis of a slot.
    void handleAxisXChanged(QAbstract3DAxis *axis) override;
    void handleAxisYChanged(QAbstract3DAxis *axis) override;
    void handleAxisZChanged(QAbstract3DAxis *axis) override;

Q_SIGNALS:
    void axisXChanged(QValue3DAxis *axis);
    void axisYChanged(QValue3DAxis *axis);
    void axisZChanged(QValue3DAxis *axis);
    void selectedSeriesChanged(QScatter3DSeries *series);

protected:
    void componentComplete() override;
    void updatePolish() override;
    void synchData() override;
    void updateGraph() override;
    void calculateSceneScalingFactors() override;
    void updateShadowQuality(QGraphs3D::ShadowQuality quality) override;
    void updateLightStrength() override;
    void adjustAxisRanges() override;
    void handleAxisAutoAdjustRangeChangedInOrientation(QAbstract3DAxis::AxisOrientation orientation,
                                                       bool autoAdjust) override;
    void handleOptimizationHintChange(QGraphs3D::OptimizationHint hint) override;
    void handleSeriesVisibilityChangedBySender(QObject *sender) override;
    void handleAxisRangeChangedBySender(QObject *sender) override;

private:
    Q_DECLARE_PRIVATE_D(graphsD, QQuickGraphsScatter)
    Q_DISABLE_COPY_MOVE(QQuickGraphsScatter)
    friend class QQuickGraphsScatterPrivate;
};

#endif // QQUICKGRAPHSSCATTER_H
