#ifndef QSURFACEDATAPROXY_P_H
#define QSURFACEDATAPROXY_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qsurfacedataproxy.h>
#include <qabstractdataproxy_p.h>

#include <QtCore/qpair.h>
#include <QtGui/qvector3d.h>

class QAbstract3DAxis;
class QSurface3DSeriesPrivate;

class Q_PLOTARA_PRIVATE_EXPORT QSurfaceDataProxyPrivate : public QAbstractDataProxyPrivate
{
    Q_DECLARE_PUBLIC(QSurfaceDataProxy)

public:
    QSurfaceDataProxyPrivate();
    ~QSurfaceDataProxyPrivate() override;

    static QSurfaceDataProxyPrivate *get(QSurfaceDataProxy *proxy) { return proxy->d_func(); }

    void setSeries(QAbstract3DSeries *series) override;
    // The series' private part, with the warning when there is no series.
    QSurface3DSeriesPrivate *seriesData() const;

    // Whether rows may join a grid of columns columns (any length when the
    // grid is empty, then all as long as the first); warns when not.
    static bool rowsFit(const QSurfaceDataArray &rows, qsizetype columns);

    // The range of the grid that the axes can show: (min, max). y is taken
    // over the whole grid, the low and high x from the first and last
    // columns that hold a usable value, z likewise from rows; a value is
    // usable when it is finite and its axis accepts it as a minimum. An
    // empty grid gives x and z of 0 (1 on an axis that refuses zero) and y
    // of 0.
    QPair<QVector3D, QVector3D> limitValues(const QAbstract3DAxis *axisX,
                                            const QAbstract3DAxis *axisY,
                                            const QAbstract3DAxis *axisZ) const;

    // Stores a grid that is not the one already held, with the series'
    // dataArrayChanged, then announces the reset.
    void resetArray(QSurfaceDataArray &&newArray);
    // After an edit of the series' grid in place.
    void emitArrayChanged();
};

#endif // QSURFACEDATAPROXY_P_H
