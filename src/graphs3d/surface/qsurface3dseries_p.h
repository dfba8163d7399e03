#ifndef QSURFACE3DSERIES_P_H
#define QSURFACE3DSERIES_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qsurface3dseries.h>
#include <qabstract3dseries_p.h>

class Q_PLOTARA_PRIVATE_EXPORT QSurface3DSeriesPrivate : public QAbstract3DSeriesPrivate
{
public:
    Q_DECLARE_PUBLIC(QSurface3DSeries)

    QSurface3DSeriesPrivate();
    ~QSurface3DSeriesPrivate() override;

    static QSurface3DSeriesPrivate *get(QSurface3DSeries *series) { return series->d_func(); }

    void connectGraphAndProxy(QQuickGraphsItem *graph) override;
    void composeItemLabel() override;

    // The store-and-emit step of a selection, also used by the graph.
    void setSelectedPoint(QPoint position);

    // The proxy edits the grid in place: no copy of the grid per edit.
    QSurfaceDataArray dataArray;
    QPoint selectedPoint = QSurface3DSeries::invalidSelectionPosition();
    bool flatShadingEnabled = true;
    QSurface3DSeries::DrawFlags drawMode = QSurface3DSeries::DrawFlag::DrawSurfaceAndWireframe;
    QImage texture;
    QString textureFile;
    QColor wireframeColor = Qt::black;
};

#endif // QSURFACE3DSERIES_P_H
