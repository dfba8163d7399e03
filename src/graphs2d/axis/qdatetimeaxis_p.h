#ifndef QDATETIMEAXIS_P_H
#define QDATETIMEAXIS_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qdatetimeaxis.h>
#include <qabstractaxis_p.h>

class Q_PLOTARA_PRIVATE_EXPORT QDateTimeAxisPrivate : public QAbstractAxisPrivate
{
    Q_DECLARE_PUBLIC(QDateTimeAxis)

public:
    QDateTimeAxisPrivate();

    void setMin(const QVariant &min) override;
    void setMax(const QVariant &max) override;
    void setRange(const QVariant &min, const QVariant &max) override;
    // Milliseconds since the epoch.
    void setRange(qreal newMin, qreal newMax) override;

    static QDateTime toDateTime(qreal msecs);
    static bool toValidDateTime(const QVariant &value, QDateTime *dateTime);

    qreal min;
    qreal max;
    qreal tickInterval = 0;
    int subTickCount = 0;
    QString labelFormat = QStringLiteral("dd-MMMM-yy");
};

#endif // QDATETIMEAXIS_P_H
