#include "common/ServidorSinRespuesta.h"

#include "platform/db/storage/ServerAddress.h"

#include <QDir>
#include <QFileInfo>

QString ServidorSinRespuesta(const QString &carpeta)
{
    const std::optional<db::ServerAddress> servidor = db::serverFor(QDir::cleanPath(QFileInfo(carpeta).absoluteFilePath()));
    db::Error error;
    if (!servidor || db::reachServer(*servidor, &error))
        return QString();
    // A server that answers and refuses the programs or their user: its message names the cause.
    if (error.kind == db::ErrorKind::Refused)
        return error.message;
    return error.message + QStringLiteral("\r\r")
        + QStringLiteral("Verifique que el servidor esté en marcha y que este equipo llegue a él por la red, o revise en la "
                         "ventana \"Parámetros\" de Quor (\"Tablas en:\") dónde se guardan las tablas.");
}
