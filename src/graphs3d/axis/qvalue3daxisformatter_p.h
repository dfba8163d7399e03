#ifndef QVALUE3DAXISFORMATTER_P_H
#define QVALUE3DAXISFORMATTER_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qvalue3daxisformatter.h>
#include <labelformat_p.h>

#include <QtCore/private/qobject_p.h>
#include <QtCore/qpointer.h>

class Q_PLOTARA_PRIVATE_EXPORT QValue3DAxisFormatterPrivate : public QObjectPrivate
{
    Q_DECLARE_PUBLIC(QValue3DAxisFormatter)

public:
    QValue3DAxisFormatterPrivate();
    ~QValue3DAxisFormatterPrivate() override;

    static QValue3DAxisFormatterPrivate *get(QValue3DAxisFormatter *formatter)
    {
        return formatter->d_func();
    }

    // Most grid lines of either kind a layout produces: more than a texture
    // row has texels cannot show, and a huge segment count, a base close to
    // 1 or a huge base with automatic sub lines must not exhaust memory.
    static constexpr qsizetype MaxLines = 1 << 16;

    // Recalculates from the axis when marked as needed.
    void doRecalculate();
    // The linear layout, also the base of the even logarithmic spacing.
    void recalculateLinear();

    bool needsRecalculate = true;
    float min = 0.0f;
    float max = 0.0f;
    float rangeNormalizer = 0.0f;
    QList<float> gridPositions;
    QList<float> subGridPositions;
    QList<float> labelPositions;
    QStringList labelStrings;
    QPointer<QValue3DAxis> axis;
    QMetaObject::Connection axisConnections[4];
    bool allowNegatives = true;
    bool allowZero = true;
    QLocale locale;
    bool cLocaleInUse = true;

    // The last label format, parsed once.
    QString previousFormat;
    Plotara::LabelFormat parsedFormat;
};

#endif // QVALUE3DAXISFORMATTER_P_H
