/*
 * Feeds QStandardItemModels to a QItemModelScatterDataProxy and checks the items that reach its
 * QScatter3DSeries. A full resolve makes one item of each top-level cell, row by row, and runs
 * once settle() processes the events. For a one-column model, inserting, removing or editing
 * top-level rows changes the items before the model call returns, with a signal for each step.
 * With two columns, or for changes below an item, nothing happens until a full resolve reports
 * arrayReset. The SignalLog entries tell the two paths apart.
 */
#include "itemmodeltesting.h"

#include <signallog.h>

#include <qitemmodelscatterdataproxy.h>
#include <qscatter3dseries.h>
#include <scatteritemmodelhandler_p.h>

#include <QtGui/qstandarditemmodel.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

using namespace ItemModelTesting;

namespace {

// A proxy in a series, resolving x, y, z and rotation from the named roles.
struct ItemsOf
{
    // Maps x, y and z only; a test that needs rotations calls setRotationRole() itself.
    explicit ItemsOf(QAbstractItemModel *model)
        : proxy(new QItemModelScatterDataProxy(model, QStringLiteral("x"), QStringLiteral("y"),
                                               QStringLiteral("z"))),
          series(proxy)
    { }
    // Declared ahead of series, whose initializer uses it.
    QItemModelScatterDataProxy *proxy;
    QScatter3DSeries series;
    // Lists the x values in item order, such as "0 1 2". The tests give items distinct x values,
    // so the text shows which items are there and in what order.
    QString xs() const
    {
        QStringList values;
        for (const QScatterDataItem &item : series.dataArray())
            values.append(QString::number(item.x()));
        return values.join(QLatin1Char(' '));
    }
};

// A one-column model of count items whose x is first, first + 1, ...
void fillList(QStandardItemModel &model, int count, int first = 0)
{
    // For example, a count of 2 and a first of 5 give the items (5, 50, 500) and (6, 60, 600).
    nameRoles(model);
    for (int i = first; i < first + count; ++i) {
        auto *item = new QStandardItem;
        item->setData(i, XRole);
        item->setData(i * 10, YRole);
        item->setData(i * 100, ZRole);
        model.appendRow(item);
    }
}

// Sets x alone. The caller owns the item until it is handed to a model.
QStandardItem *itemAt(int x)
{
    auto *item = new QStandardItem;
    item->setData(x, XRole);
    return item;
}

} // namespace

// The item-model scatter proxy: every cell an item, rotations from text,
// and the edits of a one-column model applied at once.
class tst_ItemModelScatterProxy : public QObject
{
    Q_OBJECT

private slots:
    void tableGivesItemsRowByRow();
    void rotationTextGivesQuaternions_data();
    void rotationTextGivesQuaternions();
    void rotationRoleRemovedGivesIdentity();
    void oneColumnEditsApplyAtOnce();
    void twoColumnEditsResolveInFull();
    void childRowsOfATreeAreNoItems();
    void patternsRewriteCoordinates();
    void unknownRolesGiveZero();
    void destroyedModelEmptiesTheItems();
};

void tst_ItemModelScatterProxy::tableGivesItemsRowByRow()
{
    // Cell (r, c) gets x = r * 3 + c, its place when the table is read row by row: cell (4, 2) is
    // item 14. Any other reading order breaks the comparison below.
    QStandardItemModel model(10, 3);
    nameRoles(model);
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 3; ++c)
            model.setData(model.index(r, c), r * 3 + c, XRole);
    }
    ItemsOf items(&model);
    settle();
    QCOMPARE(items.series.dataArray().size(), 30);
    for (int i = 0; i < 30; ++i)
        QCOMPARE(items.series.dataArray().at(i).x(), float(i));
}

void tst_ItemModelScatterProxy::rotationTextGivesQuaternions_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QQuaternion>("rotation");
    // Text that starts with @ gives the angle in degrees first and then the axis, whereas
    // fromAxisAndAngle() takes the angle last.
    QTest::newRow("axis and angle")
            << QVariant("@90,0,1,0") << QQuaternion::fromAxisAndAngle(0, 1, 0, 90);
    // Four plain numbers are the scalar followed by x, y and z. This row is the identity, which is
    // also the result for unreadable text, so the next row is the one that proves the numbers are
    // read.
    QTest::newRow("four numbers") << QVariant("1,0,0,0") << QQuaternion();
    QTest::newRow("components") << QVariant("0.5,0.5,0.5,0.5") << QQuaternion(0.5, 0.5, 0.5, 0.5);
    // Too few numbers, or parts that are not numbers, give the identity rotation.
    QTest::newRow("three numbers") << QVariant("@90,0,1") << QQuaternion();
    QTest::newRow("not numbers") << QVariant("@a,b,c,d") << QQuaternion();
    QTest::newRow("a quaternion") << QVariant::fromValue(QQuaternion(0, 1, 0, 0))
                                  << QQuaternion(0, 1, 0, 0);
    QTest::newRow("nothing") << QVariant() << QQuaternion();
}

void tst_ItemModelScatterProxy::rotationTextGivesQuaternions()
{
    QFETCH(QVariant, value);
    QFETCH(QQuaternion, rotation);
    // Tests the conversion alone first, so a failure here is one of parsing and not of the role
    // mapping checked below.
    QCOMPARE(ScatterItemModelHandler::toQuaternion(value), rotation);

    // The same through a model.
    QStandardItemModel model;
    fillList(model, 1);
    model.item(0)->setData(value, RotationRole);
    ItemsOf items(&model);
    items.proxy->setRotationRole(QStringLiteral("rotation"));
    settle();
    QCOMPARE(items.series.dataArray().at(0).rotation(), rotation);
}

void tst_ItemModelScatterProxy::rotationRoleRemovedGivesIdentity()
{
    QStandardItemModel model;
    fillList(model, 2);
    model.item(1)->setData(QStringLiteral("rot=@45,1,0,0"), RotationRole);
    ItemsOf items(&model);
    items.proxy->setRotationRole(QStringLiteral("rotation"));
    // Strips the prefix, which leaves "@45,1,0,0" for the conversion: 45 degrees around the x
    // axis.
    items.proxy->setRotationRolePattern(QRegularExpression(QStringLiteral("^rot=")));
    settle();
    QCOMPARE(items.series.dataArray().at(1).rotation(), QQuaternion::fromAxisAndAngle(1, 0, 0, 45));
    // Clearing the role has to bring back the identity; the rotation from the last resolve must
    // not linger.
    items.proxy->setRotationRole(QString());
    settle();
    QCOMPARE(items.series.dataArray().at(1).rotation(), QQuaternion());
}

void tst_ItemModelScatterProxy::oneColumnEditsApplyAtOnce()
{
    QStandardItemModel model;
    fillList(model, 6);
    ItemsOf items(&model);
    settle();
    // Attached after the first resolve, so the log holds only what the edits below cause.
    SignalLog log{ items.proxy };

    // The two new rows carry no data yet and become items with x = 0. The edit that follows turns
    // the first into 40 and leaves the other at 0.
    model.insertRows(4, 2);
    model.setData(model.index(4, 0), 40, XRole); // an edit of an inserted row
    // Compared without settle(). The insertion is reported before the new count, and the edit
    // afterwards as a change of one item.
    QCOMPARE(log.entries, (QStringList{ "itemsInserted(4,2)", "itemCountChanged(8)", "itemsChanged(4,1)" }));
    QCOMPARE(items.xs(), QStringLiteral("0 1 2 3 40 0 4 5"));
    log.clear();
    model.removeRows(0, 3);
    QCOMPARE(log.entries, (QStringList{ "itemsRemoved(0,3)", "itemCountChanged(5)" }));
    QCOMPARE(items.xs(), QStringLiteral("3 40 0 4 5"));
    log.clear();
    // This row arrives with its x already set, so the log shows an insertion and no itemsChanged.
    model.appendRow(itemAt(6));
    QCOMPARE(items.xs(), QStringLiteral("3 40 0 4 5 6"));
    // Running the events must add nothing to the log: edits applied at once leave no resolve
    // pending.
    settle();
    QCOMPARE(log.entries, (QStringList{ "itemsInserted(5,1)", "itemCountChanged(6)" }));
}

void tst_ItemModelScatterProxy::twoColumnEditsResolveInFull()
{
    QStandardItemModel model(3, 2);
    nameRoles(model);
    ItemsOf items(&model);
    settle();
    SignalLog log{ items.proxy };
    model.insertRows(1, 2);
    model.setData(model.index(0, 1), 7, XRole);
    QCOMPARE(log.entries, QStringList());
    settle();
    // Both edits merge into one reset. Five rows of two columns make 10 items, and cell (0, 1) is
    // item 0 * 2 + 1 = 1.
    QCOMPARE(log.entries, (QStringList{ "arrayReset()", "itemCountChanged(10)" }));
    QCOMPARE(items.series.dataArray().at(1).x(), 7.0f);
}

void tst_ItemModelScatterProxy::childRowsOfATreeAreNoItems()
{
    QStandardItemModel model;
    fillList(model, 3);
    ItemsOf items(&model);
    settle();
    SignalLog log{ items.proxy };
    // Rows inserted under an item and edits of them must not become or
    // overwrite top-level items.
    model.item(0)->appendRow(itemAt(100));
    // The child is row 0 under its parent, the same row number as the first top-level item, whose
    // x must stay 0.
    model.item(0)->child(0)->setData(200, XRole);
    model.item(0)->removeRow(0);
    QCOMPARE(log.entries, QStringList());
    settle();
    // The resolve reports the count along with the reset although it is still 3.
    QCOMPARE(log.entries, (QStringList{ "arrayReset()", "itemCountChanged(3)" }));
    QCOMPARE(items.xs(), QStringLiteral("0 1 2"));
}

void tst_ItemModelScatterProxy::patternsRewriteCoordinates()
{
    QStandardItemModel model;
    fillColumn(model, { { { XRole, "x=1.5m" }, { YRole, "2" }, { ZRole, 3 } } });
    ItemsOf items(&model);
    // The group keeps only the number, so "x=1.5m" is read as 1.5. The y value is text and z an
    // integer; both convert without a pattern.
    items.proxy->setXPosRolePattern(QRegularExpression(QStringLiteral("^x=([0-9.]+)m$")));
    items.proxy->setXPosRoleReplace(QStringLiteral("\\1"));
    settle();
    QCOMPARE(items.series.dataArray().at(0).position(), QVector3D(1.5f, 2, 3));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Ignored an invalid regular expression: \\(.*"));
    items.proxy->setYPosRolePattern(QRegularExpression(QStringLiteral("(")));
    QCOMPARE(items.proxy->yPosRolePattern(), QRegularExpression());
}

void tst_ItemModelScatterProxy::unknownRolesGiveZero()
{
    QStandardItemModel model;
    fillList(model, 2, 5);
    ItemsOf items(&model);
    // The model has no role called "height", and the name for z is empty. Both coordinates become
    // 0 although the second item holds 60 and 600.
    items.proxy->remap(QStringLiteral("x"), QStringLiteral("height"), QString(), QString());
    settle();
    QCOMPARE(items.series.dataArray().at(1).position(), QVector3D(6, 0, 0));
}

void tst_ItemModelScatterProxy::destroyedModelEmptiesTheItems()
{
    auto *model = new QStandardItemModel;
    fillList(*model, 4);
    ItemsOf items(model);
    settle();
    QCOMPARE(items.series.dataArray().size(), 4);
    QSignalSpy modelChanged(items.proxy, &QItemModelScatterDataProxy::itemModelChanged);
    delete model;
    // The items have to be gone when delete returns, with no events run in between.
    QVERIFY(items.series.dataArray().isEmpty());
    QCOMPARE(modelChanged.size(), 1);
    QVERIFY(!items.proxy->itemModel());
}

QTEST_MAIN(tst_ItemModelScatterProxy)

#include "tst_itemmodelscatterproxy.moc"
