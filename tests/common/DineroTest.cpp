/*
 * Pins down the results of the Dinero helpers: rounding to cents and to ten-thousandths with
 * halves going to the even digit, the exchange between amounts and whole ten-thousandths, and
 * rounding to whole units. A half is judged on the amount as written in decimal, not on the binary
 * value the double holds. Results are compared exactly, with no tolerance.
 */
#include "common/Dinero.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct Caso {
    double importe;
    double esperado;
};

class RedondeoCentavos : public ::testing::TestWithParam<Caso> {};

TEST_P(RedondeoCentavos, HalfToEvenOnTheDecimalAmount)
{
    EXPECT_EQ(Dinero::RedondearCentavos(GetParam().importe), GetParam().esperado)
        << GetParam().importe;
}

// 2.675 is stored slightly below the half, yet it counts as 267.5 cents and goes to the even 268;
// 10.005 counts as 1000.5 cents and goes to 1000.
INSTANTIATE_TEST_SUITE_P(
    Casos, RedondeoCentavos,
    ::testing::Values(Caso{10.125, 10.12}, Caso{10.375, 10.38}, Caso{10.005, 10.00},
                      Caso{20.005, 20.00}, Caso{10.015, 10.02}, Caso{2.675, 2.68},
                      Caso{1.0049, 1.00}, Caso{1.0051, 1.01}, Caso{-10.125, -10.12},
                      Caso{-10.375, -10.38}, Caso{-20.005, -20.00}, Caso{-0.004, 0.0},
                      Caso{0.0, 0.0}, Caso{1234567.885, 1234567.88}, Caso{1234567.895, 1234567.90},
                      // Large amounts keep rounding to nearest: a relative tolerance alone would
                      // take every fraction of these for a half.
                      Caso{99999999.13, 99999999.13}, Caso{50000000.003, 50000000.0},
                      Caso{50000000.007, 50000000.01}));

} // namespace

TEST(Dinero, SharesOfASheetAddUpInCents)
{
    // Two shares on a half cent each round down to even: 30.00, not 30.02.
    EXPECT_EQ(Dinero::RedondearCentavos(10.005) + Dinero::RedondearCentavos(20.005), 30.00);
}

TEST(Dinero, FourDecimals)
{
    EXPECT_EQ(Dinero::RedondearDiezmilesimos(1.00005), 1.0000);
    EXPECT_EQ(Dinero::RedondearDiezmilesimos(1.00015), 1.0002);
    EXPECT_EQ(Dinero::RedondearDiezmilesimos(-1.00015), -1.0002);
    EXPECT_EQ(Dinero::RedondearDiezmilesimos(12.345678), 12.3457);
}

TEST(Dinero, TenThousandthsRoundTrip)
{
    EXPECT_EQ(Dinero::ADiezmilesimos(12.34567), 123457);
    // Half a unit goes to the even 0, and the 1.5 units of the next line to 2.
    EXPECT_EQ(Dinero::ADiezmilesimos(0.00005), 0);
    EXPECT_EQ(Dinero::ADiezmilesimos(0.00015), 2);
    EXPECT_EQ(Dinero::ADiezmilesimos(-1234.5), -12345000);
    EXPECT_EQ(Dinero::DeDiezmilesimos(123457), 12.3457);
    // Summing in ten-thousandths does not drift where summing doubles does.
    qint64 suma = 0;
    for (int i = 0; i < 1000; ++i)
        suma += Dinero::ADiezmilesimos(0.1);
    EXPECT_EQ(suma, 1000000);
    EXPECT_EQ(Dinero::DeDiezmilesimos(suma), 100.0);
}

TEST(Dinero, TenThousandthsOutOfRangeThrow)
{
    // 1e16 would be 1e20 ten-thousandths, beyond the roughly 9.22e18 that a qint64 holds; the 9e18
    // of the last line still fits.
    EXPECT_THROW(Dinero::ADiezmilesimos(1e16), std::overflow_error);
    EXPECT_THROW(Dinero::ADiezmilesimos(std::nan("")), std::overflow_error);
    EXPECT_EQ(Dinero::ADiezmilesimos(900000000000000.0), 9000000000000000000LL);
}

// Fractions go away from zero, so -10.30 gives -11 and not -10.
TEST(Dinero, RedondearArriba)
{
    EXPECT_EQ(Dinero::RedondearArriba(0), 0);
    EXPECT_EQ(Dinero::RedondearArriba(10.30), 11);
    EXPECT_EQ(Dinero::RedondearArriba(-10.30), -11);
    EXPECT_EQ(Dinero::RedondearArriba(10), 10);
    EXPECT_EQ(Dinero::RedondearArriba(-7), -7);
    EXPECT_EQ(Dinero::RedondearArriba(10.01), 11);
    // Arithmetic noise on a whole amount adds nothing.
    EXPECT_EQ(Dinero::RedondearArriba(10.1 + 0.9), 11);
    // The product is a double just above 3, which a plain ceiling would turn into 4.
    EXPECT_EQ(Dinero::RedondearArriba(0.1 * 3 * 10), 3);
}
