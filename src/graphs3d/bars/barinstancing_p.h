#ifndef BARINSTANCING_P_H
#define BARINSTANCING_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>

#include <QtCore/qlist.h>
#include <QtCore/qpoint.h>
#include <QtGui/qcolor.h>
#include <QtGui/qvector3d.h>
#include <QtQuick3D/qquick3dinstancing.h>

// One bar of an instance table: where it stands and how it is drawn.
struct BarItemHolder
{
    QVector3D position;
    // (-180, y, z) for a bar below the floor, else (0, 0, 0).
    QVector3D eulerRotation;
    QVector3D scale;
    // The bar's row and column in its series' data.
    QPoint coordinate;
    float heightValue = 0.0f;
    // Drawn by a highlight table instead: this table shows it shrunk away.
    bool selectedBar = false;
    QColor color;
};

// The instance table of one instanced bar model: one entry per holder,
// packed in one pass when Quick 3D asks for it after a change.
class Q_PLOTARA_PRIVATE_EXPORT BarInstancing : public QQuick3DInstancing
{
    Q_OBJECT

public:
    explicit BarInstancing(QQuick3DObject *parent = nullptr);
    ~BarInstancing() override;

    const QList<BarItemHolder> &dataArray() const { return m_holders; }
    void setDataArray(QList<BarItemHolder> holders);
    // The holders for an edit in place; markDataDirty() afterwards.
    QList<BarItemHolder> &holders() { return m_holders; }
    void clearDataArray();
    void markDataDirty();

    bool transparency() const { return m_transparency; }
    void setTransparency(bool transparency);

    // Packs one entry as getInstanceBuffer does (for tests and the pick).
    static QByteArray entryOf(const BarItemHolder &holder);

protected:
    QByteArray getInstanceBuffer(int *instanceCount) override;

private:
    QList<BarItemHolder> m_holders;
    QByteArray m_buffer;
    int m_instanceCount = 0;
    bool m_dirty = true;
    bool m_transparency = false;
};

#endif // BARINSTANCING_P_H
