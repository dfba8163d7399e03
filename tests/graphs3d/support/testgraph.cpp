/*
 * Implements a graph for tests that puts one flat-coloured cube in the scene and logs how the base
 * class drives it. Overrides of the graph steps append their name to calls and then hand on to
 * QQuickGraphsItem, so the list shows the order in which they were reached. A few stop there:
 * updateLightStrength, updateSingleHighlightColor and updateGraph only record, and
 * calculateSceneScalingFactors fills in the scene size itself. The two category position overrides
 * count instead of recording, and updatePolish adds up time.
 */
#include "testgraph.h"

#include <qquickgraphsitem_p.h>

#include <QtCore/qelapsedtimer.h>

#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3dprincipledmaterial_p.h>

TestGraph::TestGraph(QQuickItem *parent)
    : QQuickGraphsItem(parent)
{ }

void TestGraph::componentComplete()
{
    QQuickGraphsItem::componentComplete();
    // The data: a cube of side 0.2 in the middle of the box.
    data = new QQuick3DModel;
    // The QObject parent owns the cube and deletes it; the parent item is what puts it into the 3D
    // scene. Both are needed.
    data->setParent(rootNode());
    data->setParentItem(rootNode());
    data->setObjectName(QStringLiteral("TestData"));
    data->setSource(QUrl(QStringLiteral("#Cube")));
    // The built-in #Cube is 100 units a side, so 100 * 0.002 gives the side of 0.2.
    data->setScale(QVector3D(0.002f, 0.002f, 0.002f));
    auto *material = new QQuick3DPrincipledMaterial;
    material->setParent(data);
    material->setParentItem(data);
    // Without lighting the cube shows its base colour as given, whatever the lights of the scene
    // do.
    material->setLighting(QQuick3DPrincipledMaterial::NoLighting);
    material->setBaseColor(QColor(0x3060c0));
    QQmlListProperty<QQuick3DMaterial> materials = data->materials();
    // append is a function pointer held in the list property, so the list has to be passed to it
    // as well.
    materials.append(&materials, material);
}

void TestGraph::updatePolish()
{
    QElapsedTimer timer;
    timer.start();
    QQuickGraphsItem::updatePolish();
    // Added to the sum, so several polishes between two resets are timed together.
    polishNanoseconds += timer.nsecsElapsed();
}

void TestGraph::synchData()
{
    calls.append("synchData");
    // Read after the append above, so that growing the call list does not count as an allocation
    // of the synchronisation. Without a counter the result is 0.
    const qint64 before = allocationCounter ? allocationCounter() : 0;
    QQuickGraphsItem::synchData();
    lastSyncAllocations = allocationCounter ? allocationCounter() - before : 0;
}

void TestGraph::updateSelectionMode(QGraphs3D::SelectionFlags mode)
{
    calls.append("updateSelectionMode");
    QQuickGraphsItem::updateSelectionMode(mode);
}

void TestGraph::calculateSceneScalingFactors()
{
    calls.append("calculateSceneScalingFactors");
    // A box twice as wide as it is deep, its height set by the aspect ratio.
    QQuickGraphsItemPrivate *d = QQuickGraphsItemPrivate::get(this);
    const float ratio = float(aspectRatio());
    // An aspect ratio of 2 gives (1, 1, 0.5) and one of 4 gives (1, 0.5, 0.5). A ratio of zero or
    // less takes height 1, which avoids the division.
    d->scaleWithBackground = QVector3D(1.0f, ratio > 0.0f ? 2.0f / ratio : 1.0f, 0.5f);
    // A negative margin stands for "not set" and becomes 0.1 on all three axes.
    const float margin = float(this->margin() < 0.0 ? 0.1 : this->margin());
    d->backgroundScaleMargin = QVector3D(margin, margin, margin);
    // The outermost circle of a polar grid touches the nearer walls.
    d->polarRadius = qMin(d->scaleWithBackground.x(), d->scaleWithBackground.z());
}

void TestGraph::updateShadowQuality(QGraphs3D::ShadowQuality quality)
{
    calls.append("updateShadowQuality");
    QQuickGraphsItem::updateShadowQuality(quality);
}

void TestGraph::updateAxisRange(float min, float max)
{
    calls.append("updateAxisRange");
    QQuickGraphsItem::updateAxisRange(min, max);
}

void TestGraph::updateAxisReversed(bool enable)
{
    calls.append("updateAxisReversed");
    QQuickGraphsItem::updateAxisReversed(enable);
}

void TestGraph::updateLightStrength()
{
    calls.append("updateLightStrength");
}

void TestGraph::updateSingleHighlightColor()
{
    calls.append("updateSingleHighlightColor");
}

void TestGraph::handleLabelCountChanged(QQuick3DRepeater *repeater, QColor axisLabelColor)
{
    calls.append("handleLabelCountChanged");
    QQuickGraphsItem::handleLabelCountChanged(repeater, axisLabelColor);
}

void TestGraph::updateGraph()
{
    calls.append("updateGraph");
}

QVector3D TestGraph::calculateCategoryLabelPosition(QAbstract3DAxis *axis, QVector3D labelPosition,
                                                    int index)
{
    ++categoryLabelPositions;
    return QQuickGraphsItem::calculateCategoryLabelPosition(axis, labelPosition, index);
}

float TestGraph::calculateCategoryGridLinePosition(QAbstract3DAxis *axis, int index)
{
    ++categoryGridLinePositions;
    return QQuickGraphsItem::calculateCategoryGridLinePosition(axis, index);
}

void registerTestGraph()
{
    // Has to run before QML that imports PlotaraTest is loaded.
    qmlRegisterType<TestGraph>("PlotaraTest", 1, 0, "TestGraph3D");
}
