#include <plotaratest.h>
#include <shownview.h>

#include <qgraphstheme.h>
#include <qgraphstooltip.h>
#include <qgraphsview.h>
#include <qlegend.h>
#include <qlineseries.h>
#include <qscatterseries.h>

#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <cmath>

namespace {

// A 400x300 view with both axes 0..10: plot area (80, 20, 300, 220), so a
// data unit is 30 pixels across and 22 pixels up.
constexpr QSize ViewSize(400, 300);
QPointF pixelOf(QPointF value)
{
    return QPointF(80 + 30 * value.x(), 240 - 22 * value.y());
}

QByteArray viewWith(const QByteArray &toolTip, const QByteArray &series,
                    const QByteArray &axisX = "ValueAxis { max: 10 }",
                    const QByteArray &axisY = "ValueAxis { max: 10 }")
{
    return "import QtQuick\nimport Plotara\n"
           "GraphsView {\n"
           "    theme: GraphsTheme { theme: GraphsTheme.Theme.PlotaraGreen;"
           " labelTextColor: '#000000'; labelBackgroundColor: '#ffffc0' }\n"
           "    axisX: " + axisX + "\n    axisY: " + axisY + "\n"
           "    toolTip.enabled: true\n    " + toolTip + "\n" + series + "\n}\n";
}

const QByteArray TwoSeries =
        "LineSeries { objectName: 'line'; name: 'Line'\n"
        "    XYPoint { x: 1; y: 1 } XYPoint { x: 4.25; y: 3.5 } XYPoint { x: 9; y: 2 } }\n"
        "ScatterSeries { objectName: 'dots'; name: 'Dots'\n"
        "    XYPoint { x: 5.5; y: 7.5 } XYPoint { x: 8; y: 8 } }\n";

} // namespace

// The hover tooltip of a GraphsView: the nearest point's series and values,
// a crosshair, and a delegate in place of the default look.
class tst_ToolTip : public QObject
{
    Q_OBJECT

private slots:
    void hoverShowsTheNearestPoint();
    void noToolTipOverALegend();
    void valuesAreWrittenAsTheAxesWriteThem_data();
    void valuesAreWrittenAsTheAxesWriteThem();
    void crosshairCrossesThePlotAtThePoint();
    void delegateReplacesTheDefaultLook();
    void nearestPointOfALongSeriesIsTheNearest();

private:
    bool show(const QByteArray &qml)
    {
        m_view = PlotaraTest::showView(m_window, qml, ViewSize);
        return m_view && m_window->waitForFrames(2);
    }

    std::unique_ptr<PlotaraTest::QmlWindow> m_window;
    QGraphsView *m_view = nullptr;
};

void tst_ToolTip::hoverShowsTheNearestPoint()
{
    QVERIFY(show(viewWith(QByteArray(), TwoSeries)));
    QGraphsToolTip *tip = m_view->toolTip();
    QSignalSpy active(tip, &QGraphsToolTip::activeChanged);
    QVERIFY(!tip->isActive());

    PlotaraTest::hover(m_view, pixelOf(QPointF(4.5, 4)));
    QVERIFY(tip->isActive());
    QCOMPARE(tip->series(), m_view->findChild<QLineSeries *>(QStringLiteral("line")));
    QCOMPARE(tip->value(), QPointF(4.25, 3.5));
    QCOMPARE(tip->position(), pixelOf(QPointF(4.25, 3.5)));
    // Two digits more than the labels of a range of 10 have.
    QCOMPARE(tip->text(), QStringLiteral("Line\n4.25, 3.50"));
    // The label is drawn above and right of the point, in the theme's
    // label background.
    const QImage image = m_window->grab();
    const QPointF point = pixelOf(QPointF(4.25, 3.5));
    PLOTARA_COMPARE_PIXEL(image, point + QPointF(18, -14), QColor("#ffffc0"), 2);

    PlotaraTest::hover(m_view, pixelOf(QPointF(6, 7)));
    QCOMPARE(tip->text(), QStringLiteral("Dots\n5.50, 7.50"));
    // Hidden series are not offered.
    m_view->findChild<QScatterSeries *>(QStringLiteral("dots"))->setVisible(false);
    m_window->grab();
    QCOMPARE(tip->series(), m_view->findChild<QLineSeries *>(QStringLiteral("line")));

    // Outside the plot area it goes; off, it stays away.
    PlotaraTest::hover(m_view, QPointF(40, 150));
    QVERIFY(!tip->isActive());
    PLOTARA_COMPARE_PIXEL(m_window->grab(), point + QPointF(18, -14),
                          m_view->theme()->plotAreaBackgroundColor(), 2);
    tip->setEnabled(false);
    PlotaraTest::hover(m_view, pixelOf(QPointF(4.5, 4)));
    QVERIFY(!tip->isActive());
    QCOMPARE(active.count(), 2);
}

void tst_ToolTip::noToolTipOverALegend()
{
    QVERIFY(show(viewWith(QByteArray(), TwoSeries + "Legend { objectName: 'legend' }")));
    auto *legend = m_view->findChild<QLegend *>(QStringLiteral("legend"));
    QVERIFY(legend);
    QGraphsToolTip *tip = m_view->toolTip();
    const QPointF entry = legend->mapToItem(m_view, legend->entryRect(0).center());
    QVERIFY(m_view->plotAreaRect().contains(entry));
    PlotaraTest::hover(m_view, entry);
    QVERIFY(!tip->isActive());
    // Beside it the nearest point shows again.
    PlotaraTest::hover(m_view, pixelOf(QPointF(4.5, 4)));
    QVERIFY(tip->isActive());
    PlotaraTest::hover(m_view, entry);
    QVERIFY(!tip->isActive());
}

void tst_ToolTip::valuesAreWrittenAsTheAxesWriteThem_data()
{
    QTest::addColumn<QByteArray>("axisX");
    QTest::addColumn<QByteArray>("axisY");
    QTest::addColumn<QByteArray>("point");
    QTest::addColumn<QString>("text");
    QTest::newRow("exponents") << QByteArray("ValueAxis { max: 10; labelFormat: 'e'; labelDecimals: 1 }")
                               << QByteArray("ValueAxis { max: 1000 }")
                               << QByteArray("x: 2.5; y: 250") << "2.5e+00, 250";
    QTest::newRow("logarithmic") << QByteArray("ValueAxis { max: 10 }")
                                 << QByteArray("LogValueAxis { max: 1000 }")
                                 << QByteArray("x: 5; y: 20") << "5.00, 20";
    QTest::newRow("dates") << QByteArray("DateTimeAxis { min: new Date(2020, 0, 1);"
                                         " max: new Date(2020, 11, 31); labelFormat: 'yyyy-MM-dd' }")
                           << QByteArray("ValueAxis { max: 10 }")
                           << QByteArray("x: new Date(2020, 4, 17).getTime(); y: 5")
                           << "2020-05-17, 5.00";
}

void tst_ToolTip::valuesAreWrittenAsTheAxesWriteThem()
{
    QFETCH(QByteArray, axisX);
    QFETCH(QByteArray, axisY);
    QFETCH(QByteArray, point);
    QFETCH(QString, text);
    QVERIFY(show(viewWith(QByteArray(), "ScatterSeries { XYPoint { " + point + " } }", axisX, axisY)));
    // Anywhere in the plot: the only point is the nearest.
    PlotaraTest::hover(m_view, QPointF(150, 100));
    PlotaraTest::hover(m_view, QPointF(151, 101));
    QVERIFY(m_view->toolTip()->isActive());
    QCOMPARE(m_view->toolTip()->text(), text);
}

void tst_ToolTip::crosshairCrossesThePlotAtThePoint()
{
    QVERIFY(show(viewWith("toolTip.crosshairVisible: true", TwoSeries)));
    const QPointF point = pixelOf(QPointF(5.5, 7.5));
    PlotaraTest::hover(m_view, point + QPointF(3, 3));
    const QImage image = m_window->grab();
    // A vertical line from the top to the bottom of the plot, a horizontal
    // one across it, through the point.
    for (qreal y : { 25.0, 120.0, 235.0 })
        PLOTARA_COMPARE_PIXEL(image, QPointF(point.x() + 0.5, y), Qt::black, 2);
    for (qreal x : { 85.0, 300.0, 375.0 })
        PLOTARA_COMPARE_PIXEL(image, QPointF(x, point.y() + 0.5), Qt::black, 2);
    PLOTARA_COMPARE_PIXEL(image, QPointF(point.x() + 5.5, 235), m_view->theme()->plotAreaBackgroundColor(), 2);

    m_view->toolTip()->setCrosshairVisible(false);
    PLOTARA_COMPARE_PIXEL(m_window->grab(), QPointF(point.x() + 0.5, 235),
                          m_view->theme()->plotAreaBackgroundColor(), 2);
}

void tst_ToolTip::delegateReplacesTheDefaultLook()
{
    QVERIFY(show(viewWith("toolTip.delegate: Component { Rectangle { objectName: 'tip';"
                          " property string text; property string seriesName;"
                          " property real pointValueX; property string pointLabelY;"
                          " property color seriesColor;"
                          " width: 24; height: 16; color: seriesColor } }",
                          "ScatterSeries { name: 'Dots'; color: '#c02090'\n"
                          " XYPoint { x: 5.5; y: 4.5 } }")));
    const QPointF point = pixelOf(QPointF(5.5, 4.5));
    PlotaraTest::hover(m_view, point + QPointF(-20, 10));
    auto *tip = m_view->findChild<QQuickItem *>(QStringLiteral("tip"));
    QVERIFY(tip);
    QCOMPARE(tip->property("text").toString(), QStringLiteral("Dots\n5.50, 4.50"));
    QCOMPARE(tip->property("seriesName").toString(), QStringLiteral("Dots"));
    QCOMPARE(tip->property("pointValueX").toReal(), 5.5);
    QCOMPARE(tip->property("pointLabelY").toString(), QStringLiteral("4.50"));
    QCOMPARE(tip->position(), point + QPointF(12, -12 - 16));
    PLOTARA_COMPARE_PIXEL(m_window->grab(), point + QPointF(20, -20), QColor("#c02090"), 2);
}

void tst_ToolTip::nearestPointOfALongSeriesIsTheNearest()
{
    QVERIFY(show(viewWith(QByteArray(), "LineSeries { objectName: 'long' }")));
    auto *series = m_view->findChild<QLineSeries *>(QStringLiteral("long"));
    // Sorted by x and dense: a wave with a steep part, where the nearest
    // point in pixels is not the one nearest in x.
    QList<QPointF> points;
    for (int i = 0; i < 20000; ++i) {
        const qreal x = i * 0.0005;
        points.append(QPointF(x, 5 + 4 * std::sin(x * 3) * std::sin(x * 40)));
    }
    series->replace(points);
    m_window->grab();
    for (const QPointF &pointer : { QPointF(100, 60), QPointF(230, 130), QPointF(371, 231),
                                    QPointF(81, 21) }) {
        PlotaraTest::hover(m_view, pointer);
        qreal best = std::numeric_limits<qreal>::infinity();
        QPointF nearest;
        for (const QPointF &p : points) {
            const qreal d = QLineF(pixelOf(p), pointer).length();
            if (d < best) {
                best = d;
                nearest = p;
            }
        }
        QCOMPARE(m_view->toolTip()->value(), nearest);
    }
}

QTEST_MAIN(tst_ToolTip)
#include "tst_tooltip.moc"
