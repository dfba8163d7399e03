#ifndef QVALUE3DAXIS_H
#define QVALUE3DAXIS_H

#include <qabstract3daxis.h>
#include <qvalue3daxisformatter.h>

class QValue3DAxisPrivate;

// A numeric axis: its range divided into segments (and each segment into
// sub-segments), with labels written by its formatter.
class Q_PLOTARA_EXPORT QValue3DAxis : public QAbstract3DAxis
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Value3DAxis)
    QML_ADDED_IN_VERSION(6, 6)

    Q_PROPERTY(int segmentCount READ segmentCount WRITE setSegmentCount NOTIFY segmentCountChanged)
    Q_PROPERTY(int subSegmentCount READ subSegmentCount WRITE setSubSegmentCount NOTIFY subSegmentCountChanged)
    Q_PROPERTY(QString labelFormat READ labelFormat WRITE setLabelFormat NOTIFY labelFormatChanged)
    Q_PROPERTY(QValue3DAxisFormatter *formatter READ formatter WRITE setFormatter NOTIFY formatterChanged)
    Q_PROPERTY(bool reversed READ reversed WRITE setReversed NOTIFY reversedChanged)

public:
    explicit QValue3DAxis(QObject *parent = nullptr);
    ~QValue3DAxis() override;

    QStringList labels() const override;

    int segmentCount() const;
    void setSegmentCount(int count);
    int subSegmentCount() const;
    void setSubSegmentCount(int count);

    QString labelFormat() const;
    void setLabelFormat(const QString &format);

    QValue3DAxisFormatter *formatter() const;
    void setFormatter(QValue3DAxisFormatter *formatter);

    bool reversed() const;
    void setReversed(bool enable);

    // The formatter's results as last calculated; recalculate() brings them
    // up to date when the axis or formatter changed. Indexes out of range
    // give position 0.
    void recalculate();
    int gridSize();
    int subGridSize();
    float gridPositionAt(int index);
    float subGridPositionAt(int index);
    float labelPositionAt(int index);
    float positionAt(float value);
    QString stringForValue(float value);

Q_SIGNALS:
    void segmentCountChanged(int count);
    void subSegmentCountChanged(int count);
    void labelFormatChanged(const QString &format);
    void formatterChanged(QValue3DAxisFormatter *formatter);
    void reversedChanged(bool enable);
    void formatterDirty();

private:
    Q_DECLARE_PRIVATE(QValue3DAxis)
    Q_DISABLE_COPY_MOVE(QValue3DAxis)
};

#endif // QVALUE3DAXIS_H
