#include "platform/db/storage/PostgresConnection.h"

#include "platform/db/storage/PostgresAnswer.h"
#include "platform/db/storage/PostgresError.h"
#include "platform/db/storage/PostgresSessionStart.h"
#include "platform/db/storage/PostgresSql.h"
#include "platform/db/storage/PostgresStatement.h"
#include "platform/db/storage/PostgresWriteLock.h"
#include "platform/db/storage/ServerWait.h"
#include "platform/db/storage/SqliteError.h"

#include <QHash>
#include <QRegularExpression>

#include <libpq-fe.h>

#include <algorithm>
#include <utility>

namespace db {

namespace {

// A result's rows seen through the statement interface, for the connection's own queries.
class ResultRows : public EngineStatement
{
public:
    explicit ResultRows(const PGresult *result) : m_result(result) {}
    bool bind(const QVariantList &, Error *) override { return false; }
    Step step(Error *) override { return ++m_row < PQntuples(m_result) ? Step::Row : Step::Done; }
    void reset() override { m_row = -1; }
    bool readOnly() const override { return true; }
    int columnCount() const override { return PQnfields(m_result); }
    QString columnName(int column) const override { return QString::fromUtf8(PQfname(m_result, column)); }
    QVariant value(int column) const override
    {
        return PQgetisnull(m_result, m_row, column) ? QVariant() : QVariant(QString::fromUtf8(PQgetvalue(m_result, m_row, column)));
    }
    int changedRows() const override { return 0; }

private:
    const PGresult *m_result;
    int m_row = -1;
};

// The layer's SQL types and the server's names for them (format_type), both ways.
const QList<std::pair<QString, QString>> &typeNames()
{
    static const QList<std::pair<QString, QString>> names = {
        {QStringLiteral("SMALLINT"), QStringLiteral("smallint")},
        {QStringLiteral("INTEGER"), QStringLiteral("integer")},
        {QStringLiteral("BIGINT"), QStringLiteral("bigint")},
        {QStringLiteral("DOUBLE PRECISION"), QStringLiteral("double precision")},
        {QStringLiteral("DATE"), QStringLiteral("date")},
        {QStringLiteral("TIME"), QStringLiteral("time without time zone")},
        {QStringLiteral("TIMESTAMP"), QStringLiteral("timestamp without time zone")},
        {QStringLiteral("CLOB"), QStringLiteral("text")},
        {QStringLiteral("BLOB"), QStringLiteral("bytea")},
    };
    return names;
}

} // namespace

PostgresConnection::PostgresConnection(pg_conn *connection, const ServerAddress &address)
    : m_connection(connection)
    , m_pipeline(connection)
    , m_address(address)
{
    // A user action waits for a held table once (ServerWait::lockWaitsLeft()); after that, a lock
    // another session holds fails its statement at once.
    m_pipeline.setLockWait([this] { return ServerWait::lockWaitsLeft() ? lockWaitMs() : NoLockWaitMs; });
}

PostgresConnection::~PostgresConnection()
{
    PQfinish(m_connection);
}

std::unique_ptr<PostgresConnection> PostgresConnection::open(const ServerAddress &address, Error *error)
{
    std::unique_ptr<PostgresConnection> connection(new PostgresConnection(PostgresSessionStart::connect(address), address));
    if (PQstatus(connection->m_connection) != CONNECTION_OK) {
        if (error)
            *error = PostgresSessionStart::failure(QStringLiteral("El servidor de datos no responde"), address,
                                                   connection->m_connection);
        return nullptr;
    }
    if (!connection->prepareDatabase(error))
        return nullptr;
    connection->learnSession(nullptr);
    return connection;
}

namespace {

// Ends the lost session ($1 its process, $2 its start) and waits up to $3 ms for it to go: null
// when it was gone already, else whether it went within the wait. The session is known by its
// process and its start: a restarted server may give the same process number to another
// program's session, which must not be ended for this one.
const char EndLostSessionSql[] = "SELECT bool_and(pg_terminate_backend(pid, $3)) FROM pg_stat_activity "
                                 "WHERE pid = $1 AND extract(epoch FROM backend_start) = $2::numeric "
                                 "AND datname = current_database()";

bool endedOrGone(const QVariant &answer)
{
    return answer.isNull() || answer.toString() == QLatin1String("t");
}

} // namespace

QVariantList PostgresConnection::lostSessionValues() const
{
    return {m_lostSession.pid, QString::fromLatin1(m_lostSession.start.isEmpty() ? "0" : m_lostSession.start),
            lostSessionWaitMs()};
}

bool PostgresConnection::learnSession(bool *lostOneGone)
{
    std::optional<QByteArray> start;
    bool gone = true;
    const bool ok = query(QStringLiteral("SELECT (SELECT extract(epoch FROM backend_start)::text FROM pg_stat_activity "
                                         "WHERE pid = pg_backend_pid()), (%1)")
                              .arg(QLatin1String(EndLostSessionSql)),
                          lostSessionValues(), nullptr, [&](const EngineStatement &s) {
                              start = s.value(0).toString().toLatin1();
                              gone = endedOrGone(s.value(1));
                          });
    m_session = {PQbackendPID(m_connection), start.value_or(QByteArray())};
    if (lostOneGone)
        *lostOneGone = ok && gone;
    return ok;
}

bool PostgresConnection::endLostSession()
{
    bool gone = false;
    const bool ok = query(QString::fromLatin1(EndLostSessionSql), lostSessionValues(), nullptr,
                          [&](const EngineStatement &s) { gone = endedOrGone(s.value(0)); });
    return ok && gone;
}

bool PostgresConnection::isLost() const
{
    return PQstatus(m_connection) == CONNECTION_BAD;
}

void PostgresConnection::noticeLoss()
{
    // Only between transactions: inside one, answers may still be on their way. A server that
    // ends a session says why and then closes it: the first read takes the message (parsed, so
    // that the next one reads on), the second finds the connection closed.
    for (int read = 0; read < 2 && PQstatus(m_connection) == CONNECTION_OK && PQtransactionStatus(m_connection) == PQTRANS_IDLE;
         ++read) {
        if (!PQconsumeInput(m_connection))
            break;
        PQisBusy(m_connection);
    }
}

std::function<bool()> PostgresConnection::answersProbe() const
{
    return [address = m_address] { return PostgresSessionStart::answers(address); };
}

bool PostgresConnection::gaveUpWaiting() const
{
    return isLost() && m_pipeline.gaveUpWaiting();
}

void PostgresConnection::limitWaits(const QDeadlineTimer &until)
{
    m_waitLimit = until;
    m_pipeline.limitAnswers(until);
}

int PostgresConnection::lostSessionWaitMs() const
{
    // Within a limit, half of what is left, so that the answer that tells it still comes in time;
    // never nothing, which would take a session still going for one gone.
    if (m_waitLimit.isForever())
        return LostSessionWaitMs;
    return int(std::clamp<qint64>(m_waitLimit.remainingTime() / 2, 1, LostSessionWaitMs));
}

bool PostgresConnection::reconnect(Error *error)
{
    pg_conn *fresh = PostgresSessionStart::connect(m_address, m_waitLimit);
    if (PQstatus(fresh) != CONNECTION_OK) {
        if (error)
            *error = PostgresSessionStart::failure(QStringLiteral("Se perdió la conexión con el servidor de datos y todavía no "
                                                                  "responde; se volverá a intentar en la próxima operación"),
                                                   m_address, fresh);
        PQfinish(fresh);
        return false;
    }
    PQfinish(m_connection);
    m_connection = fresh;
    m_pipeline.restart(fresh);
    // The lost session is ended now: one the server did not see lost (a network that dropped)
    // would hold its transaction, and the folder's write lock, until the server's own limits.
    if (m_session.pid != 0)
        m_lostSession = std::exchange(m_session, {});
    if (!learnSession(&m_lostSessionGone) && isLost()) {
        if (error)
            *error = lostConnectionError(m_connection);
        PostgresAnswer::abandon(m_connection);
        return false;
    }
    return true;
}

std::optional<bool> PostgresConnection::tableHeldByAnother()
{
    std::optional<bool> held;
    query(QStringLiteral("SELECT EXISTS (SELECT FROM pg_locks l JOIN pg_class c ON c.oid = l.relation "
                         "WHERE l.locktype = 'relation' AND l.pid <> pg_backend_pid() "
                         "AND l.mode IN ('ShareLock', 'ShareRowExclusiveLock', 'ExclusiveLock', 'AccessExclusiveLock') "
                         "AND l.database = (SELECT oid FROM pg_database WHERE datname = current_database()) "
                         "AND c.relnamespace = current_schema()::regnamespace)"),
          {}, nullptr, [&](const EngineStatement &s) { held = s.value(0).toString() == QLatin1String("t"); });
    return held;
}

QByteArray PostgresConnection::writingMark() const
{
    return m_token.current();
}

Connection::CommitOutcome PostgresConnection::lostCommitOutcome(const QByteArray &mark)
{
    // The old session may still be about to commit, or hold its transaction open: only once it is
    // gone (ended when this session began) does its token's row tell the outcome for good.
    // One still going when this session began is asked about again each time: left to itself it
    // would keep the outcome unknown for the whole session, though the server answers.
    if (!m_lostSessionGone)
        m_lostSessionGone = endLostSession();
    if (!m_lostSessionGone)
        return CommitOutcome::Unknown;
    qint64 rows = -1;
    if (!query(QString::fromLatin1(CommitToken::presenceSql()), {QString::fromLatin1(mark)}, nullptr,
               [&](const EngineStatement &s) { rows = s.value(0).toLongLong(); }))
        return CommitOutcome::Unknown;
    // The next transaction removes the row of the last one stored; a row of an older one stays
    // until the leftovers are removed.
    if (rows > 0 && mark == m_token.current())
        m_token.stored();
    return rows > 0 ? CommitOutcome::Stored : CommitOutcome::NotStored;
}

bool PostgresConnection::prepareDatabase(Error *error)
{
    // Spanish order with case ignored (accents after the letters), and searches ignoring both;
    // made once in each database.
    bool present = false;
    if (!query(QStringLiteral("SELECT count(*) > 0 AND to_regclass($1) IS NOT NULL FROM pg_collation "
                              "WHERE collname = 'espanol_busqueda' AND collnamespace = 'public'::regnamespace"),
               {QString::fromLatin1(CommitToken::Table)}, error,
               [&](const EngineStatement &s) { present = s.value(0).toString() == QLatin1String("t"); }))
        return false;
    if (present) {
        // Every commit writes the token table: a user that may not write it is told so now, not
        // at each post.
        PGresult *leftovers = m_pipeline.run(CommitToken::removeLeftoversSql());
        const bool refused = qstrcmp(PQresultErrorField(leftovers, PG_DIAG_SQLSTATE), InsufficientPrivilege) == 0;
        if (refused && error)
            *error = postgresError(m_connection, leftovers);
        PQclear(leftovers);
        return !refused;
    }
    // Logicals are kept as 0/1, as on SQLite; local SQL that compares them with TRUE or FALSE
    // ("CERRADA = FALSE") reads them as SQLite does.
    // Programs started together on a new database take turns under the write lock, and only the
    // first makes them: two making them at once would both fail on the catalogue's keys.
    return run(QStringLiteral(
                   "BEGIN;"
                   "SELECT pg_advisory_xact_lock(%1);"
                   "DO $$BEGIN IF NOT EXISTS (SELECT FROM pg_collation WHERE collname = 'espanol_busqueda' "
                   "AND collnamespace = 'public'::regnamespace) THEN "
                   "CREATE COLLATION public.espanol (provider = icu, locale = 'es-u-ks-level2', deterministic = false);"
                   "CREATE COLLATION public.espanol_busqueda (provider = icu, locale = 'es-u-ks-level1', deterministic = false);"
                   "CREATE FUNCTION public.quor_igual(smallint, boolean) RETURNS boolean LANGUAGE sql IMMUTABLE "
                   "AS 'SELECT ($1 <> 0) = $2';"
                   "CREATE FUNCTION public.quor_distinto(smallint, boolean) RETURNS boolean LANGUAGE sql IMMUTABLE "
                   "AS 'SELECT ($1 <> 0) <> $2';"
                   "CREATE OPERATOR public.= (LEFTARG = smallint, RIGHTARG = boolean, FUNCTION = public.quor_igual);"
                   "CREATE OPERATOR public.<> (LEFTARG = smallint, RIGHTARG = boolean, FUNCTION = public.quor_distinto);"
                   "END IF; END$$;"
                   "%2;"
                   "COMMIT")
                   .arg(PostgresWriteLock::Key)
                   .arg(QString::fromLatin1(CommitToken::createSql())),
               error);
}

const ServerAddress &PostgresConnection::address() const
{
    return m_address;
}

pg_conn *PostgresConnection::handle() const
{
    return m_connection;
}

PostgresPipeline &PostgresConnection::pipeline()
{
    return m_pipeline;
}

qint64 PostgresConnection::roundTrips() const
{
    return m_pipeline.roundTrips();
}

bool PostgresConnection::run(const QString &sql, Error *error, const std::function<void(const EngineStatement &)> &row)
{
    if (ServerWait::refusedInsideWatcher(error) || !m_pipeline.sendPutOff(error))
        return false;
    return deliver(m_pipeline.run(sql.toUtf8()), error, row);
}

bool PostgresConnection::query(const QString &sql, const QVariantList &values, Error *error,
                               const std::function<void(const EngineStatement &)> &row)
{
    if (ServerWait::refusedInsideWatcher(error))
        return false;
    Error failure;
    PGresult *result = m_pipeline.executeBesideTransaction(sql.toUtf8(), values, &failure);
    if (!result && error)
        *error = failure;
    return result && deliver(result, error, row);
}

std::optional<ColumnOrigin> PostgresConnection::columnOrigin(unsigned table, int position)
{
    // A table's columns are asked again when one is missing: it may have been added since.
    for (int asked = 0; asked < 2; ++asked) {
        if (const auto known = m_columnOrigins.constFind(table); known != m_columnOrigins.cend()) {
            if (const auto column = known->constFind(position); column != known->cend())
                return *column;
            if (asked > 0)
                return std::nullopt;
        }
        QHash<int, ColumnOrigin> columns;
        if (!query(QStringLiteral("SELECT c.relname, a.attnum, a.attname FROM pg_class c JOIN pg_attribute a "
                                  "ON a.attrelid = c.oid WHERE c.oid = $1::bigint::oid AND a.attnum > 0 "
                                  "AND NOT a.attisdropped"),
                   {qint64(table)}, nullptr, [&](const EngineStatement &s) {
                       columns.insert(s.value(1).toInt(), ColumnOrigin{s.value(0).toString(), s.value(2).toString()});
                   }))
            return std::nullopt;
        m_columnOrigins.insert(table, columns);
    }
    return std::nullopt;
}

bool PostgresConnection::deliver(pg_result *result, Error *error, const std::function<void(const EngineStatement &)> &row)
{
    const ExecStatusType status = PQresultStatus(result);
    const bool ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    if (ok && row) {
        ResultRows rows(result);
        while (rows.step(nullptr) == EngineStatement::Step::Row)
            row(rows);
    }
    if (!ok && error)
        *error = m_pipeline.errorOf(result);
    PQclear(result);
    return ok;
}

std::unique_ptr<EngineStatement> PostgresConnection::prepare(const QString &sql, Error *)
{
    // An insert into a table with a row number reports the number, as SQLite's last rowid.
    static const QRegularExpression insertInto(QStringLiteral("^\\s*INSERT\\s+INTO\\s+(\"[^\"]+\"|\\w+)\\s*\\("),
                                               QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch insert = insertInto.match(sql);
    QString rowIdTable;
    if (insert.hasMatch() && !sql.contains(QLatin1String("RETURNING"), Qt::CaseInsensitive)) {
        QString table = insert.captured(1).toLower();
        table.remove(u'"');
        if (hasRowId(table))
            rowIdTable = table;
    }
    return std::make_unique<PostgresStatement>(*this, sql, rowIdTable);
}

std::optional<qint64> PostgresConnection::reserveRowId(const QString &table, Error *error)
{
    // Numbers are taken ahead in growing blocks (one alone first: most transactions insert one
    // row), kept for the transaction that took them: every program writes under the folder's lock,
    // so the rows of one transaction still come after those of the one before it. What a
    // transaction leaves unused is a gap, as a rollback leaves. They are taken under the lock,
    // which a transaction whose BEGIN is put off does not hold yet.
    if (m_pipeline.beginPutOff() && !m_pipeline.sendPutOff(error))
        return std::nullopt;
    ReservedRowIds &reserved = m_reservedRowIds[table];
    if (reserved.transaction != m_token.current()) {
        reserved = {};
        reserved.transaction = m_token.current();
    }
    if (reserved.numbers.isEmpty()) {
        // The sequence is looked up once (OFFSET 0 keeps the lookup out of the row's own work),
        // which costs the server more than drawing the number.
        if (!query(QStringLiteral("SELECT nextval(s) FROM (SELECT pg_get_serial_sequence($1, 'rowid')::regclass AS s OFFSET 0) q, "
                                  "generate_series(1, $2)"),
                   {QString(u'"' + table + u'"'), reserved.block}, error,
                   [&](const EngineStatement &s) { reserved.numbers << s.value(0).toLongLong(); })
            || reserved.numbers.isEmpty())
            return std::nullopt;
        reserved.block = qMin(reserved.block * 2, 1024);
    }
    return reserved.numbers.takeFirst();
}

bool PostgresConnection::hasRowId(const QString &table)
{
    bool found = false;
    query(QStringLiteral("SELECT count(*) FROM information_schema.columns WHERE table_schema = current_schema() "
                       "AND table_name = $1 AND column_name = 'rowid'"),
        {table}, nullptr, [&](const EngineStatement &s) { found = s.value(0).toInt() > 0; });
    return found;
}

bool PostgresConnection::inTransaction() const
{
    // A lost connection holds no transaction: the server rolls back whatever it left open.
    const PGTransactionStatusType status = PQtransactionStatus(m_connection);
    return (status != PQTRANS_IDLE && status != PQTRANS_UNKNOWN) || m_pipeline.beginPutOff();
}

QString PostgresConnection::writeLockQuery() const
{
    PostgresWriteLock::Waits waits;
    waits.lock = ServerWait::lockWaitsLeft() ? lockWaitMs() : NoLockWaitMs;
    waits.silentHolder = m_silentHolderLimitMs;
    waits.holderEnd = LostSessionWaitMs;
    waits.insideLock = ServerWait::lockWaitsLeft() ? std::min(insideWriteLockMs(), lockWaitMs()) : NoLockWaitMs;
    return PostgresWriteLock::query(waits);
}

int PostgresConnection::lockWaitMs() const
{
    return m_busyTimeout >= 0 ? m_busyTimeout : PostgresSessionStart::LockWaitMs;
}

int PostgresConnection::insideWriteLockMs() const
{
    return m_insideWriteLockMs;
}

void PostgresConnection::setInsideWriteLockWait(int milliseconds)
{
    m_insideWriteLockMs = milliseconds;
}

void PostgresConnection::setSilentHolderLimit(int milliseconds)
{
    m_silentHolderLimitMs = milliseconds;
}

void PostgresConnection::newWritingTransaction()
{
    m_token.renew();
    m_tokenWritten = false;
}

const CommitToken &PostgresConnection::commitToken() const
{
    return m_token;
}

void PostgresConnection::noteTokenWritten()
{
    m_tokenWritten = true;
}

bool PostgresConnection::beginWriting(Error *error)
{
    newWritingTransaction();
    // Both in one round trip; a lock not taken in time leaves the transaction to roll back.
    if (run(QStringLiteral("BEGIN; ") + writeLockQuery(), error))
        return true;
    if (error && error->kind == ErrorKind::TableHeld) // the only lock it waits for
        *error = writeLockHeldError();
    if (inTransaction())
        run(QStringLiteral("ROLLBACK"), nullptr);
    return false;
}

bool PostgresConnection::beginWritingWithNextStatement(Error *)
{
    newWritingTransaction();
    m_pipeline.putOffBegin(writeLockQuery().toUtf8(), {});
    return true;
}

void PostgresConnection::setInsideUnit(bool inside)
{
    m_pipeline.setInsideUnit(inside);
}

bool PostgresConnection::commit(Error *error)
{
    // A unit that sent nothing never began on the server: there is nothing to commit.
    if (m_pipeline.beginPutOff())
        return m_pipeline.control(QByteArrayLiteral("ROLLBACK"), error);
    // The server answers a COMMIT with no transaction open as done: a transaction it already
    // ended (undone with a refused row sent ahead) is a failure here, as on SQLite.
    if (!inTransaction() && !isLost()) {
        if (error)
            *error = makeError(ErrorKind::Io, QStringLiteral("La transacción se interrumpió."));
        return false;
    }
    m_pipeline.endTransaction();
    // The token goes with the commit, in its round trip (a transaction already spoilt commits
    // nothing, and is told so by the commit alone).
    if (!m_tokenWritten && PQtransactionStatus(m_connection) != PQTRANS_INERROR && !isLost()
        && !m_pipeline.sendUnanswered(m_token.writeSql(), m_token.writeValues(), error))
        return false;
    if (m_commitHook)
        m_commitHook(CommitStage::Sending);
    const bool committed = m_pipeline.commit(error, [this] {
        if (m_commitHook)
            m_commitHook(CommitStage::Sent);
    });
    if (committed)
        m_token.stored();
    return committed;
}

const PostgresConnection::Session &PostgresConnection::session() const
{
    return m_session;
}

void PostgresConnection::setSession(const Session &session)
{
    m_session = session;
}

void PostgresConnection::setAnswerTimeout(int milliseconds)
{
    m_pipeline.setAnswerTimeout(milliseconds);
}

void PostgresConnection::setAddress(const ServerAddress &address)
{
    m_address = address;
}

void PostgresConnection::setCommitHook(std::function<void(CommitStage)> hook)
{
    m_commitHook = std::move(hook);
}

void PostgresConnection::setBusyTimeout(int milliseconds)
{
    // Set on the session before its next statement (PostgresPipeline::setLockWait).
    m_busyTimeout = milliseconds;
}

qint64 PostgresConnection::lastInsertRowId() const
{
    return m_lastInsertRowId;
}

void PostgresConnection::setLastInsertRowId(qint64 rowId)
{
    m_lastInsertRowId = rowId;
}

namespace {

// The transactions in progress and the next transaction number: a commit of a transaction that
// wrote always changes them, whichever program made it.
const QByteArray SnapshotQuery = QByteArrayLiteral("SELECT pg_current_snapshot()::text");

// -1 for a snapshot that could not be read: no answer may pass for the last one.
qint64 versionOfSnapshot(const QString &snapshot)
{
    return snapshot.isEmpty() ? -1 : qint64(qHash(snapshot) & 0x7fffffffffffffff);
}

} // namespace

qint64 PostgresConnection::externalVersion()
{
    QString snapshot;
    query(QString::fromLatin1(SnapshotQuery), {}, nullptr, [&](const EngineStatement &s) { snapshot = s.value(0).toString(); });
    return versionOfSnapshot(snapshot);
}

bool PostgresConnection::readAlongExternalVersion(const std::function<bool()> &read, qint64 *version)
{
    std::optional<qint64> asked;
    m_pipeline.askWithNext(SnapshotQuery, [&](const pg_result *answer) {
        asked = versionOfSnapshot(QString::fromUtf8(PQgetvalue(answer, 0, 0)));
    });
    const bool ok = read();
    m_pipeline.withdrawQuestion();
    *version = asked ? *asked : externalVersion();
    return ok;
}

namespace {

// The snapshot and the mark of the layouts, in one row. The programs change layouts by making and
// dropping tables and indexes, with their kept layouts: each writes rows of pg_class and of the kept
// layouts, and every row written carries the number of its transaction (xmin). Their count and the
// sum of those numbers move with each change, this session's own uncommitted ones too, and with
// their rollback. pg_attribute alone is left out, as reading it for every table costs more than the
// catalogue it spares: a column dropped or renamed by hand with the server's own tools is seen once
// a table is made or dropped, or on the next connection.
QString layoutMarkQuery(const QString &keptLayouts)
{
    QString kept = keptLayouts.toLower();
    kept.replace(u'"', QLatin1String("\"\""));
    return QStringLiteral("SELECT pg_current_snapshot()::text, "
                          "(SELECT count(*) || ' ' || COALESCE(sum(xmin::text::bigint), 0) FROM pg_class "
                          "WHERE relnamespace = current_schema()::regnamespace) || ' ' "
                          "|| (SELECT count(*) || ' ' || COALESCE(sum(xmin::text::bigint), 0) FROM \"%1\")")
        .arg(kept);
}

} // namespace

std::optional<QByteArray> PostgresConnection::layoutMark(const QString &keptLayouts, qint64 *externalVersion)
{
    QString snapshot;
    std::optional<QByteArray> mark;
    query(layoutMarkQuery(keptLayouts), {}, nullptr, [&](const EngineStatement &s) {
        snapshot = s.value(0).toString();
        mark = s.value(1).toString().toLatin1();
    });
    *externalVersion = versionOfSnapshot(snapshot); // as externalVersion() tells a failure
    return mark;
}

bool PostgresConnection::readAlongLayoutMark(const QString &keptLayouts, const std::function<bool()> &read,
                                             const std::function<void(const QByteArray &mark, qint64 version)> &answered)
{
    m_pipeline.askWithNext(layoutMarkQuery(keptLayouts).toUtf8(), [&](const pg_result *answer) {
        answered(QByteArray(PQgetvalue(answer, 0, 1)), versionOfSnapshot(QString::fromUtf8(PQgetvalue(answer, 0, 0))));
    });
    const bool ok = read();
    m_pipeline.withdrawQuestion();
    return ok;
}

QString PostgresConnection::journalMode() const
{
    return QStringLiteral("SERVIDOR");
}

QString PostgresConnection::journalDescription() const
{
    return QStringLiteral("Datos en el servidor PostgreSQL \"%1\": compartidos por todos los equipos de la oficina.")
        .arg(m_address.database);
}

QStringList PostgresConnection::tableNames(Error *error)
{
    QStringList names;
    query(QStringLiteral("SELECT c.relname, obj_description(c.oid, 'pg_class') FROM pg_class c "
                       "WHERE c.relnamespace = current_schema()::regnamespace AND c.relkind IN ('r', 'p') "
                       "AND c.relname <> $1 ORDER BY c.relname"),
        {QString::fromLatin1(CommitToken::Table)}, error, [&](const EngineStatement &s) {
            const QString spelling = s.value(1).toString();
            names << (spelling.compare(s.value(0).toString(), Qt::CaseInsensitive) == 0 ? spelling : s.value(0).toString());
        });
    return names;
}

QList<TableColumn> PostgresConnection::columns(const QString &table, Error *error)
{
    QList<TableColumn> found;
    const bool ok = query(
        QStringLiteral("SELECT a.attname, format_type(a.atttypid, a.atttypmod), a.atthasdef, "
                       "COALESCE(array_position(i.indkey::int2[], a.attnum), 0) "
                       "FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
                       "LEFT JOIN (pg_index i JOIN pg_class k ON k.oid = i.indexrelid) "
                       "ON i.indrelid = c.oid AND (i.indisprimary OR k.relname = c.relname || '_pkey') "
                       "WHERE c.relname = $1 AND c.relnamespace = current_schema()::regnamespace "
                       "AND a.attnum > 0 AND NOT a.attisdropped AND a.attname <> 'rowid' ORDER BY a.attnum"),
        {table.toLower()}, error, [&](const EngineStatement &s) {
            QString type = s.value(1).toString();
            for (const auto &[layer, server] : typeNames())
                if (type == server)
                    type = layer;
            if (type == QLatin1String("character varying"))
                type = QStringLiteral("VARCHAR");
            found.append(TableColumn{s.value(0).toString(), type, s.value(2).toString() == QLatin1String("t"),
                                     s.value(3).toInt()});
        });
    return ok ? found : QList<TableColumn>();
}

bool PostgresConnection::hasTriggers(const QString &table)
{
    bool found = true;
    query(QStringLiteral("SELECT count(*) FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid "
                       "WHERE c.relname = $1 AND NOT t.tgisinternal"),
        {table.toLower()}, nullptr, [&](const EngineStatement &s) { found = s.value(0).toInt() > 0; });
    return found;
}

QList<std::pair<QString, QString>> PostgresConnection::caseFoldedIndexes()
{
    return {}; // every database on a server is made with the Spanish order
}

QString PostgresConnection::indexKey(const QStringList &fields, bool descending, bool unique) const
{
    // The server's own order puts empty values above the others, and holds equal keys in no known
    // order: an order that ends with the rowid would sort each run of equal keys it reads (every
    // movement of a building, by a building's index), however few rows it asks for.
    QStringList key;
    for (const QString &field : fields)
        key << field + (descending ? QStringLiteral(" DESC NULLS LAST") : QStringLiteral(" NULLS FIRST"));
    if (!unique)
        key << (descending ? QStringLiteral("rowid DESC") : QStringLiteral("rowid"));
    return key.join(QStringLiteral(", "));
}

QList<Connection::LayerIndex> PostgresConnection::indexesOutOfOrder(Error *error)
{
    // The layer names its indexes "table$index" and a table's key "table_pkey"; a key field of
    // either is current when it keeps empty values below the others (indoption 1: DESC NULLS
    // LAST, 2: NULLS FIRST), and an index that is not unique when the rowid ends it.
    QList<LayerIndex> old;
    query(QStringLiteral("SELECT t.relname, i.relname, i.relname = t.relname || '_pkey' FROM pg_index x "
                         "JOIN pg_class i ON i.oid = x.indexrelid JOIN pg_class t ON t.oid = x.indrelid "
                         "JOIN pg_attribute r ON r.attrelid = t.oid AND r.attname = 'rowid' "
                         "WHERE t.relnamespace = current_schema()::regnamespace AND NOT x.indisprimary "
                         "AND (strpos(i.relname, '$') > 0 OR i.relname = t.relname || '_pkey') "
                         "AND ((NOT x.indisunique AND x.indkey[x.indnkeyatts - 1] <> r.attnum) "
                         "OR EXISTS (SELECT FROM generate_series(0, x.indnkeyatts - 1) k "
                         "WHERE x.indkey[k] <> r.attnum AND x.indoption[k] NOT IN (1, 2))) ORDER BY 1, 2"),
          {}, error, [&](const EngineStatement &s) {
              old.append({s.value(0).toString(), s.value(1).toString(), s.value(2).toString() == QLatin1String("t")});
          });
    return old;
}

QString PostgresConnection::columnType(const QString &layerType) const
{
    // Texts compare byte by byte, as on SQLite, whatever the database's own locale, and keep what
    // they are given beyond the declared size, as SQLite does (the size stays in the kept layout);
    // logicals keep their 0/1 form.
    if (layerType.startsWith(QLatin1String("VARCHAR")))
        return QStringLiteral("VARCHAR COLLATE ucs_basic");
    if (layerType == QLatin1String("CLOB"))
        return QStringLiteral("TEXT COLLATE ucs_basic");
    if (layerType == QLatin1String("BOOLEAN"))
        return QStringLiteral("SMALLINT");
    if (layerType == QLatin1String("BLOB"))
        return QStringLiteral("BYTEA");
    return layerType;
}

QString PostgresConnection::rowIdDefinition() const
{
    return QStringLiteral("rowid BIGINT GENERATED BY DEFAULT AS IDENTITY UNIQUE");
}

QString PostgresConnection::primaryKeyClause(const QString &, const QString &) const
{
    return QString(); // an index of its own: primaryKeyIndex()
}

QStringList PostgresConnection::primaryKeyIndex(const QString &table, const QString &key) const
{
    // A primary key on the server refuses empty fields, and a key constraint cannot keep them below
    // the other values; a unique index under the key's own name (columns() finds it) does both, as
    // SQLite's primary key does.
    QString name = table.toLower();
    name.replace(u'"', QLatin1String("\"\""));
    const QString quotedTable = QLatin1Char('"') + name + QLatin1Char('"');
    const QString index = QLatin1Char('"') + name + QStringLiteral("_pkey\"");
    return {QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT IF EXISTS %2").arg(quotedTable, index),
            QStringLiteral("DROP INDEX IF EXISTS %1").arg(index),
            QStringLiteral("CREATE UNIQUE INDEX %1 ON %2 (%3)").arg(index, quotedTable, key)};
}

bool PostgresConnection::keepSpelling(const QString &table, Error *error)
{
    // Names are kept in lower case; the table's comment keeps how it was written.
    QString spelling = table;
    spelling.replace(u'\'', QLatin1String("''"));
    QString name = table.toLower();
    name.replace(u'"', QLatin1String("\"\""));
    return run(QStringLiteral("COMMENT ON TABLE \"%1\" IS '%2'").arg(name, spelling), error);
}

} // namespace db
