#ifndef QQUICKGRAPHSSCATTER_P_H
#define QQUICKGRAPHSSCATTER_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qquickgraphsscatter.h>
#include <qquickgraphsitem_p.h>
#include <scatterinstancing_p.h>

#include <QtCore/qlist.h>
#include <QtCore/qpointer.h>
#include <QtGui/qquaternion.h>
#include <QtGui/qvector3d.h>

#include <memory>

class QQmlComponent;
class QQuick3DCustomMaterial;
class QQuick3DModel;
class QQuick3DNode;
class QQuick3DTexture;
class QQuickGraphsTextureData;
class QValue3DAxisFormatter;

// What changed on a scatter graph since its last synchronisation, besides
// the changes of the graph core.
enum class QQuickGraphsScatterChange : quint32 {
    SelectedItem = 1u << 0,
    // The data must be fitted into the automatic axis ranges again.
    AxisRanges = 1u << 1,
};
Q_DECLARE_FLAGS(QQuickGraphsScatterChanges, QQuickGraphsScatterChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(QQuickGraphsScatterChanges)

// Where one axis puts a value: its position in [0, 1] along the axis, and
// whether the axis range holds it. Read once per update, then applied per
// item without a call through the formatter for linear axes.
struct Q_PLOTARA_PRIVATE_EXPORT ScatterAxisMapping
{
    float min = 0.0f;
    float max = 1.0f;
    float formatterMin = 0.0f;
    float normalizer = 1.0f;
    bool reversed = false;
    // A formatter of its own kind (logarithmic, user-made): asked per item.
    QValue3DAxisFormatter *formatter = nullptr;

    static ScatterAxisMapping of(QAbstract3DAxis *axis);
    bool contains(float value) const { return value >= min && value <= max; }
    float position(float value) const;
};

// The scene layout of a scatter graph: the box the data fills and where a
// data position lies in it. Plain numbers, so that it can be checked
// without a scene.
struct Q_PLOTARA_PRIVATE_EXPORT ScatterLayout
{
    // The half extents of the box; the polar radius in polar mode.
    QVector3D scale{ 1.0f, 1.0f, 1.0f };
    float polarRadius = 2.0f;
    bool polar = false;
    std::array<ScatterAxisMapping, 3> axes;

    // Whether a data position is inside all three axis ranges (bounds
    // included).
    bool contains(const QVector3D &value) const
    {
        return axes[0].contains(value.x()) && axes[1].contains(value.y())
                && axes[2].contains(value.z());
    }
    // The scene position of a data position inside the ranges.
    QVector3D scenePosition(const QVector3D &value) const;
    // The item's place in a range gradient: its height in the box, 0 to 1.
    float gradientPosition(float sceneY) const { return 0.5f / scale.y() * (scale.y() + sceneY); }

    // The automatic point size for a number of items: 2 / sqrt(count)
    // within [0.01, 0.1].
    static float pointScaleSize(qsizetype itemCount);
};

// The scene parts that draw one series, made when the graph first updates
// it and dropped with the series. All live under root, a node of the
// graph's scene owned by the graph.
struct ScatterModel
{
    QScatter3DSeries *series = nullptr;
    QQuick3DNode *root = nullptr;
    // One model per item (Legacy hint), all sharing itemMaterial.
    QList<QQuick3DModel *> dataItems;
    QQuick3DCustomMaterial *itemMaterial = nullptr;
    // The model of the selected item, with a material of its own.
    QQuick3DModel *selectedModel = nullptr;
    QQuick3DCustomMaterial *selectedMaterial = nullptr;
    // The gradients as textures, when a gradient colour style is in use.
    QQuick3DTexture *seriesTexture = nullptr;
    QQuickGraphsTextureData *seriesTextureData = nullptr;
    QQuick3DTexture *highlightTexture = nullptr;
    QQuickGraphsTextureData *highlightTextureData = nullptr;
    // One instanced model (Default hint) and the model that draws the
    // selected item over its hidden instance.
    ScatterInstancing *instancing = nullptr;
    QQuick3DModel *instancingRootItem = nullptr;
    QQuick3DCustomMaterial *instancingMaterial = nullptr;
    QQuick3DModel *selectionIndicator = nullptr;
    QQuick3DCustomMaterial *indicatorMaterial = nullptr;
    // The mesh the models were made with; a new one makes them anew.
    QUrl mesh;
    // The mesh the models of the items draw (mesh, or for small spheres a
    // sphere of fewer faces).
    QUrl itemsMesh;
    // The item scale the positions were last placed with, and the instance
    // hidden under the indicator.
    float appliedScale = -1.0f;
    qsizetype hiddenHolder = -1;
    // How often the positions were placed: a turn of the camera must not
    // place items that do not face it.
    int positionPasses = 0;
};

class Q_PLOTARA_PRIVATE_EXPORT QQuickGraphsScatterPrivate : public QQuickGraphsItemPrivate
{
    Q_DECLARE_PUBLIC(QQuickGraphsScatter)

public:
    using ScatterChange = QQuickGraphsScatterChange;
    enum class MaterialKind { Item, Instancing };

    QQuickGraphsScatterPrivate();
    ~QQuickGraphsScatterPrivate() override;

    static QQuickGraphsScatterPrivate *get(QQuickGraphsScatter *graph) { return graph->d_func(); }

    // Series (qquickgraphsscatter.cpp).
    ScatterModel *modelOf(const QObject *series) const;
    QScatter3DSeries *seriesOfSender(QObject *sender) const;
    void dropModel(ScatterModel *model);
    // Re-checks the selection against the series' items.
    void revalidateSelection();
    void raiseScatter(QQuickGraphsScatterChanges change);
    // Fits the automatic axis ranges when data changed since the last fit.
    void fitAxisRangesIfNeeded();
    // The data of one series changed: only its items are placed anew (the
    // series is queued with the core's changed series).
    void markSeriesDataDirty(ScatterModel *model);
    // The box, the axes or the way of drawing changed: every item is.
    void markAllPositionsDirty();
    bool isInstanced() const { return optimizationHint == QGraphs3D::OptimizationHint::Default; }

    // Scene parts and their updates (qquickgraphsscatter_models.cpp).
    QUrl meshFileName(const QScatter3DSeries *series) const;
    QQuick3DModel *createDataItem(ScatterModel &model, bool pickable, const QUrl &mesh);
    // How many pixels across an item of the scale is at most on screen,
    // from the camera as it is set now: at the box's corner nearest to the
    // camera. Infinite when the camera is inside the box.
    float largestItemPixels(float scale) const;
    // Spheres that are all at most LowSphereMaxPixels across are drawn
    // with an icosahedron of smooth normals and the sphere's mean outline
    // (20 triangles for the sphere's 528): up to that size both cover the
    // same pixels in the same shades, and llvmpipe's vertex stage, which
    // runs on one thread and costs by the triangle, does a twentieth of the
    // work. The selection indicator of the instanced way keeps the series'
    // mesh.
    static constexpr float LowSphereMaxPixels = 8.0f;
    QUrl drawnMesh(const ScatterModel &model) const;
    // Gives the models that draw the items the mesh for their size now.
    void updateDrawnMesh(ScatterModel &model);
    // Drops what draws the items in one of the two ways.
    void removeDataItems(ScatterModel &model);
    void removeInstancing(ScatterModel &model);
    void ensureParts(ScatterModel &model);
    void updateItemPositions(ScatterModel &model);
    void updateItemVisuals(ScatterModel &model);
    void updateGradientTextures(ScatterModel &model, bool useGradient);
    // The material of kind in slot, made when missing or of another kind
    // (the one it replaces is deleted), with the colour style applied.
    QQuick3DCustomMaterial *ensureMaterial(QQuick3DCustomMaterial *&slot, MaterialKind kind,
                                           QQuick3DObject *owner, int colorStyle, bool usePoint);
    static void useMaterial(QQuick3DModel *model, QQuick3DCustomMaterial *material);
    void setMaterialColor(QQuick3DCustomMaterial *material, QQuick3DTexture *texture,
                          const QColor &color, bool transparency);
    QQuaternion itemRotation(const ScatterModel &model, const QQuaternion &rotation) const;
    float itemScale(const QScatter3DSeries *series) const;
    void updatePointScaleSize();
    // Whether some series draws camera-facing points.
    bool hasPointMesh() const;
    QQuaternion cameraRotation() const;

    // Selection (qquickgraphsscatter_selection.cpp).
    void setSelected(QScatter3DSeries *series, qsizetype index);
    void clearSelectionModel();
    // The item under point: a ray cast against the instances of every
    // instanced series, nearest first. False when none is hit.
    bool pickInstance(QPointF point, QScatter3DSeries *&series, qsizetype &index);
    void showItemLabel(const QVector3D &position);
    void hideItemLabel();

    QQuickGraphsScatterChanges scatterChanges = ScatterChange::SelectedItem;
    QList<ScatterModel *> scatterModels;
    ScatterLayout layout;
    float maxItemSize = 0.0f;
    float pointScale = 0.0f;
    bool optimizationChanged = false;
    bool allPositionsDirty = true;
    // The camera turned: camera-facing points are placed anew.
    bool cameraTurned = false;
    // The camera rotation camera-facing points were last turned to.
    QQuaternion pointRotation;

    qsizetype selectedItem = -1;
    QPointer<QScatter3DSeries> selectedSeries;
    float cachedGradientPosition = 0.0f;

    QQmlComponent *itemMaterialComponent = nullptr;
    QQmlComponent *instancingMaterialComponent = nullptr;
};

#endif // QQUICKGRAPHSSCATTER_P_H
