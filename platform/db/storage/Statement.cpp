#include "platform/db/storage/Statement.h"

#include "platform/db/storage/Connection.h"
#include "platform/db/storage/DatabasePrivate.h"
#include "platform/db/storage/FieldCodec.h"
#include "platform/db/storage/ServerWait.h"
#include "platform/db/storage/WrittenColumns.h"

#include <algorithm>

namespace db {

Statement::Statement(Database &database, const QString &sql)
    : m_database(database)
    , m_sql(sql)
    , m_textHash(qHash(sql))
    , m_control(isTransactionControl(sql))
{
    // A connection the server lost is made again by the next statement.
    if (database.reconnect(&m_error))
        m_statement = database.d->takeStatement(sql, m_textHash, &m_error);
}

Statement::~Statement()
{
    if (m_statement)
        m_database.d->giveBackStatement(m_sql, m_textHash, std::move(m_statement));
}

bool Statement::isValid() const
{
    return m_statement != nullptr;
}

bool Statement::setWrittenColumns(const WrittenColumns &written)
{
    if (!m_statement)
        return false;
    m_written = std::make_unique<WrittenColumns>(written);
    if (m_written->prepare(m_database, &m_error))
        return true;
    m_statement.reset();
    return false;
}

bool Statement::bind(const QVariantList &values)
{
    if (!m_statement)
        return false;
    m_error = Error();
    m_refused = false;
    if (m_written) {
        if (const QString refusal = m_written->refusal(values); !refusal.isEmpty()) {
            m_error = {ErrorKind::InvalidOperation, refusal};
            m_refused = true;
            return false;
        }
    }
    // Values most often come in their storage forms already: they are kept as given, without a
    // copy of each.
    if (std::all_of(values.cbegin(), values.cend(), FieldCodec::inStorageForm)) {
        m_bound = values;
    } else {
        m_bound.clear();
        m_bound.reserve(values.size());
        for (const QVariant &value : values)
            m_bound << FieldCodec::storageOf(value);
    }
    m_unread = true;
    const bool bound = m_statement->bind(m_bound, &m_error);
    m_statement->setAnswerWait(m_answerWait);
    return bound;
}

bool Statement::next()
{
    if (!m_statement || m_refused || ServerWait::refusedInsideWatcher(&m_error))
        return false;
    // Beginning or ending a transaction changes no row (a rollback is noted by whoever runs it).
    const bool writes = !m_statement->readOnly() && !m_control;
    // The connection was lost since this statement was prepared (by a read that ran before it,
    // the statement's own preparing too): where it may, it runs on a new connection.
    if (Statement::engine(m_database).isLost() && !retriedOnNewConnection(writes) && !m_statement)
        return false;
    if (writes && !m_database.writable(&m_error))
        return false;
    EngineStatement::Step step = m_statement->step(&m_error);
    // A statement whose answer did not come in time is not run again: the server may still be
    // running it, and a new connection would keep the caller waiting as long once more.
    if (step == EngineStatement::Step::Failed && !Statement::engine(m_database).gaveUpWaiting()
        && retriedOnNewConnection(writes))
        step = m_statement->step(&m_error);
    if (step == EngineStatement::Step::Row) {
        m_unread = false;
        return true;
    }
    if (writes) {
        if (m_table.isEmpty())
            m_database.noteChange();
        else
            m_database.noteChange(m_table);
    }
    if (step == EngineStatement::Step::Done) {
        m_changed = m_statement->changedRows();
        if (writes)
            m_database.d->unitWrote = true;
        return false;
    }
    m_database.checkScopeAlive(m_error);
    m_database.noteFailure(m_error);
    return false;
}

bool Statement::retriedOnNewConnection(bool writes)
{
    // A read repeated gives what it would have given; a write may have been made before the
    // connection dropped, unless its transaction had written nothing else (nothing of it is kept
    // without its commit, and it begins again on the new connection). Any other transaction
    // open on the lost connection is broken by the new one, so no write of it runs there.
    Connection &connection = Statement::engine(m_database);
    if (m_control || !m_unread || !connection.isLost() || (writes && !m_database.loneUnitHasNotWritten()))
        return false;
    // The statement was prepared on the lost connection.
    m_statement.reset();
    if (!m_database.reconnect(&m_error)
        || !(m_statement = m_database.d->takeStatement(m_sql, m_textHash, &m_error)))
        return false;
    m_error = Error();
    const bool bound = m_statement->bind(m_bound, &m_error);
    m_statement->setAnswerWait(m_answerWait);
    return bound;
}

bool Statement::exec()
{
    while (next()) {
    }
    return !m_error.isError() && m_statement;
}

void Statement::setWrittenTable(const QString &table)
{
    m_table = table;
}

void Statement::setAnswerMayWait(const WrittenRowQuery &written)
{
    if (m_statement)
        m_statement->setAnswerMayWait(written);
}

void Statement::setAnswerWait(AnswerWait wait)
{
    m_answerWait = wait;
    if (m_statement)
        m_statement->setAnswerWait(wait);
}

Connection &Statement::engine(Database &database)
{
    return *database.d->connection;
}

bool Statement::readsOnly() const
{
    return m_statement && m_statement->readOnly() && !m_control;
}

int Statement::columnCount() const
{
    return m_statement ? m_statement->columnCount() : 0;
}

QString Statement::columnName(int column) const
{
    return m_statement->columnName(column);
}

std::optional<ColumnOrigin> Statement::columnOrigin(int column) const
{
    return m_statement ? m_statement->columnOrigin(column) : std::nullopt;
}

QVariant Statement::value(int column) const
{
    return m_statement->value(column);
}

void Statement::values(int first, int count, QVariant *out) const
{
    m_statement->values(first, count, out);
}

int Statement::changedRows() const
{
    return m_changed;
}

const Error &Statement::error() const
{
    return m_error;
}

} // namespace db
