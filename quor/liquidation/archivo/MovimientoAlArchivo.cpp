/*
 * Moves filtered rows from a live table to its archive by copying them, comparing counts and then
 * deleting the originals. AsegurarArchivo creates the archive and has to come first, as
 * MoverAlArchivo does not check that it exists. No operation is opened or confirmed here: each
 * failure is thrown as FallaDePlanilla, and undoing what was already written is left to the
 * caller's operation.
 */
#include "quor/liquidation/archivo/MovimientoAlArchivo.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include "platform/db/Maintenance.h"

#include <QDir>

void AsegurarArchivo(TDM1 &dm, const db::TableLayout &archivo)
{
    db::Database &base = BaseDePlanillas(dm);
    if (base.tableExists(archivo.name))
        return;
    if (!base.createTable(archivo))
        throw FallaDePlanilla{QStringLiteral("No se puede crear la tabla ")
                              + QDir::toNativeSeparators(DirDatos + QLatin1Char('/') + archivo.name + QStringLiteral(".db"))};
}

int ContarFilas(TDM1 &dm, const QString &tabla, const QString &filtro)
{
    // A table object of its own, so counting does not disturb the filter or position of the shared
    // ones.
    db::Table filas;
    filas.setDatabase(dm.Database1);
    filas.setTableName(tabla);
    if (!filas.setFilter(filtro) || !filas.setFiltered(true) || !filas.open())
        throw FallaDePlanilla{filas.lastError().message};
    const int cuenta = filas.recordCount();
    // A negative count marks a failed read and must not pass for a number of rows.
    if (cuenta < 0)
        throw FallaDePlanilla{filas.lastError().message};
    return cuenta;
}

int MoverAlArchivo(TDM1 &dm, const QString &vivo, const QString &filtro, const QString &archivo)
{
    db::Database &base = BaseDePlanillas(dm);
    // Counted before the copy because this is the figure the copy is measured against; with 0
    // neither batch runs.
    const int elegidas = ContarFilas(dm, vivo, filtro);
    if (elegidas == 0)
        return 0;
    db::Error error;
    const std::optional<int> movidas =
        db::Maintenance::batchMove(base, vivo, filtro, archivo, db::Maintenance::BatchMode::AppendUpdate, &error);
    if (!movidas)
        throw FallaDePlanilla{error.message};
    // With 120 rows selected and 118 copied, this throws "118 de 120" before the delete below is
    // reached. The 118 already in the archive go away with the caller's operation.
    if (*movidas != elegidas)
        throw FallaDePlanilla{QStringLiteral("No se pudieron copiar todos los registros de %1 a %2 (%3 de %4); "
                                             "no se movió ninguno.")
                                  .arg(vivo, archivo)
                                  .arg(*movidas)
                                  .arg(elegidas)};
    // The live table is its own source: only the rows just copied go, never a live row whose key
    // an earlier run archived.
    const std::optional<int> borradas =
        db::Maintenance::batchMove(base, vivo, filtro, vivo, db::Maintenance::BatchMode::Delete, &error);
    if (!borradas)
        throw FallaDePlanilla{error.message};
    return *movidas;
}
