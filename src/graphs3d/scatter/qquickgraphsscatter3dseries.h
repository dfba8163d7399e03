/*
 * Gives QML a scatter series whose nested objects go through the default property seriesChildren,
 * where a proxy becomes the data proxy. Each gradient has a getter, a setter, a change signal and
 * an update slot, and all of them work on the state behind m_gradients.
 */
#ifndef QQUICKGRAPHSSCATTER3DSERIES_H
#define QQUICKGRAPHSSCATTER3DSERIES_H

#include <qscatter3dseries.h>

#include <QtQml/qjsvalue.h>
#include <QtQml/qqmllist.h>

#include <memory>

// Scatter3DSeries in QML: a scatter series that takes its proxy as a child
// and its gradients as QML Gradient objects.
class QQuickGraphs3DSeriesGradients;

class Q_PLOTARA_EXPORT QQuickGraphsScatter3DSeries : public QScatter3DSeries
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Scatter3DSeries)
    Q_CLASSINFO("DefaultProperty", "seriesChildren")

    Q_PROPERTY(QQmlListProperty<QObject> seriesChildren READ seriesChildren CONSTANT)
    Q_PROPERTY(QJSValue baseGradient READ baseGradient WRITE setBaseGradient NOTIFY baseGradientChanged)
    Q_PROPERTY(QJSValue singleHighlightGradient READ singleHighlightGradient WRITE setSingleHighlightGradient NOTIFY singleHighlightGradientChanged)
    Q_PROPERTY(QJSValue multiHighlightGradient READ multiHighlightGradient WRITE setMultiHighlightGradient NOTIFY multiHighlightGradientChanged)
    Q_PROPERTY(qsizetype invalidSelectionIndex READ invalidSelectionIndex CONSTANT)

public:
    explicit QQuickGraphsScatter3DSeries(QObject *parent = nullptr);
    ~QQuickGraphsScatter3DSeries() override;

    QQmlListProperty<QObject> seriesChildren();

    QJSValue baseGradient() const;
    void setBaseGradient(const QJSValue &gradient);
    QJSValue singleHighlightGradient() const;
    void setSingleHighlightGradient(const QJSValue &gradient);
    QJSValue multiHighlightGradient() const;
    void setMultiHighlightGradient(const QJSValue &gradient);

    // Hides the base function so that the property can read it. The call must stay qualified, as
    // the plain name would call this function again without end.
    qsizetype invalidSelectionIndex() const { return QScatter3DSeries::invalidSelectionIndex(); }

public Q_SLOTS:
    // The update slots take no gradient: they apply the one last assigned for their kind.
    void handleBaseGradientUpdate();
    void handleSingleHighlightGradientUpdate();
    void handleMultiHighlightGradientUpdate();

Q_SIGNALS:
    void baseGradientChanged(QJSValue gradient);
    void singleHighlightGradientChanged(QJSValue gradient);
    void multiHighlightGradientChanged(QJSValue gradient);

private:
    // Owned by the series and created in its constructor. The type is only declared above, so code
    // that creates or deletes it belongs in the source file.
    std::unique_ptr<QQuickGraphs3DSeriesGradients> m_gradients;
    Q_DISABLE_COPY_MOVE(QQuickGraphsScatter3DSeries)
};

#endif // QQUICKGRAPHSSCATTER3DSERIES_H
