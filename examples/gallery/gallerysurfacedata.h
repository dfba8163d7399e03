#ifndef GALLERYSURFACEDATA_H
#define GALLERYSURFACEDATA_H

#include <QtCore/qobject.h>
#include <QtGui/qimage.h>

class QSurface3DSeries;

// Data for the gallery's surface page, made in C++ as a program would make
// its own: a grid of waves of any size, and a terrain image to read as a
// height map.
class GallerySurfaceData : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Gives series a grid of rows x columns items over x and z in -10..10.
    Q_INVOKABLE void fillWaves(QSurface3DSeries *series, int rows, int columns) const;
    // Gives series ripples round a centre for a polar graph: x is the angle
    // (0..360), z the radius (0..10).
    Q_INVOKABLE void fillRipples(QSurface3DSeries *series, int rows, int columns) const;
    // A grey image of hills, width x height pixels.
    Q_INVOKABLE QImage terrain(int width, int height) const;
};

#endif // GALLERYSURFACEDATA_H
