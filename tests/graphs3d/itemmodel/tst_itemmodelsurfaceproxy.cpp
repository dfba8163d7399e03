/*
 * Checks how QItemModelSurfaceDataProxy turns a QStandardItemModel into a surface grid. A test
 * fills a model, builds a proxy over it with role names, hands the proxy to a QSurface3DSeries and
 * calls settle() before reading the grid, because a change of model, role or rule is resolved
 * later and not inside the setter. The result is read through the proxy or, as text from
 * positionsOf(), through the series. Edits of single cells in table form are the exception: they
 * are checked before settle(), since they reach the grid at once.
 */
#include "itemmodeltesting.h"

#include <signallog.h>

#include <qitemmodelsurfacedataproxy.h>
#include <qsurface3dseries.h>

#include <QtGui/qstandarditemmodel.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

using namespace ItemModelTesting;
using MultiMatch = QItemModelSurfaceDataProxy::MultiMatchBehavior;

namespace {

// Writes a grid as text, points of a row parted by spaces and rows by bars, so one comparison
// covers shape and values: two rows of two points read "5,7,1 6,8,1|5,9,2 6,10,2". An empty grid
// gives an empty string.
QString positionsOf(const QSurfaceDataArray &grid)
{
    QStringList rows;
    for (const QSurfaceDataRow &row : grid) {
        QStringList items;
        for (const QSurfaceDataItem &item : row)
            items.append(QStringLiteral("%1,%2,%3").arg(item.x()).arg(item.y()).arg(item.z()));
        rows.append(items.join(QLatin1Char(' ')));
    }
    return rows.join(QLatin1Char('|'));
}

// A table of rows x columns whose cell (r, c) shows r * 10 + c.
void fillTable(QStandardItemModel &model, int rows, int columns)
{
    // The size must be set before the cells are written: index() is invalid outside the table, and
    // setData() on an invalid index stores nothing.
    model.setRowCount(rows);
    model.setColumnCount(columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            model.setData(model.index(r, c), r * 10 + c);
    }
}

} // namespace

// The item-model surface proxy: the model's table as the grid with header
// positions, or a grid of named rows and columns with its multi-match rules.
class tst_ItemModelSurfaceProxy : public QObject
{
    Q_OBJECT

private slots:
    void tableGridTakesPositionsFromTheHeaders();
    void tableGridEditsApplyPointByPoint();
    void pointsOnOneCellFollowTheMultiMatchRule_data();
    void pointsOnOneCellFollowTheMultiMatchRule();
    void threeRoleFormPlacesPointsByRowAndColumn();
    void missingCellsAreAtTheOrigin();
    void withoutRolesTheGridIsEmpty();
};

void tst_ItemModelSurfaceProxy::tableGridTakesPositionsFromTheHeaders()
{
    QStandardItemModel model;
    fillTable(model, 4, 5);
    // The headers are numbers held as text, 0.5 to 2.5 across and 0 down to -3, so cell (3, 4)
    // with value 34 must land at x 2.5, y 34, z -3.
    for (int c = 0; c < 5; ++c)
        model.setHeaderData(c, Qt::Horizontal, QString::number(0.5 * (c + 1)));
    for (int r = 0; r < 4; ++r)
        model.setHeaderData(r, Qt::Vertical, QString::number(-r));
    auto *proxy = new QItemModelSurfaceDataProxy(&model, QStringLiteral("display"));
    QSurface3DSeries series(proxy);
    // The constructor that takes a single role turns the table form on by itself; that role
    // supplies y.
    QVERIFY(proxy->useModelCategories());
    settle();
    QCOMPARE(proxy->rowCount(), 4);
    QCOMPARE(proxy->columnCount(), 5);
    QCOMPARE(proxy->itemAt(3, 4).position(), QVector3D(2.5f, 34, -3));
    QCOMPARE(proxy->itemAt(0, 0).position(), QVector3D(0.5f, 0, 0));

    // Headers that are no numbers give the indices.
    QStandardItemModel named;
    fillTable(named, 3, 2);
    // Sections without a header of their own report section + 1, which would put cell (2, 1) at x
    // 2 and z 3. Expecting x 1 and z 2 therefore proves that the text headers fall back to the
    // indices.
    named.setHeaderData(1, Qt::Horizontal, QStringLiteral("b"));
    named.setHeaderData(2, Qt::Vertical, QStringLiteral("c"));
    proxy->setItemModel(&named);
    settle();
    QCOMPARE(proxy->itemAt(2, 1).position(), QVector3D(1, 21, 2));
}

void tst_ItemModelSurfaceProxy::tableGridEditsApplyPointByPoint()
{
    QStandardItemModel model;
    fillTable(model, 3, 3);
    auto *proxy = new QItemModelSurfaceDataProxy(&model, QStringLiteral("display"));
    QSurface3DSeries series(proxy);
    settle();
    // The log starts after the first settle(), so the signals of the initial resolve stay out of
    // it.
    SignalLog log{ proxy };
    model.setData(model.index(2, 1), 77);
    // Read without a settle() in between: the edit has to be applied and signalled within
    // setData().
    QCOMPARE(log.entries, QStringList{ "itemChanged(2,1)" });
    QCOMPARE(proxy->itemAt(2, 1).y(), 77.0f);
    QCOMPARE(proxy->itemAt(2, 1).x(), 2.0f); // the header position (section + 1) stays
    // A second turn must add nothing, which shows that the edit did not also queue a full resolve.
    settle();
    QCOMPARE(log.entries, QStringList{ "itemChanged(2,1)" });

    // A cell outside the grid resolves in full.
    model.blockSignals(true);
    // With the model's signals blocked the proxy does not hear of the fourth row, so its grid
    // still has three rows when the edit of row 3 arrives.
    model.setRowCount(4);
    model.blockSignals(false);
    model.setData(model.index(3, 0), 5);
    // Still the one entry from before: the edit outside the grid is not signalled as a point
    // change but waits for the next turn.
    QCOMPARE(log.entries.size(), 1);
    settle();
    QCOMPARE(proxy->rowCount(), 4);
}

void tst_ItemModelSurfaceProxy::pointsOnOneCellFollowTheMultiMatchRule_data()
{
    QTest::addColumn<MultiMatch>("behavior");
    QTest::addColumn<QVector3D>("point");
    QTest::newRow("first") << MultiMatch::First << QVector3D(1, 2, 10);
    QTest::newRow("last") << MultiMatch::Last << QVector3D(3, 4, 30);
    QTest::newRow("average") << MultiMatch::Average << QVector3D(2, 3, 20);
    // The two points are (1, 2, 10) and (3, 4, 30). Only y is summed, 2 + 4 = 6; x and z are
    // averaged to 2 and 20.
    QTest::newRow("cumulative y") << MultiMatch::CumulativeY << QVector3D(2, 6, 20);
}

void tst_ItemModelSurfaceProxy::pointsOnOneCellFollowTheMultiMatchRule()
{
    QFETCH(MultiMatch, behavior);
    QFETCH(QVector3D, point);
    QStandardItemModel model;
    // Both elements name row "a" and column "b", so they compete for one cell and the rule alone
    // decides its point.
    fillColumn(model, { { { RowRole, "a" }, { ColumnRole, "b" }, { XRole, 1 }, { YRole, 2 }, { ZRole, 10 } },
                        { { RowRole, "a" }, { ColumnRole, "b" }, { XRole, 3 }, { YRole, 4 }, { ZRole, 30 } } });
    auto *proxy = new QItemModelSurfaceDataProxy(&model, QStringLiteral("row"), QStringLiteral("column"),
                                                 QStringLiteral("x"), QStringLiteral("y"),
                                                 QStringLiteral("z"));
    QSurface3DSeries series(proxy);
    proxy->setMultiMatchBehavior(behavior);
    settle();
    // The expected text is built with the same number formatting as positionsOf(). A grid of one
    // point has no separators, so a second row or column would fail here too.
    QCOMPARE(positionsOf(series.dataArray()),
             QStringLiteral("%1,%2,%3").arg(point.x()).arg(point.y()).arg(point.z()));
    QCOMPARE(proxy->rowCategories(), QStringList{ "a" });
    QCOMPARE(proxy->columnCategoryIndex(QStringLiteral("b")), 0);
}

void tst_ItemModelSurfaceProxy::threeRoleFormPlacesPointsByRowAndColumn()
{
    QStandardItemModel model;
    fillColumn(model, { { { RowRole, 1 }, { ColumnRole, 5 }, { YRole, 7 } },
                        { { RowRole, 1 }, { ColumnRole, 6 }, { YRole, 8 } },
                        { { RowRole, 2 }, { ColumnRole, 5 }, { YRole, 9 } },
                        { { RowRole, 2 }, { ColumnRole, 6 }, { YRole, 10 } } });
    auto *proxy = new QItemModelSurfaceDataProxy(&model, QStringLiteral("row"), QStringLiteral("column"),
                                                 QStringLiteral("y"));
    // The short form reuses its two names: the column role also gives x and the row role also
    // gives z.
    QCOMPARE(proxy->xPosRole(), QStringLiteral("column"));
    QCOMPARE(proxy->zPosRole(), QStringLiteral("row"));
    QSurface3DSeries series(proxy);
    settle();
    QCOMPARE(positionsOf(series.dataArray()), QStringLiteral("5,7,1 6,8,1|5,9,2 6,10,2"));

    // Without x and z roles the row and column roles still place them.
    proxy->setXPosRole(QString());
    // An empty role name and a name the model does not have are treated alike, so the grid must
    // come out unchanged.
    proxy->setZPosRole(QStringLiteral("unknown"));
    settle();
    QCOMPARE(positionsOf(series.dataArray()), QStringLiteral("5,7,1 6,8,1|5,9,2 6,10,2"));
}

void tst_ItemModelSurfaceProxy::missingCellsAreAtTheOrigin()
{
    QStandardItemModel model;
    // Two elements on the diagonal span a grid of two rows by two columns and leave the cells (a,
    // y) and (b, x) without a point.
    fillColumn(model, { { { RowRole, "a" }, { ColumnRole, "x" }, { XRole, 1 }, { YRole, 1 }, { ZRole, 1 } },
                        { { RowRole, "b" }, { ColumnRole, "y" }, { XRole, 2 }, { YRole, 2 }, { ZRole, 2 } } });
    // Every rule is tried because each could treat a cell with no matches differently; an average
    // over none, for example, must still give 0,0,0.
    for (MultiMatch behavior : { MultiMatch::First, MultiMatch::Last, MultiMatch::Average,
                                 MultiMatch::CumulativeY }) {
        auto *proxy = new QItemModelSurfaceDataProxy(&model, QStringLiteral("row"),
                                                     QStringLiteral("column"), QStringLiteral("x"),
                                                     QStringLiteral("y"), QStringLiteral("z"));
        QSurface3DSeries series(proxy);
        proxy->setMultiMatchBehavior(behavior);
        settle();
        QCOMPARE(positionsOf(series.dataArray()), QStringLiteral("1,1,1 0,0,0|0,0,0 2,2,2"));
    }
}

void tst_ItemModelSurfaceProxy::withoutRolesTheGridIsEmpty()
{
    QStandardItemModel model;
    fillTable(model, 2, 2);
    auto *proxy = new QItemModelSurfaceDataProxy(&model, QStringLiteral("display"));
    QSurface3DSeries series(proxy);
    settle();
    QCOMPARE(proxy->rowCount(), 2);
    // Without the table form the grid needs row and column roles, and this proxy was given none,
    // so nothing can be placed.
    proxy->setUseModelCategories(false);
    settle();
    QCOMPARE(proxy->rowCount(), 0);
    // The display text now serves as row name, column name and y value. The cells hold 0, 1, 10
    // and 11, so each names a row of its own.
    proxy->remap(QStringLiteral("display"), QStringLiteral("display"), QString(),
                 QStringLiteral("display"), QString(), {}, {});
    settle();
    QCOMPARE(proxy->rowCount(), 4); // four distinct names
}

QTEST_MAIN(tst_ItemModelSurfaceProxy)

#include "tst_itemmodelsurfaceproxy.moc"
