#ifndef Q3DSCATTERWIDGET_H
#define Q3DSCATTERWIDGET_H

#include <qabstract3dgraphwidget.h>
#include <qquickgraphsscatter.h>
#include <qscatter3dseries.h>
#include <qvalue3daxis.h>

// The scatter graph (Scatter3D) inside a widget.
class Q_PLOTARA_WIDGETS_EXPORT Q3DScatterWidget : public QAbstract3DGraphWidget
{
    Q_OBJECT

    Q_PROPERTY(QValue3DAxis *axisX READ axisX WRITE setAxisX NOTIFY axisXChanged)
    Q_PROPERTY(QValue3DAxis *axisY READ axisY WRITE setAxisY NOTIFY axisYChanged)
    Q_PROPERTY(QValue3DAxis *axisZ READ axisZ WRITE setAxisZ NOTIFY axisZChanged)
    Q_PROPERTY(QScatter3DSeries *selectedSeries READ selectedSeries NOTIFY selectedSeriesChanged)

public:
    Q3DScatterWidget();
    ~Q3DScatterWidget() override;

    // The hosted graph; null when it could not be created.
    QQuickGraphsScatter *graphScatter();
    const QQuickGraphsScatter *graphScatter() const;

    void addSeries(QScatter3DSeries *series);
    void removeSeries(QScatter3DSeries *series);
    // The scatter series of the graph, in order.
    QList<QScatter3DSeries *> seriesList() const;
    QScatter3DSeries *selectedSeries() const;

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

Q_SIGNALS:
    void axisXChanged(QValue3DAxis *axis);
    void axisYChanged(QValue3DAxis *axis);
    void axisZChanged(QValue3DAxis *axis);
    void selectedSeriesChanged(QScatter3DSeries *series);

private:
    Q_DISABLE_COPY_MOVE(Q3DScatterWidget)
};

#endif // Q3DSCATTERWIDGET_H
