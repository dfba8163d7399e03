#ifndef Q3DSURFACEWIDGET_H
#define Q3DSURFACEWIDGET_H

#include <qabstract3dgraphwidget.h>
#include <qquickgraphssurface.h>
#include <qsurface3dseries.h>
#include <qvalue3daxis.h>

// The surface graph (Surface3D) inside a widget.
class Q_PLOTARA_WIDGETS_EXPORT Q3DSurfaceWidget : public QAbstract3DGraphWidget
{
    Q_OBJECT

    Q_PROPERTY(QValue3DAxis *axisX READ axisX WRITE setAxisX NOTIFY axisXChanged)
    Q_PROPERTY(QValue3DAxis *axisY READ axisY WRITE setAxisY NOTIFY axisYChanged)
    Q_PROPERTY(QValue3DAxis *axisZ READ axisZ WRITE setAxisZ NOTIFY axisZChanged)
    Q_PROPERTY(QSurface3DSeries *selectedSeries READ selectedSeries NOTIFY selectedSeriesChanged)
    Q_PROPERTY(bool flipHorizontalGrid READ flipHorizontalGrid WRITE setFlipHorizontalGrid NOTIFY flipHorizontalGridChanged)

public:
    Q3DSurfaceWidget();
    ~Q3DSurfaceWidget() override;

    // The hosted graph; null when it could not be created.
    QQuickGraphsSurface *graphSurface();
    const QQuickGraphsSurface *graphSurface() const;

    void addSeries(QSurface3DSeries *series);
    void removeSeries(QSurface3DSeries *series);
    // The surface series of the graph, in order.
    QList<QSurface3DSeries *> seriesList() const;
    QSurface3DSeries *selectedSeries() const;

    void setAxisX(QValue3DAxis *axis);
    QValue3DAxis *axisX() const;
    void setAxisY(QValue3DAxis *axis);
    QValue3DAxis *axisY() const;
    void setAxisZ(QValue3DAxis *axis);
    QValue3DAxis *axisZ() const;
    void addAxis(QValue3DAxis *axis);
    void releaseAxis(QValue3DAxis *axis);
    // The value axes of the graph, in order.
    QList<QValue3DAxis *> axes() const;

    // The horizontal grid drawn at the top of the graph box instead of the
    // bottom.
    void setFlipHorizontalGrid(bool flip);
    bool flipHorizontalGrid() const;

Q_SIGNALS:
    void axisXChanged(QValue3DAxis *axis);
    void axisYChanged(QValue3DAxis *axis);
    void axisZChanged(QValue3DAxis *axis);
    void selectedSeriesChanged(QSurface3DSeries *series);
    void flipHorizontalGridChanged(bool flip);

private:
    Q_DISABLE_COPY_MOVE(Q3DSurfaceWidget)
};

#endif // Q3DSURFACEWIDGET_H
