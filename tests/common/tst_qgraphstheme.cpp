/*
 * Checks what a QGraphsTheme driven from C++ reports: default values, palettes, signal order,
 * which user values survive a change, dirty bits and the base colour list. Each test builds its
 * own theme, so no state passes from one to the next. Signals are mostly caught by a
 * PlotaraTest::SignalRecorder attached once the theme is prepared, and its names are compared as a
 * complete ordered list, so an extra, lost or reordered signal fails the test. User colours are
 * treated differently before and after componentComplete(), and since no QML engine runs here,
 * tests that need a completed theme call it themselves.
 */
#include <plotaratest.h>

#include <qgraphstheme.h>
#include <qgraphstheme_p.h>
#include <qquickgraphscolor.h>

#include <QtCore/qpointer.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

using Theme = QGraphsTheme::Theme;
using Scheme = QGraphsTheme::ColorScheme;
using Dirty = QGraphsThemeDirtyBit;

namespace {

// Lets expected palettes be written as plain 0xRRGGBB literals. QColor::fromRgb() ignores the top
// byte and gives an opaque colour, so 0x22D478 needs no alpha of its own.
QList<QColor> colors(std::initializer_list<QRgb> values)
{
    QList<QColor> result;
    for (QRgb value : values)
        result.append(QColor::fromRgb(value));
    return result;
}

// Returns the first stop found at the position. Without a match the result is an invalid QColor,
// which equals no valid expected colour, so a missing stop fails the caller's comparison.
QColor stopAt(const QLinearGradient &gradient, qreal position)
{
    for (const QGradientStop &stop : gradient.stops()) {
        // qFuzzyCompare() works relative to the smaller value, so next to 0.0 it would accept only
        // an exact 0.0. Adding 1.0 to both sides gives positions around zero the same tolerance as
        // those around one.
        if (qFuzzyCompare(stop.first + 1.0, position + 1.0))
            return stop.second;
    }
    return QColor();
}

} // namespace

// Qt Test runs each private slot as a test of its own. A slot whose name ends in _data only fills
// the table, and the slot of the same name without the suffix then runs once for each row.
class tst_QGraphsTheme : public QObject
{
    Q_OBJECT

private slots:
    void defaultsFollowTheLightSchemeWhenNoneIsReported();
    void builtInPalettes_data();
    void builtInPalettes();
    void darkSchemeColors();
    void settingTheSameThemeEmitsNothing();
    void settingTheSameSchemeStillReappliesIt();
    void settersEmitNotifyThenUpdate_data();
    void settersEmitNotifyThenUpdate();
    void widthsCompareFuzzily();
    void colorOverridesSurvivePaletteChanges();
    void overridesSurviveSchemeChangesOnlyBeforeCompletion();
    void seriesColorsUserListHidesPaletteUnlessEmpty();
    void seriesGradientsEmptyListRestoresPalette();
    void dirtyBitsFollowSetters();
    void followersSeeChangesOfTheValuesTheyFollow();
    void createGradientHalvesTheColour();
    void baseColorsShowCurrentColoursUntilUserEntriesArrive();
    void appendingATemporaryBaseColorKeepsIt();
    void baseColorUpdatesFollowTheirPosition();
    void invalidInputWarns();
};

void tst_QGraphsTheme::defaultsFollowTheLightSchemeWhenNoneIsReported()
{
    // QSKIP leaves the function, so the light colours below are checked only where the platform
    // reports no scheme. A dark desktop would give a new theme other values.
    if (QGraphsThemePrivate::systemColorScheme() != Scheme::Unknown)
        QSKIP("The platform reports a colour scheme; the defaults follow it.");

    QGraphsTheme theme;
    // A new theme settles on Light rather than passing on the platform's Unknown, while its
    // palette starts as UserDefined.
    QCOMPARE(theme.colorScheme(), Scheme::Light);
    QCOMPARE(theme.theme(), Theme::UserDefined);
    QCOMPARE(theme.colorStyle(), QGraphsTheme::ColorStyle::Uniform);
    QCOMPARE(theme.backgroundColor(), QColor(0xF2F2F2));
    QCOMPARE(theme.plotAreaBackgroundColor(), QColor(0xFCFCFC));
    QCOMPARE(theme.gridMainColor(), QColor(0x545151));
    QCOMPARE(theme.gridSubColor(), QColor(0xAFAFAF));
    QCOMPARE(theme.axisXMainColor(), QColor(0x545151));
    QCOMPARE(theme.axisZSubColor(), QColor(0xAFAFAF));
    QCOMPARE(theme.labelBackgroundColor(), QColor(0xE7E7E7));
    QCOMPARE(theme.labelTextColor(), QColor(0x6A6A6A));
    QCOMPARE(theme.axisYLabelColor(), QColor(0x6A6A6A));
    QCOMPARE(theme.singleHighlightColor(), QColor(0xCCDC00));
    QCOMPARE(theme.multiHighlightColor(), QColor(0x22D47B));
    // With no palette chosen and no user colours the lists are not empty: they hold one black
    // entry, and the gradient list has one entry to match.
    QCOMPARE(theme.seriesColors(), QList<QColor>{ QColor(Qt::black) });
    QCOMPARE(theme.borderColors(), QList<QColor>{ QColor(Qt::black) });
    QCOMPARE(theme.seriesGradients().size(), 1);

    QCOMPARE(theme.gridMainWidth(), 2.0);
    QCOMPARE(theme.gridSubWidth(), 1.0);
    QCOMPARE(theme.axisXMainWidth(), 2.0);
    QCOMPARE(theme.axisYSubWidth(), 1.0);
    QCOMPARE(theme.borderWidth(), 1.0);

    QVERIFY(theme.isBackgroundVisible());
    QVERIFY(theme.isPlotAreaBackgroundVisible());
    QVERIFY(theme.isGridVisible());
    QVERIFY(theme.labelsVisible());
    QVERIFY(theme.isLabelBackgroundVisible());
    QVERIFY(theme.isLabelBorderVisible());

    QCOMPARE(theme.labelFont().family(), QStringLiteral("Arial"));
    // Comparing against a default font with just the family replaced also covers size, weight and
    // style, which the family check above would miss.
    QFont arial;
    arial.setFamily(QStringLiteral("Arial"));
    QCOMPARE(theme.labelFont(), arial); // only the family is set
    QCOMPARE(theme.axisXLabelFont(), QFont());

    // The stop at 0 is the highlight colour with its channels halved: 0xCC (204) becomes 0x66
    // (102), 0xDC (220) becomes 0x6E (110), and 0 stays 0.
    QCOMPARE(stopAt(theme.singleHighlightGradient(), 0.0), QColor(0x666E00));
    QCOMPARE(stopAt(theme.singleHighlightGradient(), 1.0), QColor(0xCCDC00));
    // The flag is already raised on a new theme, before any setter has been called.
    QVERIFY(theme.paletteChanged());
}

void tst_QGraphsTheme::builtInPalettes_data()
{
    QTest::addColumn<Theme>("theme");
    QTest::addColumn<QList<QColor>>("expected");

    // The rows list a palette in index order. The test compares whole lists, so the order of the
    // colours matters as much as their values.
    QTest::newRow("PlotaraGreen") << Theme::PlotaraGreen
                                  << colors({ 0xD5F8E7, 0xABF2CE, 0x7BE6B1, 0x51E098, 0x22D478 });
    QTest::newRow("PlotaraGreenNeon")
            << Theme::PlotaraGreenNeon
            << colors({ 0x22D478, 0x00AF80, 0x00897B, 0x006468, 0x00414A });
    QTest::newRow("MixSeries") << Theme::MixSeries
                               << colors({ 0xFFA615, 0x5E45DF, 0x759F1C, 0xF92759, 0x0128F8 });
    QTest::newRow("OrangeSeries") << Theme::OrangeSeries
                                  << colors({ 0xFFC290, 0xFF9C4D, 0xFF7200, 0xD86000, 0xA24900 });
    QTest::newRow("YellowSeries") << Theme::YellowSeries
                                  << colors({ 0xFFE380, 0xFFC500, 0xE2B000, 0xB88F00, 0x8C6D02 });
    QTest::newRow("BlueSeries") << Theme::BlueSeries
                                << colors({ 0x86AFFF, 0x4A86FC, 0x2B6EF1, 0x0750E9, 0x0023DB });
    QTest::newRow("PurpleSeries") << Theme::PurpleSeries
                                  << colors({ 0xE682E7, 0xB646B7, 0x9035B4, 0x6C2BA0, 0x3D2582 });
    QTest::newRow("GreySeries") << Theme::GreySeries
                                << colors({ 0xCCD0D6, 0xA7AEBB, 0x7A869A, 0x566070, 0x3E4654 });
    // UserDefined brings no colours of its own, so this row expects the single black fallback and,
    // through the size check, a single gradient.
    QTest::newRow("UserDefined") << Theme::UserDefined << colors({ 0x000000 });
}

void tst_QGraphsTheme::builtInPalettes()
{
    QFETCH(Theme, theme);
    QFETCH(QList<QColor>, expected);

    QGraphsTheme graphsTheme;
    // Two other palettes are applied first, so anything left over from them would show up in the
    // lists. The UserDefined row in particular has to get back to black from five greens, and the
    // PlotaraGreen row asks for the theme that is already set.
    graphsTheme.setTheme(Theme::GreySeries);
    graphsTheme.setTheme(Theme::PlotaraGreen);
    graphsTheme.setTheme(theme, true);

    QCOMPARE(graphsTheme.theme(), theme);
    QCOMPARE(graphsTheme.seriesColors(), expected);
    // Borders take the same colours as the series as long as the user has set neither list.
    QCOMPARE(graphsTheme.borderColors(), expected);
    const QList<QLinearGradient> gradients = graphsTheme.seriesGradients();
    QCOMPARE(gradients.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QColor color = expected.at(i);
        QCOMPARE(stopAt(gradients.at(i), 1.0), color);
        // Integer division matches the rounding down in the gradients: a red of 0xD5 (213) gives
        // 106, which is 0x6A.
        QCOMPARE(stopAt(gradients.at(i), 0.0),
                 QColor(color.red() / 2, color.green() / 2, color.blue() / 2));
    }
}

void tst_QGraphsTheme::darkSchemeColors()
{
    QGraphsTheme theme;
    // Setting the scheme explicitly makes the result independent of the desktop, so this test
    // needs no skip.
    theme.setColorScheme(Scheme::Dark);
    QCOMPARE(theme.colorScheme(), Scheme::Dark);
    QCOMPARE(theme.backgroundColor(), QColor(0x262626));
    QCOMPARE(theme.plotAreaBackgroundColor(), QColor(0x1F1F1F));
    QCOMPARE(theme.labelBackgroundColor(), QColor(0x2E2E2E));
    QCOMPARE(theme.gridMainColor(), QColor(0xAEABAB));
    QCOMPARE(theme.axisYMainColor(), QColor(0xAEABAB));
    QCOMPARE(theme.gridSubColor(), QColor(0x6A6A6A));
    QCOMPARE(theme.axisXSubColor(), QColor(0x6A6A6A));
    QCOMPARE(theme.singleHighlightColor(), QColor(0xDBEB00));
    QCOMPARE(theme.multiHighlightColor(), QColor(0x22D489));
    QCOMPARE(theme.labelTextColor(), QColor(0xAEAEAE));
    QCOMPARE(theme.axisZLabelColor(), QColor(0xAEAEAE));
    // The highlight gradients are derived again for the new scheme: 0x22D489 halves to 0x11, 0x6A
    // and 0x44, the last from 137 / 2 = 68.
    QCOMPARE(stopAt(theme.multiHighlightGradient(), 0.0), QColor(0x116A44));

    // Unknown keeps what the last scheme wrote.
    theme.setColorScheme(Scheme::Unknown);
    QCOMPARE(theme.colorScheme(), Scheme::Unknown);
    QCOMPARE(theme.backgroundColor(), QColor(0x262626));
}

void tst_QGraphsTheme::settingTheSameThemeEmitsNothing()
{
    QGraphsTheme theme;
    theme.setTheme(Theme::OrangeSeries);
    // Attached after the first setTheme(), so the list holds only what the repeated call sends.
    PlotaraTest::SignalRecorder recorder(&theme);
    theme.setTheme(Theme::OrangeSeries);
    QVERIFY(recorder.names().isEmpty());

    // The palette's lists change too, and say so for QML bindings on them.
    theme.setTheme(Theme::BlueSeries);
    // The theme's own signal and update come first, followed by the three lists that the palette
    // feeds.
    QCOMPARE(recorder.names(),
             (QList<QByteArray>{ "themeChanged", "update", "seriesColorsChanged",
                                 "seriesGradientsChanged", "borderColorsChanged" }));
}

void tst_QGraphsTheme::settingTheSameSchemeStillReappliesIt()
{
    QGraphsTheme theme;
    theme.setColorScheme(Scheme::Dark);
    // Completion has to come before the red below. A user colour set on an unfinished theme would
    // be kept by the next scheme call, and gridMainColorChanged would be missing from the list.
    // The cast reaches the handler through its public interface class.
    static_cast<QQmlParserStatus &>(theme).componentComplete();
    theme.setGridMainColor(Qt::red);
    // Lowered here so that the final check can only pass if a scheme call raises the flag again.
    theme.clearPaletteChanged();

    PlotaraTest::SignalRecorder recorder(&theme);
    theme.setColorScheme(Scheme::Dark);
    // A scheme sends update before the notify signals, the reverse of the plain setters. Only the
    // grid colour is named because red gives way to 0xAEABAB, while the other colours already have
    // their dark values.
    QCOMPARE(recorder.names(),
             (QList<QByteArray>{ "update", "colorSchemeChanged", "gridMainColorChanged" }));
    QCOMPARE(theme.gridMainColor(), QColor(0xAEABAB));

    recorder.clear();
    theme.setColorScheme(Scheme::Dark);
    // Now nothing differs any more, yet the repeated scheme is still announced and still raises
    // the palette flag.
    QCOMPARE(recorder.names(), (QList<QByteArray>{ "update", "colorSchemeChanged" }));
    QVERIFY(theme.paletteChanged());
}

void tst_QGraphsTheme::settersEmitNotifyThenUpdate_data()
{
    // Rows go through the property system, so one test body covers setters with different value
    // types. No row may use the property's default value, since writing that would send no
    // signals.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("notify");

    QTest::newRow("colorStyle") << QByteArray("colorStyle")
                                << QVariant::fromValue(QGraphsTheme::ColorStyle::RangeGradient)
                                << QByteArray("colorStyleChanged");
    QTest::newRow("backgroundColor") << QByteArray("backgroundColor") << QVariant(QColor(Qt::red))
                                     << QByteArray("backgroundColorChanged");
    QTest::newRow("backgroundVisible") << QByteArray("backgroundVisible") << QVariant(false)
                                       << QByteArray("backgroundVisibleChanged");
    QTest::newRow("gridMainWidth") << QByteArray("gridMainWidth") << QVariant(3.5)
                                   << QByteArray("gridMainWidthChanged");
    QTest::newRow("axisXSubColor") << QByteArray("axisXSubColor") << QVariant(QColor(Qt::blue))
                                   << QByteArray("axisXSubColorChanged");
    // Zero here and -1.0 for borderWidth further down are stored as given: the test reads the
    // property back and expects the same number, with no clamping.
    QTest::newRow("axisYMainWidth") << QByteArray("axisYMainWidth") << QVariant(0.0)
                                    << QByteArray("axisYMainWidthChanged");
    QTest::newRow("axisZLabelFont") << QByteArray("axisZLabelFont")
                                    << QVariant(QFont(QStringLiteral("Courier"), 20))
                                    << QByteArray("axisZLabelFontChanged");
    QTest::newRow("labelFont") << QByteArray("labelFont") << QVariant(QFont(QStringLiteral("Serif")))
                               << QByteArray("labelFontChanged");
    QTest::newRow("labelBorderVisible") << QByteArray("labelBorderVisible") << QVariant(false)
                                        << QByteArray("labelBorderVisibleChanged");
    QTest::newRow("borderColors") << QByteArray("borderColors")
                                  << QVariant::fromValue(colors({ 0x123456 }))
                                  << QByteArray("borderColorsChanged");
    QTest::newRow("borderWidth") << QByteArray("borderWidth") << QVariant(-1.0)
                                 << QByteArray("borderWidthChanged");
    QTest::newRow("seriesColors") << QByteArray("seriesColors")
                                  << QVariant::fromValue(colors({ 0x112233, 0x445566 }))
                                  << QByteArray("seriesColorsChanged");
}

void tst_QGraphsTheme::settersEmitNotifyThenUpdate()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, notify);

    QGraphsTheme theme;
    PlotaraTest::SignalRecorder recorder(&theme);
    // setProperty() returns false for a name the class does not declare, so a misspelt row fails
    // here instead of quietly creating a dynamic property.
    QVERIFY(theme.setProperty(property, value));
    // A plain setter sends its notify signal first and update second.
    QCOMPARE(recorder.names(), (QList<QByteArray>{ notify, "update" }));
    QCOMPARE(theme.property(property), value);

    recorder.clear();
    // Writing the same value again is accepted but has to stay silent.
    QVERIFY(theme.setProperty(property, value));
    QVERIFY(recorder.names().isEmpty());
}

void tst_QGraphsTheme::widthsCompareFuzzily()
{
    QGraphsTheme theme;
    PlotaraTest::SignalRecorder recorder(&theme);
    // Relative to the default of 2.0 the difference is about 5e-15, well inside the one part in
    // 10^12 that qFuzzyCompare() allows for doubles, so the setter treats the width as unchanged.
    theme.setGridMainWidth(2.0 + 1e-14);
    theme.setAxisXSubWidth(1.0 - 1e-14);
    QVERIFY(recorder.names().isEmpty());
    // A step of 0.001 is far beyond that tolerance and counts as a real change.
    theme.setGridMainWidth(2.001);
    QCOMPARE(recorder.names(), (QList<QByteArray>{ "gridMainWidthChanged", "update" }));
}

void tst_QGraphsTheme::colorOverridesSurvivePaletteChanges()
{
    QGraphsTheme theme;
    // Setting the value the theme already shows still makes it the user's.
    theme.setGridMainColor(theme.gridMainColor());
    theme.setGridMainColor(QColor(0x112233));
    theme.setBorderColors(colors({ 0x010203 }));
    // A palette change replaces only what the user has not set: the series colours follow
    // MixSeries, whereas the border list stays although the palette would supply one as well.
    theme.setTheme(Theme::MixSeries);
    QCOMPARE(theme.gridMainColor(), QColor(0x112233));
    QCOMPARE(theme.borderColors(), colors({ 0x010203 }));
    QCOMPARE(theme.seriesColors().first(), QColor(0xFFA615));
}

void tst_QGraphsTheme::overridesSurviveSchemeChangesOnlyBeforeCompletion()
{
    QGraphsTheme theme;
    // Puts the theme into the state it has while a QML document is still being loaded. Values set
    // from here to componentComplete() count as declared together, whatever their order.
    static_cast<QQmlParserStatus &>(theme).classBegin();
    theme.setGridMainColor(Qt::red);
    theme.setSeriesColors(colors({ 0xABCDEF }));
    theme.setColorScheme(Scheme::Dark);
    QCOMPARE(theme.gridMainColor(), QColor(Qt::red));
    // Completion itself must not reapply the scheme, or the red would be lost at this point.
    static_cast<QQmlParserStatus &>(theme).componentComplete();
    QCOMPARE(theme.gridMainColor(), QColor(Qt::red));

    // The same call as before completion, with the opposite effect: a scheme set on a finished
    // theme takes the grid colour back.
    theme.setColorScheme(Scheme::Dark);
    QCOMPARE(theme.gridMainColor(), QColor(0xAEABAB));
    // The series colours belong to the palette and not to the scheme, so the user's list stays in
    // place.
    QCOMPARE(theme.seriesColors(), colors({ 0xABCDEF }));

    // Once cleared, the next user value is an override again.
    theme.setGridMainColor(Qt::green);
    QCOMPARE(theme.gridMainColor(), QColor(Qt::green));
}

void tst_QGraphsTheme::seriesColorsUserListHidesPaletteUnlessEmpty()
{
    QGraphsTheme theme;
    QSignalSpy changed(&theme, &QGraphsTheme::seriesColorsChanged);
    theme.setSeriesColors(colors({ 0x101010, 0x202020 }));
    QCOMPARE(changed.size(), 1);
    // The signal carries the new list: the first first() picks the emission, the second its first
    // argument.
    QCOMPARE(changed.first().first().value<QList<QColor>>(), colors({ 0x101010, 0x202020 }));

    // The palette moves on behind the user's list without showing.
    theme.setTheme(Theme::YellowSeries);
    QCOMPARE(theme.seriesColors(), colors({ 0x101010, 0x202020 }));

    // An empty list means no user colours, not no colours. The getter then shows YellowSeries,
    // which was chosen while the user's list still hid it.
    theme.setSeriesColors({});
    QCOMPARE(theme.seriesColors().size(), 5);
    QCOMPARE(theme.seriesColors().first(), QColor(0xFFE380));
}

void tst_QGraphsTheme::seriesGradientsEmptyListRestoresPalette()
{
    QGraphsTheme theme;
    theme.setTheme(Theme::BlueSeries);
    const QList<QLinearGradient> user{ QGraphsTheme::createGradient(Qt::red, 0.25f) };

    PlotaraTest::SignalRecorder recorder(&theme);
    theme.setSeriesGradients(user);
    QCOMPARE(recorder.names(), (QList<QByteArray>{ "seriesGradientsChanged", "update" }));
    QCOMPARE(theme.seriesGradients(), user);

    recorder.clear();
    // The user gradients raised this bit. It is lowered so that the check below can tell whether
    // emptying the list raises it again.
    theme.dirtyBits()->setFlag(Dirty::SeriesGradients, false);
    theme.setSeriesGradients({});
    // Going back to the palette sends update alone, with neither the notify signal nor the dirty
    // bit, even though the getter goes from one gradient to five.
    QCOMPARE(recorder.names(), (QList<QByteArray>{ "update" }));
    QVERIFY(!theme.dirtyBits()->testFlag(Dirty::SeriesGradients));
    QCOMPARE(theme.seriesGradients().size(), 5);
}

void tst_QGraphsTheme::dirtyBitsFollowSetters()
{
    QGraphsTheme theme;
    *theme.dirtyBits() = {};

    // Each of these setters raises its own bit, and the bits add up until somebody lowers them.
    // The field is emptied by hand beforehand because only an exact comparison shows that no other
    // bit was raised.
    theme.setGridMainColor(Qt::red);
    theme.setLabelsVisible(false);
    QCOMPARE(*theme.dirtyBits(), Dirty::GridMainColor | Dirty::LabelsVisible);

    // Axis colours and widths, border colours and widths have no bit.
    *theme.dirtyBits() = {};
    theme.setAxisXMainColor(Qt::red);
    theme.setAxisYSubWidth(5.0);
    theme.setBorderColors(colors({ 0x123456 }));
    theme.setBorderWidth(4.0);
    QCOMPARE(int(theme.dirtyBits()->toInt()), 0);

    theme.setTheme(Theme::GreySeries);
    // Only the Theme bit is raised, although the series colours and gradients change along with
    // the palette.
    QCOMPARE(*theme.dirtyBits(), QGraphsThemeDirtyBitField(Dirty::Theme));
    theme.setColorScheme(Scheme::Dark);
    QVERIFY(theme.dirtyBits()->testFlag(Dirty::ColorScheme));

    theme.resetDirtyBits();
    // Resetting raises every bit instead of lowering them: (1u << 27) - 1 has the lowest 27 bits
    // set. A bit added to or removed from the field changes this number.
    QCOMPARE(theme.dirtyBits()->toInt(), (1u << 27) - 1);
}

void tst_QGraphsTheme::followersSeeChangesOfTheValuesTheyFollow()
{
    QGraphsTheme theme;
    QObject first;
    QObject second;
    QGraphsThemeDirtyBitField firstSaw;
    QGraphsThemeDirtyBitField secondSaw;
    // The inverted empty field asks for every bit, while the second follower names just two. The
    // callbacks collect with |= because one setter may report its changes in several calls.
    QGraphsThemePrivate::followChanges(&theme, &first, ~QGraphsThemeDirtyBitField(),
                                       [&](QGraphsThemeDirtyBitField bits) { firstSaw |= bits; });
    QGraphsThemePrivate::followChanges(
            &theme, &second, Dirty::AxisXLabelColor | Dirty::BackgroundColor,
            [&](QGraphsThemeDirtyBitField bits) { secondSaw |= bits; });
    *theme.dirtyBits() = {};

    // Both followers see a change, whichever looks first; the theme's own
    // field is left as the setter raised it.
    theme.setAxisXLabelColor(Qt::red);
    QCOMPARE(firstSaw, QGraphsThemeDirtyBitField(Dirty::AxisXLabelColor));
    QCOMPARE(secondSaw, QGraphsThemeDirtyBitField(Dirty::AxisXLabelColor));
    QCOMPARE(*theme.dirtyBits(), QGraphsThemeDirtyBitField(Dirty::AxisXLabelColor));

    // The scheme's palette sets no bit of the theme's own, yet its changes
    // reach the followers of each value it changed, and of nothing else.
    firstSaw = {};
    secondSaw = {};
    theme.setColorScheme(Scheme::Dark);
    // testFlags() needs all the named bits but allows others, so this does not limit what else the
    // scheme may report.
    QVERIFY(firstSaw.testFlags(Dirty::ColorScheme | Dirty::BackgroundColor | Dirty::GridMainColor
                               | Dirty::LabelTextColor | Dirty::AxisYLabelColor));
    QVERIFY(!firstSaw.testFlag(Dirty::AxisXLabelColor)); // overridden before completion
    QVERIFY(!firstSaw.testFlag(Dirty::GridVisible));
    // The second follower is told nothing about ColorScheme, since that bit is not in its mask,
    // nor about the label colour it does follow, since the user's red was kept.
    QCOMPARE(secondSaw, QGraphsThemeDirtyBitField(Dirty::BackgroundColor));

    firstSaw = {};
    theme.setTheme(Theme::OrangeSeries);
    // Followers hear of the lists the palette changed as well, whereas the theme's own field gets
    // only the Theme bit for the same call.
    QCOMPARE(firstSaw, Dirty::Theme | Dirty::SeriesColors | Dirty::SeriesGradients);
    firstSaw = {};
    theme.setColorStyle(QGraphsTheme::ColorStyle::RangeGradient);
    theme.setLabelFont(QFont(QStringLiteral("Serif")));
    QCOMPARE(firstSaw, Dirty::ColorStyle | Dirty::LabelFont);
}

void tst_QGraphsTheme::createGradientHalvesTheColour()
{
    const QLinearGradient gradient = QGraphsTheme::createGradient(QColor(0xFF7200), 0.5f);
    // Position 0, the darkened colour, lies at start() and the full colour at finalStop(), so
    // swapping the two points would turn the gradient round.
    QCOMPARE(gradient.start(), QPointF(8192, 1));
    QCOMPARE(gradient.finalStop(), QPointF(0, 0));
    QCOMPARE(gradient.stops().size(), 2);
    // The factor scales each channel and drops the fraction: 255 * 0.5 = 127.5 gives 127 (0x7F),
    // and 0x72 (114) gives 57 (0x39).
    QCOMPARE(stopAt(gradient, 0.0), QColor(0x7F3900));
    QCOMPARE(stopAt(gradient, 1.0), QColor(0xFF7200));
    QCOMPARE(stopAt(QGraphsTheme::createGradient(QColor(0xD5F8E7), 0.5f), 0.0), QColor(0x6A7C73));
}

void tst_QGraphsTheme::baseColorsShowCurrentColoursUntilUserEntriesArrive()
{
    QGraphsTheme theme;
    theme.setTheme(Theme::OrangeSeries);
    // The list is used the way the QML engine uses it, through its function pointers, each of
    // which takes the property itself as its first argument.
    QQmlListProperty<QQuickGraphsColor> list = theme.baseColorsList();

    // Nobody has added an entry yet; the theme makes one object for each colour it currently
    // shows.
    QCOMPARE(list.count(&list), 5);
    // A guarded pointer, so that the deletion of the entry can be observed after the append below.
    QPointer<QQuickGraphsColor> dummy = list.at(&list, 2);
    QVERIFY(dummy);
    QCOMPARE(dummy->color(), QColor(0xFF7200));
    // These entries are children of the theme and are therefore deleted with it at the latest.
    QCOMPARE(dummy->parent(), &theme);

    QQuickGraphsColor user;
    user.setColor(QColor(0x0000FF));
    // The first user entry replaces the whole generated set, so the count drops from 5 to 1 rather
    // than rising to 6.
    list.append(&list, &user);
    QVERIFY(!dummy); // the theme's own entries are gone
    QCOMPARE(list.count(&list), 1);
    QCOMPARE(list.at(&list, 0), &user);
    QCOMPARE(theme.seriesColors(), colors({ 0x0000FF }));

    // Clearing brings the palette back and lets go of the user's object without deleting it, as it
    // lives on this function's stack.
    list.clear(&list);
    QCOMPARE(theme.seriesColors().size(), 5);
    user.setColor(Qt::red); // no longer followed
    QCOMPARE(theme.seriesColors().first(), QColor(0xFFC290));
}

void tst_QGraphsTheme::appendingATemporaryBaseColorKeepsIt()
{
    QGraphsTheme theme;
    theme.setTheme(Theme::MixSeries);
    QQmlListProperty<QQuickGraphsColor> list = theme.baseColorsList();
    QPointer<QQuickGraphsColor> kept = list.at(&list, 1);
    QPointer<QQuickGraphsColor> other = list.at(&list, 0);

    // The appended object is one of the theme's own entries, which a first append deletes. It has
    // to be taken out of that set beforehand, or the list would hold a dangling pointer.
    list.append(&list, kept);
    QVERIFY(kept);
    QVERIFY(!other);
    QCOMPARE(list.count(&list), 1);
    QCOMPARE(list.at(&list, 0), kept.data());
    QCOMPARE(theme.seriesColors(), colors({ 0x5E45DF }));

    // It is followed once, as a user entry.
    PlotaraTest::SignalRecorder recorder(&theme);
    kept->setColor(QColor(0x010101));
    QCOMPARE(theme.seriesColors(), colors({ 0x010101 }));
    // A connection left over from its time as a generated entry would make these names appear
    // twice.
    QCOMPARE(recorder.names(), (QList<QByteArray>{ "seriesColorsChanged", "update" }));
}

void tst_QGraphsTheme::baseColorUpdatesFollowTheirPosition()
{
    QGraphsTheme theme;
    QQmlListProperty<QQuickGraphsColor> list = theme.baseColorsList();
    // Declared after the theme, so both are destroyed before it and leave its list while it still
    // exists.
    QQuickGraphsColor first;
    QQuickGraphsColor second;
    first.setColor(Qt::red);
    second.setColor(Qt::green);
    list.append(&list, &first);
    list.append(&list, &second);
    QCOMPARE(theme.seriesColors(), (QList<QColor>{ Qt::red, Qt::green }));

    // Only the colour at the sender's index may change; red at index 0 stays.
    second.setColor(Qt::blue);
    QCOMPARE(theme.seriesColors(), (QList<QColor>{ Qt::red, Qt::blue }));

    // A colour object that is not in the list changes nothing.
    QQuickGraphsColor stranger;
    // Connected by hand, because the theme itself connects only to listed entries and the handler
    // would otherwise never meet an unknown sender.
    connect(&stranger, &QQuickGraphsColor::colorChanged, &theme,
            &QGraphsTheme::handleBaseColorUpdate);
    stranger.setColor(Qt::yellow);
    QCOMPARE(theme.seriesColors(), (QList<QColor>{ Qt::red, Qt::blue }));

    // An entry destroyed while listed leaves the list.
    {
        QQuickGraphsColor shortLived;
        list.append(&list, &shortLived);
        QCOMPARE(list.count(&list), 3);
    }
    // The inner block has ended and destroyed the third entry, so the count is back to 2 and no
    // pointer to it remains.
    QCOMPARE(list.count(&list), 2);
}

void tst_QGraphsTheme::invalidInputWarns()
{
    QGraphsTheme theme;
    QQmlListProperty<QQuickGraphsColor> list = theme.baseColorsList();
    // Has to be announced before the call that warns. The test also fails if the message never
    // arrives.
    QTest::ignoreMessage(QtWarningMsg, "Color is invalid, use Color");
    list.append(&list, nullptr);
    // The null entry is not stored, so the black fallback is still showing.
    QCOMPARE(theme.seriesColors(), QList<QColor>{ QColor(Qt::black) });

    const QLinearGradient before = theme.singleHighlightGradient();
    QTest::ignoreMessage(QtWarningMsg,
                         "Incorrect usage. Type may be GradientQMLStyle::SingleHL or "
                         "GradientQMLStyle::MultiHL.");
    // The value 7 is neither of the two styles named in the warning. Such a call has to leave the
    // gradient as it was, which is compared with the copy taken above.
    theme.setThemeGradient(QJSValue(), QGraphsTheme::GradientQMLStyle(7));
    QCOMPARE(theme.singleHighlightGradient(), before);
}

// The class is declared in a .cpp file, so the moc output has to be included here, after the
// declaration it refers to.
QTEST_MAIN(tst_QGraphsTheme)
#include "tst_qgraphstheme.moc"
