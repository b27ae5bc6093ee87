#include "platform/db/storage/SqliteConnection.h"

#include "platform/db/storage/BackgroundCheckpoint.h"
#include "platform/db/storage/SpanishCollation.h"
#include "platform/db/storage/SqliteError.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QThread>

#include <sqlite3.h>

#include <string>

namespace db {

namespace {

// How long a program waits for another one's write lock before it reports the folder locked.
constexpr int BusyTimeout = 5000;

class SqliteStatement : public EngineStatement
{
public:
    SqliteStatement(sqlite3 *connection, sqlite3_stmt *statement)
        : m_connection(connection)
        , m_statement(statement)
    {
    }
    ~SqliteStatement() override { sqlite3_finalize(m_statement); }

    bool bind(const QVariantList &values, Error *error) override
    {
        // Bindings of the last run are cleared only where no value takes their place.
        sqlite3_reset(m_statement);
        if (values.size() < sqlite3_bind_parameter_count(m_statement))
            sqlite3_clear_bindings(m_statement);
        makeRoomForTexts(values);
        for (int i = 0; i < values.size(); ++i) {
            const int rc = bindOne(i + 1, values.at(i));
            if (rc != SQLITE_OK) {
                *error = sqliteError(m_connection, rc);
                // The values bound after it would point at texts of the last run.
                sqlite3_clear_bindings(m_statement);
                return false;
            }
        }
        return true;
    }

    Step step(Error *error) override
    {
        const int rc = sqlite3_step(m_statement);
        if (rc == SQLITE_ROW)
            return Step::Row;
        if (rc == SQLITE_DONE) {
            m_changed = sqlite3_changes(m_connection);
            return Step::Done;
        }
        *error = sqliteError(m_connection, sqlite3_extended_errcode(m_connection));
        sqlite3_reset(m_statement);
        return Step::Failed;
    }

    void reset() override
    {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }

    bool readOnly() const override { return sqlite3_stmt_readonly(m_statement); }
    int columnCount() const override { return sqlite3_column_count(m_statement); }
    QString columnName(int column) const override { return QString::fromUtf8(sqlite3_column_name(m_statement, column)); }
    std::optional<ColumnOrigin> columnOrigin(int column) const override
    {
        const char *table = sqlite3_column_table_name(m_statement, column);
        const char *origin = sqlite3_column_origin_name(m_statement, column);
        if (!table || !origin)
            return std::nullopt;
        return ColumnOrigin{QString::fromUtf8(table), QString::fromUtf8(origin)};
    }
    int changedRows() const override { return m_changed; }

    QVariant value(int column) const override { return columnValue(column); }

    void values(int first, int count, QVariant *out) const override
    {
        for (int i = 0; i < count; ++i)
            out[i] = columnValue(first + i);
    }

private:
    QVariant columnValue(int column) const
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

    int bindOne(int at, const QVariant &v)
    {
        if (v.isNull())
            return sqlite3_bind_null(m_statement, at);
        switch (v.typeId()) {
        case QMetaType::LongLong:
            return sqlite3_bind_int64(m_statement, at, *static_cast<const qlonglong *>(v.constData()));
        case QMetaType::Double:
            return sqlite3_bind_double(m_statement, at, *static_cast<const double *>(v.constData()));
        case QMetaType::QString:
            return bindText(at, *static_cast<const QString *>(v.constData()));
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::Short:
        case QMetaType::UShort:
            return sqlite3_bind_int64(m_statement, at, v.toLongLong());
        case QMetaType::Float:
            return sqlite3_bind_double(m_statement, at, v.toDouble());
        case QMetaType::QByteArray: {
            const QByteArray bytes = v.toByteArray();
            return sqlite3_bind_blob64(m_statement, at, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
        }
        default: {
            const QByteArray text = v.toString().toUtf8();
            return sqlite3_bind_text64(m_statement, at, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT,
                                       SQLITE_UTF8);
        }
        }
    }

    // Room in m_texts for the UTF-8 form of every text among `values`. A large operation binds
    // hundreds of thousands of texts: each is encoded into this one buffer, kept until the next
    // run's values take its place, and the engine reads it there instead of copying it.
    void makeRoomForTexts(const QVariantList &values)
    {
        qsizetype room = 0;
        for (const QVariant &v : values)
            if (v.typeId() == QMetaType::QString)
                room += 3 * static_cast<const QString *>(v.constData())->size();
        m_texts.resize(size_t(room));
        m_textEnd = m_texts.data();
    }

    int bindText(int at, const QString &text)
    {
        char *const start = m_textEnd;
        m_textEnd = m_encoder.appendToBuffer(start, text);
        return sqlite3_bind_text64(m_statement, at, start, sqlite3_uint64(m_textEnd - start), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3 *m_connection;
    sqlite3_stmt *m_statement;
    int m_changed = 0;
    std::string m_texts;
    char *m_textEnd = nullptr;
    QStringEncoder m_encoder{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
};

} // namespace

SqliteConnection::SqliteConnection(sqlite3 *connection)
    : m_connection(connection)
{
}

SqliteConnection::~SqliteConnection()
{
    m_checkpoint.reset(); // its connection goes first: the last one to close folds the log back
    sqlite3_close_v2(m_connection);
}

std::unique_ptr<SqliteConnection> SqliteConnection::open(const QString &path, bool readOnly, Error *error)
{
    // SQLite counts every block it allocates under a lock of the whole process unless told
    // otherwise before its first connection; nothing here reads those counts, and taking that
    // lock was a twentieth of applying a collection file of thousands of payments.
    static const int uncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    Q_UNUSED(uncounted);
    const QByteArray file = path.toUtf8();
    sqlite3 *handle = nullptr;
    // Only the thread that opened a connection uses it: SQLite need not lock it at every call.
    const int rc = sqlite3_open_v2(file.constData(), &handle,
                                   (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
                                       | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    std::unique_ptr<SqliteConnection> connection(new SqliteConnection(handle));
    if (rc != SQLITE_OK) {
        if (error)
            *error = sqliteError(handle, rc);
        return nullptr;
    }
    sqlite3_extended_result_codes(handle, 1);
    // A double-quoted name is always a name: a misspelt field must fail, not become a text.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // Other programs on the same folder hold the write lock only for one operation: wait for it.
    sqlite3_busy_timeout(handle, BusyTimeout);
    // A statement of an operation that changes many rows keeps, until it ends, the pages it
    // changes as they were, to undo itself alone if it fails: in memory, not in a file of its own
    // written page by page.
    sqlite3_exec(handle, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
    // The engine's own 2 MB of pages is less than the index pages that booking a large list of
    // payments changes, so it writes them to the log before the commit and again each time they
    // change after; 8 MB keeps them until the commit (a larger cache costs more to fill than it saves).
    sqlite3_exec(handle, "PRAGMA cache_size = -8192", nullptr, nullptr, nullptr);
    if (!SpanishCollation::install(handle)) {
        if (error)
            *error = makeError(ErrorKind::Io, QStringLiteral("No se pudo preparar el orden alfabético español."));
        return nullptr;
    }
    return connection;
}

sqlite3 *SqliteConnection::handle() const
{
    return m_connection;
}

std::unique_ptr<EngineStatement> SqliteConnection::prepare(const QString &sql, Error *error)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *statement = nullptr;
    const int rc = sqlite3_prepare_v2(m_connection, text.constData(), int(text.size()), &statement, nullptr);
    if (rc != SQLITE_OK) {
        *error = sqliteError(m_connection, rc);
        sqlite3_finalize(statement);
        return nullptr;
    }
    if (!statement) {
        *error = makeError(ErrorKind::Syntax, QStringLiteral("La sentencia SQL está vacía."));
        return nullptr;
    }
    return std::make_unique<SqliteStatement>(m_connection, statement);
}

bool SqliteConnection::select(const QString &sql, const QVariantList &values,
                              const std::function<void(const EngineStatement &)> &row, Error *error)
{
    Error failure;
    const std::unique_ptr<EngineStatement> statement = prepare(sql, &failure);
    if (statement && statement->bind(values, &failure)) {
        EngineStatement::Step step;
        while ((step = statement->step(&failure)) == EngineStatement::Step::Row)
            row(*statement);
        if (step == EngineStatement::Step::Done)
            return true;
    }
    if (error)
        *error = failure;
    return false;
}

bool SqliteConnection::chooseJournal(bool networkFolder, Error *error)
{
    // Every commit outside a scope is a post the user was told is stored: FULL syncs it in both
    // modes (WAL's default NORMAL may lose the last commits on a power cut).
    // Programs that open a new folder together each ask for the file's exclusive lock to change
    // its journal; SQLite refuses the ones that would wait on each other at once, without the busy
    // wait, so they step back and ask again for as long as that wait would have lasted.
    const QString journal = networkFolder ? QStringLiteral("PRAGMA journal_mode = DELETE") : QStringLiteral("PRAGMA journal_mode = WAL");
    QString mode;
    Error failure;
    QElapsedTimer waited;
    waited.start();
    while (!select(journal, {}, [&](const EngineStatement &s) { mode = s.value(0).toString(); }, &failure)) {
        if (failure.kind != ErrorKind::Locked || waited.elapsed() > BusyTimeout) {
            if (error)
                *error = failure;
            return false;
        }
        QThread::msleep(QRandomGenerator::global()->bounded(5, 50));
    }
    if (!select(QStringLiteral("PRAGMA synchronous = FULL"), {}, [](const EngineStatement &) {}, error))
        return false;
    m_wal = mode.compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    if (m_wal && !m_checkpoint && sqlite3_db_readonly(m_connection, "main") == 0)
        m_checkpoint = std::make_unique<BackgroundCheckpoint>(m_connection);
    return true;
}

void SqliteConnection::setJournalMode(bool wal)
{
    m_wal = wal;
}

QString SqliteConnection::journalMode() const
{
    return m_wal ? QStringLiteral("WAL") : QStringLiteral("DELETE");
}

QString SqliteConnection::journalDescription() const
{
    return m_wal ? QStringLiteral("Carpeta de datos local: registro de escritura anticipada (las consultas no demoran a las grabaciones).")
                 : QStringLiteral("Carpeta de datos en red: diario de reversión (una consulta larga demora las grabaciones de otros equipos). "
                                  "Para trabajar desde varios equipos se recomienda guardar los datos en un servidor PostgreSQL.");
}

bool SqliteConnection::inTransaction() const
{
    return !sqlite3_get_autocommit(m_connection);
}

bool SqliteConnection::beginWriting(Error *error)
{
    return select(QStringLiteral("BEGIN IMMEDIATE"), {}, [](const EngineStatement &) {}, error);
}

bool SqliteConnection::commit(Error *error)
{
    return select(QStringLiteral("COMMIT"), {}, [](const EngineStatement &) {}, error);
}

void SqliteConnection::setBusyTimeout(int milliseconds)
{
    sqlite3_busy_timeout(m_connection, milliseconds);
}

qint64 SqliteConnection::lastInsertRowId() const
{
    return sqlite3_last_insert_rowid(m_connection);
}

qint64 SqliteConnection::externalVersion()
{
    // PRAGMA data_version moves only when another connection commits to the file.
    qint64 version = -1;
    select(QStringLiteral("PRAGMA data_version"), {}, [&](const EngineStatement &s) { version = s.value(0).toLongLong(); },
           nullptr);
    return version;
}

QStringList SqliteConnection::tableNames(Error *error)
{
    QStringList names;
    select(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"), {},
           [&](const EngineStatement &s) {
               if (const QString name = s.value(0).toString(); !name.startsWith(QLatin1String("sqlite_")))
                   names << name;
           },
           error);
    return names;
}

QList<TableColumn> SqliteConnection::columns(const QString &table, Error *error)
{
    QList<TableColumn> found;
    QString quoted = table;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    if (!select(QStringLiteral("PRAGMA table_info(\"%1\")").arg(quoted), {},
                [&](const EngineStatement &s) {
                    found.append(TableColumn{s.value(1).toString(), s.value(2).toString(), !s.value(4).isNull(),
                                             int(s.value(5).toLongLong())});
                },
                error))
        return {};
    return found;
}

bool SqliteConnection::hasTriggers(const QString &table)
{
    qint64 count = 1;
    select(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ?"), {table},
           [&](const EngineStatement &s) { count = s.value(0).toLongLong(); }, nullptr);
    return count > 0;
}

QList<std::pair<QString, QString>> SqliteConnection::caseFoldedIndexes()
{
    QList<std::pair<QString, QString>> old;
    select(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql LIKE '%COLLATE NOCASE%'"), {},
           [&](const EngineStatement &s) { old.append({s.value(0).toString(), s.value(1).toString()}); }, nullptr);
    return old;
}

QString SqliteConnection::indexKey(const QStringList &fields, bool descending, bool) const
{
    // SQLite keeps an empty value below every other one and each key's rowid after it.
    QStringList key = fields;
    if (descending)
        for (QString &field : key)
            field += QStringLiteral(" DESC");
    return key.join(QStringLiteral(", "));
}

QList<Connection::LayerIndex> SqliteConnection::indexesOutOfOrder(Error *)
{
    return {};
}

QString SqliteConnection::columnType(const QString &layerType) const
{
    return layerType;
}

QString SqliteConnection::rowIdDefinition() const
{
    return QString(); // every table has its rowid
}

QString SqliteConnection::primaryKeyClause(const QString &, const QString &columns) const
{
    return QStringLiteral("PRIMARY KEY (%1)").arg(columns);
}

QStringList SqliteConnection::primaryKeyIndex(const QString &, const QString &) const
{
    return {}; // made by the table's own clause
}

bool SqliteConnection::keepSpelling(const QString &, Error *)
{
    return true; // SQLite keeps names as they were written
}

} // namespace db
