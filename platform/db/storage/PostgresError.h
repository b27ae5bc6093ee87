#pragma once

#include "platform/db/storage/Error.h"

struct pg_result;
struct pg_conn;

namespace db {

// The typed error, with its Spanish message, of a failed result (its SQLSTATE), or of the
// connection when there is no result.
Error postgresError(const pg_conn *connection, const pg_result *result);

} // namespace db
