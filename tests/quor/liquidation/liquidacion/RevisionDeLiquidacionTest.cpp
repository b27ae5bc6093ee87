#include "quor/liquidation/liquidacion/RevisionDeLiquidacion.h"

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

TEST(RevisionDeLiquidacion, PeriodosParaElConceptoDeLasImputaciones)
{
    EXPECT_EQ(PeriodosDeImputacion(q("Marzo 2010")), (QStringList{q("Febrero 2010"), q("Marzo 2010"), q("Abril 2010")}));
    EXPECT_EQ(PeriodosDeImputacion(q("Enero 2026")).first(), q("Diciembre 2025"));
    // Not a month and a year: the description alone.
    EXPECT_EQ(PeriodosDeImputacion(q("Cuota 5")), QStringList{q("Cuota 5")});
}

TEST(RevisionDeLiquidacion, AnchoDeLasColumnasAchicadas)
{
    // Four proportional columns and rounding: (grid - first three) div 12 - 3.
    EXPECT_EQ(AnchoAchicado(900, 300, 5), 47);
    EXPECT_EQ(AnchoAchicado(905, 300, 5), 47); // whole-number division
    EXPECT_EQ(AnchoAchicado(1000, 200, 0), 111);
}
