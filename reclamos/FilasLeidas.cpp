#include "reclamos/FilasLeidas.h"

#include "reclamos/Definitions.h"

#include "common/LecturaFallida.h"
#include "platform/db/Table.h"

bool LeerFilasOAvisar(const db::Table &comun, const QString &que, const std::function<void(db::Table &)> &porFila,
                      const QString &filtro, const QString &indice)
{
    db::Table propia;
    propia.setDatabase(comun.database());
    propia.setTableName(comun.tableName());
    bool leida = propia.setFilter(filtro) && propia.setFiltered(!filtro.isEmpty()) && propia.open()
        && propia.setIndexName(indice) && propia.first();
    // next() answers false only when its read failed: at the last row it answers true and sets
    // eof(), so a failed step would otherwise stand on the same row for ever.
    for (; leida && !propia.eof(); leida = propia.next())
        porFila(propia);
    if (!leida)
        MensajeErr(NoSePudoLeer(que, propia.lastError().message));
    return leida;
}
