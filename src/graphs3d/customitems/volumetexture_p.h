#ifndef VOLUMETEXTURE_P_H
#define VOLUMETEXTURE_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>

#include <QtCore/qbytearray.h>
#include <QtCore/qlist.h>
#include <QtCore/qsize.h>
#include <QtGui/qimage.h>
#include <QtGui/qrgb.h>

// The texels of a volume as the GPU gets them. Without 3D textures the Z
// slices lie side by side in one 2D texture, the atlas: `columns` slices a
// row, as many rows as needed, each slice width x height texels. The volume
// shaders find slice z at column z % columns, row z / columns.
namespace VolumeTexture {

struct Atlas
{
    int columns = 0;
    int rows = 0;
    QSize size;

    bool isValid() const { return columns > 0 && rows > 0; }
};

// The smallest number of columns that keeps both sides of the atlas within
// maxSize; invalid when no layout fits or a dimension is not positive.
Q_PLOTARA_PRIVATE_EXPORT Atlas layout(int width, int height, int depth, int maxSize);

// Copies the texels (rows stride bytes apart, slice after slice) into the
// atlas, rows tightly packed: one byte a texel for 8-bit data; for ARGB32
// pixels the bytes red, green, blue, alpha. out is resized once and reused.
Q_PLOTARA_PRIVATE_EXPORT void pack(const uchar *texels, qsizetype stride, int width, int height, int depth,
          QImage::Format format, const Atlas &atlas, QByteArray &out);

// A colour table as one row of RGBA8 texels.
Q_PLOTARA_PRIVATE_EXPORT void packColorTable(const QList<QRgb> &colors, QByteArray &out);

} // namespace VolumeTexture

#endif // VOLUMETEXTURE_P_H
