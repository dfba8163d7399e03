#include "pointnodes_p.h"

#include <markerocclusion_p.h>
#include <parallelchunks_p.h>

#include <QtGui/qmatrix4x4.h>
#include <QtGui/private/qrhi_p.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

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

namespace {

// Where a node is drawn: its transform to the renderer's root, its inherited
// opacity, and how many roots lie on the way (another root than the window's
// is a layer or an effect source that renders the node into a texture).
struct NodePlacement
{
    QMatrix4x4 transform;
    qreal opacity = 1;
    int roots = 0;

    explicit NodePlacement(const QSGNode *node)
    {
        for (node = node->parent(); node; node = node->parent()) {
            switch (node->type()) {
            case QSGNode::TransformNodeType:
                transform = static_cast<const QSGTransformNode *>(node)->matrix() * transform;
                break;
            case QSGNode::OpacityNodeType:
                opacity *= static_cast<const QSGOpacityNode *>(node)->opacity();
                break;
            case QSGNode::RootNodeType:
                ++roots;
                break;
            default:
                break;
            }
        }
    }

    // Device pixels per item unit, when the node lies on whole device pixels
    // at a whole scale of at most 8 without rotation; 0 otherwise.
    int wholeScale(qreal devicePixelRatio) const
    {
        const auto whole = [](double value) { return std::abs(value - std::round(value)) < 1e-3; };
        const double scale = double(transform(0, 0)) * devicePixelRatio;
        const bool aligned = transform(0, 1) == 0 && transform(1, 0) == 0
                && transform(3, 0) == 0 && transform(3, 1) == 0 && transform(3, 3) == 1
                && transform(0, 0) == transform(1, 1) && scale >= 1 && scale <= 8
                && whole(scale) && whole(double(transform(0, 3)) * devicePixelRatio)
                && whole(double(transform(1, 3)) * devicePixelRatio);
        return aligned ? int(std::round(scale)) : 0;
    }
};

} // namespace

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
    setFlag(UsePreprocess);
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
    // With room to spare: paths grow and shrink a little from frame to frame.
    if (path.size() > m_path.capacity())
        m_path.reserve(path.size() + path.size() / 2);
    m_path.assign(path.begin(), path.end());
    m_style = style;
    m_stale = true;
    markDirty(DirtyGeometry);
    // The render step that follows measures a dense path's stroke on the
    // chunk workers: they stay awake until then.
    if (m_byColumn != ByColumn::Never && m_columnsPaused == 0
        && qsizetype(path.size()) > m_written.raster.clip.width()
        && ColumnStroke::measuresInParallel(path.size())) {
        Plotara::ParallelChunks::standBy(StandBy);
    }
}

void LineNode::setStrokesByColumn(ByColumn when)
{
    m_byColumn = when;
}

void LineNode::setDevicePixelRatio(qreal ratio)
{
    m_devicePixelRatio = ratio;
}

LineNode::Written LineNode::writingNow() const
{
    Written how;
    const auto *clip = parent() && parent()->type() == ClipNodeType
            ? static_cast<const QSGClipNode *>(parent())
            : nullptr;
    if (m_byColumn == ByColumn::Never || !clip || !clip->isRectangular()
        || m_material.color().alpha() != 255) {
        return how;
    }
    const NodePlacement placement(this);
    const int scale = placement.wholeScale(m_devicePixelRatio);
    if (scale == 0 || placement.roots > 1 || placement.opacity <= 0.999)
        return how;
    how.raster.scale = scale;
    how.raster.dx = std::round(double(placement.transform(0, 3)) * m_devicePixelRatio);
    how.raster.dy = std::round(double(placement.transform(1, 3)) * m_devicePixelRatio);
    // Whatever the clip's rounding to pixels, nothing is drawn further out.
    // A clip of no size, or of more pixels than a window has (or not a
    // number), is left to the triangles.
    const QRectF area = clip->clipRect();
    const double left = std::floor(area.left() * scale + how.raster.dx) - 2;
    const double top = std::floor(area.top() * scale + how.raster.dy) - 2;
    const double right = std::ceil(area.right() * scale + how.raster.dx) + 2;
    const double bottom = std::ceil(area.bottom() * scale + how.raster.dy) + 2;
    constexpr double Limit = 1 << 16;
    const auto within = [](double value) { return value > -Limit && value < Limit; };
    if (!within(left) || !within(top) || !within(right) || !within(bottom) || !(left < right)
        || !(top < bottom)) {
        return how;
    }
    how.byColumn = true;
    how.raster.clip = QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
    // A short path has fewer triangles than the columns it crosses; a path
    // whose last strokes by columns kept most triangles waits a while.
    if (m_byColumn == ByColumn::DensePaths
        && (qsizetype(m_path.size()) <= how.raster.clip.width()
            || (m_columnsPaused > 0 && (m_stale || !m_written.byColumn)))) {
        how.byColumn = false;
    }
    return how;
}

void LineNode::preprocess()
{
    const Written how = writingNow();
    if (m_stale || !(how == m_written))
        write(how);
}

void LineNode::write(const Written &how)
{
    if (m_stale && m_columnsPaused > 0)
        --m_columnsPaused;
    m_written = how;
    m_stale = false;
    if (how.byColumn) {
        m_columns.write(m_path, m_style, how.raster, m_vertices);
        const auto count = qsizetype(m_vertices.size());
        // Where the rasterizer must decide most pixels (points at the
        // columns' edges), rectangles save no time: the next paths are
        // written as triangles, without measuring them first.
        if (2 * (2 * m_columns.rectangleCount() + m_columns.keptTriangleCount())
            > 3 * qsizetype(m_path.size())) {
            m_columnsPaused = ColumnsPause;
        }
        GrowingGeometry::reserve(&m_geometry, count);
        QSGGeometry::Point2D *vertices = m_geometry.vertexDataAsPoint2D();
        std::copy(m_vertices.begin(), m_vertices.end(), vertices);
        std::fill(vertices + count, vertices + m_geometry.vertexCount(), QSGGeometry::Point2D{ 0, 0 });
    } else {
        const qsizetype count = LineStroke::vertexCount(m_path, m_style);
        GrowingGeometry::reserve(&m_geometry, count);
        QSGGeometry::Point2D *vertices = m_geometry.vertexDataAsPoint2D();
        const qsizetype written = LineStroke::write(m_path, m_style, vertices);
        Q_ASSERT(written == count);
        std::fill(vertices + written, vertices + m_geometry.vertexCount(),
                  QSGGeometry::Point2D{ 0, 0 });
    }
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
        // width, marker size, which way item rows run in the raster and the
        // shape.
        QByteArray *buffer = state.uniformData();
        Q_ASSERT(buffer->size() >= 132);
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
            const float shape = float(style.shape);
            std::memcpy(data + 128, &shape, sizeof(float));
            changed = true;
        }
        return changed;
    }
};

} // namespace

MarkerMaterial::MarkerMaterial()
{
    // Drawn on its own, as its 32-bit indices kept it before 16-bit ones
    // sufficed: merging would copy every vertex into a shared buffer each
    // frame (and the shader places the markers' edges by the item's own
    // matrix).
    setFlag(RequiresFullMatrix);
}

bool MarkerMaterial::isOpaque() const
{
    // Only squares cover whole pixels; smoothed outlines blend.
    return style.shape == MarkerShapeKind::Square && style.fill.alpha() == 255 && style.selectedFill.alpha() == 255
            && (style.border.alpha() == 255 || style.borderWidth == 0);
}

bool MarkerMaterial::coversOpaquely() const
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
    if (a.shape != b.shape)
        return a.shape < b.shape ? -1 : 1;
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
    : m_shortGeometry(attributes(), 0, 0, QSGGeometry::UnsignedShortType),
      m_longGeometry(attributes(), 0, 0, QSGGeometry::UnsignedIntType)
{
    m_shortGeometry.setDrawingMode(QSGGeometry::DrawTriangles);
    m_longGeometry.setDrawingMode(QSGGeometry::DrawTriangles);
    setGeometry(&m_shortGeometry);
    setMaterial(&m_material);
    setFlag(UsePreprocess);
}

void MarkerNode::setStyle(const MarkerStyle &style)
{
    if (m_material.style == style)
        return;
    // Colours live in the material; only what decides which markers hide
    // others (opacity, size, border) rewrites the geometry.
    const bool wasOpaque = m_material.isOpaque();
    const bool wasCovering = m_material.coversOpaquely();
    const bool reshaped = m_material.style.size != style.size
            || m_material.style.borderWidth != style.borderWidth
            || m_material.style.shape != style.shape;
    m_material.style = style;
    m_material.setFlag(QSGMaterial::Blending, !m_material.isOpaque());
    markDirty(DirtyMaterial);
    if (reshaped || wasOpaque != m_material.isOpaque()
        || wasCovering != m_material.coversOpaquely())
        m_stale = true;
}

void MarkerNode::setMarkers(const std::vector<MarkerInstance> &markers)
{
    m_markers = markers;
    // Written now for how the node is drawn as far as the tree tells yet;
    // the render step rewrites it if that changes.
    write(layoutNow());
}

void MarkerNode::setSelected(const std::vector<MarkerInstance> &markers,
                             const std::vector<qsizetype> &changed)
{
    const auto count = qsizetype(m_markers.size());
    if (qsizetype(markers.size()) != count)
        return setMarkers(markers);
    for (qsizetype marker : changed) {
        if (marker < 0 || marker >= count)
            continue;
        m_markers[size_t(marker)].selected = markers[size_t(marker)].selected;
        if (!m_stale)
            writeSelection(marker);
    }
    markDirty(DirtyGeometry);
}

void MarkerNode::setDevicePixelRatio(qreal ratio)
{
    m_devicePixelRatio = ratio;
}

void MarkerNode::setLeavesOutHidden(bool leavesOut)
{
    if (m_leavesOutHidden == leavesOut)
        return;
    m_leavesOutHidden = leavesOut;
    m_stale = true;
}

void MarkerNode::preprocess()
{
    const Layout layout = layoutNow();
    if (m_stale || layout != m_layout)
        write(layout);
}

MarkerNode::Layout MarkerNode::layoutNow() const
{
    const NodePlacement placement(this);
    Layout layout;
    // As the renderer decides whether the node is drawn opaque.
    layout.reversed = m_material.isOpaque() && placement.opacity > 0.999;
    if (!m_material.coversOpaquely() || !(placement.opacity > 0.999) || !m_leavesOutHidden
        || placement.roots > 1) {
        return layout;
    }
    layout.occlusionScale = placement.wholeScale(m_devicePixelRatio);
    return layout;
}

void MarkerNode::write(Layout layout)
{
    m_layout = layout;
    m_stale = false;
    const float size = m_material.style.size;
    const float pad = m_material.style.padding();
    const auto count = qsizetype(m_markers.size());
    qsizetype shown = count;
    if (layout.occlusionScale > 0 && m_material.style.shape == MarkerShapeKind::Square) {
        shown = MarkerOcclusion::findVisible(m_markers, size, layout.occlusionScale, m_visible);
    } else if (layout.occlusionScale > 0) {
        shown = MarkerOcclusion::findVisibleShapes(m_markers, size, pad,
                                                   int(m_material.style.shape),
                                                   layout.occlusionScale, m_visible);
    } else {
        m_visible.assign(m_markers.size(), 1);
    }
    // A marker at a position that is not finite (outside the plot area, or
    // a value that the mapping cannot place) draws nothing.
    for (size_t i = 0; i < m_markers.size(); ++i) {
        const MarkerInstance &marker = m_markers[i];
        if (m_visible[i] && !(std::isfinite(marker.x) && std::isfinite(marker.y))) {
            m_visible[i] = 0;
            --shown;
        }
    }

    // Slots in drawing order: reversed, the last marker comes first.
    m_slots.assign(m_markers.size(), -1);
    qint32 slot = 0;
    for (qsizetype k = 0; k < count; ++k) {
        const qsizetype i = layout.reversed ? count - 1 - k : k;
        if (m_visible[size_t(i)])
            m_slots[size_t(i)] = slot++;
    }
    m_drawnCount = shown;
    m_writtenCount += quint64(shown);

    QSGGeometry *g = shown * VerticesPerMarker <= 0x10000 ? &m_shortGeometry : &m_longGeometry;
    if (g != geometry()) {
        // The index type is fixed at construction: the other geometry takes
        // over, and this one lets its storage go.
        geometry()->allocate(0, 0);
        setGeometry(g);
    }
    GrowingGeometry::reserve(g, shown * VerticesPerMarker, shown * IndicesPerMarker);
    const auto writeIndices = [shown, g](auto *index) {
        using Index = std::remove_pointer_t<decltype(index)>;
        auto *const end = index + g->indexCount();
        for (quint32 first = 0; first < quint32(shown) * VerticesPerMarker;
             first += VerticesPerMarker) {
            for (quint32 corner : { 0u, 1u, 2u, 1u, 3u, 2u })
                *index++ = Index(first + corner);
        }
        // What the storage holds beyond the markers draws nothing.
        std::fill(index, end, Index(0));
    };
    if (g == &m_shortGeometry)
        writeIndices(g->indexDataAsUShort());
    else
        writeIndices(g->indexDataAsUInt());
    auto *vertices = static_cast<MarkerVertex *>(g->vertexData());
    for (qsizetype i = 0; i < count; ++i) {
        const qint32 at = m_slots[size_t(i)];
        if (at < 0)
            continue;
        const MarkerInstance &marker = m_markers[size_t(i)];
        MarkerVertex *vertex = vertices + qsizetype(at) * VerticesPerMarker;
        const float left = marker.x - pad;
        const float top = marker.y - pad;
        const float right = marker.x + size + pad;
        const float bottom = marker.y + size + pad;
        const float selected = marker.selected ? 1.0f : 0.0f;
        *vertex++ = { left, top, -pad, -pad, selected };
        *vertex++ = { right, top, size + pad, -pad, selected };
        *vertex++ = { left, bottom, -pad, size + pad, selected };
        *vertex++ = { right, bottom, size + pad, size + pad, selected };
    }
    // The storage beyond them too: allocated storage is not cleared, and the
    // scene graph reads every vertex (for bounds) whether indexed or not.
    std::fill(vertices + shown * VerticesPerMarker, vertices + g->vertexCount(),
              MarkerVertex{ 0, 0, 0, 0, 0 });
    markDirty(DirtyGeometry);
}

void MarkerNode::writeSelection(qsizetype marker)
{
    const qint32 slot = m_slots.at(size_t(marker));
    if (slot < 0)
        return;
    ++m_writtenCount;
    const float selected = m_markers[size_t(marker)].selected ? 1.0f : 0.0f;
    MarkerVertex *corners =
            static_cast<MarkerVertex *>(geometry()->vertexData()) + qsizetype(slot) * VerticesPerMarker;
    for (int corner = 0; corner < VerticesPerMarker; ++corner)
        corners[corner].selected = selected;
}
