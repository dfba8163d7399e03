// The scene parts of a scatter graph: where items lie in the box, the
// models or instance tables that draw them, their meshes and materials.

#include "qquickgraphsscatter.h"
#include "qquickgraphsscatter_p.h"
#include "qscatter3dseries_p.h"

#include <qgraphstheme.h>
#include <qquickgraphstexturedata_p.h>
#include <qvalue3daxisformatter.h>
#include <qvalue3daxisformatter_p.h>

#include <QtCore/qdebug.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuick3D/private/qquick3dcustommaterial_p.h>
#include <QtQuick3D/private/qquick3ddirectionallight_p.h>
#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3dnode_p.h>
#include <QtQuick3D/private/qquick3dorthographiccamera_p.h>
#include <QtQuick3D/private/qquick3dperspectivecamera_p.h>
#include <QtQuick3D/private/qquick3dshaderutils_p.h>
#include <QtQuick3D/private/qquick3dtexture_p.h>

#include <cmath>
#include <limits>
#include <typeinfo>

using Change = QQuickGraphsItemChange;
using Mesh = QAbstract3DSeries::Mesh;
using GraphsScene::adopt;

namespace {

// The object name stamped on a material records its kind. ensureMaterial compares it with the name
// of the kind it is asked for, so the two strings must differ, or a slot would keep a material of
// the wrong kind.
const QString ItemMaterialName = QStringLiteral("ScatterMaterial");
const QString InstancingMaterialName = QStringLiteral("ScatterMaterialInstancing");

// The result goes to the materials as their colorStyle property, and setMaterialColor takes 0 to
// mean a plain colour and any other number a gradient texture. The return after the switch covers
// a value outside the enum.
int colorStyleIndex(QGraphsTheme::ColorStyle style)
{
    switch (style) {
    case QGraphsTheme::ColorStyle::Uniform:
        return 0;
    case QGraphsTheme::ColorStyle::ObjectGradient:
        return 1;
    case QGraphsTheme::ColorStyle::RangeGradient:
        return 2;
    }
    return 0;
}

} // namespace

// Layout

ScatterAxisMapping ScatterAxisMapping::of(QAbstract3DAxis *axis)
{
    // A null axis, or one that is not a value axis, keeps the defaults: the range 0 to 1 with
    // normalizer 1, so that a value is its own position.
    ScatterAxisMapping mapping;
    auto *valueAxis = qobject_cast<QValue3DAxis *>(axis);
    if (!valueAxis)
        return mapping;
    // Has to stay ahead of the reads below, which take the formatter's private numbers as they
    // stand.
    valueAxis->recalculate();
    mapping.min = valueAxis->min();
    mapping.max = valueAxis->max();
    mapping.reversed = valueAxis->reversed();
    QValue3DAxisFormatter *formatter = valueAxis->formatter();
    // typeid matches the exact class only. A subclass may place values in its own way, so it fails
    // the test and is asked through positionAt for each item; a qobject_cast would let it pass as
    // linear.
    if (typeid(*formatter) == typeid(QValue3DAxisFormatter)) {
        const QValue3DAxisFormatterPrivate *f = QValue3DAxisFormatterPrivate::get(formatter);
        mapping.formatterMin = f->min;
        mapping.normalizer = f->rangeNormalizer;
    } else {
        // The pointer is borrowed, not owned. updateGraph reads the mappings of all three axes
        // again on each run.
        mapping.formatter = formatter;
    }
    return mapping;
}

float ScatterAxisMapping::position(float value) const
{
    // With formatterMin 10 and normalizer 40, the value 20 gives (20 - 10) / 40 = 0.25, or 0.75 on
    // a reversed axis. A normalizer of zero gives 0 instead of a division by zero. Nothing is
    // clamped, so callers check ScatterLayout::contains first to stay within 0 to 1.
    float p;
    if (formatter)
        p = formatter->positionAt(value);
    else
        p = normalizer != 0.0f ? (value - formatterMin) / normalizer : 0.0f;
    return reversed ? 1.0f - p : p;
}

QVector3D ScatterLayout::scenePosition(const QVector3D &value) const
{
    const float px = axes[0].position(value.x());
    const float py = axes[1].position(value.y());
    const float pz = axes[2].position(value.z());
    // Maps 0..1 to -scale.y..scale.y. The return for the non-polar box does the same for x but
    // runs z the other way, so the z axis starts at +scale.z. With a scale of 2 for both, a
    // position of 0.25 gives x = -1 and z = 1.
    const float y = py * 2.0f * scale.y() - scale.y();
    if (polar) {
        // In polar mode the x axis is the angle, one full turn over its range, and the z axis is
        // the distance from the centre. With polarRadius 2, px 0.25 and pz 0.5 the item lies at x
        // = 1, z = 0. Both ends of the x axis fall on the same direction, towards -z.
        const float angle = px * 2.0f * float(M_PI);
        return QVector3D(polarRadius * std::sin(angle) * pz, y,
                         -(std::cos(angle) * pz * polarRadius));
    }
    return QVector3D(px * 2.0f * scale.x() - scale.x(), y, pz * (-2.0f * scale.z()) + scale.z());
}

float ScatterLayout::pointScaleSize(qsizetype itemCount)
{
    // Keeps the division below from a count of zero. The upper bound holds up to 400 items (2 / 20
    // = 0.1), 10000 items give 0.02, and from 40000 on the size stays at 0.01.
    if (itemCount <= 0)
        return 0.1f;
    return qMax(qMin(2.0f / float(std::sqrt(double(itemCount))), 0.1f), 0.01f);
}

void QQuickGraphsScatter::calculateSceneScalingFactors()
{
    Q_D(QQuickGraphsScatter);
    // A negative margin asks for an automatic one: a third of the largest item size when that is
    // above 0.1, otherwise 0.1.
    float margin = float(d->margin);
    if (margin < 0.0f)
        margin = d->maxItemSize > 0.1f ? d->maxItemSize / 3.0f : 0.1f;
    const float horizontalRatio = d->polar ? 1.0f : float(d->horizontalAspectRatio);
    float xRange = horizontalRatio;
    float zRange = 1.0f;
    // A ratio of about zero means that the box takes its proportions from the axis ranges, where a
    // missing axis counts as 1. Polar graphs never come here, as their ratio is set to 1 above.
    if (qAbs(horizontalRatio) <= 0.00001f) {
        const QAbstract3DAxis *x = d->axes[0];
        const QAbstract3DAxis *z = d->axes[2];
        xRange = x ? x->max() - x->min() : 1.0f;
        zRange = z ? z->max() - z->min() : 1.0f;
    }
    float yScale = 1.0f;
    float horizontalBase = float(d->aspectRatio);
    // The horizontal base is capped at 2, and beyond that the box gets flatter instead of wider.
    // An aspect ratio of 4 gives a base of 2 and a yScale of 0.5, which is still 4 to 1; a ratio
    // of 1.5 keeps yScale at 1.
    if (d->aspectRatio > 2.0) {
        yScale = 2.0f / float(d->aspectRatio);
        horizontalBase = 2.0f;
    }
    if (d->polar)
        d->polarRadius = horizontalBase;
    // The longer side takes the whole base and the other its share: ranges of 10 and 5 with a base
    // of 2 give xScale 2 and zScale 1. Two empty ranges would divide by zero, so both sides then
    // take the base.
    const float biggest = qMax(xRange, zRange);
    const float xScale = biggest != 0.0f ? xRange * horizontalBase / biggest : horizontalBase;
    const float zScale = biggest != 0.0f ? zRange * horizontalBase / biggest : horizontalBase;

    d->scaleWithBackground = QVector3D(xScale, yScale, zScale);
    d->backgroundScaleMargin = QVector3D(margin, margin, margin);
    // These are full extents, while scaleWithBackground holds half extents. The z sign matches
    // scenePosition, where the z axis runs towards -z.
    d->scale = QVector3D(2.0f * xScale, 2.0f * yScale, -2.0f * zScale);
    d->layout.scale = d->scaleWithBackground;
    d->layout.polarRadius = d->polarRadius;
    d->layout.polar = d->polar;
    // Scene positions depend on the box, so the next updateGraph has to place every visible series
    // again.
    d->allPositionsDirty = true;
}

// Meshes

QUrl QQuickGraphsScatterPrivate::meshFileName(const QScatter3DSeries *series) const
{
    QString name;
    const Mesh mesh = series->mesh();
    switch (mesh) {
    case Mesh::UserDefined:
        return QUrl(series->userDefinedMesh());
    case Mesh::Bar:
    case Mesh::Cube:
        name = QStringLiteral("barMesh");
        break;
    case Mesh::Pyramid:
        name = QStringLiteral("pyramidMesh");
        break;
    case Mesh::Cone:
        name = QStringLiteral("coneMesh");
        break;
    case Mesh::Cylinder:
        name = QStringLiteral("cylinderMesh");
        break;
    case Mesh::BevelBar:
    case Mesh::BevelCube:
        name = QStringLiteral("bevelBarMesh");
        break;
    case Mesh::Sphere:
        name = QStringLiteral("sphereMesh");
        break;
    case Mesh::Minimal:
        name = QStringLiteral("minimalMesh");
        break;
    case Mesh::Arrow:
        name = QStringLiteral("arrowMesh");
        break;
    case Mesh::Point:
        // This choice depends on the graph and not on the series alone, so a point series can need
        // another mesh although nothing in the series changed.
        name = shadowQuality != QGraphs3D::ShadowQuality::None ? QStringLiteral("octagonMesh")
                                                               : QStringLiteral("planeMesh");
        break;
    }
    // The suffixes are appended in a fixed order: a smooth cone becomes coneMeshSmoothFull, a
    // smooth sphere sphereMeshSmooth. A user-defined mesh has returned above and gets neither.
    if (series->isMeshSmooth() && mesh != Mesh::Point)
        name += QStringLiteral("Smooth");
    if (mesh != Mesh::Sphere && mesh != Mesh::Minimal && mesh != Mesh::Arrow && mesh != Mesh::Point)
        name += QStringLiteral("Full");
    return QUrl(QStringLiteral("qrc:/defaultMeshes/") + name);
}

float QQuickGraphsScatterPrivate::largestItemPixels(float scale) const
{
    Q_Q(const QQuickGraphsScatter);
    const QQuick3DCamera *active = q->camera();
    // Infinity is the answer wherever no size can be worked out. It fails the comparison in
    // drawnMesh, so the series then keeps its full mesh.
    if (!active || q->height() <= 0.0)
        return std::numeric_limits<float>::infinity();
    float pixelsPerUnit = 0.0f;
    if (auto *perspective = qobject_cast<const QQuick3DPerspectiveCamera *>(active)) {
        // The nearest an item can be: the box's corner towards the camera.
        const QVector3D extent = polar
                ? QVector3D(polarRadius, scaleWithBackground.y(), polarRadius)
                : scaleWithBackground;
        // Subtracts the half diagonal of the box, margin included, from the camera's distance to
        // the scene origin, which takes the box to be centred there. This holds for any direction
        // of view, so the estimate errs towards larger items and towards the full mesh.
        const float nearest =
                active->scenePosition().length() - (extent + backgroundScaleMargin).length();
        if (nearest <= perspective->clipNear())
            return std::numeric_limits<float>::infinity();
        float fieldOfView = qDegreesToRadians(perspective->fieldOfView());
        // The formula below uses the viewport height and so needs the vertical angle; a horizontal
        // one is converted through the ratio of height to width.
        if (perspective->fieldOfViewOrientation() == QQuick3DPerspectiveCamera::Horizontal)
            fieldOfView = 2.0f * std::atan(std::tan(fieldOfView / 2.0f) * q->height() / q->width());
        // At the distance nearest, the view is 2 * tan(angle / 2) * nearest units high. A height
        // of 800, an angle of 90 degrees and a distance of 4 give 100 pixels per unit, so an item
        // scale of 0.04 comes to 2 * 0.04 * 100 = 8 pixels, just within LowSphereMaxPixels.
        pixelsPerUnit = float(q->height()) / (2.0f * std::tan(fieldOfView / 2.0f) * nearest);
    } else if (auto *ortho = qobject_cast<const QQuick3DOrthographicCamera *>(active)) {
        // In an orthographic view the distance does not change the size, so the magnification
        // alone decides.
        pixelsPerUnit = ortho->verticalMagnification();
    } else {
        return std::numeric_limits<float>::infinity();
    }
    // The meshes span -1..1.
    return 2.0f * scale * pixelsPerUnit;
}

QUrl QQuickGraphsScatterPrivate::drawnMesh(const ScatterModel &model) const
{
    // Decided once for the whole series, since its items share one scale. The comparison includes
    // the limit itself.
    if (model.series->mesh() == Mesh::Sphere
        && largestItemPixels(itemScale(model.series)) <= LowSphereMaxPixels) {
        return QUrl(QStringLiteral("qrc:/defaultMeshes/lowSphereMesh"));
    }
    return model.mesh;
}

void QQuickGraphsScatterPrivate::updateDrawnMesh(ScatterModel &model)
{
    const QUrl drawn = drawnMesh(model);
    // The instanced model is checked against its own source, because it is created with the full
    // mesh whatever itemsMesh says.
    if (model.instancingRootItem && model.instancingRootItem->source() != drawn)
        model.instancingRootItem->setSource(drawn);
    // itemsMesh remembers what the item models draw, so they are walked only when the mesh really
    // changes.
    if (drawn == model.itemsMesh)
        return;
    model.itemsMesh = drawn;
    for (QQuick3DModel *item : std::as_const(model.dataItems))
        item->setSource(drawn);
}

QQuick3DModel *QQuickGraphsScatterPrivate::createDataItem(ScatterModel &model, bool pickable,
                                                          const QUrl &mesh)
{
    auto *item = adopt(new QQuick3DModel, model.root);
    item->setSource(mesh);
    item->setPickable(pickable);
    return item;
}

void QQuickGraphsScatterPrivate::removeDataItems(ScatterModel &model)
{
    // itemMaterial and selectedMaterial stay for models made later. selectedModel points into the
    // list just deleted and must be cleared with it, or updateItemVisuals would reach a deleted
    // model.
    qDeleteAll(model.dataItems);
    model.dataItems.clear();
    model.itemsMesh.clear();
    model.selectedModel = nullptr;
}

void QQuickGraphsScatterPrivate::removeInstancing(ScatterModel &model)
{
    // The models go before the table and the materials they refer to. The null pointers make
    // ensureParts and ensureMaterial build new parts, and hiddenHolder is reset because it indexes
    // the deleted table. The gradient textures stay, as both ways of drawing use them.
    delete model.instancingRootItem;
    delete model.selectionIndicator;
    delete model.instancing;
    delete model.instancingMaterial;
    delete model.indicatorMaterial;
    model.instancingRootItem = nullptr;
    model.selectionIndicator = nullptr;
    model.instancing = nullptr;
    model.instancingMaterial = nullptr;
    model.indicatorMaterial = nullptr;
    model.hiddenHolder = -1;
}

void QQuickGraphsScatterPrivate::ensureParts(ScatterModel &model)
{
    Q_Q(QQuickGraphsScatter);
    if (!model.root)
        model.root = adopt(new QQuick3DNode, q->rootNode());
    const QUrl mesh = meshFileName(model.series);
    // An empty model.mesh, as on the first run or after updateShadowQuality cleared it, also
    // counts as a change. updateGraph compares the mesh from before this call with the one after
    // it to learn that the new models still need placing.
    if (mesh != model.mesh) {
        removeDataItems(model);
        removeInstancing(model);
        model.mesh = mesh;
    }
    const qsizetype count = model.series->dataArray().size();
    if (isInstanced()) {
        if (!model.instancing)
            model.instancing = adopt(new ScatterInstancing, model.root);
        if (!model.instancingRootItem) {
            model.instancingRootItem = createDataItem(model, false, model.mesh);
            model.instancingRootItem->setInstancing(model.instancing);
        }
        // Comes after the creation above, which uses the full mesh, so that a series of small
        // spheres gets its simpler mesh in the same run.
        updateDrawnMesh(model);
        if (!model.selectionIndicator) {
            model.selectionIndicator = createDataItem(model, false, model.mesh);
            model.selectionIndicator->setVisible(false);
        }
        return;
    }
    const bool pickable = selectionMode != QGraphs3D::SelectionFlag::None;
    // Sets itemsMesh, which the loop below gives to new items; after removeDataItems it is empty
    // until this call.
    updateDrawnMesh(model);
    model.dataItems.reserve(count);
    while (model.dataItems.size() < count)
        model.dataItems.append(createDataItem(model, pickable, model.itemsMesh));
    // Growing and shrinking happen at the end of the list, so the remaining models keep their
    // index, which is also the index of their data item. Going from 5 items to 3 removes models 4
    // and 3.
    while (model.dataItems.size() > count) {
        QQuick3DModel *surplus = model.dataItems.takeLast();
        // Without this, the next updateItemVisuals would hand a material to a deleted model.
        if (surplus == model.selectedModel)
            model.selectedModel = nullptr;
        delete surplus;
    }
}

QQuaternion QQuickGraphsScatterPrivate::cameraRotation() const
{
    // The arguments are pitch, yaw and roll in degrees, so the camera's y rotation becomes the
    // pitch and its x rotation the yaw, both with the sign turned.
    return QQuaternion::fromEulerAngles(-camera.yRotation, -camera.xRotation, 0.0f);
}

bool QQuickGraphsScatterPrivate::hasPointMesh() const
{
    for (const ScatterModel *model : scatterModels) {
        if (model->series->mesh() == Mesh::Point && model->series->isVisible())
            return true;
    }
    return false;
}

QQuaternion QQuickGraphsScatterPrivate::itemRotation(const ScatterModel &model,
                                                     const QQuaternion &rotation) const
{
    // Points face the viewer.
    if (model.series->mesh() == Mesh::Point)
        return pointRotation;
    // The mesh rotation applies first and the item's own rotation on top; swapping the factors
    // would change the result. updateItemPositions uses the same product for instances, and the
    // two must agree for both ways of drawing to look alike.
    return (rotation * model.series->meshRotation()).normalized();
}

float QQuickGraphsScatterPrivate::itemScale(const QScatter3DSeries *series) const
{
    const float size = series->itemSize();
    // A size of 0.3 gives a scale of 0.1. Zero or less selects the automatic scale, which
    // updatePointScaleSize must have set beforehand.
    return size > 0.0f ? size / 3.0f : pointScale;
}

void QQuickGraphsScatterPrivate::updatePointScaleSize()
{
    // All visible series are counted together, so adding items to one, or hiding it, can change
    // the automatic scale of the others.
    qsizetype total = 0;
    for (const ScatterModel *model : std::as_const(scatterModels)) {
        if (model->series->isVisible())
            total += model->series->dataArray().size();
    }
    pointScale = ScatterLayout::pointScaleSize(total);
}

void QQuickGraphsScatterPrivate::updateItemPositions(ScatterModel &model)
{
    const QScatterDataArray &array = model.series->dataArray();
    const qsizetype count = array.size();
    const float s = itemScale(model.series);
    const QVector3D scale(s, s, s);
    // updateGraph compares this with the current itemScale to find series whose items have the
    // wrong size.
    model.appliedScale = s;
    ++model.positionPasses;

    if (!isInstanced()) {
        if (count != model.dataItems.size()) {
            qWarning() << "updateScatterGraphItemPositions"
                       << "Item count differs from itemList count";
        }
        // After a mismatch, only the items that have both data and a model are placed, which keeps
        // both lookups in range.
        const qsizetype shown = qMin(count, model.dataItems.size());
        for (qsizetype i = 0; i < shown; ++i) {
            QQuick3DModel *item = model.dataItems.at(i);
            const QScatterDataItem &data = array.at(i);
            // A NaN coordinate also fails this test, since comparisons with NaN are false, and the
            // item is hidden.
            if (!layout.contains(data.position())) {
                item->setVisible(false);
                continue;
            }
            item->setVisible(true);
            item->setPosition(layout.scenePosition(data.position()));
            item->setRotation(itemRotation(model, data.rotation()));
            item->setScale(scale);
        }
        return;
    }

    ScatterInstancing *instancing = model.instancing;
    QList<DataItemHolder> &holders = instancing->holders();
    // The resize must come before data() is taken below, as it may move the storage.
    holders.resize(count);
    const bool range = model.series->colorStyle() == QGraphsTheme::ColorStyle::RangeGradient;
    QList<float> &custom = instancing->customValues();
    // The list either runs parallel to the holders or is empty. updateItemVisuals relies on this
    // to notice a change to a range gradient.
    custom.resize(range ? count : 0);
    DataItemHolder *holder = holders.data();
    const QScatterDataItem *data = array.constData();
    // The rotation is the same for every item of a camera-facing series,
    // and for every item without a rotation of its own.
    const bool facing = model.series->mesh() == Mesh::Point;
    const QQuaternion meshRotation = facing ? pointRotation : model.series->meshRotation();
    for (qsizetype i = 0; i < count; ++i, ++holder, ++data) {
        const QVector3D position = data->position();
        // An item outside the ranges keeps its slot, so that holder and data indices stay equal.
        // Its null scale sets it apart from an instance hidden only under the indicator, and
        // updateItemVisuals reads it that way.
        if (!layout.contains(position)) {
            *holder = DataItemHolder{ QVector3D(), QQuaternion(), QVector3D(), true };
            if (range)
                custom[i] = 0.0f;
            continue;
        }
        holder->position = layout.scenePosition(position);
        const QQuaternion rotation = data->rotation();
        holder->rotation = facing || rotation.isIdentity()
                ? meshRotation
                : (rotation * meshRotation).normalized();
        holder->scale = scale;
        holder->hide = false;
        if (range)
            custom[i] = layout.gradientPosition(holder->position.y());
    }
    // Every hide flag was just rewritten, so no instance is hidden for the indicator now.
    // updateItemVisuals has to follow to hide the selected one again, and updateGraph calls it
    // after each placing.
    model.hiddenHolder = -1;
    instancing->markDataDirty();
}

// Materials

QQuick3DCustomMaterial *QQuickGraphsScatterPrivate::ensureMaterial(QQuick3DCustomMaterial *&slot,
                                                                   MaterialKind kind,
                                                                   QQuick3DObject *owner,
                                                                   int colorStyle, bool usePoint)
{
    // slot is a reference to a pointer in the ScatterModel, so a material made here is stored
    // there. On failure the slot stays null and null is returned, which setMaterialColor and
    // useMaterial accept.
    const QString &name = kind == MaterialKind::Instancing ? InstancingMaterialName
                                                            : ItemMaterialName;
    if (!slot || slot->objectName() != name) {
        // A material of the other kind is replaced, and goes.
        delete slot;
        slot = nullptr;
        QQmlComponent *component =
                kind == MaterialKind::Instancing ? instancingMaterialComponent : itemMaterialComponent;
        if (!component)
            return nullptr;
        slot = qobject_cast<QQuick3DCustomMaterial *>(component->create());
        if (!slot)
            return nullptr;
        slot->setObjectName(name);
        adopt(slot, owner);
    }
    // Set on each call and not just at creation, because a material that is kept may still carry
    // the previous style.
    slot->setProperty("colorStyle", colorStyle);
    slot->setProperty("usePoint", usePoint);
    // The factor must match the one in updateLightStrength; a lightStrength of 5 gives 0.25 in
    // both.
    slot->setProperty("specularBrightness", lightStrength * 0.05f);
    return slot;
}

void QQuickGraphsScatterPrivate::useMaterial(QQuick3DModel *model, QQuick3DCustomMaterial *material)
{
    QQmlListProperty<QQuick3DMaterial> materials = model->materials();
    // Leaves the list alone when the model already has just this material, so that an update does
    // not clear and refill it for each item. A null material leaves the model with none.
    if (materials.count(&materials) == 1 && materials.at(&materials, 0) == material)
        return;
    materials.clear(&materials);
    if (material)
        materials.append(&materials, material);
}

namespace {

void setGradientTexture(QQuick3DCustomMaterial *material, QQuick3DTexture *texture)
{
    if (!material)
        return;
    // A material without a custex property, or with something other than a texture input in it,
    // yields null here and is left as it is.
    auto *input = qobject_cast<QQuick3DShaderUtilsTextureInput *>(
            material->property("custex").value<QObject *>());
    if (input && input->texture() != texture)
        input->setTexture(texture);
}

} // namespace

void QQuickGraphsScatterPrivate::setMaterialColor(QQuick3DCustomMaterial *material,
                                                  QQuick3DTexture *texture, const QColor &color,
                                                  bool transparency)
{
    if (!material)
        return;
    material->setProperty("transparency", transparency);
    // Reads back the style that ensureMaterial stored, so ensureMaterial has to run first.
    if (material->property("colorStyle").toInt() != 0) {
        setGradientTexture(material, texture);
    } else {
        // A uniform colour reads no texture, and holds none that may go.
        setGradientTexture(material, nullptr);
        material->setProperty("uColor", color);
    }
}

void QQuickGraphsScatterPrivate::updateGradientTextures(ScatterModel &model, bool useGradient)
{
    const auto ensureTexture = [&model](QQuick3DTexture *&texture,
                                        QQuickGraphsTextureData *&data) {
        if (texture)
            return;
        texture = adopt(new QQuick3DTexture, model.root);
        texture->setRotationUV(-90.0f);
        // Clamping keeps texture filtering from mixing the colour of one end of the gradient into
        // the other.
        texture->setHorizontalTiling(QQuick3DTexture::ClampToEdge);
        texture->setVerticalTiling(QQuick3DTexture::ClampToEdge);
        // The data is handed to the texture, which is why the removal below deletes the textures
        // and only clears the data pointers.
        data = adopt(new QQuickGraphsTextureData, texture);
        texture->setTextureData(data);
    };
    if (!useGradient) {
        // No material may point at a texture that goes: the scene would
        // read it after it is deleted.
        for (QQuick3DCustomMaterial *material : { model.itemMaterial, model.selectedMaterial,
                                                  model.instancingMaterial,
                                                  model.indicatorMaterial })
            setGradientTexture(material, nullptr);
        delete model.seriesTexture;
        delete model.highlightTexture;
        model.seriesTexture = model.highlightTexture = nullptr;
        model.seriesTextureData = model.highlightTextureData = nullptr;
        return;
    }
    ensureTexture(model.seriesTexture, model.seriesTextureData);
    ensureTexture(model.highlightTexture, model.highlightTextureData);
    // Both textures are refilled in place on each call, so a changed gradient shows while the
    // materials keep pointing at the same texture objects.
    model.seriesTextureData->createGradient(model.series->baseGradient());
    model.highlightTextureData->createGradient(model.series->singleHighlightGradient());
}

void QQuickGraphsScatterPrivate::updateItemVisuals(ScatterModel &model)
{
    QScatter3DSeries *series = model.series;
    const QGraphsTheme::ColorStyle style = series->colorStyle();
    const bool useGradient = style != QGraphsTheme::ColorStyle::Uniform;
    const bool rangeGradient = style == QGraphsTheme::ColorStyle::RangeGradient;
    const bool usePoint = series->mesh() == Mesh::Point;
    const int styleIndex = colorStyleIndex(style);
    // Runs first because it decides whether seriesTextureData exists and what its transparency is,
    // both read just below.
    updateGradientTextures(model, useGradient);
    const bool textureTransparent =
            model.seriesTextureData && model.seriesTextureData->hasTransparency();
    const bool transparency = textureTransparent || series->baseColor().alphaF() < 1.0;
    const bool selectedHere = selectedSeries == series && selectedItem >= 0
            && selectedItem < series->dataArray().size();

    if (!isInstanced()) {
        if (series->dataArray().size() != model.dataItems.size()) {
            qWarning() << "updateScatterGraphItemVisuals"
                       << "Item count differs from itemList count";
        }
        QQuick3DCustomMaterial *material = ensureMaterial(
                model.itemMaterial, MaterialKind::Item, model.root, styleIndex, usePoint);
        setMaterialColor(material, model.seriesTexture, series->baseColor(), transparency);
        QQuick3DModel *selected = selectedHere && selectedItem < model.dataItems.size()
                ? model.dataItems.at(selectedItem)
                : nullptr;
        if (model.selectedModel && model.selectedModel != selected)
            useMaterial(model.selectedModel, material);
        for (QQuick3DModel *item : std::as_const(model.dataItems)) {
            // The selected item is skipped so that it does not switch to the common material and
            // back on each update.
            if (item != selected)
                useMaterial(item, material);
        }
        model.selectedModel = selected;
        if (selected) {
            QQuick3DCustomMaterial *highlight = ensureMaterial(
                    model.selectedMaterial, MaterialKind::Item, model.root, styleIndex, usePoint);
            // The highlight is set up without transparency, whatever the alpha of the series
            // colour.
            setMaterialColor(highlight, model.highlightTexture, series->singleHighlightColor(),
                             false);
            useMaterial(selected, highlight);
            showItemLabel(selected->position());
        }
        return;
    }

    ScatterInstancing *instancing = model.instancing;
    instancing->setRangeGradient(rangeGradient);
    // For other styles updateItemPositions leaves the custom values empty, so differing sizes mean
    // they are still to be filled. The heights stored in the holders are enough for that, and no
    // item has to be placed again.
    if (rangeGradient && instancing->customData().size() != instancing->dataArray().size()) {
        // The style changed to a range gradient after the items were placed.
        QList<float> &custom = instancing->customValues();
        const QList<DataItemHolder> &holders = instancing->dataArray();
        custom.resize(holders.size());
        for (qsizetype i = 0; i < holders.size(); ++i)
            custom[i] = holders.at(i).hide ? 0.0f : layout.gradientPosition(holders.at(i).position.y());
        instancing->markDataDirty();
    }
    // With a range gradient the base colour's alpha does not count, only the transparency of the
    // gradient texture. The other styles take either as a reason.
    const bool tableTransparency = rangeGradient ? textureTransparent : transparency;
    instancing->setTransparency(tableTransparency);
    QQuick3DCustomMaterial *material = ensureMaterial(model.instancingMaterial,
                                                      MaterialKind::Instancing, model.root,
                                                      styleIndex, usePoint);
    setMaterialColor(material, model.seriesTexture, series->baseColor(), tableTransparency);
    useMaterial(model.instancingRootItem, material);

    // The selected item is drawn by the indicator over its hidden instance.
    QList<DataItemHolder> &holders = instancing->holders();
    if (model.hiddenHolder >= 0 && model.hiddenHolder < holders.size()
        && model.hiddenHolder != selectedItem) {
        DataItemHolder &previous = holders[model.hiddenHolder];
        // A null scale marks an item outside the axis ranges, which must stay hidden; otherwise
        // the instance is shown again.
        previous.hide = previous.scale.isNull();
        instancing->markDataDirty();
    }
    model.hiddenHolder = -1;
    QQuick3DModel *indicator = model.selectionIndicator;
    if (!selectedHere || selectedItem >= holders.size() || holders.at(selectedItem).scale.isNull()) {
        indicator->setVisible(false);
        return;
    }
    QQuick3DCustomMaterial *highlight = ensureMaterial(
            model.indicatorMaterial, MaterialKind::Item, model.root, styleIndex, usePoint);
    setMaterialColor(highlight, model.highlightTexture, series->singleHighlightColor(), false);
    // The indicator is a single model with an Item material, so its place in the gradient is
    // passed as a property, while instances have theirs in the table.
    if (rangeGradient && selectedItem < instancing->customData().size()) {
        cachedGradientPosition = instancing->customData().at(selectedItem);
        if (highlight)
            highlight->setProperty("gradientPos", cachedGradientPosition);
    }
    useMaterial(indicator, highlight);
    const DataItemHolder &holder = holders.at(selectedItem);
    indicator->setCastsShadows(!usePoint);
    indicator->setPosition(holder.position);
    indicator->setRotation(holder.rotation);
    indicator->setScale(holder.scale);
    indicator->setVisible(true);
    instancing->hideDataItem(selectedItem);
    // Remembered so that a later run can show this instance again when the selection moves to
    // another index.
    model.hiddenHolder = selectedItem;
    instancing->markDataDirty();
    showItemLabel(holder.position);
}

// The update

void QQuickGraphsScatter::updateGraph()
{
    Q_D(QQuickGraphsScatter);
    using Work = QQuickGraphsItemChange;
    const bool data = d->updatingGraph.testFlag(Work::Data);
    bool visuals = d->updatingGraph.testFlag(Work::SeriesVisuals);
    // Must come before the series are checked, because itemScale uses pointScale for those without
    // a size of their own.
    d->updatePointScaleSize();

    // The flag is read and cleared in one step. isInstanced already reflects the new hint, so the
    // parts removed are those of the way no longer used.
    if (std::exchange(d->optimizationChanged, false)) {
        for (ScatterModel *model : std::as_const(d->scatterModels)) {
            if (d->isInstanced())
                d->removeDataItems(*model);
            else
                d->removeInstancing(*model);
        }
        d->allPositionsDirty = true;
        visuals = true;
    }
    // Data changed for reasons other than the edits of a series, the box
    // or the camera: every item is placed anew.
    const QList<QAbstract3DSeries *> changed = changedSeriesList();
    // A turn of the camera does not force a full placing: it affects only series with the Point
    // mesh, which the test in the loop picks up by itself.
    if (data && !d->allPositionsDirty && !d->cameraTurned)
        d->allPositionsDirty = changed.isEmpty();
    for (int i = 0; i < 3; ++i)
        d->layout.axes[i] = ScatterAxisMapping::of(d->axes[i]);

    bool labelPlaced = false;
    for (ScatterModel *model : std::as_const(d->scatterModels)) {
        QScatter3DSeries *series = model->series;
        // A copy, because ensureParts overwrites model->mesh; a difference afterwards means that
        // the models are new and not yet placed.
        const QUrl mesh = model->mesh;
        d->ensureParts(*model);
        model->root->setVisible(series->isVisible());
        if (!series->isVisible())
            continue;
        const qsizetype count = series->dataArray().size();
        // The scale test catches indirect changes: if one series grows the visible total from 400
        // to 1600 items, the automatic scale falls from 0.1 to 0.05, and every visible series
        // using it is placed again. The last test catches a table that is new or of another
        // length.
        const bool place = d->allPositionsDirty || changed.contains(series) || model->mesh != mesh
                || model->appliedScale != d->itemScale(series)
                || (d->cameraTurned && series->mesh() == QAbstract3DSeries::Mesh::Point)
                || (model->instancing && model->instancing->dataArray().size() != count);
        if (place)
            d->updateItemPositions(*model);
        // Placing always leads to new visuals, because it resets the hide flags and moves the item
        // that the indicator and the label follow.
        if (visuals || place || (model->instancing && model->instancing->isDirty()))
            d->updateItemVisuals(*model);
        if (d->selectedSeries == series && d->selectedItem >= 0 && d->selectedItem < count)
            labelPlaced = true;
    }
    // Cleared only after the loop, since each series has to see the same flags.
    d->allPositionsDirty = false;
    d->cameraTurned = false;
    // Also reached when the selected series is invisible, because the loop skips it before
    // labelPlaced can be set.
    if (!labelPlaced)
        d->hideItemLabel();
}

void QQuickGraphsScatter::updateShadowQuality(QGraphs3D::ShadowQuality quality)
{
    Q_D(QQuickGraphsScatter);
    // Sampled on both sides of the base class call, which may switch the light's shadows; only a
    // real change makes the point models be built again.
    const bool castBefore = d->light && d->light->castsShadow();
    QQuickGraphsItem::updateShadowQuality(quality);
    markSeriesVisualsDirty();
    const bool castAfter = d->light && d->light->castsShadow();
    if (castBefore != castAfter) {
        // The flat point mesh depends on whether shadows are cast.
        for (ScatterModel *model : std::as_const(d->scatterModels)) {
            // An empty mesh makes ensureParts rebuild the models and updateGraph place their
            // items.
            if (model->series->mesh() == Mesh::Point)
                model->mesh.clear();
        }
        markDataDirty();
    }
}

void QQuickGraphsScatter::updateLightStrength()
{
    Q_D(QQuickGraphsScatter);
    // Writes straight into the existing materials, so no item is placed or restyled. Slots still
    // null are skipped and get the value from ensureMaterial when their material is made.
    const float brightness = d->lightStrength * 0.05f;
    for (ScatterModel *model : std::as_const(d->scatterModels)) {
        for (QQuick3DCustomMaterial *material :
             { model->itemMaterial, model->selectedMaterial, model->instancingMaterial,
               model->indicatorMaterial }) {
            if (material)
                material->setProperty("specularBrightness", brightness);
        }
    }
}
