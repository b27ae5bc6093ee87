/*
 * Switches the BOLETA mark for a whole building and account with one UPDATE on the Saldos file,
 * then refreshes the open table.
 */
#include "quor/collections/saldos/InclusionEnBoletas.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include <QDir>

void IncluirEnBoletas(TDM1 &dm, int edificio, int cuenta, bool incluir)
{
    BaseDePlanillas(dm);
    db::Query &consulta = *dm.Query1;
    const QString tabla = QDir::toNativeSeparators(DirDatos + QStringLiteral("/Saldos.db"));
    // A table name cannot be a bound parameter, so the path is put into the text, quoted; the
    // values are bound.
    consulta.setSql(QStringLiteral("UPDATE \"%1\" SET BOLETA = :BOLETA WHERE EDIFICIO = :EDIFICIO AND CUENTA = :CUENTA").arg(tabla));
    consulta.setWrittenColumns(db::WrittenColumns(QStringLiteral("Saldos")).into(QStringLiteral("BOLETA")).compared(2));
    consulta.bindValue(QStringLiteral("BOLETA"), incluir);
    consulta.bindValue(QStringLiteral("EDIFICIO"), edificio);
    consulta.bindValue(QStringLiteral("CUENTA"), cuenta);
    if (!consulta.exec())
        throw FallaDePlanilla{consulta.lastError().message};
    // The statement writes past the open table object, which would otherwise go on showing the old
    // marks.
    dm.Saldos->refresh();
}
