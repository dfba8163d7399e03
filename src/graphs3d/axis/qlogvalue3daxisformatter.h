/*
 * Puts a logarithmic scale behind the ordinary formatter interface, so a value axis uses it like
 * its linear one. recalculate() builds the layout, and positionAt() and valueAt() then convert
 * with the logarithms it stored. Each property setter marks the layout dirty and signals only an
 * actual change.
 */
#ifndef QLOGVALUE3DAXISFORMATTER_H
#define QLOGVALUE3DAXISFORMATTER_H

#include <qvalue3daxisformatter.h>

class QLogValue3DAxisFormatterPrivate;

// Spaces grid lines and labels logarithmically: a line at every power of the
// base within the range, and sub lines evenly in value between them.
class Q_PLOTARA_EXPORT QLogValue3DAxisFormatter : public QValue3DAxisFormatter
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LogValue3DAxisFormatter)
    QML_ADDED_IN_VERSION(6, 6)

    Q_PROPERTY(double base READ base WRITE setBase NOTIFY baseChanged)
    Q_PROPERTY(bool autoSubGrid READ autoSubGrid WRITE setAutoSubGrid NOTIFY autoSubGridChanged)
    Q_PROPERTY(bool showEdgeLabels READ showEdgeLabels WRITE setShowEdgeLabels NOTIFY showEdgeLabelsChanged)

public:
    explicit QLogValue3DAxisFormatter(QObject *parent = nullptr);
    ~QLogValue3DAxisFormatter() override;

    double base() const;
    // A base of 0 divides the range by the axis' segment count instead; 1, negative and non-finite
    // bases are ignored with a warning.
    void setBase(double base);
    bool autoSubGrid() const;
    void setAutoSubGrid(bool enabled);
    bool showEdgeLabels() const;
    void setShowEdgeLabels(bool enabled);

    QValue3DAxisFormatter *createNewInstance() const override;
    void recalculate() override;
    float positionAt(float value) const override;
    float valueAt(float position) const override;
    void populateCopy(QValue3DAxisFormatter &copy) override;

Q_SIGNALS:
    void baseChanged(double base);
    void autoSubGridChanged(bool enabled);
    void showEdgeLabelsChanged(bool enabled);

private:
    Q_DECLARE_PRIVATE(QLogValue3DAxisFormatter)
    Q_DISABLE_COPY_MOVE(QLogValue3DAxisFormatter)
};

#endif // QLOGVALUE3DAXISFORMATTER_H
