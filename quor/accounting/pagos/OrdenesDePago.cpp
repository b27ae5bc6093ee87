/*
 * Stores a payment order and spends its means of payment on its invoices. EmitirOrdenDePago reads
 * what the invoices owe now, writes the order with its lines and means, and then hands the means
 * one by one to Ejecucion, which books them through the writers of AsientosDePago. The list
 * `saldos` is shared along the way: it runs parallel to the order's invoices, and what one means
 * leaves owing is where the next one starts. It all happens between the opening of the operation
 * and its confirmation, so an exception on the way leaves the order unconfirmed.
 */
#include "quor/accounting/pagos/OrdenesDePago.h"

#include "common/Dinero.h"
#include "common/ValoresDeFiltro.h"
#include "quor/accounting/pagos/AsientosDePago.h"
#include "quor/accounting/proveedores/PrimerValor.h"
#include "quor/accounting/proveedores/RepartoDeOrden.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/ImporteQueMueve.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/datos/UltimoNumero.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include <QStringList>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

using Dinero::DeDiezmilesimos;

// A table of the data folder to write through, apart from the data module's objects.
class Escritura
{
public:
    // Takes only the table's name from `comoEsta` and opens a separate cursor on it, with its own
    // filter. A cursor that does not open throws here, so tabla() is not used on a closed one.
    Escritura(TDM1 &dm, db::Table *comoEsta, const QString &filtro = QString())
        : cursor_(dm.Database1, comoEsta->tableName(), filtro)
    {
        if (!cursor_.abierto())
            throw FallaDePlanilla{cursor_.tabla().lastError().message};
    }
    db::Table &tabla() { return cursor_.tabla(); }
    // Appends, fills and posts one row, so no half-filled row is pending between two calls.
    void agregar(std::initializer_list<std::pair<const char *, QVariant>> campos)
    {
        db::Table &t = tabla();
        if (!t.append())
            throw FallaDePlanilla{t.lastError().message};
        for (const auto &[campo, valor] : campos)
            Poner(t, campo, valor);
        Grabar(t);
    }

private:
    CursorPropio cursor_;
};

// The last ID plus one: after 41 comes 42, whatever `numeroInicial` says. With no order stored
// yet, 100 gives 100, while 0 or -1 gives 1.
int NumeroDeOrden(TDM1 &dm, int numeroInicial)
{
    const QVariant ultimo = UltimoNumero(*dm.OPago, q("ID"));
    if (!ultimo.isNull())
        return ultimo.toInt() + 1;
    return numeroInicial > 0 ? numeroInicial : 1;
}

// One means paid against the order's invoices, which `gastos` holds.
class Ejecucion
{
public:
    // Keeps references to the order, the invoices' table and the balances, so the three must
    // outlive it; the balances are the caller's list, changed from one pagar to the next.
    Ejecucion(TDM1 &dm, const OrdenDePago &orden, int numero, db::Table &gastos, QList<SaldoEnOrden> &saldos)
        : dm_(dm), orden_(orden), gastos_(gastos), saldos_(saldos), o_(q(" (OP:%1)").arg(numero)), numero_(numero)
    {
    }

    // Splits one means over the invoices still owing, books the parts and updates the invoices,
    // then books what belongs to the means as a whole, and last notes both in the record of
    // payments.
    void pagar(const MedioDePago &m)
    {
        // Also lowers the balances in saldos_. With invoices owing 100 and 50, a means of 120
        // gives a part of 100 that settles the first and a part of 20 that leaves the second owing
        // 30.
        const QList<ParteDeMedio> partes = RepartirMedio(saldos_, m.monto);
        if (partes.isEmpty())
            return;
        const bool diferido = m.tipo == q("CHEQUE DIF.");
        const bool cheque = diferido || m.tipo == q("CHEQUE");
        // An account of building 0 books on the building of the first invoice it pays.
        ir(partes.first().factura);
        // Both 0, the shared building, and -1, no account, fall back to the building of the row
        // `gastos_` stands on, which is why the move to the first invoice comes before.
        const QVariant edificioBanco = m.edificioCuenta > 0 ? QVariant(m.edificioCuenta) : campo("EDIFICIO");
        QVariant nroDiferido;
        // Registered before the walk because its number goes into the invoices and the supplier's
        // row, and while `gastos_` still stands on the first invoice, whose fields it may read.
        if (diferido)
            nroDiferido = registrarDiferido(m, edificioBanco);
        QVariant proveedor;
        QList<Asentado> asentados;
        for (const ParteDeMedio &parte : partes) {
            // campo and asentar read the row the cursor stands on, so it has to move to the part's
            // invoice first.
            ir(parte.factura);
            proveedor = campo("PROVEEDOR");
            asentados << asentar(m, parte);
            editar();
            Poner(gastos_, "SALDO", DeDiezmilesimos(saldos_.at(parte.factura).saldo));
            if (parte.saldada)
                Poner(gastos_, "PAGADO", true);
            // A cheque leaves the order's date on the invoice, not its own, which may lie ahead
            // when it is deferred.
            Poner(gastos_, "FECHA_PAG", cheque ? orden_.fecha : m.fecha);
            if (cheque)
                Poner(gastos_, "OP", numero_);
            if (diferido)
                Poner(gastos_, "SUBCUENTA", nroDiferido);
            Grabar(gastos_);
        }
        const double monto = DeDiezmilesimos(m.monto);
        QVariant extraccion;
        if (cheque) {
            // The row names the building the cheque is drawn for, the one its bank movement books on.
            PagoEnCuenta enCuenta{edificioBanco, proveedor, m.fecha, q("Pago") + o_ + q(" Ch.") + m.numero + q(" Bco.") + m.banco,
                                  monto, {}, {}, {}, numero_};
            enCuenta.diferido = nroDiferido;
            // One row of the supplier's account is the payment of every invoice the cheque paid.
            const FilaDePago fila = AnotarPagoAProveedor(dm_, enCuenta);
            for (Asentado &asentado : asentados)
                asentado.fila = fila;
            // A deferred cheque takes nothing out of the bank yet, so it books no extraction; it
            // is booked here, once for the whole amount, only for a cheque paid now.
            if (!diferido)
                extraccion = extraer(m, edificioBanco, orden_.nombreProveedor + o_ + q(" Ch.") + m.numero + q("Bco. ") + m.banco);
        } else if (m.tipo == q("TRANSFER.")) {
            extraccion = extraer(m, edificioBanco, orden_.nombreProveedor + o_ + q(" Transfer. ") + m.banco);
        }
        // The extraction of the whole means is a payment of each invoice it paid.
        for (Asentado &asentado : asentados) {
            // Stays invalid for cash, deposits and deferred cheques. A cheque that paid two
            // invoices with movements 10 and 11 and extraction 12 is noted as 10 and 12 under the
            // first, 11 and 12 under the second.
            if (extraccion.isValid())
                asentado.movimientos << extraccion;
            AnotarEnElRegistro(dm_, asentado.gasto, asentado.fila, asentado.movimientos);
        }
    }

private:
    QVariant campo(const char *nombre) const { return Valor(gastos_, nombre); }
    // `factura` is an index into the order's list, the same one the parts and saldos_ use. An
    // invoice that is not found throws, so no amount is booked on the wrong row.
    void ir(int factura)
    {
        if (!gastos_.findKey({orden_.facturas.at(factura).ref}))
            throw FallaDePlanilla{gastos_.lastError().message};
    }
    void editar()
    {
        if (!gastos_.edit())
            throw FallaDePlanilla{gastos_.lastError().message};
    }

    // Before the walk: the cheque waits for its payment date; it names the invoice when the order
    // has one.
    QVariant registrarDiferido(const MedioDePago &m, const QVariant &edificio)
    {
        // Counts the order's invoices, not those this cheque reaches: in an order of two, the row
        // gets -1 in both fields even if the cheque pays just one.
        const bool una = orden_.facturas.size() == 1;
        return RegistrarDiferido(dm_, {orden_.fecha, m.fecha, edificio, m.cuenta, una ? campo("RUBRO") : QVariant(-1),
                                       una ? campo("REF") : QVariant(-1), numero_, DeDiezmilesimos(m.monto),
                                       orden_.nombreProveedor + o_, m.numero, m.banco});
    }

    QVariant extraer(const MedioDePago &m, const QVariant &edificio, const QString &detalle)
    {
        // An empty setting gives a null subaccount; toInt alone would turn it into 0.
        const QVariant extracciones = dm_.RubroExtracciones.isEmpty() ? QVariant() : QVariant(dm_.RubroExtracciones.toInt());
        return AsentarMovimiento(dm_, {m.fecha, PeriodoDelEdificio(dm_, edificio), edificio, m.cuenta, extracciones, {}, 0,
                                       DeDiezmilesimos(m.monto), detalle});
    }

    // What a means booked for one invoice: its expense, and its row of the supplier's account (a
    // cheque's is the whole means' row, written after the walk).
    struct Asentado {
        QVariant gasto;
        FilaDePago fila;
        QVariantList movimientos;
    };

    // What one invoice's part books, after the kind of the means.
    Asentado asentar(const MedioDePago &m, const ParteDeMedio &parte)
    {
        Asentado asentado{campo("REF"), {}, {}};
        // Nothing goes to the ledger yet: only the invoice's REF is returned, and pagar adds the
        // supplier's row later.
        if (m.tipo == q("CHEQUE DIF."))
            return asentado;
        const double p = DeDiezmilesimos(parte.importe);
        const QString comprobante = ComprobanteDePago(gastos_);
        const bool saldada = parte.saldada;
        const QString nombre = orden_.nombreProveedor;
        MovimientoDePago gasto{m.fecha, PeriodoDelEdificio(dm_, campo("EDIFICIO")), campo("EDIFICIO"), campo("CUENTA"),
                               campo("RUBRO"), campo("REF"), p, 0, {}};
        // Left empty by the plain cheque alone, and that is the sign below to write no supplier's
        // row for this part: pagar writes a single one for the whole cheque.
        QString concepto;
        if (m.tipo == q("EFECTIVO")) {
            gasto.detalle = nombre + (saldada ? q(" S/") : q(" a cuenta  S/")) + comprobante + o_;
            concepto = (saldada ? q("Pago ") : q("Pago a cuenta ")) + comprobante + o_;
        } else if (m.tipo == q("CHEQUE")) {
            // A cheque's expense goes to the ledger without the invoice's reference, unlike that
            // of the other kinds.
            gasto.ref = QVariant();
            gasto.detalle = nombre + o_ + (saldada ? q(" S/") : q(" a cuenta  S/")) + comprobante + q(" Ch.") + m.numero + q(" ") + m.banco;
        } else if (m.tipo == q("DEPOSITO")) {
            gasto.detalle = nombre + o_ + (saldada ? q(" S/") : q(" a cuenta  S/")) + comprobante + q(" Depósito ") + m.banco;
            concepto = (saldada ? q("Pago") : q("Pago a cuenta ")) + o_ + q(" S/") + comprobante + q(" Depósito ") + m.banco;
        } else {
            gasto.detalle = nombre + o_ + (saldada ? q(" S/") : q(" a cuenta S/")) + comprobante + q(" Transf.") + m.banco;
            concepto = (saldada ? q("Pago") : q("Pago a cuenta ")) + o_ + q(" S/") + comprobante + q(" Transf.") + m.banco;
        }
        const QVariant movimiento = AsentarMovimiento(dm_, gasto);
        asentado.movimientos << movimiento;
        // The supplier's row carries the invoice's REF as its COD and the movement just booked as
        // CONTABLE, so it has to follow the ledger.
        if (!concepto.isEmpty())
            asentado.fila = AnotarPagoAProveedor(
                dm_, {campo("EDIFICIO"), campo("PROVEEDOR"), m.fecha, concepto, p, campo("REF"), movimiento, {}, {}});
        return asentado;
    }

    TDM1 &dm_;
    const OrdenDePago &orden_;
    db::Table &gastos_;
    QList<SaldoEnOrden> &saldos_;
    const QString o_;
    const int numero_;
};

} // namespace

int EmitirOrdenDePago(TDM1 &dm, const OrdenDePago &orden)
{
    // Checked before the operation opens, so an amount that is refused has touched no table.
    for (const MedioDePago &medio : orden.medios)
        ExigirImporteQueMueve(Dinero::DeDiezmilesimos(medio.monto));
    OperacionDePlanilla operacion(dm);
    QStringList refs;
    for (const FacturaDeOrden &f : orden.facturas)
        refs << q("(REF = %1)").arg(NumeroDeFiltro(f.ref));
    // Holds just the order's invoices, as in "(REF = 12) or (REF = 15)"; the searches by REF below
    // and in Ejecucion run within this filter.
    Escritura gastos(dm, dm.Gastos, refs.join(q(" or ")));
    db::Table &g = gastos.tabla();
    QList<SaldoEnOrden> saldos;
    bool queda = false;
    for (const FacturaDeOrden &f : orden.facturas) {
        // An invoice no longer found counts as paid, and the || keeps PAGADO from being read off
        // another row when the search fails.
        const bool pagada = !g.findKey({f.ref}) || Valor(g, "PAGADO").toBool();
        // The balance is the one in the table now, not the one listed in the order. A paid invoice
        // stays in the list with 0 instead of being dropped, since its position must match that in
        // orden.facturas.
        saldos.push_back({pagada ? 0 : Dinero::ADiezmilesimos(Importe(g, "SALDO")), pagada});
        queda = queda || !pagada;
    }
    if (!queda)
        throw FallaDePlanilla{q("Las facturas ya fueron pagadas.")};

    const int numero = NumeroDeOrden(dm, orden.numeroInicial);
    qint64 total = 0;
    // The order's total adds the balances as the order lists them, the same ones its lines store,
    // not those just read.
    for (const FacturaDeOrden &f : orden.facturas)
        total += f.saldo;
    Escritura(dm, dm.OPago)
        .agregar({{"ID", numero}, {"FECHA", orden.fecha}, {"PROVEEDOR", orden.proveedor}, {"TOTAL", DeDiezmilesimos(total)},
                  {"NOTAS", orden.notas}});
    Escritura lineas(dm, dm.OPagoD);
    for (int i = 0; i < orden.facturas.size(); ++i)
        lineas.agregar({{"OPAGO_ID", numero}, {"ID", i + 1}, {"FACTURA_ID", orden.facturas.at(i).ref},
                        {"IMPORTE", DeDiezmilesimos(orden.facturas.at(i).saldo)}});
    Escritura medios(dm, dm.OPagoD2);
    for (int i = 0; i < orden.medios.size(); ++i) {
        const MedioDePago &m = orden.medios.at(i);
        // The kind is cut to 10 characters, so "CHEQUE DIF." is stored without its final point;
        // pagar compares the uncut text of the order. An empty number is stored as null, not as 0.
        medios.agregar({{"OPAGO_ID", numero}, {"ID", i + 1}, {"TIPO", m.tipo.left(10)}, {"FECHA", m.fecha},
                        {"NUMERO", m.numero.isEmpty() ? QVariant() : QVariant(m.numero.toLongLong())}, {"BANCO", m.banco.left(50)},
                        {"MONTO", DeDiezmilesimos(m.monto)}});
    }
    Ejecucion ejecucion(dm, orden, numero, g, saldos);
    // The order of the means matters: each one starts from the balances the previous ones left.
    for (const MedioDePago &m : orden.medios)
        ejecucion.pagar(m);
    // Reached only when every means has been booked; an exception before it skips the
    // confirmation.
    operacion.confirmar();
    return numero;
}
