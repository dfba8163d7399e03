#ifndef QPIEMODELMAPPER_P_H
#define QPIEMODELMAPPER_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qpiemodelmapper.h>
#include <qmodelmapper_p.h>

#include <QtCore/qlist.h>

class QPieSeries;
class QPieSlice;

class Q_PLOTARA_PRIVATE_EXPORT QPieModelMapperPrivate : public QModelMapperPrivate
{
    Q_DECLARE_PUBLIC(QPieModelMapper)

public:
    QPieModelMapperPrivate();
    ~QPieModelMapperPrivate() override;

    static QPieModelMapperPrivate *get(QPieModelMapper *mapper) { return mapper->d_func(); }

    QModelIndex valueCell(qsizetype item) const { return itemCell(item, valuesSection); }
    QModelIndex labelCell(qsizetype item) const { return itemCell(item, labelsSection); }
    // A new slice read from the cells of an item, not yet in the series.
    QPieSlice *createSlice(qsizetype item) const;
    void listenToSlice(QPieSlice *slice);
    // The index of a slice in the series, -1 when it is not there.
    qsizetype indexInSeries(QPieSlice *slice) const;

    void slicesAdded(const QList<QPieSlice *> &added);
    void slicesRemoved(const QList<QPieSlice *> &removed);

    QPointer<QPieSeries> series;
    // The mapped slices, in the order of the series; the series owns them.
    QList<QPointer<QPieSlice>> slices;
    int valuesSection = -1;
    int labelsSection = -1;

protected:
    bool hasSeries() const override { return series; }
    void listenToSeries(bool listen) override;
    void rebuild() override;
    void cellsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight) override;
    bool sectionsMoveFrom(int start) const override
    {
        return valuesSection >= start || labelsSection >= start;
    }
    qsizetype itemCount() const override;
    bool hasItemCells(qsizetype item) const override
    {
        return valueCell(item).isValid() && labelCell(item).isValid();
    }
    bool insertItem(qsizetype item) override;
    void removeItem(qsizetype item) override;
};

#endif // QPIEMODELMAPPER_P_H
