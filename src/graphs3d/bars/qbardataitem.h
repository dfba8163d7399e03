#ifndef QBARDATAITEM_H
#define QBARDATAITEM_H

#include <plotaraglobal.h>

#include <QtCore/qlist.h>
#include <QtCore/qmetatype.h>

// One bar: its value on the value axis and its rotation about the vertical
// axis, in degrees.
class QBarDataItem
{
public:
    constexpr QBarDataItem() noexcept = default;
    constexpr explicit QBarDataItem(float value) noexcept : m_value(value) { }
    constexpr QBarDataItem(float value, float angle) noexcept : m_value(value), m_angle(angle) { }

    constexpr float value() const noexcept { return m_value; }
    constexpr void setValue(float value) noexcept { m_value = value; }
    constexpr float rotation() const noexcept { return m_angle; }
    constexpr void setRotation(float angle) noexcept { m_angle = angle; }

    friend constexpr bool operator==(const QBarDataItem &a, const QBarDataItem &b) noexcept
    {
        return a.m_value == b.m_value && a.m_angle == b.m_angle;
    }
    friend constexpr bool operator!=(const QBarDataItem &a, const QBarDataItem &b) noexcept
    {
        return !(a == b);
    }

private:
    float m_value = 0.0f;
    float m_angle = 0.0f;
};
Q_DECLARE_TYPEINFO(QBarDataItem, Q_PRIMITIVE_TYPE);

// A row of bars, column index first; an array is a list of rows. Rows may
// differ in length.
using QBarDataRow = QList<QBarDataItem>;
using QBarDataArray = QList<QBarDataRow>;

Q_DECLARE_METATYPE(QBarDataItem)

#endif // QBARDATAITEM_H
