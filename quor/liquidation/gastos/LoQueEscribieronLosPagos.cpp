/*
 * Finds out what the payments of a voucher wrote (movements, deferred cheque, supplier-account
 * row) and deletes it on request. The payment record is asked first; for payments it does not
 * cover, the links in the account row and the neighbouring movement numbers are used, and what
 * cannot be identified is put into words in `noHallado`. Reading goes through SQL statements,
 * while deletion goes through the tables of `dm`, so that their rules apply. A caller is expected
 * to refuse payments shared with other vouchers before deleting.
 */
#include "quor/liquidation/gastos/LoQueEscribieronLosPagos.h"

#include "common/Dinero.h"
#include "common/LecturaFallida.h"
#include "platform/db/storage/Statement.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/liquidation/gastos/VistaPasajera.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include <QDate>
#include <QSet>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Each row `sql` reads, its values bound in order; FallaDePlanilla NoSePudoLeer(`que`) when the
// read fails.
void PorCadaFila(TDM1 &dm, const QString &sql, const QVariantList &valores, const QString &que,
                 const std::function<void(const db::Statement &)> &fila)
{
    db::Statement consulta(BaseDePlanillas(dm), sql);
    if (consulta.isValid() && consulta.bind(valores)) {
        while (consulta.next())
            fila(consulta);
        // `next` stops both at the last row and on a failure, so the error has to be looked at
        // after the loop. An invalid statement or a failed bind falls through to the same throw.
        if (!consulta.error().isError())
            return;
    }
    throw FallaDePlanilla{NoSePudoLeer(que, consulta.error().message)};
}

// Whole units let two amounts be compared with `==`, which the pairing of an expense with its
// extraction depends on.
qint64 Diezmilesimos(const QVariant &importe)
{
    return importe.isNull() ? 0 : Dinero::ADiezmilesimos(importe.toDouble());
}

struct Movimiento {
    qint64 nroOp = 0;
    qint64 debe = 0, haber = 0;
    QVariant fecha, edificio, moneda, ref;
};

// Empty when no movement has that number; a failed read throws instead, so the two cases cannot be
// confused.
std::optional<Movimiento> LeerMovimiento(TDM1 &dm, qint64 nroOp)
{
    std::optional<Movimiento> leido;
    PorCadaFila(dm, q("SELECT Debe, Haber, Fecha, Edificio, Moneda, Ref FROM Movimientos WHERE NroOp = ?"), {nroOp},
                q("el movimiento %1").arg(nroOp), [&](const db::Statement &m) {
                    leido = Movimiento{nroOp, Diezmilesimos(m.value(0)), Diezmilesimos(m.value(1)), m.value(2), m.value(3),
                                       m.value(4), m.value(5)};
                });
    return leido;
}

// The row of the supplier's account a payment stands on.
struct FilaDeCuenta {
    // Numbers of the movement and of the deferred cheque that the row names; a null column reads
    // as 0, which means none.
    qint64 contable = 0, diferido = 0;
    QVariant op;
    double haber = 0;
};

std::optional<FilaDeCuenta> LeerFila(TDM1 &dm, const FilaDePago &pago)
{
    std::optional<FilaDeCuenta> leida;
    PorCadaFila(dm, q("SELECT CONTABLE, DIFERIDO, OP, HABER FROM CtaProveedores WHERE PROVEEDOR = ? AND NROOP = ?"),
                {pago.proveedor, pago.nroOp}, q("la fila %1 de la cuenta del proveedor %2").arg(pago.nroOp).arg(pago.proveedor),
                [&](const db::Statement &f) {
                    leida = FilaDeCuenta{f.value(0).toLongLong(), f.value(1).toLongLong(), f.value(2), f.value(3).toDouble()};
                });
    return leida;
}

// Whether a payment already claims movement `nroOp`: a row of the supplier's account or the record.
bool Reclamado(TDM1 &dm, qint64 nroOp)
{
    bool reclamado = false;
    PorCadaFila(dm, q("SELECT (SELECT COUNT(*) FROM CtaProveedores WHERE CONTABLE = ?) + "
                      "(SELECT COUNT(*) FROM RegistroDePagos WHERE MOVIMIENTO = ?)"),
                {nroOp, nroOp}, q("los pagos del movimiento %1").arg(nroOp),
                [&](const db::Statement &c) { reclamado = c.value(0).toLongLong() > 0; });
    return reclamado;
}

// The movements of a payment booked before the record: the one its row names and, when that is
// the extraction of a transfer or of a cheque of the day, the expense its writer booked just
// before it in the same operation, which the numbering made the number before.
QList<qint64> MovimientosAnteriores(TDM1 &dm, qint64 gasto, const FilaDeCuenta &fila, QString *noHallado)
{
    // Without a named movement, or when the one named no longer exists, there is nothing to return
    // and nothing is reported.
    const std::optional<Movimiento> nombrado = fila.contable > 0 ? LeerMovimiento(dm, fila.contable) : std::nullopt;
    if (!nombrado)
        return {};
    // Anything but a pure extraction stands alone; the search for a companion expense is for a
    // movement with Haber and no Debe.
    if (!(nombrado->haber > 0 && nombrado->debe == 0))
        return {nombrado->nroOp};
    const std::optional<Movimiento> previo = LeerMovimiento(dm, nombrado->nroOp - 1);
    // Being the number before is not enough. For extraction 501 of 1,500.00, movement 500 is taken
    // if it has 1,500.00 in Debe, nothing in Haber, the same date and building and Moneda 1, if
    // its Ref is null or this voucher, and if no other payment claims it. Loosening a test could
    // attach, and later delete, an unrelated expense.
    const bool suyo = previo && previo->debe == nombrado->haber && previo->haber == 0 && previo->fecha == nombrado->fecha
                      && previo->edificio == nombrado->edificio && previo->moneda.toLongLong() == 1
                      && (previo->ref.isNull() || previo->ref.toLongLong() == gasto) && !Reclamado(dm, previo->nroOp);
    // The expense goes first, in the order of the numbers. If the pairing fails, the extraction is
    // still returned and the missing expense is described in `noHallado`.
    if (suyo)
        return {previo->nroOp, nombrado->nroOp};
    *noHallado = q("el movimiento del gasto que acompaña a la extracción %1 (%2 del %3)")
                     .arg(nombrado->nroOp)
                     .arg(FormatearImporte(Dinero::DeDiezmilesimos(nombrado->haber)),
                          QDate::fromString(nombrado->fecha.toString(), Qt::ISODate).toString(q("dd/MM/yyyy")));
    return {nombrado->nroOp};
}

// The deferred cheque a payment's row names, when it is the voucher's (the number of a cheque
// deleted may have been given to another since): the cheque of the voucher, or of the order whose
// row this is.
double DiferidoDelPago(TDM1 &dm, qint64 gasto, const FilaDeCuenta &fila, bool anotado, QString *noHallado)
{
    if (fila.diferido <= 0)
        return 0;
    double diferido = 0;
    PorCadaFila(dm, q("SELECT Gasto, OP, PAGADO, Numero FROM Diferidos WHERE NroOp = ?"), {fila.diferido},
                q("el cheque diferido %1").arg(fila.diferido), [&](const db::Statement &c) {
                    // The null test matters: a cheque without an order would otherwise match an
                    // account row that has none either.
                    const bool propio = c.value(0).toLongLong() == gasto || (!c.value(1).isNull() && c.value(1) == fila.op);
                    if (!propio)
                        return;
                    diferido = double(fila.diferido);
                    // A cheque marked as paid has movements of its own, which the account row does
                    // not name; without the record they can only be reported.
                    if (!anotado && c.value(2).toLongLong() != 0)
                        *noHallado = q("los movimientos del cheque diferido número %1, registrado como pagado").arg(c.value(3).toString());
                });
    return diferido;
}

// Needs at least one voucher. 7 gives "el comprobante 7"; 7, 8 and 9 give "los comprobantes 7, 8 y
// 9".
QString Comprobantes(const QList<qint64> &gastos)
{
    QStringList numeros;
    for (qint64 g : gastos)
        numeros << QString::number(g);
    if (numeros.size() == 1)
        return q("el comprobante ") + numeros.first();
    const QString ultimo = numeros.takeLast();
    return q("los comprobantes ") + numeros.join(q(", ")) + q(" y ") + ultimo;
}

} // namespace

// Gathers one payment in three steps: the record's entries for this account row, then the other
// vouchers that share its movements, then the account row itself for the amount, the cheque and,
// if the record is silent, the movements. A missing account row leaves amount and cheque at 0.
PagoEscrito PagoDelComprobante(TDM1 &dm, qint64 gasto, const FilaDePago &fila)
{
    db::Database &base = BaseDePlanillas(dm);
    PagoEscrito pago{fila, 0, {}, 0, {}, {}};
    QSet<qint64> otros;
    bool anotado = false;
    for (const AsientoDePago &a : RegistroDelPago(base, fila)) {
        if (a.gasto != gasto) {
            otros.insert(a.gasto);
            continue;
        }
        // Set even when the entry names no movement: the record then has the last word, and the
        // guess from movement numbers is not tried.
        anotado = true;
        if (a.movimiento > 0)
            pago.movimientos << a.movimiento;
    }
    // The same movement may be recorded under another account row, so other vouchers are looked
    // for by movement too, not just by payment.
    for (qint64 movimiento : std::as_const(pago.movimientos))
        for (const AsientoDePago &a : RegistroDelMovimiento(base, movimiento))
            if (a.gasto != gasto)
                otros.insert(a.gasto);
    if (const std::optional<FilaDeCuenta> suya = LeerFila(dm, fila)) {
        pago.haber = suya->haber;
        if (!anotado)
            pago.movimientos = MovimientosAnteriores(dm, gasto, *suya, &pago.noHallado);
        pago.diferido = DiferidoDelPago(dm, gasto, *suya, anotado, &pago.noHallado);
    }
    // The set removes repeated vouchers but has no fixed order; sorting makes the message that
    // lists them come out the same each time.
    pago.otrosGastos = otros.values();
    std::sort(pago.otrosGastos.begin(), pago.otrosGastos.end());
    return pago;
}

// Collects the account rows that paid the voucher and reads each through `PagoDelComprobante`; a
// voucher with no trace in the record also gets the payment orders that settled it.
QList<PagoEscrito> PagosDelComprobante(TDM1 &dm, qint64 gasto)
{
    QList<FilaDePago> filas;
    // UNION drops duplicates, so a payment found both in the record and in the supplier's account
    // comes out once.
    PorCadaFila(dm,
                q("SELECT PROVEEDOR, NROOP FROM RegistroDePagos WHERE GASTO = ? UNION SELECT PROVEEDOR, NROOP FROM "
                  "CtaProveedores WHERE COD = ? AND (CONTABLE > 0 OR DIFERIDO > 0) ORDER BY 1, 2"),
                {gasto, gasto}, q("los pagos del comprobante %1").arg(gasto),
                [&](const db::Statement &f) { filas.push_back({f.value(0).toDouble(), f.value(1).toDouble()}); });
    QList<PagoEscrito> pagos;
    for (const FilaDePago &fila : std::as_const(filas))
        pagos << PagoDelComprobante(dm, gasto, fila);
    // One recorded entry for the voucher is enough to skip the search through old orders.
    if (!RegistroDelGasto(BaseDePlanillas(dm), gasto).isEmpty())
        return pagos;
    // An order that paid it before the record, with a means it never linked to the voucher.
    PorCadaFila(dm,
                q("SELECT DISTINCT d.OPAGO_ID FROM OPagoD d WHERE d.FACTURA_ID = ? AND EXISTS (SELECT 1 FROM OPagoD2 m "
                  "WHERE m.OPAGO_ID = d.OPAGO_ID AND m.TIPO IN (?, ?, ?)) ORDER BY 1"),
                {gasto, q("CHEQUE"), q("CHEQUE DIF"), q("TRANSFER.")}, q("las órdenes de pago del comprobante %1").arg(gasto),
                [&](const db::Statement &o) {
                    // Carries just the text of what was not found: it has no movements or cheque
                    // to delete, and no account row is filled in.
                    PagoEscrito orden;
                    orden.noHallado = q("lo que la orden de pago %1 asentó con cheque, cheque diferido o transferencia "
                                        "(la extracción del banco, el cheque diferido, su fila en la cuenta del proveedor)")
                                          .arg(o.value(0).toLongLong());
                    pagos << orden;
                });
    return pagos;
}

// The record wins over the supplier's account. If several vouchers share the movement, the first
// entry is returned; in the account that is the lowest supplier and entry number. Empty means that
// no payment claims it.
std::optional<std::pair<qint64, FilaDePago>> PagoDelMovimiento(TDM1 &dm, qint64 movimiento)
{
    const QList<AsientoDePago> anotados = RegistroDelMovimiento(BaseDePlanillas(dm), movimiento);
    if (!anotados.isEmpty())
        return std::pair{anotados.first().gasto, anotados.first().pago};
    std::optional<std::pair<qint64, FilaDePago>> pago;
    PorCadaFila(dm, q("SELECT COD, PROVEEDOR, NROOP FROM CtaProveedores WHERE CONTABLE = ? ORDER BY PROVEEDOR, NROOP"),
                {movimiento}, q("el pago del movimiento %1").arg(movimiento), [&](const db::Statement &f) {
                    if (!pago)
                        pago = std::pair{f.value(0).toLongLong(), FilaDePago{f.value(1).toDouble(), f.value(2).toDouble()}};
                });
    return pago;
}

// Three answers: empty when the voucher does not exist, otherwise whether it is settled, with a
// null LIQUIDADO counting as not settled.
std::optional<bool> ComprobanteLiquidado(TDM1 &dm, qint64 gasto)
{
    std::optional<bool> liquidado;
    PorCadaFila(dm, q("SELECT LIQUIDADO FROM Gastos WHERE REF = ?"), {gasto}, q("el comprobante %1").arg(gasto),
                [&](const db::Statement &g) { liquidado = g.value(0).toLongLong() != 0; });
    return liquidado;
}

// Throws if the payment also covers other vouchers, because undoing it for one would undo it for
// them as well; it changes nothing itself.
void ExigirPagoPropio(qint64 gasto, const PagoEscrito &pago)
{
    if (pago.otrosGastos.isEmpty())
        return;
    throw FallaDePlanilla{q("El comprobante %1 se pagó junto con %2 con un mismo cheque, cheque diferido o transferencia "
                            "de una orden de pago: ese pago no se reparte entre ellos, y no se puede borrar ni cambiar "
                            "de importe para uno solo. No se cambió nada; si el comprobante está mal, corrija sus datos con "
                            "\"Editar\".")
                              .arg(gasto)
                              .arg(Comprobantes(pago.otrosGastos))};
}

// Opens no operation of its own: if a later deletion throws, the earlier ones are undone only if
// the caller holds one and leaves it unconfirmed.
void BorrarLoEscrito(TDM1 &dm, const PagoEscrito &pago)
{
    const auto borrar = [](db::Table &tabla, const QVariantList &clave, const QString &que) {
        VistaConservada vista(tabla);
        // The row may be outside the current filter, and the key given is that of the primary
        // order, so both are reset before the search.
        tabla.setFiltered(false);
        tabla.setIndexName(QString());
        // A row that is already gone is passed over; a failure to delete one that was found stops
        // everything with an exception.
        if (BuscarClave(tabla, clave, que) && !tabla.deleteRecord()) {
            // A rule's refusal says itself what it refused.
            const db::Error error = tabla.lastError();
            throw FallaDePlanilla{error.kind == db::ErrorKind::Aborted ? error.message
                                                                        : q("No se pudo borrar %1: %2").arg(que, error.message)};
        }
    };
    for (qint64 movimiento : pago.movimientos)
        borrar(*dm.Movimientos, {movimiento}, q("el movimiento %1").arg(movimiento));
    if (pago.diferido > 0)
        borrar(*dm.Diferidos, {pago.diferido}, q("el cheque diferido %1").arg(pago.diferido));
    // An entry made from an old payment order has no account row, which supplier 0 stands for.
    if (pago.fila.proveedor != 0)
        borrar(*dm.CtaProveedores, {pago.fila.proveedor, pago.fila.nroOp},
               q("la fila %1 de la cuenta del proveedor %2").arg(pago.fila.nroOp).arg(pago.fila.proveedor));
}

// Builds one message for all the payments: items are joined by "\r- ", so each starts a dashed
// line of its own, and an empty list gives no message.
QString AvisoDeNoHallados(const QStringList &noHallados)
{
    if (noHallados.isEmpty())
        return {};
    return q("No se encontró lo siguiente, que una versión anterior del programa asentó sin anotarlo con su pago:\r- ")
           + noHallados.join(q("\r- "))
           + q("\rBúsquelo en \"Consulta contable\" y, si corresponde, bórrelo desde \"Ingresar movimientos\".");
}
