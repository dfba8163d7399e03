/*
 * Builds the scene of a 3D graph and carries changes of its axes and theme into it. Axis and theme
 * signals mostly just set flags and ask for a render; the synchronisation helpers later take those
 * flags and write the current values into nodes, materials and lights, while series colours are
 * updated at once. The scene is built once, and a theme has to be set before that, because the
 * grid models read it. Parts of the scene can be missing, for example without a QML engine, so
 * helpers test their targets first.
 */
#include "qquickgraphsitem_p.h"
#include "q3dscene.h"
#include "gridlinegeometry_p.h"

#include <qgraphsinputhandler_p.h>

#include <plotarachange_p.h>
#include <qabstract3daxis_p.h>
#include <qabstract3dseries.h>
#include <qabstract3dseries_p.h>
#include <qcategory3daxis.h>
#include <qgraphstheme.h>
#include <qgraphstheme_p.h>
#include <qvalue3daxis.h>

#include <QtCore/qdebug.h>
#include <QtGui/qfontmetrics.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick3D/private/qquick3dcustommaterial_p.h>
#include <QtQuick3D/private/qquick3ddirectionallight_p.h>
#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3dorthographiccamera_p.h>
#include <QtQuick3D/private/qquick3dperspectivecamera_p.h>
#include <QtQuick3D/private/qquick3dprincipledmaterial_p.h>
#include <QtQuick3D/private/qquick3drepeater_p.h>
#include <QtQuick3D/private/qquick3dsceneenvironment_p.h>
#include <QtQuick3D/private/qquick3dshaderutils_p.h>
#include <QtQuick3D/private/qquick3dtexture_p.h>
#include <QtQuick3D/qquick3dtexturedata.h>

using AxisOrientation = QAbstract3DAxis::AxisOrientation;
using Change = QQuickGraphsItemChange;
using SeriesOverride = QAbstract3DSeriesThemeOverride;

QQuickGraphsItemPrivate::QQuickGraphsItemPrivate() = default;
QQuickGraphsItemPrivate::~QQuickGraphsItemPrivate() = default;

// The index chosen here is shared by the arrays for axes, repeaters, titles and grid lines, so the
// order X, Y, Z must stay the same in all of them.
int QQuickGraphsItemPrivate::axisIndex(AxisOrientation orientation)
{
    switch (orientation) {
    case AxisOrientation::X:
        return 0;
    case AxisOrientation::Y:
        return 1;
    case AxisOrientation::Z:
        return 2;
    case AxisOrientation::None:
        break;
    }
    return -1;
}

// Compares addresses and reads nothing from the object, so a plain QObject pointer from a signal
// is enough. Null and axes outside the three slots give -1.
int QQuickGraphsItemPrivate::axisIndexOf(const QObject *axis) const
{
    for (int i = 0; i < 3; ++i) {
        if (axis && axes[i] == axis)
            return i;
    }
    return -1;
}

// Sets one flag for the slot the sender sits in, marks the item labels of the series as outdated
// and asks for a render. The name is used for the warning alone. False means the sender is in no
// slot and nothing was changed.
bool QQuickGraphsItemPrivate::raiseAxisChange(QObject *sender, Change change, const char *name)
{
    Q_Q(QQuickGraphsItem);
    const int index = axisIndexOf(sender);
    if (index < 0) {
        qWarning() << name << "invoked for invalid axis";
        return false;
    }
    changes.set(change, index);
    q->markSeriesItemLabelsDirty();
    q->emitNeedRender();
    return true;
}

// Connects the axis and then calls the handlers once by hand, since an axis sends no signal for
// values it already has. Without those calls the graph would go on showing the title, labels and
// range of the axis replaced. The axis has to be in its slot already, as handlers look it up
// there.
void QQuickGraphsItemPrivate::connectAxis(QAbstract3DAxis *axis)
{
    Q_Q(QQuickGraphsItem);
    // Binds a handler to this axis: the result is a slot without arguments that calls the handler
    // with the axis as sender, so signals with differing arguments can share it.
    const auto relay = [q, axis](void (QQuickGraphsItem::*handler)(QObject *)) {
        return [q, axis, handler] { (q->*handler)(axis); };
    };
    QObject::connect(axis, &QAbstract3DAxis::titleChanged, q,
                     relay(&QQuickGraphsItem::handleAxisTitleChangedBySender));
    QObject::connect(axis, &QAbstract3DAxis::labelsChanged, q,
                     relay(&QQuickGraphsItem::handleAxisLabelsChangedBySender));
    QObject::connect(axis, &QAbstract3DAxis::rangeChanged, q,
                     relay(&QQuickGraphsItem::handleAxisRangeChangedBySender));
    QObject::connect(axis, &QAbstract3DAxis::autoAdjustRangeChanged, q, [q, axis](bool autoAdjust) {
        q->handleAxisAutoAdjustRangeChangedInOrientation(axis->orientation(), autoAdjust);
    });
    QObject::connect(axis, &QAbstract3DAxis::labelAutoRotationChanged, q,
                     relay(&QQuickGraphsItem::handleAxisLabelAutoRotationChangedBySender));
    QObject::connect(axis, &QAbstract3DAxis::titleVisibilityChanged, q,
                     relay(&QQuickGraphsItem::handleAxisTitleVisibilityChangedBySender));
    QObject::connect(axis, &QAbstract3DAxis::labelVisibilityChanged, q,
                     relay(&QQuickGraphsItem::handleAxisLabelVisibilityChangedBySender));
    QObject::connect(axis, &QAbstract3DAxis::titleFixedChanged, q,
                     relay(&QQuickGraphsItem::handleAxisTitleFixedChangedBySender));
    QObject::connect(axis, &QAbstract3DAxis::titleOffsetChanged, q,
                     relay(&QQuickGraphsItem::handleAxisTitleOffsetChangedBySender));
    // A slot whose axis is deleted behind the graph's back gets a default one.
    QObject::connect(axis, &QObject::destroyed, q, [this, axis] {
        // Comparing the address is all that can be done with an axis in destruction. The loop then
        // looks for the slot whose QPointer has turned null; index 2, for example, leads to
        // orientation 3, which is Z.
        attachedAxes.removeAll(axis);
        for (int i = 0; i < 3; ++i) {
            if (!axes[i])
                setAxis(AxisOrientation(i + 1), nullptr);
        }
    });

    q->handleAxisTitleChangedBySender(axis);
    q->handleAxisLabelsChangedBySender(axis);
    q->handleAxisRangeChangedBySender(axis);
    q->handleAxisAutoAdjustRangeChangedInOrientation(axis->orientation(),
                                                     axis->isAutoAdjustRange());
    q->handleAxisLabelAutoRotationChangedBySender(axis);
    q->handleAxisTitleVisibilityChangedBySender(axis);
    q->handleAxisLabelVisibilityChangedBySender(axis);
    q->handleAxisTitleFixedChangedBySender(axis);
    q->handleAxisTitleOffsetChangedBySender(axis);

    // Segments, label format, direction and formatter exist on value axes alone, so other axes
    // skip both the connections and the first calls.
    if (auto *valueAxis = qobject_cast<QValue3DAxis *>(axis)) {
        QObject::connect(valueAxis, &QValue3DAxis::segmentCountChanged, q,
                         relay(&QQuickGraphsItem::handleAxisSegmentCountChangedBySender));
        QObject::connect(valueAxis, &QValue3DAxis::subSegmentCountChanged, q,
                         relay(&QQuickGraphsItem::handleAxisSubSegmentCountChangedBySender));
        QObject::connect(valueAxis, &QValue3DAxis::labelFormatChanged, q,
                         relay(&QQuickGraphsItem::handleAxisLabelFormatChangedBySender));
        QObject::connect(valueAxis, &QValue3DAxis::reversedChanged, q,
                         relay(&QQuickGraphsItem::handleAxisReversedChangedBySender));
        QObject::connect(valueAxis, &QValue3DAxis::formatterDirty, q,
                         relay(&QQuickGraphsItem::handleAxisFormatterDirtyBySender));
        q->handleAxisSegmentCountChangedBySender(valueAxis);
        q->handleAxisSubSegmentCountChangedBySender(valueAxis);
        q->handleAxisLabelFormatChangedBySender(valueAxis);
        q->handleAxisReversedChangedBySender(valueAxis);
        valueAxis->formatter()->setLocale(locale);
    }
}

// Puts an axis into the slot of its orientation, or a new default axis if null is given. Rejected
// calls return before anything is touched, so the slot keeps its axis and no signal is sent.
void QQuickGraphsItemPrivate::setAxis(AxisOrientation orientation, QAbstract3DAxis *axis)
{
    Q_Q(QQuickGraphsItem);
    const int index = axisIndex(orientation);
    if (index < 0)
        return;
    QPointer<QAbstract3DAxis> &slot = axes[index];
    // Lets a repeated assignment pass without effect; going on would remove the very axis that is
    // being set.
    if (axis && axis == slot)
        return;
    // An axis serves one orientation; putting it into a second slot would
    // leave one object answering for two axes.
    if (axis && axis->orientation() != AxisOrientation::None
        && axis->orientation() != orientation) {
        qWarning("The axis already has another orientation and is ignored.");
        return;
    }
    if (!axis)
        axis = q->createDefaultAxis(orientation);

    if (QAbstract3DAxis *previous = slot) {
        slot = nullptr;
        // Has to come before the delete: the destroyed handler would otherwise run, see the
        // emptied slot and call setAxis() from within this call.
        QObject::disconnect(previous, nullptr, q, nullptr);
        if (QAbstract3DAxisPrivate::get(previous)->isDefaultAxis) {
            attachedAxes.removeAll(previous);
            delete previous;
        }
    }

    q->addAxis(axis);
    // From here on axisIndexOf() knows the axis. connectAxis() calls handlers that depend on it,
    // and would end in warnings with the slot still empty.
    slot = axis;
    QAbstract3DAxisPrivate::get(axis)->setOrientation(orientation);
    // Recorded apart from the single values that connectAxis() reports next, so the replacement
    // itself can be told from a mere change of title or range.
    changes.set(Change::AxisXReplaced, index);
    connectAxis(axis);
    switch (orientation) {
    case AxisOrientation::X:
        emit q->axisXChanged(axis);
        break;
    case AxisOrientation::Y:
        emit q->axisYChanged(axis);
        break;
    case AxisOrientation::Z:
        emit q->axisZChanged(axis);
        break;
    case AxisOrientation::None:
        break;
    }
}

QGraphsTheme *QQuickGraphsItemPrivate::ensureDefaultTheme()
{
    Q_Q(QQuickGraphsItem);
    if (!defaultTheme) {
        defaultTheme = new QGraphsTheme(q);
        defaultTheme->setGridMainWidth(0.25);
        q->addTheme(defaultTheme);
    }
    return defaultTheme;
}

// Passes a theme value on to the series while leaving alone those where the user has set the
// property. Clearing the flag after the setter matters: left set, it would shut the series out
// from the next change of the theme.
template <typename Setter, typename ValueAt>
void QQuickGraphsItemPrivate::applyThemeValue(QAbstract3DSeriesThemeOverride bit, Setter setter,
                                              ValueAt valueAt)
{
    Q_Q(QQuickGraphsItem);
    for (qsizetype i = 0; i < seriesList.size(); ++i) {
        QAbstract3DSeries *series = seriesList.at(i);
        QAbstract3DSeriesPrivate *seriesD = QAbstract3DSeriesPrivate::get(series);
        if (seriesD->themeOverrides.testFlag(bit))
            continue;
        (series->*setter)(valueAt(i));
        // The setter marked the value as the user's; it is the theme's.
        seriesD->themeOverrides.setFlag(bit, false);
    }
    q->markSeriesVisualsDirty();
}

template <typename Setter, typename T>
void QQuickGraphsItemPrivate::applyThemeList(QAbstract3DSeriesThemeOverride bit, Setter setter,
                                             const QList<T> &values)
{
    // Series take the entries in turn; an empty list changes nothing.
    if (values.isEmpty())
        return;
    // Three colours over four series give the entries 0, 1, 2, 0. The empty list has been turned
    // away above, so the remainder is never taken by zero.
    applyThemeValue(bit, setter, [&values](qsizetype i) { return values.at(i % values.size()); });
}

// Serves the properties that have one value for all series, so the position is ignored. The lambda
// may keep the theme pointer because the theme is also the sender, and the connection ends with
// it.
template <typename Signal, typename Setter, typename Getter>
void QQuickGraphsItemPrivate::followThemeValue(QGraphsTheme *theme, Signal changed,
                                               QAbstract3DSeriesThemeOverride bit, Setter setter,
                                               Getter getter)
{
    Q_Q(QQuickGraphsItem);
    themeConnections.append(QObject::connect(theme, changed, q, [this, theme, bit, setter, getter] {
        applyThemeValue(bit, setter, [theme, getter](qsizetype) { return (theme->*getter)(); });
    }));
}

void QQuickGraphsItemPrivate::connectTheme(QGraphsTheme *theme)
{
    Q_Q(QQuickGraphsItem);
    themeConnections.append(QObject::connect(theme, &QGraphsTheme::themeChanged, q, [this] {
        Q_Q(QQuickGraphsItem);
        // The order counts: the series get their new values before the hook and the signal run, so
        // listeners that read a series see the new theme's colours.
        applyThemeToSeries(componentCompleted);
        q->markSeriesVisualsDirty();
        q->handleThemeTypeChange();
        emit q->themeTypeChanged();
    }));
    followThemeValue(theme, &QGraphsTheme::colorStyleChanged, SeriesOverride::ColorStyle,
                     &QAbstract3DSeries::setColorStyle, &QGraphsTheme::colorStyle);
    themeConnections.append(QObject::connect(
            theme, &QGraphsTheme::seriesColorsChanged, q, [this](const QList<QColor> &colors) {
                applyThemeList(SeriesOverride::BaseColor, &QAbstract3DSeries::setBaseColor, colors);
            }));
    themeConnections.append(QObject::connect(
            theme, &QGraphsTheme::seriesGradientsChanged, q,
            [this](const QList<QLinearGradient> &gradients) {
                applyThemeList(SeriesOverride::BaseGradient, &QAbstract3DSeries::setBaseGradient,
                               gradients);
            }));
    followThemeValue(
            theme, &QGraphsTheme::singleHighlightColorChanged, SeriesOverride::SingleHighlightColor,
            &QAbstract3DSeries::setSingleHighlightColor, &QGraphsTheme::singleHighlightColor);
    followThemeValue(theme, &QGraphsTheme::singleHighlightGradientChanged,
                     SeriesOverride::SingleHighlightGradient,
                     &QAbstract3DSeries::setSingleHighlightGradient,
                     &QGraphsTheme::singleHighlightGradient);
    followThemeValue(
            theme, &QGraphsTheme::multiHighlightColorChanged, SeriesOverride::MultiHighlightColor,
            &QAbstract3DSeries::setMultiHighlightColor, &QGraphsTheme::multiHighlightColor);
    followThemeValue(theme, &QGraphsTheme::multiHighlightGradientChanged,
                     SeriesOverride::MultiHighlightGradient,
                     &QAbstract3DSeries::setMultiHighlightGradient,
                     &QGraphsTheme::multiHighlightGradient);
    // The values the synchronisation applies are recorded in the graph's
    // own flags.
    themeConnections += QGraphsThemePrivate::followChanges(
            theme, q, AppliedThemeValues, [this](QGraphsThemeDirtyBitField bits) {
                // Nothing is written to the scene here. The bits are gathered and
                // applyThemeValues() works through them later, so a value changed twice in between
                // is applied once.
                themeChanges |= bits;
                q_func()->emitNeedRender();
            });
    themeConnections.append(
            QObject::connect(theme, &QGraphsTheme::update, q, &QQuickGraphsItem::emitNeedRender));
}

void QQuickGraphsItemPrivate::disconnectTheme()
{
    // Goes through the stored connections one by one, because disconnecting everything between
    // theme and graph would also cut the destroyed handler that addTheme() made.
    for (const QMetaObject::Connection &connection : std::as_const(themeConnections))
        QObject::disconnect(connection);
    themeConnections.clear();
}

void QQuickGraphsItemPrivate::applyThemeToSeries(bool force)
{
    for (qsizetype i = 0; i < seriesList.size(); ++i)
        QAbstract3DSeriesPrivate::get(seriesList.at(i))->resetToTheme(*theme, i, force);
}

// Expects the rotations from before a change and compares them with the present ones, so a signal
// goes out just for the angle that moved. With old values 10 and 20 and new ones 10 and 25, the Y
// signal alone is emitted.
void QQuickGraphsItemPrivate::emitCameraRotations(float oldX, float oldY)
{
    Q_Q(QQuickGraphsItem);
    if (camera.xRotation != oldX)
        emit q->cameraXRotationChanged(camera.xRotation);
    if (camera.yRotation != oldY)
        emit q->cameraYRotationChanged(camera.yRotation);
}

// Scene building, on the GUI thread: in the graph's completion or its polish
// step.

namespace {

// Makes node part of the scene under parent and owned by it.
template <typename Node> Node *adopt(Node *node, QQuick3DObject *parent)
{
    // Two relations are needed: the QObject parent deletes the node together with the scene part
    // it belongs to, and the parent item places it in the scene so that it is drawn.
    node->setParent(parent);
    node->setParentItem(parent);
    return node;
}

// The list property is a temporary view whose append function takes its address, so it needs a
// named variable. Appending through it changes the material list of the model.
void appendMaterial(QQuick3DModel *model, QQuick3DMaterial *material)
{
    QQmlListProperty<QQuick3DMaterial> materials = model->materials();
    materials.append(&materials, material);
}

} // namespace

// Returns null when the graph has no QML engine or the component has errors, and callers have to
// cope with that. The graph is the parent of the result; callers that need it for one object
// delete it themselves.
QQmlComponent *QQuickGraphsItemPrivate::component(const QUrl &url)
{
    Q_Q(QQuickGraphsItem);
    QQmlEngine *engine = qmlEngine(q);
    if (!engine)
        return nullptr;
    auto *result = new QQmlComponent(engine, url, QQmlComponent::PreferSynchronous, q);
    if (result->isError()) {
        qWarning().noquote() << result->errorString();
        delete result;
        return nullptr;
    }
    return result;
}

// Gives a repeater that makes axis labels from labelComponent, which therefore has to be loaded
// first. It starts without a model and so without labels; updateLabelCounts() sets the number.
QQuick3DRepeater *QQuickGraphsItemPrivate::createRepeater(QQuick3DNode *parent)
{
    Q_Q(QQuickGraphsItem);
    QQmlEngine *engine = qmlEngine(q);
    if (!engine || !labelComponent)
        return nullptr;
    QQmlComponent repeaterComponent(engine);
    repeaterComponent.setData("import QtQuick3D; Repeater3D{}", QUrl());
    auto *repeater = qobject_cast<QQuick3DRepeater *>(repeaterComponent.create());
    if (!repeater)
        return nullptr;
    // The component is a local variable and goes away at the end of the function. The repeater
    // outlives it and needs this owner.
    adopt(repeater, parent);
    repeater->setDelegate(labelComponent);
    return repeater;
}

QQuick3DNode *QQuickGraphsItemPrivate::createTitleLabel(QQuick3DNode *parent)
{
    if (!titleComponent)
        return nullptr;
    auto *title = qobject_cast<QQuick3DNode *>(titleComponent->create());
    if (!title)
        return nullptr;
    adopt(title, parent);
    title->setVisible(false);
    // Shrinks the label to scene units: a text 100 units wide spans 1 unit in the scene.
    title->setScale(QVector3D(0.01f, 0.01f, 0.0f));
    return title;
}

QQuickItem *QQuickGraphsItemPrivate::createItemLabel()
{
    Q_Q(QQuickGraphsItem);
    // This local variable hides the member of the same name, which the repeaters use as their
    // delegate. Deleting it below leaves the member alone.
    QQmlComponent *labelComponent = component(QUrl(QStringLiteral("qrc:/axis/ItemLabel")));
    if (!labelComponent)
        return nullptr;
    auto *label = qobject_cast<QQuickItem *>(labelComponent->create());
    delete labelComponent;
    if (!label)
        return nullptr;
    label->setParent(q);
    // Unlike the axis labels and titles, the item label is a 2D item, so its parent is the graph
    // item and not a node of the scene.
    label->setParentItem(q);
    label->setVisible(false);
    return label;
}

// Makes an empty line model and hands its geometry and material back through the reference
// parameters, for later updates. The theme must be set. Lighting and shadows are off, so the lines
// keep their plain colour wherever the light is.
QQuick3DModel *QQuickGraphsItemPrivate::createGridModel(QQuick3DNode *parent,
                                                        GridLineGeometry *&geometry,
                                                        QQuick3DPrincipledMaterial *&material)
{
    auto *model = adopt(new QQuick3DModel, parent);
    geometry = adopt(new GridLineGeometry, model);
    model->setGeometry(geometry);
    model->setCastsShadows(false);
    model->setReceivesShadows(false);
    material = adopt(new QQuick3DPrincipledMaterial, model);
    material->setLighting(QQuick3DPrincipledMaterial::NoLighting);
    // Used for both grids at first. The sub grid gets its own colour when applyThemeValues() takes
    // GridSubColor.
    material->setBaseColor(theme->gridMainColor());
    appendMaterial(model, material);
    return model;
}

// Both cameras hang from one target node, five units in front of it, so turning the target moves
// either of them around the graph. Both are made whatever the projection, and orthoProjection
// picks the active one.
void QQuickGraphsItemPrivate::setUpCamera()
{
    Q_Q(QQuickGraphsItem);
    QQuick3DNode *root = q->rootNode();
    cameraTarget = adopt(new QQuick3DNode, root);
    perspectiveCamera = adopt(new QQuick3DPerspectiveCamera, cameraTarget);
    // The grid lines lie 0.005 in front of the walls. A near plane at 0.001
    // leaves the depth buffer too coarse at the camera's distance (several
    // units) to keep them apart, and the lines break up; at 0.1 it resolves
    // far finer steps, and the camera never comes nearer than 1.4 to its
    // target.
    perspectiveCamera->setClipNear(0.1f);
    perspectiveCamera->setFieldOfView(45.0f);
    perspectiveCamera->setPosition(QVector3D(0.0f, 0.0f, 5.0f));
    orthoCamera = adopt(new QQuick3DOrthographicCamera, cameraTarget);
    orthoCamera->setClipNear(0.0001f);
    orthoCamera->setPosition(QVector3D(0.0f, 0.0f, 5.0f));
    // The cast gives both branches of the condition a common type. The camera is made active
    // before updateCamera() runs, and setUpLight() needs it afterwards.
    q->setCamera(orthoProjection ? static_cast<QQuick3DCamera *>(orthoCamera) : perspectiveCamera);
    q->updateCamera();
}

void QQuickGraphsItemPrivate::setUpLight()
{
    Q_Q(QQuickGraphsItem);
    // The light goes with the camera, so the graph is lit from where it is seen.
    light = adopt(new QQuick3DDirectionalLight, q->camera());
}

// Runs once; the flag is set at the start, so a call arriving during the build returns too. Order
// matters: the label components come before the repeaters and titles, the camera before the light
// that hangs from it, and the repeaters before the label counts.
void QQuickGraphsItemPrivate::buildScene()
{
    Q_Q(QQuickGraphsItem);
    if (sceneBuilt)
        return;
    sceneBuilt = true;
    QQuick3DNode *root = q->rootNode();

    backgroundScaleNode = adopt(new QQuick3DNode, root);
    backgroundRotationNode = adopt(new QQuick3DNode, backgroundScaleNode);
    background = adopt(new QQuick3DModel, backgroundRotationNode);
    background->setObjectName(QStringLiteral("Background"));
    background->setSource(QUrl(QStringLiteral(":/defaultMeshes/backgroundMesh")));
    backgroundBB = adopt(new QQuick3DModel, background);
    backgroundBB->setObjectName(QStringLiteral("BackgroundBB"));
    backgroundBB->setSource(QUrl(QStringLiteral(":/defaultMeshes/barMeshFull")));
    backgroundBB->setPickable(true);
    ensureBackgroundMaterial();

    decorationNode = adopt(new QQuick3DNode, root);
    labelComponent = component(QUrl(QStringLiteral("qrc:/axis/AxisLabel")));
    titleComponent = component(QUrl(QStringLiteral("qrc:/axis/TitleLabel")));

    setUpCamera();
    setUpLight();

    for (int i = 0; i < 3; ++i)
        repeaters[i] = createRepeater(decorationNode);
    for (int i = 0; i < 3; ++i)
        titles[i] = createTitleLabel(decorationNode);
    gridMain = createGridModel(decorationNode, gridMainGeometry, gridMainMaterial);
    gridSub = createGridModel(decorationNode, gridSubGeometry, gridSubMaterial);
    itemLabel = createItemLabel();

    // The repeaters exist only from here on. They get their counts first, then each axis reports
    // its labels again, so that the texts reach labels that were not there at an earlier report.
    updateLabelCounts();
    for (QAbstract3DAxis *axis : axes) {
        if (axis)
            q->handleAxisLabelsChangedBySender(axis);
    }
}

// May be called repeatedly: it returns once there is a material, and after a failed load the
// pointer stays null so that the next call tries again.
void QQuickGraphsItemPrivate::ensureBackgroundMaterial()
{
    if (!background || backgroundMaterial)
        return;
    QQmlComponent *materialComponent =
            component(QUrl(QStringLiteral("qrc:/materials/BackgroundMaterial")));
    if (!materialComponent)
        return;
    backgroundMaterial = qobject_cast<QQuick3DCustomMaterial *>(materialComponent->create());
    delete materialComponent;
    if (!backgroundMaterial)
        return;
    adopt(backgroundMaterial, background);
    appendMaterial(background, backgroundMaterial);
    // Theme values that synchronisations before now had no material to
    // give to are given to this one, and the grid is put into it.
    using Dirty = QGraphsThemeDirtyBit;
    // applyThemeValues() clears a bit even when there is no material to receive the value, so a
    // material that arrives late would miss it. Setting the bits again makes the next run write
    // them.
    themeChanges |= Dirty::GridMainWidth | Dirty::PlotAreaBackgroundColor
            | Dirty::PlotAreaBackgroundVisible | Dirty::GridVisible | Dirty::GridMainColor
            | Dirty::GridSubColor;
    gridUpdateNeeded = true;
}

// Creates the texture through which the background material draws the grid, once and only when the
// material exists. Nearest magnification keeps enlarged texels sharp instead of blending a line
// into its surroundings.
void QQuickGraphsItemPrivate::ensureShaderGridTexture()
{
    if (!backgroundMaterial || gridTexture)
        return;
    gridTexture = adopt(new QQuick3DTexture, backgroundMaterial);
    gridTexture->setHorizontalTiling(QQuick3DTexture::MirroredRepeat);
    gridTexture->setVerticalTiling(QQuick3DTexture::MirroredRepeat);
    gridTexture->setMinFilter(QQuick3DTexture::Linear);
    gridTexture->setMagFilter(QQuick3DTexture::Nearest);
    gridTextureData = adopt(new QQuick3DTextureData, gridTexture);
    gridTextureData->setSize(QSize(GridLayout::ShaderGridWidth, 2));
    gridTextureData->setFormat(QQuick3DTextureData::RGBA32F);
    gridTexture->setTextureData(gridTextureData);
    // The material exposes its texture input as a property. If it has none of that name the cast
    // gives null and the texture stays unassigned.
    auto *input = qobject_cast<QQuick3DShaderUtilsTextureInput *>(
            backgroundMaterial->property("gridTex").value<QObject *>());
    if (input)
        input->setTexture(gridTexture);
}

// The Y axis needs two labels for each entry, the others one: five entries make ten labels on Y
// and five on X or Z. An empty slot needs none.
int QQuickGraphsItemPrivate::wantedLabelCount(int axis) const
{
    if (!axes[axis])
        return 0;
    const int count = int(axes[axis]->labels().size());
    return axis == 1 ? 2 * count : count;
}

bool QQuickGraphsItemPrivate::updateLabelCounts()
{
    bool changed = false;
    for (int i = 0; i < 3; ++i) {
        QQuick3DRepeater *labels = repeaters[i];
        if (!labels)
            continue;
        const int wanted = wantedLabelCount(i);
        // Both numbers are compared, since the model is what was asked for and the count is what
        // the repeater has created. A fresh repeater with no labels wanted has 0 for both and is
        // skipped.
        if (labels->model().toInt() == wanted && labels->count() == wanted)
            continue;
        labels->setModel(wanted);
        // Noted for each axis and not cleared here, while the return value tells only whether
        // there was a change on any of them.
        labelCountChanged[i] = true;
        changed = true;
    }
    return changed;
}

// Synchronisation helpers.

QColor QQuickGraphsItemPrivate::axisLabelColor(int axis) const
{
    switch (axis) {
    case 0:
        return theme->axisXLabelColor();
    case 1:
        return theme->axisYLabelColor();
    // Index 2 is expected here, but any other value would be given the Z colour too.
    default:
        return theme->axisZLabelColor();
    }
}

// Refills the line positions of one axis from scratch, so lines of a former axis do not linger. An
// empty slot leaves both lists empty. Positions from a value axis and from a category axis are on
// different scales, and sceneCoordinates tells the reader which kind it has.
void QQuickGraphsItemPrivate::collectGridLines(int axis)
{
    Q_Q(QQuickGraphsItem);
    GridAxisLines &lines = gridLines[axis];
    lines.main.clear();
    lines.sub.clear();
    lines.sceneCoordinates = false;
    QAbstract3DAxis *current = axes[axis];
    if (auto *valueAxis = qobject_cast<QValue3DAxis *>(current)) {
        // The grid sizes and positions read below come from this calculation, so it has to run
        // first.
        valueAxis->recalculate();
        const int main = valueAxis->gridSize();
        const int sub = valueAxis->subGridSize();
        for (int i = 0; i < main; ++i)
            lines.main.append(valueAxis->gridPositionAt(i));
        for (int i = 0; i < sub; ++i)
            lines.sub.append(valueAxis->subGridPositionAt(i));
    } else if (current) {
        // Category positions are computed by the graph, one main line for each label and no sub
        // lines: three categories give three main lines.
        lines.sceneCoordinates = true;
        const int count = int(current->labels().size());
        for (int i = 0; i < count; ++i)
            lines.main.append(q->calculateCategoryGridLinePosition(current, i));
    }
}

GridFrame QQuickGraphsItemPrivate::gridFrame() const
{
    GridFrame frame;
    frame.scale = scaleWithBackground;
    frame.margin = backgroundScaleMargin;
    frame.cameraBelow = cameraBelow;
    frame.facingPositiveX = facingPositiveX;
    frame.facingPositiveZ = facingPositiveZ;
    // A polar graph overrides the setting: with both wallLinesForXZ and polar true, the frame says
    // false.
    frame.wallLinesForXZ = wallLinesForXZ && !polar;
    frame.polar = polar;
    frame.polarRadius = polarRadius;
    frame.horizontalFlipFactor = horizontalFlipFactor;
    return frame;
}

LabelLayout::Frame QQuickGraphsItemPrivate::labelFrame() const
{
    LabelLayout::Frame frame;
    frame.scale = scaleWithBackground;
    frame.margin = backgroundScaleMargin;
    frame.cameraBelow = cameraBelow;
    frame.facingPositiveX = facingPositiveX;
    frame.facingPositiveZ = facingPositiveZ;
    frame.polar = polar;
    frame.polarRadius = polarRadius;
    frame.radialLabelOffset = radialLabelOffset;
    // Before the scene is built there is no target node, and the default quaternion stands for no
    // rotation.
    frame.cameraRotation = cameraTarget ? cameraTarget->rotation() : QQuaternion();
    return frame;
}

// Works out from which side the graph is seen and sets layoutChanged if that differs from last
// time. The argument is never reset to false, so a change found earlier in the same pass is kept.
void QQuickGraphsItemPrivate::updateCameraSide(bool &layoutChanged)
{
    Q_Q(QQuickGraphsItem);
    QQuick3DCamera *active = q->camera();
    if (!cameraTarget || !active)
        return;
    // A positive turn about X lowers a camera placed in front of the target: at 30 degrees and a
    // distance of 5 it sits 2.5 below.
    const bool below = cameraTarget->eulerRotation().x() > 0.0f;
    const QVector3D forward = active->forward();
    const bool positiveX = forward.x() > 0.0f;
    // The limit for Z is 0.1 where X has 0, so a view direction with z at 0.05 does not yet count
    // as facing positive Z.
    const bool positiveZ = forward.z() > 0.1f;
    if (below == cameraBelow && positiveX == facingPositiveX && positiveZ == facingPositiveZ)
        return;
    cameraBelow = below;
    facingPositiveX = positiveX;
    facingPositiveZ = positiveZ;
    layoutChanged = true;
}

void QQuickGraphsItemPrivate::updateBackgroundTransform()
{
    if (!backgroundScaleNode)
        return;
    backgroundScaleNode->setScale(scaleWithBackground + backgroundScaleMargin);
    // The box's floor and back walls turn to stay behind the data as seen
    // from the camera.
    float y = 0.0f;
    // Each pair of view directions picks the quarter turn that brings the walls to the far side.
    // Seen from below, the box is also flipped by 180 degrees about Z, which swaps left and right;
    // the angle is then 90 degrees less, for example 90 becomes 0 and 0 becomes 270.
    if (!cameraBelow)
        y = facingPositiveX ? (facingPositiveZ ? 90.0f : 180.0f)
                            : (facingPositiveZ ? 0.0f : 270.0f);
    else
        y = facingPositiveX ? (facingPositiveZ ? 0.0f : 90.0f)
                            : (facingPositiveZ ? 270.0f : 180.0f);
    backgroundRotationNode->setEulerRotation(QVector3D(0.0f, y, cameraBelow ? 180.0f : 0.0f));
}

// Writes just the light values that changed, reading and clearing each flag in one step. Without a
// light it returns before touching the flags, so the values wait until there is one.
void QQuickGraphsItemPrivate::updateLights()
{
    if (!light)
        return;
    if (std::exchange(lightStrengthDirty, false)) {
        // A strength of 5 gives a brightness of 1. A strength of 0 gives 0.0000001, so the light
        // is never handed a brightness of exactly zero.
        float brightness = lightStrength * 0.2f;
        if (qAbs(brightness) < 0.00001f)
            brightness = 0.0000001f;
        light->setBrightness(brightness);
        q_func()->updateLightStrength();
    }
    if (std::exchange(ambientDirty, false)) {
        light->setAmbientColor(QColor::fromRgbF(ambientLightStrength, ambientLightStrength,
                                                ambientLightStrength, 1.0f));
    }
    if (std::exchange(lightColorDirty, false))
        light->setColor(lightColor);
    if (std::exchange(shadowStrengthDirty, false))
        light->setShadowFactor(shadowStrength);
}

// Reaches the labels that exist at this moment: those on the axes, the titles and the item label.
// The name must match a property in the label components, since setProperty() on an unknown name
// merely adds a dynamic property and the label looks unchanged.
void QQuickGraphsItemPrivate::setOnLabels(const char *property, const QVariant &value)
{
    for (QQuick3DRepeater *labels : repeaters) {
        if (!labels)
            continue;
        for (int i = 0; i < labels->count(); ++i) {
            if (QQuick3DObject *label = labels->objectAt(i))
                label->setProperty(property, value);
        }
    }
    for (QQuick3DNode *title : titles) {
        if (title)
            title->setProperty(property, value);
    }
    if (itemLabel)
        itemLabel->setProperty(property, value);
}

void QQuickGraphsItemPrivate::updateBackgroundColor()
{
    Q_Q(QQuickGraphsItem);
    QQuick3DSceneEnvironment *environment = q->environment();
    environment->setBackgroundMode(QQuick3DSceneEnvironment::Color);
    // A hidden background is cleared to transparent; the mode stays the same in both cases.
    environment->setClearColor(theme->isBackgroundVisible() ? theme->backgroundColor()
                                                            : QColor(Qt::transparent));
}

// At most one of the two grids shows: the one drawn by the background material when
// shaderGridEnabled is set, otherwise the line models. With the theme's grid switched off, neither
// does.
void QQuickGraphsItemPrivate::applyGridVisibility()
{
    const bool visible = theme->isGridVisible();
    if (backgroundMaterial)
        backgroundMaterial->setProperty("gridVisible", visible && shaderGridEnabled);
    if (gridMain)
        gridMain->setVisible(visible && !shaderGridEnabled);
    if (gridSub)
        gridSub->setVisible(visible && !shaderGridEnabled);
}

// Brings the theme values marked in themeChanges into the scene. Each bit is taken once and
// cleared, and layoutChanged is set for values that alter the size of labels, which the caller
// then has to place anew.
void QQuickGraphsItemPrivate::applyThemeValues(bool &layoutChanged)
{
    Q_Q(QQuickGraphsItem);
    using Dirty = QGraphsThemeDirtyBit;
    QGraphsThemeDirtyBitField &dirty = themeChanges;
    if (std::exchange(gridModeToggled, false)) {
        // The width too: the shader grid limits it, the line grid does not.
        dirty |= Dirty::GridVisible | Dirty::GridMainColor | Dirty::GridSubColor
                | Dirty::GridMainWidth;
        gridUpdateNeeded = true;
    }
    if (!dirty)
        return;
    // Tests a bit and clears it through the reference into themeChanges. In the conditions below
    // it stands before the check for the target, so the bit is used up even if the target is
    // missing.
    const auto take = [&dirty](Dirty bit) {
        const bool set = dirty.testFlag(bit);
        dirty.setFlag(bit, false);
        return set;
    };

    if (take(Dirty::GridMainWidth) && backgroundMaterial) {
        float width = float(theme->gridMainWidth());
        // The shader grid accepts widths from 0 to 1: 1.5 becomes 1 and -0.2 becomes 0, each with
        // a warning. With the shader grid off, the width is passed on unchanged.
        if (shaderGridEnabled && width > 1.0f) {
            qWarning("Invalid value for shader grid. Valid range for grid width is between 0.0 "
                     "and 1.0. Value exceeds 1.0. Set it to 1.0");
            width = 1.0f;
        } else if (shaderGridEnabled && width < 0.0f) {
            qWarning("Invalid value for shader grid. Valid range for grid width is between 0.0 "
                     "and 1.0. Value is smaller than 0.0. Set it to 0.0");
            width = 0.0f;
        }
        backgroundMaterial->setProperty("gridWidth", width);
    }
    if (take(Dirty::LabelBackgroundColor))
        setOnLabels("backgroundColor", theme->labelBackgroundColor());
    if (take(Dirty::LabelBackgroundVisible))
        setOnLabels("backgroundEnabled", theme->isLabelBackgroundVisible());
    if (take(Dirty::LabelBorderVisible))
        setOnLabels("borderEnabled", theme->isLabelBorderVisible());
    // Only the item label uses the general text colour; axis labels and titles take the colour of
    // their axis in the loop below.
    if (take(Dirty::LabelTextColor) && itemLabel)
        itemLabel->setProperty("labelTextColor", theme->labelTextColor());
    const Dirty axisColors[] = { Dirty::AxisXLabelColor, Dirty::AxisYLabelColor,
                                 Dirty::AxisZLabelColor };
    for (int i = 0; i < 3; ++i) {
        if (!take(axisColors[i]))
            continue;
        if (QQuick3DRepeater *labels = repeaters[i]) {
            for (int j = 0; j < labels->count(); ++j) {
                if (QQuick3DObject *label = labels->objectAt(j))
                    label->setProperty("labelTextColor", axisLabelColor(i));
            }
        }
        if (titles[i])
            titles[i]->setProperty("labelTextColor", axisLabelColor(i));
    }
    if (take(Dirty::LabelFont)) {
        setOnLabels("labelFont", theme->labelFont());
        layoutChanged = true;
    }
    if (take(Dirty::LabelsVisible)) {
        for (int i = 0; i < 3; ++i) {
            // Theme and axis both have a say: labels show only if neither hides them.
            if (repeaters[i] && axes[i])
                repeaters[i]->setVisible(theme->labelsVisible() && axes[i]->labelsVisible());
        }
        // The titles are not switched here, only marked, so that their visibility is worked out
        // again later.
        titlesDirty = true;
    }
    if (take(Dirty::PlotAreaBackgroundColor) && backgroundMaterial)
        backgroundMaterial->setProperty("baseColor", theme->plotAreaBackgroundColor());
    if (take(Dirty::PlotAreaBackgroundVisible) && backgroundMaterial)
        backgroundMaterial->setProperty("baseVisible", theme->isPlotAreaBackgroundVisible());
    if (take(Dirty::GridVisible))
        applyGridVisibility();
    if (take(Dirty::GridMainColor)) {
        if (backgroundMaterial)
            backgroundMaterial->setProperty("gridLineColor", theme->gridMainColor());
        if (gridMainMaterial)
            gridMainMaterial->setBaseColor(theme->gridMainColor());
    }
    if (take(Dirty::GridSubColor)) {
        if (backgroundMaterial)
            backgroundMaterial->setProperty("subgridLineColor", theme->gridSubColor());
        if (gridSubMaterial)
            gridSubMaterial->setBaseColor(theme->gridSubColor());
    }
    if (take(Dirty::SingleHighlightColor))
        q->updateSingleHighlightColor();
    // Taken into a variable first, so that both bits are cleared. With both calls in one
    // condition, a set first bit would skip the second call and leave its bit for another round.
    const bool backgroundColor = take(Dirty::BackgroundColor);
    if (take(Dirty::BackgroundVisible) || backgroundColor)
        updateBackgroundColor();
}

// Sets up multisampling for 0, 2, 4 or 8 samples and returns the number really used. A request for
// 3 gives a warning and 4, so callers should go by the result and not by what they asked for.
int QQuickGraphsItemPrivate::applySamples(int count)
{
    Q_Q(QQuickGraphsItem);
    using Mode = QQuick3DSceneEnvironment::QQuick3DEnvironmentAAModeValues;
    using Quality = QQuick3DSceneEnvironment::QQuick3DEnvironmentAAQualityValues;
    Quality quality = Quality::High;
    switch (count) {
    case 0:
        break;
    case 2:
        quality = Quality::Medium;
        break;
    case 4:
        quality = Quality::High;
        break;
    case 8:
        quality = Quality::VeryHigh;
        break;
    default:
        qWarning("Invalid multisampling sample number, using 4x instead");
        count = 4;
        break;
    }
    samples = count;
    q->setAntialiasing(count > 0);
    QQuick3DSceneEnvironment *environment = q->environment();
    environment->setAntialiasingMode(count > 0 ? Mode::MSAA : Mode::NoAA);
    // With 0 samples the mode is NoAA, and the quality set earlier is left as it is.
    if (count > 0)
        environment->setAntialiasingQuality(quality);
    return count;
}
