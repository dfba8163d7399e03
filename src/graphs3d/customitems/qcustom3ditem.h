#ifndef QCUSTOM3DITEM_H
#define QCUSTOM3DITEM_H

#include <plotaraglobal.h>

#include <QtCore/qobject.h>
#include <QtGui/qimage.h>
#include <QtGui/qquaternion.h>
#include <QtGui/qvector3d.h>
#include <QtQml/qqml.h>

class QCustom3DItemPrivate;

// An object of the user's inside a 3D graph: a mesh with a texture, placed in
// data coordinates (hidden outside the axis ranges) or in scene coordinates.
// The graph that the item is added to owns it and draws it.
class Q_PLOTARA_EXPORT QCustom3DItem : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Custom3DItem)
    QML_ADDED_IN_VERSION(6, 6)

    Q_PROPERTY(QString meshFile READ meshFile WRITE setMeshFile NOTIFY meshFileChanged)
    Q_PROPERTY(QString textureFile READ textureFile WRITE setTextureFile NOTIFY textureFileChanged)
    Q_PROPERTY(QVector3D position READ position WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(bool positionAbsolute READ isPositionAbsolute WRITE setPositionAbsolute NOTIFY positionAbsoluteChanged)
    Q_PROPERTY(QVector3D scaling READ scaling WRITE setScaling NOTIFY scalingChanged)
    Q_PROPERTY(QQuaternion rotation READ rotation WRITE setRotation NOTIFY rotationChanged)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool shadowCasting READ isShadowCasting WRITE setShadowCasting NOTIFY shadowCastingChanged)
    Q_PROPERTY(bool scalingAbsolute READ isScalingAbsolute WRITE setScalingAbsolute NOTIFY scalingAbsoluteChanged)

public:
    explicit QCustom3DItem(QObject *parent = nullptr);
    QCustom3DItem(const QString &meshFile, QVector3D position, QVector3D scaling,
                  const QQuaternion &rotation, const QImage &texture, QObject *parent = nullptr);
    ~QCustom3DItem() override;

    QString meshFile() const;
    void setMeshFile(const QString &meshFile);
    QString textureFile() const;
    void setTextureFile(const QString &textureFile);
    QVector3D position() const;
    void setPosition(QVector3D position);
    bool isPositionAbsolute() const;
    void setPositionAbsolute(bool positionAbsolute);
    QVector3D scaling() const;
    void setScaling(QVector3D scaling);
    bool isScalingAbsolute() const;
    void setScalingAbsolute(bool scalingAbsolute);
    QQuaternion rotation() const;
    void setRotation(const QQuaternion &rotation);
    bool isVisible() const;
    void setVisible(bool visible);
    bool isShadowCasting() const;
    void setShadowCasting(bool enabled);

    // Sets the rotation from an axis and an angle in degrees.
    Q_INVOKABLE void setRotationAxisAndAngle(QVector3D axis, float angle);
    // The texture, when no texture file is set; a null image becomes a 2 x 2
    // gray one. Clears the texture file.
    void setTextureImage(const QImage &textureImage);

Q_SIGNALS:
    void meshFileChanged(const QString &meshFile);
    void textureFileChanged(const QString &textureFile);
    void positionChanged(QVector3D position);
    void positionAbsoluteChanged(bool positionAbsolute);
    void scalingChanged(QVector3D scaling);
    void rotationChanged(const QQuaternion &rotation);
    void visibleChanged(bool visible);
    void shadowCastingChanged(bool shadowCasting);
    void scalingAbsoluteChanged(bool scalingAbsolute);
    // Any property changed: the graph brings the item's node up to date.
    void needUpdate();

protected:
    QCustom3DItem(QCustom3DItemPrivate &d, QObject *parent = nullptr);

private:
    Q_DECLARE_PRIVATE(QCustom3DItem)
    Q_DISABLE_COPY_MOVE(QCustom3DItem)
    friend class QQuickGraphsItem;
    friend class QQuickGraphsItemPrivate;
};

#endif // QCUSTOM3DITEM_H
