/*
 * Stores how an item model maps to bars and leaves the building of the bars to a
 * BarItemModelHandler. Every mapping setter changes a field of the private object and emits its
 * signal only on a real change; wire() has connected those signals to the handler, which then
 * resolves on the next event-loop turn. Constructors write the fields directly, since the resolve
 * that wire() may schedule can't run before they return. The handler reads the fields when it
 * resolves, and with automatic categories it also writes the names it found back into the category
 * lists.
 */
#include "qitemmodelbardataproxy.h"
#include "qitemmodelbardataproxy_p.h"

#include <plotarachange_p.h>

QItemModelBarDataProxyPrivate::QItemModelBarDataProxyPrivate() = default;

QItemModelBarDataProxyPrivate::~QItemModelBarDataProxyPrivate() = default;

// Must run once per proxy before any use of the item model, because setItemModel() and itemModel()
// go through the handler made here.
void QItemModelBarDataProxyPrivate::wire(QAbstractItemModel *itemModel)
{
    Q_Q(QItemModelBarDataProxy);
    using P = QItemModelBarDataProxy;
    handler = std::make_unique<BarItemModelHandler>(q);
    // The model is set before itemModelChanged is forwarded, so construction emits no such signal.
    // Without a model no timer is started.
    if (itemModel)
        handler->setItemModel(itemModel);
    QObject::connect(handler.get(), &AbstractItemModelHandler::itemModelChanged, q,
                     &P::itemModelChanged);
    BarItemModelHandler *h = handler.get();
    // The slot takes no arguments, so one generic lambda can connect signals of different
    // signatures. With h as the context, the connections end with the handler.
    const auto follow = [q, h](auto signal) {
        QObject::connect(q, signal, h, &AbstractItemModelHandler::handleMappingChanged);
    };
    // Each property that resolveModel() reads needs its line here; without it, a change would be
    // stored but the bars would stay as they were until some other resolve.
    follow(&P::rowRoleChanged);
    follow(&P::columnRoleChanged);
    follow(&P::valueRoleChanged);
    follow(&P::rotationRoleChanged);
    follow(&P::rowCategoriesChanged);
    follow(&P::columnCategoriesChanged);
    follow(&P::useModelCategoriesChanged);
    follow(&P::autoRowCategoriesChanged);
    follow(&P::autoColumnCategoriesChanged);
    follow(&P::rowRolePatternChanged);
    follow(&P::columnRolePatternChanged);
    follow(&P::valueRolePatternChanged);
    follow(&P::rotationRolePatternChanged);
    follow(&P::rowRoleReplaceChanged);
    follow(&P::columnRoleReplaceChanged);
    follow(&P::valueRoleReplaceChanged);
    follow(&P::rotationRoleReplaceChanged);
    follow(&P::multiMatchBehaviorChanged);
}

QItemModelBarDataProxy::QItemModelBarDataProxy(QObject *parent)
    : QItemModelBarDataProxy(nullptr, parent)
{ }

// The other constructors delegate to this one, directly or in steps, so wire() has run by the time
// their bodies set roles.
QItemModelBarDataProxy::QItemModelBarDataProxy(QAbstractItemModel *itemModel, QObject *parent)
    : QBarDataProxy(*new QItemModelBarDataProxyPrivate, parent)
{
    d_func()->wire(itemModel);
}

// With only a value role there is nothing to name rows and columns, so the model's own table and
// headers supply them.
QItemModelBarDataProxy::QItemModelBarDataProxy(QAbstractItemModel *itemModel,
                                               const QString &valueRole, QObject *parent)
    : QItemModelBarDataProxy(itemModel, parent)
{
    Q_D(QItemModelBarDataProxy);
    d->valueRole = valueRole;
    d->useModelCategories = true;
}

// useModelCategories isn't touched here, so the roles take effect only while that flag is off.
QItemModelBarDataProxy::QItemModelBarDataProxy(QAbstractItemModel *itemModel,
                                               const QString &rowRole, const QString &columnRole,
                                               const QString &valueRole, QObject *parent)
    : QItemModelBarDataProxy(itemModel, parent)
{
    Q_D(QItemModelBarDataProxy);
    d->rowRole = rowRole;
    d->columnRole = columnRole;
    d->valueRole = valueRole;
}

QItemModelBarDataProxy::QItemModelBarDataProxy(QAbstractItemModel *itemModel,
                                               const QString &rowRole, const QString &columnRole,
                                               const QString &valueRole,
                                               const QString &rotationRole, QObject *parent)
    : QItemModelBarDataProxy(itemModel, rowRole, columnRole, valueRole, parent)
{
    d_func()->rotationRole = rotationRole;
}

// Passes an empty rotation role on, for which the handler gives every bar a rotation of 0.
QItemModelBarDataProxy::QItemModelBarDataProxy(QAbstractItemModel *itemModel,
                                               const QString &rowRole, const QString &columnRole,
                                               const QString &valueRole,
                                               const QStringList &rowCategories,
                                               const QStringList &columnCategories,
                                               QObject *parent)
    : QItemModelBarDataProxy(itemModel, rowRole, columnRole, valueRole, QString(), rowCategories,
                             columnCategories, parent)
{ }

QItemModelBarDataProxy::QItemModelBarDataProxy(QAbstractItemModel *itemModel,
                                               const QString &rowRole, const QString &columnRole,
                                               const QString &valueRole,
                                               const QString &rotationRole,
                                               const QStringList &rowCategories,
                                               const QStringList &columnCategories,
                                               QObject *parent)
    : QItemModelBarDataProxy(itemModel, rowRole, columnRole, valueRole, rotationRole, parent)
{
    Q_D(QItemModelBarDataProxy);
    d->rowCategories = rowCategories;
    d->columnCategories = columnCategories;
    // With the automatic flags on, the first role-based resolve would replace the given lists with
    // the names found in the model.
    d->autoRowCategories = false;
    d->autoColumnCategories = false;
}

QItemModelBarDataProxy::~QItemModelBarDataProxy() = default;

// The handler ignores a model it already has, and its itemModelChanged is passed on as this
// proxy's signal.
void QItemModelBarDataProxy::setItemModel(QAbstractItemModel *itemModel)
{
    d_func()->handler->setItemModel(itemModel);
}

// The handler holds the model weakly, so this is null once the model has been destroyed.
QAbstractItemModel *QItemModelBarDataProxy::itemModel() const
{
    return d_func()->handler->itemModel();
}

// An empty role clears the bars while roles are in use. A name the model doesn't know falls back
// to the display text of each item.
void QItemModelBarDataProxy::setRowRole(const QString &role)
{
    Q_D(QItemModelBarDataProxy);
    if (Plotara::assignIfChanged(d->rowRole, role))
        emit rowRoleChanged(role);
}

QString QItemModelBarDataProxy::rowRole() const
{
    return d_func()->rowRole;
}

void QItemModelBarDataProxy::setColumnRole(const QString &role)
{
    Q_D(QItemModelBarDataProxy);
    if (Plotara::assignIfChanged(d->columnRole, role))
        emit columnRoleChanged(role);
}

QString QItemModelBarDataProxy::columnRole() const
{
    return d_func()->columnRole;
}

void QItemModelBarDataProxy::setValueRole(const QString &role)
{
    Q_D(QItemModelBarDataProxy);
    if (Plotara::assignIfChanged(d->valueRole, role))
        emit valueRoleChanged(role);
}

QString QItemModelBarDataProxy::valueRole() const
{
    return d_func()->valueRole;
}

// Unlike the other roles, this one has no display text to fall back on: an unknown name means no
// rotation.
void QItemModelBarDataProxy::setRotationRole(const QString &role)
{
    Q_D(QItemModelBarDataProxy);
    if (Plotara::assignIfChanged(d->rotationRole, role))
        emit rotationRoleChanged(role);
}

QString QItemModelBarDataProxy::rotationRole() const
{
    return d_func()->rotationRole;
}

// This doesn't switch autoRowCategories off. While that flag is on, the next role-based resolve
// overwrites the list, so a fixed list needs the flag turned off as well. The names must match the
// text after rowRolePattern has been applied.
void QItemModelBarDataProxy::setRowCategories(const QStringList &categories)
{
    Q_D(QItemModelBarDataProxy);
    if (Plotara::assignIfChanged(d->rowCategories, categories))
        emit rowCategoriesChanged();
}

// With automatic categories this is the list from the last role-based resolve, so it can lag
// behind the model until the pending one has run.
QStringList QItemModelBarDataProxy::rowCategories() const
{
    return d_func()->rowCategories;
}

// As with the rows, the list lasts only while autoColumnCategories is off, and its order is the
// order of the bars within each row.
void QItemModelBarDataProxy::setColumnCategories(const QStringList &categories)
{
    Q_D(QItemModelBarDataProxy);
    if (Plotara::assignIfChanged(d->columnCategories, categories))
        emit columnCategoriesChanged();
}

QStringList QItemModelBarDataProxy::columnCategories() const
{
    return d_func()->columnCategories;
}

// When on, row and column roles, their patterns and the multi-match behaviour have no effect, and
// single cell edits are applied at once. The stored category lists are neither read nor updated.
void QItemModelBarDataProxy::setUseModelCategories(bool enable)
{
    Q_D(QItemModelBarDataProxy);
    if (Plotara::assignIfChanged(d->useModelCategories, enable))
        emit useModelCategoriesChanged(enable);
}

bool QItemModelBarDataProxy::useModelCategories() const
{
    return d_func()->useModelCategories;
}

// Turning this off keeps the names found last as the fixed list; turning it on lets the next
// role-based resolve replace them.
void QItemModelBarDataProxy::setAutoRowCategories(bool enable)
{
    Q_D(QItemModelBarDataProxy);
    if (Plotara::assignIfChanged(d->autoRowCategories, enable))
        emit autoRowCategoriesChanged(enable);
}

bool QItemModelBarDataProxy::autoRowCategories() const
{
    return d_func()->autoRowCategories;
}

void QItemModelBarDataProxy::setAutoColumnCategories(bool enable)
{
    Q_D(QItemModelBarDataProxy);
    if (Plotara::assignIfChanged(d->autoColumnCategories, enable))
        emit autoColumnCategoriesChanged(enable);
}

bool QItemModelBarDataProxy::autoColumnCategories() const
{
    return d_func()->autoColumnCategories;
}

// Gives -1 for an unknown name and the first position for a repeated one. The search covers the
// stored list only, so header labels used with model categories aren't found.
qsizetype QItemModelBarDataProxy::rowCategoryIndex(const QString &category)
{
    return d_func()->rowCategories.indexOf(category);
}

qsizetype QItemModelBarDataProxy::columnCategoryIndex(const QString &category)
{
    return d_func()->columnCategories.indexOf(category);
}

// Up to six signals go out, but the handler starts its timer only when it is idle, so they lead to
// one resolve. Patterns, replacements and the category flags keep their values; with automatic
// categories on, the lists given here are soon overwritten.
void QItemModelBarDataProxy::remap(const QString &rowRole, const QString &columnRole,
                                   const QString &valueRole, const QString &rotationRole,
                                   const QStringList &rowCategories,
                                   const QStringList &columnCategories)
{
    setRowRole(rowRole);
    setColumnRole(columnRole);
    setValueRole(valueRole);
    setRotationRole(rotationRole);
    setRowCategories(rowCategories);
    setColumnCategories(columnCategories);
}

// The validity test comes first, so a refused pattern leaves the stored one in place and emits
// nothing. The rewritten text becomes the category name: the pattern ^(\w+)-\d+$ with the
// replacement \1 turns "north-12" and "north-7" into "north", and both items land in one row.
void QItemModelBarDataProxy::setRowRolePattern(const QRegularExpression &pattern)
{
    Q_D(QItemModelBarDataProxy);
    if (Plotara::acceptsPattern(pattern) && Plotara::assignIfChanged(d->rowRolePattern, pattern))
        emit rowRolePatternChanged(pattern);
}

QRegularExpression QItemModelBarDataProxy::rowRolePattern() const
{
    return d_func()->rowRolePattern;
}

// Works on column names as rowRolePattern does on row names; columns that become equal after the
// rewrite are merged by the multi-match behaviour.
void QItemModelBarDataProxy::setColumnRolePattern(const QRegularExpression &pattern)
{
    Q_D(QItemModelBarDataProxy);
    if (Plotara::acceptsPattern(pattern) && Plotara::assignIfChanged(d->columnRolePattern, pattern))
        emit columnRolePatternChanged(pattern);
}

QRegularExpression QItemModelBarDataProxy::columnRolePattern() const
{
    return d_func()->columnRolePattern;
}

// A non-empty pattern makes the handler read the value as text, rewrite it and then parse it. With
// the pattern "," and the replacement ".", the text "1,5" becomes "1.5" and the bar 1.5, where the
// unchanged text would read as 0.
void QItemModelBarDataProxy::setValueRolePattern(const QRegularExpression &pattern)
{
    Q_D(QItemModelBarDataProxy);
    if (Plotara::acceptsPattern(pattern) && Plotara::assignIfChanged(d->valueRolePattern, pattern))
        emit valueRolePatternChanged(pattern);
}

QRegularExpression QItemModelBarDataProxy::valueRolePattern() const
{
    return d_func()->valueRolePattern;
}

// Has an effect only when the rotation role exists in the model, since otherwise no rotation is
// read.
void QItemModelBarDataProxy::setRotationRolePattern(const QRegularExpression &pattern)
{
    Q_D(QItemModelBarDataProxy);
    if (Plotara::acceptsPattern(pattern)
        && Plotara::assignIfChanged(d->rotationRolePattern, pattern)) {
        emit rotationRolePatternChanged(pattern);
    }
}

QRegularExpression QItemModelBarDataProxy::rotationRolePattern() const
{
    return d_func()->rotationRolePattern;
}

// Without a non-empty row pattern the replacement is stored but not applied. Changing it still
// schedules a resolve.
void QItemModelBarDataProxy::setRowRoleReplace(const QString &replace)
{
    Q_D(QItemModelBarDataProxy);
    if (Plotara::assignIfChanged(d->rowRoleReplace, replace))
        emit rowRoleReplaceChanged(replace);
}

QString QItemModelBarDataProxy::rowRoleReplace() const
{
    return d_func()->rowRoleReplace;
}

void QItemModelBarDataProxy::setColumnRoleReplace(const QString &replace)
{
    Q_D(QItemModelBarDataProxy);
    if (Plotara::assignIfChanged(d->columnRoleReplace, replace))
        emit columnRoleReplaceChanged(replace);
}

QString QItemModelBarDataProxy::columnRoleReplace() const
{
    return d_func()->columnRoleReplace;
}

// An empty replacement deletes the matches: with the pattern " kg", the text "12 kg" is read as
// 12.
void QItemModelBarDataProxy::setValueRoleReplace(const QString &replace)
{
    Q_D(QItemModelBarDataProxy);
    if (Plotara::assignIfChanged(d->valueRoleReplace, replace))
        emit valueRoleReplaceChanged(replace);
}

QString QItemModelBarDataProxy::valueRoleReplace() const
{
    return d_func()->valueRoleReplace;
}

void QItemModelBarDataProxy::setRotationRoleReplace(const QString &replace)
{
    Q_D(QItemModelBarDataProxy);
    if (Plotara::assignIfChanged(d->rotationRoleReplace, replace))
        emit rotationRoleReplaceChanged(replace);
}

QString QItemModelBarDataProxy::rotationRoleReplace() const
{
    return d_func()->rotationRoleReplace;
}

// Matters only with role-based categories, where several items can name the same cell. The values
// have to be gathered anew, because the merged bars no longer hold the single items.
void QItemModelBarDataProxy::setMultiMatchBehavior(MultiMatchBehavior behavior)
{
    Q_D(QItemModelBarDataProxy);
    if (Plotara::assignIfChanged(d->multiMatchBehavior, behavior))
        emit multiMatchBehaviorChanged(behavior);
}

QItemModelBarDataProxy::MultiMatchBehavior QItemModelBarDataProxy::multiMatchBehavior() const
{
    return d_func()->multiMatchBehavior;
}
