#ifndef SCATTERINSTANCING_P_H
#define SCATTERINSTANCING_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>

#include <QtCore/qbytearray.h>
#include <QtCore/qlist.h>
#include <QtGui/qquaternion.h>
#include <QtGui/qvector3d.h>
#include <QtQuick3D/qquick3dinstancing.h>

// One instance of a scatter series' table: where its item is drawn.
struct DataItemHolder
{
    QVector3D position;
    QQuaternion rotation;
    QVector3D scale;
    // Outside the axis ranges, or drawn by the selection indicator instead.
    bool hide = false;
};

// The instance table of a scatter series drawn as one instanced model. The
// table is packed from the holders in one pass when Quick 3D asks for it
// after a change, into a buffer that keeps its allocation.
class Q_PLOTARA_PRIVATE_EXPORT ScatterInstancing : public QQuick3DInstancing
{
    Q_OBJECT

public:
    explicit ScatterInstancing(QQuick3DObject *parent = nullptr);
    ~ScatterInstancing() override;

    const QList<DataItemHolder> &dataArray() const { return m_holders; }
    // The holders to replace in place; markDataDirty() afterwards.
    QList<DataItemHolder> &holders() { return m_holders; }
    void setDataArray(const QList<DataItemHolder> &holders);
    // One value per holder: the item's place in the range gradient.
    const QList<float> &customData() const { return m_customData; }
    QList<float> &customValues() { return m_customData; }
    void setCustomData(const QList<float> &values);

    void setTransparency(bool transparency);
    bool rangeGradient() const { return m_rangeGradient; }
    void setRangeGradient(bool enable);

    // Hides one holder (it is drawn at a scale of 0.001) without marking
    // the table dirty; the caller does when it is done.
    void hideDataItem(qsizetype index);
    void resetVisibilty();
    void markDataDirty();
    bool isDirty() const { return m_dirty; }

protected:
    QByteArray getInstanceBuffer(int *instanceCount) override;

private:
    QList<DataItemHolder> m_holders;
    QList<float> m_customData;
    QByteArray m_instanceBuffer;
    int m_instanceCount = 0;
    bool m_dirty = true;
    bool m_rangeGradient = false;
};

#endif // SCATTERINSTANCING_P_H
