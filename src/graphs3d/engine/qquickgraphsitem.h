#ifndef QQUICKGRAPHSITEM_H
#define QQUICKGRAPHSITEM_H

#include <plotaraglobal.h>
#include <qgraphs3d.h>
#include <qabstract3daxis.h>

#include <QtCore/qlocale.h>
#include <QtCore/qpoint.h>
#include <QtGui/qcolor.h>
#include <QtGui/qeventpoint.h>
#include <QtGui/qvector2d.h>
#include <QtGui/qvector3d.h>
#include <QtQml/qqml.h>
#include <QtQuick3D/private/qquick3dviewport_p.h>

#include <memory>

class Q3DScene;
class QAbstract3DSeries;
class QCustom3DItem;
class QQuick3DCustomMaterial;
class QQuick3DNode;
class QQuick3DObject;
class QQuick3DPrincipledMaterial;
class QGraphsTheme;
class QQuick3DDirectionalLight;
class QQuick3DRepeater;
class QQuickGraphsItemPrivate;
class QQuickWheelEvent;

// The wheel event class of Qt Quick is not exported; signals carry it as an
// opaque pointer.
Q_DECLARE_OPAQUE_POINTER(QQuickWheelEvent *)

// The base of the 3D graphs: a Quick 3D viewport holding the axes, series and
// theme of a graph, the camera that looks at it, and the change bookkeeping
// that brings its scene up to date once per frame. The graphs derived from it
// supply the data geometry.
class Q_PLOTARA_EXPORT QQuickGraphsItem : public QQuick3DViewport
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GraphsItem3D)
    QML_UNCREATABLE("")

    Q_PROPERTY(QGraphs3D::SelectionFlags selectionMode READ selectionMode WRITE setSelectionMode NOTIFY selectionModeChanged)
    Q_PROPERTY(QGraphs3D::ShadowQuality shadowQuality READ shadowQuality WRITE setShadowQuality NOTIFY shadowQualityChanged)
    Q_PROPERTY(int msaaSamples READ msaaSamples WRITE setMsaaSamples NOTIFY msaaSamplesChanged)
    Q_PROPERTY(Q3DScene *scene READ scene NOTIFY sceneChanged)
    Q_PROPERTY(QGraphsTheme *theme READ theme WRITE setTheme NOTIFY themeChanged)
    Q_PROPERTY(QGraphs3D::RenderingMode renderingMode READ renderingMode WRITE setRenderingMode NOTIFY renderingModeChanged)
    Q_PROPERTY(bool measureFps READ measureFps WRITE setMeasureFps NOTIFY measureFpsChanged)
    Q_PROPERTY(int currentFps READ currentFps NOTIFY currentFpsChanged)
    Q_PROPERTY(bool orthoProjection READ isOrthoProjection WRITE setOrthoProjection NOTIFY orthoProjectionChanged)
    Q_PROPERTY(QGraphs3D::ElementType selectedElement READ selectedElement NOTIFY selectedElementChanged)
    Q_PROPERTY(qreal aspectRatio READ aspectRatio WRITE setAspectRatio NOTIFY aspectRatioChanged)
    Q_PROPERTY(QGraphs3D::OptimizationHint optimizationHint READ optimizationHint WRITE setOptimizationHint NOTIFY optimizationHintChanged)
    Q_PROPERTY(bool polar READ isPolar WRITE setPolar NOTIFY polarChanged)
    Q_PROPERTY(float radialLabelOffset READ radialLabelOffset WRITE setRadialLabelOffset NOTIFY radialLabelOffsetChanged)
    Q_PROPERTY(qreal horizontalAspectRatio READ horizontalAspectRatio WRITE setHorizontalAspectRatio NOTIFY horizontalAspectRatioChanged)
    Q_PROPERTY(QLocale locale READ locale WRITE setLocale NOTIFY localeChanged)
    Q_PROPERTY(QVector3D queriedGraphPosition READ queriedGraphPosition NOTIFY queriedGraphPositionChanged)
    Q_PROPERTY(qreal margin READ margin WRITE setMargin NOTIFY marginChanged)
    Q_PROPERTY(QColor lightColor READ lightColor WRITE setLightColor NOTIFY lightColorChanged)
    Q_PROPERTY(float ambientLightStrength READ ambientLightStrength WRITE setAmbientLightStrength NOTIFY ambientLightStrengthChanged)
    Q_PROPERTY(float lightStrength READ lightStrength WRITE setLightStrength NOTIFY lightStrengthChanged)
    Q_PROPERTY(float shadowStrength READ shadowStrength WRITE setShadowStrength NOTIFY shadowStrengthChanged)
    Q_PROPERTY(bool shaderGridEnabled READ isShaderGridEnabled WRITE setShaderGridEnabled NOTIFY shaderGridEnabledChanged)
    Q_PROPERTY(QQmlListProperty<QCustom3DItem> customItemList READ customItemList CONSTANT)
    Q_PROPERTY(bool zoomEnabled READ zoomEnabled WRITE setZoomEnabled NOTIFY zoomEnabledChanged)
    Q_PROPERTY(bool zoomAtTargetEnabled READ zoomAtTargetEnabled WRITE setZoomAtTargetEnabled NOTIFY zoomAtTargetEnabledChanged)
    Q_PROPERTY(bool rotationEnabled READ rotationEnabled WRITE setRotationEnabled NOTIFY rotationEnabledChanged)
    Q_PROPERTY(bool selectionEnabled READ selectionEnabled WRITE setSelectionEnabled NOTIFY selectionEnabledChanged)

    Q_PROPERTY(float cameraXRotation READ cameraXRotation WRITE setCameraXRotation NOTIFY cameraXRotationChanged)
    Q_PROPERTY(float cameraYRotation READ cameraYRotation WRITE setCameraYRotation NOTIFY cameraYRotationChanged)
    Q_PROPERTY(float minCameraXRotation READ minCameraXRotation WRITE setMinCameraXRotation NOTIFY minCameraXRotationChanged)
    Q_PROPERTY(float maxCameraXRotation READ maxCameraXRotation WRITE setMaxCameraXRotation NOTIFY maxCameraXRotationChanged)
    Q_PROPERTY(float minCameraYRotation READ minCameraYRotation WRITE setMinCameraYRotation NOTIFY minCameraYRotationChanged)
    Q_PROPERTY(float maxCameraYRotation READ maxCameraYRotation WRITE setMaxCameraYRotation NOTIFY maxCameraYRotationChanged)
    Q_PROPERTY(bool wrapCameraXRotation READ wrapCameraXRotation WRITE setWrapCameraXRotation NOTIFY wrapCameraXRotationChanged)
    Q_PROPERTY(bool wrapCameraYRotation READ wrapCameraYRotation WRITE setWrapCameraYRotation NOTIFY wrapCameraYRotationChanged)
    Q_PROPERTY(float cameraZoomLevel READ cameraZoomLevel WRITE setCameraZoomLevel NOTIFY cameraZoomLevelChanged)
    Q_PROPERTY(float minCameraZoomLevel READ minCameraZoomLevel WRITE setMinCameraZoomLevel NOTIFY minCameraZoomLevelChanged)
    Q_PROPERTY(float maxCameraZoomLevel READ maxCameraZoomLevel WRITE setMaxCameraZoomLevel NOTIFY maxCameraZoomLevelChanged)
    Q_PROPERTY(QVector3D cameraTargetPosition READ cameraTargetPosition WRITE setCameraTargetPosition NOTIFY cameraTargetPositionChanged)
    Q_PROPERTY(QGraphs3D::CameraPreset cameraPreset READ cameraPreset WRITE setCameraPreset NOTIFY cameraPresetChanged)

public:
    // What kind of graph derives from the core; each graph kind sets it in
    // its constructor (setGraphType). Polar mode and the wall grid depend
    // on it.
    enum class GraphType { None, Bars, Scatter, Surface };

    explicit QQuickGraphsItem(QQuickItem *parent = nullptr);
    ~QQuickGraphsItem() override;

    Q3DScene *scene() const;
    // The root of the Quick 3D scene (the viewport's own scene node).
    QQuick3DNode *rootNode() const;
    QQuick3DDirectionalLight *light() const;

    virtual QGraphs3D::SelectionFlags selectionMode() const;
    virtual void setSelectionMode(QGraphs3D::SelectionFlags mode);
    virtual QGraphs3D::ShadowQuality shadowQuality() const;
    virtual void setShadowQuality(QGraphs3D::ShadowQuality quality);
    virtual int msaaSamples() const;
    virtual void setMsaaSamples(int samples);
    virtual QGraphs3D::RenderingMode renderingMode() const;
    virtual void setRenderingMode(QGraphs3D::RenderingMode mode);
    bool measureFps() const;
    void setMeasureFps(bool enable);
    int currentFps() const;
    bool isOrthoProjection() const;
    void setOrthoProjection(bool enable);
    virtual QGraphs3D::ElementType selectedElement() const;
    qreal aspectRatio() const;
    void setAspectRatio(qreal ratio);
    bool isPolar() const;
    void setPolar(bool enable);
    float radialLabelOffset() const;
    void setRadialLabelOffset(float offset);
    qreal horizontalAspectRatio() const;
    void setHorizontalAspectRatio(qreal ratio);
    QVector3D queriedGraphPosition() const;
    qreal margin() const;
    void setMargin(qreal margin);

    QColor lightColor() const;
    void setLightColor(const QColor &color);
    float ambientLightStrength() const;
    void setAmbientLightStrength(float strength);
    float lightStrength() const;
    void setLightStrength(float strength);
    float shadowStrength() const;
    void setShadowStrength(float strength);
    bool isShaderGridEnabled() const;
    void setShaderGridEnabled(bool enable);

    // Input.
    bool zoomEnabled() const;
    void setZoomEnabled(bool enable);
    bool zoomAtTargetEnabled() const;
    void setZoomAtTargetEnabled(bool enable);
    bool rotationEnabled() const;
    void setRotationEnabled(bool enable);
    bool selectionEnabled() const;
    void setSelectionEnabled(bool enable);
    Q_INVOKABLE void setDefaultInputHandler();
    Q_INVOKABLE void unsetDefaultInputHandler();
    Q_INVOKABLE void unsetDefaultTapHandler();
    Q_INVOKABLE void unsetDefaultDragHandler();
    Q_INVOKABLE void unsetDefaultWheelHandler();
    Q_INVOKABLE void unsetDefaultPinchHandler();
    Q_INVOKABLE void setDragButton(Qt::MouseButtons button);

    // Selection through picking. The base picks axis labels; graphs pick
    // their data after it, when it returns true.
    Q_INVOKABLE virtual bool doPicking(QPointF point);
    Q_INVOKABLE virtual void clearSelection();
    Q_INVOKABLE virtual int selectedLabelIndex() const;
    Q_INVOKABLE virtual QAbstract3DAxis *selectedAxis() const;
    Q_INVOKABLE virtual qsizetype selectedCustomItemIndex() const;
    Q_INVOKABLE virtual QCustom3DItem *selectedCustomItem() const;

    // Custom items: the graph owns the items added to it and draws them.
    QQmlListProperty<QCustom3DItem> customItemList();
    // Returns the item's index; adding an item twice returns its index.
    Q_INVOKABLE virtual qsizetype addCustomItem(QCustom3DItem *item);
    Q_INVOKABLE virtual void removeCustomItems();
    // Removes and deletes an item of this graph; other items are left alone.
    Q_INVOKABLE virtual void removeCustomItem(QCustom3DItem *item);
    // Removes and deletes every item at exactly this position.
    Q_INVOKABLE virtual void removeCustomItemAt(QVector3D position);
    // Hands an item of this graph back to the caller, who then owns it.
    Q_INVOKABLE virtual void releaseCustomItem(QCustom3DItem *item);
    QList<QCustom3DItem *> customItems() const;
    // The scene position of the first thing under point, (0, 0, 0) if none.
    QVector3D graphPositionAt(QPoint point);

    bool isSlicingActive() const;
    void setSlicingActive(bool isSlicing);
    int horizontalFlipFactor() const;
    void setHorizontalFlipFactor(int factor);

    // Themes: the active one and those the graph owns.
    QGraphsTheme *theme() const;
    void setTheme(QGraphsTheme *theme);
    void addTheme(QGraphsTheme *theme);
    void releaseTheme(QGraphsTheme *theme);
    QList<QGraphsTheme *> themes() const;

    QGraphs3D::OptimizationHint optimizationHint() const;
    void setOptimizationHint(QGraphs3D::OptimizationHint hint);

    QLocale locale() const;
    void setLocale(const QLocale &locale);

    // Axes: the three slots, and every axis the graph owns.
    void setAxisX(QAbstract3DAxis *axis);
    QAbstract3DAxis *axisX() const;
    void setAxisY(QAbstract3DAxis *axis);
    QAbstract3DAxis *axisY() const;
    void setAxisZ(QAbstract3DAxis *axis);
    QAbstract3DAxis *axisZ() const;
    virtual void addAxis(QAbstract3DAxis *axis);
    virtual void releaseAxis(QAbstract3DAxis *axis);
    virtual QList<QAbstract3DAxis *> axes() const;

    // Series.
    QList<QAbstract3DSeries *> seriesList() const;
    virtual void addSeriesInternal(QAbstract3DSeries *series);
    void insertSeries(qsizetype index, QAbstract3DSeries *series);
    virtual void removeSeriesInternal(QAbstract3DSeries *series);
    Q_INVOKABLE bool hasSeries(QAbstract3DSeries *series) const;

    // Change bookkeeping, consumed by the next synchronisation.
    void markDataDirty();
    void markSeriesVisualsDirty();
    void markSeriesItemLabelsDirty();
    void emitNeedRender();

    // Camera.
    float cameraXRotation() const;
    void setCameraXRotation(float rotation);
    float cameraYRotation() const;
    void setCameraYRotation(float rotation);
    float minCameraXRotation() const;
    void setMinCameraXRotation(float rotation);
    float maxCameraXRotation() const;
    void setMaxCameraXRotation(float rotation);
    float minCameraYRotation() const;
    void setMinCameraYRotation(float rotation);
    float maxCameraYRotation() const;
    void setMaxCameraYRotation(float rotation);
    bool wrapCameraXRotation() const;
    void setWrapCameraXRotation(bool wrap);
    bool wrapCameraYRotation() const;
    void setWrapCameraYRotation(bool wrap);
    float cameraZoomLevel() const;
    void setCameraZoomLevel(float level);
    float minCameraZoomLevel() const;
    void setMinCameraZoomLevel(float level);
    float maxCameraZoomLevel() const;
    void setMaxCameraZoomLevel(float level);
    QVector3D cameraTargetPosition() const;
    void setCameraTargetPosition(const QVector3D &target);
    QGraphs3D::CameraPreset cameraPreset() const;
    void setCameraPreset(QGraphs3D::CameraPreset preset);
    Q_INVOKABLE void setCameraPosition(float horizontal, float vertical, float zoom = 100.0f);

Q_SIGNALS:
    void selectionModeChanged(QGraphs3D::SelectionFlags mode);
    void shadowQualityChanged(QGraphs3D::ShadowQuality quality);
    void shadowsSupportedChanged(bool supported);
    void msaaSamplesChanged(int samples);
    void renderingModeChanged(QGraphs3D::RenderingMode mode);
    void measureFpsChanged(bool enabled);
    void currentFpsChanged(int fps);
    void orthoProjectionChanged(bool enabled);
    void selectedElementChanged(QGraphs3D::ElementType type);
    void aspectRatioChanged(qreal ratio);
    void polarChanged(bool enabled);
    void radialLabelOffsetChanged(float offset);
    void horizontalAspectRatioChanged(qreal ratio);
    void queriedGraphPositionChanged(QVector3D data);
    void marginChanged(qreal margin);
    void lightColorChanged();
    void ambientLightStrengthChanged();
    void lightStrengthChanged();
    void shadowStrengthChanged();
    void shaderGridEnabledChanged();
    void zoomEnabledChanged(bool enable);
    void zoomAtTargetEnabledChanged(bool enable);
    void rotationEnabledChanged(bool enable);
    void selectionEnabledChanged(bool enable);

    void tapped(QEventPoint eventPoint, Qt::MouseButton button);
    void doubleTapped(QEventPoint eventPoint, Qt::MouseButton button);
    void longPressed();
    void dragged(QVector2D delta);
    void wheel(QQuickWheelEvent *event);
    void pinch(double delta);
    void mouseMove(QPoint mousePos);

    void themeChanged(QGraphsTheme *theme);
    void activeThemeChanged(QGraphsTheme *activeTheme);
    void themeTypeChanged();
    void optimizationHintChanged(QGraphs3D::OptimizationHint hint);
    void localeChanged(const QLocale &locale);
    void axisXChanged(QAbstract3DAxis *axis);
    void axisYChanged(QAbstract3DAxis *axis);
    void axisZChanged(QAbstract3DAxis *axis);
    void needRender();

    void cameraXRotationChanged(float rotation);
    void cameraYRotationChanged(float rotation);
    void minCameraXRotationChanged(float rotation);
    void maxCameraXRotationChanged(float rotation);
    void minCameraYRotationChanged(float rotation);
    void maxCameraYRotationChanged(float rotation);
    void wrapCameraXRotationChanged(bool wrap);
    void wrapCameraYRotationChanged(bool wrap);
    void cameraZoomLevelChanged(float level);
    void minCameraZoomLevelChanged(float level);
    void maxCameraZoomLevelChanged(float level);
    void cameraTargetPositionChanged(const QVector3D &target);
    void cameraPresetChanged(QGraphs3D::CameraPreset preset);

protected:
    QQuickGraphsItem(QQuickGraphsItemPrivate &dd, QQuickItem *parent);

    // Hooks for the graph kinds (bars, scatter, surface). A graph kind:
    // - sets its type in its constructor;
    void setGraphType(GraphType type);
    GraphType graphType() const;
    // - reacts to a new axis in a slot (after the core connected it and
    //   raised its change flags) and to a range change of any axis (call
    //   the base, which records the change);
    virtual void handleAxisXChanged(QAbstract3DAxis *axis);
    virtual void handleAxisYChanged(QAbstract3DAxis *axis);
    virtual void handleAxisZChanged(QAbstract3DAxis *axis);
    virtual void handleAxisRangeChangedBySender(QObject *sender);
    // - queues the series whose data changed; the next synchronisation calls
    //   updateGraph() once for all of them (with Data in updatingGraph) and
    //   clears the list afterwards;
    void markSeriesDataChanged(QAbstract3DSeries *series);
    QList<QAbstract3DSeries *> changedSeriesList() const;
    // - makes its materials with these factories (a graph made in C++
    //   without a QML engine gets one of its own for the QML materials);
    QQuick3DPrincipledMaterial *createPrincipledMaterial(QQuick3DObject *parent);
    QQuick3DCustomMaterial *createQmlCustomMaterial(const QUrl &url, QQuick3DObject *parent);
    // - picks its own instances after doPicking() of the base returned true
    //   (false: a custom item was hit and nothing else may be selected), and
    //   shows the floating item label: set its "labelText" and visibility
    //   (itemLabel()) and place it with updateItemLabel(scene position);
    QQuickItem *itemLabel() const;
    void updateItemLabel(const QVector3D &position);
    // - with a selection mode that has Slice, creates the slice view
    //   (createSliceView(), setting sliceOrthoCamera first through
    //   setSliceOrthoCamera) and fills it in updateSliceGraph() after the
    //   base opened or closed it: its scene is sliceView()->scene(), its
    //   item label sliceItemLabel(), placed by updateSliceItemLabel().
    bool checkSliceEnabled();
    virtual void createSliceView();
    void setSliceOrthoCamera(bool orthographic);
    QQuick3DViewport *sliceView() const;
    QQuick3DNode *sliceItemLabel() const;
    virtual void updateSliceItemLabel(const QString &label, const QVector3D &position);
    void createSliceCamera();
    void updateSliceGrid();
    void updateSliceLabels();
    // Shrinks the graph into the primary sub-viewport (the widget host calls
    // these when it is resized).
    void minimizeMainGraph();
    void updateSubViews();
    virtual void handleParentWidthChange();
    virtual void handleParentHeightChange();
    void handlePrimarySubViewportChanged(QRect rect);
    void handleSecondarySubViewportChanged(QRect rect);
    void handleSecondarySubviewOnTopChanged(bool onTop);
    // Data coordinates to scene coordinates of the graph box; an axis whose
    // range is empty counts as one unit wide.
    QVector3D graphPosToAbsolute(const QVector3D &position) const;

    // Custom items: any of them changed (connected to their needUpdate).
    void updateCustomItem();

    void componentComplete() override;
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mouseMoveEvent(QMouseEvent *event) override;

    // Reactions the graphs extend.
    virtual void
    handleAxisAutoAdjustRangeChangedInOrientation(QAbstract3DAxis::AxisOrientation orientation,
                                                  bool autoAdjust);
    virtual void handleSeriesVisibilityChangedBySender(QObject *sender);
    // Fits automatic axis ranges to the data.
    virtual void adjustAxisRanges();
    virtual void handleOptimizationHintChange(QGraphs3D::OptimizationHint hint);
    virtual void handleThemeTypeChange();
    // The axis an empty slot gets: a value axis marked as default.
    virtual QAbstract3DAxis *createDefaultAxis(QAbstract3DAxis::AxisOrientation orientation);
    virtual void handleWindowChanged();
    virtual void updateWindowParameters();
    virtual void handleSelectionModeChange(QGraphs3D::SelectionFlags mode);
    virtual void handleShadowQualityChange(QGraphs3D::ShadowQuality quality);
    virtual void handleSelectedElementChange(QGraphs3D::ElementType type);

    // Brings the Quick 3D scene up to date from the recorded changes, in one
    // ordered pass (qquickgraphsitem_sync.cpp). Runs in the polish step on
    // the GUI thread, before the window synchronises the frame, so the
    // graphs may make and change scene objects here. The steps below are
    // listed in the order the pass calls them.
    virtual void synchData();
    virtual void updateSelectionMode(QGraphs3D::SelectionFlags mode);
    virtual void updateShadowQuality(QGraphs3D::ShadowQuality quality);
    // The labels of an axis were made anew or changed: style them.
    virtual void handleLabelCountChanged(QQuick3DRepeater *repeater, QColor axisLabelColor);
    virtual void updateAxisRange(float min, float max);
    virtual void updateAxisReversed(bool enable);
    // The derived graph sets scaleWithBackground, backgroundScaleMargin, the
    // scene scale and the polar radius from its data and aspect ratios.
    virtual void calculateSceneScalingFactors();
    virtual void updateLightStrength();
    virtual void updateSingleHighlightColor();
    // Updates the data items: data, series visuals or both changed.
    virtual void updateGraph();
    virtual QVector3D calculateCategoryLabelPosition(QAbstract3DAxis *axis, QVector3D labelPosition,
                                                     int index);
    virtual float calculateCategoryGridLinePosition(QAbstract3DAxis *axis, int index);
    virtual void updateSliceGraph();
    // Custom items: their nodes, the volumes' materials and texels, and the
    // labels that face the camera.
    void updateCustomData();
    void updateCustomVolumes();
    void updateCustomLabelsRotation();

    // The grid, labels and titles, and the camera.
    void updateGrid();
    void updateShaderGrid();
    void updateLabels();
    void updateTitleLabels();
    void updateCamera();

    QAbstract3DAxis *createDefaultValueAxis();
    QAbstract3DAxis *createDefaultCategoryAxis();

    std::unique_ptr<QQuickGraphsItemPrivate> graphsD;

private:
    void completeMadeInCode();

    Q_DECLARE_PRIVATE_D(graphsD, QQuickGraphsItem)
    Q_DISABLE_COPY_MOVE(QQuickGraphsItem)
    friend class QQuickGraphsItemPrivate;
};

#endif // QQUICKGRAPHSITEM_H
