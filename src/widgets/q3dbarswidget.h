/*
 * Declares the widget form of the bars graph, with its settings as Qt properties. The state lives
 * in the hosted graph, not in this class: each READ function asks the graph and each WRITE
 * function passes the value on. If the graph could not be created, the object still works as a
 * widget, but its setters have no effect and emit nothing.
 */
#ifndef Q3DBARSWIDGET_H
#define Q3DBARSWIDGET_H

#include <qabstract3dgraphwidget.h>
#include <qbar3dseries.h>
#include <qcategory3daxis.h>
#include <qquickgraphsbars.h>
#include <qvalue3daxis.h>

#include <QtCore/qsize.h>

// The bars graph (Bars3D) inside a widget.
class Q_PLOTARA_WIDGETS_EXPORT Q3DBarsWidget : public QAbstract3DGraphWidget
{
    Q_OBJECT

    Q_PROPERTY(bool multiSeriesUniform READ isMultiSeriesUniform WRITE setMultiSeriesUniform NOTIFY multiSeriesUniformChanged)
    Q_PROPERTY(float barThickness READ barThickness WRITE setBarThickness NOTIFY barThicknessChanged)
    Q_PROPERTY(QSizeF barSpacing READ barSpacing WRITE setBarSpacing NOTIFY barSpacingChanged)
    Q_PROPERTY(bool barSpacingRelative READ isBarSpacingRelative WRITE setBarSpacingRelative NOTIFY barSpacingRelativeChanged)
    Q_PROPERTY(QSizeF barSeriesMargin READ barSeriesMargin WRITE setBarSeriesMargin NOTIFY barSeriesMarginChanged)
    Q_PROPERTY(QCategory3DAxis *rowAxis READ rowAxis WRITE setRowAxis NOTIFY rowAxisChanged)
    Q_PROPERTY(QCategory3DAxis *columnAxis READ columnAxis WRITE setColumnAxis NOTIFY columnAxisChanged)
    Q_PROPERTY(QValue3DAxis *valueAxis READ valueAxis WRITE setValueAxis NOTIFY valueAxisChanged)
    Q_PROPERTY(QBar3DSeries *primarySeries READ primarySeries WRITE setPrimarySeries NOTIFY primarySeriesChanged)
    Q_PROPERTY(QBar3DSeries *selectedSeries READ selectedSeries NOTIFY selectedSeriesChanged)
    Q_PROPERTY(float floorLevel READ floorLevel WRITE setFloorLevel NOTIFY floorLevelChanged)

public:
    // There is no parent argument, and the base starts without a parent: the caller places the
    // widget in a layout or under a parent, or deletes it.
    Q3DBarsWidget();
    ~Q3DBarsWidget() override;

    // The hosted graph; null when it could not be created.
    QQuickGraphsBars *graphBars();
    // The const overload serves the getters, which must not change the graph.
    const QQuickGraphsBars *graphBars() const;

    void setPrimarySeries(QBar3DSeries *series);
    QBar3DSeries *primarySeries() const;
    void addSeries(QBar3DSeries *series);
    void removeSeries(QBar3DSeries *series);
    // The index is handed to the graph unchanged, with no range check here.
    void insertSeries(int index, QBar3DSeries *series);
    // The bar series of the graph, in order.
    QList<QBar3DSeries *> seriesList() const;
    // Null without a graph; the property has no WRITE function.
    QBar3DSeries *selectedSeries() const;

    void setMultiSeriesUniform(bool uniform);
    bool isMultiSeriesUniform() const;
    void setBarThickness(float thicknessRatio);
    // Returns 0 without a graph.
    float barThickness() const;
    void setBarSpacing(QSizeF spacing);
    // Without a graph this is a default QSizeF, whose width and height are -1, so isValid() tells
    // it from a real spacing of zero.
    QSizeF barSpacing() const;
    void setBarSpacingRelative(bool relative);
    bool isBarSpacingRelative() const;
    void setBarSeriesMargin(QSizeF margin);
    QSizeF barSeriesMargin() const;
    void setFloorLevel(float level);
    float floorLevel() const;

    // A null axis gives the graph its default axis, which the change
    // signal then carries.
    void setRowAxis(QCategory3DAxis *axis);
    QCategory3DAxis *rowAxis() const;
    void setColumnAxis(QCategory3DAxis *axis);
    QCategory3DAxis *columnAxis() const;
    void setValueAxis(QValue3DAxis *axis);
    QValue3DAxis *valueAxis() const;
    void addAxis(QAbstract3DAxis *axis);
    void releaseAxis(QAbstract3DAxis *axis);
    // Holds axes of every type the graph has, category and value axes alike.
    QList<QAbstract3DAxis *> axes() const;

Q_SIGNALS:
    // Emitted on each call of the setter that reaches a graph, even when the value is the same.
    void multiSeriesUniformChanged(bool uniform);
    void barThicknessChanged(float thicknessRatio);
    void barSpacingChanged(QSizeF spacing);
    void barSpacingRelativeChanged(bool relative);
    void barSeriesMarginChanged(QSizeF margin);
    void rowAxisChanged(QCategory3DAxis *axis);
    void columnAxisChanged(QCategory3DAxis *axis);
    void valueAxisChanged(QValue3DAxis *axis);
    void primarySeriesChanged(QBar3DSeries *series);
    // Relayed from the graph, unlike the other signals here.
    void selectedSeriesChanged(QBar3DSeries *series);
    void floorLevelChanged(float level);

private:
    Q_DISABLE_COPY_MOVE(Q3DBarsWidget)
};

#endif // Q3DBARSWIDGET_H
