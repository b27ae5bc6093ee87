/*
 * Checks the payment-code builders against fixed strings, lengths and single fields cut out by
 * position. A table wraps each builder behind one call signature, and two parameterised tests run
 * over every row: one for length and digits, one for negative amounts. The other tests call the
 * builders directly for whole codes, field widths that depend on the agreement number, amount
 * caps, second due dates and rounding. An empty QString is how a builder refuses its input, so
 * several tests expect exactly that. The expected text is literal, so any shift of one position in
 * a layout shows up here.
 */
#include "quor/slips/CodigosDePago.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Both dates fall in a leap year: 31 + 29 + 10 = day 70 and 31 + 29 + 20 = day 80, so the codes
// carry 24070 and 24080, or 4070 and 4080 where the year has one digit. The ten days between them
// are the "10" in the Rapipago code.
const QDate kVence(2024, 3, 10);  // day 070
const QDate kVence2(2024, 3, 20); // day 080

// One table row. construir hides the differing parameter lists: NBSF takes the surcharge b - a
// instead of the second amount, NBSF3 and PlusPagos take ten-thousandths (1500.50 becomes
// 15005000), and QU leaves out the second amount and date. A new builder is covered by both
// parameterised tests as soon as it has a row.
struct Caso {
    const char *nombre;
    std::function<QString(double importe1, double importe2, const QDate &fecha2)> construir;
    int largo;
};

// Every builder with the layout's usual values: 1500.50 up to 10 March 2024, 1575.25 up to
// 20 March 2024, building 7, owner 3.
const Caso kConstructores[] = {
    {"PagoFacil", [](double a, double b, const QDate &f) { return CodigoPagoFacil(1234, 7, 3, a, kVence, b, f); }, 42},
    {"CUCEI", [](double a, double b, const QDate &f) { return CodigoCUCEI(1234, 7, 3, a, kVence, b, f); }, 42},
    {"PagoMiExpensa", [](double a, double b, const QDate &f) { return CodigoPagoMiExpensa(123456789, 7, 3, a, kVence, b, f); }, 44},
    {"Rapipago", [](double a, double b, const QDate &f) { return CodigoRapipago(123, 7, 3, 45, a, kVence, b, f); }, 44},
    {"NBSF", [](double a, double b, const QDate &f) { return CodigoNBSF(1234, 7, 3, 987, a, kVence, b - a, f); }, 48},
    {"NBSF3", [](double a, double b, const QDate &f) { return CodigoNBSF3(12345678, 7, 3, 987, qint64(a * 10000), kVence, qint64(b * 10000), f); }, 54},
    {"QU", [](double a, double, const QDate &) { return CodigoQU(123, 7, 3, 303400, QStringLiteral("202403"), a, kVence); }, 39},
    {"Roela", [](double a, double b, const QDate &f) { return CodigoRoela(12345, 7, 3, QStringLiteral("9876543210"), a, kVence, b, f); }, 56},
    {"PlataformaPagos", [](double a, double b, const QDate &f) { return CodigoPlataformaPagos(1234, 7, 1, 3, a, kVence, b, f); }, 56},
    {"Macro", [](double a, double b, const QDate &f) { return CodigoMacro(12345678, 7, 3, 987, a, kVence, b, f); }, 63},
    {"PlusPagos", [](double a, double b, const QDate &f) { return CodigoPlusPagos(1234, 7, 3, 987, QStringLiteral("Marzo 2024"), qint64(a * 10000), kVence, qint64(b * 10000), f); }, 48},
    {"DIMA", [](double a, double b, const QDate &f) { return CodigoDIMA(1234, 7003, a, kVence, b, f); }, 33},
    {"BAPRO", [](double a, double b, const QDate &f) { return CodigoBAPRO(123456789, 7003, 45, a, kVence, b, f); }, 47},
    {"BAPRO2", [](double a, double b, const QDate &f) { return CodigoBAPRO2(123456789, 7003, 45, a, kVence, b, f); }, 47},
};

class Constructores : public testing::TestWithParam<Caso> {};

// The size check also catches a refused code, since an empty string has length 0. ASSERT inside
// the loop stops at the first character that is not a digit.
TEST_P(Constructores, DanElLargoDeLaRed)
{
    const QString codigo = GetParam().construir(1500.50, 1575.25, kVence2);
    EXPECT_EQ(codigo.size(), GetParam().largo) << codigo.toStdString();
    for (QChar c : codigo)
        ASSERT_TRUE(c.isDigit()) << codigo.toStdString();
}

// Passes both for a builder that returns an empty code and for one that writes the amount as 0;
// which of the two applies is settled in UnImporteNegativoDejaSinCodigo.
TEST_P(Constructores, UnImporteNegativoNoPoneUnMenosEnElCodigo)
{
    const QString codigo = GetParam().construir(-1500.50, -1575.25, kVence2);
    EXPECT_FALSE(codigo.contains(QLatin1Char('-'))) << codigo.toStdString();
}

// The lambda turns nombre into the last part of the test's name, so each nombre must be unique and
// hold only letters, digits or underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Tabla, Constructores, testing::ValuesIn(kConstructores),
                         [](const testing::TestParamInfo<Caso> &info) { return info.param.nombre; });

// The negative value sits in the first amount for some builders and in the second for others,
// since either one alone must stop the code. -0.5 shows that a negative amount under one unit
// counts too.
TEST(CodigosDePago, UnImporteNegativoDejaSinCodigo)
{
    EXPECT_EQ(CodigoPagoFacil(1234, 7, 3, -10, kVence, 10, kVence2), QString());
    EXPECT_EQ(CodigoCUCEI(1234, 7, 3, 10, kVence, -10, kVence2), QString());
    EXPECT_EQ(CodigoMacro(12345678, 7, 3, 987, -0.5, kVence, 10, kVence2), QString());
    // The third amount here is a surcharge, so -5 is refused even though 100 - 5 would still be a
    // positive total.
    EXPECT_EQ(CodigoNBSF(1234, 7, 3, 987, 100, kVence, -5, kVence2), QString());
    // The BAPRO layouts take a negative amount as 0 and still give their code.
    EXPECT_EQ(CodigoBAPRO(123456789, 7003, 45, -1, kVence, 10, kVence2),
              QStringLiteral("12345678900000007003045000000240700010002408001"));
}

TEST(CodigosDePago, CodigosCompletosDeLasRedes)
{
    // Reads as 305, agreement 1234, building 0007, owner 0003, amount 00150050, date 24070, amount
    // 00157525, date 24080 and a closing digit 4: 3+4+4+4+8+5+8+5+1 = 42.
    EXPECT_EQ(CodigoPagoFacil(1234, 7, 3, 1500.50, kVence, 1575.25, kVence2),
              QStringLiteral("305123400070003001500502407000157525240804"));
    // Carries the difference between the two due dates, not the second amount and date: 1575.25 -
    // 1500.50 = 74.75 gives 007475, and the ten days give 10. Agreement 12 is padded to 012.
    EXPECT_EQ(CodigoRapipago(12, 7, 3, 45, 1500.50, kVence, 1575.25, kVence2),
              QStringLiteral("01200070003000000000450015005024070007475100"));
    EXPECT_EQ(CodigoPagoMiExpensa(123456789, 7, 3, 1500.50, kVence, 1575.25, kVence2),
              QStringLiteral("12345678900700324031000150050240320001575254"));
    // Dates run day, month, year here (100324), whereas PagoMiExpensa above writes them year first
    // (240310).
    EXPECT_EQ(CodigoMacro(12345678, 7, 3, 987, 1500.50, kVence, 1575.25, kVence2),
              QStringLiteral("123456780000700003000000098710032400000150050200324000001575251"));
    // The period "Marzo 2024" becomes 2403 after building 007 and owner 003, and 15005000
    // ten-thousandths become 0150050 cents.
    EXPECT_EQ(CodigoPlusPagos(1234, 7, 3, 987, QStringLiteral("Marzo 2024"), 15005000, kVence, 15752500, kVence2),
              QStringLiteral("123400700324030000987100324015005020032401575251"));
    // Both due dates and amounts are equal, so the 18 positions between the first amount 0150050
    // and the reference 9876543210 are all zeros.
    EXPECT_EQ(CodigoRoela(12345, 7, 3, QStringLiteral("9876543210"), 1500.50, kVence, 1500.50, kVence),
              QStringLiteral("12345000700032403100150050000000000000000000987654321031"));
}

// Same input for both, so only the order differs: after 045 the first writes 150050 then 24070,
// the second 24070 then 150050. Swapping the two builders would keep the length of 47, which is
// why whole strings are compared.
TEST(CodigosDePago, BAPROPoneElImporteAntesDeLaFechaYBAPRO2DespuesAmbosTerminanEn01)
{
    EXPECT_EQ(CodigoBAPRO(123456789, 7003, 45, 1500.50, kVence, 1575.25, kVence2),
              QStringLiteral("12345678900000007003045150050240701575252408001"));
    EXPECT_EQ(CodigoBAPRO2(123456789, 7003, 45, 1500.50, kVence, 1575.25, kVence2),
              QStringLiteral("12345678900000007003045240701500502408015752501"));
}

// Agreement and building share eight positions after 305. Five digits leave three for the building
// (12345 007), eight leave none (12345678), and 12 is padded to 0012 with a four-digit building.
// The total stays at 42 in the five- and eight-digit cases.
TEST(CodigoPagoFacil, ElConvenioDecideElAnchoDelEdificio)
{
    const QString cinco = CodigoPagoFacil(12345, 7, 3, 100, kVence, 110, kVence2);
    EXPECT_TRUE(cinco.startsWith(QStringLiteral("30512345007" "0003"))) << cinco.toStdString();
    const QString ocho = CodigoPagoFacil(12345678, 7, 3, 100, kVence, 110, kVence2);
    EXPECT_TRUE(ocho.startsWith(QStringLiteral("30512345678" "0003"))) << ocho.toStdString();
    EXPECT_EQ(cinco.size(), 42);
    EXPECT_EQ(ocho.size(), 42);
    EXPECT_TRUE(CodigoPagoFacil(12, 7, 3, 100, kVence, 110, kVence2).startsWith(QStringLiteral("30500120007")));
}

// A first number of up to three digits is padded to three and followed by a four-digit building.
// With 1234 the building takes five positions (1234 00007) and with 12345 four (12345 0007), so
// both fill nine and the code has 46 digits instead of 44.
TEST(CodigoRapipago, PrimerNumero)
{
    const struct {
        qint64 numero;
        const char *inicio;
        int largo;
    } casos[] = {{12, "0120007", 44}, {123, "1230007", 44}, {1234, "123400007", 46}, {12345, "123450007", 46}};
    for (const auto &caso : casos) {
        const QString codigo = CodigoRapipago(caso.numero, 7, 3, 45, 100, kVence, 110, kVence2);
        EXPECT_TRUE(codigo.startsWith(QLatin1String(caso.inicio))) << codigo.toStdString();
        EXPECT_EQ(codigo.size(), caso.largo) << caso.numero;
    }
}

// Days and surcharge are written as differences, which cannot be negative, so an earlier second
// date or a lower second amount gives no code.
TEST(CodigoRapipago, SegundoVencimientoAnteriorOMenorDejaSinCodigo)
{
    EXPECT_EQ(CodigoRapipago(123, 7, 3, 45, 100, kVence2, 110, kVence), QString());
    EXPECT_EQ(CodigoRapipago(123, 7, 3, 45, 110, kVence, 100, kVence2), QString());
    // 100 days or more are written "00".
    const QString lejos = CodigoRapipago(123, 7, 3, 45, 100, kVence, 110, kVence.addDays(120));
    // Positions 41 and 42 of the 44 hold the days between the due dates, just before the closing
    // digit.
    EXPECT_EQ(lejos.mid(41, 2), QStringLiteral("00"));
    const QString cerca = CodigoRapipago(123, 7, 3, 45, 100, kVence, 110, kVence.addDays(5));
    EXPECT_EQ(cerca.mid(41, 2), QStringLiteral("05"));
}

// The ten digits from position 37 are the second date and the surcharge: 4080 for day 80 of 2024
// and 000500 for 5.00. With no surcharge and the same date they are all zeros, and the length
// stays 48.
TEST(CodigoNBSF, SinSegundoVencimientoLlevaCeros)
{
    const QString codigo = CodigoNBSF(1234, 7, 3, 987, 100, kVence, 0, kVence);
    EXPECT_EQ(codigo.size(), 48);
    EXPECT_EQ(codigo.mid(37, 10), QStringLiteral("0000000000"));
    const QString con = CodigoNBSF(1234, 7, 3, 987, 100, kVence, 5, kVence2);
    EXPECT_EQ(con.mid(37, 10), QStringLiteral("4080000500"));
}

// Seven digits hold at most 99999.99, so 120000 and 125000 are both written as 9999999. The two
// digits between them are the days, and 120 days do not fit, hence "00".
TEST(CodigoPlataformaPagos, TopesYDias)
{
    const QString codigo = CodigoPlataformaPagos(1234, 7, 1, 3, 120000, kVence, 125000, kVence.addDays(120));
    EXPECT_EQ(codigo.size(), 56);
    EXPECT_EQ(codigo.mid(19, 16), QStringLiteral("9999999" "00" "9999999"));
    // Without a later second due date: "00" and zeros.
    EXPECT_EQ(CodigoPlataformaPagos(1234, 7, 1, 3, 100, kVence, 110, kVence).mid(26, 9), QStringLiteral("000000000"));
    // The agreement is cut to its first four digits here, 12345 to 1234.
    EXPECT_EQ(CodigoElectronicoPlataformaPagos(12345, 7, 1, 3).left(13), QStringLiteral("1234000701003"));
    EXPECT_EQ(CodigoPagoElectronicoPDP(12345, 7, 1, 3).size(), 14);
}

// Six digits hold at most 9999.99, so 12500 becomes 999999 while the second amount of 100 becomes
// 010000. A second amount below the first is accepted in this layout, unlike in Rapipago.
TEST(CodigoDIMA, TopeDeImporte)
{
    const QString codigo = CodigoDIMA(1234, 7003, 12500, kVence, 100, kVence2);
    EXPECT_EQ(codigo.mid(14, 6), QStringLiteral("999999"));
    EXPECT_EQ(codigo.mid(26, 6), QStringLiteral("010000"));
    EXPECT_EQ(codigo.size(), 33);
}

TEST(CodigosDePago, CamposRecortados)
{
    // Roela and DIMA cut their fields to the leftmost digits.
    EXPECT_TRUE(CodigoRoelaAbierto(1234567, 12345, 3, QStringLiteral("98765432109"))
                    .startsWith(QStringLiteral("1234512340003") + QString(31, QLatin1Char('0')) + QStringLiteral("9876543210")));
    // A reference of one character is filled up, so the code keeps its 56 positions.
    EXPECT_EQ(CodigoRoelaAbierto(12345, 7, 3, QStringLiteral("1")).size(), 56);
    // Building 00007, the owner cut from 12345 to 1234, then the text as given: letters pass
    // through unchanged.
    EXPECT_EQ(CodigoElectronicoRoela(QStringLiteral("AB12"), 7, 12345), QStringLiteral("000071234AB12"));
    EXPECT_EQ(CodigoSIRO(QStringLiteral("55"), 7, 3), QStringLiteral("00007000355"));
}

// Four digits is a minimum width, not a limit: 303400 is written whole and the code grows from 12
// to 14.
TEST(CodigoPagoElectronico, TresNumerosDeCuatroCifras)
{
    EXPECT_EQ(CodigoPagoElectronico(12, 345, 7), QStringLiteral("001203450007"));
    EXPECT_EQ(CodigoPagoElectronico(303400, 345, 7), QStringLiteral("30340003450007"));
}

// 10.125 is 1012.5 cents and goes down to 1012; 10.135 is 1013.5 cents and goes up to 1014.
// Rounding halves always up would give 1013 for the first, and working on the binary value of
// 10.135 could miss the half.
TEST(CodigosDePago, LosCentavosRedondeanAlPar)
{
    // 10.125 is a half on the decimal amount: it goes to the even cent.
    EXPECT_EQ(CodigoCUCEI(1234, 7, 3, 10.125, kVence, 10.135, kVence2).mid(15, 8), QStringLiteral("00001012"));
    EXPECT_EQ(CodigoCUCEI(1234, 7, 3, 10.125, kVence, 10.135, kVence2).mid(28, 8), QStringLiteral("00001014"));
    EXPECT_EQ(CodigoNBSF3(12345678, 7, 3, 987, 101250, kVence, 101350, kVence2).mid(33, 8), QStringLiteral("00001012"));
}

} // namespace
