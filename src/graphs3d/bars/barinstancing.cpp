#include "barinstancing_p.h"

#include <array>
#include <cmath>

namespace {

// The instance colour reaches the shader as it is, while Quick 3D hands
// material colours over in linear light: the table holds linear colours,
// so that a colour looks the same as an instance and as a uniform.
float linear(float c)
{
    static const std::array<float, 256> table = [] {
        std::array<float, 256> values{};
        for (int i = 0; i < 256; ++i) {
            const float v = float(i) / 255.0f;
            values[i] = v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        }
        return values;
    }();
    return table[size_t(qBound(0, qRound(c * 255.0f), 255))];
}

QColor linearColor(const QColor &color)
{
    return QColor::fromRgbF(linear(float(color.redF())), linear(float(color.greenF())),
                            linear(float(color.blueF())), float(color.alphaF()));
}

using Entry = QQuick3DInstancing::InstanceTableEntry;

// The table entry of a holder. Bars stand upright or, below the floor,
// turned over about X: both are scales of the axes, written straight into
// the rows of the transform; any other turn takes Quick 3D's own path.
struct EntryWriter : QQuick3DInstancing
{
    static Entry write(const QVector3D &position, const QVector3D &scale,
                       const QVector3D &euler, const QColor &color)
    {
        float flip = 0.0f;
        if (euler.isNull())
            flip = 1.0f;
        else if ((euler.x() == -180.0f || euler.x() == 180.0f) && euler.y() == 0.0f
                 && euler.z() == 0.0f)
            flip = -1.0f;
        if (flip == 0.0f)
            return calculateTableEntry(position, scale, euler, linearColor(color));
        Entry entry;
        entry.row0 = QVector4D(scale.x(), 0.0f, 0.0f, position.x());
        entry.row1 = QVector4D(0.0f, flip * scale.y(), 0.0f, position.y());
        entry.row2 = QVector4D(0.0f, 0.0f, flip * scale.z(), position.z());
        entry.color = QVector4D(linear(float(color.redF())), linear(float(color.greenF())),
                                linear(float(color.blueF())), float(color.alphaF()));
        entry.instanceData = QVector4D();
        return entry;
    }
};

Entry entryFor(const BarItemHolder &holder)
{
    if (holder.selectedBar) {
        return EntryWriter::write(holder.position, QVector3D(0.001f, 0.001f, 0.001f),
                                  holder.eulerRotation, Qt::white);
    }
    return EntryWriter::write(holder.position, holder.scale, holder.eulerRotation, holder.color);
}

} // namespace

BarInstancing::BarInstancing(QQuick3DObject *parent)
    : QQuick3DInstancing(parent)
{ }

BarInstancing::~BarInstancing() = default;

void BarInstancing::setDataArray(QList<BarItemHolder> holders)
{
    m_holders = std::move(holders);
    markDataDirty();
}

void BarInstancing::clearDataArray()
{
    m_holders.clear();
    m_buffer.clear();
    markDataDirty();
}

void BarInstancing::markDataDirty()
{
    // Translucent bars are drawn back to front.
    bool sorted = m_transparency;
    for (qsizetype i = 0; !sorted && i < m_holders.size(); ++i)
        sorted = m_holders.at(i).color.alpha() < 255;
    setDepthSortingEnabled(sorted);
    m_dirty = true;
    markDirty();
}

void BarInstancing::setTransparency(bool transparency)
{
    if (m_transparency == transparency)
        return;
    m_transparency = transparency;
    markDataDirty();
}

QByteArray BarInstancing::entryOf(const BarItemHolder &holder)
{
    const Entry entry = entryFor(holder);
    return QByteArray(reinterpret_cast<const char *>(&entry), sizeof(Entry));
}

QByteArray BarInstancing::getInstanceBuffer(int *instanceCount)
{
    if (m_dirty) {
        const qsizetype count = m_holders.size();
        m_buffer.resize(count * qsizetype(sizeof(Entry)));
        auto *entries = reinterpret_cast<Entry *>(m_buffer.data());
        for (qsizetype i = 0; i < count; ++i)
            entries[i] = entryFor(m_holders.at(i));
        m_instanceCount = int(count);
        m_dirty = false;
    }
    if (instanceCount)
        *instanceCount = m_instanceCount;
    return m_buffer;
}
