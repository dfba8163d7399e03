// Custom items of a 3D graph: the list the graph owns, the node each item
// is drawn with, and the synchronisation steps that bring those nodes up to
// date (meshes and textures, labels, volumes with their texels, materials
// and slice frames).

#include "qquickgraphsitem.h"
#include "qquickgraphsitem_p.h"

#include <qcustom3ditem.h>
#include <qcustom3ditem_p.h>
#include <qcustom3dlabel.h>
#include <qcustom3dlabel_p.h>
#include <qcustom3dvolume.h>
#include <qcustom3dvolume_p.h>
#include <qgraphstheme.h>
#include <volumetexture_p.h>

#include <QtCore/qdebug.h>
#include <QtCore/qfileinfo.h>
#include <QtGui/qfontmetrics.h>
#include <QtGui/qimagereader.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuick/qsgrendererinterface.h>
#include <QtQuick3D/private/qquick3dcustommaterial_p.h>
#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3dprincipledmaterial_p.h>
#include <QtQuick3D/private/qquick3dshaderutils_p.h>
#include <QtQuick3D/private/qquick3dtexture_p.h>
#include <QtQuick3D/qquick3dtexturedata.h>

#include <cmath>
#include <limits>

#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
#include <rhi/qrhi.h>
#else
#include <QtGui/private/qrhi_p.h>
#endif

using GraphsScene::adopt;
using GraphsScene::appendMaterial;
using ItemChange = QCustom3DItemChange;
using ItemKind = QCustom3DItemKind;
using VolumeChange = QCustom3DVolumeChange;

namespace {

// A file path of an item as a URL: resource paths (":/...") and URLs as
// they are, other paths as local files.
QUrl fileUrl(const QString &path)
{
    // A resource path such as ":/mesh/a.mesh" becomes "qrc:/mesh/a.mesh".
    if (path.startsWith(QLatin1String(":/")))
        return QUrl(QLatin1String("qrc") + path);
    const QUrl url(path);
    // Only these two schemes pass as URLs. A Windows path such as "C:/a.mesh" parses with the
    // scheme "c", so testing merely for some scheme would mistake a drive letter for a URL.
    if (url.scheme() == QLatin1String("qrc") || url.scheme() == QLatin1String("file"))
        return url;
    return QUrl::fromLocalFile(path);
}

// The path to read a file of an item from, for the checks before use.
QString readablePath(const QString &path)
{
    // The reverse of fileUrl for the file classes of QtCore and QtGui, which know ":/a.png" but
    // not "qrc:/a.png". Plain paths and ":/" paths come back unchanged.
    const QUrl url(path);
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    if (url.scheme() == QLatin1String("file"))
        return url.toLocalFile();
    return path;
}

// The texture inputs of a custom material are objects held in its properties. If the material has
// no property of that name, or it holds something else, the cast gives null and nothing is set.
void setTextureInput(QQuick3DCustomMaterial *material, const char *name, QQuick3DTexture *texture)
{
    auto *input = qobject_cast<QQuick3DShaderUtilsTextureInput *>(
            material->property(name).value<QObject *>());
    if (input)
        input->setTexture(texture);
}

// Makes a texture whose texels are sampled exactly, and returns its data object through the
// reference. Filtering would blend texels that do not belong together: neighbours in the atlas may
// come from different slices, and an 8-bit texel is an index, where a blend of 10 and 20 gives 15,
// an unrelated colour.
QQuick3DTexture *createNearestTexture(QQuick3DObject *parent, QQuick3DTextureData *&data)
{
    auto *texture = adopt(new QQuick3DTexture, parent);
    texture->setMinFilter(QQuick3DTexture::Nearest);
    texture->setMagFilter(QQuick3DTexture::Nearest);
    texture->setMipFilter(QQuick3DTexture::None);
    texture->setHorizontalTiling(QQuick3DTexture::ClampToEdge);
    texture->setVerticalTiling(QQuick3DTexture::ClampToEdge);
    data = adopt(new QQuick3DTextureData, texture);
    texture->setTextureData(data);
    return texture;
}

float sliceCoordinate(int index, int size)
{
    return size > 0 ? (float(index) + 0.5f) / float(size) * 2.0f - 1.0f : -2.0f;
}

} // namespace

// The list

QQmlListProperty<QCustom3DItem> QQuickGraphsItem::customItemList()
{
    using List = QQmlListProperty<QCustom3DItem>;
    // The QML list works through the public methods, so appending from QML takes ownership as
    // addCustomItem does, and clearing the list deletes the items. The list's data pointer is the
    // graph, from which each function finds its way back. An index out of range yields null.
    return List(this, this,
                [](List *list, QCustom3DItem *item) {
                    static_cast<QQuickGraphsItem *>(list->data)->addCustomItem(item);
                },
                [](List *list) {
                    return static_cast<QQuickGraphsItem *>(list->data)->d_func()->customItems.size();
                },
                [](List *list, qsizetype index) -> QCustom3DItem * {
                    const auto &items =
                            static_cast<QQuickGraphsItem *>(list->data)->d_func()->customItems;
                    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
                },
                [](List *list) {
                    static_cast<QQuickGraphsItem *>(list->data)->removeCustomItems();
                });
}

// Takes ownership of the item and returns its index in the list. Null gives -1, and an item
// already listed gives its present index without being connected a second time.
qsizetype QQuickGraphsItem::addCustomItem(QCustom3DItem *item)
{
    Q_D(QQuickGraphsItem);
    if (!item)
        return -1;
    const qsizetype existing = d->customItems.indexOf(item);
    if (existing >= 0)
        return existing;
    // An item shows in one graph at a time.
    if (auto *other = qobject_cast<QQuickGraphsItem *>(item->parent()); other && other != this)
        other->releaseCustomItem(item);
    item->setParent(this);
    connect(item, &QCustom3DItem::needUpdate, this, &QQuickGraphsItem::updateCustomItem);
    // An item deleted behind the graph's back leaves the list and its node.
    // By then it is a mere QObject: which volume it was is known from now.
    auto *volume = qobject_cast<QCustom3DVolume *>(item);
    // The pointers captured here serve only as keys to find the node and the volume record;
    // neither object may be dereferenced by now. The paths that remove an item themselves
    // disconnect first, so this runs only for deletions from elsewhere.
    connect(item, &QObject::destroyed, this, [this, item, volume] {
        Q_D(QQuickGraphsItem);
        d->forgetCustomNode(item, volume);
        d->customItems.removeAll(item);
        d->raise(QQuickGraphsItemChange::CustomItems);
    });
    // A new node takes everything from the item.
    QCustom3DItemPrivate::get(item)->changes = QCustom3DItemChanges::fromInt(0x3f);
    if (volume)
        QCustom3DVolumePrivate::get(volume)->volumeChanges =
                VolumeChange::TextureData | VolumeChange::ColorTable;
    d->customItems.append(item);
    // Before the scene is built the item is only listed; building the scene
    // makes the nodes of all listed items.
    if (d->sceneBuilt)
        d->makeCustomNode(item);
    d->raise(QQuickGraphsItemChange::CustomItems);
    return d->customItems.size() - 1;
}

void QQuickGraphsItem::removeCustomItems()
{
    Q_D(QQuickGraphsItem);
    // The member list is emptied before the first item is deleted, so code that runs during the
    // deletions finds no pointer to a dead item in it.
    const QList<QCustom3DItem *> items = std::exchange(d->customItems, {});
    for (QCustom3DItem *item : items) {
        d->forgetCustomNode(item);
        // Without this the deletion would trigger the destroyed handler from addCustomItem, which
        // would repeat the clean-up for an item already dealt with.
        disconnect(item, nullptr, this, nullptr);
        delete item;
    }
    d->raise(QQuickGraphsItemChange::CustomItems);
}

// Deletes the item; releaseCustomItem is the way to take it out and keep it. The node and volume
// record go first, while the item is still whole and can be cast to a volume.
void QQuickGraphsItem::removeCustomItem(QCustom3DItem *item)
{
    Q_D(QQuickGraphsItem);
    // Only this graph's items: another graph's item or null is left alone.
    if (!item || !d->customItems.contains(item))
        return;
    d->forgetCustomNode(item);
    d->customItems.removeAll(item);
    disconnect(item, nullptr, this, nullptr);
    delete item;
    d->raise(QQuickGraphsItemChange::CustomItems);
}

void QQuickGraphsItem::removeCustomItemAt(QVector3D position)
{
    Q_D(QQuickGraphsItem);
    // A copy is walked because removeCustomItem changes the member list. Every item at the
    // position goes, not just the first, and the coordinates must match exactly.
    const QList<QCustom3DItem *> items = d->customItems;
    for (QCustom3DItem *item : items) {
        if (item->position() == position)
            removeCustomItem(item);
    }
}

// Ends the graph's ownership without deleting: the item is left without a parent, so from here the
// caller must delete it or add it to a graph. addCustomItem uses this to move an item from one
// graph to another.
void QQuickGraphsItem::releaseCustomItem(QCustom3DItem *item)
{
    Q_D(QQuickGraphsItem);
    if (!item || !d->customItems.contains(item))
        return;
    d->forgetCustomNode(item);
    disconnect(item, nullptr, this, nullptr);
    d->customItems.removeAll(item);
    item->setParent(nullptr);
    d->raise(QQuickGraphsItemChange::CustomItems);
}

QList<QCustom3DItem *> QQuickGraphsItem::customItems() const
{
    return d_func()->customItems;
}

// Called for the needUpdate signal of any listed item. It only raises the change bits; the nodes
// are brought up to date at the next synchronisation, so several changes in a row can share one
// pass.
void QQuickGraphsItem::updateCustomItem()
{
    d_func()->raise(QQuickGraphsItemChange::CustomItems
                    | QQuickGraphsItemChange::CustomItemProperties);
}

// Nodes

void QQuickGraphsItemPrivate::makeCustomNode(QCustom3DItem *item)
{
    Q_Q(QQuickGraphsItem);
    // Calling this twice is harmless, which updateCustomData relies on: it calls it for each item
    // in each pass and so also picks up items that have no node yet.
    if (customNodes.contains(item))
        return;
    QQuickGraphsCustomNode node;
    switch (QCustom3DItemPrivate::get(item)->kind) {
    case ItemKind::Label:
        // If the label node cannot be made, nothing is inserted, and the next synchronisation
        // tries again.
        node.node = createTitleLabel(q->rootNode());
        if (!node.node)
            return;
        break;
    case ItemKind::Volume:
    case ItemKind::Item: {
        auto *model = adopt(new QQuick3DModel, q->rootNode());
        // A new node takes its pickability from the selection mode in force when it is made.
        model->setPickable(selectionMode != QGraphs3D::SelectionFlag::None);
        // Hidden until a synchronisation has placed it; otherwise it could show for a moment at
        // the origin without its mesh or texture.
        model->setVisible(false);
        // A mesh item gets its one material here and keeps it. A volume gets none yet, because its
        // material depends on the shader and slice settings and is made in updateVolume.
        if (QCustom3DItemPrivate::get(item)->kind == ItemKind::Item) {
            node.material = adopt(new QQuick3DPrincipledMaterial, model);
            appendMaterial(model, node.material);
        }
        node.node = model;
        break;
    }
    }
    node.node->setObjectName(QStringLiteral("CustomItem"));
    customNodes.insert(item, node);
}

void QQuickGraphsItemPrivate::forgetCustomNode(QCustom3DItem *item)
{
    forgetCustomNode(item, qobject_cast<QCustom3DVolume *>(item));
}

// The volume pointer is passed separately because the destroyed handler cannot cast the item any
// more. Both pointers are used only as keys. The node and the volume record are looked up
// independently, as a volume has a node before its first synchronisation gives it a record.
void QQuickGraphsItemPrivate::forgetCustomNode(QCustom3DItem *item, QCustom3DVolume *volume)
{
    const auto found = customNodes.constFind(item);
    if (found != customNodes.constEnd()) {
        // Hidden at once; deleted when the event loop comes round, after the
        // window has drawn without it.
        found->node->setVisible(false);
        found->node->deleteLater();
        customNodes.erase(found);
    }
    if (!volume)
        return;
    const auto record = volumes.find(volume);
    if (record != volumes.end()) {
        // The textures and material are deleted now, while the model they belong to still exists,
        // since its own deletion waits for the event loop.
        deleteVolumeRecord(*record);
        volumes.erase(record);
    }
}

void QQuickGraphsItemPrivate::releaseVolumeMaterial(QQuickGraphsVolume &record)
{
    // The textures go while the material's texture inputs that watch them
    // are still there, then the material.
    delete std::exchange(record.texture, nullptr);
    delete std::exchange(record.colorTexture, nullptr);
    record.textureData = nullptr;
    record.colorTextureData = nullptr;
    delete std::exchange(record.material, nullptr);
}

void QQuickGraphsItemPrivate::deleteVolumeRecord(QQuickGraphsVolume &record)
{
    // Resetting the record afterwards drops its pointers to the model and the frames without
    // deleting them here.
    releaseVolumeMaterial(record);
    record = {};
}

// Placement

QVector3D QQuickGraphsItem::graphPosToAbsolute(const QVector3D &position) const
{
    // Turns a position in axis units into scene coordinates inside the graph box, which reaches
    // from -s to s on each axis. With an axis from 0 to 10 and s = 1, the value 7.5 normalises to
    // 0.75 and lies at 0.5 on X. Values outside the range are not clamped and land outside the
    // box; updateVolume needs that to measure how far a volume sticks out.
    Q_D(const QQuickGraphsItem);
    const auto normalised = [this](int index, float value) {
        const QAbstract3DAxis *axis = d_func()->axes[index];
        // Without an axis the item is placed in the middle of that direction.
        if (!axis)
            return 0.5f;
        const float span = axis->max() - axis->min();
        // An empty range counts as one unit, so the item lies at its end.
        return (value - axis->min()) / (span != 0.0f ? span : 1.0f);
    };
    const QVector3D s = d->scaleWithBackground;
    const float y = s.y() * 2.0f * normalised(1, position.y()) - s.y();
    // In a polar graph X is the angle and Z the radius. Angle 0 points to negative Z, and a
    // quarter of the X range turns to positive X: a normalised X of 0.25 and radius of 1 give (1,
    // y, 0).
    if (d->polar) {
        const float angle = 2.0f * float(M_PI) * normalised(0, position.x());
        const float radius = normalised(2, position.z());
        return QVector3D(radius * std::sin(angle), y, -radius * std::cos(angle));
    }
    // Z runs the other way from X: larger values lie further towards negative Z, so a normalised
    // 0.75 with s = 1 gives -0.5.
    return QVector3D(s.x() * 2.0f * normalised(0, position.x()) - s.x(), y,
                     s.z() - 2.0f * s.z() * normalised(2, position.z()));
}

// Sets position and scale, and returns whether the item may show. On false the node keeps its
// former place, so the caller has to hide it.
bool QQuickGraphsItemPrivate::placeCustomNode(QCustom3DItem *item, QQuick3DNode *node)
{
    Q_Q(QQuickGraphsItem);
    const QCustom3DItemPrivate *itemD = QCustom3DItemPrivate::get(item);
    const QVector3D position = itemD->position;
    // A place or size that is not finite is nowhere.
    for (int i = 0; i < 3; ++i) {
        if (!qIsFinite(position[i]) || !qIsFinite(itemD->scaling[i]))
            return false;
    }
    if (!itemD->positionAbsolute) {
        for (int i = 0; i < 3; ++i) {
            // The test is on the item's position alone, not its extent: an item whose centre lies
            // on the limit still shows, one just beyond it does not. A direction without an axis
            // has no limit, and absolute positions skip the test.
            if (axes[i] && (position[i] < axes[i]->min() || position[i] > axes[i]->max()))
                return false;
        }
        node->setPosition(q->graphPosToAbsolute(position));
    } else {
        node->setPosition(position);
    }
    // Labels get their scale from the font and text in updateCustomLabel, so the item's scaling is
    // left out here.
    if (itemD->kind == ItemKind::Label)
        return true;
    if (itemD->scalingAbsolute) {
        node->setScale(itemD->scaling);
    } else {
        // Relative scaling is in axis units. A scaling of 4 on an axis from 0 to 10 with a
        // background scale of 1 gives 0.4, so a mesh reaching from -1 to 1 covers 0.8 of the 2
        // units of the box, the same share as 4 of 10.
        QVector3D scale = itemD->scaling * scaleWithBackground;
        for (int i = 0; i < 3; ++i) {
            const float span = axes[i] ? axes[i]->max() - axes[i]->min() : 1.0f;
            scale[i] /= span != 0.0f ? span : 1.0f;
        }
        node->setScale(scale);
    }
    return true;
}

// Synchronisation

void QQuickGraphsItem::updateCustomData()
{
    // Brings labels and mesh items fully up to date, but volumes only as far as having a record.
    // updateCustomVolumes walks those records, so it has to come after this step for a new volume
    // to be drawn in the same pass.
    Q_D(QQuickGraphsItem);
    for (QCustom3DItem *item : std::as_const(d->customItems)) {
        d->makeCustomNode(item);
        const auto found = d->customNodes.find(item);
        if (found == d->customNodes.end())
            continue;
        QQuickGraphsCustomNode &node = *found;
        QCustom3DItemPrivate *itemD = QCustom3DItemPrivate::get(item);
        const bool inside = d->placeCustomNode(item, node.node);
        switch (itemD->kind) {
        case QCustom3DItemKind::Label:
            d->updateCustomLabel(static_cast<QCustom3DLabel *>(item), node);
            node.node->setVisible(inside && itemD->visible);
            // Cleared only after the update has read it; the flags tell the update which costly
            // parts to redo.
            itemD->changes = {};
            break;
        case QCustom3DItemKind::Item:
            d->updateCustomMeshItem(item, node);
            node.node->setVisible(inside && itemD->visible && node.meshReadable
                                  && node.textureReadable);
            itemD->changes = {};
            break;
        case QCustom3DItemKind::Volume: {
            auto *volume = static_cast<QCustom3DVolume *>(item);
            auto *model = static_cast<QQuick3DModel *>(node.node);
            if (!d->volumes.contains(volume))
                d->createVolumeRecord(volume, model);
            // The rest is the volume step's.
            break;
        }
        }
    }
}

void QQuickGraphsItemPrivate::updateCustomLabel(QCustom3DLabel *label, QQuickGraphsCustomNode &node)
{
    const QCustom3DLabelPrivate *labelD = QCustom3DLabelPrivate::get(label);
    QQuick3DNode *title = node.node;
    // Measuring the text and passing on the properties happens only after a change of the label.
    // The measured size stays in the node, because the scale below needs it in every pass.
    if (labelD->changes.testFlag(ItemChange::Appearance)) {
        const QFontMetrics metrics(labelD->font);
        node.labelWidth =
                LabelLayout::textureExtent(float(metrics.horizontalAdvance(labelD->text)));
        node.labelHeight = LabelLayout::textureExtent(float(metrics.height()));
        title->setProperty("labelWidth", node.labelWidth);
        title->setProperty("labelHeight", node.labelHeight);
        title->setProperty("labelText", labelD->text);
        title->setProperty("labelTextColor", labelD->textColor);
        title->setProperty("labelFont", labelD->font);
        title->setProperty("backgroundEnabled", labelD->backgroundEnabled);
        title->setProperty("backgroundColor", labelD->backgroundColor);
        title->setProperty("borderEnabled", labelD->borderEnabled);
    }
    // The size follows the theme's label font, the texture the label's own.
    title->setScale(LabelLayout::labelScale(LabelLayout::pointSizeOf(theme->labelFont()),
                                            node.labelWidth, node.labelHeight));
    // The negated camera angles turn the label towards the viewer. This holds for the current
    // camera only; updateCustomLabelsRotation repeats it when the camera moves without a change of
    // the items.
    title->setRotation(labelD->facingCamera
                               ? QQuaternion::fromEulerAngles(-camera.yRotation, -camera.xRotation,
                                                              0.0f)
                               : labelD->rotation);
}

void QQuickGraphsItemPrivate::updateCustomMeshItem(QCustom3DItem *item, QQuickGraphsCustomNode &node)
{
    const QCustom3DItemPrivate *itemD = QCustom3DItemPrivate::get(item);
    auto *model = static_cast<QQuick3DModel *>(node.node);
    // The file is checked only when the mesh has changed. The answer stays in the node, and
    // updateCustomData reads it in every pass to decide on visibility.
    if (itemD->changes.testFlag(ItemChange::Mesh)) {
        // No mesh draws nothing; a mesh that cannot be read is worth a word.
        node.meshReadable = QFileInfo(readablePath(itemD->meshFile)).isReadable();
        if (!node.meshReadable && !itemD->meshFile.isEmpty()) {
            qWarning().noquote() << "Custom item mesh file cannot be read:" << itemD->meshFile;
            model->setSource(QUrl());
        } else if (!node.meshReadable) {
            model->setSource(QUrl());
        } else {
            model->setSource(fileUrl(itemD->meshFile));
        }
    }
    // A texture file takes precedence over a texture image. The texture object is made once and
    // switches between the two sources, so whichever is not in use has to be cleared each time.
    if (itemD->changes.testFlag(ItemChange::Texture)) {
        if (!node.texture) {
            node.texture = adopt(new QQuick3DTexture, model);
            node.material->setBaseColorMap(node.texture);
        }
        // Stays true for an image; only a file that cannot be decoded hides the item.
        node.textureReadable = true;
        if (!itemD->textureFile.isEmpty()) {
            node.textureReadable = QImageReader(readablePath(itemD->textureFile)).canRead();
            if (!node.textureReadable)
                qWarning().noquote()
                        << "Custom item texture file cannot be read:" << itemD->textureFile;
            node.texture->setTextureData(nullptr);
            node.texture->setSource(node.textureReadable ? fileUrl(itemD->textureFile) : QUrl());
        } else {
            if (!node.textureData)
                node.textureData = adopt(new QQuick3DTextureData, node.texture);
            // Converted so that the bytes match the RGBA8 format set below. With four bytes a
            // pixel the rows have no padding (3 pixels are 12 bytes), so the whole buffer can be
            // handed over in one piece.
            const QImage image = itemD->textureImage.convertToFormat(QImage::Format_RGBA8888);
            node.textureData->setSize(image.size());
            node.textureData->setFormat(QQuick3DTextureData::RGBA8);
            node.textureData->setHasTransparency(image.hasAlphaChannel());
            // This constructor copies the bytes, which is necessary because the converted image
            // ends with this block.
            QByteArray texels(reinterpret_cast<const char *>(image.constBits()),
                              image.sizeInBytes());
            node.textureData->setTextureData(texels);
            node.texture->setSource(QUrl());
            node.texture->setTextureData(node.textureData);
        }
    }
    model->setRotation(itemD->rotation);
}

void QQuickGraphsItem::updateCustomLabelsRotation()
{
    Q_D(QQuickGraphsItem);
    const QQuaternion facing =
            QQuaternion::fromEulerAngles(-d->camera.yRotation, -d->camera.xRotation, 0.0f);
    // Walks the nodes rather than the items, so labels without a node are skipped. Labels that do
    // not face the camera are given their own rotation again.
    for (auto it = d->customNodes.cbegin(); it != d->customNodes.cend(); ++it) {
        auto *label = qobject_cast<QCustom3DLabel *>(it.key());
        if (label)
            it->node->setRotation(label->isFacingCamera() ? facing : label->rotation());
    }
}

// Volumes

int QQuickGraphsItemPrivate::maxTextureSize() const
{
    Q_Q(const QQuickGraphsItem);
    // Until the window has its GPU, a size every desktop GPU takes.
    int size = 4096;
    // The limit comes from the QRhi of the window, which may not exist yet. The size used for a
    // layout is therefore the one known at the time of that upload.
    if (QQuickWindow *current = q->window()) {
        QSGRendererInterface *renderer = current->rendererInterface();
        auto *rhi = renderer ? static_cast<QRhi *>(renderer->getResource(
                                       current, QSGRendererInterface::RhiResource))
                             : nullptr;
        if (rhi)
            size = rhi->resourceLimit(QRhi::TextureSizeMax);
    }
    return size;
}

// Sets up what a volume keeps for its whole life in the graph: the mesh, the shadow settings and
// the three slice frames. Material and textures are left to updateVolume, which replaces them when
// the shader changes.
void QQuickGraphsItemPrivate::createVolumeRecord(QCustom3DVolume *volume, QQuick3DModel *model)
{
    Q_Q(QQuickGraphsItem);
    const QCustom3DVolumePrivate *volumeD = QCustom3DVolumePrivate::get(volume);
    QQuickGraphsVolume record;
    record.model = model;
    model->setSource(fileUrl(volumeD->meshFile));
    model->setCastsShadows(false);
    model->setReceivesShadows(false);
    for (int i = 0; i < 3; ++i) {
        auto *frame = adopt(new QQuick3DModel, model);
        frame->setSource(QUrl(QStringLiteral("qrc:/defaultMeshes/barMeshFull")));
        // A frame is a thin plate across Z. The rotations below turn the first to lie across X and
        // the second across Y; the third stays as it is.
        frame->setScale(QVector3D(1.0f, 1.0f, 0.01f));
        // Counts the frame as nearer to the camera when transparent objects are sorted, so it is
        // drawn after the volume it lies in.
        frame->setDepthBias(-100.0f);
        frame->setCastsShadows(false);
        frame->setReceivesShadows(false);
        frame->setVisible(false);
        record.frameMaterials[i] = q->createQmlCustomMaterial(
                QUrl(QStringLiteral("qrc:/materials/VolumeFrameMaterial")), frame);
        if (record.frameMaterials[i])
            appendMaterial(frame, record.frameMaterials[i]);
        record.frames[i] = frame;
    }
    record.frames[0]->setEulerRotation(QVector3D(0.0f, 90.0f, 0.0f));
    record.frames[1]->setEulerRotation(QVector3D(90.0f, 0.0f, 0.0f));
    record.drawSliceFrames = !volumeD->drawSliceFrames;
    // Deliberately the opposite of the volume's setting, so that the comparison in updateVolume
    // finds a difference and builds the material.
    record.useHighDefShader = !volumeD->useHighDefShader;
    // The first volume step makes the material, uploads and places it.
    QCustom3DVolumePrivate::get(volume)->volumeChanges =
            VolumeChange::TextureData | VolumeChange::ColorTable;
    volumes.insert(volume, record);
}

void QQuickGraphsItemPrivate::uploadVolumeTexels(QCustom3DVolume *volume,
                                                 QQuickGraphsVolume &record)
{
    const QCustom3DVolumePrivate *volumeD = QCustom3DVolumePrivate::get(volume);
    // Cleared first, so every early return below leaves the volume hidden. Only a completed upload
    // sets it again.
    record.texelsValid = false;
    // Texels that do not fill the dimensions are never read: the volume
    // stays hidden until they do.
    if (!volumeD->hasValidData())
        return;
    const int width = volumeD->textureWidth;
    const int height = volumeD->textureHeight;
    const int depth = volumeD->textureDepth;
    const int maxSize = maxTextureSize();
    // The slices are laid out side by side in one flat texture no larger than the limit. A volume
    // can therefore fail to fit although each single dimension is within the limit.
    const VolumeTexture::Atlas atlas = VolumeTexture::layout(width, height, depth, maxSize);
    if (!atlas.isValid()) {
        qWarning("A volume of %d x %d x %d texels does not fit in the largest texture of the "
                 "GPU (%d x %d); it is not drawn.",
                 width, height, depth, maxSize, maxSize);
        return;
    }
    // The row length in bytes is passed along with the width, as rows in the source may be longer
    // than their texels. The packed result stays in the record.
    VolumeTexture::pack(volumeD->textureData->constData(), volumeD->rowBytes(), width,
                        height, depth, volumeD->textureFormat, atlas, record.texels);
    record.atlas = atlas;
    record.textureData->setSize(atlas.size);
    // An indexed volume keeps one byte a texel, the index of its colour; other formats are stored
    // as four bytes.
    record.textureData->setFormat(volumeD->textureFormat == QImage::Format_Indexed8
                                          ? QQuick3DTextureData::R8
                                          : QQuick3DTextureData::RGBA8);
    record.textureData->setHasTransparency(true);
    record.textureData->setTextureData(record.texels);
    record.texelsValid = true;
}

void QQuickGraphsItemPrivate::uploadVolumeColors(QCustom3DVolume *volume,
                                                 QQuickGraphsVolume &record)
{
    const QList<QRgb> &colors = QCustom3DVolumePrivate::get(volume)->colorTable;
    VolumeTexture::packColorTable(colors, record.colors);
    // One row with one texel a colour: a packed table of 1024 bytes gives 256 texels.
    record.colorTextureData->setSize(QSize(int(record.colors.size() / 4), 1));
    record.colorTextureData->setTextureData(record.colors);
}

// Places each frame at its slice within the model's own range of -1 to 1. Slices that are not
// shown have coordinates outside that range, which hides their frames.
void QQuickGraphsItemPrivate::placeSliceFrames(QCustom3DVolume *volume, QQuickGraphsVolume &record)
{
    const QCustom3DVolumePrivate *volumeD = QCustom3DVolumePrivate::get(volume);
    const QVector3D n(sliceCoordinate(volumeD->sliceIndexX, volumeD->textureWidth),
                      sliceCoordinate(volumeD->sliceIndexY, volumeD->textureHeight),
                      sliceCoordinate(volumeD->sliceIndexZ, volumeD->textureDepth));
    const bool show = volumeD->drawSliceFrames && record.texelsValid;
    for (int i = 0; i < 3; ++i) {
        QQuick3DModel *frame = record.frames[i];
        frame->setVisible(show && n[i] >= -1.0f && n[i] <= 1.0f);
        QVector3D position;
        // Y and Z are negated because the texture runs against the model on those axes, as in the
        // bounds of updateVolume. Index 0 of 4 lies at -0.75 on X but at 0.75 on Y and Z.
        position[i] = i == 0 ? n.x() : -n[i];
        frame->setPosition(position);
    }
    if (!show)
        return;
    // The frame's opening on each of the two axes it spans: X spans (Z, Y),
    // Y spans (X, Z), Z spans (X, Y).
    const QVector3D w = volumeD->sliceFrameWidths;
    const QVector3D g = volumeD->sliceFrameGaps;
    // The share of the plate left open on one axis. A width of 0.2 and a gap of 0.05 give 1 - 0.2
    // / 1.25 = 0.84; a width of 0 leaves it fully open.
    const auto opening = [&w, &g](int axis) { return 1.0f - w[axis] / (1.0f + g[axis] + w[axis]); };
    const QVector2D openings[] = { QVector2D(opening(2), opening(1)),
                                   QVector2D(opening(0), opening(2)),
                                   QVector2D(opening(0), opening(1)) };
    for (int i = 0; i < 3; ++i) {
        if (QQuick3DCustomMaterial *material = record.frameMaterials[i]) {
            material->setProperty("color", volumeD->sliceFrameColor);
            material->setProperty("sliceFrameWidth", openings[i]);
        }
    }
}

void QQuickGraphsItem::updateCustomVolumes()
{
    Q_D(QQuickGraphsItem);
    for (auto it = d->volumes.begin(); it != d->volumes.end(); ++it)
        d->updateVolume(it.key(), *it);
}

// One pass for one volume: rebuild the material if the kind of shader has changed, upload what is
// marked as changed, place and cut the model, then pass the values to the shader. The order
// matters, since the uploads write into textures made with the material, and visibility and frames
// depend on whether the texels were accepted.
void QQuickGraphsItemPrivate::updateVolume(QCustom3DVolume *volume, QQuickGraphsVolume &record)
{
    Q_Q(QQuickGraphsItem);
    QCustom3DVolumePrivate *volumeD = QCustom3DVolumePrivate::get(volume);
    // Slices replace the full volume only if at least one index is set. With drawSlices on and all
    // three indices negative, the volume is drawn whole.
    const bool slicesDrawn = volumeD->drawSlices
            && (volumeD->sliceIndexX >= 0 || volumeD->sliceIndexY >= 0
                || volumeD->sliceIndexZ >= 0);
    // The kind of shader is fixed by the material, so a change of either setting means a new
    // material, not a new property value.
    if (!record.material || record.useHighDefShader != volumeD->useHighDefShader
        || record.slicesDrawn != slicesDrawn) {
        releaseVolumeMaterial(record);
        QQmlListProperty<QQuick3DMaterial> materials = record.model->materials();
        materials.clear(&materials);
        const char *name = slicesDrawn ? "qrc:/materials/VolumeSliceMaterial"
                : volumeD->useHighDefShader ? "qrc:/materials/VolumeMaterial"
                                            : "qrc:/materials/VolumeLowDefMaterial";
        record.material = q->createQmlCustomMaterial(QUrl(QLatin1String(name)), record.model);
        // Returns before the change flags are consumed, so the uploads are still due when a later
        // pass manages to make the material.
        if (!record.material)
            return;
        // Textures of its own: Quick 3D's texture inputs watch the textures
        // they were given beyond their own life, so a texture never outlives
        // the material that sampled it.
        record.texture = createNearestTexture(record.model, record.textureData);
        record.colorTexture = createNearestTexture(record.model, record.colorTextureData);
        record.colorTextureData->setFormat(QQuick3DTextureData::RGBA8);
        setTextureInput(record.material, "textureSampler", record.texture);
        setTextureInput(record.material, "colorSampler", record.colorTexture);
        appendMaterial(record.model, record.material);
        record.useHighDefShader = volumeD->useHighDefShader;
        record.slicesDrawn = slicesDrawn;
        // The new textures are empty, so both uploads are due even if the volume's data has not
        // changed.
        volumeD->volumeChanges |= VolumeChange::TextureData | VolumeChange::ColorTable;
    }
    // The flags are taken and cleared in one step. Data refused by the upload is not tried again
    // by itself; it takes a new TextureData change or a rebuilt material.
    const QCustom3DVolumeChanges texelChanges = std::exchange(volumeD->volumeChanges, {});
    if (texelChanges.testFlag(VolumeChange::TextureData))
        uploadVolumeTexels(volume, record);
    if (texelChanges.testFlag(VolumeChange::ColorTable) || texelChanges.testFlag(VolumeChange::TextureData))
        uploadVolumeColors(volume, record);

    // Where the volume leaves the graph box it is cut off there.
    QVector3D minBounds(-1.0f, 1.0f, 1.0f);
    QVector3D maxBounds(1.0f, -1.0f, -1.0f);
    const bool inside = placeCustomNode(volume, record.model);
    // Cutting needs position and size both in axis units. With either one absolute the model keeps
    // the place and scale from placeCustomNode and the full bounds.
    if (inside && !volumeD->scalingAbsolute && !volumeD->positionAbsolute) {
        const QVector3D p = volumeD->position;
        const QVector3D c = volumeD->scaling;
        // The two opposite corners in scene coordinates, with a the lower one on each axis. Z is
        // taken from the far side of the data range because graphPosToAbsolute reverses it.
        const QVector3D a = q->graphPosToAbsolute(
                QVector3D(p.x() - c.x() / 2.0f, p.y() - c.y() / 2.0f, p.z() + c.z() / 2.0f));
        const QVector3D b = q->graphPosToAbsolute(
                QVector3D(p.x() + c.x() / 2.0f, p.y() + c.y() / 2.0f, p.z() - c.z() / 2.0f));
        const QVector3D d = b - a;
        const QVector3D s = scaleWithBackground;
        const auto ratio = [](float part, float whole) { return whole != 0.0f ? part / whole : 0.0f; };
        // Each test moves one bound inwards by the share of the volume that lies outside. With an
        // X axis from 0 to 10, s = 1, position 9 and scaling 4, a is at 0.4 and b at 1.2; 0.2 of
        // 0.8 lies outside, so the upper X bound becomes 1 - 2 * 0.25 = 0.5.
        if (a.x() < -s.x())
            minBounds.setX(-1.0f + 2.0f * ratio(qAbs(a.x() + s.x()), d.x()));
        if (b.x() > s.x())
            maxBounds.setX(1.0f - 2.0f * ratio(qAbs(b.x() - s.x()), d.x()));
        if (a.y() < -s.y())
            minBounds.setY(1.0f - 2.0f * ratio(qAbs(a.y() + s.y()), d.y()));
        if (b.y() > s.y())
            maxBounds.setY(-1.0f + 2.0f * ratio(qAbs(b.y() - s.y()), d.y()));
        if (a.z() < -s.z())
            minBounds.setZ(1.0f - 2.0f * ratio(qAbs(a.z() + s.z()), d.z()));
        if (b.z() > s.z())
            maxBounds.setZ(-1.0f + 2.0f * ratio(qAbs(b.z() - s.z()), d.z()));
        // The bounds again as fractions from 0 to 1 along the volume, from corner a to corner b.
        // The example above gives f0 = 0 and f1 = 0.75.
        const float f0 = (minBounds.x() + 1.0f) / 2.0f;
        const float f1 = (maxBounds.x() + 1.0f) / 2.0f;
        const float g0 = (1.0f - minBounds.y()) / 2.0f;
        const float g1 = (1.0f - maxBounds.y()) / 2.0f;
        const float h0 = (1.0f - minBounds.z()) / 2.0f;
        const float h1 = (1.0f - maxBounds.z()) / 2.0f;
        // The model shrinks to the part that is left, so it ends at the box. In the example the
        // half width of 0.4 becomes 0.4 * 0.75 = 0.3.
        record.model->setScale(QVector3D(qAbs(d.x()) / 2.0f * (f1 - f0),
                                         qAbs(d.y()) / 2.0f * (g1 - g0),
                                         qAbs(d.z()) / 2.0f * (h1 - h0)));
        // The centre moves to the middle of the remaining part: 9 + 2 * (0 + 0.75 - 1) = 8.5 in
        // axis units, which is 0.7 in the scene. With the half width of 0.3 the model reaches from
        // 0.4 to exactly 1, the edge of the box.
        record.model->setPosition(q->graphPosToAbsolute(
                QVector3D(p.x() + c.x() / 2.0f * (f0 + f1 - 1.0f),
                          p.y() + c.y() / 2.0f * (g0 + g1 - 1.0f),
                          p.z() - c.z() / 2.0f * (h0 + h1 - 1.0f))));
    }
    record.model->setRotation(volumeD->rotation);
    record.model->setVisible(inside && volumeD->visible && record.texelsValid);

    // At least 1, so that a volume without dimensions does not divide by zero below. It is hidden
    // in that case.
    const int width = qMax(1, volumeD->textureWidth);
    const int height = qMax(1, volumeD->textureHeight);
    const int depth = qMax(1, volumeD->textureDepth);
    QQuick3DCustomMaterial *material = record.material;
    material->setProperty("minBounds", minBounds);
    material->setProperty("maxBounds", maxBounds);
    // Holds the size of one texel as a fraction of the volume, not the number of texels: 1 / 256
    // for a width of 256.
    material->setProperty("textureDimensions",
                          QVector3D(1.0f / float(width), 1.0f / float(height), 1.0f / float(depth)));
    // The grid of slices from the last successful layout, which the shader needs to find a slice
    // in the flat texture.
    material->setProperty("atlasGrid", QVector2D(float(qMax(1, record.atlas.columns)),
                                                 float(qMax(1, record.atlas.rows))));
    // Set only while the slice material is in use, as slicesDrawn chose the material above.
    if (slicesDrawn) {
        material->setProperty("volumeSliceIndices",
                              QVector3D(sliceCoordinate(volumeD->sliceIndexX, volumeD->textureWidth),
                                        sliceCoordinate(volumeD->sliceIndexY, volumeD->textureHeight),
                                        sliceCoordinate(volumeD->sliceIndexZ, volumeD->textureDepth)));
    }
    material->setProperty("alphaMultiplier", volumeD->alphaMultiplier);
    material->setProperty("preserveOpacity", volumeD->preserveOpacity);
    material->setProperty("useOrtho", orthoProjection);
    // One step a texel along each axis; the sum of extreme sizes stays an int.
    material->setProperty("sampleCount",
                          int(qMin<qint64>(qint64(width) + height + depth,
                                           std::numeric_limits<int>::max())));
    // Tells the shader that a texel is an index to be looked up in the colour texture and not a
    // colour itself; this has to agree with the format chosen in uploadVolumeTexels.
    material->setProperty("color8Bit", volumeD->textureFormat == QImage::Format_Indexed8);
    placeSliceFrames(volume, record);
    volumeD->changes = {};
}
