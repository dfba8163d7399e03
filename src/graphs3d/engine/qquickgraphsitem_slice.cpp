// The selection's views of a 3D graph: the floating item label that follows
// a selected element on screen, and the slice view, a second viewport beside
// the graph that shows one row or column flat with its own camera, light,
// grid, labels and titles while the graph shrinks into a corner.

#include "qquickgraphsitem.h"
#include "qquickgraphsitem_p.h"
#include "gridlinegeometry_p.h"
#include "q3dscene.h"

#include <qcategory3daxis.h>
#include <qgraphstheme.h>
#include <qvalue3daxis.h>

#include <QtCore/qdebug.h>
#include <QtGui/qfontmetrics.h>
#include <QtGui/qmatrix4x4.h>

#include <cmath>
#include <QtQuick/private/qquickanchors_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickrectangle_p.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuick3D/private/qquick3ddirectionallight_p.h>
#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3dorthographiccamera_p.h>
#include <QtQuick3D/private/qquick3dperspectivecamera_p.h>
#include <QtQuick3D/private/qquick3dprincipledmaterial_p.h>
#include <QtQuick3D/private/qquick3drepeater_p.h>
#include <QtQuick3D/private/qquick3dsceneenvironment_p.h>

using GraphsScene::adopt;
using GraphsScene::appendMaterial;
using SelectionFlag = QGraphs3D::SelectionFlag;

// The item label

QQuickItem *QQuickGraphsItem::itemLabel() const
{
    return d_func()->itemLabel;
}

// Places and sizes the floating label for a scene position. updateCamera and updateSliceGraph call
// it again with the stored position, so the label keeps up when the camera moves or the slice view
// opens or closes.
void QQuickGraphsItem::updateItemLabel(const QVector3D &position)
{
    Q_D(QQuickGraphsItem);
    // Stored before the null check, so the newest position is kept even while there is no label to
    // move.
    d->itemLabelPosition = position;
    QQuickItem *label = d->itemLabel;
    if (!label)
        return;
    // x and y are pixels on the item, z is a distance in scene units that serves for the scale
    // below.
    const QVector3D screen = d->projectToItem(position);
    // The scale falls with distance and with font size: 20 points at distance 5 gives (650 - 200)
    // * 0.01 / 5 = 0.9, and at distance 10 half of that.
    const int pointSize = int(LabelLayout::pointSizeOf(d->theme->labelFont()));
    // Behind or at the camera the label has no size.
    float scale = screen.z() > 0.0f ? (650.0f - 10.0f * float(pointSize)) * 0.01f / screen.z()
                                    : 0.0f;
    // With the slice view open the graph takes a fifth of its parent by default, and the label
    // shrinks by the same fifth.
    if (d->slice.view && d->slice.view->isVisible())
        scale *= 0.2f;
    label->setScale(scale);
    // The item scales about its centre, so half the unscaled size centres it on the point, and one
    // scaled height more lifts it clear. A 100 x 40 label at scale 0.5 for point (200, 200) goes
    // to (150, 160) and is drawn from y 170 to 190, 10 pixels above the point.
    label->setPosition(QPointF(screen.x() - label->width() / 2.0,
                               screen.y() - label->height() / 2.0 - label->height() * scale));
}

QQuick3DNode *QQuickGraphsItem::sliceItemLabel() const
{
    return d_func()->slice.itemLabel;
}

// Fits the label's scale to its text and to nothing else: the position is ignored and the text is
// not set here, so both remain the caller's work.
void QQuickGraphsItem::updateSliceItemLabel(const QString &label, const QVector3D &position)
{
    Q_D(QQuickGraphsItem);
    Q_UNUSED(position);
    QQuick3DNode *itemLabel = d->slice.itemLabel;
    if (!itemLabel)
        return;
    const QFont font = d->theme->labelFont();
    const float pointSize = LabelLayout::pointSizeOf(font);
    const QFontMetrics metrics(font);
    // Padding added to the text's width and height alike. At 20 points it is 14, so a text 86 wide
    // and 26 high gives (14 + 86) / (14 + 26) = 2.5, a label two and a half times as wide as high.
    const float e = 0.7f * pointSize;
    const float k = LabelLayout::fontScaleFactor(pointSize) * pointSize;
    // The z scale is tiny rather than zero, because a zero scale would make the node's matrix
    // singular.
    itemLabel->setScale(QVector3D(k * (e + float(metrics.horizontalAdvance(label)))
                                          / (e + float(metrics.height())),
                                  k, 0.00001f));
}

// Where a scene position shows on the item, from the camera as it is set
// now: the viewport maps through the camera of the last synchronised frame,
// and the label must follow a camera moved in this one. z is the distance
// from the camera less its near plane's, as the viewport gives it.
QVector3D QQuickGraphsItemPrivate::projectToItem(const QVector3D &position) const
{
    Q_Q(const QQuickGraphsItem);
    const QQuick3DCamera *active = q->camera();
    const float width = float(q->width());
    const float height = float(q->height());
    // The zero vector has a z of 0, which updateItemLabel turns into a scale of 0, so without a
    // camera or a size the label vanishes instead of landing somewhere arbitrary.
    if (!active || width <= 0.0f || height <= 0.0f)
        return QVector3D();
    QMatrix4x4 projection;
    float clipNear = 0.0f;
    if (auto *perspective = qobject_cast<const QQuick3DPerspectiveCamera *>(active)) {
        clipNear = perspective->clipNear();
        float fieldOfView = perspective->fieldOfView();
        // QMatrix4x4::perspective expects a vertical angle, so a horizontal one is converted
        // through the aspect ratio. On an 800 x 400 item, 90 degrees across becomes 2 * atan(1 *
        // 400 / 800), about 53.1 degrees.
        if (perspective->fieldOfViewOrientation() == QQuick3DPerspectiveCamera::Horizontal) {
            const float half = qDegreesToRadians(fieldOfView) / 2.0f;
            fieldOfView = qRadiansToDegrees(2.0f * std::atan(std::tan(half) * height / width));
        }
        projection.perspective(fieldOfView, width / height, clipNear, perspective->clipFar());
    } else if (auto *ortho = qobject_cast<const QQuick3DOrthographicCamera *>(active)) {
        clipNear = ortho->clipNear();
        // Magnification counts pixels per scene unit: an 800 pixel wide item at magnification 40
        // shows x from -10 to 10.
        const float halfWidth = width / 2.0f / ortho->horizontalMagnification();
        const float halfHeight = height / 2.0f / ortho->verticalMagnification();
        projection.ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, clipNear,
                         ortho->clipFar());
    } else {
        // A camera of another kind has no projection built here, so the viewport's own mapping has
        // to do.
        return q->mapFrom3DScene(position);
    }
    const QMatrix4x4 cameraTransform = active->sceneTransform();
    // The inverse of the camera's scene transform is the view matrix, so the point goes from scene
    // to camera space and then to clip space.
    const QVector4D clip = projection * cameraTransform.inverted() * QVector4D(position, 1.0f);
    // A point level with the camera has a w of zero, and dividing by it would give infinite
    // coordinates.
    const float w = qFuzzyIsNull(clip.w()) ? 1.0f : clip.w();
    const float distance = (position - active->scenePosition()).length() - clipNear;
    // Clip coordinates from -1 to 1 become pixels, with y turned over because item coordinates
    // grow downwards. On an 800 x 400 item, (0.5, 0.5) after the division by w lands at (600,
    // 100).
    return QVector3D((clip.x() / w + 1.0f) * 0.5f * width, (1.0f - clip.y() / w) * 0.5f * height,
                     distance);
}

// Selection state

bool QQuickGraphsItem::checkSliceEnabled()
{
    Q_D(QQuickGraphsItem);
    const QGraphs3D::SelectionFlags mode = d->selectionMode;
    // Slicing needs the Slice flag and exactly one of Row and Column; comparing the two tests with
    // != is an exclusive or. Slice with both, or with neither, gives false. The answer is stored
    // as well as returned.
    d->sliceEnabled = mode.testFlag(SelectionFlag::Slice)
            && (mode.testFlag(SelectionFlag::Row) != mode.testFlag(SelectionFlag::Column));
    return d->sliceEnabled;
}

// The slice view

QQuick3DViewport *QQuickGraphsItem::sliceView() const
{
    return d_func()->slice.view;
}

// Records the choice for createSliceCamera, which reads it when it builds a camera. A slice camera
// that already exists is not exchanged.
void QQuickGraphsItem::setSliceOrthoCamera(bool orthographic)
{
    d_func()->sliceOrthoCamera = orthographic;
}

QQuickItem *QQuickGraphsItemPrivate::sliceParentItem() const
{
    Q_Q(const QQuickGraphsItem);
    // A graph without a parent item shares its window's content with the
    // slice view.
    if (QQuickItem *parent = q->parentItem())
        return parent;
    // Null when the graph has neither a parent item nor a window, so callers must check the
    // result.
    return q->window() ? q->window()->contentItem() : nullptr;
}

// Builds the hidden slice view and everything in its scene once; a second call returns at the
// first check. Until it has run, updateSliceGraph, updateSliceGrid and updateSliceLabels do
// nothing, since each tests for the parts made here.
void QQuickGraphsItem::createSliceView()
{
    Q_D(QQuickGraphsItem);
    if (d->slice.view)
        return;
    QQuickItem *parent = d->sliceParentItem();
    QQuickGraphsSliceView &slice = d->slice;
    // A sibling of the graph, owned by the graph: it goes with the graph.
    slice.view = new QQuick3DViewport;
    slice.view->setParent(this);
    slice.view->setParentItem(parent);
    // Visibility doubles as the open or closed state that updateSliceGraph and the resize handlers
    // test, so the view has to start hidden.
    slice.view->setVisible(false);
    slice.view->setZ(d->secondarySubviewOnTop ? 1.0 : -1.0);
    // Offscreen rendering turns the scene into a texture that is stacked among the other items by
    // z. The transparent clear colour then lets the rectangle below show through as the backdrop.
    slice.view->setRenderMode(QQuick3DViewport::Offscreen);
    slice.view->environment()->setBackgroundMode(QQuick3DSceneEnvironment::Transparent);
    slice.background = new QQuickRectangle;
    slice.background->setParent(this);
    slice.background->setParentItem(parent);
    slice.background->setVisible(false);
    // Anchored to the view, the rectangle follows each move and resize made by updateSubViews
    // without code of its own.
    QQuickItemPrivate::get(slice.background)->anchors()->setFill(slice.view);
    if (parent) {
        // The size must be set before createSliceCamera runs, which derives the orthographic
        // magnification from it.
        slice.view->setSize(parent->size());
        d->sliceParentWidth = connect(parent, &QQuickItem::widthChanged, this,
                                      &QQuickGraphsItem::handleParentWidthChange);
        d->sliceParentHeight = connect(parent, &QQuickItem::heightChanged, this,
                                       &QQuickGraphsItem::handleParentHeightChange);
    }

    createSliceCamera();

    QQuick3DNode *root = slice.view->scene();
    // The geometry and the material are handed back through the last two arguments, and the lines
    // that follow already use the material.
    slice.grid = d->createGridModel(root, slice.gridGeometry, slice.gridMaterial);
    slice.gridMaterial->setCullMode(QQuick3DMaterial::BackFaceCulling);
    // Holds until updateSliceGrid sets the theme's grid colour when the view opens.
    slice.gridMaterial->setBaseColor(Qt::red);
    // The repeaters start without a count; updateSliceLabels gives them one instance per axis
    // label.
    slice.horizontalLabels = d->createRepeater(root);
    slice.verticalLabels = d->createRepeater(root);
    slice.horizontalTitle = d->createTitleLabel(root);
    slice.verticalTitle = d->createTitleLabel(root);
    slice.itemLabel = d->createTitleLabel(root);
    for (QQuick3DNode *title : { slice.horizontalTitle, slice.verticalTitle }) {
        if (title)
            title->setVisible(true);
    }
}

// Makes the camera and its light for the kind chosen through setSliceOrthoCamera. The light is a
// child of the camera, so it shines the way the camera looks and the flat view is lit from the
// front.
void QQuickGraphsItem::createSliceCamera()
{
    Q_D(QQuickGraphsItem);
    QQuickGraphsSliceView &slice = d->slice;
    if (!slice.view)
        return;
    QQuick3DNode *root = slice.view->scene();
    if (d->sliceOrthoCamera) {
        auto *camera = adopt(new QQuick3DOrthographicCamera, root);
        camera->setPosition(QVector3D(0.0f, 0.0f, 20.0f));
        const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
        // A 1000 x 500 view at pixel ratio 2 gives 500 * 0.32 * 2 = 320. updateSubViews replaces
        // the value with one from its own factor when it next places a view that has a size.
        const float magnification =
                float(qMin(slice.view->width(), slice.view->height()) * 0.32 * ratio);
        // A view without a size would give a magnification of zero, so the camera's default stays
        // until there is one.
        if (magnification > 0.0f) {
            camera->setHorizontalMagnification(magnification);
            camera->setVerticalMagnification(magnification);
        }
        slice.camera = camera;
        slice.light = adopt(new QQuick3DDirectionalLight, camera);
    } else {
        auto *camera = adopt(new QQuick3DPerspectiveCamera, root);
        camera->setFieldOfViewOrientation(QQuick3DPerspectiveCamera::Vertical);
        camera->setClipNear(0.1f);
        camera->setClipFar(100.0f);
        // From 10 units away, 35 degrees cover 10 * tan(17.5) or about 3.15 units above and below
        // the centre of the plane at z 0, which is the room for grid, labels and titles.
        camera->setFieldOfView(35.0f);
        camera->setPosition(QVector3D(0.0f, 0.0f, 10.0f));
        slice.camera = camera;
        slice.light = adopt(new QQuick3DDirectionalLight, camera);
        // Full white ambient light makes the colours independent of the angle at which a surface
        // meets the light.
        slice.light->setAmbientColor(QColor::fromRgbF(1.0f, 1.0f, 1.0f, 1.0f));
    }
    slice.view->setCamera(slice.camera);
}

// Shares the parent's area between the two views. The graph is moved only while slicing is active,
// whereas the slice view is placed even when hidden, so that it is ready to open.
void QQuickGraphsItem::updateSubViews()
{
    Q_D(QQuickGraphsItem);
    // Without a slice view the graph has nothing to share its area with.
    QQuick3DViewport *view = d->slice.view;
    if (!view)
        return;
    QQuickItem *parent = d->sliceParentItem();
    const qreal parentWidth = parent ? parent->width() : width();
    const qreal parentHeight = parent ? parent->height() : height();
    // A sub-viewport shows only where it lies within the parent.
    const QRect area(0, 0, int(parentWidth), int(parentHeight));
    // Clips a rectangle to the parent before applying it. In an 800 x 600 parent, one at (700,
    // 500) sized 200 x 200 is cut to 100 x 100, and one wholly outside ends up with no size.
    const auto place = [&area](QQuickItem *item, QRect rect) {
        rect = rect.intersected(area);
        item->setPosition(rect.topLeft());
        item->setSize(rect.size());
    };
    if (isSlicingActive()) {
        // A null rectangle means that none was chosen, and the graph goes to the top left corner:
        // 160 x 120 in an 800 x 600 parent.
        const QRect primary = d->primarySubViewport;
        place(this, primary.isNull()
                      ? QRect(0, 0, int(0.2 * parentWidth), int(0.2 * parentHeight))
                      : primary);
    }
    const QRect secondary = d->secondarySubViewport;
    place(view, secondary.isNull() ? area : secondary);
    // An orthographic camera does not fit its picture to the viewport by itself, so its
    // magnification follows the shorter side: 800 x 600 gives 600 * 0.16 = 96. The perspective
    // camera needs no such step.
    if (auto *camera = qobject_cast<QQuick3DOrthographicCamera *>(d->slice.camera)) {
        const float magnification = float(qMin(view->width(), view->height()) * 0.16);
        if (magnification > 0.0f) {
            camera->setHorizontalMagnification(magnification);
            camera->setVerticalMagnification(magnification);
        }
    }
}

// Frees the graph to be resized, so it has to run before updateSubViews places it in its corner.
void QQuickGraphsItem::minimizeMainGraph()
{
    // Anchors that fill the parent would hold the graph at its full size.
    QQuickItemPrivate *itemD = QQuickItemPrivate::get(this);
    // Reading the member directly avoids creating an anchors object for a graph that has none. The
    // fill is not put back on closing; from then on the parent's size handlers keep the graph at
    // full size.
    if (itemD->_anchors && itemD->_anchors->fill())
        itemD->_anchors->resetFill();
}

void QQuickGraphsItem::updateSliceGraph()
{
    Q_D(QQuickGraphsItem);
    // Opens or closes only on request (a tap while sliced, or the graph);
    // the graph kinds refill the view after this.
    QQuick3DViewport *view = d->slice.view;
    // take clears the request as it reads it, so one request toggles the view once. Without a view
    // the test stops earlier and the request stays set.
    if (!view || !d->take(QQuickGraphsItemChange::SliceToggle))
        return;
    if (view->isVisible()) {
        // Closing: the graph takes its parent's whole area again.
        QQuickItem *parent = d->sliceParentItem();
        setPosition(QPointF(0.0, 0.0));
        if (parent)
            setSize(parent->size());
        view->setVisible(false);
        setSlicingActive(false);
    } else {
        // Slicing is made active first because updateSubViews leaves the graph alone otherwise.
        // The grid and labels are filled last, from the axes as they are now.
        setSlicingActive(true);
        minimizeMainGraph();
        updateSubViews();
        view->setVisible(true);
        updateSliceGrid();
        updateSliceLabels();
    }
    // Both the backdrop and the item label read the view's visibility, so they are updated after
    // it has changed in either branch.
    d->updateSliceBackground();
    // The item label shrinks with the graph.
    updateItemLabel(d->itemLabelPosition);
}

// While the slice view is open, updateSubViews has already sized both views, and giving the graph
// the full width would cover the slice. When closed, the graph simply follows its parent.
void QQuickGraphsItem::handleParentWidthChange()
{
    Q_D(QQuickGraphsItem);
    updateSubViews();
    QQuickItem *parent = d->sliceParentItem();
    if (parent && !(d->slice.view && d->slice.view->isVisible()))
        setWidth(parent->width());
}

// The height counterpart of handleParentWidthChange; a parent that changes both sides calls each
// handler in turn.
void QQuickGraphsItem::handleParentHeightChange()
{
    Q_D(QQuickGraphsItem);
    updateSubViews();
    QQuickItem *parent = d->sliceParentItem();
    if (parent && !(d->slice.view && d->slice.view->isVisible()))
        setHeight(parent->height());
}

// Stores the rectangle even while the graph is not sliced; it then takes effect when the slice
// view opens.
void QQuickGraphsItem::handlePrimarySubViewportChanged(QRect rect)
{
    d_func()->primarySubViewport = rect;
    updateSubViews();
}

void QQuickGraphsItem::handleSecondarySubViewportChanged(QRect rect)
{
    d_func()->secondarySubViewport = rect;
    updateSubViews();
}

void QQuickGraphsItem::handleSecondarySubviewOnTopChanged(bool onTop)
{
    Q_D(QQuickGraphsItem);
    d->secondarySubviewOnTop = onTop;
    if (d->slice.view) {
        // The new z goes in before the backdrop is updated, because the backdrop picks the lower
        // of the two views by comparing their z.
        d->slice.view->setZ(onTop ? 1.0 : -1.0);
        d->updateSliceBackground();
    }
}

void QQuickGraphsItemPrivate::updateSliceBackground()
{
    Q_Q(QQuickGraphsItem);
    QQuickRectangle *background = slice.background;
    // The backdrop is created along with the slice view, so when it exists the view can be used
    // without a check of its own.
    if (!background || !theme)
        return;
    background->setColor(theme->backgroundColor());
    background->setVisible(slice.view->isVisible() && theme->isBackgroundVisible());
    // Beneath the lower of the slice view and the graph.
    QQuickItem *lower = slice.view->z() < q->z() ? static_cast<QQuickItem *>(slice.view) : q;
    // With the slice on top (view at 1, graph at 0) the backdrop takes 0, otherwise the view's -1.
    // An equal z leaves the order to the item stacking, which stackBefore sets; that call works
    // among siblings, hence the parent check.
    background->setZ(lower->z());
    if (lower->parentItem() == background->parentItem())
        background->stackBefore(lower);
}

// Gives the index into axes of the one that runs across the slice: 0 for a row, 2 for a column, -1
// if neither is selected. Row wins when both flags are set, so callers must test for -1 alone.
int QQuickGraphsItemPrivate::sliceHorizontalAxis() const
{
    if (selectionMode.testFlag(SelectionFlag::Row))
        return 0;
    return selectionMode.testFlag(SelectionFlag::Column) ? 2 : -1;
}

// Rebuilds the flat grid as pairs of points in the plane z = -1, behind the labels. It leaves
// early when the axis is missing, and then the lines of the last call stay as they were.
void QQuickGraphsItem::updateSliceGrid()
{
    Q_D(QQuickGraphsItem);
    QQuickGraphsSliceView &slice = d->slice;
    if (!slice.gridGeometry)
        return;
    const int horizontalIndex = d->sliceHorizontalAxis();
    const bool row = horizontalIndex == 0;
    QAbstract3DAxis *horizontal = horizontalIndex >= 0 ? d->axes[horizontalIndex] : nullptr;
    if (!horizontal) {
        qWarning("Invalid axis type");
        return;
    }
    const QVector3D s = d->scaleWithBackground;
    const QVector3D m = d->backgroundScaleMargin;
    // extent is the half-width the data spans and width adds the margin around it. A row is seen
    // along Z and so uses x; a column uses z as its horizontal measure.
    const float extent = row ? s.x() : s.z();
    const float width = row ? s.x() + m.x() : s.z() + m.z();

    QByteArray &vertices = slice.gridVertices;
    vertices.clear();
    const auto line = [&vertices](QVector3D from, QVector3D to) {
        // Each line is two points of three packed floats, written as raw bytes into the vertex
        // buffer that setLines takes.
        const float points[] = { from.x(), from.y(), from.z(), to.x(), to.y(), to.z() };
        vertices.append(reinterpret_cast<const char *>(points), sizeof(points));
    };
    auto *valueAxis = qobject_cast<QValue3DAxis *>(horizontal);
    // Only a value axis gets upright lines, and only for polar graphs or those with wall lines; a
    // category axis leaves the slice with horizontal lines alone.
    if (valueAxis && (d->polar || d->wallLinesForXZ)) {
        valueAxis->recalculate();
        const auto vertical = [&](float g) {
            // Turns a grid position from 0 to 1 into a scene coordinate about the centre: with an
            // extent of 2, 0.25 becomes 2 * (0.5 - 1) = -1.
            const float x = extent * (2.0f * g - 1.0f);
            line(QVector3D(x, -(s.y() + m.y()), -1.0f), QVector3D(x, s.y() + m.y(), -1.0f));
        };
        for (int i = 0; i < valueAxis->subGridSize(); ++i)
            vertical(valueAxis->subGridPositionAt(i));
        for (int i = 0; i < valueAxis->gridSize(); ++i)
            vertical(valueAxis->gridPositionAt(i));
    }
    if (auto *yAxis = qobject_cast<QValue3DAxis *>(d->axes[1])) {
        yAxis->recalculate();
        const auto across = [&](float g) {
            const float y = s.y() * (2.0f * g - 1.0f);
            // The lines reach a tenth beyond the box on both sides, towards the labels on the
            // right and the title on the left.
            line(QVector3D(1.1f * width, y, -1.0f), QVector3D(-1.1f * width, y, -1.0f));
        };
        for (int i = 0; i < yAxis->gridSize(); ++i)
            across(yAxis->gridPositionAt(i));
        for (int i = 0; i < yAxis->subGridSize(); ++i)
            across(yAxis->subGridPositionAt(i));
    }
    // The bounds have to enclose every line, hence the same factor of 1.1 as for the horizontal
    // ones and a depth of 1 for the plane at z = -1.
    const QVector3D bounds(1.1f * qMax(width, extent), s.y() + m.y(), 1.0f);
    slice.gridGeometry->setLines(vertices, -bounds, bounds);
    slice.gridMaterial->setBaseColor(d->theme->gridMainColor());
    slice.grid->setVisible(d->theme->isGridVisible());
}

// Writes the theme's look to one label by property name. The names must match those the label
// component declares, because setProperty with an unknown name adds a dynamic property and changes
// nothing visible. Text and size are left to the caller.
void QQuickGraphsItemPrivate::applyLabelStyle(QQuick3DObject *label, QColor textColor) const
{
    label->setProperty("labelFont", theme->labelFont());
    label->setProperty("borderEnabled", theme->isLabelBorderVisible());
    label->setProperty("labelTextColor", textColor);
    label->setProperty("backgroundEnabled", theme->isLabelBackgroundVisible());
    label->setProperty("backgroundColor", theme->labelBackgroundColor());
    label->setProperty("pixelRatio", labelPixelRatio);
}

// Lays out the labels and titles of the slice: the horizontal axis below the box, Y to its right
// and the Y title to its left. The row or column choice decides whether X or Z supplies the
// horizontal texts.
void QQuickGraphsItem::updateSliceLabels()
{
    Q_D(QQuickGraphsItem);
    QQuickGraphsSliceView &slice = d->slice;
    if (!slice.horizontalLabels || !slice.verticalLabels)
        return;
    const QGraphs3D::SelectionFlags mode = d->selectionMode;
    const int horizontalIndex = d->sliceHorizontalAxis();
    const bool row = horizontalIndex == 0;
    QAbstract3DAxis *horizontal = horizontalIndex >= 0 ? d->axes[horizontalIndex] : nullptr;
    QAbstract3DAxis *yAxis = d->axes[1];
    if (!horizontal || !yAxis) {
        qWarning("Invalid selection mode");
        return;
    }
    const QColor horizontalColor = d->axisLabelColor(horizontalIndex);
    const QColor verticalColor = d->theme->axisYLabelColor();
    const QVector3D s = d->scaleWithBackground;
    const QVector3D m = d->backgroundScaleMargin;
    const float extent = row ? s.x() : s.z();
    const float side = row ? s.x() + m.x() : s.z() + m.z();

    const QStringList horizontalTexts = horizontal->labels();
    const QStringList verticalTexts = yAxis->labels();
    // The model is a plain count, and it is set only when it differs, so that existing label
    // instances are reused instead of being made again.
    if (slice.horizontalLabels->model().toInt() != horizontalTexts.size())
        slice.horizontalLabels->setModel(int(horizontalTexts.size()));
    if (slice.verticalLabels->model().toInt() != verticalTexts.size())
        slice.verticalLabels->setModel(int(verticalTexts.size()));

    const QFont font = d->theme->labelFont();
    const float pointSize = LabelLayout::pointSizeOf(font);
    const QFontMetrics metrics(font);
    const float k = LabelLayout::fontScaleFactor(pointSize) * pointSize;
    const float height = float(metrics.height()) + 12.0f;
    // All labels of an axis share the width of the longest text plus 12 pixels of padding: a
    // longest text of 88 gives 100. With one common width they also share one scale.
    const auto widest = [&metrics](const QStringList &texts) {
        int widest = 0;
        for (const QString &text : texts)
            widest = qMax(widest, metrics.horizontalAdvance(text));
        return float(widest) + 12.0f;
    };
    const float width = widest(horizontalTexts);
    auto *valueAxis = qobject_cast<QValue3DAxis *>(horizontal);
    QVector3D categoryPosition(0.0f, -(s.y() + m.y() + k * width), 0.0f);
    for (int i = 0; i < slice.horizontalLabels->count(); ++i) {
        auto *label = qobject_cast<QQuick3DNode *>(slice.horizontalLabels->objectAt(i));
        // An instance may be missing or outnumber the texts, and both are skipped to keep the list
        // access in range.
        if (!label || i >= horizontalTexts.size())
            continue;
        d->applyLabelStyle(label, horizontalColor);
        label->setProperty("labelText", horizontalTexts.at(i));
        label->setProperty("labelWidth", width);
        label->setProperty("labelHeight", height);
        label->setScale(QVector3D(k * width / height, k, 0.00001f));
        if (valueAxis) {
            label->setPosition(QVector3D(extent * (2.0f * valueAxis->gridPositionAt(i) - 1.0f),
                                         -(s.y() + m.y()) - 2.0f * k * width, 0.0f));
            label->setEulerRotation(QVector3D(0.0f, 0.0f, -45.0f));
        } else {
            // The graph works each category position out from the previous one, so the raw result
            // is kept before y, x and z are changed for the flat view. Passing the changed
            // position on would shift the labels that follow.
            QVector3D position = calculateCategoryLabelPosition(horizontal, categoryPosition, i);
            categoryPosition = position;
            position.setY(-(s.y() + m.y() + k * width));
            // In a column slice the categories lie along Z, so a label at z 1.5 has to appear at x
            // 1.5. This must happen before z is overwritten with 1.
            if (mode.testFlag(SelectionFlag::Column))
                position.setX(position.z());
            position.setZ(1.0f);
            label->setPosition(position);
            label->setEulerRotation(QVector3D(0.0f, 0.0f, -60.0f));
        }
    }
    const float verticalWidth = widest(verticalTexts);
    auto *yValueAxis = qobject_cast<QValue3DAxis *>(yAxis);
    for (int i = 0; i < slice.verticalLabels->count(); ++i) {
        auto *label = qobject_cast<QQuick3DNode *>(slice.verticalLabels->objectAt(i));
        if (!label || i >= verticalTexts.size())
            continue;
        d->applyLabelStyle(label, verticalColor);
        label->setProperty("labelText", verticalTexts.at(i));
        label->setProperty("labelWidth", verticalWidth);
        label->setProperty("labelHeight", height);
        label->setScale(QVector3D(k * verticalWidth / height, k, 0.00001f));
        const float p = yValueAxis ? yValueAxis->labelPositionAt(i) : 0.0f;
        // The label position from 0 to 1 is spread over the box height, so 0.5 sits at y 0. The x
        // offset grows with the label width to keep long texts off the box.
        label->setPosition(QVector3D(side + 1.5f * k * verticalWidth, s.y() * (2.0f * p - 1.0f),
                                     0.0f));
    }

    // The titles; an empty title hides its label.
    const auto placeTitle = [&](QQuick3DNode *title, const QString &text, QColor color) {
        // Returns true only when there is a title with text, so the callers set a position for a
        // title that shows and skip the rest.
        if (!title)
            return false;
        title->setVisible(!text.isEmpty());
        if (text.isEmpty())
            return false;
        const float titleWidth = float(metrics.horizontalAdvance(text)) + 12.0f;
        d->applyLabelStyle(title, color);
        title->setProperty("labelText", text);
        title->setProperty("labelWidth", titleWidth);
        title->setProperty("labelHeight", height);
        title->setScale(QVector3D(k * titleWidth / height, k, 0.00001f));
        return true;
    };
    if (placeTitle(slice.verticalTitle, yAxis->title(), verticalColor)) {
        // The title stands two label heights left of the box: with side 2 and k * height 0.1 its x
        // is -(0.1 + 2.1) = -2.2. It is turned by 90 degrees to read upwards.
        const float c = side + k * height;
        slice.verticalTitle->setPosition(QVector3D(-(k * height + c), 0.0f, 0.0f));
        slice.verticalTitle->setEulerRotation(QVector3D(0.0f, 0.0f, 90.0f));
    }
    if (placeTitle(slice.horizontalTitle, horizontal->title(), horizontalColor))
        slice.horizontalTitle->setPosition(
                QVector3D(0.0f, -(6.0f * k * height + 1.5f * (s.y() + m.y())), 0.0f));
    // Only the look is renewed here; the text and scale of the item label come from elsewhere, the
    // scale from updateSliceItemLabel.
    if (slice.itemLabel)
        d->applyLabelStyle(slice.itemLabel, d->theme->labelTextColor());
}
