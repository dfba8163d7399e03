#ifndef QXYSERIES_P_H
#define QXYSERIES_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qxyseries.h>
#include <qabstractseries_p.h>

#include <QtCore/qset.h>
#include <QtQml/qqmlcomponent.h>

// What an animation of point edits offers its series: the stop-all step,
// which puts every running animation at its end value at once. A transition
// object implements it and registers itself with QXYSeriesPrivate::setTransition.
class Q_PLOTARA_PRIVATE_EXPORT QXYSeriesTransition
{
public:
    virtual ~QXYSeriesTransition();
    virtual void finishAll() = 0;
};

class Q_PLOTARA_PRIVATE_EXPORT QXYSeriesPrivate : public QAbstractSeriesPrivate
{
    Q_DECLARE_PUBLIC(QXYSeries)

public:
    QXYSeriesPrivate();
    ~QXYSeriesPrivate() override;

    static QXYSeriesPrivate *get(QXYSeries *series) { return series->d_func(); }

    // The transition that animates edits, as the object that owns it and its
    // interface; the object is not owned and may go away at any time.
    void setTransition(QObject *object, QXYSeriesTransition *transition);
    QXYSeriesTransition *transition() const;
    void finishTransition() const;

    bool isValidIndex(qsizetype index) const { return index >= 0 && index < points.size(); }

    // Selection bookkeeping after count points left the list at index:
    // indices in the removed range leave the set, later ones move down.
    // Returns whether the set changed.
    bool shiftSelectionForRemoval(qsizetype index, qsizetype count);
    // Adds or takes out one index; returns whether the set changed.
    bool setSelected(qsizetype index, bool selected);
    void emitSelectionChanged(bool changed);

    QList<QPointF> points;
    QSet<qsizetype> selectedPoints;
    QColor color = QColor(Qt::transparent);
    QColor selectedColor = QColor(Qt::transparent);
    QPointer<QQmlComponent> pointDelegate;
    bool draggable = false;

private:
    QPointer<QObject> transitionObject;
    QXYSeriesTransition *transitionInterface = nullptr;
};

#endif // QXYSERIES_P_H
