#include <plotaratest.h>

#include <qareaseries.h>
#include <qbarcategoryaxis.h>
#include <qbarseries.h>
#include <qbarset.h>
#include <qgraphpointanimation.h>
#include <qgraphstheme.h>
#include <qgraphsview.h>
#include <qgraphtransition.h>
#include <qlineseries.h>
#include <qpieseries.h>
#include <qpieslice.h>
#include <qscatterseries.h>
#include <qsplineseries.h>
#include <qvalueaxis.h>
#include <qxymodelmapper.h>
#include <qxypoint.h>
#include <qxyseries_p.h>

#include <QtGui/qstandarditemmodel.h>
#include <QtQml/qqmlengine.h>
#include <QtQml/qqmllist.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <functional>

namespace {

const QSize WindowSize(400, 300);
const QColor Red(0xe0, 0x20, 0x20);
const QColor Blue(0x20, 0x40, 0xe0);
const QColor Orange(0xf0, 0x90, 0x10);

// The pixel of a data point on two value axes from 0 to 10 in a view that
// fills the window: the plot area is (80, 20, 300, 220).
QPointF plotPixel(qreal x, qreal y)
{
    return QPointF(80 + 30 * x, 240 - 22 * y);
}

// What a probed pixel shows.
enum class Paint {
    // The theme's background (margins, and everywhere without axes).
    Background,
    // The theme's plot-area background, between grid lines.
    PlotArea,
    // The theme's series colour of a colour slot.
    Slot0,
    Slot1,
    // A colour that the graph sets.
    Given,
};

struct Probe
{
    QPointF at;
    Paint paint;
    QColor given = QColor();
};

// One graph, built in C++ on a view, and the same graph declared in QML.
struct Graph
{
    std::function<void(QGraphsView *)> build;
    QByteArray qml;
    QList<Probe> probes;
};

void addValueAxes(QGraphsView *view)
{
    view->setAxisX(new QValueAxis(view));
    view->setAxisY(new QValueAxis(view));
}

QColor expected(const Probe &probe, const QGraphsTheme *theme)
{
    switch (probe.paint) {
    case Paint::Background:
        return theme->backgroundColor();
    case Paint::PlotArea:
        return theme->plotAreaBackgroundColor();
    case Paint::Slot0:
        return theme->seriesColors().at(0);
    case Paint::Slot1:
        return theme->seriesColors().at(1);
    case Paint::Given:
        break;
    }
    return probe.given;
}

// A view made with new under the window's content item, filling it.
QGraphsView *makeView(PlotaraTest::ItemWindow &window)
{
    auto *view = new QGraphsView(window.contentItem());
    view->setSize(window.window()->size());
    return view;
}

QList<QPointF> drawnPoints(QXYSeries *series)
{
    QList<QPointF> points;
    QXYSeriesPrivate::get(series)->drawnPoints(points);
    return points;
}

void appendAnimation(QGraphTransition *transition, QAbstractAnimation *animation)
{
    QQmlListProperty<QObject> animations = transition->animations();
    animations.append(&animations, animation);
}

} // namespace

Q_DECLARE_METATYPE(Graph)

// 2D graphs made in C++ alone: a view made with new under a window that has
// no QML engine, its axes and series made and filled by calls, draw and
// behave as the same graphs declared in QML.
class tst_CppView : public QObject
{
    Q_OBJECT

private slots:
    void graphs_data();
    void seriesKindDrawsWithoutQml_data() { graphs_data(); }
    void seriesKindDrawsWithoutQml();
    void madeInCppDrawsAsDeclared_data() { graphs_data(); }
    void madeInCppDrawsAsDeclared();
    void viewTakesTheDefaultThemeAtItsFirstPolish();
    void seriesTakeTheirChildrenAtTheFirstPolish();
    void declaredSeriesCompleteOnceUnderAPolishingView();
    void transitionMadeInCppAnimatesEditsOnceShown();
    void cppGraphTakesPointerInput();
};

void tst_CppView::graphs_data()
{
    QTest::addColumn<Graph>("graph");
    const QByteArray axes = "axisX: ValueAxis {}\naxisY: ValueAxis {}\n";

    // The graph of the report: a red line of width 6 from (0, 0) to
    // (10, 10) and a blue point at (8, 2).
    QTest::newRow("line and scatter") << Graph{
        [](QGraphsView *view) {
            addValueAxes(view);
            auto *line = new QLineSeries(view);
            line->setColor(Red);
            line->setWidth(6);
            line->append(0, 0);
            line->append(10, 10);
            view->addSeries(line);
            auto *scatter = new QScatterSeries(view);
            scatter->setColor(Blue);
            scatter->append(8, 2);
            view->addSeries(scatter);
        },
        axes + "LineSeries { color: '#e02020'; width: 6\n"
               "  XYPoint { x: 0; y: 0 } XYPoint { x: 10; y: 10 } }\n"
               "ScatterSeries { color: '#2040e0'; XYPoint { x: 8; y: 2 } }\n",
        { { plotPixel(5, 5), Paint::Given, Red },
          { plotPixel(2, 2), Paint::Given, Red },
          { plotPixel(8, 2), Paint::Given, Blue },
          { plotPixel(7.5, 2.5), Paint::PlotArea },
          { plotPixel(2.5, 7.5), Paint::PlotArea },
          { QPointF(5, 5), Paint::Background } }
    };

    // A curve through (0, 2), (5, 8) and (10, 2) in the theme's first
    // series colour: at x = 2.5 it passes 6.125, well above the chord.
    QTest::newRow("spline") << Graph{
        [](QGraphsView *view) {
            addValueAxes(view);
            auto *spline = new QSplineSeries(view);
            spline->setWidth(6);
            spline->append({ QPointF(0, 2), QPointF(5, 8), QPointF(10, 2) });
            view->addSeries(spline);
        },
        axes + "SplineSeries { width: 6\n"
               "  XYPoint { x: 0; y: 2 } XYPoint { x: 5; y: 8 } XYPoint { x: 10; y: 2 } }\n",
        { { plotPixel(5, 8), Paint::Slot0 },
          { plotPixel(2.5, 6.125), Paint::Slot0 },
          { plotPixel(7.5, 6.125), Paint::Slot0 },
          { plotPixel(2.5, 4.5), Paint::PlotArea },
          { QPointF(5, 5), Paint::Background } }
    };

    // Filled from a line at 4 down to 0, in the theme's first colour.
    QTest::newRow("area") << Graph{
        [](QGraphsView *view) {
            addValueAxes(view);
            auto *upper = new QLineSeries(view);
            upper->append(0, 4);
            upper->append(10, 4);
            auto *area = new QAreaSeries(view);
            area->setUpperSeries(upper);
            view->addSeries(area);
        },
        axes + "AreaSeries { upperSeries: LineSeries {\n"
               "  XYPoint { x: 0; y: 4 } XYPoint { x: 10; y: 4 } } }\n",
        { { plotPixel(5.5, 2.5), Paint::Slot0 },
          { plotPixel(1.5, 0.5), Paint::Slot0 },
          { plotPixel(5.5, 7.5), Paint::PlotArea },
          { QPointF(5, 5), Paint::Background } }
    };

    // One orange set over two categories, 5 and 8 high.
    QTest::newRow("bars") << Graph{
        [](QGraphsView *view) {
            auto *categories = new QBarCategoryAxis(view);
            categories->setCategories({ QStringLiteral("A"), QStringLiteral("B") });
            view->setAxisX(categories);
            view->setAxisY(new QValueAxis(view));
            auto *bars = new QBarSeries(view);
            auto *set = new QBarSet(QStringLiteral("set"));
            set->setColor(Orange);
            set->append(QList<qreal>{ 5, 8 });
            bars->append(set);
            view->addSeries(bars);
        },
        "axisX: BarCategoryAxis { categories: ['A', 'B'] }\naxisY: ValueAxis {}\n"
        "BarSeries { BarSet { label: 'set'; color: '#f09010'; values: [5, 8] } }\n",
        { { QPointF(155, plotPixel(0, 2.5).y()), Paint::Given, Orange },
          { QPointF(305, plotPixel(0, 7.5).y()), Paint::Given, Orange },
          { QPointF(130, plotPixel(0, 7.5).y()), Paint::PlotArea },
          { QPointF(5, 5), Paint::Background } }
    };

    // Two equal slices in the theme's first two colours: the first takes
    // the right half, clockwise from the top. Centre (200, 150), radius 105.
    QTest::newRow("pie") << Graph{
        [](QGraphsView *view) {
            auto *pie = new QPieSeries(view);
            pie->append(new QPieSlice(QStringLiteral("one"), 1));
            pie->append(new QPieSlice(QStringLiteral("two"), 1));
            view->addSeries(pie);
        },
        "PieSeries { PieSlice { label: 'one'; value: 1 } PieSlice { label: 'two'; value: 1 } }\n",
        { { QPointF(252, 150), Paint::Slot0 },
          { QPointF(148, 150), Paint::Slot1 },
          { QPointF(200, 20), Paint::Background },
          { QPointF(5, 5), Paint::Background } }
    };

    // A line filled from an item model through a mapper.
    QTest::newRow("line from a model mapper") << Graph{
        [](QGraphsView *view) {
            addValueAxes(view);
            auto *model = new QStandardItemModel(2, 2, view);
            model->setData(model->index(0, 0), 0.0);
            model->setData(model->index(0, 1), 10.0);
            model->setData(model->index(1, 0), 10.0);
            model->setData(model->index(1, 1), 0.0);
            auto *line = new QLineSeries(view);
            line->setColor(Red);
            line->setWidth(6);
            auto *mapper = new QXYModelMapper(view);
            mapper->setXSection(0);
            mapper->setYSection(1);
            mapper->setSeries(line);
            mapper->setModel(model);
            view->addSeries(line);
        },
        axes + "LineSeries { color: '#e02020'; width: 6\n"
               "  XYPoint { x: 0; y: 10 } XYPoint { x: 10; y: 0 } }\n",
        { { plotPixel(5, 5), Paint::Given, Red },
          { plotPixel(8, 2), Paint::Given, Red },
          { plotPixel(2.5, 2.5), Paint::PlotArea },
          { QPointF(5, 5), Paint::Background } }
    };
}

void tst_CppView::seriesKindDrawsWithoutQml()
{
    QFETCH(Graph, graph);
    PlotaraTest::ItemWindow window(WindowSize);
    QGraphsView *view = makeView(window);
    graph.build(view);
    QVERIFY(window.show());
    QVERIFY(window.waitForFrames(2));
    // Nothing here was made by a QML engine.
    QCOMPARE(qmlEngine(view), nullptr);
    QVERIFY(view->theme());
    if (view->axisX())
        QCOMPARE(view->plotAreaRect(), QRectF(80, 20, 300, 220));

    const QImage image = window.grab();
    for (const Probe &probe : std::as_const(graph.probes))
        PLOTARA_COMPARE_PIXEL(image, probe.at, expected(probe, view->theme()), 3);
}

void tst_CppView::madeInCppDrawsAsDeclared()
{
    QFETCH(Graph, graph);
    PlotaraTest::ItemWindow window(WindowSize);
    graph.build(makeView(window));
    QVERIFY(window.show());
    QVERIFY(window.waitForFrames(2));
    const QImage made = window.grab();

    PlotaraTest::QmlWindow declared("import QtQuick\nimport Plotara\nGraphsView {\n" + graph.qml
                                            + "}\n",
                                    WindowSize);
    QVERIFY2(declared.waitForExposed(), qPrintable(declared.errors()));
    QVERIFY(declared.waitForFrames(2));
    // Pixels that differ by more than a small amount in a channel, in percent.
    const double differing = 100.0 * PlotaraTest::differingPixels(made, declared.grab(), 8)
            / (WindowSize.width() * WindowSize.height());
    QVERIFY2(differing < 0.1, QByteArray::number(differing) + "% of the pixels differ");
}

void tst_CppView::viewTakesTheDefaultThemeAtItsFirstPolish()
{
    PlotaraTest::ItemWindow window(WindowSize);
    auto *view = new QGraphsView(window.contentItem());
    QSignalSpy changed(view, &QGraphsView::themeChanged);
    QCOMPARE(view->theme(), nullptr);
    // Sizing the view polishes it at once.
    view->setSize(window.window()->size());
    QGraphsTheme *theme = view->theme();
    QVERIFY(theme);
    QCOMPARE(theme->theme(), QGraphsTheme::Theme::PlotaraGreen);
    QCOMPARE(changed.count(), 1);
    QVERIFY(window.show());
    QCOMPARE(view->theme(), theme);
    QCOMPARE(changed.count(), 1);
    // The view's background shows, with nothing in it.
    const QImage image = window.grab();
    PLOTARA_COMPARE_PIXEL(image, QPointF(200, 150), theme->backgroundColor(), 2);

    // A theme given before the first polish stays.
    PlotaraTest::ItemWindow second(WindowSize);
    auto *themed = new QGraphsView(second.contentItem());
    auto *user = new QGraphsTheme(themed);
    user->setBackgroundColor(Orange);
    themed->setTheme(user);
    QSignalSpy userChanged(themed, &QGraphsView::themeChanged);
    themed->setSize(second.window()->size());
    QVERIFY(second.show());
    QCOMPARE(themed->theme(), user);
    QCOMPARE(userChanged.count(), 0);
    PLOTARA_COMPARE_PIXEL(second.grab(), QPointF(200, 150), Orange, 2);
}

void tst_CppView::seriesTakeTheirChildrenAtTheFirstPolish()
{
    // What QML declares inside a series is taken from the series' children:
    // made in C++ as children, points, sets and slices join the series when
    // a view first lays it out, and one already added is not added twice.
    QGraphsView view;
    auto *line = new QLineSeries(&view);
    auto *point = new QXYPoint(line);
    point->setX(1);
    point->setY(2);
    auto *bars = new QBarSeries(&view);
    auto *set = new QBarSet(QStringLiteral("child"), bars);
    set->append(3);
    auto *appended = new QBarSet(QStringLiteral("appended"));
    bars->append(appended);
    auto *pie = new QPieSeries(&view);
    auto *slice = new QPieSlice(QStringLiteral("child"), 4, pie);
    auto *upper = new QLineSeries(&view);
    auto *upperPoint = new QXYPoint(upper);
    upperPoint->setY(5);
    auto *area = new QAreaSeries(&view);
    area->setUpperSeries(upper);

    for (QAbstractSeries *series : QList<QAbstractSeries *>{ line, bars, pie, area })
        view.addSeries(series);
    QVERIFY(!line->hasLoaded());
    QCOMPARE(line->count(), 0);
    QCOMPARE(bars->count(), 1);

    view.setSize(QSizeF(400, 300));
    for (QAbstractSeries *series : QList<QAbstractSeries *>{ line, bars, pie, area, upper })
        QVERIFY2(series->hasLoaded(), series->metaObject()->className());
    QCOMPARE(line->points(), QList<QPointF>{ QPointF(1, 2) });
    QCOMPARE(bars->barSets(), (QList<QBarSet *>{ appended, set }));
    QCOMPARE(pie->slices(), QList<QPieSlice *>{ slice });
    QCOMPARE(upper->points(), QList<QPointF>{ QPointF(0, 5) });

    // Completed once: later polishes take nothing again.
    view.setSize(QSizeF(300, 200));
    QCOMPARE(line->count(), 1);
    QCOMPARE(bars->count(), 2);
    QCOMPARE(pie->count(), 1);
}

void tst_CppView::declaredSeriesCompleteOnceUnderAPolishingView()
{
    // The binding of the width polishes the view while QML creates it, after
    // the series is in its list and before QML completes the series: the
    // view must leave a declared series to QML.
    PlotaraTest::QmlWindow window("import QtQuick\nimport Plotara\n"
                                  "Item {\n"
                                  "  property real size: 300\n"
                                  "  GraphsView { objectName: 'view'; width: size; height: size\n"
                                  "    LineSeries { objectName: 'line'\n"
                                  "      XYPoint { x: 0; y: 1 } XYPoint { x: 2; y: 3 } }\n"
                                  "    BarSeries { objectName: 'bars'; BarSet { values: [1] } }\n"
                                  "  }\n"
                                  "}\n",
                                  WindowSize);
    auto *line = window.find<QLineSeries>(QStringLiteral("line"));
    QVERIFY2(line, qPrintable(window.errors()));
    QCOMPARE(line->count(), 2);
    QCOMPARE(window.find<QBarSeries>(QStringLiteral("bars"))->count(), 1);
    QVERIFY(line->hasLoaded());
}

void tst_CppView::transitionMadeInCppAnimatesEditsOnceShown()
{
    PlotaraTest::ItemWindow window(WindowSize);
    QGraphsView *view = makeView(window);
    addValueAxes(view);
    auto *line = new QLineSeries(view);
    auto *transition = new QGraphTransition(line);
    auto *animation = new QGraphPointAnimation;
    appendAnimation(transition, animation);
    // Points given before the series is first shown appear at once, as
    // declared points do.
    line->append({ QPointF(0, 0), QPointF(5, 5), QPointF(10, 0) });
    QCOMPARE(animation->animating(), QGraphAnimation::AnimationState::Stopped);
    view->addSeries(line);
    QVERIFY(window.show());
    QVERIFY(line->hasLoaded());

    // Afterwards an edit glides: the point is drawn on its way for 800 ms.
    line->replace(1, QPointF(5, 9));
    QCOMPARE(animation->animating(), QGraphAnimation::AnimationState::Playing);
    animation->setCurrentTime(400);
    const QPointF halfway = drawnPoints(line).at(1);
    QVERIFY2(halfway.y() > 5 && halfway.y() < 9, qPrintable(QString::number(halfway.y())));
    QTRY_COMPARE(animation->animating(), QGraphAnimation::AnimationState::Stopped);
    QCOMPARE(drawnPoints(line), line->points());

    // A transition made once the series is shown takes effect too.
    auto *spline = new QSplineSeries(view);
    spline->append({ QPointF(0, 0), QPointF(5, 5) });
    view->addSeries(spline);
    QVERIFY(window.waitForFrames(2));
    auto *later = new QGraphPointAnimation;
    appendAnimation(new QGraphTransition(spline), later);
    spline->append(10, 0);
    QCOMPARE(later->animating(), QGraphAnimation::AnimationState::Playing);
}

void tst_CppView::cppGraphTakesPointerInput()
{
    PlotaraTest::ItemWindow window(WindowSize);
    QGraphsView *view = makeView(window);
    addValueAxes(view);
    auto *scatter = new QScatterSeries(view);
    scatter->setSelectable(true);
    scatter->append(8, 2);
    view->addSeries(scatter);
    auto *line = new QLineSeries(view);
    line->setName(QStringLiteral("line"));
    line->setHoverable(true);
    line->append({ QPointF(0, 0), QPointF(10, 10) });
    view->addSeries(line);
    QVERIFY(window.show());
    QSignalSpy entered(view, &QGraphsView::hoverEnter);

    PlotaraTest::mouseClick(view, plotPixel(8, 2));
    QTRY_COMPARE(scatter->selectedPoints(), QList<qsizetype>{ 0 });

    PlotaraTest::hover(view, plotPixel(5, 5));
    QTRY_COMPARE(entered.count(), 1);
    QCOMPARE(entered.at(0).at(0).toString(), QStringLiteral("line"));
    const QPointF value = entered.at(0).at(2).toPointF();
    QVERIFY2(qAbs(value.x() - 5) < 0.1 && qAbs(value.y() - 5) < 0.1,
             qPrintable(QStringLiteral("(%1, %2)").arg(value.x()).arg(value.y())));
}

QTEST_MAIN(tst_CppView)
#include "tst_cppview.moc"
