/*
 * Checks the arithmetic of a coupon: days late, surcharge, rate, the split into capital, interest
 * and charges, the rounding and the surcharge texts. The tests of the sums start from one common
 * input, change the fields in question and compare what CalcularCupon returns; no database or
 * window takes part. Amounts are whole ten-thousandths of a peso and the rate is in hundredths of
 * a percent, so the comparisons are exact.
 */
#include "quor/slips/cupon/CalculoDeCupon.h"

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The cast cuts toward zero, so half a unit is added first, or taken off below zero; a product of
// 148999.99999 would otherwise lose a unit.
constexpr qint64 Pesos(double importe) { return qint64(importe * 10000 + (importe < 0 ? -0.5 : 0.5)); }

ItemDeCupon Marcado(ItemDeCupon item)
{
    item.marcado = true;
    return item;
}

// Expenses of 1000.00 published due on 10 March, a new due date of 25 March, 3.00 % a month.
DatosDeCupon Datos()
{
    DatosDeCupon d;
    d.items = {Marcado({q("EXP. Ordinaria Febrero 2026"), Pesos(1000), Pesos(1000), 0, false})};
    d.publicado = QDate(2026, 3, 10);
    d.nuevo = QDate(2026, 3, 25);
    d.hoy = QDate(2026, 3, 12);
    d.tasa = TasaDeCupon(3.0);
    d.recargo = true;
    return d;
}

TEST(CalculoDeCupon, ElRecargoCorrePorDiasDesdeElVencimientoPublicado)
{
    // From 10 to 25 March there are 15 days: 1000 x 3.00 % x 15 / 30 = 15.00. primerImporte leaves
    // the surcharge out.
    const Cupon c = CalcularCupon(Datos());
    EXPECT_TRUE(c.emitible);
    EXPECT_EQ(c.dias, 15);
    EXPECT_EQ(c.capital, Pesos(1000));
    EXPECT_EQ(c.recargo, Pesos(15));
    EXPECT_EQ(c.total, Pesos(1015));
    EXPECT_EQ(c.primerImporte, Pesos(1000));
    EXPECT_EQ(c.redondeo, 0);

    DatosDeCupon sinRecargo = Datos();
    sinRecargo.recargo = false;
    EXPECT_EQ(CalcularCupon(sinRecargo).total, Pesos(1000));
}

TEST(CalculoDeCupon, LaTasaSeCortaADosDecimales)
{
    // Further decimals are cut, not rounded (2.987 gives 298), yet 2.3f, which widens to about
    // 2.29999995, must still give 230; a bare cut of the product would give 229.
    const std::pair<double, qint64> tasas[] = {{2.987, 298}, {3.0, 300}, {double(2.3f), 230}, {0.0, 0}};
    for (const auto &[intxexp, centesimos] : tasas)
        EXPECT_EQ(TasaDeCupon(intxexp), centesimos) << intxexp;
    DatosDeCupon d = Datos();
    d.tasa = TasaDeCupon(2.987);
    EXPECT_EQ(CalcularCupon(d).recargo, Pesos(14.9)); // 1000 x 2.98 % x 15 / 30
}

TEST(CalculoDeCupon, NoSeEmiteVencidoAntesDelPublicadoNiConLegales)
{
    struct Caso {
        const char *que;
        QDate nuevo, hoy;
        bool legales;
        bool emitible;
        int dias;
        double recargo;
    };
    // Days and surcharge are worked out even when the coupon cannot be issued, but a new date
    // before the published one counts as 0 days, not -5. A due date equal to today is still in
    // time.
    const Caso casos[] = {
        {"antes del publicado", QDate(2026, 3, 5), QDate(2026, 3, 1), false, false, 0, 0},
        {"ya pasado", QDate(2026, 3, 20), QDate(2026, 3, 21), false, false, 10, 10},
        {"con legales", QDate(2026, 3, 25), QDate(2026, 3, 12), true, false, 15, 15},
        {"el mismo día publicado", QDate(2026, 3, 10), QDate(2026, 3, 10), false, true, 0, 0},
    };
    for (const Caso &c : casos) {
        DatosDeCupon d = Datos();
        d.nuevo = c.nuevo;
        d.hoy = c.hoy;
        d.legales = c.legales;
        const Cupon cupon = CalcularCupon(d);
        EXPECT_EQ(cupon.emitible, c.emitible) << c.que;
        EXPECT_EQ(cupon.dias, c.dias) << c.que;
        EXPECT_EQ(cupon.recargo, Pesos(c.recargo)) << c.que;
    }
}

TEST(CalculoDeCupon, CadaFilaMarcadaSumaComoCapitalInteresOGasto)
{
    DatosDeCupon d = Datos();
    d.recargo = false;
    // An added item brings just a text and an amount, so the text decides where it counts: capital
    // is 480 + 7, interest 20 + 50 and charges 100. The unticked 900.00 stays out.
    d.items = {Marcado({q("Expensas Enero"), Pesos(500), Pesos(480), Pesos(20), false}),
               Marcado(ItemAgregado(q("interes por mora"), Pesos(50))),
               Marcado(ItemAgregado(q("ABC"), Pesos(7))),
               Marcado(ItemAgregado(q("Reparación"), Pesos(100))),
               ItemAgregado(q("EXP sin marcar"), Pesos(900))};
    const Cupon c = CalcularCupon(d);
    EXPECT_EQ(c.capital, Pesos(487));
    EXPECT_EQ(c.interes, Pesos(70));
    EXPECT_EQ(c.gastos, Pesos(100));
    EXPECT_EQ(c.total, Pesos(657));
}

TEST(CalculoDeCupon, ElRedondeoSeGuardaComoDiferencia)
{
    DatosDeCupon d = Datos();
    d.items = {Marcado({q("EXP"), Pesos(999.40), Pesos(999.40), 0, false})};
    d.recargo = false;
    d.redondeo = true;
    d.unidad = 12;
    d.regla = {true, 0, 0, true}; // up to whole units, the unit's number in the cents
    Cupon c = CalcularCupon(d);
    EXPECT_EQ(c.total, Pesos(1000.12));
    // The difference is taken from the final total, unit cents included: 1000.12 - 999.40 = 0.72.
    EXPECT_EQ(c.redondeo, Pesos(0.72));
    d.regla = {false, 1, 2, false}; // the building does not round its expensas: to the nearest ten
    c = CalcularCupon(d);
    EXPECT_EQ(c.total, Pesos(1000));
    EXPECT_EQ(c.redondeo, Pesos(0.60));
}

TEST(CalculoDeCupon, LosTextosDelRecargo)
{
    // The three wordings differ on purpose in the test: the receipt has the accent, and the detail
    // drops the full stop for one day only.
    EXPECT_EQ(RecargoEnRecibo(1), q("Recargo por 1 día"));
    EXPECT_EQ(RecargoEnRecibo(15), q("Recargo por 15 días"));
    EXPECT_EQ(RecargoEnBanda(1), q("Recargo 1 dia."));
    EXPECT_EQ(RecargoEnBanda(15), q("Recargo 15 dias."));
    EXPECT_EQ(RecargoEnBanda(0), QString());
    EXPECT_EQ(RecargoEnDetalle(1), q("Recargo 1 dia"));
    EXPECT_EQ(RecargoEnDetalle(15), q("Recargo 15 dias."));
}

} // namespace
