#pragma once

#include "platform/db/storage/ColumnRule.h"
#include "platform/db/storage/TableLayout.h"

#include <QString>
#include <QVariant>

namespace db {

// The one way a number a table keeps reaches the program, whether a field reads it (Field::value)
// or a statement reads the column itself (a look-up, the rows of a sum): as it is stored while a
// field of its column may hold it (ColumnCheck::storedFits); a number written before that rule held
// (an older file, a hand edit) is told once, naming the table, the column and the row, and read as
// empty, so the work that reads it goes on and nothing after it (a sum in ten-thousandths) meets a
// number beyond money's range. A null or a column that holds no number is given as it is.
// `rowName()` names the row ("de PROPIETARI 5001, NROOP 7"); it is called only to tell.
// `check` is the column's own, worked out once for all the rows read.
template <typename RowName>
QVariant storedNumber(const QString &table, const FieldDef &column, const ColumnCheck &check, const QVariant &stored,
                      const RowName &rowName);

// Tells that `stored` of `column` in table `table`, in the row `row`, is read as empty.
void tellStoredNumberOutOfRange(const QString &table, const FieldDef &column, const QVariant &stored, const QString &row);

// One numeric column of a table, as a statement that reads it names it: its rule is taken from
// the layout once, and each row's value passes storedNumber.
class StoredColumn
{
public:
    // Column `column` of `table`, which has it.
    StoredColumn(const TableLayout &table, const QString &column);

    template <typename RowName>
    QVariant read(const QVariant &stored, const RowName &rowName) const
    {
        return storedNumber(table_, column_, check_, stored, rowName);
    }
    // As read(), an empty value as 0.
    template <typename RowName>
    double amount(const QVariant &stored, const RowName &rowName) const
    {
        return read(stored, rowName).toDouble();
    }

private:
    QString table_;
    FieldDef column_;
    ColumnCheck check_;
};

// Whether `stored`, of a column whose check is `check`, reaches the program as it is stored. Asked
// on every read of a field: a column whose kind keeps only numbers the program can take is let
// through without looking at the value.
inline bool readsAsStored(const ColumnCheck &check, const QVariant &stored)
{
    // A null reads as 0, which every column may hold.
    return !check.mayNotFitStored() || check.storedFits(numberIn(stored));
}

template <typename RowName>
QVariant storedNumber(const QString &table, const FieldDef &column, const ColumnCheck &check, const QVariant &stored,
                      const RowName &rowName)
{
    if (readsAsStored(check, stored))
        return stored;
    tellStoredNumberOutOfRange(table, column, stored, rowName());
    return QVariant();
}

} // namespace db
