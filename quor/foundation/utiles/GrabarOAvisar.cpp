/*
 * Turns a failed post into an error box, unless the failure was already shown.
 */
#include "quor/foundation/utiles/GrabarOAvisar.h"

#include "quor/foundation/utiles/UtilesMensajes.h"

#include "platform/db/Table.h"

bool GrabarOAvisar(db::Table &tabla, const std::function<QString(const db::Error &)> &mensaje)
{
    if (tabla.post())
        return true;
    const db::Error error = tabla.lastError();
    if (!FalloYaAvisado(error))
        MensajeError(mensaje ? mensaje(error) : error.message);
    return false;
}

bool FalloYaAvisado(const db::Error &error)
{
    // Both conditions count: an aborted post that carries a message is still shown.
    return error.kind == db::ErrorKind::Aborted && error.message.isEmpty();
}
