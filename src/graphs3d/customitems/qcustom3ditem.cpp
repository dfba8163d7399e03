/*
 * Holds the settings of a custom item in its private object and reports changes to whoever draws
 * it. The property setters go through assign(), which ignores an equal value and otherwise stores
 * it, raises a bit in changes, and emits the property's signal followed by needUpdate(). The bits
 * tell which parts of the item are out of date, and needUpdate() tells that there is something to
 * do. The texture image has no property, so its setter takes the same steps by hand.
 */
#include "qcustom3ditem.h"
#include "qcustom3ditem_p.h"

using Change = QCustom3DItemChange;

QCustom3DItemPrivate::QCustom3DItemPrivate(QCustom3DItemKind kind)
    : kind(kind)
    , textureImage(defaultTextureImage())
{ }

QCustom3DItemPrivate::~QCustom3DItemPrivate() = default;

QImage QCustom3DItemPrivate::defaultTextureImage()
{
    QImage image(2, 2, QImage::Format_RGB32);
    // A new QImage of a given size has undefined pixels, so the fill is needed.
    image.fill(Qt::gray);
    return image;
}

QCustom3DItem::QCustom3DItem(QObject *parent)
    : QCustom3DItem(*new QCustom3DItemPrivate, parent)
{ }

// For derived items, which pass a private object of their own; QObject takes ownership of it.
QCustom3DItem::QCustom3DItem(QCustom3DItemPrivate &d, QObject *parent)
    : QObject(d, parent)
{ }

QCustom3DItem::QCustom3DItem(const QString &meshFile, QVector3D position, QVector3D scaling,
                             const QQuaternion &rotation, const QImage &texture, QObject *parent)
    : QCustom3DItem(parent)
{
    Q_D(QCustom3DItem);
    // Written directly, without signals or change bits: a new item already has all its bits
    // raised.
    d->meshFile = meshFile;
    d->position = position;
    d->scaling = scaling;
    d->rotation = rotation;
    d->textureImage = texture.isNull() ? QCustom3DItemPrivate::defaultTextureImage() : texture;
}

QCustom3DItem::~QCustom3DItem() = default;

QString QCustom3DItem::meshFile() const
{
    return d_func()->meshFile;
}

void QCustom3DItem::setMeshFile(const QString &meshFile)
{
    Q_D(QCustom3DItem);
    d->assign(d->meshFile, meshFile, Change::Mesh, &QCustom3DItem::meshFileChanged);
}

QString QCustom3DItem::textureFile() const
{
    return d_func()->textureFile;
}

void QCustom3DItem::setTextureFile(const QString &textureFile)
{
    Q_D(QCustom3DItem);
    d->assign(d->textureFile, textureFile, Change::Texture, &QCustom3DItem::textureFileChanged);
}

QVector3D QCustom3DItem::position() const
{
    return d_func()->position;
}

// Shares the Placement bit with positionAbsolute, scaling and scalingAbsolute, so a change to one
// of them has the whole placement redone.
void QCustom3DItem::setPosition(QVector3D position)
{
    Q_D(QCustom3DItem);
    d->assign(d->position, position, Change::Placement, &QCustom3DItem::positionChanged);
}

bool QCustom3DItem::isPositionAbsolute() const
{
    return d_func()->positionAbsolute;
}

void QCustom3DItem::setPositionAbsolute(bool positionAbsolute)
{
    Q_D(QCustom3DItem);
    d->assign(d->positionAbsolute, positionAbsolute, Change::Placement,
              &QCustom3DItem::positionAbsoluteChanged);
}

QVector3D QCustom3DItem::scaling() const
{
    return d_func()->scaling;
}

void QCustom3DItem::setScaling(QVector3D scaling)
{
    Q_D(QCustom3DItem);
    d->assign(d->scaling, scaling, Change::Placement, &QCustom3DItem::scalingChanged);
}

bool QCustom3DItem::isScalingAbsolute() const
{
    return d_func()->scalingAbsolute;
}

void QCustom3DItem::setScalingAbsolute(bool scalingAbsolute)
{
    Q_D(QCustom3DItem);
    // Labels keep absolute scaling. The request is refused with a warning, and neither the value
    // nor the signals are touched.
    if (d->kind == QCustom3DItemKind::Label && !scalingAbsolute) {
        qWarning("%s %s", "setScalingAbsolute", "Data bounds are not supported for label items.");
        return;
    }
    d->assign(d->scalingAbsolute, scalingAbsolute, Change::Placement,
              &QCustom3DItem::scalingAbsoluteChanged);
}

QQuaternion QCustom3DItem::rotation() const
{
    return d_func()->rotation;
}

void QCustom3DItem::setRotation(const QQuaternion &rotation)
{
    Q_D(QCustom3DItem);
    d->assign(d->rotation, rotation, Change::Rotation, &QCustom3DItem::rotationChanged);
}

bool QCustom3DItem::isVisible() const
{
    return d_func()->visible;
}

void QCustom3DItem::setVisible(bool visible)
{
    Q_D(QCustom3DItem);
    d->assign(d->visible, visible, Change::Visibility, &QCustom3DItem::visibleChanged);
}

bool QCustom3DItem::isShadowCasting() const
{
    return d_func()->shadowCasting;
}

void QCustom3DItem::setShadowCasting(bool enabled)
{
    Q_D(QCustom3DItem);
    // Raises no change bit, but a new value still emits its own signal and needUpdate().
    d->assign(d->shadowCasting, enabled, {}, &QCustom3DItem::shadowCastingChanged);
}

void QCustom3DItem::setRotationAxisAndAngle(QVector3D axis, float angle)
{
    // Goes through setRotation(), so an unchanged rotation emits nothing. The axis (0, 1, 0) with
    // 90 degrees gives a quaternion of about (0.707, 0, 0.707, 0), scalar first.
    setRotation(QQuaternion::fromAxisAndAngle(axis, angle));
}

void QCustom3DItem::setTextureImage(const QImage &textureImage)
{
    Q_D(QCustom3DItem);
    // The gray image replaces a null one before the comparison, so the stored image is never null.
    const QImage image =
            textureImage.isNull() ? QCustom3DItemPrivate::defaultTextureImage() : textureImage;
    if (image == d->textureImage)
        return;
    d->textureImage = image;
    d->changes |= Change::Texture;
    // The file name gives way to the image, and its signal is sent only if there was a name to
    // clear.
    if (!d->textureFile.isEmpty()) {
        d->textureFile.clear();
        emit textureFileChanged(d->textureFile);
    }
    // Sent last, when image, change bit and file name are all settled, since a directly connected
    // receiver reads them at once.
    emit needUpdate();
}
