/*
 * Computes sample heights from fixed sums of sines, cosines and exponentials, so equal sizes give
 * equal data. The two grid methods build complete rows and hand them to the series' proxy in one
 * reset, while the image is returned to the caller; the object itself keeps no state.
 */
#include "gallerysurfacedata.h"

#include <qsurface3dseries.h>
#include <qsurfacedataproxy.h>

#include <QtCore/qmath.h>

#include <cmath>

void GallerySurfaceData::fillWaves(QSurface3DSeries *series, int rows, int columns) const
{
    // The steps below divide by rows - 1 and columns - 1, so a single row or column would divide
    // by zero.
    if (!series || rows < 2 || columns < 2)
        return;
    QSurfaceDataArray array;
    array.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        // Dividing by rows - 1 puts the first and last rows exactly on the edges: 5 rows give z =
        // -10, -5, 0, 5 and 10.
        const float z = -10.0f + 20.0f * float(i) / float(rows - 1);
        QSurfaceDataRow row;
        row.reserve(columns);
        for (int j = 0; j < columns; ++j) {
            const float x = -10.0f + 20.0f * float(j) / float(columns - 1);
            const float r = std::sqrt(x * x + z * z);
            const float y = std::cos(r) * std::exp(-r / 8.0f) + 0.3f * std::sin(x * 0.7f);
            row.append(QSurfaceDataItem(x, y, z));
        }
        array.append(row);
    }
    series->dataProxy()->resetArray(array);
}

void GallerySurfaceData::fillRipples(QSurface3DSeries *series, int rows, int columns) const
{
    if (!series || rows < 2 || columns < 2)
        return;
    QSurfaceDataArray array;
    array.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        const float radius = 10.0f * float(i) / float(rows - 1);
        QSurfaceDataRow row;
        row.reserve(columns);
        for (int j = 0; j < columns; ++j) {
            // The first column is 0 and the last 360, the same direction. The sine below repeats a
            // whole three times in between, so the heights meet at the seam.
            const float angle = 360.0f * float(j) / float(columns - 1);
            const float y = std::cos(radius * 1.2f) * std::exp(-radius / 6.0f)
                    + 0.15f * std::sin(qDegreesToRadians(angle) * 3.0f) * radius / 10.0f;
            row.append(QSurfaceDataItem(angle, y, radius));
        }
        array.append(row);
    }
    series->dataProxy()->resetArray(array);
}

QImage GallerySurfaceData::terrain(int width, int height) const
{
    QImage image(qMax(width, 1), qMax(height, 1), QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const float u = float(x) / float(image.width());
            const float v = float(y) / float(image.height());
            const float hills = 0.5f + 0.25f * std::sin(u * 9.0f) * std::cos(v * 7.0f)
                    + 0.2f * std::sin((u + v) * 17.0f) * std::sin(u * 5.0f);
            // The sum stays within 0.05..0.95, which gives greys of 12 to 242; the clamp matters
            // once the amplitudes are raised.
            line[x] = uchar(qBound(0.0f, hills, 1.0f) * 255.0f);
        }
    }
    return image;
}
