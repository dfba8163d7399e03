#ifndef QBAR3DSERIES_P_H
#define QBAR3DSERIES_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qbar3dseries.h>
#include <qabstract3dseries_p.h>

class Q_PLOTARA_PRIVATE_EXPORT QBar3DSeriesPrivate : public QAbstract3DSeriesPrivate
{
public:
    Q_DECLARE_PUBLIC(QBar3DSeries)

    QBar3DSeriesPrivate();
    ~QBar3DSeriesPrivate() override;

    static QBar3DSeriesPrivate *get(QBar3DSeries *series) { return series->d_func(); }

    void connectGraphAndProxy(QQuickGraphsItem *graph) override;
    void composeItemLabel() override;

    // The store-and-emit step of a selection, also used by the graph.
    void setSelectedBar(QPoint position);

    // The proxy edits the rows in place: no copy of the array per edit.
    QBarDataArray dataArray;
    QStringList rowLabels;
    QStringList columnLabels;
    QList<QColor> rowColors;
    QPoint selectedBar = QBar3DSeries::invalidSelectionPosition();
};

#endif // QBAR3DSERIES_P_H
