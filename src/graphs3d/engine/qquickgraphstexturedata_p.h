#ifndef QQUICKGRAPHSTEXTUREDATA_P_H
#define QQUICKGRAPHSTEXTUREDATA_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>

#include <QtGui/qbrush.h>
#include <QtQuick3D/qquick3dtexturedata.h>

// A gradient as a one-row texture that series materials sample.
class Q_PLOTARA_PRIVATE_EXPORT QQuickGraphsTextureData : public QQuick3DTextureData
{
    Q_OBJECT

public:
    static constexpr int Width = 8192;

    explicit QQuickGraphsTextureData(QQuick3DObject *parent = nullptr);
    ~QQuickGraphsTextureData() override;

    void createGradient(const QLinearGradient &gradient);
    // The texels createGradient writes, RGBA8, Width of them.
    static QByteArray gradientTexels(const QLinearGradient &gradient, bool *transparent = nullptr);
};

#endif // QQUICKGRAPHSTEXTUREDATA_P_H
