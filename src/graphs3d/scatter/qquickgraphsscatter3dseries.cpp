/*
 * Connects a scatter series to QML by taking a nested proxy as its data proxy and by handing its
 * gradients to one helper object, which tells them apart by Kind. A setter passes the new value to
 * assign and emits the change signal only if that returns true. The update slots call apply for
 * the gradient already held and emit nothing themselves.
 */
#include "qquickgraphsscatter3dseries.h"

#include <qquickgraphs3dseries_p.h>

using Kind = QQuickGraphs3DSeriesGradients::Kind;

QQuickGraphsScatter3DSeries::QQuickGraphsScatter3DSeries(QObject *parent)
    : QScatter3DSeries(parent), m_gradients(std::make_unique<QQuickGraphs3DSeriesGradients>())
{ }

// Defined here and not in the header, since unique_ptr needs the complete gradients type to delete
// it.
QQuickGraphsScatter3DSeries::~QQuickGraphsScatter3DSeries() = default;

QQmlListProperty<QObject> QQuickGraphsScatter3DSeries::seriesChildren()
{
    // Children that are not scatter proxies are passed over without a message. If several proxies
    // are nested, each is set in turn.
    const auto append = [](QQmlListProperty<QObject> *list, QObject *child) {
        if (auto *proxy = qobject_cast<QScatterDataProxy *>(child))
            static_cast<QQuickGraphsScatter3DSeries *>(list->object)->setDataProxy(proxy);
    };
    // With no count, at or clear function the list can only be appended to.
    return QQmlListProperty<QObject>(this, nullptr, append, nullptr, nullptr, nullptr);
}

QJSValue QQuickGraphsScatter3DSeries::baseGradient() const
{
    return m_gradients->value(Kind::Base);
}

void QQuickGraphsScatter3DSeries::setBaseGradient(const QJSValue &gradient)
{
    if (m_gradients->assign(this, Kind::Base, gradient))
        emit baseGradientChanged(gradient);
}

QJSValue QQuickGraphsScatter3DSeries::singleHighlightGradient() const
{
    return m_gradients->value(Kind::SingleHighlight);
}

void QQuickGraphsScatter3DSeries::setSingleHighlightGradient(const QJSValue &gradient)
{
    if (m_gradients->assign(this, Kind::SingleHighlight, gradient))
        emit singleHighlightGradientChanged(gradient);
}

QJSValue QQuickGraphsScatter3DSeries::multiHighlightGradient() const
{
    return m_gradients->value(Kind::MultiHighlight);
}

void QQuickGraphsScatter3DSeries::setMultiHighlightGradient(const QJSValue &gradient)
{
    if (m_gradients->assign(this, Kind::MultiHighlight, gradient))
        emit multiHighlightGradientChanged(gradient);
}

void QQuickGraphsScatter3DSeries::handleBaseGradientUpdate()
{
    m_gradients->apply(this, Kind::Base);
}

void QQuickGraphsScatter3DSeries::handleSingleHighlightGradientUpdate()
{
    m_gradients->apply(this, Kind::SingleHighlight);
}

void QQuickGraphsScatter3DSeries::handleMultiHighlightGradientUpdate()
{
    m_gradients->apply(this, Kind::MultiHighlight);
}
