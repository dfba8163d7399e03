/*
 * Mirrors edits between an XY series and two sections of an item model. From the model side,
 * rebuild() refills the whole series, while cellsChanged(), insertItem() and removeItem() patch
 * single points. From the series side, signals connected in listenToSeries() reach pointAdded(),
 * pointsRemoved() and pointReplaced(), which change the model. The flags applyingToSeries and
 * applyingToModel mark which side is being written, so that a change is not sent back to where it
 * came from. An item index counts from 0 in the series and lies at position first + item in the
 * model.
 */
#include "qxymodelmapper.h"
#include "qxymodelmapper_p.h"

#include <qxyseries.h>

#include <QtCore/qdatetime.h>
#include <QtCore/qscopedvaluerollback.h>

namespace {

// A coordinate as milliseconds since the epoch, truncated toward zero and
// kept within what the integer can hold.
qint64 toMSecs(qreal value)
{
    // Just below 2^63, about 9.223e18: converting a floating-point value beyond the range of
    // qint64 is undefined, so 1e300 becomes 9.2e18 first.
    constexpr qreal limit = 9.2e18;
    return qint64(qBound(-limit, value, limit));
}

} // namespace

using Null = QModelMapperPrivate::Null;

QXYModelMapperPrivate::QXYModelMapperPrivate() = default;
QXYModelMapperPrivate::~QXYModelMapperPrivate() = default;

qreal QXYModelMapperPrivate::readValue(const QModelIndex &cell)
{
    const QVariant value = cell.data(Qt::DisplayRole);
    switch (value.typeId()) {
    case QMetaType::QDate:
        // startOfDay() instead of a fixed 00:00, which a clock change can skip in some time zones.
        return qreal(value.toDate().startOfDay().toMSecsSinceEpoch());
    case QMetaType::QDateTime:
        return qreal(value.toDateTime().toMSecsSinceEpoch());
    default:
        return value.toReal();
    }
}

void QXYModelMapperPrivate::writeValue(const QModelIndex &cell, qreal value)
{
    // writePoint() does not check hasItemCells(), so a missing cell is passed over here and the
    // other coordinate is still written.
    if (!cell.isValid())
        return;
    QVariant written;
    switch (model->data(cell, Qt::DisplayRole).typeId()) {
    case QMetaType::QDate:
        // The time of day is dropped: a point at 13:30 is stored as its date and reads back as the
        // start of that day.
        written = QDateTime::fromMSecsSinceEpoch(toMSecs(value)).date();
        break;
    case QMetaType::QDateTime:
        written = QDateTime::fromMSecsSinceEpoch(toMSecs(value));
        break;
    default:
        written = double(value);
        break;
    }
    writeCell(cell, written);
}

QPointF QXYModelMapperPrivate::pointOf(qsizetype item) const
{
    return QPointF(readValue(xCell(item)), readValue(yCell(item)));
}

void QXYModelMapperPrivate::writePoint(qsizetype item)
{
    // Both coordinates are taken before the first write, so the two cells get values of the same
    // point.
    const QPointF point = series->at(item);
    writeValue(xCell(item), point.x());
    writeValue(yCell(item), point.y());
}

void QXYModelMapperPrivate::listenToSeries(bool listen)
{
    Q_Q(QXYModelMapper);
    if (!series)
        return;
    if (!listen) {
        // Null for signal and slot cuts every connection from this series to the mapper, including
        // ones made elsewhere.
        QObject::disconnect(series, nullptr, q, nullptr);
        return;
    }
    QObject::connect(series, &QXYSeries::pointAdded, q,
                     [this](qsizetype index) { pointAdded(index); });
    QObject::connect(series, &QXYSeries::pointRemoved, q,
                     [this](qsizetype index) { pointsRemoved(index, 1); });
    QObject::connect(series, &QXYSeries::pointReplaced, q,
                     [this](qsizetype index) { pointReplaced(index); });
    QObject::connect(series, &QXYSeries::pointsRemoved, q,
                     [this](qsizetype index, qsizetype removed) { pointsRemoved(index, removed); });
}

void QXYModelMapperPrivate::rebuild()
{
    if (!isActive())
        return;
    // Clearing and appending make the series emit its signals; without the flag pointsRemoved()
    // would delete the model's rows. The rollback restores the former value on leaving the scope.
    QScopedValueRollback guard(applyingToSeries, true);
    series->clear();
    QList<QPointF> points;
    // An upper bound, held at 0 when first lies past the end: 10 positions with first 3 reserve 7.
    points.reserve(qMax(modelSize() - first, 0));
    // Stops at the first item lacking either cell, so a gap ends the series and later rows are not
    // read.
    for (qsizetype item = 0; hasItemCells(item); ++item)
        points.append(pointOf(item));
    // Item 0 lacked a cell. When both are missing, only x is reported.
    if (points.isEmpty() && modelSize() > 0) {
        if (!xCell(0).isValid())
            qWarning("initializeXYFromModel: Invalid X coordinate index in model mapper.");
        else
            qWarning("initializeXYFromModel: Invalid Y coordinate index in model mapper.");
    }
    series->append(points);
}

// Sets no guard itself: unless applyingToSeries is already true, each replace() would return
// through pointReplaced() as a write to the model.
void QXYModelMapperPrivate::cellsChanged(const QModelIndex &topLeft,
                                         const QModelIndex &bottomRight)
{
    const int firstSection = sectionOf(topLeft);
    const int lastSection = sectionOf(bottomRight);
    const auto inRange = [&](int section) {
        return section >= firstSection && section <= lastSection;
    };
    if (!inRange(xSection) && !inRange(ySection))
        return;
    // One replacement per point, however many of its cells changed.
    for (int position = positionOf(topLeft); position <= positionOf(bottomRight); ++position) {
        if (!isMappedPosition(position))
            continue;
        // With first 2, position 5 is item 3. Items beyond the end of the series are skipped, not
        // appended.
        const qsizetype item = position - first;
        if (item < series->count() && hasItemCells(item))
            series->replace(item, pointOf(item));
    }
}

qsizetype QXYModelMapperPrivate::itemCount() const
{
    return series->count();
}

bool QXYModelMapperPrivate::insertItem(qsizetype item)
{
    const qsizetype before = series->count();
    series->insert(item, pointOf(item));
    // Comparing counts tells the caller whether the series took the point or refused it.
    return series->count() > before;
}

void QXYModelMapperPrivate::removeItem(qsizetype item)
{
    series->remove(item);
}

void QXYModelMapperPrivate::pointAdded(qsizetype index)
{
    // While applyingToSeries is set the point came from the model, which already has its cells.
    if (applyingToSeries || !isActive())
        return;
    QScopedValueRollback guard(applyingToModel, true);
    growCount(1);
    // A model that cannot grow keeps its cells: writing the point there
    // would overwrite another point's data.
    if (insertPositions(first + int(index), 1))
        writePoint(index);
}

void QXYModelMapperPrivate::pointsRemoved(qsizetype index, qsizetype removed)
{
    if (applyingToSeries || !isActive())
        return;
    QScopedValueRollback guard(applyingToModel, true);
    shrinkCount(removed);
    // With first 2, losing 3 points from index 4 removes positions 6 to 8.
    removePositions(first + int(index), int(removed));
}

void QXYModelMapperPrivate::pointReplaced(qsizetype index)
{
    // Only cell contents change, so first and count stay as they are.
    if (!applyingToSeries && isActive())
        writePoint(index);
}

QXYModelMapper::QXYModelMapper(QObject *parent)
    : QObject(*new QXYModelMapperPrivate, parent)
{
}

QXYModelMapper::~QXYModelMapper() = default;

QXYSeries *QXYModelMapper::series() const
{
    return d_func()->series;
}

void QXYModelMapper::setSeries(QXYSeries *series)
{
    Q_D(QXYModelMapper);
    d->assignSeries(d->series, series, &QXYModelMapper::seriesChanged, Null::Ignored);
}

QAbstractItemModel *QXYModelMapper::model() const
{
    return d_func()->model;
}

void QXYModelMapper::setModel(QAbstractItemModel *model)
{
    Q_D(QXYModelMapper);
    d->assignModel(model, &QXYModelMapper::modelChanged, Null::Ignored);
}

int QXYModelMapper::xSection() const
{
    return d_func()->xSection;
}

void QXYModelMapper::setXSection(int section)
{
    Q_D(QXYModelMapper);
    // Setting both sections in turn fills the series twice, the first time pairing the new x
    // section with the old y section.
    d->assignAndRebuild(d->xSection, d->noneIfNegative(section), &QXYModelMapper::xSectionChanged);
}

int QXYModelMapper::ySection() const
{
    return d_func()->ySection;
}

void QXYModelMapper::setYSection(int section)
{
    Q_D(QXYModelMapper);
    d->assignAndRebuild(d->ySection, d->noneIfNegative(section), &QXYModelMapper::ySectionChanged);
}

int QXYModelMapper::first() const
{
    return d_func()->first;
}

void QXYModelMapper::setFirst(int first)
{
    Q_D(QXYModelMapper);
    // Slides the window instead of shrinking it: with count 4, going from first 0 to 2 maps
    // positions 2 to 5 instead of 0 to 3.
    d->assignAndRebuild(d->first, d->clampFirst(first), &QXYModelMapper::firstChanged);
}

int QXYModelMapper::count() const
{
    return d_func()->count;
}

void QXYModelMapper::setCount(int count)
{
    Q_D(QXYModelMapper);
    d->assignAndRebuild(d->count, d->noneIfNegative(count), &QXYModelMapper::countChanged);
}

Qt::Orientation QXYModelMapper::orientation() const
{
    return d_func()->orientation;
}

void QXYModelMapper::setOrientation(Qt::Orientation orientation)
{
    Q_D(QXYModelMapper);
    // The section numbers are kept but change meaning: xSection 1 is column 1 when vertical and
    // row 1 when horizontal.
    d->assignAndRebuild(d->orientation, orientation, &QXYModelMapper::orientationChanged);
}
