/*
 * Checks the text that NumeroDeFiltro gives a number inside a filter: whole numbers as plain
 * digits, others with exactly four decimals.
 */
#include "common/ValoresDeFiltro.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    double numero;
    const char *texto;
};

class NumeroEnFiltro : public ::testing::TestWithParam<Caso> {};

// A filter reads neither exponents nor thousands separators: every digit must be written out.
TEST_P(NumeroEnFiltro, WritesEveryDigitAndNoExponent)
{
    EXPECT_EQ(NumeroDeFiltro(GetParam().numero), QString::fromLatin1(GetParam().texto)) << GetParam().numero;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NumeroEnFiltro,
    ::testing::Values(Caso{999998, "999998"}, Caso{1000001, "1000001"}, Caso{1234567, "1234567"},
                      Caso{5001, "5001"}, Caso{0, "0"}, Caso{-0.0, "0"}, Caso{-1, "-1"},
                      Caso{123456789012.0, "123456789012"}, Caso{1234567.89, "1234567.8900"},
                      Caso{0.1 + 0.2, "0.3000"}, Caso{-0.5, "-0.5000"}, Caso{1e-7, "0.0000"},
                      Caso{1e15, "1000000000000000"}));

TEST(NumeroEnFiltro, WholeNumbersOfAnyKindAsDigits)
{
    EXPECT_EQ(NumeroDeFiltro(1234567), QStringLiteral("1234567"));
    // This is 2^53 + 1, which a double cannot hold: passing through one would end in 992.
    EXPECT_EQ(NumeroDeFiltro(qint64(9007199254740993)), QStringLiteral("9007199254740993"));
    EXPECT_EQ(NumeroDeFiltro(short(-7)), QStringLiteral("-7"));
}

} // namespace
