#ifndef QBARSET_P_H
#define QBARSET_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qbarset.h>
#include <plotarachange_p.h>

#include <QtCore/private/qobject_p.h>
#include <QtCore/qset.h>

class Q_PLOTARA_PRIVATE_EXPORT QBarSetPrivate : public QObjectPrivate
{
    Q_DECLARE_PUBLIC(QBarSet)

public:
    // Setting values from points makes one value per index up to the
    // largest x; larger indices are refused so that a stray x cannot make
    // the set allocate without bound.
    static constexpr qsizetype MaxPointIndex = (qsizetype(1) << 20) - 1;

    QBarSetPrivate();
    ~QBarSetPrivate() override;

    static QBarSetPrivate *get(QBarSet *set) { return set->d_func(); }
    static const QBarSetPrivate *get(const QBarSet *set) { return set->d_func(); }

    bool isValidIndex(qsizetype index) const { return index >= 0 && index < values.size(); }

    // The colour setters: store when different, then update() and the
    // notify signal.
    void assignColor(QColor &field, const QColor &color, void (QBarSet::*changed)(QColor));

    // Adds or takes out one index of the selection; returns whether the
    // selection changed.
    bool setSelected(qsizetype index, bool selected);
    // The end of every selection operation: the notify signal when the
    // selection changed, update() always.
    void finishSelection(bool changed);

    // setValues with a list of points: one value per x from 0 to the
    // largest x, each the y of its point (0 where no point has that x).
    // Both return whether any value was written.
    bool setValuesFromPoints(const QVariantList &points, bool replace);
    bool setValuesFromNumbers(const QVariantList &numbers, bool replace);
    // Writes value i: replaced while i is an existing index and replace is
    // set, appended otherwise. A value that is not finite is refused.
    bool writeValue(qsizetype index, qreal value, bool replace);

    QString label;
    // One value per category. The set's renderer reads them directly.
    QList<qreal> values;
    QSet<qsizetype> selectedBars;
    QColor color = QColor(Qt::transparent);
    QColor borderColor = QColor(Qt::transparent);
    QColor labelColor = QColor(Qt::transparent);
    QColor selectedColor = QColor(Qt::transparent);
    qreal borderWidth = -1;
};

#endif // QBARSET_P_H
