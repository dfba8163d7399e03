/*
 * Declares an axis whose ends are read and written as QDateTime but held as milliseconds since the
 * epoch. Each end can be set alone, and invalid moments are ignored. No QDateTime form of
 * setRange() is declared, so the QVariant one of the base stays visible without a using
 * declaration.
 */
#ifndef QDATETIMEAXIS_H
#define QDATETIMEAXIS_H

#include <qabstractaxis.h>

#include <QtCore/qdatetime.h>

class QDateTimeAxisPrivate;

// An axis of moments in time, labelled with a QDateTime format.
class Q_PLOTARA_EXPORT QDateTimeAxis : public QAbstractAxis
{
    Q_OBJECT
    QML_NAMED_ELEMENT(DateTimeAxis)

    Q_PROPERTY(QDateTime min READ min WRITE setMin NOTIFY minChanged)
    Q_PROPERTY(QDateTime max READ max WRITE setMax NOTIFY maxChanged)
    Q_PROPERTY(QString labelFormat READ labelFormat WRITE setLabelFormat NOTIFY labelFormatChanged)
    Q_PROPERTY(qreal tickInterval READ tickInterval WRITE setTickInterval NOTIFY tickIntervalChanged)
    Q_PROPERTY(int subTickCount READ subTickCount WRITE setSubTickCount NOTIFY subTickCountChanged)

public:
    explicit QDateTimeAxis(QObject *parent = nullptr);
    ~QDateTimeAxis() override;

    AxisType type() const override;

    QDateTime min() const;
    void setMin(const QDateTime &min);
    QDateTime max() const;
    void setMax(const QDateTime &max);
    using QAbstractAxis::setMax;
    using QAbstractAxis::setMin;

    // Starts as "dd-MMMM-yy": two-digit day, full month name, two-digit year.
    QString labelFormat() const;
    void setLabelFormat(const QString &format);
    qreal tickInterval() const;
    // In the setter, values below 0 become 0, which is also the default.
    void setTickInterval(qreal newTickInterval);
    int subTickCount() const;
    void setSubTickCount(int newSubTickCount);

Q_SIGNALS:
    void minChanged(const QDateTime &min);
    void maxChanged(const QDateTime &max);
    void labelFormatChanged(const QString &format);
    // Carries no value, so a receiver reads tickInterval() to learn what was stored after
    // clamping.
    void tickIntervalChanged();
    void subTickCountChanged();

private:
    Q_DECLARE_PRIVATE(QDateTimeAxis)
    Q_DISABLE_COPY_MOVE(QDateTimeAxis)
};

#endif // QDATETIMEAXIS_H
