/*
 * Tells an empty table from a failed read: after a null maximum, the table's last error decides.
 */
#include "quor/foundation/datos/UltimoNumero.h"

#include "platform/db/Table.h"
#include "quor/foundation/datos/FallaDePlanilla.h"

QVariant UltimoNumero(db::Table &tabla, const QString &campo)
{
    const QVariant ultimo = tabla.maximum(campo);
    if (ultimo.isNull() && tabla.lastError().isError())
        throw FallaDePlanilla{tabla.lastError().message};
    return ultimo;
}
