/*
 * Gathers the eight collections layouts into one list, built on each call.
 */
#include "TablasCobranzas.h"

QList<db::TableLayout> TablasCobranzas()
{
    return {TablaSaldos(), TablaCtaCte(), TablaRecibos(), TablaRecibosD(), TablaIntimaciones(), TablaCobranzasAplicadas(),
            TablaPagosAplicados(), TablaEntradasDePagos()};
}
