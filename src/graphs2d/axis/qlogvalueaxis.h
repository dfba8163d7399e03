#ifndef QLOGVALUEAXIS_H
#define QLOGVALUEAXIS_H

#include <qabstractaxis.h>

class QLogValueAxisPrivate;

// A numeric axis from min to max on a logarithmic scale: equal ratios of
// values take equal distances, so every power of base lies the same
// distance from the next. Main ticks, grid lines and labels sit at the
// powers of base, minor ticks and sub-grid lines between them. Both bounds
// are above zero; series values at or below zero are left out of the
// drawing, with one warning per series.
class Q_PLOTARA_EXPORT QLogValueAxis : public QAbstractAxis
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LogValueAxis)

    // The smallest value shown (1); above zero.
    Q_PROPERTY(qreal min READ min WRITE setMin NOTIFY minChanged)
    // The largest value shown (10); above zero.
    Q_PROPERTY(qreal max READ max WRITE setMax NOTIFY maxChanged)
    // The base of the logarithm (10): main ticks are at its powers. Positive,
    // finite and other than 1; a base below 1 has the same powers as its
    // reciprocal.
    Q_PROPERTY(qreal base READ base WRITE setBase NOTIFY baseChanged)
    // How labels write values, as for a ValueAxis: the first character picks
    // the notation ('f', 'e', 'E', 'g' or 'G'); empty writes 'g'.
    Q_PROPERTY(QString labelFormat READ labelFormat WRITE setLabelFormat NOTIFY labelFormatChanged)
    // Digits after the point (significant digits for 'g'); -1 (the default)
    // as many as the smallest label needs ('f'), none ('e') or up to six
    // ('g').
    Q_PROPERTY(int labelDecimals READ labelDecimals WRITE setLabelDecimals NOTIFY labelDecimalsChanged)
    // Minor ticks between neighbouring powers, at equal value steps; -1 (the
    // default) gives base - 2 of them for a whole base of 3 or more (2 to 9
    // times each power of ten) and none otherwise.
    Q_PROPERTY(int subTickCount READ subTickCount WRITE setSubTickCount NOTIFY subTickCountChanged)

public:
    explicit QLogValueAxis(QObject *parent = nullptr);
    ~QLogValueAxis() override;

    AxisType type() const override;

    qreal min() const;
    void setMin(qreal min);
    qreal max() const;
    void setMax(qreal max);
    void setRange(qreal min, qreal max);
    using QAbstractAxis::setMax;
    using QAbstractAxis::setMin;
    using QAbstractAxis::setRange;

    qreal base() const;
    void setBase(qreal base);
    QString labelFormat() const;
    void setLabelFormat(const QString &format);
    int labelDecimals() const;
    void setLabelDecimals(int decimals);
    int subTickCount() const;
    void setSubTickCount(int count);

    // The minor ticks drawn between neighbouring powers (subTickCount, or
    // what -1 stands for).
    int effectiveSubTickCount() const;

Q_SIGNALS:
    void minChanged(qreal min);
    void maxChanged(qreal max);
    void rangeChanged(qreal min, qreal max);
    void baseChanged(qreal base);
    void labelFormatChanged(const QString &format);
    void labelDecimalsChanged(int decimals);
    void subTickCountChanged(int subTickCount);

private:
    Q_DECLARE_PRIVATE(QLogValueAxis)
    Q_DISABLE_COPY_MOVE(QLogValueAxis)
};

#endif // QLOGVALUEAXIS_H
