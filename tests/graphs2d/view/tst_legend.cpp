/*
 * Checks the legend from the outside: QML text is loaded into a window, and the entries are then
 * read back as counts, label texts and pixels of a grabbed image. document() writes the usual
 * scene and show() loads it; show() has to come first in a test, since it sets the window, view
 * and legend that the rest uses. After a change the tests call grab(), at times dropping the
 * image, before they read labels or positions, so that the legend has caught up. swatchColor() and
 * shownLabels() turn what is drawn into comparable values.
 */
#include <plotaratest.h>
#include <shownview.h>

#include <qabstractseries.h>
#include <qbarseries.h>
#include <qgraphstheme.h>
#include <qgraphsview.h>
#include <qlegend.h>
#include <qlineseries.h>
#include <qpieseries.h>
#include <qpieslice.h>
#include <qscatterseries.h>
#include <qxyseries.h>

#include <QtQuick/private/qquicktext_p.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

namespace {

// The view of document() is 400 wide, which leaves a strip of 100 at the right for a legend beside
// it.
constexpr QSize WindowSize(500, 300);

// Written into the QML by name and compared with pixels later. They are far apart, so that a
// swatch tells its series. The bars and pies test repeats them as literals, which must stay the
// same as these.
const QColor Red("#d02020");
const QColor Blue("#2040d0");
const QColor Green("#20a040");

// A view with three series and a legend in its top right corner (none for
// legend "none"), then more.
QByteArray document(const QByteArray &legend = QByteArray(), const QByteArray &more = QByteArray())
{
    // The legend argument is pasted between the braces of the Legend, so it must be QML
    // properties; more lands in the outer Item, next to the view. The theme's text and label
    // background are set to black and white so that the pixel checks have known colours.
    return "import QtQuick\nimport Plotara\nItem {\n"
           "GraphsView { id: view; objectName: 'view'; width: 400; height: 300\n"
           "    theme: GraphsTheme { theme: GraphsTheme.Theme.PlotaraGreen;"
           " labelTextColor: '#000000'; labelBackgroundColor: '#ffffff' }\n"
           "    axisX: ValueAxis { max: 10 }\n    axisY: ValueAxis { max: 10 }\n"
           "    LineSeries { objectName: 'alpha'; name: 'Alpha'; color: '" + Red.name().toLatin1()
           + "'; width: 3\n        XYPoint { x: 0; y: 2.5 } XYPoint { x: 10; y: 2.5 } }\n"
           "    ScatterSeries { objectName: 'beta'; name: 'Beta'; color: '" + Blue.name().toLatin1()
           + "'\n        XYPoint { x: 3; y: 5 } }\n"
           "    AreaSeries { objectName: 'gamma'; name: 'Gamma'; color: '" + Green.name().toLatin1()
           + "'\n        upperSeries: LineSeries { XYPoint { x: 6; y: 1 } XYPoint { x: 9; y: 1 } } }\n"
           + (legend == "none" ? QByteArray()
                               : "    Legend { objectName: 'legend'; " + legend + " }\n")
           + 
           "}\n" + more + "}\n";
}

// The colour at the middle of an entry's swatch (its first markerSize
// pixels).
QColor swatchColor(const QImage &image, QLegend *legend, int entry)
{
    // The entry's rectangle is in the legend's coordinates, the image in those of the scene, hence
    // the mapping. The swatch is centred vertically in its entry.
    const QRectF rect = legend->entryRect(entry);
    const QPointF centre(rect.left() + legend->markerSize() / 2, rect.center().y());
    return PlotaraTest::pixelColor(image, legend->mapToScene(centre));
}

// The label items the legend shows, in their order.
QStringList shownLabels(QLegend *legend)
{
    // Hidden text items are skipped, so a label kept but not shown does not count as an entry.
    // Just direct children are searched, in child order, which the tests expect to be entry order.
    QStringList labels;
    for (QQuickItem *child : legend->childItems()) {
        if (auto *text = qobject_cast<QQuickText *>(child); text && text->isVisible())
            labels.append(text->text());
    }
    return labels;
}

} // namespace

// The Legend item: the entries of a view's series, drawn in their colours,
// following the series, placed at the plot area, toggling series on click.
class tst_Legend : public QObject
{
    Q_OBJECT

private slots:
    void entriesShowTheSeriesColoursAndNames();
    void entriesFollowTheSeries();
    void clickHidesAndShowsTheSeriesWhenInteractive();
    void barsAndPiesListTheirSetsAndSlices();
    void placementAtThePlotArea_data();
    void placementAtThePlotArea();
    void legendBesideTheViewSizesItself();
    void legendOfADeletedViewIsEmpty();

private:
    // Returns false if the view or the legend is not found or no frames come, so tests wrap it in
    // QVERIFY and stop there.
    bool show(const QByteArray &qml);
    // Needs a window, so it may be called just after show() has succeeded.
    QImage grab() { return m_window->grab(); }

    // Owns the loaded scene. The two pointers below point into it and are valid no longer than it
    // is.
    std::unique_ptr<PlotaraTest::QmlWindow> m_window;
    QGraphsView *m_view = nullptr;
    QLegend *m_legend = nullptr;
};

bool tst_Legend::show(const QByteArray &qml)
{
    // The window is passed along for showView() to set, so the legend can be looked up just after
    // this call.
    m_view = PlotaraTest::showView(m_window, qml, WindowSize);
    m_legend = m_window ? m_window->find<QLegend>(QStringLiteral("legend")) : nullptr;
    // The two frames give the legend time to make its entries and take its place before a test
    // reads them.
    return m_view && m_legend && m_window->waitForFrames(2);
}

void tst_Legend::entriesShowTheSeriesColoursAndNames()
{
    QVERIFY(show(document()));
    // The QML names no view for the legend: one declared inside a GraphsView takes that view and
    // becomes its child item.
    QCOMPARE(m_legend->view(), m_view);
    QCOMPARE(m_legend->parentItem(), m_view);
    QCOMPARE(m_legend->count(), 3);
    QCOMPARE(shownLabels(m_legend), (QStringList{ "Alpha", "Beta", "Gamma" }));
    QCOMPARE(m_legend->seriesAt(1), m_window->find<QAbstractSeries>(QStringLiteral("beta")));
    const QImage image = grab();
    // Two pixels in from the legend's corner, one by the mapped point and one by the offset, where
    // its background shows and no entry is drawn.
    PLOTARA_COMPARE_PIXEL(image, m_legend->mapToScene(QPointF(1, 1)) + QPointF(1, 1),
                          QColor("#ffffff"), 2);
    QVERIFY(PlotaraTest::colorsMatch(swatchColor(image, m_legend, 0), Red, 2));
    QVERIFY(PlotaraTest::colorsMatch(swatchColor(image, m_legend, 1), Blue, 2));
    QVERIFY(PlotaraTest::colorsMatch(swatchColor(image, m_legend, 2), Green, 2));
    // Each label is drawn in the theme's text colour beside its swatch.
    for (int entry = 0; entry < 3; ++entry) {
        QRectF label = m_legend->entryRect(entry);
        // Cuts one and a half marker sizes off the left, so the swatch is out of the area and dark
        // pixels in it can come just from the text. setLeft() keeps the right edge.
        label.setLeft(label.left() + m_legend->markerSize() * 1.5);
        const QRectF scene(m_legend->mapToScene(label.topLeft()), label.size());
        // Looks for a share of dark pixels instead of testing one point, as the place of the
        // glyphs depends on the font.
        QVERIFY2(PlotaraTest::coverage(image, scene, Qt::black, 90) > 5,
                 qPrintable(QString::number(entry)));
    }
}

void tst_Legend::entriesFollowTheSeries()
{
    QVERIFY(show(document()));
    auto *alpha = m_window->find<QLineSeries>(QStringLiteral("alpha"));
    auto *beta = m_window->find<QScatterSeries>(QStringLiteral("beta"));
    // Starts at three entries. The rename and the changes of colour and shape below do not alter
    // the number and must not add a signal.
    QSignalSpy counts(m_legend, &QLegend::countChanged);

    alpha->setName(QStringLiteral("Renamed"));
    alpha->setColor(Green);
    beta->setMarkerShape(QXYSeries::MarkerShape::Circle);
    QImage image = grab();
    QCOMPARE(shownLabels(m_legend), (QStringList{ "Renamed", "Beta", "Gamma" }));
    QVERIFY(PlotaraTest::colorsMatch(swatchColor(image, m_legend, 0), Green, 2));
    // A circle leaves the swatch's corner to the background.
    const QRectF swatch = m_legend->entryRect(1);
    // The centre of the top left pixel of the swatch's square: half a marker size up from the
    // middle, then half a pixel in. A square marker would fill it, a circle does not reach it.
    const QPointF corner(swatch.left() + 0.5, swatch.center().y() - m_legend->markerSize() / 2 + 0.5);
    QVERIFY(!PlotaraTest::colorsMatch(PlotaraTest::pixelColor(image, m_legend->mapToScene(corner)),
                                      Blue, 40));

    auto *added = new QLineSeries(m_view);
    added->setName(QStringLiteral("Added"));
    added->append(QList<QPointF>{ { 1, 8 }, { 9, 8 } });
    // New series go to the end of the list, and so does their entry.
    m_view->addSeries(added);
    grab();
    QCOMPARE(shownLabels(m_legend), (QStringList{ "Renamed", "Beta", "Gamma", "Added" }));
    m_view->removeSeries(beta);
    // Deleted without being removed first: its entry must go just as that of the series removed
    // above.
    delete added;
    grab();
    QCOMPARE(shownLabels(m_legend), (QStringList{ "Renamed", "Gamma" }));
    QCOMPARE(m_legend->count(), 2);
    // The count went from 3 to 4 and then to 2. Both departures fall between two grabs and are
    // announced as one change.
    QCOMPARE(counts.count(), 2);
}

void tst_Legend::clickHidesAndShowsTheSeriesWhenInteractive()
{
    QVERIFY(show(document()));
    auto *alpha = m_window->find<QLineSeries>(QStringLiteral("alpha"));
    QSignalSpy clicks(m_legend, &QLegend::clicked);
    // Taken once and used for all three clicks on the entry, which works because a hidden series
    // keeps its entry.
    const QPointF entry = m_legend->mapToScene(m_legend->entryRect(0).center());
    // The line at y = 2.5, between grid lines.
    const QPointF onLine(80 + 165, 240 - 55);
    // The plot area is (80, 20, 300, 220) and both axes run to 10. A y of 2.5 lies 2.5 / 10 * 220
    // = 55 above the bottom at 240, and 165 from the left is x = 5.5.
    PLOTARA_COMPARE_PIXEL(grab(), onLine, Red, 2);

    PlotaraTest::mouseClick(m_window->rootObject(), entry);
    // Without the interactive setting a click is still reported, with the series and the entry's
    // index, but the series stays visible.
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(0).value<QAbstractSeries *>(), alpha);
    QCOMPARE(clicks.at(0).at(1).toInt(), 0);
    QVERIFY(alpha->isVisible());

    m_legend->setInteractive(true);
    PlotaraTest::mouseClick(m_window->rootObject(), entry);
    QVERIFY(!alpha->isVisible());
    QImage image = grab();
    // With the line hidden, the same point shows the plot area's background.
    PLOTARA_COMPARE_PIXEL(image, onLine, m_view->theme()->plotAreaBackgroundColor(), 2);
    // Its entry stays, faded.
    QCOMPARE(shownLabels(m_legend).first(), QStringLiteral("Alpha"));
    // Faded means clearly away from the full red; the exact shade is left open.
    QVERIFY(!PlotaraTest::colorsMatch(swatchColor(image, m_legend, 0), Red, 20));
    // and follows a rename while hidden.
    alpha->setName(QStringLiteral("Hidden"));
    // A hidden series must still have its label updated, so that the legend names it correctly.
    grab();
    QCOMPARE(shownLabels(m_legend).first(), QStringLiteral("Hidden"));

    PlotaraTest::mouseClick(m_window->rootObject(), entry);
    QVERIFY(alpha->isVisible());
    image = grab();
    PLOTARA_COMPARE_PIXEL(image, onLine, Red, 2);
    QVERIFY(PlotaraTest::colorsMatch(swatchColor(image, m_legend, 0), Red, 2));

    // A press beside the entries is not the legend's.
    const QRectF all = m_legend->entryRect(2);
    PlotaraTest::mouseClick(m_window->rootObject(),
                            m_legend->mapToScene(QPointF(all.right() + 2, all.bottom() + 2)));
    // One click before the legend was interactive and two after. The last one, 2 pixels outside
    // the last entry's corner, adds none.
    QCOMPARE(clicks.count(), 3);
}

void tst_Legend::barsAndPiesListTheirSetsAndSlices()
{
    // Two views side by side fill the window. The first holds its legend as a child; the second is
    // given to a legend outside it through the view property, so both ways of connecting are used.
    const QByteArray qml =
            "import QtQuick\nimport Plotara\nItem {\n"
            "GraphsView { objectName: 'view'; width: 250; height: 300\n"
            "    axisX: BarCategoryAxis { categories: ['a', 'b'] }\n"
            "    axisY: ValueAxis { max: 10 }\n"
            "    BarSeries { BarSet { label: 'North'; color: '#d02020'; values: [3, 4] }\n"
            "                BarSet { label: 'South'; color: '#2040d0'; values: [5, 6] } }\n"
            "    Legend { objectName: 'legend'; orientation: Qt.Horizontal }\n"
            "}\n"
            "GraphsView { id: pies; x: 250; width: 250; height: 300\n"
            "    PieSeries { objectName: 'pie'\n"
            "                PieSlice { label: 'One'; value: 1; color: '#20a040' }\n"
            "                PieSlice { objectName: 'two'; label: 'Two'; value: 2 } }\n"
            "}\n"
            "Legend { objectName: 'pieLegend'; view: pies; x: 260; y: 260 }\n"
            "}\n";
    QVERIFY(show(qml));
    // One bar series gives two entries, one for each set; the pie likewise gives one for each
    // slice.
    QCOMPARE(shownLabels(m_legend), (QStringList{ "North", "South" }));
    auto *pieLegend = m_window->find<QLegend>(QStringLiteral("pieLegend"));
    QCOMPARE(shownLabels(pieLegend), (QStringList{ "One", "Two" }));
    const QImage image = grab();
    QVERIFY(PlotaraTest::colorsMatch(swatchColor(image, m_legend, 0), Red, 2));
    QVERIFY(PlotaraTest::colorsMatch(swatchColor(image, m_legend, 1), Blue, 2));
    // Just the first slice is given a colour in the QML, so just its swatch can be compared with a
    // known one.
    QVERIFY(PlotaraTest::colorsMatch(swatchColor(image, pieLegend, 0), Green, 2));
    // A row: the second entry right of the first.
    QVERIFY(m_legend->entryRect(1).left() > m_legend->entryRect(0).right());
    // Equal tops make it a row, together with the check above that the second entry starts to the
    // right of the first.
    QCOMPARE(m_legend->entryRect(1).top(), m_legend->entryRect(0).top());

    // A hidden pie keeps its entries, and they follow a rename.
    m_window->find<QPieSeries>(QStringLiteral("pie"))->setVisible(false);
    // Lets the legend take in the hidden pie before the rename, so that the new label really
    // arrives while the pie is hidden.
    grab();
    m_window->find<QPieSlice>(QStringLiteral("two"))->setLabel(QStringLiteral("Renamed"));
    grab();
    QCOMPARE(shownLabels(pieLegend), (QStringList{ "One", "Renamed" }));
}

void tst_Legend::placementAtThePlotArea_data()
{
    // Properties are pasted into the Legend; expected is an x and a y term with a comma between,
    // which placementAtThePlotArea() works out once the legend's size is known.
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<QString>("expected");
    // The plot area is (80, 20, 300, 220); legends keep 8 pixels from it.
    QTest::newRow("inside, top right") << QByteArray() << "right-8,top+8";
    QTest::newRow("inside, bottom left")
            << QByteArray("alignment: Qt.AlignBottom | Qt.AlignLeft") << "left+8,bottom-8";
    QTest::newRow("inside, centred")
            << QByteArray("alignment: Qt.AlignCenter") << "centre,middle";
    QTest::newRow("beside, right")
            << QByteArray("placement: Legend.Placement.Outside; alignment: Qt.AlignRight | Qt.AlignTop")
            << "right+8,top+8";
    // Below the plot area the legend has to clear the 40 pixels of the horizontal axis as well as
    // the gap of 8, which gives 48.
    QTest::newRow("beside, below the axis")
            << QByteArray("placement: Legend.Placement.Outside; alignment: Qt.AlignBottom")
            << "right-8,bottom+48";
    // With placement None the numbers are the legend's own x and y, untouched by the plot area.
    QTest::newRow("placed by the user")
            << QByteArray("placement: Legend.Placement.None; x: 5; y: 7") << "5,7";
}

void tst_Legend::placementAtThePlotArea()
{
    QFETCH(QByteArray, properties);
    QFETCH(QString, expected);
    QVERIFY(show(document(properties)));
    const QRectF plot = m_view->plotAreaRect();
    QCOMPARE(plot, QRectF(80, 20, 300, 220));
    const QRectF box(m_legend->position(), m_legend->size());
    // Rules out an empty legend, for which several of the placements would fall together.
    QVERIFY(box.width() > 20 && box.height() > 20);
    const QStringList parts = expected.split(u',');
    // Gives the left or top coordinate the legend should have, so terms that align its right or
    // bottom edge or its centre take off its size. With a width of 80, right-8 is 380 - 8 - 80 =
    // 292.
    const auto place = [&](const QString &what, bool x) -> qreal {
        if (what == QLatin1String("right-8"))
            return plot.right() - 8 - box.width();
        if (what == QLatin1String("right+8"))
            return plot.right() + 8;
        if (what == QLatin1String("left+8"))
            return plot.left() + 8;
        if (what == QLatin1String("top+8"))
            return plot.top() + 8;
        if (what == QLatin1String("bottom-8"))
            return plot.bottom() - 8 - box.height();
        if (what == QLatin1String("bottom+48"))
            return plot.bottom() + 48;
        if (what == QLatin1String("centre"))
            return plot.center().x() - box.width() / 2;
        if (what == QLatin1String("middle"))
            return plot.center().y() - box.height() / 2;
        Q_UNUSED(x);
        return what.toDouble();
    };
    QCOMPARE(box.x(), place(parts.at(0), true));
    QCOMPARE(box.y(), place(parts.at(1), false));
    // It follows the plot area, which the view announces.
    QCOMPARE(m_view->property("plotArea").toRectF(), plot);
    // A legend placed by the user does not follow the plot area, so the move is not tried for it.
    if (m_legend->placement() != QLegend::Placement::None) {
        QSignalSpy plotAreas(m_view, &QGraphsView::plotAreaChanged);
        m_view->setMarginTop(50);
        grab();
        QCOMPARE(plotAreas.count(), 1);
        // The top edge goes from 20 to 50 and the bottom stays at 240, so the height falls from
        // 220 to 190.
        QCOMPARE(m_view->property("plotArea").toRectF(), QRectF(80, 50, 300, 190));
        // A legend held at the top moves by the full 30. The middle goes from 130 to 145, so a
        // centred one moves by 15, and one held at the bottom edge does not move.
        QCOMPARE(m_legend->y() - box.y(), parts.at(1).startsWith(QLatin1String("top")) ? 30.0
                                          : parts.at(1) == QLatin1String("middle")    ? 15.0
                                                                                      : 0.0);
    }
}

void tst_Legend::legendBesideTheViewSizesItself()
{
    QVERIFY(show(document("none",
                          "Legend { objectName: 'legend'; view: view; x: 410; y: 30;"
                          " placement: Legend.Placement.Inside }\n")));
    // Not a child of its view: placed as declared, sized to its entries.
    QCOMPARE(m_legend->position(), QPointF(410, 30));
    // Placement is set to Inside, but it has no plot area to sit in outside the view, so the
    // legend keeps its implicit size.
    QCOMPARE(m_legend->size(), QSizeF(m_legend->implicitWidth(), m_legend->implicitHeight()));
    const QRectF last = m_legend->entryRect(2);
    // The last entry's bottom plus the padding is the full height, so entries and padding account
    // for all of it.
    QCOMPARE(m_legend->height(), last.bottom() + m_legend->padding());
    m_legend->setPadding(10);
    // The new padding moves the entries too, so their rectangle is read again after the grab
    // instead of using the one from before.
    grab();
    QCOMPARE(m_legend->height(), m_legend->entryRect(2).bottom() + 10);
}

void tst_Legend::legendOfADeletedViewIsEmpty()
{
    QVERIFY(show(document("none",
                          "Legend { objectName: 'legend'; view: view; x: 410; y: 30 }\n")));
    QSignalSpy views(m_legend, &QLegend::viewChanged);
    QCOMPARE(m_legend->count(), 3);
    // The pointer must not be used after this until show() sets it again.
    delete m_view;
    // The view is cleared and announced at once, while the entries are checked after a grab.
    QCOMPARE(m_legend->view(), nullptr);
    QCOMPARE(views.count(), 1);
    grab();
    QCOMPARE(m_legend->count(), 0);
    // With no entries left, index 0 is out of range: it gives an empty rectangle here and a null
    // series below.
    QCOMPARE(m_legend->entryRect(0), QRectF());
    QCOMPARE(m_legend->seriesAt(0), nullptr);
    QVERIFY(shownLabels(m_legend).isEmpty());
}

// Makes main() for this one test class; the moc output below belongs to its Q_OBJECT.
QTEST_MAIN(tst_Legend)
#include "tst_legend.moc"
