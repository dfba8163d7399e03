// The scene a surface series shows in: its surface and wireframe models,
// their topology (built once per grid size), the vertices (rewritten when
// values change), the materials, and the selection pointer.

#include "qquickgraphssurface.h"
#include "qquickgraphssurface_p.h"
#include "surfacegeometry_p.h"
#include "surfaceselectioninstancing_p.h"

#include <qgraphstheme.h>
#include <qquickgraphstexturedata_p.h>

#include <QtCore/qdebug.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQuick3D/private/qquick3dcustommaterial_p.h>
#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3dprincipledmaterial_p.h>
#include <QtQuick3D/private/qquick3dshaderutils_p.h>
#include <QtQuick3D/private/qquick3dtexture_p.h>
#include <QtQuick3D/qquick3dtexturedata.h>

#include <algorithm>
#include <cmath>
#include <cstring>

using GraphsScene::adopt;
using GraphsScene::appendMaterial;

namespace {

void setTextureInput(QObject *material, const char *name, QQuick3DTexture *texture)
{
    auto *input = qobject_cast<QQuick3DShaderUtilsTextureInput *>(
            material->property(name).value<QObject *>());
    if (input && input->texture() != texture)
        input->setTexture(texture);
}

// Writes a material's uniform when its value changes: every write marks the
// material for the renderer, which is kept from doing that work each frame.
void setUniform(QObject *material, const char *name, const QVariant &value)
{
    if (material->property(name) != value)
        material->setProperty(name, value);
}

QQuick3DTexture *clampedTexture(QQuick3DObject *parent)
{
    auto *texture = adopt(new QQuick3DTexture, parent);
    texture->setHorizontalTiling(QQuick3DTexture::ClampToEdge);
    texture->setVerticalTiling(QQuick3DTexture::ClampToEdge);
    return texture;
}

// Writes the vertices of the sampled part of the grid at their grid index
// (columns a row): positions and grid coordinates; returns the bounds of
// the finite ones.
template <bool Polar>
void sample(const QSurfaceDataArray &array, const QRect &space, qsizetype columns,
            const SurfaceMapping &mapping, SurfaceVertex *vertices, QVector3D &low,
            QVector3D &high)
{
    bool first = true;
    for (int i = space.top(); i <= space.bottom(); ++i) {
        const QSurfaceDataRow &row = array.at(i);
        const bool whole = row.size() > space.right();
        SurfaceVertex *vertex = vertices + i * columns + space.left();
        for (int j = space.left(); j <= space.right(); ++j, ++vertex) {
            const QSurfaceDataItem &item = whole ? row.at(j) : SurfaceMesh::itemAt(array, i, j);
            const QVector3D p = Polar ? mapping.mapPolar(item.position())
                                      : mapping.mapCartesian(item.position());
            vertex->position = p;
            vertex->coordinate = QVector2D(float(j), float(i));
            if (!(std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z())))
                continue;
            if (first) {
                low = high = p;
                first = false;
                continue;
            }
            low = QVector3D(qMin(low.x(), p.x()), qMin(low.y(), p.y()), qMin(low.z(), p.z()));
            high = QVector3D(qMax(high.x(), p.x()), qMax(high.y(), p.y()), qMax(high.z(), p.z()));
        }
    }
}

// The normals of the sampled vertices, from their neighbours along the row
// and the column (the vertex itself at the edges of the sample space),
// turned up for a surface seen from above whichever way x and z run.
void computeNormals(SurfaceVertex *vertices, qsizetype columns, const QRect &space, float sign)
{
    for (int i = space.top(); i <= space.bottom(); ++i) {
        SurfaceVertex *line = vertices + i * columns;
        const SurfaceVertex *previous = i > space.top() ? line - columns : line;
        const SurfaceVertex *next = i < space.bottom() ? line + columns : line;
        for (int j = space.left(); j <= space.right(); ++j) {
            const int left = j > space.left() ? j - 1 : j;
            const int right = j < space.right() ? j + 1 : j;
            const QVector3D across = line[right].position - line[left].position;
            const QVector3D along = next[j].position - previous[j].position;
            QVector3D n = QVector3D::crossProduct(across, along) * sign;
            const float length = std::sqrt(n.lengthSquared());
            n = length > 0.0f && std::isfinite(length) ? n / length : QVector3D(0.0f, 1.0f, 0.0f);
            line[j].normal = n;
        }
    }
}

// Vertices outside the sample space take the nearest sampled vertex: the
// triangles there shrink to nothing and draw no pixels.
void clampOutside(SurfaceVertex *vertices, qsizetype columns, qsizetype rows, const QRect &space)
{
    for (int i = space.top(); i <= space.bottom(); ++i) {
        SurfaceVertex *line = vertices + i * columns;
        std::fill(line, line + space.left(), line[space.left()]);
        std::fill(line + space.right() + 1, line + columns, line[space.right()]);
    }
    const size_t bytes = size_t(columns) * sizeof(SurfaceVertex);
    for (qsizetype i = 0; i < space.top(); ++i)
        std::memcpy(vertices + i * columns, vertices + space.top() * columns, bytes);
    for (qsizetype i = space.bottom() + 1; i < rows; ++i)
        std::memcpy(vertices + i * columns, vertices + space.bottom() * columns, bytes);
}

} // namespace

QQuick3DCustomMaterial *QQuickGraphsSurfacePrivate::createMaterial(const char *url,
                                                                   QQuick3DModel *model)
{
    // The core's factory: a graph made in C++ without a QML engine gets
    // its materials all the same.
    QQuick3DCustomMaterial *material =
            q_func()->createQmlCustomMaterial(QUrl(QLatin1String(url)), model);
    if (material)
        appendMaterial(model, material);
    return material;
}

void QQuickGraphsSurfacePrivate::addModel(QSurface3DSeries *series)
{
    auto record = std::make_unique<SurfaceModel>();
    record->series = series;

    QQuick3DModel *model = adopt(new QQuick3DModel, decorationNode);
    model->setObjectName(QStringLiteral("SurfaceModel"));
    model->setVisible(false);
    // Taps are tested against the pick mesh, which follows the data; the
    // mesh here holds the grid's first positions only.
    model->setPickable(false);
    model->setCastsShadows(false);
    record->geometry = adopt(new SurfaceGeometry(QQuick3DGeometry::PrimitiveType::Triangles), model);
    model->setGeometry(record->geometry);
    record->model = model;

    record->texture = clampedTexture(model);
    record->gradientData = adopt(new QQuickGraphsTextureData, record->texture);
    record->texture->setTextureData(record->gradientData);
    record->customMaterial = createMaterial("qrc:/materials/SurfaceMaterial", model);
    if (record->customMaterial) {
        setTextureInput(record->customMaterial, "custex", record->texture);
        setUniform(record->customMaterial, "specularBrightness", lightStrength * 0.05f);
    }

    QQuick3DModel *gridModel = adopt(new QQuick3DModel, decorationNode);
    gridModel->setObjectName(QStringLiteral("SurfaceModel"));
    gridModel->setVisible(false);
    gridModel->setPickable(false);
    gridModel->setCastsShadows(false);
    gridModel->setReceivesShadows(false);
    gridModel->setDepthBias(1.0f);
    record->gridGeometry = adopt(new SurfaceGeometry(QQuick3DGeometry::PrimitiveType::Lines),
                                 gridModel);
    gridModel->setGeometry(record->gridGeometry);
    record->gridModel = gridModel;
    record->gridMaterial = createMaterial("qrc:/materials/GridSurfaceMaterial", gridModel);

    SurfaceModel &added = *record;
    models.push_back(std::move(record));
    if (q_func()->sliceView())
        addSliceModel(added);
}

void QQuickGraphsSurfacePrivate::removeModel(SurfaceModel *record)
{
    for (auto it = models.begin(); it != models.end(); ++it) {
        if (it->get() != record)
            continue;
        // Hidden at once; the scene drops the nodes after this turn.
        for (QQuick3DModel *model : { record->model, record->gridModel, record->sliceModel,
                                      record->sliceGridModel }) {
            if (model) {
                model->setVisible(false);
                model->deleteLater();
            }
        }
        models.erase(it);
        surfaceChanges |= SurfaceChange::SelectedPoint;
        q_func()->emitNeedRender();
        return;
    }
}

void QQuickGraphsSurfacePrivate::applyVisibility(SurfaceModel &record)
{
    const QSurface3DSeries *series = record.series;
    // A grid that shows nothing of itself (too small, outside the axes, or
    // emptied) draws nothing.
    const bool drawn = series && series->isVisible() && record.sampleSpace.isValid();
    const QSurface3DSeries::DrawFlags mode = series ? series->drawMode()
                                                    : QSurface3DSeries::DrawFlags();
    const bool surface = mode.testFlag(QSurface3DSeries::DrawFlag::DrawSurface);
    const bool wireframe = mode.testFlag(QSurface3DSeries::DrawFlag::DrawWireframe);
    if (record.model) {
        record.model->setVisible(drawn);
        record.model->setLocalOpacity(surface ? 1.0f : 0.0f);
    }
    // With the surface the lines are drawn in its own pass; alone, by the
    // line mesh.
    const bool lines = drawn && wireframe && !surface;
    if (record.gridModel)
        record.gridModel->setVisible(lines);
    updateLines(record, lines);
    if (!series)
        return;
    if (record.customMaterial) {
        setUniform(record.customMaterial, "wireframe", wireframe && surface);
        setUniform(record.customMaterial, "gridColor", series->wireframeColor());
    }
    if (record.gridMaterial)
        setUniform(record.gridMaterial, "gridColor", series->wireframeColor());
}

// The line mesh is built and given the vertices only while it is drawn.
void QQuickGraphsSurfacePrivate::updateLines(SurfaceModel &record, bool drawn)
{
    SurfaceGeometry *geometry = record.gridGeometry;
    if (!geometry)
        return;
    if (!drawn) {
        if (!record.gridIndices.isEmpty() || !geometry->vertexData().isEmpty()) {
            record.gridIndices.clear();
            geometry->setTopology(QByteArray());
            geometry->setVertices(QByteArray(), QVector3D(), QVector3D());
        }
        return;
    }
    if (record.gridIndices.isEmpty()) {
        SurfaceMesh::gridLines(record.columnCount, record.rowCount, 0, 0, record.columnCount,
                               record.rowCount, record.gridIndices);
        geometry->setTopology(record.gridIndices);
    }
    if (geometry->vertexData().constData() != record.vertices.constData()
        || geometry->vertexData().size() != record.vertices.size()) {
        geometry->setVertices(record.vertices, record.boundsMin, record.boundsMax);
    }
}

void QQuickGraphsSurfacePrivate::updateModel(SurfaceModel &record)
{
    record.dataStale = false;
    QSurface3DSeries *series = record.series;
    if (!series)
        return;
    const QSurfaceDataArray &array = series->dataArray();
    QAbstract3DAxis *axisX = axes[0];
    QAbstract3DAxis *axisZ = axes[2];
    if (array.isEmpty() || array.constFirst().isEmpty() || !axisX || !axisZ) {
        // Nothing to show: the models hide, the topology is kept for the
        // next grid of its size.
        record.sampleSpace = QRect();
        record.vertices.clear();
        record.pickMesh.clear();
        record.hasSelectedVertex = false;
        applyVisibility(record);
        return;
    }

    const qsizetype columns = qMin(array.constFirst().size(), SurfaceMesh::MaxGridSize);
    const qsizetype rows = qMin(array.size(), SurfaceMesh::MaxGridSize);
    bool reordered = false;
    if (columns != record.columnCount || rows != record.rowCount) {
        record.columnCount = columns;
        record.rowCount = rows;
        record.gridDimensionsChanged = true;
    }
    bool ascendingX = record.ascendingX;
    bool ascendingZ = record.ascendingZ;
    const QRect space = SurfaceMesh::sampleSpace(array, axisX->min(), axisX->max(), axisZ->min(),
                                                 axisZ->max(), &ascendingX, &ascendingZ);
    if (ascendingX != record.ascendingX || ascendingZ != record.ascendingZ) {
        record.ascendingX = ascendingX;
        record.ascendingZ = ascendingZ;
        reordered = true;
    }
    record.sampleSpace = space;

    // A selected vertex the grid no longer holds in range is dropped.
    if (record.hasSelectedVertex) {
        const QPoint at = record.selectedCoordinate;
        const QSurfaceDataItem &item = SurfaceMesh::itemAt(
                array, qMin<qsizetype>(rows - 1, at.y()), qMin<qsizetype>(columns - 1, at.x()));
        if (record.gridDimensionsChanged || reordered || item.x() < axisX->min()
            || item.x() > axisX->max() || item.z() < axisZ->min() || item.z() > axisZ->max()) {
            record.hasSelectedVertex = false;
        }
    }

    QQuick3DCustomMaterial *material = record.customMaterial;
    if (!space.isValid()) {
        record.vertices.clear();
        record.pickMesh.clear();
        record.pickMeshDirty = false;
        applyVisibility(record);
        return;
    }

    if (material) {
        setUniform(material, "flatShading", series->isFlatShadingEnabled());
        setUniform(material, "graphHeight", scaleWithBackground.y());
        setUniform(material, "vertCount", QVector2D(float(columns), float(rows)));
        setUniform(material, "flipU", !record.ascendingX);
        setUniform(material, "flipV", !record.ascendingZ);
    }

    // The vertices: written into a buffer of their own, so that the copy
    // the scene still holds is never copied first.
    const qsizetype bytes = columns * rows * qsizetype(sizeof(SurfaceVertex));
    QByteArray vertices = std::move(record.vertices);
    record.vertices = QByteArray();
    if (vertices.size() != bytes || !vertices.isDetached())
        vertices = QByteArray(bytes, Qt::Uninitialized);
    auto *out = reinterpret_cast<SurfaceVertex *>(vertices.data());
    const SurfaceMapping mapping = this->mapping();
    QVector3D low;
    QVector3D high;
    if (polar)
        sample<true>(array, space, columns, mapping, out, low, high);
    else
        sample<false>(array, space, columns, mapping, out, low, high);
    computeNormals(out, columns, space,
                   record.ascendingX == record.ascendingZ ? 1.0f : -1.0f);
    clampOutside(out, columns, rows, space);
    record.boundsMin = low;
    record.boundsMax = high;
    record.vertices = vertices;
    record.geometry->setVertices(vertices, low, high);
    if (record.gridDimensionsChanged) {
        SurfaceMesh::triangles(columns, rows, record.indices);
        record.geometry->setTopology(record.indices);
        // The line mesh is made again when drawn.
        record.gridIndices.clear();
        record.gridDimensionsChanged = false;
    }

    if (QQuick3DCustomMaterial *grid = record.gridMaterial) {
        setUniform(grid, "gridColor", series->wireframeColor());
        setUniform(grid, "graphHeight", scaleWithBackground.y());
    }
    record.pickMeshDirty = true;
    applyVisibility(record);
    updateMaterial(record);
    surfaceChanges |= SurfaceChange::SelectedPoint;
}

void QQuickGraphsSurfacePrivate::updateMaterial(SurfaceModel &record)
{
    QQuick3DCustomMaterial *material = record.customMaterial;
    QSurface3DSeries *series = record.series;
    if (!material || !series)
        return;
    const bool textured = !series->texture().isNull() || !series->textureFile().isEmpty();
    if (textured) {
        setUniform(material, "colorStyle", 3);
        updateTexture(record);
    } else {
        switch (series->colorStyle()) {
        case QGraphsTheme::ColorStyle::Uniform:
            setUniform(material, "colorStyle", 2);
            setUniform(material, "uniformColor", series->baseColor());
            break;
        case QGraphsTheme::ColorStyle::RangeGradient:
            setUniform(material, "colorStyle", 1);
            break;
        case QGraphsTheme::ColorStyle::ObjectGradient: {
            setUniform(material, "colorStyle", 0);
            // The gradient spans the surface's height; a flat surface takes
            // its middle colour.
            const float extent = record.boundsMax.y() - record.boundsMin.y();
            const bool flat = !(std::abs(extent) > 1e-6f) || !std::isfinite(extent);
            setUniform(material, "gradientMin", flat ? 0.5f : -record.boundsMin.y() / extent);
            setUniform(material, "gradientHeight", flat ? 0.0f : 1.0f / extent);
            break;
        }
        }
        // The gradient's texels are made again only when it changed.
        const QLinearGradient gradient = series->baseGradient();
        if (!record.gradientApplied || gradient != record.appliedGradient) {
            record.gradientData->createGradient(gradient);
            record.appliedGradient = gradient;
            record.gradientApplied = true;
        }
        setTextureInput(material, "custex", record.texture);
    }
    setUniform(material, "flatShading", series->isFlatShadingEnabled());
}

// A textured surface shows its series' image, bottom line at the first row
// of the grid (as a height map of the same image lies).
void QQuickGraphsSurfacePrivate::updateTexture(SurfaceModel &record)
{
    if (!record.textureDirty && record.colorTexture)
        return;
    record.textureDirty = false;
    if (!record.colorTexture) {
        record.colorTexture = clampedTexture(record.customMaterial);
        record.colorTexture->setMinFilter(QQuick3DTexture::Linear);
        record.colorTexture->setMagFilter(QQuick3DTexture::Linear);
        record.colorTextureData = adopt(new QQuick3DTextureData, record.colorTexture);
        record.colorTextureData->setFormat(QQuick3DTextureData::RGBA8);
        record.colorTexture->setTextureData(record.colorTextureData);
    }
    QImage image = record.series->texture();
    if (image.isNull()) {
        image = QImage(1, 1, QImage::Format_RGBA8888);
        image.fill(Qt::transparent);
    }
    image = image.convertToFormat(QImage::Format_RGBA8888).mirrored(false, true);
    const qsizetype line = qsizetype(image.width()) * 4;
    QByteArray texels(line * image.height(), Qt::Uninitialized);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(texels.data() + y * line, image.constScanLine(y), size_t(line));
    record.colorTextureData->setSize(image.size());
    record.colorTextureData->setHasTransparency(image.hasAlphaChannel());
    record.colorTextureData->setTextureData(texels);
    setTextureInput(record.customMaterial, "baseColor", record.colorTexture);
}

void QQuickGraphsSurfacePrivate::createSelectionPointer()
{
    if (pointerModel)
        return;
    pointerModel = adopt(new QQuick3DModel, q_func()->rootNode());
    pointerModel->setObjectName(QStringLiteral("SelectionPointer"));
    pointerModel->setSource(QUrl(QStringLiteral("#Sphere")));
    pointerModel->setPickable(false);
    pointerModel->setCastsShadows(false);
    pointer = adopt(new SurfaceSelectionInstancing, pointerModel);
    pointer->setColor(theme->singleHighlightColor());
    pointerModel->setInstancing(pointer);
    // The instances carry the colour; the material lets it through.
    pointerMaterial = q_func()->createPrincipledMaterial(pointerModel);
    pointerMaterial->setBaseColor(Qt::white);
    appendMaterial(pointerModel, pointerMaterial);
}

void QQuickGraphsSurface::updateSingleHighlightColor()
{
    Q_D(QQuickGraphsSurface);
    if (d->pointer)
        d->pointer->setColor(d->theme->singleHighlightColor());
    if (d->slicePointer)
        d->slicePointer->setColor(d->theme->singleHighlightColor());
}

void QQuickGraphsSurface::updateLightStrength()
{
    Q_D(QQuickGraphsSurface);
    for (const std::unique_ptr<SurfaceModel> &model : d->models) {
        if (model->customMaterial)
            setUniform(model->customMaterial, "specularBrightness", d->lightStrength * 0.05f);
    }
}
