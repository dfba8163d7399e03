#ifndef QQUICKGRAPHSITEM_P_H
#define QQUICKGRAPHSITEM_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qquickgraphsitem.h>
#include <qgraphscamerastate_p.h>
#include <qabstract3dseries_p.h>
#include <qgraphstheme.h>
#include <plotarachange_p.h>
#include <gridlayout_p.h>
#include <labellayout_p.h>

#include <volumetexture_p.h>

#include <QtCore/qhash.h>
#include <QtCore/qlist.h>
#include <QtCore/qpointer.h>
#include <QtCore/qrect.h>

#include <array>

class GridLineGeometry;
class Q3DScene;
class QCustom3DItem;
class QCustom3DLabel;
class QCustom3DVolume;
class QQmlEngine;
class QQuick3DViewport;
class QAbstract3DSeries;
class QGraphsInputHandler;
class QQmlComponent;
class QQuick3DCamera;
class QQuick3DCustomMaterial;
class QQuick3DModel;
class QQuick3DNode;
class QQuick3DOrthographicCamera;
class QQuick3DPerspectiveCamera;
class QQuick3DPrincipledMaterial;
class QQuick3DTexture;
class QQuick3DTextureData;
class QQuickRectangle;
class QQuickWindow;

// What changed on a graph since its last synchronisation, apart from its
// axes (below) and its theme's values (QGraphsThemeDirtyBit). Setters and
// handlers raise them; the synchronisation consumes each in its one pass.
enum class QQuickGraphsItemChange : quint32 {
    SelectionMode = 1u << 0,
    ShadowQuality = 1u << 1,
    // Aspect ratios, polar mode or margin: the derived graph scales anew.
    SceneScaling = 1u << 2,
    OrthoProjection = 1u << 3,
    CameraMoved = 1u << 4,
    RadialLabelOffset = 1u << 5,
    // The grid must be built anew (flip factor, grid mode, late material).
    Grid = 1u << 6,
    // The titles must be placed anew (their fonts, the labels' visibility).
    Titles = 1u << 7,
    LightColor = 1u << 8,
    AmbientLight = 1u << 9,
    LightStrength = 1u << 10,
    ShadowStrength = 1u << 11,
    // The derived graph must rebuild or update its data items.
    Data = 1u << 12,
    // Colours, meshes or visibility of series changed.
    SeriesVisuals = 1u << 13,
    // Custom items were added or removed, or one of them changed
    // (updateCustomItem): their nodes are brought up to date.
    CustomItems = 1u << 14,
    // A property of a custom item changed: volumes apply their values.
    CustomItemProperties = 1u << 15,
    // The window's device pixel ratio changed: label textures are drawn anew.
    PixelRatio = 1u << 16,
    // The slice view must be opened or closed. The last flag: the set of
    // all of them ends here (QQuickGraphsItemChangeSet).
    SliceToggle = 1u << 17,
};
Q_DECLARE_FLAGS(QQuickGraphsItemChanges, QQuickGraphsItemChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(QQuickGraphsItemChanges)

// What changed on one of the three axes; each axis signal raises one of
// them (QQuickGraphsItemPrivate::connectAxis).
enum class QQuickGraphsAxisChange : quint32 {
    // Label texts or count (a value axis' range, segments or format among
    // the causes): label instances are made or dropped, styled and placed.
    Labels = 1u << 0,
    Range = 1u << 1,
    // Segment or sub-segment count of a value axis: its grid lines.
    Segments = 1u << 2,
    Formatter = 1u << 3,
    Reversed = 1u << 4,
    LabelVisibility = 1u << 5,
    LabelAutoRotation = 1u << 6,
    // Title text, visibility, fixed orientation or offset. The last flag.
    Title = 1u << 7,
};
Q_DECLARE_FLAGS(QQuickGraphsAxisChanges, QQuickGraphsAxisChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(QQuickGraphsAxisChanges)

// The change flags of a graph: its own and those of each axis slot X, Y, Z.
struct QQuickGraphsItemChangeSet
{
    using Change = QQuickGraphsItemChange;
    using AxisChange = QQuickGraphsAxisChange;

    // A new graph applies everything once; a slice view opens only on request.
    static constexpr QQuickGraphsItemChanges Initial =
            QQuickGraphsItemChanges::fromInt((quint32(Change::SliceToggle) << 1) - 1)
            & ~QQuickGraphsItemChanges(Change::SliceToggle);
    static constexpr QQuickGraphsAxisChanges AllOfAxis =
            QQuickGraphsAxisChanges::fromInt((quint32(AxisChange::Title) << 1) - 1);
    // The flags only a value axis raises.
    static constexpr QQuickGraphsAxisChanges ValueAxisOnly =
            AxisChange::Segments | AxisChange::Formatter | AxisChange::Reversed;

    QQuickGraphsItemChanges graph = Initial;
    std::array<QQuickGraphsAxisChanges, 3> axes{};

    bool any() const { return graph || axes[0] || axes[1] || axes[2]; }
    void clear() { *this = { {}, {} }; }
};

// What one synchronisation lays out anew, each at most once: the grid, the
// axis labels and the titles.
struct QQuickGraphsLayoutWork
{
    bool grid = false;
    // Place the labels; with labelTexts, give them texts and sizes first.
    bool labels = false;
    bool labelTexts = false;
    bool titles = false;

    // The box changed: its grid, and where labels and titles lie.
    void all() { grid = labels = titles = true; }
};

class QQuick3DMaterial;

// Helpers of the scene building, shared by the files that make nodes.
namespace GraphsScene {

// Makes node part of the scene under parent and owned by it.
template <typename Node> Node *adopt(Node *node, QQuick3DObject *parent)
{
    node->setParent(parent);
    node->setParentItem(parent);
    return node;
}

void appendMaterial(QQuick3DModel *model, QQuick3DMaterial *material);

} // namespace GraphsScene

// The scene node of a custom item: a title label node for a label, a model
// for a mesh item or a volume.
struct QQuickGraphsCustomNode
{
    QQuick3DNode *node = nullptr;
    // Mesh items: their material and texture.
    QQuick3DPrincipledMaterial *material = nullptr;
    QQuick3DTexture *texture = nullptr;
    QQuick3DTextureData *textureData = nullptr;
    // Whether the mesh and the texture could be read: an item whose files
    // cannot be read draws nothing.
    bool meshReadable = true;
    bool textureReadable = true;
    // Labels: the size of their text's texture.
    float labelWidth = 1.0f;
    float labelHeight = 1.0f;
};

// What the graph made to draw a volume and the values it last applied.
struct QQuickGraphsVolume
{
    QQuick3DModel *model = nullptr;
    QQuick3DCustomMaterial *material = nullptr;
    QQuick3DTexture *texture = nullptr;
    QQuick3DTextureData *textureData = nullptr;
    QQuick3DTexture *colorTexture = nullptr;
    QQuick3DTextureData *colorTextureData = nullptr;
    std::array<QQuick3DModel *, 3> frames{};
    std::array<QQuick3DCustomMaterial *, 3> frameMaterials{};
    bool useHighDefShader = true;
    bool slicesDrawn = false;
    bool drawSliceFrames = false;
    // The texels fill the volume's dimensions and fit in one texture.
    bool texelsValid = false;
    VolumeTexture::Atlas atlas;
    // Reused from one upload to the next.
    QByteArray texels;
    QByteArray colors;
};

// The slice view: a second viewport beside the graph showing one row or
// column of the data flat, with its own camera, light, grid and labels. Its
// scene is drawn see-through over a rectangle of the theme's background
// colour stacked beneath both it and the graph, so that the graph in its
// corner shows whichever of the two lies on top.
struct QQuickGraphsSliceView
{
    QQuick3DViewport *view = nullptr;
    QQuickRectangle *background = nullptr;
    QQuick3DCamera *camera = nullptr;
    QQuick3DDirectionalLight *light = nullptr;
    QQuick3DModel *grid = nullptr;
    GridLineGeometry *gridGeometry = nullptr;
    QQuick3DPrincipledMaterial *gridMaterial = nullptr;
    QQuick3DRepeater *horizontalLabels = nullptr;
    QQuick3DRepeater *verticalLabels = nullptr;
    QQuick3DNode *horizontalTitle = nullptr;
    QQuick3DNode *verticalTitle = nullptr;
    QQuick3DNode *itemLabel = nullptr;
    QByteArray gridVertices;
};

class Q_PLOTARA_PRIVATE_EXPORT QQuickGraphsItemPrivate
{
    Q_DECLARE_PUBLIC(QQuickGraphsItem)

public:
    using Change = QQuickGraphsItemChange;
    using AxisChange = QQuickGraphsAxisChange;
    using AxisOrientation = QAbstract3DAxis::AxisOrientation;
    using ThemeValue = QGraphsThemeDirtyBit;

    QQuickGraphsItemPrivate();
    virtual ~QQuickGraphsItemPrivate();

    static QQuickGraphsItemPrivate *get(QQuickGraphsItem *item) { return item->d_func(); }

    // Change bookkeeping (qquickgraphsitem.cpp): raises flags and asks for
    // a frame.
    void raise(QQuickGraphsItemChanges change);
    void raiseTheme(QGraphsThemeDirtyBitField values);
    // The common half of the setters: store, emit and ask for a frame when
    // the value differs. Returns whether it did.
    template <typename T, typename Signal>
    bool assignAndRender(T &field, const T &value, Signal changed)
    {
        Q_Q(QQuickGraphsItem);
        if (!Plotara::assignIfChanged(field, value))
            return false;
        emit (q->*changed)(field);
        q->emitNeedRender();
        return true;
    }
    // Multisampling of the Indirect mode; returns the count in use.
    int applySamples(int count);
    void emitCameraRotations(float oldX, float oldY);

    // The models the graph shows (qquickgraphsitem_models.cpp).
    // Axis slots by orientation X, Y, Z as index 0, 1, 2; -1 for others.
    static int axisIndex(AxisOrientation orientation);
    int axisIndexOf(const QObject *axis) const;
    void setAxis(AxisOrientation orientation, QAbstract3DAxis *axis);
    // Raises the slot's flags from the axis' signals, and all of them now.
    void connectAxis(int index, QAbstract3DAxis *axis);
    void raiseAxisChange(int index, QQuickGraphsAxisChanges change);
    QGraphsTheme *ensureDefaultTheme();
    // Follows the values of theme, the active one, until disconnectTheme.
    void connectTheme(QGraphsTheme *theme);
    void disconnectTheme();
    void applyThemeToSeries(bool force);
    // Applies a theme value (valueAt(series index)) to every series that
    // has no value of its own.
    template <typename Setter, typename ValueAt>
    void applyThemeValue(QAbstract3DSeriesThemeOverride bit, Setter setter, ValueAt valueAt);
    template <typename Setter, typename T>
    void applyThemeList(QAbstract3DSeriesThemeOverride bit, Setter setter, const QList<T> &values);
    // Applies a theme value to those series each time the theme changes it.
    template <typename Signal, typename Setter, typename Getter>
    void followThemeValue(QGraphsTheme *theme, Signal changed, QAbstract3DSeriesThemeOverride bit,
                          Setter setter, Getter getter);

    // Building the scene, on the GUI thread (qquickgraphsitem_scene.cpp).
    void buildScene();
    void detachItemTextures();
    void attachItemTextures();
    void setUpCamera();
    void setUpLight();
    QQmlComponent *component(const QUrl &url);
    QQuick3DRepeater *createRepeater(QQuick3DNode *parent);
    QQuick3DNode *createTitleLabel(QQuick3DNode *parent);
    QQuickItem *createItemLabel();
    QQuick3DModel *createGridModel(QQuick3DNode *parent, GridLineGeometry *&geometry,
                                   QQuick3DPrincipledMaterial *&material);
    void ensureBackgroundMaterial();
    void ensureShaderGridTexture();
    // Makes or drops label instances of an axis to match its labels (twice
    // as many for Y, one set per wall); returns whether the count changed.
    bool updateLabelCount(int axis);

    // The engine that makes the graph's label and material components: the
    // graph's own QML engine, or one the graph makes for itself when it was
    // made in C++ without one.
    QQmlEngine *engine();

    // Custom items (qquickgraphsitem_customitems.cpp).
    void makeCustomNode(QCustom3DItem *item);
    // Hides the item's node and forgets it and, for a volume, its record.
    void forgetCustomNode(QCustom3DItem *item);
    // The same for an item that may be in its destruction already: volume
    // is what it was as a volume (null for other items), by address only.
    void forgetCustomNode(QCustom3DItem *item, QCustom3DVolume *volume);
    void updateCustomLabel(QCustom3DLabel *label, QQuickGraphsCustomNode &node);
    void updateCustomMeshItem(QCustom3DItem *item, QQuickGraphsCustomNode &node);
    // Places an item's node from its position and scaling; false when the
    // item lies outside the axis ranges.
    bool placeCustomNode(QCustom3DItem *item, QQuick3DNode *node);
    void createVolumeRecord(QCustom3DVolume *volume, QQuick3DModel *model);
    void uploadVolumeTexels(QCustom3DVolume *volume, QQuickGraphsVolume &record);
    void uploadVolumeColors(QCustom3DVolume *volume, QQuickGraphsVolume &record);
    void placeSliceFrames(QCustom3DVolume *volume, QQuickGraphsVolume &record);
    void updateVolume(QCustom3DVolume *volume, QQuickGraphsVolume &record);
    // The largest texture side the window's GPU takes.
    int maxTextureSize() const;
    void releaseVolumeMaterial(QQuickGraphsVolume &record);
    void deleteVolumeRecord(QQuickGraphsVolume &record);

    // The slice view and the item label (qquickgraphsitem_slice.cpp).
    QQuickItem *sliceParentItem() const;
    void updateSliceBackground();
    // The horizontal axis of the slice view (0 for X, 2 for Z), -1 without.
    int sliceHorizontalAxis() const;
    QVector3D projectToItem(const QVector3D &position) const;
    void applyLabelStyle(QQuick3DObject *label, QColor textColor) const;

    // The steps of the synchronisation (qquickgraphsitem_sync.cpp).
    void synchronizeAxes(QQuickGraphsLayoutWork &layout, bool &scaling,
                         QQuickGraphsItemChanges &graphWork);
    void synchronizeCamera(QQuickGraphsLayoutWork &layout);
    // Measures the labels of each axis, for their texture and node sizes.
    void measureLabels();
    // Places the axis labels; with texts, gives them their texts and sizes
    // first. A camera move or a new shape of the box only moves them.
    void layOutLabels(bool texts);
    void applyThemeValues(QQuickGraphsLayoutWork &layout);
    void applyPixelRatio();
    void updateLights();
    void updateBackgroundTransform();
    QColor axisLabelColor(int axis) const;
    void collectGridLines(int axis);
    GridFrame gridFrame() const;
    LabelLayout::Frame labelFrame() const;
    static void setOnInstances(QQuick3DRepeater *labels, const char *property,
                               const QVariant &value);
    void setOnLabels(const char *property, const QVariant &value);
    void updateBackgroundColor();
    void applyGridVisibility();
    // Whether the graph's flag was raised; lowers it.
    bool take(Change change) { return Plotara::takeFlag(changes.graph, change); }

    QQuickGraphsItem *q_ptr = nullptr;

    Q3DScene *scene = nullptr;
    QGraphsInputHandler *inputHandler = nullptr;
    bool componentCompleted = false;
    // The synchronisation runs (in the polish step).
    bool synchronizing = false;
    bool renderPending = false;
    QQuickGraphsItemChangeSet changes;
    // What the running updateGraph() is for: Data, SeriesVisuals or both.
    QQuickGraphsItemChanges updatingGraph;

    // Models.
    std::array<QPointer<QAbstract3DAxis>, 3> axes;
    QList<QAbstract3DAxis *> attachedAxes;
    QList<QAbstract3DSeries *> seriesList;
    QPointer<QGraphsTheme> theme;
    QPointer<QGraphsTheme> defaultTheme;
    // Every theme the graph was given, each watched until it is deleted or
    // released, and the connections that follow the active one.
    QList<QGraphsTheme *> themes;
    QList<QMetaObject::Connection> themeConnections;
    // The theme values the synchronisation applies, and those of them that
    // changed since the last one: the graph's own record, so that a theme
    // shared with other graphs reaches each of them. A derived graph reads
    // it before the base's synchronisation consumes it.
    static constexpr QGraphsThemeDirtyBitField AppliedThemeValues = ThemeValue::GridMainWidth
            | ThemeValue::LabelBackgroundColor | ThemeValue::LabelBackgroundVisible
            | ThemeValue::LabelBorderVisible | ThemeValue::LabelTextColor
            | ThemeValue::AxisXLabelColor | ThemeValue::AxisYLabelColor
            | ThemeValue::AxisZLabelColor | ThemeValue::LabelFont | ThemeValue::LabelsVisible
            | ThemeValue::PlotAreaBackgroundColor | ThemeValue::PlotAreaBackgroundVisible
            | ThemeValue::GridVisible | ThemeValue::GridMainColor | ThemeValue::GridSubColor
            | ThemeValue::SingleHighlightColor | ThemeValue::BackgroundColor
            | ThemeValue::BackgroundVisible;
    QGraphsThemeDirtyBitField themeChanges = AppliedThemeValues;

    // Properties.
    QGraphs3D::SelectionFlags selectionMode = QGraphs3D::SelectionFlag::Item;
    QGraphs3D::ShadowQuality shadowQuality = QGraphs3D::ShadowQuality::Medium;
    QGraphs3D::RenderingMode renderingMode = QGraphs3D::RenderingMode::Indirect;
    QGraphs3D::OptimizationHint optimizationHint = QGraphs3D::OptimizationHint::Default;
    int samples = 4; // in Indirect mode
    int windowSamples = 0; // the window's, in DirectToBackground mode
    bool measureFps = false;
    int currentFps = -1;
    QMetaObject::Connection fpsConnection;
    bool orthoProjection = false;
    QGraphs3D::ElementType selectedElement = QGraphs3D::ElementType::None;
    qreal aspectRatio = 2.0;
    bool polar = false;
    float radialLabelOffset = 1.0f;
    qreal horizontalAspectRatio = 0.0;
    QVector3D queriedGraphPosition;
    qreal margin = -1.0;
    QLocale locale = QLocale::c();
    QColor lightColor = Qt::white;
    float ambientLightStrength = 0.25f;
    float lightStrength = 5.0f;
    float shadowStrength = 25.0f;
    bool shaderGridEnabled = false;
    int horizontalFlipFactor = 1;
    int selectedLabelIndex = -1;
    qsizetype selectedCustomItemIndex = -1;
    QGraphsCameraState camera;
    QQuickGraphsItem::GraphType graphType = QQuickGraphsItem::GraphType::None;
    // Series whose data changed, queued by the derived graphs for the next
    // updateGraph() (QQuickGraphsItem::markSeriesDataChanged).
    QList<QAbstract3DSeries *> changedSeries;

    // Custom items, in the order they were added, and what draws them.
    QList<QCustom3DItem *> customItems;
    QHash<QCustom3DItem *, QQuickGraphsCustomNode> customNodes;
    QHash<QCustom3DVolume *, QQuickGraphsVolume> volumes;
    // The device pixel ratio label textures are drawn at.
    qreal labelPixelRatio = 1.0;
    QQmlEngine *ownEngine = nullptr;

    // Selection, the item label and the slice view.
    bool sliceEnabled = false;
    QVector3D itemLabelPosition;
    bool sliceOrthoCamera = false;
    QRect primarySubViewport;
    QRect secondarySubViewport;
    bool secondarySubviewOnTop = true;
    QQuickGraphsSliceView slice;
    QMetaObject::Connection sliceParentWidth;
    QMetaObject::Connection sliceParentHeight;

    // Scene scaling, computed by the derived graph.
    QVector3D scaleWithBackground{ 1.0f, 1.0f, 1.0f };
    QVector3D backgroundScaleMargin;
    QVector3D scale{ 1.0f, 1.0f, 1.0f };
    float polarRadius = 2.0f;
    // Draw X and Z grid lines on the walls as well as on the floor.
    bool wallLinesForXZ = true;
    // Where the camera is and which way it looks, as the last
    // synchronisation saw it.
    bool cameraBelow = false;
    bool facingPositiveX = false;
    bool facingPositiveZ = false;
    // The camera rotation the labels were last turned for.
    QQuaternion labelView;

    // The scene.
    bool sceneBuilt = false;
    QQuick3DNode *backgroundScaleNode = nullptr;
    QQuick3DNode *backgroundRotationNode = nullptr;
    QQuick3DModel *background = nullptr;
    QQuick3DModel *backgroundBB = nullptr;
    QQuick3DCustomMaterial *backgroundMaterial = nullptr;
    QQuick3DTexture *gridTexture = nullptr;
    QQuick3DTextureData *gridTextureData = nullptr;
    QQuick3DNode *decorationNode = nullptr;
    QQuick3DModel *gridMain = nullptr;
    QQuick3DModel *gridSub = nullptr;
    GridLineGeometry *gridMainGeometry = nullptr;
    GridLineGeometry *gridSubGeometry = nullptr;
    QQuick3DPrincipledMaterial *gridMainMaterial = nullptr;
    QQuick3DPrincipledMaterial *gridSubMaterial = nullptr;
    std::array<QQuick3DRepeater *, 3> repeaters{};
    std::array<QQuick3DNode *, 3> titles{};
    QQmlComponent *labelComponent = nullptr;
    QQmlComponent *titleComponent = nullptr;
    // The size of each axis' labels as last measured: their texture, their
    // node's scale, how far they move out, how far they reach out from the
    // box (for the title beyond them).
    struct LabelSize
    {
        float width = 0.0f;
        float height = 0.0f;
        QVector3D scale;
        float adjustment = 0.0f;
        float extent = 0.0f;
    };
    std::array<LabelSize, 3> labelSizes{};
    QQuick3DNode *cameraTarget = nullptr;
    QQuick3DPerspectiveCamera *perspectiveCamera = nullptr;
    QQuick3DOrthographicCamera *orthoCamera = nullptr;
    QQuick3DDirectionalLight *light = nullptr;
    QQuickItem *itemLabel = nullptr;

    // Buffers reused from one grid rebuild to the next.
    std::array<GridAxisLines, 3> gridLines;
    QByteArray mainVertices;
    QByteArray subVertices;
    QByteArray gridTexels;

    // The window the graph synchronises with.
    QPointer<QQuickWindow> window;
    std::array<QMetaObject::Connection, 2> windowConnections;
    // The items drawn into label textures, taken from their textures while
    // the window's graphics resources are made anew.
    QList<std::pair<QPointer<QQuick3DTexture>, QPointer<QQuickItem>>> detachedTextureSources;
};

#endif // QQUICKGRAPHSITEM_P_H
