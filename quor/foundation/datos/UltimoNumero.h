#pragma once

#include <QString>
#include <QVariant>

namespace db {
class Table;
}

// The highest `campo` of the whole of `tabla`, the "last number" a new row counts from (a value its
// column does not keep is told and passed over, db::Table::maximum); null when the table holds
// none. FallaDePlanilla when it could not be read: a failed read is never an empty table.
QVariant UltimoNumero(db::Table &tabla, const QString &campo);
