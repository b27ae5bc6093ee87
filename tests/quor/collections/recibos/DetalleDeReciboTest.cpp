/*
 * Runs CalcularDetalleDeRecibo over variations of one liquidation and compares the printed lines,
 * their amounts and the totals at the two due dates. Every case applies its change to a fresh
 * Base(), so no change carries over to the next.
 */
#include "quor/collections/recibos/DetalleDeRecibo.h"

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Owner 5001's row of the fixture: previous debt 200, expensa 800 (columns A 500 and B 300),
// interest 50, particular charges 30; ten days between the due dates at 3% a month.
LiquidacionDeRecibo Base()
{
    LiquidacionDeRecibo l;
    l.saldoAnte = 200;
    l.totalExpe = 800;
    l.intereses = 50;
    l.gastosExt = 30;
    // The four titles pair with the four amounts below by position. The third has an amount but no
    // title and the fourth a title but no amount, so neither gives a line; the 40 is not in
    // totalExpe either.
    l.titulos = {q("A"), q("B"), QString(), q("Cochera")};
    l.columnas = {500, 300, 40, 0};
    l.dias = 10;
    l.tasa = 3;
    return l;
}

struct Caso {
    const char *nombre;
    std::function<void(LiquidacionDeRecibo &)> cambio;
    QStringList textos, montos;
    double total1, total2;
};

TEST(DetalleDeRecibo, LineasYTotalesDeLaLiquidacion)
{
    const auto redondeo = [](LiquidacionDeRecibo &l) {
        l.redondeo.redondear = true; // to the whole peso, up
        l.saldoAnte = 200.40;
    };
    // The surcharge falls on the previous balance plus expensas, while interest and particular
    // charges are added as they are. Without debt that is 800 x 1.01 + 80 = 888; with 200 in
    // favour, 600 x 1.01 = 606; at 15 days, 1000 x 1.015 + 80 = 1095. That last one is already
    // whole, so no rounding line appears.
    const Caso casos[] = {
        // T2 = (10 x 3 / 100 / 30 + 1) x 1000 + 80; a column without title or amount is left out.
        {"deuda", [](LiquidacionDeRecibo &) {},
         {q("Deuda"), q("Intereses"), q("A"), q("B"), q("Gastos particulares")},
         {q("200.00"), q("50.00"), q("500.00"), q("300.00"), q("30.00")}, 1080, 1090},
        {"sin saldo anterior", [](LiquidacionDeRecibo &l) { l.saldoAnte = 0; },
         {q("Intereses"), q("A"), q("B"), q("Gastos particulares")},
         {q("50.00"), q("500.00"), q("300.00"), q("30.00")}, 880, 888},
        {"saldo a favor", [](LiquidacionDeRecibo &l) { l.saldoAnte = -200; l.intereses = 0; l.gastosExt = 0; },
         {q("Saldo a favor"), q("A"), q("B")}, {q("-200.00"), q("500.00"), q("300.00")}, 600, 606},
        {"una sola fecha", [](LiquidacionDeRecibo &l) { l.dias = 0; },
         {q("Deuda"), q("Intereses"), q("A"), q("B"), q("Gastos particulares")},
         {q("200.00"), q("50.00"), q("500.00"), q("300.00"), q("30.00")}, 1080, 1080},
        // 1080.40 up to the peso; T2 1010.404 + 80 likewise.
        {"redondeo", redondeo,
         {q("Deuda"), q("Intereses"), q("A"), q("B"), q("Gastos particulares"), q("Redondeo")},
         {q("200.40"), q("50.00"), q("500.00"), q("300.00"), q("30.00"), q("0.60")}, 1081, 1091},
        {"redondeo sin diferencia", [](LiquidacionDeRecibo &l) { l.redondeo.redondear = true; l.dias = 15; },
         {q("Deuda"), q("Intereses"), q("A"), q("B"), q("Gastos particulares")},
         {q("200.00"), q("50.00"), q("500.00"), q("300.00"), q("30.00")}, 1080, 1095},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        LiquidacionDeRecibo l = Base();
        caso.cambio(l);
        const DetalleDeRecibo d = CalcularDetalleDeRecibo(l);
        EXPECT_EQ(d.textos, caso.textos);
        EXPECT_EQ(d.montos, caso.montos);
        // Totals come as integers in ten-thousandths of a peso: 1080 is 10800000.
        EXPECT_EQ(d.total1, qint64(caso.total1 * 10000));
        EXPECT_EQ(d.total2, qint64(caso.total2 * 10000));
    }
}

} // namespace
