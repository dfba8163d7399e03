#ifndef OBJECTCENSUS_H
#define OBJECTCENSUS_H

#include <QtCore/private/qhooks_p.h>
#include <QtCore/qlist.h>
#include <QtCore/qobject.h>
#include <QtCore/qset.h>

// Counts the QObjects created while it exists that are still alive, through
// Qt's object hooks: a test finds objects that an operation leaked. One
// census at a time.
class ObjectCensus
{
public:
    ObjectCensus()
    {
        Q_ASSERT(!qtHookData[QHooks::AddQObject]);
        qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&added);
        qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&removed);
    }
    ~ObjectCensus()
    {
        qtHookData[QHooks::AddQObject] = 0;
        qtHookData[QHooks::RemoveQObject] = 0;
        alive().clear();
    }

    // The living objects of a class created under the census.
    template <typename T>
    QList<T *> living() const
    {
        QList<T *> found;
        for (QObject *object : std::as_const(alive())) {
            if (T *typed = qobject_cast<T *>(object))
                found.append(typed);
        }
        return found;
    }

private:
    static QSet<QObject *> &alive()
    {
        static QSet<QObject *> objects;
        return objects;
    }
    static void added(QObject *object) { alive().insert(object); }
    static void removed(QObject *object) { alive().remove(object); }
};

#endif // OBJECTCENSUS_H
