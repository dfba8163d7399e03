#ifndef QQUICKGRAPHSITEM_H
#define QQUICKGRAPHSITEM_H

#include <plotaraglobal.h>
#include <qgraphs3d.h>
#include <qabstract3daxis.h>

#include <QtCore/qlocale.h>
#include <QtGui/qvector3d.h>
#include <QtQml/qqml.h>
#include <QtQuick3D/private/qquick3dviewport_p.h>

#include <memory>

class Q3DScene;
class QAbstract3DSeries;
class QGraphsTheme;
class QQuickGraphsItemPrivate;

// The base of the 3D graphs: a Quick 3D viewport holding the axes, series and
// theme of a graph, the camera that looks at it, and the change bookkeeping
// that brings its scene up to date once per frame. The graphs derived from it
// supply the data geometry.
class Q_PLOTARA_EXPORT QQuickGraphsItem : public QQuick3DViewport
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GraphsItem3D)
    QML_UNCREATABLE("")

    Q_PROPERTY(Q3DScene *scene READ scene NOTIFY sceneChanged)
    Q_PROPERTY(QGraphsTheme *theme READ theme WRITE setTheme NOTIFY themeChanged)
    Q_PROPERTY(QGraphs3D::OptimizationHint optimizationHint READ optimizationHint WRITE setOptimizationHint NOTIFY optimizationHintChanged)
    Q_PROPERTY(QLocale locale READ locale WRITE setLocale NOTIFY localeChanged)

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
    explicit QQuickGraphsItem(QQuickItem *parent = nullptr);
    ~QQuickGraphsItem() override;

    Q3DScene *scene() const;
    // The root of the Quick 3D scene (the viewport's own scene node).
    QQuick3DNode *rootNode() const;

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

    void componentComplete() override;

    // Reactions to axis changes; each raises the axis' change bit and asks
    // for a frame. sender is the axis that changed.
    virtual void handleAxisTitleChangedBySender(QObject *sender);
    virtual void handleAxisLabelsChangedBySender(QObject *sender);
    virtual void handleAxisRangeChangedBySender(QObject *sender);
    virtual void handleAxisSegmentCountChangedBySender(QObject *sender);
    virtual void handleAxisSubSegmentCountChangedBySender(QObject *sender);
    virtual void
    handleAxisAutoAdjustRangeChangedInOrientation(QAbstract3DAxis::AxisOrientation orientation,
                                                  bool autoAdjust);
    virtual void handleAxisLabelFormatChangedBySender(QObject *sender);
    virtual void handleAxisReversedChangedBySender(QObject *sender);
    virtual void handleAxisFormatterDirtyBySender(QObject *sender);
    virtual void handleAxisLabelAutoRotationChangedBySender(QObject *sender);
    virtual void handleAxisTitleVisibilityChangedBySender(QObject *sender);
    virtual void handleAxisLabelVisibilityChangedBySender(QObject *sender);
    virtual void handleAxisTitleFixedChangedBySender(QObject *sender);
    virtual void handleAxisTitleOffsetChangedBySender(QObject *sender);
    virtual void handleSeriesVisibilityChangedBySender(QObject *sender);
    // Fits automatic axis ranges to the data.
    virtual void adjustAxisRanges();
    virtual void handleOptimizationHintChange(QGraphs3D::OptimizationHint hint);
    virtual void handleThemeTypeChange();
    // The axis an empty slot gets: a value axis marked as default.
    virtual QAbstract3DAxis *createDefaultAxis(QAbstract3DAxis::AxisOrientation orientation);

    QAbstract3DAxis *createDefaultValueAxis();
    QAbstract3DAxis *createDefaultCategoryAxis();

    std::unique_ptr<QQuickGraphsItemPrivate> graphsD;

private:
    Q_DECLARE_PRIVATE_D(graphsD, QQuickGraphsItem)
    Q_DISABLE_COPY_MOVE(QQuickGraphsItem)
    friend class QQuickGraphsItemPrivate;
};

#endif // QQUICKGRAPHSITEM_H
