/*
 * Each Caso goes first through DiasDeAtraso, and the day count that comes out, not the expected
 * one, is handed to CalcularPunitorio, so a wrong count of days also shows up in the rate and the
 * amount. One more test checks the order of rounding, with a capital large enough for it to change
 * the cents.
 */
#include "quor/collections/cobranza/Punitorios.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char *nombre;
    QDate vence, calculo;
    int tipo, periodo;
    double tasaTipeada;
    int dias;
    // Both empty means that no interest is worked out at all, which is not the same as an interest
    // of zero.
    std::optional<double> tasa, importe;
};

class CalculoDePunitorios : public ::testing::TestWithParam<Caso>
{
};

// The building charges 3% a month; the capital is 1000.00.
TEST_P(CalculoDePunitorios, CuentaLosDiasDesdeElVencimientoYAplicaLaTasa)
{
    const Caso &caso = GetParam();
    const int dias = DiasDeAtraso(caso.vence, caso.calculo);
    EXPECT_EQ(dias, caso.dias);
    const std::optional<Punitorio> p = CalcularPunitorio(caso.tipo, dias, 3, caso.periodo, caso.tasaTipeada, 1000);
    // Both sides must agree here, because the block below dereferences the expected values as soon
    // as there is a result.
    ASSERT_EQ(p.has_value(), caso.tasa.has_value());
    if (p) {
        EXPECT_DOUBLE_EQ(p->tasa, *caso.tasa);
        EXPECT_DOUBLE_EQ(p->importe, *caso.importe);
    }
}

const QDate Vence(2026, 3, 10);

// From 10 March to 24 April there are 45 days: 3 * 45 / 30 gives 4.5%, which is 45.00 on 1000.00.
// A fixed rate ignores the days: 2.5% gives 25.00.
INSTANTIATE_TEST_SUITE_P(
    Casos, CalculoDePunitorios,
    ::testing::Values(Caso{"ProporcionalCuarentaYCincoDias", Vence, QDate(2026, 4, 24), InteresProporcional, 30, 0, 45, 4.5, 45},
                      Caso{"AntesDelVencimientoNada", Vence, QDate(2026, 3, 1), InteresProporcional, 30, 0, 0, 0, 0},
                      Caso{"PeriodoCeroNoCalcula", Vence, QDate(2026, 4, 24), InteresProporcional, 0, 0, 45, {}, {}},
                      Caso{"SinVencimientoCeroDias", QDate(), QDate(2026, 4, 24), InteresProporcional, 30, 0, 0, 0, 0},
                      Caso{"NoMasDe9999Dias", QDate(1990, 1, 1), QDate(2026, 4, 24), InteresProporcional, 30, 0, 9999,
                           999.9, 9999},
                      Caso{"InteresFijoUsaLaTasaTipeada", Vence, QDate(2026, 4, 24), InteresFijo, 30, 2.5, 45, 2.5, 25},
                      Caso{"MontoFijoNoCalcula", Vence, QDate(2026, 4, 24), MontoFijo, 30, 2.5, 45, {}, {}}),
    [](const ::testing::TestParamInfo<Caso> &info) { return std::string(info.param.nombre); });

// The rate of the proportional interest is not rounded before the interest is worked out: 14 days
// at 2.5% a month on 74,907.94 give 873.93, not the 873.95 of a rate of 1.1667%.
TEST(CalculoDePunitorios, LaTasaProporcionalNoSeRedondeaAntesDelInteres)
{
    const std::optional<Punitorio> p = CalcularPunitorio(InteresProporcional, 14, 2.5, 30, 0, 74907.94);
    ASSERT_TRUE(p.has_value());
    EXPECT_DOUBLE_EQ(p->tasa, 14 * 2.5 / 30);
    EXPECT_DOUBLE_EQ(p->importe, 873.93);
}

} // namespace
