#ifndef GRAPHSVIEWWINDOW_H
#define GRAPHSVIEWWINDOW_H

// The window of the 2D benchmark programs: a 1280x720 QQuickView whose root
// item is a GraphsView.

#include <qgraphsview.h>

#include <QtCore/qbytearray.h>
#include <QtCore/qurl.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickview.h>

namespace PlotaraBenchmark {

// Loads a GraphsView with the given QML inside it (axes, properties) as the
// root item of the window, sized to the window; exits when the QML does not
// load. The window is not shown yet.
inline QGraphsView *loadGraphsView(QQuickView &window, const QByteArray &body)
{
    window.setResizeMode(QQuickView::SizeRootObjectToView);
    window.resize(1280, 720);
    QQmlComponent component(window.engine());
    component.setData("import QtQuick\nimport Plotara\nGraphsView {\n" + body + "\n}\n",
                      QUrl(QStringLiteral("bench.qml")));
    QObject *root = component.create();
    if (!root)
        qFatal("%s", qPrintable(component.errorString()));
    window.setContent(component.url(), &component, root);
    return qobject_cast<QGraphsView *>(root);
}

} // namespace PlotaraBenchmark

#endif // GRAPHSVIEWWINDOW_H
