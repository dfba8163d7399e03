#ifndef QQUICKGRAPHS3DSERIES_P_H
#define QQUICKGRAPHS3DSERIES_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

// What the QML types of the three 3D series share: gradients given as QML
// Gradient objects, and selections written as points of reals.

#include <plotaraglobal.h>

#include <QtCore/qobject.h>
#include <QtCore/qpoint.h>
#include <QtQml/qjsvalue.h>

class QAbstract3DSeries;

// The base, single highlight and multi highlight gradients of a QML series.
// A stored gradient is followed: each change of its stops reaches the
// series through the series' slot handle<Kind>GradientUpdate().
class Q_PLOTARA_PRIVATE_EXPORT QQuickGraphs3DSeriesGradients
{
public:
    enum class Kind { Base, SingleHighlight, MultiHighlight };

    QJSValue value(Kind kind) const { return entry(kind).value; }

    // Stores a gradient object that differs from the stored one and follows
    // it; then, when a gradient is stored, copies its stops into the series.
    // Returns whether the stored value changed.
    bool assign(QAbstract3DSeries *series, Kind kind, const QJSValue &gradient);
    // Copies the stops of the stored gradient into the series.
    void apply(QAbstract3DSeries *series, Kind kind) const;

private:
    struct Entry
    {
        QJSValue value;
        QMetaObject::Connection follow;
    };
    const Entry &entry(Kind kind) const { return entries[int(kind)]; }
    Entry &entry(Kind kind) { return entries[int(kind)]; }

    Entry entries[3];
};

namespace Plotara {

// A selection given from QML: each coordinate rounded to the nearest integer,
// halves away from zero. Values no int holds (and NaN) select nothing there.
Q_PLOTARA_PRIVATE_EXPORT QPoint selectionFromQml(QPointF position);

} // namespace Plotara

#endif // QQUICKGRAPHS3DSERIES_P_H
