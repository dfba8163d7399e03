/*
 * Declares an axis over an ordered list of unique names, of which min and max mark the shown part.
 * The range setters pick among names already in the list, while edits at the ends of the list can
 * move the range along. The using declarations keep the QVariant overloads of the base visible
 * next to the QString ones.
 */
#ifndef QBARCATEGORYAXIS_H
#define QBARCATEGORYAXIS_H

#include <qabstractaxis.h>

#include <QtCore/qstringlist.h>

class QBarCategoryAxisPrivate;

// An axis of named categories; category i sits at the value i, and the range
// runs from half a step before the min category to half a step after the max.
class Q_PLOTARA_EXPORT QBarCategoryAxis : public QAbstractAxis
{
    Q_OBJECT
    QML_NAMED_ELEMENT(BarCategoryAxis)

    Q_PROPERTY(QStringList categories READ categories WRITE setCategories NOTIFY categoriesChanged)
    Q_PROPERTY(QString min READ min WRITE setMin NOTIFY minChanged)
    Q_PROPERTY(QString max READ max WRITE setMax NOTIFY maxChanged)
    Q_PROPERTY(qsizetype count READ count NOTIFY countChanged)

public:
    explicit QBarCategoryAxis(QObject *parent = nullptr);
    ~QBarCategoryAxis() override;

    AxisType type() const override;

    Q_INVOKABLE void append(const QStringList &categories);
    Q_INVOKABLE void append(const QString &category);
    Q_INVOKABLE void remove(const QString &category);
    Q_INVOKABLE void remove(int index);
    // An index equal to count() appends. An index outside the list, or a name that is null or
    // already present, is ignored without a signal.
    Q_INVOKABLE void insert(int index, const QString &category);
    Q_INVOKABLE void replace(const QString &oldCategory, const QString &newCategory);
    Q_INVOKABLE void clear();
    Q_INVOKABLE QString at(int index) const;

    QStringList categories() const;
    void setCategories(const QStringList &categories);
    qsizetype count() const;

    QString min() const;
    void setMin(const QString &minCategory);
    QString max() const;
    void setMax(const QString &maxCategory);
    void setRange(const QString &minCategory, const QString &maxCategory);
    using QAbstractAxis::setMax;
    using QAbstractAxis::setMin;
    using QAbstractAxis::setRange;

Q_SIGNALS:
    void categoriesChanged();
    void minChanged(const QString &min);
    void maxChanged(const QString &max);
    // Follows minChanged and maxChanged once both ends are settled. When only positions shift and
    // the names stay, rangeChanged is emitted without it.
    void categoryRangeChanged(const QString &min, const QString &max);
    void countChanged();

private:
    Q_DECLARE_PRIVATE(QBarCategoryAxis)
    Q_DISABLE_COPY_MOVE(QBarCategoryAxis)
};

#endif // QBARCATEGORYAXIS_H
