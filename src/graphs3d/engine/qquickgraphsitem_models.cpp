// The models a 3D graph shows: its three axis slots, its themes and its
// series, and how their changes reach the graph's change flags.

#include "qquickgraphsitem.h"
#include "qquickgraphsitem_p.h"

#include <plotarachange_p.h>
#include <qabstract3daxis_p.h>
#include <qabstract3dseries.h>
#include <qabstract3dseries_p.h>
#include <qcategory3daxis.h>
#include <qgraphstheme.h>
#include <qgraphstheme_p.h>
#include <qvalue3daxis.h>

using AxisOrientation = QAbstract3DAxis::AxisOrientation;
using AxisChange = QQuickGraphsAxisChange;
using SeriesOverride = QAbstract3DSeriesThemeOverride;

// Axes

void QQuickGraphsItem::setAxisX(QAbstract3DAxis *axis)
{
    // Null is accepted as well: setAxis() then fills the slot with a default axis, so setting null
    // never leaves the graph without an X axis.
    d_func()->setAxis(AxisOrientation::X, axis);
}

QAbstract3DAxis *QQuickGraphsItem::axisX() const
{
    return d_func()->axes[0];
}

void QQuickGraphsItem::setAxisY(QAbstract3DAxis *axis)
{
    d_func()->setAxis(AxisOrientation::Y, axis);
}

QAbstract3DAxis *QQuickGraphsItem::axisY() const
{
    return d_func()->axes[1];
}

void QQuickGraphsItem::setAxisZ(QAbstract3DAxis *axis)
{
    d_func()->setAxis(AxisOrientation::Z, axis);
}

QAbstract3DAxis *QQuickGraphsItem::axisZ() const
{
    return d_func()->axes[2];
}

// Makes the graph the parent of the axis and lists it, without giving it a slot; the axis takes
// effect once setAxis() puts it there. Adding the same axis again changes nothing, which setAxis()
// relies on when it is handed an axis that was added before.
void QQuickGraphsItem::addAxis(QAbstract3DAxis *axis)
{
    Q_D(QQuickGraphsItem);
    if (!axis)
        return;
    if (axis->parent() != this)
        axis->setParent(this);
    if (!d->attachedAxes.contains(axis))
        d->attachedAxes.append(axis);
}

// Hands the axis back to the caller: it loses its parent, its connections to the graph and its
// place in the list. An axis that is not attached to this graph is ignored.
void QQuickGraphsItem::releaseAxis(QAbstract3DAxis *axis)
{
    Q_D(QQuickGraphsItem);
    if (!axis || !d->attachedAxes.contains(axis))
        return;
    // The axis is the caller's from here on. With the mark left on, setting it again and then
    // replacing it would make setAxis() delete it.
    QAbstract3DAxisPrivate::get(axis)->isDefaultAxis = false;
    disconnect(axis, nullptr, this, nullptr);
    d->attachedAxes.removeAll(axis);
    axis->setParent(nullptr);
    // The slot the axis leaves gets a default axis: a graph always has three.
    const int index = d->axisIndexOf(axis);
    if (index >= 0) {
        // Emptied first, so that setAxis() finds no previous axis to disconnect or delete. The
        // released axis still carries its orientation, which tells setAxis() which slot to fill.
        d->axes[index] = nullptr;
        d->setAxis(axis->orientation(), nullptr);
    }
}

// Can hold more than the three axes in use: those added without a slot are listed too, and so are
// those that setAxis() replaced, unless they were default axes.
QList<QAbstract3DAxis *> QQuickGraphsItem::axes() const
{
    return d_func()->attachedAxes;
}

// Gives a value axis for each orientation. The orientation is not set here; setAxis() does that
// once the axis is in its slot.
QAbstract3DAxis *QQuickGraphsItem::createDefaultAxis(AxisOrientation orientation)
{
    Q_UNUSED(orientation);
    return createDefaultValueAxis();
}

// The new axis has no parent until addAxis() gives it one. Its default mark allows setAxis() to
// delete it when another axis takes the slot.
QAbstract3DAxis *QQuickGraphsItem::createDefaultValueAxis()
{
    auto *axis = new QValue3DAxis;
    QAbstract3DAxisPrivate::get(axis)->isDefaultAxis = true;
    return axis;
}

QAbstract3DAxis *QQuickGraphsItem::createDefaultCategoryAxis()
{
    auto *axis = new QCategory3DAxis;
    QAbstract3DAxisPrivate::get(axis)->isDefaultAxis = true;
    return axis;
}

void QQuickGraphsItem::handleAxisAutoAdjustRangeChangedInOrientation(AxisOrientation orientation,
                                                                     bool autoAdjust)
{
    // The graphs fit automatic ranges to their data.
    Q_UNUSED(orientation);
    Q_UNUSED(autoAdjust);
}

// Called by setAxis() when the new axis is in its slot and connected, but before axisXChanged() is
// emitted, so that work done here is finished when listeners hear of the axis.
void QQuickGraphsItem::handleAxisXChanged(QAbstract3DAxis *axis)
{
    Q_UNUSED(axis);
}

void QQuickGraphsItem::handleAxisYChanged(QAbstract3DAxis *axis)
{
    Q_UNUSED(axis);
}

void QQuickGraphsItem::handleAxisZChanged(QAbstract3DAxis *axis)
{
    Q_UNUSED(axis);
}

// Finds the slot from the axis itself, so the axis has to sit in one. An axis that is merely
// attached gives -1 and ends in the warning, with no flag raised.
void QQuickGraphsItem::handleAxisRangeChangedBySender(QObject *sender)
{
    Q_D(QQuickGraphsItem);
    const int index = d->axisIndexOf(sender);
    if (index < 0) {
        qWarning("%s %s", "handleAxisRangeChangedBySender", "invoked for invalid axis");
        return;
    }
    d->raiseAxisChange(index, AxisChange::Range);
}

// X, Y and Z become the indexes 0, 1 and 2 of axes and changes.axes. None gives -1, which has to
// be tested before indexing.
int QQuickGraphsItemPrivate::axisIndex(AxisOrientation orientation)
{
    switch (orientation) {
    case AxisOrientation::X:
        return 0;
    case AxisOrientation::Y:
        return 1;
    case AxisOrientation::Z:
        return 2;
    case AxisOrientation::None:
        break;
    }
    return -1;
}

// The null test keeps a null argument from matching an empty slot: with slot 0 filled and slot 1
// empty, the search would otherwise return 1 instead of -1.
int QQuickGraphsItemPrivate::axisIndexOf(const QObject *axis) const
{
    for (int i = 0; i < 3; ++i) {
        if (axis && axes[i] == axis)
            return i;
    }
    return -1;
}

// Replaces the axis of one slot. The checks come first and leave the slot as it was; then the old
// axis goes, the new one is attached and connected, and the handler and the signal run last. Null
// asks for a fresh default axis, even where the slot already holds a default one.
void QQuickGraphsItemPrivate::setAxis(AxisOrientation orientation, QAbstract3DAxis *axis)
{
    Q_Q(QQuickGraphsItem);
    const int index = axisIndex(orientation);
    if (index < 0)
        return;
    QPointer<QAbstract3DAxis> &slot = axes[index];
    // The same axis has to stop here. Further down it would be taken for the previous one,
    // disconnected and, if it is a default axis, deleted while still being set.
    if (axis && axis == slot)
        return;
    // An axis serves one orientation; putting it into a second slot would
    // leave one object answering for two axes.
    if (axis && axis->orientation() != AxisOrientation::None
        && axis->orientation() != orientation) {
        qWarning("The axis already has another orientation and is ignored.");
        return;
    }
    if (!axis)
        axis = q->createDefaultAxis(orientation);

    if (QAbstract3DAxis *previous = slot) {
        // The slot is cleared and the connections are cut before the delete. Otherwise the
        // destroyed handler from connectAxis() would find the slot empty and put another default
        // axis into it in the middle of this call.
        slot = nullptr;
        QObject::disconnect(previous, nullptr, q, nullptr);
        // An axis supplied from outside is not deleted; it stays attached and can be set again for
        // the same orientation.
        if (QAbstract3DAxisPrivate::get(previous)->isDefaultAxis) {
            attachedAxes.removeAll(previous);
            delete previous;
        }
    }

    q->addAxis(axis);
    slot = axis;
    // Has to precede connectAxis(), which passes the orientation of the axis on to the auto-adjust
    // handler.
    QAbstract3DAxisPrivate::get(axis)->setOrientation(orientation);
    connectAxis(index, axis);
    switch (orientation) {
    case AxisOrientation::X:
        q->handleAxisXChanged(axis);
        emit q->axisXChanged(axis);
        break;
    case AxisOrientation::Y:
        q->handleAxisYChanged(axis);
        emit q->axisYChanged(axis);
        break;
    case AxisOrientation::Z:
        q->handleAxisZChanged(axis);
        emit q->axisZChanged(axis);
        break;
    case AxisOrientation::None:
        break;
    }
}

// Links the axis to its slot and then reports it as wholly changed. The connections capture the
// slot index, which stays right because setAxis() and releaseAxis() cut them when the axis leaves
// the slot.
void QQuickGraphsItemPrivate::connectAxis(int index, QAbstract3DAxis *axis)
{
    Q_Q(QQuickGraphsItem);
    // The table: each signal of the axis and the change it raises in its
    // slot.
    const auto raises = [this, q, index](auto *sender, auto signal, AxisChange change) {
        QObject::connect(sender, signal, q,
                         [this, index, change] { raiseAxisChange(index, change); });
    };
    raises(axis, &QAbstract3DAxis::titleChanged, AxisChange::Title);
    raises(axis, &QAbstract3DAxis::titleVisibilityChanged, AxisChange::Title);
    raises(axis, &QAbstract3DAxis::titleFixedChanged, AxisChange::Title);
    raises(axis, &QAbstract3DAxis::titleOffsetChanged, AxisChange::Title);
    raises(axis, &QAbstract3DAxis::labelsChanged, AxisChange::Labels);
    // The graph kinds react to a range change beyond the flag.
    QObject::connect(axis, &QAbstract3DAxis::rangeChanged, q,
                     [q, axis] { q->handleAxisRangeChangedBySender(axis); });
    raises(axis, &QAbstract3DAxis::labelAutoRotationChanged, AxisChange::LabelAutoRotation);
    raises(axis, &QAbstract3DAxis::labelVisibilityChanged, AxisChange::LabelVisibility);
    // A value axis' label format, like its range and segment count, comes
    // with a change of its labels.
    auto *valueAxis = qobject_cast<QValue3DAxis *>(axis);
    // A category axis gives null here, so the segment, direction and formatter signals are left
    // out for it.
    if (valueAxis) {
        raises(valueAxis, &QValue3DAxis::segmentCountChanged, AxisChange::Segments);
        raises(valueAxis, &QValue3DAxis::subSegmentCountChanged, AxisChange::Segments);
        raises(valueAxis, &QValue3DAxis::reversedChanged, AxisChange::Reversed);
        raises(valueAxis, &QValue3DAxis::formatterDirty, AxisChange::Formatter);
        // The graph keeps the locale, so each value axis that arrives has to be given it;
        // otherwise its labels would follow whatever locale the formatter had.
        valueAxis->formatter()->setLocale(locale);
    }
    QObject::connect(axis, &QAbstract3DAxis::autoAdjustRangeChanged, q, [q, axis](bool autoAdjust) {
        q->handleAxisAutoAdjustRangeChangedInOrientation(axis->orientation(), autoAdjust);
    });
    // A slot whose axis is deleted behind the graph's back gets a default one.
    QObject::connect(axis, &QObject::destroyed, q, [this, axis] {
        // The axis is being destroyed, so its address is compared and nothing in it is read. The
        // slots are QPointers and the one that held it is null by now, which is how the loop finds
        // it. AxisOrientation(i + 1) reverses axisIndex(): slot 1 gives Y.
        attachedAxes.removeAll(axis);
        for (int i = 0; i < 3; ++i) {
            if (!axes[i])
                setAxis(AxisOrientation(i + 1), nullptr);
        }
    });

    // Everything about the new axis is new to the graph.
    changes.axes[index] = {};
    // Flags left by the previous axis are gone, so the slot ends up with what applies to the new
    // one: the full set for a value axis, the set without the value-axis flags for others.
    raiseAxisChange(index,
                    valueAxis ? QQuickGraphsItemChangeSet::AllOfAxis
                              : QQuickGraphsItemChangeSet::AllOfAxis
                                      & ~QQuickGraphsItemChangeSet::ValueAxisOnly);
    // No signal comes for a setting the axis already had, so it is reported by hand once.
    q->handleAxisAutoAdjustRangeChangedInOrientation(axis->orientation(),
                                                     axis->isAutoAdjustRange());
}

// Changes add up until they are consumed: a new title followed by a new range leaves both flags
// set for the slot.
void QQuickGraphsItemPrivate::raiseAxisChange(int index, QQuickGraphsAxisChanges change)
{
    Q_Q(QQuickGraphsItem);
    changes.axes[index] |= change;
    // Item labels quote axis values.
    q->markSeriesItemLabelsDirty();
    q->emitNeedRender();
}

// Themes

QGraphsTheme *QQuickGraphsItem::theme() const
{
    return d_func()->theme;
}

void QQuickGraphsItem::setTheme(QGraphsTheme *theme)
{
    Q_D(QQuickGraphsItem);
    // Without a theme the graph shows its default one, so that no step ever
    // meets a null theme.
    if (!theme)
        theme = d->ensureDefaultTheme();
    if (theme == d->theme)
        return;
    // The old theme stops steering the series before the new one is connected. The destroyed
    // connection from addTheme() is not among those cut, so an inactive theme still leaves the
    // list when it is deleted.
    d->disconnectTheme();
    addTheme(theme);
    d->connectTheme(theme);
    // Stored before applyThemeToSeries(), which reads this member and not the argument.
    d->theme = theme;
    d->raiseTheme(QQuickGraphsItemPrivate::AppliedThemeValues);
    d->applyThemeToSeries(d->componentCompleted);
    markSeriesVisualsDirty();
    emit themeChanged(theme);
    emit activeThemeChanged(theme);
}

void QQuickGraphsItem::addTheme(QGraphsTheme *theme)
{
    Q_D(QQuickGraphsItem);
    // A theme may be shared with other graphs; the graph owns only the
    // default theme it made itself, and never takes another over.
    if (!theme || d->themes.contains(theme))
        return;
    d->themes.append(theme);
    // A theme deleted behind the graph's back leaves the list, and the
    // active one gives way to the default theme.
    connect(theme, &QObject::destroyed, this, [this, theme] {
        Q_D(QQuickGraphsItem);
        d->themes.removeAll(theme);
        if (!d->theme)
            setTheme(nullptr);
    });
}

void QQuickGraphsItem::releaseTheme(QGraphsTheme *theme)
{
    Q_D(QQuickGraphsItem);
    if (!theme || !d->themes.contains(theme))
        return;
    const bool wasActive = theme == d->theme;
    if (wasActive)
        d->disconnectTheme();
    // Cuts just the connection made by addTheme(); those of an active theme went with
    // disconnectTheme().
    disconnect(theme, &QObject::destroyed, this, nullptr);
    d->themes.removeAll(theme);
    // The caller takes over a theme the graph owned.
    if (theme->parent() == this)
        theme->setParent(nullptr);
    // Without this, ensureDefaultTheme() would return the released theme again and
    // setTheme(nullptr) below would put it back into use.
    if (theme == d->defaultTheme)
        d->defaultTheme = nullptr;
    if (wasActive) {
        d->theme = nullptr;
        setTheme(nullptr);
    }
}

QList<QGraphsTheme *> QQuickGraphsItem::themes() const
{
    return d_func()->themes;
}

// Runs after the series have taken the values of the changed theme and before themeTypeChanged()
// is emitted.
void QQuickGraphsItem::handleThemeTypeChange() { }

// Creates the theme at first need and keeps it for later calls, until releaseTheme() gives it
// away. The graph is its parent, and adding it makes it appear in themes().
QGraphsTheme *QQuickGraphsItemPrivate::ensureDefaultTheme()
{
    Q_Q(QQuickGraphsItem);
    if (!defaultTheme) {
        defaultTheme = new QGraphsTheme(q);
        defaultTheme->setGridMainWidth(0.25);
        q->addTheme(defaultTheme);
    }
    return defaultTheme;
}

// Sets one property on each series whose override flag for it is clear, so values the user chose
// survive. The callback gets the position of the series, which allows one value for all or a
// different one for each.
template <typename Setter, typename ValueAt>
void QQuickGraphsItemPrivate::applyThemeValue(QAbstract3DSeriesThemeOverride bit, Setter setter,
                                              ValueAt valueAt)
{
    Q_Q(QQuickGraphsItem);
    for (qsizetype i = 0; i < seriesList.size(); ++i) {
        QAbstract3DSeries *series = seriesList.at(i);
        QAbstract3DSeriesPrivate *seriesD = QAbstract3DSeriesPrivate::get(series);
        if (seriesD->themeOverrides.testFlag(bit))
            continue;
        (series->*setter)(valueAt(i));
        // The setter marked the value as the user's; it is the theme's.
        seriesD->themeOverrides.setFlag(bit, false);
    }
    q->markSeriesVisualsDirty();
}

template <typename Setter, typename T>
void QQuickGraphsItemPrivate::applyThemeList(QAbstract3DSeriesThemeOverride bit, Setter setter,
                                             const QList<T> &values)
{
    // Series take the entries in turn; an empty list changes nothing.
    if (values.isEmpty())
        return;
    // With two colours and five series the entries used are 0, 1, 0, 1, 0. Capturing the list by
    // reference works because applyThemeValue() calls the lambda before it returns.
    applyThemeValue(bit, setter, [&values](qsizetype i) { return values.at(i % values.size()); });
}

// The getter is called when the signal arrives, so the series receive the theme's current value
// and not the one it had when connected.
template <typename Signal, typename Setter, typename Getter>
void QQuickGraphsItemPrivate::followThemeValue(QGraphsTheme *theme, Signal changed,
                                               QAbstract3DSeriesThemeOverride bit, Setter setter,
                                               Getter getter)
{
    Q_Q(QQuickGraphsItem);
    themeConnections.append(QObject::connect(theme, changed, q, [this, theme, bit, setter, getter] {
        applyThemeValue(bit, setter, [theme, getter](qsizetype) { return (theme->*getter)(); });
    }));
}

// Each connection made here goes into themeConnections, from which disconnectTheme() works. One
// left out would let a former theme go on changing the series.
void QQuickGraphsItemPrivate::connectTheme(QGraphsTheme *theme)
{
    Q_Q(QQuickGraphsItem);
    // Series colours follow the theme at once.
    themeConnections.append(QObject::connect(theme, &QGraphsTheme::themeChanged, q, [this] {
        Q_Q(QQuickGraphsItem);
        applyThemeToSeries(componentCompleted);
        q->markSeriesVisualsDirty();
        q->handleThemeTypeChange();
        emit q->themeTypeChanged();
    }));
    followThemeValue(theme, &QGraphsTheme::colorStyleChanged, SeriesOverride::ColorStyle,
                     &QAbstract3DSeries::setColorStyle, &QGraphsTheme::colorStyle);
    themeConnections.append(QObject::connect(
            theme, &QGraphsTheme::seriesColorsChanged, q, [this](const QList<QColor> &colors) {
                applyThemeList(SeriesOverride::BaseColor, &QAbstract3DSeries::setBaseColor, colors);
            }));
    themeConnections.append(QObject::connect(
            theme, &QGraphsTheme::seriesGradientsChanged, q,
            [this](const QList<QLinearGradient> &gradients) {
                applyThemeList(SeriesOverride::BaseGradient, &QAbstract3DSeries::setBaseGradient,
                               gradients);
            }));
    followThemeValue(
            theme, &QGraphsTheme::singleHighlightColorChanged, SeriesOverride::SingleHighlightColor,
            &QAbstract3DSeries::setSingleHighlightColor, &QGraphsTheme::singleHighlightColor);
    followThemeValue(theme, &QGraphsTheme::singleHighlightGradientChanged,
                     SeriesOverride::SingleHighlightGradient,
                     &QAbstract3DSeries::setSingleHighlightGradient,
                     &QGraphsTheme::singleHighlightGradient);
    followThemeValue(
            theme, &QGraphsTheme::multiHighlightColorChanged, SeriesOverride::MultiHighlightColor,
            &QAbstract3DSeries::setMultiHighlightColor, &QGraphsTheme::multiHighlightColor);
    followThemeValue(theme, &QGraphsTheme::multiHighlightGradientChanged,
                     SeriesOverride::MultiHighlightGradient,
                     &QAbstract3DSeries::setMultiHighlightGradient,
                     &QGraphsTheme::multiHighlightGradient);

    // The values the synchronisation applies are recorded in the graph's
    // own flags; the per-axis title fonts have no flag of the theme's.
    themeConnections += QGraphsThemePrivate::followChanges(
            theme, q, AppliedThemeValues,
            [this](QGraphsThemeDirtyBitField values) { raiseTheme(values); });
    for (auto fontChanged : { &QGraphsTheme::axisXLabelFontChanged,
                              &QGraphsTheme::axisYLabelFontChanged,
                              &QGraphsTheme::axisZLabelFontChanged }) {
        themeConnections.append(
                QObject::connect(theme, fontChanged, q, [this] { raise(Change::Titles); }));
    }
    themeConnections.append(
            QObject::connect(theme, &QGraphsTheme::update, q, &QQuickGraphsItem::emitNeedRender));
}

// With nothing connected, as at the first setTheme(), the list is empty and this does nothing.
void QQuickGraphsItemPrivate::disconnectTheme()
{
    for (const QMetaObject::Connection &connection : std::as_const(themeConnections))
        QObject::disconnect(connection);
    themeConnections.clear();
}

// Needs a theme to be set as soon as there is a series, since the pointer is dereferenced for
// each.
void QQuickGraphsItemPrivate::applyThemeToSeries(bool force)
{
    for (qsizetype i = 0; i < seriesList.size(); ++i)
        QAbstract3DSeriesPrivate::get(seriesList.at(i))->resetToTheme(*theme, i, force);
}

// Series

QList<QAbstract3DSeries *> QQuickGraphsItem::seriesList() const
{
    return d_func()->seriesList;
}

// A series the graph already has is moved to the end by this, because the index given is the
// current size.
void QQuickGraphsItem::addSeriesInternal(QAbstract3DSeries *series)
{
    insertSeries(d_func()->seriesList.size(), series);
}

void QQuickGraphsItem::insertSeries(qsizetype index, QAbstract3DSeries *series)
{
    Q_D(QQuickGraphsItem);
    if (!series)
        return;
    QAbstract3DSeriesPrivate *seriesD = QAbstract3DSeriesPrivate::get(series);
    // With three series an index of 99 becomes 3 and -1 becomes 0, so out-of-range positions mean
    // the end or the front.
    index = qBound<qsizetype>(0, index, d->seriesList.size());
    if (d->seriesList.contains(series)) {
        // Inserting a series the graph has moves it.
        const qsizetype oldIndex = d->seriesList.indexOf(series);
        // The position is counted with the series still in the list, but move() takes it out
        // first. Moving A to 3 in A, B, C gives oldIndex 0 and index 2, hence B, C, A; an index of
        // 3 would lie past the last valid position.
        if (oldIndex < index)
            --index;
        d->seriesList.move(oldIndex, index);
    } else {
        // A series shows in one graph at a time.
        if (seriesD->graph && seriesD->graph != this)
            seriesD->graph->removeSeriesInternal(series);
        d->seriesList.insert(index, series);
        seriesD->setGraph(this);
        connect(series, &QAbstract3DSeries::visibilityChanged, this,
                [this, series] { handleSeriesVisibilityChangedBySender(series); });
        connect(series, &QObject::destroyed, this, [this, series] {
            Q_D(QQuickGraphsItem);
            d->changedSeries.removeAll(series);
            if (d->seriesList.removeAll(series) > 0)
                d->raise(QQuickGraphsItemChange::SeriesVisuals | QQuickGraphsItemChange::Data);
        });
        // The new series takes the theme's values for its position, unforced. This needs an active
        // theme.
        seriesD->resetToTheme(*d->theme, index, false);
    }
    d->raise(QQuickGraphsItemChange::SeriesVisuals | QQuickGraphsItemChange::Data);
}

void QQuickGraphsItem::removeSeriesInternal(QAbstract3DSeries *series)
{
    Q_D(QQuickGraphsItem);
    if (!series || !d->seriesList.contains(series))
        return;
    // Also removes the destroyed handler, so deleting the series later raises no flags in a graph
    // that no longer shows it. The series itself is not deleted here.
    disconnect(series, nullptr, this, nullptr);
    d->seriesList.removeAll(series);
    d->changedSeries.removeAll(series);
    QAbstract3DSeriesPrivate::get(series)->setGraph(nullptr);
    d->raise(QQuickGraphsItemChange::SeriesVisuals | QQuickGraphsItemChange::Data);
}

bool QQuickGraphsItem::hasSeries(QAbstract3DSeries *series) const
{
    return d_func()->seriesList.contains(series);
}

// Records the change in the series and in the graph, then lets the axis ranges follow the data now
// shown. Objects that are no series of this graph are ignored.
void QQuickGraphsItem::handleSeriesVisibilityChangedBySender(QObject *sender)
{
    Q_D(QQuickGraphsItem);
    auto *series = qobject_cast<QAbstract3DSeries *>(sender);
    if (!series || !hasSeries(series))
        return;
    QAbstract3DSeriesPrivate::get(series)->changes |= QAbstract3DSeriesChange::Visibility;
    d->raise(QQuickGraphsItemChange::SeriesVisuals | QQuickGraphsItemChange::Data);
    adjustAxisRanges();
}

void QQuickGraphsItem::adjustAxisRanges() { }

void QQuickGraphsItem::markSeriesDataChanged(QAbstract3DSeries *series)
{
    Q_D(QQuickGraphsItem);
    if (!series || !hasSeries(series))
        return;
    // A series is listed once, however often its data changes before the list is consumed.
    if (!d->changedSeries.contains(series))
        d->changedSeries.append(series);
    emitNeedRender();
}

QList<QAbstract3DSeries *> QQuickGraphsItem::changedSeriesList() const
{
    return d_func()->changedSeries;
}

void QQuickGraphsItem::markSeriesItemLabelsDirty()
{
    for (QAbstract3DSeries *series : std::as_const(d_func()->seriesList))
        QAbstract3DSeriesPrivate::get(series)->markItemLabelDirty();
}
