/*
 * Turns an SQLite result code into the layer's typed error, whose Spanish message can be shown to
 * the user. The code alone decides the kind in most cases; the general SQLITE_ERROR is told apart
 * by the English text the connection holds. Every path ends in makeError, as do the fixed-wording
 * errors that other parts of the layer share.
 */
#include "platform/db/storage/SqliteError.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace db {

Error makeError(ErrorKind kind, const QString &message)
{
    Error error;
    error.kind = kind;
    error.message = message;
    return error;
}

Error missingTableError(const QString &name)
{
    return makeError(ErrorKind::TableMissing, QStringLiteral("No existe la tabla \"%1\".").arg(name));
}

Error deletedRowError()
{
    return makeError(ErrorKind::InvalidOperation, QStringLiteral("El registro fue eliminado por otro usuario."));
}

Error changedRowError()
{
    return makeError(ErrorKind::RowChanged, QStringLiteral("El registro fue modificado por otro usuario"));
}

namespace {

// The name SQLite quotes after a prefix such as "no such table: ".
QString nameAfter(const QString &text, const QString &prefix)
{
    // Takes the text up to the next space: "no such table: Edificio" gives "Edificio". A text
    // without the prefix gives an empty name.
    const qsizetype at = text.indexOf(prefix);
    return at < 0 ? QString() : text.mid(at + prefix.size()).section(QLatin1Char(' '), 0, 0);
}

} // namespace

Error sqliteError(sqlite3 *connection, int rc)
{
    // sqlite3_errmsg describes the connection's latest call, so this must run before any other
    // call on it. With a null connection the detail stays empty.
    const QString detail = connection ? QString::fromUtf8(sqlite3_errmsg(connection)) : QString();
    // The low byte of an extended code is its primary code: SQLITE_CONSTRAINT_NOTNULL is 1299, and
    // 1299 & 0xff is 19, SQLITE_CONSTRAINT.
    switch (rc & 0xff) {
    case SQLITE_CONSTRAINT:
        // Compares the whole code, since the masked one has lost which constraint failed.
        if (rc == SQLITE_CONSTRAINT_NOTNULL)
            return makeError(ErrorKind::RequiredField, QStringLiteral("Falta un valor obligatorio."));
        return makeError(ErrorKind::KeyViolation,
                         QStringLiteral("Violación de clave: ya existe un registro con la misma clave."));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return makeError(ErrorKind::Locked,
                         QStringLiteral("Los datos están bloqueados por otro usuario. Intente nuevamente."));
    case SQLITE_ERROR:
        if (detail.startsWith(QLatin1String("no such table")))
            return missingTableError(nameAfter(detail, QStringLiteral("no such table: ")));
        // The last piece after either separator is the name: "no such column: COD" and "table
        // Edificio has no column named COD" both give "COD".
        if (detail.startsWith(QLatin1String("no such column")) || detail.contains(QLatin1String("has no column named")))
            return makeError(ErrorKind::FieldMissing,
                             QStringLiteral("No existe el campo \"%1\".")
                                 .arg(detail.section(QRegularExpression(QStringLiteral(": | named ")), -1)));
        return makeError(ErrorKind::Syntax, QStringLiteral("Error en la sentencia SQL: %1").arg(detail));
    case SQLITE_FULL:
        return makeError(ErrorKind::Io, QStringLiteral("No hay lugar en el disco para grabar los datos."));
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return makeError(ErrorKind::Io, QStringLiteral("El archivo de datos está dañado."));
    case SQLITE_READONLY:
        return makeError(ErrorKind::Io, QStringLiteral("El archivo de datos es de sólo lectura."));
    case SQLITE_CANTOPEN:
        return makeError(ErrorKind::Io, QStringLiteral("No se puede abrir el archivo de datos."));
    default:
        return makeError(ErrorKind::Io, QStringLiteral("No se pudo leer o escribir el archivo de datos."));
    }
}

} // namespace db
