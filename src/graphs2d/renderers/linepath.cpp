#include "linepath_p.h"

#include <algorithm>

namespace {

// The points of one pixel column as they arrive, reduced to those that draw
// it: the first and the last, the lowest and the highest, each with the
// points beside it in the column, so that the stroke's joins and caps at
// these points are built from the very segments that meet there.
struct Column
{
    struct Entry
    {
        float x;
        float y;
        qsizetype index;
    };
    // An extreme with its neighbours; next is taken from the point after it.
    struct Extreme
    {
        Entry before;
        Entry at;
        Entry after;
        bool hasBefore;
        bool awaitsAfter;
    };
    Entry first;
    Entry afterFirst;
    bool awaitsAfterFirst;
    Entry beforeLast;
    bool hasBeforeLast;
    Entry last;
    Extreme low;
    Extreme high;
    qint32 column;

    void start(qsizetype index, float x, float y, qint32 key)
    {
        first = last = afterFirst = beforeLast = { x, y, index };
        awaitsAfterFirst = true;
        hasBeforeLast = false;
        low = high = { first, first, first, false, true };
        column = key;
    }
    static void follow(Extreme &extreme, const Entry &point)
    {
        if (extreme.awaitsAfter) {
            extreme.after = point;
            extreme.awaitsAfter = false;
        }
    }
    void add(qsizetype index, float x, float y)
    {
        const Entry previous = last;
        last = { x, y, index };
        beforeLast = previous;
        hasBeforeLast = true;
        if (awaitsAfterFirst) {
            afterFirst = last;
            awaitsAfterFirst = false;
        }
        follow(low, last);
        follow(high, last);
        // Pixel rows grow downwards: the lowest value has the largest y.
        if (y < high.at.y)
            high = { previous, last, last, true, true };
        if (y > low.at.y)
            low = { previous, last, last, true, true };
    }
    void flush(std::vector<PathPoint> &out) const
    {
        Entry entries[10];
        int count = 0;
        const auto add = [&](const Entry &e) { entries[count++] = e; };
        add(first);
        if (!awaitsAfterFirst)
            add(afterFirst);
        if (hasBeforeLast)
            add(beforeLast);
        for (const Extreme *extreme : { &low, &high }) {
            if (extreme->hasBefore)
                add(extreme->before);
            add(extreme->at);
            if (!extreme->awaitsAfter)
                add(extreme->after);
        }
        add(last);
        std::sort(entries, entries + count,
                  [](const Entry &a, const Entry &b) { return a.index < b.index; });
        qsizetype previous = -1;
        for (int i = 0; i < count; ++i) {
            if (entries[i].index == previous)
                continue;
            previous = entries[i].index;
            out.push_back({ entries[i].x, entries[i].y, column, entries[i].index });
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
        column.start(from, float(p.x()), float(p.y()), columnOf(float(p.x())));
    }
    for (qsizetype i = from + 1; i < to; ++i) {
        const QPointF p = pixelAt(i);
        const float x = float(p.x());
        const float y = float(p.y());
        const qint32 key = columnOf(x);
        if (key == column.column) {
            column.add(i, x, y);
        } else {
            column.flush(out);
            column.start(i, x, y, key);
        }
    }
    column.flush(out);
}

void LinePath::appendMapped(const QPointF *points, qsizetype from, qsizetype to,
                            std::vector<PathPoint> &out) const
{
    const PlotMapping m = m_mapping;
    appendColumns([points, m](qsizetype i) { return m.map(points[i]); }, from, to, out);
}

void LinePath::rebuild(const QPointF *points, qsizetype count, const PlotMapping &mapping,
                       float guard)
{
    m_mapping = mapping;
    setBounds(mapping.plot, guard);
    m_points.clear();
    appendMapped(points, 0, count, m_points);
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
    std::vector<PathPoint> head;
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
    m_points.erase(m_points.begin(), kept);
    for (PathPoint &p : m_points)
        p.source -= count;
    m_points.insert(m_points.begin(), head.begin(), head.end());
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
