/*
 * Checks how a coupon is collected, in two steps. PlanearCobro turns the items, the coupon's sums
 * and the owner's balances into receipt lines, ledger movements, current-account entries and final
 * balances, without being given the database. Cobrar then writes that plan under one receipt
 * number, or leaves the tables as they were if a write fails. The fixture's items, coupon and
 * balances describe the same debt, so a change to one of them has to be carried to the others.
 */
#include "quor/slips/cupon/CobroDeCupon.h"
#include "tests/quor/collections/CuentasDePrueba.h"

#include "platform/sys/Clock.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

constexpr qint64 Pesos(double importe) { return qint64(importe * 10000 + (importe < 0 ? -0.5 : 0.5)); }

ItemDeCupon Marcado(const QString &detalle, double capital, double interes)
{
    // The item's own total is capital plus interest, so the three amounts agree.
    return {detalle, Pesos(capital + interes), Pesos(capital), Pesos(interes), true};
}

CuponCargado Cargado()
{
    // These are the codes the planned movements must carry: 10 for expensas, 11 for interest and
    // surcharge, 12 for charges.
    CuponCargado c;
    c.rubroExpensas = 10;
    c.rubroPunitorios = 11;
    c.rubroReintegros = 12;
    return c;
}

// Owner 5001 owes 1000.00 of expensas, 20.00 of interest and 30.00 of charges; the coupon charges
// them all with 15 days of surcharge (15.00) and a rounding of 0.40.
class CobroDeCupones : public CuentasDePrueba
{
protected:
    // Filled by hand so that the plan is tested apart from the calculation; the total must stay
    // the sum of the parts: 1000 + 20 + 30 + 15 + 0.40 = 1065.40.
    Cupon cupon() const
    {
        Cupon c;
        c.dias = 15;
        c.capital = Pesos(1000);
        c.interes = Pesos(20);
        c.gastos = Pesos(30);
        c.recargo = Pesos(15);
        c.redondeo = Pesos(0.40);
        c.total = Pesos(1065.40);
        return c;
    }
    // The unticked 5.00 is there to show that it reaches no line of the receipt.
    const QList<ItemDeCupon> items{Marcado(q("EXP. Ordinaria Marzo 2026"), 1000, 20), Marcado(q("Vidrio roto"), 30, 0),
                                   {q("Sin marcar"), Pesos(5), Pesos(5), 0, false}};
    const SaldosDeCobro antes{Pesos(1000), Pesos(20), Pesos(30)};
    const DestinoDeCobro destino{5001, 0, 5, QDate(2026, 3, 25), q("(RM) Propietario 1 - 1"), 1};
};

TEST_F(CobroDeCupones, ElPlanPagaCadaSaldoConSusLineasMovimientosYEntradas)
{
    const CobroDeCupon cobro = PlanearCobro(items, cupon(), antes, Cargado());
    QStringList lineas;
    for (const LineaDeCobro &l : cobro.lineas)
        lineas << l.concepto + q(" ") + QString::number(l.monto);
    // An item's line takes its capital only; the 20.00 of interest goes to a line of its own. The
    // five lines add up to 10654000, the coupon's total.
    EXPECT_EQ(lineas, (QStringList{q("EXP. Ordinaria Marzo 2026 10000000"), q("Vidrio roto 300000"), q("Intereses 200000"),
                                   q("Recargo por 15 días 150000"), q("Redondeo 4000")}));
    QStringList movimientos;
    for (const MovimientoDeCobro &m : cobro.movimientos)
        movimientos << QString::number(m.rubro) + q(":") + QString::number(m.haber);
    // The rounding goes with the expensas (1000.00 + 0.40) and the surcharge with the interest
    // (20.00 + 15.00), so three movements cover five lines.
    EXPECT_EQ(movimientos, (QStringList{q("10:10004000"), q("11:350000"), q("12:300000")}));
    QStringList entradas;
    for (const EntradaDeCobro &e : cobro.entradas)
        entradas << QStringList{e.concepto, e.gastosDes, QString::number(e.expensaH), QString::number(e.expensaS),
                                QString::number(e.interesPa), QString::number(e.interesAc), QString::number(e.gastosH),
                                QString::number(e.gastosS)}
                        .join(q("|"));
    // Fields are concept, charge text, then payment and running balance for expensas, interest and
    // charges. The surcharge is first charged as a negative payment, which lifts the interest
    // balance from 20.00 to 35.00, then paid back to 20.00; only then is the old interest paid,
    // down to 0.
    EXPECT_EQ(entradas, (QStringList{q("Pago de expensas||10004000|-4000|0|200000|0|300000"),
                                     q("Recargo por 15 días||0|-4000|-150000|350000|0|300000"),
                                     q("Pago del recargo||0|-4000|150000|200000|0|300000"),
                                     q("Pago de intereses||0|-4000|200000|0|0|300000"),
                                     q("|Pago de gastos particulares|0|-4000|0|0|300000|0")}));
    // The owner is left 0.40 in credit, because the rounding was paid on top of the 1000.00 owed.
    EXPECT_EQ(cobro.saldoE, Pesos(-0.40));
    EXPECT_EQ(cobro.saldoI, 0);
    EXPECT_EQ(cobro.saldoG, 0);
}

TEST_F(CobroDeCupones, UnInteresAgregadoSeDetallaYNoRepiteLaLineaDeIntereses)
{
    Cupon c;
    c.interes = Pesos(50);
    c.total = Pesos(50);
    // The item has no capital, so its own line carries the 50.00; a further "Intereses" line would
    // count the same money twice on the receipt. The current account still gets the usual concept.
    const CobroDeCupon cobro = PlanearCobro({Marcado(q("interes acordado"), 0, 50)}, c, antes, Cargado());
    ASSERT_EQ(cobro.lineas.size(), 1);
    EXPECT_EQ(cobro.lineas.first().concepto, q("interes acordado"));
    ASSERT_EQ(cobro.entradas.size(), 1);
    EXPECT_EQ(cobro.entradas.first().concepto, q("Pago de intereses"));
}

TEST_F(CobroDeCupones, ElCobroEscribeTodoConElNumeroDelReciboONada)
{
    const CobroDeCupon cobro = PlanearCobro(items, cupon(), antes, Cargado());
    // The stored balances repeat those in `antes`, from which the plan was worked out.
    saldo(5001, 0, {{q("SALDO_E"), 1000.0}, {q("SALDO_I"), 20.0}, {q("SALDO_G"), 30.0}});
    const auto estado = [this] {
        return leerFilas("%d|%d|%d|%d|%.2f",
                         q("SELECT (SELECT COUNT(*) FROM Recibos), (SELECT COUNT(*) FROM RecibosD), "
                           "(SELECT COUNT(*) FROM Movimientos), (SELECT COUNT(*) FROM CtaCte), "
                           "(SELECT SALDO_E FROM Saldos WHERE PROPIETARI = 5001 AND CUENTA = 0)"));
    };
    const QString inicial = estado();
    // A failure after the receipt leaves every table as it was.
    fallarEnPost(2);
    EXPECT_FALSE(EjecutarSinFalla([&] { Cobrar(dm, cobro, destino); }));
    EXPECT_EQ(estado(), inicial);

    // The failure hook must be cleared first, or it could still act on the second attempt.
    dm.Database1->setFailureHook({});
    qint64 numero = 0;
    ASSERT_TRUE(EjecutarSinFalla([&] { numero = Cobrar(dm, cobro, destino); }));
    EXPECT_GT(numero, 0);
    // One receipt, five lines, three movements and five entries, as planned, with the balance of
    // -0.40.
    EXPECT_EQ(estado(), q("1|5|3|5|-0.40"));
    EXPECT_EQ(leerFilas("%d|%s|%.2f", q("SELECT NUMERO, FECHA, TOTAL FROM Recibos")),
              QString::number(numero) + q("|2026-03-25|1065.40"));
    // Moneda holds the receipt number and Ref the owner; that is how a movement is traced back to
    // its receipt.
    EXPECT_EQ(valor(q("SELECT COUNT(*) FROM Movimientos WHERE Moneda = ? AND Ref = 5001 AND Detalle = '(RM) Propietario 1 - 1' "
                      "AND Fecha = ? AND Columna = 0"),
                    {numero, QDate(2026, 3, 25)})
                  .toInt(),
              3);
    EXPECT_EQ(valor(q("SELECT COUNT(*) FROM CtaCte WHERE REF = ? AND PROPIETARI = 5001"), {numero}).toInt(), 5);
    EXPECT_EQ(leerFilas("%.2f|%.2f|%s", q("SELECT SALDO_I, SALDO_G, FECHA FROM Saldos WHERE PROPIETARI = 5001 AND CUENTA = 0")),
              q("0.00|0.00|2026-03-25"));
}

} // namespace
