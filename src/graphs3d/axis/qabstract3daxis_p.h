#ifndef QABSTRACT3DAXIS_P_H
#define QABSTRACT3DAXIS_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qabstract3daxis.h>

#include <QtCore/private/qobject_p.h>

class Q_PLOTARA_PRIVATE_EXPORT QAbstract3DAxisPrivate : public QObjectPrivate
{
    Q_DECLARE_PUBLIC(QAbstract3DAxis)

public:
    explicit QAbstract3DAxisPrivate(QAbstract3DAxis::AxisType type);
    ~QAbstract3DAxisPrivate() override;

    static QAbstract3DAxisPrivate *get(QAbstract3DAxis *axis) { return axis->d_func(); }
    static const QAbstract3DAxisPrivate *get(const QAbstract3DAxis *axis) { return axis->d_func(); }

    // Set once by the graph that attaches the axis.
    void setOrientation(QAbstract3DAxis::AxisOrientation orientation);

    // The range rules. The graphs adjust ranges automatically with warnings
    // suppressed; the public setters warn.
    virtual void setRange(float min, float max, bool suppressWarnings = false);
    virtual void setMin(float min);
    virtual void setMax(float max);

    // What a range of this axis may hold.
    virtual bool allowNegatives() const = 0;
    virtual bool allowZero() const = 0;
    virtual bool allowMinMaxSame() const = 0;

    QString title;
    QStringList labels;
    QAbstract3DAxis::AxisOrientation orientation = QAbstract3DAxis::AxisOrientation::None;
    const QAbstract3DAxis::AxisType type;
    float min = 0.0f;
    float max = 10.0f;
    bool autoAdjustRange = true;
    float labelAutoRotation = 0.0f;
    float titleOffset = 0.0f;
    bool titleVisible = false;
    bool labelsVisible = true;
    bool titleFixed = true;
    // The graph created this axis for an empty slot and deletes it when the
    // slot gets another axis.
    bool isDefaultAxis = false;
};

#endif // QABSTRACT3DAXIS_P_H
