/*
 * Keeps the state of a 3D view in a private object and records changes as flags, so that sync()
 * can later carry the flagged values to a second scene. Public setters go through
 * assignAndNotify() or assignSubViewport(), which drop equal values, store the new one, flag it
 * and mark the scene dirty. The viewport and the window size have no public setter and are set on
 * the private object. The sub-viewport getters fall back on defaults derived from the viewport, so
 * these must be recomputed whenever it changes.
 */
#include "q3dscene.h"
#include "q3dscene_p.h"

#include <plotarachange_p.h>

using Change = Q3DSceneChange;

Q3DScenePrivate::Q3DScenePrivate() = default;
Q3DScenePrivate::~Q3DScenePrivate() = default;

// The value is stored before the signals go out, so a slot that reads the scene back sees the new
// one.
template <typename T, typename Signal>
void Q3DScenePrivate::assignAndNotify(T &field, const T &value, Change bit, Signal changed)
{
    Q_Q(Q3DScene);
    if (!Plotara::assignIfChanged(field, value, changes, bit))
        return;
    sceneDirty = true;
    emit (q->*changed)(value);
    emit q->needRender();
}

// Must run after each change of the viewport. The small default is a fifth of each side,
// truncated, at the origin: a viewport of 804 x 600 gives 160 x 120.
void Q3DScenePrivate::updateDefaultViewports()
{
    defaultLargeViewport = viewport;
    defaultSmallViewport = QRect(0, 0, int(viewport.width() * 0.2), int(viewport.height() * 0.2));
}

// QRect puts right() at left + width - 1, so a width or height of zero is refused here and one
// pixel is accepted. A refused rectangle leaves the old viewport in force, without a warning.
void Q3DScenePrivate::setViewport(QRect newViewport)
{
    Q_Q(Q3DScene);
    if (viewport == newViewport || newViewport.right() < newViewport.left()
        || newViewport.bottom() < newViewport.top()) {
        return;
    }
    viewport = newViewport;
    updateDefaultViewports();
    changes |= Change::Viewport;
    sceneDirty = true;
    emit q->viewportChanged(viewport);
    emit q->needRender();
}

void Q3DScenePrivate::setViewportSize(int width, int height)
{
    setViewport(QRect(viewport.topLeft(), QSize(width, height)));
}

void Q3DScenePrivate::setWindowSize(QSize size)
{
    Q_Q(Q3DScene);
    if (!Plotara::assignIfChanged(windowSize, size, changes, Change::WindowSize))
        return;
    emit q->needRender();
}

// Asks for a frame without setting a change flag, so sync() copies nothing more because of it.
void Q3DScenePrivate::markDirty()
{
    Q_Q(Q3DScene);
    sceneDirty = true;
    emit q->needRender();
}

bool Q3DScenePrivate::assignSubViewport(QRect &stored, QRect subViewport, Change bit)
{
    Q_Q(Q3DScene);
    if (stored == subViewport)
        return false;
    // A null rectangle, with both sides 0, passes although its right() is less than its left(): it
    // is how a caller goes back to the default sub-viewport.
    if ((subViewport.right() < subViewport.left() || subViewport.bottom() < subViewport.top())
        && !subViewport.isNull()) {
        qWarning("Viewport is invalid.");
        return false;
    }
    // The viewport grows to hold the sub-viewport; it keeps its corner.
    if (viewport.width() < subViewport.right() + 1
        || viewport.height() < subViewport.bottom() + 1) {
        // A sub-viewport at (50, 50) of 100 x 80 ends at 149 and 129, so a viewport of 100 x 100
        // becomes 150 x 130. A side that is already long enough stays.
        viewport.setWidth(qMax(viewport.width(), subViewport.right() + 1));
        viewport.setHeight(qMax(viewport.height(), subViewport.bottom() + 1));
        updateDefaultViewports();
        emit q->viewportChanged(viewport);
    }
    stored = subViewport;
    changes |= bit;
    sceneDirty = true;
    return true;
}

bool Q3DScenePrivate::isInArea(QRect area, int x, int y)
{
    // The right and bottom edges + 1 still count as inside.
    return x >= area.x() && x <= area.x() + area.width() && y >= area.y()
            && y <= area.y() + area.height();
}

// Works through the ordinary setters of the target, so its signals are emitted for values that
// differ.
void Q3DScenePrivate::sync(Q3DScenePrivate &other)
{
    Q3DScene *target = other.q_func();
    const auto take = [&](Change bit) {
        if (!changes.testFlag(bit))
            return false;
        changes.setFlag(bit, false);
        return true;
    };
    // The setter just called has flagged the value in the target as well. Without clearing that
    // flag, a later sync() from the target would send the same value back.
    const auto done = [&](Change bit) { other.changes.setFlag(bit, false); };

    if (take(Change::WindowSize)) {
        other.setWindowSize(windowSize);
        done(Change::WindowSize);
    }
    // Comes before the sub-viewports: those may enlarge the target's viewport, and assigning the
    // viewport after them would undo that.
    if (take(Change::Viewport)) {
        other.setViewport(viewport);
        done(Change::Viewport);
    }
    if (take(Change::SecondarySubviewOnTop)) {
        target->setSecondarySubviewOnTop(secondarySubviewOnTop);
        done(Change::SecondarySubviewOnTop);
    }
    if (take(Change::PrimarySubViewport)) {
        target->setPrimarySubViewport(primarySubViewport);
        done(Change::PrimarySubViewport);
    }
    if (take(Change::SecondarySubViewport)) {
        target->setSecondarySubViewport(secondarySubViewport);
        done(Change::SecondarySubViewport);
    }
    // A new scene does not start with the flags of the two position queries set, so these are
    // copied only after a setter has changed them.
    if (take(Change::SelectionQueryPosition)) {
        target->setSelectionQueryPosition(selectionQueryPosition);
        done(Change::SelectionQueryPosition);
    }
    if (take(Change::GraphPositionQuery)) {
        target->setGraphPositionQuery(graphPositionQuery);
        done(Change::GraphPositionQuery);
    }
    if (take(Change::SlicingActive)) {
        target->setSlicingActive(slicingActive);
        done(Change::SlicingActive);
    }
    if (take(Change::DevicePixelRatio)) {
        target->setDevicePixelRatio(devicePixelRatio);
        done(Change::DevicePixelRatio);
    }
    sceneDirty = false;
    other.sceneDirty = false;
}

// The private object is handed to QObject, which owns and deletes it.
Q3DScene::Q3DScene(QObject *parent)
    : QObject(*new Q3DScenePrivate, parent)
{ }

Q3DScene::~Q3DScene() = default;

QRect Q3DScene::viewport() const
{
    return d_func()->viewport;
}

// A null stored rectangle means that none was set; the default follows the viewport.
QRect Q3DScene::primarySubViewport() const
{
    Q_D(const Q3DScene);
    return d->primarySubViewport.isNull() ? d->defaultSmallViewport : d->primarySubViewport;
}

void Q3DScene::setPrimarySubViewport(QRect primarySubViewport)
{
    Q_D(Q3DScene);
    if (!d->assignSubViewport(d->primarySubViewport, primarySubViewport,
                              Change::PrimarySubViewport)) {
        return;
    }
    emit primarySubViewportChanged(primarySubViewport);
    emit needRender();
}

// Where both sub-viewports overlap, the point belongs to the one on top. With its counterpart for
// the secondary view, at most one of the two tests is true for a point.
bool Q3DScene::isPointInPrimarySubView(QPoint point)
{
    Q_D(Q3DScene);
    if (d->secondarySubviewOnTop
        && Q3DScenePrivate::isInArea(secondarySubViewport(), point.x(), point.y())) {
        return false;
    }
    return Q3DScenePrivate::isInArea(primarySubViewport(), point.x(), point.y());
}

// While slicing, an unset secondary view fills the whole viewport; otherwise an unset one is
// returned as the null rectangle.
QRect Q3DScene::secondarySubViewport() const
{
    Q_D(const Q3DScene);
    if (d->secondarySubViewport.isNull() && d->slicingActive)
        return d->defaultLargeViewport;
    return d->secondarySubViewport;
}

void Q3DScene::setSecondarySubViewport(QRect secondarySubViewport)
{
    Q_D(Q3DScene);
    if (!d->assignSubViewport(d->secondarySubViewport, secondarySubViewport,
                              Change::SecondarySubViewport)) {
        return;
    }
    emit secondarySubViewportChanged(secondarySubViewport);
    emit needRender();
}

bool Q3DScene::isPointInSecondarySubView(QPoint point)
{
    Q_D(Q3DScene);
    if (!d->secondarySubviewOnTop
        && Q3DScenePrivate::isInArea(primarySubViewport(), point.x(), point.y())) {
        return false;
    }
    return Q3DScenePrivate::isInArea(secondarySubViewport(), point.x(), point.y());
}

QPoint Q3DScene::selectionQueryPosition() const
{
    return d_func()->selectionQueryPosition;
}

// The same position set twice in a row has no effect the second time. To repeat a query, set
// another value in between, such as invalidSelectionPoint().
void Q3DScene::setSelectionQueryPosition(QPoint point)
{
    Q_D(Q3DScene);
    d->assignAndNotify(d->selectionQueryPosition, point, Change::SelectionQueryPosition,
                       &Q3DScene::selectionQueryPositionChanged);
}

QPoint Q3DScene::invalidSelectionPoint()
{
    return QPoint(-1, -1);
}

bool Q3DScene::isSecondarySubviewOnTop() const
{
    return d_func()->secondarySubviewOnTop;
}

void Q3DScene::setSecondarySubviewOnTop(bool isSecondaryOnTop)
{
    Q_D(Q3DScene);
    d->assignAndNotify(d->secondarySubviewOnTop, isSecondaryOnTop, Change::SecondarySubviewOnTop,
                       &Q3DScene::secondarySubviewOnTopChanged);
}

bool Q3DScene::isSlicingActive() const
{
    return d_func()->slicingActive;
}

// With no secondary sub-viewport set, this also switches what secondarySubViewport() returns.
void Q3DScene::setSlicingActive(bool isSlicing)
{
    Q_D(Q3DScene);
    d->assignAndNotify(d->slicingActive, isSlicing, Change::SlicingActive,
                       &Q3DScene::slicingActiveChanged);
}

float Q3DScene::devicePixelRatio() const
{
    return d_func()->devicePixelRatio;
}

void Q3DScene::setDevicePixelRatio(float pixelRatio)
{
    Q_D(Q3DScene);
    d->assignAndNotify(d->devicePixelRatio, pixelRatio, Change::DevicePixelRatio,
                       &Q3DScene::devicePixelRatioChanged);
}

QPoint Q3DScene::graphPositionQuery() const
{
    return d_func()->graphPositionQuery;
}

// The graph item listens to the signal and computes the queried graph position from it.
void Q3DScene::setGraphPositionQuery(QPoint point)
{
    Q_D(Q3DScene);
    d->assignAndNotify(d->graphPositionQuery, point, Change::GraphPositionQuery,
                       &Q3DScene::graphPositionQueryChanged);
}
