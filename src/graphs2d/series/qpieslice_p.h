#ifndef QPIESLICE_P_H
#define QPIESLICE_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qpieslice.h>
#include <plotarachange_p.h>

#include <QtCore/private/qobject_p.h>
#include <QtCore/qpointer.h>

class Q_PLOTARA_PRIVATE_EXPORT QPieSlicePrivate : public QObjectPrivate
{
    Q_DECLARE_PUBLIC(QPieSlice)

public:
    QPieSlicePrivate();
    ~QPieSlicePrivate() override;

    static QPieSlicePrivate *get(QPieSlice *slice) { return slice->d_func(); }
    static const QPieSlicePrivate *get(const QPieSlice *slice) { return slice->d_func(); }

    // The setter of a property that only changes how the slice is drawn:
    // store, announce, and have the series' view draw it again.
    template <typename T>
    bool assignLook(T &field, const T &value, void (QPieSlice::*changed)(),
                    Plotara::Compare compare = Plotara::Compare::Exact);
    // The setter of a property that changes the pie's layout: store, tell
    // the series through sliceChanged(), then announce.
    template <typename T>
    bool assignLayout(T &field, const T &value, void (QPieSlice::*changed)(),
                      Plotara::Compare compare = Plotara::Compare::Exact);
    void requestRedraw() const;

    // What the series computes for the slice; each changed value is
    // announced with its own signal.
    void setShare(qreal newPercentage, qreal newStartAngle, qreal newAngleSpan);

    QString label;
    bool labelVisible = false;
    QPieSlice::LabelPosition labelPosition = QPieSlice::LabelPosition::Outside;
    QColor labelColor;
    QFont labelFont;
    qreal labelArmLengthFactor = 0.15;
    QColor color;
    QColor borderColor;
    qreal borderWidth = 1.0;
    qreal value = 0;
    bool exploded = false;
    qreal explodeDistanceFactor = 0.15;
    qreal percentage = 0;
    qreal startAngle = 0;
    qreal angleSpan = 0;
    // Set while the slice is in a series, which is then its owner.
    QPointer<QPieSeries> series;
};

#endif // QPIESLICE_P_H
