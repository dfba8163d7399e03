#ifndef QGRAPHSVIEW_H
#define QGRAPHSVIEW_H

#include <plotaraglobal.h>
#include <qabstractaxis.h>
#include <qgraphstheme.h>

#include <QtCore/qlist.h>
#include <QtGui/qcolor.h>
#include <QtQml/qqml.h>
#include <QtQml/qqmllist.h>
#include <QtQuick/qquickitem.h>

class QAbstractSeries;
class QGraphsToolTip;
class QGraphsViewPrivate;

// The root item of a 2D graph: holds the series, the two axes and the theme,
// owns the renderer items that draw them, and routes pointer input to them.
class Q_PLOTARA_EXPORT QGraphsView : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GraphsView)
    Q_CLASSINFO("DefaultProperty", "seriesList")
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

    Q_PROPERTY(QGraphsTheme *theme READ theme WRITE setTheme NOTIFY themeChanged)
    Q_PROPERTY(QQmlListProperty<QObject> seriesList READ seriesList CONSTANT)
    Q_PROPERTY(qreal marginTop READ marginTop WRITE setMarginTop NOTIFY marginTopChanged)
    Q_PROPERTY(qreal marginBottom READ marginBottom WRITE setMarginBottom NOTIFY marginBottomChanged)
    Q_PROPERTY(qreal marginLeft READ marginLeft WRITE setMarginLeft NOTIFY marginLeftChanged)
    Q_PROPERTY(qreal marginRight READ marginRight WRITE setMarginRight NOTIFY marginRightChanged)
    Q_PROPERTY(qreal axisXSmoothing READ axisXSmoothing WRITE setAxisXSmoothing NOTIFY axisXSmoothingChanged)
    Q_PROPERTY(qreal axisYSmoothing READ axisYSmoothing WRITE setAxisYSmoothing NOTIFY axisYSmoothingChanged)
    Q_PROPERTY(qreal gridSmoothing READ gridSmoothing WRITE setGridSmoothing NOTIFY gridSmoothingChanged)
    Q_PROPERTY(bool shadowEnabled READ isShadowEnabled WRITE setShadowEnabled NOTIFY shadowEnabledChanged)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor NOTIFY shadowColorChanged)
    Q_PROPERTY(qreal shadowBarWidth READ shadowBarWidth WRITE setShadowBarWidth NOTIFY shadowBarWidthChanged)
    Q_PROPERTY(qreal shadowXOffset READ shadowXOffset WRITE setShadowXOffset NOTIFY shadowXOffsetChanged)
    Q_PROPERTY(qreal shadowYOffset READ shadowYOffset WRITE setShadowYOffset NOTIFY shadowYOffsetChanged)
    Q_PROPERTY(qreal shadowSmoothing READ shadowSmoothing WRITE setShadowSmoothing NOTIFY shadowSmoothingChanged)
    Q_PROPERTY(QAbstractAxis *axisX READ axisX WRITE setAxisX NOTIFY axisXChanged)
    Q_PROPERTY(QAbstractAxis *axisY READ axisY WRITE setAxisY NOTIFY axisYChanged)
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation NOTIFY orientationChanged)
    // Which axes the wheel (around the pointer), a rubber band (a drag with
    // Shift held) and a two-finger pinch zoom, and which a drag pans; None
    // (the default) for neither. A double-click goes back to the ranges
    // before the last zoom or pan. Only value, logarithmic and date-time
    // axes move, through their min and max.
    Q_PROPERTY(Axes zoomAxes READ zoomAxes WRITE setZoomAxes NOTIFY zoomAxesChanged)
    Q_PROPERTY(Axes panAxes READ panAxes WRITE setPanAxes NOTIFY panAxesChanged)
    // How far one wheel notch zooms: the range shown is divided by it (turned
    // towards the user, multiplied). Finite and above 1; 1.25 by default.
    Q_PROPERTY(qreal zoomFactor READ zoomFactor WRITE setZoomFactor NOTIFY zoomFactorChanged)
    // The plot area as the last layout placed it, in the view's coordinates
    // (for items placed over the plot).
    Q_PROPERTY(QRectF plotArea READ plotAreaRect NOTIFY plotAreaChanged)
    // The hover tooltip and crosshair, off until toolTip.enabled is set.
    Q_PROPERTY(QGraphsToolTip *toolTip READ toolTip CONSTANT)

public:
    // Axes of the view, as zoom and pan take them.
    enum class Axes { None, X, Y, Both };
    Q_ENUM(Axes)

    explicit QGraphsView(QQuickItem *parent = nullptr);
    ~QGraphsView() override;

    QGraphsTheme *theme() const;
    void setTheme(QGraphsTheme *newTheme);

    QQmlListProperty<QObject> seriesList();
    Q_INVOKABLE void addSeries(QObject *series);
    Q_INVOKABLE void insertSeries(qsizetype index, QObject *series);
    Q_INVOKABLE void removeSeries(QObject *series);
    Q_INVOKABLE void removeSeries(qsizetype index);
    Q_INVOKABLE bool hasSeries(QObject *series);

    qreal marginTop() const;
    void setMarginTop(qreal newMarginTop);
    qreal marginBottom() const;
    void setMarginBottom(qreal newMarginBottom);
    qreal marginLeft() const;
    void setMarginLeft(qreal newMarginLeft);
    qreal marginRight() const;
    void setMarginRight(qreal newMarginRight);

    qreal axisXSmoothing() const;
    void setAxisXSmoothing(qreal smoothing);
    qreal axisYSmoothing() const;
    void setAxisYSmoothing(qreal smoothing);
    qreal gridSmoothing() const;
    void setGridSmoothing(qreal smoothing);

    bool isShadowEnabled() const;
    void setShadowEnabled(bool newShadowEnabled);
    QColor shadowColor() const;
    void setShadowColor(const QColor &newShadowColor);
    qreal shadowBarWidth() const;
    void setShadowBarWidth(qreal newShadowBarWidth);
    qreal shadowXOffset() const;
    void setShadowXOffset(qreal newShadowXOffset);
    qreal shadowYOffset() const;
    void setShadowYOffset(qreal newShadowYOffset);
    qreal shadowSmoothing() const;
    void setShadowSmoothing(qreal smoothing);

    QAbstractAxis *axisX() const;
    void setAxisX(QAbstractAxis *axis);
    QAbstractAxis *axisY() const;
    void setAxisY(QAbstractAxis *axis);

    Qt::Orientation orientation() const;
    void setOrientation(Qt::Orientation newOrientation);

    Axes zoomAxes() const;
    void setZoomAxes(Axes axes);
    Axes panAxes() const;
    void setPanAxes(Axes axes);
    qreal zoomFactor() const;
    void setZoomFactor(qreal factor);
    QGraphsToolTip *toolTip() const;

    // The area inside the margins and the axis bands, in item coordinates.
    QRectF plotAreaRect() const;

    // Series colour slots handed out so far; renderers take the next free
    // slot for a new series and raise the count past what they took.
    int seriesColorCount() const;
    void raiseSeriesColorCount(int total);

Q_SIGNALS:
    void themeChanged();
    void marginTopChanged();
    void marginBottomChanged();
    void marginLeftChanged();
    void marginRightChanged();
    void axisXSmoothingChanged();
    void axisYSmoothingChanged();
    void gridSmoothingChanged();
    void shadowEnabledChanged();
    void shadowColorChanged();
    void shadowBarWidthChanged();
    void shadowXOffsetChanged();
    void shadowYOffsetChanged();
    void shadowSmoothingChanged();
    void axisXChanged();
    void axisYChanged();
    void orientationChanged();
    void zoomAxesChanged();
    void panAxesChanged();
    void zoomFactorChanged();
    void plotAreaChanged();

    void hoverEnter(const QString &seriesName, QPointF position, QPointF value);
    void hoverExit(const QString &seriesName, QPointF position);
    void hover(const QString &seriesName, QPointF position, QPointF value);

protected:
    QGraphsView(QGraphsViewPrivate &dd, QQuickItem *parent);

    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent *event) override;
    void touchEvent(QTouchEvent *event) override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;

private:
    Q_DECLARE_PRIVATE(QGraphsView)
    Q_DISABLE_COPY_MOVE(QGraphsView)
};

#endif // QGRAPHSVIEW_H
