#pragma once

#include "platform/db/storage/Error.h"
#include "platform/db/storage/ServerAddress.h"

#include <QDeadlineTimer>
#include <QString>

struct pg_conn;

namespace db {

// New sessions with a PostgreSQL server, each with the settings every session of the layer runs
// with: time-outs that tell a server that does not answer within seconds, keepalives and checks
// that end a session whose workstation is gone (client_connection_check_interval, which a server
// older than PostgreSQL 14 does not know, so it refuses the session).
namespace PostgresSessionStart {

// How long one address of the server is waited for a new session (libpq's connect_timeout).
constexpr int ConnectTimeoutSeconds = 5;
// How long a new session waits for a lock (lock_timeout) until the layer sets it otherwise.
constexpr int LockWaitMs = 5000;

// A new session with the server at `address`; may be bad (PQstatus), the caller frees it either
// way. Each address the server's name stands for is waited for up to ConnectTimeoutSeconds; with
// a `limit`, the whole is given up once the limit or ConnectTimeoutSeconds passed, whichever
// comes first, however many addresses were tried.
pg_conn *connect(const ServerAddress &address, const QDeadlineTimer &limit = QDeadlineTimer(QDeadlineTimer::Forever));
// Whether the server at `address` would let a new session in now; runs on any thread.
bool answers(const ServerAddress &address);
// Why the session `failed` could not be made, in Spanish, naming the server (host, port,
// database), libpq's own words after it as a technical detail: a server too old for the
// settings every session makes says so (ErrorKind::Refused); anything else is `prefix`.
Error failure(const QString &prefix, const ServerAddress &address, const pg_conn *failed);

} // namespace PostgresSessionStart

} // namespace db
