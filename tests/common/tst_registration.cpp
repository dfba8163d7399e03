/*
 * Checks the Plotara module through real QML engines created inside the test process. Two
 * data-driven tests build small documents around an import version or a type name and compare the
 * outcome of create() and the error text with the table row. A last test reads the module's qmldir
 * straight from the resource system, without an engine. initTestCase() has to run first, because
 * it ties the module's registration to the executable and removes the import path variable before
 * an engine is created.
 */
#include <QtCore/qfile.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtTest/qtest.h>

#include <memory>

// The QML module as an engine sees it: import versions, the qmldir in the
// resource tree and the creatability of registered types.
extern void qml_register_types_Plotara();

class tst_Registration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void importVersions_data();
    void importVersions();
    void uncreatableTypesAreRefused_data();
    void uncreatableTypesAreRefused();
    void qmldirLiesInTheResourceTree();
};

void tst_Registration::initTestCase()
{
    // Link the library for real: the engine must find the module registered
    // in the process, not through an import path.
    volatile auto registration = &qml_register_types_Plotara;
    // The volatile variable obliges the compiler to store the address, so the linker has to
    // resolve the registration symbol.
    Q_UNUSED(registration);
    // Engines read this variable when they are constructed, so it has to go before the first test
    // creates one.
    qunsetenv("QML_IMPORT_PATH");
}

void tst_Registration::importVersions_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<bool>("resolves");
    QTest::newRow("none") << QByteArray() << true;
    QTest::newRow("1.0") << QByteArray("1.0") << true;
    QTest::newRow("6.0") << QByteArray("6.0") << true;
    QTest::newRow("6.4") << QByteArray("6.4") << true;
    QTest::newRow("6.8") << QByteArray("6.8") << true;
    QTest::newRow("6.9") << QByteArray("6.9") << false;
    QTest::newRow("7.0") << QByteArray("7.0") << false;
}

void tst_Registration::importVersions()
{
    QFETCH(QByteArray, version);
    QFETCH(bool, resolves);

    QQmlEngine engine;
    QQmlComponent component(&engine);
    // For "6.4" the second line reads "import Plotara 6.4"; the empty row leaves an import without
    // a version. QtObject comes from QtQml, so the document needs no Plotara type to succeed.
    component.setData("import QtQml\nimport Plotara " + version + "\nQtObject {}\n",
                      QUrl(QStringLiteral("inline.qml")));
    // create() returns null when the document has errors. The object is declared last and is
    // therefore destroyed before its component and engine.
    std::unique_ptr<QObject> object(component.create());
    QCOMPARE(bool(object), resolves);
    if (!resolves) {
        QVERIFY2(component.errorString().contains(
                         QStringLiteral("module \"Plotara\" version %1 is not installed")
                                 .arg(QString::fromLatin1(version))),
                 qPrintable(component.errorString()));
    }
}

void tst_Registration::uncreatableTypesAreRefused_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QString>("reason");
    QTest::newRow("XYSeries") << QByteArray("XYSeries")
                              << QStringLiteral("XYSeries is an abstract base class.");
    // A type registered without a reason gets the engine's own.
    const QString noReason = QStringLiteral("Type cannot be created in QML.");
    // These rows expect the engine's general message, so giving one of these types its own reason
    // means moving it to a row like XYSeries.
    for (const char *type : { "AbstractItemModel", "AbstractAxis", "Abstract3DAxis",
                              "Abstract3DSeries", "AbstractDataProxy", "Scene3D",
                              "GraphsItem3D" }) {
        QTest::newRow(type) << QByteArray(type) << noReason;
    }
}

void tst_Registration::uncreatableTypesAreRefused()
{
    QFETCH(QByteArray, type);
    QFETCH(QString, reason);

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import Plotara\n" + type + " {}\n", QUrl(QStringLiteral("inline.qml")));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY(!object);
    QVERIFY(component.isError());
    QVERIFY2(component.errorString().contains(reason), qPrintable(component.errorString()));

    // The type itself is known: as a property type it resolves.
    QQmlComponent holder(&engine);
    // A null object alone would also result from a misspelled type name. Declaring a property of
    // the type needs the name to resolve but creates no instance, which tells the two cases apart.
    holder.setData("import QtQml\nimport Plotara\nQtObject { property " + type + " value }\n",
                   QUrl(QStringLiteral("inline.qml")));
    std::unique_ptr<QObject> holderObject(holder.create());
    QVERIFY2(holderObject, qPrintable(holder.errorString()));
}

void tst_Registration::qmldirLiesInTheResourceTree()
{
    QFile qmldir(QStringLiteral(":/plotara.org/imports/Plotara/qmldir"));
    QVERIFY(qmldir.open(QIODevice::ReadOnly));
    // The comparison is byte for byte, carriage returns included. The file is opened without the
    // Text flag, so no line ending is translated on reading.
    const QByteArray expected = "module Plotara\r\n"
                                "linktarget PlotaraPlugin\r\n"
                                "optional plugin PlotaraPlugin\r\n"
                                "classname PlotaraPlugin\r\n"
                                "typeinfo Graphs.qmltypes\r\n"
                                "depends QtQuick\r\n"
                                "depends QtQuickPrivate\r\n"
                                "depends QtQuick3D\r\n"
                                "prefer :/plotara.org/imports/Plotara/\r\n";
    QCOMPARE(qmldir.readAll(), expected);
}

QTEST_MAIN(tst_Registration)
#include "tst_registration.moc"
