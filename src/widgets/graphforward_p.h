#ifndef GRAPHFORWARD_P_H
#define GRAPHFORWARD_P_H

// The widgets pass every property and operation to the graph item they host,
// which may be missing when it could not be created: these read and write
// through the graph's own getters and setters, and do nothing without one.

#include <qquickgraphsitem.h>

#include <QtCore/qlist.h>

#include <utility>

namespace GraphForward {

// The value of getter on graph, or fallback without a graph.
template <typename Graph, typename Owner, typename Result>
Result get(const Graph *graph, Result (Owner::*getter)() const, Result fallback = Result())
{
    return graph ? (graph->*getter)() : fallback;
}

// Calls setter on graph with value; false without a graph.
template <typename Graph, typename Owner, typename Argument, typename Value>
bool set(Graph *graph, void (Owner::*setter)(Argument), Value &&value)
{
    if (!graph)
        return false;
    (graph->*setter)(std::forward<Value>(value));
    return true;
}

// Calls operation on graph; false without a graph.
template <typename Graph, typename Owner>
bool call(Graph *graph, void (Owner::*operation)())
{
    if (!graph)
        return false;
    (graph->*operation)();
    return true;
}

// The graph's series of type Series, in the graph's order (a checked cast
// per entry).
template <typename Series>
QList<Series *> seriesOfType(const QQuickGraphsItem *graph)
{
    QList<Series *> typed;
    if (!graph)
        return typed;
    for (QAbstract3DSeries *series : graph->seriesList()) {
        if (auto *entry = qobject_cast<Series *>(series))
            typed.append(entry);
    }
    return typed;
}

// The graph's axes of type Axis, in the graph's order (a checked cast per
// entry).
template <typename Axis>
QList<Axis *> axesOfType(const QQuickGraphsItem *graph)
{
    QList<Axis *> typed;
    if (!graph)
        return typed;
    for (QAbstract3DAxis *axis : graph->axes()) {
        if (auto *entry = qobject_cast<Axis *>(axis))
            typed.append(entry);
    }
    return typed;
}

} // namespace GraphForward

#endif // GRAPHFORWARD_P_H
