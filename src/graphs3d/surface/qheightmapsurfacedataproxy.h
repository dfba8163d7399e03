#ifndef QHEIGHTMAPSURFACEDATAPROXY_H
#define QHEIGHTMAPSURFACEDATAPROXY_H

#include <qsurfacedataproxy.h>

#include <QtGui/qimage.h>

class QHeightMapSurfaceDataProxyPrivate;

// A surface proxy whose grid is an image: one item per pixel (the image's
// bottom line is row 0), heights from the pixels' grey or mean colour
// values, x and z spread over the value ranges. 8- and 16-bit images are
// read. Changes made in one event-loop turn resolve once.
class Q_PLOTARA_EXPORT QHeightMapSurfaceDataProxy : public QSurfaceDataProxy
{
    Q_OBJECT
    QML_NAMED_ELEMENT(HeightMapSurfaceDataProxy)
    QML_ADDED_IN_VERSION(6, 6)

    Q_PROPERTY(QImage heightMap READ heightMap WRITE setHeightMap NOTIFY heightMapChanged)
    Q_PROPERTY(QString heightMapFile READ heightMapFile WRITE setHeightMapFile NOTIFY heightMapFileChanged)
    Q_PROPERTY(float minXValue READ minXValue WRITE setMinXValue NOTIFY minXValueChanged)
    Q_PROPERTY(float maxXValue READ maxXValue WRITE setMaxXValue NOTIFY maxXValueChanged)
    Q_PROPERTY(float minZValue READ minZValue WRITE setMinZValue NOTIFY minZValueChanged)
    Q_PROPERTY(float maxZValue READ maxZValue WRITE setMaxZValue NOTIFY maxZValueChanged)
    Q_PROPERTY(float minYValue READ minYValue WRITE setMinYValue NOTIFY minYValueChanged)
    Q_PROPERTY(float maxYValue READ maxYValue WRITE setMaxYValue NOTIFY maxYValueChanged)
    Q_PROPERTY(bool autoScaleY READ autoScaleY WRITE setAutoScaleY NOTIFY autoScaleYChanged)

public:
    explicit QHeightMapSurfaceDataProxy(QObject *parent = nullptr);
    explicit QHeightMapSurfaceDataProxy(const QImage &image, QObject *parent = nullptr);
    explicit QHeightMapSurfaceDataProxy(const QString &filename, QObject *parent = nullptr);
    ~QHeightMapSurfaceDataProxy() override;

    QImage heightMap() const;
    void setHeightMap(const QImage &image);
    QString heightMapFile() const;
    // A file that does not hold a readable image is refused with a warning.
    void setHeightMapFile(const QString &filename);

    void setValueRanges(float minX, float maxX, float minZ, float maxZ);
    float minXValue() const;
    void setMinXValue(float min);
    float maxXValue() const;
    void setMaxXValue(float max);
    float minZValue() const;
    void setMinZValue(float min);
    float maxZValue() const;
    void setMaxZValue(float max);
    float minYValue() const;
    void setMinYValue(float min);
    float maxYValue() const;
    void setMaxYValue(float max);

    bool autoScaleY() const;
    void setAutoScaleY(bool enabled);

public Q_SLOTS:
    void handlePendingResolve();

Q_SIGNALS:
    void heightMapChanged(const QImage &image);
    void heightMapFileChanged(const QString &filename);
    void minXValueChanged(float value);
    void maxXValueChanged(float value);
    void minZValueChanged(float value);
    void maxZValueChanged(float value);
    void minYValueChanged(float value);
    void maxYValueChanged(float value);
    void autoScaleYChanged(bool enabled);

private:
    Q_DECLARE_PRIVATE(QHeightMapSurfaceDataProxy)
    Q_DISABLE_COPY_MOVE(QHeightMapSurfaceDataProxy)
};

#endif // QHEIGHTMAPSURFACEDATAPROXY_H
