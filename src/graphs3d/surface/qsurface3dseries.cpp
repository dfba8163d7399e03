/*
 * Holds a surface series' grid, selection and drawing settings, and ties its data proxy to the
 * graph that shows it. The drawing setters drop a value equal to the stored one, store a new one,
 * tell the graph if there is one and emit last, so a slot already reads the new value. Selection
 * takes another path: in a surface graph the public setter hands the point to the graph instead of
 * storing it here. The proxy writes its edits into the private grid, and its signals reach the
 * graph through the connections made here.
 */
#include "qsurface3dseries.h"
#include "qsurface3dseries_p.h"
#include "qsurfacedataproxy_p.h"

#include "qquickgraphssurface.h"

QSurface3DSeriesPrivate::QSurface3DSeriesPrivate()
    : QAbstract3DSeriesPrivate(QAbstract3DSeries::SeriesType::Surface)
{
    itemLabelFormat = QStringLiteral("@xLabel, @yLabel, @zLabel");
    mesh = QAbstract3DSeries::Mesh::Sphere;
}

QSurface3DSeriesPrivate::~QSurface3DSeriesPrivate() = default;

// Moves the connections from the old graph, held in graph, to newGraph. Without the disconnect
// first, connecting the same graph again would run its handlers twice for one edit. A null
// newGraph or a missing proxy leaves the series unconnected.
void QSurface3DSeriesPrivate::connectGraphAndProxy(QQuickGraphsItem *newGraph)
{
    Q_Q(QSurface3DSeries);
    auto *proxy = static_cast<QSurfaceDataProxy *>(dataProxy);
    if (graph) {
        if (proxy)
            QObject::disconnect(proxy, nullptr, graph, nullptr);
        // Only this signal of the series is cut; other connections between the series and the
        // graph stay.
        QObject::disconnect(q, &QSurface3DSeries::dataProxyChanged, graph, nullptr);
    }
    if (!newGraph || !proxy)
        return;
    // Each edit reaches the surface graph's handler for it; another graph
    // takes the data again.
    if (auto *surface = qobject_cast<QQuickGraphsSurface *>(newGraph)) {
        using Graph = QQuickGraphsSurface;
        QObject::connect(proxy, &QSurfaceDataProxy::arrayReset, surface, &Graph::handleArrayReset);
        QObject::connect(proxy, &QSurfaceDataProxy::rowsAdded, surface, &Graph::handleRowsAdded);
        QObject::connect(proxy, &QSurfaceDataProxy::rowsChanged, surface, &Graph::handleRowsChanged);
        QObject::connect(proxy, &QSurfaceDataProxy::rowsRemoved, surface, &Graph::handleRowsRemoved);
        QObject::connect(proxy, &QSurfaceDataProxy::rowsInserted, surface,
                         &Graph::handleRowsInserted);
        QObject::connect(proxy, &QSurfaceDataProxy::itemChanged, surface, &Graph::handleItemChanged);
        // A replaced proxy is handled as a reset of the whole grid.
        QObject::connect(q, &QSurface3DSeries::dataProxyChanged, surface, &Graph::handleArrayReset);
        return;
    }
    // newGraph is also the context object of the connections below, so they end with the graph and
    // the disconnect by receiver above finds them.
    const auto dirty = [newGraph] { newGraph->markDataDirty(); };
    QObject::connect(proxy, &QSurfaceDataProxy::arrayReset, newGraph, dirty);
    QObject::connect(proxy, &QSurfaceDataProxy::rowsAdded, newGraph, dirty);
    QObject::connect(proxy, &QSurfaceDataProxy::rowsChanged, newGraph, dirty);
    QObject::connect(proxy, &QSurfaceDataProxy::rowsRemoved, newGraph, dirty);
    QObject::connect(proxy, &QSurfaceDataProxy::rowsInserted, newGraph, dirty);
    QObject::connect(proxy, &QSurfaceDataProxy::itemChanged, newGraph, dirty);
    QObject::connect(q, &QSurface3DSeries::dataProxyChanged, newGraph, dirty);
}

// Both indices are checked against the grid as it is now, since it may have shrunk since the
// selection and a cleared row has no columns. The unselected point (-1, -1) gives an empty label.
void QSurface3DSeriesPrivate::composeItemLabel()
{
    const int row = selectedPoint.y();
    const int column = selectedPoint.x();
    if (row < 0 || row >= dataArray.size() || column < 0 || column >= dataArray.at(row).size()) {
        itemLabel.clear();
        return;
    }
    itemLabel = composePositionLabel(dataArray.at(row).at(column).position());
}

// Stores and emits without asking the graph, so the graph can call it from its own selection code
// without looping back through the public setter.
void QSurface3DSeriesPrivate::setSelectedPoint(QPoint position)
{
    Q_Q(QSurface3DSeries);
    if (position == selectedPoint)
        return;
    markItemLabelDirty();
    selectedPoint = position;
    emit q->selectedPointChanged(position);
}

QSurface3DSeries::QSurface3DSeries(QObject *parent)
    : QSurface3DSeries(nullptr, parent)
{ }

QSurface3DSeries::QSurface3DSeries(QSurfaceDataProxy *dataProxy, QObject *parent)
    : QAbstract3DSeries(*new QSurface3DSeriesPrivate, parent)
{
    d_func()->setDataProxy(dataProxy ? dataProxy : new QSurfaceDataProxy);
}

QSurface3DSeries::~QSurface3DSeries()
{
    clearArray();
}

QSurfaceDataProxy *QSurface3DSeries::dataProxy() const
{
    return static_cast<QSurfaceDataProxy *>(d_func()->dataProxy);
}

void QSurface3DSeries::setDataProxy(QSurfaceDataProxy *proxy)
{
    Q_D(QSurface3DSeries);
    // The stored pointer before and after the call, not the argument, decides whether the change
    // is signalled.
    QAbstractDataProxy *before = d->dataProxy;
    d->setDataProxy(proxy);
    if (d->dataProxy != before)
        emit dataProxyChanged(proxy);
}

QPoint QSurface3DSeries::selectedPoint() const
{
    return d_func()->selectedPoint;
}

void QSurface3DSeries::setSelectedPoint(QPoint position)
{
    // The surface graph decides what a series in it selects; a series in no
    // surface graph keeps the point as given.
    Q_D(QSurface3DSeries);
    if (auto *surface = qobject_cast<QQuickGraphsSurface *>(d->graph.data()))
        surface->setSelectedPoint(position, this, true);
    else
        d->setSelectedPoint(position);
}

QPoint QSurface3DSeries::invalidSelectionPosition()
{
    return QPoint(-1, -1);
}

bool QSurface3DSeries::isFlatShadingEnabled() const
{
    return d_func()->flatShadingEnabled;
}

void QSurface3DSeries::setFlatShadingEnabled(bool enabled)
{
    Q_D(QSurface3DSeries);
    if (!Plotara::assignIfChanged(d->flatShadingEnabled, enabled))
        return;
    if (d->graph)
        d->graph->markSeriesVisualsDirty();
    emit flatShadingEnabledChanged(enabled);
}

// The surface graph is asked on each call; a series in no surface graph answers true.
bool QSurface3DSeries::isFlatShadingSupported() const
{
    if (auto *surface = qobject_cast<QQuickGraphsSurface *>(d_func()->graph.data()))
        return surface->isFlatShadingSupported();
    return true;
}

QSurface3DSeries::DrawFlags QSurface3DSeries::drawMode() const
{
    return d_func()->drawMode;
}

void QSurface3DSeries::setDrawMode(DrawFlags mode)
{
    Q_D(QSurface3DSeries);
    // The combined flag is 1 | 2 = 3, so a mode with either bit passes. Mode 0 would draw nothing;
    // it is refused and the old mode stays.
    if (!mode.testAnyFlags(DrawFlag::DrawSurfaceAndWireframe)) {
        qWarning("You may not clear all draw flags. Mode not changed.");
        return;
    }
    if (!Plotara::assignIfChanged(d->drawMode, mode))
        return;
    if (d->graph)
        d->graph->markSeriesVisualsDirty();
    emit drawModeChanged(mode);
}

QImage QSurface3DSeries::texture() const
{
    return d_func()->texture;
}

void QSurface3DSeries::setTexture(const QImage &texture)
{
    Q_D(QSurface3DSeries);
    if (d->texture != texture) {
        d->texture = texture;
        if (auto *surface = qobject_cast<QQuickGraphsSurface *>(d->graph.data()))
            surface->updateSurfaceTexture(this);
        else if (d->graph)
            d->graph->markSeriesVisualsDirty();
        emit textureChanged(texture);
    }
    // Runs for an equal image too: an image set directly no longer counts as coming from a file.
    d->textureFile.clear();
}

QString QSurface3DSeries::textureFile() const
{
    return d_func()->textureFile;
}

void QSurface3DSeries::setTextureFile(const QString &filename)
{
    Q_D(QSurface3DSeries);
    if (filename == d->textureFile)
        return;
    if (filename.isEmpty()) {
        setTexture(QImage());
    } else {
        const QImage image(filename);
        // A file that does not load leaves both the texture and the stored name as they were.
        if (image.isNull()) {
            qWarning("Warning: Tried to set invalid image file as surface texture.");
            return;
        }
        setTexture(image);
    }
    // Must come after setTexture(), which clears the name; stored before it, the name would be
    // lost and the next call with the same file would load it again.
    d->textureFile = filename;
    emit textureFileChanged(filename);
}

QColor QSurface3DSeries::wireframeColor() const
{
    return d_func()->wireframeColor;
}

void QSurface3DSeries::setWireframeColor(const QColor &color)
{
    Q_D(QSurface3DSeries);
    if (!Plotara::assignIfChanged(d->wireframeColor, color))
        return;
    if (d->graph)
        d->graph->markSeriesVisualsDirty();
    emit wireframeColorChanged(color);
}

const QSurfaceDataArray &QSurface3DSeries::dataArray() const
{
    return d_func()->dataArray;
}

void QSurface3DSeries::setDataArray(const QSurfaceDataArray &newDataArray)
{
    Q_D(QSurface3DSeries);
    if (d->dataArray.isSharedWith(newDataArray))
        return;
    // With -1 the rows need only agree with each other, so the new grid may change the column
    // count: rows of 4 and 4 can replace a grid of 3 columns, while rows of 3, 3 and 2 are refused
    // and the old grid stays.
    if (!QSurfaceDataProxyPrivate::rowsFit(newDataArray, -1))
        return;
    d->dataArray = newDataArray;
    emit dataArrayChanged(&d->dataArray);
}

// Empties the row but keeps its place, so the rows after it keep their indices. An index outside
// the grid is ignored, and no signal is sent.
void QSurface3DSeries::clearRow(qsizetype rowIndex)
{
    Q_D(QSurface3DSeries);
    if (rowIndex >= 0 && rowIndex < d->dataArray.size())
        d->dataArray[rowIndex].clear();
}

void QSurface3DSeries::clearArray()
{
    d_func()->dataArray.clear();
}
