#ifndef QPIESERIES_P_H
#define QPIESERIES_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qpieseries.h>
#include <qabstractseries_p.h>

#include <QtCore/qlist.h>
#include <QtQml/qqml.h>

// Lets QML read and iterate the slice lists of the series' signals.
struct QPieSliceListForeign
{
    Q_GADGET
    QML_ANONYMOUS
    QML_FOREIGN(QList<QPieSlice *>)
    QML_SEQUENTIAL_CONTAINER(QPieSlice *)
};

class Q_PLOTARA_PRIVATE_EXPORT QPieSeriesPrivate : public QAbstractSeriesPrivate
{
    Q_DECLARE_PUBLIC(QPieSeries)

public:
    QPieSeriesPrivate();
    ~QPieSeriesPrivate() override;

    static QPieSeriesPrivate *get(QPieSeries *series) { return series->d_func(); }

    // Whether slices may join: none null, none twice, none already in a
    // series (this one included).
    bool canAdmit(const QList<QPieSlice *> &candidates) const;
    // The series becomes the slice's owner and hears of its changes.
    void admit(QPieSlice *slice);
    // The slice leaves: no owner link and no connection back to the series.
    void release(QPieSlice *slice);
    // Sum, shares and angles of every slice, then a redraw.
    void recalculate();
    // A slice in the list is being destroyed.
    void forgetSlice(QPieSlice *slice);
    // The position and size setters: clamp to [0, 1], store when different.
    bool assignFraction(qreal &field, qreal value, void (QPieSeries::*changed)());
    bool assignAngle(qreal &field, qreal value, void (QPieSeries::*changed)());

    QList<QPieSlice *> slices;
    qreal sum = 0;
    qreal horizontalPosition = 0.5;
    qreal verticalPosition = 0.5;
    qreal size = 0.7;
    qreal holeSize = 0;
    qreal startAngle = 0;
    qreal endAngle = 360;
};

#endif // QPIESERIES_P_H
