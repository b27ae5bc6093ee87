/*
 * Checks how account balances and cheques add up to a building's totals, and which sign turns a
 * total red on either side of account 1000.
 */
#include "quor/accounting/periodos/TotalesDelEdificio.h"

#include <gtest/gtest.h>

// Amounts in ten-thousandths: 10000 is 1.00. A bank (1000 and above) holds money when negative.
TEST(TotalesDelEdificio, BanksAreCountedApartAndEachTotalTurnsRedOnItsOwnRule)
{
    // In the third case the building is -50000 + 10000 - 30000 = -70000, with the bank included.
    // The bank's sign is turned to give 30000, and the total is -70000 + 30000 + 20000 = -20000.
    const struct {
        const char *caso;
        QList<TotalDeCuenta> cuentas;
        qint64 cheques;
        TotalesDelEdificio esperado;
    } casos[] = {
        {"building 5000, bank holding 3000", {{0, 50000000}, {1000, -30000000}}, 0, {20000000, 30000000, 0, 50000000, false, false, false}},
        {"overdrawn bank", {{0, 10000}, {1001, 20000}}, 0, {30000, -20000, 0, 10000, false, true, false}},
        {"accounts in debt, cheques cover part", {{0, -50000}, {1, 10000}, {1000, -30000}}, 20000,
         {-70000, 30000, 20000, -20000, true, false, true}},
        {"nothing", {}, 0, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const TotalesDelEdificio t = SumarTotalesDelEdificio(c.cuentas, c.cheques);
        EXPECT_EQ(t.edificio, c.esperado.edificio);
        EXPECT_EQ(t.bancos, c.esperado.bancos);
        EXPECT_EQ(t.cheques, c.esperado.cheques);
        EXPECT_EQ(t.total, c.esperado.total);
        EXPECT_EQ(t.edificioEnRojo, c.esperado.edificioEnRojo);
        EXPECT_EQ(t.bancosEnRojo, c.esperado.bancosEnRojo);
        EXPECT_EQ(t.totalEnRojo, c.esperado.totalEnRojo);
    }
}

TEST(TotalesDelEdificio, ASummaryRowIsRedWhenItsAccountIsShort)
{
    // Below 1000 a negative amount is red; from 1000 on a positive one is. Zero is not red for
    // account 999.
    EXPECT_TRUE(TotalEnRojo(0, -1));
    EXPECT_FALSE(TotalEnRojo(0, 1));
    EXPECT_TRUE(TotalEnRojo(1000, 1));
    EXPECT_FALSE(TotalEnRojo(1000, -1));
    EXPECT_FALSE(TotalEnRojo(999, 0));
}
