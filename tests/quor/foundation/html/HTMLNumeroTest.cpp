/*
 * Checks how amounts are written on a page, by storing each value in a real table field and
 * formatting it from there.
 */
#include "quor/foundation/html/HTML.h"
#include "tests/support/CarpetaDePrueba.h"

#include <gtest/gtest.h>

TEST(HTMLNumero, DosDecimalesConMilesYVacioParaCero)
{
    CarpetaDePrueba carpeta;
    db::Table *admin = carpeta.dm().Admin;
    // Only an exact zero gives an empty text; 0.004 rounds to zero but is still written as 0.00.
    // The sign of a negative amount follows the currency symbol.
    const struct {
        double valor;
        QString numero, moneda;
    } casos[] = {
        {0, QString(), QString()},
        {1234.5, QStringLiteral("1,234.50"), QStringLiteral("$ 1,234.50")},
        {-3, QStringLiteral("-3.00"), QStringLiteral("$ -3.00")},
        {1234567.891, QStringLiteral("1,234,567.89"), QStringLiteral("$ 1,234,567.89")},
        {0.004, QStringLiteral("0.00"), QStringLiteral("$ 0.00")},
    };
    for (const auto &c : casos) {
        ASSERT_TRUE(admin->edit());
        ASSERT_TRUE(admin->fieldByName(QStringLiteral("IMPCHEQUE"))->setValue(c.valor));
        ASSERT_TRUE(admin->post());
        EXPECT_EQ(HTMLNumero(*admin, QStringLiteral("IMPCHEQUE")), c.numero) << c.valor;
        EXPECT_EQ(HTMLMoneda(*admin, QStringLiteral("IMPCHEQUE")), c.moneda) << c.valor;
    }
    // A field that the table lacks gives an empty text too, not an error.
    EXPECT_EQ(HTMLNumero(*admin, QStringLiteral("NO_EXISTE")), QString());
}
