#include <graphfixture.h>
#include <plotaratest.h>
#include <testgraph.h>

#include <qgraphstheme.h>
#include <qgraphsinputhandler_p.h>
#include <qquickgraphsitem_p.h>

#include <QtGui/qguiapplication.h>
#include <QtGui/qstylehints.h>
#include <QtQuick3D/private/qquick3dperspectivecamera_p.h>
#include <QtQuick3D/private/qquick3drepeater_p.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

namespace {

const QByteArray graphDocument = "import QtQuick\n"
                                 "import Plotara\n"
                                 "import PlotaraTest\n"
                                 "TestGraph3D {\n"
                                 "    anchors.fill: parent\n"
                                 "    cameraXRotation: 20\n"
                                 "    cameraYRotation: 30\n"
                                 "    theme: GraphsTheme { labelFont.pointSize: 40 }\n"
                                 "}\n";

// A right-button drag by delta in small steps, as a mouse makes it.
void drag(QQuickItem *item, QPointF from, QPointF delta, Qt::MouseButton button = Qt::RightButton)
{
    PlotaraTest::mousePress(item, from, button);
    constexpr int steps = 10;
    for (int i = 1; i <= steps; ++i) {
        PlotaraTest::mouseMove(item, from + delta * (qreal(i) / steps), button);
        QTest::qWait(5);
    }
    PlotaraTest::mouseRelease(item, from + delta, button);
}

// Moves the clock of synthesized input past the double-click interval, so
// that the next press begins a new click. Qt Quick tells a second tap from a
// first by the events' timestamps, which QTest takes from a clock of its own
// (moved by a fixed 500 ms after each release, less than some platforms'
// interval), not by the time that passes.
void passDoubleClickInterval()
{
    QTest::lastMouseTimestamp += QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100;
}

// Counts the mouse presses and releases that reach an object.
class ButtonEventCounter : public QObject
{
public:
    explicit ButtonEventCounter(QObject *target) { target->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::MouseButtonPress
                || event->type() == QEvent::MouseButtonRelease;
        return false;
    }
};

} // namespace

// Taps, drags and wheel turns on a 3D graph.
class tst_InputHandler : public QObject, protected GraphFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dragRotatesTheCamera();
    void dragKeepsTheLimits();
    void wheelZooms_data();
    void wheelZooms();
    void wheelAndRotationCanBeSwitchedOff();
    void pinchZoomsByTheFourthRoot();
    void tapOnAnAxisLabelSelectsIt();
    void defaultHandlerCanBeUnset();
};

void tst_InputHandler::initTestCase()
{
    registerTestGraph();
}

void tst_InputHandler::init()
{
    QVERIFY(showGraph(graphDocument, QSize(600, 500), 2));
}

void tst_InputHandler::cleanup()
{
    closeGraph();
}

void tst_InputHandler::dragRotatesTheCamera()
{
    QSignalSpy dragged(graph, &QQuickGraphsItem::dragged);
    drag(graph, QPointF(200, 200), QPointF(100, 50));
    // A tenth of a degree per pixel.
    QCOMPARE(graph->cameraXRotation(), 30.0f);
    QCOMPARE(graph->cameraYRotation(), 35.0f);
    // Qt's drag handler takes the drag over at the third move, past its
    // threshold: the first step reports the way since the press, each later
    // one its own move.
    QCOMPARE(dragged.size(), 8);
    QCOMPARE(dragged.at(0).at(0).value<QVector2D>(), QVector2D(30, 15));
    QVector2D total;
    for (const QList<QVariant> &arguments : std::as_const(dragged))
        total += arguments.at(0).value<QVector2D>();
    QCOMPARE(total, QVector2D(100, 50));
}

void tst_InputHandler::dragKeepsTheLimits()
{
    graph->setCameraPreset(QGraphs3D::CameraPreset::DirectlyAbove);
    graph->setCameraXRotation(170.0f);
    drag(graph, QPointF(200, 200), QPointF(200, 100));
    // X wraps around from 180 to -180, Y stops at its maximum.
    QCOMPARE(graph->cameraXRotation(), -170.0f);
    QCOMPARE(graph->cameraYRotation(), 90.0f);
    graph->setMaxCameraYRotation(40.0f);
    drag(graph, QPointF(200, 200), QPointF(0, 30));
    QCOMPARE(graph->cameraYRotation(), 40.0f);
}

void tst_InputHandler::wheelZooms_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<int>("delta");
    QTest::addColumn<float>("expected");
    QTest::newRow("100 in") << 100.0f << 120 << 102.0f;
    QTest::newRow("40 in") << 40.0f << 120 << 41.0f;
    QTest::newRow("499 in") << 499.0f << 120 << 500.0f;
    QTest::newRow("200 out") << 200.0f << -120 << 190.0f;
}

void tst_InputHandler::wheelZooms()
{
    QFETCH(float, zoom);
    QFETCH(int, delta);
    QFETCH(float, expected);
    graph->setZoomAtTargetEnabled(false);
    graph->setCameraZoomLevel(zoom);
    QSignalSpy wheel(graph, &QQuickGraphsItem::wheel);
    PlotaraTest::wheel(graph, QPointF(300, 250), QPoint(0, delta));
    QCOMPARE(wheel.size(), 1);
    QCOMPARE(graph->cameraZoomLevel(), expected);
    QTRY_COMPARE(QQuickGraphsItemPrivate::get(graph)->perspectiveCamera->z(), 720.0f / expected);
}

void tst_InputHandler::wheelAndRotationCanBeSwitchedOff()
{
    graph->setZoomEnabled(false);
    graph->setRotationEnabled(false);
    PlotaraTest::wheel(graph, QPointF(300, 250), QPoint(0, 120));
    drag(graph, QPointF(200, 200), QPointF(100, 50));
    QCOMPARE(graph->cameraZoomLevel(), 100.0f);
    QCOMPARE(graph->cameraXRotation(), 20.0f);
    QCOMPARE(graph->cameraYRotation(), 30.0f);
}

void tst_InputHandler::pinchZoomsByTheFourthRoot()
{
    // Qt 6.4 reports pinches as total scales; the handler takes the step.
    graph->setZoomAtTargetEnabled(false);
    QGraphsInputHandler *handler = QQuickGraphsItemPrivate::get(graph)->inputHandler;
    handler->onPinch(1.2, QPointF(300, 250));
    QCOMPARE(graph->cameraZoomLevel(), 103.0f); // 100 + 100^(1/4), truncated
    graph->setCameraZoomLevel(16.0f);
    handler->onPinch(0.8, QPointF(300, 250));
    QCOMPARE(graph->cameraZoomLevel(), 14.0f);
    graph->setZoomEnabled(false);
    handler->onPinch(1.5, QPointF(300, 250));
    QCOMPARE(graph->cameraZoomLevel(), 14.0f);
}

void tst_InputHandler::tapOnAnAxisLabelSelectsIt()
{
    auto *label = qobject_cast<QQuick3DNode *>(d->repeaters[0]->objectAt(3));
    const QPointF onLabel = graph->mapFrom3DScene(label->scenePosition()).toPointF();
    QSignalSpy tapped(graph, &QQuickGraphsItem::tapped);
    QSignalSpy selected(graph, &QQuickGraphsItem::selectedElementChanged);
    PlotaraTest::mouseClick(graph, onLabel);
    QTRY_COMPARE(tapped.size(), 1);
    QCOMPARE(graph->selectedElement(), QGraphs3D::ElementType::AxisXLabel);
    QCOMPARE(graph->selectedAxis(), graph->axisX());
    QCOMPARE(graph->selectedLabelIndex(), 3);
    QCOMPARE(selected.size(), 1);
}

void tst_InputHandler::defaultHandlerCanBeUnset()
{
    auto *label = qobject_cast<QQuick3DNode *>(d->repeaters[0]->objectAt(1));
    const QPointF onLabel = graph->mapFrom3DScene(label->scenePosition()).toPointF();
    QSignalSpy tapped(graph, &QQuickGraphsItem::tapped);

    // The tap still reports, but selects nothing.
    graph->unsetDefaultTapHandler();
    PlotaraTest::mouseClick(graph, onLabel);
    QTRY_COMPARE(tapped.size(), 1);
    QCOMPARE(graph->selectedElement(), QGraphs3D::ElementType::None);

    // Without the handler item no gesture arrives at all. Input is
    // delivered before the calls return: once the window has had the
    // click and the drag, whatever they would do has been done.
    graph->unsetDefaultInputHandler();
    passDoubleClickInterval();
    ButtonEventCounter delivered(window->view());
    PlotaraTest::mouseClick(graph, onLabel);
    drag(graph, QPointF(200, 200), QPointF(100, 50));
    QCOMPARE(delivered.count, 4);
    QCOMPARE(tapped.size(), 1);
    QCOMPARE(graph->cameraXRotation(), 20.0f);
    QCOMPARE(graph->cameraYRotation(), 30.0f);
}

QTEST_MAIN(tst_InputHandler)
#include "tst_inputhandler.moc"
