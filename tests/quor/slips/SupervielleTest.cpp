/*
 * Checks the two Supervielle layouts: one of 52 digits with full dates, and the Cuyo one of 50
 * with day-of-year dates and surcharges. Both are compared by position, including the cases that
 * give no code.
 */
#include "quor/slips/Supervielle.h"

#include <gtest/gtest.h>

namespace {

const QDate kVence(2024, 3, 10);
const QDate kVence2(2024, 3, 20);

TEST(Supervielle, CodigoDeCincuentaYDosCifras)
{
    // The period "2 bim 2024" becomes 202404, the second month of the second two-month term.
    const QString codigo = CodigoSupervielle(12345, 7, 3, 1, QStringLiteral("2 bim 2024"), 1500.50, kVence,
                                             1575.25, kVence2);
    EXPECT_EQ(codigo.size(), 52);
    EXPECT_EQ(codigo.left(50), QStringLiteral("12345" "0007" "0003" "1" "202404" "20240310" "0150050" "20240320" "0157525"));
    // DigitosSupervielle takes the first 50 digits and returns them with the two verifiers added,
    // so it must rebuild the whole code.
    EXPECT_EQ(DigitosSupervielle(codigo.left(50)), codigo);
}

// Account 10 is written with both digits and lengthens the code to 53; from 11 on, a 0 takes the
// single position 13.
TEST(Supervielle, LaCuentaOcupaUnaPosicionHastaDiez)
{
    const auto codigo = [](qint64 cuenta) {
        return CodigoSupervielle(12345, 7, 3, cuenta, QStringLiteral("Marzo 2024"), 100, kVence, 110, kVence2);
    };
    EXPECT_EQ(codigo(10).size(), 53);
    EXPECT_EQ(codigo(11).mid(13, 1), QStringLiteral("0"));
    EXPECT_EQ(codigo(11).size(), 52);
}

TEST(SupervielleCuyo, CodigoDeCincuentaCifras)
{
    EXPECT_EQ(CodigoSupervielleCuyo(1234, 7, 3, 45, 1500.50, QDate(2009, 1, 5), 1500.50, QDate(2009, 1, 5),
                                    1500.50, QDate(2009, 1, 5)),
              QStringLiteral("12340015005009005000700030000450000000000000000078"));
    // The due dates cross a year's end: 31 December 2012 is day 366, and 5 January is five days
    // later. The surcharge 110.50 - 100 gives 001050, once for each later due date.
    const QString conRecargo = CodigoSupervielleCuyo(1234, 7, 3, 45, 100, QDate(2012, 12, 31), 110.50,
                                                     QDate(2013, 1, 5), 110.50, QDate(2013, 1, 5));
    EXPECT_EQ(conRecargo.mid(12, 5), QStringLiteral("12366"));
    EXPECT_EQ(conRecargo.mid(32, 16), QStringLiteral("001050" "05" "001050" "05"));
}

TEST(SupervielleCuyo, UnSegundoImporteMenorDejaSinCodigo)
{
    EXPECT_EQ(CodigoSupervielleCuyo(1234, 7, 3, 45, 110, kVence, 100, kVence2, 100, kVence2), QString());
    EXPECT_EQ(CodigoSupervielle(12345, 7, 3, 0, QStringLiteral("Marzo 2024"), -1, kVence, 1, kVence2), QString());
}

} // namespace
