/*
 * Feeds invalid values, out-of-range indices, null pointers and deleted objects to 3D graphs and
 * checks the state they leave and the warnings they give. A data function pairs a row name with a
 * lambda typed on the graph class and a list of expected warnings; the test function of the same
 * name has the shared Stage show a graph from QML text and hands it the lambda and the list. Six
 * of the tests go through runRow() and a TestGraph, while bars, surface and scatter load QML of
 * their own. The Stage is created once, after the test types are registered, so a row must not
 * count on state left by an earlier one.
 */
#include "badinput.h"

#include <testgraph.h>

#include <q3dscene.h>
#include <qabstract3dseries.h>
#include <qabstract3dseries_p.h>
#include <qabstractdataproxy.h>
#include <qabstractdataproxy_p.h>
#include <qbar3dseries.h>
#include <qheightmapsurfacedataproxy.h>
#include <qitemmodelbardataproxy.h>
#include <qitemmodelscatterdataproxy.h>
#include <qitemmodelsurfacedataproxy.h>
#include <qquickgraphsbar3dseries.h>
#include <qquickgraphssurface3dseries.h>
#include <qscatter3dseries.h>
#include <qsurface3dseries.h>
#include <qcategory3daxis.h>
#include <qcustom3ditem.h>
#include <qcustom3dlabel.h>
#include <qcustom3dvolume.h>
#include <qquickgraphsitem_p.h>
#include <qgraphstheme.h>
#include <qlogvalue3daxisformatter.h>
#include <qquickgraphsbars.h>
#include <qquickgraphsitem.h>
#include <qquickgraphssurface.h>
#include <qquickgraphsscatter.h>
#include <qscatterdataproxy.h>
#include <qvalue3daxis.h>
#include <qvalue3daxisformatter.h>

#include <QtCore/qtemporarydir.h>
#include <QtGui/qquaternion.h>
#include <QtGui/qstandarditemmodel.h>
#include <QtTest/qtest.h>

using namespace BadInput;
using Action3D = ActionOn<TestGraph>;
// QFETCH and the test data table move values by metatype, so each action type has to be declared.
// The macro has to stand outside any namespace, which is why the aliases come before the anonymous
// one.
Q_DECLARE_METATYPE(Action3D)
using BarsAction = ActionOn<QQuickGraphsBars>;
Q_DECLARE_METATYPE(BarsAction)
using SurfaceAction = ActionOn<QQuickGraphsSurface>;
Q_DECLARE_METATYPE(SurfaceAction)
using ScatterAction = ActionOn<QQuickGraphsScatter>;
Q_DECLARE_METATYPE(ScatterAction)

namespace {

// Comparisons with NaN are false, so a check such as "value < min" lets it through; a setter has
// to test for it explicitly. These two are floats; where a double is wanted, most rows take
// qQNaN() or qInf().
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();
// The largest int shows up arithmetic that overflows: adding one to it, or multiplying two sizes
// of this order, no longer fits an int.
constexpr int IntMax = std::numeric_limits<int>::max();

// The objectName 'theme' is what the row that deletes the theme looks up. The axes are missing
// here on purpose of the core's interface and are attached by runRow().
const QByteArray Graph = "import QtQuick\nimport Plotara\nimport PlotaraTest\n"
                         "TestGraph3D {\n"
                         "    width: 400; height: 300\n"
                         "    msaaSamples: 0\n"
                         "    theme: GraphsTheme { objectName: 'theme' }\n"
                         "}\n";

// A series of no particular kind, with its proxy, as the graph core sees
// every series.
class Proxy : public QAbstractDataProxy
{
public:
    // The private part is allocated here and passed by reference to the protected base
    // constructor, the usual Qt d-pointer pattern. There is no parent at this point; Series hands
    // the new proxy straight to setDataProxy().
    Proxy()
        : QAbstractDataProxy(*new QAbstractDataProxyPrivate(DataType::Scatter), nullptr)
    { }
};

// Fills in the overrides with the least that works, so that the core can be driven with a series
// that belongs to none of the concrete graph kinds.
class SeriesPrivate : public QAbstract3DSeriesPrivate
{
public:
    using QAbstract3DSeriesPrivate::QAbstract3DSeriesPrivate;
    // Proxy adds no signals or data of its own, so there is nothing to connect.
    void connectGraphAndProxy(QQuickGraphsItem *) override { }
    // The label is the plain name: a label format is not expanded here. A row that sets a name of
    // 2000 characters therefore gets a label of 2000 characters.
    void composeItemLabel() override { itemLabel = name; }
};

class Series : public QAbstract3DSeries
{
public:
    // The Scatter type is merely a value the base class asks for; neither this class nor Proxy
    // holds any scatter items.
    explicit Series(QObject *parent = nullptr)
        : QAbstract3DSeries(*new SeriesPrivate(SeriesType::Scatter), parent)
    {
        // The proxy is set during construction so that a Series never reaches a graph without one.
        // The row on null proxies relies on it: after a refused null, the proxy made here must
        // still be in place.
        QAbstract3DSeriesPrivate::get(this)->setDataProxy(new Proxy);
    }
};

// Looks up an axis by the object name that runRow() gave it. Don't confuse it with the lambda of
// the same name inside runRow(), which creates an axis and hides this function there.
QValue3DAxis *valueAxis(QObject *graph, const char *name)
{
    return find<QValue3DAxis>(graph, name);
}

// Texts that open with a caret are written as regular expressions, with "\\." for a literal dot
// and ".*" for the tail; the others are plain messages. Keep the form when a text changes.
const QByteArray InvalidRange = "^Warning: Tried to set invalid range for axis\\..*";
const QByteArray SegmentsAdjusted = "^Warning: Illegal segment count automatically adjusted.*";
const QByteArray SubSegmentsAdjusted = "^Warning: Illegal subsegment count automatically.*";
const QByteArray BadBase = "^Warning: The logarithm base must be greater than 0 and not equal.*";
const QByteArray BadOffset = "Invalid value. Valid range for title offset is between -1.0f and 1.0f";
const QByteArray RaggedRows = "Ignored surface data rows whose length differs from the column count.";
const QByteArray BadPattern = "^Ignored an invalid regular expression:.*";
const QByteArray BadMapFile = "Warning: Tried to set invalid image file as height map.";

// Runs the zero timers of the item-model proxies and the height map.
void settle()
{
    // A handler that runs in one pass may start a zero timer of its own, which may fire only in a
    // later pass. Rows that read a count after changing a model or height map need this call in
    // between.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A table model of rows x columns of numbers, with a child row under its
// first item, named roles "row", "column" and "value".
QStandardItemModel *treeModel(QObject *parent, int rows, int columns)
{
    // With a null parent the caller owns the model and has to delete it, as the row on destroyed
    // models does. With the graph as parent the model goes when the graph does.
    auto *model = new QStandardItemModel(rows, columns, parent);
    // This replaces the default role names, so the proxies find just these three. Names such as
    // "unknown" or "rotation", which one row maps on purpose, match no role in the model.
    model->setItemRoleNames({ { Qt::DisplayRole, "value" }, { Qt::UserRole, "row" },
                              { Qt::UserRole + 1, "column" } });
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Without a role, setData() writes Qt::EditRole, which QStandardItem keeps together
            // with Qt::DisplayRole, the role named "value". In a 4 x 3 model the cell (3, 2) gets
            // 3 * 3 + 2 = 11, with "3" and "2" as its row and column.
            model->setData(model->index(r, c), r * columns + c);
            model->setData(model->index(r, c), QString::number(r), Qt::UserRole);
            model->setData(model->index(r, c), QString::number(c), Qt::UserRole + 1);
        }
    }
    // An empty model has no item (0, 0) to hang the child on. With at least one cell the setData()
    // calls above have created it, so item() does not return null.
    if (rows > 0 && columns > 0)
        model->item(0, 0)->appendRow(new QStandardItem(QStringLiteral("child")));
    return model;
}

} // namespace

// Bad input to the 3D graph core and what it holds (axes and formatters,
// theme, series, scene) in a shown graph: each row ends in its documented
// warnings or in nothing, and the graph is drawn and used afterwards.
class tst_BadInput3D : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the slots by name: initTestCase() runs once, init() before each data row, and
    // a slot ending in _data supplies the rows of the slot without the suffix. Renaming one of a
    // pair leaves the other without its partner.
    void initTestCase();
    void init();
    void graph_data();
    void graph();
    void axes_data();
    void axes();
    void series_data();
    void series();
    void dataModels_data();
    void dataModels();
    void itemModels_data();
    void itemModels();
    void customItems_data();
    void customItems();
    void barsGraph_data();
    void barsGraph();
    void surfaceGraph_data();
    void surfaceGraph();
    void scatterGraph_data();
    void scatterGraph();

private:
    // Filled by initTestCase() rather than at construction, because the test types have to be
    // registered first. Each test function dereferences it without a check.
    std::unique_ptr<Stage> m_stage;
};

// The registration comes first so that the stage starts with the test type known to QML. If the
// final check fails, Qt Test skips the test functions, so none of them meets a stage that is not
// ready.
void tst_BadInput3D::initTestCase()
{
    registerTestGraph();
    m_stage = std::make_unique<Stage>();
    QVERIFY(m_stage->isReady());
}

// Runs before each row, not once per function, so the policy on warnings is in force before the
// row's graph is even loaded.
void tst_BadInput3D::init()
{
    failOnUndocumentedWarnings();
}


// The common body of the six tests on TestGraph. QFETCH reads the data of the current row, so it
// works in a free function too. A failed QVERIFY returns from here only, which is enough because
// the callers do nothing afterwards.
static void runRow(Stage &stage)
{
    QFETCH(Action3D, action);
    QFETCH(QList<QByteArray>, warnings);
    // The cast gives null when the QML did not load or its root is of another type; the check
    // below then ends the row before the pointer is used.
    auto *graph = qobject_cast<TestGraph *>(stage.show(Graph));
    QVERIFY(graph);
    // The axes a program gives the graph (the core has no QML properties
    // for them).
    const auto valueAxis = [graph](const char *name) {
        // Only the maximum is set, which leaves a range of 0 to 10. The row on invalid ranges
        // compares against exactly these two numbers, so a change here has to be made there as
        // well.
        auto *axis = new QValue3DAxis;
        axis->setObjectName(QLatin1String(name));
        axis->setMax(10);
        return axis;
    };
    graph->setAxisX(valueAxis("x"));
    graph->setAxisY(valueAxis("y"));
    // Two labels keep the span of this axis above zero. The row on category labels finds it by its
    // name "z" and then empties it.
    auto *z = new QCategory3DAxis;
    z->setObjectName(QStringLiteral("z"));
    z->setLabels({ QStringLiteral("a"), QStringLiteral("b") });
    graph->setAxisZ(z);
    // The graph is used once with good axes before the action runs, so the bad input meets a graph
    // that has already built its state and not one that is still empty.
    stage.exercise(graph);
    stage.run(graph, action, warnings);
}

void tst_BadInput3D::graph_data()
{
    // Declares the columns that runRow() fetches as "action" and "warnings". It has to precede the
    // first newRow(), and each row must stream the two values in this order and with exactly these
    // types.
    addColumns<Action3D>();
    // The values come in two batches with a use of the graph in between; otherwise the zero ratio
    // and the margin of -5 would replace the NaN ones before anything was computed from them. The
    // empty list means that the setters must stay silent.
    QTest::newRow("proportions not finite or negative") << Action3D([](Stage &stage, TestGraph *graph) {
        graph->setAspectRatio(qQNaN());
        graph->setHorizontalAspectRatio(-qInf());
        graph->setMargin(qQNaN());
        stage.exercise(graph);
        graph->setAspectRatio(0);
        graph->setMargin(-5);
        // The infinite offset is in place before the polar mode is switched on, so the first polar
        // layout already has to cope with it.
        graph->setRadialLabelOffset(Inf);
        graph->setPolar(true);
    }) << QList<QByteArray>();
    // NaN and infinities go in through the single setters first and through setCameraPosition()
    // later, with the graph used after each batch.
    QTest::newRow("camera not finite or out of range") << Action3D([](Stage &stage, TestGraph *graph) {
        graph->setCameraXRotation(NaN);
        graph->setCameraYRotation(Inf);
        graph->setCameraZoomLevel(NaN);
        graph->setCameraTargetPosition(QVector3D(NaN, Inf, -Inf));
        stage.exercise(graph);
        // The minimum zoom of 1000 ends up against a requested maximum of -5, so whatever clamps a
        // zoom level between the two cannot assume that they arrive in order.
        graph->setMinCameraZoomLevel(1000);
        graph->setMaxCameraZoomLevel(-5);
        graph->setMinCameraXRotation(NaN);
        graph->setCameraPosition(NaN, -Inf, NaN);
        stage.exercise(graph);
        // The cast makes a value that is no enumerator. It must read back as NoPreset and not as
        // 999.
        graph->setCameraPreset(QGraphs3D::CameraPreset(999));
        QCOMPARE(graph->cameraPreset(), QGraphs3D::CameraPreset::NoPreset);
    }) << QList<QByteArray>();
    // The five warnings come in call order: one for each of the three strengths, then one for each
    // of the two sample counts. The shadow quality and the selection flags add none.
    QTest::newRow("light and samples out of range") << Action3D([](Stage &, TestGraph *graph) {
        graph->setLightStrength(NaN);
        graph->setAmbientLightStrength(-1);
        graph->setShadowStrength(Inf);
        // A refused strength must leave the previous one. The row has set nothing but NaN, so 5 is
        // the value the graph started with.
        QCOMPARE(graph->lightStrength(), 5.0f);
        graph->setMsaaSamples(-3);
        graph->setMsaaSamples(IntMax);
        graph->setShadowQuality(QGraphs3D::ShadowQuality(77));
        graph->setSelectionMode(QGraphs3D::SelectionFlags(0xffff));
    }) << QList<QByteArray>{ "^Invalid value.*", "^Invalid value.*", "^Invalid value.*",
                             "Invalid multisampling sample number, using 4x instead",
                             "Invalid multisampling sample number, using 4x instead" };
    // A coordinate of 1e30 does not fit an int, and neither does NaN, so a conversion to pixels
    // has to be guarded. The integer queries use both ends of the int range for the same reason.
    QTest::newRow("picks and queries far outside") << Action3D([](Stage &, TestGraph *graph) {
        graph->doPicking(QPointF(qQNaN(), qInf()));
        graph->doPicking(QPointF(-1e30, 1e30));
        graph->scene()->setSelectionQueryPosition(QPoint(IntMax, std::numeric_limits<int>::min()));
        graph->scene()->setGraphPositionQuery(QPoint(-1, IntMax));
        graph->clearSelection();
    }) << QList<QByteArray>();
    // The two warnings belong to the first two rectangles. The third, of IntMax by IntMax at the
    // origin, is a valid QRect and passes silently, its right edge being IntMax - 1.
    QTest::newRow("scene viewports and pixel ratio out of range") << Action3D([](Stage &, TestGraph *graph) {
        Q3DScene *scene = graph->scene();
        // This QRect constructor takes corners, not a size: from 10 to 0 the width is 0 - 10 + 1 =
        // -9, which makes the rectangle invalid.
        scene->setPrimarySubViewport(QRect(QPoint(10, 10), QPoint(0, 0)));
        scene->setSecondarySubViewport(QRect(0, 0, -50, -50));
        scene->setSlicingActive(true);
        // The bad ratios are set while slicing is active, so both sub-viewports are in use when
        // they arrive.
        scene->setDevicePixelRatio(NaN);
        scene->setDevicePixelRatio(0);
        scene->setDevicePixelRatio(-2);
        scene->setPrimarySubViewport(QRect(0, 0, IntMax, IntMax));
        scene->setSlicingActive(false);
    }) << QList<QByteArray>{ "Viewport is invalid.", "Viewport is invalid." };
    // After the delete the pointer is compared by address and not followed. The graph must have
    // dropped it by itself, as nothing here tells it that the theme is gone.
    QTest::newRow("theme deleted while set") << Action3D([](Stage &, TestGraph *graph) {
        QGraphsTheme *theme = find<QGraphsTheme>(graph, "theme");
        delete theme;
        QVERIFY(graph->theme() != theme);
    }) << QList<QByteArray>();
    // The check asks for a theme that is still set: null must not clear it, and releasing a theme
    // that was never added must not disturb it. The foreign theme has the graph as parent and is
    // freed with it.
    QTest::newRow("null and foreign themes") << Action3D([](Stage &, TestGraph *graph) {
        QGraphsTheme *theme = graph->theme();
        graph->setTheme(nullptr);
        graph->addTheme(nullptr);
        graph->releaseTheme(nullptr);
        graph->releaseTheme(new QGraphsTheme(graph));
        QVERIFY(graph->theme());
        Q_UNUSED(theme);
    }) << QList<QByteArray>();
    // The series are added after the lists are emptied. A colour picked by the series index modulo
    // the list size would divide by zero here, for the second series as for the first.
    QTest::newRow("theme with empty lists") << Action3D([](Stage &, TestGraph *graph) {
        QGraphsTheme *theme = graph->theme();
        theme->setSeriesColors({});
        theme->setSeriesGradients({});
        theme->setBorderColors({});
        graph->addSeriesInternal(new Series(graph));
        graph->addSeriesInternal(new Series(graph));
    }) << QList<QByteArray>();
    // Arabic brings other digits and separators into number labels; the C locale then switches
    // back, so labels are formatted anew twice.
    QTest::newRow("locale of another script") << Action3D([](Stage &, TestGraph *graph) {
        graph->setLocale(QLocale(QLocale::Arabic, QLocale::Egypt));
        graph->setLocale(QLocale::c());
    }) << QList<QByteArray>();
}

void tst_BadInput3D::graph()
{
    runRow(*m_stage);
}

void tst_BadInput3D::axes_data()
{
    addColumns<Action3D>();
    // An axis deleted by the program must be replaced, not just forgotten, because the graph needs
    // one on each side. The deleted pointer is compared by address only.
    QTest::newRow("axes deleted while set") << Action3D([](Stage &stage, TestGraph *graph) {
        QValue3DAxis *x = valueAxis(graph, "x");
        delete x;
        QVERIFY(graph->axisX() && graph->axisX() != x);
        stage.exercise(graph);
        // Z and Y go one right after the other with no use of the graph in between, so the second
        // loss comes before the first has been drawn.
        delete graph->axisZ();
        delete graph->axisY();
        QVERIFY(graph->axisY() && graph->axisZ());
    }) << QList<QByteArray>();
    // Null asks for a default axis and does not leave the side empty. The axis released last was
    // never added, so the release must not touch the one in use.
    QTest::newRow("null and foreign axes") << Action3D([](Stage &, TestGraph *graph) {
        graph->setAxisX(nullptr);
        graph->addAxis(nullptr);
        graph->releaseAxis(nullptr);
        graph->releaseAxis(new QValue3DAxis(graph));
        QVERIFY(graph->axisX());
    }) << QList<QByteArray>();
    // An axis takes its orientation from the side it is first set on. The same object on a second
    // side is refused with a warning and must stay where it was, on X.
    QTest::newRow("one axis on two sides") << Action3D([](Stage &, TestGraph *graph) {
        QValue3DAxis *x = valueAxis(graph, "x");
        graph->setAxisY(x);
        QCOMPARE(graph->axisX(), x);
    }) << QList<QByteArray>{ "The axis already has another orientation and is ignored." };
    // Six calls warn: the two setRange() calls with NaN or infinity, the empty and the reversed
    // range, then setMin() and setMax(). A value that is not finite leaves the old range, here 0
    // to 10.
    QTest::newRow("ranges not finite, empty or reversed") << Action3D([](Stage &stage, TestGraph *graph) {
        QValue3DAxis *x = valueAxis(graph, "x");
        x->setRange(NaN, 1);
        x->setRange(0, Inf);
        QCOMPARE(x->min(), 0.0f);
        QCOMPARE(x->max(), 10.0f);
        stage.exercise(graph);
        x->setRange(5, 5);
        x->setRange(3, -3);
        x->setMin(-Inf);
        x->setMax(NaN);
        // The reversed range of 3 to -3 is not dropped but mended: the minimum stays and the
        // maximum becomes minimum + 1, which gives 3 to 4. The two calls after it are refused and
        // change nothing.
        QCOMPARE(x->min(), 3.0f);
        QCOMPARE(x->max(), 4.0f);
        stage.exercise(graph);
        // Both ends are finite, so no warning is due, but the difference between them overflows a
        // float to infinity. Code that divides by the span has to cope with that.
        x->setRange(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
        QVERIFY(x->min() <= x->max());
    }) << QList<QByteArray>(6, InvalidRange);
    // The three warnings are for the counts 0 and -5 and for the subsegment count 0. Each is
    // raised to the least allowed count, which is why segmentCount() reads 1 afterwards.
    QTest::newRow("segments out of range") << Action3D([](Stage &stage, TestGraph *graph) {
        QValue3DAxis *y = valueAxis(graph, "y");
        y->setSegmentCount(0);
        y->setSegmentCount(-5);
        y->setSubSegmentCount(0);
        stage.exercise(graph);
        QCOMPARE(y->segmentCount(), 1);
        y->setSegmentCount(200);
        y->setSubSegmentCount(3);
        stage.exercise(graph);
        // Counts no grid can show are laid out as the most lines one can (the
        // graph would make a label node for each of them: an axis of its own).
        QValue3DAxis huge;
        // This axis belongs to no graph, so recalculate() has to be called by hand. The property
        // keeps the count as it was set; the layout alone is limited, to 65536 segments.
        huge.setSegmentCount(IntMax);
        huge.setSubSegmentCount(IntMax);
        QCOMPARE(huge.segmentCount(), IntMax);
        huge.recalculate();
        // 65536 segments have 65537 grid lines, one more than segments because both ends get a
        // line, and one label for each line.
        QCOMPARE(huge.gridSize(), (1 << 16) + 1);
        QVERIFY(huge.subGridSize() <= 2 * (1 << 16));
        QCOMPARE(huge.labels().size(), (1 << 16) + 1);
    }) << QList<QByteArray>{ SegmentsAdjusted, SegmentsAdjusted, SubSegmentsAdjusted };
    QTest::newRow("label formats and titles out of range") << Action3D([](Stage &stage, TestGraph *graph) {
        QValue3DAxis *y = valueAxis(graph, "y");
        // As a printf format this would be dangerous: %n writes to memory, %s and %p expect
        // pointers, * consumes another argument and the precision is the largest int. The label
        // code must pick out what suits one number and not pass the rest on.
        y->setLabelFormat(QStringLiteral("%n%s%p%*d%.2147483647f%lld%%%"));
        stage.exercise(graph);
        // 4000 percent signs read as 2000 escaped pairs, so this format has no conversion for the
        // value at all.
        y->setLabelFormat(QString(4000, QLatin1Char('%')));
        y->setTitle(QString(3000, QLatin1Char('t')));
        y->setTitleVisible(true);
        // The offsets NaN and 7 both lie outside -1 to 1 and account for the two warnings. The
        // rotations below are not finite either, but no warning is expected for them.
        y->setTitleOffset(NaN);
        y->setTitleOffset(7);
        y->setLabelAutoRotation(NaN);
        y->setLabelAutoRotation(-Inf);
    }) << QList<QByteArray>{ BadOffset, BadOffset };
    // The labels go from two to none, then to four with null and repeated ones, then to 500. Each
    // change but the last is followed by a use of the graph, so leftovers of the longer list would
    // show.
    QTest::newRow("category labels empty, duplicated and many") << Action3D([](Stage &stage, TestGraph *graph) {
        auto *z = find<QCategory3DAxis>(graph, "z");
        z->setLabels({});
        stage.exercise(graph);
        z->setLabels({ QString(), QString(), QStringLiteral("a"), QStringLiteral("a") });
        stage.exercise(graph);
        QStringList many;
        for (int i = 0; i < 500; ++i)
            many.append(QString::number(i));
        z->setLabels(many);
    }) << QList<QByteArray>();
    // The range of 1 to 1000 is positive, as logarithms need. Once the formatter is deleted the
    // axis must have another one, and the new range of 2 to 20 has to work with it.
    QTest::newRow("formatter deleted while set") << Action3D([](Stage &stage, TestGraph *graph) {
        QValue3DAxis *x = valueAxis(graph, "x");
        auto *formatter = new QLogValue3DAxisFormatter;
        x->setFormatter(formatter);
        x->setRange(1, 1000);
        stage.exercise(graph);
        delete formatter;
        QVERIFY(x->formatter());
        x->setRange(2, 20);
    }) << QList<QByteArray>();
    // A formatter serves one axis. Null leaves the current one in place, and the attempt to give Y
    // the formatter of X leaves both axes as they were, with one warning for each attempt.
    QTest::newRow("null and shared formatters") << Action3D([](Stage &, TestGraph *graph) {
        QValue3DAxis *x = valueAxis(graph, "x");
        QValue3DAxis *y = valueAxis(graph, "y");
        QValue3DAxisFormatter *formatter = x->formatter();
        x->setFormatter(nullptr);
        y->setFormatter(formatter);
        QCOMPARE(x->formatter(), formatter);
        QVERIFY(y->formatter() != formatter);
    }) << QList<QByteArray>{ "A value axis needs a formatter; a null formatter is ignored.",
                             "The formatter belongs to another axis and is ignored." };
    // The four values in the loop match the four BadBase entries. The two entries after them
    // accept any text that follows "Warning: ".
    QTest::newRow("logarithms of bad bases and ranges") << Action3D([](Stage &stage, TestGraph *graph) {
        QValue3DAxis *x = valueAxis(graph, "x");
        auto *formatter = new QLogValue3DAxisFormatter;
        x->setFormatter(formatter);
        for (double base : { 1.0, -2.0, qQNaN(), qInf() })
            formatter->setBase(base);
        formatter->setBase(0);
        // The range spans more than 68 decades and its top lies just below the largest float, so a
        // count of grid lines taken per decade stays finite but is far from usual.
        x->setRange(1e-30f, 3e38f);
        stage.exercise(graph);
        formatter->setAutoSubGrid(false);
        // The maximum is lowered first, which keeps it above the minimum of 1e-30. The zero that
        // follows has no logarithm.
        x->setMax(1);
        x->setMin(0);
        stage.exercise(graph);
        // The upper end is the next float above 1, so the span of the logarithms is close to zero
        // and any division by it gives a huge result.
        x->setRange(1, 1.0000001f);
    }) << QList<QByteArray>(4, BadBase) + QList<QByteArray>{ "^Warning: .*", "^Warning: .*" };
}

void tst_BadInput3D::axes()
{
    runRow(*m_stage);
}

void tst_BadInput3D::series_data()
{
    addColumns<Action3D>();
    // Adding a series that is present must not list it twice, null must not be listed at all, and
    // removing a series of no graph must not take out another one. One entry is left.
    QTest::newRow("null, present and foreign series") << Action3D([](Stage &, TestGraph *graph) {
        auto *series = new Series(graph);
        graph->addSeriesInternal(series);
        graph->addSeriesInternal(series);
        graph->addSeriesInternal(nullptr);
        graph->insertSeries(0, nullptr);
        graph->removeSeriesInternal(nullptr);
        graph->removeSeriesInternal(new Series(graph));
        QCOMPARE(graph->seriesList().size(), 1);
        QVERIFY(!graph->hasSeries(nullptr));
    }) << QList<QByteArray>();
    // Indices outside the list are clamped to its ends. With m as the series already there, the
    // list goes from [m] to [first, m] and then to [first, m, last].
    QTest::newRow("indices outside the list") << Action3D([](Stage &, TestGraph *graph) {
        auto *first = new Series(graph);
        auto *last = new Series(graph);
        graph->addSeriesInternal(new Series(graph));
        graph->insertSeries(HugeNegative, first);
        graph->insertSeries(Huge, last);
        QCOMPARE(graph->seriesList().size(), 3);
        QCOMPARE(graph->seriesList().first(), first);
        QCOMPARE(graph->seriesList().last(), last);
    }) << QList<QByteArray>();
    // The series is deleted after the graph has used it, so the graph may hold more than a list
    // entry for it. The other series must survive as the single entry.
    QTest::newRow("series deleted while in the graph") << Action3D([](Stage &stage, TestGraph *graph) {
        auto *series = new Series(graph);
        auto *kept = new Series(graph);
        graph->addSeriesInternal(series);
        graph->addSeriesInternal(kept);
        stage.exercise(graph);
        delete series;
        QCOMPARE(graph->seriesList(), QList<QAbstract3DSeries *>{kept});
    }) << QList<QByteArray>();
    // Adding a series to a second graph takes it out of the first and makes the second its parent.
    QTest::newRow("series moved to another graph") << Action3D([](Stage &stage, TestGraph *graph) {
        auto *series = new Series(graph);
        graph->addSeriesInternal(series);
        // The second graph is a child of the first. If a check fails and leaves the lambda early,
        // it is still freed.
        auto *other = new TestGraph(graph);
        other->setSize(QSizeF(100, 100));
        other->addSeriesInternal(series);
        QVERIFY(!graph->hasSeries(series));
        QCOMPARE(series->parent(), other);
        stage.exercise(graph);
        // The graph a series is in owns it.
        const QPointer<QAbstract3DSeries> guard(series);
        // QPointer turns null when its object is destroyed, which shows that the series went with
        // the graph that held it last. The first graph must not have it in its list any more
        // either.
        delete other;
        QVERIFY(guard.isNull());
        QVERIFY(graph->seriesList().isEmpty());
        graph->addSeriesInternal(new Series(graph));
    }) << QList<QByteArray>();
    // The label of this series kind is just its name, so the odd format is stored but not
    // expanded; the expansion is exercised by the rows that use concrete series.
    QTest::newRow("series settings out of range") << Action3D([](Stage &, TestGraph *graph) {
        auto *series = new Series(graph);
        graph->addSeriesInternal(series);
        series->setItemLabelFormat(QStringLiteral("@xLabel %n %s @%%@"));
        series->setMesh(QAbstract3DSeries::Mesh(99));
        series->setMeshRotation(QQuaternion(NaN, Inf, 0, 0));
        // A zero vector has no direction, so it cannot be normalised to a rotation axis; the angle
        // is NaN as well.
        series->setMeshAxisAndAngle(QVector3D(0, 0, 0), NaN);
        series->setUserDefinedMesh(QString());
        series->setColorStyle(QGraphsTheme::ColorStyle(42));
        series->setBaseGradient(QLinearGradient());
        // The name doubles as the label here, so making the label visible asks for one of 2000
        // characters.
        series->setName(QString(2000, QLatin1Char('n')));
        series->setItemLabelVisible(true);
    }) << QList<QByteArray>();
    // A proxy belongs to one series. Null leaves the first series with the proxy from its
    // constructor, and the second must refuse that same proxy and keep its own. The private
    // objects are used because these series offer setDataProxy() there.
    QTest::newRow("proxy null or of another series") << Action3D([](Stage &, TestGraph *graph) {
        auto *first = new Series(graph);
        auto *second = new Series(graph);
        QAbstract3DSeriesPrivate *firstD = QAbstract3DSeriesPrivate::get(first);
        QAbstract3DSeriesPrivate *secondD = QAbstract3DSeriesPrivate::get(second);
        firstD->setDataProxy(nullptr);
        secondD->setDataProxy(firstD->dataProxy);
        QVERIFY(firstD->dataProxy && firstD->dataProxy != secondD->dataProxy);
        graph->addSeriesInternal(first);
        graph->addSeriesInternal(second);
    }) << QList<QByteArray>{ "A series needs a data proxy; a null proxy is ignored.",
                             "The data proxy belongs to another series and is ignored." };
}

void tst_BadInput3D::series()
{
    runRow(*m_stage);
}

void tst_BadInput3D::dataModels_data()
{
    addColumns<Action3D>();
    // Rows of different lengths are valid for bars, and the calls outside the array are expected
    // to pass without a warning.
    QTest::newRow("bar rows and items outside the array") << Action3D([](Stage &stage, TestGraph *graph) {
        auto *series = new QBar3DSeries(graph);
        graph->addSeriesInternal(series);
        QBarDataProxy *proxy = series->dataProxy();
        proxy->resetArray({ { QBarDataItem(1), QBarDataItem(NaN) }, { QBarDataItem(Inf, NaN) } });
        stage.exercise(graph);
        proxy->setRow(Huge, {});
        proxy->setRows(HugeNegative, { {}, {} }, { QStringLiteral("x") });
        proxy->setItem(1, Huge, QBarDataItem(5));
        proxy->setItem(QPoint(-1, -1), QBarDataItem(5));
        proxy->insertRows(Huge, { {} });
        proxy->removeRows(HugeNegative, Huge);
        // Starting at row 1 with a huge count, this is cut to the rows that exist and leaves row
        // 0. The count of 1 also proves that the removal from a huge negative row did not take row
        // 0 with it.
        proxy->removeRows(1, Huge);
        QCOMPARE(proxy->rowCount(), 1);
        // Reads outside the array give a default item or an empty row instead of a reference into
        // nothing.
        QCOMPARE(proxy->itemAt(Huge, HugeNegative), QBarDataItem());
        QVERIFY(proxy->rowAt(-5).isEmpty());
        series->fixRowLabels(Huge, Huge, { QStringLiteral("x") }, true);
        series->fixRowLabels(0, Huge, {}, false);
        series->clearRow(Huge);
        stage.exercise(graph);
        // 200 rows of 200 items make 40000 infinite values, and they are dropped again before this
        // row uses the graph, so pending work must not refer to them.
        proxy->addRows(QBarDataArray(200, QBarDataRow(200, QBarDataItem(-Inf))));
        proxy->resetArray();
    }) << QList<QByteArray>();
    // The series holds a single bar, so the selection, the 1000 invalid colours and the 5000 null
    // labels all go far beyond the data.
    QTest::newRow("bar selection, angle and colours out of range") << Action3D([](Stage &, TestGraph *graph) {
        auto *series = new QQuickGraphsBar3DSeries(graph);
        graph->addSeriesInternal(series);
        series->dataProxy()->addRow({ QBarDataItem(2) });
        series->setSelectedBar(QPoint(IntMax, std::numeric_limits<int>::min()));
        series->setItemLabelFormat(QStringLiteral("@rowLabel %n @valueLabel @colIdx"));
        // The label is asked for while the selection is outside the data; composing it must not
        // read an item. The second call further down has the valid bar (0, 0) to work with.
        series->itemLabel();
        // NaN and 1e300 have no int equivalent. The conversion to a bar position must give the
        // "nothing selected" value of (-1, -1).
        series->setQmlSelectedBar(QPointF(qQNaN(), 1e300));
        QCOMPARE(series->QBar3DSeries::selectedBar(), QPoint(-1, -1));
        series->setSelectedBar(QPoint(0, 0));
        series->itemLabel();
        series->setMeshAngle(NaN);
        series->meshAngle();
        series->setRowColors(QList<QColor>(1000, QColor()));
        series->setRowLabels(QStringList(5000, QString()));
    }) << QList<QByteArray>();
    // The array has two items. Writing two from index 1 would need a third place, and the last
    // removal starts at index 1 with a count that is cut to the end, so one item remains.
    QTest::newRow("scatter items outside the array") << Action3D([](Stage &stage, TestGraph *graph) {
        auto *series = new QScatter3DSeries(graph);
        graph->addSeriesInternal(series);
        QScatterDataProxy *proxy = series->dataProxy();
        proxy->resetArray({ QScatterDataItem(NaN, Inf, -Inf), QScatterDataItem(1, 2, 3) });
        stage.exercise(graph);
        proxy->setItem(Huge, QScatterDataItem());
        proxy->setItems(1, { {}, {} });
        proxy->insertItems(HugeNegative, { {} });
        proxy->removeItems(0, HugeNegative);
        proxy->removeItems(1, Huge);
        QCOMPARE(proxy->itemCount(), 1);
        QCOMPARE(proxy->itemAt(-1), QScatterDataItem());
        series->setSelectedItem(Huge);
        series->itemLabel();
        // Sizes run from 0 to 1. NaN and infinity are both refused, with a warning each, and the
        // size stays at 0.
        series->setItemSize(NaN);
        series->setItemSize(Inf);
        QCOMPARE(series->itemSize(), 0.0f);
    }) << QList<QByteArray>(2, "Invalid size. Valid range for itemSize is 0.0f...1.0f");
    // A surface needs rows of equal length. Five calls break this and warn once each:
    // resetArray(), addRow(), insertRows(), setRow() and setDataArray(). The writes to indices
    // outside the grid stay silent.
    QTest::newRow("surface rows of another length and indices outside") << Action3D([](Stage &stage, TestGraph *graph) {
        auto *series = new QSurface3DSeries(graph);
        graph->addSeriesInternal(series);
        QSurfaceDataProxy *proxy = series->dataProxy();
        proxy->resetArray({ { {}, {} }, { { NaN, NaN, NaN }, { Inf, 0, -Inf } } });
        stage.exercise(graph);
        proxy->resetArray({ { {}, {} }, { {} } });
        proxy->addRow({ {} });
        proxy->insertRows(0, { {}, { {}, {}, {} } });
        proxy->setRow(0, {});
        series->setDataArray({ {}, { {} } });
        proxy->setItem(Huge, Huge, {});
        proxy->setItem(QPoint(1, -1), {});
        proxy->removeRows(Huge, 1);
        // These are the counts of the first array, 2 by 2. An array with rows of unequal length is
        // thus refused as a whole and the former data kept, rather than trimmed to the rows that
        // fit.
        QCOMPARE(proxy->rowCount(), 2);
        QCOMPARE(proxy->columnCount(), 2);
        series->clearRow(1);
        series->setSelectedPoint(QPoint(1, 1));
        series->itemLabel();
        // The value sets a bit but none of the known draw flags, so it counts as clearing them and
        // the mode stays as it was.
        series->setDrawMode(QSurface3DSeries::DrawFlags::fromInt(0x40));
        series->setTextureFile(QStringLiteral("/nonexistent/texture.png"));
    }) << QList<QByteArray>(5, RaggedRows)
            + QList<QByteArray>{ "You may not clear all draw flags. Mode not changed.",
                                 "Warning: Tried to set invalid image file as surface texture." };
    // Covers maps that give a degenerate grid, one pixel wide or one pixel high, besides files
    // that cannot be read.
    QTest::newRow("height maps unreadable, thin and of extreme ranges") << Action3D([](Stage &stage, TestGraph *graph) {
        auto *proxy = new QHeightMapSurfaceDataProxy;
        auto *series = new QQuickGraphsSurface3DSeries(graph);
        series->setDataProxy(proxy);
        graph->addSeriesInternal(series);
        QTemporaryDir dir;
        // The first path exists but is a directory, the second does not exist. Both must end in
        // the same warning.
        proxy->setHeightMapFile(dir.path());
        proxy->setHeightMapFile(QStringLiteral("/nonexistent/map.png"));
        QImage thin(1, 300, QImage::Format_Grayscale16);
        thin.fill(Qt::white);
        proxy->setHeightMap(thin);
        proxy->setValueRanges(NaN, Inf, -Inf, NaN);
        // The largest float cannot lie below any maximum, so this is the call behind the third
        // warning. The four ranges that are not finite, set just before, are expected to pass
        // without one.
        proxy->setMinYValue(std::numeric_limits<float>::max());
        // The height map is turned into rows by a zero timer, so without this the graph would be
        // used before the thin image had arrived.
        settle();
        stage.exercise(graph);
        QImage wide(300, 1, QImage::Format_Indexed8);
        wide.fill(0);
        proxy->setHeightMap(wide);
        proxy->setAutoScaleY(true);
        settle();
        // Each pixel row becomes a data row: the image of 300 x 1 pixels gives one. The null image
        // below must clear the data to zero rows, not leave the old ones.
        QCOMPARE(proxy->rowCount(), 1);
        proxy->setHeightMap(QImage());
        settle();
        QCOMPARE(proxy->rowCount(), 0);
        series->setQmlSelectedPoint(QPointF(-1e20, 1e20));
    }) << QList<QByteArray>{ BadMapFile, BadMapFile,
                             "^Warning: Tried to set minimum Y to equal or larger than maximum Y.*" };
}

void tst_BadInput3D::dataModels()
{
    runRow(*m_stage);
}

void tst_BadInput3D::itemModels_data()
{
    addColumns<Action3D>();
    // The model is a tree of 4 rows and 3 columns whose first item has a child. The value role
    // does not exist in it, so values can come from no role of that name.
    QTest::newRow("bar proxy over a tree with bad roles and patterns") << Action3D([](Stage &stage, TestGraph *graph) {
        QStandardItemModel *model = treeModel(graph, 4, 3);
        auto *proxy = new QItemModelBarDataProxy(model, QStringLiteral("row"), QStringLiteral("column"),
                                                 QStringLiteral("unknown"), QStringLiteral("rotation"));
        auto *series = new QBar3DSeries(proxy, graph);
        graph->addSeriesInternal(series);
        // The group is never closed, so the pattern is invalid and gives the one expected warning.
        // The value pattern is valid, but its replacement refers to a group 9 that it does not
        // have.
        proxy->setRowRolePattern(QRegularExpression(QStringLiteral("(?<")));
        proxy->setValueRolePattern(QRegularExpression(QStringLiteral(".*")));
        proxy->setValueRoleReplace(QStringLiteral("\\9\\x"));
        proxy->setMultiMatchBehavior(QItemModelBarDataProxy::MultiMatchBehavior::Average);
        settle();
        stage.exercise(graph);
        // 1e39 is a valid double but larger than the largest float, about 3.4e38. The change is
        // made in the child, not in a top-level row.
        model->item(0, 0)->child(0)->setText(QStringLiteral("1e39"));
        proxy->setUseModelCategories(true);
        settle();
        model->setData(model->index(3, 2), QStringLiteral("nan"));
        model->item(0, 0)->child(0)->setText(QStringLiteral("5"));
        model->insertColumns(1, 2);
        settle();
        // Two columns inserted into three make five, while the four rows are the top-level ones:
        // the child does not count as a row.
        QCOMPARE(proxy->rowCount(), 4);
        QCOMPARE(proxy->colCount(), 5);
        proxy->setMultiMatchBehavior(QItemModelBarDataProxy::MultiMatchBehavior(77));
        proxy->setUseModelCategories(false);
        // 300 equal categories are given by hand, and the automatic ones are then switched off so
        // that the next resolve does not replace them.
        proxy->setRowCategories(QStringList(300, QStringLiteral("same")));
        proxy->setAutoRowCategories(false);
        settle();
    }) << QList<QByteArray>{ BadPattern };
    // The models have no parent, as this row deletes them itself. The order matters: resolve once,
    // change each model so that new resolves are queued, then delete the models before the timers
    // can fire.
    QTest::newRow("models destroyed while resolves are pending") << Action3D([](Stage &stage, TestGraph *graph) {
        QStandardItemModel *barModel = treeModel(nullptr, 3, 3);
        auto *bars = new QItemModelBarDataProxy(barModel, QStringLiteral("value"));
        graph->addSeriesInternal(new QBar3DSeries(bars, graph));
        QStandardItemModel *pointModel = treeModel(nullptr, 5, 1);
        auto *points = new QItemModelScatterDataProxy(pointModel, QStringLiteral("value"),
                                                      QStringLiteral("row"), QStringLiteral("column"));
        graph->addSeriesInternal(new QScatter3DSeries(points, graph));
        QStandardItemModel *gridModel = treeModel(nullptr, 3, 3);
        auto *grid = new QItemModelSurfaceDataProxy(gridModel, QStringLiteral("value"));
        graph->addSeriesInternal(new QSurface3DSeries(grid, graph));
        settle();
        stage.exercise(graph);
        barModel->setData(barModel->index(0, 0), 7);
        pointModel->removeRows(1, 2);
        gridModel->clear();
        delete barModel;
        delete pointModel;
        delete gridModel;
        // The counts are read before settle(), so the data must be gone as soon as its model is
        // destroyed and not at the next resolve.
        QCOMPARE(bars->rowCount(), 0);
        QCOMPARE(points->itemCount(), 0);
        QCOMPARE(grid->rowCount(), 0);
        // Lets the queued timers fire now that the models are gone; they must find no model rather
        // than an old pointer.
        settle();
        QVERIFY(!bars->itemModel() && !points->itemModel() && !grid->itemModel());
    }) << QList<QByteArray>();
    // The five model changes between the two settle() calls reach the proxy as one batch, so rows
    // it has noted as changed may have been removed since.
    QTest::newRow("scatter proxy fed rows at the edges") << Action3D([](Stage &stage, TestGraph *graph) {
        QStandardItemModel *model = treeModel(graph, 3, 1);
        auto *proxy = new QItemModelScatterDataProxy(model, QStringLiteral("value"),
                                                     QStringLiteral("value"), QStringLiteral("value"),
                                                     QStringLiteral("row"));
        graph->addSeriesInternal(new QScatter3DSeries(proxy, graph));
        settle();
        stage.exercise(graph);
        model->item(0)->child(0)->setText(QStringLiteral("@1e30,nan,inf,0"));
        // These rows go under the first item and not into the table, so row numbers from this
        // signal must not be taken for items of the proxy.
        model->item(0)->insertRows(0, 5);
        model->appendRow(new QStandardItem(QStringLiteral("@,,,")));
        // The appended row makes four, and all four are removed. The one empty row inserted next
        // is what the count of 1 refers to.
        model->removeRows(0, 4);
        model->insertRows(0, 1);
        settle();
        QCOMPARE(proxy->itemCount(), 1);
        // An unclosed bracket makes this pattern invalid, which gives the single warning. The
        // remap after it clears the four role names.
        proxy->setRotationRolePattern(QRegularExpression(QStringLiteral("[")));
        proxy->remap(QString(), QString(), QString(), QString());
        settle();
    }) << QList<QByteArray>{ BadPattern };
    // The table of 3 rows and 4 columns first resolves to 3 rows, then loses its columns and at
    // last its rows, so the proxy has to follow the model down to nothing.
    QTest::newRow("surface proxy over ragged and empty tables") << Action3D([](Stage &stage, TestGraph *graph) {
        QStandardItemModel *model = treeModel(graph, 3, 4);
        auto *proxy = new QItemModelSurfaceDataProxy(model, QStringLiteral("row"), QStringLiteral("column"),
                                                     QStringLiteral("value"));
        graph->addSeriesInternal(new QSurface3DSeries(proxy, graph));
        settle();
        stage.exercise(graph);
        QCOMPARE(proxy->rowCount(), 3);
        proxy->setMultiMatchBehavior(QItemModelSurfaceDataProxy::MultiMatchBehavior::CumulativeY);
        // The model has the columns 0 to 3, so the category "9" matches no cell. The automatic
        // categories are switched off to keep the list as given.
        proxy->setColumnCategories({ QStringLiteral("0"), QStringLiteral("9") });
        proxy->setAutoColumnCategories(false);
        model->setColumnCount(0);
        settle();
        proxy->setUseModelCategories(true);
        model->setRowCount(0);
        // An invalid index addresses no cell, so the call does nothing; the expected count stays
        // at zero.
        model->setData(QModelIndex(), 5);
        settle();
        QCOMPARE(proxy->rowCount(), 0);
    }) << QList<QByteArray>();
}

void tst_BadInput3D::itemModels()
{
    runRow(*m_stage);
}

void tst_BadInput3D::customItems_data()
{
    addColumns<Action3D>();
    // Checks who owns a custom item: the graph must ignore null, leave foreign items alone, take
    // an item once and forget one that the program deletes.
    QTest::newRow("custom items null, foreign, twice and deleted while drawn") << Action3D([](Stage &stage, TestGraph *graph) {
        QCOMPARE(graph->addCustomItem(nullptr), -1);
        graph->removeCustomItem(nullptr);
        graph->releaseCustomItem(nullptr);
        // The item lives on the stack. If the graph deleted an item it does not hold, the program
        // would be destroying memory that was never allocated with new.
        QCustom3DItem foreign;
        graph->removeCustomItem(&foreign);
        graph->releaseCustomItem(&foreign);
        auto *item = new QCustom3DItem;
        item->setMeshFile(QStringLiteral(":/defaultMeshes/sphereMesh"));
        // Both calls must give the same index, because the second finds the item already present.
        // For that reason the order in which the compiler evaluates the two does not matter.
        QCOMPARE(graph->addCustomItem(item), graph->addCustomItem(item));
        auto *volume = new QCustom3DVolume;
        volume->setTextureDimensions(2, 2, 2);
        // 32 bytes are 2 * 2 * 2 texels of four bytes each, so this volume is complete and can be
        // drawn.
        volume->setTextureData(new QList<uchar>(32, 0xff));
        graph->addCustomItem(volume);
        auto *label = new QCustom3DLabel;
        graph->addCustomItem(label);
        stage.exercise(graph);
        // Deleted behind the graph's back, drawn since.
        delete item;
        delete volume;
        delete label;
        // Destroying the items must have taken them off the list. The removals below then work on
        // an empty list, one of them with a position that equals nothing, since NaN is not even
        // equal to itself.
        QVERIFY(graph->customItems().isEmpty());
        graph->removeCustomItemAt(QVector3D(NaN, Inf, -Inf));
        graph->removeCustomItems();
    }) << QList<QByteArray>();
    // Four places with two modes each make eight items and eight labels. The last place is inside
    // the axes, so the bad scaling and rotation are also met by an item that is not hidden by its
    // position.
    QTest::newRow("custom items placed and sized not finite or far outside") << Action3D([](Stage &stage, TestGraph *graph) {
        const QList<QVector3D> places{ QVector3D(NaN, 0, 0), QVector3D(Inf, -Inf, 0),
                                       QVector3D(1e30f, -1e30f, 1e30f), QVector3D(5, 5, 0) };
        for (const QVector3D &place : places) {
            for (bool absolute : { false, true }) {
                auto *item = new QCustom3DItem;
                item->setMeshFile(QStringLiteral(":/defaultMeshes/barMeshFull"));
                item->setPosition(place);
                item->setPositionAbsolute(absolute);
                item->setScaling(QVector3D(NaN, 1e30f, -1));
                // The scaling mode is the opposite of the position mode, so each place is tried
                // with absolute position and data scaling and the other way round.
                item->setScalingAbsolute(!absolute);
                item->setRotation(QQuaternion(NaN, 0, 0, 0));
                item->setTextureImage(QImage(1, 20000, QImage::Format_Mono));
                graph->addCustomItem(item);
                // 20000 wide letters at 1000 points would need a texture far beyond common limits,
                // so the label size has to be bounded.
                auto *label = new QCustom3DLabel(QString(20000, QLatin1Char('W')),
                                                 QFont(QStringLiteral("Arial"), 1000), place,
                                                 QVector3D(Inf, 0, 0), QQuaternion());
                label->setPositionAbsolute(absolute);
                label->setFacingCamera(absolute);
                graph->addCustomItem(label);
            }
        }
        // The category Z axis has two labels: data scaling divides by its span.
        auto *onCategories = new QCustom3DVolume;
        onCategories->setScalingAbsolute(false);
        // On the category axis 0.5 lies halfway between the two labels at 0 and 1.
        onCategories->setPosition(QVector3D(5, 5, 0.5f));
        graph->addCustomItem(onCategories);
        graph->setPolar(true);
        stage.exercise(graph);
        graph->setPolar(false);
    }) << QList<QByteArray>();
    // The volume is in the graph from the start, without texels, and is used again after each
    // group of changes, so it is updated in place instead of being built anew.
    QTest::newRow("volumes with missing, short, oversized and rewritten texels") << Action3D([](Stage &stage, TestGraph *graph) {
        auto *volume = new QCustom3DVolume;
        volume->setPosition(QVector3D(5, 5, 0));
        graph->addCustomItem(volume);
        stage.exercise(graph);
        // The product of the three sizes is near 2 to the power of 93 and overflows 64 bits, so it
        // cannot be compared naively with the 16 bytes supplied below.
        volume->setTextureDimensions(IntMax, IntMax, IntMax);
        volume->setTextureData(new QList<uchar>(16, 1));
        volume->setSliceIndices(IntMax, -IntMax, 0);
        volume->setDrawSlices(true);
        volume->setDrawSliceFrames(true);
        stage.exercise(graph);
        // Too few texels for a slice must give a null image and not one read past the end of the
        // data.
        QVERIFY(volume->renderSlice(Qt::ZAxis, 0).isNull());
        volume->setSubTextureData(Qt::ZAxis, 0, QImage(4, 4, QImage::Format_ARGB32));
        const uchar texels[64] = {};
        // IntMax is no valid index on any axis: even the longest int size ends at IntMax - 1. This
        // gives the second warning.
        volume->setSubTextureData(Qt::XAxis, IntMax, texels);
        // Here the data is complete, 70000 * 4 bytes, but too wide for a texture. The warning
        // comes third in the list, so it has to appear while the graph is used and before
        // createTextureData() is called.
        volume->setTextureDimensions(70000, 1, 1);
        volume->setTextureData(new QList<uchar>(70000 * 4, 0xff));
        stage.exercise(graph);
        volume->setTextureFormat(QImage::Format_Indexed8);
        volume->setTextureDimensions(3, 3, 3);
        // One byte per texel, but each line of 3 is padded to 4 bytes, as QImage aligns its lines,
        // hence 4 * 3 * 3 = 36 bytes. With the empty colour table the index 7 points at no entry.
        volume->setTextureData(new QList<uchar>(4 * 3 * 3, 7));
        volume->setColorTable({});
        volume->setAlphaMultiplier(Inf);
        volume->setUseHighDefShader(false);
        stage.exercise(graph);
        QList<QImage *> images{ nullptr, nullptr };
        // Two null images cannot be made into texels. The result must be null, with a warning, and
        // the volume keeps what it had.
        QVERIFY(!volume->createTextureData(images));
        stage.exercise(graph);
    }) << QList<QByteArray>{ "setSubTextureData Invalid image size or format.",
                             "setSubTextureData Attempted to set invalid subtexture.",
                             "^A volume of 70000 x 1 x 1 texels does not fit in the largest "
                             "texture.*",
                             "createTextureData Not all images were of the same size." };
    // Slicing is switched on without saying whether a row or a column is cut, and the steps that
    // build the slice are called directly. They have to find out for themselves that there is
    // nothing to build from.
    QTest::newRow("slice view without a row or column, with sub-viewports far outside") << Action3D([](Stage &stage, TestGraph *graph) {
        graph->setSelectionMode(QGraphs3D::SelectionFlag::Slice);
        graph->createSliceView();
        graph->updateSliceGrid();
        graph->updateSliceLabels();
        graph->setSelectionMode(QGraphs3D::SelectionFlag::Slice
                                | QGraphs3D::SelectionFlag::Column);
        // Half of IntMax to the left, the rectangle has its right edge at 1073741823, so the QRect
        // itself does not overflow; arithmetic on its size still might.
        graph->scene()->setPrimarySubViewport(QRect(-IntMax / 2, 0, IntMax, IntMax));
        graph->scene()->setSecondarySubViewport(QRect(0, 0, IntMax, 1));
        // Raises the slice change by hand, so that the following use of the graph handles it
        // together with the extreme viewports.
        QQuickGraphsItemPrivate::get(graph)->raise(QQuickGraphsItemChange::SliceToggle);
        stage.exercise(graph);
        // The viewports must not feed back into the item, whose size was set to 400 by 300 in the
        // QML.
        QVERIFY(graph->width() <= 400 && graph->height() <= 300);
    }) << QList<QByteArray>{ "Invalid axis type", "Invalid selection mode" };
}

void tst_BadInput3D::customItems()
{
    runRow(*m_stage);
}

// The bars graph, in both ways of drawing, its series and proxies.
void tst_BadInput3D::barsGraph_data()
{
    addColumns<BarsAction>();
    // The text has to equal the emitted message to the letter, the joined word "modein" included,
    // or the expected warning is not matched.
    const QByteArray slicing = "Must specify one of either row or column selection modein "
                               "conjunction with slicing mode.";
    // The array has four rows of 2, 1, 0 and 2 items. The infinite, missing and ragged ones are
    // drawn first, then edited through indices that do not exist.
    QTest::newRow("bar proxy edits outside the array") << BarsAction([](Stage &stage, QQuickGraphsBars *graph) {
        QBar3DSeries *series = graph->barSeriesList().constFirst();
        QBarDataProxy *proxy = series->dataProxy();
        proxy->resetArray({ { QBarDataItem(1), QBarDataItem(NaN) }, { QBarDataItem(Inf, NaN) },
                            {}, { QBarDataItem(-Inf), QBarDataItem(3) } });
        stage.exercise(graph);
        proxy->setRow(Huge, {});
        proxy->setRows(HugeNegative, { {}, {} });
        // Row 2 exists but is empty, so its column 0 does not: checking the row alone would not be
        // enough.
        proxy->setItem(2, 0, QBarDataItem(5));
        proxy->setItem(QPoint(-1, std::numeric_limits<int>::max()), QBarDataItem(5));
        proxy->insertRows(-1, { {} });
        proxy->removeRows(HugeNegative, Huge);
        proxy->removeRows(3, Huge);
        // The removal from row 3 onwards leaves rows 0 to 2, and none of the calls with a negative
        // start may have shortened the array before that.
        QCOMPARE(proxy->rowCount(), 3);
        stage.exercise(graph);
        // The hint changes while data is shown, so the bars are handed from one way of drawing to
        // the other instead of starting empty.
        graph->setOptimizationHint(QGraphs3D::OptimizationHint::Legacy);
        stage.exercise(graph);
        proxy->addRows(QBarDataArray(30, QBarDataRow(30, QBarDataItem(qQNaN()))));
        stage.exercise(graph);
        proxy->resetArray();
    }) << QList<QByteArray>();
    // The data stays valid, 16 bars of height 2, so whatever goes wrong comes from the
    // proportions.
    QTest::newRow("bars graph proportions zero, negative, not finite") << BarsAction([](Stage &stage, QQuickGraphsBars *graph) {
        graph->barSeriesList().constFirst()->dataProxy()->resetArray(
                QBarDataArray(4, QBarDataRow(4, QBarDataItem(2))));
        // Only the thickness differs between the passes; 1e-30 is valid as a number but makes any
        // quotient by it enormous. The graph is used in each pass, since otherwise just the last
        // value would count.
        for (float thickness : { 0.0f, -1.0f, NaN, Inf, 1e-30f }) {
            graph->setBarThickness(thickness);
            graph->setBarSpacing(QSizeF(-1.0, qInf()));
            graph->setBarSeriesMargin(QSizeF(2.0, -5.0));
            stage.exercise(graph);
        }
        // The same negative spacing is tried in the other unit, where it is no longer multiplied
        // by the bar size.
        graph->setBarSpacingRelative(false);
        graph->setBarSpacing(QSizeF(-1.0, -1.0));
        graph->setFloorLevel(NaN);
        stage.exercise(graph);
        graph->setFloorLevel(-Inf);
        graph->setMultiSeriesUniform(true);
    }) << QList<QByteArray>();
    // A bar is addressed as QPoint(row, column). Row 0 has one item and row 1 has two, so (0, 1)
    // is outside the data and (1, 1) is the bar of value 3.
    QTest::newRow("bars selection outside the data and bad modes") << BarsAction([slicing](Stage &stage, QQuickGraphsBars *graph) {
        QBar3DSeries *series = graph->barSeriesList().constFirst();
        series->dataProxy()->resetArray({ { QBarDataItem(1) }, { QBarDataItem(2), QBarDataItem(3) } });
        graph->setSelectedBar(QPoint(IntMax, -1), series, true);
        // A series on the stack that was never added: the graph must not keep a pointer to it, as
        // it is destroyed when the lambda ends.
        QBar3DSeries stranger;
        graph->setSelectedBar(QPoint(0, 0), &stranger, false);
        series->setSelectedBar(QPoint(0, 1));
        QCOMPARE(series->selectedBar(), QPoint(-1, -1));
        series->setSelectedBar(QPoint(1, 1));
        // Slicing needs exactly one of row and column. Neither of them here and both of them in
        // the next call give the two warnings.
        graph->setSelectionMode(QGraphs3D::SelectionFlag::Slice);
        graph->setSelectionMode(QGraphs3D::SelectionFlag::Slice | QGraphs3D::SelectionFlag::Row
                                | QGraphs3D::SelectionFlag::Column);
        stage.exercise(graph);
        graph->doPicking(QPointF(-1e9, 1e9));
        graph->doPicking(QPointF(qQNaN(), qInf()));
        // Both rows go, and the selected bar with them, so the selection has to be cleared by the
        // removal itself.
        series->dataProxy()->removeRows(0, 2);
        QCOMPARE(series->selectedBar(), QPoint(-1, -1));
    }) << QList<QByteArray>{ slicing, slicing };
    // The order is remove, then delete for the first series, and delete while still in the graph
    // for the second, so both ways of leaving are covered.
    QTest::newRow("bars series removed, deleted and replaced") << BarsAction([](Stage &stage, QQuickGraphsBars *graph) {
        QBar3DSeries *first = graph->barSeriesList().constFirst();
        first->dataProxy()->resetArray({ { QBarDataItem(1), QBarDataItem(2) } });
        first->setSelectedBar(QPoint(0, 1));
        auto *second = new QBar3DSeries;
        graph->addSeries(second);
        graph->addSeries(second);
        graph->insertSeries(-5, nullptr);
        graph->insertSeries(1000, new QBar3DSeries(graph));
        second->dataProxy()->resetArray({ { QBarDataItem(4) } });
        stage.exercise(graph);
        graph->removeSeries(first);
        // The first series was the primary one; with its removal the role passes to the next in
        // the list.
        QCOMPARE(graph->primarySeries(), second);
        delete first;
        // The proxy is replaced while the series is shown, which takes its single bar away. The
        // user-defined mesh is then chosen with no mesh file given.
        second->setDataProxy(new QBarDataProxy);
        second->setMesh(QAbstract3DSeries::Mesh::UserDefined);
        stage.exercise(graph);
        delete second;
        graph->setPrimarySeries(nullptr);
        graph->removeSeries(nullptr);
    }) << QList<QByteArray>();
    // The rows and columns of a bar graph use category axes. Value axes on X and Z are offered
    // without any warning being expected; the one in the list is for the reversed range of 5 to 2.
    QTest::newRow("bars axes of the wrong kind and deleted") << BarsAction([](Stage &stage, QQuickGraphsBars *graph) {
        graph->barSeriesList().constFirst()->dataProxy()->resetArray(
                QBarDataArray(3, QBarDataRow(3, QBarDataItem(2))));
        graph->setAxisX(new QValue3DAxis);
        graph->setAxisZ(new QValue3DAxis);
        stage.exercise(graph);
        auto *rows = new QCategory3DAxis;
        graph->setRowAxis(rows);
        rows->setRange(5, 2);
        stage.exercise(graph);
        delete rows;
        graph->valueAxis()->setFormatter(new QLogValue3DAxisFormatter);
        stage.exercise(graph);
    }) << QList<QByteArray>{ "^Warning: Tried to set invalid range for axis.*" };
}

void tst_BadInput3D::barsGraph()
{
    QFETCH(BarsAction, action);
    QFETCH(QList<QByteArray>, warnings);
    // The rows take the first entry of barSeriesList() without a check, so the series in this QML
    // must stay. Unlike runRow(), no axes are attached and the graph is not used before the
    // action.
    auto *graph = qobject_cast<QQuickGraphsBars *>(m_stage->show(
            "import QtQuick\nimport Plotara\n"
            "Bars3D {\n"
            "    width: 400; height: 300\n"
            "    msaaSamples: 0\n"
            "    selectionMode: Graphs3D.SelectionFlag.ItemAndRow\n"
            "    Bar3DSeries {}\n"
            "}\n"));
    QVERIFY(graph);
    m_stage->run(graph, action, warnings);
}

// The surface graph, its series, proxies, selection and axes.
void tst_BadInput3D::surfaceGraph_data()
{
    addColumns<SurfaceAction>();
    const QByteArray slicing = "Must specify one of either row or column selection modein "
                               "conjunction with slicing mode.";
    // Builds a regular grid with x as the column, z as the row and a small wave in y: for y = 0
    // the item (2, 3) is (3, 2, 2), as (2 + 3) % 3 = 2. The rows capture it by value because they
    // run after this function has returned.
    const auto grid = [](int rows, int columns, float y) {
        QSurfaceDataArray array;
        for (int i = 0; i < rows; ++i) {
            QSurfaceDataRow row;
            for (int j = 0; j < columns; ++j)
                row.append(QSurfaceDataItem(float(j), y + float((i + j) % 3), float(i)));
            array.append(row);
        }
        return array;
    };
    // Worked out when the pick is made, from the current size of the graph, so it stays on the
    // middle if the QML changes.
    const auto middle = [](QQuickGraphsSurface *graph) {
        return QPointF(graph->width() / 2, graph->height() / 2);
    };
    // Four calls pass rows of a wrong length and warn once each: resetArray(), addRow(),
    // insertRow() and setRow(). The two calls with a huge index are silent.
    QTest::newRow("surface rows of another length and values not finite") << SurfaceAction([grid](Stage &stage, QQuickGraphsSurface *graph) {
        QSurface3DSeries *series = graph->findChild<QSurface3DSeries *>();
        QSurfaceDataProxy *proxy = series->dataProxy();
        proxy->resetArray(grid(4, 4, 0.0f));
        proxy->setItem(1, 1, QSurfaceDataItem(NaN, Inf, -Inf));
        proxy->setItem(2, 2, QSurfaceDataItem(1, NaN, 2));
        stage.exercise(graph);
        proxy->resetArray({ grid(1, 4, 0.0f).constFirst(), grid(1, 2, 0.0f).constFirst() });
        proxy->addRow(grid(1, 5, 0.0f).constFirst());
        proxy->insertRow(1, grid(1, 3, 0.0f).constFirst());
        proxy->setRow(0, {});
        proxy->setItem(Huge, Huge, {});
        proxy->removeRows(Huge, 1);
        // Still the 4 by 4 grid from the start: the refused array of rows with 4 and 2 items has
        // not replaced it, not even with its first row.
        QCOMPARE(proxy->rowCount(), 4);
        QCOMPARE(proxy->columnCount(), 4);
        stage.exercise(graph);
        // Wider than the mesh draws, and then nothing at all.
        proxy->resetArray(grid(2, 5000, 1.0f));
        stage.exercise(graph);
        proxy->resetArray();
        // The point is the middle of the 400 x 300 graph, where the surface was until the data was
        // cleared.
        graph->doPicking(QPointF(200, 150));
    }) << QList<QByteArray>(4, RaggedRows);
    // Each of these grids lacks an extent in some direction, so ranges, cell sizes and normals
    // computed from it can come out as zero.
    QTest::newRow("surface flat, of one column and of one x") << SurfaceAction([grid, middle](Stage &stage, QQuickGraphsSurface *graph) {
        QSurface3DSeries *series = graph->findChild<QSurface3DSeries *>();
        QSurfaceDataProxy *proxy = series->dataProxy();
        series->setColorStyle(QGraphsTheme::ColorStyle::ObjectGradient);
        // 36 items at the same point: all three ranges are empty, and the gradient over the object
        // height has no height to spread over.
        proxy->resetArray(QSurfaceDataArray(6, QSurfaceDataRow(6, QSurfaceDataItem(1, 2, 3))));
        stage.exercise(graph);
        graph->doPicking(middle(graph));
        // A pick is resolved when the graph is next used, not inside doPicking(), hence the
        // alternation of the two calls.
        stage.exercise(graph);
        // Six rows of one column hold no cell, since a cell takes two rows and two columns. There
        // is nothing to hit, so the selection must stay at (-1, -1).
        proxy->resetArray(grid(6, 1, 0.0f));
        stage.exercise(graph);
        graph->doPicking(middle(graph));
        stage.exercise(graph);
        graph->doPicking(middle(graph));
        QCOMPARE(series->selectedPoint(), QPoint(-1, -1));
        // Every column at one x: a grid without a step across.
        QSurfaceDataArray sameX = grid(6, 6, 0.0f);
        for (QSurfaceDataRow &row : sameX) {
            for (QSurfaceDataItem &item : row)
                item.setX(2.0f);
        }
        proxy->resetArray(sameX);
        stage.exercise(graph);
        graph->doPicking(middle(graph));
        stage.exercise(graph);
        graph->doPicking(middle(graph));
        QCOMPARE(series->selectedPoint(), QPoint(-1, -1));
        series->setColorStyle(QGraphsTheme::ColorStyle::RangeGradient);
        series->setBaseGradient(QLinearGradient());
        stage.exercise(graph);
    }) << QList<QByteArray>();
    // The grid has 3 rows and 4 columns. The point (4, 2) is outside it whichever coordinate is
    // the row, and it must leave the selection empty.
    QTest::newRow("surface selection outside the data and bad modes") << SurfaceAction([grid, slicing](Stage &stage, QQuickGraphsSurface *graph) {
        QSurface3DSeries *series = graph->findChild<QSurface3DSeries *>();
        series->dataProxy()->resetArray(grid(3, 4, 0.0f));
        graph->setSelectedPoint(QPoint(IntMax, -1), series, true);
        QSurface3DSeries stranger;
        graph->setSelectedPoint(QPoint(0, 0), &stranger, false);
        QCOMPARE(graph->selectedSeries(), nullptr);
        series->setSelectedPoint(QPoint(4, 2));
        QCOMPARE(series->selectedPoint(), QPoint(-1, -1));
        series->setSelectedPoint(QPoint(3, 2));
        // Gives the first warning, for a mode without items. The two calls after it ask for a
        // slice with neither row nor column and with both, which gives the other two.
        graph->setSelectionMode(QGraphs3D::SelectionFlag::Row);
        graph->setSelectionMode(QGraphs3D::SelectionFlag::Slice);
        graph->setSelectionMode(QGraphs3D::SelectionFlag::Slice | QGraphs3D::SelectionFlag::Row
                                | QGraphs3D::SelectionFlag::Column);
        stage.exercise(graph);
        graph->doPicking(QPointF(-1e9, 1e9));
        graph->doPicking(QPointF(qQNaN(), qInf()));
        stage.exercise(graph);
        // Takes out the three rows there are, so the selected point disappears and the selection
        // must follow.
        series->dataProxy()->removeRows(0, 3);
        QCOMPARE(series->selectedPoint(), QPoint(-1, -1));
    }) << QList<QByteArray>{ "Unsupported selection mode.", slicing, slicing };
    QTest::newRow("surface series removed, deleted and replaced") << SurfaceAction([grid, middle](Stage &stage, QQuickGraphsSurface *graph) {
        QSurface3DSeries *first = graph->findChild<QSurface3DSeries *>();
        first->dataProxy()->resetArray(grid(4, 4, 0.0f));
        first->setSelectedPoint(QPoint(1, 1));
        auto *second = new QSurface3DSeries;
        graph->addSeries(second);
        graph->addSeries(second);
        graph->addSeries(nullptr);
        second->dataProxy()->resetArray(grid(5, 5, 1.0f));
        stage.exercise(graph);
        // A tap, then the series goes before the tap is picked.
        graph->doPicking(middle(graph));
        // The pick is still waiting when its series leaves, so the graph has to check, when it
        // resolves the pick, that the series is still there.
        graph->removeSeries(first);
        QCOMPARE(graph->selectedSeries(), nullptr);
        delete first;
        // The new proxy is empty, so the series goes from 25 points to none while it is shown.
        second->setDataProxy(new QSurfaceDataProxy);
        stage.exercise(graph);
        delete second;
        graph->removeSeries(nullptr);
        stage.exercise(graph);
    }) << QList<QByteArray>();
    // With a base of -2 the heights are -2, -1 and 0, so no point of this surface has a logarithm
    // once the formatter is set on Y.
    QTest::newRow("surface axes deleted and of reversed or logarithmic ranges") << SurfaceAction([grid](Stage &stage, QQuickGraphsSurface *graph) {
        QSurface3DSeries *series = graph->findChild<QSurface3DSeries *>();
        series->dataProxy()->resetArray(grid(4, 4, -2.0f));
        series->setSelectedPoint(QPoint(2, 2));
        auto *axis = new QValue3DAxis;
        graph->setAxisX(axis);
        axis->setRange(5, 2);
        stage.exercise(graph);
        graph->axisY()->setFormatter(new QLogValue3DAxisFormatter);
        stage.exercise(graph);
        // Both axes are deleted while in use, one from the program and one that the graph holds.
        // The selection made after that needs the replacements.
        delete axis;
        delete graph->axisZ();
        stage.exercise(graph);
        series->setSelectedPoint(QPoint(1, 1));
    }) << QList<QByteArray>{ "^Warning: Tried to set invalid range for axis.*" };
    QTest::newRow("surface textures and height maps unreadable") << SurfaceAction([](Stage &stage, QQuickGraphsSurface *graph) {
        QSurface3DSeries *series = graph->findChild<QSurface3DSeries *>();
        series->setTextureFile(QStringLiteral("/nonexistent/texture.png"));
        // An image without width is null. It is expected to pass without a warning, unlike the
        // file that cannot be read.
        series->setTexture(QImage(0, 7, QImage::Format_RGB32));
        auto *map = new QHeightMapSurfaceDataProxy;
        series->setDataProxy(map);
        map->setHeightMapFile(QStringLiteral("/nonexistent/map.png"));
        settle();
        stage.exercise(graph);
        QCOMPARE(map->rowCount(), 0);
        // One pixel gives a grid of a single point, the smallest map that is not empty and too
        // small for a cell.
        QImage tiny(1, 1, QImage::Format_Grayscale8);
        tiny.fill(0);
        map->setHeightMap(tiny);
        settle();
        stage.exercise(graph);
    }) << QList<QByteArray>{ "Warning: Tried to set invalid image file as surface texture.",
                             BadMapFile };
}

void tst_BadInput3D::surfaceGraph()
{
    QFETCH(SurfaceAction, action);
    QFETCH(QList<QByteArray>, warnings);
    // The rows find their series with findChild(), so this QML has to keep exactly one for the
    // result to be clear.
    auto *graph = qobject_cast<QQuickGraphsSurface *>(m_stage->show(
            "import QtQuick\nimport Plotara\n"
            "Surface3D {\n"
            "    width: 400; height: 300\n"
            "    msaaSamples: 0\n"
            "    selectionMode: Graphs3D.SelectionFlag.Item\n"
            "    Surface3DSeries {}\n"
            "}\n"));
    QVERIFY(graph);
    m_stage->run(graph, action, warnings);
}

namespace {

// The rows look the series up by the name "points", so it must match the string they pass to
// find().
const QByteArray ScatterGraph = "import QtQuick\nimport Plotara\n"
                                "Scatter3D {\n"
                                "    width: 300; height: 240\n"
                                "    msaaSamples: 0\n"
                                "    Scatter3DSeries { objectName: \"points\"; itemSize: 0.2 }\n"
                                "}\n";

// Gives finite items with differing coordinates: spread(2) is (0, 0, 2) and (1, 1, 1). The heights
// repeat 0, 1, 2, so each larger set includes heights of zero; a count of zero gives an empty
// array.
QScatterDataArray spread(int count)
{
    QScatterDataArray items;
    for (int i = 0; i < count; ++i)
        items.append(QScatterDataItem(float(i), float(i % 3), float(count - i)));
    return items;
}

} // namespace

void tst_BadInput3D::scatterGraph_data()
{
    addColumns<ScatterAction>();
    // The same steps run for both optimization hints. The array is reset at the top of each pass,
    // so the second starts from the same four items and does not depend on what the first left.
    QTest::newRow("items not finite and indices outside, in both hints") << ScatterAction([](Stage &stage, QQuickGraphsScatter *graph) {
        auto *series = find<QScatter3DSeries>(graph, "points");
        QScatterDataProxy *proxy = series->dataProxy();
        for (QGraphs3D::OptimizationHint hint : { QGraphs3D::OptimizationHint::Default,
                                                  QGraphs3D::OptimizationHint::Legacy }) {
            graph->setOptimizationHint(hint);
            proxy->resetArray({ QScatterDataItem(NaN, Inf, -Inf), QScatterDataItem(1, 2, 3),
                                QScatterDataItem(-Inf, 5, NaN), QScatterDataItem(4, NaN, 6) });
            stage.exercise(graph);
            // No axis range starts from a value that is not finite.
            QVERIFY(std::isfinite(graph->axisX()->min()) && std::isfinite(graph->axisX()->max()));
            // The finite coordinates among the items run from 2 to 5 in y and from 3 to 6 in z;
            // the automatic ranges must come from such values and skip the others.
            QVERIFY(std::isfinite(graph->axisY()->min()) && std::isfinite(graph->axisZ()->max()));
            proxy->setItem(Huge, QScatterDataItem());
            proxy->setItem(-1, QScatterDataItem());
            proxy->setItems(HugeNegative, spread(2));
            proxy->insertItems(Huge, spread(2));
            proxy->removeItems(-1, 2);
            proxy->removeItems(0, -5);
            proxy->removeItems(2, Huge);
            // The last removal is cut to the end and leaves the items 0 and 1. The removals with a
            // negative start or count must not have eaten into these two.
            QCOMPARE(proxy->itemCount(), 2);
            series->setSelectedItem(Huge);
            series->setSelectedItem(-7);
            QCOMPARE(series->selectedItem(), -1);
            graph->setSelectedItem(HugeNegative, series);
            QCOMPARE(graph->selectedSeries(), nullptr);
            stage.exercise(graph);
        }
    }) << QList<QByteArray>();
    // The foreign series gets ten items as well, so index 3 is valid in it. It can be refused only
    // because the series is not in the graph.
    QTest::newRow("selection of foreign, removed and deleted series") << ScatterAction([](Stage &stage, QQuickGraphsScatter *graph) {
        auto *series = find<QScatter3DSeries>(graph, "points");
        series->dataProxy()->resetArray(spread(10));
        QScatter3DSeries foreign;
        foreign.dataProxy()->resetArray(spread(10));
        graph->setSelectedItem(3, &foreign);
        QCOMPARE(graph->selectedSeries(), nullptr);
        QCOMPARE(foreign.selectedItem(), -1);
        series->setSelectedItem(4);
        QCOMPARE(graph->selectedSeries(), series);
        stage.exercise(graph);
        // The selected series leaves, comes back, and is deleted while shown.
        graph->removeSeries(series);
        // Leaving the graph ends the selection there, but the series lives on: it is added again
        // further down.
        QCOMPARE(graph->selectedSeries(), nullptr);
        graph->removeSeries(series);
        graph->removeSeries(nullptr);
        graph->addSeries(nullptr);
        graph->addSeries(series);
        graph->addSeries(series);
        QCOMPARE(graph->scatterSeriesList().size(), 1);
        // Index 9 is the last of the ten items, so this selection is valid and is shown when the
        // series is deleted.
        series->setSelectedItem(9);
        stage.exercise(graph);
        delete series;
        QCOMPARE(graph->selectedSeries(), nullptr);
        QVERIFY(graph->scatterSeriesList().isEmpty());
        // Picks where nothing is.
        graph->doPicking(QPointF(-1e9, 1e9));
        graph->doPicking(QPointF(NaN, Inf));
    }) << QList<QByteArray>();
    // Scatter items have no rows or columns, so both modes are refused with a warning each, and
    // the mode stays at single items.
    QTest::newRow("selection modes other than item") << ScatterAction([](Stage &, QQuickGraphsScatter *graph) {
        graph->setSelectionMode(QGraphs3D::SelectionFlag::ItemAndRow);
        graph->setSelectionMode(QGraphs3D::SelectionFlag::Slice | QGraphs3D::SelectionFlag::Row);
        QCOMPARE(graph->selectionMode(), QGraphs3D::SelectionFlags(QGraphs3D::SelectionFlag::Item));
    }) << QList<QByteArray>(2, "Unsupported selection mode - only none and item selection modes "
                                "are supported.");
    // The heights include zero, which has no logarithm, and the formatter is set before the axis
    // joins the graph. The two warnings are for the X range that is not finite and the empty Z
    // range.
    QTest::newRow("axes not finite, degenerate and logarithmic over the items") << ScatterAction([](Stage &stage, QQuickGraphsScatter *graph) {
        auto *series = find<QScatter3DSeries>(graph, "points");
        series->dataProxy()->resetArray(spread(20));
        auto *y = new QValue3DAxis;
        y->setFormatter(new QLogValue3DAxisFormatter);
        graph->setAxisY(y);
        stage.exercise(graph);
        graph->axisX()->setRange(NaN, Inf);
        graph->axisZ()->setRange(3, 3);
        // Zero, negative and huge proportions are combined with the polar layout in one use of the
        // graph, so each has to be handled without the help of the others being sensible.
        graph->setAspectRatio(0.0);
        graph->setHorizontalAspectRatio(-5.0);
        graph->setPolar(true);
        graph->setMargin(1e30);
        stage.exercise(graph);
        graph->setPolar(false);
        series->setMesh(QAbstract3DSeries::Mesh::Point);
        series->setMeshSmooth(true);
        // 1 is the upper limit of the item size and still allowed, so no warning is due.
        series->setItemSize(1.0f);
        stage.exercise(graph);
    }) << QList<QByteArray>(2, "^Warning: Tried to set invalid range for axis.*");
}

void tst_BadInput3D::scatterGraph()
{
    QFETCH(ScatterAction, action);
    QFETCH(QList<QByteArray>, warnings);
    auto *graph = qobject_cast<QQuickGraphsScatter *>(m_stage->show(ScatterGraph));
    QVERIFY(graph);
    // The graph is used once before the action, as in runRow(), so the rows meet items and axes
    // that already exist.
    m_stage->exercise(graph);
    m_stage->run(graph, action, warnings);
}

// The test class is defined in a source file and has Q_OBJECT, so the generated moc code must be
// included after it; without that the link fails.
QTEST_MAIN(tst_BadInput3D)
#include "tst_badinput3d.moc"
