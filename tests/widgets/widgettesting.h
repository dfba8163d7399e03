#ifndef WIDGETTESTING_H
#define WIDGETTESTING_H

// Graph widgets shown under Xvfb: showing one, waiting for its frames and
// grabbing them, and a bars widget whose single bar fills the middle.

#include <plotaratest.h>
#include <q3dbarswidget.h>
#include <qbar3dseries.h>
#include <qbardataproxy.h>
#include <qgraphstheme.h>

#include <QtCore/qdebug.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuickWidgets/qquickwidget.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <memory>

namespace WidgetTest {

// Strong colours told apart however they are lit: the series red, the
// highlight green.
inline bool reddish(const QColor &c) { return c.red() > 2 * c.green() && c.red() > 2 * c.blue(); }
inline bool greenish(const QColor &c)
{
    return c.green() > 2 * c.red() && c.green() > 2 * c.blue();
}

// Waits until the widget has drawn count frames begun after the call. The
// widget renders its scene through a render control, whose window has no
// frame swaps of its own: a frame is the end of a rendering of the scene.
inline bool waitForFrames(QQuickWidget &widget, int count = 1, int timeoutMs = 5000)
{
    QSignalSpy rendered(widget.quickWindow(), &QQuickWindow::afterRendering);
    return QTest::qWaitFor([&] {
        if (rendered.count() >= count)
            return true;
        widget.quickWindow()->update();
        return false;
    }, timeoutMs);
}

// Shows the widget at size and waits for frames drawn with a hardware-style
// renderer; a software fallback fails here rather than in blank grabs.
inline bool show(QQuickWidget &widget, QSize size, int frames = 2)
{
    widget.resize(size);
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget) || !waitForFrames(widget, frames))
        return false;
    if (!PlotaraTest::hasHardwareRenderer(widget.quickWindow())) {
        qWarning("The widget renders with the software backend; run under Xvfb with "
                 "QT_QPA_PLATFORM=xcb and QSG_RHI_BACKEND=opengl.");
        return false;
    }
    return true;
}

// A new frame, grabbed.
inline QImage grab(QQuickWidget &widget)
{
    waitForFrames(widget);
    return widget.grabFramebuffer();
}

// A bars widget with one red bar of one row and one column, seen from the
// front and a little above, so that the bar covers the widget's middle;
// labels hidden, no multisampling. The widget owns its theme (a graph
// never takes over a theme it is given).
struct BarsWidget
{
    std::unique_ptr<Q3DBarsWidget> widget = std::make_unique<Q3DBarsWidget>();
    QBar3DSeries *series = nullptr;

    BarsWidget()
    {
        auto *theme = new QGraphsTheme(widget.get());
        theme->setColorScheme(QGraphsTheme::ColorScheme::Light);
        theme->setLabelsVisible(false);
        widget->addTheme(theme);
        widget->setActiveTheme(theme);
        widget->setMsaaSamples(0);
        widget->setCameraPosition(0.0f, 20.0f, 120.0f);
        series = new QBar3DSeries;
        series->setBaseColor(QColor(0xff, 0x20, 0x20));
        series->setSingleHighlightColor(QColor(0x20, 0xff, 0x20));
        series->dataProxy()->resetArray(QBarDataArray{ QBarDataRow{ QBarDataItem(1.0f) } });
        widget->addSeries(series);
    }
};

} // namespace WidgetTest

#endif // WIDGETTESTING_H
