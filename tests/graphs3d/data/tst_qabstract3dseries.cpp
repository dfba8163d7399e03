/*
 * Checks the state that 3D series types have in common: the change bits and signals raised by
 * setters, the theme's right to replace a colour, the lazily made item label and the ownership of
 * the data proxy. TestSeries takes the place of a concrete series, and its private object counts
 * how often the base class asks for a label. Some tests use a series on its own, while others add
 * it to a QQuickGraphsItem and watch how the graph's flags, visibility or theme act on it. Change
 * bits accumulate, so a test clears them just before the setter it measures.
 */
#include <plotaratest.h>

#include <qabstract3dseries.h>
#include <qabstract3dseries_p.h>
#include <qabstractdataproxy.h>
#include <qabstractdataproxy_p.h>
#include <qgraphstheme.h>
#include <qquickgraphsitem.h>
#include <qquickgraphsitem_p.h>

#include <QtCore/qpointer.h>
#include <QtQml/qqmlparserstatus.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <memory>

using Change = QAbstract3DSeriesChange;
using Mesh = QAbstract3DSeries::Mesh;
using SeriesType = QAbstract3DSeries::SeriesType;

namespace {

// A proxy with no data, just enough to satisfy a series. Its type stays Bar even when the series
// is made as Surface or Scatter, so scatterOnlyMeshes varies the series type alone.
class TestProxy : public QAbstractDataProxy
{
public:
    TestProxy()
        : QAbstractDataProxy(*new QAbstractDataProxyPrivate(DataType::Bar), nullptr)
    { }
};

// A series whose label is its name, counting the per-type calls.
class TestSeriesPrivate : public QAbstract3DSeriesPrivate
{
public:
    using QAbstract3DSeriesPrivate::QAbstract3DSeriesPrivate;
    void connectGraphAndProxy(QQuickGraphsItem *) override { ++connects; }
    void composeItemLabel() override
    {
        // Lets a test tell a cached label from a freshly composed one, which the label text alone
        // could not show.
        ++composes;
        // Holding the name makes the source of the text visible: with the name "A" the label must
        // read "label of A".
        itemLabel = QStringLiteral("label of ") + name;
    }
    int connects = 0;
    int composes = 0;
};

class TestSeries : public QAbstract3DSeries
{
public:
    explicit TestSeries(SeriesType type = SeriesType::Bar)
        : QAbstract3DSeries(*new TestSeriesPrivate(type), nullptr)
    {
        // The series has a proxy from the start, as dataProxyOwnership expects. The series becomes
        // the proxy's parent, so nothing here has to delete it.
        d()->setDataProxy(new TestProxy);
    }
    TestSeriesPrivate *d()
    {
        // The cast is valid because the constructor above hands the base class a
        // TestSeriesPrivate. A subclass passing another private type would break it.
        return static_cast<TestSeriesPrivate *>(QAbstract3DSeriesPrivate::get(this));
    }
};

QQuickGraphsItemPrivate *graphD(QQuickGraphsItem &graph)
{
    return QQuickGraphsItemPrivate::get(&graph);
}

// Does by hand what the QML engine does for an item made from a document. The calls go through the
// interface, where both are public, and classBegin has to come before componentComplete.
void completeConstruction(QQuickGraphsItem &graph)
{
    QQmlParserStatus *status = &graph;
    status->classBegin();
    status->componentComplete();
}

} // namespace

// The change bookkeeping, theme rules, item label and proxy ownership shared
// by all 3D series.
class tst_QAbstract3DSeries : public QObject
{
    Q_OBJECT

private slots:
    void newSeriesCarriesAllChanges();
    void settersRaiseTheirChange_data();
    void settersRaiseTheirChange();
    void colourSetterMarksOverrideEvenWhenUnchanged();
    void scatterOnlyMeshes_data();
    void scatterOnlyMeshes();
    void gradientsAreCompletedToTheFullRange();
    void meshChangesRebuildDataUnlessLegacy_data();
    void meshChangesRebuildDataUnlessLegacy();
    void itemLabelNeedsGraphAndVisibility();
    void dataProxyOwnership();
    void addingAppliesThemeColoursByPosition();
    void userColourSurvivesUntilThemeTypeChangesAfterCompletion();
    void themeColourChangeSkipsOverriddenSeries();
};

void tst_QAbstract3DSeries::newSeriesCarriesAllChanges()
{
    TestSeries series;
    // The lowest fifteen bits are set and no others, which makes 32767. A further flag that is
    // also set at the start would need this number raised.
    QCOMPARE(series.d()->changes.toInt(), (1 << 15) - 1);
    // The default colours do not count as set by the user, so a theme may still replace them.
    QCOMPARE(series.d()->themeOverrides.toInt(), 0);
    QCOMPARE(series.mesh(), Mesh::Cube);
    QCOMPARE(series.meshRotation(), QQuaternion());
    QCOMPARE(series.baseColor(), QColor(Qt::black));
    QVERIFY(series.isVisible());
    QVERIFY(series.isItemLabelVisible());
}

// The bit column holds the whole set of flags expected after one setter, not just one that must be
// among them, because the test compares for equality.
void tst_QAbstract3DSeries::settersRaiseTheirChange_data()
{
    QTest::addColumn<int>("bit");
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("mesh") << int(Change::Mesh) << QByteArray("meshChanged");
    QTest::newRow("meshSmooth") << int(Change::MeshSmooth) << QByteArray("meshSmoothChanged");
    QTest::newRow("meshRotation") << int(Change::MeshRotation) << QByteArray("meshRotationChanged");
    QTest::newRow("userDefinedMesh")
            << int(Change::UserDefinedMesh) << QByteArray("userDefinedMeshChanged");
    QTest::newRow("colorStyle") << int(Change::ColorStyle) << QByteArray("colorStyleChanged");
    QTest::newRow("baseColor") << int(Change::BaseColor) << QByteArray("baseColorChanged");
    QTest::newRow("baseGradient") << int(Change::BaseGradient) << QByteArray("baseGradientChanged");
    QTest::newRow("singleHighlightColor")
            << int(Change::SingleHighlightColor) << QByteArray("singleHighlightColorChanged");
    QTest::newRow("singleHighlightGradient")
            << int(Change::SingleHighlightGradient) << QByteArray("singleHighlightGradientChanged");
    QTest::newRow("multiHighlightColor")
            << int(Change::MultiHighlightColor) << QByteArray("multiHighlightColorChanged");
    QTest::newRow("multiHighlightGradient")
            << int(Change::MultiHighlightGradient) << QByteArray("multiHighlightGradientChanged");
    // A label can contain the series name, so a new name makes the label stale as well.
    QTest::newRow("name") << int(Change::Name | Change::ItemLabel) << QByteArray("nameChanged");
    QTest::newRow("itemLabelFormat")
            << int(Change::ItemLabel) << QByteArray("itemLabelFormatChanged");
    QTest::newRow("itemLabelVisible") << int(Change::ItemLabelVisibility | Change::ItemLabel)
                                      << QByteArray("itemLabelVisibilityChanged");
    // Visibility raises only the label's flag on the series, since a hidden series has an empty
    // label.
    QTest::newRow("visible") << int(Change::ItemLabel) << QByteArray("visibilityChanged");
}

void tst_QAbstract3DSeries::settersRaiseTheirChange()
{
    QFETCH(int, bit);
    QFETCH(QByteArray, signal);

    TestSeries series;
    // The stops reach both 0.0 and 1.0, so the setter has nothing to complete and stores the
    // gradient as given. The second call then passes an equal value and counts as no change.
    QLinearGradient gradient(0, 0, 1, 1);
    gradient.setColorAt(0.0, Qt::red);
    gradient.setColorAt(1.0, Qt::blue);
    // Picks the setter by the signal it should emit, with a value that differs from the default,
    // such as Pyramid where a new series has Cube. A row whose signal has no branch here calls
    // nothing and fails the first comparison, as its bits stay 0.
    const auto apply = [&] {
        if (signal == "meshChanged")
            series.setMesh(Mesh::Pyramid);
        else if (signal == "meshSmoothChanged")
            series.setMeshSmooth(true);
        else if (signal == "meshRotationChanged")
            series.setMeshAxisAndAngle(QVector3D(0, 1, 0), 45.0f);
        else if (signal == "userDefinedMeshChanged")
            series.setUserDefinedMesh(QStringLiteral("mine.mesh"));
        else if (signal == "colorStyleChanged")
            series.setColorStyle(QGraphsTheme::ColorStyle::RangeGradient);
        else if (signal == "baseColorChanged")
            series.setBaseColor(Qt::red);
        else if (signal == "baseGradientChanged")
            series.setBaseGradient(gradient);
        else if (signal == "singleHighlightColorChanged")
            series.setSingleHighlightColor(Qt::red);
        else if (signal == "singleHighlightGradientChanged")
            series.setSingleHighlightGradient(gradient);
        else if (signal == "multiHighlightColorChanged")
            series.setMultiHighlightColor(Qt::red);
        else if (signal == "multiHighlightGradientChanged")
            series.setMultiHighlightGradient(gradient);
        else if (signal == "nameChanged")
            series.setName(QStringLiteral("A"));
        else if (signal == "itemLabelFormatChanged")
            series.setItemLabelFormat(QStringLiteral("@valueLabel"));
        else if (signal == "itemLabelVisibilityChanged")
            series.setItemLabelVisible(false);
        else if (signal == "visibilityChanged")
            series.setVisible(false);
    };

    // A new series starts with its change bits set, so without this the setter's own bits could
    // not be told apart.
    series.d()->changes = {};
    PlotaraTest::SignalRecorder recorder(&series);
    apply();
    QCOMPARE(series.d()->changes.toInt(), bit);
    // Comparing the full list also catches extra signals: setName must emit nameChanged once and
    // nothing else.
    QCOMPARE(recorder.names(), QList<QByteArray>{ signal });

    // The same value again changes nothing.
    series.d()->changes = {};
    recorder.clear();
    apply();
    QCOMPARE(series.d()->changes.toInt(), 0);
    QVERIFY(recorder.names().isEmpty());
}

void tst_QAbstract3DSeries::colourSetterMarksOverrideEvenWhenUnchanged()
{
    TestSeries series;
    QSignalSpy changed(&series, &QAbstract3DSeries::baseColorChanged);
    // Passing the current black is still a choice by the user. No signal follows, as the value
    // stays the same, but the override flag is set so that later theme colours leave it alone.
    series.setBaseColor(series.baseColor());
    QCOMPARE(changed.size(), 0);
    QVERIFY(series.d()->themeOverrides.testFlag(QAbstract3DSeriesThemeOverride::BaseColor));
    // Equality on top of testFlag shows that no other colour or gradient was marked along with the
    // base colour.
    QCOMPARE(series.d()->themeOverrides.toInt(), int(QAbstract3DSeriesThemeOverride::BaseColor));
}

// Point appears with both outcomes, refused on bars and accepted on scatter, so it is the series
// type that decides. Sphere on bars shows that ordinary meshes still pass.
void tst_QAbstract3DSeries::scatterOnlyMeshes_data()
{
    QTest::addColumn<SeriesType>("type");
    QTest::addColumn<Mesh>("mesh");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("minimal on bars") << SeriesType::Bar << Mesh::Minimal << false;
    QTest::newRow("arrow on surface") << SeriesType::Surface << Mesh::Arrow << false;
    QTest::newRow("point on bars") << SeriesType::Bar << Mesh::Point << false;
    QTest::newRow("point on scatter") << SeriesType::Scatter << Mesh::Point << true;
    QTest::newRow("sphere on bars") << SeriesType::Bar << Mesh::Sphere << true;
}

void tst_QAbstract3DSeries::scatterOnlyMeshes()
{
    QFETCH(SeriesType, type);
    QFETCH(Mesh, mesh);
    QFETCH(bool, accepted);
    TestSeries series(type);
    // The message has to be announced before setMesh emits it. QtTest also fails the test if an
    // announced warning never arrives, so this checks that the refusal is reported.
    if (!accepted)
        QTest::ignoreMessage(QtWarningMsg,
                             "Specified style is only supported for QScatter3DSeries.");
    series.setMesh(mesh);
    // A refused mesh leaves the previous one in place, here the default Cube.
    QCOMPARE(series.mesh(), accepted ? mesh : Mesh::Cube);
}

void tst_QAbstract3DSeries::gradientsAreCompletedToTheFullRange()
{
    TestSeries series;
    QLinearGradient partial;
    partial.setColorAt(0.25, Qt::red);
    partial.setColorAt(0.75, Qt::blue);
    series.setBaseGradient(partial);
    // The outermost colours are carried to the ends: red at 0.25 is repeated at 0.0 and blue at
    // 0.75 at 1.0, while the two given stops stay where they are.
    const QGradientStops expected{
        { 0.0, Qt::red }, { 0.25, Qt::red }, { 0.75, Qt::blue }, { 1.0, Qt::blue }
    };
    QCOMPARE(series.baseGradient().stops(), expected);

    // A gradient over the full range is kept as it is.
    QLinearGradient full;
    full.setColorAt(0.0, Qt::green);
    full.setColorAt(1.0, Qt::yellow);
    series.setSingleHighlightGradient(full);
    QCOMPARE(series.singleHighlightGradient(), full);
}

void tst_QAbstract3DSeries::meshChangesRebuildDataUnlessLegacy_data()
{
    QTest::addColumn<QGraphs3D::OptimizationHint>("hint");
    QTest::addColumn<bool>("meshDirtiesData");
    QTest::newRow("default") << QGraphs3D::OptimizationHint::Default << true;
    QTest::newRow("legacy") << QGraphs3D::OptimizationHint::Legacy << false;
}

void tst_QAbstract3DSeries::meshChangesRebuildDataUnlessLegacy()
{
    QFETCH(QGraphs3D::OptimizationHint, hint);
    QFETCH(bool, meshDirtiesData);
    QQuickGraphsItem graph;
    graph.setOptimizationHint(hint);
    // Allocated on the heap because the graph becomes the parent of an added series and deletes it
    // when it is destroyed.
    auto *series = new TestSeries;
    graph.addSeriesInternal(series);

    using Change = QQuickGraphsItemChange;
    // A reference to the graph's live flags, so clearing it and reading it after a setter both act
    // on the graph itself. From here on Change means the graph's flags, hiding the series flags of
    // the same name above.
    QQuickGraphsItemChanges &changes = graphD(graph)->changes.graph;
    // Adding the series may already have raised flags, which must not be taken for the effect of
    // setMeshSmooth.
    changes = {};
    series->setMeshSmooth(true);
    QVERIFY(changes.testFlag(Change::SeriesVisuals));
    QCOMPARE(changes.testFlag(Change::Data), meshDirtiesData);

    // A colour is the counterpart to the mesh: it touches the visuals but leaves the data alone
    // under both hints.
    changes = {};
    series->setBaseColor(Qt::cyan);
    QVERIFY(changes.testFlag(Change::SeriesVisuals));
    QVERIFY(!changes.testFlag(Change::Data));
}

void tst_QAbstract3DSeries::itemLabelNeedsGraphAndVisibility()
{
    auto *series = new TestSeries;
    series->setName(QStringLiteral("A"));
    // Without a graph the getter returns an empty string and does not even ask for a label, so the
    // count stays at 0.
    QCOMPARE(series->itemLabel(), QString());
    QCOMPARE(series->d()->composes, 0);

    QQuickGraphsItem graph;
    graph.addSeriesInternal(series);
    QCOMPARE(series->parent(), &graph);
    // Created after the series was added, so the one signal counted below comes from reading the
    // label: the getter composes a stale label and announces the new text.
    QSignalSpy changed(series, &QAbstract3DSeries::itemLabelChanged);
    QCOMPARE(series->itemLabel(), QStringLiteral("label of A"));
    QCOMPARE(changed.size(), 1);
    // Cached until something marks it dirty.
    QCOMPARE(series->itemLabel(), QStringLiteral("label of A"));
    QCOMPARE(series->d()->composes, 1);

    series->setVisible(false);
    QCOMPARE(series->itemLabel(), QString());
    // Hiding empties the label without composing it again. The text still went from "label of A"
    // to nothing, which accounts for the second signal.
    QCOMPARE(series->d()->composes, 1);
    QCOMPARE(changed.size(), 2);

    // Removal gives the series back to the caller. With no parent left, the test has to delete it
    // itself.
    graph.removeSeriesInternal(series);
    QCOMPARE(series->parent(), nullptr);
    delete series;
}

void tst_QAbstract3DSeries::dataProxyOwnership()
{
    TestSeries series;
    // A QPointer turns null when its object is destroyed, which lets the checks below see whether
    // the proxy is still alive without touching freed memory.
    QPointer<QAbstractDataProxy> first = series.d()->dataProxy;
    QCOMPARE(first->parent(), &series);

    // The same proxy again: kept, not deleted.
    series.d()->setDataProxy(first);
    QVERIFY(first);
    QCOMPARE(series.d()->dataProxy, first.data());

    QTest::ignoreMessage(QtWarningMsg, "A series needs a data proxy; a null proxy is ignored.");
    series.d()->setDataProxy(nullptr);
    QCOMPARE(series.d()->dataProxy, first.data());

    TestSeries other;
    QTest::ignoreMessage(QtWarningMsg, "The data proxy belongs to another series and is ignored.");
    // Taking over a proxy that has another series as parent would leave two series sharing it.
    // Both sides are checked: this series keeps its own proxy and the other remains the parent of
    // its one.
    series.d()->setDataProxy(other.d()->dataProxy);
    QCOMPARE(series.d()->dataProxy, first.data());
    QCOMPARE(other.d()->dataProxy->parent(), &other);

    // A new proxy replaces and deletes the old one.
    auto *second = new TestProxy;
    series.d()->setDataProxy(second);
    // No event loop runs between the call and this check, so the old proxy must be gone at once;
    // deleteLater would leave the pointer set.
    QVERIFY(!first);
    QCOMPARE(second->parent(), &series);
}

void tst_QAbstract3DSeries::addingAppliesThemeColoursByPosition()
{
    QQuickGraphsItem graph;
    // Fewer colours than series makes the list wrap round: the series at positions 0, 1 and 2 get
    // red, green and, as 2 % 2 is 0, red again.
    graph.theme()->setSeriesColors({ Qt::red, Qt::green });
    QList<TestSeries *> series;
    for (int i = 0; i < 3; ++i) {
        series.append(new TestSeries);
        graph.addSeriesInternal(series.last());
    }
    QCOMPARE(series.at(0)->baseColor(), QColor(Qt::red));
    QCOMPARE(series.at(1)->baseColor(), QColor(Qt::green));
    QCOMPARE(series.at(2)->baseColor(), QColor(Qt::red));
    QCOMPARE(series.at(1)->singleHighlightColor(), graph.theme()->singleHighlightColor());
    // Colours coming from the theme are not marked as overrides, otherwise the next theme change
    // could not replace them.
    QCOMPARE(series.at(1)->d()->themeOverrides.toInt(), 0);
}

void tst_QAbstract3DSeries::userColourSurvivesUntilThemeTypeChangesAfterCompletion()
{
    QQuickGraphsItem graph;
    auto *series = new TestSeries;
    series->setBaseColor(QColor(0x123456));
    graph.addSeriesInternal(series);
    QCOMPARE(series->baseColor(), QColor(0x123456));

    // Before completion a theme switch keeps what the user set.
    graph.theme()->setTheme(QGraphsTheme::Theme::OrangeSeries);
    QCOMPARE(series->baseColor(), QColor(0x123456));

    // Completion is the turning point: from here on a new theme type replaces even colours that
    // the user has set.
    completeConstruction(graph);
    QSignalSpy themeType(&graph, &QQuickGraphsItem::themeTypeChanged);
    graph.theme()->setTheme(QGraphsTheme::Theme::BlueSeries);
    QCOMPARE(themeType.size(), 1);
    // The series is the first one in the graph, so it takes the first of the theme's colours.
    QCOMPARE(series->baseColor(), graph.theme()->seriesColors().first());
}

void tst_QAbstract3DSeries::themeColourChangeSkipsOverriddenSeries()
{
    QQuickGraphsItem graph;
    auto *own = new TestSeries;
    auto *themed = new TestSeries;
    graph.addSeriesInternal(own);
    graph.addSeriesInternal(themed);
    own->setBaseColor(Qt::magenta);

    graph.theme()->setSeriesColors({ Qt::red, Qt::blue });
    QCOMPARE(own->baseColor(), QColor(Qt::magenta));
    // A series with its own colour still takes up a position: the themed one is second and gets
    // blue, not the red that the first one passed over.
    QCOMPARE(themed->baseColor(), QColor(Qt::blue));
    QCOMPARE(themed->d()->themeOverrides.toInt(), 0);
}

QTEST_MAIN(tst_QAbstract3DSeries)
#include "tst_qabstract3dseries.moc"
