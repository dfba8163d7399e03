#ifndef PLOTARAJSARGUMENTS_P_H
#define PLOTARAJSARGUMENTS_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <QtCore/qlist.h>
#include <QtCore/qobject.h>
#include <QtQml/qjsvalue.h>

#include <optional>

// What the invokable methods that take an object or a list of objects (or an
// object or an index) from JavaScript read from their argument. QML of
// Qt 6.4 ranks an object argument no better for a parameter of the object's
// class than for a list or an index parameter and then calls the overload
// declared last; such methods take a QJSValue in a last overload of their
// own and dispatch to the typed one here.
namespace Plotara {

// The object of class T that value holds; null for null, undefined or
// another kind of object.
template <typename T>
T *objectArgument(const QJSValue &value)
{
    return qobject_cast<T *>(value.toQObject());
}

// Whether the value is a list of objects rather than one object: a
// JavaScript array, or a QML list property.
inline bool isListArgument(const QJSValue &value)
{
    return value.isArray()
            || (value.isObject() && !value.isQObject()
                && value.hasProperty(QStringLiteral("length")));
}

// The objects of a list argument in order; entries of another class are null
// so that the receiving operation refuses the list as it refuses nulls.
template <typename T>
QList<T *> listArgument(const QJSValue &value)
{
    const qsizetype length = value.property(QStringLiteral("length")).toInt();
    QList<T *> objects;
    objects.reserve(length);
    for (qsizetype i = 0; i < length; ++i)
        objects.append(objectArgument<T>(value.property(quint32(i))));
    return objects;
}

// An index argument: a whole number.
inline std::optional<qsizetype> indexArgument(const QJSValue &value)
{
    if (!value.isNumber())
        return std::nullopt;
    return qsizetype(value.toNumber());
}

// The form of a method that takes one object or a list of them, as the
// argument from JavaScript is.
template <typename T, typename Target>
bool callWithObjectOrList(Target *target, const QJSValue &value, bool (Target::*one)(T *),
                          bool (Target::*list)(const QList<T *> &))
{
    if (isListArgument(value))
        return (target->*list)(listArgument<T>(value));
    return (target->*one)(objectArgument<T>(value));
}

// The form of a method that takes an index or an object.
template <typename T, typename Target>
bool callWithIndexOrObject(Target *target, const QJSValue &value, bool (Target::*byIndex)(qsizetype),
                           bool (Target::*byObject)(T *))
{
    if (const std::optional<qsizetype> index = indexArgument(value))
        return (target->*byIndex)(*index);
    return (target->*byObject)(objectArgument<T>(value));
}

} // namespace Plotara

#endif // PLOTARAJSARGUMENTS_P_H
