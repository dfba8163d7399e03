#ifndef QVALUE3DAXISFORMATTER_H
#define QVALUE3DAXISFORMATTER_H

#include <plotaraglobal.h>

#include <QtCore/qlist.h>
#include <QtCore/qlocale.h>
#include <QtCore/qobject.h>
#include <QtCore/qstringlist.h>
#include <QtQml/qqml.h>

class QValue3DAxis;
class QValue3DAxisFormatterPrivate;

// Computes the grid lines, label positions and label texts of a value axis;
// this linear formatter spaces them evenly. Subclasses override recalculate()
// and the value/position mapping for other spacings. Positions are
// normalised: 0 at the axis minimum, 1 at its maximum.
class Q_PLOTARA_EXPORT QValue3DAxisFormatter : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Value3DAxisFormatter)
    QML_ADDED_IN_VERSION(6, 6)

public:
    explicit QValue3DAxisFormatter(QObject *parent = nullptr);
    ~QValue3DAxisFormatter() override;

    // A new formatter of the same class, without a parent.
    virtual QValue3DAxisFormatter *createNewInstance() const;
    // Fills the position lists and label strings from the axis' range,
    // segment counts and label format.
    virtual void recalculate();
    // The label of value under the printf-like format of 3D labels.
    virtual QString stringForValue(qreal value, const QString &format);
    virtual float positionAt(float value) const;
    virtual float valueAt(float position) const;
    // Copies the range and the position lists (not the labels) into copy.
    virtual void populateCopy(QValue3DAxisFormatter &copy);

    bool allowNegatives() const;
    void setAllowNegatives(bool allow);
    bool allowZero() const;
    void setAllowZero(bool allow);

    QValue3DAxis *axis() const;
    void setAxis(QValue3DAxis *axis);

    QList<float> gridPositions() const;
    void setGridPoitions(QList<float> gridPositions);
    QList<float> subGridPositions() const;
    void setSubGridPositions(QList<float> subGridPositions);
    QList<float> labelPositions() const;
    void setlabelPositions(QList<float> labelPositions);
    QStringList labelStrings() const;
    void setLabelStrings(QStringList labelStrings);

    void setLocale(const QLocale &locale);
    QLocale locale() const;

    // Asks for a recalculation before the next use; labelsChange also marks
    // the axis' labels as stale.
    void markDirty(bool labelsChange = false);

public Q_SLOTS:
    void markDirtyNoLabelChange();

protected:
    QValue3DAxisFormatter(QValue3DAxisFormatterPrivate &dd, QObject *parent);

private:
    Q_DECLARE_PRIVATE(QValue3DAxisFormatter)
    Q_DISABLE_COPY_MOVE(QValue3DAxisFormatter)
};

#endif // QVALUE3DAXISFORMATTER_H
