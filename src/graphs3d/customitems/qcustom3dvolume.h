#ifndef QCUSTOM3DVOLUME_H
#define QCUSTOM3DVOLUME_H

#include <qcustom3ditem.h>

#include <QtGui/qcolor.h>
#include <QtGui/qrgb.h>

class QCustom3DVolumePrivate;

// A volume inside a 3D graph: a block of texels (8-bit colour-table indices
// or ARGB32 pixels, slice after slice along Z) drawn by ray marching, whole,
// or as up to three axis-aligned slice planes with optional frames.
class Q_PLOTARA_EXPORT QCustom3DVolume : public QCustom3DItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Custom3DVolume)
    QML_ADDED_IN_VERSION(6, 6)

    Q_PROPERTY(int textureWidth READ textureWidth WRITE setTextureWidth NOTIFY textureWidthChanged)
    Q_PROPERTY(int textureHeight READ textureHeight WRITE setTextureHeight NOTIFY textureHeightChanged)
    Q_PROPERTY(int textureDepth READ textureDepth WRITE setTextureDepth NOTIFY textureDepthChanged)
    Q_PROPERTY(int sliceIndexX READ sliceIndexX WRITE setSliceIndexX NOTIFY sliceIndexXChanged)
    Q_PROPERTY(int sliceIndexY READ sliceIndexY WRITE setSliceIndexY NOTIFY sliceIndexYChanged)
    Q_PROPERTY(int sliceIndexZ READ sliceIndexZ WRITE setSliceIndexZ NOTIFY sliceIndexZChanged)
    Q_PROPERTY(QList<QRgb> colorTable READ colorTable WRITE setColorTable NOTIFY colorTableChanged)
    Q_PROPERTY(QList<uchar> *textureData READ textureData WRITE setTextureData NOTIFY textureDataChanged)
    Q_PROPERTY(float alphaMultiplier READ alphaMultiplier WRITE setAlphaMultiplier NOTIFY alphaMultiplierChanged)
    Q_PROPERTY(bool preserveOpacity READ preserveOpacity WRITE setPreserveOpacity NOTIFY preserveOpacityChanged)
    Q_PROPERTY(bool useHighDefShader READ useHighDefShader WRITE setUseHighDefShader NOTIFY useHighDefShaderChanged)
    Q_PROPERTY(bool drawSlices READ drawSlices WRITE setDrawSlices NOTIFY drawSlicesChanged)
    Q_PROPERTY(bool drawSliceFrames READ drawSliceFrames WRITE setDrawSliceFrames NOTIFY drawSliceFramesChanged)
    Q_PROPERTY(QColor sliceFrameColor READ sliceFrameColor WRITE setSliceFrameColor NOTIFY sliceFrameColorChanged)
    Q_PROPERTY(QVector3D sliceFrameWidths READ sliceFrameWidths WRITE setSliceFrameWidths NOTIFY sliceFrameWidthsChanged)
    Q_PROPERTY(QVector3D sliceFrameGaps READ sliceFrameGaps WRITE setSliceFrameGaps NOTIFY sliceFrameGapsChanged)
    Q_PROPERTY(QVector3D sliceFrameThicknesses READ sliceFrameThicknesses WRITE setSliceFrameThicknesses NOTIFY sliceFrameThicknessesChanged)

public:
    explicit QCustom3DVolume(QObject *parent = nullptr);
    QCustom3DVolume(QVector3D position, QVector3D scaling, const QQuaternion &rotation,
                    int textureWidth, int textureHeight, int textureDepth,
                    QList<uchar> *textureData, QImage::Format textureFormat,
                    const QList<QRgb> &colorTable, QObject *parent = nullptr);
    ~QCustom3DVolume() override;

    int textureWidth() const;
    void setTextureWidth(int value);
    int textureHeight() const;
    void setTextureHeight(int value);
    int textureDepth() const;
    void setTextureDepth(int value);
    void setTextureDimensions(int width, int height, int depth);
    // Bytes of one row of the texture data: 4 per texel for ARGB32; for
    // 8-bit data one per texel, padded to a multiple of 4 as QImage pads
    // its rows.
    int textureDataWidth() const;

    int sliceIndexX() const;
    void setSliceIndexX(int value);
    int sliceIndexY() const;
    void setSliceIndexY(int value);
    int sliceIndexZ() const;
    void setSliceIndexZ(int value);
    void setSliceIndices(int x, int y, int z);

    QList<QRgb> colorTable() const;
    void setColorTable(const QList<QRgb> &colors);
    QList<uchar> *textureData() const;
    // The volume takes data over, deleting the list it held before.
    void setTextureData(QList<uchar> *data);
    // Makes the texture data from images of one size, one slice each;
    // returns the new data, null when there are none or they differ in size.
    QList<uchar> *createTextureData(const QList<QImage *> &images);
    void setSubTextureData(Qt::Axis axis, int index, const uchar *data);
    void setSubTextureData(Qt::Axis axis, int index, const QImage &image);
    QImage::Format textureFormat() const;
    void setTextureFormat(QImage::Format format);
    // The plane of texels at index along axis as an image of the volume's
    // format; null for an index outside the volume.
    QImage renderSlice(Qt::Axis axis, int index) const;

    float alphaMultiplier() const;
    void setAlphaMultiplier(float multiplier);
    bool preserveOpacity() const;
    void setPreserveOpacity(bool enable);
    bool useHighDefShader() const;
    void setUseHighDefShader(bool enable);
    bool drawSlices() const;
    void setDrawSlices(bool enable);
    bool drawSliceFrames() const;
    void setDrawSliceFrames(bool enable);
    QColor sliceFrameColor() const;
    void setSliceFrameColor(QColor color);
    QVector3D sliceFrameWidths() const;
    void setSliceFrameWidths(QVector3D values);
    QVector3D sliceFrameGaps() const;
    void setSliceFrameGaps(QVector3D values);
    QVector3D sliceFrameThicknesses() const;
    void setSliceFrameThicknesses(QVector3D values);

Q_SIGNALS:
    void textureWidthChanged(int value);
    void textureHeightChanged(int value);
    void textureDepthChanged(int value);
    void sliceIndexXChanged(int value);
    void sliceIndexYChanged(int value);
    void sliceIndexZChanged(int value);
    void colorTableChanged();
    void textureDataChanged(QList<uchar> *data);
    void textureFormatChanged(QImage::Format format);
    void alphaMultiplierChanged(float multiplier);
    void preserveOpacityChanged(bool enabled);
    void useHighDefShaderChanged(bool enabled);
    void drawSlicesChanged(bool enabled);
    void drawSliceFramesChanged(bool enabled);
    void sliceFrameColorChanged(QColor color);
    void sliceFrameWidthsChanged(QVector3D values);
    void sliceFrameGapsChanged(QVector3D values);
    void sliceFrameThicknessesChanged(QVector3D values);

private:
    Q_DECLARE_PRIVATE(QCustom3DVolume)
    Q_DISABLE_COPY_MOVE(QCustom3DVolume)
};

#endif // QCUSTOM3DVOLUME_H
