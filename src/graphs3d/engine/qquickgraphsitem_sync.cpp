// The synchronisation of a 3D graph: one ordered pass per polish that reads
// the change flags and calls the update steps, each at most once, and the
// steps themselves (camera, theme values, light, grid, labels, titles).

#include "qquickgraphsitem.h"
#include "qquickgraphsitem_p.h"
#include "gridlinegeometry_p.h"

#include <qcustom3dlabel.h>
#include <qgraphstheme.h>
#include <qvalue3daxis.h>

#include <QtCore/qdebug.h>
#include <QtGui/qfontmetrics.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuick3D/private/qquick3dcustommaterial_p.h>
#include <QtQuick3D/private/qquick3ddirectionallight_p.h>
#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3dorthographiccamera_p.h>
#include <QtQuick3D/private/qquick3dperspectivecamera_p.h>
#include <QtQuick3D/private/qquick3dprincipledmaterial_p.h>
#include <QtQuick3D/private/qquick3drepeater_p.h>
#include <QtQuick3D/private/qquick3dsceneenvironment_p.h>
#include <QtQuick3D/qquick3dtexturedata.h>

using Change = QQuickGraphsItemChange;
using AxisChange = QQuickGraphsAxisChange;

// Runs the whole pass in a fixed order: modes, axes, scale, camera, theme, data, then the layout
// that depends on them. Earlier steps add to layout and graphWork, and later ones consume them, so
// a new step belongs before the place where its work is read.
void QQuickGraphsItem::synchData()
{
    Q_D(QQuickGraphsItem);
    // Returning here leaves the change flags as they are, so changes made to a hidden or unbuilt
    // graph wait for the first pass that can apply them.
    if (!isVisible() || !d->sceneBuilt)
        return;
    // Cleared before the steps run, so a request made during the pass is not wiped out at its end.
    d->renderPending = false;
    // What the pass does at most once, whatever asks for it: scale the
    // scene, update the data, lay out the grid, the labels and the titles.
    bool scaling = d->take(Change::SceneScaling);
    // Collects what updateGraph has to do. The Data flag is taken before the series list is
    // tested, so it is cleared even when queued series alone would call for the work.
    QQuickGraphsItemChanges graphWork;
    // Series the graph queued count as a data change.
    graphWork.setFlag(Change::Data, d->take(Change::Data) || !d->changedSeries.isEmpty());
    graphWork.setFlag(Change::SeriesVisuals, d->take(Change::SeriesVisuals));
    // Gathers layout work from all the steps below. They only add to it, so several reasons for a
    // new grid still lead to one.
    QQuickGraphsLayoutWork layout;
    layout.grid = d->take(Change::Grid);
    layout.titles = d->take(Change::Titles);

    // Modes.
    if (d->take(Change::SelectionMode))
        updateSelectionMode(d->selectionMode);
    if (d->take(Change::ShadowQuality))
        updateShadowQuality(d->shadowQuality);

    // Axes, then the scene's scale, which their ranges may change.
    d->synchronizeAxes(layout, scaling, graphWork);
    // A new scale moves everything in the box, so the grid, labels and titles are all laid out
    // again. The factors must be ready before the data and the layout read them.
    if (scaling) {
        calculateSceneScalingFactors();
        layout.all();
    }

    // The camera, then the theme values and the light: the side the camera
    // looks from and the label font change the layout.
    d->synchronizeCamera(layout);
    // A changed label font sets the CustomItems flag in here, and because that flag is read
    // further down, custom labels are resized in this same pass.
    d->applyThemeValues(layout);
    d->applyPixelRatio();
    d->updateLights();
    // Around a polar graph the radial labels and their title move out.
    if (d->take(Change::RadialLabelOffset) && d->polar)
        layout.labels = true;

    // The data, before the grid and the labels that frame it.
    if (graphWork) {
        // A change in how series look also renews the grid and labels, which are laid out after
        // the graph has been updated.
        if (graphWork.testFlag(Change::SeriesVisuals))
            layout.grid = layout.labels = true;
        // Exposes the reasons for the update while updateGraph runs, and is emptied afterwards.
        // The list of changed series is cleared after the call too, so that updateGraph can still
        // read it.
        d->updatingGraph = graphWork;
        updateGraph();
        d->updatingGraph = {};
        d->changedSeries.clear();
    }

    // The layout; titles sit beyond their labels.
    if (layout.grid) {
        // The grid is either drawn by the background's shader from a texture or built as line
        // geometry. applyGridVisibility hides the one not in use.
        if (d->shaderGridEnabled)
            updateShaderGrid();
        else
            updateGrid();
    }
    // New texts need measuring again, while a camera move needs only new places; the argument
    // tells layOutLabels which. Titles follow in both cases.
    if (layout.labels || layout.labelTexts) {
        d->layOutLabels(layout.labelTexts);
        layout.titles = true;
    }
    // Titles are placed using the label sizes from measureLabels, so they come after the labels.
    if (layout.titles)
        updateTitleLabels();
    // Done on each pass without a flag: it only writes a scale and a rotation.
    d->updateBackgroundTransform();

    // Custom items sit in the box: a new box moves them (its grid is laid
    // out anew whenever its size, ranges or labels change). Labels placed
    // anew for a camera move alone leave them where they are; the labels
    // among them that face the camera turned with it in updateCamera.
    // Volumes apply their values after any change of the scene.
    const bool boxChanged = layout.grid || layout.labelTexts;
    // Both flags are taken into variables first. Inside the conditions below, a short-circuit
    // could leave the second one set for the next pass.
    const bool customItems = d->take(Change::CustomItems);
    const bool itemProperties = d->take(Change::CustomItemProperties);
    if (boxChanged || customItems)
        updateCustomData();
    // && binds tighter than ||, so series or data work counts only when there are volumes, while
    // the other reasons count regardless.
    if (boxChanged || customItems || itemProperties || !d->volumes.isEmpty() && graphWork)
        updateCustomVolumes();

    // The slice view: its grid and labels follow the box and the series.
    if (d->slice.view && checkSliceEnabled()
        && (boxChanged || graphWork.testFlag(Change::SeriesVisuals))) {
        updateSliceGrid();
        updateSliceLabels();
    }
    // The flag is tested without being taken, because updateSliceGraph takes it itself and would
    // do nothing if it were already cleared.
    if (d->changes.graph.testFlag(Change::SliceToggle))
        updateSliceGraph();

    // While measuring, every frame is followed by another. The viewport
    // draws its scene again, and so counts a frame in its render
    // statistics, only when the item itself is updated: a window update
    // alone redraws the last image of the scene.
    if (d->measureFps && d->window) {
        // Both calls are queued so that they run from the event loop after this pass has ended;
        // polishing again from inside the polish would repeat without letting a frame through.
        QMetaObject::invokeMethod(this, &QQuickItem::polish, Qt::QueuedConnection);
        QMetaObject::invokeMethod(this, &QQuickItem::update, Qt::QueuedConnection);
    }
}

void QQuickGraphsItemPrivate::synchronizeAxes(QQuickGraphsLayoutWork &layout, bool &scaling,
                                              QQuickGraphsItemChanges &graphWork)
{
    Q_Q(QQuickGraphsItem);
    for (int i = 0; i < 3; ++i) {
        // Reads and clears the axis flags in one step. For an index without an axis they are
        // dropped, as nothing could apply them.
        const QQuickGraphsAxisChanges axisChanges = std::exchange(changes.axes[i], {});
        QAbstract3DAxis *axis = axes[i];
        if (!axisChanges || !axis)
            continue;
        auto *valueAxis = qobject_cast<QValue3DAxis *>(axis);
        // Segments and format decide where the grid and labels fall, so the axis is recalculated
        // before anything below asks it for positions.
        if (valueAxis && axisChanges.testAnyFlags(AxisChange::Segments | AxisChange::Formatter)) {
            valueAxis->recalculate();
            layout.grid = layout.labelTexts = true;
        }
        // A new format can change the number of labels as well as their texts. Fresh instances
        // know nothing of the theme, so handleLabelCountChanged styles them right after the count
        // is set.
        if (axisChanges.testAnyFlags(AxisChange::Labels | AxisChange::Formatter)
            && repeaters[i]) {
            // Instances are made or dropped here, on the GUI thread, and
            // get their texts and places below in this same pass.
            updateLabelCount(i);
            q->handleLabelCountChanged(repeaters[i], axisLabelColor(i));
            layout.grid = layout.labelTexts = true;
        }
        // Labels show when both the axis and the theme allow it; applyThemeValues repeats the same
        // test when the theme's side changes.
        if (axisChanges.testFlag(AxisChange::LabelVisibility) && repeaters[i])
            repeaters[i]->setVisible(axis->labelsVisible() && theme->labelsVisible());
        // The Y range is also passed to the graph, which may need it for its elements. A new range
        // on any axis asks for scaling, and through it for a full layout.
        if (axisChanges.testFlag(AxisChange::Range)) {
            if (i == 1)
                q->updateAxisRange(axis->min(), axis->max());
            scaling = true;
        }
        if (valueAxis && axisChanges.testFlag(AxisChange::Reversed)) {
            // The value axis turns the data over; the others only move it.
            if (i == 1)
                q->updateAxisReversed(valueAxis->reversed());
            else
                graphWork |= Change::Data;
        }
        // Turning labels changes neither their texts nor their sizes, so they are placed again
        // without being measured.
        if (axisChanges.testFlag(AxisChange::LabelAutoRotation))
            layout.labels = true;
        if (axisChanges.testFlag(AxisChange::Title))
            layout.titles = true;
    }
}

void QQuickGraphsItemPrivate::synchronizeCamera(QQuickGraphsLayoutWork &layout)
{
    Q_Q(QQuickGraphsItem);
    // The active camera is exchanged before updateCamera, so the direction read below belongs to
    // the new one.
    if (take(Change::OrthoProjection)) {
        q->setCamera(orthoProjection ? static_cast<QQuick3DCamera *>(orthoCamera)
                                     : perspectiveCamera);
    }
    // Writes the rotation into the target node first; the side tests below read it back from
    // there.
    q->updateCamera();

    // Where the camera is and which way it looks: the box turns its floor
    // and back walls, its grid and labels to the camera's side.
    if (QQuick3DCamera *active = q->camera()) {
        // updateCamera negates the vertical rotation, so a yRotation of 30 gives -30 here and
        // counts as above, while -10 gives 10 and counts as below.
        const bool below = cameraTarget->eulerRotation().x() > 0.0f;
        const QVector3D forward = active->forward();
        const bool positiveX = forward.x() > 0.0f;
        // The threshold for z is 0.1 rather than 0, so a camera looking almost along X, with a
        // forward z of 0.05, is still taken as not facing positive Z.
        const bool positiveZ = forward.z() > 0.1f;
        // Only a change of side rebuilds the whole layout. Orbiting within the same quarter keeps
        // the grid and the titles where they are, unless labels have to turn.
        if (below != cameraBelow || positiveX != facingPositiveX
            || positiveZ != facingPositiveZ) {
            cameraBelow = below;
            facingPositiveX = positiveX;
            facingPositiveZ = positiveZ;
            layout.all();
        }
    }
    // Labels that lean towards the camera follow every camera move, and so
    // do labels that turn to stay readable from a camera level with them.
    if (take(Change::CameraMoved)) {
        // One axis with automatic rotation is enough to lay out the labels again; without any, a
        // move of the camera costs no label work here.
        for (QAbstract3DAxis *axis : axes) {
            if (axis && axis->labelAutoRotation() > 0.0f)
                layout.labels = true;
        }
    }
    const QQuaternion view = cameraTarget->rotation();
    if (view != labelView) {
        // The previous view is tested along with the new one: when the camera leaves the range in
        // which labels turn, they need one more layout to come back to their normal rotation.
        if (LabelLayout::turnsWithView(view) || LabelLayout::turnsWithView(labelView))
            layout.labels = true;
        labelView = view;
    }
}

// The theme values that changed, each applied where it shows.
void QQuickGraphsItemPrivate::applyThemeValues(QQuickGraphsLayoutWork &layout)
{
    Q_Q(QQuickGraphsItem);
    using Dirty = QGraphsThemeDirtyBit;
    if (!themeChanges)
        return;
    // Hides the member function of the same name: inside this function, take reads and clears
    // theme flags, not graph changes.
    const auto take = [this](Dirty bit) { return Plotara::takeFlag(themeChanges, bit); };

    // take stands first in the condition, so the flag is cleared even when there is no background
    // material to receive the width.
    if (take(Dirty::GridMainWidth) && backgroundMaterial) {
        float width = float(theme->gridMainWidth());
        // The shader grid accepts widths from 0 to 1: a theme width of 1.5 is passed on as 1.0
        // with a warning. Without the shader grid the value goes through unchanged.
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
    // Only the item labels use this colour. Axis labels and titles have one colour per axis,
    // handled below.
    if (take(Dirty::LabelTextColor)) {
        if (itemLabel)
            itemLabel->setProperty("labelTextColor", theme->labelTextColor());
        if (slice.itemLabel)
            slice.itemLabel->setProperty("labelTextColor", theme->labelTextColor());
    }
    // The order matches the axis indices 0, 1 and 2, so the loop below can use one index for
    // flags, repeaters and titles.
    const Dirty axisColors[] = { Dirty::AxisXLabelColor, Dirty::AxisYLabelColor,
                                 Dirty::AxisZLabelColor };
    // The slice view shows the labels of its horizontal axis and of Y.
    const bool sliced = slice.view && slice.view->isVisible();
    // Is -1 when neither a row nor a column is selected, which matches no axis in the loop, so the
    // horizontal labels of the slice are then left alone.
    const int sliceHorizontal = sliceHorizontalAxis();
    for (int i = 0; i < 3; ++i) {
        if (!take(axisColors[i]))
            continue;
        const QColor color = axisLabelColor(i);
        setOnInstances(repeaters[i], "labelTextColor", color);
        if (titles[i])
            titles[i]->setProperty("labelTextColor", color);
        // A hidden slice view is passed over, because opening it runs updateSliceLabels, which
        // sets the current colours anyway.
        if (sliced && (i == 1 || i == sliceHorizontal)) {
            setOnInstances(i == 1 ? slice.verticalLabels : slice.horizontalLabels,
                           "labelTextColor", color);
            if (QQuick3DNode *title = i == 1 ? slice.verticalTitle : slice.horizontalTitle)
                title->setProperty("labelTextColor", color);
        }
    }
    // Another font changes every label size, so the labels are measured again and, through them,
    // the titles are placed anew.
    if (take(Dirty::LabelFont)) {
        setOnLabels("labelFont", theme->labelFont());
        layout.labelTexts = true;
        // Custom labels take their size from the theme's font.
        changes.graph |= Change::CustomItems;
    }
    // Switching labels on or off reaches the titles too, since updateTitleLabels tests the same
    // theme value.
    if (take(Dirty::LabelsVisible)) {
        for (int i = 0; i < 3; ++i) {
            if (repeaters[i] && axes[i])
                repeaters[i]->setVisible(theme->labelsVisible() && axes[i]->labelsVisible());
        }
        layout.titles = true;
    }
    if (take(Dirty::PlotAreaBackgroundColor) && backgroundMaterial)
        backgroundMaterial->setProperty("baseColor", theme->plotAreaBackgroundColor());
    if (take(Dirty::PlotAreaBackgroundVisible) && backgroundMaterial)
        backgroundMaterial->setProperty("baseVisible", theme->isPlotAreaBackgroundVisible());
    // The main graph chooses between its two grids in applyGridVisibility; the slice has only line
    // geometry and follows the theme directly.
    if (take(Dirty::GridVisible)) {
        applyGridVisibility();
        if (slice.grid)
            slice.grid->setVisible(theme->isGridVisible());
    }
    if (take(Dirty::GridMainColor)) {
        if (backgroundMaterial)
            backgroundMaterial->setProperty("gridLineColor", theme->gridMainColor());
        if (gridMainMaterial)
            gridMainMaterial->setBaseColor(theme->gridMainColor());
        // A closed slice view picks the colour up in updateSliceGrid when it opens.
        if (sliced)
            slice.gridMaterial->setBaseColor(theme->gridMainColor());
    }
    if (take(Dirty::GridSubColor)) {
        if (backgroundMaterial)
            backgroundMaterial->setProperty("subgridLineColor", theme->gridSubColor());
        if (gridSubMaterial)
            gridSubMaterial->setBaseColor(theme->gridSubColor());
    }
    if (take(Dirty::SingleHighlightColor))
        q->updateSingleHighlightColor();
    // Taken into a variable of its own because the condition below would skip the second take when
    // the first is true, and the flag would stay set for another pass.
    const bool backgroundColor = take(Dirty::BackgroundColor);
    if (take(Dirty::BackgroundVisible) || backgroundColor)
        updateBackgroundColor();
}

void QQuickGraphsItemPrivate::updateLights()
{
    // Leaves before any flag is taken, so light settings made before there is a light are applied
    // once it exists.
    if (!light)
        return;
    if (take(Change::LightStrength)) {
        // A strength of 5 gives a brightness of 1. Strengths closer to zero than 0.00005 end up as
        // a tiny positive brightness, so the light's value does not become exactly zero.
        float brightness = lightStrength * 0.2f;
        if (qAbs(brightness) < 0.00001f)
            brightness = 0.0000001f;
        light->setBrightness(brightness);
        q_func()->updateLightStrength();
    }
    // The same strength in all three channels gives a neutral grey, so ambient light brightens
    // without tinting.
    if (take(Change::AmbientLight)) {
        light->setAmbientColor(QColor::fromRgbF(ambientLightStrength, ambientLightStrength,
                                                ambientLightStrength, 1.0f));
    }
    if (take(Change::LightColor))
        light->setColor(lightColor);
    // updateShadowQuality runs earlier in the pass and sets a factor of its own; a changed
    // strength replaces it here.
    if (take(Change::ShadowStrength))
        light->setShadowFactor(shadowStrength);
}

void QQuickGraphsItemPrivate::updateBackgroundTransform()
{
    if (!backgroundScaleNode)
        return;
    // The box is the scaled data area plus its margin, the same sum that the bounds of the grid
    // geometry start from.
    backgroundScaleNode->setScale(scaleWithBackground + backgroundScaleMargin);
    // The box's floor and back walls turn to stay behind the data as seen
    // from the camera.
    float y = 0.0f;
    // One quarter turn for each combination of sides. Seen from above, a camera facing positive X
    // and positive Z gives 90 degrees. The angles for a camera below are each 90 less, modulo 360,
    // because the box is also turned over about Z.
    if (!cameraBelow)
        y = facingPositiveX ? (facingPositiveZ ? 90.0f : 180.0f)
                            : (facingPositiveZ ? 0.0f : 270.0f);
    else
        y = facingPositiveX ? (facingPositiveZ ? 0.0f : 90.0f)
                            : (facingPositiveZ ? 270.0f : 180.0f);
    // Turning by 180 degrees about Z brings the floor to the top, where it lies behind the data
    // for a camera looking up.
    backgroundRotationNode->setEulerRotation(QVector3D(0.0f, y, cameraBelow ? 180.0f : 0.0f));
}

void QQuickGraphsItemPrivate::setOnInstances(QQuick3DRepeater *labels, const char *property,
                                             const QVariant &value)
{
    // A missing repeater is accepted so that callers can pass the slice view's repeaters before
    // that view has been created.
    if (!labels)
        return;
    for (int i = 0; i < labels->count(); ++i) {
        if (QQuick3DObject *label = labels->objectAt(i))
            label->setProperty(property, value);
    }
}

// Writes one value to every label the graph owns: axis labels, titles, the item label and their
// counterparts in the slice view. Instances made later do not inherit it; handleLabelCountChanged
// and updateSliceLabels style those.
void QQuickGraphsItemPrivate::setOnLabels(const char *property, const QVariant &value)
{
    for (QQuick3DRepeater *labels : repeaters)
        setOnInstances(labels, property, value);
    for (QQuick3DNode *title : titles) {
        if (title)
            title->setProperty(property, value);
    }
    if (itemLabel)
        itemLabel->setProperty(property, value);
    for (QQuick3DRepeater *labels : { slice.horizontalLabels, slice.verticalLabels })
        setOnInstances(labels, property, value);
    for (QQuick3DNode *title : { slice.horizontalTitle, slice.verticalTitle, slice.itemLabel }) {
        if (title)
            title->setProperty(property, value);
    }
}

void QQuickGraphsItemPrivate::updateBackgroundColor()
{
    Q_Q(QQuickGraphsItem);
    QQuick3DSceneEnvironment *environment = q->environment();
    environment->setBackgroundMode(QQuick3DSceneEnvironment::Color);
    // An invisible background is a transparent clear colour rather than another background mode,
    // so the mode stays the same in both cases.
    environment->setClearColor(theme->isBackgroundVisible() ? theme->backgroundColor()
                                                            : QColor(Qt::transparent));
    // The rectangle behind the slice view uses the same colour and visibility, so it has to follow
    // each change made here.
    updateSliceBackground();
}

void QQuickGraphsItemPrivate::applyGridVisibility()
{
    // At most one of the two grids shows: the shader's when it is enabled, the line models
    // otherwise, and neither when the theme hides the grid.
    const bool visible = theme->isGridVisible();
    if (backgroundMaterial)
        backgroundMaterial->setProperty("gridVisible", visible && shaderGridEnabled);
    if (gridMain)
        gridMain->setVisible(visible && !shaderGridEnabled);
    if (gridSub)
        gridSub->setVisible(visible && !shaderGridEnabled);
}

QColor QQuickGraphsItemPrivate::axisLabelColor(int axis) const
{
    switch (axis) {
    case 0:
        return theme->axisXLabelColor();
    case 1:
        return theme->axisYLabelColor();
    // Stands for index 2; callers must rule out the -1 of sliceHorizontalAxis before they ask for
    // a colour.
    default:
        return theme->axisZLabelColor();
    }
}

// Gathers the line positions of one axis for either kind of grid. A value axis gives fractions
// from 0 to 1 and a category axis gives scene coordinates, and sceneCoordinates tells the reader
// which of the two the list holds.
void QQuickGraphsItemPrivate::collectGridLines(int axis)
{
    Q_Q(QQuickGraphsItem);
    GridAxisLines &lines = gridLines[axis];
    // Emptied before the axis is looked at, so an index without an axis yields no lines instead of
    // those from the last pass.
    lines.main.clear();
    lines.sub.clear();
    lines.sceneCoordinates = false;
    QAbstract3DAxis *current = axes[axis];
    if (auto *valueAxis = qobject_cast<QValue3DAxis *>(current)) {
        // Brings the positions up to date before their number and values are read.
        valueAxis->recalculate();
        const int main = valueAxis->gridSize();
        const int sub = valueAxis->subGridSize();
        for (int i = 0; i < main; ++i)
            lines.main.append(valueAxis->gridPositionAt(i));
        for (int i = 0; i < sub; ++i)
            lines.sub.append(valueAxis->subGridPositionAt(i));
    } else if (current) {
        // A category axis has one main line per label and no sub lines, each placed by the graph
        // itself.
        lines.sceneCoordinates = true;
        const int count = int(current->labels().size());
        for (int i = 0; i < count; ++i)
            lines.main.append(q->calculateCategoryGridLinePosition(current, i));
    }
}

// Copies the values the grid layout depends on into one struct, so GridLayout needs no access to
// the item and both its calls see the same state.
GridFrame QQuickGraphsItemPrivate::gridFrame() const
{
    GridFrame frame;
    frame.scale = scaleWithBackground;
    frame.margin = backgroundScaleMargin;
    frame.cameraBelow = cameraBelow;
    frame.facingPositiveX = facingPositiveX;
    frame.facingPositiveZ = facingPositiveZ;
    // Wall lines for X and Z are ruled out in a polar graph, whatever the graph asked for.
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
    frame.horizontalFlipFactor = horizontalFlipFactor;
    // Without a camera target the labels are laid out for an unrotated view.
    frame.cameraRotation = cameraTarget ? cameraTarget->rotation() : QQuaternion();
    return frame;
}

// The steps

void QQuickGraphsItem::updateCamera()
{
    Q_D(QQuickGraphsItem);
    if (!d->cameraTarget)
        return;
    const QGraphsCameraState &camera = d->camera;
    d->cameraTarget->setPosition(camera.targetPosition);
    // Both angles are negated, so raising the camera means a negative pitch of its target.
    // synchronizeCamera relies on this sign to tell whether the camera is below the floor.
    d->cameraTarget->setEulerRotation(QVector3D(-camera.yRotation, -camera.xRotation, 0.0f));
    d->perspectiveCamera->setZ(camera.perspectiveDistance());
    if (d->orthoProjection) {
        const float zoom = QGraphsCameraState::usableZoom(camera.zoomLevel);
        // The scale is relative to 640 pixels, with the height weighted by 1.6 so that the tighter
        // side decides. At 1280 x 720 that is min(1280, 1152) / 640 = 1.8 times the zoom.
        const float magnification = float(qMin(width(), height() * 1.6)) / 640.0f * zoom;
        const bool sliced = d->slice.view && d->slice.view->isVisible();
        // In the corner the item size no longer counts: a zoom level of 100 gives a fixed
        // magnification of 40.
        const float used = sliced ? camera.zoomLevel * 0.4f : magnification;
        // Before the item has a size there is nothing to magnify.
        if (used > 0.0f) {
            d->orthoCamera->setHorizontalMagnification(used);
            d->orthoCamera->setVerticalMagnification(used);
        }
    }
    // What follows the camera: labels that face it and the item label.
    updateCustomLabelsRotation();
    // A hidden item label is skipped here, and its stored position remains for later calls.
    if (d->itemLabel && d->itemLabel->isVisible())
        updateItemLabel(d->itemLabelPosition);
}

// Builds the grid as line geometry: positions are collected per axis, turned into vertices for
// main and sub lines, and handed to the two models with common bounds.
void QQuickGraphsItem::updateGrid()
{
    Q_D(QQuickGraphsItem);
    if (!d->gridMainGeometry)
        return;
    if (d->backgroundMaterial)
        d->backgroundMaterial->setProperty("scale", d->scaleWithBackground);
    // All three axes are collected before building, since each build call receives the lines of
    // the whole box.
    for (int i = 0; i < 3; ++i)
        d->collectGridLines(i);
    const GridFrame frame = d->gridFrame();
    // The grid reaches past the box by the label margin, and bounds that missed this part could
    // let the lines be culled while still in view.
    const QVector3D extent = frame.scale + frame.margin
            + QVector3D(GridLayout::LabelMargin, GridLayout::LabelMargin, GridLayout::LabelMargin);
    // Around a polar graph the radius replaces the box's x and z, since the circle defines how far
    // the lines reach; the height stays that of the box.
    const QVector3D bounds = frame.polar
            ? QVector3D(frame.polarRadius + GridLayout::LabelMargin, extent.y(),
                        frame.polarRadius + GridLayout::LabelMargin)
            : extent;
    // Main and sub lines are kept apart because they have separate models, each with a material
    // and colour of its own.
    GridLayout::build(frame, d->gridLines, GridLayout::Kind::Main, d->mainVertices);
    GridLayout::build(frame, d->gridLines, GridLayout::Kind::Sub, d->subVertices);
    d->gridMainGeometry->setLines(d->mainVertices, -bounds, bounds);
    d->gridSubGeometry->setLines(d->subVertices, -bounds, bounds);
}

void QQuickGraphsItem::updateShaderGrid()
{
    Q_D(QQuickGraphsItem);
    // Comes before the check below, which gives up if there is still no texture data afterwards.
    d->ensureShaderGridTexture();
    if (!d->backgroundMaterial || !d->gridTextureData)
        return;
    for (int i = 0; i < 3; ++i) {
        d->collectGridLines(i);
        GridAxisLines &lines = d->gridLines[i];
        if (lines.sceneCoordinates) {
            // The shader places category lines by index.
            const qsizetype count = lines.main.size();
            // Replaces scene coordinates with even fractions: four categories give 0, 0.25, 0.5
            // and 0.75. The mark for scene coordinates is then cleared, because the list now holds
            // fractions like that of a value axis.
            for (qsizetype j = 0; j < count; ++j)
                lines.main[j] = float(j) / float(count);
            lines.sceneCoordinates = false;
        }
    }
    // The texels have to be written after the category positions were replaced above, as they are
    // made from these lists.
    GridLayout::fillShaderGrid(d->gridLines, d->scaleWithBackground, d->gridTexels);
    d->gridTextureData->setTextureData(d->gridTexels);
    QQuick3DCustomMaterial *material = d->backgroundMaterial;
    material->setProperty("scale", d->scaleWithBackground);
    material->setProperty("polar", d->polar);
    // The shader is told which floor axes are categories, as the texture itself holds plain
    // fractions for both kinds.
    material->setProperty("xCategory",
                          d->axes[0] && d->axes[0]->type() == QAbstract3DAxis::AxisType::Category);
    material->setProperty("zCategory",
                          d->axes[2] && d->axes[2]->type() == QAbstract3DAxis::AxisType::Category);
    material->setProperty("margin", d->backgroundScaleMargin);
}

// The full version, measuring and texts included. The pass calls layOutLabels directly so that it
// can leave those out after a mere camera move.
void QQuickGraphsItem::updateLabels()
{
    d_func()->layOutLabels(true);
}

// Works out one common size per axis from its longest text and stores it in labelSizes.
// layOutLabels uses it for each label and updateTitleLabels to keep the titles clear of them, so
// it must run whenever texts or the font change.
void QQuickGraphsItemPrivate::measureLabels()
{
    const QFont font = theme->labelFont();
    const float pointSize = LabelLayout::pointSizeOf(font);
    const QFontMetrics metrics(font);
    // Half the point size is added as padding. The height depends on the font alone, so it is
    // computed once for all axes.
    const float height = LabelLayout::textureExtent(pointSize / 2.0f + float(metrics.height()));
    for (int i = 0; i < 3; ++i) {
        if (!axes[i])
            continue;
        int widest = 0;
        for (const QString &label : axes[i]->labels())
            widest = qMax(widest, metrics.horizontalAdvance(label));
        // Width, height, scale and the adjustment derived from the width belong together; an axis
        // that is absent keeps its former values.
        LabelSize &size = labelSizes[i];
        size.width = LabelLayout::textureExtent(pointSize / 2.0f + float(widest));
        size.height = height;
        size.scale = LabelLayout::labelScale(pointSize, size.width, size.height);
        size.adjustment = LabelLayout::labelAdjustment(size.width);
        // The #Rectangle the labels show on is 100 units wide.
        size.extent = 100.0f * size.scale.x();
    }
}

// Places the labels of all axes and, when texts is true, first measures them and writes text and
// size. With texts false it relies on sizes and texts from an earlier full layout.
void QQuickGraphsItemPrivate::layOutLabels(bool texts)
{
    Q_Q(QQuickGraphsItem);
    static const QString names[] = { QStringLiteral("ElementAxisXLabel"),
                                     QStringLiteral("ElementAxisYLabel"),
                                     QStringLiteral("ElementAxisZLabel") };
    if (texts)
        measureLabels();
    const LabelLayout::Frame frame = labelFrame();
    for (int i = 0; i < 3; ++i) {
        QQuick3DRepeater *repeater = repeaters[i];
        QAbstract3DAxis *axis = axes[i];
        if (!repeater || !axis)
            continue;
        const QStringList labels = axis->labels();
        const LabelSize &size = labelSizes[i];
        auto *valueAxis = qobject_cast<QValue3DAxis *>(axis);
        const qsizetype count = labels.size();
        // The Y axis has its labels twice, one set for each of two walls, hence 2 * count. Taking
        // the smaller number guards against a repeater that has made fewer instances. With no
        // labels the loop does not run, so the modulo below cannot divide by zero.
        const int instances = int(qMin<qsizetype>(repeater->count(), i == 1 ? 2 * count : count));
        const float autoRotation = axis->labelAutoRotation();

        QVector3D categoryPosition;
        for (int k = 0; k < instances; ++k) {
            auto *node = qobject_cast<QQuick3DNode *>(repeater->objectAt(k));
            if (!node)
                continue;
            // With five Y labels, instance 7 shows text 2 and belongs to the second set, which k
            // >= count tells yLabel further down.
            const int index = int(k % count);
            if (texts) {
                node->setObjectName(names[i]);
                node->setProperty("labelText", labels.at(index));
                node->setProperty("labelWidth", size.width);
                node->setProperty("labelHeight", size.height);
                node->setScale(size.scale);
            }

            // A value axis gives a fraction from 0 to 1; for categories it stays 0 and the
            // coordinate alone decides the place.
            const float p = valueAxis ? valueAxis->labelPositionAt(index) : 0.0f;
            float coordinate = 0.0f;
            if (valueAxis) {
                // Beside their grid lines, Y labels included.
                coordinate = GridLayout::coordinate(i, p, scaleWithBackground);
            } else {
                // The previous position goes back in for the next label, so a graph can step along
                // the axis from one category to the next.
                categoryPosition =
                        q->calculateCategoryLabelPosition(axis, categoryPosition, index);
                coordinate = categoryPosition[i];
            }
            LabelLayout::Placement placement;
            // Each axis has its own placement rule, since the labels sit at different edges of the
            // box. For Y the second argument after the frame is the height and the third picks the
            // wall.
            if (i == 0)
                placement = LabelLayout::xLabel(frame, coordinate, p, size.adjustment,
                                                autoRotation);
            else if (i == 1)
                placement = LabelLayout::yLabel(frame, coordinate, k >= count, size.adjustment,
                                                autoRotation);
            else
                placement = LabelLayout::zLabel(frame, coordinate, p, size.adjustment,
                                                autoRotation);
            node->setPosition(placement.position);
            node->setRotation(placement.rotation);
            // Around a polar graph the last X label lies on the first.
            node->setVisible(!(polar && i == 0 && index == count - 1));
        }
    }
}

// Sizes, styles and places the axis titles. It depends on measureLabels having filled labelSizes,
// because a title's distance from the box includes the extent of the labels in between.
void QQuickGraphsItem::updateTitleLabels()
{
    Q_D(QQuickGraphsItem);
    const LabelLayout::Frame frame = d->labelFrame();
    const QFont axisFonts[] = { d->theme->axisXLabelFont(), d->theme->axisYLabelFont(),
                                d->theme->axisZLabelFont() };
    for (int i = 0; i < 3; ++i) {
        QQuick3DNode *title = d->titles[i];
        QAbstract3DAxis *axis = d->axes[i];
        if (!title || !axis)
            continue;
        // A hidden title is skipped after being switched off. Its other properties may be out of
        // date, and they are all written again when it next shows.
        const bool visible = axis->isTitleVisible() && d->theme->labelsVisible();
        title->setVisible(visible);
        if (!visible)
            continue;
        // A default constructed font means that the theme set none for this axis, and the general
        // label font is used instead.
        const QFont font = axisFonts[i] != QFont() ? axisFonts[i] : d->theme->labelFont();
        const float pointSize = LabelLayout::pointSizeOf(font);
        const QFontMetrics metrics(font);
        const float width = LabelLayout::textureExtent(
                pointSize / 2.0f + float(metrics.horizontalAdvance(axis->title())));
        const float height =
                LabelLayout::textureExtent(pointSize / 2.0f + float(metrics.height()));
        const QVector3D scale = LabelLayout::labelScale(pointSize, width, height);
        title->setProperty("labelText", axis->title());
        // Must be written on each layout: after a theme font change setOnLabels has put the
        // general label font on the titles too, and this restores the axis font.
        title->setProperty("labelFont", font);
        title->setProperty("labelWidth", width);
        title->setProperty("labelHeight", height);
        title->setProperty("labelTextColor", d->axisLabelColor(i));
        title->setProperty("backgroundColor", d->theme->labelBackgroundColor());
        title->setProperty("backgroundEnabled", d->theme->isLabelBackgroundVisible());
        title->setProperty("borderEnabled", d->theme->isLabelBorderVisible());
        title->setScale(scale);
        // The label's rectangle is 100 units high before scaling, so a scale of 0.004 gives a
        // height of 0.4 in the scene.
        const float titleHeight = 100.0f * scale.y();
        // The three title functions share one signature, so picking a pointer keeps a single call
        // with one argument list.
        const auto place = i == 0 ? &LabelLayout::xTitle
                                  : (i == 1 ? &LabelLayout::yTitle : &LabelLayout::zTitle);
        const LabelLayout::Placement placement =
                place(frame, axis->titleOffset(), d->labelSizes[i].extent, titleHeight,
                      axis->isTitleFixed(), axis->labelAutoRotation());
        title->setPosition(placement.position);
        title->setRotation(placement.rotation);
    }
}

void QQuickGraphsItemPrivate::applyPixelRatio()
{
    Q_Q(QQuickGraphsItem);
    // Label textures are drawn at the window's pixel density, so that 3D
    // text is as sharp as the window's own.
    const qreal ratio = q->window() ? q->window()->effectiveDevicePixelRatio() : 1.0;
    // Runs on each pass but goes on only when the ratio differs, for instance when the window
    // moves to a screen with another density.
    if (!Plotara::assignIfChanged(labelPixelRatio, ratio))
        return;
    setOnLabels("pixelRatio", ratio);
    // Custom items are not covered by setOnLabels, and among them only the labels draw text and
    // need the ratio.
    for (auto it = customNodes.cbegin(); it != customNodes.cend(); ++it) {
        if (qobject_cast<QCustom3DLabel *>(it.key()))
            it->node->setProperty("pixelRatio", ratio);
    }
}

// Gives every instance of a repeater the theme's current look, old ones included. New instances
// start with the defaults of their component, and the setOnLabels calls of earlier passes never
// reached them.
void QQuickGraphsItem::handleLabelCountChanged(QQuick3DRepeater *repeater, QColor axisLabelColor)
{
    Q_D(QQuickGraphsItem);
    if (!repeater)
        return;
    const QColor background = d->theme->labelBackgroundColor();
    const bool backgroundVisible = d->theme->isLabelBackgroundVisible();
    const bool border = d->theme->isLabelBorderVisible();
    const QFont font = d->theme->labelFont();
    for (int i = 0; i < repeater->count(); ++i) {
        QQuick3DObject *label = repeater->objectAt(i);
        if (!label)
            continue;
        label->setProperty("backgroundColor", background);
        label->setProperty("backgroundEnabled", backgroundVisible);
        label->setProperty("borderEnabled", border);
        label->setProperty("labelTextColor", axisLabelColor);
        label->setProperty("labelFont", font);
        label->setProperty("pixelRatio", d->labelPixelRatio);
    }
}

void QQuickGraphsItem::updateShadowQuality(QGraphs3D::ShadowQuality quality)
{
    Q_D(QQuickGraphsItem);
    if (!d->light)
        return;
    using Quality = QGraphs3D::ShadowQuality;
    // Without shadows the map quality and filter are left as they were, since nothing uses them
    // until shadows are switched on and they are set again below.
    if (quality == Quality::None) {
        d->light->setCastsShadow(false);
        d->light->setShadowFactor(0.0f);
        return;
    }
    d->light->setCastsShadow(true);
    d->light->setShadowFactor(25.0f);
    // Soft and hard variants share the map quality of their level and differ in the filter width:
    // 10 for soft, 2 for hard.
    const bool soft = quality == Quality::SoftLow || quality == Quality::SoftMedium
            || quality == Quality::SoftHigh;
    // The start value serves High and SoftHigh, which neither branch below tests for.
    QQuick3DAbstractLight::QSSGShadowMapQuality mapQuality =
            QQuick3DAbstractLight::QSSGShadowMapQuality::ShadowMapQualityVeryHigh;
    if (quality == Quality::Low || quality == Quality::SoftLow)
        mapQuality = QQuick3DAbstractLight::QSSGShadowMapQuality::ShadowMapQualityMedium;
    else if (quality == Quality::Medium || quality == Quality::SoftMedium)
        mapQuality = QQuick3DAbstractLight::QSSGShadowMapQuality::ShadowMapQualityHigh;
    d->light->setShadowMapQuality(mapQuality);
    d->light->setShadowFilter(soft ? 10.0f : 2.0f);
}

// Steps the graphs supply or extend

void QQuickGraphsItem::updateSelectionMode(QGraphs3D::SelectionFlags mode)
{
    Q_D(QQuickGraphsItem);
    // Custom items can be picked while anything can be selected.
    for (auto it = d->customNodes.cbegin(); it != d->customNodes.cend(); ++it) {
        // Nodes of other kinds than models are passed over, since the pickable property belongs to
        // models.
        if (auto *model = qobject_cast<QQuick3DModel *>(it->node))
            model->setPickable(mode != QGraphs3D::SelectionFlag::None);
    }
    // An open slice view closes here only if a toggle is pending, because updateSliceGraph returns
    // at once without one.
    if (d->slice.view && d->slice.view->isVisible())
        updateSliceGraph();
}

// Does nothing by itself. synchronizeAxes calls it for the Y axis only, before the scene is scaled
// anew; a graph that keeps the value range replaces it.
void QQuickGraphsItem::updateAxisRange(float min, float max)
{
    Q_UNUSED(min);
    Q_UNUSED(max);
}

// Called for a reversed Y value axis alone. For X and Z the pass asks for a data update instead.
void QQuickGraphsItem::updateAxisReversed(bool enable)
{
    Q_UNUSED(enable);
}

// Runs before the camera, data and layout steps of the pass, so a graph that sets the scale and
// margin here has them used by all of those.
void QQuickGraphsItem::calculateSceneScalingFactors() { }

void QQuickGraphsItem::updateLightStrength() { }

void QQuickGraphsItem::updateSingleHighlightColor() { }

// Called with updatingGraph set to the reasons for the update, which an implementation can read to
// skip work that is not needed.
void QQuickGraphsItem::updateGraph() { }

QVector3D QQuickGraphsItem::calculateCategoryLabelPosition(QAbstract3DAxis *axis,
                                                           QVector3D labelPosition, int index)
{
    Q_UNUSED(axis);
    Q_UNUSED(index);
    // Returning the position unchanged puts all category labels at the starting point, so a graph
    // with category axes has to supply its own.
    return labelPosition;
}

float QQuickGraphsItem::calculateCategoryGridLinePosition(QAbstract3DAxis *axis, int index)
{
    Q_UNUSED(axis);
    Q_UNUSED(index);
    // The result counts as a scene coordinate, not a fraction, so this default puts every category
    // line through the centre of the box.
    return 0.0f;
}

