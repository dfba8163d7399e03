#ifndef ITEMMODELTESTING_H
#define ITEMMODELTESTING_H

#include <QtCore/qcoreapplication.h>
#include <QtCore/qhash.h>
#include <QtGui/qstandarditemmodel.h>

#include <initializer_list>

// Item models for the item-model proxy tests: a table whose items carry
// their values in named roles.
namespace ItemModelTesting {

enum Role { RowRole = Qt::UserRole + 1, ColumnRole, ValueRole, RotationRole, XRole, YRole, ZRole };

inline void nameRoles(QStandardItemModel &model)
{
    model.setItemRoleNames({ { Qt::DisplayRole, "display" },
                             { RowRole, "row" },
                             { ColumnRole, "column" },
                             { ValueRole, "value" },
                             { RotationRole, "rotation" },
                             { XRole, "x" },
                             { YRole, "y" },
                             { ZRole, "z" } });
}

struct Entry
{
    QHash<int, QVariant> data;
};

// A one-column model whose rows are the items given, each a list of
// (role, value) pairs.
inline void fillColumn(QStandardItemModel &model,
                       std::initializer_list<std::initializer_list<std::pair<int, QVariant>>> items)
{
    nameRoles(model);
    for (const auto &values : items) {
        auto *item = new QStandardItem;
        for (const auto &[role, value] : values)
            item->setData(value, role);
        model.appendRow(item);
    }
}

// Runs the posted events and the zero timers, so that pending resolves run.
inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace ItemModelTesting

#endif // ITEMMODELTESTING_H
