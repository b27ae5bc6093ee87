/*
 * These tests check the arithmetic of RecalcularCuenta on entries held in memory, with no
 * database. The first entry supplies the opening balances, and each later one derives its
 * expenses, interest, charges and total from the entry before it. The account's final balances and
 * date come from the last entry. Whether interest accrues depends on the entry's concept, the
 * previous expenses balance, the building's minimum and the legal flag.
 */
#include "quor/collections/saldos/RecalculoDeSaldos.h"

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The entry the balances start from.
EntradaRecalculada Inicio(double e, double i = 0, double g = 0)
{
    EntradaRecalculada entrada;
    entrada.concepto = q("Saldo anterior");
    entrada.expensaS = e;
    entrada.interesAc = i;
    entrada.gastosS = g;
    return entrada;
}

EntradaRecalculada Entrada(const char *concepto, double debe, double haber = 0, double interesPagado = 0)
{
    // Sets only the movements and leaves the running balances for the recalculation to fill in.
    EntradaRecalculada entrada;
    entrada.concepto = q(concepto);
    entrada.expensaD = debe;
    entrada.expensaH = haber;
    entrada.interesPa = interesPagado;
    return entrada;
}

struct Caso {
    const char *nombre;
    QList<EntradaRecalculada> entradas;
    InteresDelEdificio interes;
    bool legales;
    double expensas, intereses; // of the last entry
};

TEST(RecalculoDeSaldos, CadaEntradaSigueALaAnterior)
{
    // The pair holds the percentage rate and the minimum balance, which must be exceeded before
    // interest accrues.
    const InteresDelEdificio tres{3.0f, 0};
    const InteresDelEdificio conMinimo{3.0f, 1.0};
    // In the first case 3% of the previous 1000 is 30, added to the 5 carried over to give 35; the
    // new 500 earns nothing yet. A balance of 1 equals the minimum and earns 0, while 2 earns
    // 0.06. Paying 9 against 5 of interest stops at 0 instead of going to -4. A debt of 0.004 is
    // cleared but a credit of the same size is kept.
    const Caso casos[] = {
        {"una liquidación devenga sobre el saldo anterior", {Inicio(1000, 5), Entrada("EXP. Ordinaria Marzo 2026", 500)}, tres, false, 1500, 35},
        {"la actualización mensual también", {Inicio(1000), Entrada("Actualización mensual", 0)}, tres, false, 1000, 30},
        {"un pago no devenga", {Inicio(1000, 5), Entrada("Pago de expensas", 0, 200)}, tres, false, 800, 5},
        {"un saldo igual al mínimo no devenga", {Inicio(1), Entrada("EXP. Ordinaria Marzo 2026", 50)}, conMinimo, false, 51, 0},
        {"un saldo sobre el mínimo devenga", {Inicio(2), Entrada("EXP. Ordinaria Marzo 2026", 50)}, conMinimo, false, 52, 0.06},
        {"un crédito no devenga", {Inicio(-100), Entrada("Expensas Enero 2026", 50)}, tres, false, -50, 0},
        {"con legales no hay interés", {Inicio(1000, 40), Entrada("EXP. Ordinaria Marzo 2026", 500)}, tres, true, 1500, 0},
        {"pagar más interés del acumulado deja 0", {Inicio(1000, 5), Entrada("Pago de intereses", 0, 0, 9)}, tres, false, 1000, 0},
        {"menos de un centavo es 0", {Inicio(0), Entrada("EXP. Ordinaria Marzo 2026", 0.004)}, tres, false, 0, 0},
        {"un crédito de menos de un centavo queda", {Inicio(0), Entrada("Pago de expensas", 0, 0.004)}, tres, false, -0.004, 0},
    };
    for (const Caso &caso : casos) {
        const CuentaRecalculada cuenta = RecalcularCuenta(caso.entradas, caso.legales, caso.interes);
        EXPECT_DOUBLE_EQ(cuenta.entradas.last().expensaS, caso.expensas) << caso.nombre;
        // Interest is the product of a rate and a balance, so it is compared with a tolerance.
        EXPECT_NEAR(cuenta.entradas.last().interesAc, caso.intereses, 1e-9) << caso.nombre;
        // The account's balance must equal that of the last entry, even for -0.004: no rounding
        // happens at this level.
        EXPECT_DOUBLE_EQ(cuenta.saldoE, caso.expensas) << caso.nombre;
        EXPECT_NEAR(cuenta.saldoI, caso.intereses, 1e-9) << caso.nombre;
    }
}

TEST(RecalculoDeSaldos, LosGastosYLosTotalesCorrenYElSaldoEsElDeLaUltima)
{
    // With an empty concept neither entry accrues, so the opening 10 and 2 stay as they are
    // despite the 3% rate.
    EntradaRecalculada cargo = Entrada("", 0);
    cargo.gastosD = 300;
    cargo.fecha = QDate(2026, 3, 2);
    EntradaRecalculada pago = Entrada("", 0);
    pago.gastosH = 100;
    pago.fecha = QDate(2026, 3, 9);
    const CuentaRecalculada cuenta = RecalcularCuenta({Inicio(10, 2, 7), cargo, pago}, false, {3.0f, 0});
    // Totals add the three balances: 10 + 2 + 7 = 19 at the start, and 10 + 2 + 207 = 219 after
    // charging 300 and paying 100.
    EXPECT_DOUBLE_EQ(cuenta.entradas.at(0).total, 19);
    EXPECT_DOUBLE_EQ(cuenta.entradas.at(1).gastosS, 307);
    EXPECT_DOUBLE_EQ(cuenta.entradas.at(2).gastosS, 207);
    EXPECT_DOUBLE_EQ(cuenta.entradas.at(2).total, 219);
    EXPECT_DOUBLE_EQ(cuenta.saldoG, 207);
    EXPECT_EQ(cuenta.fecha, QDate(2026, 3, 9));
}

TEST(RecalculoDeSaldos, LaTasaEsLaDeSimplePrecision)
{
    // 2.7 has no exact binary form; held in single precision it is 2.7000000477.
    const CuentaRecalculada cuenta = RecalcularCuenta({Inicio(100000), Entrada("EXP. Ordinaria", 0)}, false, {2.7f, 0});
    // The extra digits are multiplied by the balance, giving about 2700.00005. Holding the rate in
    // double precision would change stored interest, which the next check guards against.
    EXPECT_DOUBLE_EQ(cuenta.entradas.last().interesAc, 100000 * double(2.7f) / 100);
    EXPECT_NE(cuenta.entradas.last().interesAc, 2700.0);
}

} // namespace
