#ifndef QBARCATEGORYAXIS_P_H
#define QBARCATEGORYAXIS_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qbarcategoryaxis.h>
#include <qabstractaxis_p.h>

class Q_PLOTARA_PRIVATE_EXPORT QBarCategoryAxisPrivate : public QAbstractAxisPrivate
{
    Q_DECLARE_PUBLIC(QBarCategoryAxis)

public:
    void setMin(const QVariant &min) override;
    void setMax(const QVariant &max) override;
    void setRange(const QVariant &min, const QVariant &max) override;
    void setRange(qreal min, qreal max) override;
    void setRange(const QString &minCategory, const QString &maxCategory);

    // Whether category can join the list: not null and not present yet.
    bool accepts(const QString &category) const;
    // Puts the numeric range back in step with the positions of the min and
    // max categories after the list moved them; reports a change.
    void syncNumericRange();
    // The signals that close every operation that changed the list.
    void announceListChange();

    QStringList categories;
    QString minCategory;
    QString maxCategory;
    qreal rangeMin = 0;
    qreal rangeMax = 0;
    int rangeCount = 0;
};

#endif // QBARCATEGORYAXIS_P_H
