#ifndef QQUICKGRAPHSITEM_P_H
#define QQUICKGRAPHSITEM_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qquickgraphsitem.h>
#include <qgraphscamerastate_p.h>
#include <qabstract3dseries_p.h>

#include <QtCore/qlist.h>
#include <QtCore/qpointer.h>

#include <array>

class Q3DScene;
class QAbstract3DSeries;
class QGraphsTheme;

// What changed on a graph since its last synchronisation. Axis changes come
// in triples, one bit per orientation X, Y, Z from the named X bit.
enum class QQuickGraphsItemChange : quint8 {
    Theme = 0,
    ShadowQuality = 1,
    SelectionMode = 2,
    OptimizationHint = 3,
    AxisXReplaced = 4,
    AxisXTitle = 7,
    AxisXLabels = 10,
    AxisXRange = 13,
    AxisXSegmentCount = 16,
    AxisXSubSegmentCount = 19,
    AxisXLabelFormat = 22,
    AxisXReversed = 25,
    AxisXFormatter = 28,
    OrthoProjection = 31,
    AxisXLabelAutoRotation = 32,
    AspectRatio = 35,
    HorizontalAspectRatio = 36,
    AxisXTitleVisibility = 37,
    AxisXLabelVisibility = 40,
    AxisXTitleFixed = 43,
    AxisXTitleOffset = 46,
    Polar = 49,
    RadialLabelOffset = 50,
    Margin = 51,
};

// A set of QQuickGraphsItemChange bits (more than QFlags holds).
class QQuickGraphsItemChanges
{
public:
    using Change = QQuickGraphsItemChange;
    static constexpr int Count = 52;

    static QQuickGraphsItemChanges all()
    {
        QQuickGraphsItemChanges changes;
        changes.bits = (quint64(1) << Count) - 1;
        return changes;
    }
    // The bit of change for axis index 0 (X), 1 (Y) or 2 (Z).
    static constexpr int bitOf(Change change, int axisIndex = 0) { return int(change) + axisIndex; }

    void set(Change change, int axisIndex = 0) { bits |= quint64(1) << bitOf(change, axisIndex); }
    bool test(Change change, int axisIndex = 0) const
    {
        return bits & (quint64(1) << bitOf(change, axisIndex));
    }
    // Whether the bit was set; clears it.
    bool take(Change change, int axisIndex = 0)
    {
        const bool wasSet = test(change, axisIndex);
        bits &= ~(quint64(1) << bitOf(change, axisIndex));
        return wasSet;
    }
    bool any() const { return bits != 0; }
    void clear() { bits = 0; }

private:
    quint64 bits = 0;
};

class Q_PLOTARA_PRIVATE_EXPORT QQuickGraphsItemPrivate
{
    Q_DECLARE_PUBLIC(QQuickGraphsItem)

public:
    using Change = QQuickGraphsItemChange;
    using AxisOrientation = QAbstract3DAxis::AxisOrientation;

    QQuickGraphsItemPrivate();
    virtual ~QQuickGraphsItemPrivate();

    static QQuickGraphsItemPrivate *get(QQuickGraphsItem *item) { return item->d_func(); }

    // Axis slots by orientation X, Y, Z as index 0, 1, 2; -1 for others.
    static int axisIndex(AxisOrientation orientation);
    int axisIndexOf(const QObject *axis) const;
    void setAxis(AxisOrientation orientation, QAbstract3DAxis *axis);
    void connectAxis(QAbstract3DAxis *axis);
    // Raises the change bit of the axis that sent a change; warns with name
    // when it is none of the three.
    bool raiseAxisChange(QObject *sender, Change change, const char *name);

    // Theme.
    QGraphsTheme *ensureDefaultTheme();
    void connectTheme(QGraphsTheme *theme);
    void applyThemeToSeries(bool force);
    // Applies a theme value (valueAt(series index)) to every series that
    // has no value of its own.
    template <typename Setter, typename ValueAt>
    void applyThemeValue(QAbstract3DSeriesThemeOverride bit, Setter setter, ValueAt valueAt);
    template <typename Setter, typename T>
    void applyThemeList(QAbstract3DSeriesThemeOverride bit, Setter setter, const QList<T> &values);

    // Camera: the setters' common half (store, emit, ask for a frame).
    template <typename T, typename Signal>
    void assignCamera(T &field, const T &value, Signal changed);
    void emitCameraRotations(float oldX, float oldY);

    QQuickGraphsItem *q_ptr = nullptr;

    Q3DScene *scene = nullptr;
    QPointer<QGraphsTheme> theme;
    QPointer<QGraphsTheme> defaultTheme;
    QList<QGraphsTheme *> themes;

    std::array<QPointer<QAbstract3DAxis>, 3> axes;
    QList<QAbstract3DAxis *> attachedAxes;
    QList<QAbstract3DSeries *> seriesList;

    QGraphs3D::OptimizationHint optimizationHint = QGraphs3D::OptimizationHint::Default;
    QLocale locale = QLocale::c();
    QGraphsCameraState camera;

    QQuickGraphsItemChanges changes = QQuickGraphsItemChanges::all();
    bool dataDirty = true;
    bool seriesVisualsDirty = true;
    bool renderPending = false;
    bool componentCompleted = false;
};

#endif // QQUICKGRAPHSITEM_P_H
