/*
 * Holds the data of one row of bars and offers the same operations on it to QML and C++. The state
 * lives in the private object: a list with one value per category and a set of selected indexes
 * that refer to positions in that list. Edits are announced through signals, with update() as the
 * plain request to redraw beside the notifications that say what changed. The renderer reads the
 * values straight from the private object instead of through these accessors.
 */
#ifndef QBARSET_H
#define QBARSET_H

#include <plotaraglobal.h>

#include <QtCore/qlist.h>
#include <QtCore/qobject.h>
#include <QtCore/qvariant.h>
#include <QtGui/qcolor.h>
#include <QtQml/qqml.h>

class QBarSetPrivate;

// One row of a bar series: a value per category, a label, the colours of
// its bars and which of its bars are selected.
class Q_PLOTARA_EXPORT QBarSet : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(BarSet)

    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor selectedColor READ selectedColor WRITE setSelectedColor NOTIFY selectedColorChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)
    Q_PROPERTY(QColor labelColor READ labelColor WRITE setLabelColor NOTIFY labelColorChanged)
    Q_PROPERTY(QVariantList values READ values WRITE setValues NOTIFY valuesChanged)
    Q_PROPERTY(qreal borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(qsizetype count READ count NOTIFY countChanged)
    Q_PROPERTY(QList<qsizetype> selectedBars READ selectedBars NOTIFY selectedBarsChanged)

public:
    explicit QBarSet(QObject *parent = nullptr);
    explicit QBarSet(const QString &label, QObject *parent = nullptr);
    ~QBarSet() override;

    QString label() const;
    void setLabel(const QString &label);
    QColor color() const;
    void setColor(const QColor &color);
    QColor selectedColor() const;
    void setSelectedColor(const QColor &color);
    QColor borderColor() const;
    void setBorderColor(const QColor &color);
    QColor labelColor() const;
    void setLabelColor(const QColor &color);
    // -1 means the theme's border width; a value not above 0 is stored as 0.
    qreal borderWidth() const;
    void setBorderWidth(qreal width);

    QVariantList values() const;
    // Takes numbers or points. Points give one value per x from 0 to the largest x, with 0 in the
    // gaps: (0, 5) and (3, 2) become 5, 0, 0, 2. The largest x accepted is 1048575, which bounds
    // the allocation.
    void setValues(const QVariantList &values);

    Q_INVOKABLE void append(qreal value);
    Q_INVOKABLE void append(const QList<qreal> &values);
    Q_INVOKABLE void insert(qsizetype index, qreal value);
    Q_INVOKABLE void remove(qsizetype index, qsizetype count = 1);
    Q_INVOKABLE void replace(qsizetype index, qreal value);
    Q_INVOKABLE qreal at(qsizetype index) const;
    Q_INVOKABLE qsizetype count() const;
    Q_INVOKABLE qreal sum() const;
    Q_INVOKABLE void clear();

    Q_INVOKABLE bool isBarSelected(qsizetype index) const;
    Q_INVOKABLE void selectBar(qsizetype index);
    Q_INVOKABLE void deselectBar(qsizetype index);
    Q_INVOKABLE void setBarSelected(qsizetype index, bool selected);
    Q_INVOKABLE void selectAllBars();
    Q_INVOKABLE void deselectAllBars();
    Q_INVOKABLE void selectBars(const QList<qsizetype> &indexes);
    Q_INVOKABLE void deselectBars(const QList<qsizetype> &indexes);
    Q_INVOKABLE void toggleSelection(const QList<qsizetype> &indexes);

    // The selection is kept as a set, so an index is held at most once however often it is
    // selected.
    QList<qsizetype> selectedBars() const;

    QBarSet &operator<<(qreal value);
    qreal operator[](qsizetype index) const;

Q_SIGNALS:
    // The selection operations emit this even when the selection stays the same, so it does not
    // prove a change; selectedBarsChanged() does.
    void update();
    void labelChanged();
    void colorChanged(QColor color);
    void borderColorChanged(QColor color);
    void labelColorChanged(QColor color);
    void valuesChanged();
    void selectedColorChanged(QColor color);
    void countChanged();
    void borderWidthChanged(qreal width);
    void valuesAdded(qsizetype index, qsizetype count);
    void valuesRemoved(qsizetype index, qsizetype count);
    void valueChanged(qsizetype index);
    void updatedBars();
    void valueAdded(qsizetype index, qsizetype count);
    void valueRemoved(qsizetype index, qsizetype count);
    void selectedBarsChanged(const QList<qsizetype> &indexes);

private:
    // Also makes QBarSetPrivate a friend, which its get() needs to call d_func() from outside this
    // class.
    Q_DECLARE_PRIVATE(QBarSet)
    Q_DISABLE_COPY_MOVE(QBarSet)
};

#endif // QBARSET_H
