#ifndef QSCATTERSERIES_H
#define QSCATTERSERIES_H

#include <qxyseries.h>

class QScatterSeriesPrivate;

// A series drawn as a marker at each point, without a line.
class Q_PLOTARA_EXPORT QScatterSeries : public QXYSeries
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScatterSeries)

public:
    explicit QScatterSeries(QObject *parent = nullptr);
    ~QScatterSeries() override;

    SeriesType type() const override;

protected:
    QScatterSeries(QScatterSeriesPrivate &dd, QObject *parent = nullptr);

private:
    Q_DECLARE_PRIVATE(QScatterSeries)
    Q_DISABLE_COPY_MOVE(QScatterSeries)
};

#endif // QSCATTERSERIES_H
