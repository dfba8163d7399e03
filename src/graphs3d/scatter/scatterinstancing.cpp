/*
 * Turns the positions, scales and rotations of a scatter series' items into the packed instance
 * table that Quick 3D draws from. Setters store their input and mark the table dirty; the rows are
 * written when getInstanceBuffer() is next called, and a call with nothing dirty returns the
 * stored buffer. Code that edits the holders or custom values through their references must call
 * markDataDirty() itself, or the old table stays in use.
 */
#include "scatterinstancing_p.h"

namespace {

// The scale a holder hidden from the table is drawn at.
constexpr float HiddenScale = 0.001f;

// One row of the table as Quick 3D reads it: the three rows of the
// instance's transform, its colour and its custom data.
struct TableEntry
{
    float row0[4];
    float row1[4];
    float row2[4];
    float color[4];
    float data[4];
};
// The buffer is filled through a cast to TableEntry, so a row of another size would shift the rows
// after it; a mismatch stops the build.
static_assert(sizeof(TableEntry) == sizeof(QQuick3DInstancing::InstanceTableEntry));

// The transform of rotation then scale, moved to position, written as the
// three rows Quick 3D expects.
inline void writeEntry(TableEntry &entry, const QVector3D &position, const QVector3D &scale,
                       const QQuaternion &rotation, float custom)
{
    // The products expand a unit quaternion into a rotation matrix; its columns are multiplied by
    // sx, sy and sz, so scale applies before rotation. With no rotation (w = 1, the rest 0) the
    // diagonal is just sx, sy, sz.
    const float x = rotation.x(), y = rotation.y(), z = rotation.z(), w = rotation.scalar();
    const float xx = x * x, yy = y * y, zz = z * z;
    const float xy = x * y, xz = x * z, yz = y * z;
    const float wx = w * x, wy = w * y, wz = w * z;
    const float sx = scale.x(), sy = scale.y(), sz = scale.z();
    entry.row0[0] = (1.0f - 2.0f * (yy + zz)) * sx;
    entry.row0[1] = 2.0f * (xy - wz) * sy;
    entry.row0[2] = 2.0f * (xz + wy) * sz;
    entry.row0[3] = position.x();
    entry.row1[0] = 2.0f * (xy + wz) * sx;
    entry.row1[1] = (1.0f - 2.0f * (xx + zz)) * sy;
    entry.row1[2] = 2.0f * (yz - wx) * sz;
    entry.row1[3] = position.y();
    entry.row2[0] = 2.0f * (xz - wy) * sx;
    entry.row2[1] = 2.0f * (yz + wx) * sy;
    entry.row2[2] = (1.0f - 2.0f * (xx + yy)) * sz;
    entry.row2[3] = position.z();
    entry.color[0] = entry.color[1] = entry.color[2] = entry.color[3] = 1.0f;
    entry.data[0] = custom;
    entry.data[1] = entry.data[2] = entry.data[3] = 0.0f;
}

} // namespace

ScatterInstancing::ScatterInstancing(QQuick3DObject *parent)
    : QQuick3DInstancing(parent)
{ }

ScatterInstancing::~ScatterInstancing() = default;

void ScatterInstancing::setDataArray(const QList<DataItemHolder> &holders)
{
    m_holders = holders;
    markDataDirty();
}

void ScatterInstancing::setCustomData(const QList<float> &values)
{
    m_customData = values;
    markDataDirty();
}

void ScatterInstancing::setTransparency(bool transparency)
{
    // Blended instances have to be drawn back to front, which needs depth sorting.
    setDepthSortingEnabled(transparency);
}

void ScatterInstancing::setRangeGradient(bool enable)
{
    if (m_rangeGradient == enable)
        return;
    m_rangeGradient = enable;
    markDataDirty();
}

void ScatterInstancing::hideDataItem(qsizetype index)
{
    if (index >= 0 && index < m_holders.size())
        m_holders[index].hide = true;
}

void ScatterInstancing::resetVisibilty()
{
    for (DataItemHolder &holder : m_holders)
        holder.hide = false;
    markDataDirty();
}

void ScatterInstancing::markDataDirty()
{
    // Two marks are needed: m_dirty makes getInstanceBuffer() repack, markDirty() makes Quick 3D
    // ask for the table.
    m_dirty = true;
    markDirty();
}

QByteArray ScatterInstancing::getInstanceBuffer(int *instanceCount)
{
    if (m_dirty) {
        const qsizetype count = m_holders.size();
        m_instanceBuffer.resize(count * qsizetype(sizeof(TableEntry)));
        auto *entries = reinterpret_cast<TableEntry *>(m_instanceBuffer.data());
        // Custom values count only when there is one per holder; otherwise 0 is written for the
        // whole table, so at(i) stays in range.
        const bool custom = m_rangeGradient && m_customData.size() == count;
        const QVector3D hidden(HiddenScale, HiddenScale, HiddenScale);
        const DataItemHolder *holder = m_holders.constData();
        for (qsizetype i = 0; i < count; ++i, ++holder) {
            writeEntry(entries[i], holder->position, holder->hide ? hidden : holder->scale,
                       holder->rotation, custom ? m_customData.at(i) : 0.0f);
        }
        m_instanceCount = int(count);
        m_dirty = false;
    }
    if (instanceCount)
        *instanceCount = m_instanceCount;
    return m_instanceBuffer;
}
