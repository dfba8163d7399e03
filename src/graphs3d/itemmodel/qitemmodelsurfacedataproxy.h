/*
 * Holds, as properties usable from QML, the settings that decide how an item model becomes a
 * surface grid. The values sit in the private object, where SurfaceItemModelHandler reads them
 * during a resolve before it hands the grid back through resetArray(). A resolve needs a series to
 * fill; without a model it leaves an empty array, and so does a mapping by roles whose row or
 * column role is empty. Roles select the data and patterns with their replacements rewrite it. In
 * a mapping by roles, the category lists fix which grid rows and columns exist and in what order.
 */
#ifndef QITEMMODELSURFACEDATAPROXY_H
#define QITEMMODELSURFACEDATAPROXY_H

#include <qsurfacedataproxy.h>

#include <QtCore/qabstractitemmodel.h>
#include <QtCore/qregularexpression.h>
#include <QtCore/qstringlist.h>

// Declared only by name, so the mapping fields and the handler can change without touching the
// layout of the public class.
class QItemModelSurfaceDataProxyPrivate;

// A surface proxy whose grid comes from an item model: either the model's
// table is the grid (useModelCategories), or each model item names its grid
// row and column through two roles and gives x, y and z through three
// more. Changes of the model or the mapping made in one event-loop turn
// resolve once, on the next.
class Q_PLOTARA_EXPORT QItemModelSurfaceDataProxy : public QSurfaceDataProxy
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ItemModelSurfaceDataProxy)
    QML_ADDED_IN_VERSION(6, 6)
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

    Q_PROPERTY(QAbstractItemModel *itemModel READ itemModel WRITE setItemModel NOTIFY itemModelChanged)
    Q_PROPERTY(QString rowRole READ rowRole WRITE setRowRole NOTIFY rowRoleChanged)
    Q_PROPERTY(QString columnRole READ columnRole WRITE setColumnRole NOTIFY columnRoleChanged)
    Q_PROPERTY(QString xPosRole READ xPosRole WRITE setXPosRole NOTIFY xPosRoleChanged)
    Q_PROPERTY(QString yPosRole READ yPosRole WRITE setYPosRole NOTIFY yPosRoleChanged)
    Q_PROPERTY(QString zPosRole READ zPosRole WRITE setZPosRole NOTIFY zPosRoleChanged)
    Q_PROPERTY(QStringList rowCategories READ rowCategories WRITE setRowCategories NOTIFY rowCategoriesChanged)
    Q_PROPERTY(QStringList columnCategories READ columnCategories WRITE setColumnCategories NOTIFY columnCategoriesChanged)
    Q_PROPERTY(bool useModelCategories READ useModelCategories WRITE setUseModelCategories NOTIFY useModelCategoriesChanged)
    Q_PROPERTY(bool autoRowCategories READ autoRowCategories WRITE setAutoRowCategories NOTIFY autoRowCategoriesChanged)
    Q_PROPERTY(bool autoColumnCategories READ autoColumnCategories WRITE setAutoColumnCategories NOTIFY autoColumnCategoriesChanged)
    Q_PROPERTY(QRegularExpression rowRolePattern READ rowRolePattern WRITE setRowRolePattern NOTIFY rowRolePatternChanged)
    Q_PROPERTY(QRegularExpression columnRolePattern READ columnRolePattern WRITE setColumnRolePattern NOTIFY columnRolePatternChanged)
    Q_PROPERTY(QRegularExpression xPosRolePattern READ xPosRolePattern WRITE setXPosRolePattern NOTIFY xPosRolePatternChanged)
    Q_PROPERTY(QRegularExpression yPosRolePattern READ yPosRolePattern WRITE setYPosRolePattern NOTIFY yPosRolePatternChanged)
    Q_PROPERTY(QRegularExpression zPosRolePattern READ zPosRolePattern WRITE setZPosRolePattern NOTIFY zPosRolePatternChanged)
    Q_PROPERTY(QString rowRoleReplace READ rowRoleReplace WRITE setRowRoleReplace NOTIFY rowRoleReplaceChanged)
    Q_PROPERTY(QString columnRoleReplace READ columnRoleReplace WRITE setColumnRoleReplace NOTIFY columnRoleReplaceChanged)
    Q_PROPERTY(QString xPosRoleReplace READ xPosRoleReplace WRITE setXPosRoleReplace NOTIFY xPosRoleReplaceChanged)
    Q_PROPERTY(QString yPosRoleReplace READ yPosRoleReplace WRITE setYPosRoleReplace NOTIFY yPosRoleReplaceChanged)
    Q_PROPERTY(QString zPosRoleReplace READ zPosRoleReplace WRITE setZPosRoleReplace NOTIFY zPosRoleReplaceChanged)
    Q_PROPERTY(QItemModelSurfaceDataProxy::MultiMatchBehavior multiMatchBehavior READ multiMatchBehavior WRITE setMultiMatchBehavior NOTIFY multiMatchBehaviorChanged)

public:
    // Settles what happens when several model items name the same row and column. It matters only
    // in a mapping by roles: with useModelCategories each model cell has a grid point of its own.
    enum class MultiMatchBehavior {
        // Items are met row by row, and left to right within a row, so "first" means first in that
        // order.
        First = 0,
        Last = 1,
        // Averages x, y and z alike: (1, 2, 3) and (3, 4, 5) in one cell give (2, 3, 4).
        Average = 2,
        // Sums y but averages x and z, so the point stays in place while its height adds up: (1,
        // 2, 3) and (3, 4, 5) give (2, 6, 4).
        CumulativeY = 3,
    };
    // Makes the values known to the meta-object system. With RegisterEnumClassesUnscoped set to
    // false, QML has to write them with the enum's name in front.
    Q_ENUM(MultiMatchBehavior)

    explicit QItemModelSurfaceDataProxy(QObject *parent = nullptr);
    explicit QItemModelSurfaceDataProxy(QAbstractItemModel *itemModel, QObject *parent = nullptr);
    // Takes no row or column role. As long as either is empty, the grid has points only if
    // useModelCategories is on.
    QItemModelSurfaceDataProxy(QAbstractItemModel *itemModel, const QString &yPosRole,
                               QObject *parent = nullptr);
    // Takes no x or z role; the column role then supplies x and the row role supplies z.
    QItemModelSurfaceDataProxy(QAbstractItemModel *itemModel, const QString &rowRole,
                               const QString &columnRole, const QString &yPosRole,
                               QObject *parent = nullptr);
    QItemModelSurfaceDataProxy(QAbstractItemModel *itemModel, const QString &rowRole,
                               const QString &columnRole, const QString &xPosRole,
                               const QString &yPosRole, const QString &zPosRole,
                               QObject *parent = nullptr);
    // The lists passed here decide the grid only while the matching auto flags are off; with a
    // flag on, a resolve by roles replaces its list with the names found in the model.
    QItemModelSurfaceDataProxy(QAbstractItemModel *itemModel, const QString &rowRole,
                               const QString &columnRole, const QString &yPosRole,
                               const QStringList &rowCategories, const QStringList &columnCategories,
                               QObject *parent = nullptr);
    QItemModelSurfaceDataProxy(QAbstractItemModel *itemModel, const QString &rowRole,
                               const QString &columnRole, const QString &xPosRole,
                               const QString &yPosRole, const QString &zPosRole,
                               const QStringList &rowCategories, const QStringList &columnCategories,
                               QObject *parent = nullptr);
    ~QItemModelSurfaceDataProxy() override;

    // A null model is allowed: the next resolve then empties the array, provided a series is
    // attached.
    void setItemModel(QAbstractItemModel *itemModel);
    QAbstractItemModel *itemModel() const;

    // The text under this role, after the row pattern, is the name of the item's grid row. It also
    // serves as the z source when no z role is found.
    void setRowRole(const QString &role);
    QString rowRole() const;
    // Names the grid column in the same way, and serves as the x source when no x role is found.
    void setColumnRole(const QString &role);
    QString columnRole() const;
    // Without an x role, x comes from the horizontal header when useModelCategories is on, and
    // from the column role otherwise.
    void setXPosRole(const QString &role);
    QString xPosRole() const;
    // Has a fallback in both mappings: without a y role, the display role is read.
    void setYPosRole(const QString &role);
    QString yPosRole() const;
    // Without a z role, z comes from the vertical header when useModelCategories is on, and from
    // the row role otherwise.
    void setZPosRole(const QString &role);
    QString zPosRole() const;
    // The order of the list is the order of the grid rows. Items whose row name is not listed are
    // left out, and a listed name without items gives points at (0, 0, 0).
    void setRowCategories(const QStringList &categories);
    QStringList rowCategories() const;
    void setColumnCategories(const QStringList &categories);
    QStringList columnCategories() const;
    // When on, grid row i and column j are model row i and column j, and the row and column roles,
    // category lists and multi-match behavior play no part.
    void setUseModelCategories(bool enable);
    bool useModelCategories() const;
    // Turn this off to keep a list of one's own; while on, each resolve by roles overwrites
    // rowCategories.
    void setAutoRowCategories(bool enable);
    bool autoRowCategories() const;
    void setAutoColumnCategories(bool enable);
    bool autoColumnCategories() const;
    // An invalid expression is refused with a warning; an empty one rewrites
    // nothing.
    void setRowRolePattern(const QRegularExpression &pattern);
    QRegularExpression rowRolePattern() const;
    // An invalid expression is refused with a warning; an empty one rewrites
    // nothing.
    void setColumnRolePattern(const QRegularExpression &pattern);
    QRegularExpression columnRolePattern() const;
    // An invalid expression is refused with a warning; an empty one rewrites
    // nothing.
    void setXPosRolePattern(const QRegularExpression &pattern);
    QRegularExpression xPosRolePattern() const;
    // An invalid expression is refused with a warning; an empty one rewrites
    // nothing.
    void setYPosRolePattern(const QRegularExpression &pattern);
    QRegularExpression yPosRolePattern() const;
    // An invalid expression is refused with a warning; an empty one rewrites
    // nothing.
    void setZPosRolePattern(const QRegularExpression &pattern);
    QRegularExpression zPosRolePattern() const;
    // Works only as a pair with the row pattern: both go into one rewrite, applied to the row name
    // before items are grouped, so different texts can end up in the same row.
    void setRowRoleReplace(const QString &replace);
    QString rowRoleReplace() const;
    void setColumnRoleReplace(const QString &replace);
    QString columnRoleReplace() const;
    void setXPosRoleReplace(const QString &replace);
    QString xPosRoleReplace() const;
    void setYPosRoleReplace(const QString &replace);
    QString yPosRoleReplace() const;
    void setZPosRoleReplace(const QString &replace);
    QString zPosRoleReplace() const;
    // The private object starts with Last, so a later item replaces an earlier one unless this is
    // set.
    void setMultiMatchBehavior(MultiMatchBehavior behavior);
    MultiMatchBehavior multiMatchBehavior() const;

    Q_INVOKABLE qsizetype rowCategoryIndex(const QString &category);
    Q_INVOKABLE qsizetype columnCategoryIndex(const QString &category);

    // Covers the five roles and both category lists. The patterns, replacements, flags and
    // multi-match behavior are not among its arguments.
    void remap(const QString &rowRole, const QString &columnRole, const QString &xPosRole,
               const QString &yPosRole, const QString &zPosRole, const QStringList &rowCategories,
               const QStringList &columnCategories);

Q_SIGNALS:
    void itemModelChanged(const QAbstractItemModel *itemModel);
    void rowRoleChanged(const QString &role);
    void columnRoleChanged(const QString &role);
    void xPosRoleChanged(const QString &role);
    void yPosRoleChanged(const QString &role);
    void zPosRoleChanged(const QString &role);
    // Carries no list, so a receiver has to read rowCategories() itself.
    void rowCategoriesChanged();
    void columnCategoriesChanged();
    void useModelCategoriesChanged(bool enable);
    void autoRowCategoriesChanged(bool enable);
    void autoColumnCategoriesChanged(bool enable);
    void rowRolePatternChanged(const QRegularExpression &pattern);
    void columnRolePatternChanged(const QRegularExpression &pattern);
    void xPosRolePatternChanged(const QRegularExpression &pattern);
    void yPosRolePatternChanged(const QRegularExpression &pattern);
    void zPosRolePatternChanged(const QRegularExpression &pattern);
    void rowRoleReplaceChanged(const QString &replace);
    void columnRoleReplaceChanged(const QString &replace);
    void xPosRoleReplaceChanged(const QString &replace);
    void yPosRoleReplaceChanged(const QString &replace);
    void zPosRoleReplaceChanged(const QString &replace);
    void multiMatchBehaviorChanged(QItemModelSurfaceDataProxy::MultiMatchBehavior behavior);

private:
    // Also makes the private class a friend, which lets its static get() call d_func(); the
    // handler reaches the mapping fields that way.
    Q_DECLARE_PRIVATE(QItemModelSurfaceDataProxy)
    Q_DISABLE_COPY_MOVE(QItemModelSurfaceDataProxy)
};

#endif // QITEMMODELSURFACEDATAPROXY_H
