#include "platform/db/storage/PostgresPipeline.h"

#include "platform/db/storage/PostgresAnswer.h"
#include "platform/db/storage/PostgresError.h"
#include "platform/db/storage/PostgresSessionStart.h"
#include "platform/db/storage/SqliteError.h"

#include <QLocale>
#include <QScopedValueRollback>

#include <libpq-fe.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace db {

namespace {

const QByteArray StatementSavepoint = QByteArrayLiteral("quor_statement");

// A value as the server reads it in text form; bytes go in binary form.
QByteArray parameterText(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // The shortest digits that read back as the same number, never in exponent form: every
        // numeric column takes "100000", an integer column refuses "1e+05".
        return QByteArray::number(v.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QMetaType::QByteArray:
        return v.toByteArray();
    default:
        return v.toString().toUtf8();
    }
}

// The values of one statement in the arrays libpq reads.
class Parameters
{
public:
    explicit Parameters(const QVariantList &values)
    {
        for (const QVariant &v : values)
            m_texts << parameterText(v);
        for (qsizetype i = 0; i < values.size(); ++i) {
            m_pointers << (values.at(i).isNull() ? nullptr : m_texts.at(i).constData());
            m_lengths << int(m_texts.at(i).size());
            m_formats << (values.at(i).typeId() == QMetaType::QByteArray ? 1 : 0);
        }
    }
    int count() const { return int(m_texts.size()); }
    const char *const *values() const { return m_pointers.constData(); }
    const int *lengths() const { return m_lengths.constData(); }
    const int *formats() const { return m_formats.constData(); }

private:
    QList<QByteArray> m_texts;
    QList<const char *> m_pointers;
    QList<int> m_lengths;
    QList<int> m_formats;
};

QList<QByteArray> wordsOf(const QByteArray &sql)
{
    return sql.simplified().toUpper().split(' ');
}

bool succeeded(const PGresult *result)
{
    const ExecStatusType status = PQresultStatus(result);
    return result && (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK);
}

// A statement that changes tables, after which plans made before it may no longer fit. Asked of
// every statement run: only its first word is read, nothing of it copied.
bool changesTables(const QByteArray &sql)
{
    const QByteArrayView start = QByteArrayView(sql).trimmed();
    for (const QByteArrayView word : {QByteArrayView("CREATE"), QByteArrayView("ALTER"), QByteArrayView("DROP")}) {
        if (start.size() >= word.size() && qstrnicmp(start.data(), word.data(), size_t(word.size())) == 0
            && (start.size() == word.size() || !QChar::isLetter(uchar(start.at(word.size())))))
            return true;
    }
    return false;
}

// `head` ("INSERT INTO t (a, b) VALUES ") followed by `rows` rows of `columns` parameters each.
QByteArray rowsInsert(const QByteArray &head, qsizetype columns, int rows)
{
    QByteArray sql = head;
    sql.reserve(head.size() + rows * columns * 7);
    int parameter = 0;
    for (int row = 0; row < rows; ++row) {
        sql += row == 0 ? "(" : ", (";
        for (qsizetype column = 0; column < columns; ++column)
            sql += (column == 0 ? "$" : ", $") + QByteArray::number(++parameter);
        sql += ')';
    }
    return sql;
}

} // namespace

PostgresPipeline::PostgresPipeline(pg_conn *connection)
    : m_connection(connection)
    , m_lockWait(PostgresSessionStart::LockWaitMs)
{
}

PostgresPipeline::~PostgresPipeline() = default;

bool PostgresPipeline::inTransaction() const
{
    return PQtransactionStatus(m_connection) != PQTRANS_IDLE || !m_putOff.isEmpty();
}

void PostgresPipeline::setInsideUnit(bool inside)
{
    m_insideUnit = inside;
}

void PostgresPipeline::endTransaction()
{
    m_putOff.clear();
    m_dropped.clear();
    m_beginPutOff = false;
    ++m_roundTrips; // the commit the connection sends
}

void PostgresPipeline::restart(pg_conn *connection)
{
    m_connection = connection;
    m_names.clear();
    m_namesSent.clear();
    m_putOff.clear();
    m_unanswered.clear();
    m_unansweredWrites = 0;
    m_held = {};
    m_dropped.clear();
    m_beginPutOff = false;
    m_gaveUpWaiting = false;
    m_lockWait = PostgresSessionStart::LockWaitMs;
}

void PostgresPipeline::setLockWait(std::function<int()> wanted)
{
    m_lockWaitWanted = std::move(wanted);
}

void PostgresPipeline::keepLockWait()
{
    // Only between transactions: a setting made inside one goes with its rollback.
    if (!m_lockWaitWanted || !m_unanswered.isEmpty() || PQstatus(m_connection) != CONNECTION_OK
        || PQtransactionStatus(m_connection) != PQTRANS_IDLE)
        return;
    const int wanted = m_lockWaitWanted();
    if (wanted == m_lockWait)
        return;
    ++m_roundTrips;
    PGresult *result = PostgresAnswer::run(m_connection, "SET lock_timeout = " + QByteArray::number(wanted), answerWait());
    if (succeeded(result))
        m_lockWait = wanted;
    PQclear(result);
}

pg_result *PostgresPipeline::run(const QByteArray &sql)
{
    keepLockWait();
    m_writeLockFailed = false;
    ++m_roundTrips;
    return PostgresAnswer::run(m_connection, sql, answerWait());
}

void PostgresPipeline::setAnswerTimeout(int milliseconds)
{
    m_answerTimeoutMs = milliseconds;
}

void PostgresPipeline::limitAnswers(const QDeadlineTimer &until)
{
    m_answerLimit = until;
}

bool PostgresPipeline::gaveUpWaiting() const
{
    return m_gaveUpWaiting;
}

PostgresAnswer::Wait PostgresPipeline::answerWait()
{
    const QDeadlineTimer usual(m_answerTimeoutMs);
    const QDeadlineTimer until = m_answerLimit < usual ? m_answerLimit : usual;
    m_waitedMs = int(until.remainingTime());
    return {until, &m_gaveUpWaiting};
}

Error PostgresPipeline::errorOf(const pg_result *result) const
{
    // The office's write lock not taken in time is another program's writing, not a held table.
    if (m_writeLockFailed && result && qstrcmp(PQresultErrorField(result, PG_DIAG_SQLSTATE), "55P03") == 0)
        return writeLockHeldError();
    if (m_gaveUpWaiting && PQstatus(m_connection) == CONNECTION_BAD)
        return unansweredError(m_waitedMs);
    return postgresError(m_connection, result);
}

void PostgresPipeline::exitPipelineMode()
{
    if (PQstatus(m_connection) != CONNECTION_BAD)
        PQexitPipelineMode(m_connection);
}

qint64 PostgresPipeline::roundTrips() const
{
    return m_roundTrips;
}

void PostgresPipeline::countRoundTrip()
{
    ++m_roundTrips;
}

pg_result *PostgresPipeline::send(const QByteArray &sql, const QVariantList &values)
{
    if (PQtransactionStatus(m_connection) != PQTRANS_INERROR)
        m_firstFailure.reset();
    keepLockWait();
    m_writeLockFailed = false;
    m_writeLockAnswer = -1;
    QList<Ahead> ahead = std::exchange(m_putOff, {});
    if (!m_question.sql.isEmpty())
        ahead << std::exchange(m_question, {});
    m_beginPutOff = false;
    ++m_roundTrips;
    const QByteArray name = m_names.value(sql);
    if (ahead.isEmpty() && !name.isEmpty()) {
        const Parameters parameters(values);
        if (!PQsendQueryPrepared(m_connection, name.constData(), parameters.count(), parameters.values(), parameters.lengths(),
                                 parameters.formats(), 0)) {
            PostgresAnswer::abandon(m_connection);
            return nullptr;
        }
        return PostgresAnswer::last(m_connection, answerWait());
    }
    makeRoomForName(sql, nullptr);
    if (!PQenterPipelineMode(m_connection))
        return nullptr;
    QList<Reader> readers; // one for each answer, in order
    for (const Ahead &statement : std::as_const(ahead))
        sendAhead(statement, &readers);
    // With no statement of its own, what was put off goes alone.
    if (!sql.isEmpty())
        sendNamed(sql, values, Reader(), &readers);
    PQpipelineSync(m_connection);
    // One result per answer, each followed by a null; after the first failure the server
    // skips the rest of the pipeline (PGRES_PIPELINE_ABORTED).
    PGresult *failure = nullptr;
    PGresult *last = nullptr;
    qsizetype failedAt = -1;
    const PostgresAnswer::Wait wait = answerWait();
    for (qsizetype i = 0; i < readers.size(); ++i) {
        PGresult *result = PostgresAnswer::next(m_connection, wait);
        if (!result)
            break; // the connection is lost
        while (PGresult *more = PostgresAnswer::next(m_connection, wait))
            PQclear(more);
        if (readers.at(i) && succeeded(result))
            readers.at(i)(result, nullptr);
        if (!succeeded(result) && failedAt < 0)
            failedAt = i;
        if (i == readers.size() - 1)
            last = result;
        else if (!succeeded(result) && !failure)
            failure = result;
        else
            PQclear(result);
    }
    m_writeLockFailed = failedAt >= 0 && failedAt == std::exchange(m_writeLockAnswer, -1);
    while (PGresult *result = PostgresAnswer::next(m_connection, wait)) {
        const bool end = PQresultStatus(result) == PGRES_PIPELINE_SYNC;
        PQclear(result);
        if (end)
            break;
    }
    exitPipelineMode();
    m_namesSent.clear();
    if (!failure)
        return last;
    PQclear(last);
    return failure;
}

bool PostgresPipeline::sendNamed(const QByteArray &sql, const QVariantList &values, Reader answer, QList<Reader> *readers)
{
    // A name is kept once its preparing succeeded (a statement after a failure in the pipeline is
    // skipped, its preparing too); until then the pipeline's later statements use it as sent. Sent
    // by its text while the names are all taken: they are forgotten only outside pipeline mode.
    QByteArray name = m_names.value(sql, m_namesSent.value(sql));
    const Parameters parameters(values);
    if (name.isEmpty() && m_names.size() + m_namesSent.size() < MaxNames) {
        name = "quor_" + QByteArray::number(++m_lastName);
        PQsendPrepare(m_connection, name.constData(), sql.constData(), parameters.count(), nullptr);
        m_namesSent.insert(sql, name);
        *readers << [this, sql, name](const pg_result *, Error *) {
            m_names.insert(sql, name);
            return true;
        };
    }
    const bool sent = name.isEmpty() ? PQsendQueryParams(m_connection, sql.constData(), parameters.count(), nullptr, parameters.values(),
                                                         parameters.lengths(), parameters.formats(), 0)
                                     : PQsendQueryPrepared(m_connection, name.constData(), parameters.count(), parameters.values(),
                                                           parameters.lengths(), parameters.formats(), 0);
    if (sent)
        *readers << std::move(answer);
    return sent;
}

void PostgresPipeline::sendAhead(const Ahead &statement, QList<Reader> *readers)
{
    sendNamed(statement.sql, {},
              statement.answer ? Reader([answer = statement.answer](const pg_result *result, Error *) {
                  answer(result);
                  return true;
              })
                               : Reader(),
              readers);
    // Its answer is the last of those it asked for (its preparing asks for one before).
    if (statement.writeLock)
        m_writeLockAnswer = readers->size() - 1;
}

Error PostgresPipeline::failureOf(const pg_result *result)
{
    const Error error = errorOf(result);
    if (result && qstrcmp(PQresultErrorField(result, PG_DIAG_SQLSTATE), "25P02") == 0)
        return m_firstFailure.value_or(error);
    if (result && !m_firstFailure && PQtransactionStatus(m_connection) == PQTRANS_INERROR)
        m_firstFailure = error;
    return error;
}

bool PostgresPipeline::makeRoomForName(const QByteArray &sql, Error *error)
{
    if (sql.isEmpty() || m_names.size() < MaxNames || m_names.contains(sql))
        return true;
    if (!settle(error))
        return false;
    forgetNames();
    return true;
}

pg_result *PostgresPipeline::execute(const QByteArray &sql, const QVariantList &values, Error *error, AnswerWait wait)
{
    const QScopedValueRollback longer(m_answerTimeoutMs, wait == AnswerWait::Administrative
                                                           ? std::max(m_answerTimeoutMs, AdministrativeAnswerTimeoutMs)
                                                           : m_answerTimeoutMs);
    if (!settle(error))
        return nullptr;
    for (int attempt = 0;; ++attempt) {
        const bool guarded = !m_insideUnit && inTransaction();
        if (guarded)
            m_putOff << Ahead{"SAVEPOINT " + StatementSavepoint, {}, StatementSavepoint.toUpper()};
        PGresult *result = send(sql, values);
        if (succeeded(result)) {
            if (guarded)
                m_putOff << Ahead{"RELEASE SAVEPOINT " + StatementSavepoint};
            if (changesTables(sql))
                forgetNames();
            return result;
        }
        *error = failureOf(result);
        const QByteArray state = result ? QByteArray(PQresultErrorField(result, PG_DIAG_SQLSTATE)) : QByteArray();
        PQclear(result);
        if (guarded && PQtransactionStatus(m_connection) == PQTRANS_INERROR) {
            ++m_roundTrips;
            PQclear(PostgresAnswer::run(m_connection, "ROLLBACK TO SAVEPOINT quor_statement; RELEASE SAVEPOINT quor_statement",
                                        answerWait()));
        }
        // A name the server does not know (its session began again) or a plan made before another
        // program changed the table's columns: prepared again, once, when nothing was spoilt.
        const bool stale = state == "26000" || state == "0A000";
        if (!stale || attempt > 0 || PQtransactionStatus(m_connection) == PQTRANS_INERROR)
            return nullptr;
        forgetNames();
    }
}

pg_result *PostgresPipeline::executeBesideTransaction(const QByteArray &sql, const QVariantList &values, Error *error)
{
    if (!m_beginPutOff)
        return execute(sql, values, error);
    const QList<Ahead> putOff = std::exchange(m_putOff, {});
    m_beginPutOff = false;
    pg_result *result = execute(sql, values, error);
    m_putOff = putOff;
    m_beginPutOff = true;
    return result;
}

bool PostgresPipeline::control(const QByteArray &sql, Error *error)
{
    const QList<QByteArray> words = wordsOf(sql);
    const QByteArray &first = words.first();
    const bool rollbackTo = first == "ROLLBACK" && words.size() > 1 && words.at(1) == "TO";
    const bool rollback = first == "ROLLBACK" && !rollbackTo;
    const bool latestPutOff = !m_putOff.isEmpty() && m_putOff.last().savepoint == words.last();
    if (first == "SAVEPOINT") {
        m_putOff << Ahead{sql, {}, words.last()};
        return true;
    }
    // A unit that sent an unanswered write has no savepoint: released, nothing is left of it.
    // Another release waits for the next statement, behind what went unanswered.
    if (first == "RELEASE") {
        if (m_dropped.removeOne(words.last()))
            return true;
        if (!inTransaction()) {
            if (error)
                *error = makeError(ErrorKind::Io, QStringLiteral("La transacción se interrumpió."));
            return false;
        }
        if (latestPutOff)
            m_putOff.removeLast(); // a unit that ran nothing leaves nothing to release
        else
            m_putOff << Ahead{sql};
        return true;
    }
    // A transaction whose BEGIN is still put off never reached the server.
    if (rollback && m_beginPutOff) {
        m_putOff.clear();
        m_beginPutOff = false;
        return true;
    }
    const bool settled = settle(error);
    if (rollback && !inTransaction())
        return true; // the failure settle() found undid it already
    if (!settled)
        return false;
    // A savepoint outlives neither its transaction nor an unanswered write of its unit, which the
    // transaction then goes with.
    if (rollbackTo && (m_dropped.contains(words.last()) || !inTransaction())) {
        rollBackWhole();
        if (error)
            *error = makeError(ErrorKind::Io, QStringLiteral("La transacción se interrumpió."));
        return false;
    }
    if (rollbackTo && latestPutOff)
        return true;
    if (rollback) {
        m_putOff.clear(); // the transaction's end undoes them
        m_dropped.clear();
    }
    PGresult *result = send(sql, {});
    bool ok = succeeded(result);
    if (!ok && error)
        *error = failureOf(result);
    if (ok && first == "COMMIT" && rolledBackOnCommit(result, error))
        ok = false;
    PQclear(result);
    return ok;
}

void PostgresPipeline::askWithNext(const QByteArray &sql, std::function<void(const pg_result *)> answer)
{
    m_question = {sql, std::move(answer)};
}

void PostgresPipeline::withdrawQuestion()
{
    m_question = {};
}

void PostgresPipeline::putOffBegin(const QByteArray &lock, std::function<void(const pg_result *)> locked)
{
    m_putOff = {Ahead{QByteArrayLiteral("BEGIN")}, Ahead{lock, std::move(locked), {}, true}};
    m_beginPutOff = true;
}

bool PostgresPipeline::beginPutOff() const
{
    return m_beginPutOff;
}

bool PostgresPipeline::sendPutOff(Error *error)
{
    if (!settle(error))
        return false;
    if (m_putOff.isEmpty())
        return true;
    PGresult *result = send(QByteArray(), {});
    const bool ok = succeeded(result);
    if (!ok && error)
        *error = failureOf(result);
    PQclear(result);
    return ok;
}

bool PostgresPipeline::answersPending() const
{
    return !m_unanswered.isEmpty() || m_held.rows > 0;
}

bool PostgresPipeline::mayLeaveUnanswered() const
{
    return m_insideUnit && PQstatus(m_connection) == CONNECTION_OK
        && (answersPending() || m_beginPutOff || PQtransactionStatus(m_connection) == PQTRANS_INTRANS);
}

bool PostgresPipeline::beginUnanswered(Error *error)
{
    if (m_unanswered.isEmpty()) {
        keepLockWait();
        m_writeLockFailed = false;
        m_writeLockAnswer = -1;
    }
    if (!m_unanswered.isEmpty() || PQenterPipelineMode(m_connection))
        return true;
    if (error)
        *error = errorOf(nullptr);
    return false;
}

void PostgresPipeline::dropPutOffSavepoints()
{
    while (!m_putOff.isEmpty() && !m_putOff.last().savepoint.isEmpty())
        m_dropped << m_putOff.takeLast().savepoint;
}

bool PostgresPipeline::sendPutOffUnanswered(Error *error)
{
    dropPutOffSavepoints();
    m_beginPutOff = false;
    if (m_putOff.isEmpty())
        return true;
    if (!beginUnanswered(error))
        return false;
    for (const Ahead &statement : std::exchange(m_putOff, {}))
        sendAhead(statement, &m_unanswered);
    return true;
}

bool PostgresPipeline::sendOneUnanswered(const QByteArray &sql, const QVariantList &values, Error *error, Reader read)
{
    if (!makeRoomForName(sql, error) || !beginUnanswered(error))
        return false;
    // On its way at once: libpq would keep it until some 64 KB wait, and the server would start on
    // an operation's rows only when its next answer is waited for, instead of while the rows after
    // them are made. A line that fails is found by the next answer read.
    if (sendNamed(sql, values, std::move(read), &m_unanswered)) {
        PQflush(m_connection);
        return true;
    }
    const Error failure = errorOf(nullptr);
    if (settle(error) && error)
        *error = failure;
    return false;
}

bool PostgresPipeline::sendUnanswered(const QByteArray &sql, const QVariantList &values, Error *error, Reader read)
{
    if (!sendHeldRows(error) || !sendPutOffUnanswered(error) || !sendOneUnanswered(sql, values, error, std::move(read)))
        return false;
    return ++m_unansweredWrites < MaxUnanswered || settle(error);
}

bool PostgresPipeline::sendRowUnanswered(const QByteArray &head, const QVariantList &values, Error *error)
{
    // A unit's savepoint is dropped as its row counts as sent; anything else put off since the
    // rows held were sent goes behind them.
    dropPutOffSavepoints();
    if (m_held.rows > 0 && (m_held.head != head || m_held.columns != values.size() || !m_putOff.isEmpty())
        && !sendHeldRows(error))
        return false;
    if (!sendPutOffUnanswered(error))
        return false;
    m_held.head = head;
    m_held.columns = values.size();
    m_held.values += values;
    ++m_held.rows;
    const int perStatement = qMin<qsizetype>(MaxHeldRows, MaxStatementValues / qMax<qsizetype>(1, values.size()));
    if (m_held.rows >= perStatement && !sendHeldRows(error))
        return false;
    return ++m_unansweredWrites < MaxUnanswered || settle(error);
}

bool PostgresPipeline::sendHeldRows(Error *error)
{
    if (m_held.rows == 0)
        return true;
    const HeldRows held = std::exchange(m_held, {});
    int sent = 0;
    for (int rows = MaxHeldRows; sent < held.rows; rows /= 2) {
        for (; held.rows - sent >= rows && rows * held.columns <= MaxStatementValues; sent += rows) {
            QByteArray &sql = m_rowsInserts[std::pair(held.head, rows)];
            if (sql.isEmpty())
                sql = rowsInsert(held.head, held.columns, rows);
            if (!sendOneUnanswered(sql,
                                   held.values.mid(sent * held.columns, rows * held.columns), error, {}))
                return false;
        }
    }
    return true;
}

bool PostgresPipeline::settle(Error *error)
{
    if (!sendHeldRows(error))
        return false;
    if (m_unanswered.isEmpty())
        return true;
    ++m_roundTrips;
    PGresult *last = nullptr;
    const bool ok = readAnswers(error, &last, {});
    PQclear(last);
    return ok;
}

bool PostgresPipeline::commit(Error *error, const std::function<void()> &sent)
{
    if (!sendHeldRows(error) || !beginUnanswered(error))
        return false;
    // Its round trip is counted by endTransaction().
    sendAhead(Ahead{QByteArrayLiteral("COMMIT")}, &m_unanswered);
    PGresult *answer = nullptr;
    bool ok = readAnswers(error, &answer, sent);
    if (ok && rolledBackOnCommit(answer, error))
        ok = false;
    PQclear(answer);
    return ok;
}

bool PostgresPipeline::readAnswers(Error *error, pg_result **last, const std::function<void()> &sent)
{
    PQpipelineSync(m_connection);
    if (sent) {
        PQflush(m_connection);
        sent();
    }
    const QList<Reader> readers = std::exchange(m_unanswered, {});
    m_unansweredWrites = 0;
    // Each statement's answer is followed by a null; after the first failure the server skips
    // the rest (PGRES_PIPELINE_ABORTED), and the sync's own answer ends them.
    // Two nulls in a row: nothing more will come (the sync could not be sent).
    std::optional<Error> failure;
    qsizetype answers = 0;
    bool synced = false;
    const PostgresAnswer::Wait wait = answerWait();
    for (int nulls = 0; !synced;) {
        PGresult *result = PostgresAnswer::next(m_connection, wait);
        if (!result) {
            if (PQstatus(m_connection) == CONNECTION_BAD || ++nulls > 1)
                break;
            continue;
        }
        nulls = 0;
        if (PQresultStatus(result) == PGRES_PIPELINE_SYNC) {
            PQclear(result);
            synced = true;
            continue;
        }
        const Reader *read = answers < readers.size() ? &readers.at(answers) : nullptr;
        // Every answer that succeeded is read (a name kept, a transaction's number learnt), only
        // the first failure told.
        if (!succeeded(result)) {
            if (!failure) {
                m_writeLockFailed = answers == m_writeLockAnswer;
                failure = failureOf(result);
            }
        } else if (read && *read) {
            Error refused;
            if (!(*read)(result, &refused) && !failure)
                failure = refused;
        }
        if (++answers == readers.size())
            *last = result;
        else
            PQclear(result);
    }
    exitPipelineMode();
    m_namesSent.clear();
    m_writeLockAnswer = -1;
    // Without the sync's answer the others' are not all known either.
    const bool lost = PQstatus(m_connection) == CONNECTION_BAD || !synced;
    if (!failure && !lost)
        return true;
    if (error)
        *error = failure ? *failure : errorOf(nullptr);
    if (!lost)
        rollBackWhole();
    return false;
}

void PostgresPipeline::rollBackWhole()
{
    if (PQtransactionStatus(m_connection) != PQTRANS_IDLE) {
        ++m_roundTrips;
        PQclear(PostgresAnswer::run(m_connection, "ROLLBACK", answerWait()));
    }
    m_putOff.clear();
    m_held = {};
    m_dropped.clear();
}

void PostgresPipeline::forgetNames()
{
    if (!m_names.isEmpty() && PQtransactionStatus(m_connection) != PQTRANS_INERROR) {
        ++m_roundTrips;
        PQclear(PostgresAnswer::run(m_connection, "DEALLOCATE ALL", answerWait()));
    }
    m_names.clear();
    m_rowsInserts.clear();
}

} // namespace db
