#ifndef QSCATTERSERIES_P_H
#define QSCATTERSERIES_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qscatterseries.h>
#include <qxyseries_p.h>

class Q_PLOTARA_PRIVATE_EXPORT QScatterSeriesPrivate : public QXYSeriesPrivate
{
    Q_DECLARE_PUBLIC(QScatterSeries)

public:
    QScatterSeriesPrivate();
    ~QScatterSeriesPrivate() override;
};

#endif // QSCATTERSERIES_P_H
