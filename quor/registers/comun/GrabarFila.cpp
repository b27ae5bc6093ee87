#include "quor/registers/comun/GrabarFila.h"

#include "quor/registers/comun/ErrorRegistros.h"

#include "platform/db/Table.h"

void GrabarFila(db::Table &tabla)
{
    if (tabla.post())
        return;
    const QString mensaje = tabla.lastError().message;
    tabla.cancel();
    throw ErrorRegistros(mensaje);
}
