#ifndef QQUICKGRAPHSSURFACE_P_H
#define QQUICKGRAPHSSURFACE_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qquickgraphssurface.h>
#include <qquickgraphsitem_p.h>
#include <surfacemesh_p.h>

#include <QtCore/qpointer.h>
#include <QtCore/qtimer.h>
#include <QtGui/qbrush.h>

#include <memory>
#include <vector>

class QQuick3DCustomMaterial;
class QQuick3DModel;
class QQuick3DNode;
class QQuick3DPrincipledMaterial;
class QQuick3DTexture;
class QQuick3DTextureData;
class QQuickGraphsTextureData;
class SurfaceGeometry;
class SurfaceSelectionInstancing;

// What changed on a surface graph beyond the base's flags; all set on a new
// graph, consumed by its synchronisation.
enum class QQuickGraphsSurfaceChange : quint32 {
    SelectedPoint = 1u << 0,
    FlipGrid = 1u << 1,
    SurfaceTexture = 1u << 2,
};
Q_DECLARE_FLAGS(QQuickGraphsSurfaceChanges, QQuickGraphsSurfaceChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(QQuickGraphsSurfaceChanges)

// One series' share of the scene: its surface and wireframe models, their
// mesh and materials, and the sampled vertices that picking searches.
struct SurfaceModel
{
    const SurfaceVertex *vertexData() const
    {
        return reinterpret_cast<const SurfaceVertex *>(vertices.constData());
    }

    QSurface3DSeries *series = nullptr;
    QQuick3DModel *model = nullptr;
    QQuick3DModel *gridModel = nullptr;
    SurfaceGeometry *geometry = nullptr;
    SurfaceGeometry *gridGeometry = nullptr;
    QQuick3DCustomMaterial *customMaterial = nullptr;
    QQuick3DCustomMaterial *gridMaterial = nullptr;
    // The gradient the material samples, and the gradient it was made from.
    QQuick3DTexture *texture = nullptr;
    QQuickGraphsTextureData *gradientData = nullptr;
    QLinearGradient appliedGradient;
    bool gradientApplied = false;
    // The series' own texture (textured surfaces), made anew when the
    // series' texture changes.
    QQuick3DTexture *colorTexture = nullptr;
    QQuick3DTextureData *colorTextureData = nullptr;
    bool textureDirty = true;

    // The vertices of the whole grid, row after row, those outside the
    // sample space on its edge: the surface draws them and picking searches
    // them. The triangles, and the lines while wireframe alone is drawn.
    QByteArray vertices;
    QByteArray indices;
    QByteArray gridIndices;
    qsizetype columnCount = 0;
    qsizetype rowCount = 0;
    bool gridDimensionsChanged = true;
    QRect sampleSpace;
    bool ascendingX = true;
    bool ascendingZ = true;
    QVector3D boundsMin;
    QVector3D boundsMax;
    // The data changed since the last update of this model.
    bool dataStale = true;

    // Selection: the vertex the last tap found, and whether the tap hit this
    // series.
    QPoint selectedCoordinate;
    bool hasSelectedVertex = false;
    bool picked = false;
    SurfaceMesh::PickMesh pickMesh;
    bool pickMeshDirty = true;

    // The series' models in the slice view, once there is one.
    QQuick3DModel *sliceModel = nullptr;
    QQuick3DModel *sliceGridModel = nullptr;
    SurfaceGeometry *sliceGeometry = nullptr;
    SurfaceGeometry *sliceGridGeometry = nullptr;
    QQuick3DCustomMaterial *sliceMaterial = nullptr;
    QQuick3DPrincipledMaterial *sliceGridMaterial = nullptr;
};

class Q_PLOTARA_PRIVATE_EXPORT QQuickGraphsSurfacePrivate : public QQuickGraphsItemPrivate
{
    Q_DECLARE_PUBLIC(QQuickGraphsSurface)

public:
    using SurfaceChange = QQuickGraphsSurfaceChange;

    QQuickGraphsSurfacePrivate();
    ~QQuickGraphsSurfacePrivate() override;

    static QQuickGraphsSurfacePrivate *get(QQuickGraphsSurface *graph) { return graph->d_func(); }

    // Series and their records (qquickgraphssurface.cpp).
    QList<QSurface3DSeries *> surfaceSeries() const;
    SurfaceModel *modelOf(const QSurface3DSeries *series) const;
    QSurface3DSeries *seriesOfSender(QObject *sender) const;
    // A series whose data changed: it joins the core's list of changed
    // series, its model is updated in the next synchronisation, and the
    // axes fit the data.
    void queueSeries(QSurface3DSeries *series, bool adjustRanges);
    void adjustAxisRangesLater();
    QValue3DAxis *valueAxis(int index) const;
    SurfaceMapping mapping() const;

    // The scene (qquickgraphssurface_models.cpp).
    void addModel(QSurface3DSeries *series);
    void removeModel(SurfaceModel *model);
    void updateModel(SurfaceModel &model);
    void updateMaterial(SurfaceModel &model);
    void applyVisibility(SurfaceModel &model);
    void updateTexture(SurfaceModel &model);
    void updateLines(SurfaceModel &model, bool drawn);
    QQuick3DCustomMaterial *createMaterial(const char *url, QQuick3DModel *model);
    void createSelectionPointer();
    void updateTopGrid();

    // Selection and picking (qquickgraphssurface_selection.cpp).
    void storeSelection(QSurface3DSeries *series, const QPoint &position);
    void updateSelectedPoint();
    bool pickAt(QPointF point);
    // Whether a tap now would meet data the scene does not show yet.
    bool pickIsStale() const;
    void updatePickMeshes();
    // Asks the next synchronisation to open or close the slice view.
    void requestSliceToggle();

    // The slice view (qquickgraphssurface_slice.cpp).
    void addSliceModel(SurfaceModel &model);

    std::vector<std::unique_ptr<SurfaceModel>> models;
    QPoint selectedPoint = QQuickGraphsSurface::invalidSelectionPosition();
    QPointer<QSurface3DSeries> selectedSeries;
    bool flatShadingSupported = true;
    bool flipHorizontalGrid = false;
    QQuickGraphsSurfaceChanges surfaceChanges = QQuickGraphsSurfaceChanges::fromInt(
            quint32(SurfaceChange::SelectedPoint) | quint32(SurfaceChange::FlipGrid)
            | quint32(SurfaceChange::SurfaceTexture));
    QList<QSurface3DSeries *> texturedSeries;
    bool seriesVisibilityChanged = false;
    // The axes are fitted to the data before the next synchronisation: many
    // edits in one turn of the event loop fit them once.
    bool axisRangesDirty = false;
    QTimer axisFitTimer;
    // A tap that met data the scene did not show yet is picked in the next
    // synchronisation.
    bool deferredPick = false;
    QPointF pendingPick;
    bool runningDeferredPick = false;
    // Lets the slice update open and close the slice view.
    bool sliceLatch = false;

    QQuick3DModel *pointerModel = nullptr;
    SurfaceSelectionInstancing *pointer = nullptr;
    QQuick3DPrincipledMaterial *pointerMaterial = nullptr;
    QQuick3DModel *slicePointerModel = nullptr;
    SurfaceSelectionInstancing *slicePointer = nullptr;
    QQuick3DNode *topGridOuter = nullptr;
    QQuick3DNode *topGridInner = nullptr;
    QQuick3DModel *topGrid = nullptr;
};

#endif // QQUICKGRAPHSSURFACE_P_H
