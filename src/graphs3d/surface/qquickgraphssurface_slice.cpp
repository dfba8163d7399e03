// The slice view of a surface graph: the selected row or column of every
// shown series as a flat profile, a band 0.05 high around the heights, with
// a tick of its wireframe at every item, and the selection pointer on it.

#include "qquickgraphssurface.h"
#include "qquickgraphssurface_p.h"
#include "surfacegeometry_p.h"
#include "surfaceselectioninstancing_p.h"

#include <qgraphstheme.h>

#include <QtGui/qfontmetrics.h>

#include <QtQuick3D/private/qquick3dcustommaterial_p.h>
#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3dprincipledmaterial_p.h>
#include <QtQuick3D/private/qquick3dshaderutils_p.h>

using SelectionFlag = QGraphs3D::SelectionFlag;
using SurfaceChange = QQuickGraphsSurfaceChange;

using GraphsScene::adopt;
using GraphsScene::appendMaterial;

namespace {

// Added above and below each height: a height of 0.4 gives a band from 0.375 to 0.425.
constexpr float HalfBand = 0.025f;

} // namespace

// Builds the view once; later calls return at the first test. The surface's own parts are added
// only after the base class has made the view, since they hang from its scene.
void QQuickGraphsSurface::createSliceView()
{
    Q_D(QQuickGraphsSurface);
    if (sliceView())
        return;
    setSliceOrthoCamera(true);
    QQuickGraphsItem::createSliceView();
    // The base call may leave no view behind, and the code below would then dereference null.
    if (!sliceView())
        return;
    // Catches up on the series added before the view existed. addSliceModel does nothing without a
    // view, so those records have no slice models yet.
    for (const std::unique_ptr<SurfaceModel> &model : d->models)
        d->addSliceModel(*model);
    QQuick3DNode *root = sliceView()->scene();
    d->slicePointerModel = adopt(new QQuick3DModel, root);
    d->slicePointerModel->setObjectName(QStringLiteral("SliceSelectionPointer"));
    d->slicePointerModel->setSource(QUrl(QStringLiteral("#Sphere")));
    d->slicePointerModel->setPickable(false);
    d->slicePointer = adopt(new SurfaceSelectionInstancing, d->slicePointerModel);
    d->slicePointer->setColor(d->theme->singleHighlightColor());
    d->slicePointerModel->setInstancing(d->slicePointer);
    QQuick3DPrincipledMaterial *material = createPrincipledMaterial(d->slicePointerModel);
    // The highlight colour comes from the instancing, and instance colours are multiplied with the
    // base colour; white lets them through unchanged.
    material->setBaseColor(Qt::white);
    appendMaterial(d->slicePointerModel, material);
}

void QQuickGraphsSurfacePrivate::addSliceModel(SurfaceModel &record)
{
    Q_Q(QQuickGraphsSurface);
    QQuick3DViewport *view = q->sliceView();
    // Makes the call harmless at any time: without a view there is no scene to add to, and a
    // record that already has its slice models is not given a second set.
    if (!view || record.sliceModel)
        return;
    QQuick3DNode *root = view->scene();
    const bool visible = record.series && record.series->isVisible();

    record.sliceModel = adopt(new QQuick3DModel, root);
    record.sliceModel->setObjectName(QStringLiteral("SliceSurfaceModel"));
    record.sliceModel->setVisible(visible);
    record.sliceModel->setPickable(false);
    record.sliceGeometry = adopt(new SurfaceGeometry(QQuick3DGeometry::PrimitiveType::Triangles),
                                 record.sliceModel);
    record.sliceModel->setGeometry(record.sliceGeometry);
    record.sliceMaterial = q->createQmlCustomMaterial(
            QUrl(QStringLiteral("qrc:/materials/SurfaceSliceMaterial")), record.sliceModel);
    // The material is created from a URL and may be null, in which case the model goes without
    // one. updateSliceGraph makes the same test before setting its property.
    if (record.sliceMaterial) {
        appendMaterial(record.sliceModel, record.sliceMaterial);
        auto *input = qobject_cast<QQuick3DShaderUtilsTextureInput *>(
                record.sliceMaterial->property("custex").value<QObject *>());
        // The band samples the very texture object held for the main surface, so both views share
        // one gradient.
        if (input)
            input->setTexture(record.texture);
    }

    record.sliceGridModel = adopt(new QQuick3DModel, root);
    record.sliceGridModel->setObjectName(QStringLiteral("SliceGridModel"));
    record.sliceGridModel->setVisible(visible);
    record.sliceGridModel->setPickable(false);
    // The lines and the band lie in the same plane at z 0, so distance alone cannot order them;
    // the bias settles it.
    record.sliceGridModel->setDepthBias(1.0f);
    record.sliceGridGeometry = adopt(new SurfaceGeometry(QQuick3DGeometry::PrimitiveType::Lines),
                                     record.sliceGridModel);
    record.sliceGridModel->setGeometry(record.sliceGridGeometry);
    record.sliceGridMaterial = q->createPrincipledMaterial(record.sliceGridModel);
    // Unlit, so the lines show exactly the series' wireframe colour.
    record.sliceGridMaterial->setLighting(QQuick3DPrincipledMaterial::NoLighting);
    if (record.series)
        record.sliceGridMaterial->setBaseColor(record.series->wireframeColor());
    appendMaterial(record.sliceGridModel, record.sliceGridMaterial);
}

// Refills the existing slice models from the current selection and creates none. Each shown series
// gets a new band and line mesh, and the pointer is placed last.
void QQuickGraphsSurface::updateSliceGraph()
{
    Q_D(QQuickGraphsSurface);
    if (d->sliceLatch)
        QQuickGraphsItem::updateSliceGraph();
    // Set even when the view turns out to be hidden, because the pointer and labels depend on
    // whether it is shown.
    d->surfaceChanges |= SurfaceChange::SelectedPoint;
    QQuick3DViewport *view = sliceView();
    if (!view || !view->isVisible())
        return;

    const QGraphs3D::SelectionFlags mode = selectionMode();
    const bool column = mode.testFlag(SelectionFlag::Column);
    SurfaceModel *selected = d->selectedSeries ? d->modelOf(d->selectedSeries) : nullptr;
    const bool hasPoint = selected && d->selectedPoint != invalidSelectionPosition();
    QVector3D where;
    if (hasPoint) {
        where = SurfaceMesh::itemAt(d->selectedSeries->dataArray(), d->selectedPoint.y(),
                                    d->selectedPoint.x())
                        .position();
    }
    const SurfaceMapping mapping(d->valueAxis(0), d->valueAxis(1), d->valueAxis(2),
                                 d->scaleWithBackground, false);
    for (const std::unique_ptr<SurfaceModel> &model : d->models) {
        QSurface3DSeries *series = model->series;
        if (!model->sliceModel || !series)
            continue;
        const bool isSelected = model.get() == selected;
        // Without a valid selection no series is shown, which also guards the uses of the data
        // position below, as it is then just the origin.
        const bool shown = hasPoint && series->isVisible()
                && (isSelected || mode.testFlag(SelectionFlag::MultiSeries));
        model->sliceModel->setVisible(shown);
        model->sliceGridModel->setVisible(
                shown && series->drawMode().testFlag(QSurface3DSeries::DrawFlag::DrawWireframe));
        if (!shown)
            continue;
        // A series without DrawSurface keeps its band as a visible model at zero opacity, whereas
        // the lines above are switched by visibility.
        model->sliceModel->setLocalOpacity(
                series->drawMode().testFlag(QSurface3DSeries::DrawFlag::DrawSurface) ? 1.0f : 0.0f);
        const QSurfaceDataArray &array = series->dataArray();
        const QPoint coordinate = isSelected
                ? d->selectedPoint
                : SurfaceMesh::coordinateAt(array, where.x(), where.z());
        const QRect &space = model->sampleSpace;
        // The profile: the lower edge, then the upper one.
        QList<QVector3D> lower;
        // If no branch applies, the profile stays empty and the meshes set below are empty too,
        // which removes what an earlier selection had drawn.
        if (space.isValid() && !column && coordinate.y() >= 0 && coordinate.y() < array.size()) {
            for (int j = space.left(); j <= space.right(); ++j) {
                // Descending data is read from the far end: with columns 2 to 5, j = 2 reads
                // column 5 and j = 3 reads column 4. The rows below are handled the same way.
                const int c = model->ascendingX ? j : space.right() - (j - space.left());
                const QVector3D n = mapping.mapCartesian(
                        SurfaceMesh::itemAt(array, coordinate.y(), c).position());
                lower.append(QVector3D(n.x(), n.y(), 0.0f));
            }
        } else if (space.isValid() && column && coordinate.x() >= 0) {
            for (int i = space.top(); i <= space.bottom(); ++i) {
                const int r = model->ascendingZ ? i : space.bottom() - (i - space.top());
                const QVector3D n = mapping.mapCartesian(
                        SurfaceMesh::itemAt(array, r, coordinate.x()).position());
                // The negated z becomes the horizontal position, matching the pointer in
                // updateSelectedPoint.
                lower.append(QVector3D(-n.z(), n.y(), 0.0f));
            }
        }
        if (model->sliceMaterial)
            model->sliceMaterial->setProperty("isColumn", column);
        const qsizetype n = lower.size();
        // All lower vertices come first, then all upper ones, so item k has its upper vertex at n
        // + k. With three items the lower edge is 0 to 2 and the upper 3 to 5. The zero fill
        // covers vertex fields that are not set below.
        QByteArray vertices(2 * n * qsizetype(sizeof(SurfaceVertex)), '\0');
        auto *vertex = reinterpret_cast<SurfaceVertex *>(vertices.data());
        QVector3D low;
        QVector3D high;
        // The band lies in the view's plane, facing the viewer.
        for (qsizetype k = 0; k < n; ++k) {
            vertex[k].position = lower.at(k) - QVector3D(0.0f, HalfBand, 0.0f);
            vertex[n + k].position = lower.at(k) + QVector3D(0.0f, HalfBand, 0.0f);
            vertex[k].normal = vertex[n + k].normal = QVector3D(0.0f, 0.0f, 1.0f);
        }
        for (qsizetype k = 0; k < 2 * n; ++k) {
            const QVector3D &p = vertex[k].position;
            // The bounds start from the first vertex, not from the zero vectors, which would pull
            // the origin in. Heights from 0.3 to 0.6 give 0.275 to 0.625.
            low = k == 0 ? p : QVector3D(qMin(low.x(), p.x()), qMin(low.y(), p.y()), 0.0f);
            high = k == 0 ? p : QVector3D(qMax(high.x(), p.x()), qMax(high.y(), p.y()), 0.0f);
        }
        QByteArray triangles;
        QByteArray lines;
        // A band needs two items to span. With fewer, both index arrays stay empty while the
        // vertices are still passed on.
        if (n >= 2) {
            // Each gap between neighbours takes two triangles and two lines, so three items need
            // 12 and 8 indices. The sizes must match the writes in the loop, which go through raw
            // pointers.
            triangles.resize((n - 1) * 6 * qsizetype(sizeof(quint32)));
            lines.resize((n - 1) * 4 * qsizetype(sizeof(quint32)));
            auto *t = reinterpret_cast<quint32 *>(triangles.data());
            auto *l = reinterpret_cast<quint32 *>(lines.data());
            for (quint32 k = 0; k + 1 < quint32(n); ++k) {
                const quint32 m = quint32(n);
                *t++ = k + 1;
                *t++ = m + k;
                *t++ = k;
                *t++ = m + k + 1;
                *t++ = m + k;
                *t++ = k + 1;
                *l++ = k;
                *l++ = m + k;
                *l++ = k;
                *l++ = k + 1;
            }
        }
        // Both meshes use the same vertices and bounds and differ only in their indices, so the
        // lines follow the band exactly.
        model->sliceGeometry->setMesh(vertices, triangles, low, high);
        model->sliceGridGeometry->setMesh(vertices, lines, low, high);
        model->sliceGridMaterial->setBaseColor(series->wireframeColor());
    }
    // Runs after the loop so that the slice pointer is set for the same selection as the new
    // profiles. It also places the slice label.
    d->updateSelectedPoint();
}

// The slice view's item label: sized for its text in the theme's label font
// and placed just above the point.
void QQuickGraphsSurface::updateSliceItemLabel(const QString &label, const QVector3D &position)
{
    QQuickGraphsItem::updateSliceItemLabel(label, position);
    QQuick3DNode *itemLabel = sliceItemLabel();
    if (!itemLabel)
        return;
    const QFontMetrics metrics(theme()->labelFont());
    // The 12 is the total added to each dimension, not a margin per side: a text 50 wide gives a
    // label 62 wide.
    itemLabel->setProperty("labelWidth", metrics.horizontalAdvance(label) + 12);
    itemLabel->setProperty("labelHeight", metrics.height() + 12);
    // The band's upper edge is 0.025 above the point, so an offset of 0.05 starts beyond it. The z
    // of 0.1 puts the label in front of the profile, which lies at 0.
    itemLabel->setPosition(QVector3D(position.x(), position.y() + 0.05f, 0.1f));
    itemLabel->setProperty("labelText", label);
}
