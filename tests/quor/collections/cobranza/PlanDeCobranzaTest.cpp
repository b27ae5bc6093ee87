/*
 * Checks the rows a desk payment is turned into, without a database: ledger movements,
 * current-account entries, Caja rows, balances and receipt lines. Each test takes the payment of
 * CobranzaDe5001(), changes amounts, balances or the means of payment, and reads the plan of
 * PlanificarCobranza through Movimientos(), Campo() or the rows themselves. The order of the rows
 * is part of the result, because the receipt must be posted before its number can go into the
 * others.
 */
#include "quor/collections/cobranza/PlanDeCobranza.h"

#include "tests/quor/collections/CajaDePrueba.h"
#include "tests/quor/collections/CuentasDePrueba.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
using Tabla = FilaDeCobranza::Tabla;


TMyCheque Valor(int tipo, double importe)
{
    TMyCheque v;
    v.TipoPago = tipo;
    // For a deposit or a transfer the number is that of the bank account, and the plan's debit
    // goes to that account: "en 1001" in the cases below.
    v.Numero = tipo == TipoCheque ? q("778899") : q("1001");
    v.Banco = tipo == TipoCheque ? q("Banco Sur") : q("Cuenta Banco Sur");
    v.Importe = importe;
    v.FechaRecepcion = QDateTime(QDate(2026, 3, 15), QTime(9, 0));
    // The collection date is 30 days after the reception, so a test can tell which of the two a
    // row took.
    v.FechaCobro = QDateTime(QDate(2026, 4, 14), QTime(9, 0));
    return v;
}

// Each ledger movement as "rubro H|D amount" and, on another account, " en <account>".
QStringList Movimientos(const PlanDeCobranza &plan)
{
    QStringList movimientos;
    for (const FilaDeCobranza &f : plan.de(Tabla::Movimientos)) {
        // A movement fills either Debe or Haber; whether Debe is valid tells which side it is on.
        const bool debe = f.valor(q("Debe")).isValid();
        QString texto = f.valor(q("Subcuenta")).toString() + (debe ? q(" D ") : q(" H "))
                        + QString::number((debe ? f.valor(q("Debe")) : f.valor(q("Haber"))).toDouble(), 'f', 2);
        // An invalid value converts to 0, so a movement with no account set reads the same as one
        // on account 0.
        if (f.valor(q("Cuenta")).toDouble() != 0)
            texto += q(" en ") + f.valor(q("Cuenta")).toString();
        movimientos << texto;
    }
    return movimientos;
}

// Gives one text per row of the table, in plan order. A null field gives an empty text, so the
// list still has an item for that row.
QStringList Campo(const PlanDeCobranza &plan, Tabla tabla, const char *campo)
{
    QStringList valores;
    for (const FilaDeCobranza &f : plan.de(tabla))
        valores << f.valor(q(campo)).toString();
    return valores;
}

// The amounts are the expenses, interest and charges paid; `compuestos` is the part of G that the
// composition has already booked.
struct CasoDeMovimientos {
    const char *nombre;
    double E, I, G, compuestos;
    int tipo; // -1: cash
    QStringList esperados;
};

class MovimientosDeCobranza : public ::testing::TestWithParam<CasoDeMovimientos>
{
};

TEST_P(MovimientosDeCobranza, VanAlRubroYLaCuentaQueCorresponden)
{
    const CasoDeMovimientos &caso = GetParam();
    CobranzaManual c = CobranzaDe5001();
    c.E = caso.E;
    c.I = caso.I;
    // The interest owed is set equal to the interest paid, so none of it is taken as late-payment
    // interest.
    c.saldoI = caso.I;
    c.G = caso.G;
    c.saldoG = caso.G;
    c.gastosCompuestos = caso.compuestos;
    if (caso.tipo >= 0)
        c.valor = Valor(caso.tipo, caso.E + caso.I + caso.G);
    EXPECT_EQ(Movimientos(PlanificarCobranza(c)), caso.esperados);
}

// The payer's earlier debt is 500. Paying 700 puts 500 in rubro 12 and 200 in rubro 3, while 300
// does not cover that debt and goes whole to rubro 3. In the transfer case 40 of the 100 in
// charges is already booked, so 60 goes to rubro 30 and the bank is debited 300 + 60 = 400. An
// exact payment by deposit keeps a rubro 3 movement of 0.00.
INSTANTIATE_TEST_SUITE_P(
    Casos, MovimientosDeCobranza,
    ::testing::Values(
        CasoDeMovimientos{"ExactamenteLaDeudaAnterior", 500, 0, 0, 0, -1, {q("12 H 500.00")}},
        CasoDeMovimientos{"LaDeudaAnteriorConDeposito", 500, 0, 0, 0, TipoDeposito,
                          {q("12 H 500.00"), q("3 H 0.00"), q("40 D 500.00 en 1001")}},
        CasoDeMovimientos{"MenosQueLaDeudaAnterior", 300, 0, 0, 0, -1, {q("3 H 300.00")}},
        CasoDeMovimientos{"MasQueLaDeudaAnterior", 700, 0, 0, 0, -1, {q("12 H 500.00"), q("3 H 200.00")}},
        CasoDeMovimientos{"InteresesEnEfectivo", 300, 25, 0, 0, -1, {q("3 H 300.00"), q("20 H 25.00")}},
        CasoDeMovimientos{"GastosEnEfectivoLosAsientaLaComposicion", 300, 0, 40, 40, -1, {q("3 H 300.00")}},
        CasoDeMovimientos{"GastosConTransferenciaSoloLoNoCompuesto", 300, 0, 100, 40, TipoTransferencia,
                          {q("3 H 300.00"), q("30 H 60.00"), q("40 D 400.00 en 1001")}},
        CasoDeMovimientos{"ElChequeNoVaAlLibro", 700, 25, 40, 0, TipoCheque, {}}),
    [](const ::testing::TestParamInfo<CasoDeMovimientos> &info) { return std::string(info.param.nombre); });

TEST(PlanDeCobranza, ElReciboVaPrimeroYSusLineasAlFinalConSuNumero)
{
    CobranzaManual c = CobranzaDe5001();
    c.E = 300;
    const PlanDeCobranza plan = PlanificarCobranza(c);
    ASSERT_FALSE(plan.filas.isEmpty());
    EXPECT_EQ(plan.filas.first().tabla, Tabla::Recibos);
    EXPECT_EQ(plan.filas.first().valor(q("TOTAL")).toDouble(), 300);
    EXPECT_EQ(plan.filas.last().tabla, Tabla::RecibosD);
    // campoRecibo names the field that takes the receipt's number at posting. The receipt itself
    // and the balance rows have none.
    for (const FilaDeCobranza &f : plan.filas)
        EXPECT_EQ(f.campoRecibo.isEmpty(), f.tabla == Tabla::Recibos || f.tabla == Tabla::Saldos);
    // 1000 owed less 300 paid leaves 700.
    EXPECT_EQ(Campo(plan, Tabla::Saldos, "SALDO_E"), QStringList{q("700")});
}

// Gives the balances before the payment, the expenses paid and the single receipt line expected.
struct CasoDeLinea {
    const char *nombre;
    double saldoE, saldoI, E;
    bool legales;
    const char *linea;
};

class LineaDeExpensas : public ::testing::TestWithParam<CasoDeLinea>
{
};

TEST_P(LineaDeExpensas, DiceAQueSeAplicaElPago)
{
    const CasoDeLinea &caso = GetParam();
    CobranzaManual c = CobranzaDe5001();
    c.saldoE = caso.saldoE;
    c.saldoI = caso.saldoI;
    c.E = caso.E;
    c.legales = caso.legales;
    const PlanDeCobranza plan = PlanificarCobranza(c);
    EXPECT_EQ(Campo(plan, Tabla::RecibosD, "CONCEPTO"), QStringList{q(caso.linea)});
    EXPECT_EQ(Campo(plan, Tabla::RecibosD, "MONTO"), QStringList{QString::number(caso.E)});
}

// The wording depends on the balance and on the earlier debt of 500. Out of 1000 owed, 300 stays
// within that debt, while 600 goes past it without paying everything, so the line names the month
// and earlier ones. Paying the whole balance names the month alone, or no month when the account
// is in legal proceedings. A credit of 50 makes the payment one for future expenses.
INSTANTIATE_TEST_SUITE_P(
    Casos, LineaDeExpensas,
    ::testing::Values(CasoDeLinea{"ConSaldoAFavor", -50, 0, 100, false, "A cuenta de futuras expensas (Expensas comunes)"},
                      CasoDeLinea{"MenosQueLaDeuda", 1000, 0, 300, false, "A cuenta de deudas"},
                      CasoDeLinea{"LaDeudaYParteDelMes", 1000, 0, 600, false, "A cuenta de expensas (Marzo 2026 y/o anteriores)"},
                      CasoDeLinea{"TodoElSaldo", 300, 0, 300, false, "Expensas comunes Marzo 2026"},
                      CasoDeLinea{"TodoElSaldoEnLegales", 300, 0, 300, true, "Expensas comunes"}),
    [](const ::testing::TestParamInfo<CasoDeLinea> &info) { return std::string(info.param.nombre); });

TEST(PlanDeCobranza, InteresPorEncimaDelAdeudadoSeAsientaComoPunitorioYDejaElInteresEnCero)
{
    CobranzaManual c = CobranzaDe5001();
    c.saldoI = 80;
    // The excess is 0.009, under a cent, and must still be booked.
    c.I = 80.009;
    const PlanDeCobranza plan = PlanificarCobranza(c);
    EXPECT_EQ(Campo(plan, Tabla::CtaCte, "CONCEPTO"),
              (QStringList{q("Punitorios por pago en 2do. venc."), q("Pago de intereses")}));
    // The negative payment raises the interest owed from 80 to 80.009, and the second entry pays
    // that in full, so the balance ends at exactly 0. Without the first entry it would end at
    // -0.009.
    EXPECT_EQ(Campo(plan, Tabla::CtaCte, "INTERES_PA"), (QStringList{q("-0.009"), q("80.009")}));
    EXPECT_EQ(Campo(plan, Tabla::CtaCte, "INTERES_AC"), (QStringList{q("80.009"), q("0")}));
    EXPECT_EQ(Campo(plan, Tabla::Saldos, "SALDO_I"), QStringList{q("0")});
    EXPECT_EQ(Campo(plan, Tabla::RecibosD, "CONCEPTO"),
              (QStringList{q("Pago de intereses acumulados"), q("Punitorios por pago en 2do. venc.")}));
    // The receipt splits the payment into the 80 that was owed and the 0.009 of excess, and lists
    // them in the opposite order to the entries.
    EXPECT_EQ(Campo(plan, Tabla::RecibosD, "MONTO"), (QStringList{q("80"), q("0.009")}));

    // With `punitorio` equal to the excess, the entry says the payment was out of term instead of
    // at the second due date.
    c.punitorio = 0.009;
    EXPECT_EQ(Campo(PlanificarCobranza(c), Tabla::CtaCte, "CONCEPTO").first(), q("Punitorios por pago fuera de término."));
}

TEST(PlanDeCobranza, ConReciboManualElNumeroTipeadoVaAlDetalleYAlConcepto)
{
    CobranzaManual c = CobranzaDe5001();
    c.reciboTipeado = q("123");
    c.E = 300;
    c.I = 10;
    c.saldoI = 10;
    PlanDeCobranza plan = PlanificarCobranza(c);
    // The typed number goes only into the expenses movement; the interest movement keeps the plain
    // detail.
    EXPECT_EQ(Campo(plan, Tabla::Movimientos, "Detalle"),
              (QStringList{q("Recibo Nro.123 - Propietario 1 - 1"), q("Propietario 1 - 1")}));
    EXPECT_EQ(Campo(plan, Tabla::CtaCte, "CONCEPTO").first(), q("Pago de expensas (Recibo Nro.123)"));

    c.valor = Valor(TipoCheque, 310);
    plan = PlanificarCobranza(c);
    // A cheque has no ledger movement, so the typed number goes into its Caja row, and the entry's
    // concept names the cheque instead.
    EXPECT_EQ(Campo(plan, Tabla::Caja, "CONCEPTO"), QStringList{q("Recibo Nro.123 - Propietario 1 - 1")});
    EXPECT_EQ(Campo(plan, Tabla::CtaCte, "CONCEPTO").first(), q("(Cheque) Pago de expensas"));
}

TEST(PlanDeCobranza, UnChequeQuedaEnCarteraConElReciboYLasTresPartes)
{
    CobranzaManual c = CobranzaDe5001();
    c.E = 300;
    c.I = 20;
    c.saldoI = 20;
    c.G = 100;
    c.saldoG = 100;
    // Of the 100 in charges, 40 is already booked, which leaves 60 for this plan to book.
    c.gastosCompuestos = 40;
    c.detalleGastos = q("Vidrio roto");
    c.valor = Valor(TipoCheque, 420);
    const PlanDeCobranza plan = PlanificarCobranza(c);
    const QList<FilaDeCobranza> caja = plan.de(Tabla::Caja);
    ASSERT_EQ(caja.size(), 1);
    const FilaDeCobranza &cheque = caja.first();
    EXPECT_EQ(cheque.campoRecibo, q("GASTO_COD"));
    // MONTO_IN is the cheque's full 420, although the three parts add up to 380; the 40 between
    // them is the charge already composed.
    for (const auto &[campo, esperado] : {std::pair{"EXPENSA", 300.0}, {"INTERES", 20.0}, {"GASTO", 60.0}, {"MONTO_IN", 420.0}})
        EXPECT_EQ(cheque.valor(q(campo)).toDouble(), esperado) << campo;
    EXPECT_EQ(cheque.valor(q("CHEQUE")).toBool(), true);
    EXPECT_EQ(cheque.valor(q("COBRADO")).toBool(), false);
    // The cheque is filed under its collection date, not the day it was received.
    EXPECT_EQ(cheque.valor(q("FECHA_CH")).toDate(), QDate(2026, 4, 14));
    EXPECT_EQ(Campo(plan, Tabla::CtaCte, "CONCEPTO"),
              (QStringList{q("(Cheque) Pago de expensas"), q("(Cheque) Pago de intereses"), QString()}));
    // What the composition booked is not booked again.
    EXPECT_EQ(Campo(plan, Tabla::CtaCte, "GASTOS_DES").last(), q("RGP con cheque"));
    EXPECT_EQ(Campo(plan, Tabla::CtaCte, "GASTOS_H").last(), q("60"));
    // Only the 60 comes off the balance given: 100 - 60 = 40.
    EXPECT_EQ(Campo(plan, Tabla::Saldos, "SALDO_G").last(), q("40"));
    EXPECT_EQ(Campo(plan, Tabla::RecibosD, "CONCEPTO"),
              (QStringList{q("Cheque 778899 Banco Sur 14/04/2026 $420.00"), q("A cuenta de deudas"),
                           q("Pago de intereses acumulados"), q("Gastos particulares: Vidrio roto")}));
    // The cheque's line tells the value, not an amount: a receipt prints its amount empty, not 0.00.
    EXPECT_TRUE(plan.de(Tabla::RecibosD).first().valor(q("MONTO")).isNull());
    EXPECT_EQ(plan.de(Tabla::RecibosD).at(1).valor(q("MONTO")).toDouble(), 300);
}

TEST(PlanDeCobranza, CadaDivisaEsUnaFilaDeCajaConLaCantidadExtranjera)
{
    CobranzaManual c = CobranzaDe5001();
    c.E = 300;
    // The fields go by position: 100 dollars at 1050 make 105000 pesos. The same value is used
    // twice below, and each use must give its own row.
    TMyMoneda dolar{2, q("Dólar"), 100, 1050, 105000, q("AB123")};
    c.divisas = {dolar, dolar};
    const PlanDeCobranza plan = PlanificarCobranza(c);
    const QList<FilaDeCobranza> caja = plan.de(Tabla::Caja);
    ASSERT_EQ(caja.size(), 2);
    for (const FilaDeCobranza &f : caja) {
        // The row keeps the 100 in foreign money; the 105000 pesos appear only in the concept.
        EXPECT_EQ(f.valor(q("MONTO_IN")).toDouble(), 100);
        EXPECT_EQ(f.valor(q("DIVISA")).toInt(), 2);
        EXPECT_EQ(f.valor(q("CONCEPTO")).toString(), q("Dólar100=$105000 (Dólar1 = $ 1,050.00)"));
        EXPECT_TRUE(f.campoRecibo.isEmpty());
        EXPECT_FALSE(f.valor(q("EXPENSA")).isValid());
    }
    // The receipt lists the currencies before the line for the expenses, so the first two lines
    // are theirs.
    EXPECT_EQ(Campo(plan, Tabla::RecibosD, "CONCEPTO").mid(0, 2),
              (QStringList{q("Dólar100=$105000 (Dólar1 = $ 1,050.00)"), q("Dólar100=$105000 (Dólar1 = $ 1,050.00)")}));
    // Two currencies still make one payment, so there is a single entry, with no prefix for the
    // means of payment.
    EXPECT_EQ(Campo(plan, Tabla::CtaCte, "CONCEPTO"), QStringList{q("Pago de expensas")});
}

} // namespace
