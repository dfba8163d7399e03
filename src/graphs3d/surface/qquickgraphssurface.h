#ifndef QQUICKGRAPHSSURFACE_H
#define QQUICKGRAPHSSURFACE_H

#include <qquickgraphsitem.h>
#include <qsurface3dseries.h>
#include <qvalue3daxis.h>

#include <QtCore/qpoint.h>
#include <QtQml/qqmllist.h>

class QQuickGraphsSurfacePrivate;

// Surface3D: surface series drawn as shaded surfaces with an optional
// wireframe over three value axes. The mesh of a grid is built once per
// grid size; heights reach the shaders through a texture, so a change of
// values rewrites that texture only. A tap selects the grid point nearest
// to it.
class Q_PLOTARA_EXPORT QQuickGraphsSurface : public QQuickGraphsItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Surface3D)
    Q_CLASSINFO("DefaultProperty", "seriesList")

    Q_PROPERTY(QValue3DAxis *axisX READ axisX WRITE setAxisX NOTIFY axisXChanged)
    Q_PROPERTY(QValue3DAxis *axisY READ axisY WRITE setAxisY NOTIFY axisYChanged)
    Q_PROPERTY(QValue3DAxis *axisZ READ axisZ WRITE setAxisZ NOTIFY axisZChanged)
    Q_PROPERTY(QSurface3DSeries *selectedSeries READ selectedSeries NOTIFY selectedSeriesChanged)
    Q_PROPERTY(QQmlListProperty<QSurface3DSeries> seriesList READ seriesList CONSTANT)
    Q_PROPERTY(bool flipHorizontalGrid READ flipHorizontalGrid WRITE setFlipHorizontalGrid NOTIFY flipHorizontalGridChanged)

public:
    explicit QQuickGraphsSurface(QQuickItem *parent = nullptr);
    ~QQuickGraphsSurface() override;

    QValue3DAxis *axisX() const;
    void setAxisX(QValue3DAxis *axis);
    QValue3DAxis *axisY() const;
    void setAxisY(QValue3DAxis *axis);
    QValue3DAxis *axisZ() const;
    void setAxisZ(QValue3DAxis *axis);

    QQmlListProperty<QSurface3DSeries> seriesList();
    Q_INVOKABLE void addSeries(QSurface3DSeries *series);
    Q_INVOKABLE void removeSeries(QSurface3DSeries *series);

    QSurface3DSeries *selectedSeries() const;
    // Selects the point (x the column, y the row) of series, or nothing
    // with (-1, -1); enterSlice lets a slicing selection mode open the
    // slice view. The series' selectedPoint comes here.
    void setSelectedPoint(const QPoint &position, QSurface3DSeries *series, bool enterSlice);
    Q_INVOKABLE void clearSelection() override;
    static QPoint invalidSelectionPosition();

    bool flipHorizontalGrid() const;
    void setFlipHorizontalGrid(bool flip);

    bool isFlatShadingSupported() const;
    // The series' texture or texture file changed.
    void updateSurfaceTexture(QSurface3DSeries *series);

    void setSelectionMode(QGraphs3D::SelectionFlags mode) override;
    Q_INVOKABLE bool doPicking(QPointF point) override;

public Q_SLOTS:
    void handleFlatShadingSupportedChange(bool supported);

    // The data proxies' edits (the sender is the proxy, or for a new proxy
    // the series).
    void handleArrayReset();
    void handleRowsAdded(qsizetype startIndex, qsizetype count);
    void handleRowsChanged(qsizetype startIndex, qsizetype count);
    void handleRowsRemoved(qsizetype startIndex, qsizetype count);
    void handleRowsInserted(qsizetype startIndex, qsizetype count);
    void handleItemChanged(qsizetype rowIndex, qsizetype columnIndex);
    void handleFlatShadingEnabledChanged();
    void handleWireframeColorChanged();

Q_SIGNALS:
    void axisXChanged(QValue3DAxis *axis);
    void axisYChanged(QValue3DAxis *axis);
    void axisZChanged(QValue3DAxis *axis);
    void selectedSeriesChanged(QSurface3DSeries *series);
    void flipHorizontalGridChanged(bool flip);

protected:
    void componentComplete() override;
    void synchData() override;
    void updateGraph() override;
    void calculateSceneScalingFactors() override;
    void adjustAxisRanges() override;
    void handleAxisAutoAdjustRangeChangedInOrientation(QAbstract3DAxis::AxisOrientation orientation,
                                                       bool autoAdjust) override;
    void handleSeriesVisibilityChangedBySender(QObject *sender) override;
    void updateSelectionMode(QGraphs3D::SelectionFlags mode) override;
    void updateSingleHighlightColor() override;
    void updateLightStrength() override;
    void handleThemeTypeChange() override;
    void createSliceView() override;
    void updateSliceGraph() override;
    void updateSliceItemLabel(const QString &label, const QVector3D &position) override;
    void handleAxisXChanged(QAbstract3DAxis *axis) override;
    void handleAxisYChanged(QAbstract3DAxis *axis) override;
    void handleAxisZChanged(QAbstract3DAxis *axis) override;

private:
    Q_DECLARE_PRIVATE_D(graphsD, QQuickGraphsSurface)
    Q_DISABLE_COPY_MOVE(QQuickGraphsSurface)
    friend class QQuickGraphsSurfacePrivate;
};

#endif // QQUICKGRAPHSSURFACE_H
