/*
 * Keeps a list of unique, non-null category names and a shown range, held both as two names and as
 * numbers half a step outside their positions. List edits change the list first, then call the
 * QString form of setRange() if an end of the range is affected, and finish with
 * announceListChange(). That order matters, because setRange() looks names up in the list as it
 * stands. The QVariant and numeric setters are translated to names and end in the same setRange().
 * The constructor ties categoriesChanged to update(), so list edits need no update() of their own.
 */
#include "qbarcategoryaxis.h"
#include "qbarcategoryaxis_p.h"

#include <QtCore/qmath.h>

void QBarCategoryAxisPrivate::setMin(const QVariant &min)
{
    // A value without a string form becomes a null string, which leaves the range as it is while
    // the other end is set.
    setRange(min.toString(), maxCategory);
}

void QBarCategoryAxisPrivate::setMax(const QVariant &max)
{
    setRange(minCategory, max.toString());
}

void QBarCategoryAxisPrivate::setRange(const QVariant &min, const QVariant &max)
{
    setRange(min.toString(), max.toString());
}

void QBarCategoryAxisPrivate::setRange(qreal min, qreal max)
{
    // Values select categories by position: the range -0.5 to 2.5 is the
    // first to the third category.
    const qsizetype first = qCeil(min);
    const qsizetype last = qFloor(max);
    // A range that leaves the list or covers no whole position is refused, not clamped: 0.2 to 0.8
    // gives first 1 and last 0. An empty list refuses every range.
    if (first < 0 || last >= categories.size() || first > last)
        return;
    setRange(categories.at(first), categories.at(last));
}

void QBarCategoryAxisPrivate::setRange(const QString &newMin, const QString &newMax)
{
    Q_Q(QBarCategoryAxis);
    // Two null names mean "no range". The signals go out even if the range was empty already.
    if (newMin.isNull() && newMax.isNull()) {
        minCategory = QString();
        maxCategory = QString();
        rangeMin = 0;
        rangeMax = 0;
        rangeCount = 0;
        emit q->minChanged(minCategory);
        emit q->maxChanged(maxCategory);
        emit q->categoryRangeChanged(minCategory, maxCategory);
        emit q->QAbstractAxis::rangeChanged(rangeMin, rangeMax);
        return;
    }

    const qsizetype minIndex = categories.indexOf(newMin);
    const qsizetype maxIndex = categories.indexOf(newMax);
    // An unknown name has index -1. An unknown max therefore refuses the whole call when min is
    // known, while an unknown min is skipped and max still applies: with A, B, C shown in full,
    // ("X", "B") gives A to B.
    if (maxIndex < minIndex)
        return;

    // minChanged and maxChanged go out while the numeric fields still hold the previous range. A
    // receiver that needs names and numbers in step should wait for categoryRangeChanged.
    bool changed = false;
    if (!newMin.isNull() && (minCategory.isNull() || minCategory != newMin) && minIndex >= 0) {
        minCategory = newMin;
        changed = true;
        emit q->minChanged(minCategory);
    }
    if (!newMax.isNull() && (maxCategory.isNull() || maxCategory != newMax) && maxIndex >= 0) {
        maxCategory = newMax;
        changed = true;
        emit q->maxChanged(maxCategory);
    }
    // Unchanged names stop here even if their positions moved; syncNumericRange() covers that
    // case.
    if (!changed)
        return;

    // Both bounds follow the current positions of their categories, also the
    // one whose name stayed: a list edit may have moved it.
    rangeMin = categories.indexOf(minCategory) - 0.5;
    rangeMax = categories.indexOf(maxCategory) + 0.5;
    // The two half steps add up to one, so both end categories are counted: positions 1 to 3 give
    // 0.5 to 3.5 and a count of 3.
    rangeCount = int(rangeMax - rangeMin);
    emit q->categoryRangeChanged(minCategory, maxCategory);
    emit q->QAbstractAxis::rangeChanged(rangeMin, rangeMax);
}

bool QBarCategoryAxisPrivate::accepts(const QString &category) const
{
    return !category.isNull() && !categories.contains(category);
}

void QBarCategoryAxisPrivate::syncNumericRange()
{
    Q_Q(QBarCategoryAxis);
    if (minCategory.isNull() || maxCategory.isNull())
        return;
    const qsizetype minIndex = categories.indexOf(minCategory);
    const qsizetype maxIndex = categories.indexOf(maxCategory);
    if (minIndex < 0 || maxIndex < 0)
        return;
    const qreal newMin = minIndex - 0.5;
    const qreal newMax = maxIndex + 0.5;
    // Half steps are exact in qreal, so plain equality is enough. Inserting at index 1 into a
    // fully shown A, B, C keeps both names but moves the range from -0.5 to 2.5 to -0.5 to 3.5.
    if (newMin == rangeMin && newMax == rangeMax)
        return;
    rangeMin = newMin;
    rangeMax = newMax;
    rangeCount = int(rangeMax - rangeMin);
    emit q->QAbstractAxis::rangeChanged(rangeMin, rangeMax);
}

void QBarCategoryAxisPrivate::announceListChange()
{
    Q_Q(QBarCategoryAxis);
    // Comes first because categoriesChanged triggers update(), and whoever reads the axis then
    // must find the new numbers.
    syncNumericRange();
    emit q->categoriesChanged();
    emit q->countChanged();
}

QBarCategoryAxis::QBarCategoryAxis(QObject *parent)
    : QAbstractAxis(*new QBarCategoryAxisPrivate, parent)
{
    // The list operations report to the view through categoriesChanged.
    connect(this, &QBarCategoryAxis::categoriesChanged, this, &QAbstractAxis::update);
}

QBarCategoryAxis::~QBarCategoryAxis() = default;

QAbstractAxis::AxisType QBarCategoryAxis::type() const
{
    return AxisType::BarCategory;
}

void QBarCategoryAxis::append(const QStringList &categories)
{
    Q_D(QBarCategoryAxis);
    const qsizetype previousCount = d->categories.size();
    for (const QString &category : categories) {
        // Checked against the growing list, so duplicates within the argument are dropped as well.
        if (d->accepts(category))
            d->categories.append(category);
    }
    if (d->categories.size() == previousCount)
        return;
    // The range always stretches to the new last category, even if max stood earlier; min is kept
    // unless this is the first fill.
    d->setRange(previousCount > 0 ? d->minCategory : d->categories.first(),
                d->categories.last());
    d->announceListChange();
}

void QBarCategoryAxis::append(const QString &category)
{
    append(QStringList{ category });
}

void QBarCategoryAxis::remove(const QString &category)
{
    Q_D(QBarCategoryAxis);
    const qsizetype index = d->categories.indexOf(category);
    if (index < 0)
        return;
    d->categories.removeAt(index);
    // An end that was removed falls back to the end of the whole list, not to its neighbour: with
    // A, B, C, D and the range B to C, remove("B") gives A to C.
    if (d->categories.isEmpty()) {
        d->setRange(QString(), QString());
    } else if (category == d->minCategory || category == d->maxCategory) {
        // A category that was both ends hands both over.
        d->setRange(category == d->minCategory ? d->categories.first() : d->minCategory,
                    category == d->maxCategory ? d->categories.last() : d->maxCategory);
    }
    d->announceListChange();
}

void QBarCategoryAxis::remove(int index)
{
    Q_D(QBarCategoryAxis);
    if (index < 0 || index >= d->categories.size())
        return;
    remove(d->categories.at(index));
}

void QBarCategoryAxis::insert(int index, const QString &category)
{
    Q_D(QBarCategoryAxis);
    const qsizetype previousCount = d->categories.size();
    if (index < 0 || index > previousCount || !d->accepts(category))
        return;
    d->categories.insert(index, category);
    // The first category has to set both ends: with max still null, the index 0 branch would be
    // refused by setRange(). An insert in the middle only shifts positions, which
    // announceListChange() picks up.
    if (previousCount == 0)
        d->setRange(d->categories.first(), d->categories.first());
    else if (index == 0)
        d->setRange(d->categories.first(), d->maxCategory);
    else if (index == previousCount)
        d->setRange(d->minCategory, d->categories.last());
    d->announceListChange();
}

void QBarCategoryAxis::replace(const QString &oldCategory, const QString &newCategory)
{
    Q_D(QBarCategoryAxis);
    const qsizetype index = d->categories.indexOf(oldCategory);
    // Replacing a category by itself is ignored too, since the name is still in the list when
    // accepts() looks.
    if (index < 0 || !d->accepts(newCategory))
        return;
    d->categories[index] = newCategory;
    if (oldCategory == d->minCategory || oldCategory == d->maxCategory) {
        d->setRange(oldCategory == d->minCategory ? newCategory : d->minCategory,
                    oldCategory == d->maxCategory ? newCategory : d->maxCategory);
    }
    d->announceListChange();
}

void QBarCategoryAxis::clear()
{
    Q_D(QBarCategoryAxis);
    const bool hadCategories = !d->categories.isEmpty();
    d->categories.clear();
    d->setRange(QString(), QString());
    if (hadCategories)
        d->announceListChange();
}

QString QBarCategoryAxis::at(int index) const
{
    Q_D(const QBarCategoryAxis);
    // Null names never enter the list, so a null result means the index was out of range.
    if (index < 0 || index >= d->categories.size())
        return QString();
    return d->categories.at(index);
}

QStringList QBarCategoryAxis::categories() const
{
    return d_func()->categories;
}

void QBarCategoryAxis::setCategories(const QStringList &categories)
{
    Q_D(QBarCategoryAxis);
    if (categories == d->categories)
        return;
    if (categories.isEmpty()) {
        // Emptying a filled axis must reach the view like clear() does.
        clear();
        return;
    }
    // Reset by hand instead of through clear(), so that no empty range is signalled in between.
    // With the names null, append() treats the new list as a first fill and shows all of it.
    d->categories.clear();
    d->minCategory = QString();
    d->maxCategory = QString();
    d->rangeMin = 0;
    d->rangeMax = 0;
    d->rangeCount = 0;
    append(categories);
}

qsizetype QBarCategoryAxis::count() const
{
    return d_func()->categories.size();
}

QString QBarCategoryAxis::min() const
{
    return d_func()->minCategory;
}

void QBarCategoryAxis::setMin(const QString &minCategory)
{
    Q_D(QBarCategoryAxis);
    // The stored max stays, so a min behind it is refused: with A, B, C and the range A to B,
    // setMin("C") does nothing. Move max first or set both ends at once.
    d->setRange(minCategory, d->maxCategory);
}

QString QBarCategoryAxis::max() const
{
    return d_func()->maxCategory;
}

void QBarCategoryAxis::setMax(const QString &maxCategory)
{
    Q_D(QBarCategoryAxis);
    d->setRange(d->minCategory, maxCategory);
}

void QBarCategoryAxis::setRange(const QString &minCategory, const QString &maxCategory)
{
    d_func()->setRange(minCategory, maxCategory);
}
