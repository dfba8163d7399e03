/*
 * Translates between the value types QML uses and those the surface series works with. A selection
 * goes down to QSurface3DSeries as a QPoint and comes back through the signal connected in the
 * constructor. The three gradients share one helper, keyed by kind: the setters assign to it, the
 * getters read from it, and the update slots have it apply that kind to this series.
 */
#include "qquickgraphssurface3dseries.h"

#include <qquickgraphs3dseries_p.h>

using Kind = QQuickGraphs3DSeriesGradients::Kind;

QQuickGraphsSurface3DSeries::QQuickGraphsSurface3DSeries(QObject *parent)
    : QSurface3DSeries(parent), m_gradients(std::make_unique<QQuickGraphs3DSeriesGradients>())
{
    // The base signal carries a QPoint, but the QML property notifies with a QPointF. Without this
    // relay, bindings on selectedPoint would miss changes made through the base class.
    connect(this, &QSurface3DSeries::selectedPointChanged, this,
            [this](QPoint position) { emit selectedPointChanged(QPointF(position)); });
}

QQuickGraphsSurface3DSeries::~QQuickGraphsSurface3DSeries() = default;

QQmlListProperty<QObject> QQuickGraphsSurface3DSeries::seriesChildren()
{
    const auto append = [](QQmlListProperty<QObject> *list, QObject *child) {
        // Children of other types are ignored; with several proxies, each is set in turn, the last
        // one last.
        if (auto *proxy = qobject_cast<QSurfaceDataProxy *>(child))
            static_cast<QQuickGraphsSurface3DSeries *>(list->object)->setDataProxy(proxy);
    };
    // Only an append function is given, so QML can add children but not count, read or clear them.
    return QQmlListProperty<QObject>(this, nullptr, append, nullptr, nullptr, nullptr);
}

QPointF QQuickGraphsSurface3DSeries::qmlSelectedPoint() const
{
    return QPointF(QSurface3DSeries::selectedPoint());
}

void QQuickGraphsSurface3DSeries::setQmlSelectedPoint(QPointF position)
{
    // Emits nothing itself: the notification comes through the constructor's connection.
    QSurface3DSeries::setSelectedPoint(Plotara::selectionFromQml(position));
}

QPointF QQuickGraphsSurface3DSeries::invalidSelectionPosition() const
{
    return QPointF(QSurface3DSeries::invalidSelectionPosition());
}

QJSValue QQuickGraphsSurface3DSeries::baseGradient() const
{
    return m_gradients->value(Kind::Base);
}

void QQuickGraphsSurface3DSeries::setBaseGradient(const QJSValue &gradient)
{
    // When the helper returns false, no signal goes out and bindings are not evaluated again.
    if (m_gradients->assign(this, Kind::Base, gradient))
        emit baseGradientChanged(gradient);
}

QJSValue QQuickGraphsSurface3DSeries::singleHighlightGradient() const
{
    return m_gradients->value(Kind::SingleHighlight);
}

void QQuickGraphsSurface3DSeries::setSingleHighlightGradient(const QJSValue &gradient)
{
    if (m_gradients->assign(this, Kind::SingleHighlight, gradient))
        emit singleHighlightGradientChanged(gradient);
}

QJSValue QQuickGraphsSurface3DSeries::multiHighlightGradient() const
{
    return m_gradients->value(Kind::MultiHighlight);
}

void QQuickGraphsSurface3DSeries::setMultiHighlightGradient(const QJSValue &gradient)
{
    if (m_gradients->assign(this, Kind::MultiHighlight, gradient))
        emit multiHighlightGradientChanged(gradient);
}

void QQuickGraphsSurface3DSeries::handleBaseGradientUpdate()
{
    m_gradients->apply(this, Kind::Base);
}

void QQuickGraphsSurface3DSeries::handleSingleHighlightGradientUpdate()
{
    m_gradients->apply(this, Kind::SingleHighlight);
}

void QQuickGraphsSurface3DSeries::handleMultiHighlightGradientUpdate()
{
    m_gradients->apply(this, Kind::MultiHighlight);
}
