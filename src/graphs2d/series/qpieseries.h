#ifndef QPIESERIES_H
#define QPIESERIES_H

#include <qabstractseries.h>
#include <qpieslice.h>

#include <QtCore/qlist.h>
#include <QtQml/qjsvalue.h>
#include <QtQml/qqml.h>

class QPieSeriesPrivate;

// A pie or donut: an ordered list of slices, each given its share of the
// angle between startAngle and endAngle in proportion to its value, and the
// pie's position, size and hole relative to the view.
class Q_PLOTARA_EXPORT QPieSeries : public QAbstractSeries
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PieSeries)

    Q_PROPERTY(qreal horizontalPosition READ horizontalPosition WRITE setHorizontalPosition NOTIFY horizontalPositionChanged)
    Q_PROPERTY(qreal verticalPosition READ verticalPosition WRITE setVerticalPosition NOTIFY verticalPositionChanged)
    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(qreal holeSize READ holeSize WRITE setHoleSize NOTIFY holeSizeChanged)
    Q_PROPERTY(qreal startAngle READ startAngle WRITE setStartAngle NOTIFY startAngleChanged)
    Q_PROPERTY(qreal endAngle READ endAngle WRITE setEndAngle NOTIFY endAngleChanged)
    Q_PROPERTY(qsizetype count READ count NOTIFY countChanged)
    Q_PROPERTY(qreal sum READ sum NOTIFY sumChanged)

public:
    explicit QPieSeries(QObject *parent = nullptr);
    ~QPieSeries() override;

    SeriesType type() const override;

    // The centre as fractions of the view's width and height, in [0, 1].
    qreal horizontalPosition() const;
    void setHorizontalPosition(qreal position);
    qreal verticalPosition() const;
    void setVerticalPosition(qreal position);
    // The diameter as a fraction of the view's smaller side, in [0, 1].
    qreal size() const;
    void setSize(qreal size);
    // The hole's diameter as a fraction of the pie's, in [0, 1]; size and
    // hole size push each other so that the hole is never the larger.
    qreal holeSize() const;
    void setHoleSize(qreal holeSize);
    // Degrees clockwise from 12 o'clock.
    qreal startAngle() const;
    void setStartAngle(qreal startAngle);
    qreal endAngle() const;
    void setEndAngle(qreal endAngle);

    Q_INVOKABLE bool append(QPieSlice *slice);
    Q_INVOKABLE bool append(const QList<QPieSlice *> &slices);
    Q_INVOKABLE bool insert(qsizetype index, QPieSlice *slice);
    Q_INVOKABLE bool remove(QPieSlice *slice);
    Q_INVOKABLE void clear();
    Q_INVOKABLE QPieSlice *append(const QString &label, qreal value);
    Q_INVOKABLE QPieSlice *at(qsizetype index) const;
    Q_INVOKABLE QPieSlice *find(const QString &label) const;
    Q_INVOKABLE bool replace(qsizetype index, QPieSlice *slice);
    Q_INVOKABLE void removeMultiple(qsizetype index, int count);
    Q_INVOKABLE bool remove(qsizetype index);
    Q_INVOKABLE bool replace(QPieSlice *oldSlice, QPieSlice *newSlice);
    Q_INVOKABLE bool replace(const QList<QPieSlice *> &slices);
    // Takes the slice out without deleting it; the caller owns it then.
    Q_INVOKABLE bool take(QPieSlice *slice);

    // The forms above that take a slice, a list of slices or an index in
    // the same place, for calls from JavaScript, which cannot tell them
    // apart on Qt 6.4: each reads its argument and calls the matching form.
    // Declared last, so that QML picks them whenever it ranks the forms
    // equal.
    Q_INVOKABLE bool append(const QJSValue &sliceOrSlices);
    Q_INVOKABLE bool remove(const QJSValue &sliceOrIndex);
    Q_INVOKABLE bool replace(const QJSValue &indexOrSlice, const QJSValue &slice);

    QPieSeries &operator<<(QPieSlice *slice);
    QList<QPieSlice *> slices() const;
    qsizetype count() const;
    bool isEmpty() const;
    qreal sum() const;

    void setLabelsVisible(bool visible);
    void setLabelsPosition(QPieSlice::LabelPosition position);

public Q_SLOTS:
    void handleSliceChange();

Q_SIGNALS:
    void added(const QList<QPieSlice *> &slices);
    void removed(const QList<QPieSlice *> &slices);
    void replaced(const QList<QPieSlice *> &slices);
    void countChanged();
    void sumChanged();
    void sizeChanged();
    void startAngleChanged();
    void endAngleChanged();
    void horizontalPositionChanged();
    void verticalPositionChanged();
    void holeSizeChanged();

protected:
    void componentComplete() override;

private:
    Q_DECLARE_PRIVATE(QPieSeries)
    Q_DISABLE_COPY_MOVE(QPieSeries)
};

#endif // QPIESERIES_H
