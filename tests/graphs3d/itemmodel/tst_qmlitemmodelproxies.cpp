#include "itemmodeltesting.h"

#include <qbar3dseries.h>
#include <qitemmodelbardataproxy.h>
#include <qitemmodelscatterdataproxy.h>
#include <qitemmodelsurfacedataproxy.h>
#include <qscatter3dseries.h>
#include <qsurface3dseries.h>

#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtTest/qtest.h>

#include <memory>

extern void qml_register_types_Plotara();

// The item-model proxies declared in QML over a ListModel: the arrays they
// resolve, and the ListModel's edits reaching them.
class tst_QmlItemModelProxies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void proxiesResolveAListModel();

private:
    template <typename T>
    T *find(const char *name) const
    {
        return m_root->findChild<T *>(QLatin1String(name));
    }

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;
};

void tst_QmlItemModelProxies::initTestCase()
{
    volatile auto registration = &qml_register_types_Plotara;
    Q_UNUSED(registration);
    m_engine = std::make_unique<QQmlEngine>();
    QQmlComponent component(m_engine.get(),
                            QUrl::fromLocalFile(QStringLiteral(PLOTARA_TEST_DATA_DIR
                                                               "/itemmodelproxies.qml")));
    m_root.reset(component.create());
    QVERIFY2(m_root, qPrintable(component.errorString()));
}

void tst_QmlItemModelProxies::proxiesResolveAListModel()
{
    auto *bars = find<QBar3DSeries>("bars");
    auto *points = find<QScatter3DSeries>("points");
    auto *surface = find<QSurface3DSeries>("surface");
    QVERIFY(bars && points && surface);
    QVERIFY(qobject_cast<QItemModelBarDataProxy *>(bars->dataProxy()));
    QVERIFY(qobject_cast<QItemModelScatterDataProxy *>(points->dataProxy()));
    QVERIFY(qobject_cast<QItemModelSurfaceDataProxy *>(surface->dataProxy()));
    ItemModelTesting::settle();

    // Bars: months gathered by year, shops as columns, amounts summed.
    QCOMPARE(bars->rowLabels(), (QStringList{ "2024", "2025" }));
    QCOMPARE(bars->columnLabels(), (QStringList{ "north", "south" }));
    QCOMPARE(bars->dataArray().at(0).at(0).value(), 7.0f);
    QCOMPARE(bars->dataArray().at(1).at(1).value(), 5.0f);
    QCOMPARE(bars->dataArray().at(1).at(0).value(), 0.0f);

    // Scatter: one item per element, with its rotation text read.
    QCOMPARE(points->dataArray().size(), 3);
    QCOMPARE(points->dataArray().at(1).position(), QVector3D(2, 20, 200));
    QCOMPARE(points->dataArray().at(0).rotation(), QQuaternion::fromAxisAndAngle(0, 1, 0, 90));
    QCOMPARE(points->dataArray().at(2).rotation(), QQuaternion());

    // Surface: a shop per row, a month per column.
    QCOMPARE(surface->dataProxy()->rowCount(), 2);
    QCOMPARE(surface->dataProxy()->columnCount(), 3);
    QCOMPARE(surface->dataProxy()->itemAt(1, 2).position(), QVector3D(3, 30, 300));
    QCOMPARE(surface->dataProxy()->itemAt(1, 0).position(), QVector3D());

    // Edits of the ListModel: the one-column scatter takes them at once, the
    // others resolve on the next turn.
    QMetaObject::invokeMethod(m_root.get(), "addSale");
    QMetaObject::invokeMethod(m_root.get(), "moveFirst");
    QCOMPARE(points->dataArray().size(), 4);
    QCOMPARE(points->dataArray().at(0).x(), 9.0f);
    QCOMPARE(bars->dataArray().at(1).at(1).value(), 5.0f);
    ItemModelTesting::settle();
    QCOMPARE(bars->dataArray().at(1).at(1).value(), 11.0f);
    QCOMPARE(surface->dataProxy()->columnCount(), 4);
    QCOMPARE(surface->dataProxy()->itemAt(0, 0).x(), 9.0f);
}

QTEST_MAIN(tst_QmlItemModelProxies)

#include "tst_qmlitemmodelproxies.moc"
