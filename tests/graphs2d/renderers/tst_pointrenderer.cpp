/*
 * Shows small QML graphs in a real window and checks what line, spline and scatter series draw and
 * how they answer the pointer. The usual path is to show a document, look a series up by its
 * objectName, edit it, grab the window, and compare pixels or the renderer's own records with
 * values worked out by hand. Expected pixel places come from one fixed view size and axis range,
 * so the tests that use them must keep both. An edit is followed by a grab before drawing is
 * inspected, because the grab renders the new state. Two things outlive a single test and are
 * reset where they are used: the write counter shared by the counting markers and the
 * application's default surface format.
 */
#include <plotaratest.h>
#include <shownview.h>

#include <linepath_p.h>
#include <pointnodes_p.h>
#include <pointrenderer_p.h>
#include <qgraphtransition.h>
#include <qgraphtransition_p.h>

#include <QtCore/qparallelanimationgroup.h>
#include <qgraphstheme.h>
#include <qgraphsview.h>
#include <qgraphsview_p.h>
#include <qlineseries.h>
#include <qscatterseries.h>
#include <qsplineseries.h>
#include <qvalueaxis.h>

#include <QtCore/qhash.h>
#include <QtCore/qrandom.h>
#include <QtQml/qqml.h>
#include <QtGui/qsurfaceformat.h>
#include <QtQuick/qquickwindow.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A 400x300 view with both axes 0..10: plot area (80, 20, 300, 220), so a
// data unit is 30 pixels across and 22 pixels up.
constexpr QSize ViewSize(400, 300);
// Maps a data value to view pixels. The y term is subtracted because pixel rows grow downwards:
// (0, 0) lands on (80, 240), the plot area's bottom left corner, and (5, 5) on (230, 130). The
// numbers hold only for a view of ViewSize with the axes below.
QPointF pixelOf(QPointF value)
{
    return QPointF(80 + 30 * value.x(), 240 - 22 * value.y());
}

// Only the maxima are set; the minima stay at the axis default of 0, which pixelOf() relies on.
const QByteArray Axes = "axisX: ValueAxis { max: 10 }\naxisY: ValueAxis { max: 10 }\n";

// Wraps series or property declarations in a complete GraphsView document. The axes come first, so
// a body must not declare axisX or axisY again; a test that needs other axes or imports passes a
// whole document to show() instead.
QByteArray viewWith(const QByteArray &body)
{
    return "import QtQuick\nimport Plotara\nGraphsView {\n" + Axes + body + "\n}\n";
}

// The default marker, as a delegate.
const QByteArray RectangleMarker =
        "Component { Rectangle { property bool pointSelected; property color pointColor;"
        " property color pointBorderColor; property color pointSelectedColor;"
        " property real pointBorderWidth; color: pointSelected ? pointSelectedColor : pointColor;"
        " border.color: pointBorderColor; border.width: pointBorderWidth; width: 16; height: 16 } }";

// A marker that counts how often the renderer writes each of its
// properties, so that a test sees writes that change nothing as well.
class CountingMarker : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool pointSelected READ selected WRITE setSelected)
    Q_PROPERTY(QColor pointColor READ color WRITE setColor)
    Q_PROPERTY(QColor pointBorderColor READ color WRITE setBorderColor)
    Q_PROPERTY(qreal pointBorderWidth READ number WRITE setBorderWidth)
    Q_PROPERTY(QColor pointSelectedColor READ color WRITE setSelectedColor)
    Q_PROPERTY(qreal pointValueX READ number WRITE setValueX)
    Q_PROPERTY(qreal pointValueY READ number WRITE setValueY)

public:
    // The fixed 6x6 size gives the marker a known centre: placed on a point, its position is the
    // point's pixel minus (3, 3).
    CountingMarker()
    {
        setSize(QSizeF(6, 6));
    }

    // Writes of every marker made so far, by property name.
    static QHash<QByteArray, int> &writes()
    {
        // A function-local static, so every marker the QML engine creates adds to the same table.
        // Counts keep growing until a test clears them, which it must do just before the edit it
        // wants to measure.
        static QHash<QByteArray, int> counts;
        return counts;
    }

    // The one property whose written value is kept, so a test can check which marker was selected
    // and not only that some marker was.
    bool selected() const { return m_selected; }
    // The colour and number getters return constants. A written value can't be read back through
    // them; the only trace of such a write is its count.
    QColor color() const { return QColor(); }
    qreal number() const { return 0; }
    void setSelected(bool selected)
    {
        // Counts without comparing with the old value, so a redundant write shows up too.
        m_selected = selected;
        ++writes()["pointSelected"];
    }
    void setColor(const QColor &) { ++writes()["pointColor"]; }
    void setBorderColor(const QColor &) { ++writes()["pointBorderColor"]; }
    void setBorderWidth(qreal) { ++writes()["pointBorderWidth"]; }
    void setSelectedColor(const QColor &) { ++writes()["pointSelectedColor"]; }
    void setValueX(qreal) { ++writes()["pointValueX"]; }
    void setValueY(qreal) { ++writes()["pointValueY"]; }

private:
    bool m_selected = false;
};

} // namespace

// The point renderer of a GraphsView: what line, spline and scatter series
// draw, and what pointer input does to them.
class tst_PointRenderer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests. A slot ending in _data is not a test of its own: it
    // runs first and fills the table from which the slot of the same name is then called once per
    // row.
    void lineDrawsInItsColourWhereTheMappingPutsIt_data();
    void lineDrawsInItsColourWhereTheMappingPutsIt();
    void seriesTakeTheThemeColoursInTurn();
    void scatterMarkersShowAtThePoints();
    void defaultMarkersDrawLikeARectangleDelegate_data();
    void defaultMarkersDrawLikeARectangleDelegate();
    void hiddenMarkersLeftOutDrawTheSamePixels_data();
    void hiddenMarkersLeftOutDrawTheSamePixels();
    void delegateMarkersSitOnThePoints();
    void replacedDelegateMakesNewMarkers();
    void markerComponentWithoutAnItemIsDeleted();
    void splinePassesThroughItsPointsAlongItsControlPoints();
    void reducedPathDrawsTheSamePixels_data();
    void reducedPathDrawsTheSamePixels();
    void animatedPointIsDrawnOnItsWay();
    void hiddenAndEmptiedSeriesDrawNothing();
    void viewWithoutAxesMapsFinitely();
    void viewMadeInCppDrawsDefaultMarkers();
    void editsKeepTheSeriesNodes_data();
    void editsKeepTheSeriesNodes();
    void markerGeometryIsRewrittenOnlyWhereMarkersChanged();
    void markerIndicesAreSixteenBitsWhileTheyReachEveryMarker_data();
    void markerIndicesAreSixteenBitsWhileTheyReachEveryMarker();
    void delegateMarkersGetOnlyWhatChanged();
    void coloursFollowTheSeriesListNotTheFirstPoints();

    void hoverFollowsSegmentsInEveryDirection_data();
    void hoverFollowsSegmentsInEveryDirection();
    void hoverOverScatterPoints();
    void hoverStartsOnEnteringAndEndsOnLeavingTheView();
    void pressAndReleaseToggleSelection_data();
    void pressAndReleaseToggleSelection();
    void dragMovesADraggablePoint();
    void editWhilePressedEndsThePress();
    void removedAndDestroyedSeriesLeaveNoRecord();

private:
    // Bundles the window, view and point renderer of one test. A Graph is a local of its test
    // function, so each test starts with a fresh view.
    struct Graph : PlotaraTest::ShownView<PointRenderer>
    {
        // Takes a plain char name so that call sites stay short; the names are ASCII, for which
        // the Latin-1 conversion is exact.
        template <typename T>
        T *find(const char *name) const { return window->find<T>(QString::fromLatin1(name)); }
    };
    static bool show(Graph &graph, const QByteArray &body, QSize size = ViewSize,
                     const QByteArray &document = QByteArray());
};

// Returns a bool instead of checking inside, because a failing QVERIFY returns only from the
// function it stands in. Callers wrap the call in QVERIFY so that the test itself ends.
bool tst_PointRenderer::show(Graph &graph, const QByteArray &body, QSize size,
                             const QByteArray &document)
{
    // A non-empty document is shown as it stands and the body is then ignored.
    return graph.show(document.isEmpty() ? viewWith(body) : document, size);
}

// The width column is the stroke width expected on screen; the first row sets no width and so pins
// the default at 2 px.
void tst_PointRenderer::lineDrawsInItsColourWhereTheMappingPutsIt_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<int>("width");
    QTest::newRow("theme colour, default width") << QByteArray() << 2;
    QTest::newRow("own colour, wide") << QByteArray("color: \"#d02020\"; width: 6") << 6;
}

// Probes the stroke along its middle, beside it and just past its end, so that colour, mapping,
// width and cap are each checked by pixels.
void tst_PointRenderer::lineDrawsInItsColourWhereTheMappingPutsIt()
{
    QFETCH(QByteArray, properties);
    QFETCH(int, width);
    Graph graph;
    QVERIFY(show(graph, "LineSeries { objectName: \"line\"; " + properties
                        + "\n XYPoint { x: 1; y: 1 } XYPoint { x: 9; y: 9 } }"));
    auto *line = graph.find<QLineSeries>("line");
    const QGraphsTheme *theme = graph.view->theme();
    // A colour with alpha 0 stands for "none set"; the first series of the view then shows the
    // theme's first colour.
    const QColor color = line->color().alpha() ? line->color() : theme->seriesColors().at(0);
    const QImage image = graph.window->grab();
    for (int k = 1; k < 9; ++k) {
        // Halfway between grid lines: the line, and beside it the plot area.
        const QPointF onLine = pixelOf(QPointF(k + 0.5, k + 0.5));
        PLOTARA_COMPARE_PIXEL(image, onLine, color, 2);
        // The line climbs 22 px for every 30 px, so 10 px sideways is 10 * 22 / 37.2, about 5.9
        // px, from its middle. That clears even the 6 px stroke, which reaches 3 px.
        PLOTARA_COMPARE_PIXEL(image, onLine + QPointF(10, 0), theme->plotAreaBackgroundColor(), 2);
    }
    // The square caps reach half the width past the end points, no further.
    // A cap style the renderer does not know keeps the one it drew.
    if (line->width() > 2) {
        // Runs for the wide row only. The view is the spline's parent and deletes it, so the test
        // needs no clean-up.
        auto *spline = new QSplineSeries(graph.view);
        spline->setWidth(line->width());
        // Qt::MPenCapStyle is the mask over the cap style bits and not a style, which makes it a
        // value the renderer has no case for.
        spline->setCapStyle(Qt::MPenCapStyle);
        spline->append(QPointF(1, 8.5));
        spline->append(QPointF(3, 8.5));
        graph.view->addSeries(spline);
        const QImage capped = graph.window->grab();
        const QPointF splineEnd = pixelOf(QPointF(3, 8.5));
        // For width 6 the probe is 2.5 px right of and 2.5 px above the end, about 3.5 px away. A
        // square cap covers that corner, while a round cap of radius 3 would not. The spline is
        // the second series, hence colour 1.
        PLOTARA_COMPARE_PIXEL(capped, splineEnd + QPointF(width / 2.0 - 0.5, -width / 2.0 + 0.5),
                              graph.view->theme()->seriesColors().at(1), 2);
    }
    const QPointF end = pixelOf(QPointF(9, 9));
    // Unit vector along the line in pixels, pointing up and right. For width 6 the two probes
    // below sit 2.5 px and 5 px past the end, either side of the cap's edge at 3 px.
    const QPointF along = QPointF(30, -22) / std::hypot(30, 22);
    PLOTARA_COMPARE_PIXEL(image, end + along * (width / 2.0 - 0.5), color, 2);
    PLOTARA_COMPARE_PIXEL(image, end + along * (width / 2.0 + 2), theme->plotAreaBackgroundColor(), 2);

    // The legend must name the colour actually drawn, also when it came from the theme.
    const QList<QLegendData> legend = line->legendData();
    QCOMPARE(legend.size(), 1);
    QCOMPARE(legend.at(0).color, color);
}

// Three series of different types share one run of colour slots, so the slot depends on the place
// among the series and not on the type.
void tst_PointRenderer::seriesTakeTheThemeColoursInTurn()
{
    Graph graph;
    QVERIFY(show(graph, "LineSeries { objectName: \"a\"; XYPoint { x: 1; y: 2 } XYPoint { x: 9; y: 2 } }\n"
                        "SplineSeries { objectName: \"b\"; width: 4; XYPoint { x: 1; y: 5 } XYPoint { x: 9; y: 5 } }\n"
                        "ScatterSeries { objectName: \"c\"; XYPoint { x: 5; y: 8 } }"));
    auto *a = graph.find<QLineSeries>("a");
    auto *b = graph.find<QSplineSeries>("b");
    auto *c = graph.find<QScatterSeries>("c");
    QCOMPARE(graph.renderer->colorIndex(a), 0);
    QCOMPARE(graph.renderer->colorIndex(b), 1);
    QCOMPARE(graph.renderer->colorIndex(c), 2);
    QCOMPARE(graph.view->seriesColorCount(), 3);
    const QList<QColor> colors = graph.view->theme()->seriesColors();
    const QImage image = graph.window->grab();
    // x = 3.5 keeps the probe midway between two vertical grid lines and away from the series' end
    // points.
    PLOTARA_COMPARE_PIXEL(image, pixelOf(QPointF(3.5, 2)), colors.at(0), 2);
    PLOTARA_COMPARE_PIXEL(image, pixelOf(QPointF(3.5, 5)), colors.at(1), 2);
    // The modulo lets the third series wrap round to the first colour when the theme has only two.
    PLOTARA_COMPARE_PIXEL(image, pixelOf(QPointF(5, 8)), colors.at(2 % colors.size()), 2);
    // A scatter series' legend names its own colour (transparent: the
    // theme's is in use).
    QCOMPARE(c->legendData().at(0).color, QColor(Qt::transparent));

    // A series that leaves the view and comes back keeps its colour.
    graph.view->removeSeries(b);
    graph.view->addSeries(b);
    graph.window->grab();
    QCOMPARE(graph.renderer->colorIndex(b), 1);
}

// Checks the built-in square markers at the pixel level, including the border, the selected fill
// and the hit rectangles used for pointer input.
void tst_PointRenderer::scatterMarkersShowAtThePoints()
{
    Graph graph;
    QVERIFY(show(graph, "theme: GraphsTheme { theme: GraphsTheme.Theme.PlotaraGreen;"
                        " borderColors: [\"#202020\"]; borderWidth: 2 }\n"
                        "ScatterSeries { objectName: \"scatter\"; color: \"#e03030\";"
                        " selectedColor: \"#3030e0\"\n"
                        " XYPoint { x: 2.5; y: 3.5 } XYPoint { x: 5.5; y: 5.5 } XYPoint { x: 8.5; y: 7.5 } }"));
    auto *scatter = graph.find<QScatterSeries>("scatter");
    // Selects the middle point, so one image holds both fills and shows that its neighbours keep
    // theirs.
    scatter->selectPoint(1);
    const QImage image = graph.window->grab();
    const QList<QPointF> points = scatter->points();
    for (qsizetype i = 0; i < points.size(); ++i) {
        // A 16x16 square on the point: fill inside, a 2 px border at its edge.
        const QPointF centre = pixelOf(points.at(i));
        const QColor fill = i == 1 ? QColor("#3030e0") : QColor("#e03030");
        // The points map to whole pixels, (2.5, 3.5) to (155, 163), so the half-pixel offsets hit
        // pixel centres. The square reaches 8 px from its centre and the 2 px border takes the
        // outermost two: 5.5 is fill, 6.5 and 7.5 are border, 8.5 is outside.
        PLOTARA_COMPARE_PIXEL(image, centre + QPointF(0.5, 0.5), fill, 2);
        PLOTARA_COMPARE_PIXEL(image, centre + QPointF(-5.5, 0.5), fill, 2);
        PLOTARA_COMPARE_PIXEL(image, centre + QPointF(-6.5, 0.5), QColor("#202020"), 2);
        PLOTARA_COMPARE_PIXEL(image, centre + QPointF(-7.5, 0.5), QColor("#202020"), 2);
        PLOTARA_COMPARE_PIXEL(image, centre + QPointF(0.5, 7.5), QColor("#202020"), 2);
        PLOTARA_COMPARE_PIXEL(image, centre + QPointF(0.5, 8.5), graph.view->theme()->plotAreaBackgroundColor(), 2);
        // Hit rectangles are listed in point order and in the same view pixels as pixelOf().
        QCOMPARE(graph.renderer->hitRects(scatter).at(i), QRectF(centre - QPointF(8, 8), QSizeF(16, 16)));
    }
    // The default markers are not items.
    QVERIFY(graph.renderer->markerItems(scatter).isEmpty());
}

// Colours with eight digits are #AARRGGBB, so the translucent row has both a see-through fill and
// a see-through border, where any overlap between the two would change the blend.
void tst_PointRenderer::defaultMarkersDrawLikeARectangleDelegate_data()
{
    QTest::addColumn<QByteArray>("fill");
    QTest::addColumn<QByteArray>("border");
    QTest::addColumn<int>("borderWidth");
    QTest::addColumn<qreal>("opacity");
    QTest::newRow("opaque") << QByteArray("#c04040") << QByteArray("#101010") << 1 << 1.0;
    QTest::newRow("translucent") << QByteArray("#80c04040") << QByteArray("#a0101080") << 3
                                 << 1.0;
    QTest::newRow("no border") << QByteArray("#c04040") << QByteArray("#101010") << 0 << 1.0;
    // Blended through the view's opacity: later markers still on top.
    QTest::newRow("opaque, translucent view")
            << QByteArray("#c04040") << QByteArray("#101010") << 2 << 0.6;
}

// Draws the same points twice, first with the built-in markers and then with one Rectangle item
// per point, and allows no differing pixel between the two images.
void tst_PointRenderer::defaultMarkersDrawLikeARectangleDelegate()
{
    QFETCH(QByteArray, fill);
    QFETCH(QByteArray, border);
    QFETCH(int, borderWidth);
    QFETCH(qreal, opacity);
    // Points at fractions of a pixel, overlapping markers, selected and not.
    Graph graph;
    QVERIFY(show(graph, "opacity: " + QByteArray::number(opacity) + "\n"
                        "theme: GraphsTheme { theme: GraphsTheme.Theme.PlotaraGreen;"
                        " borderColors: [\"" + border + "\"]; borderWidth: "
                        + QByteArray::number(borderWidth) + " }\n"
                        "ScatterSeries { objectName: \"scatter\"; color: \"" + fill + "\" }"));
    auto *scatter = graph.find<QScatterSeries>("scatter");
    // Neighbours are 0.2371 * 30, about 7.1 px, apart in x while a marker is 16 px wide. They
    // overlap and start at varying fractions of a pixel, so both stacking order and edge rounding
    // count.
    for (int i = 0; i < 40; ++i)
        scatter->append(0.3 + i * 0.2371, 5 + 3 * std::sin(i * 0.7) + i * 0.01);
    // Markers whose edges fall on pixel centres, where the edge rules decide.
    scatter->append(2.25, 4.75);
    scatter->append(6.75, 2.25);
    scatter->append(7.25, 8.25);
    // 3 and 4 are overlapping neighbours, so the order of two selected markers shows. 41 is (6.75,
    // 2.25), which maps to (282.5, 190.5) and has its edges on pixel centres.
    scatter->selectPoints({ 3, 4, 17, 41 });
    const QImage drawn = graph.window->grab();

    // Uses the engine that runs the view, so the delegate's items belong to the same QML context
    // world as the series.
    QQmlComponent component(graph.window->view()->engine());
    component.setData("import QtQuick\n" + RectangleMarker, QUrl());
    // The root object of this source is itself a Component. Creating it therefore gives a
    // QQmlComponent, the kind of object a point delegate has to be, and not a Rectangle.
    auto *delegate = qobject_cast<QQmlComponent *>(component.create());
    QVERIFY2(delegate, qPrintable(component.errorString()));
    scatter->setPointDelegate(delegate);
    const QImage items = graph.window->grab();
    // 40 points on the curve plus the 3 placed by hand. The count also shows that the second image
    // really came from items.
    QCOMPARE(graph.renderer->markerItems(scatter).size(), 43);
    QCOMPARE(PlotaraTest::differingPixels(drawn, items), 0);
    delete delegate;
}

// The around column goes into the Item that holds the view, so it changes where the view lands in
// the window without touching the view itself. leftOut says whether the renderer is expected to
// skip covered markers.
void tst_PointRenderer::hiddenMarkersLeftOutDrawTheSamePixels_data()
{
    QTest::addColumn<QByteArray>("around");
    QTest::addColumn<QByteArray>("fill");
    QTest::addColumn<qreal>("opacity");
    QTest::addColumn<bool>("leftOut");
    QTest::addColumn<bool>("leftwards");
    QTest::addColumn<int>("samples");
    // Only where the markers are drawn opaque, on whole pixels, straight
    // into the window.
    QTest::newRow("opaque") << QByteArray("x: 3; y: 2") << QByteArray("#c04040") << 1.0 << true
                            << false << 0;
    // Later markers to the left of earlier ones: what an earlier marker
    // alone covers lies on its right.
    QTest::newRow("opaque, points leftwards")
            << QByteArray("x: 3; y: 2") << QByteArray("#c04040") << 1.0 << true << true << 0;
    // The window is 800x600 so that the 400x300 view still fits when doubled; whole pixels stay
    // whole at this scale.
    QTest::newRow("scaled by 2") << QByteArray("transform: Scale { xScale: 2; yScale: 2 }")
                                 << QByteArray("#c04040") << 1.0 << true << false << 0;
    QTest::newRow("half a pixel off") << QByteArray("x: 0.5") << QByteArray("#c04040") << 1.0
                                      << false << false << 0;
    QTest::newRow("in a layer") << QByteArray("layer.enabled: true") << QByteArray("#c04040")
                                << 1.0 << false << false << 0;
    QTest::newRow("translucent markers") << QByteArray() << QByteArray("#80c04040") << 1.0
                                         << false << false << 0;
    QTest::newRow("translucent view") << QByteArray() << QByteArray("#c04040") << 0.6 << false
                                      << false << 0;
    // Samples are not at pixel centres: every marker is drawn.
    QTest::newRow("multisampled window")
            << QByteArray("x: 3; y: 2") << QByteArray("#c04040") << 1.0 << false << false << 4;
}

// Leaving out markers that later ones cover must not change the picture. The test compares an
// image with covered markers skipped against one with every marker drawn, and checks by count when
// skipping takes place.
void tst_PointRenderer::hiddenMarkersLeftOutDrawTheSamePixels()
{
    QFETCH(QByteArray, around);
    QFETCH(QByteArray, fill);
    QFETCH(qreal, opacity);
    QFETCH(bool, leftOut);
    QFETCH(bool, leftwards);
    QFETCH(int, samples);
    // A window takes its requested format from the default when it is constructed. The sample
    // count has to be set before that and is put back straight after, so that later tests are not
    // multisampled.
    const QSurfaceFormat defaultFormat = QSurfaceFormat::defaultFormat();
    if (samples > 0) {
        QSurfaceFormat format = defaultFormat;
        format.setSamples(samples);
        QSurfaceFormat::setDefaultFormat(format);
    }
    // 4,000 markers at fractions of a pixel, most of them under later ones.
    PlotaraTest::QmlWindow window("import QtQuick\nimport Plotara\nItem {\n" + around
                                          + "\nGraphsView { objectName: \"view\"; width: 400;"
                                            " height: 300; opacity: "
                                          + QByteArray::number(opacity) + "\n" + Axes
                                          + "ScatterSeries { objectName: \"scatter\"; color: \""
                                          + fill + "\" } } }",
                                  QSize(800, 600));
    QSurfaceFormat::setDefaultFormat(defaultFormat);
    auto *view = window.find<QGraphsView>(QStringLiteral("view"));
    auto *scatter = window.find<QScatterSeries>(QStringLiteral("scatter"));
    // Reports the QML errors if the document did not load, before either pointer is used.
    QVERIFY2(view && scatter, qPrintable(window.errors()));
    QVERIFY(window.waitForExposed());
    // The renderer is reached through the view's private class because the document's root is an
    // Item here and not the view, which show() builds.
    auto *renderer = static_cast<PointRenderer *>(QGraphsViewPrivate::get(view)->seriesRenderer(
            QGraphsViewPrivate::RendererKind::Point));
    QList<QPointF> points;
    // Steps of 0.0024 are 0.072 px, so over 200 markers share the width of one. The i % 7 term
    // spreads them by up to 0.66 units, about 14.5 px, which leaves slivers of earlier markers
    // visible.
    for (int i = 0; i < 4000; ++i)
        points.append(QPointF(0.2 + i * 0.0024, 5 + 3 * std::sin(i * 0.004) + (i % 7) * 0.11));
    if (leftwards)
        std::reverse(points.begin(), points.end());
    scatter->replace(points);
    // 3999 is the last marker and lies on top; 10 and 1500 are among the earlier ones and may be
    // partly or wholly covered.
    scatter->selectPoints({ 10, 1500, 3999 });
    const QImage without = window.grab();
    // The count belongs to the frame just grabbed, so it is read after the grab.
    const qsizetype drawn = renderer->drawnMarkerCount(scatter);
    if (leftOut) {
        QVERIFY2(drawn < points.size(), qPrintable(QString::number(drawn)));
        // Moved off whole pixels by its parent, the view draws every marker
        // again, without a change of its own.
        view->parentItem()->setX(view->parentItem()->x() + 0.5);
        window.grab();
        QCOMPARE(renderer->drawnMarkerCount(scatter), points.size());
        view->parentItem()->setX(view->parentItem()->x() - 0.5);
        window.grab();
        // Back on whole pixels the same number is skipped as before, so the decision follows the
        // position both ways.
        QCOMPARE(renderer->drawnMarkerCount(scatter), drawn);
    } else {
        QCOMPARE(drawn, points.size());
    }

    // Switches the skipping off for the reference image. In the rows that never skipped, this
    // simply draws the same frame again.
    renderer->setLeavesOutHiddenMarkers(false);
    const QImage all = window.grab();
    QCOMPARE(renderer->drawnMarkerCount(scatter), points.size());
    QCOMPARE(PlotaraTest::differingPixels(without, all), 0);
}

// Delegate items are centred on their points by their own size, get the point's value and
// selection, and set the hit rectangles.
void tst_PointRenderer::delegateMarkersSitOnThePoints()
{
    Graph graph;
    // Declares only two of the point properties, so the renderer has to cope with a delegate that
    // lacks the rest. Width and height differ to catch a mix-up of the two.
    QVERIFY(show(graph, "LineSeries { objectName: \"line\"; selectable: true\n"
                        " pointDelegate: Component { Rectangle { property real pointValueX;"
                        " property bool pointSelected; width: 10; height: 12;"
                        " color: pointSelected ? \"blue\" : \"orange\" } }\n"
                        " XYPoint { x: 2; y: 2 } XYPoint { x: 6; y: 8 } }"));
    auto *line = graph.find<QLineSeries>("line");
    line->selectPoint(1);
    const QImage image = graph.window->grab();
    const QList<QQuickItem *> markers = graph.renderer->markerItems(line);
    QCOMPARE(markers.size(), 2);
    for (qsizetype i = 0; i < 2; ++i) {
        const QPointF centre = pixelOf(line->at(i));
        // (5, 6) is half of 10x12.
        QCOMPARE(markers.at(i)->position(), centre - QPointF(5, 6));
        QCOMPARE(markers.at(i)->property("pointValueX").toReal(), line->at(i).x());
        QCOMPARE(graph.renderer->hitRects(line).at(i), QRectF(centre - QPointF(5, 6), QSizeF(10, 12)));
        // At the first point the line heads up and right, and passes within half a pixel of this
        // probe. Orange there also shows that the marker is drawn above the line.
        PLOTARA_COMPARE_PIXEL(image, centre + QPointF(3.5, -4.5),
                              i == 1 ? QColor("blue") : QColor("orange"), 2);
    }
}

// A new delegate must replace every marker item and get rid of the old ones; no delegate at all
// must leave a line without markers.
void tst_PointRenderer::replacedDelegateMakesNewMarkers()
{
    Graph graph;
    QVERIFY(show(graph, "property Component first: Component { Rectangle { width: 8; height: 8 } }\n"
                        "property Component second: Component { Rectangle { width: 4; height: 4 } }\n"
                        "LineSeries { objectName: \"line\"; pointDelegate: first\n"
                        " XYPoint { x: 2; y: 2 } XYPoint { x: 6; y: 8 } XYPoint { x: 7; y: 1 } }"));
    auto *line = graph.find<QLineSeries>("line");
    const QList<QQuickItem *> before = graph.renderer->markerItems(line);
    QCOMPARE(before.size(), 3);
    // QPointer turns null when its object is destroyed, so the old items can be watched without
    // touching freed memory.
    QList<QPointer<QQuickItem>> old(before.cbegin(), before.cend());
    line->setPointDelegate(graph.view->property("second").value<QQmlComponent *>());
    graph.window->grab();
    const QList<QQuickItem *> after = graph.renderer->markerItems(line);
    QCOMPARE(after.size(), 3);
    // Width 4 belongs to the second delegate and 8 to the first, so an item that was kept would
    // show here.
    for (QQuickItem *marker : after)
        QCOMPARE(marker->width(), 4.0);
    // Waits, since the old items may be deleted only when the event loop runs again.
    QTRY_VERIFY(std::all_of(old.cbegin(), old.cend(), [](const QPointer<QQuickItem> &p) { return !p; }));

    // Without a delegate a line has no markers.
    line->setPointDelegate(nullptr);
    graph.window->grab();
    QVERIFY(graph.renderer->markerItems(line).isEmpty());
}

// A delegate whose root is a QtObject can't be placed as a marker. The counters on the view record
// how many such objects are created and destroyed.
void tst_PointRenderer::markerComponentWithoutAnItemIsDeleted()
{
    Graph graph;
    QVERIFY(show(graph, "property int made: 0\nproperty int gone: 0\nid: root\n"
                        "ScatterSeries { objectName: \"scatter\"\n"
                        " pointDelegate: Component { QtObject { Component.onCompleted: root.made++;"
                        " Component.onDestruction: root.gone++ } }\n"
                        " XYPoint { x: 2; y: 2 } XYPoint { x: 6; y: 8 } }"));
    auto *scatter = graph.find<QScatterSeries>("scatter");
    // Tried once, deleted, and not tried again at the next layouts.
    scatter->append(5, 5);
    graph.window->grab();
    // One creation in all, though there are three points and a further layout by now.
    QCOMPARE(graph.view->property("made").toInt(), 1);
    QTRY_COMPARE(graph.view->property("gone").toInt(), 1);
    QVERIFY(graph.renderer->markerItems(scatter).isEmpty());
    // The points still take presses and hover in their default squares.
    QCOMPARE(graph.renderer->hitRects(scatter).size(), 3);
}

// Checks points on the drawn curve against the series' own control points, so drawing and
// getControlPoints() have to agree.
void tst_PointRenderer::splinePassesThroughItsPointsAlongItsControlPoints()
{
    Graph graph;
    QVERIFY(show(graph, "SplineSeries { objectName: \"spline\"; width: 3\n"
                        " XYPoint { x: 1; y: 2 } XYPoint { x: 3; y: 8 } XYPoint { x: 5; y: 3 }"
                        " XYPoint { x: 7; y: 7 } XYPoint { x: 9; y: 1 } }"));
    auto *spline = graph.find<QSplineSeries>("spline");
    const QColor color = graph.view->theme()->seriesColors().at(0);
    const QImage image = graph.window->grab();
    const QList<QPointF> points = spline->points();
    const QList<QPointF> controls = spline->getControlPoints();
    // Each segment between two points has two control points of its own, stored in order: segment
    // k uses entries 2k and 2k + 1. Five points give four segments and eight controls.
    QCOMPARE(controls.size(), 2 * (points.size() - 1));
    qreal bulge = 0;
    for (qsizetype k = 0; k + 1 < points.size(); ++k) {
        PLOTARA_COMPARE_PIXEL(image, pixelOf(points.at(k)), color, 2);
        // The middle of each cubic segment, off the straight chord.
        const QPointF middle = 0.125 * points.at(k) + 0.375 * controls.at(2 * k)
                + 0.375 * controls.at(2 * k + 1) + 0.125 * points.at(k + 1);
        // The weights 1/8, 3/8, 3/8 and 1/8 are those of a cubic Bezier curve at its halfway
        // parameter.
        PLOTARA_COMPARE_PIXEL(image, pixelOf(middle), color, 2);
        const QPointF chord = (points.at(k) + points.at(k + 1)) / 2;
        // Keeps the largest distance in pixels between a curve's middle and its chord's middle.
        // Without it, a spline drawn as straight segments with controls on the chords would pass
        // every probe above.
        bulge = qMax(bulge, QLineF(pixelOf(middle), pixelOf(chord)).length());
    }
    // A curve, not straight segments.
    QVERIFY(bulge > 10);
}

// Allowed is the number of pixels that may differ between the reduced and the full drawing.
void tst_PointRenderer::reducedPathDrawsTheSamePixels_data()
{
    QTest::addColumn<qreal>("width");
    QTest::addColumn<bool>("noise");
    QTest::addColumn<int>("allowed");
    // A wide stroke reaches into neighbouring columns from points inside a
    // column that the reduction drops; its narrower columns keep the shape
    // that matters, all but one pixel of the saw tooth's 5 px stroke.
    QTest::newRow("hairline") << 0.0 << false << 0;
    QTest::newRow("1 px") << 1.0 << false << 0;
    QTest::newRow("2 px") << 2.0 << false << 0;
    QTest::newRow("5 px") << 5.0 << false << 1;
    QTest::newRow("noise, 1 px") << 1.0 << true << 0;
    QTest::newRow("noise, 2 px") << 2.0 << true << 0;
    QTest::newRow("noise, 3 px") << 3.0 << true << 0;
}

// Draws one dense series with and without path reduction, and checks both that far fewer points
// were used and that the picture stayed the same.
void tst_PointRenderer::reducedPathDrawsTheSamePixels()
{
    QFETCH(qreal, width);
    QFETCH(bool, noise);
    QFETCH(int, allowed);
    // 200,000 points over 1,000 pixel columns, a signal with a fast saw
    // tooth on a slow sine, drawn once through every point and once through
    // the reduced path.
    Graph graph;
    // Needs its own axes, since the signal spans 200,000 units in x and about 112 either way in y.
    // A 1,100 px view leaves the 1,000 columns, 200 points to each.
    const QByteArray document =
            "import QtQuick\nimport Plotara\nGraphsView {\n"
            "axisX: ValueAxis { max: 200000 }\naxisY: ValueAxis { min: -120; max: 120 }\n"
            "LineSeries { objectName: \"line\" }\n}\n";
    QVERIFY(show(graph, QByteArray(), QSize(1100, 500), document));
    auto *line = graph.find<QLineSeries>("line");
    line->setWidth(width);
    QList<QPointF> points;
    // The fixed seed gives the same noise on each run, so the allowed pixel counts stay
    // meaningful.
    QRandomGenerator random(7);
    qreal walk = 0;
    for (int i = 0; i < 200000; ++i) {
        // A random walk with steps between -1 and 1, held within 100 either way. With up to 10 of
        // noise on top it stays inside the axis range of 120.
        walk = qBound(-100.0, walk + random.bounded(2.0) - 1, 100.0);
        // The saw tooth rises from 0 to 12 over seven points and restarts, so each pixel column
        // holds many teeth and a reduction has to keep both extremes. The peak is about 100 + 12.
        points.append(QPointF(i, noise ? walk + random.bounded(10.0)
                                       : std::sin(i * 0.0001) * 100 + (i % 7) * 2));
    }
    line->replace(points);
    const QImage reduced = graph.window->grab();
    // Below a quarter means fewer than 50,000 path points, which shows that the reduction really
    // took place.
    QVERIFY(qsizetype(graph.renderer->linePath(line)->points().size()) < points.size() / 4);

    graph.renderer->setReducesPaths(false);
    // The same points are set again after the switch, so the second image comes from a path built
    // with reduction off; the size check below confirms it.
    line->replace(points);
    const QImage full = graph.window->grab();
    QCOMPARE(qsizetype(graph.renderer->linePath(line)->points().size()), points.size());
    const int differing = PlotaraTest::differingPixels(reduced, full);
    QVERIFY2(differing <= allowed, qPrintable(QString::number(differing)));
}

// While a point animation runs, the drawing shows the point in between, whereas the series already
// holds the final value.
void tst_PointRenderer::animatedPointIsDrawnOnItsWay()
{
    Graph graph;
    QVERIFY(show(graph, "LineSeries { objectName: \"line\"; width: 4\n"
                        " GraphTransition { GraphPointAnimation { objectName: \"move\" } }\n"
                        " XYPoint { x: 1; y: 1.5 } XYPoint { x: 5; y: 1.5 } XYPoint { x: 9; y: 1.5 } }"));
    auto *line = graph.find<QLineSeries>("line");
    // With a transition in place, replacing a point starts its animation instead of moving the
    // drawn point at once.
    line->replace(1, QPointF(5, 9.5));
    // Held half way: the point is drawn 7/8 of the way up.
    QParallelAnimationGroup *group =
            QGraphTransitionPrivate::get(line->findChild<QGraphTransition *>())->group;
    // Paused first, so that time can't run on between setting it and grabbing the window.
    group->pause();
    group->setCurrentTime(400);
    // 7/8 equals 1 - 0.5^3, the progress of an easing that slows down cubically at half time. The
    // point moves from 1.5 towards 9.5, so y is 1.5 + 7 = 8.5.
    const qreal y = 1.5 + 8 * 0.875;
    const QImage image = graph.window->grab();
    const QColor color = graph.view->theme()->seriesColors().at(0);
    // The probe is 2.5 px below the peak at (230, 53), where the two strokes meet and cover it.
    // The next probe, by the final place at 9.5, must still be background.
    PLOTARA_COMPARE_PIXEL(image, pixelOf(QPointF(5, y)) + QPointF(0.5, 2.5), color, 2);
    PLOTARA_COMPARE_PIXEL(image, pixelOf(QPointF(5, 9.5)) + QPointF(1.5, 0.5),
                          graph.view->theme()->plotAreaBackgroundColor(), 2);
    QCOMPARE(line->at(1), QPointF(5, 9.5));
}

// Goes through shown, hidden, shown again and emptied, with a grab for each, because a hidden
// series and an empty one could each leave old nodes behind.
void tst_PointRenderer::hiddenAndEmptiedSeriesDrawNothing()
{
    Graph graph;
    QVERIFY(show(graph, "SplineSeries { objectName: \"line\"; width: 4; XYPoint { x: 1; y: 5.5 } XYPoint { x: 9; y: 5.5 } }\n"
                        "ScatterSeries { objectName: \"scatter\"; XYPoint { x: 5.5; y: 8.5 } }"));
    auto *line = graph.find<QSplineSeries>("line");
    auto *scatter = graph.find<QScatterSeries>("scatter");
    const QColor background = graph.view->theme()->plotAreaBackgroundColor();
    // Halves keep both probes off the grid lines, whose colour would differ from the plot
    // background.
    const QPointF onLine = pixelOf(QPointF(3.5, 5.5));
    const QPointF onMarker = pixelOf(QPointF(5.5, 8.5));
    QImage image = graph.window->grab();
    // First makes sure that something is drawn here. Otherwise the background checks that follow
    // would pass on a view that never drew anything.
    QVERIFY(!PlotaraTest::colorsMatch(PlotaraTest::pixelColor(image, onLine), background));
    QVERIFY(!PlotaraTest::colorsMatch(PlotaraTest::pixelColor(image, onMarker), background));

    line->setVisible(false);
    scatter->setVisible(false);
    image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, onLine, background, 2);
    PLOTARA_COMPARE_PIXEL(image, onMarker, background, 2);

    // Visible again before being cleared, so that the next empty image is due to the missing
    // points and not to the hidden state.
    line->setVisible(true);
    scatter->setVisible(true);
    image = graph.window->grab();
    QVERIFY(!PlotaraTest::colorsMatch(PlotaraTest::pixelColor(image, onLine), background));

    line->clear();
    scatter->clear();
    image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, onLine, background, 2);
    PLOTARA_COMPARE_PIXEL(image, onMarker, background, 2);
}

// A view without axes gives the mapping no range to divide by; the path must still hold finite
// numbers.
void tst_PointRenderer::viewWithoutAxesMapsFinitely()
{
    Graph graph;
    QVERIFY(show(graph, QByteArray(), ViewSize,
                 "import QtQuick\nimport Plotara\nGraphsView {\n"
                 "LineSeries { objectName: \"line\"; XYPoint { x: 0; y: 0 } XYPoint { x: 0.001; y: 0.002 } }\n}\n"));
    auto *line = graph.find<QLineSeries>("line");
    // Makes sure the view is really in the case under test, with no axis renderer to supply a
    // range.
    QVERIFY(!QGraphsViewPrivate::get(graph.view)->axisRenderer);
    const std::vector<PathPoint> &path = graph.renderer->linePath(line)->points();
    QCOMPARE(path.size(), size_t(2));
    for (const PathPoint &p : path)
        QVERIFY(std::isfinite(p.x) && std::isfinite(p.y));
    // Without axes, a side's range is 0 and a data unit is 100 plot sizes.
    QCOMPARE(path.front().x, 20.0f);
    // y = 0 sits at the bottom of the plot area, 20 px above the lower edge of the 300 px view.
    QCOMPARE(path.front().y, 280.0f);
    // 0.001 units * 100 plot widths * 360 px is 36 px, so the second point is at x = 56.
    QCOMPARE(path.back().x, float(20 + 360 * 100 * 0.001));
}

// Builds window, view, theme, axes and series from C++ alone. All are locals and go in reverse
// order: the series first, then axes and theme, then the view and its window, so the view outlives
// what it was given.
void tst_PointRenderer::viewMadeInCppDrawsDefaultMarkers()
{
    // No QML engine anywhere: the default markers need none.
    QQuickWindow window;
    window.resize(ViewSize);
    QGraphsView view(window.contentItem());
    // An item made in C++ has no size of its own. Setting it to ViewSize, with both axes at 0..10,
    // lets pixelOf() apply here as well.
    view.setSize(QSizeF(ViewSize));
    QGraphsTheme theme;
    theme.setTheme(QGraphsTheme::Theme::PlotaraGreen);
    view.setTheme(&theme);
    QValueAxis axisX;
    axisX.setMax(10);
    QValueAxis axisY;
    axisY.setMax(10);
    view.setAxisX(&axisX);
    view.setAxisY(&axisY);
    QScatterSeries scatter;
    scatter.append(4, 6);
    view.addSeries(&scatter);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The suite runs under Xvfb with OpenGL; a software fallback would draw
    // no markers, which is a fault of the set-up to report, not to skip.
    QVERIFY2(PlotaraTest::hasHardwareRenderer(&window),
             "The window renders with the software backend; run under Xvfb with "
             "QSG_RHI_BACKEND=opengl.");
    QImage image;
    // Tries again until the marker's pixel has the right colour, because a first grab may be null
    // or taken before the series is drawn.
    QTRY_VERIFY(!(image = window.grabWindow()).isNull()
                && PlotaraTest::colorsMatch(PlotaraTest::pixelColor(image, pixelOf(QPointF(4, 6))),
                                            theme.seriesColors().at(0)));
}

// Each row names a series type and one edit. Selection is tried on the scatter series only, as a
// line without a delegate has no marker to show it.
void tst_PointRenderer::editsKeepTheSeriesNodes_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("edit");
    QTest::newRow("line colour") << QByteArray("LineSeries") << QByteArray("colour");
    QTest::newRow("line width") << QByteArray("LineSeries") << QByteArray("width");
    QTest::newRow("line point") << QByteArray("LineSeries") << QByteArray("point");
    QTest::newRow("spline point") << QByteArray("SplineSeries") << QByteArray("point");
    QTest::newRow("scatter colour") << QByteArray("ScatterSeries") << QByteArray("colour");
    QTest::newRow("scatter point") << QByteArray("ScatterSeries") << QByteArray("point");
    QTest::newRow("scatter selection") << QByteArray("ScatterSeries") << QByteArray("selection");
}

// Edits rewrite the nodes a series has: the same line and marker nodes draw
// the series after a new colour, width, point or selection.
void tst_PointRenderer::editsKeepTheSeriesNodes()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, edit);
    Graph graph;
    QVERIFY(show(graph, type + " { objectName: \"s\"; XYPoint { x: 1; y: 5 }"
                                " XYPoint { x: 5; y: 5 } XYPoint { x: 9; y: 5 } }"));
    auto *series = graph.find<QXYSeries>("s");
    const bool scatter = type == "ScatterSeries";
    // Both pointers are kept only to be compared at the end. One of them is null for each type: a
    // line has no marker node here and a scatter series has no line node.
    const LineNode *line = graph.renderer->lineNode(series);
    const MarkerNode *markers = graph.renderer->markerNode(series);
    QCOMPARE(line != nullptr, !scatter);
    QCOMPARE(markers != nullptr, scatter);

    // Where the edit shows: on the line, or on a marker.
    QPointF probe = pixelOf(QPointF(3, 5));
    QColor expected(0x20, 0x40, 0xd0);
    if (edit == "colour") {
        series->setColor(expected);
        probe = pixelOf(scatter ? QPointF(5, 5) : QPointF(3, 5));
    } else if (edit == "width") {
        // The cast holds because only LineSeries rows use the width edit. The probe is 4 px below
        // the line's middle, inside a 10 px stroke but outside the default one of 2 px.
        static_cast<QLineSeries *>(series)->setWidth(10);
        probe = pixelOf(QPointF(3, 5)) + QPointF(0, 4);
        expected = graph.view->theme()->seriesColors().at(0);
    } else if (edit == "point") {
        // Moves the middle point up from (5, 5) to (5, 8), away from the straight row of points.
        series->replace(1, QPointF(5, 8));
        probe = pixelOf(QPointF(5, 8)) + (scatter ? QPointF() : QPointF(-2, 0));
        expected = graph.view->theme()->seriesColors().at(0);
    } else {
        series->selectPoint(1);
        probe = pixelOf(QPointF(5, 5));
        // The series sets no selected colour, so the theme's highlight colour is used.
        expected = graph.view->theme()->singleHighlightColor();
    }
    const QImage image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, probe, expected, 3);
    // Unchanged pointers, null ones included, show that no node was made anew and that none of the
    // other kind appeared. The pixel check above shows that the edit did reach the drawing.
    QCOMPARE(graph.renderer->lineNode(series), line);
    QCOMPARE(graph.renderer->markerNode(series), markers);
}

// The marker geometry holds every marker's place and selection; the colours
// live in the material. So a colour change rewrites no marker, a selection
// toggle rewrites that marker only, and a moved point rewrites them all.
void tst_PointRenderer::markerGeometryIsRewrittenOnlyWhereMarkersChanged()
{
    Graph graph;
    QByteArray points;
    // x runs from 0 to 9 and y cycles through 1, 4 and 7. Neighbours are 30 px apart with markers
    // 16 px wide, so none is covered and left out, and all ten count as drawn.
    for (int i = 0; i < 10; ++i)
        points += "XYPoint { x: " + QByteArray::number(i) + "; y: " + QByteArray::number(i % 3 * 3 + 1)
                + " }\n";
    QVERIFY(show(graph, "ScatterSeries { objectName: \"s\"\n" + points + "}"));
    auto *series = graph.find<QScatterSeries>("s");
    const MarkerNode *node = graph.renderer->markerNode(series);
    QVERIFY(node);
    QCOMPARE(node->drawnCount(), 10);
    // The count is a running total over the node's life, so each step below compares with the
    // value saved before it.
    quint64 written = node->writtenCount();
    // Index 4 is the point (4, 4), at pixel (200, 152).
    const QPointF fourth = pixelOf(series->at(4));

    series->selectPoint(4);
    QImage image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, fourth, graph.view->theme()->singleHighlightColor(), 2);
    QCOMPARE(node->writtenCount() - written, quint64(1));
    written = node->writtenCount();

    series->setColor(QColor(0x20, 0x40, 0xd0));
    image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, pixelOf(series->at(5)), QColor(0x20, 0x40, 0xd0), 2);
    // The selected marker keeps the highlight: the new series colour applies to the others only.
    PLOTARA_COMPARE_PIXEL(image, fourth, graph.view->theme()->singleHighlightColor(), 2);
    QCOMPARE(node->writtenCount(), written);

    series->replace(0, QPointF(0, 9));
    image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, pixelOf(QPointF(0, 9)), QColor(0x20, 0x40, 0xd0), 2);
    // Ten writes for one moved point: a change of place makes the node write every marker again,
    // unlike a change of selection.
    QCOMPARE(node->writtenCount() - written, quint64(10));
    QCOMPARE(graph.renderer->markerNode(series), node);
}

void tst_PointRenderer::markerIndicesAreSixteenBitsWhileTheyReachEveryMarker_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("indexType");
    // Four corners a marker: 16,384 markers are the most 16-bit indices
    // reach.
    QTest::newRow("16,384 markers") << 16384 << int(QSGGeometry::UnsignedShortType);
    // 4 * 16,385 is 65,540 corners, so the highest index is 65,539, beyond the 65,535 that 16 bits
    // hold. The row above ends exactly at 65,535.
    QTest::newRow("16,385 markers") << 16385 << int(QSGGeometry::UnsignedIntType);
}

// Markers far from the others at the end of the list: the last marker's
// corners are the last vertices, which an index that wrapped would miss.
void tst_PointRenderer::markerIndicesAreSixteenBitsWhileTheyReachEveryMarker()
{
    QFETCH(int, count);
    QFETCH(int, indexType);
    Graph graph;
    QVERIFY(show(graph, "ScatterSeries { objectName: \"s\"; color: \"#e03030\";"
                        " selectedColor: \"#3030e0\" }"));
    // All but one of the markers are stacked on the same spot. With covered ones left out, the
    // drawn count would fall far below the limit being tested.
    graph.renderer->setLeavesOutHiddenMarkers(false);
    auto *series = graph.find<QScatterSeries>("s");
    const QPointF last(8.5, 7.5);
    // Builds total - 1 points at (2, 2) and one far away at the end of the list, so total must be
    // at least 1.
    const auto pointsOf = [last](int total) {
        QList<QPointF> points(total - 1, QPointF(2, 2));
        points.append(last);
        return points;
    };
    const QColor background = graph.view->theme()->plotAreaBackgroundColor();
    // Large, small and large again, so the geometry has to shrink to 16-bit indices and grow back,
    // not just start out right.
    for (const int total : { count, 10, count }) {
        series->replace(pointsOf(total));
        // Each pass ends with its last marker selected. Clearing that makes the first colour check
        // of the next pass expect the plain fill.
        series->deselectAllPoints();
        QImage image = graph.window->grab();
        const MarkerNode *node = graph.renderer->markerNode(series);
        QVERIFY(node);
        QCOMPARE(node->drawnCount(), total);
        QCOMPARE(node->geometry()->indexType(),
                 total == count ? indexType : int(QSGGeometry::UnsignedShortType));
        // Two triangles of three indices make up a marker's square. The check is a lower bound, so
        // geometry that holds more indices than this passes too.
        QCOMPARE(node->geometry()->indexCount() >= total * 6, true);
        PLOTARA_COMPARE_PIXEL(image, pixelOf(last) + QPointF(0.5, 0.5), QColor("#e03030"), 2);
        // An empty spot away from both places: corners joined across markers by wrong indices
        // could paint over it.
        PLOTARA_COMPARE_PIXEL(image, pixelOf(QPointF(5.5, 5.5)), background, 2);
        // The selection is rewritten in the geometry drawn.
        series->selectPoint(total - 1);
        image = graph.window->grab();
        PLOTARA_COMPARE_PIXEL(image, pixelOf(last) + QPointF(0.5, 0.5), QColor("#3030e0"), 2);
    }
}

// Delegate markers are written only what changed for them: a selection
// toggle writes one item's selection, a colour its colours, a moved point
// the values.
void tst_PointRenderer::delegateMarkersGetOnlyWhatChanged()
{
    // Has to run before the document is loaded, since its import of PlotaraTest resolves to this
    // registration.
    qmlRegisterType<CountingMarker>("PlotaraTest", 1, 0, "CountingMarker");
    Graph graph;
    // Passes a whole document because the extra import has to stand above the view, where
    // viewWith() puts nothing.
    QVERIFY(show(graph, QByteArray(), ViewSize,
                 "import QtQuick\nimport Plotara\nimport PlotaraTest\nGraphsView {\n" + Axes
                         + "LineSeries { objectName: \"line\"\n"
                           " pointDelegate: Component { CountingMarker { } }\n"
                           " XYPoint { x: 1; y: 1 } XYPoint { x: 5; y: 5 } XYPoint { x: 9; y: 2 } }\n}\n"));
    auto *line = graph.find<QLineSeries>("line");
    QCOMPARE(graph.renderer->markerItems(line).size(), 3);
    // A reference to the shared table, so the clears and comparisons below act on the counts the
    // markers write to.
    QHash<QByteArray, int> &writes = CountingMarker::writes();
    using Writes = QHash<QByteArray, int>;

    // Drops the writes made while the markers were first set up.
    writes.clear();
    line->selectPoint(1);
    graph.window->grab();
    // Compares the whole table, so a write to any other property would fail as well. The extra
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(writes, (Writes{ { "pointSelected", 1 } }));
    QVERIFY(graph.renderer->markerItems(line).at(1)->property("pointSelected").toBool());

    writes.clear();
    line->setColor(Qt::darkRed);
    graph.window->grab();
    // Three markers, each given the four colour and border properties once. Selection and values
    // are missing from the table, so they were not written.
    QCOMPARE(writes, (Writes{ { "pointColor", 3 }, { "pointBorderColor", 3 },
                              { "pointBorderWidth", 3 }, { "pointSelectedColor", 3 } }));

    writes.clear();
    line->replace(2, QPointF(9, 7));
    graph.window->grab();
    QCOMPARE(writes.value("pointColor"), 0);
    // All three markers get their values again, though only one point moved.
    QCOMPARE(writes.value("pointValueY"), 3);
    // (3, 3) is half the marker's fixed 6x6 size.
    QCOMPARE(graph.renderer->markerItems(line).at(2)->position(),
             pixelOf(QPointF(9, 7)) - QPointF(3, 3));
}

// Colour slots go by the view's series list, not by which series first has
// something to draw.
void tst_PointRenderer::coloursFollowTheSeriesListNotTheFirstPoints()
{
    Graph graph;
    QVERIFY(show(graph, "LineSeries { objectName: \"fit\" }\n"
                        "ScatterSeries { objectName: \"data\"; XYPoint { x: 5; y: 8 } }"));
    auto *fit = graph.find<QLineSeries>("fit");
    auto *data = graph.find<QScatterSeries>("data");
    const QList<QColor> colors = graph.view->theme()->seriesColors();
    QImage image = graph.window->grab();
    // The scatter series is the only one with anything to draw, yet it has the second colour,
    // because the empty line ahead of it holds the first.
    PLOTARA_COMPARE_PIXEL(image, pixelOf(QPointF(5, 8)), colors.at(1), 2);

    // Two points, since a line needs a second one before there is a segment to draw.
    fit->append(QPointF(1, 2));
    fit->append(QPointF(9, 2));
    image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, pixelOf(QPointF(3.5, 2)), colors.at(0), 2);
    // The scatter marker must not change colour when the line appears.
    PLOTARA_COMPARE_PIXEL(image, pixelOf(QPointF(5, 8)), colors.at(1), 2);
    QCOMPARE(graph.renderer->colorIndex(fit), 0);
    QCOMPARE(graph.renderer->colorIndex(data), 1);
    QCOMPARE(fit->legendData().at(0).color, colors.at(0));
}

// The along column gives the hover place as a fraction of the way from the first point to the
// second. Values outside 0 to 1 lie beyond the segment: 1.6 on (2, 2) to (5, 5) is (6.8, 6.8).
void tst_PointRenderer::hoverFollowsSegmentsInEveryDirection_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<qreal>("along");
    QTest::addColumn<bool>("hits");

    QTest::newRow("rising, middle") << QPointF(0, 0) << QPointF(10, 10) << 0.5 << true;
    QTest::newRow("leftwards") << QPointF(9, 2) << QPointF(1, 3) << 0.25 << true;
    QTest::newRow("steep down") << QPointF(4, 9) << QPointF(5, 1) << 0.5 << true;
    QTest::newRow("steep up, leftwards") << QPointF(6, 1) << QPointF(5.5, 9) << 0.75 << true;
    QTest::newRow("vertical") << QPointF(5, 1) << QPointF(5, 9) << 0.4 << true;
    // On the line through the segment, but well past its ends.
    QTest::newRow("past the end") << QPointF(2, 2) << QPointF(5, 5) << 1.6 << false;
    QTest::newRow("before the start") << QPointF(8, 2) << QPointF(3, 7) << -0.5 << false;
}

// Follows one hover from entering through moving to leaving, and checks the signals of the series
// and of the view side by side.
void tst_PointRenderer::hoverFollowsSegmentsInEveryDirection()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(qreal, along);
    QFETCH(bool, hits);
    Graph graph;
    QVERIFY(show(graph, "LineSeries { objectName: \"line\"; name: \"Signal\"; hoverable: true }"));
    auto *line = graph.find<QLineSeries>("line");
    line->append(from);
    line->append(to);
    graph.window->grab();
    // The spies are attached after the series is laid out and before the pointer moves, so their
    // counts start at zero. The three signals carry the series name, the pointer position and the
    // value, in that order.
    QSignalSpy enter(line, &QXYSeries::hoverEnter);
    QSignalSpy moved(line, &QXYSeries::hover);
    QSignalSpy exit(line, &QXYSeries::hoverExit);
    QSignalSpy viewEnter(graph.view, &QGraphsView::hoverEnter);
    QSignalSpy viewMoved(graph.view, &QGraphsView::hover);
    QSignalSpy viewExit(graph.view, &QGraphsView::hoverExit);

    const QPointF target = pixelOf(from + along * (to - from));
    // Rounding to a whole pixel moves the pointer up to half a pixel on each axis, about 0.7 px in
    // all, which is why the value is compared within 1 px below.
    const QPoint position = target.toPoint();
    // The first move into the view enters it; hover moves follow.
    PlotaraTest::hover(graph.view, QPoint(2, 2));
    PlotaraTest::hover(graph.view, position);
    if (!hits) {
        QCOMPARE(enter.size(), 0);
        QCOMPARE(moved.size(), 0);
        return;
    }
    QCOMPARE(enter.size(), 1);
    QCOMPARE(moved.size(), 1);
    QCOMPARE(enter.at(0).at(0).toString(), QStringLiteral("Signal"));
    QCOMPARE(enter.at(0).at(1).toPointF(), QPointF(position));
    // The value where the pointer projects onto the segment (within the
    // pixel that the pointer rounds to).
    const QPointF value = moved.at(0).at(2).toPointF();
    QVERIFY2(QLineF(pixelOf(value), target).length() < 1,
             qPrintable(QStringLiteral("value %1, %2").arg(value.x()).arg(value.y())));
    QCOMPARE(viewEnter.size(), 1);
    QCOMPARE(viewMoved.size(), 1);
    QCOMPARE(viewMoved.at(0).at(2).toPointF(), value);

    // Away from it: one exit, for the series and the view.
    PlotaraTest::hover(graph.view, QPoint(390, 290));
    PlotaraTest::hover(graph.view, QPoint(392, 291));
    QCOMPARE(exit.size(), 1);
    // The exit carries the first position away from the line, not the last one on it.
    QCOMPARE(exit.at(0).at(1).toPointF(), QPointF(390, 290));
    QCOMPARE(viewExit.size(), 1);
    QCOMPARE(enter.size(), 1);
}

// Hovering a scatter point works by its marker square, and reports the point's own value wherever
// in the square the pointer is.
void tst_PointRenderer::hoverOverScatterPoints()
{
    Graph graph;
    QVERIFY(show(graph, "ScatterSeries { objectName: \"scatter\"; name: \"Dots\"; hoverable: true\n"
                        " XYPoint { x: 2; y: 2 } XYPoint { x: 6; y: 8 } }"));
    auto *scatter = graph.find<QScatterSeries>("scatter");
    QSignalSpy enter(scatter, &QXYSeries::hoverEnter);
    QSignalSpy moved(scatter, &QXYSeries::hover);
    QSignalSpy exit(scatter, &QXYSeries::hoverExit);
    // (6, 8) maps to (260, 64), so the pointer is at (265, 58): inside the square, which reaches 8
    // px each way, but off its centre.
    const QPoint nearPoint = (pixelOf(QPointF(6, 8)) + QPointF(5, -6)).toPoint();
    PlotaraTest::hover(graph.view, QPoint(2, 2));
    PlotaraTest::hover(graph.view, nearPoint);
    PlotaraTest::hover(graph.view, nearPoint + QPoint(1, 0));
    QCOMPARE(enter.size(), 1);
    QCOMPARE(enter.at(0).at(2).toPointF(), QPointF(6, 8));
    // Both moves inside the square give a hover signal, the first one together with the single
    // enter.
    QCOMPARE(moved.size(), 2);
    QCOMPARE(moved.at(1).at(1).toPointF(), QPointF(nearPoint + QPoint(1, 0)));
    // 25 px right of the point, well outside the square.
    PlotaraTest::hover(graph.view, nearPoint + QPoint(20, 0));
    QCOMPARE(exit.size(), 1);
}

// The pointer may arrive right on a point or leave the window from one, with no move in between
// over an empty part of the view.
void tst_PointRenderer::hoverStartsOnEnteringAndEndsOnLeavingTheView()
{
    Graph graph;
    QVERIFY(show(graph, "ScatterSeries { objectName: \"scatter\"; name: \"Dots\"; hoverable: true\n"
                        " XYPoint { x: 9; y: 5 } }"));
    auto *scatter = graph.find<QScatterSeries>("scatter");
    QSignalSpy enter(scatter, &QXYSeries::hoverEnter);
    QSignalSpy exit(scatter, &QXYSeries::hoverExit);
    QSignalSpy viewExit(graph.view, &QGraphsView::hoverExit);

    // The first event over the view is its hover enter, right on the point.
    PlotaraTest::hover(graph.view, pixelOf(QPointF(9, 5)));
    QCOMPARE(enter.size(), 1);
    QCOMPARE(enter.at(0).at(2).toPointF(), QPointF(9, 5));

    // Straight out of the window: the view's hover leave ends the hover.
    PlotaraTest::hover(graph.view, QPointF(ViewSize.width() + 50, pixelOf(QPointF(9, 5)).y()));
    QCOMPARE(exit.size(), 1);
    QCOMPARE(viewExit.size(), 1);
}

// Reach is how far from the point, on both axes, a click must still count; 7 px is just inside the
// 8 px half side of a 16 px square.
void tst_PointRenderer::pressAndReleaseToggleSelection_data()
{
    QTest::addColumn<QByteArray>("series");
    QTest::addColumn<qreal>("reach");
    // A line without markers takes presses within a square of side
    // max(16, width); scatter markers are 16 wide.
    QTest::newRow("line") << QByteArray("LineSeries") << 7.0;
    QTest::newRow("wide line") << QByteArray("LineSeries { width: 30 }\nLineSeries") << 7.0;
    QTest::newRow("scatter") << QByteArray("ScatterSeries") << 7.0;
}

// A click is a press and a release on the same point, and toggles its selection. The clicks go
// through the view as pointer input, not through the series' own methods.
void tst_PointRenderer::pressAndReleaseToggleSelection()
{
    QFETCH(QByteArray, series);
    QFETCH(qreal, reach);
    Graph graph;
    QVERIFY(show(graph, series + " { objectName: \"s\"; selectable: true\n"
                        " XYPoint { x: 2; y: 2 } XYPoint { x: 6; y: 8 } }"));
    auto *xy = graph.find<QXYSeries>("s");
    QSignalSpy selection(xy, &QXYSeries::selectedPointsChanged);
    const QPointF point = pixelOf(QPointF(6, 8));
    // Near the upper right corner, about 9.9 px from the point in a straight line, so this passes
    // for a square but would fail for a circle of radius 8.
    PlotaraTest::mouseClick(graph.view, point + QPointF(reach, -reach));
    QCOMPARE(xy->selectedPoints(), QList<qsizetype>{ 1 });
    PlotaraTest::mouseClick(graph.view, point);
    QVERIFY(xy->selectedPoints().isEmpty());
    // One change for selecting and one for deselecting; no extra signal in between.
    QCOMPARE(selection.size(), 2);
    // Released elsewhere: no toggle.
    PlotaraTest::mousePress(graph.view, point);
    PlotaraTest::mouseRelease(graph.view, point + QPointF(40, 0));
    QVERIFY(xy->selectedPoints().isEmpty());
    // Outside every square: nothing.
    PlotaraTest::mouseClick(graph.view, point + QPointF(reach + 3, 0));
    QVERIFY(xy->selectedPoints().isEmpty());
}

// Dragging moves the pressed point by the pointer's travel, converted from pixels to data units.
void tst_PointRenderer::dragMovesADraggablePoint()
{
    Graph graph;
    QVERIFY(show(graph, "LineSeries { objectName: \"line\"; selectable: true; draggable: true\n"
                        " XYPoint { x: 2; y: 2 } XYPoint { x: 5; y: 5 } }"));
    auto *line = graph.find<QLineSeries>("line");
    QSignalSpy replaced(line, &QXYSeries::pointReplaced);
    const QPointF start = pixelOf(QPointF(5, 5));
    PlotaraTest::mousePress(graph.view, start);
    // The first step is half a unit to the right. The second ends 30 px right of and 22 px above
    // the start, one unit each way, so the point goes from (5, 5) to (6, 6).
    PlotaraTest::mouseMove(graph.view, start + QPointF(15, 0));
    PlotaraTest::mouseMove(graph.view, start + QPointF(30, -22));
    PlotaraTest::mouseRelease(graph.view, start + QPointF(30, -22));
    // One replacement for each mouse move; the release adds none.
    QCOMPARE(replaced.size(), 2);
    QCOMPARE(replaced.at(0).at(0).value<qsizetype>(), 1);
    // Moved by the pixels over the plot size, divided in single precision.
    QVERIFY(QLineF(line->at(1), QPointF(6, 6)).length() < 1e-6);
    QCOMPARE(line->at(0), QPointF(2, 2));
    // A drag is no click.
    QVERIFY(line->selectedPoints().isEmpty());
    // The line follows the point.
    const QImage image = graph.window->grab();
    // (5.5, 5.5) is beyond the old end at (5, 5), so it has the line's colour only if the line was
    // redrawn to the new place.
    PLOTARA_COMPARE_PIXEL(image, pixelOf(QPointF(5.5, 5.5)), graph.view->theme()->seriesColors().at(0), 2);
}

// A press remembers a point, and an edit of the series can remove or renumber that point before
// the release comes.
void tst_PointRenderer::editWhilePressedEndsThePress()
{
    Graph graph;
    QVERIFY(show(graph, "LineSeries { objectName: \"line\"; selectable: true; draggable: true\n"
                        " XYPoint { x: 2; y: 2 } XYPoint { x: 5; y: 5 } }"));
    auto *line = graph.find<QLineSeries>("line");
    const QPointF start = pixelOf(QPointF(5, 5));
    // The pressed point goes away: neither the move nor the release acts.
    PlotaraTest::mousePress(graph.view, start);
    // Index 1 no longer exists when the move and the release arrive.
    line->remove(1);
    PlotaraTest::mouseMove(graph.view, start + QPointF(30, 0));
    PlotaraTest::mouseRelease(graph.view, start + QPointF(30, 0));
    QCOMPARE(line->points(), QList<QPointF>{ QPointF(2, 2) });
    QVERIFY(line->selectedPoints().isEmpty());
    // Another point takes its index: the release leaves it alone.
    line->append(5, 5);
    // Lays the series out again, so that the next press finds the point that was put back.
    graph.window->grab();
    PlotaraTest::mousePress(graph.view, start);
    // Shifts (5, 5) to index 2 and (2, 2) to index 1. A press kept by index alone would now select
    // the wrong point.
    line->insert(0, QPointF(1, 1));
    PlotaraTest::mouseRelease(graph.view, start);
    QVERIFY(line->selectedPoints().isEmpty());
}

// Takes series away in the middle of a hover and a press, once by removing one that stays alive
// and once by deleting one outright.
void tst_PointRenderer::removedAndDestroyedSeriesLeaveNoRecord()
{
    Graph graph;
    QVERIFY(show(graph, "LineSeries { objectName: \"line\"; selectable: true; hoverable: true; width: 4\n"
                        " XYPoint { x: 2; y: 5.5 } XYPoint { x: 8; y: 5.5 } }\n"
                        "ScatterSeries { objectName: \"scatter\"; hoverable: true; selectable: true\n"
                        " XYPoint { x: 5.5; y: 2.5 } }"));
    auto *line = graph.find<QLineSeries>("line");
    auto *scatter = graph.find<QScatterSeries>("scatter");
    const QPointF onLine = pixelOf(QPointF(4.5, 5.5));
    PlotaraTest::hover(graph.view, QPoint(2, 2));
    PlotaraTest::hover(graph.view, onLine.toPoint());
    // The line is now both hovered and pressed, so the removal that follows has two kinds of
    // pointer state to drop.
    PlotaraTest::mousePress(graph.view, pixelOf(QPointF(2, 5.5)));
    graph.view->removeSeries(line);
    QVERIFY(!graph.renderer->hasRecord(line));
    PlotaraTest::mouseRelease(graph.view, pixelOf(QPointF(2, 5.5)));
    // The removed series still exists and can be asked: the release did not toggle its point.
    QVERIFY(line->selectedPoints().isEmpty());
    QImage image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, onLine, graph.view->theme()->plotAreaBackgroundColor(), 2);

    // The last series of the view goes: its marker goes too.
    const QPointF onMarker = pixelOf(QPointF(5.5, 2.5));
    PlotaraTest::mousePress(graph.view, onMarker);
    // Deleted while pressed and without being removed from the view first. The release and the
    // hover that follow must not reach the destroyed series.
    delete scatter;
    PlotaraTest::mouseRelease(graph.view, onMarker);
    PlotaraTest::hover(graph.view, onMarker.toPoint());
    image = graph.window->grab();
    PLOTARA_COMPARE_PIXEL(image, onMarker, graph.view->theme()->plotAreaBackgroundColor(), 2);
}

// Supplies main() with the application object and runs the test class. The moc output is included
// after it because both Q_OBJECT classes are defined in this source file and not in a header.
QTEST_MAIN(tst_PointRenderer)

#include "tst_pointrenderer.moc"
