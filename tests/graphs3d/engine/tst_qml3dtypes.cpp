/*
 * Compiles small QML documents from strings against the Plotara module and checks which 3D types
 * can be created, from which import version on, and how their enums are reached. The table-driven
 * tests take their rows from the matching _data slots. Each test run builds an engine of its own,
 * creates the root object synchronously and inspects either that object or the component's error
 * string.
 */
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtTest/qtest.h>

#include <memory>

extern void qml_register_types_Plotara();

// The 3D foundation types as QML sees them.
class tst_Qml3DTypes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void creatableTypes_data();
    void creatableTypes();
    void uncreatableTypes_data();
    void uncreatableTypes();
    void enumsAreScopedOnly_data();
    void enumsAreScopedOnly();
    void axisDeclaredInQml();
};

void tst_Qml3DTypes::initTestCase()
{
    // The function is not called here. Storing its address in a volatile variable makes a
    // reference the optimizer has to keep, so a linker that takes the module from a static library
    // also keeps the object file that registers the types.
    volatile auto registration = &qml_register_types_Plotara;
    Q_UNUSED(registration);
}

void tst_Qml3DTypes::creatableTypes_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<bool>("resolves");
    for (const char *type :
         { "Value3DAxis", "Category3DAxis", "Value3DAxisFormatter", "LogValue3DAxisFormatter" }) {
        // The empty version leaves an import without a number, which takes the latest version the
        // module offers.
        QTest::addRow("%s", type) << QByteArray() << QByteArray(type) << true;
        QTest::addRow("%s in 6.6", type) << QByteArray("6.6") << QByteArray(type) << true;
        // This row expects no object at all; it passes whether the import or the type name is what
        // fails to resolve.
        QTest::addRow("%s before 6.6", type) << QByteArray("6.5") << QByteArray(type) << false;
    }
}

void tst_Qml3DTypes::creatableTypes()
{
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, type);
    QFETCH(bool, resolves);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import Plotara " + version + "\n" + type + " {}\n", QUrl("inline.qml"));
    // create() returns null when the document has errors, and otherwise hands over an object that
    // the caller has to delete.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(bool(object) == resolves, qPrintable(component.errorString()));
}

void tst_Qml3DTypes::uncreatableTypes_data()
{
    QTest::addColumn<QByteArray>("type");
    for (const char *type :
         { "Abstract3DAxis", "Abstract3DSeries", "AbstractDataProxy", "Scene3D", "GraphsItem3D" }) {
        QTest::newRow(type) << QByteArray(type);
    }
}

void tst_Qml3DTypes::uncreatableTypes()
{
    QFETCH(QByteArray, type);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import Plotara\n" + type + " {}\n", QUrl("inline.qml"));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY(!object);
    // The text is checked as well as the null object, because a misspelled or unregistered type
    // would also give null, but with a different error.
    QVERIFY2(component.errorString().contains(QStringLiteral("Type cannot be created in QML.")),
             qPrintable(component.errorString()));
}

void tst_Qml3DTypes::enumsAreScopedOnly_data()
{
    QTest::addColumn<QByteArray>("expression");
    QTest::addColumn<int>("value");
    // The numbers are the enumerators' values as QML sees them, so renumbering an enum in C++
    // fails here.
    QTest::newRow("camera preset") << QByteArray("Graphs3D.CameraPreset.DirectlyBelow") << 24;
    QTest::newRow("selection flag") << QByteArray("Graphs3D.SelectionFlag.MultiSeries") << 16;
    QTest::newRow("shadow quality") << QByteArray("Graphs3D.ShadowQuality.SoftHigh") << 6;
    QTest::newRow("axis orientation") << QByteArray("Abstract3DAxis.AxisOrientation.Z") << 3;
    QTest::newRow("series mesh") << QByteArray("Abstract3DSeries.Mesh.Point") << 11;
    QTest::newRow("proxy type") << QByteArray("AbstractDataProxy.DataType.Surface") << 3;
    // -1 stands for undefined. None of the scoped rows expects -1, so the two outcomes cannot be
    // confused.
    QTest::newRow("unscoped preset") << QByteArray("Graphs3D.DirectlyBelow") << -1;
    QTest::newRow("unscoped orientation") << QByteArray("Abstract3DAxis.Z") << -1;
}

void tst_Qml3DTypes::enumsAreScopedOnly()
{
    QFETCH(QByteArray, expression);
    QFETCH(int, value);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // A name that a type does not have evaluates to undefined in QML and raises no error. The
    // conditional turns that into -1, so the object is created in both cases and v always holds a
    // number.
    component.setData("import QtQml\nimport Plotara\nQtObject { property var v: " + expression
                              + " === undefined ? -1 : " + expression + " }\n",
                      QUrl("inline.qml"));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("v").toInt(), value);
}

void tst_Qml3DTypes::axisDeclaredInQml()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import Plotara\n"
                      "Value3DAxis {\n"
                      "    segmentCount: 2\n"
                      "    labelFormat: \"%d m\"\n"
                      "    formatter: LogValue3DAxisFormatter { base: 2 }\n"
                      "    min: 1; max: 4\n"
                      "}\n",
                      QUrl("inline.qml"));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    // With base 2 the range 1 to 4 spans two powers, one for each segment, so the grid falls on 1,
    // 2 and 4. The labels are read right after creation, with no event loop run in between.
    QCOMPARE(object->property("labels").toStringList(), (QStringList{ "1 m", "2 m", "4 m" }));
}

QTEST_MAIN(tst_Qml3DTypes)
#include "tst_qml3dtypes.moc"
