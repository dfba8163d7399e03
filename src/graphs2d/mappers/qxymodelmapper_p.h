#ifndef QXYMODELMAPPER_P_H
#define QXYMODELMAPPER_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qxymodelmapper.h>
#include <qmodelmapper_p.h>

#include <QtCore/qpoint.h>

class QXYSeries;

class Q_PLOTARA_PRIVATE_EXPORT QXYModelMapperPrivate : public QModelMapperPrivate
{
    Q_DECLARE_PUBLIC(QXYModelMapper)

public:
    QXYModelMapperPrivate();
    ~QXYModelMapperPrivate() override;

    // A cell as a coordinate: dates are the milliseconds of the start of the
    // day (local time), date-times their milliseconds, anything else a number.
    static qreal readValue(const QModelIndex &cell);
    // Writes a coordinate in the kind of value the cell holds now.
    void writeValue(const QModelIndex &cell, qreal value);

    QModelIndex xCell(qsizetype item) const { return itemCell(item, xSection); }
    QModelIndex yCell(qsizetype item) const { return itemCell(item, ySection); }
    QPointF pointOf(qsizetype item) const;
    void writePoint(qsizetype item);

    void pointAdded(qsizetype index);
    // One point (pointRemoved) or several left the series.
    void pointsRemoved(qsizetype index, qsizetype removed);
    void pointReplaced(qsizetype index);

    QPointer<QXYSeries> series;
    int xSection = -1;
    int ySection = -1;

protected:
    bool hasSeries() const override { return series; }
    void listenToSeries(bool listen) override;
    void rebuild() override;
    void cellsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight) override;
    bool sectionsMoveFrom(int start) const override
    {
        return xSection >= start || ySection >= start;
    }
    qsizetype itemCount() const override;
    bool hasItemCells(qsizetype item) const override
    {
        return xCell(item).isValid() && yCell(item).isValid();
    }
    bool insertItem(qsizetype item) override;
    void removeItem(qsizetype item) override;
};

#endif // QXYMODELMAPPER_P_H
