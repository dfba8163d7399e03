#ifndef SHOWNVIEW_H
#define SHOWNVIEW_H

// A GraphsView shown in a window of its own, for the tests that look at what
// one of its renderers draws.

#include <plotaratest.h>
#include <qgraphsview.h>

#include <QtCore/qbytearray.h>
#include <QtCore/qdebug.h>
#include <QtCore/qsize.h>
#include <QtCore/qstringlist.h>

#include <memory>

namespace PlotaraTest {

// Loads the QML document into a new window of the given size, finds its
// GraphsView (the root item, or below another root the item named "view")
// and waits until the window shows it with a hardware-style renderer. Null,
// with the reason as a warning, when the document does not load, holds no
// view or the window does not render.
QGraphsView *showView(std::unique_ptr<QmlWindow> &window, const QByteArray &document, QSize size);

// The window, its view and the view's renderer of type Renderer (the view
// makes its renderers as its own children).
template <typename Renderer>
struct ShownView
{
    std::unique_ptr<QmlWindow> window;
    QGraphsView *view = nullptr;
    Renderer *renderer = nullptr;

    // Shows the document (see showView) and waits for frames drawn with
    // the renderer; false when it does not show or the view has made no
    // such renderer.
    bool show(const QByteArray &document, QSize size, int frames = 2)
    {
        view = showView(window, document, size);
        if (!view)
            return false;
        renderer = view->findChild<Renderer *>(QString(), Qt::FindDirectChildrenOnly);
        if (!renderer) {
            qWarning() << "The view has no" << Renderer::staticMetaObject.className();
            return false;
        }
        return window->waitForFrames(frames);
    }
};

// The texts of the label items that are visible, in their order.
inline QStringList visibleTexts(const QList<QQuickItem *> &labels)
{
    QStringList texts;
    for (QQuickItem *label : labels) {
        if (label->isVisible())
            texts.append(label->property("text").toString());
    }
    return texts;
}

} // namespace PlotaraTest

#endif // SHOWNVIEW_H
