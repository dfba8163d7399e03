/*
 * Redeclares parts of the base series for QML under the same names but with QML's types, hiding
 * the base members rather than replacing them. C++ code that works through a QBar3DSeries pointer
 * therefore still meets the QPoint forms. State that only QML needs sits behind m_qml, and the
 * list properties reach it through static functions that find the series from the list's object
 * pointer.
 */
#ifndef QQUICKGRAPHSBAR3DSERIES_H
#define QQUICKGRAPHSBAR3DSERIES_H

#include <qbar3dseries.h>

#include <QtCore/qpoint.h>
#include <QtQml/qjsvalue.h>
#include <QtQml/qqmllist.h>

#include <memory>

class QQuickGraphsColor;
class QQuickGraphsBar3DSeriesPrivate;

// Bar3DSeries in QML: a bar series that takes its proxy as a child, its
// gradients as QML Gradient objects and its row colours as Color objects.
class Q_PLOTARA_EXPORT QQuickGraphsBar3DSeries : public QBar3DSeries
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Bar3DSeries)
    Q_CLASSINFO("DefaultProperty", "seriesChildren")

    Q_PROPERTY(QQmlListProperty<QObject> seriesChildren READ seriesChildren CONSTANT)
    Q_PROPERTY(QPointF selectedBar READ qmlSelectedBar WRITE setQmlSelectedBar NOTIFY selectedBarChanged)
    Q_PROPERTY(QPointF invalidSelectionPosition READ invalidSelectionPosition CONSTANT)
    Q_PROPERTY(QJSValue baseGradient READ baseGradient WRITE setBaseGradient NOTIFY baseGradientChanged)
    Q_PROPERTY(QJSValue singleHighlightGradient READ singleHighlightGradient WRITE setSingleHighlightGradient NOTIFY singleHighlightGradientChanged)
    Q_PROPERTY(QJSValue multiHighlightGradient READ multiHighlightGradient WRITE setMultiHighlightGradient NOTIFY multiHighlightGradientChanged)
    Q_PROPERTY(QQmlListProperty<QQuickGraphsColor> rowColors READ rowColorsList CONSTANT)

public:
    explicit QQuickGraphsBar3DSeries(QObject *parent = nullptr);
    ~QQuickGraphsBar3DSeries() override;

    QQmlListProperty<QObject> seriesChildren();

    QPointF qmlSelectedBar() const;
    void setQmlSelectedBar(QPointF position);
    QPointF invalidSelectionPosition() const;

    QJSValue baseGradient() const;
    void setBaseGradient(const QJSValue &gradient);
    QJSValue singleHighlightGradient() const;
    void setSingleHighlightGradient(const QJSValue &gradient);
    QJSValue multiHighlightGradient() const;
    void setMultiHighlightGradient(const QJSValue &gradient);

    QQmlListProperty<QQuickGraphsColor> rowColorsList();

public Q_SLOTS:
    void handleBaseGradientUpdate();
    void handleSingleHighlightGradientUpdate();
    void handleMultiHighlightGradientUpdate();
    // Meant to run from a signal: it finds the changed Color through sender() and does nothing
    // when there is none.
    void handleRowColorUpdate();

Q_SIGNALS:
    // Hides the base signal that carries a QPoint. Name the class explicitly when connecting,
    // since the two are separate signals.
    void selectedBarChanged(QPointF position);
    void baseGradientChanged(QJSValue gradient);
    void singleHighlightGradientChanged(QJSValue gradient);
    void multiHighlightGradientChanged(QJSValue gradient);

private:
    // May create objects although it serves reads. The reference points into m_qml, so an append
    // or clear changes what it shows.
    QList<QQuickGraphsColor *> &rowColorElements();
    void dropRowColorsBuiltHere();
    // Static because QQmlListProperty takes plain function pointers; the series comes from the
    // list argument.
    static void rowColorsAppend(QQmlListProperty<QQuickGraphsColor> *list, QQuickGraphsColor *color);
    static qsizetype rowColorsCount(QQmlListProperty<QQuickGraphsColor> *list);
    static QQuickGraphsColor *rowColorsAt(QQmlListProperty<QQuickGraphsColor> *list, qsizetype index);
    static void rowColorsClear(QQmlListProperty<QQuickGraphsColor> *list);

    // The type is incomplete here, so the constructor and destructor must stay in the source file.
    std::unique_ptr<QQuickGraphsBar3DSeriesPrivate> m_qml;
    Q_DISABLE_COPY_MOVE(QQuickGraphsBar3DSeries)
};

#endif // QQUICKGRAPHSBAR3DSERIES_H
