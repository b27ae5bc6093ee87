#include "quor/foundation/datos/Redondeo.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    int minimo, tipo;
    double importe, esperado;
};

} // namespace

TEST(Redondeo, ImportesPorUnidadYModo)
{
    const Caso casos[] = {
        // Units, up.
        {0, 0, 10.00, 10.00}, {0, 0, 10.01, 11}, {0, 0, -10.01, -11},
        // Units, down and nearest.
        {0, 1, 10.99, 10}, {0, 2, 10.50, 11}, {0, 2, 10.49, 10},
        // Tens.
        {1, 0, 121, 130}, {1, 0, 120, 120}, {1, 2, 125, 130}, {1, 2, 124.99, 120}, {1, 1, 129.99, 120},
        // A mode or a unit the building cannot have leaves the amount alone.
        {0, 7, 10.01, 10.01}, {3, 0, 10.01, 10.01},
        {0, 0, 0, 0},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.minimo << "/" << caso.tipo << " " << caso.importe);
        EXPECT_DOUBLE_EQ(RedondearImporte(caso.importe, {true, caso.minimo, caso.tipo, false}), caso.esperado);
    }
}

TEST(Redondeo, LaExpensaMuestraLaUnidadEnLosCentavos)
{
    EXPECT_DOUBLE_EQ(RedondearExpensa(12, 99.40, {true, 0, 0, true}), 100.12);
    EXPECT_DOUBLE_EQ(RedondearExpensa(7, -99.40, {true, 0, 0, true}), -100.07);
    // Without rounding the amount stays, whatever the cents column says.
    EXPECT_DOUBLE_EQ(RedondearExpensa(12, 99.40, {false, 0, 0, true}), 99.40);
    EXPECT_DOUBLE_EQ(RedondearExpensa(12, 99.40, {true, 0, 0, false}), 100);
    EXPECT_DOUBLE_EQ(RedondearExpensa(12, 0, {true, 0, 0, true}), 0);
}
