#include "quor/accounting/proveedores/CuentaDeProveedor.h"

#include "common/Dinero.h"
#include "common/ValoresDeFiltro.h"
#include "quor/accounting/contable/OperacionesContables.h"
#include "quor/accounting/proveedores/PrimerValor.h"
#include "quor/foundation/datos/ImporteQueMueve.h"
#include "quor/foundation/datos/RegistroDePagos.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/gastos/PagosDeComprobantes.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include <cmath>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

const QString CerradoNoSeBorra = q("Este movimiento afecta a un período contable\rque fue cerrado y no se puede borrar.");

void BorrarFila(db::Table &tabla)
{
    if (!tabla.deleteRecord())
        throw FallaDePlanilla{tabla.lastError().message};
}

// `tabla` unfiltered on the row of key `clave`; false when there is none. The account's links
// name rows of every building, whatever view another window left.
bool Ubicar(db::Table &tabla, double clave)
{
    tabla.setFiltered(false);
    return clave > 0 && tabla.findKey({clave});
}

// The balances of the supplier's rows from entry `nroOp` on, and the last one kept as the
// supplier's last balance.
void Recalcular(TDM1 &dm, double proveedor, double nroOp)
{
    db::Table &cuenta = *dm.CtaProveedores;
    if (!RecalcularSaldosDeProveedor(cuenta, proveedor, nroOp))
        throw FallaDePlanilla{cuenta.lastError().message};
    FiltrarCuentaDeProveedor(dm, proveedor);
    cuenta.last();
    dm.UltimoSaldoProveedor = Importe(cuenta, "SALDO");
}

// A new row of the supplier's account, its running balance read from the last row.
void NuevaFila(TDM1 &dm, double proveedor, const MovimientoDeProveedor &datos)
{
    db::Table &cuenta = *dm.CtaProveedores;
    FiltrarCuentaDeProveedor(dm, proveedor);
    if (!cuenta.append())
        throw FallaDePlanilla{cuenta.lastError().message};
    Poner(cuenta, "PROVEEDOR", proveedor);
    Poner(cuenta, "EDIFICIO", datos.edificio);
    Poner(cuenta, "FECHA", datos.fecha);
    Poner(cuenta, "CONCEPTO", datos.detalle);
}

// The supplier-account row `cuenta` stands on, as the record of payments names a payment.
FilaDePago FilaActual(const db::Table &cuenta)
{
    return {Importe(cuenta, "PROVEEDOR"), Importe(cuenta, "NROOP")};
}

// The voucher the payment on row `fila` paid: the one its row names, else the first the record of
// payments notes it paid (an order's cheque pays each of its invoices).
qint64 GastoDelPago(TDM1 &dm, qint64 cod, const FilaDePago &fila)
{
    if (cod > 0)
        return cod;
    const QList<AsientoDePago> anotado = RegistroDelPago(BaseDePlanillas(dm), fila);
    return anotado.isEmpty() ? 0 : anotado.first().gasto;
}

} // namespace

void FiltrarCuentaDeProveedor(TDM1 &dm, double proveedor)
{
    db::Table &cuenta = *dm.CtaProveedores;
    cuenta.setIndexName(QString());
    Filtrar(cuenta, q("Proveedor = ") + NumeroDeFiltro(qint64(proveedor)));
}

void CalcularSaldos(TDM1 &dm)
{
    db::Table &cuenta = *dm.CtaProveedores;
    if (cuenta.isEmpty())
        return;
    const double proveedor = Importe(cuenta, "PROVEEDOR"), nroOp = Importe(cuenta, "NROOP");
    OperacionDePlanilla operacion(dm);
    Recalcular(dm, proveedor, nroOp);
    operacion.confirmar();
    cuenta.findKey({proveedor, nroOp});
}

bool TieneSaldoInicial(TDM1 &dm)
{
    db::Table &cuenta = *dm.CtaProveedores;
    return cuenta.first() && !cuenta.isEmpty() && Importe(cuenta, "COD") == -1;
}

void IngresarSaldoInicial(TDM1 &dm, double proveedor, const QDate &fecha, const QString &concepto, double monto)
{
    db::Table &cuenta = *dm.CtaProveedores;
    OperacionDePlanilla operacion(dm);
    NuevaFila(dm, proveedor, {0, fecha, concepto, 0});
    Poner(cuenta, "NROOP", -1);
    Poner(cuenta, "COD", -1);
    Poner(cuenta, monto >= 0 ? "HABER" : "DEBE", std::abs(monto));
    Poner(cuenta, "SALDO", monto);
    Grabar(cuenta);
    Recalcular(dm, proveedor, -1);
    operacion.confirmar();
}

void IngresarNota(TDM1 &dm, double proveedor, const MovimientoDeProveedor &nota, bool credito)
{
    ExigirImporteQueMueve(nota.importe);
    db::Table &cuenta = *dm.CtaProveedores;
    OperacionDePlanilla operacion(dm);
    NuevaFila(dm, proveedor, nota);
    Poner(cuenta, "COD", 0);
    Poner(cuenta, credito ? "HABER" : "DEBE", nota.importe);
    Poner(cuenta, "SALDO", Dinero::RedondearDiezmilesimos(dm.UltimoSaldoProveedor + (credito ? nota.importe : -nota.importe)));
    Grabar(cuenta);
    operacion.confirmar();
}

void IngresarAnticipo(TDM1 &dm, double proveedor, const QString &nombre, const MovimientoDeProveedor &anticipo, int cuenta,
                      int rubro)
{
    ExigirImporteQueMueve(anticipo.importe);
    db::Table &movimientos = *dm.Movimientos, &filas = *dm.CtaProveedores;
    OperacionDePlanilla operacion(dm);
    const QVariant periodo = PrimerValor(dm, q("SELECT PERIODO FROM Edificio WHERE COD = ?"), {anticipo.edificio});
    QVariant contable;
    if (periodo.isValid()) {
        movimientos.setFiltered(false);
        if (!movimientos.append())
            throw FallaDePlanilla{movimientos.lastError().message};
        Poner(movimientos, "Edificio", anticipo.edificio);
        Poner(movimientos, "Periodo", periodo);
        Poner(movimientos, "Detalle", nombre + q(": ") + anticipo.detalle);
        Poner(movimientos, "Debe", anticipo.importe);
        Poner(movimientos, "Cuenta", cuenta);
        Poner(movimientos, "Subcuenta", rubro);
        Poner(movimientos, "Moneda", proveedor);
        Poner(movimientos, "Ref", -1);
        Grabar(movimientos);
        contable = Valor(movimientos, "NroOp");
    }
    NuevaFila(dm, proveedor, anticipo);
    Poner(filas, "HABER", anticipo.importe);
    Poner(filas, "SALDO", Dinero::RedondearDiezmilesimos(dm.UltimoSaldoProveedor + anticipo.importe));
    Poner(filas, "CONTABLE", contable);
    Grabar(filas);
    operacion.confirmar();
}

Negativa NegativaAModificar(TDM1 &dm)
{
    db::Table &cuenta = *dm.CtaProveedores;
    // A voucher's payment changes with the voucher, all it wrote at once; an order's cheque names
    // no voucher on its row, but the record of payments knows it paid some.
    if (Ubicar(*dm.Gastos, Importe(cuenta, "COD")) || !RegistroDelPago(BaseDePlanillas(dm), FilaActual(cuenta)).isEmpty())
        return {q("Este registro no puede ser modificado."), true};
    if (Ubicar(*dm.Movimientos, Importe(cuenta, "CONTABLE")) && Valor(*dm.Movimientos, "Cerrada").toBool())
        return {q("Este movimiento afecta a un período contable\rque fue cerrado y no se puede modificar."), false};
    return {};
}

void ModificarFila(TDM1 &dm, const MovimientoDeProveedor &nuevo)
{
    ExigirImporteQueMueve(nuevo.importe);
    db::Table &cuenta = *dm.CtaProveedores, &movimientos = *dm.Movimientos;
    const double proveedor = Importe(cuenta, "PROVEEDOR"), nroOp = Importe(cuenta, "NROOP");
    OperacionDePlanilla operacion(dm);
    // Decided again inside the write, on the rows as they stand now: another workstation may have
    // closed the movement's period since the window asked.
    if (const Negativa negativa = NegativaAModificar(dm); !negativa.texto.isEmpty())
        throw FallaDePlanilla{negativa.texto};
    if (Ubicar(movimientos, Importe(cuenta, "CONTABLE"))) {
        if (!movimientos.edit())
            throw FallaDePlanilla{movimientos.lastError().message};
        Poner(movimientos, "Fecha", nuevo.fecha);
        Poner(movimientos, Importe(movimientos, "Debe") != 0 ? "Debe" : "Haber", nuevo.importe);
        Poner(movimientos, "Edificio", nuevo.edificio);
        Grabar(movimientos);
    }
    if (!cuenta.edit())
        throw FallaDePlanilla{cuenta.lastError().message};
    Poner(cuenta, "FECHA", nuevo.fecha);
    Poner(cuenta, "CONCEPTO", nuevo.detalle);
    Poner(cuenta, Importe(cuenta, "DEBE") != 0 ? "DEBE" : "HABER", nuevo.importe);
    Poner(cuenta, "EDIFICIO", nuevo.edificio);
    Grabar(cuenta);
    Recalcular(dm, proveedor, nroOp);
    operacion.confirmar();
    cuenta.findKey({proveedor, nroOp});
}

PlanDeBorrado PlanearBorrado(TDM1 &dm)
{
    using Accion = PlanDeBorrado::Accion;
    db::Table &cuenta = *dm.CtaProveedores, &movimientos = *dm.Movimientos, &gastos = *dm.Gastos;
    if (cuenta.isEmpty())
        return {};
    const double cod = std::trunc(Importe(cuenta, "COD"));
    const bool m = Ubicar(movimientos, std::trunc(Importe(cuenta, "CONTABLE")));
    const bool g = Ubicar(gastos, cod);
    if (cod == -1)
        return {Accion::Fila, q("Esta operación borrará el saldo inicial del proveedor.\r¿Desea proceder?"), {}};
    // A payment order's cheque names no invoice on its row: the record of payments knows it paid some.
    if (!m && !g && !RegistroDelPago(BaseDePlanillas(dm), FilaActual(cuenta)).isEmpty())
        return {Accion::Pago, {}, {}};
    if (!m && !g)
        return {Accion::Fila, Importe(cuenta, "HABER") > 0 ? q("Esta operación borrará la nota de crédito.\r¿Desea proceder?")
                                                            : q("Esta operación borrará la nota de débito.\r¿Desea proceder?"), {}};
    if (m && Valor(movimientos, "Cerrada").toBool())
        return {Accion::Nada, {}, CerradoNoSeBorra};
    if (g && Valor(gastos, "LIQUIDADO").toBool())
        return {Accion::Nada, {}, q("Este movimiento afecta a un gasto de una liquidación\rque fue aceptada y no se puede borrar.")};
    if (!g)
        return {Accion::Anticipo, q("Esta operación borrará el anticipo.\r¿Desea proceder?"), {}};
    if (m)
        return {Importe(cuenta, "HABER") > 0 ? Accion::Pago : Accion::Nada, {}, {}};
    // Amounts compared in whole ten-thousandths, as they are kept.
    const qint64 importe = Dinero::ADiezmilesimos(Importe(gastos, "IMPORTE"));
    const qint64 saldo = Dinero::ADiezmilesimos(Importe(gastos, "SALDO"));
    if (importe == saldo && !Valor(gastos, "PAGADO").toBool())
        return {Accion::Comprobante, q("Esta operación también borrará el comprobante de gastos.\r¿Desea proceder?"), {}};
    if (importe <= saldo)
        return {};
    // The payments' movements go with the invoice: a closed one keeps all of it.
    if (PrimerValor(dm, q("SELECT COUNT(*) FROM CtaProveedores c JOIN Movimientos m ON m.NroOp = c.CONTABLE "
                        "WHERE c.COD = ? AND m.Cerrada <> 0"), {cod}).toInt() > 0)
        return {Accion::Nada, {}, CerradoNoSeBorra};
    return {Accion::ComprobanteYPagos,
            q("Esta operación también borrará el comprobante de gastos y los pagos asociados.\r¿Desea proceder?"), {}};
}

QString Borrar(TDM1 &dm, const PlanDeBorrado &plan)
{
    using Accion = PlanDeBorrado::Accion;
    db::Table &cuenta = *dm.CtaProveedores, &movimientos = *dm.Movimientos, &gastos = *dm.Gastos;
    if (plan.accion == Accion::Nada || cuenta.isEmpty())
        return {};
    const double proveedor = Importe(cuenta, "PROVEEDOR"), nroOp = Importe(cuenta, "NROOP");
    const double contable = std::trunc(Importe(cuenta, "CONTABLE")), cod = std::trunc(Importe(cuenta, "COD"));
    OperacionDePlanilla operacion(dm);
    // Decided again inside the write, on the rows as they stand now: what another workstation
    // changed since the plan was told (a period closed, an invoice paid) is not deleted over.
    const PlanDeBorrado ahora = PlanearBorrado(dm);
    if (!ahora.negativa.isEmpty())
        throw FallaDePlanilla{ahora.negativa};
    if (ahora.accion != plan.accion)
        throw FallaDePlanilla{q("El registro fue modificado por otro usuario; no se borró nada.")};
    QString aviso;
    if (plan.accion == Accion::Anticipo && Ubicar(movimientos, contable))
        BorrarFila(movimientos);
    // A payment goes with all it wrote, and an invoice with all its payments wrote (one marked
    // unpaid by hand may still have some).
    const bool comprobante = plan.accion == Accion::Comprobante || plan.accion == Accion::ComprobanteYPagos;
    if (plan.accion == Accion::Pago)
        aviso = BorrarPagoDeComprobante(dm, GastoDelPago(dm, qint64(cod), {proveedor, nroOp}), {proveedor, nroOp});
    else if (comprobante && Ubicar(gastos, cod))
        aviso = BorrarComprobante(dm);
    else
        BorrarFila(cuenta);
    FiltrarCuentaDeProveedor(dm, proveedor);
    if (!cuenta.isEmpty()) {
        cuenta.findNearest({proveedor, nroOp});
        if (cuenta.eof())
            cuenta.last();
        const double actual = Importe(cuenta, "NROOP");
        Recalcular(dm, proveedor, actual);
        cuenta.findKey({proveedor, actual});
    }
    operacion.confirmar();
    return aviso;
}
