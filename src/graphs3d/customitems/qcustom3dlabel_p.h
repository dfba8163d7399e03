#ifndef QCUSTOM3DLABEL_P_H
#define QCUSTOM3DLABEL_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qcustom3dlabel.h>
#include <qcustom3ditem_p.h>

class Q_PLOTARA_PRIVATE_EXPORT QCustom3DLabelPrivate : public QCustom3DItemPrivate
{
    Q_DECLARE_PUBLIC(QCustom3DLabel)

public:
    QCustom3DLabelPrivate();
    ~QCustom3DLabelPrivate() override;

    static QCustom3DLabelPrivate *get(QCustom3DLabel *label) { return label->d_func(); }

    QString text;
    QFont font = QFont(QStringLiteral("Arial"), 20);
    QColor textColor = Qt::white;
    QColor backgroundColor = Qt::gray;
    bool borderEnabled = true;
    bool backgroundEnabled = true;
    bool facingCamera = false;
};

#endif // QCUSTOM3DLABEL_P_H
