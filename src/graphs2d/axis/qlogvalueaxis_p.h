#ifndef QLOGVALUEAXIS_P_H
#define QLOGVALUEAXIS_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qlogvalueaxis.h>
#include <qabstractaxis_p.h>

class Q_PLOTARA_PRIVATE_EXPORT QLogValueAxisPrivate : public QAbstractAxisPrivate
{
    Q_DECLARE_PUBLIC(QLogValueAxis)

public:
    void setMin(const QVariant &min) override;
    void setMax(const QVariant &max) override;
    void setRange(const QVariant &min, const QVariant &max) override;
    void setRange(qreal newMin, qreal newMax) override;

    qreal min = 1;
    qreal max = 10;
    qreal base = 10;
    QString labelFormat;
    int labelDecimals = -1;
    int subTickCount = -1;
};

#endif // QLOGVALUEAXIS_P_H
