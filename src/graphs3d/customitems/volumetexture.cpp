/*
 * Places the Z slices of a volume in one 2D atlas and rewrites their texels in the byte order the
 * texture expects. layout() picks the grid; its result must be valid before it goes to pack() with
 * the same dimensions, because pack() divides by the column count and sizes the buffer from it
 * without checking. packColorTable() works on its own and turns a palette into a single RGBA row.
 */
#include "volumetexture_p.h"

#include <QtCore/qendian.h>

#include <cstring>

namespace VolumeTexture {

Atlas layout(int width, int height, int depth, int maxSize)
{
    Atlas atlas;
    if (width <= 0 || height <= 0 || depth <= 0 || maxSize <= 0 || width > maxSize
        || height > maxSize)
        return atlas;
    // The checks above guarantee at least one fitting row, so neither rounded-up division can
    // divide by zero. For 64 x 64 slices, depth 20 and maxSize 512, 8 rows fit, which takes 3
    // columns; 20 slices then fill 7 rows and the atlas is 192 x 448.
    const qint64 rowsFitting = maxSize / height;
    const qint64 columns = (depth + rowsFitting - 1) / rowsFitting;
    if (columns * width > maxSize)
        return atlas;
    atlas.columns = int(columns);
    atlas.rows = int((depth + columns - 1) / columns);
    atlas.size = QSize(atlas.columns * width, atlas.rows * height);
    return atlas;
}

void pack(const uchar *texels, qsizetype stride, int width, int height, int depth,
          QImage::Format format, const Atlas &atlas, QByteArray &out)
{
    const qsizetype texel = format == QImage::Format_Indexed8 ? 1 : 4;
    const qsizetype atlasRow = qsizetype(atlas.size.width()) * texel;
    const qsizetype bytes = atlasRow * atlas.size.height();
    if (out.size() != bytes)
        out.resize(bytes);
    // Tiles the last row leaves empty stay transparent.
    if (depth < atlas.columns * atlas.rows)
        out.fill('\0');
    uchar *atlasData = reinterpret_cast<uchar *>(out.data());
    const qsizetype rowBytes = qsizetype(width) * texel;
    for (int z = 0; z < depth; ++z) {
        // left counts bytes while top counts texel rows: with 3 columns, slice 7 of 64 x 64 ARGB32
        // texels starts at byte 256 of row 128.
        const qsizetype left = qsizetype(z % atlas.columns) * rowBytes;
        const qsizetype top = qsizetype(z / atlas.columns) * height;
        const uchar *slice = texels + qsizetype(z) * stride * height;
        for (int y = 0; y < height; ++y) {
            uchar *target = atlasData + (top + y) * atlasRow + left;
            const uchar *source = slice + qsizetype(y) * stride;
            if (texel == 1) {
                std::memcpy(target, source, size_t(rowBytes));
                continue;
            }
            // ARGB32 pixels are 0xAARRGGBB words in memory order.
            for (int x = 0; x < width; ++x) {
                QRgb pixel;
                // Copying into a QRgb works even when the source address is not aligned for a
                // 32-bit read.
                std::memcpy(&pixel, source + 4 * x, 4);
                target[4 * x] = uchar(qRed(pixel));
                target[4 * x + 1] = uchar(qGreen(pixel));
                target[4 * x + 2] = uchar(qBlue(pixel));
                target[4 * x + 3] = uchar(qAlpha(pixel));
            }
        }
    }
}

void packColorTable(const QList<QRgb> &colors, QByteArray &out)
{
    // At least one texel: a texture never has zero width.
    const qsizetype count = qMax<qsizetype>(1, colors.size());
    out.resize(count * 4);
    out.fill('\0');
    for (qsizetype i = 0; i < colors.size(); ++i) {
        const QRgb color = colors.at(i);
        out[4 * i] = char(qRed(color));
        out[4 * i + 1] = char(qGreen(color));
        out[4 * i + 2] = char(qBlue(color));
        out[4 * i + 3] = char(qAlpha(color));
    }
}

} // namespace VolumeTexture
