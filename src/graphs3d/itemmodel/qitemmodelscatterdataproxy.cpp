/*
 * Keeps the x, y, z and rotation mapping of a scatter proxy and passes changes of it to a
 * ScatterItemModelHandler. Construction runs in a fixed order: the base receives the private
 * object, wire() makes and connects the handler, and only then are roles given to a constructor
 * stored. Later, a setter stores its value and emits its signal, and that signal is what calls the
 * handler. The model takes another path: it is passed straight to the handler, whose own signal
 * comes back out through the proxy.
 */
#include "qitemmodelscatterdataproxy.h"
#include "qitemmodelscatterdataproxy_p.h"

#include <plotarachange_p.h>

// Leaves the handler null; it is made in wire(), since the private object is created before the
// proxy it belongs to is fully built.
QItemModelScatterDataProxyPrivate::QItemModelScatterDataProxyPrivate() = default;

QItemModelScatterDataProxyPrivate::~QItemModelScatterDataProxyPrivate() = default;

// Needs the back pointer to the proxy, so it can run only once the base constructor has taken the
// private object. setItemModel() and itemModel() use the handler without a null check and so
// depend on this having run.
void QItemModelScatterDataProxyPrivate::wire(QAbstractItemModel *itemModel)
{
    Q_Q(QItemModelScatterDataProxy);
    using P = QItemModelScatterDataProxy;
    handler = std::make_unique<ScatterItemModelHandler>(q);
    // Comes before the connection below, so a model given at construction is not announced through
    // the proxy's itemModelChanged. With a null model the handler stays as it was constructed.
    if (itemModel)
        handler->setItemModel(itemModel);
    // Connects signal to signal, which is why the proxy's setItemModel() emits nothing itself.
    QObject::connect(handler.get(), &AbstractItemModelHandler::itemModelChanged, q,
                     &P::itemModelChanged);
    ScatterItemModelHandler *h = handler.get();
    // The parameter is auto because the signals carry strings or regular expressions and so have
    // different pointer types. The handler is the receiver, so Qt drops these connections when it
    // is destroyed.
    const auto follow = [q, h](auto signal) {
        QObject::connect(q, signal, h, &AbstractItemModelHandler::handleMappingChanged);
    };
    // Four settings each for role, pattern and replacement give twelve connections. A new mapping
    // property needs its line here, or its setter would store and emit without the handler hearing
    // of it.
    follow(&P::xPosRoleChanged);
    follow(&P::yPosRoleChanged);
    follow(&P::zPosRoleChanged);
    follow(&P::rotationRoleChanged);
    follow(&P::xPosRolePatternChanged);
    follow(&P::yPosRolePatternChanged);
    follow(&P::zPosRolePatternChanged);
    follow(&P::rotationRolePatternChanged);
    follow(&P::xPosRoleReplaceChanged);
    follow(&P::yPosRoleReplaceChanged);
    follow(&P::zPosRoleReplaceChanged);
    follow(&P::rotationRoleReplaceChanged);
}

QItemModelScatterDataProxy::QItemModelScatterDataProxy(QObject *parent)
    : QItemModelScatterDataProxy(nullptr, parent)
{ }

// Passes its own private class to the base instead of letting the base make a plain one; the cast
// in d_func() relies on this. The shorter and longer constructors all end up here, so wire() runs
// once per proxy.
QItemModelScatterDataProxy::QItemModelScatterDataProxy(QAbstractItemModel *itemModel, QObject *parent)
    : QScatterDataProxy(*new QItemModelScatterDataProxyPrivate, parent)
{
    d_func()->wire(itemModel);
}

// Passes a null string as the rotation role, the same value the field has by default.
QItemModelScatterDataProxy::QItemModelScatterDataProxy(QAbstractItemModel *itemModel,
                                                       const QString &xPosRole,
                                                       const QString &yPosRole,
                                                       const QString &zPosRole, QObject *parent)
    : QItemModelScatterDataProxy(itemModel, xPosRole, yPosRole, zPosRole, QString(), parent)
{ }

QItemModelScatterDataProxy::QItemModelScatterDataProxy(QAbstractItemModel *itemModel,
                                                       const QString &xPosRole,
                                                       const QString &yPosRole,
                                                       const QString &zPosRole,
                                                       const QString &rotationRole, QObject *parent)
    : QItemModelScatterDataProxy(itemModel, parent)
{
    Q_D(QItemModelScatterDataProxy);
    // Stored directly, without the setters, so no signal is sent and the handler is not called.
    // The model was already set in wire(), and the roles still count because a new model is
    // resolved only on the next event-loop turn.
    d->xPosRole = xPosRole;
    d->yPosRole = yPosRole;
    d->zPosRole = zPosRole;
    d->rotationRole = rotationRole;
}

QItemModelScatterDataProxy::~QItemModelScatterDataProxy() = default;

void QItemModelScatterDataProxy::setItemModel(QAbstractItemModel *itemModel)
{
    // No comparison with the current model is made here; the call goes to the handler even for the
    // same pointer.
    d_func()->handler->setItemModel(itemModel);
}

QAbstractItemModel *QItemModelScatterDataProxy::itemModel() const
{
    return d_func()->handler->itemModel();
}

void QItemModelScatterDataProxy::setXPosRole(const QString &role)
{
    Q_D(QItemModelScatterDataProxy);
    // Setting the same role twice emits once, so the handler is not asked to resolve again for
    // nothing. The store comes before the signal, so a listener that calls xPosRole() sees the new
    // value.
    if (Plotara::assignIfChanged(d->xPosRole, role))
        emit xPosRoleChanged(role);
}

QString QItemModelScatterDataProxy::xPosRole() const
{
    return d_func()->xPosRole;
}

void QItemModelScatterDataProxy::setXPosRolePattern(const QRegularExpression &pattern)
{
    Q_D(QItemModelScatterDataProxy);
    // The check comes first and && stops there, so a refused pattern leaves the old one in place
    // and sends no signal.
    if (Plotara::acceptsPattern(pattern) && Plotara::assignIfChanged(d->xPosRolePattern, pattern))
        emit xPosRolePatternChanged(pattern);
}

QRegularExpression QItemModelScatterDataProxy::xPosRolePattern() const
{
    return d_func()->xPosRolePattern;
}

void QItemModelScatterDataProxy::setXPosRoleReplace(const QString &replace)
{
    Q_D(QItemModelScatterDataProxy);
    // Stored and announced even while the matching pattern is empty, so pattern and replacement
    // may be set in either order.
    if (Plotara::assignIfChanged(d->xPosRoleReplace, replace))
        emit xPosRoleReplaceChanged(replace);
}

QString QItemModelScatterDataProxy::xPosRoleReplace() const
{
    return d_func()->xPosRoleReplace;
}

void QItemModelScatterDataProxy::setYPosRole(const QString &role)
{
    Q_D(QItemModelScatterDataProxy);
    if (Plotara::assignIfChanged(d->yPosRole, role))
        emit yPosRoleChanged(role);
}

QString QItemModelScatterDataProxy::yPosRole() const
{
    return d_func()->yPosRole;
}

void QItemModelScatterDataProxy::setYPosRolePattern(const QRegularExpression &pattern)
{
    Q_D(QItemModelScatterDataProxy);
    if (Plotara::acceptsPattern(pattern) && Plotara::assignIfChanged(d->yPosRolePattern, pattern))
        emit yPosRolePatternChanged(pattern);
}

QRegularExpression QItemModelScatterDataProxy::yPosRolePattern() const
{
    return d_func()->yPosRolePattern;
}

void QItemModelScatterDataProxy::setYPosRoleReplace(const QString &replace)
{
    Q_D(QItemModelScatterDataProxy);
    if (Plotara::assignIfChanged(d->yPosRoleReplace, replace))
        emit yPosRoleReplaceChanged(replace);
}

QString QItemModelScatterDataProxy::yPosRoleReplace() const
{
    return d_func()->yPosRoleReplace;
}

void QItemModelScatterDataProxy::setZPosRole(const QString &role)
{
    Q_D(QItemModelScatterDataProxy);
    if (Plotara::assignIfChanged(d->zPosRole, role))
        emit zPosRoleChanged(role);
}

QString QItemModelScatterDataProxy::zPosRole() const
{
    return d_func()->zPosRole;
}

void QItemModelScatterDataProxy::setZPosRolePattern(const QRegularExpression &pattern)
{
    Q_D(QItemModelScatterDataProxy);
    if (Plotara::acceptsPattern(pattern) && Plotara::assignIfChanged(d->zPosRolePattern, pattern))
        emit zPosRolePatternChanged(pattern);
}

QRegularExpression QItemModelScatterDataProxy::zPosRolePattern() const
{
    return d_func()->zPosRolePattern;
}

void QItemModelScatterDataProxy::setZPosRoleReplace(const QString &replace)
{
    Q_D(QItemModelScatterDataProxy);
    if (Plotara::assignIfChanged(d->zPosRoleReplace, replace))
        emit zPosRoleReplaceChanged(replace);
}

QString QItemModelScatterDataProxy::zPosRoleReplace() const
{
    return d_func()->zPosRoleReplace;
}

void QItemModelScatterDataProxy::setRotationRole(const QString &role)
{
    Q_D(QItemModelScatterDataProxy);
    if (Plotara::assignIfChanged(d->rotationRole, role))
        emit rotationRoleChanged(role);
}

QString QItemModelScatterDataProxy::rotationRole() const
{
    return d_func()->rotationRole;
}

void QItemModelScatterDataProxy::setRotationRolePattern(const QRegularExpression &pattern)
{
    Q_D(QItemModelScatterDataProxy);
    // Same order as for the positions: check, store, then emit.
    if (Plotara::acceptsPattern(pattern) && Plotara::assignIfChanged(d->rotationRolePattern, pattern))
        emit rotationRolePatternChanged(pattern);
}

QRegularExpression QItemModelScatterDataProxy::rotationRolePattern() const
{
    return d_func()->rotationRolePattern;
}

void QItemModelScatterDataProxy::setRotationRoleReplace(const QString &replace)
{
    Q_D(QItemModelScatterDataProxy);
    if (Plotara::assignIfChanged(d->rotationRoleReplace, replace))
        emit rotationRoleReplaceChanged(replace);
}

QString QItemModelScatterDataProxy::rotationRoleReplace() const
{
    return d_func()->rotationRoleReplace;
}

// Goes through the setters, so only roles that differ emit: remapping x and z alone sends two
// signals, not four. Patterns and replacement texts keep their values.
void QItemModelScatterDataProxy::remap(const QString &xPosRole, const QString &yPosRole,
                                       const QString &zPosRole, const QString &rotationRole)
{
    // The roles change one at a time, so a listener to xPosRoleChanged sees the new x role beside
    // the old y, z and rotation roles. The resolve waits for the next event-loop turn and so sees
    // all four.
    setXPosRole(xPosRole);
    setYPosRole(yPosRole);
    setZPosRole(zPosRole);
    setRotationRole(rotationRole);
}
