#ifndef QPIEMODELMAPPER_H
#define QPIEMODELMAPPER_H

#include <qpieseries.h>

#include <QtCore/qabstractitemmodel.h>
#include <QtCore/qobject.h>
#include <QtQml/qqml.h>

class QPieModelMapperPrivate;

// Keeps the slices of a pie series and the cells of an item model in step,
// both ways. With a vertical orientation each model row from first on is one
// slice, its value in column valuesSection and its label in column
// labelsSection; a horizontal mapper reads columns and rows the other way
// round.
class Q_PLOTARA_EXPORT QPieModelMapper : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PieModelMapper)

    Q_PROPERTY(QPieSeries *series READ series WRITE setSeries NOTIFY seriesChanged)
    Q_PROPERTY(QAbstractItemModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(int valuesSection READ valuesSection WRITE setValuesSection NOTIFY valuesSectionChanged)
    Q_PROPERTY(int labelsSection READ labelsSection WRITE setLabelsSection NOTIFY labelsSectionChanged)
    Q_PROPERTY(int first READ first WRITE setFirst NOTIFY firstChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation NOTIFY orientationChanged)

public:
    explicit QPieModelMapper(QObject *parent = nullptr);
    ~QPieModelMapper() override;

    QPieSeries *series() const;
    // A null series is ignored: the mapper stops hearing the old series'
    // edits but keeps filling it from the model.
    void setSeries(QPieSeries *series);
    QAbstractItemModel *model() const;
    // A null model is ignored.
    void setModel(QAbstractItemModel *model);
    // Sections and count below 0 become -1 (count -1: every position from
    // first to the end of the model); first below 0 becomes 0. Every
    // assignment fills the series anew, also with the value it already has.
    int valuesSection() const;
    void setValuesSection(int section);
    int labelsSection() const;
    void setLabelsSection(int section);
    int first() const;
    void setFirst(int first);
    int count() const;
    void setCount(int count);
    Qt::Orientation orientation() const;
    void setOrientation(Qt::Orientation orientation);

public Q_SLOTS:
    // Write the label or value of the mapped slice that sent the signal
    // into its cell.
    void onSliceLabelChanged();
    void onSliceValueChanged();

Q_SIGNALS:
    void seriesChanged();
    void modelChanged();
    void valuesSectionChanged();
    void labelsSectionChanged();
    void firstChanged();
    void countChanged();
    void orientationChanged();

private:
    Q_DECLARE_PRIVATE(QPieModelMapper)
    Q_DISABLE_COPY_MOVE(QPieModelMapper)
};

#endif // QPIEMODELMAPPER_H
