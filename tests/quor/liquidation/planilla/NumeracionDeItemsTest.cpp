/*
 * Checks the item numbers given to a line inserted between two others and to a line dropped at the
 * end of its rubro.
 */
#include "quor/liquidation/planilla/NumeracionDeItems.h"

#include <gtest/gtest.h>

TEST(NumeracionDeItems, UnaLineaInsertadaVaEntreSusVecinas)
{
    struct Caso {
        double a;
        std::optional<double> b;
        double item;
    };
    // The cases fit one rule: add 5 if that stays below the next line, else take the midpoint.
    // 99990 gives 99995, but 10 + 5 would collide with 15, so it gives 12.5.
    const Caso casos[] = {
        {10, 15, 12.5},
        {5, 10, 7.5},
        {99990, 99999, 99995},
        {99996, 99999, 99997.5},
        {20, std::nullopt, 25}, // the next line belongs to another rubro
    };
    for (const Caso &caso : casos)
        EXPECT_DOUBLE_EQ(NumeracionDeItems::Insertado(caso.a, caso.b), caso.item) << caso.a;
}

TEST(NumeracionDeItems, UnaLineaSoltadaVaAlFinalDeSuRubro)
{
    EXPECT_DOUBLE_EQ(NumeracionDeItems::Soltado(10), 15);
    // The fraction goes before the 5 is added (12 + 5), so the item is whole again.
    EXPECT_DOUBLE_EQ(NumeracionDeItems::Soltado(12.5), 17);
    EXPECT_DOUBLE_EQ(NumeracionDeItems::Soltado(std::nullopt), 5);
}
