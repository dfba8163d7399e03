#ifndef QABSTRACT3DGRAPHWIDGET_P_H
#define QABSTRACT3DGRAPHWIDGET_P_H

#include <plotarawidgetsglobal.h>

#include <QtCore/qobject.h>
#include <QtCore/qpointer.h>

class QQuickGraphsItem;

class QAbstract3DGraphWidgetPrivate
{
public:
    // The hosted graph, owned by the widget. A guard, since the QQuickWidget
    // base deletes its root object when it is given other content.
    QPointer<QQuickGraphsItem> graph;
    // The graph's currentFpsChanged passed on while measureFps is on.
    QMetaObject::Connection fpsConnection;
};

#endif // QABSTRACT3DGRAPHWIDGET_P_H
