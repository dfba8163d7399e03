#ifndef QVALUEAXIS_P_H
#define QVALUEAXIS_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qvalueaxis.h>
#include <qabstractaxis_p.h>

class Q_PLOTARA_PRIVATE_EXPORT QValueAxisPrivate : public QAbstractAxisPrivate
{
    Q_DECLARE_PUBLIC(QValueAxis)

public:
    void setMin(const QVariant &min) override;
    void setMax(const QVariant &max) override;
    void setRange(const QVariant &min, const QVariant &max) override;
    void setRange(qreal newMin, qreal newMax) override;

    qreal min = 0;
    qreal max = 10;
    int subTickCount = 0;
    QString labelFormat;
    int labelDecimals = -1;
    qreal tickAnchor = 0;
    qreal tickInterval = 0;
};

#endif // QVALUEAXIS_P_H
