/*
 * Exposes a 3D bar chart to QML as Bars3D, with its state held in QQuickGraphsBarsPrivate. Three
 * axes and a list of series are the input: the category axes choose which stored rows and columns
 * are shown, while the value axis and the floor level fix the bar heights. Changes are noted as
 * flags first; synchData() turns them into layout work, and updateGraph() then builds the models,
 * places them, colours them and refreshes the selection last. The layout has to be current before
 * updateGraph() runs, because the positions are computed from it.
 */
#ifndef QQUICKGRAPHSBARS_H
#define QQUICKGRAPHSBARS_H

#include <qquickgraphsitem.h>
#include <qbar3dseries.h>
#include <qcategory3daxis.h>
#include <qvalue3daxis.h>

#include <QtCore/qsize.h>
#include <QtQml/qqmllist.h>

class QQuickGraphsBarsPrivate;

// Bars3D: bars in rows and columns, their heights on the value axis. Each
// series is drawn by one model per bar or by a few instanced models
// (optimizationHint), its bars side by side with those of the other series.
class Q_PLOTARA_EXPORT QQuickGraphsBars : public QQuickGraphsItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Bars3D)
    QML_ADDED_IN_VERSION(6, 6)
    Q_CLASSINFO("DefaultProperty", "seriesList")

    Q_PROPERTY(QCategory3DAxis *rowAxis READ rowAxis WRITE setRowAxis NOTIFY rowAxisChanged)
    Q_PROPERTY(QValue3DAxis *valueAxis READ valueAxis WRITE setValueAxis NOTIFY valueAxisChanged)
    Q_PROPERTY(QCategory3DAxis *columnAxis READ columnAxis WRITE setColumnAxis NOTIFY columnAxisChanged)
    Q_PROPERTY(bool multiSeriesUniform READ isMultiSeriesUniform WRITE setMultiSeriesUniform NOTIFY multiSeriesUniformChanged)
    Q_PROPERTY(float barThickness READ barThickness WRITE setBarThickness NOTIFY barThicknessChanged)
    Q_PROPERTY(QSizeF barSpacing READ barSpacing WRITE setBarSpacing NOTIFY barSpacingChanged)
    Q_PROPERTY(bool barSpacingRelative READ isBarSpacingRelative WRITE setBarSpacingRelative NOTIFY barSpacingRelativeChanged)
    Q_PROPERTY(QSizeF barSeriesMargin READ barSeriesMargin WRITE setBarSeriesMargin NOTIFY barSeriesMarginChanged)
    Q_PROPERTY(QQmlListProperty<QBar3DSeries> seriesList READ seriesListQml CONSTANT)
    Q_PROPERTY(QBar3DSeries *selectedSeries READ selectedSeries NOTIFY selectedSeriesChanged)
    Q_PROPERTY(QBar3DSeries *primarySeries READ primarySeries WRITE setPrimarySeries NOTIFY primarySeriesChanged)
    Q_PROPERTY(float floorLevel READ floorLevel WRITE setFloorLevel NOTIFY floorLevelChanged)

public:
    explicit QQuickGraphsBars(QQuickItem *parent = nullptr);
    ~QQuickGraphsBars() override;

    // Rows run along the depth (z) of the scene and columns along its width (x). The layout code
    // tests for a missing axis before it uses one, so new callers should be ready for null as
    // well.
    QCategory3DAxis *rowAxis() const;
    void setRowAxis(QCategory3DAxis *axis);
    QValue3DAxis *valueAxis() const;
    void setValueAxis(QValue3DAxis *axis);
    QCategory3DAxis *columnAxis() const;
    void setColumnAxis(QCategory3DAxis *axis);

    bool isMultiSeriesUniform() const;
    // With two visible series each bar gets half the width. Uniform halves the depth too, so the
    // bars keep their proportions; without it the depth stays whole.
    void setMultiSeriesUniform(bool uniform);
    float barThickness() const;
    // The ratio is width to depth: 2 makes a bar half as deep as it is wide. The layout takes a
    // ratio that is zero, negative or not finite as 1.
    void setBarThickness(float thicknessRatio);
    QSizeF barSpacing() const;
    // The width of the size is the gap between columns, its height the gap between rows. A gap too
    // small or negative is raised to a small minimum by the layout.
    void setBarSpacing(QSizeF spacing);
    bool isBarSpacingRelative() const;
    // Relative spacing is counted in bar sizes, absolute spacing in a unit tied to the bar width
    // alone, so the two differ in depth as soon as barThickness is not 1.
    void setBarSpacingRelative(bool relative);
    QSizeF barSeriesMargin() const;
    // The margin is a share taken off the bar: a width of 0.2 leaves 80% of the bar's width, and
    // the height does the same for its depth.
    void setBarSeriesMargin(QSizeF margin);
    float floorLevel() const;
    // The level may lie outside the value axis range; the layout then uses the nearer end of the
    // range as the floor and keeps the level itself unchanged.
    void setFloorLevel(float level);

    QQmlListProperty<QBar3DSeries> seriesListQml();
    // The bar series of the graph, in order.
    QList<QBar3DSeries *> barSeriesList() const;
    Q_INVOKABLE void addSeries(QBar3DSeries *series);
    Q_INVOKABLE void removeSeries(QBar3DSeries *series);
    Q_INVOKABLE void insertSeries(int index, QBar3DSeries *series);
    QBar3DSeries *selectedSeries() const;
    QBar3DSeries *primarySeries() const;
    void setPrimarySeries(QBar3DSeries *series);

    // The one entry that changes the selection: position (row, column) of
    // series, checked against its data; enterSlice opens the slice view in
    // a slicing selection mode.
    void setSelectedBar(QPoint position, QBar3DSeries *series, bool enterSlice);
    Q_INVOKABLE void clearSelection() override;
    void setSelectionMode(QGraphs3D::SelectionFlags mode) override;
    Q_INVOKABLE bool doPicking(QPointF point) override;

public Q_SLOTS:
    void handleArrayReset();
    void handleRowsAdded(qsizetype startIndex, qsizetype count);
    void handleRowsChanged(qsizetype startIndex, qsizetype count);
    void handleRowsRemoved(qsizetype startIndex, qsizetype count);
    void handleRowsInserted(qsizetype startIndex, qsizetype count);
    void handleItemChanged(qsizetype rowIndex, qsizetype columnIndex);
    void handleDataRowLabelsChanged();
    void handleDataColumnLabelsChanged();
    void handleRowColorsChanged();
    void handleSeriesMeshChanged(QAbstract3DSeries::Mesh mesh);
    void handleMeshSmoothChanged(bool enable);
    void handleCameraRotationChanged();
    // The core calls these for every new axis of a slot.
    void handleAxisXChanged(QAbstract3DAxis *axis) override;
    void handleAxisYChanged(QAbstract3DAxis *axis) override;
    void handleAxisZChanged(QAbstract3DAxis *axis) override;

Q_SIGNALS:
    void rowAxisChanged(QCategory3DAxis *axis);
    void valueAxisChanged(QValue3DAxis *axis);
    void columnAxisChanged(QCategory3DAxis *axis);
    void multiSeriesUniformChanged(bool uniform);
    void barThicknessChanged(float thicknessRatio);
    void barSpacingChanged(QSizeF spacing);
    void barSpacingRelativeChanged(bool relative);
    void barSeriesMarginChanged(QSizeF margin);
    void meshFileNameChanged(const QString &filename);
    void selectedSeriesChanged(QBar3DSeries *series);
    void primarySeriesChanged(QBar3DSeries *series);
    void floorLevelChanged(float level);

protected:
    void componentComplete() override;
    void synchData() override;
    void updateGraph() override;
    void calculateSceneScalingFactors() override;
    // The index counts from the first row or column shown, not from the start of the data, and the
    // label goes to the middle of that cell.
    QVector3D calculateCategoryLabelPosition(QAbstract3DAxis *axis, QVector3D labelPosition,
                                             int index) override;
    // Here the index counts cell edges, so n cells have n + 1 lines, from 0 to n.
    float calculateCategoryGridLinePosition(QAbstract3DAxis *axis, int index) override;
    void updateAxisRange(float min, float max) override;
    void updateAxisReversed(bool enable) override;
    void updateLightStrength() override;
    void updateSelectionMode(QGraphs3D::SelectionFlags mode) override;
    void createSliceView() override;
    void updateSliceGraph() override;
    void updateSliceItemLabel(const QString &label, const QVector3D &position) override;
    void handleAxisRangeChangedBySender(QObject *sender) override;
    void handleLabelCountChanged(QQuick3DRepeater *repeater, QColor axisLabelColor) override;
    void handleAxisAutoAdjustRangeChangedInOrientation(QAbstract3DAxis::AxisOrientation orientation,
                                                       bool autoAdjust) override;
    void handleSeriesVisibilityChangedBySender(QObject *sender) override;
    void adjustAxisRanges() override;
    QAbstract3DAxis *createDefaultAxis(QAbstract3DAxis::AxisOrientation orientation) override;

private:
    // QQmlListProperty takes plain function pointers, hence static functions: they have no graph
    // of their own and must work from the list passed in.
    static void appendSeriesFunc(QQmlListProperty<QBar3DSeries> *list, QBar3DSeries *series);
    static qsizetype countSeriesFunc(QQmlListProperty<QBar3DSeries> *list);
    static QBar3DSeries *atSeriesFunc(QQmlListProperty<QBar3DSeries> *list, qsizetype index);
    static void clearSeriesFunc(QQmlListProperty<QBar3DSeries> *list);

    // Q_D() casts the base item's graphsD, so that pointer has to hold a QQuickGraphsBarsPrivate.
    // The friend declaration lets the private class call protected members such as
    // calculateSceneScalingFactors().
    Q_DECLARE_PRIVATE_D(graphsD, QQuickGraphsBars)
    Q_DISABLE_COPY_MOVE(QQuickGraphsBars)
    friend class QQuickGraphsBarsPrivate;
};

#endif // QQUICKGRAPHSBARS_H
