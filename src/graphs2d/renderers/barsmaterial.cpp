/*
 * Tells the scene graph how to draw bar quads: the vertex layout, the shader pair and the two
 * uniforms they share, matrix and opacity. Colours, sizes and corner radii travel in the vertices,
 * so materials of different nodes are interchangeable and their bars can be batched together.
 */
#include "barsmaterial_p.h"

#include <QtGui/qmatrix4x4.h>
#include <QtQuick/qsgmaterialshader.h>

#include <cstring>

namespace {

class BarsMaterialShader : public QSGMaterialShader
{
public:
    BarsMaterialShader()
    {
        setShaderFileName(VertexStage, QStringLiteral(":/shaders/barsshader.vert.qsb"));
        setShaderFileName(FragmentStage, QStringLiteral(":/shaders/barsshader.frag.qsb"));
    }

    bool updateUniformData(RenderState &state, QSGMaterial *newMaterial,
                           QSGMaterial *oldMaterial) override
    {
        Q_UNUSED(newMaterial);
        Q_UNUSED(oldMaterial);
        QByteArray *buffer = state.uniformData();
        bool changed = false;
        // Only what the renderer reports as dirty is written; the return value tells it whether
        // the buffer changed. The matrix takes bytes 0 to 63 as 16 floats and the opacity follows
        // at 64, an order the shaders' uniform block must match.
        if (state.isMatrixDirty()) {
            std::memcpy(buffer->data(), state.combinedMatrix().constData(), 64);
            changed = true;
        }
        if (state.isOpacityDirty()) {
            const float opacity = state.opacity();
            std::memcpy(buffer->data() + 64, &opacity, sizeof(float));
            changed = true;
        }
        return changed;
    }
};

} // namespace

const QSGGeometry::AttributeSet &BarsMaterial::attributes()
{
    using A = QSGGeometry::Attribute;
    // The entries follow the fields of Vertex in order: four pairs of floats, then two colours of
    // four bytes, 40 bytes in all. Both are static because each geometry keeps referring to the
    // set.
    static const A list[] = {
        A::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        A::createWithAttributeType(1, 2, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
        A::createWithAttributeType(2, 2, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
        A::createWithAttributeType(3, 2, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
        A::createWithAttributeType(4, 4, QSGGeometry::UnsignedByteType, QSGGeometry::ColorAttribute),
        A::createWithAttributeType(5, 4, QSGGeometry::UnsignedByteType, QSGGeometry::ColorAttribute),
    };
    static const QSGGeometry::AttributeSet set = { int(std::size(list)), int(sizeof(Vertex)), list };
    return set;
}

BarsMaterial::BarsMaterial()
{
    setFlag(QSGMaterial::Blending);
}

QSGMaterialType *BarsMaterial::type() const
{
    // The address is the identity: all bars materials must return the same one.
    static QSGMaterialType type;
    return &type;
}

QSGMaterialShader *BarsMaterial::createShader(QSGRendererInterface::RenderMode renderMode) const
{
    Q_UNUSED(renderMode);
    return new BarsMaterialShader;
}

int BarsMaterial::compare(const QSGMaterial *other) const
{
    // Everything a bar needs comes with its vertices.
    Q_UNUSED(other);
    return 0;
}
