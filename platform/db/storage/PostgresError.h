#pragma once

#include "platform/db/storage/Error.h"

struct pg_result;
struct pg_conn;

namespace db {

// The SQLSTATE of a statement the server refuses to the session's user.
constexpr const char *InsufficientPrivilege = "42501";

// The typed error, with its Spanish message, of a failed result (its SQLSTATE), or of the
// connection when there is no result or the line failed.
Error postgresError(const pg_conn *connection, const pg_result *result);
// "Se perdió la conexión…", libpq's own words after it as a technical detail.
Error lostConnectionError(const pg_conn *connection);
// True, with `error` filled, when the server answered a COMMIT by rolling back: it ends so a
// transaction a failed statement spoilt, and reports it as a success.
bool rolledBackOnCommit(const pg_result *result, Error *error);

} // namespace db
