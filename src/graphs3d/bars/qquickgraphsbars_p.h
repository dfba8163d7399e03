#ifndef QQUICKGRAPHSBARS_P_H
#define QQUICKGRAPHSBARS_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qquickgraphsbars.h>
#include <qquickgraphsitem_p.h>
#include <barinstancing_p.h>

#include <QtCore/qhash.h>
#include <QtCore/qpointer.h>
#include <QtGui/qvector3d.h>

class QQuick3DModel;
class QQuick3DNode;
class QQuick3DTexture;
class QQuickGraphsTextureData;

// What changed on a bars graph since its last synchronisation, besides the
// changes of the graph core.
enum class QQuickGraphsBarsChange : quint32 {
    MultiSeriesUniform = 1u << 0,
    BarSpecs = 1u << 1,
    SelectedBar = 1u << 2,
    FloorLevel = 1u << 3,
    SeriesMargin = 1u << 4,
};
Q_DECLARE_FLAGS(QQuickGraphsBarsChanges, QQuickGraphsBarsChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(QQuickGraphsBarsChanges)

// Where the bars stand: the arithmetic that fits rows and columns of bars
// into the graph box and bar values between its floor and ceiling. Plain
// numbers, so that it can be checked without a scene.
struct BarsLayout
{
    // The properties it follows.
    float thicknessRatio = 1.0f;
    QSizeF spacing{ 1.0, 1.0 };
    bool spacingRelative = true;
    QSizeF seriesMargin{ 0.0, 0.0 };

    // Footprint of a bar, (1, 1 / thickness ratio), and the distance from
    // one bar to the next in x and z, in bar half-widths.
    QSizeF barThickness{ 1.0, 1.0 };
    QSizeF cachedSpacing{ 4.0, 4.0 };
    // The rows and columns the axis ranges cover.
    int cachedRows = 0;
    int cachedColumns = 0;
    int minRow = 0;
    int maxRow = 0;
    int minColumn = 0;
    int maxColumn = 0;
    int visibleRows = 1;
    int visibleColumns = 1;
    float maxSceneSize = 40.0f;
    float rowWidth = 0.0f;
    float columnDepth = 0.0f;
    float maxDimension = 0.0f;
    float scaleFactor = 1.0f;
    float xScale = 0.1f;
    float zScale = 0.1f;
    float xScaleFactor = 1.0f;
    float zScaleFactor = 1.0f;

    // The value axis.
    float zeroPosition = 0.0f;
    float actualFloorLevel = 0.0f;
    float heightNormalizer = 1.0f;
    float backgroundAdjustment = 0.0f;
    bool hasNegativeValues = false;
    bool noZeroInRange = false;
    bool reversed = false;

    // Takes the thickness and spacing properties into the footprint and the
    // spacing. A thickness or spacing of zero or less never comes to a
    // division: the bar keeps a footprint and the bars a distance.
    void updateSpecs();
    // The rows and columns of the axis ranges; true when they changed.
    bool updateRange(float rowMin, float rowMax, float columnMin, float columnMax);
    void calculateScaling();
    void calculateHeightAdjustment(float min, float max, float floorLevel, bool reversed);
    // The height of a bar of the value axis position p (0..1).
    float barHeight(float position) const;

    // A bar at row and column offsets from the axis minima, of height h,
    // for a series at seriesPosition (in cells, 0.5 the middle).
    QVector3D barPosition(int rowOffset, int columnOffset, float seriesPosition, float h) const
    {
        const float x = (float(cachedSpacing.width()) * (float(columnOffset) + seriesPosition)
                         - rowWidth)
                / scaleFactor;
        const float z = (columnDepth - float(cachedSpacing.height()) * (float(rowOffset) + 0.5f))
                / scaleFactor;
        const float y = h - backgroundAdjustment + (h >= 0.0f ? 0.015f : -0.015f);
        return QVector3D(x, y, z);
    }
};

// The per-series steps: how the visible series share a cell.
struct BarsSeriesLayout
{
    float step = 1.0f;
    float scaleX = 1.0f;
    float scaleZ = 1.0f;
    float start = 0.0f;

    void update(int visibleSeries, bool uniform, float margin);
    float position(int visualIndex, float margin) const
    {
        return start + 0.5f + step * (float(visualIndex) * (1.0f - margin));
    }
};

class Q_PLOTARA_PRIVATE_EXPORT QQuickGraphsBarsPrivate : public QQuickGraphsItemPrivate
{
    Q_DECLARE_PUBLIC(QQuickGraphsBars)

public:
    using BarsChange = QQuickGraphsBarsChange;

    // One model of a series. One model per bar: the bar's data position
    // (row, column) and where it stands. Instanced: the series' three
    // models, its bars in their tables.
    struct BarModel
    {
        QQuick3DModel *model = nullptr;
        // The bar's row and column in the data (one model per bar).
        QPoint coordinate;
        int visualIndex = -1;
        float heightValue = 0.0f;
        BarInstancing *instancing = nullptr;
        BarInstancing *selectionInstancing = nullptr;
        QQuick3DModel *selectedModel = nullptr;
        BarInstancing *multiSelectionInstancing = nullptr;
        QQuick3DModel *multiHighlightModel = nullptr;
    };
    // The models of a series and the texture of its base gradient, kept
    // from one rebuild to the next.
    struct SeriesModels
    {
        QList<BarModel> bars;
        QQuick3DTexture *texture = nullptr;
        QQuickGraphsTextureData *textureData = nullptr;
        bool textureTransparent = false;
    };

    QQuickGraphsBarsPrivate();
    ~QQuickGraphsBarsPrivate() override;

    static QQuickGraphsBarsPrivate *get(QQuickGraphsBars *item) { return item->d_func(); }

    bool instanced() const { return optimizationHint == QGraphs3D::OptimizationHint::Default; }
    QCategory3DAxis *rowAxis() const { return qobject_cast<QCategory3DAxis *>(axes[2].data()); }
    QCategory3DAxis *columnAxis() const
    {
        return qobject_cast<QCategory3DAxis *>(axes[0].data());
    }
    QValue3DAxis *valueAxis() const { return qobject_cast<QValue3DAxis *>(axes[1].data()); }
    QList<QBar3DSeries *> barSeries() const;
    void raiseBars(QQuickGraphsBarsChanges change);
    // After an edit of series' data: the axes fit it and the bars follow.
    void takeDataChange(QBar3DSeries *series);
    // The bars graph's setters: store a different value, raise its flag,
    // emit and ask for a frame. Sizes compare fuzzily.
    template <typename T, typename Signal>
    bool assignBars(T &field, const T &value, QQuickGraphsBarsChanges change, Signal changed)
    {
        if (sameValue(field, value))
            return false;
        field = value;
        raiseBars(change);
        emit (q_func()->*changed)(field);
        return true;
    }
    template <typename T> static bool sameValue(const T &a, const T &b) { return a == b; }
    static bool sameValue(const QSizeF &a, const QSizeF &b)
    {
        return qFuzzyCompare(a.width(), b.width()) && qFuzzyCompare(a.height(), b.height());
    }

    // Layout (qquickgraphsbars_layout.cpp).
    void updateParameters();
    void calculateHeightAdjustment();
    void refreshRowLabels();
    void refreshColumnLabels();
    int visibleSeriesCount() const;

    // Models (qquickgraphsbars_models.cpp).
    void generateBars();
    void removeBarModels();
    void removeSeriesModels(QBar3DSeries *series);
    QQuick3DModel *createDataItem(QQuick3DNode *parent, const QBar3DSeries *series);
    QString meshFileName(const QBar3DSeries *series) const;
    void updateBarVisuality(QBar3DSeries *series, int visualIndex);
    void updateBarPositions(QBar3DSeries *series);
    void updateBarVisuals(QBar3DSeries *series);
    // A gradient texture in the scene of parent (the graph's by default):
    // Quick 3D draws a texture only in the scene it belongs to.
    QQuick3DTexture *createTexture(QQuickGraphsTextureData *&data,
                                   QQuick3DNode *parent = nullptr);
    void updateItemMaterial(QQuick3DModel *model, bool useGradient, bool rangeGradient,
                            bool instancing);
    void updateMaterialProperties(QQuick3DModel *model, bool isHighlight, bool isMultiHighlight,
                                  QQuick3DTexture *texture, const QColor &color,
                                  bool transparency, QQuick3DTexture *highlight = nullptr);
    void updateFloor();
    QColor barColor(const QBar3DSeries *series, int row) const;

    // Selection (qquickgraphsbars_selection.cpp).
    QPoint adjustSelectionPosition(QPoint position, const QBar3DSeries *series) const;
    enum class SelectionKind { None, Item, Row, Column };
    SelectionKind isSelected(int row, int column, const QBar3DSeries *series) const;
    void resetClickedStatus();
    void updateSelectedBar();
    void createBarItemHolders(QBar3DSeries *series, BarModel &barModel);
    void showItemLabel(QBar3DSeries *series, const QVector3D &barPosition, float height);
    void revalidateSelection();
    // The instanced bar under point: its series and data position, and the
    // distance along the ray; false when the ray meets none.
    struct InstanceHit
    {
        QBar3DSeries *series = nullptr;
        QPoint coordinate{ -1, -1 };
        float distance = 0.0f;
    };
    bool pickInstance(QPointF point, InstanceHit &hit) const;
    void selectTapped(QPoint coordinate, QBar3DSeries *series);

    // Slice (qquickgraphsbars_slice.cpp). The bars of a series in the slice
    // view: those of the sliced row or column, laid flat, and the selected
    // bar highlighted, each in a table of their own, in both ways of
    // drawing the main graph.
    struct SliceModels
    {
        QQuick3DModel *bars = nullptr;
        BarInstancing *barsTable = nullptr;
        QQuick3DModel *selected = nullptr;
        BarInstancing *selectedTable = nullptr;
        // The series' gradients, in the slice view's scene.
        QQuick3DTexture *texture = nullptr;
        QQuickGraphsTextureData *textureData = nullptr;
        QQuick3DTexture *highlightTexture = nullptr;
        QQuickGraphsTextureData *highlightTextureData = nullptr;
    };
    void createSliceModels(QBar3DSeries *series);
    void removeSliceModels(QBar3DSeries *series);
    void removeAllSliceModels();
    // After the highlight: opens, fills or closes the slice view to follow
    // the selection.
    void updateSliceState();
    void fillSlice();
    QList<BarItemHolder> slicedBars(QBar3DSeries *series) const;

    BarsLayout layout;
    BarsSeriesLayout seriesLayout;
    QQuickGraphsBarsChanges barsChanges = BarsChange::MultiSeriesUniform | BarsChange::BarSpecs
            | BarsChange::SelectedBar;
    bool multiSeriesUniform = false;
    bool keepSeriesUniform = false;
    float floorLevel = 0.0f;

    QPointer<QBar3DSeries> primarySeries;
    QPointer<QBar3DSeries> selectedSeries;
    QPoint selectedBar{ -1, -1 };
    QVector3D selectedBarPosition;
    int visibleSeries = 0;
    QAbstract3DSeries::Mesh meshType = QAbstract3DSeries::Mesh::BevelBar;
    bool meshSmooth = false;

    QHash<QBar3DSeries *, SeriesModels> seriesModels;
    QHash<QBar3DSeries *, SliceModels> sliceModels;
    QQuick3DTexture *highlightTexture = nullptr;
    QQuickGraphsTextureData *highlightTextureData = nullptr;
    QQuick3DTexture *multiHighlightTexture = nullptr;
    QQuickGraphsTextureData *multiHighlightTextureData = nullptr;

    QQuick3DNode *floorNode = nullptr;
    QQuick3DNode *floorRotation = nullptr;
    QQuick3DModel *floor = nullptr;
};

#endif // QQUICKGRAPHSBARS_P_H
