#include "quor/foundation/datos/LecturaFiltrada.h"

#include "common/LecturaFallida.h"
#include "platform/db/Table.h"

namespace {

void Quitar(db::Table &tabla)
{
    tabla.setFiltered(false);
    tabla.setFilter(QString());
}

} // namespace

LecturaFiltrada::LecturaFiltrada(db::Table &tabla, const QString &filtro, const QString &que, Fila fila)
    : tabla_(tabla)
{
    // The table answers false only when a read failed (or the text could not be read): a filter
    // that selects nothing leaves it on no row and answers true.
    if (tabla.setFilter(filtro) && tabla.setFiltered(true) && (fila == Fila::Primera || tabla.last()))
        return;
    const QString motivo = tabla.lastError().message;
    Quitar(tabla);
    throw FallaDePlanilla{NoSePudoLeer(que, motivo)};
}

LecturaFiltrada::~LecturaFiltrada()
{
    Quitar(tabla_);
}

bool LecturaFiltrada::hallada() const
{
    return !tabla_.isEmpty();
}
