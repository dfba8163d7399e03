#ifndef QGRAPHSTOOLTIP_P_H
#define QGRAPHSTOOLTIP_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qgraphstooltip.h>

#include <QtCore/private/qobject_p.h>
#include <QtCore/qhash.h>
#include <QtCore/qpointer.h>
#include <QtQml/qqmlcomponent.h>
#include <qxyseries.h>

#include <optional>

class QQuickItem;
class QQuickRectangle;
class QQuickText;
class QXYSeries;

class Q_PLOTARA_PRIVATE_EXPORT QGraphsToolTipPrivate : public QObjectPrivate
{
    Q_DECLARE_PUBLIC(QGraphsToolTip)

public:
    static QGraphsToolTipPrivate *get(QGraphsToolTip *tip) { return tip->d_func(); }

    // The pointer moved to position (view coordinates), or left the view.
    void pointerMoved(QPointF position);
    void pointerLeft();
    // Whether a shown legend of the view lies under position.
    bool overLegend(QPointF position) const;
    // The view has laid itself out again: the point may have moved.
    void viewLaidOut();

    // The nearest point to the pointer, if any lies in reach.
    struct Nearest
    {
        QXYSeries *series = nullptr;
        qsizetype index = -1;
        QPointF value;
        QPointF pixel;
        double distance = 0;
    };
    std::optional<Nearest> findNearest(QPointF position);
    void show(const Nearest &nearest);
    void hide();
    void ensureItems();
    void placeItems();
    void deleteItems();

    QGraphsView *view = nullptr;
    bool enabled = false;
    bool crosshairVisible = false;
    QPointer<QQmlComponent> delegate;

    bool active = false;
    QPointer<QAbstractSeries> series;
    QPointF value;
    QPointF pixel;
    QString text;
    QString labelX;
    QString labelY;
    QColor seriesColor;
    std::optional<QPointF> pointer;

    // Whether a series' points run by x, as of a revision of its points.
    struct Order
    {
        // A series made at the address of a destroyed one is another.
        QPointer<QXYSeries> series;
        quint64 revision = ~quint64(0);
        bool sorted = false;
    };
    QHash<const QXYSeries *, Order> orders;

    QPointer<QQuickItem> item;
    QQuickText *label = nullptr;
    QQuickRectangle *vertical = nullptr;
    QQuickRectangle *horizontal = nullptr;
    // A delegate that made no item is not asked again.
    QPointer<QQmlComponent> failedDelegate;
};

#endif // QGRAPHSTOOLTIP_P_H
