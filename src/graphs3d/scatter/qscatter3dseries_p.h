#ifndef QSCATTER3DSERIES_P_H
#define QSCATTER3DSERIES_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qscatter3dseries.h>
#include <qabstract3dseries_p.h>

class Q_PLOTARA_PRIVATE_EXPORT QScatter3DSeriesPrivate : public QAbstract3DSeriesPrivate
{
public:
    Q_DECLARE_PUBLIC(QScatter3DSeries)

    QScatter3DSeriesPrivate();
    ~QScatter3DSeriesPrivate() override;

    static QScatter3DSeriesPrivate *get(QScatter3DSeries *series) { return series->d_func(); }

    void connectGraphAndProxy(QQuickGraphsItem *graph) override;
    void composeItemLabel() override;

    // The store-and-emit step of a selection, also used by the graph.
    void setSelectedItem(qsizetype index);

    // The proxy edits the items in place: no copy of the array per edit.
    QScatterDataArray dataArray;
    float itemSize = 0.0f;
    qsizetype selectedItem = QScatter3DSeries::invalidSelectionIndex();
};

#endif // QSCATTER3DSERIES_P_H
