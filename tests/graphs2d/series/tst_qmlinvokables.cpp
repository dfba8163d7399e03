/*
 * Runs a table of JavaScript snippets against a QML document and passes a row when its snippet
 * returns true. The document is read from disk once, kept as bytes and instantiated afresh for
 * each row, so one snippet's edits to the objects do not reach the next. The data function
 * supplies the snippets, and the test function wraps each in a JavaScript function and evaluates
 * it with the document's root as scope. Since a snippet both makes the call and judges the
 * outcome, a new row needs just a name and a script, but it depends on the starting contents of
 * the document's objects.
 */
#include <plotaratest.h>

#include <QtCore/qfile.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQml/qqmlexpression.h>
#include <QtTest/qtest.h>

#include <memory>

// Every invokable method of the 2D types, called from JavaScript in each of
// its argument forms, with a check of what the call did. A call that picks
// the wrong overload, converts its arguments wrongly or throws fails here.
class tst_QmlInvokables : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots and skips them if it fails, so the rows can
    // count on a loaded document.
    void initTestCase();
    void callFromJavaScriptTakesEffect_data();
    void callFromJavaScriptTakesEffect();

private:
    // One engine serves all rows. As a member it outlives the object tree that each row creates
    // and destroys.
    QQmlEngine m_engine;
    QByteArray m_document;
};

void tst_QmlInvokables::initTestCase()
{
    // The macro has to expand to a string literal, because it is joined to the file name at
    // compile time.
    QFile file(QStringLiteral(PLOTARA_TEST_DATA_DIR "/invokables.qml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_document = file.readAll();
}

// The scripts count on this starting state: view holds four series, with line at index 0 and
// scatter at index 1; line has three points, the last two being (1, 1) and (2, 4); scatter has
// none; set1 holds 1, 2, 3; set2 holds three values that sum to 15; bars and pie are empty;
// categories holds 'x' and 'y'. Changing the document's data means changing the numbers expected
// here.
void tst_QmlInvokables::callFromJavaScriptTakesEffect_data()
{
    // The body of a function that makes the call and returns whether its
    // effect is there; the document's objects are in scope by their names.
    QTest::addColumn<QString>("script");

    // GraphsView
    QTest::newRow("GraphsView.addSeries(series)")
            << "var s = Qt.createQmlObject('import Plotara; LineSeries {}', view);"
               "view.addSeries(s); return view.hasSeries(s) && view.seriesList.length === 5"
               " && view.seriesList[4] === s;";
    // Inserting at 1 pushes scatter and the series after it up by one, so the four series become
    // five.
    QTest::newRow("GraphsView.insertSeries(index, series)")
            << "var s = Qt.createQmlObject('import Plotara; LineSeries {}', view);"
               "view.insertSeries(1, s); return view.seriesList[1] === s"
               " && view.seriesList.length === 5;";
    QTest::newRow("GraphsView.removeSeries(series)")
            << "view.removeSeries(scatter); return !view.hasSeries(scatter)"
               " && view.seriesList.length === 3;";
    // A number selects the overload that removes by position. With line gone from index 0, scatter
    // moves into its place.
    QTest::newRow("GraphsView.removeSeries(index)")
            << "view.removeSeries(0); return !view.hasSeries(line) && view.seriesList[0] === scatter;";
    // set1 is a bar set and not a series; passing it must give false rather than throw.
    QTest::newRow("GraphsView.hasSeries(series)")
            << "return view.hasSeries(pie) === true && view.hasSeries(set1) === false;";

    // XYSeries
    QTest::newRow("XYSeries.append(x, y)")
            << "line.append(3, 9); return line.count() === 4 && line.at(3) === Qt.point(3, 9);";
    QTest::newRow("XYSeries.append(point)")
            << "line.append(Qt.point(3, 9)); return line.count() === 4 && line.at(3).y === 9;";
    // The JavaScript array has to arrive as a list of points. Two more points after the first
    // three put (4, 16) at index 4.
    QTest::newRow("XYSeries.append(points)")
            << "line.append([Qt.point(3, 9), Qt.point(4, 16)]); return line.count() === 5"
               " && line.at(4).y === 16;";
    // The first two numbers name the old point by value. The point (1, 1) sits at index 1 and its
    // replacement keeps that index.
    QTest::newRow("XYSeries.replace(oldX, oldY, newX, newY)")
            << "line.replace(1, 1, 1, 7); return line.at(1).y === 7 && line.count() === 3;";
    // This form and the one taking an index and a point both have two arguments, so the type of
    // the first one decides which overload runs.
    QTest::newRow("XYSeries.replace(oldPoint, newPoint)")
            << "line.replace(Qt.point(1, 1), Qt.point(1, 7)); return line.at(1).y === 7;";
    // With three numbers the first is an index: point 2 changes from (2, 4) to (5, 25).
    QTest::newRow("XYSeries.replace(index, x, y)")
            << "line.replace(2, 5, 25); return line.at(2).x === 5 && line.at(2).y === 25;";
    QTest::newRow("XYSeries.replace(index, point)")
            << "line.replace(2, Qt.point(5, 25)); return line.at(2).x === 5 && line.at(2).y === 25;";
    // A single array replaces the whole content, so three points become one.
    QTest::newRow("XYSeries.replace(points)")
            << "line.replace([Qt.point(8, 8)]); return line.count() === 1 && line.at(0).x === 8;";
    // The two numbers are coordinates, not an index and a count. Once (1, 1) is gone, (2, 4) moves
    // down to index 1.
    QTest::newRow("XYSeries.remove(x, y)")
            << "line.remove(1, 1); return line.count() === 2 && line.at(1).y === 4;";
    QTest::newRow("XYSeries.remove(point)")
            << "line.remove(Qt.point(1, 1)); return line.count() === 2 && line.at(1).y === 4;";
    // A single number is an index, so the former point 1 becomes point 0.
    QTest::newRow("XYSeries.remove(index)")
            << "line.remove(0); return line.count() === 2 && line.at(0).y === 1;";
    QTest::newRow("XYSeries.insert(index, point)")
            << "line.insert(1, Qt.point(0.5, 0.25)); return line.count() === 4"
               " && line.at(1).y === 0.25;";
    QTest::newRow("XYSeries.clear()") << "line.clear(); return line.count() === 0;";
    QTest::newRow("XYSeries.at(index)") << "return line.at(2).x === 2 && line.at(2).y === 4;";
    // A point that is not in the series gives -1.
    QTest::newRow("XYSeries.find(point)")
            << "return line.find(Qt.point(2, 4)) === 2 && line.find(Qt.point(9, 9)) === -1;";
    QTest::newRow("XYSeries.removeMultiple(index, count)")
            << "line.removeMultiple(0, 2); return line.count() === 1 && line.at(0).y === 4;";
    // The operands run from left to right, so the count is read after the successful take and
    // before the one that finds nothing and returns false.
    QTest::newRow("XYSeries.take(point)")
            << "return line.take(Qt.point(1, 1)) === true && line.count() === 2"
               " && line.take(Qt.point(9, 9)) === false;";
    // Here count is a method and needs its parentheses, while the bar, pie and category rows read
    // count as a property.
    QTest::newRow("XYSeries.count()") << "return line.count() === 3 && scatter.count() === 0;";
    QTest::newRow("XYSeries.isPointSelected(index)")
            << "line.selectPoint(1); return line.isPointSelected(1) === true"
               " && line.isPointSelected(0) === false;";
    QTest::newRow("XYSeries.selectPoint(index)")
            << "line.selectPoint(2); return line.selectedPoints.length === 1"
               " && line.selectedPoints[0] === 2;";
    QTest::newRow("XYSeries.deselectPoint(index)")
            << "line.selectPoint(2); line.deselectPoint(2); return line.selectedPoints.length === 0;";
    // The state is saved in a variable while the point is selected, because the second call clears
    // it before the return.
    QTest::newRow("XYSeries.setPointSelected(index, selected)")
            << "line.setPointSelected(0, true); var on = line.isPointSelected(0);"
               "line.setPointSelected(0, false); return on && !line.isPointSelected(0);";
    QTest::newRow("XYSeries.selectAllPoints()")
            << "line.selectAllPoints(); return line.selectedPoints.length === 3;";
    QTest::newRow("XYSeries.deselectAllPoints()")
            << "line.selectAllPoints(); line.deselectAllPoints();"
               "return line.selectedPoints.length === 0;";
    QTest::newRow("XYSeries.selectPoints(indexes)")
            << "line.selectPoints([0, 2]); return line.isPointSelected(0) && line.isPointSelected(2)"
               " && !line.isPointSelected(1);";
    // Starting from all three points selected, taking out 0 and 2 must leave exactly point 1.
    QTest::newRow("XYSeries.deselectPoints(indexes)")
            << "line.selectAllPoints(); line.deselectPoints([0, 2]);"
               "return line.selectedPoints.length === 1 && line.isPointSelected(1);";
    // Point 0 starts selected and point 1 does not, so one call covers both directions of the
    // toggle.
    QTest::newRow("XYSeries.toggleSelection(indexes)")
            << "line.selectPoint(0); line.toggleSelection([0, 1]);"
               "return !line.isPointSelected(0) && line.isPointSelected(1);";

    // BarSet
    QTest::newRow("BarSet.append(value)")
            << "set1.append(9); return set1.count === 4 && set1.at(3) === 9;";
    // An array must add its numbers one by one: three values become five, with 8 and 9 in their
    // given order.
    QTest::newRow("BarSet.append(values)")
            << "set1.append([8, 9]); return set1.count === 5 && set1.at(3) === 8 && set1.at(4) === 9;";
    QTest::newRow("BarSet.insert(index, value)")
            << "set1.insert(0, 7); return set1.count === 4 && set1.at(0) === 7 && set1.at(1) === 1;";
    QTest::newRow("BarSet.remove(index)")
            << "set1.remove(0); return set1.count === 2 && set1.at(0) === 2;";
    // The second argument is a count, so the first two values go and the 3 moves to index 0.
    QTest::newRow("BarSet.remove(index, count)")
            << "set1.remove(0, 2); return set1.count === 1 && set1.at(0) === 3;";
    QTest::newRow("BarSet.replace(index, value)")
            << "set1.replace(1, 20); return set1.at(1) === 20 && set1.count === 3;";
    QTest::newRow("BarSet.at(index)") << "return set2.at(2) === 6;";
    QTest::newRow("BarSet.count()") << "return set2.count === 3;";
    QTest::newRow("BarSet.sum()") << "return set2.sum() === 15;";
    QTest::newRow("BarSet.clear()") << "set2.clear(); return set2.count === 0;";
    QTest::newRow("BarSet.isBarSelected(index)")
            << "set1.selectBar(1); return set1.isBarSelected(1) === true"
               " && set1.isBarSelected(0) === false;";
    QTest::newRow("BarSet.selectBar(index)")
            << "set1.selectBar(2); return set1.selectedBars.length === 1"
               " && set1.selectedBars[0] === 2;";
    QTest::newRow("BarSet.deselectBar(index)")
            << "set1.selectBar(2); set1.deselectBar(2); return set1.selectedBars.length === 0;";
    QTest::newRow("BarSet.setBarSelected(index, selected)")
            << "set1.setBarSelected(0, true); var on = set1.isBarSelected(0);"
               "set1.setBarSelected(0, false); return on && !set1.isBarSelected(0);";
    QTest::newRow("BarSet.selectAllBars()")
            << "set1.selectAllBars(); return set1.selectedBars.length === 3;";
    QTest::newRow("BarSet.deselectAllBars()")
            << "set1.selectAllBars(); set1.deselectAllBars(); return set1.selectedBars.length === 0;";
    QTest::newRow("BarSet.selectBars(indexes)")
            << "set1.selectBars([0, 2]); return set1.isBarSelected(0) && set1.isBarSelected(2)"
               " && !set1.isBarSelected(1);";
    QTest::newRow("BarSet.deselectBars(indexes)")
            << "set1.selectAllBars(); set1.deselectBars([0, 2]);"
               "return set1.selectedBars.length === 1 && set1.isBarSelected(1);";
    // As with the points, bar 0 goes from selected to clear and bar 1 the other way.
    QTest::newRow("BarSet.toggleSelection(indexes)")
            << "set1.selectBar(0); set1.toggleSelection([0, 1]);"
               "return !set1.isBarSelected(0) && set1.isBarSelected(1);";

    // BarSeries
    QTest::newRow("BarSeries.append(sets)")
            << "return bars.append([set1, set2]) === true && bars.count === 2"
               " && bars.at(0) === set1 && bars.at(1) === set2;";
    QTest::newRow("BarSeries.append(set)")
            << "return bars.append(set1) === true && bars.count === 1 && bars.at(0) === set1;";
    // Reading the label afterwards shows that a taken set is still alive and usable. The rows for
    // remove do not touch the removed set again.
    QTest::newRow("BarSeries.take(set)")
            << "bars.append([set1, set2]); return bars.take(set1) === true && bars.count === 1"
               " && bars.at(0) === set2 && set1.label === 'one';";
    QTest::newRow("BarSeries.count()")
            << "bars.append([set1, set2]); return bars.count === 2;";
    QTest::newRow("BarSeries.remove(index)")
            << "bars.append([set1, set2]); return bars.remove(0) === true && bars.count === 1"
               " && bars.at(0) === set2;";
    QTest::newRow("BarSeries.remove(set)")
            << "bars.append([set1, set2]); return bars.remove(set2) === true && bars.count === 1"
               " && bars.at(0) === set1;";
    // set1 goes in first, so finding set2 at index 0 shows that the index was respected and the
    // set was not just appended.
    QTest::newRow("BarSeries.insert(index, set)")
            << "bars.append(set1); return bars.insert(0, set2) === true && bars.count === 2"
               " && bars.at(0) === set2;";
    QTest::newRow("BarSeries.clear()")
            << "bars.append([set1, set2]); bars.clear(); return bars.count === 0;";
    // This row judges the call by its effect alone, whereas the other two replace forms also check
    // for a returned true.
    QTest::newRow("BarSeries.replace(index, set)")
            << "bars.append([set1, set2]); bars.replace(1, set3); return bars.count === 2"
               " && bars.at(1) === set3;";
    // An index past the end gives null instead of an error.
    QTest::newRow("BarSeries.at(index)")
            << "bars.append([set1, set2]); return bars.at(1) === set2 && bars.at(5) === null;";
    QTest::newRow("BarSeries.find(set)")
            << "bars.append([set1, set2]); return bars.find(set2) === 1 && bars.find(set3) === -1;";
    QTest::newRow("BarSeries.removeMultiple(index, count)")
            << "bars.append([set1, set2, set3]); bars.removeMultiple(0, 2); return bars.count === 1"
               " && bars.at(0) === set3;";
    // The old set is named by the object itself, and the new one takes over its index.
    QTest::newRow("BarSeries.replace(oldSet, newSet)")
            << "bars.append([set1, set2]); return bars.replace(set1, set3) === true"
               " && bars.at(0) === set3 && bars.count === 2;";
    QTest::newRow("BarSeries.replace(sets)")
            << "bars.append(set1); return bars.replace([set2, set3]) === true && bars.count === 2"
               " && bars.at(0) === set2 && bars.at(1) === set3;";
    // Selecting on the series reaches down into its sets, so both report all three of their bars.
    QTest::newRow("BarSeries.selectAll()")
            << "bars.append([set1, set2]); bars.selectAll(); return set1.selectedBars.length === 3"
               " && set2.selectedBars.length === 3;";
    QTest::newRow("BarSeries.deselectAll()")
            << "bars.append([set1, set2]); bars.selectAll(); bars.deselectAll();"
               "return set1.selectedBars.length === 0 && set2.selectedBars.length === 0;";

    // PieSeries
    QTest::newRow("PieSeries.append(slice)")
            << "return pie.append(slice1) === true && pie.count === 1 && pie.at(0) === slice1;";
    QTest::newRow("PieSeries.append(slices)")
            << "return pie.append([slice1, slice2]) === true && pie.count === 2"
               " && pie.at(1) === slice2;";
    QTest::newRow("PieSeries.insert(index, slice)")
            << "pie.append(slice1); return pie.insert(0, slice2) === true && pie.count === 2"
               " && pie.at(0) === slice2;";
    QTest::newRow("PieSeries.remove(slice)")
            << "pie.append([slice1, slice2]); return pie.remove(slice1) === true && pie.count === 1"
               " && pie.at(0) === slice2;";
    QTest::newRow("PieSeries.clear()")
            << "pie.append([slice1, slice2]); pie.clear(); return pie.count === 0;";
    // This overload creates the slice itself and returns it. The identity check with at(0) shows
    // that the returned object is the one stored, not a copy.
    QTest::newRow("PieSeries.append(label, value)")
            << "var s = pie.append('d', 4); return s !== null && s.label === 'd' && s.value === 4"
               " && pie.count === 1 && pie.at(0) === s;";
    // Index 2 is the first one past the end of two slices, the nearest value that must give null.
    QTest::newRow("PieSeries.at(index)")
            << "pie.append([slice1, slice2]); return pie.at(1) === slice2 && pie.at(2) === null;";
    // The lookup is by label and returns the slice or null, unlike the find of bars, which returns
    // an index or -1.
    QTest::newRow("PieSeries.find(label)")
            << "pie.append([slice1, slice2]); return pie.find('b') === slice2"
               " && pie.find('z') === null;";
    QTest::newRow("PieSeries.replace(index, slice)")
            << "pie.append([slice1, slice2]); return pie.replace(0, slice3) === true"
               " && pie.at(0) === slice3 && pie.count === 2;";
    // Starting at 1 with a count of 2 reaches exactly to the end and leaves slice1 alone.
    QTest::newRow("PieSeries.removeMultiple(index, count)")
            << "pie.append([slice1, slice2, slice3]); pie.removeMultiple(1, 2);"
               "return pie.count === 1 && pie.at(0) === slice1;";
    QTest::newRow("PieSeries.remove(index)")
            << "pie.append([slice1, slice2]); return pie.remove(0) === true && pie.count === 1"
               " && pie.at(0) === slice2;";
    QTest::newRow("PieSeries.replace(oldSlice, newSlice)")
            << "pie.append([slice1, slice2]); return pie.replace(slice2, slice3) === true"
               " && pie.at(1) === slice3;";
    QTest::newRow("PieSeries.replace(slices)")
            << "pie.append(slice1); return pie.replace([slice2, slice3]) === true"
               " && pie.count === 2 && pie.at(0) === slice2 && pie.at(1) === slice3;";
    // The label is read after the take, so the slice must outlive its removal from the series.
    QTest::newRow("PieSeries.take(slice)")
            << "pie.append([slice1, slice2]); return pie.take(slice1) === true && pie.count === 1"
               " && slice1.label === 'a';";

    // BarCategoryAxis
    QTest::newRow("BarCategoryAxis.append(categories)")
            << "categories.append(['z', 'w']); return categories.count === 4"
               " && categories.at(3) === 'w';";
    // A plain string has to go in as one category and must not end up in the overload for lists.
    QTest::newRow("BarCategoryAxis.append(category)")
            << "categories.append('z'); return categories.count === 3 && categories.at(2) === 'z';";
    // A string removes by name and a number by position, as in the next row. They drop different
    // entries, 'x' here and 'y' there.
    QTest::newRow("BarCategoryAxis.remove(category)")
            << "categories.remove('x'); return categories.count === 1 && categories.at(0) === 'y';";
    QTest::newRow("BarCategoryAxis.remove(index)")
            << "categories.remove(1); return categories.count === 1 && categories.at(0) === 'x';";
    QTest::newRow("BarCategoryAxis.insert(index, category)")
            << "categories.insert(0, 'w'); return categories.count === 3"
               " && categories.at(0) === 'w';";
    // The new name takes the index of the old one, so the order and the count stay the same.
    QTest::newRow("BarCategoryAxis.replace(old, new)")
            << "categories.replace('y', 'v'); return categories.at(1) === 'v'"
               " && categories.count === 2;";
    QTest::newRow("BarCategoryAxis.clear()")
            << "categories.clear(); return categories.count === 0;";
    QTest::newRow("BarCategoryAxis.at(index)")
            << "return categories.at(0) === 'x' && categories.at(1) === 'y';";
}

// Builds a new copy of the document, runs the row's script in its scope, and requires a result
// without an error that converts to true.
void tst_QmlInvokables::callFromJavaScriptTakesEffect()
{
    QFETCH(QString, script);
    QQmlComponent component(&m_engine);
    // The bytes come from memory, so the URL serves to name the document in error messages and as
    // the base for relative addresses.
    component.setData(m_document, QUrl(QStringLiteral("invokables.qml")));
    // The caller owns what create returns. The pointer deletes the tree when the row ends, also
    // when a failed check returns early.
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));

    // Names of the document's objects, as aliases of its root.
    QQmlExpression expression(m_engine.contextForObject(root.get()), root.get(),
                              QStringLiteral("(function() {") + script
                                      + QStringLiteral("})()"));
    // The function wrapped around the script is what makes its var and return statements legal in
    // an expression.
    const QVariant result = expression.evaluate();
    // This has to come before the check of the value: a script that throws also yields no usable
    // result, and would otherwise be reported as a false return without its cause.
    QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
    // A script that lacks its return statement gives an invalid variant, which converts to false,
    // so the row fails rather than passing unnoticed.
    QVERIFY2(result.toBool(), qPrintable(QStringLiteral("returned ") + result.toString()));
}

// Supplies main with an application object and runs the slots. The generated moc file has to be
// included in this source because the Q_OBJECT class is declared here and not in a header.
QTEST_MAIN(tst_QmlInvokables)

#include "tst_qmlinvokables.moc"
