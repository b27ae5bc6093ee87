#pragma once

#include "platform/db/storage/ColumnRule.h"
#include "platform/db/storage/Error.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace db {

class Database;

// What a statement that writes does with each value bound to it, said by its caller (never read
// out of the SQL text): for each '?' (or named parameter) in the order the text writes them, the
// column of `table` the value is written into, or nothing for a value the statement only compares
// or looks for. A value computed by the statement from stored columns (SET x = x + ?) is judged on
// what is bound.
//
//     db::WrittenColumns escritas(u"Saldos"_s);
//     escritas.into(u"PROPIETARI"_s).compared(); // SET PROPIETARI = ? WHERE PROPIETARI = ?
//
// Each column's check (ColumnCheck) is worked out once, when the statement takes the description
// (Statement::setWrittenColumns); each run then costs a few comparisons a value. A value its
// column does not admit refuses the run before anything is executed, in the words a field uses.
class WrittenColumns
{
public:
    explicit WrittenColumns(const QString &table);

    // The next placeholder's value is written into `column` of the table.
    WrittenColumns &into(const QString &column);
    // The next `count` placeholders' values are only compared.
    WrittenColumns &compared(int count = 1);

    const QString &table() const { return m_table; }

    // Works each column's check out of the table's layout in `database`; false, with `error`
    // filled, when the layout cannot be read or lacks one of the columns.
    bool prepare(Database &database, Error *error);
    // Why `values` (bound in the placeholders' order) cannot be written, naming the table, the
    // column and the value: "La tabla Saldos no admite el valor que se escribe en PROPIETARI.
    // PROPIETARI: '-5': el valor no puede ser negativo."; empty when every value can. Values past
    // the placeholders described are only compared.
    QString refusal(const QVariantList &values) const;

private:
    QString m_table;
    QStringList m_columns;       // the columns written, each once
    QList<int> m_targets;        // for each placeholder, its column in m_columns; -1: compared
    QList<ColumnCheck> m_checks; // for each of m_columns, once prepared
};

} // namespace db
