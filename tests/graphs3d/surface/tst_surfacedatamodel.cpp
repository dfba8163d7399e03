/*
 * Tests the surface series and its proxy, the editing part through tables: a _data function lists
 * edits as ProxyEdit lambdas, and the test function runs the edit of a table row on a fresh
 * series. The grid lives in the series and the proxy changes it there, so results are read back
 * from the series. A SignalLog attached after the first fill gathers what both objects emit from
 * then on. grid() makes heights that tell row and column, and heightsOf() writes them as one
 * string. Later tests use a TestGraph for item labels and a QQmlEngine for the QML types.
 */
#include <signallog.h>
#include <testgraph.h>

#include <qlogvalue3daxisformatter.h>
#include <qquickgraphssurface3dseries.h>
#include <qsurface3dseries.h>
#include <qsurface3dseries_p.h>
#include <qsurfacedataproxy.h>
#include <qsurfacedataproxy_p.h>
#include <qvalue3daxis.h>

#include <QtCore/qtemporarydir.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <functional>
#include <limits>
#include <memory>

// Declared by hand because initTestCase needs its address.
extern void qml_register_types_Plotara();

using ProxyEdit = std::function<void(QSurfaceDataProxy &)>;
// Test table cells are stored by meta type, so addColumn and QFETCH need this for a std::function.
Q_DECLARE_METATYPE(ProxyEdit)

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
// ignoreMessage compares the whole text, so this has to match the warning letter by letter.
const char *const RowLengthWarning =
        "Ignored surface data rows whose length differs from the column count.";

// rows rows of columns items; item (i, j) at x = j, y = 10 i + j, z = i.
QSurfaceDataArray grid(int rows, int columns, int firstRow = 0)
{
    // firstRow shifts the numbers, not the size: grid(1, 2, 10) is one row with the heights 100
    // and 101, which goes on where a grid of 10 rows ends.
    QSurfaceDataArray array;
    for (int i = firstRow; i < firstRow + rows; ++i) {
        QSurfaceDataRow row;
        for (int j = 0; j < columns; ++j)
            row.append(QSurfaceDataItem(float(j), float(10 * i + j), float(i)));
        array.append(row);
    }
    return array;
}

// The heights, row by row: "0 1|10 11".
QString heightsOf(const QSurfaceDataArray &array)
{
    // The heights used here are whole numbers and come out without a decimal point, so the
    // expected strings stay short.
    QStringList rowTexts;
    for (const QSurfaceDataRow &row : array) {
        QStringList values;
        for (const QSurfaceDataItem &item : row)
            values.append(QString::number(item.y()));
        rowTexts.append(values.join(QLatin1Char(' ')));
    }
    return rowTexts.join(QLatin1Char('|'));
}

} // namespace

// The surface data model without a graph: the proxy's edits of the grid and
// their signals, rows of another length, the checks on every index, the
// range of the grid, the series' drawing properties and texture, selection,
// item label and the QML type.
class tst_SurfaceDataModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void editsChangeGridAndSignalInOrder_data();
    void editsChangeGridAndSignalInOrder();
    void rowsOfAnotherLengthAreRefused_data();
    void rowsOfAnotherLengthAreRefused();
    void indicesOutsideTheGridChangeNothing_data();
    void indicesOutsideTheGridChangeNothing();
    void proxyWithoutSeriesWarnsAndReportsNoRows();
    void editsDoNotCopyTheGrid();
    void valueRangeOfTheGrid_data();
    void valueRangeOfTheGrid();
    void drawModeNeedsAFlag();
    void textureAndTextureFile();
    void itemLabelOfTheSelectedPoint();
    void qmlSeriesTakesProxyAndRoundsSelection();
};

void tst_SurfaceDataModel::initTestCase()
{
    // The function is not called here. Keeping its address in a volatile stops the compiler from
    // dropping the reference, so the linker has to bring in the code that registers the QML types.
    volatile auto registration = &qml_register_types_Plotara;
    Q_UNUSED(registration);
    registerTestGraph();
}

void tst_SurfaceDataModel::editsChangeGridAndSignalInOrder_data()
{
    // Each edit starts from 10 rows of 2 items.
    QTest::addColumn<ProxyEdit>("edit");
    // heights is the whole grid after the edit, and signalsEmitted is the full log in order, so an
    // extra signal fails the test as much as a lacking one.
    QTest::addColumn<QString>("heights");
    QTest::addColumn<QStringList>("signalsEmitted");
    const QString all = "0 1|10 11|20 21|30 31|40 41|50 51|60 61|70 71|80 81|90 91";
    // addRow returns the index of the new row, 10 after ten rows. When a QCOMPARE in a lambda
    // fails it leaves only the lambda, and the test function carries on.
    QTest::newRow("addRow")
            << ProxyEdit([](QSurfaceDataProxy &p) { QCOMPARE(p.addRow(grid(1, 2, 10).first()), 10); })
            << all + "|100 101"
            << QStringList{ "dataArrayChanged()", "rowsAdded(10,1)", "rowCountChanged(11)" };
    // For several rows the returned index is that of the first one added.
    QTest::newRow("addRows")
            << ProxyEdit([](QSurfaceDataProxy &p) { QCOMPARE(p.addRows(grid(2, 2, 10)), 10); })
            << all + "|100 101|110 111"
            << QStringList{ "dataArrayChanged()", "rowsAdded(10,2)", "rowCountChanged(12)" };
    QTest::newRow("insertRow")
            << ProxyEdit([](QSurfaceDataProxy &p) { p.insertRow(0, grid(1, 2, 10).first()); })
            << "100 101|" + all
            << QStringList{ "dataArrayChanged()", "rowsInserted(0,1)", "rowCountChanged(11)" };
    // An index equal to the row count is allowed and appends.
    QTest::newRow("insertRows at the count")
            << ProxyEdit([](QSurfaceDataProxy &p) { p.insertRows(10, grid(1, 2, 10)); })
            << all + "|100 101"
            << QStringList{ "dataArrayChanged()", "rowsInserted(10,1)", "rowCountChanged(11)" };
    // chopped(5) cuts the last row, "90 91", off the text.
    QTest::newRow("setRow")
            << ProxyEdit([](QSurfaceDataProxy &p) { p.setRow(9, grid(1, 2, 10).first()); })
            << all.chopped(5) + "100 101" << QStringList{ "dataArrayChanged()", "rowsChanged(9,1)" };
    // The row is equal to the one in place, so the array does not count as changed, but
    // rowsChanged is still sent.
    QTest::newRow("setRow with the row held")
            << ProxyEdit([](QSurfaceDataProxy &p) { p.setRow(0, p.series()->dataArray().at(0)); })
            << all << QStringList{ "rowsChanged(0,1)" };
    // The point (9, 1) is row 9, column 1. Its height 91 is the last two characters of the text,
    // which 7 replaces.
    QTest::newRow("setItem by point, x the row")
            << ProxyEdit([](QSurfaceDataProxy &p) { p.setItem(QPoint(9, 1), QSurfaceDataItem(0, 7, 0)); })
            << all.chopped(2) + "7" << QStringList{ "dataArrayChanged()", "itemChanged(9,1)" };
    // Only rows 8 and 9 exist from there on, so two rows go and 8 are left, while rowsRemoved
    // reports the 5 asked for. The two rows with their bars make the 12 characters cut off.
    QTest::newRow("removeRows past the end removes what there is")
            << ProxyEdit([](QSurfaceDataProxy &p) { p.removeRows(8, 5); }) << all.chopped(12)
            << QStringList{ "dataArrayChanged()", "rowsRemoved(8,5)", "rowCountChanged(8)" };
    QTest::newRow("resetArray")
            << ProxyEdit([](QSurfaceDataProxy &p) { p.resetArray(grid(1, 3)); }) << "0 1 2"
            << QStringList{ "dataArrayChanged()", "arrayReset()", "rowCountChanged(1)",
                            "columnCountChanged(3)" };
    // A reset reports both counts even when they are what they were; only dataArrayChanged depends
    // on a real change.
    QTest::newRow("resetArray with the grid held")
            << ProxyEdit([](QSurfaceDataProxy &p) { p.resetArray(p.series()->dataArray()); }) << all
            << QStringList{ "arrayReset()", "rowCountChanged(10)", "columnCountChanged(2)" };
    // Without an argument the reset leaves no rows and no columns.
    QTest::newRow("resetArray empties")
            << ProxyEdit([](QSurfaceDataProxy &p) { p.resetArray(); }) << ""
            << QStringList{ "dataArrayChanged()", "arrayReset()", "rowCountChanged(0)",
                            "columnCountChanged(0)" };
}

void tst_SurfaceDataModel::editsChangeGridAndSignalInOrder()
{
    QFETCH(ProxyEdit, edit);
    QFETCH(QString, heights);
    QFETCH(QStringList, signalsEmitted);
    QSurface3DSeries series;
    QSurfaceDataProxy *proxy = series.dataProxy();
    proxy->resetArray(grid(10, 2));
    // Attached after the grid is filled, so the signals of that first reset stay out of the log.
    SignalLog log{ proxy, &series };
    edit(*proxy);
    QCOMPARE(heightsOf(series.dataArray()), heights);
    QCOMPARE(log.entries, signalsEmitted);
}

void tst_SurfaceDataModel::rowsOfAnotherLengthAreRefused_data()
{
    QTest::addColumn<ProxyEdit>("edit");
    QSurfaceDataArray ragged = grid(3, 2);
    // Rows 0 and 1 have two items and row 2 has one, so a check of the first row alone would let
    // this through.
    ragged[2].removeLast();
    // ragged is captured by value because the lambda runs after this function has returned.
    QTest::newRow("resetArray") << ProxyEdit([ragged](QSurfaceDataProxy &p) { p.resetArray(ragged); });
    // The series' own setter has to refuse the same arrays as the proxy does.
    QTest::newRow("dataArray of the series")
            << ProxyEdit([ragged](QSurfaceDataProxy &p) { p.series()->setDataArray(ragged); });
    QTest::newRow("setRow shorter")
            << ProxyEdit([](QSurfaceDataProxy &p) { p.setRow(0, grid(1, 1).first()); });
    QTest::newRow("setRows one longer")
            << ProxyEdit([](QSurfaceDataProxy &p) {
                   // One bad row refuses the whole call: row 0 fits and row 1 has three items, yet
                   // not even row 0 may be reported as changed.
                   QSurfaceDataArray rows = grid(2, 2);
                   rows[1].append(QSurfaceDataItem());
                   p.setRows(0, rows);
               });
    // A refused row is answered with -1 in place of an index.
    QTest::newRow("addRow longer")
            << ProxyEdit([](QSurfaceDataProxy &p) { QCOMPARE(p.addRow(grid(1, 3).first()), -1); });
    // An empty row has length 0, which differs from the column count of 2 like any other wrong
    // length.
    QTest::newRow("addRows empty row")
            << ProxyEdit([](QSurfaceDataProxy &p) { p.addRows({ QSurfaceDataRow() }); });
    QTest::newRow("insertRow shorter")
            << ProxyEdit([](QSurfaceDataProxy &p) { p.insertRow(1, grid(1, 1).first()); });
    // The index 0 is valid here, so only the length of the third row can be the reason to refuse.
    QTest::newRow("insertRows ragged")
            << ProxyEdit([ragged](QSurfaceDataProxy &p) { p.insertRows(0, ragged); });
}

void tst_SurfaceDataModel::rowsOfAnotherLengthAreRefused()
{
    QFETCH(ProxyEdit, edit);
    QSurface3DSeries series;
    QSurfaceDataProxy *proxy = series.dataProxy();
    proxy->resetArray(grid(2, 2));
    SignalLog log{ proxy, &series };
    // The test also fails if the edit is refused without this warning.
    QTest::ignoreMessage(QtWarningMsg, RowLengthWarning);
    edit(*proxy);
    QCOMPARE(heightsOf(series.dataArray()), QStringLiteral("0 1|10 11"));
    QCOMPARE(log.entries, QStringList());
}

void tst_SurfaceDataModel::indicesOutsideTheGridChangeNothing_data()
{
    QTest::addColumn<ProxyEdit>("edit");
    // Being constexpr, these can be used in the lambda below without a capture.
    constexpr qsizetype Huge = std::numeric_limits<qsizetype>::max();
    constexpr qsizetype HugeNegative = std::numeric_limits<qsizetype>::min();
    QTest::newRow("setRow before") << ProxyEdit([](QSurfaceDataProxy &p) { p.setRow(-1, grid(1, 2).first()); });
    // The grid has 2 rows. Rows 1 and 2 are asked for and row 2 does not exist, so the call is
    // refused as a whole and not cut to what fits.
    QTest::newRow("setRows overlapping the end")
            << ProxyEdit([](QSurfaceDataProxy &p) { p.setRows(1, grid(2, 2)); });
    QTest::newRow("setItem column past")
            << ProxyEdit([](QSurfaceDataProxy &p) { p.setItem(0, 2, QSurfaceDataItem()); });
    // The ends of the index type show whether a bounds check holds without overflowing or
    // narrowing the index.
    QTest::newRow("setItem extreme")
            << ProxyEdit([](QSurfaceDataProxy &p) { p.setItem(Huge, HugeNegative, QSurfaceDataItem()); });
    // Index 2, the row count, would append; 3 is the first index refused.
    QTest::newRow("insertRows past")
            << ProxyEdit([](QSurfaceDataProxy &p) { p.insertRows(3, grid(1, 2)); });
    // A negative start is refused, unlike a count that reaches past the end, which is cut to the
    // rows there are.
    QTest::newRow("removeRows negative start")
            << ProxyEdit([](QSurfaceDataProxy &p) { p.removeRows(-1, 1); });
    QTest::newRow("removeRows no count") << ProxyEdit([](QSurfaceDataProxy &p) { p.removeRows(0, 0); });
    QTest::newRow("itemAt outside gives a default item") << ProxyEdit([](QSurfaceDataProxy &p) {
        // Reading outside the grid gives a default item. In the QPoint form x is the row, so (1,
        // 0) is row 1, column 0, with the height 10 * 1 + 0 = 10.
        QCOMPARE(p.itemAt(2, 0), QSurfaceDataItem());
        QCOMPARE(p.itemAt(QPoint(0, -1)), QSurfaceDataItem());
        QCOMPARE(p.itemAt(QPoint(1, 0)).y(), 10.0f);
    });
}

void tst_SurfaceDataModel::indicesOutsideTheGridChangeNothing()
{
    QFETCH(ProxyEdit, edit);
    QSurface3DSeries series;
    QSurfaceDataProxy *proxy = series.dataProxy();
    proxy->resetArray(grid(2, 2));
    SignalLog log{ proxy, &series };
    edit(*proxy);
    QCOMPARE(heightsOf(series.dataArray()), QStringLiteral("0 1|10 11"));
    // An edit that changes nothing must not signal either, or listeners would update for no
    // reason.
    QCOMPARE(log.entries, QStringList());
}

void tst_SurfaceDataModel::proxyWithoutSeriesWarnsAndReportsNoRows()
{
    QSurfaceDataProxy proxy;
    SignalLog log{ &proxy };
    // The rows are stored in the series, so a proxy on its own counts none.
    QCOMPARE(proxy.rowCount(), 0);
    QCOMPARE(proxy.columnCount(), 0);
    QTest::ignoreMessage(QtWarningMsg, "Series needs to be created to access data members");
    // There is no place to put the array, so it is dropped with a warning and no signal is sent.
    proxy.resetArray(grid(2, 2));
    QCOMPARE(log.entries, QStringList());
}

void tst_SurfaceDataModel::editsDoNotCopyTheGrid()
{
    QSurface3DSeries series;
    QSurfaceDataProxy *proxy = series.dataProxy();
    proxy->resetArray(grid(50, 50));
    // Raw pointers are kept because they do not share the data. A copy of the array held here
    // would raise its reference count and make the next edit detach, which is what the test must
    // rule out.
    const QSurfaceDataRow *rows = series.dataArray().constData();
    const QSurfaceDataItem *row7 = series.dataArray().at(7).constData();
    proxy->setItem(7, 3, QSurfaceDataItem(1, 2, 3));
    proxy->setRow(8, grid(1, 50).first());
    // Row 7 was edited in place, so its storage must be the same too. Row 8 was replaced as a
    // whole, and its address is therefore not compared.
    QCOMPARE(series.dataArray().constData(), rows);
    QCOMPARE(series.dataArray().at(7).constData(), row7);
}

void tst_SurfaceDataModel::valueRangeOfTheGrid_data()
{
    QTest::addColumn<QSurfaceDataArray>("array");
    QTest::addColumn<bool>("logarithmic");
    // min and max hold the range of x, y and z as one vector each.
    QTest::addColumn<QVector3D>("min");
    QTest::addColumn<QVector3D>("max");
    // x runs over the columns 0 to 3, z over the rows 0 to 2, and y up to 10 * 2 + 3 = 23.
    QTest::newRow("plain") << grid(3, 4) << false << QVector3D(0, 0, 0) << QVector3D(3, 23, 2);
    QSurfaceDataArray nanRow = grid(3, 2);
    // With no z in row 0 the lowest z is that of row 1. The heights of row 0 still count, so the
    // lowest y stays 0.
    for (QSurfaceDataItem &item : nanRow[0])
        item.setZ(NaN);
    QTest::newRow("first row without z takes the second")
            << nanRow << false << QVector3D(0, 0, 1) << QVector3D(1, 21, 2);
    QSurfaceDataArray nanColumn = grid(2, 3);
    // Column 2 has no x, so the largest x is the 1 of column 1, while its height 12 still is the
    // largest y. The height 0 of the first item is gone, which leaves 1 as the lowest.
    nanColumn[0][2].setX(NaN);
    nanColumn[1][2].setX(NaN);
    nanColumn[0][0].setY(NaN);
    QTest::newRow("last column without x takes the one before")
            << nanColumn << false << QVector3D(0, 1, 0) << QVector3D(1, 12, 1);
    // A logarithm needs values above zero, so the minimum is the smallest positive one: 1 in x, in
    // y (row 0, column 1) and in z.
    QTest::newRow("logarithmic axes refuse zero") << grid(3, 3) << true << QVector3D(1, 1, 1)
                                                  << QVector3D(2, 22, 2);
    QTest::newRow("empty") << QSurfaceDataArray() << false << QVector3D() << QVector3D();
    // With no items at all x and z fall back to 1 on logarithmic axes, and y stays at 0.
    QTest::newRow("empty on logarithmic axes")
            << QSurfaceDataArray() << true << QVector3D(1, 0, 1) << QVector3D(1, 0, 1);
    // One row with one item: minimum and maximum are equal, and the range is not widened at this
    // stage.
    QTest::newRow("flat") << QSurfaceDataArray{ { { 2, 5, 3 } } } << false << QVector3D(2, 5, 3)
                          << QVector3D(2, 5, 3);
}

void tst_SurfaceDataModel::valueRangeOfTheGrid()
{
    QFETCH(QSurfaceDataArray, array);
    QFETCH(bool, logarithmic);
    QFETCH(QVector3D, min);
    QFETCH(QVector3D, max);
    QSurface3DSeries series;
    series.dataProxy()->resetArray(array);
    // Makes a new axis per call, since x, y and z need one each. The formatter is what makes an
    // axis logarithmic.
    const auto axis = [logarithmic] {
        auto *axis = new QValue3DAxis;
        if (logarithmic)
            axis->setFormatter(new QLogValue3DAxisFormatter);
        return std::unique_ptr<QValue3DAxis>(axis);
    };
    const auto x = axis(), y = axis(), z = axis();
    // limitValues belongs to the private class, which get() reaches from the public proxy. It
    // returns the minimum and the maximum as a pair.
    const auto range =
            QSurfaceDataProxyPrivate::get(series.dataProxy())->limitValues(x.get(), y.get(), z.get());
    QCOMPARE(range.first, min);
    QCOMPARE(range.second, max);
}

void tst_SurfaceDataModel::drawModeNeedsAFlag()
{
    QSurface3DSeries series;
    QCOMPARE(series.drawMode(), QSurface3DSeries::DrawFlag::DrawSurfaceAndWireframe);
    QVERIFY(series.isFlatShadingEnabled());
    QSignalSpy changed(&series, &QSurface3DSeries::drawModeChanged);
    series.setDrawMode(QSurface3DSeries::DrawFlag::DrawWireframe);
    QCOMPARE(changed.size(), 1);
    QTest::ignoreMessage(QtWarningMsg, "You may not clear all draw flags. Mode not changed.");
    // Empty flags would draw nothing, so they are refused: the mode set before stays and no second
    // signal comes.
    series.setDrawMode(QSurface3DSeries::DrawFlags());
    QCOMPARE(series.drawMode(), QSurface3DSeries::DrawFlag::DrawWireframe);
    QCOMPARE(changed.size(), 1);
}

void tst_SurfaceDataModel::textureAndTextureFile()
{
    QTemporaryDir dir;
    const QString imageFile = dir.filePath(QStringLiteral("texture.png"));
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(imageFile));
    const QString textFile = dir.filePath(QStringLiteral("texture.txt"));
    {
        // The inner block closes the file, so its text is on disk before the series tries to read
        // it.
        QFile file(textFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not an image");
    }

    QSurface3DSeries series;
    SignalLog log{ &series };
    series.setTextureFile(imageFile);
    // The file is read inside the setter, so the size can be checked without running the event
    // loop.
    QCOMPARE(series.texture().size(), QSize(4, 2));
    QCOMPARE(series.textureFile(), imageFile);
    // The texture is reported before the file name.
    QCOMPARE(log.entries, (QStringList{ "textureChanged()", QStringLiteral("textureFileChanged(%1)").arg(imageFile) }));

    log.clear();
    // A file without an image and a file that is missing are refused alike, and the name of the
    // last good file is kept.
    for (const QString &bad : { textFile, dir.filePath(QStringLiteral("missing.png")) }) {
        QTest::ignoreMessage(QtWarningMsg, "Warning: Tried to set invalid image file as surface texture.");
        series.setTextureFile(bad);
    }
    QCOMPARE(series.textureFile(), imageFile);
    QCOMPARE(log.entries, QStringList());

    // A texture set directly forgets the file, without a signal for it.
    QImage other(1, 1, QImage::Format_RGB32);
    other.fill(Qt::blue);
    series.setTexture(other);
    QCOMPARE(series.textureFile(), QString());
    QCOMPARE(log.entries, QStringList{ "textureChanged()" });
}

void tst_SurfaceDataModel::itemLabelOfTheSelectedPoint()
{
    TestGraph graph;
    // The C locale writes a decimal point and no local digits, so toFloat can read the labels
    // back.
    graph.setLocale(QLocale::c());
    auto *series = new QSurface3DSeries;
    series->dataProxy()->resetArray(grid(6, 3));
    // The @xLabel parts are formatted by the axes, which the series gets from a graph.
    graph.addSeriesInternal(series);
    series->setItemLabelFormat(QStringLiteral("@xLabel @yLabel @zLabel"));
    // No point is selected yet, so the label is empty although a format is set.
    QCOMPARE(series->itemLabel(), QString());
    // x is the column, y the row.
    series->setSelectedPoint(QPoint(2, 5));
    // The parts are compared as numbers, so the count of decimals in a label does not matter. Mind
    // that the proxy reads a QPoint the other way round, with x as the row.
    const QStringList parts = series->itemLabel().split(QLatin1Char(' '));
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts.at(0).toFloat(), 2.0f);
    // Row 5, column 2: 10 * 5 + 2 = 52.
    QCOMPARE(parts.at(1).toFloat(), 52.0f);
    QCOMPARE(parts.at(2).toFloat(), 5.0f);
    // Columns run from 0 to 2, so column 3 is outside the grid and the label becomes empty again.
    series->setSelectedPoint(QPoint(3, 0));
    QCOMPARE(series->itemLabel(), QString());
}

void tst_SurfaceDataModel::qmlSeriesTakesProxyAndRoundsSelection()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The proxy is written as a plain child object, without a property name, and still has to end
    // up as the data proxy of the series. The fractions in selectedPoint show the rounding from a
    // real point to an integer one.
    component.setData("import QtQuick\nimport Plotara\n"
                      "Surface3DSeries {\n"
                      "    selectedPoint: Qt.point(1.5, -2.5)\n"
                      "    HeightMapSurfaceDataProxy { objectName: 'map'; maxXValue: 20 }\n"
                      "}\n",
                      QUrl("inline.qml"));
    // create() leaves the object to the caller. Declared after the engine, it is also destroyed
    // before it.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *series = qobject_cast<QQuickGraphsSurface3DSeries *>(object.get());
    QVERIFY(series);
    // The qualified call reads the integer point of the base class. Halves round away from zero:
    // 1.5 becomes 2 and -2.5 becomes -3.
    QCOMPARE(series->QSurface3DSeries::selectedPoint(), QPoint(2, -3));
    QCOMPARE(series->invalidSelectionPosition(), QPointF(-1, -1));
    QCOMPARE(series->dataProxy()->objectName(), QStringLiteral("map"));
    // The link is set in both directions: the series knows its proxy and the proxy its series.
    QCOMPARE(series->dataProxy()->series(), series);
    // The signal is overloaded, and qOverload picks the form with a QPointF.
    QSignalSpy selected(series, qOverload<QPointF>(&QQuickGraphsSurface3DSeries::selectedPointChanged));
    // 1e30 does not fit an int and NaN has no integer value, so converting them directly would be
    // undefined. The selection becomes the invalid position instead, reported once.
    series->setQmlSelectedPoint(QPointF(1e30, qQNaN()));
    QCOMPARE(series->QSurface3DSeries::selectedPoint(), QPoint(-1, -1));
    QCOMPARE(selected.size(), 1);

    QQmlComponent uncreatable(&engine);
    uncreatable.setData("import Plotara\nQSurface3DSeries {}\n", QUrl("inline.qml"));
    // The error is there as soon as the text is compiled, without a call of create().
    QVERIFY(uncreatable.isError());
    QVERIFY(uncreatable.errorString().contains(
            "Trying to create uncreatable: QSurface3DSeries, use Surface3DSeries instead."));
    // The proxy comes with its series and is not made from QML.
    QQmlComponent proxyComponent(&engine);
    proxyComponent.setData("import Plotara\nSurfaceDataProxy {}\n", QUrl("inline.qml"));
    QVERIFY(proxyComponent.isError());
}

QTEST_MAIN(tst_SurfaceDataModel)

#include "tst_surfacedatamodel.moc"
