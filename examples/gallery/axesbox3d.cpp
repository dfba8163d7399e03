#include "axesbox3d.h"

#include <qquickgraphsitem_p.h>

AxesBox3D::AxesBox3D(QQuickItem *parent)
    : QQuickGraphsItem(parent)
{
}

void AxesBox3D::setValueAxisX(QValue3DAxis *axis)
{
    setAxisX(axis);
    emit axesChanged();
}

void AxesBox3D::setValueAxisY(QValue3DAxis *axis)
{
    setAxisY(axis);
    emit axesChanged();
}

void AxesBox3D::setValueAxisZ(QValue3DAxis *axis)
{
    setAxisZ(axis);
    emit axesChanged();
}

void AxesBox3D::calculateSceneScalingFactors()
{
    // A box as wide as it is deep, its height given by the aspect ratio.
    QQuickGraphsItemPrivate *d = QQuickGraphsItemPrivate::get(this);
    const float ratio = float(aspectRatio());
    d->scaleWithBackground = QVector3D(1.0f, ratio > 0.0f ? 2.0f / ratio : 1.0f, 1.0f);
    const float boxMargin = float(margin() < 0.0 ? 0.1 : margin());
    d->backgroundScaleMargin = QVector3D(boxMargin, boxMargin, boxMargin);
}
