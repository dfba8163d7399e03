#ifndef GALLERYSCATTERCLOUD_H
#define GALLERYSCATTERCLOUD_H

#include <QtCore/qobject.h>
#include <QtCore/qpointer.h>

#include <qscatter3dseries.h>

// Fills a scatter series with a spiral cloud of points, as a program would
// from its own data: count points in the arms of a galaxy, their height
// falling off from the centre.
class GalleryScatterCloud : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QScatter3DSeries *series READ series WRITE setSeries NOTIFY seriesChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)

public:
    using QObject::QObject;

    QScatter3DSeries *series() const { return m_series; }
    void setSeries(QScatter3DSeries *series);
    int count() const { return m_count; }
    void setCount(int count);

signals:
    void seriesChanged();
    void countChanged();

private:
    void fill();

    QPointer<QScatter3DSeries> m_series;
    int m_count = 0;
};

#endif // GALLERYSCATTERCLOUD_H
