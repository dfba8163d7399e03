#ifndef SOAK3D_H
#define SOAK3D_H

// What the 3D graphs' soak tests share: the window their graphs are made in,
// the component that makes them, the rounds of create, fill, show, edit,
// tear down and delete, and the frames of live data.

#include "soak.h"

#include <plotaratest.h>

#include <QtCore/qobject.h>
#include <QtCore/qpointer.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickview.h>

#include <functional>
#include <memory>

namespace Soak {

// A window showing an empty item, in which a soak makes its graphs; null,
// with the reason, when it does not show.
inline std::unique_ptr<PlotaraTest::QmlWindow> showEmptyWindow(QSize size, QString *failure)
{
    auto window = std::make_unique<PlotaraTest::QmlWindow>("import QtQuick\nItem {}\n", size);
    if (!window->rootObject()) {
        *failure = window->errors();
        return nullptr;
    }
    if (!window->waitForExposed()) {
        *failure = QStringLiteral("The window was not exposed");
        return nullptr;
    }
    return window;
}

// The component of a graph's document, made by the window's engine; null,
// with its errors, when it is not ready.
inline std::unique_ptr<QQmlComponent> graphComponent(PlotaraTest::QmlWindow &window,
                                                     const QByteArray &qml, QString *failure)
{
    auto component = std::make_unique<QQmlComponent>(window.view()->engine());
    component->setData(qml, QUrl());
    if (!component->isReady()) {
        *failure = component->errorString();
        return nullptr;
    }
    return component;
}

// How a round lets go of its graph: all at once, a series first while the
// graph shows it, or the axes and the theme first.
enum class Teardown { Graph, SeriesFirst, AxesAndThemeFirst };

// What a round does to a graph of its kind; runRounds draws a frame after
// each step.
template <typename Graph>
struct RoundSteps
{
    // Gives the new graph its data.
    std::function<void(Graph *, int round)> fill;
    // What a program does with the shown graph.
    std::function<void(Graph *, int round)> edit;
    // The series deleted first, and the axes deleted before the theme.
    std::function<QObject *(Graph *)> series;
    std::function<QObjectList(Graph *)> axes;
    // Hidden, and drawn so, before it is deleted: under the threaded loop
    // the render thread then stops drawing the viewport before it goes.
    bool hiddenBeforeDeletion = false;
};

// Rounds of graphs made from the component in parent: each is filled and
// drawn, edited and drawn, let go of by its round's teardown (the round
// modulo 3), and deleted; run records the heap after each round. False,
// with the reason, when the component makes no graph or run's figures fail.
template <typename Graph>
bool runRounds(QQmlComponent &component, QQuickItem *parent, Run &run, int rounds,
               const RoundSteps<Graph> &steps, QString *failure)
{
    QQuickWindow *window = parent->window();
    for (int round = 0; round < rounds; ++round) {
        QPointer<Graph> graph = createItem<Graph>(component, parent);
        if (!graph) {
            *failure = QStringLiteral("The component made no graph in round %1").arg(round);
            return false;
        }
        steps.fill(graph, round);
        renderFrame(window);
        steps.edit(graph, round);
        renderFrame(window);
        switch (Teardown(round % 3)) {
        case Teardown::Graph:
            break;
        case Teardown::SeriesFirst:
            delete steps.series(graph);
            renderFrame(window);
            break;
        case Teardown::AxesAndThemeFirst:
            for (QObject *axis : steps.axes(graph))
                delete axis;
            delete graph->theme();
            renderFrame(window);
            break;
        }
        if (steps.hiddenBeforeDeletion) {
            graph->setVisible(false);
            renderFrame(window);
        }
        delete graph;
        settle();
        run.passed(round, rounds);
    }
    return run.finish(rounds, failure);
}

// Frames of live data: each edits through frame(its number) and is drawn;
// posted events are delivered every 100 frames; run records the heap after
// each frame. False, with the reason, when run's figures fail.
inline bool runFrames(QQuickWindow *window, Run &run, int frames,
                      const std::function<void(int frame)> &frame, QString *failure)
{
    for (int i = 0; i < frames; ++i) {
        frame(i);
        renderFrame(window);
        if (i % 100 == 0)
            settle();
        run.passed(i, frames);
    }
    return run.finish(frames, failure);
}

} // namespace Soak

#endif // SOAK3D_H
