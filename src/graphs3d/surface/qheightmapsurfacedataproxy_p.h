#ifndef QHEIGHTMAPSURFACEDATAPROXY_P_H
#define QHEIGHTMAPSURFACEDATAPROXY_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qheightmapsurfacedataproxy.h>
#include <qsurfacedataproxy_p.h>

#include <QtCore/qtimer.h>

class Q_PLOTARA_PRIVATE_EXPORT QHeightMapSurfaceDataProxyPrivate : public QSurfaceDataProxyPrivate
{
    Q_DECLARE_PUBLIC(QHeightMapSurfaceDataProxy)

public:
    // One of the three value ranges and what its setters say.
    struct Range
    {
        float min;
        float max;
        char axis;
        void (QHeightMapSurfaceDataProxy::*minChanged)(float);
        void (QHeightMapSurfaceDataProxy::*maxChanged)(float);
    };

    QHeightMapSurfaceDataProxyPrivate();
    ~QHeightMapSurfaceDataProxyPrivate() override;

    static QHeightMapSurfaceDataProxyPrivate *get(QHeightMapSurfaceDataProxy *proxy)
    {
        return proxy->d_func();
    }

    void setSeries(QAbstract3DSeries *series) override;
    void scheduleResolve();
    void setMin(Range &range, float min);
    void setMax(Range &range, float max);
    // The grid of the image: height rows of width items. Reuses grid when
    // it has that shape.
    void resolve(QSurfaceDataArray &grid) const;

    QImage heightMap;
    QString heightMapFile;
    Range x{ 0.0f, 10.0f, 'X', &QHeightMapSurfaceDataProxy::minXValueChanged,
             &QHeightMapSurfaceDataProxy::maxXValueChanged };
    Range z{ 0.0f, 10.0f, 'Z', &QHeightMapSurfaceDataProxy::minZValueChanged,
             &QHeightMapSurfaceDataProxy::maxZValueChanged };
    Range y{ 0.0f, 10.0f, 'Y', &QHeightMapSurfaceDataProxy::minYValueChanged,
             &QHeightMapSurfaceDataProxy::maxYValueChanged };
    bool autoScaleY = false;
    QTimer resolveTimer;
};

#endif // QHEIGHTMAPSURFACEDATAPROXY_P_H
