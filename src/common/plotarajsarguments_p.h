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

} // namespace Plotara

#endif // PLOTARAJSARGUMENTS_P_H
