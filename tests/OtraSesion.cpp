/*
 * Runs one SQL statement on its own thread and connection, against the folder's SQLite file or its
 * PostgreSQL database, whichever engine the tests use. enviar() starts it and keeps the future,
 * esperar() collects the result, and the destructor waits for a statement nobody collected.
 */
#include "tests/OtraSesion.h"

#include "tests/TestEngine.h"

#include "platform/db/storage/Database.h"
#include "platform/db/storage/PostgresSql.h"
#include "platform/db/storage/SpanishCollation.h"

#include <QDir>

#include <libpq-fe.h>
#include <sqlite3.h>

namespace {

// Long enough for the operation this session waits behind to end, on a loaded machine too.
constexpr int EsperaDelArchivoMs = 30000;

bool EnElArchivo(const QString &carpeta, const QString &sql)
{
    sqlite3 *base = nullptr;
    const QByteArray ruta = QDir(carpeta).filePath(QString::fromLatin1(db::Database::FileName)).toUtf8();
    bool hecho = sqlite3_open(ruta.constData(), &base) == SQLITE_OK;
    if (hecho) {
        // Without a timeout SQLite would give up at once with SQLITE_BUSY instead of waiting for
        // the lock.
        sqlite3_busy_timeout(base, EsperaDelArchivoMs);
        // SQLite knows a collation per connection, so this one needs its own.
        db::SpanishCollation::install(base);
        hecho = sqlite3_exec(base, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // A failed sqlite3_open usually leaves a handle too, so both paths close it.
    sqlite3_close(base);
    return hecho;
}

bool EnElServidor(const QString &baseDeDatos, const QString &sql)
{
    pg_conn *sesion = PQconnectdb(("dbname=" + baseDeDatos.toUtf8()).constData());
    PGresult *resultado = PQexec(sesion, db::PostgresSql::translate(sql).toUtf8().constData());
    const bool hecho = PQresultStatus(resultado) == PGRES_COMMAND_OK || PQresultStatus(resultado) == PGRES_TUPLES_OK;
    PQclear(resultado);
    PQfinish(sesion);
    return hecho;
}

} // namespace

OtraSesion::OtraSesion(const QString &carpeta) : carpeta_(carpeta)
{
}

OtraSesion::~OtraSesion()
{
    if (hecho_.valid())
        hecho_.wait();
}

void OtraSesion::enviar(const QString &sql)
{
    if (TestEngine::onServer())
        hecho_ = std::async(std::launch::async, EnElServidor, TestEngine::addressOf(carpeta_).database, sql);
    else
        hecho_ = std::async(std::launch::async, EnElArchivo, carpeta_, sql);
}

bool OtraSesion::esperar()
{
    // get() empties the future: a second call returns false until another statement is sent.
    return hecho_.valid() && hecho_.get();
}
