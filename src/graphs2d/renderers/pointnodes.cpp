#include "pointnodes_p.h"

#include <QtGui/qmatrix4x4.h>

#include <algorithm>
#include <cstring>

bool GrowingGeometry::reserve(QSGGeometry *geometry, qsizetype count, qsizetype indexCount)
{
    const qsizetype vertices = geometry->vertexCount();
    const qsizetype indices = geometry->indexCount();
    const auto fits = [](qsizetype wanted, qsizetype have) {
        return wanted <= have && wanted >= have / 2;
    };
    if (fits(count, vertices) && (indexCount == 0 || fits(indexCount, indices)))
        return false;
    const auto grown = [](qsizetype wanted) { return int(wanted + wanted / 4); };
    geometry->allocate(grown(count), indexCount > 0 ? grown(indexCount) : 0);
    return true;
}

LineNode::LineNode()
    : m_geometry(QSGGeometry::defaultAttributes_Point2D(), 0)
{
    m_geometry.setDrawingMode(QSGGeometry::DrawTriangles);
    m_geometry.setVertexDataPattern(QSGGeometry::DynamicPattern);
    setGeometry(&m_geometry);
    // Drawn on its own: merging copies every vertex into a shared buffer
    // whose 16-bit indices reach only 65,536 of them.
    m_material.setFlag(QSGMaterial::RequiresFullMatrix);
    setMaterial(&m_material);
}

void LineNode::setColor(const QColor &color)
{
    if (m_material.color() == color)
        return;
    m_material.setColor(color);
    markDirty(DirtyMaterial);
}

void LineNode::setPath(const std::vector<PathPoint> &path, LineStyle style)
{
    const qsizetype count = LineStroke::vertexCount(path, style);
    GrowingGeometry::reserve(&m_geometry, count);
    QSGGeometry::Point2D *vertices = m_geometry.vertexDataAsPoint2D();
    const qsizetype written = LineStroke::write(path, style, vertices);
    Q_ASSERT(written == count);
    std::fill(vertices + written, vertices + m_geometry.vertexCount(), QSGGeometry::Point2D{ 0, 0 });
    markDirty(DirtyGeometry);
}

namespace {

// A corner of a marker's border or fill, with the colour it takes: 0 the
// border, 1 the fill, 2 the selected fill.
struct MarkerVertex
{
    float x;
    float y;
    float slot;
};

// With a border a marker is four quads of border around one of fill, as a
// Rectangle draws it (their shared edges then fall to the same side when
// they cross pixel centres): 12 corners (outer, inner for the border, inner
// for the fill) and 10 triangles; without a border, one quad of fill.
constexpr int BorderedVertices = 12;
constexpr int BorderedIndices = 30;
constexpr int PlainVertices = 4;
constexpr int PlainIndices = 6;
constexpr quint32 BorderedTriangles[BorderedIndices] = {
    // Top, bottom, left and right border, then the fill.
    0, 1, 4, 1, 5, 4, 6, 7, 2, 7, 3, 2, 0, 4, 2, 4, 6, 2, 5, 1, 7, 1, 3, 7,
    8, 9, 10, 9, 11, 10,
};
constexpr quint32 PlainTriangles[PlainIndices] = { 0, 1, 2, 1, 3, 2 };

class MarkerShader : public QSGMaterialShader
{
public:
    MarkerShader()
    {
        setShaderFileName(VertexStage, QStringLiteral(":/shaders/pointmarker.vert.qsb"));
        setShaderFileName(FragmentStage, QStringLiteral(":/shaders/pointmarker.frag.qsb"));
    }

    bool updateUniformData(RenderState &state, QSGMaterial *newMaterial,
                           QSGMaterial *oldMaterial) override
    {
        // The uniform block: matrix, three colours and opacity (std140).
        QByteArray *buffer = state.uniformData();
        Q_ASSERT(buffer->size() >= 116);
        char *data = buffer->data();
        bool changed = false;
        if (state.isMatrixDirty()) {
            const QMatrix4x4 matrix = state.combinedMatrix();
            std::memcpy(data, matrix.constData(), 64);
            changed = true;
        }
        const auto *material = static_cast<const MarkerMaterial *>(newMaterial);
        const auto *previous = static_cast<const MarkerMaterial *>(oldMaterial);
        if (!previous || previous->style != material->style || state.isOpacityDirty()) {
            const MarkerStyle &style = material->style;
            const auto writeColor = [data](int offset, const QColor &color) {
                const float a = float(color.alphaF());
                const float rgba[4] = { float(color.redF()) * a, float(color.greenF()) * a,
                                        float(color.blueF()) * a, a };
                std::memcpy(data + offset, rgba, sizeof(rgba));
            };
            writeColor(64, style.fill);
            writeColor(80, style.selectedFill);
            writeColor(96, style.border);
            const float opacity = state.opacity();
            std::memcpy(data + 112, &opacity, sizeof(opacity));
            changed = true;
        }
        return changed;
    }
};

} // namespace

MarkerMaterial::MarkerMaterial()
{
    // Blended, so that markers draw in point order where they overlap (the
    // opaque pass would let the first one win).
    setFlag(Blending);
}

QSGMaterialType *MarkerMaterial::type() const
{
    static QSGMaterialType type;
    return &type;
}

QSGMaterialShader *MarkerMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new MarkerShader;
}

int MarkerMaterial::compare(const QSGMaterial *other) const
{
    const MarkerStyle &a = style;
    const MarkerStyle &b = static_cast<const MarkerMaterial *>(other)->style;
    if (a == b)
        return 0;
    const auto rgba = [](const QColor &color) { return color.rgba64().operator quint64(); };
    for (const auto &[x, y] : { std::pair(a.fill, b.fill), std::pair(a.selectedFill, b.selectedFill),
                                std::pair(a.border, b.border) }) {
        if (rgba(x) != rgba(y))
            return rgba(x) < rgba(y) ? -1 : 1;
    }
    if (a.borderWidth != b.borderWidth)
        return a.borderWidth < b.borderWidth ? -1 : 1;
    return a.size < b.size ? -1 : 1;
}

const QSGGeometry::AttributeSet &MarkerNode::attributes()
{
    static const QSGGeometry::Attribute attributes[] = {
        QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType,
                                                        QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 1, QSGGeometry::FloatType,
                                                        QSGGeometry::UnknownAttribute),
    };
    static const QSGGeometry::AttributeSet set = { 2, int(sizeof(MarkerVertex)), attributes };
    return set;
}

MarkerNode::MarkerNode()
    : m_geometry(attributes(), 0, 0, QSGGeometry::UnsignedIntType)
{
    m_geometry.setDrawingMode(QSGGeometry::DrawTriangles);
    setGeometry(&m_geometry);
    setMaterial(&m_material);
}

void MarkerNode::setStyle(const MarkerStyle &style)
{
    if (m_material.style == style)
        return;
    m_material.style = style;
    markDirty(DirtyMaterial);
}

void MarkerNode::setMarkers(const std::vector<MarkerInstance> &markers)
{
    const MarkerStyle &style = m_material.style;
    const float size = style.size;
    const float border = style.borderWidth;
    m_bordered = border > 0;
    const int vertexCount = m_bordered ? BorderedVertices : PlainVertices;
    const int indexCount = m_bordered ? BorderedIndices : PlainIndices;
    const quint32 *triangles = m_bordered ? BorderedTriangles : PlainTriangles;
    const auto count = qsizetype(markers.size());
    GrowingGeometry::reserve(&m_geometry, count * vertexCount, count * indexCount);
    auto *vertex = static_cast<MarkerVertex *>(m_geometry.vertexData());
    quint32 *index = m_geometry.indexDataAsUInt();
    quint32 first = 0;
    for (const MarkerInstance &marker : markers) {
        const float left = marker.x;
        const float top = marker.y;
        const float right = left + size;
        const float bottom = top + size;
        const float fill = marker.selected ? 2.0f : 1.0f;
        if (m_bordered) {
            const float innerLeft = left + border;
            const float innerTop = top + border;
            const float innerRight = right - border;
            const float innerBottom = bottom - border;
            *vertex++ = { left, top, 0 };
            *vertex++ = { right, top, 0 };
            *vertex++ = { left, bottom, 0 };
            *vertex++ = { right, bottom, 0 };
            *vertex++ = { innerLeft, innerTop, 0 };
            *vertex++ = { innerRight, innerTop, 0 };
            *vertex++ = { innerLeft, innerBottom, 0 };
            *vertex++ = { innerRight, innerBottom, 0 };
            *vertex++ = { innerLeft, innerTop, fill };
            *vertex++ = { innerRight, innerTop, fill };
            *vertex++ = { innerLeft, innerBottom, fill };
            *vertex++ = { innerRight, innerBottom, fill };
        } else {
            *vertex++ = { left, top, fill };
            *vertex++ = { right, top, fill };
            *vertex++ = { left, bottom, fill };
            *vertex++ = { right, bottom, fill };
        }
        for (int i = 0; i < indexCount; ++i)
            *index++ = first + triangles[i];
        first += quint32(vertexCount);
    }
    // What the storage holds beyond the markers draws nothing.
    std::fill(index, m_geometry.indexDataAsUInt() + m_geometry.indexCount(), 0u);
    markDirty(DirtyGeometry);
}

void MarkerNode::setSelected(const std::vector<MarkerInstance> &markers,
                             const std::vector<qsizetype> &changed)
{
    // The fill corners are the last four of each marker.
    const int vertexCount = m_bordered ? BorderedVertices : PlainVertices;
    auto *vertices = static_cast<MarkerVertex *>(m_geometry.vertexData());
    const qsizetype capacity = m_geometry.vertexCount() / vertexCount;
    for (qsizetype marker : changed) {
        if (marker < 0 || marker >= capacity || marker >= qsizetype(markers.size()))
            continue;
        const float fill = markers[size_t(marker)].selected ? 2.0f : 1.0f;
        MarkerVertex *corners = vertices + (marker + 1) * vertexCount - 4;
        for (int corner = 0; corner < 4; ++corner)
            corners[corner].slot = fill;
    }
    markDirty(DirtyGeometry);
}
