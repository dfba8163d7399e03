#include "qquickgraphsitem.h"
#include "qquickgraphsitem_p.h"
#include "q3dscene.h"

#include <plotarachange_p.h>
#include <qabstract3daxis_p.h>
#include <qabstract3dseries.h>
#include <qabstract3dseries_p.h>
#include <qcategory3daxis.h>
#include <qgraphstheme.h>
#include <qvalue3daxis.h>

#include <QtCore/qdebug.h>

using AxisOrientation = QAbstract3DAxis::AxisOrientation;
using Change = QQuickGraphsItemChange;
using SeriesOverride = QAbstract3DSeriesThemeOverride;

QQuickGraphsItemPrivate::QQuickGraphsItemPrivate() = default;
QQuickGraphsItemPrivate::~QQuickGraphsItemPrivate() = default;

int QQuickGraphsItemPrivate::axisIndex(AxisOrientation orientation)
{
    switch (orientation) {
    case AxisOrientation::X:
        return 0;
    case AxisOrientation::Y:
        return 1;
    case AxisOrientation::Z:
        return 2;
    case AxisOrientation::None:
        break;
    }
    return -1;
}

int QQuickGraphsItemPrivate::axisIndexOf(const QObject *axis) const
{
    for (int i = 0; i < 3; ++i) {
        if (axis && axes[i] == axis)
            return i;
    }
    return -1;
}

bool QQuickGraphsItemPrivate::raiseAxisChange(QObject *sender, Change change, const char *name)
{
    Q_Q(QQuickGraphsItem);
    const int index = axisIndexOf(sender);
    if (index < 0) {
        qWarning() << name << "invoked for invalid axis";
        return false;
    }
    changes.set(change, index);
    q->markSeriesItemLabelsDirty();
    q->emitNeedRender();
    return true;
}

void QQuickGraphsItemPrivate::connectAxis(QAbstract3DAxis *axis)
{
    Q_Q(QQuickGraphsItem);
    const auto relay = [q, axis](void (QQuickGraphsItem::*handler)(QObject *)) {
        return [q, axis, handler] { (q->*handler)(axis); };
    };
    QObject::connect(axis, &QAbstract3DAxis::titleChanged, q,
                     relay(&QQuickGraphsItem::handleAxisTitleChangedBySender));
    QObject::connect(axis, &QAbstract3DAxis::labelsChanged, q,
                     relay(&QQuickGraphsItem::handleAxisLabelsChangedBySender));
    QObject::connect(axis, &QAbstract3DAxis::rangeChanged, q,
                     relay(&QQuickGraphsItem::handleAxisRangeChangedBySender));
    QObject::connect(axis, &QAbstract3DAxis::autoAdjustRangeChanged, q, [q, axis](bool autoAdjust) {
        q->handleAxisAutoAdjustRangeChangedInOrientation(axis->orientation(), autoAdjust);
    });
    QObject::connect(axis, &QAbstract3DAxis::labelAutoRotationChanged, q,
                     relay(&QQuickGraphsItem::handleAxisLabelAutoRotationChangedBySender));
    QObject::connect(axis, &QAbstract3DAxis::titleVisibilityChanged, q,
                     relay(&QQuickGraphsItem::handleAxisTitleVisibilityChangedBySender));
    QObject::connect(axis, &QAbstract3DAxis::labelVisibilityChanged, q,
                     relay(&QQuickGraphsItem::handleAxisLabelVisibilityChangedBySender));
    QObject::connect(axis, &QAbstract3DAxis::titleFixedChanged, q,
                     relay(&QQuickGraphsItem::handleAxisTitleFixedChangedBySender));
    QObject::connect(axis, &QAbstract3DAxis::titleOffsetChanged, q,
                     relay(&QQuickGraphsItem::handleAxisTitleOffsetChangedBySender));
    // A slot whose axis is deleted behind the graph's back gets a default one.
    QObject::connect(axis, &QObject::destroyed, q, [this, axis] {
        attachedAxes.removeAll(axis);
        for (int i = 0; i < 3; ++i) {
            if (!axes[i])
                setAxis(AxisOrientation(i + 1), nullptr);
        }
    });

    q->handleAxisTitleChangedBySender(axis);
    q->handleAxisLabelsChangedBySender(axis);
    q->handleAxisRangeChangedBySender(axis);
    q->handleAxisAutoAdjustRangeChangedInOrientation(axis->orientation(),
                                                     axis->isAutoAdjustRange());
    q->handleAxisLabelAutoRotationChangedBySender(axis);
    q->handleAxisTitleVisibilityChangedBySender(axis);
    q->handleAxisLabelVisibilityChangedBySender(axis);
    q->handleAxisTitleFixedChangedBySender(axis);
    q->handleAxisTitleOffsetChangedBySender(axis);

    if (auto *valueAxis = qobject_cast<QValue3DAxis *>(axis)) {
        QObject::connect(valueAxis, &QValue3DAxis::segmentCountChanged, q,
                         relay(&QQuickGraphsItem::handleAxisSegmentCountChangedBySender));
        QObject::connect(valueAxis, &QValue3DAxis::subSegmentCountChanged, q,
                         relay(&QQuickGraphsItem::handleAxisSubSegmentCountChangedBySender));
        QObject::connect(valueAxis, &QValue3DAxis::labelFormatChanged, q,
                         relay(&QQuickGraphsItem::handleAxisLabelFormatChangedBySender));
        QObject::connect(valueAxis, &QValue3DAxis::reversedChanged, q,
                         relay(&QQuickGraphsItem::handleAxisReversedChangedBySender));
        QObject::connect(valueAxis, &QValue3DAxis::formatterDirty, q,
                         relay(&QQuickGraphsItem::handleAxisFormatterDirtyBySender));
        q->handleAxisSegmentCountChangedBySender(valueAxis);
        q->handleAxisSubSegmentCountChangedBySender(valueAxis);
        q->handleAxisLabelFormatChangedBySender(valueAxis);
        q->handleAxisReversedChangedBySender(valueAxis);
        valueAxis->formatter()->setLocale(locale);
    }
}

void QQuickGraphsItemPrivate::setAxis(AxisOrientation orientation, QAbstract3DAxis *axis)
{
    Q_Q(QQuickGraphsItem);
    const int index = axisIndex(orientation);
    if (index < 0)
        return;
    QPointer<QAbstract3DAxis> &slot = axes[index];
    if (axis && axis == slot)
        return;
    // An axis serves one orientation; putting it into a second slot would
    // leave one object answering for two axes.
    if (axis && axis->orientation() != AxisOrientation::None
        && axis->orientation() != orientation) {
        qWarning("The axis already has another orientation and is ignored.");
        return;
    }
    if (!axis)
        axis = q->createDefaultAxis(orientation);

    if (QAbstract3DAxis *previous = slot) {
        slot = nullptr;
        QObject::disconnect(previous, nullptr, q, nullptr);
        if (QAbstract3DAxisPrivate::get(previous)->isDefaultAxis) {
            attachedAxes.removeAll(previous);
            delete previous;
        }
    }

    q->addAxis(axis);
    slot = axis;
    QAbstract3DAxisPrivate::get(axis)->setOrientation(orientation);
    changes.set(Change::AxisXReplaced, index);
    connectAxis(axis);
    switch (orientation) {
    case AxisOrientation::X:
        emit q->axisXChanged(axis);
        break;
    case AxisOrientation::Y:
        emit q->axisYChanged(axis);
        break;
    case AxisOrientation::Z:
        emit q->axisZChanged(axis);
        break;
    case AxisOrientation::None:
        break;
    }
}

QGraphsTheme *QQuickGraphsItemPrivate::ensureDefaultTheme()
{
    Q_Q(QQuickGraphsItem);
    if (!defaultTheme) {
        defaultTheme = new QGraphsTheme;
        defaultTheme->setGridMainWidth(0.25);
        q->addTheme(defaultTheme);
    }
    return defaultTheme;
}

template <typename Setter, typename ValueAt>
void QQuickGraphsItemPrivate::applyThemeValue(QAbstract3DSeriesThemeOverride bit, Setter setter,
                                              ValueAt valueAt)
{
    Q_Q(QQuickGraphsItem);
    for (qsizetype i = 0; i < seriesList.size(); ++i) {
        QAbstract3DSeries *series = seriesList.at(i);
        QAbstract3DSeriesPrivate *seriesD = QAbstract3DSeriesPrivate::get(series);
        if (seriesD->themeOverrides.testFlag(bit))
            continue;
        (series->*setter)(valueAt(i));
        // The setter marked the value as the user's; it is the theme's.
        seriesD->themeOverrides.setFlag(bit, false);
    }
    q->markSeriesVisualsDirty();
}

template <typename Setter, typename T>
void QQuickGraphsItemPrivate::applyThemeList(QAbstract3DSeriesThemeOverride bit, Setter setter,
                                             const QList<T> &values)
{
    // Series take the entries in turn; an empty list changes nothing.
    if (values.isEmpty())
        return;
    applyThemeValue(bit, setter, [&values](qsizetype i) { return values.at(i % values.size()); });
}

void QQuickGraphsItemPrivate::connectTheme(QGraphsTheme *theme)
{
    Q_Q(QQuickGraphsItem);
    QObject::connect(theme, &QGraphsTheme::themeChanged, q, [this] {
        Q_Q(QQuickGraphsItem);
        applyThemeToSeries(componentCompleted);
        q->markSeriesVisualsDirty();
        q->handleThemeTypeChange();
        emit q->themeTypeChanged();
    });
    QObject::connect(theme, &QGraphsTheme::colorStyleChanged, q, [this, theme] {
        applyThemeValue(SeriesOverride::ColorStyle, &QAbstract3DSeries::setColorStyle,
                        [theme](qsizetype) { return theme->colorStyle(); });
    });
    QObject::connect(
            theme, &QGraphsTheme::seriesColorsChanged, q, [this](const QList<QColor> &colors) {
                applyThemeList(SeriesOverride::BaseColor, &QAbstract3DSeries::setBaseColor, colors);
            });
    QObject::connect(theme, &QGraphsTheme::seriesGradientsChanged, q,
                     [this](const QList<QLinearGradient> &gradients) {
                         applyThemeList(SeriesOverride::BaseGradient,
                                        &QAbstract3DSeries::setBaseGradient, gradients);
                     });
    QObject::connect(theme, &QGraphsTheme::singleHighlightColorChanged, q, [this, theme] {
        applyThemeValue(SeriesOverride::SingleHighlightColor,
                        &QAbstract3DSeries::setSingleHighlightColor,
                        [theme](qsizetype) { return theme->singleHighlightColor(); });
    });
    QObject::connect(theme, &QGraphsTheme::singleHighlightGradientChanged, q, [this, theme] {
        applyThemeValue(SeriesOverride::SingleHighlightGradient,
                        &QAbstract3DSeries::setSingleHighlightGradient,
                        [theme](qsizetype) { return theme->singleHighlightGradient(); });
    });
    QObject::connect(theme, &QGraphsTheme::multiHighlightColorChanged, q, [this, theme] {
        applyThemeValue(SeriesOverride::MultiHighlightColor,
                        &QAbstract3DSeries::setMultiHighlightColor,
                        [theme](qsizetype) { return theme->multiHighlightColor(); });
    });
    QObject::connect(theme, &QGraphsTheme::multiHighlightGradientChanged, q, [this, theme] {
        applyThemeValue(SeriesOverride::MultiHighlightGradient,
                        &QAbstract3DSeries::setMultiHighlightGradient,
                        [theme](qsizetype) { return theme->multiHighlightGradient(); });
    });
    // Any other theme value is applied by the next synchronisation.
    QObject::connect(theme, &QGraphsTheme::update, q, &QQuickGraphsItem::emitNeedRender);
}

void QQuickGraphsItemPrivate::applyThemeToSeries(bool force)
{
    for (qsizetype i = 0; i < seriesList.size(); ++i)
        QAbstract3DSeriesPrivate::get(seriesList.at(i))->resetToTheme(*theme, i, force);
}

template <typename T, typename Signal>
void QQuickGraphsItemPrivate::assignCamera(T &field, const T &value, Signal changed)
{
    Q_Q(QQuickGraphsItem);
    if (!Plotara::assignIfChanged(field, value))
        return;
    emit (q->*changed)(field);
    q->emitNeedRender();
}

void QQuickGraphsItemPrivate::emitCameraRotations(float oldX, float oldY)
{
    Q_Q(QQuickGraphsItem);
    if (camera.xRotation != oldX)
        emit q->cameraXRotationChanged(camera.xRotation);
    if (camera.yRotation != oldY)
        emit q->cameraYRotationChanged(camera.yRotation);
}

QQuickGraphsItem::QQuickGraphsItem(QQuickItem *parent)
    : QQuickGraphsItem(*new QQuickGraphsItemPrivate, parent)
{ }

QQuickGraphsItem::QQuickGraphsItem(QQuickGraphsItemPrivate &dd, QQuickItem *parent)
    : QQuick3DViewport(parent)
    , graphsD(&dd)
{
    Q_D(QQuickGraphsItem);
    d->q_ptr = this;
    d->scene = new Q3DScene(this);
    connect(d->scene, &Q3DScene::needRender, this, &QQuickGraphsItem::emitNeedRender);
    setTheme(d->ensureDefaultTheme());
    for (AxisOrientation orientation :
         { AxisOrientation::X, AxisOrientation::Y, AxisOrientation::Z })
        d->setAxis(orientation, nullptr);
}

QQuickGraphsItem::~QQuickGraphsItem()
{
    Q_D(QQuickGraphsItem);
    // Children (axes, themes, series) outlive this destructor; none of their
    // signals may reach the graph from here on.
    for (QAbstract3DAxis *axis : std::as_const(d->attachedAxes))
        disconnect(axis, nullptr, this, nullptr);
    for (QGraphsTheme *theme : std::as_const(d->themes))
        disconnect(theme, nullptr, this, nullptr);
    for (QAbstract3DSeries *series : std::as_const(d->seriesList))
        disconnect(series, nullptr, this, nullptr);
    disconnect(d->scene, nullptr, this, nullptr);
}

void QQuickGraphsItem::componentComplete()
{
    Q_D(QQuickGraphsItem);
    QQuick3DViewport::componentComplete();
    d->componentCompleted = true;
}

Q3DScene *QQuickGraphsItem::scene() const
{
    return d_func()->scene;
}

QQuick3DNode *QQuickGraphsItem::rootNode() const
{
    return QQuick3DViewport::scene();
}

// Themes

QGraphsTheme *QQuickGraphsItem::theme() const
{
    return d_func()->theme;
}

void QQuickGraphsItem::setTheme(QGraphsTheme *theme)
{
    Q_D(QQuickGraphsItem);
    // Without a theme the graph shows its default one, so that no step ever
    // meets a null theme.
    if (!theme)
        theme = d->ensureDefaultTheme();
    if (theme == d->theme)
        return;
    if (d->theme)
        disconnect(d->theme, nullptr, this, nullptr);
    addTheme(theme);
    d->connectTheme(theme);
    d->theme = theme;
    d->changes.set(Change::Theme);
    d->applyThemeToSeries(d->componentCompleted);
    markSeriesVisualsDirty();
    emit themeChanged(theme);
    emit activeThemeChanged(theme);
}

void QQuickGraphsItem::addTheme(QGraphsTheme *theme)
{
    Q_D(QQuickGraphsItem);
    if (!theme)
        return;
    if (theme->parent() != this)
        theme->setParent(this);
    if (!d->themes.contains(theme)) {
        d->themes.append(theme);
        // A theme deleted behind the graph's back leaves the lists.
        connect(theme, &QObject::destroyed, this, [this, theme] {
            Q_D(QQuickGraphsItem);
            d->themes.removeAll(theme);
            if (!d->theme)
                setTheme(nullptr);
        });
    }
}

void QQuickGraphsItem::releaseTheme(QGraphsTheme *theme)
{
    Q_D(QQuickGraphsItem);
    if (!theme || !d->themes.contains(theme))
        return;
    const bool wasActive = theme == d->theme;
    disconnect(theme, nullptr, this, nullptr);
    d->themes.removeAll(theme);
    theme->setParent(nullptr);
    if (theme == d->defaultTheme)
        d->defaultTheme = nullptr;
    if (wasActive) {
        d->theme = nullptr;
        setTheme(nullptr);
    }
}

QList<QGraphsTheme *> QQuickGraphsItem::themes() const
{
    return d_func()->themes;
}

// Properties

QGraphs3D::OptimizationHint QQuickGraphsItem::optimizationHint() const
{
    return d_func()->optimizationHint;
}

void QQuickGraphsItem::setOptimizationHint(QGraphs3D::OptimizationHint hint)
{
    Q_D(QQuickGraphsItem);
    if (!Plotara::assignIfChanged(d->optimizationHint, hint))
        return;
    markDataDirty();
    d->changes.set(Change::OptimizationHint);
    handleOptimizationHintChange(hint);
    emit optimizationHintChanged(hint);
    emitNeedRender();
}

QLocale QQuickGraphsItem::locale() const
{
    return d_func()->locale;
}

void QQuickGraphsItem::setLocale(const QLocale &locale)
{
    Q_D(QQuickGraphsItem);
    if (!Plotara::assignIfChanged(d->locale, locale))
        return;
    for (QAbstract3DAxis *axis : std::as_const(d->attachedAxes)) {
        if (auto *valueAxis = qobject_cast<QValue3DAxis *>(axis))
            valueAxis->formatter()->setLocale(locale);
    }
    emit localeChanged(locale);
}

// Axes

void QQuickGraphsItem::setAxisX(QAbstract3DAxis *axis)
{
    d_func()->setAxis(AxisOrientation::X, axis);
}

QAbstract3DAxis *QQuickGraphsItem::axisX() const
{
    return d_func()->axes[0];
}

void QQuickGraphsItem::setAxisY(QAbstract3DAxis *axis)
{
    d_func()->setAxis(AxisOrientation::Y, axis);
}

QAbstract3DAxis *QQuickGraphsItem::axisY() const
{
    return d_func()->axes[1];
}

void QQuickGraphsItem::setAxisZ(QAbstract3DAxis *axis)
{
    d_func()->setAxis(AxisOrientation::Z, axis);
}

QAbstract3DAxis *QQuickGraphsItem::axisZ() const
{
    return d_func()->axes[2];
}

void QQuickGraphsItem::addAxis(QAbstract3DAxis *axis)
{
    Q_D(QQuickGraphsItem);
    if (!axis)
        return;
    if (axis->parent() != this)
        axis->setParent(this);
    if (!d->attachedAxes.contains(axis))
        d->attachedAxes.append(axis);
}

void QQuickGraphsItem::releaseAxis(QAbstract3DAxis *axis)
{
    Q_D(QQuickGraphsItem);
    if (!axis || !d->attachedAxes.contains(axis))
        return;
    QAbstract3DAxisPrivate::get(axis)->isDefaultAxis = false;
    disconnect(axis, nullptr, this, nullptr);
    d->attachedAxes.removeAll(axis);
    axis->setParent(nullptr);
    // The slot the axis leaves gets a default axis: a graph always has three.
    const int index = d->axisIndexOf(axis);
    if (index >= 0) {
        d->axes[index] = nullptr;
        d->setAxis(axis->orientation(), nullptr);
    }
}

QList<QAbstract3DAxis *> QQuickGraphsItem::axes() const
{
    return d_func()->attachedAxes;
}

QAbstract3DAxis *QQuickGraphsItem::createDefaultAxis(AxisOrientation orientation)
{
    Q_UNUSED(orientation);
    return createDefaultValueAxis();
}

QAbstract3DAxis *QQuickGraphsItem::createDefaultValueAxis()
{
    auto *axis = new QValue3DAxis;
    QAbstract3DAxisPrivate::get(axis)->isDefaultAxis = true;
    return axis;
}

QAbstract3DAxis *QQuickGraphsItem::createDefaultCategoryAxis()
{
    auto *axis = new QCategory3DAxis;
    QAbstract3DAxisPrivate::get(axis)->isDefaultAxis = true;
    return axis;
}

// Series

QList<QAbstract3DSeries *> QQuickGraphsItem::seriesList() const
{
    return d_func()->seriesList;
}

void QQuickGraphsItem::addSeriesInternal(QAbstract3DSeries *series)
{
    insertSeries(d_func()->seriesList.size(), series);
}

void QQuickGraphsItem::insertSeries(qsizetype index, QAbstract3DSeries *series)
{
    Q_D(QQuickGraphsItem);
    if (!series)
        return;
    QAbstract3DSeriesPrivate *seriesD = QAbstract3DSeriesPrivate::get(series);
    index = qBound<qsizetype>(0, index, d->seriesList.size());
    if (d->seriesList.contains(series)) {
        // Inserting a series the graph has moves it.
        const qsizetype oldIndex = d->seriesList.indexOf(series);
        if (oldIndex < index)
            --index;
        d->seriesList.move(oldIndex, index);
    } else {
        // A series shows in one graph at a time.
        if (seriesD->graph && seriesD->graph != this)
            seriesD->graph->removeSeriesInternal(series);
        d->seriesList.insert(index, series);
        seriesD->setGraph(this);
        connect(series, &QAbstract3DSeries::visibilityChanged, this,
                [this, series] { handleSeriesVisibilityChangedBySender(series); });
        connect(series, &QObject::destroyed, this, [this, series] {
            Q_D(QQuickGraphsItem);
            if (d->seriesList.removeAll(series) > 0) {
                markSeriesVisualsDirty();
                markDataDirty();
            }
        });
        seriesD->resetToTheme(*d->theme, index, false);
    }
    markSeriesVisualsDirty();
    markDataDirty();
}

void QQuickGraphsItem::removeSeriesInternal(QAbstract3DSeries *series)
{
    Q_D(QQuickGraphsItem);
    if (!series || !d->seriesList.contains(series))
        return;
    disconnect(series, nullptr, this, nullptr);
    d->seriesList.removeAll(series);
    QAbstract3DSeriesPrivate::get(series)->setGraph(nullptr);
    markSeriesVisualsDirty();
    markDataDirty();
}

bool QQuickGraphsItem::hasSeries(QAbstract3DSeries *series) const
{
    return d_func()->seriesList.contains(series);
}

void QQuickGraphsItem::markDataDirty()
{
    d_func()->dataDirty = true;
    emitNeedRender();
}

void QQuickGraphsItem::markSeriesVisualsDirty()
{
    d_func()->seriesVisualsDirty = true;
    emitNeedRender();
}

void QQuickGraphsItem::markSeriesItemLabelsDirty()
{
    for (QAbstract3DSeries *series : std::as_const(d_func()->seriesList))
        QAbstract3DSeriesPrivate::get(series)->markItemLabelDirty();
}

void QQuickGraphsItem::emitNeedRender()
{
    Q_D(QQuickGraphsItem);
    if (d->renderPending)
        return;
    d->renderPending = true;
    emit needRender();
}

// Axis and series handlers

void QQuickGraphsItem::handleAxisTitleChangedBySender(QObject *sender)
{
    d_func()->raiseAxisChange(sender, Change::AxisXTitle, "handleAxisTitleChangedBySender");
}

void QQuickGraphsItem::handleAxisLabelsChangedBySender(QObject *sender)
{
    d_func()->raiseAxisChange(sender, Change::AxisXLabels, "handleAxisLabelsChangedBySender");
}

void QQuickGraphsItem::handleAxisRangeChangedBySender(QObject *sender)
{
    d_func()->raiseAxisChange(sender, Change::AxisXRange, "handleAxisRangeChangedBySender");
}

void QQuickGraphsItem::handleAxisSegmentCountChangedBySender(QObject *sender)
{
    d_func()->raiseAxisChange(sender, Change::AxisXSegmentCount,
                              "handleAxisSegmentCountChangedBySender");
}

void QQuickGraphsItem::handleAxisSubSegmentCountChangedBySender(QObject *sender)
{
    d_func()->raiseAxisChange(sender, Change::AxisXSubSegmentCount,
                              "handleAxisSubSegmentCountChangedBySender");
}

void QQuickGraphsItem::handleAxisAutoAdjustRangeChangedInOrientation(AxisOrientation orientation,
                                                                     bool autoAdjust)
{
    // The graphs fit automatic ranges to their data.
    Q_UNUSED(orientation);
    Q_UNUSED(autoAdjust);
}

void QQuickGraphsItem::handleAxisLabelFormatChangedBySender(QObject *sender)
{
    d_func()->raiseAxisChange(sender, Change::AxisXLabelFormat,
                              "handleAxisLabelFormatChangedBySender");
}

void QQuickGraphsItem::handleAxisReversedChangedBySender(QObject *sender)
{
    d_func()->raiseAxisChange(sender, Change::AxisXReversed, "handleAxisReversedChangedBySender");
}

void QQuickGraphsItem::handleAxisFormatterDirtyBySender(QObject *sender)
{
    d_func()->raiseAxisChange(sender, Change::AxisXFormatter, "handleAxisFormatterDirtyBySender");
}

void QQuickGraphsItem::handleAxisLabelAutoRotationChangedBySender(QObject *sender)
{
    d_func()->raiseAxisChange(sender, Change::AxisXLabelAutoRotation,
                              "handleAxisLabelAutoRotationChangedBySender");
}

void QQuickGraphsItem::handleAxisTitleVisibilityChangedBySender(QObject *sender)
{
    d_func()->raiseAxisChange(sender, Change::AxisXTitleVisibility,
                              "handleAxisTitleVisibilityChangedBySender");
}

void QQuickGraphsItem::handleAxisLabelVisibilityChangedBySender(QObject *sender)
{
    d_func()->raiseAxisChange(sender, Change::AxisXLabelVisibility,
                              "handleAxisLabelVisibilityChangedBySender");
}

void QQuickGraphsItem::handleAxisTitleFixedChangedBySender(QObject *sender)
{
    d_func()->raiseAxisChange(sender, Change::AxisXTitleFixed,
                              "handleAxisTitleFixedChangedBySender");
}

void QQuickGraphsItem::handleAxisTitleOffsetChangedBySender(QObject *sender)
{
    d_func()->raiseAxisChange(sender, Change::AxisXTitleOffset,
                              "handleAxisTitleOffsetChangedBySender");
}

void QQuickGraphsItem::handleSeriesVisibilityChangedBySender(QObject *sender)
{
    auto *series = qobject_cast<QAbstract3DSeries *>(sender);
    if (!series || !hasSeries(series))
        return;
    QAbstract3DSeriesPrivate::get(series)->changes |= QAbstract3DSeriesChange::Visibility;
    markSeriesVisualsDirty();
    markDataDirty();
    adjustAxisRanges();
    emitNeedRender();
}

void QQuickGraphsItem::adjustAxisRanges() { }

void QQuickGraphsItem::handleOptimizationHintChange(QGraphs3D::OptimizationHint hint)
{
    Q_UNUSED(hint);
}

void QQuickGraphsItem::handleThemeTypeChange() { }

// Camera

float QQuickGraphsItem::cameraXRotation() const
{
    return d_func()->camera.xRotation;
}

void QQuickGraphsItem::setCameraXRotation(float rotation)
{
    Q_D(QQuickGraphsItem);
    d->assignCamera(d->camera.xRotation, d->camera.constrainedXRotation(rotation),
                    &QQuickGraphsItem::cameraXRotationChanged);
}

float QQuickGraphsItem::cameraYRotation() const
{
    return d_func()->camera.yRotation;
}

void QQuickGraphsItem::setCameraYRotation(float rotation)
{
    Q_D(QQuickGraphsItem);
    d->assignCamera(d->camera.yRotation, d->camera.constrainedYRotation(rotation),
                    &QQuickGraphsItem::cameraYRotationChanged);
}

float QQuickGraphsItem::minCameraXRotation() const
{
    return d_func()->camera.minXRotation;
}

void QQuickGraphsItem::setMinCameraXRotation(float rotation)
{
    Q_D(QQuickGraphsItem);
    d->assignCamera(d->camera.minXRotation, rotation, &QQuickGraphsItem::minCameraXRotationChanged);
}

float QQuickGraphsItem::maxCameraXRotation() const
{
    return d_func()->camera.maxXRotation;
}

void QQuickGraphsItem::setMaxCameraXRotation(float rotation)
{
    Q_D(QQuickGraphsItem);
    d->assignCamera(d->camera.maxXRotation, rotation, &QQuickGraphsItem::maxCameraXRotationChanged);
}

float QQuickGraphsItem::minCameraYRotation() const
{
    return d_func()->camera.minYRotation;
}

void QQuickGraphsItem::setMinCameraYRotation(float rotation)
{
    Q_D(QQuickGraphsItem);
    d->assignCamera(d->camera.minYRotation, rotation, &QQuickGraphsItem::minCameraYRotationChanged);
}

float QQuickGraphsItem::maxCameraYRotation() const
{
    return d_func()->camera.maxYRotation;
}

void QQuickGraphsItem::setMaxCameraYRotation(float rotation)
{
    Q_D(QQuickGraphsItem);
    d->assignCamera(d->camera.maxYRotation, rotation, &QQuickGraphsItem::maxCameraYRotationChanged);
}

bool QQuickGraphsItem::wrapCameraXRotation() const
{
    return d_func()->camera.wrapXRotation;
}

void QQuickGraphsItem::setWrapCameraXRotation(bool wrap)
{
    Q_D(QQuickGraphsItem);
    d->assignCamera(d->camera.wrapXRotation, wrap, &QQuickGraphsItem::wrapCameraXRotationChanged);
}

bool QQuickGraphsItem::wrapCameraYRotation() const
{
    return d_func()->camera.wrapYRotation;
}

void QQuickGraphsItem::setWrapCameraYRotation(bool wrap)
{
    Q_D(QQuickGraphsItem);
    d->assignCamera(d->camera.wrapYRotation, wrap, &QQuickGraphsItem::wrapCameraYRotationChanged);
}

float QQuickGraphsItem::cameraZoomLevel() const
{
    return d_func()->camera.zoomLevel;
}

void QQuickGraphsItem::setCameraZoomLevel(float level)
{
    Q_D(QQuickGraphsItem);
    d->assignCamera(d->camera.zoomLevel, level, &QQuickGraphsItem::cameraZoomLevelChanged);
}

float QQuickGraphsItem::minCameraZoomLevel() const
{
    return d_func()->camera.minZoomLevel;
}

void QQuickGraphsItem::setMinCameraZoomLevel(float level)
{
    Q_D(QQuickGraphsItem);
    d->assignCamera(d->camera.minZoomLevel, level, &QQuickGraphsItem::minCameraZoomLevelChanged);
}

float QQuickGraphsItem::maxCameraZoomLevel() const
{
    return d_func()->camera.maxZoomLevel;
}

void QQuickGraphsItem::setMaxCameraZoomLevel(float level)
{
    Q_D(QQuickGraphsItem);
    d->assignCamera(d->camera.maxZoomLevel, level, &QQuickGraphsItem::maxCameraZoomLevelChanged);
}

QVector3D QQuickGraphsItem::cameraTargetPosition() const
{
    return d_func()->camera.targetPosition;
}

void QQuickGraphsItem::setCameraTargetPosition(const QVector3D &target)
{
    Q_D(QQuickGraphsItem);
    d->assignCamera(d->camera.targetPosition, target,
                    &QQuickGraphsItem::cameraTargetPositionChanged);
}

QGraphs3D::CameraPreset QQuickGraphsItem::cameraPreset() const
{
    return d_func()->camera.preset;
}

void QQuickGraphsItem::setCameraPreset(QGraphs3D::CameraPreset preset)
{
    Q_D(QQuickGraphsItem);
    const std::optional<QGraphsCameraState::Rotations> rotations =
            QGraphsCameraState::presetRotations(preset);
    if (!rotations)
        preset = QGraphs3D::CameraPreset::NoPreset;
    const bool presetChanged = Plotara::assignIfChanged(d->camera.preset, preset);
    if (rotations) {
        // A preset places the camera exactly, outside the rotation limits if
        // it must; the next user rotation brings it back within them.
        const float oldX = d->camera.xRotation;
        const float oldY = d->camera.yRotation;
        d->camera.xRotation = rotations->x;
        d->camera.yRotation = rotations->y;
        d->emitCameraRotations(oldX, oldY);
    }
    setCameraTargetPosition(QVector3D());
    if (presetChanged)
        emit cameraPresetChanged(preset);
    emitNeedRender();
}

void QQuickGraphsItem::setCameraPosition(float horizontal, float vertical, float zoom)
{
    setCameraZoomLevel(zoom);
    setCameraXRotation(horizontal);
    setCameraYRotation(vertical);
}
