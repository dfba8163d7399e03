/*
 * Puts Qt Quick scenes into real windows for tests and measures what they draw, emit and allocate.
 * QmlWindow and ItemWindow each own a window with a FrameCounter attached, and both hide the
 * window before those members go. A test shows its window and waits until it is exposed, which
 * also demands a hardware backend; after that it sends input at item coordinates and waits for
 * frames or grabs an image. Image positions are logical and get scaled by the image's device pixel
 * ratio.
 */
#include "plotaratest.h"

#include <QtCore/qdir.h>
#include <QtCore/qfile.h>
#include <QtCore/qmetaobject.h>
#include <QtGui/qevent.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qsgrendererinterface.h>
#include <QtTest/qtest.h>

#include <malloc.h>

namespace PlotaraTest {

// Follows each frame by number through three signals. Say the fifth frame begins: the
// synchronisation notes 5 and the swap publishes 5, even if the GUI thread has begun frame 6 by
// then.
FrameCounter::FrameCounter(QQuickWindow *window)
    : m_window(window)
{
    // A frame begins on the GUI thread just before its synchronisation; the
    // synchronisation and the swap run on the render thread under the
    // threaded loop, one frame after the other.
    QObject::connect(window, &QQuickWindow::afterAnimating, window, [this] { ++m_framesBegun; },
                     Qt::DirectConnection);
    // The GUI thread is blocked during synchronisation, so the number read here belongs to the
    // frame being synchronised.
    QObject::connect(window, &QQuickWindow::beforeSynchronizing, window,
                     [this] { m_syncingFrame = m_framesBegun.load(); }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window,
                     [this] { m_framePresented.store(m_syncingFrame); }, Qt::DirectConnection);
}

bool FrameCounter::waitForFrames(int count, int timeoutMs)
{
    // Frames already begun don't count, since they may have been synchronised before the caller's
    // changes. With 7 begun and a count of 1, the wait ends when frame 8 is presented.
    const int target = m_framesBegun.load() + count;
    m_window->update();
    return QTest::qWaitFor([&] {
        if (m_framePresented.load() >= target)
            return true;
        // A still scene draws nothing unasked, so each poll requests another frame; otherwise a
        // count above 1 might never be reached.
        m_window->update();
        return false;
    }, timeoutMs);
}

bool FrameCounter::waitForExposed()
{
    if (!QTest::qWaitForWindowExposed(m_window) || !waitForFrames(1))
        return false;
    if (!hasHardwareRenderer(m_window)) {
        qWarning("The window renders with the software backend; run under Xvfb with "
                 "QSG_RHI_BACKEND=opengl.");
        return false;
    }
    return true;
}

QImage FrameCounter::grab()
{
    waitForFrames(1);
    return m_window->grabWindow();
}

namespace {

// Stops rendering before the scene goes: under the threaded loop Qt 6.4
// frees Quick 3D material data on the GUI thread while a frame may still be
// drawing it.
void hideBeforeDestruction(QQuickWindow *window)
{
    if (window && window->isVisible()) {
        window->hide();
        // Delivers the events that hiding has queued while the window still exists.
        QCoreApplication::processEvents();
    }
}

} // namespace

// If the QML fails to load, the errors are kept and the window stays empty and hidden, so
// rootObject() is null and waitForExposed() returns false.
QmlWindow::QmlWindow(const QByteArray &qml, QSize size)
    : m_view(std::make_unique<QQuickView>())
    , m_frames(std::make_unique<FrameCounter>(m_view.get()))
{
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(size);
    m_view->setFlags(Qt::FramelessWindowHint);

    auto *component = new QQmlComponent(m_view->engine(), m_view.get());
    // The file need not exist: its URL makes relative paths in the QML resolve against the current
    // directory.
    component->setData(qml, QUrl::fromLocalFile(QDir::current().absoluteFilePath(
                                    QStringLiteral("inline.qml"))));
    QObject *object = component->create();
    if (!object || component->isError()) {
        m_errors = component->errorString();
        delete object;
        return;
    }
    m_view->setContent(component->url(), component, object);
    m_view->setPosition(0, 0);
    m_view->show();
}

QmlWindow::~QmlWindow()
{
    // A destructor's body runs before its members are destroyed, so the view and its frame counter
    // are both alive while the window hides.
    hideBeforeDestruction(m_view.get());
}

QQuickItem *QmlWindow::rootObject() const
{
    return m_view->rootObject();
}

bool QmlWindow::waitForExposed()
{
    return rootObject() && m_frames->waitForExposed();
}

ItemWindow::ItemWindow(QSize size)
    : m_window(std::make_unique<QQuickWindow>())
    , m_frames(std::make_unique<FrameCounter>(m_window.get()))
{
    m_window->resize(size);
    m_window->setFlags(Qt::FramelessWindowHint);
    m_window->setPosition(0, 0);
}

ItemWindow::~ItemWindow()
{
    hideBeforeDestruction(m_window.get());
}

bool ItemWindow::show()
{
    m_window->show();
    return m_frames->waitForExposed();
}

SignalRecorder::SignalRecorder(QObject *target)
{
    // Every signal goes to one method index past our own methods, which
    // qt_metacall below catches; the sender's signal index names the signal.
    const QMetaObject *meta = target->metaObject();
    // QObject's own methods take the indexes below this one. QObject::qt_metacall subtracts their
    // count, so a call to this index comes out as 0.
    const int slot = QObject::staticMetaObject.methodCount();
    // Starting at 0 takes in inherited signals too.
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name() != "destroyed"
            && method.name() != "objectNameChanged") {
            // A direct connection records signals in the order of emission and keeps sender()
            // valid during the call.
            QMetaObject::connect(target, i, this, slot, Qt::DirectConnection);
        }
    }
}

int SignalRecorder::qt_metacall(QMetaObject::Call call, int id, void **arguments)
{
    id = QObject::qt_metacall(call, id, arguments);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod)
        return id;
    if (id == 0) {
        const int signalIndex = senderSignalIndex();
        // Only the name is kept: overloads look alike, and a signal emitted twice is listed twice.
        m_names.append(sender()->metaObject()->method(signalIndex).name());
    }
    return -1;
}

bool hasHardwareRenderer(QQuickWindow *window)
{
    const QSGRendererInterface *renderer = window ? window->rendererInterface() : nullptr;
    return renderer && renderer->graphicsApi() != QSGRendererInterface::Software
            && renderer->graphicsApi() != QSGRendererInterface::Unknown;
}

QColor pixelColor(const QImage &image, QPointF point)
{
    const qreal ratio = image.devicePixelRatio();
    // Rounds down to the pixel that holds the point: x = 10.4 at ratio 2 gives 20.8, hence column
    // 20.
    const QPoint pixel(qFloor(point.x() * ratio), qFloor(point.y() * ratio));
    if (!image.rect().contains(pixel))
        return QColor();
    return image.pixelColor(pixel);
}

bool colorsMatch(const QColor &actual, const QColor &expected, int tolerance)
{
    // Two invalid colours match; an invalid one never matches a valid one.
    if (!actual.isValid() || !expected.isValid())
        return actual.isValid() == expected.isValid();
    return qAbs(actual.red() - expected.red()) <= tolerance
            && qAbs(actual.green() - expected.green()) <= tolerance
            && qAbs(actual.blue() - expected.blue()) <= tolerance
            && qAbs(actual.alpha() - expected.alpha()) <= tolerance;
}

QByteArray colorName(const QColor &color)
{
    if (!color.isValid())
        return "(outside the image)";
    return color.name(QColor::HexArgb).toLatin1();
}

int differingPixels(const QImage &a, const QImage &b, int tolerance)
{
    // RGB32 lets the scan lines be read as QRgb values; alpha takes no part in the comparison.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size())
        return qMax(x.width() * x.height(), y.width() * y.height());
    const auto differ = [tolerance](QRgb p, QRgb q) {
        return qAbs(qRed(p) - qRed(q)) > tolerance || qAbs(qGreen(p) - qGreen(q)) > tolerance
                || qAbs(qBlue(p) - qBlue(q)) > tolerance;
    };
    int count = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column)
            count += differ(p[column], q[column]);
    }
    return count;
}

double coverage(const QImage &image, const QRectF &rect, const QColor &color, int tolerance)
{
    const qreal ratio = image.devicePixelRatio();
    // Grows the rectangle outwards to whole pixels, so partly covered edges count: at ratio 1, a
    // 2x2 area at (0.5, 0.5) becomes 3x3. Clipping keeps pixels outside the image out of the
    // percentage.
    const QRect pixels = QRectF(rect.topLeft() * ratio, rect.size() * ratio).toAlignedRect()
                                 .intersected(image.rect());
    if (pixels.isEmpty())
        return 0.0;
    qint64 matching = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (colorsMatch(image.pixelColor(x, y), color, tolerance))
                ++matching;
        }
    }
    return 100.0 * double(matching) / double(qint64(pixels.width()) * pixels.height());
}

qint64 heapBytesInUse()
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 info = mallinfo2();
    // Large blocks that malloc maps separately are missing from uordblks, so hblkhd is added.
    return qint64(info.uordblks) + qint64(info.hblkhd);
#else
    // Zero here means that the heap can't be measured, not that it is empty.
    return 0;
#endif
}

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // A line such as "VmRSS:   5120 kB" yields 5120: the label is cut off, the padding trimmed
        // and the unit dropped.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

namespace {

QPoint windowPoint(QQuickItem *item, QPointF position)
{
    return item->mapToScene(position).toPoint();
}

} // namespace

void mousePress(QQuickItem *item, QPointF position, Qt::MouseButton button)
{
    QTest::mousePress(item->window(), button, Qt::NoModifier, windowPoint(item, position));
}

void mouseRelease(QQuickItem *item, QPointF position, Qt::MouseButton button)
{
    QTest::mouseRelease(item->window(), button, Qt::NoModifier, windowPoint(item, position));
}

void mouseMove(QQuickItem *item, QPointF position, Qt::MouseButtons buttons)
{
    // QTest::mouseMove carries no buttons; send the event ourselves so drags
    // report the held buttons.
    const QPointF scenePoint = item->mapToScene(position);
    // A move changes no button, hence NoButton, while the held ones go in the buttons argument.
    QMouseEvent event(QEvent::MouseMove, scenePoint, scenePoint,
                      item->window()->mapToGlobal(scenePoint), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QGuiApplication::sendEvent(item->window(), &event);
}

void mouseClick(QQuickItem *item, QPointF position, Qt::MouseButton button)
{
    mousePress(item, position, button);
    mouseRelease(item, position, button);
}

void hover(QQuickItem *item, QPointF position)
{
    QTest::mouseMove(item->window(), windowPoint(item, position));
}

void wheel(QQuickItem *item, QPointF position, QPoint angleDelta)
{
    const QPointF scenePoint = item->mapToScene(position);
    // The pixel delta stays null, so the scroll is carried by angleDelta alone, in eighths of a
    // degree: 120 is one 15-degree notch of a common wheel.
    QWheelEvent event(scenePoint, item->window()->mapToGlobal(scenePoint), QPoint(), angleDelta,
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(item->window(), &event);
}

} // namespace PlotaraTest
