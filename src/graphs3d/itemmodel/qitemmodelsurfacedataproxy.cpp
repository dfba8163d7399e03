/*
 * Keeps the settings that turn an item model into surface rows and passes changes of them to a
 * SurfaceItemModelHandler. The constructors funnel into one that gives the base its private object
 * and calls wire(), which makes the handler and connects every mapping signal to a single slot.
 * After that a setter only stores and emits; the signal does the rest. The constructors instead
 * write the fields directly, after wire() and without signals. The model is not among these
 * fields: it is held by the handler, and its change signal is passed on by the proxy.
 */
#include "qitemmodelsurfacedataproxy.h"
#include "qitemmodelsurfacedataproxy_p.h"

#include <plotarachange_p.h>

// The handler stays null until wire() runs, because making it needs the finished link back to the
// proxy.
QItemModelSurfaceDataProxyPrivate::QItemModelSurfaceDataProxyPrivate() = default;

QItemModelSurfaceDataProxyPrivate::~QItemModelSurfaceDataProxyPrivate() = default;

// Must run after the base constructor, which sets up the back pointer that Q_Q reads, and before
// any use of setItemModel() or itemModel(), which follow the handler pointer unchecked.
void QItemModelSurfaceDataProxyPrivate::wire(QAbstractItemModel *itemModel)
{
    Q_Q(QItemModelSurfaceDataProxy);
    using P = QItemModelSurfaceDataProxy;
    handler = std::make_unique<SurfaceItemModelHandler>(q);
    // The model goes in before itemModelChanged is connected, so construction does not announce it
    // through the proxy. A null model is not passed on at all.
    if (itemModel)
        handler->setItemModel(itemModel);
    // Relays the handler's signal as the proxy's own; without this the itemModel property would
    // never notify.
    QObject::connect(handler.get(), &AbstractItemModelHandler::itemModelChanged, q,
                     &P::itemModelChanged);
    SurfaceItemModelHandler *h = handler.get();
    // The signals differ in their arguments, from none for the categories to a string, flag,
    // expression or enum for others. One slot can serve them because Qt lets a slot take fewer
    // arguments than the signal sends. It is told that something changed but not what, so the
    // handler has to read the settings back.
    const auto follow = [q, h](auto signal) {
        QObject::connect(q, signal, h, &AbstractItemModelHandler::handleMappingChanged);
    };
    // The list covers five roles, two category lists, three flags, five patterns, five replacement
    // texts and the multi-match choice, twenty-one in all. A mapping property left out of it could
    // be set without the handler being called.
    follow(&P::rowRoleChanged);
    follow(&P::columnRoleChanged);
    follow(&P::xPosRoleChanged);
    follow(&P::yPosRoleChanged);
    follow(&P::zPosRoleChanged);
    follow(&P::rowCategoriesChanged);
    follow(&P::columnCategoriesChanged);
    follow(&P::useModelCategoriesChanged);
    follow(&P::autoRowCategoriesChanged);
    follow(&P::autoColumnCategoriesChanged);
    follow(&P::rowRolePatternChanged);
    follow(&P::columnRolePatternChanged);
    follow(&P::xPosRolePatternChanged);
    follow(&P::yPosRolePatternChanged);
    follow(&P::zPosRolePatternChanged);
    follow(&P::rowRoleReplaceChanged);
    follow(&P::columnRoleReplaceChanged);
    follow(&P::xPosRoleReplaceChanged);
    follow(&P::yPosRoleReplaceChanged);
    follow(&P::zPosRoleReplaceChanged);
    follow(&P::multiMatchBehaviorChanged);
}

// With two arguments, nullptr can only mean the model, so this delegation is not ambiguous.
QItemModelSurfaceDataProxy::QItemModelSurfaceDataProxy(QObject *parent)
    : QItemModelSurfaceDataProxy(nullptr, parent)
{ }

// The constructor all others lead to. The base is given the surface-specific private object, since
// d_func() casts to that type without checking.
QItemModelSurfaceDataProxy::QItemModelSurfaceDataProxy(QAbstractItemModel *itemModel, QObject *parent)
    : QSurfaceDataProxy(*new QItemModelSurfaceDataProxyPrivate, parent)
{
    d_func()->wire(itemModel);
}

// With only a y role there is nothing to place a point by, so the model's own table is made the
// grid.
QItemModelSurfaceDataProxy::QItemModelSurfaceDataProxy(QAbstractItemModel *itemModel,
                                                       const QString &yPosRole, QObject *parent)
    : QItemModelSurfaceDataProxy(itemModel, parent)
{
    Q_D(QItemModelSurfaceDataProxy);
    d->yPosRole = yPosRole;
    // Written to the field rather than through the setter, so no signal is sent while the proxy is
    // still being built.
    d->useModelCategories = true;
}

// Lets the column role serve as the x role and the row role as the z role. With roles "year",
// "month" and "temp", rows and z come from "year", columns and x from "month", and y from "temp".
QItemModelSurfaceDataProxy::QItemModelSurfaceDataProxy(QAbstractItemModel *itemModel,
                                                       const QString &rowRole,
                                                       const QString &columnRole,
                                                       const QString &yPosRole, QObject *parent)
    : QItemModelSurfaceDataProxy(itemModel, rowRole, columnRole, columnRole, yPosRole, rowRole,
                                 parent)
{ }

QItemModelSurfaceDataProxy::QItemModelSurfaceDataProxy(QAbstractItemModel *itemModel,
                                                       const QString &rowRole,
                                                       const QString &columnRole,
                                                       const QString &xPosRole,
                                                       const QString &yPosRole,
                                                       const QString &zPosRole, QObject *parent)
    : QItemModelSurfaceDataProxy(itemModel, parent)
{
    Q_D(QItemModelSurfaceDataProxy);
    // The handler already has the model by now, and these stores send no signal. The mapping is
    // therefore right only if the handler reads the fields after the constructor has finished, not
    // while setItemModel() runs.
    d->rowRole = rowRole;
    d->columnRole = columnRole;
    d->xPosRole = xPosRole;
    d->yPosRole = yPosRole;
    d->zPosRole = zPosRole;
}

// Reuses the row role for z and the column role for x, like the form without categories, and then
// fixes the category lists through the next constructor.
QItemModelSurfaceDataProxy::QItemModelSurfaceDataProxy(QAbstractItemModel *itemModel,
                                                       const QString &rowRole,
                                                       const QString &columnRole,
                                                       const QString &yPosRole,
                                                       const QStringList &rowCategories,
                                                       const QStringList &columnCategories,
                                                       QObject *parent)
    : QItemModelSurfaceDataProxy(itemModel, rowRole, columnRole, columnRole, yPosRole, rowRole,
                                 rowCategories, columnCategories, parent)
{ }

// The full form: the roles are stored by the constructor it delegates to, the categories here.
QItemModelSurfaceDataProxy::QItemModelSurfaceDataProxy(QAbstractItemModel *itemModel,
                                                       const QString &rowRole,
                                                       const QString &columnRole,
                                                       const QString &xPosRole,
                                                       const QString &yPosRole,
                                                       const QString &zPosRole,
                                                       const QStringList &rowCategories,
                                                       const QStringList &columnCategories,
                                                       QObject *parent)
    : QItemModelSurfaceDataProxy(itemModel, rowRole, columnRole, xPosRole, yPosRole, zPosRole,
                                 parent)
{
    Q_D(QItemModelSurfaceDataProxy);
    d->rowCategories = rowCategories;
    d->columnCategories = columnCategories;
    // Lists given by the caller are meant to stand, so both automatic flags go off. This happens
    // even when a list is empty, and for both directions at once.
    d->autoRowCategories = false;
    d->autoColumnCategories = false;
}

QItemModelSurfaceDataProxy::~QItemModelSurfaceDataProxy() = default;

void QItemModelSurfaceDataProxy::setItemModel(QAbstractItemModel *itemModel)
{
    // Always forwarded, even for null or the current model; what counts as a change is left to the
    // handler, whose signal reaches the proxy's listeners through wire().
    d_func()->handler->setItemModel(itemModel);
}

QAbstractItemModel *QItemModelSurfaceDataProxy::itemModel() const
{
    return d_func()->handler->itemModel();
}

void QItemModelSurfaceDataProxy::setRowRole(const QString &role)
{
    Q_D(QItemModelSurfaceDataProxy);
    // Emits only when the stored role really changes, and after the store, so a listener that
    // reads rowRole() gets the new name. A repeated call with the same role does not reach the
    // handler.
    if (Plotara::assignIfChanged(d->rowRole, role))
        emit rowRoleChanged(role);
}

QString QItemModelSurfaceDataProxy::rowRole() const
{
    return d_func()->rowRole;
}

void QItemModelSurfaceDataProxy::setColumnRole(const QString &role)
{
    Q_D(QItemModelSurfaceDataProxy);
    if (Plotara::assignIfChanged(d->columnRole, role))
        emit columnRoleChanged(role);
}

QString QItemModelSurfaceDataProxy::columnRole() const
{
    return d_func()->columnRole;
}

void QItemModelSurfaceDataProxy::setXPosRole(const QString &role)
{
    Q_D(QItemModelSurfaceDataProxy);
    // The constructors that take no x role copy the column role here once. A later setColumnRole()
    // does not carry over, so x keeps reading the old role until it is set too.
    if (Plotara::assignIfChanged(d->xPosRole, role))
        emit xPosRoleChanged(role);
}

QString QItemModelSurfaceDataProxy::xPosRole() const
{
    return d_func()->xPosRole;
}

void QItemModelSurfaceDataProxy::setYPosRole(const QString &role)
{
    Q_D(QItemModelSurfaceDataProxy);
    if (Plotara::assignIfChanged(d->yPosRole, role))
        emit yPosRoleChanged(role);
}

QString QItemModelSurfaceDataProxy::yPosRole() const
{
    return d_func()->yPosRole;
}

void QItemModelSurfaceDataProxy::setZPosRole(const QString &role)
{
    Q_D(QItemModelSurfaceDataProxy);
    // Independent of the row role after construction, in the same way as x is of the column role.
    if (Plotara::assignIfChanged(d->zPosRole, role))
        emit zPosRoleChanged(role);
}

QString QItemModelSurfaceDataProxy::zPosRole() const
{
    return d_func()->zPosRole;
}

// Leaves autoRowCategories as it is; only the constructors that take category lists turn the flag
// off along with storing them.
void QItemModelSurfaceDataProxy::setRowCategories(const QStringList &categories)
{
    Q_D(QItemModelSurfaceDataProxy);
    // Lists are compared as a whole, order included: going from "a", "b" to "b", "a" is a change
    // and emits.
    if (Plotara::assignIfChanged(d->rowCategories, categories))
        emit rowCategoriesChanged();
}

QStringList QItemModelSurfaceDataProxy::rowCategories() const
{
    return d_func()->rowCategories;
}

void QItemModelSurfaceDataProxy::setColumnCategories(const QStringList &categories)
{
    Q_D(QItemModelSurfaceDataProxy);
    if (Plotara::assignIfChanged(d->columnCategories, categories))
        emit columnCategoriesChanged();
}

QStringList QItemModelSurfaceDataProxy::columnCategories() const
{
    return d_func()->columnCategories;
}

void QItemModelSurfaceDataProxy::setUseModelCategories(bool enable)
{
    Q_D(QItemModelSurfaceDataProxy);
    // Only the flag changes; the row and column roles stay stored, so switching back needs no new
    // mapping.
    if (Plotara::assignIfChanged(d->useModelCategories, enable))
        emit useModelCategoriesChanged(enable);
}

bool QItemModelSurfaceDataProxy::useModelCategories() const
{
    return d_func()->useModelCategories;
}

void QItemModelSurfaceDataProxy::setAutoRowCategories(bool enable)
{
    Q_D(QItemModelSurfaceDataProxy);
    // Turning this on or off does not touch the stored list here; the handler is told through the
    // signal.
    if (Plotara::assignIfChanged(d->autoRowCategories, enable))
        emit autoRowCategoriesChanged(enable);
}

bool QItemModelSurfaceDataProxy::autoRowCategories() const
{
    return d_func()->autoRowCategories;
}

void QItemModelSurfaceDataProxy::setAutoColumnCategories(bool enable)
{
    Q_D(QItemModelSurfaceDataProxy);
    if (Plotara::assignIfChanged(d->autoColumnCategories, enable))
        emit autoColumnCategoriesChanged(enable);
}

bool QItemModelSurfaceDataProxy::autoColumnCategories() const
{
    return d_func()->autoColumnCategories;
}

void QItemModelSurfaceDataProxy::setRowRolePattern(const QRegularExpression &pattern)
{
    Q_D(QItemModelSurfaceDataProxy);
    // The test for validity must stay on the left: && then skips the store for a refused pattern,
    // so the earlier pattern stays in force and nothing is emitted.
    if (Plotara::acceptsPattern(pattern) && Plotara::assignIfChanged(d->rowRolePattern, pattern))
        emit rowRolePatternChanged(pattern);
}

QRegularExpression QItemModelSurfaceDataProxy::rowRolePattern() const
{
    return d_func()->rowRolePattern;
}

void QItemModelSurfaceDataProxy::setColumnRolePattern(const QRegularExpression &pattern)
{
    Q_D(QItemModelSurfaceDataProxy);
    if (Plotara::acceptsPattern(pattern) && Plotara::assignIfChanged(d->columnRolePattern, pattern))
        emit columnRolePatternChanged(pattern);
}

QRegularExpression QItemModelSurfaceDataProxy::columnRolePattern() const
{
    return d_func()->columnRolePattern;
}

void QItemModelSurfaceDataProxy::setXPosRolePattern(const QRegularExpression &pattern)
{
    Q_D(QItemModelSurfaceDataProxy);
    if (Plotara::acceptsPattern(pattern) && Plotara::assignIfChanged(d->xPosRolePattern, pattern))
        emit xPosRolePatternChanged(pattern);
}

QRegularExpression QItemModelSurfaceDataProxy::xPosRolePattern() const
{
    return d_func()->xPosRolePattern;
}

void QItemModelSurfaceDataProxy::setYPosRolePattern(const QRegularExpression &pattern)
{
    Q_D(QItemModelSurfaceDataProxy);
    if (Plotara::acceptsPattern(pattern) && Plotara::assignIfChanged(d->yPosRolePattern, pattern))
        emit yPosRolePatternChanged(pattern);
}

QRegularExpression QItemModelSurfaceDataProxy::yPosRolePattern() const
{
    return d_func()->yPosRolePattern;
}

void QItemModelSurfaceDataProxy::setZPosRolePattern(const QRegularExpression &pattern)
{
    Q_D(QItemModelSurfaceDataProxy);
    // Each role has its own pattern, so x and z can be rewritten differently even when they read
    // the same roles as column and row.
    if (Plotara::acceptsPattern(pattern) && Plotara::assignIfChanged(d->zPosRolePattern, pattern))
        emit zPosRolePatternChanged(pattern);
}

QRegularExpression QItemModelSurfaceDataProxy::zPosRolePattern() const
{
    return d_func()->zPosRolePattern;
}

void QItemModelSurfaceDataProxy::setRowRoleReplace(const QString &replace)
{
    Q_D(QItemModelSurfaceDataProxy);
    // Kept apart from the pattern, so changing both sends two signals, and a listener to the first
    // sees the new text beside the old pattern or the reverse.
    if (Plotara::assignIfChanged(d->rowRoleReplace, replace))
        emit rowRoleReplaceChanged(replace);
}

QString QItemModelSurfaceDataProxy::rowRoleReplace() const
{
    return d_func()->rowRoleReplace;
}

void QItemModelSurfaceDataProxy::setColumnRoleReplace(const QString &replace)
{
    Q_D(QItemModelSurfaceDataProxy);
    if (Plotara::assignIfChanged(d->columnRoleReplace, replace))
        emit columnRoleReplaceChanged(replace);
}

QString QItemModelSurfaceDataProxy::columnRoleReplace() const
{
    return d_func()->columnRoleReplace;
}

void QItemModelSurfaceDataProxy::setXPosRoleReplace(const QString &replace)
{
    Q_D(QItemModelSurfaceDataProxy);
    if (Plotara::assignIfChanged(d->xPosRoleReplace, replace))
        emit xPosRoleReplaceChanged(replace);
}

QString QItemModelSurfaceDataProxy::xPosRoleReplace() const
{
    return d_func()->xPosRoleReplace;
}

void QItemModelSurfaceDataProxy::setYPosRoleReplace(const QString &replace)
{
    Q_D(QItemModelSurfaceDataProxy);
    if (Plotara::assignIfChanged(d->yPosRoleReplace, replace))
        emit yPosRoleReplaceChanged(replace);
}

QString QItemModelSurfaceDataProxy::yPosRoleReplace() const
{
    return d_func()->yPosRoleReplace;
}

void QItemModelSurfaceDataProxy::setZPosRoleReplace(const QString &replace)
{
    Q_D(QItemModelSurfaceDataProxy);
    if (Plotara::assignIfChanged(d->zPosRoleReplace, replace))
        emit zPosRoleReplaceChanged(replace);
}

QString QItemModelSurfaceDataProxy::zPosRoleReplace() const
{
    return d_func()->zPosRoleReplace;
}

void QItemModelSurfaceDataProxy::setMultiMatchBehavior(MultiMatchBehavior behavior)
{
    Q_D(QItemModelSurfaceDataProxy);
    // Connected like the roles, so choosing another behavior calls the handler again without the
    // model having changed.
    if (Plotara::assignIfChanged(d->multiMatchBehavior, behavior))
        emit multiMatchBehaviorChanged(behavior);
}

QItemModelSurfaceDataProxy::MultiMatchBehavior QItemModelSurfaceDataProxy::multiMatchBehavior() const
{
    return d_func()->multiMatchBehavior;
}

// Gives the position of the first exact, case-sensitive match, or -1 if there is none. With
// categories "a", "b", "a", the answer for "a" is 0 and for "c" it is -1, so check the result
// before using it as an index.
qsizetype QItemModelSurfaceDataProxy::rowCategoryIndex(const QString &category)
{
    return d_func()->rowCategories.indexOf(category);
}

// Follows the same rules as the row lookup, on the column list.
qsizetype QItemModelSurfaceDataProxy::columnCategoryIndex(const QString &category)
{
    return d_func()->columnCategories.indexOf(category);
}

// Replaces all five roles and both lists, so what should stay must be passed again. The automatic
// flags, useModelCategories, patterns, replacement texts and multi-match choice are left alone,
// which differs from the constructors that take lists and turn the automatic flags off.
void QItemModelSurfaceDataProxy::remap(const QString &rowRole, const QString &columnRole,
                                       const QString &xPosRole, const QString &yPosRole,
                                       const QString &zPosRole, const QStringList &rowCategories,
                                       const QStringList &columnCategories)
{
    // Each setter emits for itself, so between zero and seven signals go out, and the handler's
    // slot is called for each. A listener to an early one sees the new row role with the remaining
    // values still old.
    setRowRole(rowRole);
    setColumnRole(columnRole);
    setXPosRole(xPosRole);
    setYPosRole(yPosRole);
    setZPosRole(zPosRole);
    // The categories come last, so by the time their signals go out the roles are already the new
    // ones.
    setRowCategories(rowCategories);
    setColumnCategories(columnCategories);
}
