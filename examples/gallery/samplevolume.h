#ifndef SAMPLEVOLUME_H
#define SAMPLEVOLUME_H

#include <qcustom3dvolume.h>

// A volume for the gallery: a ball of 8-bit colours, warm at its core and
// cool at its rim, in a clear cube of 64 texels a side.
class SampleVolume : public QCustom3DVolume
{
    Q_OBJECT

public:
    explicit SampleVolume(QObject *parent = nullptr);
};

#endif // SAMPLEVOLUME_H
