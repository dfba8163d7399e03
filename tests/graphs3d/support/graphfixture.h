#ifndef GRAPHFIXTURE_H
#define GRAPHFIXTURE_H

#include "testgraph.h"

#include <plotaratest.h>
#include <qquickgraphsitem_p.h>

#include <QtCore/qdebug.h>

#include <memory>

// A TestGraph shown in a window of its own, for tests that look at the
// drawn graph: the window, the graph and its private part.
class GraphFixture
{
protected:
    // Shows the QML document (a TestGraph3D at its root) and waits for
    // frames to be drawn; false when it does not load or show.
    bool showGraph(const QByteArray &document, QSize size, int frames)
    {
        window = std::make_unique<PlotaraTest::QmlWindow>(document, size);
        graph = qobject_cast<TestGraph *>(window->rootObject());
        if (!graph) {
            qWarning().noquote() << window->errors();
            return false;
        }
        d = QQuickGraphsItemPrivate::get(graph);
        return window->waitForExposed() && window->waitForFrames(frames);
    }

    void closeGraph()
    {
        // Hidden first: under the threaded loop the render thread stops
        // drawing the window before the graph and its scene are deleted
        // (Qt 6.4 frees Quick 3D's material data on the GUI thread when a
        // viewport goes).
        if (window && window->view())
            window->view()->hide();
        window.reset();
        graph = nullptr;
        d = nullptr;
    }

    std::unique_ptr<PlotaraTest::QmlWindow> window;
    TestGraph *graph = nullptr;
    QQuickGraphsItemPrivate *d = nullptr;
};

#endif // GRAPHFIXTURE_H
