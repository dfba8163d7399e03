#ifndef QXYMODELMAPPER_H
#define QXYMODELMAPPER_H

#include <qxyseries.h>

#include <QtCore/qabstractitemmodel.h>
#include <QtCore/qobject.h>
#include <QtQml/qqml.h>

class QXYModelMapperPrivate;

// Keeps the points of a line, spline or scatter series and the cells of an
// item model in step, both ways. With a vertical orientation each model row
// from first on is one point, its x in column xSection and its y in column
// ySection; a horizontal mapper reads columns and rows the other way round.
// Dates and date-times in the model are milliseconds since the epoch.
class Q_PLOTARA_EXPORT QXYModelMapper : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(XYModelMapper)

    Q_PROPERTY(QXYSeries *series READ series WRITE setSeries NOTIFY seriesChanged)
    Q_PROPERTY(QAbstractItemModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(int xSection READ xSection WRITE setXSection NOTIFY xSectionChanged)
    Q_PROPERTY(int ySection READ ySection WRITE setYSection NOTIFY ySectionChanged)
    Q_PROPERTY(int first READ first WRITE setFirst NOTIFY firstChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation NOTIFY orientationChanged)

public:
    explicit QXYModelMapper(QObject *parent = nullptr);
    ~QXYModelMapper() override;

    QXYSeries *series() const;
    // A null series is ignored: the mapper stops hearing the old series'
    // edits but keeps filling it from the model.
    void setSeries(QXYSeries *series);
    QAbstractItemModel *model() const;
    // A null model is ignored.
    void setModel(QAbstractItemModel *model);
    // Sections and count below 0 become -1 (count -1: every position from
    // first to the end of the model); first below 0 becomes 0. Every
    // assignment fills the series anew, also with the value it already has.
    int xSection() const;
    void setXSection(int section);
    int ySection() const;
    void setYSection(int section);
    int first() const;
    void setFirst(int first);
    int count() const;
    void setCount(int count);
    Qt::Orientation orientation() const;
    void setOrientation(Qt::Orientation orientation);

Q_SIGNALS:
    void seriesChanged();
    void modelChanged();
    void xSectionChanged();
    void ySectionChanged();
    void firstChanged();
    void countChanged();
    void orientationChanged();

private:
    Q_DECLARE_PRIVATE(QXYModelMapper)
    Q_DISABLE_COPY_MOVE(QXYModelMapper)
};

#endif // QXYMODELMAPPER_H
