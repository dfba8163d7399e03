#ifndef QVALUE3DAXIS_P_H
#define QVALUE3DAXIS_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qvalue3daxis.h>
#include <qabstract3daxis_p.h>

class Q_PLOTARA_PRIVATE_EXPORT QValue3DAxisPrivate : public QAbstract3DAxisPrivate
{
    Q_DECLARE_PUBLIC(QValue3DAxis)

public:
    QValue3DAxisPrivate();
    ~QValue3DAxisPrivate() override;

    static QValue3DAxisPrivate *get(QValue3DAxis *axis) { return axis->d_func(); }

    void setRange(float min, float max, bool suppressWarnings = false) override;
    void setMin(float min) override;
    void setMax(float max) override;

    bool allowNegatives() const override;
    bool allowZero() const override;
    bool allowMinMaxSame() const override { return false; }

    // Makes the formatter the axis' own (parent and axis) and keeps the
    // axis with one when it is deleted.
    void adoptFormatter(QValue3DAxisFormatter *newFormatter);

    // Brings labels (and the formatter's lists) up to date when stale.
    void updateLabels();
    void markLabelsDirty();

    int segmentCount = 5;
    int subSegmentCount = 1;
    QString labelFormat = QStringLiteral("%.2f");
    bool labelsDirty = true;
    QValue3DAxisFormatter *formatter = nullptr;
    bool reversed = false;
};

#endif // QVALUE3DAXIS_P_H
