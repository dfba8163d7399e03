#ifndef QLEGEND_H
#define QLEGEND_H

#include <plotaraglobal.h>

#include <QtCore/qrect.h>
#include <QtGui/qcolor.h>
#include <QtGui/qfont.h>
#include <QtQml/qqml.h>
#include <QtQuick/qquickitem.h>

class QAbstractSeries;
class QGraphsView;
class QLegendPrivate;

// Lists the series of a GraphsView, one entry for each of their legend
// entries (a line, spline, scatter or area series gives one, a bar series
// one per set, a pie one per slice): a swatch in the drawn colours (the
// marker of a series that draws markers, a stroke for a line, a square for
// the others) and the label. Entries follow the view's series as they are
// added, removed, renamed and recoloured; the entries of a hidden series
// are shown faded.
//
// Declared inside a GraphsView (or made a child item of its view), the
// legend places itself inside or beside the plot area as placement and
// alignment say; anywhere else it is placed like any other item and sizes
// itself to its entries.
class Q_PLOTARA_EXPORT QLegend : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Legend)
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

    // The view whose series are listed; a legend declared inside a
    // GraphsView takes that view.
    Q_PROPERTY(QGraphsView *view READ view WRITE setView NOTIFY viewChanged)
    // Entries in a column (Qt.Vertical, the default) or a row.
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation NOTIFY orientationChanged)
    // Where a legend that is a child item of its view goes (Inside).
    Q_PROPERTY(Placement placement READ placement WRITE setPlacement NOTIFY placementChanged)
    // Which corner or edge of the plot area it goes to (top right).
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)
    // Whether a click on an entry shows or hides its series (false).
    Q_PROPERTY(bool interactive READ isInteractive WRITE setInteractive NOTIFY interactiveChanged)
    // The side of a swatch in pixels (12).
    Q_PROPERTY(qreal markerSize READ markerSize WRITE setMarkerSize NOTIFY markerSizeChanged)
    // Space between entries (8) and around them inside the background (6).
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
    Q_PROPERTY(qreal padding READ padding WRITE setPadding NOTIFY paddingChanged)
    // The labels' font: the theme's labelFont until set.
    Q_PROPERTY(QFont font READ font WRITE setFont RESET resetFont NOTIFY fontChanged)
    // Fully transparent colours (the defaults) take the theme's: its
    // labelTextColor, its labelBackgroundColor while labelBackgroundVisible,
    // and its gridMainColor while labelBorderVisible.
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)
    // The number of entries shown.
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum class Placement {
        // Placed by the user, like any item.
        None,
        // In the plot area, at its alignment.
        Inside,
        // Beside the plot area, in the view's margin on the side of its
        // alignment (left or right before top or bottom); the margin must
        // leave room for it.
        Outside,
    };
    Q_ENUM(Placement)

    explicit QLegend(QQuickItem *parent = nullptr);
    ~QLegend() override;

    QGraphsView *view() const;
    void setView(QGraphsView *view);
    Qt::Orientation orientation() const;
    void setOrientation(Qt::Orientation orientation);
    Placement placement() const;
    void setPlacement(Placement placement);
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    bool isInteractive() const;
    void setInteractive(bool interactive);
    qreal markerSize() const;
    void setMarkerSize(qreal size);
    qreal spacing() const;
    void setSpacing(qreal spacing);
    qreal padding() const;
    void setPadding(qreal padding);
    QFont font() const;
    void setFont(const QFont &font);
    void resetFont();
    QColor textColor() const;
    void setTextColor(const QColor &color);
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);
    QColor borderColor() const;
    void setBorderColor(const QColor &color);
    int count() const;

    // The entry's series, its index among that series' legend entries, its
    // label, and its rectangle in the legend's coordinates (swatch and
    // label); null, -1, empty for an index outside the entries.
    Q_INVOKABLE QAbstractSeries *seriesAt(int entry) const;
    Q_INVOKABLE QString labelAt(int entry) const;
    Q_INVOKABLE QRectF entryRect(int entry) const;
    // The entry at a point of the legend, -1 for none.
    Q_INVOKABLE int entryAt(QPointF position) const;

Q_SIGNALS:
    void viewChanged();
    void orientationChanged();
    void placementChanged();
    void alignmentChanged();
    void interactiveChanged();
    void markerSizeChanged();
    void spacingChanged();
    void paddingChanged();
    void fontChanged();
    void textColorChanged();
    void backgroundColorChanged();
    void borderColorChanged();
    void countChanged();
    // An entry was clicked (also while not interactive); index counts the
    // series' own legend entries (the set of a bar series, the slice of a
    // pie).
    void clicked(QAbstractSeries *series, int index);

protected:
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Q_DECLARE_PRIVATE(QLegend)
    Q_DISABLE_COPY_MOVE(QLegend)
};

#endif // QLEGEND_H
