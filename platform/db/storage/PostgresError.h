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
// The office's write lock (taken by every transaction that writes) held by another program past
// the wait for it.
Error writeLockHeldError();
// "Se perdió la conexión…", naming the server, libpq's words after it in Spanish as a technical detail.
Error lostConnectionError(const pg_conn *connection);
// The connection ended here because no answer came within `waitedMs`: the server ends the
// session's transaction with it, so nothing of what was sent is stored (a commit's outcome is
// asked afterwards and told apart). libpq's words would blame the server, and are left out.
Error unansweredError(int waitedMs);
// True, with `error` filled, when the server answered a COMMIT by rolling back: it ends so a
// transaction a failed statement spoilt, and reports it as a success.
bool rolledBackOnCommit(const pg_result *result, Error *error);

} // namespace db
