/*
 * Wraps two calls that report failure by returning false, so that a refusal cancels the row and
 * leaves as an exception.
 */
#include "quor/registers/comun/GrabarFila.h"

#include "quor/registers/comun/ErrorRegistros.h"

#include "platform/db/Table.h"

namespace {

[[noreturn]] void Rechazar(db::Table &tabla)
{
    // Copied before cancel(), a further call on the table that could replace its last error.
    const QString mensaje = tabla.lastError().message;
    tabla.cancel();
    throw ErrorRegistros(mensaje);
}

} // namespace

void GrabarFila(db::Table &tabla)
{
    if (!tabla.post())
        Rechazar(tabla);
}

void PonerCampo(db::Table &tabla, const QString &campo, const QVariant &valor)
{
    if (!tabla.fieldByName(campo)->setValue(valor))
        Rechazar(tabla);
}
