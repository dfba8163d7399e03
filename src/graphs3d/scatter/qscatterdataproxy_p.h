#ifndef QSCATTERDATAPROXY_P_H
#define QSCATTERDATAPROXY_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qscatterdataproxy.h>
#include <qabstractdataproxy_p.h>

#include <QtGui/qvector3d.h>

class QAbstract3DAxis;
class QScatter3DSeriesPrivate;

class Q_PLOTARA_PRIVATE_EXPORT QScatterDataProxyPrivate : public QAbstractDataProxyPrivate
{
    Q_DECLARE_PUBLIC(QScatterDataProxy)

public:
    QScatterDataProxyPrivate();
    ~QScatterDataProxyPrivate() override;

    static QScatterDataProxyPrivate *get(QScatterDataProxy *proxy) { return proxy->d_func(); }

    void setSeries(QAbstract3DSeries *series) override;
    // The series' private part, with the warning when there is no series.
    QScatter3DSeriesPrivate *seriesData() const;

    // The range of the item positions that the axes can show. Items are
    // read in order; an item whose x is not finite is skipped, one whose y
    // is not finite counts for x only, one whose z is not finite for x and
    // y. A component's minimum is the smallest finite value its axis
    // accepts as a minimum, its maximum the largest finite value (no NaN
    // and no value the axis refuses ever seeds them). A component whose
    // values the axis all refuses as a minimum has its maximum at both
    // ends, one without finite values 0. Returns false (and leaves min and
    // max alone) for an empty array.
    bool limitValues(QVector3D &min, QVector3D &max, const QAbstract3DAxis *axisX,
                     const QAbstract3DAxis *axisY, const QAbstract3DAxis *axisZ) const;

    // After an edit of the series' items in place.
    void emitArrayChanged();
};

#endif // QSCATTERDATAPROXY_P_H
