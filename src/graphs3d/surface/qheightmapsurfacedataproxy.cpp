/*
 * Builds a surface grid from the pixels of an image and keeps it in step with the value ranges.
 * The setters store the new state and start a zero-delay timer; when it fires,
 * handlePendingResolve() takes the series' array, resolve() fills it from the image, and the
 * result goes back through resetArray(). Nothing is built without a series, so setSeries()
 * schedules a resolve for a map that was set earlier. The range setters also keep minimum below
 * maximum by moving the opposite end.
 */
#include "qheightmapsurfacedataproxy.h"
#include "qheightmapsurfacedataproxy_p.h"
#include "qsurface3dseries_p.h"

#include <QtCore/qdebug.h>

namespace {

// These formats keep 16 bits per channel in resolve(); an image in another format is converted to
// 8 bits per channel.
bool isSixteenBit(QImage::Format format)
{
    return format == QImage::Format_RGBX64 || format == QImage::Format_RGBA64
            || format == QImage::Format_RGBA64_Premultiplied
            || format == QImage::Format_Grayscale16;
}

// The raw height of pixel j of a line: its first channel when the image
// is grey, else the mean of its three colour channels.
template <typename Channel, int ChannelsPerPixel>
float rawHeight(const uchar *line, int j, bool grey)
{
    // The channels are added as floats, so the mean keeps its fraction: 10, 20 and 40 give about
    // 23.33, not 23.
    const auto *pixel = reinterpret_cast<const Channel *>(line) + j * ChannelsPerPixel;
    if (grey)
        return float(pixel[0]);
    return (float(pixel[0]) + float(pixel[1]) + float(pixel[2])) / 3.0f;
}

} // namespace

QHeightMapSurfaceDataProxyPrivate::QHeightMapSurfaceDataProxyPrivate() = default;

QHeightMapSurfaceDataProxyPrivate::~QHeightMapSurfaceDataProxyPrivate() = default;

void QHeightMapSurfaceDataProxyPrivate::setSeries(QAbstract3DSeries *newSeries)
{
    QSurfaceDataProxyPrivate::setSeries(newSeries);
    // A map set before the proxy had a series resolves now.
    if (newSeries && !heightMap.isNull())
        scheduleResolve();
}

void QHeightMapSurfaceDataProxyPrivate::scheduleResolve()
{
    // A timer already running is left alone, so several setter calls before the event loop runs
    // again share one resolve.
    if (!resolveTimer.isActive())
        resolveTimer.start(0);
}

// Moves the minimum and, when it reaches the maximum, pushes the maximum to one above it. With a
// range of 0 to 10, a minimum of 12 gives 12 to 13, while a minimum of 4 leaves the maximum at 10.
void QHeightMapSurfaceDataProxyPrivate::setMin(Range &range, float min)
{
    Q_Q(QHeightMapSurfaceDataProxy);
    if (min == range.min)
        return;
    const bool moveMax = range.max <= min;
    if (moveMax) {
        const float oldMax = range.max;
        range.max = min + 1.0f;
        qWarning().noquote()
                << QStringLiteral("Warning: Tried to set minimum %1 to equal or larger than maximum "
                                  "%1 for value range. Maximum automatically adjusted to a valid "
                                  "one:")
                           .arg(QLatin1Char(range.axis))
                << oldMax << "-->" << range.max;
    }
    // Both ends are stored before either signal goes out, so a slot that reads the range sees the
    // new pair.
    range.min = min;
    emit (q->*range.minChanged)(min);
    if (moveMax)
        emit (q->*range.maxChanged)(range.max);
    scheduleResolve();
}

// Mirrors setMin(): with a range of 0 to 10, a maximum of -5 moves the minimum to -6.
void QHeightMapSurfaceDataProxyPrivate::setMax(Range &range, float max)
{
    Q_Q(QHeightMapSurfaceDataProxy);
    if (max == range.max)
        return;
    const bool moveMin = max <= range.min;
    if (moveMin) {
        const float oldMin = range.min;
        range.min = max - 1.0f;
        qWarning().noquote()
                << QStringLiteral("Warning: Tried to set maximum %1 to equal or smaller than minimum "
                                  "%1 for value range. Minimum automatically adjusted to a valid "
                                  "one:")
                           .arg(QLatin1Char(range.axis))
                << oldMin << "-->" << range.min;
    }
    range.max = max;
    emit (q->*range.maxChanged)(max);
    if (moveMin)
        emit (q->*range.minChanged)(range.min);
    scheduleResolve();
}

void QHeightMapSurfaceDataProxyPrivate::resolve(QSurfaceDataArray &grid) const
{
    // This copy shares its pixels with heightMap until convertTo() changes it, so the image the
    // user set keeps its own format.
    QImage image = heightMap;
    const bool wide = isSixteenBit(image.format());
    const QImage::Format format = wide ? QImage::Format_RGBX64 : QImage::Format_RGB32;
    // After this a pixel has four channels of one known width, which is what the two rawHeight()
    // calls below rely on.
    if (image.format() != format)
        image.convertTo(format);
    const int width = image.width();
    const int height = image.height();
    // The shape is judged by the row count and the first row; other rows of a different length are
    // resized in the loop. A null image has no lines, so it leaves an empty grid.
    if (grid.size() != height || (height > 0 && grid.constFirst().size() != width))
        grid = QSurfaceDataArray(height, QSurfaceDataRow(width));
    if (width == 0 || height == 0)
        return;

    // A map one pixel wide or high has all its items at one x or z.
    const float xStep = width > 1 ? (x.max - x.min) / float(width - 1) : 0.0f;
    // The steps divide by the number of gaps, not of pixels: 5 lines over 0 to 10 lie 2.5 apart.
    const float zStep = height > 1 ? (z.max - z.min) / float(height - 1) : 0.0f;
    // Maps the full channel range onto the Y range. An 8-bit value of 51 with Y from 0 to 10 gives
    // 51 / 255 * 10 = 2. Without autoScaleY the raw value is the height.
    const float yScale = (wide ? 1.0f / 65535.0f : 1.0f / 255.0f) * (y.max - y.min);
    // Asked once for the whole image, because the answer may need a look at the pixels.
    const bool grey = image.isGrayscale();
    for (int i = 0; i < height; ++i) {
        const uchar *line = image.constScanLine(height - 1 - i);
        // The last row takes z.max itself, so rounding in the step can't leave the grid short of
        // the range. A map one pixel high therefore lies at z.max.
        const float itemZ = i == height - 1 ? z.max : z.min + float(i) * zStep;
        QSurfaceDataRow &row = grid[i];
        if (row.size() != width) // a row the series cleared
            row.resize(width);
        QSurfaceDataItem *out = row.data();
        float lastY = 0.0f;
        for (int j = 0; j < width - 1; ++j) {
            const float raw = wide ? rawHeight<quint16, 4>(line, j, grey)
                                   : rawHeight<uchar, 4>(line, j, grey);
            lastY = autoScaleY ? y.min + raw * yScale : raw;
            out[j] = QSurfaceDataItem(x.min + float(j) * xStep, lastY, itemZ);
        }
        // The last column repeats the height of the one before it.
        out[width - 1] = QSurfaceDataItem(x.max, lastY, itemZ);
    }
}

QHeightMapSurfaceDataProxy::QHeightMapSurfaceDataProxy(QObject *parent)
    : QSurfaceDataProxy(*new QHeightMapSurfaceDataProxyPrivate, parent)
{
    Q_D(QHeightMapSurfaceDataProxy);
    // The other constructors delegate to this one, so the timer is set up and connected before
    // they set an image.
    d->resolveTimer.setSingleShot(true);
    connect(&d->resolveTimer, &QTimer::timeout, this,
            &QHeightMapSurfaceDataProxy::handlePendingResolve);
}

QHeightMapSurfaceDataProxy::QHeightMapSurfaceDataProxy(const QImage &image, QObject *parent)
    : QHeightMapSurfaceDataProxy(parent)
{
    setHeightMap(image);
}

QHeightMapSurfaceDataProxy::QHeightMapSurfaceDataProxy(const QString &filename, QObject *parent)
    : QHeightMapSurfaceDataProxy(parent)
{
    setHeightMapFile(filename);
}

QHeightMapSurfaceDataProxy::~QHeightMapSurfaceDataProxy() = default;

QImage QHeightMapSurfaceDataProxy::heightMap() const
{
    return d_func()->heightMap;
}

void QHeightMapSurfaceDataProxy::setHeightMap(const QImage &image)
{
    Q_D(QHeightMapSurfaceDataProxy);
    // The image isn't compared with the old one: setting the same image again resolves again.
    // heightMapChanged follows from handlePendingResolve(), not from here.
    d->heightMap = image;
    d->scheduleResolve();
}

QString QHeightMapSurfaceDataProxy::heightMapFile() const
{
    return d_func()->heightMapFile;
}

void QHeightMapSurfaceDataProxy::setHeightMapFile(const QString &filename)
{
    Q_D(QHeightMapSurfaceDataProxy);
    // An empty name keeps this null image and so clears the map. A file that can't be read returns
    // before anything is stored, leaving the old name and map in place.
    QImage image;
    if (!filename.isEmpty()) {
        image = QImage(filename);
        if (image.isNull()) {
            qWarning("Warning: Tried to set invalid image file as height map.");
            return;
        }
    }
    d->heightMapFile = filename;
    setHeightMap(image);
    emit heightMapFileChanged(filename);
}

void QHeightMapSurfaceDataProxy::setValueRanges(float minX, float maxX, float minZ, float maxZ)
{
    Q_D(QHeightMapSurfaceDataProxy);
    using Range = QHeightMapSurfaceDataProxyPrivate::Range;
    struct Changed
    {
        bool min = false;
        bool max = false;
    };
    // Stores one range without emitting and reports which ends to announce. The minimum wins over
    // a conflicting maximum: 5 to 5 becomes 5 to 6, and 5 to 2 does too.
    const auto apply = [](Range &range, float min, float max) {
        Changed changed;
        if (range.min != min) {
            range.min = min;
            changed.min = true;
        }
        if (min >= max) {
            const float adjusted = min + 1.0f;
            qWarning().noquote()
                    << QStringLiteral("Warning: Tried to set invalid range for %1 value range. "
                                      "Range automatically adjusted to a valid one:")
                               .arg(QLatin1Char(range.axis))
                    << min << "-" << max << "-->" << min << "-" << adjusted;
            changed.max = true;
            range.max = adjusted;
        } else if (range.max != max) {
            range.max = max;
            changed.max = true;
        }
        return changed;
    };
    // Both ranges are stored before the first signal, so a slot never sees new X values beside old
    // Z values.
    const Changed xChanged = apply(d->x, minX, maxX);
    const Changed zChanged = apply(d->z, minZ, maxZ);
    if (xChanged.min)
        emit minXValueChanged(d->x.min);
    if (zChanged.min)
        emit minZValueChanged(d->z.min);
    if (xChanged.max)
        emit maxXValueChanged(d->x.max);
    if (zChanged.max)
        emit maxZValueChanged(d->z.max);
    if (xChanged.min || xChanged.max || zChanged.min || zChanged.max)
        d->scheduleResolve();
}

float QHeightMapSurfaceDataProxy::minXValue() const
{
    return d_func()->x.min;
}

void QHeightMapSurfaceDataProxy::setMinXValue(float min)
{
    Q_D(QHeightMapSurfaceDataProxy);
    d->setMin(d->x, min);
}

float QHeightMapSurfaceDataProxy::maxXValue() const
{
    return d_func()->x.max;
}

void QHeightMapSurfaceDataProxy::setMaxXValue(float max)
{
    Q_D(QHeightMapSurfaceDataProxy);
    d->setMax(d->x, max);
}

float QHeightMapSurfaceDataProxy::minZValue() const
{
    return d_func()->z.min;
}

void QHeightMapSurfaceDataProxy::setMinZValue(float min)
{
    Q_D(QHeightMapSurfaceDataProxy);
    d->setMin(d->z, min);
}

float QHeightMapSurfaceDataProxy::maxZValue() const
{
    return d_func()->z.max;
}

void QHeightMapSurfaceDataProxy::setMaxZValue(float max)
{
    Q_D(QHeightMapSurfaceDataProxy);
    d->setMax(d->z, max);
}

float QHeightMapSurfaceDataProxy::minYValue() const
{
    return d_func()->y.min;
}

void QHeightMapSurfaceDataProxy::setMinYValue(float min)
{
    Q_D(QHeightMapSurfaceDataProxy);
    // The Y range affects heights only while autoScaleY is on, though a change schedules a resolve
    // either way.
    d->setMin(d->y, min);
}

float QHeightMapSurfaceDataProxy::maxYValue() const
{
    return d_func()->y.max;
}

void QHeightMapSurfaceDataProxy::setMaxYValue(float max)
{
    Q_D(QHeightMapSurfaceDataProxy);
    d->setMax(d->y, max);
}

bool QHeightMapSurfaceDataProxy::autoScaleY() const
{
    return d_func()->autoScaleY;
}

void QHeightMapSurfaceDataProxy::setAutoScaleY(bool enabled)
{
    Q_D(QHeightMapSurfaceDataProxy);
    if (!Plotara::assignIfChanged(d->autoScaleY, enabled))
        return;
    emit autoScaleYChanged(enabled);
    d->scheduleResolve();
}

void QHeightMapSurfaceDataProxy::handlePendingResolve()
{
    Q_D(QHeightMapSurfaceDataProxy);
    // Without a series the grid has nowhere to go; attaching one resolves.
    if (!d->series)
        return;
    // The cast is unchecked: it relies on a surface proxy being attached to surface series alone.
    QSurface3DSeriesPrivate *s = QSurface3DSeriesPrivate::get(static_cast<QSurface3DSeries *>(d->series));
    // The series' grid is refilled where it is when the shape still fits.
    QSurfaceDataArray grid = std::move(s->dataArray);
    // Gives the series a definite empty array, since the move above leaves the old one
    // unspecified, until resetArray() hands the grid back.
    s->dataArray = QSurfaceDataArray();
    d->resolve(grid);
    d->resetArray(std::move(grid));
    // Emitted once the grid is in place, so a listener can read the new data. Range and autoScaleY
    // changes come through here too and emit it with the same image.
    emit heightMapChanged(d->heightMap);
}
