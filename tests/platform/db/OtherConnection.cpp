/*
 * Reaches a data folder's tables from outside the program under test, by raw SQL on a second
 * connection or through a separate worker process. The constructor picks the engine, and
 * m_serverDatabase records the choice: empty sends exec to SQLite, otherwise to libpq.
 */
#include "OtherConnection.h"

#include "tests/TestEngine.h"

#include "platform/db/storage/Database.h"
#include "platform/db/storage/PostgresSql.h"
#include "platform/db/storage/SpanishCollation.h"

#include <QDir>
#include <QProcess>

#include <libpq-fe.h>
#include <sqlite3.h>

OtherConnection::OtherConnection(const QString &folder)
{
    if (TestEngine::onServer()) {
        m_serverDatabase = TestEngine::addressOf(folder).database;
        return;
    }
    const QByteArray path = QDir(folder).filePath(QString::fromLatin1(db::Database::FileName)).toUtf8();
    sqlite3_open(path.constData(), &m_db);
    // A lock held by another connection is waited for up to 5 seconds before a statement fails as
    // busy.
    sqlite3_busy_timeout(m_db, 5000);
    // SQLite collations belong to the connection, not the file, so this one needs its own.
    db::SpanishCollation::install(m_db);
}

OtherConnection::~OtherConnection()
{
    if (m_server)
        PQfinish(m_server);
    // On the server m_db is still null, which sqlite3_close accepts as a no-op.
    sqlite3_close(m_db);
}

bool OtherConnection::exec(const QString &sql)
{
    if (m_serverDatabase.isEmpty())
        return sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // Connected at first use: the folder's database is made when the folder is first opened.
    if (!m_server)
        m_server = PQconnectdb(("dbname=" + m_serverDatabase.toUtf8()).constData());
    PGresult *result = PQexec(m_server, db::PostgresSql::translate(sql).toUtf8().constData());
    // A statement that returns no rows ends in COMMAND_OK, a SELECT in TUPLES_OK.
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
    PQclear(result);
    return ok;
}

QString dbWorkerPath()
{
    return QStringLiteral(QUOR_DB_WORKER);
}

QString testServerScript()
{
    return QStringLiteral(QUOR_TEST_SERVER);
}

QString runWorker(const QStringList &arguments, int timeoutMs)
{
    QProcess worker;
    worker.start(dbWorkerPath(), arguments);
    if (!worker.waitForFinished(timeoutMs))
        return QStringLiteral("no terminó");
    // Trimming comes first, or a final line break would leave the last section empty: "x\nok\n"
    // gives "ok".
    return QString::fromUtf8(worker.readAllStandardOutput()).trimmed().section(QLatin1Char('\n'), -1);
}
