/*
 * Offers C++ and QML a scatter proxy set up by naming, for x, y, z and rotation, the model role to
 * read, with an optional pattern and replacement text to rewrite what was read. These twelve
 * settings are stored in QItemModelScatterDataProxyPrivate, and their change signals drive the
 * handler that reads the model. The model itself is held by that handler. Settings can be given in
 * a constructor, by single setters or together through remap(), in whatever order suits the
 * caller.
 */
#ifndef QITEMMODELSCATTERDATAPROXY_H
#define QITEMMODELSCATTERDATAPROXY_H

#include <qscatterdataproxy.h>

#include <QtCore/qabstractitemmodel.h>
#include <QtCore/qregularexpression.h>

// The handler and the stored settings live in this class, so users of the public header need not
// see the handler's type.
class QItemModelScatterDataProxyPrivate;

// A scatter proxy whose items come from an item model: every cell is one
// item, its x, y, z (and rotation) read from four roles. Changes of the
// model or the mapping made in one event-loop turn resolve once, on the
// next; in a one-column model edits, insertions and removals of rows are
// applied at once.
class Q_PLOTARA_EXPORT QItemModelScatterDataProxy : public QScatterDataProxy
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ItemModelScatterDataProxy)
    QML_ADDED_IN_VERSION(6, 6)

    Q_PROPERTY(QAbstractItemModel *itemModel READ itemModel WRITE setItemModel NOTIFY itemModelChanged)
    Q_PROPERTY(QString xPosRole READ xPosRole WRITE setXPosRole NOTIFY xPosRoleChanged)
    Q_PROPERTY(QString yPosRole READ yPosRole WRITE setYPosRole NOTIFY yPosRoleChanged)
    Q_PROPERTY(QString zPosRole READ zPosRole WRITE setZPosRole NOTIFY zPosRoleChanged)
    Q_PROPERTY(QString rotationRole READ rotationRole WRITE setRotationRole NOTIFY rotationRoleChanged)
    Q_PROPERTY(QRegularExpression xPosRolePattern READ xPosRolePattern WRITE setXPosRolePattern NOTIFY xPosRolePatternChanged)
    Q_PROPERTY(QRegularExpression yPosRolePattern READ yPosRolePattern WRITE setYPosRolePattern NOTIFY yPosRolePatternChanged)
    Q_PROPERTY(QRegularExpression zPosRolePattern READ zPosRolePattern WRITE setZPosRolePattern NOTIFY zPosRolePatternChanged)
    Q_PROPERTY(QRegularExpression rotationRolePattern READ rotationRolePattern WRITE setRotationRolePattern NOTIFY rotationRolePatternChanged)
    Q_PROPERTY(QString xPosRoleReplace READ xPosRoleReplace WRITE setXPosRoleReplace NOTIFY xPosRoleReplaceChanged)
    Q_PROPERTY(QString yPosRoleReplace READ yPosRoleReplace WRITE setYPosRoleReplace NOTIFY yPosRoleReplaceChanged)
    Q_PROPERTY(QString zPosRoleReplace READ zPosRoleReplace WRITE setZPosRoleReplace NOTIFY zPosRoleReplaceChanged)
    Q_PROPERTY(QString rotationRoleReplace READ rotationRoleReplace WRITE setRotationRoleReplace NOTIFY rotationRoleReplaceChanged)

public:
    // The same as passing a null model to the next constructor; a model can be set later.
    explicit QItemModelScatterDataProxy(QObject *parent = nullptr);
    // Chosen over the parent overload when a model pointer is the only argument, since the model
    // type is the closer match. A bare nullptr fits both equally and does not compile.
    explicit QItemModelScatterDataProxy(QAbstractItemModel *itemModel, QObject *parent = nullptr);
    // Leaves the rotation role empty; setRotationRole() can supply it later.
    QItemModelScatterDataProxy(QAbstractItemModel *itemModel, const QString &xPosRole,
                               const QString &yPosRole, const QString &zPosRole,
                               QObject *parent = nullptr);
    // All four roles are strings, so the compiler cannot notice two that are swapped. They are
    // stored without their change signals being sent.
    QItemModelScatterDataProxy(QAbstractItemModel *itemModel, const QString &xPosRole,
                               const QString &yPosRole, const QString &zPosRole,
                               const QString &rotationRole, QObject *parent = nullptr);
    ~QItemModelScatterDataProxy() override;

    // The change is reported through itemModelChanged by way of the handler, not by the setter
    // itself.
    void setItemModel(QAbstractItemModel *itemModel);
    QAbstractItemModel *itemModel() const;

    void setXPosRole(const QString &role);
    QString xPosRole() const;
    void setYPosRole(const QString &role);
    QString yPosRole() const;
    void setZPosRole(const QString &role);
    QString zPosRole() const;
    void setRotationRole(const QString &role);
    QString rotationRole() const;

    // Sets all four roles, so a role to be kept must be passed again; an empty string clears it.
    // Roles equal to the current ones send no signal.
    void remap(const QString &xPosRole, const QString &yPosRole, const QString &zPosRole,
               const QString &rotationRole);

    // An invalid expression is refused with a warning; an empty one rewrites
    // nothing.
    void setXPosRolePattern(const QRegularExpression &pattern);
    QRegularExpression xPosRolePattern() const;
    void setYPosRolePattern(const QRegularExpression &pattern);
    QRegularExpression yPosRolePattern() const;
    void setZPosRolePattern(const QRegularExpression &pattern);
    QRegularExpression zPosRolePattern() const;
    void setRotationRolePattern(const QRegularExpression &pattern);
    QRegularExpression rotationRolePattern() const;

    // Needs a pattern beside it to have any effect, but can be set before the pattern is.
    void setXPosRoleReplace(const QString &replace);
    QString xPosRoleReplace() const;
    void setYPosRoleReplace(const QString &replace);
    QString yPosRoleReplace() const;
    void setZPosRoleReplace(const QString &replace);
    QString zPosRoleReplace() const;
    void setRotationRoleReplace(const QString &replace);
    QString rotationRoleReplace() const;

Q_SIGNALS:
    // Not sent for a model passed to a constructor, because the handler receives that model before
    // this signal is connected to it.
    void itemModelChanged(const QAbstractItemModel *itemModel);
    // Besides telling outside listeners, this signal and the ones below are the handler's only
    // notice of a new mapping, so a setter that stored without emitting would leave the data
    // stale.
    void xPosRoleChanged(const QString &role);
    void yPosRoleChanged(const QString &role);
    void zPosRoleChanged(const QString &role);
    void rotationRoleChanged(const QString &role);
    void xPosRolePatternChanged(const QRegularExpression &pattern);
    void yPosRolePatternChanged(const QRegularExpression &pattern);
    void zPosRolePatternChanged(const QRegularExpression &pattern);
    void rotationRolePatternChanged(const QRegularExpression &pattern);
    void xPosRoleReplaceChanged(const QString &replace);
    void yPosRoleReplaceChanged(const QString &replace);
    void zPosRoleReplaceChanged(const QString &replace);
    void rotationRoleReplaceChanged(const QString &replace);

private:
    // Gives d_func(), a cast of the inherited private pointer that holds because the constructors
    // hand the base a QItemModelScatterDataProxyPrivate.
    Q_DECLARE_PRIVATE(QItemModelScatterDataProxy)
    Q_DISABLE_COPY_MOVE(QItemModelScatterDataProxy)
};

#endif // QITEMMODELSCATTERDATAPROXY_H
