/*
 * Checks the bar series and its data proxy, mostly without a graph. The series holds the rows and
 * labels and the proxy edits them, so the tests edit through the proxy and read the result back
 * from the series. The two large tables store an edit as a function, which the test body applies
 * to a series preset with three labelled rows before it compares rows, labels and recorded
 * signals. rows() builds arrays with known values and valuesOf() turns an array back into text, so
 * an expected result fits on one line. The last two tests build types from inline QML and rely on
 * the module registration that initTestCase() pulls in.
 */
#include <signallog.h>
#include <testgraph.h>

#include <qbar3dseries.h>
#include <qbar3dseries_p.h>
#include <qbardataproxy.h>
#include <qbardataproxy_p.h>
#include <qcategory3daxis.h>
#include <qquickgraphsbar3dseries.h>
#include <qquickgraphscolor.h>
#include <qvalue3daxis.h>

#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <functional>
#include <limits>
#include <memory>

// Declared by hand so that initTestCase() can take the function's address.
extern void qml_register_types_Plotara();

using ProxyEdit = std::function<void(QBarDataProxy &)>;
// Test tables keep their cells as meta type values, so the function type must be known to the meta
// type system before it can be a column.
Q_DECLARE_METATYPE(ProxyEdit)

namespace {

// Rows of the given lengths whose values are row * 10 + column.
QBarDataArray rows(std::initializer_list<int> lengths, int firstRow = 0)
{
    // firstRow shifts the values and not the place in the array: rows({ 1, 3 }, 5) gives the two
    // rows "50" and "60 61 62". Edits use 5 so that new rows stand out from the preset 0 to 21.
    QBarDataArray array;
    int r = firstRow;
    for (int length : lengths) {
        QBarDataRow row;
        // A length of 0 leaves the row empty, but it is still appended and counts as a row.
        for (int c = 0; c < length; ++c)
            row.append(QBarDataItem(float(r * 10 + c)));
        array.append(row);
        ++r;
    }
    return array;
}

// The values of an array, row by row: "0 1|10 11".
QString valuesOf(const QBarDataArray &array)
{
    // An empty row becomes an empty text between the bars, so the lengths { 0, 2 } read "|10 11".
    // An array of one empty row gives the same text as an array without rows, so a test that must
    // tell them apart needs the row count as well.
    QStringList rowTexts;
    for (const QBarDataRow &row : array) {
        QStringList values;
        for (const QBarDataItem &item : row)
            values.append(QString::number(item.value()));
        rowTexts.append(values.join(QLatin1Char(' ')));
    }
    return rowTexts.join(QLatin1Char('|'));
}

// Empty parts are kept, so "a,b,c," gives four labels with the last one empty. A split yields at
// least one part, which is why the tables write QStringList() where they expect no labels at all.
QStringList labels(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(','), Qt::KeepEmptyParts);
}

} // namespace

// The bar data model without a graph: the proxy's edits of the series'
// rows, their signals and row labels, the checks on every index, the value
// range of a region, selection, mesh angle, item label and the QML type.
class tst_BarDataModel : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the private slots as tests, except for a few reserved names: initTestCase() runs
    // once before them, and a slot ending in _data fills the table for the test it is named after.
    void initTestCase();
    void editsChangeRowsAndLabelsAndSignalInOrder_data();
    void editsChangeRowsAndLabelsAndSignalInOrder();
    void indicesOutsideTheArrayChangeNothing_data();
    void indicesOutsideTheArrayChangeNothing();
    void readsOutsideTheArrayGiveEmptyRowsAndDefaultItems();
    void proxyWithoutSeriesWarnsAndReportsNoRows();
    void editsDoNotCopyTheArray();
    void valueRangeOfRegionAlwaysHoldsZero_data();
    void valueRangeOfRegionAlwaysHoldsZero();
    void meshAngleIsTheRotationAboutTheVerticalAxis();
    void selectionWithoutGraphIsStoredAndEmittedOnce();
    void proxyOwnershipAndReplacement();
    void itemLabelComposesAxesAndValue();
    void qmlSeriesRoundsSelectionAndTakesGradientsAndRowColors();
    void qmlSeriesTypeIsNotCreatable();
};

void tst_BarDataModel::initTestCase()
{
    // Storing the address in a volatile variable keeps the compiler from dropping the reference.
    // With a static library the linker then has to take in the registration code, without which
    // the QML import would not find its types.
    volatile auto registration = &qml_register_types_Plotara;
    Q_UNUSED(registration);
    registerTestGraph();
}

void tst_BarDataModel::editsChangeRowsAndLabelsAndSignalInOrder_data()
{
    // Each edit starts from three rows of two bars labelled a, b, c.
    QTest::addColumn<ProxyEdit>("edit");
    // The rows after the edit, in the text form of valuesOf().
    QTest::addColumn<QString>("values");
    QTest::addColumn<QStringList>("rowLabels");
    // The whole log in order of emission. Adding, inserting and setting rows report changed labels
    // before the rows signal; removing reports them last, after the counts.
    QTest::addColumn<QStringList>("signalsEmitted");

    // addRow() gives the new row an empty label when none is passed, so the list grows to four.
    // The column count is signalled even though it stays 2, because it follows the first row and
    // not the new one. A QCOMPARE that fails in the lambda leaves the lambda alone; the test still
    // goes on to its own comparisons.
    QTest::newRow("addRow without label")
            << ProxyEdit([](QBarDataProxy &p) { QCOMPARE(p.addRow(rows({ 1 }, 5).first()), 3); })
            << "0 1|10 11|20 21|50" << labels("a,b,c,")
            << QStringList{ "rowLabelsChanged()", "rowsAdded(3,1)", "rowCountChanged(4)",
                            "colCountChanged(2)" };
    QTest::newRow("addRows with labels")
            << ProxyEdit([](QBarDataProxy &p) {
                   // The result is the index of the first new row, which is the old row count 3,
                   // and not the number of rows added.
                   QCOMPARE(p.addRows(rows({ 1, 3 }, 5), labels("x,y")), 3);
               })
            << "0 1|10 11|20 21|50|60 61 62" << labels("a,b,c,x,y")
            << QStringList{ "rowLabelsChanged()", "rowsAdded(3,2)", "rowCountChanged(5)",
                            "colCountChanged(2)" };
    // Unlike addRow(), addRows() without labels leaves the list at three entries for four rows, so
    // no label signal comes.
    QTest::newRow("addRows without labels keeps them")
            << ProxyEdit([](QBarDataProxy &p) { p.addRows(rows({ 1 }, 5)); })
            << "0 1|10 11|20 21|50" << labels("a,b,c")
            << QStringList{ "rowsAdded(3,1)", "rowCountChanged(4)", "colCountChanged(2)" };
    QTest::newRow("insertRow with label")
            << ProxyEdit([](QBarDataProxy &p) { p.insertRow(2, rows({ 1 }, 5).first(), "x"); })
            << "0 1|10 11|50|20 21" << labels("a,b,x,c")
            << QStringList{ "rowLabelsChanged()", "rowsInserted(2,1)", "rowCountChanged(4)",
                            "colCountChanged(2)" };
    // Index 3 equals the row count and is the last place where rows can be inserted; 4 is refused,
    // as the next table shows.
    QTest::newRow("insertRows at the end appends")
            << ProxyEdit([](QBarDataProxy &p) { p.insertRows(3, rows({ 1, 1 }, 5)); })
            << "0 1|10 11|20 21|50|60" << labels("a,b,c")
            << QStringList{ "rowsInserted(3,2)", "rowCountChanged(5)", "colCountChanged(2)" };
    // Two rows come with one label. The missing one is filled in as empty, otherwise a, b and c
    // would slip to the wrong rows. The new first row has three bars, which makes the column count
    // 3.
    QTest::newRow("insertRows at the front shifts labels")
            << ProxyEdit([](QBarDataProxy &p) { p.insertRows(0, rows({ 3, 1 }, 5), labels("x")); })
            << "50 51 52|60|0 1|10 11|20 21" << labels("x,,a,b,c")
            << QStringList{ "rowLabelsChanged()", "rowsInserted(0,2)", "rowCountChanged(5)",
                            "colCountChanged(3)" };
    // The label b belonged to the replaced row and is emptied, not taken out, so c stays with row
    // 2.
    QTest::newRow("setRow without label clears its label")
            << ProxyEdit([](QBarDataProxy &p) { p.setRow(1, rows({ 1 }, 5).first()); })
            << "0 1|50|20 21" << labels("a,,c") << QStringList{ "rowLabelsChanged()", "rowsChanged(1,1)" };
    QTest::newRow("setRows without labels clears theirs")
            << ProxyEdit([](QBarDataProxy &p) { p.setRows(1, rows({ 1, 1 }, 5)); })
            << "0 1|50|60" << labels("a,,") << QStringList{ "rowLabelsChanged()", "rowsChanged(1,2)" };
    // The label passed equals the one already there, so the label signal must stay away.
    QTest::newRow("setRows with the same labels")
            << ProxyEdit([](QBarDataProxy &p) { p.setRows(0, rows({ 1 }, 5), labels("a")); })
            << "50|10 11|20 21" << labels("a,b,c") << QStringList{ "rowsChanged(0,1)" };
    // A QPoint holds the row as x and the column as y: QPoint(2, 1) turns the 21 of row 2 into 7.
    // The 45 is the item's rotation, which valuesOf() does not show.
    QTest::newRow("setItem")
            << ProxyEdit([](QBarDataProxy &p) { p.setItem(QPoint(2, 1), QBarDataItem(7, 45)); })
            << "0 1|10 11|20 7" << labels("a,b,c") << QStringList{ "itemChanged(2,1)" };
    // The signal repeats the count asked for, 10, while two rows really go. A listener that needs
    // the true number must work from the row count, here 1.
    QTest::newRow("removeRows past the end removes what there is")
            << ProxyEdit([](QBarDataProxy &p) { p.removeRows(1, 10); })
            << "0 1" << labels("a")
            << QStringList{ "rowsRemoved(1,10)", "rowCountChanged(1)", "colCountChanged(2)",
                            "rowLabelsChanged()" };
    // With false as the last argument the three labels stay for two rows, so a now stands beside
    // the row that had b.
    QTest::newRow("removeRows keeping labels")
            << ProxyEdit([](QBarDataProxy &p) { p.removeRows(0, 1, false); })
            << "10 11|20 21" << labels("a,b,c")
            << QStringList{ "rowsRemoved(0,1)", "rowCountChanged(2)", "colCountChanged(2)" };
    QTest::newRow("resetArray empties and resets")
            << ProxyEdit([](QBarDataProxy &p) { p.resetArray(); })
            << "" << QStringList()
            << QStringList{ "rowLabelsChanged()", "arrayReset()", "rowCountChanged(0)",
                            "colCountChanged(0)" };
    // A reset with rows but without labels drops the old labels as well.
    QTest::newRow("resetArray with rows")
            << ProxyEdit([](QBarDataProxy &p) { p.resetArray(rows({ 3 })); })
            << "0 1 2" << QStringList()
            << QStringList{ "rowLabelsChanged()", "arrayReset()", "rowCountChanged(1)",
                            "colCountChanged(3)" };
    // The column count is the length of the first row, here 0. In that case neither count is
    // signalled, although the array holds two rows.
    QTest::newRow("resetArray whose first row is empty has no counts")
            << ProxyEdit([](QBarDataProxy &p) { p.resetArray(rows({ 0, 2 })); })
            << "|10 11" << QStringList() << QStringList{ "rowLabelsChanged()", "arrayReset()" };
    // Both label signals come before arrayReset(), so a listener to the reset already finds the
    // new labels.
    QTest::newRow("resetArray with labels")
            << ProxyEdit([](QBarDataProxy &p) {
                   p.resetArray(rows({ 2 }), labels("r"), labels("c1,c2"));
               })
            << "0 1" << labels("r")
            << QStringList{ "rowLabelsChanged()", "columnLabelsChanged()", "arrayReset()",
                            "rowCountChanged(1)", "colCountChanged(2)" };
}

void tst_BarDataModel::editsChangeRowsAndLabelsAndSignalInOrder()
{
    QFETCH(ProxyEdit, edit);
    QFETCH(QString, values);
    QFETCH(QStringList, rowLabels);
    QFETCH(QStringList, signalsEmitted);

    QBar3DSeries series;
    QBarDataProxy *proxy = series.dataProxy();
    proxy->resetArray(rows({ 2, 2, 2 }), labels("a,b,c"), {});
    // Made after the preset is stored, so the signals of that reset are not in the log. One log
    // listens to both objects, which keeps the order of emission between them.
    SignalLog log{ proxy, &series };
    edit(*proxy);
    // Read from the series, to show that the proxy's edit reached the array the series holds.
    QCOMPARE(valuesOf(series.dataArray()), values);
    QCOMPARE(series.rowLabels(), rowLabels);
    QCOMPARE(log.entries, signalsEmitted);
}

void tst_BarDataModel::indicesOutsideTheArrayChangeNothing_data()
{
    QTest::addColumn<ProxyEdit>("edit");
    // The extreme values catch a check that adds before it compares: Huge plus a count of 1
    // overflows and could pass as a small index. Being constexpr, both can be used in the lambdas
    // without a capture.
    constexpr qsizetype Huge = std::numeric_limits<qsizetype>::max();
    constexpr qsizetype HugeNegative = std::numeric_limits<qsizetype>::min();
    // The lambdas capture this row by value, since they run after the table function has returned.
    const QBarDataRow row = rows({ 2 }).first();
    QTest::newRow("setRow before") << ProxyEdit([row](QBarDataProxy &p) { p.setRow(-1, row, "x"); });
    QTest::newRow("setRow past") << ProxyEdit([row](QBarDataProxy &p) { p.setRow(3, row); });
    // Row 2 exists, but the second row would land on 3. The call is refused as a whole, so row 2
    // and its label c must stay untouched too.
    QTest::newRow("setRows overlapping the end")
            << ProxyEdit([](QBarDataProxy &p) { p.setRows(2, rows({ 1, 1 }), labels("x,y")); });
    QTest::newRow("setRows huge")
            << ProxyEdit([](QBarDataProxy &p) { p.setRows(Huge, rows({ 1 })); });
    // Each preset row has two bars, so column 2 is the first one past the end.
    QTest::newRow("setItem column past the row")
            << ProxyEdit([](QBarDataProxy &p) { p.setItem(0, 2, QBarDataItem(5)); });
    QTest::newRow("setItem negative")
            << ProxyEdit([](QBarDataProxy &p) { p.setItem(QPoint(-1, 0), QBarDataItem(5)); });
    QTest::newRow("setItem extreme")
            << ProxyEdit([](QBarDataProxy &p) { p.setItem(HugeNegative, Huge, QBarDataItem(5)); });
    // One further than the last allowed place, 3, where an insert would append.
    QTest::newRow("insertRow past")
            << ProxyEdit([row](QBarDataProxy &p) { p.insertRow(4, row, "x"); });
    QTest::newRow("insertRows before")
            << ProxyEdit([](QBarDataProxy &p) { p.insertRows(-1, rows({ 1 })); });
    QTest::newRow("removeRows negative start")
            << ProxyEdit([](QBarDataProxy &p) { p.removeRows(-1, 2); });
    QTest::newRow("removeRows negative count")
            << ProxyEdit([](QBarDataProxy &p) { p.removeRows(0, -2); });
    // Row 3 is a valid place to insert but holds nothing to remove.
    QTest::newRow("removeRows past") << ProxyEdit([](QBarDataProxy &p) { p.removeRows(3, 1); });
    // From here on the cases call the series directly, so its own methods have to check the index
    // as well.
    QTest::newRow("series fixRowLabels negative")
            << ProxyEdit([](QBarDataProxy &p) { p.series()->fixRowLabels(-2, 1, labels("x"), true); });
    QTest::newRow("series fixRowLabels past the rows")
            << ProxyEdit([](QBarDataProxy &p) { p.series()->fixRowLabels(Huge, 1, labels("x"), false); });
    QTest::newRow("series clearRow outside")
            << ProxyEdit([](QBarDataProxy &p) { p.series()->clearRow(HugeNegative); });
}

void tst_BarDataModel::indicesOutsideTheArrayChangeNothing()
{
    QFETCH(ProxyEdit, edit);
    QBar3DSeries series;
    QBarDataProxy *proxy = series.dataProxy();
    proxy->resetArray(rows({ 2, 2, 2 }), labels("a,b,c"), {});
    SignalLog log{ proxy, &series };
    edit(*proxy);
    QCOMPARE(valuesOf(series.dataArray()), QStringLiteral("0 1|10 11|20 21"));
    QCOMPARE(series.rowLabels(), labels("a,b,c"));
    // A refused edit must also be silent: a signal without a change would send listeners looking
    // for one.
    QCOMPARE(log.entries, QStringList());
}

void tst_BarDataModel::readsOutsideTheArrayGiveEmptyRowsAndDefaultItems()
{
    QBar3DSeries series;
    QBarDataProxy *proxy = series.dataProxy();
    // Row 1 is longer than row 0, so that the column count and the length of a row differ.
    proxy->resetArray(rows({ 2, 5 }));
    QCOMPARE(proxy->colCount(), 2); // row 0 only
    // Column 4 lies beyond colCount() but inside row 1. The index is checked against the row
    // itself, which gives 1 * 10 + 4 = 14.
    QCOMPARE(proxy->itemAt(1, 4).value(), 14.0f);
    QCOMPARE(proxy->itemAt(QPoint(1, 1)).value(), 11.0f);
    QVERIFY(proxy->rowAt(-1).isEmpty());
    QVERIFY(proxy->rowAt(2).isEmpty());
    QCOMPARE(proxy->itemAt(0, 2), QBarDataItem());
    QCOMPARE(proxy->itemAt(-3, 0), QBarDataItem());
    QCOMPARE(proxy->itemAt(QPoint(5, -5)), QBarDataItem());
    // A cleared row stays, with no bars.
    series.clearRow(0);
    QCOMPARE(proxy->rowCount(), 2);
    // Row 0 decides the column count and is now empty, though row 1 still has its five bars.
    QCOMPARE(proxy->colCount(), 0);
    series.clearArray();
    QCOMPARE(proxy->rowCount(), 0);
}

void tst_BarDataModel::proxyWithoutSeriesWarnsAndReportsNoRows()
{
    QBarDataProxy proxy;
    QSignalSpy reset(&proxy, &QBarDataProxy::arrayReset);
    QCOMPARE(proxy.rowCount(), 0);
    QCOMPARE(proxy.colCount(), 0);
    const char *warning = "Series needs to be created to access data members";
    // Every ignoreMessage() covers one message and fails the test if that message does not come,
    // so each call that must warn has its own line before it.
    QTest::ignoreMessage(QtWarningMsg, warning);
    proxy.resetArray(rows({ 2 }));
    QTest::ignoreMessage(QtWarningMsg, warning);
    proxy.resetArray(rows({ 2 }), labels("a"), labels("b"));
    QTest::ignoreMessage(QtWarningMsg, warning);
    // The value -1 stands for "no row added", where a proxy with a series returns the index of the
    // new row.
    QCOMPARE(proxy.addRow(rows({ 2 }).first()), -1);
    QTest::ignoreMessage(QtWarningMsg, warning);
    QCOMPARE(proxy.itemAt(0, 0), QBarDataItem());
    QTest::ignoreMessage(QtWarningMsg, warning);
    // Asking for the missing series warns too, and gives null.
    QVERIFY(!proxy.series());
    // Nothing was stored by the two resets, so neither may have been announced.
    QCOMPARE(reset.size(), 0);
}

void tst_BarDataModel::editsDoNotCopyTheArray()
{
    // The graph reads the rows by reference; an edit changes them where they
    // are instead of copying the array.
    QBar3DSeries series;
    QBarDataProxy *proxy = series.dataProxy();
    proxy->resetArray(rows({ 4, 4, 4 }));
    // The addresses stand for the storage: a copied array would move its rows, and a copied row
    // its items. constData() is used because it does not itself detach shared data.
    const QBarDataRow *rowsBefore = series.dataArray().constData();
    const QBarDataItem *itemsBefore = series.dataArray().at(1).constData();
    proxy->setItem(1, 2, QBarDataItem(99));
    proxy->setRow(2, rows({ 4 }, 7).first());
    QCOMPARE(series.dataArray().constData(), rowsBefore);
    // Row 1 got a new value at column 2 without its items moving. Row 2 was replaced as a whole,
    // so its items are not compared.
    QCOMPARE(series.dataArray().at(1).constData(), itemsBefore);
    QCOMPARE(proxy->itemAt(1, 2).value(), 99.0f);

    // Storing the array already held changes nothing.
    QSignalSpy arrayChanged(&series, &QBar3DSeries::dataArrayChanged);
    series.setDataArray(series.dataArray());
    QCOMPARE(series.dataArray().constData(), rowsBefore);
    QCOMPARE(arrayChanged.size(), 0);
}

void tst_BarDataModel::valueRangeOfRegionAlwaysHoldsZero_data()
{
    QTest::addColumn<QList<qsizetype>>("region"); // first row, last row, first column, last column
    QTest::addColumn<float>("min");
    QTest::addColumn<float>("max");
    // The array, built in the test below, is 0 1 | 10 11 | 20 -21 NaN. Both ends of a region
    // belong to it, and what reaches past the rows is cut off.
    QTest::newRow("whole") << QList<qsizetype>{ 0, 9, 0, 9 } << -21.0f << 20.0f;
    // Row 1 holds 10 and 11, yet the minimum is 0 and not 10, because zero is part of the range.
    QTest::newRow("cut to the rows") << QList<qsizetype>{ 1, 1, 0, 1 } << 0.0f << 11.0f;
    // Row 2 from column 1 on holds -21 and a NaN, so the maximum falls back to 0.
    QTest::newRow("negatives only") << QList<qsizetype>{ 2, 2, 1, 5 } << -21.0f << 0.0f;
    QTest::newRow("outside") << QList<qsizetype>{ 5, 9, 0, 3 } << 0.0f << 0.0f;
    // Starts below 0 count as 0 and the huge last column ends with the row, which leaves row 0
    // with its values 0 and 1.
    QTest::newRow("negative starts")
            << QList<qsizetype>{ -5, 0, -5, std::numeric_limits<qsizetype>::max() } << 0.0f << 1.0f;
}

void tst_BarDataModel::valueRangeOfRegionAlwaysHoldsZero()
{
    QFETCH(QList<qsizetype>, region);
    QFETCH(float, min);
    QFETCH(float, max);
    QBar3DSeries series;
    QBarDataArray array = rows({ 2, 2, 3 });
    array[2][1].setValue(-21);
    // A NaN must be passed over, or it could spoil the minimum and maximum. The regions "whole"
    // and "negatives only" cover it.
    array[2][2].setValue(std::numeric_limits<float>::quiet_NaN());
    series.dataProxy()->resetArray(array);
    const auto range = QBarDataProxyPrivate::get(series.dataProxy())
                               ->limitValues(region[0], region[1], region[2], region[3]);
    QCOMPARE(range.first, min);
    QCOMPARE(range.second, max);
}

void tst_BarDataModel::meshAngleIsTheRotationAboutTheVerticalAxis()
{
    QBar3DSeries series;
    QSignalSpy angleChanged(&series, &QBar3DSeries::meshAngleChanged);
    series.setMeshAngle(45);
    // The small tolerance allows for rounding on the way from an angle to a rotation and back.
    QVERIFY(qAbs(series.meshAngle() - 45.0f) < 1e-4f);
    QCOMPARE(angleChanged.size(), 1);
    QVERIFY(qAbs(angleChanged.at(0).at(0).toFloat() - 45.0f) < 1e-4f);
    // A turn about the x axis has no part about the vertical one, so the angle drops from 45 to 0,
    // and that counts as a second change.
    series.setMeshAxisAndAngle(QVector3D(1, 0, 0), 30);
    QCOMPARE(series.meshAngle(), 0.0f);
    QCOMPARE(angleChanged.size(), 2);
}

void tst_BarDataModel::selectionWithoutGraphIsStoredAndEmittedOnce()
{
    QBar3DSeries series;
    QCOMPARE(series.selectedBar(), QBar3DSeries::invalidSelectionPosition());
    QSignalSpy selected(&series, &QBar3DSeries::selectedBarChanged);
    auto *d = QBar3DSeriesPrivate::get(&series);
    // Clears the flags left from construction, so that the ItemLabel flag found at the end comes
    // from the selection.
    d->changes = {};
    // The series has no rows, and the position is stored all the same. It is within a graph that a
    // position outside the data gets refused.
    series.setSelectedBar(QPoint(1, 2));
    series.setSelectedBar(QPoint(1, 2));
    QCOMPARE(series.selectedBar(), QPoint(1, 2));
    QCOMPARE(selected.size(), 1);
    QVERIFY(d->changes.testFlag(QAbstract3DSeriesChange::ItemLabel));
}

void tst_BarDataModel::proxyOwnershipAndReplacement()
{
    auto *given = new QBarDataProxy;
    // The series takes over the proxy and becomes its parent, so the test does not delete it.
    QBar3DSeries series(given);
    QCOMPARE(series.dataProxy(), given);
    QCOMPARE(given->parent(), &series);
    QCOMPARE(given->series(), &series);
    QCOMPARE(series.mesh(), QAbstract3DSeries::Mesh::BevelBar);
    QCOMPARE(series.itemLabelFormat(), QStringLiteral("@valueLabel"));

    // A QPointer turns null when its object is deleted, which shows below that the old proxy goes
    // within setDataProxy() and not later in the event loop.
    QPointer<QBarDataProxy> old(given);
    auto *replacement = new QBarDataProxy;
    QSignalSpy proxyChanged(&series, &QBar3DSeries::dataProxyChanged);
    QSignalSpy seriesChanged(replacement, &QBarDataProxy::seriesChanged);
    series.setDataProxy(replacement);
    QVERIFY(old.isNull());
    QCOMPARE(proxyChanged.size(), 1);
    QCOMPARE(seriesChanged.size(), 1);
    // Setting the proxy already in place must not signal again.
    series.setDataProxy(replacement);
    QCOMPARE(proxyChanged.size(), 1);
}

void tst_BarDataModel::itemLabelComposesAxesAndValue()
{
    TestGraph graph;
    // The C locale fixes the decimal point, on which the texts compared below depend.
    graph.setLocale(QLocale::c());
    auto *rowAxis = new QCategory3DAxis;
    rowAxis->setLabels(labels("first,second"));
    rowAxis->setTitle(QStringLiteral("Rows"));
    auto *columnAxis = new QCategory3DAxis;
    columnAxis->setLabels(labels("x,y,z"));
    auto *valueAxis = new QValue3DAxis;
    valueAxis->setLabelFormat(QStringLiteral("%.2f"));
    valueAxis->setTitle(QStringLiteral("Value"));
    graph.setAxisZ(rowAxis);
    graph.setAxisX(columnAxis);
    graph.setAxisY(valueAxis);

    auto *series = new QBar3DSeries;
    series->setName(QStringLiteral("A"));
    QBarDataArray array = rows({ 3, 3 });
    array[1][2].setValue(2.5f);
    series->dataProxy()->resetArray(array);
    graph.addSeriesInternal(series);
    // No bar is selected yet, so there is nothing to label.
    QCOMPARE(series->itemLabel(), QString());

    // The two number formats differ on purpose: "%.1f" prints the value itself as 2.5, while
    // @valueLabel goes through the value axis and its "%.2f" to give 2.50. @rowLabel stands there
    // twice to show that every occurrence is replaced.
    series->setItemLabelFormat(
            QStringLiteral("%.1f @seriesName @rowLabel/@colLabel (@rowIdx,@colIdx) @rowTitle "
                           "@valueTitle=@valueLabel @rowLabel"));
    series->setSelectedBar(QPoint(1, 2));
    QCOMPARE(series->itemLabel(),
             QStringLiteral("2.5 A second/z (1,2) Rows Value=2.50 second"));
    // A label beyond the axis' list is empty.
    series->setSelectedBar(QPoint(1, 5));
    series->setItemLabelFormat(QStringLiteral("[@colLabel]"));
    QCOMPARE(series->itemLabel(), QStringLiteral("[]"));
    series->setSelectedBar(QBar3DSeries::invalidSelectionPosition());
    QCOMPARE(series->itemLabel(), QString());
}

void tst_BarDataModel::qmlSeriesRoundsSelectionAndTakesGradientsAndRowColors()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Plotara\n"
                      "Bar3DSeries {\n"
                      "    selectedBar: Qt.point(1.5, -2.5)\n"
                      "    baseGradient: Gradient { GradientStop { id: low; position: 0.2; color: 'red' }\n"
                      "                             GradientStop { position: 1; color: 'blue' } }\n"
                      "    rowColors: [ Color { color: 'red' }, Color { color: '#00ff00' } ]\n"
                      "    property QtObject firstColor: rowColors[0]\n"
                      "    function recolor() { low.color = '#00ff00' }\n"
                      "}\n",
                      QUrl("inline.qml"));
    // The caller owns the created object. Declared after the engine, it is destroyed before it.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *series = qobject_cast<QQuickGraphsBar3DSeries *>(object.get());
    QVERIFY(series);
    // Halves round away from zero: 1.5 becomes 2 and -2.5 becomes -3. The qualified name reaches
    // the QPoint getter of the C++ base; the QML side reads the same rounded position as a
    // QPointF.
    QCOMPARE(series->QBar3DSeries::selectedBar(), QPoint(2, -3));
    QCOMPARE(series->qmlSelectedBar(), QPointF(2, -3));
    QCOMPARE(series->invalidSelectionPosition(), QPointF(-1, -1));

    // The gradient reaches the series, completed to the full range, and
    // follows later edits of its stops.
    QGradientStops stops = series->QAbstract3DSeries::baseGradient().stops();
    // Two stops at 0.2 and 1 become three, as the first colour is repeated at 0.0.
    QCOMPARE(stops.size(), 3);
    QCOMPARE(stops.first(), QGradientStop(0.0, QColor(Qt::red)));
    QVERIFY(series->baseGradient().toQObject());
    QMetaObject::invokeMethod(series, "recolor");
    stops = series->QAbstract3DSeries::baseGradient().stops();
    QCOMPARE(stops.size(), 3);
    // The stop at 0.0 does not exist in the QML gradient; it turning green proves that the
    // completed gradient was worked out again. Qt::green is the same #00ff00 that recolor() sets.
    QCOMPARE(stops.first(), QGradientStop(0.0, QColor(Qt::green)));

    QCOMPARE(series->rowColors(), (QList<QColor>{ Qt::red, Qt::green }));
    auto *first = qvariant_cast<QQuickGraphsColor *>(series->property("firstColor"));
    QVERIFY(first);
    // Changing a Color object in place reaches the series without the list being assigned anew.
    first->setColor(Qt::yellow);
    QCOMPARE(series->rowColors(), (QList<QColor>{ Qt::yellow, Qt::green }));

    // Colours set from C++ appear as Color objects; one appended from QML
    // replaces them.
    series->setRowColors({ Qt::blue });
    QQmlListReference list(series, "rowColors");
    QVERIFY(list.isValid());
    QCOMPARE(list.count(), 2); // the two Color objects from QML are still there
    // Clearing the list takes the colours set from C++ with it, not just the Color objects.
    list.clear();
    QCOMPARE(series->rowColors(), QList<QColor>());
    // With no Color objects left from QML, the list now offers one object for each colour set from
    // C++.
    series->setRowColors({ Qt::blue, Qt::cyan });
    QCOMPARE(list.count(), 2);
    QCOMPARE(qobject_cast<QQuickGraphsColor *>(list.at(1))->color(), QColor(Qt::cyan));
    QQuickGraphsColor appended;
    appended.setColor(Qt::magenta);
    // The first object appended drops the two made from C++ colours, so magenta stands alone.
    list.append(&appended);
    QCOMPARE(series->rowColors(), QList<QColor>{ Qt::magenta });
    QTest::ignoreMessage(QtWarningMsg, "Color is invalid, use Color");
    // A null entry is refused with the warning, and the count stays at 1.
    list.append(nullptr);
    QCOMPARE(list.count(), 1);
    // The appended object lives on the stack and ends before the series does, so it is taken out
    // of the list first.
    list.clear();
}

void tst_BarDataModel::qmlSeriesTypeIsNotCreatable()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import Plotara\nQBar3DSeries {}\n", QUrl("inline.qml"));
    // The error already comes from compiling the text, so create() is not called.
    QVERIFY(component.isError());
    QVERIFY2(component.errorString().contains(
                     "Trying to create uncreatable: QBar3DSeries, use Bar3DSeries instead."),
             qPrintable(component.errorString()));
    // The proxy comes with its series and is not made from QML.
    QQmlComponent proxyComponent(&engine);
    proxyComponent.setData("import Plotara\nBarDataProxy {}\n", QUrl("inline.qml"));
    QVERIFY(proxyComponent.isError());
}

// The moc output is included below because the class with Q_OBJECT is defined in this source and
// not in a header.
QTEST_MAIN(tst_BarDataModel)

#include "tst_bardatamodel.moc"
