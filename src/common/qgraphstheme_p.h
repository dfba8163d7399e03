#ifndef QGRAPHSTHEME_P_H
#define QGRAPHSTHEME_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qgraphstheme.h>
#include <plotarachange_p.h>

#include <QtCore/private/qobject_p.h>

#include <array>
#include <functional>

class QQuickGraphsColor;

class Q_PLOTARA_PRIVATE_EXPORT QGraphsThemePrivate : public QObjectPrivate
{
    Q_DECLARE_PUBLIC(QGraphsTheme)

public:
    // Each colour-valued property, the three lists and the two highlight
    // gradients, numbered as their user-override flags.
    enum class Role : quint32 {
        PlotAreaBackgroundColor,
        SeriesColors,
        BorderColors,
        SeriesGradients,
        GridMainColor,
        GridSubColor,
        LabelBackgroundColor,
        LabelTextColor,
        AxisXLabelColor,
        AxisYLabelColor,
        AxisZLabelColor,
        MultiHighlightColor,
        MultiHighlightGradient,
        SingleHighlightColor,
        SingleHighlightGradient,
        BackgroundColor,
        AxisXMainColor,
        AxisXSubColor,
        AxisYMainColor,
        AxisYSubColor,
        AxisZMainColor,
        AxisZSubColor,
        Count
    };
    static constexpr quint32 roleBit(Role role) { return 1u << quint32(role); }

    // A colour-valued property: what the palettes wrote, and what the user set.
    template <typename T>
    struct Layered
    {
        T theme;
        T user;
    };

    // A highlight gradient given from QML, and the connection that follows
    // later edits of its stops.
    struct QmlGradient
    {
        QJSValue value;
        QMetaObject::Connection follow;
    };

    QGraphsThemePrivate();
    ~QGraphsThemePrivate() override;

    static QGraphsThemePrivate *get(QGraphsTheme *theme) { return theme->d_func(); }

    bool isOverridden(Role role) const { return overrides & roleBit(role); }
    QColor color(Role role) const;
    template <typename T>
    QList<T> list(Role role, const Layered<QList<T>> &layered) const
    {
        return isOverridden(role) && !layered.user.isEmpty() ? layered.user : layered.theme;
    }
    QLinearGradient gradient(Role role, const Layered<QLinearGradient> &layered) const
    {
        return isOverridden(role) ? layered.user : layered.theme;
    }

    using Signal = void (QGraphsTheme::*)();
    // The colour setter: records the override, then stores and emits on change.
    void setColor(Role role, const QColor &newColor, QGraphsThemeDirtyBitField dirtyBit,
                  Signal changed);
    // Width, font and visibility setters: store and emit on change.
    template <typename T>
    void setValue(T &field, const T &value, QGraphsThemeDirtyBitField dirtyBit, Signal changed,
                  Plotara::Compare compare = Plotara::Compare::Exact)
    {
        if (!Plotara::assignIfChanged(field, value, compare))
            return;
        dirtyBits |= dirtyBit;
        emitChanged(changed);
    }
    void emitChanged(Signal changed);

    // What the getters return, to tell which properties a palette changed.
    struct Effective
    {
        std::array<QColor, size_t(Role::Count)> colors;
        QList<QColor> seriesColors;
        QList<QColor> borderColors;
        QList<QLinearGradient> seriesGradients;
        QLinearGradient singleHighlightGradient;
        QLinearGradient multiHighlightGradient;
    };
    Effective effective() const;
    void emitPaletteChanges(const Effective &before);

    void applyThemePalette();
    void applySchemePalette();
    void setThemeColor(Role role, QColor color) { colors[size_t(role)].theme = color; }

    static QGraphsTheme::ColorScheme systemColorScheme();

    // Calls changed with the dirty bit of each value among wanted whenever
    // the theme announces a change of it through its notify signal, palette
    // changes included. A theme shared by several graphs keeps no state for
    // any of them: each graph follows the theme with its own flags, which it
    // raises here and consumes in its own polish or synchronisation.
    using ChangeHandler = std::function<void(QGraphsThemeDirtyBitField)>;
    static QList<QMetaObject::Connection> followChanges(QGraphsTheme *theme,
                                                        const QObject *context,
                                                        QGraphsThemeDirtyBitField wanted,
                                                        const ChangeHandler &changed);

    // Base colours and gradients behind the QML lists.
    void ensureBaseColors();
    void dropDummyBaseColors(QQuickGraphsColor *keep = nullptr);
    void appendBaseColor(QQuickGraphsColor *color);
    void clearBaseColors();
    void appendBaseGradient(QObject *gradient);
    void clearBaseGradients();
    static QLinearGradient convertGradient(const QJSValue &gradient);
    static QLinearGradient convertGradient(QObject *gradient);

    void setHighlightGradientQML(QmlGradient &stored, const QJSValue &gradient,
                                 QGraphsTheme::GradientQMLStyle type, Signal changed);

    static qsizetype baseColorsCount(QQmlListProperty<QQuickGraphsColor> *list);
    static QQuickGraphsColor *baseColorsAt(QQmlListProperty<QQuickGraphsColor> *list,
                                           qsizetype index);
    static void baseColorsAppend(QQmlListProperty<QQuickGraphsColor> *list,
                                 QQuickGraphsColor *color);
    static void baseColorsClear(QQmlListProperty<QQuickGraphsColor> *list);
    static qsizetype baseGradientsCount(QQmlListProperty<QObject> *list);
    static QObject *baseGradientsAt(QQmlListProperty<QObject> *list, qsizetype index);
    static void baseGradientsAppend(QQmlListProperty<QObject> *list, QObject *gradient);
    static void baseGradientsClear(QQmlListProperty<QObject> *list);

    QGraphsThemeDirtyBitField dirtyBits;
    quint32 overrides = 0;
    bool paletteChanged = false;
    bool componentComplete = false;

    QGraphsTheme::ColorScheme colorScheme = QGraphsTheme::ColorScheme::Unknown;
    QGraphsTheme::Theme theme = QGraphsTheme::Theme::UserDefined;
    QGraphsTheme::ColorStyle colorStyle = QGraphsTheme::ColorStyle::Uniform;

    std::array<Layered<QColor>, size_t(Role::Count)> colors;
    Layered<QList<QColor>> seriesColors;
    Layered<QList<QColor>> borderColors;
    Layered<QList<QLinearGradient>> seriesGradients;
    Layered<QLinearGradient> singleHighlightGradient;
    Layered<QLinearGradient> multiHighlightGradient;

    bool backgroundVisible = false;
    bool plotAreaBackgroundVisible = false;
    bool gridVisible = false;
    bool labelsVisible = false;
    bool labelBackgroundVisible = false;
    bool labelBorderVisible = false;

    qreal gridMainWidth = 2.0;
    qreal gridSubWidth = 1.0;
    qreal axisXMainWidth = 2.0;
    qreal axisXSubWidth = 1.0;
    qreal axisYMainWidth = 2.0;
    qreal axisYSubWidth = 1.0;
    qreal axisZMainWidth = 2.0;
    qreal axisZSubWidth = 1.0;
    qreal borderWidth = 1.0;

    QFont labelFont;
    QFont axisXLabelFont;
    QFont axisYLabelFont;
    QFont axisZLabelFont;

    QList<QQuickGraphsColor *> baseColors;
    bool baseColorsAreDummies = false;
    QList<QObject *> baseGradients;

    QmlGradient singleHighlightGradientQML;
    QmlGradient multiHighlightGradientQML;
};

#endif // QGRAPHSTHEME_P_H
