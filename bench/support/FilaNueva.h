#pragma once

#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "platform/db/Table.h"

#include <QList>
#include <QVariant>

#include <utility>

// A row appended to `tabla` with `campos` and posted through the table's rules; FallaDePlanilla
// when the table refuses it.
inline void Fila(db::Table &tabla, const QList<std::pair<const char *, QVariant>> &campos)
{
    if (!tabla.append())
        throw FallaDePlanilla{tabla.lastError().message};
    for (const auto &[campo, valor] : campos)
        Poner(tabla, campo, valor);
    Grabar(tabla);
}
