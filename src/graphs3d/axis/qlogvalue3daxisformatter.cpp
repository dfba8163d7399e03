/*
 * Lays out an axis in logarithmic space and converts between values and positions from 0 to 1.
 * recalculate() runs recalculateLog(), which stores the logarithms of the range, builds grid lines
 * and labels, and leaves the sub lines to fillSubGrid(). A base of 0 borrows the linear layout and
 * rewrites its inner labels. positionAt() and valueAt() use the stored logarithms, so they follow
 * the last recalculation rather than the axis' current range.
 */
#include "qlogvalue3daxisformatter.h"
#include "qlogvalue3daxisformatter_p.h"
#include "qvalue3daxis.h"

#include <plotarachange_p.h>

#include <QtCore/qdebug.h>

#include <cmath>

namespace {

// Logarithms of exact powers come out a rounding error away from the
// integer; snapping them keeps an exact power from counting as a partial
// segment (which would add a duplicate line and label at the edge).
double snapToInteger(double value)
{
    const double nearest = std::round(value);
    return std::abs(value - nearest) < 1e-9 ? nearest : value;
}

// A non-negative count from a computed double, at most limit.
qsizetype boundedCount(double value, qsizetype limit)
{
    // Written as a negation so that NaN also gives 0. The comparison with limit has to precede the
    // cast, as converting a double too large for qsizetype is undefined.
    if (!(value > 0.0))
        return 0;
    return value >= double(limit) ? limit : qsizetype(value);
}

} // namespace

QLogValue3DAxisFormatterPrivate::QLogValue3DAxisFormatterPrivate() = default;
QLogValue3DAxisFormatterPrivate::~QLogValue3DAxisFormatterPrivate() = default;

void QLogValue3DAxisFormatterPrivate::clearLayout()
{
    gridPositions.clear();
    subGridPositions.clear();
    labelPositions.clear();
    labelStrings.clear();
    evenMinSegment = true;
    evenMaxSegment = true;
}

void QLogValue3DAxisFormatterPrivate::recalculateLog()
{
    Q_Q(QLogValue3DAxisFormatter);
    logMin = std::log(double(min));
    logMax = std::log(double(max));
    logRangeNormalizer = logMax - logMin;

    // A range reaching zero or below has no logarithmic layout.
    if (!(min > 0.0f) || !std::isfinite(logMin) || !std::isfinite(logMax)
        || !(logRangeNormalizer > 0.0)) {
        clearLayout();
        return;
    }

    const int subSegmentCount = axis ? axis->subSegmentCount() : 1;
    const QString format = axis ? axis->labelFormat() : QString();
    qsizetype sub = subSegmentCount - 1;
    qsizetype count = 0;
    double segmentFraction = 1.0;

    // A base below 1 counts its powers downwards: the same lines as its
    // reciprocal.
    const double effectiveBase = base > 0.0 && base < 1.0 ? 1.0 / base : base;
    if (effectiveBase > 0.0) {
        const double logBase = std::log(effectiveBase);
        // Both ends are measured in powers of the base. For 5 to 2000 with base 10, lminB is about
        // 0.699 and lmaxB 3.301, so minDiff and maxDiff are both 0.301 and range is 2.602. Two
        // partial segments plus round(2.0) full ones make count 4, with lines at 5, 10, 100, 1000
        // and 2000.
        const double lminB = snapToInteger(logMin / logBase);
        const double minDiff = std::ceil(lminB) - lminB;
        evenMinSegment = minDiff == 0.0;
        const double lmaxB = snapToInteger(logMax / logBase);
        const double maxDiff = lmaxB - std::floor(lmaxB);
        evenMaxSegment = maxDiff == 0.0;
        const double range = lmaxB - lminB;

        // std::round rounds halves away from zero.
        count = boundedCount((evenMaxSegment ? 0 : 1) + (evenMinSegment ? 0 : 1)
                                     + std::round(range - minDiff - maxDiff),
                             MaxLines);
        // Base 10 gives 8 sub lines, for 2 to 9 times a power; bases up to 2 give none.
        if (autoSubGrid)
            sub = boundedCount(qMax(std::ceil(effectiveBase), 2.0) - 2.0, MaxLines);

        gridPositions.resize(count + 1);
        labelPositions.resize(count + 1);
        labelStrings.clear();
        labelStrings.reserve(count + 1);

        qsizetype k = 0;
        // A minimum between powers takes slot 0 as an edge line, which moves the powers up one
        // slot. An unwanted edge label still adds an empty string, so labels stay aligned with
        // positions.
        if (!evenMinSegment) {
            gridPositions[0] = 0.0f;
            labelPositions[0] = 0.0f;
            labelStrings.append(showEdgeLabels ? q->stringForValue(min, format) : QString());
            k = 1;
        }
        for (qsizetype i = 0; i < count; ++i) {
            const double g = minDiff + double(i);
            const float position = float(g / range);
            gridPositions[k + i] = position;
            labelPositions[k + i] = position;
            labelStrings.append(q->stringForValue(std::pow(effectiveBase, lminB + g), format));
        }
        // After a partial first segment the loop's last pass has put the first power at or past
        // the maximum here, 10000 for a range of 5 to 2000, and the edge replaces it. Its label
        // then exists already and is overwritten; otherwise it is still to be appended.
        gridPositions[count] = 1.0f;
        labelPositions[count] = 1.0f;
        const QString lastLabel =
                showEdgeLabels || evenMaxSegment ? q->stringForValue(max, format) : QString();
        if (labelStrings.size() > count)
            labelStrings[count] = lastLabel;
        else
            labelStrings.append(lastLabel);
        segmentFraction = 1.0 / range;
    } else {
        // Base 0: segments evenly spaced in logarithmic space.
        recalculateLinear();
        // A range of 1 to 100 in 2 segments gets the label 10 at position 0.5. The end labels
        // already stand for min and max and are left alone.
        const int segments = int(gridPositions.size()) - 1;
        for (int i = 1; i < segments; ++i) {
            labelStrings[i] = q->stringForValue(
                    std::exp(logMin + logRangeNormalizer * double(i) / double(segments)), format);
        }
        count = segments;
        segmentFraction = 1.0 / double(segments);
        sub = subSegmentCount - 1;
        evenMinSegment = true;
        evenMaxSegment = true;
    }

    // Bounds count * sub by MaxLines; qMax keeps the division defined when count is 0.
    sub = qMin(sub, MaxLines / qMax<qsizetype>(count, 1));
    fillSubGrid(count, sub, segmentFraction);
}

void QLogValue3DAxisFormatterPrivate::fillSubGrid(qsizetype count, qsizetype sub,
                                                  double segmentFraction)
{
    subGridPositions.resize(count * sub);
    if (sub < 1 || count < 1 || gridPositions.size() < 2)
        return;

    // The sub lines of one full segment above the minimum, reused for every
    // segment.
    const double nextValue = std::exp(logMin + segmentFraction * logRangeNormalizer);
    // Sub lines are even in value: from 1 to 10 with 8 of them step is 1, giving 2 to 9. Equal
    // ratios are equal distances in logarithmic space, so the same offsets fit segments that start
    // at other powers.
    const double step = (nextValue - double(min)) / double(sub + 1);
    QVarLengthArray<double, 16> pattern(sub);
    for (qsizetype j = 0; j < sub; ++j)
        pattern[j] = (std::log(double(min) + double(j + 1) * step) - logMin) / logRangeNormalizer;

    // A partial first segment lines its sub lines up under the first full
    // grid line.
    const double shift = segmentFraction - double(gridPositions.at(1));
    // Sub lines that would fall outside the axis are clamped onto its edge, which keeps sub
    // entries for each segment.
    for (qsizetype i = 0; i < count; ++i) {
        const double offset =
                double(gridPositions.at(i)) - (i == 0 && !evenMinSegment ? shift : 0.0);
        for (qsizetype j = 0; j < sub; ++j)
            subGridPositions[i * sub + j] = float(qBound(0.0, pattern[j] + offset, 1.0));
    }
}

QLogValue3DAxisFormatter::QLogValue3DAxisFormatter(QObject *parent)
    : QValue3DAxisFormatter(*new QLogValue3DAxisFormatterPrivate, parent)
{
    setAllowNegatives(false);
    setAllowZero(false);
}

QLogValue3DAxisFormatter::~QLogValue3DAxisFormatter() = default;

double QLogValue3DAxisFormatter::base() const
{
    return d_func()->base;
}

void QLogValue3DAxisFormatter::setBase(double base)
{
    Q_D(QLogValue3DAxisFormatter);
    // A NaN or infinite base has no logarithm either.
    if (base < 0.0 || base == 1.0 || !std::isfinite(base)) {
        qWarning() << "Warning: The logarithm base must be greater than 0 and not equal to 1,"
                   << "attempted:" << base;
        return;
    }
    if (!Plotara::assignIfChanged(d->base, base))
        return;
    markDirty(true);
    emit baseChanged(base);
}

bool QLogValue3DAxisFormatter::autoSubGrid() const
{
    return d_func()->autoSubGrid;
}

void QLogValue3DAxisFormatter::setAutoSubGrid(bool enabled)
{
    Q_D(QLogValue3DAxisFormatter);
    if (!Plotara::assignIfChanged(d->autoSubGrid, enabled))
        return;
    markDirty(false);
    emit autoSubGridChanged(enabled);
}

bool QLogValue3DAxisFormatter::showEdgeLabels() const
{
    return d_func()->showEdgeLabels;
}

void QLogValue3DAxisFormatter::setShowEdgeLabels(bool enabled)
{
    Q_D(QLogValue3DAxisFormatter);
    if (!Plotara::assignIfChanged(d->showEdgeLabels, enabled))
        return;
    markDirty(true);
    emit showEdgeLabelsChanged(enabled);
}

QValue3DAxisFormatter *QLogValue3DAxisFormatter::createNewInstance() const
{
    return new QLogValue3DAxisFormatter;
}

void QLogValue3DAxisFormatter::recalculate()
{
    d_func()->recalculateLog();
}

// With a range of 1 to 100 the value 10 gives 0.5. Nothing is clamped, and a recalculation with a
// positive range has to come first.
float QLogValue3DAxisFormatter::positionAt(float value) const
{
    Q_D(const QLogValue3DAxisFormatter);
    return float((std::log(double(value)) - d->logMin) / d->logRangeNormalizer);
}

float QLogValue3DAxisFormatter::valueAt(float position) const
{
    Q_D(const QLogValue3DAxisFormatter);
    return float(std::exp(d->logMin + double(position) * d->logRangeNormalizer));
}

void QLogValue3DAxisFormatter::populateCopy(QValue3DAxisFormatter &copy)
{
    Q_D(QLogValue3DAxisFormatter);
    // The base call copies the range and positions. The logarithms follow so that the copy can
    // convert values without recalculating; a copy of another formatter type gets the base part
    // alone.
    QValue3DAxisFormatter::populateCopy(copy);
    if (auto *logCopy = qobject_cast<QLogValue3DAxisFormatter *>(&copy)) {
        QLogValue3DAxisFormatterPrivate *other = logCopy->d_func();
        other->base = d->base;
        other->logMin = d->logMin;
        other->logMax = d->logMax;
        other->logRangeNormalizer = d->logRangeNormalizer;
    }
}
