// Selecting scatter items: by a tap (the scene's picking for items drawn
// one model each, a ray cast of our own for instances, which the scene's
// picking does not tell apart), by the selectedItem property, and the
// floating label over the selected item.

#include "qquickgraphsscatter.h"
#include "qquickgraphsscatter_p.h"
#include "qscatter3dseries_p.h"

#include <qgraphstheme.h>

#include <QtQuick3D/private/qquick3dmodel_p.h>

#include <cmath>
#include <limits>

using ScatterChange = QQuickGraphsScatterChange;
using Change = QQuickGraphsItemChange;

namespace {

// Where a ray from origin along direction (both in the item's own space)
// first meets the sphere of radius 1 or the box of half size 1 around the
// item's centre; false when it misses.
bool rayHitsUnitShape(const QVector3D &origin, const QVector3D &direction, bool sphere,
                      float &distance)
{
    if (sphere) {
        const float a = QVector3D::dotProduct(direction, direction);
        const float b = QVector3D::dotProduct(origin, direction);
        const float c = QVector3D::dotProduct(origin, origin) - 1.0f;
        const float discriminant = b * b - a * c;
        if (a <= 0.0f || discriminant < 0.0f)
            return false;
        const float root = std::sqrt(discriminant);
        float t = (-b - root) / a;
        if (t < 0.0f)
            t = (-b + root) / a;
        if (t < 0.0f)
            return false;
        distance = t;
        return true;
    }
    float near = -std::numeric_limits<float>::infinity();
    float far = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        if (qFuzzyIsNull(direction[i])) {
            if (origin[i] < -1.0f || origin[i] > 1.0f)
                return false;
            continue;
        }
        float t1 = (-1.0f - origin[i]) / direction[i];
        float t2 = (1.0f - origin[i]) / direction[i];
        if (t1 > t2)
            std::swap(t1, t2);
        near = qMax(near, t1);
        far = qMin(far, t2);
        if (near > far || far < 0.0f)
            return false;
    }
    distance = near >= 0.0f ? near : far;
    return true;
}

} // namespace

QScatter3DSeries *QQuickGraphsScatter::selectedSeries() const
{
    return d_func()->selectedSeries;
}

void QQuickGraphsScatter::setSelectedItem(qsizetype index, QScatter3DSeries *series)
{
    Q_D(QQuickGraphsScatter);
    // No item of a series is no selection: the series is not selected
    // either.
    if (!series || !d->modelOf(series) || index < 0 || index >= series->dataArray().size()) {
        series = nullptr;
        index = -1;
    }
    // A selection without its series: the selected series was deleted.
    const bool seriesChanged =
            series != d->selectedSeries || (!d->selectedSeries && d->selectedItem >= 0);
    if (index != d->selectedItem || seriesChanged) {
        d->selectedItem = index;
        d->selectedSeries = series;
        d->raiseScatter(ScatterChange::SelectedItem);
        for (ScatterModel *model : std::as_const(d->scatterModels)) {
            QScatter3DSeriesPrivate *seriesD = QScatter3DSeriesPrivate::get(model->series);
            seriesD->setSelectedItem(model->series == series ? index : -1);
        }
        if (seriesChanged)
            emit selectedSeriesChanged(series);
        emitNeedRender();
    }
}

void QQuickGraphsScatter::clearSelection()
{
    setSelectedItem(-1, nullptr);
}

void QQuickGraphsScatterPrivate::setSelected(QScatter3DSeries *series, qsizetype index)
{
    Q_Q(QQuickGraphsScatter);
    if (series == selectedSeries && index == selectedItem)
        return;
    raise(Change::SeriesVisuals);
    q->setSelectedItem(index, series);
}

void QQuickGraphsScatterPrivate::clearSelectionModel()
{
    Q_Q(QQuickGraphsScatter);
    q->setSelectedItem(-1, nullptr);
    hideItemLabel();
    raise(Change::SeriesVisuals);
}

bool QQuickGraphsScatter::doPicking(QPointF point)
{
    Q_D(QQuickGraphsScatter);
    if (!QQuickGraphsItem::doPicking(point))
        return false;
    if (d->selectionMode != QGraphs3D::SelectionFlag::Item)
        return true;

    QScatter3DSeries *series = nullptr;
    qsizetype index = -1;
    if (d->isInstanced()) {
        if (d->pickInstance(point, series, index))
            d->setSelected(series, index);
        else
            d->clearSelectionModel();
        return true;
    }
    // Nearest first; only the models that draw items select, whatever else
    // (labels, the box, custom items) lies in front of them.
    const QList<QQuick3DPickResult> results = pickAll(float(point.x()), float(point.y()));
    for (const QQuick3DPickResult &result : results) {
        QQuick3DModel *hit = result.objectHit();
        if (!hit)
            continue;
        for (ScatterModel *model : std::as_const(d->scatterModels)) {
            if (!model->series->isVisible())
                continue;
            const qsizetype found = model->dataItems.indexOf(hit);
            if (found >= 0) {
                d->setSelected(model->series, found);
                return true;
            }
        }
    }
    d->clearSelectionModel();
    return true;
}

bool QQuickGraphsScatterPrivate::pickInstance(QPointF point, QScatter3DSeries *&series,
                                              qsizetype &index)
{
    Q_Q(QQuickGraphsScatter);
    const QVector3D origin =
            q->mapTo3DScene(QVector3D(float(point.x()), float(point.y()), 0.0f));
    const QVector3D far = q->mapTo3DScene(QVector3D(float(point.x()), float(point.y()), 10.0f));
    const QVector3D direction = (far - origin).normalized();
    if (direction.isNull())
        return false;

    float nearest = std::numeric_limits<float>::infinity();
    for (ScatterModel *model : std::as_const(scatterModels)) {
        if (!model->series->isVisible() || !model->instancing)
            continue;
        const bool sphere = model->series->mesh() == QAbstract3DSeries::Mesh::Sphere;
        const QList<DataItemHolder> &holders = model->instancing->dataArray();
        for (qsizetype i = 0; i < holders.size(); ++i) {
            const DataItemHolder &holder = holders.at(i);
            // Items outside the ranges are not drawn; the selected one is,
            // by the indicator.
            if (holder.scale.isNull() || (holder.hide && i != model->hiddenHolder))
                continue;
            // Cheap rejection by the distance of the centre from the ray.
            const QVector3D toCentre = holder.position - origin;
            const float along = QVector3D::dotProduct(toCentre, direction);
            const float radius = holder.scale.length();
            if ((toCentre - along * direction).lengthSquared() > radius * radius)
                continue;
            // Into the item's own space, where its mesh spans -1 to 1.
            const QQuaternion inverse = holder.rotation.conjugated();
            const QVector3D localOrigin = inverse.rotatedVector(origin - holder.position)
                    / holder.scale;
            const QVector3D localDirection = inverse.rotatedVector(direction) / holder.scale;
            float t = 0.0f;
            if (!rayHitsUnitShape(localOrigin, localDirection, sphere, t))
                continue;
            if (t < nearest) {
                nearest = t;
                series = model->series;
                index = i;
            }
        }
    }
    return series != nullptr;
}

void QQuickGraphsScatterPrivate::showItemLabel(const QVector3D &position)
{
    Q_Q(QQuickGraphsScatter);
    QScatter3DSeries *series = selectedSeries;
    if (!itemLabel || !series)
        return;
    if (itemLabel->property("labelText").toString() != series->itemLabel())
        itemLabel->setProperty("labelText", series->itemLabel());
    itemLabel->setVisible(series->isItemLabelVisible() && theme->labelsVisible());
    // The core keeps the label over this place as the camera moves.
    q->updateItemLabel(position);
}

void QQuickGraphsScatterPrivate::hideItemLabel()
{
    if (itemLabel)
        itemLabel->setVisible(false);
}
