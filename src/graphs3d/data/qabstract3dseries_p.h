#ifndef QABSTRACT3DSERIES_P_H
#define QABSTRACT3DSERIES_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qabstract3dseries.h>
#include <plotarachange_p.h>

#include <QtCore/private/qobject_p.h>
#include <QtCore/qpointer.h>

class QAbstractDataProxy;
class QQuickGraphsItem;

// What changed in a series since its graph last applied it. All bits are set
// on a new series; the graph clears those it has applied.
enum class QAbstract3DSeriesChange : quint32 {
    Mesh = 1u << 0,
    MeshSmooth = 1u << 1,
    MeshRotation = 1u << 2,
    UserDefinedMesh = 1u << 3,
    ColorStyle = 1u << 4,
    BaseColor = 1u << 5,
    BaseGradient = 1u << 6,
    SingleHighlightColor = 1u << 7,
    SingleHighlightGradient = 1u << 8,
    MultiHighlightColor = 1u << 9,
    MultiHighlightGradient = 1u << 10,
    Name = 1u << 11,
    ItemLabel = 1u << 12,
    ItemLabelVisibility = 1u << 13,
    Visibility = 1u << 14,
};
Q_DECLARE_FLAGS(QAbstract3DSeriesChanges, QAbstract3DSeriesChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(QAbstract3DSeriesChanges)

// Theme-driven properties the user set: theme changes leave them alone.
enum class QAbstract3DSeriesThemeOverride : quint32 {
    ColorStyle = 1u << 0,
    BaseColor = 1u << 1,
    BaseGradient = 1u << 2,
    SingleHighlightColor = 1u << 3,
    SingleHighlightGradient = 1u << 4,
    MultiHighlightColor = 1u << 5,
    MultiHighlightGradient = 1u << 6,
};
Q_DECLARE_FLAGS(QAbstract3DSeriesThemeOverrides, QAbstract3DSeriesThemeOverride)
Q_DECLARE_OPERATORS_FOR_FLAGS(QAbstract3DSeriesThemeOverrides)

class Q_PLOTARA_PRIVATE_EXPORT QAbstract3DSeriesPrivate : public QObjectPrivate
{
    Q_DECLARE_PUBLIC(QAbstract3DSeries)

public:
    using Change = QAbstract3DSeriesChange;
    using ThemeOverride = QAbstract3DSeriesThemeOverride;
    static constexpr QAbstract3DSeriesChanges AllChanges =
            QAbstract3DSeriesChanges::fromInt((1u << 15) - 1);

    // How far a change reaches into the graph showing the series.
    enum class GraphEffect { None, Visuals, VisualsAndMesh };

    explicit QAbstract3DSeriesPrivate(QAbstract3DSeries::SeriesType type);
    ~QAbstract3DSeriesPrivate() override;

    static QAbstract3DSeriesPrivate *get(QAbstract3DSeries *series) { return series->d_func(); }

    // Takes over proxy; the previous one is deleted. A null proxy, the
    // current one again and the proxy of another series are ignored.
    void setDataProxy(QAbstractDataProxy *proxy);
    void setGraph(QQuickGraphsItem *graph);
    // Connects the proxy's data signals to the graph's handlers.
    virtual void connectGraphAndProxy(QQuickGraphsItem *graph) = 0;
    // Writes the label of the selected item into itemLabel.
    virtual void composeItemLabel() = 0;
    void markItemLabelDirty();
    // The label of an item at a position, for the series whose items are
    // points (scatter, surface): the axis titles, then each coordinate as
    // its axis writes it, then the series name, replaced in itemLabelFormat.
    QString composePositionLabel(const QVector3D &position) const;

    // Applies the theme's series colours; force also replaces what the user set.
    void resetToTheme(const QGraphsTheme &theme, qsizetype seriesIndex, bool force);

    // The common half of the visual setters: store and flag on change, then
    // tell the graph. Returns whether the value changed.
    template <typename T>
    bool assignVisual(T &field, const T &value, Change bit, GraphEffect effect)
    {
        if (!Plotara::assignIfChanged(field, value, changes, bit))
            return false;
        raiseGraph(effect);
        return true;
    }
    void raiseGraph(GraphEffect effect);

    const QAbstract3DSeries::SeriesType type;
    QString itemLabelFormat;
    bool visible = true;
    QPointer<QQuickGraphsItem> graph;
    QAbstract3DSeries::Mesh mesh = QAbstract3DSeries::Mesh::Cube;
    bool meshSmooth = false;
    QQuaternion meshRotation;
    QString userDefinedMesh;
    QGraphsTheme::ColorStyle colorStyle = QGraphsTheme::ColorStyle::Uniform;
    QColor baseColor = Qt::black;
    QLinearGradient baseGradient;
    QColor singleHighlightColor = Qt::black;
    QLinearGradient singleHighlightGradient;
    QColor multiHighlightColor = Qt::black;
    QLinearGradient multiHighlightGradient;
    QString name;
    QString itemLabel;
    bool itemLabelDirty = true;
    bool itemLabelVisible = true;
    QAbstractDataProxy *dataProxy = nullptr;

    QAbstract3DSeriesChanges changes = AllChanges;
    QAbstract3DSeriesThemeOverrides themeOverrides;
};

#endif // QABSTRACT3DSERIES_P_H
