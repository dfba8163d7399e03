/*
 * Declares the base widget that shows a 3D graph in a QWidget program and offers it as C++
 * properties, calls and signals. The constructor is protected, so an object comes into being
 * through a derived class, which names the QML type to host. Calls travel down to the hosted item
 * and its changes travel back up as signals, so an accessor, its signal and its Q_PROPERTY line
 * have to change together. Events enter by the protected overrides, wheel turns of the Qt Quick
 * side by a private handler. Creating the item can fail, so derived code has to test graphItem()
 * for null before using it.
 */
#ifndef QABSTRACT3DGRAPHWIDGET_H
#define QABSTRACT3DGRAPHWIDGET_H

#include <plotarawidgetsglobal.h>
#include <q3dscene.h>
#include <qgraphs3d.h>
#include <qgraphstheme.h>

#include <QtCore/qlocale.h>
#include <QtCore/qpoint.h>
#include <QtCore/qsharedpointer.h>
#include <QtGui/qcolor.h>
#include <QtGui/qeventpoint.h>
#include <QtGui/qvector2d.h>
#include <QtGui/qvector3d.h>
#include <QtQuickWidgets/qquickwidget.h>

#include <memory>

// Forward declarations are enough because this header uses these types just as pointers or
// template arguments. Code that calls into an axis, a series or a custom item has to include that
// type's own header.
class QAbstract3DAxis;
class QAbstract3DGraphWidgetPrivate;
class QAbstract3DSeries;
class QCustom3DItem;
class QQuickGraphsItem;
// A caller of renderToImage() needs the full definition of this class to connect to its ready
// signal or to read the image.
class QQuickItemGrabResult;
// Two wheel event types meet in this class: onWheel() takes the Qt Quick one, while the public
// wheel signal carries the QtGui one. They are unrelated by pointer conversion, so one cannot be
// passed where the other is expected.
class QQuickWheelEvent;
class QWheelEvent;

// A 3D graph inside a widget program: a QQuickWidget whose scene is one
// graph item (Bars3D, Scatter3D or Surface3D), which holds all the graph's
// state. The widget passes its properties and operations to that item and
// emits the item's signals as its own.
class Q_PLOTARA_WIDGETS_EXPORT QAbstract3DGraphWidget : public QQuickWidget
{
    Q_OBJECT
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

    Q_PROPERTY(QGraphsTheme *activeTheme READ activeTheme WRITE setActiveTheme NOTIFY activeThemeChanged)
    Q_PROPERTY(QGraphs3D::SelectionFlags selectionMode READ selectionMode WRITE setSelectionMode NOTIFY selectionModeChanged)
    Q_PROPERTY(QGraphs3D::ShadowQuality shadowQuality READ shadowQuality WRITE setShadowQuality NOTIFY shadowQualityChanged)
    Q_PROPERTY(Q3DScene *scene READ scene CONSTANT)
    Q_PROPERTY(bool measureFps READ measureFps WRITE setMeasureFps NOTIFY measureFpsChanged)
    Q_PROPERTY(int currentFps READ currentFps NOTIFY currentFpsChanged)
    Q_PROPERTY(bool orthoProjection READ isOrthoProjection WRITE setOrthoProjection NOTIFY orthoProjectionChanged)
    Q_PROPERTY(QGraphs3D::ElementType selectedElement READ selectedElement NOTIFY selectedElementChanged)
    Q_PROPERTY(double aspectRatio READ aspectRatio WRITE setAspectRatio NOTIFY aspectRatioChanged)
    Q_PROPERTY(QGraphs3D::OptimizationHint optimizationHint READ optimizationHint WRITE setOptimizationHint NOTIFY optimizationHintChanged)
    Q_PROPERTY(bool polar READ isPolar WRITE setPolar NOTIFY polarChanged)
    Q_PROPERTY(float radialLabelOffset READ radialLabelOffset WRITE setRadialLabelOffset NOTIFY radialLabelOffsetChanged)
    Q_PROPERTY(double horizontalAspectRatio READ horizontalAspectRatio WRITE setHorizontalAspectRatio NOTIFY horizontalAspectRatioChanged)
    Q_PROPERTY(QLocale locale READ locale WRITE setLocale NOTIFY localeChanged)
    Q_PROPERTY(QVector3D queriedGraphPosition READ queriedGraphPosition NOTIFY queriedGraphPositionChanged)
    Q_PROPERTY(double margin READ margin WRITE setMargin NOTIFY marginChanged)
    Q_PROPERTY(QGraphs3D::CameraPreset cameraPreset READ cameraPreset WRITE setCameraPreset NOTIFY cameraPresetChanged)
    Q_PROPERTY(float cameraXRotation READ cameraXRotation WRITE setCameraXRotation NOTIFY cameraXRotationChanged)
    Q_PROPERTY(float cameraYRotation READ cameraYRotation WRITE setCameraYRotation NOTIFY cameraYRotationChanged)
    Q_PROPERTY(float cameraZoomLevel READ cameraZoomLevel WRITE setCameraZoomLevel NOTIFY cameraZoomLevelChanged)
    Q_PROPERTY(float minCameraZoomLevel READ minCameraZoomLevel WRITE setMinCameraZoomLevel NOTIFY minCameraZoomLevelChanged)
    Q_PROPERTY(float maxCameraZoomLevel READ maxCameraZoomLevel WRITE setMaxCameraZoomLevel NOTIFY maxCameraZoomLevelChanged)
    Q_PROPERTY(bool wrapCameraXRotation READ wrapCameraXRotation WRITE setWrapCameraXRotation NOTIFY wrapCameraXRotationChanged)
    Q_PROPERTY(bool wrapCameraYRotation READ wrapCameraYRotation WRITE setWrapCameraYRotation NOTIFY wrapCameraYRotationChanged)
    Q_PROPERTY(float minCameraXRotation READ minCameraXRotation WRITE setMinCameraXRotation NOTIFY minCameraXRotationChanged)
    Q_PROPERTY(float maxCameraXRotation READ maxCameraXRotation WRITE setMaxCameraXRotation NOTIFY maxCameraXRotationChanged)
    Q_PROPERTY(float minCameraYRotation READ minCameraYRotation WRITE setMinCameraYRotation NOTIFY minCameraYRotationChanged)
    Q_PROPERTY(float maxCameraYRotation READ maxCameraYRotation WRITE setMaxCameraYRotation NOTIFY maxCameraYRotationChanged)
    Q_PROPERTY(QVector3D cameraTargetPosition READ cameraTargetPosition WRITE setCameraTargetPosition NOTIFY cameraTargetPositionChanged)
    Q_PROPERTY(int msaaSamples READ msaaSamples WRITE setMsaaSamples NOTIFY msaaSamplesChanged)
    Q_PROPERTY(bool rotationEnabled READ rotationEnabled WRITE setRotationEnabled NOTIFY rotationEnabledChanged)
    Q_PROPERTY(bool zoomAtTargetEnabled READ zoomAtTargetEnabled WRITE setZoomAtTargetEnabled NOTIFY zoomAtTargetEnabledChanged)
    Q_PROPERTY(bool selectionEnabled READ selectionEnabled WRITE setSelectionEnabled NOTIFY selectionEnabledChanged)
    Q_PROPERTY(bool zoomEnabled READ zoomEnabled WRITE setZoomEnabled NOTIFY zoomEnabledChanged)
    Q_PROPERTY(QColor lightColor READ lightColor WRITE setLightColor NOTIFY lightColorChanged)
    Q_PROPERTY(float ambientLightStrength READ ambientLightStrength WRITE setAmbientLightStrength NOTIFY ambientLightStrengthChanged)
    Q_PROPERTY(float lightStrength READ lightStrength WRITE setLightStrength NOTIFY lightStrengthChanged)
    Q_PROPERTY(float shadowStrength READ shadowStrength WRITE setShadowStrength NOTIFY shadowStrengthChanged)
    Q_PROPERTY(bool shaderGridEnabled READ shaderGridEnabled WRITE setShaderGridEnabled NOTIFY shaderGridEnabledChanged FINAL)

public:
    // Has to be defined where QAbstract3DGraphWidgetPrivate is a complete type, since destroying
    // graphD deletes that object. A body or a default written here would break the build of files
    // that see just the forward declaration.
    ~QAbstract3DGraphWidget() override;

    // Themes: the active one and those the graph owns.
    void addTheme(QGraphsTheme *theme);
    void releaseTheme(QGraphsTheme *theme);
    QGraphsTheme *activeTheme() const;
    void setActiveTheme(QGraphsTheme *activeTheme);
    // The list is returned by value but holds the graph's own theme pointers: changing the list
    // leaves the graph alone, while changing a theme through it changes the theme in use.
    QList<QGraphsTheme *> themes() const;

    QGraphs3D::SelectionFlags selectionMode() const;
    // SelectionFlags is a flag set, so one call gives the whole combination of modes. To add a
    // mode, combine it with selectionMode() first, or the flags left out are dropped from the
    // request.
    void setSelectionMode(const QGraphs3D::SelectionFlags &selectionMode);
    QGraphs3D::ShadowQuality shadowQuality() const;
    void setShadowQuality(const QGraphs3D::ShadowQuality &shadowQuality);

    // The property is declared CONSTANT and has no change signal, so bindings read it once. The
    // same scene pointer therefore has to be returned for the widget's whole life.
    Q3DScene *scene() const;
    void clearSelection();
    // Takes the series base class, so one test serves bar, scatter and surface series. This class
    // declares no call that adds a series.
    bool hasSeries(QAbstract3DSeries *series) const;

    // Custom items: the graph owns those added to it.
    qsizetype addCustomItem(QCustom3DItem *item);
    void removeCustomItems();
    void removeCustomItem(QCustom3DItem *item);
    void removeCustomItemAt(const QVector3D &position);
    void releaseCustomItem(QCustom3DItem *item);
    // A copy of the list, not of the items: the pointers still refer to objects the graph owns, so
    // a caller must not delete them.
    QList<QCustom3DItem *> customItems() const;

    // Selection.
    int selectedLabelIndex() const;
    QAbstract3DAxis *selectedAxis() const;
    // Has the same type as the index addCustomItem() returns. Storing it in an int narrows it on
    // 64-bit platforms.
    qsizetype selectedCustomItemIndex() const;
    QCustom3DItem *selectedCustomItem() const;
    // Of the selection getters in this group, this one alone is a property with a change signal.
    // Code that follows the label, axis or custom item selection can connect to
    // selectedElementChanged and read the other getters from there.
    QGraphs3D::ElementType selectedElement() const;
    // Picks the graph at point (widget coordinates), as a tap there does.
    void doPicking(QPoint point);

    // Input: the default handling of taps, drags, wheel turns and pinches.
    void setDefaultInputHandler();
    // Counterpart of setDefaultInputHandler() for the whole set of gestures; the four calls below
    // each name a single gesture.
    void unsetDefaultInputHandler();
    // The single-gesture calls have no matching setters here. The one declared way back is
    // setDefaultInputHandler(), which concerns taps, drags, wheel turns and pinches together.
    void unsetDefaultTapHandler();
    void unsetDefaultDragHandler();
    void unsetDefaultWheelHandler();
    void unsetDefaultPinchHandler();
    // Takes a flag set, not one button: Qt::LeftButton | Qt::RightButton (1 | 2 = 3) names both.
    void setDragButton(Qt::MouseButtons button);

    bool measureFps() const;
    void setMeasureFps(bool enable);
    // Read-only for users of the widget; currentFpsChanged carries each new value, so there is no
    // need to poll.
    int currentFps() const;

    bool isOrthoProjection() const;
    // The property is called orthoProjection, without the getter's "is" prefix, and that is the
    // name setProperty() and bindings need. The same holds for polar and isPolar().
    void setOrthoProjection(bool enable);
    double aspectRatio() const;
    void setAspectRatio(double ratio);
    QGraphs3D::OptimizationHint optimizationHint() const;
    void setOptimizationHint(QGraphs3D::OptimizationHint hint);
    bool isPolar() const;
    void setPolar(bool enable);
    float radialLabelOffset() const;
    void setRadialLabelOffset(float offset);
    double horizontalAspectRatio() const;
    void setHorizontalAspectRatio(double ratio);
    // Hides QWidget::locale(), as setLocale() hides QWidget's setter. Neither is virtual, so a
    // call through a QWidget pointer reaches the plain widget's locale and not the graph's.
    QLocale locale() const;
    void setLocale(const QLocale &locale);
    // Has no setter: the graph supplies the value, and queriedGraphPositionChanged delivers it
    // when it changes.
    QVector3D queriedGraphPosition() const;
    double margin() const;
    void setMargin(double margin);

    // Camera.
    QGraphs3D::CameraPreset cameraPreset() const;
    // Order matters when a preset is combined with a target: a new target set afterwards turns the
    // preset off again.
    void setCameraPreset(QGraphs3D::CameraPreset preset);
    float cameraXRotation() const;
    void setCameraXRotation(float rotation);
    float cameraYRotation() const;
    void setCameraYRotation(float rotation);
    float cameraZoomLevel() const;
    void setCameraZoomLevel(float level);
    float minCameraZoomLevel() const;
    // The two zoom limits are set by separate calls with separate signals. Between the calls one
    // limit is new and the other still old, so a receiver should not assume the pair is already
    // final.
    void setMinCameraZoomLevel(float level);
    float maxCameraZoomLevel() const;
    void setMaxCameraZoomLevel(float level);
    bool wrapCameraXRotation() const;
    void setWrapCameraXRotation(bool wrap);
    bool wrapCameraYRotation() const;
    void setWrapCameraYRotation(bool wrap);
    float minCameraXRotation() const;
    // The rotation limits follow the same pattern as the zoom limits: four independent setters,
    // one for each end of each axis, with no call that changes a range in one step.
    void setMinCameraXRotation(float rotation);
    float maxCameraXRotation() const;
    void setMaxCameraXRotation(float rotation);
    float minCameraYRotation() const;
    void setMinCameraYRotation(float rotation);
    float maxCameraYRotation() const;
    void setMaxCameraYRotation(float rotation);
    // Each of x, y and z is limited to [-1, 1]; a new target turns a camera
    // preset off.
    QVector3D cameraTargetPosition() const;
    // For example, a target of (2, 0.5, -3) becomes (1, 0.5, -1), so cameraTargetPosition() may
    // return something other than what was passed in.
    void setCameraTargetPosition(const QVector3D &target);
    // Leaving out zoom asks for 100, not for the current level. With the zoom at 250,
    // setCameraPosition(45, 30) requests 100; pass cameraZoomLevel() as the third argument to keep
    // 250.
    void setCameraPosition(float horizontal, float vertical, float zoom = 100.0f);

    int msaaSamples() const;
    void setMsaaSamples(int samples);

    bool rotationEnabled() const;
    // This switch and the three below are properties with change signals, unlike the unsetDefault
    // calls, so other code can bind to them or watch them.
    void setRotationEnabled(bool enable);
    bool zoomAtTargetEnabled() const;
    void setZoomAtTargetEnabled(bool enable);
    bool selectionEnabled() const;
    void setSelectionEnabled(bool enable);
    bool zoomEnabled() const;
    void setZoomEnabled(bool enable);

    QColor lightColor() const;
    void setLightColor(const QColor &color);
    float ambientLightStrength() const;
    void setAmbientLightStrength(float strength);
    float lightStrength() const;
    void setLightStrength(float strength);
    float shadowStrength() const;
    void setShadowStrength(float strength);
    bool shaderGridEnabled() const;
    void setShaderGridEnabled(bool enable);

    // Grabs the graph at imageSize, or at the widget's size when imageSize
    // is empty; the image arrives through the result. Null without a graph.
    QSharedPointer<QQuickItemGrabResult> renderToImage(const QSize &imageSize = QSize());

Q_SIGNALS:
    // A raw pointer travels with this signal and carries no ownership. A receiver that stores it
    // has to allow for the theme being destroyed later.
    void activeThemeChanged(QGraphsTheme *activeTheme);
    void selectionModeChanged(QGraphs3D::SelectionFlags selectionMode);
    void shadowQualityChanged(QGraphs3D::ShadowQuality quality);
    void measureFpsChanged(bool enabled);
    void currentFpsChanged(int fps);
    void orthoProjectionChanged(bool enabled);
    void selectedElementChanged(QGraphs3D::ElementType type);
    void aspectRatioChanged(double ratio);
    void optimizationHintChanged(QGraphs3D::OptimizationHint hint);
    void polarChanged(bool enabled);
    void radialLabelOffsetChanged(float offset);
    void horizontalAspectRatioChanged(double ratio);
    void localeChanged(QLocale locale);
    void queriedGraphPositionChanged(QVector3D data);
    void marginChanged(double margin);
    void cameraPresetChanged(QGraphs3D::CameraPreset preset);
    void cameraXRotationChanged(float rotation);
    void cameraYRotationChanged(float rotation);
    void cameraZoomLevelChanged(float zoomLevel);
    void minCameraZoomLevelChanged(float zoomLevel);
    void maxCameraZoomLevelChanged(float zoomLevel);
    void wrapCameraXRotationChanged(bool wrap);
    void wrapCameraYRotationChanged(bool wrap);
    void minCameraXRotationChanged(float rotation);
    void maxCameraXRotationChanged(float rotation);
    void minCameraYRotationChanged(float rotation);
    void maxCameraYRotationChanged(float rotation);
    void cameraTargetPositionChanged(QVector3D target);
    void msaaSamplesChanged(int samples);
    void rotationEnabledChanged(bool enable);
    void zoomAtTargetEnabledChanged(bool enable);
    void selectionEnabledChanged(bool enable);
    void zoomEnabledChanged(bool enable);
    // The three light signals, the shadow strength signal and the shader grid signal carry no
    // value, unlike the property signals above. A receiver reads the new state from the matching
    // getter.
    void lightColorChanged();
    void ambientLightStrengthChanged();
    void lightStrengthChanged();
    void shadowStrengthChanged();
    void shaderGridEnabledChanged();

    void tapped(QEventPoint eventPoint, Qt::MouseButton button);
    void doubleTapped(QEventPoint eventPoint, Qt::MouseButton button);
    void longPressed();
    void dragged(QVector2D delta);
    // The event lives for the emission only: a receiver that keeps it
    // keeps a copy.
    void wheel(QWheelEvent *event);
    void pinch(double delta);
    // QWidget delivers moves without a pressed button only while mouse tracking is on, which
    // limits when a move can be reported through mouseMoveEvent().
    void mouseMove(QPoint mousePos);

protected:
    // Hosts the graph of QML type graphName (Bars3D, Scatter3D, Surface3D).
    explicit QAbstract3DGraphWidget(const QString &graphName);

    // The hosted graph; null when it could not be created.
    QQuickGraphsItem *graphItem() const;

    // QWidget's event() is what dispatches to resizeEvent() and mouseMoveEvent(). An override that
    // does not pass events on to its base class cuts those handlers off, and a derived class
    // overriding any of the three has to call this class's version to keep its handling.
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // An ordinary member function, not a slot, so a connection to it needs the pointer-to-member
    // or lambda form; the string-based SLOT() form would not find it.
    void onWheel(QQuickWheelEvent *event);

    // Named apart from the d_ptr that QObject already has, so the two do not hide each other. As a
    // member it is destroyed before the QQuickWidget base, so nothing that runs during the base
    // destructor may still reach it.
    std::unique_ptr<QAbstract3DGraphWidgetPrivate> graphD;
    // Generates d_func(), which returns the pointer held in graphD as the private type, and makes
    // that type a friend. The macro builds the name by adding "Private" to the class name, so the
    // two classes have to be renamed together.
    Q_DECLARE_PRIVATE_D(graphD, QAbstract3DGraphWidget)
    Q_DISABLE_COPY_MOVE(QAbstract3DGraphWidget)
};

#endif // QABSTRACT3DGRAPHWIDGET_H
