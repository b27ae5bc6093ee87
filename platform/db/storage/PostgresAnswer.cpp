/*
 * Waits for libpq's answers without ever blocking inside libpq itself. run() sends the SQL and
 * hands over to last(), which calls next() until it gives null; next() first polls the socket
 * through awaitReadable() and only then takes the result. Each failure of the line or expired
 * deadline goes through abandon(), so the connection's own status is the shared state that tells a
 * loss from the plain end of the results. The caller owns a returned result and frees it with
 * PQclear.
 */
#include "platform/db/storage/PostgresAnswer.h"

#include "platform/db/storage/ServerWait.h"

#include <libpq-fe.h>

#include <optional>

#include <poll.h>
#include <sys/socket.h>

namespace db::PostgresAnswer {

namespace {

// True when libpq made `result` up itself: a failure of the line, with no SQLSTATE from the server.
bool madeUpByLibpq(const PGresult *result)
{
    const ExecStatusType status = PQresultStatus(result);
    const char *state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    return status == PGRES_FATAL_ERROR && (!state || !*state);
}

enum class Readiness { Ready, TimedOut, LineFailed };

// Waits until libpq can give a result without blocking, telling the wait's watcher meanwhile.
Readiness awaitReadable(pg_conn *connection, const QDeadlineTimer &deadline)
{
    std::optional<ServerWait> wait; // only once the answer is not there yet
    while (PQisBusy(connection)) {
        // The server cannot answer what is still queued on this side, so unsent output is pushed
        // out before each wait.
        if (PQflush(connection) < 0)
            return Readiness::LineFailed;
        pollfd socket{PQsocket(connection), POLLIN, 0};
        const qint64 left = deadline.remainingTime();
        // An endless deadline gives -1 here, so only 0 means that the time is up.
        if (left == 0)
            return Readiness::TimedOut;
        if (!wait)
            wait.emplace();
        const int ready = poll(&socket, 1, ServerWait::sliceMs(left));
        wait->tick();
        // Only this slice ran out: the loop checks the deadline again.
        if (ready == 0)
            continue;
        if (ready < 0 && errno != EINTR)
            return Readiness::LineFailed;
        if (ready > 0 && !PQconsumeInput(connection))
            return Readiness::LineFailed;
    }
    return Readiness::Ready;
}

} // namespace

void abandon(pg_conn *connection)
{
    if (PQstatus(connection) == CONNECTION_BAD)
        return;
    // Reading the end of the line makes libpq drop the connection as one the server closed.
    shutdown(PQsocket(connection), SHUT_RDWR);
    // Data already received may come before the end of the line, so one read may not be enough.
    for (int read = 0; read < 3 && PQstatus(connection) != CONNECTION_BAD; ++read)
        PQconsumeInput(connection);
}

pg_result *next(pg_conn *connection, const Wait &wait)
{
    if (PQstatus(connection) == CONNECTION_BAD)
        return nullptr;
    const Readiness readiness = awaitReadable(connection, wait.until);
    if (readiness != Readiness::Ready) {
        if (readiness == Readiness::TimedOut && wait.gaveUp)
            *wait.gaveUp = true;
        abandon(connection);
        return nullptr;
    }
    PGresult *result = PQgetResult(connection);
    if (result && madeUpByLibpq(result)) {
        PQclear(result);
        abandon(connection);
        return nullptr;
    }
    if (PQstatus(connection) == CONNECTION_BAD) {
        PQclear(result);
        return nullptr;
    }
    return result;
}

pg_result *last(pg_conn *connection, const Wait &wait)
{
    PGresult *kept = nullptr;
    while (PGresult *result = next(connection, wait)) {
        const ExecStatusType status = PQresultStatus(result);
        // The first failure stays: of the answers ok, failed, ok, the second is returned and the
        // third cleared.
        const bool keptFailed = kept && PQresultStatus(kept) == PGRES_FATAL_ERROR;
        if (keptFailed || status == PGRES_COPY_IN || status == PGRES_COPY_OUT) {
            PQclear(result);
            continue;
        }
        PQclear(kept);
        kept = result;
    }
    // next() gives null both after the final result and on a loss; a result kept before a loss
    // must not pass for the whole answer.
    if (PQstatus(connection) == CONNECTION_BAD) {
        PQclear(kept);
        return nullptr;
    }
    return kept;
}

pg_result *run(pg_conn *connection, const QByteArray &sql, const Wait &wait)
{
    if (PQstatus(connection) == CONNECTION_BAD || !PQsendQuery(connection, sql.constData())) {
        abandon(connection);
        return nullptr;
    }
    return last(connection, wait);
}

} // namespace db::PostgresAnswer
