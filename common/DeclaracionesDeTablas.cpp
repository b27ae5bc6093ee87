/*
 * Offers each layout to the database in turn; a refusal does not stop the rest, and an empty list
 * means none was refused.
 */
#include "common/DeclaracionesDeTablas.h"

#include "platform/db/storage/Database.h"

QStringList DarDeclaraciones(db::Database &base, const QList<db::TableLayout> &tablas)
{
    QStringList incompletas;
    for (const db::TableLayout &tabla : tablas)
        if (!base.updateDeclarations(tabla))
            incompletas << tabla.name + QStringLiteral(".db");
    return incompletas;
}
