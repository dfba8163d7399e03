#ifndef QLINESERIES_P_H
#define QLINESERIES_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qlineseries.h>
#include <qxyseries_p.h>

class Q_PLOTARA_PRIVATE_EXPORT QLineSeriesPrivate : public QXYSeriesPrivate
{
    Q_DECLARE_PUBLIC(QLineSeries)

public:
    QLineSeriesPrivate();
    ~QLineSeriesPrivate() override;

    bool animatesEdits() const override { return true; }
    const QXYSeriesStroke *stroke() const override { return &lineStroke; }

    QXYSeriesStroke lineStroke;
};

#endif // QLINESERIES_P_H
