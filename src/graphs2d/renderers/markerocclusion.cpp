#include "markerocclusion_p.h"

#include <pointnodes_p.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// More pixels than this are not worth a bitmap of their own.
constexpr double MaxPixels = double(1 << 26);

// A span of pixel rows or columns, first to last inclusive.
struct Span
{
    qint64 first;
    qint64 last;
    bool isEmpty() const { return first > last; }
};

// floor() and ceil() of values far inside the range of qint64, without a
// call into the maths library.
qint64 floorOf(double value)
{
    const auto truncated = qint64(value);
    return truncated - qint64(value < double(truncated));
}
qint64 ceilOf(double value)
{
    const auto truncated = qint64(value);
    return truncated + qint64(value > double(truncated));
}

// The pixels whose centres lie in [from, to), widened (slack > 0) or
// narrowed (slack < 0) by slack pixels on both sides.
Span centresIn(double from, double to, double slack)
{
    return { ceilOf(from - slack - 0.5), floorOf(to + slack - 0.5) };
}

// A bitmap of the pixels covered so far, one bit per pixel, rows of 64-bit
// words.
class Coverage
{
public:
    Coverage(qint64 left, qint64 top, qint64 width, qint64 height)
        : m_left(left), m_top(top), m_words((width + 63) / 64),
          m_bits(size_t(m_words * height), 0)
    {
    }

    bool covers(Span columns, Span rows) const
    {
        const qint64 width = columns.last - columns.first + 1;
        if (width <= 64)
            return coversNarrow(columns.first - m_left, int(width), rows);
        const Words words = wordsOf(columns);
        for (qint64 row = rows.first - m_top; row <= rows.last - m_top; ++row) {
            const quint64 *line = m_bits.data() + row * m_words;
            if ((line[words.first] & words.firstMask) != words.firstMask)
                return false;
            for (qint64 word = words.first + 1; word < words.last; ++word) {
                if (line[word] != ~quint64(0))
                    return false;
            }
            if (words.last > words.first && (line[words.last] & words.lastMask) != words.lastMask)
                return false;
        }
        return true;
    }
    void cover(Span columns, Span rows)
    {
        const Words words = wordsOf(columns);
        for (qint64 row = rows.first - m_top; row <= rows.last - m_top; ++row) {
            quint64 *line = m_bits.data() + row * m_words;
            line[words.first] |= words.firstMask;
            for (qint64 word = words.first + 1; word < words.last; ++word)
                line[word] = ~quint64(0);
            if (words.last > words.first)
                line[words.last] |= words.lastMask;
        }
    }

    // The 64 bits of a row from column on (columns beyond the bitmap read
    // as clear).
    quint64 bitsAt(qint64 column, qint64 row) const
    {
        const qint64 first = column - m_left;
        const qint64 word = first / 64;
        const int bit = int(first % 64);
        const quint64 *line = m_bits.data() + (row - m_top) * m_words;
        quint64 bits = line[word] >> bit;
        if (bit > 0 && word + 1 < m_words)
            bits |= line[word + 1] << (64 - bit);
        return bits;
    }
    void setBits(qint64 column, qint64 row, quint64 bits)
    {
        const qint64 first = column - m_left;
        const qint64 word = first / 64;
        const int bit = int(first % 64);
        quint64 *line = m_bits.data() + (row - m_top) * m_words;
        line[word] |= bits << bit;
        if (bit > 0 && word + 1 < m_words)
            line[word + 1] |= bits >> (64 - bit);
    }

private:
    // covers() for a span of at most 64 columns (markers of up to 64 device
    // pixels): the span's bits of each row shifted into one word, without
    // a loop over words; a row with a gap ends the scan.
    bool coversNarrow(qint64 first, int width, Span rows) const
    {
        const qint64 word = first / 64;
        const int bit = int(first % 64);
        const quint64 mask = width == 64 ? ~quint64(0) : (quint64(1) << width) - 1;
        // The span reaches into the next word (bit > 0 then).
        const bool spills = bit + width > 64;
        const quint64 *line = m_bits.data() + (rows.first - m_top) * m_words + word;
        for (qint64 row = rows.first; row <= rows.last; ++row, line += m_words) {
            quint64 bits = line[0] >> bit;
            if (spills)
                bits |= line[1] << (64 - bit);
            if ((bits & mask) != mask)
                return false;
        }
        return true;
    }

    // The words of a row that hold a span of columns, with the bits of the
    // span in the first and the last of them.
    struct Words
    {
        qint64 first;
        qint64 last;
        quint64 firstMask;
        quint64 lastMask;
    };
    Words wordsOf(Span columns) const
    {
        const qint64 first = columns.first - m_left;
        const qint64 last = columns.last - m_left;
        const auto from = [](qint64 bit) { return ~quint64(0) << (bit % 64); };
        const auto upTo = [](qint64 bit) { return ~quint64(0) >> (63 - bit % 64); };
        Words words{ first / 64, last / 64, from(first), upTo(last) };
        if (words.first == words.last)
            words.firstMask &= words.lastMask;
        return words;
    }

    qint64 m_left;
    qint64 m_top;
    qint64 m_words;
    std::vector<quint64> m_bits;
};

// Where the markers at finite positions lie (markers at infinite or NaN
// positions cover no pixel).
struct Bounds
{
    double left = std::numeric_limits<double>::max();
    double top = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    double bottom = std::numeric_limits<double>::lowest();

    // Checked before any conversion to integers: none (no finite marker),
    // far out, or too large for a bitmap (with room for width and height
    // pixels more) leave every marker shown.
    bool fits(double scale, double width, double height) const
    {
        constexpr double MaxCoordinate = double(1LL << 40);
        const double extent = std::max(std::abs(left), std::max(std::abs(right),
                                       std::max(std::abs(top), std::abs(bottom))));
        return left <= right && top <= bottom && extent * scale + width <= MaxCoordinate
                && ((right - left) * scale + width) * ((bottom - top) * scale + height)
                <= MaxPixels;
    }
};

Bounds boundsOf(const std::vector<MarkerInstance> &markers)
{
    Bounds bounds;
    for (const MarkerInstance &marker : markers) {
        if (!std::isfinite(marker.x) || !std::isfinite(marker.y))
            continue;
        bounds.left = std::min(bounds.left, double(marker.x));
        bounds.right = std::max(bounds.right, double(marker.x));
        bounds.top = std::min(bounds.top, double(marker.y));
        bounds.bottom = std::max(bounds.bottom, double(marker.y));
    }
    return bounds;
}

} // namespace

qsizetype MarkerOcclusion::findVisible(const std::vector<MarkerInstance> &markers, float size,
                                       int scale, std::vector<quint8> &visible)
{
    const auto count = qsizetype(markers.size());
    visible.assign(markers.size(), 1);
    if (count < 2 || scale < 1 || !(size > 0))
        return count;
    const double side = double(size) * scale;
    const Bounds bounds = boundsOf(markers);
    if (!bounds.fits(scale, side + 3, side + 3))
        return count;
    const double left = bounds.left;
    const double top = bounds.top;
    const double right = bounds.right;
    const double bottom = bounds.bottom;
    // Every pixel any marker may cover lies inside the bounds.
    const Span columns = centresIn(left * scale, right * scale + side, 1);
    const Span rows = centresIn(top * scale, bottom * scale + side, 1);
    const double width = double(columns.last) - double(columns.first) + 1;
    const double height = double(rows.last) - double(rows.first) + 1;
    if (!std::isfinite(width) || !std::isfinite(height) || width * height > MaxPixels)
        return count;

    Coverage coverage(columns.first, rows.first, qint64(width), qint64(height));
    qsizetype shown = 0;
    for (qsizetype i = count - 1; i >= 0; --i) {
        const double x = double(markers[size_t(i)].x) * scale;
        const double y = double(markers[size_t(i)].y) * scale;
        // A marker at an infinite or NaN position (points mapped far out or
        // through a range of no width) covers no pixel and has no span in
        // the bitmap.
        if (!std::isfinite(x) || !std::isfinite(y)) {
            visible[size_t(i)] = 0;
            continue;
        }
        const Span maybeColumns = centresIn(x, x + side, EdgeTolerance);
        const Span maybeRows = centresIn(y, y + side, EdgeTolerance);
        if (maybeColumns.isEmpty() || maybeRows.isEmpty()
            || coverage.covers(maybeColumns, maybeRows)) {
            visible[size_t(i)] = 0;
            continue;
        }
        ++shown;
        const Span sureColumns = centresIn(x, x + side, -EdgeTolerance);
        const Span sureRows = centresIn(y, y + side, -EdgeTolerance);
        if (!sureColumns.isEmpty() && !sureRows.isEmpty())
            coverage.cover(sureColumns, sureRows);
    }
    return shown;
}

namespace MarkerOcclusion {

namespace {

double boxDistance(double x, double y, double bx, double by)
{
    const double dx = std::abs(x) - bx;
    const double dy = std::abs(y) - by;
    const double ox = std::max(dx, 0.0);
    const double oy = std::max(dy, 0.0);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(dx, dy), 0.0);
}

// Positions of a marker within a pixel, in steps of a quarter.
constexpr int Steps = 4;

} // namespace

double shapeDistance(int shape, double x, double y, double h)
{
    const double t = std::max(0.5, h * 0.25);
    switch (shape) {
    case 1: // circle
        return std::sqrt(x * x + y * y) - h;
    case 2: // diamond
        return (std::abs(x) + std::abs(y) - h) * 0.70710678;
    case 3: // triangle
        return std::max((2.0 * std::abs(x) - y - h) * 0.4472136, y - h);
    case 4: { // cross
        const double rx = (x + y) * 0.70710678;
        const double ry = (y - x) * 0.70710678;
        const double strokes =
                std::min(boxDistance(rx, ry, 2 * h, t), boxDistance(rx, ry, t, 2 * h));
        return std::max(strokes, boxDistance(x, y, h, h));
    }
    default: // plus
        return std::min(boxDistance(x, y, h, t), boxDistance(x, y, t, h));
    }
}

qsizetype findVisibleShapes(const std::vector<MarkerInstance> &markers, float size, float pad,
                            int shape, int scale, std::vector<quint8> &visible)
{
    const auto count = qsizetype(markers.size());
    visible.assign(markers.size(), 1);
    if (count < 2 || scale < 1 || !(size > 0))
        return count;
    // A marker's pixels within a square of side pixels from P pixels
    // before its top left corner; one word of bits per row.
    const double s = scale;
    const int P = int(std::ceil(double(pad) * s)) + 1;
    const double extent = std::ceil(double(size) * s) + 2 * P + 1;
    if (!(extent <= 64))
        return count;
    const int side = int(extent);

    // The pixels it may cover and surely covers, for each position within
    // a pixel (cell kx, ky), evaluated at the middle of the cell with the
    // distance the marker may lie from there and the rasterizer's rounding
    // to spare (the distance changes no faster than the position).
    const double h = double(size) / 2;
    const double margin = (std::sqrt(2.0) / (2 * Steps) + EdgeTolerance) / s;
    std::vector<quint64> maybe(size_t(Steps * Steps * side), 0);
    std::vector<quint64> sure(size_t(Steps * Steps * side), 0);
    for (int ky = 0; ky < Steps; ++ky) {
        for (int kx = 0; kx < Steps; ++kx) {
            const size_t cell = size_t((ky * Steps + kx) * side);
            const double fx = (kx + 0.5) / Steps;
            const double fy = (ky + 0.5) / Steps;
            for (int j = 0; j < side; ++j) {
                for (int i = 0; i < side; ++i) {
                    // The pixel's centre from the marker's top left, in units.
                    const double ux = (i + 0.5 - P - fx) / s;
                    const double uy = (j + 0.5 - P - fy) / s;
                    // Outside the quad nothing is drawn.
                    if (ux < -pad - margin || ux > size + pad + margin || uy < -pad - margin
                        || uy > size + pad + margin) {
                        continue;
                    }
                    const double d = shapeDistance(shape, ux - h, uy - h, h);
                    if (d < 0.5 + margin)
                        maybe[cell + size_t(j)] |= quint64(1) << i;
                    if (d < -0.5 - margin)
                        sure[cell + size_t(j)] |= quint64(1) << i;
                }
            }
        }
    }

    const Bounds bounds = boundsOf(markers);
    if (!bounds.fits(scale, side + 64, side))
        return count;
    const double left = bounds.left;
    const double top = bounds.top;
    const double right = bounds.right;
    const double bottom = bounds.bottom;
    const qint64 firstColumn = floorOf(left * s) - P;
    const qint64 firstRow = floorOf(top * s) - P;
    const qint64 columns = floorOf(right * s) - P + side - firstColumn + 1;
    const qint64 rows = floorOf(bottom * s) - P + side - firstRow + 1;
    // A word more per row, so that the bits of a marker always lie within.
    Coverage coverage(firstColumn, firstRow, columns + 64, rows);

    qsizetype shown = 0;
    for (qsizetype i = count - 1; i >= 0; --i) {
        const double x = double(markers[size_t(i)].x) * s;
        const double y = double(markers[size_t(i)].y) * s;
        if (!std::isfinite(x) || !std::isfinite(y)) {
            visible[size_t(i)] = 0;
            continue;
        }
        const qint64 column = floorOf(x);
        const qint64 row = floorOf(y);
        const int kx = std::min(Steps - 1, int((x - double(column)) * Steps));
        const int ky = std::min(Steps - 1, int((y - double(row)) * Steps));
        const size_t cell = size_t((ky * Steps + kx) * side);
        const qint64 originX = column - P;
        const qint64 originY = row - P;
        bool hidden = true;
        for (int j = 0; j < side && hidden; ++j) {
            const quint64 bits = maybe[cell + size_t(j)];
            if (bits && (coverage.bitsAt(originX, originY + j) & bits) != bits)
                hidden = false;
        }
        if (hidden) {
            visible[size_t(i)] = 0;
            continue;
        }
        ++shown;
        for (int j = 0; j < side; ++j) {
            if (const quint64 bits = sure[cell + size_t(j)])
                coverage.setBits(originX, originY + j, bits);
        }
    }
    return shown;
}

} // namespace MarkerOcclusion
