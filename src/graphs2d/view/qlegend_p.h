#ifndef QLEGEND_P_H
#define QLEGEND_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qlegend.h>
#include <qlegenddata.h>
#include <plotarachange_p.h>
#include <pointnodes_p.h>

#include <QtCore/qlist.h>
#include <QtCore/qpointer.h>
#include <QtQuick/private/qquickitem_p.h>

class QQuickRectangle;
class QQuickText;

class Q_PLOTARA_PRIVATE_EXPORT QLegendPrivate : public QQuickItemPrivate
{
    Q_DECLARE_PUBLIC(QLegend)

public:
    // Fading of the entries of hidden series.
    static constexpr qreal HiddenOpacity = 0.35;
    // Space between the plot area and a legend placed at it.
    static constexpr qreal PlacementInset = 8;

    // One entry as laid out: what it shows and where.
    struct Entry
    {
        QPointer<QAbstractSeries> series;
        int index = 0;
        QString label;
        bool hidden = false;
        // The swatch: a marker, a stroke across it, or both.
        bool hasMarker = true;
        MarkerStyle marker;
        bool hasStroke = false;
        QColor strokeColor;
        qreal strokeWidth = 0;
        QRectF rect;
        QRectF swatch;
    };

    static QLegendPrivate *get(QLegend *legend) { return legend->d_func(); }

    // The view has laid itself out: the entries and the placement follow.
    void viewLaidOut();
    void relayout();
    // The setters: store when different, announce, lay out again.
    template <typename T>
    void assign(T &field, const T &value, void (QLegend::*changed)(),
                Plotara::Compare compare = Plotara::Compare::Exact);

    void collectEntries();
    void layOutEntries();
    void place();
    void ensureTextItems(qsizetype count);

    QPointer<QGraphsView> view;
    Qt::Orientation orientation = Qt::Vertical;
    QLegend::Placement placement = QLegend::Placement::Inside;
    Qt::Alignment alignment = Qt::AlignTop | Qt::AlignRight;
    bool interactive = false;
    qreal markerSize = 12;
    qreal spacing = 8;
    qreal padding = 6;
    QFont font;
    bool fontSet = false;
    QColor textColor = QColor(Qt::transparent);
    QColor backgroundColor = QColor(Qt::transparent);
    QColor borderColor = QColor(Qt::transparent);

    QList<Entry> entries;
    QList<QQuickText *> texts;
    QQuickRectangle *background = nullptr;
    int pressedEntry = -1;
    // The entries' nodes need rebuilding (their number changed).
    bool nodesStale = true;
};

#endif // QLEGEND_P_H
