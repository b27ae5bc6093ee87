/*
 * Turns the sums of a breakdown into the slip's first and second totals, applying the surcharge to
 * the expensas alone and then the building's rounding.
 */
#include "quor/slips/plantillas/desgloses/SumasDeDesglose.h"

#include "quor/slips/plantillas/banda/BandaDeBoleta.h"
#include "quor/slips/plantillas/banda/ImportesDePlantilla.h"
#include "quor/slips/plantillas/desgloses/LineasDeDesglose.h"

#include "common/Dinero.h"

qint64 SumasDeDesglose::conRecargo(int dias, double tasa) const
{
    // With expensas 1000000 (100.00), intereses 50000 and gastos 20000, a Recargo result of 103
    // gives 1030000 + 70000 = 1100000, that is 110.00.
    return Dinero::ADiezmilesimos(Recargo(Dinero::DeDiezmilesimos(expensas), dias, tasa)) + intereses + gastos;
}

void TotalesDeDesglose(BandaDeBoleta &banda, const SumasDeDesglose &sumas, LineasDeDesglose &lineas)
{
    ImportesDeBanda &v = banda.v;
    v.Total1 = Dinero::DeDiezmilesimos(sumas.total());
    v.Total2 = sumas.expensas > 0 ? Dinero::DeDiezmilesimos(sumas.conRecargo(v.Dias, v.Tasa)) : v.Total1;
    const ReglaDeRedondeo &regla = banda.contexto.redondeo;
    if (!regla.redondear)
        return;
    const int unidad = int(v.Unidad);
    const double redondeado = RedondearExpensa(unidad, v.Total1, regla);
    // Taken while Total1 is still unrounded: 1234.56 rounded to 1235 leaves 0.44.
    v.DiferenciaRedondeo = static_cast<float>(redondeado - v.Total1);
    v.Total1 = redondeado;
    v.Total2 = RedondearExpensa(unidad, v.Total2, regla);
    if (v.DiferenciaRedondeo != 0)
        lineas.agregar(QStringLiteral("Redondeo"), v.DiferenciaRedondeo);
}
