/*
 * Declares the public face of a numeric axis, with its settings exposed as properties to QML under
 * the name ValueAxis. The values themselves live in QValueAxisPrivate, so the accessors go through
 * the private object and the class carries no data fields of its own. Each property has its own
 * change signal, and rangeChanged carries both ends of the range together.
 */
#ifndef QVALUEAXIS_H
#define QVALUEAXIS_H

#include <qabstractaxis.h>

class QValueAxisPrivate;

// A numeric axis from min to max with ticks every tickInterval, counted from
// tickAnchor, and subTickCount minor ticks between them.
class Q_PLOTARA_EXPORT QValueAxis : public QAbstractAxis
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ValueAxis)

    Q_PROPERTY(qreal min READ min WRITE setMin NOTIFY minChanged)
    Q_PROPERTY(qreal max READ max WRITE setMax NOTIFY maxChanged)
    Q_PROPERTY(QString labelFormat READ labelFormat WRITE setLabelFormat NOTIFY labelFormatChanged)
    Q_PROPERTY(int labelDecimals READ labelDecimals WRITE setLabelDecimals NOTIFY labelDecimalsChanged)
    Q_PROPERTY(int subTickCount READ subTickCount WRITE setSubTickCount NOTIFY subTickCountChanged)
    Q_PROPERTY(qreal tickAnchor READ tickAnchor WRITE setTickAnchor NOTIFY tickAnchorChanged)
    Q_PROPERTY(qreal tickInterval READ tickInterval WRITE setTickInterval NOTIFY tickIntervalChanged)

public:
    explicit QValueAxis(QObject *parent = nullptr);
    ~QValueAxis() override;

    AxisType type() const override;

    qreal min() const;
    // Raises the maximum to min when min lies above it.
    void setMin(qreal min);
    qreal max() const;
    // Lowers the minimum to max when max lies below it.
    void setMax(qreal max);
    // A range with min above max, or with an end that is not finite, is not stored. The using
    // declarations that follow are needed because these overloads would otherwise hide the base
    // class functions of the same names.
    void setRange(qreal min, qreal max);
    using QAbstractAxis::setMax;
    using QAbstractAxis::setMin;
    using QAbstractAxis::setRange;

    QString labelFormat() const;
    void setLabelFormat(const QString &format);
    int labelDecimals() const;
    void setLabelDecimals(int decimals);
    int subTickCount() const;
    // Negative counts are ignored.
    void setSubTickCount(int count);
    qreal tickAnchor() const;
    void setTickAnchor(qreal anchor);
    qreal tickInterval() const;
    void setTickInterval(qreal interval);

Q_SIGNALS:
    void minChanged(qreal min);
    void maxChanged(qreal max);
    void rangeChanged(qreal min, qreal max);
    void labelFormatChanged(const QString &format);
    void labelDecimalsChanged(int decimals);
    void subTickCountChanged(int subTickCount);
    void tickAnchorChanged(qreal tickAnchor);
    void tickIntervalChanged(qreal tickInterval);

private:
    Q_DECLARE_PRIVATE(QValueAxis)
    Q_DISABLE_COPY_MOVE(QValueAxis)
};

#endif // QVALUEAXIS_H
