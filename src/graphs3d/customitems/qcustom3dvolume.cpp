/*
 * Stores a block of texels as one flat byte list and builds, patches or renders it plane by plane
 * along any axis. Rows of rowBytes() bytes follow each other, then whole slices along Z, and every
 * offset computed here relies on that layout. The list, its dimensions and its format are set
 * separately and may disagree for a while, so hasValidData() has to pass before texels are
 * addressed. Changes to texels or colours also raise bits in volumeChanges, and
 * textureDataWritten() announces bytes that were replaced or edited in place.
 */
#include "qcustom3dvolume.h"
#include "qcustom3dvolume_p.h"

#include <QtCore/qdebug.h>
#include <QtCore/qnumeric.h>

#include <cstring>
#include <limits>

using Change = QCustom3DItemChange;
using VolumeChange = QCustom3DVolumeChange;

namespace {

void warn(const char *function, const char *message)
{
    qWarning("%s %s", function, message);
}

// Scales an alpha value, dropping the fraction and capping at 255. With a multiplier of 0.5, 128
// becomes 64, and 255 becomes 127 unless preserveOpacity keeps it at 255. There is no lower bound
// because setAlphaMultiplier() refuses negative factors.
int alphaTimes(int alpha, float multiplier, bool preserveOpacity)
{
    if (alpha == 255 && preserveOpacity)
        return 255;
    return qMin(255, int(float(alpha) * multiplier));
}

} // namespace

QCustom3DVolumePrivate::QCustom3DVolumePrivate()
    : QCustom3DItemPrivate(QCustom3DItemKind::Volume)
{
    meshFile = QStringLiteral(":/defaultMeshes/barMeshFull");
}

QCustom3DVolumePrivate::~QCustom3DVolumePrivate() = default;

// Accepts a list longer than needed but not a shorter one. An Indexed8 volume of 5 x 2 x 3 has
// rows of 8 bytes and slices of 16, so it needs at least 48 bytes.
bool QCustom3DVolumePrivate::hasValidData() const
{
    if (!textureData || textureWidth <= 0 || textureHeight <= 0 || textureDepth <= 0)
        return false;
    // The dimensions may be far beyond any data: no product may overflow.
    qint64 sliceBytes = 0;
    qint64 bytes = 0;
    // qMulOverflow() returns true when the product doesn't fit, and such dimensions count as
    // invalid. The second product is only tried once the slice size is known to be right.
    if (qMulOverflow(rowBytes(), qint64(textureHeight), &sliceBytes)
        || qMulOverflow(sliceBytes, qint64(textureDepth), &bytes))
        return false;
    return qint64(textureData->size()) >= bytes;
}

// Signals without comparing anything, since bytes edited in place leave the pointer unchanged. The
// bit is raised first so that slots called by either signal already find it set.
void QCustom3DVolumePrivate::textureDataWritten()
{
    Q_Q(QCustom3DVolume);
    volumeChanges |= VolumeChange::TextureData;
    emit q->textureDataChanged(textureData.get());
    emit q->needUpdate();
}

// Zero is allowed; a negative value leaves the field as it was. The template is defined in this
// source file, so a call from another one would not link.
template <typename Signal>
void QCustom3DVolumePrivate::setDimension(int &field, int value, const char *name, Signal changed)
{
    if (value < 0) {
        warn(name, "Cannot set negative value.");
        return;
    }
    // A new dimension changes how the same bytes are split into rows and slices, so the texels
    // count as changed although none was written.
    if (assign(field, value, Change::Appearance, changed))
        volumeChanges |= VolumeChange::TextureData;
}

// One negative component rejects the whole vector, so the valid components aren't applied either.
// Zero is accepted.
template <typename Signal>
void QCustom3DVolumePrivate::setFrameVector(QVector3D &field, QVector3D value, const char *name,
                                            Signal changed)
{
    if (value.x() < 0.0f || value.y() < 0.0f || value.z() < 0.0f) {
        warn(name, "Attempted to set negative values.");
        return;
    }
    assign(field, value, Change::Appearance, changed);
}

QCustom3DVolume::QCustom3DVolume(QObject *parent)
    : QCustom3DItem(*new QCustom3DVolumePrivate, parent)
{ }

QCustom3DVolume::QCustom3DVolume(QVector3D position, QVector3D scaling,
                                 const QQuaternion &rotation, int textureWidth,
                                 int textureHeight, int textureDepth, QList<uchar> *textureData,
                                 QImage::Format textureFormat, const QList<QRgb> &colorTable,
                                 QObject *parent)
    : QCustom3DVolume(parent)
{
    Q_D(QCustom3DVolume);
    d->position = position;
    d->scaling = scaling;
    d->rotation = rotation;
    // Negative dimensions become 0 without the warning the setters give. No bits need raising for
    // the fields below, as volumeChanges starts with both set.
    d->textureWidth = qMax(0, textureWidth);
    d->textureHeight = qMax(0, textureHeight);
    d->textureDepth = qMax(0, textureDepth);
    // The volume owns the list from here on, so the caller must not delete it. Null is allowed and
    // leaves the volume without valid data.
    d->textureData.reset(textureData);
    // Any format other than Indexed8 is recorded as ARGB32. The bytes aren't converted, so they
    // are read as four per texel.
    d->textureFormat = textureFormat == QImage::Format_Indexed8 ? QImage::Format_Indexed8
                                                                : QImage::Format_ARGB32;
    d->colorTable = colorTable;
    d->shadowCasting = false;
}

QCustom3DVolume::~QCustom3DVolume() = default;

int QCustom3DVolume::textureWidth() const
{
    return d_func()->textureWidth;
}

void QCustom3DVolume::setTextureWidth(int value)
{
    Q_D(QCustom3DVolume);
    d->setDimension(d->textureWidth, value, "setTextureWidth",
                    &QCustom3DVolume::textureWidthChanged);
}

int QCustom3DVolume::textureHeight() const
{
    return d_func()->textureHeight;
}

void QCustom3DVolume::setTextureHeight(int value)
{
    Q_D(QCustom3DVolume);
    d->setDimension(d->textureHeight, value, "setTextureHeight",
                    &QCustom3DVolume::textureHeightChanged);
}

int QCustom3DVolume::textureDepth() const
{
    return d_func()->textureDepth;
}

void QCustom3DVolume::setTextureDepth(int value)
{
    Q_D(QCustom3DVolume);
    d->setDimension(d->textureDepth, value, "setTextureDepth",
                    &QCustom3DVolume::textureDepthChanged);
}

// Runs three independent setters, so old and new dimensions are mixed until the last one returns.
// A negative argument is refused on its own while the others still take effect.
void QCustom3DVolume::setTextureDimensions(int width, int height, int depth)
{
    setTextureWidth(width);
    setTextureHeight(height);
    setTextureDepth(depth);
}

// Rounds Indexed8 rows up to a multiple of 4: a width of 5 gives (5 + 3) / 4 * 4 = 8, and a width
// of 8 stays 8. ARGB32 rows need no padding, so a width of 5 gives 20. Widening before the
// arithmetic keeps large widths from overflowing an int.
qint64 QCustom3DVolumePrivate::rowBytes() const
{
    if (textureFormat == QImage::Format_Indexed8)
        return (qint64(textureWidth) + 3) / 4 * 4;
    return qint64(textureWidth) * 4;
}

// Caps the result at the largest int: an ARGB32 width of 600000000 needs 2400000000 bytes but
// reports 2147483647. Offsets must therefore be computed from rowBytes().
int QCustom3DVolume::textureDataWidth() const
{
    return int(qMin<qint64>(d_func()->rowBytes(), std::numeric_limits<int>::max()));
}

int QCustom3DVolume::sliceIndexX() const
{
    return d_func()->sliceIndexX;
}

// The index isn't checked against the texture width, so it may be set before the dimensions are.
// The initial -1 lies outside every texture; the Y and Z indices work the same way.
void QCustom3DVolume::setSliceIndexX(int value)
{
    Q_D(QCustom3DVolume);
    d->assign(d->sliceIndexX, value, Change::Appearance, &QCustom3DVolume::sliceIndexXChanged);
}

int QCustom3DVolume::sliceIndexY() const
{
    return d_func()->sliceIndexY;
}

void QCustom3DVolume::setSliceIndexY(int value)
{
    Q_D(QCustom3DVolume);
    d->assign(d->sliceIndexY, value, Change::Appearance, &QCustom3DVolume::sliceIndexYChanged);
}

int QCustom3DVolume::sliceIndexZ() const
{
    return d_func()->sliceIndexZ;
}

void QCustom3DVolume::setSliceIndexZ(int value)
{
    Q_D(QCustom3DVolume);
    d->assign(d->sliceIndexZ, value, Change::Appearance, &QCustom3DVolume::sliceIndexZChanged);
}

void QCustom3DVolume::setSliceIndices(int x, int y, int z)
{
    setSliceIndexX(x);
    setSliceIndexY(y);
    setSliceIndexZ(z);
}

QList<QRgb> QCustom3DVolume::colorTable() const
{
    return d_func()->colorTable;
}

// Compares and signals by hand instead of through assign. Only the ColorTable bit is raised,
// because new colours leave the texel indices untouched.
void QCustom3DVolume::setColorTable(const QList<QRgb> &colors)
{
    Q_D(QCustom3DVolume);
    if (d->colorTable == colors)
        return;
    d->colorTable = colors;
    d->volumeChanges |= VolumeChange::ColorTable;
    emit colorTableChanged();
    emit needUpdate();
}

// The volume keeps ownership, and the pointer dies when the list is replaced. Writes made through
// it go unnoticed until setTextureData() is called with the same pointer.
QList<uchar> *QCustom3DVolume::textureData() const
{
    return d_func()->textureData.get();
}

void QCustom3DVolume::setTextureData(QList<uchar> *data)
{
    Q_D(QCustom3DVolume);
    // Resetting to the list already held would delete it and keep a dangling pointer. Passing that
    // list is still useful, since the call below announces edits made to it.
    if (data != d->textureData.get())
        d->textureData.reset(data);
    d->textureDataWritten();
}

// Turns each image into one Z slice, in list order. All images are checked before anything is
// replaced, and any failure empties the volume rather than keeping its former contents. The
// returned list still belongs to the volume.
QList<uchar> *QCustom3DVolume::createTextureData(const QList<QImage *> &images)
{
    Q_D(QCustom3DVolume);
    const auto clear = [this, d]() -> QList<uchar> * {
        d->textureData.reset();
        setTextureDimensions(0, 0, 0);
        d->textureDataWritten();
        return nullptr;
    };
    if (images.isEmpty())
        return clear();
    // Missing images have no size of their own.
    const QImage *first = images.first();
    // A null first image yields an invalid size here and is then rejected by the loop, so it is
    // never dereferenced.
    const QSize size = first ? first->size() : QSize();
    bool allIndexed = first && first->format() == QImage::Format_Indexed8;
    bool allArgb = true;
    for (const QImage *image : images) {
        if (!image || image->isNull() || image->size() != size) {
            warn("createTextureData", "Not all images were of the same size.");
            return clear();
        }
        allIndexed = allIndexed && image->format() == QImage::Format_Indexed8;
        allArgb = allArgb && image->format() == QImage::Format_ARGB32;
    }

    // Indices are kept only if every image is Indexed8; one image of another kind turns the whole
    // volume into ARGB32.
    const QImage::Format format = allIndexed ? QImage::Format_Indexed8 : QImage::Format_ARGB32;
    const int bytesPerTexel = allIndexed ? 1 : 4;
    const qsizetype stride =
            allIndexed ? (size.width() + 3) / 4 * 4 : qsizetype(size.width()) * bytesPerTexel;
    // Zero filling gives defined values to padding that the copy may not reach. Three Indexed8
    // images of 5 x 2 take 8 * 2 * 3 = 48 bytes.
    auto *data = new QList<uchar>(stride * size.height() * images.size(), 0);
    uchar *out = data->data();
    for (const QImage *image : images) {
        // Copying a QImage shares its pixels, so images already in the target format cost no pixel
        // copy here.
        const QImage converted = (allIndexed || allArgb)
                ? *image
                : image->convertToFormat(QImage::Format_ARGB32);
        // An image wrapped around outside memory can have its own row length. Taking the shorter
        // length avoids reading past a source row, while the output still advances by the full
        // stride.
        const qsizetype rowBytes = qMin<qsizetype>(stride, converted.bytesPerLine());
        for (int y = 0; y < size.height(); ++y) {
            std::memcpy(out, converted.constScanLine(y), size_t(rowBytes));
            out += stride;
        }
    }
    // Only the first image's table is kept, so the indices of all slices are looked up in it. An
    // ARGB32 result leaves the existing table alone.
    if (allIndexed)
        setColorTable(first->colorTable());
    // List, format and dimensions are out of step until the last setter returns, so the data is
    // announced only after that.
    d->textureData.reset(data);
    setTextureFormat(format);
    setTextureDimensions(size.width(), size.height(), int(images.size()));
    d->textureDataWritten();
    return data;
}

// The caller must supply a full plane, as its length can't be checked here, and it must not
// overlap the volume's own bytes. For an Indexed8 volume of 5 x 2 x 3 that is 16 bytes for Z, 24
// for Y with padded rows, and 6 for X, whose texels are tightly packed.
void QCustom3DVolume::setSubTextureData(Qt::Axis axis, int index, const uchar *data)
{
    Q_D(QCustom3DVolume);
    if (!data) {
        warn("setSubTextureData", "Tried to set null data.");
        return;
    }
    const qsizetype stride = d->rowBytes();
    const qsizetype width = d->textureWidth;
    const qsizetype height = d->textureHeight;
    const qsizetype depth = d->textureDepth;
    const qsizetype texel = d->bytesPerTexel();
    const qsizetype limit = axis == Qt::XAxis ? width : (axis == Qt::YAxis ? height : depth);
    // The index is tested against the dimension along the axis, and the data against all three, so
    // the offsets below stay inside the list.
    if (!d->textureData || index < 0 || index >= limit || !d->hasValidData()) {
        warn("setSubTextureData", "Attempted to set invalid subtexture.");
        return;
    }
    // The non-const data() detaches a list that shares its storage, so other copies of it don't
    // see the write.
    uchar *texels = d->textureData->data();
    const qsizetype sliceBytes = stride * height;
    switch (axis) {
    case Qt::ZAxis:
        // A Z slice is contiguous, padding included, so one copy is enough.
        std::memcpy(texels + index * sliceBytes, data, size_t(sliceBytes));
        break;
    case Qt::YAxis:
        // The first source row is the back slice's.
        for (qsizetype z = 0; z < depth; ++z)
            std::memcpy(texels + (depth - 1 - z) * sliceBytes + index * stride,
                        data + z * stride, size_t(stride));
        break;
    // Source texels run along Z within each row of Y, front slice first, unlike the Y case, which
    // starts at the back. With 8-byte rows and 16-byte slices, index 4 at y = 1, z = 2 lands at 32
    // + 8 + 4 = 44.
    case Qt::XAxis:
        for (qsizetype y = 0; y < height; ++y) {
            for (qsizetype z = 0; z < depth; ++z) {
                std::memcpy(texels + z * sliceBytes + y * stride + index * texel, data,
                            size_t(texel));
                data += texel;
            }
        }
        break;
    }
    d->textureDataWritten();
}

// Checks the image, repacks its rows and leaves the index check and the write to the pointer
// overload. A 5 x 2 x 3 volume expects 3 x 2 pixels for X, 5 x 3 for Y and 5 x 2 for Z.
void QCustom3DVolume::setSubTextureData(Qt::Axis axis, int index, const QImage &image)
{
    Q_D(QCustom3DVolume);
    QSize wanted(d->textureWidth, d->textureHeight);
    if (axis == Qt::XAxis)
        wanted = QSize(d->textureDepth, d->textureHeight);
    else if (axis == Qt::YAxis)
        wanted = QSize(d->textureWidth, d->textureDepth);
    // An ARGB32 volume takes any image format by conversion. An Indexed8 volume takes only
    // Indexed8 images, and their indices are read through the volume's colour table, not the
    // image's.
    const bool convertible = d->textureFormat == QImage::Format_ARGB32;
    if (image.isNull() || image.size() != wanted
        || (image.format() != d->textureFormat && !convertible)) {
        warn("setSubTextureData", "Invalid image size or format.");
        return;
    }
    const QImage source = image.format() == d->textureFormat
            ? image
            : image.convertToFormat(QImage::Format_ARGB32);
    // The rows as the texel writes read them: an X plane's rows tightly
    // packed, the others with the data's row stride.
    if (!d->hasValidData()) {
        warn("setSubTextureData", "Attempted to set invalid subtexture.");
        return;
    }
    const qsizetype rowBytes = axis == Qt::XAxis ? qsizetype(wanted.width()) * d->bytesPerTexel()
                                                 : qsizetype(d->rowBytes());
    // Because the data was found valid, this buffer can't be larger than the texel list. Zero
    // filling covers row bytes the image doesn't supply.
    QByteArray rows(rowBytes * wanted.height(), '\0');
    // For an Indexed8 X plane 3 texels wide, QImage pads the row to 4 bytes but the packed row
    // holds 3, so copying the image in one block would shift later rows.
    const qsizetype copied = qMin<qsizetype>(rowBytes, source.bytesPerLine());
    for (int y = 0; y < wanted.height(); ++y)
        std::memcpy(rows.data() + y * rowBytes, source.constScanLine(y), size_t(copied));
    setSubTextureData(axis, index, reinterpret_cast<const uchar *>(rows.constData()));
}

QImage::Format QCustom3DVolume::textureFormat() const
{
    return d_func()->textureFormat;
}

void QCustom3DVolume::setTextureFormat(QImage::Format format)
{
    Q_D(QCustom3DVolume);
    if (format != QImage::Format_Indexed8 && format != QImage::Format_ARGB32) {
        warn("setTextureFormat", "Attempted to set invalid texture format.");
        return;
    }
    // Existing bytes aren't converted. Going from Indexed8 to ARGB32 at width 5 raises the row
    // from 8 to 20 bytes, so the old list may be too short until new data arrives. Both bits are
    // raised because the format also decides whether the colour table applies.
    if (d->assign(d->textureFormat, format, Change::Appearance,
                  &QCustom3DVolume::textureFormatChanged))
        d->volumeChanges |= VolumeChange::TextureData | VolumeChange::ColorTable;
}

// Reads a plane with the same orientation that setSubTextureData() writes, then applies the alpha
// settings to the result, leaving the stored texels and colours as they are. Missing or short data
// gives a null image too.
QImage QCustom3DVolume::renderSlice(Qt::Axis axis, int index) const
{
    Q_D(const QCustom3DVolume);
    const int width = d->textureWidth;
    const int height = d->textureHeight;
    const int depth = d->textureDepth;
    const int limit = axis == Qt::XAxis ? width : (axis == Qt::YAxis ? height : depth);
    if (index < 0 || index >= limit || !d->hasValidData())
        return QImage();
    QSize size(width, height);
    if (axis == Qt::XAxis)
        size = QSize(depth, height);
    else if (axis == Qt::YAxis)
        size = QSize(width, depth);

    const qsizetype stride = d->rowBytes();
    const qsizetype sliceBytes = stride * height;
    const qsizetype texel = d->bytesPerTexel();
    const uchar *texels = d->textureData->constData();
    QImage image(size, d->textureFormat);
    for (int row = 0; row < size.height(); ++row) {
        // Each row is fetched through scanLine() because QImage pads its rows, which may differ
        // from the tightly counted columns.
        uchar *out = image.scanLine(row);
        for (int column = 0; column < size.width(); ++column) {
            // X planes run along Z from left to right, and Y planes have the back slice on top. In
            // an Indexed8 volume of 5 x 2 x 3, Y index 1 at row 0, column 4 reads byte 2 * 16 + 8
            // + 4 = 44.
            qsizetype offset = 0;
            if (axis == Qt::XAxis)
                offset = column * sliceBytes + row * stride + index * texel;
            else if (axis == Qt::YAxis)
                offset = (depth - 1 - row) * sliceBytes + index * stride + column * texel;
            else
                offset = index * sliceBytes + row * stride + column * texel;
            std::memcpy(out + column * texel, texels + offset, size_t(texel));
        }
    }

    const bool scaleAlpha = d->alphaMultiplier != 1.0f;
    if (d->textureFormat == QImage::Format_Indexed8) {
        // Alpha is scaled in a copy of the table, since the pixels are only indices. Writing to
        // the copy detaches it from the volume's own table.
        QList<QRgb> colors = d->colorTable;
        if (scaleAlpha) {
            for (QRgb &color : colors)
                color = qRgba(qRed(color), qGreen(color), qBlue(color),
                              alphaTimes(qAlpha(color), d->alphaMultiplier, d->preserveOpacity));
        }
        image.setColorTable(colors);
    } else if (scaleAlpha) {
        for (int row = 0; row < image.height(); ++row) {
            auto *pixels = reinterpret_cast<QRgb *>(image.scanLine(row));
            for (int column = 0; column < image.width(); ++column) {
                const QRgb pixel = pixels[column];
                pixels[column] =
                        qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel),
                              alphaTimes(qAlpha(pixel), d->alphaMultiplier, d->preserveOpacity));
            }
        }
    }
    return image;
}

float QCustom3DVolume::alphaMultiplier() const
{
    return d_func()->alphaMultiplier;
}

// Zero is accepted and makes every texel transparent except those that preserveOpacity protects.
// Large factors are accepted too, as alphaTimes() caps the result at 255.
void QCustom3DVolume::setAlphaMultiplier(float multiplier)
{
    Q_D(QCustom3DVolume);
    if (multiplier < 0.0f) {
        warn("setAlphaMultiplier", "Attempted to set negative multiplier.");
        return;
    }
    d->assign(d->alphaMultiplier, multiplier, Change::Appearance,
              &QCustom3DVolume::alphaMultiplierChanged);
}

bool QCustom3DVolume::preserveOpacity() const
{
    return d_func()->preserveOpacity;
}

// Protects only an alpha of exactly 255: with a multiplier of 0.5, 254 still drops to 127.
void QCustom3DVolume::setPreserveOpacity(bool enable)
{
    Q_D(QCustom3DVolume);
    d->assign(d->preserveOpacity, enable, Change::Appearance,
              &QCustom3DVolume::preserveOpacityChanged);
}

bool QCustom3DVolume::useHighDefShader() const
{
    return d_func()->useHighDefShader;
}

// Choosing the shader leaves the texels and colours alone, so no bit in volumeChanges is raised;
// the same goes for the slice and frame setters that follow.
void QCustom3DVolume::setUseHighDefShader(bool enable)
{
    Q_D(QCustom3DVolume);
    d->assign(d->useHighDefShader, enable, Change::Appearance,
              &QCustom3DVolume::useHighDefShaderChanged);
}

bool QCustom3DVolume::drawSlices() const
{
    return d_func()->drawSlices;
}

// Independent of the slice indices: switching this on doesn't choose a plane, and the indices keep
// their values when it is switched off.
void QCustom3DVolume::setDrawSlices(bool enable)
{
    Q_D(QCustom3DVolume);
    d->assign(d->drawSlices, enable, Change::Appearance, &QCustom3DVolume::drawSlicesChanged);
}

bool QCustom3DVolume::drawSliceFrames() const
{
    return d_func()->drawSliceFrames;
}

void QCustom3DVolume::setDrawSliceFrames(bool enable)
{
    Q_D(QCustom3DVolume);
    d->assign(d->drawSliceFrames, enable, Change::Appearance,
              &QCustom3DVolume::drawSliceFramesChanged);
}

QColor QCustom3DVolume::sliceFrameColor() const
{
    return d_func()->sliceFrameColor;
}

void QCustom3DVolume::setSliceFrameColor(QColor color)
{
    Q_D(QCustom3DVolume);
    d->assign(d->sliceFrameColor, color, Change::Appearance,
              &QCustom3DVolume::sliceFrameColorChanged);
}

QVector3D QCustom3DVolume::sliceFrameWidths() const
{
    return d_func()->sliceFrameWidths;
}

void QCustom3DVolume::setSliceFrameWidths(QVector3D values)
{
    Q_D(QCustom3DVolume);
    d->setFrameVector(d->sliceFrameWidths, values, "setSliceFrameWidths",
                      &QCustom3DVolume::sliceFrameWidthsChanged);
}

QVector3D QCustom3DVolume::sliceFrameGaps() const
{
    return d_func()->sliceFrameGaps;
}

void QCustom3DVolume::setSliceFrameGaps(QVector3D values)
{
    Q_D(QCustom3DVolume);
    d->setFrameVector(d->sliceFrameGaps, values, "setSliceFrameGaps",
                      &QCustom3DVolume::sliceFrameGapsChanged);
}

QVector3D QCustom3DVolume::sliceFrameThicknesses() const
{
    return d_func()->sliceFrameThicknesses;
}

void QCustom3DVolume::setSliceFrameThicknesses(QVector3D values)
{
    Q_D(QCustom3DVolume);
    d->setFrameVector(d->sliceFrameThicknesses, values, "setSliceFrameThicknesses",
                      &QCustom3DVolume::sliceFrameThicknessesChanged);
}
