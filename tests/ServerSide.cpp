/*
 * Acts on a test database from outside the program, through libpq: it runs queries, ends or
 * freezes sessions, refuses new ones and holds locks. One connection asks and watches the server's
 * activity and lock views; a second, the holder, is opened only to keep a lock, one holder at a
 * time. The waiting calls poll through waitUntil(), which returns after a minute at most, whether
 * or not the condition came true.
 */
#include "tests/ServerSide.h"

#include <QElapsedTimer>
#include <QThread>

#include <functional>
#include <utility>

#include <libpq-fe.h>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// What the server does after it was asked (a session ended, a lock granted) comes when it comes:
// a loaded machine can take seconds. The bound only keeps a broken server from hanging the test.
void waitUntil(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 60000)
        QThread::msleep(10);
}

} // namespace

ServerSide::ServerSide(const QString &database)
    : m_connection(PQconnectdb(("dbname=" + database.toUtf8()).constData()))
    , m_database(database.toUtf8())
{
}

ServerSide::~ServerSide()
{
    // Reopens the database even if the test left it shut, so that later sessions can connect.
    allowConnections(true);
    PQfinish(m_holder);
    PQfinish(m_connection);
}

QString ServerSide::value(const QByteArray &sql) const
{
    PGresult *result = PQexec(m_connection, sql.constData());
    // The first column of the first row; empty when the query fails, finds no row or finds NULL.
    const QString text = PQntuples(result) > 0 ? QString::fromUtf8(PQgetvalue(result, 0, 0)) : QString();
    PQclear(result);
    return text;
}

void ServerSide::endSession(int pid) const
{
    const QByteArray number = QByteArray::number(pid);
    // The call only signals the process, so its end has to be waited for.
    value("SELECT pg_terminate_backend(" + number + ")");
    awaitGone(pid);
}

void ServerSide::endOtherSessions() const
{
    // Gives a list such as "412,980", this connection left out and a holder included. With no
    // other session the result is NULL, hence empty, and the loop does not run.
    const QString others = value("SELECT string_agg(pid::text, ',') FROM pg_stat_activity "
                                 "WHERE datname = current_database() AND pid <> pg_backend_pid()");
    for (const QString &pid : others.split(QLatin1Char(','), Qt::SkipEmptyParts))
        endSession(pid.toInt());
}

void ServerSide::awaitIdle(int pid) const
{
    waitUntil([&] { return value("SELECT state FROM pg_stat_activity WHERE pid = " + QByteArray::number(pid)) == "idle"; });
}

bool ServerSide::freezeSession(int pid)
{
    // A signal reaches only a process of this machine, so the server must run here under a user
    // this process may signal.
    return kill(pid, SIGSTOP) == 0;
}

void ServerSide::thawSession(int pid)
{
    kill(pid, SIGCONT);
}

void ServerSide::awaitGone(int pid) const
{
    waitUntil([&] { return value("SELECT count(*) FROM pg_stat_activity WHERE pid = " + QByteArray::number(pid)) == "0"; });
}

// Sessions already open are not touched; a caller that wants them gone ends them afterwards.
void ServerSide::allowConnections(bool allowed) const
{
    // Said from another database: a session cannot shut its own database.
    pg_conn *maintenance = PQconnectdb("dbname=postgres");
    PQclear(PQexec(maintenance, "ALTER DATABASE " + m_database + " ALLOW_CONNECTIONS " + (allowed ? "true" : "false")));
    PQfinish(maintenance);
}

void ServerSide::holdTable(const QByteArray &table, double seconds)
{
    hold(table, "c.relname = '" + table + "'", seconds);
}

void ServerSide::holdEveryTable(double seconds)
{
    const QByteArray tables = value("SELECT string_agg(quote_ident(tablename), ', ') FROM pg_tables WHERE schemaname = "
                                    "current_schema()").toUtf8();
    hold(tables, "c.relkind = 'r' AND c.relnamespace = current_schema()::regnamespace", seconds);
}

void ServerSide::hold(const QByteArray &tables, const QByteArray &which, double seconds)
{
    PQfinish(m_holder);
    m_holder = PQconnectdb(("dbname=" + m_database).constData());
    // Sent without waiting for the result: pg_sleep keeps the transaction open, and the locks with
    // it, for the given seconds.
    PQsendQuery(m_holder, "BEGIN; LOCK TABLE " + tables + " IN ACCESS EXCLUSIVE MODE; SELECT pg_sleep("
                              + QByteArray::number(seconds) + "); COMMIT");
    const QByteArray pid = QByteArray::number(PQbackendPID(m_holder));
    // Counts the selected tables this session has not locked yet: with three selected and two
    // granted it gives 1, and the wait goes on until 0.
    const QByteArray notHeld = "SELECT count(*) FROM pg_class c WHERE " + which
        + " AND NOT EXISTS (SELECT 1 FROM pg_locks l WHERE l.relation = c.oid AND l.mode = 'AccessExclusiveLock' AND "
          "l.granted AND l.pid = " + pid + ")";
    waitUntil([&] { return value(notHeld) == "0"; });
}

void ServerSide::letTableGo()
{
    if (!m_holder)
        return;
    // A process busy in pg_sleep may not notice a closed connection, so it is ended on the server.
    endSession(PQbackendPID(m_holder));
    PQfinish(std::exchange(m_holder, nullptr));
}

int ServerSide::holdWriteLock(const QByteArray &sql, LockHolder how)
{
    PQfinish(m_holder);
    m_holder = PQconnectdb(("dbname=" + m_database).constData());
    // This lock lasts as long as its transaction, which is left open here.
    PQclear(PQexec(m_holder, "BEGIN; SELECT pg_advisory_xact_lock(1366650738)")); // "Quor", the folder's lock
    if (sql.isEmpty())
        return PQbackendPID(m_holder);
    if (how == LockHolder::Silent) {
        // In pipeline mode libpq sends no Sync by itself, and PQflush pushes out what it has
        // buffered.
        PQenterPipelineMode(m_holder);
        PQsendQueryParams(m_holder, sql.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0);
        PQflush(m_holder);
    } else {
        PQsendQuery(m_holder, sql.constData());
    }
    const QByteArray pid = QByteArray::number(PQbackendPID(m_holder));
    // The activity view keeps showing the last statement after it ends, so this also holds for
    // Idle. The $sql$ quoting lets `sql` contain quotes.
    waitUntil([&] { return value("SELECT query = $sql$" + sql + "$sql$ FROM pg_stat_activity WHERE pid = " + pid) == "t"; });
    return PQbackendPID(m_holder);
}

bool ServerSide::cutNetwork(pg_conn *session)
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0)
        return false;
    // With its peer closed, the remaining end reads as end of file.
    close(ends[1]);
    // The session keeps its descriptor number, while the real socket under it is closed.
    const bool replaced = dup2(ends[0], PQsocket(session)) >= 0;
    close(ends[0]);
    return replaced;
}
