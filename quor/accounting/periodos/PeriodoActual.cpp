/*
 * Looks up the current period's description by building and period number, both taken from the row
 * the buildings table stands on.
 */
#include "quor/accounting/periodos/PeriodoActual.h"

#include "quor/foundation/datos/TDM1.h"

QString DescripcionDelPeriodoActual(TDM1 &dm)
{
    const db::Table &edificio = *dm.Edificios;
    return dm.PeriodosLookup
        ->lookup(QStringLiteral("Edificio;Periodo"),
                 {edificio.fieldByName(QStringLiteral("COD"))->value(), edificio.fieldByName(QStringLiteral("PERIODO"))->value()},
                 QStringLiteral("Descripcion"))
        .toString();
}
