#include "quor/foundation/datos/ReglasComunes.h"
#include "quor/foundation/datos/TDM1.h"

// A liquidation row keeps each unit's shares, its balances and its subtotal in cents (half-cents
// to the even cent), so the slips, the proration sheet and the current accounts add up alike.
void TDM1::instalarReglasDeLiquidacion()
{
    const QStringList enCentavos = NombresNumerados("TOTAL_COL", 1, 10)
                                   + QStringList{QStringLiteral("SALDO_ANTE"), QStringLiteral("INTERESES"),
                                                 QStringLiteral("GASTOS_EXT"), QStringLiteral("SUBTOTAL")};
    Encadenar(Liquidacion->events.beforePost, [enCentavos](db::Table &t) { RedondearACentavos(t, enCentavos); });
}
