#ifndef QABSTRACTSERIES_P_H
#define QABSTRACTSERIES_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qabstractseries.h>
#include <plotarachange_p.h>

#include <QtCore/private/qobject_p.h>
#include <QtCore/qpointer.h>
#include <QtQml/qqml.h>

#include <cmath>
#include <utility>

// Lets QML read and iterate a list of legend entries.
struct QLegendDataListForeign
{
    Q_GADGET
    QML_ANONYMOUS
    QML_FOREIGN(QList<QLegendData>)
    QML_SEQUENTIAL_CONTAINER(QLegendData)
};

namespace Plotara {

// What changed in a series since the view that shows it last laid it out.
// Setters and edits raise these; the view takes them once per polish.
enum class SeriesChange : quint32 {
    // The data: points, bar values and sets, slices and their values.
    Points = 1 << 0,
    // How the data looks: colours, widths, opacity.
    Style = 1 << 1,
    // Which points or bars are selected.
    Selection = 1 << 2,
    // Everything else that moves or replaces what is drawn: visibility,
    // markers, bar layout, pie geometry, labels, names.
    Shape = 1 << 3,
    // Raised by the view, never by a series: the mapping from data to
    // pixels moved.
    Mapping = 1 << 4,
    All = 0x1f,
};
Q_DECLARE_FLAGS(SeriesChanges, SeriesChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(SeriesChanges)

} // namespace Plotara

// What the view that shows a series hears from it: the series raised change
// flags while none were pending.
class Q_PLOTARA_PRIVATE_EXPORT QAbstractSeriesObserver
{
public:
    virtual ~QAbstractSeriesObserver();
    virtual void seriesChanged(QAbstractSeries *series) = 0;
};

class Q_PLOTARA_PRIVATE_EXPORT QAbstractSeriesPrivate : public QObjectPrivate
{
    Q_DECLARE_PUBLIC(QAbstractSeries)

public:
    QAbstractSeriesPrivate();
    ~QAbstractSeriesPrivate() override;

    static QAbstractSeriesPrivate *get(QAbstractSeries *series) { return series->d_func(); }

    // The setter pattern of the series base properties: store when
    // different, announce (update() comes first for these), then raise the
    // change, which requests the redraw.
    template <typename Series, typename T, typename U>
    bool assign(Series *series, T &field, U &&value, Plotara::SeriesChanges change,
                void (Series::*changed)())
    {
        if (!Plotara::assignIfChanged(field, std::forward<U>(value)))
            return false;
        emit series->update();
        emit (series->*changed)();
        raise(change);
        return true;
    }

    // Raises change flags; the view hears of it when none were pending.
    void raise(Plotara::SeriesChanges change)
    {
        const bool idle = !changes;
        changes |= change;
        if (idle && observer)
            observer->seriesChanged(q_func());
    }
    // What changed since the last call; for the view's polish step.
    Plotara::SeriesChanges takeChanges() { return std::exchange(changes, {}); }
    // What a bare update() of the series stands for: series that raise
    // their own changes in every setter say nothing more.
    virtual Plotara::SeriesChanges changesOfUpdate() const { return Plotara::SeriesChange::All; }

    // A series declared in QML is completed by the engine; one made in C++
    // is completed here, by the view that lays it out, before its first
    // layout: it takes what it holds as children, as at QML's completion,
    // and loads. Cheap once done; the series it draws with complete too.
    void completeIfUndeclared()
    {
        if (!loaded && !declared)
            completeUndeclared();
        completeBoundaries();
    }
    // Runs the series' completion as QML would.
    void completeUndeclared();
    // The series that this one draws with but that no view lays out.
    virtual void completeBoundaries() { }

    // The rule of every value operation of the 2D series.
    static bool isFinite(qreal x, qreal y) { return std::isfinite(x) && std::isfinite(y); }
    static bool isFiniteOrWarn(QPointF point);

    QString name;
    bool visible = true;
    bool loaded = false;
    // Set by classBegin: QML is creating the series and completes it.
    bool declared = false;
    bool selectable = false;
    bool hoverable = false;
    qreal opacity = 1.0;
    qreal valuesMultiplier = 1.0;
    QList<QLegendData> legendData;
    QPointer<QGraphsView> graph;
    // Set on a new series: a view lays out everything of it first.
    Plotara::SeriesChanges changes = Plotara::SeriesChange::All;
    QAbstractSeriesObserver *observer = nullptr;
};

#endif // QABSTRACTSERIES_P_H
