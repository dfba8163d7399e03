#ifndef QXYSERIES_H
#define QXYSERIES_H

#include <qabstractseries.h>

#include <QtCore/qlist.h>
#include <QtCore/qpoint.h>
#include <QtGui/qcolor.h>
#include <QtQml/qqmlcomponent.h>

class QXYSeriesPrivate;

// The base of the point-based series: an ordered list of points, the set of
// selected points and how the points look and behave under the pointer.
class Q_PLOTARA_EXPORT QXYSeries : public QAbstractSeries
{
    Q_OBJECT
    QML_NAMED_ELEMENT(XYSeries)
    QML_UNCREATABLE("XYSeries is an abstract base class.")

    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor selectedColor READ selectedColor WRITE setSelectedColor NOTIFY selectedColorChanged)
    Q_PROPERTY(QQmlComponent *pointDelegate READ pointDelegate WRITE setPointDelegate NOTIFY pointDelegateChanged)
    Q_PROPERTY(bool draggable READ isDraggable WRITE setDraggable NOTIFY draggableChanged)
    Q_PROPERTY(QList<qsizetype> selectedPoints READ selectedPoints NOTIFY selectedPointsChanged)
    // The built-in marker drawn at each point where no pointDelegate is set.
    // Default keeps each series' own: the square of a scatter series, none
    // for lines. Any other shape marks the points of line and spline series
    // too.
    Q_PROPERTY(MarkerShape markerShape READ markerShape WRITE setMarkerShape NOTIFY markerShapeChanged)
    // The side of the square a built-in marker fills, in pixels (16; a
    // negative size becomes 0).
    Q_PROPERTY(qreal markerSize READ markerSize WRITE setMarkerSize NOTIFY markerSizeChanged)
    // The border of a built-in marker, drawn inside its outline: a width of
    // -1 (any negative width) takes the theme's borderWidth, a fully
    // transparent colour the theme's border colour of the series.
    Q_PROPERTY(qreal markerBorderWidth READ markerBorderWidth WRITE setMarkerBorderWidth NOTIFY markerBorderWidthChanged)
    Q_PROPERTY(QColor markerBorderColor READ markerBorderColor WRITE setMarkerBorderColor NOTIFY markerBorderColorChanged)

public:
    enum class MarkerShape {
        Default,
        Circle,
        Square,
        Diamond,
        // Pointing up.
        Triangle,
        // Two diagonal strokes, a quarter of the size thick.
        Cross,
        // A horizontal and a vertical stroke, a quarter of the size thick.
        Plus,
    };
    Q_ENUM(MarkerShape)

    ~QXYSeries() override;

    QColor color() const;
    void setColor(const QColor &color);
    QColor selectedColor() const;
    void setSelectedColor(const QColor &color);
    QQmlComponent *pointDelegate() const;
    void setPointDelegate(QQmlComponent *newPointDelegate);
    bool isDraggable() const;
    void setDraggable(bool newDraggable);
    MarkerShape markerShape() const;
    void setMarkerShape(MarkerShape shape);
    qreal markerSize() const;
    void setMarkerSize(qreal size);
    qreal markerBorderWidth() const;
    void setMarkerBorderWidth(qreal width);
    QColor markerBorderColor() const;
    void setMarkerBorderColor(const QColor &color);

    Q_INVOKABLE void append(qreal x, qreal y);
    Q_INVOKABLE void append(QPointF point);
    Q_INVOKABLE void append(const QList<QPointF> &points);
    Q_INVOKABLE void replace(qreal oldX, qreal oldY, qreal newX, qreal newY);
    Q_INVOKABLE void replace(QPointF oldPoint, QPointF newPoint);
    Q_INVOKABLE void replace(qsizetype index, qreal newX, qreal newY);
    Q_INVOKABLE void replace(qsizetype index, QPointF newPoint);
    Q_INVOKABLE void replace(const QList<QPointF> &points);
    Q_INVOKABLE void remove(qreal x, qreal y);
    Q_INVOKABLE void remove(QPointF point);
    Q_INVOKABLE void remove(qsizetype index);
    Q_INVOKABLE void insert(qsizetype index, QPointF point);
    Q_INVOKABLE void clear();
    Q_INVOKABLE QPointF at(qsizetype index) const;
    Q_INVOKABLE int find(QPointF point) const;
    Q_INVOKABLE void removeMultiple(qsizetype index, qsizetype count);
    Q_INVOKABLE bool take(QPointF point);
    Q_INVOKABLE qsizetype count() const;

    Q_INVOKABLE bool isPointSelected(qsizetype index) const;
    Q_INVOKABLE void selectPoint(qsizetype index);
    Q_INVOKABLE void deselectPoint(qsizetype index);
    Q_INVOKABLE void setPointSelected(qsizetype index, bool selected);
    Q_INVOKABLE void selectAllPoints();
    Q_INVOKABLE void deselectAllPoints();
    Q_INVOKABLE void selectPoints(const QList<qsizetype> &indexes);
    Q_INVOKABLE void deselectPoints(const QList<qsizetype> &indexes);
    Q_INVOKABLE void toggleSelection(const QList<qsizetype> &indexes);

    QList<QPointF> points() const;
    QList<qsizetype> selectedPoints() const;

    QXYSeries &operator<<(QPointF point);
    QXYSeries &operator<<(const QList<QPointF> &points);

Q_SIGNALS:
    void pointReplaced(qsizetype index);
    void pointRemoved(qsizetype index);
    void pointAdded(qsizetype index);
    void colorChanged(QColor color);
    void selectedColorChanged(QColor color);
    void pointsReplaced();
    void pointsRemoved(qsizetype index, qsizetype count);
    void selectedPointsChanged();
    void pointDelegateChanged();
    void draggableChanged();
    void seriesUpdated();
    void markerShapeChanged();
    void markerSizeChanged();
    void markerBorderWidthChanged();
    void markerBorderColorChanged();

protected:
    QXYSeries(QXYSeriesPrivate &dd, QObject *parent = nullptr);

    void componentComplete() override;

private:
    Q_DECLARE_PRIVATE(QXYSeries)
    Q_DISABLE_COPY_MOVE(QXYSeries)
};

#endif // QXYSERIES_H
