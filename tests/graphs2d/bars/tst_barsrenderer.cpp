/*
 * Renders small QML graphs in a window and checks what the bars renderer makes of them:
 * rectangles, pixels, colours, labels, delegate items, selection and hover signals. A test builds
 * its document with the string helpers, has show() load it, then reads the renderer's bar records
 * or grabs the window. After a change the view has to catch up before a test looks:
 * ensurePolished() brings the layout up to date, grab() the scene graph node, and the QTRY_ macros
 * poll. The expected coordinates rest on one view size and plot area, so changing the view size
 * invalidates them together.
 */
#include <plotaratest.h>
#include <shownview.h>
#include "barstest.h"

#include <barsrenderer_p.h>
#include <qbarseries.h>
#include <qbarset.h>
#include <qgraphstheme.h>
#include <qgraphsview.h>

#include <QtQuick/private/qquicktext_p.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <algorithm>
#include <memory>

using Rects = QList<QRectF>;

namespace {

// A 500x300 view with axes: the plot area is (80, 20, 400, 220).
constexpr QSize ViewSize(500, 300);
// In the vertical graphs with a minimum of 0, value 0 lies on the bottom edge, y = 240. Two
// categories get 200 px each, starting at x = 80 and x = 280.
const QRectF PlotArea(80, 20, 400, 220);

// The QColor constructor that takes a QRgb ignores the alpha byte, so both colours are opaque.
const QColor Red(0xFF0000);
const QColor Blue(0x0000FF);

// Two categories without grid lines, a value axis 0 to max, the series.
QByteArray graphWith(const QByteArray &series, const QByteArray &valueMax = "4",
                     const QByteArray &view = QByteArray())
{
    // The arguments are pasted in as they are. valueMax lands right after "max: ", so it can carry
    // further axis properties: "4; min: 0" sets the minimum too. The view argument goes into the
    // body of the GraphsView. The counter "created" lets a delegate report its creation through
    // the id "view".
    return "import QtQuick\nimport Plotara\nGraphsView {\n"
           "    id: view\n"
           "    property int created: 0\n"
           + view
           + "\n    axisX: BarCategoryAxis { categories: ['A', 'B']; gridVisible: false;"
             " subGridVisible: false }\n"
             "    axisY: ValueAxis { max: "
           + valueMax
           + "; gridVisible: false; subGridVisible: false }\n"
           + series + "\n}\n";
}

// Sets [1, 2] in red and [3, 4] in blue.
QByteArray twoSets(const QByteArray &properties)
{
    // Border and fill share a colour, so samples from the outermost pixel columns of a bar still
    // read pure red or blue. Several properties fit in one string when separated by semicolons.
    return "BarSeries {\n    objectName: 'series'\n    " + properties
            + "\n    BarSet { objectName: 'first'; label: 'first'; color: 'red';"
              " borderColor: 'red'; values: [1, 2] }\n"
              "    BarSet { objectName: 'second'; label: 'second'; color: 'blue';"
              " borderColor: 'blue'; values: [3, 4] }\n}";
}

Rects rectsOf(const QList<BarRecord> &bars)
{
    // The records come set by set, and by category within a set. With twoSets(), indexes 0 and 1
    // are the red bars of A and B, 2 and 3 the blue ones. Expected lists have to follow that
    // order.
    Rects rects;
    for (const BarRecord &bar : bars)
        rects.append(bar.rect);
    return rects;
}

bool fuzzyRects(const Rects &actual, const Rects &expected)
{
    // Comparing the sizes first makes a missing or surplus bar a failure and keeps the loop below
    // from indexing past the end of the expected list.
    if (actual.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < actual.size(); ++i) {
        const QRectF &a = actual.at(i);
        const QRectF &e = expected.at(i);
        // A tolerance of 0.01 px lets 113.3333 stand for 113.33333..., which QRectF's own
        // comparison would reject. Heights keep their sign, so a bar of -110 px does not pass for
        // one of 110 px.
        if (qAbs(a.x() - e.x()) > 0.01 || qAbs(a.y() - e.y()) > 0.01
            || qAbs(a.width() - e.width()) > 0.01 || qAbs(a.height() - e.height()) > 0.01) {
            return false;
        }
    }
    return true;
}

QByteArray describe(const Rects &rects)
{
    QString text;
    // The temporary QDebug is destroyed at the end of this statement and flushes its buffer into
    // the string, so the text is complete when the next line reads it.
    QDebug(&text) << rects;
    return text.toUtf8();
}

QStringList visibleTexts(const QList<QQuickText *> &labels)
{
    QStringList texts;
    for (QQuickText *label : labels) {
        // isVisible() gives the effective visibility, so a label below a hidden parent is left out
        // as well. Bars without a shown label still have an item in the list, which is why tests
        // compare these texts and not just the number of items.
        if (label->isVisible())
            texts.append(label->text());
    }
    return texts;
}

} // namespace

// The bars renderer of a GraphsView: the layout of grouped, stacked and
// percentage bars, the pixels they draw, labels, delegates, and what
// presses and hovering do.
class tst_BarsRenderer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs private slots as tests. A slot whose name ends in _data supplies the rows for
    // the slot it is named after, which then runs once per row.
    void layoutFollowsTheSlotGeometry_data();
    void layoutFollowsTheSlotGeometry();
    void barsPaintTheirRectangles_data();
    void barsPaintTheirRectangles();
    void roundedCornersAndBordersAreDrawn();
    void coloursComeFromSetSeriesOrTheme();
    void emptyAndShortSetsLayOutSafely();
    void labelsShowFormattedValues();
    void labelsSitWhereThePositionSays_data();
    void labelsSitWhereThePositionSays();
    void pressTogglesTheBarUnderThePointer();
    void pressTogglesOverlappingBarsOfBothSeries();
    void hoverEntersMovesAndExits();
    void delegatesDrawInsteadOfTheNode();
    void delegateThatMakesNoItemIsAskedOnce();
    void hiddenSeriesDrawsNothing();
    void valueChangeRewritesTheSameNode();
    void removedSeriesLeavesNothingBehind();
    void destroyedSeriesIsNeverReadAgain();

private:
    // Adds shortcuts for the one series a test is about to the view, window and renderer that the
    // base provides.
    struct Graph : PlotaraTest::ShownView<BarsRenderer>
    {
        // Borrowed from the loaded document and filled in by show(). It is a plain pointer, so it
        // dangles once a test deletes the series.
        QBarSeries *series = nullptr;

        // Searches all descendants of the view and returns null if no set has the name, so callers
        // must use a name their document declares.
        QBarSet *set(const char *name) const { return view->findChild<QBarSet *>(QLatin1String(name)); }
        // Returns the records of the latest layout. After changing a property or a value, polish
        // the view or poll before relying on them.
        QList<BarRecord> bars() const { return renderer->barRecords(series); }
    };
    // Shows the document and waits for its first frames; fails the test if
    // the window cannot render.
    static bool show(Graph &graph, const QByteArray &qml);
};

bool tst_BarsRenderer::show(Graph &graph, const QByteArray &qml)
{
    // On failure graph.series is left as it was. Callers wrap the call in QVERIFY, which also ends
    // the test function; a failing macro in here could leave just this helper.
    if (!graph.show(qml, ViewSize))
        return false;
    // findChild() returns null without a match, so a document has to name its main series
    // 'series'. When a test shows a second document in the same Graph, this line also replaces the
    // old pointer.
    graph.series = graph.view->findChild<QBarSeries *>(QStringLiteral("series"));
    return true;
}

void tst_BarsRenderer::layoutFollowsTheSlotGeometry_data()
{
    QTest::addColumn<QByteArray>("qml");
    QTest::addColumn<Rects>("rects");

    // Slots of 400 / 4 - 2 = 98 px, bars of 49 px led in by 2 x 49 / 2; the
    // second set follows 2 px after the first. Value 1 is 220 / 4 = 55 px.
    QTest::newRow("grouped") << graphWith(twoSets(""), "4")
                             << Rects{ { 129, 185, 49, 55 }, { 329, 130, 49, 110 },
                                       { 180, 75, 49, 165 }, { 380, 20, 49, 220 } };
    // barWidth is the share of the slot that a bar fills. At 1 it takes all 98 px and no lead-in
    // remains: the first set starts at 80, the second at 80 + 98 + 2 = 180.
    QTest::newRow("grouped, wide bars")
            << graphWith(twoSets("barWidth: 1"), "4")
            << Rects{ { 80, 185, 98, 55 }, { 280, 130, 98, 110 }, { 180, 75, 98, 165 },
                      { 380, 20, 98, 220 } };
    // A category is one slot of 200 px: bars of 100 px led in by 50; the
    // second set stands on the first. Value 1 is 22 px.
    QTest::newRow("stacked") << graphWith(twoSets("barsType: BarSeries.BarsType.Stacked"), "10")
                             << Rects{ { 130, 218, 100, 22 }, { 330, 196, 100, 44 },
                                       { 130, 152, 100, 66 }, { 330, 108, 100, 88 } };
    // Each category scaled to 100: 1 of 4 and 3 of 4, 2 of 6 and 4 of 6.
    QTest::newRow("percent")
            << graphWith(twoSets("barsType: BarSeries.BarsType.StackedPercent"), "100")
            << Rects{ { 130, 185, 100, 55 }, { 330, 240 - 220.0 / 3, 100, 220.0 / 3 },
                      { 130, 20, 100, 165 }, { 330, 20, 100, 440.0 / 3 } };
    // Categories run down the plot height, values along its width: slots of
    // 220 / 4 - 2 = 53 px, bars of 26.5 px; value 1 is 100 px.
    QTest::newRow("horizontal")
            << graphWith(twoSets(""), "4", "orientation: Qt.Horizontal")
            << Rects{ { 80, 46.5, 100, 26.5 }, { 80, 156.5, 200, 26.5 }, { 80, 75, 300, 26.5 },
                      { 80, 185, 400, 26.5 } };
    // A category is 220 / 2 = 110 px high, its bar 55 px, led in by 27.5, so the first starts at
    // 20 + 27.5 = 47.5. Value 1 is 400 / 10 = 40 px. The second set begins where the first ends:
    // at 80 + 40 = 120 in A and at 80 + 80 = 160 in B.
    QTest::newRow("horizontal, stacked")
            << graphWith(twoSets("barsType: BarSeries.BarsType.Stacked"), "10",
                         "orientation: Qt.Horizontal")
            << Rects{ { 80, 47.5, 40, 55 }, { 80, 157.5, 80, 55 }, { 120, 47.5, 120, 55 },
                      { 160, 157.5, 160, 55 } };
    // Values below the axis minimum give bars of negative length.
    QTest::newRow("below the minimum")
            << graphWith("BarSeries { objectName: 'series'; BarSet { values: [2, -2] } }",
                         "4; min: 0")
            << Rects{ { 129.5, 130, 99, 110 }, { 329.5, 350, 99, -110 } };
    // The multiplier applies before scaling to the axis: 2 x 0.5 = 1 gives 55 px, 4 x 0.5 = 2
    // gives 110 px. A single set has slots of 400 / 2 - 2 = 198 px and bars of 99 px led in by
    // 49.5, hence x = 129.5.
    QTest::newRow("values multiplier")
            << graphWith("BarSeries { objectName: 'series'; valuesMultiplier: 0.5;"
                         " BarSet { values: [2, 4] } }")
            << Rects{ { 129.5, 185, 99, 55 }, { 329.5, 130, 99, 110 } };
}

void tst_BarsRenderer::layoutFollowsTheSlotGeometry()
{
    QFETCH(QByteArray, qml);
    QFETCH(Rects, rects);
    Graph graph;
    QVERIFY(show(graph, qml));
    // Checked ahead of the bars, so that a moved plot area is reported as such and not as a list
    // of wrong rectangles.
    QCOMPARE(graph.view->plotAreaRect(), PlotArea);
    const Rects actual = rectsOf(graph.bars());
    QVERIFY2(fuzzyRects(actual, rects), describe(actual).constData());
}

void tst_BarsRenderer::barsPaintTheirRectangles_data()
{
    QTest::addColumn<QByteArray>("qml");
    QTest::addColumn<QList<QPointF>>("red");
    QTest::addColumn<QList<QPointF>>("blue");
    QTest::addColumn<QList<QPointF>>("background");

    // Pixel centres: the first and last column of a bar, and the columns
    // just outside it.
    QTest::newRow("grouped") << graphWith(twoSets(""))
                             << QList<QPointF>{ { 129.5, 212.5 }, { 177.5, 212.5 },
                                                { 353.5, 150.5 } }
                             << QList<QPointF>{ { 180.5, 100.5 }, { 228.5, 100.5 },
                                                { 404.5, 30.5 } }
                             << QList<QPointF>{ { 128.5, 212.5 }, { 178.5, 212.5 },
                                                { 229.5, 100.5 }, { 153.5, 180.5 },
                                                { 300.5, 120.5 } };
    // In category A red covers y from 218 to 240 and blue from 152 to 218, so 229.5 and 185.5 hit
    // the middle of each part and 140.5 lies above the stack. Columns 129.5 and 230.5 are the
    // first ones outside the bar, which spans 130 to 230.
    QTest::newRow("stacked")
            << graphWith(twoSets("barsType: BarSeries.BarsType.Stacked"), "10")
            << QList<QPointF>{ { 180.5, 229.5 }, { 380.5, 218.5 }, { 130.5, 229.5 } }
            << QList<QPointF>{ { 180.5, 185.5 }, { 380.5, 152.5 }, { 229.5, 185.5 } }
            << QList<QPointF>{ { 129.5, 229.5 }, { 230.5, 185.5 }, { 180.5, 140.5 },
                               { 380.5, 100.5 } };
    // In category B the parts meet at 240 - 220 / 3 = 166.67. The blue sample at 160.5 is a little
    // above that seam; none is taken from row 166, which the seam crosses.
    QTest::newRow("percent")
            << graphWith(twoSets("barsType: BarSeries.BarsType.StackedPercent"), "100")
            << QList<QPointF>{ { 180.5, 212.5 }, { 380.5, 203.5 } }
            << QList<QPointF>{ { 180.5, 100.5 }, { 380.5, 30.5 }, { 380.5, 160.5 } }
            << QList<QPointF>{ { 129.5, 212.5 }, { 280.5, 120.5 } };
    // The bars of category A end at x = 180 and x = 380, so 190.5 and 400.5 check their value
    // ends. The sample at y = 30.5 lies above the first bar, which begins at 46.5.
    QTest::newRow("horizontal")
            << graphWith(twoSets(""), "4", "orientation: Qt.Horizontal")
            << QList<QPointF>{ { 130.5, 60.5 }, { 270.5, 170.5 } }
            << QList<QPointF>{ { 370.5, 88.5 }, { 470.5, 198.5 } }
            << QList<QPointF>{ { 190.5, 60.5 }, { 130.5, 30.5 }, { 400.5, 88.5 } };
}

void tst_BarsRenderer::barsPaintTheirRectangles()
{
    QFETCH(QByteArray, qml);
    QFETCH(QList<QPointF>, red);
    QFETCH(QList<QPointF>, blue);
    QFETCH(QList<QPointF>, background);
    Graph graph;
    QVERIFY(show(graph, qml));
    // One grab serves all three lists, so the samples describe the same frame.
    const QImage image = graph.window->grab();
    const QColor plot = graph.view->theme()->plotAreaBackgroundColor();
    for (QPointF point : std::as_const(red))
        PLOTARA_COMPARE_PIXEL(image, point, Red, 2);
    for (QPointF point : std::as_const(blue))
        PLOTARA_COMPARE_PIXEL(image, point, Blue, 2);
    for (QPointF point : std::as_const(background))
        PLOTARA_COMPARE_PIXEL(image, point, plot, 2);
}

void tst_BarsRenderer::roundedCornersAndBordersAreDrawn()
{
    Graph graph;
    QVERIFY(show(graph, graphWith("BarSeries { objectName: 'series'; barWidth: 1\n"
                                  "    BarSet { color: 'red'; borderColor: 'blue'; borderWidth: 3;"
                                  " values: [4, 2] } }")));
    // The bars fill (80, 20, 198, 220) and (280, 130, 198, 110); their
    // borders lie 3 px wide inside them.
    const QImage image = graph.window->grab();
    const QColor plot = graph.view->theme()->plotAreaBackgroundColor();
    // The left border takes columns 80 to 82 and red begins at 83; the right edge is at 278, so
    // the border there begins at 275. Sampling both sides of each change catches a border that is
    // one pixel too wide or too narrow.
    PLOTARA_COMPARE_PIXEL(image, QPointF(80.5, 120.5), Blue, 2);
    PLOTARA_COMPARE_PIXEL(image, QPointF(82.5, 120.5), Blue, 2);
    PLOTARA_COMPARE_PIXEL(image, QPointF(83.5, 120.5), Red, 2);
    PLOTARA_COMPARE_PIXEL(image, QPointF(274.5, 120.5), Red, 2);
    PLOTARA_COMPARE_PIXEL(image, QPointF(275.5, 120.5), Blue, 2);
    PLOTARA_COMPARE_PIXEL(image, QPointF(277.5, 120.5), Blue, 2);
    PLOTARA_COMPARE_PIXEL(image, QPointF(278.5, 120.5), plot, 2);
    // The bottom border begins at row 240 - 3 = 237, so row 236 is still fill.
    PLOTARA_COMPARE_PIXEL(image, QPointF(180.5, 236.5), Red, 2);
    PLOTARA_COMPARE_PIXEL(image, QPointF(180.5, 237.5), Blue, 2);
    // Corners of radius 4: the corner pixel of the second bar stays clear,
    // the edge beside the arc is border.
    PLOTARA_COMPARE_PIXEL(image, QPointF(280.5, 130.5), plot, 2);
    PLOTARA_COMPARE_PIXEL(image, QPointF(285.5, 130.5), Blue, 2);
    PLOTARA_COMPARE_PIXEL(image, QPointF(280.5, 135.5), Blue, 2);
    // The arc's centre is (284, 134) and this pixel's centre is about 3.5 px away from it, close
    // to the outline at 4 px, where edges may be blended. The check therefore asks for a colour
    // that differs from the background and is more blue than red, not for an exact one.
    const QColor arc = PlotaraTest::pixelColor(image, QPointF(281.5, 131.5));
    QVERIFY2(!PlotaraTest::colorsMatch(arc, plot, 10) && arc.blue() > arc.red(),
             PlotaraTest::colorName(arc).constData());
}

void tst_BarsRenderer::coloursComeFromSetSeriesOrTheme()
{
    Graph graph;
    QVERIFY(show(graph, graphWith("BarSeries { objectName: 'series'; opacity: 0.5\n"
                                  "    BarSet { values: [1] }\n"
                                  "    BarSet { values: [] }\n"
                                  "    BarSet { color: '#123456'; values: [1] }\n"
                                  "    BarSet { objectName: 'fourth'; label: 'four';"
                                  " values: [1, 2]; selectedColor: '#80ff00ff' }\n"
                                  "    BarSet { objectName: 'fifth'; values: [1] } }\n"
                                  "BarSeries { objectName: 'other'; seriesColors: ['#010203'];"
                                  " borderColors: ['#040506']\n"
                                  "    BarSet { values: [1] } }")));
    const QGraphsTheme *theme = graph.view->theme();
    const QList<QColor> palette = theme->seriesColors();
    // The series opacity scales the alpha a colour already has and does not replace it: a theme
    // colour with alpha 0.5 would end at 0.25.
    const auto faded = [](QColor color) {
        color.setAlphaF(color.alphaF() * 0.5f);
        return color;
    };
    // The empty set takes no colour slot.
    const QList<BarRecord> bars = graph.bars();
    // Index 0 is the first set, 1 the third, 2 and 3 the fourth, 4 the fifth. Their colour slots
    // are 0, 1, 2 and 3: the third set uses up slot 1 although it brings its own colour, and the
    // empty second set uses none. The modulo below covers a palette with fewer than four colours.
    QCOMPARE(bars.size(), 5);
    QCOMPARE(bars.at(0).color, faded(palette.at(0)));
    QCOMPARE(bars.at(0).borderColor, faded(theme->borderColors().at(0)));
    QCOMPARE(bars.at(0).borderWidth, float(theme->borderWidth()));
    QCOMPARE(bars.at(1).color, faded(QColor(0x123456)));
    QCOMPARE(bars.at(2).color, faded(palette.at(2)));
    QCOMPARE(bars.at(4).color, faded(palette.at(3 % palette.size())));

    // The selected colour keeps its own alpha; the theme's highlight is the
    // fallback.
    graph.set("fourth")->selectBar(1);
    graph.set("fifth")->selectBar(0);
    // Both bars are selected before this poll starts, so once bar 3 shows its colour the layout
    // has taken in bar 4 too, and plain comparisons are enough for the rest.
    QTRY_COMPARE(graph.bars().at(3).color, QColor::fromRgba(0x80ff00ff));
    QVERIFY(graph.bars().at(3).selected);
    QCOMPARE(graph.bars().at(4).color, theme->singleHighlightColor());

    // Legend entries: one per set with values, without the opacity.
    const QList<QLegendData> legend = graph.series->legendData();
    // Entry 2 belongs to the fourth set, since the empty one has no entry. It keeps the palette
    // colour although one of that set's bars is selected at this point.
    QCOMPARE(legend.size(), 4);
    QCOMPARE(legend.at(2).color, palette.at(2));
    QCOMPARE(legend.at(2).label, QStringLiteral("four"));
    // An unchanged legend is not announced again.
    QSignalSpy legendChanged(graph.series, &QAbstractSeries::legendDataChanged);
    // Neither the labels' margin nor the opacity is part of a legend entry, so the spy must stay
    // at zero through both changes, each followed by a polish.
    graph.series->setLabelsMargin(3);
    graph.view->ensurePolished();
    QCOMPARE(legendChanged.size(), 0);
    graph.series->setOpacity(1);
    graph.view->ensurePolished();
    QCOMPARE(legendChanged.size(), 0);

    // Every bar series of the view starts from the same colour base; a
    // series list of its own wins over the theme.
    auto *other = graph.view->findChild<QBarSeries *>(QStringLiteral("other"));
    const BarRecord otherBar = graph.renderer->barRecords(other).at(0);
    QCOMPARE(otherBar.color, QColor(0x010203));
    QCOMPARE(otherBar.borderColor, QColor(0x040506));
    QCOMPARE(graph.renderer->colorBase(), 0);
}

void tst_BarsRenderer::emptyAndShortSetsLayOutSafely()
{
    Graph graph;
    QVERIFY(show(graph, graphWith("BarSeries { objectName: 'series'\n"
                                  "    barsType: BarSeries.BarsType.StackedPercent\n"
                                  "    BarSet { values: [] }\n"
                                  "    BarSet { values: [1] }\n"
                                  "    BarSet { values: [1, 2, 3] } }",
                                  "100")));
    // The longest set decides the three categories; the empty first set
    // takes no place.
    const Rects rects = rectsOf(graph.bars());
    // A category is 400 / 3 = 133.33 px wide, its bar 66.67 px, led in by 33.33, which puts the
    // first at x = 113.33. In the first category 1 and 1 share the height, 110 px each; in the
    // other two the last set is alone and fills all 220 px. The axis names two categories, so the
    // data may hold more than the axis does.
    QVERIFY2(fuzzyRects(rects, Rects{ { 113.3333, 130, 66.6667, 110 },
                                      { 113.3333, 20, 66.6667, 110 },
                                      { 246.6667, 20, 66.6667, 220 },
                                      { 380, 20, 66.6667, 220 } }),
             describe(rects).constData());
    // In groups the bar width also depends on how many sets share a category. Finite positions and
    // widths above zero show that the empty set brings no invalid number into that division; the
    // exact places are not checked here.
    graph.series->setBarsType(QBarSeries::BarsType::Groups);
    graph.view->ensurePolished();
    for (const BarRecord &bar : graph.bars()) {
        QVERIFY(qIsFinite(bar.rect.x()) && qIsFinite(bar.rect.width()));
        QVERIFY(bar.rect.width() > 0);
    }
}

void tst_BarsRenderer::labelsShowFormattedValues()
{
    Graph graph;
    QVERIFY(show(graph, graphWith("BarSeries { objectName: 'series'; labelsVisible: true\n"
                                  "    labelsFormat: '@value units'; labelsPrecision: 2\n"
                                  "    BarSet { labelColor: 'black'; values: [3.14159, 0] }\n"
                                  "    BarSet { values: [-1.5, 0.000001] } }")));
    QList<QQuickText *> labels = graph.renderer->labelItems(graph.series);
    // Each of the four bars has an item, also those with the values 0 and 0.000001, whose labels
    // stay hidden. Item 0 belongs to 3.14159 and item 2 to -1.5, the first bar of the set without
    // a labelColor, which gets white.
    QCOMPARE(labels.size(), 4);
    // Values within 1e-5 of zero get no label.
    QCOMPARE(visibleTexts(labels), (QStringList{ "3.14 units", "-1.50 units" }));
    QCOMPARE(labels.at(0)->color(), QColor(Qt::black));
    QCOMPARE(labels.at(2)->color(), QColor(Qt::white));
    QCOMPARE(labels.at(0)->hAlign(), QQuickText::AlignHCenter);

    // The black text reaches the pixels inside its bar.
    const QImage image = graph.window->grab();
    const QRectF text(labels.at(0)->x(), labels.at(0)->y(), labels.at(0)->width(),
                      labels.at(0)->height());
    // Any coverage above zero is enough, because the shapes of the glyphs depend on the installed
    // fonts.
    QVERIFY(PlotaraTest::coverage(image, text, Qt::black, 80) > 0);

    // An empty format shows the number; a new precision rewrites every text.
    graph.series->setLabelsFormat(QString());
    graph.series->setLabelsPrecision(1);
    QTRY_COMPARE(visibleTexts(graph.renderer->labelItems(graph.series)),
                 (QStringList{ "3.1", "-1.5" }));
    // Index 1 of the first set held 0 and had no visible label. With the value 2 its label
    // appears, in bar order between the other two.
    graph.series->barSets().at(0)->replace(1, 2);
    QTRY_COMPARE(visibleTexts(graph.renderer->labelItems(graph.series)),
                 (QStringList{ "3.1", "2.0", "-1.5" }));

    // Labels go with labelsVisible, a delegate, a hidden series, and the sets.
    graph.series->setLabelsVisible(false);
    QTRY_COMPARE(visibleTexts(graph.renderer->labelItems(graph.series)), QStringList{});
    // Each cause is undone before the next is tried; otherwise the labels would still be hidden by
    // the earlier one and the next check would prove nothing. The last step counts items and not
    // texts, since clearing the sets removes the items themselves.
    graph.series->setLabelsVisible(true);
    graph.series->hide();
    QTRY_COMPARE(visibleTexts(graph.renderer->labelItems(graph.series)), QStringList{});
    graph.series->show();
    graph.series->clear();
    QTRY_COMPARE(graph.renderer->labelItems(graph.series).size(), 0);
}

void tst_BarsRenderer::labelsSitWhereThePositionSays_data()
{
    QTest::addColumn<QByteArray>("position");
    QTest::addColumn<bool>("horizontal");
    // Where the label's box lies on the bar, as fractions of the free
    // space: 0 at the bar's start edge, 1 at its end, 0.5 centred; outside
    // places the box beyond the bar's end.
    QTest::addColumn<QString>("rule");

    // The positions are wrapped in QByteArray because the type of a cell must match its column.
    // The plain literals for the rule need no wrapping: Qt Test stores a const char * as a
    // QString.
    for (bool horizontal : { false, true }) {
        const QByteArray suffix = horizontal ? ", horizontal" : ", vertical";
        QTest::newRow("Center" + suffix) << QByteArray("Center") << horizontal << "centre";
        QTest::newRow("InsideEnd" + suffix) << QByteArray("InsideEnd") << horizontal << "end";
        QTest::newRow("InsideBase" + suffix) << QByteArray("InsideBase") << horizontal << "base";
        QTest::newRow("OutsideEnd" + suffix) << QByteArray("OutsideEnd") << horizontal
                                             << "outside";
    }
}

void tst_BarsRenderer::labelsSitWhereThePositionSays()
{
    QFETCH(QByteArray, position);
    QFETCH(bool, horizontal);
    QFETCH(QString, rule);
    Graph graph;
    QVERIFY(show(graph, graphWith("BarSeries { objectName: 'series'; labelsVisible: true\n"
                                  "    labelsMargin: 3; labelsAngle: 30\n"
                                  "    labelsPosition: BarSeries.LabelsPosition."
                                          + position
                                          + "\n    BarSet { values: [2, 3] } }",
                                  "4", horizontal ? "orientation: Qt.Horizontal" : "")));
    // Value 3 of 4. The vertical bar is 165 px long, from y = 240 up to 75; the horizontal one is
    // 300 px long, from x = 80 to 380.
    const QRectF bar = graph.bars().at(1).rect;
    QQuickText *label = graph.renderer->labelItems(graph.series).at(1);
    // The box holds the text and the margin on every side.
    QCOMPARE(label->width(), qreal(float(label->contentWidth() + 6)));
    // A margin of 3 on two sides adds 6. The expected size is rounded through float because
    // QCOMPARE on doubles tolerates far less than the rounding error of single precision.
    QCOMPARE(label->height(), qreal(float(label->contentHeight() + 6)));
    QCOMPARE(label->rotation(), 30.0);
    // Rotation does not alter an item's position or size, so this is the unrotated box and the
    // edges can be compared despite the 30 degrees.
    const QRectF box(label->position(), label->size());

    // Across the bar the label is centred; along the value direction the
    // rule decides. Vertical bars grow up, horizontal bars to the right.
    const qreal across = horizontal ? box.center().y() - bar.center().y()
                                    : box.center().x() - bar.center().x();
    QVERIFY(qAbs(across) < 0.01);
    // y grows downwards, so a vertical bar ends at its top: 75 here, with the base at 240. QRectF
    // edges are exact, with bottom() equal to y + height, so no pixel has to be added as with
    // QRect.
    const qreal barEnd = horizontal ? bar.right() : bar.top();
    const qreal barBase = horizontal ? bar.left() : bar.bottom();
    const qreal boxEnd = horizontal ? box.right() : box.top();
    const qreal boxBase = horizontal ? box.left() : box.bottom();
    if (rule == QLatin1String("centre")) {
        QVERIFY(qAbs((boxEnd + boxBase) / 2 - (barEnd + barBase) / 2) < 0.01);
    } else if (rule == QLatin1String("end")) {
        QVERIFY(qAbs(boxEnd - barEnd) < 0.01);
    } else if (rule == QLatin1String("base")) {
        QVERIFY(qAbs(boxBase - barBase) < 0.01);
    } else {
        // The base of the box touches the end of the bar without a further gap, because the margin
        // is already inside the box. On the horizontal bar the box starts at x = 380.
        QVERIFY(qAbs(boxBase - barEnd) < 0.01);
    }
}

void tst_BarsRenderer::pressTogglesTheBarUnderThePointer()
{
    Graph graph;
    QVERIFY(show(graph, graphWith(twoSets("selectable: true"))));
    QBarSet *second = graph.set("second");
    QSignalSpy selection(second, &QBarSet::selectedBarsChanged);
    // The second set's bar of category B is (380, 20, 49, 220).
    PlotaraTest::mouseClick(graph.view, QPointF(404, 100));
    // The selection holds category positions within the set, so B is 1. The other set has a bar in
    // the same category and must stay untouched.
    COMPARE_LIST(second->selectedBars(), (QList<qsizetype>{ 1 }));
    COMPARE_LIST(graph.set("first")->selectedBars(), (QList<qsizetype>{}));
    QCOMPARE(selection.size(), 1);
    const QImage image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, QPointF(404.5, 100.5), graph.view->theme()->singleHighlightColor(), 2);
    // Pressing again takes it back; a press between bars changes nothing.
    PlotaraTest::mouseClick(graph.view, QPointF(404, 100));
    COMPARE_LIST(second->selectedBars(), (QList<qsizetype>{}));
    PlotaraTest::mouseClick(graph.view, QPointF(300, 100));
    // One change came from selecting and one from taking it back. The press at x = 300 falls in
    // the gap between the bars that end at 229 and start at 329, and adds none.
    QCOMPARE(selection.size(), 2);
    // Not selectable: presses go past the bars.
    graph.series->setSelectable(false);
    // The view takes in the changed property first, so the press below tests the settled state.
    graph.view->ensurePolished();
    PlotaraTest::mouseClick(graph.view, QPointF(404, 100));
    QCOMPARE(selection.size(), 2);
}

void tst_BarsRenderer::pressTogglesOverlappingBarsOfBothSeries()
{
    Graph graph;
    QVERIFY(show(graph, graphWith("BarSeries { objectName: 'series'; selectable: true;"
                                  " BarSet { objectName: 'a'; values: [1] } }\n"
                                  "BarSeries { selectable: true;"
                                  " BarSet { objectName: 'b'; values: [2] } }")));
    // Each series has one value and so one category: a slot of 398 px with a bar of 199 px led in
    // by 99.5, from x = 179.5 to 378.5. The bars are 55 and 110 px high, so y = 220 lies in both,
    // and the press must not stop at the first series it hits.
    PlotaraTest::mouseClick(graph.view, QPointF(230, 220));
    COMPARE_LIST(graph.set("a")->selectedBars(), (QList<qsizetype>{ 0 }));
    COMPARE_LIST(graph.set("b")->selectedBars(), (QList<qsizetype>{ 0 }));
}

void tst_BarsRenderer::hoverEntersMovesAndExits()
{
    Graph graph;
    QVERIFY(show(graph, graphWith(twoSets("hoverable: true; name: 'bars'"))));
    QSignalSpy enter(graph.series, &QAbstractSeries::hoverEnter);
    QSignalSpy hover(graph.series, &QAbstractSeries::hover);
    QSignalSpy exit(graph.series, &QAbstractSeries::hoverExit);
    QSignalSpy viewEnter(graph.view, &QGraphsView::hoverEnter);
    QSignalSpy viewExit(graph.view, &QGraphsView::hoverExit);

    // The first move goes to a free spot, so the pointer is already in the view when it meets a
    // bar. The second lands in the red bar of A, x from 129 to 178 and y from 185 to 240.
    PlotaraTest::hover(graph.view, QPointF(300, 60));
    PlotaraTest::hover(graph.view, QPointF(150, 220));
    QCOMPARE(enter.size(), 1);
    QCOMPARE(enter.at(0).at(0).toString(), QStringLiteral("bars"));
    QCOMPARE(enter.at(0).at(1).toPointF(), QPointF(150, 220));
    // The third argument pairs the category index with the value, here 0 and 1. Entering a bar
    // sends a first hover along with hoverEnter.
    QCOMPARE(enter.at(0).at(2).toPointF(), QPointF(0, 1));
    QCOMPARE(hover.size(), 1);
    // Onto the next bar: hover only, with its index and value.
    PlotaraTest::hover(graph.view, QPointF(400, 30));
    QCOMPARE(enter.size(), 1);
    QCOMPARE(hover.size(), 2);
    QCOMPARE(hover.at(1).at(2).toPointF(), QPointF(1, 4));
    QCOMPARE(exit.size(), 0);
    // Off the bars.
    PlotaraTest::hover(graph.view, QPointF(300, 60));
    QCOMPARE(exit.size(), 1);
    QCOMPARE(exit.at(0).at(1).toPointF(), QPointF(300, 60));
    // The view counts one enter and one exit although the pointer crossed two bars, so its signals
    // follow the series and not the single bar.
    QCOMPARE(viewEnter.size(), 1);
    QCOMPARE(viewExit.size(), 1);
}

void tst_BarsRenderer::delegatesDrawInsteadOfTheNode()
{
    Graph graph;
    QVERIFY(show(graph, graphWith(twoSets("selectable: true\n"
                                          "    barDelegate: Component { Rectangle {\n"
                                          "        property color barColor\n"
                                          "        property real barValue\n"
                                          "        property string barLabel\n"
                                          "        property bool barSelected\n"
                                          "        color: barSelected ? 'yellow' : barColor } }"))));
    QCOMPARE(graph.renderer->seriesNode(graph.series), nullptr);
    const QList<QQuickItem *> items = graph.renderer->delegateItems(graph.series);
    QCOMPARE(items.size(), 4);
    // Index 2 is the blue bar of A with the value 3. Its item must cover the rectangle that the
    // layout gives this bar without a delegate.
    QQuickItem *item = items.at(2);
    QCOMPARE(QRectF(item->position(), item->size()), QRectF(180, 75, 49, 165));
    QCOMPARE(item->property("barColor").value<QColor>(), Blue);
    QCOMPARE(item->property("barValue").toReal(), 3.0);
    QCOMPARE(item->property("barLabel").toString(), QStringLiteral("second"));
    QCOMPARE(item->parentItem(), graph.renderer);
    // No labels while a delegate draws.
    QCOMPARE(visibleTexts(graph.renderer->labelItems(graph.series)), QStringList{});

    QImage image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, QPointF(200.5, 150.5), Blue, 0);
    // Selection reaches the delegate; the press hits the delegate's bar.
    PlotaraTest::mouseClick(graph.view, QPointF(200, 150));
    QTRY_VERIFY(item->property("barSelected").toBool());
    image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, QPointF(200.5, 150.5), QColor(Qt::yellow), 0);

    // Surplus items go; without a delegate the node draws again.
    graph.set("second")->remove(0, 2);
    // Emptying the second set leaves the two red bars. The item used above may be among those
    // removed, so it must not be read from here on.
    QTRY_COMPARE(graph.renderer->delegateItems(graph.series).size(), 2);
    graph.series->setBarDelegate(nullptr);
    // The grab comes before the checks because the node is made when the scene is painted, not
    // when the delegate is unset.
    image = graph.window->grab();
    QCOMPARE(graph.renderer->delegateItems(graph.series).size(), 0);
    QVERIFY(graph.renderer->seriesNode(graph.series));
    // The first set alone now: its bar of category B is (329.5, 130, 99, 110).
    PLOTARA_COMPARE_PIXEL(image, QPointF(379.5, 200.5), Red, 2);
}

void tst_BarsRenderer::delegateThatMakesNoItemIsAskedOnce()
{
    Graph graph;
    QVERIFY(show(graph, graphWith(twoSets("barDelegate: Component {\n"
                                          "    QtObject { Component.onCompleted: view.created++ } }"))));
    // There are four bars but one creation: after the first object that is not an item, the
    // renderer does not try again for the other three.
    QCOMPARE(graph.view->property("created").toInt(), 1);
    // A new value and a new margin, each followed by a polish, give the renderer two further
    // occasions to ask; the count has to stay at 1.
    graph.set("first")->append(5);
    graph.view->ensurePolished();
    graph.series->setLabelsMargin(1);
    graph.view->ensurePolished();
    QCOMPARE(graph.view->property("created").toInt(), 1);
    QCOMPARE(graph.renderer->delegateItems(graph.series).size(), 0);
}

void tst_BarsRenderer::hiddenSeriesDrawsNothing()
{
    Graph graph;
    QVERIFY(show(graph, graphWith(twoSets("selectable: true"))));
    QVERIFY(graph.renderer->seriesNode(graph.series));
    graph.series->hide();
    // The node goes with the next painted frame, so the grab has to precede the null check. The
    // check before hide() makes sure that there was a node to lose.
    const QImage image = graph.window->grab();
    QCOMPARE(graph.renderer->seriesNode(graph.series), nullptr);
    PLOTARA_COMPARE_PIXEL(image, QPointF(404.5, 100.5),
                          graph.view->theme()->plotAreaBackgroundColor(), 2);
    // Nothing to press on either.
    PlotaraTest::mouseClick(graph.view, QPointF(404, 100));
    COMPARE_LIST(graph.set("second")->selectedBars(), (QList<qsizetype>{}));
}

void tst_BarsRenderer::valueChangeRewritesTheSameNode()
{
    Graph graph;
    QVERIFY(show(graph, graphWith(twoSets(""))));
    // Kept to compare addresses: a value change has to update this node, not replace it.
    const BarsNode *node = graph.renderer->seriesNode(graph.series);
    QVERIFY(node);
    QCOMPARE(node->barCount(), 4);
    // The second set's bar of category A drops from 165 px to 55 px.
    graph.set("second")->replace(0, 1);
    QImage image = graph.window->grab();
    QCOMPARE(graph.renderer->seriesNode(graph.series), node);
    const QColor plot = graph.view->theme()->plotAreaBackgroundColor();
    // Row 100 was inside the bar while it reached up to y = 75 and is above it now that it starts
    // at 185. Row 200 is inside both, so blue there shows that the bar still stands.
    PLOTARA_COMPARE_PIXEL(image, QPointF(200.5, 100.5), plot, 2);
    PLOTARA_COMPARE_PIXEL(image, QPointF(200.5, 200.5), Blue, 2);
    // A new bar: the same node, grown.
    graph.set("first")->append(3);
    image = graph.window->grab();
    // Compared before barCount() is called, because the kept pointer is valid just as long as the
    // node has not been replaced. The first set now has three values and the second two, which
    // makes five bars.
    QCOMPARE(graph.renderer->seriesNode(graph.series), node);
    QCOMPARE(node->barCount(), 5);
}

void tst_BarsRenderer::removedSeriesLeavesNothingBehind()
{
    Graph graph;
    QVERIFY(show(graph, graphWith(twoSets("selectable: true; hoverable: true; labelsVisible: true"))));
    QVERIFY(graph.renderer->seriesNode(graph.series));
    // A QPointer turns null when its object is destroyed, so the test can follow the label's end
    // without touching it. The later check polls, which leaves room for a deferred deletion.
    QPointer<QQuickText> label = graph.renderer->labelItems(graph.series).at(0);
    // Takes the series out of the view without deleting it, and its sets can still be found by
    // name. The steps below use both and put the same object back.
    graph.view->removeSeries(graph.series);
    const QImage image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, QPointF(404.5, 100.5),
                          graph.view->theme()->plotAreaBackgroundColor(), 2);
    QTRY_VERIFY(!label);
    QCOMPARE(graph.renderer->seriesNode(graph.series), nullptr);
    PlotaraTest::mouseClick(graph.view, QPointF(404, 100));
    COMPARE_LIST(graph.set("second")->selectedBars(), (QList<qsizetype>{}));

    // Back in the view, it draws again.
    graph.view->addSeries(graph.series);
    // Lays out and paints the returned series, so that its node exists and its bars can be hit by
    // the press that follows.
    graph.window->grab();
    QVERIFY(graph.renderer->seriesNode(graph.series));
    PlotaraTest::mouseClick(graph.view, QPointF(404, 100));
    COMPARE_LIST(graph.set("second")->selectedBars(), (QList<qsizetype>{ 1 }));
}

void tst_BarsRenderer::destroyedSeriesIsNeverReadAgain()
{
    Graph graph;
    QVERIFY(show(graph, graphWith(twoSets("selectable: true; hoverable: true; labelsVisible: true"))));
    QSignalSpy viewExit(graph.view, &QGraphsView::hoverExit);
    // The two moves end in the blue bar of B, so the series is the hovered one when it is deleted.
    PlotaraTest::hover(graph.view, QPointF(300, 60));
    PlotaraTest::hover(graph.view, QPointF(404, 100));
    // Gone while hovered, with hit records, labels and a node, before the
    // view's next polish and paint.
    delete graph.series;
    // From the deletion until the next show(), graph.series dangles. Nothing in between may use
    // it, so the checks go through the view, the window and the spy.
    PlotaraTest::hover(graph.view, QPointF(300, 60));
    PlotaraTest::mouseClick(graph.view, QPointF(404, 100));
    const QImage image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, QPointF(404.5, 100.5),
                          graph.view->theme()->plotAreaBackgroundColor(), 2);
    // The hovered series can no longer be asked, yet the view must report the end of the hover,
    // and do so once.
    QCOMPARE(viewExit.size(), 1);

    // A set deleted under a live series is not pressed either.
    QVERIFY(show(graph, graphWith(twoSets("selectable: true"))));
    delete graph.set("second");
    PlotaraTest::mouseClick(graph.view, QPointF(404, 100));
    graph.view->ensurePolished();
    // After the layout the two bars of the first set remain; a count of 4 would mean that records
    // of the deleted set had survived.
    QCOMPARE(graph.bars().size(), 2);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the output of moc
// has to be included after it.
QTEST_MAIN(tst_BarsRenderer)
#include "tst_barsrenderer.moc"
