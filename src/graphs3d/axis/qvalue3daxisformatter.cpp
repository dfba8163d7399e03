/*
 * Turns an axis' range and segment counts into positions from 0 to 1 and label strings. Axis
 * signals connected in setAxis() end in markDirty(), which raises flags and notifies but
 * calculates nothing. The work happens in doRecalculate(): it copies the range from the axis and
 * calls the virtual recalculate(), where a subclass can supply another layout. positionAt(),
 * valueAt() and populateCopy() use what that run left behind.
 */
#include "qvalue3daxisformatter.h"
#include "qvalue3daxisformatter_p.h"
#include "qvalue3daxis.h"
#include "qvalue3daxis_p.h"

QValue3DAxisFormatterPrivate::QValue3DAxisFormatterPrivate() = default;
QValue3DAxisFormatterPrivate::~QValue3DAxisFormatterPrivate() = default;

void QValue3DAxisFormatterPrivate::doRecalculate()
{
    Q_Q(QValue3DAxisFormatter);
    if (!axis || !needsRecalculate)
        return;
    // Copied here so that later conversions match the grid just laid out, even if the axis' range
    // changes in between.
    min = axis->min();
    max = axis->max();
    rangeNormalizer = max - min;
    q->recalculate();
    needsRecalculate = false;
}

void QValue3DAxisFormatterPrivate::recalculateLinear()
{
    Q_Q(QValue3DAxisFormatter);
    // Counts beyond what a grid can show are laid out as the most it can.
    const int segments = int(qMin<qsizetype>(axis ? axis->segmentCount() : 1, MaxLines));
    // Limits the sub lines of all segments together, segments * (subSegments - 1), to MaxLines.
    // The + 1 is there because n sub-segments have n - 1 lines between them.
    const int subSegments = int(qMin<qsizetype>(axis ? axis->subSegmentCount() : 1,
                                                MaxLines / segments + 1));
    const QString format = axis ? axis->labelFormat() : QString();

    gridPositions.resize(segments + 1);
    labelPositions.resize(segments + 1);
    subGridPositions.resize(qsizetype(segments) * (subSegments - 1));
    labelStrings.clear();
    labelStrings.reserve(segments + 1);

    // For 0 to 10 with 5 segments of 2 sub-segments the steps are 0.2 and 0.1: grid lines at 0,
    // 0.2 and so on to 1, labels for 0, 2 up to 10, sub lines at 0.1, 0.3 up to 0.9.
    const float segmentStep = 1.0f / float(segments);
    const float subSegmentStep = subSegments >= 2 ? segmentStep / float(subSegments) : 0.0f;
    for (int i = 0; i < segments; ++i) {
        const float position = segmentStep * float(i);
        gridPositions[i] = position;
        labelPositions[i] = position;
        labelStrings.append(q->stringForValue(qreal(min) + qreal(max - min) * position, format));
        for (int j = 1; j < subSegments; ++j)
            subGridPositions[qsizetype(i) * (subSegments - 1) + j - 1] =
                    position + subSegmentStep * j;
    }
    // Written outright instead of as segments * segmentStep, so rounding cannot move the last line
    // off the edge or its label off max.
    gridPositions[segments] = 1.0f;
    labelPositions[segments] = 1.0f;
    labelStrings.append(q->stringForValue(max, format));
}

QValue3DAxisFormatter::QValue3DAxisFormatter(QObject *parent)
    : QValue3DAxisFormatter(*new QValue3DAxisFormatterPrivate, parent)
{ }

QValue3DAxisFormatter::QValue3DAxisFormatter(QValue3DAxisFormatterPrivate &dd, QObject *parent)
    : QObject(dd, parent)
{ }

QValue3DAxisFormatter::~QValue3DAxisFormatter() = default;

QValue3DAxisFormatter *QValue3DAxisFormatter::createNewInstance() const
{
    return new QValue3DAxisFormatter;
}

void QValue3DAxisFormatter::recalculate()
{
    d_func()->recalculateLinear();
}

QString QValue3DAxisFormatter::stringForValue(qreal value, const QString &format)
{
    Q_D(QValue3DAxisFormatter);
    // A layout calls this for label after label with the same format, so the parsed form is kept
    // until the format changes.
    if (format != d->previousFormat) {
        d->parsedFormat = Plotara::LabelFormat::parse(format);
        d->previousFormat = format;
    }
    return d->parsedFormat.format(value, d->cLocaleInUse, d->locale);
}

float QValue3DAxisFormatter::positionAt(float value) const
{
    Q_D(const QValue3DAxisFormatter);
    // For a range of 0 to 10 the value 2.5 gives 0.25. There is no clamping, and the range must
    // not be empty, as its length is the divisor.
    return (value - d->min) / d->rangeNormalizer;
}

float QValue3DAxisFormatter::valueAt(float position) const
{
    Q_D(const QValue3DAxisFormatter);
    return d->min + position * d->rangeNormalizer;
}

void QValue3DAxisFormatter::populateCopy(QValue3DAxisFormatter &copy)
{
    Q_D(QValue3DAxisFormatter);
    QValue3DAxisFormatterPrivate *other = copy.d_func();
    other->min = d->min;
    other->max = d->max;
    other->rangeNormalizer = d->rangeNormalizer;
    // The lists share their data until one side changes, so this is cheap. Label strings, locale
    // and the allow flags are not handed over.
    other->gridPositions = d->gridPositions;
    other->subGridPositions = d->subGridPositions;
    other->labelPositions = d->labelPositions;
}

bool QValue3DAxisFormatter::allowNegatives() const
{
    return d_func()->allowNegatives;
}

void QValue3DAxisFormatter::setAllowNegatives(bool allow)
{
    d_func()->allowNegatives = allow;
}

bool QValue3DAxisFormatter::allowZero() const
{
    return d_func()->allowZero;
}

void QValue3DAxisFormatter::setAllowZero(bool allow)
{
    d_func()->allowZero = allow;
}

QValue3DAxis *QValue3DAxisFormatter::axis() const
{
    return d_func()->axis;
}

void QValue3DAxisFormatter::setAxis(QValue3DAxis *axis)
{
    Q_D(QValue3DAxisFormatter);
    for (QMetaObject::Connection &connection : d->axisConnections)
        disconnect(connection);
    if (axis) {
        // These signals lead to the variant without a label change because the axis marks its
        // labels itself where a setting affects them.
        d->axisConnections[0] = connect(axis, &QValue3DAxis::segmentCountChanged, this,
                                        &QValue3DAxisFormatter::markDirtyNoLabelChange);
        d->axisConnections[1] = connect(axis, &QValue3DAxis::subSegmentCountChanged, this,
                                        &QValue3DAxisFormatter::markDirtyNoLabelChange);
        d->axisConnections[2] = connect(axis, &QValue3DAxis::labelFormatChanged, this,
                                        &QValue3DAxisFormatter::markDirtyNoLabelChange);
        d->axisConnections[3] = connect(axis, &QAbstract3DAxis::rangeChanged, this,
                                        &QValue3DAxisFormatter::markDirtyNoLabelChange);
    }
    d->axis = axis;
}

QList<float> QValue3DAxisFormatter::gridPositions() const
{
    return d_func()->gridPositions;
}

void QValue3DAxisFormatter::setGridPoitions(QList<float> gridPositions)
{
    // Marks nothing dirty, and the next recalculateLinear() overwrites the list, so a value set
    // here lasts only if a subclass' recalculate() sets it.
    d_func()->gridPositions = std::move(gridPositions);
}

QList<float> QValue3DAxisFormatter::subGridPositions() const
{
    return d_func()->subGridPositions;
}

void QValue3DAxisFormatter::setSubGridPositions(QList<float> subGridPositions)
{
    d_func()->subGridPositions = std::move(subGridPositions);
}

QList<float> QValue3DAxisFormatter::labelPositions() const
{
    return d_func()->labelPositions;
}

void QValue3DAxisFormatter::setlabelPositions(QList<float> labelPositions)
{
    d_func()->labelPositions = std::move(labelPositions);
}

QStringList QValue3DAxisFormatter::labelStrings() const
{
    return d_func()->labelStrings;
}

void QValue3DAxisFormatter::setLabelStrings(QStringList labelStrings)
{
    d_func()->labelStrings = std::move(labelStrings);
}

void QValue3DAxisFormatter::setLocale(const QLocale &locale)
{
    Q_D(QValue3DAxisFormatter);
    d->cLocaleInUse = locale == QLocale::c();
    d->locale = locale;
    markDirty(true);
}

QLocale QValue3DAxisFormatter::locale() const
{
    return d_func()->locale;
}

void QValue3DAxisFormatter::markDirty(bool labelsChange)
{
    Q_D(QValue3DAxisFormatter);
    // Raised even without an axis; doRecalculate() leaves it up until there is one.
    d->needsRecalculate = true;
    if (!d->axis)
        return;
    QValue3DAxisPrivate *axis = QValue3DAxisPrivate::get(d->axis);
    if (labelsChange) {
        axis->labelsDirty = true;
        emit d->axis->labelsChanged();
    }
    // An orientation means that a graph has attached the axis. Its labels count as stale even for
    // a change said not to touch them, since updateLabels() returns early without that flag and
    // would skip the recalculation.
    if (d->axis->orientation() != QAbstract3DAxis::AxisOrientation::None) {
        axis->labelsDirty = true;
        emit d->axis->formatterDirty();
    }
}

void QValue3DAxisFormatter::markDirtyNoLabelChange()
{
    markDirty(false);
}
