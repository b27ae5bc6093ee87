/*
 * Adds or changes a particular charge in an owner's current account. Adding carries the balances
 * over from the owner's row in Saldos and writes the new charge balance back to it within one
 * operation, while changing rewrites only the charge's own fields.
 */
#include "quor/collections/saldos/GastosParticulares.h"

#include "quor/collections/saldos/CuentaDePropietario.h"
#include "quor/collections/schema/ClasesDeEntrada.h"
#include "quor/foundation/datos/ImporteQueMueve.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

namespace {

void EscribirGasto(db::Table &cta, const CargoParticular &gasto)
{
    Poner(cta, "FECHA", gasto.fecha);
    // The text goes to GASTOS_DES and not to CONCEPTO, whose first two letters decide in the
    // recompute whether an entry bears interest.
    Poner(cta, "GASTOS_DES", gasto.concepto);
    Poner(cta, "GASTOS_D", gasto.importe);
    Poner(cta, "RUBRO", gasto.rubro);
}

} // namespace

void IngresarGasto(TDM1 &dm, const CuentaDePropietario &cuenta, const CargoParticular &gasto)
{
    ExigirImporteQueMueve(gasto.importe);
    db::Table &cta = *dm.CtaCte;
    db::Table &saldos = *dm.Saldos;
    OperacionDePlanilla operacion(dm);
    // Has to come before the entry is filled, since its balances are read from the row Saldos
    // stands on.
    IrAlSaldo(dm, cuenta.propietario, cuenta.cuenta);
    if (!cta.append())
        throw FallaDePlanilla{cta.lastError().message};
    Poner(cta, "PROPIETARI", cuenta.propietario);
    Poner(cta, "CUENTA", cuenta.cuenta);
    EscribirGasto(cta, gasto);
    Poner(cta, "EXPENSA_S", Valor(saldos, "SALDO_E"));
    Poner(cta, "INTERES_AC", Valor(saldos, "SALDO_I"));
    // With SALDO_G at 100 and a charge of 50, the entry gets 150 and the balance row takes the
    // same 150 below.
    Poner(cta, "GASTOS_S", Importe(saldos, "SALDO_G") + gasto.importe);
    Poner(cta, "PAGADO", false);
    Poner(cta, "CLASE", int(ClaseDeEntrada::Cargo));
    Grabar(cta);
    if (!saldos.edit())
        throw FallaDePlanilla{saldos.lastError().message};
    Poner(saldos, "SALDO_G", Valor(cta, "GASTOS_S"));
    Grabar(saldos);
    operacion.confirmar();
}

void ModificarGasto(TDM1 &dm, const CargoParticular &gasto)
{
    ExigirImporteQueMueve(gasto.importe);
    db::Table &cta = *dm.CtaCte;
    if (!cta.edit())
        throw FallaDePlanilla{cta.lastError().message};
    EscribirGasto(cta, gasto);
    Grabar(cta);
}
