#pragma once

#include <QByteArray>
#include <QDeadlineTimer>

struct pg_conn;
struct pg_result;

namespace db {

// The server's answers, each waited for up to a deadline. A network that went silent (a line
// that stays open and carries nothing, a server machine that stopped without closing its
// sockets) would otherwise keep a call waiting for as long as it stays so. A wait that runs out,
// or an answer libpq made up itself because the line failed (in pipeline mode it keeps the
// connection "ok" and says nothing more), ends the connection on this side: it is then lost
// (PQstatus CONNECTION_BAD) like one the server closed, and every later call fails at once.
namespace PostgresAnswer {

// How long answers are waited for. When they do not come by `until`, the connection is ended
// here and `gaveUp` (when given) set: the server may still be running what was sent, whereas a
// connection that the server or the network closed runs nothing more.
struct Wait {
    QDeadlineTimer until;
    bool *gaveUp = nullptr;
};

// The next result, as PQgetResult gives it, waited for as `wait` says; null once the connection
// is lost.
pg_result *next(pg_conn *connection, const Wait &wait);
// Waits for what was sent (one statement or several) and gives the last result, or the first
// that failed, as PQexec does; null once the connection is lost.
pg_result *last(pg_conn *connection, const Wait &wait);
// Sends `sql` (one statement or several, no values) and waits for its answer as last() does.
pg_result *run(pg_conn *connection, const QByteArray &sql, const Wait &wait);
// Ends the connection on this side, so that libpq takes it as lost.
void abandon(pg_conn *connection);

} // namespace PostgresAnswer

} // namespace db
