/*
 * Turns laid-out bars into one indexed triangle geometry, four vertices and six indices per bar. A
 * changed bar count or edge width rebuilds everything; otherwise only the vertices of the given
 * range are rewritten, since the indices depend on the count alone. Both paths end by marking the
 * geometry dirty, without which the renderer would keep drawing the old data.
 */
#include "barsnode_p.h"

#include <algorithm>
#include <cmath>

namespace {

using Vertex = BarsMaterial::Vertex;

void premultiply(uchar *out, const QColor &color)
{
    const QRgb rgb = color.rgba();
    const int alpha = qAlpha(rgb);
    // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 101, where plain division
    // would give 100.
    out[0] = uchar((qRed(rgb) * alpha + 127) / 255);
    out[1] = uchar((qGreen(rgb) * alpha + 127) / 255);
    out[2] = uchar((qBlue(rgb) * alpha + 127) / 255);
    out[3] = uchar(alpha);
}

} // namespace

QSGGeometry *BarsNode::makeGeometry(int indexType)
{
    auto *g = new QSGGeometry(BarsMaterial::attributes(), 0, 0, indexType);
    g->setDrawingMode(QSGGeometry::DrawTriangles);
    return g;
}

BarsNode::BarsNode()
{
    // With this flag the node deletes its geometry, also when setGeometry() replaces it in
    // rebuild(). The material is a member and so must not be owned the same way.
    setFlag(QSGNode::OwnsGeometry);
    setGeometry(makeGeometry(QSGGeometry::UnsignedShortType));
    setMaterial(&m_material);
}

void BarsNode::update(const QList<BarRecord> &bars, float edge, qsizetype first, qsizetype last)
{
    if (bars.size() != m_barCount || edge != m_edge) {
        m_edge = edge;
        rebuild(bars);
        return;
    }
    // The range is inclusive and may reach past either end; one that is empty after clamping
    // leaves the node untouched.
    first = std::max(first, qsizetype(0));
    last = std::min(last, m_barCount - 1);
    if (first > last)
        return;
    writeBars(bars, first, last);
    markDirty(QSGNode::DirtyGeometry);
}

void BarsNode::rebuild(const QList<BarRecord> &bars)
{
    m_barCount = bars.size();
    const qsizetype vertexCount = m_barCount * 4;
    // 16-bit indices while they reach every vertex.
    const bool shortIndices = vertexCount <= 0x10000;
    // The limit of 65536 vertices is 16384 bars, whose last index is 65535; one more bar needs
    // 32-bit indices.
    if (shortIndices != (geometry()->indexType() == QSGGeometry::UnsignedShortType)) {
        // The index type is fixed at construction: the geometry is made anew.
        setGeometry(makeGeometry(shortIndices ? QSGGeometry::UnsignedShortType
                                              : QSGGeometry::UnsignedIntType));
    }
    QSGGeometry *g = geometry();
    // Allocating discards the previous contents, so all indices and vertices have to be written
    // again.
    g->allocate(int(vertexCount), int(m_barCount * 6));
    if (shortIndices)
        writeIndices(g->indexDataAsUShort());
    else
        writeIndices(g->indexDataAsUInt());
    if (m_barCount > 0)
        writeBars(bars, 0, m_barCount - 1);
    markDirty(QSGNode::DirtyGeometry);
}

template <typename Index>
void BarsNode::writeIndices(Index *indices) const
{
    for (qsizetype bar = 0; bar < m_barCount; ++bar) {
        // Bar 2 starts at vertex 8 and gets 8, 9, 10 and 10, 9, 11: two triangles sharing the
        // diagonal from top right to bottom left.
        const auto base = Index(bar * 4);
        *indices++ = base;
        *indices++ = Index(base + 1);
        *indices++ = Index(base + 2);
        *indices++ = Index(base + 2);
        *indices++ = Index(base + 1);
        *indices++ = Index(base + 3);
    }
}

void BarsNode::writeBars(const QList<BarRecord> &bars, qsizetype first, qsizetype last)
{
    auto *v = static_cast<Vertex *>(geometry()->vertexData()) + first * 4;
    for (qsizetype i = first; i <= last; ++i, v += 4) {
        const BarRecord &bar = bars.at(i);
        // Bars below the axis minimum have a negative length, which would otherwise give negative
        // half sizes and radius.
        const QRectF r = bar.rect.normalized();
        const float halfWidth = float(r.width()) * 0.5f;
        const float halfHeight = float(r.height()) * 0.5f;
        const float centreX = float(r.x()) + halfWidth;
        const float centreY = float(r.y()) + halfHeight;
        // Corners smaller than the edge are drawn square.
        float radius = std::min({ Radius, halfWidth, halfHeight });
        // With an edge of 1, a bar 0.8 wide has a radius of at most 0.4 and so gets square
        // corners.
        if (radius < m_edge * 0.5f)
            radius = 0;
        // A border of the fill's own colour is part of the fill.
        const float borderWidth =
                bar.borderWidth > 0 && bar.borderColor != bar.color ? bar.borderWidth : 0.0f;
        // The quad reaches half a pixel beyond the bar: no pixel whose centre
        // lies further out touches it.
        const float outX = halfWidth + m_edge * 0.5f;
        const float outY = halfHeight + m_edge * 0.5f;
        Vertex corner;
        corner.halfWidth = halfWidth;
        corner.halfHeight = halfHeight;
        corner.radius = radius;
        corner.borderWidth = borderWidth;
        premultiply(corner.fill, bar.color);
        premultiply(corner.border, bar.borderColor);
        for (int k = 0; k < 4; ++k) {
            // Bit 0 of k selects right over left, bit 1 bottom over top, the corner order
            // writeIndices() relies on. For a bar 20 wide and an edge of 1, localX is -10.5 or
            // 10.5 while halfWidth stays 10.
            const float dx = (k & 1) ? outX : -outX;
            const float dy = (k & 2) ? outY : -outY;
            corner.x = centreX + dx;
            corner.y = centreY + dy;
            corner.localX = dx;
            corner.localY = dy;
            v[k] = corner;
        }
    }
}
