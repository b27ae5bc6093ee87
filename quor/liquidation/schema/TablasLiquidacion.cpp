/*
 * Gathers the nine layouts into one list, live tables first, then the archives.
 */
#include "TablasLiquidacion.h"

QList<db::TableLayout> TablasLiquidacion()
{
    return {TablaCtaEdificio(), TablaPlanillas(), TablaNewplan(), TablaLiquidacion(), TablaGastos(),
            TablaCtaEdificioOld(), TablaPlanillasOld(), TablaLiquidacionOld(), TablaGastosOld()};
}
