/*
 * Keeps the look of a graph and tells its readers what changed. A themed property has a slot
 * filled by the palettes and a slot filled by the user, and a bit in overrides decides which one
 * the getters show. The setters store the user's value, mark a dirty bit where there is one, then
 * emit the property's signal and update(). setTheme() and setColorScheme() rewrite the palette
 * slots instead, and compare a snapshot from before with one from after to find the signals to
 * emit. The QML lists of base colours and gradients feed the same series setters, and edits of
 * their entries come back through two slots.
 */
#include "qgraphstheme.h"
#include "qgraphstheme_p.h"
#include "qquickgraphscolor.h"

#include <QtGui/qguiapplication.h>
#include <QtGui/qstylehints.h>
#include <QtQuick/private/qquickrectangle_p.h>

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformtheme.h>
#endif

using Role = QGraphsThemePrivate::Role;
using Dirty = QGraphsThemeDirtyBit;
using Plotara::Compare;

namespace {

// An empty field for properties that no dirty bit stands for. Adding it to dirtyBits changes
// nothing, so such a property announces itself through its own signal and update() alone.
constexpr QGraphsThemeDirtyBitField NoDirtyBit;
// The low 27 bits, 0 to 26, which makes 0x7FFFFFF. followChanges() pairs 27 bits with signals, 23
// in its table and 4 below it; a new dirty bit has to widen this mask, or resetDirtyBits() leaves
// it out.
constexpr quint32 AllDirtyBits = (1u << 27) - 1;
// The overrides that survive a change of colour scheme. The scheme writes no series or border
// lists, so dropping the user's lists there would bring nothing of the scheme into view.
constexpr quint32 ListOverrides = QGraphsThemePrivate::roleBit(Role::SeriesColors)
        | QGraphsThemePrivate::roleBit(Role::BorderColors)
        | QGraphsThemePrivate::roleBit(Role::SeriesGradients);

// The series colours of each built-in theme, in Theme order.
const QList<QRgb> &paletteOf(QGraphsTheme::Theme theme)
{
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid. The position of a row is the numeric value of its Theme, so a new theme must be added
    // to both in the same place.
    static const QList<QRgb> palettes[] = {
        { 0xD5F8E7, 0xABF2CE, 0x7BE6B1, 0x51E098, 0x22D478 }, // PlotaraGreen
        { 0x22D478, 0x00AF80, 0x00897B, 0x006468, 0x00414A }, // PlotaraGreenNeon
        { 0xFFA615, 0x5E45DF, 0x759F1C, 0xF92759, 0x0128F8 }, // MixSeries
        { 0xFFC290, 0xFF9C4D, 0xFF7200, 0xD86000, 0xA24900 }, // OrangeSeries
        { 0xFFE380, 0xFFC500, 0xE2B000, 0xB88F00, 0x8C6D02 }, // YellowSeries
        { 0x86AFFF, 0x4A86FC, 0x2B6EF1, 0x0750E9, 0x0023DB }, // BlueSeries
        { 0xE682E7, 0xB646B7, 0x9035B4, 0x6C2BA0, 0x3D2582 }, // PurpleSeries
        { 0xCCD0D6, 0xA7AEBB, 0x7A869A, 0x566070, 0x3E4654 }, // GreySeries
        { 0x000000 },                                         // UserDefined
    };
    // Clamps the index rather than reading past the table: with nine rows, a value of 12 becomes
    // 8, the single black entry, and a negative value becomes 0.
    return palettes[qBound(0, int(theme), int(std::size(palettes)) - 1)];
}

// The chrome colours of the light and dark colour schemes.
struct SchemeColors
{
    // The values carry no alpha byte. QColor::fromRgb() ignores alpha and yields opaque colours;
    // fromRgba() would make them fully transparent.
    QRgb background;
    QRgb plotAreaBackground;
    QRgb labelBackground;
    // Shared by the main grid lines and the main lines of the X, Y and Z axes.
    QRgb main;
    // Shared by the sub grid lines and the sub lines of the three axes.
    QRgb sub;
    // Used twice, as the highlight colour itself and as the bright end of the highlight gradient;
    // the same holds for multiHighlight.
    QRgb singleHighlight;
    QRgb multiHighlight;
    // Shared by the general label text and the labels of the three axes.
    QRgb labelText;
};
constexpr SchemeColors LightScheme = { 0xF2F2F2, 0xFCFCFC, 0xE7E7E7, 0x545151,
                                       0xAFAFAF, 0xCCDC00, 0x22D47B, 0x6A6A6A };
constexpr SchemeColors DarkScheme = { 0x262626, 0x1F1F1F, 0x2E2E2E, 0xAEABAB,
                                      0x6A6A6A, 0xDBEB00, 0x22D489, 0xAEAEAE };

} // namespace

QGraphsThemePrivate::QGraphsThemePrivate() = default;
QGraphsThemePrivate::~QGraphsThemePrivate() = default;

// Picks between the two slots at the moment of reading, so clearing an override bit is enough to
// bring the palette's colour back; nothing has to be copied.
QColor QGraphsThemePrivate::color(Role role) const
{
    const auto &slot = colors[size_t(role)];
    return isOverridden(role) ? slot.user : slot.theme;
}

// Emits the property's own signal before update(), so bindings on the property have run by the
// time a listener of update() reads the theme.
void QGraphsThemePrivate::emitChanged(Signal changed)
{
    Q_Q(QGraphsTheme);
    emit (q->*changed)();
    emit q->update();
}

// Common path of the colour setters. The caller passes a dirty bit and a signal that belong to the
// same role, since nothing here checks that they match.
void QGraphsThemePrivate::setColor(Role role, const QColor &newColor,
                                   QGraphsThemeDirtyBitField dirtyBit, Signal changed)
{
    // The override sticks even when the value does not change.
    overrides |= roleBit(role);
    // Compares with the user's slot and not with the colour on show, so the palette's colour plays
    // no part in deciding whether there is a change.
    if (!Plotara::assignIfChanged(colors[size_t(role)].user, newColor))
        return;
    dirtyBits |= dirtyBit;
    emitChanged(changed);
}

// Asks the platform for its light or dark setting. Unknown is a normal answer, for instance when
// no application object exists yet, and the constructor replaces it with Light.
QGraphsTheme::ColorScheme QGraphsThemePrivate::systemColorScheme()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // styleHints() needs the platform set up by the application object, so a theme made before
    // that gets Unknown below.
    if (qGuiApp)
        return QGuiApplication::styleHints()->colorScheme();
#else
    // Before Qt 6.5 the style hints have no colour scheme, so the value comes from Qt's private
    // platform theme, which can be null.
    if (const QPlatformTheme *platformTheme = QGuiApplicationPrivate::platformTheme()) {
        switch (platformTheme->appearance()) {
        case QPlatformTheme::Appearance::Light:
            return QGraphsTheme::ColorScheme::Light;
        case QPlatformTheme::Appearance::Dark:
            return QGraphsTheme::ColorScheme::Dark;
        default:
            break;
        }
    }
#endif
    return QGraphsTheme::ColorScheme::Unknown;
}

// Copies what the getters would return right now, with overrides already resolved. setTheme() and
// setColorScheme() take one before they touch anything and leave the comparison to
// emitPaletteChanges().
QGraphsThemePrivate::Effective QGraphsThemePrivate::effective() const
{
    Effective values;
    // The position in the array is the numeric value of the Role, the same indexing that
    // emitPaletteChanges() uses to read it back.
    for (size_t role = 0; role < values.colors.size(); ++role)
        values.colors[role] = color(Role(role));
    values.seriesColors = list(Role::SeriesColors, seriesColors);
    values.borderColors = list(Role::BorderColors, borderColors);
    values.seriesGradients = list(Role::SeriesGradients, seriesGradients);
    values.singleHighlightGradient = gradient(Role::SingleHighlightGradient, singleHighlightGradient);
    values.multiHighlightGradient = gradient(Role::MultiHighlightGradient, multiHighlightGradient);
    return values;
}

// The palettes write theme values behind the setters' backs; this emits the
// notify signal of each property whose value they changed, so that QML
// bindings on the theme's properties stay current.
void QGraphsThemePrivate::emitPaletteChanges(const Effective &before)
{
    Q_Q(QGraphsTheme);
    // A colour role that a palette writes needs a row here, or bindings on it go stale after a
    // theme or scheme change. Gradients and lists are compared one by one below.
    static constexpr std::pair<Role, Signal> colorSignals[] = {
        { Role::BackgroundColor, &QGraphsTheme::backgroundColorChanged },
        { Role::PlotAreaBackgroundColor, &QGraphsTheme::plotAreaBackgroundColorChanged },
        { Role::GridMainColor, &QGraphsTheme::gridMainColorChanged },
        { Role::GridSubColor, &QGraphsTheme::gridSubColorChanged },
        { Role::LabelBackgroundColor, &QGraphsTheme::labelBackgroundColorChanged },
        { Role::LabelTextColor, &QGraphsTheme::labelTextColorChanged },
        { Role::SingleHighlightColor, &QGraphsTheme::singleHighlightColorChanged },
        { Role::MultiHighlightColor, &QGraphsTheme::multiHighlightColorChanged },
        { Role::AxisXMainColor, &QGraphsTheme::axisXMainColorChanged },
        { Role::AxisXSubColor, &QGraphsTheme::axisXSubColorChanged },
        { Role::AxisYMainColor, &QGraphsTheme::axisYMainColorChanged },
        { Role::AxisYSubColor, &QGraphsTheme::axisYSubColorChanged },
        { Role::AxisZMainColor, &QGraphsTheme::axisZMainColorChanged },
        { Role::AxisZSubColor, &QGraphsTheme::axisZSubColorChanged },
        { Role::AxisXLabelColor, &QGraphsTheme::axisXLabelColorChanged },
        { Role::AxisYLabelColor, &QGraphsTheme::axisYLabelColorChanged },
        { Role::AxisZLabelColor, &QGraphsTheme::axisZLabelColorChanged },
    };
    // Compares resolved values, so a palette colour hidden by a user's override stays silent. For
    // example, a new theme under a user's own series colours changes seriesColors.theme but emits
    // no seriesColorsChanged. No update() is sent from here because both callers emit it
    // themselves.
    const Effective after = effective();
    for (const auto &[role, changed] : colorSignals) {
        if (before.colors[size_t(role)] != after.colors[size_t(role)])
            emit (q->*changed)();
    }
    if (before.singleHighlightGradient != after.singleHighlightGradient)
        emit q->singleHighlightGradientChanged();
    if (before.multiHighlightGradient != after.multiHighlightGradient)
        emit q->multiHighlightGradientChanged();
    if (before.seriesColors != after.seriesColors)
        emit q->seriesColorsChanged(after.seriesColors);
    if (before.seriesGradients != after.seriesGradients)
        emit q->seriesGradientsChanged(after.seriesGradients);
    if (before.borderColors != after.borderColors)
        emit q->borderColorsChanged();
}

// Calls the handler with the matching dirty bit when one of the wanted properties announces a
// change. The connections end when the theme or the context object is destroyed, or earlier if the
// caller disconnects the returned list. Calling this twice with the same arguments connects twice,
// and the handler then runs twice for a change.
QList<QMetaObject::Connection>
QGraphsThemePrivate::followChanges(QGraphsTheme *theme, const QObject *context,
                                   QGraphsThemeDirtyBitField wanted, const ChangeHandler &changed)
{
    // These signals share one pointer type, which lets them sit in a table. Main and sub axis
    // colours, axis widths, axis label fonts and the border properties are absent since they have
    // no dirty bit, so they cannot be followed this way.
    static constexpr std::pair<Signal, Dirty> notifySignals[] = {
        { &QGraphsTheme::plotAreaBackgroundColorChanged, Dirty::PlotAreaBackgroundColor },
        { &QGraphsTheme::plotAreaBackgroundVisibleChanged, Dirty::PlotAreaBackgroundVisible },
        { &QGraphsTheme::colorSchemeChanged, Dirty::ColorScheme },
        { &QGraphsTheme::labelFontChanged, Dirty::LabelFont },
        { &QGraphsTheme::gridVisibleChanged, Dirty::GridVisible },
        { &QGraphsTheme::gridMainColorChanged, Dirty::GridMainColor },
        { &QGraphsTheme::gridSubColorChanged, Dirty::GridSubColor },
        { &QGraphsTheme::gridMainWidthChanged, Dirty::GridMainWidth },
        { &QGraphsTheme::gridSubWidthChanged, Dirty::GridSubWidth },
        { &QGraphsTheme::labelBackgroundColorChanged, Dirty::LabelBackgroundColor },
        { &QGraphsTheme::labelBackgroundVisibleChanged, Dirty::LabelBackgroundVisible },
        { &QGraphsTheme::labelBorderVisibleChanged, Dirty::LabelBorderVisible },
        { &QGraphsTheme::labelTextColorChanged, Dirty::LabelTextColor },
        { &QGraphsTheme::axisXLabelColorChanged, Dirty::AxisXLabelColor },
        { &QGraphsTheme::axisYLabelColorChanged, Dirty::AxisYLabelColor },
        { &QGraphsTheme::axisZLabelColorChanged, Dirty::AxisZLabelColor },
        { &QGraphsTheme::labelsVisibleChanged, Dirty::LabelsVisible },
        { &QGraphsTheme::multiHighlightColorChanged, Dirty::MultiHighlightColor },
        { &QGraphsTheme::multiHighlightGradientChanged, Dirty::MultiHighlightGradient },
        { &QGraphsTheme::singleHighlightColorChanged, Dirty::SingleHighlightColor },
        { &QGraphsTheme::singleHighlightGradientChanged, Dirty::SingleHighlightGradient },
        { &QGraphsTheme::backgroundColorChanged, Dirty::BackgroundColor },
        { &QGraphsTheme::backgroundVisibleChanged, Dirty::BackgroundVisible },
    };
    QList<QMetaObject::Connection> connections;
    // A generic lambda, because the signals differ in type. The inner lambda copies the handler
    // and the bit, as it outlives this call and must not refer to its locals.
    const auto follow = [&](auto signal, Dirty bit) {
        if (wanted.testFlag(bit))
            connections.append(
                    QObject::connect(theme, signal, context, [changed, bit] { changed(bit); }));
    };
    for (const auto &[signal, bit] : notifySignals)
        follow(signal, bit);
    // The notify signals that carry the new value.
    follow(&QGraphsTheme::seriesColorsChanged, Dirty::SeriesColors);
    // The handler receives just the bit; the value a signal carries is dropped, and the follower
    // reads the property from the theme.
    follow(&QGraphsTheme::seriesGradientsChanged, Dirty::SeriesGradients);
    follow(&QGraphsTheme::colorStyleChanged, Dirty::ColorStyle);
    follow(&QGraphsTheme::themeChanged, Dirty::Theme);
    return connections;
}

// Refills the palette slots of the three lists from the current theme and leaves the user's slots
// and overrides alone, so a user's list stays on show across a theme change. Emits nothing;
// setTheme() does that afterwards.
void QGraphsThemePrivate::applyThemePalette()
{
    seriesColors.theme.clear();
    for (QRgb rgb : paletteOf(theme))
        seriesColors.theme.append(QColor::fromRgb(rgb));
    // Borders start out with the same colours as the series, so a series and its border match by
    // index until the user sets borderColors.
    borderColors.theme = seriesColors.theme;
    // One gradient for each series colour and in the same order, running from the colour at half
    // brightness to the full colour.
    seriesGradients.theme.clear();
    for (const QColor &color : std::as_const(seriesColors.theme))
        seriesGradients.theme.append(QGraphsTheme::createGradient(color, 0.5f));
}

// Writes the palette slots that depend on light or dark. Like applyThemePalette() it emits nothing
// and relies on the caller's snapshot for the signals.
void QGraphsThemePrivate::applySchemePalette()
{
    // Without a known scheme there is nothing to pick from, so the colours of the last applied
    // scheme stay, and so do the overrides.
    if (colorScheme == QGraphsTheme::ColorScheme::Unknown)
        return;
    // Once QML has finished setting properties, a scheme change shows the
    // scheme's colours even where the user had set one; lists keep theirs.
    if (componentComplete)
        overrides &= ListOverrides;

    // Dark is the one value that selects the dark set; Light and anything unexpected get the light
    // one.
    const SchemeColors &scheme =
            colorScheme == QGraphsTheme::ColorScheme::Dark ? DarkScheme : LightScheme;
    setThemeColor(Role::BackgroundColor, QColor::fromRgb(scheme.background));
    setThemeColor(Role::PlotAreaBackgroundColor, QColor::fromRgb(scheme.plotAreaBackground));
    setThemeColor(Role::LabelBackgroundColor, QColor::fromRgb(scheme.labelBackground));
    for (Role role : { Role::GridMainColor, Role::AxisXMainColor, Role::AxisYMainColor,
                       Role::AxisZMainColor }) {
        setThemeColor(role, QColor::fromRgb(scheme.main));
    }
    for (Role role : { Role::GridSubColor, Role::AxisXSubColor, Role::AxisYSubColor,
                       Role::AxisZSubColor }) {
        setThemeColor(role, QColor::fromRgb(scheme.sub));
    }
    setThemeColor(Role::SingleHighlightColor, QColor::fromRgb(scheme.singleHighlight));
    setThemeColor(Role::MultiHighlightColor, QColor::fromRgb(scheme.multiHighlight));
    // The highlight gradients follow the scheme and not the theme, which is why they are filled
    // here. Their override bits are outside ListOverrides, so once the component is complete a
    // scheme change also puts these back in place of gradients set by the user.
    singleHighlightGradient.theme =
            QGraphsTheme::createGradient(QColor::fromRgb(scheme.singleHighlight), 0.5f);
    multiHighlightGradient.theme =
            QGraphsTheme::createGradient(QColor::fromRgb(scheme.multiHighlight), 0.5f);
    for (Role role : { Role::LabelTextColor, Role::AxisXLabelColor, Role::AxisYLabelColor,
                       Role::AxisZLabelColor }) {
        setThemeColor(role, QColor::fromRgb(scheme.labelText));
    }
}

// Base colours

void QGraphsThemePrivate::ensureBaseColors()
{
    Q_Q(QGraphsTheme);
    if (!baseColors.isEmpty())
        return;
    // Reading an empty list shows the colours in use, as entries the theme
    // owns and replaces as soon as the user supplies entries of their own.
    const QList<QColor> current = q->seriesColors();
    // The colour is set before the signal is connected, otherwise filling the list would run
    // handleBaseColorUpdate() and turn the palette's colours into a user's override.
    for (const QColor &color : current) {
        auto *entry = new QQuickGraphsColor(q);
        entry->setColor(color);
        QObject::connect(entry, &QQuickGraphsColor::colorChanged, q,
                         &QGraphsTheme::handleBaseColorUpdate);
        baseColors.append(entry);
    }
    baseColorsAreDummies = !baseColors.isEmpty();
}

void QGraphsThemePrivate::dropDummyBaseColors(QQuickGraphsColor *keep)
{
    Q_Q(QGraphsTheme);
    if (!baseColorsAreDummies)
        return;
    // The list and the flag are reset before any entry is deleted, so baseColors holds no pointer
    // to a dead entry at any point.
    const QList<QQuickGraphsColor *> dummies = std::exchange(baseColors, {});
    baseColorsAreDummies = false;
    for (QQuickGraphsColor *entry : dummies) {
        // The old connection has to go because appendBaseColor() connects the entry again; with
        // both in place one colour change would run the slot twice.
        if (entry == keep) // being appended: it stays, as the user's entry
            QObject::disconnect(entry, nullptr, q, nullptr);
        else
            delete entry;
    }
}

void QGraphsThemePrivate::appendBaseColor(QQuickGraphsColor *color)
{
    Q_Q(QGraphsTheme);
    if (!color) {
        qWarning("Color is invalid, use Color");
        return;
    }
    // Must come before the append: dropping empties the whole list and would take the new entry
    // with it.
    dropDummyBaseColors(color);
    baseColors.append(color);
    QObject::connect(color, &QQuickGraphsColor::colorChanged, q,
                     &QGraphsTheme::handleBaseColorUpdate);
    // An entry supplied from QML may go before the theme does.
    QObject::connect(color, &QObject::destroyed, q,
                     [this, color] { baseColors.removeAll(color); });
    // Builds on the user's list and not on the colours on show, so the palette's colours do not
    // mix in. Starting from an empty user list, appending red and then blue stores {red} and then
    // {red, blue}, with a seriesColorsChanged for both.
    q->setSeriesColors(seriesColors.user + QList<QColor>{ color->color() });
}

void QGraphsThemePrivate::clearBaseColors()
{
    Q_Q(QGraphsTheme);
    dropDummyBaseColors();
    // Cuts every connection from the entry to the theme, including the one on destroyed, so later
    // edits or the end of a removed entry no longer reach this list.
    for (QQuickGraphsColor *entry : std::as_const(baseColors))
        QObject::disconnect(entry, nullptr, q, nullptr);
    baseColors.clear();
    q->setSeriesColors({});
}

// Counting already fills an empty list, so the count agrees with what baseColorsAt() then returns.
qsizetype QGraphsThemePrivate::baseColorsCount(QQmlListProperty<QQuickGraphsColor> *list)
{
    auto *d = QGraphsThemePrivate::get(static_cast<QGraphsTheme *>(list->object));
    d->ensureBaseColors();
    return d->baseColors.size();
}

QQuickGraphsColor *QGraphsThemePrivate::baseColorsAt(QQmlListProperty<QQuickGraphsColor> *list,
                                                     qsizetype index)
{
    auto *d = QGraphsThemePrivate::get(static_cast<QGraphsTheme *>(list->object));
    d->ensureBaseColors();
    // value() gives null for an index outside the list, where at() would assert.
    return d->baseColors.value(index);
}

void QGraphsThemePrivate::baseColorsAppend(QQmlListProperty<QQuickGraphsColor> *list,
                                           QQuickGraphsColor *color)
{
    QGraphsThemePrivate::get(static_cast<QGraphsTheme *>(list->object))->appendBaseColor(color);
}

void QGraphsThemePrivate::baseColorsClear(QQmlListProperty<QQuickGraphsColor> *list)
{
    QGraphsThemePrivate::get(static_cast<QGraphsTheme *>(list->object))->clearBaseColors();
}

// Base gradients

QLinearGradient QGraphsThemePrivate::convertGradient(QObject *gradient)
{
    QLinearGradient result;
    if (auto *quickGradient = qobject_cast<QQuickGradient *>(gradient))
        result.setStops(quickGradient->gradientStops());
    return result;
}

// toQObject() returns null for a value that wraps no object, which ends in the same default
// gradient.
QLinearGradient QGraphsThemePrivate::convertGradient(const QJSValue &gradient)
{
    return convertGradient(gradient.toQObject());
}

// Adds an entry and its converted form together, so an entry's position in baseGradients is also
// its position in the user's series gradients.
void QGraphsThemePrivate::appendBaseGradient(QObject *gradient)
{
    Q_Q(QGraphsTheme);
    // Null is accepted here, unlike in appendBaseColor(): it holds its place in the list and
    // contributes a default gradient, which keeps the positions of later entries in step.
    baseGradients.append(gradient);
    // Objects of another class are kept too, but they have no updated signal to follow.
    if (auto *quickGradient = qobject_cast<QQuickGradient *>(gradient)) {
        QObject::connect(quickGradient, &QQuickGradient::updated, q,
                         &QGraphsTheme::handleBaseGradientUpdate);
    }
    if (gradient) {
        QObject::connect(gradient, &QObject::destroyed, q,
                         [this, gradient] { baseGradients.removeAll(gradient); });
    }
    q->setSeriesGradients(seriesGradients.user + QList<QLinearGradient>{ convertGradient(gradient) });
}

// Lets go of the entries without deleting them, as the theme does not own them. The empty list
// passed on at the end takes the early branch of setSeriesGradients().
void QGraphsThemePrivate::clearBaseGradients()
{
    Q_Q(QGraphsTheme);
    for (QObject *gradient : std::as_const(baseGradients)) {
        // Null entries can be in the list, and QObject::disconnect() needs a real sender.
        if (gradient)
            QObject::disconnect(gradient, nullptr, q, nullptr);
    }
    baseGradients.clear();
    q->setSeriesGradients({});
}

// Counts what was appended and nothing else. The gradients of the palette do not appear as
// entries, in contrast to the base colours.
qsizetype QGraphsThemePrivate::baseGradientsCount(QQmlListProperty<QObject> *list)
{
    return QGraphsThemePrivate::get(static_cast<QGraphsTheme *>(list->object))->baseGradients.size();
}

QObject *QGraphsThemePrivate::baseGradientsAt(QQmlListProperty<QObject> *list, qsizetype index)
{
    return QGraphsThemePrivate::get(static_cast<QGraphsTheme *>(list->object))
            ->baseGradients.value(index);
}

void QGraphsThemePrivate::baseGradientsAppend(QQmlListProperty<QObject> *list, QObject *gradient)
{
    QGraphsThemePrivate::get(static_cast<QGraphsTheme *>(list->object))->appendBaseGradient(gradient);
}

void QGraphsThemePrivate::baseGradientsClear(QQmlListProperty<QObject> *list)
{
    QGraphsThemePrivate::get(static_cast<QGraphsTheme *>(list->object))->clearBaseGradients();
}

// Highlight gradients given from QML

void QGraphsThemePrivate::setHighlightGradientQML(QmlGradient &stored, const QJSValue &gradient,
                                                  QGraphsTheme::GradientQMLStyle type,
                                                  Signal changed)
{
    Q_Q(QGraphsTheme);
    // A value that is no object does not replace the stored gradient, and the same object does not
    // connect again or emit the signal again.
    if (gradient.isObject() && !gradient.strictlyEquals(stored.value)) {
        // Ends the connection to the previous gradient, whose later edits would otherwise re-apply
        // the new one for no reason.
        QObject::disconnect(stored.follow);
        stored.value = gradient;
        // Follow later edits of the gradient's stops.
        if (auto *quickGradient = qobject_cast<QQuickGradient *>(gradient.toQObject())) {
            // Captures stored by reference, so it has to live as long as the connection; the two
            // callers pass fields of the theme's private object. The handler reads stored.value
            // when it runs and converts the stops as they are then.
            stored.follow = QObject::connect(quickGradient, &QQuickGradient::updated, q,
                                             [q, &stored, type] {
                                                 q->setThemeGradient(stored.value, type);
                                             });
        }
        emit (q->*changed)();
    }
    // Runs even when nothing was replaced, so setting the same gradient again puts it back in
    // force after a scheme change has dropped its override. A property that never had a gradient
    // is left to the palette.
    if (!stored.value.isNull() && !stored.value.isUndefined())
        q->setThemeGradient(stored.value, type);
}

// QGraphsTheme

QGraphsTheme::QGraphsTheme(QObject *parent)
    : QGraphsTheme(*new QGraphsThemePrivate, parent)
{
}

// Sets the defaults through the public setters, so a new theme has its palette slots filled and
// its dirty bits marked just as after calls from outside. No override is set by these calls, which
// leaves the palettes in charge of the colours.
QGraphsTheme::QGraphsTheme(QGraphsThemePrivate &dd, QObject *parent)
    : QObject(dd, parent)
{
    setBackgroundVisible(true);
    setPlotAreaBackgroundVisible(true);
    setLabelBackgroundVisible(true);
    setGridVisible(true);
    setLabelsVisible(true);
    const ColorScheme system = QGraphsThemePrivate::systemColorScheme();
    // Unknown must not get through here: applySchemePalette() would return early and leave the
    // colours unset.
    setColorScheme(system == ColorScheme::Unknown ? ColorScheme::Light : system);
    setLabelBorderVisible(true);
    // Forced, because an unforced call returns early if the stored theme is already UserDefined,
    // and the series, border and gradient lists would stay empty.
    setTheme(Theme::UserDefined, true);
    QFont arial;
    arial.setFamily(QStringLiteral("Arial"));
    setLabelFont(arial);
}

QGraphsTheme::~QGraphsTheme() = default;

// Hands out the live field and not a copy, so whatever the caller clears or sets there is the
// theme's own state.
QGraphsThemeDirtyBitField *QGraphsTheme::dirtyBits()
{
    Q_D(QGraphsTheme);
    return &d->dirtyBits;
}

// Marks everything as changed; it does not clear. A reader that goes by the bits then takes in all
// of the theme's values afresh.
void QGraphsTheme::resetDirtyBits()
{
    Q_D(QGraphsTheme);
    d->dirtyBits = QGraphsThemeDirtyBitField::fromInt(AllDirtyBits);
}

// True from a theme or scheme change until clearPaletteChanged() is called. Setting a single
// colour does not raise it.
bool QGraphsTheme::paletteChanged() const
{
    Q_D(const QGraphsTheme);
    return d->paletteChanged;
}

void QGraphsTheme::clearPaletteChanged()
{
    Q_D(QGraphsTheme);
    d->paletteChanged = false;
}

// Goes to PlotaraGreen, which is not the UserDefined theme a new object starts with. Does nothing
// if that theme is already set.
void QGraphsTheme::resetColorTheme()
{
    setTheme(Theme::PlotaraGreen);
}

void QGraphsTheme::classBegin()
{
}

// From here on applySchemePalette() drops the user's colours on a scheme change. Until then they
// are kept, so the order in which QML sets the scheme and the colours does not matter.
void QGraphsTheme::componentComplete()
{
    Q_D(QGraphsTheme);
    d->componentComplete = true;
}

QGraphsTheme::ColorScheme QGraphsTheme::colorScheme() const
{
    Q_D(const QGraphsTheme);
    return d->colorScheme;
}

void QGraphsTheme::setColorScheme(ColorScheme newColorScheme)
{
    // Every call re-applies the scheme, also with the current value: that is
    // how a program resets the chrome colours.
    Q_D(QGraphsTheme);
    // Has to be taken before the palette is applied, as the old values cannot be recovered
    // afterwards.
    const QGraphsThemePrivate::Effective before = d->effective();
    d->colorScheme = newColorScheme;
    d->dirtyBits |= Dirty::ColorScheme;
    // Reads d->colorScheme, so the new value must be stored first. With Unknown the colours stay
    // the same and the comparison at the end finds nothing to announce.
    d->applySchemePalette();
    d->paletteChanged = true;
    emit update();
    emit colorSchemeChanged();
    d->emitPaletteChanges(before);
}

QGraphsTheme::Theme QGraphsTheme::theme() const
{
    Q_D(const QGraphsTheme);
    return d->theme;
}

// Returns early for the current theme unless forced, unlike setColorScheme(), which always
// applies. The user's overrides are kept, so a theme change shows just where the user has set
// nothing.
void QGraphsTheme::setTheme(Theme newTheme, bool force)
{
    Q_D(QGraphsTheme);
    if (!force && d->theme == newTheme)
        return;
    const QGraphsThemePrivate::Effective before = d->effective();
    d->theme = newTheme;
    d->paletteChanged = true;
    d->dirtyBits |= Dirty::Theme;
    d->applyThemePalette();
    emit themeChanged(newTheme);
    emit update();
    d->emitPaletteChanges(before);
}

QGraphsTheme::ColorStyle QGraphsTheme::colorStyle() const
{
    Q_D(const QGraphsTheme);
    return d->colorStyle;
}

// Emits by hand instead of going through setValue(), because colorStyleChanged carries the new
// value and so does not have the type of the plain notify signals.
void QGraphsTheme::setColorStyle(ColorStyle newColorStyle)
{
    Q_D(QGraphsTheme);
    if (!Plotara::assignIfChanged(d->colorStyle, newColorStyle, d->dirtyBits, Dirty::ColorStyle))
        return;
    emit colorStyleChanged(newColorStyle);
    emit update();
}

// Colours and their visibility switches

QColor QGraphsTheme::backgroundColor() const
{
    return d_func()->color(Role::BackgroundColor);
}

// The pattern of the colour setters in this class: role, dirty bit and signal must name the same
// property. The colour then covers the palette's until a scheme change on a completed component.
void QGraphsTheme::setBackgroundColor(const QColor &newBackgroundColor)
{
    d_func()->setColor(Role::BackgroundColor, newBackgroundColor, Dirty::BackgroundColor,
                       &QGraphsTheme::backgroundColorChanged);
}

bool QGraphsTheme::isBackgroundVisible() const
{
    return d_func()->backgroundVisible;
}

// Switches, widths and fonts have a single slot and no override bit, so theme and scheme changes
// leave them alone.
void QGraphsTheme::setBackgroundVisible(bool newBackgroundVisible)
{
    Q_D(QGraphsTheme);
    d->setValue(d->backgroundVisible, newBackgroundVisible, Dirty::BackgroundVisible,
                &QGraphsTheme::backgroundVisibleChanged);
}

QColor QGraphsTheme::plotAreaBackgroundColor() const
{
    return d_func()->color(Role::PlotAreaBackgroundColor);
}

void QGraphsTheme::setPlotAreaBackgroundColor(const QColor &newBackgroundColor)
{
    d_func()->setColor(Role::PlotAreaBackgroundColor, newBackgroundColor,
                       Dirty::PlotAreaBackgroundColor,
                       &QGraphsTheme::plotAreaBackgroundColorChanged);
}

bool QGraphsTheme::isPlotAreaBackgroundVisible() const
{
    return d_func()->plotAreaBackgroundVisible;
}

void QGraphsTheme::setPlotAreaBackgroundVisible(bool newBackgroundVisibility)
{
    Q_D(QGraphsTheme);
    d->setValue(d->plotAreaBackgroundVisible, newBackgroundVisibility,
                Dirty::PlotAreaBackgroundVisible, &QGraphsTheme::plotAreaBackgroundVisibleChanged);
}

bool QGraphsTheme::isGridVisible() const
{
    return d_func()->gridVisible;
}

void QGraphsTheme::setGridVisible(bool newGridVisibility)
{
    Q_D(QGraphsTheme);
    d->setValue(d->gridVisible, newGridVisibility, Dirty::GridVisible,
                &QGraphsTheme::gridVisibleChanged);
}

QColor QGraphsTheme::gridMainColor() const
{
    return d_func()->color(Role::GridMainColor);
}

void QGraphsTheme::setGridMainColor(const QColor &newColor)
{
    d_func()->setColor(Role::GridMainColor, newColor, Dirty::GridMainColor,
                       &QGraphsTheme::gridMainColorChanged);
}

qreal QGraphsTheme::gridMainWidth() const
{
    return d_func()->gridMainWidth;
}

// Widths ask for the fuzzy comparison, so a difference from rounding alone does not cause a
// redraw; fonts and switches use the default one.
void QGraphsTheme::setGridMainWidth(qreal newWidth)
{
    Q_D(QGraphsTheme);
    d->setValue(d->gridMainWidth, newWidth, Dirty::GridMainWidth,
                &QGraphsTheme::gridMainWidthChanged, Compare::Fuzzy);
}

QColor QGraphsTheme::gridSubColor() const
{
    return d_func()->color(Role::GridSubColor);
}

void QGraphsTheme::setGridSubColor(const QColor &newColor)
{
    d_func()->setColor(Role::GridSubColor, newColor, Dirty::GridSubColor,
                       &QGraphsTheme::gridSubColorChanged);
}

qreal QGraphsTheme::gridSubWidth() const
{
    return d_func()->gridSubWidth;
}

void QGraphsTheme::setGridSubWidth(qreal newWidth)
{
    Q_D(QGraphsTheme);
    d->setValue(d->gridSubWidth, newWidth, Dirty::GridSubWidth,
                &QGraphsTheme::gridSubWidthChanged, Compare::Fuzzy);
}

// Axis colours, widths and fonts: the 2D axis renderer reads them on every
// update() and they have no dirty bit.

QColor QGraphsTheme::axisXMainColor() const
{
    return d_func()->color(Role::AxisXMainColor);
}

// Passing NoDirtyBit means a reader that watches just dirtyBits does not notice this change;
// update() or the property's own signal tells it.
void QGraphsTheme::setAxisXMainColor(const QColor &newColor)
{
    d_func()->setColor(Role::AxisXMainColor, newColor, NoDirtyBit,
                       &QGraphsTheme::axisXMainColorChanged);
}

qreal QGraphsTheme::axisXMainWidth() const
{
    return d_func()->axisXMainWidth;
}

void QGraphsTheme::setAxisXMainWidth(qreal newWidth)
{
    Q_D(QGraphsTheme);
    d->setValue(d->axisXMainWidth, newWidth, NoDirtyBit, &QGraphsTheme::axisXMainWidthChanged,
                Compare::Fuzzy);
}

QColor QGraphsTheme::axisXSubColor() const
{
    return d_func()->color(Role::AxisXSubColor);
}

void QGraphsTheme::setAxisXSubColor(const QColor &newColor)
{
    d_func()->setColor(Role::AxisXSubColor, newColor, NoDirtyBit,
                       &QGraphsTheme::axisXSubColorChanged);
}

qreal QGraphsTheme::axisXSubWidth() const
{
    return d_func()->axisXSubWidth;
}

void QGraphsTheme::setAxisXSubWidth(qreal newWidth)
{
    Q_D(QGraphsTheme);
    d->setValue(d->axisXSubWidth, newWidth, NoDirtyBit, &QGraphsTheme::axisXSubWidthChanged,
                Compare::Fuzzy);
}

QColor QGraphsTheme::axisYMainColor() const
{
    return d_func()->color(Role::AxisYMainColor);
}

void QGraphsTheme::setAxisYMainColor(const QColor &newColor)
{
    d_func()->setColor(Role::AxisYMainColor, newColor, NoDirtyBit,
                       &QGraphsTheme::axisYMainColorChanged);
}

qreal QGraphsTheme::axisYMainWidth() const
{
    return d_func()->axisYMainWidth;
}

void QGraphsTheme::setAxisYMainWidth(qreal newWidth)
{
    Q_D(QGraphsTheme);
    d->setValue(d->axisYMainWidth, newWidth, NoDirtyBit, &QGraphsTheme::axisYMainWidthChanged,
                Compare::Fuzzy);
}

QColor QGraphsTheme::axisYSubColor() const
{
    return d_func()->color(Role::AxisYSubColor);
}

void QGraphsTheme::setAxisYSubColor(const QColor &newColor)
{
    d_func()->setColor(Role::AxisYSubColor, newColor, NoDirtyBit,
                       &QGraphsTheme::axisYSubColorChanged);
}

qreal QGraphsTheme::axisYSubWidth() const
{
    return d_func()->axisYSubWidth;
}

void QGraphsTheme::setAxisYSubWidth(qreal newWidth)
{
    Q_D(QGraphsTheme);
    d->setValue(d->axisYSubWidth, newWidth, NoDirtyBit, &QGraphsTheme::axisYSubWidthChanged,
                Compare::Fuzzy);
}

QColor QGraphsTheme::axisZMainColor() const
{
    return d_func()->color(Role::AxisZMainColor);
}

void QGraphsTheme::setAxisZMainColor(const QColor &newColor)
{
    d_func()->setColor(Role::AxisZMainColor, newColor, NoDirtyBit,
                       &QGraphsTheme::axisZMainColorChanged);
}

qreal QGraphsTheme::axisZMainWidth() const
{
    return d_func()->axisZMainWidth;
}

void QGraphsTheme::setAxisZMainWidth(qreal newWidth)
{
    Q_D(QGraphsTheme);
    d->setValue(d->axisZMainWidth, newWidth, NoDirtyBit, &QGraphsTheme::axisZMainWidthChanged,
                Compare::Fuzzy);
}

QColor QGraphsTheme::axisZSubColor() const
{
    return d_func()->color(Role::AxisZSubColor);
}

void QGraphsTheme::setAxisZSubColor(const QColor &newColor)
{
    d_func()->setColor(Role::AxisZSubColor, newColor, NoDirtyBit,
                       &QGraphsTheme::axisZSubColorChanged);
}

qreal QGraphsTheme::axisZSubWidth() const
{
    return d_func()->axisZSubWidth;
}

void QGraphsTheme::setAxisZSubWidth(qreal newWidth)
{
    Q_D(QGraphsTheme);
    d->setValue(d->axisZSubWidth, newWidth, NoDirtyBit, &QGraphsTheme::axisZSubWidthChanged,
                Compare::Fuzzy);
}

QFont QGraphsTheme::axisXLabelFont() const
{
    return d_func()->axisXLabelFont;
}

// Stored apart from labelFont: setting one does not touch the other, and the constructor gives a
// family to labelFont alone.
void QGraphsTheme::setAxisXLabelFont(const QFont &newFont)
{
    Q_D(QGraphsTheme);
    d->setValue(d->axisXLabelFont, newFont, NoDirtyBit, &QGraphsTheme::axisXLabelFontChanged);
}

QFont QGraphsTheme::axisYLabelFont() const
{
    return d_func()->axisYLabelFont;
}

void QGraphsTheme::setAxisYLabelFont(const QFont &newFont)
{
    Q_D(QGraphsTheme);
    d->setValue(d->axisYLabelFont, newFont, NoDirtyBit, &QGraphsTheme::axisYLabelFontChanged);
}

QFont QGraphsTheme::axisZLabelFont() const
{
    return d_func()->axisZLabelFont;
}

void QGraphsTheme::setAxisZLabelFont(const QFont &newFont)
{
    Q_D(QGraphsTheme);
    d->setValue(d->axisZLabelFont, newFont, NoDirtyBit, &QGraphsTheme::axisZLabelFontChanged);
}

QColor QGraphsTheme::axisXLabelColor() const
{
    return d_func()->color(Role::AxisXLabelColor);
}

// The axis label colours do have dirty bits, unlike the other axis properties, so followChanges()
// can report them.
void QGraphsTheme::setAxisXLabelColor(const QColor &newColor)
{
    d_func()->setColor(Role::AxisXLabelColor, newColor, Dirty::AxisXLabelColor,
                       &QGraphsTheme::axisXLabelColorChanged);
}

QColor QGraphsTheme::axisYLabelColor() const
{
    return d_func()->color(Role::AxisYLabelColor);
}

void QGraphsTheme::setAxisYLabelColor(const QColor &newColor)
{
    d_func()->setColor(Role::AxisYLabelColor, newColor, Dirty::AxisYLabelColor,
                       &QGraphsTheme::axisYLabelColorChanged);
}

QColor QGraphsTheme::axisZLabelColor() const
{
    return d_func()->color(Role::AxisZLabelColor);
}

void QGraphsTheme::setAxisZLabelColor(const QColor &newColor)
{
    d_func()->setColor(Role::AxisZLabelColor, newColor, Dirty::AxisZLabelColor,
                       &QGraphsTheme::axisZLabelColorChanged);
}

// Labels

QFont QGraphsTheme::labelFont() const
{
    return d_func()->labelFont;
}

void QGraphsTheme::setLabelFont(const QFont &newFont)
{
    Q_D(QGraphsTheme);
    d->setValue(d->labelFont, newFont, Dirty::LabelFont, &QGraphsTheme::labelFontChanged);
}

bool QGraphsTheme::labelsVisible() const
{
    return d_func()->labelsVisible;
}

void QGraphsTheme::setLabelsVisible(bool newLabelsVisibility)
{
    Q_D(QGraphsTheme);
    d->setValue(d->labelsVisible, newLabelsVisibility, Dirty::LabelsVisible,
                &QGraphsTheme::labelsVisibleChanged);
}

QColor QGraphsTheme::labelBackgroundColor() const
{
    return d_func()->color(Role::LabelBackgroundColor);
}

void QGraphsTheme::setLabelBackgroundColor(const QColor &newColor)
{
    d_func()->setColor(Role::LabelBackgroundColor, newColor, Dirty::LabelBackgroundColor,
                       &QGraphsTheme::labelBackgroundColorChanged);
}

QColor QGraphsTheme::labelTextColor() const
{
    return d_func()->color(Role::LabelTextColor);
}

void QGraphsTheme::setLabelTextColor(const QColor &newColor)
{
    d_func()->setColor(Role::LabelTextColor, newColor, Dirty::LabelTextColor,
                       &QGraphsTheme::labelTextColorChanged);
}

bool QGraphsTheme::isLabelBackgroundVisible() const
{
    return d_func()->labelBackgroundVisible;
}

void QGraphsTheme::setLabelBackgroundVisible(bool newLabelBackgroundVisibility)
{
    Q_D(QGraphsTheme);
    d->setValue(d->labelBackgroundVisible, newLabelBackgroundVisibility,
                Dirty::LabelBackgroundVisible, &QGraphsTheme::labelBackgroundVisibleChanged);
}

bool QGraphsTheme::isLabelBorderVisible() const
{
    return d_func()->labelBorderVisible;
}

void QGraphsTheme::setLabelBorderVisible(bool newLabelBorderVisibility)
{
    Q_D(QGraphsTheme);
    d->setValue(d->labelBorderVisible, newLabelBorderVisibility, Dirty::LabelBorderVisible,
                &QGraphsTheme::labelBorderVisibleChanged);
}

// Series colours, gradients and borders

QList<QColor> QGraphsTheme::seriesColors() const
{
    Q_D(const QGraphsTheme);
    return d->list(Role::SeriesColors, d->seriesColors);
}

// Also the end of the path for the QML base colours: append, clear and an edited entry all arrive
// here.
void QGraphsTheme::setSeriesColors(const QList<QColor> &newSeriesColors)
{
    Q_D(QGraphsTheme);
    // Set before the comparison, so the list counts as the user's even if it equals the one stored
    // before.
    d->overrides |= QGraphsThemePrivate::roleBit(Role::SeriesColors);
    if (!Plotara::assignIfChanged(d->seriesColors.user, newSeriesColors, d->dirtyBits,
                                  Dirty::SeriesColors)) {
        return;
    }
    emit seriesColorsChanged(newSeriesColors);
    emit update();
}

QList<QLinearGradient> QGraphsTheme::seriesGradients() const
{
    Q_D(const QGraphsTheme);
    return d->list(Role::SeriesGradients, d->seriesGradients);
}

// Takes the user's gradients, or gives them up when the list is empty. appendBaseGradient(),
// clearBaseGradients() and handleBaseGradientUpdate() all end here.
void QGraphsTheme::setSeriesGradients(const QList<QLinearGradient> &newSeriesGradients)
{
    Q_D(QGraphsTheme);
    d->overrides |= QGraphsThemePrivate::roleBit(Role::SeriesGradients);
    if (newSeriesGradients.isEmpty()) {
        // Back to the palette's gradients.
        d->seriesGradients.user.clear();
        emit update();
        return;
    }
    // Marked before the comparison, so setting an equal list again still flags the gradients as
    // dirty, though it emits no signal.
    d->dirtyBits |= Dirty::SeriesGradients;
    if (!Plotara::assignIfChanged(d->seriesGradients.user, newSeriesGradients))
        return;
    emit seriesGradientsChanged(newSeriesGradients);
    emit update();
}

QList<QColor> QGraphsTheme::borderColors() const
{
    Q_D(const QGraphsTheme);
    return d->list(Role::BorderColors, d->borderColors);
}

// Has no dirty bit; a change is announced by borderColorsChanged and update(). Until the first
// call the borders show the theme's series colours.
void QGraphsTheme::setBorderColors(const QList<QColor> &newBorderColors)
{
    Q_D(QGraphsTheme);
    d->overrides |= QGraphsThemePrivate::roleBit(Role::BorderColors);
    if (!Plotara::assignIfChanged(d->borderColors.user, newBorderColors))
        return;
    d->emitChanged(&QGraphsTheme::borderColorsChanged);
}

qreal QGraphsTheme::borderWidth() const
{
    return d_func()->borderWidth;
}

void QGraphsTheme::setBorderWidth(qreal newBorderWidth)
{
    Q_D(QGraphsTheme);
    d->setValue(d->borderWidth, newBorderWidth, NoDirtyBit, &QGraphsTheme::borderWidthChanged,
                Compare::Fuzzy);
}

// Highlights

QColor QGraphsTheme::singleHighlightColor() const
{
    return d_func()->color(Role::SingleHighlightColor);
}

void QGraphsTheme::setSingleHighlightColor(const QColor &newColor)
{
    d_func()->setColor(Role::SingleHighlightColor, newColor, Dirty::SingleHighlightColor,
                       &QGraphsTheme::singleHighlightColorChanged);
}

QColor QGraphsTheme::multiHighlightColor() const
{
    return d_func()->color(Role::MultiHighlightColor);
}

void QGraphsTheme::setMultiHighlightColor(const QColor &newColor)
{
    d_func()->setColor(Role::MultiHighlightColor, newColor, Dirty::MultiHighlightColor,
                       &QGraphsTheme::multiHighlightColorChanged);
}

QLinearGradient QGraphsTheme::singleHighlightGradient() const
{
    Q_D(const QGraphsTheme);
    return d->gradient(Role::SingleHighlightGradient, d->singleHighlightGradient);
}

// The override is set before the value is compared, so a gradient equal to the one stored earlier
// comes back into force after a scheme change had put the palette's in its place.
void QGraphsTheme::setSingleHighlightGradient(const QLinearGradient &gradient)
{
    Q_D(QGraphsTheme);
    d->overrides |= QGraphsThemePrivate::roleBit(Role::SingleHighlightGradient);
    d->setValue(d->singleHighlightGradient.user, gradient, Dirty::SingleHighlightGradient,
                &QGraphsTheme::singleHighlightGradientChanged);
}

QLinearGradient QGraphsTheme::multiHighlightGradient() const
{
    Q_D(const QGraphsTheme);
    return d->gradient(Role::MultiHighlightGradient, d->multiHighlightGradient);
}

void QGraphsTheme::setMultiHighlightGradient(const QLinearGradient &gradient)
{
    Q_D(QGraphsTheme);
    d->overrides |= QGraphsThemePrivate::roleBit(Role::MultiHighlightGradient);
    d->setValue(d->multiHighlightGradient.user, gradient, Dirty::MultiHighlightGradient,
                &QGraphsTheme::multiHighlightGradientChanged);
}

// Returns the object as QML gave it, not the gradient in use. A gradient set from C++ or by the
// scheme does not show up here.
QJSValue QGraphsTheme::singleHighlightGradientQML() const
{
    return d_func()->singleHighlightGradientQML.value;
}

void QGraphsTheme::setSingleHighlightGradientQML(const QJSValue &gradient)
{
    Q_D(QGraphsTheme);
    d->setHighlightGradientQML(d->singleHighlightGradientQML, gradient, GradientQMLStyle::SingleHL,
                               &QGraphsTheme::singleHighlightGradientQMLChanged);
}

QJSValue QGraphsTheme::multiHighlightGradientQML() const
{
    return d_func()->multiHighlightGradientQML.value;
}

void QGraphsTheme::setMultiHighlightGradientQML(const QJSValue &gradient)
{
    Q_D(QGraphsTheme);
    d->setHighlightGradientQML(d->multiHighlightGradientQML, gradient, GradientQMLStyle::MultiHL,
                               &QGraphsTheme::multiHighlightGradientQMLChanged);
}

// Converts a QML gradient and sends it to the property that type names. It calls the public
// setters, so the override, the dirty bit and the signals are handled as for a gradient set from
// C++.
void QGraphsTheme::setThemeGradient(const QJSValue &gradient, GradientQMLStyle type)
{
    switch (type) {
    case GradientQMLStyle::SingleHL:
        setSingleHighlightGradient(QGraphsThemePrivate::convertGradient(gradient));
        break;
    case GradientQMLStyle::MultiHL:
        setMultiHighlightGradient(QGraphsThemePrivate::convertGradient(gradient));
        break;
    default:
        qWarning("Incorrect usage. Type may be GradientQMLStyle::SingleHL or "
                 "GradientQMLStyle::MultiHL.");
        break;
    }
}

// Builds the gradient from a darkened colour to the full one. With 0xD5F8E7 and a shade of 0.5 the
// channels 213, 248 and 231 become 106, 124 and 115, since the cast cuts off the fraction. The
// shade should lie between 0 and 1: a larger one can push a channel past 255, which makes the
// QColor invalid.
QLinearGradient QGraphsTheme::createGradient(const QColor &color, float shade)
{
    // The start point comes first, so stop 0.0, the dark end, lies at x = 8192 and the full colour
    // at the origin.
    QLinearGradient gradient(QPointF(8192.0, 1.0), QPointF(0.0, 0.0));
    // Made from three channels, so the dark end is opaque even when the given colour is not; the
    // other stop keeps the colour's alpha.
    const QColor dark(int(float(color.red()) * shade), int(float(color.green()) * shade),
                      int(float(color.blue()) * shade));
    gradient.setColorAt(0.0, dark);
    gradient.setColorAt(1.0, color);
    return gradient;
}

// QML lists

QQmlListProperty<QQuickGraphsColor> QGraphsTheme::baseColorsList()
{
    // The callbacks are static and get the theme back by casting list->object, so the first
    // argument must be this theme. The null data pointer is not used by them.
    return QQmlListProperty<QQuickGraphsColor>(
            this, nullptr, &QGraphsThemePrivate::baseColorsAppend,
            &QGraphsThemePrivate::baseColorsCount, &QGraphsThemePrivate::baseColorsAt,
            &QGraphsThemePrivate::baseColorsClear);
}

QQmlListProperty<QObject> QGraphsTheme::baseGradientsList()
{
    return QQmlListProperty<QObject>(this, nullptr, &QGraphsThemePrivate::baseGradientsAppend,
                                     &QGraphsThemePrivate::baseGradientsCount,
                                     &QGraphsThemePrivate::baseGradientsAt,
                                     &QGraphsThemePrivate::baseGradientsClear);
}

QQmlListProperty<QObject> QGraphsTheme::themeChildren()
{
    // Objects declared inside a theme (colours, gradients) only need a place
    // to live; the list keeps nothing.
    return QQmlListProperty<QObject>(
            this, nullptr, [](QQmlListProperty<QObject> *, QObject *) {},
            [](QQmlListProperty<QObject> *) -> qsizetype { return 0; },
            [](QQmlListProperty<QObject> *, qsizetype) -> QObject * { return nullptr; },
            [](QQmlListProperty<QObject> *) {});
}

// Slots

void QGraphsTheme::handleBaseColorUpdate()
{
    Q_D(QGraphsTheme);
    auto *changed = qobject_cast<QQuickGraphsColor *>(sender());
    const qsizetype position = d->baseColors.indexOf(changed);
    if (!changed || position < 0)
        return;
    QList<QColor> colors = seriesColors();
    // The two lists can differ in length, for example after a shorter list was given to
    // setSeriesColors(); there is then no colour to replace.
    if (position >= colors.size())
        return;
    colors[position] = changed->color();
    setSeriesColors(colors);
}

// Counterpart of handleBaseColorUpdate() for edits of a gradient's stops.
void QGraphsTheme::handleBaseGradientUpdate()
{
    Q_D(QGraphsTheme);
    QObject *changed = sender();
    // Because the list may hold null entries, a null sender can be found at a valid position. The
    // check of changed below is therefore needed besides the one on the position.
    const qsizetype position = d->baseGradients.indexOf(changed);
    if (!changed || position < 0)
        return;
    QList<QLinearGradient> gradients = seriesGradients();
    if (position >= gradients.size())
        return;
    // Converts the gradient again in full, since the signal does not say which stop was edited.
    gradients[position] = QGraphsThemePrivate::convertGradient(changed);
    setSeriesGradients(gradients);
}
