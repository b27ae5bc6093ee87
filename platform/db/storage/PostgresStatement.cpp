#include "platform/db/storage/PostgresStatement.h"

#include "platform/db/storage/PostgresConnection.h"
#include "platform/db/storage/PostgresSql.h"
#include "platform/db/storage/PostgresValue.h"
#include "platform/db/storage/SqliteError.h"

#include <QRegularExpression>

#include <libpq-fe.h>

namespace db {

namespace {

// "INSERT INTO t (a, b) VALUES (?, ?)" as "INSERT INTO t (rowid, a, b) VALUES ", the rows to follow;
// empty for any other insert. `columns` receives the columns of a row (the row number's too).
QString numberedInsertHead(const QString &sql, qsizetype *columns)
{
    static const QRegularExpression plain(
        QStringLiteral("^\\s*(INSERT\\s+INTO\\s+(?:\"[^\"]+\"|\\w+)\\s*\\()([^()]*\\)\\s*VALUES\\s*)\\((\\s*\\?\\s*(?:,\\s*\\?\\s*)*)\\)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = plain.match(sql);
    if (!match.hasMatch())
        return QString();
    *columns = match.captured(3).count(u'?') + 1;
    return match.captured(1) + QStringLiteral("rowid, ") + match.captured(2);
}

} // namespace

PostgresStatement::PostgresStatement(PostgresConnection &connection, const QString &sql, const QString &rowIdTable)
    : m_connection(connection)
    , m_sql((PostgresSql::translate(sql) + (rowIdTable.isEmpty() ? QString() : QStringLiteral(" RETURNING rowid"))).toUtf8())
    , m_readOnly(PostgresSql::isReadOnly(sql))
    , m_control(isTransactionControl(sql))
    , m_rowIdTable(rowIdTable)
    , m_namesRowId(sql.contains(QLatin1String("rowid"), Qt::CaseInsensitive))
{
    if (returnsRowId() && !m_namesRowId) {
        const QString head = numberedInsertHead(sql, &m_numberedColumns);
        if (!head.isEmpty())
            m_numberedHead = PostgresSql::translate(head).toUtf8();
    }
}

PostgresStatement::~PostgresStatement()
{
    clearResult();
}

void PostgresStatement::clearResult()
{
    if (m_result)
        PQclear(m_result);
    m_result = nullptr;
    m_row = -1;
    m_executed = false;
}

bool PostgresStatement::bind(const QVariantList &values, Error *)
{
    reset();
    m_values = values;
    return true;
}

void PostgresStatement::reset()
{
    clearResult();
    m_values.clear();
    m_deferred = Error();
    m_answerMayWait.reset();
    m_answerWait = AnswerWait::Daily;
}

void PostgresStatement::setAnswerMayWait(const WrittenRowQuery &written)
{
    m_answerMayWait = written;
}

void PostgresStatement::setAnswerWait(AnswerWait wait)
{
    m_answerWait = wait;
}

bool PostgresStatement::sendInsertUnanswered(Error *error)
{
    const std::optional<qint64> rowId = m_connection.reserveRowId(m_rowIdTable, error);
    if (!rowId || !m_connection.pipeline().sendRowUnanswered(m_numberedHead, QVariantList{QVariant(*rowId)} + m_values, error))
        return false;
    m_changed = 1;
    m_connection.setLastInsertRowId(*rowId);
    return true;
}

bool PostgresStatement::sendUpdateUnanswered(Error *error)
{
    // The update writes its transaction's token: a row it misses (another program changed or
    // deleted it meanwhile) fails it on the server, and the whole transaction with it, so that
    // the token is there exactly when the update is.
    if (!m_connection.pipeline().sendUnanswered(CommitToken::updateWriting(m_sql, int(m_values.size())),
                                                m_connection.commitToken().updateValues(m_values), error))
        return false;
    m_changed = 1;
    m_connection.noteTokenWritten();
    return true;
}

bool PostgresStatement::execute(Error *error)
{
    m_executed = true;
    m_changed = 0;
    m_columns.clear();
    if (m_control)
        return m_connection.pipeline().control(m_sql, error);
    if (m_answerMayWait && m_connection.pipeline().mayLeaveUnanswered()) {
        if (!m_numberedHead.isEmpty() && m_values.size() + 1 == m_numberedColumns)
            return sendInsertUnanswered(error);
        if (!m_answerMayWait->sql.isEmpty())
            return sendUpdateUnanswered(error);
    }
    m_result = m_connection.pipeline().execute(m_sql, m_values, error, m_answerWait);
    if (!m_result)
        return false;
    m_changed = QByteArray(PQcmdTuples(m_result)).toInt();
    // Every table has its row number as a column; a query shows it only when it names it, so
    // that "SELECT *" gives the fields alone, as on SQLite.
    for (int column = 0; column < PQnfields(m_result); ++column)
        if (m_namesRowId || qstrcmp(PQfname(m_result, column), "rowid") != 0)
            m_columns << column;
    if (returnsRowId() && PQntuples(m_result) > 0)
        m_connection.setLastInsertRowId(QByteArray(PQgetvalue(m_result, 0, 0)).toLongLong());
    return true;
}

EngineStatement::Step PostgresStatement::step(Error *error)
{
    if (m_deferred.isError()) {
        *error = m_deferred;
        m_deferred = Error();
        return Step::Failed;
    }
    if (!m_executed && !execute(error))
        return Step::Failed;
    const int rows = returnsRowId() || !m_result ? 0 : PQntuples(m_result);
    if (m_row + 1 < rows) {
        ++m_row;
        return Step::Row;
    }
    m_row = rows;
    return Step::Done;
}

bool PostgresStatement::readOnly() const
{
    return m_readOnly;
}

int PostgresStatement::columnCount() const
{
    if (returnsRowId())
        return 0;
    // A query's columns are known once it ran; its failure is told by the first step.
    if (!m_executed && m_readOnly && !m_deferred.isError())
        const_cast<PostgresStatement *>(this)->execute(&const_cast<PostgresStatement *>(this)->m_deferred);
    return m_result ? int(m_columns.size()) : 0;
}

QString PostgresStatement::columnName(int column) const
{
    return m_result ? QString::fromUtf8(PQfname(m_result, m_columns.at(column))) : QString();
}

std::optional<ColumnOrigin> PostgresStatement::columnOrigin(int column) const
{
    if (!m_result)
        return std::nullopt;
    const Oid table = PQftable(m_result, m_columns.at(column));
    const int position = PQftablecol(m_result, m_columns.at(column));
    if (table == InvalidOid || position <= 0)
        return std::nullopt;
    return m_connection.columnOrigin(table, position);
}

QVariant PostgresStatement::value(int column) const
{
    QVariant read;
    values(column, 1, &read);
    return read;
}

void PostgresStatement::values(int first, int count, QVariant *out) const
{
    const bool onRow = m_result && m_row >= 0 && m_row < PQntuples(m_result);
    for (int i = 0; i < count; ++i) {
        const int at = onRow ? m_columns.at(first + i) : -1;
        out[i] = at < 0 || PQgetisnull(m_result, m_row, at)
            ? QVariant()
            : postgresStorageValue(PQftype(m_result, at), PQgetvalue(m_result, m_row, at), PQgetlength(m_result, m_row, at));
    }
}

int PostgresStatement::changedRows() const
{
    return m_changed;
}

} // namespace db
