#include "platform/db/storage/PostgresStatement.h"

#include "platform/db/storage/PostgresConnection.h"
#include "platform/db/storage/PostgresSql.h"

#include <QDateTime>
#include <QRegularExpression>

#include <libpq-fe.h>

namespace db {

namespace {

// Type numbers of the server's catalogue (pg_type).
enum : Oid {
    BoolOid = 16, ByteaOid = 17, Int8Oid = 20, Int2Oid = 21, Int4Oid = 23, OidOid = 26,
    Float4Oid = 700, Float8Oid = 701, NumericOid = 1700, TimeOid = 1083, TimestampOid = 1114,
};

// The server's text of a value as the layer's storage form (FieldCodec): times and date-times
// with their milliseconds, logicals 0/1.
QVariant storageValue(Oid type, const char *text, int length)
{
    switch (type) {
    case Int2Oid:
    case Int4Oid:
    case Int8Oid:
    case OidOid:
        return QVariant(QByteArray(text, length).toLongLong());
    case BoolOid:
        return QVariant(qint64(text[0] == 't' ? 1 : 0));
    case Float4Oid:
    case Float8Oid:
        return QVariant(QByteArray(text, length).toDouble());
    case NumericOid: {
        const QByteArray number(text, length);
        bool whole = false;
        const qint64 n = number.toLongLong(&whole);
        return whole ? QVariant(n) : QVariant(number.toDouble());
    }
    case ByteaOid: {
        size_t size = 0;
        unsigned char *bytes = PQunescapeBytea(reinterpret_cast<const unsigned char *>(text), &size);
        const QByteArray value(reinterpret_cast<const char *>(bytes), qsizetype(size));
        PQfreemem(bytes);
        return QVariant(value);
    }
    case TimeOid:
        return QVariant(QTime::fromString(QString::fromLatin1(text, length), Qt::ISODateWithMs).toString(QStringLiteral("HH:mm:ss.zzz")));
    case TimestampOid:
        return QVariant(QDateTime::fromString(QString::fromLatin1(text, length).replace(u' ', u'T'), Qt::ISODateWithMs)
                            .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
    default:
        return QVariant(QString::fromUtf8(text, length));
    }
}

// "INSERT INTO t (a, b) VALUES (?, ?)" as "INSERT INTO t (rowid, a, b) VALUES (?, ?, ?)"; empty for
// any other insert.
QString numberedInsert(const QString &sql)
{
    static const QRegularExpression plain(QStringLiteral("^\\s*(INSERT\\s+INTO\\s+(?:\"[^\"]+\"|\\w+)\\s*\\()([^()]*\\)\\s*VALUES\\s*\\()([^()]*\\)\\s*)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = plain.match(sql);
    return match.hasMatch() ? match.captured(1) + QStringLiteral("rowid, ") + match.captured(2) + QStringLiteral("?, ") + match.captured(3)
                            : QString();
}

} // namespace

PostgresStatement::PostgresStatement(PostgresConnection &connection, const QString &sql, const QString &rowIdTable)
    : m_connection(connection)
    , m_sql((PostgresSql::translate(sql) + (rowIdTable.isEmpty() ? QString() : QStringLiteral(" RETURNING rowid"))).toUtf8())
    , m_readOnly(PostgresSql::isReadOnly(sql))
    , m_control(isTransactionControl(sql))
    , m_returnsRowId(!rowIdTable.isEmpty())
    , m_rowIdTable(rowIdTable)
    , m_namesRowId(sql.contains(QLatin1String("rowid"), Qt::CaseInsensitive))
{
    if (m_returnsRowId && !m_namesRowId) {
        const QString numbered = numberedInsert(sql);
        if (!numbered.isEmpty())
            m_numberedSql = PostgresSql::translate(numbered).toUtf8();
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
    m_answerMayWait = false;
}

void PostgresStatement::setAnswerMayWait()
{
    m_answerMayWait = true;
}

bool PostgresStatement::sendUnanswered(Error *error)
{
    const std::optional<qint64> rowId = m_connection.reserveRowId(m_rowIdTable, error);
    if (!rowId || !m_connection.pipeline().sendUnanswered(m_numberedSql, QVariantList{QVariant(*rowId)} + m_values, error))
        return false;
    m_changed = 1;
    m_connection.setLastInsertRowId(*rowId);
    return true;
}

bool PostgresStatement::execute(Error *error)
{
    m_executed = true;
    m_changed = 0;
    m_columns.clear();
    if (m_control)
        return m_connection.pipeline().control(m_sql, error);
    if (m_answerMayWait && !m_numberedSql.isEmpty() && m_connection.pipeline().mayLeaveUnanswered())
        return sendUnanswered(error);
    m_result = m_connection.pipeline().execute(m_sql, m_values, error);
    if (!m_result)
        return false;
    m_changed = QByteArray(PQcmdTuples(m_result)).toInt();
    // Every table has its row number as a column; a query shows it only when it names it, so
    // that "SELECT *" gives the fields alone, as on SQLite.
    for (int column = 0; column < PQnfields(m_result); ++column)
        if (m_namesRowId || qstrcmp(PQfname(m_result, column), "rowid") != 0)
            m_columns << column;
    if (m_returnsRowId && PQntuples(m_result) > 0)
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
    const int rows = m_returnsRowId || !m_result ? 0 : PQntuples(m_result);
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
    if (m_returnsRowId)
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

QVariant PostgresStatement::value(int column) const
{
    if (!m_result || m_row < 0 || m_row >= PQntuples(m_result))
        return QVariant();
    const int at = m_columns.at(column);
    if (PQgetisnull(m_result, m_row, at))
        return QVariant();
    return storageValue(PQftype(m_result, at), PQgetvalue(m_result, m_row, at), PQgetlength(m_result, m_row, at));
}

int PostgresStatement::changedRows() const
{
    return m_changed;
}

} // namespace db
