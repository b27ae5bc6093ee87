#pragma once

#include "platform/db/sql/SqlFragment.h"

#include <QList>

namespace db {

// The order of a cursor: the fields of its index, then the rowid, so every row has one place.
// From it come the ORDER BY clause and the keyset conditions that read the rows after (or
// before) a given row without counting the rows in between, whatever their number.
//
// An empty (NULL) value sorts below every other one, as SQLite sorts it; the order says so for
// engines that sort it otherwise, and the conditions follow that rule.
class KeyOrder
{
public:
    struct Column {
        QString name;            // field name; empty for the rowid
        bool descending = false;
        bool caseInsensitive = false;
    };

    // `columns`: the index fields; the rowid is added last in the index's direction.
    explicit KeyOrder(const QList<Column> &columns = {}, bool descending = false);

    const QList<Column> &columns() const { return m_columns; }
    // Index fields only, without the rowid.
    int fieldCount() const { return int(m_columns.size()) - 1; }

    QString orderBy(bool backward) const;
    // Rows after the key `values` (the leading columns' values; with the rowid last for a
    // full key) in the cursor's direction, or before them when `backward`; `inclusive` takes
    // the rows equal to the key too.
    SqlFragment beyond(const QVariantList &values, bool backward, bool inclusive) const;
    // Rows whose leading columns equal `values`.
    SqlFragment equalTo(const QVariantList &values) const;

    // Reading against the leading column's order (back through an ascending column) from a
    // filled value, the rows beyond it are those at or below that value and the empty ones,
    // which sort below every value. A database cannot seek its index to "below v or empty", so
    // such a read is made of two: down to the value (downTo(), a bound the index seeks to), then
    // the empty ones (emptyLeading()). True when `values` ask for that split.
    bool splitsBeyond(const QVariantList &values, bool backward) const;
    SqlFragment downTo(const QVariantList &values) const;
    SqlFragment emptyLeading() const;
    // False when the leading column is the rowid, which is never empty.
    bool leadingCanBeEmpty() const { return !m_columns.first().name.isEmpty(); }

private:
    // The SQL expression of a column, with its collation.
    QString expression(int column) const;

    QList<Column> m_columns;
};

} // namespace db
