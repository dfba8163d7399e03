#include "linepath_p.h"

#include <parallelchunks_p.h>

#include <algorithm>

namespace {

// One pixel column of consecutive points as they arrive, reduced to those
// that draw it: the first and the last, the lowest and the highest, each with
// the points beside it in the column, so that the stroke's joins and caps at
// these points are built from the very segments that meet there. Only
// indices are kept; neighbours are the indices beside them.
struct Column
{
    qsizetype first;
    qsizetype last;
    qsizetype low;
    qsizetype high;
    float lowY;
    float highY;
    qint32 key;

    void start(qsizetype index, float y, qint32 column)
    {
        first = last = low = high = index;
        lowY = highY = y;
        key = column;
    }
    void add(qsizetype index, float y)
    {
        last = index;
        // Pixel rows grow downwards: the lowest value has the largest y.
        // Selects, not branches: noisy data would mispredict them.
        const bool higher = y < highY;
        high = higher ? index : high;
        highY = higher ? y : highY;
        const bool lower = y > lowY;
        low = lower ? index : low;
        lowY = lower ? y : lowY;
    }
    template <typename PixelAt>
    void flush(PixelAt pixelAt, std::vector<PathPoint> &out) const
    {
        qsizetype kept[10] = { first, first + 1, low - 1, low, low + 1,
                               high - 1, high, high + 1, last - 1, last };
        for (qsizetype &index : kept)
            index = qBound(first, index, last);
        std::sort(std::begin(kept), std::end(kept));
        const qsizetype *end = std::unique(std::begin(kept), std::end(kept));
        for (const qsizetype *index = kept; index != end; ++index) {
            const QPointF p = pixelAt(*index);
            out.push_back({ float(p.x()), float(p.y()), key, *index });
        }
    }
};

} // namespace

void LinePath::setBounds(const QRectF &plot, float guard)
{
    m_guard = guard;
    m_left = float(plot.left()) - guard;
    m_right = float(plot.right()) + guard;
    // A stroke wider than a pixel reaches into the next columns, where the
    // shape of the path inside a column shows: finer columns keep it.
    m_columnsPerPixel = qBound(1.0f, std::ceil(2 * (guard - GuardMargin)), 8.0f);
}

template <typename PixelAt>
void LinePath::appendColumns(PixelAt pixelAt, qsizetype from, qsizetype to,
                             std::vector<PathPoint> &out) const
{
    if (from >= to)
        return;
    if (!m_reduced) {
        for (qsizetype i = from; i < to; ++i) {
            const QPointF p = pixelAt(i);
            out.push_back({ float(p.x()), float(p.y()), columnOf(float(p.x())), i });
        }
        return;
    }
    Column column;
    {
        const QPointF p = pixelAt(from);
        column.start(from, float(p.y()), columnOf(float(p.x())));
    }
    for (qsizetype i = from + 1; i < to; ++i) {
        const QPointF p = pixelAt(i);
        const qint32 key = columnOf(float(p.x()));
        const auto y = float(p.y());
        if (key == column.key) {
            column.add(i, y);
        } else {
            column.flush(pixelAt, out);
            column.start(i, y, key);
        }
    }
    column.flush(pixelAt, out);
}

void LinePath::appendMapped(const QPointF *points, qsizetype from, qsizetype to,
                            std::vector<PathPoint> &out) const
{
    const PlotMapping m = m_mapping;
    const auto pixelAt = [points, m](qsizetype i) { return m.map(points[i]); };
    if (!m_reduced) {
        appendColumns(pixelAt, from, to, out);
        return;
    }
    // Points in x order fill their columns one after the other: the end of
    // a column is found by halving, and only its y values are scanned. The
    // scan checks the order; from the first column out of order on, every
    // point is placed on its own. Either way the columns come out the same.
    const auto columnAt = [this, points](qsizetype i) { return columnOfPoint(points[i]); };
    qsizetype i = from;
    while (i < to) {
        const qint32 key = columnAt(i);
        qsizetype inside = i;
        qsizetype outside = to;
        for (qsizetype step = 1; inside + step < to; step *= 2) {
            if (columnAt(inside + step) != key) {
                outside = inside + step;
                break;
            }
            inside += step;
        }
        while (outside - inside > 1) {
            const qsizetype middle = inside + (outside - inside) / 2;
            (columnAt(middle) == key ? inside : outside) = middle;
        }
        const qsizetype end = outside;
        Column column;
        column.start(i, float(m.mapY(points[i].y())), key);
        bool ordered = true;
        for (qsizetype k = i + 1; k < end; ++k) {
            ordered &= points[k].x() >= points[k - 1].x();
            column.add(k, float(m.mapY(points[k].y())));
        }
        if (end < to)
            ordered &= points[end].x() >= points[end - 1].x();
        if (!ordered) {
            appendColumns(pixelAt, i, to, out);
            return;
        }
        column.flush(pixelAt, out);
        i = end;
    }
}

void LinePath::appendMappedInParallel(const QPointF *points, qsizetype from, qsizetype to,
                                      std::vector<PathPoint> &out) const
{
    const int chunks = Plotara::chunkCountFor(to - from, MinimumChunk);
    if (chunks <= 1 || !m_reduced) {
        appendMapped(points, from, to, out);
        return;
    }
    // Chunks start where a column does, so that each reduces whole columns:
    // a little after their even share, at the next change of column.
    constexpr qsizetype SearchLimit = 1 << 16;
    std::vector<qsizetype> &starts = m_scratch.starts;
    starts.assign(1, from);
    for (int chunk = 1; chunk < chunks; ++chunk) {
        qsizetype start = qMax(from + (to - from) * chunk / chunks, starts.back() + 1);
        const qsizetype limit = qMin(to, start + SearchLimit);
        while (start < limit && columnOfPoint(points[start]) == columnOfPoint(points[start - 1]))
            ++start;
        if (start < limit)
            starts.push_back(start);
    }
    starts.push_back(to);
    // The parts keep their storage from one rebuild to the next.
    std::vector<Part> &parts = m_scratch.parts;
    const size_t partCount = starts.size() - 1;
    if (parts.size() < partCount)
        parts.resize(partCount);
    Plotara::forEachChunk(int(partCount), [&](int chunk) {
        std::vector<PathPoint> &part = parts[size_t(chunk)].points;
        part.clear();
        appendMapped(points, starts[size_t(chunk)], starts[size_t(chunk) + 1], part);
    });
    size_t total = out.size();
    for (size_t i = 0; i < partCount; ++i)
        total += parts[i].points.size();
    if (total > out.capacity())
        out.reserve(total + total / 2);
    for (size_t i = 0; i < partCount; ++i)
        out.insert(out.end(), parts[i].points.begin(), parts[i].points.end());
}

void LinePath::rebuild(const QPointF *points, qsizetype count, const PlotMapping &mapping,
                       float guard)
{
    m_mapping = mapping;
    setBounds(mapping.plot, guard);
    m_points.clear();
    appendMappedInParallel(points, 0, count, m_points);
    m_sourceCount = count;
    m_valid = true;
}

void LinePath::rebuildFromPixels(const std::vector<QPointF> &pixels, const QRectF &plot,
                                 float guard)
{
    setBounds(plot, guard);
    m_points.clear();
    appendColumns([&pixels](qsizetype i) { return pixels[size_t(i)]; }, 0,
                  qsizetype(pixels.size()), m_points);
    m_sourceCount = qsizetype(pixels.size());
    // Curves are flattened afresh every time.
    m_valid = false;
}

void LinePath::clear()
{
    m_points.clear();
    m_sourceCount = 0;
    m_valid = false;
}

bool LinePath::dropFront(const QPointF *points, qsizetype count)
{
    const auto byIndex = [](const PathPoint &p, qsizetype index) { return p.source < index; };
    auto kept = std::lower_bound(m_points.begin(), m_points.end(), count, byIndex);
    if (kept == m_points.end())
        return false;
    // A column that lost some of its points is reduced again from the rest.
    std::vector<PathPoint> &head = m_scratch.head;
    head.clear();
    if (kept != m_points.begin() && std::prev(kept)->column == kept->column) {
        auto end = kept;
        while (std::next(end) != m_points.end() && std::next(end)->column == kept->column)
            ++end;
        // The column still growing at the end is left to the caller.
        if (std::next(end) == m_points.end())
            return false;
        appendMapped(points, 0, end->source - count + 1, head);
        kept = std::next(end);
    }
    // The head takes the place of what goes; the rest moves up once.
    const auto dropped = size_t(kept - m_points.begin());
    if (head.size() <= dropped) {
        std::copy(head.begin(), head.end(), m_points.begin());
        m_points.erase(m_points.begin() + qsizetype(head.size()), kept);
    } else {
        m_points.erase(m_points.begin(), kept);
        m_points.insert(m_points.begin(), head.begin(), head.end());
    }
    for (auto p = m_points.begin() + qsizetype(head.size()); p != m_points.end(); ++p)
        p->source -= count;
    m_sourceCount -= count;
    return true;
}

bool LinePath::update(const QPointF *points, qsizetype count, qsizetype removedFromFront,
                      qsizetype unchangedPrefix)
{
    if (!m_valid || !m_reduced)
        return false;
    if (removedFromFront > 0 && !dropFront(points, removedFromFront))
        return false;
    const qsizetype unchanged = qMin(unchangedPrefix, m_sourceCount);
    if (unchanged <= 0 || unchanged > count)
        return false;
    // The column of the last unchanged point may go on with new points:
    // reduce it again from its first point.
    const auto byIndex = [](qsizetype index, const PathPoint &p) { return index < p.source; };
    auto from = std::upper_bound(m_points.begin(), m_points.end(), unchanged - 1, byIndex);
    if (from == m_points.begin())
        return false;
    --from;
    while (from != m_points.begin() && std::prev(from)->column == from->column)
        --from;
    const qsizetype restart = from->source;
    m_points.erase(from, m_points.end());
    appendMapped(points, restart, count, m_points);
    m_sourceCount = count;
    return true;
}
