#include "quor/foundation/datos/RecorridoDeFilas.h"

#include "common/LecturaFallida.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

void RecorrerFilas(CursorPropio &cursor, const QString &que, const std::function<void(db::Table &)> &porFila)
{
    db::Table &tabla = cursor.tabla();
    // next() answers false only when its read failed: at the last row it answers true and sets
    // eof(), so a failed step would otherwise stand on the same row for ever.
    bool leida = cursor.abierto();
    for (; leida && !tabla.eof(); leida = tabla.next())
        porFila(tabla);
    if (!leida)
        throw FallaDePlanilla{NoSePudoLeer(que, tabla.lastError().message)};
}

bool RecorrerFilasOAvisar(CursorPropio &cursor, const QString &que, const std::function<void(db::Table &)> &porFila)
{
    try {
        RecorrerFilas(cursor, que, porFila);
        return true;
    } catch (const FallaDePlanilla &falla) {
        MensajeError(falla.mensaje);
        return false;
    }
}
