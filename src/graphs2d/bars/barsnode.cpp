#include "barsnode_p.h"

#include <QtCore/qmath.h>

#include <algorithm>
#include <cmath>

namespace {

using Vertex = QSGGeometry::ColoredPoint2D;

// How much of a pixel a side of extent d covers, spread over the edge
// ramp: the ramp of a side thinner than the edge peaks lower so that it
// still carries the side's share of ink.
float coverage(float extent, float edge)
{
    const float d = extent / edge;
    return d >= 1.0f ? 1.0f : 2.0f * d / (d + 1.0f);
}

struct PremultipliedColor
{
    uchar r = 0, g = 0, b = 0, a = 0;
};

PremultipliedColor premultiplied(const QColor &color, float scale)
{
    const QRgb rgb = color.rgba();
    const float alpha = float(qAlpha(rgb)) / 255.0f * scale;
    const auto channel = [alpha](int value) { return uchar(std::lround(float(value) * alpha)); };
    return { channel(qRed(rgb)), channel(qGreen(rgb)), channel(qBlue(rgb)),
             uchar(std::lround(alpha * 255.0f)) };
}

// A bar's rectangle, normalised, as the rings see it.
struct Frame
{
    float left, top, right, bottom;
    float radius;
    // Half the smaller side: no ring is inset further.
    float maxInset;
};

Frame frameOf(const QRectF &rect)
{
    const QRectF r = rect.normalized();
    const float halfWidth = float(r.width()) * 0.5f;
    const float halfHeight = float(r.height()) * 0.5f;
    const float maxInset = std::min(halfWidth, halfHeight);
    return { float(r.left()), float(r.top()), float(r.right()), float(r.bottom()),
             std::min(BarsNode::Radius, maxInset), maxInset };
}

// Writes the ring of points at distance inset inside the bar's edge (a
// negative inset lies outside): a rounded rectangle whose corner radius
// shrinks as the ring moves in.
Vertex *writeRing(Vertex *v, const Frame &f, float inset, PremultipliedColor c,
                  const QList<QPointF> &directions, int pointsPerCorner)
{
    const float radius = std::max(f.radius - inset, 0.0f);
    const float toCentre = std::max(f.radius, inset);
    const float cornerX[4] = { f.left + toCentre, f.right - toCentre, f.right - toCentre,
                               f.left + toCentre };
    const float cornerY[4] = { f.top + toCentre, f.top + toCentre, f.bottom - toCentre,
                               f.bottom - toCentre };
    const QPointF *direction = directions.constData();
    for (int corner = 0; corner < 4; ++corner) {
        for (int k = 0; k < pointsPerCorner; ++k, ++direction, ++v) {
            v->set(cornerX[corner] + float(direction->x()) * radius,
                   cornerY[corner] + float(direction->y()) * radius, c.r, c.g, c.b, c.a);
        }
    }
    return v;
}

} // namespace

QSGGeometry *BarsNode::makeGeometry(int indexType)
{
    auto *g = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0, indexType);
    g->setDrawingMode(QSGGeometry::DrawTriangles);
    return g;
}

BarsNode::Topology BarsNode::topologyFor(const BarRecord &bar)
{
    const Frame f = frameOf(bar.rect);
    Topology topology;
    // Corners smaller than half a pixel are drawn square.
    if (f.radius >= 0.5f)
        topology.segments = qBound(1, qCeil(f.radius * float(M_PI) / 4.0f), 18);
    topology.bordered = bar.borderWidth > 0 && bar.borderColor != bar.color;
    return topology;
}

BarsNode::Topology BarsNode::merged(Topology a, Topology b)
{
    return { std::max(a.segments, b.segments), a.bordered || b.bordered };
}

BarsNode::BarsNode(BarsNode **owner)
    : m_owner(owner)
{
    setFlag(QSGNode::OwnsGeometry);
    setGeometry(makeGeometry(QSGGeometry::UnsignedShortType));
    setMaterial(&m_material);
}

BarsNode::~BarsNode()
{
    if (m_owner)
        *m_owner = nullptr;
}

void BarsNode::update(const QList<BarRecord> &bars, Topology topology, float edge,
                      qsizetype first, qsizetype last)
{
    if (bars.size() != m_barCount || topology != m_topology || edge != m_edge) {
        m_topology = topology;
        m_edge = edge;
        rebuild(bars);
        return;
    }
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
    const int segments = m_topology.segments;
    const int pointsPerCorner = segments + 1;
    m_directions.resize(4 * pointsPerCorner);
    for (int corner = 0; corner < 4; ++corner) {
        for (int k = 0; k < pointsPerCorner; ++k) {
            QPointF &direction = m_directions[corner * pointsPerCorner + k];
            if (segments == 0) {
                // A square corner: the ring's corner point itself.
                direction = QPointF(corner == 0 || corner == 3 ? -1 : 1, corner < 2 ? -1 : 1);
            } else {
                // Corner 0 is the top left; the points run clockwise on screen.
                const qreal angle = M_PI * (1.0 + 0.5 * corner + 0.5 * k / segments);
                direction = QPointF(std::cos(angle), std::sin(angle));
            }
        }
    }

    const qsizetype vertexCount = m_barCount * m_topology.verticesPerBar();
    const qsizetype indexCount = m_barCount * m_topology.indicesPerBar();
    // 16-bit indices while they reach every vertex.
    const bool shortIndices = vertexCount <= 0xffff;
    if (shortIndices != (geometry()->indexType() == QSGGeometry::UnsignedShortType)) {
        // The index type is fixed at construction: the geometry is made anew.
        setGeometry(makeGeometry(shortIndices ? QSGGeometry::UnsignedShortType
                                              : QSGGeometry::UnsignedIntType));
    }
    QSGGeometry *g = geometry();
    g->allocate(int(vertexCount), int(indexCount));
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
    const int points = m_topology.ringPoints();
    const int rings = m_topology.rings();
    const int perBar = m_topology.verticesPerBar();
    for (qsizetype bar = 0; bar < m_barCount; ++bar) {
        const auto base = Index(bar * perBar);
        // Quads between neighbouring rings.
        for (int ring = 0; ring + 1 < rings; ++ring) {
            const auto outer = Index(base + ring * points);
            const auto inner = Index(outer + points);
            for (int p = 0; p < points; ++p) {
                const auto next = Index((p + 1) % points);
                *indices++ = Index(outer + p);
                *indices++ = Index(outer + next);
                *indices++ = Index(inner + p);
                *indices++ = Index(outer + next);
                *indices++ = Index(inner + next);
                *indices++ = Index(inner + p);
            }
        }
        // The fill inside the innermost ring, which is convex.
        const auto fill = Index(base + (rings - 1) * points);
        for (int p = 1; p + 1 < points; ++p) {
            *indices++ = fill;
            *indices++ = Index(fill + p);
            *indices++ = Index(fill + p + 1);
        }
    }
}

void BarsNode::writeBars(const QList<BarRecord> &bars, qsizetype first, qsizetype last)
{
    const int pointsPerCorner = m_topology.segments + 1;
    const float half = m_edge * 0.5f;
    Vertex *v = geometry()->vertexDataAsColoredPoint2D() + first * m_topology.verticesPerBar();
    for (qsizetype i = first; i <= last; ++i) {
        const BarRecord &bar = bars.at(i);
        const Frame f = frameOf(bar.rect);
        const float ink = coverage(f.right - f.left, m_edge) * coverage(f.bottom - f.top, m_edge);
        const PremultipliedColor fill = premultiplied(bar.color, ink);
        // The outermost ring fades to nothing over the edge.
        const PremultipliedColor none;
        const float inside = std::min(half, f.maxInset);
        if (!m_topology.bordered) {
            v = writeRing(v, f, -half, none, m_directions, pointsPerCorner);
            v = writeRing(v, f, inside, fill, m_directions, pointsPerCorner);
            continue;
        }
        // A border of its own colour: the bar's own border colour where it
        // draws one, else its fill all the way out.
        const bool ownBorder = bar.borderWidth > 0 && bar.borderColor != bar.color;
        const PremultipliedColor border = ownBorder ? premultiplied(bar.borderColor, ink) : fill;
        const float width = ownBorder ? bar.borderWidth : 0.0f;
        const float borderInner = std::clamp(width - half, inside, f.maxInset);
        const float fillOuter = std::clamp(width + half, borderInner, f.maxInset);
        v = writeRing(v, f, -half, none, m_directions, pointsPerCorner);
        v = writeRing(v, f, inside, border, m_directions, pointsPerCorner);
        v = writeRing(v, f, borderInner, border, m_directions, pointsPerCorner);
        v = writeRing(v, f, fillOuter, fill, m_directions, pointsPerCorner);
    }
}
