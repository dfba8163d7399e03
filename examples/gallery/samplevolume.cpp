/*
 * Builds the whole volume once, in the constructor: a colour table and a cube of indices into it,
 * where the index grows with the distance from the centre.
 */
#include "samplevolume.h"

#include <QtGui/qcolor.h>

#include <cmath>

SampleVolume::SampleVolume(QObject *parent)
    : QCustom3DVolume(parent)
{
    constexpr int side = 64;
    // Entry 0 is clear; 1..255 run from red at the core to blue at the rim.
    QList<QRgb> colors(256);
    colors[0] = qRgba(0, 0, 0, 0);
    for (int i = 1; i < 256; ++i)
        colors[i] = QColor::fromHsvF(0.66 * (i - 1) / 254.0, 0.9, 1.0).rgba();
    auto *data = new QList<uchar>(side * side * side, 0);
    const float centre = (side - 1) / 2.0f;
    for (int z = 0; z < side; ++z) {
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const float r = std::hypot(x - centre, y - centre, z - centre) / centre;
                // Indices inside the ball start at 1, so the core is not mistaken for the clear
                // entry 0; r = 1 gives 1 + 254 = 255. Corners lie beyond r = 1 and keep their 0.
                if (r <= 1.0f)
                    (*data)[(z * side + y) * side + x] = uchar(1 + qMin(254, int(r * 254.0f)));
            }
        }
    }
    setTextureFormat(QImage::Format_Indexed8);
    setColorTable(colors);
    setTextureDimensions(side, side, side);
    setTextureData(data);
}
