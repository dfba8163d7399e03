/*
 * Pairs a position with a rotation as a small value type, which QScatterDataArray keeps in one
 * list. The setters only store and notify nobody, so a change to an item of a series has to go
 * through the proxy, such as by setItem(), to be announced.
 */
#ifndef QSCATTERDATAITEM_H
#define QSCATTERDATAITEM_H

#include <plotaraglobal.h>

#include <QtCore/qlist.h>
#include <QtCore/qmetatype.h>
#include <QtGui/qquaternion.h>
#include <QtGui/qvector3d.h>

// One scatter item: its position in axis values and its own rotation.
class QScatterDataItem
{
public:
    // Gives position (0, 0, 0) and the identity rotation, the defaults of the two Qt types.
    QScatterDataItem() noexcept = default;
    explicit QScatterDataItem(QVector3D position) noexcept : m_position(position) { }
    QScatterDataItem(float x, float y, float z) noexcept : m_position(x, y, z) { }
    QScatterDataItem(QVector3D position, QQuaternion rotation) noexcept
        : m_position(position), m_rotation(rotation)
    { }

    QVector3D position() const noexcept { return m_position; }
    void setPosition(QVector3D position) noexcept { m_position = position; }
    QQuaternion rotation() const noexcept { return m_rotation; }
    void setRotation(QQuaternion rotation) noexcept { m_rotation = rotation; }
    float x() const noexcept { return m_position.x(); }
    float y() const noexcept { return m_position.y(); }
    float z() const noexcept { return m_position.z(); }
    void setX(float value) noexcept { m_position.setX(value); }
    void setY(float value) noexcept { m_position.setY(value); }
    void setZ(float value) noexcept { m_position.setZ(value); }

    // Compares the floats exactly, so a quaternion and its negation differ here although they turn
    // an item the same way.
    friend bool operator==(const QScatterDataItem &a, const QScatterDataItem &b) noexcept
    {
        return a.m_position == b.m_position && a.m_rotation == b.m_rotation;
    }
    friend bool operator!=(const QScatterDataItem &a, const QScatterDataItem &b) noexcept
    {
        return !(a == b);
    }

private:
    QVector3D m_position;
    QQuaternion m_rotation;
};
// Lets QList copy and move items as raw memory. A member that owns something, such as a QString,
// would make this declaration wrong.
Q_DECLARE_TYPEINFO(QScatterDataItem, Q_PRIMITIVE_TYPE);

using QScatterDataArray = QList<QScatterDataItem>;

Q_DECLARE_METATYPE(QScatterDataItem)

#endif // QSCATTERDATAITEM_H
