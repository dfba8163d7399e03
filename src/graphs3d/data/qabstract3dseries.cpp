/*
 * Holds the state common to the 3D series and tells the showing graph what to redo when it
 * changes. A setter stores the value and, on a real change, informs the graph through raiseGraph()
 * or markItemLabelDirty() before it emits its signal. The item label is only marked stale at that
 * point; itemLabel() rebuilds it on the next read. resetToTheme() goes through the same public
 * setters as the user, so it has to take back the override flags they raise. Without a graph,
 * values are still stored and the notification is skipped.
 */
#include "qabstract3dseries.h"
#include "qabstract3dseries_p.h"
#include "qabstractdataproxy.h"
#include "qabstractdataproxy_p.h"

#include <qgraphs3d.h>
#include <qquickgraphsitem.h>
#include <qvalue3daxis.h>
#include <qvalue3daxisformatter.h>

using Mesh = QAbstract3DSeries::Mesh;
using Change = QAbstract3DSeriesChange;
using ThemeOverride = QAbstract3DSeriesThemeOverride;
using GraphEffect = QAbstract3DSeriesPrivate::GraphEffect;

namespace {

// The gradient stretched to the whole 0..1 range by repeating its end colours.
QLinearGradient completedGradient(const QLinearGradient &gradient)
{
    QGradientStops stops = gradient.stops();
    if (stops.isEmpty())
        return gradient;
    // Stops at 0.25 red and 0.75 blue become 0 red, 0.25 red, 0.75 blue and 1 blue. Stops that
    // already reach both ends are left as they are.
    const bool needsStart = stops.constFirst().first > 0.0;
    const bool needsEnd = stops.constLast().first < 1.0;
    if (!needsStart && !needsEnd)
        return gradient;
    if (needsStart)
        stops.prepend(QGradientStop(0.0, stops.constFirst().second));
    if (needsEnd)
        stops.append(QGradientStop(1.0, stops.constLast().second));
    QLinearGradient completed = gradient;
    completed.setStops(stops);
    return completed;
}

} // namespace

QAbstract3DSeriesPrivate::QAbstract3DSeriesPrivate(QAbstract3DSeries::SeriesType type)
    : type(type)
{ }

QAbstract3DSeriesPrivate::~QAbstract3DSeriesPrivate() = default;

void QAbstract3DSeriesPrivate::setDataProxy(QAbstractDataProxy *proxy)
{
    Q_Q(QAbstract3DSeries);
    if (!proxy) {
        qWarning("A series needs a data proxy; a null proxy is ignored.");
        return;
    }
    // Without this check, setting the current proxy again would delete it below and then go on
    // using it.
    if (proxy == dataProxy)
        return;
    QAbstractDataProxyPrivate *proxyD = QAbstractDataProxyPrivate::get(proxy);
    // A proxy with no series yet, or one already attached to this series, passes.
    if (proxyD->series && proxyD->series != q) {
        qWarning("The data proxy belongs to another series and is ignored.");
        return;
    }
    delete dataProxy;
    dataProxy = proxy;
    // Also makes this series the QObject parent of the proxy, so the proxy is deleted with the
    // series.
    proxyD->setSeries(q);
    // With no graph there is nothing to connect to yet; setGraph() makes the connections when one
    // arrives.
    if (graph) {
        connectGraphAndProxy(graph);
        graph->markDataDirty();
    }
}

void QAbstract3DSeriesPrivate::setGraph(QQuickGraphsItem *newGraph)
{
    Q_Q(QAbstract3DSeries);
    // The graph member still holds the previous graph during this call. It is assigned before
    // markItemLabelDirty() so that the render request reaches the new graph.
    connectGraphAndProxy(newGraph);
    graph = newGraph;
    // A null newGraph leaves the series without a parent, so no graph deletes it any more.
    q->setParent(newGraph);
    // Labels can contain axis titles and values written by the graph's axes, so text composed for
    // the previous graph is stale.
    markItemLabelDirty();
}

// Only flags the label and asks the graph for a render; the text is composed in itemLabel(), which
// also emits itemLabelChanged. Calling this several times before a read therefore costs one
// composition.
void QAbstract3DSeriesPrivate::markItemLabelDirty()
{
    itemLabelDirty = true;
    changes |= Change::ItemLabel;
    if (graph)
        graph->emitNeedRender();
}

// Replaces tags in a copy of the format, so the format itself can be used again for the next item.
// With the format "@xTitle: @xLabel", an x axis titled Time that has no formatter and an x of 2.5,
// the result is "Time: 2.5" in a locale with a decimal point. Without a graph the format comes
// back with its tags unreplaced.
QString QAbstract3DSeriesPrivate::composePositionLabel(const QVector3D &position) const
{
    QString label = itemLabelFormat;
    if (!graph)
        return label;
    QAbstract3DAxis *const axes[3] = { graph->axisX(), graph->axisY(), graph->axisZ() };
    static const QString titleTags[3] = { QStringLiteral("@xTitle"), QStringLiteral("@yTitle"),
                                          QStringLiteral("@zTitle") };
    static const QString labelTags[3] = { QStringLiteral("@xLabel"), QStringLiteral("@yLabel"),
                                          QStringLiteral("@zLabel") };
    // Titles go in before the values, so a label tag inside an axis title is replaced as well. A
    // missing axis counts as an empty title.
    for (int i = 0; i < 3; ++i)
        label.replace(titleTags[i], axes[i] ? axes[i]->title() : QString());
    for (int i = 0; i < 3; ++i) {
        // Skips formatting a coordinate that the format does not mention.
        if (!label.contains(labelTags[i]))
            continue;
        // An axis that is missing, is not a value axis or has no formatter falls back to the plain
        // number in the graph's locale.
        auto *axis = qobject_cast<QValue3DAxis *>(axes[i]);
        QValue3DAxisFormatter *formatter = axis ? axis->formatter() : nullptr;
        const float value = position[i];
        label.replace(labelTags[i], formatter ? formatter->stringForValue(value, axis->labelFormat())
                                              : graph->locale().toString(value));
    }
    // The name goes in last, so tags that happen to occur in it are kept as text.
    label.replace(QStringLiteral("@seriesName"), name);
    return label;
}

// Passes a change on to the graph: the series visuals are marked dirty for both effects that are
// not None, the data only for some mesh changes.
void QAbstract3DSeriesPrivate::raiseGraph(GraphEffect effect)
{
    if (!graph || effect == GraphEffect::None)
        return;
    graph->markSeriesVisualsDirty();
    // Mesh changes touch the data only under the Default optimization hint; with another hint the
    // visuals flag alone is raised.
    if (effect == GraphEffect::VisualsAndMesh
        && graph->optimizationHint() == QGraphs3D::OptimizationHint::Default) {
        graph->markDataDirty();
    }
}

// Works through the theme-driven properties one by one and skips those the user has set, unless
// force is true. The values go through the public setters, so gradients are completed, the graph
// is told and signals are emitted as for a user's change.
void QAbstract3DSeriesPrivate::resetToTheme(const QGraphsTheme &theme, qsizetype seriesIndex,
                                            bool force)
{
    Q_Q(QAbstract3DSeries);
    const auto takes = [&](ThemeOverride bit) { return force || !themeOverrides.testFlag(bit); };

    if (takes(ThemeOverride::ColorStyle)) {
        q->setColorStyle(theme.colorStyle());
        // The setter has just marked the property as set by the user. Without clearing the flag,
        // the next theme change would skip it; the same holds for each block below.
        themeOverrides.setFlag(ThemeOverride::ColorStyle, false);
    }
    const QList<QColor> colors = theme.seriesColors();
    // A theme without series colours leaves both the current colour and its override flag alone,
    // even with force. The gradients below follow the same rule.
    if (!colors.isEmpty() && takes(ThemeOverride::BaseColor)) {
        // Series beyond the end of the list start over: with 3 colours, series 4 takes colour 1.
        // seriesIndex must not be negative.
        q->setBaseColor(colors.at(seriesIndex % colors.size()));
        themeOverrides.setFlag(ThemeOverride::BaseColor, false);
    }
    const QList<QLinearGradient> gradients = theme.seriesGradients();
    if (!gradients.isEmpty() && takes(ThemeOverride::BaseGradient)) {
        q->setBaseGradient(gradients.at(seriesIndex % gradients.size()));
        themeOverrides.setFlag(ThemeOverride::BaseGradient, false);
    }
    if (takes(ThemeOverride::SingleHighlightColor)) {
        q->setSingleHighlightColor(theme.singleHighlightColor());
        themeOverrides.setFlag(ThemeOverride::SingleHighlightColor, false);
    }
    if (takes(ThemeOverride::SingleHighlightGradient)) {
        q->setSingleHighlightGradient(theme.singleHighlightGradient());
        themeOverrides.setFlag(ThemeOverride::SingleHighlightGradient, false);
    }
    if (takes(ThemeOverride::MultiHighlightColor)) {
        q->setMultiHighlightColor(theme.multiHighlightColor());
        themeOverrides.setFlag(ThemeOverride::MultiHighlightColor, false);
    }
    if (takes(ThemeOverride::MultiHighlightGradient)) {
        q->setMultiHighlightGradient(theme.multiHighlightGradient());
        themeOverrides.setFlag(ThemeOverride::MultiHighlightGradient, false);
    }
}

// dd is the private object of the derived class; QObject takes ownership of it, so it has to be
// allocated with new.
QAbstract3DSeries::QAbstract3DSeries(QAbstract3DSeriesPrivate &dd, QObject *parent)
    : QObject(dd, parent)
{ }

QAbstract3DSeries::~QAbstract3DSeries() = default;

QAbstract3DSeries::SeriesType QAbstract3DSeries::type() const
{
    return d_func()->type;
}

QString QAbstract3DSeries::itemLabelFormat() const
{
    return d_func()->itemLabelFormat;
}

void QAbstract3DSeries::setItemLabelFormat(const QString &format)
{
    Q_D(QAbstract3DSeries);
    if (!Plotara::assignIfChanged(d->itemLabelFormat, format))
        return;
    // The flag goes up before the signal, so a slot that reads itemLabel() gets text in the new
    // format.
    d->markItemLabelDirty();
    emit itemLabelFormatChanged(format);
}

bool QAbstract3DSeries::isVisible() const
{
    return d_func()->visible;
}

void QAbstract3DSeries::setVisible(bool visible)
{
    Q_D(QAbstract3DSeries);
    if (!Plotara::assignIfChanged(d->visible, visible))
        return;
    d->markItemLabelDirty();
    emit visibilityChanged(visible);
}

Mesh QAbstract3DSeries::mesh() const
{
    return d_func()->mesh;
}

void QAbstract3DSeries::setMesh(Mesh mesh)
{
    Q_D(QAbstract3DSeries);
    // For other series types these meshes are refused with a warning: the current mesh stays and
    // no signal is emitted.
    if ((mesh == Mesh::Minimal || mesh == Mesh::Arrow || mesh == Mesh::Point)
        && d->type != SeriesType::Scatter) {
        qWarning("Specified style is only supported for QScatter3DSeries.");
        return;
    }
    if (d->assignVisual(d->mesh, mesh, Change::Mesh, GraphEffect::VisualsAndMesh))
        emit meshChanged(mesh);
}

bool QAbstract3DSeries::isMeshSmooth() const
{
    return d_func()->meshSmooth;
}

void QAbstract3DSeries::setMeshSmooth(bool enable)
{
    Q_D(QAbstract3DSeries);
    if (d->assignVisual(d->meshSmooth, enable, Change::MeshSmooth, GraphEffect::VisualsAndMesh))
        emit meshSmoothChanged(enable);
}

QQuaternion QAbstract3DSeries::meshRotation() const
{
    return d_func()->meshRotation;
}

void QAbstract3DSeries::setMeshRotation(const QQuaternion &rotation)
{
    Q_D(QAbstract3DSeries);
    if (d->assignVisual(d->meshRotation, rotation, Change::MeshRotation,
                        GraphEffect::VisualsAndMesh)) {
        emit meshRotationChanged(rotation);
    }
}

// The angle is in degrees. A turn of 90 about (0, 1, 0) gives a quaternion of about (0.707, 0,
// 0.707, 0), which then takes the usual path through setMeshRotation().
void QAbstract3DSeries::setMeshAxisAndAngle(const QVector3D &axis, float angle)
{
    setMeshRotation(QQuaternion::fromAxisAndAngle(axis, angle));
}

QString QAbstract3DSeries::userDefinedMesh() const
{
    return d_func()->userDefinedMesh;
}

// Stores the name as given: the file is not opened here, and mesh is not switched to UserDefined.
void QAbstract3DSeries::setUserDefinedMesh(const QString &fileName)
{
    Q_D(QAbstract3DSeries);
    if (d->assignVisual(d->userDefinedMesh, fileName, Change::UserDefinedMesh,
                        GraphEffect::VisualsAndMesh)) {
        emit userDefinedMeshChanged(fileName);
    }
}

QGraphsTheme::ColorStyle QAbstract3DSeries::colorStyle() const
{
    return d_func()->colorStyle;
}

void QAbstract3DSeries::setColorStyle(QGraphsTheme::ColorStyle style)
{
    Q_D(QAbstract3DSeries);
    // Raised before the comparison, so that choosing the value already in use still protects it
    // from later theme changes. The other theme-driven setters do the same.
    d->themeOverrides |= ThemeOverride::ColorStyle;
    if (d->assignVisual(d->colorStyle, style, Change::ColorStyle, GraphEffect::Visuals))
        emit colorStyleChanged(style);
}

QColor QAbstract3DSeries::baseColor() const
{
    return d_func()->baseColor;
}

void QAbstract3DSeries::setBaseColor(const QColor &color)
{
    Q_D(QAbstract3DSeries);
    d->themeOverrides |= ThemeOverride::BaseColor;
    if (d->assignVisual(d->baseColor, color, Change::BaseColor, GraphEffect::Visuals))
        emit baseColorChanged(color);
}

QLinearGradient QAbstract3DSeries::baseGradient() const
{
    return d_func()->baseGradient;
}

void QAbstract3DSeries::setBaseGradient(const QLinearGradient &gradient)
{
    Q_D(QAbstract3DSeries);
    d->themeOverrides |= ThemeOverride::BaseGradient;
    // The completed gradient is what gets compared and stored, so setting the same partial
    // gradient twice counts as no change. The signal carries the stored version, which can have
    // more stops than the argument.
    if (d->assignVisual(d->baseGradient, completedGradient(gradient), Change::BaseGradient,
                        GraphEffect::Visuals)) {
        emit baseGradientChanged(d->baseGradient);
    }
}

QColor QAbstract3DSeries::singleHighlightColor() const
{
    return d_func()->singleHighlightColor;
}

void QAbstract3DSeries::setSingleHighlightColor(const QColor &color)
{
    Q_D(QAbstract3DSeries);
    d->themeOverrides |= ThemeOverride::SingleHighlightColor;
    if (d->assignVisual(d->singleHighlightColor, color, Change::SingleHighlightColor,
                        GraphEffect::Visuals)) {
        emit singleHighlightColorChanged(color);
    }
}

QLinearGradient QAbstract3DSeries::singleHighlightGradient() const
{
    return d_func()->singleHighlightGradient;
}

void QAbstract3DSeries::setSingleHighlightGradient(const QLinearGradient &gradient)
{
    Q_D(QAbstract3DSeries);
    d->themeOverrides |= ThemeOverride::SingleHighlightGradient;
    if (d->assignVisual(d->singleHighlightGradient, completedGradient(gradient),
                        Change::SingleHighlightGradient, GraphEffect::Visuals)) {
        emit singleHighlightGradientChanged(d->singleHighlightGradient);
    }
}

QColor QAbstract3DSeries::multiHighlightColor() const
{
    return d_func()->multiHighlightColor;
}

void QAbstract3DSeries::setMultiHighlightColor(const QColor &color)
{
    Q_D(QAbstract3DSeries);
    d->themeOverrides |= ThemeOverride::MultiHighlightColor;
    if (d->assignVisual(d->multiHighlightColor, color, Change::MultiHighlightColor,
                        GraphEffect::Visuals)) {
        emit multiHighlightColorChanged(color);
    }
}

QLinearGradient QAbstract3DSeries::multiHighlightGradient() const
{
    return d_func()->multiHighlightGradient;
}

void QAbstract3DSeries::setMultiHighlightGradient(const QLinearGradient &gradient)
{
    Q_D(QAbstract3DSeries);
    d->themeOverrides |= ThemeOverride::MultiHighlightGradient;
    if (d->assignVisual(d->multiHighlightGradient, completedGradient(gradient),
                        Change::MultiHighlightGradient, GraphEffect::Visuals)) {
        emit multiHighlightGradientChanged(d->multiHighlightGradient);
    }
}

QString QAbstract3DSeries::name() const
{
    return d_func()->name;
}

void QAbstract3DSeries::setName(const QString &name)
{
    Q_D(QAbstract3DSeries);
    if (!Plotara::assignIfChanged(d->name, name, d->changes, Change::Name))
        return;
    // The name can appear in the label through @seriesName, so the label is stale too.
    d->markItemLabelDirty();
    emit nameChanged(name);
}

// Not const, because a read can compose the label and emit a signal. While the dirty flag is down,
// the cached text is returned at once.
QString QAbstract3DSeries::itemLabel()
{
    Q_D(QAbstract3DSeries);
    if (!d->itemLabelDirty)
        return d->itemLabel;
    const QString before = d->itemLabel;
    // composeItemLabel() is called only with a graph present, so overrides can rely on it.
    if (d->graph && d->visible)
        d->composeItemLabel();
    else
        d->itemLabel.clear();
    // Cleared before the signal, so a slot that reads itemLabel() gets the cached text instead of
    // composing and emitting again.
    d->itemLabelDirty = false;
    if (d->itemLabel != before)
        emit itemLabelChanged(d->itemLabel);
    return d->itemLabel;
}

bool QAbstract3DSeries::isItemLabelVisible() const
{
    return d_func()->itemLabelVisible;
}

void QAbstract3DSeries::setItemLabelVisible(bool visible)
{
    Q_D(QAbstract3DSeries);
    if (!Plotara::assignIfChanged(d->itemLabelVisible, visible, d->changes,
                                  Change::ItemLabelVisibility)) {
        return;
    }
    // itemLabel() does not test this setting; the call matters here because it also requests a
    // render.
    d->markItemLabelDirty();
    emit itemLabelVisibilityChanged(visible);
}
