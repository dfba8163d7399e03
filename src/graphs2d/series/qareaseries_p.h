#ifndef QAREASERIES_P_H
#define QAREASERIES_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qareaseries.h>
#include <qabstractseries_p.h>

#include <QtCore/qpointer.h>

class QXYSeries;

class Q_PLOTARA_PRIVATE_EXPORT QAreaSeriesPrivate : public QAbstractSeriesPrivate
{
    Q_DECLARE_PUBLIC(QAreaSeries)

public:
    QAreaSeriesPrivate();
    ~QAreaSeriesPrivate() override;

    static QAreaSeriesPrivate *get(QAreaSeries *series) { return series->d_func(); }
    static const QAreaSeriesPrivate *get(const QAreaSeries *series) { return series->d_func(); }

    // The setter of everything the area draws with: store, announce, then
    // update() so that the view draws it.
    template <typename T, typename Signal>
    bool assign(T &field, const T &value, Signal changed,
                Plotara::Compare compare = Plotara::Compare::Exact);
    // Points slot at a boundary series and follows what happens to it: its
    // edits redraw the area, its destruction empties the slot.
    void setBoundary(QPointer<QXYSeries> &slot, QXYSeries *series,
                     void (QAreaSeries::*changed)());

    void completeBoundaries() override;

    QColor color = QColor(Qt::transparent);
    QColor selectedColor = QColor(Qt::transparent);
    QColor borderColor = QColor(Qt::transparent);
    QColor selectedBorderColor = QColor(Qt::transparent);
    qreal borderWidth = -1;
    bool selected = false;
    QPointer<QXYSeries> upperSeries;
    QPointer<QXYSeries> lowerSeries;
};

#endif // QAREASERIES_P_H
