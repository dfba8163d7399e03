#ifndef QLOGVALUE3DAXISFORMATTER_P_H
#define QLOGVALUE3DAXISFORMATTER_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qlogvalue3daxisformatter.h>
#include <qvalue3daxisformatter_p.h>

class Q_PLOTARA_PRIVATE_EXPORT QLogValue3DAxisFormatterPrivate : public QValue3DAxisFormatterPrivate
{
    Q_DECLARE_PUBLIC(QLogValue3DAxisFormatter)

public:
    QLogValue3DAxisFormatterPrivate();
    ~QLogValue3DAxisFormatterPrivate() override;

    void recalculateLog();
    void clearLayout();
    void fillSubGrid(qsizetype count, qsizetype sub, double segmentFraction);

    double base = 10.0;
    bool autoSubGrid = true;
    bool showEdgeLabels = true;
    double logMin = 0.0;
    double logMax = 0.0;
    double logRangeNormalizer = 0.0;
    bool evenMinSegment = true;
    bool evenMaxSegment = true;
};

#endif // QLOGVALUE3DAXISFORMATTER_P_H
