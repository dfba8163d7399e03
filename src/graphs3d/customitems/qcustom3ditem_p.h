#ifndef QCUSTOM3DITEM_P_H
#define QCUSTOM3DITEM_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qcustom3ditem.h>

#include <plotarachange_p.h>

#include <QtCore/private/qobject_p.h>

// What a custom item is, for the graph that draws it.
enum class QCustom3DItemKind { Item, Label, Volume };

// What changed on an item since the graph last drew it: the graph updates
// only the parts of the node they concern.
enum class QCustom3DItemChange : quint32 {
    Mesh = 1u << 0,
    Texture = 1u << 1,
    Placement = 1u << 2,
    Rotation = 1u << 3,
    Visibility = 1u << 4,
    // A label's text, font or colours; a volume's material values.
    Appearance = 1u << 5,
};
Q_DECLARE_FLAGS(QCustom3DItemChanges, QCustom3DItemChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(QCustom3DItemChanges)

class Q_PLOTARA_PRIVATE_EXPORT QCustom3DItemPrivate : public QObjectPrivate
{
    Q_DECLARE_PUBLIC(QCustom3DItem)

public:
    explicit QCustom3DItemPrivate(QCustom3DItemKind kind = QCustom3DItemKind::Item);
    ~QCustom3DItemPrivate() override;

    static QCustom3DItemPrivate *get(QCustom3DItem *item) { return item->d_func(); }
    static const QCustom3DItemPrivate *get(const QCustom3DItem *item) { return item->d_func(); }

    // The setter's common half: store, flag, emit the notify signal and
    // needUpdate when the value differs.
    template <typename T, typename U, typename Owner, typename... Args>
    bool assign(T &field, U &&value, QCustom3DItemChanges change,
                void (Owner::*changed)(Args...))
    {
        if (!Plotara::assignIfChanged(field, std::forward<U>(value)))
            return false;
        changes |= change;
        auto *owner = static_cast<Owner *>(q_ptr);
        emit (owner->*changed)(field);
        emit owner->needUpdate();
        return true;
    }

    // A 2 x 2 gray image, the texture of an item without one.
    static QImage defaultTextureImage();

    QCustom3DItemKind kind;
    QString meshFile;
    QString textureFile;
    QImage textureImage;
    QVector3D position;
    bool positionAbsolute = false;
    QVector3D scaling{ 0.1f, 0.1f, 0.1f };
    bool scalingAbsolute = true;
    QQuaternion rotation;
    bool visible = true;
    bool shadowCasting = true;
    // All raised for a new item: its node is made from all of it.
    QCustom3DItemChanges changes = QCustom3DItemChanges::fromInt(0x3f);
};

#endif // QCUSTOM3DITEM_P_H
