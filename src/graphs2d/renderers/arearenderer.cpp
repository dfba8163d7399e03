#include "arearenderer_p.h"

#include <plotrootnode_p.h>

#include <QtQuick/private/qquickitem_p.h>

#include <seriespalette_p.h>

#include <plotarachange_p.h>
#include <pointnodes_p.h>
#include <qareaseries.h>
#include <qareaseries_p.h>
#include <qgraphstheme.h>
#include <qgraphsview.h>
#include <qsplineseries.h>
#include <qsplineseries_p.h>
#include <qxyseries.h>
#include <qxyseries_p.h>

#include <QtGui/private/qtriangulator_p.h>
#include <QtGui/private/qvectorpath_p.h>
#include <QtGui/qevent.h>
#include <QtQuick/qsgflatcolormaterial.h>
#include <QtQuick/qsgnode.h>

#include <algorithm>
#include <cmath>
#include <cstring>

using Point2D = QSGGeometry::Point2D;

namespace {

bool isFinite(QPointF point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

// The points of a boundary series as they are drawn: with the points that
// animations move in their animated places.
const QList<QPointF> &drawnPoints(const QXYSeries *series, QList<QPointF> &scratch)
{
    const QXYSeriesPrivate *d = QXYSeriesPrivate::get(const_cast<QXYSeries *>(series));
    if (!d->hasAnimatedPoints())
        return d->points;
    d->drawnPoints(scratch);
    return scratch;
}

// The pixels of a boundary in point order: its points mapped, or a spline's
// curves flattened into short chords.
void boundaryPixels(QXYSeries *series, const PlotMapping &mapping, float guard,
                    QList<QPointF> &scratch, std::vector<QPointF> &out)
{
    const QList<QPointF> &points = drawnPoints(series, scratch);
    out.clear();
    if (series->type() == QAbstractSeries::SeriesType::Spline) {
        const QList<QPointF> &controls = static_cast<QSplineSeries *>(series)->getControlPoints();
        flattenSpline(points, controls, mapping, guard, out);
    } else {
        // Scatter series bound an area with straight lines as well.
        out.reserve(size_t(points.size()));
        for (QPointF point : points)
            out.push_back(mapping.map(point));
    }
    out.erase(std::remove_if(out.begin(), out.end(), [](QPointF p) { return !isFinite(p); }),
              out.end());
}

bool ascends(const std::vector<QPointF> &chain)
{
    return std::is_sorted(chain.begin(), chain.end(),
                          [](QPointF a, QPointF b) { return a.x() < b.x(); });
}

void appendTriangle(std::vector<Point2D> &out, QPointF a, QPointF b, QPointF c)
{
    out.push_back({ float(a.x()), float(a.y()) });
    out.push_back({ float(b.x()), float(b.y()) });
    out.push_back({ float(c.x()), float(c.y()) });
}

// y on the segment from a to b at x, with a.x <= x <= b.x; the ends exactly.
double yAt(QPointF a, QPointF b, double x)
{
    if (x <= a.x())
        return a.y();
    if (x >= b.x())
        return b.y();
    return a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
}

// Fills between two chains that both run left to right over the same span
// of x: one trapezoid per stretch between neighbouring vertices of either
// chain, split where the chains cross. This covers what the even-odd fill of
// the closed outline covers, in time linear in the points, and leaves out
// stretches beside the plot area.
void fillBetween(const std::vector<QPointF> &upper, const std::vector<QPointF> &lower,
                 const QRectF &plot, std::vector<Point2D> &out)
{
    out.clear();
    out.reserve(6 * (upper.size() + lower.size()));
    size_t i = 0;
    size_t j = 0;
    double x = upper.front().x();
    for (;;) {
        // Vertical steps take no width: move past them.
        while (i + 1 < upper.size() && upper[i + 1].x() <= x)
            ++i;
        while (j + 1 < lower.size() && lower[j + 1].x() <= x)
            ++j;
        if (i + 1 >= upper.size() || j + 1 >= lower.size())
            return;
        const double end = qMin(upper[i + 1].x(), lower[j + 1].x());
        if (end >= plot.left() && x <= plot.right()) {
            const double u0 = yAt(upper[i], upper[i + 1], x);
            const double u1 = yAt(upper[i], upper[i + 1], end);
            const double l0 = yAt(lower[j], lower[j + 1], x);
            const double l1 = yAt(lower[j], lower[j + 1], end);
            const double d0 = u0 - l0;
            const double d1 = u1 - l1;
            if ((d0 < 0 && d1 > 0) || (d0 > 0 && d1 < 0)) {
                const double t = d0 / (d0 - d1);
                const QPointF crossing(x + (end - x) * t, u0 + (u1 - u0) * t);
                appendTriangle(out, { x, u0 }, { x, l0 }, crossing);
                appendTriangle(out, crossing, { end, u1 }, { end, l1 });
            } else {
                appendTriangle(out, { x, u0 }, { end, u1 }, { x, l0 });
                appendTriangle(out, { end, u1 }, { end, l1 }, { x, l0 });
            }
        }
        x = end;
    }
}

// Fills any closed outline by the even-odd rule, as a path fill would.
void fillPolygon(const std::vector<QPointF> &outline, std::vector<Point2D> &out)
{
    out.clear();
    std::vector<qreal> coordinates;
    coordinates.reserve(2 * outline.size());
    for (QPointF point : outline) {
        coordinates.push_back(point.x());
        coordinates.push_back(point.y());
    }
    const QTriangleSet triangles =
            qTriangulate(coordinates.data(), int(outline.size()),
                         QVectorPath::PolygonHint | QVectorPath::OddEvenFill, QTransform(), true);
    const int count = triangles.indices.size();
    out.reserve(size_t(count));
    const auto vertex = [&](quint32 index) {
        return Point2D{ float(triangles.vertices.at(2 * index)),
                        float(triangles.vertices.at(2 * index + 1)) };
    };
    const void *indices = triangles.indices.data();
    for (int k = 0; k < count; ++k) {
        const quint32 index = triangles.indices.type() == QVertexIndexVector::UnsignedInt
                ? static_cast<const quint32 *>(indices)[k]
                : static_cast<const quint16 *>(indices)[k];
        out.push_back(vertex(index));
    }
}

// Integer geometry of the press and hover test, in 64 bits: pixels lie
// within +-2^29 (see truncated()), so no difference, product or sum here
// overflows.
qint64 cross(QPoint p, QPoint a, QPoint b)
{
    return (qint64(p.x()) - b.x()) * (qint64(a.y()) - b.y())
            - (qint64(a.x()) - b.x()) * (qint64(p.y()) - b.y());
}

// On an edge counts as inside.
bool inTriangle(QPoint p, QPoint a, QPoint b, QPoint c)
{
    const qint64 d1 = cross(p, a, b);
    const qint64 d2 = cross(p, b, c);
    const qint64 d3 = cross(p, c, a);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

// A pixel coordinate in integers. Values from huge or unbounded axis ranges
// are held far outside any view (a NaN with them), where converting stays
// defined.
int truncated(qreal coordinate)
{
    constexpr qreal Limit = qreal(1 << 29);
    return coordinate >= -Limit ? int(qMin(coordinate, Limit)) : int(-Limit);
}

QPoint truncated(QPointF pixel)
{
    return QPoint(truncated(pixel.x()), truncated(pixel.y()));
}

// The fill of an area, in one colour.
class FillNode : public QSGGeometryNode
{
public:
    FillNode()
        : m_geometry(QSGGeometry::defaultAttributes_Point2D(), 0)
    {
        m_geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        m_geometry.setVertexDataPattern(QSGGeometry::DynamicPattern);
        setGeometry(&m_geometry);
        setMaterial(&m_material);
    }

    void setColor(const QColor &color)
    {
        if (m_material.color() == color)
            return;
        m_material.setColor(color);
        markDirty(DirtyMaterial);
    }

    void setTriangles(const std::vector<Point2D> &triangles)
    {
        // Never empty: the scene graph's batching does not pick up a merged
        // node whose geometry grows from no vertices at all; a spare
        // triangle at the origin draws nothing.
        GrowingGeometry::reserve(&m_geometry, qMax(qsizetype(triangles.size()), qsizetype(3)));
        Point2D *vertices = m_geometry.vertexDataAsPoint2D();
        std::copy(triangles.begin(), triangles.end(), vertices);
        std::fill(vertices + triangles.size(), vertices + m_geometry.vertexCount(), Point2D{ 0, 0 });
        markDirty(DirtyGeometry);
    }

private:
    QSGGeometry m_geometry;
    QSGFlatColorMaterial m_material;
};

} // namespace

struct AreaRenderer::Record : SeriesRecordBase<QAreaSeries>
{
    int colorIndex = -1;
    // Whether the last layout drew the area.
    bool shown = false;

    // What the layout was made from, to tell when it is out of date.
    QPointer<QXYSeries> upper;
    QPointer<QXYSeries> lower;
    quint64 upperRevision = 0;
    quint64 lowerRevision = 0;
    PlotMapping mapping;
    LineStyle borderStyle;
    bool hasBorder = false;
    bool laidOut = false;
    // Whether the series has been warned about values that a logarithmic
    // axis leaves out.
    bool warnedUnmappable = false;

    std::vector<Point2D> fill;
    std::vector<PathPoint> outline;
    // Working space of the layout, kept so that relayouts reuse it.
    std::vector<QPointF> top;
    std::vector<QPointF> bottom;
    std::vector<QPointF> closed;
    QList<QPointF> scratch;
    QColor fillColor;
    QColor borderColor;
    DirtyFlags dirty = Dirty::All;
};

class AreaRenderer::RootNode : public PlotRootNode
{
public:
    struct AreaNodes
    {
        FillNode *fill;
        LineNode *border;
    };

    // Areas in record order, each border over its own fill.
    void resize(size_t count)
    {
        while (areas.size() > count) {
            delete areas.back().fill;
            delete areas.back().border;
            areas.pop_back();
        }
        while (areas.size() < count) {
            AreaNodes added{ new FillNode, new LineNode };
            clip()->appendChildNode(added.fill);
            clip()->appendChildNode(added.border);
            areas.push_back(added);
        }
    }

    std::vector<AreaNodes> areas;
};

AreaRenderer::AreaRenderer(QQuickItem *parent)
    : SeriesRenderer(parent)
{
}

AreaRenderer::~AreaRenderer() = default;

AreaRenderer::Record *AreaRenderer::findRecord(const QAreaSeries *series) const
{
    return m_records.find(series);
}

bool AreaRenderer::isDrawable(const QAreaSeries *series)
{
    const QXYSeries *upper = series->upperSeries();
    const QXYSeries *lower = series->lowerSeries();
    return upper && upper->count() > 1 && (!lower || lower->count() > 1);
}

Plotara::SeriesChanges AreaRenderer::polishSeries(QAbstractSeries *abstractSeries,
                                                  const SeriesPolish &polish)
{
    auto *series = qobject_cast<QAreaSeries *>(abstractSeries);
    QGraphsView *view = graph();
    QGraphsTheme *theme = view ? view->theme() : nullptr;
    if (!series || !theme)
        return {};
    Record *record = findRecord(series);
    if (!isDrawable(series)) {
        // An area whose boundaries went away or shrank draws nothing.
        if (record && record->shown) {
            record->shown = false;
            record->laidOut = false;
            record->dirty |= Dirty::Fill | Dirty::Border;
            update();
        }
        return {};
    }
    if (!record)
        record = &m_records.ensure(series);
    record->colorIndex = polish.colorSlot;

    const QAreaSeriesPrivate *d = QAreaSeriesPrivate::get(series);
    const SeriesPalette::FillColors colors =
            SeriesPalette::areaColors(series, theme, record->colorIndex);
    if (Plotara::assignIfChanged(record->fillColor, colors.fill))
        record->dirty |= Dirty::FillColor;
    if (Plotara::assignIfChanged(record->borderColor, colors.border))
        record->dirty |= Dirty::BorderColor;

    // -1 stands for the theme's width; other negative widths draw no border.
    const qreal width = qFuzzyCompare(d->borderWidth, qreal(-1)) ? theme->borderWidth()
                                                                  : d->borderWidth;
    const bool hasBorder = width >= 0;
    const LineStyle style = LineStyle::of(width, Qt::SquareCap);
    if (hasBorder != record->hasBorder || !(style == record->borderStyle)) {
        record->hasBorder = hasBorder;
        record->borderStyle = style;
        record->dirty |= Dirty::Border;
    }

    const PlotMapping &mapping = layout().mapping;
    const bool shown = series->isVisible();
    if (shown != record->shown) {
        record->shown = shown;
        record->dirty |= Dirty::Fill | Dirty::Border;
    }
    if (shown)
        layoutArea(*record, mapping);
    if (record->dirty != DirtyFlags())
        update();
    return {};
}

void AreaRenderer::layoutArea(Record &record, const PlotMapping &mapping)
{
    QAreaSeries *series = record.series;
    QXYSeries *upper = series->upperSeries();
    QXYSeries *lower = series->lowerSeries();
    const quint64 upperRevision = QXYSeriesPrivate::get(upper)->revision;
    const quint64 lowerRevision = lower ? QXYSeriesPrivate::get(lower)->revision : 0;
    const auto controlsRevision = [](QXYSeries *boundary) -> quint64 {
        if (!boundary || boundary->type() != QAbstractSeries::SeriesType::Spline)
            return 0;
        return QSplineSeriesPrivate::get(static_cast<QSplineSeries *>(boundary))
                ->controlPointsRevision;
    };
    // Point and control edits both count, folded into one number per side.
    const quint64 upperKey = upperRevision * 65599 + controlsRevision(upper);
    const quint64 lowerKey = lowerRevision * 65599 + controlsRevision(lower);
    const bool animated = QXYSeriesPrivate::get(upper)->hasAnimatedPoints()
            || (lower && QXYSeriesPrivate::get(lower)->hasAnimatedPoints());
    if (record.laidOut && !animated && record.upper == upper && record.lower == lower
        && record.upperRevision == upperKey && record.lowerRevision == lowerKey
        && record.mapping == mapping) {
        return;
    }
    record.laidOut = true;
    record.upper = upper;
    record.lower = lower;
    record.upperRevision = upperKey;
    record.lowerRevision = lowerKey;
    record.mapping = mapping;

    std::vector<QPointF> &top = record.top;
    std::vector<QPointF> &bottom = record.bottom;
    // Curves wholly outside the plot area may become chords, as far out as
    // the border cannot reach in.
    const float guard = record.borderStyle.halfWidth + 2;
    if (mapping.hasLog()) {
        const auto mappable = [&](const QXYSeries *boundary) {
            const QList<QPointF> &points = QXYSeriesPrivate::get(boundary)->points;
            return std::all_of(points.cbegin(), points.cend(),
                               [&](QPointF p) { return mapping.canMap(p); });
        };
        // Such values are left out of the boundaries below.
        if (!mappable(upper) || (lower && !mappable(lower)))
            warnUnmappable(series, record.warnedUnmappable);
    }
    boundaryPixels(upper, mapping, guard, record.scratch, top);
    if (lower) {
        boundaryPixels(lower, mapping, guard, record.scratch, bottom);
    } else {
        // Down to the value 0 of the vertical axis (its minimum when it is
        // logarithmic), below the first and the last point.
        bottom.clear();
        if (top.size() > 1) {
            const double zero = mapping.baseY;
            bottom.push_back(QPointF(top.front().x(), zero));
            bottom.push_back(QPointF(top.back().x(), zero));
        }
    }

    record.outline.clear();
    record.fill.clear();
    if (top.size() > 1 && bottom.size() > 1) {
        // The closed outline: along the upper boundary, back along the lower.
        std::vector<QPointF> &closed = record.closed;
        closed.assign(top.begin(), top.end());
        closed.insert(closed.end(), bottom.rbegin(), bottom.rend());
        record.outline.reserve(closed.size() + 1);
        for (QPointF point : closed)
            record.outline.push_back({ float(point.x()), float(point.y()), 0, 0 });
        record.outline.push_back(record.outline.front());

        if (ascends(top) && ascends(bottom) && top.front().x() == bottom.front().x()
            && top.back().x() == bottom.back().x()) {
            fillBetween(top, bottom, mapping.plot, record.fill);
        } else {
            fillPolygon(closed, record.fill);
        }
    }
    record.dirty |= Dirty::Fill | Dirty::Border;
}

void AreaRenderer::forgetSeries(QAbstractSeries *series)
{
    const qsizetype position = m_records.erase(series);
    if (position < 0)
        return;
    // The nodes go by position: the later areas take new ones.
    for (size_t later = size_t(position); later < m_records.size(); ++later)
        m_records[later].dirty = Dirty::All;
    update();
}

bool AreaRenderer::contains(const QAreaSeries *series, QPoint position) const
{
    if (!isDrawable(series))
        return false;
    const PlotMapping &mapping = layout().mapping;
    const QList<QPointF> &upper = series->upperSeries()->points();
    const QXYSeries *lowerSeries = series->lowerSeries();
    const QList<QPointF> lower = lowerSeries ? lowerSeries->points() : QList<QPointF>();
    // Along the longer boundary, the upper one when both are as long.
    const bool upperLonger = !lowerSeries || upper.size() >= lower.size();
    const QList<QPointF> &longer = upperLonger ? upper : lower;
    const QList<QPointF> &shorter = upperLonger ? lower : upper;
    const auto pixel = [&](QPointF point) { return truncated(mapping.map(point)); };

    for (qsizetype i = 0; i + 1 < longer.size(); ++i) {
        const QPoint a = pixel(longer.at(i));
        const QPoint b = pixel(longer.at(i + 1));
        QPoint c;
        QPoint d;
        bool hasD = true;
        if (!lowerSeries) {
            c = truncated(QPointF(mapping.mapX(longer.at(i).x()), mapping.baseY));
            d = truncated(QPointF(mapping.mapX(longer.at(i + 1).x()), mapping.baseY));
        } else {
            c = pixel(shorter.at(qMin(i, shorter.size() - 1)));
            hasD = i + 1 < shorter.size();
            if (hasD)
                d = pixel(shorter.at(i + 1));
        }
        if (inTriangle(position, a, b, c) || (hasD && inTriangle(position, b, c, d)))
            return true;
    }
    return false;
}

const std::vector<Point2D> *AreaRenderer::fillTriangles(const QAreaSeries *series) const
{
    const Record *record = findRecord(series);
    return record ? &record->fill : nullptr;
}

namespace {

template <typename Nodes>
const Nodes *areaNodesAt(const std::vector<Nodes> &areas, qsizetype index)
{
    return index >= 0 && size_t(index) < areas.size() ? &areas[size_t(index)] : nullptr;
}

} // namespace

const QSGGeometryNode *AreaRenderer::fillNode(const QAreaSeries *series) const
{
    const auto *root = static_cast<const RootNode *>(QQuickItemPrivate::get(this)->paintNode);
    const auto *nodes = root ? areaNodesAt(root->areas, m_records.indexOf(series)) : nullptr;
    return nodes ? nodes->fill : nullptr;
}

const QSGGeometryNode *AreaRenderer::borderNode(const QAreaSeries *series) const
{
    const auto *root = static_cast<const RootNode *>(QQuickItemPrivate::get(this)->paintNode);
    const auto *nodes = root ? areaNodesAt(root->areas, m_records.indexOf(series)) : nullptr;
    return nodes ? nodes->border : nullptr;
}

bool AreaRenderer::handleMousePress(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    bool hit = false;
    for (const std::unique_ptr<Record> &record : m_records) {
        QAreaSeries *series = record->series;
        if (!series || !series->isSelectable() || !series->isVisible()
            || !contains(series, position)) {
            continue;
        }
        series->setSelected(!series->isSelected());
        hit = true;
    }
    return hit;
}

bool AreaRenderer::handleHoverMove(QHoverEvent *event)
{
    const QPointF position = event->position();
    const PlotMapping &mapping = layout().mapping;
    HoverSignals hovers;
    bool used = false;
    for (const std::unique_ptr<Record> &record : m_records) {
        QAreaSeries *series = record->series;
        if (!series || !series->isHoverable())
            continue;
        if (series->isVisible() && contains(series, position.toPoint())) {
            hovers.hit(*record, QPointF(mapping.unmapX(position.x()), mapping.unmapY(position.y())));
            used = true;
        } else {
            used = hovers.miss(*record) || used;
        }
    }
    hovers.emitAll(position);
    return used;
}

QSGNode *AreaRenderer::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    Q_UNUSED(data);
    auto *root = static_cast<RootNode *>(oldNode);
    if (!root) {
        // A new scene graph: everything is drawn anew.
        root = new RootNode;
        for (const std::unique_ptr<Record> &record : m_records)
            record->dirty = Dirty::All;
    }
    root->setPlot(layout().plot);
    const size_t before = root->areas.size();
    root->resize(m_records.size());
    for (size_t i = 0; i < m_records.size(); ++i) {
        Record &record = m_records[i];
        DirtyFlags dirty = std::exchange(record.dirty, DirtyFlags());
        if (i >= before)
            dirty = Dirty::All;
        const RootNode::AreaNodes &nodes = root->areas[i];
        if (dirty & Dirty::Fill)
            nodes.fill->setTriangles(record.shown ? record.fill : std::vector<Point2D>());
        if (dirty & Dirty::FillColor)
            nodes.fill->setColor(record.fillColor);
        if (dirty & Dirty::Border) {
            const bool drawsBorder = record.shown && record.hasBorder;
            nodes.border->setPath(drawsBorder ? record.outline : std::vector<PathPoint>(),
                                  record.borderStyle);
        }
        if (dirty & Dirty::BorderColor)
            nodes.border->setColor(record.borderColor);
    }
    return root;
}
