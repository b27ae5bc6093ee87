/*
 * Pays the invoice dm.Gastos stands on, in full or in part, by cheque, deposit or transfer. Both
 * payments take the same path: the amount is checked, the operation opens, the ledger or the
 * deferred cheques are written, then the supplier's account, the record of payments and last the
 * invoice's own balance. The helpers build the rows from the invoice's current fields, so the
 * caller must have placed the table on it beforehand. An exception at any step leaves the
 * operation unconfirmed.
 */
#include "quor/accounting/pagos/PagosConBanco.h"

#include "quor/accounting/pagos/AsientosDePago.h"
#include "quor/accounting/pagos/FechaDeCheque.h"
#include "quor/foundation/datos/ImporteQueMueve.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/gastos/PagosDeComprobantes.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Null when no subaccount is set, so the extraction is not booked under 0.
QVariant Extracciones(const TDM1 &dm)
{
    return dm.RubroExtracciones.isEmpty() ? QVariant() : QVariant(dm.RubroExtracciones.toInt());
}

// "Proveedor a cuenta  S/" for a part of the balance, "Proveedor S/" for all of it.
QString ProveedorSobre(const db::Table &g, bool parcial)
{
    return Valor(g, "NombreProve").toString() + (parcial ? q(" a cuenta  S/") : q(" S/"));
}

QString PagoSobre(bool parcial)
{
    return parcial ? q("Pago a cuenta ") : q("Pago ");
}

// The expense of the invoice `g` stands on, in its building's current period. A deposit's and a
// transfer's carry the invoice's reference; a cheque's none.
MovimientoDePago Gasto(const db::Table &g, const QVariant &periodo, const QDate &fecha, double importe, const QString &detalle,
                       const QVariant &ref = {})
{
    return {fecha, periodo, Valor(g, "EDIFICIO"), Valor(g, "CUENTA"), Valor(g, "RUBRO"), ref, importe, 0, detalle};
}

// The extraction from the bank account, on the invoice's building.
MovimientoDePago Extraccion(const TDM1 &dm, const db::Table &g, const QVariant &periodo, const QDate &fecha,
                            const CuentaBancaria &cuenta, double importe, const QString &detalle)
{
    return {fecha, periodo, Valor(g, "EDIFICIO"), cuenta.numero, Extracciones(dm), {}, 0, importe, detalle};
}

// The row has to be in edit before DescontarPago changes it, and the change is stored only by the
// post that follows.
void Descontar(db::Table &g, double importe, const QDate &fecha)
{
    if (!g.edit())
        throw FallaDePlanilla{g.lastError().message};
    DescontarPago(g, importe, fecha);
    Grabar(g);
}

// Leaves CONTABLE, DIFERIDO and OP empty; the callers fill in the one that applies once its number
// is known.
PagoEnCuenta PagoDeLaFactura(const db::Table &g, const QDate &fecha, const QString &concepto, double importe)
{
    return {Valor(g, "EDIFICIO"), Valor(g, "PROVEEDOR"), fecha, concepto, importe, Valor(g, "REF"), {}, {}, {}};
}

} // namespace

void PagarConCheque(TDM1 &dm, const PagoConCheque &pago, const QDate &hoy)
{
    ExigirImporteQueMueve(pago.importe);
    db::Table &g = *dm.Gastos;
    // Worked out before the balance is lowered: of 500 owing, a payment of 300 leaves 200 and is
    // "a cuenta", while one of 500 leaves 0 and is not.
    const bool parcial = Importe(g, "SALDO") - pago.importe > 0;
    const QString cheque = ComprobanteDePago(g) + q(" Ch.") + pago.numero;
    OperacionDePlanilla operacion(dm);
    // Asked for before the first write, and also for a deferred cheque, which does not use the
    // period: a missing building stops the payment here.
    const QVariant periodo = PeriodoDelEdificio(dm, Valor(g, "EDIFICIO"));
    PagoEnCuenta enCuenta = PagoDeLaFactura(g, pago.fecha, PagoSobre(parcial) + cheque + q(" c/") + pago.cuenta.texto, pago.importe);
    QVariantList movimientos;
    if (EsDiferido(pago.fecha, hoy)) {
        // The row is dated today and carries the cheque's own date apart. No ledger movement is
        // made, so `movimientos` stays empty and the record gets a single row with movement 0.
        enCuenta.diferido = RegistrarDiferido(dm, {hoy, pago.fecha, Valor(g, "EDIFICIO"), pago.cuenta.numero, Valor(g, "RUBRO"),
                                                   Valor(g, "REF"), {}, pago.importe, ProveedorSobre(g, parcial) + cheque,
                                                   pago.numero, pago.cuenta.texto});
    } else {
        movimientos << AsentarMovimiento(dm, Gasto(g, periodo, pago.fecha, pago.importe,
                                                   ProveedorSobre(g, parcial) + cheque + q(" c/") + pago.cuenta.texto));
        // The supplier's row points to the bank extraction, not to the expense; the record gets
        // both.
        enCuenta.contable = AsentarMovimiento(
            dm, Extraccion(dm, g, periodo, pago.fecha, pago.cuenta, pago.importe, ProveedorSobre(g, false) + cheque));
        movimientos << enCuenta.contable;
    }
    // The supplier's row is written first, as the argument of this call, so `enCuenta` must
    // already have its CONTABLE or DIFERIDO.
    AnotarEnElRegistro(dm, Valor(g, "REF"), AnotarPagoAProveedor(dm, enCuenta), movimientos);
    // The invoice changes last, since the texts and rows above are built from its fields as they
    // were before the payment.
    Descontar(g, pago.importe, pago.fecha);
    operacion.confirmar();
}

void PagarConDepositoOTransferencia(TDM1 &dm, const PagoBancario &pago)
{
    ExigirImporteQueMueve(pago.importe);
    db::Table &g = *dm.Gastos;
    const bool parcial = Importe(g, "SALDO") - pago.importe > 0;
    OperacionDePlanilla operacion(dm);
    const QVariant periodo = PeriodoDelEdificio(dm, Valor(g, "EDIFICIO"));
    const QString detalle = ProveedorSobre(g, parcial) + ComprobanteDePago(g)
                            + (pago.transferencia ? q(" Transf.") + pago.destino + q(" c/") + pago.cuenta.texto
                                                  : q(" Depósito ") + pago.destino);
    // The expense is booked for both kinds; the extraction is added only for a transfer, because a
    // deposit here takes nothing from a bank account.
    QVariantList movimientos{AsentarMovimiento(dm, Gasto(g, periodo, pago.fecha, pago.importe, detalle, Valor(g, "REF")))};
    if (pago.transferencia)
        movimientos << AsentarMovimiento(dm, Extraccion(dm, g, periodo, pago.fecha, pago.cuenta, pago.importe, detalle));
    PagoEnCuenta enCuenta = PagoDeLaFactura(g, pago.fecha, PagoSobre(parcial) + detalle, pago.importe);
    // The last movement is the extraction for a transfer and the expense itself for a deposit, so
    // the list must be complete by now.
    enCuenta.contable = movimientos.last();
    AnotarEnElRegistro(dm, Valor(g, "REF"), AnotarPagoAProveedor(dm, enCuenta), movimientos);
    Descontar(g, pago.importe, pago.fecha);
    operacion.confirmar();
}
