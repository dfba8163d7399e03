/*
 * An area keeps its own colours, border and selection, and borrows two other series as its edges.
 * Plain setters go through the local assign(), which emits the property's signal and then
 * update(); the base class turns update() into change flags. Boundary setters go through
 * setBoundary(), which forwards the edge's signals to the area's update(), so that editing an edge
 * redraws the area. The edges are held in guarded pointers and are never deleted here.
 */
#include "qareaseries.h"
#include "qareaseries_p.h"

#include <qxyseries.h>

#include <type_traits>

using Plotara::Compare;

QAreaSeriesPrivate::QAreaSeriesPrivate() = default;
QAreaSeriesPrivate::~QAreaSeriesPrivate() = default;

void QAreaSeriesPrivate::completeBoundaries()
{
    // The boundaries need not be in the view's list: the area completes
    // those made in C++.
    for (QXYSeries *boundary : { upperSeries.data(), lowerSeries.data() }) {
        // Either side may be unset. A series that bounds both sides comes up twice, and its loaded
        // flag keeps it from completing again.
        if (boundary)
            QAbstractSeriesPrivate::get(boundary)->completeIfUndeclared();
    }
}

template <typename T, typename Signal>
bool QAreaSeriesPrivate::assign(T &field, const T &value, Signal changed, Compare compare)
{
    Q_Q(QAreaSeries);
    if (!Plotara::assignIfChanged(field, value, compare))
        return false;
    // Some signals carry the new value, as colorChanged(QColor) does, and others, as
    // selectedChanged(), carry nothing. The choice is made at compile time because only the
    // matching call compiles for a given signal.
    if constexpr (std::is_invocable_v<Signal, QAreaSeries *, T>)
        emit (q->*changed)(value);
    else
        emit (q->*changed)();
    emit q->update();
    return true;
}

void QAreaSeriesPrivate::setBoundary(QPointer<QXYSeries> &slot, QXYSeries *series,
                                     void (QAreaSeries::*changed)())
{
    Q_Q(QAreaSeries);
    // Setting the same series again must not connect it a second time.
    if (slot == series)
        return;
    if (QXYSeries *previous = slot) {
        // Emptied before the test below, so that only the other side can still match. With A on
        // both sides, replacing the upper one leaves A as the lower, and its connections stay;
        // with A only on the upper side, all its connections to the area are dropped.
        slot = nullptr;
        // The same series may still bound the other side.
        if (previous != upperSeries && previous != lowerSeries)
            QObject::disconnect(previous, nullptr, q, nullptr);
    }
    slot = series;
    // When both sides now hold this series, the other side has already connected it. Connecting
    // again would emit update() twice for each edit.
    if (series && !(series == upperSeries && series == lowerSeries)) {
        const auto redraw = [q] { emit q->update(); };
        QObject::connect(series, &QXYSeries::pointAdded, q, redraw);
        QObject::connect(series, &QXYSeries::pointReplaced, q, redraw);
        QObject::connect(series, &QXYSeries::pointRemoved, q, redraw);
        QObject::connect(series, &QXYSeries::pointsReplaced, q, redraw);
        QObject::connect(series, &QXYSeries::pointsRemoved, q, redraw);
        // Catches the edge's property changes, which announce themselves with update() and not
        // with a point signal.
        QObject::connect(series, &QAbstractSeries::update, q, redraw);
        // A series that bounds both sides has this one connection, so both sides are checked.
        QObject::connect(series, &QObject::destroyed, q, [this, q] {
            // The pointers are already empty; say so.
            if (!upperSeries)
                emit q->upperSeriesChanged();
            if (!lowerSeries)
                emit q->lowerSeriesChanged();
            emit q->update();
        });
    }
    emit (q->*changed)();
    emit q->update();
}

QAreaSeries::QAreaSeries(QObject *parent)
    : QAbstractSeries(*new QAreaSeriesPrivate, parent)
{
}

QAreaSeries::~QAreaSeries() = default;

QAbstractSeries::SeriesType QAreaSeries::type() const
{
    return SeriesType::Area;
}

QColor QAreaSeries::color() const
{
    return d_func()->color;
}

void QAreaSeries::setColor(const QColor &color)
{
    Q_D(QAreaSeries);
    d->assign(d->color, color, &QAreaSeries::colorChanged);
}

QColor QAreaSeries::selectedColor() const
{
    return d_func()->selectedColor;
}

void QAreaSeries::setSelectedColor(const QColor &color)
{
    Q_D(QAreaSeries);
    d->assign(d->selectedColor, color, &QAreaSeries::selectedColorChanged);
}

QColor QAreaSeries::borderColor() const
{
    return d_func()->borderColor;
}

void QAreaSeries::setBorderColor(const QColor &color)
{
    Q_D(QAreaSeries);
    d->assign(d->borderColor, color, &QAreaSeries::borderColorChanged);
}

QColor QAreaSeries::selectedBorderColor() const
{
    return d_func()->selectedBorderColor;
}

void QAreaSeries::setSelectedBorderColor(const QColor &color)
{
    Q_D(QAreaSeries);
    d->assign(d->selectedBorderColor, color, &QAreaSeries::selectedBorderColorChanged);
}

qreal QAreaSeries::borderWidth() const
{
    return d_func()->borderWidth;
}

void QAreaSeries::setBorderWidth(qreal width)
{
    Q_D(QAreaSeries);
    // Only NaN and infinities are refused, with the old width kept; negative widths pass because
    // they have meanings of their own. The fuzzy comparison ignores differences of rounding size.
    if (d->isFiniteOrWarn(QPointF(width, 0)))
        d->assign(d->borderWidth, width, &QAreaSeries::borderWidthChanged, Compare::Fuzzy);
}

bool QAreaSeries::isSelected() const
{
    return d_func()->selected;
}

void QAreaSeries::setSelected(bool selected)
{
    Q_D(QAreaSeries);
    // Like the colours, selection raises its flags only through update(), so changesOfUpdate()
    // decides which ones.
    d->assign(d->selected, selected, &QAreaSeries::selectedChanged);
}

QXYSeries *QAreaSeries::upperSeries() const
{
    return d_func()->upperSeries;
}

void QAreaSeries::setUpperSeries(QXYSeries *series)
{
    Q_D(QAreaSeries);
    // The slot is passed by reference, so setBoundary() can change this side and compare it with
    // the other.
    d->setBoundary(d->upperSeries, series, &QAreaSeries::upperSeriesChanged);
}

QXYSeries *QAreaSeries::lowerSeries() const
{
    return d_func()->lowerSeries;
}

void QAreaSeries::setLowerSeries(QXYSeries *series)
{
    Q_D(QAreaSeries);
    // Null is accepted: the old series is disconnected unless it is still the upper one, and
    // nothing new is connected.
    d->setBoundary(d->lowerSeries, series, &QAreaSeries::lowerSeriesChanged);
}
