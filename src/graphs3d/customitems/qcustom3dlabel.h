/*
 * Exposes a text label to C++ and QML, tying each property to a getter, a setter and a notify
 * signal. The values themselves live in a private class that is only named here, so fields can be
 * added to it without changing the layout of this class.
 */
#ifndef QCUSTOM3DLABEL_H
#define QCUSTOM3DLABEL_H

#include <qcustom3ditem.h>

#include <QtGui/qcolor.h>
#include <QtGui/qfont.h>

// A forward declaration is enough because this header never looks inside the private class; code
// that calls d_func() and uses its fields needs the private header.
class QCustom3DLabelPrivate;

// A text label inside a 3D graph, optionally turned to face the camera. Its
// scaling is always in scene units.
class Q_PLOTARA_EXPORT QCustom3DLabel : public QCustom3DItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Custom3DLabel)
    QML_ADDED_IN_VERSION(6, 6)

    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(bool borderEnabled READ isBorderEnabled WRITE setBorderEnabled NOTIFY borderEnabledChanged)
    Q_PROPERTY(bool backgroundEnabled READ isBackgroundEnabled WRITE setBackgroundEnabled NOTIFY backgroundEnabledChanged)
    Q_PROPERTY(bool facingCamera READ isFacingCamera WRITE setFacingCamera NOTIFY facingCameraChanged)

public:
    explicit QCustom3DLabel(QObject *parent = nullptr);
    // Takes only the text, font and placement. Colours, border, background and camera facing start
    // from their defaults and are changed through the setters.
    QCustom3DLabel(const QString &text, const QFont &font, QVector3D position, QVector3D scaling,
                   const QQuaternion &rotation, QObject *parent = nullptr);
    ~QCustom3DLabel() override;

    QString text() const;
    void setText(const QString &text);
    QFont font() const;
    void setFont(const QFont &font);
    QColor textColor() const;
    void setTextColor(QColor color);
    QColor backgroundColor() const;
    void setBackgroundColor(QColor color);
    bool isBorderEnabled() const;
    void setBorderEnabled(bool enabled);
    bool isBackgroundEnabled() const;
    void setBackgroundEnabled(bool enabled);
    bool isFacingCamera() const;
    void setFacingCamera(bool enabled);

Q_SIGNALS:
    void textChanged(const QString &text);
    void fontChanged(const QFont &font);
    void textColorChanged(QColor color);
    void backgroundColorChanged(QColor color);
    void borderEnabledChanged(bool enabled);
    void backgroundEnabledChanged(bool enabled);
    void facingCameraChanged(bool enabled);

private:
    // Gives the class a d_func() typed as QCustom3DLabelPrivate, which holds because both
    // constructors end up handing such an object to the base.
    Q_DECLARE_PRIVATE(QCustom3DLabel)
    Q_DISABLE_COPY_MOVE(QCustom3DLabel)
};

#endif // QCUSTOM3DLABEL_H
