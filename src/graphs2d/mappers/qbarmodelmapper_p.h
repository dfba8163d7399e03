#ifndef QBARMODELMAPPER_P_H
#define QBARMODELMAPPER_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qbarmodelmapper.h>
#include <qmodelmapper_p.h>

#include <QtCore/qlist.h>

class QBarSeries;
class QBarSet;

// Items of the bar mapper are the value indices that all mapped sets share:
// item i is value i of every set, one position of the model.
class Q_PLOTARA_PRIVATE_EXPORT QBarModelMapperPrivate : public QModelMapperPrivate
{
    Q_DECLARE_PUBLIC(QBarModelMapper)

public:
    QBarModelMapperPrivate();
    ~QBarModelMapperPrivate() override;

    static QBarModelMapperPrivate *get(QBarModelMapper *mapper) { return mapper->d_func(); }

    // The cell of value i of the set in section s; invalid outside the
    // mapped sections.
    QModelIndex barCell(int section, qsizetype item) const
    {
        if (section < firstBarSetSection || section > lastBarSetSection)
            return QModelIndex();
        return itemCell(item, section);
    }
    qreal valueAt(int section, qsizetype item) const;
    QString headerLabel(int section) const;
    Qt::Orientation headerOrientation() const
    {
        return orientation == Qt::Vertical ? Qt::Horizontal : Qt::Vertical;
    }
    // The section of a set the mapper created, -1 for any other set.
    int sectionOfSet(QBarSet *set) const;
    void listenToSet(QBarSet *set);
    // Takes every set out of the series; the series' own sets are deleted
    // once control returns to the event loop, so that a set still emitting
    // the signal that led here outlives its emission.
    void retireSets();

    void setsAdded(const QList<QBarSet *> &added);
    void setsRemoved(const QList<QBarSet *> &removed);
    void valuesAdded(QBarSet *set, qsizetype index, qsizetype added);
    void valuesRemoved(QBarSet *set, qsizetype index, qsizetype removed);
    void writeLabel(QBarSet *set);

    QPointer<QBarSeries> series;
    // The sets the mapper created, in the order of their sections.
    QList<QPointer<QBarSet>> sets;
    int firstBarSetSection = -1;
    int lastBarSetSection = -1;

protected:
    bool hasSeries() const override { return series; }
    void listenToSeries(bool listen) override;
    void rebuild() override;
    void cellsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight) override;
    void headerChanged(Qt::Orientation changed, int firstSection, int lastSection) override;
    bool sectionsMoveFrom(int start) const override
    {
        return firstBarSetSection >= start || lastBarSetSection >= start;
    }
    void positionsInserted(int start, int end) override;
    void positionsRemoved(int start, int end) override;
    qsizetype itemCount() const override;
    bool hasItemCells(qsizetype item) const override
    {
        return barCell(firstBarSetSection, item).isValid();
    }
    bool insertItem(qsizetype item) override;
    void removeItem(qsizetype item) override;
};

#endif // QBARMODELMAPPER_P_H
