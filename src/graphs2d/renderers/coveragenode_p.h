#ifndef COVERAGENODE_P_H
#define COVERAGENODE_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>

#include <QtCore/qpoint.h>
#include <QtGui/qcolor.h>
#include <QtQuick/qsggeometry.h>
#include <QtQuick/qsgmaterial.h>
#include <QtQuick/qsgnode.h>

#include <array>

// Antialiased shapes in one colour for the 2D renderers. A shape is written
// as bands: rows of four vertices across the band, each vertex carrying the
// coverage of the colour there (0 at the outer edges of the fringes, 1 in the
// body). The colour is a uniform of the material, so recolouring a shape
// never touches its vertices.

struct CoverageVertex
{
    float x;
    float y;
    float coverage;
};

// The colour, premultiplied, scaled per fragment by the interpolated coverage.
class Q_PLOTARA_PRIVATE_EXPORT CoverageMaterial : public QSGMaterial
{
public:
    CoverageMaterial();

    QSGMaterialType *type() const override;
    QSGMaterialShader *createShader(QSGRendererInterface::RenderMode renderMode) const override;
    int compare(const QSGMaterial *other) const override;

    QColor color() const { return m_color; }
    // Returns whether the colour changed.
    bool setColor(const QColor &color);

private:
    QColor m_color;
};

// A geometry node drawing indexed triangles of CoverageVertex with its own
// CoverageMaterial; it owns both.
class Q_PLOTARA_PRIVATE_EXPORT CoverageNode : public QSGGeometryNode
{
public:
    CoverageNode();

    void setColor(const QColor &color);
    // Makes room for at least the given numbers of vertices and indices,
    // reusing the buffers while the counts change only a little.
    void reserve(int vertexCount, int indexCount);

    QSGGeometry *coverageGeometry() { return &m_geometry; }

private:
    QSGGeometry m_geometry;
    CoverageMaterial m_material;
};

// Across a band: four offsets along the band's normal and the coverage at
// each, from one edge to the other. The lanes between neighbouring entries
// are the outer fringe, the body and the inner fringe.
struct BandProfile
{
    std::array<float, 4> offsets;
    std::array<float, 4> coverage;

    // A stroke of the given width centred on its line, with fringes of the
    // given width. A stroke thinner than the fringe becomes a fringe-wide
    // stroke of proportionally lower coverage, so it keeps its weight.
    static BandProfile stroke(qreal width, qreal fringe);
    // The filled span between two distances from a common base (the radii
    // of a ring); an inner distance of 0 has no fringe there.
    static BandProfile span(qreal outer, qreal inner, qreal fringe);
    // The profile moved outwards by distance, no offset below minimum.
    BandProfile shifted(qreal distance, qreal minimum) const;
};

// Writes bands into a CoverageNode's geometry in one pass. Count first (the
// static cost functions), reserve the node, then write rows; finish() turns
// unused indices into empty triangles.
class Q_PLOTARA_PRIVATE_EXPORT CoverageWriter
{
public:
    static constexpr int VerticesPerRow = 4;
    static constexpr int IndicesPerStep = 18;
    static constexpr int vertexCost(int rows) { return rows * VerticesPerRow; }
    static constexpr int indexCost(int rows) { return rows > 1 ? (rows - 1) * IndicesPerStep : 0; }

    explicit CoverageWriter(CoverageNode *node);

    // The next row starts a new band instead of joining the previous one.
    void beginBand() { m_joined = false; }
    // A row at base + normal * offset for each offset of the profile.
    void row(QPointF base, QPointF normal, const BandProfile &profile);
    // A straight band from a to b, its ends extended by extension.
    void segment(QPointF a, QPointF b, const BandProfile &profile, qreal extension);
    void finish();

private:
    CoverageVertex *m_vertices;
    quint16 *m_indices;
    int m_vertexCapacity;
    int m_indexCapacity;
    int m_vertexCount = 0;
    int m_indexCount = 0;
    bool m_joined = false;
};

#endif // COVERAGENODE_P_H
