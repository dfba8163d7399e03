// Building the 3D graph's scene, on the GUI thread: in the graph's
// completion and its polish step. The synchronisation
// (qquickgraphsitem_sync.cpp) changes what is built here and asks for what
// it needs on the way: label instances, the shader grid's texture.

#include "qquickgraphsitem.h"
#include "qquickgraphsitem_p.h"
#include "gridlinegeometry_p.h"

#include <qcustom3ditem.h>
#include <qgraphstheme.h>

#include <QtCore/qdebug.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick3D/private/qquick3dcustommaterial_p.h>
#include <QtQuick3D/private/qquick3ddirectionallight_p.h>
#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3dorthographiccamera_p.h>
#include <QtQuick3D/private/qquick3dperspectivecamera_p.h>
#include <QtQuick3D/private/qquick3dprincipledmaterial_p.h>
#include <QtQuick3D/private/qquick3drepeater_p.h>
#include <QtQuick3D/private/qquick3dshaderutils_p.h>
#include <QtQuick3D/private/qquick3dtexture_p.h>
#include <QtQuick3D/qquick3dtexturedata.h>

using GraphsScene::adopt;
using GraphsScene::appendMaterial;

void GraphsScene::appendMaterial(QQuick3DModel *model, QQuick3DMaterial *material)
{
    QQmlListProperty<QQuick3DMaterial> materials = model->materials();
    materials.append(&materials, material);
}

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

    // Items declared or added before the scene was built get their nodes.
    for (QCustom3DItem *item : std::as_const(customItems))
        makeCustomNode(item);
    changes.graph |= Change::CustomItems;

    // The labels get their instances, texts and places in the next
    // synchronisation.
    for (QQuickGraphsAxisChanges &axis : changes.axes)
        axis |= QQuickGraphsAxisChange::Labels;
}

// The label textures draw Quick items through layers made for the window's
// graphics resources. When those are made anew (the graph's widget moves to
// another top-level window), the items are taken from their textures first
// and given back afterwards, so that the textures make new layers.
void QQuickGraphsItemPrivate::detachItemTextures()
{
    Q_Q(QQuickGraphsItem);
    QList<QQuick3DTexture *> textures = q->rootNode()->findChildren<QQuick3DTexture *>();
    if (slice.view)
        textures += slice.view->scene()->findChildren<QQuick3DTexture *>();
    for (QQuick3DTexture *texture : std::as_const(textures)) {
        if (QQuickItem *source = texture->sourceItem()) {
            detachedTextureSources.append({ texture, source });
            texture->setSourceItem(nullptr);
        }
    }
}

void QQuickGraphsItemPrivate::attachItemTextures()
{
    for (const auto &[texture, source] : std::exchange(detachedTextureSources, {})) {
        if (texture && source)
            texture->setSourceItem(source);
    }
}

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
    q->setCamera(orthoProjection ? static_cast<QQuick3DCamera *>(orthoCamera) : perspectiveCamera);
    q->updateCamera();
}

void QQuickGraphsItemPrivate::setUpLight()
{
    Q_Q(QQuickGraphsItem);
    // The light goes with the camera, so the graph is lit from where it is seen.
    light = adopt(new QQuick3DDirectionalLight, q->camera());
}

QQmlEngine *QQuickGraphsItemPrivate::engine()
{
    Q_Q(QQuickGraphsItem);
    if (QQmlEngine *declared = qmlEngine(q))
        return declared;
    // A graph made in C++ has no engine: it makes one for its components,
    // and takes its context so that qmlEngine() finds it from now on.
    if (!ownEngine) {
        ownEngine = new QQmlEngine(q);
        QQmlEngine::setContextForObject(q, ownEngine->rootContext());
    }
    return ownEngine;
}

QQmlComponent *QQuickGraphsItemPrivate::component(const QUrl &url)
{
    Q_Q(QQuickGraphsItem);
    auto *result = new QQmlComponent(engine(), url, QQmlComponent::PreferSynchronous, q);
    if (result->isError()) {
        qWarning().noquote() << result->errorString();
        delete result;
        return nullptr;
    }
    return result;
}

QQuick3DRepeater *QQuickGraphsItemPrivate::createRepeater(QQuick3DNode *parent)
{
    if (!labelComponent)
        return nullptr;
    QQmlComponent repeaterComponent(engine());
    repeaterComponent.setData("import QtQuick3D; Repeater3D{}", QUrl());
    auto *repeater = qobject_cast<QQuick3DRepeater *>(repeaterComponent.create());
    if (!repeater)
        return nullptr;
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
    title->setProperty("pixelRatio", labelPixelRatio);
    title->setScale(QVector3D(0.01f, 0.01f, 0.0f));
    return title;
}

QQuickItem *QQuickGraphsItemPrivate::createItemLabel()
{
    Q_Q(QQuickGraphsItem);
    QQmlComponent *labelComponent = component(QUrl(QStringLiteral("qrc:/axis/ItemLabel")));
    if (!labelComponent)
        return nullptr;
    auto *label = qobject_cast<QQuickItem *>(labelComponent->create());
    delete labelComponent;
    if (!label)
        return nullptr;
    label->setParent(q);
    label->setParentItem(q);
    label->setVisible(false);
    // A new text or font resizes it: it stays centred over its point.
    const auto follow = [this, label] {
        if (label->isVisible())
            q_func()->updateItemLabel(itemLabelPosition);
    };
    QObject::connect(label, &QQuickItem::widthChanged, q, follow);
    QObject::connect(label, &QQuickItem::heightChanged, q, follow);
    return label;
}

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
    material->setBaseColor(theme->gridMainColor());
    appendMaterial(model, material);
    return model;
}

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
    themeChanges |= ThemeValue::GridMainWidth | ThemeValue::PlotAreaBackgroundColor
            | ThemeValue::PlotAreaBackgroundVisible | ThemeValue::GridVisible
            | ThemeValue::GridMainColor | ThemeValue::GridSubColor;
    changes.graph |= Change::Grid;
}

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
    auto *input = qobject_cast<QQuick3DShaderUtilsTextureInput *>(
            backgroundMaterial->property("gridTex").value<QObject *>());
    if (input)
        input->setTexture(gridTexture);
}

QQuick3DPrincipledMaterial *QQuickGraphsItem::createPrincipledMaterial(QQuick3DObject *parent)
{
    auto *material = new QQuick3DPrincipledMaterial;
    if (parent)
        adopt(material, parent);
    return material;
}

QQuick3DCustomMaterial *QQuickGraphsItem::createQmlCustomMaterial(const QUrl &url,
                                                                  QQuick3DObject *parent)
{
    Q_D(QQuickGraphsItem);
    QQmlComponent *materialComponent = d->component(url);
    if (!materialComponent)
        return nullptr;
    auto *material = qobject_cast<QQuick3DCustomMaterial *>(materialComponent->create());
    delete materialComponent;
    if (material && parent)
        adopt(material, parent);
    return material;
}

bool QQuickGraphsItemPrivate::updateLabelCount(int axis)
{
    QQuick3DRepeater *labels = repeaters[axis];
    if (!labels || !axes[axis])
        return false;
    const int count = int(axes[axis]->labels().size());
    const int wanted = axis == 1 ? 2 * count : count;
    if (labels->model().toInt() == wanted && labels->count() == wanted)
        return false;
    labels->setModel(wanted);
    return true;
}
