#ifndef QGRAPHSVIEW_P_H
#define QGRAPHSVIEW_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qgraphsview.h>
#include <qabstractseries.h>
#include <qabstractseries_p.h>
#include <plotarachange_p.h>
#include <seriesrenderer_p.h>
#include <viewnavigator_p.h>

#include <QtCore/qhash.h>
#include <QtCore/qpointer.h>
#include <QtQuick/private/qquickitem_p.h>

#include <array>
#include <memory>

class AxisRenderer;
class QLegend;
class QMouseEvent;
class QTouchEvent;
class QQuickRectangle;
class QSGClipNode;
class SeriesRenderer;

class Q_PLOTARA_PRIVATE_EXPORT QGraphsViewPrivate : public QQuickItemPrivate,
                                                     public QAbstractSeriesObserver
{
    Q_DECLARE_PUBLIC(QGraphsView)

public:
    // What changed in the view itself since its last polish.
    enum class Change : quint32 {
        // Something of the theme in use, or the theme itself.
        Theme = 1 << 0,
        // The view's size.
        Size = 1 << 1,
        // Something of an axis.
        Axes = 1 << 2,
        All = 0x7,
    };
    Q_DECLARE_FLAGS(Changes, Change)

    // The renderer items a view may own besides the axis renderer, in the
    // order in which the view sizes them.
    enum class RendererKind { Bars, Point, Pie, Area };
    static constexpr size_t RendererKindCount = 4;
    static RendererKind rendererKind(QAbstractSeries::SeriesType type);

    // A series in the list, with what the view keeps about it.
    struct SeriesEntry
    {
        QPointer<QAbstractSeries> series;
        RendererKind kind;
        // Whether the series is between its hoverEnter and hoverExit.
        bool hovering = false;
        QPointF hoverPosition;
        // The first colour slot, -1 until the view hands one out.
        int colorSlot = -1;
    };

    QGraphsViewPrivate();
    ~QGraphsViewPrivate() override;

    static QGraphsViewPrivate *get(QGraphsView *view) { return view->d_func(); }
    static const QGraphsViewPrivate *get(const QGraphsView *view) { return view->d_func(); }

    void schedulePolishAndUpdate();
    void seriesChanged(QAbstractSeries *series) override;
    void raise(Changes change);

    // The step of the first polish that stands in for QML's completion of
    // the view and its series when they were made in C++.
    void completeUndeclared();
    // The steps of the polish: the background, then what the renderers read.
    void updateBackground();
    void layOutPlot();
    // Wakes the chunk workers when the layout of a series will run a pass
    // on them.
    void standByForPasses(Changes changes) const;
    void assignColorSlots();
    // Stores the series' legend entries when they changed.
    void storeLegend(const SeriesEntry &entry);
    // The colour slots a series takes: one per set or slice with values for
    // bar and pie series, one for the others.
    static int colorSlotCount(const QAbstractSeries *series);

    // Creates the renderer of the series' kind unless the view has one.
    void ensureSeriesRenderer(QAbstractSeries::SeriesType type);
    SeriesRenderer *seriesRenderer(RendererKind kind) const { return renderers[size_t(kind)]; }
    void resizeRenderers();

    qsizetype indexOfSeries(const QObject *series) const;
    QList<QObject *> seriesObjects() const;
    // Empties the list as removeSeries does, then adds objects in order.
    void rebuildSeriesList(const QList<QObject *> &objects);
    void connectSeries(QAbstractSeries *series);
    void takeSeries(QAbstractSeries *series);
    void handleHoverEnter(QAbstractSeries *series, const QString &name, QPointF position,
                          QPointF value);
    void handleHoverExit(QAbstractSeries *series, const QString &name, QPointF position);

    // While zoom or pan is on the view takes touches itself, and one
    // finger acts as the mouse.
    void updateTouchAcceptance();
    void deliverTouchAsMouse(QTouchEvent *event);

    // Mouse moves and releases go to the point renderer alone.
    void offerToPointRenderer(QMouseEvent *event, bool (SeriesRenderer::*handler)(QMouseEvent *));

    void attachAxis(QAbstractAxis *axis);
    void detachAxis(QAbstractAxis *axis);
    void setAxis(QAbstractAxis *&slot, QAbstractAxis *other, QAbstractAxis *axis,
                 Qt::Orientation orientation);
    void forgetAxis(QAbstractAxis *axis);

    // Makes theme (or the default theme for null) the theme in use.
    void useTheme(QGraphsTheme *newTheme);

    // Width of the band left of the plot area that the vertical axis takes,
    // and height of the band below it for the horizontal axis; zero until
    // the view draws axes.
    qreal axisBandWidth() const;
    qreal axisBandHeight() const;

    // The margin setters: store, resize, redraw, then announce.
    void setMargin(qreal &field, qreal value, void (QGraphsView::*changed)());
    // The smoothing, shadow and orientation setters: store, announce, redraw.
    template <typename T>
    bool assign(T &field, const T &value, void (QGraphsView::*changed)(),
                Plotara::Compare compare = Plotara::Compare::Fuzzy);

    AxisRenderer *axisRenderer = nullptr;
    std::array<SeriesRenderer *, RendererKindCount> renderers{};
    QList<SeriesEntry> seriesList;
    PlotLayout layout;
    // All set on a new view: its first polish lays everything out.
    Changes changes = Change::All;
    // Colour slots of series that take one of their own; kept while the
    // series lives, so that one that leaves and comes back keeps its colour.
    QHash<const QAbstractSeries *, int> colorSlots;
    // All bar series of a view start from one slot, and so do pie series.
    int barColorBase = -1;
    int pieColorBase = -1;
    // Context of the watches on series that hold a slot.
    QObject slotWatcher;
    // Bar series that left the view since the last paint step.
    QList<QPointer<QAbstractSeries>> removedBarSeries;
    QSGClipNode *clipNode = nullptr;
    QQuickRectangle *backgroundRectangle = nullptr;
    // Every axis set as axisX or axisY. Axes are not owned; each attached
    // axis is watched for destruction, which detaches it, so these pointers
    // never dangle.
    QList<QAbstractAxis *> attachedAxes;
    QAbstractAxis *axisX = nullptr;
    QAbstractAxis *axisY = nullptr;
    Qt::Orientation orientation = Qt::Vertical;
    QPointer<QGraphsTheme> theme;
    std::unique_ptr<QGraphsTheme> defaultTheme;
    int seriesColorCount = 0;
    qreal marginTop = 20;
    qreal marginBottom = 20;
    qreal marginLeft = 20;
    qreal marginRight = 20;
    int hoverCount = 0;
    qreal axisXSmoothing = 1.0;
    qreal axisYSmoothing = 1.0;
    qreal gridSmoothing = 1.0;
    bool shadowEnabled = false;
    QColor shadowColor = QColor(Qt::black);
    qreal shadowBarWidth = 2.0;
    qreal shadowXOffset = 0.0;
    qreal shadowYOffset = 0.0;
    qreal shadowSmoothing = 4.0;
    bool destroying = false;
    // Zoom and pan; made with the view.
    std::unique_ptr<ViewNavigator> navigator;
    QGraphsView::Axes zoomAxes = QGraphsView::Axes::None;
    QGraphsView::Axes panAxes = QGraphsView::Axes::None;
    qreal zoomFactor = 1.25;
    // The hover tooltip, a child object made with the view.
    QGraphsToolTip *toolTip = nullptr;
    // Legends that list the view's series; they lay out after each polish.
    QList<QPointer<QLegend>> legends;
    // The touch point that acts as the mouse, -1 for none.
    int touchMousePoint = -1;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QGraphsViewPrivate::Changes)

#endif // QGRAPHSVIEW_P_H
