#pragma once

#include "platform/db/storage/ColumnRule.h"
#include "platform/db/storage/TableLayout.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace db {

class Database;

// The one way a value a table keeps reaches the program, whether a field reads it (Field::value),
// a grid or a look-up, or a statement reads the column itself (a look-up, the rows of a sum): as
// it is stored while its column's domain keeps it (ColumnCheck::keeps, the rule every write
// passes); a value written past that rule (an older file, a hand edit, another program: a number
// beyond its range, a fraction in a whole column, a sign where none means anything, a text in a
// number column, a date that is none) is told once, naming the table, the column and the row, and
// read as empty, never rounded or cut into another value, so the work that reads it goes on and
// nothing after it (a sum in ten-thousandths) meets it. A null is given as it is.
// `rowName()` names the row ("de PROPIETARI 5001, NROOP 7"); it is called only to tell.
// `check` is the column's own, worked out once for all the rows read.
template <typename RowName>
QVariant storedValue(const QString &table, const FieldDef &column, const ColumnCheck &check, const QVariant &stored,
                     const RowName &rowName);

// Tells that `stored` of `column` (whose check is `check`) in table `table`, in the row `row`, is
// read as empty.
void tellStoredValueNotKept(const QString &table, const FieldDef &column, const ColumnCheck &check, const QVariant &stored,
                            const QString &row);

// How a notice names a row by the fields of its key and the values it stores in them: "de
// EDIFICIO 1, NUMERO 3".
QString rowNamedByKey(const QStringList &fields, const QVariantList &values);

// How a notice names the row of `table` whose `column` holds `stored`, among the rows `where`
// selects (an SQL condition, `values` bound to it; every row when empty), for a reader whose result
// does not give the row: by its key ("de COD 3"), else by its row number.
QString rowHolding(Database &database, const TableLayout &table, const QString &column, const QVariant &stored,
                   const QString &where = QString(), const QVariantList &values = {});

// One column of a table, as a statement that reads it names it: its rule is taken from the layout
// once, and each row's value passes storedValue.
class StoredColumn
{
public:
    // Column `column` of `table`, which has it.
    StoredColumn(const TableLayout &table, const QString &column);

    template <typename RowName>
    QVariant read(const QVariant &stored, const RowName &rowName) const
    {
        return storedValue(table_, column_, check_, stored, rowName);
    }
    // As read(), an empty value as 0.
    template <typename RowName>
    double amount(const QVariant &stored, const RowName &rowName) const
    {
        return read(stored, rowName).toDouble();
    }
    const FieldDef &column() const { return column_; }
    const ColumnCheck &check() const { return check_; }

private:
    QString table_;
    FieldDef column_;
    ColumnCheck check_;
};

template <typename RowName>
QVariant storedValue(const QString &table, const FieldDef &column, const ColumnCheck &check, const QVariant &stored,
                     const RowName &rowName)
{
    if (check.keeps(stored))
        return stored;
    tellStoredValueNotKept(table, column, check, stored, rowName());
    return QVariant();
}

} // namespace db
