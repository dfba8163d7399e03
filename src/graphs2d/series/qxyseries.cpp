/*
 * Keeps the points, selection and look of an XY series and tells QML, a running transition and the
 * renderer about each kind of edit. A point edit checks its input, finishes the running
 * transition, changes the list, brings the selection into line, emits its signals and raises the
 * change last. What changed gathers in pointChanges and selectionChanges until it is taken, which
 * starts the count afresh. Animated values lie beside the list and are merged in only by
 * drawnPoints(), so points() and at() give the real data even during an animation.
 */
#include "qxyseries.h"
#include "qxyseries_p.h"

#include <qxypoint.h>

#include <algorithm>

QXYSeriesTransition::~QXYSeriesTransition() = default;

bool QXYSeriesStroke::setWidth(qreal newWidth)
{
    // The width is clamped before it is compared, so setting -3 on a width of 0 counts as no
    // change and returns false.
    return Plotara::assignIfChanged(width, qMax(newWidth, qreal(0)), Plotara::Compare::Fuzzy);
}

bool QXYSeriesStroke::setCapStyle(Qt::PenCapStyle newCapStyle)
{
    return Plotara::assignIfChanged(capStyle, newCapStyle);
}

QXYSeriesPrivate::QXYSeriesPrivate() = default;
QXYSeriesPrivate::~QXYSeriesPrivate() = default;

// The object and its interface are stored together; transition() hands out the interface only
// while transitionObject is set, so callers must go through it and not read transitionInterface
// directly.
void QXYSeriesPrivate::setTransition(QObject *object, QXYSeriesTransition *transition)
{
    transitionObject = object;
    transitionInterface = object ? transition : nullptr;
}

QXYSeriesTransition *QXYSeriesPrivate::transition() const
{
    return transitionObject ? transitionInterface : nullptr;
}

void QXYSeriesPrivate::finishTransition() const
{
    if (QXYSeriesTransition *running = transition())
        running->finishAll();
}

void QXYSeriesPrivate::notifyTransition(QXYSeriesTransition::Edit edit, qsizetype index,
                                        QPointF previous) const
{
    // Edits made before the series is loaded, and edits to a series that does not animate them,
    // take effect without a transition.
    if (!loaded || !animatesEdits())
        return;
    if (QXYSeriesTransition *running = transition())
        running->pointEdited(edit, index, previous);
}

// Hands over the changes gathered so far and makes the present list the new baseline: with 10
// points the record restarts at nothing removed from the front and an unchanged prefix of 10.
QXYSeriesPrivate::PointChanges QXYSeriesPrivate::takePointChanges()
{
    const PointChanges taken = pointChanges;
    pointChanges = { 0, points.size() };
    return taken;
}

void QXYSeriesPrivate::setAnimatedPoint(const AnimatedPoint &point)
{
    ++revision;
    raise(Plotara::SeriesChange::Points);
    markChanged(point.index);
    // Each owner has at most one entry, so a further value from the same owner replaces its last
    // one. clearAnimatedPoint() relies on this when it stops at the first match.
    for (AnimatedPoint &animated : animatedPoints) {
        if (animated.owner == point.owner) {
            animated = point;
            return;
        }
    }
    animatedPoints.append(point);
}

void QXYSeriesPrivate::clearAnimatedPoint(const void *owner)
{
    for (qsizetype i = 0; i < animatedPoints.size(); ++i) {
        if (animatedPoints.at(i).owner == owner) {
            ++revision;
            raise(Plotara::SeriesChange::Points);
            markChanged(animatedPoints.at(i).index);
            animatedPoints.removeAt(i);
            return;
        }
    }
}

namespace {

// The one removed point that animations keep on show, if any.
const QXYSeriesPrivate::AnimatedPoint *removedPointOf(
        const QList<QXYSeriesPrivate::AnimatedPoint> &animated, qsizetype count)
{
    for (const QXYSeriesPrivate::AnimatedPoint &point : animated) {
        // An index equal to count is valid here: when the last of three points is removed, its
        // index is 2 and the list now holds 2 points, so it is drawn after them.
        if (point.removed && point.index >= 0 && point.index <= count)
            return &point;
    }
    return nullptr;
}

} // namespace

// Must agree with the size of the list that drawnPoints() builds, hence the same lookup of the
// removed point.
qsizetype QXYSeriesPrivate::drawnPointCount() const
{
    return points.size() + (removedPointOf(animatedPoints, points.size()) ? 1 : 0);
}

void QXYSeriesPrivate::drawnPoints(QList<QPointF> &out) const
{
    out = points;
    if (animatedPoints.isEmpty())
        return;
    // Moved points are written before the removed one is inserted, because their indices refer to
    // the list without it. Inserting at 1 first would shift the point at index 2 to 3, and its
    // value would land on the wrong point.
    for (const AnimatedPoint &point : animatedPoints) {
        if (!point.removed && isValidIndex(point.index))
            out[point.index] = point.value;
    }
    if (const AnimatedPoint *removed = removedPointOf(animatedPoints, points.size()))
        out.insert(removed->index, removed->value);
}

// Keeps the selection on the same points after count points from index on have left. Removing 2
// points at index 2 turns a selection of {1, 3, 6} into {1, 4}: 1 lies before the gap, 3 was
// removed and 6 moves down by 2. Returns whether anything changed and leaves the signal to the
// caller.
bool QXYSeriesPrivate::shiftSelectionForRemoval(qsizetype index, qsizetype count)
{
    if (selectedPoints.isEmpty())
        return false;
    bool changed = false;
    QSet<qsizetype> shifted;
    shifted.reserve(selectedPoints.size());
    for (qsizetype selected : std::as_const(selectedPoints)) {
        if (selected < index) {
            shifted.insert(selected);
        } else if (selected >= index + count) {
            shifted.insert(selected - count);
            changed = true;
        } else {
            changed = true;
        }
    }
    if (changed) {
        selectedPoints = std::move(shifted);
        // Shifted indices cannot be told as single changes, so the whole selection counts as
        // changed.
        selectionChanges.all = true;
    }
    return changed;
}

// Returns true only if the selection really changed; an index out of range or already in the
// wanted state gives false. It emits nothing, so that callers can gather many calls into one
// signal.
bool QXYSeriesPrivate::setSelected(qsizetype index, bool selected)
{
    if (!isValidIndex(index))
        return false;
    if (selected) {
        if (selectedPoints.contains(index))
            return false;
        selectedPoints.insert(index);
    } else if (!selectedPoints.remove(index)) {
        return false;
    }
    noteSelectionChange(index);
    return true;
}

void QXYSeriesPrivate::emitSelectionChanged(bool changed)
{
    if (!changed)
        return;
    emit q_func()->selectedPointsChanged();
    raise(Plotara::SeriesChange::Selection);
}

void QXYSeriesPrivate::noteSelectionChange(qsizetype index)
{
    if (selectionChanges.all)
        return;
    // Past a few thousand indices one pass over all points is cheaper.
    constexpr size_t MostListed = 4096;
    // The list holds up to 4096 entries; the next change drops them and marks everything as
    // changed. An index that changes twice is listed twice.
    if (selectionChanges.indexes.size() >= MostListed) {
        selectionChanges.all = true;
        selectionChanges.indexes.clear();
        return;
    }
    selectionChanges.indexes.push_back(index);
}

QXYSeriesPrivate::SelectionChanges QXYSeriesPrivate::takeSelectionChanges()
{
    SelectionChanges taken = std::move(selectionChanges);
    // Moving out of the record does not reset its all flag, so a fresh one is assigned.
    selectionChanges = SelectionChanges();
    return taken;
}

QXYSeries::QXYSeries(QXYSeriesPrivate &dd, QObject *parent)
    : QAbstractSeries(dd, parent)
{
    // Each selectedPointsChanged() also triggers update(), so selection code need not emit it
    // itself.
    connect(this, &QXYSeries::selectedPointsChanged, this, &QAbstractSeries::update);
}

QXYSeries::~QXYSeries() = default;

QColor QXYSeries::color() const
{
    return d_func()->color;
}

void QXYSeries::setColor(const QColor &color)
{
    Q_D(QXYSeries);
    if (!Plotara::assignIfChanged(d->color, color))
        return;
    emit colorChanged(color);
    d->raise(Plotara::SeriesChange::Style);
}

QColor QXYSeries::selectedColor() const
{
    return d_func()->selectedColor;
}

void QXYSeries::setSelectedColor(const QColor &color)
{
    Q_D(QXYSeries);
    if (!Plotara::assignIfChanged(d->selectedColor, color))
        return;
    emit selectedColorChanged(color);
    d->raise(Plotara::SeriesChange::Style);
}

QQmlComponent *QXYSeries::pointDelegate() const
{
    return d_func()->pointDelegate;
}

void QXYSeries::setPointDelegate(QQmlComponent *newPointDelegate)
{
    Q_D(QXYSeries);
    if (!Plotara::assignIfChanged(d->pointDelegate, newPointDelegate))
        return;
    emit pointDelegateChanged();
    emit update();
    d->raise(Plotara::SeriesChange::Shape);
}

bool QXYSeries::isDraggable() const
{
    return d_func()->draggable;
}

void QXYSeries::setDraggable(bool newDraggable)
{
    Q_D(QXYSeries);
    // Dragging changes nothing that is drawn.
    if (!Plotara::assignIfChanged(d->draggable, newDraggable))
        return;
    emit draggableChanged();
}

void QXYSeries::append(qreal x, qreal y)
{
    append(QPointF(x, y));
}

void QXYSeries::append(QPointF point)
{
    Q_D(QXYSeries);
    if (d->appendPoint(point))
        d->raise(Plotara::SeriesChange::Points);
}

// Appends without raising the change, so that the caller can raise it once for a whole list. A
// point that is not finite is refused and gives false.
bool QXYSeriesPrivate::appendPoint(QPointF point)
{
    Q_Q(QXYSeries);
    if (!isFiniteOrWarn(point))
        return false;
    // The running transition ends before the list changes, since its indices belong to the list as
    // it was.
    finishTransition();
    points.append(point);
    // No index is marked as changed: the new point lies past the unchanged prefix already.
    touchPoints();
    const qsizetype index = points.size() - 1;
    emit q->pointAdded(index);
    notifyTransition(QXYSeriesTransition::Edit::PointAdded, index, QPointF());
    return true;
}

void QXYSeries::append(const QList<QPointF> &points)
{
    Q_D(QXYSeries);
    bool appended = false;
    // The call stands to the left of || so that it runs for each point; the other way round, the
    // first success would keep the rest from being appended. Points that are not finite are
    // skipped one by one, while replace() refuses the whole list.
    for (QPointF point : points)
        appended = d->appendPoint(point) || appended;
    if (appended)
        d->raise(Plotara::SeriesChange::Points);
}

void QXYSeries::replace(qreal oldX, qreal oldY, qreal newX, qreal newY)
{
    replace(QPointF(oldX, oldY), QPointF(newX, newY));
}

void QXYSeries::replace(QPointF oldPoint, QPointF newPoint)
{
    // Only the first match is replaced; if there is none, nothing happens.
    const qsizetype index = find(oldPoint);
    if (index >= 0)
        replace(index, newPoint);
}

void QXYSeries::replace(qsizetype index, qreal newX, qreal newY)
{
    replace(index, QPointF(newX, newY));
}

void QXYSeries::replace(qsizetype index, QPointF newPoint)
{
    Q_D(QXYSeries);
    if (!d->isFiniteOrWarn(newPoint) || !d->isValidIndex(index))
        return;
    d->finishTransition();
    // Copied before it is overwritten, because the transition is given the old position along with
    // the index.
    const QPointF previous = d->points.at(index);
    d->points[index] = newPoint;
    d->markChanged(index);
    d->touchPoints();
    emit pointReplaced(index);
    d->notifyTransition(QXYSeriesTransition::Edit::PointReplaced, index, previous);
    d->raise(Plotara::SeriesChange::Points);
}

void QXYSeries::replace(const QList<QPointF> &points)
{
    Q_D(QXYSeries);
    // The whole list is refused when any point is not finite; each such
    // point is reported.
    if (!QXYSeriesPrivate::allFinite(points)) {
        for (QPointF point : points)
            d->isFiniteOrWarn(point);
        return;
    }
    d->finishTransition();
    // Must be worked out while the old list is still there. Going from 5 points to 3 gives 2, so
    // selected indices 3 and 4 are dropped; a list that is no shorter leaves the selection alone.
    const qsizetype lost = d->points.size() - points.size();
    d->points = points;
    d->markChanged(0);
    d->touchPoints();
    // Selected indices past the new end would select nothing.
    const bool selectionChanged = lost > 0 && d->shiftSelectionForRemoval(points.size(), lost);
    emit pointsReplaced();
    d->emitSelectionChanged(selectionChanged);
    d->raise(Plotara::SeriesChange::Points);
}

void QXYSeries::remove(qreal x, qreal y)
{
    remove(QPointF(x, y));
}

void QXYSeries::remove(QPointF point)
{
    const qsizetype index = find(point);
    if (index >= 0)
        remove(index);
}

void QXYSeries::remove(qsizetype index)
{
    Q_D(QXYSeries);
    if (!d->isValidIndex(index))
        return;
    d->finishTransition();
    const QPointF previous = d->points.at(index);
    d->removePoints(index, 1);
    // The selection is shifted before pointRemoved() is emitted, so a handler that reads it finds
    // indices that fit the shortened list.
    const bool selectionChanged = d->shiftSelectionForRemoval(index, 1);
    emit pointRemoved(index);
    d->notifyTransition(QXYSeriesTransition::Edit::PointRemoved, index, previous);
    d->emitSelectionChanged(selectionChanged);
    d->raise(Plotara::SeriesChange::Points);
}

// Expects a range that the caller has checked.
void QXYSeriesPrivate::removePoints(qsizetype index, qsizetype count)
{
    points.remove(index, count);
    // Points leaving at the front keep the rest as it was (a sliding window).
    if (index == 0 && pointChanges.unchangedPrefix >= count) {
        // Removing 1 point from the front of an unchanged prefix of 100 records 1 removed and a
        // prefix of 99. The prefix must cover all the removed points, as points added since the
        // last take were not part of the baseline.
        pointChanges.removedFromFront += count;
        pointChanges.unchangedPrefix -= count;
    } else {
        markChanged(index);
    }
    touchPoints();
}

void QXYSeries::insert(qsizetype index, QPointF point)
{
    Q_D(QXYSeries);
    if (!d->isFiniteOrWarn(point))
        return;
    d->finishTransition();
    // An index out of range is clamped, not refused: with 3 points, -1 inserts at 0 and 9 appends
    // at 3. The signal carries the clamped position.
    const qsizetype position = qBound(qsizetype(0), index, d->points.size());
    d->points.insert(position, point);
    d->markChanged(position);
    d->touchPoints();
    bool selectionChanged = false;
    // Selected indices at or past the position move up by one to stay with their points: inserting
    // at 2 turns {1, 2} into {1, 3}.
    if (!d->selectedPoints.isEmpty()) {
        QSet<qsizetype> raised;
        raised.reserve(d->selectedPoints.size());
        for (qsizetype selected : std::as_const(d->selectedPoints)) {
            selectionChanged |= selected >= position;
            raised.insert(selected >= position ? selected + 1 : selected);
        }
        d->selectedPoints = std::move(raised);
    }
    emit pointAdded(position);
    d->notifyTransition(QXYSeriesTransition::Edit::PointAdded, position, QPointF());
    d->emitSelectionChanged(selectionChanged);
    d->raise(Plotara::SeriesChange::Points);
}

void QXYSeries::clear()
{
    // On an empty series the count of 0 is refused there, so no signal is emitted.
    removeMultiple(0, count());
}

QPointF QXYSeries::at(qsizetype index) const
{
    Q_D(const QXYSeries);
    // An invalid index gives (0, 0), which looks the same as a real point at the origin; check
    // count() where that matters.
    return d->isValidIndex(index) ? d->points.at(index) : QPointF();
}

int QXYSeries::find(QPointF point) const
{
    Q_D(const QXYSeries);
    // Finds the first match. QPointF's == allows for rounding, so a point that differs by a tiny
    // amount matches too.
    const auto found = std::find(d->points.cbegin(), d->points.cend(), point);
    return found == d->points.cend() ? -1 : int(found - d->points.cbegin());
}

void QXYSeries::removeMultiple(qsizetype index, qsizetype count)
{
    Q_D(QXYSeries);
    // Comparing with size minus index avoids the overflow that index + count could cause. A range
    // that runs past the end is refused whole: with 5 points, index 3 and count 3 fail as 3 > 2.
    if (count < 1 || index < 0 || count > d->points.size() - index)
        return;
    d->finishTransition();
    d->removePoints(index, count);
    const bool selectionChanged = d->shiftSelectionForRemoval(index, count);
    emit pointsRemoved(index, count);
    d->emitSelectionChanged(selectionChanged);
    d->raise(Plotara::SeriesChange::Points);
}

bool QXYSeries::take(QPointF point)
{
    Q_D(QXYSeries);
    const int index = find(point);
    if (index < 0)
        return false;
    // Silent by design; the selection still follows its points.
    d->finishTransition();
    d->removePoints(index, 1);
    d->shiftSelectionForRemoval(index, 1);
    d->raise(Plotara::SeriesChange::Points);
    return true;
}

qsizetype QXYSeries::count() const
{
    return d_func()->points.size();
}

bool QXYSeries::isPointSelected(qsizetype index) const
{
    return d_func()->selectedPoints.contains(index);
}

void QXYSeries::selectPoint(qsizetype index)
{
    setPointSelected(index, true);
}

void QXYSeries::deselectPoint(qsizetype index)
{
    setPointSelected(index, false);
}

void QXYSeries::setPointSelected(qsizetype index, bool selected)
{
    Q_D(QXYSeries);
    // Setting a state the point already has emits nothing.
    d->emitSelectionChanged(d->setSelected(index, selected));
}

void QXYSeries::selectAllPoints()
{
    Q_D(QXYSeries);
    // Gathers the results so that one signal covers the whole batch; unlike ||, |= still makes the
    // call once changed is true.
    bool changed = false;
    for (qsizetype index = 0; index < d->points.size(); ++index)
        changed |= d->setSelected(index, true);
    d->emitSelectionChanged(changed);
}

void QXYSeries::deselectAllPoints()
{
    Q_D(QXYSeries);
    bool changed = false;
    for (qsizetype index = 0; index < d->points.size(); ++index)
        changed |= d->setSelected(index, false);
    d->emitSelectionChanged(changed);
}

void QXYSeries::selectPoints(const QList<qsizetype> &indexes)
{
    Q_D(QXYSeries);
    bool changed = false;
    for (qsizetype index : indexes)
        changed |= d->setSelected(index, true);
    d->emitSelectionChanged(changed);
}

void QXYSeries::deselectPoints(const QList<qsizetype> &indexes)
{
    Q_D(QXYSeries);
    bool changed = false;
    for (qsizetype index : indexes)
        changed |= d->setSelected(index, false);
    d->emitSelectionChanged(changed);
}

void QXYSeries::toggleSelection(const QList<qsizetype> &indexes)
{
    Q_D(QXYSeries);
    bool changed = false;
    // The state is read afresh for each entry, so an index listed twice ends as it began, yet the
    // signal is still emitted.
    for (qsizetype index : indexes)
        changed |= d->setSelected(index, !d->selectedPoints.contains(index));
    d->emitSelectionChanged(changed);
}

QList<QPointF> QXYSeries::points() const
{
    return d_func()->points;
}

QList<qsizetype> QXYSeries::selectedPoints() const
{
    Q_D(const QXYSeries);
    QList<qsizetype> indexes(d->selectedPoints.cbegin(), d->selectedPoints.cend());
    // QSet has no defined order, so the indices are sorted to give callers a stable result.
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

QXYSeries &QXYSeries::operator<<(QPointF point)
{
    append(point);
    return *this;
}

QXYSeries &QXYSeries::operator<<(const QList<QPointF> &points)
{
    append(points);
    return *this;
}

void QXYSeries::componentComplete()
{
    Q_D(QXYSeries);
    // Points declared in QML are the series' XYPoint children, in order.
    for (QObject *child : children()) {
        // The values are copied, so setting x or y on the XYPoint later does not move the series'
        // point.
        if (auto *point = qobject_cast<QXYPoint *>(child))
            append(point->x(), point->y());
    }
    // The transition is told only after the declared points are in the list.
    if (d->animatesEdits()) {
        if (QXYSeriesTransition *transition = d->transition())
            transition->seriesCompleted();
    }
    QAbstractSeries::componentComplete();
}
