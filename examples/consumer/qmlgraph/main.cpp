// A Qt Quick program that shows a Plotara graph declared in QML. It links
// only Qt: `import Plotara` makes the QML engine find the module in its
// import path (QML_IMPORT_PATH, or Qt's own QML folder for a system install)
// and load the module's plug-in.

#include "../common/graphcheck.h"

#include <QtGui/qguiapplication.h>
#include <QtQml/qqmlapplicationengine.h>
#include <QtQuick/qquickwindow.h>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const GraphCheck::Options options = GraphCheck::parseOptions(app);

    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/QmlGraph/Main.qml")));
    auto *window = engine.rootObjects().isEmpty()
            ? nullptr
            : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    // The document names the colour its line is drawn in.
    const QColor lineColor = window->property("lineColor").value<QColor>();
    return GraphCheck::exec(app, window, lineColor, 1000, options);
}
