/*
 * Keeps the gradients a QML series was given and copies their stops into the series as plain
 * linear gradients. Assigning one stores the script value, ties the gradient's update signal to a
 * slot of the series looked up by name, and then applies it through the setter of its kind. Apart
 * from that, a point of reals from QML becomes an integer selection.
 */
#include "qquickgraphs3dseries_p.h"

#include <qabstract3dseries.h>
#include <qgraphstheme_p.h>

#include <QtCore/qmetaobject.h>
#include <QtQuick/private/qquickrectangle_p.h>

#include <cmath>
#include <limits>

namespace {

using Kind = QQuickGraphs3DSeriesGradients::Kind;

// These must match the series' slot signatures exactly: a name its meta object doesn't know gives
// index -1, and the gradient is then applied but not followed.
const char *updateSlot(Kind kind)
{
    switch (kind) {
    case Kind::Base:
        return "handleBaseGradientUpdate()";
    case Kind::SingleHighlight:
        return "handleSingleHighlightGradientUpdate()";
    case Kind::MultiHighlight:
        return "handleMultiHighlightGradientUpdate()";
    }
    return nullptr;
}

int roundedCoordinate(qreal value)
{
    const qreal rounded = std::round(value);
    // Tested before the cast, since converting a real that no int holds is undefined. The negated
    // form also catches NaN, for which both comparisons are false.
    if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
        return -1;
    return int(rounded);
}

} // namespace

bool QQuickGraphs3DSeriesGradients::assign(QAbstract3DSeries *series, Kind kind,
                                          const QJSValue &gradient)
{
    Entry &stored = entry(kind);
    bool changed = false;
    if (gradient.isObject() && !gradient.strictlyEquals(stored.value)) {
        // Without this, changes to the gradient being replaced would go on calling the slot.
        QObject::disconnect(stored.follow);
        stored.value = gradient;
        changed = true;
        if (auto *quickGradient = qobject_cast<QQuickGradient *>(gradient.toQObject())) {
            const QMetaObject *meta = series->metaObject();
            const int slot = meta->indexOfSlot(updateSlot(kind));
            if (slot >= 0) {
                stored.follow = QObject::connect(
                        quickGradient, QMetaMethod::fromSignal(&QQuickGradient::updated), series,
                        meta->method(slot));
            }
        }
    }
    // Runs even when nothing new was stored, so assigning the same gradient again refreshes the
    // series' copy.
    apply(series, kind);
    return changed;
}

void QQuickGraphs3DSeriesGradients::apply(QAbstract3DSeries *series, Kind kind) const
{
    const QJSValue &stored = entry(kind).value;
    if (stored.isNull() || stored.isUndefined())
        return;
    const QLinearGradient gradient = QGraphsThemePrivate::convertGradient(stored);
    switch (kind) {
    case Kind::Base:
        series->setBaseGradient(gradient);
        break;
    case Kind::SingleHighlight:
        series->setSingleHighlightGradient(gradient);
        break;
    case Kind::MultiHighlight:
        series->setMultiHighlightGradient(gradient);
        break;
    }
}

QPoint Plotara::selectionFromQml(QPointF position)
{
    return QPoint(roundedCoordinate(position.x()), roundedCoordinate(position.y()));
}
