/*
 * Loads short QML documents through a real engine and checks from C++ what the resulting theme
 * holds, which covers bindings, list properties and load order that plain setter calls cannot
 * show. Most tests pass their text to create(), cast the root object to QGraphsTheme and read its
 * getters, and some then change a nested object to see whether the theme follows. Nested objects
 * are looked up by objectName, because QML ids are not visible to findChild(). The last test goes
 * on to render a window and compares its pixels.
 */
#include <plotaratest.h>

#include <qgraphstheme.h>
#include <qquickgraphscolor.h>

#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>
#include <QtTest/qtest.h>

#include <memory>

using Scheme = QGraphsTheme::ColorScheme;

namespace {

// Gives an invalid QColor if the gradient has no stop at the position, so the caller's comparison
// fails instead of reading past the list.
QColor stopAt(const QLinearGradient &gradient, qreal position)
{
    for (const QGradientStop &stop : gradient.stops()) {
        // The shift by 1.0 keeps the relative comparison usable for the stop at 0.
        if (qFuzzyCompare(stop.first + 1.0, position + 1.0))
            return stop.second;
    }
    return QColor();
}

} // namespace

// GraphsTheme as QML documents declare it.
class tst_QmlTheme : public QObject
{
    Q_OBJECT

private slots:
    // The rows differ only in the order of two lines, and both have to end with the same theme.
    void userColorSurvivesSchemeInEitherOrder_data();
    void userColorSurvivesSchemeInEitherOrder();
    void listsAreReadableFromQml();
    void baseColorsAndGradientsFromQml();
    void highlightGradientFromQmlFollowsItsStops();
    void themeChildrenHoldDeclaredObjects();
    void nullBaseColorWarns();
    void themeColoursReachPixels();

private:
    // The caller owns the result, which is null if the document does not load.
    std::unique_ptr<QObject> create(const QByteArray &qml);
    // Shared by all tests. It outlives the objects made from it, since each test holds its object
    // in a local pointer.
    QQmlEngine m_engine;
};

std::unique_ptr<QObject> tst_QmlTheme::create(const QByteArray &qml)
{
    QQmlComponent component(&m_engine);
    // The text has no file behind it; the URL supplies the name used in error messages.
    component.setData(qml, QUrl(QStringLiteral("inline.qml")));
    std::unique_ptr<QObject> object(component.create());
    // Logged here because the component, and with it the error text, is gone once the function
    // returns. A caller sees only a null pointer.
    if (!object)
        qWarning().noquote() << component.errorString();
    return object;
}

void tst_QmlTheme::userColorSurvivesSchemeInEitherOrder_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("scheme first") << QByteArray("colorScheme: GraphsTheme.ColorScheme.Dark\n"
                                                "gridMainColor: \"#123456\"\n");
    QTest::newRow("colour first") << QByteArray("gridMainColor: \"#123456\"\n"
                                                "colorScheme: GraphsTheme.ColorScheme.Dark\n");
}

void tst_QmlTheme::userColorSurvivesSchemeInEitherOrder()
{
    QFETCH(QByteArray, body);
    // The row's two lines are placed in a document that also sets the series colours, so both
    // kinds of user value meet the dark scheme during loading.
    auto object = create("import QtQuick\nimport Plotara\nGraphsTheme {\n" + body
                         + "seriesColors: [\"#ff0000\", \"#00ff00\"]\n}\n");
    auto *theme = qobject_cast<QGraphsTheme *>(object.get());
    QVERIFY(theme);
    QCOMPARE(theme->colorScheme(), Scheme::Dark);
    // The user's grid colour wins in both orders, because the scheme is applied before the
    // component is complete. The background, which the document does not set, turns dark.
    QCOMPARE(theme->gridMainColor(), QColor(0x123456));
    QCOMPARE(theme->backgroundColor(), QColor(0x262626));

    // On the loaded theme the same scheme does replace the grid colour, but not the series list.
    // That the engine completed the theme shows only here.
    theme->setColorScheme(Scheme::Dark);
    QCOMPARE(theme->gridMainColor(), QColor(0xAEABAB));
    QCOMPARE(theme->seriesColors(), (QList<QColor>{ QColor(0xFF0000), QColor(0x00FF00) }));
}

void tst_QmlTheme::listsAreReadableFromQml()
{
    // The extra properties are bindings on the theme's lists. If one is evaluated before the theme
    // line takes effect, the list's notify signal has to run it again for the palette's values to
    // arrive.
    auto object = create("import QtQuick\n"
                         "import Plotara\n"
                         "GraphsTheme {\n"
                         "    theme: GraphsTheme.Theme.OrangeSeries\n"
                         "    property int colorCount: seriesColors.length\n"
                         "    property color third: seriesColors[2]\n"
                         "    property int gradientCount: seriesGradients.length\n"
                         "    property var unscoped: GraphsTheme.OrangeSeries\n"
                         "    property int scoped: GraphsTheme.Theme.OrangeSeries\n"
                         "}\n");
    QVERIFY(object);
    QCOMPARE(object->property("colorCount").toInt(), 5);
    // Index 2 is the third colour of OrangeSeries.
    QCOMPARE(object->property("third").value<QColor>(), QColor(0xFF7200));
    QCOMPARE(object->property("gradientCount").toInt(), 5);
    QCOMPARE(object->property("scoped").toInt(), int(QGraphsTheme::Theme::OrangeSeries));
    // The unscoped name gives undefined in QML, which reaches C++ as an invalid QVariant.
    QVERIFY(!object->property("unscoped").isValid()); // enums are scoped only
}

void tst_QmlTheme::baseColorsAndGradientsFromQml()
{
    // Colours and gradient are declared as children first and then listed by id, so the lists
    // refer to objects that can still be changed on their own.
    auto object = create("import QtQuick\n"
                         "import Plotara\n"
                         "GraphsTheme {\n"
                         "    Color { id: first; objectName: \"first\"; color: \"#102030\" }\n"
                         "    Color { id: second; color: \"#405060\" }\n"
                         "    Gradient { id: fade; objectName: \"fade\"\n"
                         "        GradientStop { position: 0; color: \"#000000\" }\n"
                         "        GradientStop { position: 1; color: \"#ffffff\" } }\n"
                         "    baseColors: [first, second]\n"
                         "    baseGradients: [fade]\n"
                         "}\n");
    auto *theme = qobject_cast<QGraphsTheme *>(object.get());
    QVERIFY(theme);
    QCOMPARE(theme->seriesColors(), (QList<QColor>{ QColor(0x102030), QColor(0x405060) }));
    // The two user lists are independent: one gradient stays one, although there are two colours.
    QCOMPARE(theme->seriesGradients().size(), 1);
    QCOMPARE(stopAt(theme->seriesGradients().first(), 1.0), QColor(Qt::white));

    auto *first = theme->findChild<QQuickGraphsColor *>(QStringLiteral("first"));
    QVERIFY(first);
    // Changes the declared object and not the theme, so the new colour arrives only if the theme
    // follows its entries after loading.
    first->setColor(QColor(0x0A0B0C));
    QCOMPARE(theme->seriesColors().first(), QColor(0x0A0B0C));

    QObject *fade = theme->findChild<QObject *>(QStringLiteral("fade"));
    QVERIFY(fade);
    // Reaches the gradient's stop list by property name, without needing the private Qt Quick
    // headers for its type.
    QQmlListReference stops(fade, "stops");
    QVERIFY(stops.isValid());
    // The second stop in the document, the one at position 1. The theme has to notice a change
    // this deep to convert the gradient again.
    stops.at(1)->setProperty("color", QColor(Qt::red));
    QCOMPARE(stopAt(theme->seriesGradients().first(), 1.0), QColor(Qt::red));
}

void tst_QmlTheme::highlightGradientFromQmlFollowsItsStops()
{
    auto object = create("import QtQuick\n"
                         "import Plotara\n"
                         "GraphsTheme {\n"
                         "    Gradient { id: glow; objectName: \"glow\"\n"
                         "        GradientStop { position: 0; color: \"#112233\" }\n"
                         "        GradientStop { position: 1; color: \"#445566\" } }\n"
                         "    singleHighlightGradient: glow\n"
                         "}\n");
    auto *theme = qobject_cast<QGraphsTheme *>(object.get());
    QVERIFY(theme);
    QCOMPARE(stopAt(theme->singleHighlightGradient(), 0.0), QColor(0x112233));
    QCOMPARE(stopAt(theme->singleHighlightGradient(), 1.0), QColor(0x445566));
    // The other highlight was not set in the document, so its gradient still ends in its own
    // highlight colour.
    QCOMPARE(stopAt(theme->multiHighlightGradient(), 1.0), theme->multiHighlightColor());

    QObject *glow = theme->findChild<QObject *>(QStringLiteral("glow"));
    QQmlListReference stops(glow, "stops");
    // The first stop, at position 0. Blue has to replace 0x112233 without singleHighlightGradient
    // being assigned again.
    stops.at(0)->setProperty("color", QColor(Qt::blue));
    QCOMPARE(stopAt(theme->singleHighlightGradient(), 0.0), QColor(Qt::blue));
}

void tst_QmlTheme::themeChildrenHoldDeclaredObjects()
{
    auto object = create("import QtQuick\n"
                         "import Plotara\n"
                         "GraphsTheme {\n"
                         "    Color { color: \"red\" }\n"
                         "    property int childCount: themeChildren.length\n"
                         "}\n");
    QVERIFY(object);
    QCOMPARE(object->property("childCount").toInt(), 0);
    // A declared colour is not a base colour until listed there.
    QCOMPARE(qobject_cast<QGraphsTheme *>(object.get())->seriesColors(),
             QList<QColor>{ QColor(Qt::black) });
}

void tst_QmlTheme::nullBaseColorWarns()
{
    QTest::ignoreMessage(QtWarningMsg, "Color is invalid, use Color");
    // A null entry draws the warning but does not make the document fail, so an object is still
    // created.
    auto object = create("import Plotara\nGraphsTheme { baseColors: [null] }\n");
    QVERIFY(object);
}

void tst_QmlTheme::themeColoursReachPixels()
{
    // The inner rectangle covers x from 100 to 300 and y from 50 to 150 in a window of 400 by 300,
    // which leaves a margin in the theme's background colour on every side.
    PlotaraTest::QmlWindow window("import QtQuick\n"
                                  "import Plotara\n"
                                  "Rectangle {\n"
                                  "    GraphsTheme { id: theme; objectName: \"theme\"\n"
                                  "        colorScheme: GraphsTheme.ColorScheme.Dark\n"
                                  "        theme: GraphsTheme.Theme.BlueSeries }\n"
                                  "    color: theme.backgroundColor\n"
                                  "    Rectangle { x: 100; y: 50; width: 200; height: 100\n"
                                  "        color: theme.seriesColors[1] }\n"
                                  "}\n",
                                  QSize(400, 300));
    // Checked first so that a QML mistake is reported with its own error text and not as a wrong
    // pixel.
    QVERIFY2(window.rootObject(), qPrintable(window.errors()));
    // Nothing is sure to be drawn until the window is exposed, so the grab has to wait for it.
    QVERIFY(window.waitForExposed());
    const QImage image = window.grab();
    // The point (10, 10) lies in the margin and (200, 100) in the centre of the inner rectangle,
    // whose colour is the second of BlueSeries.
    PLOTARA_COMPARE_PIXEL(image, QPointF(10, 10), QColor(0x262626), 1);
    PLOTARA_COMPARE_PIXEL(image, QPointF(200, 100), QColor(0x4A86FC), 1);
    // Extends the check from one point to the whole inner rectangle, which has to be filled to its
    // edges.
    QCOMPARE(PlotaraTest::coverage(image, QRectF(100, 50, 200, 100), QColor(0x4A86FC), 1), 100.0);
}

// The moc output belongs below the class, since Q_OBJECT is used in this .cpp file itself.
QTEST_MAIN(tst_QmlTheme)
#include "tst_qmltheme.moc"
