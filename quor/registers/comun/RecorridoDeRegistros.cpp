/*
 * Runs the shared row walk and turns its FallaDePlanilla into an ErrorRegistros with the same
 * message; exceptions of other types pass through unchanged.
 */
#include "quor/registers/comun/RecorridoDeRegistros.h"

#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/registers/comun/ErrorRegistros.h"

void RecorrerRegistros(db::Table &tabla, const QString &que, const std::function<void(db::Table &)> &porFila)
{
    try {
        RecorrerFilas(tabla, que, porFila);
    } catch (const FallaDePlanilla &falla) {
        throw ErrorRegistros(falla.mensaje);
    }
}
