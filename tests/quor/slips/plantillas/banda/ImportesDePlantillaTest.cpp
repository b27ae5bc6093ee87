#include "quor/slips/plantillas/banda/DeudaDePlantilla.h"
#include "quor/slips/plantillas/banda/ImportesDePlantilla.h"

#include <gtest/gtest.h>

// The surcharge of the second and third due dates: 3 % a month over 15 days, and 15 + 8 days.
TEST(ImportesDePlantilla, RecargoPorDiasAlaTasaMensual)
{
    EXPECT_DOUBLE_EQ(Recargo(1000.00, 15, 3), 1015.00);
    EXPECT_DOUBLE_EQ(Recargo(1000.00, 23, 3), 1023.00);
    EXPECT_DOUBLE_EQ(Recargo(1000.00, 0, 3), 1000.00);
    // Rounded once to ten-thousandths: 333.33 x (1 + 10 x 2.5 / 3000) = 336.1077...
    EXPECT_DOUBLE_EQ(Recargo(333.33, 10, 2.5), 336.1078);
}

TEST(ImportesDePlantilla, ImporteDeDeudaEnSuFormaMasCorta)
{
    const struct {
        double importe;
        const char *texto;
    } casos[] = {{1234.5, "1234.5"}, {1000, "1000"}, {1234567.891, "1234567.89"}, {0.125, "0.12"}, {0.05, "0.05"},
                 {-20.5, "-20.5"}};
    for (const auto &c : casos)
        EXPECT_EQ(ImporteDeDeuda(c.importe), QString::fromLatin1(c.texto)) << c.importe;
}

TEST(ImportesDePlantilla, LetrasEnMayusculaConCentavos)
{
    EXPECT_EQ(LetrasDePlantilla(1015.50), QStringLiteral("MIL QUINCE CON CINCUENTA CVOS."));
}
