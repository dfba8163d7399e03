#ifndef QCATEGORY3DAXIS_P_H
#define QCATEGORY3DAXIS_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qcategory3daxis.h>
#include <qabstract3daxis_p.h>

class Q_PLOTARA_PRIVATE_EXPORT QCategory3DAxisPrivate : public QAbstract3DAxisPrivate
{
    Q_DECLARE_PUBLIC(QCategory3DAxis)

public:
    QCategory3DAxisPrivate();
    ~QCategory3DAxisPrivate() override;

    static QCategory3DAxisPrivate *get(QCategory3DAxis *axis) { return axis->d_func(); }

    // Labels the bar graph derives from its data; ignored while the user's
    // own labels are set.
    void setDataLabels(const QStringList &labels);

    bool allowNegatives() const override { return false; }
    bool allowZero() const override { return true; }
    bool allowMinMaxSame() const override { return true; }

    bool labelsExplicitlySet = false;
};

#endif // QCATEGORY3DAXIS_P_H
