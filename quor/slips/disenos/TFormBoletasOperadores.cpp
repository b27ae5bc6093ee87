/*
 * Rounds a positive operator total with RedondeoAPesoEntero instead of the unit's rounding, and
 * passes true to LetrasDeBoleta for a zero total too.
 */
#include "quor/slips/disenos/TFormBoletasOperadores.h"

#include "quor/slips/boletas/ContextoDeBoletas.h"

void TFormBoletasOperadores::redondearYEscribir(ModeloDeBoleta &b, const ContextoDeBoletas &c) const
{
    if (c.redondeo.redondear && b.total > 0) {
        const Redondeo r = RedondeoAPesoEntero(b.total);
        b.total = r.total;
        b.redondeo = r.diferencia;
        b.conRedondeo = r.diferencia != 0;
    }
    b.letras = LetrasDeBoleta(b.total, b.total >= 0);
}
