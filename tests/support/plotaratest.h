#ifndef PLOTARATEST_H
#define PLOTARATEST_H

#include <QtCore/qbytearray.h>
#include <QtCore/qlist.h>
#include <QtCore/qobject.h>
#include <QtCore/qpoint.h>
#include <QtCore/qsize.h>
#include <QtGui/qcolor.h>
#include <QtGui/qimage.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickview.h>
#include <QtQuick/qquickwindow.h>

#include <atomic>
#include <memory>

class QQuickItem;

namespace PlotaraTest {

// Counts the frames of a window: those begun on the GUI thread and the last
// of them that reached the screen, so that a test can wait for frames begun
// after a change (under the threaded loop, frames already on their way do
// not count).
class FrameCounter
{
public:
    explicit FrameCounter(QQuickWindow *window);

    // Waits until count frames begun after the call have been presented.
    bool waitForFrames(int count = 1, int timeoutMs = 5000);
    // Waits until the window is exposed and has presented a frame drawn
    // with a hardware-style backend; a software fallback fails here instead
    // of in blank grabs.
    bool waitForExposed();
    // Requests a new frame, waits for it and grabs the window's pixels.
    QImage grab();

private:
    QQuickWindow *m_window;
    // Frames begun on the GUI thread, the frame the render loop is
    // synchronising (read and written while the GUI thread waits), and the
    // last begun frame that reached the screen.
    std::atomic<int> m_framesBegun{ 0 };
    int m_syncingFrame = 0;
    std::atomic<int> m_framePresented{ 0 };
};

// A window showing a QML document given as text.
class QmlWindow
{
public:
    // Loads qml into a window of the given size and shows it. On failure
    // errors() says why and rootObject() is null.
    explicit QmlWindow(const QByteArray &qml, QSize size = QSize(400, 300));
    ~QmlWindow();

    QQuickView *view() const { return m_view.get(); }
    QQuickItem *rootObject() const;
    template <typename T>
    T *find(const QString &objectName) const
    {
        return rootObject() ? rootObject()->findChild<T *>(objectName) : nullptr;
    }
    QString errors() const { return m_errors; }

    // See FrameCounter; false as well when the document did not load.
    bool waitForExposed();
    bool waitForFrames(int count = 1, int timeoutMs = 5000)
    {
        return m_frames->waitForFrames(count, timeoutMs);
    }
    QImage grab() { return m_frames->grab(); }

private:
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<FrameCounter> m_frames;
    QString m_errors;
};

// A plain window with no QML engine anywhere, for items made in C++ with
// new under its content item.
class ItemWindow
{
public:
    explicit ItemWindow(QSize size = QSize(400, 300));
    ~ItemWindow();

    QQuickWindow *window() const { return m_window.get(); }
    QQuickItem *contentItem() const { return m_window->contentItem(); }

    // Shows the window and waits as FrameCounter::waitForExposed.
    bool show();
    bool waitForFrames(int count = 1, int timeoutMs = 5000)
    {
        return m_frames->waitForFrames(count, timeoutMs);
    }
    QImage grab() { return m_frames->grab(); }

private:
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<FrameCounter> m_frames;
};

// Records the names of all signals an object emits, in emission order, so a
// test can pin the order of notify and update signals.
class SignalRecorder : public QObject
{
public:
    explicit SignalRecorder(QObject *target);

    QList<QByteArray> names() const { return m_names; }
    void clear() { m_names.clear(); }
    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override;

private:
    QList<QByteArray> m_names;
};

// Whether the window renders with a real graphics API. Quick Shapes, shader
// effects and Quick 3D draw nothing under the software backend.
bool hasHardwareRenderer(QQuickWindow *window);

// Colour of a pixel of a grab, in item coordinates (device pixel ratio
// taken into account).
QColor pixelColor(const QImage &image, QPointF point);
// Whether two colours agree in every channel within tolerance.
bool colorsMatch(const QColor &actual, const QColor &expected, int tolerance = 2);
// "#rrggbb(aa)" of a colour, for failure messages.
QByteArray colorName(const QColor &color);
// Pixels that differ between two grabs by more than tolerance in a channel
// (all of them when the sizes differ).
int differingPixels(const QImage &a, const QImage &b, int tolerance = 0);
// Pixels of the image within the rectangle that match colour, in percent.
double coverage(const QImage &image, const QRectF &rect, const QColor &color, int tolerance = 2);

// Heap bytes in use by this process (glibc's allocator statistics), for soak
// tests that check memory stays bounded; 0 where the allocator cannot tell
// (for example under AddressSanitizer, whose allocator LeakSanitizer checks).
qint64 heapBytesInUse();
// Resident set of this process in KiB (Linux), 0 where unknown.
qint64 residentKiB();

// Synthesized input on an item, positions in item coordinates.
void mousePress(QQuickItem *item, QPointF position, Qt::MouseButton button = Qt::LeftButton);
void mouseRelease(QQuickItem *item, QPointF position, Qt::MouseButton button = Qt::LeftButton);
void mouseMove(QQuickItem *item, QPointF position, Qt::MouseButtons buttons = Qt::LeftButton);
void mouseClick(QQuickItem *item, QPointF position, Qt::MouseButton button = Qt::LeftButton);
// Moves the pointer without buttons, which the window turns into hover events.
void hover(QQuickItem *item, QPointF position);
void wheel(QQuickItem *item, QPointF position, QPoint angleDelta);

} // namespace PlotaraTest

// Compares the colour of one pixel of a grab within a tolerance.
#define PLOTARA_COMPARE_PIXEL(image, point, expected, tolerance)                                    \
    do {                                                                                          \
        const QColor plotaraActual_ = PlotaraTest::pixelColor((image), (point));                  \
        const QColor plotaraExpected_ = (expected);                                               \
        if (!PlotaraTest::colorsMatch(plotaraActual_, plotaraExpected_, (tolerance))) {           \
            QFAIL(QByteArray("Pixel at (" + QByteArray::number((point).x()) + ", "                \
                             + QByteArray::number((point).y()) + ") is "                          \
                             + PlotaraTest::colorName(plotaraActual_) + ", expected "             \
                             + PlotaraTest::colorName(plotaraExpected_))                          \
                          .constData());                                                          \
        }                                                                                         \
    } while (false)

#endif // PLOTARATEST_H
