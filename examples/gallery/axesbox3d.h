#ifndef AXESBOX3D_H
#define AXESBOX3D_H

#include <qquickgraphsitem.h>
#include <qvalue3daxis.h>

// The 3D graph engine on its own, for the gallery: the graph box with its
// grid, axis labels and titles, camera and input, but no series. The graphs
// of the module (bars, scatter, surface) put their data into this box.
class AxesBox3D : public QQuickGraphsItem
{
    Q_OBJECT
    Q_PROPERTY(QValue3DAxis *axisX READ valueAxisX WRITE setValueAxisX NOTIFY axesChanged)
    Q_PROPERTY(QValue3DAxis *axisY READ valueAxisY WRITE setValueAxisY NOTIFY axesChanged)
    Q_PROPERTY(QValue3DAxis *axisZ READ valueAxisZ WRITE setValueAxisZ NOTIFY axesChanged)

public:
    explicit AxesBox3D(QQuickItem *parent = nullptr);

    QValue3DAxis *valueAxisX() const { return qobject_cast<QValue3DAxis *>(axisX()); }
    void setValueAxisX(QValue3DAxis *axis);
    QValue3DAxis *valueAxisY() const { return qobject_cast<QValue3DAxis *>(axisY()); }
    void setValueAxisY(QValue3DAxis *axis);
    QValue3DAxis *valueAxisZ() const { return qobject_cast<QValue3DAxis *>(axisZ()); }
    void setValueAxisZ(QValue3DAxis *axis);
    // Opens the slice view of the rows (X along its floor), empty but for
    // its grid, labels and titles.
    Q_INVOKABLE void openSliceView();

Q_SIGNALS:
    void axesChanged();

protected:
    void calculateSceneScalingFactors() override;
};

#endif // AXESBOX3D_H
