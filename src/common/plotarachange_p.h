#ifndef PLOTARACHANGE_P_H
#define PLOTARACHANGE_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <QtCore/qflags.h>
#include <QtCore/qglobal.h>

#include <type_traits>

namespace Plotara {

// How a setter decides that a new value equals the stored one. Fuzzy uses
// Qt's relative comparison for floating-point values.
enum class Compare { Exact, Fuzzy };

template <typename T>
inline bool valuesEqual(const T &a, const T &b, Compare compare = Compare::Exact)
{
    if constexpr (std::is_floating_point_v<T>) {
        if (compare == Compare::Fuzzy)
            return qFuzzyCompare(a, b);
    } else {
        Q_UNUSED(compare);
    }
    return a == b;
}

// The first half of every setter: store value in field unless it equals the
// stored one. Returns whether the field changed, so the caller emits.
template <typename T, typename U>
inline bool assignIfChanged(T &field, U &&value, Compare compare = Compare::Exact)
{
    if (valuesEqual<T>(field, value, compare))
        return false;
    field = std::forward<U>(value);
    return true;
}

// The same, also raising bit in a set of change flags when the field changed.
template <typename T, typename U, typename Enum>
inline bool assignIfChanged(T &field, U &&value, QFlags<Enum> &dirty, Enum bit,
                            Compare compare = Compare::Exact)
{
    if (!assignIfChanged(field, std::forward<U>(value), compare))
        return false;
    dirty |= bit;
    return true;
}

// The consuming half: whether bit is raised in a set of change flags, lowering
// it.
template <typename Enum>
inline bool takeFlag(QFlags<Enum> &flags, Enum bit)
{
    const bool raised = flags.testFlag(bit);
    flags.setFlag(bit, false);
    return raised;
}

} // namespace Plotara

#endif // PLOTARACHANGE_P_H
