#ifndef BADINPUT_H
#define BADINPUT_H

// What the bad-input tables share: a row is an action on a shown graph that
// must end in its documented warnings or in nothing, never in a crash; after
// it the graph is drawn, hovered, pressed and dragged over.

#include <plotaratest.h>

#include <QtCore/qbytearray.h>
#include <QtCore/qlist.h>
#include <QtCore/qmetatype.h>
#include <QtCore/qpointer.h>
#include <QtQuick/qquickitem.h>
#include <QtTest/qtest.h>

#include <functional>
#include <limits>
#include <memory>

class QGraphsView;
class QQmlComponent;
class QQuickItem;

namespace BadInput {

// Index and count extremes.
constexpr qsizetype Huge = std::numeric_limits<qsizetype>::max();
constexpr qsizetype HugeNegative = std::numeric_limits<qsizetype>::min();

// The refusal of the value operations.
inline const QByteArray NotFinite = "Ignored NaN, Inf, or -Inf value.";

class Stage;

// What a row does to the graph it is given; it checks the outcome with the
// Qt Test macros.
template <typename Item>
using ActionOn = std::function<void(Stage &stage, Item *item)>;
using Action = ActionOn<QGraphsView>;

// A window that shows one graph at a time, made from QML text in its engine.
class Stage
{
public:
    Stage();
    ~Stage();

    // Fails the test (and returns null) when the window cannot render.
    bool isReady();
    // Makes the item from QML text (a GraphsView or a 3D graph document),
    // shows it and waits for its frames; the stage owns it until the next
    // call. Null when the document does not make an item.
    QQuickItem *show(const QByteArray &qml);
    // A component made from QML text, owned by the stage.
    QQmlComponent *component(const QByteArray &qml);
    // Runs the row's action with its warnings expected (exact texts, or
    // regular expressions when they begin with ^), then draws the view
    // and moves the pointer over it: hover across, press, drag, release.
    template <typename Item>
    void run(Item *item, const ActionOn<Item> &action, const QList<QByteArray> &warnings)
    {
        QPointer<Item> guard(item);
        expect(warnings);
        action(*this, item);
        if (!QTest::currentTestFailed())
            exercise(guard);
    }
    // Draws the window and moves the pointer over the item (none when it is
    // null): hover across, press, drag, release and a wheel turn.
    void exercise(QQuickItem *item);
    // The row of a 2D table: shows the GraphsView of the QML text and runs
    // the row's "action" column with its "warnings" column (see addColumns).
    void runViewRow(const QByteArray &qml);

    PlotaraTest::QmlWindow &window() { return *m_window; }

private:
    static void expect(const QList<QByteArray> &warnings);

    std::unique_ptr<PlotaraTest::QmlWindow> m_window;
    // Rows may delete the item themselves.
    QPointer<QQuickItem> m_item;
};

// The two columns of a table: "action" (an ActionOn) and "warnings".
template <typename ActionType = Action>
void addColumns()
{
    QTest::addColumn<ActionType>("action");
    QTest::addColumn<QList<QByteArray>>("warnings");
}

// In init(): anything but a row's documented warnings fails it.
void failOnUndocumentedWarnings();

// Finds a named object of the view (the objects of the QML text).
template <typename T>
T *find(const QObject *root, const char *name)
{
    return root->findChild<T *>(QString::fromLatin1(name));
}

} // namespace BadInput

Q_DECLARE_METATYPE(BadInput::Action)

#endif // BADINPUT_H
