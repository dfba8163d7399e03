/*
 * Draws single-colour shapes whose edges fade out, by giving each vertex a coverage that the GPU
 * interpolates. The writer fills the node's vertex and 16-bit index buffers row by row, while the
 * material passes the matrix and the colour to the shaders as uniforms. The writer takes raw
 * pointers and capacities from the node when constructed, so the node must be reserved first and
 * not again until writing ends with finish(). Colour changes go through the material alone and
 * leave the geometry as it is.
 */
#include "coveragenode_p.h"

#include <pointnodes_p.h>

#include <QtGui/qmatrix4x4.h>
#include <QtGui/qvector4d.h>

#include <cmath>
#include <cstring>

namespace {

const QSGGeometry::AttributeSet &coverageAttributes()
{
    // Order and types must match CoverageVertex: two floats of position, then one of coverage.
    // Both objects are static because QSGGeometry keeps a reference to the set rather than a copy.
    static const QSGGeometry::Attribute attributes[] = {
        QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType,
                                                        QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 1, QSGGeometry::FloatType,
                                                        QSGGeometry::UnknownAttribute),
    };
    static const QSGGeometry::AttributeSet set = { 2, sizeof(CoverageVertex), attributes };
    return set;
}

class CoverageMaterialShader : public QSGMaterialShader
{
public:
    CoverageMaterialShader()
    {
        setShaderFileName(VertexStage, QStringLiteral(":/shaders/coverage.vert.qsb"));
        setShaderFileName(FragmentStage, QStringLiteral(":/shaders/coverage.frag.qsb"));
    }

    bool updateUniformData(RenderState &state, QSGMaterial *newMaterial,
                           QSGMaterial *oldMaterial) override
    {
        QByteArray *buffer = state.uniformData();
        // The uniform block holds 64 bytes of matrix followed by 16 bytes of colour.
        Q_ASSERT(buffer->size() >= 80);
        bool changed = false;
        if (state.isMatrixDirty()) {
            const QMatrix4x4 matrix = state.combinedMatrix();
            std::memcpy(buffer->data(), matrix.constData(), 64);
            changed = true;
        }
        const QColor color = static_cast<CoverageMaterial *>(newMaterial)->color();
        // Without an old material nothing can be assumed about the buffer, so the colour is
        // written even if it did not change.
        if (!oldMaterial || static_cast<CoverageMaterial *>(oldMaterial)->color() != color
            || state.isOpacityDirty()) {
            // Opacity is folded into alpha before premultiplying: pure red with alpha 0.5 at
            // opacity 0.5 gives (0.25, 0, 0, 0.25).
            const float alpha = float(color.alphaF() * state.opacity());
            const QVector4D premultiplied(float(color.redF()) * alpha,
                                          float(color.greenF()) * alpha,
                                          float(color.blueF()) * alpha, alpha);
            std::memcpy(buffer->data() + 64, &premultiplied, 16);
            changed = true;
        }
        return changed;
    }
};

} // namespace

CoverageMaterial::CoverageMaterial()
{
    // Fringes are partly transparent, whatever the colour.
    setFlag(Blending);
}

QSGMaterialType *CoverageMaterial::type() const
{
    // Only the address matters: the scene graph recognises materials that can share a shader by
    // this pointer.
    static QSGMaterialType type;
    return &type;
}

QSGMaterialShader *CoverageMaterial::createShader(QSGRendererInterface::RenderMode renderMode) const
{
    Q_UNUSED(renderMode);
    return new CoverageMaterialShader;
}

int CoverageMaterial::compare(const QSGMaterial *other) const
{
    // A result of 0 lets the renderer batch nodes together. The cast holds because only materials
    // of the same type are compared.
    const QRgb mine = m_color.rgba();
    const QRgb theirs = static_cast<const CoverageMaterial *>(other)->m_color.rgba();
    return mine == theirs ? 0 : (mine < theirs ? -1 : 1);
}

bool CoverageMaterial::setColor(const QColor &color)
{
    if (m_color == color)
        return false;
    m_color = color;
    return true;
}

CoverageNode::CoverageNode()
    : m_geometry(coverageAttributes(), 0, 0, QSGGeometry::UnsignedShortType)
{
    m_geometry.setDrawingMode(QSGGeometry::DrawTriangles);
    setGeometry(&m_geometry);
    setMaterial(&m_material);
}

void CoverageNode::setColor(const QColor &color)
{
    if (m_material.setColor(color))
        markDirty(DirtyMaterial);
}

void CoverageNode::reserve(int vertexCount, int indexCount)
{
    GrowingGeometry::reserve(&m_geometry, vertexCount, indexCount);
}

// The fade is centred on the true edge: width 3 with fringe 1 gives offsets 2, 1, -1, -2, so
// coverage is one half at 1.5. Width 0.5 gives offsets 1, 0, 0, -1 with a peak of 0.5, whose area
// is still 0.5. Both cases meet at width == fringe.
BandProfile BandProfile::stroke(qreal width, qreal fringe)
{
    const float f = float(fringe);
    if (width < fringe) {
        const float weight = float(qMax(width, qreal(0)) / fringe);
        return { { f, 0, 0, -f }, { 0, weight, weight, 0 } };
    }
    const float half = float(width / 2);
    return { { half + f / 2, half - f / 2, -half + f / 2, -half - f / 2 }, { 0, 1, 1, 0 } };
}

BandProfile BandProfile::span(qreal outer, qreal inner, qreal fringe)
{
    const float f = float(fringe);
    const float o = float(outer);
    if (inner <= 0)
        return { { o + f / 2, qMax(o - f / 2, 0.0f), 0, 0 }, { 0, 1, 1, 1 } };
    const float i = float(inner);
    // A ring thinner than a fringe keeps one body line in its middle.
    const float middle = (o + i) / 2;
    // Radii 10 and 6 with fringe 1 give 10.5, 9.5, 6.5, 5.5. For 5 and 4.5 the body edges would
    // cross, so both are held at 4.75.
    return { { o + f / 2, qMax(o - f / 2, middle), qMin(i + f / 2, middle), qMax(i - f / 2, 0.0f) },
             { 0, 1, 1, 0 } };
}

BandProfile BandProfile::shifted(qreal distance, qreal minimum) const
{
    BandProfile moved = *this;
    // Offsets that reach the minimum coincide and their lanes lose their area: 2, 1, -1, -2 moved
    // by 1 with minimum 0 becomes 3, 2, 0, 0.
    for (float &offset : moved.offsets)
        offset = qMax(offset + float(distance), float(minimum));
    return moved;
}

CoverageWriter::CoverageWriter(CoverageNode *node)
    : m_vertices(static_cast<CoverageVertex *>(node->coverageGeometry()->vertexData())),
      m_indices(node->coverageGeometry()->indexDataAsUShort()),
      m_vertexCapacity(node->coverageGeometry()->vertexCount()),
      m_indexCapacity(node->coverageGeometry()->indexCount())
{
    node->markDirty(QSGNode::DirtyGeometry);
}

void CoverageWriter::row(QPointF base, QPointF normal, const BandProfile &profile)
{
    // Where asserts are compiled out, a row beyond the reserved vertices is dropped.
    if (m_vertexCount + VerticesPerRow > m_vertexCapacity) {
        Q_ASSERT_X(false, "CoverageWriter::row", "more rows than reserved");
        return;
    }
    const int first = m_vertexCount;
    for (int k = 0; k < VerticesPerRow; ++k) {
        const qreal offset = profile.offsets[size_t(k)];
        m_vertices[first + k] = { float(base.x() + normal.x() * offset),
                                  float(base.y() + normal.y() * offset),
                                  profile.coverage[size_t(k)] };
    }
    m_vertexCount += VerticesPerRow;
    // Joins this row to the four vertices written just before it. For rows at 0 and 4, the first
    // lane gives triangles 0 1 4 and 1 5 4; three lanes make the 18 indices.
    if (m_joined && m_indexCount + IndicesPerStep <= m_indexCapacity) {
        const int previous = first - VerticesPerRow;
        quint16 *out = m_indices + m_indexCount;
        for (int lane = 0; lane < VerticesPerRow - 1; ++lane) {
            const quint16 a = quint16(previous + lane);
            const quint16 b = quint16(previous + lane + 1);
            const quint16 c = quint16(first + lane);
            const quint16 d = quint16(first + lane + 1);
            *out++ = a;
            *out++ = b;
            *out++ = c;
            *out++ = b;
            *out++ = d;
            *out++ = c;
        }
        m_indexCount += IndicesPerStep;
    }
    m_joined = true;
}

void CoverageWriter::segment(QPointF a, QPointF b, const BandProfile &profile, qreal extension)
{
    const QPointF delta = b - a;
    const qreal length = std::hypot(delta.x(), delta.y());
    // Written this way round, the test also rejects NaN. A segment without length has no direction
    // and adds no rows.
    if (!(length > 0))
        return;
    const QPointF direction = delta / length;
    const QPointF normal(-direction.y(), direction.x());
    beginBand();
    row(a - direction * extension, normal, profile);
    row(b + direction * extension, normal, profile);
}

void CoverageWriter::finish()
{
    // The filler indices below all refer to vertex 0, so it needs defined contents even when no
    // row was written.
    if (m_vertexCount == 0 && m_vertexCapacity > 0) {
        m_vertices[0] = { 0, 0, 0 };
        m_vertexCount = 1;
    }
    // Unused indices make triangles of no area.
    std::fill(m_indices + m_indexCount, m_indices + m_indexCapacity, quint16(0));
}
