/*
 * Puts a QML-facing layer over QSurface3DSeries, which keeps the proxy and the selected point,
 * while the gradients given as script values live in a private helper. Several members reuse a
 * base name with another type, so the static type of the pointer decides which one a C++ caller
 * reaches.
 */
#ifndef QQUICKGRAPHSSURFACE3DSERIES_H
#define QQUICKGRAPHSSURFACE3DSERIES_H

#include <qsurface3dseries.h>

#include <QtCore/qpoint.h>
#include <QtQml/qjsvalue.h>
#include <QtQml/qqmllist.h>

#include <memory>

// Surface3DSeries in QML: a surface series that takes its proxy as a child
// and its gradients as QML Gradient objects.
class QQuickGraphs3DSeriesGradients;

class Q_PLOTARA_EXPORT QQuickGraphsSurface3DSeries : public QSurface3DSeries
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Surface3DSeries)
    Q_CLASSINFO("DefaultProperty", "seriesChildren")

    Q_PROPERTY(QQmlListProperty<QObject> seriesChildren READ seriesChildren CONSTANT)
    Q_PROPERTY(QPointF selectedPoint READ qmlSelectedPoint WRITE setQmlSelectedPoint NOTIFY selectedPointChanged)
    Q_PROPERTY(QPointF invalidSelectionPosition READ invalidSelectionPosition CONSTANT)
    Q_PROPERTY(QJSValue baseGradient READ baseGradient WRITE setBaseGradient NOTIFY baseGradientChanged)
    Q_PROPERTY(QJSValue singleHighlightGradient READ singleHighlightGradient WRITE setSingleHighlightGradient NOTIFY singleHighlightGradientChanged)
    Q_PROPERTY(QJSValue multiHighlightGradient READ multiHighlightGradient WRITE setMultiHighlightGradient NOTIFY multiHighlightGradientChanged)

public:
    explicit QQuickGraphsSurface3DSeries(QObject *parent = nullptr);
    // Defined in the source file, where the helper's type is complete; a default written here
    // would not compile.
    ~QQuickGraphsSurface3DSeries() override;

    QQmlListProperty<QObject> seriesChildren();

    // The selected point as a QPointF: x is the column and y the row, so column 3 of row 1 reads
    // as (3.0, 1.0).
    QPointF qmlSelectedPoint() const;
    void setQmlSelectedPoint(QPointF position);
    QPointF invalidSelectionPosition() const;

    // Hides the base getter: through a QSurface3DSeries pointer, baseGradient() gives the
    // QLinearGradient that the graph draws with.
    QJSValue baseGradient() const;
    void setBaseGradient(const QJSValue &gradient);
    QJSValue singleHighlightGradient() const;
    void setSingleHighlightGradient(const QJSValue &gradient);
    QJSValue multiHighlightGradient() const;
    void setMultiHighlightGradient(const QJSValue &gradient);

public Q_SLOTS:
    void handleBaseGradientUpdate();
    void handleSingleHighlightGradientUpdate();
    void handleMultiHighlightGradientUpdate();

Q_SIGNALS:
    // Hides the base signal of the same name, so a connection that needs the QPoint version must
    // name QSurface3DSeries explicitly.
    void selectedPointChanged(QPointF position);
    void baseGradientChanged(QJSValue gradient);
    void singleHighlightGradientChanged(QJSValue gradient);
    void multiHighlightGradientChanged(QJSValue gradient);

private:
    // Owned by this series and created in the constructor, so the accessors and slots use it
    // without a null check.
    std::unique_ptr<QQuickGraphs3DSeriesGradients> m_gradients;
    Q_DISABLE_COPY_MOVE(QQuickGraphsSurface3DSeries)
};

#endif // QQUICKGRAPHSSURFACE3DSERIES_H
