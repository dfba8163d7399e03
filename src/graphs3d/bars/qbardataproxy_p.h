#ifndef QBARDATAPROXY_P_H
#define QBARDATAPROXY_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qbardataproxy.h>
#include <qabstractdataproxy_p.h>

#include <QtCore/qpair.h>

class QBar3DSeriesPrivate;

class Q_PLOTARA_PRIVATE_EXPORT QBarDataProxyPrivate : public QAbstractDataProxyPrivate
{
    Q_DECLARE_PUBLIC(QBarDataProxy)

public:
    QBarDataProxyPrivate();
    ~QBarDataProxyPrivate() override;

    static QBarDataProxyPrivate *get(QBarDataProxy *proxy) { return proxy->d_func(); }

    void setSeries(QAbstract3DSeries *series) override;
    // The series' private part, with the warning when there is no series.
    QBar3DSeriesPrivate *seriesData() const;

    // (min, max) of the values in the rows and columns of the region, each
    // cut to the array; both start at 0, so the range always holds 0.
    QPair<float, float> limitValues(qsizetype startRow, qsizetype endRow,
                                    qsizetype startColumn, qsizetype endColumn) const;

    // Replaces the rows and labels and announces it; the counts follow
    // always, or only when the new rows have rows and columns.
    enum class CountSignals { Always, WhenNotEmpty };
    void resetArray(QBarDataArray &&newArray, const QStringList &rowLabels,
                    const QStringList &columnLabels, CountSignals counts);
    void emitCountsChanged();
};

#endif // QBARDATAPROXY_P_H
