#ifndef QABSTRACTSERIES_P_H
#define QABSTRACTSERIES_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qabstractseries.h>
#include <plotarachange_p.h>

#include <QtCore/private/qobject_p.h>
#include <QtCore/qpointer.h>
#include <QtQml/qqml.h>

#include <cmath>

// Lets QML read and iterate a list of legend entries.
struct QLegendDataListForeign
{
    Q_GADGET
    QML_ANONYMOUS
    QML_FOREIGN(QList<QLegendData>)
    QML_SEQUENTIAL_CONTAINER(QLegendData)
};

class Q_PLOTARA_PRIVATE_EXPORT QAbstractSeriesPrivate : public QObjectPrivate
{
    Q_DECLARE_PUBLIC(QAbstractSeries)

public:
    QAbstractSeriesPrivate();
    ~QAbstractSeriesPrivate() override;

    static QAbstractSeriesPrivate *get(QAbstractSeries *series) { return series->d_func(); }

    // The setter pattern of the series properties: store when different,
    // then update() and the notify signal.
    template <typename Series, typename T, typename U>
    static bool assign(Series *series, T &field, U &&value, void (Series::*changed)())
    {
        if (!Plotara::assignIfChanged(field, std::forward<U>(value)))
            return false;
        emit series->update();
        emit (series->*changed)();
        return true;
    }

    // Asks the view to lay the series out again, for changes that announce
    // themselves with their own signals instead of update().
    void requestRedraw() const;

    // The rule of every value operation of the 2D series.
    static bool isFinite(qreal x, qreal y) { return std::isfinite(x) && std::isfinite(y); }
    static bool isFiniteOrWarn(QPointF point);

    QString name;
    bool visible = true;
    bool loaded = false;
    bool selectable = false;
    bool hoverable = false;
    qreal opacity = 1.0;
    qreal valuesMultiplier = 1.0;
    QList<QLegendData> legendData;
    QPointer<QGraphsView> graph;
};

#endif // QABSTRACTSERIES_P_H
