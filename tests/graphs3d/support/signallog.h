/*
 * Connects by method index to the signals of the targets, inherited ones included, and receives
 * them in a hand-written qt_metacall rather than a moc-generated slot. An emission is described
 * through the sender's meta-object and appended to entries before the emit returns, which keeps
 * the order across objects.
 */
#ifndef SIGNALLOG_H
#define SIGNALLOG_H

#include <QtCore/qmetaobject.h>
#include <QtCore/qobject.h>
#include <QtCore/qstringlist.h>
#include <QtCore/qvariant.h>

#include <initializer_list>

// Records the signals of several objects in one list, in emission order,
// each as name(arguments) with its arguments written as text (pointers and
// other types QVariant cannot write leave their place empty):
// "rowsAdded(3,1)", "rowLabelsChanged()".
class SignalLog : public QObject
{
public:
    SignalLog(std::initializer_list<QObject *> targets)
    {
        // Without Q_OBJECT, the first index past QObject's own methods is free for the one slot
        // handled in qt_metacall.
        const int slot = QObject::staticMetaObject.methodCount();
        for (QObject *target : targets) {
            const QMetaObject *meta = target->metaObject();
            for (int i = 0; i < meta->methodCount(); ++i) {
                const QMetaMethod method = meta->method(i);
                if (method.methodType() == QMetaMethod::Signal && method.name() != "destroyed"
                    && method.name() != "objectNameChanged") {
                    // Direct, so sender() and the argument pointers are still valid when the entry
                    // is written.
                    QMetaObject::connect(target, i, this, slot, Qt::DirectConnection);
                }
            }
        }
    }

    QStringList entries;
    void clear() { entries.clear(); }

    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override
    {
        // QObject subtracts its own method count, so the index connected in the constructor
        // becomes 0.
        id = QObject::qt_metacall(call, id, arguments);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        if (id == 0) {
            const QMetaMethod method = sender()->metaObject()->method(senderSignalIndex());
            QStringList values;
            for (int i = 0; i < method.parameterCount(); ++i) {
                const QMetaType type = method.parameterMetaType(i);
                // arguments[0] is the return value's place: for rowsAdded(3,1), arguments[1]
                // points to 3 and arguments[2] to 1.
                values.append(type.flags().testFlag(QMetaType::PointerToQObject)
                                      || type.flags().testFlag(QMetaType::IsPointer)
                                      ? QString()
                                      : QVariant(type, arguments[i + 1]).toString());
            }
            entries.append(QString::fromLatin1(method.name()) + QLatin1Char('(')
                           + values.join(QLatin1Char(',')) + QLatin1Char(')'));
        }
        return -1;
    }
};

#endif // SIGNALLOG_H
