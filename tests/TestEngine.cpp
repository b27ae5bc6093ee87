/*
 * Chooses the tests' engine from the environment and, on PostgreSQL, gives each data folder a
 * database of its own. install() registers a resolver that creates a folder's database when its
 * address is asked for, while freshDatabase() makes one tied to no folder. Both note what they
 * created in one list, and dropDatabases() drops just those, leaving alone a database that another
 * process made.
 */
#include "TestEngine.h"

#include "platform/db/storage/ServerAddress.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <libpq-fe.h>

namespace TestEngine {

namespace {

QStringList &madeDatabases()
{
    static QStringList made;
    return made;
}

// Runs `sql` on the server's maintenance database; false when it fails.
bool onMaintenance(const QByteArray &sql, QString *message = nullptr)
{
    PGconn *connection = PQconnectdb("dbname=postgres");
    PGresult *result = PQexec(connection, sql.constData());
    // CREATE and DROP DATABASE return no rows; a query that does would count as failed.
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    if (!ok && message)
        *message = QString::fromUtf8(PQerrorMessage(connection));
    PQclear(result);
    PQfinish(connection);
    return ok;
}

} // namespace

bool onServer()
{
    return qgetenv("QUOR_TEST_ENGINE") == "postgres";
}

db::ServerAddress addressOf(const QString &folder)
{
    // The same folder reached by another path (a link) is the same database.
    const QFileInfo info(folder);
    // Empty when the folder does not exist; the cleaned absolute path is used then.
    const QString canonical = info.canonicalFilePath();
    const QByteArray path = (canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical).toUtf8();
    db::ServerAddress address;
    // An unset, zero or non-numeric PGPORT reads as 0 and gives 5432.
    address.port = qEnvironmentVariableIntValue("PGPORT") ? qEnvironmentVariableIntValue("PGPORT") : 5432;
    // "t_" and 32 hex digits make 34 characters, within PostgreSQL's 63-byte limit and valid
    // without quotes.
    address.database = QStringLiteral("t_") + QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Md5).toHex());
    return address;
}

void install()
{
    if (!onServer())
        return;
    db::setServerResolver([](const QString &folder) -> std::optional<db::ServerAddress> {
        const db::ServerAddress address = addressOf(folder);
        const QByteArray name = address.database.toUtf8();
        // A second process on the folder finds the database made by the first.
        QString message;
        // A template with sessions on it cannot be copied; template0 by default accepts none.
        if (onMaintenance("CREATE DATABASE " + name + " TEMPLATE template0", &message))
            madeDatabases() << address.database;
        else if (!message.contains(QLatin1String("already exists")))
            qWarning("No se pudo crear la base de prueba: %s", qPrintable(message));
        return address;
    });
}

db::ServerAddress freshDatabase()
{
    static int made = 0;
    db::ServerAddress address;
    address.host = qEnvironmentVariable("PGHOST");
    address.port = qEnvironmentVariableIntValue("PGPORT") ? qEnvironmentVariableIntValue("PGPORT") : 5432;
    address.user = qEnvironmentVariable("PGUSER");
    // The process id and the count keep names apart among running processes: f_4711_1, then
    // f_4711_2.
    address.database = QStringLiteral("f_%1_%2").arg(QCoreApplication::applicationPid()).arg(++made);
    if (onMaintenance("CREATE DATABASE " + address.database.toUtf8() + " TEMPLATE template0"))
        madeDatabases() << address.database;
    return address;
}

db::ServerAddress silentServer(const QString &folder)
{
    db::ServerAddress address;
    // libpq takes an absolute path as the directory of a Unix socket, not as a host name.
    address.host = QDir(folder).filePath(QStringLiteral("SinServidor"));
    address.port = 5999;
    address.database = QStringLiteral("oficina");
    return address;
}

EngineComesBack::~EngineComesBack()
{
    // Clears the resolver a test has set; with the file engine install() then adds none.
    db::setServerResolver({});
    install();
}

void dropDatabases()
{
    // FORCE ends sessions still connected, which would otherwise make the drop fail.
    for (const QString &name : std::as_const(madeDatabases()))
        onMaintenance("DROP DATABASE IF EXISTS " + name.toUtf8() + " WITH (FORCE)");
    madeDatabases().clear();
}

} // namespace TestEngine
