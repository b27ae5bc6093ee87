#include "platform/db/storage/Statement.h"

#include "platform/db/storage/Database.h"
#include "platform/db/storage/FieldCodec.h"
#include "platform/db/storage/SqliteError.h"

#include <sqlite3.h>

namespace db {

Statement::Statement(Database &database, const QString &sql)
    : m_database(database)
    , m_sql(sql)
    , m_statement(database.takeStatement(sql))
    , m_control(sql.startsWith(QLatin1String("BEGIN"), Qt::CaseInsensitive) || sql.startsWith(QLatin1String("COMMIT"), Qt::CaseInsensitive)
                || sql.startsWith(QLatin1String("ROLLBACK"), Qt::CaseInsensitive))
{
    if (m_statement)
        return;
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(database.handle(), text.constData(), int(text.size()), &m_statement, nullptr);
    if (rc != SQLITE_OK) {
        fail(rc);
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    } else if (!m_statement) {
        m_error = makeError(ErrorKind::Syntax, QStringLiteral("La sentencia SQL está vacía."));
    }
}

Statement::~Statement()
{
    if (m_statement)
        m_database.giveBackStatement(m_sql, m_statement);
}

bool Statement::isValid() const
{
    return m_statement != nullptr;
}

bool Statement::fail(int rc)
{
    m_error = sqliteError(m_database.handle(), rc);
    return false;
}

bool Statement::bind(const QVariantList &values)
{
    if (!m_statement)
        return false;
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    m_error = Error();
    for (int i = 0; i < values.size(); ++i) {
        const QVariant v = FieldCodec::storageOf(values.at(i));
        const int at = i + 1;
        int rc = SQLITE_OK;
        if (v.isNull()) {
            rc = sqlite3_bind_null(m_statement, at);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
                rc = sqlite3_bind_int64(m_statement, at, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(m_statement, at, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = v.toByteArray();
                rc = sqlite3_bind_blob64(m_statement, at, bytes.constData(), sqlite3_uint64(bytes.size()),
                                         SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QByteArray text = v.toString().toUtf8();
                rc = sqlite3_bind_text64(m_statement, at, text.constData(), sqlite3_uint64(text.size()),
                                         SQLITE_TRANSIENT, SQLITE_UTF8);
            }
            }
        }
        if (rc != SQLITE_OK)
            return fail(rc);
    }
    return true;
}

bool Statement::next()
{
    if (!m_statement)
        return false;
    // Beginning or ending a transaction changes no row (a rollback is noted by whoever runs it).
    const bool writes = !sqlite3_stmt_readonly(m_statement) && !m_control;
    if (writes && !m_database.writable(&m_error))
        return false;
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (writes) {
        if (m_table.isEmpty())
            m_database.noteChange();
        else
            m_database.noteChange(m_table);
    }
    if (rc == SQLITE_DONE) {
        m_changed = sqlite3_changes(m_database.handle());
        return false;
    }
    fail(sqlite3_extended_errcode(m_database.handle()));
    sqlite3_reset(m_statement);
    m_database.checkScopeAlive(m_error);
    return false;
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

int Statement::columnCount() const
{
    return m_statement ? sqlite3_column_count(m_statement) : 0;
}

QString Statement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_statement, column));
}

QVariant Statement::value(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(m_statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, column));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(m_statement, column)),
                                   sqlite3_column_bytes(m_statement, column)));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column)),
                                          sqlite3_column_bytes(m_statement, column)));
    default:
        return QVariant();
    }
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
