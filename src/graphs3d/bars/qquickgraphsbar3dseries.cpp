/*
 * Carries values between QML's types and those of the bar series underneath: QPointF against
 * QPoint, script values against gradients, Color objects against a list of QColor. Gradient writes
 * go through one helper keyed by kind, and a change signal follows only when that helper returns
 * true. Row colours exist twice, as Color objects here and as plain colours in the base series.
 * Appending or clearing from QML rewrites the base list, a changed Color object rewrites one entry
 * of it, and reading an empty object list builds objects from the base colours.
 */
#include "qquickgraphsbar3dseries.h"

#include <qquickgraphs3dseries_p.h>
#include <qquickgraphscolor.h>

#include <QtCore/qdebug.h>

using Kind = QQuickGraphs3DSeriesGradients::Kind;

// The QML side of the series: its gradients and the Color objects of its
// row colours (some of them made here, from colours set from C++).
class QQuickGraphsBar3DSeriesPrivate
{
public:
    QQuickGraphs3DSeriesGradients gradients;
    // Holds either objects that QML appended or objects built here, not a mix: building starts
    // only from an empty list, and an append drops the built ones first.
    QList<QQuickGraphsColor *> rowColors;
    // True while every entry of rowColors was made by rowColorElements, which is what allows them
    // all to be deleted.
    bool rowColorsBuiltHere = false;
};

namespace {

QQuickGraphsBar3DSeries *owner(QQmlListProperty<QObject> *list)
{
    return static_cast<QQuickGraphsBar3DSeries *>(list->object);
}

void appendSeriesChild(QQmlListProperty<QObject> *list, QObject *child)
{
    // A child that is no bar data proxy is passed over without a warning. A second proxy child
    // goes to setDataProxy like the first.
    if (auto *proxy = qobject_cast<QBarDataProxy *>(child))
        owner(list)->setDataProxy(proxy);
}

} // namespace

QQuickGraphsBar3DSeries::QQuickGraphsBar3DSeries(QObject *parent)
    : QBar3DSeries(parent), m_qml(std::make_unique<QQuickGraphsBar3DSeriesPrivate>())
{
    // The base signal carries a QPoint and this class hides it with a QPointF signal of the same
    // name, so each base emission is repeated in the form that QML listens to.
    connect(this, &QBar3DSeries::selectedBarChanged, this,
            [this](QPoint position) { emit selectedBarChanged(QPointF(position)); });
}

// Defined here, where the private class is complete; unique_ptr could not delete it from the
// header.
QQuickGraphsBar3DSeries::~QQuickGraphsBar3DSeries() = default;

QQmlListProperty<QObject> QQuickGraphsBar3DSeries::seriesChildren()
{
    // Only the append function is given, so QML can add children but cannot count, read or clear
    // them through this property.
    return QQmlListProperty<QObject>(this, nullptr, &appendSeriesChild, nullptr, nullptr, nullptr);
}

QPointF QQuickGraphsBar3DSeries::qmlSelectedBar() const
{
    return QPointF(QBar3DSeries::selectedBar());
}

void QQuickGraphsBar3DSeries::setQmlSelectedBar(QPointF position)
{
    QBar3DSeries::setSelectedBar(Plotara::selectionFromQml(position));
}

QPointF QQuickGraphsBar3DSeries::invalidSelectionPosition() const
{
    return QPointF(QBar3DSeries::invalidSelectionPosition());
}

QJSValue QQuickGraphsBar3DSeries::baseGradient() const
{
    return m_qml->gradients.value(Kind::Base);
}

void QQuickGraphsBar3DSeries::setBaseGradient(const QJSValue &gradient)
{
    if (m_qml->gradients.assign(this, Kind::Base, gradient))
        emit baseGradientChanged(gradient);
}

QJSValue QQuickGraphsBar3DSeries::singleHighlightGradient() const
{
    return m_qml->gradients.value(Kind::SingleHighlight);
}

void QQuickGraphsBar3DSeries::setSingleHighlightGradient(const QJSValue &gradient)
{
    if (m_qml->gradients.assign(this, Kind::SingleHighlight, gradient))
        emit singleHighlightGradientChanged(gradient);
}

QJSValue QQuickGraphsBar3DSeries::multiHighlightGradient() const
{
    return m_qml->gradients.value(Kind::MultiHighlight);
}

void QQuickGraphsBar3DSeries::setMultiHighlightGradient(const QJSValue &gradient)
{
    if (m_qml->gradients.assign(this, Kind::MultiHighlight, gradient))
        emit multiHighlightGradientChanged(gradient);
}

void QQuickGraphsBar3DSeries::handleBaseGradientUpdate()
{
    // Applies the gradient already held for this kind again. The property's value stays the same,
    // so no change signal is sent.
    m_qml->gradients.apply(this, Kind::Base);
}

void QQuickGraphsBar3DSeries::handleSingleHighlightGradientUpdate()
{
    m_qml->gradients.apply(this, Kind::SingleHighlight);
}

void QQuickGraphsBar3DSeries::handleMultiHighlightGradientUpdate()
{
    m_qml->gradients.apply(this, Kind::MultiHighlight);
}

// Row colours

namespace {

QQuickGraphsBar3DSeries *colorOwner(QQmlListProperty<QQuickGraphsColor> *list)
{
    return static_cast<QQuickGraphsBar3DSeries *>(list->object);
}

} // namespace

QQmlListProperty<QQuickGraphsColor> QQuickGraphsBar3DSeries::rowColorsList()
{
    return QQmlListProperty<QQuickGraphsColor>(this, nullptr, &rowColorsAppend, &rowColorsCount,
                                               &rowColorsAt, &rowColorsClear);
}

QList<QQuickGraphsColor *> &QQuickGraphsBar3DSeries::rowColorElements()
{
    // Built from the series' colours when QML reads an empty list.
    QQuickGraphsBar3DSeriesPrivate *d = m_qml.get();
    // With no colours in the series either, the list stays empty, the flag stays false and the
    // next read tries again.
    if (d->rowColors.isEmpty()) {
        const QList<QColor> colors = rowColors();
        for (const QColor &color : colors) {
            auto *element = new QQuickGraphsColor(this);
            element->setColor(color);
            // Built objects are connected like appended ones, so a colour changed through one of
            // them reaches the series too.
            connect(element, &QQuickGraphsColor::colorChanged, this,
                    &QQuickGraphsBar3DSeries::handleRowColorUpdate);
            d->rowColors.append(element);
        }
        d->rowColorsBuiltHere = !d->rowColors.isEmpty();
    }
    return d->rowColors;
}

void QQuickGraphsBar3DSeries::dropRowColorsBuiltHere()
{
    QQuickGraphsBar3DSeriesPrivate *d = m_qml.get();
    if (!d->rowColorsBuiltHere)
        return;
    // The objects have to go before the list is cleared, which would lose the pointers. Objects
    // that came from QML never get this far, as the flag is false for them.
    qDeleteAll(d->rowColors);
    d->rowColors.clear();
    d->rowColorsBuiltHere = false;
}

void QQuickGraphsBar3DSeries::rowColorsAppend(QQmlListProperty<QQuickGraphsColor> *list,
                                              QQuickGraphsColor *color)
{
    if (!color) {
        qWarning("Color is invalid, use Color");
        return;
    }
    QQuickGraphsBar3DSeries *series = colorOwner(list);
    QQuickGraphsBar3DSeriesPrivate *d = series->m_qml.get();
    // Without this, the first colour appended from QML would follow the ones built from the
    // series' own colours instead of replacing them.
    series->dropRowColorsBuiltHere();
    d->rowColors.append(color);
    connect(color, &QQuickGraphsColor::colorChanged, series,
            &QQuickGraphsBar3DSeries::handleRowColorUpdate);
    // The series takes its colours as a whole list, so each append sends all of them again: the
    // third append sends three colours.
    QList<QColor> colors;
    colors.reserve(d->rowColors.size());
    for (const QQuickGraphsColor *element : std::as_const(d->rowColors))
        colors.append(element->color());
    series->setRowColors(colors);
}

qsizetype QQuickGraphsBar3DSeries::rowColorsCount(QQmlListProperty<QQuickGraphsColor> *list)
{
    return colorOwner(list)->rowColorElements().size();
}

QQuickGraphsColor *QQuickGraphsBar3DSeries::rowColorsAt(QQmlListProperty<QQuickGraphsColor> *list,
                                                        qsizetype index)
{
    // An index outside the list gives a null pointer.
    return colorOwner(list)->rowColorElements().value(index);
}

void QQuickGraphsBar3DSeries::rowColorsClear(QQmlListProperty<QQuickGraphsColor> *list)
{
    QQuickGraphsBar3DSeries *series = colorOwner(list);
    QQuickGraphsBar3DSeriesPrivate *d = series->m_qml.get();
    series->dropRowColorsBuiltHere();
    // Objects left at this point came from QML and live on after the clear, so they are
    // disconnected or their later changes would still call handleRowColorUpdate.
    for (QQuickGraphsColor *element : std::as_const(d->rowColors))
        disconnect(element, nullptr, series, nullptr);
    d->rowColors.clear();
    series->setRowColors({});
}

void QQuickGraphsBar3DSeries::handleRowColorUpdate()
{
    auto *color = qobject_cast<QQuickGraphsColor *>(sender());
    if (!color)
        return;
    const qsizetype index = std::max<qsizetype>(m_qml->rowColors.indexOf(color), 0);
    QList<QColor> colors = rowColors();
    if (index >= colors.size())
        return;
    // Changes one entry in a copy and hands the whole list back. If the second of three objects
    // changes, index 1 is replaced and the other two colours stay.
    colors[index] = color->color();
    setRowColors(colors);
}
