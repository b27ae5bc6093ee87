/*
 * Creates, recognises and completes a data folder, working from the table layouts that the modules
 * declare. TablasDeQuor() joins those lists, so a table added to a module's list reaches both new
 * folders and the declarations given to existing ones.
 */
#include "quor/foundation/datos/CarpetaDeDatos.h"

#include "common/DeclaracionesDeTablas.h"
#include "common/TablasComunes.h"
#include "platform/db/EngineAlias.h"
#include "platform/db/storage/Database.h"
#include "quor/accounting/schema/TablasContabilidad.h"
#include "quor/collections/schema/ClasesDeEntrada.h"
#include "quor/collections/schema/CobranzasAplicadas.h"
#include "quor/collections/schema/TablasCobranzas.h"
#include "quor/foundation/schema/TablasFundacion.h"
#include "quor/liquidation/schema/TablasLiquidacion.h"
#include "quor/registers/schema/TablasRegistros.h"

#include <QDir>

QList<db::TableLayout> TablasDeQuor()
{
    return TablasComunes() + TablasFundacion() + TablasRegistros() + TablasLiquidacion() + TablasCobranzas()
        + TablasContabilidad();
}

// A folder without a store is not opened at all, and a database that cannot be opened counts as
// none.
bool HayBaseDeDatos(const QString &carpeta)
{
    if (!db::hasStore(carpeta))
        return false;
    const std::shared_ptr<db::Database> base = db::Database::open(carpeta);
    return base && !base->tableNames().isEmpty();
}

bool CrearCarpetaDeDatos(const QString &carpeta, db::Error *error)
{
    // mkpath() also succeeds when the folder exists, and creates missing parents. It runs outside
    // the atomic unit, so the folder remains even if the tables then fail.
    if (!QDir().mkpath(carpeta)) {
        if (error)
            *error = {db::ErrorKind::Io, QStringLiteral("No se puede crear ") + carpeta};
        return false;
    }
    const std::shared_ptr<db::Database> base = db::Database::open(carpeta, error);
    if (!base)
        return false;
    return base->atomically(
        [&](db::Error *e) {
            // The first failure returns false, which makes atomically() undo the tables created
            // before it.
            for (const db::TableLayout &tabla : TablasDeQuor())
                if (!base->createTable(tabla, e))
                    return false;
            // The administrator's data is one row that the administration window only edits.
            return base->execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(db::Database::quoted(TablaAdmin().name)),
                                 {}, e);
        },
        error);
}

// A failed step adds its file names and the next ones still run. DarDeclaraciones() goes last so
// that it also covers tables added just before.
QStringList CompletarCarpetaDeDatos(db::Database &base)
{
    QStringList incompletas;
    if (!AsegurarCobranzasAplicadas(base))
        incompletas << QStringLiteral("CobranzasAplicadas.db") << QStringLiteral("PagosAplicados.db");
    // One entry for two steps on the same table: if the indexes fail, the kinds of entry are not
    // attempted.
    if (!base.updateIndexes(TablaCtaCte()) || !AsegurarClasesDeEntradas(base))
        incompletas << QStringLiteral("CtaCte.db");
    if (!base.createTable(TablaRegistroDePagos()))
        incompletas << QStringLiteral("RegistroDePagos.db");
    return incompletas + DarDeclaraciones(base, TablasDeQuor());
}
