#ifndef QLINESERIES_H
#define QLINESERIES_H

#include <qxyseries.h>

class QLineSeriesPrivate;

// A series drawn as straight segments from point to point.
class Q_PLOTARA_EXPORT QLineSeries : public QXYSeries
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LineSeries)

    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(Qt::PenCapStyle capStyle READ capStyle WRITE setCapStyle NOTIFY capStyleChanged)

public:
    explicit QLineSeries(QObject *parent = nullptr);
    ~QLineSeries() override;

    SeriesType type() const override;

    qreal width() const;
    // A negative width becomes 0.
    void setWidth(qreal newWidth);
    Qt::PenCapStyle capStyle() const;
    // A value outside the pen cap styles becomes Qt::SquareCap.
    void setCapStyle(Qt::PenCapStyle newCapStyle);

Q_SIGNALS:
    void widthChanged();
    void capStyleChanged();

protected:
    QLineSeries(QLineSeriesPrivate &dd, QObject *parent = nullptr);

private:
    Q_DECLARE_PRIVATE(QLineSeries)
    Q_DISABLE_COPY_MOVE(QLineSeries)
};

#endif // QLINESERIES_H
