/*
 * Holds the look of a graph, meaning its colours, fonts, line widths, gradients and visibility
 * switches, in one object that C++ code and QML (as GraphsTheme) can both set. Values live in the
 * private class; a write that changes one raises a bit in the theme's dirty field and emits that
 * property's notify signal, which is how graphs learn of it. Colours, colour lists and highlight
 * gradients exist in two layers, one written by the palettes and one by the user, and the getters
 * choose between them. The theme and the colour scheme decide which palette fills the first layer.
 * When QML creates the object, property setup is bracketed by classBegin() and
 * componentComplete().
 */
#ifndef QGRAPHSTHEME_H
#define QGRAPHSTHEME_H

#include <plotaraglobal.h>

#include <QtCore/qflags.h>
#include <QtCore/qlist.h>
#include <QtCore/qobject.h>
#include <QtGui/qcolor.h>
#include <QtGui/qfont.h>
#include <QtGui/qbrush.h>
#include <QtQml/qjsvalue.h>
#include <QtQml/qqml.h>
#include <QtQml/qqmlparserstatus.h>

class QGraphsThemePrivate;
class QQuickGraphsColor;

// One bit per theme value: the setters raise them in the theme's own field,
// QGraphsTheme::dirtyBits(). Graphs never read or clear that field, as one
// theme may be shared by several graphs: each keeps a field of its own,
// raised from the theme's notify signals and consumed in its own step.
enum class QGraphsThemeDirtyBit : quint32 {
    // Each value must stay a distinct power of two, as several are combined in one field:
    // GridVisible | GridMainColor is 128 + 256 = 384. Bits 0 to 26 are taken, which leaves five
    // free in the quint32.
    PlotAreaBackgroundColor = 1u << 0,
    PlotAreaBackgroundVisible = 1u << 1,
    SeriesColors = 1u << 2,
    SeriesGradients = 1u << 3,
    ColorScheme = 1u << 4,
    ColorStyle = 1u << 5,
    LabelFont = 1u << 6,
    GridVisible = 1u << 7,
    GridMainColor = 1u << 8,
    GridSubColor = 1u << 9,
    GridMainWidth = 1u << 10,
    GridSubWidth = 1u << 11,
    LabelBackgroundColor = 1u << 12,
    LabelBackgroundVisible = 1u << 13,
    LabelBorderVisible = 1u << 14,
    LabelTextColor = 1u << 15,
    // The three axis label colours have a bit each. The axis line colours and widths, the axis
    // label fonts, the border colours and the border width have no bit named after them, so their
    // notify signals are what tells them apart.
    AxisXLabelColor = 1u << 16,
    AxisYLabelColor = 1u << 17,
    AxisZLabelColor = 1u << 18,
    LabelsVisible = 1u << 19,
    MultiHighlightColor = 1u << 20,
    MultiHighlightGradient = 1u << 21,
    SingleHighlightColor = 1u << 22,
    SingleHighlightGradient = 1u << 23,
    Theme = 1u << 24,
    BackgroundColor = 1u << 25,
    BackgroundVisible = 1u << 26,
};
// An enum class has no | operator of its own. The flags type and the operators declared with it
// let two bits be joined into a QGraphsThemeDirtyBitField without casts.
Q_DECLARE_FLAGS(QGraphsThemeDirtyBitField, QGraphsThemeDirtyBit)
Q_DECLARE_OPERATORS_FOR_FLAGS(QGraphsThemeDirtyBitField)

class Q_PLOTARA_EXPORT QGraphsTheme : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(GraphsTheme)
    Q_CLASSINFO("DefaultProperty", "themeChildren")
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    Q_PROPERTY(Qt::ColorScheme colorScheme READ colorScheme WRITE setColorScheme NOTIFY colorSchemeChanged)
#else
    Q_PROPERTY(ColorScheme colorScheme READ colorScheme WRITE setColorScheme NOTIFY colorSchemeChanged)
#endif
    Q_PROPERTY(Theme theme READ theme WRITE setTheme NOTIFY themeChanged)
    Q_PROPERTY(ColorStyle colorStyle READ colorStyle WRITE setColorStyle NOTIFY colorStyleChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(bool backgroundVisible READ isBackgroundVisible WRITE setBackgroundVisible NOTIFY backgroundVisibleChanged)
    Q_PROPERTY(QColor plotAreaBackgroundColor READ plotAreaBackgroundColor WRITE setPlotAreaBackgroundColor NOTIFY plotAreaBackgroundColorChanged)
    Q_PROPERTY(bool plotAreaBackgroundVisible READ isPlotAreaBackgroundVisible WRITE setPlotAreaBackgroundVisible NOTIFY plotAreaBackgroundVisibleChanged)
    Q_PROPERTY(bool gridVisible READ isGridVisible WRITE setGridVisible NOTIFY gridVisibleChanged)
    Q_PROPERTY(QColor gridMainColor READ gridMainColor WRITE setGridMainColor NOTIFY gridMainColorChanged)
    Q_PROPERTY(qreal gridMainWidth READ gridMainWidth WRITE setGridMainWidth NOTIFY gridMainWidthChanged)
    Q_PROPERTY(QColor gridSubColor READ gridSubColor WRITE setGridSubColor NOTIFY gridSubColorChanged)
    Q_PROPERTY(qreal gridSubWidth READ gridSubWidth WRITE setGridSubWidth NOTIFY gridSubWidthChanged)
    Q_PROPERTY(QColor axisXMainColor READ axisXMainColor WRITE setAxisXMainColor NOTIFY axisXMainColorChanged)
    Q_PROPERTY(qreal axisXMainWidth READ axisXMainWidth WRITE setAxisXMainWidth NOTIFY axisXMainWidthChanged)
    Q_PROPERTY(QColor axisXSubColor READ axisXSubColor WRITE setAxisXSubColor NOTIFY axisXSubColorChanged)
    Q_PROPERTY(qreal axisXSubWidth READ axisXSubWidth WRITE setAxisXSubWidth NOTIFY axisXSubWidthChanged)
    Q_PROPERTY(QColor axisYMainColor READ axisYMainColor WRITE setAxisYMainColor NOTIFY axisYMainColorChanged)
    Q_PROPERTY(qreal axisYMainWidth READ axisYMainWidth WRITE setAxisYMainWidth NOTIFY axisYMainWidthChanged)
    Q_PROPERTY(QColor axisYSubColor READ axisYSubColor WRITE setAxisYSubColor NOTIFY axisYSubColorChanged)
    Q_PROPERTY(qreal axisYSubWidth READ axisYSubWidth WRITE setAxisYSubWidth NOTIFY axisYSubWidthChanged)
    Q_PROPERTY(QColor axisZMainColor READ axisZMainColor WRITE setAxisZMainColor NOTIFY axisZMainColorChanged)
    Q_PROPERTY(qreal axisZMainWidth READ axisZMainWidth WRITE setAxisZMainWidth NOTIFY axisZMainWidthChanged)
    Q_PROPERTY(QColor axisZSubColor READ axisZSubColor WRITE setAxisZSubColor NOTIFY axisZSubColorChanged)
    Q_PROPERTY(qreal axisZSubWidth READ axisZSubWidth WRITE setAxisZSubWidth NOTIFY axisZSubWidthChanged)
    Q_PROPERTY(QFont axisXLabelFont READ axisXLabelFont WRITE setAxisXLabelFont NOTIFY axisXLabelFontChanged)
    Q_PROPERTY(QFont axisYLabelFont READ axisYLabelFont WRITE setAxisYLabelFont NOTIFY axisYLabelFontChanged)
    Q_PROPERTY(QFont axisZLabelFont READ axisZLabelFont WRITE setAxisZLabelFont NOTIFY axisZLabelFontChanged)
    Q_PROPERTY(QColor axisXLabelColor READ axisXLabelColor WRITE setAxisXLabelColor NOTIFY axisXLabelColorChanged)
    Q_PROPERTY(QColor axisYLabelColor READ axisYLabelColor WRITE setAxisYLabelColor NOTIFY axisYLabelColorChanged)
    Q_PROPERTY(QColor axisZLabelColor READ axisZLabelColor WRITE setAxisZLabelColor NOTIFY axisZLabelColorChanged)
    Q_PROPERTY(QFont labelFont READ labelFont WRITE setLabelFont NOTIFY labelFontChanged)
    Q_PROPERTY(bool labelsVisible READ labelsVisible WRITE setLabelsVisible NOTIFY labelsVisibleChanged)
    Q_PROPERTY(QColor labelBackgroundColor READ labelBackgroundColor WRITE setLabelBackgroundColor NOTIFY labelBackgroundColorChanged)
    Q_PROPERTY(QColor labelTextColor READ labelTextColor WRITE setLabelTextColor NOTIFY labelTextColorChanged)
    Q_PROPERTY(bool labelBackgroundVisible READ isLabelBackgroundVisible WRITE setLabelBackgroundVisible NOTIFY labelBackgroundVisibleChanged)
    Q_PROPERTY(bool labelBorderVisible READ isLabelBorderVisible WRITE setLabelBorderVisible NOTIFY labelBorderVisibleChanged)
    Q_PROPERTY(QList<QColor> seriesColors READ seriesColors WRITE setSeriesColors NOTIFY seriesColorsChanged)
    Q_PROPERTY(QList<QLinearGradient> seriesGradients READ seriesGradients WRITE setSeriesGradients NOTIFY seriesGradientsChanged)
    Q_PROPERTY(QList<QColor> borderColors READ borderColors WRITE setBorderColors NOTIFY borderColorsChanged)
    Q_PROPERTY(qreal borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(QQmlListProperty<QQuickGraphsColor> baseColors READ baseColorsList CONSTANT)
    Q_PROPERTY(QQmlListProperty<QObject> baseGradients READ baseGradientsList CONSTANT)
    Q_PROPERTY(QQmlListProperty<QObject> themeChildren READ themeChildren CONSTANT)
    Q_PROPERTY(QColor singleHighlightColor READ singleHighlightColor WRITE setSingleHighlightColor NOTIFY singleHighlightColorChanged)
    Q_PROPERTY(QColor multiHighlightColor READ multiHighlightColor WRITE setMultiHighlightColor NOTIFY multiHighlightColorChanged)
    Q_PROPERTY(QJSValue singleHighlightGradient READ singleHighlightGradientQML WRITE setSingleHighlightGradientQML NOTIFY singleHighlightGradientQMLChanged)
    Q_PROPERTY(QJSValue multiHighlightGradient READ multiHighlightGradientQML WRITE setMultiHighlightGradientQML NOTIFY multiHighlightGradientQMLChanged)

public:
    // Unscoped registration is switched off for this class, so QML has to name the enum too:
    // GraphsTheme.Theme.BlueSeries, not GraphsTheme.BlueSeries. The same holds for ColorStyle.
    enum class Theme {
        PlotaraGreen,
        PlotaraGreenNeon,
        MixSeries,
        OrangeSeries,
        YellowSeries,
        BlueSeries,
        PurpleSeries,
        GreySeries,
        // The private class starts with this value, so a theme counts as UserDefined until another
        // one is stored.
        UserDefined,
    };
    Q_ENUM(Theme)

    enum class ColorStyle {
        Uniform,
        ObjectGradient,
        RangeGradient,
    };
    Q_ENUM(ColorStyle)

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    using ColorScheme = Qt::ColorScheme;
#else
    // Qt's own Qt::ColorScheme arrived in Qt 6.5; same keys and values.
    enum class ColorScheme {
        // Also the initial value in the private class: until a scheme is stored, the theme has no
        // light or dark choice of its own.
        Unknown,
        Light,
        Dark,
    };
    // Needed in this branch only, because Qt already registers Qt::ColorScheme with the
    // meta-object system.
    Q_ENUM(ColorScheme)
#endif

    // Which highlight gradient setThemeGradient() writes.
    enum class GradientQMLStyle {
        // Counting starts at 1, so MultiHL is 2 and a zero matches neither gradient. The enum is
        // not registered with Q_ENUM, so it serves C++ callers only.
        SingleHL = 1,
        MultiHL,
    };

    explicit QGraphsTheme(QObject *parent = nullptr);
    ~QGraphsTheme() override;

    // Hands out a pointer, not a copy, so a caller can test and change the bits in place. The
    // pointer must not be kept beyond the life of the theme.
    QGraphsThemeDirtyBitField *dirtyBits();
    void resetDirtyBits();

    void resetColorTheme();

    // ColorScheme is Qt::ColorScheme from Qt 6.5 on and the nested enum before that. Code that
    // writes QGraphsTheme::ColorScheme, as the private class does, builds with both.
    ColorScheme colorScheme() const;
    void setColorScheme(ColorScheme newColorScheme);

    Theme theme() const;
    // A property write passes the value alone, so force is false for assignments from QML; only a
    // direct C++ call can set it.
    void setTheme(Theme newTheme, bool force = false);

    ColorStyle colorStyle() const;
    void setColorStyle(ColorStyle newColorStyle);

    // The override flag and the dirty bit of a property are numbered separately and must not be
    // mixed. BackgroundColor is Role 15 in the private class, so its override flag is 1 << 15,
    // while its dirty bit is 1 << 25.
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &newBackgroundColor);
    // Visibility is a single bool with no palette layer and no Role, so there is no user override
    // to track for it.
    bool isBackgroundVisible() const;
    void setBackgroundVisible(bool newBackgroundVisible);

    QColor plotAreaBackgroundColor() const;
    void setPlotAreaBackgroundColor(const QColor &newBackgroundColor);
    bool isPlotAreaBackgroundVisible() const;
    void setPlotAreaBackgroundVisible(bool newBackgroundVisibility);

    bool isGridVisible() const;
    void setGridVisible(bool newGridVisibility);
    QColor gridMainColor() const;
    void setGridMainColor(const QColor &newColor);
    // Widths are stored once, without a palette layer. The private setValue() returns before
    // raising a bit or emitting when the new value counts as equal to the old, which keeps
    // repeated writes from a binding quiet.
    qreal gridMainWidth() const;
    void setGridMainWidth(qreal newWidth);
    QColor gridSubColor() const;
    void setGridSubColor(const QColor &newColor);
    qreal gridSubWidth() const;
    void setGridSubWidth(qreal newWidth);

    // Main and sub line colours have a Role each for every axis, so overriding the main colour of
    // X leaves its sub colour, and both colours of Y and Z, with the palette.
    QColor axisXMainColor() const;
    void setAxisXMainColor(const QColor &newColor);
    qreal axisXMainWidth() const;
    void setAxisXMainWidth(qreal newWidth);
    QColor axisXSubColor() const;
    void setAxisXSubColor(const QColor &newColor);
    qreal axisXSubWidth() const;
    void setAxisXSubWidth(qreal newWidth);

    QColor axisYMainColor() const;
    void setAxisYMainColor(const QColor &newColor);
    qreal axisYMainWidth() const;
    void setAxisYMainWidth(qreal newWidth);
    QColor axisYSubColor() const;
    void setAxisYSubColor(const QColor &newColor);
    qreal axisYSubWidth() const;
    void setAxisYSubWidth(qreal newWidth);

    QColor axisZMainColor() const;
    void setAxisZMainColor(const QColor &newColor);
    qreal axisZMainWidth() const;
    void setAxisZMainWidth(qreal newWidth);
    QColor axisZSubColor() const;
    void setAxisZSubColor(const QColor &newColor);
    qreal axisZSubWidth() const;
    void setAxisZSubWidth(qreal newWidth);

    // Kept apart from labelFont, one plain QFont per axis. Fonts have no Role, so unlike the label
    // colours below they carry no user override flag.
    QFont axisXLabelFont() const;
    void setAxisXLabelFont(const QFont &newFont);
    QFont axisYLabelFont() const;
    void setAxisYLabelFont(const QFont &newFont);
    QFont axisZLabelFont() const;
    void setAxisZLabelFont(const QFont &newFont);

    // The X label colour is Role 8, so its override flag is 256, while its dirty bit is 1 << 16,
    // or 65536.
    QColor axisXLabelColor() const;
    void setAxisXLabelColor(const QColor &newColor);
    QColor axisYLabelColor() const;
    void setAxisYLabelColor(const QColor &newColor);
    QColor axisZLabelColor() const;
    void setAxisZLabelColor(const QColor &newColor);

    QFont labelFont() const;
    void setLabelFont(const QFont &newFont);
    bool labelsVisible() const;
    void setLabelsVisible(bool newLabelsVisibility);
    QColor labelBackgroundColor() const;
    void setLabelBackgroundColor(const QColor &newColor);
    QColor labelTextColor() const;
    void setLabelTextColor(const QColor &newColor);
    bool isLabelBackgroundVisible() const;
    void setLabelBackgroundVisible(bool newLabelBackgroundVisibility);
    bool isLabelBorderVisible() const;
    void setLabelBorderVisible(bool newLabelBorderVisibility);

    // The user's list wins only if it is overridden and not empty; see list() in the private
    // class. With a palette of five colours, setting an empty list raises the override flag, yet
    // the five palette colours are still returned. The result is a copy, so editing it leaves the
    // theme as it was.
    QList<QColor> seriesColors() const;
    void setSeriesColors(const QList<QColor> &newSeriesColors);
    QList<QLinearGradient> seriesGradients() const;
    void setSeriesGradients(const QList<QLinearGradient> &newSeriesGradients);
    // Follows the same rule as seriesColors(): an empty user list falls back to the palette's.
    QList<QColor> borderColors() const;
    void setBorderColors(const QList<QColor> &newBorderColors);
    qreal borderWidth() const;
    void setBorderWidth(qreal newBorderWidth);

    QColor singleHighlightColor() const;
    void setSingleHighlightColor(const QColor &newColor);
    QColor multiHighlightColor() const;
    void setMultiHighlightColor(const QColor &newColor);
    // Unlike the lists, a highlight gradient has no fallback for an empty value: once its Role is
    // overridden, the user's gradient is returned even if it has no stops set.
    QLinearGradient singleHighlightGradient() const;
    void setSingleHighlightGradient(const QLinearGradient &gradient);
    QLinearGradient multiHighlightGradient() const;
    void setMultiHighlightGradient(const QLinearGradient &gradient);

    // The QML face of the same highlight gradient. The private class keeps the QJSValue together
    // with a connection that follows later edits of its stops, and convertGradient() yields the
    // QLinearGradient that C++ code works with.
    QJSValue singleHighlightGradientQML() const;
    void setSingleHighlightGradientQML(const QJSValue &gradient);
    QJSValue multiHighlightGradientQML() const;
    void setMultiHighlightGradientQML(const QJSValue &gradient);

    void setThemeGradient(const QJSValue &gradient, GradientQMLStyle type);
    // Static, so it can be called without a theme; the colour and the shade are its only inputs.
    static QLinearGradient createGradient(const QColor &color, float shade);

    // The property is CONSTANT because the list itself is never swapped, though its elements may
    // change. QML reaches them through the baseColors callbacks of the private class, which find
    // the theme through the list property.
    QQmlListProperty<QQuickGraphsColor> baseColorsList();
    // Elements are typed as plain QObject, so the QML type check lets any object in;
    // convertGradient(QObject *) turns an element into a QLinearGradient.
    QQmlListProperty<QObject> baseGradientsList();
    // Named as the default property, so objects declared inside GraphsTheme { } without a property
    // name land in this list.
    QQmlListProperty<QObject> themeChildren();

    // Set by setTheme and setColorScheme whenever they apply a palette, until
    // cleared through clearPaletteChanged().
    bool paletteChanged() const;
    // There is one flag for the whole theme, not one per graph. When a theme is shared, whoever
    // clears it also clears it for the others, so per-graph tracking has to rest on the notify
    // signals.
    void clearPaletteChanged();

Q_SIGNALS:
    void update();
    void colorSchemeChanged();
    // The enum is written with its class name because moc records the text of the parameter type,
    // and string-based and queued connections look it up by that name. Signals with a parameter,
    // like this one, also do not fit the private class's Signal type, which takes no arguments, so
    // they cannot be handed to setColor() or setValue().
    void themeChanged(QGraphsTheme::Theme theme);
    void colorStyleChanged(QGraphsTheme::ColorStyle type);
    void backgroundColorChanged();
    void backgroundVisibleChanged();
    void plotAreaBackgroundColorChanged();
    void plotAreaBackgroundVisibleChanged();
    void gridVisibleChanged();
    void gridMainColorChanged();
    void gridMainWidthChanged();
    void gridSubColorChanged();
    void gridSubWidthChanged();
    void labelsVisibleChanged();
    void labelBackgroundColorChanged();
    void labelTextColorChanged();
    void singleHighlightColorChanged();
    void multiHighlightColorChanged();
    void singleHighlightGradientChanged();
    void multiHighlightGradientChanged();
    void labelFontChanged();
    void labelBackgroundVisibleChanged();
    void labelBorderVisibleChanged();
    void seriesColorsChanged(const QList<QColor> &list);
    void seriesGradientsChanged(const QList<QLinearGradient> &list);
    void borderColorsChanged();
    void borderWidthChanged();
    // The QML property singleHighlightGradient notifies through this signal, not through
    // singleHighlightGradientChanged(), so bindings in QML are re-evaluated on this one only. The
    // multi highlight pair is split the same way.
    void singleHighlightGradientQMLChanged();
    void multiHighlightGradientQMLChanged();
    void axisXMainColorChanged();
    void axisXMainWidthChanged();
    void axisXSubColorChanged();
    void axisXSubWidthChanged();
    void axisYMainColorChanged();
    void axisYMainWidthChanged();
    void axisYSubColorChanged();
    void axisYSubWidthChanged();
    void axisZMainColorChanged();
    void axisZMainWidthChanged();
    void axisZSubColorChanged();
    void axisZSubWidthChanged();
    void axisXLabelFontChanged();
    void axisYLabelFontChanged();
    void axisZLabelFontChanged();
    void axisXLabelColorChanged();
    void axisYLabelColorChanged();
    void axisZLabelColorChanged();

public Q_SLOTS:
    // The baseColors and baseGradients properties have no notify signal, so a change inside one of
    // their elements needs a way in of its own; these two slots provide it and take no arguments.
    void handleBaseColorUpdate();
    void handleBaseGradientUpdate();

protected:
    // For subclasses that bring a private class derived from QGraphsThemePrivate. QObject takes
    // ownership of dd and deletes it, so it must be allocated with new and not shared.
    QGraphsTheme(QGraphsThemePrivate &dd, QObject *parent);
    // The QML engine calls this after creating the object and before assigning its properties.
    void classBegin() override;
    // Called by the QML engine once the initial property values are in place. A theme created with
    // new in C++ does not get this call by itself, so code that depends on the componentComplete
    // flag of the private class must allow for it staying false.
    void componentComplete() override;

private:
    // Provides d_func() and makes QGraphsThemePrivate a friend; without that, its get() could not
    // call the private d_func() of a theme.
    Q_DECLARE_PRIVATE(QGraphsTheme)
    Q_DISABLE_COPY_MOVE(QGraphsTheme)
};

#endif // QGRAPHSTHEME_H
