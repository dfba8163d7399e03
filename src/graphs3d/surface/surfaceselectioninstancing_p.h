#ifndef SURFACESELECTIONINSTANCING_P_H
#define SURFACESELECTIONINSTANCING_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>

#include <QtCore/qlist.h>
#include <QtGui/qcolor.h>
#include <QtGui/qvector3d.h>
#include <QtQuick3D/qquick3dinstancing.h>

// The instances of the selection pointer: one small sphere per selected
// point, all of one colour.
class Q_PLOTARA_PRIVATE_EXPORT SurfaceSelectionInstancing : public QQuick3DInstancing
{
    Q_OBJECT

public:
    explicit SurfaceSelectionInstancing(QQuick3DObject *parent = nullptr);
    ~SurfaceSelectionInstancing() override;

    void addPosition(const QVector3D &position);
    void resetPositions();
    const QList<QVector3D> &positions() const { return m_positions; }

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QVector3D scale() const { return m_scale; }
    void setScale(const QVector3D &scale);

protected:
    QByteArray getInstanceBuffer(int *instanceCount) override;

private:
    QList<QVector3D> m_positions;
    QVector3D m_scale{ 0.001f, 0.001f, 0.001f };
    QVector3D m_eulerRotation;
    QColor m_color = Qt::white;
    QByteArray m_table;
    int m_instanceCount = 0;
    bool m_dirty = true;
};

#endif // SURFACESELECTIONINSTANCING_P_H
