#pragma once

#include "platform/db/Error.h"

struct sqlite3;

namespace db {

// The typed error, with its Spanish message, for an SQLite result code `rc` on `connection`.
Error sqliteError(sqlite3 *connection, int rc);

// An error of `kind` with `message`.
Error makeError(ErrorKind kind, const QString &message);

} // namespace db
