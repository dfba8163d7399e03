/*
 * Puts QML items on a small window and sends them mouse input, for tests that count warnings as
 * failures. A Stage holds one item at a time: show() replaces it, and exercise() drives the item
 * it is given.
 */
#include "badinput.h"

#include <qgraphsview.h>

#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtCore/qregularexpression.h>
#include <QtTest/qtest.h>

namespace BadInput {

namespace {

constexpr QSize StageSize(400, 300);

} // namespace

Stage::Stage()
    : m_window(std::make_unique<PlotaraTest::QmlWindow>("import QtQuick\nItem {}\n", StageSize))
{
}

Stage::~Stage()
{
    // The body runs before the members are destroyed, so the item goes while the window still
    // exists.
    delete m_item;
}

bool Stage::isReady()
{
    return m_window->rootObject() && m_window->waitForExposed();
}

QQmlComponent *Stage::component(const QByteArray &qml)
{
    auto *component = new QQmlComponent(m_window->view()->engine(), m_window->view());
    component->setData(qml, QUrl());
    // A component with errors is still returned, so the caller has to cope with a failed create().
    if (!component->isReady())
        qWarning().noquote() << component->errorString();
    return component;
}

QQuickItem *Stage::show(const QByteArray &qml)
{
    // Pointers from an earlier show() dangle from here on.
    delete m_item;
    QQmlComponent *made = component(qml);
    QObject *object = made->create();
    delete made;
    m_item = qobject_cast<QQuickItem *>(object);
    if (!m_item) {
        delete object;
        return nullptr;
    }
    m_item->setParentItem(m_window->rootObject());
    // On a timeout the item stays in m_item, and the next show() or the destructor deletes it.
    if (!m_window->waitForFrames(2))
        return nullptr;
    return m_item;
}

void Stage::exercise(QQuickItem *item)
{
    QVERIFY(m_window->waitForFrames(2));
    if (!item)
        return;
    // Across the item and back, then a press, a drag, a release and a turn
    // of the wheel.
    const QRectF area = QRectF(1, 1, item->width() - 2, item->height() - 2)
                                .intersected(QRectF(1, 1, StageSize.width() - 2,
                                                    StageSize.height() - 2));
    // Goes from the bottom left corner to the top right in 21 positions.
    for (int i = 0; i <= 20; ++i) {
        PlotaraTest::hover(item, area.topLeft() + QPointF(area.width() * i / 20,
                                                          area.height() * (20 - i) / 20));
    }
    const QPointF centre = area.center();
    PlotaraTest::mousePress(item, centre);
    PlotaraTest::mouseMove(item, centre + QPointF(15, -10));
    PlotaraTest::mouseRelease(item, centre + QPointF(15, -10));
    PlotaraTest::wheel(item, centre, QPoint(0, 120));
    QVERIFY(m_window->waitForFrames(2));
}

void Stage::runViewRow(const QByteArray &qml)
{
    // The calling test's table must have columns named action and warnings.
    QFETCH(Action, action);
    QFETCH(QList<QByteArray>, warnings);
    auto *view = qobject_cast<QGraphsView *>(show(qml));
    QVERIFY(view);
    run(view, action, warnings);
}

void failOnUndocumentedWarnings()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void Stage::expect(const QList<QByteArray> &warnings)
{
    for (const QByteArray &warning : warnings) {
        // A leading ^ marks a pattern; other texts must match the whole message. Each call covers
        // one message, and the test fails if it never comes.
        if (warning.startsWith('^'))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QString::fromUtf8(warning)));
        else
            QTest::ignoreMessage(QtWarningMsg, warning.constData());
    }
}

} // namespace BadInput
