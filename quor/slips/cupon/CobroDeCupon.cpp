/*
 * Turns a calculated coupon into the rows that collecting it writes, and then writes them.
 * PlanearCobro works on whole ten-thousandths and touches no table, so Cobrar receives finished
 * lines, movements, entries and closing balances. Cobrar posts the receipt first, because the
 * number read back from it ties the other rows to it. A failure on the way throws FallaDePlanilla
 * before the operation is confirmed.
 */
#include "quor/slips/cupon/CobroDeCupon.h"

#include "quor/collections/schema/ClasesDeEntrada.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include "common/Dinero.h"
#include "platform/sys/Clock.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

double Monto(qint64 diezmilesimos)
{
    return Dinero::DeDiezmilesimos(diezmilesimos);
}

QList<LineaDeCobro> LineasDeRecibo(const QList<ItemDeCupon> &items, const Cupon &c)
{
    QList<LineaDeCobro> lineas;
    qint64 interesDetallado = 0;
    for (const ItemDeCupon &item : items) {
        if (!item.marcado)
            continue;
        // An item with both amounts shows only its capital here. Its interest is left out of
        // interesDetallado and so comes out in the "Intereses" line below.
        if (item.capital > 0) {
            lineas << LineaDeCobro{item.detalle, item.capital};
        } else if (item.interes > 0) {
            lineas << LineaDeCobro{item.detalle, item.interes};
            interesDetallado += item.interes;
        }
    }
    // With item A at capital 1000 and interest 50, item B at interest 30 alone, and a coupon
    // interest of 80, the lines are A 1000, B 30 and "Intereses" 50.
    if (c.interes - interesDetallado > 0)
        lineas << LineaDeCobro{q("Intereses"), c.interes - interesDetallado};
    if (c.recargo > 0)
        lineas << LineaDeCobro{RecargoEnRecibo(c.dias), c.recargo};
    // A building that rounds down lowers the total: the line goes with its sign, so that the
    // receipt's lines add up to its total.
    if (c.redondeo != 0)
        lineas << LineaDeCobro{q("Redondeo"), c.redondeo};
    return lineas;
}

// The leading :: is needed: an unqualified call in here would find this same function again, turn
// the double back into a qint64 and never end.
void Poner(db::Table &t, const char *campo, qint64 diezmilesimos)
{
    ::Poner(t, campo, Monto(diezmilesimos));
}

// Turns a refused append into an exception, so that no caller goes on to fill a row that was not
// opened.
void Agregar(db::Table &t)
{
    if (!t.append())
        throw FallaDePlanilla{t.lastError().message};
}

} // namespace

// Each entry carries the balances as they stand after it, so the blocks must keep their order:
// expensas first, then the surcharge, the interest and the particular expenses.
CobroDeCupon PlanearCobro(const QList<ItemDeCupon> &items, const Cupon &c, const SaldosDeCobro &s, const CuponCargado &cargado)
{
    CobroDeCupon cobro;
    cobro.total = c.total;
    cobro.lineas = LineasDeRecibo(items, c);
    cobro.saldoE = s.e;
    // The rounding is collected with the expensas whatever the coupon holds: without it in a
    // movement the ledger and the balances would take other than the cash.
    if (c.capital > 0 || c.redondeo != 0) {
        // The rounding keeps its sign: a capital of 1000 with a rounding of -0.50 pays 999.50, and
        // a balance of 1000 ends at 0.50.
        const qint64 pagado = c.capital + c.redondeo;
        cobro.saldoE = s.e - pagado;
        cobro.movimientos << MovimientoDeCobro{cargado.rubroExpensas, pagado};
        cobro.entradas << EntradaDeCobro{q("Pago de expensas"), {}, pagado, cobro.saldoE, 0, s.i, 0, s.g};
    }
    // The surcharge is not in the owner's balance yet, so one entry charges it and the next pays
    // it. With an interest balance of 50 and a surcharge of 10 the entries show 60 and then 50.
    if (c.recargo > 0) {
        cobro.entradas << EntradaDeCobro{RecargoEnRecibo(c.dias), {}, 0, cobro.saldoE, -c.recargo, s.i + c.recargo, 0, s.g};
        cobro.entradas << EntradaDeCobro{q("Pago del recargo"), {}, 0, cobro.saldoE, c.recargo, s.i, 0, s.g};
    }
    // The movement takes interest and surcharge together, but the entry pays the interest alone,
    // as the surcharge has its own payment above. Interest 50 and surcharge 10 give a movement of
    // 60 and an entry of 50.
    if (c.interes + c.recargo > 0) {
        cobro.movimientos << MovimientoDeCobro{cargado.rubroPunitorios, c.interes + c.recargo};
        cobro.entradas << EntradaDeCobro{q("Pago de intereses"), {}, 0, cobro.saldoE, c.interes, s.i - c.interes, 0, s.g};
    }
    // Set outside the conditions, so that the closing balances hold when a block is skipped; the
    // entry below reads them too.
    cobro.saldoI = s.i - c.interes;
    cobro.saldoG = s.g - c.gastos;
    if (c.gastos > 0) {
        cobro.movimientos << MovimientoDeCobro{cargado.rubroReintegros, c.gastos};
        cobro.entradas << EntradaDeCobro{{}, q("Pago de gastos particulares"), 0, cobro.saldoE, 0, cobro.saldoI, c.gastos, cobro.saldoG};
    }
    return cobro;
}

// The closing balances are written as they come in `cobro`, not worked out again from the row, so
// the plan must be made from the balances the account has now.
qint64 Cobrar(TDM1 &dm, const CobroDeCupon &cobro, const DestinoDeCobro &d)
{
    // Opened before the first append: a throw further down leaves this scope without reaching
    // confirmar().
    OperacionDePlanilla operacion(dm);
    db::Table &recibos = *dm.Recibos;
    // The table comes from the data module with whatever filter and order it had. Both are
    // dropped, so that the append and the reading of NUMERO work on the plain table.
    recibos.setFiltered(false);
    recibos.setFilter(QString());
    recibos.setIndexName(QString());
    Agregar(recibos);
    ::Poner(recibos, "EDIFICIO", d.edificio);
    ::Poner(recibos, "FECHA", d.fecha);
    ::Poner(recibos, "CUENTA", d.cuenta);
    ::Poner(recibos, "PROPIETARIO", d.propietario);
    Poner(recibos, "TOTAL", cobro.total);
    ::Poner(recibos, "CANCELADO", false);
    Grabar(recibos);
    // The number the table gave the receipt, never a guess from the last row.
    const qint64 numero = recibos.fieldByName(q("NUMERO"))->asInteger();

    db::Table &lineas = *dm.RecibosD;
    for (const LineaDeCobro &linea : cobro.lineas) {
        Agregar(lineas);
        ::Poner(lineas, "NUMERO", numero);
        ::Poner(lineas, "CONCEPTO", linea.concepto);
        Poner(lineas, "MONTO", linea.monto);
        Grabar(lineas);
    }

    db::Table &movimientos = *dm.Movimientos;
    // The receipt's number goes in Moneda here and the owner's code, as a whole number, in Ref;
    // the current account keeps the receipt's number in REF.
    for (const MovimientoDeCobro &m : cobro.movimientos) {
        Agregar(movimientos);
        ::Poner(movimientos, "Periodo", d.periodo);
        ::Poner(movimientos, "Edificio", d.edificio);
        ::Poner(movimientos, "Fecha", d.fecha);
        ::Poner(movimientos, "Hora", sys::Clock::now().time());
        ::Poner(movimientos, "Cuenta", d.cuenta);
        ::Poner(movimientos, "Subcuenta", m.rubro);
        ::Poner(movimientos, "Detalle", d.detalle);
        Poner(movimientos, "Haber", m.haber);
        ::Poner(movimientos, "Moneda", numero);
        ::Poner(movimientos, "Ref", qint64(d.propietario));
        ::Poner(movimientos, "Columna", 0);
        Grabar(movimientos);
    }

    db::Table &cta = *dm.CtaCte;
    for (const EntradaDeCobro &e : cobro.entradas) {
        Agregar(cta);
        ::Poner(cta, "PROPIETARI", d.propietario);
        ::Poner(cta, "CUENTA", d.cuenta);
        ::Poner(cta, "FECHA", d.fecha);
        if (!e.concepto.isEmpty())
            ::Poner(cta, "CONCEPTO", e.concepto);
        if (!e.gastosDes.isEmpty())
            ::Poner(cta, "GASTOS_DES", e.gastosDes);
        // TOTAL is the sum of the three balances after the entry: 0.50 of expensas, 60 of interest
        // and 0 of expenses give 60.50.
        const std::pair<const char *, qint64> importes[] = {{"EXPENSA_H", e.expensaH}, {"EXPENSA_S", e.expensaS},
                                                            {"INTERES_PA", e.interesPa}, {"INTERES_AC", e.interesAc},
                                                            {"GASTOS_H", e.gastosH}, {"GASTOS_S", e.gastosS},
                                                            {"TOTAL", e.expensaS + e.interesAc + e.gastosS}};
        for (const auto &[campo, importe] : importes)
            Poner(cta, campo, importe);
        ::Poner(cta, "REF", numero);
        ::Poner(cta, "CLASE", int(ClaseDeEntrada::ReciboDeCaja));
        Grabar(cta);
    }

    db::Table &saldos = *dm.Saldos;
    // The account's row must already exist, as none is created here. Without it the throw comes
    // before confirmar(), although the other rows have been posted by then.
    if (!saldos.locate(q("PROPIETARI;CUENTA"), {d.propietario, d.cuenta}) || !saldos.edit())
        throw FallaDePlanilla{q("No se encuentra el saldo del propietario.")};
    ::Poner(saldos, "FECHA", d.fecha);
    Poner(saldos, "SALDO_E", cobro.saldoE);
    Poner(saldos, "SALDO_I", cobro.saldoI);
    Poner(saldos, "SALDO_G", cobro.saldoG);
    Grabar(saldos);
    operacion.confirmar();
    return numero;
}
