#include "platform/db/storage/PostgresPipeline.h"

#include "platform/db/storage/PostgresError.h"

#include <libpq-fe.h>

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
        return QByteArray::number(v.toDouble(), 'g', 17);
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

// True when `putOff` is the savepoint `name` (in upper case).
bool isSavepoint(const QByteArray &putOff, const QByteArray &name)
{
    const QList<QByteArray> words = wordsOf(putOff);
    return words.first() == "SAVEPOINT" && words.last() == name;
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

} // namespace

PostgresPipeline::PostgresPipeline(pg_conn *connection)
    : m_connection(connection)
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
    ++m_roundTrips; // the commit the connection sends
}

void PostgresPipeline::restart(pg_conn *connection)
{
    m_connection = connection;
    m_names.clear();
    m_putOff.clear();
}

qint64 PostgresPipeline::roundTrips() const
{
    return m_roundTrips;
}

void PostgresPipeline::countRoundTrip()
{
    ++m_roundTrips;
}

pg_result *PostgresPipeline::send(const QByteArray &sql, const QByteArray &name, bool prepare, const QVariantList &values,
                                  bool *prepared)
{
    const Parameters parameters(values);
    const QList<QByteArray> leading = std::exchange(m_putOff, {});
    ++m_roundTrips;
    if (leading.isEmpty() && !prepare)
        return name.isEmpty() ? PQexecParams(m_connection, sql.constData(), parameters.count(), nullptr, parameters.values(),
                                             parameters.lengths(), parameters.formats(), 0)
                              : PQexecPrepared(m_connection, name.constData(), parameters.count(), parameters.values(),
                                               parameters.lengths(), parameters.formats(), 0);
    if (!PQenterPipelineMode(m_connection))
        return nullptr;
    for (const QByteArray &statement : leading)
        PQsendQueryParams(m_connection, statement.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0);
    if (prepare)
        PQsendPrepare(m_connection, name.constData(), sql.constData(), parameters.count(), nullptr);
    if (name.isEmpty())
        PQsendQueryParams(m_connection, sql.constData(), parameters.count(), nullptr, parameters.values(), parameters.lengths(),
                          parameters.formats(), 0);
    else
        PQsendQueryPrepared(m_connection, name.constData(), parameters.count(), parameters.values(), parameters.lengths(),
                            parameters.formats(), 0);
    PQpipelineSync(m_connection);
    // One result per statement, each followed by a null; after the first failure the server
    // skips the rest of the pipeline (PGRES_PIPELINE_ABORTED).
    const qsizetype statements = leading.size() + (prepare ? 1 : 0) + 1;
    PGresult *failure = nullptr;
    PGresult *last = nullptr;
    for (qsizetype i = 0; i < statements; ++i) {
        PGresult *result = PQgetResult(m_connection);
        if (!result)
            break; // the connection is lost
        while (PGresult *more = PQgetResult(m_connection))
            PQclear(more);
        if (prepare && i == statements - 2)
            *prepared = succeeded(result);
        if (i == statements - 1)
            last = result;
        else if (!succeeded(result) && !failure)
            failure = result;
        else
            PQclear(result);
    }
    while (PGresult *result = PQgetResult(m_connection)) {
        const bool end = PQresultStatus(result) == PGRES_PIPELINE_SYNC;
        PQclear(result);
        if (end)
            break;
    }
    PQexitPipelineMode(m_connection);
    if (!failure)
        return last;
    PQclear(last);
    return failure;
}

pg_result *PostgresPipeline::execute(const QByteArray &sql, const QVariantList &values, Error *error)
{
    for (int attempt = 0;; ++attempt) {
        const bool guarded = !m_insideUnit && inTransaction();
        if (guarded)
            m_putOff << "SAVEPOINT " + StatementSavepoint;
        QByteArray name = m_names.value(sql);
        const bool prepare = name.isEmpty();
        if (prepare) {
            if (m_names.size() >= MaxNames)
                forgetNames();
            name = "quor_" + QByteArray::number(++m_lastName);
        }
        bool prepared = false;
        PGresult *result = send(sql, name, prepare, values, &prepared);
        if (prepare && prepared)
            m_names.insert(sql, name);
        if (succeeded(result)) {
            if (guarded)
                m_putOff << "RELEASE SAVEPOINT " + StatementSavepoint;
            if (changesTables(sql))
                forgetNames();
            return result;
        }
        *error = postgresError(m_connection, result);
        const QByteArray state = result ? QByteArray(PQresultErrorField(result, PG_DIAG_SQLSTATE)) : QByteArray();
        PQclear(result);
        if (guarded && PQtransactionStatus(m_connection) == PQTRANS_INERROR) {
            ++m_roundTrips;
            PQclear(PQexec(m_connection, "ROLLBACK TO SAVEPOINT quor_statement; RELEASE SAVEPOINT quor_statement"));
        }
        // A name the server does not know (its session began again) or a plan made before another
        // program changed the table's columns: prepared again, once, when nothing was spoilt.
        const bool stale = state == "26000" || state == "0A000";
        if (!stale || attempt > 0 || PQtransactionStatus(m_connection) == PQTRANS_INERROR)
            return nullptr;
        forgetNames();
    }
}

bool PostgresPipeline::control(const QByteArray &sql, Error *error)
{
    const QList<QByteArray> words = wordsOf(sql);
    const QByteArray &first = words.first();
    const bool rollbackTo = first == "ROLLBACK" && words.size() > 1 && words.at(1) == "TO";
    const bool latestPutOff = !m_putOff.isEmpty() && isSavepoint(m_putOff.last(), words.last());
    if (first == "SAVEPOINT") {
        m_putOff << sql;
        return true;
    }
    // A unit that ran nothing leaves nothing to release or undo.
    if (first == "RELEASE") {
        if (latestPutOff)
            m_putOff.removeLast();
        else
            m_putOff << sql;
        return true;
    }
    if (rollbackTo && latestPutOff)
        return true;
    if (first == "ROLLBACK" && !rollbackTo)
        m_putOff.clear(); // the transaction's end undoes them
    bool prepared = false;
    PGresult *result = send(sql, QByteArray(), false, {}, &prepared);
    bool ok = succeeded(result);
    if (!ok && error)
        *error = postgresError(m_connection, result);
    if (ok && first == "COMMIT" && rolledBackOnCommit(result, error))
        ok = false;
    PQclear(result);
    return ok;
}

void PostgresPipeline::forgetNames()
{
    if (!m_names.isEmpty() && PQtransactionStatus(m_connection) != PQTRANS_INERROR) {
        ++m_roundTrips;
        PQclear(PQexec(m_connection, "DEALLOCATE ALL"));
    }
    m_names.clear();
}

} // namespace db
