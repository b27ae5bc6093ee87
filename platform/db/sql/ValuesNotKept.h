#pragma once

#include "platform/db/storage/Error.h"

#include <QString>
#include <QStringList>

namespace db {

class Database;

// Tells (StoredValueNotice) each value of the numeric `columns` of `table`, in the rows
// `filterText` selects (a filter of the table layer; every row when empty), that its column's
// domain does not keep, once, naming its row, as every read of it does: a sum the engine works out
// over those rows (keptSum) leaves such a value out, as every read of the rows takes it as empty,
// so whoever shows one tells first what it leaves out. The rows told are those keptSum leaves out.
// False, with `error` filled, when the rows could not be read.
bool tellValuesNotKept(Database &database, const QString &table, const QStringList &columns, const QString &filterText,
                       Error *error);

} // namespace db
