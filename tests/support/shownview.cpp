/*
 * Opens a QML document in a window that the caller keeps, since the returned view belongs to that
 * window and dies with it.
 */
#include "shownview.h"

namespace PlotaraTest {

QGraphsView *showView(std::unique_ptr<QmlWindow> &window, const QByteArray &document, QSize size)
{
    // Assigning here destroys a window left from an earlier call, and its view too.
    window = std::make_unique<QmlWindow>(document, size);
    QQuickItem *root = window->rootObject();
    if (!root) {
        qWarning().noquote() << window->errors();
        return nullptr;
    }
    auto *view = qobject_cast<QGraphsView *>(root);
    if (!view)
        view = window->find<QGraphsView>(QStringLiteral("view"));
    if (!view) {
        qWarning("The document holds no GraphsView at its root or named \"view\".");
        return nullptr;
    }
    return window->waitForExposed() ? view : nullptr;
}

} // namespace PlotaraTest
