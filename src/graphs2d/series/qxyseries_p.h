#ifndef QXYSERIES_P_H
#define QXYSERIES_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qxyseries.h>
#include <qabstractseries_p.h>
#include <parallelchunks_p.h>
#include <qxyseriesmarker_p.h>

#include <QtCore/qset.h>

#include <atomic>
#include <vector>
#include <QtQml/qqmlcomponent.h>

// What a transition that animates point edits offers its series. A
// transition object implements it and registers itself with
// QXYSeriesPrivate::setTransition.
class Q_PLOTARA_PRIVATE_EXPORT QXYSeriesTransition
{
public:
    // The single-point edits that a transition animates.
    enum class Edit { PointAdded, PointReplaced, PointRemoved };

    virtual ~QXYSeriesTransition();
    // Puts every running animation at its end value at once; every edit of
    // the points calls it first.
    virtual void finishAll() = 0;
    // The series has completed with the points declared in it.
    virtual void seriesCompleted() = 0;
    // One point of a loaded series was added, replaced or removed at index;
    // previous is its value before a replacement or removal.
    virtual void pointEdited(Edit edit, qsizetype index, QPointF previous) = 0;
};

// Width and cap style of the series that draw a line through their points.
struct QXYSeriesStroke
{
    qreal width = 2.0;
    Qt::PenCapStyle capStyle = Qt::SquareCap;

    // A negative width becomes 0; compared fuzzily. Returns whether it changed.
    bool setWidth(qreal newWidth);
    bool setCapStyle(Qt::PenCapStyle newCapStyle);

    // The setters of the series' width and capStyle properties: store, then
    // announce the change and ask for a redraw.
    template <typename Series>
    void setWidth(Series *series, qreal newWidth)
    {
        if (setWidth(newWidth))
            announce(series, &Series::widthChanged);
    }
    template <typename Series>
    void setCapStyle(Series *series, Qt::PenCapStyle newCapStyle)
    {
        if (setCapStyle(newCapStyle))
            announce(series, &Series::capStyleChanged);
    }

private:
    template <typename Series>
    static void announce(Series *series, void (Series::*changed)());
};

class Q_PLOTARA_PRIVATE_EXPORT QXYSeriesPrivate : public QAbstractSeriesPrivate
{
    Q_DECLARE_PUBLIC(QXYSeries)

public:
    QXYSeriesPrivate();
    ~QXYSeriesPrivate() override;

    static QXYSeriesPrivate *get(QXYSeries *series) { return series->d_func(); }
    static const QXYSeriesPrivate *get(const QXYSeries *series) { return series->d_func(); }

    // The transition that animates edits, as the object that owns it and its
    // interface; the object is not owned and may go away at any time.
    void setTransition(QObject *object, QXYSeriesTransition *transition);
    QXYSeriesTransition *transition() const;
    void finishTransition() const;
    // Hands a single-point edit to the transition of a loaded series that
    // animates its edits.
    void notifyTransition(QXYSeriesTransition::Edit edit, qsizetype index, QPointF previous) const;

    // Line and spline series animate their edits through a transition; a
    // scatter series never does.
    virtual bool animatesEdits() const { return false; }
    // The line-drawing series' stroke, null for series without a line.
    virtual const QXYSeriesStroke *stroke() const { return nullptr; }
    // Called after every change of the points, before the edit's signal.
    virtual void pointsChanged() { }
    void touchPoints()
    {
        ++revision;
        pointsChanged();
    }

    // How the points changed since the renderer last asked: the first
    // removedFromFront points went away, then the next unchangedPrefix
    // points (counted after that removal) are as they were; everything
    // after them is new or changed.
    struct PointChanges
    {
        qsizetype removedFromFront = 0;
        qsizetype unchangedPrefix = 0;
    };
    PointChanges takePointChanges();
    const PointChanges &pendingPointChanges() const { return pointChanges; }
    void markChanged(qsizetype from)
    {
        pointChanges.unchangedPrefix = qMin(pointChanges.unchangedPrefix, from);
    }

    // What running point animations show in place of the points: a point
    // drawn at another place, or a removed point drawn while it goes away
    // (inserted at its index). The points themselves never change for an
    // animation, so count() and at() report the series' real points.
    struct AnimatedPoint
    {
        const void *owner = nullptr;
        qsizetype index = 0;
        QPointF value;
        bool removed = false;
    };
    void setAnimatedPoint(const AnimatedPoint &point);
    void clearAnimatedPoint(const void *owner);
    bool hasAnimatedPoints() const { return !animatedPoints.isEmpty(); }
    qsizetype drawnPointCount() const;
    // The points as drawn: the points with the animated ones in place.
    void drawnPoints(QList<QPointF> &out) const;

    // append(point) without the redraw request, for the list form.
    bool appendPoint(QPointF point);
    // Takes count points out at index and notes the change.
    void removePoints(qsizetype index, qsizetype count);

    // Whether every coordinate of the points is finite, in one pass without
    // branches (x - x is 0 for a finite x, NaN otherwise).
    static bool allFinite(const QList<QPointF> &points)
    {
        // Long lists are checked in chunks on several threads.
        constexpr qsizetype MinimumChunk = 1 << 16;
        const int chunks = Plotara::chunkCountFor(points.size(), MinimumChunk);
        std::atomic<bool> finite{ true };
        Plotara::forEachChunk(chunks, [&](int chunk) {
            const QPointF *begin = points.constData() + points.size() * chunk / chunks;
            const QPointF *end = points.constData() + points.size() * (chunk + 1) / chunks;
            if (!allFinite(begin, end))
                finite = false;
        });
        return finite;
    }
    static bool allFinite(const QPointF *begin, const QPointF *end)
    {
        int finite = 1;
        for (const QPointF *point = begin; point != end; ++point)
            finite &= int(point->x() - point->x() == 0) & int(point->y() - point->y() == 0);
        return finite != 0;
    }

    bool isValidIndex(qsizetype index) const { return index >= 0 && index < points.size(); }

    // Selection bookkeeping after count points left the list at index:
    // indices in the removed range leave the set, later ones move down.
    // Returns whether the set changed.
    bool shiftSelectionForRemoval(qsizetype index, qsizetype count);
    // The indices whose selection changed since the renderer last asked, or
    // all of them (after renumbering, or when too many to list).
    struct SelectionChanges
    {
        std::vector<qsizetype> indexes;
        bool all = false;
    };
    void noteSelectionChange(qsizetype index);
    SelectionChanges takeSelectionChanges();
    // Every change of an XY series raises its own flags.
    Plotara::SeriesChanges changesOfUpdate() const override { return {}; }
    // Adds or takes out one index; returns whether the set changed.
    bool setSelected(qsizetype index, bool selected);
    void emitSelectionChanged(bool changed);

    QList<QPointF> points;
    // Counts the changes of the points as drawn (edits and animated points).
    quint64 revision = 0;
    QSet<qsizetype> selectedPoints;
    QColor color = QColor(Qt::transparent);
    QColor selectedColor = QColor(Qt::transparent);
    QPointer<QQmlComponent> pointDelegate;
    bool draggable = false;
    QXYSeriesMarker marker;

private:
    PointChanges pointChanges;
    SelectionChanges selectionChanges;
    QList<AnimatedPoint> animatedPoints;
    QPointer<QObject> transitionObject;
    QXYSeriesTransition *transitionInterface = nullptr;
};

template <typename Series>
void QXYSeriesStroke::announce(Series *series, void (Series::*changed)())
{
    emit (series->*changed)();
    emit series->update();
    // The stroke is drawn anew; the points keep their places.
    QXYSeriesPrivate::get(series)->raise(Plotara::SeriesChange::Style);
}

#endif // QXYSERIES_P_H
