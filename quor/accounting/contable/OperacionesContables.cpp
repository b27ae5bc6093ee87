/*
 * Groups the ledger writes that touch several tables and must stand or fall together: deleting a
 * movement with its payment, and charging an expense to an owner. Both run their steps as a lambda
 * inside EnUnaTransaccion, which commits when all of them succeed and otherwise cancels the
 * pending rows and keeps the first reason. The deletion ends by recomputing the supplier's
 * balances, which replaces the filter of the shared table, so it saves that filter and puts it
 * back.
 */
#include "quor/accounting/contable/OperacionesContables.h"

#include "common/Dinero.h"
#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "platform/db/storage/Transaction.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/collections/schema/ClasesDeEntrada.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/foundation/datos/ImporteQueMueve.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/gastos/LoQueEscribieronLosPagos.h"
#include "quor/liquidation/gastos/PagosDeComprobantes.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

db::Field *F(db::Table &t, const char *campo)
{
    return t.fieldByName(q(campo));
}

// Runs `escribir` in one transaction over the data folder of `tabla`; on a failure `error`
// takes the first reason and every pending row of `tablas` is cancelled.
bool EnUnaTransaccion(db::Table &tabla, std::initializer_list<db::Table *> tablas, db::Error &error,
                      const std::function<bool()> &escribir)
{
    db::Transaction alcance(*tabla.database());
    // Without an active transaction `escribir` is not called, so nothing is written outside one.
    bool escrito = alcance.isActive() && escribir();
    if (escrito)
        escrito = alcance.commit();
    if (!escrito) {
        // A reason that `escribir` left is kept; then the transaction's counts, then the table's,
        // and last the first one found among `tablas`. Each table's error is taken before its
        // cancel, which could replace it.
        if (error.message.isEmpty())
            error = !alcance.error().message.isEmpty() ? alcance.error() : tabla.lastError();
        for (db::Table *t : tablas) {
            if (error.message.isEmpty())
                error = t->lastError();
            t->cancel();
        }
    }
    return escrito;
}

// Posts the edit or insert of `t`; on a refusal `error` takes its reason.
bool Grabar(db::Table &t, db::Error &error)
{
    if (t.post())
        return true;
    error = t.lastError();
    return false;
}

} // namespace

bool RecalcularSaldosDeProveedor(db::Table &cuenta, double proveedor, double nroOp)
{
    // A filter left as it was would carry another supplier's rows.
    if (!cuenta.setFilter(q("Proveedor = %1").arg(NumeroDeFiltro(proveedor))) || !cuenta.setFiltered(true))
        return false;
    // With `nroOp` 50 and rows 40 (SALDO 100), 50 (HABER 30) and 60 (DEBE 20), row 40 only lends
    // its 100; row 50 is then written as 130 and row 60 as 110.
    double saldo = 0;
    // A step that fails ends the recompute as a failure: balances carried over part of the rows
    // are not the supplier's.
    bool hay = cuenta.first();
    for (; hay && !cuenta.eof(); hay = cuenta.next()) {
        if (F(cuenta, "NROOP")->asFloat() < nroOp) {
            saldo = F(cuenta, "SALDO")->asFloat();
            continue;
        }
        // Rounded at every row, so the error of adding doubles does not grow along the account.
        saldo = Dinero::RedondearDiezmilesimos(F(cuenta, "HABER")->asFloat() + saldo - F(cuenta, "DEBE")->asFloat());
        if (!cuenta.edit() || !F(cuenta, "SALDO")->setValue(saldo) || !cuenta.post())
            return false;
    }
    // Reaching the end leaves `hay` true; a first() or next() that failed leaves it false.
    return hay;
}

bool BorrarMovimientoYSuPago(TDM1 &dm, db::Error &error, QString &aviso)
{
    db::Table &movimientos = *dm.Movimientos, &pagos = *dm.CtaProveedores, &comprobantes = *dm.Gastos;
    const qint64 nroOp = F(movimientos, "NroOp")->asInteger();
    // Saved because RecalcularSaldosDeProveedor leaves the table on the supplier's rows; it is put
    // back below after success and failure alike.
    const QString filtro = pagos.filter();
    const bool filtrada = pagos.isFiltered();
    const bool hecho = EnUnaTransaccion(movimientos, {&pagos, &comprobantes}, error, [&] {
        std::optional<std::pair<qint64, FilaDePago>> pago;
        try {
            // Decided inside the write: the payment the movement belongs to goes whole, with
            // everything it wrote, this movement among it.
            pago = PagoDelMovimiento(dm, nroOp);
            // A movement with no payment behind it is deleted alone, and no supplier balance has
            // to change.
            if (!pago)
                return movimientos.deleteRecord();
            aviso = BorrarPagoDeComprobante(dm, pago->first, pago->second);
        } catch (const FallaDePlanilla &falla) {
            // The failure is turned into a false return, so EnUnaTransaccion still runs its
            // cancels and finds the reason already set.
            error.message = falla.mensaje;
            return false;
        }
        return RecalcularSaldosDeProveedor(pagos, pago->second.proveedor, pago->second.nroOp);
    });
    pagos.setFilter(filtro);
    pagos.setFiltered(filtrada);
    if (!hecho) {
        pagos.refresh();
        comprobantes.refresh();
        movimientos.refresh();
    }
    return hecho;
}

CargaDeGasto CargarGastoParticular(TDM1 &dm, const GastoParticular &gasto, db::Error &error)
{
    db::Table &saldos = *dm.Saldos, &entradas = *dm.CtaCte;
    if (const QString rechazo = RechazoDeImporte(gasto.importe); !rechazo.isEmpty()) {
        error.message = rechazo;
        return CargaDeGasto::Fallida;
    }
    // findKey gives false both for a missing row and for a failed read; lastError() tells them
    // apart.
    if (!saldos.findKey({gasto.propietario, gasto.cuenta})) {
        if (!saldos.lastError().isError())
            return CargaDeGasto::SinSaldos;
        error.message = NoSePudoLeer(QStringLiteral("el saldo del propietario"), saldos.lastError().message);
        return CargaDeGasto::Fallida;
    }
    const bool hecho = EnUnaTransaccion(saldos, {&entradas, &saldos}, error, [&] {
        // The same balance serves the entry and the account, so the two agree: 500 with a charge
        // of 120 leaves 620 in GASTOS_S and in SALDO_G.
        const double saldoGastos = F(saldos, "SALDO_G")->asFloat();
        if (!entradas.append())
            return false;
        F(entradas, "PROPIETARI")->setValue(gasto.propietario);
        F(entradas, "CUENTA")->setValue(gasto.cuenta);
        F(entradas, "FECHA")->setValue(gasto.fecha);
        // The other two balances are copied as they stand, since this charge moves only SALDO_G.
        F(entradas, "EXPENSA_S")->setValue(F(saldos, "SALDO_E")->value());
        F(entradas, "INTERES_AC")->setValue(F(saldos, "SALDO_I")->value());
        F(entradas, "GASTOS_DES")->setValue(gasto.concepto);
        F(entradas, "GASTOS_D")->setValue(gasto.importe);
        F(entradas, "GASTOS_S")->setValue(saldoGastos + gasto.importe);
        F(entradas, "RUBRO")->setValue(gasto.rubro);
        F(entradas, "PAGADO")->setValue(false);
        F(entradas, "CLASE")->setValue(int(ClaseDeEntrada::Cargo));
        // The && chain stops at the first refusal: the balance is not touched unless the entry was
        // posted.
        return Grabar(entradas, error) && saldos.edit() && F(saldos, "SALDO_G")->setValue(saldoGastos + gasto.importe)
               && Grabar(saldos, error);
    });
    if (!hecho) {
        entradas.refresh();
        saldos.refresh();
    }
    return hecho ? CargaDeGasto::Cargado : CargaDeGasto::Fallida;
}
