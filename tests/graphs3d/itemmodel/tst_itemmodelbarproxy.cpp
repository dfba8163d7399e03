/*
 * Fills small QStandardItemModels, lets a QItemModelBarDataProxy turn them into bars, and compares
 * the values, categories, labels and signals that come out. The usual path is to fill a model, put
 * the proxy in a QBar3DSeries, set the roles, and call settle() so that the scheduled resolve
 * runs. Before settle() the bars are still the old ones, which the tests use to count arrayReset
 * signals. Two things happen without settle(): an edit of a single cell within the bars of a table
 * with model categories, and the emptying of the bars when the model is destroyed.
 */
#include "itemmodeltesting.h"

#include <signallog.h>

#include <qbar3dseries.h>
#include <qitemmodelbardataproxy.h>

#include <QtCore/qpointer.h>
#include <QtGui/qstandarditemmodel.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <memory>

using namespace ItemModelTesting;
using MultiMatch = QItemModelBarDataProxy::MultiMatchBehavior;

namespace {

// A proxy in a series, resolving a model.
struct BarsOf
{
    explicit BarsOf(QAbstractItemModel *model)
        : proxy(new QItemModelBarDataProxy(model)), series(proxy)
    { }
    // Has to stay declared before series: members are initialized in declaration order, and series
    // is built from this pointer.
    QItemModelBarDataProxy *proxy;
    QBar3DSeries series;
    // Writes the bars as text, with a space between the items of a row and a bar sign between
    // rows. The rows {1, 0} and {0, 2} give "1 0|0 2"; an empty array gives an empty string.
    QString values() const
    {
        QStringList rows;
        for (const QBarDataRow &row : series.dataArray()) {
            QStringList items;
            for (const QBarDataItem &item : row)
                items.append(QString::number(item.value()));
            rows.append(items.join(QLatin1Char(' ')));
        }
        return rows.join(QLatin1Char('|'));
    }
};

// The items (row "A", column "x", 1), (A, x, 3), (B, y, 2).
void fillCells(QStandardItemModel &model)
{
    // Two items fall on the bar A/x, while A/y and B/x get none, so one model covers both the
    // multi-match rule and the gaps. Each rotation is ten times its value, which lets the same
    // rule be followed in both.
    fillColumn(model, { { { RowRole, "A" }, { ColumnRole, "x" }, { ValueRole, 1 }, { RotationRole, 10 } },
                        { { RowRole, "A" }, { ColumnRole, "x" }, { ValueRole, 3 }, { RotationRole, 30 } },
                        { { RowRole, "B" }, { ColumnRole, "y" }, { ValueRole, 2 }, { RotationRole, 20 } } });
}

// Uses the names that nameRoles() gives the roles. Rotation stays unmapped, so tests that need it
// set that role themselves. The three setters lead to a single resolve at the next settle().
void mapRoles(QItemModelBarDataProxy &proxy)
{
    proxy.setRowRole(QStringLiteral("row"));
    proxy.setColumnRole(QStringLiteral("column"));
    proxy.setValueRole(QStringLiteral("value"));
}

// A table of rows x columns whose cell (r, c) shows r * 10 + c, with
// header data "R<r>" and "C<c>".
void fillTable(QStandardItemModel &model, int rows, int columns)
{
    model.setRowCount(rows);
    model.setColumnCount(columns);
    for (int r = 0; r < rows; ++r) {
        model.setHeaderData(r, Qt::Vertical, QStringLiteral("R%1").arg(r));
        // setData() writes the edit role by default, which QStandardItem stores as the display
        // role. A proxy that reads "display" therefore finds these numbers, for example 23 in cell
        // (2, 3).
        for (int c = 0; c < columns; ++c)
            model.setData(model.index(r, c), r * 10 + c);
    }
    for (int c = 0; c < columns; ++c)
        model.setHeaderData(c, Qt::Horizontal, QStringLiteral("C%1").arg(c));
}

} // namespace

// The item-model bar proxy and the resolver it shares with the other item-
// model proxies: the rules for several items on one bar, coalesced
// resolves, partial updates, patterns, and a model that goes away.
class tst_ItemModelBarProxy : public QObject
{
    Q_OBJECT

private slots:
    void itemsOnOneBarFollowTheMultiMatchRule_data();
    void itemsOnOneBarFollowTheMultiMatchRule();
    void fixedCategoriesChooseAndOrderTheBars();
    void changesInOneTurnResolveOnce();
    void modelResetDuringAPendingResolveResolvesOnce();
    void modelCategoriesTakeTheTableAndEditBarByBar();
    void partialUpdatesOnlyTouchTopLevelBarsInRange();
    void rowPatternGathersNamesIntoOneCategory();
    void emptyPatternRewritesNothing();
    void invalidPatternIsRefused();
    void rotationsComeFromTheirRole();
    void destroyedModelEmptiesTheBarsAndLeavesTheProxyIdle();
    void withoutRolesOrModelTheBarsAreEmpty();
};

void tst_ItemModelBarProxy::itemsOnOneBarFollowTheMultiMatchRule_data()
{
    QTest::addColumn<MultiMatch>("behavior");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("rotations");
    // The bar A/x gets the values 1 and 3 and the rotations 10 and 30. First keeps 1 and 10, Last
    // keeps 3 and 30, Average gives 2 and 20, and Cumulative gives 4 and 40. B/y has one item and
    // is the same under each rule; bars without an item are 0.
    QTest::newRow("first") << MultiMatch::First << "1 0|0 2" << "10 0|0 20";
    QTest::newRow("last") << MultiMatch::Last << "3 0|0 2" << "30 0|0 20";
    QTest::newRow("average") << MultiMatch::Average << "2 0|0 2" << "20 0|0 20";
    QTest::newRow("cumulative") << MultiMatch::Cumulative << "4 0|0 2" << "40 0|0 20";
}

void tst_ItemModelBarProxy::itemsOnOneBarFollowTheMultiMatchRule()
{
    QFETCH(MultiMatch, behavior);
    QFETCH(QString, values);
    QFETCH(QString, rotations);
    QStandardItemModel model;
    fillCells(model);
    BarsOf bars(&model);
    mapRoles(*bars.proxy);
    bars.proxy->setRotationRole(QStringLiteral("rotation"));
    bars.proxy->setMultiMatchBehavior(behavior);
    settle();
    QCOMPARE(bars.values(), values);
    QStringList rotationRows;
    for (const QBarDataRow &row : bars.series.dataArray()) {
        QStringList items;
        for (const QBarDataItem &item : row)
            items.append(QString::number(item.rotation()));
        rotationRows.append(items.join(QLatin1Char(' ')));
    }
    QCOMPARE(rotationRows.join(QLatin1Char('|')), rotations);
    QCOMPARE(bars.proxy->rowCategories(), (QStringList{ "A", "B" }));
    QCOMPARE(bars.proxy->columnCategories(), (QStringList{ "x", "y" }));
    // The series takes its labels from the categories that the resolve found, with no labels set
    // by hand.
    QCOMPARE(bars.series.rowLabels(), (QStringList{ "A", "B" }));
    QCOMPARE(bars.series.columnLabels(), (QStringList{ "x", "y" }));
    QCOMPARE(bars.proxy->rowCategoryIndex(QStringLiteral("B")), 1);
    // Category lookup is case-sensitive: "X" does not find "x", and a name that is not found gives
    // -1.
    QCOMPARE(bars.proxy->columnCategoryIndex(QStringLiteral("X")), -1);
}

void tst_ItemModelBarProxy::fixedCategoriesChooseAndOrderTheBars()
{
    QStandardItemModel model;
    fillCells(model);
    // Passing category lists turns the automatic categories off. Row "A" is not listed, so both of
    // its items are dropped; "C" is listed but has no items, so it becomes a row of zeros. The
    // columns follow the list, y before x, not the model.
    auto *proxy = new QItemModelBarDataProxy(&model, QStringLiteral("row"), QStringLiteral("column"),
                                             QStringLiteral("value"), QStringList{ "B", "C" },
                                             QStringList{ "y", "x" });
    QBar3DSeries series(proxy);
    QVERIFY(!proxy->autoRowCategories());
    settle();
    QCOMPARE(series.dataArray().size(), 2);
    QCOMPARE(series.dataArray().at(0).at(0).value(), 2.0f); // B/y
    QCOMPARE(series.dataArray().at(1).at(1).value(), 0.0f); // C/x: no item
    QCOMPARE(series.rowLabels(), (QStringList{ "B", "C" }));
}

void tst_ItemModelBarProxy::changesInOneTurnResolveOnce()
{
    QStandardItemModel model;
    fillCells(model);
    BarsOf bars(&model);
    // The spy is connected after the constructor and still sees its reset, because the constructor
    // only schedules the resolve. That resolve is reported although no roles are mapped yet.
    QSignalSpy reset(bars.proxy, &QBarDataProxy::arrayReset);
    settle();
    QCOMPARE(reset.size(), 1); // the model set in the constructor
    mapRoles(*bars.proxy);
    bars.proxy->setMultiMatchBehavior(MultiMatch::Cumulative);
    // Raises the first A/x value from 1 to 5, so the cumulative bar becomes 5 + 3 = 8.
    model.item(0)->setData(5, ValueRole);
    model.appendRow(new QStandardItem);
    // Roles, rule, edited item and appended row have all changed by now, but nothing is resolved
    // until the events run.
    QCOMPARE(reset.size(), 1);
    settle();
    QCOMPARE(reset.size(), 2);
    // The new item names an empty row and column.
    QCOMPARE(bars.values(), QStringLiteral("8 0 0|0 2 0|0 0 0"));
}

void tst_ItemModelBarProxy::modelResetDuringAPendingResolveResolvesOnce()
{
    QStandardItemModel model;
    fillCells(model);
    BarsOf bars(&model);
    mapRoles(*bars.proxy);
    settle();
    QSignalSpy reset(bars.proxy, &QBarDataProxy::arrayReset);
    bars.proxy->setMultiMatchBehavior(MultiMatch::First);
    // Clearing resets the model while the resolve asked for above is still waiting. The reset, the
    // refilled rows and the removal all have to merge into that one resolve.
    model.clear();
    fillCells(model);
    // Takes away the A/x item with the value 1, so First now finds 3. A bar showing 1 would come
    // from the contents before the removal.
    model.removeRow(0);
    settle();
    QCOMPARE(reset.size(), 1);
    QCOMPARE(bars.values(), QStringLiteral("3 0|0 2"));
}

void tst_ItemModelBarProxy::modelCategoriesTakeTheTableAndEditBarByBar()
{
    QStandardItemModel model;
    fillTable(model, 3, 4);
    // With a single role given, the proxy uses the table's own rows and columns as categories and
    // its header data as labels. The model needs no nameRoles() call, since "display" is a default
    // role name.
    auto *proxy = new QItemModelBarDataProxy(&model, QStringLiteral("display"));
    QBar3DSeries series(proxy);
    QVERIFY(proxy->useModelCategories());
    settle();
    QCOMPARE(series.dataArray().size(), 3);
    QCOMPARE(series.dataArray().at(2).size(), 4);
    QCOMPARE(series.dataArray().at(2).at(3).value(), 23.0f);
    QCOMPARE(series.rowLabels(), (QStringList{ "R0", "R1", "R2" }));
    QCOMPARE(series.columnLabels(), (QStringList{ "C0", "C1", "C2", "C3" }));

    SignalLog log{ proxy };
    // The cell lies within the bars, so the proxy changes that one bar before setData() returns.
    // The log is therefore compared without settle().
    model.setData(model.index(1, 2), 99);
    QCOMPARE(log.entries, QStringList{ "itemChanged(1,2)" });
    QCOMPARE(proxy->itemAt(1, 2).value(), 99.0f);
    settle();
    QCOMPARE(log.entries, QStringList{ "itemChanged(1,2)" }); // no resolve follows
}

void tst_ItemModelBarProxy::partialUpdatesOnlyTouchTopLevelBarsInRange()
{
    QStandardItemModel model;
    fillTable(model, 2, 2);
    auto *proxy = new QItemModelBarDataProxy(&model, QStringLiteral("display"));
    QBar3DSeries series(proxy);
    settle();
    SignalLog log{ proxy };

    // A child of a top-level item has the same row and column as a bar but
    // is no bar: the top-level bar keeps its value.
    QStandardItem *parent = model.item(0, 0);
    parent->appendRow({ new QStandardItem(QStringLiteral("7")), new QStandardItem(QStringLiteral("8")) });
    // Lets the resolve caused by the new child row run first, so that the cleared log shows only
    // what the edit causes.
    settle();
    log.clear();
    parent->child(0, 1)->setData(500, Qt::DisplayRole);
    QCOMPARE(log.entries, QStringList());
    settle();
    // A change below a top-level item is not applied to a single bar; it leads to a full resolve,
    // which reads the top-level cells again.
    QVERIFY(log.entries.contains(QStringLiteral("arrayReset()")));
    QCOMPARE(proxy->itemAt(0, 1).value(), 1.0f);

    // Cells past the bars (the model grew without a resolve yet) resolve in full.
    log.clear();
    QSignalSpy reset(proxy, &QBarDataProxy::arrayReset);
    // With its signals blocked the model gets a third column that the proxy does not hear of, so
    // the bars stay 2 x 2. The signals have to be on again before the edit, because the proxy
    // learns of the edit through them.
    model.blockSignals(true);
    model.setColumnCount(3);
    model.blockSignals(false);
    model.setData(model.index(1, 2), 12);
    // An edit in place at (1, 2) would write past the end of a row of two bars, so nothing is
    // reported until the full resolve.
    QCOMPARE(log.entries, QStringList());
    settle();
    QCOMPARE(reset.size(), 1);
    QCOMPARE(proxy->itemAt(1, 2).value(), 12.0f);
}

void tst_ItemModelBarProxy::rowPatternGathersNamesIntoOneCategory()
{
    QStandardItemModel model;
    fillColumn(model, { { { RowRole, "2024-01" }, { ColumnRole, "x" }, { ValueRole, "1,5" } },
                        { { RowRole, "2024-02" }, { ColumnRole, "x" }, { ValueRole, "2,5" } },
                        { { RowRole, "2025-01" }, { ColumnRole, "x" }, { ValueRole, "4,0" } } });
    BarsOf bars(&model);
    mapRoles(*bars.proxy);
    // The captured digits replace the whole name, so "2024-01" and "2024-02" both become "year
    // 2024" and share one row.
    bars.proxy->setRowRolePattern(QRegularExpression(QStringLiteral("^(\\d+)-.*$")));
    bars.proxy->setRowRoleReplace(QStringLiteral("year \\1"));
    // "1,5" does not convert to a number until the comma is a point. Cumulative then adds 1.5 and
    // 2.5 to 4 for 2024, and "4,0" gives 4 for 2025.
    bars.proxy->setValueRolePattern(QRegularExpression(QStringLiteral(",")));
    bars.proxy->setValueRoleReplace(QStringLiteral("."));
    bars.proxy->setMultiMatchBehavior(MultiMatch::Cumulative);
    settle();
    QCOMPARE(bars.proxy->rowCategories(), (QStringList{ "year 2024", "year 2025" }));
    QCOMPARE(bars.values(), QStringLiteral("4|4"));
}

void tst_ItemModelBarProxy::emptyPatternRewritesNothing()
{
    // A value that is a number but not as text: read as text it would be 0.
    QStandardItemModel model;
    fillColumn(model, { { { RowRole, "A" }, { ColumnRole, "x" }, { ValueRole, true } } });
    BarsOf bars(&model);
    mapRoles(*bars.proxy);
    // An empty expression matches at every position, so applying it would turn "A" into "-A-".
    // Both ways of making one, the default constructor and an empty string, have to count as no
    // pattern, which leaves true to convert directly to 1.
    bars.proxy->setRowRolePattern(QRegularExpression());
    bars.proxy->setRowRoleReplace(QStringLiteral("-"));
    bars.proxy->setValueRolePattern(QRegularExpression(QString()));
    bars.proxy->setValueRoleReplace(QStringLiteral("9"));
    settle();
    QCOMPARE(bars.proxy->rowCategories(), QStringList{ "A" });
    QCOMPARE(bars.values(), QStringLiteral("1"));
}

void tst_ItemModelBarProxy::invalidPatternIsRefused()
{
    QItemModelBarDataProxy proxy;
    QSignalSpy changed(&proxy, &QItemModelBarDataProxy::columnRolePatternChanged);
    // Has to come before the setter that warns. QtTest also fails the test if the announced
    // message never arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Ignored an invalid regular expression: \\(\\[a-.*"));
    proxy.setColumnRolePattern(QRegularExpression(QStringLiteral("([a-")));
    // A refused pattern leaves the property at its previous value, here the default, and emits no
    // change signal.
    QCOMPARE(proxy.columnRolePattern(), QRegularExpression());
    QCOMPARE(changed.size(), 0);
    proxy.setColumnRolePattern(QRegularExpression(QStringLiteral("[a-z]")));
    QCOMPARE(changed.size(), 1);
}

void tst_ItemModelBarProxy::rotationsComeFromTheirRole()
{
    QStandardItemModel model;
    fillColumn(model, { { { RowRole, "A" }, { ColumnRole, "x" }, { ValueRole, 1 }, { RotationRole, "turn 45" } } });
    BarsOf bars(&model);
    mapRoles(*bars.proxy);
    bars.proxy->setRotationRole(QStringLiteral("rotation"));
    // No replacement text is set, so the match is simply cut out and "turn 45" is read as 45.
    bars.proxy->setRotationRolePattern(QRegularExpression(QStringLiteral("turn ")));
    settle();
    QCOMPARE(bars.proxy->itemAt(0, 0).rotation(), 45.0f);
    // A role the model does not know gives no rotation.
    bars.proxy->setRotationRole(QStringLiteral("spin"));
    settle();
    QCOMPARE(bars.proxy->itemAt(0, 0).rotation(), 0.0f);
}

void tst_ItemModelBarProxy::destroyedModelEmptiesTheBarsAndLeavesTheProxyIdle()
{
    // Held by a pointer so that the test can destroy the model while the proxy and series live on.
    auto model = std::make_unique<QStandardItemModel>();
    fillCells(*model);
    BarsOf bars(model.get());
    mapRoles(*bars.proxy);
    settle();
    QCOMPARE(bars.series.dataArray().size(), 2);

    QSignalSpy modelChanged(bars.proxy, &QItemModelBarDataProxy::itemModelChanged);
    QSignalSpy reset(bars.proxy, &QBarDataProxy::arrayReset);
    bars.proxy->setMultiMatchBehavior(MultiMatch::First); // a resolve is pending
    model.reset();
    // Checked without settle(): the bars and labels must be gone as soon as the model is.
    QVERIFY(bars.series.dataArray().isEmpty());
    QVERIFY(bars.series.rowLabels().isEmpty());
    QCOMPARE(reset.size(), 1);
    QCOMPARE(modelChanged.size(), 1);
    // The signal carries null and not the address of the model being destroyed, so receivers get
    // no dangling pointer.
    QCOMPARE(modelChanged.at(0).at(0).value<const QAbstractItemModel *>(), nullptr);
    QVERIFY(!bars.proxy->itemModel());
    settle();
    // The resolve that was pending when the model went away must not run later and report a second
    // reset.
    QCOMPARE(reset.size(), 1);

    // A new model brings the bars back.
    QStandardItemModel next;
    fillCells(next);
    // The proxy has kept its role names, so setting the model is enough. As a later local, next is
    // destroyed before bars, so the proxy sees a model go away once more at the end.
    bars.proxy->setItemModel(&next);
    settle();
    QCOMPARE(bars.series.dataArray().size(), 2);
}

void tst_ItemModelBarProxy::withoutRolesOrModelTheBarsAreEmpty()
{
    QStandardItemModel model;
    fillCells(model);
    BarsOf bars(&model);
    mapRoles(*bars.proxy);
    settle();
    QVERIFY(!bars.series.dataArray().isEmpty());
    // Without a column role, items cannot be placed on bars. The result is an empty array, not the
    // bars of the last resolve.
    bars.proxy->setColumnRole(QString());
    settle();
    QVERIFY(bars.series.dataArray().isEmpty());
    bars.proxy->setColumnRole(QStringLiteral("column"));
    bars.proxy->setItemModel(nullptr);
    settle();
    QVERIFY(bars.series.dataArray().isEmpty());

    // Without a series nothing is resolved, and nothing warns.
    QItemModelBarDataProxy loose(&model, QStringLiteral("row"), QStringLiteral("column"),
                                 QStringLiteral("value"));
    settle();
    QCOMPARE(loose.rowCount(), 0);
}

// Creates the application object whose event queue settle() works through.
QTEST_MAIN(tst_ItemModelBarProxy)

#include "tst_itemmodelbarproxy.moc"
