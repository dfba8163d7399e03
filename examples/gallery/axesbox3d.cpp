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
    // Polar labels go round the circle just beyond it, inside a wider box.
    const float automaticMargin = isPolar() ? 0.4f : 0.1f;
    const float boxMargin = margin() < 0.0 ? automaticMargin : float(margin());
    d->backgroundScaleMargin = QVector3D(boxMargin, boxMargin, boxMargin);
    // A polar grid fills the floor: its outermost circle touches the walls.
    d->polarRadius = qMin(d->scaleWithBackground.x(), d->scaleWithBackground.z());
}

void AxesBox3D::openSliceView()
{
    setSelectionMode(QGraphs3D::SelectionFlag::Slice | QGraphs3D::SelectionFlag::Row);
    createSliceView();
    QQuickGraphsItemPrivate::get(this)->raise(QQuickGraphsItemChange::SliceToggle);
}
