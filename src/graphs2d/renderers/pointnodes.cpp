#include "pointnodes_p.h"

#include <QtGui/qmatrix4x4.h>
#include <QtGui/private/qrhi_p.h>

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

// A corner of a marker: its pixel, its place within the marker (in pixels
// from the marker's top left) and whether the marker's point is selected.
struct MarkerVertex
{
    float x;
    float y;
    float u;
    float v;
    float selected;
};

constexpr int VerticesPerMarker = 4;
constexpr int IndicesPerMarker = 6;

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
        // The uniform block (std140): matrix, three colours, opacity, border
        // width, marker size and which way item rows run in the raster.
        QByteArray *buffer = state.uniformData();
        Q_ASSERT(buffer->size() >= 128);
        char *data = buffer->data();
        bool changed = false;
        if (state.isMatrixDirty()) {
            const QMatrix4x4 matrix = state.combinedMatrix();
            std::memcpy(data, matrix.constData(), 64);
            // A pixel centre on an edge belongs to the triangle whose edge is
            // at the top or left in raster order, as the rasterizer decides
            // for a Rectangle's border and fill. Rows of the raster run with
            // item rows unless the matrix or the framebuffer turns them over.
            QRhi *rhi = state.rhi();
            const bool ndcAlongRaster = !rhi || rhi->isYUpInNDC() == rhi->isYUpInFramebuffer();
            const bool itemAlongNdc = matrix(1, 1) > 0;
            const float rowsAlongRaster = ndcAlongRaster == itemAlongNdc ? 1.0f : 0.0f;
            std::memcpy(data + 124, &rowsAlongRaster, sizeof(float));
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
            const float values[3] = { state.opacity(), style.borderWidth, style.size };
            std::memcpy(data + 112, values, sizeof(values));
            changed = true;
        }
        return changed;
    }
};

} // namespace

MarkerMaterial::MarkerMaterial() = default;

bool MarkerMaterial::isOpaque() const
{
    return style.fill.alpha() == 255 && style.selectedFill.alpha() == 255
            && (style.border.alpha() == 255 || style.borderWidth == 0);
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
        QSGGeometry::Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType,
                                                        QSGGeometry::TexCoordAttribute),
        QSGGeometry::Attribute::createWithAttributeType(2, 1, QSGGeometry::FloatType,
                                                        QSGGeometry::UnknownAttribute),
    };
    static const QSGGeometry::AttributeSet set = { 3, int(sizeof(MarkerVertex)), attributes };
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
    m_material.setFlag(QSGMaterial::Blending, !m_material.isOpaque());
    markDirty(DirtyMaterial);
}

qsizetype MarkerNode::slotOf(qsizetype marker, qsizetype count) const
{
    // Where they overlap, the opaque pass keeps what a node drew first, the
    // blended one what it drew last: opaque markers go in reverse order.
    return m_material.isOpaque() ? count - 1 - marker : marker;
}

void MarkerNode::setMarkers(const std::vector<MarkerInstance> &markers)
{
    const float size = m_material.style.size;
    const auto count = qsizetype(markers.size());
    GrowingGeometry::reserve(&m_geometry, count * VerticesPerMarker, count * IndicesPerMarker);
    auto *vertices = static_cast<MarkerVertex *>(m_geometry.vertexData());
    quint32 *index = m_geometry.indexDataAsUInt();
    for (quint32 first = 0; first < quint32(count) * VerticesPerMarker; first += VerticesPerMarker) {
        for (quint32 corner : { 0u, 1u, 2u, 1u, 3u, 2u })
            *index++ = first + corner;
    }
    for (qsizetype i = 0; i < count; ++i) {
        const MarkerInstance &marker = markers[size_t(i)];
        MarkerVertex *vertex = vertices + slotOf(i, count) * VerticesPerMarker;
        const float left = marker.x;
        const float top = marker.y;
        const float right = left + size;
        const float bottom = top + size;
        const float selected = marker.selected ? 1.0f : 0.0f;
        *vertex++ = { left, top, 0, 0, selected };
        *vertex++ = { right, top, size, 0, selected };
        *vertex++ = { left, bottom, 0, size, selected };
        *vertex++ = { right, bottom, size, size, selected };
    }
    // What the storage holds beyond the markers draws nothing.
    std::fill(index, m_geometry.indexDataAsUInt() + m_geometry.indexCount(), 0u);
    markDirty(DirtyGeometry);
}

void MarkerNode::setSelected(const std::vector<MarkerInstance> &markers,
                             const std::vector<qsizetype> &changed)
{
    auto *vertices = static_cast<MarkerVertex *>(m_geometry.vertexData());
    const auto count = qsizetype(markers.size());
    const qsizetype capacity = m_geometry.vertexCount() / VerticesPerMarker;
    for (qsizetype marker : changed) {
        if (marker < 0 || marker >= count || count > capacity)
            continue;
        const float selected = markers[size_t(marker)].selected ? 1.0f : 0.0f;
        MarkerVertex *corners = vertices + slotOf(marker, count) * VerticesPerMarker;
        for (int corner = 0; corner < VerticesPerMarker; ++corner)
            corners[corner].selected = selected;
    }
    markDirty(DirtyGeometry);
}
