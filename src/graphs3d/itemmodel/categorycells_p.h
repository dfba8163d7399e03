#ifndef CATEGORYCELLS_P_H
#define CATEGORYCELLS_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <QtCore/qhash.h>
#include <QtCore/qstringlist.h>

#include <array>

// The cells of a grid whose rows and columns are named by model items: the
// names in order of first appearance, and per cell (row name, column name)
// what its items gave. Several items in one cell keep the first, the last
// or the sum of their values, with their count.
template <int N>
class CategoryCells
{
public:
    using Values = std::array<float, N>;
    enum class Rule { First, Last, Sum };

    struct Cell
    {
        Values values{};
        int count = 0;
    };

    explicit CategoryCells(Rule rule) : m_rule(rule) { }

    void add(const QString &row, const QString &column, const Values &values)
    {
        const quint64 key = (quint64(nameIndex(m_rows, m_rowNames, row)) << 32)
                | quint64(nameIndex(m_columns, m_columnNames, column));
        Cell &cell = m_cells[key];
        if (cell.count > 0 && m_rule == Rule::First)
            return;
        if (m_rule == Rule::Sum && cell.count > 0) {
            for (int i = 0; i < N; ++i)
                cell.values[i] += values[i];
        } else {
            cell.values = values;
        }
        ++cell.count;
    }

    // The names in order of first appearance.
    const QStringList &rowNames() const { return m_rowNames; }
    const QStringList &columnNames() const { return m_columnNames; }

    // The cell of a row and a column name; an empty cell when no item gave
    // one.
    Cell cell(const QString &row, const QString &column) const
    {
        const auto r = m_rows.constFind(row);
        const auto c = m_columns.constFind(column);
        if (r == m_rows.cend() || c == m_columns.cend())
            return Cell();
        return m_cells.value((quint64(r.value()) << 32) | quint64(c.value()));
    }

private:
    static quint32 nameIndex(QHash<QString, quint32> &indices, QStringList &names,
                             const QString &name)
    {
        const auto it = indices.constFind(name);
        if (it != indices.cend())
            return it.value();
        const quint32 index = quint32(names.size());
        indices.insert(name, index);
        names.append(name);
        return index;
    }

    Rule m_rule;
    QHash<QString, quint32> m_rows;
    QHash<QString, quint32> m_columns;
    QStringList m_rowNames;
    QStringList m_columnNames;
    QHash<quint64, Cell> m_cells;
};

#endif // CATEGORYCELLS_P_H
