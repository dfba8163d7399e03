/*
 * Tests the scatter series and its data proxy without drawing anything. Most of the work follows
 * one path: a table row carries an edit as a function, the test body fills a fresh series,
 * attaches a SignalLog after the filling, runs the edit, then compares the x values and the log.
 * Because items() derives each position from its index, x alone tells which items are left and in
 * what order. The range test calls the proxy's private limitValues() with axes of its own, and the
 * label test puts its series in a TestGraph. The QML test needs the Plotara types, whose
 * registration initTestCase() keeps linked in.
 */
#include <signallog.h>
#include <testgraph.h>

#include <qlogvalue3daxisformatter.h>
#include <qquickgraphsscatter3dseries.h>
#include <qscatter3dseries.h>
#include <qscatter3dseries_p.h>
#include <qscatterdataproxy.h>
#include <qscatterdataproxy_p.h>
#include <qvalue3daxis.h>

#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <functional>
#include <limits>
#include <memory>

extern void qml_register_types_Plotara();

using ProxyEdit = std::function<void(QScatterDataProxy &)>;
// QtTest keeps table cells as meta types, so the std::function has to be declared as one before
// addColumn() and QFETCH can use it.
Q_DECLARE_METATYPE(ProxyEdit)

namespace {

// NaN makes every ordered comparison false, so a check that asks whether a value is outside a
// range lets it through. The rows below use it to show that ranges and item size take this into
// account.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// count items from first, item i at (i, 10 i, 100 i).
QScatterDataArray items(int count, int first = 0)
{
    QScatterDataArray array;
    for (int i = first; i < first + count; ++i)
        array.append(QScatterDataItem(float(i), float(10 * i), float(100 * i)));
    return array;
}

// The x values of the items: "0 1 2".
QString xsOf(const QScatterDataArray &array)
{
    // Whole numbers print without a decimal point, which is why the expected strings can be
    // written as "0 1 2".
    QStringList values;
    for (const QScatterDataItem &item : array)
        values.append(QString::number(item.x()));
    return values.join(QLatin1Char(' '));
}

// The axis has no parent, so the caller has to own it; the range test puts it in a unique_ptr.
QValue3DAxis *logAxis()
{
    auto *axis = new QValue3DAxis;
    axis->setFormatter(new QLogValue3DAxisFormatter);
    return axis;
}

} // namespace

// The scatter data model without a graph: the proxy's edits of the series'
// items and their signals, the checks on every index, the range of the
// positions, item size, selection, item label and the QML type.
class tst_ScatterDataModel : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs initTestCase() once before the tests and finds a table by the test's name plus
    // _data. Renaming one of a pair without the other leaves QFETCH without its columns.
    void initTestCase();
    void editsChangeItemsAndSignalInOrder_data();
    void editsChangeItemsAndSignalInOrder();
    void indicesOutsideTheArrayChangeNothing_data();
    void indicesOutsideTheArrayChangeNothing();
    void proxyWithoutSeriesWarnsAndStoresNothing();
    void editsDoNotCopyTheArray();
    void valueRangeStartsFromTheFirstAcceptableValue_data();
    void valueRangeStartsFromTheFirstAcceptableValue();
    void itemSizeOutsideZeroToOneIsRefused_data();
    void itemSizeOutsideZeroToOneIsRefused();
    void itemLabelOfTheSelectedItem();
    void qmlSeriesTakesProxyAndGradients();
};

void tst_ScatterDataModel::initTestCase()
{
    // Taking the address is enough to make the linker keep the registration code; the function is
    // not called here. Without volatile the unused pointer could be optimised away, and the
    // reference with it.
    volatile auto registration = &qml_register_types_Plotara;
    Q_UNUSED(registration);
    registerTestGraph();
}

void tst_ScatterDataModel::editsChangeItemsAndSignalInOrder_data()
{
    // Each edit starts from ten items with x 0 .. 9.
    QTest::addColumn<ProxyEdit>("edit");
    // The x values are those of the whole array after the edit, and the signals are the full log
    // in order, so an extra signal fails a row just as a lacking one does.
    QTest::addColumn<QString>("xs");
    QTest::addColumn<QStringList>("signalsEmitted");
    // The return value is the index of the first new item, 10 after items 0 to 9. A QCOMPARE that
    // fails in here leaves only the lambda: the failure is recorded and the test body goes on to
    // its own comparisons.
    QTest::newRow("addItem")
            << ProxyEdit([](QScatterDataProxy &p) { QCOMPARE(p.addItem(items(1, 50).first()), 10); })
            << "0 1 2 3 4 5 6 7 8 9 50"
            << QStringList{ "dataArrayChanged()", "itemsAdded(10,1)", "itemCountChanged(11)" };
    QTest::newRow("addItems")
            << ProxyEdit([](QScatterDataProxy &p) { QCOMPARE(p.addItems(items(2, 50)), 10); })
            << "0 1 2 3 4 5 6 7 8 9 50 51"
            << QStringList{ "dataArrayChanged()", "itemsAdded(10,2)", "itemCountChanged(12)" };
    QTest::newRow("insertItem")
            << ProxyEdit([](QScatterDataProxy &p) { p.insertItem(0, items(1, 50).first()); })
            << "50 0 1 2 3 4 5 6 7 8 9"
            << QStringList{ "dataArrayChanged()", "itemsInserted(0,1)", "itemCountChanged(11)" };
    // An index equal to the count is valid for inserting. The items end up as with addItems(), but
    // listeners hear itemsInserted(10,2) instead of itemsAdded(10,2).
    QTest::newRow("insertItems at the count")
            << ProxyEdit([](QScatterDataProxy &p) { p.insertItems(10, items(2, 50)); })
            << "0 1 2 3 4 5 6 7 8 9 50 51"
            << QStringList{ "dataArrayChanged()", "itemsInserted(10,2)", "itemCountChanged(12)" };
    QTest::newRow("insertItems inside")
            << ProxyEdit([](QScatterDataProxy &p) { p.insertItems(4, items(2, 50)); })
            << "0 1 2 3 50 51 4 5 6 7 8 9"
            << QStringList{ "dataArrayChanged()", "itemsInserted(4,2)", "itemCountChanged(12)" };
    // Replacing items keeps the count, so no itemCountChanged() is expected in this row or the
    // next.
    QTest::newRow("setItem")
            << ProxyEdit([](QScatterDataProxy &p) { p.setItem(9, items(1, 50).first()); })
            << "0 1 2 3 4 5 6 7 8 50" << QStringList{ "dataArrayChanged()", "itemsChanged(9,1)" };
    QTest::newRow("setItems")
            << ProxyEdit([](QScatterDataProxy &p) { p.setItems(7, items(3, 50)); })
            << "0 1 2 3 4 5 6 50 51 52" << QStringList{ "dataArrayChanged()", "itemsChanged(7,3)" };
    // Only items 8 and 9 exist, so two go and eight stay. The signal still carries the requested
    // count of 5, so a listener must not take it for the number of items that went.
    QTest::newRow("removeItems past the end removes what there is")
            << ProxyEdit([](QScatterDataProxy &p) { p.removeItems(8, 5); }) << "0 1 2 3 4 5 6 7"
            << QStringList{ "dataArrayChanged()", "itemsRemoved(8,5)", "itemCountChanged(8)" };
    // Emptying is announced by arrayReset() and the count, without the dataArrayChanged() that a
    // new array brings in the next row.
    QTest::newRow("resetArray empties")
            << ProxyEdit([](QScatterDataProxy &p) { p.resetArray(); }) << ""
            << QStringList{ "arrayReset()", "itemCountChanged(0)" };
    QTest::newRow("resetArray with items")
            << ProxyEdit([](QScatterDataProxy &p) { p.resetArray(items(2, 50)); }) << "50 51"
            << QStringList{ "dataArrayChanged()", "arrayReset()", "itemCountChanged(2)" };
    // Handing back the array the series already holds is no change of data, so dataArrayChanged()
    // stays out. The reset and the count are still announced, although the count remains 10.
    QTest::newRow("resetArray with the array held")
            << ProxyEdit([](QScatterDataProxy &p) { p.resetArray(p.series()->dataArray()); })
            << "0 1 2 3 4 5 6 7 8 9" << QStringList{ "arrayReset()", "itemCountChanged(10)" };
    // Setting the array on the series goes past the proxy's edits: neither arrayReset() nor
    // itemCountChanged() is expected, even though ten items become one.
    QTest::newRow("dataArray of the series")
            << ProxyEdit([](QScatterDataProxy &p) { p.series()->setDataArray(items(1)); })
            << "0" << QStringList{ "dataArrayChanged()" };
}

void tst_ScatterDataModel::editsChangeItemsAndSignalInOrder()
{
    QFETCH(ProxyEdit, edit);
    QFETCH(QString, xs);
    QFETCH(QStringList, signalsEmitted);
    QScatter3DSeries series;
    QScatterDataProxy *proxy = series.dataProxy();
    // The filling comes before the log is made, so its own signals do not end up among those of
    // the edit.
    proxy->resetArray(items(10));
    // One log listens to both objects, so the order of signals across proxy and series is compared
    // as well.
    SignalLog log{ proxy, &series };
    edit(*proxy);
    QCOMPARE(xsOf(series.dataArray()), xs);
    QCOMPARE(log.entries, signalsEmitted);
}

void tst_ScatterDataModel::indicesOutsideTheArrayChangeNothing_data()
{
    QTest::addColumn<ProxyEdit>("edit");
    // With these limits the arithmetic of a bounds check is tested too: Huge + 1 does not fit in
    // qsizetype, so a check that adds start and length before comparing could overflow and accept
    // the index.
    constexpr qsizetype Huge = std::numeric_limits<qsizetype>::max();
    constexpr qsizetype HugeNegative = std::numeric_limits<qsizetype>::min();
    const QScatterDataItem item(1, 2, 3);
    QTest::newRow("setItem before") << ProxyEdit([item](QScatterDataProxy &p) { p.setItem(-1, item); });
    // With three items, 3 is the first index that cannot be set. It would still be valid for
    // inserting, which is why the insertItem row uses 4.
    QTest::newRow("setItem at the count")
            << ProxyEdit([item](QScatterDataProxy &p) { p.setItem(3, item); });
    // Index 2 exists but the second new item would need index 3. The edit is refused as a whole
    // and item 2 keeps its value, unlike removeItems(), which shortens a count that runs past the
    // end.
    QTest::newRow("setItems overlapping the end")
            << ProxyEdit([](QScatterDataProxy &p) { p.setItems(2, items(2)); });
    // Huge is a constant whose value is all that is used, so the lambda needs no capture for it.
    QTest::newRow("setItems huge") << ProxyEdit([](QScatterDataProxy &p) { p.setItems(Huge, items(1)); });
    QTest::newRow("insertItem past")
            << ProxyEdit([item](QScatterDataProxy &p) { p.insertItem(4, item); });
    QTest::newRow("insertItems before")
            << ProxyEdit([](QScatterDataProxy &p) { p.insertItems(HugeNegative, items(2)); });
    // The start is not clamped to 0: removing two items from -1 must not take item 0 along.
    QTest::newRow("removeItems negative start")
            << ProxyEdit([](QScatterDataProxy &p) { p.removeItems(-1, 2); });
    QTest::newRow("removeItems negative count")
            << ProxyEdit([](QScatterDataProxy &p) { p.removeItems(0, HugeNegative); });
    QTest::newRow("removeItems past") << ProxyEdit([](QScatterDataProxy &p) { p.removeItems(3, 1); });
    QTest::newRow("itemAt outside gives a default item") << ProxyEdit([](QScatterDataProxy &p) {
        QCOMPARE(p.itemAt(-1), QScatterDataItem());
        QCOMPARE(p.itemAt(Huge), QScatterDataItem());
        // A valid index still reads the stored item: item 2 has z 100 * 2 = 200.
        QCOMPARE(p.itemAt(2).z(), 200.0f);
    });
}

void tst_ScatterDataModel::indicesOutsideTheArrayChangeNothing()
{
    QFETCH(ProxyEdit, edit);
    QScatter3DSeries series;
    QScatterDataProxy *proxy = series.dataProxy();
    proxy->resetArray(items(3));
    SignalLog log{ proxy, &series };
    edit(*proxy);
    QCOMPARE(xsOf(series.dataArray()), QStringLiteral("0 1 2"));
    // A refused edit must be silent as well, or listeners would update for indices that do not
    // exist.
    QCOMPARE(log.entries, QStringList());
}

void tst_ScatterDataModel::proxyWithoutSeriesWarnsAndStoresNothing()
{
    QScatterDataProxy proxy;
    SignalLog log{ &proxy };
    const char *warning = "Series needs to be created to access data members";
    QCOMPARE(proxy.itemCount(), 0);
    // Each ignoreMessage() accounts for one message and fails the test if that message does not
    // come, so it is repeated before each edit.
    QTest::ignoreMessage(QtWarningMsg, warning);
    proxy.resetArray(items(2));
    QTest::ignoreMessage(QtWarningMsg, warning);
    QCOMPARE(proxy.addItems(items(2)), 0);
    QTest::ignoreMessage(QtWarningMsg, warning);
    proxy.removeItems(0, 1);
    QCOMPARE(log.entries, QStringList());
}

void tst_ScatterDataModel::editsDoNotCopyTheArray()
{
    QScatter3DSeries series;
    QScatterDataProxy *proxy = series.dataProxy();
    QScatterDataArray array = items(100);
    // Room for 200 lets addItem() append item 101 in place. Without it the list might have to
    // grow, and the address would change for a reason other than a copy.
    array.reserve(200);
    // QList shares its storage between copies, and the first write to a shared list copies it.
    // Moving the array in leaves no second holder here that would force that copy.
    proxy->resetArray(std::move(array));
    // constData() reads the address without detaching, so taking it does not itself cause a copy.
    const QScatterDataItem *before = series.dataArray().constData();
    proxy->setItem(5, QScatterDataItem(1, 1, 1));
    proxy->setItems(10, items(3));
    proxy->addItem(QScatterDataItem(2, 2, 2));
    proxy->removeItems(50, 1);
    QCOMPARE(series.dataArray().constData(), before);
    // Removing from the front moves the start of the same storage.
    proxy->removeItems(0, 1);
    QCOMPARE(series.dataArray().constData(), before + 1);
}

void tst_ScatterDataModel::valueRangeStartsFromTheFirstAcceptableValue_data()
{
    QTest::addColumn<QScatterDataArray>("array");
    QTest::addColumn<bool>("logarithmicY");
    QTest::addColumn<QVector3D>("min");
    QTest::addColumn<QVector3D>("max");
    QTest::newRow("plain") << QScatterDataArray{ { 1, 2, 3 }, { -1, 5, 0 } } << false
                           << QVector3D(-1, 2, 0) << QVector3D(1, 5, 3);
    // The first item is passed over and (2, 3, 4) starts both ends of the range. Then (5, 1, -4)
    // raises x to 5, lowers y to 1 and lowers z to -4.
    QTest::newRow("first item not finite")
            << QScatterDataArray{ { NaN, NaN, NaN }, { 2, 3, 4 }, { 5, 1, -4 } } << false
            << QVector3D(2, 1, -4) << QVector3D(5, 3, 4);
    // A bad x discards the whole item, so the 100 and -100 beside it do not widen y or z.
    QTest::newRow("x not finite skips the item")
            << QScatterDataArray{ { 1, 1, 1 }, { NaN, 100, -100 }, { Inf, -100, 100 } } << false
            << QVector3D(1, 1, 1) << QVector3D(1, 1, 1);
    // The components count in the order x, y, z: x 7 is already taken when y fails, and z 9 is
    // then left out.
    QTest::newRow("y not finite skips z")
            << QScatterDataArray{ { 1, 1, 1 }, { 7, -Inf, 9 } } << false << QVector3D(1, 1, 1)
            << QVector3D(7, 1, 1);
    // The y values 0 and -5 are passed over, 50 starts the range and 0.5 lowers its minimum. Their
    // items still count for x and z, or the minimum of z would be 2 instead of 0.
    QTest::newRow("logarithmic y never starts at zero or below")
            << QScatterDataArray{ { 0, 0, 0 }, { 1, -5, 1 }, { 2, 50, 2 }, { 3, 0.5f, 3 } } << true
            << QVector3D(0, 0.5f, 0) << QVector3D(3, 50, 3);
    QTest::newRow("logarithmic y with nothing above zero")
            << QScatterDataArray{ { 0, -2, 0 }, { 1, 0, 1 } } << true << QVector3D(0, 0, 0)
            << QVector3D(1, 0, 1);
    // The array is not empty, so limitValues() still returns true and gives zeros for a range.
    QTest::newRow("nothing finite") << QScatterDataArray{ { NaN, 0, 0 } } << false
                                    << QVector3D(0, 0, 0) << QVector3D(0, 0, 0);
}

void tst_ScatterDataModel::valueRangeStartsFromTheFirstAcceptableValue()
{
    QFETCH(QScatterDataArray, array);
    QFETCH(bool, logarithmicY);
    QFETCH(QVector3D, min);
    QFETCH(QVector3D, max);
    QScatter3DSeries series;
    series.dataProxy()->resetArray(array);
    std::unique_ptr<QValue3DAxis> x(new QValue3DAxis), z(new QValue3DAxis);
    std::unique_ptr<QValue3DAxis> y(logarithmicY ? logAxis() : new QValue3DAxis);
    // No row expects -99, so a component that limitValues() failed to write would show up in the
    // comparison.
    QVector3D foundMin(-99, -99, -99);
    QVector3D foundMax(-99, -99, -99);
    QVERIFY(QScatterDataProxyPrivate::get(series.dataProxy())
                    ->limitValues(foundMin, foundMax, x.get(), y.get(), z.get()));
    QCOMPARE(foundMin, min);
    QCOMPARE(foundMax, max);

    // An empty array has no range.
    series.dataProxy()->resetArray();
    QVERIFY(!QScatterDataProxyPrivate::get(series.dataProxy())
                     ->limitValues(foundMin, foundMax, x.get(), y.get(), z.get()));
}

void tst_ScatterDataModel::itemSizeOutsideZeroToOneIsRefused_data()
{
    QTest::addColumn<float>("size");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("zero") << 0.0f << true;
    QTest::newRow("one") << 1.0f << true;
    QTest::newRow("half") << 0.5f << true;
    QTest::newRow("above one") << 1.5f << false;
    QTest::newRow("negative") << -0.1f << false;
    // NaN is neither below 0 nor above 1, so the check has to ask whether the size lies inside the
    // range.
    QTest::newRow("NaN") << NaN << false;
}

void tst_ScatterDataModel::itemSizeOutsideZeroToOneIsRefused()
{
    QFETCH(float, size);
    QFETCH(bool, accepted);
    QScatter3DSeries series;
    // None of the rows uses 0.25, so an accepted size is a real change and signals once, and a
    // refused one can be told by the old value remaining.
    series.setItemSize(0.25f);
    QSignalSpy changed(&series, &QScatter3DSeries::itemSizeChanged);
    // The message is announced for refused sizes alone, since an announced message that does not
    // come fails the test.
    if (!accepted)
        QTest::ignoreMessage(QtWarningMsg, "Invalid size. Valid range for itemSize is 0.0f...1.0f");
    series.setItemSize(size);
    QCOMPARE(series.itemSize(), accepted ? size : 0.25f);
    QCOMPARE(changed.size(), accepted ? 1 : 0);
}

void tst_ScatterDataModel::itemLabelOfTheSelectedItem()
{
    TestGraph graph;
    // The C locale fixes the decimal point, so the expected label does not depend on the machine.
    graph.setLocale(QLocale::c());
    auto *x = new QValue3DAxis;
    x->setLabelFormat(QStringLiteral("%.1f"));
    x->setTitle(QStringLiteral("X"));
    graph.setAxisX(x);
    auto *series = new QScatter3DSeries;
    QCOMPARE(series->itemLabelFormat(), QStringLiteral("@xLabel, @yLabel, @zLabel"));
    QCOMPARE(series->mesh(), QAbstract3DSeries::Mesh::Sphere);
    series->setName(QStringLiteral("S"));
    series->dataProxy()->resetArray(items(5));
    graph.addSeriesInternal(series);
    // The format repeats @xLabel, to show that every occurrence is replaced and not just the
    // first.
    series->setItemLabelFormat(QStringLiteral("@xTitle=@xLabel @seriesName @xLabel"));
    QCOMPARE(series->itemLabel(), QString());

    QSignalSpy selected(series, &QScatter3DSeries::selectedItemChanged);
    series->setSelectedItem(3);
    // Selecting the same item again is no change, so the spy counts one signal for the two calls.
    series->setSelectedItem(3);
    QCOMPARE(selected.size(), 1);
    QCOMPARE(series->itemLabel(), QStringLiteral("X=3.0 S 3.0"));
    // A selection past the items labels nothing.
    series->setSelectedItem(7);
    QCOMPARE(series->itemLabel(), QString());
}

void tst_ScatterDataModel::qmlSeriesTakesProxyAndGradients()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Plotara\n"
                      "Scatter3DSeries {\n"
                      "    multiHighlightGradient: Gradient { GradientStop { id: stop; position: 0; color: '#ff0000' } }\n"
                      "    function recolor() { stop.color = '#0000ff' }\n"
                      "}\n",
                      QUrl("inline.qml"));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *series = qobject_cast<QQuickGraphsScatter3DSeries *>(object.get());
    QVERIFY(series);
    QCOMPARE(series->invalidSelectionIndex(), -1);
    // The document gives a single stop at 0, yet the gradient read back ends with the same red at
    // 1. The qualified name picks the getter of the base class, whose result has QGradient stops.
    QCOMPARE(series->QAbstract3DSeries::multiHighlightGradient().stops().constLast(),
             QGradientStop(1.0, QColor(Qt::red)));
    // Changing the colour of a stop has to reach the series at once; no events are processed
    // before the comparison.
    QMetaObject::invokeMethod(series, "recolor");
    QCOMPARE(series->QAbstract3DSeries::multiHighlightGradient().stops().constFirst(),
             QGradientStop(0.0, QColor(Qt::blue)));

    QQmlComponent uncreatable(&engine);
    uncreatable.setData("import Plotara\nQScatter3DSeries {}\n", QUrl("inline.qml"));
    // The type is refused when the document is compiled, so create() is not needed to get the
    // error.
    QVERIFY(uncreatable.isError());
    QVERIFY(uncreatable.errorString().contains(
            "Trying to create uncreatable: QScatter3DSeries, use Scatter3DSeries instead."));
    // The proxy comes with its series and is not made from QML.
    QQmlComponent proxyComponent(&engine);
    proxyComponent.setData("import Plotara\nScatterDataProxy {}\n", QUrl("inline.qml"));
    QVERIFY(proxyComponent.isError());
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(tst_ScatterDataModel)

#include "tst_scatterdatamodel.moc"
