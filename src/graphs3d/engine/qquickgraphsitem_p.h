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
#include <gridlayout_p.h>
#include <labellayout_p.h>

#include <QtCore/qlist.h>
#include <QtCore/qmutex.h>
#include <QtCore/qpointer.h>

#include <array>

class GridLineGeometry;
class Q3DScene;
class QAbstract3DSeries;
class QGraphsInputHandler;
class QGraphsTheme;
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
class QQuickWindow;

// What changed on a graph since its last synchronisation. Axis changes come
// in triples, one bit per orientation X, Y, Z from the named X bit.
enum class QQuickGraphsItemChange : quint8 {
    Theme = 0,
    ShadowQuality = 1,
    SelectionMode = 2,
    OptimizationHint = 3,
    AxisXReplaced = 4,
    AxisXTitle = 7,
    AxisXLabels = 10,
    AxisXRange = 13,
    AxisXSegmentCount = 16,
    AxisXSubSegmentCount = 19,
    AxisXLabelFormat = 22,
    AxisXReversed = 25,
    AxisXFormatter = 28,
    OrthoProjection = 31,
    AxisXLabelAutoRotation = 32,
    AspectRatio = 35,
    HorizontalAspectRatio = 36,
    AxisXTitleVisibility = 37,
    AxisXLabelVisibility = 40,
    AxisXTitleFixed = 43,
    AxisXTitleOffset = 46,
    Polar = 49,
    RadialLabelOffset = 50,
    Margin = 51,
};

// A set of QQuickGraphsItemChange bits (more than QFlags holds).
class QQuickGraphsItemChanges
{
public:
    using Change = QQuickGraphsItemChange;
    static constexpr int Count = 52;

    static QQuickGraphsItemChanges all()
    {
        QQuickGraphsItemChanges changes;
        changes.bits = (quint64(1) << Count) - 1;
        return changes;
    }
    // The bit of change for axis index 0 (X), 1 (Y) or 2 (Z).
    static constexpr int bitOf(Change change, int axisIndex = 0) { return int(change) + axisIndex; }

    void set(Change change, int axisIndex = 0) { bits |= quint64(1) << bitOf(change, axisIndex); }
    bool test(Change change, int axisIndex = 0) const
    {
        return bits & (quint64(1) << bitOf(change, axisIndex));
    }
    // Whether the bit was set; clears it.
    bool take(Change change, int axisIndex = 0)
    {
        const bool wasSet = test(change, axisIndex);
        bits &= ~(quint64(1) << bitOf(change, axisIndex));
        return wasSet;
    }
    bool any() const { return bits != 0; }
    void clear() { bits = 0; }

private:
    quint64 bits = 0;
};

class Q_PLOTARA_PRIVATE_EXPORT QQuickGraphsItemPrivate
{
    Q_DECLARE_PUBLIC(QQuickGraphsItem)

public:
    using Change = QQuickGraphsItemChange;
    using AxisOrientation = QAbstract3DAxis::AxisOrientation;

    QQuickGraphsItemPrivate();
    virtual ~QQuickGraphsItemPrivate();

    static QQuickGraphsItemPrivate *get(QQuickGraphsItem *item) { return item->d_func(); }

    // Axis slots by orientation X, Y, Z as index 0, 1, 2; -1 for others.
    static int axisIndex(AxisOrientation orientation);
    int axisIndexOf(const QObject *axis) const;
    void setAxis(AxisOrientation orientation, QAbstract3DAxis *axis);
    void connectAxis(QAbstract3DAxis *axis);
    // Raises the change bit of the axis that sent a change; warns with name
    // when it is none of the three.
    bool raiseAxisChange(QObject *sender, Change change, const char *name);

    // Theme.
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

    // Scene building, on the GUI thread.
    void buildScene();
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
    // The number of label instances each axis needs: its labels, twice for Y.
    int wantedLabelCount(int axis) const;
    // Makes or drops label instances; returns whether any count changed.
    bool updateLabelCounts();

    // Synchronisation helpers.
    QQuick3DRepeater *repeater(int axis) const { return repeaters[axis]; }
    QQuick3DNode *title(int axis) const { return titles[axis]; }
    QColor axisLabelColor(int axis) const;
    void collectGridLines(int axis);
    GridFrame gridFrame() const;
    LabelLayout::Frame labelFrame() const;
    void updateCameraSide(bool &layoutChanged);
    void updateBackgroundTransform();
    void updateLights();
    void applyThemeValues(bool &layoutChanged);
    void setOnLabels(const char *property, const QVariant &value);
    void updateBackgroundColor();
    void applyGridVisibility();
    // Multisampling of the Indirect mode; returns the count in use.
    int applySamples(int count);

    // Camera.
    void emitCameraRotations(float oldX, float oldY);

    QQuickGraphsItem *q_ptr = nullptr;

    Q3DScene *scene = nullptr;
    QPointer<QGraphsTheme> theme;
    QPointer<QGraphsTheme> defaultTheme;
    // Every theme the graph was given, each watched until it is deleted or
    // released, and the connections that follow the active one.
    QList<QGraphsTheme *> themes;
    QList<QMetaObject::Connection> themeConnections;
    // The theme values the synchronisation applies, and those of them that
    // changed since the last one: the graph's own record, so that a theme
    // shared with other graphs reaches each of them.
    using ThemeValue = QGraphsThemeDirtyBit;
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

    std::array<QPointer<QAbstract3DAxis>, 3> axes;
    QList<QAbstract3DAxis *> attachedAxes;
    QList<QAbstract3DSeries *> seriesList;

    QGraphs3D::OptimizationHint optimizationHint = QGraphs3D::OptimizationHint::Default;
    QLocale locale = QLocale::c();
    QGraphsCameraState camera;

    QQuickGraphsItemChanges changes = QQuickGraphsItemChanges::all();
    bool dataDirty = true;
    bool seriesVisualsDirty = true;
    bool renderPending = false;
    bool componentCompleted = false;
    bool synchronizing = false;

    // Properties.
    QGraphs3D::SelectionFlags selectionMode = QGraphs3D::SelectionFlag::Item;
    QGraphs3D::ShadowQuality shadowQuality = QGraphs3D::ShadowQuality::Medium;
    QGraphs3D::RenderingMode renderingMode = QGraphs3D::RenderingMode::Indirect;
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
    QColor lightColor = Qt::white;
    float ambientLightStrength = 0.25f;
    float lightStrength = 5.0f;
    float shadowStrength = 25.0f;
    bool shaderGridEnabled = false;
    int horizontalFlipFactor = 1;
    int selectedLabelIndex = -1;

    // Flags the synchronisation consumes.
    bool gridUpdateNeeded = true;
    bool sliceToggleRequested = false;
    bool lightColorDirty = true;
    bool ambientDirty = true;
    bool lightStrengthDirty = true;
    bool shadowStrengthDirty = true;
    bool gridModeToggled = false;
    bool titlesDirty = true;
    bool cameraMoved = true;
    bool wallLinesForXZ = true;
    bool cameraBelow = false;
    bool facingPositiveX = false;
    bool facingPositiveZ = false;
    // Label instances changed since the last synchronisation, per axis.
    std::array<bool, 3> labelCountChanged{ true, true, true };

    // Scene scaling, computed by the derived graph.
    QVector3D scaleWithBackground{ 1.0f, 1.0f, 1.0f };
    QVector3D backgroundScaleMargin;
    QVector3D scale{ 1.0f, 1.0f, 1.0f };
    float polarRadius = 2.0f;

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
    // The camera rotation the labels were last turned for.
    QQuaternion labelView;
    // How far each axis' labels reach out from the box, for its title.
    std::array<float, 3> labelExtent{};
    QQuick3DNode *cameraTarget = nullptr;
    QQuick3DPerspectiveCamera *perspectiveCamera = nullptr;
    QQuick3DOrthographicCamera *orthoCamera = nullptr;
    QQuick3DDirectionalLight *light = nullptr;
    QQuickItem *itemLabel = nullptr;
    QGraphsInputHandler *inputHandler = nullptr;

    // Buffers reused from one grid rebuild to the next.
    std::array<GridAxisLines, 3> gridLines;
    QByteArray mainVertices;
    QByteArray subVertices;
    QByteArray gridTexels;

    // The window the graph synchronises with.
    QPointer<QQuickWindow> window;
    std::array<QMetaObject::Connection, 2> windowConnections;
    QMutex mutex;
    QMutex nodeMutex;
};

#endif // QQUICKGRAPHSITEM_P_H
