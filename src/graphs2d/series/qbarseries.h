#ifndef QBARSERIES_H
#define QBARSERIES_H

#include <qabstractseries.h>
#include <qbarset.h>

#include <QtCore/qlist.h>
#include <QtGui/qcolor.h>
#include <QtQml/qjsvalue.h>
#include <QtQml/qqmlcomponent.h>

class QBarSeriesPrivate;

// A bar graph: an ordered list of bar sets, value i of every set belonging
// to category i, with the layout and label settings of all their bars.
// The series owns the sets in its list. clicked, hovered, pressed, released,
// doubleClicked and updatedLayout are for applications to emit; the
// renderer reports the pointer through the hover signals of the base.
class Q_PLOTARA_EXPORT QBarSeries : public QAbstractSeries
{
    Q_OBJECT
    QML_NAMED_ELEMENT(BarSeries)
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

    Q_PROPERTY(QList<QColor> seriesColors READ seriesColors WRITE setSeriesColors NOTIFY seriesColorsChanged)
    Q_PROPERTY(QList<QColor> borderColors READ borderColors WRITE setBorderColors NOTIFY borderColorsChanged)
    Q_PROPERTY(BarsType barsType READ barsType WRITE setBarsType NOTIFY barsTypeChanged)
    Q_PROPERTY(qreal barWidth READ barWidth WRITE setBarWidth NOTIFY barWidthChanged)
    Q_PROPERTY(qsizetype count READ count NOTIFY countChanged)
    Q_PROPERTY(bool labelsVisible READ labelsVisible WRITE setLabelsVisible NOTIFY labelsVisibleChanged)
    Q_PROPERTY(QString labelsFormat READ labelsFormat WRITE setLabelsFormat NOTIFY labelsFormatChanged)
    Q_PROPERTY(LabelsPosition labelsPosition READ labelsPosition WRITE setLabelsPosition NOTIFY labelsPositionChanged)
    Q_PROPERTY(qreal labelsMargin READ labelsMargin WRITE setLabelsMargin NOTIFY labelsMarginChanged)
    Q_PROPERTY(qreal labelsAngle READ labelsAngle WRITE setLabelsAngle NOTIFY labelsAngleChanged)
    Q_PROPERTY(int labelsPrecision READ labelsPrecision WRITE setLabelsPrecision NOTIFY labelsPrecisionChanged)
    Q_PROPERTY(QQmlComponent *barDelegate READ barDelegate WRITE setBarDelegate NOTIFY barDelegateChanged)
    Q_PROPERTY(QList<QBarSet *> barSets READ barSets NOTIFY barSetsChanged)

public:
    // How the sets' bars of one category are arranged.
    enum class BarsType {
        Groups,
        Stacked,
        StackedPercent,
    };
    Q_ENUM(BarsType)

    // Where a bar's value label sits.
    enum class LabelsPosition {
        Center,
        InsideEnd,
        InsideBase,
        OutsideEnd,
    };
    Q_ENUM(LabelsPosition)

    explicit QBarSeries(QObject *parent = nullptr);
    ~QBarSeries() override;

    SeriesType type() const override;

    QList<QColor> seriesColors() const;
    void setSeriesColors(const QList<QColor> &colors);
    QList<QColor> borderColors() const;
    void setBorderColors(const QList<QColor> &colors);

    BarsType barsType() const;
    void setBarsType(BarsType type);
    // Clamped to [0, 1].
    qreal barWidth() const;
    void setBarWidth(qreal width);

    bool labelsVisible() const;
    void setLabelsVisible(bool visible);
    QString labelsFormat() const;
    void setLabelsFormat(const QString &format);
    LabelsPosition labelsPosition() const;
    void setLabelsPosition(LabelsPosition position);
    qreal labelsMargin() const;
    void setLabelsMargin(qreal margin);
    qreal labelsAngle() const;
    void setLabelsAngle(qreal angle);
    int labelsPrecision() const;
    void setLabelsPrecision(int precision);

    QQmlComponent *barDelegate() const;
    void setBarDelegate(QQmlComponent *delegate);

    QList<QBarSet *> barSets() const;

    Q_INVOKABLE bool append(QBarSet *set);
    Q_INVOKABLE bool append(const QList<QBarSet *> &sets);
    Q_INVOKABLE bool take(QBarSet *set);
    Q_INVOKABLE qsizetype count() const;
    Q_INVOKABLE bool remove(qsizetype index);
    Q_INVOKABLE bool remove(QBarSet *set);
    Q_INVOKABLE bool insert(qsizetype index, QBarSet *set);
    Q_INVOKABLE void clear();
    Q_INVOKABLE void replace(qsizetype index, QBarSet *set);
    Q_INVOKABLE QBarSet *at(qsizetype index);
    Q_INVOKABLE int find(QBarSet *set) const;
    Q_INVOKABLE void removeMultiple(qsizetype index, qsizetype count);
    Q_INVOKABLE bool replace(QBarSet *oldValue, QBarSet *newValue);
    Q_INVOKABLE bool replace(const QList<QBarSet *> &sets);

    // The forms above that take a set, a list of sets or an index in the
    // same place, for calls from JavaScript, which cannot tell them apart on
    // Qt 6.4: each reads its argument and calls the matching form. Declared
    // last, so that QML picks them whenever it ranks the forms equal.
    Q_INVOKABLE bool append(const QJSValue &setOrSets);
    Q_INVOKABLE bool remove(const QJSValue &setOrIndex);
    Q_INVOKABLE bool replace(const QJSValue &indexOrSet, const QJSValue &set);

public Q_SLOTS:
    void selectAll();
    void deselectAll();

Q_SIGNALS:
    void clicked(qsizetype index, QBarSet *barset);
    void hovered(bool status, qsizetype index, QBarSet *barset);
    void pressed(qsizetype index, QBarSet *barset);
    void released(qsizetype index, QBarSet *barset);
    void doubleClicked(qsizetype index, QBarSet *barset);
    void updatedBars();
    void updatedLayout();
    void restructuredBars();
    void seriesColorsChanged();
    void borderColorsChanged();
    void countChanged();
    void barWidthChanged();
    void labelsVisibleChanged(bool visible);
    void labelsFormatChanged(const QString &format);
    void labelsPositionChanged(QBarSeries::LabelsPosition position);
    void barsTypeChanged(QBarSeries::BarsType type);
    void labelsMarginChanged(qreal margin);
    void labelsAngleChanged(qreal angle);
    void labelsPrecisionChanged(int precision);
    void barDelegateChanged();
    void barsetsAdded(const QList<QBarSet *> &sets);
    void barsetsReplaced(const QList<QBarSet *> &sets);
    void barsetsRemoved(const QList<QBarSet *> &sets);
    void setValueChanged(qsizetype index, QBarSet *barset);
    void setValueAdded(qsizetype index, qsizetype count, QBarSet *barset);
    void setValueRemoved(qsizetype index, qsizetype count, QBarSet *barset);
    void barSetsChanged();

protected:
    void componentComplete() override;

private:
    Q_DECLARE_PRIVATE(QBarSeries)
    Q_DISABLE_COPY_MOVE(QBarSeries)
};

#endif // QBARSERIES_H
