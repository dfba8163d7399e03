#ifndef QCUSTOM3DVOLUME_P_H
#define QCUSTOM3DVOLUME_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qcustom3dvolume.h>
#include <qcustom3ditem_p.h>

#include <memory>

// What changed on a volume's texels since the graph last uploaded them.
enum class QCustom3DVolumeChange : quint32 {
    TextureData = 1u << 0,
    ColorTable = 1u << 1,
};
Q_DECLARE_FLAGS(QCustom3DVolumeChanges, QCustom3DVolumeChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(QCustom3DVolumeChanges)

class Q_PLOTARA_PRIVATE_EXPORT QCustom3DVolumePrivate : public QCustom3DItemPrivate
{
    Q_DECLARE_PUBLIC(QCustom3DVolume)

public:
    QCustom3DVolumePrivate();
    ~QCustom3DVolumePrivate() override;

    static QCustom3DVolumePrivate *get(QCustom3DVolume *volume) { return volume->d_func(); }
    static const QCustom3DVolumePrivate *get(const QCustom3DVolume *volume)
    {
        return volume->d_func();
    }

    // Bytes of a row of the texel data (textureDataWidth), in 64 bits.
    qint64 rowBytes() const;
    int bytesPerTexel() const { return textureFormat == QImage::Format_Indexed8 ? 1 : 4; }
    // Whether the texels fill the dimensions: nothing is drawn before.
    bool hasValidData() const;
    // Writes to the texel data after a sub-texture write.
    void textureDataWritten();
    // A dimension setter: negative values are refused with a warning.
    template <typename Signal> void setDimension(int &field, int value, const char *name,
                                                 Signal changed);
    // A vector setter: values with a negative component are refused.
    template <typename Signal> void setFrameVector(QVector3D &field, QVector3D value,
                                                   const char *name, Signal changed);

    int textureWidth = 0;
    int textureHeight = 0;
    int textureDepth = 0;
    int sliceIndexX = -1;
    int sliceIndexY = -1;
    int sliceIndexZ = -1;
    QImage::Format textureFormat = QImage::Format_ARGB32;
    QList<QRgb> colorTable;
    std::unique_ptr<QList<uchar>> textureData;
    float alphaMultiplier = 1.0f;
    bool preserveOpacity = true;
    bool useHighDefShader = true;
    bool drawSlices = false;
    bool drawSliceFrames = false;
    QColor sliceFrameColor = Qt::black;
    QVector3D sliceFrameWidths{ 0.01f, 0.01f, 0.01f };
    QVector3D sliceFrameGaps{ 0.01f, 0.01f, 0.01f };
    QVector3D sliceFrameThicknesses{ 0.01f, 0.01f, 0.01f };
    // Raised by the texel setters, consumed by the graph's volume step.
    QCustom3DVolumeChanges volumeChanges = QCustom3DVolumeChange::TextureData
            | QCustom3DVolumeChange::ColorTable;
};

#endif // QCUSTOM3DVOLUME_P_H
