/*
 * Builds the review's row filter, list of periods and column width in three independent functions
 * that keep no state.
 */
#include "quor/liquidation/liquidacion/RevisionDeLiquidacion.h"

#include "quor/foundation/utiles/UtilesPeriodos.h"
#include "quor/liquidation/liquidacion/LiquidacionDePlanilla.h"

QString FiltroDeDeudores(TDM1 &dm, Deudores deudores)
{
    const QString filtro = FiltroDeLiquidacion(dm);
    switch (deudores) {
    case Deudores::Expensa: return filtro + QStringLiteral(" and (SALDO_ANTE > 0)");
    case Deudores::Intereses: return filtro + QStringLiteral(" and (INTERESES > 0)");
    case Deudores::Gastos: return filtro + QStringLiteral(" and (GASTOS_EXT > 0)");
    case Deudores::Todos: break;
    }
    return filtro;
}

QStringList PeriodosDeImputacion(const QString &descripcion)
{
    // The description's index varies: 1 when CorrerPeriodo gives an earlier month, 0 when it gives
    // none.
    QStringList periodos;
    const QString antes = CorrerPeriodo(descripcion, -1), despues = CorrerPeriodo(descripcion, 1);
    if (!antes.isEmpty())
        periodos << antes;
    periodos << descripcion;
    if (!despues.isEmpty())
        periodos << despues;
    return periodos;
}

int AnchoAchicado(int anchoGrilla, int anchoPrimeras, int columnasVisibles)
{
    // Integer division drops the remainder: 1000, 250 and 3 give 750 / 10 - 3 = 72.
    return (anchoGrilla - anchoPrimeras) / (columnasVisibles + 7) - 3;
}
