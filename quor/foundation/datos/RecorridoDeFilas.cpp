#include "quor/foundation/datos/RecorridoDeFilas.h"

#include "common/LecturaFallida.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/FallaDePlanilla.h"

#include "platform/db/Table.h"
#include "platform/db/sql/Query.h"

namespace {

// The walk from the row `tabla` stands on, once `leida` tells whether that row could be read.
void Recorrer(db::Table &tabla, bool leida, const QString &que, const std::function<void(db::Table &)> &porFila)
{
    // next() answers false only when its read failed: at the last row it answers true and sets
    // eof(), so a failed step would otherwise stand on the same row for ever.
    for (; leida && !tabla.eof(); leida = tabla.next())
        porFila(tabla);
    if (!leida)
        throw FallaDePlanilla{NoSePudoLeer(que, tabla.lastError().message)};
}

} // namespace

void RecorrerFilas(CursorPropio &cursor, const QString &que, const std::function<void(db::Table &)> &porFila)
{
    Recorrer(cursor.tabla(), cursor.abierto(), que, porFila);
}

void RecorrerFilas(db::Table &tabla, const QString &que, const std::function<void(db::Table &)> &porFila)
{
    Recorrer(tabla, tabla.first(), que, porFila);
}

void RecorrerFilas(db::Query &consulta, const QString &que, const std::function<void(const db::Query &)> &porFila)
{
    if (!consulta.open() || !consulta.forEachRow([&consulta, &porFila] { porFila(consulta); }))
        throw FallaDePlanilla{NoSePudoLeer(que, consulta.lastError().message)};
}

bool RecorrerFilasOAvisar(CursorPropio &cursor, const QString &que, const std::function<void(db::Table &)> &porFila)
{
    return EjecutarOperacion([&] { RecorrerFilas(cursor, que, porFila); });
}

bool RecorrerFilasOAvisar(db::Table &tabla, const QString &que, const std::function<void(db::Table &)> &porFila)
{
    return EjecutarOperacion([&] { RecorrerFilas(tabla, que, porFila); });
}
