#ifndef QSURFACEDATAITEM_H
#define QSURFACEDATAITEM_H

#include <plotaraglobal.h>

#include <QtCore/qlist.h>
#include <QtCore/qmetatype.h>
#include <QtGui/qvector3d.h>

// One point of a surface grid: x and z on the floor, y the height.
class QSurfaceDataItem
{
public:
    constexpr QSurfaceDataItem() noexcept = default;
    constexpr explicit QSurfaceDataItem(QVector3D position) noexcept : m_position(position) { }
    constexpr QSurfaceDataItem(float x, float y, float z) noexcept : m_position(x, y, z) { }

    constexpr QVector3D position() const noexcept { return m_position; }
    constexpr void setPosition(QVector3D position) noexcept { m_position = position; }
    constexpr float x() const noexcept { return m_position.x(); }
    constexpr float y() const noexcept { return m_position.y(); }
    constexpr float z() const noexcept { return m_position.z(); }
    constexpr void setX(float value) noexcept { m_position.setX(value); }
    constexpr void setY(float value) noexcept { m_position.setY(value); }
    constexpr void setZ(float value) noexcept { m_position.setZ(value); }

    friend constexpr bool operator==(const QSurfaceDataItem &a, const QSurfaceDataItem &b) noexcept
    {
        return a.m_position == b.m_position;
    }
    friend constexpr bool operator!=(const QSurfaceDataItem &a, const QSurfaceDataItem &b) noexcept
    {
        return !(a == b);
    }

private:
    QVector3D m_position;
};
Q_DECLARE_TYPEINFO(QSurfaceDataItem, Q_PRIMITIVE_TYPE);

// A row of the grid, column index first; an array is a list of rows, all
// as long as the first (the column count), in ascending z, with columns in
// ascending x.
using QSurfaceDataRow = QList<QSurfaceDataItem>;
using QSurfaceDataArray = QList<QSurfaceDataRow>;

Q_DECLARE_METATYPE(QSurfaceDataItem)

#endif // QSURFACEDATAITEM_H
