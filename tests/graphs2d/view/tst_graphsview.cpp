/*
 * Drives a QGraphsView through its setters and through series signals emitted by hand, then
 * compares its geometry, series list, own signals and private state with worked-out values. Each
 * test builds its own view, so the tests share no state and can run in any order. Bare views on
 * the stack are enough where a setter has its effect at once; where painting or QML parsing
 * matters, the view is loaded from QML text in a window, and theme changes are given frames to
 * take effect. seriesOf() reads the series back through the QML list property.
 */
#include <plotaratest.h>

#include <axisrenderer_p.h>
#include <qabstractseries_p.h>
#include <qgraphstheme.h>
#include <qgraphsview.h>
#include <qgraphsview_p.h>
#include <qvalueaxis.h>

#include <QtQml/qqmllist.h>
#include <QtQuick/private/qquickrectangle_p.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <memory>

// A series of any kind, with nothing of its own.
class FakeSeries : public QAbstractSeries
{
    Q_OBJECT

public:
    // The new private object is handed to the base by reference, in Qt's d-pointer manner. Both
    // arguments have defaults because the array of series in insertSeriesPlacesOrMoves() and
    // qmlRegisterType() need a default constructor.
    explicit FakeSeries(SeriesType type = SeriesType::Line, QObject *parent = nullptr)
        : QAbstractSeries(*new QAbstractSeriesPrivate, parent), m_type(type)
    {
    }
    // Fixed at construction. The paint-step test relies on it to tell a Bar series from a Line
    // series.
    SeriesType type() const override { return m_type; }

private:
    SeriesType m_type;
};

namespace {

// Goes through the property that QML uses, so the result has the list's order and would show a
// duplicate. Elements stay QObject pointers, as QQmlListReference returns them, and are compared
// by identity.
QList<QObject *> seriesOf(QGraphsView &view)
{
    QQmlListReference list(&view, "seriesList");
    QList<QObject *> objects;
    for (qsizetype i = 0; i < list.count(); ++i)
        objects.append(list.at(i));
    return objects;
}

} // namespace

// The view as a container of series, axes and theme, and the geometry it
// hands to its renderers.
class tst_GraphsView : public QObject
{
    Q_OBJECT

private slots:
    void plotAreaLeavesRoomForMarginsAndAxes();
    void marginsAnnounceAfterTheyApply();
    // Qt Test runs the slot ending in _data to fill the table for the slot of the same name, once
    // per row; it is not a test itself.
    void insertSeriesPlacesOrMoves_data();
    void insertSeriesPlacesOrMoves();
    void seriesAreConnectedOnce();
    void removeSeriesIgnoresWhatIsNotInTheList();
    void removedBarSeriesWaitForThePaintStep();
    void hoverIsAggregatedOverSeries();
    void hoveredSeriesThatLeavesEndsTheHover();
    void themeFallsBackToTheDefaultTheme();
    void destroyedThemeFallsBackToTheDefaultTheme();
    void axisSharedByBothSidesStaysAttached();
    void destroyedAxisIsDetachedAndCleared();
    void axisRendererIsSizedAtCreation();
    void backgroundRectangleFollowsTheTheme();
    void seriesColorCountOnlyRises();
    void qmlSeriesListRoutesToTheSeriesOperations();
};

void tst_GraphsView::plotAreaLeavesRoomForMarginsAndAxes()
{
    QGraphsView view;
    view.setSize(QSizeF(400, 300));
    // Without axes just the default margins of 20 count: 400 - 2 * 20 = 360 and 300 - 2 * 20 =
    // 260.
    QCOMPARE(view.plotAreaRect(), QRectF(20, 20, 360, 260));

    QValueAxis axis;
    // The axis is declared after the view and so dies first, while still set; the view has to let
    // go of it then.
    view.setAxisY(&axis);
    // Setting axisY alone takes 60 more at the left and 40 more at the bottom: x is 20 + 60 = 80,
    // the width 400 - 80 - 20 = 300, the height 300 - 20 - 20 - 40 = 220.
    QCOMPARE(view.plotAreaRect(), QRectF(80, 20, 300, 220));

    // A view smaller than its margins gets an empty area, not a clamp.
    view.setSize(QSizeF(50, 50));
    // The sizes go negative by plain subtraction: 50 - 80 - 20 = -50 and 50 - 20 - 20 - 40 = -30.
    // QRectF calls such a rectangle empty.
    QCOMPARE(view.plotAreaRect(), QRectF(80, 20, -50, -30));
}

void tst_GraphsView::marginsAnnounceAfterTheyApply()
{
    QGraphsView view;
    view.setSize(QSizeF(400, 300));
    QRectF seen;
    // The lambda runs inside the emission, so it records the area as a listener would find it. A
    // signal sent before the margin is stored would leave the old left edge of 20 in it.
    connect(&view, &QGraphsView::marginLeftChanged, &view, [&] { seen = view.plotAreaRect(); });
    view.setMarginLeft(50);
    QCOMPARE(seen, QRectF(50, 20, 330, 260));

    // Margins compare fuzzily: 20 + 1e-12 counts as 20 (though it is
    // another double), 20 + 1e-10 does not.
    QSignalSpy top(&view, &QGraphsView::marginTopChanged);
    // Keeps the next step meaningful: if the sum rounded to 20, setting it would be no change at
    // all and would prove nothing about the fuzzy comparison.
    static_assert(20.0 + 1e-12 != 20.0);
    view.setMarginTop(20.0 + 1e-12);
    // The signal count is what tells the two values apart, since QCOMPARE is fuzzy on doubles too.
    QCOMPARE(top.count(), 0);
    QCOMPARE(view.marginTop(), 20.0);
    view.setMarginTop(20.0 + 1e-10);
    QCOMPARE(top.count(), 1);
    view.setMarginTop(5);
    QCOMPARE(top.count(), 2);
}

// The index counts positions with the series still in its old place. In the first row series 1
// goes to index 3, in front of series 3; once it is taken out everything behind it moves up by
// one, so it ends at position 2 and the order is 0, 2, 1, 3.
void tst_GraphsView::insertSeriesPlacesOrMoves_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<qsizetype>("index");
    QTest::addColumn<QList<int>>("order");

    // Series 0 to 3 are in the list; 4 is new.
    QTest::newRow("later") << 1 << qsizetype(3) << QList<int>{ 0, 2, 1, 3 };
    // A move towards the front needs no such shift: the places before the old one are unaffected
    // by taking the series out.
    QTest::newRow("earlier") << 3 << qsizetype(0) << QList<int>{ 3, 0, 1, 2 };
    // Index 4 is the size of the list, hence its end. With series 0 taken out, the end is position
    // 3.
    QTest::newRow("append present") << 0 << qsizetype(4) << QList<int>{ 1, 2, 3, 0 };
    QTest::newRow("same place") << 2 << qsizetype(2) << QList<int>{ 0, 1, 2, 3 };
    QTest::newRow("new at front") << 4 << qsizetype(0) << QList<int>{ 4, 0, 1, 2, 3 };
    // Out-of-range indexes are brought to the nearest end instead of being refused: -5 becomes 0,
    // and 99 becomes 4, the size before the insertion.
    QTest::newRow("new below 0 clamps") << 4 << qsizetype(-5) << QList<int>{ 4, 0, 1, 2, 3 };
    QTest::newRow("new past the end clamps") << 4 << qsizetype(99) << QList<int>{ 0, 1, 2, 3, 4 };
}

void tst_GraphsView::insertSeriesPlacesOrMoves()
{
    QFETCH(int, series);
    QFETCH(qsizetype, index);
    QFETCH(QList<int>, order);

    QGraphsView view;
    FakeSeries all[5];
    for (int i = 0; i < 4; ++i)
        view.addSeries(&all[i]);
    view.insertSeries(index, &all[series]);
    QList<QObject *> expected;
    for (int i : order)
        expected.append(&all[i]);
    // Comparing the whole list also catches a moved series that was left behind at its old place.
    QCOMPARE(seriesOf(view), expected);
    QCOMPARE(all[series].graph(), &view);
}

// A second connection would not show in the list, but each emission would then be relayed twice.
// So the test counts relayed hover signals after adding twice, removing, and adding again.
void tst_GraphsView::seriesAreConnectedOnce()
{
    QGraphsView view;
    FakeSeries series;
    QSignalSpy hover(&view, &QGraphsView::hover);
    view.addSeries(&series);
    view.addSeries(&series);
    QCOMPARE(seriesOf(view).size(), 1);
    emit series.hover(QStringLiteral("s"), QPointF(1, 2), QPointF(3, 4));
    QCOMPARE(hover.count(), 1);
    // takeFirst() also empties the spy, so the counts below start from 0.
    QCOMPARE(hover.takeFirst(),
             (QVariantList{ QStringLiteral("s"), QPointF(1, 2), QPointF(3, 4) }));

    // Removing disconnects; adding again connects once more.
    view.removeSeries(&series);
    emit series.hover(QStringLiteral("s"), QPointF(), QPointF());
    QCOMPARE(hover.count(), 0);
    view.addSeries(&series);
    emit series.hover(QStringLiteral("s"), QPointF(), QPointF());
    QCOMPARE(hover.count(), 1);
}

void tst_GraphsView::removeSeriesIgnoresWhatIsNotInTheList()
{
    QGraphsView view;
    QGraphsView other;
    FakeSeries mine;
    FakeSeries theirs;
    QObject notASeries;
    view.addSeries(&mine);
    // addSeries() accepts a plain QObject but does not list it.
    view.addSeries(&notASeries);
    other.addSeries(&theirs);
    QCOMPARE(seriesOf(view), QList<QObject *>{ &mine });

    // The casts pick the overload that takes an index; a bare 0 would fit a pointer as well and be
    // ambiguous. With one series in the list, -1 and 1 are the nearest invalid indexes on either
    // side.
    view.removeSeries(qsizetype(-1));
    view.removeSeries(qsizetype(1));
    view.removeSeries(nullptr);
    view.removeSeries(&theirs);
    QCOMPARE(seriesOf(view), QList<QObject *>{ &mine });
    // Asking the wrong view must not clear the series' link to the view that does hold it.
    QCOMPARE(theirs.graph(), &other);
    QVERIFY(other.hasSeries(&theirs));
    QVERIFY(!view.hasSeries(nullptr));

    view.removeSeries(qsizetype(0));
    QVERIFY(seriesOf(view).isEmpty());
    QCOMPARE(mine.graph(), nullptr);
}

void tst_GraphsView::removedBarSeriesWaitForThePaintStep()
{
    QGraphsView view;
    // On the heap because the test destroys it halfway, while the view still remembers it.
    auto *bars = new FakeSeries(QAbstractSeries::SeriesType::Bar);
    FakeSeries line;
    view.addSeries(bars);
    view.addSeries(&line);
    view.removeSeries(bars);
    view.removeSeries(&line);
    // A reference to the view's own list, so the checks after the delete see its current content.
    // Just the bar series is in it; the removed line series leaves no trace.
    const auto &removed = QGraphsViewPrivate::get(&view)->removedBarSeries;
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.first().data(), bars);
    // Kept by a guard: a destroyed series leaves a null entry, not a dangling one.
    delete bars;
    QCOMPARE(removed.size(), 1);
    QVERIFY(removed.first().isNull());
}

// The view reports one enter when the first series is hovered and one exit when the last is left.
// The number of hovered series goes 1, 2, 1, 0 here, and the two steps in between stay silent.
void tst_GraphsView::hoverIsAggregatedOverSeries()
{
    QGraphsView view;
    FakeSeries first;
    FakeSeries second;
    view.addSeries(&first);
    view.addSeries(&second);
    QSignalSpy enter(&view, &QGraphsView::hoverEnter);
    QSignalSpy exit(&view, &QGraphsView::hoverExit);

    emit first.hoverEnter(QStringLiteral("first"), QPointF(1, 1), QPointF(2, 2));
    emit second.hoverEnter(QStringLiteral("second"), QPointF(1, 1), QPointF(2, 2));
    QCOMPARE(enter.count(), 1);
    QCOMPARE(enter.first().first().toString(), QStringLiteral("first"));

    emit first.hoverExit(QStringLiteral("first"), QPointF(5, 5));
    QCOMPARE(exit.count(), 0);
    emit second.hoverExit(QStringLiteral("second"), QPointF(6, 6));
    QCOMPARE(exit.count(), 1);
    // The exit carries the name and position of the series that was left last, not of the one that
    // started the hover.
    QCOMPARE(exit.first(), (QVariantList{ QStringLiteral("second"), QPointF(6, 6) }));

    // An exit without an enter changes nothing.
    emit first.hoverExit(QStringLiteral("first"), QPointF());
    // If the stray exit had taken a count down to -1, this enter would bring it just to 0 and go
    // unreported.
    emit first.hoverEnter(QStringLiteral("first"), QPointF(), QPointF());
    QCOMPARE(enter.count(), 2);
}

void tst_GraphsView::hoveredSeriesThatLeavesEndsTheHover()
{
    QGraphsView view;
    auto series = std::make_unique<FakeSeries>();
    series->setName(QStringLiteral("gone"));
    view.addSeries(series.get());
    QSignalSpy exit(&view, &QGraphsView::hoverExit);
    emit series->hoverEnter(series->name(), QPointF(3, 4), QPointF());
    // Destroys the series while it is hovered, so no hoverExit of its own will come.
    series.reset();
    QCOMPARE(exit.count(), 1);
    // The view has to supply the exit itself, with the series' name and the first position from
    // its enter.
    QCOMPARE(exit.first(), (QVariantList{ QStringLiteral("gone"), QPointF(3, 4) }));

    FakeSeries next;
    view.addSeries(&next);
    QSignalSpy enter(&view, &QGraphsView::hoverEnter);
    // Shows that the hover state was reset: with the dead series still counted, this enter would
    // be swallowed.
    emit next.hoverEnter(QStringLiteral("next"), QPointF(), QPointF());
    QCOMPARE(enter.count(), 1);
}

void tst_GraphsView::themeFallsBackToTheDefaultTheme()
{
    QGraphsView view;
    QCOMPARE(view.theme(), nullptr);
    QGraphsTheme user;
    QSignalSpy changed(&view, &QGraphsView::themeChanged);
    view.setTheme(&user);
    QCOMPARE(view.theme(), &user);
    view.setTheme(&user);
    // Setting the same theme again is no change and sends no signal.
    QCOMPARE(changed.count(), 1);

    view.setTheme(nullptr);
    // A null theme is not kept: the view puts a default theme in its place, so theme() is null
    // just at the start, before any has been set.
    QGraphsTheme *fallback = view.theme();
    QVERIFY(fallback && fallback != &user);
    QCOMPARE(fallback->theme(), QGraphsTheme::Theme::PlotaraGreen);
    QCOMPARE(changed.count(), 2);

    // The view no longer follows the user theme.
    user.setGridMainColor(Qt::red);
    QVERIFY(fallback->gridMainColor() != QColor(Qt::red));
}

void tst_GraphsView::destroyedThemeFallsBackToTheDefaultTheme()
{
    PlotaraTest::QmlWindow window("import QtQuick\nimport Plotara\n"
                                  "GraphsView { axisY: ValueAxis {} }\n");
    auto *view = qobject_cast<QGraphsView *>(window.rootObject());
    QVERIFY2(view, qPrintable(window.errors()));
    // A view loaded from QML already has its default theme, unlike the bare view above. The
    // pointer is kept to check that the same object returns.
    QGraphsTheme *fallback = view->theme();
    QVERIFY(fallback);

    auto *user = new QGraphsTheme;
    user->setBackgroundColor(QColor(0x123456));
    view->setTheme(user);
    // Created after setTheme(), so the one signal counted is that of the destruction.
    QSignalSpy changed(view, &QGraphsView::themeChanged);
    delete user;
    QCOMPARE(view->theme(), fallback);
    QCOMPARE(changed.count(), 1);
    // Polishing with the fallback works.
    QVERIFY(window.waitForExposed());
    QVERIFY(window.waitForFrames(2));
}

void tst_GraphsView::axisSharedByBothSidesStaysAttached()
{
    QGraphsView view;
    QValueAxis shared;
    QValueAxis other;
    const auto &attached = QGraphsViewPrivate::get(&view)->attachedAxes;

    view.setAxisY(&shared);
    QSignalSpy axisX(&view, &QGraphsView::axisXChanged);
    view.setAxisX(&shared);
    // An axis in both roles is attached once. It was made axisX last, so its orientation is
    // horizontal.
    QCOMPARE(attached, QList<QAbstractAxis *>{ &shared });
    QCOMPARE(shared.orientation(), Qt::Horizontal);
    QCOMPARE(axisX.count(), 1);

    // Replacing axisY keeps the axis that is still axisX.
    view.setAxisY(&other);
    QCOMPARE(attached, (QList<QAbstractAxis *>{ &shared, &other }));
    QCOMPARE(view.axisX(), &shared);

    // Once neither side uses it, it is detached.
    view.setAxisX(nullptr);
    QCOMPARE(attached, QList<QAbstractAxis *>{ &other });
}

void tst_GraphsView::destroyedAxisIsDetachedAndCleared()
{
    QGraphsView view;
    auto *axis = new QValueAxis;
    view.setAxisX(axis);
    view.setAxisY(axis);
    // Both spies start after the setters, so each counts just the signal caused by the delete.
    QSignalSpy axisX(&view, &QGraphsView::axisXChanged);
    QSignalSpy axisY(&view, &QGraphsView::axisYChanged);
    delete axis;
    QCOMPARE(view.axisX(), nullptr);
    QCOMPARE(view.axisY(), nullptr);
    QCOMPARE(axisX.count(), 1);
    QCOMPARE(axisY.count(), 1);
    QVERIFY(QGraphsViewPrivate::get(&view)->attachedAxes.isEmpty());
}

void tst_GraphsView::axisRendererIsSizedAtCreation()
{
    QGraphsView view;
    // The size comes before the axis, so no later resize can correct the renderer: it must take
    // 500 by 400 from the view when it is made.
    view.setSize(QSizeF(500, 400));
    QValueAxis axis;
    view.setAxisX(&axis);
    AxisRenderer *renderer = QGraphsViewPrivate::get(&view)->axisRenderer;
    QVERIFY(renderer);
    QCOMPARE(renderer->parentItem(), &view);
    QCOMPARE(renderer->size(), QSizeF(500, 400));
    // Behind items at the default z of 0, yet in front of the background rectangle, which lies at
    // -2.
    QCOMPARE(renderer->z(), -1.0);
    view.setSize(QSizeF(300, 200));
    QCOMPARE(renderer->size(), QSizeF(300, 200));
}

void tst_GraphsView::backgroundRectangleFollowsTheTheme()
{
    PlotaraTest::QmlWindow window("import QtQuick\nimport Plotara\n"
                                  "GraphsView {\n"
                                  "  theme: GraphsTheme { backgroundVisible: false }\n"
                                  "}\n");
    auto *view = qobject_cast<QGraphsView *>(window.rootObject());
    QVERIFY2(view, qPrintable(window.errors()));
    QVERIFY(window.waitForExposed());
    // Searched anew on each call, since the rectangle appears and disappears with the theme's
    // setting.
    const auto rectangles = [view] { return view->findChildren<QQuickRectangle *>(); };
    QVERIFY(rectangles().isEmpty());

    view->theme()->setBackgroundVisible(true);
    QVERIFY(window.waitForFrames(2));
    QCOMPARE(rectangles().size(), 1);
    QQuickRectangle *background = rectangles().first();
    QCOMPARE(background->z(), -2.0);
    QCOMPARE(background->size(), view->size());
    QCOMPARE(background->color(), view->theme()->backgroundColor());
    const QImage image = window.grab();
    // The point (5, 5) lies in the margin of 20, outside the plot area, so nothing but the
    // background is drawn there.
    PLOTARA_COMPARE_PIXEL(image, QPointF(5, 5), view->theme()->backgroundColor(), 2);

    view->theme()->setBackgroundVisible(false);
    QVERIFY(window.waitForFrames(2));
    // Retries while events are processed, so a rectangle that is deleted with a delay also passes.
    QTRY_VERIFY(rectangles().isEmpty());
}

void tst_GraphsView::seriesColorCountOnlyRises()
{
    QGraphsView view;
    QCOMPARE(view.seriesColorCount(), 0);
    view.raiseSeriesColorCount(3);
    // Lower than the 3 already reached, so it is ignored.
    view.raiseSeriesColorCount(1);
    QCOMPARE(view.seriesColorCount(), 3);
}

void tst_GraphsView::qmlSeriesListRoutesToTheSeriesOperations()
{
    // Must come before the window, whose QML text imports this module.
    qmlRegisterType<FakeSeries>("PlotaraTest", 1, 0, "FakeSeries");
    PlotaraTest::QmlWindow window("import QtQuick\nimport Plotara\nimport PlotaraTest\n"
                                  "GraphsView {\n"
                                  "  FakeSeries { objectName: 'a' }\n"
                                  "  Item { objectName: 'not a series' }\n"
                                  "  FakeSeries { objectName: 'b' }\n"
                                  "  FakeSeries { objectName: 'c' }\n"
                                  "}\n");
    auto *view = qobject_cast<QGraphsView *>(window.rootObject());
    QVERIFY2(view, qPrintable(window.errors()));
    auto *a = view->findChild<FakeSeries *>(QStringLiteral("a"));
    auto *b = view->findChild<FakeSeries *>(QStringLiteral("b"));
    auto *c = view->findChild<FakeSeries *>(QStringLiteral("c"));
    // Declaration order is kept, and the Item between the series is not listed.
    QCOMPARE(seriesOf(*view), (QList<QObject *>{ a, b, c }));

    QQmlListReference list(view, "seriesList");
    // c already stands at index 2. Putting it in the place of b moves it instead of listing it
    // twice, which leaves a and c, and b loses its link to the view.
    QVERIFY(list.replace(1, c));
    QCOMPARE(seriesOf(*view), (QList<QObject *>{ a, c }));
    QCOMPARE(b->graph(), nullptr);
    QVERIFY(list.removeLast());
    QCOMPARE(seriesOf(*view), QList<QObject *>{ a });
    QVERIFY(list.clear());
    QVERIFY(seriesOf(*view).isEmpty());
    QCOMPARE(a->graph(), nullptr);
}

// Supplies main() with a GUI application. The moc output is included below because the Q_OBJECT
// classes are defined in this source file, not in a header.
QTEST_MAIN(tst_GraphsView)
#include "tst_graphsview.moc"
