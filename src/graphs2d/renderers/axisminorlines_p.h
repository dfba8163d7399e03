#ifndef AXISMINORLINES_P_H
#define AXISMINORLINES_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>

#include <QtCore/qrect.h>
#include <QtGui/qcolor.h>
#include <QtQuick/qquickitem.h>

#include <array>
#include <vector>

// The lines the grid and tick shaders cannot draw: those at uneven steps,
// the minor ticks and sub-grid lines of a logarithmic axis. Each group is
// a set of rectangles in one colour, drawn in one geometry node.
class Q_PLOTARA_PRIVATE_EXPORT AxisMinorLines : public QQuickItem
{
    Q_OBJECT

public:
    // Sub-grid lines across the plot area, then the minor ticks of the
    // vertical and of the horizontal axis.
    enum class Group { Grid, VerticalTicks, HorizontalTicks };
    static constexpr size_t GroupCount = 3;

    explicit AxisMinorLines(QQuickItem *parent = nullptr);
    ~AxisMinorLines() override;

    // Redraws a group when its rectangles or colour changed.
    void setLines(Group group, std::vector<QRectF> rects, const QColor &color);
    const std::vector<QRectF> &lines(Group group) const { return m_groups[size_t(group)].rects; }
    QColor color(Group group) const { return m_groups[size_t(group)].color; }

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    struct Lines
    {
        std::vector<QRectF> rects;
        QColor color;
        bool dirty = true;
    };
    std::array<Lines, GroupCount> m_groups;
};

#endif // AXISMINORLINES_P_H
