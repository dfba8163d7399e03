#ifndef QGRAPHSTOOLTIP_H
#define QGRAPHSTOOLTIP_H

#include <plotaraglobal.h>

#include <QtCore/qobject.h>
#include <QtCore/qpoint.h>
#include <QtGui/qcolor.h>
#include <QtQml/qqml.h>

class QAbstractSeries;
class QGraphsToolTipPrivate;
class QGraphsView;
class QQmlComponent;

// The hover tooltip of a GraphsView (its toolTip group): while the pointer
// is over the plot area (and not over a legend of the view) it shows the point of a line, spline or scatter
// series nearest to the pointer, with the series' name and the point's
// values written as the axes write their labels, and optionally a
// crosshair through the point across the plot area.
//
// The default look is a label in the theme's label font and colours; a
// delegate replaces it. The delegate's item is placed beside the point and
// gets, where it declares them, the properties text, seriesName,
// seriesColor, pointValueX, pointValueY, pointLabelX and pointLabelY.
class Q_PLOTARA_EXPORT QGraphsToolTip : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GraphsToolTip)
    QML_UNCREATABLE("GraphsToolTip is the toolTip group of a GraphsView.")

    // Whether the tooltip shows (false).
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    // Whether a crosshair marks the point too (false).
    Q_PROPERTY(bool crosshairVisible READ isCrosshairVisible WRITE setCrosshairVisible NOTIFY crosshairVisibleChanged)
    // The component of the tooltip's item (null: the default look).
    Q_PROPERTY(QQmlComponent *delegate READ delegate WRITE setDelegate NOTIFY delegateChanged)
    // What the tooltip shows now: whether it is shown, the series and the
    // point (its values and its pixel in the view), and the text.
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    Q_PROPERTY(QAbstractSeries *series READ series NOTIFY pointChanged)
    Q_PROPERTY(QPointF value READ value NOTIFY pointChanged)
    Q_PROPERTY(QPointF position READ position NOTIFY pointChanged)
    Q_PROPERTY(QString text READ text NOTIFY pointChanged)

public:
    explicit QGraphsToolTip(QGraphsView *view);
    ~QGraphsToolTip() override;

    bool isEnabled() const;
    void setEnabled(bool enabled);
    bool isCrosshairVisible() const;
    void setCrosshairVisible(bool visible);
    QQmlComponent *delegate() const;
    void setDelegate(QQmlComponent *delegate);

    bool isActive() const;
    QAbstractSeries *series() const;
    QPointF value() const;
    QPointF position() const;
    QString text() const;

Q_SIGNALS:
    void enabledChanged();
    void crosshairVisibleChanged();
    void delegateChanged();
    void activeChanged();
    void pointChanged();

private:
    Q_DECLARE_PRIVATE(QGraphsToolTip)
    Q_DISABLE_COPY_MOVE(QGraphsToolTip)
};

#endif // QGRAPHSTOOLTIP_H
