// Picking on a 3D graph: what lies under a point of the item, and the
// selection of axis labels. The graphs pick their data after the base.

#include "qquickgraphsitem.h"
#include "qquickgraphsitem_p.h"

#include <qcustom3ditem.h>

#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3drepeater_p.h>

// Casts a ray through a point of the item and turns the models it hits into a selection. Picking
// stores the selected element and an index in the private object and then signals the change. The
// getters work from that stored state and check an index against the current labels or custom
// items when they are read, so a list may shrink after a pick.
QVector3D QQuickGraphsItem::graphPositionAt(QPoint point)
{
    const QQuick3DPickResult result = pick(float(point.x()), float(point.y()));
    // A miss yields (0, 0, 0), the same value as a hit at the scene origin.
    return result.objectHit() ? result.scenePosition() : QVector3D();
}

// Returns false only when a custom item took the pick; an axis label hit and no hit at all both
// return true.
bool QQuickGraphsItem::doPicking(QPointF point)
{
    Q_D(QQuickGraphsItem);
    static const char *const names[] = { "ElementAxisXLabel", "ElementAxisYLabel",
                                         "ElementAxisZLabel" };
    static constexpr QGraphs3D::ElementType types[] = { QGraphs3D::ElementType::AxisXLabel,
                                                        QGraphs3D::ElementType::AxisYLabel,
                                                        QGraphs3D::ElementType::AxisZLabel };
    checkSliceEnabled();
    // The results come nearest first, so the loops below settle on the frontmost match.
    const QList<QQuick3DPickResult> results = pickAll(float(point.x()), float(point.y()));
    // Custom items first: a hit one is selected and nothing behind it.
    if (!d->customItems.isEmpty()) {
        for (const QQuick3DPickResult &result : results) {
            QQuick3DModel *hit = result.objectHit();
            if (!hit)
                continue;
            for (qsizetype i = 0; i < d->customItems.size(); ++i) {
                const auto node = d->customNodes.constFind(d->customItems.at(i));
                if (node != d->customNodes.constEnd() && node->node == hit) {
                    d->selectedCustomItemIndex = i;
                    handleSelectedElementChange(QGraphs3D::ElementType::CustomItem);
                    return false;
                }
            }
        }
    }
    for (const QQuick3DPickResult &result : results) {
        QQuick3DModel *hit = result.objectHit();
        if (!hit)
            continue;
        // One index serves names, types and repeaters alike, so all three must keep the order X,
        // Y, Z.
        for (int i = 0; i < 3; ++i) {
            if (!hit->objectName().contains(QLatin1String(names[i])))
                continue;
            // The Y repeater holds every label twice; no index is stored.
            if (i != 1 && d->repeaters[i]) {
                for (int k = 0; k < d->repeaters[i]->count(); ++k) {
                    if (d->repeaters[i]->objectAt(k) == hit) {
                        d->selectedLabelIndex = k;
                        break;
                    }
                }
            }
            // The index is stored before this call, because slots run by the signal may read it at
            // once.
            handleSelectedElementChange(types[i]);
            return true;
        }
    }
    return true;
}

int QQuickGraphsItem::selectedLabelIndex() const
{
    Q_D(const QQuickGraphsItem);
    const QAbstract3DAxis *axis = selectedAxis();
    if (!axis)
        return d->selectedLabelIndex;
    // With index 4 stored and the axis now down to 3 labels, this gives -1.
    return d->selectedLabelIndex < axis->labels().size() ? d->selectedLabelIndex : -1;
}

QAbstract3DAxis *QQuickGraphsItem::selectedAxis() const
{
    Q_D(const QQuickGraphsItem);
    switch (d->selectedElement) {
    case QGraphs3D::ElementType::AxisXLabel:
        return d->axes[0];
    case QGraphs3D::ElementType::AxisYLabel:
        return d->axes[1];
    case QGraphs3D::ElementType::AxisZLabel:
        return d->axes[2];
    default:
        return nullptr;
    }
}

qsizetype QQuickGraphsItem::selectedCustomItemIndex() const
{
    Q_D(const QQuickGraphsItem);
    // Both sides are signed, so a stored -1 passes the comparison and comes back as -1.
    return d->selectedCustomItemIndex < d->customItems.size() ? d->selectedCustomItemIndex : -1;
}

QCustom3DItem *QQuickGraphsItem::selectedCustomItem() const
{
    Q_D(const QQuickGraphsItem);
    const qsizetype index = selectedCustomItemIndex();
    return index >= 0 ? d->customItems.at(index) : nullptr;
}

// Emits even if the type is unchanged, so going from one X label to another is still announced.
void QQuickGraphsItem::handleSelectedElementChange(QGraphs3D::ElementType type)
{
    Q_D(QQuickGraphsItem);
    d->selectedElement = type;
    emit selectedElementChanged(type);
}

void QQuickGraphsItem::clearSelection() { }
