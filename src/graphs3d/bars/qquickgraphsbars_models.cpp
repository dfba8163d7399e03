// The models of a bars graph: one per bar or three instanced ones per
// series, the instance tables, the bar materials and gradient textures, the
// floor, and the synchronisation steps that bring them up to date.

#include "qquickgraphsbars.h"
#include "qquickgraphsbars_p.h"

#include <qabstract3dseries_p.h>
#include <qbar3dseries_p.h>
#include <qgraphstheme.h>
#include <qquickgraphstexturedata_p.h>

#include <QtGui/qquaternion.h>
#include <QtQuick3D/private/qquick3dcustommaterial_p.h>
#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3dnode_p.h>
#include <QtQuick3D/private/qquick3dshaderutils_p.h>
#include <QtQuick3D/private/qquick3dtexture_p.h>

#include <cmath>

using BarsChange = QQuickGraphsBarsChange;
using Change = QQuickGraphsItemChange;
using Mesh = QAbstract3DSeries::Mesh;
using SeriesChange = QAbstract3DSeriesChange;

namespace {

const QString BarModelName = QStringLiteral("BarModel");
// updateItemMaterial() compares object names to see whether a model has the right kind of
// material, so these two must differ.
const QString MaterialName = QStringLiteral("BarsMaterial");
const QString InstancingMaterialName = QStringLiteral("BarsMaterialInstancing");

// The QObject parent owns the node and deletes it; the parent item is what places it in the scene.
// A node needs both.
template <typename Node> Node *adopt(Node *node, QQuick3DObject *parent)
{
    node->setParent(parent);
    node->setParentItem(parent);
    return node;
}

QQuick3DMaterial *firstMaterial(QQuick3DModel *model)
{
    QQmlListProperty<QQuick3DMaterial> materials = model->materials();
    return materials.count(&materials) > 0 ? materials.at(&materials, 0) : nullptr;
}

// Accepts null, since a bar with a model of its own may have no selection models. The model is
// deleted at once, so the caller must drop its pointer.
void deleteModel(QQuick3DModel *model)
{
    if (!model)
        return;
    model->setPickable(false);
    model->setVisible(false);
    delete model;
}

// The bar's value as a height above the floor; a value that is no number
// stands as no bar.
float heightOf(const BarsLayout &layout, QValue3DAxis *axis, float value)
{
    // Both the value and the result are tested, so that no NaN or infinity reaches a model's
    // position or scale. Callers rely on exactly 0 to mean that there is nothing to draw.
    if (!axis || !std::isfinite(value))
        return 0.0f;
    const float h = layout.barHeight(axis->positionAt(value));
    return std::isfinite(h) ? h : 0.0f;
}

// How a bar of height h stands: turned by the item's rotation about the
// vertical and by the series' mesh rotation, and turned over about X below
// the floor. Without a mesh rotation as Euler angles (0 or -180, rotation,
// 0); with one as the product, mesh first.
QVector3D barTurn(float itemRotation, float h, const QQuaternion &meshRotation)
{
    // The callers scale by the absolute height, so it is this half turn that makes a bar below the
    // floor point downwards.
    if (meshRotation.isIdentity())
        return QVector3D(h < 0.0f ? -180.0f : 0.0f, itemRotation, 0.0f);
    QQuaternion turn = QQuaternion::fromAxisAndAngle(0.0f, 1.0f, 0.0f, itemRotation)
            * meshRotation;
    // Multiplied on the right, so the bar is turned over in its own frame before the mesh and item
    // rotations act on it.
    if (h < 0.0f)
        turn = turn * QQuaternion::fromAxisAndAngle(1.0f, 0.0f, 0.0f, -180.0f);
    return turn.toEulerAngles();
}

} // namespace

// Builds the name from the shape and up to two suffixes, in this order: a smooth cylinder without
// plot area background is "defaultMeshes/cylinderMeshSmoothFull". A null series takes the graph's
// own mesh settings. An empty name means a user-defined mesh, and the callers then use the series'
// userDefinedMesh().
QString QQuickGraphsBarsPrivate::meshFileName(const QBar3DSeries *series) const
{
    const Mesh mesh = series ? series->mesh() : meshType;
    const bool smooth = series ? series->isMeshSmooth() : meshSmooth;
    QString name;
    switch (mesh) {
    case Mesh::UserDefined:
        return QString();
    case Mesh::Bar:
    case Mesh::Cube:
        name = QStringLiteral("defaultMeshes/barMesh");
        break;
    case Mesh::Pyramid:
        name = QStringLiteral("defaultMeshes/pyramidMesh");
        break;
    case Mesh::Cone:
        name = QStringLiteral("defaultMeshes/coneMesh");
        break;
    case Mesh::Cylinder:
        name = QStringLiteral("defaultMeshes/cylinderMesh");
        break;
    case Mesh::BevelBar:
    case Mesh::BevelCube:
        name = QStringLiteral("defaultMeshes/bevelBarMesh");
        break;
    default:
        name = QStringLiteral("defaultMeshes/sphereMesh");
        break;
    }
    // Point is drawn with the plain sphere mesh and takes neither suffix; Sphere can take only the
    // first.
    if (smooth && mesh != Mesh::Point)
        name += QStringLiteral("Smooth");
    if (!theme->isPlotAreaBackgroundVisible() && mesh != Mesh::Sphere && mesh != Mesh::Point)
        name += QStringLiteral("Full");
    return name;
}

QQuick3DModel *QQuickGraphsBarsPrivate::createDataItem(QQuick3DNode *parent,
                                                       const QBar3DSeries *series)
{
    // The series must not be null. The model starts at no particular place; updateBarPositions()
    // gives it position, scale and rotation.
    auto *model = adopt(new QQuick3DModel, parent);
    model->setObjectName(BarModelName);
    const QString file = meshFileName(series);
    model->setSource(QUrl(file.isEmpty() ? series->userDefinedMesh() : file));
    model->setVisible(series->isVisible());
    model->setPickable(true);
    return model;
}

// Returns the texture and hands its data out through the first parameter. The data is a child of
// the texture, so deleting the texture deletes both and leaves the data pointer dangling. Without
// a parent the texture goes under the root node.
QQuick3DTexture *QQuickGraphsBarsPrivate::createTexture(QQuickGraphsTextureData *&data,
                                                       QQuick3DNode *parent)
{
    Q_Q(QQuickGraphsBars);
    auto *texture = adopt(new QQuick3DTexture, parent ? parent : q->rootNode());
    texture->setRotationUV(-90.0f);
    // Clamping keeps the two ends of a gradient from blending into each other at the border of the
    // texture.
    texture->setHorizontalTiling(QQuick3DTexture::ClampToEdge);
    texture->setVerticalTiling(QQuick3DTexture::ClampToEdge);
    data = adopt(new QQuickGraphsTextureData, texture);
    texture->setTextureData(data);
    return texture;
}

// Does nothing for a series without models. The models go before the instance tables and the
// texture they refer to.
void QQuickGraphsBarsPrivate::removeSeriesModels(QBar3DSeries *series)
{
    auto it = seriesModels.find(series);
    if (it == seriesModels.end())
        return;
    for (BarModel &bar : it->bars) {
        deleteModel(bar.model);
        deleteModel(bar.selectedModel);
        deleteModel(bar.multiHighlightModel);
        delete bar.instancing;
        delete bar.selectionInstancing;
        delete bar.multiSelectionInstancing;
    }
    // The texture data goes too, as a child of the texture.
    delete it->texture;
    seriesModels.erase(it);
    removeSliceModels(series);
}

void QQuickGraphsBarsPrivate::removeBarModels()
{
    Q_Q(QQuickGraphsBars);
    // A copy of the keys, because removeSeriesModels() erases from the hash while this loop runs.
    const QList<QBar3DSeries *> all = seriesModels.keys();
    for (QBar3DSeries *series : all)
        removeSeriesModels(series);
    if (!q->QObject::signalsBlocked() && componentCompleted)
        revalidateSelection();
}

// Makes the models match the data and the axis ranges, and keeps those that still fit. New models
// are neither placed nor coloured here, so updateBarVisuality(), updateBarPositions() and
// updateBarVisuals() have to follow; updateGraph() sees to that. Hidden series get their models as
// well, but are not counted in visibleSeries.
void QQuickGraphsBarsPrivate::generateBars()
{
    Q_Q(QQuickGraphsBars);
    QQuick3DNode *root = q->rootNode();
    visibleSeries = 0;
    for (QBar3DSeries *series : barSeries()) {
        SeriesModels &models = seriesModels[series];
        if (!models.texture)
            models.texture = createTexture(models.textureData);
        if (series->isVisible())
            ++visibleSeries;
        const QString file = meshFileName(series);
        const QUrl source(file.isEmpty() ? series->userDefinedMesh() : file);

        if (instanced()) {
            // Three models whatever the number of bars: the tables change.
            if (models.bars.size() == 1 && models.bars.constFirst().instancing) {
                BarModel &bar = models.bars.first();
                for (QQuick3DModel *model : { bar.model, bar.selectedModel,
                                              bar.multiHighlightModel })
                    model->setSource(source);
                continue;
            }
            // This erases the entry that models refers to, along with the texture made above. The
            // entry is therefore looked up again as fresh, and models must not be touched after
            // this line.
            removeSeriesModels(series);
            SeriesModels &fresh = seriesModels[series];
            fresh.texture = createTexture(fresh.textureData);
            BarModel bar;
            // The tables are the graph's, deleted with the series' models.
            bar.instancing = new BarInstancing;
            bar.instancing->setParent(q);
            bar.selectionInstancing = new BarInstancing;
            bar.selectionInstancing->setParent(q);
            bar.multiSelectionInstancing = new BarInstancing;
            bar.multiSelectionInstancing->setParent(q);
            bar.model = createDataItem(root, series);
            bar.model->setInstancing(bar.instancing);
            bar.selectedModel = createDataItem(root, series);
            bar.selectedModel->setInstancing(bar.selectionInstancing);
            // createDataItem() shows the model if the series is visible; the two selection models
            // have to stay hidden until there is a selection.
            bar.selectedModel->setVisible(false);
            bar.multiHighlightModel = createDataItem(root, series);
            bar.multiHighlightModel->setInstancing(bar.multiSelectionInstancing);
            bar.multiHighlightModel->setVisible(false);
            fresh.bars.append(bar);
            continue;
        }

        // One model per bar: the bars of the rows and columns the axes show,
        // at the positions they are stored at (rows may differ in length).
        QList<QPoint> wanted;
        const QBarDataArray &array = series->dataArray();
        // The axes may reach beyond the data. With rows 0 to 9 shown and four rows stored, the
        // loop ends at row 3; a negative minimum starts at 0.
        const int firstRow = std::max(layout.minRow, 0);
        const int lastRow = std::min(int(array.size()) - 1, layout.maxRow);
        for (int r = firstRow; r <= lastRow; ++r) {
            const int lastColumn = std::min(int(array.at(r).size()) - 1, layout.maxColumn);
            for (int c = std::max(layout.minColumn, 0); c <= lastColumn; ++c)
                wanted.append(QPoint(r, c));
        }
        // The models are kept only if they stand for the same bars in the same order. Going from
        // rows 0-4 to 5-9 keeps the number but not the coordinates, so they are made anew. An
        // entry left over from instancing has a table and never matches.
        bool same = models.bars.size() == wanted.size()
                && (models.bars.isEmpty() || !models.bars.constFirst().instancing);
        for (qsizetype i = 0; same && i < wanted.size(); ++i)
            same = models.bars.at(i).coordinate == wanted.at(i);
        if (same) {
            // Only values or the mesh can have changed; the values are read later, in
            // updateBarPositions().
            for (BarModel &bar : models.bars)
                bar.model->setSource(source);
            continue;
        }
        // The old entry may come from either mode. Pointers that its mode does not use are null,
        // which delete and deleteModel() accept.
        for (BarModel &bar : models.bars) {
            deleteModel(bar.model);
            delete bar.instancing;
            delete bar.selectionInstancing;
            delete bar.multiSelectionInstancing;
            deleteModel(bar.selectedModel);
            deleteModel(bar.multiHighlightModel);
        }
        models.bars.clear();
        models.bars.reserve(wanted.size());
        for (const QPoint &coordinate : std::as_const(wanted)) {
            BarModel bar;
            bar.model = createDataItem(root, series);
            bar.coordinate = coordinate;
            models.bars.append(bar);
        }
    }
}

// Row colours repeat: with three of them, row 4 takes the colour at index 1. The row is the stored
// one, not the one shown, so a row keeps its colour when the axis range moves. Without row
// colours, or for a negative row, the base colour is used.
QColor QQuickGraphsBarsPrivate::barColor(const QBar3DSeries *series, int row) const
{
    const QList<QColor> rowColors = QBar3DSeriesPrivate::get(const_cast<QBar3DSeries *>(series))
                                            ->rowColors;
    if (!rowColors.isEmpty() && row >= 0)
        return rowColors.at(row % rowColors.size());
    return series->baseColor();
}

// The visual index is the place of the series among the visible ones, or -1 if it is hidden.
// updateBarPositions() reads it, so this has to be called first.
void QQuickGraphsBarsPrivate::updateBarVisuality(QBar3DSeries *series, int visualIndex)
{
    auto it = seriesModels.find(series);
    if (it == seriesModels.end())
        return;
    const bool visible = series->isVisible();
    for (BarModel &bar : it->bars) {
        bar.visualIndex = visualIndex;
        bar.model->setVisible(visible);
        if (bar.instancing) {
            bar.selectedModel->setVisible(false);
            bar.multiHighlightModel->setVisible(false);
        }
    }
    // The selection models and the label have just been hidden; the flag makes updateGraph() call
    // updateSelectedBar() after its loop over the series.
    barsChanges |= BarsChange::SelectedBar;
    if (itemLabel)
        itemLabel->setVisible(false);
}

// Turns data values into positions, scales and rotations, on the models themselves or in the
// instance table. The layout, the series layout and zeroPosition must be current.
void QQuickGraphsBarsPrivate::updateBarPositions(QBar3DSeries *series)
{
    auto it = seriesModels.find(series);
    if (it == seriesModels.end() || it->bars.isEmpty())
        return;
    QValue3DAxis *axis = valueAxis();
    const float margin = float(layout.seriesMargin.width());
    // The bars of a series share one visual index, so the first bar can speak for them.
    const float position = seriesLayout.position(it->bars.constFirst().visualIndex, margin);
    const float scaleX = layout.xScale * seriesLayout.scaleX;
    const float scaleZ = layout.zScale * seriesLayout.scaleZ;
    const QBarDataArray &array = series->dataArray();
    const QQuaternion meshRotation = series->meshRotation();

    if (!it->bars.constFirst().instancing) {
        for (BarModel &bar : it->bars) {
            const int r = bar.coordinate.x();
            const int c = bar.coordinate.y();
            // Stays a default item if the data has no such bar any more, so that nothing is read
            // past the end of a row.
            QBarDataItem item;
            if (r < array.size() && c < array.at(r).size())
                item = array.at(r).at(c);
            const float h = heightOf(layout, axis, item.value());
            bar.heightValue = h;
            // The layout counts cells from the first one shown: stored row 7 with minRow 5 is cell
            // 2.
            bar.model->setPosition(layout.barPosition(r - layout.minRow, c - layout.minColumn,
                                                      position, h));
            // A height of zero shrinks the bar in all three directions; otherwise a flat patch
            // would be left on the floor.
            bar.model->setScale(h == 0.0f ? QVector3D()
                                          : QVector3D(scaleX, std::abs(h), scaleZ));
            bar.model->setEulerRotation(barTurn(item.rotation(), h, meshRotation));
            // A bar that cannot be seen must not catch a pick either.
            bar.model->setPickable(h != 0.0f);
        }
        return;
    }

    BarModel &bar = it->bars.first();
    const bool uniform = series->colorStyle() == QGraphsTheme::ColorStyle::Uniform;
    QList<BarItemHolder> &holders = bar.instancing->holders();
    // The table is written anew each time and holds only the bars shown, so an index into it is
    // not a column or row number. The coordinate in each holder leads back to the data.
    holders.clear();
    const int firstRow = std::max(layout.minRow, 0);
    const int lastRow = std::min(int(array.size()) - 1, layout.maxRow);
    for (int r = firstRow; r <= lastRow; ++r) {
        const QBarDataRow &row = array.at(r);
        // The gradient styles take their colour from a texture, so the instances carry plain
        // white.
        const QColor color = uniform ? barColor(series, r) : QColor(Qt::white);
        const int lastColumn = std::min(int(row.size()) - 1, layout.maxColumn);
        for (int c = std::max(layout.minColumn, 0); c <= lastColumn; ++c) {
            const QBarDataItem &item = row.at(c);
            const float h = heightOf(layout, axis, item.value());
            BarItemHolder holder;
            holder.position =
                    layout.barPosition(r - layout.minRow, c - layout.minColumn, position, h);
            // Bars of zero height keep their entry in the table, at scale zero.
            holder.scale = h == 0.0f ? QVector3D() : QVector3D(scaleX, std::abs(h), scaleZ);
            // The bar turns as it does with a model of its own.
            holder.eulerRotation = barTurn(item.rotation(), h, meshRotation);
            holder.coordinate = QPoint(r, c);
            holder.heightValue = h;
            holder.color = color;
            holders.append(holder);
        }
    }
    // The holders were changed through a reference, which the table cannot notice by itself.
    bar.instancing->markDataDirty();
}

// Gives the model a material of the right kind and sets its colour style. A material is created
// only if there is none or its object name is that of the other kind, so repeated calls are cheap.
void QQuickGraphsBarsPrivate::updateItemMaterial(QQuick3DModel *model, bool useGradient,
                                                 bool rangeGradient, bool instancing)
{
    const QString &name = instancing ? InstancingMaterialName : MaterialName;
    QQuick3DMaterial *material = firstMaterial(model);
    if (!material || material->objectName() != name) {
        static const QUrl materialUrl(QStringLiteral("qrc:/materials/BarsMaterial"));
        static const QUrl instancingUrl(QStringLiteral("qrc:/materials/BarsMaterialInstancing"));
        QQuick3DCustomMaterial *created =
                q_func()->createQmlCustomMaterial(instancing ? instancingUrl : materialUrl, nullptr);
        // On failure the model keeps the material it had.
        if (!created)
            return;
        // The list is emptied before the old material is deleted, so the model never holds a dead
        // pointer.
        QQmlListProperty<QQuick3DMaterial> materials = model->materials();
        materials.clear(&materials);
        // The material it replaces goes with it.
        delete material;
        // Without the name the next call would not recognise the material and would replace it
        // again.
        created->setObjectName(name);
        adopt(created, model);
        materials.append(&materials, created);
        material = created;
    }
    // The style is 0 for uniform, 2 for a range gradient and 1 for the other gradient.
    // updateMaterialProperties() reads it back to choose between texture and colour, so this
    // method has to run before it.
    material->setProperty("colorStyle", useGradient ? (rangeGradient ? 2 : 1) : 0);
}

// Sets what can change on an existing material; a model without one is left alone. The colour
// counts only in the uniform style and the textures only in the gradient styles.
void QQuickGraphsBarsPrivate::updateMaterialProperties(QQuick3DModel *model, bool isHighlight,
                                                       bool isMultiHighlight,
                                                       QQuick3DTexture *texture,
                                                       const QColor &color, bool transparency,
                                                       QQuick3DTexture *highlight)
{
    QQuick3DMaterial *material = firstMaterial(model);
    if (!material)
        return;
    material->setProperty("transparency", transparency);
    if (material->property("colorStyle").toInt() != 0) {
        // The single highlight wins over the multiple one, and a highlight texture passed in wins
        // over the shared one.
        QQuick3DTexture *chosen = isHighlight ? (highlight ? highlight : highlightTexture)
                                              : (isMultiHighlight ? multiHighlightTexture : texture);
        if (auto *input = qobject_cast<QQuick3DShaderUtilsTextureInput *>(
                    material->property("custex").value<QObject *>())) {
            // Set only when it differs, which spares the material a needless update.
            if (input->texture() != chosen)
                input->setTexture(chosen);
        }
        material->setProperty("isHighlight", isHighlight || isMultiHighlight);
    } else {
        material->setProperty("uniformColor", color);
    }
    // The factor must match the one in updateLightStrength(), or bars would change their shine
    // depending on which of the two ran last.
    material->setProperty("specularBrightness", lightStrength * 0.05f);
}

// Fills the gradient textures and brings the materials up to date. It changes no positions, but in
// instanced mode it depends on updateBarPositions() having run.
void QQuickGraphsBarsPrivate::updateBarVisuals(QBar3DSeries *series)
{
    auto it = seriesModels.find(series);
    if (it == seriesModels.end())
        return;
    const QGraphsTheme::ColorStyle style = series->colorStyle();
    const bool useGradient = style != QGraphsTheme::ColorStyle::Uniform;
    const bool rangeGradient = style == QGraphsTheme::ColorStyle::RangeGradient;
    if (useGradient) {
        // Made on first use and kept by the graph, not by a series; a graph with only uniform
        // colours never needs them.
        if (!highlightTexture)
            highlightTexture = createTexture(highlightTextureData);
        if (!multiHighlightTexture)
            multiHighlightTexture = createTexture(multiHighlightTextureData);
        highlightTextureData->createGradient(series->singleHighlightGradient());
        multiHighlightTextureData->createGradient(series->multiHighlightGradient());
        it->textureData->createGradient(series->baseGradient());
        it->textureTransparent = it->textureData->hasTransparency();
    }
    const bool gradientTransparent = useGradient && it->textureTransparent;

    for (BarModel &bar : it->bars) {
        if (bar.instancing) {
            bar.instancing->setTransparency(gradientTransparent);
            updateItemMaterial(bar.model, useGradient, rangeGradient, true);
            // These are the colours updateBarPositions() has put into the table, so the order of
            // the two calls matters. An empty table counts as opaque in the uniform style.
            const QList<BarItemHolder> &holders = bar.instancing->dataArray();
            const bool transparent = useGradient
                    ? gradientTransparent
                    : (!holders.isEmpty() && holders.constFirst().color.alpha() < 255);
            // White is passed because the colours of the bars are in the instance table.
            updateMaterialProperties(bar.model, false, false, it->texture, Qt::white,
                                     transparent);
            continue;
        }
        updateItemMaterial(bar.model, useGradient, rangeGradient, false);
        const QColor color = useGradient ? QColor(Qt::white) : barColor(series, bar.coordinate.x());
        updateMaterialProperties(bar.model, false, false, it->texture, color,
                                 useGradient ? gradientTransparent : color.alpha() < 255);
    }
}

// Fits the floor to the grid. It does nothing until the floor node exists.
void QQuickGraphsBarsPrivate::updateFloor()
{
    if (!floorNode)
        return;
    const float x = layout.xScaleFactor;
    const float z = layout.zScaleFactor;
    // The thickness follows the shorter side: with x = 2 and z = 1.2 it is 0.0024.
    floorNode->setScale(QVector3D(x + 0.012207031f, std::min(x, z) * 0.002f, z + 0.012207031f));
    // This is the height at which labels and bars expect the floor; for a range of -10 to 30 and
    // floor 0 it is -0.5.
    floorNode->setPosition(QVector3D(0.0f, -layout.backgroundAdjustment, 0.0f));
    // The two angles are half a turn apart, so the same side of the floor faces the camera from
    // above and from below.
    floorRotation->setEulerRotation(QVector3D(cameraBelow ? 90.0f : -90.0f, 0.0f, 0.0f));
    // The material is added once; later calls find it and leave the list alone.
    if (!firstMaterial(floor) && backgroundMaterial) {
        QQmlListProperty<QQuick3DMaterial> materials = floor->materials();
        materials.append(&materials, backgroundMaterial);
    }
}

// The synchronisation

void QQuickGraphsBars::synchData()
{
    Q_D(QQuickGraphsBars);
    using Dirty = QGraphsThemeDirtyBit;
    // The flags in barsChanges are not taken here, so changes made while the graph is hidden wait
    // for the first pass in which it is shown.
    if (!isVisible() || !d->sceneBuilt) {
        QQuickGraphsItem::synchData();
        return;
    }
    // A graph whose values all lie on one side of the floor is seen from
    // that side only.
    const BarsLayout &layout = d->layout;
    if (layout.noZeroInRange) {
        // For a range of 0 to 10 with floor 0 both are false, so the camera may not go below the
        // floor. A range of -10 to 0 differs and keeps it from going above. Reversing the axis
        // swaps the two.
        const bool bottomLimit = layout.hasNegativeValues == layout.reversed;
        if (bottomLimit)
            setMinCameraYRotation(0.0f);
        else
            setMaxCameraYRotation(0.0f);
    } else {
        setMinCameraYRotation(-90.0f);
        setMaxCameraYRotation(90.0f);
    }
    // A new bar size or spacing moves the whole grid, hence both a new scale and new bar
    // positions.
    if (Plotara::takeFlag(d->barsChanges, BarsChange::BarSpecs)) {
        d->layout.updateSpecs();
        d->barsChanges |= BarsChange::SelectedBar;
        d->changes.graph |= Change::SceneScaling | Change::Data;
    }
    if (Plotara::takeFlag(d->barsChanges, BarsChange::FloorLevel)) {
        d->calculateHeightAdjustment();
        d->changes.graph |= Change::Data | Change::Grid;
    }
    if (Plotara::takeFlag(d->barsChanges, BarsChange::MultiSeriesUniform)) {
        // updateGraph() works with keepSeriesUniform, so a new setting takes effect only from here
        // on.
        d->keepSeriesUniform = d->multiSeriesUniform;
        d->changes.graph |= Change::SeriesVisuals;
    }
    // Without the plot area the bars show their bottoms: other meshes.
    if (d->themeChanges.testFlag(Dirty::PlotAreaBackgroundVisible)
        || d->themeChanges.testFlag(Dirty::BackgroundVisible)) {
        for (QBar3DSeries *series : d->barSeries()) {
            // Series without models need no flag: their models will get the right mesh when they
            // are made.
            if (d->seriesModels.contains(series))
                QAbstract3DSeriesPrivate::get(series)->changes |= SeriesChange::Mesh;
        }
        d->changes.graph |= Change::SeriesVisuals;
    }
    // The item label shows with the labels.
    if (d->themeChanges.testFlag(Dirty::LabelsVisible))
        d->changes.graph |= Change::SeriesVisuals;
    if (Plotara::takeFlag(d->barsChanges, BarsChange::SeriesMargin))
        d->changes.graph |= Change::SceneScaling | Change::SeriesVisuals;

    // The graph changes noted above have to be in place before the base class takes up the pending
    // ones.
    QQuickGraphsItem::synchData();

    // Comes after the base class call, so the floor uses the layout as this pass leaves it.
    d->updateFloor();
    // The label of a selected bar follows the bar as the layout moves it;
    // without a selected bar it has no place.
    if (d->itemLabel && d->itemLabel->isVisible()) {
        // QVector3D::isNull() is true for (0, 0, 0), so the zero vector stands for no selected
        // bar.
        if (d->selectedBarPosition.isNull())
            d->itemLabel->setVisible(false);
        else
            updateItemLabel(d->selectedBarPosition);
    }
}

// Brings the models up to date in a fixed order: scale, models, places and colours, then
// selection. New data forces the visual steps too, because new models have neither place nor
// material; a change of colour alone skips generateBars().
void QQuickGraphsBars::updateGraph()
{
    Q_D(QQuickGraphsBars);
    calculateSceneScalingFactors();
    bool data = d->updatingGraph.testFlag(Change::Data);
    bool visuals = d->updatingGraph.testFlag(Change::SeriesVisuals);
    const QList<QBar3DSeries *> series = d->barSeries();
    for (QBar3DSeries *s : series) {
        QAbstract3DSeriesPrivate *seriesD = QAbstract3DSeriesPrivate::get(s);
        // The mesh is set in generateBars(), so a changed mesh is treated like changed data. The
        // flags are cleared here, or the models would be gone through again in each pass.
        if (seriesD->changes & (SeriesChange::Mesh | SeriesChange::MeshSmooth)) {
            seriesD->changes &= ~(SeriesChange::Mesh | SeriesChange::MeshSmooth);
            data = true;
        }
    }
    // Models of series the graph no longer has go.
    for (QBar3DSeries *gone : d->seriesModels.keys()) {
        if (!series.contains(gone))
            d->removeSeriesModels(gone);
    }
    if (data) {
        d->generateBars();
        visuals = true;
    }
    if (visuals) {
        // Counted again because a series can be shown or hidden without a change of data, and then
        // generateBars() has not run.
        d->visibleSeries = d->visibleSeriesCount();
        d->seriesLayout.update(d->visibleSeries, d->keepSeriesUniform,
                               float(d->layout.seriesMargin.width()));
        // barHeight() measures from this position, so it is set before any bar is placed.
        if (QValue3DAxis *axis = d->valueAxis())
            d->layout.zeroPosition = axis->positionAt(d->layout.actualFloorLevel);
        // Only visible series are numbered: if the second of three is hidden, they get 0, -1 and
        // 1, and no gap is left between the bars.
        int visualIndex = 0;
        for (QBar3DSeries *s : series) {
            if (s->isVisible()) {
                // The order counts: placing the bars needs the visual index, and the visuals read
                // the colours from the table filled while placing.
                d->updateBarVisuality(s, visualIndex++);
                d->updateBarPositions(s);
                d->updateBarVisuals(s);
            } else {
                d->updateBarVisuality(s, -1);
            }
        }
    }
    // takeFlag() stands first so that it runs even when visuals is true; the other way round the
    // flag would stay set for the next pass. The test comes after the loop because
    // updateBarVisuality() raises the flag.
    if (Plotara::takeFlag(d->barsChanges, BarsChange::SelectedBar) || visuals)
        d->updateSelectedBar();
}

// Writes the new value straight into the existing materials, so a change of light needs no new
// models or textures.
void QQuickGraphsBars::updateLightStrength()
{
    Q_D(QQuickGraphsBars);
    const float specular = lightStrength() * 0.05f;
    for (const auto &models : std::as_const(d->seriesModels)) {
        for (const auto &bar : models.bars) {
            for (QQuick3DModel *model : { bar.model, bar.selectedModel, bar.multiHighlightModel }) {
                // A bar with a model of its own may have no selection models, and a new model may
                // have no material yet; both are passed over.
                if (QQuick3DMaterial *material = model ? firstMaterial(model) : nullptr)
                    material->setProperty("specularBrightness", specular);
            }
        }
    }
}
