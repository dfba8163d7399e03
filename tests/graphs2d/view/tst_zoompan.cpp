#include <plotaratest.h>
#include <shownview.h>

#include <qdatetimeaxis.h>
#include <qgraphsview.h>
#include <qgraphsview_p.h>
#include <qlogvalueaxis.h>
#include <qscatterseries.h>
#include <qvalueaxis.h>
#include <viewnavigator_p.h>

#include <QtCore/qdatetime.h>
#include <QtGui/qevent.h>
#include <QtGui/qpointingdevice.h>
#include <QtTest/qtest.h>

#include <cfloat>
#include <cmath>

using Axes = QGraphsView::Axes;

namespace {

// A 400x300 view with both axes 0..10: plot area (80, 20, 300, 220), so a
// data unit is 30 pixels across and 22 pixels up.
constexpr QSize ViewSize(400, 300);
QPointF pixelOf(QPointF value)
{
    return QPointF(80 + 30 * value.x(), 240 - 22 * value.y());
}

QByteArray viewWith(const QByteArray &properties, const QByteArray &axisX = "ValueAxis { max: 10 }",
                    const QByteArray &axisY = "ValueAxis { max: 10 }")
{
    return "import QtQuick\nimport Plotara\nItem {\n"
           "GraphsView { id: view; objectName: 'view'; width: 400; height: 300\n"
           "    axisX: " + axisX + "\n    axisY: " + axisY + "\n"
           "    " + properties + "\n"
           "    ScatterSeries { objectName: 'points'; selectable: true; XYPoint { x: 5; y: 5 } }\n"
           "}\n"
           // Follows the view's X axis through bindings.
           "ValueAxis { objectName: 'follower'\n"
           "    min: typeof view.axisX.min === 'number' ? view.axisX.min : 0\n"
           "    max: typeof view.axisX.max === 'number' ? view.axisX.max : 0 }\n"
           "}\n";
}

struct Range
{
    qreal min;
    qreal max;
};

Range rangeOf(const QAbstractAxis *axis)
{
    if (auto *value = qobject_cast<const QValueAxis *>(axis))
        return { value->min(), value->max() };
    if (auto *log = qobject_cast<const QLogValueAxis *>(axis))
        return { log->min(), log->max() };
    auto *dates = qobject_cast<const QDateTimeAxis *>(axis);
    return { qreal(dates->min().toMSecsSinceEpoch()), qreal(dates->max().toMSecsSinceEpoch()) };
}

bool near(qreal a, qreal b)
{
    return std::abs(a - b) <= 1e-9 * qMax(1.0, qMax(std::abs(a), std::abs(b)));
}

#define COMPARE_RANGE(axis, expectedMin, expectedMax)                                               \
    do {                                                                                          \
        const Range range_ = rangeOf(axis);                                                       \
        QVERIFY2(near(range_.min, (expectedMin)) && near(range_.max, (expectedMax)),              \
                 qPrintable(QStringLiteral("range %1 to %2, expected %3 to %4")                   \
                                    .arg(range_.min, 0, 'g', 12).arg(range_.max, 0, 'g', 12)      \
                                    .arg(qreal(expectedMin), 0, 'g', 12)                          \
                                    .arg(qreal(expectedMax), 0, 'g', 12)));                       \
    } while (false)

// A mouse event of the window at a point of the view, with modifiers.
void sendMouse(QQuickItem *view, QEvent::Type type, QPointF position, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF scene = view->mapToScene(position);
    QMouseEvent event(type, scene, scene, view->window()->mapToGlobal(scene), Qt::LeftButton,
                      buttons, modifiers);
    QGuiApplication::sendEvent(view->window(), &event);
}

// Presses at from, moves there in steps and releases at to.
void drag(QQuickItem *view, QPointF from, QPointF to,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    sendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, modifiers);
    for (int step = 1; step <= 4; ++step)
        sendMouse(view, QEvent::MouseMove, from + (to - from) * step / 4, Qt::LeftButton,
                  modifiers);
    sendMouse(view, QEvent::MouseButtonRelease, to, Qt::NoButton, modifiers);
}

} // namespace

// Zoom and pan of a GraphsView: wheel, drags, rubber bands, pinches and
// double-clicks, through the axes' ranges.
class tst_ZoomPan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void offByDefault();
    void wheelStepZoomsAroundThePointerByTheFactor_data();
    void wheelStepZoomsAroundThePointerByTheFactor();
    void dragPansByTheDraggedDistance_data();
    void dragPansByTheDraggedDistance();
    void rubberBandZoomsToTheBand();
    void doubleClickGoesBackStepByStep();
    void pinchZoomsAroundItsCentreAndPans();
    void touchStillSelectsPoints();
    void rangesStayFiniteAndNonEmpty_data();
    void rangesStayFiniteAndNonEmpty();

private:
    bool show(const QByteArray &document);

    std::unique_ptr<PlotaraTest::QmlWindow> m_window;
    QGraphsView *m_view = nullptr;
    QPointingDevice *m_touch = nullptr;
};

void tst_ZoomPan::initTestCase()
{
    m_touch = QTest::createTouchDevice();
}

bool tst_ZoomPan::show(const QByteArray &document)
{
    m_view = PlotaraTest::showView(m_window, document, ViewSize);
    return m_view && m_window->waitForFrames(2);
}

void tst_ZoomPan::offByDefault()
{
    QVERIFY(show(viewWith(QByteArray())));
    QCOMPARE(m_view->zoomAxes(), Axes::None);
    QCOMPARE(m_view->panAxes(), Axes::None);
    QCOMPARE(m_view->zoomFactor(), 1.25);
    // The wheel passes on to what lies below.
    QWheelEvent wheel(QPointF(200, 150), QPointF(200, 150), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(m_view, &wheel);
    QVERIFY(!wheel.isAccepted());
    drag(m_view, QPointF(200, 150), QPointF(260, 190));
    COMPARE_RANGE(m_view->axisX(), 0, 10);
    COMPARE_RANGE(m_view->axisY(), 0, 10);

    QTest::ignoreMessage(QtWarningMsg, "Attempting to set invalid zoom factor: 1");
    m_view->setZoomFactor(1);
    QTest::ignoreMessage(QtWarningMsg, "Attempting to set invalid zoom factor: nan");
    m_view->setZoomFactor(qQNaN());
    QCOMPARE(m_view->zoomFactor(), 1.25);
}

void tst_ZoomPan::wheelStepZoomsAroundThePointerByTheFactor_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<int>("delta");
    QTest::addColumn<qreal>("xFactor");
    QTest::addColumn<qreal>("yFactor");
    const QByteArray both = "zoomAxes: GraphsView.Axes.Both\n";
    QTest::newRow("one notch in") << both << 120 << 1.25 << 1.25;
    QTest::newRow("one notch out") << both << -120 << 0.8 << 0.8;
    QTest::newRow("half a notch") << both << 60 << std::sqrt(1.25) << std::sqrt(1.25);
    QTest::newRow("three notches") << both << 360 << 1.25 * 1.25 * 1.25 << 1.25 * 1.25 * 1.25;
    QTest::newRow("x only") << QByteArray("zoomAxes: GraphsView.Axes.X") << 120 << 1.25 << 1.0;
    QTest::newRow("y only") << QByteArray("zoomAxes: GraphsView.Axes.Y") << 120 << 1.0 << 1.25;
    QTest::newRow("own factor") << both + "zoomFactor: 2" << 120 << 2.0 << 2.0;
    // A turned view zooms its X axis along the left side all the same.
    QTest::newRow("turned, x only")
            << QByteArray("orientation: Qt.Horizontal; zoomAxes: GraphsView.Axes.X") << 120
            << 1.25 << 1.0;
}

void tst_ZoomPan::wheelStepZoomsAroundThePointerByTheFactor()
{
    QFETCH(QByteArray, properties);
    QFETCH(int, delta);
    QFETCH(qreal, xFactor);
    QFETCH(qreal, yFactor);
    QVERIFY(show(viewWith(properties)));
    const bool turned = m_view->orientation() == Qt::Horizontal;
    // The pointer over the value (2, 7), which stays under it.
    const QPointF at = turned ? pixelOf(QPointF(7, 2)) : pixelOf(QPointF(2, 7));
    PlotaraTest::wheel(m_view, at, QPoint(0, delta));
    COMPARE_RANGE(m_view->axisX(), 2 - 2 / xFactor, 2 + 8 / xFactor);
    COMPARE_RANGE(m_view->axisY(), 7 - 7 / yFactor, 7 + 3 / yFactor);
    // Bindings to the axis follow.
    auto *follower = m_window->find<QValueAxis>(QStringLiteral("follower"));
    COMPARE_RANGE(follower, 2 - 2 / xFactor, 2 + 8 / xFactor);
    // The scatter point at (5, 5) is drawn where the new ranges put it.
    const QPointF value((5 - (2 - 2 / xFactor)) * xFactor / 10, (5 - (7 - 7 / yFactor)) * yFactor / 10);
    const QPointF pixel = turned ? QPointF(80 + 300 * value.y(), 240 - 220 * value.x())
                                 : QPointF(80 + 300 * value.x(), 240 - 220 * value.y());
    const QImage image = m_window->grab();
    PLOTARA_COMPARE_PIXEL(image, pixel + QPointF(0.5, 0.5),
                          m_view->theme()->seriesColors().at(0), 2);
}

void tst_ZoomPan::dragPansByTheDraggedDistance_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<QByteArray>("axisX");
    QTest::addColumn<QByteArray>("axisY");
    QTest::addColumn<Range>("x");
    QTest::addColumn<Range>("y");
    const QByteArray value = "ValueAxis { max: 10 }";
    // 60 pixels right and 44 down: two units back on x, two up on y.
    QTest::newRow("both") << QByteArray("panAxes: GraphsView.Axes.Both") << value << value
                          << Range{ -2, 8 } << Range{ 2, 12 };
    QTest::newRow("x only") << QByteArray("panAxes: GraphsView.Axes.X") << value << value
                            << Range{ -2, 8 } << Range{ 0, 10 };
    // A decade for each third of the height: 44 pixels are 0.6 decades.
    QTest::newRow("logarithmic y") << QByteArray("panAxes: GraphsView.Axes.Y") << value
                                   << QByteArray("LogValueAxis { max: 1000 }") << Range{ 0, 10 }
                                   << Range{ std::pow(10, 0.6), std::pow(10, 3.6) };
    // A fifth of the width: a fifth of the ten years back.
    QTest::newRow("dates") << QByteArray("panAxes: GraphsView.Axes.X")
                           << QByteArray("DateTimeAxis { min: new Date(0); max: new Date(1e10) }")
                           << value << Range{ -2e9, 8e9 } << Range{ 0, 10 };
}

void tst_ZoomPan::dragPansByTheDraggedDistance()
{
    QFETCH(QByteArray, properties);
    QFETCH(QByteArray, axisX);
    QFETCH(QByteArray, axisY);
    QFETCH(Range, x);
    QFETCH(Range, y);
    QVERIFY(show(viewWith(properties, axisX, axisY)));
    drag(m_view, QPointF(200, 150), QPointF(260, 194));
    COMPARE_RANGE(m_view->axisX(), x.min, x.max);
    COMPARE_RANGE(m_view->axisY(), y.min, y.max);
    // A press and release without a move pans nothing.
    drag(m_view, QPointF(200, 150), QPointF(201, 150));
    COMPARE_RANGE(m_view->axisX(), x.min, x.max);
}

void tst_ZoomPan::rubberBandZoomsToTheBand()
{
    QVERIFY(show(viewWith("zoomAxes: GraphsView.Axes.Both; panAxes: GraphsView.Axes.Both")));
    ViewNavigator *navigator = QGraphsViewPrivate::get(m_view)->navigator.get();
    const QPointF from = pixelOf(QPointF(2, 8));
    const QPointF to = pixelOf(QPointF(6, 3));
    sendMouse(m_view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::ShiftModifier);
    sendMouse(m_view, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton, Qt::ShiftModifier);
    sendMouse(m_view, QEvent::MouseMove, to, Qt::LeftButton, Qt::ShiftModifier);
    // The band shows while it is drawn, over the plot and nothing else.
    QCOMPARE(navigator->bandRect(), QRectF(from, to).normalized());
    const QImage band = m_window->grab();
    PLOTARA_COMPARE_PIXEL(band, from + QPointF(0.5, 0.5),
                          m_view->theme()->singleHighlightColor(), 2);
    COMPARE_RANGE(m_view->axisX(), 0, 10);
    sendMouse(m_view, QEvent::MouseButtonRelease, to, Qt::NoButton, Qt::ShiftModifier);
    COMPARE_RANGE(m_view->axisX(), 2, 6);
    COMPARE_RANGE(m_view->axisY(), 3, 8);
    QVERIFY(navigator->bandRect().isNull());

    // A band too narrow along one side zooms only the other; so does a
    // band along a side whose axis does not zoom.
    drag(m_view, QPointF(200, 64), QPointF(201, 174), Qt::ShiftModifier);
    COMPARE_RANGE(m_view->axisX(), 2, 6);
    COMPARE_RANGE(m_view->axisY(), 3 + 5.0 * 66 / 220, 3 + 5.0 * 176 / 220);
    static_cast<QValueAxis *>(m_view->axisX())->setRange(0, 10);
    static_cast<QValueAxis *>(m_view->axisY())->setRange(0, 10);
    m_view->setZoomAxes(Axes::Y);
    drag(m_view, pixelOf(QPointF(3, 7)), pixelOf(QPointF(5, 5)), Qt::ShiftModifier);
    COMPARE_RANGE(m_view->axisX(), 0, 10);
    COMPARE_RANGE(m_view->axisY(), 5, 7);
}

void tst_ZoomPan::doubleClickGoesBackStepByStep()
{
    QVERIFY(show(viewWith("zoomAxes: GraphsView.Axes.Both; panAxes: GraphsView.Axes.Both")));
    // A run of wheel turns is one step, a drag another.
    PlotaraTest::wheel(m_view, pixelOf(QPointF(5, 5)), QPoint(0, 120));
    PlotaraTest::wheel(m_view, pixelOf(QPointF(5, 5)), QPoint(0, 120));
    const Range zoomed = rangeOf(m_view->axisX());
    COMPARE_RANGE(m_view->axisX(), 5 - 5 / 1.5625, 5 + 5 / 1.5625);
    drag(m_view, QPointF(200, 150), QPointF(230, 150));
    QVERIFY(!near(rangeOf(m_view->axisX()).min, zoomed.min));

    QTest::mouseDClick(m_window->view(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    COMPARE_RANGE(m_view->axisX(), zoomed.min, zoomed.max);
    QTest::mouseDClick(m_window->view(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    COMPARE_RANGE(m_view->axisX(), 0, 10);
    COMPARE_RANGE(m_view->axisY(), 0, 10);
    QTest::mouseDClick(m_window->view(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    COMPARE_RANGE(m_view->axisX(), 0, 10);
}

void tst_ZoomPan::pinchZoomsAroundItsCentreAndPans()
{
    QVERIFY(show(viewWith("zoomAxes: GraphsView.Axes.Both; panAxes: GraphsView.Axes.Both")));
    QQuickWindow *window = m_window->view();
    // Touch moves reach items with the next frame.
    const auto frame = [this] { QVERIFY(m_window->waitForFrames(1)); };
    // Two fingers around the value (5, 5) that spread to twice their
    // distance: half the range around it.
    const QPoint centre = pixelOf(QPointF(5, 5)).toPoint();
    QTest::touchEvent(window, m_touch).press(0, centre - QPoint(30, 0)).press(1, centre + QPoint(30, 0));
    QTest::touchEvent(window, m_touch).move(0, centre - QPoint(45, 0)).move(1, centre + QPoint(45, 0));
    frame();
    QTest::touchEvent(window, m_touch).move(0, centre - QPoint(60, 0)).move(1, centre + QPoint(60, 0));
    frame();
    COMPARE_RANGE(m_view->axisX(), 2.5, 7.5);
    COMPARE_RANGE(m_view->axisY(), 2.5, 7.5);
    // Both fingers move 30 pixels right: the centre's value moves with them.
    QTest::touchEvent(window, m_touch).move(0, centre + QPoint(-30, 0)).move(1, centre + QPoint(90, 0));
    frame();
    COMPARE_RANGE(m_view->axisX(), 2.0, 7.0);
    QTest::touchEvent(window, m_touch).release(0, centre + QPoint(-30, 0)).release(1, centre + QPoint(90, 0));
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    COMPARE_RANGE(m_view->axisX(), 0, 10);
}

void tst_ZoomPan::touchStillSelectsPoints()
{
    QVERIFY(show(viewWith("zoomAxes: GraphsView.Axes.Both; panAxes: GraphsView.Axes.Both")));
    auto *points = m_window->find<QScatterSeries>(QStringLiteral("points"));
    const QPoint point = pixelOf(QPointF(5, 5)).toPoint();
    QTest::touchEvent(m_window->view(), m_touch).press(0, point);
    QTest::touchEvent(m_window->view(), m_touch).release(0, point);
    QVERIFY(points->isPointSelected(0));
    // One finger beside the points pans.
    const QPoint from(150, 150);
    QTest::touchEvent(m_window->view(), m_touch).press(0, from);
    for (int step = 1; step <= 3; ++step)
        {
        QTest::touchEvent(m_window->view(), m_touch).move(0, from + QPoint(20 * step, 0));
        QVERIFY(m_window->waitForFrames(1));
    }
    QTest::touchEvent(m_window->view(), m_touch).release(0, from + QPoint(60, 0));
    COMPARE_RANGE(m_view->axisX(), -2, 8);
}

void tst_ZoomPan::rangesStayFiniteAndNonEmpty_data()
{
    QTest::addColumn<QByteArray>("axis");
    QTest::newRow("value") << QByteArray("ValueAxis { max: 10 }");
    QTest::newRow("far from zero") << QByteArray("ValueAxis { min: 1e15; max: 1.0000001e15 }");
    QTest::newRow("logarithmic") << QByteArray("LogValueAxis { min: 1e-300; max: 1e300 }");
    QTest::newRow("dates") << QByteArray("DateTimeAxis {}");
}

void tst_ZoomPan::rangesStayFiniteAndNonEmpty()
{
    QFETCH(QByteArray, axis);
    QVERIFY(show(viewWith("zoomAxes: GraphsView.Axes.Both; panAxes: GraphsView.Axes.Both", axis,
                          axis)));
    const auto usable = [](const QAbstractAxis *a) {
        const Range range = rangeOf(a);
        return std::isfinite(range.min) && std::isfinite(range.max) && range.min < range.max;
    };
    // Far in, far out, and far along: every range stays one the axis can
    // show, and an axis that cannot go further stays where it is.
    for (int i = 0; i < 300; ++i)
        PlotaraTest::wheel(m_view, QPointF(123, 77), QPoint(0, 1200));
    QVERIFY(usable(m_view->axisX()));
    QVERIFY(usable(m_view->axisY()));
    const Range smallest = rangeOf(m_view->axisX());
    PlotaraTest::wheel(m_view, QPointF(123, 77), QPoint(0, 1200));
    COMPARE_RANGE(m_view->axisX(), smallest.min, smallest.max);
    for (int i = 0; i < 600; ++i)
        PlotaraTest::wheel(m_view, QPointF(300, 200), QPoint(0, -1200));
    QVERIFY(usable(m_view->axisX()));
    QVERIFY(usable(m_view->axisY()));
    for (int i = 0; i < 50; ++i)
        drag(m_view, QPointF(90, 230), QPointF(370, 30));
    QVERIFY(usable(m_view->axisX()));
    QVERIFY(usable(m_view->axisY()));
    m_window->grab();
}

QTEST_MAIN(tst_ZoomPan)
#include "tst_zoompan.moc"
