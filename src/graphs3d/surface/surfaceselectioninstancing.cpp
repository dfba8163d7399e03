/*
 * Collects points and turns them, when asked, into the per-instance table Qt Quick 3D draws from.
 * Each change is stored, sets m_dirty and calls markDirty() to have the table requested again;
 * getInstanceBuffer() then rebuilds it in one pass. While m_dirty is false the stored table is
 * returned as it is.
 */
#include "surfaceselectioninstancing_p.h"

SurfaceSelectionInstancing::SurfaceSelectionInstancing(QQuick3DObject *parent)
    : QQuick3DInstancing(parent)
{ }

SurfaceSelectionInstancing::~SurfaceSelectionInstancing() = default;

void SurfaceSelectionInstancing::addPosition(const QVector3D &position)
{
    m_positions.append(position);
    m_dirty = true;
    markDirty();
}

void SurfaceSelectionInstancing::resetPositions()
{
    // Clearing nothing changes nothing: no new table.
    if (m_positions.isEmpty() && m_instanceCount == 0)
        return;
    m_positions.clear();
    m_dirty = true;
    markDirty();
}

void SurfaceSelectionInstancing::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    m_dirty = true;
    markDirty();
}

void SurfaceSelectionInstancing::setScale(const QVector3D &scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    m_dirty = true;
    markDirty();
}

QByteArray SurfaceSelectionInstancing::getInstanceBuffer(int *instanceCount)
{
    if (m_dirty) {
        // The table gets its full size before the data pointer is taken, as resizing may move the
        // bytes; the loop then writes one entry per position.
        m_table.resize(m_positions.size() * qsizetype(sizeof(InstanceTableEntry)));
        auto *entry = reinterpret_cast<InstanceTableEntry *>(m_table.data());
        for (const QVector3D &position : std::as_const(m_positions))
            *entry++ = calculateTableEntry(position, m_scale, m_eulerRotation, m_color);
        m_instanceCount = int(m_positions.size());
        m_dirty = false;
    }
    if (instanceCount)
        *instanceCount = m_instanceCount;
    return m_table;
}
