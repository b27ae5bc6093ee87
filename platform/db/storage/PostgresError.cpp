#include "platform/db/storage/PostgresError.h"

#include "platform/db/storage/CommitToken.h"
#include "platform/db/storage/PostgresDetail.h"
#include "platform/db/storage/SqliteError.h"

#include <libpq-fe.h>

#include <algorithm>

namespace db {

using PostgresDetail::withDetail;

namespace {

QString field(const pg_result *result, int code)
{
    return result ? QString::fromUtf8(PQresultErrorField(result, code)) : QString();
}

// The name the server quotes in a message such as `relation "x" does not exist`.
QString quotedName(const QString &message)
{
    const qsizetype open = message.indexOf(u'"');
    const qsizetype close = open < 0 ? -1 : message.indexOf(u'"', open + 1);
    return close < 0 ? QString() : message.mid(open + 1, close - open - 1).section(u'.', -1);
}

// "Se perdió la conexión…", naming the server of `connection`.
QString lostConnection(const pg_conn *connection)
{
    return QStringLiteral("Se perdió la conexión con el servidor de datos (%1).").arg(PostgresDetail::serverOf(connection));
}

} // namespace

Error lostConnectionError(const pg_conn *connection)
{
    return makeError(ErrorKind::Io, withDetail(lostConnection(connection), QString::fromUtf8(PQerrorMessage(connection))));
}

Error writeLockHeldError()
{
    return makeError(ErrorKind::Locked, QStringLiteral("Los datos están bloqueados por otro usuario. Intente nuevamente."));
}

Error unansweredError(int waitedMs)
{
    const int seconds = std::max(1, (waitedMs + 500) / 1000);
    return makeError(ErrorKind::Io, QStringLiteral("El servidor no respondió en %1 %2; la operación se canceló y no se "
                                                   "guardó ningún cambio.")
                                        .arg(seconds)
                                        .arg(seconds == 1 ? QStringLiteral("segundo") : QStringLiteral("segundos")));
}

Error postgresError(const pg_conn *connection, const pg_result *result)
{
    // A failure that did not come from the server (no SQLSTATE) is the line's.
    if (PQstatus(connection) != CONNECTION_OK || !result || field(result, PG_DIAG_SQLSTATE).isEmpty())
        return lostConnectionError(connection);
    const QString state = field(result, PG_DIAG_SQLSTATE);
    const QString message = field(result, PG_DIAG_MESSAGE_PRIMARY);
    // An update that goes with its commit writes its transaction's token only when it changed its
    // row (CommitToken): missing, the row was changed or deleted by another program.
    if (state == QLatin1String("23502") && field(result, PG_DIAG_TABLE_NAME) == QLatin1String(CommitToken::Table))
        return changedRowError();
    if (state == QLatin1String("23502"))
        return makeError(ErrorKind::RequiredField, QStringLiteral("Falta un valor obligatorio."));
    if (state.startsWith(QLatin1String("23")))
        return makeError(ErrorKind::KeyViolation, QStringLiteral("Violación de clave: ya existe un registro con la misma clave."));
    // The programs make and write their own tables: a user that does not own the database cannot.
    if (state == QLatin1String(InsufficientPrivilege))
        return makeError(ErrorKind::Refused,
                         withDetail(QStringLiteral("El usuario \"%1\" no puede escribir en la base de datos \"%2\" del servidor: "
                                                   "los programas necesitan que su usuario sea el dueño de la base de datos. "
                                                   "Pida al administrador del servidor que lo haga dueño, o indique en "
                                                   "\"Parámetros\" de Quor el usuario dueño.")
                                        .arg(QString::fromUtf8(PQuser(connection)), QString::fromUtf8(PQdb(connection))),
                                    message));
    if (state == QLatin1String("42P01"))
        return missingTableError(quotedName(message));
    if (state == QLatin1String("42703"))
        return makeError(ErrorKind::FieldMissing, QStringLiteral("No existe el campo \"%1\".").arg(quotedName(message)));
    // A lock not taken within the session's wait: a table held by another session (its own
    // statement, the administrator's) or, for the statement that takes it, the office's write lock.
    if (state == QLatin1String("55P03"))
        return makeError(ErrorKind::TableHeld,
                         QStringLiteral("Otra sesión del servidor de datos tiene tomada una tabla que hace falta y no la "
                                        "liberó a tiempo. Intente nuevamente en unos momentos."));
    if (state == QLatin1String("40P01") || state == QLatin1String("40001"))
        return writeLockHeldError();
    if (state.startsWith(QLatin1String("42")) || state.startsWith(QLatin1String("22")))
        return makeError(ErrorKind::Syntax, QStringLiteral("Error en la sentencia SQL: %1").arg(message));
    if (state.startsWith(QLatin1String("53")))
        return makeError(ErrorKind::Io, QStringLiteral("No hay lugar en el servidor para grabar los datos."));
    if (state.startsWith(QLatin1String("08")) || state.startsWith(QLatin1String("57")))
        return makeError(ErrorKind::Io, withDetail(lostConnection(connection), message));
    return makeError(ErrorKind::Io, withDetail(QStringLiteral("No se pudieron leer o escribir los datos en el servidor."), message));
}

bool rolledBackOnCommit(const pg_result *result, Error *error)
{
    if (qstrcmp(PQcmdStatus(const_cast<pg_result *>(result)), "ROLLBACK") != 0)
        return false;
    if (error)
        *error = makeError(ErrorKind::Io, QStringLiteral("La transacción se interrumpió."));
    return true;
}

} // namespace db
