#ifndef AXISGRIDNODE_P_H
#define AXISGRIDNODE_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>

#include <QtCore/qpoint.h>
#include <QtCore/qrect.h>
#include <QtCore/qsize.h>
#include <QtGui/qcolor.h>
#include <QtGui/qvector4d.h>
#include <QtQuick/qsgmaterial.h>
#include <QtQuick/qsgnode.h>

#include <vector>

// What the grid shader draws: the plot-area background with main and sub
// grid lines along both axes, in a rectangle of the given size.
struct GridLook
{
    QSizeF size;
    // The corner fragment coordinates count from: 0 bottom left, 1 top
    // left, 2 top right, 3 bottom right.
    int origo = 0;
    // Main vertical, main horizontal, sub vertical, sub horizontal lines on
    // (1) or off (0).
    QVector4D visibility = QVector4D(1, 1, 1, 1);
    // Pixels between main lines across x and y; sub lines are these times
    // the sub-grid scales apart.
    qreal gridWidth = 100;
    qreal gridHeight = 100;
    QPointF movement;
    QColor subColor = QColor(150, 150, 150);
    QColor color = QColor(Qt::white);
    QColor background = QColor(0, 0, 0, 0);
    qreal subLineWidth = 1;
    qreal lineWidth = 2;
    qreal smoothing = 1;
    qreal verticalSubScale = 0.1;
    qreal horizontalSubScale = 0.1;

    friend bool operator==(const GridLook &a, const GridLook &b);
    friend bool operator!=(const GridLook &a, const GridLook &b) { return !(a == b); }
};

// The grid's rectangle cut into rectangles that do not overlap: bands,
// where a line may colour a pixel, and cells, the rest, where the shader
// gives the background colour and nothing else. The bands of lines across
// x run the whole height; those across y are cut where they cross them.
// With lines so dense that bands would cover most of the rectangle, the
// whole rectangle is one band.
struct GridParts
{
    std::vector<QRectF> bands;
    std::vector<QRectF> cells;

    // inParts false: the whole rectangle as one band.
    Q_PLOTARA_PRIVATE_EXPORT static GridParts of(const GridLook &look, bool inParts = true);
};

// The materials of the two parts: the grid shader over the bands, the
// background colour over the cells, both from the look's uniform values.
class Q_PLOTARA_PRIVATE_EXPORT GridMaterial : public QSGMaterial
{
public:
    enum class Part { Bands, Cells };

    explicit GridMaterial(Part part);

    QSGMaterialType *type() const override;
    QSGMaterialShader *createShader(QSGRendererInterface::RenderMode renderMode) const override;
    int compare(const QSGMaterial *other) const override;

    Part part() const { return m_part; }
    const GridLook &look() const { return m_look; }
    void setLook(const GridLook &look);

private:
    Part m_part;
    GridLook m_look;
};

// The grid of one grid item: a node of bands and one of cells.
class Q_PLOTARA_PRIVATE_EXPORT AxisGridNode : public QSGNode
{
public:
    AxisGridNode();

    // Rewrites what changed: the uniforms for a new look, and the parts
    // when the lines or the rectangle moved.
    void update(const GridLook &look, bool inParts = true);

    // For inspection: the rectangles drawn, as last written.
    const GridParts &parts() const { return m_parts; }

private:
    static void write(QSGGeometryNode *node, const std::vector<QRectF> &rects);

    QSGGeometryNode *m_bands;
    QSGGeometryNode *m_cells;
    GridMaterial *m_bandMaterial;
    GridMaterial *m_cellMaterial;
    GridParts m_parts;
    GridLook m_look;
    bool m_inParts = true;
    bool m_written = false;
};

#endif // AXISGRIDNODE_P_H
