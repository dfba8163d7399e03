#ifndef QBARSERIES_P_H
#define QBARSERIES_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qbarseries.h>
#include <qabstractseries_p.h>

#include <QtCore/qpointer.h>
#include <QtQml/qqml.h>

#include <type_traits>

// Lets QML read and iterate a list of bar sets, and pass one to the series.
struct QBarSetListForeign
{
    Q_GADGET
    QML_ANONYMOUS
    QML_FOREIGN(QList<QBarSet *>)
    QML_SEQUENTIAL_CONTAINER(QBarSet *)
};

class Q_PLOTARA_PRIVATE_EXPORT QBarSeriesPrivate : public QAbstractSeriesPrivate
{
    Q_DECLARE_PUBLIC(QBarSeries)

public:
    QBarSeriesPrivate();
    ~QBarSeriesPrivate() override;

    static QBarSeriesPrivate *get(QBarSeries *series) { return series->d_func(); }
    static const QBarSeriesPrivate *get(const QBarSeries *series) { return series->d_func(); }

    // The setter pattern of the series' own properties: store when
    // different, then the notify signal (with the new value when it has an
    // argument), then update().
    template <typename T, typename U, typename... Args>
    bool assign(T &field, U &&value, void (QBarSeries::*changed)(Args...))
    {
        Q_Q(QBarSeries);
        if (!Plotara::assignIfChanged(field, std::forward<U>(value)))
            return false;
        if constexpr (sizeof...(Args) == 0)
            emit (q->*changed)();
        else
            emit (q->*changed)(field);
        emit q->update();
        return true;
    }

    // Relays the set's value and selection signals through the series.
    void attach(QBarSet *set);
    // Undoes every connection from the set to the series.
    void detach(QBarSet *set);
    // Makes the series the set's parent and relays its update().
    void adopt(QBarSet *set);
    // Detaches a set that leaves the list: its parent is cleared when the
    // series owns it. Returns whether it did.
    bool release(QBarSet *set);
    // A set that the series owned and that left the list goes away.
    static void dispose(QBarSet *set, bool owned);
    // A set destroyed while in the list leaves it.
    void forgetSet(const QBarSet *set);

    // Whether a list of new sets has no null entry, no set named twice and,
    // unless allowed, no set that is in the series already.
    bool acceptsSets(const QList<QBarSet *> &candidates, bool allowMembers) const;

    QList<QBarSet *> sets;
    QList<QColor> seriesColors;
    QList<QColor> borderColors;
    qreal barWidth = 0.5;
    QBarSeries::BarsType barsType = QBarSeries::BarsType::Groups;
    bool labelsVisible = false;
    QString labelsFormat;
    QBarSeries::LabelsPosition labelsPosition = QBarSeries::LabelsPosition::Center;
    qreal labelsMargin = 0;
    qreal labelsAngle = 0;
    int labelsPrecision = 6;
    QPointer<QQmlComponent> barDelegate;
};

#endif // QBARSERIES_P_H
