#ifndef AXISRENDERER_P_H
#define AXISRENDERER_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>
#include <plotmapping_p.h>

#include <QtCore/qlist.h>
#include <QtCore/qpointer.h>
#include <QtCore/qrect.h>
#include <QtQml/qqml.h>
#include <QtQuick/qquickitem.h>

#include <array>
#include <vector>

class AxisGrid;
class AxisShaderItem;
class AxisLine;
class AxisMinorLines;
class AxisTicker;
class QAbstractAxis;
class QBarCategoryAxis;
class QDateTimeAxis;
class QLogValueAxis;
class QGraphsTheme;
class QGraphsView;
class QQmlComponent;
class QQuickText;
class QValueAxis;

// Draws everything of a GraphsView that belongs to the axes: the plot-area
// background with its grid, the ticks, the axis lines, the labels and the
// titles, and shadow copies of grid, ticks and lines. It owns the two grid
// items, eight shader items and the label items and lays them out at every
// polish of the view; grid lines and ticks cost a handful of uniforms
// whatever their number.
//
// Axes are placed by side: the vertical axis runs along the left edge of
// the plot area, the horizontal axis along its bottom edge.
class Q_PLOTARA_PRIVATE_EXPORT AxisRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    // Space left of the plot area for the vertical axis, space below it for
    // the horizontal axis, and the length of a tick across its axis.
    static constexpr qreal AxisBandWidth = 60;
    static constexpr qreal AxisBandHeight = 40;
    static constexpr qreal TickLength = 15;

    enum class Side { Vertical, Horizontal };

    // The numbers of a side's axis as the last layout saw them.
    using AxisValues = PlotAxisValues;

    explicit AxisRenderer(QQuickItem *parent = nullptr);
    ~AxisRenderer() override;

    QGraphsView *graph() const;

    // The view's polish step: creates the shader items on first use, then
    // lays everything out.
    void polishAxes();
    // Completes the shader items, which were made outside QML; once, as soon
    // as the renderer is in a window.
    void completeShaderItems();
    bool shaderItemsCompleted() const { return m_shaderItemsCompleted; }

    AxisValues axisValues(Side side) const;
    QAbstractAxis *axis(Side side) const;
    // Pixels between neighbouring ticks of a side; 0 while the side draws
    // no ticks.
    qreal tickSpacing(Side side) const;
    // The label items of a side, visible or pooled for later use.
    QList<QQuickItem *> labelItems(Side side) const;
    QQuickText *titleItem(Side side) const;

    AxisGrid *grid() const { return m_grid; }
    AxisGrid *shadowGrid() const { return m_shadowGrid; }
    AxisTicker *ticker(Side side) const;
    AxisTicker *shadowTicker(Side side) const;
    AxisLine *line(Side side) const;
    AxisLine *shadowLine(Side side) const;
    // The minor ticks and sub-grid lines of logarithmic axes; null until an
    // axis has them.
    AxisMinorLines *minorLines() const { return m_minorLines; }

    // The tick step for a range: about ten steps of a one-digit size.
    static qreal autoTickInterval(qreal range);

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    // What one side keeps from layout to layout.
    struct SideState
    {
        QPointer<QAbstractAxis> axis;
        AxisValues values;
        qreal interval = 1;
        qreal spacing = 0;
        qreal displacement = 0;
        // The first tick's value; for a date-time axis the number of
        // intervals, clamped to [1, 100].
        qreal firstTick = 0;
        qreal subGridScale = 0.5;
        bool gridVisible = true;
        bool subGridVisible = false;
        // Where a logarithmic axis has minor ticks, as the plot maps them,
        // and whether its sub-grid shows them across the plot.
        std::vector<qreal> minorTicks;
        bool minorGridVisible = false;
        QRectF labelBand;
        QList<QQuickItem *> labels;
        QQuickText *title = nullptr;
        AxisTicker *ticker = nullptr;
        AxisTicker *shadowTicker = nullptr;
        AxisLine *line = nullptr;
        AxisLine *shadowLine = nullptr;
    };

    SideState &state(Side side) { return m_sides[size_t(side)]; }
    const SideState &state(Side side) const { return m_sides[size_t(side)]; }

    void createShaderItems();
    // The shader items in the order in which they are made and completed.
    std::array<AxisShaderItem *, 8> shaderItems() const;
    void layoutAxes(QGraphsTheme *theme);
    void layoutSide(Side side, QGraphsTheme *theme);
    void layoutValueAxis(Side side, QValueAxis *axis, qreal extent, QGraphsTheme *theme);
    void layoutCategoryAxis(Side side, QBarCategoryAxis *axis, qreal extent, QGraphsTheme *theme);
    void layoutDateTimeAxis(Side side, QDateTimeAxis *axis, qreal extent, QGraphsTheme *theme);
    void layoutLogAxis(Side side, QLogValueAxis *axis, qreal extent, QGraphsTheme *theme);
    void updateMinorLines(QGraphsTheme *theme);
    void placeLabel(Side side, qsizetype index, qreal position, const QString &text,
                    QGraphsTheme *theme);
    void hideLabelsFrom(Side side, qsizetype first);
    void ensureLabelItems(Side side, qsizetype count);
    // A height below 0 fits the text's.
    void setLabelText(QQuickItem *item, const QString &text, Side side, int horizontalAlignment,
                      int verticalAlignment, QGraphsTheme *theme, qreal height = -1);
    void updateTickersAndLines(QGraphsTheme *theme);
    void updateShadowTickersAndLines();
    void updateGrids(QGraphsTheme *theme);
    void updateTitles(QGraphsTheme *theme);

    std::array<SideState, 2> m_sides;
    AxisGrid *m_grid = nullptr;
    AxisGrid *m_shadowGrid = nullptr;
    AxisMinorLines *m_minorLines = nullptr;
    bool m_shaderItemsCompleted = false;
    bool m_wasVertical = false;
};

#endif // AXISRENDERER_P_H
