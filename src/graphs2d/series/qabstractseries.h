/*
 * The public face of every 2D series: shared properties, their signals, the tie to a view and the
 * QML completion hooks. The values live in a private object that the concrete class creates and
 * passes to the protected constructor. A view sets itself with setGraph(), and renderers hand
 * legend entries back through storeLegendData().
 */
#ifndef QABSTRACTSERIES_H
#define QABSTRACTSERIES_H

#include <plotaraglobal.h>
#include <qlegenddata.h>

#include <QtCore/qlist.h>
#include <QtCore/qobject.h>
#include <QtCore/qpoint.h>
#include <QtQml/qqml.h>
#include <QtQml/qqmllist.h>
#include <QtQml/qqmlparserstatus.h>

class QAbstractSeriesPrivate;
class QGraphsView;

// The base of every 2D series: what all series share, and the tie to the one
// GraphsView that shows the series.
class Q_PLOTARA_EXPORT QAbstractSeries : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_CLASSINFO("DefaultProperty", "seriesChildren")
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
    QML_ANONYMOUS

    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool selectable READ isSelectable WRITE setSelectable NOTIFY selectableChanged)
    Q_PROPERTY(bool hoverable READ isHoverable WRITE setHoverable NOTIFY hoverableChanged)
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity NOTIFY opacityChanged)
    Q_PROPERTY(qreal valuesMultiplier READ valuesMultiplier WRITE setValuesMultiplier NOTIFY valuesMultiplierChanged)
    Q_PROPERTY(SeriesType type READ type CONSTANT)
    Q_PROPERTY(QQmlListProperty<QObject> seriesChildren READ seriesChildren CONSTANT)
    Q_PROPERTY(QList<QLegendData> legendData READ legendData NOTIFY legendDataChanged)

public:
    // Which renderer of the view draws the series.
    enum class SeriesType {
        Line,
        Area,
        Bar,
        Pie,
        Scatter,
        Spline,
    };
    // The class info above keeps the values from being registered unscoped, so QML names them
    // through SeriesType.
    Q_ENUM(SeriesType)

    ~QAbstractSeries() override;

    // Exposed as a CONSTANT property without a notify signal, so an override must return the same
    // value for the life of the object.
    virtual SeriesType type() const = 0;

    QString name() const;
    void setName(const QString &name);

    bool isVisible() const;
    void setVisible(bool visible = true);
    void show();
    void hide();

    bool isSelectable() const;
    void setSelectable(bool selectable);
    bool isHoverable() const;
    void setHoverable(bool hoverable);

    qreal opacity() const;
    void setOpacity(qreal opacity);
    // Clamped to [0, 1].
    qreal valuesMultiplier() const;
    void setValuesMultiplier(qreal valuesMultiplier);

    // Null until a view sets itself, and again once that view is destroyed.
    QGraphsView *graph() const;
    // Called by the view's series-list operations.
    void setGraph(QGraphsView *graph);

    // True once the base componentComplete() has run, called by the engine or, for a series made
    // in C++, by the view before its first layout.
    bool hasLoaded() const;

    QList<QLegendData> legendData() const;
    // For the renderers: replace the legend entries (always announced), and
    // empty them (announced only when there were any).
    void storeLegendData(const QList<QLegendData> &legendData);
    void clearLegendData();

    QQmlListProperty<QObject> seriesChildren();

Q_SIGNALS:
    // Emitting this is itself a request to redraw: the constructor connects it to raise(), so a
    // subclass that emits it needs no further call.
    void update();
    void nameChanged();
    void visibleChanged();
    void selectableChanged();
    void hoverableChanged();
    void opacityChanged();
    void valuesMultiplierChanged();
    void legendDataChanged();
    void hoverEnter(const QString &seriesName, QPointF position, QPointF value);
    void hoverExit(const QString &seriesName, QPointF position);
    void hover(const QString &seriesName, QPointF position, QPointF value);

protected:
    // QObject takes ownership of dd and deletes it, so it must be allocated with new.
    QAbstractSeries(QAbstractSeriesPrivate &dd, QObject *parent = nullptr);

    void classBegin() override;
    // Overrides must call this one, or hasLoaded() stays false.
    void componentComplete() override;

private:
    Q_DECLARE_PRIVATE(QAbstractSeries)
    Q_DISABLE_COPY_MOVE(QAbstractSeries)
};

#endif // QABSTRACTSERIES_H
