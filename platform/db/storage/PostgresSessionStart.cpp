#include "platform/db/storage/PostgresSessionStart.h"

#include "platform/db/storage/PostgresDetail.h"
#include "platform/db/storage/ServerWait.h"
#include "platform/db/storage/SqliteError.h"

#include <QList>

#include <libpq-fe.h>

#include <chrono>
#include <future>

#include <poll.h>

namespace db::PostgresSessionStart {

namespace {

// The settings of every session the layer opens with the server at `address`, as libpq's keys and
// values (each list ends with a null).
class SessionSettings
{
public:
    explicit SessionSettings(const ServerAddress &address)
        : m_host(address.host.toUtf8())
        , m_port(QByteArray::number(address.port))
        , m_database(address.database.toUtf8())
        , m_user(address.user.toUtf8())
        , m_connectTimeout(QByteArray::number(ConnectTimeoutSeconds))
        , m_options("-c datestyle=ISO -c lock_timeout=" + QByteArray::number(LockWaitMs)
                    + " -c idle_in_transaction_session_timeout=60000 "
                      "-c tcp_keepalives_idle=10 -c tcp_keepalives_interval=5 -c tcp_keepalives_count=3 "
                      "-c tcp_user_timeout=15000 -c client_connection_check_interval=5000")
    {
        // A server that does not answer is told within seconds, not after the network's own
        // time-out; a line that drops is found dead within seconds on both ends (keepalives, and
        // data left unacknowledged), and a session left idle inside its transaction (its program
        // gone without a word) is ended by the server, so that its write lock does not hold the
        // office's writes. The limits are far above what a working operation takes.
        m_keys = {"dbname", "port", "application_name", "client_encoding", "options", "connect_timeout",
                  "keepalives", "keepalives_idle", "keepalives_interval", "keepalives_count", "tcp_user_timeout"};
        m_values = {m_database.constData(), m_port.constData(), "Quor", "UTF8", m_options.constData(),
                    m_connectTimeout.constData(), "1", "10", "5", "3", "15000"};
        if (!m_host.isEmpty()) {
            m_keys << "host";
            m_values << m_host.constData();
        }
        if (!m_user.isEmpty()) {
            m_keys << "user";
            m_values << m_user.constData();
        }
        m_keys << nullptr;
        m_values << nullptr;
    }
    SessionSettings(const SessionSettings &) = delete;
    SessionSettings &operator=(const SessionSettings &) = delete;

    const char *const *keys() const { return m_keys.constData(); }
    const char *const *values() const { return m_values.constData(); }

private:
    QByteArray m_host, m_port, m_database, m_user, m_connectTimeout, m_options;
    QList<const char *> m_keys, m_values;
};

} // namespace

pg_conn *connect(const ServerAddress &address, const QDeadlineTimer &limit)
{
    const SessionSettings settings(address);
    ServerWait wait;
    if (limit.isForever()) {
        // libpq's own time-out counts each address apart, and only its blocking call keeps it: it
        // runs on a thread of its own, while this one tells how long it waits.
        std::future<pg_conn *> made =
            std::async(std::launch::async, [&settings] { return PQconnectdbParams(settings.keys(), settings.values(), 0); });
        while (made.wait_for(std::chrono::milliseconds(ServerWait::TickMs)) != std::future_status::ready)
            wait.tick();
        return made.get();
    }
    // Within a limit the session is made step by step, waited for until the deadline.
    QDeadlineTimer until(ConnectTimeoutSeconds * 1000);
    if (limit < until)
        until = limit;
    pg_conn *session = PQconnectStartParams(settings.keys(), settings.values(), 0);
    for (PostgresPollingStatusType state = PGRES_POLLING_WRITING;
         PQstatus(session) != CONNECTION_BAD && state != PGRES_POLLING_OK && state != PGRES_POLLING_FAILED;) {
        pollfd socket{PQsocket(session), short(state == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        const qint64 left = until.remainingTime();
        if (left == 0)
            break; // the session stays unfinished: not CONNECTION_OK, nothing more is sent on it
        const int ready = poll(&socket, 1, ServerWait::sliceMs(left));
        wait.tick();
        if (ready != 0)
            state = PQconnectPoll(session);
    }
    return session;
}

bool answers(const ServerAddress &address)
{
    const SessionSettings settings(address);
    return PQpingParams(settings.keys(), settings.values(), 0) == PQPING_OK;
}

Error failure(const QString &prefix, const ServerAddress &address, const pg_conn *failed)
{
    // A session given up on before libpq itself failed has no words of libpq's.
    QString detail = QString::fromUtf8(PQerrorMessage(failed)).trimmed();
    if (detail.isEmpty())
        detail = QStringLiteral("timeout expired");
    const QString server = PostgresDetail::serverNamed(address.host, address.port, address.database);
    // Every session sets parameters that an older server does not know, and it refuses the
    // session at once for the first of them.
    if (detail.contains(QLatin1String("unrecognized configuration parameter")))
        return makeError(ErrorKind::Refused,
                         QStringLiteral("El servidor de datos es de una versión anterior a la 14 de PostgreSQL, que los programas "
                                        "no pueden usar (%1). El administrador del servidor debe actualizarlo a PostgreSQL 14 o "
                                        "posterior.\nDetalle técnico: %2")
                             .arg(server, detail));
    return makeError(ErrorKind::Io, PostgresDetail::withDetail(QStringLiteral("%1 (%2).").arg(prefix, server), detail));
}

} // namespace db::PostgresSessionStart
