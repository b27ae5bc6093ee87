#pragma once

#include "platform/db/storage/Error.h"

struct sqlite3;

namespace db {

// The typed error, with its Spanish message, for an SQLite result code `rc` on `connection`.
Error sqliteError(sqlite3 *connection, int rc);

// An error of `kind` with `message`.
Error makeError(ErrorKind kind, const QString &message);

// The errors several parts of the layer report in the same words: a table file with no table,
// and a row that another object or program deleted while this one showed it.
Error missingTableError(const QString &name);
Error deletedRowError();
// A row that another program changed since this one read it.
Error changedRowError();

} // namespace db
