/*
 * Backs a text label in a 3D graph with a private object that holds its text, font, colours and
 * switches. Getters read that object directly, while setters give the inherited assign the field,
 * the new value, a kind of change and the notify signal. The look of the label is filed as an
 * Appearance change, whereas turning it to the camera is filed as Rotation.
 */
#include "qcustom3dlabel.h"
#include "qcustom3dlabel_p.h"

using Change = QCustom3DItemChange;

QCustom3DLabelPrivate::QCustom3DLabelPrivate()
    : QCustom3DItemPrivate(QCustom3DItemKind::Label)
{
    // Both fields belong to the base class, so they can't go in the initialiser list and are set
    // in the body instead. A label starts out on the plane mesh with shadow casting off.
    meshFile = QStringLiteral(":/defaultMeshes/plane");
    shadowCasting = false;
}

QCustom3DLabelPrivate::~QCustom3DLabelPrivate() = default;

QCustom3DLabel::QCustom3DLabel(QObject *parent)
    : QCustom3DItem(*new QCustom3DLabelPrivate, parent)
{ }

QCustom3DLabel::QCustom3DLabel(const QString &text, const QFont &font, QVector3D position,
                               QVector3D scaling, const QQuaternion &rotation, QObject *parent)
    : QCustom3DLabel(parent)
{
    // The delegated constructor has already built the private object. Writing its fields directly
    // bypasses assign and the notify signals; colours, border, background and camera facing keep
    // their defaults.
    Q_D(QCustom3DLabel);
    d->text = text;
    d->font = font;
    d->position = position;
    d->scaling = scaling;
    d->rotation = rotation;
}

QCustom3DLabel::~QCustom3DLabel() = default;

QString QCustom3DLabel::text() const
{
    return d_func()->text;
}

void QCustom3DLabel::setText(const QString &text)
{
    Q_D(QCustom3DLabel);
    d->assign(d->text, text, Change::Appearance, &QCustom3DLabel::textChanged);
}

QFont QCustom3DLabel::font() const
{
    return d_func()->font;
}

void QCustom3DLabel::setFont(const QFont &font)
{
    Q_D(QCustom3DLabel);
    d->assign(d->font, font, Change::Appearance, &QCustom3DLabel::fontChanged);
}

QColor QCustom3DLabel::textColor() const
{
    return d_func()->textColor;
}

void QCustom3DLabel::setTextColor(QColor color)
{
    Q_D(QCustom3DLabel);
    d->assign(d->textColor, color, Change::Appearance, &QCustom3DLabel::textColorChanged);
}

QColor QCustom3DLabel::backgroundColor() const
{
    return d_func()->backgroundColor;
}

void QCustom3DLabel::setBackgroundColor(QColor color)
{
    Q_D(QCustom3DLabel);
    d->assign(d->backgroundColor, color, Change::Appearance,
              &QCustom3DLabel::backgroundColorChanged);
}

bool QCustom3DLabel::isBorderEnabled() const
{
    return d_func()->borderEnabled;
}

void QCustom3DLabel::setBorderEnabled(bool enabled)
{
    Q_D(QCustom3DLabel);
    d->assign(d->borderEnabled, enabled, Change::Appearance, &QCustom3DLabel::borderEnabledChanged);
}

bool QCustom3DLabel::isBackgroundEnabled() const
{
    return d_func()->backgroundEnabled;
}

void QCustom3DLabel::setBackgroundEnabled(bool enabled)
{
    Q_D(QCustom3DLabel);
    d->assign(d->backgroundEnabled, enabled, Change::Appearance,
              &QCustom3DLabel::backgroundEnabledChanged);
}

bool QCustom3DLabel::isFacingCamera() const
{
    return d_func()->facingCamera;
}

void QCustom3DLabel::setFacingCamera(bool enabled)
{
    Q_D(QCustom3DLabel);
    d->assign(d->facingCamera, enabled, Change::Rotation, &QCustom3DLabel::facingCameraChanged);
}
