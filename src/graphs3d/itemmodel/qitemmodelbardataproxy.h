/*
 * Exposes to C++ and QML the settings by which bar data is drawn from a Qt item model. A mapping
 * setting is a property with a setter, a getter and a change signal, and its value is kept in
 * QItemModelBarDataProxyPrivate. That class also owns the handler to which the mapping signals are
 * connected, so the signals are not only for outside listeners: they are how a new setting reaches
 * the handler. The constructors take growing parts of the mapping at once, and remap() takes the
 * roles and categories together on a live proxy.
 */
#ifndef QITEMMODELBARDATAPROXY_H
#define QITEMMODELBARDATAPROXY_H

#include <qbardataproxy.h>

#include <QtCore/qabstractitemmodel.h>
#include <QtCore/qregularexpression.h>
#include <QtCore/qstringlist.h>

// Declared here and defined in the private header, so fields can be added to it without changing
// the layout of the public class.
class QItemModelBarDataProxyPrivate;

// A bar proxy whose rows come from an item model: either the model's table
// is the bar grid (useModelCategories), or each model item names its bar's
// row and column through two roles and gives the value (and rotation)
// through others. Changes of the model or the mapping made in one
// event-loop turn resolve once, on the next.
class Q_PLOTARA_EXPORT QItemModelBarDataProxy : public QBarDataProxy
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ItemModelBarDataProxy)
    QML_ADDED_IN_VERSION(6, 6)
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

    Q_PROPERTY(QAbstractItemModel *itemModel READ itemModel WRITE setItemModel NOTIFY itemModelChanged)
    Q_PROPERTY(QString rowRole READ rowRole WRITE setRowRole NOTIFY rowRoleChanged)
    Q_PROPERTY(QString columnRole READ columnRole WRITE setColumnRole NOTIFY columnRoleChanged)
    Q_PROPERTY(QString valueRole READ valueRole WRITE setValueRole NOTIFY valueRoleChanged)
    Q_PROPERTY(QString rotationRole READ rotationRole WRITE setRotationRole NOTIFY rotationRoleChanged)
    Q_PROPERTY(QStringList rowCategories READ rowCategories WRITE setRowCategories NOTIFY rowCategoriesChanged)
    Q_PROPERTY(QStringList columnCategories READ columnCategories WRITE setColumnCategories NOTIFY columnCategoriesChanged)
    Q_PROPERTY(bool useModelCategories READ useModelCategories WRITE setUseModelCategories NOTIFY useModelCategoriesChanged)
    Q_PROPERTY(bool autoRowCategories READ autoRowCategories WRITE setAutoRowCategories NOTIFY autoRowCategoriesChanged)
    Q_PROPERTY(bool autoColumnCategories READ autoColumnCategories WRITE setAutoColumnCategories NOTIFY autoColumnCategoriesChanged)
    Q_PROPERTY(QRegularExpression rowRolePattern READ rowRolePattern WRITE setRowRolePattern NOTIFY rowRolePatternChanged)
    Q_PROPERTY(QRegularExpression columnRolePattern READ columnRolePattern WRITE setColumnRolePattern NOTIFY columnRolePatternChanged)
    Q_PROPERTY(QRegularExpression valueRolePattern READ valueRolePattern WRITE setValueRolePattern NOTIFY valueRolePatternChanged)
    Q_PROPERTY(QRegularExpression rotationRolePattern READ rotationRolePattern WRITE setRotationRolePattern NOTIFY rotationRolePatternChanged)
    Q_PROPERTY(QString rowRoleReplace READ rowRoleReplace WRITE setRowRoleReplace NOTIFY rowRoleReplaceChanged)
    Q_PROPERTY(QString columnRoleReplace READ columnRoleReplace WRITE setColumnRoleReplace NOTIFY columnRoleReplaceChanged)
    Q_PROPERTY(QString valueRoleReplace READ valueRoleReplace WRITE setValueRoleReplace NOTIFY valueRoleReplaceChanged)
    Q_PROPERTY(QString rotationRoleReplace READ rotationRoleReplace WRITE setRotationRoleReplace NOTIFY rotationRoleReplaceChanged)
    Q_PROPERTY(QItemModelBarDataProxy::MultiMatchBehavior multiMatchBehavior READ multiMatchBehavior WRITE setMultiMatchBehavior NOTIFY multiMatchBehaviorChanged)

public:
    // Chooses what a bar shows when several model items name the same row and column. The private
    // class starts with Last, which is 1, so the default is not the enumerator with value zero.
    enum class MultiMatchBehavior {
        First = 0,
        Last = 1,
        Average = 2,
        Cumulative = 3,
    };
    // The class info above turns off unscoped registration, so QML has to write the enum name as
    // well, as in ItemModelBarDataProxy.MultiMatchBehavior.Last.
    Q_ENUM(MultiMatchBehavior)

    explicit QItemModelBarDataProxy(QObject *parent = nullptr);
    // A model is itself a QObject, yet a model pointer passed alone picks this overload, because
    // QAbstractItemModel is the closer match. The same object held in a QObject pointer would be
    // taken as the parent instead.
    explicit QItemModelBarDataProxy(QAbstractItemModel *itemModel, QObject *parent = nullptr);
    // No row or column role is named here, so only the layout in which the model's table is the
    // grid can place these bars.
    QItemModelBarDataProxy(QAbstractItemModel *itemModel, const QString &valueRole,
                           QObject *parent = nullptr);
    // The roles are plain strings in the order row, column, value. Swapping two of them still
    // compiles, so check the order at the call.
    QItemModelBarDataProxy(QAbstractItemModel *itemModel, const QString &rowRole,
                           const QString &columnRole, const QString &valueRole,
                           QObject *parent = nullptr);
    QItemModelBarDataProxy(QAbstractItemModel *itemModel, const QString &rowRole,
                           const QString &columnRole, const QString &valueRole,
                           const QString &rotationRole, QObject *parent = nullptr);
    // The type of the argument after the value role tells the overloads apart: a string there is
    // the rotation role, a string list is the row categories.
    QItemModelBarDataProxy(QAbstractItemModel *itemModel, const QString &rowRole,
                           const QString &columnRole, const QString &valueRole,
                           const QStringList &rowCategories, const QStringList &columnCategories,
                           QObject *parent = nullptr);
    QItemModelBarDataProxy(QAbstractItemModel *itemModel, const QString &rowRole,
                           const QString &columnRole, const QString &valueRole,
                           const QString &rotationRole, const QStringList &rowCategories,
                           const QStringList &columnCategories, QObject *parent = nullptr);
    ~QItemModelBarDataProxy() override;

    // The private class has no field for the model, unlike the roles and categories; beside those
    // settings it holds only the handler.
    void setItemModel(QAbstractItemModel *itemModel);
    QAbstractItemModel *itemModel() const;

    void setRowRole(const QString &role);
    QString rowRole() const;
    void setColumnRole(const QString &role);
    QString columnRole() const;
    void setValueRole(const QString &role);
    QString valueRole() const;
    void setRotationRole(const QString &role);
    QString rotationRole() const;

    // The list starts empty in the private class, while autoRowCategories starts true; the same
    // holds for the columns.
    void setRowCategories(const QStringList &categories);
    QStringList rowCategories() const;
    void setColumnCategories(const QStringList &categories);
    QStringList columnCategories() const;

    // Starts false, so a default-constructed private class expects bars to be placed through the
    // row and column roles.
    void setUseModelCategories(bool enable);
    bool useModelCategories() const;
    // Rows and columns have separate flags, so one can be switched without the other.
    void setAutoRowCategories(bool enable);
    bool autoRowCategories() const;
    void setAutoColumnCategories(bool enable);
    bool autoColumnCategories() const;

    // Invokable because a lookup that needs an argument cannot be a property. Neither lookup is
    // const, so they cannot be called through a const proxy.
    Q_INVOKABLE qsizetype rowCategoryIndex(const QString &category);
    Q_INVOKABLE qsizetype columnCategoryIndex(const QString &category);

    // Takes neither the patterns and replacement texts nor the three category flags nor the
    // multi-match choice; those have only their own setters.
    void remap(const QString &rowRole, const QString &columnRole, const QString &valueRole,
               const QString &rotationRole, const QStringList &rowCategories,
               const QStringList &columnCategories);

    // An invalid expression is refused with a warning; an empty one rewrites
    // nothing.
    void setRowRolePattern(const QRegularExpression &pattern);
    QRegularExpression rowRolePattern() const;
    void setColumnRolePattern(const QRegularExpression &pattern);
    QRegularExpression columnRolePattern() const;
    void setValueRolePattern(const QRegularExpression &pattern);
    QRegularExpression valueRolePattern() const;
    void setRotationRolePattern(const QRegularExpression &pattern);
    QRegularExpression rotationRolePattern() const;

    // The replacement texts and the patterns all start empty, so a fresh proxy reads role text
    // unchanged. A replacement text has no effect until its pattern is set too.
    void setRowRoleReplace(const QString &replace);
    QString rowRoleReplace() const;
    void setColumnRoleReplace(const QString &replace);
    QString columnRoleReplace() const;
    void setValueRoleReplace(const QString &replace);
    QString valueRoleReplace() const;
    void setRotationRoleReplace(const QString &replace);
    QString rotationRoleReplace() const;

    void setMultiMatchBehavior(MultiMatchBehavior behavior);
    MultiMatchBehavior multiMatchBehavior() const;

Q_SIGNALS:
    // Hands out a const model, although itemModel() returns one that can be changed.
    void itemModelChanged(const QAbstractItemModel *itemModel);
    void rowRoleChanged(const QString &role);
    void columnRoleChanged(const QString &role);
    void valueRoleChanged(const QString &role);
    void rotationRoleChanged(const QString &role);
    // The category signals carry no list, so a listener reads the new one back through the getter.
    void rowCategoriesChanged();
    void columnCategoriesChanged();
    void useModelCategoriesChanged(bool enable);
    void autoRowCategoriesChanged(bool enable);
    void autoColumnCategoriesChanged(bool enable);
    void rowRolePatternChanged(const QRegularExpression &pattern);
    void columnRolePatternChanged(const QRegularExpression &pattern);
    void valueRolePatternChanged(const QRegularExpression &pattern);
    void rotationRolePatternChanged(const QRegularExpression &pattern);
    void rowRoleReplaceChanged(const QString &replace);
    void columnRoleReplaceChanged(const QString &replace);
    void valueRoleReplaceChanged(const QString &replace);
    void rotationRoleReplaceChanged(const QString &replace);
    // The enum is written with its class name because moc records parameter types as they are
    // spelled, and string-based connections and QML match on that text.
    void multiMatchBehaviorChanged(QItemModelBarDataProxy::MultiMatchBehavior behavior);

private:
    // Defines d_func(), which casts the inherited private pointer to
    // QItemModelBarDataProxyPrivate. The base must therefore be constructed with an object of that
    // class. The macro also makes it a friend, which lets its static get() call d_func().
    Q_DECLARE_PRIVATE(QItemModelBarDataProxy)
    Q_DISABLE_COPY_MOVE(QItemModelBarDataProxy)
};

#endif // QITEMMODELBARDATAPROXY_H
