#include <QtCore/qfile.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtTest/qtest.h>

#include <memory>

// A QML program that does not link the library: the engine finds the module
// through its import path and loads the plug-in, which brings the library in.
// This executable deliberately links Qt only.
class tst_PluginImport : public QObject
{
    Q_OBJECT

private slots:
    void importThroughThePlugin();

private:
    static bool libraryLoaded();
};

bool tst_PluginImport::libraryLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("libPlotara.so");
}

void tst_PluginImport::importThroughThePlugin()
{
    QVERIFY(!libraryLoaded());

    QQmlEngine engine;
    engine.addImportPath(QString::fromLocal8Bit(PLOTARA_QML_IMPORT_PATH));
    QQmlComponent component(&engine);
    component.setData("import Plotara 6.8\n"
                      "GraphsTheme { theme: GraphsTheme.Theme.MixSeries }\n",
                      QUrl(QStringLiteral("inline.qml")));
    std::unique_ptr<QObject> theme(component.create());
    QVERIFY2(theme, qPrintable(component.errorString()));
    QCOMPARE(theme->metaObject()->className(), "QGraphsTheme");
    QCOMPARE(theme->property("seriesColors").value<QList<QColor>>().first(), QColor(0xFFA615));
    QVERIFY(libraryLoaded());
}

QTEST_MAIN(tst_PluginImport)
#include "tst_pluginimport.moc"
