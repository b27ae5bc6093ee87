/*
 * Books, deletes and re-prices payments of supplier vouchers, keeping the voucher, the ledger
 * movements and the supplier's account in step. The larger changes open an OperacionDePlanilla,
 * write through the shared table objects and end with confirmar; a failed step throws, and the
 * guards on the stack cancel the pending edit and reset the view on the way out.
 * BorrarPagoDeComprobante runs inside its caller's operation instead. What an earlier payment
 * wrote is gathered as a PagoEscrito before it is deleted or changed. In the supplier's account a
 * debit lowers the running balance and a payment raises it.
 */
#include "quor/liquidation/gastos/PagosDeComprobantes.h"

#include "common/Dinero.h"
#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "platform/sys/Clock.h"
#include "quor/foundation/datos/ImporteQueMueve.h"
#include "quor/foundation/datos/RegistroDePagos.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/gastos/LoQueEscribieronLosPagos.h"
#include "quor/liquidation/gastos/VistaPasajera.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include <cmath>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

QString Texto(const db::Table &t, const char *campo)
{
    return t.fieldByName(q(campo))->asString();
}

// A refused edit becomes an exception, so callers need no check of their own and an operation
// stops short of confirmar.
void Editar(db::Table &t)
{
    if (!t.edit())
        throw FallaDePlanilla{t.lastError().message};
}

void Borrar(db::Table &t)
{
    if (!t.deleteRecord())
        throw FallaDePlanilla{t.lastError().message};
}

// "F. Nro.1234": the voucher as payment texts name it.
QString Comprobante(const db::Table &g)
{
    return Texto(g, "COMPROBANT") + q(". Nro.") + Texto(g, "NUMERO");
}

// The current row put in edit for an operation; unless the operation posted it, the edit is
// cancelled when this goes.
class EdicionPasajera
{
public:
    // When Editar throws here the object was never built, so its destructor does not run and there
    // is no edit to cancel.
    explicit EdicionPasajera(db::Table &tabla) : tabla_(tabla) { Editar(tabla_); }
    ~EdicionPasajera()
    {
        // A posted row has left the Edit state, so after a successful Grabar nothing is cancelled.
        if (tabla_.state() == db::Table::State::Edit)
            tabla_.cancel();
    }
    EdicionPasajera(const EdicionPasajera &) = delete;
    EdicionPasajera &operator=(const EdicionPasajera &) = delete;

private:
    db::Table &tabla_;
};

void ExigirComprobante(TDM1 &dm)
{
    if (dm.Gastos->isEmpty())
        throw FallaDePlanilla{q("No hay ningún comprobante seleccionado.")};
}

// The movements and the deferred cheque of `pago` at `importe`: the expense on its side, the
// extraction on its own, the cheque while it waits (once paid, its movements carry it).
void PagarConOtroImporte(TDM1 &dm, const PagoEscrito &pago, double importe)
{
    const auto cambiar = [importe](db::Table &tabla, const QVariantList &clave, const QString &que,
                                   std::initializer_list<const char *> campos) {
        VistaPasajera vista(tabla);
        // A filter or another order left on the table could keep the key search from reaching the
        // row.
        tabla.setFiltered(false);
        tabla.setIndexName(QString());
        if (!BuscarClave(tabla, clave, que))
            return;
        Editar(tabla);
        // Only the side that already holds an amount is rewritten: an extraction with Debe 0 and
        // Haber 100 becomes Haber 150 at an importe of 150, and its Debe stays 0.
        for (const char *campo : campos)
            if (Importe(tabla, campo) != 0)
                Poner(tabla, campo, importe);
        Grabar(tabla);
    };
    for (qint64 movimiento : pago.movimientos)
        cambiar(*dm.Movimientos, {movimiento}, q("el movimiento %1").arg(movimiento), {"Debe", "Haber"});
    if (pago.diferido > 0)
        cambiar(*dm.Diferidos, {pago.diferido}, q("el cheque diferido %1").arg(pago.diferido), {"Importe"});
}

} // namespace

void PagarComprobante(TDM1 &dm, double pago, const QDate &fecha, const QDate &fechaPago)
{
    ExigirComprobante(dm);
    ExigirImporteQueMueve(pago);
    db::Table &g = *dm.Gastos;
    db::Table &mov = *dm.Movimientos;
    db::Table &cta = *dm.CtaProveedores;
    // Declared before the guards below so that it is destroyed after them: on a failure the
    // voucher's edit is cancelled and the account's view reset while the operation still exists.
    OperacionDePlanilla operacion(dm);
    VistaPasajera vistaCta(cta);
    // A payment that fails leaves the voucher as it was, not half-edited.
    EdicionPasajera edicion(g);
    const bool pagado = DescontarPago(g, pago, fechaPago);

    // A building whose row could not be read is not a building that is gone.
    const QVariant edificio = Valor(g, "EDIFICIO");
    const auto delEdificio = [&dm, &edificio](const char *campo) {
        return BuscarValor(*dm.Edificios, q("COD"), {edificio}, q(campo), ElEdificio(edificio));
    };
    // COD is looked up by itself only to learn whether the building has a row; a null PERIODO
    // alone could not tell that.
    if (delEdificio("COD").isNull())
        throw FallaDePlanilla{QString::fromUtf8("No se encontró el edificio ") + Texto(g, "EDIFICIO")};
    const QVariant periodo = delEdificio("PERIODO");
    if (!mov.append())
        throw FallaDePlanilla{mov.lastError().message};
    Poner(mov, "Fecha", fecha);
    Poner(mov, "Periodo", periodo);
    Poner(mov, "Edificio", Valor(g, "EDIFICIO"));
    Poner(mov, "Cuenta", Valor(g, "CUENTA"));
    Poner(mov, "Subcuenta", Valor(g, "RUBRO"));
    Poner(mov, "Debe", pago);
    Poner(mov, "Detalle", Texto(g, "NombreProve") + (pagado ? q(" S/") : q(" a cuenta  S/")) + Comprobante(g));
    Poner(mov, "Ref", Valor(g, "REF"));
    Grabar(mov);

    // The insert rule takes the balance of the last row in view: this supplier's last one.
    Filtrar(cta, q("Proveedor = ") + NumeroDeFiltro(Importe(g, "PROVEEDOR")));
    cta.setIndexName(QString());
    if (!cta.append())
        throw FallaDePlanilla{cta.lastError().message};
    // UltimoSaldoProveedor is set by the append above, which is why the filter goes on before it.
    // With a last balance of -1000, a payment of 400 leaves -600; a residue under a cent on either
    // side of zero is stored as 0.
    double saldoProveedor = pago + dm.UltimoSaldoProveedor;
    if (std::abs(saldoProveedor) < 0.01)
        saldoProveedor = 0;
    Poner(cta, "EDIFICIO", Valor(g, "EDIFICIO"));
    Poner(cta, "PROVEEDOR", Valor(g, "PROVEEDOR"));
    Poner(cta, "FECHA", fecha);
    Poner(cta, "CONCEPTO", (pagado ? q("Pago ") : q("Pago a cuenta ")) + Comprobante(g));
    Poner(cta, "HABER", pago);
    Poner(cta, "SALDO", saldoProveedor);
    Poner(cta, "COD", Valor(g, "REF"));
    // Read after the movement was posted, with mov still on that row: this number is what ties the
    // account row to its ledger movement.
    Poner(cta, "CONTABLE", Valor(mov, "NroOp"));
    Grabar(cta);
    AnotarAsientoDePago(BaseDePlanillas(dm), {qint64(Importe(g, "REF")), {Importe(cta, "PROVEEDOR"), Importe(cta, "NROOP")},
                                              qint64(Importe(mov, "NroOp"))});

    // The voucher is posted last, once both rows and the note of the payment are written; until
    // then its edit can still be cancelled.
    Grabar(g);
    operacion.confirmar();
}

// Paying 60 of 100 leaves 40 and PAGADO is not touched; paying 99.995 leaves 0.005, which becomes
// 0 and marks it paid. A payment above the balance also ends at 0, never below.
bool DescontarPago(db::Table &g, double pago, const QDate &fecha)
{
    double saldo = Importe(g, "SALDO") - pago;
    if (saldo < 0.01)
        saldo = 0;
    const bool pagado = !(saldo > 0);
    Poner(g, "SALDO", saldo);
    if (pagado)
        Poner(g, "PAGADO", true);
    Poner(g, "FECHA_PAG", fecha);
    return pagado;
}

QString LosMovimientosDelComprobante()
{
    return q("los movimientos del comprobante en la cuenta del proveedor");
}

QString BorrarComprobante(TDM1 &dm)
{
    ExigirComprobante(dm);
    db::Table &g = *dm.Gastos;
    db::Table &cta = *dm.CtaProveedores;
    const qint64 ref = qint64(Importe(g, "REF"));
    OperacionDePlanilla operacion(dm);
    // Decided on the voucher as it stands inside the write: another workstation may have accepted
    // a liquidation with it since the window asked.
    const std::optional<bool> liquidado = ComprobanteLiquidado(dm, ref);
    if (!liquidado)
        throw FallaDePlanilla{q("El comprobante %1 ya no existe: otro usuario lo borró.").arg(ref)};
    if (*liquidado)
        throw FallaDePlanilla{q("Este gasto ya fue incluido en una liquidación que fue aceptada.\rNo es posible borrarlo.")};
    // Gathered before anything is deleted, since the rows and notes that tell what each payment
    // wrote go away below. All payments are checked before the first one is deleted.
    const QList<PagoEscrito> pagos = PagosDelComprobante(dm, ref);
    for (const PagoEscrito &pago : pagos)
        ExigirPagoPropio(ref, pago);
    QStringList noHallados;
    for (const PagoEscrito &pago : pagos) {
        BorrarLoEscrito(dm, pago);
        if (!pago.noHallado.isEmpty())
            noHallados << pago.noHallado;
    }
    {
        // The voucher's own debit, and any row of its account a payment left behind.
        VistaPasajera vistaCta(cta);
        Filtrar(cta, q("Cod = ") + NumeroDeFiltro(double(ref)));
        // Each deletion takes the row out of the view, so the loop goes back to the first one
        // until none is left. Checking every read keeps a failed one from passing for an empty
        // view.
        for (ExigirLectura(cta.first(), cta, LosMovimientosDelComprobante()); !cta.isEmpty();
             ExigirLectura(cta.first(), cta, LosMovimientosDelComprobante()))
            Borrar(cta);
    }
    OlvidarGasto(BaseDePlanillas(dm), ref);
    Borrar(g);
    operacion.confirmar();
    return AvisoDeNoHallados(noHallados);
}

QString BorrarPagoDeComprobante(TDM1 &dm, qint64 gasto, const FilaDePago &fila)
{
    // The payment is read while its row still exists; its haber is needed again after the
    // deletion, to give the voucher its debt back.
    const PagoEscrito pago = PagoDelComprobante(dm, gasto, fila);
    ExigirPagoPropio(gasto, pago);
    BorrarLoEscrito(dm, pago);
    db::Table &g = *dm.Gastos;
    const VistaConservada vista(g);
    g.setFiltered(false);
    g.setIndexName(QString());
    if (BuscarClave(g, {gasto}, q("el comprobante %1").arg(gasto))) {
        Editar(g);
        // A voucher owing 40 whose deleted payment credited 60 owes 100 again. When the voucher's
        // row is not found, the payment is still deleted and this step is skipped.
        Poner(g, "SALDO", Dinero::RedondearDiezmilesimos(Importe(g, "SALDO") + pago.haber));
        Poner(g, "PAGADO", false);
        Grabar(g);
    }
    return AvisoDeNoHallados(pago.noHallado.isEmpty() ? QStringList() : QStringList{pago.noHallado});
}

void ModificarImporteComprobante(TDM1 &dm, double nuevo)
{
    ExigirImporteQueMueve(nuevo);
    ExigirComprobante(dm);
    db::Table &g = *dm.Gastos;
    db::Table &cta = *dm.CtaProveedores;
    // The old amount is kept because the debit's balance moves by the difference, and IMPORTE is
    // overwritten only at the end.
    const double anterior = Importe(g, "IMPORTE");
    const qint64 ref = qint64(Importe(g, "REF"));
    OperacionDePlanilla operacion(dm);
    {
        VistaPasajera vistaCta(cta);
        Filtrar(cta, q("Cod = ") + NumeroDeFiltro(double(ref)));
        ExigirLectura(cta.first(), cta, LosMovimientosDelComprobante());
        if (!cta.isEmpty()) {
            Editar(cta);
            Poner(cta, "DEBE", nuevo);
            // Going from 100 to 150, a debit row at -100 moves to -150. A following payment of the
            // whole amount then credits 150 instead of 100, so its own balance stays as it was and
            // is not rewritten.
            Poner(cta, "SALDO", Importe(cta, "SALDO") - nuevo + anterior);
            Grabar(cta);
            ExigirLectura(cta.next(), cta, LosMovimientosDelComprobante());
            if (!cta.eof()) {
                // The payment that follows the debit is paid at the new amount, all of what it wrote.
                const PagoEscrito pago = PagoDelComprobante(dm, ref, {Importe(cta, "PROVEEDOR"), Importe(cta, "NROOP")});
                ExigirPagoPropio(ref, pago);
                if (!pago.noHallado.isEmpty())
                    throw FallaDePlanilla{q("No se encontró %1, que una versión anterior del programa asentó sin anotarlo "
                                            "con su pago: el importe no se cambió.").arg(pago.noHallado)};
                Editar(cta);
                Poner(cta, "HABER", nuevo);
                Grabar(cta);
                PagarConOtroImporte(dm, pago, nuevo);
            }
        }
    }
    Editar(g);
    Poner(g, "IMPORTE", nuevo);
    Grabar(g);
    operacion.confirmar();
}

void MarcarLiquidado(TDM1 &dm, bool liquidado)
{
    ExigirComprobante(dm);
    db::Table &g = *dm.Gastos;
    Editar(g);
    Poner(g, "LIQUIDADO", liquidado);
    Grabar(g);
}

void MarcarPagado(TDM1 &dm, bool pagado)
{
    ExigirComprobante(dm);
    db::Table &g = *dm.Gastos;
    Editar(g);
    // Unpaid restores the balance from IMPORTE, whatever had been paid on account: a voucher of
    // 100 owing 40 goes back to 100.
    Poner(g, "SALDO", pagado ? 0.0 : Importe(g, "IMPORTE"));
    Poner(g, "PAGADO", pagado);
    Grabar(g);
}
