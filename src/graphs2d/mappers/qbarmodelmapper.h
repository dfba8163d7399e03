#ifndef QBARMODELMAPPER_H
#define QBARMODELMAPPER_H

#include <qbarseries.h>

#include <QtCore/qabstractitemmodel.h>
#include <QtCore/qobject.h>
#include <QtQml/qqml.h>

class QBarModelMapperPrivate;

// Keeps the sets of a bar series and the cells of an item model in step,
// both ways. With a vertical orientation each column from
// firstBarSetSection to lastBarSetSection is one bar set, labelled by its
// header, and each row from first on holds one value of every set; a
// horizontal mapper reads rows and columns the other way round.
class Q_PLOTARA_EXPORT QBarModelMapper : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(BarModelMapper)

    Q_PROPERTY(QBarSeries *series READ series WRITE setSeries NOTIFY seriesChanged)
    Q_PROPERTY(QAbstractItemModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(int firstBarSetSection READ firstBarSetSection WRITE setFirstBarSetSection NOTIFY firstBarSetSectionChanged)
    Q_PROPERTY(int lastBarSetSection READ lastBarSetSection WRITE setLastBarSetSection NOTIFY lastBarSetSectionChanged)
    Q_PROPERTY(int first READ first WRITE setFirst NOTIFY firstChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation NOTIFY orientationChanged)

public:
    explicit QBarModelMapper(QObject *parent = nullptr);
    ~QBarModelMapper() override;

    QBarSeries *series() const;
    // A null series is taken: the mapper then maps nothing.
    void setSeries(QBarSeries *series);
    QAbstractItemModel *model() const;
    // A null model is taken; the series keeps its sets.
    void setModel(QAbstractItemModel *model);
    // Sections and count below 0 become -1 (count -1: every position from
    // first to the end of the model); first below 0 becomes 0. Every
    // assignment fills the series anew, also with the value it already has.
    int firstBarSetSection() const;
    void setFirstBarSetSection(int section);
    int lastBarSetSection() const;
    void setLastBarSetSection(int section);
    int first() const;
    void setFirst(int first);
    int count() const;
    void setCount(int count);
    Qt::Orientation orientation() const;
    void setOrientation(Qt::Orientation orientation);

Q_SIGNALS:
    void seriesChanged();
    void modelChanged();
    void firstBarSetSectionChanged();
    void lastBarSetSectionChanged();
    void firstChanged();
    void countChanged();
    void orientationChanged();

private Q_SLOTS:
    // Act on the mapped set that sent the signal.
    void onValuesAdded(qsizetype index, qsizetype count);
    void onBarLabelChanged();
    void onBarValueChanged(qsizetype index);

private:
    Q_DECLARE_PRIVATE(QBarModelMapper)
    Q_DISABLE_COPY_MOVE(QBarModelMapper)
};

#endif // QBARMODELMAPPER_H
