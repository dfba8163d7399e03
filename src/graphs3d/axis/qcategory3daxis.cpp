/*
 * Lets two sources feed one label list: the user through setLabels() and the data through
 * setDataLabels(). A non-empty user list raises labelsExplicitlySet, and data labels are dropped,
 * not stored, while it is up. An empty list lowers it again.
 */
#include "qcategory3daxis.h"
#include "qcategory3daxis_p.h"

#include <qquickgraphsitem.h>

QCategory3DAxisPrivate::QCategory3DAxisPrivate()
    : QAbstract3DAxisPrivate(QAbstract3DAxis::AxisType::Category)
{ }

QCategory3DAxisPrivate::~QCategory3DAxisPrivate() = default;

void QCategory3DAxisPrivate::setDataLabels(const QStringList &newLabels)
{
    Q_Q(QCategory3DAxis);
    if (labelsExplicitlySet || labels == newLabels)
        return;
    labels = newLabels;
    emit q->labelsChanged();
}

QCategory3DAxis::QCategory3DAxis(QObject *parent)
    : QAbstract3DAxis(*new QCategory3DAxisPrivate, parent)
{ }

QCategory3DAxis::~QCategory3DAxis() = default;

QStringList QCategory3DAxis::labels() const
{
    return QAbstract3DAxis::labels();
}

void QCategory3DAxis::setLabels(const QStringList &labels)
{
    Q_D(QCategory3DAxis);
    // Updated before the signals below, so a slot that answers them with setDataLabels() is not
    // turned away. On these early returns the old labels stay in place until then.
    d->labelsExplicitlySet = !labels.isEmpty();
    if (labels.isEmpty()) {
        // Clearing the labels of a graph's axis hands them back to the graph,
        // which derives them from its data.
        if (auto *graph = qobject_cast<QQuickGraphsItem *>(parent())) {
            if (graph->axisX() == this) {
                emit rowLabelsChanged();
                return;
            }
            if (graph->axisZ() == this) {
                emit columnLabelsChanged();
                return;
            }
        }
    }
    if (d->labels == labels)
        return;
    d->labels = labels;
    emit labelsChanged();
}
