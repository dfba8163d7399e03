#ifndef AXISGRID_P_H
#define AXISGRID_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <axisgridnode_p.h>
#include <plotaraglobal.h>

#include <QtCore/qpoint.h>
#include <QtGui/qcolor.h>
#include <QtGui/qvector4d.h>
#include <QtQuick/qquickitem.h>

// The plot-area background with its grid and sub-grid lines. One fragment
// shader gives every pixel its colour from a handful of uniforms, whatever
// the number of lines; it runs only over the bands along the lines, and
// the background between them takes the colour it would give there.
class Q_PLOTARA_PRIVATE_EXPORT AxisGrid : public QQuickItem
{
    Q_OBJECT

public:
    explicit AxisGrid(QQuickItem *parent = nullptr);
    ~AxisGrid() override;

    int origo() const { return m_look.origo; }
    void setOrigo(int origo);
    QVector4D gridVisibility() const { return m_look.visibility; }
    void setGridVisibility(QVector4D visibility);
    qreal gridWidth() const { return m_look.gridWidth; }
    void setGridWidth(qreal width);
    qreal gridHeight() const { return m_look.gridHeight; }
    void setGridHeight(qreal height);
    QPointF gridMovement() const { return m_look.movement; }
    void setGridMovement(QPointF movement);
    QColor subGridColor() const { return m_look.subColor; }
    void setSubGridColor(const QColor &color);
    QColor gridColor() const { return m_look.color; }
    void setGridColor(const QColor &color);
    QColor plotAreaBackgroundColor() const { return m_look.background; }
    void setPlotAreaBackgroundColor(const QColor &color);
    qreal subGridLineWidth() const { return m_look.subLineWidth; }
    void setSubGridLineWidth(qreal width);
    qreal gridLineWidth() const { return m_look.lineWidth; }
    void setGridLineWidth(qreal width);
    qreal smoothing() const { return m_look.smoothing; }
    void setSmoothing(qreal smoothing);
    qreal verticalSubGridScale() const { return m_look.verticalSubScale; }
    void setVerticalSubGridScale(qreal scale);
    qreal horizontalSubGridScale() const { return m_look.horizontalSubScale; }
    void setHorizontalSubGridScale(qreal scale);

    // What the paint step last drew: the bands and the cells.
    GridParts drawnParts() const;
    // Whether the shader runs over the bands only (the default) or over the
    // whole rectangle; both draw the same pixels.
    void setDrawsInParts(bool inParts);

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    // Stores a changed value and schedules a redraw; floating-point values
    // compare fuzzily.
    template <typename T, typename U>
    void assign(T &field, const U &value);

    GridLook m_look;
    GridParts m_drawnParts;
    bool m_drawsInParts = true;
};

#endif // AXISGRID_P_H
