/*
 * Stores a supplier's voucher together with what depends on it, and serves the voucher window's
 * searches and warnings. Accepting a voucher posts the `Gastos` row first, then writes its debit
 * in the supplier's account from the posted row, and for an edited paid voucher passes its new
 * data on to the expenses its payments booked. These steps share the tables of `dm` and one
 * operation, confirmed last. Adding a supplier is a separate operation.
 */
#include "quor/liquidation/gastos/ComprobantesDeGastos.h"

#include "common/ValoresDeFiltro.h"
#include "platform/db/sql/Query.h"
#include "quor/foundation/datos/ImporteQueMueve.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/liquidation/gastos/LoQueEscribieronLosPagos.h"
#include "quor/liquidation/gastos/PagosDeComprobantes.h"
#include "quor/liquidation/gastos/VistaPasajera.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include <utility>

namespace {

const auto q = [](const char *texto) { return QString::fromLatin1(texto); };

QString Texto(const db::Table &t, const char *campo)
{
    return t.fieldByName(q(campo))->asString();
}

// Fills the row's buffer without posting it. Supplier, amount and balance go together: on a
// voucher that keeps its amount, resetting SALDO would wipe out what has been paid.
void EscribirDatos(db::Table &gastos, const DatosDeComprobante &d, bool importeEditable)
{
    Poner(gastos, "FECHA", d.fecha);
    Poner(gastos, "EDIFICIO", d.edificio);
    Poner(gastos, "RUBRO", d.rubro);
    Poner(gastos, "CUENTA", d.cuenta);
    Poner(gastos, "COLUMNA", d.columna);
    Poner(gastos, "NUMERO", d.numero);
    Poner(gastos, "COMPROBANT", d.comprobante);
    Poner(gastos, "LETRA", d.letra);
    Poner(gastos, "PV", d.pv);
    Poner(gastos, "VENCIMIEN1", d.vencimiento1);
    Poner(gastos, "VENCIMIEN2", d.vencimiento2);
    Poner(gastos, "RECORDAR1", d.recordar1);
    Poner(gastos, "RECORDAR2", d.recordar2);
    // All four lines are written, the missing ones as empty text, so that a shortened description
    // leaves no old line behind.
    for (int i = 0; i < 4; ++i)
        gastos.fieldByName(q("DESC%1").arg(i + 1))->setValue(i < d.descripcion.size() ? d.descripcion.at(i) : QString());
    if (importeEditable) {
        Poner(gastos, "PROVEEDOR", d.proveedor);
        Poner(gastos, "IMPORTE", d.importe);
        Poner(gastos, "SALDO", d.importe);
    }
}

// The voucher's debit row in the supplier's account: the first row linked to it.
void DebitarAlProveedor(TDM1 &dm, bool nuevo)
{
    db::Table &g = *dm.Gastos;
    db::Table &cta = *dm.CtaProveedores;
    VistaPasajera vista(cta);
    const double importe = Importe(g, "IMPORTE");
    const QVariant proveedor = Valor(g, "PROVEEDOR");
    if (nuevo) {
        // The insert rule takes the balance of the last row in view: this supplier's last one.
        Filtrar(cta, q("Proveedor = ") + NumeroDeFiltro(Importe(g, "PROVEEDOR")));
        cta.setIndexName(QString());
        if (!cta.append())
            throw FallaDePlanilla{cta.lastError().message};
        Poner(cta, "COD", Valor(g, "REF"));
        Poner(cta, "PROVEEDOR", proveedor);
        // A debit lowers the balance: after a last balance of -100, a voucher of 50 leaves -150.
        // `UltimoSaldoProveedor` is read after the append, whose insert rule depends on the filter
        // set above.
        Poner(cta, "SALDO", dm.UltimoSaldoProveedor - importe);
    } else {
        Filtrar(cta, q("Cod = ") + NumeroDeFiltro(Importe(g, "REF")));
        ExigirLectura(cta.first(), cta, LosMovimientosDelComprobante());
        // No row of the supplier's account is linked to this voucher, so there is no debit to
        // rewrite.
        if (cta.isEmpty())
            return;
        if (!cta.edit())
            throw FallaDePlanilla{cta.lastError().message};
        if (Valor(cta, "PROVEEDOR") != proveedor) {
            // The entry number counts within the supplier: the old one may be taken in the new account.
            const QVariant ultimo = cta.maximum(q("NROOP"), q("PROVEEDOR = ") + NumeroDeFiltro(Importe(g, "PROVEEDOR")));
            // Numbers run from 1 within a supplier; a null maximum means that the supplier has no
            // entries yet.
            Poner(cta, "NROOP", ultimo.isNull() ? 1.0 : ultimo.toDouble() + 1);
            Poner(cta, "PROVEEDOR", proveedor);
        }
        // Takes the old debit out of the balance and puts the new one in: -150 with a debit of 50,
        // changed to 80, gives -150 + 50 - 80 = -180. DEBE must still hold the old amount here, so
        // it is overwritten further down.
        Poner(cta, "SALDO", Importe(cta, "SALDO") + Importe(cta, "DEBE") - importe);
    }
    Poner(cta, "EDIFICIO", Valor(g, "EDIFICIO"));
    Poner(cta, "FECHA", Valor(g, "FECHA"));
    Poner(cta, "CONCEPTO", ConceptoDeComprobante(g));
    Poner(cta, "DEBE", importe);
    Grabar(cta);
}

// A paid voucher moved to another building, account or rubro carries the expenses its payments
// booked with it (never their extractions, which stay on their bank account), and the first of
// them takes its date.
void MoverPagos(TDM1 &dm)
{
    db::Table &g = *dm.Gastos;
    db::Table &mov = *dm.Movimientos;
    VistaPasajera vistaMov(mov);
    // The movements may lie outside the filter in use, and the search by key has to reach them.
    mov.setFiltered(false);
    bool primero = true;
    for (const PagoEscrito &pago : PagosDelComprobante(dm, qint64(Importe(g, "REF")))) {
        for (qint64 movimiento : pago.movimientos) {
            // A movement that is gone is passed over, and so is one with nothing in Debe, which is
            // how extractions are told from expenses.
            if (!BuscarClave(mov, {movimiento}, QStringLiteral("el movimiento %1").arg(movimiento)) || Importe(mov, "Debe") == 0)
                continue;
            if (!mov.edit())
                throw FallaDePlanilla{mov.lastError().message};
            // The flag falls at the first expense actually edited, so an extraction or a missing
            // movement ahead of it does not use up the date.
            if (std::exchange(primero, false))
                Poner(mov, "Fecha", Valor(g, "FECHA"));
            Poner(mov, "Edificio", Valor(g, "EDIFICIO"));
            Poner(mov, "Cuenta", Valor(g, "CUENTA"));
            Poner(mov, "Subcuenta", Valor(g, "RUBRO"));
            Grabar(mov);
        }
    }
}

} // namespace

void GrabarComprobante(TDM1 &dm, const DatosDeComprobante &datos, bool importeEditable, qint64 *referencia)
{
    db::Table &g = *dm.Gastos;
    // Read before the post, which takes the table out of insert state; the later steps still need
    // to know whether the voucher was new.
    const bool nuevo = g.state() == db::Table::State::Insert;
    // Checked before the buffer is touched. When a voucher keeps its amount, `datos.importe` is
    // not written and so is not judged.
    if (nuevo || importeEditable)
        ExigirImporteQueMueve(datos.importe);
    OperacionDePlanilla operacion(dm);
    EscribirDatos(g, datos, nuevo || importeEditable);
    if (!g.post())
        throw FallaDePlanilla{g.lastError().message};
    if (referencia)
        *referencia = qRound64(g.fieldByName(q("REF"))->asFloat());
    // Comes after the post because the debit is linked by REF and copies its values from the row
    // of `Gastos`, not from `datos`.
    DebitarAlProveedor(dm, nuevo);
    if (!nuevo && g.fieldByName(q("PAGADO"))->asBoolean())
        MoverPagos(dm);
    operacion.confirmar();
}

QString ConceptoDeComprobante(const db::Table &gastos)
{
    return Texto(gastos, "COMPROBANT") + Texto(gastos, "NUMERO") + q(" (") + Texto(gastos, "EdificioName") + q(": ")
           + Texto(gastos, "CuentaName") + q(")");
}

QString ComprobanteRepetido(TDM1 &dm, const QVariant &proveedor, const QVariant &numero, const QVariant &ref)
{
    if (!dm.Database1 || proveedor.isNull() || numero.isNull())
        return {};
    db::Query consulta(dm.Database1);
    consulta.setSql(q("SELECT NUMERO, REF, LETRA, PV, FECHA, IMPORTE, DESC1 FROM Gastos "
                      "WHERE (PROVEEDOR = :PROVEEDOR) and (NUMERO = :NUMERO)"));
    consulta.bindValue(q("PROVEEDOR"), proveedor);
    consulta.bindValue(q("NUMERO"), numero);
    if (!consulta.open())
        return {};
    for (consulta.first(); !consulta.eof(); consulta.next()) {
        // The voucher being edited would match itself. A null `ref` excludes nothing, as suits one
        // that has no number yet.
        if (!ref.isNull() && consulta.value(q("REF")).toDouble() == ref.toDouble())
            continue;
        const auto texto = [&](const char *campo) {
            const QVariant v = consulta.value(q(campo));
            // Numeric columns arrive as doubles; this prints their whole digits, without decimals
            // or an exponent.
            return v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 0) : v.toString();
        };
        return q("Nro. : ") + texto("LETRA") + q(" ") + texto("PV") + q(" ") + texto("NUMERO") + q("\r") + q("Fecha: ")
               + FechaCorta(consulta.value(q("FECHA")).toDate()) + q("\r") + q("Descr: ") + texto("DESC1") + q("\r")
               + q("Monto: ") + FormatearImporte(consulta.value(q("IMPORTE")).toDouble());
    }
    return {};
}

double AgregarProveedor(TDM1 &dm, const QString &nombre, double *codigo)
{
    db::Table &p = *dm.Proveedores;
    // Begun inside its own operation, a row whose commit lost its answer is the caller's to
    // follow up, told with the code it took.
    OperacionDePlanilla operacion(dm);
    p.setIndexName(QString());
    // The chain stops at the first step that fails, and the cancel below then drops the
    // half-filled row.
    const bool agregado = p.append() && p.fieldByName(q("NOMBRE"))->setValue(nombre) && p.post();
    // Copied at once, since the cancel and the index change that follow are further calls on the
    // same table and could replace its last error.
    const db::Error error = p.lastError();
    if (!agregado)
        p.cancel();
    p.setIndexName(q("ByNombre"));
    if (!agregado)
        throw FallaDePlanilla{error.message};
    // Relies on the new supplier still being the current row after the return to name order.
    const double nuevo = Importe(p, "COD");
    if (codigo)
        *codigo = nuevo;
    operacion.confirmar();
    return nuevo;
}

void BuscarComprobante(TDM1 &dm, BuscarPor criterio, const QVariant &valor)
{
    db::Table &g = *dm.Gastos;
    switch (criterio) {
    case BuscarPor::Referencia: g.setIndexName(QString()); break;
    case BuscarPor::Numero: g.setIndexName(q("ByNumero")); break;
    case BuscarPor::Fecha: g.setIndexName(q("ByFecha")); break;
    }
    // The search runs on the index chosen above, so `valor` must be of that index's kind: a
    // reference, a number or a date.
    g.findNearest({valor});
}
