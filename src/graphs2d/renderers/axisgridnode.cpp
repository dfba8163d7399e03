/*
 * Cuts the grid's rectangle into bands along the lines and cells between them, and draws each kind
 * with its own shader from the same uniform values. AxisGridNode::update starts the work: it
 * compares the new look with the last one, hands it to both materials and, if lines or rectangle
 * moved, has GridParts::of lay out new rectangles and writes them as triangles. When rendering,
 * GridShader::updateUniformData copies the material's look into the uniform buffer. The band
 * positions must agree with where the fragment shader puts its lines, or part of a line would fall
 * into a cell and vanish.
 */
#include "axisgridnode_p.h"

#include <QtGui/qmatrix4x4.h>
#include <QtQuick/qsggeometry.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

// A new field of GridLook must be compared here too. If it were left out, AxisGridNode::update
// would return early when nothing else changed and keep the old drawing.
bool operator==(const GridLook &a, const GridLook &b)
{
    return a.size == b.size && a.origo == b.origo && a.visibility == b.visibility
            && a.gridWidth == b.gridWidth && a.gridHeight == b.gridHeight
            && a.movement == b.movement && a.subColor == b.subColor && a.color == b.color
            && a.background == b.background && a.subLineWidth == b.subLineWidth
            && a.lineWidth == b.lineWidth && a.smoothing == b.smoothing
            && a.verticalSubScale == b.verticalSubScale
            && a.horizontalSubScale == b.horizontalSubScale;
}

namespace {

// More lines than this across one axis, or bands over more than this share
// of the rectangle, are drawn as one band.
constexpr double MaxLines = 400;
constexpr double MaxBandShare = 0.6;
// Pixels a band reaches past where the shader's smoothing ends.
constexpr double BandMargin = 1;

struct Interval
{
    double from;
    double to;
};

// The shader's fragment coordinate along one axis as an affine function of
// the item coordinate: coordinate = offset + sign * position.
struct Axis
{
    double extent;
    double offset;
    double sign;
};

Axis axisOf(const GridLook &look, bool across)
{
    // Across x: origo 2 and 3 count from the right; across y, origo 0 and 3
    // from the bottom. Then the movement shifts them.
    if (across) {
        const double width = look.size.width();
        const bool fromRight = look.origo == 2 || look.origo == 3;
        // With a width of 200, origo 2 and no movement, the offset is 200 and the sign -1:
        // position 0 has coordinate 200 and position 200 has coordinate 0.
        return { width, (fromRight ? width : 0.0) + look.movement.x(), fromRight ? -1.0 : 1.0 };
    }
    const double height = look.size.height();
    const bool fromBottom = look.origo == 0 || look.origo == 3;
    return { height, (fromBottom ? height : 0.0) + look.movement.y(), fromBottom ? -1.0 : 1.0 };
}

// Adds the bands of one family of lines (spacing apart, lines of the given
// width); false when they are too many.
bool addLines(const Axis &axis, double spacing, double width, const GridLook &look,
              std::vector<Interval> &out)
{
    // Written as a negation so that NaN ends here as well. Such a family adds no bands, which does
    // not count as too many lines.
    if (!(spacing > 0))
        return true;
    // Half the line and half the smoothing, then the margin: width 2 with smoothing 1 reaches 3 /
    // 2 + 1 = 2.5 pixels to either side of the centre.
    const double reach = (width + std::max(double(look.smoothing), 1e-4)) / 2 + BandMargin;
    // Line k has its centre where the coordinate is spacing * k plus half
    // the main line width (the shader's phase for both families).
    const double phase = double(look.lineWidth) / 2;
    // With a sign of -1 the coordinate falls along the axis, so its two ends have to be put in
    // order.
    const double low = std::min(axis.offset, axis.offset + axis.sign * axis.extent);
    const double high = std::max(axis.offset, axis.offset + axis.sign * axis.extent);
    // The range takes in lines whose centre is outside but whose band reaches in. For offset 0,
    // sign 1, extent 250, spacing 100, line width 2 and smoothing 1, reach is 2.5 and phase 1:
    // first is ceil(-3.5 / 100) = 0 and last is floor(251.5 / 100) = 2.
    const double first = std::ceil((low - reach - phase) / spacing);
    const double last = std::floor((high + reach - phase) / spacing);
    // Bounds that are not finite, as from an infinite movement, are treated like too many lines;
    // GridParts::of then falls back to one band.
    if (!std::isfinite(first) || !std::isfinite(last) || last - first > MaxLines)
        return false;
    for (double k = first; k <= last; ++k) {
        const double centre = (spacing * k + phase - axis.offset) * axis.sign;
        const double from = std::max(0.0, centre - reach);
        const double to = std::min(axis.extent, centre + reach);
        // A band that merely touches an edge is clipped to nothing and dropped, so no empty
        // rectangles arise.
        if (from < to)
            out.push_back({ from, to });
    }
    return true;
}

// Sorted, overlapping intervals joined.
std::vector<Interval> merged(std::vector<Interval> intervals)
{
    // Once sorted by start, an interval can only overlap the last one kept, so a single pass is
    // enough.
    std::sort(intervals.begin(), intervals.end(),
              [](const Interval &a, const Interval &b) { return a.from < b.from; });
    std::vector<Interval> out;
    for (const Interval &interval : intervals) {
        // Touching intervals are joined too, which leaves a real gap between any two results. The
        // maximum matters when one lies inside the other: { 0, 10 } and { 2, 5 } must stay { 0, 10
        // }.
        if (!out.empty() && interval.from <= out.back().to)
            out.back().to = std::max(out.back().to, interval.to);
        else
            out.push_back(interval);
    }
    return out;
}

// The stretches of [0, extent) between the intervals.
std::vector<Interval> gapsOf(const std::vector<Interval> &intervals, double extent)
{
    // Needs intervals as merged returns them, sorted and apart; otherwise the start could step
    // back and a gap would cover a band. { 10, 15 } and { 110, 115 } in an extent of 200 give { 0,
    // 10 }, { 15, 110 } and { 115, 200 }. Without intervals the whole extent is one gap.
    std::vector<Interval> gaps;
    double from = 0;
    for (const Interval &interval : intervals) {
        if (interval.from > from)
            gaps.push_back({ from, interval.from });
        from = interval.to;
    }
    if (from < extent)
        gaps.push_back({ from, extent });
    return gaps;
}

double lengthOf(const std::vector<Interval> &intervals)
{
    double length = 0;
    for (const Interval &interval : intervals)
        length += interval.to - interval.from;
    return length;
}

// The uniform block of both grid shaders (std140), as the grid item used to
// feed it from its properties.
namespace Offset {
// Byte positions that have to match the block declared in the shaders. Under std140 a vec4 starts
// at a multiple of 16, so bytes 180 to 191 stay unused before Background, while Origo fits
// directly behind the three floats of Resolution, at 80 + 12.
constexpr int Matrix = 0;
constexpr int Opacity = 64;
constexpr int Resolution = 80;
constexpr int Origo = 92;
constexpr int Visibility = 96;
constexpr int GridWidth = 112;
constexpr int GridHeight = 116;
constexpr int Movement = 120;
constexpr int SubColor = 128;
constexpr int Color = 144;
constexpr int SubLineWidth = 160;
constexpr int LineWidth = 164;
constexpr int Smoothing = 168;
constexpr int VerticalSubScale = 172;
constexpr int HorizontalSubScale = 176;
constexpr int Background = 192;
constexpr int Size = 208;
} // namespace Offset

// Copies sizeof(T) bytes without conversion, so callers must pass the type the shader declares. A
// qreal is normally eight bytes and would run into the next field, hence the casts to float and
// qint32 at the calls.
template <typename T>
void put(char *data, int offset, const T &value)
{
    std::memcpy(data + offset, &value, sizeof(T));
}

void putColor(char *data, int offset, const QColor &color)
{
    // Premultiplied, as colour uniforms of shader effects are.
    const QColor rgb = color.toRgb();
    // Red at half opacity becomes (0.5, 0, 0, 0.5), the form the scene graph's default blending
    // expects.
    const float values[4] = { float(rgb.redF() * rgb.alphaF()), float(rgb.greenF() * rgb.alphaF()),
                              float(rgb.blueF() * rgb.alphaF()), float(rgb.alphaF()) };
    std::memcpy(data + offset, values, sizeof(values));
}

// Serves both parts. The shader pairs share one uniform layout, so the part matters for the file
// names and not when the values are written.
class GridShader : public QSGMaterialShader
{
public:
    explicit GridShader(GridMaterial::Part part)
    {
        const QString name = part == GridMaterial::Part::Bands ? QStringLiteral("gridshader")
                                                               : QStringLiteral("gridcell");
        setShaderFileName(VertexStage, QStringLiteral(":/shaders/%1.vert.qsb").arg(name));
        setShaderFileName(FragmentStage, QStringLiteral(":/shaders/%1.frag.qsb").arg(name));
    }

    bool updateUniformData(RenderState &state, QSGMaterial *newMaterial,
                           QSGMaterial *oldMaterial) override
    {
        QByteArray *buffer = state.uniformData();
        Q_ASSERT(buffer->size() >= Offset::Size);
        char *data = buffer->data();
        bool changed = false;
        if (state.isMatrixDirty()) {
            const QMatrix4x4 matrix = state.combinedMatrix();
            std::memcpy(data + Offset::Matrix, matrix.constData(), 64);
            changed = true;
        }
        if (state.isOpacityDirty()) {
            put(data, Offset::Opacity, state.opacity());
            changed = true;
        }
        const auto *material = static_cast<const GridMaterial *>(newMaterial);
        const auto *previous = static_cast<const GridMaterial *>(oldMaterial);
        // Without an old material there is nothing to compare with, and the whole look is written.
        // If the matrix or opacity was just copied, returning false would tell the renderer that
        // the buffer had not changed.
        if (previous && previous->look() == material->look() && !changed)
            return false;
        const GridLook &look = material->look();
        const float resolution[3] = { float(look.size.width()), float(look.size.height()), 1.0f };
        std::memcpy(data + Offset::Resolution, resolution, sizeof(resolution));
        put(data, Offset::Origo, qint32(look.origo));
        put(data, Offset::Visibility, look.visibility);
        put(data, Offset::GridWidth, float(look.gridWidth));
        put(data, Offset::GridHeight, float(look.gridHeight));
        const float movement[2] = { float(look.movement.x()), float(look.movement.y()) };
        std::memcpy(data + Offset::Movement, movement, sizeof(movement));
        putColor(data, Offset::SubColor, look.subColor);
        putColor(data, Offset::Color, look.color);
        put(data, Offset::SubLineWidth, float(look.subLineWidth));
        put(data, Offset::LineWidth, float(look.lineWidth));
        put(data, Offset::Smoothing, float(look.smoothing));
        put(data, Offset::VerticalSubScale, float(look.verticalSubScale));
        put(data, Offset::HorizontalSubScale, float(look.horizontalSubScale));
        putColor(data, Offset::Background, look.background);
        return true;
    }
};

} // namespace

GridParts GridParts::of(const GridLook &look, bool inParts)
{
    GridParts parts;
    const double width = look.size.width();
    const double height = look.size.height();
    // An empty or NaN size gives neither bands nor cells, so nothing is drawn.
    if (!(width > 0) || !(height > 0))
        return parts;
    const Axis x = axisOf(look, true);
    const Axis y = axisOf(look, false);
    std::vector<Interval> across;
    std::vector<Interval> along;
    // Main and sub lines of one direction go into the same list, so that their overlapping bands
    // can be joined. The chain stops at the first family with too many lines; the lists are then
    // incomplete, which does not matter because the whole rectangle becomes one band.
    const bool few = (look.visibility.x() <= 0.5f
                      || addLines(x, look.gridWidth, look.lineWidth, look, across))
            && (look.visibility.z() <= 0.5f
                || addLines(x, double(look.gridWidth) * look.horizontalSubScale, look.subLineWidth,
                            look, across))
            && (look.visibility.y() <= 0.5f
                || addLines(y, look.gridHeight, look.lineWidth, look, along))
            && (look.visibility.w() <= 0.5f
                || addLines(y, double(look.gridHeight) * look.verticalSubScale, look.subLineWidth,
                            look, along));
    const std::vector<Interval> columns = merged(std::move(across));
    const std::vector<Interval> rows = merged(std::move(along));
    // Crossings of columns and rows count twice, so this is slightly high. In 200 by 100 pixels,
    // columns 20 wide and rows 10 high in total give 20 * 100 + 10 * 200 = 4000, below the limit
    // of 0.6 * 20000 = 12000.
    const double bandArea = lengthOf(columns) * height + lengthOf(rows) * width;
    if (!inParts || !few || bandArea > MaxBandShare * width * height) {
        parts.bands.push_back(QRectF(0, 0, width, height));
        return parts;
    }
    const std::vector<Interval> columnGaps = gapsOf(columns, width);
    const std::vector<Interval> rowGaps = gapsOf(rows, height);
    for (const Interval &column : columns)
        parts.bands.push_back(QRectF(QPointF(column.from, 0), QPointF(column.to, height)));
    // Rows fill just the gaps between columns. Where two bands overlapped, translucent colours
    // would be blended twice and the crossings would stand out.
    for (const Interval &row : rows) {
        for (const Interval &gap : columnGaps)
            parts.bands.push_back(QRectF(QPointF(gap.from, row.from), QPointF(gap.to, row.to)));
    }
    // A cell is a gap in both directions: three column gaps and two row gaps give six cells.
    for (const Interval &row : rowGaps) {
        for (const Interval &gap : columnGaps)
            parts.cells.push_back(QRectF(QPointF(gap.from, row.from), QPointF(gap.to, row.to)));
    }
    return parts;
}

GridMaterial::GridMaterial(Part part)
    : m_part(part)
{
    // Drawn on its own: the shaders have no variant for merged batches.
    setFlag(RequiresFullMatrix);
}

QSGMaterialType *GridMaterial::type() const
{
    // The scene graph tells material types apart by address, and materials with the same one share
    // a shader. Bands and cells therefore need an entry each, in static storage so that the
    // addresses last.
    static QSGMaterialType types[2];
    return &types[m_part == Part::Bands ? 0 : 1];
}

QSGMaterialShader *GridMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new GridShader(m_part);
}

int GridMaterial::compare(const QSGMaterial *other) const
{
    // Every grid has a look of its own: no two share uniforms.
    const auto *grid = static_cast<const GridMaterial *>(other);
    // The cast holds because the scene graph compares materials of equal type() only. The
    // addresses merely provide a consistent order.
    return grid == this ? 0 : (grid < this ? -1 : 1);
}

void GridMaterial::setLook(const GridLook &look)
{
    m_look = look;
    // On an opaque background every pixel comes out opaque, lines or not.
    setFlag(Blending, look.background.alpha() != 255);
}

AxisGridNode::AxisGridNode()
    : m_bands(new QSGGeometryNode),
      m_cells(new QSGGeometryNode),
      m_bandMaterial(new GridMaterial(GridMaterial::Part::Bands)),
      m_cellMaterial(new GridMaterial(GridMaterial::Part::Cells))
{
    const auto setUp = [](QSGGeometryNode *node, const QSGGeometry::AttributeSet &attributes,
                          GridMaterial *material) {
        auto *geometry = new QSGGeometry(attributes, 0);
        // Has to be set because QSGGeometry defaults to a triangle strip, while write produces
        // separate triangles.
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        node->setMaterial(material);
        // The nodes delete their geometry and material; the material pointers kept in AxisGridNode
        // do not own anything.
        node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    };
    // The grid shader reads a texture coordinate too (unused).
    setUp(m_bands, QSGGeometry::defaultAttributes_TexturedPoint2D(), m_bandMaterial);
    setUp(m_cells, QSGGeometry::defaultAttributes_Point2D(), m_cellMaterial);
    appendChildNode(m_cells);
    appendChildNode(m_bands);
}

void AxisGridNode::update(const GridLook &look, bool inParts)
{
    // The mode is not part of the look, so a switch has to clear m_written or the comparison below
    // could return early.
    if (inParts != m_inParts) {
        m_inParts = inParts;
        m_written = false;
    }
    // Before the first write m_look is just the default look. Without the check of m_written, a
    // first look equal to it would leave the nodes empty.
    if (m_written && look == m_look)
        return;
    // New colours of the same lines keep the parts.
    const auto placedAlike = [](GridLook a, const GridLook &b) {
        // Both looks get the same colours before they are compared, so that everything else
        // decides. The background still counts when its alpha goes to or from 0, as the cells are
        // written only for a visible one: from 0 to 128 needs a rewrite, from 128 to 255 does not.
        const bool sameCells = (a.background.alpha() == 0) == (b.background.alpha() == 0);
        a.subColor = b.subColor;
        a.color = b.color;
        a.background = b.background;
        return sameCells && a == b;
    };
    // Must be worked out before m_look is overwritten.
    const bool placed = m_written && placedAlike(m_look, look);
    m_look = look;
    m_bandMaterial->setLook(look);
    m_cellMaterial->setLook(look);
    m_bands->markDirty(QSGNode::DirtyMaterial);
    m_cells->markDirty(QSGNode::DirtyMaterial);
    if (placed)
        return;
    // m_parts lists the cells even under a transparent background, when the cell node gets no
    // rectangles.
    m_parts = GridParts::of(look, inParts);
    // Cells in a transparent colour draw nothing.
    write(m_bands, m_parts.bands);
    write(m_cells, look.background.alpha() != 0 ? m_parts.cells : std::vector<QRectF>());
    m_written = true;
}

void AxisGridNode::write(QSGGeometryNode *node, const std::vector<QRectF> &rects)
{
    QSGGeometry *geometry = node->geometry();
    // Two triangles without shared vertices for each rectangle, so 10 rectangles take 60 vertices.
    const int vertexCount = int(rects.size()) * 6;
    if (geometry->vertexCount() != vertexCount)
        geometry->allocate(vertexCount);
    // Tells the two nodes apart by their vertex layout: a band vertex has four floats, a cell
    // vertex two.
    const bool textured = geometry->sizeOfVertex() == int(sizeof(QSGGeometry::TexturedPoint2D));
    char *out = static_cast<char *>(geometry->vertexData());
    const int stride = geometry->sizeOfVertex();
    for (const QRectF &rect : rects) {
        const float left = float(rect.left());
        const float right = float(rect.right());
        const float top = float(rect.top());
        const float bottom = float(rect.bottom());
        // The triangles meet along the diagonal from top right to bottom left, and both run in the
        // same winding order.
        for (const auto &[x, y] : { std::pair(left, top), std::pair(right, top),
                                    std::pair(left, bottom), std::pair(right, top),
                                    std::pair(right, bottom), std::pair(left, bottom) }) {
            if (textured)
                reinterpret_cast<QSGGeometry::TexturedPoint2D *>(out)->set(x, y, 0, 0);
            else
                reinterpret_cast<QSGGeometry::Point2D *>(out)->set(x, y);
            out += stride;
        }
    }
    // Needed even when the vertex count stayed the same, since the scene graph does not notice
    // writes to the vertex data by itself.
    node->markDirty(QSGNode::DirtyGeometry);
}
