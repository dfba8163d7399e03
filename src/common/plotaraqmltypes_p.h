#ifndef PLOTARAQMLTYPES_P_H
#define PLOTARAQMLTYPES_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

// QML registrations of types the library does not define itself: the list
// types that properties carry, so QML can read and iterate them, and Qt
// classes that property types refer to. Types of a later subsystem add their
// list registrations beside their own classes.

#include <QtCore/qabstractitemmodel.h>
#include <QtCore/qlist.h>
#include <QtCore/qpoint.h>
#include <QtGui/qbrush.h>
#include <QtGui/qcolor.h>
#include <QtQml/qqml.h>

struct QColorListForeign
{
    Q_GADGET
    QML_ANONYMOUS
    QML_FOREIGN(QList<QColor>)
    QML_SEQUENTIAL_CONTAINER(QColor)
};

struct QLinearGradientListForeign
{
    Q_GADGET
    QML_ANONYMOUS
    QML_FOREIGN(QList<QLinearGradient>)
    QML_SEQUENTIAL_CONTAINER(QLinearGradient)
};

struct QPointFListForeign
{
    Q_GADGET
    QML_ANONYMOUS
    QML_FOREIGN(QList<QPointF>)
    QML_SEQUENTIAL_CONTAINER(QPointF)
};

struct QUIntListForeign
{
    Q_GADGET
    QML_ANONYMOUS
    QML_FOREIGN(QList<unsigned int>)
    QML_SEQUENTIAL_CONTAINER(unsigned int)
};

struct QPersistentModelIndexListForeign
{
    Q_GADGET
    QML_ANONYMOUS
    QML_FOREIGN(QList<QPersistentModelIndex>)
    QML_SEQUENTIAL_CONTAINER(QPersistentModelIndex)
};

struct QAbstractItemModelForeign
{
    Q_GADGET
    QML_NAMED_ELEMENT(AbstractItemModel)
    QML_FOREIGN(QAbstractItemModel)
    QML_UNCREATABLE("")
};

#endif // PLOTARAQMLTYPES_P_H
