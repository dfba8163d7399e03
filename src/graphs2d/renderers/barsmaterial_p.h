#ifndef BARSMATERIAL_P_H
#define BARSMATERIAL_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>

#include <QtQuick/qsggeometry.h>
#include <QtQuick/qsgmaterial.h>

// The material of a bars node: every bar is one quad whose fragment shader
// draws the rounded box, its border and the antialiased edge from what the
// vertices carry, so a bar costs two triangles whatever its corners.
class Q_PLOTARA_PRIVATE_EXPORT BarsMaterial : public QSGMaterial
{
public:
    // One corner of a bar's quad.
    struct Vertex
    {
        float x, y;
        // Position relative to the bar's centre.
        float localX, localY;
        float halfWidth, halfHeight;
        float radius, borderWidth;
        // Premultiplied.
        uchar fill[4];
        uchar border[4];
    };

    static const QSGGeometry::AttributeSet &attributes();

    BarsMaterial();

    QSGMaterialType *type() const override;
    QSGMaterialShader *createShader(QSGRendererInterface::RenderMode renderMode) const override;
    int compare(const QSGMaterial *other) const override;
};

#endif // BARSMATERIAL_P_H
